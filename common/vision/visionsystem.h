#pragma once

#include "common/vision/visiontarget_i.h"

#include <memory>
#include <mutex>
#include <vector>

// The camera state machine of the RPC-controlled machine family. This is
// the part that the application frame uses: targets register with it, and
// the dashboard's notices force a disconnect or ask for a reconnect.
class VisionSystem
{
public:
    virtual ~VisionSystem() = default;

    void registerTarget(const std::shared_ptr<VisionTarget_I> &target);
    std::vector<std::shared_ptr<VisionTarget_I>> targets() const;

    virtual void forceDisconnect();
    virtual void requestReconnect(bool promptUser);

private:
    mutable std::mutex m_targetMutex;
    std::vector<std::shared_ptr<VisionTarget_I>> m_targets;
};
