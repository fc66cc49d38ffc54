/*
 * Turns an area into hatch lines, one scan line per doWork call. initialize scales the area to
 * dots and rotates it so that the lines run horizontally; startShape then prepares the edges and
 * line range of one shape. doWork finds the inside spans with scanLine and hands them to the
 * subclass through addScanLine, until endShape stores the collected path as a chunk and moves on
 * to the next shape. The chunks stay in the rotated dot frame until finish maps them back, so it
 * must run once, after the last shape.
 */
#include "common/printing/hatching/hatchbasic.h"

#include "common/svg/svgdoc.h"
#include "common/utilities/common/mathutil.h"
#include "common/utilities/vector/qpolygontools.h"

#include <algorithm>
#include <cmath>

HatchBasic::HatchBasic(DataWorker *parent, const QXmlStreamAttributes &attributes, const BezierTools::Path &areaPath,
                       const QPointF &baseResolution, const QPointF &resolution, bool isolateShapes,
                       bool outlinePresent)
    : HatchPattern(parent, attributes), m_areaPath(areaPath), m_isolateShapes(isolateShapes),
      m_outlinePresent(outlinePresent), m_resolution(resolution)
{
    const double bx = baseResolution.x() != 0 ? baseResolution.x() : 1;
    const double by = baseResolution.y() != 0 ? baseResolution.y() : 1;
    // Converts from base resolution to dots: a base of 100 and a resolution of 500 scale by 5. A
    // zero base counts as 1.
    m_toDots = QTransform::fromScale(resolution.x() / bx, resolution.y() / by);
    const double sx = m_document ? m_document->scaleX() : 1;
    const double sy = m_document ? m_document->scaleY() : 1;
    m_fromDots = QTransform::fromScale(resolution.x() != 0 ? sx / resolution.x() : 1,
                                       resolution.y() != 0 ? sy / resolution.y() : 1);
}

bool HatchBasic::initialize()
{
    m_timer.restart();
    if (!std::isfinite(angle) || !std::isfinite(spacing)) {
        qWarning() << "Hatch pattern skipped, its angle or spacing is not a number:" << name;
        // With no shapes left, the first doWork call reports that it is done.
        m_shapes.clear();
        m_shapeIndex = 0;
        return true;
    }
    m_bounds = m_toDots.mapRect(m_areaPath.boundingRect());
    const QPointF centre = m_bounds.center();
    SubPath rotated(m_areaPath, m_toDots);
    // Turns about the centre of the unrotated bounds; finish uses the same centre with the
    // opposite angle, so m_bounds must not change in between.
    QTransform rotation;
    rotation.translate(centre.x(), centre.y());
    rotation.rotate(angle, Qt::ZAxis);
    rotation.translate(-centre.x(), -centre.y());
    for (Shape &shape : rotated.shapes) {
        shape.setOutline(rotation.map(shape.outline));
        for (QPolygonF &hole : shape.holes)
            hole = rotation.map(hole);
    }
    m_shapes.clear();
    // Isolated shapes each get their own line range and chunk; otherwise the whole area is scanned
    // as one shape.
    if (m_isolateShapes) {
        for (const SubPath &s : SubPath::separate(QPolygonTools::simplifyAllSubpaths({rotated})))
            m_shapes.push_back(s);
    } else {
        m_shapes.push_back(rotated);
    }
    m_shapeIndex = 0;
    m_lineIndex = 0;
    startShape();
    return true;
}

