#include "common/machine-control/rpc/client/machinerpcclient.h"

#include <thrift/TApplicationException.h>

#include <cstring>
#include <utility>

using namespace talvex;
using Client = machinerpc::MachineRpcServiceClient;

namespace {
constexpr int ok = ConnectionResult::Success;

void entry(const char *text)
{
    qDebug().noquote() << text;
}

const char *enableText(bool enable)
{
    return enable ? "enable" : "disable";
}
} // namespace

MachineRpcClient::MachineRpcClient(const std::string &host, int port, const ConnectionLimits &jobLimits,
                                   const ConnectionLimits &commandLimits)
    : m_job(std::make_unique<ConnectionInstance>("MachineRpcService", jobLimits))
    , m_command(std::make_unique<ConnectionInstance>("MachineRpcService", commandLimits))
    , m_jobLimits(jobLimits)
    , m_commandLimits(commandLimits)
    , m_host(host)
    , m_port(port)
{
}

MachineRpcClient::~MachineRpcClient()
{
    disconnect();
}

int MachineRpcClient::connect(const std::string &host, int port, int timeoutMs)
{
    std::scoped_lock lock(m_jobMutex, m_commandMutex);
    const std::string useHost = host.empty() ? m_host : host;
    const int usePort = host.empty() ? m_port : port;
    if (m_job->connect(useHost, usePort, timeoutMs) != 0)
        return ConnectionResult::ConnectFailed;
    if (m_command->connect(useHost, usePort, timeoutMs) != 0)
        return ConnectionResult::ConnectFailed;

    struct Side
    {
        std::unique_ptr<ConnectionInstance> &connection;
        const ConnectionLimits &limits;
        const char *name;
    };
    for (Side side : {Side{m_job, m_jobLimits, "Job"}, Side{m_command, m_commandLimits, "Command"}}) {
        if (side.connection->isValidConnection()) {
            qInfo().noquote() << side.name << "connection connected"
                              << (side.connection->isMultiplexed() ? "multiplexed" : "non-multiplexed");
            continue;
        }
        replaceConnection(side.connection, std::make_unique<ConnectionInstance>("MachineRpcService", side.limits));
        if (side.connection->connectNonMultiplexed(useHost, usePort, timeoutMs) != 0
            && !side.connection->isValidConnection())
            return ConnectionResult::Refused;
        if (side.connection->isValidConnection())
            qInfo().noquote() << side.name << "connection connected non-multiplexed";
    }
    return ok;
}

int MachineRpcClient::disconnect()
{
    std::scoped_lock lock(m_jobMutex, m_commandMutex);
    m_job->disconnect();
    m_command->disconnect();
    return 0;
}

bool MachineRpcClient::isValidConnection()
{
    std::scoped_lock lock(m_jobMutex, m_commandMutex);
    return m_job->isValidConnection() && m_command->isValidConnection();
}

void MachineRpcClient::replaceConnection(std::unique_ptr<ConnectionInstance> &connection,
                                         std::unique_ptr<ConnectionInstance> replacement)
{
    std::unique_ptr<ConnectionInstance> previous;
    {
        std::lock_guard<std::mutex> lock(m_connectionsMutex);
        if (m_interrupted.load())
            replacement->interrupt();
        previous = std::exchange(connection, std::move(replacement));
    }
}

void MachineRpcClient::interrupt()
{
    std::lock_guard<std::mutex> lock(m_connectionsMutex);
    m_interrupted = true;
    m_job->interrupt();
    m_command->interrupt();
}

void MachineRpcClient::logException(const char *what, const char *prefix)
{
    const char *text = what && *what ? what : "Unknown exception";
    qCritical().noquote() << QString::fromUtf8(prefix) + QString::fromUtf8(text);
}

int MachineRpcClient::mapRpcResult(const machinerpc::RpcResult &result)
{
    if (result.callingRpcResult == 2)
        return ConnectionResult::RemoteCode2;
    if (result.callingRpcResult == 3)
        return ConnectionResult::RemoteCode3;
    return ok;
}

