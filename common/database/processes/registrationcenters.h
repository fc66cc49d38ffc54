#pragma once

#include <QPointF>

#include <functional>
#include <memory>
#include <set>
#include <vector>

class SNode;
class SvgDoc;

// The registration-mark positions of a page, found by the print pipeline's
// vector-path extraction, which installs itself at start-up.
class RegistrationCenters
{
public:
    using Function =
        std::function<std::vector<QPointF>(const std::shared_ptr<SvgDoc> &, int page, const std::set<SNode *> &)>;

    static void setFunction(Function function);
    // Empty (with a warning) when no pipeline is installed.
    static std::vector<QPointF> compute(const std::shared_ptr<SvgDoc> &document, int page,
                                        const std::set<SNode *> &nodes);
};
