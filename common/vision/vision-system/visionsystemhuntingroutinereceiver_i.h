#pragma once

#include "common/vision/huntfailure.h"

#include <opencv2/core/types.hpp>

#include <array>
#include <vector>

// How a hunting routine reports to the vision system (and how targets start
// and cancel a hunt).
class VisionSystemHuntingRoutineReceiver_I
{
public:
    // Nine doubles m11 .. m33, row order.
    using Transform = std::array<double, 9>;

    virtual void beginHunting(const int jobId, const std::vector<cv::Point2f> &inputList,
                              const std::vector<cv::Point2f> &initialGuesses, const double &resolutionX,
                              const double &resolutionY, const double &targetRadius) = 0;
    virtual void reportHuntingCompleted(int jobId, const Transform &transform) = 0;
    virtual void reportHuntingFailed(HuntFailure::Reason reason) = 0;
    virtual void reportHuntingCanceled() = 0;
    virtual void cancelHunting() = 0;

protected:
    ~VisionSystemHuntingRoutineReceiver_I() = default;
};
