// The job database the real dashboard cannot write to for a while.
//
// Made read-only (the file, and its folder too) while
// another program keeps it open, and the real dashboard started again over
// it: prints handed over by the CUPS backend meanwhile are kept and told so
// once, never stored unseen nor told stored; once the file can be written
// again, each is stored in it once, without a restart, and the file stays
// sound. The dashboard runs without the capability that lets root write a
// file whatever its mode, as an operator's session runs it.
//
// Held by another program for writing past every wait of the dashboard (its
// busy time-out, several times over) while a job is on show and the next
// print comes in: the print is kept and told once, the job on show whose
// filing is refused again and again is told once, and both are stored once
// the other program lets go.
//
// Moved away, a file that is not a database put at its path meanwhile: the
// same, nothing written into that file, both stored once it is moved back.
//
// The dashboard killed while it stores a drawing of many megabytes: at its
// next start, with the backend run again as the scheduler runs it, the job is
// stored once and the file is sound.
#include "common/database/databasenames.h"

#include "tests/dashboard/runningdashboard.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QRegularExpression>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>

#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

const char kKept[] = "is kept and will be stored as soon as the database is available.";
const char kBox[] = "Message answered automatically: ";

// Another program's connection to the database, open (its shared index
// mapped) and between transactions while it lives.
class Reader
{
public:
    explicit Reader(const QString &path)
    {
        open = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
               && sqlite3_exec(m_db, "SELECT COUNT(*) FROM NewJobs", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Reader() { sqlite3_close(m_db); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;
    bool open = false;

private:
    sqlite3 *m_db = nullptr;
};

class UnwritableDatabase : public RunningDashboard
{
protected:
    UnwritableDatabase() : RunningDashboard(QStringLiteral("unwritabledatabase")) {}

    void SetUp() override
    {
        // Out of the bounding set, so that no program this one starts has it.
        if (::prctl(PR_CAPBSET_READ, CAP_DAC_OVERRIDE) == 1
            && ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) != 0)
            GTEST_SKIP() << "cannot give up the capability to write read-only files";
    }

    static int rowsNamed(const QString &table, const QString &name)
    {
        bool ok = false;
        const int n = IntakeTest::sql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name = '%2'").arg(table, name))
                          .toInt(&ok);
        return ok ? n : -1;
    }

    // A print handed over by the CUPS backend; its exit status.
    static int print(const QString &title)
    {
        return runBackend(backendJobArguments(title),
                          "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
                              + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n")
            .code;
    }

    // The message boxes the dashboard showed whose text holds the words.
    int timesTold(const QString &words) const
    {
        int n = 0;
        for (const QString &line : QString::fromUtf8(output()).split(QLatin1Char('\n')))
            n += line.startsWith(QLatin1String(kBox)) && line.contains(words) ? 1 : 0;
        return n;
    }
    int boxes() const { return QString::fromUtf8(output()).count(QLatin1String(kBox)); }

    void restartDashboard()
    {
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        ASSERT_NO_FATAL_FAILURE(startDashboard());
    }
};

struct Case {
    const char *what;
    bool folderToo;
};

} // namespace

TEST_F(UnwritableDatabase, PrintsTakenWhileTheDatabaseCannotBeWrittenAreKeptAndStoredOnceItCanBe)
{
    const QString path = DatabaseNames::jobDatabasePath();
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    ASSERT_EQ(print(QStringLiteral("Before")), kBackendOk);
    ASSERT_EVENTUALLY(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("Before")) == 1, 120000);
    const Reader reader(path);
    ASSERT_TRUE(reader.open);

    const Case cases[] = {{"the file read-only", false}, {"the file and its folder read-only", true}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(::chmod(file.constData(), 0444), 0);
        if (c.folderToo) {
            ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
        }
        ASSERT_NO_FATAL_FAILURE(restartDashboard());
        const int toldBefore = timesTold(QLatin1String(kKept));
        const int boxesBefore = boxes();
        const QString title = QStringLiteral("While read-only %1").arg(++n);
        EXPECT_EQ(print(title), kBackendOk) << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(timesTold(QLatin1String(kKept)) > toldBefore, 120000)
            << "the refused job was not told kept:\n" << output().right(3000).toStdString();
        EXPECT_EQ(rowsNamed(QStringLiteral("NewJobs"), title) + rowsNamed(QStringLiteral("Jobs"), title), 0);

        ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
        ASSERT_EQ(::chmod(file.constData(), 0644), 0);
        // Stored by the run that kept it, once, with no further word.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return rowsNamed(QStringLiteral("NewJobs"), title) + rowsNamed(QStringLiteral("Jobs"), title) == 1; },
            60000))
            << "the kept job is not stored once the file can be written:\n" << output().right(3000).toStdString();
        EXPECT_EQ(timesTold(QLatin1String(kKept)), toldBefore + 1);
        // The job on show, filed again and again to make way for the kept
        // one, is told refused once at most.
        EXPECT_LE(boxes(), boxesBefore + 2) << output().right(6000).toStdString();
        const QString after = QStringLiteral("After %1").arg(n);
        EXPECT_EQ(print(after), kBackendOk);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return rowsNamed(QStringLiteral("NewJobs"), after) + rowsNamed(QStringLiteral("Jobs"), after) == 1; },
            120000));
        EXPECT_EQ(dashboard.state(), QProcess::Running);
    }
    EXPECT_EQ(IntakeTest::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    for (const QString &name : {QStringLiteral("Before"), QStringLiteral("While read-only 1"),
                                QStringLiteral("While read-only 2"), QStringLiteral("After 1"),
                                QStringLiteral("After 2")})
        EXPECT_EQ(rowsNamed(QStringLiteral("NewJobs"), name) + rowsNamed(QStringLiteral("Jobs"), name), 1)
            << name.toStdString();
}

