#include "fakesorvek.h"
#include "lensscene.h"

#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"
#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>

#include <opencv2/imgproc.hpp>

#include <cmath>


TEST(LensCalibrationJob, MeasuresOffsetScaleAndRotation)
{
    qRegisterMetaType<cv::Mat>("cv::Mat");
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
    LensScene scene;
    SorvekCalibrationParams params;
    params.EngravedTargetPoints = {{1.5f, 1.5f}, {4.5f, 1.5f}};
    params.ImageToCarriageNumMeasurementsPerPoint = 2;
    scene.circles = params.EngravedTargetPoints;

    FakeSorvek machine;
    CameraDevice lens(QSize(1600, 1200));
    const bool advanced = false;
    auto *worker = new VisionWorker(advanced);
    {
        LogCapture log;
        worker->computeLensCameraToMachineTransform(&machine, &lens, params, QSizeF(40, 28),
                                                    QDateTime::currentDateTime());
        EXPECT_EQ(log.count(QStringLiteral("computeLensCameraToMachineTransform timer: ")), 1);
    }
    QObject::connect(worker, &VisionWorker::signal_running, worker, &VisionWorker::captureSourceConnected,
                     Qt::DirectConnection);
    QObject source;
    QObject::connect(worker, &VisionWorker::signal_requestNewImage, &source, [&](int device) {
        if (device != 2)
            return;
        worker->imageIncomming(2);
        worker->imageReady(2, scene.render(cv::Point2d(machine.x / 1200.0, machine.y / 1200.0)));
    });
    QSignalSpy complete(worker, &VisionWorker::signal_lensUpdateLensCameraCalibrationComplete);
    QSignalSpy errors(worker, &VisionWorker::signal_error);
    QSignalSpy finished(worker, &VisionWorker::finished);
    QThreadPool pool;
    pool.start(worker);
    ASSERT_TRUE(finished.wait(240000));
    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(complete.count(), 1);
    const QPointF offset = complete.at(0).at(0).toPointF();
    EXPECT_NEAR(offset.x(), scene.offset.x, 0.003);
    EXPECT_NEAR(offset.y(), scene.offset.y, 0.003);
    EXPECT_NEAR(complete.at(0).at(1).toDouble(), 650, 650 * 0.01);
    EXPECT_NEAR(complete.at(0).at(2).toDouble(), 0.5, 0.1);
    // cHi takes an image shift to the carriage move that undoes it.
    const cv::Mat cHi = complete.at(0).at(3).value<cv::Mat>();
    const cv::Point2f move = homographyDelta(cv::Point2f(900, 600), cv::Point2f(800, 600), cHi);
    EXPECT_NEAR(move.x, 100 / 650.0, 0.002); // the carriage follows the circle
    EXPECT_EQ(machine.x, 0);
    EXPECT_EQ(machine.z, 2000);
}

TEST(TargetMeasurementJob, RefusesAMissingOrImplausibleLensCalibration)
{
    qRegisterMetaType<VisionWorker::ERROR_CODES>("VisionWorker::ERROR_CODES");
    const struct
    {
        const char *name;
        bool calibrated;
        QPointF offset;
    } cases[] = {{"no lens calibration", false, {-1.4, 0.2}},
                 {"offset beyond the carriage", true, {-0.99, 0.2}},
                 {"offset y below the range", true, {-1.4, -0.51}}};
    for (const auto &c : cases) {
        FakeSorvek machine;
        CameraDevice lens(QSize(1600, 1200));
        XmlCalibrationData data;
        if (c.calibrated) {
            data.setLensCameraOffset(c.offset);
            data.setLensCameraPPI(650);
            data.setLensCameraRotation(0);
            data.setCHi(cv::Mat::eye(3, 3, CV_64F));
            data.setIHc(cv::Mat::eye(3, 3, CV_64F));
        }
        const bool advanced = false;
        auto *worker = new VisionWorker(advanced);
        worker->computeTargetToMachineTransform(&machine, &lens, data, SorvekCalibrationParams(), QSizeF(40, 28));
        QObject::connect(worker, &VisionWorker::signal_running, worker, &VisionWorker::captureSourceConnected,
                         Qt::DirectConnection);
        QSignalSpy errors(worker, &VisionWorker::signal_error);
        QSignalSpy finished(worker, &VisionWorker::finished);
        QThreadPool pool;
        pool.start(worker);
        ASSERT_TRUE(finished.wait(20000)) << c.name;
        ASSERT_EQ(errors.count(), 1) << c.name;
        EXPECT_EQ(errors.at(0).at(0).value<VisionWorker::ERROR_CODES>(), VisionWorker::ERROR_INVALID_LENS_CALIBRATION)
            << c.name;
        EXPECT_EQ(machine.moves, 0) << c.name;
    }
}

TEST(EngravedCircle, FindsTheCircleNearestTheCentre)
{
    cv::Mat image(1200, 1600, CV_8UC3);
    cv::RNG rng(5);
    rng.fill(image, cv::RNG::NORMAL, 90, 6);
    // Engraved circles show bright; 0.125 inch at 650 pixels per inch.
    const double radius = 0.125 * 650 / 2;
    cv::circle(image, cv::Point(int(851.5 * 256), int(617.25 * 256)), int(radius * 256), cv::Scalar(235, 235, 235),
               cv::FILLED, cv::LINE_AA, 8);
    cv::circle(image, cv::Point(200 * 256, 150 * 256), int(radius * 256), cv::Scalar(235, 235, 235), cv::FILLED,
               cv::LINE_AA, 8);
    SorvekCalibrationParams params;
    LogCapture log;
    const cv::Point2f centre = findCircle(image, params, "test");
    // One threshold, median and eroded image per threshold of the percentile band.
    const int thresholds = log.count(QStringLiteral("Saving threshold image: "));
    EXPECT_GE(thresholds, 19);
    EXPECT_EQ(log.count(QStringLiteral("Saving median image: ")), thresholds);
    EXPECT_EQ(log.count(QStringLiteral("Saving eroded image: ")), thresholds);
    EXPECT_EQ(log.count(QStringLiteral("test_thresh_")), 2 * thresholds);
    EXPECT_NEAR(centre.x, 851.5, 0.5);
    EXPECT_NEAR(centre.y, 617.25, 0.5);
    // The result circles are drawn into the caller's pixels.
    EXPECT_EQ(image.at<cv::Vec3b>(617, 852 + 50), cv::Vec3b(0, 255, 0));

    const cv::Mat empty(1200, 1600, CV_8UC3, cv::Scalar(90, 90, 90));
    EXPECT_EQ(findCircle(empty.clone(), params, "none"), cv::Point2f(0, 0));
}
