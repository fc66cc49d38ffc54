// The camera manager client against the fake camera system (a Python peer
// generated from our interface definition).
#include "common/vision/camerarpc.h"

#include "tests/common/vision/fakecamerasystem.h"
#include "tests/support/logcapture.h"
#include "tests/support/peerconnections.h"
#include "tests/support/peakmemory.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <poll.h>
#include <string>
#include <thread>

namespace {

// A loopback port with nothing listening on it.
int closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

uint32_t bigEndianAt(const char *bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes);
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

// One request of the client, read whole (its parts go out one write at a
// time, right after each other) into buffer: the bytes read, or -1 when none
// came within `firstMs`.
ssize_t readRequest(int fd, char *buffer, size_t size, int firstMs = 30000)
{
    size_t got = 0;
    for (int wait = firstMs; got < size; wait = 50) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, wait) != 1)
            break;
        const ssize_t n = ::recv(fd, buffer + got, size - got, 0);
        if (n <= 0)
            break;
        got += size_t(n);
    }
    return got > 0 ? ssize_t(got) : -1;
}

// The reply with the sequence id of the request it answers, as a camera
// system's server writes it (unchanged when either header is cut short).
std::string answering(std::string reply, const char *request, size_t size)
{
    if (size < 8 || reply.size() < 8)
        return reply;
    const uint64_t asked = 8 + uint64_t(bigEndianAt(request + 4));
    const uint64_t answered = 8 + uint64_t(bigEndianAt(reply.data() + 4));
    if (size >= asked + 4 && reply.size() >= answered + 4)
        reply.replace(size_t(answered), 4, request + asked, 4);
    return reply;
}

TEST(CameraRPC, NoCameraSystemListeningThrowsFromTheConstructor)
{
    EXPECT_THROW(CameraRPC("127.0.0.1", closedPort()), apache::thrift::transport::TTransportException);
}

TEST(CameraRPC, CallsReachTheCameraManagerAndConvertTheirAnswers)
{
    FakeCameraSystem fake({"exposureRange=3"});
    ASSERT_TRUE(fake.started());
    auto rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());

    EXPECT_EQ(rpc->connect("host-a", false), "host-a");
    // Closed in programs started meanwhile (the converters): the camera
    // system sees the link end when the program lets it go.
    const auto [links, handedOn] = connectionsTo(fake.managerPort());
    EXPECT_GT(links, 0);
    EXPECT_EQ(handedOn, 0);
    const std::vector<Camera_Info> cameras = rpc->enumerateCameras();
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0].uniqueId, "overhead-0");
    EXPECT_TRUE(cameras[2].isCarriageCamera());
    int32_t overhead = 0;
    EXPECT_TRUE(rpc->getExpectedOverheadCameras(overhead));
    EXPECT_EQ(overhead, 2);

    // Three values instead of four: false and the out-parameters untouched.
    int32_t a = -7, b = -7, c = -7, d = -7;
    EXPECT_FALSE(rpc->getExposureRange("overhead-0", a, b, c, d));
    EXPECT_EQ(a, -7);
    EXPECT_EQ(d, -7);

    // A method the fake does not implement answers with an application
    // exception: the vision-job calls then give the identity transform.
    EXPECT_EQ(rpc->getOverheadSingleImageSourceId(), 31);
    const auto t = rpc->getVisionJobEuclideanTransform(3);
    EXPECT_EQ(t, defaultVisionJobTransform);
    EXPECT_EQ(rpc->getVisionJobProjectiveTransform(3).m12, 2.0);
    EXPECT_TRUE(rpc->stopPreviewStream());
}

