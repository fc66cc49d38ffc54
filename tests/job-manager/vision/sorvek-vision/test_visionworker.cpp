/*
 * Tests a worker that waits for camera images and control answers, first through its single waits
 * and then through whole runs on a thread pool. In the wait tests a second thread blocks inside
 * the worker while the test thread calls the slots that should, or should not, end the wait. In
 * the run tests, lambdas and direct connections on the worker's signals play the capture source,
 * and signal spies record the outcome. Those runs share the static abort flag, so the fixture sets
 * it back around each test.
 */
#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"

#include <gtest/gtest.h>

#include <atomic>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Opens the waits of the worker to the test.
class ProbeWorker : public VisionWorker
{
public:
    ProbeWorker() : VisionWorker(advanced) {}
    // Static, so it already has its value when the base constructor reads it; an ordinary member
    // would be initialised only after the base.
    static inline const bool advanced = false;

    // Sets the flags by hand, because the tests using this class call the waits and slots without
    // starting a run.
    void startListening(bool connected)
    {
        m_running = true;
        m_captureSourceConnected = connected;
    }
    bool waitForLens(bool reset, int timeoutMs) { return waitForImage(m_lens, reset, timeoutMs); }
    bool targetReached() const { return m_targetReached; }
    // Also lowers the reached flag, so a true seen later can only come from a position check made
    // after this call.
    void setTarget(double x, double y, double z)
    {
        m_targetPosition[0] = x, m_targetPosition[1] = y, m_targetPosition[2] = z;
        m_targetReached = false;
    }
    int streaming() const { return m_streamingCameras; }
    bool waitForControl(int id, QList<int> devices, int timeoutMs)
    {
        return requestAndWaitForControl(id, devices, timeoutMs);
    }
    v4l2_queryctrl answer() { return control(); }
};

// QSignalSpy keeps signal arguments as QVariants and queued calls copy them, and both need these
// types known to the meta-type system. Without this the spied images and error codes could not be
// read back.
void registerTypes()
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
}

} // namespace

// The time-out is 500 ms and the check comes after 700 ms, so only the announcement for device 2
// can still be holding the wait open.
TEST(VisionWorkerWaits, AnnouncedImageExtendsTheWaitUntilDelivered)
{
    ProbeWorker worker;
    worker.startListening(true);
    worker.imageIncomming(2);
    auto result = QtConcurrent::run([&] { return worker.waitForLens(false, 500); });
    QTest::qWait(700); // past the time-out, the image is still announced
    EXPECT_FALSE(result.isFinished());
    worker.imageReady(2, cv::Mat(4, 4, CV_8UC3, cv::Scalar(1, 2, 3)));
    result.waitForFinished();
    EXPECT_TRUE(result.result());
}

// An image announced and never delivered ends the wait after a bounded time.
TEST(VisionWorkerWaits, AnnouncedImageNeverDeliveredStillTimesOut)
{
    ProbeWorker worker;
    worker.startListening(true);
    worker.imageIncomming(2);
    // Started before the wait, so the measured time includes all of it and the lower bound of 200
    // ms holds. The 10 s limit below is only a ceiling for the test.
    QElapsedTimer timer;
    timer.start();
    auto result = QtConcurrent::run([&] { return worker.waitForLens(false, 200); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.isFinished(); }, 10000));
    EXPECT_FALSE(result.result());
    EXPECT_GE(timer.elapsed(), 200);
}

TEST(VisionWorkerWaits, EmptyImageDoesNotCount)
{
    ProbeWorker worker;
    worker.startListening(true);
    auto result = QtConcurrent::run([&] { return worker.waitForLens(false, 300); });
    // This may run before or after the other thread has entered the wait. The expected result is
    // the same either way: the wait runs out and returns false.
    worker.imageReady(2, cv::Mat());
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.isFinished(); }, 10000));
    EXPECT_FALSE(result.result());
}

