#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/beziertools.h"
#include "common/utilities/vector/qpolygontools.h"

#include "tests/common/utilities/vector/testpaths.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <random>

using namespace BezierTools;

namespace {

QPainterPath rectPath(double x0, double y0, double x1, double y1)
{
    QPainterPath p;
    p.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return p;
}

Path rect(double x0, double y0, double x1, double y1)
{
    return fromPainterPath(rectPath(x0, y0, x1, y1));
}

// Area by fine flattening, each section on its own, odd-even over the
// sections so that holes subtract when nested.
double area(const Path &p)
{
    QPainterPath qp = toPainterPath(closedSectionsOnly(p));
    qp.setFillRule(Qt::OddEvenFill);
    // Even-odd area via shoelace over every sub-polygon: signs are not
    // consistent between sections, so use the polygon fill through Qt.
    const QList<QPolygonF> polys = qp.toSubpathPolygons();
    // Sample on a fine grid to measure the even-odd area robustly.
    const QRectF box = qp.boundingRect();
    if (box.isEmpty())
        return 0;
    const int n = 400;
    const double dx = box.width() / n, dy = box.height() / n;
    int inside = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (qp.contains(QPointF(box.left() + (i + 0.5) * dx, box.top() + (j + 0.5) * dy)))
                ++inside;
    (void)polys;
    return inside * dx * dy;
}

} // namespace

TEST(ClipPath, EmptyAndDisjointInputs)
{
    const Path a = rect(0, 0, 10, 10);
    EXPECT_TRUE(clipPath(a, Path(), IntersectAreas).isEmpty());
    EXPECT_EQ(clipPath(a, Path(), SubtractAreas).closedSections.size(), 1u);
    EXPECT_EQ(clipPath(Path(), a, Unite).closedSections.size(), 1u);
    const Path far = rect(100, 100, 110, 110);
    const Path united = clipPath(a, far, Unite);
    EXPECT_EQ(united.closedSections.size(), 2u);
    EXPECT_FALSE(united.windingFill);
    EXPECT_TRUE(clipPath(a, far, IntersectAreas).isEmpty());
    EXPECT_EQ(clipPath(a, far, SubtractAreas).closedSections.size(), 1u);
}

TEST(ClipPath, OverlappingSquares)
{
    const Path a = rect(0, 0, 10, 10);
    const Path b = rect(5, 5, 15, 15);
    const Path inter = clipPath(a, b, IntersectAreas);
    ASSERT_EQ(inter.closedSections.size(), 1u);
    EXPECT_NEAR(area(inter), 25, 0.5);
    const Path sub = clipPath(a, b, SubtractAreas);
    ASSERT_EQ(sub.closedSections.size(), 1u);
    EXPECT_NEAR(area(sub), 75, 0.5);
    const Path uni = clipPath(a, b, Unite);
    ASSERT_EQ(uni.closedSections.size(), 1u);
    EXPECT_NEAR(area(uni), 175, 0.5);
}

namespace {

// Area of a path filled odd-even, by fine flattening and Clipper's union.
double exactArea(const Path &p)
{
    QList<QPolygonF> polys;
    for (const QPolygonF &poly : toPolygons(closedSectionsOnly(p), 0.0001))
        polys.append(poly);
    double total = 0;
    for (const QPolygonF &poly : QPolygonTools::united(polys, 0)) {
        double s = 0;
        for (int i = 1; i < poly.size(); ++i)
            s += poly[i - 1].x() * poly[i].y() - poly[i].x() * poly[i - 1].y();
        total += s / 2;
    }
    return std::abs(total);
}

// A closed, star-shaped path of cubic segments around a centre.
Path randomBlob(std::mt19937 &rng, QPointF centre)
{
    std::uniform_real_distribution<double> radius(20, 35);
    std::uniform_int_distribution<int> count(3, 7);
    const int n = count(rng);
    std::vector<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = radius(rng);
        pts.push_back(centre + QPointF(r * std::cos(a), r * std::sin(a)));
    }
    QPainterPath qp(pts[0]);
    for (int i = 0; i < n; ++i) {
        const QPointF p0 = pts[i], p3 = pts[(i + 1) % n];
        const QPointF prev = pts[(i + n - 1) % n], next = pts[(i + 2) % n];
        qp.cubicTo(p0 + (p3 - prev) / 6, p3 - (next - p0) / 6, p3);
    }
    return fromPainterPath(qp);
}

