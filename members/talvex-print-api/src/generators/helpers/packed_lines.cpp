/*
 * Stores path elements as a list of kinds beside blocks of points and rebuilds the elements when
 * they are read. Adding also keeps flags and a box that later decide how the reversed, piecewise
 * and tolerance readings work. One set of walk templates serves two ways of reading: on a const
 * object they only read, on a mutable one they free blocks as they go, and the take methods then
 * clear the rest.
 */
#include "members/talvex-print-api/src/generators/helpers/packed_lines.h"

#include <algorithm>
#include <type_traits>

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
    // A full block is left alone and a new one opened, so points already stored never move. The
    // sizes asked for run 4, 4, 8, 16 and so on, matching the points held so far, up to 65536.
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

template <class Self>
void PackedLines::walk(Self& self, const ElementSink& emit)
{
    size_t block = 0, at = 0;
    const auto next = [&] {
        // A used-up block is freed only when the next point is asked for, so the last one stays
        // until the caller clears.
        while (at == self.blocks_[block].size()) {
            if constexpr (!std::is_const_v<Self>)
                Block().swap(self.blocks_[block]);
            ++block, at = 0;
        }
        return self.blocks_[block][at++];
    };
    for (const PathElement::Kind k : self.kinds_) {
        PathElement e{k, {}};
        for (int i = 0; i < points_of(k); ++i)
            e.p[i] = next();
        emit(e);
    }
}

template <class Self>
Status PackedLines::walk_reversed(Self& self, const ElementSink& emit)
{
    if (!self.moves_lines_) {
        // Closes and curves: reversed as a whole path.
        auto reversed = path::utils::reverse_path(self.path());
        if (!reversed)
            return Status::failure(reversed.error());
        if constexpr (!std::is_const_v<Self>)
            self.clear();
        for (const PathElement& e : *reversed)
            emit(e);
        return {};
    }
    if (self.kinds_.empty())
        return {};
    // Of moves and lines from a move, each element ends where the one before
    // it did: the reversed path moves to the last point, then element i
    // (from the last to the second) becomes its kind to the point before it.
    // (One point an element: point j is element j's.)
    uint64_t j = self.points_;
    // For move A, line B, line C this emits move C, line B, line A: the kind comes from the
    // element after the point, and the first element's own kind is not used.
    for (auto b = self.blocks_.rbegin(); b != self.blocks_.rend(); ++b) {
        for (auto p = b->rbegin(); p != b->rend(); ++p)
            emit(--j + 1 == self.points_ ? PathElement::move(*p) : PathElement{self.kinds_[j + 1], {*p}});
        if constexpr (!std::is_const_v<Self>)
            Block().swap(*b);
    }
    return {};
}

template <class Self>
Status PackedLines::walk_pieces(Self& self, uint64_t elements, const std::function<Status(path::BezierPath&&)>& take)
{
    if (!self.plain_) {
        auto whole = self.path();
        if constexpr (!std::is_const_v<Self>)
            self.clear();
        return take(std::move(whole));
    }
    Status st;
    path::BezierPath piece;
    walk(self, [&](const PathElement& e) {
        // The walk can't be stopped, so after a failure the remaining elements are read and
        // dropped.
        if (!st)
            return;
        piece.push_back(e);
        // Five elements with a limit of two give pieces of 2, 2 and 1; a limit of zero gives
        // single elements.
        if (piece.size() >= elements) {
            st = take(std::move(piece));
            piece = path::BezierPath{};
        }
    });
    return !st || piece.empty() ? st : take(std::move(piece));
}

void PackedLines::each(const ElementSink& emit) const
{
    walk(*this, emit);
}

Status PackedLines::each_reversed(const ElementSink& emit) const
{
    return walk_reversed(*this, emit);
}

Status PackedLines::each_piece(uint64_t elements, const std::function<Status(path::BezierPath&&)>& take) const
{
    return walk_pieces(*this, elements, take);
}

void PackedLines::take_each(const ElementSink& emit)
{
    walk(*this, emit);
    clear();
}

Status PackedLines::take_each_reversed(const ElementSink& emit)
{
    auto st = walk_reversed(*this, emit);
    // Cleared on failure too, so the lines can't be read a second time.
    clear();
    return st;
}

Status PackedLines::take_pieces(uint64_t elements, const std::function<Status(path::BezierPath&&)>& take)
{
    auto st = walk_pieces(*this, elements, take);
    clear();
    return st;
}

double PackedLines::join_tolerance() const
{
    // The box covers only move and line points, so it can stand for the whole only while no curve
    // is held.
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
    // Swapping with a temporary gives the memory back, which clear() on a vector would keep.
    std::vector<PathElement::Kind>().swap(kinds_);
    std::vector<Block>().swap(blocks_);
    points_ = 0;
}

} // namespace talvex::hatch
