/*
 * Feeds the display with the pictures of a camera system that composes previews itself, on one
 * thread for overhead regions, one for high-resolution tiles and one for the visible area.
 * enqueueImage sorts each arriving buffer by its source id into one of two bounded queues; the
 * matching thread decodes it and hands it on through sendImage or sendHighResImage. The start and
 * cancel methods set the jobs that enqueueImage compares source ids with, so jobs, queues and
 * pending flags share m_mutex. Streaming starts only after a successful init, and the destructor
 * ends the threads before the members they use go away.
 */
#include "common/vision/previewimageproviderfirmwareintegrated.h"

#include "common/vision/camerarpc.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

using namespace talvex::camerasystem;

namespace {
constexpr int32_t kOverheadStreamingMode = 1;

// A default-constructed record stands for no tile job; cancelHighResStream leaves one behind.
bool isDefault(const TilePreviewInfo &t)
{
    return t == TilePreviewInfo();
}

// One non-zero id is enough, so a job whose source id is 0 is still recognised by its job id.
bool hasJob(const VisionJobInfo &job)
{
    return job.jobId != 0 || job.sourceId != 0;
}

// The largest region picture that is decoded: no camera has more on a side,
// and a region of the largest picture stays below this many pixels.
constexpr int kMaximumRegionSide = 16384;
// This is 67,108,864 pixels: a 16384 x 4096 picture just passes, while 16384 x 8192 keeps both
// side limits and is still refused.
constexpr qint64 kMaximumRegionPixels = qint64(8192) * 8192;

// The picture's size as its header announces it, read before anything is
// decoded: a few hundred bytes may announce a picture of gigabytes, which
// the decoder would allocate (and fill) whole. Invalid when unreadable.
QSize announcedSize(const uint8_t *data, int32_t byteSize)
{
    // fromRawData does not copy, so the caller's buffer has to stay alive until the reader is
    // done; both end with this function.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(byteSize));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    return reader.size();
}

} // namespace

PreviewImageProviderFirmwareIntegrated::PreviewImageProviderFirmwareIntegrated(int32_t machineType, float tableWidth,
                                                                               float tableHeight)
    : PreviewImageProvider(machineType, tableWidth, tableHeight)
{
}

PreviewImageProviderFirmwareIntegrated::~PreviewImageProviderFirmwareIntegrated()
{
    stopThreads();
}

void PreviewImageProviderFirmwareIntegrated::stopThreads()
{
    stopCarriageThread();
    {
        // The decoding threads test m_running inside their waits under m_mutex. Clearing it under
        // the same mutex means a thread either sees the change or is already waiting when the
        // notification comes.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }
    m_overheadCondition.notify_all();
    m_highResCondition.notify_all();
    {
        // The visible-area thread waits on a different mutex. Taking that one briefly after
        // m_running is cleared closes the gap between its test of the flag and its going to sleep;
        // without it the notification could be missed and the join below would hang.
        std::lock_guard<std::mutex> lock(m_visibleAreaMutex);
    }
    m_visibleAreaCondition.notify_all();
    joinUnlessOwn(m_overheadThread);
    joinUnlessOwn(m_highResThread);
    joinUnlessOwn(m_visibleAreaThread);
}

bool PreviewImageProviderFirmwareIntegrated::init(const std::shared_ptr<CameraRPC> &cameraManager,
                                                  const std::shared_ptr<ImageRelay> &imageRelay,
                                                  const std::vector<Camera_Info> &cameras)
{
    if (!PreviewImageProvider::init(cameraManager, imageRelay, cameras))
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_overheadImagesPending = false;
        m_highResImagesPending = false;
    }
    // A second init keeps threads that were started before: assigning to a std::thread that is
    // still joinable would terminate the process.
    if (!m_overheadThread.joinable())
        m_overheadThread = std::thread([this] { overheadCamThreadFunc(); });
    if (!m_highResThread.joinable())
        m_highResThread = std::thread([this] { highResCamThreadFunc(); });
    if (!m_visibleAreaThread.joinable())
        m_visibleAreaThread = std::thread([this] { visibleRectThreadFunc(); });
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    std::shared_ptr<ImageRelay> relay = imageRelayLock();
    if (!client || !relay) {
        qWarning() << "Cannot initialize preview image provider, invalid lock:" << !client << !relay;
        return false;
    }
    const int32_t sourceId = client->getOverheadSingleImageSourceId();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_overheadSingleImageSourceId = sourceId;
    }
    // The single-image source is registered once here, apart from the stream jobs, so its pictures
    // are accepted by enqueueImage even while no overhead job runs.
    relay->addImageReceiver(uint32_t(sourceId), sharedReceiver());
    return true;
}

