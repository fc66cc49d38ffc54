/*
 * Collects the shapes of a page as path groups in painting order, where a white shape removes what
 * lies beneath it. initialize() puts the page on a stack; each doWork() call handles one frame of
 * it, or one group of a cut in progress. extractFrames() turns a node into a container frame or
 * into a shape frame, which is either added to the results or cut out of the earlier ones. The
 * cursor, cut area and cut bounds carry a cut from step to step. The results have their output
 * scale only after finish().
 */
#include "common/printing/workers/getpathsworker.h"

#include "common/printing/printgeneration.h"
#include "common/machine-control/rpc/morivrpcmachine.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/nodes/style.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/vector/beziertools.h"

#include <QDebug>
#include <QPainterPathStroker>

namespace BT = BezierTools;

GetPathsWorker::GetPathsWorker(std::shared_ptr<SvgDoc> document, int pageIndex, const QPointF &outputResolution,
                               bool includeStrokes, bool includeFills, bool useDashedPaths, bool vectorProfile,
                               double speedPercent, int rotaryType, int laserType, int machineType, bool allNodes)
    : SmartWorker(std::move(document), {}, PrintJobSettings(), PrintMachineInfo(machineType)),
      m_pageIndex(pageIndex), m_outputResolution(outputResolution), m_includeStrokes(includeStrokes),
      m_includeFills(includeFills), m_useDashedPaths(useDashedPaths), m_vectorProfile(vectorProfile),
      m_speedPercent(speedPercent), m_rotaryType(rotaryType), m_laserType(laserType), m_machineType(machineType),
      m_mode(allNodes ? AllNodes : VisibleNodes)
{
}

// The mode set by the delegated constructor is replaced in the body, so the node set alone decides
// what is selected, and hidden nodes in it count as well.
GetPathsWorker::GetPathsWorker(std::shared_ptr<SvgDoc> document, int pageIndex, std::set<SNode *> nodes,
                               const QPointF &outputResolution, bool includeStrokes, bool includeFills,
                               bool useDashedPaths, bool vectorProfile, double speedPercent, int rotaryType,
                               int laserType, int machineType)
    : GetPathsWorker(std::move(document), pageIndex, outputResolution, includeStrokes, includeFills, useDashedPaths,
                     vectorProfile, speedPercent, rotaryType, laserType, machineType, false)
{
    m_nodes = std::move(nodes);
    m_mode = NodeSet;
}

QString GetPathsWorker::progressText()
{
    return tr("Computing vector profile.");
}

bool GetPathsWorker::isSelected(const SNode *node) const
{
    if (!node || node->isDeleted())
        return false;
    switch (m_mode) {
    case VisibleNodes: return node->isVisible();
    // The set holds non-const pointers; the cast serves the lookup only and the node is not
    // changed.
    case NodeSet: return m_nodes.count(const_cast<SNode *>(node)) > 0;
    default: return true;
    }
}

void GetPathsWorker::pushFrames(std::vector<PathFrame> frames)
{
    // Pushed in reverse, so that the first frame ends up on top and is handled first.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        m_stack.push_back(std::move(*it));
}

bool GetPathsWorker::initialize()
{
    m_timer.restart();
    // With no document or page the stack stays empty, and the first doWork() call ends with no
    // results.
    SNode *root = m_document ? m_document->page(m_pageIndex) : nullptr;
    if (root) {
        // Qt applies the left factor first: the document's transform, then its offset.
        // extractFrames() uses the same product for clip paths, and the two must stay alike for
        // clips to line up with shapes.
        const QTransform rootTransform = m_document->getTransform() *
                                         QTransform::fromTranslate(m_document->getOffset().x(), m_document->getOffset().y());
        pushFrames(extractFrames(root, isSelected(root), rootTransform, false));
    }
    return true;
}

