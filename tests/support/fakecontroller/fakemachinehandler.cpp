#include "tests/support/fakecontroller/fakemachinehandler.h"

#include <algorithm>
#include <sstream>

namespace talvex::test {

namespace {

template <typename C> std::string joined(const C& values)
{
    std::ostringstream out;
    bool first = true;
    for (const auto& v : values) {
        if (!first)
            out << ',';
        out << v;
        first = false;
    }
    return out.str();
}

std::string numbers(std::initializer_list<double> values)
{
    return joined(std::vector<double>(values));
}

std::string pointsText(const std::vector<machinerpc::Point>& points)
{
    std::ostringstream out;
    for (size_t i = 0; i < points.size(); ++i)
        out << (i ? ";" : "") << points[i].x << ',' << points[i].y;
    return out.str();
}

} // namespace

FakeMachineHandler::FakeMachineHandler()
{
    m_state.rpcResult.callingRpcResult = 0;
    m_state.rpcResult.synchronous = true;
    m_state.fieldSize.x = 4;
    m_state.fieldSize.y = 4;
    m_state.centerPoint.x = 12.5;
    m_state.centerPoint.y = 6.25;
}

FakeMachineState FakeMachineHandler::state() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_state;
}

std::vector<std::pair<std::string, std::string>> FakeMachineHandler::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

std::string FakeMachineHandler::lastArguments(const std::string& method) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_received.rbegin(); it != m_received.rend(); ++it)
        if (it->first == method)
            return it->second;
    return {};
}

void FakeMachineHandler::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

void FakeMachineHandler::record(const std::string& method, const std::string& arguments)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.emplace_back(method, arguments);
}

void FakeMachineHandler::systemMessage(const int32_t severity, const int32_t id,
                                       const int32_t subid, const std::string& message)
{
    record("systemMessage", joined(std::vector<int32_t>{severity, id, subid}) + "," + message);
}

void FakeMachineHandler::connectionAccepted() { record("connectionAccepted", {}); }

machinerpc::MachineModel::type FakeMachineHandler::getMachineType() { return state().machineType; }

bool FakeMachineHandler::setMachineType(const machinerpc::MachineModel::type machine)
{
    record("setMachineType", std::to_string(machine));
    return state().setMachineTypeAnswer;
}

bool FakeMachineHandler::canShowThumbnails() { return state().canShowThumbnails; }
bool FakeMachineHandler::canDoFullSpeedBezier() { return state().canDoFullSpeedBezier; }
bool FakeMachineHandler::canGetPartialLogs() { return state().canGetPartialLogs; }
void FakeMachineHandler::getFieldSize(machinerpc::Point& _return) { _return = state().fieldSize; }
void FakeMachineHandler::getCenterPoint(machinerpc::Point& _return) { _return = state().centerPoint; }

void FakeMachineHandler::setCenterPoint(const double x, const double y)
{
    record("setCenterPoint", numbers({x, y}));
}

void FakeMachineHandler::gotoPoint(machinerpc::RpcResult& _return, const double x, const double y,
                                   const int32_t timeoutMs)
{
    record("gotoPoint", numbers({x, y, double(timeoutMs)}));
    _return = state().rpcResult;
}

void FakeMachineHandler::homeTable(machinerpc::RpcResult& _return, const int32_t timeoutMs)
{
    record("homeTable", std::to_string(timeoutMs));
    _return = state().rpcResult;
}

void FakeMachineHandler::homeAxis(machinerpc::RpcResult& _return, const int32_t timeoutMs)
{
    record("homeAxis", std::to_string(timeoutMs));
    _return = state().rpcResult;
}

void FakeMachineHandler::setTableHeight(machinerpc::RpcResult& _return, const double height,
                                        const bool blocking, const int32_t timeoutMs)
{
    record("setTableHeight", numbers({height, double(blocking), double(timeoutMs)}));
    _return = state().rpcResult;
}

void FakeMachineHandler::autoFocusPlungerAt(machinerpc::RpcResult& _return, const double x,
                                            const double y, const int32_t timeoutMs)
{
    record("autoFocusPlungerAt", numbers({x, y, double(timeoutMs)}));
    _return = state().rpcResult;
}

void FakeMachineHandler::requestTracePoints(const machinerpc::Points& points, const bool isCenterJob)
{
    record("requestTracePoints", pointsText(points.points) + "|" + (points.isCenterJob ? "1" : "0")
                                     + "|" + (isCenterJob ? "1" : "0"));
}

void FakeMachineHandler::requestGotoPoints(const machinerpc::GotoPoints& points)
{
    record("requestGotoPoints", pointsText(points.points));
}

void FakeMachineHandler::getConfig(std::string& _return) { _return = state().config; }

void FakeMachineHandler::setConfigZip(const std::string& configZip)
{
    record("setConfigZip", configZip);
}

void FakeMachineHandler::getJobsZip(std::string& _return) { _return = state().jobsZip; }

void FakeMachineHandler::setJobsZip(const std::string& jobZip) { record("setJobsZip", jobZip); }

void FakeMachineHandler::getLogs(std::string& _return) { _return = state().logs; }

