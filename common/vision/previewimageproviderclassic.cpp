/*
 * Builds one picture of the table from one or two overhead cameras. enqueueImage sorts arriving
 * images into a queue per filter; processImages takes one from each, renews the undistortion maps
 * when a pose or region has changed, and draws onto the lasting canvas m_previewImage. Meanwhile
 * visibleRectThreadFunc turns the shown part of the table into a pixel region for each camera.
 * Each request is kept in m_pendingRois, so that a later image can be matched to the table area it
 * was asked for. init has to set up roles, filters, regions and canvas before the two threads
 * start.
 */
#include "common/vision/previewimageproviderclassic.h"

#include "common/machine-control/machines/machine.h"
#include "common/utilities/vision/imageprocessing.h"
#include "common/vision/calibrationtext.h"
#include "common/vision/camerarpc.h"
#include "common/vision/visionglobal.h"
#include "embedded-repo/camera_system/filter.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/core/persistence.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

using namespace talvex::camerasystem;

namespace {

// The first file is read once and holds all cameras under keys that end in the camera id; the
// second is read separately for each camera.
constexpr int32_t kIntrinsicsFile = 1;
constexpr int32_t kExtrinsicsFile = 2;
constexpr int32_t kOverheadFilterType = 7;
constexpr int32_t kStreamingOverhead = 1;

// Rounds halves away from zero, 2.5 to 3 and -2.5 to -3. Map sizes and target rectangles both use
// it for an output area, so they come to the same number of pixels.
int nearest(double v)
{
    return int(std::lround(v));
}

// Size and type are compared first because cv::norm throws when they do not match. Two empty
// matrices are equal, and there is no tolerance.
bool differs(const cv::Mat &a, const cv::Mat &b)
{
    if (a.size() != b.size() || a.type() != b.type())
        return true;
    return !a.empty() && cv::norm(a, b, cv::NORM_INF) != 0;
}

// Areas that only touch count as disjoint: 0 to 10 and 10 to 20 give a width of 0, and the result
// is an all-zero rectangle, not one with a negative size.
cv::Rect_<float> intersect(const cv::Rect_<float> &a, const cv::Rect_<float> &b)
{
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    const float w = std::min(a.x + a.width, b.x + b.width) - x;
    const float h = std::min(a.y + a.height, b.y + b.height) - y;
    if (w <= 0 || h <= 0)
        return {};
    return {x, y, w, h};
}

} // namespace

PreviewImageProviderClassic::PreviewImageProviderClassic(int32_t machineType, float tableWidth, float tableHeight)
    : PreviewImageProvider(machineType, tableWidth, tableHeight)
{
}

// The threads must end here and not in the base destructor, because they use members of this
// class, which are gone by the time the base destructor runs.
PreviewImageProviderClassic::~PreviewImageProviderClassic()
{
    stopThreads();
}

void PreviewImageProviderClassic::stopThreads()
{
    stopCarriageThread();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_imagesCondition.notify_all();
    joinUnlessOwn(m_processThread);
    {
        // The empty block has a purpose: once this mutex has been held, the visible-area thread
        // has either seen m_running false or is already waiting, so the notification below cannot
        // slip in between its test and its sleep.
        std::lock_guard<std::mutex> lock(m_visibleAreaMutex);
    }
    m_visibleAreaCondition.notify_all();
    joinUnlessOwn(m_visibleAreaThread);
}

// Decides the coordinate system too: a galvo table has its origin in the centre, x from -W/2 to
// W/2, the others in a corner.
bool PreviewImageProviderClassic::isGalvo() const
{
    return Machine::driverFromType(Machine::MachineType(m_machineType)) == Machine::SORVEK_GALVO;
}

