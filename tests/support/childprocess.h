#pragma once

// A program a test starts that ends with the test: when the test process
// dies (a time-out of the test runner kills it), the child gets SIGTERM, so
// that no scheduler or program of the test is left running.
//
// Each such program runs in a process group of its own. The tests that run
// side by side under the test runner share its group otherwise, and a test
// that holds a process with SIGSTOP (a conversion held in the middle) would
// have it woken and sent SIGHUP by the kernel whenever some other test's
// process leaves that shared group orphaned: the held program would end in
// the middle of the case.
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override
    {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
};
