/*
 * Keeps one process-wide speed callback behind a mutex and forwards each query to it.
 */
#include "common/machine-control/machines/machinemotionprofile.h"

#include <mutex>

namespace {
std::mutex providerMutex;
MachineMotionProfile::Provider &provider()
{
    static MachineMotionProfile::Provider p;
    return p;
}
} // namespace

double MachineMotionProfile::maxSpeedForLaser(Machine::MachineType type, int rotaryType, int laserSource)
{
    // The copy is called after the lock is released: a provider that calls setProvider() would
    // otherwise deadlock on the non-recursive mutex.
    Provider p;
    {
        std::lock_guard<std::mutex> lock(providerMutex);
        p = provider();
    }
    return p ? p(type, rotaryType, laserSource) : 0.0;
}

void MachineMotionProfile::setProvider(Provider p)
{
    std::lock_guard<std::mutex> lock(providerMutex);
    provider() = std::move(p);
}
