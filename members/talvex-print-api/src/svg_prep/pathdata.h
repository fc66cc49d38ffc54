#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"

namespace talvex::svg {

// The outline of a path node, held compactly: a kind byte per element and
// only the points each element has (a move or line one, a quad two, a cubic
// three, a close none), instead of a full element each, points and kinds in
// one block. A page of many small paths holds its drawing in a third of the
// memory. It reads as a sequence of path elements.
class PathData {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = path::PathElement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = path::PathElement;

        const_iterator() = default;
        const_iterator(const uint8_t* kind, const path::Point* point) : kind_(kind), point_(point) {}
        path::PathElement operator*() const
        {
            path::PathElement e;
            e.kind = static_cast<path::PathElement::Kind>(*kind_);
            const int n = point_count(*kind_);
            for (int i = 0; i < n; ++i)
                e.p[i] = point_[i];
            return e;
        }
        const_iterator& operator++()
        {
            point_ += point_count(*kind_);
            ++kind_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& o) const { return kind_ == o.kind_; }

    private:
        const uint8_t* kind_ = nullptr;
        const path::Point* point_ = nullptr;
    };

    PathData() = default;
    PathData(const path::BezierPath& elements) { assign(elements); }
    PathData(const PathData& other);
    PathData(PathData&& other) noexcept;
    PathData& operator=(const PathData& other);
    PathData& operator=(PathData&& other) noexcept;
    PathData& operator=(const path::BezierPath& elements)
    {
        assign(elements);
        return *this;
    }
    ~PathData() { release(); }

    void push_back(const path::PathElement& e);
    // Room for `elements` elements of `points` points in all.
    void reserve(size_t elements, size_t points);
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    // The points of all elements.
    size_t point_total() const { return points_; }
    path::PathElement front() const { return *begin(); }
    const_iterator begin() const { return {kinds(), buffer_}; }
    const_iterator end() const { return {kinds() + size_, nullptr}; }
    // The elements as a path.
    path::BezierPath elements() const;
    // Calls `f` with each point of every element, in order, to change it in
    // place (the kinds stay).
    template <class F>
    void change_points(F&& f)
    {
        for (uint32_t i = 0; i < points_; ++i)
            f(buffer_[i]);
    }
    // Holds no room beyond its elements.
    bool at_size() const { return capacity_ == size_ && point_capacity_ == points_; }
    bool operator==(const PathData& other) const;

    // Points an element of the kind has.
    static int point_count(uint8_t kind)
    {
        return kind == path::PathElement::Close ? 0
            : kind == path::PathElement::Quad   ? 2
            : kind == path::PathElement::Cubic  ? 3
                                                : 1;
    }

private:
    void assign(const path::BezierPath& elements);
    // Makes room for exactly `elements` and `points`, keeping what is held.
    void reallocate(size_t elements, size_t points);
    void release();
    uint8_t* kinds() const { return reinterpret_cast<uint8_t*>(buffer_ + point_capacity_); }

    // One block per outline: the points, then a kind byte per element.
    path::Point* buffer_ = nullptr;
    uint32_t size_ = 0, points_ = 0, capacity_ = 0, point_capacity_ = 0;
};

} // namespace talvex::svg
