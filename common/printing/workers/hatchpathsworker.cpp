/*
 * Scans the rendered raster of one page row by row and turns its filled areas into closed
 * outlines, kept in m_hatchArea. initialize() sets up the renderer and the row range and has to
 * succeed before doWork(), which uses the renderer unchecked. Each doWork() call compares one row
 * with the row before it and appends the corners found to m_corners. finish() then closes the last
 * row, joins the corners into right-angled outlines and thins their pixel steps to longer lines.
 * Coordinates stay in renderer pixels throughout.
 */
#include "common/printing/workers/hatchpathsworker.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/printgeneration.h"
#include "common/printing/rasterrenderer.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/debugging/debugsettings.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"

#include <QDebug>
#include <QPainterPath>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace BT = BezierTools;

// process may be null: initialize() then works with an empty settings map and empty node sets.
HatchPathsWorker::HatchPathsWorker(DataWorker *parent, int pageIndex, ProcessPtr process)
    : SmartWorker(parent), m_pageIndex(pageIndex), m_process(std::move(process))
{
}

HatchPathsWorker::~HatchPathsWorker() = default;

bool HatchPathsWorker::initialize()
{
    m_timer.restart();
    if (abortOnBrokenPicture(m_process, m_pageIndex))
        return false;
    const SettingsMap processMap = m_process ? m_process->settingsMap() : SettingsMap();
    const QPointF resolution =
        PrintGeneration::resolution(m_jobSettings.settings, processMap, m_machineInfo.machineType);
    m_scale = PrintGeneration::getSvgToEngraveScale(m_document, resolution);
    if (m_document) {
        DebugSettings debug;
        m_contentRect = m_document->getContentRect(m_pageIndex, true, !debug.disablePageClip(), true,
                                                   m_process ? m_process->svgNodes(m_pageIndex) : std::set<SNode *>());
    }
    // The renderer takes the scale and content rectangle as they stand, so both have to be worked
    // out before this.
    m_renderer = std::make_unique<RasterRenderer>(
        m_document, m_pageIndex, m_scale, m_contentRect,
        m_process ? m_process->allNodesOfPage(m_pageIndex) : std::set<SNode *>(), nullptr);
    m_top = m_renderer->rect().top();
    m_bottom = m_renderer->rect().bottom();
    m_currentRow = m_top;
    return true;
}

// Looks at the 2x2 pixels around each grid point between two rows. One or three filled pixels make
// a corner; two make a straight edge or a diagonal crossing, which outlines pass straight through.
// The low bits of the code name the directions in which the corner's edges leave: 8 right, 4 left,
// 2 down, 1 up; 128 marks three filled pixels. A lone pixel at column 10, row 3 gives code 10 at
// (10,3), 6 at (11,3), 9 at (10,4) and 5 at (11,4).
void HatchPathsWorker::scanRows(const std::vector<unsigned char> &previous, const std::vector<unsigned char> &current,
                                int y, int x0, std::vector<HatchVertex> &corners)
{
    // Pixels outside a row count as unfilled, so an empty vector serves as a blank row and rows
    // may differ in length.
    auto filled = [](const std::vector<unsigned char> &row, long i) {
        return i >= 0 && i < long(row.size()) && row[size_t(i)] != 0;
    };
    const long length = long(current.size() > previous.size() ? current.size() : previous.size());
    // Runs one past the last pixel, as the right edge of a shape that touches the row's end has
    // its corners there.
    for (long i = 0; i <= length; ++i) {
        const bool tl = filled(previous, i - 1);
        const bool tr = filled(previous, i);
        const bool bl = filled(current, i - 1);
        const bool br = filled(current, i);
        const int count = tl + tr + bl + br;
        std::uint8_t code = 0;
        if (count == 1)
            code = tl ? 5 : tr ? 9 : bl ? 6 : 10;
        else if (count == 3)
            code = !tl ? 133 : !tr ? 137 : !bl ? 134 : 138;
        if (code)
            corners.push_back({int(x0 + i), y, code});
    }
}

