#include "common/database/processes/registrationcenters.h"

#include "common/database/processes/installedhook.h"

#include <QDebug>

namespace {
InstalledHook<std::vector<QPointF>(const std::shared_ptr<SvgDoc> &, int, const std::set<SNode *> &)> &function()
{
    static InstalledHook<std::vector<QPointF>(const std::shared_ptr<SvgDoc> &, int, const std::set<SNode *> &)> hook;
    return hook;
}
} // namespace

void RegistrationCenters::setFunction(Function f)
{
    function().set(std::move(f));
}

std::vector<QPointF> RegistrationCenters::compute(const std::shared_ptr<SvgDoc> &document, int page,
                                                  const std::set<SNode *> &nodes)
{
    const Function f = function().get();
    if (!f) {
        qWarning() << "Registration marks are not available: the print pipeline is not installed.";
        return {};
    }
    return f(document, page, nodes);
}
