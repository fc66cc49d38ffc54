#pragma once

#include "common/printing/dithering/cvfilter.h"
#include "common/printing/stampprofile.h"

#include <QPainterPath>
#include <QTransform>

// The shoulder of a stamp: widens the artwork and builds a falloff from full
// intensity at its edge to nothing at the shoulder's outer edge, shaped by
// the profile curve.
class StampFilter : public CvFilter
{
public:
    StampFilter(double widening, double shoulder, double resolutionX, double resolutionY,
                const QPainterPath &fencePath, double fenceMargin, const QTransform &transform,
                const QVector<QPointF> &profile);

    int margin() const override;
    bool enabled() const override { return true; }
    int kind() const override { return 2; }
    void apply(cv::Mat &image) const override;

    const QPainterPath &fencePath() const { return m_fencePath; }
    double fenceMargin() const { return m_fenceMargin; }
    const QTransform &fenceTransform() const { return m_transform; }

    static void widenBy(cv::Mat &image, int pixels);

private:
    double m_widening;
    double m_shoulder;
    double m_resolutionX;
    double m_resolutionY;
    StampProfile m_profile;
    QPainterPath m_fencePath;
    double m_fenceMargin;
    QTransform m_transform;
};
