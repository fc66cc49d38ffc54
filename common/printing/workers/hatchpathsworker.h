#pragma once

#include "common/printing/workers/hatchvertex.h"
#include "common/printing/workers/smartworker.h"
#include "common/utilities/vector/path.h"

#include <QElapsedTimer>
#include <QRectF>

class RasterRenderer;

// The filled areas of a hatch process on one page as closed pixel-edge
// polygons: the process is rasterised, the boundary corners of each row pair
// are recorded, chained into polygons and simplified.
class HatchPathsWorker : public SmartWorker
{
    // Texts are the print workers' common ones.
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    HatchPathsWorker(DataWorker *parent, int pageIndex, ProcessPtr process);
    ~HatchPathsWorker() override;

    const BezierTools::Path &hatchArea() const { return m_hatchArea; }
    double progress() override;
    QString progressText() override;

    // Corners of the row pair (previous above, current below) at grid row y.
    static void scanRows(const std::vector<unsigned char> &previous, const std::vector<unsigned char> &current, int y,
                         int x0, std::vector<HatchVertex> &corners);
    BezierTools::Path getPathFromVertices(const std::vector<HatchVertex> &corners);
    static BezierTools::Path simplifiedArea(const BezierTools::Path &area, double tolerance);

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

private:
    int m_pageIndex;
    ProcessPtr m_process;
    QRectF m_contentRect;
    BezierTools::Path m_hatchArea;
    QPointF m_scale;
    std::unique_ptr<RasterRenderer> m_renderer;
    int m_currentRow = 0;
    int m_top = 0;
    int m_bottom = -1;
    std::vector<unsigned char> m_currentBytes;
    std::vector<unsigned char> m_previousBytes;
    std::vector<HatchVertex> m_corners;
    QElapsedTimer m_timer;
};
