/*
 * Synthesizes photographs of a chessboard target whose camera matrix, distortion and pose are
 * known, so results can be compared with the truth. The target is first drawn flat at a fixed
 * scale; rendering then follows a grid of image pixels back through the lens to a table plane and
 * samples that drawing there. Projection runs the opposite way, from table points to pixels, with
 * the same lens and pose. Rendering reads the camera position from centre while projection reads
 * tvec, which the constructor derives once, so changing rvec or centre later requires recomputing
 * tvec.
 */
#pragma once

#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"
#include "job-manager/vision/sorvek-vision/opencvcompat.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <random>

// The angle in degrees between the rotations of two Rodrigues vectors.
inline double rotationAngleDegrees(const cv::Mat &r1, const cv::Mat &r2)
{
    cv::Mat R1, R2;
    cv::Rodrigues(r1, R1);
    cv::Rodrigues(r2, R2);
    // A rotation by angle a has trace 1 + 2 cos a, so equal rotations give trace 3, c = 1 and 0
    // degrees. Rounding can push c slightly past 1, where acos returns NaN, hence the clamp.
    const double c = std::clamp((cv::trace(R1.t() * R2)[0] - 1) / 2, -1.0, 1.0);
    return std::acos(c) * 180.0 / CV_PI;
}

// The chessboard calibration target (40 x 28 squares, ArUco markers at their
// target positions) photographed by a known door camera: portrait image,
// the calibration's intrinsic guess as camera matrix, a known distortion and
// pose. Table units are chessboard squares.
struct ChessboardScene
{
    static constexpr int kTexturePerUnit = 40;
    static constexpr int kMargin = 3;

    cv::Size imageSize{1944, 2592};
    cv::Mat K = (cv::Mat_<double>(3, 3) << 2443, 0, 977, 0, 2443, 1296, 0, 0, 1);
    cv::Mat D = (cv::Mat_<double>(5, 1) << -0.10, 0.04, 0, 0, 0);
    cv::Mat rvec = (cv::Mat_<double>(3, 1) << 0.06, -0.04, 0.02);
    cv::Mat tvec;
    cv::Mat centre = (cv::Mat_<double>(3, 1) << 10.0, 14.0, -32.0);

    ChessboardScene()
    {
        cv::Mat R;
        cv::Rodrigues(rvec, R);
        // Chosen so that R * centre + tvec is zero, which puts the camera at centre.
        tvec = -R * centre;
    }

