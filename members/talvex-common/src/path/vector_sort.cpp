#include "members/talvex-common/src/path/vector_sort.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "members/talvex-common/src/path/curves/curve_intersections.h"
#include "members/talvex-common/src/path/curves/offset/boxindex.h"
#include "members/talvex-common/src/path/curves/offset/records.h"
#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/entrypointtree.h"
#include "members/talvex-common/src/path/orderjoin.h"

namespace path::vector_sort {

namespace {
// The start of the first and the end of the last of the segments that
// utils::segment_sequence gives, without making them (a path of many lines
// would have them all made for its two ends), found element by element.
class SegmentEnds {
public:
    void add(const PathElement& e) {
        if (elements_++ == 0) {
            if (e.kind == PathElement::Close) dead_ = true;
            else cur_ = start_ = *e.end();
        }
        if (dead_) return;
        switch (e.kind) {
        case PathElement::Move: cur_ = start_ = e.p[0]; break;
        case PathElement::Line: segment(e.p[0]), cur_ = e.p[0]; break;
        case PathElement::Quad: segment(e.p[1]), cur_ = e.p[1]; break;
        case PathElement::Cubic: segment(e.p[2]), cur_ = e.p[2]; break;
        case PathElement::Close:
            if (!(cur_.x == start_.x) || !(cur_.y == start_.y)) segment(start_);
            cur_ = start_;
            break;
        }
    }
    // None where there are none, or for a path of fewer than two elements.
    std::optional<std::pair<Point, Point>> ends() const {
        if (elements_ < 2 || !any_) return std::nullopt;
        return std::pair{first_, last_};
    }

private:
    void segment(Point to) {
        if (!any_) first_ = cur_, any_ = true;
        last_ = to;
    }
    std::size_t elements_ = 0;
    bool dead_ = false, any_ = false;
    Point cur_{}, start_{}, first_{}, last_{};
};

PathEnds open_ends(const std::optional<std::pair<Point, Point>>& ends) {
    PathEnds e;
    if (!ends) return e;
    e.kind = PathEnds::Open;
    e.start = ends->first;
    e.end = ends->second;
    return e;
}

PathEnds ends_of(const BezierPath& p, bool rotation) {
    if (p.size() < 2) return {};
    SegmentEnds walk;
    for (const PathElement& el : p) walk.add(el);
    PathEnds e = open_ends(walk.ends());
    if (e.kind == PathEnds::None || !rotation || !(e.start == e.end)) return e;
    for (std::size_t i = 1; i < p.size(); ++i)
        if (p[i].kind == PathElement::Move) return e;
    e.kind = PathEnds::Closed;
    // At most one vertex an element: held at that size, not at the doubling's.
    e.candidates.reserve(p.size());
    e.candidates.emplace_back(0, e.start);
    Point ref = e.start;
    utils::collect_vertices(std::span<const PathElement>(p).subspan(1), 1, ref, e.candidates);
    return e;
}
}  // namespace

PathEnds open_path_ends(const BezierPath& p) { return ends_of(p, false); }
PathEnds path_entry_points(const BezierPath& p) { return ends_of(p, true); }

PathEnds open_path_ends(const std::function<void(const ElementSink&)>& elements) {
    SegmentEnds walk;
    elements([&walk](const PathElement& e) { walk.add(e); });
    return open_ends(walk.ends());
}

Result<std::vector<BezierPath>> emit_ordered_paths(std::vector<SortEntry> entries) {
    std::vector<BezierPath> out;
    out.reserve(entries.size());
    for (SortEntry& e : entries) {
        if (e.ends.kind == PathEnds::None) continue;
        auto r = utils::orient_path(e.orientation.value_or(PathOrientation{}), *e.path);
        if (!r) return r.take_error();
        out.push_back(std::move(*r));
        std::vector<std::pair<std::uint64_t, Point>>().swap(e.ends.candidates);
    }
    return out;
}

namespace {

// Greedy travel order: from (0, 0), again and again the eligible entry point
// nearest to where the previous path left off. An entry is eligible once every
// path it waits for is placed. Ties go to the entry standing first in the
// list, and within an entry to its first point (start before end). The
// entries in their order, each with its orientation; the search's tree and
// tables are gone once it returns.
std::vector<SortEntry> ordered_entries(std::vector<SortEntry> entries, const ContainmentMap& precedence) {
    const std::size_t n = entries.size();
    std::vector<PathEnds::Kind> kind(n);
    std::size_t point_count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PathEnds& e = entries[i].ends;
        kind[i] = e.kind;
        point_count += e.kind == PathEnds::Open ? 2 : e.kind == PathEnds::Closed ? e.candidates.size() : 0;
    }
    // Every entry point once, in a list of its own size.
    std::vector<EntryPointTree::EntryPoint> points;
    points.reserve(point_count);
    for (std::size_t i = 0; i < n; ++i) {
        const PathEnds& e = entries[i].ends;
        const auto idx = static_cast<std::uint32_t>(i);
        if (e.kind == PathEnds::Open) {
            points.push_back({e.start, idx, 0});
            points.push_back({e.end, idx, 1});
        } else if (e.kind == PathEnds::Closed) {
            for (std::size_t k = 0; k < e.candidates.size(); ++k)
                points.push_back({e.candidates[k].second, idx, static_cast<std::uint32_t>(k)});
        }
    }
    EntryPointTree tree(std::move(points), n);

