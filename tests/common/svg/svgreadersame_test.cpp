// The reader's faster paths must give the same results as the plain ones
// they replace: each case is checked against a straightforward reference.
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgparser.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace {

// Removes the last element while it is a move, rebuilding the path each time.
QPainterPath trailingMovesRemovedOneByOne(const QPainterPath &path)
{
    QPainterPath result = path;
    // Only moves at the end go: move, line, line, move becomes move, line, line, and a move
    // followed by a segment stays.
    while (result.elementCount() > 0
           && result.elementAt(result.elementCount() - 1).type == QPainterPath::MoveToElement) {
        const int before = result.elementCount();
        result = QPainterPathTools::removeElementAt(result, before - 1, false);
        // A removal that does not shorten the path would repeat forever, so the loop gives up.
        if (result.elementCount() >= before)
            break;
    }
    // Taken from the input again, so the result does not depend on the rebuilding keeping it.
    result.setFillRule(path.fillRule());
    return result;
}

// A differing count ends this helper at once, which keeps the loop from reading past the end of b;
// the calling test carries on with its next case. Coordinates are compared exactly, since dropping
// elements must not change the ones that stay.
void expectSameElements(const QPainterPath &a, const QPainterPath &b, const QString &what)
{
    ASSERT_EQ(a.elementCount(), b.elementCount()) << what.toStdString();
    EXPECT_EQ(a.fillRule(), b.fillRule()) << what.toStdString();
    for (int i = 0; i < a.elementCount(); ++i) {
        EXPECT_EQ(a.elementAt(i).type, b.elementAt(i).type) << what.toStdString() << " element " << i;
        EXPECT_EQ(a.elementAt(i).x, b.elementAt(i).x) << what.toStdString() << " element " << i;
        EXPECT_EQ(a.elementAt(i).y, b.elementAt(i).y) << what.toStdString() << " element " << i;
    }
}

} // namespace

TEST(SvgReaderSame, TrailingMovesDropLikeOneByOneRemoval)
{
    const char *const data[] = {
        "",
        "M 1 2",
        "M 1 2 M 3 4",
        "M 1 2 L 3 4",
        "M 1 2 L 3 4 Z",
        "M 1 2 L 3 4 Z M 1 2",
        "M 10 10 C 20 10 20 20 10 20 L 5 15 Z M 10 10",
        "M 0 0 C 1 1 2 2 3 3 C 4 4 5 5 6 6 M 7 7",
        "M 0 0 Q 5 5 10 0 M 3 3",
        "M 0 0 L 1 1 M 2 2 L 3 3 Z M 2 2",
        "M 0 0 A 10 10 0 0 1 20 0 Z M 0 0",
        "M 0 0 L 0 0 L 1 0 L 1 0 M 5 5",
        "m 1 1 l 2 0 0 2 z m 4 4",
    };
    for (const char *d : data) {
        // A new path fills odd-even, so the winding pass is the one that notices a lost rule. The
        // rule is set after parsing so that nothing the parser does can replace it.
        for (const Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill}) {
            QPainterPath path;
            SvgParser::parsePathData(QString::fromLatin1(d), path);
            path.setFillRule(rule);
            expectSameElements(Nodes::withoutTrailingMoves(path), trailingMovesRemovedOneByOne(path),
                               QString::fromLatin1(d));
        }
    }
    // Paths put together from others may hold moves in a row and lone curve points.
    QPainterPath joined;
    joined.moveTo(1, 1);
    joined.lineTo(2, 2);
    joined.addPath(QPainterPath(QPointF(5, 5)));
    joined.addPath(QPainterPath(QPointF(6, 6)));
    expectSameElements(Nodes::withoutTrailingMoves(joined), trailingMovesRemovedOneByOne(joined),
                       QStringLiteral("joined"));
    QPainterPath moved;
    moved.moveTo(1, 1);
    // One curve is stored as three elements, a curve point and two data points; none of them is a
    // move, so all three have to stay.
    moved.cubicTo(2, 2, 3, 3, 4, 4);
    moved.addPath(QPainterPath(QPointF(9, 9)));
    moved.addPath(QPainterPath(QPointF(8, 8)));
    expectSameElements(Nodes::withoutTrailingMoves(moved), trailingMovesRemovedOneByOne(moved),
                       QStringLiteral("moved"));
}
