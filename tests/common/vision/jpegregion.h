#pragma once

#include "embedded-repo/camera_system/imagedata_roi.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A region of a fullW x fullH overhead picture carrying the given encoded
// (JPEG) bytes at `rect` of the whole frame.
std::shared_ptr<ImageData_ROI> encodedRegion(const std::vector<uint8_t> &bytes, cv::Rect rect, int fullW, int fullH);

// A region of a fullW x fullH overhead picture as the camera system sends
// it: the BGR pixels as a JPEG at `rect` of the whole frame, in the image
// buffer's byte-string form, as hex text (the fake camera system's "image"
// command takes it so).
std::string jpegRegionHex(const cv::Mat &bgr, cv::Rect rect, int fullW, int fullH);
