#pragma once

#include <QByteArray>

#include <functional>

// What the drawing model asks of the job database and the program settings.
// The database library sits above this one, so it plugs its answers in here
// when the program starts; until then a job-data row is never found and the
// hairline threshold is the settings' default.
class SvgServices {
public:
    // Reads the "JobData" and "OriginalJobData" columns of the job-data row
    // with the given id; false when there is no such row.
    using JobDataLoader = std::function<bool(int rowId, QByteArray &jobData, QByteArray &originalJobData)>;
    using HairlineThreshold = std::function<double()>;

    static constexpr double defaultHairlineThreshold = 0.003;

    static void setJobDataLoader(JobDataLoader loader);
    static bool loadJobData(int rowId, QByteArray &jobData, QByteArray &originalJobData);
    static void setHairlineThreshold(HairlineThreshold threshold);
    static double hairlineThreshold();
};
