#pragma once

#include <cstdint>
#include <string>

namespace talvex {

// What a yield point reports: kind 1 a stage of the stage list, 3 nothing.
struct ProgressRecord {
    int32_t kind = 3;
    std::string stage_name;
    std::string stage_json;
    bool has_stage = false;
    float reserved = 0.0f;
    uint64_t stage_index = 0;
    uint64_t stage_count = 0;
    float fraction = 0.0f;

    static ProgressRecord nothing() { return {}; }
};

} // namespace talvex
