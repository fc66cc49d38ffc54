// The vision system's state machine, targets and connection set-up, against
// the fake camera system and stand-in preview providers and hunting routines.
#include "common/vision/hunting/huntingroutine_i.h"
#include "common/vision/previewimageprovider.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "common/vision/camerarpc.h"
#include "embedded-repo/camera_system/imagedata_cvmat.h"
#include "embedded-repo/camera_system/imagerelay.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"

#include "tests/common/vision/fakecamerasystem.h"
#include "tests/common/vision/jpegregion.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/processreadings.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <mutex>

using VG = VisionGlobal;

namespace {

class StandInProvider : public PreviewImageProvider, public std::enable_shared_from_this<StandInProvider>
{
public:
    StandInProvider()
        : PreviewImageProvider(Machine::SORVEK_VANTA_24, 24, 12)
    {
    }
    std::shared_ptr<ImageReceiver_I> sharedReceiver() override { return shared_from_this(); }
    bool enqueueImage(ImageData_Wrapper image) override
    {
        enqueueCarriageFrame(image);
        return true;
    }
    bool init(const std::shared_ptr<CameraRPC> &manager, const std::shared_ptr<ImageRelay> &relay,
              const std::vector<Camera_Info> &cameras) override
    {
        cameraCount = int(cameras.size());
        return PreviewImageProvider::init(manager, relay, cameras);
    }
    void setInterlocks(bool, bool) override {}
    void setAdaptiveAutoExposure(bool) override {}
    void updateVisibleRect(const cv::Rect_<float> &rect) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        visible = rect;
    }
    void stopStreaming() override { ++stops; }
    void startOverheadStreaming() override
    {
        m_sendingEnabled = true;
        ++overheadStarts;
    }
    talvex::camerasystem::TilePreviewInfo startHighResStreaming(const cv::Rect_<float> &) override { return {}; }
    talvex::camerasystem::TilePreviewInfo tilePreviewInfo() override
    {
        talvex::camerasystem::TilePreviewInfo info;
        info.dpi = 100;
        return info;
    }
    bool hasUncalibratedCameras() override { return false; }
    bool supportsHighRes() const override { return false; }

    void push(const cv::Mat &image) { sendImage(image); }

    std::mutex mutex;
    cv::Rect_<float> visible;
    std::atomic<int> cameraCount{0};
    std::atomic<int> stops{0};
    std::atomic<int> overheadStarts{0};
};

class StandInRoutine : public HuntingRoutine_I
{
public:
    bool isHunting() override { return hunting; }
    void beginHunting(int id, const std::vector<cv::Point2f> &guesses, const std::vector<cv::Point2f> &inputs,
                      const double, const double, const double) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        jobId = id;
        firstGuess = guesses.empty() ? cv::Point2f() : guesses.front();
        firstInput = inputs.empty() ? cv::Point2f() : inputs.front();
        hunting = true;
        ++begun;
    }
    void cancelHunting(bool) override { hunting = false; }

    std::mutex mutex;
    std::atomic<bool> hunting{false};
    std::atomic<int> begun{0};
    int jobId = 0;
    cv::Point2f firstGuess;
    cv::Point2f firstInput;
};

struct Fixture
{
    std::shared_ptr<VisionSystemQml> system = std::make_shared<VisionSystemQml>();
    std::shared_ptr<VisionTargetQml> target = std::make_shared<VisionTargetQml>(system);
    std::shared_ptr<StandInProvider> provider = std::make_shared<StandInProvider>();
    std::shared_ptr<StandInRoutine> routine = std::make_shared<StandInRoutine>();
    bool withRoutine = true;

    Fixture()
    {
        system->registerTarget(target);
        VisionSystem::ConnectionFactory factory;
        factory.makePreviewProvider = [this](bool, const VisionSystem::MachineInfo &) { return provider; };
        factory.makeHuntingRoutine = [this](bool, auto &, auto &, auto &, auto &) {
            return withRoutine ? std::shared_ptr<HuntingRoutine_I>(routine) : nullptr;
        };
        system->setConnectionFactory(factory);
    }

    void connectTo(const FakeCameraSystem &fake, Machine::MachineType type = Machine::SORVEK_VANTA_24)
    {
        system->setCameraSystemPorts(fake.managerPort(), fake.transportPort());
        target->setActive(VG::VisibleAndActive);
        target->connectToMachine(type, fake.host(), 0, 0, 24, 12);
    }
};

TEST(VisionSystemStates, TransitionRulesAndPriorities)
{
    auto system = std::make_shared<VisionSystem>();
    EXPECT_EQ(system->currentVisionState(), VG::Disconnected);
    EXPECT_FALSE(system->isConnected());
    {
        LogCapture log;
        EXPECT_FALSE(system->setNextState(VG::Idle, VG::Disconnected, false));
        EXPECT_TRUE(log.contains(QStringLiteral("invalid state transition")));
    }
    // Equal to the current state without force: refused silently.
    EXPECT_FALSE(system->setNextState(VG::Disconnected, VG::Disconnected, false));

    // A pending disconnect-type state is never replaced by a working state.
    EXPECT_TRUE(system->setNextState(VG::ForcedDisconnect, VG::TryConnect, false));
    {
        LogCapture log;
        EXPECT_FALSE(system->setNextState(VG::StreamOverhead, VG::TryConnect, false));
        EXPECT_TRUE(log.contains(QStringLiteral("second state transition with lower priority")));
    }
    ASSERT_EVENTUALLY_EQ(system->currentVisionState(), VG::ForcedDisconnect, 5000);
    EXPECT_TRUE(system->isForcedDisconnect());

    // A clear from the image relay while force-disconnected changes nothing.
    system->clear();
    EXPECT_EQ(system->pendingVisionState(), VG::ForcedDisconnect);
    // A disconnect naming this computer waits to take the camera system back.
    system->disconnect("taken by " + system->userId());
    ASSERT_EVENTUALLY_EQ(system->currentVisionState(), VG::ForcedDisconnectTryReconnect, 5000);
    system->disconnect("taken by someone-else");
    ASSERT_EVENTUALLY_EQ(system->currentVisionState(), VG::ForcedDisconnect, 5000);

    // After Quit nothing is accepted.
    EXPECT_FALSE(system->setNextState(VG::Quit, VG::ForcedDisconnect, false));
    EXPECT_EQ(system->pendingVisionState(), VG::Quit);
    EXPECT_FALSE(system->setNextState(VG::Quit, VG::ForcedDisconnect, false));
    EXPECT_FALSE(system->setNextState(VG::TryConnect, VG::ForcedDisconnect, false));
}

TEST(VisionSystemStates, CommandQueueIsBounded)
{
    auto system = std::make_shared<VisionSystem>();
    LogCapture log;
    for (int i = 0; i < 500; ++i)
        system->setCameraExposure(i % 20);
    EXPECT_EQ(system->queuedCommandCount(), VisionSystem::MaxQueuedCommands);
    EXPECT_TRUE(log.contains(QStringLiteral("Vision command queue full")));
}

