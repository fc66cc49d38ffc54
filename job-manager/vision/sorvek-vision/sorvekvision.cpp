#include "job-manager/vision/sorvek-vision/sorvekvision.h"

#include "common/machine-control/hid/sorvek.h"
#include "common/utilities/common/threadstartwait.h"
#include "common/utilities/logging/visionimagelogfolders.h"
#include "common/utilities/vision/imageprocessing.h"
#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"

#include <QDebug>
#include <QPointer>
#include <QQmlContext>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

namespace {

constexpr int kBrightness = 0x980900;
constexpr int kContrast = 0x980901;
constexpr int kSaturation = 0x980902;
constexpr int kHue = 0x980903;
constexpr int kAutoWhiteBalance = 0x98090C;
constexpr int kGamma = 0x980910;
constexpr int kExposure = 0x980911;
constexpr int kGain = 0x980913;
constexpr int kPowerLineFrequency = 0x980918;
constexpr int kWhiteBalanceTemperature = 0x98091A;
constexpr int kSharpness = 0x98091B;
constexpr int kBacklightCompensation = 0x98091C;
constexpr int kExposureAuto = 0x9A0901;
constexpr int kExposureAbsolute = 0x9A0902;
constexpr int kFocusAbsolute = 0x9A090A;
constexpr int kFocusAuto = 0x9A090C;

// A mark the lens camera did not find comes back as (-1, -1).
bool isMissedMark(const QPointF &location)
{
    return qFuzzyCompare(location.x(), -1.0) && qFuzzyCompare(location.y(), -1.0);
}

// A lost machine or camera server link, or a busy machine: a job waits for
// its return, and the command goes on.
bool isLinkWait(int code)
{
    return code == SorvekVision::ERROR_INVALID_USB_DEVICE || code == SorvekVision::ERROR_INVALID_CAPTURE_SOURCE
        || code == SorvekVision::ERROR_USB_DEVICE_BUSY;
}

} // namespace

QString SorvekVision::errorText(int code)
{
    static const char *const texts[] = {
        "The vision system produced an unknown error.",
        "No lens camera found!",
        "Left door camera not found!",
        "Right door camera not found!",
        "The current calibration routine failed.",
        "The vision system tried to start an invalid task.",
        "The current calibration file is invalid.",
        "The current door calibration is invalid.",
        "The current lens camera calibraiton data is invalid or missing.",
        "We could not connect to the laser engraver!",
        "We could not connect to the camera system!",
        "We could not command the machine",
        "The vision system received an empty image from the left overhead camera.",
        "The vision system received an empty image from the right overhead camera.",
        "The calibration target is missing or incorrectly oriented.",
        "One of the overhead cameras is mounted incorrectly.",
        "Calibration parameter file not found.",
        "Calibration parameters not found for current machine type.",
        "The lens camera offset routine produced an invalid value.",
        "Required calibration parameters missing or incomplete.",
    };
    return code >= 0 && code < int(std::size(texts)) ? QString::fromLatin1(texts[code]) : QString();
}

SorvekVision::SorvekVision(QObject *parent, quint16 announcementPort)
    : QObject(parent)
{
    m_doorCamLeft = new CameraDevice(QSize(2592, 1944));
    m_doorCamRight = new CameraDevice(QSize(2592, 1944));
    m_lensCam = new CameraDevice(QSize(1600, 1200));
    m_doorCamLeft->hasValidCalibration();
    m_doorCamRight->hasValidCalibration();
    m_lensCam->hasValidCalibration();
    m_pool.setMaxThreadCount(1);

    m_doorVideoTimer = new QTimer(this);
    m_doorVideoTimer->setInterval(500);
    m_lensVideoTimer = new QTimer(this);
    m_lensVideoTimer->setInterval(500);
    connect(m_doorVideoTimer, &QTimer::timeout, this, &SorvekVision::feedDoorVideo, Qt::QueuedConnection);
    connect(m_lensVideoTimer, &QTimer::timeout, this, &SorvekVision::feedLensVideo, Qt::QueuedConnection);

    // The listener's own time-out is kept alive by any camera server's
    // announcements, those of a server of the same name started anew among
    // them: a linked server that falls silent is dropped by itself, so that
    // the one announcing the name now is taken.
    m_serverSilence = new QTimer(this);
    m_serverSilence->setSingleShot(true);
    m_serverSilence->setInterval(BroadcastReceiver::kTimeoutMs);
    connect(m_serverSilence, &QTimer::timeout, this, [this] {
        if (!m_isConnected)
            return;
        qWarning() << "The camera server at" << m_serverAddress << "no longer announces itself; its link is dropped";
        emit signal_forceDisconnect();
    });

    // A server that keeps its link but takes nothing (or never answers the
    // read-back) would leave the calibration neither done nor failed.
    m_storeDeadline = new QTimer(this);
    m_storeDeadline->setSingleShot(true);
    connect(m_storeDeadline, &QTimer::timeout, this, [this] {
        if (!m_pendingStore || m_pendingStore->completions == 0)
            return;
        qCritical() << "The camera server has not shown the calibration stored within" << m_storeReplyTimeoutMs
                    << "ms; it is stored again when the server is linked again";
        m_pendingStore->completions = 0;
        emit signal_error(ERROR_CALIBRATION_FAILED);
    });

    // The failures the controller itself tells end the calibration under way.
    connect(this, &SorvekVision::signal_error, this, [this](SorvekVision::ERROR_CODES code) {
        if (code == ERROR_CALIBRATION_FAILED || code == ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND
            || code == ERROR_CALIBRATION_PARAMETERS_NOT_FOUND)
            endFailedCalibration(code);
    });

    m_broadcastReceiver = new BroadcastReceiver(announcementPort);
    m_broadcastThread = new QThread;
    m_broadcastThread->setObjectName(QStringLiteral("CameraAnnouncements"));
    m_broadcastReceiver->moveToThread(m_broadcastThread);
    connect(m_broadcastThread, &QThread::started, m_broadcastReceiver, &BroadcastReceiver::start);
    // The announcements go through a bounded box: queued one by one, a
    // flood heard while this thread is busy would wait here without end.
    const std::shared_ptr<AnnouncementMailbox> mailbox = m_announcements;
    connect(
        m_broadcastReceiver, &BroadcastReceiver::signal_cameraServerBroadcastReceived, m_broadcastReceiver,
        [this, mailbox](QString hostAddress, QString version, ushort cmdPort, ushort imgPort, QString hostName) {
            mailbox->put({std::move(hostAddress), std::move(version), cmdPort, imgPort, std::move(hostName)}, [this] {
                QMetaObject::invokeMethod(this, &SorvekVision::takeAnnouncements, Qt::QueuedConnection);
            });
        },
        Qt::DirectConnection);
    connect(m_broadcastThread, &QThread::finished, m_broadcastReceiver, &QObject::deleteLater);
    ThreadStartWait::startThread(m_broadcastThread);
}

SorvekVision::~SorvekVision()
{
    stopWorkers(false);
    // The job still ending uses the camera models deleted below.
    m_pool.waitForDone();
    // The capture source ends on its own thread; its destruction quits the
    // thread, which is waited for within a bound.
    if (m_captureSource) {
        m_captureSource->deleteLater();
        if (m_captureThread && !m_captureThread->wait(5000))
            qWarning() << "Camera capture thread did not stop";
        m_captureSource = nullptr;
    }
    emit finished();
    // Nothing heard from here on is handed to this controller.
    m_announcements->close();
    // The listener's thread is stopped and joined (bounded) before it goes.
    m_broadcastThread->quit();
    if (!m_broadcastThread->wait(5000))
        qWarning() << "Camera announcement listener did not stop";
    else
        delete m_broadcastThread;
    delete m_doorCamLeft;
    delete m_doorCamRight;
    delete m_lensCam;
}

void SorvekVision::registerToQml(QQmlContext *context)
{
    if (!context) {
        qCritical() << "Coult not register sorvek vision system with qml";
        return;
    }
    context->setContextProperty(QStringLiteral("sorvek_vision"), this);
}

