/*
 * Joins, measures, closes and reverses the two lists of sections that make up a path. Both closing
 * functions put the open sections behind the closed ones and leave the open list empty, but they
 * differ in which sections get a closing line. Clearing, closing and reversing leave the fill rule
 * as it is.
 */
#include "common/utilities/vector/path.h"

#include "common/utilities/vector/line.h"

#include <algorithm>

namespace BezierTools {

Path::Path(std::vector<PathSection> closed, std::vector<PathSection> open, bool winding)
    : closedSections(std::move(closed))
    , openSections(std::move(open))
    , windingFill(winding)
{
}

Path &Path::operator=(const Path &other)
{
    windingFill = other.windingFill;
    if (this != &other) {
        closedSections = other.closedSections;
        openSections = other.openSections;
    }
    return *this;
}

std::vector<PathSection> Path::allSections() const
{
    std::vector<PathSection> all;
    all.reserve(closedSections.size() + openSections.size());
    all.insert(all.end(), closedSections.begin(), closedSections.end());
    all.insert(all.end(), openSections.begin(), openSections.end());
    return all;
}

QRectF Path::boundingRect() const
{
    QRectF r;
    for (const PathSection &s : closedSections)
        r = r.united(s.boundingRect());
    for (const PathSection &s : openSections)
        r = r.united(s.boundingRect());
    return r;
}

QRectF Path::controlBounds() const
{
    QRectF r;
    for (const PathSection &s : closedSections)
        r = unitedRect(r, s.controlBounds());
    for (const PathSection &s : openSections)
        r = unitedRect(r, s.controlBounds());
    return r;
}

void Path::clear()
{
    closedSections.clear();
    openSections.clear();
}

void Path::closeOpenSections()
{
    // An open section gets its closing line even when its ends already meet; one that is a point
    // moves over unchanged.
    for (PathSection &s : openSections) {
        if (!s.isPoint())
            s.segments.push_back(new Line(s.end(), s.start(), false));
    }
    closedSections.insert(closedSections.end(), openSections.begin(), openSections.end());
    openSections.clear();
}

void Path::closeSections()
{
    closedSections.insert(closedSections.end(), openSections.begin(), openSections.end());
    openSections.clear();
    // Runs after the move, so it also covers sections that were in the closed list before. Only a
    // gap between end and start gets a line.
    for (PathSection &s : closedSections) {
        if (!s.segments.empty() && s.end() != s.start())
            s.segments.push_back(new Line(s.end(), s.start(), false));
    }
}

void Path::reverse()
{
    // The order of the sections is turned as well as each section, so each list is walked
    // backwards: A, B becomes B reversed, A reversed.
    std::reverse(closedSections.begin(), closedSections.end());
    std::reverse(openSections.begin(), openSections.end());
    for (PathSection &s : closedSections)
        s.reverse();
    for (PathSection &s : openSections)
        s.reverse();
}

} // namespace BezierTools
