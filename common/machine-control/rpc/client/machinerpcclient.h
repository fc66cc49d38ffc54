#pragma once

#include "common/machine-control/rpc/client/connectioninstance.h"
#include "common/machine-control/rpc/client/connectionresult.h"

#include <QDebug>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The program's client of a machine's RPC service. It holds two independent
// connections to the machine: the Job connection for operations that keep
// the machine busy or move whole archives, and the Command connection for
// everything else, so that a long call does not hold up quick ones. Every
// operation returns a ConnectionResult (int); out-parameters are written only
// when the call succeeded unless noted otherwise.
class MachineRpcClient
{
    using MachineIf = talvex::machinerpc::MachineRpcServiceIf;
    using ConfigIf = talvex::config::ConfigServiceIf;

public:
    using Coordinate = std::pair<double, double>;

    MachineRpcClient(const std::string &host, int port,
                     const ConnectionLimits &jobLimits = ConnectionLimits::job(),
                     const ConnectionLimits &commandLimits = ConnectionLimits::command());
    ~MachineRpcClient();
    MachineRpcClient(const MachineRpcClient &) = delete;
    MachineRpcClient &operator=(const MachineRpcClient &) = delete;

    // 0, 1 (a multiplexed connect failed) or 5 (the plain fallback failed).
    // These three wait for a call under way on the other threads.
    int connect(const std::string &host, int port, int timeoutMs);
    int disconnect();
    bool isValidConnection();
    // From any thread, without waiting: ends the calls under way on both
    // connections (they fail) and keeps the client from connecting again.
    // For a program that ends or a machine that goes away.
    void interrupt();

    ConnectionInstance &jobConnection() { return *m_job; }
    ConnectionInstance &commandConnection() { return *m_command; }

