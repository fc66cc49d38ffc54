/*
 * Checks the steps around the door camera calibration and then the complete job. The first tests
 * call the orientation, target correction and calibration functions directly. For the job,
 * DoorCalibrationRun starts a VisionWorker in a thread pool and answers its requests for images,
 * controls and positions from the test's event loop, using rendered scenes with known cameras. The
 * constructor returns after the worker is done, and the last two tests only read the results and
 * errors it collected.
 */
#include "chessboardtarget.h"

#include "common/machine-control/hid/sorvek.h"
#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <opencv2/calib3d.hpp>

#include <atomic>

namespace {

// The second camera: same rotation and lens as the default scene, but another position.
ChessboardScene rightScene()
{
    ChessboardScene scene;
    scene.centre = (cv::Mat_<double>(3, 1) << 30.0, 14.0, -32.0);
    cv::Mat R;
    cv::Rodrigues(scene.rvec, R);
    // A target point X appears in the camera at R * X + tvec, and the centre itself must land on
    // zero. So tvec has to be recomputed whenever the centre changes.
    scene.tvec = -R * scene.centre;
    return scene;
}

} // namespace


TEST(ChessboardOrientation, UprightAndTurnedTargets)
{
    const cv::Mat image = ChessboardScene().render();
    SorvekCalibrationParams params;
    // The result is 1 for an upright target, -1 for one turned by 180 degrees, and 0 when no
    // pattern or no image is there to decide from.
    EXPECT_EQ(checkPatternOrientation({image}, params), 1);
    cv::Mat turned;
    cv::rotate(image, turned, cv::ROTATE_180);
    EXPECT_EQ(checkPatternOrientation({turned}, params), -1);
    EXPECT_EQ(checkPatternOrientation({cv::Mat(200, 200, CV_8UC3, cv::Scalar(90, 90, 90))}, params), 0);
    EXPECT_EQ(checkPatternOrientation({}, params), 0);

    const cv::Mat frame = sideBySideFrame(cv::Mat(4, 6, CV_8UC3, cv::Scalar(1, 1, 1)), cv::Mat(4, 6, CV_8UC3, cv::Scalar(2, 2, 2)));
    EXPECT_EQ(frame.size(), cv::Size(12, 4));
    // Row 3, column 6 is the first column of the second image, because the first one fills columns
    // 0 to 5.
    EXPECT_EQ(frame.at<cv::Vec3b>(3, 6), cv::Vec3b(2, 2, 2));
}

TEST(TargetCorrection, MeasuredPointsAndInterpolation)
{
    // The real target is shifted and slightly stretched against its design.
    auto real = [](float x, float y) { return std::pair<float, float>(x * 1.002f + 0.1f, y * 0.999f - 0.05f); };
    TargetPointMap map;
    // Only even coordinates are measured, 21 * 15 = 315 points, so a point with an odd coordinate
    // has to be interpolated.
    for (int x = 0; x <= 40; x += 2)
        for (int y = 0; y <= 28; y += 2)
            map[{x, y}] = real(float(x), float(y));
    const TargetPointMap before = map;
    // The first point takes the value measured at (4, 6), which is (4.108, 5.944), and keeps its
    // height of 0.5. (5, 7) is not measured and is interpolated to about (5.11, 6.943). -0.5 is
    // looked up as 0, where rounding down would give -1.
    const CorrespondenceList in{{{4.7f, 6.2f, 0.5f}, {10, 20}}, {{5, 7, 0}, {30, 40}}, {{-0.5f, 2, 0}, {1, 2}}};
    const CorrespondenceList out = applyTargetCorrection(in, map);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].first, cv::Point3f(real(4, 6).first, real(4, 6).second, 0.5f)); // the key's value, as measured
    EXPECT_NEAR(out[1].first.x, real(5, 7).first, 1e-4);
    EXPECT_NEAR(out[1].first.y, real(5, 7).second, 1e-4);
    EXPECT_EQ(out[1].second, cv::Point2f(30, 40));
    EXPECT_EQ(out[2].first.x, real(0, 2).first);
    // Interpolated points must not be added to the caller's map, or later lookups would treat them
    // as measured.
    EXPECT_EQ(map, before);

    // Neighbours on one line are skipped for the third choice.
    EXPECT_TRUE(isWellPlacedNeighbour({{0, 0}, {1, 0}}, {0, 1}));
    // Three points determine a plane mapping only if they do not lie on one line; (2, 0) and
    // (0.05, 0) both lie on the line through the first two.
    EXPECT_FALSE(isWellPlacedNeighbour({{0, 0}, {1, 0}}, {2, 0}));
    EXPECT_FALSE(isWellPlacedNeighbour({{0, 0}, {1, 0}}, {0.05f, 0}));

    // Too few measured points determine nothing: the point stays.
    TargetPointMap small{{{0, 0}, {0.1f, 0.1f}}, {{2, 0}, {2.1f, 0.1f}}, {{0, 2}, {0.1f, 2.1f}}};
    std::pair<float, float> point(1.5f, 1.5f);
    EXPECT_FALSE(interpolateFromNeighbors(small, point, 6));
    EXPECT_EQ(point, std::make_pair(1.5f, 1.5f));
}

