#pragma once

#include "common/machine-control/hid/sorvek.h"

#include <QTimer>

#include <atomic>

// A machine that goes where it is sent at once and reports its position;
// the worker reaches it through its slots by name.
class FakeSorvek : public Sorvek
{
    Q_OBJECT

public:
    std::atomic<int> moves{0};
    std::atomic<int> x{0}, y{0}, z{0}; // counts

public slots:
    void moveTo(int tx, int ty, int tz)
    {
        ++moves;
        x = tx, y = ty, z = tz;
        QTimer::singleShot(1, this, [this] { getCurrentPosition(); });
    }
    void getCurrentPosition()
    {
        emit signal_currentPositionUpdate(AxisPositionType{x / 1200.0, y / 1200.0, z / 1000.0});
    }
    void getState() { emit signal_stateUpdated(SystemIdle); }
    void cancel() {}
};
