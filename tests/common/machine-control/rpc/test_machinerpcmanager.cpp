/*
 * Runs the manager's thread against fake controllers in the same process and checks when it
 * connects, what it learns from the machine, how it retries and how fast it ends. The usual path
 * is to start a controller, wrap a manager for its port in Manager, call start() and
 * setActive(true), and then poll with waitUntil, because the state changes on the manager's own
 * thread. The controller is steered by scripts per method name and watched through its call and
 * connection counts. The field size switch is static and outlives a test, so the tests that turn
 * it on turn it off again.
 */
#include "common/machine-control/rpc/machinerpcmanager.h"
#include "tests/common/machine-control/rpc/rpctestsupport.h"
#include "tests/support/fakecontroller/fakecontroller.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <cmath>
#include <dirent.h>
#include <functional>
#include <future>
#include <iostream>
#include <limits>
#include <chrono>
#include <mutex>
#include <tuple>
#include <vector>

using talvex::test::FakeController;
using talvex::test::FakeMachineState;
using talvex::test::ScriptedAction;
using namespace talvex;

namespace {

// Short pauses, so that several probes and retries fit into one wait of a test. The tests about
// the pauses themselves start from a default MachineRpcTiming instead.
MachineRpcTiming quickTiming()
{
    MachineRpcTiming t;
    t.connectTimeoutMs = 500;
    t.retryPauseMs = 20;
    t.longRetryPauseMs = 50;
    t.probePeriodMs = 20;
    return t;
}

// The values a manager falls back to: no table top, no thumbnails, air assist allowed, bezier
// speed 20. Tests tell learned values from presets by making the machine answer something else.
MachineRpcCapabilities presets()
{
    MachineRpcCapabilities c(false, false, true, 20.0);
    return c;
}

// Owns a manager and sees to it that its thread is asked to quit and waited for when a test ends,
// also when a failed ASSERT leaves the test early.
struct Manager
{
    std::unique_ptr<MachineRpcManager> manager;
    // Atomic, since the slot below runs on whichever thread emits the signal while the test reads
    // the count from its own.
    std::atomic<int> changes{0};

    Manager(bool client, int port, MachineRpcCapabilities defaults = presets(), MachineRpcTiming timing = quickTiming(),
            QString address = "127.0.0.1", ConnectionLimits limits = quickLimits(), bool galvo = false)
        : manager(std::make_unique<MachineRpcManager>(client, galvo, address, defaults, port, timing, limits))
    {
        // With the default connection type, a signal from the manager's thread would be queued to
        // the thread that created the manager and need its event loop. The direct connection
        // counts it at once.
        QObject::connect(manager.get(), &MachineRpcLink::capabilitiesChanged, manager.get(), [this] { ++changes; },
                         Qt::DirectConnection);
    }
    ~Manager()
    {
        // The request has to come before the wait, otherwise the loop would go on and the wait
        // would use up its ten seconds. The unique_ptr deletes the manager only after this body,
        // when the thread should have ended.
        manager->prepareToQuit();
        manager->wait(10000);
    }
    // Lets m->x reach the manager while m.changes reaches the wrapper.
    MachineRpcManager *operator->() { return manager.get(); }
};

} // namespace