void SorvekVision::attemptConnect()
{
    if (m_captureSource) {
        qCritical() << "Could not connect to capture source, previous source has not been removed.";
        // The machine is wanted again before the forced end of its link has
        // come through: the source stays for the links to come.
        m_removeSourceOnDisconnect = false;
        return;
    }
    m_captureThread = new QThread;
    // An earlier source's thread may end after this one is made.
    QThread *thread = m_captureThread;
    connect(thread, &QObject::destroyed, this, [this, thread] {
        if (m_captureThread == thread)
            m_captureThread = nullptr;
    });
    m_captureThread->setObjectName(QStringLiteral("CameraServerCapture"));
    m_captureSource = new VideoCapture;
    m_captureSource->moveToThread(m_captureThread);
    VideoCapture *source = m_captureSource;
    // The source goes in its own thread, which it ends there and then: the
    // destructor here waits for that thread and cannot take a queued call.
    connect(source, &QObject::destroyed, m_captureThread, &QThread::quit, Qt::DirectConnection);
    connect(m_captureThread, &QThread::finished, m_captureThread, &QObject::deleteLater);
    connect(m_captureThread, &QThread::started, source, &VideoCapture::run);
    connect(this, &SorvekVision::finished, m_captureThread, &QThread::quit);
    connect(source, &VideoCapture::signal_imageIncomming, this, &SorvekVision::imageIncomming);
    connect(source, &VideoCapture::signal_controlReady, this, &SorvekVision::updateExposure);
    connect(source, &VideoCapture::signal_controlReady, this, &SorvekVision::updateFocus);
    connect(source, &VideoCapture::signal_connected, source, &VideoCapture::getCalibrationFile);
    connect(source, &VideoCapture::signal_disconnected, this, &SorvekVision::disconnected);
    // The machine's camera server announces itself but no link to it can be
    // started here: the operator is told it cannot be reached.
    connect(source, &VideoCapture::signal_cannotLink, this, [this] { emit signal_error(ERROR_INVALID_CAPTURE_SOURCE); });
    connect(this, &SorvekVision::signal_forceDisconnect, source, &VideoCapture::forceDisconnect);
    connect(source, &VideoCapture::signal_connected, this, &SorvekVision::connected);
    connect(source, &VideoCapture::signal_updateCalibrationFile, this, &SorvekVision::updateXMLCalibration);
    connect(source, &VideoCapture::signal_calibrationReadBack, this, &SorvekVision::calibrationReadBack);
    connect(source, &VideoCapture::signal_verifySettings, this, &SorvekVision::verifySettings);
    connect(m_broadcastReceiver, &BroadcastReceiver::signal_timeout, source, &VideoCapture::forceDisconnect);
    connect(source, &VideoCapture::signal_updateState, this, &SorvekVision::updateState);
    // The capture's thread makes its wakeup and its connections: short of
    // descriptors its start waits (a thread that finds none ends the
    // program), for as long as this machine's link is wanted.
    const QPointer<QThread> starting = thread;
    ThreadStartWait::Request start;
    start.what = QStringLiteral("the camera capture");
    start.descriptors = ThreadStartWait::kForAThread + 2;
    start.wanted = [starting] { return !starting.isNull(); };
    start.start = [starting] {
        if (starting)
            ThreadStartWait::startThread(starting);
    };
    start.stillShort = [] { return true; };
    ThreadStartWait::start(this, std::move(start));
}

void SorvekVision::setActiveSerial(const QString &serial)
{
    if (!m_activeSerial.isEmpty() && m_activeSerial != serial) {
        qDebug() << "New Serial Set" << serial;
        // The jobs under way are the other machine's: what they still
        // measure belongs to its cameras, never to this one's calibration.
        stopWorkers(false);
        for (auto &wanted : m_wantedControls)
            wanted.clear();
        emit signal_forceDisconnect();
    }
    m_activeSerial = serial;
    m_announcements->setWantedSerial(serial);
}

void SorvekVision::setSorvekDevice(Sorvek *device)
{
    if (device != m_activeDevice)
        emit signal_updateSorvek(device);
    m_activeDevice = device;
}

void SorvekVision::refreshStreamingMode()
{
    setStreamingMode(m_captureMode);
}

void SorvekVision::setStreamingMode(int mode)
{
    m_captureMode = mode;
    VisionWorker *worker = newWorker(m_advancedMode);
    worker->changeCaptureMode(mode, m_doorCamLeft, m_doorCamRight, m_lensCam);
    connect(worker, &VisionWorker::signal_changeCaptureMode, this, &SorvekVision::m_changeCaptureMode);
    startWorker(worker, nullptr);
}

void SorvekVision::forceDisconnect()
{
    stopWorkers(false);
    if (!m_captureSource)
        return;
    if (!m_isConnected && !m_connecting) {
        // Not linked: no end of a link will come to take the source away,
        // and one kept armed would go with the end of a later link.
        emit signal_forceDisconnect();
        m_captureSource->deleteLater();
        m_captureSource = nullptr;
        m_removeSourceOnDisconnect = false;
        return;
    }
    m_removeSourceOnDisconnect = true;
    emit signal_forceDisconnect();
}

void SorvekVision::stopWorkers(const bool &resume)
{
    ++m_stopGeneration;
    m_doorVideoTimer->stop();
    m_lensVideoTimer->stop();
    VisionWorker::s_abort = true;
    ++VisionWorker::s_stops;
    m_pool.clear();
    // The window does not wait for a job that is slow to end (one in the
    // middle of a long computation): it stays stopped and ends by itself,
    // its results dropped.
    if (!m_pool.waitForDone(kStopWaitMs))
        qWarning() << "A camera job is still ending after" << kStopWaitMs << "ms; it ends by itself";
    VisionWorker::s_abort = resume;
    // Results the stopped jobs sent on their way are still queued here.
    m_dropResults = true;
    // A calibration still on its way to the server is no longer waited for
    // by the operator; it is still stored, and failing that, reported.
    if (m_pendingStore)
        m_pendingStore->completions = 0;
}

void SorvekVision::abortCameraJobs()
{
    m_calibrating = false;
    stopWorkers(false);
    leaveJobMode();
}

void SorvekVision::endFailedCalibration(SorvekVision::ERROR_CODES code)
{
    // A lost camera server or machine link is waited for and ends nothing.
    if (!m_calibrating || isLinkWait(int(code)))
        return;
    qWarning() << "The calibration ends: it failed with error" << int(code);
    m_calibrating = false;
    // A job still under way would go on moving the carriage with the
    // operator's dialog closed, and hold back every later camera request.
    stopWorkers(false);
    leaveJobMode();
}

void SorvekVision::leaveJobMode()
{
    if (m_captureMode == 2 || m_captureMode == 3)
        setStreamingMode(4);
}

bool SorvekVision::cancelledResult(const char *what) const
{
    if (m_dropResults)
        qDebug() << "Dropped, its command was cancelled:" << what;
    return m_dropResults;
}

bool SorvekVision::startWorker(VisionWorker *worker, Sorvek *machine)
{
    if (!m_captureSource) {
        delete worker;
        return false;
    }
    VideoCapture *source = m_captureSource;
    connect(worker, &VisionWorker::signal_requestNewImage, source, &VideoCapture::grabImage);
    connect(worker, &VisionWorker::signal_requestLastImage, source, &VideoCapture::retrieve);
    connect(worker, &VisionWorker::signal_requestControl, source, &VideoCapture::getControl);
    connect(worker, &VisionWorker::signal_setControl, source,
            qOverload<qint32, qreal, const QList<int> &>(&VideoCapture::setControl));
    connect(worker, &VisionWorker::signal_error, this, &SorvekVision::handleError);
    connect(worker, &VisionWorker::signal_running, source, &VideoCapture::getCaptureState);
    connect(this, &SorvekVision::signal_updateWorkerXML, worker, &VisionWorker::updateXML);
    connect(worker, &VisionWorker::signal_usbDeviceReady, this, &SorvekVision::signal_usbDeviceReady);
    connect(this, &SorvekVision::signal_updateSorvek, worker, &VisionWorker::updateSorvek);
    connect(source, &VideoCapture::signal_isDisconnected, worker, &VisionWorker::captureSourceDisconnected,
            Qt::DirectConnection);
    connect(source, &VideoCapture::signal_isConnected, worker, &VisionWorker::captureSourceConnected,
            Qt::DirectConnection);
    connect(source, &VideoCapture::signal_controlReady, worker, &VisionWorker::controlReady);
    connect(source, &VideoCapture::signal_imageIncomming, worker, &VisionWorker::imageIncomming);
    connect(source, &VideoCapture::signal_imageReady, worker, &VisionWorker::imageReady);
    connect(source, &VideoCapture::signal_updateState, worker, &VisionWorker::updateState);
    if (machine)
        QMetaObject::invokeMethod(machine, [machine] { machine->getState(); }, Qt::QueuedConnection);
    m_pool.start(worker, 0);
    return true;
}

