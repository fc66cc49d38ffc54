// What the dashboard records of its prints agrees with what the machines
// received: the real program, headless, in this test's private folders, its
// prints asked for by a job manager's link, its machines listeners of the
// test on loopback addresses of their own (each print they took whole is
// decoded for its job name), its job database read with Debian's sqlite3.
// Bursts to three machines, the program's end in the middle of one, the
// program killed once a machine has a print whole, a full disk for the
// history while the program ends, and the database held by another program
// past the busy time-out as a print reaches its machine.
#include "common/database/database_table.h"

#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/recordtestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/helddatabase.h"
#include "tests/support/mannermachine.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

using namespace DashboardProgram;

namespace {

// A galvo of 4 inches of that name at that address.
int addNamedGalvo(const QString &name, const QString &address)
{
    return sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, TableSize, SortID) VALUES "
                              "('%1', 24, '%2', 0, '%3', (SELECT IFNULL(MAX(SortID), 0) + 1 FROM Machines)); "
                              "SELECT MAX(ID) FROM Machines;")
                   .arg(name, address, Table::realListToXmlString({4, 4})))
        .toInt();
}

// The job names the machine's job history lists, with how often.
QMap<QString, int> historyOf(int machineId)
{
    QMap<QString, int> names;
    const QString xml = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
    for (const auto &[job, settings, name] : Table::xmlStringToStringTripletList(xml))
        ++names[name];
    return names;
}

// How many prints on the machine the job's own print history lists.
int printsOfJobOn(int jobId, int machineId)
{
    const QString xml = sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId));
    int n = 0;
    for (const auto &[machine, settings] : Table::xmlStringToStringPairList(xml))
        n += machine.toInt() == machineId;
    return n;
}

// A raw machine that takes each print whole (until the sender ends the
// connection in order) after `holdBefore`, then keeps the connection open
// for `holdAfter` before it ends it; what it took whole is kept (by job
// name) as soon as it has it, before it ends the connection. A small
// receive buffer keeps the sender waiting for the machine to read a large
// print.
class RecordMachine
{
public:
    RecordMachine(const char *address, std::chrono::milliseconds holdBefore = {},
                  std::chrono::milliseconds holdAfter = {}, int receiveBuffer = 65536)
        : m_machine(address, 515, [this, holdBefore, holdAfter](int c, int, std::string &kept) {
              if (holdBefore.count() > 0 && waitForLetGo(holdBefore))
                  return false;
              std::vector<char> buf(65536);
              for (;;) {
                  pollfd p{c, POLLIN, 0};
                  if (::poll(&p, 1, 20000) <= 0) {
                      ::close(c);
                      return false;
                  }
                  const ssize_t r = ::read(c, buf.data(), buf.size());
                  if (r < 0 && errno == EINTR)
                      continue;
                  if (r < 0) {
                      ::close(c);
                      return false;
                  }
                  if (r == 0)
                      break;
                  kept.append(buf.data(), size_t(r));
              }
              {
                  std::lock_guard<std::mutex> lock(m_lock);
                  m_whole << printJobName(kept);
              }
              m_changed.notify_all();
              if (holdAfter.count() > 0)
                  waitForLetGo(holdAfter);
              ::close(c);
              return true;
          }, receiveBuffer)
    {
    }
    ~RecordMachine() { stop(); }
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_stopped = true;
        }
        m_changed.notify_all();
    }
    bool listens() const { return m_machine.port() != 0; }
    // The job names of the prints it took whole, in order.
    QStringList whole()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_whole;
    }
    QMap<QString, int> wholeCounted()
    {
        QMap<QString, int> counted;
        for (const QString &name : whole())
            ++counted[name];
        return counted;
    }
    bool waitForWhole(int count, std::chrono::milliseconds bound)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, bound, [&] { return m_whole.size() >= count; });
    }

private:
    // True once stopped.
    bool waitForLetGo(std::chrono::milliseconds bound)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, bound, [this] { return m_stopped; });
    }
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_stopped = false;
    QStringList m_whole;
    MannerMachine m_machine;
};

bool names(const QString &text, const QString &job, const QString &machine)
{
    return text.contains(QStringLiteral("\"%1\" (%2)").arg(job, machine));
}

