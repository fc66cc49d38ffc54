/*
 * Takes the document's pages one after the other, gives each page that is not ignored its own
 * PageWorker and tells the outputs when a further active page starts. m_pageIndex runs over all
 * pages, while m_activePage leaves out the ignored ones. doWork drives the current worker and
 * calls nextPage once it is done, until the index has passed the last page.
 */
#include "common/printing/workers/pageloopworker.h"

#include "common/printing/workers/pageworker.h"
#include "common/svg/svgdoc.h"

#include <algorithm>

PageLoopWorker::PageLoopWorker(DataWorker *parent) : DataWorker(parent, 1) {}

PageLoopWorker::~PageLoopWorker() = default;

int PageLoopWorker::pageCount() const
{
    return m_document ? m_document->getPageCount() : 0;
}

bool PageLoopWorker::initialize()
{
    if (pageCount() <= 0)
        return false;
    m_pageIndex = -1;
    m_activePage = -1;
    nextPage();
    return m_pageIndex >= 0 && m_pageIndex < pageCount();
}

void PageLoopWorker::nextPage()
{
    ++m_pageIndex;
    if (m_pageIndex < pageCount() && m_document->ignorePage(m_pageIndex)) {
        // An ignored page has no worker, which doWork takes as done, so its next call moves on.
        m_pageWorker.reset();
        return;
    }
    ++m_activePage;
    // The outputs are told between active pages only: with three of them, 1 and 2 pass, while 0
    // (the first page) and 3 (the step past the end) do not.
    if (m_activePage >= 1 && m_activePage <= m_document->activePageCount() - 1)
        for (const auto &output : m_outputs)
            output->nextPage();
    if (m_pageIndex < pageCount())
        m_pageWorker = std::make_unique<PageWorker>(this, -1, m_pageIndex);
    else
        m_pageWorker.reset();
}

bool PageLoopWorker::doWork()
{
    if (m_pageIndex < 0 || m_pageIndex >= pageCount())
        return true;
    if (!m_pageWorker || m_pageWorker->process())
        nextPage();
    return false;
}

void PageLoopWorker::finish()
{
    for (const auto &output : m_outputs)
        output->endJob();
}

double PageLoopWorker::progress()
{
    const int count = pageCount();
    if (count <= 0)
        return 1;
    // Before the first page and after the last one the index lies outside
    // the document: the fraction stays within 0..1.
    const double done = (m_pageIndex + (m_pageWorker ? m_pageWorker->progress() : 0.0)) / count;
    return std::clamp(done, 0.0, 1.0);
}

QString PageLoopWorker::progressText()
{
    // The page named is always one of the document's pages.
    const int page = std::clamp(m_pageIndex + 1, 1, std::max(pageCount(), 1));
    const QString own = tr("Generating page %1 of %2.").arg(page).arg(pageCount());
    return m_pageWorker ? joinProgressText(own, m_pageWorker->progressText()) : own;
}
