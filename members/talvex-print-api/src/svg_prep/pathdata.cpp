/*
 * Manages the storage of a compact path outline, whose points and kind bytes share one allocation
 * that grows, copies and moves as a unit. All allocation goes through reallocate(), and the kinds
 * are found from the point capacity, so that capacity and the buffer must change together.
 * Appending grows in steps, while copying and assigning a whole path allocate the exact size.
 */
#include "members/talvex-print-api/src/svg_prep/pathdata.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace talvex::svg {

namespace {

// Counts are kept in 32 bits: a larger one throws here, where a plain cast would turn 2^32 into a
// capacity of 0.
uint32_t checked_count(size_t n)
{
    if (n > std::numeric_limits<uint32_t>::max())
        throw std::length_error("path outline too long");
    return static_cast<uint32_t>(n);
}

} // namespace

PathData::PathData(const PathData& other)
{
    // This object is still empty, so reallocate() only allocates; it also sets point_capacity_,
    // which kinds() needs before the kinds are copied. Spare room in the source is not carried
    // over.
    reallocate(other.size_, other.points_);
    std::copy_n(other.buffer_, other.points_, buffer_);
    std::copy_n(other.kinds(), other.size_, kinds());
    size_ = other.size_;
    points_ = other.points_;
}

PathData::PathData(PathData&& other) noexcept
    : buffer_(std::exchange(other.buffer_, nullptr)), size_(std::exchange(other.size_, 0)),
      points_(std::exchange(other.points_, 0)), capacity_(std::exchange(other.capacity_, 0)),
      point_capacity_(std::exchange(other.point_capacity_, 0))
{
}

PathData& PathData::operator=(const PathData& other)
{
    if (this != &other) {
        // The copy is made first: if allocating it throws, this outline keeps what it held.
        PathData copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PathData& PathData::operator=(PathData&& other) noexcept
{
    if (this != &other) {
        release();
        buffer_ = std::exchange(other.buffer_, nullptr);
        size_ = std::exchange(other.size_, 0);
        points_ = std::exchange(other.points_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        point_capacity_ = std::exchange(other.point_capacity_, 0);
    }
    return *this;
}

void PathData::release()
{
    ::operator delete(buffer_);
    buffer_ = nullptr;
    size_ = points_ = capacity_ = point_capacity_ = 0;
}

// Neither count may be below what is held, since size_ kinds and points_ points are copied without
// a check. Zero for both leaves no buffer.
void PathData::reallocate(size_t elements, size_t points)
{
    const uint32_t capacity = checked_count(elements), point_capacity = checked_count(points);
    path::Point* buffer = nullptr;
    if (capacity > 0 || point_capacity > 0) {
        buffer = static_cast<path::Point*>(::operator new(point_capacity * sizeof(path::Point) + capacity));
        // The kinds move as well as the points: growing from 8 to 16 points shifts them from
        // behind point 8 to behind point 16. kinds() still reads the old block here, so the
        // members change only after both copies.
        std::uninitialized_copy_n(buffer_, points_, buffer);
        if (size_ > 0)
            std::memcpy(reinterpret_cast<uint8_t*>(buffer + point_capacity), kinds(), size_);
    }
    ::operator delete(buffer_);
    buffer_ = buffer;
    capacity_ = capacity;
    point_capacity_ = point_capacity;
}

void PathData::reserve(size_t elements, size_t points)
{
    if (elements > capacity_ || points > point_capacity_)
        reallocate(std::max<size_t>(elements, capacity_), std::max<size_t>(points, point_capacity_));
}

void PathData::push_back(const path::PathElement& e)
{
    const int n = point_count(e.kind);
    // The two capacities grow apart, each at least doubling from a minimum of 8. With 7 of 8
    // points used, a cubic needs 10, so the point room becomes 16 while the kind room stays if it
    // is not full.
    if (size_ == capacity_ || points_ + n > point_capacity_)
        reallocate(size_ == capacity_ ? std::max<size_t>(8, size_t(capacity_) * 2) : capacity_,
            points_ + n > point_capacity_ ? std::max<size_t>(points_ + n, std::max<size_t>(8, size_t(point_capacity_) * 2))
                                          : point_capacity_);
    kinds()[size_++] = static_cast<uint8_t>(e.kind);
    for (int i = 0; i < n; ++i)
        buffer_[points_++] = e.p[i];
}

void PathData::assign(const path::BezierPath& elements)
{
    size_t points = 0;
    for (const auto& e : elements)
        points += static_cast<size_t>(point_count(e.kind));
    // Built aside and moved in at the end, so a failed allocation leaves the old outline in place.
    PathData out;
    out.reallocate(elements.size(), points);
    uint8_t* kind = out.kinds();
    path::Point* point = out.buffer_;
    for (const auto& e : elements) {
        *kind++ = static_cast<uint8_t>(e.kind);
        const int n = point_count(e.kind);
        for (int i = 0; i < n; ++i)
            *point++ = e.p[i];
    }
    out.size_ = static_cast<uint32_t>(elements.size());
    out.points_ = static_cast<uint32_t>(points);
    *this = std::move(out);
}

bool PathData::operator==(const PathData& other) const
{
    // Spare capacity does not count, and the sizes are compared first so that neither std::equal
    // reads past the other outline.
    return size_ == other.size_ && points_ == other.points_
        && std::equal(kinds(), kinds() + size_, other.kinds())
        && std::equal(buffer_, buffer_ + points_, other.buffer_);
}

path::BezierPath PathData::elements() const
{
    path::BezierPath out;
    out.reserve(size_);
    for (const auto e : *this)
        out.push_back(e);
    return out;
}

} // namespace talvex::svg
