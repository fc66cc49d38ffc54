#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "members/talvex-common/src/path/pathelement.h"

namespace pt {
using path::BezierPath;
using path::PathElement;
using path::Point;

inline PathElement M(double x, double y) { return PathElement::move({x, y}); }
inline PathElement L(double x, double y) { return PathElement::line({x, y}); }
inline PathElement Q(double a, double b, double x, double y) { return PathElement::quad({a, b}, {x, y}); }
inline PathElement C(double a, double b, double c, double d, double x, double y) {
    return PathElement::cubic({a, b}, {c, d}, {x, y});
}
inline PathElement Z() { return PathElement::close(); }

inline std::string describe(const BezierPath& p) {
    std::ostringstream s;
    for (const PathElement& e : p) {
        switch (e.kind) {
        case PathElement::Move: s << "M" << e.p[0].x << "," << e.p[0].y << " "; break;
        case PathElement::Line: s << "L" << e.p[0].x << "," << e.p[0].y << " "; break;
        case PathElement::Quad: s << "Q" << e.p[0].x << "," << e.p[0].y << "," << e.p[1].x << "," << e.p[1].y << " "; break;
        case PathElement::Cubic:
            s << "C" << e.p[0].x << "," << e.p[0].y << "," << e.p[1].x << "," << e.p[1].y << "," << e.p[2].x << ","
              << e.p[2].y << " ";
            break;
        case PathElement::Close: s << "Z "; break;
        }
    }
    return s.str();
}

inline BezierPath rect_path(double x0, double y0, double x1, double y1) {
    return {M(x0, y0), L(x1, y0), L(x1, y1), L(x0, y1), Z()};
}
}  // namespace pt
