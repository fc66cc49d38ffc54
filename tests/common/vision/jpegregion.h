#pragma once

#include <opencv2/core.hpp>

#include <string>

// A region of a fullW x fullH overhead picture as the camera system sends
// it: the BGR pixels as a JPEG at `rect` of the whole frame, in the image
// buffer's byte-string form, as hex text (the fake camera system's "image"
// command takes it so).
std::string jpegRegionHex(const cv::Mat &bgr, cv::Rect rect, int fullW, int fullH);
