/*
 * Checks path editing, path ordering and per-point direction data by building small QPainterPath
 * objects and comparing exact results. The two list helpers turn a path into its coordinates or
 * its element codes, so an expectation can fix geometry and structure separately. Ordering tests
 * run from nearest-end sorting of plain paths, through chunks and a stopped sort, to nested
 * shapes. No state passes between tests, and their inputs are small enough to trace by hand.
 */
#include "common/utilities/vector/qpainterpathtools.h"

#include "tests/common/utilities/vector/testpaths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>

#include <atomic>
#include <cmath>

using PT = QPainterPathTools;

namespace {
// addRect writes five elements, a move and four lines, the last one returning to the start, so the
// square counts as a closed subpath.
QPainterPath squarePath(double x, double y, double size)
{
    QPainterPath p;
    p.addRect(x, y, size, size);
    return p;
}

// Curve handles are elements too and appear in this list, so a single cubic yields four points.
std::vector<QPointF> points(const QPainterPath &p)
{
    std::vector<QPointF> out;
    for (int i = 0; i < p.elementCount(); ++i)
        out.emplace_back(p.elementAt(i).x, p.elementAt(i).y);
    return out;
}

// The codes are Qt's element types: 0 move, 1 line, 2 first curve handle, 3 the second handle and
// the curve end.
std::vector<int> types(const QPainterPath &p)
{
    std::vector<int> out;
    for (int i = 0; i < p.elementCount(); ++i)
        out.push_back(p.elementAt(i).type);
    return out;
}
} // namespace

TEST(PathEditing, SplitAndDuplicates)
{
    QPainterPath p = polylinePath({{0, 0}, {1, 0}});
    p.moveTo(5, 5);
    p.cubicTo(6, 6, 7, 6, 8, 5);
    p.moveTo(10, 10);
    p.lineTo(11, 10);
    const QList<QPainterPath> parts = PT::pathDlmByMoveTo(p);
    ASSERT_EQ(parts.size(), 3);
    // The middle part must hold its own move and the whole cubic. Splitting inside the 2, 3, 3 run
    // would leave handles without their curve.
    EXPECT_EQ(types(parts[1]), (std::vector<int>{0, 2, 3, 3}));
    EXPECT_TRUE(PT::pathDlmByMoveTo(QPainterPath()).isEmpty());

    EXPECT_EQ(points(PT::removeDuplicatePoints(polylinePath({{0, 0}, {1, 0}, {1, 0}, {2, 0}}))),
              (std::vector<QPointF>{{0, 0}, {1, 0}, {2, 0}}));
    // The second subpath starts where the first ends. Its move is the duplicate, so dropping it
    // welds both into one polyline, as the codes 0, 1, 1 show.
    QPainterPath joined = polylinePath({{0, 0}, {1, 0}});
    joined.moveTo(1, 0);
    joined.lineTo(2, 0);
    EXPECT_EQ(types(PT::removeDuplicatePoints(joined)), (std::vector<int>{0, 1, 1}));
    // Qt's fuzzy zero test ends at 1e-12. A gap of 2e-12 is just beyond it, so both points must
    // survive.
    EXPECT_EQ(PT::removeDuplicatePoints(polylinePath({{0, 0}, {0, 2e-12}})).elementCount(), 2);
    const QPainterPath single(QPointF(3, 3));
    EXPECT_EQ(PT::removeDuplicatePoints(single), single);
}