double distanceToOutline(const QPointF &p, const Path &path)
{
    double best = std::numeric_limits<double>::max();
    for (const QPolygonF &poly : toPolygons(path, 0.0001))
        for (int i = 1; i < poly.size(); ++i)
            best = std::min(best, PointComparison::distanceToSegment(p, QLineF(poly[i - 1], poly[i])));
    return best;
}

} // namespace

TEST(ClipPath, RandomBlobsSatisfyAreaIdentitiesAndContainment)
{
    std::mt19937 rng(2024);
    std::uniform_real_distribution<double> offset(-30, 30);
    for (int i = 0; i < 40; ++i) {
        const Path a = randomBlob(rng, QPointF(0, 0));
        const Path b = randomBlob(rng, QPointF(offset(rng), offset(rng)));
        ASSERT_EQ(a.closedSections.size(), 1u);
        const double areaA = exactArea(a), areaB = exactArea(b);
        const Path uni = clipPath(a, b, Unite);
        const Path inter = clipPath(a, b, IntersectAreas);
        const Path diff = clipPath(a, b, SubtractAreas);
        const double u = exactArea(uni), n = exactArea(inter), d = exactArea(diff);
        const double tolerance = 0.005 * (areaA + areaB);
        EXPECT_NEAR(u + n, areaA + areaB, tolerance) << "pair " << i;
        EXPECT_NEAR(d + n, areaA, tolerance) << "pair " << i;
        // No point of A - B lies strictly inside B.
        QPainterPath qb = toPainterPath(b);
        for (const QPolygonF &poly : toPolygons(diff, 0.2))
            for (const QPointF &p : poly)
                if (qb.contains(p))
                    EXPECT_LT(distanceToOutline(p, b), 0.05) << "pair " << i;
        // Every result section is closed and starts a sub-path.
        for (const PathSection &s : uni.closedSections) {
            EXPECT_TRUE(s.segments.front()->startsSubpath);
            EXPECT_EQ(s.start(), s.end());
        }
    }
}

TEST(ClipPath, OutlinesAndOpenSections)
{
    const Path a = rect(0, 0, 10, 10);
    const Path big = rect(-5, -5, 20, 20);
    const Path inside = clipPath(a, big, OutlinesInside);
    EXPECT_TRUE(inside.closedSections.empty());
    EXPECT_EQ(inside.openSections.size(), 1u);
    EXPECT_TRUE(clipPath(a, big, OutlinesOutside).isEmpty());

    // Square A with an open line crossing B: Intersect keeps the part inside B.
    Path withLine = rect(0, 0, 10, 10);
    withLine.openSections = fromPainterPath(polylinePath({{-2, 7}, {12, 7}})).openSections;
    const Path b = rect(5, 5, 15, 15);
    const Path clipped = clipPath(withLine, b, Intersect);
    ASSERT_EQ(clipped.openSections.size(), 1u);
    EXPECT_NEAR(clipped.openSections[0].start().x(), 5, 1e-9);
    EXPECT_NEAR(clipped.openSections[0].end().x(), 12, 1e-9);
    EXPECT_EQ(clipped.closedSections.size(), 1u);
    EXPECT_TRUE(clipPath(withLine, b, IntersectAreas).openSections.empty());
    // Unite keeps A's open sections, cut where they cross B.
    EXPECT_GE(clipPath(withLine, b, Unite).openSections.size(), 2u);

    // An open piece lying on B's boundary.
    Path onEdge;
    onEdge.openSections = fromPainterPath(polylinePath({{5, 5}, {5, 15}})).openSections;
    EXPECT_EQ(clipPath(onEdge, b, Intersect).openSections.size(), 1u);
    EXPECT_EQ(clipPath(onEdge, b, OutlinesInside).openSections.size(), 1u);
    EXPECT_TRUE(clipPath(onEdge, b, OutlinesOutside).openSections.empty());
}

