/*
 * Measures registration marks by driving the carriage over each expected one until its position
 * settles, then fits a transform from the input points to the measured ones. init must succeed
 * first, since it stores the connection, calibration and filter id that the hunt uses.
 * beginHunting starts a thread that requests one picture at a time and sleeps on m_condition until
 * enqueueImage stores it. m_mutex guards the picture and its arrival flag, and clearing m_running
 * ends the hunt at its next check. Each ending requests overhead streaming before it tells the
 * receiver.
 */
#include "common/vision/hunting/huntingroutineclassic.h"

#include "common/utilities/vision/imageprocessing.h"
#include "common/vision/calibrationtext.h"
#include "common/vision/camerarpc.h"
#include "common/vision/vision-system/visionsystemhuntingroutinereceiver_i.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/filter.h"
#include "embedded-repo/camera_system/imagedata_cvmat.h"
#include "embedded-repo/camera_system/imagerelay.h"
#include "embedded-repo/camera_system/reprojection.h"

#include "camerasystem_types.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>

#include <thrift/transport/TTransportException.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <stdexcept>

using apache::thrift::transport::TTransportException;
using namespace talvex::camerasystem;

namespace {

constexpr int32_t kStreamingOff = 0;
constexpr int32_t kStreamingOverhead = 1;
constexpr int32_t kStreamingCarriage = 2;
constexpr int32_t kCalibrationFile = 1;
constexpr int32_t kCameraSpecificFile = 2;
constexpr int32_t kCarriageFilterType = 7;
constexpr int kMaxRetries = 10;
constexpr float kConvergence = 0.001f;
constexpr int kMaxIterations = 150;

// Holds the place of a mark that was not found, so the measured list stays index for index with
// the input points until removeUnfoundPoints runs.
const cv::Point2f kNotFound(-FLT_MAX, -FLT_MAX);

// The marker itself is finite, so it needs the exact comparison; the finite test catches NaN and
// infinity.
bool isNotFound(const cv::Point2f &p)
{
    return (p.x == kNotFound.x && p.y == kNotFound.y) || !std::isfinite(p.x) || !std::isfinite(p.y);
}

// Logs an exception of the hunt (or of its ending) the way the hunt reports it.
void logHuntException(std::exception_ptr error)
{
    // Rethrowing gives the stored exception its type back. The transport handler must stay first,
    // since TTransportException derives from std::exception and would otherwise be logged as a
    // standard one.
    try {
        std::rethrow_exception(error);
    } catch (const TTransportException &e) {
        qDebug() << "Transport exception while hunting for circles: " << e.what();
    } catch (const std::exception &e) {
        const char *text = e.what();
        qDebug() << "Standard exception while hunting for circles: " << (text && *text ? text : "Unknown exception");
    } catch (...) {
        qDebug() << "Other exception while hunting for circles";
    }
}

// A three-channel 8-bit view of an image buffer, no copy; empty when the
// buffer does not hold what its size claims.
cv::Mat viewOf(const ImageData_I &image)
{
    // Widened to 64 bits before multiplying: 50000 by 50000 pixels need 7500000000 bytes, which
    // would overflow an int. A 640 by 480 picture needs 921600, and a larger buffer is accepted
    // too.
    const int64_t needed = int64_t(image.rows()) * int64_t(image.cols()) * 3;
    if (image.rows() <= 0 || image.cols() <= 0 || !image.data() || int64_t(image.byteSize()) < needed)
        return {};
    return cv::Mat(image.rows(), image.cols(), CV_8UC3, image.data());
}

} // namespace

HuntingRoutineClassic::~HuntingRoutineClassic()
{
    stopHunting();
}

void HuntingRoutineClassic::stopHunting()
{
    {
        // Changed under the mutex so that the hunting thread cannot test the flag, miss the
        // notification and then sleep out the full picture timeout.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_condition.notify_all();
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_huntingThread.joinable())
        return;
    if (m_huntingThread.get_id() == std::this_thread::get_id())
        m_huntingThread.detach(); // never join the own thread; it is ending
    else
        m_huntingThread.join();
}