struct Asked {
    QString job;
    int jobId = 0;
    int machine = 0; // index into the machines
};

// A print's job name: unique in this test's database.
QString jobName(const char *test, int k)
{
    static std::atomic<int> run{0};
    static const int thisRun = ++run;
    return QStringLiteral("%1 %2.%3").arg(QLatin1String(test)).arg(thisRun).arg(k, 2, 10, QLatin1Char('0'));
}

// `count` jobs stored, to be printed in turn on `machineCount` machines;
// each of a cut of its own place, or of the many cuts.
void storeJobs(std::vector<Asked> &asked, const char *test, int count, int machineCount,
               const ManyCuts *cuts = nullptr)
{
    for (int k = 0; k < count; ++k) {
        Asked one{jobName(test, k), 0, k % machineCount};
        one.jobId = cuts ? storeGalvoJob(one.job, 4, cuts->svg, cuts->processes)
                         : storeGalvoJob(one.job, 4, QPointF(0.5 + (k % 5) * 0.5, 1));
        ASSERT_GT(one.jobId, 0);
        asked.push_back(one);
    }
}

// The print of each job asked for by the job manager, in order, on its
// machine of `ids`.
void askFor(JobManagerLink &jm, const std::vector<Asked> &asked, const int *ids)
{
    for (const Asked &one : asked)
        jm.send(8, {one.jobId, ids[one.machine], QVariant::fromValue(QTransform())});
}

// Galvos of those names at those addresses: their ids.
std::vector<int> addGalvos(const QStringList &names, const QStringList &addresses)
{
    std::vector<int> ids;
    for (int i = 0; i < names.size(); ++i)
        ids.push_back(addNamedGalvo(names[i], addresses[i]));
    return ids;
}

// The names, each as often as its machine's history has it, of the prints
// asked for of that machine.
QMap<QString, int> recordedOf(int machineId, const std::vector<Asked> &asked, int machine)
{
    const QMap<QString, int> history = historyOf(machineId);
    QMap<QString, int> recorded;
    for (const Asked &a : asked)
        if (a.machine == machine && history.value(a.job) > 0)
            recorded[a.job] = history.value(a.job);
    return recorded;
}

void endDashboard(Dashboard &dashboard, int signal = SIGTERM)
{
    ASSERT_EQ(::kill(pid_t(dashboard.pid()), signal), 0);
    ASSERT_TRUE(dashboard.process().waitForFinished(120000)) << "the dashboard did not end";
    dashboard.console();
}

} // namespace

// 33 prints to three machines, asked for one after the other: each machine
// gets its own prints whole, and the machines' job histories and the jobs'
// print histories list each print once, as the machine got it.
TEST(PrintRecord, ABurstToThreeMachinesIsRecordedAsTheMachinesGotIt)
{
    RecordMachine a("127.0.0.201"), b("127.0.0.202"), c("127.0.0.203");
    RecordMachine *machines[] = {&a, &b, &c};
    for (RecordMachine *m : machines)
        if (!m->listens())
            GTEST_SKIP() << "cannot listen on the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const std::vector<int> ids =
        addGalvos({QStringLiteral("Burst A"), QStringLiteral("Burst B"), QStringLiteral("Burst C")},
                  {QStringLiteral("127.0.0.201"), QStringLiteral("127.0.0.202"), QStringLiteral("127.0.0.203")});
    std::vector<Asked> asked;
    ASSERT_NO_FATAL_FAILURE(storeJobs(asked, "Burst", 33, 3));
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    askFor(jm, asked, ids.data());
    for (RecordMachine *m : machines)
        ASSERT_TRUE(m->waitForWhole(11, std::chrono::minutes(3))) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0, 60000) << dashboard.console().right(4000).toStdString();
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        QStringList expected;
        for (const Asked &one : asked)
            if (one.machine == m)
                expected << one.job;
        // Sent in the order they were asked for.
        EXPECT_EQ(machines[m]->whole(), expected);
        ASSERT_EVENTUALLY(recordedOf(ids[m], asked, m) == machines[m]->wholeCounted(), 30000)
            << "recorded " << QStringList(recordedOf(ids[m], asked, m).keys()).join(QLatin1Char(',')).toStdString();
    }
    for (const Asked &one : asked)
        EXPECT_EQ(printsOfJobOn(one.jobId, ids[one.machine]), 1) << one.job.toStdString();
    // The job manager is told of each print recorded (to read its histories
    // again), and of no other.
    ASSERT_EVENTUALLY(jm.count(20) >= 33, 30000) << jm.count(20);
    EXPECT_EQ(jm.count(20), 33);
    EXPECT_EQ(jm.count(14), 0);
    ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard));
    EXPECT_EQ(answeredMessages(dashboard.console()), QStringList());
}