TEST(PathEditing, RemoveElementAt)
{
    const QPainterPath p = polylinePath({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Without a gap the neighbours are joined directly, here by a line from (1, 0) to (3, 0).
    const QPainterPath noGap = PT::removeElementAt(p, 2, false);
    EXPECT_EQ(points(noGap), (std::vector<QPointF>{{0, 0}, {1, 0}, {3, 0}}));
    EXPECT_EQ(types(noGap), (std::vector<int>{0, 1, 1}));
    // With a gap the path keeps four elements, but index 2 is now a move, which leaves two
    // separate two-point pieces.
    const QPainterPath gap = PT::removeElementAt(p, 2, true);
    EXPECT_EQ(types(gap), (std::vector<int>{0, 1, 0, 1}));
    // Index 0 of a longer path and an index one past the end both leave the path as it was.
    EXPECT_EQ(PT::removeElementAt(p, 0, false), p);
    EXPECT_EQ(PT::removeElementAt(p, 4, false), p);
    EXPECT_TRUE(PT::removeElementAt(QPainterPath(QPointF(1, 1)), 0, false).isEmpty());
    // The extra move makes index 4 valid, unlike in the call above, and removing it restores the
    // original path.
    QPainterPath trailing = p;
    trailing.moveTo(9, 9);
    EXPECT_EQ(PT::removeElementAt(trailing, 4, false), p);
    // Removing a curve's end point takes both handles along, because they mean nothing without it.
    // Only the starting move remains.
    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(1, 1, 2, 1, 3, 0);
    EXPECT_EQ(PT::removeElementAt(curve, 3, false).elementCount(), 1);
}

TEST(PathEditing, CloseTravelTouchingAndKinds)
{
    // Two open subpaths of three elements each. Closing adds one line to each, giving 3 + 1 + 3 +
    // 1 = 8, so index 3 is the first closing point.
    QPainterPath two = polylinePath({{0, 0}, {5, 0}, {5, 5}});
    two.moveTo(10, 0);
    two.lineTo(15, 0);
    two.lineTo(15, 5);
    const QPainterPath closed = PT::closeAllSubpaths(two);
    EXPECT_EQ(closed.elementCount(), 8);
    EXPECT_EQ(points(closed)[3], QPointF(0, 0));
    EXPECT_EQ(points(closed).back(), QPointF(10, 0));
    // The last point already equals the first, so no fifth element may be added.
    const QPainterPath already = polylinePath({{0, 0}, {5, 0}, {5, 5}, {0, 0}});
    EXPECT_EQ(PT::closeAllSubpaths(already).elementCount(), 4);

    // The points come in from-to pairs: the given position to the first start (0, 0), then the
    // first end (5, 5) to the next start (10, 0). No move follows the last subpath.
    const QPainterPath travel = PT::travelMovesPath(two, QPointF(-5, 0));
    EXPECT_EQ(points(travel), (std::vector<QPointF>{{-5, 0}, {0, 0}, {5, 5}, {10, 0}}));

    // Sharing the end point (10, 0) is what drops a path here. The other path crosses the
    // reference at (5, 0), away from the end points of both, and is kept.
    const QPainterPath ref = polylinePath({{0, 0}, {10, 0}});
    const QPainterPath sharing = polylinePath({{10, 0}, {10, 10}});
    const QPainterPath crossing = polylinePath({{5, -5}, {5, 5}});
    const auto kept = PT::pathsNotTouching({sharing, crossing}, ref);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], crossing);

    QPainterPath cubic(QPointF(0, 0));
    cubic.cubicTo(1, 1, 2, 1, 3, 0);
    EXPECT_EQ(PT::pointKind(cubic, 1), PT::FirstControl);
    EXPECT_EQ(PT::pointKind(cubic, 2), PT::SecondControl);
    EXPECT_EQ(PT::pointKind(cubic, 3), PT::CurveEnd);
    EXPECT_EQ(PT::onCurvePoints(cubic), (QVector<QPointF>{{0, 0}, {3, 0}}));
    EXPECT_TRUE(PT::hasCurves(cubic));
    EXPECT_EQ(PT::pathsWithoutCurves({cubic, ref}).size(), 1);
}

TEST(PathEditing, TextWriters)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("path.txt");
    PT::writePathToFile(file, polylinePath({{0, 0}, {1.5, 2}}), QIODevice::WriteOnly | QIODevice::Text);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The exact bytes fix the format: one line per element, the coordinates after a leading
    // number, and a newline after the last line too. The writer must have flushed its data before
    // returning for this read to see it.
    EXPECT_EQ(f.readAll(), QByteArray("0,0,0\n1,1.5,2\n"));
    PT::writePathsToFiles(dir.filePath("many"), {polylinePath({{0, 0}, {1, 1}}), polylinePath({{2, 2}, {3, 3}})}, true);
    EXPECT_TRUE(QFile::exists(dir.filePath("many.1")));
}

