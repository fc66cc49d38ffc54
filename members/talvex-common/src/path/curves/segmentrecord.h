#pragma once
// A segment that remembers which source path elements it came from.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "members/talvex-common/src/path/segment.h"

namespace path {

struct SegmentRecord {
    enum Kind : unsigned char { Join, Source, Offset };
    Kind kind = Source;
    Segment segment;
    std::uint64_t index = 0;               // Source and Offset
    std::vector<std::uint64_t> sources;    // Join: sorted, no duplicates

    static SegmentRecord source(Segment s, std::uint64_t i) { return {Source, s, i, {}}; }
    static SegmentRecord offset(Segment s, std::uint64_t i) { return {Offset, s, i, {}}; }
    static SegmentRecord join(Segment s, std::vector<std::uint64_t> set) {
        std::sort(set.begin(), set.end());
        set.erase(std::unique(set.begin(), set.end()), set.end());
        return {Join, s, 0, std::move(set)};
    }
    Point start() const { return segment.start(); }
    Point end() const { return segment.end(); }
    bool shares_source(const SegmentRecord& o) const;
};

// A list entry that may be absent.
using RecordEntry = std::optional<SegmentRecord>;
using RecordRun = std::vector<RecordEntry>;
using SegmentEntry = std::optional<Segment>;
using SegmentRun = std::vector<SegmentEntry>;

}  // namespace path