    // Hand-written operations
    int abortJoystickCal();
    int abortTableOperation();
    int applyConfigZip();
    int autoFocusPlungerAt(float x, float y, int32_t timeoutMs);
    int beep(int32_t ms);
    int calibrateAutoFocus(float offset);
    int calibrateFocusOffset(int32_t index, float offset);
    int calibrateJoystick();
    int calibrateTable();
    int cancelJob();
    int clearLogs();
    // 5 when the machine answers that it did not clear the archive.
    int clearLogsZip();
    int deleteAllJobs();
    int deleteJob(const std::string &jobPath);
    int dewarpEnable(bool enable);
    int disableM4();
    int enableDiagnosticMode(bool enable, bool &result);
    int enableMotorLogStreaming(bool enable, int32_t nodeID);
    int flushConfiguration();
    int generateCutTestJobs();
    int getBedMargins(double &first, double &second, double &third, double &fourth);
    int getBedSize(double &width, double &height);
    // The centre point; 2 without a connection, 3 when the call fails (the
    // point is then left as it was).
    int getCenterPoint(float &x, float &y);
    int getConfig(std::string &configZip);
    int getConfigFile(std::string &config);
    int getFieldSize(float &x, float &y);
    int getFilterEnable(bool &enabled);
    int getInterlocksClosedDebounced(std::vector<bool> &closed);
    int getJobsZip(std::string &jobsZip);
    int getLensType(talvex::config::LensType::type &lensType);
    int getLogSizes(std::vector<talvex::machinerpc::LogFileTypeSize> &sizes,
                    const std::set<talvex::machinerpc::LogFileType::type> &logTypes);
    int getLogs(std::string &logs);
    int getPartialLog(std::string &log, int64_t offset, int64_t size);
    int getProductionMode(bool &mode);
    int getSafetyMode(bool &mode);
    int getScreenCapturePNG(std::string &png, const std::string &fileName);
    int getTimeEstimatorInstaller(std::string &installer);
    int getUiStarted(bool &started);
    int gotoPoint(double x, double y, int32_t timeoutMs);
    int hasSimulatorBasedTimeEstimation(bool &has);
    int hasValidFieldParameters(bool &valid);
    int homeAxis(int32_t timeoutMs);
    int homeTable(int32_t timeoutMs);
    int initializeM4System();
    int lockoutGpio(bool lockout);
    int logMaintenance(int32_t type, const std::string &userId, const std::string &statisticsSnapshot,
                       int32_t newInterval);
    int moveDoor(bool up);
    int prepareCalibrationJob(std::string &result, int32_t id, const talvex::job::Process &process);
    int prepareFirstEngraving(bool &result);
    int prepareTable(int32_t laserModel);
    int printRealtimeHeapStats();
    int queryCurrentPosition();
    int queryJobData(const std::string &filePath, talvex::job::JobData &data);
    int queryJobList(std::vector<std::string> &jobs);
    int queryJoystickCal();
    int queryJoystickPos();
    int querySystemMessage(int32_t id, int32_t subid);
    int queryTableHeight();
    int readGPIO(int32_t pin, int32_t &value);
    int refreshMdnsInformation();
    int reportAutoFocusState(int32_t state);
    int requestAlignmentMode(bool mode);
    int requestFocusCalibrationMode(bool mode);
    int requestFocusMode(bool mode);
    int requestGotoPoints(std::vector<Coordinate> points);
    int requestJobMode(bool mode);
    int requestMaintenanceItems(std::vector<talvex::machinerpc::MaintenanceData> &items);
    int requestMaintenanceLogs(std::vector<talvex::machinerpc::MaintenanceData> &logs, int32_t fromNewestIndex,
                               int32_t numLogs);
    int requestSystemState();
    int requestTracePoints(std::vector<Coordinate> points, bool isCenterJob);
    int restoreFactoryTouchscreenCalibration();
    int runJob(const char *data, int64_t length);
    int runJobFile(const std::string &jobFilePath);
    // 5 when the machine answers that it did not save the log.
    int saveLog(const std::string &fileName, const std::string &contents);
    int saveLogsByType(int64_t &size, const std::set<talvex::machinerpc::LogFileType::type> &logTypes);
    int saveLogsToFile(int64_t &size, const std::set<std::string> &filesToIgnore,
                       const std::set<std::string> &directoriesToIgnore);
    int saveScreenCapturePNG(const std::string &fileName);
    int sendBinaryJob(const std::string &jobFilePath);
    int setBedMargins(double left, double top, double right, double bottom);
    int setBedSize(double width, double height);
    int setCenterPoint(double x, double y);
    int setConfigZip(const std::string &configZip);
    int setConfiguration(const std::string &configString);
    int setFilterEnable(bool enable);
    int setFireLaserParams(float power, float freq);
    int setFreqPercent(float speed);
    int setGuideLaser(bool enabled);
    int setJobsZip(const std::string &jobZip);
    int setJoystickPosition(double x, double y);
    int setLanguage(talvex::config::Language::type language);
    int setLaserDelays(const std::vector<int32_t> &delays);
    int setLensType(talvex::config::LensType::type lensType);
    // 5 when the machine refuses the model.
    int setMachineType(talvex::machinerpc::MachineModel::type machine);
    int setMoveYRail(double x, double y);
    int setPauseState(bool isPaused);
    int setPowerPercent(float power);
    int setProfilingEnable(bool enable);
    int setRotaryDiameter(float diameter, bool userOveride);
    int setSerialNumber(const std::string &value, bool &result);
    int setSimmer(int32_t value);
    int setSpeedPercent(float speed);
    int setStackLightOperational(bool enable);
    // 5 when the machine answers anything but OK.
    int setString(const std::string &key, const std::string &value);
    int setTableHeight(double height, bool blocking, int32_t timeoutMs);
    int setUnits(talvex::config::Units::type units);
    int setupDewarpEngine(const std::vector<double> &xEqnCoeffs, const std::vector<double> &yEqnCoeffs);
    int shippingModeComplete();
    int stopTracing();
    int toggleDoor();
    int toggleParkRotary();
    int toggleSaveJob(const std::string &jobPath, std::string &resultPath, int32_t &result);
    int uiStarted();
    int updateAxisPosition();
    int updateFocusAdjustment(int32_t value, int32_t laserType);
    int updateMappingObject(int32_t mappingIndex, int32_t objectIndex, int32_t nodeID);
    int updatePowerAdjustment(int32_t value, int32_t laserType);
    int updateProcessItem(const std::string &filePath, int32_t processID, int32_t setting,
                          const talvex::job::ProcessItem &item);
    // 0 valid, 6 missing files, 7 another fault reported.
    int verifyConfiguration(std::string &report);

