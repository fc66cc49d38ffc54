// Boolean operations on Bézier paths: cut both paths at every crossing,
// classify each piece as inside or outside the other path with scan lines
// and winding numbers, keep what the operator asks for and chain the kept
// pieces back into sections.
#include "common/utilities/vector/beziertools.h"

#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/qpolygontools.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace BezierTools {

namespace {

using Sections = std::vector<PathSection>;
using PieceMap = std::map<size_t, Sections>;

enum SectionGroup { SinglePath = 0, FirstClosed = 1, FirstOpen = 2, Second = 3 };

struct SectionInfo
{
    PathSection *section = nullptr;
    QRectF bounds;
    bool horizontalScan = false;
    bool crossesHorizontal = false;
    bool crossesVertical = false;
    bool removed = false;
    bool classified = false;
    SectionGroup group = SinglePath;
    double tolerance = 0.2;
    // The section flattened at 0.2 with its start, kept for the scan lines.
    QVector<QPointF> points;
    // Length of the control polygon, measured when a crossing first asks.
    double controlLength = -1;
};

struct SectionIntersection
{
    PathSection *section = nullptr;
    SectionInfo *info = nullptr;
    bool increasing = false;
    QPointF point;
    SectionGroup group = SinglePath;
};

// A section flattened at 0.2 as lines sorted by their smallest y (byY) or x.
struct SortedLines
{
    std::vector<QLineF> lines;
    // The highest coordinate across the scan line of each run of
    // lineBlockSize lines, so that a scan line skips runs that end before it.
    std::vector<double> blockHigh;
};

// The sorted lines made by the scan lines of one classification, kept for
// the next classification of the same cut: the path's resolution and the
// cut itself sort the lines of every section that the cut leaves whole. An
// entry serves a section whose flattening is bit for bit the one its lines
// were made of, so the lines are those that sorting would make again.
class LineCache
{
public:
    std::shared_ptr<const SortedLines> find(const PathSegment *first, bool byY, const QVector<QPointF> &points) const
    {
        const auto it = m_entries.find({first, byY});
        if (it == m_entries.end() || it->second.points.size() != points.size()
            || std::memcmp(it->second.points.constData(), points.constData(),
                           sizeof(QPointF) * size_t(points.size()))
                != 0)
            return nullptr;
        return it->second.lines;
    }
    void store(const PathSegment *first, bool byY, const QVector<QPointF> &points,
               std::shared_ptr<const SortedLines> lines)
    {
        m_entries[{first, byY}] = {points, std::move(lines)};
    }

private:
    struct Entry
    {
        QVector<QPointF> points;
        std::shared_ptr<const SortedLines> lines;
    };
    std::map<std::pair<const PathSegment *, bool>, Entry> m_entries;
};

struct SectionLines
{
    PathSection *section = nullptr;
    SectionInfo *info = nullptr;
    // Built when a scan line first needs them.
    mutable std::shared_ptr<const SortedLines> sorted;
    bool byY = false;
    QRectF bounds;
    int index = 0;
};

// The infos by section identifier, visited in ascending identifier order. A
// sorted vector: filled first, then put in order once before it is read.
class InfoMap
{
public:
    using Entry = std::pair<int, SectionInfo>;

    void add(int id, SectionInfo info) { m_entries.emplace_back(id, std::move(info)); }
    // Sorts by identifier; of infos stored under one identifier the last one
    // stays.
    void order()
    {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry &a, const Entry &b) { return a.first < b.first; });
        size_t kept = 0;
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (i + 1 < m_entries.size() && m_entries[i + 1].first == m_entries[i].first)
                continue;
            if (kept != i)
                m_entries[kept] = std::move(m_entries[i]);
            ++kept;
        }
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(kept), m_entries.end());
    }
    const SectionInfo &at(int id) const
    {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                         [](const Entry &e, int key) { return e.first < key; });
        if (it == m_entries.end() || it->first != id)
            throw std::out_of_range("no section info");
        return it->second;
    }
    size_t size() const { return m_entries.size(); }
    std::vector<Entry>::iterator begin() { return m_entries.begin(); }
    std::vector<Entry>::iterator end() { return m_entries.end(); }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};
using CrossingVector = std::vector<std::pair<double, SectionIntersection>>;

constexpr double tan30 = 0.5773502691896258;
constexpr double tan60 = 1.7320508075688772;

QRectF grown(const QRectF &r) { return r.adjusted(-1, -1, 1, 1); }

// ---- cutting ----

// Takes the segments that go into pieces out of s, which keeps (and
// deletes) only those before the first mark.
Sections piecesAtMarks(PathSection &s)
{
    Sections pieces;
    size_t kept = 0;
    for (PathSegment *seg : s.segments) {
        if (seg->startsSubpath || seg->splitFlag) {
            if (seg->splitFlag && !pieces.empty())
                pieces.back().splitFlag = true;
            pieces.emplace_back();
            pieces.back().splitFlag = seg->splitFlag;
        }
        if (!pieces.empty())
            pieces.back().segments.push_back(seg);
        else
            s.segments[kept++] = seg;
    }
    s.segments.resize(kept);
    return pieces;
}

Sections replaceByPieces(Sections &list, PieceMap &pieces)
{
    Sections out;
    out.reserve(list.size() + pieces.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const auto it = pieces.find(i);
        if (it == pieces.end()) {
            out.push_back(std::move(list[i]));
        } else {
            for (PathSection &piece : it->second)
                out.push_back(std::move(piece));
        }
    }
    return out;
}

Sections closedSectionsCopy(const Path &b)
{
    Sections out;
    for (const PathSection &s : b.closedSections) {
        for (const PathSegment *seg : s.segments) {
            if (seg->startsSubpath)
                out.emplace_back();
            if (!out.empty())
                out.back().segments.push_back(seg->clone());
        }
    }
    return out;
}

void splitSectionsAtIntersections(Sections &sections, bool useSecond)
{
    PieceMap pieces;
    for (size_t i = 0; i < sections.size(); ++i) {
        PathSection &section = sections[i];
        if (section.intersections.empty())
            continue;
        for (PathSegment *seg : section.segments)
            seg->splitFlag = false;
        PathSection s;
        bool cut = false;
        for (size_t j = 0; j < section.segments.size(); ++j) {
            std::vector<SegmentIntersection> records;
            for (const SegmentIntersection &r : section.intersections)
                if ((useSecond ? r.indexB : r.indexA) == j)
                    records.push_back(r);
            if (records.empty())
                s.segments.push_back(section.segments[j]->clone());
            else
                cut = section.segments[j]->splitAtParameters(records, useSecond, s) || cut;
        }
        if (cut && !s.segments.empty()) {
            s.segments.front()->startsSubpath = true;
            pieces[i] = piecesAtMarks(s);
        }
    }
    if (!pieces.empty())
        sections = replaceByPieces(sections, pieces);
}

