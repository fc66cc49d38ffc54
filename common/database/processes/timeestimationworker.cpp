#include "common/database/processes/timeestimationworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/pageworker.h"
#include "common/printing/timeestimator.h"

TimeEstimationWorker::TimeEstimationWorker(const QUuid &uuid, const std::shared_ptr<SvgDoc> &doc,
                                           const QMap<QString, QString> &globalSettings,
                                           const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                           int processIndex, int machineId, Machine::MachineType machineType,
                                           const QSizeF &tableSize, MachineRpcCapabilities machineCapabilities,
                                           const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                           bool stitchVectors, int pageNumber, QObject *parent)
    : QObject(parent), m_uuid(uuid), m_machineId(machineId), m_pageNumber(pageNumber)
{
    setAutoDelete(false);
    if (processIndex >= 0 && processIndex < int(processes.size()))
        m_process = processes[size_t(processIndex)];
    m_timeEstimator = std::make_shared<TimeEstimator>(machineType, true, false);
    std::vector<std::shared_ptr<PrintOutput>> outputs{m_timeEstimator};
    PrintJobSettings settings(QString(), QString(), {}, globalSettings, processes, QTransform(), stitchVectors,
                              jobIsPriorToVersion2);
    PrintMachineInfo machine(machineId, machineType, tableSize, {}, forcedLaserType, false, QString(),
                             machineCapabilities);
    m_pageWorker = std::make_unique<PageWorker>(doc, outputs, settings, machine, processIndex, pageNumber, false);
    m_pageWorker->setShowMessages(false);
}

TimeEstimationWorker::~TimeEstimationWorker()
{
    m_timeEstimator.reset();
    m_pageWorker.reset();
    m_process.reset();
}

void TimeEstimationWorker::abort()
{
    m_aborted = true;
}

void TimeEstimationWorker::run()
{
    if (!m_process) {
        emit timeEstimationComplete(m_uuid, m_pageNumber, m_machineId, 0.0);
    } else {
        while (!m_aborted) {
            if (m_pageWorker->process()) {
                const int passes = std::max(0, m_process->get(QStringLiteral("passes")).toInt());
                const double time = m_timeEstimator->timeForProcess(m_process) * passes;
                emit timeEstimationComplete(m_uuid, m_pageNumber, m_machineId, time);
                break;
            }
        }
    }
    deleteLater();
}