    // Operations of the remote-call template (Command connection, no lock).
    int canDoFullSpeedBezier(bool &value) { return callGet(&MachineIf::canDoFullSpeedBezier, value); }
    int canGetPartialLogs(bool &value) { return callGet(&MachineIf::canGetPartialLogs, value); }
    int canShowThumbnails(bool &value) { return callGet(&MachineIf::canShowThumbnails, value); }
    int enableHomeOffset(bool enable) { return callSet(&ConfigIf::enableHomeOffset, enable); }
    int getAccelOffset(int32_t &value) { return callGet(&ConfigIf::getAccelOffset, value); }
    int getAirAssistDelay(std::vector<double> &value) { return callGetRef(&ConfigIf::getAirAssistDelay, value); }
    int getAll(std::map<std::string, std::string> &value) { return callGetRef(&ConfigIf::getAll, value); }
    int getAutoDelete(bool &value) { return callGet(&ConfigIf::getAutoDelete, value); }
    int getBackplaneType(talvex::config::BackplaneType::type &value) { return callGet(&ConfigIf::getBackplaneType, value); }
    int getCameraRecalNeeded(bool &value) { return callGet(&ConfigIf::getCameraRecalNeeded, value); }
    int getCanControlAirAssist(bool &value) { return callGet(&ConfigIf::getCanControlAirAssist, value); }
    int getCo2FiberOffset(std::vector<double> &value) { return callGetRef(&ConfigIf::getCo2FiberOffset, value); }
    int getDecelOffset(int32_t &value) { return callGet(&ConfigIf::getDecelOffset, value); }
    int getDewarpEnabled(bool &value) { return callGet(&ConfigIf::getDewarpEnabled, value); }
    int getDisableTableHoming(bool &value) { return callGet(&ConfigIf::getDisableTableHoming, value); }
    int getEncoderRotary(double &value) { return callGet(&ConfigIf::getEncoderRotary, value); }
    int getEncoderX(double &value) { return callGet(&ConfigIf::getEncoderX, value); }
    int getEncoderY(double &value) { return callGet(&ConfigIf::getEncoderY, value); }
    int getExpectedCarriageCameras(int32_t &value) { return callGet(&MachineIf::getExpectedCarriageCameras, value); }
    int getExpectedOverheadCameras(int32_t &value) { return callGet(&MachineIf::getExpectedOverheadCameras, value); }
    int getFiberLaserMatch(int32_t &value) { return callGet(&ConfigIf::getFiberLaserMatch, value); }
    int getFiberLaserMatchOffset(int32_t &value) { return callGet(&ConfigIf::getFiberLaserMatchOffset, value); }
    int getFocusOffset(std::vector<int32_t> &value) { return callGetRef(&ConfigIf::getFocusOffset, value); }
    int getHomeOffset(std::vector<double> &value) { return callGetRef(&ConfigIf::getHomeOffset, value); }
    int getJoystickCenterX(int32_t &value) { return callGet(&ConfigIf::getJoystickCenterX, value); }
    int getJoystickCenterY(int32_t &value) { return callGet(&ConfigIf::getJoystickCenterY, value); }
    int getJoystickDeadzone(double &value) { return callGet(&ConfigIf::getJoystickDeadzone, value); }
    int getJoystickLimitX(std::vector<int32_t> &value) { return callGetRef(&ConfigIf::getJoystickLimitX, value); }
    int getJoystickLimitY(std::vector<int32_t> &value) { return callGetRef(&ConfigIf::getJoystickLimitY, value); }
    int getLanguage(talvex::config::Language::type &value) { return callGet(&ConfigIf::getLanguage, value); }
    int getLaserMatch(int32_t &value) { return callGet(&ConfigIf::getLaserMatch, value); }
    int getLaserMatchOffset(int32_t &value) { return callGet(&ConfigIf::getLaserMatchOffset, value); }
    int getLaserModel(std::vector<int32_t> &value) { return callGetRef(&ConfigIf::getLaserModel, value); }
    int getMachineName(std::string &value) { return callGetRef(&ConfigIf::getMachineName, value); }
    int getMachineType(talvex::machinerpc::MachineModel::type &value) { return callGet(&MachineIf::getMachineType, value); }
    int getMaxVelOffset(int32_t &value) { return callGet(&ConfigIf::getMaxVelOffset, value); }
    int getMinPowerComp(double &value) { return callGet(&ConfigIf::getMinPowerComp, value); }
    int getMotionParamType(int32_t &value) { return callGet(&ConfigIf::getMotionParamType, value); }
    int getOverheadFramerate(int32_t &value) { return callGet(&ConfigIf::getOverheadFramerate, value); }
    int getParkPosition(std::vector<double> &value) { return callGetRef(&ConfigIf::getParkPosition, value); }
    int getPasscodeDisplay(std::string &value) { return callGetRef(&ConfigIf::getPasscodeDisplay, value); }
    int getPasscodeStored(std::string &value) { return callGetRef(&ConfigIf::getPasscodeStored, value); }
    int getPlungerHomeOffset(std::vector<double> &value) { return callGetRef(&ConfigIf::getPlungerHomeOffset, value); }
    int getPowerOffsets(std::vector<double> &value) { return callGetRef(&ConfigIf::getPowerOffsets, value); }
    int getPrivacyPolicyVersion(int32_t &value) { return callGet(&ConfigIf::getPrivacyPolicyVersion, value); }
    int getRotaryCurrent(double &value) { return callGet(&ConfigIf::getRotaryCurrent, value); }
    int getRotaryOffset(std::vector<double> &value) { return callGetRef(&ConfigIf::getRotaryOffset, value); }
    int getRotaryTableHeight(double &value) { return callGet(&ConfigIf::getRotaryTableHeight, value); }
    int getScale(std::vector<double> &value) { return callGetRef(&ConfigIf::getScale, value); }
    int getSerialNumber(std::string &value) { return callGetRef(&MachineIf::getSerialNumber, value); }
    int getShowUserWizard(bool &value) { return callGet(&ConfigIf::getShowUserWizard, value); }
    int getSwitchLocations(std::vector<int32_t> &value) { return callGetRef(&ConfigIf::getSwitchLocations, value); }
    int getTableResolution(int32_t &value) { return callGet(&ConfigIf::getTableResolution, value); }
    int getThreeJawEncoderRotary(double &value) { return callGet(&ConfigIf::getThreeJawEncoderRotary, value); }
    int getThreeJawRotaryCurrent(double &value) { return callGet(&ConfigIf::getThreeJawRotaryCurrent, value); }
    int getThreeJawRotaryOffset(std::vector<double> &value) { return callGetRef(&ConfigIf::getThreeJawRotaryOffset, value); }
    int getThreeJawRotaryTableHeight(double &value) { return callGet(&ConfigIf::getThreeJawRotaryTableHeight, value); }
    int getTickleDuration(double &value) { return callGet(&ConfigIf::getTickleDuration, value); }
    int getTickleFreq(int32_t &value) { return callGet(&ConfigIf::getTickleFreq, value); }
    int getTickleHoldOff(int32_t &value) { return callGet(&ConfigIf::getTickleHoldOff, value); }
    int getTicklePulseStretch(double &value) { return callGet(&ConfigIf::getTicklePulseStretch, value); }
    int getUnits(talvex::config::Units::type &value) { return callGet(&ConfigIf::getUnits, value); }
    int getVersion(std::string &value) { return callGetRef(&MachineIf::getVersion, value); }
    int getYSkew(double &value) { return callGet(&ConfigIf::getYSkew, value); }
    int setAccelOffset(int32_t value) { return callSet(&ConfigIf::setAccelOffset, value); }
    int setDecelOffset(int32_t value) { return callSet(&ConfigIf::setDecelOffset, value); }
    int setFiberLaserMatch(int32_t value) { return callSet(&ConfigIf::setFiberLaserMatch, value); }
    int setFiberLaserMatchOffset(int32_t value) { return callSet(&ConfigIf::setFiberLaserMatchOffset, value); }
    int setJoystickCenterX(int32_t value) { return callSet(&ConfigIf::setJoystickCenterX, value); }
    int setJoystickCenterY(int32_t value) { return callSet(&ConfigIf::setJoystickCenterY, value); }
    int setLaserMatch(int32_t value) { return callSet(&ConfigIf::setLaserMatch, value); }
    int setLaserMatchOffset(int32_t value) { return callSet(&ConfigIf::setLaserMatchOffset, value); }
    int setMaxVelOffset(int32_t value) { return callSet(&ConfigIf::setMaxVelOffset, value); }
    int setMotionParamType(int32_t value) { return callSet(&ConfigIf::setMotionParamType, value); }
    int setOverheadFrameRate(int32_t value) { return callSet(&ConfigIf::setOverheadFrameRate, value); }
    int setTableResolution(int32_t value) { return callSet(&ConfigIf::setTableResolution, value); }
    int setTickleFreq(int32_t value) { return callSet(&ConfigIf::setTickleFreq, value); }
    int setTickleHoldOff(int32_t value) { return callSet(&ConfigIf::setTickleHoldOff, value); }
    int setEncoderRotary(double value) { return callSet(&ConfigIf::setEncoderRotary, value); }
    int setEncoderX(double value) { return callSet(&ConfigIf::setEncoderX, value); }
    int setEncoderY(double value) { return callSet(&ConfigIf::setEncoderY, value); }
    int setJoystickDeadzone(double value) { return callSet(&ConfigIf::setJoystickDeadzone, value); }
    int setMinPowerComp(double value) { return callSet(&ConfigIf::setMinPowerComp, value); }
    int setRotaryCurrent(double value) { return callSet(&ConfigIf::setRotaryCurrent, value); }
    int setRotaryTableHeight(double value) { return callSet(&ConfigIf::setRotaryTableHeight, value); }
    int setThreeJawEncoderRotary(double value) { return callSet(&ConfigIf::setThreeJawEncoderRotary, value); }
    int setThreeJawRotaryCurrent(double value) { return callSet(&ConfigIf::setThreeJawRotaryCurrent, value); }
    int setThreeJawRotaryTableHeight(double value) { return callSet(&ConfigIf::setThreeJawRotaryTableHeight, value); }
    int setTickleDuration(double value) { return callSet(&ConfigIf::setTickleDuration, value); }
    int setTicklePulseStretch(double value) { return callSet(&ConfigIf::setTicklePulseStretch, value); }
    int setYSkew(double value) { return callSet(&ConfigIf::setYSkew, value); }
    int setAutoDelete(bool value) { return callSet(&ConfigIf::setAutoDelete, value); }
    int setCameraRecalNeeded(bool value) { return callSet(&ConfigIf::setCameraRecalNeeded, value); }
    int setDisableTableHoming(bool value) { return callSet(&ConfigIf::setDisableTableHoming, value); }
    int setFocusOffset(const std::vector<int32_t> &value) { return callSet(&ConfigIf::setFocusOffset, value); }
    int setJoystickLimitX(const std::vector<int32_t> &value) { return callSet(&ConfigIf::setJoystickLimitX, value); }
    int setJoystickLimitY(const std::vector<int32_t> &value) { return callSet(&ConfigIf::setJoystickLimitY, value); }
    int setLaserModel(const std::vector<int32_t> &value) { return callSet(&ConfigIf::setLaserModel, value); }
    int setSwitchLocations(const std::vector<int32_t> &value) { return callSet(&ConfigIf::setSwitchLocations, value); }
    int setAirAssistDelay(const std::vector<double> &value) { return callSet(&ConfigIf::setAirAssistDelay, value); }
    int setCo2FiberOffset(const std::vector<double> &value) { return callSet(&ConfigIf::setCo2FiberOffset, value); }
    int setHomeOffset(const std::vector<double> &value) { return callSet(&ConfigIf::setHomeOffset, value); }
    int setParkPosition(const std::vector<double> &value) { return callSet(&ConfigIf::setParkPosition, value); }
    int setPlungerHomeOffset(const std::vector<double> &value) { return callSet(&ConfigIf::setPlungerHomeOffset, value); }
    int setPowerOffsets(const std::vector<double> &value) { return callSet(&ConfigIf::setPowerOffsets, value); }
    int setRotaryOffset(const std::vector<double> &value) { return callSet(&ConfigIf::setRotaryOffset, value); }
    int setScale(const std::vector<double> &value) { return callSet(&ConfigIf::setScale, value); }
    int setThreeJawRotaryOffset(const std::vector<double> &value) { return callSet(&ConfigIf::setThreeJawRotaryOffset, value); }
    int setMachineName(const std::string &value) { return callSet(&ConfigIf::setMachineName, value); }
    int setPasscodeDisplay(const std::string &value) { return callSet(&ConfigIf::setPasscodeDisplay, value); }
    int setPasscodeStored(const std::string &value) { return callSet(&ConfigIf::setPasscodeStored, value); }

private:
    enum class Channel { Job, Command };
    enum class Catch { Logged, Silent, SilentAny };
    enum class Locking { Hold, Try };

