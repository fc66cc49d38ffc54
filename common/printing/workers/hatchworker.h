#pragma once

#include "common/printing/workers/smartworker.h"
#include "common/utilities/vector/path.h"

#include <QRectF>

// The hatch fill of one hatch process on one page (galvo machines only): the
// filled areas are found, then the hatch manager runs the patterns over them.
class HatchWorker : public SmartWorker
{
    // Texts are the print workers' common ones.
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    HatchWorker(DataWorker *parent, const QRectF &pageRect, int pageIndex, ProcessPtr process);
    ~HatchWorker() override;

    double progress() override;
    QString progressText() override;

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override {}

private:
    int m_step = 0;
    std::unique_ptr<DataWorker> m_child;
    QRectF m_pageRect;
    int m_pageIndex;
    ProcessPtr m_process;
    BezierTools::Path m_hatchArea;
};