// The moment of the end in a burst: after how many prints the machines took.
class PrintRecordEnding : public ::testing::TestWithParam<int>
{
};

// The dashboard ended (logout's SIGTERM) in the middle of a burst of 30
// prints to three machines, one of which takes each print only after a
// while (its prints cannot all be sent within the end's wait): every print
// a machine took whole and confirmed is in its job history and its job's,
// once; one whose confirmation the end cut is told as one that may have
// reached the machine and is in no history; every other print is named to
// the operator as not sent, and is in no history.
TEST_P(PrintRecordEnding, EveryPrintIsRecordedAsTakenOrToldNotSent)
{
    using namespace std::chrono_literals;
    // Large prints to machines of small buffers: a print is on its way
    // until the machine has read it.
    constexpr int kSmall = 2048;
    RecordMachine a("127.0.0.204", 0ms, 0ms, kSmall), b("127.0.0.205", 150ms, 0ms, kSmall),
        slow("127.0.0.206", 4000ms, 0ms, kSmall);
    RecordMachine *machines[] = {&a, &b, &slow};
    for (RecordMachine *m : machines)
        if (!m->listens())
            GTEST_SKIP() << "cannot listen on the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const QStringList machineNames{QStringLiteral("Ending A"), QStringLiteral("Ending B"),
                                   QStringLiteral("Ending slow")};
    const std::vector<int> ids = addGalvos(
        machineNames, {QStringLiteral("127.0.0.204"), QStringLiteral("127.0.0.205"), QStringLiteral("127.0.0.206")});
    const ManyCuts cuts = manyCuts();
    std::vector<Asked> asked;
    ASSERT_NO_FATAL_FAILURE(storeJobs(asked, "Ending", 30, 3, &cuts));
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    askFor(jm, asked, ids.data());
    const auto taken = [&] { return a.whole().size() + b.whole().size() + slow.whole().size(); };
    ASSERT_EVENTUALLY(taken() >= GetParam(), 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard));
    const QByteArray &console = dashboard.console();
    EXPECT_EQ(dashboard.process().exitCode(), 0) << console.right(4000).toStdString();
    const QString notSent = answeredMessages(console, QStringLiteral("Print Error")).join(QLatin1Char('\n'));
    // A print the machine had whole, given up while the machine had not yet
    // ended its connection, may have reached it: told so, and recorded
    // nowhere (the machine's history would list a print it may not make).
    const QString notConfirmed =
        answeredMessages(console, QStringLiteral("Print Not Confirmed")).join(QLatin1Char('\n'));
    const auto mayHaveReached = [&](const Asked &one) {
        return notConfirmed.contains(QStringLiteral("\"%1\" to \"%2\"").arg(one.job, machineNames[one.machine]));
    };
    const auto recorded = [&](const Asked &one) {
        return machines[one.machine]->whole().count(one.job) == 1 && !mayHaveReached(one);
    };
    for (const Asked &one : asked) {
        SCOPED_TRACE(one.job.toStdString());
        const int got = machines[one.machine]->whole().count(one.job);
        EXPECT_LE(got, 1);
        EXPECT_EQ(historyOf(ids[one.machine]).value(one.job), int(recorded(one))) << console.right(3000).toStdString();
        EXPECT_EQ(printsOfJobOn(one.jobId, ids[one.machine]), int(recorded(one)));
        const bool named = names(notSent, one.job, machineNames[one.machine]);
        if (mayHaveReached(one))
            EXPECT_FALSE(named) << "told to be printed again though it may have reached the machine";
        else
            EXPECT_NE(named, got == 1) << (got ? "taken but named as not sent" : "neither taken nor named not sent");
    }
    EXPECT_EQ(answeredMessages(console, QStringLiteral("Print Not Recorded")), QStringList());
    // The job manager that asked for them is told the same of each.
    int notRecorded = 0;
    for (const Asked &one : asked)
        notRecorded += !recorded(one);
    ASSERT_EVENTUALLY(jm.count(14) >= notRecorded, 10000) << jm.count(14) << " of " << notRecorded;
    EXPECT_EQ(jm.count(20), 30 - notRecorded) << "not told of each print recorded";
    QSet<int> toldJobManager;
    for (const QVariantList &told : jm.all(14))
        toldJobManager.insert(told.value(0).toInt());
    for (const Asked &one : asked)
        EXPECT_EQ(toldJobManager.contains(one.jobId), !recorded(one)) << one.job.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Taken, PrintRecordEnding, ::testing::Values(2, 9, 16),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "After" + std::to_string(info.param);
                         });