// Returns false without a connection or a carriage camera, which includes a failed enumeration, as
// that gives an empty list. A failure to connect the filter reaches the caller as an exception.
bool HuntingRoutineClassic::init(const std::shared_ptr<CameraRPC> &cameraRpc,
                                 const std::shared_ptr<ImageRelay> &imageRelay,
                                 const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> &receiver)
{
    m_cameraRpc = cameraRpc;
    {
        std::lock_guard<std::mutex> lock(m_receiverMutex);
        m_receiver = receiver;
    }
    if (!m_cameraRpc)
        return false;

    std::string cameraId;
    bool haveCarriage = false;
    for (const Camera_Info &camera : m_cameraRpc->enumerateCameras()) {
        if (camera.cameraType == 1 || camera.cameraType == 4) {
            cameraId = camera.uniqueId;
            haveCarriage = true;
        }
    }
    if (!haveCarriage) {
        qDebug() << "Did not find a carriage camera while initializing hunting routine. Init failed.";
        return false;
    }
    m_carriageCameraId = cameraId;

    const cv::FileStorage calibration = openCalibrationText(m_cameraRpc->readFile(kCalibrationFile));
    m_cameraMatrix = readCalibrationMatrix(calibration, "camMat" + cameraId);
    m_distortion = readCalibrationMatrix(calibration, "distCoeffs" + cameraId);
    const cv::FileStorage pose = openCalibrationText(m_cameraRpc->readCameraSpecificFile(kCameraSpecificFile, cameraId));
    m_rvec = readCalibrationMatrix(pose, "rvec" + cameraId);
    m_tvec = readCalibrationMatrix(pose, "tvec" + cameraId);

    m_filterId = m_cameraRpc->connectWholeFrameFilter(cameraId, kCarriageFilterType);

    const std::shared_ptr<Filter_I> filter = makeFilter(9, true, 2);
    filter->setReceiver(shared_from_this());
    if (imageRelay)
        imageRelay->addImageReceiver(uint32_t(m_filterId), filter);
    return true;
}

void HuntingRoutineClassic::setImageReceiver(const std::shared_ptr<VisionSystemImageReceiver> &receiver)
{
    std::lock_guard<std::mutex> lock(m_receiverMutex);
    m_imageReceiver = receiver;
}

// Gives a strong reference, so the receiver stays alive during the report. Null once the receiver
// is gone.
std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> HuntingRoutineClassic::receiver()
{
    std::lock_guard<std::mutex> lock(m_receiverMutex);
    return m_receiver.lock();
}

// Keeps only the newest picture. A delivery waits here while the hunting thread holds m_mutex,
// which it does from its request until the picture is worked through, except while it sleeps
// waiting for the arrival.
bool HuntingRoutineClassic::enqueueImage(ImageData_Wrapper image)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lastImage = std::move(image);
        m_imageArrived = true;
    }
    m_condition.notify_one();
    return true;
}

void HuntingRoutineClassic::beginHunting(int jobId, const std::vector<cv::Point2f> &initialGuesses,
                                         const std::vector<cv::Point2f> &inputList, const double resolutionX,
                                         const double resolutionY, const double targetRadius)
{
    // A hunt still ending here was ended by the vision system before it
    // asked for this one: telling its cancel now would be taken for the end
    // of this hunt (and the vision system, which waits here for its start,
    // would wait for the report for good).
    m_replacing = true;
    // Leaves the old thread joined or detached, which must come before the assignment below:
    // assigning to a joinable std::thread terminates the process.
    stopHunting();
    m_replacing = false;
    std::lock_guard<std::mutex> lock(m_threadMutex);
    // Set before the thread starts, because the thread takes a false flag for a cancel.
    m_running = true;
    try {
        m_huntingThread = std::thread(&HuntingRoutineClassic::huntForAllCirclesThreadFunc, this, jobId,
                                      initialGuesses, inputList, resolutionX, resolutionY, targetRadius);
    } catch (...) {
        m_running = false;
        throw;
    }
}

// Only asks for the end and returns without joining; the hunting thread notices at its next check
// and reports the cancel itself through doCancel.
void HuntingRoutineClassic::cancelHunting(bool)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_condition.notify_all();
}

