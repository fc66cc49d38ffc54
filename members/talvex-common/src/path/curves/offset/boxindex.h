#pragma once
// Control-point boxes of a list of segments, sorted by their left edges, for
// finding the segments near a given box without looking at all of them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "members/talvex-common/src/path/curves/offset/records.h"
#include "members/talvex-common/src/path/curves/segmentrecord.h"

namespace path::offset::records {

class BoxIndex {
public:
    explicit BoxIndex(const std::vector<SegmentRecord>& list);

    std::size_t size() const { return boxes_.size(); }
    const SegmentBox& box(std::size_t k) const { return boxes_[k]; }
    // The largest coordinate of the finite boxes.
    double big() const { return big_; }
    // Positions, ascending, of the boxes whose x and y ranges may come within
    // `reach` of q's (a superset: every box that is not finite, and all of
    // them when q is not finite).
    void near(const SegmentBox& q, double reach, std::vector<std::uint32_t>& out) const;

private:
    std::vector<SegmentBox> boxes_;
    std::vector<std::uint32_t> by_left_;   // finite boxes up to widest_ wide, by left edge
    std::vector<double> left_;             // their left edges, in that order
    std::vector<std::uint32_t> wide_;      // the few wider ones, looked at each time
    std::vector<std::uint32_t> not_finite_;
    double widest_ = 0;
    double big_ = 0;
};

}  // namespace path::offset::records