TEST(VisionWorkerSlots, TargetReachedAndStreamingMask)
{
    ProbeWorker worker;
    worker.startListening(true);
    // With a target of -1 on the axes, an arbitrary position counts as reached.
    worker.setTarget(-1, -1, -1);
    worker.checkTargetReached(AxisPositionType{3.0, 4.0, 1.0});
    EXPECT_TRUE(worker.targetReached());
    // In x, one unit of position is 1200 units of target. The next position gives 1200 + 10 =
    // 1210, which is too far off, while the one after gives 1209, which is close enough.
    worker.setTarget(1200, 2400, 1000);
    worker.checkTargetReached(AxisPositionType{1.0 + 10.0 / 1200, 2.0, 1.0});
    EXPECT_FALSE(worker.targetReached());
    worker.checkTargetReached(AxisPositionType{1.0 + 9.0 / 1200, 2.0, 1.0});
    EXPECT_TRUE(worker.targetReached());
    // The first argument is the device, the second its state. States 2 and 3 set the device's bit,
    // state 1 does not, and device 7 is ignored: bits 2 and 0 give 4 + 1 = 5. State 0 for device 2
    // then clears its bit and leaves 1.
    worker.updateState(2, 2);
    worker.updateState(0, 3);
    worker.updateState(1, 1);
    worker.updateState(7, 2);
    EXPECT_EQ(worker.streaming(), 5);
    worker.updateState(2, 0);
    EXPECT_EQ(worker.streaming(), 1);
}

// The camera server answers control requests in the order they were made:
// answers to requests made before (the focus asked for when a camera opens)
// arrive while the worker waits for its own, and are not taken for it.
TEST(VisionWorkerWaits, AControlWaitTakesOnlyTheAnswerItAskedFor)
{
    static constexpr int kExposure = 0x9A0902, kFocus = 0x9A090A;
    const auto answer = [](int id, int value) {
        v4l2_queryctrl control{};
        control.id = quint32(id);
        control.default_value = value;
        return control;
    };
    ProbeWorker worker;
    worker.startListening(true);
    QList<int> asked;
    // Holds the camera whose own answer is still owed, or -1 for none. It is atomic because the
    // slot writes it on the worker's thread while the test thread polls it.
    std::atomic<int> pending{-1};
    // The direct connection runs this on the thread that emits, so both unwanted answers are in
    // place before the worker continues past its request.
    QObject::connect(
        &worker, &VisionWorker::signal_requestControl, &worker,
        [&](int camera, int) {
            asked << camera;
            worker.controlReady(camera, answer(kFocus, 250));                 // asked for earlier
            worker.controlReady(camera == 0 ? 1 : 0, answer(kExposure, 40)); // another camera's
            pending = camera;
        },
        Qt::DirectConnection);
    v4l2_queryctrl taken{};
    auto result = QtConcurrent::run([&] {
        // With an empty device list the worker asks cameras 0 and 1 in turn, and each has to be
        // answered before the wait returns.
        const bool got = worker.waitForControl(kExposure, {}, 5000);
        taken = worker.answer();
        return got;
    });
    // Its own answer comes a little later.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Reading and resetting in one step gives each request exactly one proper answer. The
            // 30 ms pause leaves the worker waiting with only the wrong answers at hand.
            const int camera = pending.exchange(-1);
            if (camera >= 0) {
                QTest::qWait(30);
                worker.controlReady(camera, answer(kExposure, 626));
            }
            return result.isFinished();
        },
        20000));
    EXPECT_TRUE(result.result());
    EXPECT_EQ(asked, (QList<int>{0, 1}));
    EXPECT_EQ(int(taken.id), kExposure);
    // A value of 250 would mean the focus answer was taken, and 40 the other camera's.
    EXPECT_EQ(taken.default_value, 626);
}

// Runs workers on a pool of its own with a single thread.
class VisionWorkerRun : public testing::Test
{
protected:
    void SetUp() override
    {
        registerTypes();
        VisionWorker::s_abort = false;
        pool.setMaxThreadCount(1);
    }
    void TearDown() override
    {
        // The flag goes up first so that a worker left running by a failed assertion can end;
        // otherwise waitForDone could block for good. It is lowered again for later tests, and
        // deletions still queued are then carried out.
        VisionWorker::s_abort = true;
        pool.waitForDone();
        VisionWorker::s_abort = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A capture source that is up: answers the worker's start at once.
    static void connectSource(VisionWorker *worker)
    {
        // Runs on the emitting thread; a queued call would have to wait for the test's event loop.
        QObject::connect(worker, &VisionWorker::signal_running, worker, &VisionWorker::captureSourceConnected,
                         Qt::DirectConnection);
    }
    QThreadPool pool;
    const bool advanced = false;
};

// Nothing answers signal_running here, so the worker never learns of a capture source.
TEST_F(VisionWorkerRun, WithoutCaptureSourceReportsAndDeletesItself)
{
    auto *worker = new VisionWorker(advanced);
    worker->nextLensFrame();
    QPointer<VisionWorker> alive(worker);
    QSignalSpy errors(worker, &VisionWorker::signal_error);
    QSignalSpy finished(worker, &VisionWorker::finished);
    pool.start(worker);
    ASSERT_TRUE(errors.wait(10000));
    EXPECT_EQ(errors.at(0).at(0).value<VisionWorker::ERROR_CODES>(), VisionWorker::ERROR_INVALID_CAPTURE_SOURCE);
    // The test never deletes the worker. The QPointer turns null once the worker is destroyed, and
    // on this path finished is not emitted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(VisionWorkerRun, UnpreparedWorkerReportsInvalidModeThenFinishes)
{
    // No frame or capture mode is requested before the start, which leaves the worker without a
    // valid mode.
    auto *worker = new VisionWorker(advanced);
    connectSource(worker);
    QSignalSpy errors(worker, &VisionWorker::signal_error);
    QSignalSpy finished(worker, &VisionWorker::finished);
    pool.start(worker);
    ASSERT_TRUE(finished.wait(10000));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).value<VisionWorker::ERROR_CODES>(), VisionWorker::ERROR_INVALID_MODE);
}

