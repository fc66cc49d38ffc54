#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/machine-control/machinelist/machinemoves.h"
#include "mdns/mdnsfeed.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstring>
#include <tuple>

#include <QSignalSpy>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

using namespace MdnsTestPackets;

namespace {

std::vector<uint8_t> machine(const std::string &name, const std::string &serial, const std::string &laser1,
                             const std::string &laser2)
{
    return engraver(name, serial, "DUMO_24_24_TT", laser1, laser2);
}

// A client that never reaches a network: no local addresses.
std::unique_ptr<MdnsClient> offlineClient()
{
    auto client = std::make_unique<MdnsClient>();
    client->setAddressLister([](bool *ok) {
        if (ok)
            *ok = true;
        return std::vector<MdnsLocalAddress>();
    });
    client->setQuietPeriod(std::chrono::milliseconds(20));
    client->setOverallLimit(std::chrono::milliseconds(200));
    return client;
}

// A client with a socket on 127.0.0.2 whose queries go nowhere (to
// 127.0.0.4 and `nowhere6`): its cycle waits for answers for a minute.
std::unique_ptr<MdnsClient> waitingClient(const sockaddr_in6 &nowhere6)
{
    auto client = std::make_unique<MdnsClient>();
    client->setAddressLister([](bool *ok) {
        *ok = true;
        MdnsLocalAddress local;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.2", &a.sin_addr);
        std::memcpy(&local.address, &a, sizeof a);
        local.interfaceName = "lo";
        return std::vector<MdnsLocalAddress>{local};
    });
    sockaddr_in nowhere{};
    nowhere.sin_family = AF_INET;
    nowhere.sin_port = htons(9);
    inet_pton(AF_INET, "127.0.0.4", &nowhere.sin_addr);
    client->setQueryDestinations(nowhere, nowhere6);
    client->setQuietPeriod(std::chrono::seconds(60));
    client->setOverallLimit(std::chrono::seconds(120));
    return client;
}

} // namespace

TEST(MdnsInfoModel, ListsNewIpv4MachinesWithTheirSourcesInOrder)
{
    MdnsInfoModel model(offlineClient(), false);
    feed(model.client(), "192.168.7.10", machine("Shop", "  s-77 ", "IPG_30_WATT", "TALVEX_MODEL_A"));
    feed(model.client(), "192.168.7.11", machine("Twin", "", "JPT_60W_EXT_TYPE_E", "JPT_60W_EXT_TYPE_E"));
    sockaddr_in6 from6{};
    from6.sin6_family = AF_INET6;
    inet_pton(AF_INET6, "fd00::5", &from6.sin6_addr);
    const auto packet = machine("Six", "", "TALVEX_MODEL_B", "");
    model.client().handleDatagram(reinterpret_cast<const sockaddr *>(&from6), sizeof from6, packet.data(), packet.size());
    model.updateModel();
    ASSERT_EQ(model.rowCount(), 2); // the IPv6 sender is left out
    EXPECT_EQ(model.getMachineNameAt(0), "Shop");
    EXPECT_EQ(model.getLaserType1At(0), "TALVEX_MODEL_A"); // the CO2 source comes first
    EXPECT_EQ(model.getLaserType2At(0), "IPG_30_WATT");
    EXPECT_EQ(model.getLaserType1At(1), "JPT_60W_EXT_TYPE_E");
    EXPECT_EQ(model.getLaserType2At(1), ""); // the same source twice is one source
    EXPECT_EQ(model.getPortAt(0), 9191);
    EXPECT_EQ(model.getFieldSizeAt(0), QSizeF(24, 12));
    EXPECT_EQ(model.getPortAt(-1), -1);
    EXPECT_EQ(model.getMachineNameAt(-1), "");
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "_ipAddress_");

    TalvexEngraverMdnsInfo single;
    single.ipAddress = "10.0.0.2";
    single.laserType2 = "IPG_20_WATT";
    model.addMdnsInfo(single);
    EXPECT_EQ(model.getLaserType1At(2), "IPG_20_WATT");
    EXPECT_EQ(model.getLaserType2At(2), "");

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clearModel();
    model.clearModel(); // an empty list announces nothing
    EXPECT_EQ(reset.count(), 1);
}