// Boxes filed into horizontal rows of equal height, each row listing the
// boxes that reach into it in ascending order. Two boxes that share a y value
// share a row, so the boxes that can touch a box are found in its rows.
class BoxRows
{
public:
    // Empty (usable() false) when the boxes are too few to gain from rows, a
    // coordinate is not finite or the rows would hold too many entries.
    explicit BoxRows(const std::vector<QRectF> &boxes)
    {
        if (boxes.size() < 64)
            return;
        double top = std::numeric_limits<double>::infinity(), bottom = -top, heights = 0;
        for (const QRectF &b : boxes) {
            if (!std::isfinite(b.top()) || !std::isfinite(b.bottom()) || !std::isfinite(b.left())
                || !std::isfinite(b.right()))
                return;
            top = std::min(top, b.top());
            bottom = std::max(bottom, b.bottom());
            heights += b.bottom() - b.top();
        }
        constexpr double maxRows = 4096;
        m_top = top;
        m_height = std::max({heights / double(boxes.size()), (bottom - top) / maxRows, 1e-9});
        m_rows.resize(size_t(std::min(maxRows, std::floor((bottom - top) / m_height) + 1)));
        size_t entries = 0;
        for (const QRectF &b : boxes)
            entries += size_t(row(b.bottom()) - row(b.top()) + 1);
        if (entries > 16 * boxes.size() + 65536) {
            m_rows.clear();
            return;
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (int r = row(boxes[i].top()); r <= row(boxes[i].bottom()); ++r)
                m_rows[size_t(r)].push_back(i);
    }

    bool usable() const { return !m_rows.empty(); }

    // Ascending positions of every box that shares a row with the y range;
    // out holds them when they span more than one row.
    const std::vector<size_t> &near(double top, double bottom, std::vector<size_t> &out) const
    {
        const int first = row(top), last = row(bottom);
        // One row lists its boxes ascending and once each already.
        if (first == last)
            return m_rows[size_t(first)];
        // Each row is ascending without repeats: merge them.
        out = m_rows[size_t(first)];
        for (int r = first + 1; r <= last; ++r) {
            const std::vector<size_t> &next = m_rows[size_t(r)];
            m_merged.clear();
            m_merged.reserve(out.size() + next.size());
            std::set_union(out.begin(), out.end(), next.begin(), next.end(), std::back_inserter(m_merged));
            out.swap(m_merged);
        }
        return out;
    }

private:
    int row(double y) const
    {
        const double r = std::floor((y - m_top) / m_height);
        return int(std::clamp(r, 0.0, double(m_rows.size() - 1)));
    }

    double m_top = 0, m_height = 1;
    std::vector<std::vector<size_t>> m_rows;
    mutable std::vector<size_t> m_merged;
};

void splitSectionsAtCrossings(Sections &sections, bool &changed)
{
    struct Entry
    {
        PathSection *section;
        QRectF bounds;
        size_t position;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < sections.size(); ++i)
        if (!sections[i].isPoint())
            entries.push_back({&sections[i], sections[i].controlBounds(), i});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.bounds.left() < b.bounds.left(); });
    std::vector<QRectF> boxes;
    boxes.reserve(entries.size());
    for (const Entry &e : entries)
        boxes.push_back(e.bounds);
    const BoxRows rows(boxes);
    std::vector<size_t> everyEntry;
    if (!rows.usable())
        for (size_t i = 0; i < entries.size(); ++i)
            everyEntry.push_back(i);
    PieceMap pieces;
    std::vector<size_t> nearRows;
    for (const Entry &p : entries) {
        std::vector<SegmentIntersection> records = sectionSelfIntersections(*p.section);
        // The entries are in the order of their left edges; those that can
        // touch p are taken in that order.
        const std::vector<size_t> &near = rows.usable() ? rows.near(p.bounds.top(), p.bounds.bottom(), nearRows)
                                                        : everyEntry;
        for (size_t k : near) {
            const Entry &r = entries[k];
            if (&r == &p)
                continue;
            if (r.bounds.left() > p.bounds.right())
                break;
            if (boxesApart(p.bounds, r.bounds) || intersectedRect(p.bounds, r.bounds).isEmpty())
                continue;
            const auto more = intersectSections(*p.section, *r.section);
            records.insert(records.end(), more.begin(), more.end());
        }
        if (records.empty())
            continue;
        changed = true;
        PathSection s;
        bool cut = false;
        for (size_t j = 0; j < p.section->segments.size(); ++j) {
            const PathSegment *seg = p.section->segments[j];
            if (seg->isPoint())
                continue;
            std::vector<SegmentIntersection> own;
            for (const SegmentIntersection &r : records)
                if (r.indexA == j)
                    own.push_back(r);
            if (own.empty())
                s.segments.push_back(seg->clone());
            else
                cut = seg->splitAtParameters(own, false, s) || cut;
        }
        if (!cut || s.segments.empty())
            continue;
        s.segments.front()->startsSubpath = false;
        for (size_t turns = 0; turns < s.segments.size() && !s.segments.front()->splitFlag; ++turns)
            std::rotate(s.segments.begin(), s.segments.begin() + 1, s.segments.end());
        s.segments.front()->startsSubpath = true;
        pieces[p.position] = piecesAtMarks(s);
    }
    if (!pieces.empty())
        sections = replaceByPieces(sections, pieces);
}

// ---- classification ----

void preRemove(SectionInfo &info)
{
    info.bounds = QRectF();
    info.horizontalScan = info.crossesHorizontal = info.crossesVertical = false;
    info.removed = info.classified = true;
}

// Whether a section flattened to points (of the given bounds) is all but a
// point. l is set to the point that the section's slope is measured to: its
// end, or the point halfway along when it ends near its start.
bool pointLike(const QVector<QPointF> &points, const QRectF &bounds, QPointF &l)
{
    const QPointF f = points.first();
    l = points.last();
    if (PointComparison::withinChebyshevDistance(l, f, 0.05))
        l = pointAtLengthFraction(points, 0.5);
    // A section that comes back to its start halfway along is a point only
    // when it stays near its start: loops of one length from one point (the
    // two lobes of a figure eight) are a shape.
    if (!PointComparison::withinChebyshevDistance(l, f, 5e-4))
        return false;
    if (PointComparison::withinChebyshevDistance(bounds.topLeft(), f, 0.05)
        && PointComparison::withinChebyshevDistance(bounds.bottomRight(), f, 0.05))
        return true;
    // Such a shape's slope is measured to its point farthest from the start
    // instead: to its start it has none, and the scan lines would leave it
    // unclassified (kept by every operation, a subtraction included).
    double farthest = -1;
    for (const QPointF &p : points) {
        const double d = std::max(std::abs(p.x() - f.x()), std::abs(p.y() - f.y()));
        if (d > farthest) {
            farthest = d;
            l = p;
        }
    }
    return false;
}

