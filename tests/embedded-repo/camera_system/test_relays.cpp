// The reverse-connecting server transport and the two relays, against a
// "machine" of the test: a listener on 127.0.0.1 that accepts the relay's
// connection and then calls the served service with the client generated from
// our interface definitions.
#include "tests/embedded-repo/camera_system/boostlogrecorder.h"
#include "tests/embedded-repo/camera_system/machinelistener.h"
#include "tests/support/logcapture.h"
#include "tests/support/peakmemory.h"
#include "tests/support/processreadings.h"

#include <QDir>
#include <QFile>

#include "embedded-repo/camera_system/customtservertransport.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"
#include "embedded-repo/camera_system/imagetransportservicehandler.h"
#include "embedded-repo/camera_system/machinestate_i.h"
#include "embedded-repo/camera_system/systemmessagerelay.h"
#include "embedded-repo/camera_system/systemmessagerelayif.h"

#include "ImageTransportService.h"
#include "SystemMessageService.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

using namespace apache::thrift;
using namespace talvex::camerasystem;

namespace {

using Listener = MachineListener;

// A port on which nothing listens.
int closedPort()
{
    Listener gone;
    return gone.port();
}

template <typename Client> struct Machine
{
    std::shared_ptr<transport::TSocket> socket;
    std::shared_ptr<protocol::TProtocol> protocol;
    std::unique_ptr<Client> client;
    Machine(std::shared_ptr<transport::TSocket> s, const std::string &service) : socket(std::move(s))
    {
        protocol = std::make_shared<protocol::TMultiplexedProtocol>(
            std::make_shared<protocol::TBinaryProtocol>(std::make_shared<transport::TBufferedTransport>(socket)),
            service);
        client = std::make_unique<Client>(protocol);
    }
};

class Recorder
{
public:
    void add(std::string call)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_calls.push_back(std::move(call));
        m_changed.notify_all();
    }
    bool waitFor(const std::string &call, std::chrono::seconds bound = std::chrono::seconds(20))
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, bound, [&] {
            return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end();
        });
    }
    std::vector<std::string> calls()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_calls;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::string> m_calls;
};

class FakeMachineState : public MachineState_I, public Recorder
{
public:
    void disconnect(std::string message) override { add("disconnect " + message); }
    void clear() override { add("clear"); }
    void setJobState(JobState::type state) override { add("setJobState " + std::to_string(int(state))); }
    void nextTilePreviewRoi(const MACHINE_ROI &roi, const bool &generated) override
    {
        add("nextTilePreviewRoi " + std::to_string(roi.w) + " " + std::to_string(generated));
    }
    void tilePreviewStreamCancelled(const TilePreviewInfo &info) override
    {
        add("tilePreviewStreamCancelled " + info.statusString);
    }
    void clearTilePreviewRoi(RoiClearType::type type, const MACHINE_ROI &) override
    {
        add("clearTilePreviewRoi " + std::to_string(int(type)));
    }
};

class ImageCollector : public ImageReceiver_I, public Recorder
{
public:
    bool enqueueImage(ImageData_Wrapper image) override
    {
        {
            std::lock_guard<std::mutex> guard(lock);
            images.push_back(image);
        }
        add("image " + std::to_string(image.metadata().sourceId));
        return true;
    }
    std::mutex lock;
    std::vector<ImageData_Wrapper> images;
};

std::string regionBytes()
{
    ImageData_ROI region(new uint8_t[4]{1, 2, 3, 4}, 4, fourCC("UYVY"), 2, 1, 4, 0, 0);
    region.setRoi(::ROI{1, 2, 2, 1, 100, 100}, 0, 0);
    return region.serialize();
}

ImageData message(int32_t source, std::string bytes)
{
    ImageData image;
    image.sourceId = source;
    image.imageData = std::move(bytes);
    image.cameraID = "cam-" + std::to_string(source);
    image.cameraGamma = 1.8;
    image.distCoeffs = {0.1, 0.2, 0.3};
    return image;
}

} // namespace