TEST(MdnsInfoModel, TranslatesModelAndLaserStrings)
{
    EXPECT_EQ(MdnsInfoModel::mdnsStringToMachineType("DUMO_24_24_TT"), MdnsInfoModel::mdnsStringToMachineType("DUMO_24_24"));
    EXPECT_EQ(MdnsInfoModel::mdnsStringToMachineType("GALVO0_TWO_AXIS"), 24);
    EXPECT_EQ(MdnsInfoModel::mdnsStringToMachineType("dumo_24_24"), -1);
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserType("TALVEX_MODEL_A"), "CO2");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("TALVEX_MODEL_A"), "40");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserType("IPG_TYPE_D"), "Fiber");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("IPG_TYPE_D"), "30*");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("JPT_60W_EXT_TYPE_E"), "60*JPT_");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserType("TALVEX_MODEL_M_40W_BLUE"), "");
    EXPECT_EQ(MdnsInfoModel::mdnsStringToLaserWattage("NOTHING"), "0");
}

TEST(MdnsInfoModel, CyclesFollowEachOtherAndRebuildTheList)
{
    MdnsInfoModel model(offlineClient(), false);
    model.setRetryDelay(std::chrono::milliseconds(10));
    QSignalSpy done(&model, &MdnsInfoModel::discoverProcessDone);
    // Told on the model's thread: a spy or any receiver connected directly
    // is never written by a pool thread, also not while it is destroyed.
    std::atomic<int> elsewhere{0};
    QObject::connect(&model, &MdnsInfoModel::discoverProcessDone, &model,
                     [&] { elsewhere += QThread::currentThread() != model.thread() ? 1 : 0; }, Qt::DirectConnection);
    model.discoverMachines();
    // The next cycle starts by itself; both may end within one turn of the
    // event loop, so count rather than wait for one more signal.
    ASSERT_EVENTUALLY(done.count() >= 2, 30000);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(elsewhere.load(), 0);
}

TEST(MdnsInfoModel, WithoutASocketCyclesPauseAndTheFailureIsLoggedOnce)
{
    LogCapture log;
    QElapsedTimer clock;
    clock.start();
    {
        MdnsInfoModel model(offlineClient(), false);
        model.setRetryDelay(std::chrono::milliseconds(150));
        QSignalSpy done(&model, &MdnsInfoModel::discoverProcessDone);
        model.discoverMachines();
        ASSERT_EVENTUALLY(done.count() >= 4, 30000);
    }
    // Each failed cycle waited before the next one.
    EXPECT_GE(clock.elapsed(), 4 * 150);
    EXPECT_EQ(log.count(QStringLiteral("Failed to open any client sockets")), 1) << log.lines().join('\n').toStdString();
    EXPECT_EQ(log.count(QStringLiteral("by mDNS failed with return code")), 1);
}

TEST(MdnsInfoModel, GoingAwayEndsARunningCycleAtOnce)
{
    // A cycle with a socket, waiting for answers for a minute.
    sockaddr_in6 nowhere6{};
    nowhere6.sin6_family = AF_INET6;
    LogCapture log;
    auto model = std::make_unique<MdnsInfoModel>(waitingClient(nowhere6), false);
    model->discoverMachines();
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Reading mDNS query replies")), 10000);
    model.reset();
    // The program's end waits for the pool: it must not wait for the cycle.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
}