int64_t FakeMachineHandler::saveLogsToFile(const std::set<std::string>& filesToIgnore,
                                           const std::set<std::string>& directoriesToIgnore)
{
    record("saveLogsToFile", joined(filesToIgnore) + "|" + joined(directoriesToIgnore));
    const FakeMachineState s = state();
    return s.savedLogSize < -1 ? int64_t(s.partialLogArchive->size()) : s.savedLogSize;
}

void FakeMachineHandler::getPartialLog(std::string& _return, const int64_t offset, const int64_t size)
{
    record("getPartialLog", std::to_string(offset) + "," + std::to_string(size));
    const std::shared_ptr<const std::string> archive = state().partialLogArchive;
    if (offset >= 0 && size >= 0 && uint64_t(offset) <= archive->size())
        _return = archive->substr(size_t(offset), size_t(size));
}

bool FakeMachineHandler::clearLogsZip()
{
    record("clearLogsZip", {});
    return state().clearLogsZipAnswer;
}

bool FakeMachineHandler::saveLog(const std::string& fileName, const std::string& contents)
{
    record("saveLog", fileName + "|" + contents);
    return state().saveLogAnswer;
}

void FakeMachineHandler::verifyConfiguration(std::string& _return) { _return = state().verifyAnswer; }
void FakeMachineHandler::getVersion(std::string& _return) { _return = state().version; }
void FakeMachineHandler::getSerialNumber(std::string& _return) { _return = state().serialNumber; }

bool FakeMachineHandler::setSerialNumber(const std::string& value)
{
    record("setSerialNumber", value);
    return state().setSerialNumberAnswer;
}

void FakeMachineHandler::saveScreenCapturePNG(const std::string& fileName)
{
    record("saveScreenCapturePNG", fileName);
}

void FakeMachineHandler::getScreenCapturePNG(std::string& _return, const std::string& fileName)
{
    record("getScreenCapturePNG", fileName);
    _return = state().screenCapture;
}

void FakeMachineHandler::toggleSaveJob(machinerpc::JobResult& _return, const std::string& jobPath)
{
    record("toggleSaveJob", jobPath);
    _return = state().toggleSaveJobAnswer;
}

void FakeMachineHandler::runJob(const std::string& jobData) { record("runJob", jobData); }

void FakeMachineHandler::sendBinaryJob(const std::string& jobFilePath) { record("sendBinaryJob", jobFilePath); }

void FakeMachineHandler::deleteJob(const std::string& jobPath)
{
    record("deleteJob", jobPath);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& jobs = m_state.jobList;
    jobs.erase(std::remove(jobs.begin(), jobs.end(), jobPath), jobs.end());
}

void FakeMachineHandler::deleteAllJobs()
{
    record("deleteAllJobs", "");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.jobList.clear();
}

void FakeMachineHandler::setSimmer(const int32_t value) { record("setSimmer", std::to_string(value)); }

void FakeMachineHandler::getAll(std::map<std::string, std::string>& _return) { _return = state().all; }

config::ConfigResult::type FakeMachineHandler::setString(const std::string& key,
                                                         const std::string& value)
{
    record("setString", key + "=" + value);
    return state().setStringAnswer;
}

bool FakeMachineHandler::getCanControlAirAssist() { return state().canControlAirAssist; }
void FakeMachineHandler::getBedSize(std::vector<int32_t>& _return) { _return = state().bedSize; }

void FakeMachineHandler::getBedMargins(std::vector<double>& _return) { _return = state().bedMargins; }

void FakeMachineHandler::setBedSize(const int32_t width, const int32_t height)
{
    record("setBedSize", joined(std::vector<int32_t>{width, height}));
}

void FakeMachineHandler::setBedMargins(const double left, const double top, const double right,
                                       const double bottom)
{
    record("setBedMargins", numbers({left, top, right, bottom}));
}

void FakeMachineHandler::getLaserDelays(std::vector<int32_t>& _return) { _return = state().laserDelays; }

void FakeMachineHandler::setLaserDelays(const std::vector<int32_t>& value)
{
    record("setLaserDelays", joined(value));
    update([&](FakeMachineState& s) { s.laserDelays = value; });
}

void FakeMachineHandler::getPasscodeStored(std::string& _return) { _return = state().passcodeStored; }

void FakeMachineHandler::setPasscodeStored(const std::string& passcodeStored)
{
    record("setPasscodeStored", passcodeStored);
    update([&](FakeMachineState& s) { s.passcodeStored = passcodeStored; });
}

void FakeMachineHandler::getPasscodeDisplay(std::string& _return) { _return = state().passcodeDisplay; }

void FakeMachineHandler::setPasscodeDisplay(const std::string& passcodeDisplay)
{
    record("setPasscodeDisplay", passcodeDisplay);
    update([&](FakeMachineState& s) { s.passcodeDisplay = passcodeDisplay; });
}

void FakeMachineHandler::setOverheadFrameRate(const int32_t overheadFrameRate)
{
    record("setOverheadFrameRate", std::to_string(overheadFrameRate));
}

void FakeMachineHandler::queryJobList(std::vector<std::string>& _return) { _return = state().jobList; }

void FakeMachineHandler::queryJobData(job::JobData& _return, const std::string& filePath)
{
    record("queryJobData", filePath);
    _return = state().jobData;
    _return.filePath = filePath;
}

} // namespace talvex::test
