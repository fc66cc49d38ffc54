#pragma once
// The join of paths in their order into one stream of elements, as the cut
// writes them when it keeps the drawing's order.
#include <functional>

#include "members/talvex-common/src/path/pathelement.h"

namespace path {

// Closing elements become lines back to their subpath's start, and a move or
// line that ends within the tolerance of the point before it is dropped. The
// tolerance may be raised while paths are added (when the paths are made one
// by one and the largest is not known yet): a step handed on under a smaller
// tolerance than the final one is then noted, and `settled()` tells whether
// the elements handed on are those the final tolerance gives from the start.
class OrderJoin {
public:
    using ElementSink = std::function<void(const PathElement&)>;

    explicit OrderJoin(ElementSink emit, double tolerance = 0);

    // relative_tolerance(bounding_box(p)): the tolerance a path brings.
    static double tolerance_of(const BezierPath& p);

    // Raises the tolerance to `t` where it is below.
    void widen(double t);
    void add(const BezierPath& p);
    // A path handed over element by element, as add(p) takes it: begin()
    // before its first element.
    void begin() { start_ = {0, 0}; }
    void add(const PathElement& e);
    // No move or line handed on ends within the tolerance as it stands now.
    bool settled() const { return !kept_step_ || !(shortest_kept_ <= t2_); }

private:
    ElementSink emit_;
    double tolerance_ = 0, t2_ = 0;
    double shortest_kept_ = 0;  // squared, of the steps handed on (kept_step_)
    bool kept_step_ = false;
    bool started_ = false;
    Point prev_{};
    Point start_{};  // of the subpath being added
};

}  // namespace path
