#include "members/talvex-print-api/src/generators/helpers/hatch.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/orderjoin.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "members/talvex-print-api/src/generators/helpers/crossing_contours.h"
#include "members/talvex-print-api/src/generators/helpers/packed_lines.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/settings/hatchsteps.h"

namespace talvex::hatch {

using path::BezierPath;
using path::PathElement;
using path::Point;

uint8_t vertex_code(bool tl, bool tr, bool bl, bool br)
{
    const int count = int(tl) + int(tr) + int(bl) + int(br);
    if (count != 1 && count != 3)
        return 0;
    const bool odd = count == 1; // the odd pixel is the covered one
    const uint8_t inner = odd ? 0 : 128;
    if (tl == odd) return inner | 5;
    if (tr == odd) return inner | 9;
    if (bl == odd) return inner | 6;
    return inner | 10;
}

bool covered_pixel(const uint8_t* p)
{
    return p[3] != 0 && (p[0] < 250 || p[1] < 250 || p[2] < 250);
}

Status build_outline_vertices(std::vector<OutlineVertex>& vertices, const std::vector<uint8_t>& above,
    const std::vector<uint8_t>& row, uint64_t y, uint64_t max_vertices)
{
    if (above.size() % 4 != 0 || row.size() % 4 != 0)
        return Status::failure("Could not build hatch outline vertices, incorrect data from pixmap.");
    const uint64_t w = std::max(above.size(), row.size()) / 4;
    auto at = [](const std::vector<uint8_t>& r, uint64_t x, bool left) {
        if (left && x == 0)
            return false;
        const uint64_t i = left ? x - 1 : x;
        return i * 4 + 4 <= r.size() && covered_pixel(r.data() + i * 4);
    };
    if (w >= OutlineVertex::kCoordinateLimit || y >= OutlineVertex::kCoordinateLimit)
        return Status::failure("Could not build hatch outline vertices, the outline is too large.");
    for (uint64_t x = 0; x <= w; ++x) {
        const uint8_t code = vertex_code(at(above, x, true), at(above, x, false), at(row, x, true), at(row, x, false));
        if (code == 0)
            continue;
        if (vertices.size() >= max_vertices)
            return Status::failure("Could not build hatch outline vertices, the outline has too many corners.");
        vertices.push_back({x, y, code});
    }
    return {};
}

ErrorOr<OutlineVertices> generate_outline_vertices(const svg_prep::Drawing& graphics, uint16_t resolution,
    uint32_t max_tile_bytes)
{
    using R = ErrorOr<OutlineVertices>;
    const auto plan = raster::rasterize_paths(resolution, true, {}, graphics, max_tile_bytes);
    OutlineVertices out;
    std::vector<uint8_t> above, row;
    uint64_t done = 0;
    bool first = true;
    // Each row's corners are found into a list of the row, then added to
    // the blocks of the page's list.
    std::vector<OutlineVertex> found;
    auto add_row = [&](const std::vector<uint8_t>& upper, const std::vector<uint8_t>& lower, uint64_t y) -> Status {
        found.clear();
        const uint64_t held = out.vertices.size();
        const uint64_t room = held > kMaxOutlineVertices ? 0 : kMaxOutlineVertices - held;
        if (auto s = build_outline_vertices(found, upper, lower, y, room); !s)
            return s;
        for (const OutlineVertex& v : found)
            out.vertices.push_back(v);
        return {};
    };
    for (const auto& tile : plan.tiles) {
        raster::TileRenderRequest request;
        request.width = tile.width;
        request.height = tile.height;
        request.x = tile.x;
        request.y = tile.y;
        request.view_box = tile.view_box;
        auto pixmap = raster::render_tiles_parallel(request, graphics, tile.view_box, tile.width, tile.height);
        if (!pixmap)
            return R::failure(pixmap.error());
        if (first) {
            out.origin_x = double(tile.x) + double(plan.origin_px_x);
            out.origin_y = double(tile.y) + double(plan.origin_px_y);
            first = false;
        }
        const size_t stride = size_t(pixmap->width()) * 4;
        for (uint32_t r = 0; r < pixmap->height(); ++r) {
            const uint8_t* src = pixmap->data() + stride * r;
            row.assign(src, src + stride);
            if (auto s = add_row(above, row, done + r); !s)
                return R::failure(s.error());
            std::swap(above, row);
        }
        done += tile.height;
    }
    if (!plan.tiles.empty())
        if (auto s = add_row(above, {}, done); !s)
            return R::failure(s.error());
    return out;
}

namespace {

double segment_distance_sq(Point p, Point a, Point b)
{
    const Point d = b - a;
    const double len2 = d.x * d.x + d.y * d.y;
    double t = len2 > 0 ? ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const Point q{a.x + d.x * t - p.x, a.y + d.y * t - p.y};
    return q.x * q.x + q.y * q.y;
}

// The ends of the features of a closed outline of corners that are no
// wider than `tolerance`: corners turning the same way as the corner next
// to them, at most `tolerance` away (the two corners of the one-pixel end of
// a thin wedge, or of a narrow slit). A line of the simplification passing
// over one of them would cut the feature off where it is thinnest. An
// outline that is no larger than the tolerance either way (a speck) has
// none: it may be simplified away.
std::vector<bool> feature_ends(const std::vector<Point>& pts, double tolerance)
{
    const size_t m = pts.size();
    std::vector<bool> out(m, false);
    if (m < 4 || pts.front().x != pts.back().x || pts.front().y != pts.back().y)
        return out;
    const auto [left, right] = std::minmax_element(pts.begin(), pts.end(), [](Point a, Point b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(pts.begin(), pts.end(), [](Point a, Point b) { return a.y < b.y; });
    if (right->x - left->x <= tolerance && bottom->y - top->y <= tolerance)
        return out;
    const size_t n = m - 1; // distinct corners; pts[n] is pts[0]
    auto turn = [&](size_t j) {
        const Point a = pts[(j + n - 1) % n], b = pts[j % n], c = pts[(j + 1) % n];
        const double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        return cross > 0 ? 1 : cross < 0 ? -1 : 0;
    };
    const double tol2 = tolerance * tolerance;
    for (size_t j = 0; j < n; ++j) {
        const size_t k = (j + 1) % n;
        const double dx = pts[k].x - pts[j].x, dy = pts[k].y - pts[j].y;
        const int t = turn(j);
        if (t != 0 && t == turn(k) && dx * dx + dy * dy <= tol2)
            out[j] = out[k] = true;
    }
    out[n] = out[0];
    return out;
}

// With `keep_ends`, a line of the result never passes over an end of a
// feature no wider than the tolerance (see feature_ends).
void simplify_run(const std::vector<Point>& pts, double tolerance, BezierPath& out, bool keep_ends = false)
{
    const size_t m = pts.size();
    size_t i = 0;
    const double tol2 = tolerance * tolerance;
    const std::vector<bool> ends = keep_ends ? feature_ends(pts, tolerance) : std::vector<bool>(m, false);
    while (m > 0 && i < m - 1) {
        size_t best = i + 1;
        int misses = 0;
        for (size_t k = i + 2; k < m && misses < 4 && !ends[k - 1]; ++k) {
            bool within = true;
            for (size_t j = i + 1; j < k && within; ++j) {
                const double d = segment_distance_sq(pts[j], pts[i], pts[k]);
                within = std::isnan(d) || d <= tol2;
            }
            if (within) {
                best = k;
                misses = 0;
            } else {
                ++misses;
            }
        }
        out.push_back(PathElement::line(pts[best]));
        i = best;
    }
}

// The vertices' positions by one grid coordinate (the key: y for the rows,
// x for the columns), each key's list ascending in the other coordinate,
// equal ones in vertex order. A list holds only the positions, four bytes a
// vertex, all lists in one block (a page at the hatch resolution has
// millions of vertices); the coordinates are read from the vertices, which
// move only together with their positions here.
struct AxisIndex {
    bool columns = false;          // keyed by x
    bool dense = true;             // keys index `starts` directly
    std::vector<uint32_t> keys;    // the distinct keys ascending, when not dense
    std::vector<uint32_t> starts;  // where each key's list begins, and the end
    std::vector<uint32_t> entries; // positions

    uint32_t key_of(const OutlineVertex& v) const { return columns ? v.x : v.y; }
    uint32_t coordinate_of(const OutlineVertex& v) const { return columns ? v.y : v.x; }
    std::optional<size_t> slot(uint32_t key) const
    {
        if (dense)
            return key + size_t(1) < starts.size() ? std::optional<size_t>(key) : std::nullopt;
        const auto it = std::lower_bound(keys.begin(), keys.end(), key);
        if (it == keys.end() || *it != key)
            return std::nullopt;
        return size_t(it - keys.begin());
    }
    // The list of `key`; empty when it has none.
    std::pair<uint32_t*, uint32_t*> list(uint32_t key)
    {
        const auto s = slot(key);
        if (!s)
            return {nullptr, nullptr};
        return {entries.data() + starts[*s], entries.data() + starts[*s + 1]};
    }
};

AxisIndex build_index(const OutlineVertexList& items, bool columns)
{
    AxisIndex index;
    index.columns = columns;
    const size_t n = items.size();
    uint32_t max_key = 0;
    for (size_t k = 0; k < n; ++k)
        max_key = std::max(max_key, index.key_of(items[k]));
    // Grid coordinates are dense (a page's pixel rows and columns); far
    // apart keys are looked up among the distinct ones instead.
    index.dense = n == 0 || uint64_t(max_key) <= 4 * uint64_t(n) + 65536;
    if (!index.dense) {
        index.keys.reserve(n);
        for (size_t k = 0; k < n; ++k)
            index.keys.push_back(index.key_of(items[k]));
        std::sort(index.keys.begin(), index.keys.end());
        index.keys.erase(std::unique(index.keys.begin(), index.keys.end()), index.keys.end());
        index.keys.shrink_to_fit();
    }
    const size_t slots = n == 0 ? 0 : index.dense ? size_t(max_key) + 1 : index.keys.size();
    index.starts.assign(slots + 1, 0);
    for (size_t k = 0; k < n; ++k)
        ++index.starts[*index.slot(index.key_of(items[k])) + 1];
    for (size_t k = 0; k < slots; ++k)
        index.starts[k + 1] += index.starts[k];
    index.entries.resize(n);
    {
        std::vector<uint32_t> cursor(index.starts.begin(), index.starts.end() - 1);
        for (size_t i = 0; i < n; ++i)
            index.entries[cursor[*index.slot(index.key_of(items[i]))]++] = uint32_t(i);
    }
    // Scan order gives each list ascending already; keep the lookup sound
    // for any input.
    const auto less = [&](uint32_t a, uint32_t b) { return index.coordinate_of(items[a]) < index.coordinate_of(items[b]); };
    for (size_t k = 0; k < slots; ++k) {
        uint32_t* first = index.entries.data() + index.starts[k];
        uint32_t* last = index.entries.data() + index.starts[k + 1];
        if (!std::is_sorted(first, last, less))
            std::stable_sort(first, last, less);
    }
    return index;
}

std::optional<BezierPath> simplify(const BezierPath& path, double tolerance, bool keep_ends)
{
    if (!(tolerance > 0) || path.size() < 2)
        return std::nullopt;
    // Runs of lines between the other elements: each run, from the end of the
    // element before it, is simplified on its own; the other elements stay.
    BezierPath out{path.front()};
    uint64_t before = 0;
    Point subpath_start = path.front().end().value_or(Point{});
    std::vector<Point> run;
    for (const uint64_t next : ::hatch::run_break_positions(path)) {
        run.assign(1, path[before].end().value_or(Point{}));
        const auto points = ::hatch::element_run_points(path, before + 1, next - before - 1, subpath_start);
        run.insert(run.end(), points.begin(), points.end());
        simplify_run(run, tolerance, out, keep_ends);
        if (next >= path.size())
            break;
        out.push_back(path[next]);
        if (path[next].kind == PathElement::Move)
            subpath_start = path[next].p[0];
        before = next;
    }
    return out;
}

} // namespace

std::optional<BezierPath> simplify_path(const BezierPath& path, double tolerance)
{
    return simplify(path, tolerance, false);
}

namespace {

// The contours of the outline, each moved into place and simplified, held
// as points (see vertices_to_paths).
//
// Each corner is walked once, in the order of the list, which the walk
// rearranges: the next corner of a contour takes the place after the one
// before it (the two swap places), and a contour ends where it began. The
// corners are found by their row (sorted by column) and by their column
// (sorted by row). Once these look-ups are built, a corner holds its own
// entries in them where it held its column and row (both found again from
// the entries), so that a corner's neighbours along either way, and the
// entries that follow it when it moves, are found without a search.
ErrorOr<HeldContours> trace_outline(double dx, double dy, OutlineVertexList items, double tolerance)
{
    using R = ErrorOr<HeldContours>;
    constexpr const char* kNoNext = "Unable to convert vertices into path. Unable to find next vertex in lookup.";
    if (items.size() >= OutlineVertex::kCoordinateLimit)
        return R::failure("Could not build hatch outline vertices, the outline has too many corners.");
    AxisIndex by_x = build_index(items, true);
    AxisIndex by_y = build_index(items, false);
    const size_t n = items.size();
    // Two corners at one point cannot be told apart by the look-ups: such a
    // list has no walk.
    for (size_t k = 1; k < n; ++k) {
        const OutlineVertex& a = items[by_y.entries[k - 1]];
        const OutlineVertex& b = items[by_y.entries[k]];
        if (a.x == b.x && a.y == b.y)
            return R::failure(kNoNext);
    }
    for (size_t k = 0; k < n; ++k)
        items[by_x.entries[k]].x = k;
    for (size_t k = 0; k < n; ++k)
        items[by_y.entries[k]].y = k;
    // The list (column or row) an entry lies in, and its key.
    const auto slot_of = [](const AxisIndex& index, uint64_t entry) {
        return size_t(std::upper_bound(index.starts.begin(), index.starts.end(), entry) - index.starts.begin()) - 1;
    };
    const auto list_key = [](const AxisIndex& index, size_t slot) {
        return index.dense ? uint64_t(slot) : uint64_t(index.keys[slot]);
    };

    // Each contour is moved into place and simplified as soon as it is
    // closed: only the one being walked is held a vertex at a time, the
    // finished ones as their points.
    HeldContours traced(Point{dx, dy});
    auto finish = [&](Contour& c) {
        for (auto& e : c)
            e.p[0] = Point{e.p[0].x + dx, e.p[0].y + dy};
        // Simplified keeping the ends of features no wider than the
        // tolerance: a line cutting off the one-pixel end of a thin wedge
        // tilts the long edge before it across the hatch lines that run
        // along it and shortens the wedge by far more than the tolerance;
        // the lines stopped short of its tip.
        if (auto s = simplify(c, tolerance, true))
            traced.add(std::move(*s));
        c.clear();
    };
    Contour current;
    bool fresh = true;
    bool horizontal = true;
    size_t start = 0;
    Point start_point;
    for (size_t j = 0; j < n; ++j) {
        const OutlineVertex v = items[j];
        const size_t column = slot_of(by_x, v.x);
        const size_t row = slot_of(by_y, v.y);
        const Point p{double(list_key(by_x, column)), double(list_key(by_y, row))};
        if (fresh) {
            if (!current.empty())
                finish(current);
            start = j;
            start_point = p;
            horizontal = (((v.code >> 7) & 1) ^ ((v.code >> 3) & 1) ^ (((v.code >> 1) & 1) == 0 ? 1 : 0)) == 1;
        } else {
            horizontal = !horizontal;
        }
        const bool larger = horizontal ? (v.code & 8) != 0 : (v.code & 2) != 0;
        AxisIndex& index = horizontal ? by_y : by_x;
        const size_t slot = horizontal ? row : column;
        uint32_t* const first = index.entries.data() + index.starts[slot];
        uint32_t* const last = index.entries.data() + index.starts[slot + 1];
        uint32_t* const e = index.entries.data() + (horizontal ? v.y : v.x);
        if (*e != j || (larger ? e + 1 == last : e == first))
            return R::failure(kNoNext);
        uint32_t* const along = larger ? e + 1 : e - 1;
        const size_t next = *along;
        current.push_back(current.empty() ? PathElement::move(p) : PathElement::line(p));
        if (next == start) {
            current.push_back(PathElement::line(start_point));
            fresh = true;
            continue;
        }
        if (next <= j || j + 1 >= n)
            return R::failure(kNoNext);
        // The next vertex takes the place after this one: the two swap
        // places, and their entries are found before they move.
        const OutlineVertex moved = items[j + 1];
        const OutlineVertex target = items[next];
        uint32_t* mx = by_x.entries.data() + moved.x;
        uint32_t* tx = by_x.entries.data() + target.x;
        if (*mx != j + 1 || *tx != next)
            return R::failure("Unable to convert vertices into path. Malformed x lookup.");
        uint32_t* my = by_y.entries.data() + moved.y;
        uint32_t* ty = by_y.entries.data() + target.y;
        if (*my != j + 1 || *ty != next)
            return R::failure("Unable to convert vertices into path. Malformed y lookup.");
        std::swap(items[j + 1], items[next]);
        *mx = *my = uint32_t(next);
        *tx = *ty = uint32_t(j + 1);
        fresh = false;
    }
    if (!current.empty())
        finish(current);
    return traced;
}

} // namespace

ErrorOr<std::vector<Contour>> vertices_to_paths(double dx, double dy, std::vector<OutlineVertex> items,
    double tolerance)
{
    auto traced = trace_outline(dx, dy, OutlineVertexList(items), tolerance);
    if (!traced)
        return ErrorOr<std::vector<Contour>>::failure(traced.error());
    return traced->take_paths();
}

namespace {

// Each outer contour with the holes directly inside it (and, combined, the
// shapes within those holes): the contours' places in `traced`, the outer
// one first. The containment is found on the contours as they are held,
// one made into a path at a time. Groups whose contours cross are hatched
// as one (see CrossingContours).
std::vector<std::vector<uint64_t>> isolated_groups(const HeldContours& traced, bool combine)
{
    namespace vs = path::vector_sort;
    const vs::PathList list{traced.size(), [&traced](uint64_t i, BezierPath& scratch) -> const BezierPath& {
                                traced.read(i, scratch);
                                return scratch;
                            }};
    // Outlines at an even nesting depth are outer contours, the others holes.
    std::vector<bool> flags;
    {
        const path::Relation containers = vs::containment_relation(list, false);
        flags.reserve(list.size);
        for (size_t p = 0; p < list.size; ++p)
            flags.push_back(vs::nesting_depth(containers, p) % 2 == 0);
    }
    const auto [outers, holes] = ::hatch::partition_indices(flags, 0);
    std::vector<std::vector<uint64_t>> groups;
    if (combine) {
        // Every contour with what lies in it, unless it lies in another.
        std::vector<uint64_t> all = outers;
        all.insert(all.end(), holes.begin(), holes.end());
        std::sort(all.begin(), all.end());
        const path::Relation inside = vs::containment_relation_between(list, all, all);
        std::vector<bool> nested(list.size, false);
        for (const uint64_t k : all)
            for (const uint64_t m : inside.members(k))
                nested[m] = true;
        for (const uint64_t k : all) {
            if (nested[k])
                continue;
            const auto members = inside.members(k);
            auto& group = groups.emplace_back(1, k);
            group.insert(group.end(), members.begin(), members.end());
        }
        CrossingContours(traced).join(groups);
        return groups;
    }
    // Each outer contour with the holes in it, less those within another of
    // its holes: its holes are taken in order, and one still left takes
    // away what it holds.
    const path::Relation inside = vs::containment_relation_between(list, outers, holes);
    const path::Relation within_holes = vs::containment_relation_between(list, holes, holes);
    std::vector<uint64_t> taken_by(list.size, 0); // the outer contour (+1) that took it away
    groups.reserve(outers.size());
    for (const uint64_t o : outers) {
        const auto members = inside.members(o);
        for (const uint64_t h : members)
            if (taken_by[h] != o + 1)
                for (const uint64_t x : within_holes.members(h))
                    taken_by[x] = o + 1;
        auto& group = groups.emplace_back(1, o);
        for (const uint64_t h : members)
            if (taken_by[h] != o + 1)
                group.push_back(h);
    }
    CrossingContours(traced).join(groups);
    return groups;
}

} // namespace

ErrorOr<std::vector<HeldContours>> generate_held_contours(double dx, double dy, OutlineVertexList vertices,
    bool isolate_shapes, bool combine)
{
    using R = ErrorOr<std::vector<HeldContours>>;
    auto traced = trace_outline(dx, dy, std::move(vertices), 2.0);
    if (!traced)
        return R::failure(traced.error());
    std::vector<HeldContours> out;
    if (!isolate_shapes) {
        out.push_back(std::move(*traced));
        return out;
    }
    const auto groups = isolated_groups(*traced, combine);
    out.reserve(groups.size());
    for (const auto& group : groups) {
        HeldContours& held = out.emplace_back(traced->grid_origin());
        uint64_t points = 0;
        for (const uint64_t i : group)
            points += traced->elements(i);
        held.reserve_points(points);
        for (const uint64_t i : group)
            held.add_copy(*traced, i);
    }
    // The traced contours are let go of before the groups are handed on.
    *traced = HeldContours();
    return out;
}

ErrorOr<std::vector<ContourGroup>> generate_contours(double dx, double dy, std::vector<OutlineVertex> vertices,
    bool isolate_shapes, bool combine)
{
    auto held = generate_held_contours(dx, dy, OutlineVertexList(vertices), isolate_shapes, combine);
    if (!held)
        return ErrorOr<std::vector<ContourGroup>>::failure(held.error());
    std::vector<ContourGroup> out;
    out.reserve(held->size());
    for (auto& group : *held)
        out.push_back(group.take_paths());
    return out;
}

// ---- pattern lines --------------------------------------------------------------

namespace {

// Ascending, with NaN after every number, so that the order stays strict.
bool less_number(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return !std::isnan(a) && std::isnan(b);
    return a < b;
}

} // namespace

void sort_line_crossings(std::vector<LineCrossing>& crossings)
{
    std::stable_sort(crossings.begin(), crossings.end(),
        [](const LineCrossing& a, const LineCrossing& b) { return less_number(a.x, b.x); });
}

void sort_orphan_candidates(std::vector<OrphanCandidate>& candidates, double current_x)
{
    std::stable_sort(candidates.begin(), candidates.end(), [current_x](const OrphanCandidate& a, const OrphanCandidate& b) {
        if (a.line != b.line)
            return a.line < b.line;
        if (a.walk_length != b.walk_length)
            return a.walk_length < b.walk_length;
        return less_number(std::abs(a.x - current_x), std::abs(b.x - current_x));
    });
}

namespace {

struct LinePoint {
    double x = 0, y = 0, t = 0;
    uint64_t line = 0, contour = 0, segment = 0;
    bool entry = false;
};

using Segments = std::vector<path::Segment>;

// A group's contours turned into the frame of the lines, as segments. A
// contour of straight lines from one start (as the traced outlines are) is
// held as its points, sixteen bytes a segment; any other as its segments.
struct TurnedContours {
    struct Entry {
        uint64_t first = 0; // its first point, or its place among the curved
        uint64_t count = 0; // segments
        bool curved = false;
    };
    std::vector<Point> points;
    std::vector<Entry> entries;
    std::vector<Segments> curved;

    uint64_t contours() const { return entries.size(); }
    uint64_t size(uint64_t c) const { return entries[c].count; }
    path::Segment segment(uint64_t c, uint64_t k) const
    {
        const Entry& e = entries[c];
        if (e.curved)
            return curved[e.first][k];
        return path::Segment::line(points[e.first + k], points[e.first + k + 1]);
    }
    // The contour's segments as the curve primitives cut it.
    void add(const BezierPath& turned)
    {
        const bool straight = !turned.empty() && turned[0].kind == PathElement::Move
            && std::all_of(turned.begin() + 1, turned.end(), [](const PathElement& e) { return e.kind == PathElement::Line; });
        if (straight) {
            entries.push_back({points.size(), turned.size() - 1, false});
            for (const auto& e : turned)
                points.push_back(e.p[0]);
            return;
        }
        entries.push_back({curved.size(), 0, true});
        curved.push_back(path::utils::segment_sequence(turned));
        curved.back().shrink_to_fit();
        entries.back().count = curved.back().size();
    }
};

Point lerp(const path::Segment& s, double t)
{
    return s.point_at(t);
}

class LineWriter {
public:
    virtual ~LineWriter() = default;
    virtual Status add_line(BezierPath& out, uint64_t line, const std::vector<LinePoint>& points) = 0;
    virtual Status finish(BezierPath&) { return {}; }
};

void strokes(BezierPath& out, const std::vector<LinePoint>& pts, bool reversed)
{
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& p = reversed ? pts[pts.size() - 1 - i] : pts[i];
        out.push_back(i % 2 == 0 ? PathElement::move({p.x, p.y}) : PathElement::line({p.x, p.y}));
    }
}

class SweepWriter final : public LineWriter {
public:
    Status add_line(BezierPath& out, uint64_t, const std::vector<LinePoint>& points) override
    {
        if (points.empty())
            return {};
        strokes(out, points, !forward_);
        forward_ = !forward_;
        return {};
    }

private:
    bool forward_ = true;
};

class UnidirectionalWriter final : public LineWriter {
public:
    Status add_line(BezierPath& out, uint64_t, const std::vector<LinePoint>& points) override
    {
        strokes(out, points, false);
        return {};
    }
};

class ConnectedSweepWriter final : public LineWriter {
public:
    // `contours` outlives the writer.
    ConnectedSweepWriter(const TurnedContours& contours, double pitch) : contours_(contours), pitch_(pitch) {}

    Status add_line(BezierPath& out, uint64_t line, const std::vector<LinePoint>& points) override
    {
        if (points.empty())
            return {};
        std::vector<const LinePoint*> entries, exits;
        for (const auto& p : points)
            (p.entry ? entries : exits).push_back(&p);
        for (size_t i = 0; i < entries.size() && i < exits.size(); ++i)
            push_orphan({*entries[i], *exits[i]});
        return drain(out, line, false);
    }
    Status finish(BezierPath& out) override { return drain(out, std::numeric_limits<uint64_t>::max(), true); }

private:
    struct Orphan {
        LinePoint first, second;
    };
    struct Candidate {
        LinePoint end;
        size_t queue_index;
        uint64_t walk_length;
        bool forward;
    };
    static OrphanCandidate key(const Candidate& c) { return {c.end.line, c.end.x, c.queue_index, c.walk_length, c.forward}; }
    struct Piece {
        path::Segment segment;
    };

    Status drain(BezierPath& out, uint64_t line, bool finishing)
    {
        for (;;) {
            auto r = process_orphans(out, line, finishing);
            if (!r)
                return Status::failure(r.error());
            if (!*r)
                return {};
        }
    }

    // The pieces of a walk along contour c from (a, ta) to (b, tb).
    std::vector<path::Segment> contour_walk(uint64_t c, uint64_t a, double ta, uint64_t b, double tb, uint64_t k,
        bool forward) const
    {
        const uint64_t n = contours_.size(c);
        auto segs = [&](uint64_t k) { return contours_.segment(c, k); };
        std::vector<path::Segment> pieces;
        auto part = [&](uint64_t s, double t0, double t1) {
            path::Segment piece;
            piece.kind = path::Segment::Line;
            piece.p[0] = lerp(segs(s), t0);
            piece.p[1] = lerp(segs(s), t1);
            pieces.push_back(piece);
        };
        if (a == b && k == 0) {
            part(a, ta, tb);
            return pieces;
        }
        part(a, ta, forward ? 1.0 : 0.0);
        for (uint64_t m = 1; m < k; ++m) {
            const uint64_t s = forward ? (a + m) % n : (a + n - (m % n)) % n;
            part(s, forward ? 0.0 : 1.0, forward ? 1.0 : 0.0);
        }
        part(b, forward ? 0.0 : 1.0, tb);
        return pieces;
    }

    // Whether every piece of the walk contour_walk gives lies within `band`
    // of `y`, the pieces looked at as they come: a walk that leaves the band
    // soon is not followed round the rest of its contour.
    bool walk_within(uint64_t c, uint64_t a, double ta, uint64_t b, double tb, uint64_t k, bool forward, double y,
        double band) const
    {
        const uint64_t n = contours_.size(c);
        auto within = [&](uint64_t s, double t0, double t1) {
            const path::Segment seg = contours_.segment(c, s);
            const Point p0 = lerp(seg, t0), p1 = lerp(seg, t1);
            const double lo = std::min(p0.y, p1.y), hi = std::max(p0.y, p1.y);
            return !(std::max(std::abs(lo - y), std::abs(hi - y)) > band);
        };
        if (a == b && k == 0)
            return within(a, ta, tb);
        if (!within(a, ta, forward ? 1.0 : 0.0))
            return false;
        for (uint64_t m = 1; m < k; ++m) {
            const uint64_t s = forward ? (a + m) % n : (a + n - (m % n)) % n;
            if (!within(s, forward ? 0.0 : 1.0, forward ? 1.0 : 0.0))
                return false;
        }
        return within(b, forward ? 0.0 : 1.0, tb);
    }

    std::optional<std::pair<uint64_t, bool>> reachable_end(const LinePoint& end, const LinePoint& last) const
    {
        const uint64_t n = contours_.size(last.contour);
        if (n == 0)
            return std::nullopt;
        std::vector<bool> directions = end.line == last.line ? std::vector<bool>{true, false} : std::vector<bool>{!last.entry};
        const double band = (double(end.line) - double(last.line) + 0.5) * pitch_;
        for (bool forward : directions) {
            const uint64_t a = last.segment, b = end.segment;
            const uint64_t k = forward ? (b + n - a % n) % n : (a + n - b % n) % n;
            if (walk_within(last.contour, a, last.t, b, end.t, k, forward, last.y, band))
                return std::pair{k, forward};
        }
        return std::nullopt;
    }

    ErrorOr<bool> process_orphans(BezierPath& out, uint64_t line, bool finishing)
    {
        if (live_ == 0)
            return false;
        if (!last_) {
            const Orphan o = orphans_[front_ - base_].orphan;
            remove_orphan(front_);
            if (!std::isfinite(o.second.x) || !std::isfinite(o.second.y))
                return ErrorOr<bool>::failure("Failed to process next orphan, last point invalid.");
            out.push_back(PathElement::move({o.first.x, o.first.y}));
            out.push_back(PathElement::line({o.second.x, o.second.y}));
            last_ = o.second;
        }
        std::vector<Candidate> candidates;
        // The queued orphans of the last point's line and of the next, in
        // queue order (a line's orphans are all queued before the next's).
        for (const uint64_t line_of : {last_->line, last_->line + 1}) {
            const auto listed = by_line_.find(line_of);
            if (listed == by_line_.end())
                continue;
            for (const uint64_t q : listed->second) {
                if (q < base_ || orphans_[q - base_].removed)
                    continue;
                const Orphan& o = orphans_[q - base_].orphan;
                const bool same = o.first.line == last_->line;
                for (const LinePoint* end : {&o.first, &o.second}) {
                    const bool possible = end->contour == last_->contour
                        && (end == &o.first ? same != last_->entry : same == last_->entry);
                    if (!possible)
                        continue;
                    if (auto r = reachable_end(*end, *last_)) {
                        candidates.push_back({*end, q, r->first, r->second});
                        break;
                    }
                }
            }
        }
        if (candidates.empty()) {
            if (finishing || static_cast<int64_t>(last_->line) < static_cast<int64_t>(line)) {
                last_.reset();
                return true;
            }
            return false;
        }
        const LinePoint last = *last_;
        std::vector<OrphanCandidate> keys;
        for (const auto& c : candidates)
            keys.push_back(key(c));
        sort_orphan_candidates(keys, last.x);
        const auto chosen = std::find_if(candidates.begin(), candidates.end(),
            [&](const Candidate& c) { return c.queue_index == keys.front().queue_index; });
        const Candidate* best = &*chosen;
        for (const auto& piece :
            contour_walk(last.contour, last.segment, last.t, best->end.segment, best->end.t, best->walk_length, best->forward))
            out.push_back(PathElement::line(piece.p[1]));
        if (best->queue_index < base_ || best->queue_index - base_ >= orphans_.size()
            || orphans_[best->queue_index - base_].removed)
            return ErrorOr<bool>::failure("Failed to remove orphan.");
        const Orphan o = orphans_[best->queue_index - base_].orphan;
        remove_orphan(best->queue_index);
        const LinePoint& next = best->end.entry ? o.second : o.first;
        out.push_back(PathElement::line({next.x, next.y}));
        last_ = next;
        return true;
    }

    const TurnedContours& contours_;
    double pitch_;
    // The queue of orphans: each has a place (its number in the order
    // queued, the candidates' queue index) and stays held, marked once
    // taken, until every orphan before it is taken too; each line lists its
    // orphans' places. A queue read from front to back for every step made
    // the connected sweep of shapes with many pieces a line (a comb across
    // its teeth) take time with the square of their number.
    struct Queued {
        Orphan orphan;
        bool removed = false;
    };
    void push_orphan(const Orphan& o)
    {
        by_line_[o.first.line].push_back(base_ + orphans_.size());
        orphans_.push_back({o, false});
        ++live_;
    }
    void remove_orphan(uint64_t place)
    {
        orphans_[place - base_].removed = true;
        --live_;
        while (!orphans_.empty() && orphans_.front().removed) {
            const uint64_t line = orphans_.front().orphan.first.line;
            orphans_.pop_front();
            ++base_;
            const auto listed = by_line_.find(line);
            if (listed != by_line_.end() && listed->second.back() < base_)
                by_line_.erase(listed);
        }
        if (front_ < base_)
            front_ = base_;
        while (front_ - base_ < orphans_.size() && orphans_[front_ - base_].removed)
            ++front_;
    }
    std::deque<Queued> orphans_;
    uint64_t base_ = 0;  // place of orphans_.front()
    uint64_t front_ = 0; // place of the oldest orphan not taken
    uint64_t live_ = 0;  // orphans not taken
    std::map<uint64_t, std::vector<uint64_t>> by_line_;
    std::optional<LinePoint> last_;
};

Point rotate(Point p, double c, double s) { return {p.x * c - p.y * s, p.x * s + p.y * c}; }

void transform_path(BezierPath& path, double c, double s)
{
    for (auto& e : path) {
        const int n = e.kind == PathElement::Close ? 0 : e.kind == PathElement::Quad ? 2 : e.kind == PathElement::Cubic ? 3 : 1;
        for (int i = 0; i < n; ++i)
            e.p[i] = rotate(e.p[i], c, s);
    }
}

// Crossings of a horizontal line with a straight segment (half-open in y).
void line_crossings(const path::Segment& seg, double x_max, double y, std::vector<std::pair<double, double>>& out)
{
    const Point a = seg.p[0];
    const Point b = seg.kind == path::Segment::Line ? seg.p[1] : seg.kind == path::Segment::Quad ? seg.p[2] : seg.p[3];
    const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
    if (!(lo <= y && y < hi))
        return;
    const double t = (y - a.y) / (b.y - a.y);
    const double x = a.x + (b.x - a.x) * t;
    if (x <= x_max)
        out.emplace_back(x, t);
}

} // namespace

namespace {

// A group's contours one at a time, held as paths or as points.
uint64_t contour_count(const ContourGroup& g) { return g.size(); }
uint64_t contour_elements(const ContourGroup& g, uint64_t i) { return g[i].size(); }
void append_contour(const ContourGroup& g, uint64_t i, BezierPath& out) { out.insert(out.end(), g[i].begin(), g[i].end()); }
void read_contour(const ContourGroup& g, uint64_t i, BezierPath& out) { out.assign(g[i].begin(), g[i].end()); }
uint64_t contour_count(const HeldContours& g) { return g.size(); }
uint64_t contour_elements(const HeldContours& g, uint64_t i) { return g.elements(i); }
void append_contour(const HeldContours& g, uint64_t i, BezierPath& out) { g.append_to(i, out); }
void read_contour(const HeldContours& g, uint64_t i, BezierPath& out) { g.read(i, out); }

// Elements of sweep or unidirectional lines handed on at a time when they
// are taken in pieces.
constexpr size_t kLinePieceElements = 4096;

// The lines of a group. Given `take`, sweep and unidirectional lines (each
// line's strokes only ever added after those before) are handed to it in
// pieces of whole lines as they are made, and the result is empty.
template <class Group>
ErrorOr<BezierPath> lines_of(const Group& contours, const settings::HatchPatternType& pattern, uint16_t resolution,
    const std::function<Status(BezierPath&&)>* take = nullptr)
{
    using R = ErrorOr<BezierPath>;
    using K = settings::HatchPatternType::Kind;
    const uint64_t count = contour_count(contours);
    if (pattern.kind == K::Outline) {
        size_t elements = 0;
        for (uint64_t i = 0; i < count; ++i)
            elements += contour_elements(contours, i);
        BezierPath out;
        out.reserve(elements);
        for (uint64_t i = 0; i < count; ++i)
            append_contour(contours, i, out);
        return out;
    }
    const double theta = static_cast<double>(pattern.angle) * 0.017453292519943295;
    const double cs = std::cos(theta), sn = std::sin(theta);
    // Each contour is turned into the frame of the lines, measured and cut
    // into segments one at a time (no turned copy of the group is held),
    // with the span of its segments' ends across the lines: a line outside
    // it crosses none of them.
    std::optional<path::Rect> box;
    TurnedContours segments;
    std::vector<std::pair<double, double>> spans_y;
    segments.entries.reserve(count);
    spans_y.reserve(count);
    size_t elements = 0;
    for (uint64_t i = 0; i < count; ++i)
        elements += contour_elements(contours, i);
    segments.points.reserve(elements);
    BezierPath turned;
    for (uint64_t i = 0; i < count; ++i) {
        read_contour(contours, i, turned);
        transform_path(turned, cs, sn);
        if (!turned.empty()) {
            const path::Rect b = path::bounding_box(turned);
            box = box ? path::Rect{std::min(box->x0, b.x0), std::min(box->y0, b.y0), std::max(box->x1, b.x1),
                                   std::max(box->y1, b.y1)}
                      : b;
        }
        segments.add(turned);
        const uint64_t c = segments.contours() - 1;
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (uint64_t k = 0; k < segments.size(c); ++k) {
            const path::Segment seg = segments.segment(c, k);
            for (const double y : {seg.start().y, seg.end().y}) {
                if (std::isnan(y)) {
                    lo = -std::numeric_limits<double>::infinity();
                    hi = std::numeric_limits<double>::infinity();
                    break;
                }
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
        spans_y.emplace_back(lo, hi);
    }
    segments.points.shrink_to_fit();
    turned = BezierPath{};
    const path::Rect extent = box.value_or(path::Rect{});
    const double x_max = extent.x1;
    const double y0 = extent.y0 + 0.001, y1 = extent.y1 - 0.001;
    const double range = y1 - y0;
    const float inches = pattern.spacing * 0.03937008f;
    const double raw = format::round_half_away(range / (double(resolution) * double(inches)));
    if (raw > double(kMaxPatternLines))
        return R::failure("Could not generate hatching pattern, the pattern needs more than "
            + format::integer(kMaxPatternLines) + " lines.");
    const uint64_t n = (std::isnan(raw) || raw <= 0) ? 0 : static_cast<uint64_t>(raw);
    if (n == 0)
        return BezierPath{};
    const double pitch = range / double(n);
    const double start = n >= 2 ? y0 : (y0 + y1) / 2;
    const uint64_t last_line = n >= 2 ? n : 1;
    std::unique_ptr<LineWriter> writer;
    if (pattern.kind == K::Sweep)
        writer = std::make_unique<SweepWriter>();
    else if (pattern.kind == K::SweepConnected)
        writer = std::make_unique<ConnectedSweepWriter>(segments, pitch);
    else
        writer = std::make_unique<UnidirectionalWriter>();
    if (pitch < 2.220446049250313e-16)
        return R::failure("Could not generate hatching pattern, spacing for hatch pattern is too small.");
    const bool in_pieces = take && (pattern.kind == K::Sweep || pattern.kind == K::Unidirectional);
    BezierPath out;
    std::vector<std::pair<double, double>> hits;
    std::vector<LinePoint> points;
    std::vector<LineCrossing> crossings;
    std::vector<::hatch::Span> spans;
    for (uint64_t i = 0; i <= last_line; ++i) {
        const double y = double(i) * pitch + start;
        crossings.clear();
        // Every crossing of the line with a segment (x up to x_max) and its
        // parameter on the segment, contour by contour, segment by segment.
        for (uint64_t c = 0; c < segments.contours(); ++c) {
            if (!(spans_y[c].first <= y && y < spans_y[c].second))
                continue;
            for (uint64_t k = 0; k < segments.size(c); ++k) {
                hits.clear();
                line_crossings(segments.segment(c, k), x_max, y, hits);
                for (const auto& [x, t] : hits)
                    crossings.push_back({c, x, t, k});
            }
        }
        sort_line_crossings(crossings);
        // The sorted crossings become the line's points: x, y, the segment
        // parameter, the line, the contour and segment, and the entry flag
        // that marks every other crossing (from the first) as a piece's start.
        spans.clear();
        for (const auto& c : crossings)
            spans.push_back({c.contour, c.x, c.t, c.segment});
        points.clear();
        for (const auto& r : ::hatch::alternate_span_direction(spans, 0, y, i))
            points.push_back({r.start, r.first, r.end, r.second, r.tagA, r.tagB, r.forward});
        if (points.size() % 2 != 0)
            return R::failure("Could not generate hatching pattern, intersections with contours not calculated correctly.");
        if (auto s = writer->add_line(out, i, points); !s)
            return R::failure(s.error());
        if (in_pieces && out.size() >= kLinePieceElements) {
            transform_path(out, cs, -sn);
            if (auto s = (*take)(std::move(out)); !s)
                return R::failure(s.error());
            out = BezierPath{};
        }
    }
    if (auto s = writer->finish(out); !s)
        return R::failure(s.error());
    transform_path(out, cs, -sn);
    if (in_pieces) {
        if (!out.empty())
            if (auto s = (*take)(std::move(out)); !s)
                return R::failure(s.error());
        return BezierPath{};
    }
    return out;
}

// The set of lines `passes` times over (none for 0).
std::vector<BezierPath> repeat_passes(std::vector<BezierPath> set, uint16_t passes)
{
    if (passes <= 1)
        return passes == 1 ? std::move(set) : std::vector<BezierPath>{};
    std::vector<BezierPath> out;
    out.reserve(set.size() * passes);
    for (uint16_t p = 1; p < passes; ++p)
        out.insert(out.end(), set.begin(), set.end());
    out.insert(out.end(), std::make_move_iterator(set.begin()), std::make_move_iterator(set.end()));
    return out;
}

} // namespace

ErrorOr<BezierPath> generate_pattern_lines(const ContourGroup& contours, const settings::HatchPatternType& pattern,
    uint16_t resolution)
{
    return lines_of(contours, pattern, resolution);
}

ErrorOr<BezierPath> generate_pattern_lines(const HeldContours& contours, const settings::HatchPatternType& pattern,
    uint16_t resolution)
{
    return lines_of(contours, pattern, resolution);
}

Status pattern_lines_each(const HeldContours& contours, const settings::HatchPatternType& pattern,
    uint16_t resolution, const std::function<Status(BezierPath&&)>& take)
{
    // A path of moves and lines is written element by element, so its
    // contours written in turn give the same text; one with curves is
    // converted whole first, so such a group is handed over whole. Sweep
    // and unidirectional lines are moves and lines, handed over as made.
    if (pattern.kind == settings::HatchPatternType::Kind::Outline && contours.all_points()) {
        for (uint64_t i = 0; i < contours.size(); ++i) {
            BezierPath c;
            contours.read(i, c);
            if (auto st = take(std::move(c)); !st)
                return st;
        }
        return {};
    }
    if (pattern.kind == settings::HatchPatternType::Kind::Sweep
        || pattern.kind == settings::HatchPatternType::Kind::Unidirectional) {
        auto none = lines_of(contours, pattern, resolution, &take);
        return none ? Status{} : Status::failure(none.error());
    }
    auto lines = lines_of(contours, pattern, resolution);
    if (!lines)
        return Status::failure(lines.error());
    return take(std::move(*lines));
}

ErrorOr<std::vector<BezierPath>> pattern_lines(const std::vector<HeldContours>& groups,
    const settings::HatchPatternType& pattern, uint16_t resolution, uint16_t passes)
{
    using R = ErrorOr<std::vector<BezierPath>>;
    std::vector<BezierPath> set;
    for (const auto& group : groups) {
        auto lines = generate_pattern_lines(group, pattern, resolution);
        if (!lines)
            return R::failure(lines.error());
        if (!lines->empty())
            set.push_back(std::move(*lines));
    }
    return repeat_passes(std::move(set), passes);
}

namespace {

// Each group's lines packed as they are made, in pieces where the pattern
// gives them so; groups without lines are left out.
Status packed_lines(const std::vector<HeldContours>& groups, const settings::HatchPatternType& pattern,
    uint16_t resolution, std::vector<PackedLines>& held)
{
    for (const auto& group : groups) {
        PackedLines lines;
        auto st = pattern_lines_each(group, pattern, resolution, [&lines](BezierPath&& piece) -> Status {
            lines.add(piece);
            return {};
        });
        if (!st)
            return st;
        if (!lines.empty())
            held.push_back(std::move(lines));
    }
    return {};
}

} // namespace

Status repeated_pattern_lines_each(const std::vector<HeldContours>& groups, const settings::HatchPatternType& pattern,
    uint16_t resolution, uint16_t passes, const std::function<Status(BezierPath&&)>& take)
{
    std::vector<PackedLines> held;
    if (auto st = packed_lines(groups, pattern, resolution, held); !st)
        return st;
    // The last pass lets go of each group's lines as they are read.
    for (uint16_t p = 0; p < passes; ++p)
        for (PackedLines& lines : held)
            if (auto st = p + 1 == passes ? lines.take_pieces(kLinePieceElements, take)
                                          : lines.each_piece(kLinePieceElements, take);
                !st)
                return st;
    return {};
}

Status sorted_pattern_lines_each(const std::vector<HeldContours>& groups, const settings::HatchPatternType& pattern,
    uint16_t resolution, uint16_t passes, const std::function<void(const PathElement&)>& emit)
{
    namespace vs = path::vector_sort;
    // A group without lines takes no place in the order.
    std::vector<PackedLines> held;
    if (auto st = packed_lines(groups, pattern, resolution, held); !st)
        return st;
    if (passes == 0 || held.empty())
        return {};
    // The set `passes` times over as one list: the same group stands at each
    // of its places, by its ends alone.
    std::vector<vs::PathEnds> ends;
    ends.reserve(held.size() * passes);
    double tolerance = 0;
    for (const PackedLines& lines : held) {
        ends.push_back(vs::open_path_ends([&lines](const vs::ElementSink& sink) { lines.each(sink); }));
        if (ends.back().kind != vs::PathEnds::None)
            tolerance = std::max(tolerance, lines.join_tolerance());
    }
    for (uint16_t p = 1; p < passes; ++p)
        for (size_t g = 0; g < held.size(); ++g)
            ends.push_back(ends[g]);
    std::vector<uint16_t> uses(held.size(), passes);
    path::OrderJoin join(emit, tolerance);
    const auto add = [&join](const PathElement& e) { join.add(e); };
    for (const vs::SortEntry& entry : vs::nearest_order(std::move(ends))) {
        if (entry.ends.kind == vs::PathEnds::None)
            continue;
        const size_t g = entry.index % held.size();
        join.begin();
        // Its last use lets go of its lines as they are read.
        const bool last = --uses[g] == 0;
        if (entry.orientation && entry.orientation->kind == path::PathOrientation::Reversed) {
            if (auto st = last ? held[g].take_each_reversed(add) : held[g].each_reversed(add); !st)
                return st;
        } else if (last) {
            held[g].take_each(add);
        } else {
            held[g].each(add);
        }
    }
    return {};
}

ErrorOr<std::vector<BezierPath>> pattern_lines(const std::vector<ContourGroup>& groups,
    const settings::HatchPatternType& pattern, uint16_t resolution, uint16_t passes)
{
    using R = ErrorOr<std::vector<BezierPath>>;
    using Lines = ErrorOr<std::optional<std::vector<BezierPath>>>;
    auto per_group = ::hatch::pattern_lines_per_group(groups, [&](const ContourGroup& group) -> Lines {
        auto lines = generate_pattern_lines(group, pattern, resolution);
        if (!lines)
            return Lines::failure(lines.error());
        if (lines->empty())
            return std::optional<std::vector<BezierPath>>();
        // Moved in (a braced list would copy the lines).
        std::vector<BezierPath> one;
        one.push_back(std::move(*lines));
        return std::optional<std::vector<BezierPath>>(std::move(one));
    });
    if (!per_group)
        return R::failure(per_group.take_error());
    std::vector<BezierPath> set;
    for (auto& lines : *per_group)
        for (auto& path : lines)
            set.push_back(std::move(path));
    return repeat_passes(std::move(set), passes);
}

} // namespace talvex::hatch