TEST(PathSorting, OptimizedOrder)
{
    EXPECT_TRUE(PT::sortPathsOptimized({}, QPointF()).empty());
    const QPainterPath far = polylinePath({{100, 0}, {110, 0}});
    const QPainterPath near = polylinePath({{5, 0}, {1, 0}}); // end nearer the start point
    const QPainterPath mid = polylinePath({{20, 0}, {30, 0}});
    // From (0, 0) the nearest end is (1, 0), so that path is reversed and finishes at (5, 0). Next
    // comes the start at 20, then the one at 100. The empty path is dropped, which is why four
    // inputs give three results.
    const auto sorted = PT::sortPathsOptimized({far, QPainterPath(), near, mid}, QPointF(0, 0));
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(points(sorted[0]).front(), QPointF(1, 0)); // reversed
    EXPECT_EQ(points(sorted[1]).front(), QPointF(20, 0));
    EXPECT_EQ(points(sorted[2]).front(), QPointF(100, 0));
    // Equal end distances keep the direction; equal candidates keep list order.
    const QPainterPath sym = polylinePath({{0, 5}, {0, -5}});
    // All four end points lie 5 away from the origin, so only the tie rules decide the result.
    const QPainterPath sym2 = polylinePath({{5, 0}, {-5, 0}});
    const auto ties = PT::sortPathsOptimized({sym, sym2}, QPointF(0, 0));
    EXPECT_EQ(points(ties[0]).front(), QPointF(0, 5));

    // Chunks order by their path members and keep their outlines.
    const std::vector<PT::PathChunk> chunks{{squarePath(0, 0, 1), polylinePath({{50, 0}, {60, 0}})},
                                            {squarePath(5, 5, 1), polylinePath({{2, 0}, {3, 0}})}};
    // The second chunk's path begins 2 away against 50 for the first, so it leads although its
    // outline lies farther from the origin.
    const auto ordered = PT::orderChunksOptimized(chunks, QPointF(0, 0));
    EXPECT_EQ(ordered[0].outline, squarePath(5, 5, 1));
    // A chunk with an empty outline keeps its place and direction.
    const std::vector<PT::PathChunk> withEmpty{{QPainterPath(), polylinePath({{90, 0}, {80, 0}})},
                                               {polylinePath({{9, 0}, {1, 0}}), polylinePath({{9, 0}, {1, 0}})}};
    // The second chunk has an end at distance 1, yet the chunk without an outline stays first. Its
    // path also still starts at 90, although its other end at 80 is nearer.
    const auto kept = PT::orderChunksOptimized(withEmpty, QPointF(0, 0));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(points(kept[0].path).front(), QPointF(90, 0));
}

// A sort told to stop gives up at once and loses no path: every path comes
// back, in the order given.
TEST(PathSorting, AStoppedSortReturnsEveryPathInTheOrderGiven)
{
    // The flag is set before either call. Unstopped, these inputs would be reordered: one square
    // lies inside another, and the last path has its nearer end at the back.
    const std::atomic<bool> stop{true};
    const std::vector<QPainterPath> paths{squarePath(0, 0, 100), polylinePath({{300, 0}, {310, 0}}),
                                          squarePath(40, 40, 10), polylinePath({{5, 0}, {1, 0}})};
    // Comparing points as well as the size also catches a path that was reversed but left in its
    // place.
    for (const auto &sorted : {PT::sortPathsOptimized(paths, QPointF(0, 0), &stop),
                               PT::sortPathsInsideOut(paths, QPointF(0, 0), &stop)}) {
        ASSERT_EQ(sorted.size(), paths.size());
        for (size_t i = 0; i < paths.size(); ++i)
            EXPECT_EQ(points(sorted[i]), points(paths[i])) << i;
    }
}

