/*
 * Turns element lists into geometric segments and builds boxes, distances, flattening, reversal, a
 * new start point and closing on top of them. An element holds just its own points, so the
 * functions recover the current point either by looking one element back, as segment_at does, or
 * by carrying it through a loop. A close has no end point, so code that meets one must find the
 * move that began the subpath. Indices refer to path elements, not to entries of the segment
 * sequence.
 */
#include "members/talvex-common/src/path/curves/utils.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace path {

namespace {
void grow(Rect& r, Point q) {
    r.x0 = nan_min(r.x0, q.x), r.y0 = nan_min(r.y0, q.y);
    r.x1 = nan_max(r.x1, q.x), r.y1 = nan_max(r.y1, q.y);
}
// Written with negated equality so that a NaN coordinate counts as different, even from itself.
bool differs(Point a, Point b) { return !(a.x == b.x) || !(a.y == b.y); }
}  // namespace

Rect bounding_box(const BezierPath& p) { return bounding_box(p, utils::segment_sequence(p)); }

Rect bounding_box(const BezierPath& p, const std::vector<Segment>& sequence) {
    // The box starts as NaN, not zero, so that the origin is not pulled into it. This relies on
    // nan_min and nan_max preferring a number to a NaN.
    const double n = std::numeric_limits<double>::quiet_NaN();
    Rect r{n, n, n, n};
    // Element ends are added besides the segments, so a path made of moves alone still gets a box.
    for (const PathElement& e : p)
        if (auto q = e.end()) grow(r, *q);
    for (const Segment& s : sequence) {
        Rect b = s.bounds();
        grow(r, {b.x0, b.y0});
        grow(r, {b.x1, b.y1});
    }
    return r;
}

namespace utils {

std::optional<Segment> segment_at(const BezierPath& p, std::size_t i) {
    if (i == 0 || i >= p.size()) return std::nullopt;
    const PathElement& prev = p[i - 1];
    const PathElement& e = p[i];
    // Past this test the previous element is not a close, so its end point can be read without a
    // check.
    if (prev.kind == PathElement::Close || e.kind == PathElement::Move) return std::nullopt;
    Point c = *prev.end();
    switch (e.kind) {
    case PathElement::Line: return Segment::line(c, e.p[0]);
    case PathElement::Quad: return Segment::quad(c, e.p[0], e.p[1]);
    case PathElement::Cubic: return Segment::cubic(c, e.p[0], e.p[1], e.p[2]);
    default: break;
    }
    // What is left is a close: walk back to the nearest move and draw the closing line to it,
    // unless the path already stands there.
    for (std::size_t k = i; k-- > 0;) {
        if (p[k].kind == PathElement::Move) {
            if (p[k].p[0] == c) return std::nullopt;
            return Segment::line(c, p[k].p[0]);
        }
    }
    return std::nullopt;
}

std::vector<Segment> segment_sequence(const BezierPath& p) {
    std::vector<Segment> out;
    if (p.empty() || p[0].kind == PathElement::Close) return out;
    // At most one segment an element: one allocation for the whole list.
    out.reserve(p.size());
    Point cur = *p[0].end(), start = cur;
    for (const PathElement& e : p) {
        switch (e.kind) {
        case PathElement::Move: cur = start = e.p[0]; break;
        case PathElement::Line: out.push_back(Segment::line(cur, e.p[0])), cur = e.p[0]; break;
        case PathElement::Quad: out.push_back(Segment::quad(cur, e.p[0], e.p[1])), cur = e.p[1]; break;
        case PathElement::Cubic:
            out.push_back(Segment::cubic(cur, e.p[0], e.p[1], e.p[2])), cur = e.p[2];
            break;
        case PathElement::Close:
            // Move (0,0), Line (1,0), Line (1,1), Close gives three segments, the last from (1,1)
            // to (0,0). Had a line already returned to (0,0), the close would add nothing.
            if (differs(cur, start)) out.push_back(Segment::line(cur, start));
            // Elements that follow a close without a new move continue from the subpath's start.
            cur = start;
            break;
        }
    }
    return out;
}

std::vector<std::optional<Segment>> segment_list(const BezierPath& p) {
    // Sized to the path, so entry i belongs to element i; entry 0 stays empty because no segment
    // ends there.
    std::vector<std::optional<Segment>> out(p.size());
    for (std::size_t i = 1; i < p.size(); ++i) out[i] = segment_at(p, i);
    return out;
}

// Replaces each close by a line to the latest move and keeps the element count, so indices into
// the input remain valid for the result.
BezierPath to_segments(const BezierPath& p) {
    BezierPath out(p.size());
    Point start{0, 0};
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i].kind == PathElement::Move) start = p[i].p[0];
        out[i] = p[i].kind == PathElement::Close ? PathElement::line(start) : p[i];
    }
    return out;
}