bool PreviewImageProviderClassic::init(const std::shared_ptr<CameraRPC> &cameraManager,
                                       const std::shared_ptr<ImageRelay> &imageRelay,
                                       const std::vector<Camera_Info> &cameras)
{
    // Holds all cameras for now; assignCameraRoles cuts the list down to the overhead ones.
    m_cameras = cameras;
    m_halfScaleMode = true;
    m_overlapInches = 1.0f;
    if (!PreviewImageProvider::init(cameraManager, imageRelay, cameras))
        return false;
    // Needs the camera reference stored by the base init.
    setPreviewMode(2);
    if (!assignCameraRoles())
        return false;

    const float W = m_tableWidth;
    const float H = m_tableHeight;
    if (isGalvo()) {
        if (W == 4.0f)
            m_activeGalvoCamera = m_galvoSmallFieldCamera;
        else if (W == 6.0f)
            m_activeGalvoCamera = m_galvoLargeFieldCamera;
        else
            qWarning() << "Unknown field size, expected 4.0 or 6.0, got " << W;
    }

    for (const Camera_Info &camera : m_cameras) {
        const std::string &id = camera.uniqueId;
        qDebug() << "Setting up filters for: " << id.c_str();
        // The zero entry matters: enqueueImage goes through these counts to see which camera has
        // not delivered yet.
        m_queuedCounts[id] = 0;
        const int32_t filterId = cameraManager->connectCameraToFilter(id, kOverheadFilterType);
        m_streamFilterIds.push_back(filterId);
        m_filterIds[id] = filterId;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The queue exists before the filter joins the relay, as enqueueImage ignores images
            // whose source has no queue.
            m_imageQueues[filterId].clear();
        }
        const std::shared_ptr<Filter_I> filter = makeFilter(9, true, 2);
        filter->setReceiver(sharedReceiver());
        if (imageRelay)
            imageRelay->addImageReceiver(uint32_t(filterId), filter);
    }

    const VisionGlobal::CameraOrientation orientation =
        VisionGlobal::expectedOverheadCameraOrientation(Machine::MachineType(m_machineType));
    const float ov = m_overlapInches;
    if (isGalvo()) {
        m_pixelsPerInch = 250;
        m_cameraRegions[m_activeGalvoCamera] = {-W / 2, -H / 2, W, H};
    } else {
        m_pixelsPerInch = 65;
        switch (orientation) {
        case VisionGlobal::LeftRight:
            // The two regions share a band of ov inches around the middle. With W = 24 and ov = 1
            // the first covers 0 to 12.5 and the second 11.5 to 24.
            m_cameraRegions[m_firstCamera] = {0, 0, W / 2 + ov / 2, H};
            m_cameraRegions[m_secondCamera] = {W / 2 - ov / 2, 0, W / 2 + ov / 2, H};
            break;
        case VisionGlobal::TopBottom:
            m_cameraRegions[m_firstCamera] = {0, 0, W, H / 2 + ov / 2};
            m_cameraRegions[m_secondCamera] = {0, H / 2 - ov / 2, W, H / 2 + ov / 2};
            break;
        case VisionGlobal::SingleCamera:
            m_cameraRegions[m_firstCamera] = {0, 0, W, H};
            break;
        default:
            qWarning() << "Unknown camera orientation - Assuming single camera.";
            m_cameraRegions[m_firstCamera] = {0, 0, W, H};
            break;
        }
    }

    const int ppi = m_pixelsPerInch;
    m_previewImage = cv::Mat(ppi * int(H), ppi * int(W), CV_8UC3, cv::Scalar(255, 255, 255));
    const cv::Rect_<float> r = m_cameraRegions[m_firstCamera];
    // The shared band in canvas pixels. For a 24 inch wide table, r.width is 12.5, so it starts at
    // int(11.5 * 65) = 747 and is 65 wide.
    if (!isGalvo() && orientation == VisionGlobal::LeftRight)
        m_overlapRect = cv::Rect(int((r.width - ov) * ppi), 0, int(ppi * ov), int(r.height * ppi));
    else if (!isGalvo() && orientation == VisionGlobal::TopBottom)
        m_overlapRect = cv::Rect(0, int((r.height - ov) * ppi), int(ppi * r.width), int(ppi * ov));
    // Cut to the canvas because taking a part of a Mat that reaches outside it throws.
    m_overlapRect &= cv::Rect(0, 0, m_previewImage.cols, m_previewImage.rows);
    if (!m_overlapRect.empty()) {
        // Each camera has its own copy of the band, since both draw to the same canvas pixels
        // there and the blend needs them apart.
        m_firstOverlapStrip = m_previewImage(m_overlapRect).clone();
        m_secondOverlapStrip = m_previewImage(m_overlapRect).clone();
    }

    m_imagesPending = false;
    m_running = true;
    // Started last: the threads read the regions, filter ids and canvas set above.
    m_processThread = std::thread([this] { processImages(); });
    m_visibleAreaThread = std::thread([this] { visibleRectThreadFunc(); });
    return true;
}