TEST(CalibrateCameraFromCorrespondences, TooFewPointsGiveMinusOne)
{
    cv::Mat K, D, r, t;
    EXPECT_EQ(calibrateCameraFromCorrespondences({}, cv::Mat(10, 10, CV_8UC3), SorvekCalibrationParams(), K, D, r, t),
              -1);
    EXPECT_EQ(calibrateCameraFromCorrespondences({{{1, 1, 0}, {5, 5}}}, cv::Mat(), SorvekCalibrationParams(), K, D, r, t),
              -1);
    // After a refused calibration the camera matrix is still empty, so a caller cannot mistake it
    // for a result.
    EXPECT_TRUE(K.empty());
}

namespace {

// Task mode 6 against two known door cameras: the camera server and the
// machine are played by the test. tableReaches says whether the machine's
// table arrives at the upper height; the images follow the height reached.
struct DoorCalibrationRun
{
    // One entry per completion signal, each holding that signal's arguments.
    QList<QList<QVariant>> complete;
    QList<int> errors;
    bool finished = false;

    explicit DoorCalibrationRun(bool tableReaches)
    {
        // Qt can only carry these types through queued connections and signal spies once they are
        // registered.
        qRegisterMetaType<cv::Mat>("cv::Mat");
        qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
        // Per camera, the target at table height 0 and 6.
        const cv::Mat images[2][2] = {{ChessboardScene().render(1.0, 1, 0.0), ChessboardScene().render(1.0, 2, 6.0)},
                                      {rightScene().render(1.0, 3, 0.0), rightScene().render(1.0, 4, 6.0)}};
        // Selects the second index of images: 1 is the target at height 6, 0 at height 0. A stuck
        // table starts at 0, so the images requested for height 6 already show the lower position.
        std::atomic<int> height{tableReaches ? 1 : 0}; // the list starts with 6

        QTemporaryDir folder;
        SorvekCalibrationParams params;
        params.mp_imageNamePrefix = folder.path().toStdString();
        params.TableHeights = {6.0, 0.0};
        params.ExposureValues = {-4};
        XmlCalibrationData data;
        data.setCalibrationTarget(params.ChessboardTargetPointsToMeasure, params.ChessboardTargetPointsToMeasure);

        Sorvek machine;
        CameraDevice left(QSize(2592, 1944)), right(QSize(2592, 1944));
        const bool advanced = false;
        auto *worker = new VisionWorker(advanced);
        worker->chessboardCalibrationRoutine(&machine, &left, &right, QSizeF(40, 28), data, params);
        // The direct connection runs the slot at once in the emitting thread, instead of queueing
        // it for the thread the worker object belongs to.
        QObject::connect(worker, &VisionWorker::signal_running, worker, &VisionWorker::captureSourceConnected,
                         Qt::DirectConnection);
        QObject source;
        // Each request is answered with the announcement first and then the image. The context
        // object source makes requests from the pool thread run in the test's thread, where the
        // event loop delivers them.
        QObject::connect(worker, &VisionWorker::signal_requestNewImage, &source, [worker, &images, &height](int device) {
            if (device == 0 || device == 1) {
                worker->imageIncomming(device);
                worker->imageReady(device, images[device][height]);
            }
        });
        QObject::connect(worker, &VisionWorker::signal_requestControl, &source, [worker](int device, int id) {
            v4l2_queryctrl answer{};
            answer.id = quint32(id);
            answer.default_value = 314;
            worker->controlReady(device, answer);
        });
        // The carriage is where the task sends it: the machine reports both
        // table heights in turn, or only the lower one when its table is stuck.
        QTimer positions;
        int tick = 0;
        QObject::connect(&positions, &QTimer::timeout, &machine, [&machine, &tick, tableReaches] {
            // With a working table the reports alternate, 0.025 first and 6.025 next. Both lie
            // 0.025 above the nominal height, so the job has to accept a small deviation. A stuck
            // table reports 0.025 every time.
            const bool upper = tableReaches && (tick++ % 2);
            emit machine.signal_currentPositionUpdate(AxisPositionType{-1.5, 0.0, upper ? 6.025 : 0.025});
        });
        positions.start(10);
        // Queued to the same receiver as the image requests, so the switch to the lower images
        // keeps its place among them: a request the worker emits after this frame finds height
        // already 0.
        QObject::connect(worker, &VisionWorker::signal_FrameReady, &source, [&height] { height = 0; },
                         Qt::QueuedConnection);

        // The spies are attached before the worker starts, since a signal emitted earlier would be
        // lost.
        QSignalSpy completeSpy(worker, &VisionWorker::signal_chessboardCalibrationRoutineComplete);
        QSignalSpy errorSpy(worker, &VisionWorker::signal_error);
        QSignalSpy finishedSpy(worker, &VisionWorker::finished);
        QThreadPool pool;
        pool.start(worker);
        // Waiting runs the event loop that serves the timer and the queued requests; blocking here
        // without it would leave the worker unanswered. After two minutes wait() gives up and
        // finished stays false.
        finished = finishedSpy.wait(120000);
        // The worker uses the machine, the cameras and the images through pointers and references
        // to locals, so its run must be over before the constructor returns.
        pool.waitForDone();
        for (const QList<QVariant> &args : completeSpy)
            complete.append(args);
        for (const QList<QVariant> &args : errorSpy)
            errors.append(args.at(0).toInt());
    }
};

} // namespace

