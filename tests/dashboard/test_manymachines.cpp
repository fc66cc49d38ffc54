// A shop running many machines from one dashboard, some of them bad: stored
// jobs printed through the job manager's link to machines that are TCP
// listeners of the test on loopback addresses of their own at the machines'
// port. Some machines take their prints as they should; one takes the
// connection and never reads or answers, one resets every connection, one
// reads a byte a second, one closes in the middle of the data, and one
// address has nobody listening. The dashboard's application object runs as
// main() sets it up, headless, with its print-queue window open. What each
// machine took is decoded; the print-queue rows, the errors told, the jobs'
// print records, the machines' histories and the GUI thread's event delay
// are checked.
#include "tests/dashboard/printqueuetestsupport.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/support/mannermachine.h"
#include "tests/support/shopmachine.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTimer>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <thread>
#include <vector>

using namespace DashboardAppTest;
using namespace PrintQueueTest;

namespace {

constexpr std::uint16_t kMachinePort = 515;

// How a machine of the shop behaves.
enum class Manner { Good, Hung, Resets, Slow, ClosesMidData, Away };

const char *mannerName(Manner m)
{
    switch (m) {
    case Manner::Good: return "good";
    case Manner::Hung: return "hung";
    case Manner::Resets: return "resets";
    case Manner::Slow: return "slow";
    case Manner::ClosesMidData: return "closes mid-data";
    case Manner::Away: return "away";
    }
    return "?";
}

// Why a print to a bad machine did not go, as the operator is told it after
// the failure itself.
QString reasonTold(Manner m)
{
    switch (m) {
    case Manner::Hung:
    case Manner::Slow:
        return QStringLiteral("\n\nThe machine did not answer in time.");
    case Manner::Resets:
    case Manner::ClosesMidData:
        return QStringLiteral("\n\nThe machine ended the connection before it had all of the print.");
    default:
        return QString();
    }
}

// Waits (bounded) until the sender has ended the connection, reading
// nothing of it.
void waitForSenderToGo(int c, int boundMs)
{
    pollfd p{c, POLLRDHUP, 0};
    ::poll(&p, 1, boundMs);
}

// An LPD machine that reads a byte a second and answers each command line
// once it has read it; it never gets to the data in the sender's time.
bool serveSlowly(int c)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    char b;
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 20000) <= 0 || ::read(c, &b, 1) != 1)
            break;
        if (b == '\n')
            (void)!::write(c, "", 1);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ::close(c);
    return false;
}

// An LPD machine that answers the commands and the control file, then
// reads half of the data file and closes the connection.
bool serveHalf(int c)
{
    const auto ack = [c] { return ::write(c, "", 1) == 1; };
    std::string line, control, data;
    bool ok = ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0 && ack() && ShopMachine::readLine(c, line)
              && line.rfind("\x02", 0) == 0 && ack();
    const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
    ok = ok && ShopMachine::readExactly(c, control, controlSize + 1) && ack() && ShopMachine::readLine(c, line)
         && line.rfind("\x03", 0) == 0 && ack();
    const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
    if (ok)
        (void)ShopMachine::readExactly(c, data, dataSize / 2);
    ::close(c);
    return false;
}

// A machine of the shop: its row in the machine list and the listener that
// behaves as it does (none for one away).
struct ShopBench {
    Bench bench;
    Manner manner = Manner::Good;
    QString address;
    std::unique_ptr<MannerMachine> bad;
    // The prints asked for it, by job name, in order.
    QStringList jobNames;
    std::map<QString, int> jobIds;
};

// A machine of the Quorvi series (LPD) in the machine list at the address.
int addMachine(const QString &name, const QString &address)
{
    return sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                              "('%1', %2, '%3', 0, (SELECT IFNULL(MAX(SortID), 0) + 1 FROM Machines));"
                              "SELECT MAX(ID) FROM Machines;")
                   .arg(name)
                   .arg(int(Machine::QUORVI_24))
                   .arg(address))
        .toInt();
}

