/*
 * Keeps the registered vision targets in one mutex-guarded list.
 */
#include "common/vision/visionsystem.h"

void VisionSystem::registerTarget(const std::shared_ptr<VisionTarget_I> &target)
{
    std::lock_guard<std::mutex> lock(m_targetMutex);
    m_targets.push_back(target);
}

std::vector<std::shared_ptr<VisionTarget_I>> VisionSystem::targets() const
{
    std::lock_guard<std::mutex> lock(m_targetMutex);
    // The copy is made while the lock is held, so the caller can walk it without locking.
    return m_targets;
}

void VisionSystem::forceDisconnect()
{
}

void VisionSystem::requestReconnect(bool)
{
}
