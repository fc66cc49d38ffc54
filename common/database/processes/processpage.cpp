/*
 * Keeps the node sets of a page and runs at most one wanted time estimate for it on a thread pool.
 * Each request gets a fresh id in m_uuid, and that id ties the steps together: a start that waits
 * checks it before it goes on, and an answer is passed on only if it carries it. Stopping
 * therefore takes two parts, the abort signal for a running worker and a changed id for what is
 * still on its way.
 */
#include "common/database/processes/processpage.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/processes/timeestimationworker.h"
#include "common/utilities/common/threadstartwait.h"

#include <QDebug>

ProcessPage::ProcessPage(const std::shared_ptr<QThreadPool> &threadPool) : m_threadPool(threadPool) {}

ProcessPage::~ProcessPage()
{
    // The workers are connected directly, so their abort has run by the time this line is done.
    emit abortTimeEstimation();
}

void ProcessPage::setSvgNodes(const std::set<SNode *> &nodes)
{
    m_svgNodes = nodes;
    // Sent even if the new set equals the old one; the white nodes share this signal.
    emit svgNodesChanged();
}

void ProcessPage::setWhiteSvgNodes(const std::set<SNode *> &nodes)
{
    m_whiteSvgNodes = nodes;
    emit svgNodesChanged();
}

void ProcessPage::addSvgNode(SNode *node)
{
    if (!node)
        return;
    m_svgNodes.insert(node);
    emit svgNodesChanged();
}

void ProcessPage::addWhiteSvgNode(SNode *node)
{
    if (!node)
        return;
    m_whiteSvgNodes.insert(node);
    emit svgNodesChanged();
}

void ProcessPage::addWhiteSvgNodes(const std::set<SNode *> &nodes)
{
    m_whiteSvgNodes.insert(nodes.begin(), nodes.end());
    emit svgNodesChanged();
}

void ProcessPage::getTimeEstimation(const std::shared_ptr<SvgDoc> &doc, const QMap<QString, QString> &globalSettings,
                                    const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                    int processIndex, int machineId, Machine::MachineType machineType,
                                    const QSizeF &tableSize, MachineRpcCapabilities machineCapabilities,
                                    const QString &forcedLaserType, bool jobIsPriorToVersion2, bool stitchVectors,
                                    int pageNumber)
{
    if (!m_threadPool) {
        qCritical() << "Can not get time estimation for this process";
        return;
    }
    // Only series 5 to 10 are estimated. For 4 or 11 the call ends here without a signal, and an
    // estimate already running goes on.
    const int series = int(Machine::driverFromType(machineType));
    if (series < 5 || series > 10)
        return;
    startTimeEstimationThread(doc, globalSettings, processes, processIndex, machineId, machineType, tableSize,
                              machineCapabilities, forcedLaserType, jobIsPriorToVersion2, stitchVectors, pageNumber);
}

void ProcessPage::startTimeEstimationThread(const std::shared_ptr<SvgDoc> &doc,
                                            const QMap<QString, QString> &globalSettings,
                                            const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                            int processIndex, int machineId, Machine::MachineType machineType,
                                            const QSizeF &tableSize, MachineRpcCapabilities machineCapabilities,
                                            const QString &forcedLaserType, bool jobIsPriorToVersion2,
                                            bool stitchVectors, int pageNumber)
{
    // Checked again because this method is public and can be called without getTimeEstimation.
    if (!m_threadPool) {
        qCritical() << "Can not get time estimation for this process";
        return;
    }
    if (!doc) {
        qWarning() << "Can not get time estimation with null svg doc";
        return;
    }
    // The old worker is told to stop before the new one is connected, so the signal can not reach
    // the new one. The new id then makes any answer of the old one stale.
    emit abortTimeEstimation();
    const QUuid uuid = QUuid::createUuid();
    m_uuid = uuid;
    // The pool may make a thread for it, which takes a descriptor for its
    // wakeup (one that finds none ends the program): short of them, the
    // estimation waits, and one asked for meanwhile replaces it.
    std::shared_ptr<QThreadPool> pool = m_threadPool;
    ThreadStartWait::Request start;
    start.what = QStringLiteral("a time estimation");
    // Compares the id of this request with the current one, so a later request or a cancel turns
    // it false.
    start.wanted = [this, uuid] { return m_uuid == uuid; };
    // Runs possibly after this method has returned, so it captures copies; the shared pointers
    // among them keep the document, the processes and the pool alive until then.
    start.start = [=, this] {
        auto *worker = new TimeEstimationWorker(uuid, doc, globalSettings, processes, processIndex, machineId,
                                                machineType, tableSize, machineCapabilities, forcedLaserType,
                                                jobIsPriorToVersion2, stitchVectors, pageNumber);
        // Direct, so that abort runs at once in the emitting thread instead of waiting for an
        // event loop.
        connect(this, &ProcessPage::abortTimeEstimation, worker, &TimeEstimationWorker::abort, Qt::DirectConnection);
        connect(worker, &TimeEstimationWorker::timeEstimationComplete, this, &ProcessPage::validateNewTimeEstimation);
        ThreadStartWait::startOnPool(pool.get(), worker, 0);
    };
    start.stillShort = [] { return true; };
    ThreadStartWait::start(this, std::move(start));
}

void ProcessPage::cancelTimeEstimation()
{
    emit abortTimeEstimation();
    // A null id is no worker's: answers already queued are dropped, and a
    // start still waiting for a thread is given up.
    m_uuid = QUuid();
}

void ProcessPage::validateNewTimeEstimation(QUuid uuid, int pageNumber, int machineId, double time)
{
    // If request A is replaced by B while A's answer is queued, the answer arrives with A's id,
    // differs from m_uuid and is dropped.
    if (uuid == m_uuid)
        emit timeEstimationReceived(pageNumber, machineId, time);
}

int ProcessPage::indexOfProcess(const QList<std::shared_ptr<QmlStructure>> &rows, const QmlStructureProcess *process)
{
    // Compares addresses, not content: an equal but separate process gives -1. The cast to the
    // base class makes both pointers of the same type.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).get() == static_cast<const QmlStructure *>(process))
            return i;
    }
    return -1;
}
