#pragma once

#include <array>

// Eleven motion limits of one controller model and rotary attachment, in
// millimetre-based units (see MorivRpcMachine for which value is read where).
struct MotionProfile
{
    std::array<float, 11> values{};

    float operator[](int index) const { return values[size_t(index)]; }
};
