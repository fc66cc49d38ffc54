#pragma once

#include "common/database/processes/processtimeestimate.h"

#include <memory>

class PageWorker;
class SvgDoc;
class TimeEstimator;

// A time estimate of one process on one page: a page worker over a copy of
// the drawing with that page's content alone (taken on the requesting
// thread, so the editor may go on changing the original) into one time
// estimator.
class PageTimeEstimate : public ProcessTimeEstimate
{
public:
    explicit PageTimeEstimate(const Request &request);
    ~PageTimeEstimate() override;

    bool step() override;
    double seconds() const override;

private:
    std::shared_ptr<SvgDoc> m_document;
    std::shared_ptr<TimeEstimator> m_estimator;
    std::unique_ptr<PageWorker> m_worker;
    std::shared_ptr<QmlStructureProcess> m_process;
    bool m_done = false;
};
