#pragma once

#include <opencv2/core/mat.hpp>
#include <opencv2/core/persistence.hpp>

#include <string>

// The camera system's calibration files arrive as text: an OpenCV file
// storage read from memory (closed when the text is empty).
cv::FileStorage openCalibrationText(const std::string &text);

// The matrix stored under name, as doubles; empty when the storage is closed
// or has no such node.
cv::Mat readCalibrationMatrix(const cv::FileStorage &storage, const std::string &name);