bool PreviewImageProviderFirmwareIntegrated::enqueueImage(ImageData_Wrapper image)
{
    // Carriage frames are offered to the base class first; what it does not take is matched
    // against the tile job and then the overhead sources. An image of no known source returns
    // false.
    if (enqueueCarriageFrame(image))
        return true;
    const int32_t sourceId = image.metadata().sourceId;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!isDefault(m_tileJob) && sourceId == m_tileJob.sourceId) {
        if (m_highResQueue.size() >= MaxQueuedHighResTiles) {
            qWarning() << "High-resolution tiles arrive faster than they are decoded; oldest tile dropped.";
            m_highResQueue.pop_front();
        }
        // The job's dpi travels with the tile, because m_tileJob may already describe another job,
        // or none, by the time the tile is decoded.
        m_highResQueue.push_back({image, m_tileJob.dpi});
        m_highResImagesPending = true;
        // Unlocked before the notification, so the woken thread does not run straight into a mutex
        // that is still held.
        lock.unlock();
        m_highResCondition.notify_one();
        return true;
    }
    if ((hasJob(m_overheadJob) && sourceId == m_overheadJob.sourceId) || sourceId == m_overheadSingleImageSourceId) {
        // Each region replaces part of one picture: when decoding falls
        // behind, the oldest regions go first.
        while (m_overheadQueue.size() >= MaxQueuedOverheadImages)
            m_overheadQueue.pop_front();
        // With MaxQueuedOverheadImages at 4, a fifth waiting region pushes out the first, and the
        // table picture keeps its older content there until that region is sent again.
        m_overheadQueue.push_back(image);
        m_overheadImagesPending = true;
        lock.unlock();
        m_overheadCondition.notify_one();
        return true;
    }
    return false;
}

// Runs on both decoding threads and touches no members. An empty result means the picture is to be
// skipped; roi is filled as soon as the buffer type fits, so it says nothing about success.
cv::Mat PreviewImageProviderFirmwareIntegrated::decodeRegion(const ImageData_Wrapper &image, ::ROI &roi)
{
    auto region = std::dynamic_pointer_cast<ImageData_ROI>(image.wrapped());
    if (!region) {
        qCritical() << "Preview image provider got wrong image data type.";
        return {};
    }
    roi = region->roi();
    // This matrix only wraps the buffer's memory; image has to outlive the decoding below.
    const cv::Mat bytes(1, int(image.byteSize()), CV_8UC1, image.data());
    if (bytes.empty() || !image.data()) {
        qDebug() << "Empty jpeg image dropped from vision system." << image.byteSize() << bytes.empty()
                 << bytes.isContinuous();
        return {};
    }
    // The header is checked before imdecode allocates anything. For a region of 800 x 600, an
    // announced 801 x 600 is refused, whereas a smaller picture passes here and is left to the
    // caller to judge.
    const QSize announced = announcedSize(image.data(), int32_t(image.byteSize()));
    if (!announced.isValid() || announced.width() > kMaximumRegionSide || announced.height() > kMaximumRegionSide
        || qint64(announced.width()) * announced.height() > kMaximumRegionPixels
        || (roi.width > 0 && announced.width() > roi.width) || (roi.height > 0 && announced.height() > roi.height)) {
        qWarning() << "Camera picture dropped: its header announces" << announced << "for a region of"
                   << roi.width << "x" << roi.height;
        return {};
    }
    cv::Mat decoded = cv::imdecode(bytes, cv::IMREAD_COLOR);
    if (decoded.empty())
        return {};
    // imdecode delivers blue first; the pictures handed on to the display are red first.
    cv::cvtColor(decoded, decoded, cv::COLOR_BGR2RGB);
    return decoded;
}

