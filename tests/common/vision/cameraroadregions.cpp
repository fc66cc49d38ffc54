/*
 * Works out what a camera with a known pose sees of marks on the table, and finds those marks
 * again in the picture the program shows. A test first takes the requested region from the fake's
 * log with askedOf(), then passes it to posedImage() for the command that sends the picture, and
 * finally measures the shown picture with discSeenNear(). Rendering uses the lens constants of
 * ClassicPreviewSupport, so the calibration given to the program has to come from the same ones.
 */
#include "tests/common/vision/cameraroadregions.h"

#include "embedded-repo/camera_system/imagedata_roi.h"
#include "tests/common/vision/fakecamerasystem.h"

#include <QByteArray>

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace CameraRoadRegions {

using ClassicPreviewSupport::kCamera;
using ClassicPreviewSupport::kDistortion;

namespace {

// The region as the camera at pose sees the table: grey 220, with a dark
// disc (30) around each mark whose edges are anti-aliased on the table;
// sent as UYVY in the region buffer's byte-string form, as hex text.
std::string renderedRegionHex(const Pose &pose, const Asked &asked, const std::vector<cv::Point2d> &marks)
{
    const ::ROI &r = asked.roi;
    // A half-scale pixel covers two full-scale ones per axis, so its centre lies between them:
    // pixel 0 maps to 0.5 and pixel 10 to 20.5.
    const double s = asked.halfScale ? 2.0 : 1.0;
    std::vector<cv::Point2f> pixels;
    pixels.reserve(size_t(r.width) * size_t(r.height));
    for (int v = 0; v < r.height; ++v)
        for (int u = 0; u < r.width; ++u)
            pixels.emplace_back(float((u + r.x) * s + (s - 1) / 2), float((v + r.y) * s + (s - 1) / 2));
    std::vector<cv::Point2f> rays;
    // OpenCV rejects an empty point list, so a region without pixels skips this step.
    if (!pixels.empty())
        cv::undistortPoints(pixels, rays, kCamera, kDistortion, cv::noArray(), cv::noArray(),
                        cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 100, 1e-12));
    cv::Matx33d R;
    cv::Rodrigues(pose.rvec, R);
    const cv::Matx33d Rt = R.t();
    const cv::Vec3d origin = -(Rt * pose.tvec); // the camera's centre on the table's axes
    // Table inches per pixel of this region, for the anti-aliased edge.
    const double inchesPerPixel = s * std::abs(origin[2]) / kCamera(0, 0);
    std::vector<uint8_t> uyvy(size_t(r.width) * size_t(r.height) * 2);
    for (size_t i = 0; i < rays.size(); ++i) {
        const cv::Vec3d d = Rt * cv::Vec3d(rays[i].x, rays[i].y, 1);
        // The table is the plane z = 0, and k stretches the ray until it gets there. For a camera
        // 25 above, looking straight down, origin z is -25, d z is 1 and k is 25.
        const double k = -origin[2] / d[2];
        const cv::Point2d onTable(origin[0] + k * d[0], origin[1] + k * d[1]);
        double cover = 0;
        // Cover is one half exactly on the disc's edge and runs from 0 to 1 over one pixel's
        // width. Taking the largest keeps overlapping discs from being darkened twice.
        for (const cv::Point2d &m : marks)
            cover = std::max(cover, std::clamp((kMarkRadius - cv::norm(onTable - m)) / inchesPerPixel + 0.5, 0.0, 1.0));
        uyvy[2 * i] = 128;                                     // U or V: no colour
        uyvy[2 * i + 1] = uint8_t(std::lround(220 - 190 * cover)); // Y
    }
    auto *bytes = new uint8_t[uyvy.size()];
    std::memcpy(bytes, uyvy.data(), uyvy.size());
    ImageData_ROI region(bytes, int32_t(uyvy.size()), fourCC("UYVY"), r.width, r.height, r.width * 2, 0, 0);
    region.setRoi(r, 0, 0);
    return QByteArray::fromStdString(region.serialize()).toHex().toStdString();
}

} // namespace

Pose tilted(const std::string &id, double x, double y, double height, const cv::Vec3d &turn)
{
    cv::Matx33d R;
    cv::Rodrigues(turn, R);
    const cv::Vec3d centre(x, y, -height);
    // A pose maps table points into the camera, so the shift is the turned centre negated. Heights
    // above the table are negative z.
    return {id, turn, -(R * centre)};
}

bool askedOf(const FakeCameraSystem &fake, const std::string &camera, Asked &asked)
{
    // Ids 20 to 29 are tried in rising order, and the first with a logged region for this camera
    // wins.
    for (int filterId = 20; filterId < 30; ++filterId) {
        int mode = 0, downscale = 0;
        if (ClassicPreviewSupport::lastRegion(fake, camera, asked.roi, mode, downscale, filterId)) {
            asked.filterId = filterId;
            asked.halfScale = downscale == 1;
            return true;
        }
    }
    return false;
}

std::string posedImage(const Pose &pose, const Asked &asked, const std::vector<cv::Point2d> &marks)
{
    std::ostringstream line;
    // Seventeen significant digits bring a double back exactly.
    line.precision(17);
    line << "posed-image " << asked.filterId << ' ' << pose.id;
    for (int i = 0; i < 3; ++i)
        line << ' ' << pose.rvec[i];
    for (int i = 0; i < 3; ++i)
        line << ' ' << pose.tvec[i];
    line << ' ' << renderedRegionHex(pose, asked, marks);
    return line.str();
}

QPointF discSeenNear(const QImage &picture, const QPointF &near, int reach)
{
    // The window is 81 pixels wide for a reach of 40 and is cut off at the picture's border.
    const QRect area = QRect(near.toPoint() - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1)) & picture.rect();
    int lightest = 0, darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int g = qGray(picture.pixel(x, y));
            lightest = std::max(lightest, g);
            darkest = std::min(darkest, g);
        }
    // A drawn disc differs from the table by up to 190. A window wholly outside the picture leaves
    // 0 - 255 here and so ends as a miss too, and the division below never meets a zero.
    if (lightest - darkest < 100)
        return {-1, -1};
    double sx = 0, sy = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const double w = std::clamp(double(lightest - qGray(picture.pixel(x, y))) / (lightest - darkest), 0.0, 1.0);
            // Faint noise of the interpolation is no part of the disc.
            if (w < 0.05)
                continue;
            sx += w * x;
            sy += w * y;
            n += w;
        }
    return n > 0 ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

} // namespace CameraRoadRegions
