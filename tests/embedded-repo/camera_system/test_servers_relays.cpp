// The camera system's relays under many connections, counted from the
// outside: thousands of relays that connect to a "machine" of the test (a
// listener on 127.0.0.1 that calls the served service with the client
// generated from our interface definition) and go again, and relays replaced
// while the machine streams images. Nothing of theirs may be left behind, and
// no image the machine had answered may be lost or delivered twice.
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"
#include "embedded-repo/camera_system/machinestate_i.h"
#include "embedded-repo/camera_system/systemmessagerelay.h"
#include "embedded-repo/camera_system/systemmessagerelayif.h"
#include "tests/embedded-repo/camera_system/machinelistener.h"
#include "tests/support/processreadings.h"

#include "ImageTransportService.h"
#include "SystemMessageService.h"

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

using namespace apache::thrift;
using namespace talvex::camerasystem;

namespace {

int openDescriptors()
{
    return ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd"));
}

int threads()
{
    return ProcessReadings::entriesOf(QStringLiteral("/proc/self/task"));
}

// Waits (bounded) until the reading is at most the limit; the reading.
template <typename Reading> int settlesAt(Reading reading, int limit)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int now = reading();
    while (now > limit && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        now = reading();
    }
    return now;
}

// The machine's side, with room in its queue for relays that connect at once.
struct Machine : MachineListener {
    Machine() : MachineListener(64) {}
};

template <typename Client> struct Caller
{
    std::shared_ptr<transport::TSocket> socket;
    std::unique_ptr<Client> client;
    Caller(std::shared_ptr<transport::TSocket> s, const std::string &service) : socket(std::move(s))
    {
        client = std::make_unique<Client>(std::make_shared<protocol::TMultiplexedProtocol>(
            std::make_shared<protocol::TBinaryProtocol>(std::make_shared<transport::TBufferedTransport>(socket)),
            service));
    }
};

class NoMachineState : public MachineState_I
{
public:
    void disconnect(std::string) override {}
    void clear() override { ++clears; }
    void setJobState(JobState::type) override {}
    void nextTilePreviewRoi(const MACHINE_ROI &, const bool &) override {}
    void tilePreviewStreamCancelled(const TilePreviewInfo &) override {}
    void clearTilePreviewRoi(RoiClearType::type, const MACHINE_ROI &) override {}
    std::atomic<int> clears{0};
};

// Counts the images of each camera id it is handed.
class Tally : public ImageReceiver_I
{
public:
    bool enqueueImage(ImageData_Wrapper image) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_counts[image.metadata().cameraID];
        return true;
    }
    std::map<std::string, int> counts()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_counts;
    }

private:
    std::mutex m_lock;
    std::map<std::string, int> m_counts;
};

ImageData image(int32_t source, const std::string &mark)
{
    ImageData_ROI region(new uint8_t[4]{1, 2, 3, 4}, 4, fourCC("UYVY"), 2, 1, 4, 0, 0);
    region.setRoi(::ROI{1, 2, 2, 1, 100, 100}, 0, 0);
    ImageData data;
    data.sourceId = source;
    data.imageData = region.serialize();
    data.cameraID = mark;
    return data;
}

class Manager : public SystemMessageRelayIF
{
public:
    void connectionAccepted() override { ++accepted; }
    void systemMessage(int32_t, int32_t, int32_t, const std::string &) override { ++messages; }
    std::atomic<int> accepted{0};
    std::atomic<int> messages{0};
};

} // namespace