TEST(VisionSystemStates, StaleHuntingReportsAreNeverTakenAsFound)
{
    auto system = std::make_shared<VisionSystemQml>();
    QSignalSpy completed(system.get(), &VisionSystemQml::huntingRoutineCompleted);
    QSignalSpy failed(system.get(), &VisionSystemQml::huntingRoutineFailed);
    LogCapture log;
    // No hunt current or pending: a result arriving now belongs to an
    // earlier (cancelled) hunt and must not place a cut.
    system->reportHuntingCompleted(4, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    system->reportHuntingFailed(HuntFailure::NotEnoughFound);
    EXPECT_EQ(completed.count(), 0);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("Ignoring a stale hunting report")));
}

TEST(VisionSystemStates, CancelReasonsOfTileStreams)
{
    LogCapture log;
    EXPECT_EQ(VisionSystem::cancelReasonFor(8), VG::UserRequestedCancel);
    EXPECT_EQ(VisionSystem::cancelReasonFor(2), VG::InterlocksOpen);
    EXPECT_EQ(VisionSystem::cancelReasonFor(7), VG::RotaryConnected);
    EXPECT_EQ(VisionSystem::cancelReasonFor(0), VG::Unknown);
    EXPECT_TRUE(log.contains(QStringLiteral("Received \"Running\" as a HD+ cancellation reason")));
    EXPECT_EQ(VisionSystem::cancelReasonFor(42), VG::Unknown);
    EXPECT_TRUE(log.contains(QStringLiteral("unrecognized HD+ cancellation reason")));
}

TEST(VisionSystemTargets, ActiveTargetChoice)
{
    auto system = std::make_shared<VisionSystem>();
    auto first = std::make_shared<VisionTargetQml>(system);
    auto second = std::make_shared<VisionTargetQml>(system);
    auto third = std::make_shared<VisionTargetQml>(system);
    system->registerTarget(first);
    system->registerTarget(second);
    system->registerTarget(third);

    first->setActive(VG::VisibleAndInactive);
    EXPECT_EQ(system->activeTarget(), first);
    second->setActive(VG::VisibleAndInactive);
    EXPECT_EQ(system->activeTarget(), first);
    // A VisibleAndActive target wins whatever its place.
    third->setActive(VG::VisibleAndActive);
    EXPECT_EQ(system->activeTarget(), third);
    {
        LogCapture log;
        EXPECT_FALSE(third->setActive(VG::VisibleAndActive));
        EXPECT_TRUE(log.contains(QStringLiteral("Target already active.")));
    }
    // The active target leaves: the first VisibleAndInactive one follows.
    third.reset();
    EXPECT_EQ(system->activeTarget(), first);
    // Hidden targets are never chosen.
    first->setActive(VG::Hidden);
    EXPECT_EQ(system->activeTarget(), second);
    second->setActive(VG::Hidden);
    EXPECT_EQ(system->activeTarget(), nullptr);

    // Cancelling a hunt the target did not start only warns.
    LogCapture log;
    second->setDesiredState(VG::WantStreamOverhead);
    second->cancelHunting();
    EXPECT_TRUE(log.contains(QStringLiteral("did not start the routine")));
    EXPECT_EQ(second->desiredState(), VG::WantStreamOverhead);
}

TEST(VisionSystemTargets, TargetOutlivingTheSystemOnlyLogs)
{
    auto system = std::make_shared<VisionSystem>();
    auto target = std::make_shared<VisionTargetQml>(system);
    system->registerTarget(target);
    system.reset();
    LogCapture log;
    EXPECT_FALSE(target->setActive(VG::VisibleAndActive));
    EXPECT_FALSE(target->isConnected());
    EXPECT_EQ(target->currentVisionState(), VG::Disconnected);
    EXPECT_TRUE(log.contains(QStringLiteral("isConnected, null vision system provided.")));
}

TEST(VisionSystemConnection, ConnectsStreamsAndHunts)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    QSignalSpy completed(f.system.get(), &VisionSystemQml::huntingRoutineCompleted);
    f.connectTo(fake);

    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);
    EXPECT_TRUE(fake.waitFor("CALL imageTransportConnected"));
    EXPECT_EQ(f.provider->cameraCount, 3);
    EXPECT_EQ(f.system->overheadCameraCount(), 2);
    EXPECT_EQ(f.system->carriageCameraCount(), 1);
    // The queued reads after the set-up: exposure 1250 shows as 10, gamma 3.5 as 25.
    ASSERT_EVENTUALLY_EQ(f.target->cameraExposure(), 10, 10000) << f.target->cameraExposure() << " " << f.system->cameraSettings().exposure << " q" << f.system->queuedCommandCount();
    ASSERT_EVENTUALLY_EQ(f.target->cameraContrast(), 25, 10000);
    EXPECT_EQ(f.provider->visible.width, 24.f);

    // Exposure and contrast commands reach every (overhead) camera.
    f.target->setCameraExposure(0);
    ASSERT_TRUE(fake.waitFor("CALL setExposure carriage-0 15"));
    f.target->setCameraContrast(50);
    ASSERT_TRUE(fake.waitFor("CALL setCameraGamma overhead-1 5.0"));
    EXPECT_EQ(fake.count("CALL setCameraGamma carriage"), 0);

    // Streaming: images reach the active target with their pixels per inch.
    QSignalSpy images(f.target.get(), &VisionTargetQml::visionSystemSendImage);
    f.target->setToStreamOverhead();
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::StreamOverhead, 10000);
    EXPECT_GE(f.provider->overheadStarts.load(), 1);
    cv::Mat frame(120, 240, CV_8UC3, cv::Scalar(10, 20, 30));
    f.provider->push(frame);
    ASSERT_EQ(images.count(), 1);
    EXPECT_DOUBLE_EQ(images.at(0).at(1).toDouble(), 10.0);
    EXPECT_EQ(images.at(0).at(0).value<QImage>().pixelColor(5, 5), QColor(10, 20, 30));

    // A hunt: the routine gets the guesses before the inputs, and the
    // completion reaches QML with the transposed matrix.
    f.target->beginHuntingRoutine(7, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Hunting, 10000);
    ASSERT_EQ(f.routine->begun.load(), 1);
    EXPECT_EQ(f.routine->jobId, 7);
    EXPECT_EQ(f.routine->firstGuess, cv::Point2f(3, 4));
    EXPECT_EQ(f.routine->firstInput, cv::Point2f(1, 2));
    // While the routine runs the state stays Hunting.
    EXPECT_FALSE(f.system->setNextState(VG::Idle, VG::Hunting, false));
    f.routine->hunting = false;
    // A result for another job than the one hunted is stale.
    f.system->reportHuntingCompleted(6, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    EXPECT_EQ(completed.count(), 0);
    f.system->reportHuntingCompleted(7, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed.at(0).at(0).toInt(), 7);
    const QTransform t = completed.at(0).at(1).value<QTransform>();
    EXPECT_EQ(t.m12(), 4.0);
    EXPECT_EQ(t.m21(), 2.0);
    EXPECT_EQ(f.target->desiredState(), VG::WantIdle);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 10000);

    // The camera system resetting its cameras ends the connection.
    ASSERT_TRUE(fake.command("set status 3"));
    ASSERT_EVENTUALLY(f.system->currentVisionState() == VG::TryConnect, 10000);
    ASSERT_TRUE(fake.command("set status 0"));
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);

    // Another program of this computer takes the camera system.
    ASSERT_TRUE(fake.waitFor("CALL imageTransportConnected"));
    ASSERT_TRUE(fake.command("disconnect taken by " + f.system->userId()));
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::ForcedDisconnectTryReconnect, 10000);
}

