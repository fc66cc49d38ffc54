// Value parsers, the reader, the writer's stored form, round trips, the
// parser thread and drawings written by other programs.
#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/graphics/ellipsenode.h"
#include "common/svg/graphics/encodedimage.h"
#include "common/svg/graphics/fillstylenode.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/roundedrectnode.h"
#include "common/svg/graphics/textnode.h"
#include "common/svg/graphics/tspannode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgparserthread.h"
#include "common/svg/svgservices.h"
#include "common/svg/sourcetext.h"
#include "tests/common/svg/svgtestsupport.h"
#include "tests/support/peakmemory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string_view>
#include <thread>

namespace {

using SvgTestSupport::read;
using SvgTestSupport::wrap;
using SvgTestSupport::write;

void walk(SNode *node, const std::function<void(SNode *)> &f)
{
    f(node);
    for (SNode *c : node->getChildren())
        walk(c, f);
}

// How a node's own coordinates map onto the page: its own placement and
// that of every node between it and the page.
QTransform placementOnPage(const SNode *node, const SNode *page)
{
    QTransform t;
    for (const SNode *up = node; up && up != page; up = up->getParent())
        t = t * up->localTransform();
    return t;
}

std::vector<SNode *> nodesOfType(SNode *root, int type)
{
    std::vector<SNode *> out;
    walk(root, [&](SNode *n) {
        if (n->getType() == type)
            out.push_back(n);
    });
    return out;
}

} // namespace

TEST(SvgValueParsers, PathData)
{
    struct Case {
        const char *d;
        bool ok;
        std::vector<QPointF> points;
    };
    const Case cases[] = {
        {"M10 20 30 40", true, {{10, 20}, {30, 40}}},
        {"m10 20 30 40", true, {{10, 20}, {40, 60}}},
        {"M0 0 L10", true, {{0, 0}}},
        {"M0 0 X5", false, {{0, 0}}},
        {"M1e999 0 A1e999 5 0 0 1 20 0", true, {}},
        {"M0 0 A nan 5 0 0 1 20 0", false, {{0, 0}}},
        {"M0 0 A1e999 5 0 0 1 20 0 L1 1", true, {{0, 0}, {1, 1}}},
    };
    for (const auto &c : cases) {
        QPainterPath path;
        EXPECT_EQ(SvgParser::parsePathData(QString::fromLatin1(c.d), path), c.ok) << c.d;
        if (!c.points.empty()) {
            ASSERT_EQ(path.elementCount(), int(c.points.size())) << c.d;
            for (size_t i = 0; i < c.points.size(); ++i)
                EXPECT_EQ(QPointF(path.elementAt(int(i))), c.points[i]) << c.d;
        }
    }
    QPainterPath half;
    SvgParser::parsePathData(QStringLiteral("M0 0 A10 10 0 0 1 20 0"), half);
    EXPECT_EQ(half.elementCount(), 1 + 2 * 3);
    QPainterPath none;
    SvgParser::parsePathData(QStringLiteral("M0 0 A10 10 0 1 1 0 0"), none);
    EXPECT_EQ(none.elementCount(), 1);
    // Arc flags are set by any whole part other than 0, however large.
    for (const auto &[flags, same] : std::vector<std::pair<const char *, const char *>>{
             {"1e46 0.5", "1 0"}, {"0.9 -2e300", "0 1"}, {"-1 1.5", "1 1"}}) {
        QPainterPath got, expected;
        SvgParser::parsePathData(QStringLiteral("M0 0 A10 7 30 %1 20 5").arg(QLatin1String(flags)), got);
        SvgParser::parsePathData(QStringLiteral("M0 0 A10 7 30 %1 20 5").arg(QLatin1String(same)), expected);
        EXPECT_EQ(got, expected) << flags;
    }
}

TEST(SvgValueParsers, TransformsColoursLengthsAndReferences)
{
    EXPECT_EQ(SvgParser::parseTransformList(QStringLiteral("translate(10) scale(2)")).map(QPointF(1, 1)),
              QPointF(12, 2));
    const QPointF r = SvgParser::parseTransformList(QStringLiteral("rotate(90, 10, 10)")).map(QPointF(20, 10));
    EXPECT_NEAR(r.x(), 10, 1e-9);
    EXPECT_NEAR(r.y(), 20, 1e-9);
    EXPECT_TRUE(SvgParser::parseTransformList(QStringLiteral("translate(10,20")).isIdentity());
    EXPECT_EQ(SvgParser::parseTransformList(QStringLiteral("scale(2) foo(1)")), QTransform::fromScale(2, 2));

    struct ColorCase {
        const char *text;
        bool ok;
        QColor color;
    };
    const ColorCase colors[] = {
        {"rgb(255,0,0)", true, QColor(255, 0, 0)}, {"rgb(100%,0%,0%)", true, QColor(255, 0, 0)},
        {"rgb(50%,50%,50%)", true, QColor(127, 127, 127)}, {"rgb(1,2)", false, QColor()},
        {"#f0c", true, QColor(255, 0, 204)}, {"#12345", false, QColor()}, {"inherit", false, QColor()},
        {"navy", true, QColor(0, 0, 128)}, {"rgb(5e127,-3e300,-0.5)", true, QColor(255, 0, 0)},
        {"rgb(255.7,1.9,-7)", true, QColor(255, 1, 0)},
    };
    for (const auto &c : colors) {
        QColor out;
        EXPECT_EQ(SvgParser::parseColor(QString::fromLatin1(c.text), out, nullptr), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(out, c.color) << c.text;
    }

    const std::pair<const char *, double> lengths[] = {{"2in", 192}, {"72pt", 96}, {"25.4mm", 96},
                                                       {"2.54cm", 96}, {"3pc", 3}};
    for (const auto &l : lengths) {
        SvgParser::LengthUnit unit;
        const double v = SvgParser::parseLength(QString::fromLatin1(l.first), unit, nullptr);
        EXPECT_NEAR(SvgParser::lengthToPixels(v, unit), l.second, 1e-9) << l.first;
    }
    EXPECT_EQ(SvgParser::referencedId(QStringLiteral(" url( #grad1 ) ")), QStringLiteral("grad1"));
    EXPECT_TRUE(SvgParser::referencedId(QStringLiteral("red")).isEmpty());
    const QString number = QStringLiteral("1.5.3");
    const QChar *cursor = number.constData();
    EXPECT_DOUBLE_EQ(SvgParser::parseNumber(cursor), 1.5);
    EXPECT_DOUBLE_EQ(SvgParser::parseNumber(cursor), 0.3);
}

TEST(SvgReader, ElementsStylesAndReferences)
{
    const QByteArray svg = wrap(
        "<defs><linearGradient id=\"before\"><stop offset=\"0.5\" stop-color=\"red\"/>"
        "<stop offset=\"0.3\" stop-color=\"blue\"/></linearGradient></defs>"
        "<path id=\"p1\" d=\"M0 0 L10 10\" fill=\"url(#before)\"/>"
        "<path id=\"p2\" d=\"M0 0 L10 10\" fill=\"url(#after)\"/>"
        "<defs><radialGradient id=\"after\"/></defs>"
        "<g stroke=\"red\" transform=\"translate(5 5)\"><path id=\"p3\" d=\"M0 0 L1 1\"/></g>"
        "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" rx=\"5\"/>"
        "<rect x=\"0\" y=\"0\" width=\"1pc\" height=\"20\"/>"
        "<circle cx=\"10px\" cy=\"5\" r=\"2\"/>"
        "<Path d=\"M0 0 L1 1\"/><stop offset=\"1\"/>"
        "<text x=\"3\" y=\"4\">one<!-- c -->two<tspan>three</tspan></text><path id=\"after-text\" d=\"M0 0 L2 2\"/>"
        "<path d=\"M0 0 L3 3\" stroke-width=\"0\"/><path d=\"M0 0 L3 3\" stroke-width=\"thin\"/>");
    auto doc = read(svg);
    EXPECT_EQ(doc->getSize(), QSizeF(2304, 1152));
    EXPECT_EQ(doc->getViewBox(), QRectF(0, 0, 1728, 864));
    EXPECT_EQ(doc->getPageCount(), 1);
    SNode *page = doc->page(0);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());

    auto *p1 = static_cast<PathNode *>(doc->nodeForId(QStringLiteral("p1")));
    auto *p2 = static_cast<PathNode *>(doc->nodeForId(QStringLiteral("p2")));
    ASSERT_TRUE(p1 && p2);
    ASSERT_NE(p1->getBrush().gradient(), nullptr);
    const auto stops = p1->getBrush().gradient()->stops();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_DOUBLE_EQ(stops[1].first, 0.5 + 1.1920928955078125e-07);
    // A gradient defined after the path paints it as well.
    ASSERT_NE(p2->getBrush().gradient(), nullptr);
    EXPECT_EQ(p2->getBrush().gradient()->type(), QGradient::RadialGradient);

    auto *p3 = static_cast<PathNode *>(doc->nodeForId(QStringLiteral("p3")));
    ASSERT_NE(p3, nullptr);
    EXPECT_EQ(p3->getPen().color(), QColor(Qt::red));
    EXPECT_TRUE(p3->getStyle()[Style::Transform].isEmpty());

    const auto rects = nodesOfType(page, SNode::TypeRoundedRect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(static_cast<RoundedRectNode *>(rects[0])->getRy(), 5.0);
    const auto plain = nodesOfType(page, SNode::TypeRect);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(static_cast<RectNode *>(plain[0])->getRect().width(), 1.0);
    const auto ellipses = nodesOfType(page, SNode::TypeEllipse);
    ASSERT_EQ(ellipses.size(), 1u);
    // A centre given in pixels stands where it says.
    EXPECT_EQ(static_cast<EllipseNode *>(ellipses[0])->getRect().center().x(), 10.0);

    // The text is read as the path of its letters (below).
    EXPECT_TRUE(nodesOfType(page, SNode::TypeText).empty());
    EXPECT_EQ(doc->nodeForId(QStringLiteral("after-text"))->getParent(), page);

    int thinPens = 0;
    for (SNode *n : nodesOfType(page, SNode::TypePath))
        if (static_cast<PathNode *>(n)->getPen().widthF() == 0.00002)
            ++thinPens;
    EXPECT_EQ(thinPens, 2);
    // Shapes without ids get fresh ones; the upper-case "Path" makes
    // nothing; the text makes one.
    EXPECT_EQ(nodesOfType(page, SNode::TypePath).size(), 7u);
}

TEST(SvgReader, RootIgnoreAndViewBoxForms)
{
    auto commas = read("<svg width=\"1in\" height=\"1in\" viewBox=\"0,0,96,96\"><pageset>"
                       "<page ignore=\"true\"/><page ignore=\"1\"/></pageset></svg>");
    EXPECT_TRUE(commas->getViewBox().isNull());
    EXPECT_EQ(commas->getPageCount(), 2);
    EXPECT_FALSE(commas->ignorePage(0));
    EXPECT_TRUE(commas->ignorePage(1));
}

// A drawing nested in the drawing is a group placed by its box and view box
// and clipped to its box; the drawing's own size and view box stay, and what
// follows the nested drawing is read.
TEST(SvgReader, NestedDrawingsArePlacedInTheirBoxes)
{
    struct Case {
        const char *name;
        const char *attributes;
        QRectF placed; // the unit square of the nested drawing's content, in the drawing
        QRectF clip;   // in the content's units; empty when there is none
    };
    const Case cases[] = {
        {"meet", "x=\"10\" y=\"20\" width=\"40\" height=\"20\" viewBox=\"0 0 10 10\"", {20, 20, 2, 2},
         {-5, 0, 20, 10}},
        {"none", "x=\"10\" y=\"20\" width=\"40\" height=\"20\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"none\"",
         {10, 20, 4, 2}, {0, 0, 10, 10}},
        {"slice", "x=\"10\" y=\"20\" width=\"40\" height=\"20\" viewBox=\"0 0 10 10\" "
                  "preserveAspectRatio=\"xMinYMin slice\"", {10, 20, 4, 4}, {0, 0, 10, 5}},
        {"no-view-box", "x=\"10\" y=\"20\" width=\"40\" height=\"20\"", {10, 20, 1, 1}, {0, 0, 40, 20}},
        {"percent-overflow", "x=\"50%\" y=\"0\" width=\"25%\" height=\"25%\" overflow=\"visible\"", {48, 0, 1, 1},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = read(QByteArray("<svg width=\"1in\" height=\"2in\" viewBox=\"0 0 96 192\"><svg ") + c.attributes
                        + "><rect id=\"inside\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></svg>"
                          "<rect id=\"after\" x=\"0\" y=\"0\" width=\"5\" height=\"5\"/></svg>");
        EXPECT_EQ(doc->getViewBox(), QRectF(0, 0, 96, 192));
        EXPECT_EQ(doc->getSize(), QSizeF(96, 192));
        SNode *after = doc->nodeForId(QStringLiteral("after"));
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->getParent(), doc.get());
        SNode *inside = doc->nodeForId(QStringLiteral("inside"));
        ASSERT_NE(inside, nullptr);
        SNode *group = inside->getParent();
        ASSERT_TRUE(group && group->getType() == SNode::TypeGroup && group->getParent() == doc.get());
        const QRectF placed = group->localTransform().mapRect(QRectF(0, 0, 1, 1));
        EXPECT_NEAR(placed.x(), c.placed.x(), 1e-9);
        EXPECT_NEAR(placed.y(), c.placed.y(), 1e-9);
        EXPECT_NEAR(placed.width(), c.placed.width(), 1e-9);
        EXPECT_NEAR(placed.height(), c.placed.height(), 1e-9);
        if (c.clip.isEmpty()) {
            EXPECT_FALSE(group->hasClipPath());
            continue;
        }
        ASSERT_TRUE(group->hasClipPath());
        const QRectF clip = group->getClipPath()->boundingRect();
        EXPECT_NEAR(clip.x(), c.clip.x(), 1e-9);
        EXPECT_NEAR(clip.y(), c.clip.y(), 1e-9);
        EXPECT_NEAR(clip.width(), c.clip.width(), 1e-9);
        EXPECT_NEAR(clip.height(), c.clip.height(), 1e-9);
        // Written and read back, it is placed and clipped alike.
        auto again = read(write(doc));
        SNode *back = again->nodeForId(QStringLiteral("inside"));
        ASSERT_TRUE(back && back->getParent() && back->getParent()->hasClipPath());
        EXPECT_EQ(back->getParent()->getClipPath()->boundingRect(), clip);
        EXPECT_EQ(back->getParent()->localTransform(), group->localTransform());
    }
}

// Text is read as the outline of its letters, a path that keeps the text's
// id and paint: placed at its position, by its anchor, its spans at theirs;
// written and read back it is the same path. White space alone makes
// nothing.
TEST(SvgReader, TextIsReadAsTheOutlineOfItsLetters)
{
    auto doc = read(wrap(
        "<text id=\"start\" x=\"100\" y=\"200\" font-family=\"DejaVu Sans\" font-size=\"40\" fill=\"red\">HI</text>"
        "<text id=\"middle\" x=\"100\" y=\"300\" font-family=\"DejaVu Sans\" font-size=\"40\" "
        "text-anchor=\"middle\">HI</text>"
        "<text id=\"lines\" x=\"100\" y=\"400\" font-family=\"DejaVu Sans\" style=\"font-size:40px\">HI"
        "<tspan x=\"100\" y=\"500\" font-size=\"20\">HI</tspan></text>"
        "<text id=\"blank\" x=\"0\" y=\"0\">  \n </text>"
        "<text id=\"listed\" x=\"100 400\" y=\"200 0\" font-family=\"DejaVu Sans\" font-size=\"40\">H</text>"
        "<g id=\"painted\"><text id=\"colours\" x=\"0\" y=\"700\" fill=\"black\">A<tspan fill=\"red\">B</tspan>"
        "<tspan>C</tspan>D</text></g>"));
    const auto box = [&](const char *id) {
        SNode *n = doc->nodeForId(QString::fromLatin1(id));
        EXPECT_TRUE(n && n->getType() == SNode::TypePath) << id;
        return n && n->getType() == SNode::TypePath ? static_cast<PathNode *>(n)->getPath().boundingRect() : QRectF();
    };
    // Capital letters stand on the base line, about three quarters of the
    // size tall.
    const QRectF start = box("start");
    EXPECT_NEAR(start.bottom(), 200, 0.5);
    EXPECT_NEAR(start.height(), 0.73 * 40, 2);
    EXPECT_GT(start.left(), 100);
    EXPECT_LT(start.left(), 106);
    EXPECT_EQ(static_cast<PathNode *>(doc->nodeForId(QStringLiteral("start")))->getBrush().color(), QColor(Qt::red));
    const QRectF middle = box("middle");
    EXPECT_NEAR(middle.center().x(), 100, 3);
    EXPECT_NEAR(middle.width(), start.width(), 0.01);
    const QRectF lines = box("lines");
    EXPECT_NEAR(lines.top(), 400 - 0.73 * 40, 2);
    EXPECT_NEAR(lines.bottom(), 500, 0.5);
    // Its first line is as wide as the first text; the smaller second line
    // starts at the same place, its letter's bearing half as wide.
    EXPECT_NEAR(lines.right(), start.right(), 0.01);
    EXPECT_NEAR(lines.left() - 100, (start.left() - 100) / 2, 0.01);
    EXPECT_EQ(doc->nodeForId(QStringLiteral("blank")), nullptr);
    // A list of positions: its first places the text.
    const QRectF listed = box("listed");
    EXPECT_NEAR(listed.left(), start.left(), 0.01);
    EXPECT_NEAR(listed.bottom(), 200, 0.5);
    EXPECT_TRUE(nodesOfType(doc.get(), SNode::TypeText).empty());
    // Spans painted otherwise are paths of their own, in their order, left
    // to right; the first keeps the text's id.
    const auto &colours = doc->nodeForId(QStringLiteral("colours"))->getParent()->childList();
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[0]->getId(), QStringLiteral("colours"));
    const QColor expected[] = {Qt::black, Qt::red, Qt::black};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(colours[i]->getType(), SNode::TypePath);
        EXPECT_EQ(static_cast<PathNode *>(colours[i])->getBrush().color(), expected[i]) << i;
        if (i > 0)
            EXPECT_GT(static_cast<PathNode *>(colours[i])->getPath().boundingRect().left(),
                      static_cast<PathNode *>(colours[i - 1])->getPath().boundingRect().right() - 1);
    }

    auto again = read(write(doc));
    SNode *back = again->nodeForId(QStringLiteral("lines"));
    ASSERT_TRUE(back && back->getType() == SNode::TypePath);
    const QRectF backBox = static_cast<PathNode *>(back)->getPath().boundingRect();
    EXPECT_NEAR(backBox.top(), lines.top(), 1e-3);
    EXPECT_NEAR(backBox.bottom(), lines.bottom(), 1e-3);
    EXPECT_NEAR(backBox.left(), lines.left(), 1e-3);
    EXPECT_NEAR(backBox.right(), lines.right(), 1e-3);
}

