/*
 * Passes the selection through the children one after another and derives a narrower category for
 * some pairs of children.
 */
#include "common/svg/query/nodequeryintersect.h"

ProcessQueryCategories::Process_Query_Categories NodeQueryIntersect::category() const
{
    using C = ProcessQueryCategories::Process_Query_Categories;
    if (childQueries.size() != 2 || !childQueries[0] || !childQueries[1])
        return C::QueryComplex;
    const C a = childQueries[0]->category(), b = childQueries[1]->category();
    // Child order does not matter: color with hairlines and hairlines with color both give
    // QueryColorAndHairlines.
    auto pair = [&](C x, C y) { return (a == x && b == y) || (a == y && b == x); };
    if (pair(C::QueryColorOnly, C::QueryHairlinesOnly))
        return C::QueryColorAndHairlines;
    if (pair(C::QueryColorOnly, C::QueryFillsOnly))
        return C::QueryColorAndFills;
    if (pair(C::QueryImagesOnly, C::QueryFillsOnly))
        return C::QueryImagesOnly;
    return C::QueryComplex;
}

INodeQuery::NodeSet NodeQueryIntersect::doFilterSelection(const NodeSet &selection,
                                                          const std::shared_ptr<SvgDoc> &doc) const
{
    // Each child sees only what the earlier ones left, while selection stays whole for NotEqual.
    // Without children the entire selection counts as matched.
    NodeSet working = selection;
    for (const auto &child : childQueries)
        if (child)
            working = child->matchingNodes(working, doc);
    return byOperator(selection, std::move(working), "NodeQueryIntersect");
}
