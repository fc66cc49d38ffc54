#pragma once

// A private CUPS scheduler of a test: its own configuration, spool, logs and
// program folder (ServerBin) in a temporary folder, reachable only through
// its own Unix socket there (no port). The program folder links the system's
// filters, drivers and backends, so a test may add backends of its own
// (the suite's CUPS backend) without touching the system's folders.
#include "childprocess.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivateCupsd
{
public:
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd &) = delete;
    PrivateCupsd &operator=(const PrivateCupsd &) = delete;

    // A backend of the test under `scheme` (copied, mode 0700: the scheduler
    // then runs it as root when it runs as root). Before start().
    bool addBackend(const QString &scheme, const QString &program);
    // A filter of the test named `name` (the shell script `script`, mode
    // 0755), beside the system's filters, which convert `from` (a type the
    // scheduler finds by a file's first bytes `magic`) into `to`. Before
    // start().
    bool addFilter(const QString &name, const QByteArray &script, const QByteArray &from, const QByteArray &magic,
                   const QByteArray &to);
    // An environment variable the scheduler passes to its filters and
    // backends. Before start().
    void setEnvironment(const QByteArray &name, const QByteArray &value);
    // A line of the scheduler's own configuration (cupsd.conf), such as
    // "JobRetryInterval 1". Before start().
    void addSetting(const QByteArray &line);

    // Runs the scheduler with a /proc of its own that hides every user's
    // processes from other users (hidepid), as some systems mount it. Before
    // start().
    void hideProcessesOfOtherUsers() { m_hideProcesses = true; }

    // Starts the scheduler and waits (bounded) until it answers. Sets
    // CUPS_SERVER of this process to its socket, so that the CUPS calls of
    // this process and of the programs it starts go there. The reason on
    // failure is in error().
    bool start();
    void stop();

    // Runs a CUPS command (lpadmin, lp, lpstat...) against this scheduler:
    // its output, or a null array when it failed (the output is in error()).
    QByteArray run(const QString &program, const QStringList &args, int timeoutMs = 30000);

    QString socket() const { return m_socket; }
    // The scheduler's process (a test stops it to make it a busy one).
    qint64 processId() const { return m_cupsd.processId(); }
    QString folder() const { return m_dir.path(); }
    QString error() const { return m_error; }
    // The end of the scheduler's error log.
    QByteArray log(int bytes = 6000) const;
    // The scheduler's log lines of one job, without their job tag.
    QStringList jobLog(int job) const;

private:
    QTemporaryDir m_dir;
    QString m_socket;
    ChildProcess m_cupsd;
    QByteArray m_environment;
    QByteArray m_settings;
    QString m_error;
    QByteArray m_previousServer;
    bool m_hadServer = false;
    bool m_hideProcesses = false;
};
