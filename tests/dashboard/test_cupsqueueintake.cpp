// Print jobs into the running dashboard the way operators print: with lp
// into queues of a private CUPS scheduler of the test whose device is the
// suite's backend, while the dashboard is not running yet, is killed and
// started again, or while a job is cancelled in CUPS. What CUPS reports for
// each job is checked against what the job database holds (sqlite3): every
// job CUPS completed is stored once, with its own drawing and name, and a
// job CUPS did not complete is not stored.
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace {

QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), DatabaseNames::jobDatabasePath(), query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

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

class CupsQueueIntake : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Jobs sent again later are retried every second (30 s by default);
        // the number of retries is the scheduler's default.
        cupsd.addSetting("JobRetryInterval 1");
        cupsd.setEnvironment("XDG_RUNTIME_DIR",
                             QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
        // A backend waits two seconds at a time for a dashboard that is not
        // running (five minutes by default).
        cupsd.setEnvironment("TALVEX_BACKEND_WAIT_SECONDS", "2");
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

    // A queue as the README makes it: the standard PostScript driver.
    void addQueue(const QString &name)
    {
        ASSERT_FALSE(cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"),
                                                           QStringLiteral("-v"), QStringLiteral("talvex:/"),
                                                           QStringLiteral("-m"),
                                                           QStringLiteral("drv:///sample.drv/generic.ppd")})
                         .isNull())
            << cupsd.error().toStdString();
    }

    void startDashboard()
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        dashboard.setProcessEnvironment(env);
        dashboard.setProcessChannelMode(QProcess::MergedChannels);
        dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        dashboard.start(binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
        ASSERT_TRUE(dashboard.waitForStarted(30000));
    }

    void waitForDashboard()
    {
        const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName());
        ASSERT_EVENTUALLY(QFileInfo::exists(laser), 60000) << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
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
        const auto match = QRegularExpression(QStringLiteral("request id is \\S+-(\\d+) ")).match(QString::fromLocal8Bit(answer));
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }

    // The scheduler's log lines of one job.
    QStringList jobLog(int job) const
    {
        QFile f(cupsd.folder() + QStringLiteral("/log/error_log"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray tag = "[Job " + QByteArray::number(job) + "] ";
        QStringList lines;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.contains(tag))
                lines << QString::fromUtf8(line.mid(line.indexOf(tag) + tag.size()));
        }
        return lines;
    }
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

    // The dashboard's spool folder.
    static QStringList spoolFiles()
    {
        return QDir(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps")).entryList(QDir::Files);
    }

    PrivateCupsd cupsd;
    QTemporaryDir dir;
    ChildProcess dashboard;
    QByteArray log;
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
