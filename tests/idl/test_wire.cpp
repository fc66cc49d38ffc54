// The generated C++ machine interface against an independent peer generated
// from the same definition with Thrift's Python library: byte-identical
// messages, and calls both ways over loopback, multiplexed under the service
// names "MachineRpcService" and "SystemMessageTransport".
#include "tests/idl/pythonpeer.h"
#include "tests/idl/wiresupport.h"
#include "tests/support/fakecontroller/fakecontroller.h"

#include "ConfigService.h"
#include "MachineRpcService.h"
#include "SystemMessageService.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace apache::thrift;
using namespace talvex;
using testing::HasSubstr;
using wiretest::Connection;
using wiretest::Encoder;
using wiretest::hex;

namespace {

// Maps a message name to its bytes in hex. The keys must equal the names the Python peer prints in
// its "encode" mode, so a message added here needs its counterpart there.
std::map<std::string, std::string> cppMessages()
{
    std::map<std::string, std::string> out;
    // Only the send_ half of a call is used: it writes the request into memory and waits for no
    // reply. A fresh Encoder for each message keeps earlier bytes out of the result.
    auto call = [&](const std::string& name, auto send) {
        Encoder e;
        machinerpc::MachineRpcServiceClient client(e.service("MachineRpcService"));
        send(client);
        out[name] = hex(e.bytes());
    };
    call("heartbeat", [](auto& c) { c.send_heartbeat(); });
    call("gotoPoint", [](auto& c) { c.send_gotoPoint(1.5, -2.0, 3000); });
    call("setBedMargins", [](auto& c) { c.send_setBedMargins(1.0, 2.0, 3.0, 4.0); });
    call("requestTracePoints", [](auto& c) {
        machinerpc::Points points;
        machinerpc::Point p;
        p.x = 1.0;
        p.y = 2.0;
        points.points.push_back(p);
        c.send_requestTracePoints(points, true);
    });
    {
        Encoder e;
        // The multiplexed name is "SystemMessageTransport", not the name of the generated service
        // class. It is part of the bytes compared.
        machinerpc::SystemMessageServiceClient client(e.service("SystemMessageTransport"));
        client.send_systemMessage(2, 42, 1, "lens");
        out["systemMessage"] = hex(e.bytes());
    }
    {
        Encoder e;
        // A client writes only requests, so the reply is put together by hand. The success flag
        // must be set along with the value, or write() would leave the field out.
        config::ConfigService_getBackplaneType_result result;
        result.success = config::BackplaneType::None_Legacy;
        result.__isset.success = true;
        // The bare protocol is used because replies carry the method name without a service
        // prefix.
        e.protocol->writeMessageBegin("getBackplaneType", protocol::T_REPLY, 0);
        result.write(e.protocol.get());
        e.protocol->writeMessageEnd();
        out["getBackplaneTypeReply"] = hex(e.bytes());
    }
    {
        Encoder e;
        machinerpc::RpcResult r;
        r.callingRpcResult = 3;
        r.synchronous = true;
        r.write(e.protocol.get());
        out["rpcResult"] = hex(e.bytes());
    }
    return out;
}

} // namespace

TEST(MachineInterfaceWire, MessagesAreByteIdenticalToTheIndependentPeer)
{
    PythonPeer peer;
    ASSERT_TRUE(peer.start({"encode"}));
    std::map<std::string, std::string> python;
    std::string line;
    // Each line holds a name and its hex bytes, separated by white space. Output is read to its
    // end before the exit status is checked, and a failed peer stops the test before its partial
    // output is compared.
    while (peer.readLine(line)) {
        std::istringstream in(line);
        std::string name, bytes;
        in >> name >> bytes;
        python[name] = bytes;
    }
    ASSERT_EQ(peer.finish(), 0);

    const auto cpp = cppMessages();
    // Equal sizes together with the lookup of each C++ name show that both sides have the same set
    // of messages. A name unknown to Python gets an empty entry from operator[] and fails the
    // comparison.
    ASSERT_EQ(python.size(), cpp.size());
    for (const auto& [name, bytes] : cpp)
        EXPECT_EQ(bytes, python[name]) << name;

    // Spelled out by hand: strict call header, "MachineRpcService:heartbeat",
    // sequence id 0, empty argument struct.
    EXPECT_EQ(cpp.at("heartbeat"), "80010001" "0000001b" + hex("MachineRpcService:heartbeat") + "00000000" "00");
    // None_Legacy travels as the i32 -1 in field 0 of the reply.
    EXPECT_THAT(cpp.at("getBackplaneTypeReply"), HasSubstr("080000ffffffff00"));
    // An RpcResult without its optional fields carries fields 1 and 2 only.
    EXPECT_EQ(cpp.at("rpcResult"), "0800010000000302000201" "00");
}