TEST(MachineRpcManager, StaysIdleUntilActivatedThenCollectsCapabilities)
{
    struct Case
    {
        int model;
        bool fullSpeedBezier;
        bool forceMax;
        bool tableTop;
        // The speed expected in the end, not a value given to the machine.
        double maxBezierSpeed;
    };
    // The rows cover the choice of bezier speed. Full speed gives 100 (model 12), neither flag
    // leaves the preset 20 (model 13), a forced maximum gives 35 (model 7), and with both flags
    // full speed wins with 100 (model -1).
    const Case cases[] = {
        {12, true, false, true, 100.0},
        {13, false, false, true, 20.0},
        {7, false, true, false, 35.0},
        {-1, true, true, false, 100.0},
    };
    for (const Case &k : cases) {
        FakeController controller;
        controller.machine().update([&](FakeMachineState &s) {
            s.machineType = machinerpc::MachineModel::type(k.model);
            s.canDoFullSpeedBezier = k.fullSpeedBezier;
            // Thumbnails and air assist are set to the opposite of the presets, so the checks
            // below pass only if the answers came from the machine.
            s.canShowThumbnails = true;
            s.canControlAirAssist = false;
        });
        ASSERT_TRUE(controller.start());
        MachineRpcCapabilities defaults = presets();
        defaults.forceMaxBezierSpeed = k.forceMax;
        // Set in each row, but it may count only where forceMaxBezierSpeed is true: model 13 must
        // end at 20, not at 35.
        defaults.forcedMaxBezierSpeed = 35.0;
        Manager m(true, controller.port(), defaults);
        m->start();
        // Waiting for the running thread first gives the next checks meaning: the thread is up,
        // yet it has opened no connection because nobody activated it.
        ASSERT_TRUE(waitUntil([&] { return m->isRunning(); }));
        EXPECT_EQ(m->state(), MachineRpcManager::Idle);
        EXPECT_EQ(controller.connectionCount(), 0);
        EXPECT_FALSE(m->capabilitiesKnown());

        m->setActive(true);
        ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected; })) << k.model;
        EXPECT_TRUE(m->capabilitiesKnown());
        const MachineRpcCapabilities c = m->capabilities();
        EXPECT_EQ(c.m_isTableTop, k.tableTop) << k.model;
        EXPECT_TRUE(c.m_canSendThumbnails);
        EXPECT_FALSE(c.m_canControlAirAssist);
        EXPECT_DOUBLE_EQ(c.m_maxBezierSpeed, k.maxBezierSpeed) << k.model;
        EXPECT_GE(m.changes.load(), 1);

        m->setActive(true); // already active: nothing requested
        m->setActive(false);
        ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Idle; }));
        // Switching off forgets what was learned, so the speed is back at the preset 20 even for
        // the rows that had reached 100 or 35.
        EXPECT_FALSE(m->capabilitiesKnown());
        EXPECT_DOUBLE_EQ(m->capabilities().m_maxBezierSpeed, 20.0);
    }
}

// An exception in answer to a query is not a lost connection: the manager still gets to Connected
// and counts the capabilities as known, with the preset standing in for each answer that failed.
TEST(MachineRpcManager, FailedQueriesKeepThePresets)
{
    FakeController controller(FakeController::Protocol::Plain);
    for (const char *method : {"getMachineType", "canShowThumbnails", "canDoFullSpeedBezier", "getCanControlAirAssist"})
        controller.script(method, ScriptedAction::exception(0, "not here"));
    ASSERT_TRUE(controller.start());
    LogCapture log;
    Manager m(true, controller.port());
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected; }));
    EXPECT_TRUE(m->capabilitiesKnown());
    const MachineRpcCapabilities c = m->capabilities();
    EXPECT_FALSE(c.m_isTableTop);
    EXPECT_FALSE(c.m_canSendThumbnails);
    EXPECT_TRUE(c.m_canControlAirAssist);
    EXPECT_DOUBLE_EQ(c.m_maxBezierSpeed, 20.0);
    // An exact count of 1 shows that each failure is reported, and that the queries are not
    // repeated while the connection lasts.
    for (const char *text : {"Failed to determine the machine type.", "Failed to determine if machine can send thumbnails.",
                             "Failed to determine if machine can do full-speed beziers.",
                             "Failed to determine if machine can do air assist control."})
        EXPECT_EQ(log.count(text), 1) << text;
}

