#include "members/talvex-print-api/src/generators/helpers/packed_lines.h"

#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/orderjoin.h"

namespace talvex::hatch {

using path::PathElement;

int PackedLines::points_of(PathElement::Kind k)
{
    return k == PathElement::Close ? 0 : k == PathElement::Quad ? 2 : k == PathElement::Cubic ? 3 : 1;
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
            points_.push_back(e.p[i]);
    }
}

void PackedLines::each(const ElementSink& emit) const
{
    auto point = points_.begin();
    for (const PathElement::Kind k : kinds_) {
        PathElement e{k, {}};
        for (int i = 0; i < points_of(k); ++i)
            e.p[i] = *point++;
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
    emit(PathElement::move(points_.back()));
    for (uint64_t i = kinds_.size() - 1; i >= 1; --i)
        emit({kinds_[i], {points_[i - 1]}});
    return {};
}

Status PackedLines::each_piece(uint64_t elements, const std::function<Status(path::BezierPath&&)>& take) const
{
    if (!plain_)
        return take(path());
    path::BezierPath piece;
    auto point = points_.begin();
    for (const PathElement::Kind k : kinds_) {
        piece.push_back({k, {*point++}});
        if (piece.size() >= elements) {
            if (auto st = take(std::move(piece)); !st)
                return st;
            piece = path::BezierPath{};
        }
    }
    return piece.empty() ? Status{} : take(std::move(piece));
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
    std::deque<PathElement::Kind>().swap(kinds_);
    std::deque<path::Point>().swap(points_);
}

} // namespace talvex::hatch