namespace {
// The descriptors and threads of the process, counted once a connection
// stands.
struct Holdings
{
    static int descriptors() { return ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd")); }
    static int threads() { return ProcessReadings::entriesOf(QStringLiteral("/proc/self/task")); }
    int descriptorsThen = descriptors();
    int threadsThen = threads();
};

// Whether, within a bound, the process holds again what it held with one
// connection (one more of each at most, for the one being made).
::testing::AssertionResult heldAsOneConnection(const Holdings &then)
{
    if (QTest::qWaitFor([&] { return Holdings::descriptors() <= then.descriptorsThen + 1
                                     && Holdings::threads() <= then.threadsThen + 1; },
                        10000))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Holdings::descriptors() << " descriptors, " << then.descriptorsThen
                                         << " with one connection; " << Holdings::threads() << " threads, "
                                         << then.threadsThen << " with one connection";
}
} // namespace

// The camera system's image transport breaks, again and again (the camera
// system ends it, or sends what is no call): the vision system connects anew
// each time, with the descriptors and threads of one connection, and the new
// image transport serves the camera system's calls.
TEST(VisionSystemConnection, ABrokenImageTransportIsConnectedAnew)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    f.connectTo(fake);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);
    ASSERT_TRUE(fake.waitFor("CALL imageTransportConnected"));
    const Holdings before;
    for (int round = 0; round < 8; ++round) {
        const std::string breaking = round % 2 ? "garbage" : "close";
        ASSERT_TRUE(fake.command(breaking));
        ASSERT_TRUE(fake.waitFor("CALL imageTransportConnected")) << breaking << ": no new image transport";
        ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000) << breaking;
    }
    ASSERT_TRUE(heldAsOneConnection(before));
    ASSERT_TRUE(fake.command("disconnect taken by " + f.system->userId()));
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::ForcedDisconnectTryReconnect, 10000);
}

namespace {
// Whether this process may put sockets into repair mode, in which the fake
// camera system drops a connection without a word to its peer.
bool canRepairSockets()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    const bool can = fd >= 0 && ::setsockopt(fd, IPPROTO_TCP, TCP_REPAIR, &on, sizeof on) == 0;
    if (fd >= 0)
        ::close(fd);
    return can;
}
} // namespace

// A camera system whose image-transport connection half-dies: it hangs with
// the connection open and reads none of our answers any more, or it goes
// away without a word (switched off, unplugged). The program holds neither
// for ever: the image transport is connected anew within a bound, nothing of
// the dead connection is left behind, and the new one is served.
TEST(VisionSystemConnection, AnImageTransportThatHalfDiesIsConnectedAnewInTime)
{
    FakeCameraSystem fake({}, "127.0.0.194");
    ASSERT_TRUE(fake.started());
    Fixture f;
    f.connectTo(fake);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);
    ASSERT_TRUE(fake.waitFor("CALL imageTransportConnected"));
    const Holdings before;
    std::vector<std::string> deaths{"stop-reading"};
    if (canRepairSockets())
        deaths.push_back("vanish");
    else
        std::cerr << "Sockets cannot be repaired here: the camera system that goes without a word is not tried\n";
    for (const std::string &death : deaths) {
        const auto since = std::chrono::steady_clock::now();
        ASSERT_TRUE(fake.command(death)) << death;
        ASSERT_TRUE(fake.waitFor("CALL imageTransportConnected", std::chrono::seconds(40)))
            << death << ": the half-dead image transport is still held";
        EXPECT_LT(std::chrono::steady_clock::now() - since, std::chrono::seconds(30)) << death;
        ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000) << death;
    }
    ASSERT_TRUE(heldAsOneConnection(before));
    ASSERT_TRUE(fake.command("disconnect taken by " + f.system->userId()));
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::ForcedDisconnectTryReconnect, 10000);
}

TEST(VisionSystemConnection, HuntingWithoutARoutineFailsAndIsNeverReported)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    f.withRoutine = false;
    QSignalSpy completed(f.system.get(), &VisionSystemQml::huntingRoutineCompleted);
    std::mutex m;
    std::vector<VG::VisionState> states;
    QObject::connect(f.target.get(), &VisionTargetQml::visionSystemStateChanged, f.target.get(),
                     [&] {
                         std::lock_guard<std::mutex> lock(m);
                         states.push_back(f.system->currentVisionState());
                     },
                     Qt::DirectConnection);
    f.connectTo(fake);
    // The set-up fails at its last step without a routine: it stays in TryConnect.
    ASSERT_TRUE(fake.waitFor("CALL connect"));
    LogCapture log;
    f.target->beginHuntingRoutine(3, {{1, 1}}, {{1, 1}}, 1, 1, 0.1);
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Unable to start hunting, no hunting routine.")), 10000);
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Will transition back into the try-connect state.")), 15000);
    std::lock_guard<std::mutex> lock(m);
    for (VG::VisionState s : states)
        EXPECT_NE(s, VG::Hunting);
    EXPECT_EQ(completed.count(), 0);
}

TEST(VisionSystemConnection, AnotherUserIsNotTakenOverUnasked)
{
    FakeCameraSystem fake({"user=other-host"});
    ASSERT_TRUE(fake.started());
    Fixture f;
    QSignalSpy forced(f.system.get(), &VisionSystemQml::currentStateChangedForcedDisconnect);
    f.connectTo(fake);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::ForcedDisconnect, 20000);
    EXPECT_GE(forced.count(), 1);
    fake.waitFor("NEVER", std::chrono::milliseconds(300));
    EXPECT_EQ(fake.count("CALL connect"), 1);
    EXPECT_EQ(fake.count("CALL imageTransportConnected"), 0);
}

TEST(VisionSystemConnection, ShutdownNeverWaitsOnTheQuestion)
{
    FakeCameraSystem fake({"user=other-host"});
    ASSERT_TRUE(fake.started());
    Fixture f;
    std::atomic<bool> asked{false};
    f.system->setConflictQuestion([&](const std::string &, const std::atomic<bool> &abandon) {
        asked = true;
        // Stands for a user who never answers.
        while (!abandon.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return true;
    });
    f.connectTo(fake);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::ForcedDisconnect, 20000);
    f.target->tryReconnect(true);
    ASSERT_EVENTUALLY(asked.load(), 20000);
    const std::string userId = f.system->userId();
    // Releasing the last reference stops the thread although the question is open.
    f.target.reset();
    f.system.reset();
    fake.waitFor("NEVER", std::chrono::milliseconds(300));
    EXPECT_EQ(fake.count("CALL connect " + userId + " True"), 0);
}