TEST(MachineInterfaceWire, CppClientCallsPythonServer)
{
    PythonPeer peer;
    ASSERT_TRUE(peer.start({"serve"}));
    std::string line;
    ASSERT_TRUE(peer.readLine(line));
    // rfind with position 0 matches only at the start of the line. The prefix is five characters
    // long, so "PORT 9090" leaves "9090" for stoi below.
    ASSERT_EQ(line.rfind("PORT ", 0), 0u) << line;
    Connection connection(std::stoi(line.substr(5)));
    // Both clients share one socket and differ only in the service prefix. Their calls must follow
    // one another, since replies are read from the same stream.
    auto machine = connection.client<machinerpc::MachineRpcServiceClient>("MachineRpcService");
    auto messages = connection.client<machinerpc::SystemMessageServiceClient>("SystemMessageTransport");

    machine.heartbeat();

    machinerpc::RpcResult result;
    machine.gotoPoint(result, 1.5, 2.5, 3000);
    EXPECT_EQ(result.callingRpcResult, 4);
    EXPECT_TRUE(result.synchronous);
    // Presence of an optional field is told by its __isset flag, not by its value.
    EXPECT_TRUE(result.__isset.callingRpcType);
    EXPECT_EQ(result.callingRpcType, 3000);
    EXPECT_FALSE(result.__isset.blockingRpcType);

    std::map<std::string, std::string> all;
    machine.getAll(all);
    EXPECT_EQ(all, (std::map<std::string, std::string>{{"units", "1"}, {"name", "peer"}}));
    EXPECT_EQ(machine.getBackplaneType(), config::BackplaneType::None_Legacy);
    // A value outside the enumeration arrives unchanged and prints as its number.
    const auto language = machine.getLanguage();
    EXPECT_EQ(int(language), 7);
    EXPECT_EQ(config::to_string(language), "7");
    EXPECT_EQ(machine.setString("units", "9"), config::ConfigResult::INVALID_KEY);

    machine.setBedMargins(0.5, 1.0, 1.5, 2.0);
    machinerpc::Points points;
    // Two default points are enough, because the peer's log shows their number, 2, and not their
    // coordinates.
    points.points.resize(2);
    machine.requestTracePoints(points, true);

    std::vector<machinerpc::LogFileTypeSize> sizes;
    // Type 9 is cast in to show that a number without an enumerator also survives inside a list,
    // in the request and in the answer.
    machine.getLogSizes(sizes, {machinerpc::LogFileType::MACHINE, machinerpc::LogFileType::type(9)});
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1].type, 9);
    EXPECT_EQ(sizes[1].size, 900);

    // Starts with one element so that the empty result proves the client clears the caller's
    // vector before filling it.
    std::vector<bool> interlocks{true};
    machine.getInterlocksClosedDebounced(interlocks);
    EXPECT_TRUE(interlocks.empty());

    job::JobData data;
    machine.queryJobData(data, "");
    EXPECT_EQ(data.estimatedTime, 17);
    EXPECT_EQ(data.rotaryMode, job::RotaryMode::CHUCK);
    EXPECT_DOUBLE_EQ(data.centerOffset.x, 0.5);
    // Fields the peer left out keep their initial values.
    EXPECT_TRUE(data.processList.empty());
    EXPECT_DOUBLE_EQ(data.centerPosition.y, 0.0);

    messages.systemMessage(2, 42, 1, "lens");
    messages.connectionAccepted();

    std::string received;
    // Asked for last, because it returns the peer's log of the calls made so far. The log has the
    // arguments as Python text, hence "True" and "1.0", and leaves out calls such as heartbeat and
    // getAll.
    machine.getJsonDev(received);
    EXPECT_EQ(received,
              "[[\"gotoPoint\", \"1.5\", \"2.5\", \"3000\"], "
              "[\"setString\", \"units\", \"9\"], "
              "[\"setBedMargins\", \"0.5\", \"1.0\", \"1.5\", \"2.0\"], "
              "[\"requestTracePoints\", \"2\", \"False\", \"True\"], "
              "[\"systemMessage\", \"2\", \"42\", \"1\", \"lens\"], "
              "[\"connectionAccepted\"]]");
    connection.socket->close();
    EXPECT_EQ(peer.finish(), 0);
}