    // Eligibility: how many predecessors each entry still waits for; an entry
    // waiting for an index outside the list never becomes eligible.
    std::vector<std::uint32_t> waiting(n, 0);
    std::vector<char> blocked(n, 0);
    std::vector<std::vector<std::uint32_t>> dependents(n);
    for (const auto& [key, set] : precedence) {
        if (key >= n) continue;
        for (std::uint64_t k : set) {
            if (k >= n) {
                blocked[key] = 1;
            } else {
                ++waiting[key];
                dependents[k].push_back(static_cast<std::uint32_t>(key));
            }
        }
    }
    std::vector<char> emitted(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (kind[i] != PathEnds::None && !blocked[i] && waiting[i] == 0)
            tree.setEnabled(static_cast<std::uint32_t>(i), true);

    std::vector<std::size_t> position(n);
    for (std::size_t i = 0; i < n; ++i) position[i] = i;
    Point c{0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        auto near = tree.nearest(c, position);
        std::size_t taken = i;
        PathOrientation o{};
        if (near) {
            taken = position[near->entry];
            const PathEnds& e = entries[taken].ends;
            if (e.kind == PathEnds::Open) {
                o.kind = near->rank == 0 ? PathOrientation::Forward : PathOrientation::Reversed;
            } else {
                const auto& [k, q] = e.candidates[near->rank];
                o = PathOrientation{PathOrientation::StartAt, q, k};
            }
        }
        SortEntry& e = entries[taken];
        if (e.ends.kind != PathEnds::None) {
            e.orientation = o;
            c = o.kind == PathOrientation::Forward ? e.ends.end
                : o.kind == PathOrientation::Reversed ? e.ends.start
                                                      : o.point;
        }
        const std::size_t placed = e.index;
        emitted[placed] = 1;
        tree.setEnabled(static_cast<std::uint32_t>(placed), false);
        for (std::uint32_t d : dependents[placed])
            if (--waiting[d] == 0 && !blocked[d] && !emitted[d] && kind[d] != PathEnds::None) tree.setEnabled(d, true);
        std::swap(entries[i], entries[taken]);
        position[entries[i].index] = i;
        position[entries[taken].index] = taken;
    }
    return entries;
}

// The same for a list of paths, each entry pointing at its path.
std::vector<SortEntry> ordered_entries(const std::vector<BezierPath>& paths, const ContainmentMap& precedence,
                                       bool rotation) {
    std::vector<SortEntry> entries;
    entries.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        entries.push_back({std::nullopt, ends_of(paths[i], rotation), &paths[i], i});
    return ordered_entries(std::move(entries), precedence);
}

// The entries' paths in their order, oriented, each source path in `paths`
// let go of once its oriented form is made: the list is held once, not twice.
Result<std::vector<BezierPath>> take_ordered_paths(std::vector<SortEntry> entries, std::vector<BezierPath>& paths) {
    std::vector<BezierPath> out;
    out.reserve(entries.size());
    for (SortEntry& e : entries) {
        std::vector<std::pair<std::uint64_t, Point>>().swap(e.ends.candidates);
        const PathOrientation o = e.orientation.value_or(PathOrientation{});
        if (e.ends.kind != PathEnds::None && o.kind == PathOrientation::Forward) {
            // As it stands: the path itself, not a copy beside it.
            out.push_back(std::move(paths[e.index]));
        } else if (e.ends.kind != PathEnds::None) {
            auto r = utils::orient_path(o, paths[e.index]);
            if (!r) return r.take_error();
            out.push_back(std::move(*r));
        }
        BezierPath().swap(paths[e.index]);
    }
    return out;
}

// The paths in travel order, oriented and joined, handed to `emit`: the
// ordering's tables go before the paths are oriented, and each source path
// goes as its oriented form is made.
Status order_and_join(std::vector<BezierPath>& paths, ContainmentMap precedence, bool rotation,
                      const ElementSink& emit) {
    auto entries = ordered_entries(paths, precedence, rotation);
    ContainmentMap().swap(precedence);
    auto ordered = take_ordered_paths(std::move(entries), paths);
    if (!ordered) return ordered.take_error();
    std::vector<BezierPath>().swap(paths);
    keep_order_each(std::move(*ordered), emit);
    return ok_status();
}

}  // namespace

Result<std::vector<BezierPath>> optimize_order(const std::vector<BezierPath>& paths, const ContainmentMap& precedence,
                                               bool rotation) {
    return emit_ordered_paths(ordered_entries(paths, precedence, rotation));
}

ContainmentMap prepare_paths(const std::vector<BezierPath>& paths) {
    ContainmentMap m;
    for (std::size_t i = 0; i < paths.size(); ++i) m[i];
    return m;
}

// Joins the paths in their order into one path: closing elements become lines
// back to their subpath's start, and a move or line that ends within the
// drawing's tolerance of the point before it is dropped. One pass into one
// buffer; each input path is released once it is copied.
graphical_path::GraphicalPath keep_order(std::vector<BezierPath> paths) {
    std::size_t total = 0;
    for (const BezierPath& p : paths) total += p.size();
    BezierPath all;
    all.reserve(total);
    keep_order_each(std::move(paths), [&](const PathElement& e) { all.push_back(e); });
    return graphical_path::GraphicalPath(std::move(all));
}

void keep_order_each(std::vector<BezierPath> paths, const ElementSink& emit) {
    double tol = 0;
    for (const BezierPath& p : paths) tol = std::max(tol, OrderJoin::tolerance_of(p));
    OrderJoin join(emit, tol);
    for (BezierPath& p : paths) {
        join.add(p);
        BezierPath().swap(p);
    }
}

Status sort_paths_each(std::vector<BezierPath> paths, VectorSorting mode, const ElementSink& emit) {
    if (mode == VectorSorting::off) {
        keep_order_each(std::move(paths), emit);
        return ok_status();
    }
    // Optimize waits for nothing: no precedence at all orders as an empty set
    // for every path does.
    ContainmentMap precedence;
    if (mode == VectorSorting::inside_out) {
        precedence = build_containment_map(paths, true);
        reduce_to_direct_children(precedence);
    }
    return order_and_join(paths, std::move(precedence), true, emit);
}

Status nearest_order_each(std::vector<BezierPath> paths, bool rotation, const ElementSink& emit) {
    return order_and_join(paths, {}, rotation, emit);
}

std::vector<SortEntry> nearest_order(std::vector<PathEnds> ends) {
    std::vector<SortEntry> entries;
    entries.reserve(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) entries.push_back({std::nullopt, std::move(ends[i]), nullptr, i});
    std::vector<PathEnds>().swap(ends);
    return ordered_entries(std::move(entries), {});
}

Result<graphical_path::GraphicalPath> sort_paths(std::vector<BezierPath> paths, VectorSorting mode) {
    BezierPath all;
    auto s = sort_paths_each(std::move(paths), mode, [&](const PathElement& e) { all.push_back(e); });
    if (!s) return s.take_error();
    return graphical_path::GraphicalPath(std::move(all));
}

namespace {

// `inner`'s box lies in `outer`'s, as the box join sees it (a box with a
// NaN side holds nothing).
bool box_holds(const Rect& outer, const Rect& inner) { return join_rects(outer, inner) == outer; }

constexpr double kCrossingTolerance = 0.001;

bool contains_within_boxes(const BezierPath& outer, const BezierPath& inner, const Rect& bo, const Rect& bi) {
    if (!box_holds(bo, bi)) return false;
    for (const PathElement& e : inner) {
        auto q = e.end();
        if (q && pathops::winding_number(outer, *q) == 0) return false;
    }
    return pathops::find_intersections(outer, inner, kCrossingTolerance).empty();
}

// One path tested as the container of many: its segments cut once, in rows
// of its height for the winding number and in a grid of their boxes for the
// crossings, so that each point and each segment of an inner path meets only
// the segments near it. The answers are path_contains's: a winding number
// adds the same crossings, and the crossing search pairs the same segments
// that are not far apart.
class OuterPath {
public:
    OuterPath(const BezierPath& outer, const Rect& box)
        : outer_(outer), box_(box), sequence_(utils::segment_sequence(outer)), crossings_(boxes_of(outer, pieces_)) {
        std::vector<Rect> hulls;
        hulls.reserve(sequence_.size());
        for (const Segment& s : sequence_) hulls.push_back(s.hull_bounds());
        bool any = false;
        for (const Rect& h : hulls)
            if (finite(h)) {
                if (!any) y0_ = h.y0, y1_ = h.y1, any = true;
                y0_ = std::min(y0_, h.y0), y1_ = std::max(y1_, h.y1);
            }
        rows_ = any ? int(std::clamp<std::size_t>(sequence_.size() / 4, 1, 4096)) : 0;
        height_ = rows_ > 0 && y1_ > y0_ ? (y1_ - y0_) / rows_ : 0;
        if (!(height_ > 0) || !std::isfinite(height_)) rows_ = any ? 1 : 0, height_ = 1;
        std::vector<std::uint32_t> count(std::size_t(rows_) + 1, 0);
        for (std::uint32_t k = 0; k < hulls.size(); ++k) {
            if (!finite(hulls[k]) || row(hulls[k].y1) - row(hulls[k].y0) > kSpan) {
                always_.push_back(k);
                continue;
            }
            for (int r = row(hulls[k].y0); r <= row(hulls[k].y1); ++r) ++count[std::size_t(r) + 1];
        }
        for (std::size_t r = 1; r < count.size(); ++r) count[r] += count[r - 1];
        start_ = count;
        ids_.resize(count.back());
        for (std::uint32_t k = 0; k < hulls.size(); ++k) {
            if (!finite(hulls[k]) || row(hulls[k].y1) - row(hulls[k].y0) > kSpan) continue;
            for (int r = row(hulls[k].y0); r <= row(hulls[k].y1); ++r) ids_[count[std::size_t(r)]++] = k;
        }
    }