TEST(ClipPath, PiecesOfBInsideA)
{
    const Path a = rect(0, 0, 20, 20);
    const Path hole = rect(5, 5, 10, 10);
    // B entirely inside A: Unite drops it, SubtractAreas keeps it as a hole.
    const Path uni = clipPath(a, hole, Unite);
    EXPECT_EQ(uni.closedSections.size(), 1u);
    const Path sub = clipPath(a, hole, SubtractAreas);
    EXPECT_EQ(sub.closedSections.size(), 2u);
    EXPECT_NEAR(exactArea(sub), 400 - 25, 0.5);
    EXPECT_NEAR(exactArea(clipPath(a, hole, IntersectAreas)), 25, 0.5);
}

TEST(ClipPath, InvalidOperator)
{
    const Path a = rect(0, 0, 10, 10);
    EXPECT_EQ(clipPath(a, Path(), static_cast<PathOperator>(6)).closedSections.size(), 1u);
    EXPECT_TRUE(clipPath(a, rect(50, 50, 60, 60), static_cast<PathOperator>(6)).isEmpty());
    EXPECT_DEATH(clipPath(a, rect(5, 5, 15, 15), static_cast<PathOperator>(6)), "Invalid evaluator: 6");
}

TEST(ClipPainterPath, EqualAndEmptyInputs)
{
    const QPainterPath a = rectPath(0, 0, 10, 10);
    const int subtract = SubtractAreas, intersect = IntersectAreas, unite = Unite;
    EXPECT_TRUE(clipPainterPath(a, a, &subtract).isEmpty());
    EXPECT_EQ(clipPainterPath(a, a, &intersect), a);
    EXPECT_EQ(clipPainterPath(a, QPainterPath(), &intersect), a);
    EXPECT_EQ(clipPainterPath(QPainterPath(), a, &unite), a);
    const QPainterPath r = clipPainterPath(a, rectPath(5, 5, 15, 15), &intersect);
    EXPECT_NEAR(r.boundingRect().width(), 5, 1e-9);
}

TEST(ResolveSelfIntersections, SimpleNestedAndFigureEight)
{
    Path simple = rect(0, 0, 10, 10);
    simple.windingFill = true;
    simple.resolveSelfIntersections();
    EXPECT_FALSE(simple.windingFill);
    EXPECT_EQ(simple.closedSections.size(), 1u);

    QPainterPath nested;
    nested.addRect(0, 0, 20, 20);
    nested.addRect(5, 5, 10, 10); // same direction
    nested.setFillRule(Qt::WindingFill);
    const Path resolved = resolvedPath(fromPainterPath(nested));
    ASSERT_EQ(resolved.closedSections.size(), 1u);
    EXPECT_NEAR(resolved.boundingRect().width(), 20, 1e-9);
    EXPECT_FALSE(resolved.windingFill);

    QPainterPath eight = polylinePath({{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}});
    eight.setFillRule(Qt::WindingFill);
    const Path lobes = resolvedPath(fromPainterPath(eight));
    EXPECT_FALSE(lobes.closedSections.empty());
    EXPECT_NEAR(exactArea(lobes), 50, 0.5);
    EXPECT_EQ(resolvedPainterPath(rectPath(0, 0, 1, 1)), rectPath(0, 0, 1, 1)); // odd-even: unchanged
}

namespace {

// Share of sample points on a grid over the box where the two paths disagree
// about containment (each read with its own fill rule).
double disagreement(const QPainterPath &ours, const QPainterPath &reference, const QRectF &box)
{
    const int n = 300;
    int differ = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const QPointF pt(box.left() + (i + 0.37) * box.width() / n, box.top() + (j + 0.61) * box.height() / n);
            differ += ours.contains(pt) != reference.contains(pt) ? 1 : 0;
        }
    return double(differ) / (n * n);
}

} // namespace

