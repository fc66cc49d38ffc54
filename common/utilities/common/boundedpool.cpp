#include "common/utilities/common/boundedpool.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
std::mutex &poolsLock()
{
    static std::mutex lock;
    return lock;
}

// Every pool made here, while it lives.
std::vector<std::weak_ptr<QThreadPool>> &pools()
{
    static std::vector<std::weak_ptr<QThreadPool>> made;
    return made;
}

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
    std::shared_ptr<QThreadPool> pool(new QThreadPool(), [waitMs](QThreadPool *made) { endPool(made, waitMs); });
    std::lock_guard<std::mutex> guard(poolsLock());
    auto &made = pools();
    made.erase(std::remove_if(made.begin(), made.end(), [](const auto &p) { return p.expired(); }), made.end());
    made.push_back(pool);
    return pool;
}

bool endBoundedPoolTasks(int waitMs)
{
    std::vector<std::shared_ptr<QThreadPool>> alive;
    {
        std::lock_guard<std::mutex> guard(poolsLock());
        for (const auto &p : pools())
            if (auto pool = p.lock())
                alive.push_back(std::move(pool));
    }
    const QDeadlineTimer deadline(waitMs);
    bool done = true;
    for (const auto &pool : alive) {
        if (!pool->waitForDone(int(std::max<qint64>(0, deadline.remainingTime())))) {
            qWarning() << "A thread pool's tasks are not done after" << waitMs << "ms as the program ends";
            done = false;
        }
    }
    return done;
}
