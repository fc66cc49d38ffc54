#pragma once

#include "common/printing/hatching/hatchpattern.h"
#include "common/printing/hatching/hatchtypes.h"
#include "common/utilities/vector/path.h"
#include "common/utilities/vector/subpath.h"

#include <QElapsedTimer>
#include <QTransform>

// The scan-line engine of the hatch patterns: the areas rotated into a frame
// where lines are horizontal, scan lines walked through each shape and the
// inside spans computed under the shape's fill rule.
class HatchBasic : public HatchPattern
{
public:
    HatchBasic(DataWorker *parent, const QXmlStreamAttributes &attributes, const BezierTools::Path &areaPath,
               const QPointF &baseResolution, const QPointF &resolution, bool isolateShapes, bool outlinePresent);

    double progress() override;
    QString progressText() override { return QString(); }
    // The crossings of a scan line at height y through the edges (sorted by
    // their smaller y), with the inside flags for the fill rule.
    static HatchScanLine scanLine(const std::vector<HatchSegment> &edges, double y, bool winding);
    double step() const { return m_step; }
    const std::vector<SubPath> &shapes() const { return m_shapes; }

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

    virtual void startShape();
    virtual bool isOutlineOnly() const { return false; }
    virtual bool usesScanLines() const { return true; }
    virtual bool isLineReversed(int lineIndex) const = 0;
    virtual void addScanLine(int lineIndex, const HatchScanLine &line, const QList<QPolygonF> &polygons,
                             QVector<qint32> &reversedPolygons, double step) = 0;
    virtual bool finishShape(const QList<QPolygonF> &polygons, QVector<qint32> &reversedPolygons, double step) = 0;

    void endShape();

    BezierTools::Path m_areaPath;
    bool m_isolateShapes;
    bool m_outlinePresent;
    QRectF m_bounds;
    QPointF m_resolution;
    QTransform m_toDots;
    QTransform m_fromDots;
    std::vector<SubPath> m_shapes;
    int m_shapeIndex = 0;
    int m_lineIndex = 0;
    double m_currentY = 0;
    SubPath m_currentShape;
    QList<QPolygonF> m_polygons;
    std::vector<HatchSegment> m_edges;
    QPainterPath m_shapePath;
    QPainterPath m_linesPath;
    double m_startY = 0;
    double m_endY = 0;
    double m_step = 1;
    bool m_noLines = false;
    QElapsedTimer m_timer;
};
