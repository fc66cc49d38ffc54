// Print jobs into the running dashboard through the CUPS backend, run as
// CUPS runs it: one backend per job, several at once, a job whose backend
// asks for a retry sent again. Every job is stored once with its own
// content (checked in the job database with sqlite3), a job the dashboard
// does not take stays with CUPS, and what the dashboard cannot convert or
// refuses is told to the operator.
#include "common/database/databasenames.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/utilities/networking/localsocketpath.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"

#include "tests/support/peakmemory.h"
#include "tests/support/prosetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLocalSocket>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <list>
#include <map>

#include <sys/resource.h>

namespace {

using IntakeTest::binary;
using IntakeTest::printDataFrame;
using IntakeTest::sql;

// Every stored job by name, with the lines its drawing strokes: the new
// jobs, and the jobs the dashboard moved into the job list when the next new
// job arrived.
QMultiMap<QString, int> storedJobs()
{
    const QStringList rows =
        sql(QStringLiteral("SELECT n.Name || '|' || ((LENGTH(CAST(d.JobData AS TEXT)) - "
                           "LENGTH(REPLACE(CAST(d.JobData AS TEXT), 'stroke-width=', ''))) / 13) "
                           "FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL SELECT Name, JobDataID FROM Jobs) n "
                           "JOIN JobData d ON d.ID = n.JobDataID"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QMultiMap<QString, int> jobs;
    for (const QString &row : rows)
        jobs.insert(row.section(QLatin1Char('|'), 0, -2), row.section(QLatin1Char('|'), -1).toInt());
    return jobs;
}

// How many of the stored jobs have one of the names.
int storedCount(const QStringList &names)
{
    const auto jobs = storedJobs();
    int n = 0;
    for (const QString &name : names)
        n += int(jobs.count(name));
    return n;
}

// The names of the stored jobs in the order they were stored.
QStringList storedOrder()
{
    return sql(QStringLiteral("SELECT Name FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL "
                              "SELECT Name, JobDataID FROM Jobs) ORDER BY JobDataID"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A page that draws the given number of separate lines, named by its title
// (with comment lines up to the given size, so that its connection lasts).
QByteArray linesJob(const QString &title, int lines, int padding = 0)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n";
    while (ps.size() < padding)
        ps += "% padding that keeps the connection open a little longer, as a larger job does\n";
    for (int i = 0; i < lines; ++i)
        ps += QByteArray::number(72 + 20 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
    return ps + "showpage\n%%EOF\n";
}

class DashboardIntake : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (dashboard.state() != QProcess::NotRunning) {
            dashboard.terminate();
            dashboard.waitForFinished(30000);
        }
    }

    static constexpr const char *kOnASmallDisk = "mkdir -p \"$2\" && mount -t tmpfs -o size=\"$1\" tmpfs \"$2\" "
                                                 "|| exit 97; [ \"$3\" = probe ] && exec id -un; exec \"$3\" --ignore-opengl";

    static QString spoolFolder() { return DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"); }

    // Whether a memory disk can be mounted in a private namespace here, in
    // which the dashboard is the same user as outside (its servers are
    // named by the user: so only where the tests run as root).
    static bool smallDisksCanBeMade()
    {
        QProcess p;
        p.start(QStringLiteral("unshare"),
                {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                 QStringLiteral("sh"), QStringLiteral("-c"), QLatin1String(kOnASmallDisk), QStringLiteral("sh"),
                 QStringLiteral("64k"), spoolFolder(), QStringLiteral("probe")});
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
            && QString::fromLocal8Bit(p.readAllStandardOutput().trimmed()) == backendUserName();
    }

    // Starts the dashboard (converter time limit in seconds when given; each
    // variable set, "NAME" to 1 or "NAME=value"; with its spool folder on a
    // memory disk of that size when one is given) and waits for its
    // print-data server.
    void startDashboard(int converterSeconds = 0, const QStringList &setVariables = {}, const QString &spoolRoom = {})
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        for (const QString &variable : setVariables)
            env.insert(variable.section(QLatin1Char('='), 0, 0),
                       variable.contains(QLatin1Char('=')) ? variable.section(QLatin1Char('='), 1) : QStringLiteral("1"));
        if (converterSeconds > 0)
            env.insert(QStringLiteral("TALVEX_CONVERTER_TIME_LIMIT"), QString::number(converterSeconds));
        dashboard.setProcessEnvironment(env);
        dashboard.setProcessChannelMode(QProcess::MergedChannels);
        dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        if (spoolRoom.isEmpty()) {
            ChildProcesses::start(dashboard, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
        } else {
            // The spool folder, where the converter works too, on a memory
            // disk of its own in a mount namespace that only the dashboard
            // and its children see.
            ChildProcesses::start(dashboard, QStringLiteral("unshare"),
                            {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                             QStringLiteral("sh"), QStringLiteral("-c"), QLatin1String(kOnASmallDisk),
                             QStringLiteral("sh"), spoolRoom, spoolFolder(),
                             binary(QStringLiteral("dashboard/TalvexDashboard"))});
        }
        ASSERT_TRUE(dashboard.waitForStarted(30000));
        const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName());
        ASSERT_EVENTUALLY(QFileInfo::exists(laser), 60000);
        // The job database is made at start-up.
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
        log.clear();
    }

    QString writeJob(const QString &name, const QByteArray &bytes) { return IntakeTest::writeFile(dir.path(), name, bytes); }

    QByteArray output()
    {
        log += dashboard.readAll();
        return log;
    }

    struct Delivery {
        QMap<QString, int> lines; // each job's title and the lines it draws
        int runs = 0, firstRunTaken = 0, taken = 0, storedAtEnd = 0;
        bool settled = false;
    };

    // Sends `count` jobs (job k draws k lines) through the backend, all at
    // once or back to back, until CUPS would stop retrying them.
    Delivery deliver(const QString &name, bool atOnce, int count, int padding = 0)
    {
        CupsJobs cups(40);
        Delivery d;
        for (int k = 1; k <= count; ++k) {
            const QString title = QStringLiteral("%1 %2").arg(name).arg(k, 2, 10, QLatin1Char('0'));
            d.lines.insert(title, k);
            cups.add(title, writeJob(title + QStringLiteral(".ps"), linesJob(title, k, padding)));
        }
        d.settled = cups.runAll(atOnce, 240000);
        d.storedAtEnd = storedCount(d.lines.keys());
        d.runs = cups.runs();
        for (const auto &job : cups.jobs()) {
            d.firstRunTaken += !job->exits.empty() && job->exits.front() == kBackendOk;
            d.taken += job->lastExit() == kBackendOk;
        }
        EXPECT_TRUE(d.settled) << "backends still running";
        for (const auto &job : cups.jobs())
            EXPECT_EQ(job->lastExit(), kBackendOk) << job->title.toStdString() << ": " << job->err.toStdString();
        return d;
    }

    // Checks that every job of the deliveries is stored once, with its own
    // drawing. A job is acknowledged once its data is whole and stored after
    // its conversion, and a job moved into the job list is briefly in both
    // tables: the jobs are checked on a reading with every job in it.
    void expectStored(const QString &name, const std::vector<Delivery> &deliveries)
    {
        QMap<QString, int> lines;
        int count = 0, runs = 0, firstRunTaken = 0, taken = 0, storedAtEnd = 0;
        for (const Delivery &d : deliveries) {
            for (auto it = d.lines.cbegin(); it != d.lines.cend(); ++it)
                lines.insert(it.key(), it.value());
            count += int(d.lines.size());
            runs += d.runs;
            firstRunTaken += d.firstRunTaken;
            taken += d.taken;
            storedAtEnd += d.storedAtEnd;
        }
        QMultiMap<QString, int> jobs;
        const auto complete = [&] {
            jobs = storedJobs();
            for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
                if (jobs.count(it.key()) != 1)
                    return false;
            }
            return true;
        };
        QTest::qWaitFor(complete, 180000);
        int stored = 0;
        for (const QString &title : lines.keys())
            stored += jobs.contains(title);
        std::cout << "[figures] " << name.toStdString() << ": sent " << count << ", backend runs " << runs
                  << ", taken at the first run " << firstRunTaken << ", reported delivered " << taken
                  << ", stored when the last backend ended " << storedAtEnd << ", stored " << stored << std::endl;
        EXPECT_EQ(stored, count) << output().right(4000).toStdString();
        for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
            EXPECT_EQ(jobs.count(it.key()), 1) << it.key().toStdString();
            EXPECT_EQ(jobs.value(it.key()), it.value()) << it.key().toStdString() << " holds another drawing";
        }
    }

    void sendBatch(const QString &name, bool atOnce, int count, int padding = 0)
    {
        expectStored(name, {deliver(name, atOnce, count, padding)});
    }

    void stopDashboard(bool kill)
    {
        if (kill)
            dashboard.kill();
        else
            dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        output();
    }

    QTemporaryDir dir;
    ChildProcess dashboard;
    QByteArray log;
};

} // namespace

// Twenty jobs of 2 MB at once (more than the dashboard takes at a time: the
// rest are refused and sent again, as CUPS does), then twenty one right after another
// (each connection may get the descriptor of the one before it).
TEST_F(DashboardIntake, JobsAtOnceAndBackToBackAreEachStoredOnceWithTheirOwnContent)
{
    startDashboard();
    sendBatch(QStringLiteral("At once"), true, 20, 2 << 20);
    sendBatch(QStringLiteral("Back to back"), false, 20);
    EXPECT_FALSE(output().contains("dropped")) << output().right(4000).toStdString();
}

// A job of several pages, page p (from 1) drawing `first` + p separate
// lines (all on the page, up to 60), named by its title.
QByteArray pagesJob(const QString &title, int pages, int first)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 595 842\n%%Pages: "
                    + QByteArray::number(pages) + "\n%%EndComments\n";
    for (int p = 1; p <= pages; ++p) {
        ps += "%%Page: " + QByteArray::number(p) + " " + QByteArray::number(p) + "\n";
        for (int i = 0; i < first + p; ++i)
            ps += QByteArray::number(40 + 8 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

// The lines each page of the stored job of that name strokes, page by page.
QList<int> storedLinesByPage(const QString &name)
{
    const QString svg = sql(QStringLiteral("SELECT CAST(d.JobData AS TEXT) FROM (SELECT Name, JobDataID FROM NewJobs "
                                           "UNION ALL SELECT Name, JobDataID FROM Jobs) n JOIN JobData d "
                                           "ON d.ID = n.JobDataID WHERE n.Name = '%1'")
                                .arg(name));
    QList<int> lines;
    const QStringList pages = svg.split(QStringLiteral("<page "));
    for (int i = 1; i < pages.size(); ++i)
        lines << int(pages[i].count(QStringLiteral("stroke-width=")));
    return lines;
}

// Five jobs of two to five pages sent at once through the backend: each is
// stored once, its pages in their order, each page with its own drawing
// (none lost, doubled or taken from another page or job).
TEST_F(DashboardIntake, JobsOfSeveralPagesAtOnceAreStoredWithEachPageInOrder)
{
    startDashboard();
    CupsJobs cups(40);
    std::map<QString, QList<int>> expected;
    for (int k = 0; k < 5; ++k) {
        const QString title = QStringLiteral("Pages at once %1").arg(k + 1);
        const int pages = 2 + k % 4, first = 10 * k;
        for (int p = 1; p <= pages; ++p)
            expected[title] << first + p;
        cups.add(title, writeJob(title + QStringLiteral(".ps"), pagesJob(title, pages, first)));
    }
    ASSERT_TRUE(cups.runAll(true, 240000)) << "backends still running";
    for (const auto &job : cups.jobs())
        EXPECT_EQ(job->lastExit(), kBackendOk) << job->title.toStdString() << ": " << job->err.toStdString();
    QStringList names;
    for (const auto &entry : expected)
        names << entry.first;
    ASSERT_EVENTUALLY(storedCount(names) == int(names.size()), 180000) << output().right(4000).toStdString();
    const QMultiMap<QString, int> jobs = storedJobs();
    for (const auto &[name, lines] : expected) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(jobs.count(name), 1);
        EXPECT_EQ(storedLinesByPage(name), lines);
    }
}

// Jobs the dashboard took (their backends reported them delivered) but had
// not converted and stored yet when it ended, normally or killed, are stored
// once after it starts again.
TEST_F(DashboardIntake, JobsTakenButNotStoredWhenTheDashboardEndsAreStoredAtItsNextStart)
{
    // The backends end once their jobs are taken, without waiting to hear
    // that they were stored: the end comes while the jobs are converted.
    qputenv("TALVEX_BACKEND_OUTCOME_SECONDS", "0");
    const std::unique_ptr<void, void (*)(void *)> waitAgain(this, [](void *) { qunsetenv("TALVEX_BACKEND_OUTCOME_SECONDS"); });
    startDashboard();
    const Delivery beforeEnd = deliver(QStringLiteral("Before the end"), true, 8, 2 << 20);
    stopDashboard(false);
    startDashboard();
    const Delivery beforeKill = deliver(QStringLiteral("Before a kill"), true, 8, 2 << 20);
    stopDashboard(true);
    startDashboard();
    expectStored(QStringLiteral("Ended and killed"), {beforeEnd, beforeKill});
}

// Jobs taken and not stored when the dashboard last ended, begun every
// twenty minutes across the autumn clock change in Berlin (at 03:00 summer
// time the clocks go back to 02:00: the local times in the spool files'
// names repeat an hour), by two runs whose keys each count from 1: the
// next start stores them in the order they began. (They were taken in the
// order of the local times of their names: the jobs of the repeated hour
// went before those begun in the hour before the change.)
TEST_F(DashboardIntake, JobsLeftAcrossTheAutumnClockChangeAreStoredInTheOrderTheyBegan)
{
    const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    ASSERT_TRUE(berlin.isValid());
    ASSERT_TRUE(QDir().mkpath(spoolFolder()));
    const QDateTime first(QDate(2026, 10, 25), QTime(0, 20), Qt::UTC); // 02:20 summer time
    QStringList began, locals;
    for (int k = 0; k < 6; ++k) {
        const QDateTime at = first.addSecs(k * 20 * 60);
        const QString title = QStringLiteral("Across the clock change %1").arg(k + 1);
        const QString local = QLocale::c().toString(at.toTimeZone(berlin), QStringLiteral("yyyy-MM-dd_hh.mm.ss.z"));
        // The run after the change counts its jobs from 1 again.
        const QString name = QStringLiteral("%1_job_0_%2_t%3.ps").arg(local).arg(k < 3 ? k + 1 : k - 2).arg(at.toMSecsSinceEpoch());
        QFile file(QDir(spoolFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(linesJob(title, k + 1));
        began << title;
        locals << local.mid(11, 5);
    }
    // The local times as the operator's clock showed them.
    ASSERT_EQ(locals.join(QLatin1Char(' ')).toStdString(), "02.20 02.40 02.00 02.20 02.40 03.00");
    startDashboard(0, {QStringLiteral("TZ=Europe/Berlin")});
    const auto ours = [] { return storedOrder().filter(QStringLiteral("Across the clock change ")); };
    ASSERT_EVENTUALLY(ours().size() >= began.size() && QDir(spoolFolder()).entryList(QDir::Files).isEmpty(), 120000)
        << output().right(3000).toStdString();
    EXPECT_EQ(ours().join(QLatin1String(" | ")).toStdString(), began.join(QLatin1String(" | ")).toStdString());
    const auto jobs = storedJobs();
    for (int k = 0; k < began.size(); ++k)
        EXPECT_EQ(jobs.value(began[k]), k + 1) << began[k].toStdString();
    // A job the dashboard takes is named so: held in the spool folder while
    // another program holds the database, its file has the local time and
    // the time in UTC of the same moment, within the delivery.
    auto holder = std::make_unique<DatabaseHeldElsewhere>(DatabaseNames::jobDatabasePath());
    ASSERT_TRUE(holder->held());
    qputenv("TALVEX_BACKEND_OUTCOME_SECONDS", "0"); // the backend ends once the job is taken
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    CupsJobs cups(40);
    cups.add(QStringLiteral("Named as it began"), writeJob(QStringLiteral("named.ps"), linesJob(QStringLiteral("Named as it began"), 2)));
    EXPECT_TRUE(cups.runAll(false, 120000));
    qunsetenv("TALVEX_BACKEND_OUTCOME_SECONDS");
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    const QStringList names = QDir(spoolFolder()).entryList({QStringLiteral("*.ps")}, QDir::Files);
    ASSERT_EQ(names.size(), 1) << names.join(QLatin1Char(' ')).toStdString();
    const QRegularExpressionMatch name =
        QRegularExpression(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}\\.\\d{2}\\.\\d{2}\\.\\d{1,3})_job_0_\\d+_t(\\d+)_[0-9a-f]{64}\\.ps$"))
            .match(names.first());
    ASSERT_TRUE(name.hasMatch()) << names.first().toStdString();
    const qint64 stamp = name.captured(2).toLongLong();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_EQ(name.captured(1),
              QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(stamp).toTimeZone(berlin), QStringLiteral("yyyy-MM-dd_hh.mm.ss.z")));
    ASSERT_TRUE(holder->release());
    ASSERT_EVENTUALLY(storedCount({QStringLiteral("Named as it began")}) == 1 && QDir(spoolFolder()).entryList(QDir::Files).isEmpty(),
                      120000)
        << output().right(3000).toStdString();
}

// A kill right after a job's rows were committed, before its spool file
// was removed: the next start finds the job stored and does not store it a
// second time (nor loses it).
TEST_F(DashboardIntake, AJobStoredRightBeforeAKillIsNotStoredAgainAtTheNextStart)
{
    const QDir spool(DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps"));
    const auto spoolFiles = [&spool] { return spool.entryList({QStringLiteral("*.ps")}, QDir::Files); };
    startDashboard(0, {QStringLiteral("TALVEX_INTAKE_KILL_AFTER_STORE")});
    // The backend ends once the job is taken, without waiting to hear that
    // it was stored.
    qputenv("TALVEX_BACKEND_OUTCOME_SECONDS", "0");
    const Delivery beforeKill = deliver(QStringLiteral("Stored before a kill"), true, 1);
    qunsetenv("TALVEX_BACKEND_OUTCOME_SECONDS");
    ASSERT_TRUE(dashboard.state() == QProcess::NotRunning || dashboard.waitForFinished(120000))
        << "the dashboard was not killed after the store";
    output();
    ASSERT_EQ(dashboard.exitStatus(), QProcess::CrashExit) << log.right(4000).toStdString();
    ASSERT_EQ(storedCount(beforeKill.lines.keys()), 1);
    ASSERT_EQ(spoolFiles().size(), 1) << "the kill did not come between the store and the spool file's removal";
    startDashboard();
    // Once no spool file is left, the job was taken in again or found stored.
    ASSERT_EVENTUALLY(spoolFiles().isEmpty(), 120000);
    ASSERT_EVENTUALLY(spool.entryList(QDir::Files).isEmpty(), 10000);
    const QString title = beforeKill.lines.firstKey();
    const auto jobs = storedJobs();
    EXPECT_EQ(jobs.count(title), 1) << output().right(4000).toStdString();
    EXPECT_EQ(jobs.value(title), 1);
}

// A job that the dashboard refuses for want of room is not reported
// delivered: CUPS keeps it and sends it again, and then it is stored once.
TEST_F(DashboardIntake, AJobRefusedForWantOfRoomStaysWithCupsAndIsStoredWhenSentAgain)
{
    startDashboard();
    // Connections that hold every client slot of the server.
    std::list<QLocalSocket> holders;
    for (int i = 0; i < 10; ++i) {
        holders.emplace_back();
        holders.back().connectToServer(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName()));
        ASSERT_TRUE(holders.back().waitForConnected(10000));
    }
    const QString file = writeJob(QStringLiteral("refused.ps"), linesJob(QStringLiteral("Refused at first"), 3));
    CupsJobs once;
    CupsJobs::Job &job = once.add(QStringLiteral("Refused at first"), file);
    ASSERT_TRUE(once.runAll(true, 60000));
    // Run again at once: a refusal for want of room counts no retry.
    EXPECT_EQ(job.lastExit(), kBackendRetryCurrent) << job.err.toStdString();
    EXPECT_TRUE(job.err.contains("did not take the job")) << job.err.toStdString();

    holders.clear();
    CupsJobs retried(40);
    CupsJobs::Job &again = retried.add(QStringLiteral("Refused at first"), file);
    ASSERT_TRUE(retried.runAll(true, 120000));
    EXPECT_EQ(again.lastExit(), kBackendOk) << again.err.toStdString();
    ASSERT_EVENTUALLY(storedCount({QStringLiteral("Refused at first")}) == 1, 120000);
    EXPECT_EQ(storedJobs().value(QStringLiteral("Refused at first")), 3);
}

// A sender may put one job after another on its connection. A connection
// that ends after a whole job, inside the next one, takes that unfinished
// job with it: the jobs printed afterwards are stored (the unfinished job
// stayed in the queue and held back the conversion of every later job for
// good, though their senders were told they were taken), and no spool file
// of it is left.
TEST_F(DashboardIntake, AConnectionEndedInsideItsSecondJobHoldsBackNoLaterJob)
{
    startDashboard();
    QLocalSocket sender;
    sender.connectToServer(LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + backendUserName()));
    ASSERT_TRUE(sender.waitForConnected(10000));
    sender.write(printDataFrame("PrintJobId", "9001-whole")
                 + printDataFrame("PrintData", linesJob(QStringLiteral("Whole before a cut"), 2))
                 + printDataFrame("PrintData", "\x04"));
    QByteArray answers;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sender.waitForReadyRead(100);
            answers += sender.readAll();
            return answers.contains("9001-whole");
        },
        60000))
        << "the whole job was not answered";
    sender.write(printDataFrame("PrintJobId", "9002-cut")
                 + printDataFrame("PrintData", "%!PS-Adobe-3.0\n%%Title: Cut after a whole job\n"));
    sender.disconnectFromServer();
    ASSERT_TRUE(sender.state() == QLocalSocket::UnconnectedState || sender.waitForDisconnected(10000));

    sendBatch(QStringLiteral("After a connection cut in its second job"), false, 2);
    EXPECT_EQ(storedCount({QStringLiteral("Whole before a cut")}), 1);
    EXPECT_EQ(storedCount({QStringLiteral("Cut after a whole job")}), 0);
    ASSERT_EVENTUALLY(QDir(spoolFolder()).entryList(QDir::Files).isEmpty(), 60000)
        << QDir(spoolFolder()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
}