void buildSectionInfos(Sections &sections, SectionGroup group, InfoMap &map)
{
    for (PathSection &s : sections) {
        SectionInfo info;
        info.section = &s;
        info.group = group;
        if (s.isPoint()) {
            preRemove(info);
        } else {
            info.points = s.toPoints(0.2, true, 10);
            const QVector<QPointF> &points = info.points;
            info.bounds = QPolygonF(points).boundingRect();
            const QPointF f = points.first();
            QPointF l;
            if (pointLike(points, info.bounds, l)) {
                preRemove(info);
            } else {
                const double slope = std::abs(l.y() - f.y()) / std::abs(l.x() - f.x());
                info.horizontalScan = slope >= 1;
                info.crossesHorizontal = slope >= tan30;
                info.crossesVertical = slope <= tan60;
            }
        }
        map.add(s.id, std::move(info));
    }
}

QRectF unionRect(const InfoMap &map)
{
    QRectF r;
    for (const auto &entry : map) {
        const QRectF &b = entry.second.bounds;
        if (!MathUtil::isFuzzyZero(b.width()) || !MathUtil::isFuzzyZero(b.height()))
            r = unitedRect(r, grown(b));
    }
    return r;
}

double getLinePos(bool horizontal, const QRectF &bounds, const PathSection &section)
{
    const QPointF centre = bounds.center();
    if (section.segments.empty())
        return horizontal ? centre.y() : centre.x();
    const double lo = horizontal ? bounds.top() : bounds.left();
    const double hi = horizontal ? bounds.bottom() : bounds.right();
    const double a = horizontal ? section.start().y() : section.start().x();
    const double b = horizontal ? section.end().y() : section.end().x();
    const double m = std::min(a, b), M = std::max(a, b);
    const double lowGap = m - lo, midGap = M - m, highGap = hi - M;
    using MathUtil::fuzzyGreaterOrEqual;
    if (fuzzyGreaterOrEqual(lowGap, midGap) && fuzzyGreaterOrEqual(lowGap, highGap))
        return (m + lo) / 2;
    if (fuzzyGreaterOrEqual(midGap, lowGap) && fuzzyGreaterOrEqual(midGap, highGap))
        return (m + M) / 2;
    if (fuzzyGreaterOrEqual(highGap, lowGap) && fuzzyGreaterOrEqual(highGap, midGap))
        return (M + hi) / 2;
    qCritical() << "Cannot find a proper intersection line";
    return horizontal ? centre.y() : centre.x();
}

constexpr size_t lineBlockSize = 8;

std::vector<double> lineBlockHighs(const std::vector<QLineF> &lines, bool byY)
{
    std::vector<double> out;
    out.reserve(lines.size() / lineBlockSize + 1);
    for (size_t i = 0; i < lines.size(); i += lineBlockSize) {
        double m = -std::numeric_limits<double>::infinity();
        for (size_t j = i; j < std::min(lines.size(), i + lineBlockSize); ++j) {
            const QLineF &l = lines[j];
            for (double v : {byY ? l.y1() : l.x1(), byY ? l.y2() : l.x2()})
                m = std::isnan(v) ? std::numeric_limits<double>::infinity() : std::max(m, v);
        }
        out.push_back(m);
    }
    return out;
}

std::vector<QLineF> toLines(const QVector<QPointF> &points, bool byY)
{
    // Sort small (key, index) records and build the lines afterwards.
    struct Keyed
    {
        double key;
        int index;
    };
    thread_local std::vector<Keyed> keyed;
    keyed.clear();
    keyed.reserve(points.size());
    for (int i = 1; i < points.size(); ++i) {
        const QPointF &a = points[i - 1], &b = points[i];
        keyed.push_back({byY ? std::min(a.y(), b.y()) : std::min(a.x(), b.x()), i});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) { return a.key < b.key; });
    std::vector<QLineF> lines;
    lines.reserve(keyed.size());
    for (const Keyed &k : keyed)
        lines.emplace_back(points[k.index - 1], points[k.index]);
    return lines;
}

bool usableAngle(const SectionInfo &info, bool horizontal)
{
    return horizontal ? info.crossesHorizontal : info.crossesVertical;
}

// Section records sorted by their low edge in the scan direction, with the
// highest high edge of each run of blockSize records, so that a scan line
// skips whole runs that end before it.
struct SortedSections
{
    static constexpr size_t blockSize = 32;
    std::vector<SectionLines> list;
    std::vector<double> blockHigh;
    bool horizontal = false;

    static double low(const SectionLines &rec, bool horizontal)
    {
        return horizontal ? rec.bounds.top() : rec.bounds.left();
    }
    static double high(const SectionLines &rec, bool horizontal)
    {
        return horizontal ? rec.bounds.bottom() : rec.bounds.right();
    }

    void sort()
    {
        const bool h = horizontal;
        std::stable_sort(list.begin(), list.end(),
                         [h](const SectionLines &a, const SectionLines &b) { return low(a, h) < low(b, h); });
        blockHigh.clear();
        for (size_t i = 0; i < list.size(); i += blockSize) {
            double m = -std::numeric_limits<double>::infinity();
            for (size_t j = i; j < std::min(list.size(), i + blockSize); ++j) {
                const double v = high(list[j], h);
                m = std::isnan(v) ? std::numeric_limits<double>::infinity() : std::max(m, v);
            }
            blockHigh.push_back(m);
        }
    }
};

// Fills out (emptied first) with the candidates.
void scanLineCandidates(const SortedSections &sorted, double u, double band, std::vector<const SectionLines *> &out)
{
    out.clear();
    const bool horizontal = sorted.horizontal;
    const std::vector<SectionLines> &list = sorted.list;
    for (size_t block = 0; block < sorted.blockHigh.size(); ++block) {
        const size_t first = block * SortedSections::blockSize;
        if (SortedSections::low(list[first], horizontal) > u + band)
            break;
        // Every record of the run ends before the scan line.
        if (sorted.blockHigh[block] < u - band)
            continue;
        const size_t last = std::min(list.size(), first + SortedSections::blockSize);
        for (size_t i = first; i < last; ++i) {
            const SectionLines &rec = list[i];
            if (SortedSections::low(rec, horizontal) > u + band)
                return;
            if (SortedSections::high(rec, horizontal) < u - band)
                continue;
            // A section with segments always flattens to at least its start.
            if (!rec.section->segments.empty())
                out.push_back(&rec);
        }
    }
}

