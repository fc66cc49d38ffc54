#pragma once

#include <opencv2/core/types.hpp>

#include <vector>

// A registration-mark hunt run on its own thread; it reports its end to the
// vision system's hunting receiver.
class HuntingRoutine_I
{
public:
    virtual bool isHunting() = 0;
    virtual void beginHunting(int jobId, const std::vector<cv::Point2f> &initialGuesses,
                              const std::vector<cv::Point2f> &inputList, const double resolutionX,
                              const double resolutionY, const double targetRadius) = 0;
    virtual void cancelHunting(bool force) = 0;

protected:
    ~HuntingRoutine_I() = default;
};