// The dashboard alone on the file (no other program keeps it open, so its
// write-ahead log and shared index are made anew): started while the file is
// read-only, they are made read-only too. Once the file can be written, the
// print kept meanwhile is stored without a restart, the next ones are too,
// and so are those after a restart.
TEST_F(UnwritableDatabase, ADashboardAloneOnAReadOnlyFileStoresWhatItKeptOnceTheFileCanBeWritten)
{
    const QString path = DatabaseNames::jobDatabasePath();
    const QByteArray file = QFile::encodeName(path);
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    ASSERT_EQ(print(QStringLiteral("Alone before")), kBackendOk);
    ASSERT_EVENTUALLY(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("Alone before")) == 1, 120000);
    dashboard.terminate();
    ASSERT_TRUE(dashboard.waitForFinished(60000));

    ASSERT_EQ(::chmod(file.constData(), 0444), 0);
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    const int boxesBefore = boxes();
    EXPECT_EQ(print(QStringLiteral("Alone read-only")), kBackendOk) << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(timesTold(QLatin1String(kKept)) == 1, 120000) << output().right(3000).toStdString();
    EXPECT_EQ(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("Alone read-only")), 0);

    ASSERT_EQ(::chmod(file.constData(), 0644), 0);
    const auto stored = [](const QString &title) {
        return rowsNamed(QStringLiteral("NewJobs"), title) + rowsNamed(QStringLiteral("Jobs"), title);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(QStringLiteral("Alone read-only")) == 1; }, 60000))
        << "the kept job is not stored once the file can be written:\n" << output().right(3000).toStdString();
    EXPECT_EQ(print(QStringLiteral("Alone writable")), kBackendOk);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(QStringLiteral("Alone writable")) == 1; }, 120000))
        << output().right(3000).toStdString();
    ASSERT_NO_FATAL_FAILURE(restartDashboard());
    EXPECT_EQ(print(QStringLiteral("Alone restarted")), kBackendOk);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(QStringLiteral("Alone restarted")) == 1; }, 120000))
        << output().right(3000).toStdString();
    // Told kept once, and of nothing else but the job on show whose filing
    // was refused meanwhile.
    EXPECT_EQ(timesTold(QLatin1String(kKept)), 1);
    EXPECT_LE(boxes(), boxesBefore + 2) << output().right(6000).toStdString();
    EXPECT_EQ(IntakeTest::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    for (const char *title : {"Alone before", "Alone read-only", "Alone writable", "Alone restarted"})
        EXPECT_EQ(stored(QLatin1String(title)), 1) << title;
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

TEST_F(UnwritableDatabase, APrintWhileAnotherProgramHoldsTheDatabasePastEveryWaitIsToldOnceAndStoredAfter)
{
    const QString path = DatabaseNames::jobDatabasePath();
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    ASSERT_EQ(print(QStringLiteral("On show")), kBackendOk);
    ASSERT_EVENTUALLY(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("On show")) == 1, 120000);
    const int boxesBefore = boxes();
    const auto refusedWrites = [this] {
        return QString::fromUtf8(output()).count(QLatin1String("Could not begin a write transaction"));
    };
    {
        DatabaseHeldElsewhere held(path);
        ASSERT_TRUE(held.held());
        const int refusedBefore = refusedWrites();
        EXPECT_EQ(print(QStringLiteral("While held")), kBackendOk) << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(timesTold(QLatin1String(kKept)) == 1, 120000) << output().right(3000).toStdString();
        // Held on past several of the dashboard's tries (each waits out the
        // busy time-out), some of a minute.
        ASSERT_EVENTUALLY(refusedWrites() >= refusedBefore + 5, 180000) << output().right(3000).toStdString();
        EXPECT_EQ(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("While held")), 0);
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("While held"))
                       + rowsNamed(QStringLiteral("Jobs"), QStringLiteral("While held"))
                   == 1;
        },
        120000))
        << output().right(3000).toStdString();
    EXPECT_EQ(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("On show"))
                  + rowsNamed(QStringLiteral("Jobs"), QStringLiteral("On show")),
              1);
    EXPECT_EQ(timesTold(QLatin1String(kKept)), 1);
    // The kept print, and the job on show whose filing was refused.
    EXPECT_LE(boxes(), boxesBefore + 2) << output().right(6000).toStdString();
    EXPECT_EQ(IntakeTest::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

// The job database moved away and a file that is not a database put at its
// path (a half of it, or other bytes) under the running dashboard while a job
// is on show and the next print comes in: the print is kept and told once,
// nothing is written into the file at the path, and once the database is
// moved back both jobs are stored in it once.
TEST_F(UnwritableDatabase, APrintWhileTheDatabaseIsReplacedByAFileThatIsNoDatabaseIsKeptAndStoredOnceItIsBack)
{
    const QString path = DatabaseNames::jobDatabasePath();
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    ASSERT_EQ(print(QStringLiteral("On show as it is replaced")), kBackendOk);
    ASSERT_EVENTUALLY(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("On show as it is replaced")) == 1, 120000);
    const QString aside = path + QStringLiteral(".aside");
    QByteArray half;
    {
        QFile whole(path);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        half = whole.read(whole.size() / 2);
        half.replace(0, 16, "not a database!!");
    }
    const int boxesBefore = boxes();
    ASSERT_EQ(std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()), 0);
    for (const char *suffix : {"-wal", "-shm"})
        QFile::rename(path + QLatin1String(suffix), aside + QLatin1String(suffix));
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        ASSERT_EQ(other.write(half), half.size());
    }
    EXPECT_EQ(print(QStringLiteral("While replaced")), kBackendOk) << output().right(3000).toStdString();
    ASSERT_EVENTUALLY(timesTold(QLatin1String(kKept)) == 1, 120000) << output().right(3000).toStdString();
    {
        QFile other(path);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        EXPECT_EQ(other.readAll(), half) << "the file at the path was written";
    }
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal")));
    ASSERT_EQ(std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData()), 0);
    for (const char *suffix : {"-wal", "-shm"})
        QFile::rename(aside + QLatin1String(suffix), path + QLatin1String(suffix));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("While replaced"))
                       + rowsNamed(QStringLiteral("Jobs"), QStringLiteral("While replaced"))
                   == 1;
        },
        120000))
        << output().right(3000).toStdString();
    EXPECT_EQ(rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("On show as it is replaced"))
                  + rowsNamed(QStringLiteral("Jobs"), QStringLiteral("On show as it is replaced")),
              1);
    EXPECT_EQ(timesTold(QLatin1String(kKept)), 1);
    EXPECT_LE(boxes(), boxesBefore + 2) << output().right(6000).toStdString();
    EXPECT_EQ(IntakeTest::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}