// Where the job database is when the dashboard is killed.
struct KilledCase {
    const char *name;
    // Its disk is full since before the print (its record is refused too).
    bool fullDisk;
};

class PrintRecordKilled : public ::testing::TestWithParam<KilledCase>
{
};

// The dashboard killed once a machine has a print whole, while it waits
// for the machine to end the connection and before it has recorded the
// print: started again, the print is in the machine's job history, or the
// operator is told that it may have reached the machine without being
// recorded; told once.
TEST_P(PrintRecordKilled, APrintTheMachineHasWholeIsRecordedOrToldAfterTheRestart)
{
    using namespace std::chrono_literals;
    RecordMachine galvo("127.0.0.207", 0ms, 20000ms);
    if (!galvo.listens())
        GTEST_SKIP() << "cannot listen on the machines' port 515";
    std::unique_ptr<SmallDisk> disk;
    if (GetParam().fullDisk) {
        disk = std::make_unique<SmallDisk>(DatabaseNames::appDataFolder(), QStringLiteral("32m"));
        if (!disk->mounted())
            GTEST_SKIP() << "no memory disk can be mounted here";
    }
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const QString machine = QStringLiteral("Killed galvo, disk %1").arg(QLatin1String(GetParam().name));
    const int id = addNamedGalvo(machine, QStringLiteral("127.0.0.207"));
    const QString name = jobName("Killed", GetParam().fullDisk);
    const int job = storeGalvoJob(name, 4, QPointF(1, 1));
    ASSERT_GT(job, 0);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    if (disk) {
        sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
        ASSERT_TRUE(disk->fill());
    }
    jm.send(8, {job, id, QVariant::fromValue(QTransform())});
    ASSERT_TRUE(galvo.waitForWhole(1, 2min)) << dashboard.console().right(4000).toStdString();
    ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard, SIGKILL));
    galvo.stop();
    if (disk) {
        ASSERT_TRUE(disk->empty());
    }
    ASSERT_EQ(historyOf(id).value(name), 0) << "recorded before the machine ended the connection";

    Dashboard again;
    ASSERT_TRUE(again.start()) << again.console().toStdString();
    const auto toldOrRecorded = [&] {
        for (const QString &w : answeredMessages(again.console(), QStringLiteral("Print Not Recorded")))
            if (names(w, name, machine))
                return true;
        return historyOf(id).value(name) == 1;
    };
    ASSERT_EVENTUALLY(toldOrRecorded(), 60000) << again.console().right(4000).toStdString();
    EXPECT_EQ(printsOfJobOn(job, id), historyOf(id).value(name));
    ASSERT_NO_FATAL_FAILURE(endDashboard(again));
    Dashboard third;
    ASSERT_TRUE(third.start()) << third.console().toStdString();
    ASSERT_NO_FATAL_FAILURE(endDashboard(third));
    EXPECT_EQ(answeredMessages(third.console()), QStringList()) << third.console().right(3000).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Disk, PrintRecordKilled,
                         ::testing::Values(KilledCase{"WithRoom", false}, KilledCase{"Full", true}),
                         [](const ::testing::TestParamInfo<KilledCase> &info) { return std::string(info.param.name); });

// After how many prints the machines took the dashboard is killed.
class PrintRecordKilledInABurst : public ::testing::TestWithParam<int>
{
};

