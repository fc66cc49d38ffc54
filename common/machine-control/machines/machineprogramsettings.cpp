/*
 * Routes each setting to its attached callback or, where that one is empty, to a local fallback.
 * One mutex guards the backend and both local flags.
 */
#include "common/machine-control/machines/machineprogramsettings.h"

#include <mutex>

namespace {
std::mutex settingsMutex;
MachineProgramSettings::Backend backend;
bool localCamerasDisabled = false;
bool localNoDelConfirm = false;

// Callers run the callback from this copy, without the lock, so it may call back into this class
// and survives a concurrent attach().
MachineProgramSettings::Backend current()
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    return backend;
}
} // namespace

bool MachineProgramSettings::camerasDisabled()
{
    const Backend b = current();
    if (b.camerasDisabled)
        return b.camerasDisabled();
    std::lock_guard<std::mutex> lock(settingsMutex);
    return localCamerasDisabled;
}

bool MachineProgramSettings::noDelConfirmMachines()
{
    const Backend b = current();
    if (b.noDelConfirmMachines)
        return b.noDelConfirmMachines();
    std::lock_guard<std::mutex> lock(settingsMutex);
    return localNoDelConfirm;
}

void MachineProgramSettings::setNoDelConfirmMachines(bool on)
{
    const Backend b = current();
    // A value handed to the backend leaves the local flag as it was.
    if (b.setNoDelConfirmMachines) {
        b.setNoDelConfirmMachines(on);
        return;
    }
    std::lock_guard<std::mutex> lock(settingsMutex);
    localNoDelConfirm = on;
}

int MachineProgramSettings::machineId()
{
    const Backend b = current();
    return b.machineId ? b.machineId() : -1;
}

// Replaces all four callbacks at once; values set locally before are not passed on to the new
// backend.
void MachineProgramSettings::attach(const Backend &b)
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    backend = b;
}

void MachineProgramSettings::setLocalCamerasDisabled(bool on)
{
    std::lock_guard<std::mutex> lock(settingsMutex);
    localCamerasDisabled = on;
}