// A dashboard whose files may not grow (a full disk; here its files are
// limited to a byte) keeps running: a job printed meanwhile is not taken,
// so CUPS keeps it, the operator is told, and the job is stored once when it
// is sent again after the disk takes files again. (The dashboard was ended
// by the signal of a file grown past its limit.)
TEST_F(DashboardIntake, ADashboardWhoseFilesMayNotGrowKeepsRunningAndTheJobStaysWithCups)
{
    startDashboard();
    const pid_t pid = pid_t(dashboard.processId());
    rlimit unlimited {}, small {};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &unlimited), 0);
    small = unlimited;
    small.rlim_cur = 1;
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &small, nullptr), 0);
    const QString title = QStringLiteral("Printed on a full disk");
    const QString file = writeJob(QStringLiteral("full.ps"), linesJob(title, 3));
    CupsJobs once;
    CupsJobs::Job &job = once.add(title, file);
    ASSERT_TRUE(once.runAll(true, 60000));
    // Only a running dashboard has its limit lifted.
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0) << output().right(3000).toStdString();
    EXPECT_EQ(job.lastExit(), kBackendRetry) << job.err.toStdString();
    EXPECT_TRUE(job.err.contains("could not be written to the disk")) << job.err.toStdString();
    EXPECT_TRUE(output().contains("could not be written to the disk")) << output().right(3000).toStdString();

    CupsJobs retried(40);
    CupsJobs::Job &again = retried.add(title, file);
    ASSERT_TRUE(retried.runAll(true, 120000));
    EXPECT_EQ(again.lastExit(), kBackendOk) << again.err.toStdString();
    ASSERT_EVENTUALLY(storedCount({title}) == 1, 120000) << output().right(3000).toStdString();
    EXPECT_EQ(storedJobs().value(title), 3);
}

