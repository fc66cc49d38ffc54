#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <vector>

// What the lens camera on the carriage sees: 650 pixels per inch, turned by
// half a degree, looking at the table point carriage - offset at its centre
// (799.5, 599.5) of its 1600 x 1200 image. The table shows dark circles, or
// a chessboard of one-inch squares placed on the table by targetToTable.
struct LensScene
{
    double ppi = 650;
    double rotationDegrees = 0.5;
    cv::Point2d offset{-1.40, 0.25};
    std::vector<cv::Point2f> circles;
    double diameter = 0.125;
    bool chessboard = false;
    cv::Matx33d targetToTable = cv::Matx33d::eye();

    cv::Point2d pixelOf(cv::Point2d table, cv::Point2d carriage) const
    {
        const double a = rotationDegrees * CV_PI / 180;
        const cv::Point2d d = table - (carriage - offset);
        return {799.5 + ppi * (std::cos(a) * d.x - std::sin(a) * d.y),
                599.5 + ppi * (std::sin(a) * d.x + std::cos(a) * d.y)};
    }
    cv::Point2d tableOf(cv::Point2d pixel, cv::Point2d carriage) const
    {
        const double a = rotationDegrees * CV_PI / 180;
        const cv::Point2d p((pixel.x - 799.5) / ppi, (pixel.y - 599.5) / ppi);
        const cv::Point2d d(std::cos(a) * p.x + std::sin(a) * p.y, -std::sin(a) * p.x + std::cos(a) * p.y);
        return d + carriage - offset;
    }
    // The image pixel -> carriage offset homography of this camera: the
    // carriage move that brings an image point to another is
    // cHi(to) - cHi(from).
    cv::Mat cHi(double gain = 1.0) const
    {
        const double a = rotationDegrees * CV_PI / 180;
        const double c = std::cos(a) * gain / ppi, s = std::sin(a) * gain / ppi;
        return (cv::Mat_<double>(3, 3) << -c, -s, 0, s, -c, 0, 0, 0, 1);
    }
    cv::Mat render(cv::Point2d carriage) const
    {
        cv::Mat image(1200, 1600, CV_8UC3, cv::Scalar(205, 205, 205));
        if (chessboard)
            renderChessboard(image, carriage);
        for (const cv::Point2f &c : circles) {
            const cv::Point2d p = pixelOf(cv::Point2d(c), carriage);
            cv::circle(image, cv::Point(cvRound(p.x * 256), cvRound(p.y * 256)), cvRound(diameter * ppi * 0.5 * 256),
                       cv::Scalar(40, 40, 40), cv::FILLED, cv::LINE_AA, 8);
        }
        cv::GaussianBlur(image, image, cv::Size(3, 3), 0.8);
        return image;
    }

private:
    // Squares of one inch in target coordinates, 2 x 2 samples a pixel.
    void renderChessboard(cv::Mat &image, cv::Point2d carriage) const
    {
        const cv::Matx33d tableToTarget = targetToTable.inv();
        for (int v = 0; v < image.rows; ++v) {
            auto *row = image.ptr<cv::Vec3b>(v);
            for (int u = 0; u < image.cols; ++u) {
                int dark = 0;
                for (int k = 0; k < 4; ++k) {
                    const cv::Point2d t = tableOf({u - 0.25 + 0.5 * (k % 2), v - 0.25 + 0.5 * (k / 2)}, carriage);
                    const cv::Vec3d q = tableToTarget * cv::Vec3d(t.x, t.y, 1);
                    const long i = long(std::floor(q[0] / q[2])), j = long(std::floor(q[1] / q[2]));
                    dark += ((i + j) & 1) == 0;
                }
                const auto value = uchar(225 - (225 - 30) * dark / 4);
                row[u] = cv::Vec3b(value, value, value);
            }
        }
    }
};
