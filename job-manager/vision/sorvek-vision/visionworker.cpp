/*
 * Carries out one vision job per object. A setup method stores the job's arguments and a mode
 * number, then run() announces itself, waits for the camera link, branches on the mode and
 * schedules the object's deletion. Jobs talk to cameras through signals and to the machine through
 * queued calls; the answers arrive in slots, which set flags and mutex-guarded values that the
 * wait methods poll. Those waits go through sleepAndCheckAbort(), which processes queued events
 * and notices a stop. The setup call has to come before run(), since many slots ignore what
 * arrives while m_running is false.
 */
#include "job-manager/vision/sorvek-vision/visionworker.h"

#include "common/utilities/logging/visionimagelogfolders.h"
#include "common/utilities/vision/imageprocessing.h"
#include "job-manager/vision/sorvek-vision/cameradevice.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

// Static, so one abort flag and one stop count are shared by all workers in the process; run()
// notes the count as it starts.
std::atomic<bool> VisionWorker::s_abort{false};
std::atomic<int> VisionWorker::s_stops{0};

namespace {

// An announced image that never arrives ends the wait after this much more
// than the time-out, so that a lost transfer cannot hang a job.
constexpr double kAnnouncedImageGraceFactor = 1.0;

// The overhead preview frame: pixels per table inch and the seam width.
constexpr int kDoorFramePPI = 95;

} // namespace

// Maps both points through the 3x3 homography H and returns the mapped "to" minus the mapped
// "from", so an offset common to both drops out of an affine H. With H = diag(0.001, 0.001, 1),
// from (600, 500) to (640, 480) gives (0.04, -0.02).
cv::Point2f homographyDelta(cv::Point2f from, cv::Point2f to, cv::Mat H)
{
    cv::Mat h;
    // at<double> reads the raw elements as doubles, so a matrix of another depth has to be
    // converted first.
    H.convertTo(h, CV_64F);
    auto map = [&](cv::Point2f p) {
        const double x = p.x, y = p.y;
        const double w = h.at<double>(2, 0) * x + h.at<double>(2, 1) * y + h.at<double>(2, 2);
        // The division by w makes the mapping projective: the same pixel offset can give a
        // different result elsewhere in the image, which is why two points are mapped and not
        // their difference.
        return cv::Point2d((h.at<double>(0, 0) * x + h.at<double>(0, 1) * y + h.at<double>(0, 2)) / w,
                           (h.at<double>(1, 0) * x + h.at<double>(1, 1) * y + h.at<double>(1, 2)) / w);
    };
    const cv::Point2d d = map(to) - map(from);
    return cv::Point2f(float(d.x), float(d.y));
}

VisionWorker::VisionWorker(const bool &advancedMode, QObject *parent)
    : QObject(parent)
    , m_advancedMode(advancedMode)
{
    // run() ends with deleteLater(); a thread pool that also deleted the object after run() would
    // free it twice.
    setAutoDelete(false);
}

VisionWorker::~VisionWorker() = default;

// --- setup ------------------------------------------------------------------

void VisionWorker::nextDoorFrame(CameraDevice *left, CameraDevice *right, const QSizeF &tableSize)
{
    m_mode = 0;
    m_leftCamera = left, m_rightCamera = right, m_tableSize = tableSize;
}

void VisionWorker::nextLensFrame()
{
    m_mode = 1;
}

// The unnamed double is ignored. The target is in position units, which the hunt multiplies by
// 1200 for the machine, and the radius times lensPPI gives pixels.
void VisionWorker::huntForCircleFiducial(Sorvek *machine, CameraDevice *lensCamera, const cv::Point2f &target, double,
                                         double targetRadius, double lensPPI, cv::Mat cHi, bool iterate)
{
    m_mode = 2;
    m_device = machine;
    m_lensCamera = lensCamera;
    m_targetPoint = target;
    m_targetRadius = targetRadius;
    m_lensPPI = lensPPI;
    // A cv::Mat copy shares its elements, so the clone keeps the caller's later changes to the
    // matrix out of the hunt.
    m_cHi = cHi.clone();
    m_iterateHunt = iterate;
    // Connects the machine's signals and asks for its state, on which waitForUSB() depends later.
    setupUsbDevice(machine);
}

void VisionWorker::changeCaptureMode(const int &mode, CameraDevice *left, CameraDevice *right, CameraDevice *lens)
{
    m_mode = 3;
    m_captureMode = mode;
    m_leftCamera = left, m_rightCamera = right, m_lensCamera = lens;
}

void VisionWorker::setControl(int id, double value, QList<int> devices)
{
    m_mode = 4;
    m_controlId = id, m_controlValue = value, m_controlDevices = devices;
}

void VisionWorker::requestControl(int id, QList<int> devices)
{
    m_mode = 5;
    m_controlId = id, m_controlDevices = devices;
}

void VisionWorker::chessboardCalibrationRoutine(Sorvek *machine, CameraDevice *left, CameraDevice *right,
                                                const QSizeF &tableSize, XmlCalibrationData data,
                                                SorvekCalibrationParams params)
{
    m_mode = 6;
    m_device = machine;
    m_leftCamera = left, m_rightCamera = right, m_tableSize = tableSize;
    m_xmlData = data;
    m_sorvekCalibrationParams = params;
    setupUsbDevice(machine);
}

