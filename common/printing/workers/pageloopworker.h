#pragma once

#include "common/printing/workers/dataworker.h"

class PageWorker;

// Walks the pages of a job's document and runs a page worker for every page
// that is not ignored.
class PageLoopWorker : public DataWorker
{
    // Texts are the print workers' common ones.
    Q_DECLARE_TR_FUNCTIONS(DataWorker)

public:
    explicit PageLoopWorker(DataWorker *parent);
    ~PageLoopWorker() override;

    double progress() override;
    QString progressText() override;

protected:
    bool initialize() override;
    bool doWork() override;
    void finish() override;

private:
    void nextPage();
    int pageCount() const;

    int m_pageIndex = -1;
    int m_activePage = -1;
    std::unique_ptr<PageWorker> m_pageWorker;
};
