/*
 * Hands a hunt over to the camera system and turns the outcome into a report. beginHunting starts
 * the vision job, registers this object for the job's pictures and starts a thread that polls
 * until the job has ended. That thread, cancelHunting and a later beginHunting meet in m_running
 * and m_generation: the flag says whether a hunt is on, the number says which one. Pictures take a
 * separate path, from the image relay through enqueueImage to the image receiver. The other
 * objects are held weakly and locked again for each use, so any of them may vanish during a hunt.
 */
#include "common/vision/hunting/huntingroutinefirmwareintegrated.h"

#include "common/vision/camerarpc.h"
#include "common/vision/vision-system/visionsystemhuntingroutinereceiver_i.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include <boost/log/trivial.hpp>

#include <opencv2/core/mat.hpp>

using namespace talvex::camerasystem;

namespace {

// The returned strong pointer keeps the object alive after the mutex is released, so callers can
// make slow calls without holding it. The result is null once the object is gone, and each caller
// has to test for that.
template<typename T>
std::shared_ptr<T> lockOrLog(std::mutex &mutex, const std::weak_ptr<T> &weak, const char *what)
{
    std::lock_guard<std::mutex> lock(mutex);
    std::shared_ptr<T> strong = weak.lock();
    if (!strong)
        BOOST_LOG_TRIVIAL(error) << "Shared pointer for " << what << " in hunting routine no longer exists.";
    return strong;
}

// Falls back to the number for a value the table does not know: 42 without an entry gives "42".
// find is used because operator[] cannot be called on a const map.
template<typename Map>
std::string nameOf(const Map &names, int value)
{
    const auto it = names.find(value);
    return it != names.end() ? std::string(it->second) : std::to_string(value);
}

// Several errors share one reason, so the log lines are the only place where INVALID_JOB_ID and
// INTERNAL_ERROR can be told from GENERIC_ERROR. The switch has no default label; a value outside
// the listed ones drops out at the bottom and becomes Unknown.
HuntFailure::Reason reasonFor(VisionJobError::type error)
{
    switch (error) {
    case VisionJobError::SUCCESS:
        BOOST_LOG_TRIVIAL(error) << "Expected a vision job error, but saw success instead";
        return HuntFailure::Unknown;
    case VisionJobError::GENERIC_ERROR: return HuntFailure::FirmwareGenericError;
    case VisionJobError::CAMERA_ERROR: return HuntFailure::FirmwareCameraError;
    case VisionJobError::POINT_OUT_OF_BOUNDS: return HuntFailure::FirmwarePointOutOfBounds;
    case VisionJobError::POINT_NOT_FOUND: return HuntFailure::FirmwarePointNotFound;
    case VisionJobError::NOT_ENOUGH_POINTS: return HuntFailure::FirmwareNotEnoughPoints;
    case VisionJobError::INVALID_JOB_ID:
        BOOST_LOG_TRIVIAL(error) << "Encountered INVALID_JOB_ID vision job error.";
        return HuntFailure::FirmwareGenericError;
    case VisionJobError::INTERNAL_ERROR:
        BOOST_LOG_TRIVIAL(error) << "Encountered INTERNAL_ERROR vision job error.";
        return HuntFailure::FirmwareGenericError;
    }
    BOOST_LOG_TRIVIAL(error) << "Unexpected vision job error:" << int(error);
    return HuntFailure::Unknown;
}

// Keeps the order, so index i of the result is point i of the input; an empty list stays empty.
std::vector<POINT_2D> toPoints(const std::vector<cv::Point2f> &points)
{
    std::vector<POINT_2D> out;
    out.reserve(points.size());
    for (const cv::Point2f &p : points) {
        POINT_2D q;
        q.x = p.x;
        q.y = p.y;
        out.push_back(q);
    }
    return out;
}

} // namespace

// beginHunting uses shared_from_this, so the object must already be owned by a shared_ptr when a
// hunt starts.
HuntingRoutineFirmwareIntegrated::HuntingRoutineFirmwareIntegrated(
    const std::shared_ptr<CameraRPC> &cameraManager, const std::shared_ptr<ImageRelay> &imageRelay,
    const std::shared_ptr<VisionSystemImageReceiver> &imageReceiver,
    const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> &huntingReceiver)
    : m_huntingReceiver(huntingReceiver)
    , m_cameraManager(cameraManager)
    , m_imageRelay(imageRelay)
    , m_imageReceiver(imageReceiver)
{
}

