#pragma once

// The peak resident memory of the test's own process, for tests that a
// peer's few bytes do not make it allocate much, and of a program the test
// started.
#include <fstream>
#include <string>

// Built with AddressSanitizer: malloc is the sanitizer's own (no C library
// pools to share or trim), and its shadow memory and its quarantine of freed
// blocks make resident sizes no measure of what a program holds, so bounds
// on them are not checked there.
constexpr bool builtWithAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

// The highest resident memory of the process whose status file this is, in
// KiB (-1 when it cannot be read).
inline long peakMemoryKbIn(const std::string &statusPath)
{
    std::ifstream status(statusPath);
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The highest resident memory of this process since resetPeakMemory, in KiB.
inline long peakMemoryKb()
{
    return peakMemoryKbIn("/proc/self/status");
}

// The highest resident memory of another process of the test, in MB (0 when
// it cannot be read).
inline double peakResidentMb(long long pid)
{
    const long kb = peakMemoryKbIn("/proc/" + std::to_string(pid) + "/status");
    return kb < 0 ? 0 : kb / 1024.0;
}

inline bool resetPeakMemoryIn(const std::string &clearRefsPath)
{
    std::ofstream refs(clearRefsPath);
    refs << "5";
    return bool(refs.flush());
}

inline bool resetPeakMemory()
{
    return resetPeakMemoryIn("/proc/self/clear_refs");
}

// Starts the peak of another process of the test (one of this user) anew:
// what peakResidentMb reads after it is the peak of what came since.
inline bool resetPeakResident(long long pid)
{
    return resetPeakMemoryIn("/proc/" + std::to_string(pid) + "/clear_refs");
}