// A job taken while the converter's files may not grow past 1 MB (a full
// disk; its small spool file is written, its drawing is not): CUPS was told
// it was delivered, so it is not discarded. The operator hears that it is
// kept, and it is stored once at the next start.
TEST_F(DashboardIntake, AJobTheDiskHasNoRoomToConvertIsKeptAndStoredAtTheNextStart)
{
    startDashboard();
    const pid_t pid = pid_t(dashboard.processId());
    rlimit unlimited {}, small {};
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &unlimited), 0);
    small = unlimited;
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &small, nullptr), 0);
    const QString title = QStringLiteral("Converted on a full disk");
    // A few hundred bytes of PostScript that draw megabytes of SVG.
    const QString file = writeJob(QStringLiteral("noroom.ps"),
                                  "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
                                      + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n"
                                        "2 setlinewidth 0 1 19999 { pop rand 595 mod rand 842 mod moveto "
                                        "rand 595 mod rand 842 mod lineto stroke } for\nshowpage\n%%EOF\n");
    CupsJobs once;
    CupsJobs::Job &job = once.add(title, file);
    ASSERT_TRUE(once.runAll(true, 60000));
    EXPECT_EQ(job.lastExit(), kBackendOk) << job.err.toStdString();
    ASSERT_EVENTUALLY(output().contains("The job could not be converted"), 120000) << output().right(3000).toStdString();
    ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0) << output().right(3000).toStdString();
    EXPECT_TRUE(output().contains("The job is kept and taken in again as soon as there is room for it."))
        << output().right(3000).toStdString();
    EXPECT_FALSE(output().contains("Discarding the job now.")) << output().right(3000).toStdString();
    EXPECT_EQ(storedCount({title}), 0);

    stopDashboard(false);
    startDashboard();
    ASSERT_EVENTUALLY(storedCount({title}) == 1, 180000) << output().right(3000).toStdString();
    EXPECT_EQ(storedJobs().value(title), 20000);
}