void GetPathsWorker::cutGroup(BT::PathGroup &group) const
{
    // A group wholly outside the cut area keeps its geometry as it is.
    QRectF bounds = group.path().boundingRect();
    // The three paths of a group can differ in extent, or be empty, so the test below needs their
    // common bounds.
    for (const QRectF &r : {group.alternatePath().boundingRect(), group.secondaryPath().boundingRect()})
        bounds = bounds.isNull() ? r : (r.isNull() ? bounds : bounds.united(r));
    if (!bounds.isNull() && !bounds.intersects(m_cutBounds) && m_cutBounds.isValid())
        return;
    // Each path is cut in its own way below, so a shared alternate path first has to become
    // separate.
    if (group.alternateShared)
        group.detachAlternate();
    // The main path is an area and has the cut area subtracted from it; the other two are lines,
    // of which the parts outside remain.
    group.setPath(BT::clipPath(group.path(), m_cutArea, BT::SubtractAreas));
    group.setAlternatePath(BT::clipPath(group.alternatePath(), m_cutArea, BT::OutlinesOutside));
    group.setSecondaryPath(BT::clipPath(group.secondaryPath(), m_cutArea, BT::OutlinesOutside));
}

bool GetPathsWorker::doWork()
{
    if (m_stack.empty())
        return true;
    // A reference into the stack's storage: it must not be used after a push or pop.
    PathFrame &frame = m_stack.back();
    if (!frame.node) {
        m_stack.pop_back();
        return false;
    }
    // A cut is under way, with one group handled per step. With three results the steps take
    // indices 2, 1 and 0, and the last one leaves the cursor at -1, which means no cut. The white
    // frame stays on the stack until then and is never added to the results.
    if (m_cursor >= 0) {
        const int index = m_cursor--;
        cutGroup(m_results[size_t(index)]);
        if (index == 0) {
            m_cutArea = BT::Path();
            m_stack.pop_back();
        }
        return false;
    }
    if (frame.isGroup) {
        const std::vector<SNode *> children = frame.node->getChildren();
        if (frame.childIndex < int(children.size())) {
            // The index moves on before the push, because the frame may be relocated by it. The
            // container stays below its child's frames, so a whole subtree is finished before the
            // next sibling starts.
            SNode *child = children[size_t(frame.childIndex++)];
            // Copied, since pushFrames() may reallocate the stack that the frame lives in.
            const QTransform transform = frame.transform;
            // Once a result exists, white shapes matter even if fills are not asked for, as there
            // is something they can cover.
            pushFrames(extractFrames(child, isSelected(child), transform, !m_results.empty()));
        } else {
            m_stack.pop_back();
        }
        return false;
    }
    if (frame.group.isEmpty()) {
        m_stack.pop_back();
        return false;
    }
    if (!frame.knockout) {
        // An unselected node gets this far when its fill or stroke is white; if its frame is not a
        // cutting one, it is dropped here.
        if (isSelected(frame.node))
            m_results.push_back(frame.group);
        m_stack.pop_back();
        return false;
    }
    // Sets up a cut that the following steps carry out, from the newest result down.
    m_cursor = int(m_results.size()) - 1;
    m_cutArea = frame.group.path();
    // QRectF does not count rectangles that merely touch as intersecting, so the bounds are
    // widened slightly to let cutGroup() handle groups at the very edge.
    m_cutBounds = m_cutArea.boundingRect().adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    if (m_results.empty()) {
        // With nothing to cut, no later step would remove this frame, so it is popped at once.
        m_cursor = -1;
        m_stack.pop_back();
    }
    return false;
}