// The machines of the shop listening (each at its address in `network` and
// the machines' port), in the machine list of the dashboard; false when they
// cannot listen there.
bool setUpShop(std::vector<ShopBench> &shop, const std::vector<Manner> &manners, int firstAddress,
               const QString &network = QStringLiteral("127.0.38."))
{
    for (size_t i = 0; i < manners.size(); ++i) {
        auto &s = shop.emplace_back();
        s.manner = manners[i];
        s.address = network + QString::number(firstAddress + int(i));
        s.bench.name = QStringLiteral("Bench %1 (%2)").arg(firstAddress + int(i)).arg(QLatin1String(mannerName(s.manner)));
        const QByteArray address = s.address.toLatin1();
        switch (s.manner) {
        case Manner::Good:
            s.bench.listener = std::make_unique<ShopMachine>(address.constData(), kMachinePort, true);
            if (s.bench.listener->port() == 0)
                return false;
            break;
        case Manner::Away:
            break;
        default: {
            const Manner m = s.manner;
            s.bad = std::make_unique<MannerMachine>(address.constData(), kMachinePort,
                                                    [m](int c, int, std::string &) {
                                                        switch (m) {
                                                        case Manner::Hung:
                                                            waitForSenderToGo(c, 120000);
                                                            ::close(c);
                                                            return false;
                                                        case Manner::Resets:
                                                            resetConnection(c);
                                                            return false;
                                                        case Manner::Slow:
                                                            return serveSlowly(c);
                                                        default:
                                                            return serveHalf(c);
                                                        }
                                                    });
            if (s.bad->port() == 0)
                return false;
        }
        }
        s.bench.id = addMachine(s.bench.name, s.address);
        if (s.bench.id <= 0)
            return false;
    }
    JobManagerLink jm;
    if (!jm.isConnected())
        return false;
    jm.send(19); // the machine list changed
    if (!QTest::qWaitFor([&] { return Machines::inst().machineFromId(shop.back().bench.id) != nullptr; }, 20000))
        return false;
    for (ShopBench &s : shop) {
        const std::shared_ptr<Machine> m = Machines::inst().machineFromId(s.bench.id);
        if (!m)
            return false;
        s.bench.type = m->machineType();
        s.bench.table = m->currentTableSize();
    }
    return true;
}

// How late the GUI thread runs a timer that should fire every 10 ms: the
// longest it was held up.
class EventDelay : public QObject
{
public:
    EventDelay()
    {
        m_clock.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = std::max(m_longest, now - m_last - 10);
            m_last = now;
        });
        m_last = m_clock.elapsed();
        m_timer.start(10);
    }
    qint64 longestMs() const { return m_longest; }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// The order in which the prints' generation and ends happened.
class Events : public QObject
{
public:
    Events()
    {
        PrintingManager &printing = PrintingManager::inst();
        connect(&printing, &PrintingManager::printEnded, this,
                [this](QString printId) { ended.insert({printId, next++}); });
        connect(printing.printQueueModel(), &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to) {
                    QmlModel *model = PrintingManager::inst().printQueueModel();
                    for (int i = from.row(); i <= to.row() && i < model->count(); ++i) {
                        const QString id = model->dataAtIndex(i, "ID").toString();
                        if (!generated.count(id)
                            && model->dataAtIndex(i, "Message").toString() == QLatin1String("Finished generating print file."))
                            generated.insert({id, next++});
                    }
                });
        connect(&printing, &PrintingManager::signal_error, this,
                [this](QString, QString text) { errors << text; }, Qt::DirectConnection);
    }
    std::map<QString, int> generated;
    std::map<QString, int> ended;
    QStringList errors;
    int next = 0;
};

QString historyOf(int machineId)
{
    return sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
}

class ManyMachines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return PrintingManager::inst().printQueueModelCount() == 0; }, 30000));
        windows().showPrintQueueWindow();
        ASSERT_TRUE(queueWindow());
    }
    void TearDown() override { windows().hidePrintQueueWindow(); }
};

} // namespace