// The camera system stops answering while the vision system waits on it
// (here in its connection check): releasing the vision system (the program
// ending) ends that call at once instead of waiting out the camera link's
// time-out of 10 s per call.
TEST(VisionSystemConnection, ShutdownEndsACallTheCameraSystemLeavesUnanswered)
{
    FakeCameraSystem fake({"slow=600"});
    ASSERT_TRUE(fake.started());
    auto f = std::make_unique<Fixture>();
    f->connectTo(fake);
    ASSERT_TRUE(fake.waitFor("CALL checkConnection"));
    const auto start = std::chrono::steady_clock::now();
    f.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "the shutdown waited for the unanswered call";
}

// One of the suite's two programs of this computer (the job manager or the
// dashboard) with its vision system, as the program builds it: the real
// preview providers and hunting routines, one target that its window makes
// active while it is in front.
struct Program
{
    std::shared_ptr<VisionSystemQml> system = std::make_shared<VisionSystemQml>();
    std::shared_ptr<VisionTargetQml> target = std::make_shared<VisionTargetQml>(system);
    std::atomic<int> pictures{0};

    explicit Program(const FakeCameraSystem &fake)
    {
        system->registerTarget(target);
        system->setCameraSystemPorts(fake.managerPort(), fake.transportPort());
        QObject::connect(target.get(), &VisionTargetQml::visionSystemSendImage, target.get(), [this] { ++pictures; },
                         Qt::DirectConnection);
        target->setToStreamOverhead();
    }
    // The program's window comes to the front (or goes behind the other's).
    void inFront(bool front) { target->setActive(front ? VG::VisibleAndActive : VG::VisibleAndInactive); }
    bool streaming() const { return system->currentVisionState() == VG::StreamOverhead; }
};

// The picture the camera system streams reaches the program (each one is
// sent after the one before has arrived, so that none is passed over as
// stale): until the first arrives, the camera system sends again (frames of
// a stream that has not yet reached the preview are not its own).
void expectPictures(FakeCameraSystem &fake, Program &taker, Program &other, const char *when)
{
    const std::string frame = "image 30 " + jpegRegionHex(cv::Mat(16, 32, CV_8UC3, cv::Scalar(20, 20, 230)),
                                                          {32, 16, 32, 16}, 96, 48);
    const int before = taker.pictures;
    bool shown = false;
    for (int i = 0; i < 30 && !shown; ++i) {
        ASSERT_TRUE(fake.command(frame)) << when;
        shown = QTest::qWaitFor([&] { return taker.pictures > before; }, 1000);
    }
    ASSERT_TRUE(shown) << "no picture reached the program that took the camera system " << when;
    const int others = other.pictures;
    for (int i = 1; i <= 3; ++i) {
        const int now = taker.pictures;
        ASSERT_TRUE(fake.command(frame)) << when;
        EXPECT_TRUE(QTest::qWaitFor([&] { return taker.pictures > now; }, 5000)) << "picture " << i << " lost " << when;
    }
    EXPECT_EQ(other.pictures, others) << "the program behind still gets pictures " << when;
}

// The job manager and the dashboard of one computer connect under the same
// name, so the camera system cannot tell them apart; it serves one at a
// time and tells the one before when the other takes over. The program in
// front takes the camera system, the one behind lets go of it (and is told
// of the other's connection as the programs tell each other through their
// command socket) and takes it back when its window comes to the front
// again: each time the one in front gets every picture, the one behind none,
// and neither takes it back while it stays behind, also when for a moment
// both windows were in front. Releasing both ends at once.
TEST(VisionSystemConnection, TwoProgramsOfThisComputerHandTheCameraSystemToTheOneInFront)
{
    FakeCameraSystem fake({"tiles=1", "exclusive=1"});
    ASSERT_TRUE(fake.started());
    auto jobManager = std::make_unique<Program>(fake);
    auto dashboard = std::make_unique<Program>(fake);
    // What each program tells the other of its vision system's state, as
    // their command socket carries it (later, on the other's GUI thread).
    auto relayed = std::make_unique<QObject>();
    for (auto [from, to] : {std::pair{jobManager.get(), dashboard.get()}, std::pair{dashboard.get(), jobManager.get()}}) {
        QObject::connect(from->system.get(), &VisionSystemQml::currentStateChangedForcedDisconnect, relayed.get(),
                         [to = to] { to->system->forceDisconnect(); }, Qt::QueuedConnection);
        QObject::connect(from->system.get(), &VisionSystemQml::currentStateChangedTryConnecting, relayed.get(),
                         [to = to] { to->system->tryReconnect(false); }, Qt::QueuedConnection);
    }
    auto bind = [](Program &p) { p.target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12); };
    auto settles = [&](Program &front, Program &behind, const char *when) {
        ASSERT_EVENTUALLY(front.streaming(), 30000) << "the program in front does not stream " << when;
        ASSERT_EVENTUALLY(behind.system->currentVisionState() == VG::ForcedDisconnectTryReconnect, 30000)
            << "the program behind has not let go " << when;
        ASSERT_NO_FATAL_FAILURE(expectPictures(fake, front, behind, when));
        // Nobody takes it back meanwhile.
        QTest::qWait(3000);
        EXPECT_TRUE(front.streaming()) << when;
        EXPECT_EQ(behind.system->currentVisionState(), VG::ForcedDisconnectTryReconnect) << when;
        ASSERT_NO_FATAL_FAILURE(expectPictures(fake, front, behind, when));
    };

    jobManager->inFront(true);
    bind(*jobManager);
    ASSERT_EVENTUALLY(jobManager->streaming(), 30000);
    ASSERT_NO_FATAL_FAILURE(expectPictures(fake, *jobManager, *dashboard, "with the job manager alone"));

    jobManager->inFront(false);
    dashboard->inFront(true);
    bind(*dashboard);
    ASSERT_NO_FATAL_FAILURE(settles(*dashboard, *jobManager, "after the dashboard came to the front"));

    dashboard->inFront(false);
    jobManager->inFront(true);
    ASSERT_NO_FATAL_FAILURE(settles(*jobManager, *dashboard, "after the job manager came back to the front"));

    // The windows may learn of the switch in either order: for a moment both
    // are in front, and both reach for the camera system.
    dashboard->inFront(true);
    QTest::qWait(2500);
    jobManager->inFront(false);
    // Until both have learnt of it they may take it from each other a few
    // times more; then the one in front keeps it.
    int connections = -1;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(fake.command("set reach 0.5")); // every line of the fake before this is read
        const int now = fake.count("CALL imageTransportConnected");
        if (now == connections)
            break;
        connections = now;
        QTest::qWait(3000);
    }
    ASSERT_NO_FATAL_FAILURE(settles(*dashboard, *jobManager, "after the dashboard came to the front again"));

    relayed.reset();
    const auto start = std::chrono::steady_clock::now();
    jobManager.reset();
    dashboard.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "releasing the programs waited";
}

