#pragma once

#include "tests/support/logcapture.h"
#include "common/machine-control/rpc/client/connectionlimits.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <thread>

// Waits for a condition that another thread brings about; false when it does
// not hold within the bound, which is generous so that a loaded machine passes.
template <typename Predicate> bool waitUntil(Predicate condition, int boundMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Short time-outs so that failure cases finish quickly.
inline ConnectionLimits quickLimits()
{
    ConnectionLimits l;
    l.connectTimeoutMs = 1000;
    l.sendTimeoutMs = 500;
    l.receiveTimeoutMs = 500;
    return l;
}

