#include "members/talvex-print-api/src/generators/helpers/held_contours.h"

#include <algorithm>
#include <limits>

namespace talvex::hatch {

using path::BezierPath;
using path::PathElement;
using path::Point;

namespace {
constexpr uint64_t kFirstBlock = 256;      // points
constexpr uint64_t kLargestBlock = 4096;   // a block grows with what is held up to this (64 KiB)
} // namespace

void HeldContours::make_room(uint64_t count)
{
    if (!blocks_.empty() && blocks_.back().capacity() - blocks_.back().size() >= count)
        return;
    blocks_.emplace_back().reserve(std::max(count, std::clamp(held_points_, kFirstBlock, kLargestBlock)));
}

void HeldContours::reserve_points(uint64_t points)
{
    if (points > 0)
        make_room(points);
}

void HeldContours::add(BezierPath&& contour)
{
    const bool points_only = !contour.empty() && contour.size() < std::numeric_limits<uint32_t>::max()
        && contour[0].kind == PathElement::Move
        && std::all_of(contour.begin() + 1, contour.end(), [](const PathElement& e) { return e.kind == PathElement::Line; });
    if (!points_only) {
        entries_.push_back({uint32_t(others_.size()), 0, 0, true});
        others_.push_back(std::move(contour));
        return;
    }
    make_room(contour.size());
    auto& block = blocks_.back();
    entries_.push_back({uint32_t(blocks_.size() - 1), uint32_t(block.size()), uint32_t(contour.size()), false});
    for (const PathElement& e : contour)
        block.push_back(e.p[0]);
    held_points_ += contour.size();
    BezierPath().swap(contour);
}

void HeldContours::add_copy(const HeldContours& from, uint64_t i)
{
    const Entry& e = from.entries_[i];
    if (e.other) {
        entries_.push_back({uint32_t(others_.size()), 0, 0, true});
        others_.push_back(from.others_[e.block]);
        return;
    }
    make_room(e.count);
    auto& block = blocks_.back();
    entries_.push_back({uint32_t(blocks_.size() - 1), uint32_t(block.size()), e.count, false});
    const Point* p = from.points_of(e);
    block.insert(block.end(), p, p + e.count);
    held_points_ += e.count;
}

uint64_t HeldContours::elements(uint64_t i) const
{
    const Entry& e = entries_[i];
    return e.other ? others_[e.block].size() : e.count;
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
        out.insert(out.end(), others_[e.block].begin(), others_[e.block].end());
        return;
    }
    const Point* p = points_of(e);
    for (uint32_t k = 0; k < e.count; ++k)
        out.push_back(k == 0 ? PathElement::move(p[k]) : PathElement::line(p[k]));
}

std::vector<BezierPath> HeldContours::take_paths()
{
    // A block is let go of once its last contour is made.
    std::vector<size_t> last(blocks_.size(), 0);
    for (size_t n = 0; n < entries_.size(); ++n)
        if (!entries_[n].other)
            last[entries_[n].block] = n;
    std::vector<BezierPath> out;
    out.reserve(entries_.size());
    for (size_t n = 0; n < entries_.size(); ++n) {
        const Entry& e = entries_[n];
        if (e.other) {
            out.push_back(std::move(others_[e.block]));
            continue;
        }
        BezierPath c;
        read(n, c);
        out.push_back(std::move(c));
        if (last[e.block] == n)
            std::vector<Point>().swap(blocks_[e.block]);
    }
    entries_.clear();
    others_.clear();
    blocks_.clear();
    held_points_ = 0;
    return out;
}

} // namespace talvex::hatch
