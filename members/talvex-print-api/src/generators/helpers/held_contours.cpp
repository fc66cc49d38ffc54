#include "members/talvex-print-api/src/generators/helpers/held_contours.h"

#include <algorithm>
#include <limits>

namespace talvex::hatch {

using path::BezierPath;
using path::PathElement;

void HeldContours::add(BezierPath&& contour)
{
    const bool points_only = !contour.empty() && contour.size() < std::numeric_limits<uint32_t>::max()
        && contour[0].kind == PathElement::Move
        && std::all_of(contour.begin() + 1, contour.end(), [](const PathElement& e) { return e.kind == PathElement::Line; });
    if (!points_only) {
        entries_.push_back({others_.size(), 0, true});
        others_.push_back(std::move(contour));
        return;
    }
    entries_.push_back({points_.size(), uint32_t(contour.size()), false});
    for (const PathElement& e : contour)
        points_.push_back(e.p[0]);
    BezierPath().swap(contour);
}

uint64_t HeldContours::elements(uint64_t i) const
{
    const Entry& e = entries_[i];
    return e.other ? others_[e.first].size() : e.count;
}

void HeldContours::read(uint64_t i, BezierPath& out) const
{
    out.clear();
    out.reserve(elements(i));
    append_to(i, out);
}

void HeldContours::append_to(uint64_t i, BezierPath& out) const
{
    const Entry& e = entries_[i];
    if (e.other) {
        out.insert(out.end(), others_[e.first].begin(), others_[e.first].end());
        return;
    }
    for (uint32_t k = 0; k < e.count; ++k)
        out.push_back(k == 0 ? PathElement::move(points_[e.first]) : PathElement::line(points_[e.first + k]));
}

std::vector<BezierPath> HeldContours::take_paths()
{
    std::vector<BezierPath> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) {
        if (e.other) {
            out.push_back(std::move(others_[e.first]));
            continue;
        }
        BezierPath c;
        c.reserve(e.count);
        for (uint32_t k = 0; k < e.count; ++k) {
            c.push_back(k == 0 ? PathElement::move(points_.front()) : PathElement::line(points_.front()));
            points_.pop_front();
        }
        out.push_back(std::move(c));
    }
    entries_.clear();
    others_.clear();
    points_.clear();
    return out;
}

} // namespace talvex::hatch