void PreviewImageProviderFirmwareIntegrated::overheadCamThreadFunc()
{
    while (m_running.load()) {
        ImageData_Wrapper image;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The flag mirrors whether the queue holds anything and is updated under the same
            // lock, so front() below never meets an empty queue. On shutdown the pictures still
            // waiting are abandoned.
            m_overheadCondition.wait(lock, [this] { return m_overheadImagesPending || !m_running.load(); });
            if (!m_running.load())
                return;
            image = m_overheadQueue.front();
            m_overheadQueue.pop_front();
            m_overheadImagesPending = !m_overheadQueue.empty();
        }
        ::ROI roi;
        const cv::Mat decoded = decodeRegion(image, roi);
        if (decoded.empty())
            continue;
        // The full picture's size comes from the camera system: refuse
        // sizes no camera has before allocating.
        if (roi.fullW <= 0 || roi.fullH <= 0 || roi.fullW > 16384 || roi.fullH > 16384)
            continue;
        // The table picture starts white and is filled region by region. When the announced full
        // size changes, the old content is stretched to the new size, so something is shown until
        // fresh regions replace it.
        if (m_previewImage.empty())
            m_previewImage = cv::Mat(roi.fullH, roi.fullW, CV_8UC3, cv::Scalar(255, 255, 255));
        else if (m_previewImage.cols != roi.fullW || m_previewImage.rows != roi.fullH)
            cv::resize(m_previewImage, m_previewImage, cv::Size(roi.fullW, roi.fullH), 0, 0, cv::INTER_LINEAR);
        // Only a region that fits exactly is copied: on a 4000-pixel-wide picture, x 3900 with
        // width 200 is cut to 100 by the intersection, differs from the target and is left out.
        // Without this test m_previewImage(target) would throw on this thread.
        const cv::Rect target(roi.x, roi.y, roi.width, roi.height);
        if (decoded.cols == roi.width && decoded.rows == roi.height
            && (target & cv::Rect(0, 0, m_previewImage.cols, m_previewImage.rows)) == target)
            decoded.copyTo(m_previewImage(target));
        sendImage(m_previewImage);
    }
}

void PreviewImageProviderFirmwareIntegrated::highResCamThreadFunc()
{
    while (m_running.load()) {
        HighResQueueEntry entry;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_highResCondition.wait(lock, [this] { return m_highResImagesPending || !m_running.load(); });
            if (!m_running.load())
                return;
            entry = m_highResQueue.front();
            m_highResQueue.pop_front();
            m_highResImagesPending = !m_highResQueue.empty();
        }
        ::ROI roi;
        // Tiles are not composed here: each goes on by itself with its region and the dpi it was
        // queued with.
        const cv::Mat tile = decodeRegion(entry.image, roi);
        if (!tile.empty())
            sendHighResImage(tile, roi, entry.dpi);
    }
}

void PreviewImageProviderFirmwareIntegrated::startOverheadStreaming()
{
    m_sendingEnabled = true;
    if (!isInitialized()) {
        qWarning() << "startOverheadStreaming failed, not yet initialized.";
        return;
    }
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    std::shared_ptr<ImageRelay> relay = imageRelayLock();
    if (!client || !relay) {
        qWarning() << "Cannot start overhead streaming, invalid locks: " << !client << !relay;
        return;
    }
    VisionJobInfo previous;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        previous = m_overheadJob;
    }
    // The receiver of the earlier job goes first, since startPreviewStream may hand out a new
    // source id and the old one would then stay registered.
    if (hasJob(previous))
        relay->removeImageReceiver(uint32_t(previous.sourceId));
    cancelHighResStream();
    const VisionJobInfo job = client->startPreviewStream();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_overheadJob = job;
    }
    // Registered only after m_overheadJob is stored: enqueueImage compares with it and would turn
    // away the first regions otherwise.
    relay->addImageReceiver(uint32_t(job.sourceId), sharedReceiver());
}

TilePreviewInfo PreviewImageProviderFirmwareIntegrated::startHighResStreaming(const cv::Rect_<float> &rect)
{
    m_sendingEnabled = true;
    if (!isInitialized()) {
        qWarning() << "startHighResStreaming failed, not yet initialized.";
        return notStartedRecord();
    }
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    std::shared_ptr<ImageRelay> relay = imageRelayLock();
    if (!client || !relay) {
        qWarning() << "Cannot start high-res streaming, invalid locks: " << !client << !relay;
        return notStartedRecord();
    }
    MACHINE_ROI roi;
    roi.x = rect.x;
    roi.y = rect.y;
    roi.w = rect.width;
    roi.h = rect.height;
    // At most one tile job is kept, so a running one is cancelled before the next is asked for.
    cancelHighResStream();
    const TilePreviewInfo job = client->startTilePreviewStream(roi);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (isDefault(job)) {
        qWarning() << "Got empty HD+ job. Not starting HD+ mode.";
        m_tileJob = notStartedRecord();
        return m_tileJob;
    }
    // The caller gets the camera system's own record with its status and text, so it can tell why
    // nothing started, while m_tileJob keeps the not-started record and matches no running job.
    if (job.status != TilePreviewStatus::Running) {
        qWarning() << "Unable to start HD+ job. Got status:" << int(job.status);
        m_tileJob = notStartedRecord();
        return job;
    }
    m_tileJob = job;
    relay->addImageReceiver(uint32_t(job.sourceId), sharedReceiver());
    return job;
}

