#pragma once
// Control-point boxes of a list of segments in a uniform grid, for finding the
// segments near a given box without looking at all of them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "members/talvex-common/src/path/curves/offset/records.h"
#include "members/talvex-common/src/path/curves/segmentrecord.h"

namespace path::offset::records {

class BoxIndex {
public:
    explicit BoxIndex(const std::vector<SegmentRecord>& list);
    // The boxes given (segment_box of each segment), in their order.
    explicit BoxIndex(std::vector<SegmentBox> boxes);

    std::size_t size() const { return boxes_.size(); }
    const SegmentBox& box(std::size_t k) const { return boxes_[k]; }
    // The largest coordinate of the finite boxes.
    double big() const { return big_; }
    // Positions, ascending, of the boxes whose x and y ranges come within
    // `reach` of q's, and of every box that is not finite (all of them when q
    // or the reach is not finite).
    void near(const SegmentBox& q, double reach, std::vector<std::uint32_t>& out) const;

private:
    int column(double x) const;
    int row(double y) const;

    std::vector<SegmentBox> boxes_;
    // Finite boxes by the grid cells they cover (each cell's positions
    // ascending): cell c holds ids_[start_[c] .. start_[c + 1]).
    std::vector<std::uint32_t> start_, ids_;
    std::vector<std::uint32_t> wide_;  // the few spanning many cells, looked at each time
    std::vector<std::uint32_t> not_finite_;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int columns_ = 0, rows_ = 0;
    double big_ = 0;
    // Marks of the boxes already taken by the current query.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t query_ = 0;
};

}  // namespace path::offset::records