std::vector<GetPathsWorker::PathFrame> GetPathsWorker::extractFrames(SNode *node, bool selected,
                                                                     const QTransform &parent, bool hasGroups) const
{
    std::vector<PathFrame> frames;
    // In visible mode a hidden node takes its whole subtree with it. In the other modes its
    // children are still walked.
    if (!node || node->isDeleted() || (m_mode == VisibleNodes && !node->isVisible()))
        return frames;
    const QTransform transform =
        node->getTransform() * QTransform::fromTranslate(node->getOffset().x(), node->getOffset().y()) * parent;
    const bool image = Nodes::isImage(node);
    // Containers are returned even when not selected, since their children are tested one by one.
    if (!Nodes::isGraphicsNode(node) && !image) {
        PathFrame frame;
        frame.node = node;
        frame.isGroup = true;
        frame.childIndex = 0;
        frame.transform = transform;
        frames.push_back(std::move(frame));
        return frames;
    }
    const QBrush brush = Nodes::getBrush(node, QBrush(Qt::NoBrush));
    const QPen pen = Nodes::getPen(node, QPen(Qt::NoPen));
    // A gradient counts as visible whatever the alpha of the brush's plain color.
    const bool fillVisible = brush != QBrush(Qt::NoBrush) && (brush.color().alpha() != 0 || brush.gradient());
    const bool strokeVisible =
        pen != QPen(Qt::NoPen) && pen.color().alpha() != 0 && !MathUtil::isFuzzyZero(pen.widthF());
    const bool fillWhite = fillVisible && Nodes::isWhiteColor(brush.color());
    const bool strokeWhite = strokeVisible && Nodes::isWhiteColor(pen.color());
    const bool strokeDark = strokeVisible && !strokeWhite;
    // When fills are not asked for, a white fill is still used if earlier results exist for it to
    // cut. As the first shape on a page it has nothing to cover and is skipped.
    const bool fillUsed = (m_includeFills || (fillWhite && hasGroups)) && (fillVisible || image);
    // Only a dark stroke is treated as a line. A white stroke covers an area, so it follows the
    // rules for fills.
    const bool strokeUsed =
        strokeDark ? m_includeStrokes : ((m_includeFills || (strokeWhite && hasGroups)) && strokeVisible);
    const bool darkStrokeUsed = strokeUsed && strokeDark;
    const bool whiteStrokeUsed = strokeUsed && strokeWhite;
    if (!fillUsed && !strokeUsed)
        return frames;
    // Unselected nodes go on only if they have white parts, because those still hide selected
    // shapes beneath them.
    if (!selected && !fillWhite && !strokeWhite)
        return frames;

    BT::Path clip;
    bool hasClip = false;
    const auto combinedClip = clipOf(node);
    if (combinedClip.first) {
        const QTransform docTransform =
            m_document->getTransform() *
            QTransform::fromTranslate(m_document->getOffset().x(), m_document->getOffset().y());
        // The clip comes in page coordinates and needs the document transform to meet the shape,
        // which is mapped by the full chain of transforms.
        clip = BT::fromPainterPath(docTransform.map(combinedClip.second));
        hasClip = true;
    }
    QPainterPath shape;
    if (image) {
        // Without fills an image keeps an empty shape.
        if (m_includeFills)
            if (const auto *imageNode = dynamic_cast<const ImageNode *>(node))
                shape = imageNode->outlinePath();
    } else if (m_useDashedPaths && node->getHasDashedPath()) {
        shape = node->getDashedPath();
    } else {
        shape = node->shape();
    }
    BT::Path k = BT::fromPainterPath(transform.map(shape));
    k.windingFill = node->getStyle()[Style::FillRule] == QLatin1String("nonzero");
    BT::Path r;
    if (strokeWhite) {
        // The band is built in the node's own coordinates and mapped afterwards, so the pen width
        // scales with the shape: a width of 2 under a scale of 3 covers a band of 6.
        QPainterPathStroker stroker(pen);
        QPainterPath outline = stroker.createStroke(shape);
        outline.setFillRule(Qt::WindingFill);
        r = BT::fromPainterPath(transform.map(outline));
    }
    // The area needs closed outlines, while the stroke must not gain a closing line. Hence a
    // closed copy for the fill and separate closed and open sections for the stroke.
    BT::Path u = k;
    u.closeOpenSections();
    BT::Path kc(k.closedSections, {}, k.windingFill);
    BT::Path ko({}, darkStrokeUsed ? k.openSections : std::vector<BT::PathSection>(), k.windingFill);
    // Only the stroke lines are split by speed; the fill area stays as it is.
    subdivideForSpeed(kc, transform, m_vectorProfile, m_speedPercent, m_rotaryType, m_laserType, m_machineType,
                      m_document.get());
    subdivideForSpeed(ko, transform, m_vectorProfile, m_speedPercent, m_rotaryType, m_laserType, m_machineType,
                      m_document.get());
    BT::PathGroup a = darkStrokeUsed ? BT::PathGroup(u, kc, ko) : BT::PathGroup(u, BT::Path(), BT::Path());
    BT::PathGroup b(whiteStrokeUsed ? r : BT::Path(), BT::Path(), BT::Path());
    if (!darkStrokeUsed) {
        a.clearSecondaryPath();
        a.clearAlternatePath();
    }
    if (!fillUsed)
        a.clearPath();
    if (!whiteStrokeUsed)
        b.clearPath();
    if (hasClip) {
        for (BT::PathGroup *g : {&a, &b}) {
            // Read before detaching and set again from this copy, so the result does not depend on
            // what detaching leaves in the group. Main paths are clipped as areas, the others as
            // lines.
            const BT::Path alternate = g->alternatePath();
            g->detachAlternate();
            g->setPath(BT::clipPath(g->path(), clip, BT::IntersectAreas));
            g->setAlternatePath(BT::clipPath(alternate, clip, BT::Intersect));
            g->setSecondaryPath(BT::clipPath(g->secondaryPath(), clip, BT::Intersect));
        }
    }
    if (!m_includeStrokes) {
        a.clearSecondaryPath();
        a.clearAlternatePath();
    }
    if (!m_includeFills && !fillWhite && !strokeWhite) {
        a.clearPath();
        b.clearPath();
    }
    // Fill and white stroke become one area, which goes on under the fill's knockout flag. A white
    // shape with a white border therefore makes one cut, not two.
    if ((fillUsed && whiteStrokeUsed) || (fillWhite && strokeWhite)) {
        a.setPath(BT::clipPath(a.path(), r, BT::Unite));
        a.clearAlternatePath();
        a.clearSecondaryPath();
        b.clear();
    }
    // At most one of the two groups is left: both could hold something only if the fill and the
    // white stroke were both used, and that case has just been merged into the first.
    for (const auto &[group, knockout] : {std::pair{a, fillWhite}, std::pair{b, strokeWhite}}) {
        if (group.isEmpty())
            continue;
        PathFrame frame;
        frame.node = node;
        frame.transform = transform;
        frame.knockout = knockout;
        frame.group = group;
        frames.push_back(std::move(frame));
    }
    return frames;
}