void HuntingRoutineClassic::huntForAllCirclesThreadFunc(int jobId, std::vector<cv::Point2f> initialGuesses,
                                                        std::vector<cv::Point2f> inputList, double resolutionX,
                                                        double resolutionY, double targetRadius)
{
    try {
        qDebug() << "Set streaming mode carriage.";
        m_cameraRpc->setStreamingMode(kStreamingOff);
        m_cameraRpc->setStreamingMode(kStreamingCarriage);
        m_cameraRpc->setAutoExposure(m_carriageCameraId, true);

        if (m_cameraMatrix.empty() || m_rvec.empty() || m_tvec.empty())
            throw std::runtime_error("The carriage camera has no calibration");
        // Positions worked out from a damaged calibration are no places on
        // the table: the carriage is not sent there.
        if (!isUsableCameraModel(m_cameraMatrix, m_distortion, m_rvec, m_tvec, false))
            throw std::runtime_error("The carriage camera's calibration is damaged");
        const cv::Point2f reference = nadirImagePoint(m_cameraMatrix, m_rvec, m_tvec, cv::Mat());
        const double scale = pixelsPerUnit(m_cameraMatrix, m_rvec, m_tvec, reference);

        std::vector<cv::Point2f> measured;
        for (const cv::Point2f &guess : initialGuesses) {
            if (!m_running) {
                doCancel();
                return;
            }
            cv::Point2f position = carriagePositionForTarget(guess, reference, m_cameraMatrix, m_distortion, m_rvec,
                                                             m_tvec, kMaxIterations);
            qDebug().nospace() << "Hunt for target at ( " << guess.x << ", " << guess.y << " )";
            int passes = 0;
            bool found = false;
            cv::Point2f mark = kNotFound;
            for (;;) {
                if (!m_running) {
                    doCancel();
                    return;
                }
                qDebug().nospace() << "Moving carriage to: (" << position.x << ", " << position.y << ")";
                m_cameraRpc->gotoPoint(position.x, position.y);

                qDebug() << "Requesting image.";
                // The lock is taken before the request so that a quick answer cannot be stored and
                // then wiped by the reset below before the wait begins. wait_for releases it while
                // sleeping.
                std::unique_lock<std::mutex> lock(m_mutex);
                m_cameraRpc->getImages(m_filterId, 1);
                // Only a picture delivered after this request answers it.
                m_imageArrived = false;
                const bool answered = m_condition.wait_for(lock, kImageTimeout,
                                                           [this] { return m_imageArrived || !m_running; });
                // A cancel is tested before the timeout, so a hunt stopped during the wait ends as
                // cancelled rather than as a missing picture.
                if (!m_running) {
                    // doCancel locks m_mutex itself, and std::mutex is not recursive, so keeping
                    // the lock here would deadlock.
                    lock.unlock();
                    doCancel();
                    return;
                }
                if (!answered)
                    throw std::runtime_error("No picture from the carriage camera");

                qDebug() << "Received image";
                const ImageData_Wrapper image = m_lastImage;
                cv::Mat view = viewOf(image);
                if (view.empty())
                    throw std::runtime_error("The carriage camera's picture does not match its size");

                qDebug() << "Calling find circles";
                char tag[128];
                std::snprintf(tag, sizeof tag, "artwork_fiducial_%5.4f_%5.4f", position.x, position.y);
                bool circleFound = false;
                // The radius limits lie a quarter either side of the expected one. At 10 pixels
                // per unit and a target radius of 3, they are 22.5 and 37.5 pixels.
                const cv::Point2f circle = findCircleClosestToPoint(
                    view, reference, 0.75 * scale * targetRadius, 1.25 * scale * targetRadius, 25.0, 200.0, 10,
                    "images", tag, &circleFound);
                // A miss is never a mark, whatever point the finder gave.
                circleFound = circleFound && !isNotFound(circle) && circle.x >= 0 && circle.y >= 0
                              && circle.x < view.cols && circle.y < view.rows;

                // Sent before a miss is handled, so pictures without a circle are forwarded too.
                // The clone gives this image pixels of its own, apart from the camera's buffer.
                sendImage(ImageData_Wrapper(std::make_shared<ImageData_CVMat>(view.clone(), image.pixelFormat(),
                                                                              image.extraA(), image.extraB()),
                                            ImageMetadata()));

                if (!circleFound) {
                    qDebug() << "Unable to find circle in image.";
                    m_imageArrived = false;
                    break;
                }

                qDebug() << "Process circles.";
                std::vector<cv::Point2f> undistorted;
                // Passing the camera matrix again as the new projection keeps the result in
                // pixels; without it undistortPoints returns normalized coordinates.
                cv::undistortPoints(std::vector<cv::Point2f>{circle}, undistorted, m_cameraMatrix, m_distortion,
                                    cv::noArray(), m_cameraMatrix,
                                    cv::TermCriteria(cv::TermCriteria::COUNT, kMaxIterations, 0.001));
                const cv::Point3f onTable =
                    backProjectToPlane(undistorted.at(0), m_cameraMatrix, m_rvec, m_tvec, 0, 0, 1, 0);
                // The back projection is relative to the carriage, so the carriage position is
                // added. An offset of (0.5, -0.2) seen from (100, 50) puts the mark at (100.5,
                // 49.8).
                mark = cv::Point2f(onTable.x + position.x, onTable.y + position.y);
                const cv::Point2f next = carriagePositionForTarget(mark, reference, m_cameraMatrix, m_distortion,
                                                                   m_rvec, m_tvec, kMaxIterations);
                // Compares the carriage position just used with the one the measured mark calls
                // for. From (10, 5) to (10.0003, 5.0004) is 0.0005, which is close enough; 0.002
                // would cost another pass.
                const float delta = float(cv::norm(position - next));
                qDebug().nospace() << "Measured: (" << qRound(circle.x) << ", " << qRound(circle.y) << ")";
                qDebug().nospace() << "Target  : (" << reference.x << ", " << reference.y << ")";
                qDebug().nospace() << "Delta   : (" << position.x - next.x << ", " << position.y - next.y
                                   << ") -> " << delta << " of " << kConvergence;
                if (delta <= kConvergence) {
                    qDebug() << "Found center of registration mark.";
                    found = true;
                }
                position = next;
                m_imageArrived = false;
                lock.unlock();
                if (found)
                    break;
                // Allows 11 passes: the first look plus ten corrections. After that the mark
                // counts as not found, even though a last measurement exists.
                if (++passes > kMaxRetries)
                    break;
            }
            qDebug() << "Retries:" << std::min(passes, kMaxRetries) << "of" << kMaxRetries;
            if (!m_running) {
                doCancel();
                return;
            }
            measured.push_back(found ? mark : kNotFound);
        }

        if (!m_running) {
            doCancel();
            return;
        }
        if (!removeUnfoundPoints(inputList, measured)) {
            doFinishFailure(HuntFailure::InputOutputMismatch);
            return;
        }
        // Two pairs are the least that fix a similarity transform: its rotation, scale and two
        // shifts are four unknowns, and a pair gives two equations.
        if (measured.size() >= 2)
            doFinishSuccess(jobId, inputList, measured, resolutionX, resolutionY);
        else
            doFinishFailure(HuntFailure::NotEnoughFound);
    } catch (...) {
        // An exception that escaped a std::thread function would terminate the process. Unwinding
        // has already released the picture lock when claimEnding takes m_mutex.
        logHuntException(std::current_exception());
        doFinishFailure(HuntFailure::Unknown);
    }
}

