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
    // Finite boxes by the cells of a uniform grid they cover (each cell's
    // positions ascending): cell c holds ids[start[c] .. start[c + 1]).
    struct Grid {
        double x0 = 0, y0 = 0, cell = 1;
        int columns = 0, rows = 0;
        std::vector<std::uint32_t> start, ids;
        int column(double x) const;
        int row(double y) const;
        // Whether the box spans more than a few cells in either direction.
        bool spans_far(const SegmentBox& b) const;
        void fill(const std::vector<SegmentBox>& boxes, const std::vector<std::uint32_t>& members);
    };
    // Appends the members of the cells that q's box grown by the reach
    // covers, each once, that come within the reach of q.
    void collect(const Grid& g, const SegmentBox& q, double reach, std::vector<std::uint32_t>& out) const;

    std::vector<SegmentBox> boxes_;
    // The boxes in a grid of about their size; those spanning many of its
    // cells in one eight times coarser; the few spanning many of those too
    // looked at each time.
    Grid fine_, coarse_;
    std::vector<std::uint32_t> wide_;
    std::vector<std::uint32_t> not_finite_;
    double big_ = 0;
    // Marks of the boxes already taken by the current query.
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t query_ = 0;
};

}  // namespace path::offset::records
