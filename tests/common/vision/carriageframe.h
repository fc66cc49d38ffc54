#pragma once

#include "embedded-repo/camera_system/imagedata_cvmat.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"

#include <opencv2/core.hpp>

// A whole RGB frame of one colour as the carriage camera's filter delivers it.
inline ImageData_Wrapper carriageFrame(int sourceId, cv::Size size, cv::Vec3b rgb)
{
    ImageMetadata metadata;
    metadata.sourceId = sourceId;
    const cv::Mat pixels(size, CV_8UC3, cv::Scalar(rgb[0], rgb[1], rgb[2]));
    return ImageData_Wrapper(std::make_shared<ImageData_CVMat>(pixels, fourCC("RGB3"), 0, 0), metadata);
}