#define VOID_CALL(channel, mode, expression)                                                                   \
    run(Channel::channel, Catch::mode, [&](Client &c) {                                                         \
        c.expression;                                                                                          \
        return ok;                                                                                             \
    })

// The answer is read aside and handed to the out-parameter only when whole.
#define FETCH(channel, mode, out, method, ...)                                                                 \
    fetch(Channel::channel, Catch::mode, out, [&](Client &c, auto &answer) { c.method(answer, ##__VA_ARGS__); })

int MachineRpcClient::abortJoystickCal() { return VOID_CALL(Command, Logged, abortJoystickCal()); }
int MachineRpcClient::abortTableOperation() { return VOID_CALL(Command, Logged, abortTableOperation()); }
int MachineRpcClient::applyConfigZip() { return VOID_CALL(Job, SilentAny, applyConfigZip()); }

int MachineRpcClient::autoFocusPlungerAt(float x, float y, int32_t timeoutMs)
{
    entry("MachineRpcClient::autoFocusPlungerAt");
    return runRpcResult(Channel::Job,
                        [&](Client &c, machinerpc::RpcResult &r) { c.autoFocusPlungerAt(r, double(x), double(y), timeoutMs); });
}

int MachineRpcClient::beep(int32_t ms) { return VOID_CALL(Command, Silent, beep(ms)); }

int MachineRpcClient::calibrateAutoFocus(float offset)
{
    entry("MachineRpcClient::calibrateAutoFocus");
    return VOID_CALL(Job, Logged, calibrateAutoFocus(double(offset)));
}

int MachineRpcClient::calibrateFocusOffset(int32_t index, float offset)
{
    entry("MachineRpcClient::calibrateFocusOffset");
    return VOID_CALL(Job, Logged, calibrateFocusOffset(index, double(offset)));
}

int MachineRpcClient::calibrateJoystick()
{
    entry("MachineRpcClient::calibrateJoystick");
    return VOID_CALL(Command, Logged, calibrateJoystick());
}

int MachineRpcClient::calibrateTable()
{
    entry("MachineRpcClient::calibrateTable");
    return VOID_CALL(Job, Logged, calibrateTable());
}

int MachineRpcClient::cancelJob()
{
    entry("MachineRpcClient::cancelJob");
    return VOID_CALL(Command, Logged, cancelJob());
}

int MachineRpcClient::clearLogs() { return VOID_CALL(Command, Silent, clearLogs()); }

int MachineRpcClient::clearLogsZip()
{
    return run(Channel::Job, Catch::SilentAny,
               [&](Client &c) { return c.clearLogsZip() ? ok : int(ConnectionResult::Refused); });
}

int MachineRpcClient::deleteAllJobs() { return VOID_CALL(Command, Logged, deleteAllJobs()); }
int MachineRpcClient::deleteJob(const std::string &jobPath) { return VOID_CALL(Command, Logged, deleteJob(jobPath)); }

int MachineRpcClient::dewarpEnable(bool enable)
{
    qDebug().noquote() << QString("MachineRpcClient::dewarpEnable: ") + enableText(enable);
    return VOID_CALL(Command, Logged, dewarpEnable(enable));
}

int MachineRpcClient::disableM4() { return VOID_CALL(Command, Silent, disableM4()); }

int MachineRpcClient::enableDiagnosticMode(bool enable, bool &result)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        result = c.enableDiagnosticMode(enable);
        return ok;
    });
}

int MachineRpcClient::enableMotorLogStreaming(bool enable, int32_t nodeID)
{
    return VOID_CALL(Command, Logged, enableMotorLogStreaming(enable, nodeID));
}

int MachineRpcClient::flushConfiguration()
{
    entry("MachineRpcClient::flushConfiguration");
    return VOID_CALL(Command, Logged, flushConfiguration());
}

