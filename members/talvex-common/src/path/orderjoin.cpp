#include "members/talvex-common/src/path/orderjoin.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/rect.h"

namespace path {

OrderJoin::OrderJoin(ElementSink emit, double tolerance) : emit_(std::move(emit)) { widen(tolerance); }

// A path of moves, lines and closes has the box of its ends: its segments end
// where its elements do, and the sign a zero side may take there is lost in
// the tolerance's magnitudes.
double OrderJoin::tolerance_of(const BezierPath& p) {
    const double n = std::numeric_limits<double>::quiet_NaN();
    Rect r{n, n, n, n};
    for (const PathElement& e : p) {
        if (e.kind == PathElement::Close) continue;
        if (e.kind != PathElement::Move && e.kind != PathElement::Line) return relative_tolerance(bounding_box(p));
        r.x0 = nan_min(r.x0, e.p[0].x), r.y0 = nan_min(r.y0, e.p[0].y);
        r.x1 = nan_max(r.x1, e.p[0].x), r.y1 = nan_max(r.y1, e.p[0].y);
    }
    return relative_tolerance(r);
}

void OrderJoin::widen(double t) {
    tolerance_ = std::max(tolerance_, t);
    t2_ = tolerance_ * tolerance_;
}

void OrderJoin::add(const BezierPath& p) {
    begin();
    for (const PathElement& e : p) add(e);
}

void OrderJoin::add(const PathElement& e) {
    if (e.kind == PathElement::Move) start_ = e.p[0];
    const PathElement c = e.kind == PathElement::Close ? PathElement::line(start_) : e;
    const Point q = c.end().value_or(prev_);
    const bool step = (c.kind == PathElement::Move || c.kind == PathElement::Line) && started_;
    const double d2 = step ? (q.x - prev_.x) * (q.x - prev_.x) + (q.y - prev_.y) * (q.y - prev_.y) : 0;
    prev_ = q;
    if (step && d2 <= t2_) return;
    // A step of no number is kept whatever the tolerance.
    if (step && !std::isnan(d2) && (!kept_step_ || d2 < shortest_kept_)) shortest_kept_ = d2, kept_step_ = true;
    emit_(c);
    started_ = true;
}

}  // namespace path
