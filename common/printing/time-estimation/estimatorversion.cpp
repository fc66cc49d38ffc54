/*
 * Converts estimator versions to and from "major.minor.patch.build" text and finds installed ones
 * by their folder names. The all-zero version doubles as the mark for text that could not be
 * parsed, and both the listing and the lookup rely on that.
 */
#include "common/printing/time-estimation/estimatorversion.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

std::string formatEstimatorVersion(const EstimatorVersion &v)
{
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch) + "." +
           std::to_string(v.build);
}

EstimatorVersion parseEstimatorVersion(const std::string &text)
{
    EstimatorVersion v;
    if (std::sscanf(text.c_str(), "%d.%d.%d.%d", &v.major, &v.minor, &v.patch, &v.build) != 4)
        return EstimatorVersion();
    return v;
}

// A missing or unreadable folder gives an empty list rather than an exception. The order is that
// of the directory iterator, which is unspecified, so callers must not take the last entry as the
// newest.
std::vector<EstimatorVersion> listEstimatorVersions(const std::string &folder)
{
    std::vector<EstimatorVersion> versions;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return versions;
    for (const auto &entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_directory(error))
            continue;
        const EstimatorVersion v = parseEstimatorVersion(entry.path().filename().string());
        if (!v.isZero())
            versions.push_back(v);
    }
    return versions;
}

bool isEstimatorVersionInstalled(const std::string &folder, const EstimatorVersion &version)
{
    for (const EstimatorVersion &v : listEstimatorVersions(folder))
        if (v == version)
            return true;
    return false;
}

bool isEstimatorVersionInstalled(const std::string &folder, const std::string &version)
{
    // Unparsable text becomes the zero version, which the listing leaves out, so the answer is
    // false.
    return isEstimatorVersionInstalled(folder, parseEstimatorVersion(version));
}
