/*
 * Drives the two door cameras through a series of exposures and turns the images into an
 * orientation verdict or into a pair of camera models. Both jobs first check the cameras, wait for
 * the USB machine and read the exposure, then set exposure and focus and take images for each
 * exposure step. The calibration repeats this at each table height, matches the images to target
 * points and pools these matches per camera until one fit at the end. Its order matters: the table
 * must arrive before images are taken and may move on only after the last one. Results and errors
 * leave through signals.
 */
#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"

#include "common/utilities/vision/imageprocessing.h"

#include <QDebug>

#include <opencv2/imgproc.hpp>

#include <cmath>

// The door-camera calibration jobs of the worker: the orientation check of
// the chessboard target (mode 9) and the chessboard calibration (mode 6).

namespace {

// Sent as the ppi of each side-by-side frame in both jobs.
constexpr double kSideBySidePPI = 104.0;

// Works on a copy, so the caller's parameters keep their own prefix while left and right images
// get separate names.
SorvekCalibrationParams withPrefix(SorvekCalibrationParams params, const std::string &prefix)
{
    params.mp_imageNamePrefix = prefix;
    return params;
}

} // namespace

// Tests both sides before it returns, so two missing cameras give two error signals and not just
// the first.
bool VisionWorker::checkDoorCameras()
{
    if (!m_leftCamera)
        emit signal_error(ERROR_INVALID_LEFT_CAMERA);
    if (!m_rightCamera)
        emit signal_error(ERROR_INVALID_RIGHT_CAMERA);
    return m_leftCamera && m_rightCamera;
}

// Takes the control's default value, not its present setting, and falls back to step 5 when no
// answer comes within 5 seconds. Both jobs overwrite the step as soon as their exposure loop
// starts.
void VisionWorker::readDoorExposure()
{
    if (requestAndWaitForControl(kExposureControl, {}, 5000)) {
        m_exposureStep = CameraDevice::absoluteToExposureValue(control().default_value);
    } else {
        qWarning() << "Couldn't get Exposure";
        m_exposureStep = 5;
    }
}

// Waits for a fresh image up to attempts times and keeps only the last. With checkFirst false, a
// failure before the final wait is forgiven: for two attempts, a miss followed by a hit succeeds,
// while a hit followed by a miss fails. On failure the list is left unchanged.
bool VisionWorker::takeImage(ImageSlot &slot, int attempts, std::vector<cv::Mat> &into, bool checkFirst)
{
    bool ok = true;
    for (int i = 0; i < attempts; ++i) {
        const bool got = waitForImage(slot, true, 10000);
        if (i + 1 == attempts || checkFirst)
            ok = ok && got;
        if (!ok)
            return false;
    }
    // The clone gives the list pixels of its own, so a later image in the slot can't alter one
    // already collected.
    into.push_back(image(slot).clone());
    return true;
}