    bool contains(const BezierPath& inner, const Rect& bi) const {
        if (!box_holds(box_, bi)) return false;
        for (const PathElement& e : inner) {
            auto q = e.end();
            if (q && winding_number(*q) == 0) return false;
        }
        return !crosses(inner);
    }

private:
    static constexpr int kSpan = 16;  // a segment over more rows is looked at each time

    static bool finite(const Rect& r) {
        return std::isfinite(r.x0) && std::isfinite(r.y0) && std::isfinite(r.x1) && std::isfinite(r.y1);
    }
    static std::vector<offset::records::SegmentBox> boxes_of(const BezierPath& p,
                                                            std::vector<std::pair<std::uint64_t, Segment>>& pieces) {
        std::vector<offset::records::SegmentBox> boxes;
        const auto list = utils::segment_list(p);
        for (std::uint64_t i = 0; i < list.size(); ++i)
            if (list[i]) pieces.emplace_back(i, *list[i]), boxes.push_back(offset::records::segment_box(*list[i]));
        return boxes;
    }
    int row(double y) const {
        const double r = std::floor((y - y0_) / height_);
        return r < 0 ? 0 : r >= rows_ ? rows_ - 1 : int(r);
    }

    int winding_number(Point q) const {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return pathops::winding_number(outer_, q);
        int w = 0;
        auto add = [&](std::uint32_t k) {
            for (const pathops::PieceCrossing& c : pathops::segment_ray_crossings(sequence_[k], q.x, q.y))
                w += c.direction;
        };
        // A segment whose hull misses the point's height has no crossing.
        if (rows_ > 0 && q.y >= y0_ && q.y <= y1_) {
            const std::size_t r = std::size_t(row(q.y));
            for (std::uint32_t n = start_[r]; n < start_[r + 1]; ++n) add(ids_[n]);
        }
        for (std::uint32_t k : always_) add(k);
        return w;
    }

