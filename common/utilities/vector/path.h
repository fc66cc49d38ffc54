#pragma once

#include "common/utilities/vector/pathsection.h"

#include <vector>

namespace BezierTools {

// Closed and open sections with a fill rule (true: non-zero winding).
class Path
{
public:
    Path() = default;
    Path(const Path &other) = default;
    Path(Path &&other) noexcept = default;
    Path &operator=(Path &&other) noexcept = default;
    Path(std::vector<PathSection> closed, std::vector<PathSection> open, bool windingFill);
    Path &operator=(const Path &other);
    ~Path() = default;

    std::vector<PathSection> allSections() const;
    QRectF boundingRect() const;
    QRectF controlBounds() const;
    bool isEmpty() const { return closedSections.empty() && openSections.empty(); }
    void clear();
    void closeOpenSections();
    void closeSections();
    void reverse();
    // Turns a winding-filled path into an equivalent one without overlapping
    // parts, meant for odd-even filling.
    void resolveSelfIntersections();

    std::vector<PathSection> closedSections;
    std::vector<PathSection> openSections;
    bool windingFill = false;
};

} // namespace BezierTools
