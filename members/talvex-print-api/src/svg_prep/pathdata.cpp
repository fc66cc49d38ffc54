#include "members/talvex-print-api/src/svg_prep/pathdata.h"

namespace talvex::svg {

path::PathElement PathData::const_iterator::operator*() const
{
    path::PathElement e;
    e.kind = static_cast<path::PathElement::Kind>(*kind_);
    const int n = point_count(*kind_);
    for (int i = 0; i < n; ++i)
        e.p[i] = point_[i];
    return e;
}

void PathData::push_back(const path::PathElement& e)
{
    kinds_.push_back(static_cast<uint8_t>(e.kind));
    const int n = point_count(e.kind);
    for (int i = 0; i < n; ++i)
        points_.push_back(e.p[i]);
}

void PathData::assign(const path::BezierPath& elements)
{
    size_t points = 0;
    for (const auto& e : elements)
        points += static_cast<size_t>(point_count(e.kind));
    std::vector<uint8_t> kinds;
    std::vector<path::Point> at;
    kinds.reserve(elements.size());
    at.reserve(points);
    for (const auto& e : elements) {
        kinds.push_back(static_cast<uint8_t>(e.kind));
        const int n = point_count(e.kind);
        for (int i = 0; i < n; ++i)
            at.push_back(e.p[i]);
    }
    kinds_ = std::move(kinds);
    points_ = std::move(at);
}

path::BezierPath PathData::elements() const
{
    path::BezierPath out;
    out.reserve(kinds_.size());
    for (const auto e : *this)
        out.push_back(e);
    return out;
}

} // namespace talvex::svg