// The first three failed attempts are logged and followed by the short pause, later ones are
// silent and followed by the long pause. Six pauses are enough to see three of each.
TEST(MachineRpcManager, RetryTimingForAnUnreachableMachine)
{
    const int port = FakeController::unusedPort();
    LogCapture log;
    Manager m(true, port, presets(), MachineRpcTiming{});
    std::mutex mutex;
    std::vector<int> pauses;
    // Replaces the real waiting, so the 33 seconds of pauses recorded here take no time. It is set
    // before start(), so that the first pause is already caught, and it runs on the manager's
    // thread, hence the mutex.
    m->setPauseFunction([&](int ms) {
        std::lock_guard<std::mutex> lock(mutex);
        pauses.push_back(ms);
        // Quitting from inside the sixth pause ends the loop at a known point; a seventh entry
        // would make the comparison below fail.
        if (pauses.size() == 6)
            m->prepareToQuit();
    });
    m->start();
    m->setActive(true);
    ASSERT_TRUE(m->wait(10000));
    // Read without the mutex, because the successful wait above means that the thread which filled
    // the list has ended.
    EXPECT_EQ(pauses, (std::vector<int>{1000, 1000, 1000, 10000, 10000, 10000}));
    EXPECT_EQ(log.count("Could not connect to rpc:"), 3);
    for (int attempt = 1; attempt <= 3; ++attempt)
        EXPECT_TRUE(log.contains(QString("Could not connect to rpc: 1 %1").arg(attempt))) << attempt;
    EXPECT_EQ(log.count("Attempted to connect to rpc 3 times, will increase wait time and stop showing messages."), 1);
}

TEST(MachineRpcManager, WaitsAreInterruptedByRequestsAndQuit)
{
    // Real waits: the long pause after the announced attempts is far longer
    // than any bound below, so only an interrupted pause lets the manager
    // switch off or end in time.
    MachineRpcTiming timing;
    timing.retryPauseMs = 10;
    // Ten minutes, against bounds of 30 seconds below. The short pause is 10 ms, so the manager
    // reaches the long one quickly.
    timing.longRetryPauseMs = 10 * 60 * 1000;
    // The first round interrupts the long pause by switching off and quits from Idle; the second
    // quits straight out of the pause.
    for (const bool switchOff : {true, false}) {
        LogCapture log;
        Manager m(true, FakeController::unusedPort(), presets(), timing);
        m->start();
        m->setActive(true);
        // This message announces the longer wait, so once it is logged the short pauses are over.
        ASSERT_TRUE(waitUntil([&] { return log.contains("will increase wait time"); }, 30000));
        if (switchOff) {
            m->setActive(false);
            EXPECT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Idle; }, 30000));
        }
        m->prepareToQuit();
        EXPECT_TRUE(m->wait(30000)) << (switchOff ? "after switching off" : "while pausing");
    }
}

// Here the connection has the quick limits, so a time-out may also end the stuck call.
// QuitEndsACallUnderWay rules that out with patientLimits().
TEST(MachineRpcManager, StalledMachineDoesNotHoldShutdown)
{
    FakeController controller;
    ASSERT_TRUE(controller.start());
    Manager m(true, controller.port());
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected; }));
    const int probes = controller.callCount("heartbeat");
    controller.script("heartbeat", ScriptedAction::stall(std::chrono::minutes(10)));
    // A probe is now stuck in the machine, far longer than the bound below.
    ASSERT_TRUE(waitUntil([&] { return controller.callCount("heartbeat") > probes; }, 30000));
    m->prepareToQuit();
    EXPECT_TRUE(m->wait(30000));
}

TEST(MachineRpcManager, LostConnectionResetsAndReconnects)
{
    // Held by pointer so that the test can destroy the controller while the manager is connected
    // to it.
    auto controller = std::make_unique<FakeController>();
    ASSERT_TRUE(controller->start());
    Manager m(true, controller->port());
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected; }));
    controller.reset();
    // Nothing listens on the port any more, so the manager stays in Connect and the state can be
    // polled without being missed.
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connect; }));
    EXPECT_FALSE(m->capabilitiesKnown());
    // A lost machine does not switch the manager off; only then does it go on trying.
    EXPECT_TRUE(m->isActive());
}