TEST(CameraRPC, TwoThreadsCallingAtOnceEachGetTheirOwnAnswers)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    auto rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
    std::atomic<int> wrong{0};
    auto worker = [&](const std::string &id) {
        for (int i = 0; i < 50; ++i) {
            if (rpc->connect(id, false) != id)
                ++wrong;
        }
    };
    std::thread one(worker, "first");
    std::thread two(worker, "second");
    one.join();
    two.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(CameraRPC, AfterTheCameraSystemIsGoneEachGroupFailsItsOwnWay)
{
    std::shared_ptr<CameraRPC> rpc;
    {
        FakeCameraSystem fake;
        ASSERT_TRUE(fake.started());
        rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
        ASSERT_EQ(rpc->connect("x", false), "x");
    }
    LogCapture log;
    EXPECT_FALSE(rpc->stopPreviewStream());
    EXPECT_TRUE(log.contains(QStringLiteral("CameraRPC::stopPreviewStream failed due to thrift exception:")));
    EXPECT_EQ(rpc->getVisionJobStatus(1), talvex::camerasystem::VisionJobStatus::ERROR_STATE);
    EXPECT_EQ(rpc->getVisionJobError(1), talvex::camerasystem::VisionJobError::SUCCESS);
    EXPECT_FALSE(log.contains(QStringLiteral("getVisionJobStatus")));
    int32_t count = 5;
    EXPECT_FALSE(rpc->getExpectedCarriageCameras(count));
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(rpc->enumerateCameras().empty());
    EXPECT_THROW(rpc->checkConnection(), apache::thrift::TException);
}

// A camera system that answers the first call with a reply announcing a
// string (the reply's name, or its text) of 512 MB, or a list of millions of
// records in a few bytes: the call fails without that much being allocated.
TEST(CameraRPC, AReplyAnnouncingHugeSizesFailsTheCallUnallocated)
{
    const auto be32 = [](std::string &bytes, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(char((v >> shift) & 0xff));
    };
    std::string hugeName = {'\x80', '\x01', '\x00', '\x02'};
    be32(hugeName, 512u << 20);
    std::string hugeText = {'\x80', '\x01', '\x00', '\x02'};
    be32(hugeText, 7);
    hugeText += "connect";
    be32(hugeText, 0);
    hugeText += {'\x0b', '\x00', '\x00'}; // the result: a string
    be32(hugeText, 512u << 20);
    // Within the entry cap, but each entry a record of tens of bytes in
    // memory and one on the wire.
    std::string manyCameras = {'\x80', '\x01', '\x00', '\x02'};
    be32(manyCameras, 16);
    manyCameras += "enumerateCameras";
    be32(manyCameras, 0);
    manyCameras += {'\x0f', '\x00', '\x00', '\x0c'}; // the result: a list of records
    be32(manyCameras, 4u * 1000 * 1000);
    manyCameras += {'\x00', '\x00'};
    const auto connecting = [](CameraRPC &rpc) { EXPECT_THROW(rpc.connect("x", false), apache::thrift::TException); };
    const auto enumerating = [](CameraRPC &rpc) { EXPECT_TRUE(rpc.enumerateCameras().empty()); };
    const std::pair<std::string, std::function<void(CameraRPC &)>> cases[] = {
        {hugeName, connecting}, {hugeText, connecting}, {manyCameras, enumerating}};
    for (const auto &[reply, callOnce] : cases) {
        const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
        ::listen(listening, 1);
        socklen_t len = sizeof(addr);
        ::getsockname(listening, reinterpret_cast<sockaddr *>(&addr), &len);
        std::thread peer([&] {
            pollfd p{listening, POLLIN, 0};
            if (::poll(&p, 1, 20000) != 1)
                return;
            const int fd = ::accept(listening, nullptr, nullptr);
            char request[4096];
            pollfd r{fd, POLLIN, 0};
            const ssize_t got = readRequest(fd, request, sizeof request, 20000);
            if (got > 0) {
                const std::string answer = answering(reply, request, size_t(got));
                (void)::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
            }
            // Holds the connection until the client gives up on it.
            ::poll(&r, 1, 20000);
            ::close(fd);
        });
        ASSERT_TRUE(resetPeakMemory());
        const long before = peakMemoryKb();
        {
            CameraRPC rpc("127.0.0.1", ntohs(addr.sin_port));
            callOnce(rpc);
        }
        peer.join();
        ::close(listening);
        EXPECT_LT(peakMemoryKb() - before, 64L << 10) << "the announced size was allocated";
    }
}

} // namespace

namespace {

std::string bigEndian32(uint32_t v)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(char((v >> shift) & 0xff));
    return bytes;
}

// The reply of `method` whose result (field 0) has the Thrift type `type`
// and the encoded value `value`.
std::string replyOf(const std::string &method, char type, const std::string &value)
{
    std::string bytes = {'\x80', '\x01', '\x00', '\x02'};
    bytes += bigEndian32(uint32_t(method.size())) + method;
    bytes += bigEndian32(0); // sequence id
    bytes += {type, '\x00', '\x00'};
    bytes += value;
    bytes.push_back('\x00');
    return bytes;
}