// Letters placed one by one: a list of positions places each character in
// turn (a span without a list of its own takes the values its text has for
// its characters), a turn turns each letter about where it stands (the last
// turn for the letters beyond the list), and letters along a path stand on
// it, turned with it; text along a path that is not there draws nothing.
TEST(SvgReader, LettersArePlacedOneByOne)
{
    auto doc = read(wrap(
        "<defs><path id=\"arc\" d=\"M 100 700 A 200 200 0 0 1 500 700\"/></defs>"
        "<text id=\"chain\" x=\"100 200 300 400\" y=\"300\" font-family=\"DejaVu Sans\" font-size=\"40\" "
        "fill=\"black\">A<tspan fill=\"red\">BC</tspan><tspan fill=\"blue\" dy=\"50\">D</tspan></text>"
        "<text id=\"turned\" x=\"100 300\" y=\"500\" rotate=\"90\" font-family=\"DejaVu Sans\" font-size=\"40\">II</text>"
        "<text id=\"along\" font-family=\"DejaVu Sans\" font-size=\"40\"><textPath xlink:href=\"#arc\" "
        "startOffset=\"5%\">ALONG THE ARC</textPath></text>"
        "<text id=\"nowhere\" x=\"10\" y=\"10\"><textPath xlink:href=\"#none\">X</textPath></text>"));
    const auto box = [&](SNode *n) {
        EXPECT_TRUE(n && n->getType() == SNode::TypePath);
        return n && n->getType() == SNode::TypePath ? static_cast<PathNode *>(n)->getPath().boundingRect() : QRectF();
    };
    const auto &chain = doc->nodeForId(QStringLiteral("chain"))->getParent()->childList();
    ASSERT_GE(chain.size(), 3u);
    const auto at = std::find(chain.begin(), chain.end(), doc->nodeForId(QStringLiteral("chain")));
    ASSERT_LT(at + 2, chain.end());
    const QRectF a = box(at[0]), bc = box(at[1]), d = box(at[2]);
    EXPECT_GT(a.left(), 100);
    EXPECT_LT(a.right(), 200);
    // B and C take the text's second and third positions.
    EXPECT_GT(bc.left(), 200);
    EXPECT_LT(bc.left(), 206);
    EXPECT_GT(bc.right(), 300);
    EXPECT_LT(bc.right(), 340);
    EXPECT_GT(d.left(), 400);
    EXPECT_NEAR(d.bottom(), 350, 0.5);

    // Turned a quarter clockwise: capitals reach right of where they stand.
    const QRectF turned = box(doc->nodeForId(QStringLiteral("turned")));
    EXPECT_NEAR(turned.left(), 100, 0.5);
    EXPECT_NEAR(turned.right(), 300 + 0.73 * 40, 2);
    EXPECT_GT(turned.top(), 500);
    EXPECT_LT(turned.bottom(), 520);

    // Capitals on the arc stand on its circle, outside it.
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto again = writtenAndRead ? read(write(doc)) : doc;
        SNode *along = again->nodeForId(QStringLiteral("along"));
        ASSERT_TRUE(along && along->getType() == SNode::TypePath);
        const QPainterPath &outline = static_cast<PathNode *>(along)->getPath();
        ASSERT_GT(outline.elementCount(), 50);
        for (int e = 0; e < outline.elementCount(); ++e) {
            const double r = QLineF(QPointF(300, 700), outline.elementAt(e)).length();
            EXPECT_GT(r, 197) << e;
            EXPECT_LT(r, 240) << e;
        }
        EXPECT_LT(outline.boundingRect().top(), 500 - 20);
    }
    EXPECT_EQ(doc->nodeForId(QStringLiteral("nowhere")), nullptr);
}