void HatchBasic::startShape()
{
    m_noLines = false;
    if (m_shapeIndex >= int(m_shapes.size()))
        return;
    m_currentShape = m_shapes[size_t(m_shapeIndex)];
    m_polygons.clear();
    for (const Shape &shape : m_currentShape.shapes) {
        m_polygons << shape.outline;
        for (const QPolygonF &hole : shape.holes)
            m_polygons << hole;
    }
    m_edges.clear();
    for (int i = 0; i < m_polygons.size(); ++i) {
        const QPolygonF &polygon = m_polygons[i];
        // An edge carries the index of its end point, so index 0 is the edge that closes the
        // polygon from its last point.
        for (int j = 0; j < polygon.size(); ++j)
            m_edges.push_back({i, j, polygon[j == 0 ? polygon.size() - 1 : j - 1], polygon[j]});
    }
    // scanLine stops at the first edge that starts below the line, which is only right in this
    // order.
    std::sort(m_edges.begin(), m_edges.end(), [](const HatchSegment &a, const HatchSegment &b) {
        return std::min(a.start.y(), a.end.y()) < std::min(b.start.y(), b.end.y());
    });
    m_shapePath = QPainterPath();
    for (const QPolygonF &polygon : m_polygons)
        m_shapePath.addPolygon(polygon);
    m_linesPath = QPainterPath();
    if (!usesScanLines())
        return;
    QRectF box;
    for (const QPolygonF &polygon : m_polygons) {
        const QRectF r = polygon.boundingRect();
        if (r.width() == 0 && r.height() == 0)
            continue;
        box = box.isNull() ? r : box.united(r);
    }
    // The direction across the lines weighs the two resolutions: at 0 degrees the density is the y
    // resolution, at 90 degrees the x resolution.
    const QPointF direction = QTransform().rotate(angle).map(QPointF(0, 1));
    const double density = std::sqrt(std::pow(m_resolution.y() * direction.y(), 2) +
                                     std::pow(m_resolution.x() * direction.x(), 2));
    const double top = box.top();
    const double bottom = box.bottom();
    const double lines = density * spacing;
    // The spacing is adjusted to fit a whole number of steps. A height of 1020 dots and a wanted
    // 50 give 20.4, rounded to 20, so the step becomes 51. A zero or negative spacing leaves n at
    // 0 and the step at one dot.
    const double n = lines > 0 ? std::trunc(std::round((bottom - top) / lines)) : 0;
    m_step = n > 0 && std::isfinite(n) ? (bottom - top) / n : 1.0;
    if (n == 0 && lines > 0 && std::isfinite(lines)) {
        // A shape less than half the spacing across gets one line through
        // its middle (none inside its outline), not lines at the finest
        // step of a dot.
        m_step = lines;
        m_startY = (top + bottom) / 2;
        m_endY = m_outlinePresent ? top : m_startY + m_step / 2;
    } else if (m_outlinePresent) {
        m_startY = top + m_step;
        m_endY = bottom - m_step / 2;
    } else {
        m_startY = top;
        m_endY = bottom + m_step / 2;
    }
    m_currentY = m_startY;
    // Values that give no usable lines (an angle or spacing that is not a
    // number, a line count beyond any machine) end the shape without lines
    // instead of scanning without end.
    m_noLines = !std::isfinite(m_startY) || !std::isfinite(m_endY) || !std::isfinite(m_step) || m_step <= 0 ||
                (m_endY - m_startY) / m_step > 1e7;
    if (m_noLines)
        qWarning() << "Hatch pattern skipped, its values give no usable lines:" << name << spacing << angle;
}