// Nine machines, three prints each asked for in turns: the good machines get
// each of their prints whole, once and in the order asked for, while the bad
// ones fail theirs; no good print waits for a bad machine's (each ends before
// the prints of the hung and the slow machine made after it); each bad
// machine's print is told once as not sent, naming its job, its machine and
// the machine's address, its row ends in an error and it is in no history,
// while each good print's row ends sent and its machine's history lists it
// once. The GUI
// thread is never held up by a machine (no connect or read waits on it).
TEST_F(ManyMachines, BadMachinesFailTheirOwnPrintsAndHoldUpNeitherTheOthersNorTheWindow)
{
    std::vector<ShopBench> shop;
    if (!setUpShop(shop,
                   {Manner::Good, Manner::Hung, Manner::Good, Manner::Resets, Manner::Good, Manner::Slow,
                    Manner::ClosesMidData, Manner::Good, Manner::Away},
                   1))
        GTEST_SKIP() << "cannot listen on 127.0.38.1 to .9 at the machines' port 515";
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round)
        for (ShopBench &s : shop) {
            const QString name = QStringLiteral("%1 print %2").arg(s.bench.name).arg(round + 1);
            s.jobNames << name;
            s.jobIds[name] = storeJob(s.bench, name, 2 + 4 * round);
            ASSERT_GT(s.jobIds[name], 0);
        }
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    Events events;
    EventDelay delay;
    const LogCapture log;
    for (int round = 0; round < kRounds; ++round)
        for (ShopBench &s : shop)
            jm.print(s.jobIds[s.jobNames[round]], s.bench.id);
    const int total = int(shop.size()) * kRounds;
    ASSERT_EVENTUALLY(int(prints.ended.size()) == total, 240000)
        << prints.ended.size() << " of " << total << " prints ended";
    QTest::qWait(1000); // a print sent twice would come now
    EXPECT_LT(delay.longestMs(), 2500) << "the GUI thread was held up";
    // A machine that keeps silent is told once per wait that ends, not as a
    // socket error every time the wait looks again.
    const int failed = kRounds * int(std::count_if(shop.begin(), shop.end(), [](const ShopBench &s) {
                           return s.manner != Manner::Good;
                       }));
    EXPECT_LE(log.count(QStringLiteral("Socket error occured while printing")), 2 * failed)
        << log.lines().filter(QStringLiteral("Socket error occured while printing")).mid(0, 5).join('\n').toStdString();

    for (ShopBench &s : shop) {
        const bool good = s.manner == Manner::Good;
        const QString history = historyOf(s.bench.id);
        for (const QString &name : s.jobNames) {
            const QString id = prints.idOf(name);
            ASSERT_FALSE(id.isEmpty()) << name.toStdString() << " was never listed";
            EXPECT_EQ(prints.ended.value(id), good) << name.toStdString();
            EXPECT_EQ(prints.messageOf(id), good ? "Finished sending print file." : "An error occured.")
                << name.toStdString();
            const QStringList told =
                events.errors.filter(QStringLiteral("Not all of the print \"%1\" was sent to \"%2\" (%3).")
                                         .arg(name, s.bench.name, s.address));
            ASSERT_EQ(told.size(), good ? 0 : 1)
                << name.toStdString() << " told: " << events.errors.join(QLatin1String(" | ")).toStdString();
            // With its reason (a reset that comes as the connection is made
            // is told as a connection that could not be made).
            if (!good && !told.front().startsWith(QLatin1String("Could not connect to the specified IP Address: ")))
                EXPECT_TRUE(told.front().endsWith(reasonTold(s.manner))) << told.front().toStdString();
            EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(name)), good ? 1 : 0)
                << name.toStdString() << " in the history of its machine: " << history.toStdString();
            EXPECT_EQ(sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(s.jobIds[name])).toLongLong() > 0,
                      good)
                << name.toStdString() << " recorded as printed";
        }
        if (good) {
            const auto got = s.bench.listener->jobs();
            ASSERT_EQ(got.size(), size_t(kRounds)) << s.bench.name.toStdString();
            for (int round = 0; round < kRounds; ++round) {
                EXPECT_EQ(cutAt(got[size_t(round)].data), 2 + 4 * round)
                    << s.bench.name.toStdString() << ": print " << round + 1 << " is not the one asked for then";
                EXPECT_NE(got[size_t(round)].control.find("J" + s.jobNames[round].toStdString() + "\n"),
                          std::string::npos)
                    << s.bench.name.toStdString() << " got another job's control file";
            }
        }
    }
    if (shop[8].manner == Manner::Away) {
        EXPECT_EQ(events.errors.filter(QStringLiteral("Could not connect to the specified IP Address: %1").arg(shop[8].address))
                      .size(),
                  kRounds);
    }

    // No good print waited behind a print of the hung or the slow machine
    // made after it.
    for (const ShopBench &g : shop) {
        if (g.manner != Manner::Good)
            continue;
        for (const QString &name : g.jobNames) {
            const QString id = prints.idOf(name);
            ASSERT_TRUE(events.generated.count(id)) << name.toStdString();
            for (const ShopBench &b : shop) {
                if (b.manner != Manner::Hung && b.manner != Manner::Slow)
                    continue;
                for (const QString &badName : b.jobNames) {
                    const QString badId = prints.idOf(badName);
                    if (events.generated.count(badId) && events.generated.at(badId) > events.generated.at(id)) {
                        EXPECT_LT(events.ended.at(id), events.ended.at(badId))
                            << name.toStdString() << " ended only after " << badName.toStdString();
                    }
                }
            }
        }
    }
    // A machine that resets the connection fails each print at once, not
    // once the time for its answer is up (as the hung machine's does).
    for (int round = 0; round < kRounds; ++round) {
        const QString reset = prints.idOf(shop[3].jobNames[round]), hung = prints.idOf(shop[1].jobNames[round]);
        ASSERT_TRUE(events.ended.count(reset) && events.ended.count(hung));
        EXPECT_LT(events.ended.at(reset), events.ended.at(hung))
            << shop[3].jobNames[round].toStdString() << " ended only after the hung machine's print of its round";
    }
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
    ASSERT_EVENTUALLY(jm.queueCount() == 0, 10000);
}