// A used element takes the paint it does not give itself from the use, not
// from where it was defined; what it gives itself stays.
TEST(SvgReader, UsesLendTheirPaint)
{
    auto doc = read(wrap("<defs><g id=\"source\" fill=\"red\"><rect id=\"plate\" width=\"10\" height=\"10\"/>"
                         "<circle id=\"dot\" r=\"3\" fill=\"blue\"/></g></defs>"
                         "<use id=\"one\" xlink:href=\"#plate\" fill=\"none\" stroke=\"#00ff00\" stroke-width=\"2\"/>"
                         "<use id=\"both\" xlink:href=\"#source\" x=\"100\" fill=\"green\" stroke=\"black\"/>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        std::vector<GraphicsNode *> shapes;
        walk(d->page(0), [&](SNode *n) {
            bool defined = false;
            for (const SNode *up = n; up; up = up->getParent())
                defined = defined || up->getType() == SNode::TypeDefs;
            if (!defined && (n->getType() == SNode::TypeRect || n->getType() == SNode::TypeEllipse))
                shapes.push_back(static_cast<GraphicsNode *>(n));
        });
        ASSERT_EQ(shapes.size(), 3u);
        // The plate alone: an outline of the use's stroke.
        EXPECT_EQ(shapes[0]->getBrush().color().alpha(), 0);
        EXPECT_EQ(shapes[0]->getPen().color(), QColor(Qt::green));
        EXPECT_DOUBLE_EQ(shapes[0]->getPen().widthF(), 2);
        // The group: its own fill for the plate, the dot's own, the use's stroke for both.
        EXPECT_EQ(shapes[1]->getBrush().color(), QColor(Qt::red));
        EXPECT_EQ(shapes[2]->getBrush().color(), QColor(Qt::blue));
        EXPECT_EQ(shapes[1]->getPen().color(), QColor(Qt::black));
        EXPECT_EQ(shapes[2]->getPen().color(), QColor(Qt::black));
    }
}

// A part a mask lets through in part, that takes its fill from where it
// is drawn: a use of it that gives a fill paints the part's copies with
// that fill, the translucent ones as faint as the original's, and so does a
// use of that use; the original keeps its own. Kept through a write and a
// read.
TEST(SvgReader, UsesLendTheirPaintToTranslucentCopies)
{
    auto doc = read(wrap("<defs><mask id=\"shade\" maskContentUnits=\"objectBoundingBox\">"
                         "<rect width=\"0.5\" height=\"1\" fill=\"#808080\"/>"
                         "<rect x=\"0.5\" width=\"0.5\" height=\"1\" fill=\"#ffffff\"/></mask></defs>"
                         "<g fill=\"none\"><rect id=\"part\" width=\"100\" height=\"100\" mask=\"url(#shade)\"/></g>"
                         "<use id=\"black\" xlink:href=\"#part\" x=\"200\" fill=\"#000000\"/>"
                         "<use id=\"again\" xlink:href=\"#black\" y=\"200\" fill=\"#ff0000\"/>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        SNode *page = d->page(0);
        ASSERT_NE(page, nullptr);
        // The fills of the copies of each place, by where they show.
        std::map<std::pair<int, int>, QColor> fills;
        walk(page, [&](SNode *n) {
            if (n->getType() != SNode::TypeRect || !n->hasClipPath())
                return;
            const QPointF shown = placementOnPage(n, page).map(n->getClipPath()->boundingRect().center());
            fills[{int(shown.x()), int(shown.y())}] = static_cast<GraphicsNode *>(n)->getBrush().color();
        });
        ASSERT_EQ(fills.size(), 6u);
        const auto fill = [&](int x, int y) { return fills[{x, y}]; };
        const auto alpha = [&](int x, int y) { return fill(x, y).alpha(); };
        // The original: nothing of it is filled.
        EXPECT_EQ(alpha(25, 50), 0);
        EXPECT_EQ(alpha(75, 50), 0);
        // The black copy: faint and whole.
        EXPECT_EQ(fill(225, 50).rgb(), QColor(Qt::black).rgb());
        EXPECT_NEAR(alpha(225, 50), 128, 2);
        EXPECT_EQ(fill(275, 50), QColor(Qt::black));
        // A use of the use: the fill of the use the copy stands in.
        EXPECT_EQ(fill(225, 250).rgb(), QColor(Qt::black).rgb());
        EXPECT_NEAR(alpha(225, 250), 128, 2);
        EXPECT_EQ(fill(275, 250), QColor(Qt::black));
    }
}

namespace {

// Drawings whose parts refer to definitions the file gives after them: a
// gradient, a pattern, a mask, a group's clip path, a
// stroke's pattern, definitions that refer to ones given later still, and
// a part used before its clip path is given.
struct LaterDefinitionCase {
    const char *name;
    QByteArray parts;
    QByteArray definitions;
};

const LaterDefinitionCase laterDefinitionCases[] = {
    {"gradient", "<rect id=\"r\" width=\"100\" height=\"50\" fill=\"url(#g)\"/>",
     "<linearGradient id=\"g\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#000\"/>"
     "<stop offset=\"1\" stop-color=\"#fff\"/></linearGradient>"},
    {"pattern", "<rect id=\"r\" width=\"100\" height=\"50\" fill=\"url(#p)\"/>",
     "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\">"
     "<rect width=\"10\" height=\"20\" fill=\"#000\"/></pattern>"},
    {"mask", "<rect id=\"r\" width=\"100\" height=\"50\" fill=\"#000\" mask=\"url(#m)\"/>",
     "<mask id=\"m\"><rect width=\"50\" height=\"50\" fill=\"#fff\"/><rect x=\"50\" width=\"50\" "
     "height=\"50\" fill=\"#808080\"/></mask>"},
    {"group-clip", "<g clip-path=\"url(#c)\"><circle id=\"r\" cx=\"50\" cy=\"50\" r=\"40\"/></g>",
     "<clipPath id=\"c\"><rect width=\"50\" height=\"100\"/></clipPath>"},
    {"stroke-pattern", "<circle id=\"r\" cx=\"50\" cy=\"50\" r=\"30\" fill=\"none\" stroke=\"url(#p)\" "
                       "stroke-width=\"10\"/>",
     "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\">"
     "<rect width=\"10\" height=\"20\" fill=\"#000\"/></pattern>"},
    {"chained", "<rect id=\"r\" width=\"100\" height=\"50\" fill=\"url(#turned)\" mask=\"url(#m)\"/>",
     "<pattern id=\"turned\" xlink:href=\"#p\" patternTransform=\"rotate(45)\"/>"
     "<mask id=\"m\" maskUnits=\"userSpaceOnUse\"><rect width=\"100\" height=\"50\" fill=\"url(#g)\"/></mask>"
     "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#fff\"/></linearGradient>"
     "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"20\" height=\"20\">"
     "<rect width=\"10\" height=\"20\" fill=\"#000\"/></pattern>"},
    {"used", "<rect id=\"r\" width=\"100\" height=\"50\" clip-path=\"url(#c)\"/><use xlink:href=\"#r\" y=\"60\"/>",
     "<clipPath id=\"c\" clipPathUnits=\"objectBoundingBox\"><rect width=\"0.5\" height=\"1\"/></clipPath>"},
    {"in-text", "<text id=\"r\" x=\"0\" y=\"40\" font-size=\"40\">A<tspan fill=\"url(#g)\">B</tspan></text>",
     "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#f00\"/></linearGradient>"},
    // Named by class rules alone.
    {"class-rule-paint", "<style>.f{fill:url(#g)}</style><rect id=\"r\" class=\"f\" width=\"100\" height=\"50\"/>",
     "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#f00\"/></linearGradient>"},
    {"class-rule-mask", "<style>.m { mask: url(#m) }</style><rect id=\"r\" class=\"m\" width=\"100\" height=\"50\" "
                        "fill=\"#000\"/>",
     "<mask id=\"m\" maskUnits=\"userSpaceOnUse\"><rect width=\"50\" height=\"50\" fill=\"#fff\"/></mask>"},
    {"class-rule-group-clip", "<style>.c{clip-path:url(#c)}</style><g class=\"c\"><circle id=\"r\" cx=\"50\" "
                              "cy=\"50\" r=\"40\"/></g>",
     "<clipPath id=\"c\"><rect width=\"50\" height=\"100\"/></clipPath>"},
};

void PrintTo(const LaterDefinitionCase &c, std::ostream *os)
{
    *os << c.name;
}

class LaterDefinitions : public ::testing::TestWithParam<LaterDefinitionCase> {};

} // namespace

// Such a drawing is read as the same drawing with its definitions first,
// the definitions given once, and it is written so.
TEST_P(LaterDefinitions, AreFoundAsIfGivenFirst)
{
    const LaterDefinitionCase &c = GetParam();
    const QByteArray defs = "<defs>" + c.definitions + "</defs>";
    QByteArray first = wrap(c.parts);
    first.insert(first.indexOf("<pageSet>"), defs);
    const QByteArray expected = write(read(first));
    // Not what the drawing without its definitions gives.
    EXPECT_NE(expected, write(read(wrap(c.parts))));
    // Definitions after the parts on the page, and after the page.
    EXPECT_EQ(write(read(wrap(c.parts + defs))).toStdString(), expected.toStdString());
    QByteArray outside = wrap(c.parts);
    outside.insert(outside.lastIndexOf("</svg>"), defs);
    EXPECT_EQ(write(read(outside)).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(SvgReader, LaterDefinitions, ::testing::ValuesIn(laterDefinitionCases),
                         [](const ::testing::TestParamInfo<LaterDefinitionCase> &info) {
                             return QString::fromLatin1(info.param.name).replace('-', '_').toStdString();
                         });

// Drawings as illustration programs export them: class rules in a style
// element (inside character data, rules of an element and of a class),
// declarations with blanks before their end and "!important" marks. Each
// part is painted as the rules and declarations say, written and read
// back alike.
TEST(SvgReader, StyleElementsAndDeclarationsAsExported)
{
    auto doc = read(wrap("<defs><style type=\"text/css\"><![CDATA[\n\t.st0{fill:#FF0000;}\n"
                         "\t.st1{fill:none;stroke:#0000FF;stroke-width:8;stroke-linejoin:round;}\n"
                         "\t.cut{fill:#000000;clip-path:url(#half);}\n"
                         "\t.cls-1, .cls-2 { fill: none; }\n\t.cls-1{ stroke: #0000ff; }\n\t#Logo{fill:#0000ff;}\n"
                         "\trect.wide{stroke-width:3;}\n]]></style><clipPath id=\"half\"><rect width=\"5\" height=\"10\"/></clipPath></defs>"
                         "<rect id=\"red\" class=\"st0\" width=\"10\" height=\"10\"/>"
                         "<circle id=\"ring\" class=\"st1\" r=\"5\"/>"
                         "<rect id=\"both\" class=\"st1 wide\" width=\"10\" height=\"10\"/>"
                         "<rect id=\"spaced\" width=\"10\" height=\"10\" style=\"fill: #00ff00 ; stroke: none ;\"/>"
                         "<rect id=\"marked\" width=\"10\" height=\"10\" "
                         "style=\"fill:none !important;stroke:#000000 !important;stroke-linecap:round \"/>"
                         "<rect id=\"overclass\" class=\"st0\" fill=\"#0000ff\" width=\"10\" height=\"10\"/>"
                         "<rect id=\"overall\" class=\"st0\" fill=\"#0000ff\" style=\"fill:#00ff00\" width=\"10\" "
                         "height=\"10\"/>"
                         "<rect id=\"overattribute\" fill=\"#0000ff\" style=\"fill:#ff0000;clip-path:url(#half)\" "
                         "width=\"10\" height=\"10\"/>"
                         "<rect id=\"classclipped\" class=\"cut\" width=\"10\" height=\"10\"/>"
                         "<rect id=\"exportedas\" class=\"cls-1\" fill=\"#ff0000\" width=\"10\" height=\"10\"/>"
                         "<rect id=\"Logo\" class=\"st0\" width=\"10\" height=\"10\"/>"
                         "<rect id=\"notlogo\" class=\"logo\" fill=\"#ff0000\" width=\"10\" height=\"10\"/>"
                         "<text x=\"0\" y=\"50\" font-family=\"DejaVu Sans\" font-size=\"20\" "
                         "fill=\"#000000\">A<tspan class=\"st0\">B</tspan></text>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        const auto shape = [&](const char *id) {
            return static_cast<GraphicsNode *>(d->nodeForId(QString::fromLatin1(id)));
        };
        for (const char *id : {"red", "ring", "both", "spaced", "marked"})
            ASSERT_NE(shape(id), nullptr) << id;
        EXPECT_EQ(shape("red")->getBrush().color(), QColor(Qt::red));
        EXPECT_EQ(shape("ring")->getBrush().color().alpha(), 0);
        EXPECT_EQ(shape("ring")->getPen().color(), QColor(Qt::blue));
        EXPECT_DOUBLE_EQ(shape("ring")->getPen().widthF(), 8);
        EXPECT_EQ(shape("ring")->getPen().joinStyle(), Qt::RoundJoin);
        // An earlier class wins: the width of st1, the element's rule aside.
        EXPECT_EQ(shape("both")->getPen().color(), QColor(Qt::blue));
        EXPECT_DOUBLE_EQ(shape("both")->getPen().widthF(), 8);
        EXPECT_EQ(shape("spaced")->getBrush().color(), QColor(Qt::green));
        EXPECT_EQ(shape("spaced")->getPen().color().alpha(), 0);
        EXPECT_EQ(shape("marked")->getBrush().color().alpha(), 0);
        EXPECT_EQ(shape("marked")->getPen().color(), QColor(Qt::black));
        EXPECT_EQ(shape("marked")->getPen().capStyle(), Qt::RoundCap);
        // As every viewer paints them: the rules of a class win over the
        // presentation attributes, the "style" declarations over both, a
        // clip path given in either counts.
        EXPECT_EQ(shape("overclass")->getBrush().color(), QColor(Qt::red));
        EXPECT_EQ(shape("overall")->getBrush().color(), QColor(Qt::green));
        EXPECT_EQ(shape("overattribute")->getBrush().color(), QColor(Qt::red));
        // Rules with blanks, lists of selectors and names with dashes, a
        // later rule adding to an earlier one.
        EXPECT_EQ(shape("exportedas")->getBrush().color().alpha(), 0);
        EXPECT_EQ(shape("exportedas")->getPen().color(), QColor(Qt::blue));
        // A rule for an id paints the element of that id, over its classes.
        EXPECT_EQ(shape("Logo")->getBrush().color(), QColor(Qt::blue));
        EXPECT_EQ(shape("notlogo")->getBrush().color(), QColor(Qt::red));
        // A span of a text painted by its class: its letters in that paint.
        std::vector<QColor> letters;
        ASSERT_NE(d->page(0), nullptr);
        walk(d->page(0), [&](SNode *n) {
            if (n->getType() == SNode::TypePath)
                letters.push_back(static_cast<GraphicsNode *>(n)->getBrush().color());
        });
        std::sort(letters.begin(), letters.end(), [](const QColor &a, const QColor &b) { return a.rgba() < b.rgba(); });
        EXPECT_EQ(letters, (std::vector<QColor>{QColor(Qt::black), QColor(Qt::red)}));
        for (const char *id : {"overattribute", "classclipped"}) {
            const QPainterPath *clip = shape(id)->getClipPath();
            ASSERT_TRUE(clip) << id;
            EXPECT_EQ(clip->boundingRect(), QRectF(0, 0, 5, 10)) << id;
        }
    }
}

// Shapes placed in percent of their viewport (the drawing's 1728 by 864,
// or a nested drawing's view box) or in units, as other programs write
// them, stand where those lengths say, written and read back alike.
TEST(SvgReader, GeometryInPercentAndUnits)
{
    auto doc = read(wrap("<rect id=\"box\" x=\"10%\" y=\"25%\" width=\"50%\" height=\"50%\"/>"
                         "<circle id=\"disc\" cx=\"50%\" cy=\"50%\" r=\"10%\"/>"
                         "<ellipse id=\"oval\" cx=\"1in\" cy=\"10px\" rx=\"5%\" ry=\"25.4mm\"/>"
                         "<svg width=\"100\" height=\"100\" viewBox=\"0 0 10 20\" preserveAspectRatio=\"none\">"
                         "<rect id=\"inner\" x=\"50%\" width=\"50%\" height=\"25%\"/></svg>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        const auto box = [&](const char *id) {
            SNode *n = d->nodeForId(QString::fromLatin1(id));
            return n ? n->shape().boundingRect() : QRectF();
        };
        EXPECT_EQ(box("box"), QRectF(172.8, 216, 864, 432));
        const double r = 0.1 * std::sqrt((1728.0 * 1728 + 864.0 * 864) / 2);
        EXPECT_NEAR(box("disc").width(), 2 * r, 1e-3);
        EXPECT_NEAR(box("disc").center().x(), 864, 1e-3);
        EXPECT_NEAR(box("oval").center().x(), 96, 1e-3);
        EXPECT_NEAR(box("oval").center().y(), 10, 1e-3);
        EXPECT_NEAR(box("oval").width(), 2 * 86.4, 1e-3);
        EXPECT_NEAR(box("oval").height(), 2 * 96, 1e-3);
        EXPECT_EQ(box("inner"), QRectF(5, 0, 5, 5));
    }
}

// A symbol with a view box, as drawing programs keep their symbols, is
// drawn by each use of it scaled into the use's box as its aspect says,
// clipped to the box, and takes the use's paint (a use that gives none
// leaves it unfilled); written and read back alike. The symbol itself
// draws nothing.
TEST(SvgReader, SymbolsWithAViewBoxAreDrawnInTheirUsesBoxes)
{
    auto doc = read(wrap("<defs><symbol id=\"half\" viewBox=\"0 0 10 10\"><rect width=\"5\" height=\"10\"/>"
                         "<circle cx=\"10\" cy=\"10\" r=\"4\" fill=\"blue\"/></symbol>"
                         "<symbol id=\"stretched\" viewBox=\"0 0 10 10\" preserveAspectRatio=\"none\">"
                         "<rect width=\"5\" height=\"10\"/></symbol></defs>"
                         "<use xlink:href=\"#half\" x=\"20\" y=\"20\" width=\"100\" height=\"100\" fill=\"red\"/>"
                         "<use xlink:href=\"#half\" x=\"200\" y=\"20\" width=\"150\" height=\"100\"/>"
                         "<use xlink:href=\"#stretched\" x=\"400\" width=\"200\" height=\"50\"/>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        SNode *page = d->page(0);
        ASSERT_NE(page, nullptr);
        std::vector<std::pair<QRectF, QColor>> rects;
        std::vector<QRectF> shownDiscs;
        walk(page, [&](SNode *n) {
            if (n->getType() == SNode::TypeRect)
                rects.push_back({placementOnPage(n, page).mapRect(static_cast<RectNode *>(n)->getRect()),
                                 static_cast<GraphicsNode *>(n)->getBrush().color()});
            if (n->getType() == SNode::TypeEllipse) {
                // What of the disc the box lets through.
                QPainterPath shown = placementOnPage(n, page).map(n->shape());
                for (SNode *up = n; up && up != page; up = up->getParent())
                    if (up->hasClipPath())
                        shown = shown.intersected(placementOnPage(up, page).map(*up->getClipPath()));
                shownDiscs.push_back(shown.boundingRect());
            }
        });
        ASSERT_EQ(rects.size(), 3u);
        EXPECT_EQ(rects[0].first, QRectF(20, 20, 50, 100));
        EXPECT_EQ(rects[0].second, QColor(Qt::red));
        EXPECT_EQ(rects[1].first, QRectF(225, 20, 50, 100));
        EXPECT_EQ(rects[1].second.alpha(), 0);
        EXPECT_EQ(rects[2].first, QRectF(400, 0, 100, 50));
        ASSERT_EQ(shownDiscs.size(), 2u);
        // A quarter of each disc, in the box's corner.
        EXPECT_NEAR(shownDiscs[0].left(), 80, 0.5);
        EXPECT_NEAR(shownDiscs[0].right(), 120, 0.5);
        EXPECT_NEAR(shownDiscs[0].bottom(), 120, 0.5);
    }
}

// A symbol without a view box holding several parts (a path first, a path
// holding a title, a shape first, one given after its use) is drawn whole
// (but for what it does not display) by each use, at the use's x and y, in
// the use's paint where the part gives none; written and read back alike.
TEST(SvgReader, SymbolsOfSeveralPartsAreDrawnWholeByTheirUses)
{
    auto doc = read(wrap("<defs><symbol id=\"pair\"><path d=\"M 0 0 L 10 0 L 10 10 Z\"/>"
                         "<rect display=\"none\" x=\"50\" width=\"5\" height=\"5\"/>"
                         "<rect x=\"20\" width=\"5\" height=\"5\"/></symbol>"
                         "<symbol id=\"titled\"><path d=\"M 0 0 L 4 0 L 4 4 Z\"><title>a</title></path>"
                         "<circle cx=\"10\" cy=\"0\" r=\"2\" fill=\"blue\"/></symbol>"
                         "<symbol id=\"shapes\"><rect width=\"3\" height=\"3\"/><rect x=\"5\" width=\"3\" "
                         "height=\"3\"/></symbol></defs>"
                         "<use xlink:href=\"#pair\" x=\"100\" y=\"100\" fill=\"red\"/>"
                         "<use xlink:href=\"#titled\" x=\"200\"/><use xlink:href=\"#shapes\" y=\"300\"/>"
                         "<use xlink:href=\"#afterwards\" x=\"400\"/>"
                         "<defs><symbol id=\"afterwards\"><rect width=\"2\" height=\"2\"/>"
                         "<rect x=\"4\" width=\"2\" height=\"2\"/></symbol></defs>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        SNode *page = d->page(0);
        ASSERT_NE(page, nullptr);
        std::vector<QRectF> boxes;
        std::vector<QColor> fills;
        walk(page, [&](SNode *n) {
            if (!Nodes::asGraphicsNode(n))
                return;
            boxes.push_back(placementOnPage(n, page).mapRect(n->shape().boundingRect()));
            fills.push_back(static_cast<GraphicsNode *>(n)->getBrush().color());
        });
        EXPECT_EQ(boxes, (std::vector<QRectF>{{100, 100, 10, 10},
                                              {120, 100, 5, 5},
                                              {200, 0, 4, 4},
                                              {208, -2, 4, 4},
                                              {0, 300, 3, 3},
                                              {5, 300, 3, 3},
                                              {400, 0, 2, 2},
                                              {404, 0, 2, 2}}));
        ASSERT_EQ(fills.size(), 8u);
        EXPECT_EQ(fills[0], QColor(Qt::red));
        EXPECT_EQ(fills[1], QColor(Qt::red));
        EXPECT_EQ(fills[3], QColor(Qt::blue));
    }
}

// Parts translucent as a whole ("opacity" as an attribute, a declaration
// or in percent) are drawn so much fainter, pen and brush, and so is all a
// translucent group or use holds, once (what a part inherits of it does not
// fade it again); the fade is kept through a write and a read.
TEST(SvgReader, PartsTranslucentAsAWholeAreDrawnFaint)
{
    auto doc = read(wrap("<g opacity=\"0.5\"><rect id=\"a\" width=\"1\" height=\"1\" fill=\"#000000\"/>"
                         "<g><rect id=\"b\" width=\"1\" height=\"1\" fill=\"#000000\" fill-opacity=\"0.5\" "
                         "stroke=\"#ff0000\"/></g></g>"
                         "<rect id=\"c\" width=\"1\" height=\"1\" fill=\"#000000\" style=\"opacity:40%\"/>"
                         "<rect id=\"d\" width=\"1\" height=\"1\" fill=\"#000000\" opacity=\"seldom\"/>"
                         "<use id=\"e\" xlink:href=\"#d\" opacity=\"0.5\"/>"
                         "<use id=\"f\" xlink:href=\"#later\" opacity=\"0.25\"/>"
                         "<rect id=\"later\" width=\"1\" height=\"1\" fill=\"#000000\"/>"
                         "<text x=\"0\" y=\"50\" font-family=\"DejaVu Sans\" font-size=\"20\" fill=\"#000000\" "
                         "opacity=\"0.5\">A<tspan fill=\"#ff0000\">B</tspan></text>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        SNode *page = d->page(0);
        ASSERT_NE(page, nullptr);
        std::vector<double> fills;
        std::vector<double> strokes;
        walk(page, [&](SNode *n) {
            if (n->getType() != SNode::TypeRect && n->getType() != SNode::TypePath)
                return;
            fills.push_back(static_cast<GraphicsNode *>(n)->getBrush().color().alphaF());
            strokes.push_back(static_cast<GraphicsNode *>(n)->getPen().color().alphaF());
        });
        // The rectangles, then the letters of each paint.
        ASSERT_EQ(fills.size(), 9u);
        const std::vector<double> expected{0.5, 0.25, 0.4, 1.0, 0.5, 0.25, 1.0, 0.5, 0.5};
        for (size_t i = 0; i < fills.size(); ++i)
            EXPECT_NEAR(fills[i], expected[i], 0.01) << i;
        EXPECT_NEAR(strokes[1], 0.5, 0.01);
    }
}

// A link and a switch (read as groups), a drawing
// nested in the drawing, pictures (translucent themselves or in a
// translucent group, and a use of one), parts translucent by a class rule
// and the drawing as a whole fade what they hold by their opacity, as
// viewers draw them; the fade is kept
// through a write and a read.
TEST(SvgReader, LinksSwitchesNestedDrawingsPicturesAndTheDrawingFadeAsAWhole)
{
    QImage black(4, 4, QImage::Format_ARGB32);
    black.fill(Qt::black);
    const QByteArray picture = "width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,"
                               + SvgTestSupport::pngBytes(black).toBase64() + "\"";
    const QByteArray square = "width=\"4\" height=\"4\" fill=\"#000000\"";
    auto doc = read(wrap("<a xlink:href=\"https://example.com/\" opacity=\"0.5\"><rect id=\"linked\" " + square
                         + "/><g><rect id=\"inlink\" " + square + "/></g></a>"
                         "<switch style=\"opacity:0.25\"><rect id=\"switched\" " + square + "/></switch>"
                         "<a opacity=\"0.5\"><use id=\"usedlater\" xlink:href=\"#later\" x=\"10\"/></a>"
                         "<svg x=\"20\" y=\"0\" width=\"10\" height=\"10\" opacity=\"0.5\"><rect id=\"nested\" "
                         + square + "/></svg>"
                         "<image id=\"faintpicture\" opacity=\"0.5\" " + picture + "/>"
                         "<g opacity=\"0.25\"><image id=\"picturein\" " + picture + "/></g>"
                         "<use id=\"pictureused\" xlink:href=\"#faintpicture\" x=\"50\"/>"
                         "<rect id=\"later\" " + square + "/>"
                         "<rect id=\"solid\" " + square + "/>"
                         "<style type=\"text/css\">.half{opacity:0.5;}</style>"
                         "<rect id=\"classfaint\" class=\"half\" " + square + "/>"
                         "<g class=\"half\"><image id=\"classpicture\" " + picture + "/></g>"
                         "<a transform=\"translate(100 0)\" stroke=\"#ff0000\"><rect id=\"movedlink\" " + square + "/></a>"
                         "<switch transform=\"translate(0 100)\"><rect id=\"movedswitch\" " + square + "/></switch>"));
    QByteArray faintDrawing = wrap("<rect id=\"whole\" " + square + " fill-opacity=\"0.5\"/><image id=\"wholepicture\" "
                                   + picture + "/>");
    faintDrawing.replace("<svg ", "<svg opacity=\"0.5\" ");
    const auto faintWhole = read(faintDrawing);
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        for (const auto &[d, id, expected] : std::vector<std::tuple<std::shared_ptr<SvgDoc>, const char *, double>>{
                 {doc, "linked", 0.5}, {doc, "inlink", 0.5}, {doc, "switched", 0.25}, {doc, "nested", 0.5},
                 {doc, "faintpicture", 0.5}, {doc, "picturein", 0.25}, {doc, "later", 1.0}, {doc, "solid", 1.0},
                 {doc, "classfaint", 0.5}, {doc, "classpicture", 0.5},
                 {faintWhole, "whole", 0.25}, {faintWhole, "wholepicture", 0.5}}) {
            SCOPED_TRACE(id);
            auto drawn = writtenAndRead ? read(write(d)) : d;
            SNode *n = drawn->nodeForId(QString::fromLatin1(id));
            ASSERT_NE(n, nullptr);
            if (n->getType() == SNode::TypeImage)
                EXPECT_NEAR(qAlpha(static_cast<ImageNode *>(n)->getImage().pixel(1, 1)) / 255.0, expected, 0.01);
            else
                EXPECT_NEAR(static_cast<GraphicsNode *>(n)->getBrush().color().alphaF(), expected, 0.01);
        }
        // The use of the later part in the translucent link, and the use
        // of the translucent picture, are as faint.
        auto d = writtenAndRead ? read(write(doc)) : doc;
        std::vector<double> rects, pictures;
        walk(d->page(0), [&](SNode *n) {
            if (n->getType() == SNode::TypeRect && QLineF(Nodes::sceneTransform(n).map(QPointF()), QPointF(10, 0)).length() < 0.01)
                rects.push_back(static_cast<GraphicsNode *>(n)->getBrush().color().alphaF());
            if (n->getType() == SNode::TypeImage)
                pictures.push_back(qAlpha(static_cast<ImageNode *>(n)->getImage().pixel(1, 1)) / 255.0);
        });
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_NEAR(rects[0], 0.5, 0.01);
        ASSERT_EQ(pictures.size(), 4u);
        EXPECT_NEAR(pictures[2], 0.5, 0.01);
        // A link and a switch place and paint what they hold as groups do.
        SNode *link = d->nodeForId(QStringLiteral("movedlink"));
        SNode *switched = d->nodeForId(QStringLiteral("movedswitch"));
        ASSERT_TRUE(link && switched);
        EXPECT_EQ(Nodes::sceneTransform(link).map(QPointF(1, 1)), QPointF(101, 1));
        EXPECT_EQ(static_cast<GraphicsNode *>(link)->getPen().color(), QColor(Qt::red));
        EXPECT_EQ(Nodes::sceneTransform(switched).map(QPointF(1, 1)), QPointF(1, 101));
    }
}

// Gradients as drawing programs write them: one holding the stops, and
// gradients of their own points and units that link to it (or to one
// that links to it in turn), given before or after it. Each takes the
// stops and what it does not give itself from the linked one; its own
// stops win. Written and read back alike.
TEST(SvgReader, GradientsTakeWhatTheyLackFromTheGradientTheyLinkTo)
{
    auto doc = read(wrap("<defs><linearGradient id=\"lin\" xlink:href=\"#stops\" x1=\"20\" x2=\"120\" "
                         "gradientUnits=\"userSpaceOnUse\"/>"
                         "<linearGradient id=\"stops\" spreadMethod=\"reflect\"><stop offset=\"0\" "
                         "stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#000000\"/></linearGradient>"
                         "<radialGradient id=\"rad\" xlink:href=\"#stops\" cx=\"250\" cy=\"70\" r=\"50\" "
                         "gradientUnits=\"userSpaceOnUse\"/>"
                         "<linearGradient id=\"again\" href=\"#lin\" gradientTransform=\"translate(5 0)\"/>"
                         "<linearGradient id=\"own\" xlink:href=\"#stops\"><stop offset=\"0\" "
                         "stop-color=\"#ff0000\"/></linearGradient></defs>"
                         "<rect id=\"a\" width=\"10\" height=\"10\" fill=\"url(#lin)\"/>"
                         "<rect id=\"b\" width=\"10\" height=\"10\" fill=\"url(#rad)\"/>"
                         "<rect id=\"c\" width=\"10\" height=\"10\" fill=\"url(#again)\"/>"
                         "<rect id=\"d\" width=\"10\" height=\"10\" fill=\"url(#own)\"/>"));
    const QGradientStops shared{{0, QColor(Qt::white)}, {1, QColor(Qt::black)}};
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        const auto brush = [&](const char *id) {
            SNode *n = d->nodeForId(QString::fromLatin1(id));
            return n ? static_cast<GraphicsNode *>(n)->getBrush() : QBrush();
        };
        for (const char *id : {"a", "b", "c", "d"})
            ASSERT_NE(brush(id).gradient(), nullptr) << id;
        const auto *lin = static_cast<const QLinearGradient *>(brush("a").gradient());
        EXPECT_EQ(lin->stops(), shared);
        EXPECT_EQ(lin->spread(), QGradient::ReflectSpread);
        EXPECT_EQ(lin->coordinateMode(), QGradient::LogicalMode);
        EXPECT_EQ(lin->start(), QPointF(20, 0));
        EXPECT_EQ(lin->finalStop(), QPointF(120, 0));
        const auto *rad = static_cast<const QRadialGradient *>(brush("b").gradient());
        EXPECT_EQ(rad->stops(), shared);
        EXPECT_EQ(rad->center(), QPointF(250, 70));
        EXPECT_EQ(rad->focalPoint(), QPointF(250, 70));
        EXPECT_DOUBLE_EQ(rad->radius(), 50);
        const auto *again = static_cast<const QLinearGradient *>(brush("c").gradient());
        EXPECT_EQ(again->stops(), shared);
        EXPECT_EQ(again->start(), QPointF(20, 0));
        EXPECT_EQ(again->coordinateMode(), QGradient::LogicalMode);
        EXPECT_EQ(brush("c").transform(), QTransform::fromTranslate(5, 0));
        EXPECT_EQ(brush("d").gradient()->stops(), (QGradientStops{{0, QColor(Qt::red)}}));
    }
}

// A layer or part not displayed (as drawing programs keep hidden layers)
// is no part of the drawing, nor are the parts in it; definitions given
// in it still paint the parts that refer to them, and a part displayed
// beside it stays.
TEST(SvgReader, PartsNotDisplayedAreNotRead)
{
    auto doc = read(wrap("<g id=\"layer\" style=\"display:none\"><rect id=\"inlayer\" width=\"10\" height=\"10\"/>"
                         "<linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"#f00\"/></linearGradient></g>"
                         "<rect id=\"hidden\" width=\"10\" height=\"10\" display=\"none\"/>"
                         "<rect id=\"shown\" width=\"10\" height=\"10\" display=\"inline\" fill=\"url(#g)\"/>"
                         "<g style=\"fill:red;display: none ;\"><circle id=\"spaced\" r=\"3\"/></g>"
                         "<style type=\"text/css\">.st5{display:none;}</style>"
                         "<g id=\"classlayer\" class=\"st5\"><rect id=\"inclasslayer\" width=\"10\" height=\"10\"/></g>"
                         "<rect id=\"ownwins\" class=\"st5\" style=\"display:inline\" width=\"10\" height=\"10\"/>"
                         "<a display=\"none\"><rect id=\"inlink\" width=\"10\" height=\"10\"/></a>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        EXPECT_NE(d->nodeForId(QStringLiteral("ownwins")), nullptr);
        for (const char *id : {"layer", "inlayer", "hidden", "spaced", "classlayer", "inclasslayer", "inlink"})
            EXPECT_EQ(d->nodeForId(QString::fromLatin1(id)), nullptr) << id;
        SNode *shown = d->nodeForId(QStringLiteral("shown"));
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(static_cast<GraphicsNode *>(shown)->getBrush().gradient(), nullptr);
        EXPECT_EQ(nodesOfType(d->page(0), SNode::TypeRect).size(), 2u);
    }

    // Parts not visible keep their place but paint nothing; a part made
    // visible again inside a hidden one paints.
    auto invisible = read(wrap("<g visibility=\"hidden\" stroke=\"#000000\"><rect id=\"unseen\" width=\"10\" "
                               "height=\"10\" fill=\"#000000\"/><rect id=\"seen\" visibility=\"visible\" width=\"10\" "
                               "height=\"10\" fill=\"#000000\"/></g><rect id=\"collapsed\" style=\"visibility:collapse\" "
                               "width=\"10\" height=\"10\" fill=\"url(#g)\"/><defs><linearGradient id=\"g\"><stop "
                               "offset=\"0\" stop-color=\"#000\"/></linearGradient></defs>"
                               "<image id=\"unseenpicture\" visibility=\"hidden\" width=\"4\" height=\"4\" "
                               "xlink:href=\"data:image/png;base64,"
                               + SvgTestSupport::pngBytes(QImage(4, 4, QImage::Format_RGB32)).toBase64() + "\"/>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(invisible)) : invisible;
        for (const auto &[id, painted] : std::vector<std::pair<const char *, bool>>{
                 {"unseen", false}, {"collapsed", false}, {"seen", true}}) {
            const auto *shape = static_cast<GraphicsNode *>(d->nodeForId(QString::fromLatin1(id)));
            ASSERT_NE(shape, nullptr) << id;
            EXPECT_EQ(shape->getBrush().gradient() == nullptr && shape->getBrush().color().alpha() == 0, !painted) << id;
            EXPECT_EQ(shape->getPen().color().alpha() == 0, !painted) << id;
        }
        const auto *picture = static_cast<ImageNode *>(d->nodeForId(QStringLiteral("unseenpicture")));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(qAlpha(picture->getImage().pixel(1, 1)), 0);
    }
}

// A switch draws the first of its parts whose conditions hold: the
// variant in the program's language, the part for other viewers after an
// exporter's own data, the fallback when no variant holds; titles and
// comments before them are passed over, a switch inside a part it does
// not draw draws nothing, and the choice is kept through a write and a read.
// A part outside a switch whose conditions do not hold is not drawn either.
TEST(SvgReader, SwitchesDrawTheFirstPartWhoseConditionsHold)
{
    const QByteArray languages = "<switch><title>variants</title><rect id=\"de\" systemLanguage=\"de-DE\" width=\"1\" "
                                 "height=\"1\"/><rect id=\"en\" systemLanguage=\"fr, en-GB\" width=\"1\" "
                                 "height=\"1\"/><rect id=\"other\" width=\"1\" height=\"1\"/></switch>";
    const QByteArray exported
        = "<switch><foreignObject requiredExtensions=\"http://ns.adobe.com/AdobeIllustrator/10.0/\" width=\"1\" "
          "height=\"1\"><rect id=\"privatedata\" width=\"1\" height=\"1\"/></foreignObject><g id=\"drawing\">"
          "<switch><rect id=\"inner\" width=\"1\" height=\"1\"/><rect id=\"innerother\" width=\"1\" "
          "height=\"1\"/></switch></g><g id=\"second\"><switch><rect id=\"unreached\" width=\"1\" "
          "height=\"1\"/></switch></g></switch>"
          "<switch><rect id=\"unknownfeature\" requiredFeatures=\"http://example.com/feature\" width=\"1\" "
          "height=\"1\"/><rect id=\"shape\" "
          "requiredFeatures=\"http://www.w3.org/TR/SVG11/feature#Shape\" width=\"1\" height=\"1\"/></switch>"
          "<switch><foreignObject width=\"1\" height=\"1\"><rect id=\"html\" width=\"1\" height=\"1\"/>"
          "</foreignObject><rect id=\"label\" systemLanguage=\"\" width=\"1\" height=\"1\"/><rect id=\"fallback\" "
          "width=\"1\" height=\"1\"/></switch><rect id=\"afterwards\" width=\"1\" height=\"1\"/>"
          // Conditions outside a switch hold as well.
          "<rect id=\"nolanguage\" systemLanguage=\"zz\" width=\"1\" height=\"1\"/><g requiredExtensions=\"x\">"
          "<rect id=\"noextension\" width=\"1\" height=\"1\"/></g>";
    struct Case {
        const char *name;
        QLocale locale;
        const char *drawn;
    };
    const QLocale before;
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    for (const Case &c : {Case{"German", QLocale(QLocale::German, QLocale::Germany), "de"},
                          Case{"English", QLocale(QLocale::English, QLocale::UnitedStates), "en"},
                          Case{"Italian", QLocale(QLocale::Italian), "other"}}) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        auto doc = read(wrap(languages + exported));
        for (const bool writtenAndRead : {false, true}) {
            SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
            auto d = writtenAndRead ? read(write(doc)) : doc;
            std::vector<const char *> drawn{c.drawn, "inner", "shape", "fallback", "afterwards"};
            for (const char *id : drawn)
                EXPECT_NE(d->nodeForId(QString::fromLatin1(id)), nullptr) << id;
            EXPECT_EQ(nodesOfType(d->page(0), SNode::TypeRect).size(), 5u);
            for (const char *id : {"de", "en", "other", "privatedata", "innerother", "unreached",
                                   "unknownfeature", "html", "label", "nolanguage", "noextension"})
                if (std::string_view(id) != c.drawn)
                    EXPECT_EQ(d->nodeForId(QString::fromLatin1(id)), nullptr) << id;
        }
    }
}

// A use of a shape or group read before it draws a copy of it, placed by
// the use's transform, x and y, each copied shape with an id of its own;
// the copy is kept through a write and a read; so does a use of a part the
// file gives after it (as browsers draw it), in its own place among the
// parts, and a use of such a use or of a group holding one. A use inside
// what it uses draws nothing.
TEST(SvgReader, UsesOfElementsDrawCopies)
{
    auto doc = read(wrap("<rect id=\"r\" x=\"0\" y=\"0\" width=\"10\" height=\"5\" fill=\"red\"/>"
                         "<g id=\"g\" transform=\"translate(100 0)\"><circle cx=\"5\" cy=\"5\" r=\"5\"/></g>"
                         "<use id=\"moved\" xlink:href=\"#r\" x=\"20\" y=\"30\" transform=\"scale(2)\"/>"
                         "<use href=\"#g\" y=\"50\"/>"
                         "<g id=\"self\"><use xlink:href=\"#self\"/></g><use id=\"ahead\" xlink:href=\"#later\" x=\"7\"/>"
                         "<circle id=\"between\" r=\"1\"/>"
                         "<g id=\"holding\"><use xlink:href=\"#later\" y=\"9\"/></g>"
                         "<use xlink:href=\"#ahead\" y=\"20\"/><use xlink:href=\"#holding\" x=\"30\"/>"
                         "<rect id=\"later\" width=\"1\" height=\"1\"/>"));
    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        SNode *page = d->page(0);
        ASSERT_NE(page, nullptr);
        // Every shape's place on the page, in the order they are drawn.
        std::vector<QRectF> boxes;
        std::vector<QColor> fills;
        QSet<QString> ids;
        walk(page, [&](SNode *n) {
            if (n->getType() != SNode::TypeRect && n->getType() != SNode::TypeEllipse)
                return;
            ids.insert(n->getId());
            QTransform toPage;
            for (SNode *up = n; up && up != page; up = up->getParent())
                toPage = toPage * up->localTransform();
            if (n->getType() == SNode::TypeRect)
                boxes.push_back(toPage.mapRect(static_cast<RectNode *>(n)->getRect()));
            else
                boxes.push_back(toPage.mapRect(static_cast<EllipseNode *>(n)->getRect()));
            fills.push_back(static_cast<GraphicsNode *>(n)->getBrush().color());
        });
        EXPECT_EQ(boxes, (std::vector<QRectF>{{0, 0, 10, 5},
                                              {100, 0, 10, 10},
                                              {40, 60, 20, 10},
                                              {100, 50, 10, 10},
                                              {7, 0, 1, 1},
                                              {-1, -1, 2, 2},
                                              {0, 9, 1, 1},
                                              {7, 20, 1, 1},
                                              {30, 9, 1, 1},
                                              {0, 0, 1, 1}}));
        ASSERT_EQ(fills.size(), 10u);
        EXPECT_EQ(fills[2], QColor(Qt::red));
        EXPECT_EQ(ids.size(), 10u);
    }
}

// A mask over a glyph's use placed by its x and y (and turned), or over a
// picture, lies where the part stands: the outline, held at its origin, is
// clipped where the mask's lengths fall on it.
TEST(SvgReader, MaskOverAPlacedGlyphUseFallsWhereTheUseStands)
{
    QImage pixels(100, 50, QImage::Format_RGB32);
    pixels.fill(Qt::black);
    auto doc = read(wrap(
        "<defs><symbol id=\"g\"><path d=\"M0 0 L100 0 L100 50 L0 50 Z\"/></symbol>"
        "<mask id=\"m\" maskUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"1000\" height=\"1000\">"
        "<rect x=\"200\" y=\"300\" width=\"50\" height=\"50\" fill=\"#fff\"/></mask></defs>"
        "<use id=\"placed\" href=\"#g\" x=\"200\" y=\"300\" fill=\"#000\" mask=\"url(#m)\"/>"
        "<use id=\"turned\" href=\"#g\" x=\"200\" y=\"300\" transform=\"rotate(90)\" fill=\"#000\" "
        "mask=\"url(#m)\"/><image id=\"picture\" x=\"200\" y=\"300\" width=\"100\" height=\"50\" "
        "mask=\"url(#m)\" xlink:href=\"data:image/png;base64,"
        + SvgTestSupport::pngBytes(pixels).toBase64() + "\"/>"));
    for (const char *id : {"placed", "turned", "picture"}) {
        SCOPED_TRACE(id);
        SNode *use = doc->nodeForId(QString::fromLatin1(id));
        ASSERT_TRUE(use && use->hasClipPath());
        const QPainterPath &shown = *use->getClipPath();
        EXPECT_TRUE(shown.contains(QPointF(25, 25)));
        EXPECT_FALSE(shown.contains(QPointF(75, 25)));
    }
}

// What a mask or a pattern holds is no part of the drawing: a mask clips
// what it masks to its light fills less its dark ones, and a pattern's tile
// is laid over the shape it fills, clipped to the shape, both kept through
// a write and a read.
TEST(SvgReader, MasksAndPatternsShapeWhatUsesThem)
{
    auto doc = read(wrap(
        "<mask id=\"m\"><rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"white\"/>"
        "<circle cx=\"25\" cy=\"50\" r=\"10\" fill=\"black\"/></mask>"
        "<pattern id=\"p\" patternUnits=\"userSpaceOnUse\" width=\"10\" height=\"10\">"
        "<rect id=\"tile\" x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"black\"/></pattern>"
        "<pattern id=\"tiny\" width=\"0.0001\" height=\"0.0001\"><rect width=\"1\" height=\"1\"/></pattern>"
        "<rect id=\"masked\" x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"black\" mask=\"url(#m)\"/>"
        "<rect id=\"filled\" x=\"200\" y=\"0\" width=\"40\" height=\"20\" stroke=\"blue\" fill=\"url(#p)\"/>"
        "<rect id=\"dense\" x=\"300\" y=\"0\" width=\"40\" height=\"20\" fill=\"url(#tiny)\"/>"
        "<clipPath id=\"left\"><rect x=\"400\" y=\"0\" width=\"20\" height=\"20\"/></clipPath>"
        "<rect id=\"cut\" x=\"400\" y=\"0\" width=\"40\" height=\"20\" fill=\"url(#p)\" clip-path=\"url(#left)\"/>"));
    SNode *page = doc->page(0);
    ASSERT_NE(page, nullptr);
    // The mask's and the pattern's own shapes are not on the page.
    int onPage = 0;
    walk(page, [&](SNode *n) { onPage += Nodes::isGraphicsNode(n) && n->getId() == QLatin1String("tile"); });
    EXPECT_EQ(onPage, 0);

    for (const bool writtenAndRead : {false, true}) {
        SCOPED_TRACE(writtenAndRead ? "written and read" : "read");
        auto d = writtenAndRead ? read(write(doc)) : doc;
        SNode *masked = d->nodeForId(QStringLiteral("masked"));
        ASSERT_TRUE(masked && masked->hasClipPath());
        const QPainterPath &shown = *masked->getClipPath();
        EXPECT_TRUE(shown.contains(QPointF(10, 10)));
        EXPECT_FALSE(shown.contains(QPointF(25, 50)));
        EXPECT_FALSE(shown.contains(QPointF(75, 50)));

        SNode *filled = d->nodeForId(QStringLiteral("filled"));
        ASSERT_TRUE(filled && filled->getParent());
        // The shape keeps its stroke beside the tiles.
        EXPECT_EQ(static_cast<GraphicsNode *>(filled)->getPen().color(), QColor(Qt::blue));
        SNode *tiles = nullptr;
        for (SNode *sibling : filled->getParent()->childList())
            if (sibling != filled)
                tiles = sibling;
        ASSERT_TRUE(tiles && tiles->hasClipPath());
        EXPECT_EQ(tiles->getClipPath()->boundingRect(), QRectF(200, 0, 40, 20));
        // Four columns of two rows cover the shape; each tile's black half.
        int black = 0;
        QRectF inked;
        walk(tiles, [&](SNode *n) {
            if (n->getType() != SNode::TypeRect)
                return;
            ++black;
            QTransform toPage;
            for (SNode *up = n; up && up != page; up = up->getParent())
                toPage = toPage * up->localTransform();
            inked |= toPage.mapRect(static_cast<RectNode *>(n)->getRect());
        });
        EXPECT_EQ(black, 8);
        EXPECT_EQ(inked, QRectF(200, 0, 35, 20));
        // The shape's clip holds for its tiles.
        SNode *cut = d->nodeForId(QStringLiteral("cut"));
        ASSERT_TRUE(cut && cut->getParent());
        SNode *cutTiles = cut->getParent()->childList().front();
        ASSERT_TRUE(cutTiles != cut && cutTiles->hasClipPath());
        EXPECT_EQ(cutTiles->getClipPath()->boundingRect(), QRectF(400, 0, 20, 20));
        // A pattern of more tiles than are laid leaves its shape unfilled.
        SNode *dense = d->nodeForId(QStringLiteral("dense"));
        ASSERT_NE(dense, nullptr);
        EXPECT_EQ(dense->getParent(), d->page(0));
    }
}

TEST(SvgReader, ImageLinksOnlyOpenRegularLocalFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString good = dir.filePath(QStringLiteral("ok.png"));
    ASSERT_TRUE(img.save(good));
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString links[] = {fifo, QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("missing.png")),
                             QStringLiteral("http://127.0.0.1:1/x.png"), dir.path()};
    for (const QString &link : links) {
        auto doc = read(wrap("<image width=\"4\" height=\"2\" xlink:href=\"" + link.toUtf8() + "\"/>"));
        const auto images = nodesOfType(doc.get(), SNode::TypeImage);
        ASSERT_EQ(images.size(), 1u) << qPrintable(link);
        EXPECT_TRUE(images[0]->isEmpty()) << qPrintable(link);
    }
    auto doc = read(wrap("<image width=\"4\" height=\"2\" xlink:href=\"" + good.toUtf8() + "\"/>"));
    const auto images = nodesOfType(doc.get(), SNode::TypeImage);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(static_cast<ImageNode *>(images[0])->getImage().size(), QSize(4, 2));

    // A damaged PNG signature byte in an inline link is repaired.
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    png[0] = char(0x88);
    auto inlineDoc = read(wrap("<image xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/>"));
    EXPECT_FALSE(nodesOfType(inlineDoc.get(), SNode::TypeImage)[0]->isEmpty());
}

TEST(SvgWriter, StoredFormIsByteExact)
{
    auto doc = std::make_shared<SvgDoc>();
    doc->setSize(QSizeF(2304, 1152));
    doc->setViewBox(0, 0, 1728, 864);
    EXPECT_EQ(write(doc), QByteArray("<svg height=\"12in\" rotation=\"0\" transform=\"\" version=\"1.2\" "
                                     "viewBox=\"0 0 1728 864\" width=\"24in\" xmlns=\"http://www.w3.org/2000/svg\" "
                                     "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/>\n"));

    auto *set = new PageSetNode(doc.get());
    auto *page = new PageNode(false, set);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(0.1, 1234567);
    path.cubicTo(1, 2, 3, 4, 5, 6);
    auto *node = new PathNode(path, true, page);
    node->assignId(QStringLiteral("p\t1"));
    node->setTransform(QTransform(2, 0, 0, 2, 10, 20));
    QPen pen(QColor(255, 0, 128, 128), 2, Qt::DashLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setDashPattern({1, 2});
    node->setPen(pen);
    QLinearGradient g(0, 0, 1, 0);
    g.setColorAt(0, Qt::red);
    g.setColorAt(1, Qt::blue);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    node->setBrush(QBrush(g));
    QPainterPath clip;
    clip.addRect(0, 0, 1, 1);
    node->setClipPath(clip);
    new GroupNode(page);
    const QByteArray expected =
        "<svg height=\"12in\" rotation=\"0\" transform=\"\" version=\"1.2\" viewBox=\"0 0 1728 864\" width=\"24in\" "
        "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
        "\t<defs>\n"
        "\t\t<linearGradient gradientUnits=\"objectBoundingBox\" id=\"def0\" x1=\"0\" x2=\"1\" y1=\"0\" y2=\"0\">\n"
        "\t\t\t<stop offset=\"0\" stop-color=\"#ff0000\" stop-opacity=\"1\"/>\n"
        "\t\t\t<stop offset=\"1\" stop-color=\"#0000ff\" stop-opacity=\"1\"/>\n"
        "\t\t</linearGradient>\n"
        "\t\t<clipPath id=\"def1\">\n"
        "\t\t\t<path clip-rule=\"evenodd\" d=\"M0,0 L1,0 L1,1 L0,1 L0,0\" isVector=\"1\" x=\"0\" y=\"0\"/>\n"
        "\t\t</clipPath>\n"
        "\t</defs>\n"
        "\t<pageSet rotation=\"0\" transform=\"\">\n"
        "\t\t<page ignore=\"0\" rotation=\"0\" transform=\"\" x=\"0\" y=\"0\">\n"
        "\t\t\t<path clip-path=\"url(#def1)\" d=\"M0,0 L0.1,1.23457e+06 C1,2 3,4 5,6\" fill=\"url(#def0)\" "
        "fill-rule=\"evenodd\" hasDashedPath=\"0\" id=\"p&#9;1\" isVector=\"1\" rotation=\"0\" "
        "stroke=\"#ff0080\" stroke-dasharray=\"2,4\" stroke-dashoffset=\"0\" stroke-linecap=\"round\" "
        "stroke-linejoin=\"miter\" stroke-miterlimit=\"2\" stroke-opacity=\"0.501961\" stroke-width=\"2\" "
        "transform=\"matrix(2,0,0,2,10,20)\" x=\"0\" y=\"0\"/>\n"
        "\t\t</page>\n"
        "\t</pageSet>\n"
        "</svg>\n";
    const QByteArray written = write(doc);
    EXPECT_EQ(written.toStdString(), expected.toStdString());
}

TEST(SvgWriter, RoundTripGivesEqualTreesAndBytes)
{
    QImage img(3, 3, QImage::Format_ARGB32);
    img.fill(QColor(10, 20, 30, 200));
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    const QByteArray svg = wrap(
        "<g id=\"grp\" transform=\"rotate(30)\" x=\"1\" y=\"2\">"
        "<path id=\"a\" d=\"M0 0 C1 1 2 2 3 3 Z\" stroke=\"#123456\" stroke-width=\"0.5\" fill=\"none\" "
        "fill-rule=\"evenodd\" isVector=\"1\" stroke-dasharray=\"1 2\" hasDashedPath=\"1\" dashedPath=\"M0,0 L1,1\"/>"
        "<rect id=\"b\" x=\"1\" y=\"2\" width=\"3\" height=\"4\" rx=\"1\" fill=\"#abcdef\" fill-opacity=\"0.5\"/>"
        "<ellipse id=\"c\" cx=\"5\" cy=\"5\" rx=\"2\" ry=\"1\" stroke=\"blue\" stroke-linejoin=\"bevel\"/>"
        "</g><image id=\"i\" x=\"7\" y=\"8\" predithered=\"1\" xlink:href=\"data:image/png;base64,"
        + png.toBase64() + "\"/>");
    auto first = read(svg);
    new ConstructionLineNode(QLineF(1, 2, 3, 4), first->constructionGroup().get());
    const QByteArray once = write(first);
    auto second = read(once);
    const QByteArray twice = write(second);
    EXPECT_EQ(once, twice);
    auto third = read(twice);
    EXPECT_EQ(write(third), once);
    // The trees agree node for node.
    std::vector<SNode *> a, b;
    walk(second.get(), [&](SNode *n) { a.push_back(n); });
    walk(third.get(), [&](SNode *n) { b.push_back(n); });
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i]->getType(), b[i]->getType());
        EXPECT_EQ(a[i]->getId(), b[i]->getId());
        EXPECT_EQ(a[i]->getTransform(), b[i]->getTransform());
    }
    EXPECT_EQ(third->constructionGroup()->childList().size(), 1u);
    auto *image = static_cast<ImageNode *>(third->nodeForId(QStringLiteral("i")));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isPredithered());
    const QRgb pixel = image->getImage().convertToFormat(QImage::Format_ARGB32).pixel(1, 1);
    EXPECT_EQ(qAlpha(pixel), 200);
    EXPECT_NEAR(qRed(pixel), 10, 1);
    EXPECT_NEAR(qBlue(pixel), 30, 1);
}

TEST(SvgParserThread, BytesRowsAndInterruption)
{
    const QByteArray svg = wrap("<path d=\"M0 0 L1 1\"/>");
    {
        auto doc = std::make_shared<SvgDoc>();
        SvgParserThread thread(doc, svg, QTransform::fromScale(2, 2));
        QSignalSpy finished(&thread, &SvgParserThread::parsingFinished);
        QSignalSpy aborted(&thread, &SvgParserThread::parsingAborted);
        thread.start();
        ASSERT_TRUE(thread.wait(10000));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(aborted.count(), 0);
        EXPECT_TRUE(finished.at(0).at(1).toByteArray().isEmpty());
        EXPECT_EQ(doc->getTransform(), QTransform::fromScale(2, 2));
        EXPECT_EQ(nodesOfType(doc.get(), SNode::TypePath).size(), 1u);
    }
    SvgServices::setJobDataLoader([&](int id, QByteArray &current, QByteArray &original) {
        if (id != 7)
            return false;
        current = svg;
        original = wrap("");
        return true;
    });
    for (bool useOriginal : {false, true}) {
        auto doc = std::make_shared<SvgDoc>();
        SvgParserThread thread(doc, 7, useOriginal, QTransform());
        QSignalSpy finished(&thread, &SvgParserThread::parsingFinished);
        thread.start();
        ASSERT_TRUE(thread.wait(10000));
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(1).toByteArray().isEmpty(), useOriginal);
        EXPECT_EQ(nodesOfType(doc.get(), SNode::TypePath).size(), useOriginal ? 0u : 1u);
    }
    {
        auto doc = std::make_shared<SvgDoc>();
        SvgParserThread thread(doc, 8, false, QTransform());
        QSignalSpy aborted(&thread, &SvgParserThread::parsingAborted);
        thread.start();
        ASSERT_TRUE(thread.wait(10000));
        EXPECT_EQ(aborted.count(), 1);
        EXPECT_TRUE(doc->sourceData.isEmpty());
    }
    {
        // A stop request while a large drawing is read ends it early.
        QByteArray many;
        for (int i = 0; i < 200000; ++i)
            many += "<path d=\"M0 0 L1 1\"/>";
        auto doc = std::make_shared<SvgDoc>();
        SvgParserThread thread(doc, wrap(many), QTransform::fromTranslate(1, 1));
        QSignalSpy aborted(&thread, &SvgParserThread::parsingAborted);
        QSignalSpy finished(&thread, &SvgParserThread::parsingFinished);
        thread.start();
        thread.requestInterruption();
        ASSERT_TRUE(thread.wait(30000));
        EXPECT_EQ(aborted.count(), 1);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_EQ(doc->getTransform(), QTransform::fromTranslate(1, 1));
    }
    SvgServices::setJobDataLoader(nullptr);
}