// Decides which camera is first, the one nearer the origin, from the calibrated poses and not from
// the order of the list. A missing or damaged calibration makes it fail; a system without overhead
// cameras does not.
bool PreviewImageProviderClassic::assignCameraRoles()
{
    m_overheadCameraCount = 0;
    m_uncalibratedCameras = false;
    if (!isInitialized()) {
        qWarning() << "setAdaptiveAutoExposure failed, not yet initialized.";
        return false;
    }
    const std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot assign camera roles, invalid lock: " << true;
        return false;
    }
    const bool galvo = isGalvo();
    std::vector<Camera_Info> overhead;
    for (const Camera_Info &camera : m_cameras) {
        const std::string &id = camera.uniqueId;
        qDebug() << "CamId : " << id.c_str() << " type: " << camera.cameraType;
        // The full frame sizes are needed later to cut regions to the frame and to tell half-scale
        // images from full ones.
        m_frameWidths[id] = client->getFrameWidth(id);
        m_frameHeights[id] = client->getFrameHeight(id);
        if (!camera.isOverheadCamera())
            continue;
        overhead.push_back(camera);
        ++m_overheadCameraCount;
        if (!galvo)
            continue;
        if (camera.cameraType == OVERHEAD_8_A || camera.cameraType == GALVO_4_A)
            m_galvoSmallFieldCamera = id;
        else if (camera.cameraType == OVERHEAD_8_B || camera.cameraType == GALVO_6_A)
            m_galvoLargeFieldCamera = id;
        else
            qWarning().nospace() << "Unexpected camera type.  Machine configured as galvo, but got camera type "
                                 << camera.cameraTypeName().c_str() << " valid types are: OVERHEAD_8_A OVERHEAD_8_B "
                                 << "GALVO_4_A GALVO_6_A ";
    }
    m_cameras = overhead;
    if (m_cameras.empty()) {
        qDebug() << "Did not find any overhead cameras in pip.";
        return true;
    }

    const cv::FileStorage intrinsics = openCalibrationText(client->readFile(kIntrinsicsFile));
    // Collected instead of returning at once, so the log names each camera with a bad calibration.
    bool failed = false;
    for (const Camera_Info &camera : m_cameras) {
        const std::string &id = camera.uniqueId;
        const cv::FileStorage extrinsics = openCalibrationText(client->readCameraSpecificFile(kExtrinsicsFile, id));
        // Taken after the remote read above, so the mutex is not held while waiting for the camera
        // system.
        std::lock_guard<std::mutex> lock(m_calibrationMutex);
        m_cameraMatrices[id] = readCalibrationMatrix(intrinsics, "camMat" + id);
        m_distCoeffs[id] = readCalibrationMatrix(intrinsics, "distCoeffs" + id);
        m_rvecs[id] = readCalibrationMatrix(extrinsics, "rvec" + id);
        m_tvecs[id] = readCalibrationMatrix(extrinsics, "tvec" + id);
        // Cloned because a plain cv::Mat assignment shares the data. Starting out equal, the two
        // poses show no change until an image brings another one.
        m_latestRvecs[id] = m_rvecs[id].clone();
        m_latestTvecs[id] = m_tvecs[id].clone();
        if (m_cameraMatrices[id].empty() || m_distCoeffs[id].empty() || m_rvecs[id].empty() || m_tvecs[id].empty()) {
            qCritical() << "One or more camera instrinsics or extrinsics failed to be read."
                        << m_cameraMatrices[id].empty() << m_distCoeffs[id].empty() << m_rvecs[id].empty()
                        << m_tvecs[id].empty();
            failed = true;
            continue;
        }
        // Values no projection can use would compose the preview of the
        // wrong place: refused like a missing calibration.
        if (!isUsableCameraModel(m_cameraMatrices[id], m_distCoeffs[id], m_rvecs[id], m_tvecs[id], true)
            || !isUsableTablePose(m_rvecs[id], m_tvecs[id])) {
            qCritical() << "The calibration of camera" << id.c_str() << "is damaged.";
            failed = true;
            continue;
        }
        const cv::Mat &rv = m_rvecs[id];
        const cv::Mat &tv = m_tvecs[id];
        if (rv.total() >= 3 && tv.total() >= 3) {
            // A pose within 0.001 of these six values counts as never calibrated. A tvec of (-12,
            // 11, 12.5) matches, one with 12.502 as its last value does not. Such a camera is only
            // flagged and still used.
            const double r[3] = {0, 0, -CV_PI / 2};
            const double t[3] = {-12, 11, 12.5};
            bool factory = true;
            for (int i = 0; i < 3; ++i)
                factory = factory && std::abs(rv.at<double>(i) - r[i]) <= 0.001
                          && std::abs(tv.at<double>(i) - t[i]) <= 0.001;
            if (factory) {
                qDebug() << "Camera has not been calibrated:" << id.c_str();
                m_uncalibratedCameras = true;
            }
        }
    }
    if (failed)
        return false;

    const VisionGlobal::CameraOrientation orientation =
        VisionGlobal::expectedOverheadCameraOrientation(Machine::MachineType(m_machineType));
    // Takes the calibration mutex itself, so it must not be called with that mutex held.
    const auto position = [this](const std::string &id) {
        std::lock_guard<std::mutex> lock(m_calibrationMutex);
        cv::Mat R;
        cv::Rodrigues(m_rvecs[id], R);
        // The pose maps table to camera, c = R * p + t, so the camera's centre is -R^-1 * t. For a
        // turn of -90 degrees about z and t = (-12, 11, 12.5) this gives (11, 12, -12.5), of which
        // x and y are returned.
        const cv::Mat p = -R.inv() * m_tvecs[id].reshape(1, 3);
        return cv::Point2d(p.at<double>(0), p.at<double>(1));
    };
    const std::string c0 = m_cameras[0].uniqueId;
    const std::string c1 = m_cameras.size() > 1 ? m_cameras[1].uniqueId : std::string();
    m_firstCamera = c0;
    m_secondCamera = "";
    if (orientation == VisionGlobal::LeftRight || orientation == VisionGlobal::TopBottom) {
        const bool alongX = orientation == VisionGlobal::LeftRight;
        const auto coordinate = [&](const std::string &id) {
            const cv::Point2d p = position(id);
            return alongX ? p.x : p.y;
        };
        bool swap;
        if (m_cameras.size() == 1) {
            // With one of two cameras present, its side of the middle decides. On a table 24 wide,
            // a camera at x = 18 becomes the second and the first id is left empty.
            swap = coordinate(c0) > (alongX ? m_tableWidth : m_tableHeight) * 0.5;
        } else {
            m_secondCamera = c1;
            // The smaller coordinate comes first, matching init, where the first region begins at
            // 0.
            swap = coordinate(c0) > coordinate(c1);
        }
        if (swap)
            std::swap(m_firstCamera, m_secondCamera);
    }
    return true;
}

// Carriage frames are handed to the base; the rest are queued by filter id and counted by camera
// id. Returns true for ignored images as well.
bool PreviewImageProviderClassic::enqueueImage(ImageData_Wrapper image)
{
    if (enqueueCarriageFrame(image))
        return true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const ImageMetadata metadata = image.metadata();
        // Looked up with find so that an unknown source does not create a queue.
        const auto queue = m_imageQueues.find(metadata.sourceId);
        if (queue == m_imageQueues.end())
            return true;
        if (isGalvo() && metadata.cameraID != m_activeGalvoCamera)
            return true;
        if (queue->second.size() >= MaxQueuedImages) {
            // Copied before pop_front destroys the frame it comes from.
            const std::string dropped = queue->second.front().metadata().cameraID;
            queue->second.pop_front();
            --m_queuedCounts[dropped];
            qDebug() << "Dropped image in pip. Queue full for camID: " << dropped.c_str();
        }
        queue->second.push_back(image);
        ++m_queuedCounts[metadata.cameraID];
        m_imagesPending = true;
        // With several cameras and full coverage, processing waits until each has an image, so one
        // cycle can draw them together. With partial coverage any image is enough, as a camera
        // that does not see the view is not waited for.
        if (!m_partialCoverage
            && VisionGlobal::expectedOverheadCameraCount(Machine::MachineType(m_machineType)) > 1) {
            // With counts of 2 and 0 the thread is left asleep; the image that turns the 0 into 1
            // wakes it.
            for (const auto &count : m_queuedCounts) {
                if (count.second == 0) {
                    m_imagesPending = false;
                    return true;
                }
            }
        }
    }
    if (m_imagesPending)
        m_imagesCondition.notify_one();
    return true;
}

