#pragma once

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

// Collects every Qt log message while it exists.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    bool contains(const QString &text) const;
    int count(const QString &text) const;
};
