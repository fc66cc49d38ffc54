#pragma once

#include "MachineRpcService.h"
#include "SystemMessageService.h"
#include "tests/support/fakecontroller/storedzip.h"

#include <map>
#include <mutex>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace talvex::test {

// What the fake machine answers. Tests change it through
// FakeMachineHandler::update() before or between calls.
struct FakeMachineState
{
    machinerpc::MachineModel::type machineType = machinerpc::MachineModel::VANTA_24_24;
    bool canShowThumbnails = true;
    bool canDoFullSpeedBezier = true;
    bool canControlAirAssist = true;
    bool canGetPartialLogs = true;
    machinerpc::Point fieldSize;
    machinerpc::Point centerPoint;
    machinerpc::RpcResult rpcResult; // answer of the motion calls
    // Archives, as a machine keeps them.
    std::string config = storedZip({{"machine.cfg", "config-archive"}});
    std::string jobsZip = storedZip({{"jobs/job-a.job", "jobs-archive"}});
    std::string logs = "log-archive";
    // Shared, not copied with the state on every call: a test's archive may
    // be hundreds of megabytes.
    std::shared_ptr<const std::string> partialLogArchive = std::make_shared<const std::string>("partial-log-archive");
    int64_t savedLogSize = -2; // < -1: the size of partialLogArchive
    bool clearLogsZipAnswer = true;
    bool saveLogAnswer = true;
    bool setMachineTypeAnswer = true;
    bool setSerialNumberAnswer = true;
    std::string verifyAnswer;
    std::string version = "1.2.3";
    std::string serialNumber = "SN-0001";
    std::string screenCapture = "png-bytes";
    std::map<std::string, std::string> all{{"units", "0"}};
    config::ConfigResult::type setStringAnswer = config::ConfigResult::OK;
    std::vector<int32_t> bedSize{24, 12};
    std::vector<double> bedMargins{1, 2, 3, 4};
    std::vector<int32_t> laserDelays;
    std::string passcodeStored;
    std::string passcodeDisplay;
    std::vector<std::string> jobList{"job-a", "job-b"};
    // queryJobData answers with this, its filePath set to the path asked for.
    job::JobData jobData;
    machinerpc::JobResult toggleSaveJobAnswer;
};

// Handler of the fake machine controller: every method of the machine
// service answers (the null handler's zeros where nothing is set), the ones
// the programs use answer from FakeMachineState, and setters record what
// they were given.
class FakeMachineHandler : public machinerpc::MachineRpcServiceNull,
                           public machinerpc::SystemMessageServiceIf
{
public:
    FakeMachineHandler();

    template <typename F> void update(F&& f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        f(m_state);
    }
    FakeMachineState state() const;

    // (method, argument text) of every recording method, in call order.
    std::vector<std::pair<std::string, std::string>> received() const;
    std::string lastArguments(const std::string& method) const;
    void clearReceived();

    // SystemMessageService, served under "SystemMessageTransport".
    void systemMessage(const int32_t severity, const int32_t id, const int32_t subid,
                       const std::string& message) override;
    void connectionAccepted() override;

    // Machine service
    void heartbeat() override {}
    machinerpc::MachineModel::type getMachineType() override;
    bool setMachineType(const machinerpc::MachineModel::type machine) override;
    bool canShowThumbnails() override;
    bool canDoFullSpeedBezier() override;
    bool canGetPartialLogs() override;
    void getFieldSize(machinerpc::Point& _return) override;
    void getCenterPoint(machinerpc::Point& _return) override;
    void setCenterPoint(const double x, const double y) override;
    void gotoPoint(machinerpc::RpcResult& _return, const double x, const double y,
                   const int32_t timeoutMs) override;
    void homeTable(machinerpc::RpcResult& _return, const int32_t timeoutMs) override;
    void homeAxis(machinerpc::RpcResult& _return, const int32_t timeoutMs) override;
    void setTableHeight(machinerpc::RpcResult& _return, const double height, const bool blocking,
                        const int32_t timeoutMs) override;
    void autoFocusPlungerAt(machinerpc::RpcResult& _return, const double x, const double y,
                            const int32_t timeoutMs) override;
    void requestTracePoints(const machinerpc::Points& points, const bool isCenterJob) override;
    void requestGotoPoints(const machinerpc::GotoPoints& points) override;
    void getConfig(std::string& _return) override;
    void setConfigZip(const std::string& configZip) override;
    void getJobsZip(std::string& _return) override;
    void setJobsZip(const std::string& jobZip) override;
    void getLogs(std::string& _return) override;
    int64_t saveLogsToFile(const std::set<std::string>& filesToIgnore,
                           const std::set<std::string>& directoriesToIgnore) override;
    void getPartialLog(std::string& _return, const int64_t offset, const int64_t size) override;
    bool clearLogsZip() override;
    bool saveLog(const std::string& fileName, const std::string& contents) override;
    void verifyConfiguration(std::string& _return) override;
    void getVersion(std::string& _return) override;
    void getSerialNumber(std::string& _return) override;
    bool setSerialNumber(const std::string& value) override;
    void saveScreenCapturePNG(const std::string& fileName) override;
    void getScreenCapturePNG(std::string& _return, const std::string& fileName) override;
    void toggleSaveJob(machinerpc::JobResult& _return, const std::string& jobPath) override;
    // The jobs the machine is given, by bytes or by path; deleteJob takes
    // the path off the job list and deleteAllJobs empties it.
    void runJob(const std::string& jobData) override;
    void sendBinaryJob(const std::string& jobFilePath) override;
    void deleteJob(const std::string& jobPath) override;
    void deleteAllJobs() override;
    void setSimmer(const int32_t value) override;

    // Configuration service
    void getAll(std::map<std::string, std::string>& _return) override;
    config::ConfigResult::type setString(const std::string& key, const std::string& value) override;
    bool getCanControlAirAssist() override;
    void getBedSize(std::vector<int32_t>& _return) override;
    void getBedMargins(std::vector<double>& _return) override;
    void setBedSize(const int32_t width, const int32_t height) override;
    void setBedMargins(const double left, const double top, const double right,
                       const double bottom) override;
    void getLaserDelays(std::vector<int32_t>& _return) override;
    void setLaserDelays(const std::vector<int32_t>& value) override;
    void getPasscodeStored(std::string& _return) override;
    void setPasscodeStored(const std::string& passcodeStored) override;
    void getPasscodeDisplay(std::string& _return) override;
    void setPasscodeDisplay(const std::string& passcodeDisplay) override;
    void setOverheadFrameRate(const int32_t overheadFrameRate) override;

    // Job service
    void queryJobList(std::vector<std::string>& _return) override;
    void queryJobData(job::JobData& _return, const std::string& filePath) override;

private:
    void record(const std::string& method, const std::string& arguments);

    mutable std::mutex m_mutex;
    FakeMachineState m_state;
    std::vector<std::pair<std::string, std::string>> m_received;
};

} // namespace talvex::test
