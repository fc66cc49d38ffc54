#pragma once

// Cuts read back from a print file as polylines in drawing units (96 to the
// inch), and the distances the tests compare them by.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/road/printfiledecoder.h"

namespace stroke_test {

struct Pt {
    double x, y;
};
using Polyline = std::vector<Pt>;

inline double to_segment(Pt p, Pt a, Pt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

inline double to_polyline(Pt p, const Polyline& l)
{
    double d = l.size() == 1 ? std::hypot(p.x - l[0].x, p.y - l[0].y) : std::numeric_limits<double>::infinity();
    for (size_t i = 1; i < l.size(); ++i)
        d = std::min(d, to_segment(p, l[i - 1], l[i]));
    return d;
}

// Every point of `a` lies within `near` of `b` and every point of `b`
// within `near` of `a`.
inline bool near_each_other(const Polyline& a, const Polyline& b, double near)
{
    for (const Pt& p : a)
        if (to_polyline(p, b) > near)
            return false;
    for (const Pt& p : b)
        if (to_polyline(p, a) > near)
            return false;
    return true;
}

// The pen-down strokes of a print file; a file the decoder had trouble with
// fails the test.
inline std::vector<Polyline> decoded_strokes(const std::string& file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join("; ").toStdString();
    std::vector<Polyline> strokes;
    for (const QPolygonF& s : d.strokes) {
        Polyline l;
        for (const QPointF& q : s)
            l.push_back({q.x() * 96, q.y() * 96});
        strokes.push_back(l);
    }
    return strokes;
}

} // namespace stroke_test