void VisionWorker::computeTargetToMachineTransform(Sorvek *machine, CameraDevice *lensCamera, XmlCalibrationData data,
                                                   SorvekCalibrationParams params, const QSizeF &tableSize)
{
    m_mode = 7;
    m_device = machine;
    m_lensCamera = lensCamera;
    m_xmlData = data;
    m_sorvekCalibrationParams = params;
    m_tableSize = tableSize;
    setupUsbDevice(machine);
}

// The guessed lens camera offset from the parameters becomes the first target point.
void VisionWorker::computeLensCameraToMachineTransform(Sorvek *machine, CameraDevice *lensCamera,
                                                       SorvekCalibrationParams params, QSizeF tableSize,
                                                       QDateTime startTime)
{
    m_mode = 8;
    m_device = machine;
    m_lensCamera = lensCamera;
    m_targetPoint = cv::Point2f(float(params.LensCameraOffsetGuessX), float(params.LensCameraOffsetGuessY));
    m_sorvekCalibrationParams = params;
    m_tableSize = tableSize;
    m_startTime = startTime;
    qDebug() << "computeLensCameraToMachineTransform timer: " << startTime.msecsTo(QDateTime::currentDateTime());
    setupUsbDevice(machine);
}

void VisionWorker::checkChessboardOrientation(Sorvek *machine, CameraDevice *left, CameraDevice *right,
                                              const QSizeF &tableSize, XmlCalibrationData data,
                                              SorvekCalibrationParams params)
{
    // Takes over the whole setup of the chessboard routine, which also sets mode 6. The mode
    // therefore has to be overwritten after this call, not before it.
    chessboardCalibrationRoutine(machine, left, right, tableSize, data, params);
    m_mode = 9;
}

// A negative zPreviewHeight means that the machine keeps its present height; any other value is a
// height in machine units.
void VisionWorker::prepareOverheadPreview(Sorvek *machine, CameraDevice *left, CameraDevice *right,
                                          XmlCalibrationData data, double zPreviewHeight)
{
    m_mode = 10;
    m_device = machine;
    m_leftCamera = left, m_rightCamera = right;
    m_zPreviewHeight = zPreviewHeight;
    m_xmlData = data;
    setupUsbDevice(machine);
}

// --- run --------------------------------------------------------------------

void VisionWorker::run()
{
    m_stopsAtStart = s_stops.load();
    // Has to be true before signal_running goes out: captureSourceConnected() and the other job
    // slots drop what reaches them while it is false.
    m_running = true;
    for (ImageSlot *slot : {&m_left, &m_right, &m_lens})
        clearImage(*slot);
    {
        QMutexLocker lock(&m_stateMutex);
        // Three times -1 is the mark for "no target": checkTargetReached() then accepts any
        // reported position.
        m_targetPosition[0] = m_targetPosition[1] = m_targetPosition[2] = -1;
    }
    // Cleared before signal_running, so that a link reported in answer to the signal is not wiped
    // out again. The loop below gives that answer about 3 seconds.
    m_captureSourceConnected = false;
    emit signal_running();

    QElapsedTimer timer;
    timer.start();
    bool start = false;
    for (;;) {
        if (!sleepAndCheckAbort(50)) {
            qDebug() << "Abort flag set, Vision Worker bailing...";
            emit finished();
            break;
        }
        if (m_captureSourceConnected) {
            start = true;
            break;
        }
        // Set by captureSourceDisconnected() for the two preview modes alone. Such a frame is
        // dropped without an error signal.
        if (m_previewLinkLost) {
            qDebug() << "Preview frame dropped: the camera server is not linked";
            break;
        }
        if (timer.elapsed() > 3000) {
            qDebug() << "ERROR_INVALID_CAPTURE_SOURCE on VisionWorker run()";
            emit signal_error(ERROR_INVALID_CAPTURE_SOURCE);
            break;
        }
    }

    if (start) {
        // An exception must not leave run(), where it would end up in the calling thread. It is
        // reported as ERROR_EXCEPTION, and the clean-up below still takes place.
        try {
            switch (m_mode) {
            case 0: _nextDoorFrame(); break;
            case 1: _nextLensFrame(); break;
            case 2: _huntForCircleFiducial(); break;
            case 3: _changeCaptureMode(); break;
            case 4: _setControl(); break;
            case 5: _requestControl(); break;
            case 6: _chessboardCalibrationRoutine(); break;
            case 7: _computeTargetToMachineTransform(); break;
            case 8: _computeLensCameraToMachineTransform(); break;
            case 9: _checkChessboardOrientation(); break;
            case 10: _prepareOverheadPreview(); break;
            default: emit signal_error(ERROR_INVALID_MODE); break;
            }
            emit finished();
        } catch (const std::exception &e) {
            qCritical("%s", e.what());
            emit signal_error(ERROR_EXCEPTION);
        } catch (...) {
            qCritical("%s", "unknown exception in a vision job");
            emit signal_error(ERROR_EXCEPTION);
        }
    }

    m_running = false;
    // Deletion is left to the event loop of the object's thread, so events already queued for the
    // worker do not meet a deleted object. Nobody may keep a plain pointer to the worker after
    // this.
    deleteLater();
}

// --- waits ------------------------------------------------------------------

bool VisionWorker::sleepAndCheckAbort(int ms)
{
    // In short steps: a stop ends a long pause (a camera warming up) at once,
    // and the controller that stops the job is not held for the rest of it.
    constexpr int kStepMs = 5;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // The last step is cut to what is left: with ms = 12 and 10 ms gone, it sleeps 2 ms and
        // not 5.
        const qint64 left = qint64(std::max(ms, 0)) - timer.elapsed();
        QThread::msleep(ulong(std::clamp<qint64>(left, 0, kStepMs)));
        QCoreApplication::processEvents();
        if (aborted())
            return false;
        if (timer.elapsed() >= ms)
            return true;
    }
}

