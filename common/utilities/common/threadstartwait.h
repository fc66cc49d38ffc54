#pragma once

#include <QString>

#include <functional>

class QObject;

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

    // Starts at once when the descriptors are there; else waits, tied to
    // `context` (its thread runs the later tries; its end ends the wait).
    // True when the thread was started at once.
    static bool start(QObject *context, Request request);
};
