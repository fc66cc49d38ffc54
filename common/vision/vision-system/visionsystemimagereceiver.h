#pragma once

#include "embedded-repo/camera_system/imagemetadata.h"

#include <opencv2/core/mat.hpp>

#include <memory>

class VisionSystem;

// Where the preview providers deliver finished preview images; forwards them
// to the vision system while it exists.
class VisionSystemImageReceiver
{
public:
    explicit VisionSystemImageReceiver(std::weak_ptr<VisionSystem> system);
    virtual ~VisionSystemImageReceiver() = default;

    virtual bool enqueueImage(const cv::Mat &image);
    virtual bool enqueueHighResImage(const cv::Mat &image, const ROI &roi, const double &dpi);

private:
    std::weak_ptr<VisionSystem> m_system;
};
