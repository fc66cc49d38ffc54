// What the dashboard could not write to its disk is told to the operator, not
// only logged: the real program, headless, in this test's private folders,
// its folder of the application data on a memory disk of the test's own that
// the test fills, its prints asked for by a job manager's link and its
// machine a listener of the test on a loopback address of its own.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/recordtestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/mannermachine.h"
#include "tests/support/putbackdatabase.h"
#include "tests/support/shopmachine.h"

#include <QDir>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTransform>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <thread>

using namespace DashboardProgram;

// A job printed from the job manager while the disk of the job database is
// full: the machine gets the print whole, nothing of its record is written
// while the disk stays full, and the record is kept (nobody is told of a
// print not recorded, and no error). With room again the kept record is
// written, and the next print of the job is recorded as well, with no
// warning.
TEST(NotToldRecords, APrintTheFullDiskCannotRecordStillReachesTheMachineAndIsRecordedWithRoomAgain)
{
    ShopMachine galvo("127.0.0.229", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.229 at the machines' port 515";
    SmallDisk disk(DatabaseNames::appDataFolder(), QStringLiteral("32m"));
    if (!disk.mounted())
        GTEST_SKIP() << "no memory disk can be mounted here";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = addGalvo(QStringLiteral("127.0.0.229"));
    const QString name = QStringLiteral("Printed onto a full disk");
    const int job = storeGalvoJob(name, 4, QPointF(1, 1));
    ASSERT_GT(galvoId, 0);
    ASSERT_GT(job, 0);
    const auto record = [job, galvoId] {
        return sql(QStringLiteral("SELECT quote(Printed) || '|' || quote(SettingsHistory) FROM Jobs WHERE ID = %1;"
                                  "SELECT quote(JobHistory) FROM Machines WHERE ID = %2;")
                       .arg(job)
                       .arg(galvoId));
    };
    const QString before = record();
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    // The write-ahead log emptied, so that a write of the record needs room.
    sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
    ASSERT_TRUE(disk.fill());

    const auto listed = [galvoId, &name] {
        return sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(galvoId)).count(name);
    };
    const int logged = dashboard.console().size();
    jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(galvo.jobs().size() == 1u, 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(dashboard.console().indexOf("could not be recorded", logged) >= 0, 60000)
        << dashboard.console().mid(logged).right(4000).toStdString();
    EXPECT_EQ(printJobName(galvo.jobs().front().data), name);
    EXPECT_NE(galvo.jobs().front().data.find("@PJL EOJ"), std::string::npos) << "cut short";
    // The print went: no error told, nothing of the record written.
    EXPECT_FALSE(dashboard.console().contains("Error message recieved:")) << dashboard.console().right(4000).toStdString();
    EXPECT_EQ(record(), before);
    ASSERT_TRUE(disk.empty());
    ASSERT_EVENTUALLY(listed() == 1, 60000) << "the kept record was not written with room again";
    EXPECT_NE(record(), before);

    jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(galvo.jobs().size() == 2u, 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(listed() == 2, 30000) << "the print with room again was not recorded";
    // Read once the program has ended, with all it wrote.
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
    EXPECT_EQ(warningsIn(dashboard.console()), QStringList()) << dashboard.console().right(4000).toStdString();
    EXPECT_EQ(listed(), 2);
}

// Three jobs printed at once while the disk of the job database is full, to
// a machine that takes nothing of the first print until all three wait,
// the disk full until the dashboard ends: each reaches the machine whole,
// and the operator is told in one warning, which names all three, that
// their prints were not recorded (not in a window each).
TEST(NotToldRecords, ABurstOfPrintsTheFullDiskCannotRecordIsToldInOneWarning)
{
    std::atomic<bool> open{false};
    MannerMachine galvo(
        "127.0.0.229", 515,
        [&open](int c, int, std::string &kept) {
            for (int i = 0; i < 12000 && !open; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), kept);
        },
        2048);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.229 at the machines' port 515";
    SmallDisk disk(DatabaseNames::appDataFolder(), QStringLiteral("32m"));
    if (!disk.mounted())
        GTEST_SKIP() << "no memory disk can be mounted here";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = addGalvo(QStringLiteral("127.0.0.229"));
    ASSERT_GT(galvoId, 0);
    // Some hundred cuts each: a print far larger than the machine's buffer.
    const ManyCuts cuts = manyCuts();
    const QStringList names{QStringLiteral("Burst one"), QStringLiteral("Burst two"), QStringLiteral("Burst three")};
    QList<int> jobs;
    for (const QString &name : names) {
        jobs << storeGalvoJob(name, 4, cuts.svg, cuts.processes);
        ASSERT_GT(jobs.back(), 0);
    }
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
    ASSERT_TRUE(disk.fill());
    for (const int job : jobs)
        jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(jm.printQueueCount() == 3, 120000)
        << dashboard.console().right(4000).toStdString();
    open = true;
    ASSERT_EVENTUALLY(galvo.jobs().size() == 3u, 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0, 60000) << dashboard.console().right(4000).toStdString();
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
    ASSERT_TRUE(disk.empty());
    // Told by the end, in its box.
    const QStringList warnings = answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded"));
    ASSERT_EQ(warnings.size(), 1) << dashboard.console().right(6000).toStdString();
    for (const QString &name : names)
        EXPECT_TRUE(warnings.front().contains(QStringLiteral("\"%1\" (Small galvo)").arg(name)))
            << warnings.front().toStdString();
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("not recorded"))) << warnings.front().toStdString();
    EXPECT_FALSE(dashboard.console().contains("Error message recieved:")) << dashboard.console().right(4000).toStdString();
}

