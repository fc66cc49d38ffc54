/*
 * Checks the containers Path, PathSection and PathGroup and their conversion to and from
 * QPainterPath. Conversion sorts each subpath into closedSections or openSections and drops those
 * without extent, so many tests build a small outline and look at which list it reached. Sections
 * that conversion would drop, such as a single point, are built directly from lines. Where a test
 * indexes a list that might be empty, it often asserts the size first.
 */
#include "common/utilities/vector/beziertools.h"

#include "tests/common/utilities/vector/testpaths.h"

#include <gtest/gtest.h>

using namespace BezierTools;

namespace {
PathSection lineSection(std::initializer_list<QPointF> pts)
{
    std::vector<PathSegment *> segs;
    QPointF prev;
    bool first = true;
    for (const QPointF &p : pts) {
        // The first point just sets prev, so a single point gives an empty section. The third
        // argument is true for the first line alone, as segs is still empty then. Repeated points
        // are kept as zero-length lines, which some tests need.
        if (!first)
            segs.push_back(new Line(prev, p, segs.empty()));
        prev = p;
        first = false;
    }
    return PathSection(segs);
}
} // namespace

TEST(PathSections, IdsAreUniqueAndDrawnOnEveryCopy)
{
    PathSection a;
    PathSection b;
    // Holds only while nothing creates a section between a and b, as each new one takes the next
    // id.
    EXPECT_EQ(b.id, a.id + 1);
    PathSection c(a);
    EXPECT_GT(c.id, a.id);
    Path p;
    p.closedSections.push_back(lineSection({{0, 0}, {1, 0}}));
    // Copying a path copies its sections, and each copied section draws an id of its own.
    const Path copy1(p), copy2(p);
    EXPECT_NE(copy1.closedSections[0].id, copy2.closedSections[0].id);
    const int before = c.id;
    // Assignment draws a new id too, even from the section to itself, so an id must not be kept
    // across an assignment.
    c = c;
    EXPECT_NE(c.id, before);
}

TEST(PathSections, EmptyAndPointQueries)
{
    PathSection empty;
    // An empty section counts as a point and reports (0, 0) for both ends, so callers need not
    // check for segments first.
    EXPECT_TRUE(empty.isPoint());
    EXPECT_TRUE(empty.isSameAs(PathSection()));
    EXPECT_EQ(empty.start(), QPointF(0, 0));
    EXPECT_EQ(empty.end(), QPointF(0, 0));
    const PathSection one = lineSection({{0, 0}, {4, 0}});
    EXPECT_EQ(one.toPoints(0.2, true, 0), (QVector<QPointF>{{0, 0}, {4, 0}}));
    const PathSection two = lineSection({{0, 0}, {4, 0}, {4, 4}});
    // The corner shared by both lines appears once.
    EXPECT_EQ(two.toPoints(0.2, true, 0), (QVector<QPointF>{{0, 0}, {4, 0}, {4, 4}}));
    EXPECT_EQ(two.controlPolygon(), QPolygonF(QVector<QPointF>{{0, 0}, {4, 0}, {4, 4}}));
    EXPECT_TRUE(two.isSameAsReversed(lineSection({{4, 4}, {4, 0}, {0, 0}})));
}

TEST(Paths, ClosingOpenSections)
{
    Path p;
    p.openSections.push_back(lineSection({{0, 0}, {5, 0}, {0, 0}})); // already back at start
    Path q(p);
    // This call adds a closing line to p even though it is back at its start, giving 2 + 1 = 3
    // segments; closeSections on the copy leaves the two as they are.
    p.closeOpenSections();
    ASSERT_EQ(p.closedSections.size(), 1u);
    EXPECT_EQ(p.closedSections[0].segments.size(), 3u); // zero-length closing line added
    q.closeSections();
    EXPECT_EQ(q.closedSections[0].segments.size(), 2u);

    Path points;
    points.openSections.push_back(lineSection({{1, 1}, {1, 1}}));
    points.closeOpenSections();
    ASSERT_EQ(points.closedSections.size(), 1u);
    // A section that is a single point moves to the closed list without gaining a line.
    EXPECT_EQ(points.closedSections[0].segments.size(), 1u);
    EXPECT_TRUE(points.openSections.empty());
}

