#include "common/vision/camerarpc.h"

#include "common/machine-control/rpc/client/boundedreadprotocol.h"
#include "common/machine-control/rpc/client/sequencecheckingprotocol.h"
#include "common/machine-control/rpc/client/tsocketnolookupifhostisip.h"

#include <QDebug>

#include <thrift/TApplicationException.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TSocket.h>
#include <thrift/transport/TTransportException.h>


using namespace talvex::camerasystem;
using apache::thrift::TException;
using apache::thrift::transport::TTransportException;

namespace {

VisionJobTransform makeIdentity()
{
    VisionJobTransform t;
    t.m11 = t.m22 = t.m33 = 1.0;
    t.m12 = t.m13 = t.m21 = t.m23 = t.m31 = t.m32 = 0.0;
    return t;
}

// Failures of group-one calls: a warning naming the operation, then the default.
template<typename R, typename F>
R warnOnFailure(const char *name, R fallback, F &&f)
{
    try {
        return f();
    } catch (const TException &e) {
        qWarning().noquote() << QStringLiteral("CameraRPC::%1 failed due to thrift exception:").arg(name) << e.what();
    } catch (const std::exception &e) {
        qWarning().noquote() << QStringLiteral("CameraRPC::%1 failed due to standard exception:").arg(name) << e.what();
    } catch (...) {
        qWarning().noquote() << QStringLiteral("CameraRPC::%1 failed").arg(name);
    }
    return fallback;
}

// Failures of the vision-job calls: transport failures are expected while the
// camera system goes away and are not logged; others at debug level.
template<typename R, typename F>
R debugOnFailure(const char *name, R fallback, F &&f, bool showMessage = false)
{
    try {
        return f();
    } catch (const TTransportException &) {
    } catch (const std::exception &e) {
        qDebug().noquote() << QStringLiteral("Standard exception in %1: ").arg(name)
                           << (showMessage ? QString::fromUtf8(e.what()) : QStringLiteral("Unknown exception"));
    } catch (...) {
        qDebug().noquote() << QStringLiteral("Other exception in %1").arg(name);
    }
    return fallback;
}

struct Nothing
{
};

} // namespace

const VisionJobTransform defaultVisionJobTransform = makeIdentity();

CameraRPC::CameraRPC(const std::string &host, int32_t port)
{
    using namespace apache::thrift;
    m_socket = std::make_shared<TSocketNoLookupIfHostIsIP>(host, port);
    m_socket->setConnTimeout(ConnectTimeoutMs);
    m_socket->setRecvTimeout(ReceiveTimeoutMs);
    m_socket->setSendTimeout(SendTimeoutMs);
    m_socket->setLeastBytesPerSecond(LeastBytesPerSecond);
    m_socket->open();
    // Strings grow as their bytes arrive, the room the lists of one answer
    // claim is counted before their entries are read, and every call goes
    // out under a sequence id of its own, which its answer must carry.
    auto binary = std::make_shared<SequenceCheckingProtocol>(std::make_shared<BoundedReadProtocol>(
        std::make_shared<protocol::TBinaryProtocol>(m_socket, MaximumFieldBytes, MaximumFieldBytes, false, true),
        MaximumFieldBytes, MaximumContainerRoomBytes));
    auto multiplexed = std::make_shared<protocol::TMultiplexedProtocol>(binary, "CameraManager");
    m_client = std::make_shared<CameraManagerServiceClient>(multiplexed);
    if (!m_client)
        qCritical() << "error creating client";
}

CameraRPC::~CameraRPC()
{
    if (m_socket) {
        try {
            m_socket->close();
        } catch (...) {
        }
    }
    m_client.reset();
    m_socket.reset();
}

void CameraRPC::interrupt()
{
    // Not under the call lock: that is held by the call being ended.
    m_socket->abort();
}

template<typename F>
auto CameraRPC::call(F &&f)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    try {
        return f(*m_client);
    } catch (const apache::thrift::TApplicationException &e) {
        // A whole answer of the camera system: the connection is in step;
        // unless it was an answer to another call, read no further than its
        // header, with this call's answer still to come behind it.
        if (e.getType() != apache::thrift::TApplicationException::BAD_SEQUENCE_ID)
            throw;
        try {
            m_socket->close();
        } catch (...) {
        }
        throw;
    } catch (...) {
        // A call given up mid-way (a time-out, a broken or cut answer) leaves
        // the rest of its answer on the way, and the next call would read it
        // as its own. The connection is closed: later calls fail at once until
        // the vision system connects anew.
        try {
            m_socket->close();
        } catch (...) {
        }
        throw;
    }
}