BezierPath flatten_to_segments(const BezierPath& p, double tolerance) {
    BezierPath flat;
    flat.reserve(p.size());
    std::optional<Point> cur;
    for (const PathElement& e : p) {
        if (e.kind == PathElement::Quad || e.kind == PathElement::Cubic) {
            // A curve with no current point, as the first element or right after a close, yields
            // no lines, but its end still becomes the current point.
            if (cur) {
                Segment s = e.kind == PathElement::Quad ? Segment::quad(*cur, e.p[0], e.p[1])
                                                        : Segment::cubic(*cur, e.p[0], e.p[1], e.p[2]);
                unsigned n = s.flatten_count(tolerance);
                // With n = 4 the inner points are taken at 1/4, 1/2 and 3/4. The last line uses
                // the stored end instead of an evaluated one, so it meets the next element
                // exactly.
                for (unsigned k = 1; k < n; ++k) flat.push_back(PathElement::line(s.point_at(double(k) / n)));
                flat.push_back(PathElement::line(s.end()));
            }
            cur = e.end();
            continue;
        }
        flat.push_back(e);
        cur = e.end();
    }
    // Closes were copied through unchanged and become lines here.
    return to_segments(flat);
}

// Walks the elements backwards, drawing from each one's end to the point before it. Move A, Line
// B, Line C becomes Move C, Line B, Line A. A close that draws a segment comes back as a plain
// line, so the result holds no close elements.
Result<BezierPath> reverse_path(const BezierPath& p) {
    BezierPath out;
    if (p.empty()) return out;
    std::optional<Point> q = p.back().end();
    // A path that ends in a close stops at its last move's point; without a move there is nowhere
    // to start, and the call fails.
    if (!q) {
        for (std::size_t k = p.size() - 1; k-- > 0;)
            if (p[k].kind == PathElement::Move) {
                q = p[k].p[0];
                break;
            }
        if (!q) return fail("Unable to get path end to reverse path");
    }
    std::vector<Point> before(p.size());
    std::vector<std::optional<Segment>> segs(p.size());
    Point cur{0, 0};
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Must be stored before cur advances: it is the point where element i begins, which is
        // where its reverse has to end.
        before[i] = cur;
        segs[i] = segment_at(p, i);
        if (p[i].kind == PathElement::Move)
            cur = p[i].p[0];
        else if (segs[i])
            cur = segs[i]->end();
    }
    out.reserve(p.size());
    out.push_back(PathElement::move(*q));
    // Element 0 is skipped because element 1's reverse already ends at its point.
    for (std::size_t i = p.size() - 1; i >= 1; --i) {
        const auto& s = segs[i];
        Point to = before[i];
        // No segment means a move or a close without length. The reversed path jumps to where the
        // preceding element ended: Move A, Line B, Move C, Line D gives Move D, Line C, Move B,
        // Line A.
        if (!s)
            out.push_back(PathElement::move(to));
        else if (s->kind == Segment::Line)
            out.push_back(PathElement::line(to));
        else if (s->kind == Segment::Quad)
            out.push_back(PathElement::quad(s->p[1], to));
        else
            out.push_back(PathElement::cubic(s->p[2], s->p[1], to));
    }
    return out;
}

// Copies elements to output with closes written as lines. first_index is the position of
// elements[0] in source, and last_move is updated in place, so a caller can carry it from one call
// to the next.
void close_paths_to_lines(std::span<const PathElement> elements, std::uint64_t first_index,
                          std::pair<std::uint64_t, Point>& last_move, std::uint64_t j,
                          const BezierPath& source, BezierPath& output) {
    for (std::size_t n = 0; n < elements.size(); ++n) {
        const PathElement& e = elements[n];
        std::uint64_t index = first_index + n;
        switch (e.kind) {
        case PathElement::Move:
            last_move = {index, e.p[0]};
            output.push_back(e);
            break;
        case PathElement::Close:
            // A last move at or after j is used directly. An older one is ignored, and source is
            // searched backwards from just below j; if no move turns up there, the close is left
            // out.
            if (last_move.first >= j) {
                output.push_back(PathElement::line(last_move.second));
            } else {
                for (std::uint64_t k = std::min<std::uint64_t>(j, source.size()); k-- > 0;)
                    if (source[k].kind == PathElement::Move) {
                        output.push_back(PathElement::line(source[k].p[0]));
                        break;
                    }
            }
            break;
        default: output.push_back(e);
        }
    }
}