// A burst of forty prints spread over four machines behind a long print
// that keeps the queue's thread busy: the operator cancels some of those
// waiting by clicks in the print-queue window, the job manager removes one of
// the machines while its prints wait, and the long print is cancelled too.
// Each machine still listed gets its prints that were not cancelled, whole,
// once and in the order asked for; the cancelled ones and those of the
// removed machine reach no machine. Each print that went is recorded once
// (the job printed, one entry in its machine's history); none that did not
// is. Each print of the removed machine is told as not sent.
TEST_F(ManyMachines, ABurstWithCancelsAndAMachineRemovedIsRecordedPrintByPrint)
{
    std::vector<ShopBench> shop;
    if (!setUpShop(shop, {Manner::Good, Manner::Good, Manner::Good, Manner::Good}, 11))
        GTEST_SKIP() << "cannot listen on 127.0.38.11 to .14 at the machines' port 515";
    constexpr int kPrints = 40;
    constexpr size_t kRemoved = 2;
    QStringList names;
    std::vector<size_t> machineOf;
    std::map<QString, int> job;
    for (int i = 0; i < kPrints; ++i) {
        names << (i == 0 ? QStringLiteral("Long") : QStringLiteral("Burst %1").arg(i, 2, 10, QLatin1Char('0')));
        machineOf.push_back(i == 0 ? 0 : size_t(i - 1) % shop.size());
        job[names.back()] = i == 0 ? storeJob(shop[0].bench, names.back(), 1, kLongPages)
                                   : storeJob(shop[machineOf.back()].bench, names.back(), 2 + i % 20);
        ASSERT_GT(job[names.back()], 0);
    }
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    Events events;
    EventDelay delay;
    // How often the rows changed: the operator sees no more than some
    // changes a second of each.
    int rowChanges = 0;
    QObject::connect(PrintingManager::inst().printQueueModel(), &QAbstractItemModel::dataChanged, &delay,
                     [&rowChanges] { ++rowChanges; });
    for (int i = 0; i < kPrints; ++i)
        jm.print(job[names[i]], shop[machineOf[size_t(i)]].bench.id);
    ASSERT_EVENTUALLY(rowIds().size() == kPrints, 30000);
    QStringList ids;
    for (const QString &name : names)
        ids << prints.idOf(name);
    ASSERT_EQ(rowIds(), ids) << "the rows are not in the order the prints were asked for";
    const QString longId = ids[0];
    ASSERT_EVENTUALLY(rowMessage(longId) != "Waiting for other queued items." && cancelShown(longId), 60000);

    // Cancelled by clicks: prints of three machines, two of them of the one
    // removed next.
    const std::vector<int> cancelled{2, 3, 5, 7};
    for (const int i : cancelled) {
        ASSERT_EVENTUALLY(cancelShown(ids[i]), 10000) << names[i].toStdString();
        clickCancel(ids[i]);
        ASSERT_EVENTUALLY(rowMessage(ids[i]) == "Job was aborted.", 10000) << names[i].toStdString();
    }
    // The long print's many steps, and the rows added, cancelled and told,
    // held up the GUI thread for no more than a moment.
    EXPECT_LT(delay.longestMs(), 1500) << "the GUI thread was held up while the prints were listed and made";
    // The job manager removes a machine whose prints wait.
    sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(shop[kRemoved].bench.id));
    jm.send(19);
    ASSERT_EVENTUALLY(!Machines::inst().machineFromId(shop[kRemoved].bench.id), 20000);
    ASSERT_NE(rowMessage(longId), "Finished generating print file.") << "the long print was made before its cancel";
    clickCancel(longId);
    ASSERT_EVENTUALLY(rowMessage(longId) == "Job was aborted.", 10000);

    ASSERT_EVENTUALLY(int(prints.ended.size()) == kPrints, 240000) << prints.ended.size() << " of " << kPrints << " ended";
    QTest::qWait(1000); // a print sent twice, or one cancelled sent after all, would come now
    EXPECT_LT(rowChanges, 100 * kPrints) << "changes of the print-queue rows";

    std::vector<QStringList> expected(shop.size());
    for (int i = 0; i < kPrints; ++i) {
        const bool isCancelled = i == 0 || std::count(cancelled.begin(), cancelled.end(), i) > 0;
        const bool removed = machineOf[size_t(i)] == kRemoved;
        const bool goes = !isCancelled && !removed;
        if (goes)
            expected[machineOf[size_t(i)]] << names[i];
        EXPECT_EQ(prints.ended.value(ids[i]), goes) << names[i].toStdString();
        EXPECT_EQ(prints.messageOf(ids[i]), goes ? "Finished sending print file."
                                                 : isCancelled ? "Job was aborted." : "An error occured.")
            << names[i].toStdString();
        const int told = events.errors.filter(QStringLiteral("\"%1\"").arg(names[i])).size();
        EXPECT_EQ(told, !goes && !isCancelled ? 1 : 0)
            << names[i].toStdString() << " told: " << events.errors.join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(job[names[i]])).toLongLong() > 0, goes)
            << names[i].toStdString() << " recorded as printed";
        const QString history =
            sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(job[names[i]]));
        EXPECT_EQ(history.count(QStringLiteral("<element ")), goes ? 1 : 0)
            << names[i].toStdString() << "'s print history: " << history.toStdString();
        if (!removed) {
            const QString machineHistory = historyOf(shop[machineOf[size_t(i)]].bench.id);
            EXPECT_EQ(machineHistory.count(QStringLiteral("\"%1\"").arg(names[i])), goes ? 1 : 0)
                << names[i].toStdString() << " in its machine's history";
        }
    }
    for (size_t m = 0; m < shop.size(); ++m) {
        const auto got = shop[m].bench.listener->jobs();
        QStringList arrived;
        for (const auto &j : got) {
            const size_t at = j.control.find("\nJ");
            arrived << QString::fromStdString(at == std::string::npos ? std::string("?")
                                                                      : j.control.substr(at + 2, j.control.find('\n', at + 2) - at - 2));
        }
        EXPECT_EQ(arrived.join(", ").toStdString(), expected[m].join(", ").toStdString())
            << "what " << shop[m].bench.name.toStdString() << " took, in order";
    }
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
    ASSERT_EVENTUALLY(jm.queueCount() == 0, 10000);
}