HuntingRoutineFirmwareIntegrated::~HuntingRoutineFirmwareIntegrated()
{
    // Forced, because the thread of a hunt that ended by itself also has to be collected, although
    // m_running is already false.
    cancelHunting(true);
    // The status thread holds a reference while it runs; the last one may
    // be let go on that thread, which then must not join itself.
    std::lock_guard<std::mutex> lock(m_threadMutex);
    // A std::thread that is still joinable when destroyed ends the program through std::terminate.
    if (m_statusThread.joinable())
        m_statusThread.detach();
}

std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> HuntingRoutineFirmwareIntegrated::huntingReceiver()
{
    return lockOrLog(m_huntingReceiverMutex, m_huntingReceiver, "vision system");
}

std::shared_ptr<CameraRPC> HuntingRoutineFirmwareIntegrated::cameraManager()
{
    return lockOrLog(m_cameraManagerMutex, m_cameraManager, "camera rpc");
}

std::shared_ptr<ImageRelay> HuntingRoutineFirmwareIntegrated::imageRelay()
{
    return lockOrLog(m_imageRelayMutex, m_imageRelay, "image relay");
}

std::shared_ptr<VisionSystemImageReceiver> HuntingRoutineFirmwareIntegrated::imageReceiver()
{
    return lockOrLog(m_imageReceiverMutex, m_imageReceiver, "image receiver");
}

// Both tests are needed. After hunt 1 is cancelled and hunt 2 begins, m_running is true again, and
// only the number, 2 instead of 1, tells a leftover of hunt 1 that it is out of date.
bool HuntingRoutineFirmwareIntegrated::isCurrent(unsigned generation) const
{
    return m_running.load() && m_generation.load() == generation;
}

// Leaves m_statusThread not joinable, which beginHunting needs before it assigns a new thread.
// Callers see to it that m_running is false first; otherwise the join would last until the job
// ends by itself.
void HuntingRoutineFirmwareIntegrated::joinStatusThread()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_statusThread.joinable())
        return;
    // Reports are delivered on the status thread, so a receiver that begins or cancels a hunt from
    // inside one arrives here on that same thread, where a join would throw std::system_error.
    if (m_statusThread.get_id() == std::this_thread::get_id())
        m_statusThread.detach(); // never join the own thread; it is ending
    else
        m_statusThread.join();
}

void HuntingRoutineFirmwareIntegrated::beginHunting(int jobId, const std::vector<cv::Point2f> &initialGuesses,
                                                    const std::vector<cv::Point2f> &inputList,
                                                    const double resolutionX, const double resolutionY,
                                                    const double targetRadius)
{
    if (m_running.load()) {
        BOOST_LOG_TRIVIAL(error) << "Cancelling existing hunting routine before starting a new one.";
        cancelHunting(false);
    }
    const std::shared_ptr<CameraRPC> client = cameraManager();
    const std::shared_ptr<ImageRelay> relay = imageRelay();
    const std::shared_ptr<VisionSystemImageReceiver> images = imageReceiver();
    if (!client || !relay || !images) {
        BOOST_LOG_TRIVIAL(error) << "Cannot start vision job, invalid locks: " << !client << ", " << !relay << ", "
                                 << !images;
        return;
    }
    // A hunt that ended by itself leaves a finished but joinable thread behind, and assigning over
    // a joinable std::thread ends the program.
    joinStatusThread();
    m_resolutionX = resolutionX;
    m_resolutionY = resolutionY;
    // Raised before m_running is set. The other way round, a detached thread of the previous hunt
    // could see the flag true while its own number still matched, and go on polling.
    const unsigned generation = ++m_generation;
    m_running = true;
    bool started = false;
    // The job takes the input points first and the guesses second, the reverse of this method's
    // parameter order.
    const VisionJobInfo job =
        client->startVisionJob(toPoints(inputList), toPoints(initialGuesses), targetRadius, &started);
    BOOST_LOG_TRIVIAL(error) << "Starting vision job: " << job.jobId << ", " << job.sourceId;
    if (!started) {
        // No job was started for this hunt: the camera system's answers for
        // the default id belong to no job of ours (or to an earlier one) and
        // are never taken for where the marks are.
        BOOST_LOG_TRIVIAL(error) << "The camera system did not start the vision job; the hunt fails.";
        // Cleared before the report, so the receiver already sees isHunting() false inside its
        // callback.
        m_running = false;
        if (const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> receiver = huntingReceiver())
            receiver->reportHuntingFailed(HuntFailure::Unknown);
        return;
    }
    relay->addImageReceiver(uint32_t(job.sourceId), shared_from_this());
    // The ids are stored before the thread starts, because its first pass reads them and would
    // otherwise poll the job of an earlier hunt.
    m_visionJobId = job.jobId;
    m_imageSourceId = job.sourceId;
    m_jobId = jobId;
    std::lock_guard<std::mutex> lock(m_threadMutex);
    std::shared_ptr<HuntingRoutineFirmwareIntegrated> self = shared_from_this();
    m_statusThread = std::thread([self, generation] { self->statusThreadFunc(generation); });
}