    // With markers = false, a plain chessboard of the same squares.
    static cv::Mat texture(bool markers = true)
    {
        const int S = kTexturePerUnit, M = kMargin;
        cv::Mat t(( 28 + 2 * M) * S, (40 + 2 * M) * S, CV_8UC1, cv::Scalar(225));
        for (int j = 0; j < 28; ++j)
            for (int i = 0; i < 40; ++i)
                if ((i + j) % 2 == 0)
                    cv::rectangle(t, cv::Rect((i + M) * S, (j + M) * S, S, S), cv::Scalar(25), cv::FILLED);
        for (int id = 0; id < (markers ? 34 : 0); ++id) {
            cv::Point2d corners[4];
            arucoMarkerCorners(id, corners);
            if (corners[0].x < 0)
                continue;
            auto px = [&](cv::Point2d p) { return cv::Point2f(float((p.x + M) * S), float((p.y + M) * S)); };
            // The light patch is the marker outline scaled by 1.45 about this centre, so a marker
            // of side 1 gets a border of 0.225 squares, or 9 texture pixels, separating it from
            // dark squares.
            const cv::Point2d c = (corners[0] + corners[2]) * 0.5;
            std::vector<cv::Point> quiet;
            for (const cv::Point2d &p : corners)
                quiet.push_back(px(c + (p - c) * 1.45));
            cv::fillConvexPoly(t, quiet, cv::Scalar(225), cv::LINE_AA);
            const cv::Mat marker = OpenCvCompat::drawArucoMarker(id, 70);
            const std::vector<cv::Point2f> from{{0, 0}, {70, 0}, {70, 70}, {0, 70}};
            // Corners pair with from by index; a different order would turn or mirror the marker.
            const std::vector<cv::Point2f> to{px(corners[0]), px(corners[1]), px(corners[2]), px(corners[3])};
            cv::Mat mask(marker.size(), CV_8UC1, cv::Scalar(255)), warped, warpedMask;
            const cv::Mat T = cv::getPerspectiveTransform(from, to);
            cv::warpPerspective(marker, warped, T, t.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
            // Nearest-neighbour keeps the mask at 0 or 255, as copyTo takes every nonzero pixel.
            cv::warpPerspective(mask, warpedMask, T, t.size(), cv::INTER_NEAREST, cv::BORDER_CONSTANT, cv::Scalar(0));
            cv::Mat scaled;
            // Maps 0 to 25 and 255 to 225, the same dark and light as the squares.
            warped.convertTo(scaled, CV_8UC1, 200.0 / 255.0, 25);
            scaled.copyTo(t, warpedMask);
        }
        return t;
    }

    // The camera image: every pixel looks up the target through the lens.
    // planeZ: the target's plane in table coordinates (the table height).
    cv::Mat render(double brightness = 1.0, unsigned seed = 1, double planeZ = 0.0, bool markers = true) const
    {
        // Built once and shared by every scene, so nothing may draw on them.
        static const cv::Mat withMarkers = texture(true);
        static const cv::Mat plain = texture(false);
        const cv::Mat &target = markers ? withMarkers : plain;
        const int step = 4;
        // The extra column and row give the last pixels a right and lower neighbour: width 1944
        // yields 487 samples, the last at x = 1944.
        const cv::Size coarse(imageSize.width / step + 1, imageSize.height / step + 1);
        std::vector<cv::Point2f> pixels;
        for (int y = 0; y < coarse.height; ++y)
            for (int x = 0; x < coarse.width; ++x)
                pixels.emplace_back(float(x * step), float(y * step));
        std::vector<cv::Point2f> ideal;
        // Without a new camera matrix the results are normalized coordinates, so (x, y, 1) is the
        // viewing ray.
        cv::undistortPoints(pixels, ideal, K, D);
        cv::Mat R;
        cv::Rodrigues(rvec, R);
        const cv::Mat Rt = R.t();
        cv::Mat mapX(coarse, CV_32F), mapY(coarse, CV_32F);
        // The single index runs row by row, matching the order in which pixels was filled.
        for (int i = 0; i < int(ideal.size()); ++i) {
            const cv::Mat d = Rt * (cv::Mat_<double>(3, 1) << ideal[size_t(i)].x, ideal[size_t(i)].y, 1.0);
            // Ray length to the plane: from z = -32 to planeZ 0 with d.z = 1, t is 32. The ray
            // must not run parallel to the plane.
            const double t = (planeZ - centre.at<double>(2)) / d.at<double>(2);
            const double X = centre.at<double>(0) + t * d.at<double>(0);
            const double Y = centre.at<double>(1) + t * d.at<double>(1);
            // Texel centres lie at whole indices, so table X = 0 maps to 3 * 40 - 0.5 = 119.5, the
            // edge between texels 119 and 120.
            mapX.at<float>(i) = float((X + kMargin) * kTexturePerUnit - 0.5);
            mapY.at<float>(i) = float((Y + kMargin) * kTexturePerUnit - 0.5);
        }
        cv::Mat gray, mx, my;
        // Exact bilinear upsampling of the sample grid.
        mx.create(imageSize, CV_32F), my.create(imageSize, CV_32F);
        for (int y = 0; y < imageSize.height; ++y) {
            const int y0 = y / step;
            const float fy = float(y % step) / step;
            for (int x = 0; x < imageSize.width; ++x) {
                const int x0 = x / step;
                const float fx = float(x % step) / step;
                auto lerp = [&](const cv::Mat &m) {
                    const float a = m.at<float>(y0, x0), b = m.at<float>(y0, std::min(x0 + 1, coarse.width - 1));
                    const float c = m.at<float>(std::min(y0 + 1, coarse.height - 1), x0);
                    const float e = m.at<float>(std::min(y0 + 1, coarse.height - 1), std::min(x0 + 1, coarse.width - 1));
                    return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + e * fx) * fy;
                };
                mx.at<float>(y, x) = lerp(mapX);
                my.at<float>(y, x) = lerp(mapY);
            }
        }
        cv::remap(target, gray, mx, my, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(120));
        cv::GaussianBlur(gray, gray, cv::Size(3, 3), 0.8);
        // Values saturate at 255, and scaling before the noise is added keeps the noise strength
        // independent of brightness.
        gray.convertTo(gray, CV_8UC1, brightness);
        // Signed, so noise can darken as well as brighten; the same seed repeats the same image.
        cv::Mat noise(gray.size(), CV_8SC1);
        cv::RNG rng(seed);
        rng.fill(noise, cv::RNG::NORMAL, 0, 2);
        cv::Mat noisy;
        cv::add(gray, noise, noisy, cv::noArray(), CV_8UC1);
        cv::Mat bgr;
        cv::cvtColor(noisy, bgr, cv::COLOR_GRAY2BGR);
        return bgr;
    }

    // Matches a rendered image only when p.z equals the planeZ given to render.
    cv::Point2f project(const cv::Point3f &p) const
    {
        std::vector<cv::Point2f> out;
        cv::projectPoints(std::vector<cv::Point3f>{p}, rvec, tvec, K, D, out);
        return out.front();
    }
};
