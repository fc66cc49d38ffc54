#pragma once
// A relation between the items of a list (each key's members, ascending,
// each once) held as two arrays: a start per key and the members one after
// another. The compact form of a containment map for lists of many paths.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace path {

class Relation {
public:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;  // key, member

    Relation() = default;
    // Keys below `keys`; pairs in any order, repeats kept once, pairs whose
    // key is out of range dropped.
    Relation(std::size_t keys, std::vector<Pair> pairs);

    std::size_t keys() const { return start_.empty() ? 0 : start_.size() - 1; }
    std::span<const std::uint64_t> members(std::uint64_t key) const;
    bool has(std::uint64_t key, std::uint64_t member) const;

private:
    std::vector<std::uint64_t> start_, members_;
};

}  // namespace path
