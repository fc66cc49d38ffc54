#pragma once

// The order in which a drawing holds its nodes (each group before its
// content, siblings as they are stacked): what is written or numbered in
// that order comes out the same for the same drawing, whatever addresses
// its nodes were given.
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class SNode;

namespace DrawingOrder {

// Every node under root (root included) with its place in that order.
std::unordered_map<const SNode *, size_t> placesUnder(const SNode *root);

// The nodes in the order of those places; those of none last, by id.
std::vector<SNode *> sorted(const std::set<SNode *> &nodes, const std::unordered_map<const SNode *, size_t> &places);

// The given nodes of root's drawing and everything in them, in drawing
// order.
std::vector<SNode *> withContent(const std::unordered_set<SNode *> &nodes, const SNode *root);

} // namespace DrawingOrder
