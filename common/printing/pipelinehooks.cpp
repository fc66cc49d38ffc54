/*
 * Registers two functions that capture nothing, one building a PageTimeEstimate and one computing
 * paths for a set of nodes, so code that must not depend on the print pipeline can still call it.
 */
#include "common/printing/pipelinehooks.h"

#include "common/database/processes/registrationcenters.h"
#include "common/printing/pagetimeestimate.h"
#include "common/printing/workers/getpathsworker.h"

void PipelineHooks::install()
{
    ProcessTimeEstimate::setFactory(
        [](const ProcessTimeEstimate::Request &request) -> std::unique_ptr<ProcessTimeEstimate> {
            return std::make_unique<PageTimeEstimate>(request);
        });
    RegistrationCenters::setFunction(
        [](const std::shared_ptr<SvgDoc> &document, int page, const std::set<SNode *> &nodes) {
            return GetPathsWorker::computePaths(document, page, nodes);
        });
}
