#pragma once

#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <vector>

// Nearest-point search over a fixed set of points that are taken out one by
// one as they are used (the ends of paths placed in a travel order): a k-d
// tree built once, every node counting the points it still holds, so that a
// search passes over what is used up. Squared distances are those of
// PointComparison::distanceSquared, to the bit.
class EndpointIndex
{
public:
    explicit EndpointIndex(std::vector<QPointF> points);

    void remove(std::size_t point);
    std::size_t left() const { return m_left; }
    // The smallest squared distance from p to a point still held; infinity
    // when none is.
    double nearestDistance(const QPointF &p) const;
    // Appends the points still held whose squared distance from p is at
    // most `bound`.
    void within(const QPointF &p, double bound, std::vector<std::size_t> &out) const;

private:
    struct Node
    {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::uint32_t begin = 0, end = 0;
        std::int32_t left = -1, right = -1, parent = -1;
        std::uint32_t alive = 0;
    };
    std::int32_t build(std::uint32_t begin, std::uint32_t end, std::int32_t parent, const QRectF &cell);
    double boxDistance(const Node &node, const QPointF &p) const;
    void nearest(std::int32_t node, const QPointF &p, double &best) const;
    void collect(std::int32_t node, const QPointF &p, double bound, std::vector<std::size_t> &out) const;

    std::vector<QPointF> m_points;
    std::vector<std::uint32_t> m_order;
    std::vector<std::int32_t> m_leafOf;
    std::vector<char> m_alive;
    std::vector<Node> m_nodes;
    std::size_t m_left = 0;
};
