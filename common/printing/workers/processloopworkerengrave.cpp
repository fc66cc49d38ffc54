/*
 * Fills in the shared process loop for engravings: it opens the raster part on every output, then
 * brackets each process with beginRasterProcess and endRasterProcess and runs an EngraveWorker for
 * those not skipped. The fence path is only pointed to; it belongs to the page worker, which
 * completes it before building this loop and must outlive it.
 */
#include "common/printing/workers/processloopworkerengrave.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/workers/engraveworker.h"
#include "common/processtypes.h"
#include "common/svg/svgdoc.h"

ProcessLoopWorkerEngrave::ProcessLoopWorkerEngrave(DataWorker *parent, int pageIndex, int processFilter,
                                                   const QRectF &pageRect, const QPainterPath *fencePath)
    : ProcessLoopWorker(parent, int(ProcessTypes::Type::ProcessEngrave), fencePath, pageIndex, processFilter),
      m_pageRect(pageRect)
{
}

bool ProcessLoopWorkerEngrave::initialize()
{
    const QPointF scale = m_document ? m_document->scale() : QPointF(1, 1);
    // This comes before any process is announced, and also when the page has no engraving at all.
    for (const auto &output : m_outputs)
        output->beginRaster(m_jobSettings, m_machineInfo, m_pageRect, scale);
    return true;
}

void ProcessLoopWorkerEngrave::beginProcess(const ProcessPtr &process, bool skipped, int processNumber)
{
    const SettingsMap processMap = process ? process->settingsMap() : SettingsMap();
    // Counts the whole list, including processes that are off or of another type.
    const bool several = m_jobSettings.processes.size() >= 2;
    for (const auto &output : m_outputs)
        output->beginRasterProcess(m_jobSettings.settings, processMap, several, m_machineInfo.machineType,
                                   m_machineInfo.installedLasers, m_machineInfo.forcedLaserType, skipped,
                                   isFirstOfKind(), processNumber);
}

void ProcessLoopWorkerEngrave::createProcessWorker(const ProcessPtr &process)
{
    if (m_index < 0 || m_index >= int(m_jobSettings.processes.size())) {
        m_child.reset();
        return;
    }
    m_child = std::make_unique<EngraveWorker>(this, m_pageIndex, process, m_jobSettings.processes.size() >= 2,
                                              m_pageRect, m_fencePath);
}

bool ProcessLoopWorkerEngrave::processChild()
{
    // Having no child counts as done, so the loop moves on instead of waiting.
    return !m_child || m_child->process();
}

void ProcessLoopWorkerEngrave::endProcess()
{
    for (const auto &output : m_outputs)
        output->endRasterProcess(m_jobSettings, m_machineInfo, m_current, m_pageIndex);
}
