// Print jobs into the running dashboard the way operators print: with lp
// into queues of a private CUPS scheduler of the test whose device is the
// suite's backend, while the dashboard is not running yet, is killed and
// started again, or while a job is cancelled in CUPS. What CUPS reports for
// each job is checked against what the job database holds (sqlite3): every
// job CUPS completed is stored once, with its own drawing and name, and a
// job CUPS did not complete is not stored.
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"

#include "common/utilities/networking/localserver.h"
#include "common/utilities/runtime/runtimefolder.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/dashboard/recordtestsupport.h"
#include "tests/dashboard/seconduserdashboard.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventloopexit.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"
#include "tests/support/peakmemory.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/putbackdatabase.h"
#include "tests/support/testprograms.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextCodec>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <iostream>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using IntakeTest::binary;
using IntakeTest::sql;

// The stored jobs (new jobs and jobs moved into the job list) by name, with
// the lines their drawings stroke.
QMultiMap<QString, int> storedJobs()
{
    const QString rows = sql(QStringLiteral(
        "SELECT hex(n.Name) || '|' || ((LENGTH(CAST(d.JobData AS TEXT)) - "
        "LENGTH(REPLACE(CAST(d.JobData AS TEXT), 'stroke-width=', ''))) / 13) "
        "FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL SELECT Name, JobDataID FROM Jobs) n "
        "JOIN JobData d ON d.ID = n.JobDataID"));
    QMultiMap<QString, int> jobs;
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.insert(QString::fromUtf8(QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1())),
                    row.section(QLatin1Char('|'), 1).toInt());
    return jobs;
}

// Records every new job stored from now on, with the lines of its drawing:
// the dashboard moves a shown new job into the temporary jobs folder when
// the next one arrives, and that folder lets printed and old jobs go.
void auditStoredJobs()
{
    sql(QStringLiteral(
        "DROP TABLE IF EXISTS TestStored; CREATE TABLE TestStored (Name TEXT, Lines INTEGER);"
        "CREATE TRIGGER IF NOT EXISTS TestStoredJob AFTER INSERT ON NewJobs BEGIN "
        "INSERT INTO TestStored SELECT new.Name, (LENGTH(CAST(d.JobData AS TEXT)) - "
        "LENGTH(REPLACE(CAST(d.JobData AS TEXT), 'stroke-width=', ''))) / 13 FROM JobData d "
        "WHERE d.ID = new.JobDataID; END;"));
}

QMultiMap<QString, int> auditedJobs()
{
    const QString rows = sql(QStringLiteral("SELECT hex(Name) || '|' || ifnull(Lines, -1) FROM TestStored"));
    QMultiMap<QString, int> jobs;
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.insert(QString::fromUtf8(QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1())),
                    row.section(QLatin1Char('|'), 1).toInt());
    return jobs;
}

// A page that draws the given number of separate lines, titled (with
// comment lines up to the given size).
QByteArray linesJob(const QString &title, int lines, int padding = 0)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n";
    const QByteArray line = "% padding as a large job has, a page of pictures for one\n";
    if (padding > ps.size())
        ps += line.repeated((padding - ps.size()) / line.size() + 1);
    for (int i = 0; i < lines; ++i)
        ps += QByteArray::number(72 + 20 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
    return ps + "showpage\n%%EOF\n";
}

// A page of lines whose conversion takes a while: it counts before it draws.
QByteArray slowLinesJob(const QString &title, int lines)
{
    QByteArray slow = linesJob(title, lines);
    slow.insert(slow.indexOf("%%EndComments\n") + 14, "0 1 40000000 { pop } for\n");
    return slow;
}

// Bytes that are no print data: the dashboard takes the job, and its
// conversion fails.
QByteArray notPrintData()
{
    QByteArray junk(6000, '\0');
    for (int i = 0; i < junk.size(); ++i)
        junk[i] = char((i * 7919 + 3) & 0xff);
    return junk;
}

// A connection to the dashboard's print-data socket, as the backend makes
// it (not blocking); the descriptor, or -1.
int printDataConnection()
{
    const QByteArray path = QFile::encodeName(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName()));
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof address.sun_path))
        return -1;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}

// Whether a dashboard takes connections on the print-data socket (the file
// of one killed before is left behind, and takes none).
bool printDataTaken()
{
    const int fd = printDataConnection();
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

class CupsQueueIntake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Jobs sent again later are retried every second (30 s by default);
        // the number of retries is the scheduler's default.
        cupsd.addSetting("JobRetryInterval 1");
        // A job the dashboard could not keep is held for three seconds (half
        // a minute by default) before it is sent again.
        cupsd.setEnvironment("TALVEX_BACKEND_RETRY_SECONDS", retrySeconds);
        cupsd.addSetting("MaxLogSize 0"); // the jobs are followed in the whole log
        cupsd.setEnvironment("XDG_RUNTIME_DIR",
                             QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
        // A backend waits two seconds at a time for a dashboard that is not
        // running (five minutes by default).
        cupsd.setEnvironment("TALVEX_BACKEND_WAIT_SECONDS", waitSeconds);
        // and makes way for other users' jobs for three seconds at a time
        // (a minute by default).
        cupsd.setEnvironment("TALVEX_BACKEND_MAKE_WAY_SECONDS", "3");
        ASSERT_TRUE(cupsd.addBackend(QStringLiteral("talvex"), binary(QStringLiteral("dashboard/cups-backend/talvex"))));
        ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
        addQueue(QStringLiteral("TalvexLaser"));
    }

    void TearDown() override
    {
        if (dashboard.state() != QProcess::NotRunning) {
            ::kill(pid_t(dashboard.processId()), SIGCONT);
            dashboard.terminate();
            dashboard.waitForFinished(30000);
        }
        cupsd.stop();
    }

    void addQueue(const QString &name) { LpSenders::addQueue(cupsd, name); }

    void startDashboard(const QStringList &arguments = {})
    {
        ASSERT_TRUE(startDashboardProgram(dashboard, arguments));
    }

    void waitForDashboard()
    {
        // The socket of this dashboard, not one a dashboard killed before left.
        ASSERT_EVENTUALLY(printDataTaken(), 60000) << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
    }

    // Starts the dashboard, audits the jobs it stores, and then lets its
    // files grow no further than a byte (a full disk): its limits as they
    // were, and as they are now.
    void startDashboardOnAFullDisk(rlimit &unlimited, rlimit &full)
    {
        startDashboard();
        waitForDashboard();
        auditStoredJobs();
        const pid_t pid = pid_t(dashboard.processId());
        ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &unlimited), 0);
        full = unlimited;
        full.rlim_cur = 1;
        ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &full, nullptr), 0);
    }

    void killDashboard()
    {
        dashboard.kill();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        output();
    }

    QByteArray output()
    {
        log += dashboard.readAll();
        return log;
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return f.fileName();
    }

    // Prints with lp: the scheduler's job number (0 when lp failed).
    int lp(const QString &queue, const QString &file, const QStringList &options = {})
    {
        const QByteArray answer =
            cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), queue} + options + QStringList{file});
        EXPECT_FALSE(answer.isNull()) << cupsd.error().toStdString();
        const QList<int> ids = requestIds(QString::fromLocal8Bit(answer));
        return ids.isEmpty() ? 0 : ids.first();
    }

    // The scheduler's job numbers in what lp answered, in order.
    static QList<int> requestIds(const QString &answers)
    {
        QList<int> ids;
        const QRegularExpression id(QStringLiteral("request id is \\S+-(\\d+) "));
        for (auto it = id.globalMatch(answers); it.hasNext();)
            ids << it.next().captured(1).toInt();
        return ids;
    }

    // The scheduler's log lines of one job.
    QStringList jobLog(int job) const { return cupsd.jobLog(job); }
    int backendRuns(int job) const { return int(jobLog(job).filter(QStringLiteral("Started backend")).size()); }
    // The job's end as the scheduler logs it ("completed", "aborted",
    // "canceled"), or empty while it is not over.
    QString jobEnd(int job) const
    {
        for (const QString &line : jobLog(job)) {
            if (line.startsWith(QLatin1String("Job completed")))
                return QStringLiteral("completed");
            if (line.startsWith(QLatin1String("Job aborted")))
                return QStringLiteral("aborted");
            if (line.contains(QLatin1String("canceled by")))
                return QStringLiteral("canceled");
        }
        return {};
    }

    // The job's state as the scheduler tells it (IPP_JSTATE_COMPLETED,
    // IPP_JSTATE_CANCELED, ...), 0 when it has no such job.
    int jobState(int job) const { return LpSenders::jobState(cupsd, job); }

    // The job's name as the scheduler holds it (empty when it has no such
    // job).
    QByteArray jobName(int job) const { return LpSenders::jobName(cupsd, job); }

    // What the dashboard's spool folder holds: spool files and converters'
    // folders.
    static QStringList spoolFiles()
    {
        return QDir(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"))
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    // The queues TalvexLaser, TalvexLaser2 and on, up to count of them; all
    // but the first, which every test has, are added.
    QStringList addQueues(int count)
    {
        QStringList queues{QStringLiteral("TalvexLaser")};
        for (int q = 2; q <= count; ++q) {
            queues << QStringLiteral("TalvexLaser%1").arg(q);
            addQueue(queues.last());
        }
        return queues;
    }

    // A line of a sender's script: lp with the options, the title and the
    // file, and "failed" when lp failed.
    static QByteArray lpLine(const QStringList &options, const QString &title, const QString &file)
    {
        QString quoted = title;
        quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
        return "lp " + options.join(QLatin1Char(' ')).toUtf8() + " -t '" + quoted.toUtf8() + "' '" + file.toUtf8()
               + "' || echo failed\n";
    }

    // A program printing with its script of lp lines, beside the others.
    void startSender(const QByteArray &script)
    {
        senders.push_back(std::make_unique<ChildProcess>());
        senders.back()->setProcessChannelMode(QProcess::MergedChannels);
        ChildProcesses::start(*senders.back(), QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromUtf8(script)});
    }

    // Waits for the senders to end: the jobs they printed, in their order.
    void collectPrinted(QList<int> &printed)
    {
        for (auto &sender : senders) {
            ASSERT_EVENTUALLY(sender->state() == QProcess::NotRunning, 180000);
            const QString answers = QString::fromLocal8Bit(sender->readAll());
            EXPECT_FALSE(answers.contains(QStringLiteral("failed"))) << answers.toStdString();
            printed << requestIds(answers);
        }
    }

    // Waits for each job to end in CUPS, and expects it completed.
    void expectCompleted(const QList<int> &jobs, int timeoutMs)
    {
        for (int job : jobs)
            ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), timeoutMs) << jobLog(job).join('\n').toStdString();
        for (int job : jobs)
            EXPECT_EQ(jobEnd(job).toStdString(), "completed") << jobLog(job).join('\n').toStdString();
    }

    // Waits for the jobs the dashboard could not take in to end in CUPS: each
    // is cancelled with the dashboard's reason, never completed, however the
    // dashboard was ended or killed meanwhile (it keeps how each taken job
    // ended, or the job itself, for the next run to tell).
    void expectBrokenNotStored(const QList<int> &jobs, int timeoutMs)
    {
        for (int job : jobs)
            ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, timeoutMs) << jobLog(job).join('\n').toStdString();
        int cancelled = 0;
        for (int job : jobs) {
            const QString log = jobLog(job).join('\n');
            EXPECT_EQ(jobState(job), IPP_JSTATE_CANCELED) << log.toStdString();
            if (jobState(job) == IPP_JSTATE_CANCELED) {
                ++cancelled;
                EXPECT_TRUE(log.contains(QStringLiteral("could not take in the job"))) << log.toStdString();
            }
            EXPECT_FALSE(log.contains(QStringLiteral("stored the job"))) << log.toStdString();
        }
        std::cout << "[figures] " << cancelled << " of " << jobs.size() << " broken jobs cancelled" << std::endl;
    }

    // Waits until every job is stored and nothing is left to store, then
    // expects each job stored once with its lines, and no other job.
    void expectEachStoredOnce(const QMap<QString, int> &lines, int timeoutMs)
    {
        ASSERT_EVENTUALLY(auditedJobs().size() >= lines.size() && spoolFiles().isEmpty(), timeoutMs)
            << output().right(3000).toStdString();
        const auto stored = auditedJobs();
        for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
            EXPECT_EQ(stored.count(it.key()), 1) << it.key().toStdString();
            EXPECT_EQ(stored.value(it.key()), it.value()) << it.key().toStdString();
        }
        EXPECT_EQ(stored.size(), lines.size());
    }

    // Waits for the job the dashboard could not take in to end in CUPS:
    // cancelled with the dashboard's reason.
    void expectCancelledByTheDashboard(int job, int timeoutMs)
    {
        ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, timeoutMs) << jobLog(job).join('\n').toStdString();
        EXPECT_EQ(jobState(job), IPP_JSTATE_CANCELED)
            << jobLog(job).join('\n').toStdString() << output().right(3000).toStdString();
        EXPECT_FALSE(jobLog(job).filter(QStringLiteral("The Talvex dashboard could not take in the job: ")).isEmpty())
            << jobLog(job).join('\n').toStdString();
    }

    // Once the converter runs, its processes then running stopped (SIGSTOP).
    void holdConverters(const QString &converter, QList<qint64> &held)
    {
        ASSERT_EVENTUALLY(!processesOf(converter).isEmpty(), 60000) << output().right(3000).toStdString();
        held = processesOf(converter);
        for (qint64 pid : held)
            ::kill(pid_t(pid), SIGSTOP);
    }

    // A broken job behind one that converts: the job before it (three lines)
    // printed into TalvexLaser and its conversion held once it runs; then the
    // broken job printed into `queue` (a queue sends one job at a time) and
    // taken by the dashboard.
    struct BrokenBehind {
        int before = 0;
        int broken = 0;
        QList<qint64> held; // the converters holding the job before
    };
    void printBrokenBehindAHeldJob(const QString &converter, const QString &beforeTitle, const QString &queue,
                                   const QString &brokenTitle, BrokenBehind &jobs)
    {
        const QString slow = writeFile(QStringLiteral("before.ps"), slowLinesJob(beforeTitle, 3));
        jobs.before = lp(QStringLiteral("TalvexLaser"), slow, {QStringLiteral("-o"), QStringLiteral("raw")});
        ASSERT_NO_FATAL_FAILURE(holdConverters(converter, jobs.held));
        jobs.broken = lp(queue, writeFile(QStringLiteral("broken"), notPrintData()),
                         {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), brokenTitle});
        ASSERT_EVENTUALLY(jobLog(jobs.broken).join('\n').contains(QStringLiteral("took the job; it converts it")),
                          60000)
            << jobLog(jobs.broken).join('\n').toStdString();
    }

    // The backend the scheduler started for the job, then the delivery it
    // runs in a process of its own.
    void backendOf(int job, QList<pid_t> &backend)
    {
        const QRegularExpression started(QStringLiteral("Started backend \\S+ \\(PID (\\d+)\\)"));
        const QRegularExpressionMatch match = started.match(jobLog(job).join('\n'));
        ASSERT_TRUE(match.hasMatch());
        backend = {pid_t(match.captured(1).toInt())};
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(backend[0]));
        ASSERT_TRUE(children.open(QIODevice::ReadOnly));
        for (const QByteArray &pid : children.readAll().simplified().split(' '))
            backend << pid_t(pid.toInt());
    }

    // The backend's environment as CUPS gives it, and its arguments for a
    // job of one copy with the job's UUID: run as CUPS runs it, without a
    // scheduler that would settle the jobs of killed backends itself.
    static QProcessEnvironment backendEnvironment()
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        return env;
    }
    static QStringList backendArguments(const char *job, const char *uuid, const QString &title, const QString &file)
    {
        return QStringList{QLatin1String(job), backendUserName(), title, QStringLiteral("1"),
                           QStringLiteral("job-uuid=urn:uuid:") + QLatin1String(uuid), file};
    }

    // The backend started for a job as CUPS starts it.
    static void startBackend(ChildProcess &run, const QString &backend, const QStringList &arguments)
    {
        run.setProcessEnvironment(backendEnvironment());
        ChildProcesses::start(run, backend, arguments);
    }

    // A delivery of the job run until the dashboard took the job, then
    // killed outright, the delivery's own process first: it never asks how
    // the job ends.
    void killedDelivery(const QString &backend, const QStringList &arguments)
    {
        ChildProcess first;
        startBackend(first, backend, arguments);
        QByteArray said;
        ASSERT_EVENTUALLY((said += first.readAllStandardError()).contains("took the job; it converts it"), 60000)
            << said.toStdString();
        QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(first.processId()));
        ASSERT_TRUE(children.open(QIODevice::ReadOnly));
        for (const QByteArray &pid : children.readAll().simplified().split(' '))
            ::kill(pid_t(pid.toInt()), SIGKILL);
        first.kill();
        ASSERT_TRUE(first.waitForFinished(30000));
    }

    QByteArray retrySeconds = "3";
    QByteArray waitSeconds = "2";
    PrivateCupsd cupsd;
    QTemporaryDir dir;
    ChildProcess dashboard;
    QByteArray log;
    std::vector<std::unique_ptr<ChildProcess>> senders;
};

} // namespace

// A job printed while the dashboard is not running stays with CUPS, however
// long the dashboard takes to start, and arrives once when it does. (The
// backend asked CUPS to send the job again later, which CUPS does five
// times; then it aborted the job.)
TEST_F(CupsQueueIntake, AJobPrintedBeforeTheDashboardStartsWaitsForIt)
{
    const int job = lp(QStringLiteral("TalvexLaser"),
                       writeFile(QStringLiteral("early.ps"), linesJob(QStringLiteral("Printed early"), 3)));
    ASSERT_GT(job, 0);
    // Past the point at which CUPS gives up a job it was asked to send again
    // later: more runs of the backend than the scheduler's retries.
    ASSERT_EVENTUALLY(backendRuns(job) > 6 || !jobEnd(job).isEmpty(), 180000) << jobLog(job).join('\n').toStdString();
    EXPECT_EQ(jobEnd(job).toStdString(), "") << jobLog(job).join('\n').toStdString();
    EXPECT_TRUE(jobLog(job).join('\n').contains(QStringLiteral("Waiting for the Talvex dashboard")))
        << jobLog(job).join('\n').toStdString();

    startDashboard();
    ASSERT_EVENTUALLY(jobEnd(job) == QLatin1String("completed"), 120000) << jobLog(job).join('\n').toStdString();
    ASSERT_EVENTUALLY(storedJobs().count(QStringLiteral("Printed early")) == 1, 120000) << output().right(3000).toStdString();
    EXPECT_EQ(storedJobs().value(QStringLiteral("Printed early")), 3);
}

// The backend of a job waiting for the dashboard to start is killed outright
// (SIGKILL): CUPS takes the job for done, and the job still arrives, once,
// when the dashboard starts. (It was completed by CUPS and never arrived.)
TEST_F(CupsQueueIntake, AJobWhoseWaitingBackendIsKilledOutrightStillArrives)
{
    const QString title = QStringLiteral("Backend killed early");
    const int before = storedJobs().count(title); // none, unless the test runs again
    const int job = lp(QStringLiteral("TalvexLaser"),
                       writeFile(QStringLiteral("killed.ps"), linesJob(QStringLiteral("Backend killed early"), 3)));
    ASSERT_GT(job, 0);
    ASSERT_EVENTUALLY(jobLog(job).join('\n').contains(QStringLiteral("Waiting for the Talvex dashboard")), 60000)
        << jobLog(job).join('\n').toStdString();
    const auto started = QRegularExpression(QStringLiteral("Started backend \\S+/backend/talvex \\(PID (\\d+)\\)"))
                             .match(jobLog(job).join('\n'));
    ASSERT_TRUE(started.hasMatch()) << jobLog(job).join('\n').toStdString();
    ASSERT_EQ(::kill(pid_t(started.captured(1).toInt()), SIGKILL), 0);
    // Longer than one run's wait for the dashboard.
    QTest::qWait(3000);
    startDashboard();
    ASSERT_EVENTUALLY(jobEnd(job) == QLatin1String("completed"), 120000) << jobLog(job).join('\n').toStdString();
    ASSERT_EVENTUALLY(storedJobs().count(title) == before + 1 && spoolFiles().isEmpty(), 120000)
        << output().right(3000).toStdString();
    EXPECT_EQ(storedJobs().value(title), 3);
    EXPECT_EQ(storedJobs().count(title), before + 1);
}

// Jobs of the same name from a scheduler that counts its jobs from 1 again
// (its job history cleared; here a second scheduler of the test) are jobs of
// their own: each is stored. (The dashboard took the second for the first
// sent again: CUPS completed it and it was never stored.)
TEST_F(CupsQueueIntake, AJobNumberUsedAgainByTheSchedulerIsANewJob)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString file = writeFile(QStringLiteral("same.ps"), linesJob(QStringLiteral("Same name"), 2));
    const int first = lp(QStringLiteral("TalvexLaser"), file);
    ASSERT_EVENTUALLY(jobEnd(first) == QLatin1String("completed"), 120000) << jobLog(first).join('\n').toStdString();
    ASSERT_EVENTUALLY(auditedJobs().count(QStringLiteral("Same name")) == 1, 120000);
    cupsd.stop();
    PrivateCupsd again;
    again.setEnvironment("XDG_RUNTIME_DIR", QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
    ASSERT_TRUE(again.addBackend(QStringLiteral("talvex"), binary(QStringLiteral("dashboard/cups-backend/talvex"))));
    ASSERT_TRUE(again.start()) << again.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(LpSenders::addQueue(again, QStringLiteral("TalvexLaser")));
    const QByteArray answer = again.run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"), file});
    ASSERT_TRUE(answer.contains("TalvexLaser-" + QByteArray::number(first) + " ")) << answer.toStdString();
    ASSERT_EVENTUALLY(auditedJobs().count(QStringLiteral("Same name")) == 2, 120000) << again.log().toStdString();
    EXPECT_EQ(auditedJobs().value(QStringLiteral("Same name")), 2);
    again.stop();
}

// A job CUPS completed is printed again from CUPS (its "Reprint Job", here
// "lp -i N -H restart"), twice: the same job number and UUID each time, and
// each reprint is stored as a job of its own. (The dashboard took the
// reprint for the first delivery sent again: CUPS completed it and it was
// never stored.)
TEST_F(CupsQueueIntake, AJobReprintedFromCupsIsStoredAgain)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString title = QStringLiteral("Reprinted");
    const int job = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("reprint.ps"), linesJob(title, 3)));
    ASSERT_GT(job, 0);
    const auto completions = [&] { return jobLog(job).filter(QRegularExpression(QStringLiteral("^Job completed"))).size(); };
    ASSERT_EVENTUALLY(completions() == 1, 120000) << jobLog(job).join('\n').toStdString();
    ASSERT_EVENTUALLY(auditedJobs().count(title) == 1, 120000) << output().right(3000).toStdString();
    for (int reprint = 1; reprint <= 2; ++reprint) {
        SCOPED_TRACE(reprint);
        // The time a job ended is counted in seconds: an operator's reprint
        // comes in a later second than the end before it.
        const qint64 ended = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QDateTime::currentSecsSinceEpoch() > ended; }, 5000));
        ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-i"), QString::number(job), QStringLiteral("-H"),
                                                      QStringLiteral("restart")})
                         .isNull())
            << cupsd.error().toStdString();
        ASSERT_EVENTUALLY(completions() == 1 + reprint, 120000) << jobLog(job).join('\n').toStdString();
        ASSERT_EVENTUALLY(auditedJobs().count(title) == 1 + reprint && spoolFiles().isEmpty(), 120000)
            << output().right(3000).toStdString();
    }
    EXPECT_EQ(auditedJobs().count(title), 3);
    EXPECT_EQ(auditedJobs().value(title), 3);
}

// Jobs the dashboard takes but cannot take in (bytes that are no
// PostScript, PostScript cut off before it draws), between good ones: CUPS
// does not report them completed but cancelled, with the dashboard's
// reason, and nothing of them is stored; the good ones are completed and
// stored. (CUPS completed the broken jobs, which were never stored: the
// operator heard of them only in the dashboard.)
TEST_F(CupsQueueIntake, AJobTheDashboardCannotTakeInIsNotCompletedInCups)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QByteArray good = linesJob(QStringLiteral("Cut off"), 4);
    const struct {
        const char *title;
        QByteArray data;
        bool broken;
    } cases[] = {{"Not PostScript", notPrintData(), true},
                 {"Good before", linesJob(QStringLiteral("Good before"), 2), false},
                 {"Cut off", good.left(good.indexOf(" moveto") + 4), true},
                 {"Good after", linesJob(QStringLiteral("Good after"), 3), false}};
    QMap<QString, int> printed;
    for (const auto &c : cases)
        printed.insert(QLatin1String(c.title),
                       lp(QStringLiteral("TalvexLaser"), writeFile(QLatin1String(c.title), c.data),
                          {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), QLatin1String(c.title)}));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const int job = printed.value(QLatin1String(c.title));
        ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, 120000) << jobLog(job).join('\n').toStdString();
        EXPECT_EQ(jobState(job), c.broken ? IPP_JSTATE_CANCELED : IPP_JSTATE_COMPLETED)
            << jobLog(job).join('\n').toStdString();
        if (c.broken) {
            EXPECT_FALSE(jobLog(job).filter(QStringLiteral("The Talvex dashboard could not take in the job: ")).isEmpty())
                << jobLog(job).join('\n').toStdString();
        }
    }
    ASSERT_EVENTUALLY(auditedJobs().size() >= 2 && spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString();
    const auto stored = auditedJobs();
    EXPECT_EQ(stored.value(QStringLiteral("Good before")), 2);
    EXPECT_EQ(stored.value(QStringLiteral("Good after")), 3);
    EXPECT_EQ(stored.size(), 2) << stored.keys().join(QLatin1Char('|')).toStdString();
    // The operator is still told in the dashboard.
    EXPECT_TRUE(output().contains("The print data is not PostScript.")) << output().right(3000).toStdString();
}

// A broken job that the dashboard took just before it was ended (it waited
// behind the conversion of the job before it) is taken in again as the
// dashboard starts again, whose sender still asks how it ended: it hears
// that the job failed, and CUPS cancels it with the dashboard's reason. The
// job before it is stored once. (The dashboard that ran again knew the job
// by its spool file alone, answered its sender that it knew nothing of it,
// and CUPS completed the job.)
TEST_F(CupsQueueIntake, ABrokenJobTakenJustBeforeTheDashboardEndsIsNotCompletedAfterItStartsAgain)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    // A job whose conversion takes a while, and is held meanwhile.
    const QString slow = writeFile(QStringLiteral("before.ps"), slowLinesJob(QStringLiteral("Before"), 3));
    const int before = lp(QStringLiteral("TalvexLaser"), slow, {QStringLiteral("-o"), QStringLiteral("raw")});
    QList<qint64> held;
    ASSERT_NO_FATAL_FAILURE(holdConverters(converter, held));
    ASSERT_TRUE(auditedJobs().isEmpty()) << "converted before it was held";
    // From another queue: a queue sends one job at a time.
    const int broken = lp(addQueues(2).last(), writeFile(QStringLiteral("broken"), notPrintData()),
                          {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), QStringLiteral("Broken")});
    ASSERT_EVENTUALLY(jobLog(broken).join('\n').contains(QStringLiteral("took the job; it converts it")), 60000)
        << jobLog(broken).join('\n').toStdString();
    // Ended while both wait (the held converter goes with the dashboard),
    // and started again at once.
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    for (qint64 pid : processesOf(converter))
        ::kill(pid_t(pid), SIGKILL);
    output();
    startDashboard();
    waitForDashboard();
    ASSERT_NO_FATAL_FAILURE(expectCancelledByTheDashboard(broken, 120000));
    ASSERT_NO_FATAL_FAILURE(expectCompleted({before}, 120000)) << output().right(8000).toStdString();
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{QStringLiteral("Before"), 3}}, 120000));
}