std::pair<bool, QPainterPath> GetPathsWorker::clipOf(const SNode *node) const
{
    // True unless computePaths() has turned it off, which keeps shapes beyond the page's boundary
    // from being cut away.
    if (m_pageClipCuts)
        return node->getCombinedClipPathInPageCoords(true);
    // As the page's own, but for the page's boundary: the clips of the node
    // and its parents below the page, in the same frame, cut with one
    // another.
    std::vector<const SNode *> chain;
    for (const SNode *n = node; n; n = n->getParent()) {
        chain.push_back(n);
        if (n->getType() == SNode::TypePage)
            break;
    }
    // A node that is not below a page has no page frame to build the clip in, so the combined clip
    // is used as it is.
    if (chain.empty() || chain.back()->getType() != SNode::TypePage)
        return node->getCombinedClipPathInPageCoords(true);
    QTransform accumulated;
    bool found = false;
    QPainterPath result;
    // Walks from the page down to the node, so that the accumulated transform maps each node's own
    // coordinates to the page frame. The page adds its transform but not its clip.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const SNode *n = *it;
        accumulated = n->localTransform() * accumulated;
        if (n->getType() == SNode::TypePage || !n->hasClipPath())
            continue;
        const QPainterPath mapped = accumulated.map(n->effectiveClipPath(true));
        // The first clip is taken whole, because cutting it with the empty starting path would
        // leave nothing. The flag also tells "no clip" apart from clips that share no area.
        result = found ? Nodes::clipPaths(result, mapped) : mapped;
        found = true;
    }
    return {found, result};
}

void GetPathsWorker::finish()
{
    // Scaled once, after all cuts: until here shapes, clips and cut areas share the document's
    // coordinates.
    PrintGeneration::scaleToEngrave(m_results, m_document, m_outputResolution);
    qDebug() << "Time in retreiving paths:" << m_timer.elapsed() << "ms";
}