TEST_F(VisionWorkerRun, AbortDuringImageWaitEndsWithoutError)
{
    auto *worker = new VisionWorker(advanced);
    worker->nextLensFrame();
    connectSource(worker);
    QSignalSpy errors(worker, &VisionWorker::signal_error);
    QSignalSpy finished(worker, &VisionWorker::finished);
    QSignalSpy frames(worker, &VisionWorker::signal_FrameReady);
    // The flag is raised on the worker's own thread during the emit, so it is already up when the
    // code after the request runs.
    QObject::connect(worker, &VisionWorker::signal_requestNewImage, worker, [] { VisionWorker::s_abort = true; },
                     Qt::DirectConnection);
    pool.start(worker);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(errors.count(), 0);
    EXPECT_EQ(frames.count(), 0);
}

// The door frame is composed from the cameras' last stored images, which
// the capture source hands back at once.
TEST_F(VisionWorkerRun, DoorFrameFromStoredImages)
{
    CameraDevice left(QSize(2592, 1944)), right(QSize(2592, 1944));
    auto *worker = new VisionWorker(advanced);
    worker->nextDoorFrame(&left, &right, QSizeF(20, 12));
    connectSource(worker);
    QObject receiver;
    // The receiver belongs to the test thread, so this call is queued and runs from the event loop
    // inside finished.wait while the worker waits on its own thread.
    QObject::connect(worker, &VisionWorker::signal_requestLastImage, &receiver, [worker](int device) {
        worker->imageIncomming(device);
        worker->imageReady(device, cv::Mat(60, 80, CV_8UC3, cv::Scalar(device * 100, 0, 0)));
    });
    QSignalSpy frames(worker, &VisionWorker::signal_FrameReady);
    QSignalSpy requests(worker, &VisionWorker::signal_requestNewImage);
    QSignalSpy finished(worker, &VisionWorker::finished);
    pool.start(worker);
    ASSERT_TRUE(finished.wait(15000));
    ASSERT_EQ(frames.count(), 1);
    const cv::Mat frame = frames.at(0).at(0).value<cv::Mat>();
    // Two images 80 pixels wide stand side by side: 160 by 60. Spread over a width of 20 that
    // makes 8 pixels per unit. Column 100 lies in the right half, so it shows the colour of device
    // 1, which is 1 * 100.
    EXPECT_EQ(frame.size(), cv::Size(160, 60));
    EXPECT_DOUBLE_EQ(frames.at(0).at(1).toDouble(), 160.0 / 20);
    EXPECT_EQ(frame.at<cv::Vec3b>(0, 100), cv::Vec3b(100, 0, 0));
    EXPECT_EQ(requests.count(), 6); // two up front, one per wait, two for the next frame
}

TEST_F(VisionWorkerRun, CaptureModeWithUnknownModeEndsAtOnce)
{
    auto *worker = new VisionWorker(advanced);
    worker->changeCaptureMode(5, nullptr, nullptr, nullptr);
    connectSource(worker);
    QSignalSpy changes(worker, &VisionWorker::signal_changeCaptureMode);
    QSignalSpy finished(worker, &VisionWorker::finished);
    pool.start(worker);
    ASSERT_TRUE(finished.wait(10000));
    // The mode change is still announced once before the worker finishes.
    EXPECT_EQ(changes.count(), 1);
}