void addLineCrossings(CrossingVector &crossings, const SectionLines &rec, const std::vector<QLineF> &lines,
                      const std::vector<double> *blockHigh, SectionGroup group, bool horizontal, double u,
                      const QPointF &p, const QPointF &q, double band)
{
    auto k = [horizontal](const QPointF &pt) { return horizontal ? pt.y() : pt.x(); };
    auto shift = [horizontal](QPointF &pt, double by) {
        if (horizontal)
            pt.ry() += by;
        else
            pt.rx() += by;
    };
    // A line ending this far before the scan line is neither moved onto it
    // nor fuzzy equal to it: the walk below would only skip it.
    const double clear = MathUtil::absoluteEpsilon + std::abs(band) + MathUtil::relativeFactor * std::abs(u);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (blockHigh && i % lineBlockSize == 0 && (*blockHigh)[i / lineBlockSize] < u - 2 * clear) {
            i += lineBlockSize - 1;
            continue;
        }
        const QLineF &line = lines[i];
        QPointF a = line.p1(), b = line.p2();
        bool moved = false;
        if (MathUtil::fuzzyEqual(k(a), u, band / 2)) {
            shift(a, band);
            moved = true;
        }
        if (MathUtil::fuzzyEqual(k(b), u, band / 2)) {
            shift(b, band);
            moved = true;
        }
        if (MathUtil::fuzzyEqual(k(a), k(b)))
            continue;
        const double low = std::min(k(a), k(b)), high = std::max(k(a), k(b));
        if (MathUtil::fuzzyLess(u, low))
            break;
        if (MathUtil::fuzzyGreater(u, high))
            continue;
        auto x = QPolygonTools::intersectSegments(p, q, a, b, false);
        if (!x.first)
            continue;
        if (moved)
            x = QPolygonTools::intersectSegments(p, q, line.p1(), line.p2(), true);
        SectionIntersection si;
        si.section = rec.section;
        si.info = rec.info;
        si.increasing = k(b) > k(a);
        si.point = x.second;
        si.group = group;
        crossings.emplace_back(horizontal ? x.second.x() : x.second.y(), si);
    }
}

bool crossingsSeparated(const CrossingVector &crossings, bool horizontal)
{
    constexpr double floor = 0.2 / 256;
    bool ok = true;
    auto refine = [](SectionInfo &info) {
        if (MathUtil::fuzzyGreater(info.tolerance, floor)) {
            info.tolerance *= 0.0625;
            return true;
        }
        return false;
    };
    for (auto it = crossings.begin(); it != crossings.end(); ++it) {
        SectionInfo &info = *it->second.info;
        if (info.classified || !usableAngle(info, horizontal))
            continue;
        bool divided = false;
        if (it != crossings.begin()) {
            auto prev = std::prev(it);
            SectionInfo &other = *prev->second.info;
            if (MathUtil::fuzzyEqual(it->first, prev->first, std::max(info.tolerance, other.tolerance))) {
                divided = refine(info);
                refine(other);
                if (divided)
                    ok = false;
                continue;
            }
        }
        auto next = std::next(it);
        if (next != crossings.end()) {
            SectionInfo &other = *next->second.info;
            if (MathUtil::fuzzyEqual(it->first, next->first, std::max(info.tolerance, other.tolerance))) {
                divided = refine(info);
                refine(other);
                if (divided)
                    ok = false;
            }
        }
    }
    return ok;
}

// Fills crossings (emptied first) with the crossings, in order.
void scanLineCrossings(const std::vector<const SectionLines *> &candidates, bool horizontal, double u, double band,
                       const QPointF &p, const QPointF &q, CrossingVector &crossings, LineCache *cache)
{
    bool refineLines = false;
    while (true) {
        crossings.clear();
        for (const SectionLines *rec : candidates) {
            const SectionInfo &info = *rec->info;
            std::vector<QLineF> rebuilt;
            if (!rec->sorted) {
                const QVector<QPointF> points =
                    info.points.isEmpty() ? rec->section->toPoints(0.2, true, 10) : info.points;
                const PathSegment *first = rec->section->segments.front();
                if (cache)
                    rec->sorted = cache->find(first, rec->byY, points);
                if (!rec->sorted) {
                    auto made = std::make_shared<SortedLines>();
                    made->lines = toLines(points, rec->byY);
                    made->blockHigh = lineBlockHighs(made->lines, rec->byY);
                    rec->sorted = made;
                    if (cache)
                        cache->store(first, rec->byY, points, rec->sorted);
                }
            }
            const std::vector<QLineF> *lines = &rec->sorted->lines;
            const std::vector<double> *blockHigh = &rec->sorted->blockHigh;
            // A section whose tolerance was not refined flattens to the very
            // lines already kept for it.
            if (refineLines && info.tolerance != 0.2) {
                rebuilt = toLines(rec->section->toPoints(info.tolerance, true, 10), horizontal);
                lines = &rebuilt;
                blockHigh = nullptr;
            }
            if (!lines->empty())
                addLineCrossings(crossings, *rec, *lines, blockHigh, info.group, horizontal, u, p, q, band);
        }
        // In the order of their positions; crossings at one position keep
        // the order in which they were found.
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        if (crossingsSeparated(crossings, horizontal))
            return;
        refineLines = true;
    }
}

// polylineLength of the section's control polygon, without building it.
double controlPolygonLength(const PathSection &section)
{
    double total = 0;
    QPointF previous;
    bool first = true;
    auto add = [&](const QPointF &pt) {
        if (!first)
            total += PointComparison::distance(previous, pt);
        first = false;
        previous = pt;
    };
    for (const PathSegment *seg : section.segments) {
        if (first)
            add(seg->start());
        if (seg->type() == PathSegment::BezierType) {
            const Bezier &c = static_cast<const Bezier &>(*seg);
            add(c.control1());
            add(c.control2());
        }
        add(seg->end());
    }
    return total;
}

