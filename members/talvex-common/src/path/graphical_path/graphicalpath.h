#pragma once
// A drawable shape's path with a lazily cached bounding box and its fill rule.
#include <cstdint>
#include <optional>
#include <vector>

#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-common/src/path/rect.h"

namespace path::graphical_path {

class GraphicalPath {
public:
    GraphicalPath() = default;
    explicit GraphicalPath(BezierPath elements, bool nonzero = true)
        : m_elements(std::move(elements)), m_nonzero(nonzero) {}

    const BezierPath& elements() const { return m_elements; }
    // Replacing the elements empties the cached box.
    void set_elements(BezierPath e) {
        m_elements = std::move(e);
        m_cache.reset();
    }
    // Moves the elements out, leaving the path empty.
    BezierPath take_elements() {
        m_cache.reset();
        return std::move(m_elements);
    }
    bool nonzero() const { return m_nonzero; }
    const std::optional<Rect>& cached_box() const { return m_cache; }
    void set_cached_box(std::optional<Rect> box) const { m_cache = box; }

    Rect bounding_box() const;
    double tolerance() const;
    // True when `other` lies inside this path.
    bool contains(const GraphicalPath& other) const;

private:
    BezierPath m_elements;
    mutable std::optional<Rect> m_cache;
    bool m_nonzero = true;
};

std::vector<GraphicalPath> normalize_for_offset(const std::vector<GraphicalPath>& paths, double tolerance);
// True when the segment of `inner` at element index k runs outside `outer`
// between the given (ascending, ending with 1) parameters.
bool segment_leaves_path(const BezierPath& inner, std::uint64_t k, const std::vector<double>& params,
                         const BezierPath& outer);

}  // namespace path::graphical_path