int MachineRpcClient::generateCutTestJobs()
{
    entry("MachineRpcClient::generateCutTestJobs");
    return VOID_CALL(Command, Logged, generateCutTestFiles());
}

int MachineRpcClient::getBedMargins(double &first, double &second, double &third, double &fourth)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        std::vector<double> margins;
        c.getBedMargins(margins);
        if (margins.size() < 4)
            return int(ConnectionResult::InvalidData);
        first = margins[1];
        second = margins[0];
        third = margins[3];
        fourth = margins[2];
        return ok;
    });
}

int MachineRpcClient::getBedSize(double &width, double &height)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        std::vector<int32_t> size;
        c.getBedSize(size);
        if (size.size() < 2)
            return int(ConnectionResult::InvalidData);
        width = double(size[0]);
        height = double(size[1]);
        return ok;
    });
}

int MachineRpcClient::getCenterPoint(float &x, float &y)
{
    entry("MachineRpcClient::getCenterPoint");
    std::lock_guard<std::mutex> guard(m_commandMutex);
    // No probe: a missing client is reported, never a made-up point.
    return invoke(m_command->client(), Catch::Logged, [&](Client &c) {
        machinerpc::Point point;
        c.getCenterPoint(point);
        x = float(point.x);
        y = float(point.y);
        return ok;
    });
}

int MachineRpcClient::getConfig(std::string &configZip) { return FETCH(Job, SilentAny, configZip, getConfig); }
int MachineRpcClient::getConfigFile(std::string &config) { return FETCH(Command, Logged, config, getConfigFile); }

int MachineRpcClient::getFieldSize(float &x, float &y)
{
    entry("MachineRpcClient::getFieldSize");
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        machinerpc::Point size;
        c.getFieldSize(size);
        x = float(size.x);
        y = float(size.y);
        return ok;
    });
}

int MachineRpcClient::getFilterEnable(bool &enabled)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        enabled = c.getFilterEnable();
        return ok;
    });
}

int MachineRpcClient::getInterlocksClosedDebounced(std::vector<bool> &closed)
{
    return FETCH(Command, Silent, closed, getInterlocksClosedDebounced);
}

int MachineRpcClient::getJobsZip(std::string &jobsZip) { return FETCH(Job, SilentAny, jobsZip, getJobsZip); }

int MachineRpcClient::getLensType(config::LensType::type &lensType)
{
    entry("MachineRpcClient::getLensType");
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        lensType = c.getLensType();
        return ok;
    });
}

int MachineRpcClient::getLogSizes(std::vector<machinerpc::LogFileTypeSize> &sizes,
                                  const std::set<machinerpc::LogFileType::type> &logTypes)
{
    return fetch(Channel::Job, Catch::SilentAny, sizes,
                 [&](Client &c, std::vector<machinerpc::LogFileTypeSize> &answer) { c.getLogSizes(answer, logTypes); });
}

int MachineRpcClient::getLogs(std::string &logs) { return FETCH(Job, SilentAny, logs, getLogs); }

int MachineRpcClient::getPartialLog(std::string &log, int64_t offset, int64_t size)
{
    return FETCH(Job, SilentAny, log, getPartialLog, offset, size);
}

int MachineRpcClient::getProductionMode(bool &mode)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        mode = c.getProductionMode();
        return ok;
    });
}

int MachineRpcClient::getSafetyMode(bool &mode)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        mode = c.getSafetyMode();
        return ok;
    });
}

int MachineRpcClient::getScreenCapturePNG(std::string &png, const std::string &fileName)
{
    return FETCH(Job, SilentAny, png, getScreenCapturePNG, fileName);
}

int MachineRpcClient::getTimeEstimatorInstaller(std::string &installer)
{
    installer.clear();
    return FETCH(Command, Silent, installer, getTimeEstimatorInstaller);
}

