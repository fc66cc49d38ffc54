#pragma once

#include <string>
#include <vector>

// The version of an installed external estimator; all zero means none.
struct EstimatorVersion
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    int build = 0;

    bool isZero() const { return major == 0 && minor == 0 && patch == 0 && build == 0; }
    bool operator==(const EstimatorVersion &o) const
    {
        return major == o.major && minor == o.minor && patch == o.patch && build == o.build;
    }
};

std::string formatEstimatorVersion(const EstimatorVersion &version);
// Four numbers "%d.%d.%d.%d"; the zero version when fewer were read.
EstimatorVersion parseEstimatorVersion(const std::string &text);
// The versions installed as sub-folders named major.minor.patch.build.
std::vector<EstimatorVersion> listEstimatorVersions(const std::string &folder);
bool isEstimatorVersionInstalled(const std::string &folder, const EstimatorVersion &version);
bool isEstimatorVersionInstalled(const std::string &folder, const std::string &version);
