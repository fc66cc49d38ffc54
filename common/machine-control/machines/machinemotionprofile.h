#pragma once

#include <functional>

#include "common/machine-control/machines/machine.h"

// The motion-profile speeds of the networked machines, which their
// connection code knows. The rotary speed limit asks them through this
// provider; without one it applies no limit.
class MachineMotionProfile
{
public:
    // Highest speed in millimetres per second for the model, rotary type and
    // laser source (0 or 1); 0 when unknown.
    using Provider = std::function<double(Machine::MachineType, int rotaryType, int laserSource)>;

    static double maxSpeedForLaser(Machine::MachineType type, int rotaryType, int laserSource);
    static void setProvider(Provider provider);
};
