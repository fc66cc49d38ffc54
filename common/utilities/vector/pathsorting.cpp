// Travel order of paths: greedy nearest-end order, optionally level by level
// over a containment tree so that nested paths come before their containers.
#include "common/utilities/vector/qpainterpathtools.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/endpointindex.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

using Chunk = QPainterPathTools::PathChunk;
using SortInfo = QPainterPathTools::PathSortInfo;
using Record = QPainterPathTools::ContainmentRecord;

using PlacedSet = std::unordered_set<const Chunk *>;

// A null pointer means the caller gave no way to stop. A relaxed load is enough, as nothing but
// the flag itself is read through it.
bool stopped(const std::atomic<bool> *stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// Greedy selection sort: slot a takes the entry whose nearest end lies closest to position, then
// position moves to that path's end. placed is shared by the whole recursion, because a path held
// by two containers stands in both child lists and must be taken once. After a stop the rest keeps
// its present order.
void orderLevel(std::vector<SortInfo> &list, QPointF &position, PlacedSet &placed, const std::atomic<bool> *stop)
{
    // Ends of the leaf entries, kept beside the list so that the quadratic
    // search does not read the paths again; they change only for the winner.
    std::vector<std::pair<QPointF, QPointF>> ends(list.size());
    std::vector<char> usable(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        usable[i] = !list[i].chunk->outline.isEmpty();
        if (usable[i] && list[i].children.empty())
            ends[i] = {QPainterPathTools::getPathStart(list[i]), QPainterPathTools::getPathEnd(list[i])};
    }
    for (size_t a = 0; a < list.size(); ++a) {
        if (stopped(stop))
            return;
        if (!usable[a])
            continue;
        // Already taken, in this list or under another container; clearing include keeps
        // pathInfoTreeToChunkList from giving it out a second time.
        if (placed.count(list[a].chunk)) {
            list[a].include = false;
            continue;
        }
        size_t winner = a;
        double bestDistance = std::numeric_limits<double>::infinity();
        QPainterPathTools::Candidate best;
        for (size_t j = a; j < list.size(); ++j) {
            if (!usable[j] || placed.count(list[j].chunk))
                continue;
            QPainterPathTools::Candidate candidate;
            if (list[j].children.empty()) {
                // With position (0, 0), a start at (5, 0) and an end at (3, 0), dS is 25 and dE is
                // 9. The path is marked for reversal and entered at (3, 0). A tie within the
                // tolerance keeps the direction it has.
                const double dS = PointComparison::distanceSquared(position, ends[j].first);
                const double dE = PointComparison::distanceSquared(position, ends[j].second);
                const double m = std::min(dE, dS);
                if (MathUtil::fuzzyLess(m, candidate.distance)) {
                    candidate.reverse = MathUtil::fuzzyLess(dE, dS);
                    candidate.distance = m;
                }
            } else {
                // A container is measured by the leaves below it, not by its own ends, because
                // those inner paths are travelled first.
                QPainterPathTools::nearestLeafEnd(list[j].children, position, candidate);
            }
            if (MathUtil::fuzzyLess(candidate.distance, bestDistance)) {
                bestDistance = candidate.distance;
                best = candidate;
                winner = j;
            }
        }
        if (best.reverse)
            list[winner].reversed = !list[winner].reversed;
        std::swap(list[winner], list[a]);
        std::swap(ends[winner], ends[a]);
        std::swap(usable[winner], usable[a]);
        placed.insert(list[a].chunk);
        // The children are ordered before position is set to the container's own end, matching the
        // output, where they come first. The next round then starts from where the container's
        // path ends.
        orderLevel(list[a].children, position, placed, stop);
        position = QPainterPathTools::getPathEnd(list[a]);
    }
}

// Below this many entries the plain search is as quick.
constexpr size_t kIndexedFrom = 32;

// The tolerance of the fuzzy comparisons of squared distances at m.
double tolerance(double m)
{
    return std::max(MathUtil::absoluteEpsilon, MathUtil::relativeEpsilon(m));
}

// Coordinates below 1e100 differ by less than 2e100, so a squared distance stays under 8e200, well
// inside the range of a double. Larger or non-finite ends are left to the plain search.
bool endUsable(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < 1e100 && std::abs(p.y()) < 1e100;
}

// A level of leaves only, each path once, every end a plain number: there
// the nearest end is found through an index of the ends.
bool indexable(const std::vector<SortInfo> &list, const QPointF &position)
{
    if (list.size() < kIndexedFrom || !endUsable(position))
        return false;
    // orderLeafLevel keeps no record of placed chunks, so a chunk listed twice must go to
    // orderLevel, which does.
    std::unordered_set<const Chunk *> seen;
    for (const SortInfo &info : list)
        if (!info.children.empty() || !seen.insert(info.chunk).second)
            return false;
    return true;
}

// The order of orderLevel for a level of leaves, with the quadratic search
// replaced by an index: the same winner at every step, found in logarithmic
// time. The plain search goes through the entries left in list order and
// takes one whose distance is less than the best so far by more than the
// tolerance; so the winner depends on the entries near the least distance
// and on their list order, and on nothing farther. The index gives the
// entries up to a gap in distances wider than the tolerance, beyond which
// every entry loses against every one before it; the plain rule is then run
// over those in list order.
bool orderLeafLevel(std::vector<SortInfo> &list, QPointF &position, const std::atomic<bool> *stop)
{
    // False is returned before list or position is touched, so the caller can still run the plain
    // search. A stop returns true, which keeps that search from starting.
    const size_t n = list.size();
    std::vector<std::pair<QPointF, QPointF>> ends(n);
    std::vector<char> usable(n);
    std::vector<QPointF> points(2 * n);
    for (size_t i = 0; i < n; ++i) {
        usable[i] = !list[i].chunk->outline.isEmpty();
        if (usable[i]) {
            ends[i] = {QPainterPathTools::getPathStart(list[i]), QPainterPathTools::getPathEnd(list[i])};
            if (!endUsable(ends[i].first) || !endUsable(ends[i].second))
                return false;
        }
        // Entry i owns points 2i and 2i + 1, so halving a point number gives its entry. An
        // unusable entry adds two default points to keep this numbering; they are removed before
        // the first query.
        points[2 * i] = ends[i].first;
        points[2 * i + 1] = ends[i].second;
    }
    EndpointIndex index(std::move(points));
    // Entries are known by their first place; at: where each is now.
    std::vector<size_t> at(n), entryAt(n);
    // at and entryAt are inverse to each other and must change together. The index, ends and
    // usable keep the first numbering while the list itself is swapped.
    for (size_t i = 0; i < n; ++i) {
        at[i] = entryAt[i] = i;
        if (!usable[i]) {
            index.remove(2 * i);
            index.remove(2 * i + 1);
        }
    }
    std::vector<size_t> found;
    std::vector<std::pair<double, size_t>> near;
    for (size_t a = 0; a < n; ++a) {
        if (stopped(stop))
            return true;
        if (!usable[entryAt[a]])
            continue;
        const double least = index.nearestDistance(position);
        // The entries near the least distance, up to a wide enough gap.
        size_t count = 0;
        // The width grows fourfold until a gap shows. Suppose the tolerance is 0.01 around a least
        // distance of 9: the first bound is 9.04. Entries at 9 and 9.005 have no wide gap between
        // them, but 0.035 is left up to the bound, more than 0.02, so both are kept and the loop
        // ends.
        for (double width = 4 * tolerance(least);; width *= 4) {
            const double bound = least + width;
            found.clear();
            index.within(position, bound, found);
            near.clear();
            // An entry may be found through both of its ends; halving, sorting and removing
            // repeats leaves it once.
            for (size_t &point : found)
                point /= 2;
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
            for (size_t entry : found)
                near.emplace_back(std::min(PointComparison::distanceSquared(position, ends[entry].first),
                                           PointComparison::distanceSquared(position, ends[entry].second)),
                                  entry);
            std::sort(near.begin(), near.end());
            count = 0;
            for (size_t k = 0; k + 1 < near.size() && count == 0; ++k)
                if (near[k + 1].first - near[k].first > 2 * tolerance(near[k + 1].first))
                    count = k + 1;
            // There is no gap inside the set, but whatever was not found lies beyond bound, so the
            // empty stretch up to bound counts as the gap.
            if (count == 0 && !near.empty() && bound - near.back().first > 2 * tolerance(bound))
                count = near.size();
            if (count > 0 || !std::isfinite(bound))
                break;
        }
        near.resize(count);
        // Back to list order as it stands after the earlier swaps. Fuzzy comparison is not
        // transitive, so going by distance could pick another winner than orderLevel does.
        std::sort(near.begin(), near.end(),
                  [&](const std::pair<double, size_t> &x, const std::pair<double, size_t> &y) {
                      return at[x.second] < at[y.second];
                  });
        size_t winner = a;
        double bestDistance = std::numeric_limits<double>::infinity();
        QPainterPathTools::Candidate best;
        for (const std::pair<double, size_t> &nearEntry : near) {
            const size_t entry = nearEntry.second;
            QPainterPathTools::Candidate candidate;
            const double dS = PointComparison::distanceSquared(position, ends[entry].first);
            const double dE = PointComparison::distanceSquared(position, ends[entry].second);
            const double m = std::min(dE, dS);
            if (MathUtil::fuzzyLess(m, candidate.distance)) {
                candidate.reverse = MathUtil::fuzzyLess(dE, dS);
                candidate.distance = m;
            }
            if (MathUtil::fuzzyLess(candidate.distance, bestDistance)) {
                bestDistance = candidate.distance;
                best = candidate;
                winner = at[entry];
            }
        }
        if (best.reverse)
            list[winner].reversed = !list[winner].reversed;
        std::swap(list[winner], list[a]);
        // Both entries are read before entryAt is swapped, because at has to be updated for the
        // entries that held these slots until now.
        const size_t placed = entryAt[winner];
        const size_t moved = entryAt[a];
        std::swap(entryAt[winner], entryAt[a]);
        at[placed] = a;
        at[moved] = winner;
        index.remove(2 * placed);
        index.remove(2 * placed + 1);
        position = QPainterPathTools::getPathEnd(list[a]);
    }
    return true;
}

// Builds the subtree depth first. ancestors holds the chain from the root down to chunk and loses
// chunk again on return, so it blocks cycles but lets the same chunk appear under several parents.
// A chunk without an entry in records makes at throw.
SortInfo buildSortInfo(Chunk *chunk, const std::unordered_map<const Chunk *, Record *> &records,
                       std::set<const Chunk *> &ancestors)
{
    SortInfo info;
    info.chunk = chunk;
    ancestors.insert(chunk);
    for (Chunk *child : records.at(chunk)->children) {
        // Outlines that contain each other would otherwise recurse forever.
        if (ancestors.count(child))
            continue;
        info.children.push_back(buildSortInfo(child, records, ancestors));
    }
    ancestors.erase(chunk);
    return info;
}

} // namespace