VisionJobInfo CameraRPC::startPreviewStream()
{
    return warnOnFailure("startPreviewStream", VisionJobInfo(), [&] {
        return call([](auto &c) { VisionJobInfo r; c.startPreviewStream(r); return r; });
    });
}

TilePreviewInfo CameraRPC::startTilePreviewStream(const MACHINE_ROI &roi)
{
    return warnOnFailure("startTilePreviewStream", TilePreviewInfo(), [&] {
        return call([&](auto &c) { TilePreviewInfo r; c.startTilePreviewStream(r, roi); return r; });
    });
}

void CameraRPC::cancelTilePreviewStream(int32_t jobId)
{
    warnOnFailure("cancelTilePreviewStream", Nothing(), [&] {
        return call([&](auto &c) { c.cancelTilePreview(jobId); return Nothing(); });
    });
}

bool CameraRPC::stopPreviewStream()
{
    return warnOnFailure("stopPreviewStream", false, [&] {
        return call([](auto &c) { c.stopPreviewStream(); return true; });
    });
}

int32_t CameraRPC::getOverheadSingleImageSourceId()
{
    return warnOnFailure("getOverheadSingleImageSourceId", int32_t(0), [&] {
        return call([](auto &c) { return c.getOverheadSingleImageSourceId(); });
    });
}

void CameraRPC::setPreviewROI(const MACHINE_ROI &roi)
{
    warnOnFailure("setPreviewROI", Nothing(), [&] {
        return call([&](auto &c) { c.setPreviewROI(roi); return Nothing(); });
    });
}

bool CameraRPC::visionJobSupported()
{
    return debugOnFailure("visionJobSupported", false, [&] {
        return call([](auto &c) { return c.visionJobSupported(); });
    });
}

VisionJobInfo CameraRPC::startVisionJob(const std::vector<POINT_2D> &artwork, const std::vector<POINT_2D> &machine,
                                        double targetRadius, bool *started)
{
    if (started)
        *started = false;
    return debugOnFailure("startVisionJob", VisionJobInfo(), [&] {
        VisionJobInfo job =
            call([&](auto &c) { VisionJobInfo r; c.startVisionJob(r, artwork, machine, targetRadius); return r; });
        if (started)
            *started = true;
        return job;
    });
}

VisionJobStatus::type CameraRPC::getVisionJobStatus(int32_t jobId)
{
    return debugOnFailure("getVisionJobStatus", VisionJobStatus::ERROR_STATE, [&] {
        return call([&](auto &c) { return c.getVisionJobStatus(jobId); });
    });
}

VisionJobError::type CameraRPC::getVisionJobError(int32_t jobId)
{
    return debugOnFailure("getVisionJobError", VisionJobError::SUCCESS, [&] {
        return call([&](auto &c) { return c.getVisionJobError(jobId); });
    });
}

std::string CameraRPC::getVisionJobErrorString(int32_t jobId)
{
    return debugOnFailure("getVisionJobErrorString", std::string(), [&] {
        return call([&](auto &c) { std::string r; c.getVisionJobErrorString(r, jobId); return r; });
    });
}

void CameraRPC::cancelVisionJob(int32_t jobId)
{
    debugOnFailure("cancelVisionJob", Nothing(), [&] {
        return call([&](auto &c) { c.cancelVisionJob(jobId); return Nothing(); });
    });
}

std::vector<POINT_2D> CameraRPC::getVisionJobPointLocations(int32_t jobId)
{
    return debugOnFailure("getVisionJobPointLocations", std::vector<POINT_2D>(), [&] {
        return call([&](auto &c) { std::vector<POINT_2D> r; c.getVisionJobPointLocations(r, jobId); return r; });
    });
}

#define TALVEX_TRANSFORM_CALL(method)                                                                        \
    VisionJobTransform CameraRPC::method(int32_t jobId, bool *read)                                          \
    {                                                                                                        \
        if (read)                                                                                            \
            *read = false;                                                                                   \
        return debugOnFailure(#method, defaultVisionJobTransform, [&] {                                      \
            VisionJobTransform t = call([&](auto &c) { VisionJobTransform r; c.method(r, jobId); return r; }); \
            if (read)                                                                                        \
                *read = true;                                                                                \
            return t;                                                                                        \
        });                                                                                                  \
    }