// Expects s to be the point where element k ends. For Move A, Line B, Line C, Line D, Close with s
// = C and k = 2, the result is Move C, Line D, Line A, Line B, Line C. Returns none when there are
// no segments or the path already starts at s.
std::optional<BezierPath> rotate_path_start(const BezierPath& p, Point s, std::uint64_t k) {
    std::vector<Segment> seq = segment_sequence(p);
    if (seq.empty()) return std::nullopt;
    Point s0 = seq.front().start();
    if (s0 == s) return std::nullopt;
    BezierPath out;
    out.reserve(p.size() + 2);
    out.push_back(PathElement::move(s));
    if (k < p.size()) {
        std::pair<std::uint64_t, Point> last_move{0, s0};
        close_paths_to_lines(std::span<const PathElement>(p).subspan(k + 1), k + 1, last_move, k, p, out);
    }
    // The old first move is needed just when the tail does not end on it; otherwise the drawing
    // can run on without a break.
    if (p[0].kind == PathElement::Move && differs(seq.back().end(), p[0].p[0])) out.push_back(p[0]);
    // The clamp keeps the copy inside the path when k is past the end.
    std::uint64_t upto = std::min<std::uint64_t>(k, p.size() - 1);
    for (std::uint64_t i = 1; i <= upto; ++i) out.push_back(p[i]);
    return out;
}

BezierPath path_starting_at(const BezierPath& p, Point s, std::uint64_t k) {
    auto r = rotate_path_start(p, s, k);
    return r ? std::move(*r) : p;
}

Result<BezierPath> orient_path(const PathOrientation& o, const BezierPath& p) {
    switch (o.kind) {
    case PathOrientation::Forward: return p;
    case PathOrientation::Reversed: return reverse_path(p);
    default: return path_starting_at(p, o.point, o.index);
    }
}

Result<std::vector<std::uint64_t>> path_end_points(const BezierPath& p) {
    // A candidate is the index one past a subpath's last element: the path's size first, then the
    // later moves from back to front. That makes the result descending.
    std::vector<std::uint64_t> candidates{p.size()};
    for (std::size_t i = p.size(); i-- > 1;)
        if (p[i].kind == PathElement::Move) candidates.push_back(i);
    std::vector<std::uint64_t> out;
    for (std::uint64_t b : candidates) {
        if (b == 0) return fail("Path is empty when it shouldn't be!");
        if (p[b - 1].kind == PathElement::Close) continue;
        std::optional<Point> start;
        for (std::uint64_t k = b; k-- > 0;)
            if (p[k].kind == PathElement::Move) {
                start = p[k].p[0];
                break;
            }
        // Without a move before b, the end of the first element serves as the start.
        if (!start) {
            start = p[0].end();
            if (!start) return fail("Can't get end point of an element in this function!");
        }
        // Move (0,0), Line (1,0), Move (5,5), Line (6,5) gives 4 and 2.
        if (differs(*p[b - 1].end(), *start)) out.push_back(b);
    }
    return out;
}

Status close_open_subpaths(BezierPath& p) {
    // path_end_points fails on an empty path, so that case is settled first.
    if (p.empty()) return ok_status();
    auto ends = path_end_points(p);
    if (!ends) return ends.take_error();
    BezierPath copy = p;
    // Inserting from the back keeps the remaining positions valid: a close put in at 4 does not
    // shift position 2.
    for (std::uint64_t pos : *ends) copy.insert(copy.begin() + std::ptrdiff_t(pos), PathElement::close());
    p = std::move(copy);
    return ok_status();
}

Point closest_on_chord(Point a, Point b, Point c) {
    Point d = b - a;
    double dd = dot(c - a, d), l2 = dot(d, d);
    // Also catches a equal to b, where the division below would be by zero. For a = (0,0), b =
    // (4,0), c = (1,3), dd is 4 and l2 is 16, giving (1,0).
    if (dd <= 0) return a;
    if (dd >= l2) return b;
    return a + d * (dd / l2);
}

// tol2 is the squared tolerance, since it is compared with squared distances.
bool cubic_is_flat(const Segment& c, double tol2) {
    for (int i = 1; i <= 2; ++i) {
        double d = dist2(c.p[i], closest_on_chord(c.p[0], c.p[3], c.p[i]));
        // The negated test makes a NaN distance count as not flat.
        if (!(d <= tol2)) return false;
    }
    return true;
}