// A PDF made here with groups, clips, curves, text and an image is turned into
// SVG by the system's converter; reading it must keep every drawn shape.
// The text a reading keeps gives back every byte it was given once the runs
// of its pictures are held as the pictures: data of every length modulo 3
// (no, one and two '=' of padding); runs written otherwise stay text: a last
// character with other unused bits, the URL alphabet, lines, a run cut short
// at the end.
TEST(SvgSourceText, PictureRunsAreGivenBackByteForByte)
{
    const auto pictureOf = [](const QByteArray &data) {
        return std::make_shared<const EncodedImage>(data, QSize(1, 1));
    };
    std::vector<std::shared_ptr<const EncodedImage>> pictures;
    QByteArray text = "<svg><text>Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC</text>";
    int canonical = 0;
    for (int n : {30, 31, 32, 1, 2, 3}) {
        QByteArray data;
        for (int i = 0; i < n; ++i)
            data += char((i * 37 + n * 11) & 255);
        pictures.push_back(pictureOf(data));
        text += "<image xlink:href=\"data:image/png;base64," + data.toBase64() + "\"/>";
        canonical += data.toBase64().size();
    }
    const QByteArray bits = "QR==", url = "-_-_", lines = QByteArray(60, 'x').toBase64().insert(40, "\n");
    ASSERT_EQ(QByteArray::fromBase64(bits), QByteArray("A"));
    pictures.push_back(pictureOf("A"));
    pictures.push_back(pictureOf(QByteArray::fromBase64("+/+/")));
    pictures.push_back(pictureOf(QByteArray(60, 'x')));
    pictures.push_back(pictureOf(QByteArray(30, 'y')));
    for (const QByteArray &run : {bits, url, lines})
        text += "<image xlink:href=\"data:image/png;base64," + run + "\"/>";
    text += "</svg><!-- data:image/png;base64," + QByteArray(30, 'y').toBase64().chopped(2);

    SourceText kept;
    kept = QByteArray(text.constData(), text.size());
    for (const auto &picture : pictures)
        kept.notePicture(picture);
    kept.share();
    EXPECT_TRUE(kept.text() == text) << kept.text().toStdString();
    EXPECT_EQ(kept.size(), text.size());
    EXPECT_EQ(kept.heldBytes(), text.size() - canonical);
    // Noted, not held: a reading that never shares its text keeps none of
    // its pictures alive.
    std::weak_ptr<const EncodedImage> gone = pictures.front();
    SourceText unshared;
    unshared = text;
    unshared.notePicture(pictures.front());
    pictures.clear();
    kept.clear();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(unshared.text() == text);
}

