#include "job-manager/vision/sorvek-vision/paletteconverter.h"

#include <algorithm>

namespace {
uint8_t clamp255(int v)
{
    return uint8_t(std::clamp(v, 0, 255));
}
} // namespace

cv::Mat PaletteConverter::convert(const QByteArray &raw, int width, int height, int format)
{
    // Pixels come in pairs sharing one group of four bytes: an odd pixel
    // count would leave the last group incomplete.
    if (width <= 0 || height <= 0 || (format != 8 && format != 9) ||
        qint64(raw.size()) != qint64(width) * qint64(height) * 2 || (qint64(width) * height) % 2 != 0)
        return {};
    cv::Mat out(height, width, CV_8UC3);
    const auto *bytes = reinterpret_cast<const uint8_t *>(raw.constData());
    const qint64 pixels = qint64(width) * height;
    for (qint64 p = 0; p < pixels; ++p) {
        const uint8_t *group = bytes + (p / 2) * 4;
        int y, u, v;
        if (format == 8) { // Y0 U Y1 V
            y = p % 2 == 0 ? group[0] : group[2];
            u = group[1];
            v = group[3];
        } else { // U Y0 V Y1
            y = p % 2 == 0 ? group[1] : group[3];
            u = group[0];
            v = group[2];
        }
        const int r = (359 * (v - 128) + 256 * y) >> 8;
        const int g = (256 * y - 183 * v - 88 * u + 34688) >> 8;
        const int b = (454 * (u - 128) + 256 * y) >> 8;
        uint8_t *px = out.ptr<uint8_t>(int(p / width), int(p % width));
        px[0] = clamp255(b);
        px[1] = clamp255(g);
        px[2] = clamp255(r);
    }
    return out;
}