// A few hundred bytes of PostScript that draw megabytes of SVG.
QByteArray manyLinesJob(const QString &title)
{
    return "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
        + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n"
          "2 setlinewidth 0 1 19999 { pop rand 595 mod rand 842 mod moveto "
          "rand 595 mod rand 842 mod lineto stroke } for\nshowpage\n%%EOF\n";
}

// A job kept for want of room to convert it is taken in again while the
// dashboard runs, once the disk has room again: when the next job comes in
// (which shows that there may be room), ahead of that job, or, with no job
// printed after it, on the dashboard's own later try; tries that still find
// no room tell the operator nothing more. It is stored once, before the job
// printed after it, and no spool file of it is left for the next start to
// store again. (The job printed after it was stored first.)
TEST_F(DashboardIntake, AJobKeptForWantOfRoomIsStoredOnceWhileTheDashboardRunsWhenRoomReturns)
{
    for (const bool nextJob : {true, false}) {
        SCOPED_TRACE(nextJob ? "the next job is stored" : "no job after it");
        // The later tries come within seconds here (a minute at first by
        // default): with the next job printed, it alone takes the kept job
        // in again before them.
        startDashboard(0, nextJob ? QStringList{QStringLiteral("TALVEX_INTAKE_KEPT_RETRY_SECONDS=3600")}
                                  : QStringList{QStringLiteral("TALVEX_INTAKE_KEPT_RETRY_SECONDS=1")});
        const pid_t pid = pid_t(dashboard.processId());
        rlimit unlimited {}, small {};
        ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, nullptr, &unlimited), 0);
        small = unlimited;
        small.rlim_cur = 1 << 20;
        ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &small, nullptr), 0);
        const QString title = nextJob ? QStringLiteral("Kept, then a job") : QStringLiteral("Kept, then nothing");
        CupsJobs once;
        CupsJobs::Job &job = once.add(title, writeJob(title + QStringLiteral(".ps"), manyLinesJob(title)));
        ASSERT_TRUE(once.runAll(true, 60000));
        EXPECT_EQ(job.lastExit(), kBackendOk) << job.err.toStdString();
        ASSERT_EVENTUALLY(output().contains("The job could not be converted"), 120000) << output().right(3000).toStdString();
        // Without a job after it, it is tried again while there is no room.
        if (!nextJob)
            ASSERT_EVENTUALLY(output().contains("A kept job taken in again is kept again"), 120000)
                << output().right(3000).toStdString();
        ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &unlimited, nullptr), 0) << output().right(3000).toStdString();
        EXPECT_EQ(storedCount({title}), 0);
        if (nextJob)
            sendBatch(QStringLiteral("After a kept job"), false, 1);
        ASSERT_EVENTUALLY(storedCount({title}) == 1, 180000) << output().right(3000).toStdString();
        EXPECT_EQ(storedJobs().value(title), 20000);
        if (nextJob) {
            const QStringList order = storedOrder();
            const QString after = QStringLiteral("After a kept job 01");
            EXPECT_LT(order.indexOf(title), order.indexOf(after))
                << order.join(QLatin1String(" | ")).toStdString();
        }
        ASSERT_EVENTUALLY(QDir(spoolFolder()).entryList(QDir::Files).isEmpty(), 60000)
            << QDir(spoolFolder()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
        // Told once that it is kept, and never that it was discarded.
        EXPECT_EQ(output().count("Message answered automatically: \"Dashboard Error\""), 1)
            << output().right(4000).toStdString();
        EXPECT_FALSE(output().contains("Discarding the job now.")) << output().right(3000).toStdString();
        stopDashboard(false);
    }
}

