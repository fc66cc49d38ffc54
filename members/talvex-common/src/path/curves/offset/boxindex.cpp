/*
 * Sorts boxes into two uniform grids, one with cells eight times wider than the other, so that a
 * query tests only the boxes in the cells it reaches. The constructor places each finite box in
 * the fine grid, the coarse grid or a plain list, and keeps the non-finite ones apart. A query
 * then gathers candidates from these places, applies one exact range test to the finite ones and
 * returns ascending positions. Queries write shared marks even though they are const, so one index
 * serves one query at a time.
 */
#include "members/talvex-common/src/path/curves/offset/boxindex.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace path::offset::records {

namespace {
// A box spanning more cells than this in either direction is kept apart.
constexpr int kSpan = 8;
// Below this many boxes a look through all of them is cheaper than a grid.
constexpr std::size_t kGridFrom = 48;
// Whether box b comes within `reach` of q in x and y (the test of every query).
bool within(const SegmentBox& b, const SegmentBox& q, double reach) {
    // Touching counts as near: with b ending at x = 10 and q starting at 12, a reach of 2 passes
    // and 1.5 does not.
    return !(b.r.x1 < q.r.x0 - reach || b.r.x0 > q.r.x1 + reach || b.r.y0 > q.r.y1 + reach ||
             q.r.y0 > b.r.y1 + reach);
}
}  // namespace

// Clamped while still a double, so far-off values never reach the int conversion. With x0 = 0,
// cell = 10 and 5 columns, 37 gives 3, -4 gives 0 and 80 gives 4.
int BoxIndex::Grid::column(double x) const {
    const double c = std::floor((x - x0) / cell);
    return c < 0 ? 0 : c >= columns ? columns - 1 : int(c);
}
int BoxIndex::Grid::row(double y) const {
    const double c = std::floor((y - y0) / cell);
    return c < 0 ? 0 : c >= rows ? rows - 1 : int(c);
}
bool BoxIndex::Grid::spans_far(const SegmentBox& b) const {
    return column(b.r.x1) - column(b.r.x0) > kSpan || row(b.r.y1) - row(b.r.y0) > kSpan;
}