// Camera numbers are 0 left, 1 right and 2 lens, the same as in cameraOf(), which is the inverse;
// the two have to be changed together. An unknown number gives null, which the callers check.
VisionWorker::ImageSlot *VisionWorker::slotOf(int device)
{
    switch (device) {
    case 0: return &m_left;
    case 1: return &m_right;
    case 2: return &m_lens;
    default: return nullptr;
    }
}

int VisionWorker::cameraOf(const ImageSlot &slot) const
{
    if (&slot == &m_left)
        return 0;
    if (&slot == &m_right)
        return 1;
    if (&slot == &m_lens)
        return 2;
    return -1;
}

// The lock covers the copy of the Mat header, not the pixels, which stay shared with the slot. A
// caller that needs the pixels across another wait has to clone them, as huntForCircleFiducials()
// does.
cv::Mat VisionWorker::image(ImageSlot &slot)
{
    QMutexLocker lock(&slot.mutex);
    return slot.image;
}

void VisionWorker::clearImage(ImageSlot &slot)
{
    QMutexLocker lock(&slot.mutex);
    slot.image.release();
    slot.incoming = false;
    slot.ready = false;
}

// Requests an image and waits until the slot holds one that is not empty. Without reset, an image
// that came before the call satisfies it at once. While the link is down no time-out applies: a
// preview gives up, another job waits for the link or for a stop. False means stopped, preview
// link lost or timed out, so callers check aborted() before they report an error.
bool VisionWorker::waitForImage(ImageSlot &slot, bool reset, int timeoutMs)
{
    if (aborted())
        return false;
    const int camera = cameraOf(slot);
    if (camera < 0)
        return false;
    // Cleared before the request, so that an answer arriving at once is kept.
    if (reset) {
        slot.ready = false;
        slot.incoming = false;
    }
    emit signal_requestNewImage(camera);
    // With the time-out of 10000 ms that the jobs here use, the limit is 10000 + 10000 * 1.0 =
    // 20000 ms.
    const qint64 hardLimit = qint64(timeoutMs) + qint64(timeoutMs * kAnnouncedImageGraceFactor);
    QElapsedTimer timer;
    timer.start();
    bool lost = false;
    for (;;) {
        // An empty image does not count.
        if (slot.ready && image(slot).empty()) {
            slot.ready = false;
            slot.incoming = false;
        }
        if (m_captureSourceConnected) {
            if (slot.ready)
                break;
            const qint64 elapsed = timer.elapsed();
            // Example with 10000 ms: an image not announced by then ends the wait, while one
            // announced at 9000 ms may still arrive until 20000 ms.
            if (!slot.incoming && elapsed >= timeoutMs)
                break;
            // An announced image extends the wait, but not for ever.
            if (elapsed >= hardLimit) {
                qWarning() << "An announced image of camera" << camera << "did not arrive";
                break;
            }
        }
        if (!sleepAndCheckAbort(5))
            return false;
        if (m_previewLinkLost)
            return false;
        if (captureSourceReturned(lost, "ERROR_INVALID_CAPTURE_SOURCE in waitForImage")) {
            // A request sent over the ended link may never be answered, so it is sent again and
            // gets the full time-out anew.
            timer.restart();
            emit signal_requestNewImage(camera);
        }
    }
    return slot.ready;
}

// Finds the changes of the link state for a polling loop, which keeps "lost" between calls. The
// first call after a loss emits the error once, further calls stay quiet, and the first call after
// the link is back returns true once, telling the caller to repeat its request.
bool VisionWorker::captureSourceReturned(bool &lost, const char *message)
{
    if (!m_captureSourceConnected && !lost) {
        qDebug() << message;
        emit signal_error(ERROR_INVALID_CAPTURE_SOURCE);
        lost = true;
        return false;
    }
    if (m_captureSourceConnected && lost) {
        lost = false;
        return true;
    }
    return false;
}

void VisionWorker::callMachine(const char *slot)
{
    // By name, on the machine's thread: a machine class may provide its own.
    if (Sorvek *dev = device())
        QMetaObject::invokeMethod(dev, slot, Qt::QueuedConnection);
}

void VisionWorker::sendMove(int x, int y, int z)
{
    if (Sorvek *dev = device())
        QMetaObject::invokeMethod(dev, "moveTo", Qt::QueuedConnection, Q_ARG(int, x), Q_ARG(int, y), Q_ARG(int, z));
}

// Returns true once a machine is present and its state is 0. There is no time-out: only a stop
// ends the wait early. Absence and a non-zero state are each reported once per occurrence, not on
// every 5 ms round.
bool VisionWorker::waitForUSB()
{
    if (!sleepAndCheckAbort(5))
        return false;
    bool absentReported = false, busyReported = false;
    for (;;) {
        if (device() && m_usbState == 0)
            return true;
        if (!sleepAndCheckAbort(5))
            return false;
        Sorvek *dev = device();
        if (!dev) {
            if (!absentReported) {
                qDebug() << "ERROR_INVALID_USB DEVICE";
                emit signal_error(ERROR_INVALID_USB_DEVICE);
                absentReported = true;
            }
            continue;
        }
        absentReported = false;
        if (m_usbState != 0 && !busyReported) {
            qDebug() << "ERROR_USB DEVICE BUSY" << m_usbState.load();
            emit signal_error(ERROR_USB_DEVICE_BUSY);
            busyReported = true;
        }
        // Follows a busy report, so that whoever received the error also learns that it has
        // passed.
        if (busyReported && m_usbState == 0) {
            emit signal_usbDeviceReady(dev);
            busyReported = false;
        }
    }
}