// Does nothing without a tile job, so the start, pause and stop paths can call it freely. The job
// is copied first, so the calls to the relay and the camera system run without m_mutex, which
// enqueueImage needs.
void PreviewImageProviderFirmwareIntegrated::cancelHighResStream()
{
    TilePreviewInfo job;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        job = m_tileJob;
    }
    if (isDefault(job))
        return;
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    std::shared_ptr<ImageRelay> relay = imageRelayLock();
    if (!client || !relay) {
        qWarning() << "Cannot cancel high-res streaming, invalid locks: " << !client << !relay;
        return;
    }
    // The receiver is removed before the job is cancelled, so tiles sent while the cancel is under
    // way are no longer delivered here.
    relay->removeImageReceiver(uint32_t(job.sourceId));
    client->cancelTilePreviewStream(job.jobId);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tileJob = TilePreviewInfo();
}

void PreviewImageProviderFirmwareIntegrated::pauseStreaming()
{
    PreviewImageProvider::pauseStreaming();
    if (!isInitialized()) {
        qWarning() << "pauseStreaming failed, not yet initialized.";
        return;
    }
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot pause streaming, invalid lock";
        return;
    }
    cancelHighResStream();
    client->stopPreviewStream();
}

void PreviewImageProviderFirmwareIntegrated::stopStreaming()
{
    // Nothing more goes to the display, even when the camera system is gone
    // and the calls below fail.
    m_sendingEnabled = false;
    pauseStreaming();
    {
        // Forgetting both jobs makes enqueueImage refuse what still arrives from them, also when
        // the pause above returned early for want of a client.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_overheadJob = VisionJobInfo();
        m_tileJob = TilePreviewInfo();
    }
    if (!isInitialized()) {
        qWarning() << "stopStreaming failed, not yet initialized.";
        return;
    }
    std::shared_ptr<CameraRPC> client = cameraManagerLock();
    if (!client) {
        qWarning() << "Cannot stop streaming, invalid lock: " << true;
        return;
    }
    client->setStreamingMode(kOverheadStreamingMode);
}

TilePreviewInfo PreviewImageProviderFirmwareIntegrated::tilePreviewInfo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tileJob;
}

void PreviewImageProviderFirmwareIntegrated::updateVisibleRect(const cv::Rect_<float> &rect)
{
    {
        std::lock_guard<std::mutex> lock(m_visibleAreaMutex);
        // Only the newest area matters: while the thread is busy with one request, a series of
        // pans shrinks to the last rectangle.
        m_visibleAreaRequests.clear();
        m_visibleAreaRequests.push_back(rect);
    }
    m_visibleAreaCondition.notify_one();
}

void PreviewImageProviderFirmwareIntegrated::visibleRectThreadFunc()
{
    while (m_running.load()) {
        cv::Rect_<float> rect;
        std::shared_ptr<CameraRPC> client;
        {
            std::unique_lock<std::mutex> lock(m_visibleAreaMutex);
            m_visibleAreaCondition.wait(lock, [this] { return !m_visibleAreaRequests.empty() || !m_running.load(); });
            if (!m_running.load())
                return;
            client = cameraManagerLock();
            if (!client) {
                qWarning() << "Cannot process visible rects, invalid lock: " << true;
                return;
            }
            rect = m_visibleAreaRequests.front();
            m_visibleAreaRequests.pop_front();
        }
        // Repeated areas cost no call to the camera system. The member needs no lock, since this
        // thread alone uses it.
        if (rect == m_lastVisibleArea)
            continue;
        m_lastVisibleArea = rect;
        // An exception leaving a thread function would end the process, so a failed update is only
        // logged and the thread waits for the next area.
        try {
            if (rect.width > 0 && rect.height > 0 && isInitialized()) {
                MACHINE_ROI roi;
                roi.x = rect.x;
                roi.y = rect.y;
                roi.w = rect.width;
                roi.h = rect.height;
                client->setPreviewROI(roi);
            }
        } catch (...) {
            qDebug() << "Exception sending visible rect filter control update.";
        }
    }
}