bool HatchPathsWorker::doWork()
{
    m_currentBytes = m_renderer->line(m_currentRow);
    scanRows(m_previousBytes, m_currentBytes, m_currentRow, m_renderer->rect().left(), m_corners);
    ++m_currentRow;
    // Has to follow the scan, which needs the row before; the next call compares against this one.
    m_previousBytes = m_currentBytes;
    return m_currentRow < m_top || m_currentRow > m_bottom;
}

// Joins corners into outlines by walking from each one to the nearest corner in the direction its
// code gives, turning between horizontal and vertical at each step. The lone pixel above is walked
// (10,3), (11,3), (11,4), (10,4) and back to (10,3).
BT::Path HatchPathsWorker::getPathFromVertices(const std::vector<HatchVertex> &corners)
{
    if (corners.empty())
        return BT::Path();
    // The corners of each row in order along it, and of each column down
    // it, ties in corner order: the next corner along a row or column is a
    // binary search away.
    struct Key {
        int line, along;
        size_t index;
        bool operator<(const Key &o) const
        {
            return line != o.line ? line < o.line : along != o.along ? along < o.along : index < o.index;
        }
    };
    std::vector<Key> byRow, byColumn;
    byRow.reserve(corners.size());
    byColumn.reserve(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        byRow.push_back({corners[i].y, corners[i].x, i});
        byColumn.push_back({corners[i].x, corners[i].y, i});
    }
    std::sort(byRow.begin(), byRow.end());
    std::sort(byColumn.begin(), byColumn.end());
    // The nearest corner after (or before) `along` on `line`, the first in
    // corner order of those as near; -1 when there is none.
    const auto nextOn = [](const std::vector<Key> &keys, int line, int along, bool positive) -> long {
        if (positive) {
            // The largest index places the key behind all ties at this position, so the corner
            // itself is never found; index 0 below does the same for the backward search.
            const auto it = std::upper_bound(keys.begin(), keys.end(), Key{line, along, SIZE_MAX});
            return it != keys.end() && it->line == line ? long(it->index) : -1;
        }
        const auto it = std::lower_bound(keys.begin(), keys.end(), Key{line, along, 0});
        if (it == keys.begin() || std::prev(it)->line != line)
            return -1;
        return long(std::lower_bound(keys.begin(), keys.end(), Key{line, std::prev(it)->along, 0})->index);
    };
    std::vector<bool> visited(corners.size(), false);
    QPainterPath path;
    size_t polygons = 1;
    for (size_t start = 0; start < corners.size(); ++start) {
        if (visited[start])
            continue;
        const HatchVertex &v0 = corners[start];
        path.moveTo(v0.x, v0.y);
        // Picks the first edge so that the filled side lies to the right of the direction of
        // travel. Code 10 starts to the right, 5 to the left, 6 down and 9 up; with 128 set, the
        // corner's other edge is taken.
        bool horizontal = (bool(v0.code & 8) == bool(v0.code & 2)) != bool(v0.code & 128);
        bool positive = horizontal ? (v0.code & 8) : (v0.code & 2);
        size_t currentIndex = start;
        // The start is not marked as visited until the walk returns to it, which adds the closing
        // line. One more step then meets the visited second corner and ends the walk, hence the <=
        // in the limit: four corners need five rounds.
        for (size_t guard = 0; guard <= corners.size(); ++guard) {
            const HatchVertex &c = corners[currentIndex];
            const long best = horizontal ? nextOn(byRow, c.y, c.x, positive) : nextOn(byColumn, c.x, c.y, positive);
            if (best < 0) {
                qCritical() << "Unable to complete hatch process path.";
                break;
            }
            if (visited[size_t(best)])
                break;
            const HatchVertex &next = corners[size_t(best)];
            path.lineTo(next.x, next.y);
            visited[size_t(best)] = true;
            horizontal = !horizontal;
            positive = horizontal ? (next.code & 8) : (next.code & 2);
            currentIndex = size_t(best);
        }
        ++polygons;
        if (polygons > 2 * corners.size()) {
            abortProcessing(tr("Unable to determine filled areas for hatching."));
            return BT::Path();
        }
    }
    return BT::fromPainterPath(path);
}

