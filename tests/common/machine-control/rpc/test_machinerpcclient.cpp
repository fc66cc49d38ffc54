#include "common/machine-control/rpc/client/machinerpcclient.h"
#include "tests/common/machine-control/rpc/rpctestsupport.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/peerconnections.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <QDir>
#include <QFile>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

using talvex::test::FakeController;
using talvex::test::FakeMachineState;
using talvex::test::ScriptedAction;
using namespace talvex;
using namespace std::chrono_literals;

namespace {

// The reply of the machine service's getVersion as the machine writes it.
std::string versionReply(const std::string &version, int32_t seqid = 0)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TBinaryProtocol out(buffer);
    machinerpc::MachineRpcService_getVersion_result result;
    result.success = version;
    result.__isset.success = true;
    out.writeMessageBegin("getVersion", apache::thrift::protocol::T_REPLY, seqid);
    result.write(&out);
    out.writeMessageEnd();
    return buffer->getBufferAsString();
}

} // namespace

TEST(MachineRpcClient, ConnectsMultiplexedAndCallsBothShapes)
{
    Connected c;
    EXPECT_TRUE(c.client->jobConnection().isMultiplexed());
    EXPECT_TRUE(c.client->commandConnection().isMultiplexed());

    machinerpc::MachineModel::type model{};
    EXPECT_EQ(c.client->getMachineType(model), 0);
    EXPECT_EQ(model, machinerpc::MachineModel::VANTA_24_24);
    std::map<std::string, std::string> all;
    EXPECT_EQ(c.client->getAll(all), 0);
    EXPECT_EQ(all.at("units"), "0");
    EXPECT_EQ(c.client->setOverheadFrameRate(25), 0);
    EXPECT_EQ(c.controller.machine().lastArguments("setOverheadFrameRate"), "25");

    std::string config;
    EXPECT_EQ(c.client->getConfig(config), 0);
    EXPECT_EQ(config, talvex::test::FakeMachineState().config);
    EXPECT_EQ(c.client->setJobsZip(std::string("\0zip", 4)), 0);
    EXPECT_EQ(c.controller.machine().lastArguments("setJobsZip"), std::string("\0zip", 4));

    // Every call on a connection is preceded by its heartbeat.
    c.controller.clearCalls();
    EXPECT_EQ(c.client->toggleDoor(), 0);
    EXPECT_EQ(c.controller.calls(), (std::vector<std::string>{"heartbeat", "toggleDoor"}));
}

