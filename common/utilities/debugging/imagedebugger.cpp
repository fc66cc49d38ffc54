/*
 * Draws job geometry onto an in-memory picture that can then be saved. The object is itself the
 * QImage, and one painter stays open on it from the constructor to the destructor. Vector shapes
 * come in job coordinates and pass through map() or mapPath(), which scale them and shift them by
 * the corner of m_area; pen widths are in pixels. Raster rows bypass the painter and the scaling
 * and set pixels directly. Pen, brush and font carry over from one call to the next, except that
 * drawPath() puts the brush back.
 */
#include "common/utilities/debugging/imagedebugger.h"

#include "common/utilities/vector/beziertools.h"

#include <QDebug>
#include <QPainter>

#include <cmath>

namespace Debug {

ImageDebugger::ImageDebugger(const QRectF &jobArea, double scaleX, double scaleY, int margin, bool transparent)
    : QImage()
    , m_transform(QTransform::fromScale(scaleX, scaleY))
{
    // The margin is added after scaling, so it is in pixels: a 10 by 5 area at the origin with
    // scale 20 and margin 10 gives m_area a corner at (-10, -10) and a size of 220 by 120, and job
    // point (0, 0) lands on pixel (10, 10).
    m_area = m_transform.mapRect(jobArea).adjusted(-margin, -margin, margin, margin);
    const QSize size(qRound(m_area.width()), qRound(m_area.height()));
    QImage picture(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    picture.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    QImage::operator=(picture);
    // Opened last, since the assignment above replaces the pixel buffer that the painter works on.
    m_painter = std::make_unique<QPainter>(this);
}

ImageDebugger::~ImageDebugger()
{
    if (m_painter)
        m_painter->end();
}

QPointF ImageDebugger::map(const QPointF &point) const
{
    return m_transform.map(point) - m_area.topLeft();
}

QPainterPath ImageDebugger::mapPath(const QPainterPath &path) const
{
    // QTransform products apply the left factor first, so this scales and then shifts, as map()
    // does for a single point.
    return (m_transform * QTransform::fromTranslate(-m_area.left(), -m_area.top())).map(path);
}

void ImageDebugger::setPen(const QColor &color, double width, bool dashed)
{
    QPen pen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // Dash lengths count in pen widths: at width 3 the pattern is 6 pixels on and 6 off, before
    // the square caps lengthen each dash.
    if (dashed)
        pen.setDashPattern({2, 2});
    m_painter->setPen(pen);
}

void ImageDebugger::setBrush(const QColor &color, double opacity)
{
    QColor c = color;
    c.setAlphaF(opacity);
    m_painter->setBrush(QBrush(c));
}

void ImageDebugger::drawPoint(const QPointF &point, double radius, const QColor &color, double penWidth, bool dashed,
                              bool scaleRadius)
{
    setPen(color, penWidth, dashed);
    double rx = radius;
    double ry = radius;
    // Unscaled, the radius is in pixels. Scaled, it follows each axis: radius 2 with scales 3 and
    // 1 becomes an ellipse with radii 6 and 2.
    if (scaleRadius) {
        rx = m_transform.map(QPointF(radius, 0)).x();
        ry = m_transform.map(QPointF(0, radius)).y();
    }
    m_painter->drawEllipse(map(point), rx, ry);
}

void ImageDebugger::drawPoints(const QList<QPointF> &points, double radius, double radiusStep, const QColor &color,
                               double penWidth, bool dashed, bool scaleRadius)
{
    // The radius changes along the list, which shows the order of the points: 2 with a step of 0.5
    // gives 2, 2.5, 3.
    for (const QPointF &point : points) {
        drawPoint(point, radius, color, penWidth, dashed, scaleRadius);
        radius += radiusStep;
    }
}

void ImageDebugger::drawLine(const QLineF &line, const QColor &color, double width, bool dashed)
{
    setPen(color, width, dashed);
    m_painter->drawLine(QLineF(map(line.p1()), map(line.p2())));
}

void ImageDebugger::drawLine(const QPointF &a, const QPointF &b, const QColor &color, double width, bool dashed)
{
    drawLine(QLineF(a, b), color, width, dashed);
}

void ImageDebugger::drawPath(const QPainterPath &path, const QColor &color, double width, bool dashed, bool markNodes)
{
    const QPainterPath mapped = mapPath(path);
    setPen(color, width, dashed);
    m_painter->save();
    // Keeps a brush set earlier from filling the path; restore() brings that brush back, while the
    // pen set before save() stays.
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawPath(mapped);
    if (markNodes) {
        QColor opaque = color;
        opaque.setAlpha(255);
        m_painter->setPen(Qt::NoPen);
        m_painter->setBrush(opaque);
        const double radius = 5 * width;
        // Marks the nodes and leaves out Bezier control points. A move and one cubic give elements
        // 0 move, 1 CurveTo, 2 and 3 data: 3 looks back at 1 and is marked, 2 looks back at 0 and
        // is not.
        for (int i = 0; i < mapped.elementCount(); ++i) {
            const QPainterPath::Element e = mapped.elementAt(i);
            bool onCurve = e.isMoveTo() || e.isLineTo();
            // The end point of a curve is the second data element after it.
            if (e.type == QPainterPath::CurveToDataElement && i >= 2
                && mapped.elementAt(i - 2).type == QPainterPath::CurveToElement)
                onCurve = true;
            if (onCurve)
                m_painter->drawEllipse(QPointF(e.x, e.y), radius, radius);
        }
    }
    m_painter->restore();
}

void ImageDebugger::drawPath(const BezierTools::Path &path, const QColor &color, double width, bool dashed,
                             bool markNodes)
{
    drawPath(BezierTools::toPainterPath(path), color, width, dashed, markNodes);
}

void ImageDebugger::drawPaths(const QList<QPainterPath> &paths, const QColor &color, double width, bool dashed,
                              bool markNodes)
{
    for (const QPainterPath &path : paths)
        drawPath(path, color, width, dashed, markNodes);
}

void ImageDebugger::drawPaths(const QList<BezierTools::Path> &paths, const QColor &color, double width, bool dashed,
                              bool markNodes)
{
    for (const BezierTools::Path &path : paths)
        drawPath(path, color, width, dashed, markNodes);
}

void ImageDebugger::drawSections(const QList<BezierTools::PathSection> &sections, const QColor &color, double width,
                                 bool dashed)
{
    QPainterPath path;
    for (const BezierTools::PathSection &section : sections)
        path.addPath(BezierTools::sectionToPainterPath(section, false, false));
    drawPath(path, color, width, dashed, false);
}

void ImageDebugger::drawSection(const BezierTools::PathSection &section, const QColor &color, double width, bool dashed)
{
    drawSections({section}, color, width, dashed);
}

void ImageDebugger::drawSegment(const BezierTools::PathSegment &segment, const QColor &color, double width, bool dashed)
{
    drawSection(BezierTools::PathSection(std::vector<BezierTools::PathSegment *>{segment.clone()}), color, width,
                dashed);
}

QPolygonF ImageDebugger::mapPolygon(const QPolygonF &polygon) const
{
    QPolygonF mapped;
    for (const QPointF &p : polygon)
        mapped << map(p);
    return mapped;
}

void ImageDebugger::drawPolygon(const QPolygonF &polygon, const QColor &color, double width, bool dashed)
{
    setPen(color, width, dashed);
    // Fills with whatever brush the painter holds; under the odd-even rule, areas the outline
    // encloses twice stay unfilled.
    m_painter->drawPolygon(mapPolygon(polygon), Qt::OddEvenFill);
}

void ImageDebugger::drawPolygons(const QList<QPolygonF> &polygons, const QColor &color, double width, bool dashed)
{
    for (const QPolygonF &polygon : polygons)
        drawPolygon(polygon, color, width, dashed);
}

void ImageDebugger::drawPolyline(const QPolygonF &polygon, const QColor &color, double width, bool dashed)
{
    setPen(color, width, dashed);
    m_painter->drawPolyline(mapPolygon(polygon));
}

void ImageDebugger::drawPolylines(const QList<QPolygonF> &polygons, const QColor &color, double width, bool dashed)
{
    for (const QPolygonF &polygon : polygons)
        drawPolyline(polygon, color, width, dashed);
}

void ImageDebugger::drawRect(const QRectF &rect, const QColor &color, double width, bool dashed)
{
    drawPolygon(QPolygonF(rect), color, width, dashed);
}

void ImageDebugger::drawText(const QPointF &point, const QString &text, int pointSize, const QColor &color)
{
    m_painter->setPen(QPen(color, 1));
    m_painter->setBrush(color);
    QFont font;
    font.setPointSize(pointSize);
    m_painter->setFont(font);
    m_painter->drawText(map(point) + QPointF(10, 0), text);
}

void ImageDebugger::setPixelSafe(int x, int y, const QColor &color)
{
    // setPixelColor() warns about positions outside the picture, so rows that run over an edge are
    // clipped here.
    if (x >= 0 && y >= 0 && x < width() && y < height())
        setPixelColor(x, y, color);
}

void ImageDebugger::drawBitRow(const QByteArray &bytes, int x, int y, bool shift, const QColor &onColor, bool drawOff,
                               const QColor &offColor)
{
    // shift moves the row by the area's corner and scales nothing, so x and y must already be in
    // scaled units. With m_area.left() at -10, x 0 becomes 10.
    if (shift) {
        x -= qRound(m_area.left());
        y -= qRound(m_area.top());
    }
    if (y < 0 || y >= height())
        return;
    QColor on = onColor;
    on.setAlpha(255);
    for (int i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        for (int bit = 0; bit < 8; ++bit) {
            // The highest bit is the leftmost pixel: byte 0xA0 at x 3 sets pixels 3 and 5.
            const bool set = byte & (0x80 >> bit);
            if (set)
                setPixelSafe(x + i * 8 + bit, y, on);
            else if (drawOff)
                setPixelSafe(x + i * 8 + bit, y, offColor);
        }
    }
}

void ImageDebugger::drawGrayRow(const QByteArray &bytes, int x, int y, bool shift, bool drawZero,
                                const QColor &zeroColor)
{
    if (shift) {
        x -= qRound(m_area.left());
        y -= qRound(m_area.top());
    }
    if (y < 0 || y >= height())
        return;
    for (int i = 0; i < bytes.size(); ++i) {
        const int v = static_cast<unsigned char>(bytes.at(i));
        // Higher values are darker: 255 draws black and 1 nearly white (254), while 0 leaves the
        // pixel as it was unless drawZero asks for zeroColor.
        if (v != 0)
            setPixelSafe(x + i, y, QColor(255 - v, 255 - v, 255 - v));
        else if (drawZero)
            setPixelSafe(x + i, y, zeroColor);
    }
}

bool ImageDebugger::save(const QString &fileName)
{
    // Painting is flushed when the picture is copied for saving.
    const bool ok = QImage::save(fileName);
    if (!ok)
        qCritical() << "Could not save image:" << fileName;
    return ok;
}

}