TEST(PathGroups, AlternateFollowsOrDetaches)
{
    const Path p = fromPainterPath(polylinePath({{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
    const Path q = fromPainterPath(polylinePath({{20, 0}, {30, 0}, {30, 10}, {20, 0}}));
    // An empty second path makes the alternate follow the first: it holds the same outline, but as
    // an open section.
    PathGroup g(p, Path());
    EXPECT_TRUE(g.alternateShared);
    EXPECT_EQ(g.alternatePath().openSections.size(), 1u);
    EXPECT_TRUE(g.alternatePath().closedSections.empty());
    // A new path ends the sharing, and the alternate keeps the old outline; q would start at (20,
    // 0).
    g.setPath(q);
    EXPECT_FALSE(g.alternateShared);
    EXPECT_EQ(g.alternatePath().openSections[0].start(), QPointF(0, 0)); // still the old path

    // Clearing does not bring the sharing back, so the path set next leaves the alternate empty.
    g.clear();
    EXPECT_FALSE(g.alternateShared);
    g.setPath(p);
    EXPECT_TRUE(g.alternatePath().isEmpty());

    Path pointsOnly;
    pointsOnly.closedSections.push_back(lineSection({{1, 1}, {1, 1}}));
    PathGroup pg;
    pg.setPath(pointsOnly);
    // A closed section is present, but it has no extent in either direction, so it does not count
    // as a path.
    EXPECT_FALSE(pg.hasPath());
    pg.setPath(fromPainterPath(polylinePath({{0, 0}, {5, 0}})));
    EXPECT_TRUE(pg.hasPath()); // zero height, positive width

    PathGroup moved(p, Path());
    moved.transform(QTransform::fromTranslate(1, 2));
    EXPECT_TRUE(moved.alternateShared);
    EXPECT_EQ(moved.path().closedSections[0].start(), QPointF(1, 2));
}

TEST(PathConversion, FromPainterPath)
{
    QPainterPath moves;
    moves.moveTo(1, 1);
    moves.moveTo(5, 5);
    EXPECT_TRUE(fromPainterPath(moves).isEmpty());
    // A step of 0.000001 on each axis is too short to keep.
    EXPECT_TRUE(fromPainterPath(polylinePath({{1, 1}, {1.000001, 1.000001}})).isEmpty());

    QPainterPath rect;
    rect.addRect(0, 0, 10, 5);
    const Path r = fromPainterPath(rect);
    ASSERT_EQ(r.closedSections.size(), 1u);
    EXPECT_EQ(r.closedSections[0].segments.size(), 4u);
    EXPECT_EQ(fromPainterPath(polylinePath({{0, 0}, {5, 0}, {5, 5}})).openSections.size(), 1u);

    // Closing is Qt's point equality: relative 1e-12 away from zero, absolute
    // 1e-12 at zero.
    EXPECT_EQ(fromPainterPath(polylinePath({{100, 100}, {150, 100}, {150, 150}, {100 + 1e-11, 100}})).closedSections.size(),
              1u);
    // A gap of 1e-9 at 100 is 1e-11 in relative terms, over the limit; the 1e-11 gap above is
    // 1e-13 and closes.
    EXPECT_EQ(fromPainterPath(polylinePath({{100, 100}, {150, 100}, {150, 150}, {100 + 1e-9, 100}})).openSections.size(),
              1u);
    // The same 1e-11 gap that closed at 100 stays open at zero, where the limit is absolute.
    EXPECT_EQ(fromPainterPath(polylinePath({{0, 0}, {5, 0}, {5, 5}, {1e-11, 0}})).openSections.size(), 1u);

    // A degenerate sub-path is dropped.
    QPainterPath mixed = polylinePath({{0, 0}, {5, 0}});
    mixed.moveTo(7, 7);
    mixed.lineTo(7, 7);
    EXPECT_EQ(fromPainterPath(mixed).openSections.size(), 1u);
}

TEST(PathConversion, RoundTripFlattenAndPolygons)
{
    QPainterPath src;
    src.moveTo(0, 0);
    src.cubicTo(0, 10, 10, 10, 10, 0);
    src.lineTo(0, 0);
    src.setFillRule(Qt::WindingFill);
    const Path p = fromPainterPath(src);
    EXPECT_TRUE(p.windingFill);
    const QPainterPath back = toPainterPath(p);
    EXPECT_EQ(back.fillRule(), Qt::WindingFill);
    const Path again = fromPainterPath(back);
    ASSERT_EQ(again.closedSections.size(), 1u);
    // Type 1 is the cubic and 2 the line, still in the order drawn.
    EXPECT_EQ(again.closedSections[0].segments[0]->type(), 1);
    EXPECT_EQ(again.closedSections[0].segments[1]->type(), 2);

    const QVector<QPointF> flat = flattenPath(polylinePath({{0, 0}, {1, 0}, {1, 1}}), 0.5, 0);
    // The start point comes first, then both ends of each line, 1 + 2 + 2 points, so the start and
    // the corner repeat, unlike in toPoints.
    EXPECT_EQ(flat, (QVector<QPointF>{{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}}));

    const QList<QPolygonF> polys = toPolygons(fromPainterPath(polylinePath({{0, 0}, {4, 0}, {0, 3}, {0, 0}})), 0.2);
    ASSERT_EQ(polys.size(), 1);
    // The polygon repeats its first point at the end instead of leaving the closing edge implied.
    EXPECT_EQ(polys[0].first(), polys[0].last());

    const Path moved = translatedPath(p, QPointF(3, 4));
    EXPECT_EQ(moved.closedSections[0].start(), QPointF(3, 4));
    EXPECT_EQ(moved.closedSections[0].segments[0]->type(), 1);
    EXPECT_EQ(closedPath(fromPainterPath(polylinePath({{0, 0}, {5, 0}}))).closedSections.size(), 1u);
    // The outline of p is closed, so nothing remains.
    EXPECT_TRUE(openSectionsOnly(p).isEmpty());
}
