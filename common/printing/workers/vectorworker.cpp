/*
 * Turns the vector strokes of one process on one page into a single path and hands it to every
 * output. initialize settles the laser type and whether curves are allowed, which the later steps
 * rely on. doWork is then a state machine on m_step: create the path worker, drive it and take its
 * groups, clear their paths, order and emit. It returns false while steps remain and true at the
 * end or after a failure.
 */
#include "common/printing/workers/vectorworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printgeneration.h"
#include "common/printing/workers/getpathsworker.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/debugging/printdebugger.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QDebug>

namespace PG = PrintGeneration;

// The fence is kept as a bare pointer and read only in orderAndEmit, so its owner must keep it
// alive until then. Null means that no path is filtered by it.
VectorWorker::VectorWorker(DataWorker *parent, const QRectF &pageRect, int pageIndex, ProcessPtr process,
                           const QPainterPath *fence)
    : SmartWorker(parent), m_pageRect(pageRect), m_pageIndex(pageIndex), m_process(std::move(process)),
      m_fence(fence)
{
}

// Defined here, where GetPathsWorker is a complete type: the unique_ptr has to delete it, and the
// header only declares the class.
VectorWorker::~VectorWorker() = default;

bool VectorWorker::initialize()
{
    // Without a process the map is empty, and the lookups below work from the job settings and
    // defaults.
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const int type = m_machineInfo.machineType;
    m_laserType = PG::laserType(processMap, m_machineInfo.forcedLaserType);
    m_speed = PG::vectorSpeed(m_jobSettings.settings, processMap, type, m_laserType);
    const bool curvesWanted = PG::settingValue(processMap, "vectorAllowBezier", "1") != QLatin1String("0");
    const double limit = m_machineInfo.capabilities.maxBezierSpeed();
    // A speed equal to the limit still allows curves; a limit of 0 rules them out at any speed.
    m_allowBezier = curvesWanted && limit > 0 && m_speed <= limit;
    if (m_debugger)
        m_debugger->beginVector(PG::resolution(m_jobSettings.settings, processMap, type),
                                m_process ? m_process->processName() : QString());
    return true;
}

bool VectorWorker::doWork()
{
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const int type = m_machineInfo.machineType;
    switch (m_step) {
    case 0: {
        const double speed = PG::vectorSpeed(m_jobSettings.settings, processMap, type, m_laserType);
        m_pathWorker = std::make_unique<GetPathsWorker>(
            m_document, m_pageIndex, m_process ? m_process->allNodesOfPage(m_pageIndex) : std::set<SNode *>(),
            PG::resolution(m_jobSettings.settings, processMap, type), true, false, true, m_allowBezier, speed,
            int(PG::rotaryType(m_jobSettings.settings, type)), m_laserType, type);
        m_pathWorker->setShowMessages(showMessages());
        m_step = 1;
        return false;
    }
    case 1:
        // One call of the path worker per step: m_step stays 1 until it is done, so control goes
        // back to the caller in between.
        if (!m_pathWorker->process())
            return false;
        if (m_pathWorker->aborted()) {
            // Without its paths (or some of them) the cut would go out short
            // of what the operator drew: the print is given up instead.
            const std::unique_ptr<GetPathsWorker> failed = std::move(m_pathWorker);
            // The failed worker now lives in the local variable, which keeps it valid for the
            // abort below, and the member is null. With step 4 a further call lands in the default
            // case and does not touch it.
            m_step = 4;
            abortAfterStep(*failed);
            return true;
        }
        // The paths go to this worker; the path worker and what it still holds go.
        m_groups = m_pathWorker->takeResults();
        m_pathWorker.reset();
        if (m_debugger) {
            m_debugger->beginVectorTemplate();
            for (const auto &g : m_groups)
                m_debugger->writeVectorPaths(g.path(), g.alternatePath(), g.secondaryPath());
            m_debugger->endVectorTemplate();
        }
        m_step = 2;
        return false;
    case 2:
        for (auto &g : m_groups)
            g.clearPath();
        m_step = 3;
        return false;
    case 3:
        orderAndEmit();
        m_step = 4;
        return false;
    default:
        return true;
    }
}

