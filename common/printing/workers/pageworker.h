#pragma once

#include "common/printing/workers/dataworker.h"

#include <QPainterPath>
#include <QRectF>

#include <set>

class SNode;

// The worker of one job page: checks that the page can be printed, builds
// the stamp fence of stamp jobs, then runs the raster part and the vector
// part through the two process loops.
class PageWorker : public DataWorker
{
    // Texts are the print workers' common ones.
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    // A child of the page loop.
    PageWorker(DataWorker *parent, int processFilter, int pageIndex);
    // The root of a time estimate of one process on one page.
    PageWorker(std::shared_ptr<SvgDoc> document, PrintOutputList outputs, PrintJobSettings jobSettings,
               PrintMachineInfo machineInfo, int processFilter, int pageIndex, bool diagnostics);
    ~PageWorker() override;

    bool checkMachineBounds(const QRectF &rect, bool rotary) const;
    double progress() override;
    QString progressText() override;
    const QRectF &pageRect() const { return m_pageRect; }

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

private:
    std::set<SNode *> pageNodes() const;
    // The parts of the page that its processes burn something of.
    std::set<SNode *> burningNodes() const;
    // Whether the page's clip cuts away some of what its processes print.
    bool cutByPageClip() const;

    int m_stage = 0;
    std::unique_ptr<DataWorker> m_child;
    int m_pageIndex;
    int m_processFilter;
    QRectF m_pageRect;
    QPainterPath m_fencePath;
};