// Asks the cameras one after another, each with its own time-out, and leaves the answer in
// control(). The flag is cleared for each camera, so the return value tells whether the last one
// in the list answered. An empty list means the two door cameras, 0 and 1.
bool VisionWorker::requestAndWaitForControl(const int &id, QList<int> devices, int timeoutMs)
{
    if (devices.isEmpty())
        devices = {0, 1};
    for (int camera : devices) {
        // controlReady() drops answers that do not match this id and camera, so both are set
        // before the request goes out. A late answer from the previous camera is thereby not taken
        // for this one's.
        m_awaitedControlId = id;
        m_awaitedControlCamera = camera;
        m_controlReady = false;
        emit signal_requestControl(camera, id);
        QElapsedTimer timer;
        timer.start();
        bool lost = false;
        for (;;) {
            if (m_captureSourceConnected && (m_controlReady || timer.elapsed() >= timeoutMs))
                break;
            if (!sleepAndCheckAbort(5))
                return false;
            if (captureSourceReturned(lost, "ERROR_INVALID_CAPTURE_SOURCE..")) {
                timer.restart();
                emit signal_requestControl(camera, id);
            }
        }
    }
    if (m_controlReady) {
        m_controlReady = false;
        return true;
    }
    return false;
}

// The time-out covers the wait for the link. No confirmation from the camera is awaited: true
// means that the request was emitted and no stop was seen in the 5 ms after it.
bool VisionWorker::setAndWaitForControl(int id, double value, QList<int> devices, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!m_captureSourceConnected && timer.elapsed() < timeoutMs)
        if (!sleepAndCheckAbort(5))
            return false;
    if (!m_captureSourceConnected) {
        qDebug() << "ERROR_INVALID_CAPTURE_SOURCE..";
        emit signal_error(ERROR_INVALID_CAPTURE_SOURCE);
        return false;
    }
    QList<qint32> cameras;
    for (int d : devices)
        cameras.append(d);
    emit signal_setControl(id, value, cameras);
    return sleepAndCheckAbort(5);
}

// Asks the machine for its position and waits for the next report. Nothing is returned: after a
// time-out, a stop or without a machine, currentPosition() still holds the last position known.
void VisionWorker::updateCurrentPosition(const int &timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    {
        QMutexLocker lock(&m_stateMutex);
        m_targetPosition[0] = m_targetPosition[1] = m_targetPosition[2] = -1;
    }
    // Cleared after the target is reset and before the question is sent. A report for the old
    // target can then no longer end the wait, and the answer itself is not lost.
    m_targetReached = false;
    callMachine("getCurrentPosition");
    while (device() && !m_targetReached) {
        if (timer.elapsed() >= timeoutMs || !sleepAndCheckAbort(5))
            break;
    }
}

// Moves to a position in machine units, 1200 per position unit in x and y and 1000 in z, and waits
// for arrival. False covers a stop, a time-out and a machine that went away; callers tell them
// apart with aborted() and device().
bool VisionWorker::moveAndWait(int x, int y, int z)
{
    updateCurrentPosition(10000);
    const AxisPositionType current = currentPosition();
    {
        QMutexLocker lock(&m_stateMutex);
        // Has to follow updateCurrentPosition(), which sets the target to the -1 mark; with that
        // mark still in place the first report during the move would count as arrival.
        m_targetPosition[0] = x, m_targetPosition[1] = y, m_targetPosition[2] = z;
    }
    const float dx = float(x) - float(1200.0 * current.x);
    const float dy = float(y) - float(1200.0 * current.y);
    const float d = std::sqrt(dx * dx + dy * dy);
    // Estimates the time-out in milliseconds from the distance. With z unchanged, 12000 units in x
    // are 10 position units, so 10 * 0.5 * 1000 = 5000 ms. A move of no length is raised to 1000
    // ms, and the upper bound is 30000 ms.
    const int raw = int((std::abs(z - 1000.0 * current.z) * 3 + (d / 1200.0) * 0.5) * 1000);
    const int T = std::clamp(raw, 1000, 30000);

    QElapsedTimer timer;
    timer.start();
    m_targetReached = false;
    sendMove(x, y, z);
    while (device() && !m_targetReached) {
        if (timer.elapsed() >= T)
            break;
        if (!sleepAndCheckAbort(5)) {
            // Without this the machine would finish the move it was given after the job had
            // stopped.
            callMachine("cancel");
            return false;
        }
    }
    const bool reached = device() && m_targetReached;
    qDebug() << "MoveAndWait took:  " << timer.elapsed() << " time.  Timeout: " << T;
    sleepAndCheckAbort(50);
    return reached && !aborted();
}

// The connections come before the getState call, so that its answer reaches usbStateUpdated(). A
// null machine is accepted and leaves nothing connected.
void VisionWorker::setupUsbDevice(Sorvek *dev)
{
    qDebug() << "In setupUSBDevice:  dev=" << dev;
    if (dev) {
        qDebug() << "Connecting signals.";
        connect(dev, &Sorvek::signal_currentPositionUpdate, this, &VisionWorker::checkTargetReached);
        connect(dev, &Sorvek::signal_tablePositionUpdated, this, &VisionWorker::checkTableHeightRead);
        connect(dev, &Sorvek::signal_stateUpdated, this, &VisionWorker::usbStateUpdated);
        QMetaObject::invokeMethod(dev, "getState", Qt::QueuedConnection);
    } else {
        qDebug() << "Not connecting signals.";
    }
}

