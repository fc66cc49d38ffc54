#pragma once

// Bursts of prints with lp into queues of a private CUPS scheduler of the
// test whose device is the suite's CUPS backend. Senders are shells that run
// their lp calls one after the other, as fast as lp returns; each call's
// output starts with "job<n> ", so that the scheduler's number of the test's
// job n is read back from what the sender said.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"

#include <QFile>
#include <QStandardPaths>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <functional>
#include <memory>
#include <vector>

namespace LpSenders {

// Starts the scheduler with the suite's backend and `count` queues of it
// named `prefix` 1, 2...: their names on `queues`. Jobs sent again later are
// retried every second, jobs the dashboard could not keep held for three
// seconds, and a backend waits two seconds at a time for a dashboard that is
// not running; a job whose sender went away before its document was whole
// is given up after five seconds (five minutes by default), or after
// `givenUpSeconds`.
inline void addQueue(PrivateCupsd &cupsd, const QString &name);

inline void startScheduler(PrivateCupsd &cupsd, const QString &prefix, int count, QStringList *queues,
                           int givenUpSeconds = 5)
{
    cupsd.addSetting("JobRetryInterval 1");
    cupsd.addSetting("MaxLogSize 0");
    cupsd.addSetting("MultipleOperationTimeout " + QByteArray::number(givenUpSeconds));
    cupsd.setEnvironment("TALVEX_BACKEND_RETRY_SECONDS", "3");
    cupsd.setEnvironment("TALVEX_BACKEND_WAIT_SECONDS", "2");
    cupsd.setEnvironment("TALVEX_BACKEND_MAKE_WAY_SECONDS", "3");
    cupsd.setEnvironment("XDG_RUNTIME_DIR",
                         QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
    ASSERT_TRUE(cupsd.addBackend(QStringLiteral("talvex"), IntakeTest::binary(QStringLiteral("dashboard/cups-backend/talvex"))));
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    for (int q = 1; q <= count; ++q) {
        *queues << prefix + QString::number(q);
        ASSERT_NO_FATAL_FAILURE(addQueue(cupsd, queues->last()));
    }
}

// A queue of the suite's backend as scripts/install-suite.sh makes it: the
// suite's PostScript driver of large pages, a job whose device failed tried
// again (not the queue stopped), PDF made PostScript by poppler's pdftops.
inline void addQueue(PrivateCupsd &cupsd, const QString &name)
{
    ASSERT_FALSE(cupsd.run(QStringLiteral("lpadmin"),
                           {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                            QStringLiteral("talvex:/"), QStringLiteral("-P"),
                            IntakeTest::binary(QStringLiteral("dashboard/cups-backend/talvex-laser.ppd")), QStringLiteral("-D"),
                            QStringLiteral("Talvex Laser"), QStringLiteral("-o"),
                            QStringLiteral("printer-error-policy=retry-job"), QStringLiteral("-o"),
                            QStringLiteral("pdftops-renderer-default=pdftops")})
                     .isNull())
        << cupsd.error().toStdString();
}

// The shell line of a sender that prints the test's job n from `files` (its
// documents, in order) with lp's `options`, titled `title` (quoted for the
// shell).
inline QByteArray lpLine(int n, const QStringList &options, const QString &title, const QStringList &files)
{
    const auto quoted = [](QString text) {
        text.replace(QLatin1String("'"), QLatin1String("'\\''"));
        return "'" + text.toUtf8() + "'";
    };
    QByteArray line = "printf 'job" + QByteArray::number(n) + " '; lp " + options.join(' ').toUtf8() + " -t "
                      + quoted(title);
    for (const QString &file : files)
        line += " " + quoted(file);
    return line + " 2>&1 || echo failed\n";
}
inline QByteArray lpLine(int n, const QStringList &options, const QString &title, const QString &file)
{
    return lpLine(n, options, title, QStringList{file});
}

// A sender of those lines, started.
inline void startSender(std::vector<std::unique_ptr<ChildProcess>> &senders, const QByteArray &script)
{
    senders.push_back(std::make_unique<ChildProcess>());
    senders.back()->setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::start(*senders.back(), QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromUtf8(script)});
}

// Waits for every sender to end and hands each job it printed its
// scheduler number (`note`: the test's job, the number). No lp call may have
// failed.
inline void collectJobNumbers(std::vector<std::unique_ptr<ChildProcess>> &senders,
                              const std::function<void(int, int)> &note)
{
    const QRegularExpression id(QStringLiteral("job(\\d+) request id is \\S+-(\\d+) "));
    for (auto &sender : senders) {
        ASSERT_EVENTUALLY(sender->state() == QProcess::NotRunning, 300000);
        const QString said = QString::fromLocal8Bit(sender->readAll());
        EXPECT_FALSE(said.contains(QStringLiteral("failed"))) << said.toStdString();
        for (auto it = id.globalMatch(said); it.hasNext();) {
            const auto match = it.next();
            note(match.captured(1).toInt(), match.captured(2).toInt());
        }
    }
}

// The job's state as the scheduler tells it (IPP_JSTATE_COMPLETED,
// IPP_JSTATE_CANCELED, ...), 0 when it has no such job.
inline int jobState(const PrivateCupsd &cupsd, int job)
{
    cupsSetServer(QFile::encodeName(cupsd.socket()).constData());
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    int state = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == job)
            state = int(jobs[i].state);
    }
    cupsFreeJobs(count, jobs);
    return state;
}

// The job's name as the scheduler holds it (lpstat's, IPP's job-name);
// empty when it has no such job.
inline QByteArray jobName(const PrivateCupsd &cupsd, int job)
{
    cupsSetServer(QFile::encodeName(cupsd.socket()).constData());
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QByteArray name;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id == job && jobs[i].title)
            name = jobs[i].title;
    }
    cupsFreeJobs(count, jobs);
    return name;
}

} // namespace LpSenders