namespace {
// Gives the chord of a segment that is straight within t, a squared tolerance, or none if it bends
// further.
std::optional<Segment> straighten(const Segment& s, double t) {
    switch (s.kind) {
    case Segment::Line: return s;
    case Segment::Quad:
        if (dist2(s.p[1], closest_on_chord(s.p[0], s.p[2], s.p[1])) <= t) return Segment::line(s.p[0], s.p[2]);
        return std::nullopt;
    default:
        if (cubic_is_flat(s, t)) return Segment::line(s.p[0], s.p[3]);
        return std::nullopt;
    }
}
double total_min(double a, double b) { return total_order_key(a) <= total_order_key(b) ? a : b; }
}  // namespace

// Two straight segments are measured by their chords and bound plays no part; if either one bends,
// the work goes to min_distance.
double segment_distance(const Segment& a, const Segment& b, double tolerance, double bound) {
    // A curve counts as straight when its control points lie within the
    // tolerance (a length) of its chord.
    const double t2 = tolerance * tolerance;
    auto la = straighten(a, t2), lb = straighten(b, t2);
    if (la && lb) {
        Point a0 = la->p[0], a1 = la->p[1], b0 = lb->p[0], b1 = lb->p[1];
        // Chords that cross meet between their ends, which are all apart.
        const double s0 = cross(a1 - a0, b0 - a0), s1 = cross(a1 - a0, b1 - a0);
        const double s2 = cross(b1 - b0, a0 - b0), s3 = cross(b1 - b0, a1 - b0);
        // For (0,0)-(2,2) against (0,2)-(2,0), both pairs of cross products have opposite signs,
        // so the distance is 0. Touching or collinear chords give a zero product and fall through
        // to the end point tests.
        if (((s0 < 0 && s1 > 0) || (s0 > 0 && s1 < 0)) && ((s2 < 0 && s3 > 0) || (s2 > 0 && s3 < 0))) return 0;
        // Straight segments that do not cross are closest at an end of one of them, so four
        // end-to-chord distances are enough.
        double d = length(b0 - closest_on_chord(a0, a1, b0));
        d = total_min(d, length(b1 - closest_on_chord(a0, a1, b1)));
        d = total_min(d, length(a0 - closest_on_chord(b0, b1, a0)));
        d = total_min(d, length(a1 - closest_on_chord(b0, b1, a1)));
        return d;
    }
    return min_distance(b, a, tolerance, bound);
}

std::vector<std::pair<Segment, std::uint64_t>> long_segments(const BezierPath& p, std::uint64_t first,
                                                            std::uint64_t last, double min_length) {
    std::vector<std::pair<Segment, std::uint64_t>> out;
    // last is exclusive and may exceed the path size, because segment_at returns none there.
    for (std::uint64_t i = first; i < last; ++i) {
        auto s = segment_at(p, i);
        if (!s) continue;
        double l = s->arc_length(min_length);
        if (l > min_length) out.emplace_back(*s, i);
    }
    return out;
}

Result<BezierPath> ok_path_from_elements(std::span<const PathElement> elements) {
    return BezierPath(elements.begin(), elements.end());
}

void collect_vertices(std::span<const PathElement> elements, std::uint64_t first_index, Point& reference,
                      std::vector<std::pair<std::uint64_t, Point>>& vertices) {
    for (std::size_t n = 0; n < elements.size(); ++n) {
        const PathElement& e = elements[n];
        if (e.kind == PathElement::Close) continue;
        Point q = *e.end();
        // reference follows moves alone, so it stands for the subpath's start. After Move A, a
        // Line B is collected, but a Line back to A is not.
        if (!differs(q, reference)) continue;
        vertices.emplace_back(first_index + n, q);
        if (e.kind == PathElement::Move) reference = q;
    }
}

BezierPath thin_commands(std::span<const PathElement> commands, double tolerance) {
    BezierPath out;
    out.reserve(commands.size());
    bool started = false;
    Point prev{};
    const double t2 = tolerance * tolerance;
    for (const PathElement& c : commands) {
        // A close has no end, so the previous point carries over.
        Point q = c.end().value_or(prev);
        // Curves and closes are kept whatever their length. The started flag keeps the first
        // command, even one at the origin, where prev begins.
        bool short_step = (c.kind == PathElement::Move || c.kind == PathElement::Line) && started &&
                          (q.x - prev.x) * (q.x - prev.x) + (q.y - prev.y) * (q.y - prev.y) <= t2;
        // Updated for dropped commands too, so small steps do not add up: with tolerance 1, lines
        // at x = 0, 0.6, 1.2 and 1.8 leave just the first.
        prev = q;
        if (short_step) continue;
        out.push_back(c);
        started = true;
    }
    return out;
}

}  // namespace utils
}  // namespace path