TEST(MachineInterfaceWire, MultiplexedCallToPlainPythonServerIsAnUnknownMethod)
{
    PythonPeer peer;
    ASSERT_TRUE(peer.start({"serve", "plain"}));
    std::string line;
    ASSERT_TRUE(peer.readLine(line));
    Connection connection(std::stoi(line.substr(5)));
    auto machine = connection.client<machinerpc::MachineRpcServiceClient>("MachineRpcService");
    try {
        machine.heartbeat();
        FAIL() << "a plain server must refuse the multiplexed name";
    } catch (const TApplicationException& e) {
        EXPECT_EQ(e.getType(), TApplicationException::UNKNOWN_METHOD);
    }
    // Without the multiplexing layer the same server answers.
    machinerpc::MachineRpcServiceClient plain(connection.protocol);
    // This client uses the same connection as the refused call. That works because the refusal was
    // an ordinary reply, read completely before the exception was thrown.
    plain.heartbeat();
    connection.socket->close();
    EXPECT_EQ(peer.finish(), 0);
}

TEST(MachineInterfaceWire, PythonClientCallsCppServer)
{
    test::FakeController controller;
    // The answers are set before the controller starts, so the peer's first call already meets
    // them. Model 17 has no enumerator and tests that Python receives the bare number.
    controller.machine().update([](test::FakeMachineState& s) {
        s.machineType = machinerpc::MachineModel::type(17);
        s.setStringAnswer = config::ConfigResult::INVALID_KEY;
        s.rpcResult.callingRpcResult = 2;
    });
    ASSERT_TRUE(controller.start());

    PythonPeer peer;
    ASSERT_TRUE(peer.start({"client", std::to_string(controller.port())}));
    std::string output, line;
    // The peer's output is collected so that a failing exit status can be reported together with
    // what the peer printed.
    while (peer.readLine(line))
        output += line + "\n";
    EXPECT_EQ(peer.finish(), 0) << output;
    EXPECT_THAT(output, HasSubstr("OK"));

    auto& m = controller.machine();
    // Arguments are logged as text joined by commas, and whole doubles lose their fraction: -2.0
    // becomes "-2".
    EXPECT_EQ(m.lastArguments("gotoPoint"), "1.5,-2,3000");
    EXPECT_EQ(m.lastArguments("setString"), "units=1");
    EXPECT_EQ(m.lastArguments("setBedMargins"), "1,2,3,4");
    EXPECT_EQ(m.lastArguments("setOverheadFrameRate"), "30");
    EXPECT_EQ(m.lastArguments("systemMessage"), "2,42,1,lens");
    // lastArguments shows just one call for each method, so the counts are what reveal a lost or
    // repeated one. Calls to both services end up in this one controller.
    EXPECT_EQ(controller.callCount("connectionAccepted"), 1);
    EXPECT_EQ(controller.callCount("heartbeat"), 2);
    EXPECT_EQ(controller.callCount("getOverheadFrameRate"), 1);
    controller.stop();
}
