#pragma once

#include "tests/support/logcapture.h"
#include "common/machine-control/rpc/client/connectionlimits.h"

#include <QString>
#include <QStringList>

#include <mutex>

// Short time-outs so that failure cases finish quickly.
inline ConnectionLimits quickLimits()
{
    ConnectionLimits l;
    l.connectTimeoutMs = 1000;
    l.sendTimeoutMs = 500;
    l.receiveTimeoutMs = 500;
    return l;
}