// The reply of getOverheadSingleImageSourceId carrying `id`.
std::string sourceIdReply(int32_t id)
{
    return replyOf("getOverheadSingleImageSourceId", '\x08', bigEndian32(uint32_t(id)));
}

// The reply of connect carrying `text`.
std::string connectReply(const std::string &text)
{
    return replyOf("connect", '\x0b', bigEndian32(uint32_t(text.size())) + text);
}

// A socket listening on a free loopback port, whose address goes to `addr`.
int loopbackListener(sockaddr_in &addr, int backlog)
{
    const int listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    addr = sockaddr_in{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listening, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(listening);
        return -1;
    }
    ::listen(listening, backlog);
    socklen_t len = sizeof(addr);
    ::getsockname(listening, reinterpret_cast<sockaddr *>(&addr), &len);
    return listening;
}

} // namespace

// A camera system that answers a call only after the client gave up on it
// (the receive time-out): the late answer is never taken as the answer of a
// later call. The call that timed out closes the connection; the calls after
// it fail at once until the vision system connects anew, and a new connection
// gets its own answers.
TEST(CameraRPC, AnAnswerThatComesAfterTheTimeOutIsNeverTakenForALaterOne)
{
    sockaddr_in addr{};
    const int listening = loopbackListener(addr, 2);
    ASSERT_GE(listening, 0);
    std::atomic<bool> gaveUp{false};
    std::atomic<int> answered{0};
    // Per connection: read a request, answer it (late on the first
    // connection's first request), until the client closes.
    std::thread peer([&] {
        for (int connection = 0; connection < 2; ++connection) {
            pollfd incoming{listening, POLLIN, 0};
            if (::poll(&incoming, 1, 60000) != 1)
                return;
            const int fd = ::accept(listening, nullptr, nullptr);
            for (int request = 0;; ++request) {
                char buffer[4096];
                const ssize_t got = readRequest(fd, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                if (connection == 0 && request == 0) {
                    while (!gaveUp)
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                const std::string reply =
                    answering(sourceIdReply(100 * (connection + 1) + request), buffer, size_t(got));
                ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
                ++answered;
            }
            ::close(fd);
        }
    });
    {
        CameraRPC rpc("127.0.0.1", ntohs(addr.sin_port));
        EXPECT_EQ(rpc.getOverheadSingleImageSourceId(), 0); // timed out: the default
        gaveUp = true;
        // The late answer (100) has arrived by now.
        for (int i = 0; i < 200 && answered < 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_NE(rpc.getOverheadSingleImageSourceId(), 100);
        EXPECT_NE(rpc.getOverheadSingleImageSourceId(), 100);
    }
    {
        CameraRPC rpc("127.0.0.1", ntohs(addr.sin_port));
        EXPECT_EQ(rpc.getOverheadSingleImageSourceId(), 200);
        EXPECT_EQ(rpc.getOverheadSingleImageSourceId(), 201);
    }
    peer.join();
    ::close(listening);
}

// A camera system that answers a call twice (its reply, then another under
// the same call's sequence id): the second answer is no answer to the next
// call, which fails instead of taking it, and closes the connection (the
// next call's own answer would stand behind it). A new connection gets its
// own answers.
TEST(CameraRPC, AnAnswerUnderAnotherCallsSequenceIdIsNeverTaken)
{
    sockaddr_in addr{};
    const int listening = loopbackListener(addr, 2);
    ASSERT_GE(listening, 0);
    std::thread peer([&] {
        for (int connection = 0; connection < 2; ++connection) {
            pollfd incoming{listening, POLLIN, 0};
            if (::poll(&incoming, 1, 60000) != 1)
                return;
            const int fd = ::accept(listening, nullptr, nullptr);
            for (int request = 0;; ++request) {
                char buffer[4096];
                const ssize_t got = readRequest(fd, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                std::string reply =
                    answering(sourceIdReply(100 * (connection + 1) + request + 1), buffer, size_t(got));
                if (connection == 0 && request == 0)
                    reply += answering(sourceIdReply(999), buffer, size_t(got));
                ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
            }
            ::close(fd);
        }
    });
    {
        CameraRPC rpc("127.0.0.1", ntohs(addr.sin_port));
        EXPECT_EQ(rpc.getOverheadSingleImageSourceId(), 101);
        const int32_t second = rpc.getOverheadSingleImageSourceId();
        const int32_t third = rpc.getOverheadSingleImageSourceId();
        EXPECT_NE(second, 999) << "the answer to the call before was taken";
        EXPECT_NE(third, 102) << "the answer to the call before was taken";
        EXPECT_EQ(second, 0);
        EXPECT_EQ(third, 0);
    }
    {
        CameraRPC rpc("127.0.0.1", ntohs(addr.sin_port));
        EXPECT_EQ(rpc.getOverheadSingleImageSourceId(), 201);
        EXPECT_EQ(rpc.getOverheadSingleImageSourceId(), 202);
    }
    peer.join();
    ::close(listening);
}

// A camera system that answers a byte at a time, each byte well within the
// receive time-out: the call still ends, failed, long before the answer
// would be complete (3000 bytes at 20 a second), instead of holding the
// vision thread (and the program's shutdown behind it). A slow but steady
// answer on a new connection is taken.
TEST(CameraRPC, ATrickledAnswerFailsTheCall)
{
    sockaddr_in addr{};
    const int listening = loopbackListener(addr, 2);
    ASSERT_GE(listening, 0);
    std::atomic<bool> done{false};
    std::thread peer([&] {
        const std::string replies[] = {connectReply(std::string(3000, 't')), connectReply("steady")};
        const std::chrono::milliseconds gaps[] = {std::chrono::milliseconds(50), std::chrono::milliseconds(5)};
        for (int connection = 0; connection < 2; ++connection) {
            pollfd incoming{listening, POLLIN, 0};
            if (::poll(&incoming, 1, 60000) != 1)
                return;
            const int fd = ::accept(listening, nullptr, nullptr);
            char request[4096];
            const ssize_t got = readRequest(fd, request, sizeof request);
            if (got > 0) {
                for (const char byte : answering(replies[connection], request, size_t(got))) {
                    if (done || ::send(fd, &byte, 1, MSG_NOSIGNAL) != 1)
                        break;
                    std::this_thread::sleep_for(gaps[connection]);
                }
            }
            ::close(fd);
        }
    });
    {
        CameraRPC rpc("127.0.0.1", ntohs(addr.sin_port));
        auto call = std::async(std::launch::async, [&] { return rpc.connect("me", false); });
        const bool ended = call.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        EXPECT_TRUE(ended) << "the trickled answer held the call";
        if (!ended) {
            done = true; // the peer stops; the call ends by its receive time-out
            call.wait();
        }
        EXPECT_THROW(call.get(), apache::thrift::TException);
    }
    if (!done) {
        CameraRPC rpc("127.0.0.1", ntohs(addr.sin_port));
        EXPECT_EQ(rpc.connect("me", false), "steady");
    }
    done = true;
    ::shutdown(listening, SHUT_RDWR); // ends the peer's wait for a connection, should it still wait
    peer.join();
    ::close(listening);
}

// The vision system ends (the program quits) while a call waits on a camera
// system that does not answer: interrupting the client ends the call at
// once, failed, and later calls fail without reaching the camera system.
// (Its bound lies far inside the link's 10 s time-out, as the camera link's
// time-outs are fixed.)
TEST(CameraRPC, InterruptEndsACallUnderWayForGood)
{
    FakeCameraSystem fake({"slow=600"});
    ASSERT_TRUE(fake.started());
    CameraRPC rpc("127.0.0.1", fake.managerPort());
    auto call = std::async(std::launch::async, [&] { return rpc.checkConnection(); });
    ASSERT_TRUE(fake.waitFor("CALL checkConnection"));
    rpc.interrupt();
    // Far inside the receive time-out (10 s) that would end it otherwise.
    EXPECT_EQ(call.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the call was not ended";
    EXPECT_THROW(call.get(), apache::thrift::TException);
    EXPECT_THROW(rpc.connect("me", false), apache::thrift::TException);
    EXPECT_EQ(rpc.getOverheadSingleImageSourceId(), 0);
    fake.waitFor("NEVER", std::chrono::milliseconds(300));
    EXPECT_EQ(fake.count("CALL connect"), 0);
}
