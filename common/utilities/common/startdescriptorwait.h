#pragma once

class QString;

// A step of a program's start, before its event loop runs, taken once the
// process has file descriptors left for it. What such a step starts (the
// application's platform, the threads of its windows, their event loops'
// wakeups) fails without a descriptor, and much of it ends the whole program
// then. Short of them the start waits, tried again every 250 ms: nothing else
// runs on the thread yet.
class StartDescriptorWait
{
public:
    // Enough for a step of the start: the libraries it loads, the threads
    // it starts and the files it opens, with some to spare.
    static constexpr int kForAStep = 24;
    static constexpr int kRetryMs = 250;
    static constexpr int kWarningMs = 10000;

    // Returns once `count` descriptors can be had; the milliseconds waited.
    // A limit that is its own ceiling (set so by the operator, `ulimit -n`)
    // cannot be raised by the program nor by the operator's own tools: when
    // the descriptors have not come after kWarningMs, the operator is told
    // how many files the program may have open and the program ends with
    // kTooFewExitCode instead of waiting for good.
    // Where setEndsOnSignal(true) was called, a SIGTERM or SIGINT caught
    // while it waits (TerminationSignals) ends the wait at once with kEnded:
    // the caller takes no further step and ends as after its own quit.
    static int until(const QString &step, int count = kForAStep);
    static constexpr int kEnded = -1;
    static constexpr int kTooFewExitCode = 255;

    // A step of the start as until() waits for it; false once a signal
    // ended a wait, now or at an earlier step: the start takes no further
    // step and the program ends as after its own quit.
    static bool step(const QString &step, int count = kForAStep);
    // Whether a signal ended a wait of this start.
    static bool ended();

    // The program's name as the operator knows it, for that message.
    static void setProgramName(const QString &name);
    // For a program whose end on such a signal needs nobody's answer.
    static void setEndsOnSignal(bool ends);
};