void SorvekVision::startCalibrationJob(VisionWorker *worker, Sorvek *machine, const std::shared_ptr<bool> &reported)
{
    // Errors after which the main window already ends the calibration; the
    // lost camera server or machine link alone does not, for a job waits
    // for their return.
    auto told = std::make_shared<bool>(false);
    connect(worker, &VisionWorker::signal_error, this, [this, told](VisionWorker::ERROR_CODES code) {
        if (!isLinkWait(int(code))) {
            *told = true;
            endFailedCalibration(SorvekVision::ERROR_CODES(int(code)));
        }
    });
    if (!startWorker(worker, machine)) {
        qWarning() << "A calibration job could not start: no camera server capture source";
        emit signal_error(ERROR_CALIBRATION_FAILED);
        return;
    }
    const int generation = m_stopGeneration;
    connect(worker, &QObject::destroyed, this, [this, reported, told, generation] {
        if (*reported || *told || generation != m_stopGeneration || m_dropResults)
            return;
        qWarning() << "A calibration job ended without a result";
        emit signal_error(ERROR_CALIBRATION_FAILED);
    });
}

int SorvekVision::activeDeviceId() const
{
    return m_activeDevice ? m_activeDevice->databaseId() : -1;
}

void SorvekVision::takeAnnouncements()
{
    int dropped = 0;
    const std::vector<AnnouncementMailbox::Announcement> heard = m_announcements->takeAll(&dropped);
    // Said once as a flood begins and once it has been over for a while, not
    // at every take.
    if (dropped > 0) {
        if (m_announcementsLetGo == 0)
            qWarning() << "Camera announcements come faster than they are taken; the surplus is let go";
        m_announcementsLetGo += dropped;
        m_lastLetGo.start();
    } else if (m_announcementsLetGo > 0 && m_lastLetGo.hasExpired(BroadcastReceiver::kTimeoutMs)) {
        qWarning() << "Camera announcements are all taken again;" << m_announcementsLetGo << "were let go";
        m_announcementsLetGo = 0;
    }
    for (const AnnouncementMailbox::Announcement &a : heard)
        receiveCameraServerBroadcast(a.hostAddress, a.version, a.commandPort, a.imagePort, a.hostName);
}

void SorvekVision::receiveCameraServerBroadcast(QString hostAddress, QString, ushort cmdPort, ushort imgPort,
                                                QString hostName)
{
    // Without a capture source nothing would connect: an announcement taken
    // then would leave the controller connecting for good.
    if (!m_captureSource)
        return;
    if (m_isConnected || m_connecting) {
        if (m_isConnected && hostAddress == m_serverAddress && cmdPort == m_serverCommandPort)
            m_serverSilence->start();
        return;
    }
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    if (!m_activeSerial.contains(digits))
        return;
    // Names that are not whole numbers never match (both would read 0).
    bool serialOk = false;
    int host = 0;
    const int serial = m_activeSerial.toInt(&serialOk, 10);
    if (m_activeSerial.isEmpty() || !AnnouncementMailbox::hostNumber(hostName, host) || !serialOk || host != serial)
        return;
    // An announcement that lacks a port (or whose port is not a number) gives
    // no link to make: one made without its image port would stand with no
    // pictures, every later announcement ignored. Told once until the
    // server is linked: a server (or a sender under its name) repeats such
    // an announcement, a flood of them wrote a line each to the log.
    if (cmdPort == 0 || imgPort == 0) {
        if (!m_portlessTold)
            qWarning() << "Camera server announcement without its ports ignored:" << hostName;
        m_portlessTold = true;
        return;
    }
    m_portlessTold = false;
    // Another machine's calibration is never used for this one. The same
    // machine's stays until its server sends it again: a result stored
    // before that answer is stored with the rest of the calibration, not
    // alone over it.
    if (m_pendingStore && m_pendingStore->server != host)
        dropPendingStore("another machine's camera server is linked");
    if (m_calibrationServer != host) {
        m_xmlData.clearFlags();
        // Nor do its door cameras keep the other machine's calibration until
        // this server's answer comes (one that keeps no file sends none).
        refreshDoorCalibration();
    }
    m_calibrationServer = host;
    m_serverAddress = hostAddress;
    m_serverCommandPort = cmdPort;
    QMetaObject::invokeMethod(m_captureSource, "setupConnection", Qt::QueuedConnection, Q_ARG(QString, hostAddress),
                              Q_ARG(quint16, cmdPort), Q_ARG(quint16, imgPort));
    m_connecting = true;
}

void SorvekVision::connected()
{
    m_isConnected = true;
    m_connecting = false;
    // The link was made from an announcement: a server that announces
    // nothing more from here on (it hung right after it) falls silent as
    // one heard while linked does.
    m_serverSilence->start();
    emit signal_connected(activeDeviceId());
    emit isConnectedChanged();
    // A server linked anew (one started again, or another) has its cameras
    // closed: the preview that is on is asked of it again.
    if (m_captureMode == 0 || m_captureMode == 1)
        refreshStreamingMode();
    // A calibration the server had not shown before the link went (it hung
    // before it read it, or started again with its older file) is sent
    // again, so that the older file does not replace it.
    if (m_pendingStore && m_calibrationServer == m_pendingStore->server) {
        qWarning() << "The calibration stored before the camera server's link ended is stored again";
        m_pendingStore->mismatches = 0;
        resendPendingStore();
    }
}

void SorvekVision::disconnected()
{
    m_isConnected = false;
    m_connecting = false;
    m_serverSilence->stop();
    dropControlsOfEndedLink();
    emit signal_disconnected(activeDeviceId());
    emit isConnectedChanged();
    if (m_removeSourceOnDisconnect && m_captureSource) {
        m_captureSource->deleteLater();
        m_captureSource = nullptr;
        m_removeSourceOnDisconnect = false;
    }
}

bool SorvekVision::writeCalibration(const QString &text)
{
    bool sent = false;
    if (m_captureSource->thread() == thread())
        sent = m_captureSource->saveCalibrationFile(text);
    else
        QMetaObject::invokeMethod(m_captureSource, "saveCalibrationFile", Qt::BlockingQueuedConnection,
                                  Q_RETURN_ARG(bool, sent), Q_ARG(QString, text));
    if (sent)
        QMetaObject::invokeMethod(m_captureSource, "readBackCalibrationFile", Qt::QueuedConnection);
    return sent;
}

bool SorvekVision::sendCalibration(const XmlCalibrationData &previous, bool completes)
{
    if (!m_captureSource) {
        if (completes) {
            m_calibrating = false;
            emit signal_calibrationComplete();
        }
        return true;
    }
    const QString text = m_xmlData.data();
    // The server's answer is waited for: a calibration it did not take is
    // not the one in use, and never reported as finished.
    if (!writeCalibration(text)) {
        qCritical() << "The calibration could not be stored on the camera server; the one stored before stays in use";
        m_xmlData = previous;
        refreshDoorCalibration();
        emit signal_error(ERROR_CALIBRATION_FAILED);
        return false;
    }
    // Written to the link is not yet kept by the server: it is finished once
    // the server's copy read back shows it.
    const int server = m_calibrationServer.value_or(-1);
    if (!m_pendingStore || m_pendingStore->server != server)
        m_pendingStore = PendingStore{{}, server, 0, 0};
    m_pendingStore->texts << text;
    if (completes) {
        ++m_pendingStore->completions;
        m_storeDeadline->start(m_storeReplyTimeoutMs);
    }
    emit signal_xmlUpdated();
    return true;
}

void SorvekVision::resendPendingStore()
{
    if (!m_pendingStore || !m_captureSource)
        return;
    if (!writeCalibration(m_pendingStore->texts.last()))
        qWarning() << "The calibration could not be stored again now; it is when the camera server is linked again";
}

void SorvekVision::dropPendingStore(const char *why)
{
    if (!m_pendingStore)
        return;
    qCritical() << "The calibration was not stored on the camera server:" << why;
    m_pendingStore.reset();
    emit signal_error(ERROR_CALIBRATION_FAILED);
}

