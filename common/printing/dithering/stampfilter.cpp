#include "common/printing/dithering/stampfilter.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Far more dots than any picture has: a length beyond it is kept there, so
// that it stays a count of dots (a widening or shoulder of a billion inches
// overflowed and acted as none at all).
constexpr double FarDots = 1 << 28;

// Half away from zero.
int roundHalfAway(double x)
{
    if (std::isnan(x))
        return 0;
    return int(std::round(std::clamp(x, -FarDots, FarDots)));
}
} // namespace

StampFilter::StampFilter(double widening, double shoulder, double resolutionX, double resolutionY,
                         const QPainterPath &fencePath, double fenceMargin, const QTransform &transform,
                         const QVector<QPointF> &profile)
    : m_widening(widening), m_shoulder(shoulder), m_resolutionX(resolutionX), m_resolutionY(resolutionY),
      m_profile(profile), m_fencePath(fencePath), m_fenceMargin(fenceMargin), m_transform(transform)
{
    m_fencePath.setFillRule(Qt::WindingFill);
}

int StampFilter::margin() const
{
    // A pixel of the tile sees the artwork as far as the widening reaches
    // (narrowing too: an edge just beyond the tile moves into it) and then
    // as far as the shoulder falls off, whatever the sign of either.
    return roundHalfAway((std::abs(m_widening) + std::abs(m_shoulder)) * std::max(m_resolutionX, m_resolutionY) * 1.1);
}

void StampFilter::widenBy(cv::Mat &image, int pixels)
{
    // A widening past every distance in the picture grows any artwork over
    // all of it, or takes all of it away: the passes would end there too.
    if (std::abs(pixels) > image.rows + image.cols + 10) {
        const int artwork = cv::countNonZero(image);
        if (pixels > 0 && artwork > 0)
            image.setTo(255);
        else if (pixels < 0 && artwork < image.rows * image.cols)
            image.setTo(0);
        return;
    }
    int n = 2 * std::abs(pixels) + 1;
    auto pass = [&](int size) {
        const cv::Mat element = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(size, size));
        if (pixels >= 0)
            cv::dilate(image, image, element);
        else
            cv::erode(image, image, element);
    };
    while (n >= 11) {
        pass(7);
        n -= 6;
    }
    pass(n);
}

void StampFilter::apply(cv::Mat &image) const
{
    const int w = roundHalfAway(m_widening * m_resolutionX);
    const int s = std::abs(roundHalfAway(m_shoulder * m_resolutionX));
    cv::threshold(image, image, 0, 255, cv::THRESH_BINARY);
    widenBy(image, w);
    if (s == 0)
        return; // no shoulder: a hard edge
    cv::bitwise_not(image, image);
    cv::Mat distance;
    cv::distanceTransform(image, distance, cv::DIST_L2, 3, CV_32F);
    distance = (double(s) - distance) * (255.0 / s);
    distance.convertTo(image, CV_8U, 1, 0);
    if (m_profile.controlCount() > 0) {
        cv::Mat table(1, 256, CV_8U);
        for (int i = 0; i < 256; ++i)
            table.at<unsigned char>(i) =
                cv::saturate_cast<unsigned char>(255 - qRound(m_profile.valueAlongProfile(1.0 - i / 255.0) * 255));
        cv::LUT(image, table, image);
    }
}