TEST_F(UnwritableDatabase, ADashboardKilledWhileItStoresALargeDrawingStoresItOnceWhenTheJobIsSentAgain)
{
    const QString path = DatabaseNames::jobDatabasePath();
    ASSERT_NO_FATAL_FAILURE(startDashboard());
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Large\n%%EndComments\n";
    for (int i = 0; i < 60000; ++i)
        ps += QByteArray::number(72 + i % 400) + ' ' + QByteArray::number(100 + i / 400) + " moveto 3 7 rlineto stroke\n";
    ps += "showpage\n%%EOF\n";
    const QString title = QStringLiteral("Large");
    const QStringList job = backendJobArguments(title);
    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    backend.setProcessEnvironment(env);
    backend.start(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex"),
                  job);
    ASSERT_TRUE(backend.waitForStarted(10000));
    backend.write(ps);
    backend.closeWriteChannel();
    // Killed once the drawing is part way into the write-ahead log.
    ASSERT_EVENTUALLY(QFileInfo(path + QStringLiteral("-wal")).size() > 2 * 1024 * 1024, 180000)
        << output().right(3000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    ASSERT_GT(pid(), 0);
    ASSERT_EQ(::kill(pid(), SIGKILL), 0);
    ASSERT_TRUE(dashboard.waitForFinished(30000));
    ASSERT_TRUE(backend.waitForFinished(60000));
    const int firstRun = backend.exitCode();
    EXPECT_EQ(IntakeTest::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

    ASSERT_NO_FATAL_FAILURE(startDashboard());
    // Told stored already, or the same job sent again as the scheduler would.
    if (firstRun != kBackendOk)
        EXPECT_EQ(runBackend(job, ps).code, kBackendOk) << output().right(3000).toStdString();
    const auto stored = [&] { return rowsNamed(QStringLiteral("NewJobs"), title) + rowsNamed(QStringLiteral("Jobs"), title); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored() >= 1; }, 180000)) << output().right(3000).toStdString();
    // A print after it is stored after it: a second copy would be by then.
    ASSERT_EQ(print(QStringLiteral("After the large one")), kBackendOk);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsNamed(QStringLiteral("NewJobs"), QStringLiteral("After the large one")) == 1; },
                                120000));
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(IntakeTest::sql(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    // The whole drawing: every stroke of the print (among the new jobs, or
    // among the jobs once the next one made it make way).
    EXPECT_EQ(IntakeTest::sql(QStringLiteral("SELECT (length(CAST(d.JobData AS TEXT)) - length(replace(CAST(d.JobData AS "
                                             "TEXT), 'stroke-width=', ''))) / 13 FROM (SELECT Name, JobDataID FROM "
                                             "NewJobs UNION ALL SELECT Name, JobDataID FROM Jobs) j JOIN JobData d ON "
                                             "d.ID = j.JobDataID WHERE j.Name = 'Large'")),
              QStringLiteral("60000"))
        << IntakeTest::sql(QStringLiteral("SELECT 'new ' || JobDataID FROM NewJobs WHERE Name = 'Large' UNION ALL "
                                          "SELECT 'filed ' || JobDataID FROM Jobs WHERE Name = 'Large'"))
               .toStdString();
    EXPECT_EQ(dashboard.state(), QProcess::Running);
}