TEST(CustomTServerTransport, NothingListening)
{
    const int port = closedPort();
    for (const std::string host : {"localhost", "127.0.0.2"}) {
        BoostLogRecorder log;
        CustomTServerTransport transport(host, port);
        EXPECT_FALSE(transport.isOpen()) << host;
        EXPECT_THROW(transport.accept(), transport::TTransportException) << host;
        EXPECT_TRUE(log.contains("CustomTServerTransport is not open")) << host;
        if (host == "localhost") {
            EXPECT_TRUE(log.contains("Backdoorthrift: Unable to connect to address "));
            EXPECT_TRUE(log.contains("tSocket = nullptr, not able to create backdoor thrift connection."));
        } else {
            // Another spelling of a loopback address takes the ordinary path.
            EXPECT_FALSE(log.contains("Using loopback interface for "));
            EXPECT_TRUE(log.contains("CustomTServerTransport Exception: "));
        }
    }
}

TEST(CustomTServerTransport, OneConnectionUntilInterrupted)
{
    Listener machine;
    BoostLogRecorder log;
    CustomTServerTransport transport("127.0.0.1", machine.port());
    ASSERT_TRUE(transport.isOpen());
    EXPECT_TRUE(log.contains("Backdoorthrift: connected to 127.0.0.1:" + std::to_string(machine.port())));
    const auto first = transport.accept();
    EXPECT_EQ(first, transport.accept());
    transport.interruptChildren();
    EXPECT_TRUE(transport.isOpen());
    transport.interrupt();
    EXPECT_FALSE(transport.isOpen());
    EXPECT_THROW(transport.accept(), transport::TTransportException);
    transport.close();
    transport.close();
    EXPECT_TRUE(log.contains("Close called on CustomTServerTransport"));
}

// The serving thread closes the connection's descriptor itself when the
// connection ends, and only then marks its socket closed. A stop from another
// thread in that moment must end the connection, not shut down the file that
// took the descriptor's number meanwhile. The test puts the transport in that
// moment: the descriptor closed behind the served socket and its number given
// to a socket of the test.
TEST(CustomTServerTransport, InterruptLeavesTheFileThatTookTheConnectionsNumberAlone)
{
    Listener machine;
    CustomTServerTransport transport("127.0.0.1", machine.port());
    ASSERT_TRUE(transport.isOpen());
    const auto peer = machine.accept();
    ASSERT_TRUE(peer);
    const auto served = std::dynamic_pointer_cast<transport::TSocket>(transport.accept());
    ASSERT_TRUE(served);
    const int number = served->getSocketFD();
    int other[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, other), 0);
    ::close(number);
    ASSERT_EQ(::dup2(other[0], number), number);
    ::close(other[0]);

    transport.interrupt();
    EXPECT_FALSE(transport.isOpen());
    EXPECT_EQ(::send(other[1], "x", 1, MSG_NOSIGNAL), 1) << "the other socket was shut down";
    char got = 0;
    EXPECT_EQ(::recv(number, &got, 1, MSG_DONTWAIT), 1) << "the other socket was shut down";
    // The machine sees the connection end all the same.
    pollfd p{peer->getSocketFD(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 20000), 1);
    EXPECT_EQ(::recv(peer->getSocketFD(), &got, 1, MSG_DONTWAIT), 0);
    ::close(other[1]);
    // The served socket closes `number` (now the test's) when it goes.
}

