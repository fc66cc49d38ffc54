/*
 * Fills in the shared process loop for cuts and hatches: it opens the vector part on every output,
 * announces each process with its resolution and extent, and picks the worker by process type. The
 * page worker starts this loop only after the raster part has been closed.
 */
#include "common/printing/workers/processloopworkervector.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printgeneration.h"
#include "common/printing/workers/hatchworker.h"
#include "common/printing/workers/vectorworker.h"
#include "common/processtypes.h"
#include "common/svg/svgdoc.h"

namespace PG = PrintGeneration;

ProcessLoopWorkerVector::ProcessLoopWorkerVector(DataWorker *parent, const QRectF &pageRect,
                                                 const QPainterPath *fencePath, int pageIndex, int processFilter)
    : ProcessLoopWorker(parent, int(ProcessTypes::Type::ProcessVector) | int(ProcessTypes::Type::ProcessHatching),
                        fencePath, pageIndex, processFilter),
      m_pageRect(pageRect)
{
}

bool ProcessLoopWorkerVector::initialize()
{
    for (const auto &output : m_outputs)
        output->beginVectors(m_jobSettings, m_machineInfo);
    return true;
}

void ProcessLoopWorkerVector::beginProcess(const ProcessPtr &process, bool skipped, int processNumber)
{
    // A null process is announced as well, with empty settings, because the base loop calls this
    // for skipped entries too.
    const SettingsMap processMap = process ? process->settingsMap() : SettingsMap();
    const bool several = m_jobSettings.processes.size() >= 2;
    const int type = m_machineInfo.machineType;
    const QPointF resolution = PG::resolution(m_jobSettings.settings, processMap, type);
    const QSizeF extent = PG::extentInInches(m_document, m_pageRect);
    for (const auto &output : m_outputs)
        output->beginVectorProcess(m_jobSettings.settings, processMap, several, type, m_machineInfo.forcedLaserType,
                                   m_machineInfo.installedLasers, resolution, extent, skipped, isFirstOfKind(),
                                   processNumber);
}

void ProcessLoopWorkerVector::createProcessWorker(const ProcessPtr &process)
{
    if (m_index < 0 || m_index >= int(m_jobSettings.processes.size())) {
        m_child.reset();
        return;
    }
    // Hatching is tested first and everything else the mask lets through becomes a VectorWorker.
    // Only that one receives the fence path; a hatch is built without it.
    if (process && process->isProcessType(int(ProcessTypes::Type::ProcessHatching)))
        m_child = std::make_unique<HatchWorker>(this, m_pageRect, m_pageIndex, process);
    else
        m_child = std::make_unique<VectorWorker>(this, m_pageRect, m_pageIndex, process, m_fencePath);
}

bool ProcessLoopWorkerVector::processChild()
{
    // As with engravings, a missing child ends the process at once.
    return !m_child || m_child->process();
}

void ProcessLoopWorkerVector::endProcess()
{
    // m_current is still the process being closed, as nextProcess replaces it only after this
    // call.
    for (const auto &output : m_outputs)
        output->endVectorProcess(m_current, m_pageIndex, m_machineInfo.machineId);
}