// A reversed path starts at its last element. No path is turned round until
// pathInfoTreeToChunkList; up to then the flag alone tells which end is which.
QPointF QPainterPathTools::getPathStart(const PathSortInfo &info)
{
    const QPainterPath &p = info.chunk->path;
    if (p.isEmpty()) {
        qCritical() << "Cannot get path end of empty path";
        return QPointF(0, 0);
    }
    const QPainterPath::Element e = p.elementAt(info.reversed ? p.elementCount() - 1 : 0);
    return QPointF(e.x, e.y);
}

QPointF QPainterPathTools::getPathEnd(const PathSortInfo &info)
{
    const QPainterPath &p = info.chunk->path;
    if (p.isEmpty()) {
        qCritical() << "Cannot get path end of empty path";
        return QPointF(0, 0);
    }
    const QPainterPath::Element e = p.elementAt(info.reversed ? 0 : p.elementCount() - 1);
    return QPointF(e.x, e.y);
}

// Changes candidate only when this node is nearer by more than the tolerance, so one candidate can
// be passed through many nodes and the first of nearly equal ones stays.
void QPainterPathTools::nearestEnd(const PathSortInfo &node, const QPointF &position, Candidate &candidate)
{
    const double dS = PointComparison::distanceSquared(position, getPathStart(node));
    const double dE = PointComparison::distanceSquared(position, getPathEnd(node));
    const double m = std::min(dE, dS);
    if (MathUtil::fuzzyLess(m, candidate.distance)) {
        candidate.reverse = MathUtil::fuzzyLess(dE, dS);
        candidate.distance = m;
    }
}