// Filters both lists by the same index so the pairs stay matched. Inputs A, B, C with B unmeasured
// become A, C beside their two measurements. On a length mismatch neither list is changed.
bool HuntingRoutineClassic::removeUnfoundPoints(std::vector<cv::Point2f> &inputList,
                                                std::vector<cv::Point2f> &measured)
{
    if (inputList.size() != measured.size())
        return false;
    std::vector<cv::Point2f> keptInput;
    std::vector<cv::Point2f> keptMeasured;
    for (size_t i = 0; i < measured.size(); ++i) {
        if (isNotFound(measured[i]))
            continue;
        keptInput.push_back(inputList[i]);
        keptMeasured.push_back(measured[i]);
    }
    inputList = std::move(keptInput);
    measured = std::move(keptMeasured);
    return true;
}

// Called with m_mutex held, so m_receiverMutex is taken second; code that needs both must keep
// that order.
void HuntingRoutineClassic::sendImage(const ImageData_Wrapper &image)
{
    std::shared_ptr<VisionSystemImageReceiver> receiver;
    {
        std::lock_guard<std::mutex> lock(m_receiverMutex);
        receiver = m_imageReceiver.lock();
    }
    if (!receiver) {
        std::cout << "Shared pointer for receiver in huntingroutine no longer exists. " << std::endl;
        return;
    }
    const cv::Mat view = viewOf(image);
    if (view.empty())
        return;
    qDebug() << "Sending image.";
    receiver->enqueueImage(view);
}

