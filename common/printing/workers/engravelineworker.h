#pragma once

#include "common/printing/dithering/buffer.h"
#include "common/printing/workers/smartworker.h"

#include <QElapsedTimer>
#include <QPainterPath>
#include <QRectF>

class DitherInterface;
class RasterRenderer;

// The raster lines of one engrave process on one page: one device row per
// step, rendered, dithered, trimmed of blank ends and sent to every output.
class EngraveLineWorker : public SmartWorker
{
    // Texts are the print workers' common ones.
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    EngraveLineWorker(DataWorker *parent, int pageIndex, ProcessPtr process, const QPainterPath *fencePath,
                      double fenceMargin);
    ~EngraveLineWorker() override;

    double progress() override;
    QString progressText() override;
    const RasterRenderer *renderer() const { return m_renderer.get(); }

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

private:
    void setRow(int row);
    bool advance(bool changeDirection);

    int m_pageIndex;
    ProcessPtr m_process;
    QRectF m_region;
    const QPainterPath *m_fencePath;
    double m_fenceMargin;
    std::unique_ptr<DitherInterface> m_ditherer;
    std::unique_ptr<RasterRenderer> m_renderer;
    Buffer m_buffer;
    bool m_bottomUp = false;
    bool m_forward = true;
    bool m_unidirectional = false;
    bool m_fullWidth = false;
    int m_currentRow = 0;
    int m_topRow = 0;
    int m_bottomRow = -1;
    int m_step = 1;
    int m_neighbours = 0;
    int m_skipLines = 0;
    int m_skipOffset = 0;
    bool m_skipping = false;
    QElapsedTimer m_totalTimer;
    QElapsedTimer m_logTimer;
};
