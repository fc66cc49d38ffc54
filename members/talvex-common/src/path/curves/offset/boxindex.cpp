#include "members/talvex-common/src/path/curves/offset/boxindex.h"

#include <algorithm>
#include <cmath>

namespace path::offset::records {

BoxIndex::BoxIndex(const std::vector<SegmentRecord>& list) {
    boxes_.reserve(list.size());
    for (const SegmentRecord& r : list) boxes_.push_back(segment_box(r.segment));
    // The scan for a query starts one widest box before it: the widest few
    // (past twice the width most stay under) are kept apart so that they do
    // not widen every scan.
    std::vector<double> widths;
    for (const SegmentBox& b : boxes_)
        if (b.finite) widths.push_back(b.r.x1 - b.r.x0), big_ = std::max(big_, b.big);
    if (!widths.empty()) {
        auto at = widths.begin() + std::ptrdiff_t(widths.size() * 9 / 10);
        std::nth_element(widths.begin(), at, widths.end());
        widest_ = 2 * *at;
    }
    for (std::uint32_t k = 0; k < boxes_.size(); ++k) {
        const SegmentBox& b = boxes_[k];
        if (!b.finite)
            not_finite_.push_back(k);
        else if (b.r.x1 - b.r.x0 > widest_)
            wide_.push_back(k);
        else
            by_left_.push_back(k);
    }
    std::sort(by_left_.begin(), by_left_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return boxes_[a].r.x0 < boxes_[b].r.x0; });
    left_.reserve(by_left_.size());
    for (std::uint32_t k : by_left_) left_.push_back(boxes_[k].r.x0);
}

void BoxIndex::near(const SegmentBox& q, double reach, std::vector<std::uint32_t>& out) const {
    out.clear();
    if (!q.finite || !(reach >= 0)) {
        for (std::uint32_t k = 0; k < boxes_.size(); ++k) out.push_back(k);
        return;
    }
    // A box reaching q's x range from the left starts at most `widest_` before
    // it; one starting after its right end plus the reach cannot.
    const double from = q.r.x0 - reach - widest_, to = q.r.x1 + reach;
    auto it = std::lower_bound(left_.begin(), left_.end(), from);
    for (std::size_t n = std::size_t(it - left_.begin()); n < left_.size() && !(left_[n] > to); ++n) {
        const SegmentBox& b = boxes_[by_left_[n]];
        if (b.r.x1 < q.r.x0 - reach || b.r.y0 > q.r.y1 + reach || q.r.y0 > b.r.y1 + reach) continue;
        out.push_back(by_left_[n]);
    }
    for (std::uint32_t k : wide_) {
        const SegmentBox& b = boxes_[k];
        if (b.r.x1 < q.r.x0 - reach || b.r.x0 > q.r.x1 + reach || b.r.y0 > q.r.y1 + reach || q.r.y0 > b.r.y1 + reach)
            continue;
        out.push_back(k);
    }
    out.insert(out.end(), not_finite_.begin(), not_finite_.end());
    std::sort(out.begin(), out.end());
}

}  // namespace path::offset::records