v4l2_queryctrl VisionWorker::control()
{
    QMutexLocker lock(&m_stateMutex);
    return m_control;
}

AxisPositionType VisionWorker::currentPosition()
{
    QMutexLocker lock(&m_stateMutex);
    return m_currentPosition;
}

XmlCalibrationData VisionWorker::xmlData()
{
    QMutexLocker lock(&m_stateMutex);
    return m_xmlData;
}

// --- slots ------------------------------------------------------------------

void VisionWorker::updateXML(XmlCalibrationData xmlData)
{
    if (!m_running)
        return;
    QMutexLocker lock(&m_stateMutex);
    m_xmlData = xmlData;
}

void VisionWorker::usbStateUpdated(Sorvek::SystemState newState)
{
    // waitForUSB() lets a job go on when this is 0 and takes any other value as busy.
    m_usbState = int(newState);
}

void VisionWorker::updateSorvek(Sorvek *dev)
{
    if (!m_running)
        return;
    // The comparison needs the old m_device, so the assignment comes last. The same machine is not
    // connected a second time, which would make its slots run twice per signal.
    if (dev != device())
        setupUsbDevice(dev);
    m_device = dev;
}

void VisionWorker::captureSourceDisconnected()
{
    if (!m_running)
        return;
    m_captureSourceConnected = false;
    // The images the ended link announced never come.
    for (ImageSlot *slot : {&m_left, &m_right, &m_lens})
        slot->incoming = false;
    // A preview frame does not wait for the camera server's return: the
    // video timer asks for the next one, and one waiting would hold back the
    // capture mode that a server linked anew is sent.
    if (m_mode == 0 || m_mode == 1)
        m_previewLinkLost = true;
}

void VisionWorker::captureSourceConnected()
{
    if (m_running)
        m_captureSourceConnected = true;
}

// The announcement alone does not end a wait; it lets waitForImage() go past its normal time-out.
void VisionWorker::imageIncomming(int device)
{
    if (!m_running)
        return;
    if (ImageSlot *slot = slotOf(device))
        slot->incoming = true;
    else
        qWarning() << "Image device Unknown";
}

void VisionWorker::imageReady(int device, cv::Mat image)
{
    if (!m_running)
        return;
    ImageSlot *slot = slotOf(device);
    if (!slot) {
        qWarning() << "Image device Unknown";
        return;
    }
    {
        QMutexLocker lock(&slot->mutex);
        image.copyTo(slot->image);
    }
    // Set after the copy, so a waiting job that sees the flag finds the new image and not the one
    // before it.
    slot->ready = true;
}

void VisionWorker::controlReady(int cameraDevice, v4l2_queryctrl value)
{
    if (!m_running || int(value.id) != m_awaitedControlId || cameraDevice != m_awaitedControlCamera)
        return;
    {
        QMutexLocker lock(&m_stateMutex);
        m_control = value;
    }
    m_controlReady = true;
}

void VisionWorker::updateState(int cameraID, uint state)
{
    if (!m_running || cameraID < 0 || cameraID > 2)
        return;
    // One bit per camera: 0 gives 1, 1 gives 2 and 2 gives 4. Both door cameras streaming make 3,
    // the lens camera alone 4, and _changeCaptureMode() compares with these sums.
    const int bit = 1 << cameraID;
    if (state & 2u)
        m_streamingCameras |= bit;
    else
        m_streamingCameras &= ~bit;
}

void VisionWorker::chessboardCaptureAndProcessRoutineFailed(VideoCapture::DEVICE_CAM aCameraType)
{
    qDebug() << "ChessboardCaptureAndPRocessRoutineFailed handler.  Cam type: " << int(aCameraType);
}

void VisionWorker::chessboardCaptureAndProcessRoutineComplete(PointListPair, VideoCapture::DEVICE_CAM aCameraType)
{
    qDebug() << "ChessboardCaptureAndProcessRoutineComplete handler.  Cam type: " << int(aCameraType);
}

void VisionWorker::checkTargetReached(AxisPositionType newPosition)
{
    if (!m_running)
        return;
    QMutexLocker lock(&m_stateMutex);
    const double *t = m_targetPosition;
    // Adding 2 turns the -1 mark into 1. When all three are marked, no target is set and any
    // report counts; this is how updateCurrentPosition() gets its answer.
    if (qFuzzyCompare(t[0] + 2, 1.0) && qFuzzyCompare(t[1] + 2, 1.0) && qFuzzyCompare(t[2] + 2, 1.0)) {
        m_targetReached = true;
    } else {
        const float dx = float(t[0] - newPosition.x * 1200);
        const float dy = float(t[1] - newPosition.y * 1200);
        const float dz = float(t[2] - newPosition.z * 1000);
        // Reached means less than 10 machine units away in a straight line. Offsets of 6, 6 and 5
        // give about 9.8 and count; 6, 8 and 0 give exactly 10 and do not.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < 10.0f)
            m_targetReached = true;
    }
    // Stored after the flag is set but under the same lock. A job that sees the flag and calls
    // currentPosition() waits for the lock and so reads this new position.
    m_currentPosition = newPosition;
}