// The operator leaves the high-resolution view and comes back to it; the
// camera system's word that the first tile job was cancelled, as asked,
// arrives only once the next one streams. The high-resolution view stays;
// the camera system ending the tile job that streams (the door opened)
// still turns the view back to the overhead preview. (The late word ended
// the new view: the operator's high resolution went off unasked.)
TEST(VisionSystemConnection, TheLateCancelOfAnEndedTileJobLeavesTheNextOneStreaming)
{
    FakeCameraSystem fake({"tiles=1", "distinctTiles=1"});
    ASSERT_TRUE(fake.started());
    Program p(fake);
    p.inFront(true);
    p.target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
    ASSERT_EVENTUALLY(p.streaming(), 30000);
    p.target->setToStreamHighRes();
    ASSERT_EVENTUALLY_EQ(p.system->currentVisionState(), VG::StreamHighRes, 10000);
    p.target->setToStreamOverhead();
    ASSERT_TRUE(fake.waitFor("CALL cancelTilePreview 5"));
    ASSERT_EVENTUALLY(p.streaming(), 10000);
    p.target->setToStreamHighRes();
    ASSERT_EVENTUALLY_EQ(p.system->currentVisionState(), VG::StreamHighRes, 10000);

    ASSERT_TRUE(fake.command("tile-cancelled 5 8"));
    EXPECT_EQ(p.target->desiredState(), VG::WantStreamHighRes) << "the late cancel ended the next tile job's view";
    ASSERT_TRUE(fake.command("tile-cancelled 6 2"));
    EXPECT_EQ(p.target->desiredState(), VG::WantStreamOverhead);
    ASSERT_EVENTUALLY(p.streaming(), 10000);
}

// A hunt runs on the camera system of the bound machine when the operator
// chooses another machine (a camera machine of another model, or one
// without the camera system): the hunt ends, unsuccessful, so that its
// dialog closes and nothing is printed on its outcome; the next machine's
// camera system is not asked to hunt the marks of the machine left, not on
// binding it, and not when the first machine is chosen again.
TEST(VisionSystemHunts, ChoosingAnotherMachineEndsTheHuntAndNoMachineHuntsItAfterwards)
{
    struct Case {
        const char *what;
        bool unbind; // the next machine has no camera system
    };
    for (const Case &c : {Case{"another camera machine", false}, Case{"a machine without the camera system", true}}) {
        SCOPED_TRACE(c.what);
        FakeCameraSystem fake({"tiles=1", "visionJob=1"});
        ASSERT_TRUE(fake.started());
        Program p(fake);
        QSignalSpy canceled(p.system.get(), &VisionSystemQml::huntingRoutineCanceled);
        QSignalSpy failed(p.system.get(), &VisionSystemQml::huntingRoutineFailed);
        QSignalSpy completed(p.system.get(), &VisionSystemQml::huntingRoutineCompleted);
        p.inFront(true);
        p.target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
        ASSERT_EVENTUALLY(p.streaming(), 30000);
        p.target->beginHuntingRoutine(7, {{1, 1}, {5, 1}, {1, 5}}, {{1, 1}, {5, 1}, {1, 5}}, 1, 1, 0.1);
        ASSERT_TRUE(fake.waitFor("CALL startVisionJob"));

        if (c.unbind)
            p.target->disconnectFromMachine();
        else
            p.target->connectToMachine(Machine::SORVEK_VANTA_32, "127.0.0.1", 0, 0, 32, 20);
        ASSERT_EVENTUALLY(canceled.count() + failed.count() == 1, 20000) << "the hunt's end was never told";
        EXPECT_NE(p.target->desiredState(), VG::WantHunting);
        if (c.unbind) {
            ASSERT_EVENTUALLY_EQ(p.system->currentVisionState(), VG::Disconnected, 20000);
            p.target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
        }
        ASSERT_EVENTUALLY(p.system->isConnected() && p.system->currentVisionState() != VG::TryConnect, 30000);
        // Two connection checks later: the set-up is done and the state followed.
        ASSERT_TRUE(fake.waitFor("CALL imageTransportConnected"));
        QTest::qWait(2500);
        ASSERT_TRUE(fake.command("set reach 0.5")); // every line of the fake before this is read
        EXPECT_EQ(fake.count("CALL startVisionJob"), 1) << "the marks were hunted again on the next machine";
        EXPECT_NE(p.system->currentVisionState(), VG::Hunting);
        EXPECT_EQ(completed.count(), 0);
    }
}

// The camera system restarts its cameras while a hunt runs: the connection
// ends, the vision system connects anew and hunts the marks again with the
// new connection's routine. The routine of the connection that ended may
// still finish (a classic hunt past its last check when it was cancelled):
// its result is not the new hunt's and places nothing; the new routine's
// result does. (The old routine's result was taken for the new hunt and the
// job printed on it.)
TEST(VisionSystemHunts, TheResultOfAHuntOfAConnectionThatEndedPlacesNothing)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    // Each connection gets a routine of its own; each routine reports
    // through what it was given.
    struct Made
    {
        std::shared_ptr<StandInRoutine> routine;
        std::weak_ptr<VisionSystemHuntingRoutineReceiver_I> receiver;
    };
    std::mutex m;
    std::vector<Made> made;
    VisionSystem::ConnectionFactory factory;
    factory.makePreviewProvider = [&f](bool, const VisionSystem::MachineInfo &) { return f.provider; };
    factory.makeHuntingRoutine = [&](bool, auto &, auto &, auto &, auto &receiver) {
        auto routine = std::make_shared<StandInRoutine>();
        std::lock_guard<std::mutex> lock(m);
        made.push_back({routine, receiver});
        return std::shared_ptr<HuntingRoutine_I>(routine);
    };
    f.system->setConnectionFactory(factory);
    const auto routines = [&] {
        std::lock_guard<std::mutex> lock(m);
        return made;
    };
    QSignalSpy completed(f.system.get(), &VisionSystemQml::huntingRoutineCompleted);
    f.connectTo(fake);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);
    f.target->beginHuntingRoutine(7, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Hunting, 10000);
    ASSERT_EQ(routines().size(), 1u);
    ASSERT_EQ(routines()[0].routine->begun.load(), 1);

    ASSERT_TRUE(fake.command("set status 3"));
    ASSERT_EVENTUALLY(f.system->currentVisionState() == VG::TryConnect, 10000);
    ASSERT_TRUE(fake.command("set status 0"));
    ASSERT_EVENTUALLY(routines().size() == 2 && routines()[1].routine->begun.load() == 1, 20000)
        << "the hunt was not taken up on the new connection";
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Hunting, 10000);

    if (auto old = routines()[0].receiver.lock())
        old->reportHuntingCompleted(7, {1, 0, 50, 0, 1, 60, 0, 0, 1});
    EXPECT_EQ(completed.count(), 0) << "the result of the connection that ended was taken";
    EXPECT_EQ(f.target->desiredState(), VG::WantHunting);

    routines()[1].routine->hunting = false;
    auto current = routines()[1].receiver.lock();
    ASSERT_TRUE(current);
    current->reportHuntingCompleted(7, {1, 0, 5, 0, 1, 6, 0, 0, 1});
    ASSERT_EQ(completed.count(), 1);
    EXPECT_EQ(completed.at(0).at(1).value<QTransform>().dx(), 5.0);
}

