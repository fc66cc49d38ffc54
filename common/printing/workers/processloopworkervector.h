#pragma once

#include "common/printing/workers/processloopworker.h"

#include <QRectF>

// The vector part of a page: a vector worker per vector process, a hatch
// worker per hatch process.
class ProcessLoopWorkerVector : public ProcessLoopWorker
{
public:
    ProcessLoopWorkerVector(DataWorker *parent, const QRectF &pageRect, const QPainterPath *fencePath, int pageIndex,
                            int processFilter);

protected:
    bool initialize() override;
    void finish() override {}
    bool skipProcess(const SettingsMap &, const ProcessPtr &) override { return false; }
    void beginProcess(const ProcessPtr &process, bool skipped, int processNumber) override;
    void createProcessWorker(const ProcessPtr &process) override;
    bool processChild() override;
    void endProcess() override;

private:
    QRectF m_pageRect;
};