    ConnectionInstance &connection(Channel channel) { return channel == Channel::Job ? *m_job : *m_command; }
    std::mutex &mutexOf(Channel channel) { return channel == Channel::Job ? m_jobMutex : m_commandMutex; }
    static void logException(const char *what, const char *prefix);
    static int mapRpcResult(const talvex::machinerpc::RpcResult &result);

    // The hand-written shape: lock, probe, call, convert, and turn an
    // exception into result 3.
    template <typename F>
    int run(Channel channel, Catch mode, F &&call, Locking locking = Locking::Hold, const char *prefix = "")
    {
        std::unique_lock<std::mutex> guard(mutexOf(channel), std::defer_lock);
        if (locking == Locking::Hold)
            guard.lock();
        else if (!guard.try_lock())
            return ConnectionResult::Success;
        ConnectionInstance &conn = connection(channel);
        if (!conn.isValidConnection())
            return ConnectionResult::NotConnected;
        return invoke(conn.client(), mode, std::forward<F>(call), prefix);
    }

    // An operation whose answer the generated client reads into an
    // out-parameter: read aside and handed over whole, so that an answer
    // that breaks off part-way leaves the caller's value as it was.
    template <typename T, typename F> int fetch(Channel channel, Catch mode, T &out, F &&call)
    {
        return run(channel, mode, [&](talvex::machinerpc::MachineRpcServiceClient &c) {
            T answer{};
            call(c, answer);
            out = std::move(answer);
            return int(ConnectionResult::Success);
        });
    }

