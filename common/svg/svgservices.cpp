/*
 * Keeps two process-wide callbacks behind one mutex and calls them on behalf of the drawing code.
 * Both readers answer with a fallback while their callback is not set.
 */
#include "common/svg/svgservices.h"

#include <mutex>

namespace {
std::mutex servicesMutex;
SvgServices::JobDataLoader jobDataLoader;
SvgServices::HairlineThreshold thresholdSource;
} // namespace

void SvgServices::setJobDataLoader(JobDataLoader loader)
{
    std::lock_guard<std::mutex> lock(servicesMutex);
    jobDataLoader = std::move(loader);
}

bool SvgServices::loadJobData(int rowId, QByteArray &jobData, QByteArray &originalJobData)
{
    JobDataLoader loader;
    {
        std::lock_guard<std::mutex> lock(servicesMutex);
        // Copied so that the call runs without the lock: a slow loader holds up nobody, and one
        // that calls back into this class does not deadlock.
        loader = jobDataLoader;
    }
    return loader && loader(rowId, jobData, originalJobData);
}

void SvgServices::setHairlineThreshold(HairlineThreshold threshold)
{
    std::lock_guard<std::mutex> lock(servicesMutex);
    thresholdSource = std::move(threshold);
}

double SvgServices::hairlineThreshold()
{
    HairlineThreshold source;
    {
        std::lock_guard<std::mutex> lock(servicesMutex);
        source = thresholdSource;
    }
    return source ? source() : defaultHairlineThreshold;
}
