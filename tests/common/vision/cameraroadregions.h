#pragma once

#include "embedded-repo/camera_system/imagemetadata.h"
#include "tests/common/vision/classicpreviewsupport.h"

#include <QImage>
#include <QPointF>

#include <opencv2/core.hpp>

#include <string>
#include <vector>

class FakeCameraSystem;

// The camera road of a camera system that sends raw regions of its overhead
// cameras: the regions the program asked for, rendered from the cameras'
// calibration (ClassicPreviewSupport's lens) and sent back as the camera
// system sends them, and the marks looked for on the picture shown.
namespace CameraRoadRegions {

using ClassicPreviewSupport::Pose;

constexpr double kMarkRadius = 0.35; // inches

// A camera `height` inches above the table point (x, y), turned by `turn`
// (a rotation vector) about its own centre.
Pose tilted(const std::string &id, double x, double y, double height, const cv::Vec3d &turn);

// The region a camera was last asked for (from the camera system's log), in
// the pixels of the frame it is sent in.
struct Asked
{
    int filterId = -1;
    ::ROI roi;
    bool halfScale = false;
};
bool askedOf(const FakeCameraSystem &fake, const std::string &camera, Asked &asked);

// The fake camera system's command that sends the region as the camera at
// pose sees the table (grey, with a dark disc of kMarkRadius around each
// mark, its edges anti-aliased on the table) as UYVY, with the pose.
std::string posedImage(const Pose &pose, const Asked &asked, const std::vector<cv::Point2d> &marks);

// The middle of the dark disc that the picture shows within `reach` pixels
// of `near` (darkness-weighted, so that the anti-aliased edge counts as much
// as it covers); (-1, -1) when nothing dark shows there.
QPointF discSeenNear(const QImage &picture, const QPointF &near, int reach = 40);

} // namespace CameraRoadRegions