int MachineRpcClient::getUiStarted(bool &started)
{
    return run(Channel::Command, Catch::Silent, [&](Client &c) {
        started = c.getUiStarted();
        return ok;
    });
}

int MachineRpcClient::gotoPoint(double x, double y, int32_t timeoutMs)
{
    entry("MachineRpcClient::gotoPoint");
    return runRpcResult(Channel::Job,
                        [&](Client &c, machinerpc::RpcResult &result) { c.gotoPoint(result, x, y, timeoutMs); });
}

int MachineRpcClient::hasSimulatorBasedTimeEstimation(bool &has)
{
    has = false;
    return run(Channel::Command, Catch::Silent, [&](Client &c) {
        has = c.hasSimulatorBasedTimeEstimation();
        return ok;
    });
}

int MachineRpcClient::hasValidFieldParameters(bool &valid)
{
    valid = false;
    return run(Channel::Command, Catch::Silent, [&](Client &c) {
        valid = c.hasValidFieldParameters();
        return ok;
    });
}

int MachineRpcClient::homeAxis(int32_t timeoutMs)
{
    entry("MachineRpcClient::homeAxis");
    return runRpcResult(Channel::Job,
                        [&](Client &c, machinerpc::RpcResult &result) { c.homeAxis(result, timeoutMs); });
}

int MachineRpcClient::homeTable(int32_t timeoutMs)
{
    entry("MachineRpcClient::homeTable");
    return runRpcResult(Channel::Job,
                        [&](Client &c, machinerpc::RpcResult &result) { c.homeTable(result, timeoutMs); });
}

int MachineRpcClient::initializeM4System() { return VOID_CALL(Command, Silent, initializeM4System()); }
int MachineRpcClient::lockoutGpio(bool lockout) { return VOID_CALL(Command, Logged, lockoutGpio(lockout)); }

int MachineRpcClient::logMaintenance(int32_t type, const std::string &userId, const std::string &statisticsSnapshot,
                                     int32_t newInterval)
{
    entry("MachineRpcClient::logMaintenance");
    return VOID_CALL(Command, Logged,
                     logMaintenance(machinerpc::MaintenanceType::type(type), userId, statisticsSnapshot, newInterval));
}

int MachineRpcClient::moveDoor(bool up)
{
    qDebug().noquote() << QString("MachineRpcClient::moveDoor: ") + (up ? "up" : "down");
    return VOID_CALL(Command, Logged, moveDoor(up));
}

int MachineRpcClient::prepareCalibrationJob(std::string &result, int32_t id, const job::Process &process)
{
    return FETCH(Job, Silent, result, prepareCalibrationJob, job::FocusCalibrationType::type(id), process);
}

int MachineRpcClient::prepareFirstEngraving(bool &result)
{
    const int r = run(Channel::Command, Catch::Silent, [&](Client &c) {
        result = c.prepareFirstEngraving();
        return ok;
    });
    if (r == ConnectionResult::NotConnected)
        result = false;
    return r;
}

int MachineRpcClient::prepareTable(int32_t laserModel)
{
    entry("MachineRpcClient::prepareTable ");
    return VOID_CALL(Job, Logged, prepareTable(laserModel));
}

int MachineRpcClient::printRealtimeHeapStats()
{
    entry("MachineRpcClient::printRealtimeHeapStats");
    return VOID_CALL(Command, Logged, printRealtimeHeapStats());
}

int MachineRpcClient::queryCurrentPosition()
{
    entry("MachineRpcClient::queryCurrentPosition");
    return run(
        Channel::Command, Catch::Logged,
        [&](Client &c) {
            c.queryCurrentPosition();
            return ok;
        },
        Locking::Try);
}

int MachineRpcClient::queryJobData(const std::string &filePath, job::JobData &data)
{
    return FETCH(Command, Logged, data, queryJobData, filePath);
}