TEST(MachineRpcClient, ConversionsOfArgumentsAndAnswers)
{
    Connected c;
    auto &machine = c.controller.machine();

    struct RpcCase
    {
        int callingRpcResult;
        int expected;
    };
    for (const RpcCase rc : {RpcCase{0, 0}, RpcCase{1, 0}, RpcCase{2, 8}, RpcCase{3, 9}, RpcCase{4, 0}}) {
        machine.update([&](FakeMachineState &s) { s.rpcResult.callingRpcResult = rc.callingRpcResult; });
        EXPECT_EQ(c.client->autoFocusPlungerAt(1.5f, 2.5f, 100), rc.expected) << rc.callingRpcResult;
        EXPECT_EQ(c.client->gotoPoint(1, 2, 100), rc.expected);
        EXPECT_EQ(c.client->homeTable(100), rc.expected);
        EXPECT_EQ(c.client->setTableHeight(1, true, 100), rc.expected);
    }

    double m[4] = {-1, -1, -1, -1};
    EXPECT_EQ(c.client->getBedMargins(m[0], m[1], m[2], m[3]), 0);
    EXPECT_EQ(std::vector<double>(m, m + 4), (std::vector<double>{2, 1, 4, 3}));
    machine.update([](FakeMachineState &s) { s.bedMargins = {9, 9, 9}; });
    EXPECT_EQ(c.client->getBedMargins(m[0], m[1], m[2], m[3]), 7);
    EXPECT_EQ(std::vector<double>(m, m + 4), (std::vector<double>{2, 1, 4, 3}));

    double w = 0, h = 0;
    machine.update([](FakeMachineState &s) { s.bedSize = {600, 400, 7}; });
    EXPECT_EQ(c.client->getBedSize(w, h), 0);
    EXPECT_EQ(w, 600.0);
    EXPECT_EQ(h, 400.0);
    machine.update([](FakeMachineState &s) { s.bedSize = {600}; });
    EXPECT_EQ(c.client->getBedSize(w, h), 7);

    EXPECT_EQ(c.client->setBedSize(24.9, -3.7), 0);
    EXPECT_EQ(machine.lastArguments("setBedSize"), "24,-3");

    EXPECT_EQ(c.client->requestTracePoints({{1, 2}, {3, 4}}, true), 0);
    EXPECT_EQ(machine.lastArguments("requestTracePoints"), "1,2;3,4|0|1");
    EXPECT_EQ(c.client->requestGotoPoints({}), 0);
    EXPECT_EQ(machine.lastArguments("requestGotoPoints"), "");

    float x = 0, y = 0;
    EXPECT_EQ(c.client->getCenterPoint(x, y), 0);
    EXPECT_FLOAT_EQ(x, 12.5f);
    EXPECT_EQ(c.client->getFieldSize(x, y), 0);
    EXPECT_FLOAT_EQ(x, 4.0f);

    std::string path;
    int32_t code = -1;
    machine.update([](FakeMachineState &s) {
        s.toggleSaveJobAnswer.jobPath = "/jobs/a";
        s.toggleSaveJobAnswer.result = machinerpc::JobResultCode::CHECKSUM;
    });
    EXPECT_EQ(c.client->toggleSaveJob("/jobs/a", path, code), 0);
    EXPECT_EQ(path, "/jobs/a");
    EXPECT_EQ(code, 4);

    int64_t size = 0;
    machine.update([](FakeMachineState &s) { s.savedLogSize = -1; });
    EXPECT_EQ(c.client->saveLogsToFile(size, {}, {"/a"}), 7);
    machine.update([](FakeMachineState &s) { s.savedLogSize = 0; });
    EXPECT_EQ(c.client->saveLogsToFile(size, {}, {}), 0);
    EXPECT_EQ(size, 0);
}

TEST(MachineRpcClient, MachineAnswersOfFailureAreReportedAsFailures)
{
    Connected c;
    auto &machine = c.controller.machine();
    machine.update([](FakeMachineState &s) {
        s.clearLogsZipAnswer = false;
        s.saveLogAnswer = false;
        s.setMachineTypeAnswer = false;
        s.setStringAnswer = config::ConfigResult::INVALID_KEY;
    });
    EXPECT_EQ(c.client->clearLogsZip(), ConnectionResult::Refused);
    EXPECT_EQ(c.client->saveLog("a.log", "text"), ConnectionResult::Refused);
    EXPECT_EQ(c.client->setMachineType(machinerpc::MachineModel::TARVO_12), ConnectionResult::Refused);
    EXPECT_EQ(c.client->setString("units", "1"), ConnectionResult::Refused);

    machine.update([](FakeMachineState &s) {
        s.clearLogsZipAnswer = true;
        s.saveLogAnswer = true;
        s.setMachineTypeAnswer = true;
        s.setStringAnswer = config::ConfigResult::OK;
    });
    EXPECT_EQ(c.client->clearLogsZip(), 0);
    EXPECT_EQ(c.client->saveLog("a.log", "text"), 0);
    EXPECT_EQ(c.client->setMachineType(machinerpc::MachineModel::TARVO_12), 0);
    EXPECT_EQ(c.client->setString("units", "1"), 0);

    struct VerifyCase
    {
        std::string answer;
        int expected;
    };
    for (const auto &vc : {VerifyCase{"", 0}, VerifyCase{"Missing files: a.cfg", 6}, VerifyCase{"Missing files:", 7},
                           VerifyCase{"bad checksum", 7}}) {
        machine.update([&](FakeMachineState &s) { s.verifyAnswer = vc.answer; });
        std::string report = "stale";
        EXPECT_EQ(c.client->verifyConfiguration(report), vc.expected) << vc.answer;
        EXPECT_EQ(report, vc.answer);
    }

    // setLaserDelays sends exactly five values or nothing.
    c.controller.clearCalls();
    EXPECT_EQ(c.client->setLaserDelays({1, 2, 3, 4}), ConnectionResult::Refused);
    EXPECT_EQ(c.controller.callCount("setLaserDelays"), 0);
    EXPECT_EQ(c.client->setLaserDelays({1, 2, 3, 4, 5}), 0);
    EXPECT_EQ(machine.lastArguments("setLaserDelays"), "1,2,3,4,5");
}