void BoxIndex::Grid::fill(const std::vector<SegmentBox>& boxes, const std::vector<std::uint32_t>& members) {
    // Counting pass, then the cells filled in ascending positions.
    std::vector<std::uint32_t> count(std::size_t(columns) * std::size_t(rows) + 1, 0);
    auto cover = [&](const SegmentBox& b, auto visit) {
        const int c0 = column(b.r.x0), c1 = column(b.r.x1), r0 = row(b.r.y0), r1 = row(b.r.y1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) visit(std::size_t(r) * std::size_t(columns) + std::size_t(c));
    };
    for (const std::uint32_t k : members) cover(boxes[k], [&](std::size_t c) { ++count[c + 1]; });
    // Running sums turn counts into offsets: cells holding 2, 0 and 1 members give 0, 2, 2, 3.
    for (std::size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
    // Copied before the last pass, which advances count[c] as each cell's write position.
    start = count;
    ids.resize(count.back());
    for (const std::uint32_t k : members) cover(boxes[k], [&](std::size_t c) { ids[count[c]++] = k; });
}

namespace {
std::vector<SegmentBox> boxes_of(const std::vector<SegmentRecord>& list) {
    std::vector<SegmentBox> boxes;
    boxes.reserve(list.size());
    for (const SegmentRecord& r : list) boxes.push_back(segment_box(r.segment));
    return boxes;
}
}  // namespace

BoxIndex::BoxIndex(const std::vector<SegmentRecord>& list) : BoxIndex(boxes_of(list)) {}

BoxIndex::BoxIndex(std::vector<SegmentBox> boxes) : boxes_(std::move(boxes)) {
    seen_.assign(boxes_.size(), 0);
    // The cell: about the size most boxes stay under, and no finer than the
    // extent spread over a few cells per box.
    std::vector<double> sizes;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (std::uint32_t k = 0; k < boxes_.size(); ++k) {
        const SegmentBox& b = boxes_[k];
        if (!b.finite) {
            not_finite_.push_back(k);
            continue;
        }
        big_ = std::max(big_, b.big);
        sizes.push_back(std::max(b.r.x1 - b.r.x0, b.r.y1 - b.r.y0));
        // The first finite box seeds the extent; otherwise the initial zeros would stretch it to
        // the origin.
        if (!any) x0 = b.r.x0, y0 = b.r.y0, x1 = b.r.x1, y1 = b.r.y1, any = true;
        x0 = std::min(x0, b.r.x0), y0 = std::min(y0, b.r.y0);
        x1 = std::max(x1, b.r.x1), y1 = std::max(y1, b.r.y1);
    }
    if (!any) return;
    // Both grids keep zero columns here, which near() takes as having no grid to search.
    if (sizes.size() < kGridFrom) {
        // A short list is looked through whole.
        for (std::uint32_t k = 0; k < boxes_.size(); ++k)
            if (boxes_[k].finite) wide_.push_back(k);
        return;
    }
    // The median of the longer sides, so a few huge boxes don't inflate the cell.
    auto at = sizes.begin() + std::ptrdiff_t(sizes.size() / 2);
    std::nth_element(sizes.begin(), at, sizes.end());
    const double extent = std::max(x1 - x0, y1 - y0);
    const double n = double(sizes.size());
    double cell = std::max({*at, extent / (2 * std::sqrt(n) + 1), extent * 1e-6});
    // Boxes that are all one same point give a zero cell, which column() and row() would divide
    // by.
    if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
    auto lay = [&](Grid& g, double size) {
        g.x0 = x0, g.y0 = y0, g.cell = size;
        g.columns = std::clamp(int(std::min((x1 - x0) / size, 4096.0)) + 1, 1, 4096);
        g.rows = std::clamp(int(std::min((y1 - y0) / size, 4096.0)) + 1, 1, 4096);
    };
    lay(fine_, cell);
    lay(coarse_, cell * kSpan);
    std::vector<std::uint32_t> in_fine, in_coarse;
    for (std::uint32_t k = 0; k < boxes_.size(); ++k) {
        const SegmentBox& b = boxes_[k];
        if (!b.finite) continue;
        // The finest grid that fits wins, which bounds the cells a box is entered in to nine each
        // way.
        if (!fine_.spans_far(b))
            in_fine.push_back(k);
        else if (!coarse_.spans_far(b))
            in_coarse.push_back(k);
        else
            wide_.push_back(k);
    }
    fine_.fill(boxes_, in_fine);
    // Zero columns make near() skip the coarse grid, whose start was never filled.
    if (!in_coarse.empty())
        coarse_.fill(boxes_, in_coarse);
    else
        coarse_.columns = coarse_.rows = 0;
}

void BoxIndex::collect(const Grid& g, const SegmentBox& q, double reach, std::vector<std::uint32_t>& out) const {
    const int c0 = g.column(q.r.x0 - reach), c1 = g.column(q.r.x1 + reach);
    const int r0 = g.row(q.r.y0 - reach), r1 = g.row(q.r.y1 + reach);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const std::size_t cell = std::size_t(r) * std::size_t(g.columns) + std::size_t(c);
            for (std::uint32_t n = g.start[cell]; n < g.start[cell + 1]; ++n) {
                const std::uint32_t k = g.ids[n];
                // A box is listed in every cell it covers; the stamp lets it be tested once per
                // query, even when rejected.
                if (seen_[k] == query_) continue;
                seen_[k] = query_;
                if (within(boxes_[k], q, reach)) out.push_back(k);
            }
        }
}

void BoxIndex::near(const SegmentBox& q, double reach, std::vector<std::uint32_t>& out) const {
    out.clear();
    // Written as !(reach >= 0) so that NaN is caught along with negative values.
    if (!q.finite || !(reach >= 0) || !std::isfinite(reach)) {
        for (std::uint32_t k = 0; k < boxes_.size(); ++k) out.push_back(k);
        return;
    }
    if (fine_.columns > 0) {
        // When the counter wraps, old stamps could match new queries, so they are cleared and 0
        // stays reserved for "not seen".
        if (++query_ == 0) std::fill(seen_.begin(), seen_.end(), 0), query_ = 1;
        collect(fine_, q, reach, out);
        if (coarse_.columns > 0) collect(coarse_, q, reach, out);
    }
    for (std::uint32_t k : wide_)
        if (within(boxes_[k], q, reach)) out.push_back(k);
    if (fine_.columns == 0 && not_finite_.empty()) return;  // already ascending
    out.insert(out.end(), not_finite_.begin(), not_finite_.end());
    // No position is in two of the lists, so sorting alone is enough, with no duplicates to
    // remove.
    std::sort(out.begin(), out.end());
}

}  // namespace path::offset::records