// Finds where the line at height y meets the edges, then reduces the crossings to pairs that
// enclose the inside spans.
HatchScanLine HatchBasic::scanLine(const std::vector<HatchSegment> &edges, double y, bool winding)
{
    HatchScanLine line;
    line.y = y;
    for (const HatchSegment &edge : edges) {
        double y1 = edge.start.y();
        double y2 = edge.end.y();
        const double x1 = edge.start.x();
        const double x2 = edge.end.x();
        if (MathUtil::fuzzyLess(std::max(y1, y2), y))
            continue;
        if (MathUtil::fuzzyGreater(std::min(y1, y2), y))
            break;
        // An end point on the line is moved just past it, by 2e-7 at y = 1000. At positive y, a
        // corner between an edge above and an edge below then counts once, not twice, and a
        // horizontal edge stays level and is skipped.
        if (MathUtil::fuzzyEqual(y1, y))
            y1 += 2e-10 * std::max(y, y1);
        if (MathUtil::fuzzyEqual(y2, y))
            y2 += 2e-10 * std::max(y, y2);
        if (MathUtil::fuzzyEqual(y1, y2))
            continue;
        if (std::min(y1, y2) <= y && y <= std::max(y1, y2)) {
            HatchCrossing c;
            c.x = (y - y1) / (y2 - y1) * (x2 - x1) + x1;
            c.polygon = edge.polygon;
            // Both indices derive from the edge's end point, so the closing edge gives -1 for its
            // start.
            c.pointBefore = y == y2 ? edge.point : edge.point - 1;
            c.pointAfter = y == y1 ? edge.point - 1 : edge.point;
            c.upward = y1 > y2;
            line.crossings << c;
        }
    }
    std::stable_sort(line.crossings.begin(), line.crossings.end(),
                     [](const HatchCrossing &a, const HatchCrossing &b) { return a.x < b.x; });
    // spanInside describes the stretch from the previous crossing to this one, so the winding sum
    // is read before this crossing is added.
    int sum = 0;
    for (int i = 0; i < line.crossings.size(); ++i) {
        HatchCrossing &c = line.crossings[i];
        if (winding) {
            c.spanInside = sum != 0;
            sum += c.upward ? 1 : -1;
        } else {
            c.spanInside = i >= 1 && (i % 2) == 1;
        }
    }
    // Neighbouring stretches of the same kind are merged by dropping the crossing between them.
    // Under the winding rule, two nested outlines with the same direction give the flags 0, 1, 1,
    // 1, and only the outermost two crossings remain.
    for (int i = 1; i < line.crossings.size();) {
        if (line.crossings[i].spanInside == line.crossings[i - 1].spanInside)
            line.crossings.removeAt(i - 1);
        else
            ++i;
    }
    // A trailing crossing that ends no inside span would have no partner; without it the count is
    // even.
    while (!line.crossings.isEmpty() && !line.crossings.last().spanInside)
        line.crossings.removeLast();
    return line;
}

// Returns true only when there is nothing left to do.
bool HatchBasic::doWork()
{
    if (m_shapeIndex >= int(m_shapes.size()))
        return true;
    if (isOutlineOnly()) {
        m_linesPath = m_shapePath;
        endShape();
        return false;
    }
    if (!usesScanLines())
        return true;
    // Written as a negation so that a NaN position ends the shape too.
    if (m_noLines || !(m_currentY <= m_endY)) {
        endShape();
        return false;
    }
    const HatchScanLine line = scanLine(m_edges, m_currentY, m_currentShape.fillRule != 0);
    addScanLine(m_lineIndex, line, m_polygons, m_currentShape.extraValues, m_step);
    if (m_lineIndex % 500 == 0 && m_endY != m_startY)
        qDebug().noquote() << "Hatching Progress:"
                           << QString::number((m_currentY - m_startY) / (m_endY - m_startY) * 100, 'f', 2);
    ++m_lineIndex;
    m_currentY += m_step;
    return false;
}

void HatchBasic::endShape()
{
    // On false nothing advances, so the next doWork call comes back here and a pattern can finish
    // a shape in several calls.
    if (!finishShape(m_polygons, m_currentShape.extraValues, m_step))
        return;
    chunks.push_back({m_shapePath, m_linesPath});
    ++m_shapeIndex;
    m_currentY = m_startY;
    m_lineIndex = 0;
    startShape();
}

void HatchBasic::finish()
{
    const QPointF centre = m_bounds.center();
    QTransform back;
    back.translate(centre.x(), centre.y());
    back.rotate(-angle, Qt::ZAxis);
    back.translate(-centre.x(), -centre.y());
    // The rotation is undone first, while the coordinates are still dots, because the centre is in
    // dots as well.
    const QTransform t = back * m_fromDots;
    for (auto &chunk : chunks) {
        chunk.outline = t.map(chunk.outline);
        chunk.path = t.map(chunk.path);
    }
    qDebug() << "Time in Processing Hatching Pattern:" << m_timer.elapsed();
}

// Covers the current shape only, so it starts again with each shape; the test avoids dividing by
// an empty range.
double HatchBasic::progress()
{
    if (isOutlineOnly() || !usesScanLines() || MathUtil::fuzzyEqual(m_endY, m_startY))
        return 1;
    return std::clamp((m_currentY - m_startY) / (m_endY - m_startY), 0.0, 1.0);
}