void SorvekVision::calibrationReadBack(QString data)
{
    if (!m_pendingStore)
        return;
    PendingStore &pending = *m_pendingStore;
    if (data == pending.texts.last()) {
        qDebug() << "The camera server holds the calibration stored";
        const int completions = pending.completions;
        m_pendingStore.reset();
        if (completions > 0)
            m_calibrating = false;
        for (int i = 0; i < completions; ++i)
            emit signal_calibrationComplete();
        return;
    }
    // An earlier store of the same run, read before the later one arrived.
    if (pending.texts.contains(data))
        return;
    // Another file: one read before the store reached the server, or one the
    // server kept in place of ours. Ours goes again, a few times at most.
    if (++pending.mismatches < kStoreAttempts) {
        qWarning() << "The camera server does not show the calibration stored yet; it is stored again";
        resendPendingStore();
        return;
    }
    // The server keeps its own: that is the calibration the machine has.
    dropPendingStore("the camera server keeps another calibration");
    updateXMLCalibration(data);
}

void SorvekVision::updateXMLCalibration(QString data)
{
    qDebug() << "Xml Calibration Updated!";
    // While a store of ours is not yet seen on the server, the file it
    // sends as the link is made is its older one (it started again, or hung
    // before it read ours): ours is sent again and stays in use.
    if (m_pendingStore) {
        if (m_pendingStore->texts.contains(data))
            calibrationReadBack(data);
        else
            qWarning() << "The camera server's calibration predates the one stored since; not taken";
        return;
    }
    // The server's calibration is taken as it now is: a group it no longer
    // holds (changed there while the link was down) is not kept here, to be
    // used and stored back over it. The capture source passes on no answer
    // that predates a calibration stored since it was asked for.
    m_xmlData.clearFlags();
    if (!m_xmlData.updateData(data))
        emit signal_error(ERROR_INVALID_CALIBRATION_FILE);
    // A focus the operator set while unlinked stays the one wanted.
    const auto focusWanted = [this](int camera) {
        for (const auto &control : m_wantedControls[camera])
            if (control.first == kFocusAbsolute)
                return true;
        return false;
    };
    if (m_xmlData.m_hasLeftDoorCameraSettings) {
        setCameraSettings(0, m_xmlData.m_leftDoorCameraSettings);
        if (!focusWanted(0))
            m_lastKnownFocusLeft = m_xmlData.m_leftDoorCameraSettings.focusAbsolute;
    }
    if (m_xmlData.m_hasRightDoorCameraSettings) {
        setCameraSettings(1, m_xmlData.m_rightDoorCameraSettings);
        if (!focusWanted(1))
            m_lastKnownFocusRigth = m_xmlData.m_rightDoorCameraSettings.focusAbsolute;
    }
    refreshDoorCalibration();
    emit signal_xmlUpdated();
    emit signal_updateWorkerXML(m_xmlData);
}

void SorvekVision::refreshDoorCalibration()
{
    // The door cameras carry this machine's calibration or none: what an
    // earlier machine (or an earlier read) left in them is never kept.
    const QPointF lensOffset = m_xmlData.m_hasLensCameraOffset ? m_xmlData.m_lensCameraOffset : QPointF();
    const struct
    {
        CameraDevice *camera;
        bool present;
        double (XmlCalibrationData::*load)(CameraDevice &) const;
    } sides[] = {{m_doorCamLeft, m_xmlData.m_hasLeftDoorCalibration, &XmlCalibrationData::loadLeftDoorCamera},
                 {m_doorCamRight, m_xmlData.m_hasRightDoorCalibration, &XmlCalibrationData::loadRightDoorCamera}};
    bool unusable = false;
    for (const auto &side : sides) {
        if (!side.camera)
            continue;
        if (side.present) {
            (m_xmlData.*side.load)(*side.camera);
            // Matrices no projection can use would turn every overhead frame
            // into an error or a picture of the wrong place.
            if (side.camera->hasUsableCalibration()) {
                side.camera->hasValidCalibration();
            } else {
                qWarning() << "Door camera calibration refused: its matrices are of another size or not finite";
                side.camera->clearCalibration();
                unusable = true;
            }
        } else {
            side.camera->clearCalibration();
        }
        side.camera->setOffset(lensOffset);
    }
    if (unusable)
        emit signal_error(ERROR_INVALID_DOOR_CALIBRATION);
}

void SorvekVision::verifySettings(int cameraDevice)
{
    if (cameraDevice == 0 && m_xmlData.m_hasLeftDoorCameraSettings)
        setCameraSettings(0, m_xmlData.m_leftDoorCameraSettings);
    else if (cameraDevice == 1 && m_xmlData.m_hasRightDoorCameraSettings)
        setCameraSettings(1, m_xmlData.m_rightDoorCameraSettings);
    applyWantedControls(cameraDevice);
}

void SorvekVision::keepWanted(int camera, qint32 control, qreal value)
{
    auto &wanted = m_wantedControls[camera];
    for (auto &entry : wanted)
        if (entry.first == control) {
            entry.second = value;
            return;
        }
    wanted.emplace_back(control, value);
}

void SorvekVision::applyWantedControls(int camera)
{
    if (camera < 0 || camera >= VideoCapture::kDeviceCount || !m_captureSource || m_wantedControls[camera].empty())
        return;
    VideoCapture *source = m_captureSource;
    const auto wanted = std::exchange(m_wantedControls[camera], {});
    qDebug() << "Writing the controls set while the camera server was not linked to camera" << camera;
    for (const auto &[control, value] : wanted) {
        const quint32 device = quint32(camera);
        const qint32 id = control;
        const qreal v = value;
        QMetaObject::invokeMethod(source, [source, device, id, v] { source->set(device, id, v); },
                                  Qt::QueuedConnection);
    }
    // Read back, so that what is shown is what the camera now has.
    for (const auto &control : wanted)
        if (control.first == kFocusAbsolute || (camera == 0 && control.first == kExposureAbsolute))
            QMetaObject::invokeMethod(source, "getControl", Qt::QueuedConnection, Q_ARG(qint32, camera),
                                      Q_ARG(qint32, control.first));
}

void SorvekVision::updateState(int cameraID, uint state)
{
    const char *name = cameraID == 0 ? "Left Camera" : cameraID == 1 ? "Right Camera" : "Lens Camera";
    const bool open = state & 2u;
    qDebug() << "Device" << name << "is" << (open ? "Open" : "Closed");
    if (!open)
        return;
    if (cameraID == 0) {
        requestExposure();
        getFocus(0);
    } else if (cameraID == 1) {
        getFocus(1);
    }
}

void SorvekVision::updateExposure(int cameraDevice, v4l2_queryctrl control)
{
    if (cameraDevice != 0 || int(control.id) != kExposureAbsolute)
        return;
    m_lastKnownExposure = control;
    m_lastKnownExposure.default_value = CameraDevice::absoluteToExposureValue(control.default_value);
    m_lastKnownExposure.maximum = 1;
    m_lastKnownExposure.minimum = -10;
}

void SorvekVision::updateFocus(int cameraDevice, v4l2_queryctrl control)
{
    if (int(control.id) != kFocusAbsolute)
        return;
    if (cameraDevice == 0) {
        qDebug() << "Left camera, update focus.  m_lastKnownFocusLeft was:  " << m_lastKnownFocusLeft << " now: "
                 << control.default_value;
        m_lastKnownFocusLeft = control.default_value;
    } else if (cameraDevice == 1) {
        qDebug() << "Right camera, update focus.  m_lastKnownFocusRigth was:  " << m_lastKnownFocusRigth << " now: "
                 << control.default_value;
        m_lastKnownFocusRigth = control.default_value;
    }
}

int SorvekVision::getFocus(const int &camera)
{
    if (m_captureSource) {
        QMetaObject::invokeMethod(m_captureSource, "getControl", Qt::QueuedConnection, Q_ARG(qint32, 0),
                                  Q_ARG(qint32, kFocusAbsolute));
        QMetaObject::invokeMethod(m_captureSource, "getControl", Qt::QueuedConnection, Q_ARG(qint32, 1),
                                  Q_ARG(qint32, kFocusAbsolute));
    }
    if (camera == 0) {
        qDebug() << "Left camera last known focus: " << m_lastKnownFocusLeft;
        return m_lastKnownFocusLeft;
    }
    if (camera == 1) {
        qDebug() << "Right camera last known focus: " << m_lastKnownFocusRigth;
        return m_lastKnownFocusRigth;
    }
    return 0;
}