TEST(ImageRelay, ServesTheMachineAndClearsWhenItCloses)
{
    Listener listener;
    auto state = std::make_shared<FakeMachineState>();
    auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
    relay->setClearDelayMs(50);
    auto images = std::make_shared<ImageCollector>();
    auto other = std::make_shared<ImageCollector>();
    EXPECT_TRUE(relay->addImageReceiver(7, images));
    EXPECT_FALSE(relay->addImageReceiver(7, other)); // the first stays
    LogCapture qtLog;
    relay->start();
    Machine<ImageTransportServiceClient> machine(listener.accept(), "ImageTransport");
    ASSERT_TRUE(machine.socket);

    machine.client->enqueueImage(message(7, regionBytes()));
    machine.client->enqueueImage(message(8, regionBytes())); // no receiver: dropped
    machine.client->enqueueImage(message(7, std::string("\x05\x00\x00\x00", 4)));
    machine.client->enqueueImage(message(7, std::string("\x01\x00", 2))); // shorter than a kind word
    machine.client->disconnect("host-b");
    machine.client->setJobState(JobState::Paused);
    MACHINE_ROI roi;
    roi.w = 2;
    machine.client->nextTilePreviewRoi(roi, true);
    TilePreviewInfo info;
    info.statusString = "door";
    machine.client->tilePreviewStreamCancelled(info);
    machine.client->clearTilePreviewRoi(RoiClearType::InsideRoi, roi);

    {
        std::lock_guard<std::mutex> guard(images->lock);
        ASSERT_EQ(images->images.size(), 3u);
        const ImageData_Wrapper &region = images->images[0];
        EXPECT_TRUE(std::dynamic_pointer_cast<ImageData_ROI>(region.wrapped()));
        EXPECT_EQ(region.cols(), 2);
        const ImageMetadata metadata = region.metadata();
        EXPECT_EQ(metadata.cameraID, "cam-7");
        EXPECT_DOUBLE_EQ(metadata.cameraGamma, 1.8);
        EXPECT_DOUBLE_EQ(metadata.distCoeffs[2], 0.3);
        EXPECT_DOUBLE_EQ(metadata.distCoeffs[3], 0.0);
        // Unknown kinds arrive without a buffer, with their camera data.
        EXPECT_FALSE(images->images[1].wrapped());
        EXPECT_EQ(images->images[1].metadata().cameraID, "cam-7");
        EXPECT_FALSE(images->images[2].wrapped());
    }
    EXPECT_TRUE(other->calls().empty());
    EXPECT_EQ(qtLog.count("Unknown image data type received"), 2);
    EXPECT_EQ(state->calls(), (std::vector<std::string>{"disconnect host-b", "setJobState 2",
                                                       "nextTilePreviewRoi 2.000000 1",
                                                       "tilePreviewStreamCancelled door", "clearTilePreviewRoi 1"}));

    // The machine closes the connection: the vision system is told, once.
    machine.socket->close();
    ASSERT_TRUE(state->waitFor("clear"));
    EXPECT_TRUE(qtLog.contains("Image Relay Done Serving"));
    EXPECT_TRUE(qtLog.contains("Sending clear to visionSystem because Image Transport no longer alive"));
    relay.reset();
    const auto calls = state->calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "clear"), 1);
}

