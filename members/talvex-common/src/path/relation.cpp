/*
 * Sorts the pairs once, then stores them as offsets and a flat member array, so a lookup is a
 * slice and a membership test is a binary search of it.
 */
#include "members/talvex-common/src/path/relation.h"

#include <algorithm>

namespace path {

Relation::Relation(std::size_t keys, std::vector<Pair> pairs) : start_(keys + 1, 0) {
    std::erase_if(pairs, [keys](const Pair& p) { return p.first >= keys; });
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    members_.reserve(pairs.size());
    for (const Pair& p : pairs) {
        ++start_[p.first + 1];
        members_.push_back(p.second);
    }
    // Turns counts into offsets: three keys with pairs (0,5), (2,1), (2,4) give 0,1,0,2, then
    // 0,1,1,3, so key 1 is empty.
    for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
}

std::span<const std::uint64_t> Relation::members(std::uint64_t key) const {
    if (key >= keys()) return {};
    return {members_.data() + start_[key], members_.data() + start_[key + 1]};
}

bool Relation::has(std::uint64_t key, std::uint64_t member) const {
    const auto m = members(key);
    return std::binary_search(m.begin(), m.end(), member);
}

}  // namespace path