// The dashboard killed in the middle of a burst of 24 prints to three
// machines, at some moment of one print's sending or record: started again,
// every print a machine took whole is in its machine's job history and its
// job's once, or the operator is told of it; no print is recorded that no
// machine took whole.
TEST_P(PrintRecordKilledInABurst, EveryPrintTakenIsRecordedOrToldAndNoOtherIsRecorded)
{
    using namespace std::chrono_literals;
    RecordMachine a("127.0.0.231"), b("127.0.0.232", 30ms), c("127.0.0.233", 60ms);
    RecordMachine *machines[] = {&a, &b, &c};
    for (RecordMachine *m : machines)
        if (!m->listens())
            GTEST_SKIP() << "cannot listen on the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const QString tag = QString::number(GetParam());
    const QStringList machineNames{QStringLiteral("Killed burst A") + tag, QStringLiteral("Killed burst B") + tag,
                                   QStringLiteral("Killed burst C") + tag};
    const std::vector<int> ids = addGalvos(
        machineNames, {QStringLiteral("127.0.0.231"), QStringLiteral("127.0.0.232"), QStringLiteral("127.0.0.233")});
    std::vector<Asked> asked;
    ASSERT_NO_FATAL_FAILURE(storeJobs(asked, "Killed burst", 24, 3));
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    askFor(jm, asked, ids.data());
    const auto taken = [&] { return a.whole().size() + b.whole().size() + c.whole().size(); };
    ASSERT_EVENTUALLY(taken() >= GetParam(), 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard, SIGKILL));
    // What reached a machine's side before the end is read now.
    std::this_thread::sleep_for(200ms);
    for (RecordMachine *m : machines)
        m->stop();

    Dashboard again;
    ASSERT_TRUE(again.start()) << again.console().toStdString();
    // Its start tells (or not) once its event loop runs: a print sent for
    // the purpose, recorded, shows that it has.
    const Asked marker{jobName("Killed burst marker", GetParam()), 0, 0};
    RecordMachine markerMachine("127.0.0.234");
    ASSERT_TRUE(markerMachine.listens());
    const int markerId = addNamedGalvo(QStringLiteral("Marker galvo ") + tag, QStringLiteral("127.0.0.234"));
    const int markerJob = storeGalvoJob(marker.job, 4, QPointF(1, 1));
    JobManagerLink jm2;
    ASSERT_TRUE(jm2.isConnected());
    jm2.send(19);
    jm2.send(8, {markerJob, markerId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(historyOf(markerId).value(marker.job) == 1, 60000) << again.console().right(4000).toStdString();
    const QString told = answeredMessages(again.console(), QStringLiteral("Print Not Recorded")).join(QLatin1Char('\n'));
    int recorded = 0, toldOf = 0;
    for (const Asked &one : asked) {
        SCOPED_TRACE(one.job.toStdString());
        const int got = machines[one.machine]->whole().count(one.job);
        const int inHistory = historyOf(ids[one.machine]).value(one.job);
        EXPECT_LE(got, 1);
        EXPECT_LE(inHistory, got) << "recorded, yet the machine did not take it whole";
        EXPECT_EQ(printsOfJobOn(one.jobId, ids[one.machine]), inHistory);
        const bool named = names(told, one.job, machineNames[one.machine]);
        if (got == 1) {
            EXPECT_TRUE(inHistory == 1 || named) << "taken whole, neither recorded nor told";
        }
        recorded += inHistory;
        toldOf += named;
    }
    std::cout << "[figures] killed after " << GetParam() << " taken: taken " << taken() << ", recorded " << recorded
              << ", told " << toldOf << std::endl;
    ASSERT_NO_FATAL_FAILURE(endDashboard(again));
}

INSTANTIATE_TEST_SUITE_P(Taken, PrintRecordKilledInABurst, ::testing::Values(1, 5, 11, 17),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "After" + std::to_string(info.param);
                         });

