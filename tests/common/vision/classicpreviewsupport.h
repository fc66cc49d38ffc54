#pragma once

#include "embedded-repo/camera_system/imagemetadata.h"

#include <QTemporaryDir>

#include <opencv2/core.hpp>

#include <string>
#include <vector>

class FakeCameraSystem;

// Overhead cameras of the classic preview tests and benchmarks: 25 inches
// above the table, 100 pixels per inch on the table at full scale, with
// barrel distortion.
namespace ClassicPreviewSupport {

extern const cv::Matx33d kCamera;
extern const cv::Matx<double, 1, 5> kDistortion;

struct Pose
{
    std::string id;
    cv::Vec3d rvec;
    cv::Vec3d tvec;
};

// A camera straight above the table point (x, y).
Pose above(const std::string &id, double x, double y);

// Writes the cameras' intrinsics (or extrinsics) as the camera system's
// calibration file into dir; returns its path.
std::string writeCalibration(const QTemporaryDir &dir, const std::vector<Pose> &poses, bool extrinsics);

// The region and the averaging mode and downscale that the provider last
// asked of camera through filter filterId (from the fake camera system's
// "setVisibleAreaControls" line); false when it asked nothing.
bool lastRegion(const FakeCameraSystem &fake, const std::string &camera, ::ROI &roi, int &mode, int &downscale,
                int filterId = 21);

} // namespace ClassicPreviewSupport
