#pragma once
// Ordering of vector paths: greedy nearest-entry travel order with optional
// precedence (inside-out), the containment relation of a list of paths and
// the join of ordered paths into one graphical path.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "members/talvex-common/src/path/graphical_path/graphicalpath.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/pathorientation.h"
#include "members/talvex-common/src/path/relation.h"
#include "members/talvex-common/src/path/result.h"

namespace path::vector_sort {

// Path index -> set of path indices. Ordered containers, so that nothing
// depends on hash order.
using ContainmentMap = std::map<std::uint64_t, std::set<std::uint64_t>>;

// How a vector process orders its paths (the settings' `vector_sorting`).
enum class VectorSorting : unsigned char { off, optimize, inside_out };

struct PathEnds {
    enum Kind : unsigned char { None, Open, Closed };
    Kind kind = None;
    Point start{}, end{};
    std::vector<std::pair<std::uint64_t, Point>> candidates;  // closed: entry vertices
};

struct SortEntry {
    std::optional<PathOrientation> orientation;  // none: not yet chosen
    PathEnds ends;
    const BezierPath* path = nullptr;
    std::uint64_t index = 0;
};

using ElementSink = std::function<void(const PathElement&)>;

PathEnds open_path_ends(const BezierPath& p);
// The same for a path held in some other form: `elements` hands its
// elements in turn to the sink it is given.
PathEnds open_path_ends(const std::function<void(const ElementSink&)>& elements);
PathEnds path_entry_points(const BezierPath& p);
Result<std::vector<BezierPath>> optimize_order(const std::vector<BezierPath>& paths, const ContainmentMap& precedence,
                                               bool rotation);
Result<std::vector<BezierPath>> emit_ordered_paths(std::vector<SortEntry> entries);
// Empty precedence set for every index of the list.
ContainmentMap prepare_paths(const std::vector<BezierPath>& paths);
Result<graphical_path::GraphicalPath> sort_paths(std::vector<BezierPath> paths, VectorSorting mode);
graphical_path::GraphicalPath keep_order(std::vector<BezierPath> paths);
// The same two, handing the joined path to `emit` element by element instead
// of holding it (each input path is let go of once it is handed on).
Status sort_paths_each(std::vector<BezierPath> paths, VectorSorting mode, const ElementSink& emit);
void keep_order_each(std::vector<BezierPath> paths, const ElementSink& emit);
// The paths in the greedy travel order with no precedence (optimize_order
// with an empty set for every path), joined as keep_order_each joins them:
// each source path is let go of as its oriented form is made.
Status nearest_order_each(std::vector<BezierPath> paths, bool rotation, const ElementSink& emit);
// The same order for paths known by their ends alone: the entries in their
// order, each with its place in `ends` (`index`) and its orientation (none
// for ends of kind None, which are left for the end). No paths are pointed at.
std::vector<SortEntry> nearest_order(std::vector<PathEnds> ends);

// Containment.
bool path_contains(const BezierPath& outer, const BezierPath& inner);
// i-contains-j relation over n items; `contains(a, b)` tests a contains b.
ContainmentMap build_relation(std::size_t n, const std::function<bool(std::size_t, std::size_t)>& contains);
ContainmentMap build_containment_map(const std::vector<BezierPath>& paths, bool inside_form);
ContainmentMap containment_between(const std::vector<BezierPath>& paths, const std::vector<std::uint64_t>& keys,
                                   const std::vector<std::uint64_t>& candidates);
// The same relations over paths read one at a time (held in some other form
// than a list of paths): `read(i, scratch)` gives path i, either a path held
// elsewhere or one made into `scratch`. Keys of the relation are the list's.
struct PathList {
    std::size_t size = 0;
    std::function<const BezierPath&(std::uint64_t, BezierPath&)> read;
};
Relation containment_relation(const PathList& paths, bool inside_form);
Relation containment_relation_between(const PathList& paths, const std::vector<std::uint64_t>& keys,
                                      const std::vector<std::uint64_t>& candidates);
void collect_descendants(const ContainmentMap& map, std::uint64_t key, std::set<std::uint64_t>& out);
// Replaces every set by the members that lie directly inside its key.
void reduce_to_direct_children(ContainmentMap& map);
std::vector<std::uint64_t> containers_of(const ContainmentMap& map, std::uint64_t key);
// Longest chain of containers above `key` (map in container form). Cycles end.
std::uint64_t nesting_depth(const ContainmentMap& containers, std::uint64_t key, std::uint64_t depth = 0);
std::uint64_t nesting_depth(const Relation& containers, std::uint64_t key, std::uint64_t depth = 0);
// Inverts an inside-form map into container form.
ContainmentMap invert(const ContainmentMap& map);

}  // namespace path::vector_sort