int MachineRpcClient::queryJobList(std::vector<std::string> &jobs) { return FETCH(Command, Logged, jobs, queryJobList); }
int MachineRpcClient::queryJoystickCal() { return VOID_CALL(Command, Logged, queryJoystickCal()); }
int MachineRpcClient::queryJoystickPos() { return VOID_CALL(Command, Logged, queryJoystickPos()); }

int MachineRpcClient::querySystemMessage(int32_t id, int32_t subid)
{
    return VOID_CALL(Command, Logged, querySystemMessage(id, subid));
}

int MachineRpcClient::queryTableHeight()
{
    entry("MachineRpcClient::queryTableHeight");
    return run(
        Channel::Command, Catch::Logged,
        [&](Client &c) {
            c.queryTableHeight();
            return ok;
        },
        Locking::Try);
}

int MachineRpcClient::readGPIO(int32_t pin, int32_t &value)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        value = c.readGPIO(pin);
        return ok;
    });
}

int MachineRpcClient::refreshMdnsInformation() { return VOID_CALL(Command, Silent, refreshMdnsInformation()); }

int MachineRpcClient::reportAutoFocusState(int32_t state)
{
    entry("MachineRpcClient::reportAutoFocusState");
    return VOID_CALL(Command, Logged, reportAutoFocus(machinerpc::EnableState::type(state)));
}

int MachineRpcClient::requestAlignmentMode(bool mode)
{
    entry("MachineRpcClient::requestAlignmentMode");
    return VOID_CALL(Command, Logged, requestAlignmentMode(mode));
}

int MachineRpcClient::requestFocusCalibrationMode(bool mode)
{
    return VOID_CALL(Command, Logged, requestFocusCalibrationMode(mode));
}

int MachineRpcClient::requestFocusMode(bool mode) { return VOID_CALL(Command, Logged, requestFocusMode(mode)); }

namespace {
std::vector<machinerpc::Point> toPoints(const std::vector<MachineRpcClient::Coordinate> &coordinates)
{
    std::vector<machinerpc::Point> points;
    points.reserve(coordinates.size());
    for (const auto &[x, y] : coordinates) {
        machinerpc::Point p;
        p.x = x;
        p.y = y;
        points.push_back(p);
    }
    return points;
}
} // namespace

int MachineRpcClient::requestGotoPoints(std::vector<Coordinate> points)
{
    entry("MachineRpcClient::requestGotoPoints");
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        machinerpc::GotoPoints gotoPoints;
        gotoPoints.points = toPoints(points);
        c.requestGotoPoints(gotoPoints);
        return ok;
    });
}

int MachineRpcClient::requestJobMode(bool mode)
{
    entry("MachineRpcClient::requestJobMode");
    return VOID_CALL(Command, Logged, requestJogMode(mode));
}

int MachineRpcClient::requestMaintenanceItems(std::vector<machinerpc::MaintenanceData> &items)
{
    return FETCH(Command, Silent, items, requestMaintenanceItems);
}

int MachineRpcClient::requestMaintenanceLogs(std::vector<machinerpc::MaintenanceData> &logs, int32_t fromNewestIndex,
                                             int32_t numLogs)
{
    return FETCH(Command, Silent, logs, requestMaintenanceLogs, fromNewestIndex, numLogs);
}

int MachineRpcClient::requestSystemState()
{
    entry("MachineRpcClient::requestSystemState");
    return VOID_CALL(Command, Logged, requestSystemState());
}

int MachineRpcClient::requestTracePoints(std::vector<Coordinate> points, bool isCenterJob)
{
    entry("MachineRpcClient::requestTracePoints");
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        machinerpc::Points tracePoints;
        tracePoints.points = toPoints(points);
        c.requestTracePoints(tracePoints, isCenterJob);
        return ok;
    });
}

int MachineRpcClient::restoreFactoryTouchscreenCalibration()
{
    entry("MachineRpcClient::restoreFactoryTouchscreenCalibration");
    return VOID_CALL(Command, Logged, restoreFactoryTouchscreenCalibration());
}

