/*
 * Holds the pixel operations of the engrave stage: conversion from and to pixmaps, thresholding,
 * growing and shrinking, distance ramps and value curves. Operations change the image in place,
 * and its grey and monochrome flags decide what may follow: dilate and distance_transform refuse
 * an image that has not been thresholded. Both build on one exact distance transform, in which
 * nonzero pixels are the sources.
 */
#include "members/talvex-print-api/src/image_ops/engraveimage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex {

void EngraveImage::to_grey()
{
    if (grey)
        return;
    std::vector<uint8_t> g(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < g.size(); ++i) {
        const uint32_t r = data[i * 3], gr = data[i * 3 + 1], b = data[i * 3 + 2];
        // The weights add up to 10000, so white stays 255 and the sum fits 32 bits easily. The
        // division truncates: pure red gives 542130 / 10000 = 54.
        g[i] = static_cast<uint8_t>((2126 * r + 7152 * gr + 722 * b) / 10000);
    }
    data = std::move(g);
    grey = true;
}

namespace image_ops {

ErrorOr<EngraveImage> pixmap_to_image_buffer(const Pixmap& p)
{
    const uint64_t need = uint64_t(p.width()) * p.height() * 4;
    if (need > p.byte_size())
        return ErrorOr<EngraveImage>::failure("Unable to convert to image buffer: (" + std::to_string(p.width()) + ", "
            + std::to_string(p.height()) + "), " + std::to_string(p.byte_size()) + ".");
    EngraveImage img;
    img.width = p.width();
    img.height = p.height();
    img.data.resize(static_cast<size_t>(img.width) * img.height * 3);
    const uint8_t* s = p.data();
    for (size_t i = 0, n = static_cast<size_t>(img.width) * img.height; i < n; ++i) {
        // Lays the premultiplied colour over white by adding the share the pixel leaves uncovered.
        // Red at alpha 128 is stored as (128, 0, 0) and comes out as (255, 127, 127).
        const float cover = 255.0f - s[i * 4 + 3];
        for (int c = 0; c < 3; ++c)
            img.data[i * 3 + c] = static_cast<uint8_t>(std::clamp(std::round(s[i * 4 + c] + cover), 0.0f, 255.0f));
    }
    return img;
}

ErrorOr<Pixmap> image_buffer_to_pixmap(const EngraveImage& img)
{
    if (img.width == 0 || img.height == 0)
        return ErrorOr<Pixmap>::failure("Unable to convert image buffer to image, invalid size: ("
            + std::to_string(img.width) + ", " + std::to_string(img.height) + ").");
    const size_t n = static_cast<size_t>(img.width) * img.height;
    auto p = Pixmap::create(img.width, img.height);
    // The data size is checked against the flags first, because the loop reads one or three bytes
    // per pixel without further tests.
    if (!p || img.data.size() < n * (img.grey ? 1 : 3))
        return ErrorOr<Pixmap>::failure("Unable to convert image buffer to image, invalid data.");
    uint8_t* d = p->data();
    for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c)
            d[i * 4 + c] = img.grey ? img.data[i] : img.data[i * 3 + c];
        d[i * 4 + 3] = 255;
    }
    return std::move(*p);
}

Status threshold(EngraveImage& img, float value)
{
    if (img.grey && img.monochrome)
        return Status::failure("Unable to perform threshold. Image is already monochrome.");
    img.to_grey();
    img.monochrome = true;
    // The level is truncated and the comparison is strict: 0.5 gives 127, so 127 turns black and
    // 128 white. A value of 1 turns everything black.
    const uint8_t t = static_cast<uint8_t>(std::clamp(value * 255.0f, 0.0f, 255.0f));
    for (auto& p : img.data)
        p = p > t ? 255 : 0;
    return {};
}

void invert(EngraveImage& img)
{
    for (auto& p : img.data)
        p = static_cast<uint8_t>(255 - p);
}