namespace {

void appendBigEndian(std::string &bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(char((value >> shift) & 0xff));
}

// The start of a call whose name announces `length` bytes, followed by a
// few: a wrong or hostile peer's length prefix.
std::string callAnnouncing(uint32_t length, const std::string &name = "ImageTransport:enqueueImage")
{
    std::string bytes = {'\x80', '\x01', '\x00', '\x01'};
    appendBigEndian(bytes, length);
    return bytes + name;
}

// A system message whose text announces `length` bytes.
std::string systemMessageAnnouncing(uint32_t length)
{
    const std::string name = "SystemMessageTransport:systemMessage";
    std::string bytes = {'\x80', '\x01', '\x00', '\x01'};
    appendBigEndian(bytes, uint32_t(name.size()));
    bytes += name;
    appendBigEndian(bytes, 1);
    for (char field : {'\x01', '\x02', '\x03'}) {
        bytes += {'\x08', '\x00', field};
        appendBigEndian(bytes, 0);
    }
    bytes += {'\x0b', '\x00', '\x04'};
    appendBigEndian(bytes, length);
    return bytes + "lens";
}

// An image whose binary field announces `length` bytes.
std::string imageAnnouncing(uint32_t length)
{
    std::string bytes = {'\x80', '\x01', '\x00', '\x01'};
    const std::string name = "ImageTransport:enqueueImage";
    const auto be32 = [&bytes](uint32_t v) { appendBigEndian(bytes, v); };
    be32(uint32_t(name.size()));
    bytes += name;
    be32(1);                      // sequence id
    bytes += {'\x0c', '\x00', '\x01'}; // argument 1: struct ImageData
    bytes += {'\x0b', '\x00', '\x10'}; // field 16: binary imageData
    be32(length);
    return bytes + "UYVY";
}

// An image whose distortion coefficients announce `count` entries, given as
// records (which the wire counts as taking no bytes), followed by a few.
std::string coefficientsAnnouncing(uint32_t count)
{
    std::string bytes = {'\x80', '\x01', '\x00', '\x01'};
    const std::string name = "ImageTransport:enqueueImage";
    const auto be32 = [&bytes](uint32_t v) { appendBigEndian(bytes, v); };
    be32(uint32_t(name.size()));
    bytes += name;
    be32(1);                           // sequence id
    bytes += {'\x0c', '\x00', '\x01'}; // argument 1: struct ImageData
    bytes += {'\x0f', '\x00', '\x0c'}; // field 12: list distCoeffs
    bytes += '\x0c';
    be32(count);
    return bytes + std::string(8, '\0');
}

} // namespace

// A peer that announces a huge string (a call's name, or an image's data) or
// a huge list (an image's distortion coefficients) is cut off without the
// size being allocated; the relay ends as after any other end of the
// connection, and a new relay serves the next connection.
TEST(ImageRelay, HugeLengthsAreRefusedBeforeAllocating)
{
    for (const std::string &bytes :
         {callAnnouncing(512u << 20), imageAnnouncing(512u << 20), coefficientsAnnouncing(30u * 1000 * 1000)}) {
        Listener listener;
        auto state = std::make_shared<FakeMachineState>();
        auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
        relay->setClearDelayMs(0);
        ASSERT_TRUE(resetPeakMemory());
        const long before = peakMemoryKb();
        relay->start();
        auto socket = listener.accept();
        ASSERT_TRUE(socket);
        socket->write(reinterpret_cast<const uint8_t *>(bytes.data()), uint32_t(bytes.size()));
        ASSERT_TRUE(state->waitFor("clear")) << "the relay kept the connection";
        EXPECT_LT(peakMemoryKb() - before, 64L << 10) << "the announced size was allocated";
        relay.reset();
    }
    // The next connection is served as usual.
    Listener listener;
    auto state = std::make_shared<FakeMachineState>();
    auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
    relay->start();
    Machine<ImageTransportServiceClient> machine(listener.accept(), "ImageTransport");
    ASSERT_TRUE(machine.socket);
    machine.client->setJobState(JobState::Running);
    EXPECT_TRUE(state->waitFor("setJobState 1"));
    relay->stop();
}

TEST(ImageRelay, StopEndsServingWithoutClear)
{
    Listener listener;
    auto state = std::make_shared<FakeMachineState>();
    auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
    relay->setClearDelayMs(0);
    LogCapture qtLog;
    relay->start();
    Machine<ImageTransportServiceClient> machine(listener.accept(), "ImageTransport");
    machine.client->setJobState(JobState::Running);
    ASSERT_TRUE(state->waitFor("setJobState 1"));
    relay->stop();
    relay.reset(); // joins the server thread
    EXPECT_TRUE(qtLog.contains("Image Relay Done Serving"));
    EXPECT_EQ(state->calls(), std::vector<std::string>{"setJobState 1"});
}