// Shapes whose outline comes back to its start halfway along (the two lobes
// of a symmetrical figure eight or bow tie, once resolved, make one such
// section) are cut like any other: a white rectangle over one erases it,
// and every operation gives the region Qt's path operations give.
TEST(ClipPath, ShapesThatPassTheirStartHalfWayAreCutLikeAnyOther)
{
    QPainterPath eight = polylinePath({{10, 10}, {40, 40}, {40, 10}, {10, 40}, {10, 10}});
    eight.setFillRule(Qt::WindingFill);
    QPainterPath oddEvenEight = eight;
    oddEvenEight.setFillRule(Qt::OddEvenFill);
    QPainterPath bowTie;
    bowTie.setFillRule(Qt::WindingFill);
    bowTie.moveTo(50, 50);
    bowTie.cubicTo(70, 20, 90, 20, 90, 50);
    bowTie.cubicTo(90, 80, 70, 80, 50, 50);
    bowTie.cubicTo(30, 20, 10, 20, 10, 50);
    bowTie.cubicTo(10, 80, 30, 80, 50, 50);
    // Four loops from one point, the outline passing it at each quarter.
    QPainterPath clover = polylinePath({{50, 50}, {80, 40}, {80, 60}, {50, 50}, {60, 80}, {40, 80}, {50, 50},
                                        {20, 60}, {20, 40}, {50, 50}, {40, 20}, {60, 20}, {50, 50}});
    clover.setFillRule(Qt::WindingFill);
    const std::vector<std::pair<std::string, QPainterPath>> shapes = {{"figure eight, winding", eight},
                                                                      {"figure eight, odd-even", oddEvenEight},
                                                                      {"bow tie of curves", bowTie},
                                                                      {"four loops from one point", clover}};
    const QPainterPath page = rectPath(0, 0, 200, 150);
    const QPainterPath band = rectPath(25, 0, 35, 150); // through both lobes
    const QRectF box(-5, -5, 210, 160);
    for (const auto &[name, shape] : shapes) {
        EXPECT_TRUE(closedSectionsOnly(clipPath(fromPainterPath(shape), fromPainterPath(page), SubtractAreas)).isEmpty())
            << name;
        for (const auto &[clipName, clip] : {std::pair{"the page", page}, std::pair{"a band", band}}) {
            const std::string what = name + ", " + clipName;
            const auto ours = [&](PathOperator op) {
                return toPainterPath(closedSectionsOnly(clipPath(fromPainterPath(shape), fromPainterPath(clip), op)));
            };
            EXPECT_LT(disagreement(ours(IntersectAreas), shape.intersected(clip), box), 0.002) << what;
            EXPECT_LT(disagreement(ours(SubtractAreas), shape.subtracted(clip), box), 0.002) << what;
            EXPECT_LT(disagreement(ours(Unite), shape.united(clip), box), 0.002) << what;
        }
    }
}

// Paths of many sections (rings overlapping their neighbours in every
// direction, in rows far apart and close together) take the search for
// touching sections through rows of boxes; the result must still be the
// region the winding rule gives.
TEST(ResolveSelfIntersections, ManyOverlappingSectionsKeepTheirRegion)
{
    QPainterPath rings;
    rings.setFillRule(Qt::WindingFill);
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col)
            rings.addEllipse(QPointF(col * 8.0 + (row % 2) * 4.0, row * (row < 6 ? 7.0 : 30.0)), 6, 6);
    rings.addRect(QRectF(-10, -10, 120, 3)); // one long box across many others
    const QPainterPath resolved = toPainterPath(resolvedPath(fromPainterPath(rings)));
    QPainterPath oddEven = resolved;
    oddEven.setFillRule(Qt::OddEvenFill);
    EXPECT_LT(disagreement(oddEven, rings, rings.boundingRect()), 0.002);

    QPainterPath circle;
    circle.addEllipse(QPointF(45, 150), 40, 120);
    const QPainterPath cut =
        toPainterPath(clipPath(fromPainterPath(rings), fromPainterPath(circle), IntersectAreas));
    QPainterPath cutOddEven = cut;
    cutOddEven.setFillRule(Qt::OddEvenFill);
    EXPECT_LT(disagreement(cutOddEven, rings.intersected(circle), rings.boundingRect()), 0.002);
}

namespace {

// Every element of the two paths the same, point for point.
void expectSameElements(const QPainterPath &got, const QPainterPath &expected, const std::string &what)
{
    ASSERT_EQ(got.elementCount(), expected.elementCount()) << what;
    EXPECT_EQ(got.fillRule(), expected.fillRule()) << what;
    for (int i = 0; i < got.elementCount(); ++i) {
        const QPainterPath::Element a = got.elementAt(i), b = expected.elementAt(i);
        EXPECT_EQ(a.type, b.type) << what << ", element " << i;
        EXPECT_EQ(a.x, b.x) << what << ", element " << i;
        EXPECT_EQ(a.y, b.y) << what << ", element " << i;
    }
}

// The same sections, open and closed, the same fill rule, and the same
// points where a later flattening at the clip's tolerance reads them (a
// segment keeps the flattening that the cut made of it).
void expectSamePaths(const Path &got, const Path &expected, const std::string &what)
{
    EXPECT_EQ(got.windingFill, expected.windingFill) << what;
    EXPECT_EQ(got.closedSections.size(), expected.closedSections.size()) << what;
    EXPECT_EQ(got.openSections.size(), expected.openSections.size()) << what;
    expectSameElements(toPainterPath(got), toPainterPath(expected), what);
    const QVector<QPointF> gotPoints = flattenPath(got, 0.2, 0), expectedPoints = flattenPath(expected, 0.2, 0);
    ASSERT_EQ(gotPoints.size(), expectedPoints.size()) << what;
    for (int i = 0; i < gotPoints.size(); ++i)
        EXPECT_EQ(gotPoints[i], expectedPoints[i]) << what << ", flattened point " << i;
}

// Two winding-filled cases both cut tables start from: overlapping rings, and
// nested squares (the inner one drawn the same way round: gone once resolved)
// beside a square with a round hole.
void addRingsAndNestedSquares(std::vector<std::pair<std::string, QPainterPath>> &cases)
{
    QPainterPath rings;
    rings.setFillRule(Qt::WindingFill);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
            rings.addEllipse(QPointF(20 + col * 8.0 + (row % 2) * 4.0, 20 + row * 7.0), 6, 6);
    cases.emplace_back("overlapping rings, winding", rings);
    QPainterPath nested;
    nested.setFillRule(Qt::WindingFill);
    nested.addRect(10, 10, 40, 40);
    nested.addRect(20, 20, 10, 10);
    nested.addRect(60, 10, 20, 20);
    nested.addEllipse(QPointF(70, 20), 5, 5);
    cases.emplace_back("nested squares and a hole, winding", nested);
}

} // namespace

// A path that lies well inside an upright rectangle (as nearly everything on
// a page lies inside its page clip) is cut as when the same rectangle is
// drawn with a fifth corner on one edge, which takes the cut its whole way:
// the same sections, in the same order, whatever the path holds.
TEST(ClipPath, InsideAnUprightRectangleAsInsideTheSameAreaDrawnOtherwise)
{
    std::mt19937 rng(7);
    std::vector<std::pair<std::string, QPainterPath>> cases;
    addRingsAndNestedSquares(cases);
    QPainterPath blobs = toPainterPath(randomBlob(rng, QPointF(50, 50)));
    blobs.addPath(toPainterPath(randomBlob(rng, QPointF(70, 60))));
    blobs.addPath(toPainterPath(randomBlob(rng, QPointF(120, 40))));
    cases.emplace_back("random blobs, odd-even", blobs);
    QPainterPath windingBlobs = blobs;
    windingBlobs.setFillRule(Qt::WindingFill);
    cases.emplace_back("random blobs, winding", windingBlobs);
    QPainterPath eight = polylinePath({{10, 10}, {40, 40}, {40, 10}, {10, 40}, {10, 10}});
    eight.setFillRule(Qt::WindingFill);
    cases.emplace_back("a figure eight", eight);
    QPainterPath twice;
    twice.setFillRule(Qt::WindingFill);
    twice.addEllipse(QPointF(50, 50), 20, 20);
    twice.addEllipse(QPointF(50, 50), 20, 20);
    cases.emplace_back("one circle drawn twice", twice);
    QPainterPath open = polylinePath({{10, 10}, {100, 30}, {20, 80}});
    open.moveTo(30, 30);
    open.cubicTo(90, 10, 10, 90, 120, 100);
    open.addRect(50, 50, 20, 20);
    open.addRect(70, 70, 1e-5, 1e-5); // all but a point
    cases.emplace_back("open lines and curves beside closed ones", open);
    QPainterPath close;
    close.addEllipse(QPointF(60, 60), 30, 30);
    close.addEllipse(QPointF(60, 60), 29.9, 29.9); // crossings closer than the flattening's tolerance
    cases.emplace_back("two rings a tenth apart, odd-even", close);
    QPainterPath closeWinding = close;
    closeWinding.setFillRule(Qt::WindingFill);
    cases.emplace_back("two rings a tenth apart, winding", closeWinding);
    cases.emplace_back("at the rectangle's edge but for the margin", rectPath(3.01, 3.01, 196.99, 146.99));
    cases.emplace_back("into the margin", rectPath(2.5, 10, 100, 100));
    cases.emplace_back("over the edge", rectPath(-10, 10, 100, 100));

    // The same area, 200 x 150 from the origin, clockwise and counter-clockwise
    // from other corners, and with the winding rule.
    QPainterPath up = polylinePath({{0, 150}, {200, 150}, {200, 0}, {0, 0}});
    up.closeSubpath();
    QPainterPath windingRect = rectPath(0, 0, 200, 150);
    windingRect.setFillRule(Qt::WindingFill);
    const std::vector<std::pair<std::string, QPainterPath>> rectangles = {
        {"clockwise", rectPath(0, 0, 200, 150)}, {"counter-clockwise", up}, {"winding", windingRect}};
    QPainterPath fivePoints = polylinePath({{0, 0}, {200, 0}, {200, 75}, {200, 150}, {0, 150}});
    fivePoints.closeSubpath();

    for (const auto &[name, path] : cases)
        for (const auto &[rectName, rectangle] : rectangles)
            for (const PathOperator op : {Intersect, IntersectAreas}) {
                const std::string what = name + ", " + rectName + (op == Intersect ? ", intersect" : ", areas");
                const Path got = clipPath(fromPainterPath(path), fromPainterPath(rectangle), op);
                const Path expected = clipPath(fromPainterPath(path), fromPainterPath(fivePoints), op);
                EXPECT_FALSE(got.isEmpty()) << what;
                expectSamePaths(got, expected, what);
            }
}


// A cut that resolves its path first reuses the lines its resolution sorted
// for the sections it leaves whole; it comes out as the cut of the path
// resolved beforehand, where the cut sorts every section's lines itself: the
// same sections, in the same order, with the same flattening.
TEST(ClipPath, CutAfterItsResolutionAsCutOfTheResolvedPath)
{
    std::mt19937 rng(5);
    std::vector<std::pair<std::string, QPainterPath>> cases;
    addRingsAndNestedSquares(cases);
    QPainterPath blobs = toPainterPath(randomBlob(rng, QPointF(50, 50)));
    blobs.addPath(toPainterPath(randomBlob(rng, QPointF(70, 60))));
    blobs.addPath(toPainterPath(randomBlob(rng, QPointF(60, 40))));
    blobs.setFillRule(Qt::WindingFill);
    cases.emplace_back("random blobs", blobs);
    // Crossings closer than the flattening's tolerance: the resolution's
    // scan lines flatten these rings finer, so the cut finds other points
    // in their segments than those its resolution sorted.
    QPainterPath close;
    close.setFillRule(Qt::WindingFill);
    close.addEllipse(QPointF(60, 60), 30, 30);
    close.addEllipse(QPointF(60, 60), 29.9, 29.9);
    close.addEllipse(QPointF(75, 60), 10, 10);
    cases.emplace_back("two rings a tenth apart and one across", close);
    QPainterPath open = polylinePath({{10, 10}, {100, 30}, {20, 80}});
    open.addRect(30, 50, 20, 20);
    open.addRect(35, 55, 20, 20);
    open.setFillRule(Qt::WindingFill);
    cases.emplace_back("open lines beside overlapping squares", open);

    QPainterPath rectangle = rectPath(40, 0, 200, 150); // cuts through every case
    QPainterPath circle;
    circle.addEllipse(QPointF(60, 45), 25, 30);
    const std::vector<std::pair<std::string, QPainterPath>> clips = {{"rectangle", rectangle}, {"circle", circle}};

    for (const auto &[name, path] : cases)
        for (const auto &[clipName, clip] : clips)
            for (const PathOperator op : {Intersect, IntersectAreas, SubtractAreas}) {
                const std::string what = name + ", " + clipName + ", operator " + std::to_string(int(op));
                const Path got = clipPath(fromPainterPath(path), fromPainterPath(clip), op);
                const Path expected = clipPath(resolvedPath(fromPainterPath(path)), fromPainterPath(clip), op);
                EXPECT_FALSE(got.isEmpty()) << what;
                expectSamePaths(got, expected, what);
            }
}

namespace {

// The rectangle with an empty side inserted at one corner: the same area
// and the same edges, drawn the same way, but no longer four sides, so a cut
// by it takes the scan lines whatever the path holds. Filled odd-even, as a
// cut finds any rectangle once it has looked for its crossings (the empty
// side would have it resolve a winding one further).
Path withEmptySideAt(const Path &rectangle, const QPointF &corner)
{
    std::vector<PathSegment *> segments;
    for (const PathSegment *seg : rectangle.closedSections.front().segments) {
        segments.push_back(seg->clone());
        if (seg->end() == corner)
            segments.push_back(new Line(corner, corner));
    }
    Path out;
    out.closedSections.emplace_back(std::move(segments));
    return out;
}

} // namespace

