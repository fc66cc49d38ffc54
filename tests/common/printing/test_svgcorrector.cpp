/*
 * Feeds small SVG texts to SvgCorrector and checks what comes out. removeMarkers is tested on its
 * own; the other two tests construct a corrector, run correct() and then read document(). Both
 * walk the tree below page 0 depth first and collect the ids of its graphics nodes, so the list
 * has the order of the nodes in the document.
 */
#include "common/printing/svgcorrector.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/snode.h"
#include "common/svg/svgdoc.h"

#include <gtest/gtest.h>

TEST(SvgCorrector, RemovesMarkers)
{
    EXPECT_EQ(SvgCorrector::removeMarkers("%%[x]%%\n\n  <svg/>  "), QByteArray("<svg/>"));
    // A % stands between the brackets here and letters touch the marker on both sides; the text
    // must come back unchanged.
    EXPECT_EQ(SvgCorrector::removeMarkers("a%%[5%]%%b"), QByteArray("a%%[5%]%%b"));
}

TEST(SvgCorrector, PagesSplitShapesAndDashes)
{
    const QByteArray svg =
        "%%[gen]%%\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"1in\" viewBox=\"0 0 192 96\">"
        "<rect id=\"r1\" x=\"10\" y=\"10\" width=\"20\" height=\"20\" fill=\"#ff0000\" stroke=\"#000000\" "
        "stroke-width=\"1\"/>"
        "<rect id=\"r2\" x=\"40\" y=\"10\" width=\"20\" height=\"20\" fill=\"#00ff00\" stroke=\"none\"/>"
        "<line id=\"l1\" x1=\"0\" y1=\"50\" x2=\"100\" y2=\"50\" stroke=\"#000000\" stroke-width=\"1\" "
        "stroke-dasharray=\"4 4\"/></svg>";
    SvgCorrector corrector(svg);
    corrector.correct();
    auto doc = corrector.document();
    // ASSERT ends the test on failure, since the walk below dereferences page(0).
    ASSERT_NE(doc->pageSet(), nullptr);
    ASSERT_NE(doc->page(0), nullptr);
    EXPECT_TRUE(doc->hasPageClip(0));
    QStringList ids;
    SNode *dashed = nullptr;
    // A std::function lets the lambda call itself; it descends into graphics nodes too, so nested
    // shapes are found.
    std::function<void(SNode *)> walk = [&](SNode *n) {
        for (SNode *c : n->getChildren()) {
            if (Nodes::isGraphicsNode(c)) {
                ids << c->getId();
                if (c->getId() == "l1")
                    dashed = c;
            }
            walk(c);
        }
    };
    walk(doc->page(0));
    // r1 has a fill and a stroke and becomes two nodes named after it; r2 has stroke none and
    // keeps its id.
    EXPECT_TRUE(ids.contains("r1-fill")) << ids.join(",").toStdString();
    EXPECT_TRUE(ids.contains("r1-stroke"));
    EXPECT_TRUE(ids.contains("r2")) << ids.join(",").toStdString();
    ASSERT_NE(dashed, nullptr);
    EXPECT_TRUE(dashed->getHasDashedPath());
    // 100 units of 4 on, 4 off: 13 dashes.
    int moves = 0;
    const QPainterPath dashes = dashed->getDashedPath();
    // Each dash opens with one move, so moves count dashes. They start at 0, 8, ... 96, the last
    // ending exactly at 100.
    for (int i = 0; i < dashes.elementCount(); ++i)
        moves += dashes.elementAt(i).isMoveTo();
    EXPECT_EQ(moves, 13);
    EXPECT_FALSE(corrector.data().isEmpty());
}

// Shapes of a fill and a stroke among others, first, in the middle and last:
// each one's stroke is drawn right after its fill (drawn before it, the fill
// covered the inner half of the stroke), and the drawing order is otherwise
// that of the drawing.
TEST(SvgCorrector, EachSplitShapesStrokeIsStackedRightAboveItsFill)
{
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2in\" height=\"1in\" viewBox=\"0 0 192 96\">"
        "<rect id=\"a\" x=\"0\" y=\"0\" width=\"9\" height=\"9\" fill=\"#808080\" stroke=\"#000000\" stroke-width=\"3\"/>"
        "<line id=\"b\" x1=\"0\" y1=\"20\" x2=\"90\" y2=\"20\" stroke=\"#000000\" stroke-width=\"2\"/>"
        "<rect id=\"c\" x=\"20\" y=\"30\" width=\"30\" height=\"20\" fill=\"#ffffff\" stroke=\"#000000\" stroke-width=\"6\"/>"
        "<rect id=\"d\" x=\"60\" y=\"30\" width=\"9\" height=\"9\" fill=\"#000000\"/>"
        "<circle id=\"e\" cx=\"120\" cy=\"50\" r=\"20\" fill=\"#808080\" stroke=\"#000000\" stroke-width=\"3\"/></svg>";
    SvgCorrector corrector(svg);
    corrector.correct();
    QStringList ids;
    std::function<void(SNode *)> walk = [&](SNode *n) {
        for (SNode *c : n->getChildren()) {
            if (Nodes::isGraphicsNode(c))
                ids << c->getId();
            walk(c);
        }
    };
    walk(corrector.document()->page(0));
    // a, c and e have both paints and are split; b and d have one each and stay whole.
    EXPECT_EQ(ids.join(' ').toStdString(), "a-fill a-stroke b c-fill c-stroke d e-fill e-stroke");
}