TEST(ImageRelay, GoneVisionSystemOnlyLogs)
{
    Listener listener;
    auto state = std::make_shared<FakeMachineState>();
    auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
    relay->setClearDelayMs(0);
    state.reset();
    LogCapture qtLog;
    relay->start();
    Machine<ImageTransportServiceClient> machine(listener.accept(), "ImageTransport");
    machine.client->disconnect("x");
    machine.client->setJobState(JobState::Running);
    machine.client->tilePreviewStreamCancelled(TilePreviewInfo());
    EXPECT_TRUE(qtLog.contains("Failed to get shared_ptr to vision system in disconnect"));
    EXPECT_TRUE(qtLog.contains("Failed to get shared_ptr to vision system in setJobState"));
    EXPECT_TRUE(qtLog.contains("ImageRelay::tilePreviewStreamCancelled"));
    machine.socket->close();
    relay.reset();
    EXPECT_FALSE(qtLog.contains("Sending clear to visionSystem"));
}

TEST(ImageRelay, NoConnectionEndsAtOnce)
{
    auto state = std::make_shared<FakeMachineState>();
    auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", closedPort());
    relay->setClearDelayMs(0);
    relay->start();
    EXPECT_TRUE(state->waitFor("clear"));
}

// A relay started while the process has no file descriptor left (its limit
// lowered from outside): its serving thread takes none of its own, its
// connection cannot be made, and it ends at once telling the vision side the
// image transport is gone, as when nothing listens. A relay made again once
// there are descriptors (as the vision side does) connects.
TEST(ImageRelay, AStartShortOfDescriptorsEndsAndTellsAndTheNextOneConnects)
{
    Listener listener;
    auto state = std::make_shared<FakeMachineState>();
    auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
    relay->setClearDelayMs(0);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    int lowest = 0;
    while (::fcntl(lowest, F_GETFD) != -1)
        ++lowest;
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(lowest);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    relay->start();
    const bool told = state->waitFor("clear");
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_TRUE(told);
    relay.reset();

    auto again = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
    again->setClearDelayMs(0);
    again->start();
    Machine<ImageTransportServiceClient> machine(listener.accept(), "ImageTransport");
    ASSERT_TRUE(machine.socket);
    machine.socket->close();
    again.reset();
}

// A camera system that is up but does not take connections (its queue of
// connections not yet accepted is full, as while it hangs or starts): the
// relay's connect is given up within its time-out, and the vision side hears
// that the image transport is gone, instead of its thread waiting for the
// system's own connect retries (minutes) with every set-up behind it.
TEST(ImageRelay, AMachineThatTakesNoConnectionIsGivenUpInTime)
{
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listening, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listening, 0), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::getsockname(listening, reinterpret_cast<sockaddr *>(&address), &length), 0);
    // Connections that are never accepted fill the queue; a connect that
    // does not complete within a moment is one the listener no longer takes.
    std::vector<int> waiting;
    bool queueFull = false;
    for (int i = 0; i < 16 && !queueFull; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ASSERT_GE(fd, 0);
        waiting.push_back(fd);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0)
            continue;
        ASSERT_EQ(errno, EINPROGRESS);
        pollfd p{fd, POLLOUT, 0};
        queueFull = ::poll(&p, 1, 300) == 0;
    }
    const auto closeAll = [&] {
        for (const int fd : waiting)
            ::close(fd);
        ::close(listening);
    };
    if (!queueFull) {
        closeAll();
        GTEST_SKIP() << "the loopback listener here takes every connection";
    }
    auto state = std::make_shared<FakeMachineState>();
    auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", ntohs(address.sin_port));
    relay->setClearDelayMs(0);
    BoostLogRecorder log;
    std::mutex lock;
    std::condition_variable changed;
    bool started = false;
    std::thread starter([&] {
        relay->start();
        std::lock_guard<std::mutex> guard(lock);
        started = true;
        changed.notify_all();
    });
    bool inTime = false;
    {
        std::unique_lock<std::mutex> guard(lock);
        inTime = changed.wait_for(guard, std::chrono::seconds(20), [&] { return started; });
    }
    // Let a connect that hangs end (the listener goes), so the test ends.
    closeAll();
    starter.join();
    EXPECT_TRUE(inTime) << "the relay's connect did not end within its time-out";
    EXPECT_TRUE(log.contains("tSocket = nullptr, not able to create backdoor thrift connection."));
    EXPECT_TRUE(state->waitFor("clear"));
}