// Returns the center of each outline section of the given nodes. An empty list may just mean that
// nothing was found; the failure text is written only after an abort and is otherwise left
// untouched.
std::vector<QPointF> GetPathsWorker::computePaths(const std::shared_ptr<SvgDoc> &document, int pageIndex,
                                                  const std::set<SNode *> &nodes, QString *failure)
{
    std::vector<QPointF> points;
    if (nodes.empty() || !document)
        return points;
    // Strokes and fills are both taken. With the vector profile off, subdivideForSpeed() leaves
    // the paths alone, so the speed, rotary and laser values have no effect.
    GetPathsWorker worker(document, pageIndex, nodes, document->scale(), true, true, false, false, 0.0, -1, 0, -1);
    // Must be set before the worker runs, since clipOf() reads it for each shape.
    worker.m_pageClipCuts = false;
    worker.setShowMessages(false);
    worker.processToEnd();
    if (worker.aborted()) {
        const QString why =
            worker.abortMessage().isEmpty() ? DataWorker::unhandledErrorText() : worker.abortMessage();
        qCritical().noquote() << "Registration marks not found:" << why;
        if (failure)
            *failure = why;
        return points;
    }
    for (const BT::PathGroup &group : worker.results()) {
        // The outline is preferred to the filled area.
        const BT::Path source = group.hasAlternatePath() ? group.alternatePath() : group.path();
        if (source.isEmpty())
            continue;
        // A shape with two sections gives two points; a section spanning 10 to 20 on both axes
        // gives (15, 15).
        for (const BT::PathSection &section : source.allSections())
            points.push_back(section.boundingRect().center());
    }
    return points;
}

// ---- curve subdivision by speed level ------------------------------------------

namespace {
double speedFor(double curvature, double acceleration, double vmin)
{
    return BT::speedLimitForCurvature(curvature, acceleration, vmin);
}
} // namespace

// Splits curves where their curvature limits the speed, so that each piece covers a narrower speed
// range. The path is left unchanged when the profile is off, without a document, or for machine
// drivers other than those tested below.
void GetPathsWorker::subdivideForSpeed(BT::Path &path, const QTransform &transform, bool enabled, double speedPercent,
                                       int rotaryType, int laserType, int machineType, const SvgDoc *document)
{
    const int series = int(Machine::driverFromType(static_cast<Machine::MachineType>(machineType)));
    if (!enabled || !document || !(series == 5 || series == 6 || series == 7 || series == 9 || series == 10))
        return;
    const auto type = static_cast<Machine::MachineType>(machineType);
    const auto rotary = static_cast<RotaryTypes::Rotary_Types>(rotaryType);
    const double s = speedPercent / 100.0;
    SpeedLimits limits;
    limits.vmax = MorivRpcMachine::maxSpeedForLaser(type, rotary, laserType) * s;
    // The acceleration factor has a floor that the speed has not: at 10 percent the top speed
    // falls to a tenth, the acceleration only to a quarter. The minimum speed is not scaled at
    // all.
    limits.acceleration = MorivRpcMachine::motionProfileLimit(type, rotary) * std::max(0.25, s);
    limits.vmin = MorivRpcMachine::speedPerPercent(type, rotary);
    // A scale of 0 or less is replaced by 1, as both are divisors below.
    const double sx = document->scaleX() > 0 ? document->scaleX() : 1;
    const double sy = document->scaleY() > 0 ? document->scaleY() : 1;
    const double r1 = PointComparison::length(QPointF(transform.m11(), transform.m12()));
    const double r2 = PointComparison::length(QPointF(transform.m21(), transform.m22()));
    // The stronger of the two axis scales sets the tolerance: scales of 4 and 2 give 0.2 / 4 =
    // 0.05. A collapsed axis would divide by zero, so the default tolerance then stays.
    if (r1 > 0 && r2 > 0)
        limits.tolerance = 0.2 * std::min(1 / r1, 1 / r2);
    // The speed limits and the minimum piece length apply in this scaled space, where a document
    // scale of 96 turns 96 units into 25.4. The transform after the splitting undoes it.
    path = BT::transformedPath(path, QTransform::fromScale(25.4 / sx, 25.4 / sy));
    subdivideSections(path.closedSections, limits);
    subdivideSections(path.openSections, limits);
    path = BT::transformedPath(path, QTransform::fromScale(sx / 25.4, sy / 25.4));
}