// Why the job database refuses a print's record for a while.
enum class Refusal { FullDisk, Removed };

// How the refusal ends: room given back, or a copy put back, while the
// dashboard runs; or only after it has ended, or after it was killed.
enum class Then { MendedInTheRun, Ended, Killed };

struct RefusedRecordCase {
    const char *name;
    Refusal why;
    Then then;
};

void PrintTo(const RefusedRecordCase &c, std::ostream *os) { *os << c.name; }

class NotToldRefusedRecord : public ::testing::TestWithParam<RefusedRecordCase>
{
};

// A print reaches its machine while the job database cannot take its
// record: its disk full, or the file removed with its log. The record is
// kept: with room again, or a copy put back at the path, it is written once
// (into the file now at the path) and nobody is told of a print not
// recorded; still refused when the dashboard ends, the operator is told
// once, by the end, and nothing of it is written afterwards; the dashboard
// killed meanwhile, its next start tells of the print once.
TEST_P(NotToldRefusedRecord, ARecordRefusedForNowIsWrittenOnceItCanBeOrToldAtTheEnd)
{
    const RefusedRecordCase c = GetParam();
    ShopMachine galvo("127.0.0.82", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.82 at the machines' port 515";
    std::unique_ptr<SmallDisk> disk;
    if (c.why == Refusal::FullDisk) {
        disk = std::make_unique<SmallDisk>(DatabaseNames::appDataFolder(), QStringLiteral("32m"));
        if (!disk->mounted())
            GTEST_SKIP() << "no memory disk can be mounted here";
    }
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = addGalvo(QStringLiteral("127.0.0.82"));
    const QString name = QStringLiteral("Record refused, %1").arg(QLatin1String(c.name));
    const int job = storeGalvoJob(name, 4, QPointF(1, 1));
    ASSERT_GT(galvoId, 0);
    ASSERT_GT(job, 0);
    // Read only while a file is at the path (sqlite3 would make one).
    const auto record = [job, galvoId] {
        return sql(QStringLiteral("SELECT quote(Printed) || '|' || quote(SettingsHistory) FROM Jobs WHERE ID = %1;"
                                  "SELECT quote(JobHistory) FROM Machines WHERE ID = %2;")
                       .arg(job)
                       .arg(galvoId));
    };
    const auto inMachineHistory = [galvoId, &name] {
        return sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(galvoId)).count(name);
    };
    const QString before = record();
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    const QString path = DatabaseNames::jobDatabasePath();
    QString copy;
    if (disk) {
        sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
        ASSERT_TRUE(disk->fill());
    } else {
        copy = PutBackDatabase::copyOf(path, QStringLiteral("refused-record"));
        ASSERT_FALSE(copy.isEmpty());
        PutBackDatabase::removeWithItsLog(path);
    }
    const auto mend = [&] {
        if (disk)
            return disk->empty();
        return PutBackDatabase::putBack(copy, path, PutBackDatabase::How::MovedOverLogRemoved);
    };
    const int logged = dashboard.console().size();
    jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(galvo.jobs().size() == 1u, 120000) << dashboard.console().right(4000).toStdString();
    EXPECT_EQ(printJobName(galvo.jobs().front().data), name);
    ASSERT_EVENTUALLY(dashboard.console().indexOf("could not be recorded", logged) >= 0, 60000)
        << dashboard.console().mid(logged).right(4000).toStdString();
    EXPECT_EQ(answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded")), QStringList())
        << "told while it could still be written";
    if (c.then == Then::MendedInTheRun) {
        ASSERT_TRUE(mend());
        ASSERT_EVENTUALLY(inMachineHistory() == 1, 60000)
            << "not recorded once it could be: " << dashboard.console().mid(logged).right(4000).toStdString();
        EXPECT_NE(record(), before);
        ::kill(pid_t(dashboard.pid()), SIGTERM);
        ASSERT_TRUE(dashboard.process().waitForFinished(60000));
        EXPECT_EQ(answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded")), QStringList())
            << dashboard.console().mid(logged).right(4000).toStdString();
        EXPECT_EQ(inMachineHistory(), 1) << "recorded twice";
    } else if (c.then == Then::Ended) {
        ::kill(pid_t(dashboard.pid()), SIGTERM);
        ASSERT_TRUE(dashboard.process().waitForFinished(60000));
        ASSERT_TRUE(mend());
        const QStringList told = answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded"));
        ASSERT_EQ(told.size(), 1) << dashboard.console().mid(logged).right(4000).toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("\"%1\"").arg(name))) << told.front().toStdString();
        EXPECT_EQ(record(), before) << "written after the end told it was not";
    } else {
        ::kill(pid_t(dashboard.pid()), SIGKILL);
        ASSERT_TRUE(dashboard.process().waitForFinished(60000));
        EXPECT_EQ(answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded")), QStringList());
        ASSERT_TRUE(mend());
        Dashboard again;
        ASSERT_TRUE(again.start()) << again.console().toStdString();
        const auto told = [&] { return answeredMessages(again.console(), QStringLiteral("Print Not Recorded")); };
        ASSERT_EVENTUALLY(!told().isEmpty(), 60000) << "the kept record was lost with the run: "
                                                    << again.console().right(4000).toStdString();
        EXPECT_TRUE(told().front().contains(QStringLiteral("\"%1\"").arg(name))) << told().front().toStdString();
        ::kill(pid_t(again.pid()), SIGTERM);
        ASSERT_TRUE(again.process().waitForFinished(60000));
        EXPECT_EQ(told().size(), 1) << again.console().right(4000).toStdString();
        EXPECT_EQ(record(), before);
    }
    EXPECT_FALSE(dashboard.console().contains("Error message recieved:")) << dashboard.console().right(4000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Refused, NotToldRefusedRecord,
    ::testing::Values(RefusedRecordCase{"FullDiskRoomAgain", Refusal::FullDisk, Then::MendedInTheRun},
                      RefusedRecordCase{"FullDiskToTheEnd", Refusal::FullDisk, Then::Ended},
                      RefusedRecordCase{"FullDiskKilled", Refusal::FullDisk, Then::Killed},
                      RefusedRecordCase{"RemovedCopyPutBack", Refusal::Removed, Then::MendedInTheRun},
                      RefusedRecordCase{"RemovedToTheEnd", Refusal::Removed, Then::Ended},
                      RefusedRecordCase{"RemovedKilled", Refusal::Removed, Then::Killed}),
    [](const ::testing::TestParamInfo<RefusedRecordCase> &info) { return std::string(info.param.name); });

namespace {

// The material library the dashboard finds at its start on a full disk.
struct LibraryBefore {
    const char *name;
    // The working library of an earlier version (smaller than the one the
    // program comes with), or none yet.
    bool older;
};

class NotToldLibrary : public ::testing::TestWithParam<LibraryBefore>
{
};

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a copy left in the library's folder beside the library itself.
QStringList copiesLeftIn(const QString &folder)
{
    QStringList left;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        if (name != QLatin1String("MaterialLibrary.db3") && name != QLatin1String("filler"))
            left << name;
    return left;
}

} // namespace

// The dashboard puts the material library it comes with in place of the
// working one at every start. On a disk too full for the whole copy the
// library found stays as it was (none stays none, with no part of a copy
// left; an older one stays whole, for the machines added meanwhile), the
// start goes on, and the operator is told. With room again the next start
// puts the library in place, with no word.
TEST_P(NotToldLibrary, ALibraryTheFullDiskCannotTakeLeavesTheOneFoundAndIsTold)
{
    const QString data = DatabaseNames::appDataDataFolder();
    SmallDisk disk(data, QStringLiteral("8m"));
    if (!disk.mounted())
        GTEST_SKIP() << "no memory disk can be mounted here";
    const QString library = DatabaseNames::materialLibraryPath();
    const QByteArray shipped = bytesOf(binary(QStringLiteral("dashboard/")
                                              + QLatin1String(DatabaseNames::baseMaterialLibraryName)));
    ASSERT_FALSE(shipped.isEmpty());
    if (GetParam().older) {
        QProcess::execute(QStringLiteral("sqlite3"),
                          {library, QStringLiteral("CREATE TABLE Folders(ID INTEGER PRIMARY KEY, Name TEXT); "
                                                   "INSERT INTO Folders(Name) VALUES ('Of the older version');")});
        ASSERT_LT(bytesOf(library).size(), shipped.size());
    }
    const QByteArray before = bytesOf(library);
    ASSERT_TRUE(disk.fill());

    const auto startAndEnd = [](QByteArray *console) {
        Dashboard dashboard;
        ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
        ::kill(pid_t(dashboard.pid()), SIGTERM);
        ASSERT_TRUE(dashboard.process().waitForFinished(60000));
        *console = dashboard.console();
    };
    QByteArray console;
    ASSERT_NO_FATAL_FAILURE(startAndEnd(&console));
    ASSERT_TRUE(console.contains("Copying library files")) << console.right(4000).toStdString();
    const QStringList warnings = warningsIn(console);
    ASSERT_EQ(warnings.size(), 1) << console.right(4000).toStdString();
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("material library"))) << warnings.front().toStdString();
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("disk may be full"))) << warnings.front().toStdString();
    EXPECT_TRUE(bytesOf(library) == before) << "the library found was not kept as it was";
    EXPECT_EQ(QFileInfo::exists(library), GetParam().older);
    EXPECT_EQ(copiesLeftIn(data), QStringList()) << "a part of the copy was left";

    ASSERT_TRUE(disk.empty());
    ASSERT_NO_FATAL_FAILURE(startAndEnd(&console));
    EXPECT_TRUE(bytesOf(library) == shipped) << "the library that comes with the program is not in place";
    EXPECT_EQ(warningsIn(console), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Found, NotToldLibrary,
                         ::testing::Values(LibraryBefore{"None", false}, LibraryBefore{"Older", true}),
                         [](const ::testing::TestParamInfo<LibraryBefore> &info) { return std::string(info.param.name); });
