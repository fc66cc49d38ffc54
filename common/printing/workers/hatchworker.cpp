/*
 * Produces the hatch fill of one process through two child workers in turn, moving m_step on a
 * little with each call of doWork. The first child finds the filled areas, which are kept in
 * m_hatchArea; the second is built from them together with the page rectangle and the resolution.
 * Both use m_child, so the first is destroyed when the second takes its place.
 */
#include "common/printing/workers/hatchworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/hatching/hatchmanager.h"
#include "common/printing/printgeneration.h"
#include "common/printing/workers/hatchpathsworker.h"

HatchWorker::HatchWorker(DataWorker *parent, const QRectF &pageRect, int pageIndex, ProcessPtr process)
    : SmartWorker(parent), m_pageRect(pageRect), m_pageIndex(pageIndex), m_process(std::move(process))
{
}

HatchWorker::~HatchWorker() = default;

bool HatchWorker::initialize()
{
    const int series = int(Machine::driverFromType(m_machineInfo.type()));
    if (series != 4 && series != 8) {
        abortProcessing(tr("Cannot generate %1 data for this laser system.").arg(tr("Hatch")));
        return false;
    }
    return true;
}

bool HatchWorker::doWork()
{
    switch (m_step) {
    case 0:
        m_child = std::make_unique<HatchPathsWorker>(this, m_pageIndex, m_process);
        m_step = 1;
        return false;
    case 1:
        if (!m_child->process())
            return false;
        // The area is copied here because step 2 replaces m_child, and the paths worker takes its
        // own path with it.
        m_hatchArea = static_cast<HatchPathsWorker *>(m_child.get())->hatchArea();
        m_step = 2;
        return false;
    case 2: {
        const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
        const QPointF resolution =
            PrintGeneration::resolution(m_jobSettings.settings, processMap, m_machineInfo.machineType);
        m_child = std::make_unique<HatchManager>(this, m_pageRect, m_process, m_hatchArea, resolution);
        m_step = 3;
        return false;
    }
    case 3:
        if (m_child->process())
            m_step = 4;
        return false;
    default:
        return true;
    }
}

double HatchWorker::progress()
{
    double value = m_step * 0.25;
    // Step 2 still holds the finished paths worker, whose quarter is already in m_step * 0.25, so
    // a child counts in steps 1 and 3 only. A half-done step 3 gives 0.75 + 0.125 = 0.875.
    if ((m_step == 1 || m_step == 3) && m_child)
        value += 0.25 * m_child->progress();
    return value;
}

QString HatchWorker::progressText()
{
    return (m_step == 1 || m_step == 3) && m_child ? joinProgressText(QString(), m_child->progressText())
                                                   : QString();
}