TEST(SvgRealArtwork, ConverterOutputIsReadWithoutLosses)
{
    const QString converter = QStandardPaths::findExecutable(QStringLiteral("pdftocairo"));
    if (converter.isEmpty())
        GTEST_SKIP() << "pdftocairo not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("art.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(72);
        QPainter p(&writer);
        p.setPen(QPen(Qt::red, 2));
        p.setBrush(QColor(0, 128, 0));
        p.drawRect(20, 20, 100, 60);
        p.save();
        p.setClipRect(150, 20, 50, 50);
        p.translate(160, 30);
        p.rotate(20);
        p.drawEllipse(0, 0, 80, 40);
        p.restore();
        QPainterPath arc;
        arc.moveTo(20, 200);
        arc.arcTo(20, 150, 100, 100, 180, -180);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        p.drawPath(arc);
        p.setPen(Qt::black);
        p.drawText(QPointF(20, 300), QStringLiteral("Hello"));
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::magenta);
        p.drawImage(QRectF(200, 200, 32, 32), img);
    }
    const QString out = dir.filePath(QStringLiteral("art.svg"));
    QProcess proc;
    proc.start(converter, {QStringLiteral("-svg"), pdf, out});
    ASSERT_TRUE(proc.waitForFinished(30000));
    ASSERT_EQ(proc.exitCode(), 0);
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();

    auto doc = read(svg);
    EXPECT_GT(doc->getSize().width(), 0);
    int paths = 0, images = 0, clipped = 0, filledGreen = 0, redStroke = 0;
    walk(doc.get(), [&](SNode *n) {
        if (n->getType() == SNode::TypePath) {
            ++paths;
            auto *p = static_cast<PathNode *>(n);
            // The converter prints colours as rounded percentages.
            const QColor fill = p->getBrush().color();
            if (fill.alpha() == 255 && fill.red() == 0 && fill.blue() == 0 && std::abs(fill.green() - 128) <= 1)
                ++filledGreen;
            if (p->getPen().color() == QColor(Qt::red) && p->getPen().widthF() > 1)
                ++redStroke;
        }
        if (n->getType() == SNode::TypeImage && !n->isEmpty())
            ++images;
        if (n->hasClipPath())
            ++clipped;
    });
    EXPECT_GE(paths, 4);
    EXPECT_GE(filledGreen, 1);
    EXPECT_GE(redStroke, 1);
    EXPECT_GE(images, 1);
    EXPECT_GE(clipped, 1);
    // What was read is written and read back unchanged.
    const QByteArray stored = write(doc);
    EXPECT_EQ(write(read(stored)), stored);
}