// A broken job whose conversion was cut off as the dashboard ended, whose
// sender had not asked how it ended yet (its backend was held meanwhile):
// the dashboard that runs again converts it again, and the sender that asks
// meanwhile waits for it (it hears no outcome kept by the run before),
// hears that the job failed, and CUPS cancels it.
TEST_F(CupsQueueIntake, ABrokenJobCutOffAsTheDashboardEndsIsCancelledOnceItFailsAfterItStartsAgain)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    // PostScript that takes a while before its error.
    const QByteArray slowlyBroken = "%!PS-Adobe-3.0\n%%EndComments\n0 1 150000000 { pop } for\n/x undefinedname\n";
    const int broken = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("broken.ps"), slowlyBroken),
                          {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), QStringLiteral("Broken")});
    QList<qint64> held;
    ASSERT_NO_FATAL_FAILURE(holdConverters(converter, held));
    bool released = false;
    const auto release = qScopeGuard([&] {
        for (qint64 pid : held)
            if (!released)
                ::kill(pid_t(pid), SIGKILL);
    });
    ASSERT_EVENTUALLY(jobLog(broken).join('\n').contains(QStringLiteral("took the job; it converts it")), 60000)
        << jobLog(broken).join('\n').toStdString();
    QList<pid_t> backend;
    ASSERT_NO_FATAL_FAILURE(backendOf(broken, backend));
    for (pid_t pid : backend)
        ::kill(pid, SIGSTOP);
    const auto resume = qScopeGuard([&] {
        for (pid_t pid : backend)
            ::kill(pid, SIGCONT);
    });
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    for (qint64 pid : held)
        ::kill(pid_t(pid), SIGKILL);
    released = true;
    output();
    startDashboard();
    waitForDashboard();
    for (pid_t pid : backend)
        ::kill(pid, SIGCONT);
    ASSERT_NO_FATAL_FAILURE(expectCancelledByTheDashboard(broken, 180000));
    EXPECT_EQ(auditedJobs().count(QStringLiteral("Broken")), 0);
}

// A broken job that failed just before the dashboard was ended, or killed
// outright (SIGKILL), whose sender had not asked how it ended yet (its
// backend was held meanwhile): the sender asks the dashboard that runs
// again, hears that the job failed, and CUPS cancels it with the
// dashboard's reason. (The dashboard that ran again knew nothing of it, and
// CUPS completed the job; a killed one kept how the job ended only in
// memory.)
TEST_F(CupsQueueIntake, ABrokenJobThatFailedJustBeforeTheDashboardEndedIsNotCompletedAfterItStartsAgain)
{
    const struct {
        const char *name;
        bool killed;
    } cases[] = {{"killed", true}, {"ended", false}};
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    const QString brokenQueue = addQueues(2).last();
    QMap<QString, int> before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The job before it converts while the broken one's backend is held.
        const QString beforeTitle = QStringLiteral("Before, %1").arg(QLatin1String(c.name));
        before.insert(beforeTitle, 3);
        BrokenBehind jobs;
        const QString brokenTitle = QStringLiteral("Broken, %1").arg(QLatin1String(c.name));
        ASSERT_NO_FATAL_FAILURE(printBrokenBehindAHeldJob(converter, beforeTitle, brokenQueue, brokenTitle, jobs));
        const int broken = jobs.broken;
        QList<pid_t> backend;
        ASSERT_NO_FATAL_FAILURE(backendOf(broken, backend));
        for (pid_t pid : backend)
            ::kill(pid, SIGSTOP);
        const auto resume = qScopeGuard([&] {
            for (pid_t pid : backend)
                ::kill(pid, SIGCONT);
        });
        const qsizetype failuresBefore = output().count("The print data is not PostScript.");
        for (qint64 pid : processesOf(converter))
            ::kill(pid_t(pid), SIGCONT);
        // Failed while nobody asks, and then the dashboard is ended and
        // started again.
        ASSERT_EVENTUALLY(output().count("The print data is not PostScript.") > failuresBefore, 120000)
            << output().right(3000).toStdString();
        // Once the job is gone from the spool folder (the job before it is
        // stored by then): nothing of it is taken in again at the start.
        ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 60000) << spoolFiles().join(' ').toStdString();
        if (c.killed) {
            ASSERT_NO_FATAL_FAILURE(killDashboard());
        } else {
            dashboard.terminate();
            ASSERT_TRUE(dashboard.waitForFinished(60000));
            output();
        }
        startDashboard();
        waitForDashboard();
        for (pid_t pid : backend)
            ::kill(pid, SIGCONT);
        ASSERT_NO_FATAL_FAILURE(expectCancelledByTheDashboard(broken, 120000));
        ASSERT_NO_FATAL_FAILURE(expectCompleted({jobs.before}, 120000));
    }
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(before, 120000));
}

// A broken job whose delivery was killed outright (its backend and the
// delivery's process) after the dashboard took it, before it heard how the
// job ended, is sent again by CUPS once the dashboard, which had let the job
// fail meanwhile, was killed outright and started again: the delivery sent
// again hears that the job was taken and failed, and cancels it. (The
// dashboard that ran again knew the job as taken, told the new delivery
// that it was stored, and CUPS would complete it.)
TEST_F(CupsQueueIntake, ABrokenJobSentAgainAfterItFailedInAKilledDashboardIsCancelled)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    const QString backend = binary(QStringLiteral("dashboard/cups-backend/talvex"));
    // The job before it converts while the broken one waits behind it.
    const QString slow = writeFile(QStringLiteral("before.ps"), slowLinesJob(QStringLiteral("Before"), 3));
    ChildProcess before;
    startBackend(before, backend, backendArguments("4710", "7d1c2a36-5e0b-4c49-9a51-3f1e2d4c5b60", QStringLiteral("Before"), slow));
    QList<qint64> held;
    ASSERT_NO_FATAL_FAILURE(holdConverters(converter, held));
    const QString junk = writeFile(QStringLiteral("broken"), notPrintData());
    const QStringList brokenArguments =
        backendArguments("4711", "0b5e7a4e-1c2d-4e3f-8a9b-0c1d2e3f4a5b", QStringLiteral("Broken"), junk);
    ASSERT_NO_FATAL_FAILURE(killedDelivery(backend, brokenArguments));
    const qsizetype failuresBefore = output().count("The print data is not PostScript.");
    for (qint64 pid : processesOf(converter))
        ::kill(pid_t(pid), SIGCONT);
    ASSERT_EVENTUALLY(output().count("The print data is not PostScript.") > failuresBefore, 120000)
        << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 60000) << spoolFiles().join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(killDashboard());
    startDashboard();
    waitForDashboard();
    const BackendRun again = runBackend(brokenArguments, QByteArray());
    EXPECT_EQ(again.code, kBackendCancel) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains("The Talvex dashboard could not take in the job: ")) << again.err.toStdString();
    ASSERT_EVENTUALLY(before.state() == QProcess::NotRunning, 120000);
    EXPECT_EQ(before.exitCode(), kBackendOk) << before.readAllStandardError().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{QStringLiteral("Before"), 3}}, 120000));
}

// A broken job whose delivery was killed outright while the job waited to
// be converted, sent again by CUPS, and the dashboard killed outright while
// the delivery sent again waited for the first delivery's outcome: the
// dashboard that runs again takes the job in again, it fails, and the
// delivery sent again hears so and cancels it. (The delivery's link to the
// job was kept only in memory: the dashboard that ran again did not know it,
// and CUPS completed the broken job.)
TEST_F(CupsQueueIntake, ABrokenJobSentAgainAndThenADashboardKilledIsCancelledAfterItStartsAgain)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    const QString backend = binary(QStringLiteral("dashboard/cups-backend/talvex"));
    // The job before it converts, held, while the broken one waits behind it.
    const QString slow = writeFile(QStringLiteral("before.ps"), slowLinesJob(QStringLiteral("Before"), 3));
    ChildProcess before;
    startBackend(before, backend, backendArguments("4720", "5a0f3c2e-8b1d-4f6a-9c2e-1d3b5a7c9e01", QStringLiteral("Before"), slow));
    QList<qint64> held;
    ASSERT_NO_FATAL_FAILURE(holdConverters(converter, held));
    bool released = false;
    const auto release = qScopeGuard([&] {
        for (qint64 pid : held)
            if (!released)
                ::kill(pid_t(pid), SIGKILL);
    });
    const QString junk = writeFile(QStringLiteral("broken"), notPrintData());
    const QStringList brokenArguments =
        backendArguments("4721", "e3c1b2a4-6d5f-4a7b-8c9d-0e1f2a3b4c5d", QStringLiteral("Broken"), junk);
    ASSERT_NO_FATAL_FAILURE(killedDelivery(backend, brokenArguments));
    // Sent again while the job still waits: told that it was taken, the
    // delivery asks how the job ends and hears that it is pending.
    ChildProcess again;
    startBackend(again, backend, brokenArguments);
    QByteArray said;
    ASSERT_EVENTUALLY((said += again.readAllStandardError()).contains("took the job; it converts it"), 60000)
        << said.toStdString() << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(output().contains("The print job was sent again after it was taken"), 10000)
        << output().right(3000).toStdString();
    ASSERT_NO_FATAL_FAILURE(killDashboard());
    // The held converter of the killed dashboard.
    for (qint64 pid : held)
        ::kill(pid_t(pid), SIGKILL);
    released = true;
    startDashboard();
    waitForDashboard();
    ASSERT_EVENTUALLY(again.state() == QProcess::NotRunning, 120000)
        << said.toStdString() << output().right(3000).toStdString();
    said += again.readAllStandardError();
    EXPECT_EQ(again.exitCode(), kBackendCancel) << said.toStdString();
    EXPECT_TRUE(said.contains("The Talvex dashboard could not take in the job: ")) << said.toStdString();
    ASSERT_EVENTUALLY(before.state() == QProcess::NotRunning, 120000);
    EXPECT_EQ(before.exitCode(), kBackendOk) << before.readAllStandardError().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{QStringLiteral("Before"), 3}}, 120000));
}

// The same CUPS job printed again from CUPS as its last end was counted in
// the second before (CUPS gives the time a job ended in whole seconds, so
// two reprints within one second carry the same): each run of the backend
// that CUPS makes of it after the one before was completed is stored.
// (The dashboard took the second for the first sent again and dropped it,
// and CUPS completed it.)
TEST_F(CupsQueueIntake, AReprintWithTheSameEndTimeAsTheLastIsStoredAgain)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString title = QStringLiteral("Reprinted within a second");
    const QString file = writeFile(QStringLiteral("again.ps"), linesJob(title, 3));
    // As CUPS runs the backend for the job each time: its number, UUID and
    // the time it last ended.
    const QStringList arguments{QStringLiteral("4711"), backendUserName(), title, QStringLiteral("1"),
                                QStringLiteral("job-uuid=urn:uuid:6f1c0f2e-1b7a-4c55-9d7e-0a2b3c4d5e6f "
                                               "time-at-completed=1767100000"),
                                file};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const BackendRun ended = runBackend(arguments);
        EXPECT_EQ(ended.code, kBackendOk) << ended.err.toStdString();
        EXPECT_TRUE(ended.err.contains("stored the job")) << ended.err.toStdString();
        ASSERT_EVENTUALLY(auditedJobs().count(title) == run && spoolFiles().isEmpty(), 60000)
            << ended.err.toStdString() << output().right(3000).toStdString();
    }
    EXPECT_EQ(auditedJobs().value(title), 3);
}

// A scheduler ended after the backend heard that its job was stored, but
// before the scheduler learnt that the backend was done: started again, the
// scheduler runs the job once more, and its backend sends it again under the
// same name. That copy is the job stored already; a job printed again by the
// same run of the scheduler is a job of its own, and a job that failed fails
// again. Each run of the backend here is started by a process of its own, as
// each run of the scheduler starts it. (The dashboard stored the copy as a
// second job.)
TEST_F(CupsQueueIntake, AJobSentAgainByASchedulerStartedAgainAfterItsBackendHeardIsStoredOnce)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    // Runs the backend for the job the given number of times, one after the
    // other, from one shell: the shell stands for a run of the scheduler
    // (under a name with spaces and parentheses, as the system shows a
    // program's name in parentheses).
    const QString shell = dir.filePath(QStringLiteral("sched) (1 2"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sh"), shell));
    const auto runFromAScheduler = [&shell](const QStringList &arguments, int runs) {
        QProcess scheduler;
        scheduler.setProcessEnvironment(backendEnvironment());
        const QString script = QStringLiteral("for run in $(seq %1); do \"$0\" \"$@\"; echo \"ended $?\" >&2; done; "
                                              "exit 0").arg(runs);
        scheduler.start(shell, QStringList{QStringLiteral("-c"), script,
                                                          binary(QStringLiteral("dashboard/cups-backend/talvex"))}
                                                  + arguments);
        EXPECT_TRUE(scheduler.waitForStarted(10000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return scheduler.state() == QProcess::NotRunning; }, 120000));
        return scheduler.readAllStandardError();
    };
    const QString title = QStringLiteral("Sent again by a scheduler started again");
    const QStringList arguments = backendArguments("4712", "0b7e5a1c-3d2f-4e6a-8b9c-1d2e3f405162", title,
                                                   writeFile(QStringLiteral("again.ps"), linesJob(title, 4)));
    const BackendRun first = runBackend(arguments);
    EXPECT_EQ(first.code, kBackendOk) << first.err.toStdString();
    EXPECT_TRUE(first.err.contains("stored the job")) << first.err.toStdString();
    ASSERT_EVENTUALLY(auditedJobs().count(title) == 1 && spoolFiles().isEmpty(), 60000)
        << first.err.toStdString() << output().right(3000).toStdString();
    // The scheduler's next run sends the job again, and then prints it again.
    const QByteArray said = runFromAScheduler(arguments, 2);
    EXPECT_EQ(said.count("stored the job"), 2) << said.toStdString();
    EXPECT_EQ(said.count("ended 0"), 2) << said.toStdString();
    ASSERT_EVENTUALLY(auditedJobs().count(title) >= 2 && spoolFiles().isEmpty(), 60000)
        << said.toStdString() << output().right(3000).toStdString();
    EXPECT_EQ(auditedJobs().count(title), 2) << said.toStdString();
    EXPECT_EQ(auditedJobs().value(title), 4);

    // A job that failed, sent again by another run, fails again: its sender
    // cancels it, never reports it done.
    const QString broken = QStringLiteral("Broken and sent again by a scheduler started again");
    const QStringList brokenArguments = backendArguments("4713", "7c1d2e3f-4a5b-4c6d-8e9f-a0b1c2d3e4f5", broken,
                                                         writeFile(QStringLiteral("broken.ps"), notPrintData()));
    const BackendRun failed = runBackend(brokenArguments);
    EXPECT_EQ(failed.code, kBackendCancel) << failed.err.toStdString();
    const QByteArray failedAgain = runFromAScheduler(brokenArguments, 1);
    EXPECT_TRUE(failedAgain.contains("could not take in the job")) << failedAgain.toStdString();
    EXPECT_FALSE(failedAgain.contains("stored the job")) << failedAgain.toStdString();
    EXPECT_TRUE(failedAgain.contains("ended 5")) << failedAgain.toStdString();
    EXPECT_EQ(auditedJobs().count(broken), 0);
}

// The backend's delivery is killed outright (SIGKILL) once the dashboard took
// the job, while the job still converts (its converter held still): CUPS
// runs the backend again, the dashboard answers the copy as the job it took,
// and the job is completed and stored once, whole.
TEST_F(CupsQueueIntake, AJobWhoseDeliveryIsKilledOnceTakenIsSentAgainAndStoredOnce)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    const QString title = QStringLiteral("Delivery killed once taken");
    const int job = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("taken.ps"), slowLinesJob(title, 3)),
                       {QStringLiteral("-o"), QStringLiteral("raw")});
    ASSERT_GT(job, 0);
    QList<qint64> held;
    ASSERT_NO_FATAL_FAILURE(holdConverters(converter, held));
    const auto release = qScopeGuard([&] {
        for (qint64 pid : held)
            ::kill(pid_t(pid), SIGCONT);
    });
    ASSERT_EVENTUALLY(jobLog(job).join('\n').contains(QStringLiteral("took the job; it converts it")), 60000)
        << jobLog(job).join('\n').toStdString();
    QList<pid_t> backend;
    ASSERT_NO_FATAL_FAILURE(backendOf(job, backend));
    ASSERT_EQ(backend.size(), 2) << "the backend and its delivery";
    ASSERT_EQ(::kill(backend[1], SIGKILL), 0);
    // Run again, and answered as the job taken, while the job still converts.
    ASSERT_EVENTUALLY(backendRuns(job) >= 2
                          && jobLog(job).join('\n').count(QStringLiteral("took the job; it converts it")) >= 2,
                      60000)
        << jobLog(job).join('\n').toStdString();
    for (qint64 pid : held)
        ::kill(pid_t(pid), SIGCONT);
    ASSERT_NO_FATAL_FAILURE(expectCompleted({job}, 120000));
    QTest::qWait(3000); // a copy taken twice would be stored by now
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{title, 3}}, 120000));
}

namespace {

// The backend holds each delivery after the dashboard heard that it is done
// while the file hold() names exists.
class CupsQueueIntakeHeld : public CupsQueueIntake
{
protected:
    void SetUp() override
    {
        cupsd.setEnvironment("TALVEX_BACKEND_HOLD_AFTER_HEARD", QFile::encodeName(hold()));
        CupsQueueIntake::SetUp();
    }

    QString hold() const { return dir.filePath(QStringLiteral("hold")); }
};

} // namespace

// The scheduler is ended just after the backend told the dashboard that it
// heard its job stored, before the backend ends, and started again: it runs
// the job again, and the job is stored once and completed. A job printed
// after it is stored too. (The dashboard had forgotten the job once its
// backend heard, and stored the copy the scheduler sent again as a second
// job.)
TEST_F(CupsQueueIntakeHeld, AJobWhoseSchedulerEndsAsItsBackendHeardIsStoredOnce)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    QMap<QString, int> lines;
    // The dashboard runs on, or is killed and started again while the
    // scheduler is down (it reads the jobs it took from the disk).
    for (const bool dashboardKilled : {false, true}) {
        SCOPED_TRACE(dashboardKilled ? "dashboard killed meanwhile" : "dashboard running");
        {
            QFile flag(hold());
            ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
        }
        const QString title = dashboardKilled ? QStringLiteral("Scheduler and dashboard ended as its backend heard")
                                              : QStringLiteral("Scheduler ended as its backend heard");
        lines.insert(title, dashboardKilled ? 6 : 5);
        const int job = lp(QStringLiteral("TalvexLaser"),
                           writeFile(title + QStringLiteral(".ps"), linesJob(title, lines.value(title))),
                           {QStringLiteral("-o"), QStringLiteral("raw")});
        ASSERT_GT(job, 0);
        ASSERT_EVENTUALLY(QFileInfo::exists(hold() + QStringLiteral(".held")), 120000)
            << jobLog(job).join('\n').toStdString() << output().right(3000).toStdString();
        EXPECT_EQ(auditedJobs().count(title), 1);
        cupsd.stop();
        if (dashboardKilled) {
            ASSERT_NO_FATAL_FAILURE(killDashboard());
            startDashboard();
            waitForDashboard();
        }
        // The backend of the ended scheduler ends; the next run is not held.
        ASSERT_TRUE(QFile::remove(hold()));
        ASSERT_TRUE(QFile::remove(hold() + QStringLiteral(".held")));
        ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
        ASSERT_NO_FATAL_FAILURE(expectCompleted({job}, 120000));
        // Sent again by the scheduler's next run.
        EXPECT_EQ(backendRuns(job), 2) << jobLog(job).join('\n').toStdString();
        EXPECT_FALSE(QFileInfo::exists(hold() + QStringLiteral(".held")));
    }
    const QString after = QStringLiteral("Printed after the scheduler started again");
    lines.insert(after, 2);
    const int next = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("after.ps"), linesJob(after, 2)),
                        {QStringLiteral("-o"), QStringLiteral("raw")});
    ASSERT_NO_FATAL_FAILURE(expectCompleted({next}, 120000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));
}

// The backend's delivery is killed outright (SIGKILL) just after it told the
// dashboard that it heard how its job ended, before the scheduler heard from
// the backend: a stored job is completed and stored once, a job the
// dashboard could not take in is cancelled with the dashboard's reason and
// stored never, and a job printed after them is stored. (The scheduler ran
// the stored job again, and the dashboard, told that the delivery was done,
// stored the copy as a second job.)
TEST_F(CupsQueueIntakeHeld, AJobWhoseDeliveryIsKilledAsItHeardIsStoredOnceOrCancelled)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const struct {
        const char *title;
        bool broken;
    } rows[] = {{"Delivery killed as it heard its job stored", false},
                {"Delivery killed as it heard its job failed", true}};
    QMap<QString, int> lines;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.title);
        {
            QFile flag(hold());
            ASSERT_TRUE(flag.open(QIODevice::WriteOnly));
        }
        const QString title = QLatin1String(row.title);
        if (!row.broken)
            lines.insert(title, 4);
        const int job = lp(QStringLiteral("TalvexLaser"),
                           writeFile(QStringLiteral("heard.ps"), row.broken ? notPrintData() : linesJob(title, 4)),
                           {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), title});
        ASSERT_GT(job, 0);
        ASSERT_EVENTUALLY(QFileInfo::exists(hold() + QStringLiteral(".held")), 120000)
            << jobLog(job).join('\n').toStdString() << output().right(3000).toStdString();
        QList<pid_t> backend;
        ASSERT_NO_FATAL_FAILURE(backendOf(job, backend));
        ASSERT_EQ(backend.size(), 2) << "the backend and its delivery";
        ASSERT_EQ(::kill(backend[1], SIGKILL), 0);
        ASSERT_TRUE(QFile::remove(hold()));
        ASSERT_TRUE(QFile::remove(hold() + QStringLiteral(".held")));
        if (row.broken) {
            ASSERT_NO_FATAL_FAILURE(expectCancelledByTheDashboard(job, 120000));
        } else {
            ASSERT_NO_FATAL_FAILURE(expectCompleted({job}, 120000));
        }
        EXPECT_FALSE(QFileInfo::exists(hold() + QStringLiteral(".held")));
    }
    const QString after = QStringLiteral("Printed after the deliveries killed");
    lines.insert(after, 2);
    const int next = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("after.ps"), linesJob(after, 2)),
                        {QStringLiteral("-o"), QStringLiteral("raw")});
    ASSERT_NO_FATAL_FAILURE(expectCompleted({next}, 120000));
    QTest::qWait(3000); // a copy sent again would be stored by now
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));
}

namespace {
QList<int> linesOfPages(const QString &drawingId);
} // namespace

// One lp of several files: CUPS delivers every file of the job, and every
// page of each is stored, in their order, those of two files with the same
// title too.
TEST_F(CupsQueueIntake, AJobOfSeveralFilesIsStoredWithEveryPage)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    for (const bool raw : {true, false}) {
        SCOPED_TRACE(raw ? "raw" : "through the queue's filters");
        const QString prefix = raw ? QStringLiteral("Raw ") : QStringLiteral("Filtered ");
        const QStringList files{writeFile(prefix + QStringLiteral("a.ps"), linesJob(prefix + QStringLiteral("Part"), 2)),
                                writeFile(prefix + QStringLiteral("b.ps"), linesJob(prefix + QStringLiteral("Other"), 3)),
                                writeFile(prefix + QStringLiteral("c.ps"), linesJob(prefix + QStringLiteral("Part"), 5))};
        const auto allLines = [] {
            int lines = 0;
            for (int value : auditedJobs())
                lines += value;
            return lines;
        };
        const int before = allLines();
        const auto storedBefore = auditedJobs();
        QStringList args{QStringLiteral("-d"), QStringLiteral("TalvexLaser")};
        if (raw)
            args << QStringLiteral("-o") << QStringLiteral("raw");
        const QByteArray answer = cupsd.run(QStringLiteral("lp"), args + files);
        ASSERT_FALSE(answer.isNull()) << cupsd.error().toStdString();
        const QList<int> ids = requestIds(QString::fromLocal8Bit(answer));
        ASSERT_EQ(ids.size(), 1) << answer.toStdString();
        ASSERT_NO_FATAL_FAILURE(expectCompleted(ids, 180000));
        ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
        // Every line of every file, in whatever jobs they were stored.
        const auto stored = auditedJobs();
        std::cout << "[figures] " << (stored.size() - storedBefore.size()) << " jobs stored of " << files.size()
                  << " files" << std::endl;
        EXPECT_EQ(allLines() - before, 10) << jobLog(ids[0]).join('\n').toStdString() << output().right(3000).toStdString();
        if (stored.size() == storedBefore.size() + 1) {
            // One job: a page of each file, in their order.
            EXPECT_EQ(linesOfPages(sql(QStringLiteral("SELECT MAX(ID) FROM JobData"))), QList<int>({2, 3, 5}));
        }
    }
}

// Two users print into one queue: one whose dashboard is not running (the
// system's "nobody"), and then the test's own user, whose dashboard runs.
// The job waiting for its dashboard lets the other user's jobs pass and
// goes on waiting, never aborted. (Its backend had CUPS run it again at
// once, ahead of every job behind it: they never printed.)
TEST_F(CupsQueueIntake, AJobWaitingForItsDashboardLetsOtherUsersJobsPass)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const int waiting = lp(QStringLiteral("TalvexLaser"),
                           writeFile(QStringLiteral("nobody.ps"), linesJob(QStringLiteral("Of nobody"), 2)),
                           {QStringLiteral("-U"), QStringLiteral("nobody")});
    ASSERT_GT(waiting, 0);
    ASSERT_EVENTUALLY(jobLog(waiting).join('\n').contains(QStringLiteral("Waiting for the Talvex dashboard")), 60000)
        << jobLog(waiting).join('\n').toStdString();
    // Three at once, then one at a time, each after the waiting job came
    // back: it makes way more often than the scheduler retries a job.
    QList<int> passing;
    const auto print = [&](int k) {
        passing << lp(QStringLiteral("TalvexLaser"),
                      writeFile(QStringLiteral("mine%1.ps").arg(k), linesJob(QStringLiteral("Mine %1").arg(k), k % 5 + 1)));
    };
    for (int k = 1; k <= 3; ++k)
        print(k);
    for (int k = 1; k <= 9; ++k) {
        ASSERT_EVENTUALLY(!jobEnd(passing[k - 1]).isEmpty(), 120000) << jobLog(waiting).join('\n').right(3000).toStdString();
        EXPECT_EQ(jobEnd(passing[k - 1]).toStdString(), "completed") << jobLog(passing[k - 1]).join('\n').toStdString();
        ASSERT_EVENTUALLY(auditedJobs().count(QStringLiteral("Mine %1").arg(k)) == 1, 120000);
        EXPECT_EQ(auditedJobs().value(QStringLiteral("Mine %1").arg(k)), k % 5 + 1);
        if (k >= 3 && k < 9) {
            const int runs = backendRuns(waiting);
            ASSERT_EVENTUALLY(backendRuns(waiting) > runs || !jobEnd(waiting).isEmpty(), 120000);
            ASSERT_EQ(jobEnd(waiting).toStdString(), "") << jobLog(waiting).join('\n').right(3000).toStdString();
            print(k + 1);
        }
    }
    EXPECT_GE(jobLog(waiting).filter(QStringLiteral("Other jobs go first")).size(), 6)
        << jobLog(waiting).join('\n').right(3000).toStdString();
    // Still waiting, past the scheduler's retries.
    const int runs = backendRuns(waiting);
    ASSERT_EVENTUALLY(backendRuns(waiting) > std::max(runs, 6) || !jobEnd(waiting).isEmpty(), 120000);
    EXPECT_EQ(jobEnd(waiting).toStdString(), "") << jobLog(waiting).join('\n').right(3000).toStdString();
    EXPECT_FALSE(auditedJobs().contains(QStringLiteral("Of nobody")));
}

// A job printed under a name that is no user of this computer (as one
// printed from another computer through a shared queue) has no dashboard to
// go to: CUPS cancels it at its first run with the reason, rather than
// trying it again until it aborts it, and a job of the test's own user
// behind it is stored. (The queue fails a job as the suite's installer makes
// it: the job is tried again.)
TEST_F(CupsQueueIntake, AJobOfANameThatIsNoUserHereIsCancelledAtOnceWithTheReason)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const int stranger = lp(QStringLiteral("TalvexLaser"),
                            writeFile(QStringLiteral("stranger.ps"), linesJob(QStringLiteral("Of a stranger"), 2)),
                            {QStringLiteral("-U"), QStringLiteral("no-such-user-talvex")});
    ASSERT_GT(stranger, 0);
    const int mine =
        lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("mine.ps"), linesJob(QStringLiteral("Mine behind it"), 3)));
    ASSERT_EVENTUALLY(jobState(stranger) > IPP_JSTATE_STOPPED, 120000) << jobLog(stranger).join('\n').toStdString();
    EXPECT_EQ(jobState(stranger), IPP_JSTATE_CANCELED) << jobLog(stranger).join('\n').toStdString();
    EXPECT_EQ(backendRuns(stranger), 1) << jobLog(stranger).join('\n').toStdString();
    EXPECT_FALSE(jobLog(stranger).filter(QStringLiteral("no-such-user-talvex is not a user of this computer")).isEmpty())
        << jobLog(stranger).join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(expectCompleted({mine}, 120000));
    ASSERT_EVENTUALLY(auditedJobs().count(QStringLiteral("Mine behind it")) == 1, 120000);
    EXPECT_EQ(auditedJobs().value(QStringLiteral("Mine behind it")), 3);
    EXPECT_FALSE(auditedJobs().contains(QStringLiteral("Of a stranger")));
}

