#pragma once

// A program a test starts that ends with the test: when the test process
// dies (a time-out of the test runner kills it), the child gets SIGTERM, so
// that no scheduler or program of the test is left running.
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGTERM); }
};