int MachineRpcClient::runJob(const char *data, int64_t length)
{
    entry("MachineRpcClient::runJob");
    if (length < 0 || (length > 0 && !data))
        return ConnectionResult::Refused;
    return run(Channel::Job, Catch::Logged, [&](Client &c) {
        c.runJob(std::string(data ? data : "", size_t(length)));
        return ok;
    });
}

int MachineRpcClient::runJobFile(const std::string &jobFilePath)
{
    entry("MachineRpcClient::runJobFile");
    const int r = run(
        Channel::Job, Catch::Logged,
        [&](Client &c) {
            c.sendBinaryJob(jobFilePath);
            return ok;
        },
        Locking::Hold, "MachineRpcClient::runJobFile: exception: ");
    if (r == ConnectionResult::NotConnected)
        qWarning() << "MachineRpcClient::runJobFile: invalid connection, returning ConnectionResult::NotConnected";
    return r;
}

int MachineRpcClient::saveLog(const std::string &fileName, const std::string &contents)
{
    return run(Channel::Command, Catch::Silent,
               [&](Client &c) { return c.saveLog(fileName, contents) ? ok : int(ConnectionResult::Refused); });
}

int MachineRpcClient::saveLogsByType(int64_t &size, const std::set<machinerpc::LogFileType::type> &logTypes)
{
    return run(
        Channel::Job, Catch::SilentAny,
        [&](Client &c) {
            size = c.saveLogsByType(logTypes);
            return size < 0 ? int(ConnectionResult::InvalidData) : ok;
        });
}

int MachineRpcClient::saveLogsToFile(int64_t &size, const std::set<std::string> &filesToIgnore,
                                     const std::set<std::string> &directoriesToIgnore)
{
    return run(Channel::Job, Catch::SilentAny, [&](Client &c) {
        size = c.saveLogsToFile(filesToIgnore, directoriesToIgnore);
        return size < 0 ? int(ConnectionResult::InvalidData) : ok;
    });
}

int MachineRpcClient::saveScreenCapturePNG(const std::string &fileName)
{
    return VOID_CALL(Job, SilentAny, saveScreenCapturePNG(fileName));
}

int MachineRpcClient::sendBinaryJob(const std::string &jobFilePath)
{
    qDebug().noquote() << QString::fromStdString("MachineRpcClient::sendBinaryJob " + jobFilePath);
    const int r = run(
        Channel::Job, Catch::Logged,
        [&](Client &c) {
            c.sendBinaryJob(jobFilePath);
            return ok;
        },
        Locking::Hold, "MachineRpcClient::sendBinaryJob: exception: ");
    if (r == ConnectionResult::NotConnected)
        qWarning() << "MachineRpcClient::sendBinaryJob: invalid connection, returning ConnectionResult::NotConnected";
    return r;
}

int MachineRpcClient::setBedMargins(double left, double top, double right, double bottom)
{
    return VOID_CALL(Command, Logged, setBedMargins(left, top, right, bottom));
}

int MachineRpcClient::setBedSize(double width, double height)
{
    return VOID_CALL(Command, Logged, setBedSize(int32_t(width), int32_t(height)));
}

int MachineRpcClient::setCenterPoint(double x, double y)
{
    entry("MachineRpcClient::setCenterPoint");
    return VOID_CALL(Command, Logged, setCenterPoint(x, y));
}

int MachineRpcClient::setConfigZip(const std::string &configZip) { return VOID_CALL(Job, SilentAny, setConfigZip(configZip)); }

int MachineRpcClient::setConfiguration(const std::string &configString)
{
    entry("MachineRpcClient::setConfiguration");
    return VOID_CALL(Command, Logged, setConfiguration(configString));
}

int MachineRpcClient::setFilterEnable(bool enable) { return VOID_CALL(Command, Logged, setFilterEnable(enable)); }

