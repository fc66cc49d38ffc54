/*
 * Keeps the connection to the camera system and forwards the carriage camera's frames to the
 * vision system. init stores weak references, connects the carriage filter and starts one thread;
 * enqueueCarriageFrame fills a short queue that this thread empties through sendImage. The queue,
 * its flag and the condition variable work together under m_mutex, while m_referencesMutex guards
 * just the weak pointers. Whatever is sent must pass m_sendingEnabled, which the start methods
 * switch on. m_running is shared with the threads of subclasses, so clearing it ends those loops
 * too.
 */
#include "common/vision/previewimageprovider.h"

#include "common/vision/camerarpc.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/filter.h"
#include "embedded-repo/camera_system/filter_i.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include <QDebug>

using namespace talvex::camerasystem;

namespace {
// This type goes to the camera system through connectWholeFrameFilter, while the next one goes to
// the local makeFilter; the two are not interchangeable.
constexpr int32_t kCarriageFilterType = 7;
constexpr int32_t kUyvyToRgbRoiFilter = 9;
constexpr int32_t kCarriageFilterQueueLimit = 2;
constexpr int32_t kCarriageStreamingMode = 2;
} // namespace

PreviewImageProvider::PreviewImageProvider(int32_t machineType, float tableWidth, float tableHeight)
    : m_machineType(machineType)
    , m_tableWidth(tableWidth)
    , m_tableHeight(tableHeight)
{
}

PreviewImageProvider::~PreviewImageProvider()
{
    stopCarriageThread();
}

TilePreviewInfo PreviewImageProvider::notStartedRecord()
{
    TilePreviewInfo info;
    info.status = TilePreviewStatus::Unknown;
    info.statusString = "Unknown";
    return info;
}

// Either way the thread is no longer joinable afterwards, so a second call does nothing.
void PreviewImageProvider::joinUnlessOwn(std::thread &thread)
{
    if (!thread.joinable())
        return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

// May be called more than once: a subclass can call it while it is being destroyed, and the base
// destructor calls it again.
void PreviewImageProvider::stopCarriageThread()
{
    {
        // The flag changes under the mutex. Otherwise the thread could test it, find it still true
        // and fall asleep just after the notification, and the join would never return.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_carriageCondition.notify_all();
    if (!m_carriageThread.joinable())
        return;
    // The last reference can be let go on the carriage thread itself (it
    // holds none, but a receiver it calls may): never join the own thread.
    if (m_carriageThread.get_id() == std::this_thread::get_id())
        m_carriageThread.detach();
    else
        m_carriageThread.join();
}

void PreviewImageProvider::setVisionSystemReceiver(const std::weak_ptr<VisionSystemImageReceiver> &receiver)
{
    std::lock_guard<std::mutex> lock(m_referencesMutex);
    m_visionSystemReceiver = receiver;
}

// Callers make their remote calls on the returned pointer, after the mutex is released, and must
// test it for null.
std::shared_ptr<CameraRPC> PreviewImageProvider::cameraManagerLock()
{
    std::lock_guard<std::mutex> lock(m_referencesMutex);
    std::shared_ptr<CameraRPC> strong = m_cameraManager.lock();
    if (!strong)
        qWarning() << "Shared pointer for camera rpc in image provider no longer exists.";
    return strong;
}

std::shared_ptr<ImageRelay> PreviewImageProvider::imageRelayLock()
{
    std::lock_guard<std::mutex> lock(m_referencesMutex);
    std::shared_ptr<ImageRelay> strong = m_imageRelay.lock();
    if (!strong)
        qWarning() << "Shared pointer for image relay in image provider no longer exists.";
    return strong;
}

std::shared_ptr<VisionSystemImageReceiver> PreviewImageProvider::visionSystemReceiverLock()
{
    std::lock_guard<std::mutex> lock(m_referencesMutex);
    std::shared_ptr<VisionSystemImageReceiver> strong = m_visionSystemReceiver.lock();
    if (!strong)
        qWarning() << "Shared pointer for image receiver in image provider no longer exists.";
    return strong;
}

// Tells whether the camera connection still exists, not whether init succeeded: it turns false
// again when the connection goes.
bool PreviewImageProvider::isInitialized()
{
    std::lock_guard<std::mutex> lock(m_referencesMutex);
    return !m_cameraManager.expired();
}

// Fails only when there is no camera connection; a system without a carriage camera still
// initializes. Subclasses call this before their own setup.
bool PreviewImageProvider::init(const std::shared_ptr<CameraRPC> &cameraManager,
                                const std::shared_ptr<ImageRelay> &imageRelay, const std::vector<Camera_Info> &cameras)
{
    {
        std::lock_guard<std::mutex> lock(m_referencesMutex);
        m_cameraManager = cameraManager;
        m_imageRelay = imageRelay;
    }
    m_hasCarriageCamera = false;
    if (!isInitialized())
        return false;
    // Without a break, the last carriage camera in the list wins.
    for (const Camera_Info &camera : cameras) {
        if (camera.isCarriageCamera()) {
            m_hasCarriageCamera = true;
            m_carriageCameraId = camera.uniqueId;
        }
    }
    if (m_hasCarriageCamera) {
        const int32_t filterId = cameraManager->connectWholeFrameFilter(m_carriageCameraId, kCarriageFilterType);
        // Frames carry this id as their sourceId, by which enqueueCarriageFrame recognizes them.
        m_carriageFilterId = filterId;
        // The filter holds this provider as its receiver: it is held by the
        // image relay alone (as the overhead cameras' filters are), so that
        // the provider goes, and its threads end, with its connection.
        const std::shared_ptr<Filter_I> filter =
            makeFilter(kUyvyToRgbRoiFilter, true, kCarriageFilterQueueLimit);
        if (filter) {
            // Set before the filter is added to the relay, so that the first frame already finds
            // its receiver.
            filter->setReceiver(sharedReceiver());
            if (imageRelay)
                imageRelay->addImageReceiver(uint32_t(filterId), filter);
        }
    } else {
        qDebug() << "Did not find a carriage camera while initializing pip.";
    }
    // Must be true before the thread starts, or its loop would end at once.
    m_running = true;
    m_carriageFramesAvailable = false;
    // A repeated init keeps the running thread, since assigning over a joinable std::thread ends
    // the program.
    if (!m_carriageThread.joinable())
        m_carriageThread = std::thread([this] { carriageCamThreadFunc(); });
    return true;
}

bool PreviewImageProvider::enqueueCarriageFrame(const ImageData_Wrapper &image)
{
    if (!m_hasCarriageCamera || image.metadata().sourceId != m_carriageFilterId)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A slow receiver must not make the queue grow: the oldest frame goes.
        while (m_carriageFrames.size() >= MaxQueuedCarriageFrames)
            m_carriageFrames.pop_front();
        // At most three frames are left at this point, so the queue holds no more than four: a
        // fifth waiting frame pushes out the first.
        m_carriageFrames.push_back(image);
        m_carriageFramesAvailable = true;
    }
    m_carriageCondition.notify_one();
    return true;
}

void PreviewImageProvider::carriageCamThreadFunc()
{
    while (m_running.load()) {
        ImageData_Wrapper frame;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate also covers a frame queued before the wait began and a wakeup without
            // cause.
            m_carriageCondition.wait(lock, [this] { return m_carriageFramesAvailable.load() || !m_running.load(); });
            // Stopping comes before waiting frames; those still queued are not sent.
            if (!m_running.load())
                return;
            frame = m_carriageFrames.front();
            m_carriageFrames.pop_front();
            // The flag stays set while frames remain, so the next pass takes them without a new
            // notification.
            if (m_carriageFrames.empty())
                m_carriageFramesAvailable = false;
        }
        const int64_t needed = int64_t(frame.rows()) * frame.cols() * 3;
        // Runs without the mutex, so new frames can be queued meanwhile. A bad frame is skipped
        // and the thread carries on.
        if (frame.pixelFormat() != fourCC("RGB3") || frame.rows() <= 0 || frame.cols() <= 0 || !frame.data()
            || int64_t(frame.byteSize()) < needed) {
            qWarning() << "Received incompatible image."
                       << "This can sometimes happen when transitioning to high-res mode.";
            continue;
        }
        // The step of three bytes per column says that rows follow each other without padding. The
        // Mat is a view of frame, which lives until the end of this pass.
        sendImage(cv::Mat(frame.rows(), frame.cols(), CV_8UC3, frame.data(), size_t(frame.cols()) * 3));
    }
}

