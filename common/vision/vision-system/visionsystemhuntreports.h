#pragma once

#include "common/vision/vision-system/visionsystemhuntingroutinereceiver_i.h"

#include <atomic>
#include <memory>

class VisionSystem;

// What the hunting routine of one connection reports through: its reports
// reach the vision system only while that connection is the current one.
// A routine of a connection that has ended (its thread may still finish a
// hunt) reports into nothing, so its result never places the hunt of a later
// connection.
class VisionSystemHuntReports : public VisionSystemHuntingRoutineReceiver_I
{
public:
    explicit VisionSystemHuntReports(std::weak_ptr<VisionSystem> system);
    virtual ~VisionSystemHuntReports() = default;

    // The connection has ended: later reports are dropped.
    void close() { m_open = false; }

    void beginHunting(const int jobId, const std::vector<cv::Point2f> &inputList,
                      const std::vector<cv::Point2f> &initialGuesses, const double &resolutionX,
                      const double &resolutionY, const double &targetRadius) override;
    void reportHuntingCompleted(int jobId, const Transform &transform) override;
    void reportHuntingFailed(HuntFailure::Reason reason) override;
    void reportHuntingCanceled() override;
    void cancelHunting() override;

private:
    // The vision system while this connection is current, else nothing.
    std::shared_ptr<VisionSystem> current(const char *what) const;

    std::weak_ptr<VisionSystem> m_system;
    std::atomic<bool> m_open{true};
};