TEST(MachineRpcClient, BrokenRepliesFailTheCallAndTheNextCallReconnects)
{
    Connected c;
    struct Case
    {
        const char *name;
        ScriptedAction action;
    };
    const Case cases[] = {
        {"exception", ScriptedAction::exception(0, "controller error", 1)},
        {"missing result", ScriptedAction::missingResult(1)},
        {"malformed", ScriptedAction::raw("\x80\x01\x00\x02garbage-that-is-no-reply", false, 1)},
        {"short", ScriptedAction::raw(std::string("\x80\x01\x00\x02\x00\x00\x00\x09getV", 12), true, 1)},
        // A well-formed answer, but to another call than the one sent.
        {"wrong sequence id", ScriptedAction::raw(versionReply("6.6.6", 5), false, 1)},
        {"closed mid-call", ScriptedAction::close(1)},
        {"stalled", ScriptedAction::stall(10min, 1)},
        // Answered after the client gave up: the late answer is not taken
        // for that of a later call.
        {"answered late", ScriptedAction::stall(1200ms, 1)},
        {"answered late, waited for", ScriptedAction::stall(1200ms, 1)},
    };
    for (const Case &k : cases) {
        c.controller.script("getVersion", k.action);
        // Every broken reply, a stall of ten minutes included, ends the call
        // well within the generous bound: the receive time-out cuts the stall.
        auto call = std::async(std::launch::async, [&] {
            std::string unchanged = "unchanged";
            return c.client->getVersion(unchanged);
        });
        ASSERT_EQ(call.wait_for(60s), std::future_status::ready) << k.name;
        EXPECT_EQ(call.get(), ConnectionResult::RemoteError) << k.name;
        if (std::string(k.name) == "answered late, waited for")
            std::this_thread::sleep_for(1500ms); // the late answer is in
        // The probe of the next call reconnects when the stream is spoiled.
        std::string version;
        EXPECT_EQ(c.client->getVersion(version), 0) << k.name;
        EXPECT_EQ(version, "1.2.3") << k.name;
    }
}

TEST(MachineRpcClient, PlainServerIsReachedThroughTheFallback)
{
    Connected c(FakeController::Protocol::Plain);
    EXPECT_FALSE(c.client->jobConnection().isMultiplexed());
    EXPECT_FALSE(c.client->commandConnection().isMultiplexed());
    bool thumbnails = false;
    EXPECT_EQ(c.client->canShowThumbnails(thumbnails), 0);
    EXPECT_TRUE(thumbnails);
    // The probe keeps working on the plain connection.
    EXPECT_TRUE(c.client->isValidConnection());
    EXPECT_EQ(c.client->cancelJob(), 0);
}

