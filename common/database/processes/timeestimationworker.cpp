#include "common/database/processes/timeestimationworker.h"

#include "common/database/processes/processtimeestimate.h"
#include "common/database/processes/qmlstructureprocess.h"

#include <QDebug>

#include <mutex>
#include <set>

namespace {
// Raised by abortAll: the workers made before it stop.
std::atomic<unsigned> s_generation{0};

// The stop flags of the workers alive, for abortAll to raise inside a step.
std::mutex s_liveMutex;
std::set<std::atomic<bool> *> s_live;
} // namespace

TimeEstimationWorker::TimeEstimationWorker(const QUuid &uuid, const std::shared_ptr<SvgDoc> &doc,
                                           const QMap<QString, QString> &globalSettings,
                                           const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                           int processIndex, int machineId, Machine::MachineType machineType,
                                           const QSizeF &tableSize, MachineRpcCapabilities machineCapabilities,
                                           const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                           bool stitchVectors, int pageNumber, QObject *parent)
    : QObject(parent), m_uuid(uuid), m_machineId(machineId), m_pageNumber(pageNumber), m_generation(s_generation)
{
    setAutoDelete(false);
    {
        std::lock_guard<std::mutex> lock(s_liveMutex);
        s_live.insert(m_stop.get());
    }
    if (processIndex >= 0 && processIndex < int(processes.size()))
        m_process = processes[size_t(processIndex)];
    if (!m_process)
        return;
    ProcessTimeEstimate::Request request;
    request.document = doc;
    request.globalSettings = globalSettings;
    request.processes = processes;
    request.processIndex = processIndex;
    request.machineId = machineId;
    request.machineType = machineType;
    request.tableSize = tableSize;
    request.capabilities = machineCapabilities;
    request.forcedLaserType = forcedLaserType;
    request.jobIsPriorToVersion2 = jobIsPriorToVersion2;
    request.stitchVectors = stitchVectors;
    request.pageNumber = pageNumber;
    request.stop = m_stop;
    m_estimate = ProcessTimeEstimate::create(request);
    if (!m_estimate)
        qWarning() << "Print time estimation is not available: the print pipeline is not installed.";
}

TimeEstimationWorker::~TimeEstimationWorker()
{
    m_estimate.reset();
    m_process.reset();
    std::lock_guard<std::mutex> lock(s_liveMutex);
    s_live.erase(m_stop.get());
}

void TimeEstimationWorker::abort()
{
    m_aborted = true;
    *m_stop = true;
}

void TimeEstimationWorker::abortAll()
{
    ++s_generation;
    std::lock_guard<std::mutex> lock(s_liveMutex);
    for (std::atomic<bool> *stop : s_live)
        *stop = true;
}

void TimeEstimationWorker::run()
{
    // Without a print pipeline nothing was estimated: no time is reported,
    // so none is kept as the process's (it stays to be estimated).
    if (m_estimate) {
        while (!m_aborted && m_generation == s_generation) {
            // A step given up part way ends the estimate too: that is no
            // time of the process and is not reported.
            if (m_estimate->step()) {
                if (!*m_stop)
                    emit timeEstimationComplete(m_uuid, m_pageNumber, m_machineId, m_estimate->seconds());
                break;
            }
        }
    }
    // The estimate's copy of the drawing and its raster go now, on this
    // thread: the worker itself waits for the owner's event loop to delete
    // it, and edits in quick succession start many.
    m_estimate.reset();
    m_process.reset();
    deleteLater();
}