void VisionWorker::checkTableHeightRead(double aCurrentHeight)
{
    qDebug() << "In checkTableHEightRead: " << aCurrentHeight;
    if (m_running)
        m_currentTableHeight = aCurrentHeight;
    else
        qDebug() << "m_running is false, returning";
}

// --- preview and camera jobs ------------------------------------------------

void VisionWorker::_nextDoorFrame()
{
    if (!m_leftCamera) {
        qWarning() << "m_leftCamera == nullptr";
        emit signal_error(ERROR_INVALID_LEFT_CAMERA);
        return;
    }
    if (!m_rightCamera) {
        qWarning() << "m_rightCamera == nullptr";
        emit signal_error(ERROR_INVALID_RIGHT_CAMERA);
        return;
    }
    // Both cameras are asked before the first wait, so the right image can be on its way while the
    // left one is awaited.
    emit signal_requestNewImage(0);
    emit signal_requestNewImage(1);
    emit signal_requestLastImage(0);
    emit signal_requestLastImage(1);

    const struct
    {
        ImageSlot &slot;
        ERROR_CODES error;
    } sides[] = {{m_left, ERROR_NO_LEFT_IMAGE}, {m_right, ERROR_NO_RIGHT_IMAGE}};
    for (const auto &side : sides) {
        if (!waitForImage(side.slot, false, 10000)) {
            if (aborted() || m_previewLinkLost)
                return;
            // A missing image is reported, but the other side is still awaited. run() emptied the
            // slots, so the empty-image check below then ends the job without a frame.
            emit signal_error(side.error);
        }
        side.slot.incoming = false;
        side.slot.ready = false;
        if (aborted())
            return;
    }
    const cv::Mat left = image(m_left), right = image(m_right);
    if (left.empty())
        qWarning() << "Empty left door image!";
    if (right.empty())
        qWarning() << "Empty right door image!";
    if (left.empty() || right.empty())
        return;
    const cv::Mat frame = composeDoorImages(m_leftCamera, m_rightCamera, left, right);
    if (aborted())
        return;
    // Taken from the real frame width, because the two ways of composing differ. For a table 48
    // wide, a calibrated frame of 4560 columns gives 95, and two images of 1920 columns side by
    // side give 3840 / 48 = 80.
    const double ppi = frame.cols / m_tableSize.width();
    // Requests the next pair while this frame is being handed on.
    emit signal_requestNewImage(0);
    emit signal_requestNewImage(1);
    emit signal_FrameReady(frame.clone(), ppi);
}

void VisionWorker::_nextLensFrame()
{
    emit signal_requestNewImage(2);
    emit signal_requestLastImage(2);
    if (!waitForImage(m_lens, false, 10000)) {
        if (aborted() || m_previewLinkLost)
            return;
        emit signal_error(ERROR_INVALID_LENS_CAMERA);
        qDebug() << "INVALID_LENS_CAMERA: "
                 << " _nextLensFrame";
    }
    m_lens.incoming = false;
    m_lens.ready = false;
    const cv::Mat lens = image(m_lens);
    if (aborted())
        return;
    // The lens frame goes out with a fixed scale, unlike the door frame, whose scale is computed.
    // After a time-out the slot is empty, so no frame follows the error.
    if (!lens.empty())
        emit signal_FrameReady(lens.clone(), 750.0);
    else
        qWarning() << "Empty Lens image!";
}

// Sends the mode and waits until exactly the expected cameras stream, as gathered by
// updateState(). The 15-second limit counts while the link is up; after a lost link the request is
// repeated with a fresh limit.
void VisionWorker::_changeCaptureMode()
{
    if (aborted())
        return;
    qDebug() << "Request to change capture mode to" << m_captureMode;
    emit signal_changeCaptureMode(m_captureMode);
    QElapsedTimer timer;
    timer.start();
    int expected = 0;
    switch (m_captureMode) {
    case 0:
    case 2:
    // Modes 0, 2 and 4 want the door cameras, bits 1 + 2 = 3, and modes 1 and 3 the lens camera,
    // bit 4. The sum has to match exactly, so the cameras of the previous mode must also have
    // stopped: 7 satisfies neither.
    case 4: expected = 3; break;
    case 1:
    case 3: expected = 4; break;
    default: qWarning() << "Inavlid Mode!" << m_captureMode; return;
    }
    bool lost = false;
    for (;;) {
        if (m_captureSourceConnected && (m_streamingCameras == expected || timer.elapsed() >= 15000)) {
            if (timer.elapsed() > 15000)
                qWarning() << "Timed out chaning capture mode";
            return;
        }
        if (!sleepAndCheckAbort(5))
            return;
        if (captureSourceReturned(lost, "ERROR_INVALID_CAPTURE_SOURCE..")) {
            timer.restart();
            qDebug() << "Reconnected, Request to Change Capture mode to " << m_captureMode;
            emit signal_changeCaptureMode(m_captureMode);
        }
    }
}

void VisionWorker::_setControl()
{
    setAndWaitForControl(m_controlId, m_controlValue, m_controlDevices, 1000);
}

void VisionWorker::_requestControl()
{
    requestAndWaitForControl(m_controlId, m_controlDevices, 5000);
}