namespace {

// Where a node's path lies on the drawing: through its own and every
// ancestor's placement.
QPainterPath placedPath(const PathNode *node)
{
    QTransform t;
    for (const SNode *n = node; n; n = n->getParent())
        t = t * n->localTransform();
    return t.map(node->getPath());
}

std::vector<PathNode *> pathsOnPages(SvgDoc *doc)
{
    std::vector<PathNode *> out;
    for (SNode *n : nodesOfType(doc->pageSet(), SNode::TypePath))
        out.push_back(static_cast<PathNode *>(n));
    return out;
}

} // namespace

// Glyph outlines as a PDF renderer writes text: each outline defined once in
// a symbol, used where the letter stands. Every use is a path node sharing
// the one outline, placed and styled as SVG places and styles a use (its x
// and y moved by its transform, the symbol path's own style first, then the
// use's, then what it inherits); a symbol with a view box is drawn as a
// copy scaled into the use's box (the whole drawing without a size), one
// of several outlines as a copy of them all, and a use of what the drawing
// does not hold draws nothing. The writer keeps the outlines' uses uses of
// one definition each, and what it wrote reads back the same; a node whose
// path was changed is written as a path.
TEST(SvgReader, UsesOfGlyphOutlinesShareOneOutline)
{
    const QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"100pt\" "
        "height=\"100pt\" viewBox=\"0 0 100 100\"><defs><g><symbol overflow=\"visible\" id=\"glyph0-1\">"
        "<path style=\"stroke:none;\" d=\"M 0 0 L 10 0 L 10 -20 Z M 0 0 \"/></symbol>"
        "<symbol id=\"boxed\" viewBox=\"0 0 1 1\"><path d=\"M 0 0 L 1 1\"/></symbol>"
        "<symbol id=\"two\"><path d=\"M 0 0 L 1 1\"/><path d=\"M 0 0 L 1 2\"/></symbol></g></defs>"
        "<pageSet><page><g style=\"fill:rgb(0%,0%,100%);fill-opacity:1;\">"
        "<use xlink:href=\"#glyph0-1\" x=\"20\" y=\"50\"/><use xlink:href=\"#glyph0-1\" x=\"40.5\" y=\"70\"/></g>"
        "<use xlink:href=\"#glyph0-1\" x=\"10\" y=\"10\" transform=\"rotate(90)\" fill-rule=\"evenodd\" "
        "style=\"fill:#ff0000\"/><use xlink:href=\"#missing\"/><use xlink:href=\"#boxed\"/><use xlink:href=\"#two\"/>"
        "</page></pageSet></svg>";
    const auto check = [](SvgDoc *doc, const char *what) {
        std::vector<PathNode *> paths = pathsOnPages(doc);
        ASSERT_EQ(paths.size(), 6u) << what;
        // The boxed symbol's copy and the two outlines of the other, in order.
        std::vector<QRectF> copies;
        for (PathNode *p : paths)
            if (!p->sharedOutline())
                copies.push_back(placedPath(p).boundingRect());
        EXPECT_EQ(copies, (std::vector<QRectF>{{0, 0, 100, 100}, {0, 0, 1, 1}, {0, 0, 1, 2}})) << what;
        paths.erase(std::remove_if(paths.begin(), paths.end(), [](PathNode *p) { return !p->sharedOutline(); }),
                    paths.end());
        ASSERT_EQ(paths.size(), 3u) << what;
        for (PathNode *p : paths)
            ASSERT_TRUE(p->sharedOutline()) << what;
        EXPECT_EQ(paths[0]->sharedOutline(), paths[1]->sharedOutline()) << what;
        EXPECT_EQ(paths[0]->getPath().elementCount(), 4) << what << ": the trailing move is dropped";
        QPainterPath first;
        first.moveTo(20, 50);
        first.lineTo(30, 50);
        first.lineTo(30, 30);
        first.closeSubpath();
        EXPECT_EQ(placedPath(paths[0]).boundingRect(), first.boundingRect()) << what;
        EXPECT_EQ(placedPath(paths[1]).boundingRect(), first.boundingRect().translated(20.5, 20)) << what;
        // rotate(90) of the outline moved by (10, 10): (x, y) -> (-y - 10, x + 10).
        const QRectF turned = placedPath(paths[2]).boundingRect();
        EXPECT_NEAR(turned.left(), -10, 1e-9) << what;
        EXPECT_NEAR(turned.right(), 10, 1e-9) << what;
        EXPECT_NEAR(turned.top(), 10, 1e-9) << what;
        EXPECT_NEAR(turned.bottom(), 20, 1e-9) << what;
        EXPECT_EQ(paths[0]->getBrush().color(), QColor(Qt::blue)) << what;
        EXPECT_EQ(paths[2]->getBrush().color(), QColor(Qt::red)) << what;
        EXPECT_EQ(paths[2]->getPath().fillRule(), Qt::OddEvenFill) << what;
        EXPECT_EQ(paths[0]->getPath().fillRule(), Qt::WindingFill) << what;
        // The two uses alike but for their ids share one record of their
        // style; the red one has its own.
        EXPECT_TRUE(paths[0]->getStyle().sharesFieldsWith(paths[1]->getStyle())) << what;
        EXPECT_FALSE(paths[0]->getStyle().sharesFieldsWith(paths[2]->getStyle())) << what;
        EXPECT_NE(paths[0]->getId(), paths[1]->getId()) << what;
        EXPECT_FALSE(paths[0]->getId().isEmpty()) << what;
    };
    auto doc = read(svg);
    check(doc.get(), "as read");
    {
        // A style changed on one use of a shared record leaves the other as it was.
        const std::vector<PathNode *> paths = pathsOnPages(doc.get());
        auto copy = doc->clone();
        Style changed = paths[0]->getStyle();
        changed[Style::Fill] = QStringLiteral("#00ff00");
        paths[0]->setStyle(changed);
        EXPECT_EQ(paths[0]->getStyle()[Style::Fill], QStringLiteral("#00ff00"));
        EXPECT_EQ(paths[1]->getStyle()[Style::Fill], QStringLiteral("rgb(0%,0%,100%)"));
        EXPECT_EQ(pathsOnPages(copy.get())[0]->getStyle()[Style::Fill], QStringLiteral("rgb(0%,0%,100%)"));
        doc = read(svg);
    }
    const QByteArray stored = write(doc);
    // One definition for each fill rule the outline is drawn with.
    EXPECT_EQ(stored.count("<symbol"), 2) << stored.toStdString();
    EXPECT_EQ(stored.count("<use"), 3) << stored.toStdString();
    // And the boxed symbol's copy with the clip to its box, and the two
    // outlines of the other.
    EXPECT_EQ(stored.count("<path"), 6) << stored.toStdString();
    auto again = read(stored);
    check(again.get(), "read back");
    EXPECT_EQ(write(again), stored);

    // A path changed in the editor is a path of its own.
    PathNode *changed = pathsOnPages(again.get())[1];
    QPainterPath moved = changed->getPath();
    moved.lineTo(0, 5);
    changed->setPath(moved);
    EXPECT_FALSE(changed->sharedOutline());
    const QByteArray edited = write(again);
    EXPECT_EQ(edited.count("<use"), 2);
    EXPECT_EQ(edited.count("<path"), 7);
    const auto editedDoc = read(edited);
    const std::vector<PathNode *> editedPaths = pathsOnPages(editedDoc.get());
    ASSERT_EQ(editedPaths.size(), 6u);
    EXPECT_EQ(editedPaths[1]->getPath().elementCount(), 5);
}

