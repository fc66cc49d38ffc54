#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// One program run by the converter, started by a fork and exec of our own:
// the child is bound to the thread that started it from its first moment
// (it is sent the given signal when that thread, or the whole converter,
// ends however it ends) and does not run at all when the converter is
// already gone. Nothing in the child waits for the parent between its fork
// and its program, so a converter killed in that gap leaves no child asleep
// behind it. Its input is empty; what it writes to its error stream (and,
// when asked for, its output) is gathered as it comes.
class BoundStep
{
public:
    explicit BoundStep(int signalWhenParentEnds);
    ~BoundStep();
    BoundStep(const BoundStep &) = delete;
    BoundStep &operator=(const BoundStep &) = delete;

    // False, with errorString() saying why, when the program cannot be run.
    bool start(const QString &program, const QStringList &args, bool keepOutput);
    QString errorString() const { return m_error; }

    // Waits at most this long for the program to write or to end.
    void waitForOutput(int milliseconds);
    bool running();
    void kill();
    // Whether it ended within this long; what it wrote is all taken then.
    bool waitForFinished(int milliseconds);

    QByteArray takeOutput();
    QByteArray takeError();

    // The memory the running program holds (resident and swapped out), in
    // bytes; 0 when it has ended or that cannot be read.
    qint64 memoryInUse() const;

    // How it ended: by a signal, or with this exit code.
    bool crashed() const { return m_crashed; }
    int exitCode() const { return m_exitCode; }

private:
    void readAvailable();
    void closeStreams();
    bool reap(bool wait);

    int m_signal;
    pid_t m_parent;
    pid_t m_pid = -1;
    int m_pidfd = -1;
    int m_out = -1;
    int m_err = -1;
    QByteArray m_output;
    QByteArray m_errorOutput;
    QString m_error;
    bool m_crashed = false;
    int m_exitCode = -1;
};