// Takes at most one image per filter in each cycle. The matrices made from them are views of the
// buffers, so cycle has to live until the drawing is done.
void PreviewImageProviderClassic::processImages()
{
    while (m_running) {
        std::map<std::string, ImageData_Wrapper> cycle;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_imagesCondition.wait(lock, [this] { return m_imagesPending.load() || !m_running.load(); });
            if (!m_running)
                return;
            for (auto &queue : m_imageQueues) {
                if (queue.second.empty())
                    continue;
                ImageData_Wrapper image = queue.second.front();
                queue.second.pop_front();
                const std::string id = image.metadata().cameraID;
                --m_queuedCounts[id];
                cycle[id] = image;
                // One emptied queue is enough to wait again. From queues of 3 and 1 images one
                // cycle runs, and the two left over wait until enqueueImage sets the flag again.
                if (queue.second.empty())
                    m_imagesPending = false;
            }
        }
        cv::Mat result;
        const int count = VisionGlobal::expectedOverheadCameraCount(Machine::MachineType(m_machineType));
        bool ok = true;
        if (count == 1) {
            const std::string key = isGalvo() ? m_activeGalvoCamera : m_firstCamera;
            const auto it = cycle.find(key);
            cv::Mat input;
            cv::Rect region;
            // A missing image is not an error: input stays empty and the canvas is sent as it was.
            if (it != cycle.end() && !getInputImage(it->second, key, input, region))
                ok = false;
            if (ok) {
                // Has to follow getInputImage, which stores the image's pose and region, and
                // precede the use of m_outputRois, which it may renew.
                checkForMapUpdate();
                if (!input.empty()) {
                    // Moves the centred galvo coordinates onto the canvas: with a 4 inch field, x
                    // = -2 becomes pixel 0 and x = -1 becomes pixel 250.
                    const double offX = isGalvo() ? -m_tableWidth / 2.0 : 0.0;
                    const double offY = isGalvo() ? -m_tableHeight / 2.0 : 0.0;
                    const cv::Rect_<float> o = m_outputRois[key];
                    const int ppi = m_pixelsPerInch;
                    const cv::Rect target = cv::Rect(nearest(ppi * (o.x - offX)), nearest(ppi * (o.y - offY)),
                                                     nearest(ppi * o.width), nearest(ppi * o.height))
                                            & cv::Rect(0, 0, m_previewImage.cols, m_previewImage.rows);
                    // m_previewImage(target) is a view, so the pixels are written straight into
                    // the canvas.
                    if (!target.empty())
                        undistortInto(key, input, m_previewImage(target));
                }
                result = m_previewImage;
            }
        } else if (count == 2) {
            cv::Mat first, second;
            cv::Rect region;
            for (const auto &[id, matrix] : {std::pair<std::string, cv::Mat *>{m_firstCamera, &first},
                                              std::pair<std::string, cv::Mat *>{m_secondCamera, &second}}) {
                const auto it = cycle.find(id);
                if (ok && it != cycle.end() && !getInputImage(it->second, id, *matrix, region))
                    ok = false;
            }
            if (ok) {
                checkForMapUpdate();
                result = getStitchedImage(first, second);
            }
        }
        // One unusable image drops the whole cycle; the canvas keeps its last content and nothing
        // is sent.
        if (!ok)
            continue;
        const auto firstImage = cycle.find(m_firstCamera);
        if (firstImage != cycle.end() && firstImage->second.pixelFormat() == fourCC("JPEG")) {
            qWarning() << "Received incompatible image."
                       << "This can sometimes happen when transitioning to high-res mode.";
            continue;
        }
        sendImage(result);
    }
}

// Besides the view in out, it stores the image's scale, region and pose for checkForMapUpdate.
// Everything is tested first, so a refused image changes none of them.
bool PreviewImageProviderClassic::getInputImage(const ImageData_Wrapper &image, const std::string &id, cv::Mat &out,
                                                cv::Rect &region)
{
    if (image.pixelFormat() != fourCC("RGB3")) {
        qDebug() << "Unexpected image type in pip.";
        return false;
    }
    const auto roiData = std::dynamic_pointer_cast<ImageData_ROI>(image.wrapped());
    if (!roiData) {
        qDebug() << "CAST TO WRONG IMAGE DATA";
        return false;
    }
    // Region images come from the camera system: the buffer must hold what
    // its size claims before it is viewed.
    const int64_t needed = int64_t(image.rows()) * int64_t(image.cols()) * 3;
    if (image.rows() <= 0 || image.cols() <= 0 || !image.data() || int64_t(image.byteSize()) < needed) {
        qDebug() << "Region image smaller than its size in pip.";
        return false;
    }
    out = cv::Mat(image.rows(), image.cols(), CV_8UC3, image.data());
    const ::ROI roi = roiData->roi();
    // The scale is read from the image itself because m_halfScaleMode may have changed since the
    // image was taken. For a camera with 2000 by 1500 frames, a full size of 1000 by 750 marks a
    // half-scale image.
    m_halfScaleImages[id] = !(roi.fullW == m_frameWidths[id] && roi.fullH == m_frameHeights[id]);
    region = cv::Rect(roi.x, roi.y, roi.width, roi.height);
    m_latestInputRois[id] = region;
    const ImageMetadata metadata = image.metadata();
    std::lock_guard<std::mutex> lock(m_calibrationMutex);
    // Only a candidate until checkForMapUpdate accepts it. A new matrix is assigned, not written
    // in place, because m_rvecs may share the data of the old one.
    m_latestRvecs[id] = (cv::Mat_<double>(3, 1) << metadata.rx, metadata.ry, metadata.rz);
    m_latestTvecs[id] = (cv::Mat_<double>(3, 1) << metadata.tx, metadata.ty, metadata.tz);
    return true;
}