void QPainterPathTools::nearestLeafEnd(std::vector<PathSortInfo> nodes, const QPointF &position, Candidate &candidate)
{
    for (const PathSortInfo &node : nodes) {
        if (node.children.empty())
            nearestEnd(node, position, candidate);
        else
            nearestLeafEnd(node.children, position, candidate);
    }
}

void QPainterPathTools::orderSortInfos(std::vector<PathSortInfo> &list, QPointF &position,
                                       const std::atomic<bool> *stop)
{
    if (indexable(list, position) && orderLeafLevel(list, position, stop))
        return;
    PlacedSet placed;
    orderLevel(list, position, placed, stop);
}

// The key is the number of outlines that contain a chunk: if A holds B and B holds C, then A gets
// 0, B 1 and C 2. The records point into chunks, so the caller must keep that vector alive. A stop
// leaves later containers untested.
std::multimap<int, QPainterPathTools::ContainmentRecord>
QPainterPathTools::containmentByDepth(const std::vector<PathChunk> &chunks, const std::atomic<bool> *stop)
{
    std::vector<ContainmentRecord> records;
    records.reserve(chunks.size());
    for (const PathChunk &c : chunks) {
        ContainmentRecord r;
        r.chunk = const_cast<PathChunk *>(&c);
        r.rect = c.outline.boundingRect();
        records.push_back(r);
    }
    for (ContainmentRecord &r : records) {
        if (stopped(stop))
            break;
        for (ContainmentRecord &q : records) {
            if (&r == &q)
                continue;
            if (r.rect.intersected(q.rect) == q.rect && r.chunk->outline.contains(q.chunk->outline))
                q.containers.push_back(r.chunk);
        }
    }
    std::multimap<int, ContainmentRecord> out;
    for (ContainmentRecord &r : records)
        out.emplace(static_cast<int>(r.containers.size()), r);
    return out;
}

