#include "common/database/processes/processtimeestimate.h"

#include <mutex>

namespace {
std::mutex &factoryMutex()
{
    static std::mutex mutex;
    return mutex;
}
ProcessTimeEstimate::Factory &factory()
{
    static ProcessTimeEstimate::Factory f;
    return f;
}
} // namespace

void ProcessTimeEstimate::setFactory(Factory f)
{
    std::lock_guard<std::mutex> lock(factoryMutex());
    factory() = std::move(f);
}

bool ProcessTimeEstimate::available()
{
    std::lock_guard<std::mutex> lock(factoryMutex());
    return bool(factory());
}

std::unique_ptr<ProcessTimeEstimate> ProcessTimeEstimate::create(const Request &request)
{
    Factory f;
    {
        std::lock_guard<std::mutex> lock(factoryMutex());
        f = factory();
    }
    return f ? f(request) : nullptr;
}
