#pragma once
#include <cstdint>

#include "members/talvex-common/src/path/point.h"

namespace path {

// How a path is to be traversed: as it is, backwards, or restarted at the end
// point of element `index`.
struct PathOrientation {
    enum Kind : unsigned char { Forward, Reversed, StartAt };
    Kind kind = Forward;
    Point point{};
    std::uint64_t index = 0;
};

}  // namespace path