// The add-machine dialog asks for a rebuild once it has added a found
// machine. Cycles follow each other without a pause, so the rebuild meets a
// running one: it lists what the last cycle found, less the machine now
// configured, rather than leaving the list as it was.
TEST(MdnsInfoModel, ARebuildWhileACycleRunsLeavesOutAMachineJustAdded)
{
    // The cycle waits for answers for as long as the test runs.
    LogCapture log;
    auto model = std::make_unique<MdnsInfoModel>(waitingClient(sockaddr_in6{}), false);
    feed(model->client(), "192.168.7.10", machine("Shop", "VT-2024", "TALVEX_MODEL_A", ""));
    feed(model->client(), "192.168.7.11", machine("Back Room", "VT-2025", "TALVEX_MODEL_B", ""));
    model->updateModel();
    ASSERT_EQ(model->rowCount(), 2);
    model->discoverMachines();
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Reading mDNS query replies")), 10000);

    Machines &machines = Machines::inst();
    EntryStructure row{EntryColumn("Name", "TEXT", QString()), EntryColumn("SerialNumber", "TEXT", QString())};
    row.set("Name", "Shop");
    row.set("SerialNumber", " vt-2024");
    machines.appendMachine(machines.createMachine(row));
    const auto forget = qScopeGuard([&] {
        machines.clear(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    model->updateModelDelayed(100);
    ASSERT_EVENTUALLY(model->rowCount() == 1, 5000);
    EXPECT_EQ(model->getMachineNameAt(0), "Back Room");
    EXPECT_EQ(model->getIpAddressAt(0), "192.168.7.11");
    model.reset();
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
}

// A machine that tells no serial number is known by its address: once a
// machine that prints to that address is configured, it is not offered
// again. A machine at that address that tells a serial number no configured
// machine has, and one elsewhere, still are.
TEST(MdnsInfoModel, AMachineWithoutASerialNumberAtAConfiguredAddressIsNotListed)
{
    MdnsInfoModel model(offlineClient(), false);
    feed(model.client(), "192.168.7.20", machine("Added Before", "", "TALVEX_MODEL_A", ""));
    feed(model.client(), "192.168.7.21", machine("Elsewhere", "", "TALVEX_MODEL_A", ""));
    feed(model.client(), "192.168.7.22", machine("New Here", "NH-1", "TALVEX_MODEL_A", ""));
    feed(model.client(), "192.168.7.23", machine("By Driver", "", "TALVEX_MODEL_A", ""));
    Machines &machines = Machines::inst();
    const auto forget = qScopeGuard([&] {
        machines.clear(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const struct { const char *name, *address; int printingType; } configured[] = {
        {"Added Before", " 192.168.7.20 ", 0}, {"Other", "192.168.7.22", 0}, {"Driver", "192.168.7.23", 1}};
    for (const auto &c : configured) {
        EntryStructure row{EntryColumn("Name", "TEXT", QString()), EntryColumn("SerialNumber", "TEXT", QString()),
                           EntryColumn("IPAddress", "TEXT", QString()), EntryColumn("PrintingType", "NUM", 0)};
        row.set("Name", c.name);
        row.set("IPAddress", c.address);
        row.set("PrintingType", c.printingType);
        machines.appendMachine(machines.createMachine(row));
    }
    model.updateModel();
    QStringList listed;
    for (int row = 0; row < model.rowCount(); ++row)
        listed << model.getMachineNameAt(row);
    EXPECT_EQ(listed.join(", ").toStdString(), "Elsewhere, New Here, By Driver");
}

namespace {

// The lowest descriptor number this process has free: a limit of this number
// leaves it none.
int lowestFreeDescriptor()
{
    int n = 0;
    while (::fcntl(n, F_GETFD) != -1)
        ++n;
    return n;
}

} // namespace

// Discovery asked for while the process has no file descriptor left (its
// limit lowered from outside): the pool thread its cycle runs on would make
// an event loop wakeup, and one that found none ended the whole program. The
// cycle waits to start instead, and runs once there are descriptors again.
TEST(MdnsInfoModel, ACycleAskedForShortOfDescriptorsRunsOnceThereAreSome)
{
    // No thread of the global pool is left to take the cycle: it makes one.
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setExpiryTimeout(0);
    QThreadPool::globalInstance()->clear();
    QTest::qWait(100);
    LogCapture log;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(lowestFreeDescriptor());
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    auto model = std::make_unique<MdnsInfoModel>(offlineClient(), false);
    model->setRetryDelay(std::chrono::milliseconds(50));
    QSignalSpy done(model.get(), &MdnsInfoModel::discoverProcessDone);
    model->discoverMachines();
    QTest::qWait(1000);
    const int doneShort = done.size();
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(doneShort, 0);
    EXPECT_TRUE(log.contains("Too few file descriptors left to start the discovery of machines"));
    ASSERT_EVENTUALLY(done.size() > 0, 10000);
    EXPECT_TRUE(log.contains("File descriptors are there again; starting the discovery of machines"));
    model.reset();
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setExpiryTimeout(30000);
}

namespace {

struct MoveCase
{
    const char *name;
    // Announcements: sender, serial number, announced model.
    std::vector<std::tuple<std::string, std::string, std::string>> announced;
    const char *moves;
};

class MovedMachines : public ::testing::TestWithParam<MoveCase>
{
};

} // namespace

// Which configured machines an mDNS discovery moves to another address: only
// one whose serial number and model one sender alone announces, at a place
// that no configured machine keeps. Anything else leaves every address as
// stored, so that no answer on the network can send a machine's prints
// elsewhere by naming it.
TEST_P(MovedMachines, AreFollowedOnlyOnASoundAnnouncement)
{
    Machines &machines = Machines::inst();
    QList<std::shared_ptr<Machine>> configured;
    const struct { const char *name, *serial, *address; int type, printingType; } rows[] = {
        {"Shop", "VT-1", "192.168.7.10", 22, 0},         {"Back", "VT-2", "192.168.7.11", 22, 0},
        {"Unnamed", "", "192.168.7.12", 22, 0},          {"Driver", "VT-4", "", 22, 1},
        {"Twin A", "VT-5", "192.168.7.13", 22, 0},       {"Twin B", "vt-5 ", "192.168.7.14", 22, 0},
        {"Zeros", "VT-6", "192.168.007.040", 22, 0}};
    for (const auto &r : rows) {
        EntryStructure row{EntryColumn("ID", "NUM", -1), EntryColumn("Name", "TEXT", QString()),
                           EntryColumn("SerialNumber", "TEXT", QString()), EntryColumn("IPAddress", "TEXT", QString()),
                           EntryColumn("Type", "NUM", 0), EntryColumn("PrintingType", "NUM", 0)};
        row.set("ID", int(configured.size()) + 1);
        row.set("Name", r.name);
        row.set("SerialNumber", r.serial);
        row.set("IPAddress", r.address);
        row.set("Type", r.type);
        row.set("PrintingType", r.printingType);
        configured << machines.createMachine(row);
    }
    std::vector<TalvexEngraverMdnsInfo> found;
    for (const auto &[host, serial, type] : GetParam().announced) {
        TalvexEngraverMdnsInfo info;
        info.ipAddress = host;
        info.serialNumber = serial;
        info.machineType = type;
        info.laserType1 = "TALVEX_MODEL_A";
        info.port = 9191;
        found.push_back(info);
    }
    QStringList moves;
    for (const MachineMoves::Move &move : MachineMoves::movesOf(found, configured))
        moves << QStringLiteral("%1:%2>%3").arg(move.name, move.from, move.to);
    EXPECT_EQ(moves.join(", ").toStdString(), GetParam().moves);
    configured.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Announcements, MovedMachines,
    ::testing::Values(
        MoveCase{"Moved", {{"192.168.7.20", "VT-1", "DUMO_24_24"}}, "Shop:192.168.7.10>192.168.7.20"},
        MoveCase{"SerialInOtherCase", {{"192.168.7.20", " vt-1", "DUMO_24_24_TT"}}, "Shop:192.168.7.10>192.168.7.20"},
        MoveCase{"StillAtItsAddress", {{"192.168.7.10", "VT-1", "DUMO_24_24"}, {"192.168.7.20", "VT-1", "DUMO_24_24"}}, ""},
        MoveCase{"AtTwoNewPlaces", {{"192.168.7.20", "VT-1", "DUMO_24_24"}, {"192.168.7.21", "VT-1", "DUMO_24_24"}}, ""},
        MoveCase{"OfAnotherModel", {{"192.168.7.20", "VT-1", "TARVO_12"}}, ""},
        MoveCase{"OfAnUnknownModel", {{"192.168.7.20", "VT-1", "UNKNOWN"}}, ""},
        MoveCase{"AtTheAddressOfAMachineThatStays", {{"192.168.7.11", "VT-1", "DUMO_24_24"}}, ""},
        MoveCase{"AtTheAddressOfAMachineWithoutSerial", {{"192.168.7.12", "VT-1", "DUMO_24_24"}}, ""},
        MoveCase{"TwoMachinesSwapped", {{"192.168.7.11", "VT-1", "DUMO_24_24"}, {"192.168.7.10", "VT-2", "DUMO_24_24"}},
                 "Shop:192.168.7.10>192.168.7.11, Back:192.168.7.11>192.168.7.10"},
        MoveCase{"IntoTheAddressAnotherLeft", {{"192.168.7.11", "VT-1", "DUMO_24_24"}, {"192.168.7.20", "VT-2", "DUMO_24_24"}},
                 "Shop:192.168.7.10>192.168.7.11, Back:192.168.7.11>192.168.7.20"},
        MoveCase{"PrintingByDriver", {{"192.168.7.30", "VT-4", "DUMO_24_24"}}, ""},
        MoveCase{"ASerialTwoMachinesHave", {{"192.168.7.31", "VT-5", "DUMO_24_24"}}, ""},
        MoveCase{"StoredWithLeadingZeros", {{"192.168.7.40", "VT-6", "DUMO_24_24"}}, ""},
        MoveCase{"ASerialNoMachineHas", {{"192.168.7.50", "VT-9", "DUMO_24_24"}}, ""}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });
