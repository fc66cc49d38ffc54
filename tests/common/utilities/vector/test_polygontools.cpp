/*
 * Checks polygon containment, segment and line intersection, Clipper-based area operations, and
 * the shapes and subpaths built from their results. Most inputs are axis-aligned squares whose
 * unions, holes and offsets can be worked out mentally. Point order matters throughout: squares
 * wound one way count as filled area, while the reversed ones can vanish from a union or refuse to
 * merge. Failing Clipper calls are checked through both their empty result and the captured log.
 */
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpolygontools.h"
#include "common/utilities/vector/subpath.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

namespace {
// The first point is repeated at the end, so the ring is explicitly closed. isClockwise returns
// false for this order.
QPolygonF square(double lo, double hi)
{
    return QPolygonF(QVector<QPointF>{{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}, {lo, lo}});
}

// Same square with the opposite (negative Clipper area) orientation.
QPolygonF squareReversed(double lo, double hi)
{
    return QPolygonF(QVector<QPointF>{{lo, lo}, {lo, hi}, {hi, hi}, {hi, lo}, {lo, lo}});
}

// Takes the points as given and does not close the ring; callers repeat the first point where a
// closed one matters.
QPolygonF poly(std::initializer_list<QPointF> pts) { return QPolygonF(QVector<QPointF>(pts)); }
} // namespace

TEST(PolygonContainment, SquareCases)
{
    const QPolygonF q = square(0, 10);
    struct Case { QPointF p; bool inside, boundary; };
    // Edges are half open: points on x = 0 and y = 10 count as inside, those on x = 10 and y = 0
    // as outside, with the corner (0, 0) as the exception. The second flag is set at that corner
    // alone, so it does not mean lying on an edge.
    const Case cases[] = {
        {{5, 5}, true, false},   {{15, 5}, false, false}, {{5, 15}, false, false}, {{0, 0}, true, true},
        {{10, 0}, false, false}, {{0, 10}, true, false},  {{0, 5}, true, false},   {{10, 5}, false, false},
        {{5, 0}, false, false},  {{5, 10}, true, false},
    };
    for (const Case &c : cases) {
        const auto r = QPolygonTools::containsPointWithBoundary(q, c.p, false, true);
        EXPECT_EQ(r.first, c.inside) << c.p.x() << "," << c.p.y();
        EXPECT_EQ(r.second, c.boundary) << c.p.x() << "," << c.p.y();
    }
    const auto apex = QPolygonTools::containsPointWithBoundary(poly({{0, 0}, {10, 0}, {5, 10}, {0, 0}}), {5, 10},
                                                               false, true);
    EXPECT_EQ(apex, std::make_pair(true, false));
    // This is the triangle above at one twentieth of its size. Its apex does set the boundary
    // flag, so that flag depends on scale as well as shape.
    const auto smallApex = QPolygonTools::containsPointWithBoundary(
        poly({{0, 0}, {0.5, 0}, {0.25, 0.5}, {0, 0}}), {0.25, 0.5}, false, true);
    EXPECT_EQ(smallApex, std::make_pair(true, true));

    // Listing one polygon twice separates the two fill modes: with false the two layers cancel and
    // the point is outside, with true they add up and it is inside.
    const QVector<const QPolygonF *> twice{&q, &q};
    EXPECT_FALSE(QPolygonTools::containsPoint(twice, {5, 5}, false, true));
    EXPECT_TRUE(QPolygonTools::containsPoint(twice, {5, 5}, true, true));
    // A leading empty polygon makes the answer false even though the square after it holds (5, 5).
    const QPolygonF empty;
    EXPECT_FALSE(QPolygonTools::containsPoint(QVector<const QPolygonF *>{&empty, &q}, {5, 5}, false, true));
    // A one-point polygon matches its own point without setting the boundary flag. Placed first,
    // it also hides the square behind it from other points.
    const QPolygonF single = poly({{3, 3}});
    EXPECT_EQ(QPolygonTools::containsPointWithBoundary(QVector<const QPolygonF *>{&single, &q}, {3, 3}, false, true),
              std::make_pair(true, false));
    EXPECT_FALSE(QPolygonTools::containsPoint(QVector<const QPolygonF *>{&single, &q}, {5, 5}, false, true));

    EXPECT_TRUE(QPolygonTools::containsPolygon(q, square(2, 8), false, true));
    // The squares overlap between 8 and 10, but partial overlap is not containment.
    EXPECT_FALSE(QPolygonTools::containsPolygon(q, square(8, 12), false, true));
}

