#pragma once

#include <cstdint>
#include <vector>

// The time of one process as the external estimator reports it.
struct ProcessTimeRecord
{
    std::uint64_t time = 0; // microseconds
    std::int32_t processId = 0;
};

using ProcessTimeRecords = std::vector<ProcessTimeRecord>;
