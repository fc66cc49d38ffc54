#pragma once

#include "common/printing/workers/dataworker.h"

#include <QPainterPath>
#include <QRectF>

class EngraveLineWorker;

// The worker of one engrave process on one page: checks the machine and the
// stamp fence, then drives the line worker.
class EngraveWorker : public DataWorker
{
    // Texts are the print workers' common ones.
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    EngraveWorker(DataWorker *parent, int pageIndex, ProcessPtr process, bool severalProcesses,
                  const QRectF &pageRect, const QPainterPath *fencePath);
    ~EngraveWorker() override;

    double progress() override;
    QString progressText() override;

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override {}

private:
    int m_pageIndex;
    ProcessPtr m_process;
    bool m_severalProcesses;
    QRectF m_pageRect;
    bool m_stampFence;
    const QPainterPath *m_fencePath;
    int m_stage = 0;
    std::unique_ptr<EngraveLineWorker> m_lineWorker;
};