// The machine answers a call after the client gave up on it, and its answer
// is an error: the late answer is the one the next call's probe reads. It is
// no answer to the probe, and whatever it says the connection stays as it
// is; the calls that follow are answered. (A late "unknown method" was taken
// for the sign of a machine without the multiplexed service: the connection
// went over to the plain protocol, which the machine does not serve, and
// every later call failed.)
TEST(MachineRpcClient, LateErrorAnswerOfAnEarlierCallLeavesTheConnectionWorking)
{
    using apache::thrift::TApplicationException;
    const TApplicationException::TApplicationExceptionType types[] = {
        TApplicationException::UNKNOWN_METHOD, TApplicationException::INTERNAL_ERROR,
        TApplicationException::PROTOCOL_ERROR};
    for (const auto type : types) {
        Connected c;
        c.controller.script("getCanControlAirAssist",
                            ScriptedAction::exception(type, "Invalid method name: 'getCanControlAirAssist'", 1, 1200ms));
        bool air = false;
        EXPECT_EQ(c.client->getCanControlAirAssist(air), ConnectionResult::RemoteError) << type;
        std::this_thread::sleep_for(1500ms); // the late answer is in
        for (int i = 0; i < 3; ++i) {
            std::string version;
            EXPECT_EQ(c.client->getVersion(version), 0) << type << " call " << i;
            EXPECT_EQ(version, "1.2.3") << type << " call " << i;
        }
        EXPECT_TRUE(c.client->commandConnection().isMultiplexed()) << type;
    }
}

// The machine's server restarts on its port with the other protocol (its
// firmware was changed): the connections find the machine again, at most
// one call failing on the way. (A connection that had been plain stayed
// plain: the multiplexed machine refused every later call, while the probe
// found the connection open.)
TEST(MachineRpcClient, MachineRestartedWithTheOtherProtocolIsReachedAgain)
{
    using Protocol = FakeController::Protocol;
    for (const auto [before, after] : {std::pair{Protocol::Plain, Protocol::Multiplexed},
                                       std::pair{Protocol::Multiplexed, Protocol::Plain}}) {
        const bool toMultiplexed = after == Protocol::Multiplexed;
        auto first = std::make_unique<FakeController>(before);
        ASSERT_TRUE(first->start());
        const int port = first->port();
        MachineRpcClient client("::", 9191, quickLimits(), quickLimits());
        ASSERT_EQ(client.connect("127.0.0.1", port, 1000), 0);
        std::string version;
        ASSERT_EQ(client.getVersion(version), 0);
        first.reset();
        FakeController second(after);
        ASSERT_TRUE(second.start("127.0.0.1", port));
        second.machine().update([](FakeMachineState &s) { s.version = "2.0.0"; });

        int failed = 0;
        while (failed <= 1 && client.getVersion(version) != 0)
            ++failed;
        EXPECT_LE(failed, 1) << "to multiplexed " << toMultiplexed;
        for (int i = 0; i < 3; ++i) {
            version.clear();
            EXPECT_EQ(client.getVersion(version), 0) << "to multiplexed " << toMultiplexed << " call " << i;
            EXPECT_EQ(version, "2.0.0");
            bool known = false;
            EXPECT_EQ(client.canShowThumbnails(known), 0) << "to multiplexed " << toMultiplexed << " call " << i;
        }
        EXPECT_EQ(client.commandConnection().isMultiplexed(), toMultiplexed);
    }
}