// Compares what the last images brought with what the maps were built from, so that the costly
// rebuild runs only on a change.
void PreviewImageProviderClassic::checkForMapUpdate()
{
    for (const Camera_Info &camera : m_cameras) {
        const std::string &id = camera.uniqueId;
        bool rebuild;
        {
            std::lock_guard<std::mutex> lock(m_calibrationMutex);
            const bool present = !m_latestRvecs[id].empty() && !m_latestTvecs[id].empty();
            // The pose an image carries comes from the camera system: one no
            // projection of the table can use (not a number, a camera in the
            // table's plane or looking away from it) is not taken over, or
            // the picture and the regions asked of the cameras would be
            // worked out from it until the view is moved.
            const bool usable = present && isUsableTablePose(m_latestRvecs[id], m_latestTvecs[id]);
            const bool changed =
                usable && (differs(m_rvecs[id], m_latestRvecs[id]) || differs(m_tvecs[id], m_latestTvecs[id]));
            const auto mapped = m_mappedInputRois.find(id);
            // Three reasons to rebuild: the camera has no entry yet, its pose has changed, or its
            // images show another region.
            rebuild = mapped == m_mappedInputRois.end() || changed || mapped->second != m_latestInputRois[id];
            m_mappedInputRois[id] = m_latestInputRois[id];
            if (usable) {
                m_rvecs[id] = m_latestRvecs[id];
                m_tvecs[id] = m_latestTvecs[id];
            } else if (present) {
                qDebug() << "UNUSABLE RVEC AND TVEC FOR: " << id.c_str();
            } else {
                qDebug() << "EMPTY RVEC AND TVEC FOR: " << id.c_str();
            }
        }
        // Called outside the block above because updateUndistortMap locks the same mutex, which is
        // not recursive.
        if (rebuild)
            updateUndistortMap(id);
    }
}

// Adapts the full-frame camera matrix to images that show just the region r. For half scale, r is
// in halved pixels already. The clone keeps the stored calibration unchanged.
cv::Mat PreviewImageProviderClassic::regionCameraMatrix(const cv::Mat &calibration, const cv::Rect &r, bool halfScale)
{
    cv::Mat K = calibration.clone();
    if (K.empty())
        return K;
    if (halfScale) {
        K.at<double>(0, 0) *= 0.5;
        K.at<double>(1, 1) *= 0.5;
        // Pixel centres lie on whole numbers, so the frame's edge is at -0.5, and halving has to
        // be done from that edge. A centre of 999.5 becomes 1000 * 0.5 - 0.5 = 499.5, and with r.x
        // = 100 it ends at 399.5.
        K.at<double>(0, 2) = (K.at<double>(0, 2) + 0.5) * 0.5 - 0.5 - r.x;
        K.at<double>(1, 2) = (K.at<double>(1, 2) + 0.5) * 0.5 - 0.5 - r.y;
    } else {
        K.at<double>(0, 2) -= r.x;
        K.at<double>(1, 2) -= r.y;
    }
    return K;
}

// Works out, for each canvas pixel of the output area, the source pixel that shows it. When it
// returns early, the previous map stays in use.
void PreviewImageProviderClassic::updateUndistortMap(const std::string &id)
{
    const cv::Rect r = m_mappedInputRois[id];
    if (r.width == 0 || r.height == 0) {
        qDebug() << "\t" << "inputROI[" << id.c_str() << "] width or height 0, returning";
        return;
    }
    cv::Rect_<float> o;
    {
        std::lock_guard<std::mutex> lock(m_calibrationMutex);
        std::deque<RoiPair> &pending = m_pendingRois[id];
        // Requests older than the image's region are dropped; the match itself stays, as more
        // images of it may follow. With A, B and C pending, an image of B removes A and keeps B
        // and C.
        while (!pending.empty() && pending.front().input != r)
            pending.pop_front();
        if (pending.empty()) {
            qDebug() << "No matching output roi. This should not happen";
            return;
        }
        o = pending.front().output;
    }
    m_outputRois[id] = o;
    const int ppi = m_pixelsPerInch;
    const int w = nearest(ppi * o.width);
    const int h = nearest(ppi * o.height);
    if (w == 0 || h == 0)
        return;
    const cv::Mat K = regionCameraMatrix(m_cameraMatrices[id], r, m_halfScaleImages[id]);
    m_mapCameraMatrices[id] = K;
    // The area's corners on the table, z = 0. canvas below lists its corners in the same order,
    // since getPerspectiveTransform pairs them by index.
    const std::vector<cv::Point3f> corners{
        {o.x, o.y, 0}, {o.x + o.width, o.y, 0}, {o.x + o.width, o.y + o.height, 0}, {o.x, o.y + o.height, 0}};
    std::vector<cv::Point2f> projected;
    {
        std::lock_guard<std::mutex> lock(m_calibrationMutex);
        // Projected without distortion on purpose: P relates ideal pixels, and the lens distortion
        // is put in by initUndistortRectifyMap.
        cv::projectPoints(corners, m_rvecs[id], m_tvecs[id], K, cv::Mat(), projected);
    }
    // An area of 130 pixels reaches from -0.5 to 129.5, half a pixel beyond its first and last
    // pixel centres.
    const std::vector<cv::Point2f> canvas{{-0.5f, -0.5f},
                                          {float(ppi * o.width - 0.5), -0.5f},
                                          {float(ppi * o.width - 0.5), float(ppi * o.height - 0.5)},
                                          {-0.5f, float(ppi * o.height - 0.5)}};
    const cv::Mat P = cv::getPerspectiveTransform(projected, canvas);
    std::lock_guard<std::mutex> lock(m_undistortMapMutex);
    // P * K serves as the new camera matrix: its inverse turns a canvas pixel into a viewing ray,
    // which is then distorted and projected with K into the source image.
    cv::initUndistortRectifyMap(K, m_distCoeffs[id], cv::Mat(), P * K, cv::Size(w, h), CV_32FC1,
                                m_undistortMapsX[id], m_undistortMapsY[id]);
}