namespace {
// Greedy thinning: from the anchor s it reaches for the farthest point whose straight line passes
// within tolerance of all points skipped. With tolerance 1, the steps (0,0), (1,0), (1,1), (2,1),
// (2,2), (3,2) become one line from (0,0) to (3,2). Sections of fewer than five segments, such as
// rectangles, stay as they are. The first and last points are kept, so a closed outline stays
// closed.
std::vector<QPointF> simplifySection(const std::vector<QPointF> &points, double tolerance, int depth)
{
    // points: the start point followed by the end point of every segment.
    const size_t segments = points.size() - 1;
    if (segments < 5)
        return points;
    std::vector<QPointF> result{points.front()};
    bool changed = false;
    QPointF s = points.front();
    size_t i = 1;
    while (i < points.size()) {
        std::vector<QPointF> collected;
        QPointF lastWithin;
        size_t lastWithinIndex = 0;
        bool haveWithin = false;
        int outside = 0;
        size_t j = i;
        for (; j < points.size(); ++j) {
            const QPointF p = points[j];
            collected.push_back(p);
            const bool last = j + 1 == points.size();
            if (collected.size() == 1) {
                if (last) {
                    result.push_back(p);
                    i = j + 1;
                    break;
                }
                continue;
            }
            bool within = true;
            for (const QPointF &q : collected)
                if (MathUtil::fuzzyGreater(PointComparison::distanceToLineSquared(q, QLineF(s, p)),
                                           tolerance * tolerance))
                    within = false;
            if (within) {
                haveWithin = true;
                lastWithin = p;
                lastWithinIndex = j;
                outside = 0;
            } else {
                ++outside;
            }
            // A point that fails does not end the reach at once, since a later one may fit again;
            // four failures in a row do. Without any fit, only the next point is taken, so each
            // round advances.
            if (outside >= 4 || last) {
                const QPointF end = haveWithin ? lastWithin : collected.front();
                const size_t endIndex = haveWithin ? lastWithinIndex : i;
                result.push_back(end);
                if (haveWithin)
                    changed = true;
                s = end;
                i = endIndex + 1;
                break;
            }
        }
        if (j >= points.size())
            break;
    }
    // Points dropped in this pass may let the next one join more. Depth starts at 1, which limits
    // this to ten passes.
    if (changed && depth <= 9)
        return simplifySection(result, tolerance * 0.5, depth + 1);
    return result;
}
} // namespace

BT::Path HatchPathsWorker::simplifiedArea(const BT::Path &area, double tolerance)
{
    QPainterPath out;
    out.setFillRule(Qt::OddEvenFill);
    for (const BT::PathSection &section : area.closedSections) {
        if (section.segments.empty())
            continue;
        std::vector<QPointF> points{section.start()};
        for (const BT::PathSegment *segment : section.segments)
            points.push_back(segment->end());
        // Starts at half the tolerance because each pass halves it again: for 2 the passes use 1,
        // 0.5, 0.25 and so on, which add up to less than 2.
        const std::vector<QPointF> simplified = simplifySection(points, tolerance * 0.5, 1);
        out.moveTo(simplified.front());
        for (size_t k = 1; k < simplified.size(); ++k)
            out.lineTo(simplified[k]);
    }
    BT::Path result = BT::fromPainterPath(out);
    // Odd-even filling keeps an outline inside another one a hole, whichever way either runs.
    result.windingFill = false;
    return result;
}

void HatchPathsWorker::finish()
{
    // The blank row supplies the bottom corners of shapes that reach the last row. Without it
    // their outlines could not close, so this has to come before the corners are joined.
    scanRows(m_previousBytes, {}, m_currentRow, m_renderer ? m_renderer->rect().left() : 0, m_corners);
    m_hatchArea = getPathFromVertices(m_corners);
    m_hatchArea = simplifiedArea(m_hatchArea, 2);
    qDebug() << "Time in determining hatch paths:" << m_timer.elapsed() << "ms";
}

double HatchPathsWorker::progress()
{
    // m_bottom is itself a row to scan, hence the + 1; an empty range counts as done.
    const int total = m_bottom - m_top + 1;
    return total > 0 ? std::clamp(double(m_currentRow - m_top) / total, 0.0, 1.0) : 1.0;
}

QString HatchPathsWorker::progressText()
{
    return tr("Determining all filled areas.");
}
