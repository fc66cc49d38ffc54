#include "dashboard/ghostscript/parentboundprocess.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

ParentBoundProcess::ParentBoundProcess(int signalWhenParentEnds, QObject *parent)
    : QProcess(parent), m_signal(signalWhenParentEnds), m_parent(::getpid())
{
}

// Runs in the child, between fork and exec: only async-signal-safe calls.
void ParentBoundProcess::setupChildProcess()
{
    // Until exec the child runs with the parent's handlers: one that only
    // notes the signal (a program's orderly end on SIGTERM) would let it
    // pass, and the child would go on alone. Its default action ends the
    // child here and in the program it becomes until that handles it.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(m_signal, &action, nullptr);
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, m_signal);
    ::sigprocmask(SIG_UNBLOCK, &mask, nullptr);
    ::prctl(PR_SET_PDEATHSIG, m_signal);
    // The parent may have ended before the request above was made.
    if (::getppid() != m_parent)
        ::_exit(127);
}
