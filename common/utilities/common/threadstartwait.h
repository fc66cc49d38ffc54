#pragma once

#include <QString>
#include <QThread>

#include <functional>

class QObject;
class QRunnable;
class QThreadPool;

// A thread of the screens started once the process has file descriptors left
// for it. A thread that starts makes its event loop's wakeup (a descriptor)
// on its own, and one that gets none ends the whole program. Short of them,
// the start waits: it is tried again from a timer on the caller's thread,
// which is never blocked meanwhile.
class ThreadStartWait
{
public:
    // Descriptors a thread takes for itself, with one to spare.
    static constexpr int kForAThread = 2;
    static constexpr int kRetryMs = 250;

    struct Request
    {
        // The work's name in the log.
        QString what;
        // Descriptors the thread needs (its wakeup and what its work opens).
        int descriptors = kForAThread;
        // Asked before each later try: false ends the wait quietly (the
        // work was given up, or replaced).
        std::function<bool()> wanted;
        // Starts the thread; called at most once.
        std::function<void()> start;
        // Called once when the start has waited `boundMs` in vain: true
        // waits on (as long as the work is wanted), false ends the wait.
        std::function<bool()> stillShort;
        int boundMs = 10000;
    };

    // How long a thread's start waits for the thread's event loop.
    static constexpr int kLoopMadeMs = 2000;

    // Starts `thread` and returns once the thread has made its event loop,
    // and with it its wakeup (or has ended, or `kLoopMadeMs` have passed).
    // The thread takes that descriptor a moment after its start, on its own:
    // a start that returned at once left the descriptors just counted for
    // it to whatever else of the process opened one meanwhile, and the
    // thread then found none. The start lambdas of requests use this.
    static void startThread(QThread *thread, QThread::Priority priority = QThread::InheritPriority);

    // Starts `work` on `pool` (which takes it as QThreadPool::start does) and,
    // where the pool may make a thread for it, returns once the work has
    // begun on its thread (whose event loop is made by then), or after
    // `kLoopMadeMs`. A pool that has as many threads as it may, all busy,
    // queues the work and makes none: that start returns at once.
    static void startOnPool(QThreadPool *pool, QRunnable *work, int priority = 0);

    // Starts at once when the descriptors are there; else waits, tied to
    // `context` (its thread runs the later tries; its end ends the wait).
    // True when the thread was started at once.
    static bool start(QObject *context, Request request);
};
