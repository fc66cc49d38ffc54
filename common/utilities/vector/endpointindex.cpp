/*
 * Answers nearest-distance and within-distance queries over a fixed set of points from which
 * points can be removed, using a k-d tree. The constructor builds the tree once; the points keep
 * their original indexes, and only a separate order array is permuted so that each node covers a
 * contiguous range of it. Removal rearranges nothing: it clears a flag and lowers the live counts
 * from the leaf up to the root. Queries skip subtrees that have no live points or whose box is too
 * far away. Distances and bounds are squared throughout.
 */
#include "common/utilities/vector/endpointindex.h"

#include "common/utilities/point/pointcomparison.h"

#include <algorithm>
#include <limits>

namespace {
constexpr std::uint32_t kLeafSize = 8;
}

// The other members take their sizes from m_points after the argument has been moved into it, so
// m_points must be declared before them in the class.
EndpointIndex::EndpointIndex(std::vector<QPointF> points)
    : m_points(std::move(points)), m_order(m_points.size()), m_leafOf(m_points.size(), -1),
      m_alive(m_points.size(), 1), m_left(m_points.size())
{
    for (std::uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    if (!m_points.empty()) {
        // Enough for the whole tree: only ranges above 8 are split, so a leaf holds at least 4
        // points. For 100 points there are at most 25 leaves and 49 nodes, and 4 * 13 = 52 are
        // reserved.
        m_nodes.reserve(4 * (m_points.size() / kLeafSize + 1));
        double x0 = m_points.front().x(), x1 = x0, y0 = m_points.front().y(), y1 = y0;
        for (const QPointF &q : m_points) {
            x0 = std::min(x0, q.x());
            x1 = std::max(x1, q.x());
            y0 = std::min(y0, q.y());
            y1 = std::max(y1, q.y());
        }
        build(0, std::uint32_t(m_points.size()), -1, QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    }
}

// Recursively splits the range of m_order from begin up to but excluding end, and returns the
// index of its node. cell is the region left over from the cuts above and only chooses the split
// direction.
std::int32_t EndpointIndex::build(std::uint32_t begin, std::uint32_t end, std::int32_t parent, const QRectF &cell)
{
    const std::int32_t index = std::int32_t(m_nodes.size());
    // Claims the slot before the children are built, which puts the root at index 0, where the
    // queries start. The node is filled in a local and stored at the end, because the recursion
    // appends to the same vector.
    m_nodes.emplace_back();
    Node node;
    node.begin = begin;
    node.end = end;
    node.parent = parent;
    node.alive = end - begin;
    if (end - begin <= kLeafSize) {
        // An inverted infinite box, so the first point sets all four edges.
        node.x0 = node.y0 = std::numeric_limits<double>::infinity();
        node.x1 = node.y1 = -std::numeric_limits<double>::infinity();
        for (std::uint32_t i = begin; i < end; ++i) {
            const QPointF &q = m_points[m_order[i]];
            node.x0 = std::min(node.x0, q.x());
            node.y0 = std::min(node.y0, q.y());
            node.x1 = std::max(node.x1, q.x());
            node.y1 = std::max(node.y1, q.y());
            // Remembers the leaf of each point so that remove can start there without searching
            // the tree.
            m_leafOf[m_order[i]] = index;
        }
    } else {
        // Split across the longer side of the cell at the median; the boxes
        // are those of the points, made from the children's.
        const bool alongX = cell.width() >= cell.height();
        // Splitting by count, not by position, halves the range even when all points coincide, so
        // the recursion ends and the depth stays logarithmic. A range of 20 gives 10 and 10.
        const std::uint32_t middle = begin + (end - begin) / 2;
        std::nth_element(m_order.begin() + begin, m_order.begin() + middle, m_order.begin() + end,
                         [&](std::uint32_t a, std::uint32_t b) {
                             const QPointF &p = m_points[a];
                             const QPointF &q = m_points[b];
                             // Ties are broken by index, which makes this a strict total order and
                             // the split the same for any arrangement of equal coordinates.
                             return alongX ? (p.x() < q.x() || (p.x() == q.x() && a < b))
                                           : (p.y() < q.y() || (p.y() == q.y() && a < b));
                         });
        const QPointF &median = m_points[m_order[middle]];
        QRectF low = cell, high = cell;
        if (alongX) {
            low.setRight(median.x());
            high.setLeft(median.x());
        } else {
            low.setBottom(median.y());
            high.setTop(median.y());
        }
        node.left = build(begin, middle, index, low);
        node.right = build(middle, end, index, high);
        // These references are taken only after both builds, since a growing vector could move the
        // nodes.
        const Node &l = m_nodes[size_t(node.left)];
        const Node &r = m_nodes[size_t(node.right)];
        node.x0 = std::min(l.x0, r.x0);
        node.y0 = std::min(l.y0, r.y0);
        node.x1 = std::max(l.x1, r.x1);
        node.y1 = std::max(l.y1, r.y1);
    }
    m_nodes[size_t(index)] = node;
    return index;
}

void EndpointIndex::remove(std::size_t point)
{
    // An index out of range or already removed is ignored; counting a point twice would make live
    // counts too low and hide points that are still there.
    if (point >= m_alive.size() || !m_alive[point])
        return;
    m_alive[point] = 0;
    --m_left;
    // Ends at the root, whose parent is -1. The boxes are not shrunk, so they may be larger than
    // the live points need; that costs some extra visits but never loses a point.
    for (std::int32_t n = m_leafOf[point]; n >= 0; n = m_nodes[size_t(n)].parent)
        --m_nodes[size_t(n)].alive;
}

// Never more than the squared distance to any point inside the box: the
// differences to the box edges are never larger than those to the point, in
// floating point as well.
double EndpointIndex::boxDistance(const Node &node, const QPointF &p) const
{
    // Each term is 0 while the point is within the box's span on that axis. For a box from (0,0)
    // to (4,2) and the point (7,1) this gives 3 and 0, so 9.
    const double dx = p.x() < node.x0 ? node.x0 - p.x() : (p.x() > node.x1 ? p.x() - node.x1 : 0.0);
    const double dy = p.y() < node.y0 ? node.y0 - p.y() : (p.y() > node.y1 ? p.y() - node.y1 : 0.0);
    return dx * dx + dy * dy;
}

// best is shared by the whole recursion and only ever falls, so what one subtree finds cuts down
// the search in the next.
void EndpointIndex::nearest(std::int32_t index, const QPointF &p, double &best) const
{
    const Node &node = m_nodes[size_t(index)];
    if (node.alive == 0 || boxDistance(node, p) > best)
        return;
    // A leaf is recognised by a negative left child, which build leaves at the default of Node.
    if (node.left < 0) {
        for (std::uint32_t i = node.begin; i < node.end; ++i) {
            const std::uint32_t point = m_order[i];
            if (m_alive[point])
                best = std::min(best, PointComparison::distanceSquared(p, m_points[point]));
        }
        return;
    }
    const double toLeft = boxDistance(m_nodes[size_t(node.left)], p);
    const double toRight = boxDistance(m_nodes[size_t(node.right)], p);
    // The nearer box goes first because it is likelier to lower best. With box distances 4 and 25,
    // finding a point at 9 on the near side lets the far side be skipped.
    if (toLeft <= toRight) {
        nearest(node.left, p, best);
        nearest(node.right, p, best);
    } else {
        nearest(node.right, p, best);
        nearest(node.left, p, best);
    }
}

double EndpointIndex::nearestDistance(const QPointF &p) const
{
    // Stays infinite when the index is empty or every point has been removed.
    double best = std::numeric_limits<double>::infinity();
    if (!m_nodes.empty())
        nearest(0, p, best);
    return best;
}

void EndpointIndex::collect(std::int32_t index, const QPointF &p, double bound, std::vector<std::size_t> &out) const
{
    const Node &node = m_nodes[size_t(index)];
    // Only boxes strictly beyond the bound are skipped, matching the inclusive test on the points.
    // Passing the result of nearestDistance as the bound therefore finds the nearest point and any
    // others equally far.
    if (node.alive == 0 || boxDistance(node, p) > bound)
        return;
    if (node.left < 0) {
        for (std::uint32_t i = node.begin; i < node.end; ++i) {
            const std::uint32_t point = m_order[i];
            if (m_alive[point] && PointComparison::distanceSquared(p, m_points[point]) <= bound)
                out.push_back(point);
        }
        return;
    }
    collect(node.left, p, bound, out);
    collect(node.right, p, bound, out);
}

// Appends original point indexes to out without clearing it, in tree order and not sorted. The
// bound is a squared distance: pass 9 to reach points up to 3 away.
void EndpointIndex::within(const QPointF &p, double bound, std::vector<std::size_t> &out) const
{
    if (!m_nodes.empty())
        collect(0, p, bound, out);
}