// Passes the paths through a fixed chain: fence filter, repeated passes, sort, join, removal of
// duplicate points, optional curve fit, output. The passes are added before the sort, so the sort
// also places the copies.
void VectorWorker::orderAndEmit()
{
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const SettingsMap &jobMap = m_jobSettings.settings;
    const int type = m_machineInfo.machineType;
    const QPointF resolution = PG::resolution(jobMap, processMap, type);
    std::vector<QPainterPath> paths = BezierTools::PathGroup::collectSectionPaths(m_groups, !m_allowBezier);
    // Each step below makes the whole drawing anew: what the next step does
    // not read goes at once.
    m_groups = {};
    if (PG::usesStampFence(jobMap, type, m_jobSettings.oldFirmware) &&
        PG::settingValue(jobMap, "stampFence", "0").toDouble() == 0 && m_fence && m_document) {
        // Stretches the fence on each axis by resolution over document scale before it is compared
        // with the paths: a resolution of 1000 and a scaleX of 100 multiply x by 10.
        const QPainterPath fence = QTransform::fromScale(resolution.x() / m_document->scaleX(),
                                                         resolution.y() / m_document->scaleY())
                                       .map(*m_fence);
        paths = QPainterPathTools::pathsNotTouching(paths, fence);
    }
    const int passes = int(PG::settingValue(processMap, "passes", "1").toDouble());
    // With optimizeVectorPasses at 0 the paths stay single here, whatever the number of passes.
    if (PG::settingValue(processMap, "optimizeVectorPasses", "1").toDouble() != 0 && passes > 1) {
        // The copy is needed because a vector must not insert a range of itself. With 3 passes the
        // loop runs twice, and 2 paths become 6.
        const std::vector<QPainterPath> once = paths;
        for (int i = 1; i < passes; ++i)
            paths.insert(paths.end(), once.begin(), once.end());
    }
    // Values other than 1 and 2, and text that is no number (read as 0), keep the order as it is.
    const int sort = PG::settingValue(processMap, "vectorSort", "0").toInt();
    if (sort == 1) {
        qDebug() << "Sort Inside Out";
        paths = QPainterPathTools::sortPathsInsideOut(paths, QPointF(0, 0), stopFlag());
    } else if (sort == 2) {
        qDebug() << "Sort Optimize";
        paths = QPainterPathTools::sortPathsOptimized(paths, QPointF(0, 0), stopFlag());
    } else {
        qDebug() << "No vector sorting";
    }
    // A sort of a huge cut can take minutes: given up part way, so is the print.
    if (stopRequested()) {
        qWarning() << "Vector sorting given up, the print is stopped";
        // Nothing has reached the outputs yet, as they are filled at the very end of this method.
        abortProcessing(QString());
        return;
    }
    QPainterPath joined;
    for (const QPainterPath &p : paths)
        joined.addPath(p);
    paths = {};
    m_outputPath = QPainterPathTools::removeDuplicatePoints(joined);
    joined = QPainterPath();
    if (m_allowBezier && m_jobSettings.extraJobFlag)
        m_outputPath = QPainterPathTools::fitCurvesToPath(m_outputPath, resolution, 1.0);
    if (m_debugger)
        m_debugger->writeVectorPath(m_outputPath);
    if (m_outputPath.isEmpty())
        return;
    const int rotary = int(PG::rotaryType(jobMap, type));
    for (const auto &output : m_outputs)
        output->addVectorPath(m_machineInfo, m_outputPath, m_process, rotary, m_laserType);
}

void VectorWorker::finish()
{
    // Closes what beginVector opened in initialize.
    if (m_debugger)
        m_debugger->endVector();
}

double VectorWorker::progress()
{
    // Each of the four steps counts a quarter. A path worker at 0.5 adds half of one: 0.25 + 0.125
    // = 0.375.
    double value = m_step * 0.25;
    if (m_step == 1 && m_pathWorker)
        value += 0.25 * m_pathWorker->progress();
    return value;
}

QString VectorWorker::progressText()
{
    return m_step == 1 && m_pathWorker ? joinProgressText(QString(), m_pathWorker->progressText()) : QString();
}