bool crossingUsable(const CrossingVector &v, size_t idx, double band, SectionInfo &info)
{
    const SectionIntersection &s = v[idx].second;
    const double d = band + 0.025;
    if (info.controlLength < 0)
        info.controlLength = controlPolygonLength(*s.section);
    if (info.controlLength >= 2 * d
        && (PointComparison::withinChebyshevDistance(s.point, s.section->start(), d)
            || PointComparison::withinChebyshevDistance(s.point, s.section->end(), d)))
        return false;
    if (idx > 0 && v[idx - 1].second.section == s.section && MathUtil::fuzzyEqual(v[idx - 1].first, v[idx].first, band))
        return false;
    if (idx + 1 < v.size() && v[idx + 1].second.section == s.section
        && MathUtil::fuzzyEqual(v[idx + 1].first, v[idx].first, band))
        return false;
    return true;
}

void updateWindingNumbers(int &wA, bool nonZeroA, int &wB, bool nonZeroB, const SectionIntersection &s)
{
    auto step = [&s](int &w, bool nonZero) {
        if (nonZero)
            w += s.increasing ? 1 : -1;
        else
            w = w == 0 ? 1 : 0;
    };
    switch (s.group) {
    case SinglePath:
    case FirstClosed:
        step(wA, nonZeroA);
        break;
    case Second:
        step(wB, nonZeroB);
        break;
    case FirstOpen:
        break;
    default:
        qCritical() << "Unknown section type";
    }
}

bool keepSection(bool insideA, bool changedA, bool insideB, bool onBoundary, int flags, const SectionIntersection &s)
{
    auto bit = [flags](int n) { return (flags & (1 << n)) != 0; };
    switch (s.group) {
    case SinglePath:
        return changedA && bit(0);
    case FirstClosed:
        return insideB ? bit(1) : bit(2);
    case FirstOpen:
        if (onBoundary && bit(5))
            return bit(6);
        return insideB ? bit(3) : bit(4);
    case Second:
        return insideA ? bit(7) : bit(8);
    }
    return false;
}

void classifyByScanLines(InfoMap &map, const QRectF &r, bool fillA, bool fillB, int flags, LineCache *cache)
{
    SortedSections byX, byY;
    byY.horizontal = true;
    std::vector<SectionLines> &listX = byX.list, &listY = byY.list;
    listX.reserve(map.size());
    listY.reserve(map.size());
    int index = 0;
    for (auto &entry : map) {
        SectionLines rec;
        rec.section = entry.second.section;
        rec.info = &entry.second;
        rec.bounds = entry.second.section->controlBounds();
        rec.index = index++;
        listX.push_back(rec);
        rec.byY = true;
        listY.push_back(rec);
    }
    byX.sort();
    byY.sort();

    // Kept between scan lines so that their storage is reused.
    std::vector<const SectionLines *> candidates;
    CrossingVector v;
    for (auto &entry : map) {
        SectionInfo &o = entry.second;
        if (o.classified)
            continue;
        const bool h = o.horizontalScan;
        const double u = getLinePos(h, o.bounds, *o.section);
        const QPointF p = h ? QPointF(r.left() - 0.05, u) : QPointF(u, r.top() - 0.05);
        const QPointF q = h ? QPointF(r.right() + 0.05, u) : QPointF(u, r.bottom() + 0.05);
        const double band = std::min(0.25 * std::max(o.bounds.width(), o.bounds.height()),
                                     1e-6 * std::max(o.bounds.bottom(), o.bounds.right()));
        scanLineCandidates(h ? byY : byX, u, band, candidates);
        scanLineCrossings(candidates, h, u, band, p, q, v, cache);
        // The crossings come in the order of their positions. Where no two
        // neighbours are fuzzy equal (nor any position other than finite) no
        // two crossings are: each is then ordered by its position alone, and
        // the sort below would leave them as they are.
        bool apart = true;
        for (size_t i = 0; i < v.size() && apart; ++i)
            apart = std::isfinite(v[i].first) && (i == 0 || !MathUtil::fuzzyEqual(v[i - 1].first, v[i].first));
        if (!apart)
            std::stable_sort(v.begin(), v.end(), [](const auto &a, const auto &b) {
                if (MathUtil::fuzzyEqual(a.first, b.first)) {
                    if (a.second.group != b.second.group)
                        return a.second.group < b.second.group;
                    return std::less<const PathSection *>()(a.second.section, b.second.section);
                }
                return a.first < b.first;
            });
        int wA = 0, wB = 0;
        bool previousInsideA = false;
        for (size_t i = 0; i < v.size(); ++i) {
            const SectionIntersection &s = v[i].second;
            updateWindingNumbers(wA, fillA, wB, fillB, s);
            const bool insideA = wA != 0;
            const bool insideB = wB != 0;
            const bool changedA = insideA != previousInsideA;
            previousInsideA = insideA;
            SectionInfo &info = *s.info;
            if (info.classified || !usableAngle(info, h))
                continue;
            if (s.section != o.section && !crossingUsable(v, i, band, info))
                continue;
            bool onBoundary = false;
            if (s.group == FirstOpen && (flags & 32)) {
                if (i > 0 && v[i - 1].second.group == Second && MathUtil::fuzzyEqual(v[i - 1].first, v[i].first))
                    onBoundary = true;
                if (i + 1 < v.size() && v[i + 1].second.group == Second
                    && MathUtil::fuzzyEqual(v[i + 1].first, v[i].first))
                    onBoundary = true;
            }
            info.removed = !keepSection(insideA, changedA, insideB, onBoundary, flags, s);
            info.classified = true;
        }
    }
}

// The pieces of a path that lies inside an upright rectangle, clear of its
// edges: every piece of the path is inside the rectangle and the rectangle
// outside the path, which is what any scan line across them finds. Of the
// pieces kept, those that are all but a point go, as buildSectionInfos drops
// them; the pieces that go are not flattened, and those kept are flattened as
// there, since later flattening reads what their segments hold.
void classifyInsideRectangle(Sections &sections, SectionGroup group, InfoMap &map, int flags)
{
    for (PathSection &s : sections) {
        SectionInfo info;
        info.section = &s;
        info.group = group;
        SectionIntersection probe;
        probe.section = &s;
        probe.info = &info;
        probe.group = group;
        info.removed = s.isPoint() || !keepSection(false, false, group != Second, false, flags, probe);
        info.classified = true;
        if (!info.removed) {
            for (PathSegment *seg : s.segments)
                seg->flattenedPointCount(0.2, false, 10);
            // A flattened section holds the end of every segment (a curve's
            // within the rounding of its points): one that ends 0.05 or more
            // from the start keeps the bounds of the points from being a point.
            const QPointF f = s.segments.front()->start();
            bool far = false;
            for (const PathSegment *seg : s.segments) {
                const QRectF &box = seg->controlBounds;
                const double rounding = 1e-9
                    * std::max({std::abs(box.left()), std::abs(box.right()), std::abs(box.top()),
                                std::abs(box.bottom())});
                far = far || PointComparison::chebyshevDistance(seg->end(), f) >= 0.06 + rounding;
            }
            if (!far) {
                const QVector<QPointF> points = s.toPoints(0.2, true, 10);
                QPointF l;
                info.removed = pointLike(points, QPolygonF(points).boundingRect(), l);
            }
        }
        map.add(s.id, std::move(info));
    }
}

