#pragma once

#include "common/utilities/vector/path.h"
#include "common/utilities/vector/pathsection.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <memory>

class QPainter;

namespace Debug {

// A picture with a painter that draws geometry and raster rows in a job's
// coordinates (scaled to pixels, the area's top-left corner at pixel 0, 0)
// and saves it to a file. Belongs to the thread that made it.
class ImageDebugger : public QImage
{
public:
    ImageDebugger(const QRectF &jobArea, double scaleX, double scaleY, int margin, bool transparent);
    ~ImageDebugger();
    ImageDebugger(const ImageDebugger &) = delete;
    ImageDebugger &operator=(const ImageDebugger &) = delete;

    QRectF area() const { return m_area; }
    QTransform transform() const { return m_transform; }
    // A job point in pixels.
    QPointF map(const QPointF &point) const;

    void setPen(const QColor &color, double width, bool dashed);
    void setBrush(const QColor &color, double opacity);

    void drawPoint(const QPointF &point, double radius, const QColor &color, double penWidth, bool dashed,
                   bool scaleRadius);
    void drawPoints(const QList<QPointF> &points, double radius, double radiusStep, const QColor &color,
                    double penWidth, bool dashed, bool scaleRadius);
    void drawLine(const QLineF &line, const QColor &color, double width, bool dashed);
    void drawLine(const QPointF &a, const QPointF &b, const QColor &color, double width, bool dashed);
    void drawPath(const QPainterPath &path, const QColor &color, double width, bool dashed, bool markNodes);
    void drawPath(const BezierTools::Path &path, const QColor &color, double width, bool dashed, bool markNodes);
    void drawPaths(const QList<QPainterPath> &paths, const QColor &color, double width, bool dashed, bool markNodes);
    void drawPaths(const QList<BezierTools::Path> &paths, const QColor &color, double width, bool dashed,
                   bool markNodes);
    void drawSections(const QList<BezierTools::PathSection> &sections, const QColor &color, double width, bool dashed);
    void drawSection(const BezierTools::PathSection &section, const QColor &color, double width, bool dashed);
    void drawSegment(const BezierTools::PathSegment &segment, const QColor &color, double width, bool dashed);
    void drawPolygon(const QPolygonF &polygon, const QColor &color, double width, bool dashed);
    void drawPolygons(const QList<QPolygonF> &polygons, const QColor &color, double width, bool dashed);
    void drawPolyline(const QPolygonF &polygon, const QColor &color, double width, bool dashed);
    void drawPolylines(const QList<QPolygonF> &polygons, const QColor &color, double width, bool dashed);
    void drawRect(const QRectF &rect, const QColor &color, double width, bool dashed);
    void drawText(const QPointF &point, const QString &text, int pointSize, const QColor &color);

    // One raster row of 1-bit pixels (bit 7 of the first byte first) at
    // pixel row y from pixel column x. With shift the position is taken in
    // the job's pixel grid and moved by the area's top-left corner.
    void drawBitRow(const QByteArray &bytes, int x, int y, bool shift, const QColor &onColor, bool drawOff,
                    const QColor &offColor);
    // One raster row of 8-bit values: v != 0 paints the grey 255 - v.
    void drawGrayRow(const QByteArray &bytes, int x, int y, bool shift, bool drawZero, const QColor &zeroColor);

    bool save(const QString &fileName);

private:
    QPainterPath mapPath(const QPainterPath &path) const;
    QPolygonF mapPolygon(const QPolygonF &polygon) const;
    void setPixelSafe(int x, int y, const QColor &color);

    std::unique_ptr<QPainter> m_painter;
    QTransform m_transform;
    QRectF m_area;
};

}
