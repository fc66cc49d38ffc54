#include "common/utilities/vector/beziertools.h"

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
