#include "members/talvex-print-api/src/settings/hatchsteps.h"

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/vector_sort.h"

namespace hatch {

std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>> partition_indices(const std::vector<bool> &flags, std::uint64_t first)
{
    std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>> out;
    for (std::size_t i = 0; i < flags.size(); ++i)
        (flags[i] ? out.first : out.second).push_back(first + i);
    return out;
}

talvex::ErrorOr<std::vector<std::vector<BezierPath>>> contour_group_paths(const std::vector<BezierPath> &contours, const ContourGroups &groups)
{
    using R = talvex::ErrorOr<std::vector<std::vector<BezierPath>>>;
    std::vector<std::vector<BezierPath>> out;
    out.reserve(groups.size());
    for (const auto &[outer, inner] : groups) {
        if (outer >= contours.size())
            return R::failure("Contour group refers to contour " + talvex::format::integer(outer) + " of " +
                              talvex::format::integer(contours.size()));
        std::vector<BezierPath> group{contours[outer]};
        for (std::uint64_t i : inner) {
            if (i >= contours.size())
                return R::failure("Contour group refers to contour " + talvex::format::integer(i) + " of " +
                                  talvex::format::integer(contours.size()));
            group.push_back(contours[i]);
        }
        out.push_back(std::move(group));
    }
    return out;
}

std::vector<std::uint64_t> run_break_positions(const BezierPath &path)
{
    std::vector<std::uint64_t> out;
    for (std::size_t i = 1; i < path.size(); ++i)
        if (path[i].kind != PathElement::Line && path[i].kind != PathElement::Close)
            out.push_back(i);
    out.push_back(path.size());
    return out;
}

std::vector<TaggedPoint> segment_points(const BezierPath &contour, double first, double second, const SegmentPointRoutine &routine,
                                        const std::vector<TaggedPoint> &following)
{
    return segment_points(path::utils::segment_sequence(contour), first, second, routine, following);
}

std::vector<TaggedPoint> segment_points(const std::vector<path::Segment> &segments, double first, double second,
                                        const SegmentPointRoutine &routine, const std::vector<TaggedPoint> &following)
{
    std::vector<TaggedPoint> out;
    for (std::size_t k = 0; k < segments.size(); ++k)
        for (TaggedPoint p : routine(segments[k], first, second)) {
            p.segment = k;
            out.push_back(p);
        }
    out.insert(out.end(), following.begin(), following.end());
    return out;
}

std::vector<LineRecord> alternate_span_direction(const std::vector<Span> &spans, std::uint64_t startNumber, double first,
                                                 std::uint64_t second)
{
    std::vector<LineRecord> out;
    out.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span &s = spans[i];
        out.push_back({s.start, first, s.end, second, s.tagA, s.tagB, (startNumber + i) % 2 == 0});
    }
    return out;
}

std::uint64_t containment_height(const ContourGroups &enclosing, std::uint64_t index, std::uint64_t depth)
{
    return path::vector_sort::nesting_depth(enclosing, index, depth);
}

std::vector<FlaggedContour> flag_contours_by_height(const std::vector<BezierPath> &contours, std::uint64_t first, const ContourGroups &enclosing)
{
    std::vector<FlaggedContour> out;
    out.reserve(contours.size());
    for (std::size_t p = 0; p < contours.size(); ++p)
        out.push_back({contours[p], containment_height(enclosing, first + p) % 2 == 0});
    return out;
}

std::vector<Point> element_run_points(const std::vector<PathElement> &elements, std::uint64_t start, std::uint64_t count, Point closePoint)
{
    std::vector<Point> out;
    for (std::uint64_t i = start; i < elements.size() && i - start < count; ++i) {
        if (elements[i].kind == PathElement::Line)
            out.push_back(elements[i].p[0]);
        else if (elements[i].kind == PathElement::Close)
            out.push_back(closePoint);
    }
    return out;
}

talvex::ErrorOr<std::vector<std::vector<BezierPath>>> pattern_lines_per_group(const std::vector<std::vector<BezierPath>> &groups,
                                                                              const PatternLineGenerator &generate)
{
    using R = talvex::ErrorOr<std::vector<std::vector<BezierPath>>>;
    std::vector<std::vector<BezierPath>> out;
    for (const auto &group : groups) {
        auto lines = generate(group);
        if (!lines)
            return R::failure(lines.take_error());
        if (lines.value() && !lines.value()->empty())
            out.push_back(std::move(*lines.value()));
    }
    return out;
}

} // namespace hatch