TEST(MachineRpcManager, NewAddressReconnectsAndSameAddressIsIgnored)
{
    FakeController first;
    FakeController second;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    Manager m(true, first.port(), presets(), quickTiming(), "127.0.0.1");
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected; }));
    // Both counts are taken before the same address is set again: the probes must go on rising
    // while the connections stay where they are.
    const int connections = first.connectionCount();
    const int probes = first.callCount("heartbeat");
    m->setIpAddress("127.0.0.1");
    // A reconnect would come before the next probes: the loop takes a request
    // before it pauses again.
    ASSERT_TRUE(waitUntil([&] { return first.callCount("heartbeat") >= probes + 2; }));
    EXPECT_EQ(first.connectionCount(), connections);
    EXPECT_EQ(m->state(), MachineRpcManager::Connected);
    // Both fakes listen on 127.0.0.1; a new address on the same port set is
    // enough to see the reconnect.
    m->setIpAddress("127.0.0.2");
    // The request is taken up on the manager's thread, so the address in use is polled rather than
    // checked at once.
    ASSERT_TRUE(waitUntil([&] { return m->currentIpAddress() == "127.0.0.2"; }));
    EXPECT_EQ(m->ipAddress(), "127.0.0.2");
}

TEST(MachineRpcManager, ManagerWithoutClientStaysIdle)
{
    LogCapture log;
    // The first argument says that there is no client for this machine, so activation must end in
    // the log message and not in a connection.
    Manager m(false, 1);
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return log.contains("Tried to connect to machine that does not support communications."); }));
    // The manager takes back the activation itself. Without that, the loop would meet the same
    // request again and the message would not stay at one.
    ASSERT_TRUE(waitUntil([&] { return !m->isActive(); }));
    EXPECT_EQ(m->state(), MachineRpcManager::Idle);
    // Unlike an idle manager that has a client, this one reports its capabilities as known.
    EXPECT_TRUE(m->capabilitiesKnown());
    EXPECT_EQ(log.count("Tried to connect to machine that does not support communications."), 1);
}