TALVEX_TRANSFORM_CALL(getVisionJobEuclideanTransform)
TALVEX_TRANSFORM_CALL(getVisionJobSimilarityTransform)
TALVEX_TRANSFORM_CALL(getVisionJobAffineTransform)
TALVEX_TRANSFORM_CALL(getVisionJobProjectiveTransform)
#undef TALVEX_TRANSFORM_CALL

bool CameraRPC::setVisibleAreaControls(int32_t filterId, const HALFSCALE_ROI_AVG_UYVY_CONTROL &control,
                                       const std::string &cameraId, const ROI &roi)
{
    return debugOnFailure(
        "setVisibleAreaControls", false,
        [&] { return call([&](auto &c) { return c.setVisibleAreaControls(filterId, control, cameraId, roi); }); },
        true);
}

bool CameraRPC::tilePreviewSupported()
{
    try {
        return call([](auto &c) { return c.tilePreviewSupported(); });
    } catch (const TTransportException &) {
    } catch (const TException &e) {
        qDebug().noquote() << "Other thrift exception in tilePreviewSupported: " << e.what();
    } catch (const std::exception &e) {
        qDebug().noquote() << "Standard exception in tilePreviewSupported: " << e.what();
    } catch (...) {
        qDebug() << "Other exception in tilePreviewSupported";
    }
    return false;
}

bool CameraRPC::getExpectedOverheadCameras(int32_t &count)
{
    try {
        count = call([](auto &c) { return c.getExpectedOverheadCameras(); });
        return true;
    } catch (...) {
        qWarning() << "CameraRPC::getExpectedOverheadCameras failed";
    }
    count = -1;
    return false;
}

bool CameraRPC::getExpectedCarriageCameras(int32_t &count)
{
    try {
        count = call([](auto &c) { return c.getExpectedCarriageCameras(); });
        return true;
    } catch (...) {
        qWarning() << "CameraRPC::getExpectedCarriageCameras failed";
    }
    count = -1;
    return false;
}

std::vector<Camera_Info> CameraRPC::enumerateCameras()
{
    std::vector<Camera_Info> cameras;
    try {
        std::vector<Camera_Info_Thrift> list;
        call([&](auto &c) { c.enumerateCameras(list); return 0; });
        for (const Camera_Info_Thrift &info : list) {
            Camera_Info camera;
            camera.uniqueId = info.uniqueID;
            camera.cameraType = info.cameraType;
            cameras.push_back(camera);
        }
    } catch (...) {
        return {};
    }
    return cameras;
}

ConnectionInfo CameraRPC::checkConnection()
{
    return call([](auto &c) { ConnectionInfo r; c.checkConnection(r); return r; });
}

std::string CameraRPC::connect(const std::string &id, bool force)
{
    return call([&](auto &c) { std::string r; c.connect(r, id, force); return r; });
}

int32_t CameraRPC::connectCameraToFilter(const std::string &cameraId, int32_t filterType)
{
    return call([&](auto &c) { return c.connectCameraToFilter(cameraId, filterType); });
}

bool CameraRPC::destroyFilter(int32_t filterId)
{
    return call([&](auto &c) { return c.destroyFilter(filterId); });
}

double CameraRPC::getCameraGamma(const std::string &cameraId)
{
    return call([&](auto &c) { return c.getCameraGamma(cameraId); });
}

int32_t CameraRPC::getExposure(const std::string &cameraId)
{
    return call([&](auto &c) { return c.getExposure(cameraId); });
}

bool CameraRPC::getExposureRange(const std::string &cameraId, int32_t &a, int32_t &b, int32_t &c4, int32_t &d)
{
    std::vector<int32_t> range;
    call([&](auto &c) { c.getExposureRange(range, cameraId); return 0; });
    if (range.size() != 4)
        return false;
    a = range[0];
    b = range[1];
    c4 = range[2];
    d = range[3];
    return true;
}

int32_t CameraRPC::getFrameWidth(const std::string &cameraId)
{
    return call([&](auto &c) { return c.getFrameWidth(cameraId); });
}