// Prints a machine takes only after the dashboard was told to end, while
// the disk of the job database is full: they reach the machine whole, and
// as their records cannot be written the operator is told so (as the
// program ends), naming each, not only the log.
TEST(PrintRecordEndingFullDisk, PrintsTakenWhileTheProgramEndsWithoutRoomAreTold)
{
    using namespace std::chrono_literals;
    RecordMachine galvo("127.0.0.208", 3000ms);
    if (!galvo.listens())
        GTEST_SKIP() << "cannot listen on the machines' port 515";
    SmallDisk disk(DatabaseNames::appDataFolder(), QStringLiteral("32m"));
    if (!disk.mounted())
        GTEST_SKIP() << "no memory disk can be mounted here";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const QString machine = QStringLiteral("Full disk galvo");
    const int id = addNamedGalvo(machine, QStringLiteral("127.0.0.208"));
    std::vector<Asked> asked;
    ASSERT_NO_FATAL_FAILURE(storeJobs(asked, "Full disk", 2, 1));
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    sql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE);"));
    ASSERT_TRUE(disk.fill());
    askFor(jm, asked, &id);
    ASSERT_EVENTUALLY(jm.printQueueCount() == 2, 60000) << dashboard.console().right(4000).toStdString();
    ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard));
    // (It reads the second one after the program has ended it.)
    ASSERT_TRUE(galvo.waitForWhole(2, 30s)) << dashboard.console().right(4000).toStdString();
    ASSERT_TRUE(disk.empty());
    const QStringList warnings = answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded"));
    ASSERT_EQ(warnings.size(), 1) << dashboard.console().right(6000).toStdString();
    for (const Asked &one : asked) {
        EXPECT_TRUE(names(warnings.front(), one.job, machine)) << warnings.front().toStdString();
        EXPECT_EQ(historyOf(id).value(one.job), 0);
    }
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("not recorded"))) << warnings.front().toStdString();
    EXPECT_EQ(answeredMessages(dashboard.console(), QStringLiteral("Print Error")), QStringList());
}

// A stored job whose print history is damaged part way in its stored text,
// printed: the machine gets the print, the operator is told that it was not
// recorded, and the job's history is left as stored (written back, it would
// keep only the prints read before the damage), as are the job's other
// rows and the machine's history. Mended, the next print is added to it.
TEST(PrintRecord, AJobHistoryDamagedPartWayIsToldAndNotWrittenOver)
{
    RecordMachine galvo("127.0.0.210");
    if (!galvo.listens())
        GTEST_SKIP() << "cannot listen on 127.0.0.210 at the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const QString machine = QStringLiteral("Worn history galvo");
    const int id = addNamedGalvo(machine, QStringLiteral("127.0.0.210"));
    const QString name = jobName("Worn history", 0);
    const int job = storeGalvoJob(name, 4, QPointF(1, 1));
    ASSERT_GT(job, 0);
    const QString sound = Table::stringPairListToXmlString(
        {{QStringLiteral("-2"), QStringLiteral("1")}, {QString::number(id), QStringLiteral("2")},
         {QString::number(id), QStringLiteral("3")}});
    QString damaged = sound;
    damaged.insert(damaged.lastIndexOf(QStringLiteral("<element")) + 9, QStringLiteral("<<&"));
    const auto storeHistory = [job](const QString &history) {
        sql(QStringLiteral("UPDATE Jobs SET SettingsHistory = '%1' WHERE ID = %2;").arg(history).arg(job));
    };
    const auto record = [job, id] {
        return sql(QStringLiteral("SELECT quote(Printed) || '|' || quote(SettingsID) || '|' || quote(SettingsHistory) "
                                  "FROM Jobs WHERE ID = %1; SELECT count(*) FROM Settings;"
                                  "SELECT quote(JobHistory) FROM Machines WHERE ID = %2;")
                       .arg(job)
                       .arg(id));
    };
    storeHistory(damaged);
    ASSERT_EQ(sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(job)), damaged);
    const QString before = record();
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    jm.send(8, {job, id, QVariant::fromValue(QTransform())});
    ASSERT_TRUE(galvo.waitForWhole(1, std::chrono::minutes(2))) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(!warningsIn(dashboard.console()).isEmpty(), 60000)
        << "not told: " << dashboard.console().right(4000).toStdString();
    const QStringList told = warningsIn(dashboard.console());
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("\"%1\"").arg(name))) << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("\"%1\"").arg(machine))) << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("not recorded"))) << told.front().toStdString();
    EXPECT_EQ(record(), before);

    storeHistory(sound);
    jm.send(8, {job, id, QVariant::fromValue(QTransform())});
    ASSERT_TRUE(galvo.waitForWhole(2, std::chrono::minutes(2))) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(printsOfJobOn(job, id) == 3, 30000) << dashboard.console().right(4000).toStdString();
    EXPECT_EQ(historyOf(id).value(name), 1);
    ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard));
    EXPECT_EQ(warningsIn(dashboard.console()).size(), 1) << dashboard.console().right(4000).toStdString();
}