    bool crosses(const BezierPath& inner) const {
        const auto list = utils::segment_list(inner);
        std::vector<std::uint32_t> near;
        for (const auto& b : list) {
            if (!b) continue;
            const offset::records::SegmentBox bb = offset::records::segment_box(*b);
            crossings_.near(bb, offset::records::index_reach(bb, crossings_.big(), kCrossingTolerance), near);
            for (const std::uint32_t k : near) {
                if (offset::records::far_apart(crossings_.box(k), bb, kCrossingTolerance)) continue;
                auto r = curve_intersections::intersect_curves(pieces_[k].second, *b, 10, kCrossingTolerance);
                if (r && r->count > 0) return true;
            }
        }
        return false;
    }

    const BezierPath& outer_;
    Rect box_;
    std::vector<Segment> sequence_;
    std::vector<std::pair<std::uint64_t, Segment>> pieces_;
    offset::records::BoxIndex crossings_;
    double y0_ = 0, y1_ = 0, height_ = 1;
    int rows_ = 0;
    std::vector<std::uint32_t> start_, ids_, always_;
};

std::vector<Rect> boxes_of(const PathList& paths) {
    std::vector<Rect> boxes;
    boxes.reserve(paths.size);
    BezierPath scratch;
    for (std::uint64_t i = 0; i < paths.size; ++i) boxes.push_back(bounding_box(paths.read(i, scratch)));
    return boxes;
}

PathList list_of(const std::vector<BezierPath>& paths) {
    return {paths.size(), [&paths](std::uint64_t i, BezierPath&) -> const BezierPath& { return paths[i]; }};
}

// The members of a list whose boxes may lie in a given box: ordinary boxes
// sorted by their left side, so that only those starting within the box's
// width are looked at; boxes with a NaN side or turned inside out are
// offered to every query. A member it offers may still fail box_holds;
// one it leaves out always does.
class BoxIndex {
public:
    BoxIndex(const std::vector<Rect>& boxes, const std::vector<std::uint64_t>& members) : boxes_(boxes) {
        for (std::uint64_t m : members) {
            const Rect& r = boxes[m];
            const bool ordinary = !std::isnan(r.x0) && !std::isnan(r.y0) && !std::isnan(r.x1) && !std::isnan(r.y1) &&
                                  r.x0 <= r.x1 && r.y0 <= r.y1;
            (ordinary ? sorted_ : others_).push_back(m);
        }
        std::stable_sort(sorted_.begin(), sorted_.end(),
                         [&](std::uint64_t a, std::uint64_t b) { return boxes[a].x0 < boxes[b].x0; });
    }
    template <typename F>
    void for_each_inside(const Rect& outer, F&& f) const {
        if (std::isnan(outer.x0) || std::isnan(outer.y0) || std::isnan(outer.x1) || std::isnan(outer.y1)) return;
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), outer.x0,
                                   [&](std::uint64_t m, double x) { return boxes_[m].x0 < x; });
        for (; it != sorted_.end() && boxes_[*it].x0 <= outer.x1; ++it) {
            const Rect& r = boxes_[*it];
            if (r.x1 <= outer.x1 && r.y0 >= outer.y0 && r.y1 <= outer.y1) f(*it);
        }
        for (std::uint64_t m : others_) f(m);
    }

private:
    const std::vector<Rect>& boxes_;
    std::vector<std::uint64_t> sorted_, others_;
};