    // An operation answered by an RpcResult: callingRpcResult 2 and 3 are failures.
    template <typename F> int runRpcResult(Channel channel, F &&call)
    {
        return run(channel, Catch::Logged, [&](talvex::machinerpc::MachineRpcServiceClient &c) {
            talvex::machinerpc::RpcResult result;
            call(c, result);
            return mapRpcResult(result);
        });
    }

    template <typename F>
    static int invoke(std::shared_ptr<talvex::machinerpc::MachineRpcServiceClient> client, Catch mode, F &&call,
                      const char *prefix = "")
    {
        if (!client)
            return ConnectionResult::NotConnected;
        try {
            return call(*client);
        } catch (const std::exception &e) {
            if (mode == Catch::Logged)
                logException(e.what(), prefix);
            return ConnectionResult::RemoteError;
        } catch (...) {
            if (mode == Catch::SilentAny)
                return ConnectionResult::RemoteError;
            throw;
        }
    }

    // The remote-call template: Command connection, probe. It holds the
    // connection's lock like the hand-written shape, so that calls from
    // several threads never mix their messages on the one socket.
    template <typename Call> int callRpc(Call &&call)
    {
        std::lock_guard<std::mutex> guard(m_commandMutex);
        if (!m_command->isValidConnection())
            return ConnectionResult::NotConnected;
        return invoke(m_command->client(), Catch::Logged, [&](talvex::machinerpc::MachineRpcServiceClient &c) {
            call(c);
            return int(ConnectionResult::Success);
        });
    }
    template <typename T, typename C> int callGet(T (C::*method)(), T &out)
    {
        return callRpc([&](talvex::machinerpc::MachineRpcServiceClient &c) { out = (c.*method)(); });
    }
    template <typename T, typename C> int callGetRef(void (C::*method)(T &), T &out)
    {
        return callRpc([&](talvex::machinerpc::MachineRpcServiceClient &c) {
            T answer{};
            (c.*method)(answer);
            out = std::move(answer);
        });
    }
    template <typename P, typename C, typename V> int callSet(void (C::*method)(P), const V &value)
    {
        return callRpc([&](talvex::machinerpc::MachineRpcServiceClient &c) { (c.*method)(value); });
    }

    void replaceConnection(std::unique_ptr<ConnectionInstance> &connection,
                           std::unique_ptr<ConnectionInstance> replacement);

    std::atomic<bool> m_interrupted{false};
    std::mutex m_connectionsMutex; // the two pointers between connect() and interrupt()
    std::unique_ptr<ConnectionInstance> m_job;
    std::mutex m_jobMutex;
    std::unique_ptr<ConnectionInstance> m_command;
    std::mutex m_commandMutex;
    ConnectionLimits m_jobLimits;
    ConnectionLimits m_commandLimits;
    std::string m_host;
    int m_port;
};
