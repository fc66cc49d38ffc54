/*
 * Keeps the single factory that makes print-time estimates; while none is installed, available()
 * is false and create() returns null.
 */
#include "common/database/processes/processtimeestimate.h"

#include "common/database/processes/installedhook.h"

namespace {
InstalledHook<std::unique_ptr<ProcessTimeEstimate>(const ProcessTimeEstimate::Request &)> &factory()
{
    static InstalledHook<std::unique_ptr<ProcessTimeEstimate>(const ProcessTimeEstimate::Request &)> hook;
    return hook;
}
} // namespace

void ProcessTimeEstimate::setFactory(Factory f)
{
    factory().set(std::move(f));
}

bool ProcessTimeEstimate::available()
{
    return bool(factory().get());
}

std::unique_ptr<ProcessTimeEstimate> ProcessTimeEstimate::create(const Request &request)
{
    // Fetched once into a local, so the test and the call use the same factory.
    const Factory f = factory().get();
    return f ? f(request) : nullptr;
}
