#pragma once

#include "common/vision/vision-system/visionsystemhuntingroutinereceiver_i.h"

#include <mutex>
#include <string>
#include <vector>

// The vision system's side of a hunt, as the hunting-routine tests see it:
// every report in order ("completed", "failed", "canceled") with the last
// result's details.
class RecordingHuntingReceiver : public VisionSystemHuntingRoutineReceiver_I
{
public:
    void beginHunting(const int, const std::vector<cv::Point2f> &, const std::vector<cv::Point2f> &, const double &,
                      const double &, const double &) override
    {
    }
    void reportHuntingCompleted(int jobId, const Transform &t) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        outcomes.push_back("completed");
        completedJob = jobId;
        transform = t;
    }
    void reportHuntingFailed(HuntFailure::Reason r) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        outcomes.push_back("failed");
        reason = r;
    }
    void reportHuntingCanceled() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        outcomes.push_back("canceled");
    }
    void cancelHunting() override {}

    // The last report, or "" before any.
    std::string result()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return outcomes.empty() ? std::string() : outcomes.back();
    }
    size_t reports()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return outcomes.size();
    }

    std::mutex mutex;
    std::vector<std::string> outcomes;
    int completedJob = -1;
    Transform transform{};
    HuntFailure::Reason reason = HuntFailure::Unknown;
};
