#pragma once

#include "tests/support/logcapture.h"
#include "common/machine-control/rpc/client/connectionlimits.h"
#include "common/machine-control/rpc/client/machinerpcclient.h"
#include "tests/support/fakecontroller/fakecontroller.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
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


// A fake controller on 127.0.0.1 and a client connected to it.
struct Connected
{
    talvex::test::FakeController controller;
    std::unique_ptr<MachineRpcClient> client;

    explicit Connected(talvex::test::FakeController::Protocol protocol = talvex::test::FakeController::Protocol::Multiplexed,
                       ConnectionLimits job = quickLimits(), ConnectionLimits command = quickLimits())
        : controller(protocol)
    {
        EXPECT_TRUE(controller.start());
        client = std::make_unique<MachineRpcClient>("::", 9191, job, command);
        EXPECT_EQ(client->connect(controller.host(), controller.port(), 1000), 0);
    }
};