std::vector<std::uint64_t> all_indices(std::size_t n) {
    std::vector<std::uint64_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = i;
    return v;
}

}  // namespace

bool path_contains(const BezierPath& outer, const BezierPath& inner) {
    return contains_within_boxes(outer, inner, bounding_box(outer), bounding_box(inner));
}

ContainmentMap build_relation(std::size_t n, const std::function<bool(std::size_t, std::size_t)>& contains) {
    ContainmentMap m;
    for (std::size_t i = 0; i < n; ++i) {
        m[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            if (contains(i, j))
                m[i].insert(j);
            else if (contains(j, i))
                m[j].insert(i);
        }
    }
    return m;
}

Relation containment_relation(const PathList& paths, bool inside_form) {
    // The relation build_relation makes with "a contains b", found from the
    // pairs whose boxes nest: no other pair passes the box check. Of a pair
    // that contains each other (equal boxes) the pairwise walk keeps one
    // side: the lower index as the container in inside form, the higher in
    // container form.
    const std::vector<Rect> boxes = boxes_of(paths);
    std::vector<Relation::Pair> pairs;
    const BoxIndex index(boxes, all_indices(paths.size));
    BezierPath scratch_a, scratch_b;
    for (std::uint64_t a = 0; a < paths.size; ++a) {
        std::optional<OuterPath> outer;
        const BezierPath* path_a = nullptr;
        index.for_each_inside(boxes[a], [&](std::uint64_t b) {
            if (b == a || !box_holds(boxes[a], boxes[b])) return;
            if (!outer) path_a = &paths.read(a, scratch_a), outer.emplace(*path_a, boxes[a]);
            const BezierPath& path_b = paths.read(b, scratch_b);
            if (!outer->contains(path_b, boxes[b])) return;
            // b is the pair's container
            if ((inside_form ? b < a : b > a) && contains_within_boxes(path_b, *path_a, boxes[b], boxes[a])) return;
            pairs.emplace_back(inside_form ? a : b, inside_form ? b : a);
        });
    }
    return Relation(paths.size, std::move(pairs));
}