std::vector<QPainterPathTools::PathSortInfo>
QPainterPathTools::chunkListToPathInfoTree(const std::vector<PathChunk> &chunks, const std::atomic<bool> *stop)
{
    std::vector<PathSortInfo> roots;
    if (chunks.empty())
        return roots;
    std::multimap<int, ContainmentRecord> byDepth = containmentByDepth(chunks, stop);
    std::unordered_map<const PathChunk *, ContainmentRecord *> records;
    std::unordered_map<const PathChunk *, int> depthOf;
    // The addresses stay valid because a multimap does not move its entries, and none is added or
    // removed after this point.
    for (auto &entry : byDepth) {
        records[entry.second.chunk] = &entry.second;
        depthOf[entry.second.chunk] = entry.first;
    }
    const int maxDepth = byDepth.rbegin()->first;
    for (int d = maxDepth; d >= 1; --d) {
        const auto range = byDepth.equal_range(d);
        for (auto it = range.first; it != range.second; ++it) {
            ContainmentRecord &r = it->second;
            // Sorted by depth, the last container is the innermost. For C inside B inside A the
            // order is A, B, so C becomes a child of B alone. Where several containers share that
            // greatest depth, each of them gets the chunk as a child.
            std::stable_sort(r.containers.begin(), r.containers.end(),
                             [&](const PathChunk *a, const PathChunk *b) { return depthOf[a] < depthOf[b]; });
            const int parentDepth = depthOf[r.containers.back()];
            for (PathChunk *container : r.containers)
                if (depthOf[container] == parentDepth)
                    records[container]->children.push_back(r.chunk);
        }
    }
    const auto range = byDepth.equal_range(0);
    std::set<const PathChunk *> ancestors;
    for (auto it = range.first; it != range.second; ++it)
        roots.push_back(buildSortInfo(it->second.chunk, records, ancestors));
    return roots;
}