// Tries the exposures in turn and stops at the first that settles the matter. A good result on
// both sides ends the job without an error signal from here.
void VisionWorker::_checkChessboardOrientation()
{
    if (!checkDoorCameras())
        return;
    if (!waitForUSB())
        return;
    readDoorExposure();
    const XmlCalibrationData data = xmlData();
    const std::vector<int> steps = m_sorvekCalibrationParams.ExposureValues;
    const std::string base = m_sorvekCalibrationParams.mp_imageNamePrefix.value_or("./");
    std::vector<cv::Mat> left, right;
    for (int v : steps) {
        m_exposureStep = v;
        // The results of these control calls are not checked: a control that times out does not
        // end the job, but a missing image below does. Device 0 is the left camera and 1 the
        // right.
        setAndWaitForControl(kExposureControl, CameraDevice::exposureValueToAbsolute(v), {0, 1}, 5000);
        setAndWaitForControl(kFocusControl, data.m_leftDoorCameraSettings.focusAbsolute, {0}, 5000);
        setAndWaitForControl(kFocusControl, data.m_rightDoorCameraSettings.focusAbsolute, {1}, 5000);
        if (!takeImage(m_left, 2, left) || !takeImage(m_right, 1, right))
            return;
        emit signal_FrameReady(sideBySideFrame(left.back(), right.back()), kSideBySidePPI);
        // The lists grow with each exposure, so at the third step each side is judged on three
        // images, not on the newest alone.
        const int P = checkPatternOrientation(left, withPrefix(m_sorvekCalibrationParams, base + "/left_"));
        const int Q = checkPatternOrientation(right, withPrefix(m_sorvekCalibrationParams, base + "/right_"));
        if (P == 1 && Q == 1)
            return;
        if (P == -1 && Q == -1) {
            emit signal_error(ERROR_CALIBRATION_TARGET_NOT_FOUND);
            return;
        }
        // One side at -1 is enough to end the job, even if the other is still undecided. Only when
        // neither side is -1 and at least one is not yet 1 does the next exposure follow.
        if (P == -1 || Q == -1) {
            emit signal_error(ERROR_CAMERA_MOUNTED_INCORRECTLY);
            return;
        }
    }
    // Reached when no exposure settled both sides. If exactly one side is then 1, the mounting is
    // blamed; if neither is, the target counts as not found.
    const int P = checkPatternOrientation(left, m_sorvekCalibrationParams);
    const int Q = checkPatternOrientation(right, m_sorvekCalibrationParams);
    if (P == 1 && Q == 1)
        return;
    emit signal_error(P == 1 || Q == 1 ? ERROR_CAMERA_MOUNTED_INCORRECTLY : ERROR_CALIBRATION_TARGET_NOT_FOUND);
}

// Collects the squares of all exposures of one height into a single record list, then matches them
// together with the markers. The parameters come by value, so the prefix can be rewritten for each
// image.
CorrespondenceList VisionWorker::processChessboardImage(std::vector<cv::Mat> images, double tableHeight,
                                                        VideoCapture::DEVICE_CAM camera,
                                                        SorvekCalibrationParams params)
{
    const std::string t = params.mp_imageNamePrefix.value_or("./");
    params.mp_imageNamePrefix.reset();
    qDebug() << "Top of processChessboardImage.  lpBaseName= " << QString::fromStdString(t);
    const char *side = camera == VideoCapture::LEFT_CAMERA ? "left" : "right";
    std::vector<IntensitySquare> records;
    int i = 1;
    for (const cv::Mat &image : images) {
        cv::Mat gray;
        // The conversion needs a colour image; OpenCV throws on an empty or single-channel one.
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
        const QString tag = QString::asprintf("height_%03.1f_%s_exposure_num_%02d_", tableHeight, side, i);
        // With the prefix base/left, height 0.5 and the first image this gives
        // base/left_height_0.5_left_exposure_num_01_.
        params.mp_imageNamePrefix = t + "_" + tag.toStdString();
        qDebug() << "processChessboardImage, first loop.  aParams.mp_imageNamePrefix= "
                 << QString::fromStdString(*params.mp_imageNamePrefix);
        const std::vector<Square> squares = findChessboardCorners(gray, params);
        const std::vector<IntensitySquare> found = sampleContourIntensities(gray, squares, params);
        records.insert(records.end(), found.begin(), found.end());
        qDebug() << (camera == VideoCapture::LEFT_CAMERA ? "Left camera, image " : "Right camera, image ") << i
                 << " found " << squares.size() << " contours.";
        writeDebugImage(withPrefix(params, t), image, "/_%03.1f_%s_exposure_num_%02d_raw.edi", tableHeight, side, i);
        ++i;
    }
    params.mp_imageNamePrefix =
        QString::asprintf("%s_height_%03.1f_%s_fit_H_", t.c_str(), tableHeight, side).toStdString();
    qDebug() << "processChessboardImage, Before ArUco / findCorrespondences.  aParams.mp_imageNamePrefix= "
             << QString::fromStdString(*params.mp_imageNamePrefix);
    const SquareList markers = detectArUcoMarkers(images, params, float(tableHeight));
    // front() on an empty vector is undefined, so no images means no correspondences.
    if (images.empty())
        return {};
    return computeCorrespondences(images.front(), records, markers, tableHeight, params);
}