// destination is passed by value but shares its pixels with the caller's canvas. Without a map the
// canvas stays as it is.
void PreviewImageProviderClassic::undistortInto(const std::string &id, const cv::Mat &source, cv::Mat destination)
{
    if (destination.empty())
        return;
    std::lock_guard<std::mutex> lock(m_undistortMapMutex);
    const cv::Mat &mapX = m_undistortMapsX[id];
    const cv::Mat &mapY = m_undistortMapsY[id];
    if (mapX.empty())
        return;
    // The canvas part is written in place; a map of another size (an output
    // area cut to the canvas) is cut the same way.
    const cv::Rect part(0, 0, std::min(mapX.cols, destination.cols), std::min(mapX.rows, destination.rows));
    cv::Mat target = destination(part);
    // target already has the right size and type, so remap writes in place and does not allocate.
    // Pixels without a source turn black.
    cv::remap(source, target, mapX(part), mapY(part), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
}

// Draws one camera while keeping its band of the overlap apart from the other camera's. Without an
// image, both canvas and strip stay unchanged.
void PreviewImageProviderClassic::drawCamera(const std::string &id, const cv::Mat &image, cv::Mat &strip)
{
    if (image.empty())
        return;
    // The band on the canvas holds the last blend or the other camera's pixels. This camera's own
    // are put back first, so that parts the new image does not cover remain its own.
    if (!m_overlapRect.empty())
        strip.copyTo(m_previewImage(m_overlapRect));
    const cv::Rect mapped = m_mappedInputRois[id];
    if (mapped.width > 0 && mapped.height > 0) {
        const cv::Rect_<float> o = m_outputRois[id];
        const int ppi = m_pixelsPerInch;
        const cv::Rect canvas(0, 0, nearest(ppi * m_tableWidth), nearest(ppi * m_tableHeight));
        cv::Rect target = cv::Rect(nearest(ppi * o.x), nearest(ppi * o.y), nearest(ppi * o.width),
                                   nearest(ppi * o.height))
                          & canvas & cv::Rect(0, 0, m_previewImage.cols, m_previewImage.rows);
        if (!target.empty())
            undistortInto(id, image, m_previewImage(target));
    }
    // Saved before the other camera draws over the same band.
    if (!m_overlapRect.empty())
        strip = m_previewImage(m_overlapRect).clone();
}

cv::Mat PreviewImageProviderClassic::getStitchedImage(const cv::Mat &first, const cv::Mat &second)
{
    const VisionGlobal::CameraOrientation orientation =
        VisionGlobal::expectedOverheadCameraOrientation(Machine::MachineType(m_machineType));
    if (orientation == VisionGlobal::UnknownOrientation) {
        qCritical() << "Attempted to stitch images for unhandled machine type:" << m_machineType;
        return m_previewImage;
    }
    if (orientation == VisionGlobal::SingleCamera)
        return m_previewImage;
    drawCamera(m_firstCamera, first, m_firstOverlapStrip);
    drawCamera(m_secondCamera, second, m_secondOverlapStrip);
    if (m_overlapRect.empty())
        return m_previewImage;
    // For a canvas 1560 wide at 65 pixels per inch: n = 65, a = 812 and b = 747, so the blend runs
    // from 747 up to 812, the same place as m_overlapRect.
    const int n = int(m_pixelsPerInch * m_overlapInches);
    const bool columns = orientation == VisionGlobal::LeftRight;
    const int extent = columns ? m_previewImage.cols : m_previewImage.rows;
    const int a = (n + extent) / 2;
    const int b = (extent - n) / 2;
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    const int d = hi - lo;
    const int stripExtent = columns ? m_firstOverlapStrip.cols : m_firstOverlapStrip.rows;
    // The extra limits end the loop at the edge of a strip or canvas that was cut shorter than the
    // band.
    for (int i = lo; i < hi && i - lo < stripExtent && i < extent; ++i) {
        // Fades from the first camera to the second: t is 0 at the first line and 64/65 at the
        // last, which avoids a visible seam.
        const double t = double(i - lo) / d;
        if (columns) {
            cv::Mat out = m_previewImage.col(i);
            cv::addWeighted(m_firstOverlapStrip.col(i - lo), 1 - t, m_secondOverlapStrip.col(i - lo), t, 0, out);
        } else {
            cv::Mat out = m_previewImage.row(i);
            cv::addWeighted(m_firstOverlapStrip.row(i - lo), 1 - t, m_secondOverlapStrip.row(i - lo), t, 0, out);
        }
    }
    return m_previewImage;
}

void PreviewImageProviderClassic::updateVisibleRect(const cv::Rect_<float> &rect)
{
    {
        std::lock_guard<std::mutex> lock(m_visibleAreaMutex);
        // Only the newest view counts, so a request not yet handled is replaced and quick changes
        // do not pile up.
        m_visibleAreaRequests.clear();
        m_visibleAreaRequests.push_back(rect);
    }
    m_visibleAreaCondition.notify_one();
}

// Widens the box B by 15 pixels on each side and cuts it to the frame. fullW and fullH are halved
// in place for half scale. B = (101, 50, 200, 100) in a 2000 by 1500 frame gives (86, 35, 230,
// 130), then (43, 17, 115, 65) when halved, and (42, 17, 116, 65) after evening out.
cv::Rect PreviewImageProviderClassic::inputRegion(const cv::Rect &B, int32_t &fullW, int32_t &fullH, bool halfScale)
{
    const int x0 = B.x - 15;
    const int y0 = B.y - 15;
    int rx = std::max(x0, 0);
    int ry = std::max(y0, 0);
    int rw = std::min(fullW, x0 + B.width + 30) - rx;
    int rh = std::min(fullH, y0 + B.height + 30) - ry;
    if (rw <= 0 || rh <= 0)
        rx = ry = rw = rh = 0;
    if (halfScale) {
        rx /= 2;
        ry /= 2;
        rw /= 2;
        rh /= 2;
        fullW /= 2;
        fullH /= 2;
    }
    // Makes x and width even, moving the left edge outwards and keeping the right one: 43 + 115
    // and 42 + 116 both end at 158.
    if (rx % 2 != 0)
        rw += 1;
    rx = 2 * (rx / 2);
    rw += rw % 2;
    return {rx, ry, rw, rh};
}

// Sleeps until the view changes, then asks each overhead camera for just the pixels needed to draw
// that part of the table.
void PreviewImageProviderClassic::visibleRectThreadFunc()
{
    while (m_running) {
        cv::Rect_<float> a;
        {
            std::unique_lock<std::mutex> lock(m_visibleAreaMutex);
            m_visibleAreaCondition.wait(lock,
                                        [this] { return !m_visibleAreaRequests.empty() || !m_running.load(); });
            if (!m_running)
                return;
            a = m_visibleAreaRequests.front();
            m_visibleAreaRequests.pop_front();
        }
        // An unchanged view would give the same regions again, so no remote calls are made for it.
        if (a == m_lastVisibleArea)
            continue;
        m_lastVisibleArea = a;
        if (a.width <= 0 || a.height <= 0)
            continue;
        const float W = m_tableWidth;
        const float H = m_tableHeight;
        const float offX = isGalvo() ? -W / 2 : 0.0f;
        const float offY = isGalvo() ? -H / 2 : 0.0f;
        float l = std::max(a.x, offX);
        float t = std::max(a.y, offY);
        float w = std::min(a.x + a.width, offX + W) - l;
        float h = std::min(a.y + a.height, offY + H) - t;
        if (w <= 0 || h <= 0)
            l = t = w = h = 0;
        // Half an inch more on each side: a view from 4 to 8 becomes 3.5 to 8.5.
        const cv::Rect_<float> V(l - 0.5f, t - 0.5f, w + 1, h + 1);
        // Half scale is used once the view covers two thirds of the table. On 24 by 12 inches the
        // limit is about 192 square inches, so 20 by 10 is taken at half scale and 10 by 10 at
        // full.
        m_halfScaleMode = V.width * V.height >= W * H * 0.6666667f;

        std::vector<cv::Point3f> outline{{V.x, V.y, 0},
                                         {V.x + V.width, V.y, 0},
                                         {V.x, V.y + V.height, 0},
                                         {V.x + V.width, V.y + V.height, 0}};
        // Points along the edges are added because lens distortion bends straight lines, so the
        // four corners alone could miss the outermost pixels.
        for (int k = 0; k < 10; ++k) {
            const float u = V.x + k * V.width / 10;
            if (!(u < V.x + V.width))
                break;
            outline.push_back({u, V.y, 0});
            outline.push_back({u, V.y + V.height, 0});
        }
        for (int k = 0; k < 10; ++k) {
            const float v = V.y + k * V.height / 10;
            if (!(v < V.y + V.height))
                break;
            outline.push_back({V.x + V.width, v, 0});
            outline.push_back({V.x, v, 0});
        }

        const std::shared_ptr<CameraRPC> client = cameraManagerLock();
        if (!client) {
            qWarning() << "Cannot update visible area, invalid lock: " << true;
            return;
        }
        bool partial = false;
        const int ppi = m_pixelsPerInch;
        for (const Camera_Info &camera : m_cameras) {
            const std::string &id = camera.uniqueId;
            cv::Rect B;
            {
                std::lock_guard<std::mutex> lock(m_calibrationMutex);
                std::vector<cv::Point2f> projected;
                try {
                    cv::projectPoints(outline, m_rvecs[id], m_tvecs[id], m_cameraMatrices[id], m_distCoeffs[id],
                                      projected);
                } catch (const cv::Exception &) {
                    projected.clear();
                }
                if (!projected.empty())
                    B = cv::boundingRect(projected);
            }
            // Local copies, since inputRegion halves them in half-scale mode.
            int32_t fullW = m_frameWidths[id];
            int32_t fullH = m_frameHeights[id];
            const cv::Rect input = inputRegion(B, fullW, fullH, m_halfScaleMode);
            if (input.width == 0 || input.height == 0)
                partial = true;
            cv::Rect_<float> o = intersect(m_cameraRegions[id], V);
            // Snapped to whole canvas pixels: at 65 per inch, 3.51 inches is 228.15 pixels and
            // becomes 228 / 65. Rounding can push the area past the table's edge, so it is cut
            // once more below.
            o = cv::Rect_<float>(float(double(nearest(ppi * o.x)) / ppi), float(double(nearest(ppi * o.y)) / ppi),
                                 float(double(nearest(ppi * o.width)) / ppi),
                                 float(double(nearest(ppi * o.height)) / ppi));
            o = intersect(cv::Rect_<float>(offX, offY, W, H), o);
            if (nearest(ppi * o.width) == 0 || nearest(ppi * o.height) == 0) {
                partial = true;
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(m_calibrationMutex);
                std::deque<RoiPair> &pending = m_pendingRois[id];
                // Stored before the request is sent, so that even the first image of the new
                // region finds its output area.
                pending.push_back({input, o});
                while (pending.size() > MaxPendingRois)
                    pending.pop_front();
            }
            const auto filter = m_filterIds.find(id);
            if (filter == m_filterIds.end())
                continue;
            std::lock_guard<std::mutex> lock(m_filterControlMutex);
            HALFSCALE_ROI_AVG_UYVY_CONTROL &control = m_filterControls[id];
            // The mode is filled in each time because a control is sent as a whole, together with
            // the region.
            control.avgControl.avgMode = m_previewMode;
            control.hruControl.downscale = m_halfScaleMode ? 1 : 0;
            control.hruControl.numROIs = 1;
            talvex::camerasystem::ROI roi;
            roi.x = input.x;
            roi.y = input.y;
            roi.width = input.width;
            roi.height = input.height;
            roi.fullW = fullW;
            roi.fullH = fullH;
            control.hruControl.ROIs = {roi};
            // Caught for each camera, so one failed call does not keep the others from being
            // updated; an exception that left the thread function would end the program.
            try {
                if (!m_adaptiveAutoExposure) {
                    if (isInitialized())
                        client->set_HALFSCALE_ROI_AVG_UYVY_CONTROL(filter->second, control);
                } else {
                    // The exposure region goes out in full-frame pixels, so in half-scale mode it
                    // is doubled again: an x of 42 becomes 84.
                    talvex::camerasystem::ROI exposure = roi;
                    if (m_halfScaleMode) {
                        exposure.x *= 2;
                        exposure.y *= 2;
                        exposure.width *= 2;
                        exposure.height *= 2;
                        exposure.fullW *= 2;
                        exposure.fullH *= 2;
                    }
                    if (isInitialized())
                        client->setVisibleAreaControls(filter->second, control, id, exposure);
                }
            } catch (...) {
                qDebug() << "Exception sending visible rect filter control update.";
            }
        }
        // Set after the loop over all cameras, so enqueueImage does not act on a half-finished
        // answer.
        if (partial != m_partialCoverage)
            m_partialCoverage = partial;
    }
}

void PreviewImageProviderClassic::setPreviewMode(int32_t mode)
{
    if (mode == m_previewMode)
        return;
    // Without a connection m_previewMode stays as it was, so the same call can take effect later.
    const std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot set preview mode, invalid lock: " << true;
        return;
    }
    // Shared with the visible-area thread, so that a mode change and a region change do not mix
    // within one control.
    std::lock_guard<std::mutex> lock(m_filterControlMutex);
    m_previewMode = mode;
    for (const Camera_Info &camera : m_cameras) {
        HALFSCALE_ROI_AVG_UYVY_CONTROL &control = m_filterControls[camera.uniqueId];
        control.avgControl.avgMode = mode;
        // A camera without its filter yet (during init) takes the mode with
        // its first region; a control for a filter that does not exist would
        // reach some other filter.
        const auto filter = m_filterIds.find(camera.uniqueId);
        if (filter != m_filterIds.end() && isInitialized())
            client->set_HALFSCALE_ROI_AVG_UYVY_CONTROL(filter->second, control);
    }
}

