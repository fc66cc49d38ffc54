/*
 * Declares the engraving variant of the process loop, which adds the page rectangle to what the
 * base class keeps.
 */
#pragma once

#include "common/printing/workers/processloopworker.h"

#include <QRectF>

// The raster part of a page: an engrave worker per engrave process.
class ProcessLoopWorkerEngrave : public ProcessLoopWorker
{
public:
    ProcessLoopWorkerEngrave(DataWorker *parent, int pageIndex, int processFilter, const QRectF &pageRect,
                             const QPainterPath *fencePath);

protected:
    bool initialize() override;
    // Nothing is closed here: the page worker sends endRaster itself once this loop is done.
    void finish() override {}
    // Adds no reason to skip; nextProcess still leaves out unprintable processes, other types and
    // registration marks.
    bool skipProcess(const SettingsMap &, const ProcessPtr &) override { return false; }
    void beginProcess(const ProcessPtr &process, bool skipped, int processNumber) override;
    void createProcessWorker(const ProcessPtr &process) override;
    bool processChild() override;
    void endProcess() override;

private:
    QRectF m_pageRect;
};