// Jobs in CUPS's queue when the dashboard is killed (one of them being
// sent, converted or stored) and started again: CUPS completes every job
// and each is stored once.
TEST_F(CupsQueueIntake, JobsQueuedWhenTheDashboardIsKilledArriveOnceAfterItStartsAgain)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    QMap<QString, int> lines;
    QList<int> jobs;
    for (int k = 1; k <= 6; ++k) {
        const QString title = QStringLiteral("Queued %1").arg(k);
        lines.insert(title, k);
        jobs << lp(QStringLiteral("TalvexLaser"),
                   writeFile(title + QStringLiteral(".ps"), linesJob(title, k, 3 << 20)));
    }
    ASSERT_EVENTUALLY(!auditedJobs().isEmpty(), 120000) << output().right(3000).toStdString();
    killDashboard();
    // Started again once a job waits for it.
    ASSERT_EVENTUALLY(std::any_of(jobs.cbegin(), jobs.cend(),
                                  [&](int job) {
                                      return jobLog(job).join('\n').contains(QStringLiteral("Waiting for the Talvex dashboard"))
                                             || !jobEnd(job).isEmpty();
                                  }),
                      120000);
    startDashboard();
    for (int job : jobs)
        ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), 180000)
            << jobLog(job).join('\n').toStdString() << "\nthe dashboard:\n" << output().right(6000).toStdString();
    for (int job : jobs)
        EXPECT_EQ(jobEnd(job).toStdString(), "completed") << jobLog(job).join('\n').toStdString();
    QMultiMap<QString, int> stored;
    (void)QTest::qWaitFor(
        [&] {
            stored = auditedJobs();
            return std::all_of(lines.keyBegin(), lines.keyEnd(), [&](const QString &t) { return stored.count(t) >= 1; });
        },
        180000);
    // Counted once nothing is left to store: a copy taken twice would still
    // be on its way.
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 180000) << spoolFiles().join(' ').toStdString();
    stored = auditedJobs();
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        EXPECT_EQ(stored.count(it.key()), 1) << it.key().toStdString() << "\n" << output().right(3000).toStdString();
        EXPECT_EQ(stored.value(it.key()), it.value()) << it.key().toStdString();
    }
}

// A large job cut off while the backend sends it (the dashboard reads
// slowly: it is stopped meanwhile): cancelled in CUPS, its backend killed,
// or the dashboard killed. No part of it is ever stored as a job; a job
// that was not cancelled stays with CUPS and arrives once, whole, when it
// is sent again, and the job printed after it is stored. (CUPS completed
// the job whose backend was killed, and it never arrived.)
TEST_F(CupsQueueIntake, AJobCutOffWhileItIsSentIsNeverStoredInPart)
{
    enum class Cut { Cancelled, BackendKilled, BackendKilledHard, DashboardKilled };
    const struct {
        const char *name;
        Cut cut;
    } cases[] = {{"backend killed hard", Cut::BackendKilledHard}, {"cancelled", Cut::Cancelled}, {"backend killed", Cut::BackendKilled},
                 {"dashboard killed", Cut::DashboardKilled}};
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString title = QStringLiteral("Cut off, %1").arg(QLatin1String(c.name));
        ::kill(pid_t(dashboard.processId()), SIGSTOP);
        const int job = lp(QStringLiteral("TalvexLaser"),
                           writeFile(QStringLiteral("big.ps"), linesJob(title, 5, 40 << 20)),
                           {QStringLiteral("-o"), QStringLiteral("raw")});
        ASSERT_EVENTUALLY(jobLog(job).join('\n').contains(QStringLiteral("Sending the job to the Talvex dashboard")), 60000)
            << jobLog(job).join('\n').toStdString();
        const auto backendEnded = [&] {
            return jobLog(job).filter(QRegularExpression(QStringLiteral("PID \\d+ \\(\\S+/backend/talvex\\)"))).size() > 0;
        };
        switch (c.cut) {
        case Cut::Cancelled:
            ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(job)}).isNull()) << cupsd.error().toStdString();
            break;
        case Cut::BackendKilled:
        case Cut::BackendKilledHard: {
            const auto started = QRegularExpression(QStringLiteral("Started backend \\S+/backend/talvex \\(PID (\\d+)\\)"))
                                     .match(jobLog(job).join('\n'));
            ASSERT_TRUE(started.hasMatch()) << jobLog(job).join('\n').toStdString();
            ASSERT_EQ(::kill(pid_t(started.captured(1).toInt()), c.cut == Cut::BackendKilled ? SIGTERM : SIGKILL), 0);
            break;
        }
        case Cut::DashboardKilled:
            killDashboard();
            break;
        }
        ASSERT_EVENTUALLY(backendEnded(), 60000) << jobLog(job).join('\n').toStdString();
        if (c.cut == Cut::DashboardKilled)
            startDashboard();
        else
            ::kill(pid_t(dashboard.processId()), SIGCONT);
        ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), 180000) << jobLog(job).join('\n').toStdString();
        EXPECT_EQ(jobEnd(job).toStdString(), c.cut == Cut::Cancelled ? "canceled" : "completed")
            << jobLog(job).join('\n').toStdString();

        const QString afterTitle = QStringLiteral("After, %1").arg(QLatin1String(c.name));
        const int after = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("after.ps"), linesJob(afterTitle, 4)));
        ASSERT_EVENTUALLY(jobEnd(after) == QLatin1String("completed"), 120000) << jobLog(after).join('\n').toStdString();
        ASSERT_EVENTUALLY(auditedJobs().count(afterTitle) == 1, 120000) << output().right(3000).toStdString();
        const auto stored = auditedJobs();
        EXPECT_EQ(stored.value(afterTitle), 4);
        EXPECT_EQ(stored.count(title), c.cut == Cut::Cancelled ? 0 : 1) << jobLog(job).join(QLatin1Char('\n')).right(3000).toStdString();
        if (stored.contains(title)) {
            EXPECT_EQ(stored.value(title), 5) << "the whole job";
        }
        ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 30000) << spoolFiles().join(' ').toStdString();
    }
    // Nothing else was ever stored: no part of a job as a job of its own.
    EXPECT_EQ(auditedJobs().size(), 7) << auditedJobs().keys().join(QLatin1Char('|')).toStdString();
}

// The same queue with a backend that leaves a dashboard taking none of the
// job's data after three seconds (two minutes by default).
class CupsQueueIntakeStalled : public CupsQueueIntake
{
protected:
    void SetUp() override
    {
        cupsd.setEnvironment("TALVEX_BACKEND_STALL_SECONDS", "3");
        CupsQueueIntake::SetUp();
    }
};

// A dashboard that stops reading while a large job is sent to it (stopped
// here, as a hung program is) holds neither the job nor the queue behind it:
// CUPS sends the job again, again while it reads nothing, and once the
// dashboard reads again the job arrives once, whole, and the next job after
// it. (The job's delivery waited in its write for as long as the dashboard
// read nothing, and every job behind it in the queue with it.)
TEST_F(CupsQueueIntakeStalled, AJobADashboardStoppedReadingIsSentAgainAndStoredOnceWhole)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString title = QStringLiteral("Left unread");
    ::kill(pid_t(dashboard.processId()), SIGSTOP);
    const int job = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("big.ps"), linesJob(title, 5, 40 << 20)),
                       {QStringLiteral("-o"), QStringLiteral("raw")});
    const int next = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("next.ps"), linesJob(QStringLiteral("Behind it"), 2)));
    ASSERT_EVENTUALLY(jobLog(job).filter(QStringLiteral("took none of the job for 3 seconds")).size() >= 2, 120000)
        << jobLog(job).join('\n').toStdString();
    ::kill(pid_t(dashboard.processId()), SIGCONT);
    for (int j : {job, next}) {
        ASSERT_EVENTUALLY(!jobEnd(j).isEmpty(), 180000) << jobLog(j).join('\n').right(3000).toStdString();
        EXPECT_EQ(jobEnd(j).toStdString(), "completed") << jobLog(j).join('\n').right(3000).toStdString();
    }
    ASSERT_EVENTUALLY(auditedJobs().count(QStringLiteral("Behind it")) == 1 && auditedJobs().count(title) == 1, 180000)
        << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 60000) << spoolFiles().join(' ').toStdString();
    const auto stored = auditedJobs();
    EXPECT_EQ(stored.value(title), 5) << "the whole job";
    EXPECT_EQ(stored.value(QStringLiteral("Behind it")), 2);
    EXPECT_EQ(stored.size(), 2) << stored.keys().join(QLatin1Char('|')).toStdString();
}

// A job of 120 MB printed into one queue while small jobs go into another:
// each is stored once, whole, and the small ones are not lost or doubled
// while the large one is sent, spooled and converted.
TEST_F(CupsQueueIntake, ALargeJobBesideSmallOnesIsStoredWholeOnce)
{
    addQueue(QStringLiteral("TalvexLaser2"));
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    QMap<QString, int> printed, lines;
    printed.insert(QStringLiteral("Large"), lp(QStringLiteral("TalvexLaser"),
                                               writeFile(QStringLiteral("large.ps"), linesJob(QStringLiteral("Large"), 5, 120 << 20)),
                                               {QStringLiteral("-o"), QStringLiteral("raw")}));
    lines.insert(QStringLiteral("Large"), 5);
    for (int k = 1; k <= 4; ++k) {
        const QString title = QStringLiteral("Small %1").arg(k);
        printed.insert(title, lp(QStringLiteral("TalvexLaser2"), writeFile(title + QStringLiteral(".ps"), linesJob(title, k))));
        lines.insert(title, k);
    }
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        ASSERT_EVENTUALLY(!jobEnd(it.value()).isEmpty(), 300000) << jobLog(it.value()).join('\n').toStdString();
        EXPECT_EQ(jobEnd(it.value()).toStdString(), "completed") << jobLog(it.value()).join('\n').toStdString();
    }
    ASSERT_EVENTUALLY(auditedJobs().size() >= printed.size() && spoolFiles().isEmpty(), 300000)
        << output().right(3000).toStdString();
    const auto stored = auditedJobs();
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        EXPECT_EQ(stored.count(it.key()), 1) << it.key().toStdString();
        EXPECT_EQ(stored.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(stored.size(), printed.size());
}

// Many jobs at once into three queues: PostScript, PDF and plain text of
// mixed sizes, named with quotes, slashes, parentheses, letters outside
// ASCII and at CUPS's longest name. CUPS completes each and each is stored
// once under the name it was printed with.
TEST_F(CupsQueueIntake, ManyJobsIntoSeveralQueuesAreEachStoredOnceUnderTheirNames)
{
    addQueue(QStringLiteral("TalvexLaser2"));
    addQueue(QStringLiteral("TalvexLaser3"));
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QStringList odd{QStringLiteral("Quote \"double\" and 'single'"), QStringLiteral("a/b\\c slashes"),
                          QStringLiteral("(parentheses) and ) one"), QStringLiteral("Grüße – 日本語 ÆØÅ"),
                          QStringLiteral("%%Title: inside, 100%")};
    const QString longest = QStringLiteral("Long ") + QString(250, QLatin1Char('x'));
    QProcess ps2pdf;
    QMap<QString, int> printed; // title and job
    QMap<QString, int> lines;   // the lines each drawing strokes (not counted for text)
    const QStringList queues{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexLaser2"), QStringLiteral("TalvexLaser3")};
    for (int k = 0; k < 54; ++k) {
        const QString title = (k % 9 == 8 ? longest.left(240) + QString::number(k)
                                          : odd[k % odd.size()] + QStringLiteral(" #%1").arg(k));
        const QString queue = queues[k % 3];
        if (k % 3 != 2)
            lines.insert(title, 1 + k % 5);
        QString file;
        switch (k % 3) {
        case 0: // PostScript without its own title: CUPS names it
            file = writeFile(QStringLiteral("job%1.ps").arg(k),
                             linesJob(QString(), 1 + k % 5, k % 6 == 0 ? 1 << 20 : 0).replace("%%Title: \n", ""));
            break;
        case 1: { // a PDF
            const QString source = writeFile(QStringLiteral("job%1.ps").arg(k), linesJob(QString(), 1 + k % 5));
            file = dir.filePath(QStringLiteral("job%1.pdf").arg(k));
            ps2pdf.start(QStringLiteral("ps2pdf"), {source, file});
            EXPECT_TRUE(ps2pdf.waitForFinished(60000));
            break;
        }
        default: // text
            file = writeFile(QStringLiteral("job%1.txt").arg(k),
                             QByteArray("Plain text job ") + QByteArray::number(k) + "\n" + QByteArray(k * 200, 'w'));
        }
        printed.insert(title, lp(queue, file, {QStringLiteral("-t"), title}));
    }
    for (auto it = printed.cbegin(); it != printed.cend(); ++it)
        ASSERT_EVENTUALLY(!jobEnd(it.value()).isEmpty(), 300000) << jobLog(it.value()).join('\n').toStdString();
    QMultiMap<QString, int> stored;
    (void)QTest::qWaitFor(
        [&] {
            stored = auditedJobs();
            return std::all_of(printed.keyBegin(), printed.keyEnd(), [&](const QString &t) { return stored.contains(t); });
        },
        180000);
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        EXPECT_EQ(jobEnd(it.value()).toStdString(), "completed") << jobLog(it.value()).join('\n').toStdString();
        EXPECT_EQ(stored.count(it.key()), 1) << it.key().toStdString();
        if (lines.contains(it.key())) {
            EXPECT_EQ(stored.value(it.key()), lines.value(it.key())) << it.key().toStdString() << " holds another drawing";
        }
    }
    EXPECT_EQ(stored.size(), printed.size());
    // And all of them are still there: the dashboard files each shown job in
    // the temporary jobs folder for the next one, and a folder that keeps
    // twenty must not drop the jobs of a burst nobody has seen yet.
    QMultiMap<QString, int> kept;
    const auto keptOnce = [&] {
        kept = storedJobs();
        return std::all_of(printed.keyBegin(), printed.keyEnd(), [&](const QString &t) { return kept.count(t) == 1; });
    };
    EXPECT_TRUE(QTest::qWaitFor(keptOnce, 60000))
        << std::count_if(printed.keyBegin(), printed.keyEnd(), [&](const QString &t) { return kept.contains(t); })
        << " of " << printed.size() << " printed jobs are still stored";
    if (stored.size() != printed.size() || HasFailure()) {
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            std::cout << "stored: " << it.key().toStdString() << std::endl;
        std::cout << output().toStdString() << std::endl;
    }
}

// Jobs printed while the job database refuses the write: held by another
// program longer than the dashboard waits for it, or its files made
// unwritable (immutable, which holds for root too). CUPS hands them over,
// the operator is told that they are kept, none is stored meanwhile, and
// each is stored once when the database takes it again: after the
// dashboard ended (still refused) and started again, or while it runs.
// CUPS completes the first, whose drawing is made and kept, at once; those
// behind it are not converted yet and are completed once they are stored
// (or, the dashboard ended, kept for its next start).
TEST_F(CupsQueueIntake, JobsTheDatabaseRefusesAreKeptAndStoredOnceLater)
{
    startDashboard();
    waitForDashboard();
    // The database and its write-ahead log, where writes go first.
    const auto chattr = [](const char *flag) {
        return QProcess::execute(QStringLiteral("chattr"), {QLatin1String(flag), DatabaseNames::jobDatabasePath(),
                                                            DatabaseNames::jobDatabasePath() + QStringLiteral("-wal")})
               == 0;
    };
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held by another program" : "file made unwritable");
        auditStoredJobs();
        ChildProcess holder;
        if (held) {
            ChildProcesses::start(holder, QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
            ASSERT_TRUE(holder.waitForStarted(10000));
            holder.write(".bail on\n.timeout 30000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n");
            ASSERT_EVENTUALLY(holder.readAllStandardOutput().contains("held"), 30000);
        } else if (!chattr("+i")) {
            std::cout << "[skipped] the file system does not make files immutable here" << std::endl;
            continue;
        }
        // Writable again however the case ends (the test's folder goes).
        const std::unique_ptr<void, std::function<void(void *)>> writableAgain(
            held ? nullptr : &holder, [&](void *) { chattr("-i"); });
        log.clear();
        QMap<QString, int> lines;
        QList<int> jobs;
        for (int k = 1; k <= 3; ++k) {
            const QString title = QStringLiteral("Refused, %1 %2").arg(held ? QStringLiteral("held") : QStringLiteral("unwritable")).arg(k);
            lines.insert(title, k);
            jobs << lp(QStringLiteral("TalvexLaser"), writeFile(title + QStringLiteral(".ps"), linesJob(title, k)));
        }
        ASSERT_EVENTUALLY(jobEnd(jobs.first()) == QLatin1String("completed"), 120000)
            << jobLog(jobs.first()).join('\n').toStdString();
        ASSERT_EVENTUALLY(output().contains("will be stored as soon as the database is available"), 120000)
            << output().right(3000).toStdString();
        for (int job : jobs.mid(1))
            EXPECT_TRUE(jobEnd(job).isEmpty()) << jobLog(job).join('\n').toStdString();
        if (held) {
            dashboard.terminate();
            ASSERT_TRUE(dashboard.waitForFinished(60000));
            output();
            holder.write("ROLLBACK;\n.quit\n");
            holder.closeWriteChannel();
            ASSERT_TRUE(holder.waitForFinished(30000));
        } else {
            ASSERT_TRUE(chattr("-i"));
        }
        EXPECT_TRUE(auditedJobs().isEmpty()) << auditedJobs().keys().join(QLatin1Char('|')).toStdString();
        if (held)
            startDashboard();
        ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 180000));
        ASSERT_NO_FATAL_FAILURE(expectCompleted(jobs, 120000));
    }
}

// The job database is taken from under the running dashboard after it
// stored a job: replaced by a copy of itself (a backup put back by hand) or
// removed with its log. A job printed then is never committed into the file
// the path no longer names (which no program reads again): it is stored
// once into the copy at the path, or, with no file there, the operator is
// told that it is kept and it is stored into the new database of the next
// start.
TEST_F(CupsQueueIntake, AJobPrintedAfterTheDatabaseIsReplacedOrRemovedIsStoredOnceInTheFileAtItsPath)
{
    const QString path = DatabaseNames::jobDatabasePath();
    const auto removeWithLog = [&path] {
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
    };
    for (const bool replaced : {true, false}) {
        SCOPED_TRACE(replaced ? "replaced by a copy" : "removed");
        const QString before = replaced ? QStringLiteral("Before a replaced database") : QStringLiteral("Before a removed database");
        const QString after = replaced ? QStringLiteral("After a replaced database") : QStringLiteral("After a removed database");
        startDashboard();
        waitForDashboard();
        auditStoredJobs();
        const int first = lp(QStringLiteral("TalvexLaser"), writeFile(before + QStringLiteral(".ps"), linesJob(before, 3)));
        ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{before, 3}}, 120000));
        ASSERT_NO_FATAL_FAILURE(expectCompleted({first}, 60000));
        if (replaced) {
            const QString copy = path + QStringLiteral(".copy");
            ASSERT_TRUE(sql(QStringLiteral(".backup '%1'").arg(copy)).isEmpty());
            ASSERT_TRUE(QFileInfo::exists(copy));
            removeWithLog();
            ASSERT_TRUE(QFile::rename(copy, path));
        } else {
            removeWithLog();
        }
        log.clear();
        const int job = lp(QStringLiteral("TalvexLaser"), writeFile(after + QStringLiteral(".ps"), linesJob(after, 4)));
        if (replaced) {
            ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{before, 3}, {after, 4}}, 120000));
            ASSERT_NO_FATAL_FAILURE(expectCompleted({job}, 60000));
        } else {
            // The word says when: the file that went takes nothing more.
            ASSERT_EVENTUALLY(output().contains("its database file was removed, so it will be stored when the "
                                                "dashboard is started again"),
                              60000)
                << output().right(3000).toStdString();
            EXPECT_FALSE(output().contains("will be stored as soon as the database is available"));
            ASSERT_NO_FATAL_FAILURE(expectCompleted({job}, 60000));
            dashboard.terminate();
            ASSERT_TRUE(dashboard.waitForFinished(60000));
            output();
            // A new database at the path: the job is its only new job.
            startDashboard();
            const QString names = QStringLiteral("SELECT group_concat(Name, '|') FROM NewJobs");
            ASSERT_EVENTUALLY(!sql(names).isEmpty() && spoolFiles().isEmpty(), 120000)
                << output().right(3000).toStdString();
            EXPECT_EQ(sql(names), after);
        }
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        output();
    }
}

// Eight senders print twenty jobs each at once with lp into two queues, jobs
// of one to three pages, and the dashboard is killed and started again
// while they come in. Every job CUPS completes is stored once, whole: its
// title and the lines of all its pages.
TEST_F(CupsQueueIntake, JobsOfEightSendersAtOnceAreEachStoredWholeOnce)
{
    const QStringList queues = addQueues(2);
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    constexpr int kSenders = 8, kJobsEach = 20;
    QMap<QString, int> lines; // title and the lines of all its pages
    for (int s = 0; s < kSenders; ++s) {
        QByteArray script;
        for (int k = 0; k < kJobsEach; ++k) {
            const QString title = QStringLiteral("Sender %1 job %2").arg(s).arg(k);
            const int pages = 1 + (s + k) % 3, perPage = 1 + k % 4;
            QByteArray ps = linesJob(title, perPage);
            const QByteArray page = ps.mid(ps.indexOf("%%EndComments\n") + 14).replace("%%EOF\n", "");
            ps.chop(6); // "%%EOF\n"
            for (int p = 1; p < pages; ++p)
                ps += page;
            ps += "%%EOF\n";
            lines.insert(title, pages * perPage);
            const QString file = writeFile(QStringLiteral("s%1j%2.ps").arg(s).arg(k), ps);
            script += lpLine({QStringLiteral("-d"), queues[s % 2]}, title, file);
        }
        startSender(script);
    }
    // Killed once some of them are stored, started again at once.
    ASSERT_EVENTUALLY(auditedJobs().size() >= 10, 180000) << output().right(3000).toStdString();
    killDashboard();
    startDashboard();
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), kSenders * kJobsEach);
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 600000));
    QMultiMap<QString, int> stored;
    (void)QTest::qWaitFor(
        [&] {
            stored = auditedJobs();
            return std::all_of(lines.keyBegin(), lines.keyEnd(), [&](const QString &t) { return stored.count(t) >= 1; });
        },
        300000);
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 180000) << spoolFiles().join(' ').toStdString();
    stored = auditedJobs();
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        EXPECT_EQ(stored.count(it.key()), 1) << it.key().toStdString();
        EXPECT_EQ(stored.value(it.key()), it.value()) << it.key().toStdString() << " is not whole";
    }
    EXPECT_EQ(stored.size(), lines.size()) << output().right(3000).toStdString();
}

namespace {

// Records every new job stored from now on: its name, the lines its drawing
// strokes, its pages and its drawing's row.
void auditStoredPages()
{
    sql(QStringLiteral(
        "DROP TABLE IF EXISTS TestPages; CREATE TABLE TestPages (Name TEXT, Lines INTEGER, Pages INTEGER, Drawing INTEGER);"
        "CREATE TRIGGER IF NOT EXISTS TestPagesJob AFTER INSERT ON NewJobs BEGIN "
        "INSERT INTO TestPages SELECT new.Name, (LENGTH(CAST(d.JobData AS TEXT)) - "
        "LENGTH(REPLACE(CAST(d.JobData AS TEXT), 'stroke-width=', ''))) / 13, "
        "(LENGTH(CAST(d.JobData AS TEXT)) - LENGTH(REPLACE(CAST(d.JobData AS TEXT), '<page ', ''))) / 6, d.ID "
        "FROM JobData d WHERE d.ID = new.JobDataID; END;"));
}

struct StoredJob {
    QString name;
    int lines = -1, pages = -1;
    QString drawing;
};

QList<StoredJob> auditedPages()
{
    QList<StoredJob> jobs;
    const QString rows = sql(QStringLiteral("SELECT hex(Name) || '|' || ifnull(Lines, -1) || '|' || ifnull(Pages, -1) || '|' || Drawing FROM TestPages"));
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.append({QString::fromUtf8(QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1())),
                     row.section(QLatin1Char('|'), 1, 1).toInt(), row.section(QLatin1Char('|'), 2, 2).toInt(),
                     row.section(QLatin1Char('|'), 3, 3)});
    return jobs;
}

