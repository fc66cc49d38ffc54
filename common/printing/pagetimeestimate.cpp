/*
 * Estimates one process's run time by driving a page worker over a private copy of the page into a
 * TimeEstimator. The constructor copies the document and the processes and points the copied
 * processes at the copied nodes; step() is then called until it returns true, and seconds() reads
 * the result. The copies keep the run apart from the objects the editor works on.
 */
#include "common/printing/pagetimeestimate.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/time-estimation/timeestimator.h"
#include "common/printing/workers/pageworker.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"

#include <map>

namespace {
// Pairs every node of the original tree with its counterpart in the copy.
void mapNodes(const SNode *original, SNode *copy, std::map<SNode *, SNode *> &map)
{
    if (!original || !copy)
        return;
    map[const_cast<SNode *>(original)] = copy;
    // Children are paired by index, up to the end of the shorter list; a node without a partner
    // stays out of the map.
    const auto &a = original->childList();
    const auto &b = copy->childList();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        mapNodes(a[i], b[i], map);
}

std::set<SNode *> mapped(const std::set<SNode *> &nodes, const std::map<SNode *, SNode *> &map)
{
    std::set<SNode *> result;
    // Nodes that have no counterpart in the copy are dropped.
    for (SNode *node : nodes) {
        const auto it = map.find(node);
        if (it != map.end())
            result.insert(it->second);
    }
    return result;
}
} // namespace

PageTimeEstimate::PageTimeEstimate(const Request &request)
{
    // The estimate works on its page alone: the copy holds no other page's content.
    if (request.document)
        m_document = request.document->cloneWithOnlyPage(request.pageNumber);
    std::map<SNode *, SNode *> nodeMap;
    mapNodes(request.document.get(), m_document.get(), nodeMap);
    std::vector<std::shared_ptr<QmlStructureProcess>> processes;
    for (const auto &original : request.processes) {
        if (!original) {
            // A null entry keeps its place, so that processIndex still points at the right
            // process.
            processes.push_back(nullptr);
            continue;
        }
        std::shared_ptr<QmlStructureProcess> copy(original->clone(false));
        for (const auto &page : original->pages()) {
            copy->setSvgNodes(page.first, mapped(original->svgNodes(page.first), nodeMap));
            copy->setWhiteSvgNodes(page.first, mapped(original->whiteSvgNodes(page.first), nodeMap));
        }
        processes.push_back(copy);
    }
    // The worker gets the same object through the job, so seconds() can ask the estimator for it.
    // An index out of range leaves it null, and seconds() then returns 0.
    if (request.processIndex >= 0 && request.processIndex < int(processes.size()))
        m_process = processes[size_t(request.processIndex)];
    m_estimator = std::make_shared<TimeEstimator>(int(request.machineType), true, false);
    const PrintJobSettings job(QString(), QString(), {}, request.globalSettings, processes, QTransform(),
                               request.stitchVectors, request.jobIsPriorToVersion2);
    const PrintMachineInfo machine(request.machineId, int(request.machineType), request.tableSize, {},
                                   request.forcedLaserType, false, QString(), request.capabilities);
    m_worker = std::make_unique<PageWorker>(m_document, PrintOutputList{m_estimator}, job, machine,
                                            request.processIndex, request.pageNumber, false);
    m_worker->setShowMessages(false);
    m_worker->setStopFlag(request.stop);
}

// Defined here because unique_ptr needs the complete PageWorker type to delete it.
PageTimeEstimate::~PageTimeEstimate() = default;

bool PageTimeEstimate::step()
{
    if (!m_done && m_worker)
        m_done = m_worker->process();
    return m_done || !m_worker;
}

double PageTimeEstimate::seconds() const
{
    if (!m_process || !m_worker || m_worker->aborted())
        return 0.0;
    return m_estimator->timeForProcess(m_process);
}