void SorvekVision::setFocus(int focus, int camera)
{
    if (!m_isConnected && camera >= 0 && camera < VideoCapture::kDeviceCount) {
        // No camera takes it now: it is kept and written once the camera is
        // open again, and stays the focus the controller knows meanwhile.
        qDebug() << "Focus of camera" << camera << "kept for the camera server's return:" << focus;
        keepWanted(camera, kFocusAuto, 0);
        keepWanted(camera, kFocusAbsolute, focus);
        if (camera == 0)
            m_lastKnownFocusLeft = focus;
        else if (camera == 1)
            m_lastKnownFocusRigth = focus;
        return;
    }
    // Another focus set now: one kept from while unlinked is not to come
    // after it (the same one, re-sent as the mode changes, stays kept until
    // the camera is open to take it).
    if (camera >= 0 && camera < VideoCapture::kDeviceCount) {
        auto &wanted = m_wantedControls[camera];
        const bool other = std::any_of(wanted.begin(), wanted.end(), [focus](const std::pair<qint32, qreal> &c) {
            return c.first == kFocusAbsolute && c.second != focus;
        });
        if (other)
            std::erase_if(wanted, [](const std::pair<qint32, qreal> &c) {
                return c.first == kFocusAuto || c.first == kFocusAbsolute;
            });
    }
    const QList<int> cameras{camera};
    VisionWorker *autoOff = newWorker(m_advancedMode);
    autoOff->setControl(kFocusAuto, 0, cameras);
    qDebug() << "set focus on camera: " << camera << " value: " << focus;
    VisionWorker *set = newWorker(m_advancedMode);
    set->setControl(kFocusAbsolute, focus, cameras);
    VisionWorker *readBack = newWorker(m_advancedMode);
    readBack->requestControl(kFocusAbsolute, cameras);
    m_linkControls.removeAll(nullptr);
    for (VisionWorker *worker : {autoOff, set, readBack})
        if (startWorker(worker, nullptr))
            m_linkControls.append(worker);
}

void SorvekVision::dropControlsOfEndedLink()
{
    // Still queued behind a longer job when the link ended: sent to the
    // server linked next, they would come after the controls kept for it
    // (a focus the operator set meanwhile would be undone).
    int dropped = 0;
    for (const QPointer<VisionWorker> &worker : std::as_const(m_linkControls))
        if (worker && m_pool.tryTake(worker.data())) {
            delete worker.data();
            ++dropped;
        }
    m_linkControls.clear();
    if (dropped)
        qDebug() << "Camera controls asked of the ended camera server link, not sent to the next:" << dropped;
}

void SorvekVision::resetDoorFocus()
{
    if (m_xmlData.m_hasLeftDoorCameraSettings) {
        setFocus(m_xmlData.m_leftDoorCameraSettings.focusAbsolute, 0);
        qDebug() << "resetDoorFocus:  Left = " << m_xmlData.m_leftDoorCameraSettings.focusAbsolute;
    }
    if (m_xmlData.m_hasRightDoorCameraSettings)
        setFocus(m_xmlData.m_rightDoorCameraSettings.focusAbsolute, 1);
}

void SorvekVision::saveCurrentFocus()
{
    const XmlCalibrationData previous = m_xmlData;
    VideoCapture::CameraSettings left;
    if (m_xmlData.m_hasLeftDoorCameraSettings) {
        left = m_xmlData.m_leftDoorCameraSettings;
    } else {
        left.brightness = 10, left.contrast = 10, left.saturation = 5, left.hue = 0, left.whiteBalanceAuto = 1;
        left.gamma = 150, left.gain = 34, left.powerLineFrequency = 1, left.whiteBalanceTemperature = 6500;
        left.sharpness = 0, left.backlightCompensation = 0, left.exposureAuto = 1, left.focusAuto = 0;
    }
    left.exposure = lastKnownExposure();
    left.focusAbsolute = m_lastKnownFocusLeft;
    m_xmlData.setLeftDoorCameraSettings(left);

    VideoCapture::CameraSettings right = m_xmlData.m_hasRightDoorCameraSettings ? m_xmlData.m_rightDoorCameraSettings
                                                                                  : left;
    right.exposure = lastKnownExposure();
    right.focusAbsolute = m_lastKnownFocusRigth;
    m_xmlData.setRightDoorCameraSettings(right);
    sendCalibration(previous);
}