int MachineRpcClient::setFireLaserParams(float power, float freq)
{
    return VOID_CALL(Command, Logged, setFireLaserParams(double(power), double(freq)));
}

int MachineRpcClient::setFreqPercent(float speed) { return VOID_CALL(Command, Logged, setFreqPercent(double(speed))); }

int MachineRpcClient::setGuideLaser(bool enabled)
{
    entry("MachineRpcClient::setGuideLaser");
    return VOID_CALL(Command, Logged, setGuideLaser(enabled));
}

int MachineRpcClient::setJobsZip(const std::string &jobZip) { return VOID_CALL(Job, SilentAny, setJobsZip(jobZip)); }
int MachineRpcClient::setJoystickPosition(double x, double y) { return VOID_CALL(Command, Logged, setJoystickPosition(x, y)); }
int MachineRpcClient::setLanguage(config::Language::type language) { return VOID_CALL(Command, Logged, setLanguage(language)); }

int MachineRpcClient::setLaserDelays(const std::vector<int32_t> &delays)
{
    qInfo() << "MachineRpcClient::setLaserDelays";
    std::lock_guard<std::mutex> guard(m_commandMutex);
    if (!m_command->isValidConnection())
        return ConnectionResult::NotConnected;
    if (delays.size() != 5) {
        qWarning().noquote() << "MachineRpcClient::setLaserDelays called with too few arguments, expected 5. Got: "
                                    + QString::number(delays.size());
        return ConnectionResult::Refused;
    }
    return invoke(m_command->client(), Catch::Logged, [&](Client &c) {
        c.setLaserDelays(delays);
        return ok;
    });
}

int MachineRpcClient::setLensType(config::LensType::type lensType)
{
    entry("MachineRpcClient::setLensType");
    return VOID_CALL(Command, Logged, setLensType(lensType));
}

int MachineRpcClient::setMachineType(machinerpc::MachineModel::type machine)
{
    return run(Channel::Command, Catch::Logged,
               [&](Client &c) { return c.setMachineType(machine) ? ok : int(ConnectionResult::Refused); });
}

int MachineRpcClient::setMoveYRail(double x, double y)
{
    qDebug().noquote() << "MachineRpcClient::setMoveYRail" + QString::number(x) + "," + QString::number(y);
    return VOID_CALL(Job, Logged, setMoveYRail(x, y));
}

int MachineRpcClient::setPauseState(bool isPaused)
{
    entry("MachineRpcClient::setPauseState");
    return VOID_CALL(Command, Logged, setPauseState(isPaused));
}

int MachineRpcClient::setPowerPercent(float power) { return VOID_CALL(Command, Logged, setPowerPercent(double(power))); }

int MachineRpcClient::setProfilingEnable(bool enable)
{
    qInfo().noquote() << QString("MachineRpcClient::setProfilingEnable: ") + enableText(enable);
    return VOID_CALL(Command, Logged, setProfilingEnable(enable));
}

int MachineRpcClient::setRotaryDiameter(float diameter, bool userOveride)
{
    return VOID_CALL(Command, Logged, setRotaryDiameter(double(diameter), userOveride));
}

int MachineRpcClient::setSerialNumber(const std::string &value, bool &result)
{
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        result = c.setSerialNumber(value);
        return ok;
    });
}

int MachineRpcClient::setSimmer(int32_t value)
{
    qDebug().noquote() << "MachineRpcClient::setSimmer: " + QString::number(value);
    return VOID_CALL(Command, Logged, setSimmer(value));
}

int MachineRpcClient::setSpeedPercent(float speed) { return VOID_CALL(Command, Logged, setSpeedPercent(double(speed))); }

int MachineRpcClient::setStackLightOperational(bool enable)
{
    qDebug().noquote() << QString("MachineRpcClient::setStackLightOperational: ") + enableText(enable);
    return VOID_CALL(Command, Logged, setStackLightOperational(enable));
}