// A burst of prints to three machines at once: one stops answering as its
// first print comes and answers again only after the sender has given that
// print up, one loses its network twice in the middle of a print (the
// connection reset) and takes the rest, and one goes away (nobody listens at
// its address) after its first prints and comes back; meanwhile a job whose
// print waits is deleted. Every print the dashboard counts as sent reached
// its machine once, whole, with its own job's drawing (decoded), and is in
// the machine's history once; every other print is told as not sent, by
// name, once, and reached no machine.
TEST_F(ManyMachines, MachinesThatDropOutMidBurstAndComeBackGetEachPrintCountedSent)
{
    std::vector<ShopBench> shop;
    if (!setUpShop(shop, std::vector<Manner>(3, Manner::Good), 105, QStringLiteral("127.0.0.")))
        GTEST_SKIP() << "cannot listen on 127.0.0.105 to .107 at the machines' port 515";
    const QByteArray silent = shop[0].address.toLatin1();
    shop[0].bench.listener.reset();
    shop[0].bench.listener = std::make_unique<ShopMachine>(silent.constData(), kMachinePort, true, true);
    ASSERT_NE(shop[0].bench.listener->port(), 0);
    shop[1].bench.listener->dropNext(2, 3000);
    constexpr int kPrints = 30;
    QStringList names;
    std::map<QString, int> job, at;
    std::vector<size_t> machineOf;
    for (int i = 0; i < kPrints; ++i) {
        names << QStringLiteral("Drop-out %1").arg(i, 2, 10, QLatin1Char('0'));
        machineOf.push_back(size_t(i) % shop.size());
        at[names.back()] = 1 + i % 24;
        job[names.back()] = storeJob(shop[machineOf.back()].bench, names.back(), at[names.back()], 1 + i % 3);
        ASSERT_GT(job[names.back()], 0);
    }
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    Events events;
    for (int i = 0; i < kPrints; ++i)
        jm.print(job[names[i]], shop[machineOf[size_t(i)]].bench.id);
    ASSERT_EVENTUALLY(int(prints.ids.size()) == kPrints, 30000);
    // A job whose print waits behind the silent machine's is deleted.
    const QString deleted = names[kPrints - 3];
    sql(QStringLiteral("DELETE FROM Jobs WHERE ID = %1").arg(job[deleted]));
    jm.send(19);
    // The third machine goes away once it has taken two prints, and comes
    // back once a print to it has failed.
    ASSERT_TRUE(shop[2].bench.listener->waitForJobs(2, std::chrono::seconds(60)));
    const QByteArray away = shop[2].address.toLatin1();
    shop[2].bench.listener->goAway();
    std::unique_ptr<ShopMachine> before = std::move(shop[2].bench.listener);
    const auto failedOn = [&](size_t m) {
        for (int i = 0; i < kPrints; ++i)
            if (machineOf[size_t(i)] == m && prints.ended.contains(prints.idOf(names[i]))
                && !prints.ended.value(prints.idOf(names[i])))
                return true;
        return false;
    };
    ASSERT_EVENTUALLY(failedOn(2), 120000);
    shop[2].bench.listener = std::make_unique<ShopMachine>(away.constData(), kMachinePort, true);
    ASSERT_NE(shop[2].bench.listener->port(), 0);
    // Its prints asked for meanwhile have failed at once; one asked now goes.
    names << QStringLiteral("Drop-out back");
    machineOf.push_back(2);
    at[names.back()] = 25;
    job[names.back()] = storeJob(shop[2].bench, names.back(), at[names.back()]);
    ASSERT_GT(job[names.back()], 0);
    jm.print(job[names.back()], shop[2].bench.id);
    // The silent machine answers again once its first print was given up.
    ASSERT_EVENTUALLY(failedOn(0), 120000);
    shop[0].bench.listener->letGo();

    const int total = int(names.size());
    ASSERT_EVENTUALLY(int(prints.ended.size()) == total, 300000) << prints.ended.size() << " of " << total;
    QTest::qWait(1000); // a print sent twice would come now
    std::map<QString, int> arrived;
    for (size_t m = 0; m < shop.size(); ++m) {
        auto took = shop[m].bench.listener->jobs();
        if (m == 2) {
            const auto first = before->jobs();
            took.insert(took.begin(), first.begin(), first.end());
        }
        for (const auto &got : took) {
            const size_t j = got.control.find("\nJ");
            const QString name = QString::fromStdString(
                j == std::string::npos ? std::string("?") : got.control.substr(j + 2, got.control.find('\n', j + 2) - j - 2));
            ++arrived[name];
            EXPECT_EQ(cutAt(got.data), at[name]) << name.toStdString() << " arrived with another job's drawing";
            EXPECT_TRUE(std::find(names.begin(), names.end(), name) != names.end()
                        && machineOf[size_t(names.indexOf(name))] == m)
                << name.toStdString() << " reached " << shop[m].bench.name.toStdString();
        }
    }
    int sent = 0;
    for (int i = 0; i < total; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const QString id = prints.idOf(names[i]);
        ASSERT_TRUE(prints.ended.contains(id));
        const bool went = prints.ended.value(id);
        sent += went ? 1 : 0;
        EXPECT_EQ(arrived[names[i]], went ? 1 : 0) << "reached its machine, counted " << (went ? "sent" : "not sent");
        EXPECT_EQ(events.errors.filter(QStringLiteral("\"%1\"").arg(names[i])).size(), went ? 0 : 1)
            << events.errors.join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(historyOf(shop[machineOf[size_t(i)]].bench.id).count(QStringLiteral("\"%1\"").arg(names[i])),
                  went ? 1 : 0)
            << "in its machine's history";
    }
    // The silent machine took prints again once it answered, and the one
    // that lost its network failed the two it dropped alone.
    int failedOnTheSecond = 0;
    for (int i = 0; i < kPrints; ++i)
        failedOnTheSecond += machineOf[size_t(i)] == 1 && !prints.ended.value(prints.idOf(names[i])) ? 1 : 0;
    EXPECT_EQ(failedOnTheSecond, 2);
    EXPECT_FALSE(shop[0].bench.listener->jobs().empty()) << "the silent machine took nothing once it answered";
    EXPECT_TRUE(prints.ended.value(prints.idOf(names.back()))) << "the print asked once the machine was back";
    std::cout << "[figures] " << sent << " of " << total << " sent; " << events.errors.size() << " told" << std::endl;
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
}

