#pragma once

// The peak resident memory of the test's own process, for tests that a
// peer's few bytes do not make it allocate much.
#include <fstream>
#include <string>

// The highest resident memory of this process since resetPeakMemory, in KiB.
inline long peakMemoryKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

inline bool resetPeakMemory()
{
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
    return bool(refs.flush());
}