void PreviewImageProvider::sendImage(const cv::Mat &image)
{
    // A frame that arrives while sending is off is dropped silently, as that is a normal state.
    if (!m_sendingEnabled.load())
        return;
    std::shared_ptr<VisionSystemImageReceiver> receiver = visionSystemReceiverLock();
    if (!receiver) {
        qWarning() << "Cannot send image, invalid lock: " << true;
        return;
    }
    receiver->enqueueImage(image);
}

void PreviewImageProvider::sendHighResImage(const cv::Mat &image, const ::ROI &roi, const double &dpi)
{
    if (!m_sendingEnabled.load())
        return;
    std::shared_ptr<VisionSystemImageReceiver> receiver = visionSystemReceiverLock();
    if (!receiver) {
        qWarning() << "Cannot send high-res image, invalid lock: " << true;
        return;
    }
    receiver->enqueueHighResImage(image, roi, dpi);
}

void PreviewImageProvider::startCarriageStreaming()
{
    if (!m_hasCarriageCamera)
        return;
    // Switched on before streaming starts, so the first frames are not dropped in sendImage.
    m_sendingEnabled = true;
    if (!isInitialized()) {
        qWarning() << "startCarriageStreaming failed, not yet initialized.";
        return;
    }
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot start carriage streaming, invalid lock: " << true;
        return;
    }
    client->setStreamingMode(kCarriageStreamingMode);
    client->startStreaming(m_carriageFilterId);
}

// Leaves m_sendingEnabled as it is, so frames already queued still go out.
void PreviewImageProvider::pauseStreaming()
{
    if (!isInitialized()) {
        qWarning() << "pauseStreaming failed, not yet initialized.";
        return;
    }
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot pause streaming, invalid lock: " << true;
        return;
    }
    if (m_hasCarriageCamera)
        client->stopStreaming(m_carriageFilterId);
}
