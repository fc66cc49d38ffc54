#include "members/talvex-common/src/path/curves/offset/records.h"

#include <cmath>
#include <limits>

#include "members/talvex-common/src/path/curves/utils.h"

namespace path {

bool SegmentRecord::shares_source(const SegmentRecord& o) const {
    // The source sets without copies: a join's sorted list, else its one index.
    const std::uint64_t* a = kind == Join ? sources.data() : &index;
    const std::size_t na = kind == Join ? sources.size() : 1;
    const std::uint64_t* b = o.kind == Join ? o.sources.data() : &o.index;
    const std::size_t nb = o.kind == Join ? o.sources.size() : 1;
    std::size_t i = 0, j = 0;
    while (i < na && j < nb) {
        if (a[i] == b[j]) return true;
        if (a[i] < b[j])
            ++i;
        else
            ++j;
    }
    return false;
}

namespace offset::records {

std::vector<std::uint64_t> source_set(const SegmentRecord& r) {
    if (r.kind == SegmentRecord::Join) return r.sources;
    return {r.index};
}

std::vector<SegmentRecord> reverse_records(const std::vector<SegmentRecord>& records) {
    std::vector<SegmentRecord> out;
    out.reserve(records.size());
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        SegmentRecord r = *it;
        r.segment = r.segment.reversed();
        out.push_back(std::move(r));
    }
    return out;
}

BezierPath records_to_path(std::vector<SegmentRecord> records, double tolerance) {
    BezierPath out;
    if (records.empty()) return out;
    out.reserve(records.size() + 1);
    out.push_back(PathElement::move(records.front().start()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const Segment& s = records[i].segment;
        if (i > 0 && dist2(s.start(), records[i - 1].end()) > tolerance * tolerance)
            out.push_back(PathElement::move(s.start()));
        switch (s.kind) {
        case Segment::Line: out.push_back(PathElement::line(s.p[1])); break;
        case Segment::Quad: out.push_back(PathElement::quad(s.p[1], s.p[2])); break;
        default: out.push_back(PathElement::cubic(s.p[1], s.p[2], s.p[3]));
        }
    }
    return out;
}

double record_distance(const SegmentRecord& a, const SegmentRecord& b, double tolerance, bool exclude_shared,
                       double bound) {
    if (exclude_shared && (a.kind == SegmentRecord::Join || b.kind == SegmentRecord::Join) && a.shares_source(b))
        return std::numeric_limits<double>::infinity();
    return utils::segment_distance(a.segment, b.segment, tolerance, bound);
}

SegmentBox segment_box(const Segment& s) {
    SegmentBox b{s.hull_bounds(), 0, true};
    for (double v : {b.r.x0, b.r.y0, b.r.x1, b.r.y1}) {
        if (!std::isfinite(v)) b.finite = false;
        b.big = std::max(b.big, std::fabs(v));
    }
    return b;
}

bool far_apart(const SegmentBox& a, const SegmentBox& b, double tolerance) {
    if (!a.finite || !b.finite) return false;
    double m = 2 * std::max({tolerance, std::max(a.big, b.big) * 1e-10, kEpsilon}) * 1.0001;
    return a.r.x0 > b.r.x1 + m || b.r.x0 > a.r.x1 + m || a.r.y0 > b.r.y1 + m || b.r.y0 > a.r.y1 + m;
}

bool far_apart(const Segment& a, const Segment& b, double tolerance) {
    return far_apart(segment_box(a), segment_box(b), tolerance);
}

Result<std::vector<SegmentIntersection>> intersect_records(const SegmentRecord& a, std::uint64_t index_a,
                                                           const SegmentRecord& b, std::uint64_t index_b,
                                                           double tolerance, std::uint32_t option,
                                                           bool exclude_shared) {
    std::vector<SegmentIntersection> out;
    if (exclude_shared) {
        if (a.kind == SegmentRecord::Join) return out;
        if (b.kind == SegmentRecord::Join && a.shares_source(b)) return out;
    }
    auto r = curve_intersections::intersect_curves(a.segment, b.segment, option, tolerance);
    if (!r) return r.take_error();
    for (auto [t1, t2] : *r) out.push_back({{index_a, t1}, {index_b, t2}});
    return out;
}

std::vector<SegmentIntersection> intersect_records_all(const std::vector<IndexedRecord>& first,
                                                       const std::vector<IndexedRecord>& second, double tolerance,
                                                       bool exclude_shared) {
    std::vector<SegmentIntersection> out;
    std::vector<SegmentBox> boxes;
    boxes.reserve(second.size());
    for (auto [j, b] : second) boxes.push_back(b ? segment_box(b->segment) : SegmentBox{});
    for (auto [i, a] : first) {
        if (!a) continue;
        SegmentBox ba = segment_box(a->segment);
        for (std::size_t k = 0; k < second.size(); ++k) {
            auto [j, b] = second[k];
            if (!b || far_apart(ba, boxes[k], tolerance)) continue;
            auto r = intersect_records(*a, i, *b, j, tolerance, 10, exclude_shared);
            if (r) out.insert(out.end(), r->begin(), r->end());
        }
    }
    return out;
}

std::vector<SegmentIntersection> intersect_segments_all(const std::vector<IndexedSegment>& first,
                                                        const std::vector<IndexedSegment>& second, double tolerance) {
    std::vector<SegmentIntersection> out;
    std::vector<SegmentBox> boxes;
    boxes.reserve(second.size());
    for (auto [j, b] : second) boxes.push_back(b ? segment_box(*b) : SegmentBox{});
    for (auto [i, a] : first) {
        if (!a) continue;
        SegmentBox ba = segment_box(*a);
        for (std::size_t k = 0; k < second.size(); ++k) {
            auto [j, b] = second[k];
            if (!b || far_apart(ba, boxes[k], tolerance)) continue;
            auto r = curve_intersections::intersect_curves(*a, *b, 10, tolerance);
            if (!r) continue;
            for (auto [t1, t2] : *r) out.push_back({{i, t1}, {j, t2}});
        }
    }
    return out;
}

}  // namespace offset::records
}  // namespace path
