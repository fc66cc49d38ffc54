#pragma once

#include "common/printing/workers/smartworker.h"
#include "common/utilities/vector/pathgroup.h"

#include <QPainterPath>
#include <QRectF>

class GetPathsWorker;

// The vector cut of one vector process on one page: extracted strokes, the
// process's passes, ordered and joined into one path for every output.
class VectorWorker : public SmartWorker
{
public:
    VectorWorker(DataWorker *parent, const QRectF &pageRect, int pageIndex, ProcessPtr process,
                 const QPainterPath *fence);
    ~VectorWorker() override;

    double progress() override;
    QString progressText() override;
    const QPainterPath &outputPath() const { return m_outputPath; }

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

private:
    void orderAndEmit();

    int m_step = 0;
    std::unique_ptr<GetPathsWorker> m_pathWorker;
    QRectF m_pageRect;
    int m_pageIndex;
    ProcessPtr m_process;
    const QPainterPath *m_fence;
    std::vector<BezierTools::PathGroup> m_groups;
    QPainterPath m_outputPath;
    bool m_allowBezier = false;
    int m_laserType = 0;
    double m_speed = 0;
};