// Whether the segment p-q meets the closed box.
bool segmentMeetsBox(QPointF p, QPointF q, const QRectF &box)
{
    double t0 = 0, t1 = 1;
    const double d[2] = {q.x() - p.x(), q.y() - p.y()};
    const double start[2] = {p.x(), p.y()};
    const double low[2] = {box.left(), box.top()}, high[2] = {box.right(), box.bottom()};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis])
                return false;
            continue;
        }
        double a = (low[axis] - start[axis]) / d[axis], b = (high[axis] - start[axis]) / d[axis];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Where a segment lies against an upright rectangle, clear of its edges by a
// margin: wholly inside the rectangle shrunk by it, wholly outside the
// rectangle grown by it, or neither.
enum class Clearance { Inside, Outside, Near };

Clearance segmentClearance(const QPointF &p, const QPointF &q, const QRectF &inner, const QRectF &outer)
{
    auto within = [&inner](const QPointF &x) {
        return x.x() > inner.left() && x.x() < inner.right() && x.y() > inner.top() && x.y() < inner.bottom();
    };
    if (within(p) && within(q))
        return Clearance::Inside;
    if (!segmentMeetsBox(p, q, outer))
        return Clearance::Outside;
    return Clearance::Near;
}

// The open pieces of a path of straight lines, cut by an upright rectangle at
// every crossing, classified without scan lines: each piece lies inside or
// outside the rectangle, and where every scan line that can classify it
// meets it far enough from the rectangle's edges, the scan lines find just
// that. Those that can: a piece's own scan line meets it at least a sixth of
// its extent across the line from the ends; another's is not taken within
// 0.025 (and the band) of its ends when its control polygon is long enough,
// so the end lines are measured from a little less than that along. Beyond a
// margin above the fuzzy distance and the scan band, a crossing's place
// beside the rectangle's, and so the rectangle's winding there, cannot
// change. The
// rectangle's own pieces are classified as the scan lines do where the path
// has no closed section (no winding of the path). Returns false, changing
// nothing, where a piece is not clear: the scan lines then decide.
bool classifyOpenLinesByRectangle(InfoMap &map, const QRectF &box, int flags)
{
    double size = 1;
    for (const auto &entry : map) {
        const QRectF &b = entry.second.section->controlBounds();
        for (double v : {b.left(), b.right(), b.top(), b.bottom()}) {
            if (!std::isfinite(v))
                return false;
            size = std::max(size, std::abs(v));
        }
    }
    const double margin = 1e-4 + 2e-6 * size;
    const double endZone = 0.03 + 2e-6 * size;
    // Less than 0.025 by more than an empty line can leave between the
    // flattening's ends and the piece's.
    const double endTrim = 0.024;
    const QRectF inner = box.adjusted(margin, margin, -margin, -margin);
    const QRectF outer = box.adjusted(-margin, -margin, margin, margin);
    std::vector<std::pair<SectionInfo *, bool>> decided;
    decided.reserve(map.size());
    for (auto &entry : map) {
        SectionInfo &info = entry.second;
        if (info.classified)
            continue;
        if (info.group == Second) {
            decided.emplace_back(&info, false);
            continue;
        }
        if (info.group != FirstOpen)
            return false;
        const PathSection &s = *info.section;
        for (const PathSegment *seg : s.segments)
            if (seg->type() != PathSegment::LineType)
                return false;
        const double extent = info.horizontalScan ? info.bounds.height() : info.bounds.width();
        if (!(extent >= 6 * endZone) || !(controlPolygonLength(s) >= 2 * endZone))
            return false;
        // The lines the scan lines cross: the flattening holds each end but
        // those of empty lines.
        const QVector<QPointF> &points = info.points;
        std::optional<Clearance> side;
        for (int i = 1; i < points.size(); ++i) {
            QPointF p = points[i - 1], q = points[i];
            Clearance c = segmentClearance(p, q, inner, outer);
            if (c == Clearance::Near) {
                const double length = PointComparison::distance(p, q);
                const bool first = i == 1, last = i + 1 == points.size();
                if ((!first && !last) || !(length > (first && last ? 2 : 1) * endTrim))
                    return false;
                const QPointF step = (q - p) * (endTrim / length);
                if (first)
                    p += step;
                if (last)
                    q -= step;
                c = segmentClearance(p, q, inner, outer);
                if (c == Clearance::Near)
                    return false;
            }
            if (side && *side != c)
                return false;
            side = c;
        }
        if (!side)
            return false;
        decided.emplace_back(&info, *side == Clearance::Inside);
    }
    for (const auto &[info, inside] : decided) {
        SectionIntersection probe;
        probe.section = info->section;
        probe.info = info;
        probe.group = info->group;
        info->removed = !keepSection(false, false, inside, false, flags, probe);
        info->classified = true;
    }
    return true;
}

void classifySections(Sections &ca, Sections &oa, Sections &bb, bool fillA, bool fillB, int mode, bool linesOnly,
                      bool insideRectangle, const QRectF *cuttingRectangle, LineCache *cache)
{
    int flags = 0;
    if (mode == 1)
        flags |= 2 | 8 | 32 | 64;
    if (mode == 2)
        flags |= 4 | 16 | 32;
    if (mode == 3)
        flags |= 4 | 8 | 16 | 256;
    if ((mode == 1 || mode == 2) && !linesOnly)
        flags |= 128;
    InfoMap map;
    if (insideRectangle) {
        classifyInsideRectangle(ca, FirstClosed, map, flags);
        classifyInsideRectangle(oa, FirstOpen, map, flags);
        classifyInsideRectangle(bb, Second, map, flags);
        map.order();
    } else {
        buildSectionInfos(ca, FirstClosed, map);
        buildSectionInfos(oa, FirstOpen, map);
        buildSectionInfos(bb, Second, map);
        map.order();
        // Open lines cut by a rectangle (the path holds no closed section):
        // each piece lies inside or outside it, which the scan lines find
        // wherever the piece is clear of its edges.
        const bool openLinesByRectangle = cuttingRectangle && ca.empty() && (mode == 1 || mode == 2);
        if (!openLinesByRectangle || !classifyOpenLinesByRectangle(map, *cuttingRectangle, flags))
            classifyByScanLines(map, unionRect(map), fillA, fillB, flags, cache);
    }
    Sections newCa, newOa, newBb;
    for (const auto &entry : map) {
        if (entry.second.removed)
            continue;
        switch (entry.second.group) {
        case FirstClosed:
            newCa.push_back(std::move(*entry.second.section));
            break;
        case FirstOpen:
            newOa.push_back(std::move(*entry.second.section));
            break;
        case Second:
            newBb.push_back(std::move(*entry.second.section));
            break;
        default:
            break;
        }
    }
    ca = std::move(newCa);
    oa = std::move(newOa);
    bb = std::move(newBb);
}