// Gathers matches over all heights in two versions, nominal and corrected by the measured target,
// then fits each camera. Only the corrected fits are handed on.
void VisionWorker::_chessboardCalibrationRoutine()
{
    const std::string base = m_sorvekCalibrationParams.mp_imageNamePrefix.value_or("./");
    const SorvekCalibrationParams leftParams = withPrefix(m_sorvekCalibrationParams, base + "/left");
    const SorvekCalibrationParams rightParams = withPrefix(m_sorvekCalibrationParams, base + "/right");
    const XmlCalibrationData data = xmlData();
    if (!data.m_hasCalibrationTarget) {
        qDebug() << "Didn't find calibration target measured points....";
        return;
    }
    TargetPointMap map;
    // Pairs go by index, so the shorter list sets the limit: 80 nominal and 78 measured points
    // give 78 pairs.
    const size_t n = std::min(data.m_calibrationTargetNominalPoints.size(), data.m_calibrationTargetMeasuredPoints.size());
    for (size_t i = 0; i < n; ++i) {
        const cv::Point2f nominal = data.m_calibrationTargetNominalPoints[i];
        const cv::Point2f measured = data.m_calibrationTargetMeasuredPoints[i];
        // The key drops the fraction of the nominal point: (3.0, 4.9) becomes (3, 4). Nominal
        // points that share a key overwrite each other, and the last one stays.
        const std::pair<int, int> key(int(nominal.x), int(nominal.y));
        map[key] = {measured.x, measured.y};
        qDebug() << "Building point map: (" << key.first << "," << key.second << ") -> (" << measured.x << ","
                 << measured.y << ")";
    }
    if (!checkDoorCameras())
        return;
    if (!waitForUSB())
        return;
    readDoorExposure();

    const SorvekCalibrationParams &p = m_sorvekCalibrationParams;
    const std::vector<int> steps = p.ExposureValues;
    const std::vector<double> heights = p.TableHeights;
    // Carriage positions are scaled by 1200 and heights by 1000, then truncated: a home of 2.5
    // gives 3000, and a thickness of 0.125 at height 0.5 gives 625.
    const int x = int(p.CarriageHomeX * 1200), y = int(p.CarriageHomeY * 1200);
    CorrespondenceList leftNominal, leftCorrected, rightNominal, rightCorrected;
    cv::Mat leftBase, rightBase;
    for (size_t hi = 0; hi < heights.size(); ++hi) {
        const double h = heights[hi];
        qDebug() << "TableHeight loop in _chessboardCalibrationRoutine() ";
        // Images of a table that never reached this height would be taken
        // for this height and bend the calibration out of true.
        if (!moveAndWait(x, y, int((p.ChessboardTargetThickness + h) * 1000))) {
            qWarning() << "The table did not reach the calibration height" << h;
            // A stop also makes the move return false, so the error is sent only when the job was
            // not aborted.
            if (!aborted())
                emit signal_error(ERROR_CALIBRATION_FAILED);
            return;
        }
        // New lists for each height, because all images in one list are processed with that one
        // height.
        std::vector<cv::Mat> left, right;
        int k = 1;
        for (int v : steps) {
            m_exposureStep = v;
            qDebug() << "Current exposure 1: " << v;
            setAndWaitForControl(kExposureControl, CameraDevice::exposureValueToAbsolute(v), {0}, 5000);
            sleepAndCheckAbort(1500);
            setAndWaitForControl(kExposureControl, CameraDevice::exposureValueToAbsolute(v), {1}, 5000);
            sleepAndCheckAbort(1500);
            setAndWaitForControl(kFocusControl, data.m_leftDoorCameraSettings.focusAbsolute, {0}, 5000);
            setAndWaitForControl(kFocusControl, data.m_rightDoorCameraSettings.focusAbsolute, {1}, 5000);
            if (!takeImage(m_left, 2, left)) {
                qDebug() << "waitForImge(m_leftImageReady) failed.  Returning.";
                return;
            }
            // Unlike the left side, the right side may miss its first wait, as long as the second
            // brings an image.
            if (!takeImage(m_right, 2, right, false)) {
                qDebug() << "waitForImge(m_rightImageReady) failed.  Returning.";
                return;
            }
            // Keeps the middle exposure at height 0 as the base image for the fits: the third of
            // five steps, and also the third of four. The comparison is exact, so the heights must
            // include 0.0 for a base image to be set.
            if (h == 0.0 && k == int(steps.size()) / 2 + 1) {
                leftBase = left.back().clone();
                rightBase = right.back().clone();
            }
            emit signal_FrameReady(sideBySideFrame(left.back(), right.back()), kSideBySidePPI);
            ++k;
        }
        // Checked once, on all exposures of the first height, before any long processing. Only 1
        // passes here; an undecided side counts the same as a failed one.
        if (hi == 0) {
            const int P = checkPatternOrientation(left, leftParams);
            const int Q = checkPatternOrientation(right, rightParams);
            if (P != 1 && Q != 1) {
                emit signal_error(ERROR_CALIBRATION_TARGET_NOT_FOUND);
                return;
            }
            if (P != 1 || Q != 1) {
                emit signal_error(ERROR_CAMERA_MOUNTED_INCORRECTLY);
                return;
            }
        }
        // All images of this height are taken, so the table can already travel while they are
        // processed. The next round asks for the same position again and waits there. Sent any
        // earlier, the move would blur or falsify the images.
        if (hi + 1 < heights.size()) {
            sendMove(x, y, int((p.ChessboardTargetThickness + heights[hi + 1]) * 1000));
        }
        const CorrespondenceList l = processChessboardImage(left, h, VideoCapture::LEFT_CAMERA, leftParams);
        const CorrespondenceList lc = applyTargetCorrection(l, map);
        leftNominal.insert(leftNominal.end(), l.begin(), l.end());
        leftCorrected.insert(leftCorrected.end(), lc.begin(), lc.end());
        const CorrespondenceList r = processChessboardImage(right, h, VideoCapture::RIGHT_CAMERA, rightParams);
        const CorrespondenceList rc = applyTargetCorrection(r, map);
        rightNominal.insert(rightNominal.end(), r.begin(), r.end());
        rightCorrected.insert(rightCorrected.end(), rc.begin(), rc.end());
    }

    // Both fits of a camera fill the same matrices, so the corrected one must run second. The
    // nominal fit serves only the log, as a comparison.
    cv::Mat lK, lD, lR, lT, rK, rD, rR, rT;
    const double leftNominalError =
        calibrateCameraFromCorrespondences(leftNominal, leftBase, leftParams, lK, lD, lR, lT);
    qDebug() << "Left camera nominal values, reproj error: " << leftNominalError;
    const double leftError = calibrateCameraFromCorrespondences(leftCorrected, leftBase, leftParams, lK, lD, lR, lT);
    qDebug() << "Left camera corrected values, reproj error: " << leftError;
    const double rightNominalError =
        calibrateCameraFromCorrespondences(rightNominal, rightBase, rightParams, rK, rD, rR, rT);
    qDebug() << "Right camera nominal values, reproj error: " << rightNominalError;
    const double rightError =
        calibrateCameraFromCorrespondences(rightCorrected, rightBase, rightParams, rK, rD, rR, rT);
    qDebug() << "Right camera corrected values, reproj error: " << rightError;
    // A run stopped meanwhile hands nothing on: its stop already ended it.
    if (aborted())
        return;
    // A calibration the captured points could not determine is reported, and
    // nothing is handed on.
    if (leftError < 0 || rightError < 0) {
        // A negative error marks a failed fit. One failed side discards both cameras' results; a
        // failed nominal fit has no effect here.
        emit signal_error(ERROR_CALIBRATION_FAILED);
        return;
    }
    // Returns the table to the position of height 0 without waiting for its arrival.
    sendMove(x, y, int(p.ChessboardTargetThickness * 1000));
    // Copying a cv::Mat shares its data, so clones give the receivers matrices of their own.
    emit signal_chessboardCalibrationRoutineComplete(leftError, rightError, lK.clone(), lD.clone(), lR.clone(),
                                                     lT.clone(), rK.clone(), rD.clone(), rR.clone(), rT.clone());
}