TEST(ImageRelay, HandlerWithoutRelayAnswers)
{
    LogCapture qtLog;
    ImageTransportServiceHandler handler{std::weak_ptr<ImageRelay>()};
    handler.enqueueImage(message(1, regionBytes()));
    handler.setJobState(JobState::Running);
    EXPECT_TRUE(qtLog.contains("Failed to get shared ptr for Image relay in enqueueImage"));
    EXPECT_TRUE(qtLog.contains("Failed to get shared ptr for Image relay in setJobState"));
}

namespace {
class FakeRpcManager : public SystemMessageRelayIF, public Recorder
{
public:
    void connectionAccepted() override
    {
        thread = std::this_thread::get_id();
        add("connectionAccepted");
    }
    void systemMessage(int32_t severity, int32_t id, int32_t subid, const std::string &message) override
    {
        add("systemMessage " + std::to_string(severity) + " " + std::to_string(id) + " " + std::to_string(subid) +
            " " + message);
    }
    std::thread::id thread;
};
} // namespace

TEST(SystemMessageRelay, ForwardsCallsFromTheMachine)
{
    Listener listener;
    FakeRpcManager manager;
    auto relay = std::make_shared<SystemMessageRelay>(&manager, "127.0.0.1", listener.port());
    ASSERT_TRUE(relay->start());
    Machine<talvex::machinerpc::SystemMessageServiceClient> machine(listener.accept(), "SystemMessageTransport");
    machine.client->connectionAccepted();
    machine.client->systemMessage(-2, 42, 7, "lens \xc3\xa9");
    EXPECT_EQ(manager.calls(), (std::vector<std::string>{"connectionAccepted", "systemMessage -2 42 7 lens \xc3\xa9"}));
    EXPECT_NE(manager.thread, std::this_thread::get_id());
    relay.reset(); // stops the server and joins its thread
}

// As with images: a huge announced length ends the connection without being
// allocated.
TEST(SystemMessageRelay, HugeLengthsAreRefusedBeforeAllocating)
{
    for (const std::string &bytes :
         {callAnnouncing(512u << 20, "SystemMessageTransport:systemMessage"), systemMessageAnnouncing(512u << 20)}) {
        Listener listener;
        FakeRpcManager manager;
        auto relay = std::make_shared<SystemMessageRelay>(&manager, "127.0.0.1", listener.port());
        ASSERT_TRUE(resetPeakMemory());
        const long before = peakMemoryKb();
        ASSERT_TRUE(relay->start());
        auto socket = listener.accept();
        ASSERT_TRUE(socket);
        socket->write(reinterpret_cast<const uint8_t *>(bytes.data()), uint32_t(bytes.size()));
        // The relay ends the connection.
        uint8_t ignored[16];
        EXPECT_EQ(socket->read(ignored, sizeof ignored), 0u);
        EXPECT_LT(peakMemoryKb() - before, 64L << 10) << "the announced size was allocated";
        EXPECT_TRUE(manager.calls().empty());
        relay.reset();
    }
}

TEST(SystemMessageRelay, NothingListening)
{
    FakeRpcManager manager;
    BoostLogRecorder log;
    auto relay = std::make_shared<SystemMessageRelay>(&manager, "127.0.0.1", closedPort());
    EXPECT_FALSE(relay->start());
    EXPECT_TRUE(log.contains("Failed to open transport for SystemMessageRelay"));
}


