#include "common/printing/workers/pageworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printgeneration.h"
#include "common/printing/workers/getpathsworker.h"
#include "common/printing/workers/processloopworkerengrave.h"
#include "common/printing/workers/processloopworkervector.h"
#include "common/processtypes.h"
#include "common/svg/graphics/graphicsnode.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/debugging/debugsettings.h"
#include "common/utilities/debugging/printdebugger.h"
#include "common/utilities/vector/beziertools.h"

#include <QDebug>

#include <cmath>

namespace PG = PrintGeneration;

PageWorker::PageWorker(DataWorker *parent, int processFilter, int pageIndex)
    : DataWorker(parent, 1), m_pageIndex(pageIndex), m_processFilter(processFilter)
{
}

PageWorker::PageWorker(std::shared_ptr<SvgDoc> document, PrintOutputList outputs, PrintJobSettings jobSettings,
                       PrintMachineInfo machineInfo, int processFilter, int pageIndex, bool diagnostics)
    : DataWorker(std::move(document), std::move(outputs), std::move(jobSettings), std::move(machineInfo),
                 diagnostics, 1),
      m_pageIndex(pageIndex), m_processFilter(processFilter)
{
}

PageWorker::~PageWorker() = default;

std::set<SNode *> PageWorker::pageNodes() const
{
    return QmlStructureProcess::activeNodesOfPage(m_jobSettings.processes, m_pageIndex);
}

bool PageWorker::initialize()
{
    const QTransform &t = m_jobSettings.transform;
    for (double v : {t.m11(), t.m12(), t.m13(), t.m21(), t.m22(), t.m23(), t.m31(), t.m32(), t.m33()}) {
        if (std::isnan(v)) {
            abortProcessing(tr("Invalid transform provided for printing this job."));
            return false;
        }
    }
    const int pageCount = m_document ? m_document->getPageCount() : 0;
    for (const auto &output : m_outputs)
        output->beginPage(m_jobSettings, m_machineInfo, m_pageIndex, pageCount);
    const int type = m_machineInfo.machineType;
    m_pageRect = PG::jobRect(m_document, m_pageIndex, m_jobSettings.settings, type, m_jobSettings.oldFirmware, true,
                             pageNodes());
    const bool rotary = PG::rotaryEnabled(m_jobSettings.settings, type);
    bool anyPrintable = false;
    for (const auto &p : m_jobSettings.processes)
        anyPrintable = anyPrintable || (p && p->isPrintable());
    if (!anyPrintable) {
        abortProcessing(tr("All processes in this job are turned off or empty. Please make sure at least one process "
                           "is turned on and not empty before printing."));
        return false;
    }
    if (PG::isStampOr3D(m_jobSettings.settings, type)) {
        for (const auto &p : m_jobSettings.processes) {
            if (p && PG::laserType(p->settingsMap(), m_machineInfo.forcedLaserType) == 1) {
                abortProcessing(tr("Stamp and 3D jobs cannot be printed with one or more fiber processes."));
                return false;
            }
        }
    }
    // Only what burns must fit: a part that burns nothing may lie anywhere.
    const QRectF burnt = PG::jobRect(m_document, m_pageIndex, m_jobSettings.settings, type, m_jobSettings.oldFirmware,
                                     true, burningNodes());
    if (!checkMachineBounds(burnt, rotary)) {
        abortProcessing(tr("This job does not fit on the machine bed. Try reprinting onto the correct machine or, if "
                           "this is a camera job, try searching for the registration marks again."));
        return false;
    }
    if (cutByPageClip()) {
        // The page clip (the work area, cut to the table) takes away what
        // lies beyond it: the operator learns that the job is not burnt whole
        // before the machine runs it.
        warnOperator(tr("Parts of this job lie outside the work area and will not be printed in whole."));
    }
    if (m_debugger)
        m_debugger->beginPage(m_pageIndex);
    return true;
}

namespace {
// Whether a part burns anything in its process: a cut follows the dark
// outlines alone, an engraving or a hatch what is drawn. A part the drawing
// hides (visibility hidden, no fill and no stroke, an opacity of 0, a
// picture faded out) or shows in white (which only leaves what lies below
// it bare) burns nothing, nor does a fill or a picture in a cut, which the
// editor shows as nothing.
bool burnsInk(const SNode *node, bool cut)
{
    if (!node || node->isDeleted())
        return false;
    if (const GraphicsNode *g = Nodes::asGraphicsNode(node)) {
        const auto dark = [](const QColor &c) { return !Nodes::isWhiteColor(c); };
        const bool outline = Nodes::penIsVisible(g->getPen()) && dark(g->getPen().color());
        if (cut)
            return outline;
        const QBrush &brush = g->getBrush();
        return outline || (Nodes::brushIsVisible(brush) && (brush.gradient() || dark(brush.color())));
    }
    if (const ImageNode *picture = Nodes::asImageNode(node)) {
        if (cut)
            return false;
        const QImage image = picture->getImage();
        if (image.isNull() || !image.hasAlphaChannel())
            return !image.isNull();
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(row[x]) != 0)
                    return true;
        }
        return false;
    }
    return true;
}
} // namespace

std::set<SNode *> PageWorker::burningNodes() const
{
    std::set<SNode *> burning;
    for (const auto &p : m_jobSettings.processes) {
        // Processes that are off, and registration marks, are not burnt.
        if (!p || p->processType() == int(ProcessTypes::Type::ProcessOff)
            || PG::settingValue(p->settingsMap(), "registration", "0") == QLatin1String("1"))
            continue;
        const bool cut = p->processType() == int(ProcessTypes::Type::ProcessVector);
        for (SNode *node : p->allNodesOfPage(m_pageIndex))
            if (burnsInk(node, cut))
                burning.insert(node);
    }
    return burning;
}

