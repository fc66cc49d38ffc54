#include "common/utilities/common/threadstartwait.h"

#include "common/utilities/common/sparedescriptors.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

namespace {

// Descriptors promised to threads started a moment ago: a thread takes its
// wakeup once it runs, after its start has returned, so several starts in a
// row (the links of a machine list made anew) would each find the same spare
// descriptors and all start. Each start counts against the next for a while.
class Promised
{
public:
    static constexpr std::chrono::milliseconds kHeld{1000};

    int now()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        drop();
        int count = 0;
        for (const auto &p : m_promised)
            count += p.second;
        return count;
    }
    void add(int count)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        drop();
        m_promised.emplace_back(std::chrono::steady_clock::now() + kHeld, count);
    }

private:
    void drop()
    {
        const auto t = std::chrono::steady_clock::now();
        while (!m_promised.empty() && m_promised.front().first <= t)
            m_promised.pop_front();
    }
    std::mutex m_lock;
    std::deque<std::pair<std::chrono::steady_clock::time_point, int>> m_promised;
};

Promised &promised()
{
    static Promised p;
    return p;
}

// True (and the descriptors promised) when the thread may start now.
bool mayStart(int descriptors)
{
    if (!SpareDescriptors::available(descriptors + promised().now()))
        return false;
    promised().add(descriptors);
    return true;
}

struct Waiting
{
    ThreadStartWait::Request request;
    QPointer<QObject> context;
    QElapsedTimer since;
    bool told = false;
};

void tryLater(const std::shared_ptr<Waiting> &waiting)
{
    if (!waiting->context)
        return;
    QTimer::singleShot(ThreadStartWait::kRetryMs, waiting->context.data(), [waiting] {
        ThreadStartWait::Request &r = waiting->request;
        if (r.wanted && !r.wanted())
            return;
        if (mayStart(r.descriptors)) {
            qInfo().noquote() << "File descriptors are there again; starting" << r.what << "after"
                              << waiting->since.elapsed() << "ms";
            r.start();
            return;
        }
        if (!waiting->told && waiting->since.elapsed() >= r.boundMs) {
            waiting->told = true;
            qWarning().noquote() << "Still too few file descriptors left to start" << r.what << "after"
                                 << waiting->since.elapsed() << "ms";
            if (!r.stillShort || !r.stillShort())
                return;
        }
        tryLater(waiting);
    });
}

// Work of a pool that tells its start when it has begun. Work the pool lets
// go of unrun (a pool cleared) goes with it, as the pool would have let it go.
class BegunWork : public QRunnable
{
public:
    BegunWork(QRunnable *work, std::shared_ptr<QSemaphore> begun) : m_work(work), m_begun(std::move(begun)) {}
    ~BegunWork() override
    {
        if (m_work && m_work->autoDelete())
            delete m_work;
    }
    void run() override
    {
        m_begun->release();
        QRunnable *work = m_work;
        m_work = nullptr;
        work->run();
        if (work->autoDelete())
            delete work;
    }

private:
    QRunnable *m_work;
    std::shared_ptr<QSemaphore> m_begun;
};

} // namespace

void ThreadStartWait::startOnPool(QThreadPool *pool, QRunnable *work, int priority)
{
    if (!pool || !work)
        return;
    // Idle threads are not counted as active: below the pool's maximum the
    // work begins on an idle thread or on one made for it.
    if (pool->activeThreadCount() >= pool->maxThreadCount()) {
        pool->start(work, priority);
        return;
    }
    auto begun = std::make_shared<QSemaphore>(0);
    pool->start(new BegunWork(work, begun), priority);
    if (!begun->tryAcquire(1, kLoopMadeMs))
        qWarning().noquote() << QStringLiteral("Work of a thread pool has not begun within %1 ms").arg(kLoopMadeMs);
}

void ThreadStartWait::startThread(QThread *thread, QThread::Priority priority)
{
    if (!thread)
        return;
    thread->start(priority);
    // The event loop is made (its wakeup opened) before the thread runs
    // anything of its own; a thread that could not be started is not running.
    const QDeadlineTimer deadline(kLoopMadeMs);
    while (thread->isRunning() && !thread->eventDispatcher()) {
        if (deadline.hasExpired()) {
            qWarning().noquote() << QStringLiteral("A thread (%1) has not made its event loop within %2 ms")
                                        .arg(thread->objectName())
                                        .arg(kLoopMadeMs);
            return;
        }
        QThread::usleep(100);
    }
}

bool ThreadStartWait::start(QObject *context, Request request)
{
    if (mayStart(request.descriptors)) {
        request.start();
        return true;
    }
    qWarning().noquote() << QStringLiteral("Too few file descriptors left to start %1; it waits").arg(request.what);
    auto waiting = std::make_shared<Waiting>();
    waiting->request = std::move(request);
    waiting->context = context;
    waiting->since.start();
    tryLater(waiting);
    return false;
}
