#include "common/utilities/common/boundedeventwait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

bool BoundedEventWait::until(const std::function<bool()> &done, int ms)
{
    const QDeadlineTimer deadline(qMax(0, ms));
    // Wakes the wait when nothing else does.
    QTimer tick;
    tick.start(50);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}
