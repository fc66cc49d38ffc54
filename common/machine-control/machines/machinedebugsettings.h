#pragma once

#include <QPointF>

// The service switches of "debug.ini" (in the working directory) that the
// machine models read. Each call opens the file, reads one key and lets go,
// so a change takes effect at the next read; a missing file gives defaults.
class MachineDebugSettings
{
public:
    static bool enableBlueLasers();
    static bool hasPlungerMarginsOverride();
    static double plungerMarginsOverride();
    static QPointF originOffset();
};