// A JPEG inline: its Base64 text may hold "png" (here through a comment that
// encodes as "pngA"); the picture is still read as the JPEG it is.
TEST(SvgReader, InlineJpegWhoseDataSpellsPng)
{
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPEG"));
    ASSERT_TRUE(jpeg.startsWith("\xFF\xD8"));
    // After the start marker, a comment of three bytes: 0xA6 0x78 0x00.
    jpeg.insert(2, QByteArray("\xFF\xFE\x00\x05\xA6\x78\x00", 7));
    const QByteArray base64 = jpeg.toBase64();
    ASSERT_TRUE(base64.contains("png"));
    auto doc = read(wrap("<image x=\"1\" y=\"2\" width=\"8\" height=\"6\" xlink:href=\"data:image/jpeg;base64,"
                         + base64 + "\"/>"));
    const std::vector<SNode *> images = nodesOfType(doc.get(), SNode::TypeImage);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(static_cast<ImageNode *>(images.front())->getImage().size(), QSize(8, 6));
}

// A drawing read again while a reading of it is alive (the print of the job
// a dialog shows) shares that reading's pictures: the same data and decoded
// pixels, no decode of its own; each reading draws them the same. A picture
// of other data, or one read once no reading of it is left, is its own.
TEST(SvgReader, ReadingsOfOneDrawingAliveAtOnceShareTheirPictures)
{
    const auto jpegOf = [](QRgb colour) {
        QImage picture(96, 64, QImage::Format_RGB32);
        picture.fill(colour);
        for (int x = 0; x < 96; x += 8)
            picture.setPixel(x, x % 64, qRgb(0, 0, 0));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(picture.save(&buffer, "JPEG", 85));
        return jpeg;
    };
    const auto drawingOf = [](const QByteArray &jpeg) {
        return wrap("<image x=\"1\" y=\"2\" width=\"48\" height=\"32\" xlink:href=\"data:image/jpeg;base64,"
                    + jpeg.toBase64() + "\"/>");
    };
    const auto pictureOf = [](const std::shared_ptr<SvgDoc> &doc) -> ImageNode * {
        const std::vector<SNode *> images = nodesOfType(doc.get(), SNode::TypeImage);
        return images.size() == 1 ? static_cast<ImageNode *>(images.front()) : nullptr;
    };
    const QByteArray jpeg = jpegOf(qRgb(200, 120, 40)), other = jpegOf(qRgb(40, 120, 200));
    const QByteArray drawing = drawingOf(jpeg);

    auto first = read(drawing);
    ImageNode *shown = pictureOf(first);
    ASSERT_TRUE(shown);
    const quint64 decodes = EncodedImage::decodeCount();
    auto second = read(QByteArray(drawing.constData(), drawing.size()));
    ImageNode *printed = pictureOf(second);
    ASSERT_TRUE(printed);
    EXPECT_EQ(EncodedImage::decodeCount(), decodes) << "the second reading decoded the picture again";
    EXPECT_TRUE(printed->jpegData().isSharedWith(shown->jpegData())) << "the picture's data is held twice";
    EXPECT_EQ(printed->getTransform(), shown->getTransform());
    EXPECT_EQ(printed->pixelSize(), QSize(96, 64));
    EXPECT_EQ(printed->getImage(), shown->getImage());

    auto third = read(drawingOf(other));
    ASSERT_TRUE(pictureOf(third));
    EXPECT_FALSE(pictureOf(third)->jpegData().isSharedWith(shown->jpegData()));
    EXPECT_NE(pictureOf(third)->getImage(), shown->getImage());

    first.reset();
    second.reset();
    const quint64 beforeAgain = EncodedImage::decodeCount();
    auto again = read(drawing);
    ASSERT_TRUE(pictureOf(again));
    EXPECT_GT(EncodedImage::decodeCount(), beforeAgain) << "a picture no reading holds was found";
    EXPECT_EQ(pictureOf(again)->pixelSize(), QSize(96, 64));
}

