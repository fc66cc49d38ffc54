#include "common/utilities/common/heaprelease.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <malloc.h>

namespace {

// Two pools: the GUI thread and the worker beside it rarely wait for each
// other, and the workers' short-lived allocations share one pool.
constexpr int kPools = 2;

std::atomic<bool> releasePending{false};

} // namespace

void HeapRelease::limitPools()
{
    ::mallopt(M_ARENA_MAX, kPools);
}

void HeapRelease::returnFreed()
{
    ::malloc_trim(0);
}

void HeapRelease::returnFreedSoon()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || releasePending.exchange(true))
        return;
    QMetaObject::invokeMethod(
        application,
        [] {
            // A zero timer runs after the posted events, the deferred
            // deletions of the finished work among them.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                releasePending = false;
                returnFreed();
            });
        },
        Qt::QueuedConnection);
}
