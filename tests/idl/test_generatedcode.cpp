// Behaviour of the generated machine-interface code that callers rely on,
// exercised through the fake machine controller where a peer is needed.
#include "tests/support/fakecontroller/fakecontroller.h"

#include "MachineRpcService.h"
#include "job_types.h"
#include "machinerpc_types.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>

#include <gtest/gtest.h>

#include <sstream>

using namespace apache::thrift;
using namespace talvex;

namespace {

// Bytes passed in are loaded into the buffer, so the next reads consume them from the start;
// without any, the result serves as a writer. The protocol shares ownership of the buffer, which
// therefore outlives this function.
std::shared_ptr<protocol::TBinaryProtocol> memoryProtocol(const std::string& bytes = {})
{
    auto buffer = std::make_shared<transport::TMemoryBuffer>();
    if (!bytes.empty())
        buffer->write(reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
    return std::make_shared<protocol::TBinaryProtocol>(buffer);
}

// The socket stays a member so that a test can change its timeouts after connecting. The
// constructor connects at once, so the controller must already be listening; open() throws if it
// is not.
struct ClientFor
{
    std::shared_ptr<transport::TSocket> socket;
    std::unique_ptr<machinerpc::MachineRpcServiceClient> client;

    ClientFor(const test::FakeController& c, bool multiplexed)
    {
        socket = std::make_shared<transport::TSocket>(c.host(), c.port());
        // Timeouts are in milliseconds and are set before open(), which uses the connect one. They
        // turn a silent peer into an exception instead of a hung test.
        socket->setConnTimeout(2000);
        socket->setRecvTimeout(2000);
        socket->setSendTimeout(2000);
        // Held as the base type so that the multiplexing wrapper can replace it. The wrapper puts
        // the service name before the method name of a call, as in "MachineRpcService:heartbeat".
        std::shared_ptr<protocol::TProtocol> p = std::make_shared<protocol::TBinaryProtocol>(socket);
        if (multiplexed)
            p = std::make_shared<protocol::TMultiplexedProtocol>(p, "MachineRpcService");
        client = std::make_unique<machinerpc::MachineRpcServiceClient>(p);
        socket->open();
    }
};

} // namespace

TEST(MachineInterfaceGenerated, EnumerationsPrintNamesOrNumbers)
{
    struct Case
    {
        std::string printed;
        std::string expected;
    };
    // A value with an enumerator prints as its name; 17 has none in MachineModel, so its digits
    // are printed.
    const Case cases[] = {
        {machinerpc::to_string(machinerpc::MachineModel::GALVO0_TWO_AXIS), "GALVO0_TWO_AXIS"},
        {machinerpc::to_string(machinerpc::MachineModel::type(17)), "17"},
        {job::to_string(job::HatchType::HatchNone), "HatchNone"},
        {job::to_string(job::HatchType::HatchTypeCount), "HatchTypeCount"},
        {config::to_string(config::BackplaneType::None_Legacy), "None_Legacy"},
        {config::to_string(config::LensType::Unknown), "Unknown"},
        {config::to_string(config::BlockedState::Not_Present), "Not_Present"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.printed, c.expected);
    EXPECT_EQ(int(job::HatchType::HatchNone), -1);
    EXPECT_EQ(int(config::BackplaneType::None_Legacy), -1);
    // A fresh structure holds 0 in its enumeration fields, not the first name.
    EXPECT_EQ(job::HatchProcess().hatchType, job::HatchType::HatchOutline);
}

TEST(MachineInterfaceGenerated, RequiredAndOptionalFields)
{
    machinerpc::RpcResult result;
    std::ostringstream text;
    text << result;
    EXPECT_EQ(text.str(),
              "RpcResult(callingRpcResult=0, synchronous=0, callingRpcType=<null>, blockingRpcType=<null>)");

    // A machine-control Point without y does not read.
    auto writer = memoryProtocol();
    // The binary protocol writes no struct or field names, so these bytes can be read as either
    // Point type. They come to 12: one for the field type, two for the id, eight for the double
    // and one for the stop.
    writer->writeStructBegin("Point");
    writer->writeFieldBegin("x", protocol::T_DOUBLE, 1);
    writer->writeDouble(1.0);
    writer->writeFieldEnd();
    writer->writeFieldStop();
    writer->writeStructEnd();
    const std::string onlyX =
        std::static_pointer_cast<transport::TMemoryBuffer>(writer->getTransport())->getBufferAsString();
    machinerpc::Point strict;
    try {
        // FAIL() returns from the test rather than throwing, so the handler below sees only what
        // read() throws.
        strict.read(memoryProtocol(onlyX).get());
        FAIL() << "missing required field accepted";
    } catch (const protocol::TProtocolException& e) {
        EXPECT_EQ(e.getType(), protocol::TProtocolException::INVALID_DATA);
    }
    // The job namespace's Point has no required fields.
    job::Point lenient;
    lenient.read(memoryProtocol(onlyX).get());
    EXPECT_DOUBLE_EQ(lenient.x, 1.0);
    EXPECT_DOUBLE_EQ(lenient.y, 0.0);

    // A JobData made of the stop byte alone reads as zeros.
    job::JobData data;
    // The count constructor is needed: a plain "\0" literal would convert to an empty string, and
    // read() would run out of input before finding a stop byte.
    data.read(memoryProtocol(std::string(1, '\0')).get());
    EXPECT_EQ(data, job::JobData());
    EXPECT_EQ(data.rotaryMode, job::RotaryMode::NONE);
}

TEST(MachineInterfaceGenerated, ClientFailuresFromTheFakeController)
{
    test::FakeController controller;
    // The first script sends a reply with no result in it, which the generated client reports as
    // MISSING_RESULT. The 0 in the second is the type code that arrives as UNKNOWN.
    controller.script("gotoPoint", test::ScriptedAction::missingResult());
    controller.script("getVersion", test::ScriptedAction::exception(0, "handler failed"));
    ASSERT_TRUE(controller.start());
    ClientFor c(controller, true);

    machinerpc::RpcResult result;
    try {
        c.client->gotoPoint(result, 1, 2, 100);
        FAIL();
    } catch (const TApplicationException& e) {
        EXPECT_EQ(e.getType(), TApplicationException::MISSING_RESULT);
        EXPECT_STREQ(e.what(), "gotoPoint failed: unknown result");
    }
    std::string version;
    try {
        c.client->getVersion(version);
        FAIL();
    } catch (const TApplicationException& e) {
        EXPECT_EQ(e.getType(), TApplicationException::UNKNOWN);
        EXPECT_STREQ(e.what(), "handler failed");
    }
    // The connection is still usable, void methods wait for their reply, and
    // methods the fake does not fill answer zeros.
    c.client->heartbeat();
    EXPECT_EQ(c.client->readGPIO(3), 0);
    // The log keeps the order of arrival, includes the calls that failed and holds names without
    // the service prefix.
    EXPECT_EQ(controller.calls(),
              (std::vector<std::string>{"gotoPoint", "getVersion", "heartbeat", "readGPIO"}));
}

TEST(MachineInterfaceGenerated, PlainControllerRefusesMultiplexedNames)
{
    test::FakeController controller(test::FakeController::Protocol::Plain);
    ASSERT_TRUE(controller.start());
    {
        ClientFor c(controller, true);
        try {
            c.client->heartbeat();
            FAIL();
        } catch (const TApplicationException& e) {
            EXPECT_EQ(e.getType(), TApplicationException::UNKNOWN_METHOD);
            EXPECT_STREQ(e.what(), "Invalid method name: 'MachineRpcService:heartbeat'");
        }
    }
    ClientFor plain(controller, false);
    plain.client->heartbeat();
    EXPECT_EQ(plain.client->getMachineType(), machinerpc::MachineModel::VANTA_24_24);
}

TEST(MachineInterfaceGenerated, StalledCallTimesOutAndStopIsBounded)
{
    test::FakeController controller;
    controller.script("heartbeat", test::ScriptedAction::stall(std::chrono::seconds(30)));
    ASSERT_TRUE(controller.start());
    ClientFor c(controller, true);
    c.socket->setRecvTimeout(200);
    EXPECT_THROW(c.client->heartbeat(), transport::TTransportException);
    // About 200 ms of the 30 s stall have passed here. A stop() that waited for the stall to end
    // would take nearly 30 s and break the 5 s limit.
    const auto before = std::chrono::steady_clock::now();
    controller.stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}
