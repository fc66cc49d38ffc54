#include "members/talvex-print-api/src/generators/helpers/packed_lines.h"

#include <algorithm>

#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/orderjoin.h"

namespace talvex::hatch {

using path::PathElement;

int PackedLines::points_of(PathElement::Kind k)
{
    return k == PathElement::Close ? 0 : k == PathElement::Quad ? 2 : k == PathElement::Cubic ? 3 : 1;
}

void PackedLines::push_point(path::Point p)
{
    constexpr uint64_t kSmallest = 4, kLargest = 65536;
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::clamp(points_, kSmallest, kLargest));
    }
    blocks_.back().push_back(p);
    ++points_;
}

void PackedLines::add(const path::BezierPath& piece)
{
    for (const PathElement& e : piece) {
        if (kinds_.empty() && e.kind != PathElement::Move)
            moves_lines_ = false;
        if (e.kind != PathElement::Move && e.kind != PathElement::Line)
            plain_ = moves_lines_ = false;
        if (e.kind == PathElement::Quad || e.kind == PathElement::Cubic)
            curved_ = true;
        if (e.kind == PathElement::Move || e.kind == PathElement::Line) {
            box_.x0 = path::nan_min(box_.x0, e.p[0].x), box_.y0 = path::nan_min(box_.y0, e.p[0].y);
            box_.x1 = path::nan_max(box_.x1, e.p[0].x), box_.y1 = path::nan_max(box_.y1, e.p[0].y);
        }
        kinds_.push_back(e.kind);
        for (int i = 0; i < points_of(e.kind); ++i)
            push_point(e.p[i]);
    }
}

void PackedLines::each(const ElementSink& emit) const
{
    size_t block = 0, at = 0;
    const auto next = [&] {
        while (at == blocks_[block].size())
            ++block, at = 0;
        return blocks_[block][at++];
    };
    for (const PathElement::Kind k : kinds_) {
        PathElement e{k, {}};
        for (int i = 0; i < points_of(k); ++i)
            e.p[i] = next();
        emit(e);
    }
}

Status PackedLines::each_reversed(const ElementSink& emit) const
{
    if (!moves_lines_) {
        // Closes and curves: reversed as a whole path.
        auto reversed = path::utils::reverse_path(path());
        if (!reversed)
            return Status::failure(reversed.error());
        for (const PathElement& e : *reversed)
            emit(e);
        return {};
    }
    if (kinds_.empty())
        return {};
    // Of moves and lines from a move, each element ends where the one before
    // it did: the reversed path moves to the last point, then element i
    // (from the last to the second) becomes its kind to the point before it.
    // (One point an element: point j is element j's.)
    uint64_t j = points_;
    for (auto b = blocks_.rbegin(); b != blocks_.rend(); ++b)
        for (auto p = b->rbegin(); p != b->rend(); ++p)
            emit(--j + 1 == points_ ? PathElement::move(*p) : PathElement{kinds_[j + 1], {*p}});
    return {};
}

Status PackedLines::each_piece(uint64_t elements, const std::function<Status(path::BezierPath&&)>& take) const
{
    if (!plain_)
        return take(path());
    Status st;
    path::BezierPath piece;
    each([&](const PathElement& e) {
        if (!st)
            return;
        piece.push_back(e);
        if (piece.size() >= elements) {
            st = take(std::move(piece));
            piece = path::BezierPath{};
        }
    });
    return !st || piece.empty() ? st : take(std::move(piece));
}

double PackedLines::join_tolerance() const
{
    return curved_ ? path::OrderJoin::tolerance_of(path()) : path::relative_tolerance(box_);
}

path::BezierPath PackedLines::path() const
{
    path::BezierPath out;
    out.reserve(kinds_.size());
    each([&out](const PathElement& e) { out.push_back(e); });
    return out;
}

void PackedLines::clear()
{
    std::vector<PathElement::Kind>().swap(kinds_);
    std::vector<std::vector<path::Point>>().swap(blocks_);
    points_ = 0;
}

} // namespace talvex::hatch
