#pragma once

#include <QProcess>

#include <sys/types.h>

// A child process that does not outlive the thread that started it: when
// that thread (or the whole program) ends, however it ends, the child is
// sent the given signal. A child whose parent was already gone when it
// started does not run at all.
class ParentBoundProcess : public QProcess
{
public:
    explicit ParentBoundProcess(int signalWhenParentEnds, QObject *parent = nullptr);

protected:
    void setupChildProcess() override;

private:
    int m_signal;
    pid_t m_parent;
};