void VisionWorker::_prepareOverheadPreview()
{
    qDebug() << "in _prepareOverheadPreview()";
    if (!m_leftCamera || !m_rightCamera) {
        if (!m_leftCamera)
            emit signal_error(ERROR_INVALID_LEFT_CAMERA);
        if (!m_rightCamera)
            emit signal_error(ERROR_INVALID_RIGHT_CAMERA);
        qDebug() << "error in _prepareOverheadPreview(), returning";
        return;
    }
    const XmlCalibrationData data = xmlData();
    if (!data.m_hasLeftDoorCalibration || !data.m_hasRightDoorCalibration) {
        emit signal_error(ERROR_INVALID_DOOR_CALIBRATION);
        qDebug() << "error in _prepareOverheadPreview(), returning";
        return;
    }
    // The exposure is optional: without an answer m_exposureStep stays as it was and the carriage
    // is parked all the same.
    if (requestAndWaitForControl(kExposureControl, {}, 5000))
        m_exposureStep = CameraDevice::absoluteToExposureValue(control().default_value);
    else
        qWarning() << "Didn't get the exposure";

    // The carriage parks at the home corner, outside the door cameras' view.
    constexpr int kParkX = -1200;
    constexpr int kParkY = 0;
    // Goes round again only if the machine disappeared during the move; waitForUSB() then waits
    // for its return. With a machine present, one attempt ends the job whatever moveAndWait()
    // returned.
    while (waitForUSB()) {
        m_targetReached = false;
        updateCurrentPosition(10000);
        const AxisPositionType current = currentPosition();
        qDebug() << "m_currentPosition.z: " << current.z;
        qDebug() << "m_currentTableHeight: " << m_currentTableHeight.load();
        qDebug() << "m_zPreviewHeight: " << m_zPreviewHeight;
        qDebug() << "lZHeight            : " << float(current.z);
        int z = 0;
        // m_zPreviewHeight is already in machine units, while the reported height has to be
        // multiplied by 1000: a current.z of 0.5 becomes 500.
        if (m_zPreviewHeight >= 0) {
            qDebug() << "prepareOverheadPreview, moveAndWait: -1200.0, 1200.0, " << m_zPreviewHeight;
            z = int(m_zPreviewHeight);
        } else {
            qDebug() << "prepareOverheadPreview, moveAndWait: -1200.0, 1200.0, " << current.z;
            z = int(current.z * 1000);
        }
        moveAndWait(kParkX, kParkY, z);
        if (device())
            return;
    }
}

// --- door image composition -------------------------------------------------

cv::Mat VisionWorker::composeDoorImages(CameraDevice *left, CameraDevice *right, cv::Mat leftImage, cv::Mat rightImage)
{
    if (!left || !right || left->m_cameraMatrix.empty() || right->m_cameraMatrix.empty()) {
        // The height is that of the taller image; below the shorter one the canvas stays black.
        // Two images of 1920 x 1080 give 3840 x 1080.
        cv::Mat result = cv::Mat::zeros(std::max(leftImage.rows, rightImage.rows), leftImage.cols + rightImage.cols,
                                        CV_8UC3);
        cv::Mat l = result(cv::Rect(0, 0, leftImage.cols, leftImage.rows));
        // l is a view into result, and adding to its zeros writes the image there. This needs
        // images of the canvas type, 8 bits and three channels.
        cv::add(l, leftImage, l);
        cv::Mat r = result(cv::Rect(leftImage.cols, 0, rightImage.cols, rightImage.rows));
        cv::add(r, rightImage, r);
        return result;
    }
    const double w = m_tableSize.width(), h = m_tableSize.height();
    // Each side is drawn on a canvas of the whole table, so a pixel means the same table point in
    // both: a table of 48 x 36 gives 4560 x 3420 pixels.
    const int rows = int(h * kDoorFramePPI), cols = int(w * kDoorFramePPI);
    cv::Mat P = cv::Mat::zeros(rows, cols, CV_8UC3);
    cv::Mat O = cv::Mat::zeros(rows, cols, CV_8UC3);
    const float hw = float(w * 0.5);
    const std::vector<cv::Point2f> leftPolygon{{0, 0}, {hw, 0}, {hw, float(h)}, {0, float(h)}};
    const std::vector<cv::Point2f> rightPolygon{{hw, 0}, {float(w), 0}, {float(w), float(h)}, {hw, float(h)}};

    cv::Mat undistortedLeft, undistortedRight;
    cv::undistort(leftImage, undistortedLeft, left->m_cameraMatrix, left->m_distCoeffs);
    cv::undistort(rightImage, undistortedRight, right->m_cameraMatrix, right->m_distCoeffs);

    cv::Rect regionL(0, 0, 0, 0), regionR(0, 0, 0, 0);
    m_leftCamera->drawImage(P, undistortedLeft, leftPolygon, regionL, 0.0, kDoorFramePPI, 0.0);
    m_rightCamera->drawImage(O, undistortedRight, rightPolygon, regionR, 0.0, kDoorFramePPI, 0.0);

    // The overlap of the two drawn regions. If the left one spans columns 0 to 2400 and the right
    // one 2200 to 4560, x0 is 2200 and width is 200.
    int x0 = std::max(regionL.x, regionR.x);
    int width = std::min(regionL.x + regionL.width, regionR.x + regionR.width) - x0;
    int height = std::min(regionL.y + regionL.height, regionR.y + regionR.height) - std::max(regionL.y, regionR.y);
    // Regions that do not overlap give a width or height below 1. With all three at zero the
    // blending loop does not run.
    if (width < 1 || height < 1)
        x0 = width = height = 0;

    // A clone, because P is still needed untouched: the right region is copied over M first, and
    // the blend then reads the left pixels from P.
    cv::Mat M = P.clone();
    O(regionR).copyTo(M(regionR));
    for (int i = x0; i <= x0 + width - 2; ++i) {
        // The right image's weight grows from 0 at the left edge of the overlap. With x0 = 2200
        // and width 200, column 2300 is half of each and column 2398, the last one blended, is 99
        // % right.
        const double a = double(i - x0) / width;
        const cv::Rect column(i, 0, 1, height);
        cv::Mat target = M(column);
        cv::addWeighted(P(column), 1 - a, O(column), a, 0, target);
    }
    return M;
}

