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
#include "common/database/databasenames.h"

#include "tests/dashboard/runningdashboard.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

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