// A machine that takes connections and then never answers (its service
// hangs): the probes of the connect give up after the probe's short wait,
// not after the Job connection's long one that an archive may need, and a
// quick call fails within the Command connection's. (The connect of a backup
// waited two minutes in each probe of the Job connection before the call
// itself.)
TEST(MachineRpcClient, MachineThatNeverAnswersHoldsTheConnectOnlyForTheProbesWait)
{
    std::uint16_t port = 0;
    const int listening = listenOnLoopback(&port, 16); // takes connections, never accepts or answers
    ASSERT_GE(listening, 0);
    ConnectionLimits job = quickLimits();
    job.receiveTimeoutMs = 600000;
    job.probeTimeoutMs = 500;
    ConnectionLimits command = quickLimits();
    command.probeTimeoutMs = 500;
    MachineRpcClient client("::", 9191, job, command);
    auto connect = std::async(std::launch::async, [&] { return client.connect("127.0.0.1", port, 1000); });
    if (connect.wait_for(60s) != std::future_status::ready) {
        client.interrupt();
        connect.wait();
        ::close(listening);
        FAIL() << "the connect waited for the Job connection's long time-out";
    }
    // The sockets open, so the connections count as made.
    EXPECT_EQ(connect.get(), 0);
    auto call = std::async(std::launch::async, [&] {
        std::string version;
        return client.getVersion(version);
    });
    EXPECT_EQ(call.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(call.get(), ConnectionResult::RemoteError);
    ::close(listening);
}

TEST(MachineRpcClient, NothingListeningOrNeverConnected)
{
    MachineRpcClient client("::", 9191, quickLimits(), quickLimits());
    const int port = FakeController::unusedPort();
    ASSERT_NE(port, 0);
    EXPECT_EQ(client.connect("127.0.0.1", port, 500), ConnectionResult::ConnectFailed);
    EXPECT_EQ(client.connect("127.0.0.1", 70000, 500), ConnectionResult::ConnectFailed);

    bool b = true;
    int32_t value = 17;
    std::string installer = "old";
    float x = 5, y = 6;
    EXPECT_EQ(client.canShowThumbnails(b), ConnectionResult::NotConnected);
    EXPECT_EQ(client.getAccelOffset(value), ConnectionResult::NotConnected);
    EXPECT_EQ(value, 17);
    EXPECT_EQ(client.getTimeEstimatorInstaller(installer), ConnectionResult::NotConnected);
    EXPECT_EQ(installer, "");
    EXPECT_EQ(client.getCenterPoint(x, y), ConnectionResult::NotConnected);
    EXPECT_EQ(x, 5.0f);
    EXPECT_FALSE(client.isValidConnection());

    ConnectionInstance empty("MachineRpcService");
    EXPECT_EQ(empty.connect("", 1, 100), 7);
}

TEST(MachineRpcClient, EmptyHostUsesTheDefaultHostAndPort)
{
    FakeController controller;
    ASSERT_TRUE(controller.start());
    MachineRpcClient client(controller.host(), controller.port(), quickLimits(), quickLimits());
    EXPECT_EQ(client.connect("", 1, 500), 0);
    EXPECT_EQ(client.commandConnection().port(), controller.port());
}

TEST(MachineRpcClient, JobConnectionCarriesLargeArchivesUpToItsCap)
{
    ConnectionLimits job = quickLimits();
    job.maxMessageBytes = 64 * 1024;
    ConnectionLimits command = quickLimits();
    command.maxMessageBytes = 1024;
    Connected c(FakeController::Protocol::Multiplexed, job, command);
    c.controller.machine().update([](FakeMachineState &s) {
        s.config = std::string(32 * 1024, 'c');
        s.logs = std::string(128 * 1024, 'l');
        s.version = std::string(4096, 'v');
    });
    std::string bytes;
    EXPECT_EQ(c.client->getConfig(bytes), 0);
    EXPECT_EQ(bytes.size(), 32u * 1024);
    EXPECT_EQ(c.client->getLogs(bytes), ConnectionResult::RemoteError);
    EXPECT_EQ(c.client->getVersion(bytes), ConnectionResult::RemoteError);
    // After the refused reply the connection is opened again.
    bool b = false;
    EXPECT_EQ(c.client->canGetPartialLogs(b), 0);
    EXPECT_GE(ConnectionLimits::job().maxMessageBytes, 100 * 1024 * 1024);
}

TEST(MachineRpcClient, LongCallOnTheJobConnectionLeavesTheCommandConnectionFree)
{
    // Long stalls and patient connections: the stalled call is still running
    // when the other one is answered, however slow the machine running the test.
    ConnectionLimits patient = quickLimits();
    patient.receiveTimeoutMs = 30000;
    Connected c(FakeController::Protocol::Multiplexed, patient, patient);
    c.controller.script("gotoPoint", ScriptedAction::stall(2s, 1));
    auto job = std::async(std::launch::async, [&] { return c.client->gotoPoint(1, 2, 100); });
    ASSERT_TRUE(waitUntil([&] { return c.controller.callCount("gotoPoint") == 1; }));
    EXPECT_EQ(c.client->cancelJob(), 0);
    EXPECT_EQ(job.wait_for(0s), std::future_status::timeout); // answered while the job call runs
    EXPECT_EQ(job.get(), 0);

    // The position and table-height queries give way to a call in progress.
    c.controller.script("cancelJob", ScriptedAction::stall(2s, 1));
    auto command = std::async(std::launch::async, [&] { return c.client->cancelJob(); });
    ASSERT_TRUE(waitUntil([&] { return c.controller.callCount("cancelJob") == 2; }));
    c.controller.clearCalls();
    EXPECT_EQ(c.client->queryCurrentPosition(), 0);
    EXPECT_EQ(c.client->queryTableHeight(), 0);
    EXPECT_EQ(command.wait_for(0s), std::future_status::timeout);
    EXPECT_EQ(command.get(), 0);
    EXPECT_EQ(c.controller.callCount("queryCurrentPosition"), 0);
    EXPECT_EQ(c.controller.callCount("queryTableHeight"), 0);
}

TEST(MachineRpcClient, FailingHeartbeatReconnectsBeforeEveryCall)
{
    Connected c;
    c.controller.script("heartbeat", ScriptedAction::exception(0, "busy"));
    const int connections = c.controller.connectionCount();
    std::string version;
    EXPECT_EQ(c.client->getVersion(version), 0);
    EXPECT_EQ(c.client->getVersion(version), 0);
    EXPECT_EQ(c.controller.connectionCount(), connections + 2);
    EXPECT_TRUE(c.client->commandConnection().isMultiplexed());
}

TEST(MachineRpcClient, PasscodesAreNeverLogged)
{
    Connected c;
    LogCapture log;
    const std::string secret = "s3cr3t-pass";
    EXPECT_EQ(c.client->setPasscodeStored(secret), 0);
    EXPECT_EQ(c.client->setPasscodeDisplay(secret), 0);
    std::string read;
    EXPECT_EQ(c.client->getPasscodeStored(read), 0);
    EXPECT_EQ(read, secret);
    EXPECT_EQ(c.client->setString("passcodeStored", secret), 0);
    c.controller.script("setPasscodeStored", ScriptedAction::close(1));
    EXPECT_EQ(c.client->setPasscodeStored(secret), ConnectionResult::RemoteError);
    EXPECT_FALSE(log.lines().isEmpty());
    EXPECT_FALSE(log.contains(QString::fromStdString(secret))) << log.lines().join('\n').toStdString();
}

TEST(MachineRpcClient, LogsTheSocketPathAndDisconnects)
{
    LogCapture log;
    FakeController controller;
    ASSERT_TRUE(controller.start());
    {
        MachineRpcClient client("::", 9191, quickLimits(), quickLimits());
        EXPECT_EQ(client.connect("127.0.0.1", controller.port(), 500), 0);
        EXPECT_EQ(client.dewarpEnable(false), 0);
    }
    EXPECT_TRUE(log.contains("TSocketNoLookupIfHostIsIP host is already a valid IP address \"127.0.0.1\""));
    EXPECT_TRUE(log.contains("MachineRpcClient::dewarpEnable: disable"));
    EXPECT_TRUE(log.contains("Job connection connected multiplexed"));
    EXPECT_GE(log.count("ConnectionInstance::disconnect for protocol name MachineRpcService"), 4);

    MachineRpcClient byName("::", 9191, quickLimits(), quickLimits());
    EXPECT_EQ(byName.connect("localhost", controller.port(), 500), 0);
    EXPECT_TRUE(log.contains("TSocketNoLookupIfHostIsIP looking up host \"localhost\""));

    MachineRpcClient v6("::", 9191, quickLimits(), quickLimits());
    EXPECT_EQ(v6.connect("::1", FakeController::unusedPort(), 500), ConnectionResult::ConnectFailed);
    EXPECT_TRUE(log.contains("TSocketNoLookupIfHostIsIP host is already a valid IP address \"::1\""));
}

// With the tests' loopback-only setting, a machine (or camera server) at an
// address off this computer, such as a new machine's default one, is not
// linked: the link fails at once, without a packet to the network, and the
// log names why; this computer's machines are linked as before.
TEST(MachineRpcClient, AddressesOffThisComputerAreNotLinkedWhileKeptToLoopback)
{
    const QByteArray kept = qgetenv("TALVEX_LOOPBACK_ONLY");
    qputenv("TALVEX_LOOPBACK_ONLY", "1");
    LogCapture log;
    FakeController controller;
    ASSERT_TRUE(controller.start());
    MachineRpcClient away("::", 9191, quickLimits(), quickLimits());
    EXPECT_EQ(away.connect("192.168.1.1", controller.port(), 500), ConnectionResult::ConnectFailed);
    EXPECT_TRUE(log.contains("Kept off the network (loopback only): \"192.168.1.1\"")) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains("TSocketNoLookupIfHostIsIP host is already a valid IP address \"192.168.1.1\""));
    MachineRpcClient here("::", 9191, quickLimits(), quickLimits());
    EXPECT_EQ(here.connect("127.0.0.1", controller.port(), 500), 0);
    if (kept.isNull())
        qunsetenv("TALVEX_LOOPBACK_ONLY");
    else
        qputenv("TALVEX_LOOPBACK_ONLY", kept);
}