// The same on a disk that is really full: the spool folder, where the
// converter works, on a memory disk of 1.2 MB of its own. The job's PDF fits,
// its drawing of 20,000 lines does not (the converter's drawing step ends
// with success all the same): the operator hears that the job is kept, and
// no part of it is stored.
TEST_F(DashboardIntake, AJobWhoseDrawingFindsTheDiskFullIsKeptAndNoPartOfItStored)
{
    if (!smallDisksCanBeMade())
        GTEST_SKIP() << "no private mount namespace with the same user here";
    startDashboard(0, {}, QStringLiteral("1200k"));
    const QString title = QStringLiteral("Drawn onto a full disk");
    const QString file = writeJob(QStringLiteral("fulldisk.ps"),
                                  "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
                                      + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n"
                                        "2 setlinewidth 0 1 19999 { pop rand 595 mod rand 842 mod moveto "
                                        "rand 595 mod rand 842 mod lineto stroke } for\nshowpage\n%%EOF\n");
    CupsJobs once;
    CupsJobs::Job &job = once.add(title, file);
    ASSERT_TRUE(once.runAll(true, 60000));
    EXPECT_EQ(job.lastExit(), kBackendOk) << job.err.toStdString();
    ASSERT_EVENTUALLY(output().contains("The job could not be converted") || storedCount({title}) > 0, 120000)
        << output().right(3000).toStdString();
    EXPECT_EQ(storedCount({title}), 0) << "stored with " << storedJobs().value(title) << " of its 20000 lines";
    EXPECT_TRUE(output().contains("no room to write the converted job")) << output().right(3000).toStdString();
    EXPECT_TRUE(output().contains("The job is kept and taken in again as soon as there is room for it."))
        << output().right(3000).toStdString();
    EXPECT_FALSE(output().contains("Discarding the job now.")) << output().right(3000).toStdString();
}