// Open lines cut by an upright rectangle come out as when the same area is
// drawn so that the cut takes its scan lines: the same pieces, in the same
// order and direction, whichever way each piece lies. Random polylines
// across the rectangle, on a grid that puts many vertices on its edges,
// lines along the edges and through the corners, shallow crossings, tiny
// and empty steps, curves among the lines, and closed lines cut as outlines.
TEST(ClipPath, OpenLinesByARectangleAsByTheSameAreaDrawnOtherwise)
{
    // The right edge lies off the grid, and no case comes near the top
    // right corner, where the other way of drawing the rectangle has its
    // empty side.
    const double x0 = 10, y0 = 20, x1 = 113.7, y1 = 80;
    QPainterPath upright = rectPath(x0, y0, x1, y1);
    QPainterPath backwards = polylinePath({{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
    backwards.closeSubpath();
    QPainterPath winding = upright;
    winding.setFillRule(Qt::WindingFill);
    const std::vector<std::pair<std::string, Path>> rectangles = {{"clockwise", fromPainterPath(upright)},
                                                                  {"counter-clockwise", fromPainterPath(backwards)},
                                                                  {"winding", fromPainterPath(winding)}};

    std::mt19937 rng(11);
    std::uniform_real_distribution<double> x(-10, 130), y(0, 100), unit(0, 1);
    std::uniform_int_distribution<int> gridX(0, 14), gridY(0, 10), count(2, 12), kind(0, 9);
    auto point = [&](bool onGrid) {
        return onGrid ? QPointF(gridX(rng) * 10.0, gridY(rng) * 10.0) : QPointF(x(rng), y(rng));
    };
    std::vector<std::pair<std::string, QPainterPath>> cases;
    for (int n = 0; n < 400; ++n) {
        QPainterPath p;
        const int lines = 1 + n % 6;
        for (int l = 0; l < lines; ++l) {
            const bool onGrid = n % 3 == 0;
            QPointF at = point(onGrid);
            p.moveTo(at);
            for (int k = count(rng); k > 0; --k) {
                const int how = kind(rng);
                if (how == 0) {
                    p.lineTo(at); // an empty step
                } else if (how == 1) {
                    at += QPointF(unit(rng) * 0.04, unit(rng) * 0.04); // a tiny one
                    p.lineTo(at);
                } else if (how == 2 && n % 5 == 4) {
                    const QPointF end = point(onGrid);
                    p.cubicTo(point(false), point(false), end);
                    at = end;
                } else if (how == 3) {
                    // Along or onto an edge.
                    at = unit(rng) < 0.33 ? QPointF(x0, y(rng)) : QPointF(x(rng), unit(rng) < 0.5 ? y0 : y1);
                    p.lineTo(at);
                } else {
                    at = point(onGrid);
                    p.lineTo(at);
                }
            }
        }
        if (n % 7 == 6)
            p.closeSubpath();
        cases.emplace_back("random " + std::to_string(n), p);
    }
    // Designed cases: along an edge, through corners, touching an edge from
    // either side, shallow and steep crossings, a hatch across the rectangle.
    cases.emplace_back("along the top edge", polylinePath({{0, y0}, {60, y0}, {60, 50}}));
    cases.emplace_back("through two corners", polylinePath({{0, 10}, {x0, y0}, {x1, y1}, {120, 90}}));
    cases.emplace_back("touching from inside", polylinePath({{50, 50}, {x1, 50}, {60, 60}}));
    cases.emplace_back("touching from outside", polylinePath({{120, 30}, {x1, 50}, {120, 70}}));
    cases.emplace_back("touching the bottom from outside", polylinePath({{40, 90}, {50, y1}, {60, 90}}));
    cases.emplace_back("shallow across the left edge", polylinePath({{0, 50}, {60, 50.01}}));
    cases.emplace_back("steep along the left edge", polylinePath({{x0 - 1e-3, 0}, {x0 + 1e-3, 100}}));
    // Within the fuzzy distance of an edge, where the scan lines take a
    // line's crossing as the edge's.
    cases.emplace_back("grazing across the left edge", polylinePath({{x0 - 1e-6, 0}, {x0 + 1e-6, 100}}));
    cases.emplace_back("just inside the left edge", polylinePath({{x0 + 3e-6, 0}, {x0 + 3e-6, 100}}));
    cases.emplace_back("just outside the left edge", polylinePath({{x0 - 3e-6, 0}, {x0 - 3e-6, 100}}));
    cases.emplace_back("just above the top edge", polylinePath({{0, y0 - 3e-6}, {60, y0 - 3e-6}, {60, 50}}));
    cases.emplace_back("ending on an edge", polylinePath({{50, 50}, {50, y1}}));
    cases.emplace_back("a short piece inside", polylinePath({{x0 - 1, 50}, {x0 + 0.02, 50}}));
    QPainterPath hatch;
    for (int i = 0; i < 60; ++i) {
        hatch.moveTo(-5 + i * 2.2, -5);
        hatch.lineTo(-5 + i * 2.2 + 40, 105);
    }
    cases.emplace_back("a hatch", hatch);
    QPainterPath square = rectPath(30, 10, 70, 50);
    cases.emplace_back("a closed square over the top edge", square);

    for (const auto &[name, path] : cases)
        for (const auto &[rectName, rectangle] : rectangles)
            for (const PathOperator op : {Intersect, OutlinesInside, OutlinesOutside}) {
                // Closed lines are cut as lines by the outline operators;
                // intersected, their areas keep pieces of the rectangle.
                if (op == Intersect && !fromPainterPath(path).closedSections.empty())
                    continue;
                const std::string what = name + ", " + rectName + ", operator " + std::to_string(int(op));
                const Path got = clipPath(fromPainterPath(path), rectangle, op);
                const Path expected = clipPath(fromPainterPath(path), withEmptySideAt(rectangle, {x1, y0}), op);
                expectSamePaths(got, expected, what);
                if (::testing::Test::HasFailure())
                    return;
            }
}