TEST(MachineRpcManager, GalvoFieldSizeIsLearnedWhenTheProgramAsksForIt)
{
    MachineRpcManager::setFieldSizeQueries(true);
    // A size no machine has (not a number, endless, below nothing, larger
    // than any table) is not taken; the capabilities are still known.
    const double nan = std::nan("");
    const double endless = std::numeric_limits<double>::infinity();
    // Only 4.5 by 4.25 is emitted. One bad side is enough to reject a size: endless by 4 and 4 by
    // -4 each have one good side.
    for (const auto &[width, height, emitted] :
         {std::tuple{4.5, 4.25, true}, std::tuple{0.0, 0.0, false}, std::tuple{nan, nan, false},
          std::tuple{endless, 4.0, false}, std::tuple{4.0, -4.0, false}, std::tuple{110.0, 110.0, false},
          std::tuple{1e30, 1e30, false}}) {
        FakeController controller;
        controller.machine().update([&](FakeMachineState &s) {
            s.fieldSize.x = width;
            s.fieldSize.y = height;
        });
        ASSERT_TRUE(controller.start());
        MachineRpcManager manager(true, true, "127.0.0.1", presets(), controller.port(), quickTiming(),
                                  quickLimits());
        std::vector<QSizeF> sizes;
        std::mutex sizesMutex;
        // Connected before start(), so that no emission can be missed.
        QObject::connect(&manager, &MachineRpcLink::fieldSizeChanged, &manager,
                         [&](QSizeF size) {
                             std::lock_guard<std::mutex> lock(sizesMutex);
                             sizes.push_back(size);
                         },
                         Qt::DirectConnection);
        manager.start();
        manager.setActive(true);
        ASSERT_TRUE(waitUntil([&] { return manager.state() == MachineRpcManager::Connected; }));
        EXPECT_TRUE(manager.capabilitiesKnown());
        // The thread has to end before the list is judged, or an empty list could just mean too
        // early. The list and its mutex are also declared after the manager and so are destroyed
        // before it, while the slot uses both.
        manager.prepareToQuit();
        manager.wait(10000);
        std::lock_guard<std::mutex> lock(sizesMutex);
        EXPECT_EQ(sizes.size(), emitted ? 1u : 0u) << width;
        if (emitted)
            EXPECT_EQ(sizes.front(), QSizeF(width, height));
    }

    // The lens type of system message 42.
    MachineRpcManager manager(true, true, "127.0.0.1", presets(), 1, quickTiming(), quickLimits());
    std::vector<QSizeF> sizes;
    QObject::connect(&manager, &MachineRpcLink::fieldSizeChanged, &manager,
                     [&](QSizeF size) { sizes.push_back(size); }, Qt::DirectConnection);
    // For message 42 the third argument picks the lens: 2 gives 6 by 6, 1 gives 4 by 4, and 0
    // gives no signal. Message 41 is ignored, and so is message 42 once the queries are switched
    // off.
    manager.systemMessage(0, 42, 2, "lens");
    manager.systemMessage(0, 42, 1, "lens");
    manager.systemMessage(0, 42, 0, "lens");
    manager.systemMessage(0, 41, 2, "other");
    MachineRpcManager::setFieldSizeQueries(false);
    manager.systemMessage(0, 42, 2, "lens");
    EXPECT_EQ(sizes, (std::vector<QSizeF>{QSizeF(6, 6), QSizeF(4, 4)}));
}

namespace {

// Counts the names that do not begin with a dot, which leaves out "." and "..". A folder that
// cannot be opened counts as 0.
int entriesOf(const char *folder)
{
    int n = 0;
    if (DIR *d = ::opendir(folder)) {
        while (const dirent *e = ::readdir(d))
            n += e->d_name[0] != '.';
        ::closedir(d);
    }
    return n;
}

// Descriptors and threads of this process (the manager and the controller
// both), less the one that reads the folder.
std::pair<int, int> descriptorsAndThreads()
{
    return {entriesOf("/proc/self/fd") - 1, entriesOf("/proc/self/task")};
}

} // namespace

// A machine that drops the connection at every probe, hundreds of times:
// each reconnect lets go of the connection before (its socket and the
// controller's serving thread go), and once the machine answers again the
// manager is connected with the descriptors and threads of one connection.
TEST(MachineRpcManager, HundredsOfDroppedConnectionsLeaveOneBehind)
{
    FakeController controller;
    ASSERT_TRUE(controller.start());
    Manager m(true, controller.port());
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected; }));
    // Settled: connected, with nothing else under way.
    auto settled = [&](std::pair<int, int> &counts) {
        if (!waitUntil([&] { return m->state() == MachineRpcManager::Connected && controller.callCount("heartbeat") > 2; }))
            return false;
        std::pair<int, int> last{-1, -1};
        int same = 0;
        return waitUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            counts = descriptorsAndThreads();
            same = counts == last ? same + 1 : 0;
            last = counts;
            return same == 5;
        }, 30000);
    };
    // Measured once, before the first drop. Each round is compared with it and not with the round
    // before, so one descriptor left behind now and then would add up over the 420 drops.
    std::pair<int, int> level;
    ASSERT_TRUE(settled(level));
    for (int rounds : {20, 100, 300}) {
        const int connections = controller.connectionCount();
        controller.script("heartbeat", ScriptedAction::close());
        ASSERT_TRUE(waitUntil([&] { return controller.connectionCount() >= connections + rounds; }, 120000))
            << controller.connectionCount() - connections << " of " << rounds << " reconnects";
        // The script goes first and the calls after it, so that settled() waits for probes of a
        // machine that behaves again.
        controller.clearScripts();
        controller.clearCalls();
        std::pair<int, int> now;
        ASSERT_TRUE(settled(now));
        std::cout << rounds << " dropped connections: " << now.first << " descriptors, " << now.second
                  << " threads (before: " << level.first << ", " << level.second << ")" << std::endl;
        EXPECT_LE(now.first, level.first) << "after " << rounds << " dropped connections";
        EXPECT_LE(now.second, level.second) << "after " << rounds << " dropped connections";
    }
}