// --- circle hunt ------------------------------------------------------------

void VisionWorker::_huntForCircleFiducial()
{
    // The radius in pixels: 400 pixels per unit and a radius of 0.125 give 50.
    const double expectedRadius = m_lensPPI * m_targetRadius;
    const double tolerance = 0.001;
    qDebug() << "Hunt For Circles" << m_lensPPI << " radius:" << m_targetRadius;
    if (!m_lensCamera) {
        emit signal_error(ERROR_INVALID_LENS_CAMERA);
        return;
    }
    if (aborted())
        return;
    const bool found = huntForCircleFiducials(tolerance, expectedRadius, m_iterateHunt);
    if (aborted())
        return;
    // A failed hunt is reported as (-1, -1), a successful one as the target point corrected by the
    // measurements. A stopped job reports nothing here.
    emit signal_huntComplete(found ? QPointF(m_targetPoint.x, m_targetPoint.y) : QPointF(-1, -1));
}

// Moves the lens camera over m_targetPoint, measures how far the circle lies from the image
// centre, corrects the point and repeats if asked to. True means that the last correction was
// within the tolerance. m_targetPoint is changed along the way, so a failed hunt can leave it
// shifted.
bool VisionWorker::huntForCircleFiducials(const double &tolerance, const double &expectedRadius, bool iterate)
{
    qDebug() << "HuntForCircleFiducials start.";
    if (!m_lensCamera || aborted())
        return false;
    VisionImageLogFolders folders;
    const QByteArray folder = (folders.basePath() + "/" + folders.folderPath(VisionImageLogFolders::VisionJobImages))
                                  .toUtf8();
    if (!waitForUSB())
        return false;
    m_targetReached = false;
    updateCurrentPosition(10000);
    // Read once before the loop, so that each move of the hunt keeps the same height.
    const float z = float(currentPosition().z);
    qDebug() << "m_currentPosition.z: " << z;

    int n = 0;
    for (;;) {
        if (!waitForUSB())
            return false;
        const float x = m_targetPoint.x, y = m_targetPoint.y;
        moveAndWait(int(x * 1200), int(y * 1200), int(z * 1000));
        qDebug() << "Moving carriage to: " << x << "," << y;
        // The machine went away during the move. The next round waits for it and moves again,
        // without counting as a measurement.
        if (!device())
            continue;
        qDebug() << "WaitForImage.";
        // With reset, so an image taken before the carriage moved cannot be measured in place of a
        // new one.
        if (!waitForImage(m_lens, true, 10000)) {
            if (!aborted())
                emit signal_error(ERROR_INVALID_LENS_CAMERA);
            return false;
        }
        // The clone keeps the measured pixels apart from the slot, into which the next image is
        // copied.
        cv::Mat lens = image(m_lens).clone();
        qDebug() << "Save image.";
        if (m_advancedMode) {
            cv::Mat rgb;
            cv::cvtColor(lens, rgb, cv::COLOR_BGR2RGB);
            cv::imwrite("circle.png", rgb);
        }
        if (aborted())
            return false;
        qDebug() << "Calling findCircles.";
        // Held in a local, like the folder, because the pointer from constData() is valid only as
        // long as its byte array.
        const QByteArray name = QString::asprintf("artwork_fiducial_%5.4f_%5.4f", double(x), double(y)).toUtf8();
        // Pixel positions count from 0, so the middle of 640 columns is 319.5 and not 320.
        const cv::Point2f centre(float((lens.cols - 1) * 0.5), float((lens.rows - 1) * 0.5));
        bool found = false;
        // Accepts radii within a quarter of the expected one: for 50 pixels, 37.5 to 62.5.
        const cv::Point2f measured =
            findCircleClosestToPoint(lens, centre, 0.75 * expectedRadius, 1.25 * expectedRadius, 25.0, 200.0, 10,
                                     folder.constData(), name.constData(), &found);
        const cv::Mat annotated = lens.clone();
        if (aborted())
            return false;
        emit signal_FrameReady(annotated.clone(), 100.0);
        if (!found)
            return false;
        qDebug() << "Process circles.";
        // From the measured circle to the image centre, mapped by m_cHi into the units of the
        // target point, so that it can be added to it directly.
        const cv::Point2f delta = homographyDelta(measured, centre, m_cHi);
        qDebug() << "Measured: (" << measured.x << "," << measured.y << ")";
        qDebug() << "Target  : (" << centre.x << "," << centre.y << ")";
        qDebug() << "Delta   : (" << delta.x * 1000 << "," << delta.y * 1000 << ")";
        const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        ++n;
        m_targetPoint += delta;
        // n was just increased, so 10 repeats are possible and the eleventh measurement is the
        // last, even if the tolerance has not been met.
        if (iterate && n <= 10 && d > tolerance)
            continue;
        if (aborted())
            return false;
        return d <= tolerance;
    }
}