// Children come out before their container, which makes the order inside out. A node that is
// excluded or has an empty path is skipped together with its children. Reversal turns path round
// and leaves outline as it was.
std::vector<QPainterPathTools::PathChunk>
QPainterPathTools::pathInfoTreeToChunkList(const std::vector<PathSortInfo> &nodes)
{
    std::vector<PathChunk> out;
    for (const PathSortInfo &node : nodes) {
        if (!node.include || node.chunk->path.isEmpty())
            continue;
        const std::vector<PathChunk> inner = pathInfoTreeToChunkList(node.children);
        out.insert(out.end(), inner.begin(), inner.end());
        out.push_back({node.chunk->outline, node.reversed ? node.chunk->path.toReversed() : node.chunk->path});
    }
    return out;
}

// chunks is taken by value and the tree points into this local copy, so the tree must be flattened
// before the function returns. start is a copy too and serves as the running position.
std::vector<QPainterPathTools::PathChunk>
QPainterPathTools::orderChunksInsideOut(std::vector<PathChunk> chunks, QPointF start, const std::atomic<bool> *stop)
{
    std::vector<PathSortInfo> tree = chunkListToPathInfoTree(chunks, stop);
    orderSortInfos(tree, start, stop);
    return pathInfoTreeToChunkList(tree);
}

// The same greedy order without nesting: each chunk is a leaf of a single level, so orderSortInfos
// can use the index once there are 32 or more.
std::vector<QPainterPathTools::PathChunk>
QPainterPathTools::orderChunksOptimized(std::vector<PathChunk> chunks, QPointF start, const std::atomic<bool> *stop)
{
    std::vector<PathSortInfo> nodes;
    nodes.reserve(chunks.size());
    for (PathChunk &c : chunks) {
        PathSortInfo info;
        info.chunk = &c;
        nodes.push_back(info);
    }
    orderSortInfos(nodes, start, stop);
    return pathInfoTreeToChunkList(nodes);
}

std::vector<QPainterPathTools::PathChunk> QPainterPathTools::pathsToChunks(const std::vector<QPainterPath> &paths)
{
    std::vector<PathChunk> out;
    out.reserve(paths.size());
    for (const QPainterPath &p : paths)
        out.push_back({p, p});
    return out;
}

std::vector<QPainterPath> QPainterPathTools::chunksToPaths(const std::vector<PathChunk> &chunks)
{
    std::vector<QPainterPath> out;
    out.reserve(chunks.size());
    for (const PathChunk &c : chunks)
        out.push_back(c.path);
    return out;
}

std::vector<QPainterPath> QPainterPathTools::sortPathsInsideOut(std::vector<QPainterPath> paths, QPointF start,
                                                                const std::atomic<bool> *stop)
{
    return chunksToPaths(orderChunksInsideOut(pathsToChunks(paths), start, stop));
}

// Goes by nearest end alone, so a container may come before what it holds, and paths may come back
// reversed. Empty paths are dropped.
std::vector<QPainterPath> QPainterPathTools::sortPathsOptimized(std::vector<QPainterPath> paths, QPointF start,
                                                                const std::atomic<bool> *stop)
{
    return chunksToPaths(orderChunksOptimized(pathsToChunks(paths), start, stop));
}
