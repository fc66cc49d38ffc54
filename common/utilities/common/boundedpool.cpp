#include "common/utilities/common/boundedpool.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

namespace {
void endPool(QThreadPool *pool, int waitMs)
{
    // Released elsewhere (a task of the pool may hold the last reference):
    // the pool is ended on its own thread, which does not wait for itself.
    const QThread *owner = pool->thread();
    if (owner && owner != QThread::currentThread() && !owner->isFinished()) {
        QMetaObject::invokeMethod(
            pool, [pool, waitMs] { endPool(pool, waitMs); }, Qt::QueuedConnection);
        return;
    }
    if (!pool->waitForDone(waitMs)) {
        qWarning() << "A thread pool is not done after" << waitMs
                   << "ms (a task still running or a thread that never started); it is left undestroyed.";
        return;
    }
    delete pool;
}
} // namespace

std::shared_ptr<QThreadPool> makeBoundedPool(int waitMs)
{
    return std::shared_ptr<QThreadPool>(new QThreadPool(), [waitMs](QThreadPool *pool) { endPool(pool, waitMs); });
}