std::vector<size_t> sectionsToRemove(Sections &sections, LineCache *cache)
{
    InfoMap map;
    buildSectionInfos(sections, SinglePath, map);
    map.order();
    classifyByScanLines(map, unionRect(map), true, true, 1, cache);
    std::vector<size_t> out;
    for (size_t i = 0; i < sections.size(); ++i)
        if (map.at(sections[i].id).removed)
            out.push_back(i);
    return out;
}

// Whether b is one upright rectangle (four horizontal and vertical lines in
// turn, each level or plumb within the fuzzy distance); box is then the box
// of its corners.
bool uprightRectangle(const Path &b, QRectF &box)
{
    if (b.closedSections.size() != 1 || !b.openSections.empty())
        return false;
    const PathSection &r = b.closedSections.front();
    if (r.segments.size() != 4)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const PathSegment *seg = r.segments[i];
        const PathSegment *next = r.segments[(i + 1) % 4];
        if (seg->type() != PathSegment::LineType || (i > 0 && seg->startsSubpath) || seg->end() != next->start())
            return false;
        const QPointF p = seg->start(), q = seg->end();
        using MathUtil::fuzzyEqual;
        const bool across = fuzzyEqual(p.y(), q.y()) && !fuzzyEqual(p.x(), q.x());
        const bool down = fuzzyEqual(p.x(), q.x()) && !fuzzyEqual(p.y(), q.y());
        const bool nextAcross = fuzzyEqual(next->start().y(), next->end().y());
        if ((!across && !down) || across == nextAcross)
            return false;
    }
    box = r.controlBounds();
    return true;
}

// Whether b is one upright rectangle and a lies inside it so far from its
// edges that no segment of a comes near one: the grown boxes of their
// segments stay apart, so no crossing is looked for. a must hold a section
// that is not a point, as a path that overlaps the rectangle does.
bool liesInsideRectangle(const Path &a, const Path &b)
{
    QRectF box;
    if (!uprightRectangle(b, box))
        return false;
    const QRectF inner = box.adjusted(3, 3, -3, -3);
    const QRectF ab = a.controlBounds();
    if (!(ab.left() > inner.left() && ab.right() < inner.right() && ab.top() > inner.top()
          && ab.bottom() < inner.bottom()))
        return false;
    for (const auto *list : {&a.closedSections, &a.openSections})
        for (const PathSection &s : *list)
            if (!s.isPoint())
                return true;
    return false;
}

// ---- reassembly ----

// Takes the segments of the kept pieces out of the three lists.
Path assembleSections(Sections &ca, Sections &oa, Sections &bb, bool fill)
{
    struct Entry
    {
        PathSection *section;
        QRectF box; // grown control bounds
        bool reversed = false;
        bool used = false;
    };
    std::vector<Entry> entries;
    entries.reserve(ca.size() + bb.size());
    for (auto *list : {&ca, &bb})
        for (PathSection &s : *list)
            entries.push_back({&s, grown(s.controlBounds())});
    auto startOf = [](const Entry &e) {
        return e.reversed ? e.section->segments.back()->end() : e.section->segments.front()->start();
    };
    auto endOf = [](const Entry &e) {
        return e.reversed ? e.section->segments.front()->start() : e.section->segments.back()->end();
    };
    auto fragment = [](const Entry &e) { return e.section->splitFlag && !e.section->segments.empty(); };

    for (size_t k = 0; k < entries.size(); ++k) {
        if (!fragment(entries[k]))
            continue;
        const QPointF endPoint = endOf(entries[k]);
        const QRectF &box = entries[k].box;
        double best = std::numeric_limits<double>::max();
        size_t forward = 0, backward = 0;
        bool haveForward = false, haveBackward = false;
        for (size_t j = k + 1; j < entries.size(); ++j) {
            const Entry &c = entries[j];
            if (!fragment(c) || intersectedRect(box, c.box).isNull())
                continue;
            const QPointF cs = startOf(c), ce = endOf(c);
            const double sd = PointComparison::chebyshevDistance(cs, endPoint);
            const double ed = PointComparison::chebyshevDistance(ce, endPoint);
            if (PointComparison::withinChebyshevDistance(cs, endPoint, 0.05) && MathUtil::fuzzyLessOrEqual(sd, best)) {
                forward = j;
                haveForward = true;
            } else if (PointComparison::withinChebyshevDistance(ce, endPoint, 0.05) && MathUtil::fuzzyLess(ed, best)) {
                backward = j;
                haveBackward = true;
            }
            best = std::min({best, sd, ed});
        }
        if (!haveForward && !haveBackward)
            continue;
        size_t choice = haveForward ? forward : backward;
        if (!haveForward)
            entries[choice].reversed = !entries[choice].reversed;
        entries[choice].used = true;
        Entry moved = entries[choice];
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(choice));
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(k + 1), moved);
    }

    Path out;
    out.windingFill = fill;
    for (const Entry &e : entries) {
        if (e.section->isPoint())
            continue;
        PathSection copy(std::exchange(e.section->segments, {}));
        if (!e.used || out.closedSections.empty()) {
            out.closedSections.push_back(std::move(copy));
            continue;
        }
        if (e.reversed)
            copy.reverse();
        PathSection &last = out.closedSections.back();
        copy.segments.front()->setStart(last.end());
        last.segments.insert(last.segments.end(), copy.segments.begin(), copy.segments.end());
        copy.segments.clear();
    }
    out.openSections.insert(out.openSections.end(), std::make_move_iterator(oa.begin()),
                            std::make_move_iterator(oa.end()));
    for (PathSection &s : out.closedSections) {
        if (s.segments.empty())
            continue;
        for (PathSegment *seg : s.segments)
            seg->startsSubpath = false;
        s.segments.front()->startsSubpath = true;
        s.segments.back()->setEnd(s.segments.front()->start());
    }
    for (PathSection &s : out.openSections) {
        if (s.segments.empty())
            continue;
        for (PathSegment *seg : s.segments)
            seg->startsSubpath = false;
        s.segments.front()->startsSubpath = true;
    }
    return out;
}

} // namespace