namespace {

// What the machine does to a connected manager for a while before it behaves
// again.
struct PeerMisdeed
{
    // Also the last part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    std::function<void(FakeController &)> begin;
    bool restarts = false; // a new controller takes the port afterwards
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PeerMisdeed.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const PeerMisdeed &misdeed, std::ostream *os)
{
    *os << misdeed.name;
}

class MachineRpcPeerMisdeed : public ::testing::TestWithParam<PeerMisdeed>
{
};

// All but the last act on the probe and are undone by clearing the scripts. The last stops the
// controller altogether, so it needs a successor.
const PeerMisdeed kPeerMisdeeds[] = {
    {"DropsEveryConnection", [](FakeController &c) { c.script("heartbeat", ScriptedAction::close()); }},
    {"StallsPastTheTimeOut",
     [](FakeController &c) { c.script("heartbeat", ScriptedAction::stall(std::chrono::seconds(2))); }},
    {"AnswersGarbage", [](FakeController &c) { c.script("heartbeat", ScriptedAction::raw(std::string(64, '\xff'))); }},
    {"AnswersGarbageAndCloses",
     [](FakeController &c) { c.script("heartbeat", ScriptedAction::raw("\x80\x01\x00\x02garbage", true)); }},
    {"RestartsOnTheSamePort", [](FakeController &c) { c.stop(); }, true},
};

} // namespace

// The manager meets the misdeed (its probes reconnect, or it loses the
// machine and forgets what it collected); once the machine, or its successor
// on the same port, behaves again, the manager is connected and probing it.
TEST_P(MachineRpcPeerMisdeed, ManagerIsConnectedAgainWhenTheMachineBehaves)
{
    auto controller = std::make_unique<FakeController>();
    ASSERT_TRUE(controller->start());
    const int port = controller->port();
    Manager m(true, port);
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected && m->capabilitiesKnown(); }));

    const int connections = controller->connectionCount();
    GetParam().begin(*controller);
    if (GetParam().restarts) {
        // The manager must have noticed the loss before the successor starts, or the wait for
        // Connected further down could be met by the old state.
        ASSERT_TRUE(waitUntil([&] { return !m->capabilitiesKnown(); }, 30000));
        EXPECT_TRUE(m->isActive());
        // The assignment destroys the old controller before the new one is started on its port.
        controller = std::make_unique<FakeController>();
        ASSERT_TRUE(controller->start("127.0.0.1", port));
    } else {
        // Three further connections show that the manager met the misdeed repeatedly and
        // reconnected each time.
        ASSERT_TRUE(waitUntil([&] { return controller->connectionCount() >= connections + 3; }, 30000));
        controller->clearScripts();
    }
    controller->clearCalls();
    ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected && m->capabilitiesKnown(); }, 30000));
    // Probes answered on one connection: no reconnect between them.
    ASSERT_TRUE(waitUntil([&] { return controller->callCount("heartbeat") > 2; }, 30000));
    // Taken only after some answered probes, so late reconnects caused by the misdeed are not held
    // against the manager. After that, more than three further probes must come without a new
    // connection.
    const int settled = controller->connectionCount();
    const int probes = controller->callCount("heartbeat");
    ASSERT_TRUE(waitUntil([&] { return controller->callCount("heartbeat") > probes + 3; }, 30000));
    EXPECT_EQ(m->state(), MachineRpcManager::Connected);
    EXPECT_EQ(controller->connectionCount(), settled);
}