// Takes fresh strong pointers on each pass and drops them at its end, so the thread does not keep
// the camera connection or the receiver alive for a whole hunt.
void HuntingRoutineFirmwareIntegrated::statusThreadFunc(unsigned generation)
{
    while (isCurrent(generation)) {
        const double resolutionY = m_resolutionY.load();
        const double resolutionX = m_resolutionX.load();
        const int32_t jobId = m_jobId.load();
        const int32_t visionJobId = m_visionJobId.load();
        const std::shared_ptr<CameraRPC> client = cameraManager();
        const std::shared_ptr<VisionSystemHuntingRoutineReceiver_I> receiver = huntingReceiver();
        const bool running = checkVisionJobStatus(generation, receiver.get(), client.get(), visionJobId, jobId,
                                                  resolutionX, resolutionY);
        // The flag belongs to the newest hunt. If a report has just led to a new one, the number
        // differs and this thread must leave the flag alone.
        if (!running && m_generation.load() == generation)
            m_running = false;
    }
}

// Returns true only while the job is running; false ends the polling. The raw pointers stay valid
// because the caller holds the matching shared pointers during the call.
bool HuntingRoutineFirmwareIntegrated::checkVisionJobStatus(unsigned generation,
                                                            VisionSystemHuntingRoutineReceiver_I *receiver,
                                                            CameraRPC *client, int32_t visionJobId, int32_t jobId,
                                                            double resolutionX, double resolutionY)
{
    if (!receiver || !client) {
        BOOST_LOG_TRIVIAL(error) << "Cannot check vision job status, invalid locks: " << !receiver << ", "
                                 << !client;
        return false;
    }
    const VisionJobStatus::type status = client->getVisionJobStatus(visionJobId);
    if (status == VisionJobStatus::RUNNING)
        return true;
    // The job has ended. A cancel (or a newer hunt) that came meanwhile wins:
    // its result is stale and never reported as found.
    const auto report = [&](auto &&call) {
        // Tested after the remote calls, since they take time in which a cancel can arrive.
        if (!isCurrent(generation)) {
            BOOST_LOG_TRIVIAL(warning) << "Dropping the result of a hunt that is no longer current, id: "
                                       << visionJobId;
            return;
        }
        // Cleared before the call, so a receiver that begins the next hunt from inside its report
        // does not first cancel this finished one.
        m_running = false;
        call();
    };
    switch (status) {
    case VisionJobStatus::INVALID_ID:
        BOOST_LOG_TRIVIAL(error) << "Cannot check vision job status, incorrect id: " << visionJobId;
        BOOST_LOG_TRIVIAL(info) << "Cancelling vision job since job id does not match.";
        // The hunt has ended without a result: say so, or the vision system
        // would wait in its hunting state for a report that never comes.
        report([&] { receiver->reportHuntingFailed(HuntFailure::Unknown); });
        return false;
    case VisionJobStatus::FINISHED: {
        BOOST_LOG_TRIVIAL(info) << "Hunting routine finished, id: " << visionJobId;
        bool read = false;
        const VisionJobTransform t = client->getVisionJobAffineTransform(visionJobId, &read);
        if (!read) {
            // The camera system went away (or refused) before it told where
            // the marks are: the job is not placed as if it had.
            BOOST_LOG_TRIVIAL(error) << "The transform of the finished vision job could not be read, id: "
                                     << visionJobId;
            report([&] { receiver->reportHuntingFailed(HuntFailure::Unknown); });
            return false;
        }
        // The translation comes in inches and goes into drawing units; the
        // linear and perspective entries have no unit and stay as they are.
        const VisionSystemHuntingRoutineReceiver_I::Transform m{
            t.m11, t.m12, t.m13 * resolutionX, t.m21, t.m22, t.m23 * resolutionY, t.m31, t.m32, t.m33};
        // With a resolutionX of 100, an m13 of 2 inches arrives as 200 drawing units, while an m11
        // of 0.99 stays 0.99. The report carries the jobId given to beginHunting, not the camera
        // system's own id.
        report([&] { receiver->reportHuntingCompleted(jobId, m); });
        return false;
    }
    // cancelHunting clears m_running first, so the outcome of its own cancel is normally dropped
    // by report; this one gets through when the job was cancelled from elsewhere.
    case VisionJobStatus::CANCELLED:
        BOOST_LOG_TRIVIAL(error) << "Hunting routine cancelled, id: " << visionJobId;
        report([&] { receiver->reportHuntingCanceled(); });
        return false;
    // The error text goes to the log only; the receiver gets just the mapped reason.
    case VisionJobStatus::ERROR_STATE: {
        const VisionJobError::type error = client->getVisionJobError(visionJobId);
        const std::string text = client->getVisionJobErrorString(visionJobId);
        BOOST_LOG_TRIVIAL(error) << "Vision job encountered an error: "
                                 << nameOf(_VisionJobError_VALUES_TO_NAMES, error) << " (\"" << text << "\")";
        const HuntFailure::Reason reason = reasonFor(error);
        report([&] { receiver->reportHuntingFailed(reason); });
        return false;
    }
    default:
        BOOST_LOG_TRIVIAL(error) << "Unexpected vision job status: "
                                 << nameOf(_VisionJobStatus_VALUES_TO_NAMES, status);
        report([&] { receiver->reportHuntingFailed(HuntFailure::Unknown); });
        return false;
    }
}