bool PageWorker::cutByPageClip() const
{
    // Construction lines lie outside the pages and burn nothing: a job that
    // has them is cut by its page clip all the same.
    if (!m_document || !m_document->hasPageClip(m_pageIndex))
        return false;
    // The clip goes with the drawing where the document's transform places
    // it (turned too, where the mark hunt found the work turned): the two
    // are held against each other unplaced.
    const QRectF whole = m_document->getContentRectBeyondPageClip(m_pageIndex, burningNodes());
    if (whole.isEmpty() && whole.isNull())
        return false;
    // One user unit of tolerance, as the table is measured.
    const QRectF clip = m_document->getPageClip(m_pageIndex).adjusted(-1, -1, 1, 1);
    return !clip.contains(whole);
}

bool PageWorker::checkMachineBounds(const QRectF &rect, bool rotary) const
{
    DebugSettings debug;
    if (debug.disablePageClip())
        return true;
    const double sx = m_document && m_document->scaleX() > 0 ? m_document->scaleX() : 1;
    const double sy = m_document && m_document->scaleY() > 0 ? m_document->scaleY() : 1;
    const QRectF table = QRectF(QPointF(0, 0), m_machineInfo.tableSize).adjusted(-1 / sx, -1 / sy, 1 / sx, 1 / sy);
    const bool outside = rect.left() / sx < table.left() || rect.right() / sx > table.right() ||
                         (!rotary && (rect.top() / sy < table.top() || rect.bottom() / sy > table.bottom()));
    if (outside) {
        qDebug() << "Job does not fit onto machine!"
                 << "\n\tBounds" << QRectF(rect.left() / sx, rect.top() / sy, rect.width() / sx, rect.height() / sy)
                 << "\n\tResolution:" << sx << sy << "\n\tMachine Table:" << table << "\n\tTransform:"
                 << (m_document ? m_document->getTransform() : QTransform());
        return false;
    }
    return true;
}

bool PageWorker::doWork()
{
    switch (m_stage) {
    case 0: {
        m_child.reset();
        const int type = m_machineInfo.machineType;
        if (PG::usesStampFence(m_jobSettings.settings, type, m_jobSettings.oldFirmware)) {
            const int fence = PG::settingValue(m_jobSettings.settings, "stampFence", "0").toInt();
            if (fence == 1) {
                m_fencePath = QPainterPath();
                // Round what burns: a part that burns nothing widens no fence.
                m_fencePath.addRect(m_document->getContentRect(m_pageIndex, true, true, true, burningNodes()));
            } else if (fence == 0) {
                m_child = std::make_unique<GetPathsWorker>(m_document, m_pageIndex, pageNodes(), m_document->scale(),
                                                           true, false, false, false, 0.0, -1, 0, type);
                m_child->setShowMessages(showMessages());
            } else {
                qWarning() << "Unrecognized fence type:" << fence;
                m_fencePath = QPainterPath();
            }
        }
        m_stage = 1;
        return false;
    }
    case 1:
        if (m_child) {
            if (!m_child->process())
                return false;
            if (m_child->aborted()) {
                // A stamp without its whole fence would be engraved unbounded.
                const std::unique_ptr<DataWorker> failed = std::move(m_child);
                m_stage = 7;
                abortAfterStep(*failed);
                return true;
            }
            QPainterPath fence;
            const int unite = int(BezierTools::Unite);
            for (const auto &group : static_cast<GetPathsWorker *>(m_child.get())->results()) {
                if (group.isEmpty())
                    continue;
                fence = BezierTools::clipPainterPath(fence, BezierTools::toPainterPath(group.alternatePath()), &unite);
            }
            m_fencePath = fence;
        }
        m_stage = 2;
        return false;
    case 2:
        m_child = std::make_unique<ProcessLoopWorkerEngrave>(this, m_pageIndex, m_processFilter, m_pageRect,
                                                             &m_fencePath);
        m_stage = 3;
        return false;
    case 3:
        if (m_child->process())
            m_stage = 4;
        return false;
    case 4: {
        m_child.reset();
        const QPointF scale = m_document ? m_document->scale() : QPointF(1, 1);
        for (const auto &output : m_outputs)
            output->endRaster(m_jobSettings, m_machineInfo, m_pageRect, scale);
        m_stage = 5;
        return false;
    }
    case 5:
        m_child = std::make_unique<ProcessLoopWorkerVector>(this, m_pageRect, &m_fencePath, m_pageIndex,
                                                            m_processFilter);
        m_stage = 6;
        return false;
    case 6:
        if (m_child->process())
            m_stage = 7;
        return false;
    default:
        m_child.reset();
        return true;
    }
}

void PageWorker::finish()
{
    const QPointF scale = m_document ? m_document->scale() : QPointF(1, 1);
    for (const auto &output : m_outputs)
        output->endPage(m_jobSettings, m_machineInfo, m_pageRect, scale);
    if (m_debugger)
        m_debugger->endPage();
}

double PageWorker::progress()
{
    double value = m_stage / 7.0;
    if ((m_stage == 1 || m_stage == 3 || m_stage == 6) && m_child)
        value += m_child->progress() / 7.0;
    return value;
}

QString PageWorker::progressText()
{
    if ((m_stage == 1 || m_stage == 3 || m_stage == 6) && m_child)
        return m_child->progressText();
    return QString();
}