int MachineRpcClient::setString(const std::string &key, const std::string &value)
{
    return run(Channel::Command, Catch::Silent, [&](Client &c) {
        return c.setString(key, value) == config::ConfigResult::OK ? ok : int(ConnectionResult::Refused);
    });
}

int MachineRpcClient::setTableHeight(double height, bool blocking, int32_t timeoutMs)
{
    entry("MachineRpcClient::setTableHeight");
    return runRpcResult(Channel::Command,
                        [&](Client &c, machinerpc::RpcResult &r) { c.setTableHeight(r, height, blocking, timeoutMs); });
}

int MachineRpcClient::setUnits(config::Units::type units) { return VOID_CALL(Command, Logged, setUnits(units)); }

int MachineRpcClient::setupDewarpEngine(const std::vector<double> &xEqnCoeffs, const std::vector<double> &yEqnCoeffs)
{
    entry("MachineRpcClient::setupDewarpEngine.");
    return VOID_CALL(Command, Logged, setupDewarpEngine(xEqnCoeffs, yEqnCoeffs));
}

int MachineRpcClient::shippingModeComplete() { return VOID_CALL(Command, Silent, shippingModeComplete()); }

int MachineRpcClient::stopTracing()
{
    entry("MachineRpcClient::stopTracing ");
    return VOID_CALL(Command, Logged, stopTracing());
}

int MachineRpcClient::toggleDoor()
{
    entry("MachineRpcClient::toggleDoor");
    return VOID_CALL(Command, Logged, toggleDoor());
}

int MachineRpcClient::toggleParkRotary()
{
    entry("MachineRpcClient::toggleParkRotary");
    return VOID_CALL(Job, Logged, toggleParkRotary());
}

int MachineRpcClient::toggleSaveJob(const std::string &jobPath, std::string &resultPath, int32_t &result)
{
    return run(Channel::Command, Catch::Silent, [&](Client &c) {
        machinerpc::JobResult answer;
        c.toggleSaveJob(answer, jobPath);
        resultPath = answer.jobPath;
        result = answer.result;
        return ok;
    });
}

int MachineRpcClient::uiStarted() { return VOID_CALL(Command, Logged, uiStarted()); }
int MachineRpcClient::updateAxisPosition() { return VOID_CALL(Command, Logged, updateAxisPosition()); }

int MachineRpcClient::updateFocusAdjustment(int32_t value, int32_t laserType)
{
    entry("MachineRpcClient::updateFocusAdjustment");
    return VOID_CALL(Command, Logged, updateFocusAdjustment(value, laserType));
}

int MachineRpcClient::updateMappingObject(int32_t mappingIndex, int32_t objectIndex, int32_t nodeID)
{
    return VOID_CALL(Command, Logged, updateMappingObject(mappingIndex, objectIndex, nodeID));
}

int MachineRpcClient::updatePowerAdjustment(int32_t value, int32_t laserType)
{
    entry("MachineRpcClient::updatePowerAdjustment");
    return VOID_CALL(Command, Logged, updatePowerAdjustment(value, laserType));
}

int MachineRpcClient::updateProcessItem(const std::string &filePath, int32_t processID, int32_t setting,
                                        const job::ProcessItem &item)
{
    return VOID_CALL(Command, Logged,
                     updateProcessItem(filePath, processID, job::ProcessSetting::type(setting), item));
}

int MachineRpcClient::verifyConfiguration(std::string &report)
{
    entry("MachineRpcClient::verifyConfiguration");
    report.clear();
    return run(Channel::Command, Catch::Logged, [&](Client &c) {
        std::string answer;
        c.verifyConfiguration(answer);
        report = std::move(answer);
        if (report.empty())
            return ok;
        if (report.rfind("Missing files: ", 0) == 0)
            return int(ConnectionResult::MissingFiles);
        return int(ConnectionResult::InvalidData);
    });
}

#undef VOID_CALL
#undef FETCH
