/*
 * Numbers the nodes of a tree by a walk from its root and uses those numbers to order sets whose
 * own order depends on addresses. The map of places is the link between the functions: placesUnder
 * builds it, sorted takes one from its caller, and withContent builds its own before it walks down
 * from each given node.
 */
#include "common/database/processes/drawingorder.h"

#include "common/svg/nodes/snode.h"

#include <QString>

#include <algorithm>
#include <tuple>

namespace DrawingOrder {

std::unordered_map<const SNode *, size_t> placesUnder(const SNode *root)
{
    std::unordered_map<const SNode *, size_t> places;
    std::vector<const SNode *> pending;
    if (root)
        pending.push_back(root);
    // Children are pushed in reverse, so the first child is popped first and its whole subtree is
    // numbered before the next sibling. A root holding B and C, with D inside B, gives root 0, B
    // 1, D 2, C 3.
    while (!pending.empty()) {
        const SNode *node = pending.back();
        pending.pop_back();
        if (!node || !places.emplace(node, places.size()).second)
            continue;
        const auto &children = node->childList();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return places;
}

std::vector<SNode *> sorted(const std::set<SNode *> &nodes, const std::unordered_map<const SNode *, size_t> &places)
{
    // Null pointers are kept, among the nodes without a place.
    std::vector<SNode *> ordered(nodes.begin(), nodes.end());
    const auto key = [&](const SNode *node) {
        const auto it = node ? places.find(node) : places.end();
        return std::make_tuple(it == places.end(), it == places.end() ? size_t(0) : it->second,
                               node ? node->getId() : QString());
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const SNode *a, const SNode *b) { return key(a) < key(b); });
    return ordered;
}

std::vector<SNode *> withContent(const std::unordered_set<SNode *> &nodes, const SNode *root)
{
    std::vector<SNode *> ordered;
    const auto places = placesUnder(root);
    // Those of no place in root's drawing come after, by id.
    std::vector<std::tuple<bool, size_t, QString, SNode *>> placed;
    for (SNode *node : nodes) {
        if (!node)
            continue;
        const auto it = places.find(node);
        placed.emplace_back(it == places.end(), it == places.end() ? size_t(0) : it->second, node->getId(), node);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) {
        return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a))
               < std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
    });
    std::unordered_set<const SNode *> taken;
    // If group B and its child D are both given, B has the lower place and its walk adds B and D;
    // D's own entry then finds D taken and adds nothing.
    for (const auto &entry : placed) {
        std::vector<SNode *> pending{std::get<3>(entry)};
        while (!pending.empty()) {
            SNode *node = pending.back();
            pending.pop_back();
            if (!node || !taken.insert(node).second)
                continue;
            ordered.push_back(node);
            const auto &children = node->childList();
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
    }
    return ordered;
}

} // namespace DrawingOrder