// Mode 2 needs both inputs true; either one false selects mode 0.
void PreviewImageProviderClassic::setInterlocks(bool first, bool second)
{
    setPreviewMode(first && second ? 2 : 0);
}

void PreviewImageProviderClassic::startOverheadStreaming()
{
    // Switched on before the filters start, so that no first picture is held back in sendImage.
    m_sendingEnabled = true;
    if (!isInitialized()) {
        qWarning() << "startStreaming failed, not yet initialized.";
        return;
    }
    const std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot start overhead streaming, invalid lock: " << true;
        return;
    }
    client->setStreamingMode(kStreamingOverhead);
    for (const int32_t id : m_streamFilterIds)
        client->startStreaming(id);
}

void PreviewImageProviderClassic::pauseStreaming()
{
    // The base stops the carriage filter; the loop below stops the overhead ones.
    PreviewImageProvider::pauseStreaming();
    if (!isInitialized()) {
        qWarning() << "pauseStreaming failed, not yet initialized.";
        return;
    }
    const std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot pause streaming, invalid lock: " << true;
        return;
    }
    for (const int32_t id : m_streamFilterIds)
        client->stopStreaming(id);
}

void PreviewImageProviderClassic::stopStreaming()
{
    // Nothing more goes to the display, even when the camera system is gone
    // and the calls below fail.
    m_sendingEnabled = false;
    pauseStreaming();
    if (!isInitialized()) {
        qWarning() << "stopStreaming failed, not yet initialized.";
        return;
    }
    const std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot stop streaming, invalid lock: " << true;
        return;
    }
    client->setStreamingMode(kStreamingOverhead);
}

// This provider has no tile job, so the request is logged as an error and answered with the
// not-started record.
TilePreviewInfo PreviewImageProviderClassic::startHighResStreaming(const cv::Rect_<float> &)
{
    qCritical() << "Attempted to start high-resolution streaming with an incompatible system.";
    return notStartedRecord();
}

TilePreviewInfo PreviewImageProviderClassic::tilePreviewInfo()
{
    return notStartedRecord();
}