Relation containment_relation_between(const PathList& paths, const std::vector<std::uint64_t>& keys,
                                      const std::vector<std::uint64_t>& candidates) {
    const std::vector<Rect> boxes = boxes_of(paths);
    const BoxIndex index(boxes, candidates);
    std::vector<Relation::Pair> pairs;
    BezierPath scratch_k, scratch_c;
    for (std::uint64_t k : keys) {
        std::optional<OuterPath> outer;
        index.for_each_inside(boxes[k], [&](std::uint64_t c) {
            if (c == k || !box_holds(boxes[k], boxes[c])) return;
            if (!outer) outer.emplace(paths.read(k, scratch_k), boxes[k]);
            if (outer->contains(paths.read(c, scratch_c), boxes[c])) pairs.emplace_back(k, c);
        });
    }
    return Relation(paths.size, std::move(pairs));
}

namespace {

ContainmentMap map_of(const Relation& r, const std::vector<std::uint64_t>& keys) {
    ContainmentMap m;
    for (std::uint64_t k : keys) {
        const auto members = r.members(k);
        m[k].insert(members.begin(), members.end());
    }
    return m;
}

}  // namespace

ContainmentMap build_containment_map(const std::vector<BezierPath>& paths, bool inside_form) {
    return map_of(containment_relation(list_of(paths), inside_form), all_indices(paths.size()));
}

