#include "common/database/processes/registrationcenters.h"

#include <QDebug>

#include <mutex>

namespace {
std::mutex &functionMutex()
{
    static std::mutex mutex;
    return mutex;
}
RegistrationCenters::Function &function()
{
    static RegistrationCenters::Function f;
    return f;
}
} // namespace

void RegistrationCenters::setFunction(Function f)
{
    std::lock_guard<std::mutex> lock(functionMutex());
    function() = std::move(f);
}

std::vector<QPointF> RegistrationCenters::compute(const std::shared_ptr<SvgDoc> &document, int page,
                                                  const std::set<SNode *> &nodes)
{
    Function f;
    {
        std::lock_guard<std::mutex> lock(functionMutex());
        f = function();
    }
    if (!f) {
        qWarning() << "Registration marks are not available: the print pipeline is not installed.";
        return {};
    }
    return f(document, page, nodes);
}