namespace {

// One-dimensional squared distance transform (Felzenszwalb and Huttenlocher).
void edt_1d(const double* f, size_t n, size_t stride, double* out, std::vector<int>& v, std::vector<double>& z,
    std::vector<double>& buf)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The input is copied first because callers pass the same memory as input and output.
    buf.resize(n);
    for (size_t i = 0; i < n; ++i)
        buf[i] = f[i * stride];
    v.resize(n);
    z.resize(n + 1);
    // k is the last parabola of the lower envelope; v holds the parabolas' centres and z[i] to z[i
    // + 1] the range where parabola i is lowest.
    int k = -1;
    for (size_t q = 0; q < n; ++q) {
        // Infinite samples add no parabola, and subtracting two of them below would give NaN.
        if (buf[q] == inf)
            continue;
        if (k < 0) {
            k = 0;
            v[0] = static_cast<int>(q);
            z[0] = -inf;
            z[1] = inf;
            continue;
        }
        double s;
        while (true) {
            const int p = v[k];
            // Where the parabolas centred on p and q cross. With zeros at 0 and 4, s = 16 / 8 = 2.
            // If this lies at or before the start of the last parabola's range, that parabola is
            // hidden and dropped.
            s = ((buf[q] + double(q) * q) - (buf[p] + double(p) * p)) / (2.0 * (double(q) - p));
            if (s <= z[k] && k > 0)
                --k;
            else
                break;
        }
        if (s <= z[k]) { // k == 0: the new parabola dominates everywhere
            v[0] = static_cast<int>(q);
            z[0] = -inf;
            z[1] = inf;
            continue;
        }
        ++k;
        v[k] = static_cast<int>(q);
        z[k] = s;
        z[k + 1] = inf;
    }
    // No finite sample in this line, so the distance stays infinite.
    if (k < 0) {
        for (size_t q = 0; q < n; ++q)
            out[q * stride] = inf;
        return;
    }
    int j = 0;
    for (size_t q = 0; q < n; ++q) {
        // Stops at the latest at the infinity that closes the last range, so j never runs past k.
        while (z[j + 1] < double(q))
            ++j;
        const double d = double(q) - v[j];
        out[q * stride] = d * d + buf[v[j]];
    }
}

int32_t pixels_of(float distance_mm, uint16_t resolution)
{
    // Converts millimetres to inches, then to pixels. The sign survives, which dilate uses to
    // choose its direction: 0.1 mm at 1000 per inch is 3.94, rounded to 4.
    return format::saturate_i32(format::round_half_away(static_cast<double>(resolution) * (distance_mm * 0.03937008f)));
}

} // namespace

std::vector<double> squared_distance_to_nonzero(const EngraveImage& img)
{
    const size_t w = img.width, h = img.height;
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<double> d(w * h);
    for (size_t i = 0; i < w * h; ++i)
        d[i] = img.data[i] != 0 ? 0.0 : inf;
    std::vector<int> v;
    std::vector<double> z, buf;
    // Columns first, giving squared vertical distances; the row pass adds the horizontal part. A
    // source 4 rows and 3 columns away gives 16 + 9 = 25. With no nonzero pixel at all, every
    // result is infinite.
    for (size_t x = 0; x < w; ++x)
        edt_1d(d.data() + x, h, w, d.data() + x, v, z, buf);
    for (size_t y = 0; y < h; ++y)
        edt_1d(d.data() + y * w, w, 1, d.data() + y * w, v, z, buf);
    return d;
}

Status dilate(EngraveImage& img, float distance_mm, uint16_t resolution)
{
    const int32_t r = pixels_of(distance_mm, resolution);
    if (!img.grey || !img.monochrome)
        return Status::failure("Unable to perform dilation/erosion. Image must be monochrome. Consider calling the "
                               "`threshold` function first.");
    if (r == 0)
        return {};
    // Shrinking white is done by growing black: the image is inverted here and the result written
    // with swapped colours below.
    if (r < 0)
        invert(img);
    const auto d = squared_distance_to_nonzero(img);
    const double ar = std::abs(static_cast<double>(r));
    for (size_t i = 0; i < d.size(); ++i) {
        // Strictly less, so a pixel at exactly the radius is left out: radius 2 reaches a pixel 1
        // away but not one 2 away.
        const bool near = std::sqrt(d[i]) / ar < 1.0;
        img.data[i] = r > 0 ? (near ? 255 : 0) : (near ? 0 : 255);
    }
    return {};
}