void SorvekVision::setCameraSettings(const unsigned int &camera, const VideoCapture::CameraSettings &settings)
{
    if (!m_captureSource || !m_captureSource->isDeviceReady(int(camera)))
        return;
    qDebug() << "Writing all device" << camera << "settings";
    const std::pair<int, qint32> controls[] = {
        {kPowerLineFrequency, settings.powerLineFrequency},
        {kBacklightCompensation, settings.backlightCompensation},
        {kBrightness, settings.brightness},
        {kContrast, settings.contrast},
        {kExposureAuto, settings.exposureAuto},
        {kExposure, settings.exposure},
        {kFocusAuto, settings.focusAuto},
        {kFocusAbsolute, settings.focusAbsolute},
        {kGain, settings.gain},
        {kGamma, settings.gamma},
        {kHue, settings.hue},
        {kSaturation, settings.saturation},
        {kSharpness, settings.sharpness},
        {kAutoWhiteBalance, settings.whiteBalanceAuto},
        {kWhiteBalanceTemperature, settings.whiteBalanceTemperature},
    };
    VideoCapture *source = m_captureSource;
    for (const auto &[control, value] : controls) {
        const quint32 device = camera;
        const qint32 id = control;
        const qreal v = value;
        QMetaObject::invokeMethod(source, [source, device, id, v] { source->set(device, id, v); },
                                  Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(source, "setVerified", Qt::QueuedConnection, Q_ARG(qint32, qint32(camera)));
}

void SorvekVision::setExposure(int newExposure)
{
    qDebug() << "in SorvekVision::setExposure";
    if (!m_captureSource)
        return;
    const qreal value = CameraDevice::exposureValueToAbsolute(newExposure);
    if (!m_isConnected) {
        // No camera takes it now: it is written to each camera once it is
        // open again.
        qDebug() << "Exposure kept for the camera server's return:" << value;
        for (int camera = 0; camera < VideoCapture::kDeviceCount; ++camera)
            keepWanted(camera, kExposureAbsolute, value);
        return;
    }
    // A camera still closed that keeps an exposure from while unlinked gets
    // this one when it opens, never the older.
    for (auto &wanted : m_wantedControls)
        for (auto &control : wanted)
            if (control.first == kExposureAbsolute)
                control.second = value;
    VideoCapture *source = m_captureSource;
    QMetaObject::invokeMethod(source, [source, value] { source->setControl(kExposureAbsolute, value); },
                              Qt::QueuedConnection);
}

v4l2_queryctrl SorvekVision::requestExposure()
{
    if (m_captureSource)
        QMetaObject::invokeMethod(m_captureSource, "getControl", Qt::QueuedConnection, Q_ARG(qint32, 0),
                                  Q_ARG(qint32, kExposureAbsolute));
    emit knownExposureChanged();
    return m_lastKnownExposure;
}

void SorvekVision::imageIncomming(int)
{
    if (!m_captureSource || !m_captureSource->isStreaming() || m_pool.activeThreadCount() > 0)
        return;
    if (m_doorVideoTimer->isActive())
        feedDoorVideo();
    else if (m_lensVideoTimer->isActive())
        feedLensVideo();
}

void SorvekVision::m_changeCaptureMode(int newMode)
{
    if (!m_captureSource) {
        qWarning() << "no capture source";
        return;
    }
    m_lensVideoTimer->stop();
    m_doorVideoTimer->stop();
    VideoCapture *source = m_captureSource;
    const bool streaming = newMode == 0 || newMode == 1;
    QMetaObject::invokeMethod(source, [source, streaming] { source->setStreaming(streaming); }, Qt::QueuedConnection);
    if (newMode == 0 || newMode == 2 || newMode == 4) {
        setFocus(m_lastKnownFocusLeft, 0);
        setFocus(m_lastKnownFocusRigth, 1);
        QMetaObject::invokeMethod(source, [source] { source->changeMode(0); }, Qt::QueuedConnection);
    } else if (newMode == 1 || newMode == 3) {
        QMetaObject::invokeMethod(source, [source] { source->changeMode(1); }, Qt::QueuedConnection);
    }
    if (newMode == 0)
        m_doorVideoTimer->start();
    else if (newMode == 1)
        m_lensVideoTimer->start();
}

void SorvekVision::feedDoorVideo()
{
    if (m_pool.activeThreadCount() > 0 || !m_isConnected)
        return;
    VisionWorker *worker = newWorker(m_advancedMode);
    worker->nextDoorFrame(m_doorCamLeft, m_doorCamRight, m_tableSize);
    connect(worker, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawDoorCam);
    startWorker(worker, nullptr);
}

void SorvekVision::feedLensVideo()
{
    if (m_pool.activeThreadCount() > 0 || !m_isConnected)
        return;
    VisionWorker *worker = newWorker(m_advancedMode);
    worker->nextLensFrame();
    connect(worker, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawLensCam);
    startWorker(worker, nullptr);
}

QImage SorvekVision::toImage(const cv::Mat &image) const
{
    return QImage(image.data, image.cols, image.rows, int(image.step), QImage::Format_RGB888).copy();
}

void SorvekVision::drawDoorCam(cv::Mat image, double ppi)
{
    if (!image.data || image.total() == 0 || image.type() != CV_8UC3) {
        qWarning() << "Empty Door Image";
        return;
    }
    emit doorImageReady(toImage(image), ppi);
}

void SorvekVision::drawLensCam(cv::Mat img, double)
{
    if (!img.data || img.total() == 0 || img.type() != CV_8UC3) {
        qWarning() << "Empty Lens Image";
        return;
    }
    qDebug() << "emitting lensImageReady()";
    emit lensImageReady(toImage(img), m_xmlData.m_lensCameraPPI);
}

void SorvekVision::handleError(VisionWorker::ERROR_CODES errorCode)
{
    emit signal_error(SorvekVision::ERROR_CODES(int(errorCode)));
}

// --- calibration and hunt commands -------------------------------------------

QString SorvekVision::parameterNodeName(double tableWidth)
{
    return QString::fromStdString(SorvekCalibrationParams::nodeNameForTableWidth(tableWidth));
}

bool SorvekVision::readCalibrationParams(SorvekCalibrationParams &params, const char *logText)
{
    try {
        cv::FileStorage fs(kParameterFile, cv::FileStorage::READ);
        if (!fs.isOpened()) {
            emit signal_error(ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND);
            return false;
        }
        params = SorvekCalibrationParams();
        const QString node = parameterNodeName(m_tableSize.width());
        if (logText)
            qDebug() << logText << kParameterFile << node;
        const cv::FileNode n = fs[node.toStdString()];
        if (n.empty() || n.isNone()) {
            emit signal_error(ERROR_CALIBRATION_PARAMETERS_NOT_FOUND);
            return false;
        }
        params.read(n);
        // A value that is no number would send the carriage nowhere: the
        // installed file is damaged.
        if (std::string key; !params.isFinite(&key)) {
            qCritical() << "Calibration parameter" << key.c_str() << "of" << node << "in" << kParameterFile
                        << "is not a finite number";
            emit signal_error(ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND);
            return false;
        }
        if (std::string key; !params.hasWorkableSearch(&key)) {
            qCritical() << "Calibration parameter" << key.c_str() << "of" << node << "in" << kParameterFile
                        << "is out of its range";
            emit signal_error(ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND);
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        qCritical().noquote() << "Unreadable calibration parameters:" << QString::fromUtf8(e.what());
        emit signal_error(ERROR_CALIBRATION_PARAMETERS_NOT_FOUND);
        return false;
    }
}

void SorvekVision::recalibrateDoorCameras(Sorvek *dev)
{
    m_dropResults = false;
    m_calibrating = true;
    if (!m_doorCamLeft || !m_doorCamRight) {
        qWarning() << (!m_doorCamLeft ? "No m_doorCamLeft" : "No m_doorCamRight");
        emit signal_error(ERROR_INVALID_LEFT_CAMERA);
        return;
    }
    VisionImageLogFolders folders;
    folders.clearFolder(VisionImageLogFolders::TargetImages);
    folders.clearFolder(VisionImageLogFolders::OverheadImages);
    folders.clearFolder(VisionImageLogFolders::ArucoImages);
    setStreamingMode(2);
    VisionWorker *orientation = newWorker(false);
    SorvekCalibrationParams params;
    if (!readCalibrationParams(params)) {
        delete orientation;
        return;
    }
    params.mp_imageNamePrefix = folders.imageFolderPath(VisionImageLogFolders::ArucoImages).toStdString();
    orientation->checkChessboardOrientation(dev, m_doorCamLeft, m_doorCamRight, m_tableSize, m_xmlData, params);
    connect(orientation, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawLensCam);
    // The target is measured once the check has seen it as it should be. A
    // target the door cameras do not see, or see turned, ends the
    // calibration where the operator is told so: the carriage is not sent
    // over the table to measure it with the dialog closed, and nothing of
    // the run is stored or reported. A lost camera server or machine link
    // is waited for, as every job does, and does not end it.
    auto failed = std::make_shared<bool>(false);
    connect(orientation, &VisionWorker::signal_error, this, [this, failed](VisionWorker::ERROR_CODES code) {
        if (!isLinkWait(int(code))) {
            *failed = true;
            endFailedCalibration(SorvekVision::ERROR_CODES(int(code)));
        }
    });
    const int run = m_stopGeneration;
    const QPointer<Sorvek> machine(dev);
    connect(orientation, &QObject::destroyed, this, [this, run, failed, machine, params]() mutable {
        if (run != m_stopGeneration)
            return;
        if (*failed) {
            qWarning() << "The door camera calibration ends: its target check failed";
            return;
        }
        params.mp_imageNamePrefix =
            VisionImageLogFolders().imageFolderPath(VisionImageLogFolders::TargetImages).toStdString();
        measureCalibrationTarget(machine.data(), params);
    });
    startWorker(orientation, dev);
}

void SorvekVision::measureCalibrationTarget(Sorvek *dev, const SorvekCalibrationParams &params)
{
    setStreamingMode(3);
    setSorvekDevice(dev);
    VisionWorker *target = newWorker(m_advancedMode);
    target->computeTargetToMachineTransform(dev, m_lensCam, m_xmlData, params, m_tableSize);
    connect(target, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawLensCam);
    connect(target, &VisionWorker::signal_updateTargetMeasurementComplete, this,
            &SorvekVision::updateCalibrationTargetMeasurements);
    auto measured = std::make_shared<bool>(false);
    connect(target, &VisionWorker::signal_updateTargetMeasurementComplete, this, [measured] { *measured = true; });
    startCalibrationJob(target, dev, measured);
}

void SorvekVision::updateCalibrationTargetMeasurements(PointList nominal, PointList measured)
{
    if (cancelledResult("target measurement"))
        return;
    qDebug() << "In update calibration slot";
    const XmlCalibrationData previous = m_xmlData;
    m_xmlData.setCalibrationTarget(nominal, measured);
    // The door calibration goes on only from measurements that were stored.
    if (!sendCalibration(previous))
        return;
    SorvekCalibrationParams params;
    if (!readCalibrationParams(params, "Reading calibration parameters from XML file: "))
        return;
    VisionImageLogFolders folders;
    folders.clearFolder(VisionImageLogFolders::OverheadImages);
    params.mp_imageNamePrefix = folders.imageFolderPath(VisionImageLogFolders::OverheadImages).toStdString();
    setStreamingMode(2);
    VisionWorker *worker = newWorker(m_advancedMode);
    worker->chessboardCalibrationRoutine(m_activeDevice, m_doorCamLeft, m_doorCamRight, m_tableSize, m_xmlData, params);
    connect(worker, &VisionWorker::signal_chessboardCalibrationRoutineComplete, this,
            &SorvekVision::updateDoorCalibrationXMLChessboard);
    connect(worker, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawDoorCam);
    auto calibrated = std::make_shared<bool>(false);
    connect(worker, &VisionWorker::signal_chessboardCalibrationRoutineComplete, this,
            [calibrated] { *calibrated = true; });
    startCalibrationJob(worker, m_activeDevice, calibrated);
    setStreamingMode(0);
}

void SorvekVision::updateDoorCalibrationXMLChessboard(double aReprojLeft, double aReprojRight, cv::Mat aLeftCamMat,
                                                      cv::Mat aLeftCamDist, cv::Mat aLeftCamRvec,
                                                      cv::Mat aLeftCamTvec, cv::Mat aRightCamMat,
                                                      cv::Mat aRightCamDist, cv::Mat aRightCamRvec,
                                                      cv::Mat aRightCamTvec)
{
    if (cancelledResult("door calibration"))
        return;
    const XmlCalibrationData previous = m_xmlData;
    const struct
    {
        CameraDevice *camera;
        cv::Mat K, D, r, t;
    } sides[] = {{m_doorCamLeft, aLeftCamMat, aLeftCamDist, aLeftCamRvec, aLeftCamTvec},
                 {m_doorCamRight, aRightCamMat, aRightCamDist, aRightCamRvec, aRightCamTvec}};
    for (const auto &side : sides) {
        side.camera->m_cameraMatrix = side.K.clone();
        side.camera->m_distCoeffs = side.D.clone();
        side.camera->m_rvec = side.r.clone();
        side.camera->m_tvec = side.t.clone();
    }
    m_xmlData.setRightCameraRelativeOffset(estimateOffsetLegacy());
    for (const auto &side : sides) {
        try {
            side.camera->setPose(CameraDevice::poseFromExtrinsics(side.r, side.t));
        } catch (const std::exception &e) {
            qCritical().noquote() << "Door camera pose:" << QString::fromUtf8(e.what());
        }
    }
    keepDoorCalibration(aReprojLeft, aReprojRight, previous);
}

void SorvekVision::setDoorCalibration(double reprojErrLeft, double reprojErrRight)
{
    if (cancelledResult("door calibration"))
        return;
    keepDoorCalibration(reprojErrLeft, reprojErrRight, m_xmlData);
}

void SorvekVision::keepDoorCalibration(double reprojErrLeft, double reprojErrRight, const XmlCalibrationData &previous)
{
    const PointList origin{cv::Point2f(0, 0)};
    m_xmlData.setCenterPairLeft(PointListPair(origin, origin));
    m_xmlData.setCenterPairRight(PointListPair(origin, origin));
    m_xmlData.setCenterPositions(origin);
    if (m_doorCamLeft)
        m_xmlData.setLeftDoorCamera(reprojErrLeft, *m_doorCamLeft);
    if (m_doorCamRight)
        m_xmlData.setRightDoorCamera(reprojErrRight, *m_doorCamRight);
    sendCalibration(previous, true);
}

QPointF SorvekVision::estimateOffsetLegacy()
{
    qDebug() << "In estimateOffsetLegacy()";
    try {
        const float W = float(m_tableSize.width()), H = float(m_tableSize.height());
        const std::vector<cv::Point2f> leftHalf{{0, 0}, {W / 2, 0}, {W / 2, H}, {0, H}};
        const std::vector<cv::Point2f> rightHalf{{W / 2, 0}, {W, 0}, {W, H}, {W / 2, H}};
        auto project = [](CameraDevice *camera, const std::vector<cv::Point2f> &points) {
            std::vector<cv::Point2f> out;
            for (const cv::Point2f &p : points)
                out.push_back(camera->projectOntoPlane(p, 0.0, true));
            return out;
        };
        const std::vector<cv::Point2f> leftImage = project(m_doorCamLeft, leftHalf);
        const std::vector<cv::Point2f> rightImage = project(m_doorCamRight, rightHalf);
        const cv::Mat HL = cv::findHomography(leftHalf, leftImage, 0, 3.0, cv::noArray(), 2000, 0.995);
        const cv::Mat HR = cv::findHomography(rightHalf, rightImage, 0, 3.0, cv::noArray(), 2000, 0.995);
        const cv::Mat HRi = cv::findHomography(rightImage, rightHalf, 0, 3.0, cv::noArray(), 2000, 0.995);
        if (HL.empty() || HR.empty() || HRi.empty()) {
            qWarning() << "estimateOffsetLegacy: degenerate door projection";
            return QPointF(0, 0);
        }
        qDebug() << "lLeftH: ";
        printH(HL);
        qDebug() << "lRightH: ";
        printH(HR);
        std::vector<cv::Point2f> seam;
        for (int i = 0; i <= 15; ++i)
            seam.emplace_back(W / 2, H * float(i) / 15.0f);
        const std::vector<cv::Point2f> PL = project(m_doorCamLeft, seam), PR = project(m_doorCamRight, seam);
        double sx = 0, sy = 0;
        for (size_t i = 0; i < seam.size(); ++i) {
            const cv::Point2f hl = CameraDevice::transformPoint(seam[i], HL);
            const cv::Point2f hr = CameraDevice::transformPoint(seam[i], HR);
            const cv::Point2f dL = hl - PL[i], dR = hr - PR[i];
            qDebug() << "Point: (" << seam[i].x << "," << seam[i].y << ")";
            qDebug() << "Left:  (" << dL.x << "," << dL.y << ")";
            qDebug() << "Right: (" << dR.x << "," << dR.y << ")";
            sx += double(dR.x) - double(dL.x);
            sy += double(dR.y) - double(dL.y);
        }
        qDebug() << "";
        qDebug() << "Total error: (" << sx << "," << sy << ")";
        const double ax = sx / 16, ay = sy / 16;
        qDebug() << "Average error: (" << ax << "," << ay << ")";
        const cv::Mat M = HRi;
        auto map = [&](double u, double v) {
            const double w = M.at<double>(2, 0) * u + M.at<double>(2, 1) * v + M.at<double>(2, 2);
            return QPointF((M.at<double>(0, 0) * u + M.at<double>(0, 1) * v + M.at<double>(0, 2)) / w,
                           (M.at<double>(1, 0) * u + M.at<double>(1, 1) * v + M.at<double>(1, 2)) / w);
        };
        const QPointF result = map(ax, 1292 + ay) - map(0, 1292);
        if (!std::isfinite(result.x()) || !std::isfinite(result.y()))
            return QPointF(0, 0);
        return result;
    } catch (const std::exception &e) {
        qCritical().noquote() << "estimateOffsetLegacy:" << QString::fromUtf8(e.what());
        return QPointF(0, 0);
    }
}

void SorvekVision::recalibrateLensCamera(Sorvek *dev, const QList<QPointF> &)
{
    m_dropResults = false;
    m_calibrating = true;
    setStreamingMode(3);
    const QDateTime start = QDateTime::currentDateTime();
    VisionImageLogFolders folders;
    folders.clearFolder(VisionImageLogFolders::CarriageImages);
    SorvekCalibrationParams params;
    if (!readCalibrationParams(params, "Reading params from file: "))
        return;
    params.mp_imageNamePrefix = folders.imageFolderPath(VisionImageLogFolders::CarriageImages).toStdString();
    qDebug() << "Calling computeLensCameraToMachineTransform";
    VisionWorker *worker = newWorker(m_advancedMode);
    worker->computeLensCameraToMachineTransform(dev, m_lensCam, params, m_tableSize, start);
    connect(worker, &VisionWorker::signal_lensUpdateLensCameraCalibrationComplete, this,
            &SorvekVision::updateLensCameraCalibration);
    connect(worker, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawLensCam);
    auto calibrated = std::make_shared<bool>(false);
    connect(worker, &VisionWorker::signal_lensUpdateLensCameraCalibrationComplete, this,
            [calibrated] { *calibrated = true; });
    startCalibrationJob(worker, dev, calibrated);
}

void SorvekVision::updateLensCameraCalibration(QPointF lensOffset, double ppi, double rotation, cv::Mat cHi,
                                               cv::Mat iHc)
{
    if (cancelledResult("lens calibration"))
        return;
    qDebug() << "Saving XML data in updateLensCameraCalibration.  Lens offset (" << lensOffset.x() << ","
             << lensOffset.y() << ")";
    const XmlCalibrationData previous = m_xmlData;
    m_xmlData.setLensFiducialOffset(QPointF(0, 0));
    m_xmlData.setTableHeight(0);
    m_xmlData.setLensCameraOffset(lensOffset);
    m_doorCamLeft->setOffset(lensOffset);
    m_doorCamRight->setOffset(lensOffset);
    m_xmlData.setLensCameraPPI(ppi);
    m_xmlData.setLensCameraRotation(rotation);
    m_xmlData.setCHi(cHi);
    qDebug() << "In updateLensCameraCalibration: updating XML with new cHi:";
    if (cHi.cols >= 3)
        printH(cHi);
    m_xmlData.setIHc(iHc);
    qDebug() << "In updateLensCameraCalibration: updating XML with new iHc:";
    if (iHc.cols >= 3)
        printH(iHc);
    sendCalibration(previous, true);
}

void SorvekVision::startOverheadPreview(Sorvek *dev, double lZHeight)
{
    qDebug() << "In SorvekVision::startOverheadPreview:" << lZHeight;
    VisionWorker *worker = newWorker(m_advancedMode);
    worker->prepareOverheadPreview(dev, m_doorCamLeft, m_doorCamRight, m_xmlData, lZHeight);
    connect(worker, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawDoorCam);
    startWorker(worker, dev);
}

void SorvekVision::huntForAllCircles(Sorvek *dev, int dbJobId, QList<QPointF> targets, QList<QPointF> compare,
                                     double resolution, double jobResolution, double targetDiameter)
{
    m_dropResults = false;
    m_targetsToCompare = compare;
    m_foundList.clear();
    m_resolution = resolution;
    m_jobResolution = jobResolution;
    m_jobId = dbJobId;
    const int generation = ++m_huntGeneration;
    m_huntSearches.clear();
    m_huntLensOffset.reset();
    if (m_xmlData.m_hasLensCameraOffset)
        m_huntLensOffset = m_xmlData.m_lensCameraOffset;
    setStreamingMode(3);
    VisionImageLogFolders().clearFolder(VisionImageLogFolders::VisionJobImages);
    // What keeps the hunt from starting is told once the caller is back: it
    // opens the hunting dialog after its request, and a failure told before
    // would close nothing, the dialog waiting for good.
    const auto tellWhenBack = [this, generation](ERROR_CODES code, bool failsHunt) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, code, failsHunt] {
                if (generation != m_huntGeneration || m_dropResults)
                    return;
                emit signal_error(code);
                if (failsHunt)
                    failHuntOnSearchError(int(code));
            },
            Qt::QueuedConnection);
    };
    for (const QPointF &t : targets) {
        cv::Point2f point(float(t.x()), float(t.y()));
        if (m_huntLensOffset) {
            qDebug() << "Lens camera offset: " << *m_huntLensOffset;
            point += cv::Point2f(float(m_huntLensOffset->x()), float(m_huntLensOffset->y()));
            qDebug() << "Adjusted target pt: " << point.x << point.y;
        }
        if (!lensCalibrationUsable()) {
            tellWhenBack(ERROR_CALIBRATION_PARAMETERS_INCOMPLETE, false);
            break;
        }
        VisionWorker *worker = newWorker(m_advancedMode);
        worker->huntForCircleFiducial(dev, m_lensCam, point, 0.0, targetDiameter, m_xmlData.m_lensCameraPPI,
                                      m_xmlData.m_cHi.clone(), true);
        // Reports count for this hunt only while it runs: a search of a hunt
        // that already failed places nothing.
        auto reported = std::make_shared<bool>(false);
        connect(worker, &VisionWorker::signal_huntComplete, this, [this, reported, generation](QPointF location) {
            *reported = true;
            if (generation == m_huntGeneration)
                outputFiducialLocation(location);
        });
        connect(worker, &VisionWorker::signal_FrameReady, this, &SorvekVision::drawLensCam);
        // A search that fails (the lens camera gave no picture, the search
        // itself broke) leaves its mark unmeasured: the job is not placed
        // from fewer marks than it has, the hunt fails.
        connect(worker, &VisionWorker::signal_error, this, [this, generation](VisionWorker::ERROR_CODES code) {
            if (generation == m_huntGeneration && !isLinkWait(int(code)))
                failHuntOnSearchError(int(code));
        });
        // Without a capture source no search can start (no link to the camera
        // server was ever attempted, or the machine's was taken down): the
        // hunt would wait for reports that never come. It fails as a search
        // that finds the camera system gone does, so that the operator is
        // told and can try again.
        if (!startWorker(worker, dev)) {
            qWarning() << "A registration mark search could not start: no camera server capture source";
            tellWhenBack(ERROR_INVALID_CAPTURE_SOURCE, true);
            break;
        }
        m_huntSearches.append(worker);
        // So does a search that ends without a result (the camera server was
        // not linked when it started). Its deletion can overtake its result
        // on the way here (a wait that deletes only): the result is looked
        // for after what the search sent before it ended.
        connect(worker, &QObject::destroyed, this, [this, reported, generation] {
            QMetaObject::invokeMethod(
                this,
                [this, reported, generation] {
                    if (*reported || generation != m_huntGeneration)
                        return;
                    qWarning() << "A registration mark search ended without a result";
                    failHuntOnSearchError(-1);
                },
                Qt::QueuedConnection);
        });
    }
}

