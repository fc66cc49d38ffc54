#pragma once
#include <optional>
#include <vector>

#include "members/talvex-common/src/path/point.h"

namespace path {

// One element of a path: move, line, quad (p1 control, p2 end), cubic (p1, p2
// control, p3 end) or close.
struct PathElement {
    enum Kind : unsigned char { Move, Line, Quad, Cubic, Close };
    Kind kind = Move;
    Point p[3] = {};

    static PathElement move(Point a) { return {Move, {a}}; }
    static PathElement line(Point a) { return {Line, {a}}; }
    static PathElement quad(Point c, Point e) { return {Quad, {c, e}}; }
    static PathElement cubic(Point c1, Point c2, Point e) { return {Cubic, {c1, c2, e}}; }
    static PathElement close() { return {Close, {}}; }

    // End point; none for a close.
    std::optional<Point> end() const {
        switch (kind) {
        case Move:
        case Line: return p[0];
        case Quad: return p[1];
        case Cubic: return p[2];
        default: return std::nullopt;
        }
    }
    bool operator==(const PathElement& o) const {
        if (kind != o.kind) return false;
        int n = kind == Close ? 0 : kind == Quad ? 2 : kind == Cubic ? 3 : 1;
        for (int i = 0; i < n; ++i)
            if (!(p[i] == o.p[i])) return false;
        return true;
    }
};

// An ordered list of path elements. A subpath runs from a move up to the next.
using BezierPath = std::vector<PathElement>;

}  // namespace path