// Pages of the given sizes (points), each stroking its number of short lines
// near its top right corner, so that a page larger than the first draws them
// outside the first page; titled when a title is given.
QByteArray pagesJob(const QList<QSize> &sizes, const QList<int> &linesOfEach, const QByteArray &title = QByteArray())
{
    QByteArray ps = "%!PS-Adobe-3.0\n";
    if (!title.isNull())
        ps += "%%Title: " + title + "\n";
    ps += "%%Pages: " + QByteArray::number(sizes.size()) + "\n%%EndComments\n";
    for (int p = 0; p < sizes.size(); ++p) {
        const QByteArray n = QByteArray::number(p + 1);
        ps += "%%Page: " + n + " " + n + "\n<< /PageSize [" + QByteArray::number(sizes[p].width()) + " "
              + QByteArray::number(sizes[p].height()) + "] >> setpagedevice\n";
        for (int i = 0; i < linesOfEach.value(p); ++i)
            ps += QByteArray::number(sizes[p].width() - 20 - 8 * (i % 20)) + " "
                  + QByteArray::number(sizes[p].height() - 80 - 60 * (i / 20)) + " moveto 0 40 rlineto 2 setlinewidth stroke\n";
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

// The same lines on every page.
QByteArray pagesJob(const QList<QSize> &sizes, int lines, const QByteArray &title = QByteArray())
{
    return pagesJob(sizes, QVector<int>(sizes.size(), lines).toList(), title);
}

} // namespace

// A shop's burst: four senders print at once into four queues, good jobs
// (PostScript through the queue's filters, PostScript sent raw with its own
// title and big, PDF in two copies, all of pages of mixed sizes) between
// broken ones (bytes that are no PostScript, PostScript cut off before it
// draws), under names with quotes, slashes, letters outside ASCII, a long
// one, an empty one and one name many times; the dashboard is ended
// (SIGTERM) and started again twice meanwhile. CUPS completes every good
// job and reports no broken one stored, and each good one is stored once
// and whole (its name, every line of every
// page, and its pages) and is still there at the end. (A later page larger
// than the first lost what it drew outside the first page.)
TEST_F(CupsQueueIntake, AShopsBurstOfGoodAndBrokenJobsIsStoredWholeOnce)
{
    const QStringList queues = addQueues(4);
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const QStringList titles{QStringLiteral("Grüße \"quoted\" 'single' a/b\\c"), QStringLiteral("Same title"),
                             QStringLiteral("日本語 (paren"), QString(), QStringLiteral("Long ") + QString(230, QLatin1Char('y')),
                             QStringLiteral("Same title")};
    const QList<QSize> sizes{{420, 595}, {792, 612}, {595, 842}, {612, 792}};
    enum Kind { Filtered, Junk, Raw, CutOff, Pdf, Kinds };
    QMap<int, StoredJob> good; // the lines of a good job (each its own number), and the job
    QList<bool> broken;        // of each job, in the order the senders print them
    for (int q = 0; q < queues.size(); ++q) {
        QByteArray script;
        for (int k = 0; k < 10; ++k) {
            const QString title = titles[(q + 2 * k) % titles.size()];
            const QString name = QStringLiteral("q%1k%2").arg(q).arg(k);
            // Two or three pages, the first of them alone or the smallest.
            const int lines = 1 + 40 * q + k;
            const int pages = 2 + (q + k) % 2;
            const QList<QSize> pageSizes = sizes.mid((q + k) % 2, pages);
            QStringList options;
            QString file;
            switch ((q + k) % Kinds) {
            case Filtered:
                file = writeFile(name + QStringLiteral(".ps"), pagesJob(pageSizes, lines));
                break;
            case Junk: {
                QByteArray junk(5000, '\0');
                for (int i = 0; i < junk.size(); ++i)
                    junk[i] = char((i * 7919 + k) & 0xff);
                file = writeFile(name, junk);
                options << QStringLiteral("-o") << QStringLiteral("raw");
                break;
            }
            case Raw: {
                QByteArray ps = pagesJob(pageSizes, lines, title.toUtf8());
                ps.insert(ps.indexOf("%%EndComments\n"), QByteArray("% padding as a big job has\n").repeated(120000));
                file = writeFile(name + QStringLiteral(".ps"), ps);
                options << QStringLiteral("-o") << QStringLiteral("raw");
                break;
            }
            case CutOff: {
                const QByteArray ps = pagesJob(pageSizes, lines);
                file = writeFile(name + QStringLiteral(".ps"), ps.left(ps.indexOf(" moveto") + 4));
                options << QStringLiteral("-o") << QStringLiteral("raw");
                break;
            }
            case Pdf: {
                const QString source = writeFile(name + QStringLiteral(".ps"), pagesJob(pageSizes, lines));
                file = dir.filePath(name + QStringLiteral(".pdf"));
                ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, file}), 0);
                options << QStringLiteral("-n") << QStringLiteral("2");
                break;
            }
            }
            const int kind = (q + k) % Kinds;
            // The PDF's two copies are stored as pages, each page twice.
            const int copies = kind == Pdf ? 2 : 1;
            if (kind == Filtered || kind == Raw || kind == Pdf)
                good.insert(lines, {title, lines * pages * copies, pages * copies, QString()});
            broken << (kind == Junk || kind == CutOff);
            script += lpLine(QStringList{QStringLiteral("-d"), queues[q]} + options, title, file);
        }
        startSender(script);
    }
    // Ended and started again while the burst comes in, twice. Each stop
    // finds the dashboard serving (the second may find enough jobs stored
    // already as it starts; a program still being loaded cannot take the
    // signal yet).
    for (const int stored : {4, 16}) {
        ASSERT_EVENTUALLY(auditedPages().size() >= stored, 180000) << output().right(3000).toStdString();
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit) << output().right(4000).toStdString();
        output();
        startDashboard();
        waitForDashboard();
    }
    QList<int> printed, goodJobs, brokenJobs;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), 40);
    for (int i = 0; i < printed.size(); ++i)
        (broken.value(i) ? brokenJobs : goodJobs) << printed[i];
    ASSERT_NO_FATAL_FAILURE(expectCompleted(goodJobs, 300000));
    ASSERT_NO_FATAL_FAILURE(expectBrokenNotStored(brokenJobs, 300000));
    // Counted once nothing is left to store.
    ASSERT_EVENTUALLY(auditedPages().size() >= good.size() && spoolFiles().isEmpty(), 180000)
        << spoolFiles().join(' ').toStdString() << output().right(3000).toStdString();
    QMultiMap<int, StoredJob> byLines;
    for (const StoredJob &job : auditedPages()) {
        if (job.lines > 0) // the broken jobs draw nothing
            byLines.insert(job.lines, job);
    }
    for (auto it = good.cbegin(); it != good.cend(); ++it) {
        const StoredJob &want = it.value();
        SCOPED_TRACE(QStringLiteral("the job of %1 lines a page, \"%2\"").arg(it.key()).arg(want.name).toStdString());
        EXPECT_EQ(byLines.count(want.lines), 1) << "stored once and whole";
        if (byLines.count(want.lines) != 1)
            continue;
        EXPECT_EQ(byLines.value(want.lines).name.toStdString(), want.name.toStdString());
        EXPECT_EQ(byLines.value(want.lines).pages, want.pages);
    }
    EXPECT_EQ(byLines.size(), good.size());
    // And all of them are still there, across the two starts (a nameless
    // one is named when it goes into the job list).
    const QStringList kept = sql(QStringLiteral("SELECT JobDataID FROM NewJobs UNION ALL SELECT JobDataID FROM Jobs"))
                                 .split(QLatin1Char('\n'));
    for (const StoredJob &want : good)
        EXPECT_EQ(kept.count(byLines.value(want.lines).drawing), 1) << want.name.toStdString() << ", " << want.lines << " lines";
}

namespace {

// A connection to the dashboard's print-data socket that stalls: it sends
// nothing, or names a job and sends the first part of a frame of its data
// and no more. The descriptor, or -1.
int stalledConnection(bool partJob)
{
    const int fd = printDataConnection();
    if (fd < 0)
        return -1;
    if (partJob) {
        const QByteArray frames = IntakeTest::printDataFrame("PrintJobId", "stalled-" + QByteArray::number(fd))
            + IntakeTest::printDataFrame("PrintData", "%!PS-Adobe-3.0\n%%Title: Stalled\n%%EndComments\n")
            + IntakeTest::printDataFrame("PrintData", QByteArray(4000, ' ')).left(1000);
        (void)!::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL);
    }
    return fd;
}

// The pages of a PostScript or PDF file as Ghostscript counts them.
int pagesOf(const QString &file)
{
    QProcess gs;
    gs.setProcessChannelMode(QProcess::MergedChannels);
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dBATCH"), QStringLiteral("-dNOPAUSE"),
                                    QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=bbox"), file});
    if (!gs.waitForFinished(120000))
        return -1;
    return int(QString::fromLatin1(gs.readAll()).count(QStringLiteral("%%HiResBoundingBox")));
}

} // namespace

// Five programs print forty jobs at once into four queues (several pages
// of mixed sizes, copies, garbage and cut-off PostScript between good jobs,
// names that look like paths or are as long as CUPS takes them),
// while connections to the print-data socket stall (silent, or cut off in
// a job's frame), and the dashboard is killed outright (SIGKILL) in the
// middle and started again, with more stalled connections then. Every job
// ends in CUPS; each good job CUPS completed is stored once, whole (its
// lines, and its pages as Ghostscript counts them in what was printed),
// and no broken one is stored.
TEST_F(CupsQueueIntake, ABurstBesideStalledConnectionsAndAKilledDashboardIsStoredWholeOnce)
{
    const QStringList queues = addQueues(4);
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    std::vector<int> stalled;
    const auto stall = [&](int count) {
        for (int i = 0; i < count; ++i)
            stalled.push_back(stalledConnection(i % 2 == 0));
    };
    stall(5);
    const QStringList titles{QStringLiteral("../../x"), QStringLiteral("../../../tmp/evil/../x.ps"),
                             QStringLiteral("/etc/passwd"), QStringLiteral("..\\..\\x.ps"),
                             QStringLiteral("Long ") + QString(235, QLatin1Char('z')), QStringLiteral("🙂 ∑ \\ $HOME `x`")};
    const QList<QSize> sizes{{420, 595}, {792, 612}, {595, 842}, {612, 792}, {1190, 842}};
    struct Good {
        QString title;
        int lines, pages;
    };
    QMap<int, Good> good; // by its lines a page
    QList<bool> broken;   // of each job, in the order the senders print them
    for (int s = 0; s < 5; ++s) {
        QByteArray script;
        for (int k = 0; k < 8; ++k) {
            const int n = 8 * s + k;
            const QString title = titles[n % titles.size()] + QStringLiteral(" #%1").arg(n);
            const QString name = QStringLiteral("s%1k%2").arg(s).arg(k);
            // Every job strokes a number of lines of its own, over all its pages.
            const int lines = 100 + n;
            const QList<QSize> pageSizes = sizes.mid(n % 3, 1 + n % 3);
            QStringList options{QStringLiteral("-d"), queues[n % queues.size()]};
            QString file;
            broken << (n % 7 == 3 || n % 7 == 5);
            if (n % 7 == 3) { // garbage
                QByteArray junk(3000 + n, '\0');
                for (int i = 0; i < junk.size(); ++i)
                    junk[i] = char((i * 131 + n) & 0xff);
                file = writeFile(name, "%!PS-Adobe-3.0\n" + junk);
                options << QStringLiteral("-o") << QStringLiteral("raw");
            } else if (n % 7 == 5) { // cut off before it draws
                const QByteArray ps = pagesJob(pageSizes, lines);
                file = writeFile(name + QStringLiteral(".ps"), ps.left(ps.indexOf(" moveto") + 3));
                options << QStringLiteral("-o") << QStringLiteral("raw");
            } else {
                file = writeFile(name + QStringLiteral(".ps"), pagesJob(pageSizes, lines));
                // Copies are stored as pages, each page so often.
                const int copies = n % 2 ? 2 + n % 2 : 1;
                if (copies > 1)
                    options << QStringLiteral("-n") << QString::number(copies);
                if (n % 4 == 2)
                    options << QStringLiteral("-o") << QStringLiteral("collate=true");
                good.insert(lines, {title, lines * int(pageSizes.size()) * copies, pagesOf(file) * copies});
                EXPECT_EQ(good.value(lines).pages, pageSizes.size() * copies) << "Ghostscript counts the pages otherwise";
            }
            script += lpLine(options, title, file);
        }
        startSender(script);
    }
    ASSERT_EVENTUALLY(auditedPages().size() >= 6, 240000) << output().right(3000).toStdString();
    killDashboard();
    startDashboard();
    waitForDashboard();
    stall(4);
    QList<int> printed, goodJobs, brokenJobs;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), 40);
    for (int i = 0; i < printed.size(); ++i)
        (broken.value(i) ? brokenJobs : goodJobs) << printed[i];
    ASSERT_NO_FATAL_FAILURE(expectCompleted(goodJobs, 400000));
    ASSERT_NO_FATAL_FAILURE(expectBrokenNotStored(brokenJobs, 400000));
    ASSERT_EVENTUALLY(auditedPages().size() >= good.size() && spoolFiles().isEmpty(), 240000)
        << spoolFiles().join(' ').toStdString() << output().right(3000).toStdString();
    QMultiMap<int, StoredJob> byLines;
    for (const StoredJob &job : auditedPages()) {
        EXPECT_NE(job.name, QStringLiteral("Stalled"));
        if (job.lines > 0)
            byLines.insert(job.lines, job);
    }
    for (auto it = good.cbegin(); it != good.cend(); ++it) {
        const Good &want = it.value();
        SCOPED_TRACE(want.title.toStdString());
        ASSERT_EQ(byLines.count(want.lines), 1) << "stored once and whole";
        EXPECT_EQ(byLines.value(want.lines).name.toStdString(), want.title.toStdString());
        EXPECT_EQ(byLines.value(want.lines).pages, want.pages);
    }
    EXPECT_EQ(byLines.size(), good.size());
    for (int fd : stalled)
        if (fd >= 0)
            ::close(fd);
}

// Jobs printed at once while the dashboard's disk is nearly full (its files
// may not grow past a little more than the job database takes now; large
// jobs do not fit, small ones do, and the database's writes may fail) until
// the first job could not be written, then the disk has room again and the
// dashboard is ended and started again. Each job CUPS completes is stored
// once, whole; a job CUPS gave up is not stored.
TEST_F(CupsQueueIntake, JobsPrintedWhileTheDiskIsNearlyFullAreStoredOnceOrLeftWithCups)
{
    const QStringList queues = addQueues(3);
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const pid_t pid = pid_t(dashboard.processId());
    rlimit unlimited {}, small {};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &unlimited), 0);
    small = unlimited;
    small.rlim_cur = rlim_t(QFileInfo(DatabaseNames::jobDatabasePath()).size() + (64 << 10));
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &small, nullptr), 0);
    QMap<QString, int> lines, printed;
    for (int k = 0; k < 15; ++k) {
        const QString title = QStringLiteral("Nearly full %1").arg(k);
        lines.insert(title, 1 + k);
        printed.insert(title, lp(queues[k % queues.size()],
                                 writeFile(title + QStringLiteral(".ps"), linesJob(title, 1 + k, k % 2 ? int(small.rlim_cur) + (1 << 20) : 0)),
                                 {QStringLiteral("-o"), QStringLiteral("raw")}));
    }
    ASSERT_EVENTUALLY(output().contains("could not be written to the disk"), 120000)
        << small.rlim_cur << " bytes a file: " << output().right(3000).toStdString();
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0);
    for (int job : printed)
        ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), 300000) << jobLog(job).join('\n').toStdString();
    // What was kept for the next start is taken in then.
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    output();
    startDashboard();
    waitForDashboard();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 180000) << spoolFiles().join(' ').toStdString();
    QMultiMap<QString, int> stored;
    (void)QTest::qWaitFor(
        [&] {
            stored = auditedJobs();
            return std::all_of(printed.keyBegin(), printed.keyEnd(), [&](const QString &t) {
                return stored.count(t) >= 1 || jobEnd(printed.value(t)) != QLatin1String("completed");
            });
        },
        180000);
    stored = auditedJobs();
    int completed = 0;
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString end = jobEnd(it.value());
        if (end == QLatin1String("completed")) {
            ++completed;
            EXPECT_EQ(stored.count(it.key()), 1) << output().right(3000).toStdString();
            EXPECT_EQ(stored.value(it.key()), lines.value(it.key()));
        } else {
            EXPECT_EQ(end.toStdString(), "aborted") << jobLog(it.value()).join('\n').toStdString();
            EXPECT_EQ(stored.count(it.key()), 0);
        }
    }
    EXPECT_GT(completed, 0);
    EXPECT_EQ(stored.size(), completed);
}

namespace {

// The boxes the dashboard showed that tell of a job the disk refused.
QList<QByteArray> unwrittenBoxes(const QByteArray &log)
{
    QList<QByteArray> boxes;
    for (const QByteArray &line : log.split('\n'))
        if (line.contains("Message answered automatically") && line.contains("could not be written to the disk"))
            boxes << line;
    return boxes;
}

} // namespace

// Jobs printed while the dashboard's disk is full (its files may not grow
// past a byte) for longer than the scheduler's retries of a job to be sent
// again later last: CUPS holds each and sends it again for as long as the
// disk stays full, and the operator is told once, truly, that the printing
// system keeps them. Once there is room every job is completed and stored
// once, whole; a disk full again later is told again. (Each delivery had a
// box of its own saying the job was discarded, and CUPS aborted every job
// after five tries.)
TEST_F(CupsQueueIntake, JobsPrintedWhileTheDiskIsFullStayWithCupsAndTheOperatorIsToldOnce)
{
    rlimit unlimited {}, full {};
    ASSERT_NO_FATAL_FAILURE(startDashboardOnAFullDisk(unlimited, full));
    const pid_t pid = pid_t(dashboard.processId());
    QMap<QString, int> lines;
    QList<int> printed;
    for (int k = 0; k < 5; ++k) {
        const QString title = QStringLiteral("Full spell %1").arg(k);
        lines.insert(title, 2 + k);
        printed << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("spell%1.ps").arg(k), linesJob(title, 2 + k)),
                      {QStringLiteral("-o"), QStringLiteral("raw")});
    }
    // Each sent more often than the scheduler tries a job again later.
    for (int job : printed)
        ASSERT_EVENTUALLY(backendRuns(job) >= 7 || !jobEnd(job).isEmpty(), 240000) << jobLog(job).join('\n').toStdString();
    const QList<QByteArray> told = unwrittenBoxes(output());
    ASSERT_EQ(told.size(), 1) << output().right(4000).toStdString();
    EXPECT_TRUE(told[0].contains("The printing system keeps the job and sends it again later.")) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains("Discarding")) << told[0].toStdString();
    for (int job : printed)
        EXPECT_EQ(jobEnd(job).toStdString(), "") << jobLog(job).join('\n').toStdString();
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0);
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 180000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));

    // Full again, after the disk took spool files: told again, once.
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &full, nullptr), 0);
    const QString title = QStringLiteral("Second full spell");
    lines.insert(title, 9);
    const int later = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("second.ps"), linesJob(title, 9)),
                         {QStringLiteral("-o"), QStringLiteral("raw")});
    ASSERT_EVENTUALLY(backendRuns(later) >= 3, 120000) << jobLog(later).join('\n').toStdString();
    EXPECT_EQ(unwrittenBoxes(output()).size(), 2) << output().right(4000).toStdString();
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0);
    ASSERT_NO_FATAL_FAILURE(expectCompleted({later}, 180000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));
}

// The names of the new jobs stored since auditStoredJobs, in the order they
// were stored.
QStringList auditedOrder()
{
    const QString rows = sql(QStringLiteral("SELECT hex(Name) FROM TestStored ORDER BY rowid"));
    QStringList names;
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << QString::fromUtf8(QByteArray::fromHex(row.toLatin1()));
    return names;
}

// The same queue with jobs the dashboard could not keep held for fifteen
// seconds before they are sent again.
class CupsQueueIntakeLongHold : public CupsQueueIntake
{
protected:
    CupsQueueIntakeLongHold() { retrySeconds = "15"; }
};

// Jobs printed while the dashboard's disk is full are held with CUPS; room
// is made and a job is printed while they are still held: every job is
// stored once, in the order it was printed. (The last job was stored first:
// CUPS sent it at once, while the jobs before it waited out their hold.)
TEST_F(CupsQueueIntakeLongHold, JobsHeldWhileTheDiskIsFullAreStoredInTheOrderTheyWerePrinted)
{
    rlimit unlimited {}, full {};
    ASSERT_NO_FATAL_FAILURE(startDashboardOnAFullDisk(unlimited, full));
    const pid_t pid = pid_t(dashboard.processId());
    QMap<QString, int> lines;
    QStringList order;
    QList<int> printed;
    const auto print = [&](int k) {
        const QString title = QStringLiteral("In turn %1").arg(k);
        lines.insert(title, 2 + k);
        order << title;
        printed << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("turn%1.ps").arg(k), linesJob(title, 2 + k)),
                      {QStringLiteral("-o"), QStringLiteral("raw")});
    };
    for (int k = 0; k < 3; ++k)
        print(k);
    // Each was refused by the full disk and is held.
    for (int job : printed)
        ASSERT_EVENTUALLY(jobState(job) == IPP_JSTATE_HELD, 120000) << jobLog(job).join('\n').toStdString();
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0);
    print(3);
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 180000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));
    EXPECT_EQ(auditedOrder().join(QLatin1String(" | ")).toStdString(), order.join(QLatin1String(" | ")).toStdString())
        << output().right(3000).toStdString();
}

// Jobs printed while the disk of the job database is really full (a memory
// disk of its own filled to its last block, so that SQLite's writes find no
// room) and the spool folder, on a memory disk of its own, has room: CUPS is
// never told that the dashboard stored a job that is not whole in the job
// database; a job it is told the dashboard keeps is stored once room is
// back. With room again every job is completed and stored once, whole.
TEST_F(CupsQueueIntake, JobsPrintedWhileTheDatabaseDiskIsFullAreToldStoredOnlyOnceWholeInIt)
{
    SmallDisk database(DatabaseNames::appDataFolder(), QStringLiteral("32m"));
    if (!database.mounted())
        GTEST_SKIP() << "no memory disk can be mounted here (the test runs as neither root nor root of a namespace "
                        "of its own)";
    SmallDisk spool(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"), QStringLiteral("64m"));
    ASSERT_TRUE(spool.mounted());
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
    ASSERT_TRUE(database.fill());
    QMap<QString, int> lines;
    QMap<int, QString> titleOf;
    QList<int> printed;
    for (int k = 0; k < 3; ++k) {
        const QString title = QStringLiteral("Database disk full %1").arg(k);
        lines.insert(title, 3 + k);
        printed << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("dbfull%1.ps").arg(k), linesJob(title, 3 + k)),
                      {QStringLiteral("-o"), QStringLiteral("raw")});
        ASSERT_GT(printed.back(), 0);
        titleOf.insert(printed.back(), title);
    }
    // The first refused by the database and kept, the next delivered behind
    // it (taken, its end not told while the one before waits for room).
    const QByteArray kept = "is kept and will be stored as soon as the database is available";
    ASSERT_EVENTUALLY(output().contains(kept), 120000) << output().right(4000).toStdString();
    ASSERT_EVENTUALLY(jobLog(printed[1]).join(QLatin1Char('\n')).contains(QStringLiteral("dashboard took the job")), 120000)
        << jobLog(printed[1]).join(QLatin1Char('\n')).toStdString() << "\n---- dashboard\n" << output().right(4000).toStdString();
    const auto storedWhole = [&](int job) {
        const QString title = titleOf.value(job);
        const auto stored = auditedJobs();
        return stored.count(title) == 1 && stored.value(title) == lines.value(title);
    };
    for (int job : printed) {
        const QString log = jobLog(job).join('\n');
        if (log.contains(QStringLiteral("dashboard stored the job")))
            EXPECT_TRUE(storedWhole(job)) << "told stored, not whole in the database: " << log.toStdString();
    }
    ASSERT_TRUE(database.empty());
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 180000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));
    // Told once, in one box, that the job is kept; no job was given up.
    int boxes = 0;
    for (const QByteArray &line : output().split('\n'))
        boxes += line.contains("Message answered automatically") && line.contains(kept);
    EXPECT_EQ(boxes, 1) << output().right(4000).toStdString();
    EXPECT_FALSE(output().contains("Discarding the job now.")) << output().right(3000).toStdString();
}

// Jobs printed while the job database is removed with its log under the
// running dashboard: CUPS is never told that the dashboard stored one while
// no database is at the path, and none appears there; once a copy made
// before is put back, each is stored once, whole, in the file at the path.
TEST_F(CupsQueueIntake, JobsPrintedWhileTheDatabaseIsRemovedAreStoredOnceACopyIsPutBack)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString path = DatabaseNames::jobDatabasePath();
    const QString copy = PutBackDatabase::copyOf(path, QStringLiteral("intake"));
    ASSERT_FALSE(copy.isEmpty());
    PutBackDatabase::removeWithItsLog(path);
    QMap<QString, int> lines;
    QList<int> printed;
    for (int k = 0; k < 2; ++k) {
        const QString title = QStringLiteral("Database removed %1").arg(k);
        lines.insert(title, 4 + k);
        printed << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("removed%1.ps").arg(k), linesJob(title, 4 + k)),
                      {QStringLiteral("-o"), QStringLiteral("raw")});
        ASSERT_GT(printed.back(), 0);
    }
    // (Read with sqlite3 only once a file is at the path: it would make one.)
    ASSERT_EVENTUALLY(output().contains("Could not store the job \"Database removed 0\""), 120000)
        << output().right(4000).toStdString();
    for (int job : printed)
        EXPECT_FALSE(jobLog(job).join(QLatin1Char('\n')).contains(QStringLiteral("dashboard stored the job")))
            << "told stored with no database at the path: " << jobLog(job).join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(path)) << "a database appeared at the path";
    ASSERT_TRUE(PutBackDatabase::putBack(copy, path, PutBackDatabase::How::MovedOverLogRemoved));
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 180000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));
    EXPECT_FALSE(output().contains("Discarding the job now.")) << output().right(3000).toStdString();
}

// Jobs printed at once into two queues while the job manager the dashboard
// opened is killed outright, and then the one opened again is ended: CUPS
// completes every job, the dashboard runs on, and each job is stored once,
// whole.
TEST_F(CupsQueueIntake, JobsPrintedWhileTheJobManagerIsKilledOrEndedAreStoredOnce)
{
    const QStringList queues = addQueues(2);
    startDashboard({QStringLiteral("--open-jm")});
    waitForDashboard();
    auditStoredJobs();
    const QString jobManager = binary(QStringLiteral("job-manager/TalvexJobManager"));
    ASSERT_EVENTUALLY(processesOf(jobManager).size() == 1, 120000) << output().right(3000).toStdString();
    QMap<QString, int> lines;
    QByteArray script;
    for (int k = 1; k <= 24; ++k) {
        const QString title = QStringLiteral("Beside the job manager %1").arg(k);
        lines.insert(title, k);
        script += lpLine({QStringLiteral("-d"), queues[k % 2]}, title,
                         writeFile(QStringLiteral("jm%1.ps").arg(k), linesJob(title, k)));
    }
    startSender(script);
    ASSERT_EVENTUALLY(auditedJobs().size() >= 4, 180000) << output().right(3000).toStdString();
    ASSERT_EQ(::kill(pid_t(processesOf(jobManager).value(0)), SIGKILL), 0);
    ASSERT_EVENTUALLY(processesOf(jobManager).isEmpty(), 60000);
    // Opened again through a second start of the dashboard, which hands the
    // request to the running one, and ended once more jobs are stored.
    ChildProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    ChildProcesses::start(second, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl"), QStringLiteral("--open-jm")});
    ASSERT_EVENTUALLY(processesOf(jobManager).size() == 1, 120000) << output().right(3000).toStdString();
    const int stored = int(auditedJobs().size());
    ASSERT_EVENTUALLY(auditedJobs().size() >= std::min(stored + 4, 24), 180000) << output().right(3000).toStdString();
    ASSERT_EQ(::kill(pid_t(processesOf(jobManager).value(0)), SIGTERM), 0);
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), 24);
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 300000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 180000));
    EXPECT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    for (const qint64 pid : processesOf(jobManager))
        ::kill(pid_t(pid), SIGKILL);
}

// Forty queues each send a job at the same moment, more than the dashboard
// takes at a time: those it cannot take yet are sent again by CUPS, and in
// the end each job is completed and stored once, whole.
TEST_F(CupsQueueIntake, FortyDeliveriesAtOnceAllArriveOnce)
{
    const QStringList queues = addQueues(40);
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    QMap<QString, int> lines;
    for (int k = 0; k < queues.size(); ++k) {
        const QString title = QStringLiteral("At once %1").arg(k + 1);
        lines.insert(title, 1 + k % 7);
        startSender(lpLine({QStringLiteral("-d"), queues[k], QStringLiteral("-o"), QStringLiteral("raw")}, title,
                           writeFile(QStringLiteral("once%1.ps").arg(k), linesJob(title, 1 + k % 7, 256 << 10))));
    }
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), queues.size());
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 300000));
    int runs = 0;
    for (int job : printed)
        runs += backendRuns(job);
    std::cout << "[figures] " << printed.size() << " jobs at once, " << runs << " backend runs" << std::endl;
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 300000));
}

// Three programs print a burst into two queues (jobs sent raw and through
// the queue's filters, in copies, a large one beside small ones) while
// another program holds the job database, so that the dashboard keeps what
// it took for later; it is killed outright (SIGKILL) while the database is
// still held, and started again once it is free. Every job CUPS completes
// is stored once, whole, under its name.
TEST_F(CupsQueueIntake, ABurstKeptWhileTheDatabaseIsHeldAndTheDashboardKilledIsStoredOnce)
{
    const QStringList queues = addQueues(2);
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    QMap<QString, int> lines;
    QByteArray scripts[3];
    for (int n = 0; n < 24; ++n) {
        const QString title = QStringLiteral("Held %1").arg(n);
        // Copies are stored as pages: their lines so often.
        lines.insert(title, (1 + n) * (n % 4 == 1 ? 3 : 1));
        QStringList options{QStringLiteral("-d"), queues[n % 2]};
        if (n % 3 == 0)
            options << QStringLiteral("-o") << QStringLiteral("raw");
        if (n % 4 == 1)
            options << QStringLiteral("-n") << QStringLiteral("3");
        scripts[n % 3] += lpLine(options, title,
                                 writeFile(QStringLiteral("held%1.ps").arg(n), linesJob(title, 1 + n, n == 7 ? 24 << 20 : 0)));
    }
    auto holder = std::make_unique<DatabaseHeldElsewhere>(DatabaseNames::jobDatabasePath());
    ASSERT_TRUE(holder->held());
    for (const QByteArray &script : scripts)
        startSender(script);
    ASSERT_EVENTUALLY(output().contains("will be stored as soon as the database is available"), 120000)
        << output().right(3000).toStdString();
    // Some more are taken behind it before the kill: the next of each
    // queue, whose senders wait to hear how they end.
    ASSERT_EVENTUALLY(spoolFiles().size() >= 3, 120000) << spoolFiles().join(' ').toStdString();
    ASSERT_NO_FATAL_FAILURE(killDashboard());
    ASSERT_TRUE(holder->release());
    holder.reset();
    EXPECT_TRUE(auditedJobs().isEmpty()) << auditedJobs().keys().join(QLatin1Char('|')).toStdString();
    startDashboard();
    waitForDashboard();
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), 24);
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 300000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 300000));
}

