#include "dashboard/ghostscript/parentboundprocess.h"

#include <sys/prctl.h>
#include <unistd.h>

ParentBoundProcess::ParentBoundProcess(int signalWhenParentEnds, QObject *parent)
    : QProcess(parent), m_signal(signalWhenParentEnds), m_parent(::getpid())
{
}

// Runs in the child, between fork and exec: only async-signal-safe calls.
void ParentBoundProcess::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, m_signal);
    // The parent may have ended before the request above was made.
    if (::getppid() != m_parent)
        ::_exit(127);
}
