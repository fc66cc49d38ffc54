// The jobs that use the calibrated lens camera as a probe, run whole on the
// worker's pool thread against a machine that goes where it is sent and a
// lens camera that renders what it sees from there: the circle fiducial
// hunt and the measurement of the calibration target.
#include "fakesorvek.h"
#include "lensscene.h"

#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"
#include "job-manager/vision/sorvek-vision/xmlcalibrationdata.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>

#include <cmath>

namespace {

void registerTypes()
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
    qRegisterMetaType<PointList>("PointList");
}

// Starts worker with a capture source that is up and a lens camera that
// renders scene from the machine's position at every request.
struct LensRun
{
    FakeSorvek machine;
    CameraDevice lens{QSize(1600, 1200)};
    QObject source;
    QThreadPool pool;
    std::atomic<int> images{0};

    void start(VisionWorker *worker, const LensScene &scene)
    {
        QObject::connect(worker, &VisionWorker::signal_running, worker, &VisionWorker::captureSourceConnected,
                         Qt::DirectConnection);
        QObject::connect(worker, &VisionWorker::signal_requestNewImage, &source, [this, worker, &scene](int device) {
            if (device != 2)
                return;
            ++images;
            worker->imageIncomming(2);
            worker->imageReady(2, scene.render(cv::Point2d(machine.x / 1200.0, machine.y / 1200.0)));
        });
        pool.start(worker);
    }
};

struct HuntRow
{
    const char *name;
    bool withCircle;
    double gain;  // of the image-to-carriage homography against the true one
    bool iterate;
    bool found;
    int measurements; // -1: not checked
};

class CircleFiducialHunt : public ::testing::TestWithParam<HuntRow>
{
};

} // namespace

TEST_P(CircleFiducialHunt, EndsOnTheMarkOrReportsAMiss)
{
    registerTypes();
    VisionWorker::s_abort = false;
    const HuntRow &row = GetParam();
    LensScene scene;
    const cv::Point2f mark(5.0f, 3.0f);
    if (row.withCircle)
        scene.circles = {mark, {6.2f, 3.9f}};
    // The carriage position that puts the mark under the image centre.
    const cv::Point2d truth = cv::Point2d(mark) + scene.offset;
    const cv::Point2f start(float(truth.x + 0.06), float(truth.y - 0.04));

    LensRun run;
    const bool advanced = false;
    auto *worker = new VisionWorker(advanced);
    worker->huntForCircleFiducial(&run.machine, &run.lens, start, 0.0, scene.diameter / 2, scene.ppi, scene.cHi(row.gain),
                                  row.iterate);
    QSignalSpy complete(worker, &VisionWorker::signal_huntComplete);
    QSignalSpy frames(worker, &VisionWorker::signal_FrameReady);
    QSignalSpy errors(worker, &VisionWorker::signal_error);
    QSignalSpy finished(worker, &VisionWorker::finished);
    run.start(worker, scene);
    ASSERT_TRUE(finished.wait(120000));
    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(complete.count(), 1);
    const QPointF result = complete.at(0).at(0).toPointF();
    if (row.found) {
        // Within the tolerance and the machine's step of 1/1200 inch.
        EXPECT_NEAR(result.x(), truth.x, 0.002);
        EXPECT_NEAR(result.y(), truth.y, 0.002);
    } else {
        EXPECT_EQ(result, QPointF(-1, -1));
    }
    if (row.measurements >= 0) {
        EXPECT_EQ(frames.count(), row.measurements);
        EXPECT_EQ(run.machine.moves.load(), row.measurements);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LensProbe, CircleFiducialHunt,
    ::testing::Values(HuntRow{"FoundAfterCorrections", true, 1.0, true, true, -1},
                      // Every correction overshoots to the other side as far: never within tolerance.
                      HuntRow{"OvershootNeverConverges", true, 2.0, true, false, 11},
                      // One measurement only: its correction is far above the tolerance.
                      HuntRow{"SingleMeasurementTooFar", true, 1.0, false, false, 1},
                      HuntRow{"NoCircleInTheImage", false, 1.0, true, false, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CircleFiducialHuntJob, WithoutLensCameraReportsErrorAndNeverMoves)
{
    registerTypes();
    VisionWorker::s_abort = false;
    LensScene scene;
    LensRun run;
    const bool advanced = false;
    auto *worker = new VisionWorker(advanced);
    worker->huntForCircleFiducial(&run.machine, nullptr, {3.6f, 3.25f}, 0.0, 0.0625, 650, scene.cHi(), true);
    QSignalSpy complete(worker, &VisionWorker::signal_huntComplete);
    QSignalSpy errors(worker, &VisionWorker::signal_error);
    QSignalSpy finished(worker, &VisionWorker::finished);
    run.start(worker, scene);
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).value<VisionWorker::ERROR_CODES>(), VisionWorker::ERROR_INVALID_LENS_CAMERA);
    EXPECT_EQ(complete.count(), 0);
    EXPECT_EQ(run.machine.moves.load(), 0);
}

// The whole measurement of a chessboard target lying turned by 0.3 degree
// near the estimated table offset: every measured corner lands where the
// target really puts it.
TEST(TargetMeasurementJob, MeasuresTheTargetCornersOnTheTable)
{
    registerTypes();
    VisionWorker::s_abort = false;
    LensScene scene;
    scene.chessboard = true;
    const double turn = 0.3 * CV_PI / 180;
    scene.targetToTable = cv::Matx33d(std::cos(turn), -std::sin(turn), 0.82, std::sin(turn), std::cos(turn), 0.69, 0, 0, 1);

    XmlCalibrationData data;
    data.setLensCameraOffset(QPointF(scene.offset.x, scene.offset.y));
    data.setLensCameraPPI(scene.ppi);
    data.setLensCameraRotation(scene.rotationDegrees);
    data.setCHi(scene.cHi());
    data.setIHc(scene.cHi().inv());
    SorvekCalibrationParams params;
    params.ChessboardTargetPointsToMeasure = {{2, 2}, {4, 2}, {4, 4}, {2, 4}, {3, 5}};

    LensRun run;
    const bool advanced = false;
    auto *worker = new VisionWorker(advanced);
    worker->computeTargetToMachineTransform(&run.machine, &run.lens, data, params, QSizeF(40, 28));
    QSignalSpy complete(worker, &VisionWorker::signal_updateTargetMeasurementComplete);
    QSignalSpy errors(worker, &VisionWorker::signal_error);
    QSignalSpy finished(worker, &VisionWorker::finished);
    run.start(worker, scene);
    ASSERT_TRUE(finished.wait(240000));
    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(complete.count(), 1);
    const PointList nominal = complete.at(0).at(0).value<PointList>();
    const PointList measured = complete.at(0).at(1).value<PointList>();
    ASSERT_EQ(nominal.size(), measured.size());
    // Four bootstrap corners and five measured ones; the filter keeps them all.
    EXPECT_EQ(nominal.size(), 9u);
    for (size_t i = 0; i < nominal.size(); ++i) {
        const cv::Vec3d t = scene.targetToTable * cv::Vec3d(nominal[i].x, nominal[i].y, 1);
        EXPECT_NEAR(measured[i].x, t[0], 0.005) << "corner " << nominal[i].x << "," << nominal[i].y;
        EXPECT_NEAR(measured[i].y, t[1], 0.005) << "corner " << nominal[i].x << "," << nominal[i].y;
    }
}