void SorvekVision::failHuntOnSearchError(int code)
{
    qWarning() << "A registration mark search failed (error" << code << "): the hunt ends, the job is not placed";
    // The hunt's other searches report nothing more and do not move the
    // carriage any more: those still queued are dropped, one under way ends.
    ++m_huntGeneration;
    const QList<QPointer<VisionWorker>> searches = std::exchange(m_huntSearches, {});
    for (const QPointer<VisionWorker> &search : searches) {
        if (!search)
            continue;
        if (m_pool.tryTake(search))
            delete search.data();
        else
            search->stop();
    }
    if (cancelledResult("hunt"))
        return;
    emit signal_huntFailed(HuntFailure::FirmwareCameraError);
}

bool SorvekVision::lensCalibrationUsable() const
{
    // A mark is found where the lens camera sees it: without this machine's
    // offset and resolution, or with a homography that maps no image, the
    // job would be placed beside the marks.
    const XmlCalibrationData &d = m_xmlData;
    if (!(d.m_hasCHi && isUsableHomography(d.m_cHi) && d.m_hasLensCameraPPI && std::isfinite(d.m_lensCameraPPI)
          && d.m_lensCameraPPI > 0 && d.m_hasLensCameraOffset && std::isfinite(d.m_lensCameraOffset.x())
          && std::isfinite(d.m_lensCameraOffset.y())))
        return false;
    // The camera rides on the carriage: an offset larger than the table
    // would send the carriage to no place on it.
    if (m_tableSize.width() > 0 && m_tableSize.height() > 0
        && (std::abs(d.m_lensCameraOffset.x()) > m_tableSize.width()
            || std::abs(d.m_lensCameraOffset.y()) > m_tableSize.height()))
        return false;
    return true;
}