// The end comes while a conversion is busy for longer than the end waits for
// it: the program still ends cleanly (not ended by Qt for a thread destroyed
// while running), and the taken job is stored once at the next start.
TEST_F(DashboardIntake, ADashboardEndedWhileAConversionIsBusyEndsCleanlyAndKeepsTheJob)
{
    startDashboard(0, {QStringLiteral("TALVEX_CONVERTER_BUSY_AT_START=40")});
    // The backend does not wait for the conversion's end here: the end of
    // the dashboard comes while it is busy.
    qputenv("TALVEX_BACKEND_OUTCOME_SECONDS", "0");
    const Delivery taken = deliver(QStringLiteral("Busy at the end"), true, 1);
    qunsetenv("TALVEX_BACKEND_OUTCOME_SECONDS");
    ASSERT_EVENTUALLY(output().contains("The conversion is held at its start"), 120000)
        << output().right(3000).toStdString();
    stopDashboard(false);
    EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit) << log.right(4000).toStdString();
    EXPECT_EQ(dashboard.exitCode(), 0) << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("Destroyed while thread is still running")) << log.right(4000).toStdString();
    startDashboard();
    expectStored(QStringLiteral("Busy at the end"), {taken});
}

// A page that runs into the converter's time limit, random bytes and an
// empty file: the operator hears what happened to each, a job sent while the
// long one converts is stored, and CUPS cancels the three others with the
// reason (none is reported done).
TEST_F(DashboardIntake, FailedConversionsAreExplainedAndAJobBehindThemIsStored)
{
    startDashboard(3);
    QByteArray random(4096, '\0');
    quint32 x = 12345;
    for (char &c : random) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    CupsJobs cups;
    cups.add(QStringLiteral("runaway"), writeJob(QStringLiteral("loop.ps"), "%!PS\n%%Title: Runaway\n{} loop\n"));
    cups.add(QStringLiteral("random"), writeJob(QStringLiteral("random.bin"), random));
    cups.add(QStringLiteral("behind"), writeJob(QStringLiteral("behind.ps"), linesJob(QStringLiteral("Behind"), 2)));
    cups.add(QStringLiteral("empty"), writeJob(QStringLiteral("empty.ps"), QByteArray()));
    ASSERT_TRUE(cups.runAll(false, 120000));
    const auto &jobs = cups.jobs();
    for (int i : {0, 1}) {
        EXPECT_EQ(jobs[i]->lastExit(), kBackendCancel) << jobs[i]->title.toStdString() << jobs[i]->err.toStdString();
        EXPECT_TRUE(jobs[i]->err.contains("could not take in the job")) << jobs[i]->err.toStdString();
    }
    EXPECT_TRUE(jobs[0]->err.contains("time limit of 3 seconds")) << jobs[0]->err.toStdString();
    EXPECT_TRUE(jobs[1]->err.contains("not PostScript")) << jobs[1]->err.toStdString();
    EXPECT_EQ(jobs[2]->lastExit(), kBackendOk) << jobs[2]->err.toStdString();
    EXPECT_EQ(jobs[3]->lastExit(), kBackendCancel) << jobs[3]->err.toStdString();
    EXPECT_TRUE(jobs[3]->err.contains("is empty")) << jobs[3]->err.toStdString();

    ASSERT_EVENTUALLY(storedCount({QStringLiteral("Behind")}) == 1, 120000);
    EXPECT_EQ(storedJobs().value(QStringLiteral("Behind")), 2);
    ASSERT_EVENTUALLY(output().contains("The print data is not PostScript.")
                          && output().contains("converter's time limit of 3 seconds"),
                      60000);
    const QByteArray log = output();
    EXPECT_TRUE(log.contains("exceeded the time limit")) << "the converter's reason is logged";
    EXPECT_TRUE(log.contains("is not PostScript (")) << "the converter's reason is logged";
    EXPECT_TRUE(log.contains("is empty: it holds no print data")) << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("Job data is empty!"));
    EXPECT_FALSE(log.contains("dropped"));
    EXPECT_EQ(storedCount({QStringLiteral("Runaway"), QString()}), 0);
}