Status distance_transform(EngraveImage& img, float distance_mm, uint16_t resolution)
{
    const float dd = static_cast<float>(resolution) * (distance_mm * 0.03937008f);
    if (!img.grey || !img.monochrome)
        return Status::failure("Unable to perform distance transform. Image must be monochrome. Consider calling the "
                               "`threshold` function first.");
    // The result has levels between 0 and 255, so it no longer counts as monochrome.
    img.monochrome = false;
    const auto d = squared_distance_to_nonzero(img);
    for (size_t i = 0; i < d.size(); ++i) {
        // Scales the distance so that dd pixels give 255. With dd at 10, a pixel 4 away from the
        // nearest nonzero one becomes 102, and those farther than 10 are clamped to 255.
        const double v = format::round_half_away(std::sqrt(d[i]) / dd * 255.0);
        img.data[i] = static_cast<uint8_t>(std::isnan(v) ? 0 : std::clamp(v, 0.0, 255.0));
    }
    return {};
}

std::vector<const ValueMapPoint*> value_map_points_in_range(const std::vector<ValueMapPoint>& value_map)
{
    // The pointers refer to the caller's list, which must outlive them and stay unchanged.
    std::vector<const ValueMapPoint*> points;
    points.reserve(value_map.size());
    for (const auto& p : value_map)
        if (p.first >= 0.0f && p.first <= 1.0f) // NaN fails both
            points.push_back(&p);
    return points;
}

namespace {
// The key of the total order of 32-bit floats: negative patterns have all
// bits but the sign inverted, so signed comparison orders every value.
int32_t total_order_key(float v)
{
    const auto bits = std::bit_cast<int32_t>(v);
    // Negative floats grow in magnitude as their bits grow, so inverting those bits restores their
    // order; -0 gets key -1 and sorts just before +0, whose key is 0.
    return bits < 0 ? bits ^ 0x7fffffff : bits;
}
} // namespace

void sort_value_map(std::vector<const ValueMapPoint*>& points)
{
    // Stability matters for points with equal input: map_values takes the last of them as lower
    // and the first as upper.
    std::stable_sort(points.begin(), points.end(), [](const ValueMapPoint* a, const ValueMapPoint* b) {
        return total_order_key(a->first) < total_order_key(b->first);
    });
}

void map_values(EngraveImage& img, const std::vector<ValueMapPoint>& value_map, uint8_t kind, float min, float max)
{
    std::vector<const ValueMapPoint*> pts = value_map_points_in_range(value_map);
    sort_value_map(pts);
    uint8_t table[256];
    for (int i = 0; i < 256; ++i) {
        const float f = static_cast<float>(i) / 255.0f;
        const ValueMapPoint* lower = nullptr;
        const ValueMapPoint* upper = nullptr;
        for (const ValueMapPoint* p : pts)
            if (p->first <= f)
                lower = p;
        for (const ValueMapPoint* p : pts)
            if (p->first >= f) {
                upper = p;
                break;
            }
        float out;
        if (kind == 0) {
            // A missing neighbour is replaced by a point at the end of the range, (0, min) or (1,
            // max).
            const std::pair<float, float> lo = lower ? *lower : std::make_pair(0.0f, min);
            const std::pair<float, float> up = upper ? *upper : std::make_pair(1.0f, max);
            out = (up.second - lo.second) * (f - lo.first) / (up.first - lo.first) + lo.second;
            // When f hits a point exactly, both inputs are equal and the division gives 0 / 0, so
            // the two outputs are averaged. Two points at the same input with outputs 0.2 and 0.8
            // give 0.5 there.
            if (!std::isfinite(out))
                out = (lo.second + up.second) / 2.0f;
        } else if (kind == 1) {
            out = lower ? lower->second : min;
        } else {
            out = upper ? upper->second : max;
        }
        const float v = out * 255.0f;
        table[i] = static_cast<uint8_t>(std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 255.0f));
    }
    // The table is indexed by grey level, so an RGB image has to be reduced first.
    img.to_grey();
    img.monochrome = false;
    for (auto& p : img.data)
        p = table[p];
}

uint32_t distance_margin(float distance_mm, uint16_t resolution, bool absolute)
{
    float x = static_cast<float>(resolution) * distance_mm * 0.03937008f;
    if (absolute)
        x = std::abs(x);
    // Rounds up so that a partly reached pixel is still in the margin: 3.94 gives 4. Without
    // absolute, a negative distance needs no margin and gives 0.
    const double v = std::ceil(static_cast<double>(x));
    if (std::isnan(v) || v < 0)
        return 0;
    return format::saturate_u32(v);
}

} // namespace image_ops
} // namespace talvex
