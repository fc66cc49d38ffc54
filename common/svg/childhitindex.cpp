/*
 * Keeps a grid over the bounds of a container's children and answers which of them may lie near a
 * rectangle. Queries read only the stored entries, so update must run before candidates once the
 * container may have changed. It measures the children whose stamp differs and calls rebuildGrid
 * if bounds or positions changed. Cells and the spread list name children by their position in the
 * child list; candidates merges both sources into one sorted answer.
 */
#include "common/svg/childhitindex.h"

#include "common/svg/nodes/snode.h"
#include "common/utilities/common/mathutil.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {
// A child whose bounds cover more cells than this is kept in the spread list.
constexpr int maxCellsPerItem = 64;

bool finiteRect(const QRectF &r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}
} // namespace

QRectF ChildHitIndex::childBounds(const SNode *child)
{
    return child->localTransform().mapRect(child->totalBoundingRect());
}

void ChildHitIndex::update(const SNode *container)
{
    if (!container) {
        *this = ChildHitIndex();
        return;
    }
    // This shortcut relies on the container's tree stamp changing along with its children and its
    // child list.
    if (container == indexed && container->treeStamp() == indexedStamp)
        return;
    const auto &kids = container->childList();
    bool changed = container != indexed || kids.size() != entries.size();
    std::unordered_map<const SNode *, const Entry *> previous;
    const bool samePositions = [&] {
        if (kids.size() != entries.size())
            return false;
        for (size_t i = 0; i < kids.size(); ++i)
            if (kids[i] != entries[i].node)
                return false;
        return true;
    }();
    if (!samePositions) {
        previous.reserve(entries.size());
        for (const Entry &e : entries)
            if (e.node)
                previous.emplace(e.node, &e);
    }
    // The map and the old pointers refer into entries, so entries must stay untouched until the
    // loop is done; the new list is built apart for that reason.
    std::vector<Entry> next(kids.size());
    for (size_t i = 0; i < kids.size(); ++i) {
        SNode *node = kids[i];
        Entry &e = next[i];
        e.node = node;
        if (!node)
            continue;
        e.stamp = node->treeStamp();
        const Entry *old = nullptr;
        if (samePositions)
            old = &entries[i];
        else if (auto it = previous.find(node); it != previous.end())
            old = it->second;
        // An equal stamp lets the old bounds stand, even if the child now has another position.
        if (old && old->stamp == e.stamp) {
            e.grown = old->grown;
            continue;
        }
        e.grown = MathUtil::grownRect(childBounds(node), 1e-6);
        changed = true;
    }
    // A pure reorder measures nothing but still needs a new grid: after children 0 and 1 swap
    // places, a cell holding 0 would name the wrong node.
    changed = changed || !samePositions;
    entries = std::move(next);
    indexed = container;
    indexedStamp = container->treeStamp();
    if (changed)
        rebuildGrid();
}

void ChildHitIndex::cellRange(const QRectF &r, int &x0, int &y0, int &x1, int &y1) const
{
    // The test !(v > 0) also sends NaN to cell 0. Limits are checked on the double, because
    // converting an out-of-range value to int is undefined. With 4 columns, the extent's right
    // edge gives 4.0 and goes to cell 3.
    auto clampCell = [](double v, int limit) {
        if (!(v > 0))
            return 0;
        if (v >= limit - 1)
            return limit - 1;
        return int(v);
    };
    x0 = clampCell(std::floor((r.left() - extent.left()) / cellWidth), columns);
    x1 = clampCell(std::floor((r.right() - extent.left()) / cellWidth), columns);
    y0 = clampCell(std::floor((r.top() - extent.top()) / cellHeight), rows);
    y1 = clampCell(std::floor((r.bottom() - extent.top()) / cellHeight), rows);
}

