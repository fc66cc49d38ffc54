#pragma once

#include <functional>

// The program settings that the machines read and write: the camera switch,
// the deletion question of the machine list and the machine selected at the
// last run. Backed by the program configuration once it is attached
// (attach); until then the values live here.
class MachineProgramSettings
{
public:
    struct Backend
    {
        std::function<bool()> camerasDisabled;
        std::function<bool()> noDelConfirmMachines;
        std::function<void(bool)> setNoDelConfirmMachines;
        std::function<int()> machineId;
    };

    static bool camerasDisabled();
    static bool noDelConfirmMachines();
    static void setNoDelConfirmMachines(bool on);
    static int machineId();

    static void attach(const Backend &backend);
    // Values used while no configuration is attached.
    static void setLocalCamerasDisabled(bool on);
};