namespace {

int openDescriptors()
{
    return ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd"));
}

int threads()
{
    return ProcessReadings::entriesOf(QStringLiteral("/proc/self/task"));
}

// A thread of this process blocked in sending on a socket (the system call
// sendto, which send makes).
bool aThreadIsBlockedSending()
{
    for (const QString &task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile call(QStringLiteral("/proc/self/task/%1/syscall").arg(task));
        if (call.open(QIODevice::ReadOnly) && call.readAll().startsWith("44 "))
            return true;
    }
    return false;
}

// Calls of the image transport as the camera system writes them, `count` of
// them for source `source`, without waiting for the replies.
std::string imageCalls(int32_t source, int count)
{
    auto buffer = std::make_shared<transport::TMemoryBuffer>();
    protocol::TBinaryProtocol binary(buffer);
    ImageData image = message(source, regionBytes());
    for (int sequence = 0; sequence < count; ++sequence) {
        binary.writeMessageBegin("ImageTransport:enqueueImage", protocol::T_CALL, sequence);
        ImageTransportService_enqueueImage_pargs arguments;
        arguments.imageData = &image;
        arguments.write(&binary);
        binary.writeMessageEnd();
    }
    return buffer->getBufferAsString();
}

void writeAll(const std::shared_ptr<transport::TSocket> &socket, const std::string &bytes)
{
    socket->write(reinterpret_cast<const uint8_t *>(bytes.data()), uint32_t(bytes.size()));
}

} // namespace

// The camera system's side misbehaving in every way a connection can, and the
// relays going away under it: afterwards no thread or descriptor of theirs is
// left and the next relay serves the camera system as usual.
TEST(ImageRelay, BrokenPeersAndStormsLeaveNothingBehindAndTheNextIsServed)
{
    auto state = std::make_shared<FakeMachineState>();
    const auto serveOnce = [&] {
        Listener listener;
        auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
        auto images = std::make_shared<ImageCollector>();
        relay->addImageReceiver(7, images);
        relay->start();
        Machine<ImageTransportServiceClient> machine(listener.accept(), "ImageTransport");
        ASSERT_TRUE(machine.socket);
        machine.client->enqueueImage(message(7, regionBytes()));
        EXPECT_EQ(images->calls(), std::vector<std::string>{"image 7"});
        relay.reset();
    };
    serveOnce(); // the libraries' own threads and files are made by now
    const int descriptorsBefore = openDescriptors();
    const int threadsBefore = threads();

    struct Peer
    {
        const char *what;
        std::string bytes;
        bool thenResets; // closes at once, its replies unread (the relay's writes fail)
    };
    const Peer peers[] = {
        {"silent", "", false},
        {"truncated call", imageCalls(7, 1).substr(0, 40), false},
        {"garbage", std::string(64, '\x5a'), false},
        {"another service", callAnnouncing(10, "Other:call"), false},
        {"gone with its calls unanswered", imageCalls(7, 200), true},
    };
    for (const Peer &peer : peers) {
        for (const bool peerEnds : {false, true}) {
            SCOPED_TRACE(std::string(peer.what) + (peerEnds ? ", the peer ends" : ", the relay is stopped"));
            Listener listener;
            auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
            relay->setClearDelayMs(0);
            relay->addImageReceiver(7, std::make_shared<ImageCollector>());
            relay->start();
            auto socket = listener.accept();
            ASSERT_TRUE(socket);
            writeAll(socket, peer.bytes);
            if (peer.thenResets) {
                const linger reset{1, 0};
                ::setsockopt(socket->getSocketFD(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
            }
            if (peerEnds || peer.thenResets)
                socket->close();
            else
                relay->stop();
            relay.reset();
        }
    }

    // A camera system that sends and never reads its replies: the relay
    // blocks writing them; a stop still ends it.
    {
        Listener listener;
        auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
        relay->start();
        auto socket = listener.accept();
        ASSERT_TRUE(socket);
        const int fd = socket->getSocketFD();
        ASSERT_EQ(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK), 0);
        const std::string calls = imageCalls(8, 1000);
        size_t offset = 0;
        uint64_t total = 0;
        while (!aThreadIsBlockedSending()) {
            ASSERT_LT(total, uint64_t(1) << 30) << "the relay's replies never filled the connection";
            const ssize_t sent = ::send(fd, calls.data() + offset, calls.size() - offset, MSG_NOSIGNAL);
            if (sent > 0) {
                offset = (offset + size_t(sent)) % calls.size();
                total += uint64_t(sent);
            } else {
                ASSERT_EQ(errno, EAGAIN);
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
            }
        }
        relay->stop();
        relay.reset();
    }

    // Many relays connecting at once, half of the connections ended by the
    // camera system, the rest by the relays going.
    {
        Listener listener;
        std::vector<std::shared_ptr<ImageRelay>> relays;
        for (int i = 0; i < 16; ++i)
            relays.push_back(std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port()));
        std::vector<std::thread> starting;
        for (const auto &relay : relays)
            starting.emplace_back([relay] { relay->start(); });
        std::vector<std::shared_ptr<transport::TSocket>> sockets;
        for (auto &thread : starting) {
            // Taken while they come in: the listener's queue is short.
            while (auto socket = listener.accept(sockets.size() < relays.size() ? 100 : 0))
                sockets.push_back(socket);
            thread.join();
        }
        while (auto socket = listener.accept(0))
            sockets.push_back(socket);
        for (size_t i = 0; i < sockets.size(); i += 2)
            sockets[i]->close();
        relays.clear();
    }

    // The program's side going away while images stream in, and coming back.
    for (int round = 0; round < 5; ++round) {
        Listener listener;
        auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", listener.port());
        auto images = std::make_shared<ImageCollector>();
        relay->addImageReceiver(7, images);
        relay->start();
        Machine<ImageTransportServiceClient> machine(listener.accept(), "ImageTransport");
        ASSERT_TRUE(machine.socket);
        std::thread streaming([&machine] {
            try {
                for (;;)
                    machine.client->enqueueImage(message(7, regionBytes()));
            } catch (const transport::TTransportException &) {
                // the relay went
            }
        });
        ASSERT_TRUE(images->waitFor("image 7"));
        relay.reset();
        streaming.join();
    }

    EXPECT_EQ(openDescriptors(), descriptorsBefore);
    EXPECT_EQ(threads(), threadsBefore);
    serveOnce();
}