INSTANTIATE_TEST_SUITE_P(Machine, MachineRpcPeerMisdeed, ::testing::ValuesIn(kPeerMisdeeds),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// Connections that wait for the machine far longer than any bound of these
// tests: what ends a wait there is the program, not a time-out.
ConnectionLimits patientLimits()
{
    ConnectionLimits l = quickLimits();
    // Ten minutes; the other limits stay quick. The waits in the tests that use this give up after
    // 30 or 60 seconds, well before the time-out could help.
    l.receiveTimeoutMs = 600000;
    return l;
}

} // namespace

// The program ends, or the machine is removed from the list, while the
// manager waits on a machine that has stopped answering (in a probe, or in
// the capability round): the thread ends at once, and nothing more is sent
// to the machine.
TEST(MachineRpcManager, QuitEndsACallUnderWay)
{
    for (const char *stalled : {"heartbeat", "getMachineType", "canDoFullSpeedBezier"}) {
        SCOPED_TRACE(stalled);
        FakeController controller;
        ASSERT_TRUE(controller.start());
        Manager m(true, controller.port(), presets(), quickTiming(), "127.0.0.1", patientLimits());
        // A probe is sent only once the manager is connected, so its stall is scripted late. The
        // other two queries belong to connecting and must be scripted before the start.
        if (std::string(stalled) == "heartbeat") {
            m->start();
            m->setActive(true);
            ASSERT_TRUE(waitUntil([&] { return m->state() == MachineRpcManager::Connected; }));
            controller.script(stalled, ScriptedAction::stall(std::chrono::minutes(10)));
        } else {
            controller.script(stalled, ScriptedAction::stall(std::chrono::minutes(10)));
            m->start();
            m->setActive(true);
        }
        const int before = controller.callCount(stalled);
        ASSERT_TRUE(waitUntil([&] { return controller.callCount(stalled) > before; }, 30000));
        const int connections = controller.connectionCount();
        // Cleared while the stalled call is pending, so that calls() below lists just what was
        // sent after it. An empty list and an unchanged connection count mean no further query,
        // probe or reconnect.
        controller.clearCalls();
        m->prepareToQuit();
        EXPECT_TRUE(m->wait(60000));
        EXPECT_EQ(controller.calls(), std::vector<std::string>{});
        EXPECT_EQ(controller.connectionCount(), connections);
        controller.stop(); // frees the thread, should it still wait
    }
}

// The capabilities are read (by the GUI, through the machine) while a galvo
// machine is slow to tell its field size: the reader does not wait for it.
TEST(MachineRpcManager, CapabilitiesAreReadWhileTheMachineIsAsked)
{
    MachineRpcManager::setFieldSizeQueries(true);
    FakeController controller;
    controller.script("getFieldSize", ScriptedAction::stall(std::chrono::minutes(10)));
    ASSERT_TRUE(controller.start());
    Manager m(true, controller.port(), presets(), quickTiming(), "127.0.0.1", patientLimits(), true);
    m->start();
    m->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return controller.callCount("getFieldSize") == 1; }, 30000));
    // Read on another thread, so that a reader held up by the pending query fails the check after
    // 30 seconds instead of hanging the test.
    auto read = std::async(std::launch::async, [&] { return m->capabilities(); });
    const bool answered = read.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    EXPECT_TRUE(answered);
    // Asked only if the first read came back, since this call would run on the test's own thread.
    // The round is still under way, so the answer is no.
    if (answered)
        EXPECT_FALSE(m->capabilitiesKnown());
    MachineRpcManager::setFieldSizeQueries(false);
    // Stopping the controller has to come before the wait: it releases the stalled query, and with
    // it a reader that might be waiting for it.
    controller.stop();
    read.wait();
}
