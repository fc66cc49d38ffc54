#pragma once

#include <array>

// An 8 x 8 threshold table of the ordered ditherers.
using DitherMatrix = std::array<std::array<int, 8>, 8>;