TEST(MachineRpcClient, ItsConnectionsAreClosedInProgramsStartedMeanwhile)
{
    FakeController controller;
    ASSERT_TRUE(controller.start());
    for (const char *host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        MachineRpcClient client("::", 9191, quickLimits(), quickLimits());
        ASSERT_EQ(client.connect(host, controller.port(), 500), 0);
        const auto [all, handedOn] = connectionsTo(controller.port());
        EXPECT_GT(all, 0);
        EXPECT_EQ(handedOn, 0);
    }
}

// A machine that answers a byte at a time, each byte well within the receive
// time-out: the call still ends, failed, long before the answer would be
// complete (a thousand bytes at ten a second), and the next call is served.
TEST(MachineRpcClient, TrickledAnswerFailsTheCall)
{
    Connected c;
    c.controller.script("getVersion", ScriptedAction::drip(versionReply(std::string(1000, 'v')), 100ms, 1));
    auto call = std::async(std::launch::async, [&] {
        std::string version;
        return c.client->getVersion(version);
    });
    ASSERT_EQ(call.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(call.get(), ConnectionResult::RemoteError);
    std::string version;
    EXPECT_EQ(c.client->getVersion(version), 0);
    EXPECT_EQ(version, "1.2.3");

    // A slow but steady answer is taken.
    c.controller.script("getVersion", ScriptedAction::drip(versionReply("9.8.7"), 10ms, 1, true));
    EXPECT_EQ(c.client->getVersion(version), 0);
    EXPECT_EQ(version, "9.8.7");
}

// The program ends, or the machine goes, while calls wait on a machine that
// does not answer (for far longer than the bound here): interrupting the
// client ends both connections' calls at once, failed, and nothing reaches
// the machine afterwards.
TEST(MachineRpcClient, InterruptEndsCallsUnderWayForGood)
{
    ConnectionLimits patient = quickLimits();
    patient.receiveTimeoutMs = 600000;
    Connected c(FakeController::Protocol::Multiplexed, patient, patient);
    c.controller.script("gotoPoint", ScriptedAction::stall(10min, 1));
    c.controller.script("cancelJob", ScriptedAction::stall(10min, 1));
    auto job = std::async(std::launch::async, [&] { return c.client->gotoPoint(1, 2, 100); });
    auto command = std::async(std::launch::async, [&] { return c.client->cancelJob(); });
    ASSERT_TRUE(waitUntil([&] {
        return c.controller.callCount("gotoPoint") == 1 && c.controller.callCount("cancelJob") == 1;
    }));
    const int connections = c.controller.connectionCount();
    c.controller.clearCalls();
    c.client->interrupt();
    ASSERT_EQ(job.wait_for(60s), std::future_status::ready);
    ASSERT_EQ(command.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(job.get(), ConnectionResult::RemoteError);
    EXPECT_EQ(command.get(), ConnectionResult::RemoteError);

    std::string version;
    EXPECT_EQ(c.client->getVersion(version), ConnectionResult::NotConnected);
    EXPECT_EQ(c.client->homeAxis(10), ConnectionResult::NotConnected);
    EXPECT_NE(c.client->connect(c.controller.host(), c.controller.port(), 500), 0);
    EXPECT_FALSE(c.client->isValidConnection());
    EXPECT_EQ(c.controller.connectionCount(), connections);
    EXPECT_TRUE(c.controller.calls().empty());
}

// Several threads share one client and call on both connections at once,
// through both shapes of operation: every call is answered with its own
// answer, none fails.
TEST(MachineRpcClient, CallsFromSeveralThreadsAtOnce)
{
    Connected c;
    constexpr int rounds = 150;
    std::atomic<int> wrong{0};
    auto check = [&](bool right) { wrong += !right; };
    std::vector<std::thread> threads;
    threads.emplace_back([&] {
        for (int i = 0; i < rounds; ++i) {
            std::string version;
            check(c.client->getVersion(version) == 0 && version == "1.2.3");
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < rounds; ++i) {
            std::string serial;
            check(c.client->getSerialNumber(serial) == 0 && serial == "SN-0001");
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < rounds; ++i) {
            double width = 0, height = 0;
            check(c.client->getBedSize(width, height) == 0 && width == 24 && height == 12);
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < rounds; ++i) {
            std::vector<std::string> jobs;
            check(c.client->queryJobList(jobs) == 0 && jobs == std::vector<std::string>{"job-a", "job-b"});
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < rounds; ++i) {
            std::string config;
            check(c.client->getConfig(config) == 0 && config == talvex::test::FakeMachineState().config);
        }
    });
    threads.emplace_back([&] {
        for (int i = 0; i < rounds; ++i) {
            std::vector<machinerpc::LogFileTypeSize> sizes;
            check(c.client->getLogSizes(sizes, {}) == 0);
            std::string logs;
            check(c.client->getLogs(logs) == 0 && logs == "log-archive");
        }
    });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

// A machine address typed with leading zeros in its groups ("127.0.0.021")
// is the machine at 127.0.0.21, not the one at 127.0.0.17 that reading the
// group as an octal number gives.
TEST(MachineRpcClient, AnAddressWithLeadingZerosReachesItsOwnMachine)
{
    FakeController own, octal;
    ASSERT_TRUE(own.start("127.0.0.21", 0));
    ASSERT_TRUE(octal.start("127.0.0.17", own.port()));
    MachineRpcClient client("::", 9191, quickLimits(), quickLimits());
    ASSERT_EQ(client.connect("127.0.0.021", own.port(), 1000), 0);
    own.clearCalls();
    octal.clearCalls();
    EXPECT_EQ(client.toggleDoor(), 0);
    EXPECT_EQ(own.calls(), (std::vector<std::string>{"heartbeat", "toggleDoor"}));
    EXPECT_TRUE(octal.calls().empty());
}

// Addresses of digits and dots of another shape ("127.0.17" with a dot left
// out, "127.0.0.0021", "2130706449") are no address: the system's reading
// makes each of them 127.0.0.17, another machine, which gets no call.
TEST(MachineRpcClient, AnAddressOfAnotherShapeReachesNoOtherMachine)
{
    FakeController other;
    ASSERT_TRUE(other.start("127.0.0.17", 0));
    MachineRpcClient client("::", 9191, quickLimits(), quickLimits());
    for (const char *address : {"127.0.17", "127.0.0.0021", "2130706449"}) {
        SCOPED_TRACE(address);
        EXPECT_EQ(client.connect(address, other.port(), 1000), ConnectionResult::ConnectFailed);
        EXPECT_FALSE(client.isValidConnection());
    }
    EXPECT_TRUE(other.calls().empty());
}