// The job database held for writing by Debian's sqlite3 in another process,
// past the busy time-out, as a print reaches its machine: the record is
// refused whole and kept. Let go while the dashboard runs, the print is
// recorded once, nobody told of a print not recorded; held until the
// dashboard ends, the operator is told by its end that the print the
// machine took is not recorded, and nothing of it is written.
struct HeldRecordCase {
    const char *name;
    const char *address;
    bool letGoInTheRun;
};

class PrintRecordHeld : public ::testing::TestWithParam<HeldRecordCase>
{
};

TEST_P(PrintRecordHeld, ThePrintIsRecordedOnceTheDatabaseIsLetGoOrToldAtTheEnd)
{
    const HeldRecordCase c = GetParam();
    RecordMachine galvo(c.address);
    if (!galvo.listens())
        GTEST_SKIP() << "cannot listen on " << c.address << " at the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const QString machine = QStringLiteral("Held galvo %1").arg(QLatin1String(c.name));
    const int id = addNamedGalvo(machine, QLatin1String(c.address));
    const QString name = jobName(c.name, 0);
    const int job = storeGalvoJob(name, 4, QPointF(1, 1));
    ASSERT_GT(job, 0);
    const auto record = [job, id] {
        return sql(QStringLiteral("SELECT quote(Printed) || '|' || quote(SettingsID) || '|' || quote(SettingsHistory) "
                                  "FROM Jobs WHERE ID = %1; SELECT count(*) FROM Settings;"
                                  "SELECT quote(JobHistory) FROM Machines WHERE ID = %2;")
                       .arg(job)
                       .arg(id));
    };
    const QString before = record();
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    const int logged = dashboard.console().size();
    {
        DatabaseHeldElsewhere other(DatabaseNames::jobDatabasePath());
        ASSERT_TRUE(other.held()) << "sqlite3 did not take the database";
        jm.send(8, {job, id, QVariant::fromValue(QTransform())});
        ASSERT_TRUE(galvo.waitForWhole(1, std::chrono::minutes(2))) << dashboard.console().right(4000).toStdString();
        ASSERT_EVENTUALLY(dashboard.console().indexOf("could not be recorded", logged) >= 0, 60000)
            << dashboard.console().mid(logged).right(4000).toStdString();
        EXPECT_EQ(record(), before) << "a refused record wrote part of itself";
        if (!c.letGoInTheRun) {
            ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard));
            EXPECT_EQ(record(), before);
        }
    }
    if (c.letGoInTheRun) {
        ASSERT_EVENTUALLY(printsOfJobOn(job, id) == 1, 60000)
            << "not recorded once the database was let go: " << dashboard.console().mid(logged).right(4000).toStdString();
        EXPECT_EQ(historyOf(id).value(name), 1);
        ASSERT_NO_FATAL_FAILURE(endDashboard(dashboard));
        EXPECT_EQ(answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded")), QStringList());
        EXPECT_EQ(printsOfJobOn(job, id), 1) << "recorded twice";
        EXPECT_EQ(historyOf(id).value(name), 1) << "in the machine's history twice";
    } else {
        const QStringList told = answeredMessages(dashboard.console(), QStringLiteral("Print Not Recorded"));
        ASSERT_EQ(told.size(), 1) << dashboard.console().mid(logged).right(4000).toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("\"%1\"").arg(name))) << told.front().toStdString();
        EXPECT_TRUE(told.front().contains(QStringLiteral("\"%1\"").arg(machine))) << told.front().toStdString();
        EXPECT_EQ(record(), before) << "written after the end told it was not";
    }
    EXPECT_EQ(galvo.whole(), QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(Busy, PrintRecordHeld,
                         ::testing::Values(HeldRecordCase{"LetGo", "127.0.0.41", true},
                                           HeldRecordCase{"HeldToTheEnd", "127.0.0.42", false}),
                         [](const ::testing::TestParamInfo<HeldRecordCase> &info) {
                             return std::string(info.param.name);
                         });