TEST(PolygonTools, SegmentsLinesOrientationClosing)
{
    // A call through a function pointer cannot use default arguments, so the last flag is written
    // out each time.
    const auto intersectSegments = &QPolygonTools::intersectSegments;
    EXPECT_EQ(intersectSegments({0, 0}, {10, 0}, {5, -5}, {5, 5}, false), std::make_pair(true, QPointF(5, 0)));
    EXPECT_FALSE(intersectSegments({0, 0}, {10, 0}, {20, -5}, {20, 5}, false).first);
    // The lines meet at (20, 0), beyond the first segment. With the flag set, the hit is pulled
    // back to that segment's end at (10, 0), whereas without it there is none. Parallel segments
    // give no hit in either case.
    EXPECT_EQ(intersectSegments({0, 0}, {10, 0}, {20, -5}, {20, 5}, true), std::make_pair(true, QPointF(10, 0)));
    EXPECT_FALSE(intersectSegments({0, 0}, {10, 0}, {0, 1}, {10, 1}, true).first);
    EXPECT_EQ(intersectSegments({0, 0}, {10, 0}, {10, 0}, {10, 5}, false), std::make_pair(true, QPointF(10, 0)));
    // Lines extend past their defining points, so x = 5 is a hit although the first pair ends at x
    // = 1.
    EXPECT_EQ(QPolygonTools::intersectLines({0, 0}, {1, 0}, {5, -1}, {5, 1}), std::make_pair(true, QPointF(5, 0)));

    EXPECT_FALSE(QPolygonTools::isClockwise(poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}})));
    EXPECT_TRUE(QPolygonTools::isClockwise(poly({{0, 0}, {0, 10}, {10, 10}, {10, 0}})));
    // Two points enclose no area, and zero area falls on the clockwise side.
    EXPECT_TRUE(QPolygonTools::isClockwise(poly({{0, 0}, {5, 5}})));

    EXPECT_EQ(QPolygonTools::closedPolygon(poly({{0, 0}, {1, 0}, {1, 1}})).last(), QPointF(0, 0));
    EXPECT_EQ(QPolygonTools::closedPolygon(poly({{1, 1}})).size(), 1);
    // The last point is 1e-13 away from the first, which counts as already closed, so no fifth
    // point is added.
    EXPECT_EQ(QPolygonTools::closedPolygon(poly({{1, 1}, {2, 1}, {2, 2}, {1.0000000000001, 1}})).size(), 4);
}

TEST(Clipper, GridConversionAndOrientation)
{
    // Coordinates are cut towards zero to hundredths: 1.239 becomes 1.23 and -1.239 becomes -1.23.
    // Rounding to nearest would give 1.24 and fail here.
    const QList<QPolygonF> out = QPolygonTools::simplifyPolygon(poly({{1.239, -1.239}, {5, 0}, {5, 5}}));
    ASSERT_EQ(out.size(), 1);
    EXPECT_TRUE(out[0].contains(QPointF(1.23, -1.23)));
    // Reversing the whole list keeps a closed ring closed, because the equal first and last points
    // trade places.
    const QPolygonF r = QPolygonTools::reversedPolygon(poly({{0, 0}, {1, 0}, {1, 1}, {0, 0}}));
    EXPECT_EQ(r, poly({{0, 0}, {1, 1}, {1, 0}, {0, 0}}));

    QPolygonF s = poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_FALSE(QPolygonTools::isClockwiseOnGrid(s));
    QPolygonTools::setOrientation(s, true);
    EXPECT_TRUE(QPolygonTools::isClockwise(s));
    // This ring already has the requested orientation, yet 0.001 becomes 0. Callers must expect
    // coordinates to change even when no reversal is needed.
    QPolygonF fine = poly({{0.001, 0}, {0, 10}, {10, 10}, {10, 0}});
    QPolygonTools::setOrientation(fine, true);
    EXPECT_EQ(fine.first(), QPointF(0, 0)); // same order, on the grid

    // The two diagonals cross at (5, 5).
    EXPECT_TRUE(QPolygonTools::isSelfIntersecting(poly({{0, 0}, {10, 10}, {10, 0}, {0, 10}})));
    EXPECT_FALSE(QPolygonTools::isSelfIntersecting(square(0, 10)));
}

TEST(Clipper, BooleansSimplifyAndOffset)
{
    // Both squares wind the same way. With false the inner one, covered twice, becomes a hole and
    // stays as a second contour. With true it is absorbed into the outer one.
    EXPECT_EQ(QPolygonTools::simplifyPolygons({square(0, 10), square(2, 8)}, false).size(), 2);
    EXPECT_EQ(QPolygonTools::simplifyPolygons({square(0, 10), square(2, 8)}, true).size(), 1);
    EXPECT_EQ(QPolygonTools::united({square(0, 10), square(5, 15)}, 2).size(), 1);
    // The same overlap wound the other way leaves nothing under this fill value, so callers have
    // to orient their polygons first.
    EXPECT_TRUE(QPolygonTools::united({squareReversed(0, 10), squareReversed(5, 15)}, 2).isEmpty());
    const QList<QPolygonF> diff = QPolygonTools::subtracted(square(0, 10), square(20, 30), 0);
    ASSERT_EQ(diff.size(), 1);
    EXPECT_EQ(diff[0].boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(QPolygonTools::intersected(square(0, 10), square(5, 15), 0).first().boundingRect(), QRectF(5, 5, 5, 5));
    EXPECT_TRUE(QPolygonTools::offsetPolygon(QPolygonF(), 1, Qt::MiterJoin, 2).isEmpty());
    // Shrinking by 6 on both sides needs more than the 10 units of width, so nothing is left.
    EXPECT_TRUE(QPolygonTools::offsetPolygon(square(0, 10), -6, Qt::MiterJoin, 2).isEmpty());
    // One unit on each side turns 0..10 into -1..11, hence the width of 12. The result must also
    // come back closed, with the first point repeated.
    const QPolygonF grown = QPolygonTools::offsetPolygon(square(0, 10), 1, Qt::MiterJoin, 2);
    EXPECT_EQ(grown.boundingRect(), QRectF(-1, -1, 12, 12));
    EXPECT_EQ(grown.first(), grown.last());
    EXPECT_EQ(QPolygonTools::joinTypeFromPenJoin(Qt::BevelJoin), ClipperLib::jtSquare);
    EXPECT_EQ(QPolygonTools::penJoinFromJoinType(ClipperLib::jtSquare), Qt::BevelJoin);
}

TEST(Clipper, OutOfRangeCoordinatesGiveEmptyResultsAndALogLine)
{
    const QPolygonF huge = poly({{0, 0}, {1e17, 0}, {1e17, 1e17}, {0, 0}});
    const QPolygonF nan = poly({{0, 0}, {qQNaN(), 0}, {1, 1}, {0, 0}});
    // The capture has to exist before the calls whose messages are counted.
    LogCapture log;
    EXPECT_TRUE(QPolygonTools::united({huge}, 1).isEmpty());
    EXPECT_TRUE(QPolygonTools::intersected(huge, square(0, 10), 0).isEmpty());
    EXPECT_TRUE(QPolygonTools::simplifyPolygons({nan}, false).isEmpty());
    EXPECT_TRUE(QPolygonTools::offsetPolygon(huge, 1, Qt::RoundJoin, 0).isEmpty());
    // False is also the failure result, so it does not prove that a polygon is free of crossings.
    EXPECT_FALSE(QPolygonTools::isSelfIntersecting(huge));
    // The single-polygon offset reports under the plural name offsetPolygons. A count of exactly 1
    // rules out both silent failures and repeated messages.
    for (const char *operation : {"united", "intersected", "simplifyPolygons", "offsetPolygons", "isSelfIntersecting"})
        EXPECT_EQ(log.count(QStringLiteral("QPolygonTools::%1: Clipper failed (a coordinate is outside Clipper's range)")
                                .arg(QLatin1String(operation))),
                  1)
            << operation << "\n" << log.lines().join('\n').toStdString();
}

// Clipper itself throws when an offset leaves its coordinate range: the
// operation gives the empty result and logs Clipper's reason.
TEST(Clipper, ClipperExceptionGivesEmptyResultAndALogLine)
{
    LogCapture log;
    // Clipper's coordinates end near 4.6e18. Dividing by the scale gives a distance that lands
    // just past that limit once scaled up again, while the square itself stays well within range.
    const double beyondRange = 4.7e18 / QPolygonTools::clipperScale;
    EXPECT_TRUE(QPolygonTools::offsetPolygon(square(0, 10), beyondRange, Qt::MiterJoin, 2).isEmpty());
    // Matching stops at the bracket because the reason after it is Clipper's own text.
    EXPECT_EQ(log.count(QStringLiteral("QPolygonTools::offsetPolygons: Clipper failed (")), 1)
        << log.lines().join('\n').toStdString();
    // The absence of the range message shows that the input check passed and the failure came from
    // the offset itself.
    EXPECT_EQ(log.count(QStringLiteral("a coordinate is outside")), 0) << log.lines().join('\n').toStdString();
}

TEST(Shapes, HolePairingAndSimplification)
{
    QVector<Shape> one = QPolygonTools::shapesFromPolygons({square(0, 10), square(2, 8)});
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].holes.size(), 1);
    // Pairing must not depend on the outer square coming first.
    EXPECT_EQ(QPolygonTools::shapesFromPolygons({square(2, 8), square(0, 10)}).size(), 1);
    // Nesting depth alternates the roles: depths 0 and 2 become outlines, depths 1 and 3 become
    // holes of the outline directly around them.
    const QVector<Shape> nested = QPolygonTools::shapesFromPolygons({square(0, 10), square(1, 9), square(2, 8), square(3, 7)});
    ASSERT_EQ(nested.size(), 2);
    EXPECT_EQ(nested[0].outline, square(0, 10));
    EXPECT_EQ(nested[0].holes, QList<QPolygonF>{square(1, 9)});
    EXPECT_EQ(nested[1].outline, square(2, 8));
    EXPECT_EQ(nested[1].holes, QList<QPolygonF>{square(3, 7)});

    const SubPath oddEven(QVector<QPolygonF>{square(0, 10), square(2, 8)}, 0);
    const SubPath simplified = QPolygonTools::simplifyAllSubpaths({oddEven});
    ASSERT_EQ(simplified.shapes.size(), 1);
    EXPECT_EQ(simplified.shapes[0].holes.size(), 1);
    // Under fill rule 1 the inner square is covered twice in the same direction and counts as
    // solid, so the hole disappears. The result then carries fill rule 0, whatever the input used.
    const SubPath winding(QVector<QPolygonF>{square(0, 10), square(2, 8)}, 1);
    const SubPath merged = QPolygonTools::simplifyAllSubpaths({winding});
    ASSERT_EQ(merged.shapes.size(), 1);
    EXPECT_TRUE(merged.shapes[0].holes.isEmpty());
    EXPECT_EQ(merged.fillRule, 0);
    EXPECT_TRUE(QPolygonTools::simplifyAllSubpaths({}).shapes.isEmpty());
}