// Decides the race between a result and a cancel: the exchange gives true only to the call that
// found the flag set. A cancel arriving later changes nothing, and the result is still reported.
bool HuntingRoutineClassic::claimEnding()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running.exchange(false);
}

// Logs a failed call instead of throwing, so that the ending can still be reported when the
// connection is lost.
void HuntingRoutineClassic::restoreOverheadStreaming()
{
    try {
        m_cameraRpc->setStreamingMode(kStreamingOverhead);
    } catch (...) {
        logHuntException(std::current_exception());
    }
}

// Runs on the hunting thread, whichever thread asked for the cancel. Overhead streaming is
// requested even when the end is not told.
void HuntingRoutineClassic::doCancel()
{
    qDebug() << "Hunting process aborted.";
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    restoreOverheadStreaming();
    if (m_replacing.load()) {
        qDebug() << "The hunt before has ended for the next one; its end is not told.";
        return;
    }
    if (const auto r = receiver())
        r->reportHuntingCanceled();
    else
        qDebug() << "Vision shared pointer no longer exists.";
}

void HuntingRoutineClassic::doFinishFailure(HuntFailure::Reason reason)
{
    // A cancel that came first wins: the hunt ends as cancelled.
    if (!claimEnding()) {
        doCancel();
        return;
    }
    qDebug() << "Hunting process failed:" << reason;
    restoreOverheadStreaming();
    if (const auto r = receiver())
        r->reportHuntingFailed(reason);
    else
        qDebug() << "Vision shared pointer no longer exists.";
}

void HuntingRoutineClassic::doFinishSuccess(int jobId, const std::vector<cv::Point2f> &inputList,
                                            const std::vector<cv::Point2f> &measured, double resolutionX,
                                            double resolutionY)
{
    // A cancel that came first wins: never report a hunt the operator
    // stopped as a found result.
    if (!claimEnding()) {
        doCancel();
        return;
    }
    qDebug() << "Hunting process finished successfully.";
    restoreOverheadStreaming();
    const auto r = receiver();
    if (!r) {
        qDebug() << "Vision shared pointer no longer exists.";
        return;
    }
    bool ok = false;
    cv::Mat transform;
    // A fit that throws becomes a failure report here. Left to the thread's handler, it would find
    // the ending already claimed and be reported as cancelled.
    try {
        transform = estimateScaledSimilarityTransform(inputList, measured, resolutionX, resolutionY, ok);
    } catch (...) {
        logHuntException(std::current_exception());
        ok = false;
    }
    if (!ok || transform.rows != 3 || transform.cols != 3) {
        qDebug() << "Vision system could not calculate hunting routine transform!";
        r->reportHuntingFailed(HuntFailure::InputOutputMismatch);
        return;
    }
    transform.convertTo(transform, CV_64F);
    VisionSystemHuntingRoutineReceiver_I::Transform t{};
    // Filled row by row: index 5 takes row 1, column 2.
    for (int i = 0; i < 9; ++i)
        t[size_t(i)] = transform.at<double>(i / 3, i % 3);
    r->reportHuntingCompleted(jobId, t);
}