void SorvekVision::outputFiducialLocation(QPointF location)
{
    if (cancelledResult("registration mark"))
        return;
    const bool notFound = isMissedMark(location);
    // A lens calibration that ended meanwhile does not apply to this hunt.
    if (m_huntLensOffset && !notFound) {
        qDebug() << "Received new fiducial location.  Carriage coords (with camera offset): " << location;
        location -= *m_huntLensOffset;
        qDebug() << "Fiducial location with camera offset removed (raw carriage coord)    : " << location;
    }
    m_foundList.append(location);
    if (m_foundList.size() == m_targetsToCompare.size())
        finalizeHuntProcess();
}

void SorvekVision::finalizeHuntProcess()
{
    if (cancelledResult("hunt"))
        return;
    if (m_foundList.size() != m_targetsToCompare.size()) {
        emit signal_huntFailed(HuntFailure::InputOutputMismatch);
        return;
    }
    // A missed mark is no measurement: it leaves the fit together with its
    // artwork point, and fewer than two found marks place nothing.
    std::vector<cv::Point2f> from, to;
    for (int i = 0; i < m_foundList.size(); ++i) {
        if (isMissedMark(m_foundList[i]))
            continue;
        from.emplace_back(float(m_targetsToCompare[i].x()), float(m_targetsToCompare[i].y()));
        to.emplace_back(float(m_foundList[i].x()), float(m_foundList[i].y()));
    }
    if (to.size() < 2) {
        emit signal_huntFailed(HuntFailure::NotEnoughFound);
        return;
    }
    bool ok = false;
    const cv::Mat M = estimateScaledSimilarityTransform(from, to, m_resolution, m_jobResolution, ok);
    if (!ok || M.rows != 3 || M.cols != 3) {
        emit signal_huntFailed(HuntFailure::Reason(1));
        return;
    }
    cv::Mat m;
    M.convertTo(m, CV_64F);
    const QTransform transform(m.at<double>(0, 0), m.at<double>(1, 0), m.at<double>(2, 0), m.at<double>(0, 1),
                               m.at<double>(1, 1), m.at<double>(2, 1), m.at<double>(0, 2), m.at<double>(1, 2),
                               m.at<double>(2, 2));
    emit signal_huntCompleted(m_jobId, transform);
}

void SorvekVision::findCircleNearPoint(QPointF testPoint, QImage image)
{
    if (image.format() != QImage::Format_RGB888) {
        emit signal_noNearPointFound();
        return;
    }
    cv::Mat mat(image.height(), image.width(), CV_8UC3);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(mat.ptr(y), image.constScanLine(y), size_t(image.width()) * 3);
    bool found = false;
    const cv::Point2f p(float(testPoint.x()), float(testPoint.y()));
    const cv::Point2f centre = findCircleClosestToPoint(mat, p, 5.9375, 17.8125, 25.0, 200.0, 10, "", nullptr, &found);
    if (found)
        emit signal_foundNearPoint(QPointF(centre.x, centre.y) - testPoint);
    else
        emit signal_noNearPointFound();
}