// The scheduler itself is ended and started again while jobs of two queues
// come in (some being sent, some waiting): each job is completed once the
// scheduler runs again and is stored once, whole.
TEST_F(CupsQueueIntake, JobsOfASchedulerEndedAndStartedAgainAreStoredOnce)
{
    const QStringList queues = addQueues(2);
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    QMap<QString, int> lines;
    QList<int> printed;
    for (int k = 1; k <= 16; ++k) {
        const QString title = QStringLiteral("Scheduler restarted %1").arg(k);
        lines.insert(title, k);
        printed << lp(queues[k % 2], writeFile(title + QStringLiteral(".ps"), linesJob(title, k, k % 3 ? 0 : 8 << 20)),
                      {QStringLiteral("-o"), QStringLiteral("raw")});
    }
    ASSERT_EVENTUALLY(auditedJobs().size() >= 3, 180000) << output().right(3000).toStdString();
    cupsd.stop();
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 300000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 300000));
}

// A burst into two queues while the operator cancels two jobs in CUPS as
// they are sent, stops one queue and starts it again after the scheduler
// was ended and started again, twice: every job CUPS completed is stored
// once with all its lines, a cancelled one at most once and whole, and no
// job is stored that CUPS did not print.
TEST_F(CupsQueueIntake, ABurstThroughCancelsAStoppedQueueAndTwoSchedulerRestartsIsStoredOnce)
{
    const QStringList queues = addQueues(2);
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    QMap<QString, int> lines;
    QMap<int, QString> titles;
    QList<int> printed;
    for (int k = 1; k <= 14; ++k) {
        const QString title = QStringLiteral("Restarted twice %1").arg(k);
        lines.insert(title, k);
        const int job = lp(queues[k % 2], writeFile(title + QStringLiteral(".ps"), linesJob(title, k, k % 4 ? 0 : 6 << 20)),
                           {QStringLiteral("-o"), QStringLiteral("raw")});
        ASSERT_GT(job, 0);
        printed << job;
        titles.insert(job, title);
        if (k == 6) {
            // The second queue stops while its jobs wait.
            ASSERT_FALSE(cupsd.run(QStringLiteral("cupsdisable"), {queues[1]}).isNull()) << cupsd.error().toStdString();
        }
    }
    // Two large jobs cancelled once their backends run.
    QList<int> cancelled;
    for (int job : {printed[3], printed[11]}) {
        if (backendRuns(job) == 0 && jobEnd(job).isEmpty())
            (void)QTest::qWaitFor([&] { return backendRuns(job) > 0 || !jobEnd(job).isEmpty(); }, 60000);
        if (jobEnd(job).isEmpty()) {
            ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(job)}).isNull()) << cupsd.error().toStdString();
            cancelled << job;
        }
    }
    ASSERT_EVENTUALLY(auditedJobs().size() >= 3, 180000) << output().right(3000).toStdString();
    cupsd.stop();
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
    // The first queue goes on once the scheduler runs again (unless a
    // loaded machine had it done before the restart).
    const int storedOnce = int(auditedJobs().size());
    const auto firstQueueEnded = [&] {
        for (int i = 1; i < printed.size(); i += 2) {
            if (jobEnd(printed[i]).isEmpty())
                return false;
        }
        return true;
    };
    ASSERT_EVENTUALLY(auditedJobs().size() > storedOnce || firstQueueEnded(), 180000)
        << output().right(3000).toStdString();
    ASSERT_FALSE(cupsd.run(QStringLiteral("cupsenable"), {queues[1]}).isNull()) << cupsd.error().toStdString();
    const int storedTwice = int(auditedJobs().size());
    (void)QTest::qWaitFor([&] { return auditedJobs().size() > storedTwice; }, 60000);
    cupsd.stop();
    ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();

    for (int job : printed)
        ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), 300000) << jobLog(job).join('\n').toStdString();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString();
    const auto stored = auditedJobs();
    int completed = 0;
    for (int job : printed) {
        const QString title = titles.value(job);
        SCOPED_TRACE(title.toStdString());
        const QString end = jobEnd(job);
        if (cancelled.contains(job)) {
            EXPECT_LE(stored.count(title), 1) << jobLog(job).join('\n').toStdString();
        } else {
            EXPECT_EQ(end.toStdString(), "completed") << jobLog(job).join('\n').toStdString();
        }
        if (end == QLatin1String("completed")) {
            ++completed;
            EXPECT_EQ(stored.count(title), 1) << jobLog(job).join('\n').toStdString();
        }
        for (int value : stored.values(title))
            EXPECT_EQ(value, lines.value(title));
    }
    for (const QString &title : stored.keys())
        EXPECT_TRUE(lines.contains(title)) << title.toStdString();
    std::cout << "[figures] " << completed << " of " << printed.size() << " jobs completed, " << cancelled.size()
              << " cancelled as they were sent, " << stored.size() << " stored" << std::endl;
}

namespace {

// A designer's job of many pages: on each, three pictures of raw RGB
// samples (binary, as design programs write them), a few hundred filled
// shapes, and page p strokes p lines, so that the pages' order shows in the
// stored drawing. Some hundred kilobytes of samples a picture of the given
// side; pictures differ from page to page.
QByteArray picturesJob(const QString &title, int pages, int side)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 612 792\n%%Pages: "
                    + QByteArray::number(pages) + "\n%%EndComments\n";
    QByteArray samples(side * side * 3, '\0');
    for (int p = 1; p <= pages; ++p) {
        const QByteArray n = QByteArray::number(p);
        ps += "%%Page: " + n + " " + n + "\n";
        for (int picture = 0; picture < 3; ++picture) {
            quint32 seed = quint32(p * 7919 + picture * 104729);
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    char *px = samples.data() + 3 * (y * side + x);
                    // A shaded picture with a little grain: its samples are
                    // many, its drawing stays well within the converter's
                    // limit.
                    px[0] = char((x * 255 / side + p * 9) & 0xff);
                    px[1] = char(((y * 255 / side) ^ (seed >> 31)) & 0xff);
                    px[2] = char((((x + y) * 128 / side) + picture * 60) & 0xff);
                }
            }
            ps += "gsave " + QByteArray::number(40 + picture * 180) + " 420 translate 170 170 scale\n/row "
                  + QByteArray::number(side * 3) + " string def\n" + QByteArray::number(side) + " "
                  + QByteArray::number(side) + " 8 [" + QByteArray::number(side) + " 0 0 -" + QByteArray::number(side)
                  + " 0 " + QByteArray::number(side) + "] {currentfile row readstring pop} false 3 colorimage\n";
            ps += samples;
            ps += "\ngrestore\n";
        }
        for (int s = 0; s < 300; ++s) {
            const int x = 40 + (s * 37) % 520, y = 60 + (s * 53) % 330;
            ps += QByteArray::number((s % 7) / 7.0) + " setgray " + QByteArray::number(x) + " "
                  + QByteArray::number(y) + " moveto 9 0 rlineto -4 8 rlineto closepath fill\n";
        }
        for (int i = 0; i < p; ++i)
            ps += QByteArray::number(40 + 5 * i) + " 720 moveto 0 40 rlineto 1 setlinewidth stroke\n";
        ps += "showpage\n";
    }
    return ps + "%%Trailer\n%%EOF\n";
}

using IntakeTest::linesPerPage;

// The lines each page of a stored drawing strokes, in the pages' order.
QList<int> linesOfPages(const QString &drawingId)
{
    return linesPerPage(
        IntakeTest::sql(QStringLiteral("SELECT CAST(JobData AS TEXT) FROM JobData WHERE ID = %1").arg(drawingId)).toUtf8());
}

// What the pages of a pictures job stroke: the converter outlines each of
// its 300 filled shapes too.
QList<int> countingUp(int pages, int copies = 1)
{
    QList<int> lines;
    for (int c = 0; c < copies; ++c)
        for (int p = 1; p <= pages; ++p)
            lines << 300 + p;
    return lines;
}

long dashboardPeakMb(qint64 pid)
{
    return peakMemoryKbIn("/proc/" + std::to_string(pid) + "/status") / 1024;
}

} // namespace

// A burst of designers' jobs of many pages of pictures and shapes (tens of
// megabytes each, one printed in two copies) into one queue while small
// jobs go into another: CUPS completes each, and each is stored once with
// every page in its order, the small ones too, while the dashboard's
// memory stays bounded.
TEST_F(CupsQueueIntake, ABurstOfLargePictureJobsBesideSmallOnesIsStoredPageByPageOnce)
{
    addQueue(QStringLiteral("TalvexLaser2"));
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    struct Printed {
        QString title;
        int job;
        QList<int> pages;
    };
    QList<Printed> printed;
    const struct {
        const char *title;
        int pages, side, copies;
    } large[] = {{"Catalogue A", 24, 560, 1}, {"Catalogue B", 12, 560, 2}, {"Catalogue C", 40, 360, 1}};
    for (const auto &l : large) {
        const QString title = QLatin1String(l.title);
        const QString file = writeFile(title + QStringLiteral(".ps"), picturesJob(title, l.pages, l.side));
        std::cout << "[figures] " << l.title << ": " << QFileInfo(file).size() / (1 << 20) << " MB" << std::endl;
        QStringList options;
        if (l.copies > 1)
            options << QStringLiteral("-n") << QString::number(l.copies);
        // Copies asked of lp (not collated) are stored as each page so
        // often in turn.
        QList<int> pages;
        for (int line : countingUp(l.pages))
            for (int c = 0; c < l.copies; ++c)
                pages << line;
        printed.append({title, lp(QStringLiteral("TalvexLaser"), file, options), pages});
        for (int k = 1; k <= 2; ++k) {
            const QString small = title + QStringLiteral(", small %1").arg(k);
            printed.append({small, lp(QStringLiteral("TalvexLaser2"), writeFile(small + QStringLiteral(".ps"), linesJob(small, k))),
                             {k}});
        }
    }
    for (const Printed &p : printed) {
        ASSERT_EVENTUALLY(!jobEnd(p.job).isEmpty(), 400000) << jobLog(p.job).join('\n').right(3000).toStdString();
        EXPECT_EQ(jobEnd(p.job).toStdString(), "completed") << p.title.toStdString() << "\n"
                                                            << jobLog(p.job).join('\n').right(3000).toStdString();
    }
    ASSERT_EVENTUALLY(auditedPages().size() >= printed.size() && spoolFiles().isEmpty(), 300000)
        << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    for (const Printed &p : printed) {
        SCOPED_TRACE(p.title.toStdString());
        const auto it = std::find_if(stored.cbegin(), stored.cend(), [&](const StoredJob &s) { return s.name == p.title; });
        ASSERT_NE(it, stored.cend());
        EXPECT_EQ(std::count_if(stored.cbegin(), stored.cend(), [&](const StoredJob &s) { return s.name == p.title; }), 1);
        EXPECT_EQ(linesOfPages(it->drawing), p.pages);
    }
    EXPECT_EQ(stored.size(), printed.size());
    const long peak = dashboardPeakMb(dashboard.processId());
    std::cout << "[figures] dashboard peak " << peak << " MB" << std::endl;
    if (!builtWithAddressSanitizer())
        EXPECT_LT(peak, 600);
}

// The same queues with backends that wait three seconds for a dashboard's
// answer on how a taken job ended (a quarter of an hour by default), so
// that the conversions of a few large jobs before a job take longer than
// that wait, as those of a long burst do.
class CupsQueueIntakeLongBurst : public CupsQueueIntake
{
protected:
    void SetUp() override
    {
        cupsd.setEnvironment("TALVEX_BACKEND_OUTCOME_SECONDS", "3");
        CupsQueueIntake::SetUp();
    }
};

// Jobs that wait behind the conversions of large jobs for longer than the
// backends wait to hear how they end: a broken one among them is cancelled
// in CUPS with the dashboard's reason once its turn comes, and the good ones
// are completed and stored. (Their backends stopped asking while the
// dashboard still told them that their jobs were on their way, and CUPS
// completed the broken job, which was never stored.)
TEST_F(CupsQueueIntakeLongBurst, AJobBehindLongConversionsIsCompletedOnlyOnceItIsStored)
{
    addQueue(QStringLiteral("TalvexLaser2"));
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const int large = lp(QStringLiteral("TalvexLaser"),
                         writeFile(QStringLiteral("large.ps"), picturesJob(QStringLiteral("Large first"), 24, 560)));
    ASSERT_EVENTUALLY(jobLog(large).join('\n').contains(QStringLiteral("it converts it")), 120000)
        << jobLog(large).join('\n').toStdString();
    const int broken = lp(QStringLiteral("TalvexLaser2"), writeFile(QStringLiteral("broken"), notPrintData()),
                          {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), QStringLiteral("Broken behind")});
    const int good = lp(QStringLiteral("TalvexLaser2"), writeFile(QStringLiteral("good.ps"), linesJob(QStringLiteral("Good behind"), 3)));
    for (int job : {large, broken, good})
        ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, 400000) << jobLog(job).join('\n').toStdString();
    EXPECT_EQ(jobState(large), IPP_JSTATE_COMPLETED) << jobLog(large).join('\n').toStdString();
    EXPECT_EQ(jobState(good), IPP_JSTATE_COMPLETED) << jobLog(good).join('\n').toStdString();
    EXPECT_EQ(jobState(broken), IPP_JSTATE_CANCELED) << jobLog(broken).join('\n').toStdString();
    EXPECT_FALSE(jobLog(broken).filter(QStringLiteral("could not take in the job")).isEmpty())
        << jobLog(broken).join('\n').toStdString();
    for (int job : {large, good})
        EXPECT_FALSE(jobLog(job).filter(QStringLiteral("stored the job")).isEmpty()) << jobLog(job).join('\n').toStdString();
    ASSERT_EVENTUALLY(auditedPages().size() >= 2 && spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    ASSERT_EQ(stored.size(), 2);
    for (const StoredJob &s : stored)
        EXPECT_EQ(linesOfPages(s.drawing), s.name == QLatin1String("Large first") ? countingUp(24) : QList<int>{3})
            << s.name.toStdString();
}

// A large job of pictures printed while another program holds the job
// database, with small jobs behind it: CUPS completes the large one once
// the dashboard keeps its drawing, nothing is stored while the database is
// held, and once it is free again each is stored once, the large one with
// every page in its order, and CUPS completes the rest.
TEST_F(CupsQueueIntake, ALargeJobPrintedWhileTheDatabaseIsHeldIsStoredWholeOnceItIsFree)
{
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    auto holder = std::make_unique<DatabaseHeldElsewhere>(DatabaseNames::jobDatabasePath());
    ASSERT_TRUE(holder->held());
    QList<int> jobs{lp(QStringLiteral("TalvexLaser"),
                       writeFile(QStringLiteral("large.ps"), picturesJob(QStringLiteral("Large while held"), 24, 560)))};
    for (int k = 1; k <= 3; ++k) {
        const QString title = QStringLiteral("Small while held %1").arg(k);
        jobs << lp(QStringLiteral("TalvexLaser"), writeFile(title + QStringLiteral(".ps"), linesJob(title, k)));
    }
    ASSERT_EVENTUALLY(output().contains("will be stored as soon as the database is available"), 240000)
        << output().right(3000).toStdString();
    // The large one is converted and kept; those behind it wait.
    ASSERT_EVENTUALLY(jobEnd(jobs.first()) == QLatin1String("completed"), 240000)
        << jobLog(jobs.first()).join('\n').right(3000).toStdString();
    EXPECT_TRUE(auditedPages().isEmpty());
    ASSERT_TRUE(holder->release());
    holder.reset();
    ASSERT_NO_FATAL_FAILURE(expectCompleted(jobs, 240000));
    ASSERT_EVENTUALLY(auditedPages().size() >= jobs.size() && spoolFiles().isEmpty(), 400000)
        << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    EXPECT_EQ(stored.size(), jobs.size());
    for (const StoredJob &s : stored) {
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_EQ(std::count_if(stored.cbegin(), stored.cend(), [&](const StoredJob &o) { return o.name == s.name; }), 1);
        if (s.name == QLatin1String("Large while held"))
            EXPECT_EQ(linesOfPages(s.drawing), countingUp(24));
        else
            EXPECT_EQ(linesOfPages(s.drawing), QList<int>{s.name.right(1).toInt()});
    }
    const long peak = dashboardPeakMb(dashboard.processId());
    std::cout << "[figures] dashboard peak " << peak << " MB" << std::endl;
    if (!builtWithAddressSanitizer())
        EXPECT_LT(peak, 600);
}

// While another program holds the job database, a good job is kept for
// later and CUPS completes it, but a broken job printed behind it is not yet
// converted: once the database is free it fails, and CUPS cancels it with
// the dashboard's reason and never reports it completed. (It was told kept,
// as the job before it was, and CUPS completed a job that was never
// stored.)
TEST_F(CupsQueueIntake, ABrokenJobBehindAJobTheHeldDatabaseKeepsIsNotCompletedInCups)
{
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    auto holder = std::make_unique<DatabaseHeldElsewhere>(DatabaseNames::jobDatabasePath());
    ASSERT_TRUE(holder->held());
    const int good = lp(QStringLiteral("TalvexLaser"),
                        writeFile(QStringLiteral("good.ps"), picturesJob(QStringLiteral("Kept while held"), 6, 300)));
    const int broken = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("broken"), notPrintData()),
                          {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), QStringLiteral("Broken while held")});
    ASSERT_EVENTUALLY(jobEnd(good) == QLatin1String("completed"), 240000)
        << jobLog(good).join('\n').toStdString() << output().right(6000).toStdString();
    EXPECT_FALSE(jobLog(good).filter(QStringLiteral("keeps the job")).isEmpty()) << jobLog(good).join('\n').toStdString();
    // The broken job is sent and waits to hear how it ends while the
    // database stays held.
    ASSERT_EVENTUALLY(jobLog(broken).join('\n').contains(QStringLiteral("it converts it")), 120000)
        << jobLog(broken).join('\n').toStdString();
    QTest::qWait(8000);
    EXPECT_NE(jobEnd(broken).toStdString(), "completed") << jobLog(broken).join('\n').toStdString();
    ASSERT_TRUE(holder->release());
    holder.reset();
    ASSERT_EVENTUALLY(jobState(broken) > IPP_JSTATE_STOPPED, 240000) << jobLog(broken).join('\n').toStdString();
    EXPECT_EQ(jobState(broken), IPP_JSTATE_CANCELED) << jobLog(broken).join('\n').toStdString();
    EXPECT_FALSE(jobLog(broken).filter(QStringLiteral("could not take in the job")).isEmpty())
        << jobLog(broken).join('\n').toStdString();
    ASSERT_EVENTUALLY(auditedPages().size() >= 1 && spoolFiles().isEmpty(), 240000) << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().name.toStdString(), "Kept while held");
    EXPECT_EQ(linesOfPages(stored.first().drawing), countingUp(6));
}

// The converter's limit lowered to 8 MB: a job of pictures whose drawing
// stays within it (6 MB) is stored with every page, while the PDF made on
// the way and Ghostscript's scratch files beside it come to some 10 MB;
// a job whose drawing is over the limit is cancelled in CUPS as too large.
// (The scratch files counted against the limit: the job under it was
// refused as too large, and CUPS cancelled it.)
TEST_F(CupsQueueIntake, AJobWithinTheConverterLimitIsStoredWhateverItsScratchFilesTake)
{
    constexpr qint64 kLimit = 8 << 20;
    qputenv("TALVEX_CONVERTER_OUTPUT_LIMIT", QByteArray::number(kLimit));
    startDashboard();
    qunsetenv("TALVEX_CONVERTER_OUTPUT_LIMIT");
    waitForDashboard();
    auditStoredPages();
    const int within = lp(QStringLiteral("TalvexLaser"),
                          writeFile(QStringLiteral("within.ps"), picturesJob(QStringLiteral("Within the limit"), 12, 560)));
    const int over = lp(QStringLiteral("TalvexLaser"),
                        writeFile(QStringLiteral("over.ps"), picturesJob(QStringLiteral("Over the limit"), 30, 560)));
    for (int job : {within, over})
        ASSERT_EVENTUALLY(jobState(job) > IPP_JSTATE_STOPPED, 400000) << jobLog(job).join('\n').toStdString();
    EXPECT_EQ(jobState(within), IPP_JSTATE_COMPLETED) << jobLog(within).join('\n').toStdString();
    EXPECT_FALSE(jobLog(within).filter(QStringLiteral("stored the job")).isEmpty()) << jobLog(within).join('\n').toStdString();
    EXPECT_EQ(jobState(over), IPP_JSTATE_CANCELED) << jobLog(over).join('\n').toStdString();
    EXPECT_FALSE(jobLog(over).filter(QStringLiteral("too large")).isEmpty()) << jobLog(over).join('\n').toStdString();
    ASSERT_EVENTUALLY(auditedPages().size() >= 1 && spoolFiles().isEmpty(), 240000) << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().name.toStdString(), "Within the limit");
    EXPECT_EQ(linesOfPages(stored.first().drawing), countingUp(12));
    const qint64 size =
        sql(QStringLiteral("SELECT LENGTH(JobData) FROM JobData WHERE ID = %1").arg(stored.first().drawing)).toLongLong();
    std::cout << "[figures] stored drawing " << size / 1024 << " KiB of a limit of " << kLimit / 1024 << " KiB" << std::endl;
    EXPECT_LT(size, kLimit);
}

// The backends wait half a minute (two minutes by default) for a dashboard
// that takes their question how a job ended and stays silent.
class CupsQueueIntakeQuickSilence : public CupsQueueIntake
{
protected:
    void SetUp() override
    {
        cupsd.setEnvironment("TALVEX_BACKEND_SILENT_SECONDS", "30");
        CupsQueueIntake::SetUp();
    }
};

// A broken job taken while the job before it converts, and then the
// dashboard gone for longer than its sender waits to hear how the job ended
// (half a minute): killed outright and started again later, or hung
// (stopped) and going on later. CUPS keeps the job meanwhile and sends it
// again; once the dashboard runs again the job fails and CUPS cancels it
// with the dashboard's reason, and the job before it is stored once.
// (The sender took the silence for a job done as taken, and CUPS completed
// a job that was never stored.)
TEST_F(CupsQueueIntakeQuickSilence, ABrokenJobWhoseDashboardIsGoneForAWhileAfterItTookItIsNotCompleted)
{
    const struct {
        const char *name;
        bool killed;
    } cases[] = {{"killed", true}, {"hung", false}};
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    const QString brokenQueue = addQueues(2).last();
    QMap<QString, int> before;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString beforeTitle = QStringLiteral("Before, %1").arg(QLatin1String(c.name));
        before.insert(beforeTitle, 3);
        BrokenBehind jobs;
        const QString brokenTitle = QStringLiteral("Broken, %1").arg(QLatin1String(c.name));
        ASSERT_NO_FATAL_FAILURE(printBrokenBehindAHeldJob(converter, beforeTitle, brokenQueue, brokenTitle, jobs));
        const int broken = jobs.broken;
        const QList<qint64> &held = jobs.held;
        if (c.killed) {
            ASSERT_NO_FATAL_FAILURE(killDashboard());
            for (qint64 pid : held)
                ::kill(pid_t(pid), SIGKILL);
        } else {
            ::kill(pid_t(dashboard.processId()), SIGSTOP);
        }
        // Longer than the sender waits for a dashboard gone.
        ASSERT_EVENTUALLY(jobLog(broken).join('\n').contains(QStringLiteral("did not tell how the job ended"))
                              || !jobEnd(broken).isEmpty(),
                          120000)
            << jobLog(broken).join('\n').toStdString();
        EXPECT_EQ(jobEnd(broken).toStdString(), "") << jobLog(broken).join('\n').toStdString();
        if (c.killed) {
            startDashboard();
            waitForDashboard();
        } else {
            ::kill(pid_t(dashboard.processId()), SIGCONT);
            for (qint64 pid : held)
                ::kill(pid_t(pid), SIGCONT);
        }
        ASSERT_NO_FATAL_FAILURE(expectCancelledByTheDashboard(broken, 180000));
        ASSERT_NO_FATAL_FAILURE(expectCompleted({jobs.before}, 180000));
    }
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(before, 180000));
}

// Every one of the dashboard's connections for print data is taken by
// senders whose jobs are slow to come (their data trickles in, as a large
// PDF's through a queue's filters does) while a job is printed: the
// dashboard refuses its backend each time CUPS runs it, and the job stays
// with CUPS, sent again, until a connection is free; it then arrives once.
// (Each refusal counted against the scheduler's retry limit: after five
// the job was aborted, never to arrive.)
TEST_F(CupsQueueIntake, AJobRefusedWhileEveryConnectionIsTakenWaitsForOne)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    std::vector<int> senders;
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        const int fd = stalledConnection(true);
        ASSERT_GE(fd, 0);
        senders.push_back(fd);
    }
    const auto closeAll = qScopeGuard([&] {
        for (int fd : senders)
            ::close(fd);
    });
    const auto trickle = [&] {
        const QByteArray frame = IntakeTest::printDataFrame("PrintData", "% still coming\n");
        for (int fd : senders)
            (void)!::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
    };
    const int job = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("waits.ps"), linesJob(QStringLiteral("Waits for a connection"), 4)));
    // Well past the scheduler's five retries a second apart.
    for (int s = 0; s < 120 && jobEnd(job).isEmpty() && backendRuns(job) < 8; ++s) {
        trickle();
        QTest::qWait(1000);
    }
    std::cout << "[figures] " << backendRuns(job) << " backend runs while every connection was taken" << std::endl;
    EXPECT_GE(backendRuns(job), 6) << jobLog(job).join('\n').toStdString();
    EXPECT_EQ(jobEnd(job).toStdString(), "") << jobLog(job).join('\n').toStdString();
    for (int fd : senders)
        ::close(fd);
    senders.clear();
    ASSERT_NO_FATAL_FAILURE(expectCompleted({job}, 120000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{QStringLiteral("Waits for a connection"), 4}}, 120000));
}

// Clients that connected to the print-data socket and sent nothing hold
// every connection it serves: jobs printed then are each stored once,
// whole, in the order they were printed, long before the minute after
// which the dashboard gives up on a silent sender.
TEST_F(CupsQueueIntake, JobsPrintedWhileSilentClientsHoldEveryConnectionArriveInOrderWithinTheMinute)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    std::vector<int> silent;
    const auto closeAll = qScopeGuard([&] {
        for (int fd : silent)
            ::close(fd);
    });
    for (int i = 0; i < LocalServer::kMaximumClients; ++i) {
        const int fd = stalledConnection(false);
        ASSERT_GE(fd, 0);
        silent.push_back(fd);
    }
    QElapsedTimer took;
    took.start();
    QMap<QString, int> lines;
    QStringList order;
    QList<int> printed;
    for (int k = 0; k < 3; ++k) {
        const QString title = QStringLiteral("Past silent holders %1").arg(k);
        lines.insert(title, 2 + k);
        order << title;
        printed << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("silent%1.ps").arg(k), linesJob(title, 2 + k)),
                      {QStringLiteral("-o"), QStringLiteral("raw")});
    }
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 120000));
    const qint64 ms = took.elapsed();
    std::cout << "[figures] three jobs past ten silent holders completed in " << ms << " ms" << std::endl;
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 120000));
    EXPECT_EQ(auditedOrder().join(QLatin1String(" | ")).toStdString(), order.join(QLatin1String(" | ")).toStdString());
    // The silent holders would have kept every job out for the minute.
    EXPECT_LT(ms, 45000) << output().right(3000).toStdString();
}

// A backend whose scheduler is slow to answer it (stopped for a while)
// while every other connection of the print-data socket is held by a silent
// client, and a newcomer comes meanwhile: the backend keeps the connection
// it sends on, and the job goes in its first run, once.
TEST_F(CupsQueueIntake, ABackendWhoseSchedulerIsBusyKeepsItsConnectionBesideSilentClients)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    std::vector<int> silent;
    const auto closeAll = qScopeGuard([&] {
        for (int fd : silent)
            ::close(fd);
    });
    for (int i = 0; i < LocalServer::kMaximumClients - 1; ++i) {
        const int fd = stalledConnection(false);
        ASSERT_GE(fd, 0);
        silent.push_back(fd);
    }
    const QString title = QStringLiteral("Busy scheduler");
    const int job = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("busy.ps"), linesJob(title, 3)),
                       {QStringLiteral("-o"), QStringLiteral("raw")});
    ASSERT_EVENTUALLY(backendRuns(job) >= 1, 60000) << jobLog(job).join('\n').toStdString();
    const pid_t scheduler = pid_t(cupsd.processId());
    ASSERT_EQ(::kill(scheduler, SIGSTOP), 0);
    const auto resume = qScopeGuard([&] { ::kill(scheduler, SIGCONT); });
    // The scheduler stays busy for longer than a client may hold a
    // connection without a frame; a newcomer comes then.
    QTest::qWait(LocalServer::kProvingTime + 1000);
    const int newcomer = stalledConnection(false);
    ASSERT_GE(newcomer, 0);
    silent.push_back(newcomer);
    QTest::qWait(1000);
    ::kill(scheduler, SIGCONT);
    ASSERT_NO_FATAL_FAILURE(expectCompleted({job}, 120000));
    EXPECT_EQ(backendRuns(job), 1) << jobLog(job).join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce({{title, 3}}, 120000));
}