// Notes the curvature, with parameter and running length, at both ends of the segment, at points
// of unbounded curvature and at local peaks.
std::vector<GetPathsWorker::CurvatureRecord> GetPathsWorker::curvatureRecords(const BT::PathSegment &segment,
                                                                              const Samples &samples)
{
    std::vector<CurvatureRecord> records;
    const int n = samples.size();
    std::vector<double> curvature(static_cast<size_t>(n), 0.0);
    std::vector<double> length(static_cast<size_t>(n), 0.0);
    std::vector<bool> unbounded(static_cast<size_t>(n), false);
    double running = 0;
    for (int j = 0; j < n; ++j) {
        bool infinite = false;
        curvature[size_t(j)] = BT::curvatureAt(segment, samples[j].first, &infinite);
        unbounded[size_t(j)] = infinite;
        // Length is summed along the chords between samples; a sample of unbounded curvature adds
        // nothing to it.
        if (j > 0 && !infinite)
            running += PointComparison::distance(samples[j - 1].second, samples[j].second);
        length[size_t(j)] = running;
    }
    // Slope of the curvature over the parameter; samples with equal parameters count as flat
    // instead of dividing by zero.
    auto d = [&](int j) {
        const double dt = samples[j].first - samples[j - 1].first;
        return dt != 0 ? (curvature[size_t(j)] - curvature[size_t(j - 1)]) / dt : 0.0;
    };
    for (int j = 0; j < n; ++j) {
        const auto rec = [&](int i, bool endpoint) {
            records.push_back({endpoint, samples[i].first, curvature[size_t(i)], length[size_t(i)]});
        };
        if (unbounded[size_t(j)])
            rec(j, j == 0 || j == n - 1);
        else if (j == 0 || j == n - 1)
            rec(j, true);
        // The slope turns from rising to falling at the sample before: curvatures 1, 3, 2 record
        // the 3. Zero slopes pass both tests, so inner samples of an even stretch are recorded
        // too. At the last sample this record follows the end point's, so the list is not always
        // in parameter order.
        if (j >= 2 && MathUtil::fuzzyLessOrEqual(d(j), 0) && MathUtil::fuzzyGreaterOrEqual(d(j - 1), 0))
            rec(j - 1, false);
    }
    return records;
}

std::vector<GetPathsWorker::SplitCandidate> GetPathsWorker::levelCrossings(const BT::PathSegment &segment,
                                                                           const Samples &samples, double level,
                                                                           double acceleration, double vmin)
{
    std::vector<SplitCandidate> crossings;
    double previousLength = 0;
    double running = 0;
    for (int j = 1; j < samples.size(); ++j) {
        running += PointComparison::distance(samples[j - 1].second, samples[j].second);
        const double p = speedFor(BT::curvatureAt(segment, samples[j - 1].first), acceleration, vmin);
        const double q = speedFor(BT::curvatureAt(segment, samples[j].first), acceleration, vmin);
        // The lower speed is excluded and the higher one included, so on a steady rise a sample
        // right at the level is counted once, not in both neighbouring intervals.
        if (MathUtil::fuzzyGreater(level, std::min(p, q)) && MathUtil::fuzzyLessOrEqual(level, std::max(p, q)) &&
            q != p) {
            // Linear interpolation: speeds 10 and 20 with a level of 15 give f = 0.5, halfway in
            // both parameter and length.
            const double f = (level - p) / (q - p);
            const double t = samples[j - 1].first + f * (samples[j].first - samples[j - 1].first);
            crossings.push_back({false, false, t, previousLength + f * (running - previousLength)});
        }
        previousLength = running;
    }
    return crossings;
}

void GetPathsWorker::mergeSplitPoints(std::vector<SplitCandidate> &candidates, double minimumLength)
{
    // The candidates come as curvature records followed by one batch per speed level, while the
    // spacing test below needs them in curve order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SplitCandidate &a, const SplitCandidate &b) { return a.t < b.t; });
    if (candidates.size() >= 3) {
        size_t anchor = 0;
        for (size_t j = 2; j < candidates.size(); ++j) {
            SplitCandidate &middle = candidates[j - 1];
            // A candidate goes when its neighbours are no farther apart than the minimum. With
            // removable points at lengths 0, 0.4, 0.8 and 3 and a minimum of 1, the one at 0.4
            // goes (0.8 - 0) and the one at 0.8 stays (3 - 0). The first and last are never the
            // middle one, so they are not marked here.
            if (!middle.keep && MathUtil::fuzzyLessOrEqual(candidates[j].length - candidates[anchor].length,
                                                           minimumLength))
                middle.remove = true;
            else
                anchor = j - 1;
        }
    }
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [](const SplitCandidate &c) { return c.remove; }),
                     candidates.end());
}

