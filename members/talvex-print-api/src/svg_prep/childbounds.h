#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// Where the children of one group may draw, in the group's own user space,
// so that a renderer that holds one strip of a page passes over the
// children that cannot reach it without walking their outlines again for
// every strip. A child's reach is the box of its points (of its whole
// subtree for a group) as its transform places them, grown in device space
// by `stroke_reach` times the largest stretch of the device transform (a
// stroke reaches at most half its width times the miter limit past its
// points, as the transform stretches it). A child
// that could put the rasteriser in error (a transform that cannot be
// inverted or is near that, a value that is not finite, a clip path) is
// always drawn, as is everything the reach cannot be told of.
class ChildBounds {
public:
    // The most the 2 x 2 part (xx, yx, xy, yy) of a transform lengthens a
    // vector: its largest singular value. A pen of radius r reaches r times
    // this from the path under the transform.
    static double stretch(double xx, double yx, double xy, double yy)
    {
        return 0.5 * (std::hypot(xx + yy, yx - xy) + std::hypot(xx - yy, yx + xy));
    }

    struct Reach {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        double stroke_reach = 0;
        bool nothing = false; // draws nothing at all
        bool always = false;  // must be drawn wherever the strip lies
    };

    explicit ChildBounds(const Node& group);

    // Whether the children the bounds were made of are still the group's.
    bool of(const Node& group) const
    {
        return group.children.size() == count_ && group.children.data() == children_;
    }

    // A rectangle of device pixels: x0 ≤ x ≤ x1, y0 ≤ y ≤ y1.
    struct Area {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // Whether child `i` cannot reach the area under the device transform
    // (xx, yx, xy, yy, x0, y0 as the rasteriser's matrix) of the group's
    // user space, whose largest stretch is `norm` (stretch() of it).
    bool outside(size_t i, const double m[6], double norm, const Area& area) const;

    // Children kRun * r to kRun * (r + 1) - 1 make run r. Whether none of
    // the run's children can reach the area (each would be outside()).
    static constexpr size_t kRun = 16;
    bool run_outside(size_t r, const double m[6], double norm, const Area& area) const;

private:
    // A reach as held: floats rounded outwards (a page of many small paths
    // holds one per path).
    struct Held {
        float x0, y0, x1, y1, stroke_reach;
        uint8_t state; // 0: a box, 1: nothing, 2: always
    };
    static bool held_outside(const Held& r, const double m[6], double norm, const Area& area);
    std::vector<Held> reach_;
    // The box and the largest stroke reach of each run's children (always
    // if one of them is, nothing if all are).
    std::vector<Held> runs_;
    size_t count_ = 0;
    const void* children_ = nullptr;
};

} // namespace talvex::svg