// The camera system restarts its cameras while a job's marks are hunted;
// while the program connects anew the operator gives that job up and asks
// for the next job's hunt. The next hunt runs on the new connection to its
// end and is placed. (The cancel of the job given up waited in the command
// queue until the program was connected again, and then cancelled the next
// job's hunt: the camera system's vision job was stopped, no outcome was
// ever told, and the hunt's dialog waited for good.)
TEST(VisionSystemHunts, ACancelLeftFromALostConnectionLeavesTheNextHuntRunning)
{
    FakeCameraSystem fake({"tiles=1", "visionJob=1"});
    ASSERT_TRUE(fake.started());
    Program p(fake);
    QSignalSpy completed(p.system.get(), &VisionSystemQml::huntingRoutineCompleted);
    p.inFront(true);
    p.target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
    ASSERT_EVENTUALLY(p.streaming(), 30000);
    const std::vector<cv::Point2f> marks{{1, 1}, {5, 1}, {1, 5}};
    p.target->beginHuntingRoutine(7, marks, marks, 1, 1, 0.1);
    ASSERT_TRUE(fake.waitFor("CALL startVisionJob"));

    ASSERT_TRUE(fake.command("set status 3"));
    ASSERT_EVENTUALLY(p.system->currentVisionState() == VG::TryConnect, 10000);
    p.target->cancelHunting();
    p.target->beginHuntingRoutine(8, marks, marks, 1, 1, 0.1);
    ASSERT_TRUE(fake.command("set status 0"));
    const int cancels = fake.count("CALL cancelVisionJob");

    ASSERT_TRUE(fake.waitFor("CALL startVisionJob", std::chrono::seconds(30))) << "the next hunt never started";
    // The new connection's first commands (its reads) have run, after those
    // queued before.
    ASSERT_TRUE(fake.waitFor("CALL setAutoExposure"));
    ASSERT_TRUE(fake.command("set reach 0.5")); // every line of the fake before this is read
    EXPECT_EQ(fake.count("CALL cancelVisionJob"), cancels) << "the next job's vision job was cancelled";
    EXPECT_EQ(p.system->currentVisionState(), VG::Hunting);

    ASSERT_TRUE(fake.command("set jobStatus 2"));
    ASSERT_EVENTUALLY(completed.count() == 1, 20000) << "the next hunt's outcome was never told";
    EXPECT_EQ(completed.at(0).at(0).toInt(), 8);
    ASSERT_EVENTUALLY(p.system->currentVisionState() != VG::Hunting, 10000);
}

namespace {

// The fixture's stand-in routine made for every connection, with what it
// reports through kept for the test to report as the routine would.
struct RoutineReports
{
    explicit RoutineReports(Fixture &f)
    {
        VisionSystem::ConnectionFactory factory;
        factory.makePreviewProvider = [&f](bool, const VisionSystem::MachineInfo &) { return f.provider; };
        factory.makeHuntingRoutine = [this, &f](bool, auto &, auto &, auto &, auto &receiver) {
            std::lock_guard<std::mutex> lock(mutex);
            reports = receiver;
            return std::shared_ptr<HuntingRoutine_I>(f.routine);
        };
        f.system->setConnectionFactory(factory);
    }
    std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> operator()()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reports.lock();
    }

    std::mutex mutex;
    std::weak_ptr<VisionSystemHuntingRoutineReceiver_I> reports;
};

// Holds the vision thread in the camera system's connection check for a while.
void holdVisionThread(FakeCameraSystem &fake)
{
    ASSERT_TRUE(fake.command("set slow 5"));
    ASSERT_TRUE(fake.waitFor("CALL checkConnection"));
    ASSERT_TRUE(fake.command("set slow 0"));
}

} // namespace

// Hunts asked for, reported and cancelled while the vision thread waits on a
// slow camera system. A placement is told once, and only for a hunt still
// asked for: a result reported twice, or marks found after the operator has
// cancelled (before the cancel reached the routine), place nothing more; a
// failure the routine reports then ends the hunt as the cancel it is, never
// as a failure to show the operator who gave the hunt up. The
// next job's hunt, asked for as soon as the one before is placed, runs. A
// hunt cancelled before the vision thread took it up is never started.
// (Both results were passed on: the job was printed twice, or printed
// although the operator had given it up; the next hunt was refused as if
// the one before still ran, leaving its dialog waiting for good; the failure
// of a cancelled hunt was told as "Invalid Hunting Routine"; and the
// cancelled hunt was started all the same, its cancel already spent, so
// that the camera system hunted and the state stayed in hunting.)
TEST(VisionSystemHunts, HuntsAskedReportedAndCancelledWhileTheVisionThreadWaits)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    RoutineReports routineReports(f);
    QSignalSpy completed(f.system.get(), &VisionSystemQml::huntingRoutineCompleted);
    QSignalSpy failed(f.system.get(), &VisionSystemQml::huntingRoutineFailed);
    QSignalSpy cancelled(f.system.get(), &VisionSystemQml::huntingRoutineCanceled);
    f.connectTo(fake);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);
    ASSERT_TRUE(routineReports());
    const VisionSystemHuntingRoutineReceiver_I::Transform found{1, 0, 5, 0, 1, 6, 0, 0, 1};

    f.target->beginHuntingRoutine(7, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Hunting, 10000);
    ASSERT_NO_FATAL_FAILURE(holdVisionThread(fake));
    f.routine->hunting = false;
    routineReports()->reportHuntingCompleted(7, found);
    routineReports()->reportHuntingCompleted(7, found);
    EXPECT_EQ(completed.count(), 1) << "one hunt's placement was told twice";
    EXPECT_EQ(f.system->currentVisionState(), VG::Hunting);
    f.target->beginHuntingRoutine(8, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    ASSERT_EVENTUALLY(f.routine->begun.load() == 2, 20000) << "the next hunt never started";
    EXPECT_EQ(f.routine->jobId, 8);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Hunting, 10000);

    ASSERT_NO_FATAL_FAILURE(holdVisionThread(fake));
    f.target->cancelHunting();
    routineReports()->reportHuntingCompleted(8, found);
    EXPECT_EQ(completed.count(), 1) << "a hunt the operator cancelled was placed";
    routineReports()->reportHuntingFailed(HuntFailure::FirmwareNotEnoughPoints);
    EXPECT_EQ(failed.count(), 0) << "a hunt the operator cancelled was told as failed";
    EXPECT_EQ(cancelled.count(), 1);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);
    EXPECT_FALSE(f.routine->hunting.load());

    ASSERT_NO_FATAL_FAILURE(holdVisionThread(fake));
    f.target->beginHuntingRoutine(9, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    f.target->cancelHunting();
    ASSERT_EVENTUALLY(f.system->currentVisionState() == VG::Idle && f.system->pendingVisionState() == VG::Idle, 20000)
        << "the cancelled hunt left the state hunting";
    EXPECT_EQ(f.routine->begun.load(), 2) << "the cancelled hunt was started";
    EXPECT_FALSE(f.routine->hunting.load());
}

