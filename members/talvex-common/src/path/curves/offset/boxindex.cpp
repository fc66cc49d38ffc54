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
    return !(b.r.x1 < q.r.x0 - reach || b.r.x0 > q.r.x1 + reach || b.r.y0 > q.r.y1 + reach ||
             q.r.y0 > b.r.y1 + reach);
}
}  // namespace

int BoxIndex::column(double x) const {
    const double c = std::floor((x - x0_) / cell_);
    return c < 0 ? 0 : c >= columns_ ? columns_ - 1 : int(c);
}
int BoxIndex::row(double y) const {
    const double c = std::floor((y - y0_) / cell_);
    return c < 0 ? 0 : c >= rows_ ? rows_ - 1 : int(c);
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
    double x1 = 0, y1 = 0;
    bool any = false;
    for (std::uint32_t k = 0; k < boxes_.size(); ++k) {
        const SegmentBox& b = boxes_[k];
        if (!b.finite) {
            not_finite_.push_back(k);
            continue;
        }
        big_ = std::max(big_, b.big);
        sizes.push_back(std::max(b.r.x1 - b.r.x0, b.r.y1 - b.r.y0));
        if (!any) x0_ = b.r.x0, y0_ = b.r.y0, x1 = b.r.x1, y1 = b.r.y1, any = true;
        x0_ = std::min(x0_, b.r.x0), y0_ = std::min(y0_, b.r.y0);
        x1 = std::max(x1, b.r.x1), y1 = std::max(y1, b.r.y1);
    }
    if (!any) return;
    if (sizes.size() < kGridFrom) {
        // A short list is looked through whole.
        for (std::uint32_t k = 0; k < boxes_.size(); ++k)
            if (boxes_[k].finite) wide_.push_back(k);
        return;
    }
    auto at = sizes.begin() + std::ptrdiff_t(sizes.size() * 9 / 10);
    std::nth_element(sizes.begin(), at, sizes.end());
    const double extent = std::max(x1 - x0_, y1 - y0_);
    const double n = double(sizes.size());
    cell_ = std::max({*at, extent / (2 * std::sqrt(n) + 1), extent * 1e-6});
    if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = 1;
    columns_ = std::clamp(int(std::min((x1 - x0_) / cell_, 4096.0)) + 1, 1, 4096);
    rows_ = std::clamp(int(std::min((y1 - y0_) / cell_, 4096.0)) + 1, 1, 4096);
    // Counting pass, then the cells filled in ascending positions.
    std::vector<std::uint32_t> count(std::size_t(columns_) * std::size_t(rows_) + 1, 0);
    auto cover = [&](const SegmentBox& b, auto visit) {
        const int c0 = column(b.r.x0), c1 = column(b.r.x1), r0 = row(b.r.y0), r1 = row(b.r.y1);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) visit(std::size_t(r) * std::size_t(columns_) + std::size_t(c));
    };
    auto spans_far = [&](const SegmentBox& b) {
        return column(b.r.x1) - column(b.r.x0) > kSpan || row(b.r.y1) - row(b.r.y0) > kSpan;
    };
    for (std::uint32_t k = 0; k < boxes_.size(); ++k) {
        const SegmentBox& b = boxes_[k];
        if (!b.finite) continue;
        if (spans_far(b)) {
            wide_.push_back(k);
            continue;
        }
        cover(b, [&](std::size_t c) { ++count[c + 1]; });
    }
    for (std::size_t c = 1; c < count.size(); ++c) count[c] += count[c - 1];
    start_ = count;
    ids_.resize(count.back());
    for (std::uint32_t k = 0; k < boxes_.size(); ++k) {
        const SegmentBox& b = boxes_[k];
        if (!b.finite || spans_far(b)) continue;
        cover(b, [&](std::size_t c) { ids_[count[c]++] = k; });
    }
}

void BoxIndex::near(const SegmentBox& q, double reach, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (!q.finite || !(reach >= 0) || !std::isfinite(reach)) {
        for (std::uint32_t k = 0; k < boxes_.size(); ++k) out.push_back(k);
        return;
    }
    if (columns_ > 0) {
        if (++query_ == 0) std::fill(seen_.begin(), seen_.end(), 0), query_ = 1;
        const int c0 = column(q.r.x0 - reach), c1 = column(q.r.x1 + reach);
        const int r0 = row(q.r.y0 - reach), r1 = row(q.r.y1 + reach);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const std::size_t cell = std::size_t(r) * std::size_t(columns_) + std::size_t(c);
                for (std::uint32_t n = start_[cell]; n < start_[cell + 1]; ++n) {
                    const std::uint32_t k = ids_[n];
                    if (seen_[k] == query_) continue;
                    seen_[k] = query_;
                    if (within(boxes_[k], q, reach)) out.push_back(k);
                }
            }
    }
    for (std::uint32_t k : wide_)
        if (within(boxes_[k], q, reach)) out.push_back(k);
    if (columns_ == 0 && not_finite_.empty()) return;  // already ascending
    out.insert(out.end(), not_finite_.begin(), not_finite_.end());
    std::sort(out.begin(), out.end());
}

}  // namespace path::offset::records