namespace {

// Plain text of the given number of pages of 66 lines, set by enscript as
// PostScript (its own header on every page).
QString enscriptDocument(const QDir &dir, int pages)
{
    const QByteArray text = proseText(pages);
    QFile file(dir.filePath(QStringLiteral("report.txt")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const QString ps = dir.filePath(QStringLiteral("report.ps"));
    QProcess enscript;
    enscript.start(QStringLiteral("enscript"), {QStringLiteral("-q"), QStringLiteral("--lines-per-page=66"),
                                                QStringLiteral("-t"), QStringLiteral("Text report"),
                                                QStringLiteral("-p"), ps, file.fileName()});
    EXPECT_TRUE(enscript.waitForFinished(60000));
    EXPECT_EQ(enscript.exitCode(), 0) << enscript.readAllStandardError().toStdString();
    return ps;
}

// A page of the PostScript as Ghostscript draws it, grey, at the resolution.
QImage ghostscriptPage(const QString &ps, int page, int dpi, const QDir &dir)
{
    const QString png = dir.filePath(QStringLiteral("gs-page.png"));
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                                    QStringLiteral("-r%1").arg(dpi), QStringLiteral("-dFirstPage=%1").arg(page),
                                    QStringLiteral("-dLastPage=%1").arg(page), QStringLiteral("-dTextAlphaBits=4"),
                                    QStringLiteral("-dGraphicsAlphaBits=4"), QStringLiteral("-sOutputFile=") + png,
                                    ps});
    EXPECT_TRUE(gs.waitForFinished(60000));
    EXPECT_EQ(gs.exitCode(), 0) << gs.readAllStandardError().toStdString();
    return QImage(png).convertToFormat(QImage::Format_Grayscale8);
}

// A page as the suite's reader holds it: every shape on it, filled with its
// own fill rule where it lies on the page, black on white.
QImage readerPage(const SNode *page, QSize size, double scale)
{
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    std::function<void(const SNode *, const QTransform &)> draw = [&](const SNode *node, const QTransform &t) {
        for (const SNode *child : node->childList()) {
            const QTransform placed = child->localTransform() * t;
            if (child->getType() == SNode::TypePath)
                painter.drawPath(placed.map(static_cast<const PathNode *>(child)->getPath()));
            draw(child, placed);
        }
    };
    draw(page, QTransform::fromScale(scale, scale));
    return image;
}

double meanDifference(const QImage &a, const QImage &b)
{
    EXPECT_EQ(a.size(), b.size());
    if (a.size() != b.size() || a.isNull())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
    return sum / (double(a.width()) * a.height());
}


double inkShare(const QImage &image)
{
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += image.constScanLine(y)[x] < 128;
    return double(dark) / (double(image.width()) * image.height());
}

} // namespace

// A hundred pages of plain text set by enscript, printed through the CUPS
// backend into the running dashboard: the job is stored, with its hundred
// pages, and a page of it as the suite's reader holds it draws the letters
// Ghostscript draws for that page of the PostScript. (A text page used to be
// written glyph by glyph, a few MB each, and a document over about 23 pages
// was refused as too large.)
TEST_F(DashboardIntake, AHundredPagesOfPlainTextComeInWithEveryLetter)
{
    constexpr int kPages = 100;
    const QString ps = enscriptDocument(QDir(dir.path()), kPages);
    QFile spooled(ps);
    ASSERT_TRUE(spooled.open(QIODevice::ReadOnly));
    ASSERT_TRUE(spooled.readAll().contains("%%Pages: " + QByteArray::number(kPages)));
    startDashboard();
    CupsJobs cups;
    CupsJobs::Job &job = cups.add(QStringLiteral("report.txt"), ps);
    ASSERT_TRUE(cups.runAll(true, 120000));
    ASSERT_EQ(job.lastExit(), kBackendOk) << job.err.toStdString();
    const QString name = QStringLiteral("Text report");
    const bool stored = QTest::qWaitFor([&] { return storedCount({name}) == 1; }, 300000);
    std::cout << "[figures] dashboard peak resident after the intake of " << kPages << " text pages: "
              << peakResidentMb(dashboard.processId()) << " MB" << std::endl;
    ASSERT_TRUE(stored) << output().right(4000).toStdString();
    EXPECT_FALSE(output().contains("larger than the limit")) << output().right(4000).toStdString();

    const QString file = dir.filePath(QStringLiteral("stored.svg"));
    sql(QStringLiteral("SELECT writefile('%1', d.JobData) FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL "
                       "SELECT Name, JobDataID FROM Jobs) n JOIN JobData d ON d.ID = n.JobDataID WHERE n.Name = '%2'")
            .arg(file, name));
    QFile drawing(file);
    ASSERT_TRUE(drawing.open(QIODevice::ReadOnly));
    const QByteArray svg = drawing.readAll();
    std::cout << "[figures] stored drawing: " << svg.size() << " bytes, " << svg.size() / kPages
              << " bytes per text page" << std::endl;
    auto doc = std::make_shared<SvgDoc>();
    SvgParser reader(doc);
    reader.parse(svg);
    ASSERT_FALSE(reader.elementLimitExceeded());
    ASSERT_EQ(doc->getPageCount(), kPages);
    const QRectF box = doc->getViewBox();
    for (int page : {1, 37, kPages}) {
        const QImage oracle = ghostscriptPage(ps, page, 72, QDir(dir.path()));
        const QImage read = readerPage(doc->page(page - 1), oracle.size(), oracle.width() / box.width());
        const double difference = meanDifference(oracle, read);
        std::cout << "[figures] page " << page << ": ink " << inkShare(oracle) << " (Ghostscript), "
                  << inkShare(read) << " (reader), mean difference " << difference << std::endl;
        EXPECT_GT(inkShare(read), 0.5 * inkShare(oracle)) << "page " << page;
        EXPECT_LT(difference, 4.0) << "page " << page;
    }
}