// Large ready print files sent to six machines at once, two each, over a
// link as fast as the loopback: every machine gets both whole, and the
// rows follow the sending without flooding the GUI thread (the operator
// sees no more than some changes a second of each row).
TEST_F(ManyMachines, LargePrintsToManyMachinesAtOnceKeepTheWindowResponsive)
{
    std::vector<ShopBench> shop;
    if (!setUpShop(shop, std::vector<Manner>(6, Manner::Good), 21))
        GTEST_SKIP() << "cannot listen on 127.0.38.21 to .26 at the machines' port 515";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.prn"));
    QByteArray large;
    for (int i = 0; large.size() < (32 << 20); ++i)
        large += QByteArray::number(i).rightJustified(16, '.');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(large), large.size());
    }
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    EventDelay delay;
    int rowChanges = 0;
    QObject::connect(PrintingManager::inst().printQueueModel(), &QAbstractItemModel::dataChanged, &delay,
                     [&rowChanges] { ++rowChanges; });
    constexpr int kEach = 2;
    for (int round = 0; round < kEach; ++round)
        for (const ShopBench &s : shop)
            jm.send(10, {s.bench.id, path});
    const int total = kEach * int(shop.size());
    ASSERT_EVENTUALLY(int(prints.ended.size()) == total, 240000) << prints.ended.size() << " of " << total;
    for (const ShopBench &s : shop) {
        ASSERT_TRUE(s.bench.listener->waitForJobs(kEach, std::chrono::seconds(30))) << s.bench.name.toStdString();
        for (const auto &job : s.bench.listener->jobs())
            EXPECT_TRUE(job.data == large.toStdString()) << s.bench.name.toStdString() << " got another file";
    }
    for (auto it = prints.ended.cbegin(); it != prints.ended.cend(); ++it)
        EXPECT_TRUE(it.value()) << it.key().toStdString();
    EXPECT_LT(rowChanges, 200 * total) << "changes of the print-queue rows";
    EXPECT_LT(delay.longestMs(), 1500) << "the GUI thread was held up";
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