TEST(DoorCalibrationJob, CalibratesBothDoorCameras)
{
    const DoorCalibrationRun run(true);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.errors.count(), 0);
    ASSERT_EQ(run.complete.count(), 1);
    const QList<QVariant> result = run.complete.at(0);
    EXPECT_GT(result.at(0).toDouble(), 0);
    EXPECT_LT(result.at(0).toDouble(), 0.3);
    EXPECT_LT(result.at(1).toDouble(), 0.3);
    const ChessboardScene truthLeft, truthRight = rightScene();
    for (int side = 0; side < 2; ++side) {
        // Each side occupies four consecutive arguments: distortion, rotation and translation are
        // at 3, 4 and 5 for the left camera and at 7, 8 and 9 for the right.
        const cv::Mat rvec = result.at(4 + 4 * side).value<cv::Mat>(), tvec = result.at(5 + 4 * side).value<cv::Mat>();
        // The translation vector is not the camera's position. The pose inverts the extrinsics,
        // and its last column can be compared with the true centre.
        const cv::Mat pose = CameraDevice::poseFromExtrinsics(rvec, tvec);
        const cv::Mat truth = side == 0 ? truthLeft.centre : truthRight.centre;
        EXPECT_LT(cv::norm(pose(cv::Rect(3, 0, 1, 3)), truth), 0.02) << side;
        const cv::Mat truthR = side == 0 ? truthLeft.rvec : truthRight.rvec;
        EXPECT_LT(rotationAngleDegrees(rvec, truthR), 0.1) << side;
        const cv::Mat D = result.at(3 + 4 * side).value<cv::Mat>();
        EXPECT_NEAR(D.at<double>(0), -0.10, 0.005) << side;
        EXPECT_NEAR(D.at<double>(1), 0.04, 0.002) << side;
    }
}

// The table never reaches the upper calibration height: the images of that
// height show the target at the lower one, and a calibration made from them
// maps the table out of true. The job ends with an error and hands nothing on.
TEST(DoorCalibrationJob, ATableThatNeverReachesItsHeightGivesNoCalibration)
{
    const DoorCalibrationRun run(false);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.complete.isEmpty());
    // Comparing the whole list checks the code and also that the error is reported exactly once.
    EXPECT_EQ(run.errors, QList<int>{VisionWorker::ERROR_CALIBRATION_FAILED});
}