TEST(PathSorting, InsideOut)
{
    // The start position is a corner of the large square, so distance alone would pick that one.
    // Containment must win over distance.
    const auto nested = PT::sortPathsInsideOut({squarePath(0, 0, 100), squarePath(40, 40, 10)}, QPointF(0, 0));
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].boundingRect(), QRectF(40, 40, 10, 10));
    const auto three
        = PT::sortPathsInsideOut({squarePath(0, 0, 100), squarePath(10, 10, 80), squarePath(40, 40, 10)}, QPointF());
    EXPECT_EQ(three[0].boundingRect().width(), 10);
    EXPECT_EQ(three[1].boundingRect().width(), 80);
    // Two shapes with holes: each hole right before its shape, nearest pair first.
    const auto pairs = PT::sortPathsInsideOut(
        {squarePath(0, 0, 50), squarePath(200, 0, 50), squarePath(210, 10, 5), squarePath(10, 10, 5)}, QPointF(300, 0));
    // From (300, 0) the right-hand pair is nearer, so its hole at (210, 10) and then its shape
    // come out before the left-hand pair.
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].boundingRect().topLeft(), QPointF(210, 10));
    EXPECT_EQ(pairs[1].boundingRect().topLeft(), QPointF(200, 0));
    EXPECT_EQ(pairs[2].boundingRect().topLeft(), QPointF(10, 10));
    // A chunk inside two overlapping shapes of equal depth comes once.
    QPainterPath left, right;
    left.addRect(0, 0, 60, 40);
    right.addRect(30, 0, 60, 40);
    // The small square spans x from 40 to 45, inside both the left shape (0 to 60) and the right
    // one (30 to 90). Emitting it once per container would give four results.
    const auto shared = PT::sortPathsInsideOut({left, right, squarePath(40, 10, 5)}, QPointF(0, 0));
    EXPECT_EQ(shared.size(), 3u);
    EXPECT_EQ(shared[0].boundingRect().topLeft(), QPointF(40, 10));
}

TEST(PathPointInfo, DirectionsAndClosing)
{
    const auto open = PT::getPathPointInfo(polylinePath({{0, 0}, {10, 0}, {10, 10}}), false);
    ASSERT_EQ(open.size(), 3u);
    EXPECT_TRUE(open[0].hasOut);
    EXPECT_FALSE(open[0].hasIn);
    // This vector points from the next point back to the current one: from (10, 0) towards (0, 0)
    // is -1 in x. The fromPrevious fields point along the direction of travel instead.
    EXPECT_EQ(open[0].awayFromNextX, -1);
    EXPECT_TRUE(open[1].hasIn && open[1].hasOut);
    EXPECT_EQ(open[1].fromPreviousX, 1);
    EXPECT_EQ(open[1].awayFromNextY, -1);
    EXPECT_FALSE(open[2].hasOut);
    EXPECT_EQ(open[2].fromPreviousY, 1);

    // The repeated closing point is folded into the first entry, so five points give four entries,
    // and the first one also gets an incoming direction.
    const auto closed = PT::getPathPointInfo(polylinePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), false);
    ASSERT_EQ(closed.size(), 4u);
    for (const auto &p : closed)
        EXPECT_TRUE(p.hasIn && p.hasOut);
    // Passing through the start again does not close a path that goes on to (5, 5), so all five
    // entries stay.
    EXPECT_EQ(PT::getPathPointInfo(polylinePath({{0, 0}, {10, 0}, {10, 10}, {0, 0}, {5, 5}}), false).size(), 5u);
    EXPECT_EQ(PT::getPathPointInfo(polylinePath({{0, 0}, {10, 0}, {10, 0}}), false).size(), 2u);

    QPainterPath arch(QPointF(0, 0));
    arch.cubicTo(3, 10, 7, 10, 10, 0);
    // The flag adds the top of the curve at t = 0.5: x = (0 + 9 + 21 + 10) / 8 = 5 and y = (30 +
    // 30) / 8 = 7.5. Such an entry carries no directions.
    const auto extremes = PT::getPathPointInfo(arch, true);
    ASSERT_EQ(extremes.size(), 3u);
    EXPECT_EQ(extremes[1].point, QPointF(5, 7.5));
    EXPECT_FALSE(extremes[1].hasIn || extremes[1].hasOut);
    EXPECT_EQ(PT::getPathPointInfo(arch, false).size(), 2u);
    EXPECT_TRUE(PT::getPathPointInfo(QPainterPath(), false).empty());
}

TEST(PathPointInfo, HandlesOnEndPointsGiveFiniteDirections)
{
    QPainterPath p(QPointF(0, 0));
    // Handle minus end point is the zero vector here, and normalising it would divide by zero. The
    // expected values are those of the chord from (0, 0) to (10, 10), 0.7071 per axis.
    p.cubicTo(0, 0, 10, 10, 10, 10); // both handles on their end points
    const auto info = PT::getPathPointInfo(p, false);
    ASSERT_EQ(info.size(), 2u);
    for (float v : {info[0].awayFromNextX, info[0].awayFromNextY, info[1].fromPreviousX, info[1].fromPreviousY})
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(info[1].fromPreviousX, std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(info[0].awayFromNextX, -std::sqrt(0.5), 1e-6);
}