// A photo read as JPEG is written back as the JPEG it came as, byte for
// byte, read and written again as often as the drawing is; a picture changed
// since is written as PNG. (It was always written as PNG: a page of photos
// from a layout program grew six times larger when it was stored.)
TEST(SvgWriter, AJpegPhotoIsWrittenBackAsItCame)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPEG", 80));
    const QByteArray href = "data:image/jpeg;base64," + jpeg.toBase64();
    auto doc = read(wrap("<image x=\"1\" y=\"2\" width=\"64\" height=\"48\" xlink:href=\"" + href + "\"/>"));
    QByteArray written = write(doc);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(written.contains(href)) << written.left(400).toStdString();
        EXPECT_FALSE(written.contains("data:image/png"));
        doc = read(written);
        written = write(doc);
    }
    const std::vector<SNode *> images = nodesOfType(doc.get(), SNode::TypeImage);
    ASSERT_EQ(images.size(), 1u);
    auto *image = static_cast<ImageNode *>(images.front());
    EXPECT_EQ(image->getImage().size(), QSize(64, 48));
    // A copy (copy and paste) is the same photo.
    std::unique_ptr<SNode> copy(image->clone(nullptr));
    EXPECT_EQ(static_cast<ImageNode *>(copy.get())->jpegData(), jpeg);

    QImage changed = image->getImage();
    changed.invertPixels();
    image->setImage(changed);
    const QByteArray rewritten = write(doc);
    EXPECT_FALSE(rewritten.contains("data:image/jpeg")) << "the changed picture is not the JPEG it was read as";
    EXPECT_TRUE(rewritten.contains("data:image/png;base64,"));
}

namespace {

// A photo of the size a layout program places on a page, different on every
// page (decoded: 2400 x 1800 x 4 bytes, 17 MB).
QImage photo(int page)
{
    QImage picture(2400, 1800, QImage::Format_RGB32);
    QPainter p(&picture);
    QLinearGradient sky(0, 0, picture.width(), picture.height());
    sky.setColorAt(0, QColor::fromHsv((page * 37) % 360, 200, 250));
    sky.setColorAt(1, QColor::fromHsv((page * 37 + 180) % 360, 255, 90));
    p.fillRect(picture.rect(), sky);
    p.fillRect(QRect(100 + page * 40, 300, 500, 400), Qt::white);
    p.end();
    return picture;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 85);
    return data;
}

// What the data decodes to outside the drawing model.
QImage decodedAlone(const QByteArray &data)
{
    QImage image = QImage::fromData(data);
    return image.format() == QImage::Format_ARGB32 ? image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                                   : image;
}

} // namespace

// A catalogue of photos, one a page, is read and drawn a page at a time
// without holding the pixels of every photo: read, it holds their data;
// drawn, the pixels of the pages drawn last. Every user of a picture still
// gets the pixels its data decodes to: drawing, tracing, copies, the
// writer. (Every photo was decoded as it was read and kept decoded: the
// dashboard's memory grew by 17 MB a page while it showed or printed one.)
TEST(SvgImages, APhotoCatalogueIsDecodedAPageAtATime)
{
    constexpr int pages = 24;
    const double pixelsMb = pages * 2400.0 * 1800 * 4 / (1 << 20);
    std::vector<QByteArray> jpegs;
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                     "width=\"8.5in\" height=\"11in\" viewBox=\"0 0 612 792\"><pageSet>";
    for (int page = 0; page < pages; ++page) {
        jpegs.push_back(encoded(photo(page), "JPEG"));
        svg += "<page><image id=\"p" + QByteArray::number(page)
               + "\" x=\"56\" y=\"72\" width=\"500\" height=\"375\" xlink:href=\"data:image/jpeg;base64,"
               + jpegs.back().toBase64() + "\"/></page>";
    }
    svg += "</pageSet></svg>";

    ASSERT_TRUE(resetPeakMemory());
    const double before = peakMemoryKb() / 1024.0;
    auto doc = read(svg);
    const double readPeak = peakMemoryKb() / 1024.0 - before;
    EXPECT_LT(readPeak, pixelsMb / 4) << "reading held the pixels of " << readPeak / 16.5 << " photos";

    std::vector<ImageNode *> images;
    for (SNode *node : nodesOfType(doc.get(), SNode::TypeImage))
        images.push_back(static_cast<ImageNode *>(node));
    ASSERT_EQ(images.size(), size_t(pages));
    // Each drawn as a preview draws it, beside the same data decoded and
    // drawn by Qt alone.
    const auto drawn = [](const std::function<void(QPainter &)> &draw) {
        QImage shown(600, 450, QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter p(&shown);
        p.scale(0.25, 0.25);
        draw(p);
        return shown;
    };
    for (int i = 0; i < pages; ++i) {
        SCOPED_TRACE(i);
        ImageNode *image = images[size_t(i)];
        EXPECT_FALSE(image->isEmpty());
        EXPECT_EQ(image->boundingRect(false, QTransform()), QRectF(0, 0, 2400, 1800));
        EXPECT_EQ(image->jpegData(), jpegs[size_t(i)]);
        const QImage shown = drawn([&](QPainter &p) { image->render(&p, 0, QTransform()); });
        EXPECT_EQ(shown, drawn([&](QPainter &p) { p.drawImage(0, 0, decodedAlone(jpegs[size_t(i)])); }));
        EXPECT_NE(shown.pixelColor(20, 20), QColor(Qt::white)) << "the photo is not drawn";
        EXPECT_EQ(image->getImage(), decodedAlone(jpegs[size_t(i)]));
    }
    const double drawnPeak = peakMemoryKb() / 1024.0 - before;
    EXPECT_LT(drawnPeak, pixelsMb / 2) << "drawing the pages held the pixels of " << drawnPeak / 16.5 << " photos";
    std::printf("a catalogue of %d photos (%.0f MB of pixels): %.0f MB more while read, %.0f MB while drawn\n", pages,
                pixelsMb, readPeak, drawnPeak);

    // Several threads drawing one picture (bands of a page) get the same
    // pixels; a copy is the same photo, and stays so when the original is
    // changed; a trace is that of the decoded pixels.
    ImageNode *first = images.front();
    std::vector<QImage> seen(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < seen.size(); ++t)
        threads.emplace_back([&, t] { seen[t] = images.back()->getImage(); });
    for (std::thread &t : threads)
        t.join();
    for (const QImage &image : seen)
        EXPECT_EQ(image, decodedAlone(jpegs.back()));
    std::unique_ptr<SNode> copy(first->clone(nullptr));
    auto *copied = static_cast<ImageNode *>(copy.get());
    QImage changed = first->getImage();
    changed.invertPixels();
    first->setImage(changed);
    EXPECT_EQ(copied->getImage(), decodedAlone(jpegs.front()));
    EXPECT_EQ(copied->jpegData(), jpegs.front());
    EXPECT_TRUE(first->jpegData().isEmpty());
    EXPECT_EQ(first->getImage(), changed);
    const ImageNode held(decodedAlone(jpegs.front()), false);
    EXPECT_EQ(copied->outlinePath(), held.outlinePath());
}

// A PNG picture is written back as its decoded pixels written as PNG, with
// the picture's pixel size, as it was before the picture was kept encoded.
TEST(SvgImages, APngPictureIsWrittenAsItsDecodedPixels)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 6, y * 8, 90, 64 + x * 4));
    const QByteArray png = encoded(picture, "PNG");
    auto doc = read(wrap("<image x=\"3\" y=\"4\" width=\"80\" height=\"60\" xlink:href=\"data:image/png;base64,"
                         + png.toBase64() + "\"/>"));
    const QByteArray written = write(doc);
    EXPECT_TRUE(written.contains("height=\"30\"") && written.contains("width=\"40\"")) << written.left(600).toStdString();
    EXPECT_TRUE(written.contains("data:image/png;base64," + SvgTestSupport::pngBytes(decodedAlone(png)).toBase64()));
}

// Pictures that end part way or are damaged: a JPEG cut short or damaged in
// its coded data still decodes (what is missing made up), so its data is read
// to its end-of-image marker, through segments that may hold that marker's
// bytes, and its coded data decoded; any other picture cut short or damaged
// does not decode at all.
TEST(SvgReader, PicturesThatEndPartWayAreKnown)
{
    QImage image(240, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.fillRect(QRect(20, 20, 120, 90), Qt::black);
        p.setBrush(Qt::gray);
        p.drawEllipse(QRect(100, 40, 120, 110));
    }
    const auto written = [&](const char *format, bool progressive) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setProgressiveScanWrite(progressive);
        writer.write(image);
        return bytes;
    };
    const QByteArray baseline = written("JPG", false), progressive = written("JPG", true);
    const QByteArray png = written("PNG", false);
    ASSERT_TRUE(progressive.contains("\xFF\xC2")) << "not written progressive";
    // An application segment holding the end-of-image bytes, as a thumbnail
    // in a photo's metadata does.
    QByteArray withThumbnail = baseline;
    withThumbnail.insert(2, QByteArray("\xFF\xE1\x00\x06\xFF\xD9\xFF\xD9", 8));
    struct Case {
        const char *name;
        QByteArray data;
        bool whole;
    };
    const std::vector<Case> cases{
        {"baseline JPEG", baseline, true},
        {"progressive JPEG", progressive, true},
        {"JPEG with the marker's bytes in a segment", withThumbnail, true},
        {"JPEG with bytes after its end", baseline + QByteArray(100, '\0'), true},
        {"JPEG cut in its coded data", baseline.left(baseline.size() * 6 / 10), false},
        {"JPEG without its end marker", baseline.left(baseline.size() - 2), false},
        {"JPEG cut in its header", baseline.left(30), false},
        {"progressive JPEG cut after a scan", progressive.left(progressive.size() * 8 / 10), false},
        {"JPEG with a thumbnail cut short", withThumbnail.left(withThumbnail.size() / 2), false},
        {"PNG", png, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EncodedImage::endsWhole(c.data) && EncodedImage::decodesCleanly(c.data), c.whole) << c.name;
        const ImageNode node(c.data, false, QSizeF(24, 16));
        EXPECT_EQ(node.decodesWhole(), c.whole) << c.name << ": as read";
        std::unique_ptr<SNode> copy(node.clone(nullptr));
        EXPECT_EQ(static_cast<ImageNode *>(copy.get())->decodesWhole(), c.whole) << c.name << ": its copy";
    }
    // A PNG cut short gives no picture, and so does one damaged in its data.
    QByteArray damagedPng = png;
    damagedPng.replace(png.size() / 2, 16, QByteArray(16, '\x5A'));
    for (const QByteArray &broken : {png.left(png.size() / 2), damagedPng}) {
        const ImageNode node(broken, false, QSizeF(24, 16));
        EXPECT_FALSE(node.decodesWhole());
    }
    // A JPEG that lost a third of its coded data from the middle decodes,
    // what is missing made up.
    QByteArray damagedJpeg = baseline;
    damagedJpeg.remove(baseline.size() / 3, baseline.size() / 3);
    EXPECT_TRUE(EncodedImage::endsWhole(damagedJpeg));
    EXPECT_FALSE(EncodedImage::decodesCleanly(damagedJpeg));
    const ImageNode damaged(damagedJpeg, false, QSizeF(24, 16));
    EXPECT_FALSE(damaged.getImage().isNull());
    EXPECT_FALSE(damaged.decodesWhole());
    // Bytes between segments are skipped without harm to the picture.
    QByteArray padded = baseline;
    padded.insert(baseline.lastIndexOf("\xFF\xD9"), QByteArray("\x00\x00", 2));
    EXPECT_TRUE(ImageNode(padded, false, QSizeF(24, 16)).decodesWhole());
    // Pixels given to a picture are whole.
    ImageNode edited(png.left(png.size() / 2), false, QSizeF(24, 16));
    edited.setImage(image);
    EXPECT_TRUE(edited.decodesWhole());
}