ContainmentMap containment_between(const std::vector<BezierPath>& paths, const std::vector<std::uint64_t>& keys,
                                   const std::vector<std::uint64_t>& candidates) {
    return map_of(containment_relation_between(list_of(paths), keys, candidates), keys);
}

void collect_descendants(const ContainmentMap& map, std::uint64_t key, std::set<std::uint64_t>& out) {
    std::vector<std::uint64_t> stack{key};
    while (!stack.empty()) {
        std::uint64_t k = stack.back();
        stack.pop_back();
        auto it = map.find(k);
        if (it == map.end()) continue;
        for (std::uint64_t m : it->second)
            if (out.insert(m).second) stack.push_back(m);
    }
}

void reduce_to_direct_children(ContainmentMap& map) {
    std::vector<std::pair<std::uint64_t, std::set<std::uint64_t>>> reduced;
    for (const auto& [k, s] : map) {
        if (s.size() <= 1) continue;
        std::set<std::uint64_t> d;
        for (std::uint64_t c : s) collect_descendants(map, c, d);
        std::set<std::uint64_t> r;
        for (std::uint64_t c : s)
            if (!d.count(c)) r.insert(c);
        reduced.emplace_back(k, std::move(r));
    }
    for (auto& [k, s] : reduced) map[k] = std::move(s);
}

std::vector<std::uint64_t> containers_of(const ContainmentMap& map, std::uint64_t key) {
    std::vector<std::uint64_t> out;
    for (const auto& [k, s] : map)
        if (s.count(key)) out.push_back(k);
    return out;
}

ContainmentMap invert(const ContainmentMap& map) {
    ContainmentMap out;
    for (const auto& [k, s] : map) {
        out[k];
        for (std::uint64_t m : s) out[m].insert(k);
    }
    return out;
}

namespace {

// `members_of(k)` gives the containers of k as a list.
template <typename MembersOf>
std::uint64_t longest_chain(std::uint64_t key, MembersOf&& members_of) {
    // Longest chain of containers above `key`, walked with an explicit stack
    // (deep nestings do not exhaust the call stack); a container already on
    // the current chain (a containment cycle) is not followed again.
    std::map<std::uint64_t, std::uint64_t> memo;
    std::set<std::uint64_t> on_path;
    struct Frame {
        std::uint64_t key;
        std::vector<std::uint64_t> members;
        std::size_t next = 0;
        std::uint64_t best = 0;
    };
    std::vector<Frame> stack;
    stack.push_back({key, members_of(key)});
    on_path.insert(key);
    std::uint64_t result = 0;
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next < f.members.size()) {
            std::uint64_t m = f.members[f.next++];
            if (on_path.count(m)) continue;
            if (auto it = memo.find(m); it != memo.end()) {
                f.best = std::max(f.best, 1 + it->second);
                continue;
            }
            on_path.insert(m);
            stack.push_back({m, members_of(m)});
            continue;
        }
        std::uint64_t done = f.best, k = f.key;
        memo[k] = done;
        on_path.erase(k);
        stack.pop_back();
        if (stack.empty())
            result = done;
        else
            stack.back().best = std::max(stack.back().best, 1 + done);
    }
    return result;
}

}  // namespace

std::uint64_t nesting_depth(const ContainmentMap& containers, std::uint64_t key, std::uint64_t depth) {
    return depth + longest_chain(key, [&](std::uint64_t k) {
               auto it = containers.find(k);
               return it == containers.end() ? std::vector<std::uint64_t>()
                                              : std::vector<std::uint64_t>(it->second.begin(), it->second.end());
           });
}

std::uint64_t nesting_depth(const Relation& containers, std::uint64_t key, std::uint64_t depth) {
    return depth + longest_chain(key, [&](std::uint64_t k) {
               const auto m = containers.members(k);
               return std::vector<std::uint64_t>(m.begin(), m.end());
           });
}

}  // namespace path::vector_sort