TEST(Shapes, Merging)
{
    const Shape a(square(0, 10), {});
    EXPECT_FALSE(QPolygonTools::merged(a, Shape(square(20, 30), {})).first);
    const Shape b(square(5, 15), {});
    const auto m = QPolygonTools::merged(a, b);
    ASSERT_TRUE(m.first);
    EXPECT_EQ(m.second.size(), 1);
    EXPECT_EQ(m.second[0].boundingRect, QRectF(0, 0, 15, 15));
    EXPECT_TRUE(m.second[0].holes.isEmpty());
    // These outlines overlap just like the pair above, but their reversed winding makes the merge
    // report false.
    EXPECT_FALSE(QPolygonTools::merged(Shape(squareReversed(0, 10), {}), Shape(squareReversed(5, 15), {})).first);
    // Bounding boxes overlap, outlines do not.
    const Shape tri1(poly({{0, 0}, {10, 0}, {0, 10}, {0, 0}}), {});
    // The first triangle ends at x + y = 10 and this one begins at x + y = 16, so they stay apart
    // inside their overlapping boxes.
    const Shape tri2(poly({{10, 10}, {6, 10}, {10, 6}, {10, 10}}), {});
    EXPECT_FALSE(QPolygonTools::merged(tri1, tri2).first);

    const Shape ring(square(0, 10), {square(2, 8)});
    // The small square floats inside the hole without touching the ring. merged() accepts it and
    // the hole count rises to 2, while Shape::merge refuses the same pair and leaves the ring
    // unchanged.
    const auto withSmall = QPolygonTools::merged(ring, Shape(square(4, 6), {}));
    ASSERT_TRUE(withSmall.first);
    EXPECT_EQ(withSmall.second[0].outline.boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(withSmall.second[0].holes.size(), 2);
    Shape inPlace = ring;
    EXPECT_FALSE(inPlace.merge(Shape(square(4, 6), {})));
    EXPECT_EQ(inPlace.holes.size(), 1);
    Shape grows(square(0, 10), {});
    EXPECT_TRUE(grows.merge(b));
    EXPECT_EQ(grows.boundingRect, QRectF(0, 0, 15, 15));
}

TEST(SubPaths, ConstructionAndSeparation)
{
    // The braces keep this an object definition; with empty parentheses the line could be read as
    // a function declaration.
    const SubPath none{BezierTools::Path{}, QTransform{}};
    EXPECT_TRUE(none.shapes.isEmpty());
    EXPECT_TRUE(none.polygons().isEmpty());
    EXPECT_TRUE(none.toPainterPath().isEmpty());
    EXPECT_TRUE(SubPath::separate(none).isEmpty());

    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(10, 0);
    const SubPath fromLine(BezierTools::fromPainterPath(line), QTransform::fromTranslate(1, 0));
    ASSERT_EQ(fromLine.shapes.size(), 1);
    // The transform shifts x by 1, and the open line is closed by going back to its start, which
    // gives a ring without area.
    EXPECT_EQ(fromLine.shapes[0].outline, poly({{1, 0}, {11, 0}, {1, 0}}));

    const SubPath sp(QVector<Shape>{Shape(square(0, 10), {square(1, 2), square(3, 4)}), Shape(square(20, 30), {}),
                                    Shape(square(40, 50), {})},
                     1);
    // Each outline is followed by its own holes: 1 + 2 + 1 + 1 = 5 polygons, so index 3 is the
    // second shape's outline.
    EXPECT_EQ(sp.polygons().size(), 5);
    EXPECT_EQ(sp.polygons()[3], square(20, 30));
    // The painter path uses odd-even filling although this subpath has fill rule 1. The separated
    // parts below do keep the 1.
    EXPECT_EQ(sp.toPainterPath().fillRule(), Qt::OddEvenFill);
    const QList<SubPath> parts = SubPath::separate(sp);
    ASSERT_EQ(parts.size(), 3);
    for (const SubPath &p : parts) {
        EXPECT_EQ(p.shapes.size(), 1);
        EXPECT_EQ(p.fillRule, 1);
    }
    Shape s;
    s.setOutline(QPolygonF());
    // The box follows the outline, so adding a hole directly to the list does not widen it.
    s.holes.append(square(0, 1));
    EXPECT_TRUE(s.boundingRect.isNull());
}