namespace {

// Records the name and the drawing of every new job stored from now on.
void auditStoredDrawings()
{
    sql(QStringLiteral("DROP TABLE IF EXISTS TestDrawings; CREATE TABLE TestDrawings (Name TEXT, Drawing TEXT);"
                       "CREATE TRIGGER IF NOT EXISTS TestDrawingsJob AFTER INSERT ON NewJobs BEGIN "
                       "INSERT INTO TestDrawings SELECT new.Name, CAST(d.JobData AS TEXT) FROM JobData d "
                       "WHERE d.ID = new.JobDataID; END;"));
}


// The stored jobs' names (as bytes) with the lines of each page.
QList<QPair<QByteArray, QList<int>>> auditedDrawings()
{
    QList<QPair<QByteArray, QList<int>>> jobs;
    const QString rows = sql(QStringLiteral("SELECT hex(Name) || '|' || hex(Drawing) FROM TestDrawings"));
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.append({QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1()),
                     linesPerPage(QByteArray::fromHex(row.section(QLatin1Char('|'), 1).toLatin1()))});
    return jobs;
}

// A4 pages that stroke the given numbers of lines, titled in the file when a
// title is given.
QByteArray pagesOfLines(const QList<int> &pages, const QByteArray &title = QByteArray())
{
    return pagesJob(QVector<QSize>(pages.size(), QSize(595, 842)).toList(), pages, title);
}

} // namespace

// Jobs of every shape at once from four senders into three queues: names
// with control characters, line feeds, bytes that are no UTF-8, quotes and
// backslashes, one name for jobs of several queues, PostScript and PDF of
// several pages, options (copies, landscape, fit to page, media) and empty
// jobs. Every job CUPS completed is stored once under its name, each of its
// pages in order; an empty job is not completed and nothing of it stored.
// Copies asked of lp (not collated) are stored as one job with each page so
// often in turn through the filters, and raw with the file whole again for
// each copy, as a printer is sent it.
TEST_F(CupsQueueIntake, JobsOfEveryShapeAtOnceAreEachStoredOnceWhole)
{
    const QStringList queues = addQueues(3);
    startDashboard();
    waitForDashboard();
    auditStoredDrawings();
    enum Kind { Filtered, Raw, Pdf, RawPdf, Empty };
    struct Case {
        QByteArray title;   // as lp is given it (for a raw job, the file's own)
        Kind kind;
        QList<int> pages;   // the lines of each page
        QByteArray options; // further lp options
    };
    const QByteArray same = "One name for three";
    const QList<Case> cases{
        {"Tab\there, bell\a, unit \x01 and escape \x1b[0m", Filtered, {1, 3, 2}, ""},
        {"Line one\nline two\r\nline three", Filtered, {2, 1}, ""},
        {"caf\xe9 \xff\xfe not UTF-8 \xc3", Pdf, {3, 1, 2}, ""},
        {"Quotes \"double\" 'single' back\\slash \\\\ \\n ) one", Pdf, {1, 2}, ""},
        {"Raw caf\xe9 \x01 (x) \\\\ \xff", Raw, {2, 2, 1}, ""},
        {same, Filtered, {1, 4}, ""},
        {same, Raw, {4, 1, 1}, ""},
        {same, Pdf, {2, 3}, ""},
        {"Two copies, filtered", Filtered, {1, 2, 3}, "-n 2"},
        {"Three copies, raw", Raw, {3, 2}, "-n 3 -o raw"},
        {"Landscape on Letter", Filtered, {2, 4}, "-o landscape -o media=Letter"},
        {"Fit to page", Pdf, {4, 2}, "-o fit-to-page -o media=A4"},
        {"", RawPdf, {2, 1, 3}, "-o raw"},
        {"Empty, filtered", Empty, {}, ""},
        {"Empty, raw", Empty, {}, "-o raw"},
    };
    // Each sender a script of lp lines (the names as bytes, quoted for the
    // shell), each line marked with its case.
    QByteArray scripts[4];
    for (int k = 0; k < cases.size(); ++k) {
        const Case &c = cases[k];
        QString file = dir.filePath(QStringLiteral("shape%1.ps").arg(k));
        switch (c.kind) {
        case Filtered:
            writeFile(QFileInfo(file).fileName(), pagesOfLines(c.pages));
            break;
        case Raw: {
            // The raw job's name is the file's own: a PostScript string.
            QByteArray escaped;
            for (const char ch : c.title) {
                const uchar u = uchar(ch);
                if (u < 0x20 || u >= 0x7f || ch == '\\' || ch == '(' || ch == ')')
                    escaped += '\\' + QByteArray::number(u, 8).rightJustified(3, '0');
                else
                    escaped += ch;
            }
            writeFile(QFileInfo(file).fileName(), pagesOfLines(c.pages, "(" + escaped + ")"));
            break;
        }
        case Pdf:
        case RawPdf: {
            const QString source = writeFile(QStringLiteral("shape%1-source.ps").arg(k), pagesOfLines(c.pages));
            file = dir.filePath(QStringLiteral("shape%1.pdf").arg(k));
            QProcess ps2pdf;
            ps2pdf.start(QStringLiteral("ps2pdf"), {source, file});
            ASSERT_TRUE(ps2pdf.waitForFinished(60000));
            ASSERT_EQ(ps2pdf.exitCode(), 0);
            break;
        }
        case Empty:
            writeFile(QFileInfo(file).fileName(), QByteArray());
            break;
        }
        QByteArray quoted = c.title;
        quoted.replace("'", "'\\''");
        QByteArray options = "-d " + queues[k % queues.size()].toUtf8() + ' ' + c.options;
        if (c.kind == Raw && !c.options.contains("raw"))
            options += " -o raw";
        scripts[k % 4] += "printf 'case" + QByteArray::number(k) + " '; lp " + options + " -t '" + quoted + "' '"
                          + file.toUtf8() + "' 2>&1 || echo failed\n";
    }
    for (int s = 0; s < 4; ++s)
        startSender(". '" + writeFile(QStringLiteral("sender%1.sh").arg(s), scripts[s]).toUtf8() + "'\n");
    QMap<int, int> jobOf; // case and job
    QMap<int, QString> refusedBy; // case and what lp said
    for (auto &sender : senders) {
        ASSERT_EVENTUALLY(sender->state() == QProcess::NotRunning, 180000);
        const QString said = QString::fromLocal8Bit(sender->readAll());
        for (const QString &line : said.split(QStringLiteral("case"), Qt::SkipEmptyParts)) {
            const int k = line.section(QLatin1Char(' '), 0, 0).toInt();
            const QList<int> ids = requestIds(line);
            if (ids.isEmpty())
                refusedBy.insert(k, line.trimmed());
            else
                jobOf.insert(k, ids.first());
        }
    }
    for (auto it = refusedBy.cbegin(); it != refusedBy.cend(); ++it)
        std::cout << "[figures] lp refused case " << it.key() << ": " << it.value().toStdString() << std::endl;
    // Only an empty job may lp refuse.
    for (auto it = refusedBy.cbegin(); it != refusedBy.cend(); ++it)
        EXPECT_EQ(cases[it.key()].kind, Empty) << "case " << it.key() << ": " << it.value().toStdString();
    for (int job : jobOf)
        ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), 300000) << jobLog(job).join('\n').toStdString();
    int good = 0;
    for (auto it = jobOf.cbegin(); it != jobOf.cend(); ++it)
        good += cases[it.key()].kind != Empty ? 1 : 0;
    ASSERT_EVENTUALLY(auditedDrawings().size() >= good && spoolFiles().isEmpty(), 180000)
        << output().right(3000).toStdString();
    // The name each job is stored under: a raw PostScript job's its file's,
    // another's (a raw PDF's too) as the scheduler holds it (which names a job
    // "Untitled" whose name holds control characters or bytes that are no
    // UTF-8), as text: UTF-8, or else the Windows code page an older driver
    // writes (a raw job's name of such bytes).
    const auto asText = [](const QByteArray &bytes) {
        QTextCodec::ConverterState state;
        const QString utf8 = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
        return state.invalidChars == 0 && state.remainingChars == 0
                   ? utf8
                   : QTextCodec::codecForName("windows-1252")->toUnicode(bytes);
    };
    QMap<int, QByteArray> nameOf;
    for (auto it = jobOf.cbegin(); it != jobOf.cend(); ++it) {
        const Kind kind = cases[it.key()].kind;
        nameOf.insert(it.key(), asText(kind == Raw ? cases[it.key()].title : jobName(it.value())).toUtf8());
    }
    const auto stored = auditedDrawings();
    for (auto it = jobOf.cbegin(); it != jobOf.cend(); ++it) {
        const Case &c = cases[it.key()];
        SCOPED_TRACE("case " + std::to_string(it.key()) + ": " + c.title.toHex().toStdString());
        const QString log = jobLog(it.value()).join('\n');
        const QByteArray &name = nameOf[it.key()];
        QList<QList<int>> pagesStored;
        for (const auto &s : stored) {
            if (s.first == name)
                pagesStored << s.second;
        }
        if (c.kind == Empty) {
            EXPECT_NE(jobEnd(it.value()).toStdString(), "completed") << log.toStdString();
            EXPECT_TRUE(pagesStored.isEmpty());
            continue;
        }
        EXPECT_EQ(jobEnd(it.value()).toStdString(), "completed") << log.toStdString();
        // The jobs of one name, each with its own pages.
        const int ofName = int(std::count(nameOf.cbegin(), nameOf.cend(), name));
        EXPECT_EQ(pagesStored.size(), ofName) << output().right(3000).toStdString();
        // Each page so often in turn as copies were asked; raw, the pages
        // whole so often.
        const QRegularExpression copiesOption(QStringLiteral("-n (\\d+)"));
        const auto copies = copiesOption.match(QString::fromLatin1(c.options));
        const int count = copies.hasMatch() ? copies.captured(1).toInt() : 1;
        QList<int> pages;
        if (QByteArray(c.options).contains("-o raw")) {
            for (int k = 0; k < count; ++k)
                pages << c.pages;
        } else {
            for (int lines : c.pages)
                for (int k = count; k > 0; --k)
                    pages << lines;
        }
        EXPECT_TRUE(pagesStored.contains(pages)) << pagesStored.size() << " stored of the name";
    }
    EXPECT_EQ(stored.size(), good);
    if (HasFailure()) {
        for (const auto &s : stored)
            std::cout << "stored: " << s.first.toHex().toStdString() << " " << s.first.toStdString() << std::endl;
    }
}

// The dashboard starts while its job database cannot be written (made
// immutable, which holds for root too) and jobs are printed meanwhile: none
// is reported completed unless it is kept for a later store, and once the
// file is writable again and the dashboard started again every job is
// completed and stored once, whole.
TEST_F(CupsQueueIntake, JobsPrintedToADashboardStartedOnAnUnwritableDatabaseAreStoredOnceLater)
{
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    output();
    const QStringList files{DatabaseNames::jobDatabasePath(), DatabaseNames::jobDatabasePath() + QStringLiteral("-wal"),
                            DatabaseNames::jobDatabasePath() + QStringLiteral("-shm")};
    const auto chattr = [&](const char *flag) {
        QStringList existing;
        for (const QString &f : files)
            if (QFileInfo::exists(f))
                existing << f;
        return QProcess::execute(QStringLiteral("chattr"), QStringList{QLatin1String(flag)} + existing) == 0;
    };
    if (!chattr("+i"))
        GTEST_SKIP() << "the file system does not make files immutable here";
    const auto writableAgain = qScopeGuard([&] { chattr("-i"); });
    log.clear();
    startDashboard();
    QMap<QString, int> lines;
    QList<int> jobs;
    for (int k = 1; k <= 3; ++k) {
        const QString title = QStringLiteral("Onto an unwritable database %1").arg(k);
        lines.insert(title, k);
        jobs << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("unwritable%1.ps").arg(k), linesJob(title, k)));
    }
    // The dashboard told of it, or ended, or the first job was settled.
    ASSERT_EVENTUALLY(output().contains("Database") || dashboard.state() == QProcess::NotRunning
                          || !jobEnd(jobs.first()).isEmpty(),
                      120000)
        << output().right(3000).toStdString();
    QTest::qWait(5000);
    std::cout << "[figures] dashboard " << (dashboard.state() == QProcess::Running ? "running" : "ended")
              << "; the jobs' ends:";
    for (int job : jobs)
        std::cout << " '" << jobEnd(job).toStdString() << "'";
    std::cout << std::endl;
    for (int job : jobs)
        EXPECT_NE(jobEnd(job).toStdString(), "aborted") << jobLog(job).join('\n').toStdString();
    if (dashboard.state() != QProcess::NotRunning) {
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
    }
    output();
    ASSERT_TRUE(chattr("-i"));
    EXPECT_TRUE(auditedJobs().isEmpty()) << auditedJobs().keys().join(QLatin1Char('|')).toStdString();
    startDashboard();
    ASSERT_NO_FATAL_FAILURE(expectCompleted(jobs, 180000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 180000));
}

// The dashboard restarts itself (its event loop left with the restart code,
// as after a clear or a compression of the database, or a change of unit)
// while two senders print a burst with lp into two queues, jobs being sent,
// converted and stored: the dashboard it starts takes over, CUPS completes
// every job and each is stored once, whole.
TEST_F(CupsQueueIntake, ABurstThroughTheDashboardsOwnRestartIsStoredOnce)
{
    const QStringList queues = addQueues(2);
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString program = binary(QStringLiteral("dashboard/TalvexDashboard"));
    // The dashboard that the restart starts is no child of the test.
    const auto endRestarted = qScopeGuard([&] {
        for (const qint64 pid : processesOf(program))
            ::kill(pid_t(pid), SIGTERM);
        (void)QTest::qWaitFor([&] { return processesOf(program).isEmpty(); }, 60000);
        for (const qint64 pid : processesOf(program))
            ::kill(pid_t(pid), SIGKILL);
    });
    QMap<QString, int> lines;
    for (int s = 0; s < 2; ++s) {
        QByteArray script;
        for (int k = 1; k <= 12; ++k) {
            const QString title = QStringLiteral("Through the restart %1-%2").arg(s).arg(k);
            lines.insert(title, k);
            script += lpLine({QStringLiteral("-d"), queues[s]}, title,
                             writeFile(QStringLiteral("restart%1-%2.ps").arg(s).arg(k),
                                       k % 3 == 0 ? slowLinesJob(title, k) : linesJob(title, k, k % 4 == 0 ? 2 << 20 : 0)));
        }
        startSender(script);
    }
    // Restarted while a job is taken and not stored yet.
    ASSERT_EVENTUALLY(auditedJobs().size() >= 2 && !spoolFiles().isEmpty(), 180000) << output().right(3000).toStdString();
    const qint64 first = dashboard.processId();
    const QByteArray gdbOutput = leaveEventLoop(first, -123456789);
    if (debuggerRefused(gdbOutput))
        GTEST_SKIP() << "this machine does not let a debugger attach to the dashboard";
    ASSERT_TRUE(dashboard.waitForFinished(120000)) << gdbOutput.toStdString();
    EXPECT_TRUE(output().contains("Detached process started: true")) << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(processesOf(program).size() == 1 && processesOf(program).first() != first, 120000);
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), 24);
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 300000));
    ASSERT_NO_FATAL_FAILURE(expectEachStoredOnce(lines, 180000));
}

// Names with parentheses that do not pair up, backslashes and letters
// outside ASCII, printed through the queue's filters and sent raw: each job
// is stored under the name CUPS holds for it. (A name that closed a
// parenthesis before it opened one, "a) (b", was stored as "(a) (b)".)
TEST_F(CupsQueueIntake, NamesWithParenthesesAreStoredAsCupsHoldsThem)
{
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const QStringList names{QStringLiteral("a) (b"), QStringLiteral("a) and (b"), QStringLiteral("x (y"),
                            QStringLiteral("(whole)"), QStringLiteral(") lead"), QStringLiteral("tail ("),
                            QStringLiteral("back\\slash ( ) \\"), QStringLiteral("Gr\u00fc\u00dfe) (\u65e5")};
    QMap<int, QList<int>> pagesOf;
    for (int k = 0; k < names.size(); ++k) {
        const QList<int> pages{k + 1, 2};
        const int job = lp(QStringLiteral("TalvexLaser"),
                           writeFile(QStringLiteral("named%1.ps").arg(k), pagesOfLines(pages)), {QStringLiteral("-t"), names[k]});
        ASSERT_GT(job, 0);
        pagesOf.insert(job, pages);
    }
    ASSERT_NO_FATAL_FAILURE(expectCompleted(pagesOf.keys(), 180000));
    ASSERT_EVENTUALLY(auditedPages().size() >= names.size() && spoolFiles().isEmpty(), 120000)
        << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    EXPECT_EQ(stored.size(), names.size());
    for (auto it = pagesOf.cbegin(); it != pagesOf.cend(); ++it) {
        const QString held = QString::fromUtf8(jobName(it.key()));
        SCOPED_TRACE(held.toStdString());
        const auto found = std::find_if(stored.cbegin(), stored.cend(), [&](const StoredJob &s) { return s.name == held; });
        ASSERT_NE(found, stored.cend()) << output().right(2000).toStdString();
        EXPECT_EQ(linesOfPages(found->drawing), it.value());
    }
}

// PostScript that shows no page (a header alone, settings and no drawing),
// through the queue's filters and raw: CUPS cancels it with the dashboard's
// reason, the operator is told that the job data is empty, and nothing is
// stored; a document that draws without showing its page (an EPS file sent
// raw) and the job after them are stored. (A blank job was stored and CUPS
// completed it; so it was still for an EPS file through the filters, whose
// drawing they clear.)
TEST_F(CupsQueueIntake, PostScriptWithoutAPageIsNotCompletedAndNothingOfItIsStored)
{
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const QByteArray header = "%!PS-Adobe-3.0\n%%Pages: 0\n%%EndComments\n%%EOF\n";
    const QByteArray settings = "%!PS-Adobe-3.0\n%%EndComments\n<< /PageSize [595 842] >> setpagedevice\n"
                                "/Helvetica findfont 12 scalefont setfont 2 setlinewidth\n%%EOF\n";
    QList<int> empty;
    for (const QStringList &how : {QStringList(), QStringList{QStringLiteral("-o"), QStringLiteral("raw")}}) {
        empty << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("header%1.ps").arg(how.size()), header), how);
        empty << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("settings%1.ps").arg(how.size()), settings), how);
    }
    const QByteArray eps = "%!PS-Adobe-3.0 EPSF-3.0\n%%Title: (Drawn, not shown)\n%%BoundingBox: 0 0 300 300\n"
                           "%%EndComments\n100 100 moveto 0 150 rlineto 3 setlinewidth stroke\n%%EOF\n";
    // The same EPS through the queue's filters: they put its drawing before
    // their page setup, which clears the page, and show no page.
    empty << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("filtered.eps"), eps));
    const int drawn = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("drawn.eps"), eps),
                         {QStringLiteral("-o"), QStringLiteral("raw")});
    const int after = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("after.ps"), pagesOfLines({3, 1})),
                         {QStringLiteral("-t"), QStringLiteral("After the empty ones")});
    for (int job : empty)
        ASSERT_NO_FATAL_FAILURE(expectCancelledByTheDashboard(job, 180000));
    ASSERT_NO_FATAL_FAILURE(expectCompleted({drawn, after}, 180000));
    ASSERT_EVENTUALLY(auditedPages().size() >= 2 && spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString();
    EXPECT_GE(output().count("Job data is empty!"), empty.size()) << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    ASSERT_EQ(stored.size(), 2) << output().right(3000).toStdString();
    EXPECT_EQ(stored[0].name.toStdString(), "Drawn, not shown");
    EXPECT_EQ(linesOfPages(stored[0].drawing), QList<int>({1}));
    EXPECT_EQ(stored[1].name.toStdString(), "After the empty ones");
    EXPECT_EQ(linesOfPages(stored[1].drawing), QList<int>({3, 1}));
}

namespace {
// A scheduler that keeps no history: a job that ended is forgotten at once.
class CupsQueueIntakeNoHistory : public CupsQueueIntake
{
protected:
    void SetUp() override
    {
        cupsd.addSetting("PreserveJobHistory No");
        CupsQueueIntake::SetUp();
    }
};
} // namespace

// A PDF printed raw in collated copies (its data names no title: it is
// named as CUPS shows it) that the dashboard took while a conversion held
// it up, and then was killed outright; CUPS forgets the job meanwhile
// (cancelled; its scheduler keeps no history). The dashboard that runs
// again takes the job in from its spool file under the name CUPS showed
// and with every copy in order. (It was stored without a name, the
// scheduler asked by the job's number knowing it no more, and with its
// pages once.)
TEST_F(CupsQueueIntakeNoHistory, ARawPdfTakenInAgainAfterAKillKeepsItsCupsNameAndCopiesWhenCupsHasForgottenIt)
{
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const QString converter = binary(QStringLiteral("dashboard/ghostscript/gswin64c"));
    const int before = lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("before.ps"), slowLinesJob(QStringLiteral("Before"), 3)),
                          {QStringLiteral("-o"), QStringLiteral("raw")});
    QList<qint64> held;
    ASSERT_NO_FATAL_FAILURE(holdConverters(converter, held));
    const QString source = writeFile(QStringLiteral("pages.ps"), pagesOfLines({2, 3}));
    const QString pdf = dir.filePath(QStringLiteral("pages.pdf"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, pdf}), 0);
    // From another queue: a queue sends one job at a time.
    const int job = lp(addQueues(2).last(), pdf,
                       {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-t"), QStringLiteral("Named by CUPS"),
                        QStringLiteral("-n"), QStringLiteral("2"), QStringLiteral("-o"), QStringLiteral("collate=true")});
    ASSERT_EVENTUALLY(jobLog(job).join('\n').contains(QStringLiteral("took the job; it converts it")), 60000)
        << jobLog(job).join('\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(killDashboard());
    for (qint64 pid : held)
        ::kill(pid_t(pid), SIGKILL);
    ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(job)}).isNull())
        << cupsd.error().toStdString();
    ASSERT_EVENTUALLY(jobState(job) == 0, 60000) << "CUPS still knows the job";
    startDashboard();
    waitForDashboard();
    ASSERT_NO_FATAL_FAILURE(expectCompleted({before}, 120000)) << output().right(8000).toStdString();
    ASSERT_EVENTUALLY(auditedPages().size() >= 2 && spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    ASSERT_EQ(stored.size(), 2) << output().right(3000).toStdString();
    const auto pdfJob = std::find_if(stored.cbegin(), stored.cend(), [](const StoredJob &s) { return s.name != QLatin1String("Before"); });
    ASSERT_NE(pdfJob, stored.cend());
    EXPECT_EQ(pdfJob->name.toStdString(), "Named by CUPS");
    EXPECT_EQ(linesOfPages(pdfJob->drawing), QList<int>({2, 3, 2, 3}));
}

// PDF that cairo writes (rsvg-convert's of a drawing, pdftocairo's of a
// document of lines; GTK programs print so), through the queue's filters:
// its lines are stored as lines, page by page, as from the same PDF sent
// raw, and no page is a picture. (Each page reached the suite as one
// picture of 300 dpi.)
TEST_F(CupsQueueIntake, CairoPdfThroughTheQueueKeepsItsLines)
{
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const QString drawing = writeFile(QStringLiteral("drawing.svg"),
                                      "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
                                      "<path d='M10 10 L290 190' stroke='black' stroke-width='2' fill='none'/>"
                                      "<path d='M10 190 L290 10' stroke='black' stroke-width='2' fill='none'/></svg>");
    const QString lines = writeFile(QStringLiteral("lines.ps"), pagesOfLines({2, 3}));
    const QList<QStringList> make{
        {QStringLiteral("rsvg-convert"), QStringLiteral("-f"), QStringLiteral("pdf"), QStringLiteral("-o"),
         dir.filePath(QStringLiteral("rsvg.pdf")), drawing},
        {QStringLiteral("ps2pdf"), lines, dir.filePath(QStringLiteral("gs.pdf"))},
        {QStringLiteral("pdftocairo"), QStringLiteral("-pdf"), dir.filePath(QStringLiteral("gs.pdf")),
         dir.filePath(QStringLiteral("cairo.pdf"))}};
    for (const QStringList &command : make) {
        QProcess p;
        p.start(command.first(), command.mid(1));
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << command.join(QLatin1Char(' ')).toStdString();
    }
    const struct {
        const char *title, *file;
        QList<int> pages;
    } cases[] = {{"rsvg PDF", "rsvg.pdf", {2}}, {"cairo PDF", "cairo.pdf", {2, 3}}};
    QList<int> jobs;
    for (const auto &c : cases) {
        for (const bool raw : {false, true}) {
            QStringList options{QStringLiteral("-t"), QLatin1String(c.title) + (raw ? QStringLiteral(" raw") : QString())};
            if (raw)
                options << QStringLiteral("-o") << QStringLiteral("raw");
            jobs << lp(QStringLiteral("TalvexLaser"), dir.filePath(QLatin1String(c.file)), options);
        }
    }
    ASSERT_NO_FATAL_FAILURE(expectCompleted(jobs, 180000));
    ASSERT_EVENTUALLY(auditedPages().size() >= jobs.size() && spoolFiles().isEmpty(), 120000)
        << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    ASSERT_EQ(stored.size(), jobs.size());
    for (int k = 0; k < stored.size(); ++k) {
        SCOPED_TRACE(stored[k].name.toStdString());
        const QByteArray drawn =
            sql(QStringLiteral("SELECT CAST(JobData AS TEXT) FROM JobData WHERE ID = %1").arg(stored[k].drawing)).toUtf8();
        EXPECT_EQ(drawn.count("<image"), 0);
        // Each under the name CUPS shows for it, the raw PDF too (its data
        // names no title: it was stored without a name).
        EXPECT_EQ(stored[k].name.toStdString(), std::string(cases[k / 2].title) + (k % 2 ? " raw" : ""));
        EXPECT_EQ(linesPerPage(drawn), cases[k / 2].pages);
    }
}

namespace {

// Free bytes of the file system of the path.
qint64 freeBytes(const QString &path)
{
    return QStorageInfo(path).bytesAvailable();
}

} // namespace

// The dashboard's whole data folder (the job database, the spool folder,
// the converter's scratch files) on a small disk that fills while four
// senders print a burst of small and large jobs of several pages, some as
// PDF; then room is made. Every job CUPS completes is stored once, with
// each of its pages and their lines; a job CUPS did not complete is not
// stored.
class CupsQueueIntakeFullDisk : public CupsQueueIntake, public ::testing::WithParamInterface<bool>
{
};