std::vector<BT::PathSegment *> GetPathsWorker::splitSegment(const BT::PathSegment &segment,
                                                            const std::vector<SplitCandidate> &candidates)
{
    std::vector<BT::PathSegment *> pieces;
    double from = 0;
    for (const SplitCandidate &c : candidates) {
        // Skips the ends and repeated parameters, which would give empty pieces: 0, 0.3, 0.3 and 1
        // yield just 0 to 0.3 and 0.3 to 1.
        if (c.t <= from || c.t >= 1)
            continue;
        pieces.push_back(segment.subSegment(from, c.t));
        from = c.t;
    }
    // The rest is always added, so there is at least one piece; without usable cuts it is the
    // whole segment.
    pieces.push_back(segment.subSegment(from, 1));
    // The first piece takes over the segment's role as a possible start of a subpath.
    if (!pieces.empty())
        pieces.front()->startsSubpath = segment.startsSubpath;
    return pieces;
}

void GetPathsWorker::subdivideSections(std::vector<BT::PathSection> &sections, const SpeedLimits &limits)
{
    for (BT::PathSection &section : sections) {
        if (section.isPoint())
            continue;
        for (size_t i = 0; i < section.segments.size(); ++i) {
            BT::PathSegment *segment = section.segments[i];
            if (segment->type() == 2)
                continue;
            const Samples samples = segment->flattenedPointsWithParameters(limits.tolerance, true, 10);
            if (samples.isEmpty())
                continue;
            std::vector<CurvatureRecord> records = curvatureRecords(*segment, samples);
            double largest = 0;
            for (const auto &r : records)
                largest = std::max(largest, r.curvature);
            // The sharpest recorded bend gives the lowest speed. If even that is above the
            // machine's limit, curvature never slows this segment and it stays whole.
            const double vlow = speedFor(largest, limits.acceleration, limits.vmin);
            if (vlow > limits.vmax)
                continue;
            std::vector<SplitCandidate> candidates;
            for (const auto &r : records)
                if (r.endpoint || speedFor(r.curvature, limits.acceleration, limits.vmin) <= limits.vmax)
                    candidates.push_back({true, r.endpoint, r.t, r.length});
            // Levels rise by half each time and end at the limit: a lowest speed of 10 and a limit
            // of 40 give 15, 22.5, 33.75 and then 40 in place of 50.6. The round count is an upper
            // bound on the loop.
            double level = vlow * 1.5;
            for (int rounds = 0; rounds <= 99; ++rounds) {
                const bool last = MathUtil::fuzzyGreater(level, limits.vmax);
                if (last)
                    level = limits.vmax;
                const auto crossings = levelCrossings(*segment, samples, level, limits.acceleration, limits.vmin);
                // Levels only rise, so one that the curve does not cross ends the search.
                if (crossings.empty())
                    break;
                candidates.insert(candidates.end(), crossings.begin(), crossings.end());
                if (last)
                    break;
                level *= 1.5;
            }
            mergeSplitPoints(candidates, 1.0);
            std::vector<BT::PathSegment *> pieces = splitSegment(*segment, candidates);
            // The section owns its segments, so the old one is deleted here, but only after
            // splitSegment() has read it. The pieces take its place and belong to the section from
            // then on.
            delete segment;
            section.segments.erase(section.segments.begin() + long(i));
            section.segments.insert(section.segments.begin() + long(i), pieces.begin(), pieces.end());
            // Moves to the last new piece, so that pieces are not split again: three pieces put in
            // at index 4 leave 6, and the loop goes on at 7. The list of pieces is never empty, so
            // the subtraction cannot wrap.
            i += pieces.size() - 1;
        }
    }
}