namespace {

// Path::resolveSelfIntersections, keeping the sorted lines of its scan lines
// in cache (when given) for a cut that follows.
void resolveSelfIntersections(Path &path, LineCache *cache)
{
    bool &windingFill = path.windingFill;
    std::vector<PathSection> &closedSections = path.closedSections;
    if (!windingFill)
        return;
    bool changed = false;
    splitSectionsAtCrossings(closedSections, changed);
    if (!changed) {
        int starts = 0;
        for (const PathSection &s : closedSections)
            for (const PathSegment *seg : s.segments)
                starts += seg->startsSubpath ? 1 : 0;
        if (starts == 1) {
            windingFill = false;
            return;
        }
    }
    for (PathSection &s : closedSections)
        s.removePointSegments();
    const std::vector<size_t> remove = sectionsToRemove(closedSections, cache);
    Sections kept;
    kept.reserve(closedSections.size());
    size_t r = 0;
    for (size_t i = 0; i < closedSections.size(); ++i) {
        if (r < remove.size() && remove[r] == i) {
            ++r;
            continue;
        }
        kept.push_back(std::move(closedSections[i]));
    }
    Sections none;
    path = assembleSections(kept, path.openSections, none, windingFill);
    windingFill = false;
}

} // namespace

void Path::resolveSelfIntersections()
{
    BezierTools::resolveSelfIntersections(*this, nullptr);
}

Path clipPath(Path a, Path b, PathOperator op)
{
    if (a.isEmpty() || b.isEmpty()) {
        if (op == Intersect || op == IntersectAreas)
            return Path();
        if (op == Unite)
            return a.isEmpty() ? b : a;
        return a;
    }
    if (grown(a.controlBounds()).intersected(grown(b.controlBounds())).isNull()) {
        if (op == SubtractAreas || op == OutlinesOutside)
            return a;
        if (op == Unite) {
            Path out;
            out.closedSections = a.closedSections;
            out.closedSections.insert(out.closedSections.end(), b.closedSections.begin(), b.closedSections.end());
            out.openSections = a.openSections;
            out.openSections.insert(out.openSections.end(), b.openSections.begin(), b.openSections.end());
            out.windingFill = false;
            return out;
        }
        return Path();
    }
    b.resolveSelfIntersections();
    const bool fillB = b.windingFill;
    // The sections that the cut leaves whole are sorted into lines by the
    // resolution's scan lines and by the cut's again: the second time takes
    // the first's.
    LineCache lineCache;
    // Most of what lies on a page lies well inside the page's clip.
    const bool insideRectangle = (op == Intersect || op == IntersectAreas) && liesInsideRectangle(a, b);
    if ((op == Intersect || op == IntersectAreas || op == SubtractAreas)
        && (insideRectangle || pathsOverlap(a, b, true)))
        resolveSelfIntersections(a, &lineCache);
    // A resolved path is meant for odd-even filling, so its flag is read
    // after the resolution.
    const bool fillA = a.windingFill;

    Sections ca = std::move(a.closedSections);
    Sections oa = std::move(a.openSections);
    int mode = 0;
    bool linesOnly = false;
    switch (op) {
    case OutlinesInside:
        mode = 1;
        oa.insert(oa.end(), ca.begin(), ca.end());
        ca.clear();
        linesOnly = true;
        break;
    case Intersect:
        mode = 1;
        break;
    case IntersectAreas:
        mode = 1;
        oa.clear();
        break;
    case SubtractAreas:
        mode = 2;
        oa.clear();
        break;
    case OutlinesOutside:
        mode = 2;
        oa.insert(oa.end(), ca.begin(), ca.end());
        ca.clear();
        linesOnly = true;
        break;
    case Unite:
        mode = 3;
        break;
    default:
        qFatal("Invalid evaluator: %s", QByteArray::number(static_cast<int>(op)).constData());
    }

    Sections bb = closedSectionsCopy(b);
    std::vector<QRectF> bbBoxes;
    bbBoxes.reserve(bb.size());
    for (const PathSection &t : bb)
        bbBoxes.push_back(grown(t.controlBounds()));
    auto collect = [&bb, &bbBoxes](Sections &list) {
        for (PathSection &s : list) {
            const QRectF sBox = grown(s.controlBounds());
            for (size_t k = 0; k < bb.size(); ++k) {
                PathSection &t = bb[k];
                if (boxesApart(sBox, bbBoxes[k]) || intersectedRect(sBox, bbBoxes[k]).isNull())
                    continue;
                const auto records = intersectSections(s, t);
                s.intersections.insert(s.intersections.end(), records.begin(), records.end());
                t.intersections.insert(t.intersections.end(), records.begin(), records.end());
            }
        }
    };
    if (!insideRectangle) {
        collect(ca);
        collect(oa);
        splitSectionsAtIntersections(ca, false);
        splitSectionsAtIntersections(oa, false);
        splitSectionsAtIntersections(bb, true);
    }
    // An upright rectangle with edges exactly level and plumb: a scan line
    // then meets both of its upright edges or neither.
    QRectF cuttingBox;
    bool cutByRectangle = !insideRectangle && uprightRectangle(b, cuttingBox);
    if (cutByRectangle)
        for (const PathSegment *seg : b.closedSections.front().segments)
            cutByRectangle = cutByRectangle && (seg->start().x() == seg->end().x() || seg->start().y() == seg->end().y());
    classifySections(ca, oa, bb, fillA, fillB, mode, linesOnly, insideRectangle,
                     cutByRectangle ? &cuttingBox : nullptr, &lineCache);
    return assembleSections(ca, oa, bb, fillA);
}

QPainterPath clipPainterPath(const QPainterPath &a, const QPainterPath &b, const int *op)
{
    if (!op)
        return a;
    const int value = *op;
    if (a == b)
        return value == SubtractAreas ? QPainterPath() : a;
    if (!a.isEmpty() && !b.isEmpty())
        return toPainterPath(clipPath(fromPainterPath(a), fromPainterPath(b), static_cast<PathOperator>(value)));
    if (value == Unite && a.isEmpty())
        return b;
    return a;
}

Path resolvedPath(const Path &path)
{
    Path out(path);
    out.resolveSelfIntersections();
    return out;
}

QPainterPath resolvedPainterPath(const QPainterPath &path)
{
    if (path.fillRule() != Qt::WindingFill)
        return path;
    return toPainterPath(resolvedPath(fromPainterPath(path)));
}

} // namespace BezierTools