// Two thousand image relays, one after another, each serving one call and
// then ended by the machine or by the relay's stop, and as many system
// message relays: afterwards no descriptor or thread of theirs is left, and
// the next relay is served at once.
TEST(ServersRelays, ThousandsOfConnectionsLeaveNothingBehind)
{
    Machine machine;
    auto state = std::make_shared<NoMachineState>();
    const auto serveOneImage = [&](int round) {
        auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", machine.port());
        relay->setClearDelayMs(0);
        auto tally = std::make_shared<Tally>();
        relay->addImageReceiver(7, tally);
        relay->start();
        Caller<ImageTransportServiceClient> caller(machine.accept(), "ImageTransport");
        if (!caller.socket)
            return false;
        caller.client->enqueueImage(image(7, "one"));
        if (round % 2)
            caller.socket->close();
        else
            relay->stop();
        relay.reset();
        return tally->counts()["one"] == 1;
    };
    const auto serveOneMessage = [&](int round) {
        Manager manager;
        auto relay = std::make_shared<SystemMessageRelay>(&manager, "127.0.0.1", machine.port());
        if (!relay->start())
            return false;
        Caller<talvex::machinerpc::SystemMessageServiceClient> caller(machine.accept(), "SystemMessageTransport");
        if (!caller.socket)
            return false;
        caller.client->systemMessage(1, 2, 3, "door");
        if (round % 2)
            caller.socket->close();
        relay.reset();
        return manager.messages.load() == 1;
    };
    ASSERT_TRUE(serveOneImage(0));
    ASSERT_TRUE(serveOneMessage(0));
    const int descriptorsBefore = openDescriptors();
    const int threadsBefore = threads();
    const int residentBefore = ProcessReadings::residentKiB(::getpid());
    for (int round = 1; round <= 2000; ++round) {
        ASSERT_TRUE(serveOneImage(round)) << "image relay " << round;
        ASSERT_TRUE(serveOneMessage(round)) << "system message relay " << round;
    }
    EXPECT_LE(settlesAt(threads, threadsBefore), threadsBefore);
    EXPECT_LE(settlesAt(openDescriptors, descriptorsBefore), descriptorsBefore);
    const int residentAfter = ProcessReadings::residentKiB(::getpid());
    std::cout << "[ figures  ] resident " << residentBefore << " KiB before, " << residentAfter << " KiB after"
              << std::endl;
    EXPECT_LT(residentAfter - residentBefore, 64 * 1024);
    EXPECT_TRUE(serveOneImage(0));
}

// The machine streams images without pause while the program replaces its
// relay again and again (the vision system setting the camera link up
// anew). Each image the machine had its answer for was delivered once, no
// image twice, and the relay made last serves at once.
TEST(ServersRelays, RelaysReplacedWhileImagesStreamLoseNoAnsweredImage)
{
    Machine machine;
    auto state = std::make_shared<NoMachineState>();
    auto tally = std::make_shared<Tally>();
    std::mutex answeredLock;
    std::vector<std::string> answered;
    std::atomic<int> unanswered{0};
    for (int round = 0; round < 40; ++round) {
        auto relay = std::make_shared<ImageRelay>(state, "127.0.0.1", machine.port());
        relay->addImageReceiver(7, tally);
        relay->start();
        Caller<ImageTransportServiceClient> caller(machine.accept(), "ImageTransport");
        ASSERT_TRUE(caller.socket);
        std::atomic<int> sentThisRound{0};
        std::thread streaming([&, round] {
            for (int i = 0;; ++i) {
                const std::string mark = std::to_string(round) + "-" + std::to_string(i);
                try {
                    caller.client->enqueueImage(image(7, mark));
                } catch (const std::exception &) {
                    ++unanswered; // the relay went during the call
                    return;
                }
                ++sentThisRound;
                std::lock_guard<std::mutex> guard(answeredLock);
                answered.push_back(mark);
            }
        });
        while (sentThisRound.load() < 5 + round % 7)
            std::this_thread::yield();
        relay->stop();
        relay.reset();
        streaming.join();
    }
    const auto counts = tally->counts();
    for (const std::string &mark : answered)
        EXPECT_EQ(counts.count(mark) ? counts.at(mark) : 0, 1) << mark;
    for (const auto &count : counts)
        EXPECT_EQ(count.second, 1) << count.first << " delivered " << count.second << " times";
    EXPECT_EQ(state->clears.load(), 0) << "a stopped relay told the vision system its transport was gone";
    std::cout << "[ figures  ] " << answered.size() << " images answered, " << unanswered.load()
              << " calls cut by a stop" << std::endl;
}