void ChildHitIndex::rebuildGrid()
{
    spread.clear();
    cellStart.clear();
    cellItems.clear();
    // Zero never counts as seen, since candidates raises mark to at least 1 before comparing.
    seen.assign(entries.size(), 0);
    mark = 0;
    extent = QRectF();
    std::vector<int> gridded;
    gridded.reserve(entries.size());
    for (int i = 0; i < int(entries.size()); ++i) {
        const Entry &e = entries[i];
        if (!e.node)
            continue;
        const QRectF r = e.grown.normalized();
        if (!finiteRect(r)) {
            spread.push_back(i);
            continue;
        }
        // A rectangle without width or height never overlaps a query.
        if (r.width() <= 0 || r.height() <= 0)
            continue;
        gridded.push_back(i);
        extent = extent.isNull() ? r : extent.united(r);
    }
    // Without a usable extent there is nothing to divide: zero columns turn the grid off and
    // candidates looks through spread alone.
    if (gridded.empty() || !(extent.width() > 0) || !(extent.height() > 0)) {
        columns = rows = 0;
        spread.insert(spread.end(), gridded.begin(), gridded.end());
        std::sort(spread.begin(), spread.end());
        return;
    }
    // About one cell per child, shaped like the extent.
    const double n = std::max<double>(1, gridded.size());
    // For 8 children over an extent of 200 by 100 the aspect is 2, which gives sqrt(16) = 4
    // columns, 8 / 4 = 2 rows and cells of 50 by 50.
    const double aspect = extent.width() / extent.height();
    columns = std::clamp(int(std::ceil(std::sqrt(n * aspect))), 1, 2048);
    rows = std::clamp(int(std::ceil(n / columns)), 1, 2048);
    cellWidth = extent.width() / columns;
    cellHeight = extent.height() / rows;
    std::vector<int> counts(size_t(columns) * rows + 1, 0);
    std::vector<int> placed;
    placed.reserve(gridded.size());
    for (int i : gridded) {
        int x0, y0, x1, y1;
        cellRange(entries[i].grown.normalized(), x0, y0, x1, y1);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > maxCellsPerItem) {
            spread.push_back(i);
            continue;
        }
        placed.push_back(i);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                ++counts[size_t(y) * columns + x];
    }
    std::sort(spread.begin(), spread.end());
    // Running totals turn counts into start offsets: counts of 2, 0 and 3 give 0, 2, 2, 5. An
    // empty cell has equal start and end, and the extra last element closes the last cell.
    cellStart.assign(counts.size(), 0);
    int total = 0;
    for (size_t c = 0; c + 1 < counts.size(); ++c) {
        cellStart[c] = total;
        total += counts[c];
    }
    cellStart.back() = total;
    cellItems.assign(size_t(total), 0);
    // A separate write position per cell leaves cellStart intact. This pass must visit the same
    // cells as the counting pass, or items would run into the next cell's range.
    std::vector<int> fill(cellStart.begin(), cellStart.end() - 1);
    for (int i : placed) {
        int x0, y0, x1, y1;
        cellRange(entries[i].grown.normalized(), x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                cellItems[size_t(fill[size_t(y) * columns + x]++)] = i;
    }
}

// Although const, a query writes seen and mark, so two threads must not query one index at the
// same time.
void ChildHitIndex::candidates(const QRectF &rect, std::vector<int> &out) const
{
    out.clear();
    if (entries.empty())
        return;
    const QRectF r = rect.normalized();
    if (!finiteRect(r)) {
        // Nothing to narrow down: every child is a candidate.
        for (int i = int(entries.size()) - 1; i >= 0; --i)
            if (entries[i].node)
                out.push_back(i);
        return;
    }
    // When the counter wraps round to 0, old marks could match again, so they are wiped and
    // counting restarts at 1.
    if (++mark == 0) {
        std::fill(seen.begin(), seen.end(), 0);
        mark = 1;
    }
    // Touching edges count as overlap. Without this test cellRange would clamp a far-off query
    // into a border cell and add needless candidates.
    if (columns > 0 && rows > 0 && r.right() >= extent.left() && r.left() <= extent.right()
        && r.bottom() >= extent.top() && r.top() <= extent.bottom()) {
        int x0, y0, x1, y1;
        cellRange(r, x0, y0, x1, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const size_t c = size_t(y) * columns + x;
                for (int k = cellStart[c]; k < cellStart[c + 1]; ++k) {
                    const int i = cellItems[size_t(k)];
                    if (seen[size_t(i)] != mark) {
                        seen[size_t(i)] = mark;
                        out.push_back(i);
                    }
                }
            }
        }
    }
    // No seen check is needed, as a child is either in spread or in cells, never in both. Bounds
    // that are not finite can't be compared, so such a child is reported every time.
    for (int i : spread) {
        const QRectF g = entries[i].grown.normalized();
        if (!finiteRect(g)
            || (g.right() >= r.left() && g.left() <= r.right() && g.bottom() >= r.top() && g.top() <= r.bottom()))
            out.push_back(i);
    }
    std::sort(out.begin(), out.end(), std::greater<int>());
}