TEST_P(CupsQueueIntakeFullDisk, ABurstIntoADiskThatFillsIsStoredOnceWholeOrLeftWithCups)
{
    const bool killedWhileFull = GetParam();
    const QString data = DatabaseNames::appDataFolder();
    // Mounted over what earlier tests left there, which it hides: the
    // dashboard starts on a new database.
    QDir().mkpath(data);
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=48m"), QStringLiteral("tmpfs"), data})
        != 0)
        GTEST_SKIP() << "no memory disk can be mounted here";
    const auto unmount = qScopeGuard([&] {
        if (dashboard.state() != QProcess::NotRunning) {
            dashboard.kill();
            dashboard.waitForFinished(30000);
        }
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), data});
    });
    const QStringList queues = addQueues(4);
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    // Filled but for a little room: the first jobs go in, then the disk is
    // full.
    const QString filler = data + QStringLiteral("filler");
    {
        QFile f(filler);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const qint64 leave = 1536 << 10;
        const QByteArray block(1 << 16, 'f');
        while (freeBytes(data) > leave + block.size())
            ASSERT_EQ(f.write(block), block.size());
        f.close();
    }
    const QList<QSize> sizes{{595, 842}, {842, 595}, {612, 792}};
    QMap<int, StoredJob> wanted; // by the lines of each page, every job its own
    QMap<int, QString> titleOf;  // the same, by the order printed
    QList<int> order;
    for (int q = 0; q < queues.size(); ++q) {
        QByteArray script;
        for (int k = 0; k < 12; ++k) {
            const int lines = 1 + 20 * q + k;
            const int pages = 1 + (q + k) % 3;
            const QString title = QStringLiteral("Full disk %1 'q%2' «%3»").arg(lines).arg(q).arg(k);
            const QString name = QStringLiteral("full%1").arg(lines);
            QByteArray ps = pagesJob(sizes.mid(0, pages), lines, title.toUtf8());
            QStringList options{QStringLiteral("-d"), queues[q]};
            QString file;
            if (k % 4 == 1) // large
                ps.insert(ps.indexOf("%%EndComments\n"), QByteArray("% padding as a big job has\n").repeated(40000 * (1 + q % 2)));
            if (k % 4 == 3) {
                const QString source = writeFile(name + QStringLiteral(".ps"), ps);
                file = dir.filePath(name + QStringLiteral(".pdf"));
                ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, file}), 0);
            } else {
                file = writeFile(name + QStringLiteral(".ps"), ps);
                options << QStringLiteral("-o") << QStringLiteral("raw");
            }
            wanted.insert(lines, {k % 4 == 3 ? QString() : title, lines * pages, pages, QString()});
            order << lines;
            script += lpLine(options, title, file);
        }
        startSender(script);
    }
    ASSERT_EVENTUALLY(output().contains("could not be written to the disk") || output().contains("Could not store the job"),
                      180000)
        << output().right(3000).toStdString();
    QTest::qWait(5000);
    if (killedWhileFull) {
        // Killed outright while the disk is full, and started again on it
        // still full for a while.
        ASSERT_NO_FATAL_FAILURE(killDashboard());
        startDashboard();
        waitForDashboard();
        QTest::qWait(8000);
    }
    ASSERT_TRUE(QFile::remove(filler));
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), order.size());
    for (int job : printed)
        ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), 300000) << jobLog(job).join('\n').toStdString();
    // What was kept for the next start is taken in then.
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    output();
    startDashboard();
    waitForDashboard();
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 180000) << spoolFiles().join(' ').toStdString() << "\n" << output().toStdString();
    QTest::qWait(3000);
    // Each job by the lines of each of its pages, its own.
    QMultiMap<int, StoredJob> byLines;
    for (const StoredJob &job : auditedPages())
        byLines.insert(job.pages > 0 && job.lines % job.pages == 0 ? job.lines / job.pages : -job.lines, job);
    int completed = 0;
    // The senders' jobs in their order: sender by sender.
    for (int i = 0; i < printed.size(); ++i) {
        const int all = order[i];
        const StoredJob &want = wanted[all];
        SCOPED_TRACE(QStringLiteral("job %1 of %2 lines a page").arg(printed[i]).arg(all).toStdString());
        const QString end = jobEnd(printed[i]);
        if (end == QLatin1String("completed")) {
            ++completed;
            ASSERT_EQ(byLines.count(all), 1) << jobLog(printed[i]).join('\n').toStdString();
            EXPECT_EQ(byLines.value(all).pages, want.pages);
            EXPECT_EQ(byLines.value(all).lines, want.lines);
            if (!want.name.isEmpty())
                EXPECT_EQ(byLines.value(all).name.toStdString(), want.name.toStdString());
        } else {
            EXPECT_EQ(byLines.count(all), 0) << end.toStdString() << "\n" << jobLog(printed[i]).join('\n').toStdString();
        }
    }
    std::cout << "[figures] " << completed << " of " << printed.size() << " completed" << std::endl;
    EXPECT_EQ(byLines.size(), completed) << output().right(3000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(RunningOrKilled, CupsQueueIntakeFullDisk, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "KilledWhileFull" : "Running");
                         });

namespace {
QString sqliteWithin2s(const QString &statements);
} // namespace

// The dashboard's data folder on a small disk that is full while a job is on
// show in the incoming dialog and more jobs come in (none can be written,
// and CUPS sends them again): the job on show would be filed among the
// temporary jobs to make way for each, and the database refuses every such
// save. The operator hears of it once, not at every job that comes in (a
// box for each, dozens in a burst), and the job stays on show, stored as it
// came in.
TEST_F(CupsQueueIntake, SavesRefusedByAFullDatabaseAsJobsComeInAreToldOnce)
{
    const QString data = DatabaseNames::appDataFolder();
    QDir().mkpath(data);
    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    QStringLiteral("size=48m"), QStringLiteral("tmpfs"), data})
        != 0)
        GTEST_SKIP() << "no memory disk can be mounted here";
    const auto unmount = qScopeGuard([&] {
        if (dashboard.state() != QProcess::NotRunning) {
            dashboard.kill();
            dashboard.waitForFinished(30000);
        }
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), data});
    });
    startDashboard();
    waitForDashboard();
    auditStoredJobs();
    const QString shown = QStringLiteral("On show as the disk fills");
    lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("shown.ps"), linesJob(shown, 2)));
    ASSERT_EVENTUALLY(auditedJobs().count(shown) == 1, 120000) << output().right(3000).toStdString();
    // The log emptied first: each commit is copied into the file at once,
    // and the log is then written again from its start, so that the room it
    // already has would take the next saves on a full disk.
    ASSERT_EQ(sqliteWithin2s(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")).toStdString(), "0|0|0");
    const QString filler = data + QStringLiteral("filler");
    {
        QFile f(filler);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray block(1 << 12, 'f');
        while (f.write(block) == block.size()) {
        }
    }
    // Each job that comes in is dropped at once (its sender keeps it) and
    // the job on show tries to make way for it: four refused saves. The
    // move is a part of the save that files the job, refused with it as a
    // whole when it is committed.
    const QByteArray refusedSave = "Could not commit a save";
    const auto refusals = [&] { return output().count(refusedSave); };
    for (int k = 1; k <= 4 && refusals() < 4; ++k) {
        const int before = refusals();
        lp(QStringLiteral("TalvexLaser"),
           writeFile(QStringLiteral("later%1.ps").arg(k), linesJob(QStringLiteral("Later %1").arg(k), 1 + k)));
        ASSERT_EVENTUALLY(refusals() > before, 120000) << output().right(3000).toStdString();
    }
    ASSERT_EVENTUALLY(refusals() >= 4, 120000) << output().right(3000).toStdString();
    // What the operator saw up to the fourth refusal.
    int at = -1;
    for (int n = 0; n < 4; ++n)
        at = log.indexOf(refusedSave, at + 1);
    const QByteArray told = log.left(at);
    EXPECT_EQ(told.count("The job could not be saved to the database"), 1) << told.right(4000).toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(shown)), QStringLiteral("1"));
    ASSERT_TRUE(QFile::remove(filler));
}

// Two hundred jobs from eight senders at once, each as fast as lp goes,
// into four queues: one-page jobs sent raw beside large ones of several
// pages through the queue's filters and PDFs, under names with quotes,
// letters outside ASCII and a slash; the job manager is open, the dashboard
// is ended and started again, then killed outright and started again, in
// the middle. Every job CUPS completes is stored once, under its name,
// with each of its pages and their lines.
TEST_F(CupsQueueIntake, TwoHundredJobsOfEightSendersThroughRestartsAreEachStoredOnceWhole)
{
    const QStringList queues = addQueues(4);
    startDashboard({QStringLiteral("--open-jm")});
    waitForDashboard();
    auditStoredPages();
    const QList<QSize> sizes{{595, 842}, {612, 792}, {420, 595}};
    QMap<QString, StoredJob> wanted;
    for (int s = 0; s < 8; ++s) {
        QByteArray script;
        for (int k = 0; k < 25; ++k) {
            const int n = 25 * s + k;
            const QString title = QStringLiteral("Shop %1 «%2» \"s%3\" a/b").arg(n).arg(QChar(0x4e00 + n)).arg(s);
            const QString name = QStringLiteral("shop%1").arg(n);
            const int lines = 1 + n % 60;
            const int pages = 1 + (n / 3) % 3;
            QByteArray ps = pagesJob(sizes.mid(0, pages), lines, title.toUtf8());
            QStringList options{QStringLiteral("-d"), queues[s % queues.size()]};
            QString file;
            switch (n % 5) {
            case 0: // large, through the filters
                ps.insert(ps.indexOf("%%EndComments\n"), QByteArray("% padding as a big job has\n").repeated(20000));
                file = writeFile(name + QStringLiteral(".ps"), ps);
                break;
            case 1: { // PDF
                const QString source = writeFile(name + QStringLiteral(".ps"), ps);
                file = dir.filePath(name + QStringLiteral(".pdf"));
                ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, file}), 0);
                break;
            }
            default: // raw
                file = writeFile(name + QStringLiteral(".ps"), ps);
                options << QStringLiteral("-o") << QStringLiteral("raw");
            }
            wanted.insert(title, {title, lines * pages, pages, QString()});
            script += lpLine(options, title, file);
        }
        startSender(script);
    }
    ASSERT_EVENTUALLY(auditedPages().size() >= 40, 300000) << output().right(3000).toStdString();
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    output();
    startDashboard();
    waitForDashboard();
    ASSERT_EVENTUALLY(auditedPages().size() >= 110, 300000) << output().right(3000).toStdString();
    ASSERT_NO_FATAL_FAILURE(killDashboard());
    startDashboard();
    waitForDashboard();
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), wanted.size());
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 600000));
    ASSERT_EVENTUALLY(auditedPages().size() >= wanted.size() && spoolFiles().isEmpty(), 300000)
        << spoolFiles().join(' ').toStdString() << output().right(3000).toStdString();
    QTest::qWait(3000);
    QMultiMap<QString, StoredJob> byName;
    for (const StoredJob &job : auditedPages())
        byName.insert(job.name, job);
    for (const StoredJob &want : wanted) {
        SCOPED_TRACE(want.name.toStdString());
        ASSERT_EQ(byName.count(want.name), 1) << "stored once";
        EXPECT_EQ(byName.value(want.name).pages, want.pages);
        EXPECT_EQ(byName.value(want.name).lines, want.lines);
    }
    EXPECT_EQ(byName.size(), wanted.size());
    for (const qint64 pid : processesOf(binary(QStringLiteral("job-manager/TalvexJobManager"))))
        ::kill(pid_t(pid), SIGKILL);
}

namespace {

// The trigger that records every new job as it is stored: its name, the
// lines each page strokes (as a list), in the order of storing.
const char kAuditOrderedPages[] =
    "DROP TABLE IF EXISTS TestInOrder; CREATE TABLE TestInOrder (Name TEXT, Lines TEXT, Images INTEGER);"
    "CREATE TRIGGER IF NOT EXISTS TestInOrderJob AFTER INSERT ON NewJobs BEGIN "
    "INSERT INTO TestInOrder SELECT new.Name, CAST(d.JobData AS TEXT), "
    "(LENGTH(CAST(d.JobData AS TEXT)) - LENGTH(REPLACE(CAST(d.JobData AS TEXT), '<image', ''))) / 6 "
    "FROM JobData d WHERE d.ID = new.JobDataID; END;";

struct InOrder {
    QString name;
    QList<int> lines;
    int images = 0;
};

QList<InOrder> storedInOrder(const std::function<QString(const QString &)> &query)
{
    QList<InOrder> jobs;
    const QString rows = query(QStringLiteral("SELECT hex(Name) || '|' || hex(Lines) || '|' || Images FROM TestInOrder ORDER BY rowid"));
    for (const QString &row : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs.append({QString::fromUtf8(QByteArray::fromHex(row.section(QLatin1Char('|'), 0, 0).toLatin1())),
                     linesPerPage(QByteArray::fromHex(row.section(QLatin1Char('|'), 1, 1).toLatin1())),
                     row.section(QLatin1Char('|'), 2, 2).toInt()});
    return jobs;
}

} // namespace

// Two operators print at once into three queues each (small jobs, jobs of
// several pages, large ones, pages of pictures and PDF) while the first
// one's database is held by another program for a while and the second
// one's dashboard is killed and started again: CUPS completes every job,
// and each is stored once, in its own operator's database only, under its
// title, with its pages as they were printed, each queue's jobs in the
// order they were printed.
TEST_F(CupsQueueIntake, TwoOperatorsPrintingIntoThreeQueuesAtOnceGetEachJobOnceInOrder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a dashboard of a second user is started by root";
    SecondUserDashboard other("daemon");
    ASSERT_TRUE(other.valid());
    const QStringList queues = addQueues(3);
    startDashboard();
    other.start();
    waitForDashboard();
    ASSERT_EVENTUALLY(other.running(), 60000) << other.output().right(3000).toStdString();
    sql(QLatin1String(kAuditOrderedPages));
    other.sql(QLatin1String(kAuditOrderedPages));
    struct Wanted {
        QList<int> lines;
        bool pictures = false;
    };
    const QStringList users{backendUserName(), other.name};
    QMap<QString, Wanted> wanted[2];
    QMap<QString, QStringList> order[2]; // by queue
    for (int u = 0; u < 2; ++u) {
        for (int q = 0; q < 3; ++q) {
            QByteArray script;
            for (int k = 0; k < 6; ++k) {
                const QString title = QStringLiteral("%1 %2 «%3» #%4").arg(users[u], queues[q]).arg(QChar(0x4e00 + 10 * q + k)).arg(k);
                const QString name = QStringLiteral("u%1q%2k%3").arg(u).arg(q).arg(k);
                QStringList options{QStringLiteral("-d"), queues[q], QStringLiteral("-U"), users[u]};
                const int lines = 1 + (u * 15 + q * 5 + k) % 23;
                QString file;
                Wanted want;
                switch ((k + q + u) % 5) {
                case 0: // small, raw, named by CUPS alone
                    file = writeFile(name + QStringLiteral(".ps"), linesJob(QString(), lines).replace("%%Title: \n", ""));
                    options << QStringLiteral("-o") << QStringLiteral("raw");
                    want.lines = {lines};
                    break;
                case 1: // several pages through the filters
                    file = writeFile(name + QStringLiteral(".ps"), pagesJob({{595, 842}, {612, 792}, {420, 595}}, {lines, lines + 1, lines + 2}, title.toUtf8()));
                    want.lines = {lines, lines + 1, lines + 2};
                    break;
                case 2: // large, raw
                    file = writeFile(name + QStringLiteral(".ps"), linesJob(title, lines, 12 << 20));
                    options << QStringLiteral("-o") << QStringLiteral("raw");
                    want.lines = {lines};
                    break;
                case 3: // pages of pictures
                    file = writeFile(name + QStringLiteral(".ps"), picturesJob(title, 2, 200));
                    options << QStringLiteral("-o") << QStringLiteral("raw");
                    want.lines = countingUp(2);
                    want.pictures = true;
                    break;
                default: { // PDF
                    const QString source = writeFile(name + QStringLiteral(".ps"), linesJob(title, lines));
                    file = dir.filePath(name + QStringLiteral(".pdf"));
                    EXPECT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, file}), 0);
                    want.lines = {lines};
                }
                }
                wanted[u].insert(title, want);
                order[u][queues[q]] << title;
                script += lpLine(options, title, file);
            }
            startSender(script);
        }
    }
    // The first operator's database is held until jobs wait for it: the
    // next job of each queue is taken behind the one kept.
    auto holder = std::make_unique<DatabaseHeldElsewhere>(DatabaseNames::jobDatabasePath());
    ASSERT_TRUE(holder->held());
    ASSERT_EVENTUALLY(output().contains("will be stored as soon as the database is available"), 180000)
        << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(spoolFiles().size() >= 3, 120000) << spoolFiles().join(' ').toStdString();
    // and ends meanwhile, killed; the hold ends as it starts again.
    ASSERT_NO_FATAL_FAILURE(killDashboard());
    startDashboard();
    ASSERT_TRUE(holder->release());
    holder.reset();
    waitForDashboard();
    // The second one's dashboard is killed twice as it stores them.
    for (const int some : {3, 12}) {
        ASSERT_EVENTUALLY(storedInOrder([&](const QString &q) { return other.sql(q); }).size() >= some, 240000)
            << other.output().right(3000).toStdString();
        other.kill();
        other.start();
        ASSERT_EVENTUALLY(other.running(), 60000) << other.output().right(3000).toStdString();
    }
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), 36);
    ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 600000));
    const auto otherSql = [&](const QString &q) { return other.sql(q); };
    const std::function<QString(const QString &)> queries[2] = {[](const QString &q) { return sql(q); }, otherSql};
    const QString spools[2] = {DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"), other.spoolFolder()};
    for (int u = 0; u < 2; ++u) {
        SCOPED_TRACE(users[u].toStdString());
        ASSERT_EVENTUALLY(storedInOrder(queries[u]).size() >= wanted[u].size()
                              && QDir(spools[u]).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                          300000)
            << (u ? other.output() : output()).right(3000).toStdString();
        const QList<InOrder> stored = storedInOrder(queries[u]);
        QMap<QString, QStringList> storedOrder;
        for (const InOrder &s : stored) {
            SCOPED_TRACE(s.name.toStdString());
            ASSERT_TRUE(wanted[u].contains(s.name)) << "a job not printed by this user";
            EXPECT_EQ(s.lines, wanted[u].value(s.name).lines);
            if (wanted[u].value(s.name).pictures)
                EXPECT_GE(s.images, 6);
            storedOrder[s.name.section(QLatin1Char(' '), 1, 1)] << s.name;
        }
        EXPECT_EQ(stored.size(), wanted[u].size());
        for (const QString &queue : queues)
            EXPECT_EQ(storedOrder.value(queue).join(QLatin1String(" | ")).toStdString(),
                      order[u].value(queue).join(QLatin1String(" | ")).toStdString()) << queue.toStdString();
    }
}

// The same queues with backends that wait twenty seconds at a time for a
// dashboard that is not running, longer than a job making way is held (as
// five minutes are longer than a minute by default).
class CupsQueueIntakeLongWait : public CupsQueueIntake
{
protected:
    CupsQueueIntakeLongWait() { waitSeconds = "20"; }
};

// Jobs of an operator whose dashboard is not running yet, printed beside
// another operator's: the first makes way for the other's job and is
// held; the next one waits for the dashboard meanwhile, and the first is
// released behind it. The dashboard starts then: each job is stored once,
// in the order printed. (The job waiting went first: a job released from
// making way was not taken for one to go after.)
TEST_F(CupsQueueIntakeLongWait, JobsOfADashboardNotRunningYetArriveInTheirOrderAfterMakingWay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a dashboard of a second user is started by root";
    SecondUserDashboard other("bin");
    ASSERT_TRUE(other.valid());
    other.start();
    ASSERT_EVENTUALLY(other.running(), 60000) << other.output().right(3000).toStdString();
    QStringList order;
    QList<int> mine;
    const auto print = [&](int k) {
        const QString title = QStringLiteral("Waiting in turn %1").arg(k);
        order << title;
        mine << lp(QStringLiteral("TalvexLaser"), writeFile(QStringLiteral("turn%1.ps").arg(k), linesJob(title, k)),
                   {QStringLiteral("-o"), QStringLiteral("raw")});
    };
    print(1);
    const int others = lp(QStringLiteral("TalvexLaser"),
                          writeFile(QStringLiteral("others.ps"), linesJob(QStringLiteral("The other's"), 2)),
                          {QStringLiteral("-o"), QStringLiteral("raw"), QStringLiteral("-U"), other.name});
    print(2);
    print(3);
    ASSERT_NO_FATAL_FAILURE(expectCompleted({others}, 120000));
    // The first is released while the second waits for the dashboard.
    ASSERT_EVENTUALLY(jobLog(mine[0]).join('\n').contains(QStringLiteral("Other jobs go first")), 60000)
        << jobLog(mine[0]).join('\n').toStdString();
    ASSERT_EVENTUALLY(jobState(mine[0]) == IPP_JSTATE_PENDING && jobState(mine[1]) == IPP_JSTATE_PROCESSING, 60000)
        << jobLog(mine[0]).join('\n').toStdString() << jobLog(mine[1]).join('\n').toStdString();
    startDashboard();
    ASSERT_NO_FATAL_FAILURE(expectCompleted(mine, 180000));
    // In the order they were stored: that of their drawings (the jobs of
    // the tests before in this database left out).
    const auto storedOrder = [] {
        return sql(QStringLiteral("SELECT n.Name FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL SELECT Name, "
                                  "JobDataID FROM Jobs) n JOIN JobData d ON d.ID = n.JobDataID "
                                  "WHERE n.Name LIKE 'Waiting in turn %' ORDER BY d.ID"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    };
    ASSERT_EVENTUALLY(storedOrder().size() >= 3 && spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString();
    EXPECT_EQ(storedOrder().join(QLatin1String(" | ")).toStdString(), order.join(QLatin1String(" | ")).toStdString())
        << jobLog(mine[1]).join('\n').toStdString();
}

// Two operators print bursts into two queues while another program holds
// the first one's job database: the second one's jobs are completed and
// stored while it stays held, each once, in the order printed, as the
// first one's jobs waiting for the database make way for them. Once the
// database is free, the first one's jobs are completed and stored once
// each, in their order; none is completed before then but the one the
// dashboard kept. (The queue sent the first operator's next job and its
// backend waited to hear that it was stored: the second operator's jobs
// waited for as long as the database was held.)
TEST_F(CupsQueueIntake, OtherUsersJobsPassJobsWaitingForAHeldDatabase)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a dashboard of a second user is started by root";
    SecondUserDashboard other("games");
    ASSERT_TRUE(other.valid());
    const QStringList queues = addQueues(2);
    startDashboard();
    other.start();
    waitForDashboard();
    ASSERT_EVENTUALLY(other.running(), 60000) << other.output().right(3000).toStdString();
    sql(QLatin1String(kAuditOrderedPages));
    other.sql(QLatin1String(kAuditOrderedPages));
    auto holder = std::make_unique<DatabaseHeldElsewhere>(DatabaseNames::jobDatabasePath());
    ASSERT_TRUE(holder->held());
    const QStringList users{backendUserName(), other.name};
    QMap<QString, QList<int>> wanted[2];
    QMap<QString, QStringList> order[2]; // by queue
    for (int u = 0; u < 2; ++u) {
        for (int q = 0; q < 2; ++q) {
            QByteArray script;
            for (int k = 0; k < 8; ++k) {
                const QString title = QStringLiteral("%1 %2 #%3").arg(users[u], queues[q]).arg(k);
                const int lines = 1 + (u * 7 + q * 3 + k) % 11;
                QStringList options{QStringLiteral("-d"), queues[q], QStringLiteral("-U"), users[u]};
                if (k % 2 == 0)
                    options << QStringLiteral("-o") << QStringLiteral("raw");
                script += lpLine(options, title,
                                 writeFile(QStringLiteral("u%1q%2k%3.ps").arg(u).arg(q).arg(k), linesJob(title, lines)));
                wanted[u].insert(title, {lines});
                order[u][queues[q]] << title;
            }
            startSender(script);
        }
    }
    QList<int> printed;
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), 32);
    QList<int> ofUser[2];
    for (int job : printed) {
        const bool mine = jobName(job).startsWith(users[0].toUtf8() + ' ');
        ofUser[mine ? 0 : 1] << job;
    }
    ASSERT_EQ(ofUser[0].size(), 16);
    const auto otherSql = [&](const QString &q) { return other.sql(q); };
    const std::function<QString(const QString &)> queries[2] = {[](const QString &q) { return sql(q); }, otherSql};
    const QString spools[2] = {DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"), other.spoolFolder()};
    // Each job stored once, in its own operator's database, with its lines,
    // each queue's jobs in the order printed.
    const auto expectStoredInOrder = [&](int u) {
        SCOPED_TRACE(users[u].toStdString());
        ASSERT_EVENTUALLY(storedInOrder(queries[u]).size() >= wanted[u].size()
                              && QDir(spools[u]).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                          300000)
            << (u ? other.output() : output()).right(3000).toStdString();
        const QList<InOrder> stored = storedInOrder(queries[u]);
        QMap<QString, QStringList> storedOrder;
        for (const InOrder &s : stored) {
            SCOPED_TRACE(s.name.toStdString());
            ASSERT_TRUE(wanted[u].contains(s.name)) << "a job not printed by this user";
            EXPECT_EQ(s.lines, wanted[u].value(s.name));
            storedOrder[s.name.section(QLatin1Char(' '), 1, 1)] << s.name;
        }
        EXPECT_EQ(stored.size(), wanted[u].size());
        for (const QString &queue : queues)
            EXPECT_EQ(storedOrder.value(queue).join(QLatin1String(" | ")).toStdString(),
                      order[u].value(queue).join(QLatin1String(" | ")).toStdString()) << queue.toStdString();
    };
    // The second operator's jobs pass while the database stays held.
    ASSERT_NO_FATAL_FAILURE(expectCompleted(ofUser[1], 240000));
    expectStoredInOrder(1);
    int madeWay = 0;
    for (int job : ofUser[0]) {
        const QString log = jobLog(job).join('\n');
        madeWay += log.contains(QStringLiteral("Other jobs go first while the job database of"));
        if (!jobEnd(job).isEmpty())
            EXPECT_TRUE(log.contains(QStringLiteral("keeps the job"))) << log.toStdString();
    }
    std::cout << "[figures] " << madeWay << " of the first operator's jobs made way" << std::endl;
    EXPECT_GE(madeWay, 1);
    ASSERT_TRUE(holder->release());
    holder.reset();
    ASSERT_NO_FATAL_FAILURE(expectCompleted(ofUser[0], 300000));
    expectStoredInOrder(0);
}

// A shop's afternoon: two operators print thirty jobs each at once into
// three queues (a tiny job, pages through the filters, five megabytes sent
// raw, PDF, copies, names with quotes, letters outside ASCII and line
// feeds) while another program writes the first one's job database again
// and again as the job manager does, the first one's dashboard is ended and
// started again and the second one's killed, and a large job is cancelled
// in CUPS as it is sent. Every job CUPS completed is stored once, whole,
// under the name CUPS holds, in its own operator's database, each queue's
// jobs in the order they were printed; the cancelled job at most once, and
// whole.
TEST_F(CupsQueueIntake, AShopsBurstOfTwoOperatorsThroughARestartACancelAndABusyDatabaseIsStoredOnceInOrder)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "a dashboard of a second user is started by root";
    SecondUserDashboard other("man");
    ASSERT_TRUE(other.valid());
    const QStringList queues = addQueues(3);
    startDashboard({QStringLiteral("--open-jm")});
    other.start();
    waitForDashboard();
    ASSERT_EVENTUALLY(other.running(), 60000) << other.output().right(3000).toStdString();
    sql(QLatin1String(kAuditOrderedPages));
    other.sql(QLatin1String(kAuditOrderedPages));
    // The other writer: short write transactions, twenty a second.
    ChildProcess writer;
    const QString stop = dir.filePath(QStringLiteral("stop-writing"));
    ChildProcesses::start(writer, QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("while [ ! -e '%1' ]; do sqlite3 -cmd '.timeout 20000' '%2' 'BEGIN IMMEDIATE; "
                                 "CREATE TABLE IF NOT EXISTS TestOtherWriter (At TEXT); INSERT INTO TestOtherWriter "
                                 "VALUES (datetime()); COMMIT;' || exit 1; sleep 0.05; done")
                      .arg(stop, DatabaseNames::jobDatabasePath())});
    const auto stopWriter = qScopeGuard([&] {
        writeFile(QFileInfo(stop).fileName(), "");
        writer.waitForFinished(30000);
    });
    const QStringList users{backendUserName(), other.name};
    struct Printed {
        int user = 0;
        QString queue;
        QList<int> pages; // the lines of each page, the first page's its own
    };
    const int perQueue = 10;
    QList<Printed> jobs; // in the order of the senders' lines
    for (int u = 0; u < 2; ++u) {
        for (int q = 0; q < 3; ++q) {
            QByteArray script;
            for (int k = 0; k < perQueue; ++k) {
                const int n = 1 + q * perQueue + k;
                QString title = QStringLiteral("%1 %2 #%3 «%4» \"q\" 'a'").arg(users[u], queues[q]).arg(k).arg(QChar(0x4e00 + n));
                const QString name = QStringLiteral("u%1q%2k%3").arg(u).arg(q).arg(k);
                QStringList options{QStringLiteral("-d"), queues[q], QStringLiteral("-U"), users[u]};
                Printed job{u, queues[q], {}};
                QString file;
                switch (k % 5) {
                case 0: // tiny, raw, named by CUPS
                    title += QStringLiteral("\nsecond line");
                    file = writeFile(name + QStringLiteral(".ps"), pagesOfLines({n}));
                    options << QStringLiteral("-o") << QStringLiteral("raw");
                    job.pages = {n};
                    break;
                case 1: // pages through the filters, in two copies
                    title += QStringLiteral("\nsecond line");
                    file = writeFile(name + QStringLiteral(".ps"), pagesJob({{595, 842}, {612, 792}, {420, 595}}, {n, 1, 2}));
                    options << QStringLiteral("-n") << QStringLiteral("2");
                    job.pages = {n, n, 1, 1, 2, 2};
                    break;
                case 2: { // five megabytes, raw, converted for a while
                    QByteArray large = pagesOfLines({n}, title.toUtf8());
                    large.insert(large.indexOf("%%EndComments\n") + 14,
                                 QByteArray("% padding as a large job has\n").repeated((5 << 20) / 29) + "0 1 4000000 { pop } for\n");
                    file = writeFile(name + QStringLiteral(".ps"), large);
                    options << QStringLiteral("-o") << QStringLiteral("raw");
                    job.pages = {n};
                    break;
                }
                case 3: { // PDF
                    const QString source = writeFile(name + QStringLiteral("-source.ps"), pagesOfLines({n, 3}));
                    file = dir.filePath(name + QStringLiteral(".pdf"));
                    ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, file}), 0);
                    job.pages = {n, 3};
                    break;
                }
                default: // pages, raw, in three copies (the file whole each time)
                    file = writeFile(name + QStringLiteral(".ps"), pagesOfLines({n, 2, 1}, title.toUtf8()));
                    options << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("-n") << QStringLiteral("3");
                    job.pages = {n, 2, 1, n, 2, 1, n, 2, 1};
                }
                jobs << job;
                script += lpLine(options, title, file);
            }
            startSender(script);
        }
    }
    QList<int> printed; // in the order of the senders' lines
    ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
    ASSERT_EQ(printed.size(), jobs.size());
    // The first large job of mine whose backend runs is cancelled.
    int cancelled = 0;
    (void)QTest::qWaitFor(
        [&] {
            for (int i = 0; i < 3 * perQueue && !cancelled; ++i) {
                if (i % perQueue % 5 == 2 && backendRuns(printed[i]) > 0 && jobEnd(printed[i]).isEmpty())
                    cancelled = printed[i];
            }
            return cancelled != 0;
        },
        120000);
    if (cancelled && cupsd.run(QStringLiteral("cancel"), {QString::number(cancelled)}).isNull()) {
        // It ended just before: a job like the others.
        ASSERT_EQ(jobEnd(cancelled).toStdString(), "completed") << cupsd.error().toStdString();
        cancelled = 0;
    }
    const auto mine = [] { return storedInOrder([](const QString &q) { return sql(q); }); };
    const auto others = [&] { return storedInOrder([&](const QString &q) { return other.sql(q); }); };
    ASSERT_EVENTUALLY(mine().size() >= 4, 240000) << output().right(3000).toStdString();
    const int storedAtRestart = int(mine().size());
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));
    output();
    startDashboard();
    waitForDashboard();
    ASSERT_EVENTUALLY(others().size() >= 8, 240000) << other.output().right(3000).toStdString();
    const int storedAtKill = int(others().size());
    other.kill();
    other.start();
    ASSERT_EVENTUALLY(other.running(), 60000) << other.output().right(3000).toStdString();
    for (int job : printed)
        ASSERT_EVENTUALLY(!jobEnd(job).isEmpty(), 600000) << jobLog(job).join('\n').toStdString();
    const std::function<QList<InOrder>()> storedOf[2] = {mine, others};
    const QString spools[2] = {DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"), other.spoolFolder()};
    for (int u = 0; u < 2; ++u) {
        SCOPED_TRACE(users[u].toStdString());
        int wanted = 0;
        for (int i = 0; i < printed.size(); ++i)
            wanted += jobs[i].user == u && jobEnd(printed[i]) == QLatin1String("completed");
        ASSERT_EVENTUALLY(storedOf[u]().size() >= wanted
                              && QDir(spools[u]).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                          300000)
            << (u ? other.output() : output()).right(3000).toStdString();
        const QList<InOrder> stored = storedOf[u]();
        QMap<QString, QList<int>> storedOrder; // by queue, the jobs' numbers
        for (int i = 0; i < printed.size(); ++i) {
            if (jobs[i].user != u)
                continue;
            const Printed &want = jobs[i];
            const QString end = jobEnd(printed[i]);
            SCOPED_TRACE("job " + std::to_string(printed[i]) + " " + end.toStdString());
            int times = 0;
            for (int s = 0; s < stored.size(); ++s) {
                if (stored[s].lines.value(0) != want.pages.first())
                    continue;
                ++times;
                EXPECT_EQ(stored[s].lines, want.pages);
                EXPECT_EQ(stored[s].name.toStdString(), QString::fromUtf8(jobName(printed[i])).toStdString());
            }
            if (printed[i] == cancelled) {
                EXPECT_EQ(end.toStdString(), "canceled") << jobLog(printed[i]).join('\n').toStdString();
                EXPECT_LE(times, 1);
            } else {
                EXPECT_EQ(end.toStdString(), "completed") << jobLog(printed[i]).join('\n').toStdString();
                EXPECT_EQ(times, 1) << jobLog(printed[i]).join('\n').toStdString();
            }
        }
        for (const InOrder &s : stored) {
            for (int i = 0; i < printed.size(); ++i) {
                if (jobs[i].user == u && jobs[i].pages.first() == s.lines.value(0))
                    storedOrder[jobs[i].queue] << printed[i];
            }
        }
        for (const QString &queue : queues) {
            QList<int> sorted = storedOrder.value(queue);
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(storedOrder.value(queue), sorted) << queue.toStdString();
        }
        EXPECT_LE(stored.size(), 3 * perQueue);
    }
    std::cout << "[figures] job " << cancelled << " cancelled as it was sent; " << storedAtRestart
              << " stored as the first dashboard ended, " << storedAtKill << " as the second was killed; the other writer "
              << (writer.state() == QProcess::Running ? "wrote on" : "ended") << std::endl;
    EXPECT_EQ(writer.state(), QProcess::Running) << writer.readAll().toStdString();
    for (const qint64 pid : processesOf(binary(QStringLiteral("job-manager/TalvexJobManager"))))
        ::kill(pid_t(pid), SIGKILL);
}