namespace {

// Pages of small print (a parts catalogue set at 4 points): about 22,000
// letters a page, each letter a use of its glyph's outline once converted.
QByteArray smallPrintJob(const QString &title, int pages)
{
    static const QByteArray line = "Part 4711-B stainless bracket, 40 x 25 mm, brushed, per 10 pieces; see "
                                   "page 12 for the matching screws, washers and the mounting plate.";
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 612 792\n%%Pages: "
        + QByteArray::number(pages) + "\n%%EndComments\n/Helvetica findfont 4 scalefont setfont\n";
    for (int page = 1; page <= pages; ++page) {
        ps += "%%Page: " + QByteArray::number(page) + ' ' + QByteArray::number(page) + '\n';
        for (int row = 0; row < 152; ++row)
            ps += "10 " + QByteArray::number(780 - 5 * row) + " moveto (" + line + line.left(12) + ") show\n";
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

// The pages of a stored drawing as the job manager's reader reads it; -1
// when the reader does not read it (more elements than it reads).
int pagesTheReaderReads(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    SvgParser reader(doc);
    reader.parse(svg);
    return reader.elementLimitExceeded() ? -1 : doc->getPageCount();
}

} // namespace

// Small print on more pages than the job manager reads in one drawing
// (26 pages of about 22,000 letters, some 570,000 elements, 34 MB of SVG:
// under the converter's size limit, over the reader's element limit). The
// job is not stored in part: either every page is stored and the job
// manager's reader reads them, or the operator is told that the job was
// too large, and the job behind it is stored. (It used to be stored cut
// off after 500,000 elements: the last pages were missing, and nobody was
// told.)
TEST_F(DashboardIntake, SmallPrintOnMorePagesThanTheJobManagerReadsIsNeverStoredInPart)
{
    constexpr int kPages = 26;
    startDashboard();
    CupsJobs cups;
    CupsJobs::Job &large = cups.add(QStringLiteral("catalogue"),
                                    writeJob(QStringLiteral("catalogue.ps"), smallPrintJob(QStringLiteral("Catalogue"), kPages)));
    CupsJobs::Job &behind = cups.add(QStringLiteral("behind"), writeJob(QStringLiteral("behind-catalogue.ps"),
                                                                        linesJob(QStringLiteral("Behind the catalogue"), 3)));
    ASSERT_TRUE(cups.runAll(false, 120000));
    EXPECT_EQ(behind.lastExit(), kBackendOk) << behind.err.toStdString();
    ASSERT_EVENTUALLY(storedCount({QStringLiteral("Behind the catalogue")}) == 1, 240000)
        << output().right(4000).toStdString();
    EXPECT_EQ(storedJobs().value(QStringLiteral("Behind the catalogue")), 3);
    std::cout << "[figures] dashboard peak resident after " << kPages << " pages of small print: "
              << peakResidentMb(dashboard.processId()) << " MB" << std::endl;

    const QString file = dir.filePath(QStringLiteral("catalogue.svg"));
    sql(QStringLiteral("SELECT writefile('%1', d.JobData) FROM (SELECT Name, JobDataID FROM NewJobs UNION ALL "
                       "SELECT Name, JobDataID FROM Jobs) n JOIN JobData d ON d.ID = n.JobDataID WHERE n.Name = "
                       "'Catalogue'")
            .arg(file));
    QFile stored(file);
    if (stored.open(QIODevice::ReadOnly)) {
        const QByteArray svg = stored.readAll();
        std::cout << "[figures] stored drawing: " << svg.size() << " bytes" << std::endl;
        EXPECT_EQ(pagesTheReaderReads(svg), kPages) << "stored in part, or stored and not read";
        EXPECT_EQ(large.lastExit(), kBackendOk) << large.err.toStdString();
    } else {
        EXPECT_EQ(storedCount({QStringLiteral("Catalogue")}), 0);
        // CUPS cancels it with the reason: it is not reported done.
        EXPECT_EQ(large.lastExit(), kBackendCancel) << large.err.toStdString();
        EXPECT_TRUE(large.err.contains("could not take in the job: The job is too large")) << large.err.toStdString();
        // The operator's message comes after the job is dropped, and may
        // come after the job behind it is stored.
        ASSERT_EVENTUALLY(output().contains("The job is too large"), 120000) << output().right(4000).toStdString();
    }
}
