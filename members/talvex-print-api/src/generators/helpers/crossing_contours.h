// Traced hatch contours that cross one another. Where covered areas touch
// diagonally the trace runs straight through the shared corner, so the
// contours of such areas may cross (two overlapping squares filled
// even-odd trace as the two whole squares): they fill the right area only
// when their crossings are paired together, in one group.
#pragma once

#include <cstdint>
#include <vector>

#include "members/talvex-print-api/src/generators/helpers/held_contours.h"

namespace talvex::hatch {

class CrossingContours {
public:
    explicit CrossingContours(const HeldContours& contours);

    // Groups (places of contours) with a contour that crosses or touches a
    // contour of another group are joined into the first of them, their
    // contours in group order, each once; the other groups stay as they are.
    void join(std::vector<std::vector<uint64_t>>& groups) const;

private:
    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty = true;
    };

    const HeldContours& contours_;
    std::vector<Box> boxes_;
};

} // namespace talvex::hatch
