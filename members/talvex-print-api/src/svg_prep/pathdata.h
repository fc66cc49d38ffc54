#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"

namespace talvex::svg {

// The outline of a path node, held compactly: a kind byte per element and
// only the points each element has (a move or line one, a quad two, a cubic
// three, a close none), instead of a full element each. A page of many small
// paths holds its drawing in a third of the memory. It reads as a sequence
// of path elements.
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
        path::PathElement operator*() const;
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
    PathData& operator=(const path::BezierPath& elements)
    {
        assign(elements);
        return *this;
    }

    void push_back(const path::PathElement& e);
    // Room for `elements` elements of `points` points in all.
    void reserve(size_t elements, size_t points)
    {
        kinds_.reserve(elements);
        points_.reserve(points);
    }
    bool empty() const { return kinds_.empty(); }
    size_t size() const { return kinds_.size(); }
    // The points of all elements.
    size_t point_total() const { return points_.size(); }
    path::PathElement front() const { return *begin(); }
    const_iterator begin() const { return {kinds_.data(), points_.data()}; }
    const_iterator end() const { return {kinds_.data() + kinds_.size(), nullptr}; }
    // The elements as a path.
    path::BezierPath elements() const;
    bool operator==(const PathData&) const = default;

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

    std::vector<uint8_t> kinds_;
    std::vector<path::Point> points_;
};

} // namespace talvex::svg