// A camera system that finds the marks at once, and a window thread that
// lags behind the vision thread (a loaded computer): the hunt starts and
// ends before the call of the window that asked for it has returned. The
// hunt runs once and its placement is reported once; the target wants
// nothing more of the camera afterwards. (The target's wish to hunt, told
// after the job's parameters, came after the hunt had ended: the job was
// hunted a second time, and the second placement printed it again.) A wish
// to hunt alone, with no job asked for, starts no hunt (on the parameters
// of the job before).
namespace {

class ReportingRoutine : public HuntingRoutine_I
{
public:
    bool isHunting() override { return false; }
    void beginHunting(int id, const std::vector<cv::Point2f> &, const std::vector<cv::Point2f> &, const double,
                      const double, const double) override
    {
        ++begun;
        if (auto r = receiver.lock())
            r->reportHuntingCompleted(id, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    }
    void cancelHunting(bool) override {}

    std::weak_ptr<VisionSystemHuntingRoutineReceiver_I> receiver;
    std::atomic<int> begun{0};
};

// A target whose wish to hunt, when the vision system already has the
// job's parameters, reaches it only once the hunt of that job is reported.
class LateWishTarget : public VisionTargetQml
{
public:
    using VisionTargetQml::VisionTargetQml;
    bool setDesiredState(VisionGlobal::DesiredState wish) override
    {
        auto vision = visionSystem.lock();
        if (wish == VG::WantHunting && vision && vision->huntingParameters().jobId == 7)
            if (!QTest::qWaitFor([this] { return completed.load() > 0; }, 10000))
                ADD_FAILURE() << "the hunt asked for was not reported";
        return VisionTargetQml::setDesiredState(wish);
    }
    std::weak_ptr<VisionSystem> visionSystem;
    std::atomic<int> completed{0};
};

} // namespace

TEST(VisionSystemHunts, AHuntEndingBeforeTheWishToHuntIsToldRunsOnceAndPlacesOnce)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    auto routine = std::make_shared<ReportingRoutine>();
    VisionSystem::ConnectionFactory factory;
    factory.makePreviewProvider = [&f](bool, const VisionSystem::MachineInfo &) { return f.provider; };
    factory.makeHuntingRoutine = [routine](bool, auto &, auto &, auto &, auto &receiver) {
        routine->receiver = receiver;
        return std::shared_ptr<HuntingRoutine_I>(routine);
    };
    f.system->setConnectionFactory(factory);
    auto target = std::make_shared<LateWishTarget>(f.system);
    target->visionSystem = f.system;
    f.system->registerTarget(target);
    QObject::connect(f.system.get(), &VisionSystemQml::huntingRoutineCompleted, target.get(),
                     [&target] { ++target->completed; }, Qt::DirectConnection);
    f.system->setCameraSystemPorts(fake.managerPort(), fake.transportPort());
    target->setActive(VG::VisibleAndActive);
    target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);

    target->beginHuntingRoutine(7, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    ASSERT_EVENTUALLY(target->completed.load() > 0, 10000) << "the hunt was not reported";
    // A few cycles of the vision thread: time for a second hunt to start.
    QTest::qWait(2500);
    EXPECT_EQ(routine->begun.load(), 1) << "the job was hunted again";
    EXPECT_EQ(target->completed.load(), 1) << "the placement was reported again";
    EXPECT_NE(target->desiredState(), VG::WantHunting) << "the target still wants a hunt that has ended";
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 10000);

    // The wish alone, with no job asked for since.
    const int begun = routine->begun.load();
    target->setDesiredState(VG::WantHunting);
    QTest::qWait(2500);
    EXPECT_EQ(routine->begun.load(), begun) << "a wish to hunt with no job asked for hunted the job before";
    EXPECT_EQ(target->completed.load(), 1);
}

// The operator cancels a hunt and prints the next job with marks while the
// routine's hunt before is still ending (the hunting thread of the older
// platform ends at its next look at the cancel, after the call to the
// camera system it is in, and tells the cancel then): that late cancel,
// told after the next hunt is asked for and before the routine has it, is
// not the next hunt's. The next hunt starts and is placed. (The late cancel
// ended the next hunt: its dialog closed without a word, the hunt was
// never started, and the job was not printed.)
TEST(VisionSystemHunts, TheLateCancelOfTheHuntBeforeLeavesTheNextHuntRunning)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    RoutineReports routineReports(f);
    QSignalSpy completed(f.system.get(), &VisionSystemQml::huntingRoutineCompleted);
    QSignalSpy cancelled(f.system.get(), &VisionSystemQml::huntingRoutineCanceled);
    f.connectTo(fake);
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::Idle, 20000);
    ASSERT_TRUE(routineReports());

    f.target->beginHuntingRoutine(8, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    ASSERT_EVENTUALLY(f.routine->begun.load() == 1, 20000);
    f.target->cancelHunting();
    ASSERT_EVENTUALLY(f.system->currentVisionState() == VG::Idle && !f.routine->hunting.load(), 20000);

    // The vision thread is held by the camera system while the next hunt
    // is asked for and the hunt before tells its end.
    ASSERT_NO_FATAL_FAILURE(holdVisionThread(fake));
    f.target->beginHuntingRoutine(9, {{1, 2}}, {{3, 4}}, 1, 1, 0.1);
    routineReports()->reportHuntingCanceled();
    routineReports()->reportHuntingFailed(HuntFailure::NotEnoughFound);
    EXPECT_EQ(cancelled.count(), 0) << "the next hunt was told cancelled";
    EXPECT_EQ(f.target->desiredState(), VG::WantHunting);
    ASSERT_EVENTUALLY(f.routine->begun.load() == 2, 20000) << "the next hunt was never started";
    EXPECT_EQ(f.routine->jobId, 9);
    routineReports()->reportHuntingCompleted(9, {1, 0, 5, 0, 1, 6, 0, 0, 1});
    ASSERT_EQ(completed.count(), 1) << "the next hunt's placement was dropped";
    EXPECT_EQ(completed.at(0).at(0).toInt(), 9);
}

