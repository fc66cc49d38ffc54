/*
 * Stores each contour either as whole-number offsets from one grid origin, packed into shared
 * blocks, or as the untouched path, and turns both back into paths on request. Adding tries the
 * packed form first and falls back to the path when a corner would not come back bit for bit. An
 * entry records which form was used and where the data lies, so reading follows the entry and
 * keeps the order of adding. Taking the paths empties the holding but leaves its origin.
 */
#include "members/talvex-print-api/src/generators/helpers/held_contours.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace talvex::hatch {

using path::BezierPath;
using path::PathElement;
using path::Point;

namespace {
constexpr uint64_t kFirstBlock = 256;      // points
constexpr uint64_t kLargestBlock = 8192;   // a block grows with what is held up to this (64 KiB)

// Unlike ==, this tells -0.0 from 0.0, which would be lost in a whole number.
bool same_bits(double a, double b)
{
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
} // namespace

std::optional<HeldContours::GridPoint> HeldContours::on_grid(Point p) const
{
    const double kx = std::nearbyint(p.x - origin_.x);
    const double ky = std::nearbyint(p.y - origin_.y);
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Written as a negated test so that NaN, which fails every comparison, is turned away before
    // the casts to int32_t.
    if (!(kx >= lo && kx <= hi && ky >= lo && ky <= hi))
        return std::nullopt;
    const GridPoint g{int32_t(kx), int32_t(ky)};
    // With origin 0.5, 12.5 rounds to 12 and comes back as 12.5, so it is held; 12.25 also rounds
    // to 12, comes back as 12.5 and is refused.
    const Point back = from_grid(g);
    if (!same_bits(back.x, p.x) || !same_bits(back.y, p.y))
        return std::nullopt;
    return g;
}

void HeldContours::make_room(uint64_t count)
{
    if (!blocks_.empty() && blocks_.back().capacity() - blocks_.back().size() >= count)
        return;
    // With nothing held a block gets 256 points, with 1000 held it gets 1000, and a contour of
    // 20000 gets a block of 20000 to itself.
    blocks_.emplace_back().reserve(std::max(count, std::clamp(held_points_, kFirstBlock, kLargestBlock)));
}

void HeldContours::reserve_points(uint64_t points)
{
    // Exactly the room asked for: a page of many small groups would
    // otherwise hold a first block of its full size for each.
    if (points > 0 && (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < points))
        blocks_.emplace_back().reserve(points);
}

void HeldContours::add_other(BezierPath&& contour, Form form)
{
    Entry e;
    e.block = uint32_t(others_.size());
    e.form = form;
    entries_.push_back(e);
    curved_ += form == Curved;
    others_.push_back(std::move(contour));
}

void HeldContours::add(BezierPath&& contour)
{
    // An empty contour is not straight, so it counts as curved and makes all_points() false.
    const bool straight = !contour.empty() && contour[0].kind == PathElement::Move
        && std::all_of(contour.begin() + 1, contour.end(), [](const PathElement& e) { return e.kind == PathElement::Line; });
    if (!straight)
        return add_other(std::move(contour), Curved);
    // The count must fit the entry's 30-bit field.
    if (contour.size() > kMaxGridContour)
        return add_other(std::move(contour), Straight);
    make_room(contour.size());
    auto& block = blocks_.back();
    const size_t first = block.size();
    for (const PathElement& e : contour) {
        const auto g = on_grid(e.p[0]);
        if (!g) {
            // Drops the corners already written, so the next contour starts where this one did;
            // the contour itself has only been read and can still be moved whole.
            block.resize(first);
            return add_other(std::move(contour), Straight);
        }
        block.push_back(*g);
    }
    Entry e;
    e.block = uint32_t(blocks_.size() - 1);
    e.first = uint32_t(first);
    e.count = uint32_t(contour.size());
    entries_.push_back(e);
    held_points_ += contour.size();
    // Frees the caller's storage now that the points replace it.
    BezierPath().swap(contour);
}

void HeldContours::add_copy(const HeldContours& from, uint64_t i)
{
    const Entry& e = from.entries_[i];
    if (e.form != OnGrid)
        return add_other(BezierPath(from.others_[e.block]), Form(e.form));
    // Grid points mean the same place only under the same origin; otherwise the contour is rebuilt
    // and tested against this grid.
    if (!same_bits(from.origin_.x, origin_.x) || !same_bits(from.origin_.y, origin_.y)) {
        BezierPath c;
        from.read(i, c);
        return add(std::move(c));
    }
    make_room(e.count);
    auto& block = blocks_.back();
    Entry copy = e;
    copy.block = uint32_t(blocks_.size() - 1);
    copy.first = uint32_t(block.size());
    entries_.push_back(copy);
    const GridPoint* p = from.points_of(e);
    block.insert(block.end(), p, p + e.count);
    held_points_ += e.count;
}

uint64_t HeldContours::elements(uint64_t i) const
{
    const Entry& e = entries_[i];
    return e.form != OnGrid ? others_[e.block].size() : e.count;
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
    if (e.form != OnGrid) {
        out.insert(out.end(), others_[e.block].begin(), others_[e.block].end());
        return;
    }
    // Only a move followed by lines is held as points, so the position alone gives each element's
    // kind.
    const GridPoint* p = points_of(e);
    for (uint32_t k = 0; k < e.count; ++k)
        out.push_back(k == 0 ? PathElement::move(from_grid(p[k])) : PathElement::line(from_grid(p[k])));
}

std::vector<BezierPath> HeldContours::take_paths()
{
    // A block is let go of once its last contour is made.
    std::vector<size_t> last(blocks_.size(), 0);
    for (size_t n = 0; n < entries_.size(); ++n)
        if (entries_[n].form == OnGrid)
            last[entries_[n].block] = n;
    std::vector<BezierPath> out;
    out.reserve(entries_.size());
    for (size_t n = 0; n < entries_.size(); ++n) {
        const Entry& e = entries_[n];
        if (e.form != OnGrid) {
            out.push_back(std::move(others_[e.block]));
            continue;
        }
        BezierPath c;
        read(n, c);
        out.push_back(std::move(c));
        // Contours sharing a block still need its points until the last of them is read.
        if (last[e.block] == n)
            std::vector<GridPoint>().swap(blocks_[e.block]);
    }
    entries_.clear();
    others_.clear();
    blocks_.clear();
    held_points_ = 0;
    curved_ = 0;
    return out;
}

} // namespace talvex::hatch