int32_t CameraRPC::getFrameHeight(const std::string &cameraId)
{
    return call([&](auto &c) { return c.getFrameHeight(cameraId); });
}

int32_t CameraRPC::getFrameRate(const std::string &cameraId)
{
    return call([&](auto &c) { return c.getFrameRate(cameraId); });
}

bool CameraRPC::getImages(int32_t filterId, int32_t frames)
{
    return call([&](auto &c) { return c.getImages(filterId, frames); });
}

void CameraRPC::gotoPoint(double x, double y)
{
    call([&](auto &c) { c.gotoPoint(x, y); return 0; });
}

bool CameraRPC::setAutoExposure(const std::string &cameraId, bool enabled)
{
    return call([&](auto &c) { return c.setAutoExposure(cameraId, enabled); });
}

bool CameraRPC::setAutoExposureROI(const std::string &cameraId, const ROI &roi)
{
    return call([&](auto &c) { return c.setAutoExposureROI(cameraId, roi); });
}

bool CameraRPC::setCameraGamma(const std::string &cameraId, double gamma)
{
    return call([&](auto &c) { return c.setCameraGamma(cameraId, gamma); });
}

bool CameraRPC::setExposure(const std::string &cameraId, int32_t exposure)
{
    return call([&](auto &c) { return c.setExposure(cameraId, exposure); });
}

bool CameraRPC::setFilterControl(int32_t filterId, const std::string &control)
{
    return call([&](auto &c) { return c.setFilterControl(filterId, control); });
}

void CameraRPC::setFrameRate(const std::string &cameraId, int32_t rate)
{
    call([&](auto &c) { c.setFrameRate(cameraId, rate); return 0; });
}

void CameraRPC::setResolutionMode(const std::string &cameraId, int32_t mode)
{
    call([&](auto &c) { c.setResolutionMode(cameraId, mode); return 0; });
}

void CameraRPC::setStreamingMode(int32_t mode)
{
    call([&](auto &c) { c.setStreamingMode(static_cast<StreamingMode::type>(mode)); return 0; });
}

void CameraRPC::setTableHeight(double height, bool blocking)
{
    call([&](auto &c) { c.setTableHeight(height, blocking); return 0; });
}

bool CameraRPC::set_HALFSCALE_ROI_AVG_UYVY_CONTROL(int32_t filterId, const HALFSCALE_ROI_AVG_UYVY_CONTROL &control)
{
    return call([&](auto &c) { return c.set_HALFSCALE_ROI_AVG_UYVY_CONTROL(filterId, control); });
}

bool CameraRPC::startStreaming(int32_t filterId)
{
    return call([&](auto &c) { return c.startStreaming(filterId); });
}

bool CameraRPC::stopStreaming(int32_t filterId)
{
    return call([&](auto &c) { return c.stopStreaming(filterId); });
}

void CameraRPC::writeDataToFile(int32_t fileNumber, std::string data)
{
    call([&](auto &c) { c.writeDataToFile(static_cast<DataFileType::type>(fileNumber), data); return 0; });
}

std::string CameraRPC::readFile(int32_t fileNumber)
{
    return call([&](auto &c) { std::string r; c.readFile(r, static_cast<DataFileType::type>(fileNumber)); return r; });
}

std::string CameraRPC::readCameraSpecificFile(int32_t fileNumber, std::string cameraId)
{
    return call([&](auto &c) {
        std::string r;
        c.readCameraSpecificFile(r, static_cast<DataFileType::type>(fileNumber), cameraId);
        return r;
    });
}

int32_t CameraRPC::connectWholeFrameFilter(const std::string &cameraId, int32_t filterType)
{
    const int32_t filterId = connectCameraToFilter(cameraId, filterType);
    const int32_t width = getFrameWidth(cameraId);
    const int32_t height = getFrameHeight(cameraId);
    talvex::camerasystem::HALFSCALE_ROI_AVG_UYVY_CONTROL control;
    control.avgControl.avgMode = 0;
    control.hruControl.downscale = 0;
    control.hruControl.numROIs = 1;
    talvex::camerasystem::ROI whole;
    whole.x = 0;
    whole.y = 0;
    whole.width = whole.fullW = width;
    whole.height = whole.fullH = height;
    control.hruControl.ROIs = {whole};
    set_HALFSCALE_ROI_AVG_UYVY_CONTROL(filterId, control);
    return filterId;
}