namespace {

// A PDF written by hand: the objects given (numbered from 1, the first the
// catalogue), with its cross-reference table.
QByteArray handWrittenPdf(const QList<QByteArray> &objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    return pdf + "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
}

} // namespace

// Documents a shop's programs send or break, sent raw, each followed by a
// good job: PostScript that fails half way (the pages shown before the
// error are kept, as a console run of Ghostscript keeps them, and the
// operator is told the rest may be missing), a PDF cut
// short, a PDF locked by a password, a PDF of no pages, pages of 0 x 0
// points and of 5 x 5 m, a picture of 20000 x 20000 pixels, a font the
// machine does not have, five hundred pages through the queue's filters,
// and a page that runs past the converter's time limit. A document that cannot be stored is cancelled with the
// dashboard's reason, which names what is wrong, and nothing of it is
// stored; the others are completed and stored with their pages; every job
// after them is stored whole. (A locked PDF was cancelled as empty.)
TEST_F(CupsQueueIntake, BadDocumentsAreNeverCompletedUnstoredAndTheNextJobIsStored)
{
    // A run of the converter may take half a minute (two by default).
    qputenv("TALVEX_CONVERTER_TIME_LIMIT", "30");
    const auto unset = qScopeGuard([] { qunsetenv("TALVEX_CONVERTER_TIME_LIMIT"); });
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const QString source = writeFile(QStringLiteral("three.ps"), pagesJob({{595, 842}, {595, 842}, {595, 842}}, 3));
    const QString whole = dir.filePath(QStringLiteral("three.pdf"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("ps2pdf"), {source, whole}), 0);
    const QString locked = dir.filePath(QStringLiteral("locked.pdf"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dBATCH"),
                                                       QStringLiteral("-dNOPAUSE"), QStringLiteral("-dSAFER"),
                                                       QStringLiteral("-sDEVICE=pdfwrite"),
                                                       QStringLiteral("-sOwnerPassword=owner"),
                                                       QStringLiteral("-sUserPassword=secret"),
                                                       QStringLiteral("-dEncryptionR=3"), QStringLiteral("-dKeyLength=128"),
                                                       QStringLiteral("-sOutputFile=") + locked, source}),
              0);
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray pdf = wholeFile.readAll();
    QByteArray fiveHundred = "%!PS-Adobe-3.0\n%%Pages: 500\n%%EndComments\n";
    for (int p = 1; p <= 500; ++p)
        fiveHundred += "%%Page: " + QByteArray::number(p) + " " + QByteArray::number(p)
                       + "\n100 100 moveto 0 300 rlineto 2 setlinewidth stroke showpage\n";
    const QByteArray line = "100 100 moveto 0 300 rlineto 2 setlinewidth stroke\n";
    const struct {
        const char *name;
        QByteArray bytes;
        bool raw;
        int pages, lines; // stored so, or pages 0: cancelled by the dashboard
        const char *reason; // the dashboard's reason in CUPS
    } cases[] = {
        {"error-half-way.ps", "%!PS-Adobe-3.0\n%%EndComments\n" + line + "showpage\n/x undefinedname\n" + line + "showpage\n",
         true, 1, 1, nullptr},
        {"cut-short.pdf", pdf.left(pdf.size() / 2), true, 3, 9, nullptr},
        {"locked.pdf", QByteArray(), true, 0, 0, "converter: the PDF is locked by a password"},
        {"no-pages.pdf",
         handWrittenPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"}), true, 0, 0,
         "Job data is empty!"},
        {"zero-page.ps", "%!PS-Adobe-3.0\n%%EndComments\n<< /PageSize [0 0] >> setpagedevice\n" + line + "showpage\n",
         true, 0, 0, "could not be converted. converter: gs failed (1): Error: /configurationerror in --setpagedevice--"},
        {"five-metres.ps",
         "%!PS-Adobe-3.0\n%%EndComments\n<< /PageSize [14173 14173] >> setpagedevice\n" + line + "showpage\n", true,
         1, 1, nullptr},
        {"huge-picture.ps",
         "%!PS-Adobe-3.0\n%%EndComments\n/row 20000 string def\n72 72 translate 451 451 scale\n"
         "20000 20000 8 [20000 0 0 20000 0 0] { row } image\nshowpage\n",
         true, 1, 0, nullptr},
        {"missing-font.ps",
         "%!PS-Adobe-3.0\n%%EndComments\n/NoSuchFontAnywhere findfont 24 scalefont setfont 100 500 moveto (Hello) show\n"
             + line + "showpage\n",
         true, 1, 1, nullptr},
        {"five-hundred.ps", fiveHundred, false, 500, 500, nullptr},
        {"too-long.ps", "%!PS-Adobe-3.0\n%%EndComments\n0 1 4000000000 { pop } for\n" + line + "showpage\n", true, 0,
         0, "time limit of 30 seconds and was stopped"},
    };
    QList<int> jobs, after;
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const QString file = cases[k].bytes.isNull() ? locked : writeFile(QLatin1String(cases[k].name), cases[k].bytes);
        QStringList options{QStringLiteral("-t"), QLatin1String(cases[k].name)};
        if (cases[k].raw)
            options << QStringLiteral("-o") << QStringLiteral("raw");
        jobs << lp(QStringLiteral("TalvexLaser"), file, options);
        after << lp(QStringLiteral("TalvexLaser"),
                    writeFile(QStringLiteral("after%1.ps").arg(k), pagesJob({{595, 842}}, 10 + k)),
                    {QStringLiteral("-t"), QStringLiteral("after %1").arg(QLatin1String(cases[k].name))});
    }
    ASSERT_NO_FATAL_FAILURE(expectCompleted(after, 600000));
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000) << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    const auto storedAs = [&stored](const QString &name) {
        QList<StoredJob> found;
        std::copy_if(stored.cbegin(), stored.cend(), std::back_inserter(found),
                     [&name](const StoredJob &s) { return s.name == name; });
        return found;
    };
    for (int k = 0; k < int(std::size(cases)); ++k) {
        SCOPED_TRACE(cases[k].name);
        const QString log = jobLog(jobs[k]).join('\n');
        // Each under the name CUPS shows for it, a raw PDF too (its data
        // names no title).
        const QString name = QLatin1String(cases[k].name);
        if (cases[k].pages == 0) {
            ASSERT_NO_FATAL_FAILURE(expectCancelledByTheDashboard(jobs[k], 120000));
            EXPECT_TRUE(log.contains(QLatin1String(cases[k].reason))) << log.toStdString();
            EXPECT_FALSE(log.contains(QStringLiteral("stored the job"))) << log.toStdString();
        } else {
            ASSERT_NO_FATAL_FAILURE(expectCompleted({jobs[k]}, 120000));
            const QList<StoredJob> found = storedAs(name);
            ASSERT_EQ(found.size(), 1) << output().right(3000).toStdString();
            EXPECT_EQ(found[0].pages, cases[k].pages);
            EXPECT_EQ(found[0].lines, cases[k].lines);
        }
        const QList<StoredJob> next = storedAs(QStringLiteral("after %1").arg(QLatin1String(cases[k].name)));
        ASSERT_EQ(next.size(), 1);
        EXPECT_EQ(next[0].pages, 1);
        EXPECT_EQ(next[0].lines, 10 + k);
    }
    // The document that failed half way is stored with the pages made before
    // the error, and the operator is told, by its name, that the rest of it
    // may be missing (it was stored as if whole, with a line in the log only).
    EXPECT_TRUE(output().contains("The document \"error-half-way.ps\" ended with an error after some of its pages."))
        << output().right(3000).toStdString();
    // Each stored once: no job of the cancelled ones, and nothing else.
    const int cancelled = int(std::count_if(std::cbegin(cases), std::cend(cases), [](const auto &c) { return c.pages == 0; }));
    EXPECT_EQ(stored.size(), int(std::size(cases)) * 2 - cancelled) << output().right(3000).toStdString();
    const QList<StoredJob> picture = storedAs(QStringLiteral("huge-picture.ps"));
    ASSERT_EQ(picture.size(), 1);
    EXPECT_TRUE(sql(QStringLiteral("SELECT instr(CAST(JobData AS TEXT), '<image') > 0 FROM JobData WHERE ID = %1")
                        .arg(picture[0].drawing))
                    .trimmed() == QStringLiteral("1"));
}

namespace {

// Debian's sqlite3 run once over the job database, waiting up to two
// seconds for a lock: what it printed, or "failed" with its errors.
QString sqliteWithin2s(const QString &statements)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".timeout 2000"),
                                           DatabaseNames::jobDatabasePath(), statements});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(tool.readAllStandardError());
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// A way another program keeps the job database busy while jobs come in:
// begun as the burst starts, ended a while later.
struct BusyDatabase {
    const char *name;
    std::function<bool()> begin;
    std::function<bool()> end;
};

} // namespace

// A burst of jobs of one to three pages from three senders into two queues
// while the job database is busy the ways other work holds it: a backup
// tool or a second job manager reading for a long time (the write-ahead log
// grows, no checkpoint gets past the reader), a write lock held longer than
// the dashboard waits for it, twice, and the database's folder made
// unwritable for a while. CUPS completes every job, each is stored once
// with every page, nothing is left to store, and afterwards nothing holds
// the database: another program writes and checkpoints it at once.
TEST_F(CupsQueueIntake, ABurstWhileTheDatabaseIsBusyIsStoredOnceWholeAndNothingStaysLocked)
{
    const QStringList queues = addQueues(2);
    startDashboard();
    waitForDashboard();
    const QString path = DatabaseNames::jobDatabasePath();
    const QString folder = QFileInfo(path).absolutePath();
    std::unique_ptr<DatabaseHeldElsewhere> holder;
    const auto chattrFolder = [&](const char *flag) {
        return QProcess::execute(QStringLiteral("chattr"), {QLatin1String(flag), folder}) == 0;
    };
    const auto unwritableAgain = qScopeGuard([&] { chattrFolder("-i"); });
    const BusyDatabase ways[] = {
        {"read for a long time",
         [&] {
             holder = std::make_unique<DatabaseHeldElsewhere>(path, 30000, DatabaseHeldElsewhere::ForReading);
             return holder->held();
         },
         [&] { return std::exchange(holder, nullptr)->release(); }},
        {"written past the busy time-out",
         [&] {
             holder = std::make_unique<DatabaseHeldElsewhere>(path);
             return holder->held();
         },
         [&] { return std::exchange(holder, nullptr)->release(); }},
        {"folder unwritable", [&] { return chattrFolder("+i"); }, [&] { return chattrFolder("-i"); }},
    };
    for (const BusyDatabase &busy : ways) {
        SCOPED_TRACE(busy.name);
        auditStoredPages();
        senders.clear();
        struct Expected {
            int pages, lines;
        };
        QMap<QString, Expected> expected;
        QByteArray scripts[3];
        for (int n = 0; n < 12; ++n) {
            const QString title = QStringLiteral("%1 %2").arg(QLatin1String(busy.name)).arg(n);
            const int pages = 1 + n % 3;
            QList<int> lines;
            for (int p = 0; p < pages; ++p)
                lines << 1 + (n + p) % 5;
            expected.insert(title, {pages, std::accumulate(lines.cbegin(), lines.cend(), 0)});
            QStringList options{QStringLiteral("-d"), queues[n % 2]};
            if (n % 4 == 0)
                options << QStringLiteral("-o") << QStringLiteral("raw");
            scripts[n % 3] += lpLine(options, title,
                                     writeFile(QStringLiteral("busy%1.ps").arg(n),
                                               pagesJob(QVector<QSize>(pages, QSize(595, 842)).toList(), lines, title.toUtf8())));
        }
        ASSERT_TRUE(busy.begin());
        for (const QByteArray &script : scripts)
            startSender(script);
        // Busy for longer than the dashboard's busy time-out, twice with a
        // moment free between.
        QTest::qWait(14000);
        ASSERT_TRUE(busy.end());
        QTest::qWait(2000);
        ASSERT_TRUE(busy.begin());
        QTest::qWait(14000);
        ASSERT_TRUE(busy.end());
        QList<int> printed;
        ASSERT_NO_FATAL_FAILURE(collectPrinted(printed));
        ASSERT_EQ(printed.size(), 12);
        ASSERT_NO_FATAL_FAILURE(expectCompleted(printed, 300000));
        ASSERT_EVENTUALLY(auditedPages().size() >= expected.size() && spoolFiles().isEmpty(), 120000)
            << output().right(3000).toStdString();
        const QList<StoredJob> stored = auditedPages();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const auto same = [&](const StoredJob &s) { return s.name == it.key(); };
            ASSERT_EQ(std::count_if(stored.cbegin(), stored.cend(), same), 1) << output().right(3000).toStdString();
            const StoredJob &job = *std::find_if(stored.cbegin(), stored.cend(), same);
            EXPECT_EQ(job.pages, it->pages);
            EXPECT_EQ(job.lines, it->lines);
        }
        EXPECT_EQ(stored.size(), expected.size());
        // Nothing of the dashboard holds the database now: another program
        // takes its write lock, and a checkpoint gets through the whole log.
        EXPECT_EQ(sqliteWithin2s(QStringLiteral("BEGIN IMMEDIATE; COMMIT; PRAGMA wal_checkpoint(TRUNCATE);")).toStdString(),
                  "0|0|0")
            << output().right(3000).toStdString();
    }
}

// Jobs of many pictures printed on a disk nearly full while a backup tool
// reads the job database for a long time and the job manager saves edits
// meanwhile: the write-ahead log cannot be checkpointed past the reader and
// grows until the disk takes no more, and the jobs that come in are kept.
// Once the reader is done the log's room can be used again (the disk is as
// full as before): every job CUPS completed is stored once, whole, while the
// dashboard runs on, and the log is checkpointed. (The dashboard retried the
// store into the full log until some other program committed: only a commit
// checkpoints the log, and none of its own got through.)
TEST_F(CupsQueueIntake, JobsKeptWhileALongReadFilledTheDiskAreStoredOnceTheReaderIsDone)
{
    startDashboard();
    waitForDashboard();
    auditStoredPages();
    const QString path = DatabaseNames::jobDatabasePath();
    const QString log = path + QStringLiteral("-wal");
    ASSERT_EQ(sqliteWithin2s(QStringLiteral("DROP TABLE IF EXISTS TestEdits; CREATE TABLE TestEdits (Drawing BLOB); "
                                            "INSERT INTO TestEdits VALUES (randomblob(100000)); "
                                            "PRAGMA wal_checkpoint(TRUNCATE);"))
                  .toStdString(),
              "0|0|0");
    auto reader = std::make_unique<DatabaseHeldElsewhere>(path, 30000, DatabaseHeldElsewhere::ForReading);
    ASSERT_TRUE(reader->held());
    // The dashboard's files may grow two megabytes past the larger of the
    // file and its log: the room left on the disk.
    const pid_t pid = pid_t(dashboard.processId());
    rlimit unlimited {}, nearlyFull {};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &unlimited), 0);
    const auto roomAgain = qScopeGuard([&] { ::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr); });
    nearlyFull = unlimited;
    nearlyFull.rlim_cur = rlim_t(std::max(QFileInfo(path).size(), QFileInfo(log).size()) + (2 << 20));
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &nearlyFull, nullptr), 0);
    // The job manager's saves of one edited drawing fill the log to
    // within half a megabyte of that.
    while (QFileInfo(log).size() < qint64(nearlyFull.rlim_cur) - (512 << 10))
        ASSERT_FALSE(sqliteWithin2s(QStringLiteral("UPDATE TestEdits SET Drawing = randomblob(100000);"))
                         .startsWith(QLatin1String("failed")));
    QMap<QString, int> printed;
    for (int k = 0; k < 3; ++k) {
        const QString title = QStringLiteral("Long read %1").arg(k);
        printed.insert(title, lp(QStringLiteral("TalvexLaser"), writeFile(title + QStringLiteral(".ps"), picturesJob(title, 2, 300)),
                                 {QStringLiteral("-o"), QStringLiteral("raw")}));
    }
    ASSERT_EVENTUALLY(output().contains("will be stored as soon as the database is available"), 300000)
        << "log " << QFileInfo(log).size() << " bytes: " << output().right(3000).toStdString();
    std::cout << "[figures] log " << QFileInfo(log).size() << " bytes, " << auditedPages().size()
              << " jobs stored when the disk was full" << std::endl;
    ASSERT_TRUE(reader->release());
    reader.reset();
    for (int job : printed)
        ASSERT_EVENTUALLY(jobEnd(job) == QLatin1String("completed"), 120000) << jobLog(job).join('\n').toStdString()
                                                                            << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(auditedPages().size() >= printed.size() && spoolFiles().isEmpty(), 120000)
        << auditedPages().size() << " stored; " << output().right(3000).toStdString();
    const QList<StoredJob> stored = auditedPages();
    for (auto it = printed.cbegin(); it != printed.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const auto same = [&](const StoredJob &s) { return s.name == it.key(); };
        ASSERT_EQ(std::count_if(stored.cbegin(), stored.cend(), same), 1);
        EXPECT_EQ(linesOfPages(std::find_if(stored.cbegin(), stored.cend(), same)->drawing), countingUp(2));
    }
    EXPECT_EQ(stored.size(), printed.size());
    EXPECT_EQ(sqliteWithin2s(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);")).toStdString(), "0|0|0");
}

namespace {
// The job database's write-ahead log holds no frame that is not also in the
// file (its shared index says so), read as another program would.
bool logCopiedIntoTheFile()
{
    QFile index(DatabaseNames::jobDatabasePath() + QStringLiteral("-shm"));
    if (!index.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = index.read(100);
    if (bytes.size() < 100)
        return false;
    quint32 frames = 0, copied = 0;
    std::memcpy(&frames, bytes.constData() + 16, 4);
    std::memcpy(&copied, bytes.constData() + 96, 4);
    return frames == copied;
}
} // namespace

// The job database's write-ahead log removed, or emptied, by another hand
// (a clean-up) under the running dashboard and the job manager it opened,
// both of which have it open. A print stored before is in the file
// afterwards; the print after it is completed by CUPS only once it is in the
// file; a program that opens the file afterwards reads both (no "disk I/O
// error"), the file is sound, and a further print is stored as well. (The
// dashboard went on committing into the removed log, which no program
// opening the file read, every one of them failing its reads on the
// missing frames; into an emptied log it wrote frames past the gap, which
// the checkpoint copied into the file as pages of zeros: "file is not a
// database" for good.)
TEST_F(CupsQueueIntake, PrintsBeforeAndAfterTheLogIsRemovedOrEmptiedAreStoredInTheFile)
{
    startDashboard({QStringLiteral("--open-jm")});
    waitForDashboard();
    auditStoredJobs();
    const QString jobManager = binary(QStringLiteral("job-manager/TalvexJobManager"));
    ASSERT_EVENTUALLY(processesOf(jobManager).size() == 1, 120000) << output().right(3000).toStdString();
    const QByteArray log = QFile::encodeName(DatabaseNames::jobDatabasePath() + QStringLiteral("-wal"));
    const auto printed = [&](const QString &title, int lines) {
        const int job = lp(QStringLiteral("TalvexLaser"), writeFile(title + QStringLiteral(".ps"), linesJob(title, lines)));
        EXPECT_GT(job, 0);
        return job;
    };
    const struct {
        const char *what;
        bool emptied;
    } cases[] = {{"removed", false}, {"emptied", true}};
    int lines = 0;
    QMap<QString, int> expected;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = QStringLiteral("Before the log is %1").arg(QLatin1String(c.what));
        const int first = printed(before, ++lines);
        expected.insert(before, lines);
        ASSERT_EVENTUALLY(jobEnd(first) == QLatin1String("completed"), 120000) << output().right(3000).toStdString();
        ASSERT_EQ(auditedJobs().value(before), lines);
        // Everything told stored is in the file by now, not only in the log,
        // as the log's shared index tells: the frames copied into the file
        // (bytes 96 to 99) are all of those in the log (16 to 19).
        EXPECT_TRUE(QTest::qWaitFor(logCopiedIntoTheFile, 60000)) << output().right(3000).toStdString();
        ASSERT_EQ(c.emptied ? ::truncate(log.constData(), 0) : ::unlink(log.constData()), 0) << std::strerror(errno);
        const QString after = QStringLiteral("After the log is %1").arg(QLatin1String(c.what));
        const int second = printed(after, ++lines);
        expected.insert(after, lines);
        ASSERT_EVENTUALLY(!jobEnd(second).isEmpty(), 180000) << output().right(3000).toStdString();
        EXPECT_EQ(jobEnd(second), QStringLiteral("completed")) << output().right(3000).toStdString();
        // Read by a program opened now, as the file and log at the path are.
        EXPECT_EQ(sqliteWithin2s(QStringLiteral("PRAGMA integrity_check;")).toStdString(), "ok")
            << output().right(3000).toStdString();
        const QMultiMap<QString, int> stored = auditedJobs();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(stored.values(it.key()), QList<int>{it.value()}) << it.key().toStdString();
        EXPECT_EQ(processesOf(jobManager).size(), 1);
    }
    const int last = printed(QStringLiteral("Once the log is sound"), ++lines);
    ASSERT_EVENTUALLY(jobEnd(last) == QLatin1String("completed"), 120000) << output().right(3000).toStdString();
    EXPECT_EQ(auditedJobs().values(QStringLiteral("Once the log is sound")), QList<int>{lines});
    EXPECT_EQ(sqliteWithin2s(QStringLiteral("PRAGMA integrity_check;")).toStdString(), "ok");
    EXPECT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    // Neither the dashboard nor the job manager failed a read meanwhile.
    EXPECT_FALSE(output().contains("disk I/O error")) << output().right(6000).toStdString();
    for (const qint64 pid : processesOf(jobManager))
        ::kill(pid_t(pid), SIGTERM);
}