// The bound machine is changed while its camera system is slow to answer
// (the vision thread waits on it): the pictures the machine left still
// sends until its connection is let go are not shown as the next
// machine's table.
TEST(VisionSystemConnection, PicturesOfTheMachineLeftAreNotShownForTheNextOne)
{
    FakeCameraSystem fake;
    ASSERT_TRUE(fake.started());
    Fixture f;
    f.connectTo(fake);
    f.target->setToStreamOverhead();
    ASSERT_EVENTUALLY_EQ(f.system->currentVisionState(), VG::StreamOverhead, 20000);
    QSignalSpy images(f.target.get(), &VisionTargetQml::visionSystemSendImage);
    const cv::Mat frame(120, 240, CV_8UC3, cv::Scalar(10, 20, 30));
    f.provider->push(frame);
    ASSERT_EQ(images.count(), 1);

    ASSERT_TRUE(fake.command("set slow 8"));
    ASSERT_TRUE(fake.waitFor("CALL checkConnection"));
    f.target->connectToMachine(Machine::SORVEK_VANTA_32, "127.0.0.1", 0, 0, 32, 20);
    f.provider->push(frame);
    EXPECT_EQ(images.count(), 1) << "a picture of the machine left was shown for the next one";
    ASSERT_TRUE(fake.command("set slow 0"));
}

// The camera system goes away (killed, switched off) while the program
// streams its pictures, and comes back on other ports, again and again: each
// time the program connects anew and the pictures reach it, and the
// connections that ended leave no thread behind. (Every connection's
// preview provider stayed, held by its own carriage filter, with its
// threads: some five threads more for every loss of the camera system.)
TEST(VisionSystemConnection, ACameraSystemLostAgainAndAgainIsConnectedAnewLeavingNoThreadsBehind)
{
    auto fake = std::make_unique<FakeCameraSystem>(std::vector<std::string>{"tiles=1"});
    ASSERT_TRUE(fake->started());
    Program p(*fake);
    Program other(*fake); // never bound: it must see no picture
    p.inFront(true);
    p.target->connectToMachine(Machine::SORVEK_VANTA_24, "127.0.0.1", 0, 0, 24, 12);
    ASSERT_EVENTUALLY(p.streaming(), 30000);
    int threads = -1;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        fake.reset();
        ASSERT_EVENTUALLY(!p.system->isConnected(), 20000);
        fake = std::make_unique<FakeCameraSystem>(std::vector<std::string>{"tiles=1"});
        ASSERT_TRUE(fake->started());
        p.system->setCameraSystemPorts(fake->managerPort(), fake->transportPort());
        ASSERT_EVENTUALLY(p.streaming(), 30000);
        ASSERT_NO_FATAL_FAILURE(expectPictures(*fake, p, other, "after the camera system came back"));
        if (round == 1)
            threads = ProcessReadings::entriesOf(QStringLiteral("/proc/self/task"));
    }
    // Two connections later: the threads of the one then current are all
    // there is (one may still be ending).
    ASSERT_EVENTUALLY(ProcessReadings::entriesOf(QStringLiteral("/proc/self/task")) <= threads + 1, 10000)
        << ProcessReadings::entriesOf(QStringLiteral("/proc/self/task")) << " threads, " << threads
        << " with the second connection";
}

// Records the previews a provider sends; the first one can be held up to
// stand for a slow vision system.
class RecordingImageReceiver : public VisionSystemImageReceiver
{
public:
    RecordingImageReceiver()
        : VisionSystemImageReceiver(std::weak_ptr<VisionSystem>())
    {
    }
    bool enqueueImage(const cv::Mat &image) override
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++received;
        last = image.clone();
        entered.notify_all();
        released.wait(lock, [this] { return !hold; });
        return true;
    }
    std::mutex mutex;
    std::condition_variable entered;
    std::condition_variable released;
    bool hold = false;
    int received = 0;
    cv::Mat last;
};

ImageData_Wrapper frameOf(const cv::Mat &mat, const char (&format)[5], int sourceId)
{
    ImageMetadata meta;
    meta.sourceId = sourceId;
    return ImageData_Wrapper(std::make_shared<ImageData_CVMat>(mat, fourCC(format), 0, 0), meta);
}

TEST(PreviewImageProvider, CarriageFramesReachTheReceiverThroughABoundedQueue)
{
    FakeCameraSystem fake({"carriage=2"});
    ASSERT_TRUE(fake.started());
    auto rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
    auto relay = std::make_shared<ImageRelay>(nullptr, "127.0.0.1", fake.transportPort());
    auto provider = std::make_shared<StandInProvider>();
    auto receiver = std::make_shared<RecordingImageReceiver>();
    provider->setVisionSystemReceiver(receiver);
    ASSERT_TRUE(provider->init(rpc, relay, rpc->enumerateCameras()));
    // With two carriage cameras the last one is used, over its whole frame.
    ASSERT_TRUE(fake.waitFor("CALL connectCameraToFilter carriage-1 7"));
    ASSERT_TRUE(fake.waitFor("CALL set_HALFSCALE_ROI_AVG_UYVY_CONTROL 21 2592 1944"));
    provider->startCarriageStreaming();
    ASSERT_TRUE(fake.waitFor("CALL startStreaming 21"));

    const cv::Mat pixels(6, 8, CV_8UC3, cv::Scalar(1, 2, 3));
    {
        std::unique_lock<std::mutex> lock(receiver->mutex);
        receiver->hold = true;
    }
    provider->enqueueImage(frameOf(pixels, "RGB3", 21));
    {
        std::unique_lock<std::mutex> lock(receiver->mutex);
        ASSERT_TRUE(receiver->entered.wait_for(lock, std::chrono::seconds(10), [&] { return receiver->received == 1; }));
    }
    // While the vision system is slow, frames of other sources are not
    // queued and the carriage queue keeps only the newest frames.
    provider->enqueueImage(frameOf(pixels, "RGB3", 99));
    for (int i = 0; i < 50; ++i)
        provider->enqueueImage(frameOf(pixels, "RGB3", 21));
    {
        std::unique_lock<std::mutex> lock(receiver->mutex);
        receiver->hold = false;
    }
    receiver->released.notify_all();
    const int expected = 1 + int(PreviewImageProvider::MaxQueuedCarriageFrames);
    ASSERT_EVENTUALLY(([&] { std::lock_guard<std::mutex> l(receiver->mutex); return receiver->received; }()) == expected,
                      10000);
    {
        std::lock_guard<std::mutex> l(receiver->mutex);
        EXPECT_EQ(receiver->last.at<cv::Vec3b>(2, 3), cv::Vec3b(1, 2, 3));
    }
    // A frame in another pixel format is dropped with a warning.
    LogCapture log;
    provider->enqueueImage(frameOf(pixels, "UYVY", 21));
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Received incompatible image.")), 10000);
    std::lock_guard<std::mutex> l(receiver->mutex);
    EXPECT_EQ(receiver->received, expected);
}

} // namespace