// The same for the system-message relay, which ends only with the relay.
TEST(SystemMessageRelay, BrokenPeersLeaveNothingBehindAndTheNextIsServed)
{
    const int descriptorsBefore = openDescriptors();
    const int threadsBefore = threads();
    for (const std::string &bytes :
         {std::string(), std::string(64, '\x5a'), callAnnouncing(200, "SystemMessageTransport:systemMessage")}) {
        for (const bool peerEnds : {false, true}) {
            Listener listener;
            FakeRpcManager manager;
            auto relay = std::make_shared<SystemMessageRelay>(&manager, "127.0.0.1", listener.port());
            ASSERT_TRUE(relay->start());
            auto socket = listener.accept();
            ASSERT_TRUE(socket);
            writeAll(socket, bytes);
            if (peerEnds)
                socket->close();
            relay.reset();
            EXPECT_TRUE(manager.calls().empty());
        }
    }
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
    EXPECT_EQ(threads(), threadsBefore);

    Listener listener;
    FakeRpcManager manager;
    auto relay = std::make_shared<SystemMessageRelay>(&manager, "127.0.0.1", listener.port());
    ASSERT_TRUE(relay->start());
    Machine<talvex::machinerpc::SystemMessageServiceClient> machine(listener.accept(), "SystemMessageTransport");
    ASSERT_TRUE(machine.socket);
    machine.client->systemMessage(1, 2, 3, "door");
    EXPECT_EQ(manager.calls(), std::vector<std::string>{"systemMessage 1 2 3 door"});
}