// Clears the flag, waits for the status thread and only then cancels the job, so the thread does
// not poll a job that is being cancelled here. No report is made for the cancel itself. With force
// set, it goes through without a running hunt and uses the last stored job id.
void HuntingRoutineFirmwareIntegrated::cancelHunting(bool force)
{
    if (!m_running.load() && !force) {
        BOOST_LOG_TRIVIAL(error) << "Attempted to cancel a hunting routine that was not running.";
        return;
    }
    m_running = false;
    joinStatusThread();
    std::shared_ptr<CameraRPC> client;
    {
        // The mutex covers only the locking of the pointer and is free again before the remote
        // call below.
        std::lock_guard<std::mutex> lock(m_cameraManagerMutex);
        client = m_cameraManager.lock();
    }
    if (!client) {
        BOOST_LOG_TRIVIAL(error) << "Cannot cancel vision job, invalid locks: " << 1;
        return;
    }
    client->cancelVisionJob(m_visionJobId.load());
}

// Returns true on each path, so the caller cannot tell a dropped picture from a delivered one.
bool HuntingRoutineFirmwareIntegrated::enqueueImage(ImageData_Wrapper image)
{
    const std::shared_ptr<VisionSystemImageReceiver> receiver = imageReceiver();
    if (!receiver) {
        BOOST_LOG_TRIVIAL(error) << "Cannot send carriage image, invalid lock: " << 1;
        return true;
    }
    // Pictures come from the camera system: the buffer must hold what its
    // size claims before it is wrapped.
    const int64_t needed = int64_t(image.rows()) * int64_t(image.cols()) * 3;
    // Three bytes per pixel: 640 by 480 needs 921600. The product is formed in 64 bits because
    // large sizes would overflow an int. The signs are tested too, as two negative sizes would
    // multiply to a plausible positive number.
    if (image.rows() <= 0 || image.cols() <= 0 || !image.data() || int64_t(image.byteSize()) < needed) {
        BOOST_LOG_TRIVIAL(warning) << "Dropping a carriage picture whose size does not match its buffer.";
        return true;
    }
    // This Mat is a view that neither copies nor owns the pixels, so it is good only as long as
    // the picture's buffer exists.
    receiver->enqueueImage(cv::Mat(image.rows(), image.cols(), CV_8UC3, image.data()));
    return true;
}
