#pragma once

#include <QByteArray>
#include <QObject>

#include <opencv2/core/mat.hpp>

// Converts a raw camera frame of two bytes a pixel (format 8: YUYV, 9: UYVY)
// into an 8-bit BGR image with the fixed-point BT.601 factors.
class PaletteConverter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Empty when the byte count is not width x height x 2 or the format is
    // neither 8 nor 9.
    static cv::Mat convert(const QByteArray &raw, int width, int height, int format);
};
