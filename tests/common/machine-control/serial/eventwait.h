#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// Runs this thread's events until condition holds or ms have passed;
// returns the condition's last value.
inline bool waitFor(const std::function<bool()> &condition, int ms = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}
