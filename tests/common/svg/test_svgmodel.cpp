// Node tree, document, helpers, shapes, construction lines, style records,
// colour utilities, tag tree and the renderer walk.
#include "common/messages/messagedialog.h"
#include "common/svg/colorutil.h"
#include "common/svg/graphics/constructionlinenode.h"
#include "common/svg/graphics/ellipsenode.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/graphics/rectnode.h"
#include "common/svg/graphics/textnode.h"
#include "common/svg/graphicsrendererinfo.h"
#include "common/svg/nodes/defsnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/nodes/pagenode.h"
#include "common/svg/nodes/pagesetnode.h"
#include "common/svg/svgdoc.h"
#include "common/svg/tag/tagreader.h"
#include "common/svg/tag/tagwriter.h"
#include "common/utilities/common/mathutil.h"
#include "tests/common/svg/svgtestsupport.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPathStroker>
#include <QFont>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>

namespace {

// Works on a snapshot of the child list, typed as SNode pointers, so that tests can compare it
// with a plain vector in one step.
std::vector<SNode *> kids(const SNode *n)
{
    return n->getChildren();
}

// The pen is switched off so that the bounds are those of the bare rectangle and the fill alone
// decides whether the node shows. The z value is set before the parent, so the node already has
// its place in the stacking order when it joins. The returned pointer is borrowed from the parent
// as long as the node stays attached.
RectNode *filledRect(SNode *parent, const QRectF &r, const QColor &fill, double z = 0)
{
    auto *node = new RectNode(r, false, nullptr);
    node->setZValue(z);
    node->setParent(parent);
    node->setPen(QPen(Qt::NoPen));
    node->setBrush(QBrush(fill));
    return node;
}

// A document with a page set of `pages` pages.
std::shared_ptr<SvgDoc> makeDoc(int pages)
{
    auto doc = std::make_shared<SvgDoc>();
    // The constructors attach the new nodes to the parent passed in, which is why their pointers
    // are not kept. The document's page count is separate from the tree, so it has to be raised
    // once for each page node made.
    auto *set = new PageSetNode(doc.get());
    for (int i = 0; i < pages; ++i) {
        new PageNode(false, set);
        doc->addPageCount();
    }
    return doc;
}

} // namespace

TEST(SvgNodeTree, ChildrenKeepStackingOrderAndRefuseDuplicates)
{
    GroupNode group;
    GroupNode *a = new GroupNode, *b = new GroupNode, *c = new GroupNode, *d = new GroupNode;
    a->setZValue(1);
    b->setZValue(0);
    c->setZValue(1);
    d->setZValue(0);
    for (SNode *n : {static_cast<SNode *>(a), static_cast<SNode *>(b), static_cast<SNode *>(c),
                     static_cast<SNode *>(d)})
        n->setParent(&group);
    // Children sort by rising z value, and equal values keep the order in which they were added.
    // With a, b, c, d at 1, 0, 1, 0 this gives b, d and then a, c.
    EXPECT_EQ(kids(&group), (std::vector<SNode *>{b, d, a, c}));
    // Adding a child the group already holds, or a null pointer, must leave the four children as
    // they are.
    group.addChild(a);
    group.addChild(nullptr);
    EXPECT_EQ(group.childList().size(), 4u);
    // NaN always counts as a change and re-sorts.
    a->setZValue(std::nan(""));
    EXPECT_EQ(group.childList().size(), 4u);
}

TEST(SvgNodeTree, DeleteAndRestoreReachEveryDescendant)
{
    GroupNode root;
    auto *g = new GroupNode(&root);
    auto *inner = new GroupNode(g);
    auto *leaf = new GroupNode(inner);
    // Hidden by hand before the branch is deleted, to show below that restoring does not bring the
    // earlier hidden state back.
    leaf->setVisible(false);
    // Setting the flag on g has to reach inner and leaf, one and two levels down, and hide them as
    // well.
    g->setDeleted(true);
    EXPECT_TRUE(inner->isDeleted());
    EXPECT_FALSE(inner->isVisible());
    g->setDeleted(false);
    // Restoring makes the whole branch visible, so leaf now shows although it was hidden before
    // the deletion. Code that needs the old visibility has to keep it elsewhere.
    EXPECT_TRUE(leaf->isVisible());
    EXPECT_FALSE(leaf->isDeleted());
}

TEST(SvgNodeTree, CombinedClipPathIntersectsNestedClipsInPageCoordinates)
{
    auto doc = makeDoc(1);
    SNode *page = doc->page(0);
    QPainterPath pageClip;
    pageClip.addRect(0, 0, 100, 100);
    page->setClipPath(pageClip);
    auto *group = new GroupNode(page);
    QPainterPath groupClip;
    groupClip.addRect(50, 50, 100, 100);
    group->setClipPath(groupClip);
    // The leaf has no clip of its own, so what comes back is made up of its ancestors' clips
    // alone.
    auto *leaf = filledRect(group, QRectF(0, 0, 10, 10), Qt::black);
    auto result = leaf->getCombinedClipPathInPageCoords(false);
    // The first member tells whether there is a clip at all and has to be checked before the path
    // in the second is used.
    ASSERT_TRUE(result.first);
    const QRectF r = result.second.boundingRect();
    // The page clip spans 0 to 100 and the group clip 50 to 150, so the part common to both runs
    // from 50 to 100.
    EXPECT_NEAR(r.left(), 50, 1e-9);
    EXPECT_NEAR(r.right(), 100, 1e-9);

    auto *disabled = new GroupNode(page, false);
    disabled->setClipPath(groupClip);
    auto *other = filledRect(disabled, QRectF(0, 0, 1, 1), Qt::black);
    EXPECT_NEAR(other->getCombinedClipPathInPageCoords(false).second.boundingRect().right(), 100, 1e-9);

    // There is no page above this node and no clip on the way up, so the flag must be false rather
    // than come with an empty path that would hide everything.
    GroupNode loose;
    auto *orphan = new GroupNode(&loose);
    EXPECT_FALSE(orphan->getCombinedClipPathInPageCoords(false).first);
}

TEST(SvgNodeTree, RemoveEmptyChildrenFreesNodesAndForgetsTheirIds)
{
    auto doc = makeDoc(1);
    SNode *page = doc->page(0);
    auto *emptyGroup = new GroupNode(page);
    // Assigning an id to a node in the tree also enters it in the document's lookup, which the
    // removal has to undo.
    emptyGroup->assignId(QStringLiteral("gone"));
    auto *kept = filledRect(page, QRectF(0, 0, 5, 5), Qt::red);
    kept->assignId(QStringLiteral("kept"));
    ASSERT_EQ(doc->nodeForId(QStringLiteral("gone")), emptyGroup);
    int updates = 0;
    // Counts the document's update requests, to show that one removal pass asks for a single
    // redraw.
    QObject::connect(doc.get(), &SvgDoc::requestUpateSignal, [&] { ++updates; });
    // The empty group is freed here. Its pointer must not be followed afterwards, and the lookup
    // has to answer null instead of handing out the dead node.
    page->removeEmptyChildren();
    EXPECT_EQ(kids(page), std::vector<SNode *>{kept});
    EXPECT_EQ(doc->nodeForId(QStringLiteral("gone")), nullptr);
    EXPECT_EQ(doc->nodeForId(QStringLiteral("kept")), kept);
    EXPECT_EQ(updates, 1);
    // A fresh id may reuse the freed name without clashing.
    EXPECT_EQ(doc->getNewObjectId(), QStringLiteral("obj0"));
}

TEST(SvgNodeTree, DefsCloneMapsIdsToTheClones)
{
    DefsNode defs;
    auto *a = new GroupNode(&defs);
    Style s;
    s[Style::Id] = QStringLiteral("p1");
    // Giving a child a style with an id is enough to enter it in its parent's idMap; no separate
    // registration is needed.
    a->setStyle(s);
    ASSERT_EQ(defs.idMap.value(QStringLiteral("p1")), a);
    // The clone has no parent, so the test owns it and holds it in a unique_ptr.
    std::unique_ptr<SNode> copy(defs.clone(nullptr));
    auto *copyDefs = static_cast<DefsNode *>(copy.get());
    ASSERT_EQ(copyDefs->childList().size(), 1u);
    // The map must lead to the copy's own child. A map copied as it stands would still point at
    // the original's nodes and dangle once those are gone.
    EXPECT_EQ(copyDefs->idMap.value(QStringLiteral("p1")), copyDefs->childList()[0]);
}

TEST(SvgDocument, PagesIdsAndIgnoreFlags)
{
    auto doc = makeDoc(3);
    // An ignored page keeps its number and place but drops out of the active count, here from 3 to
    // 2.
    static_cast<PageNode *>(doc->page(1))->ignore = true;
    EXPECT_EQ(doc->activePageCount(), 2);
    // A number past the last page selects nothing: the current page becomes -1 and page 0 is
    // hidden. As page(-1) stands for the current page, it is null until a valid page is shown
    // again.
    doc->showPage(5);
    EXPECT_EQ(doc->getCurrentPage(), -1);
    EXPECT_EQ(doc->page(-1), nullptr);
    EXPECT_FALSE(doc->page(0)->isVisible());
    doc->showPage(1);
    EXPECT_TRUE(doc->page(1)->isVisible());
    // The index -2 stands for the construction group, which does not exist until
    // constructionGroup() is first called. A plain page(-2) lookup does not create it.
    EXPECT_EQ(doc->page(-2), nullptr);
    doc->constructionGroup();
    EXPECT_NE(doc->page(-2), nullptr);

    doc->resetIds();
    // With obj0 and obj1 taken by hand, the generator has to step over both and go on with obj2.
    // Each call uses up a name, so the next one gives obj3.
    doc->page(0)->assignId(QStringLiteral("obj0"));
    doc->page(1)->assignId(QStringLiteral("obj1"));
    EXPECT_EQ(doc->getNewObjectId(), QStringLiteral("obj2"));
    EXPECT_EQ(doc->getNewObjectId(), QStringLiteral("obj3"));
    // The first holder of an id keeps it; registering the same id for another node does not take
    // it over.
    doc->registerId(QStringLiteral("obj0"), doc->page(2));
    EXPECT_EQ(doc->nodeForId(QStringLiteral("obj0")), doc->page(0));
    // While registration is off, a node can still be given an id, but the document's lookup does
    // not learn of it.
    doc->setIdRegistration(false);
    doc->page(2)->assignId(QStringLiteral("quiet"));
    EXPECT_EQ(doc->nodeForId(QStringLiteral("quiet")), nullptr);
    EXPECT_EQ(SvgDoc::getStrokeAndFillIds(QString()), std::make_pair(QStringLiteral("-stroke"),
                                                                      QStringLiteral("-fill")));
    // No clip was set on this page, so it must be the shift that gives it one.
    doc->shiftPage(0, QPointF(3, 4));
    EXPECT_TRUE(doc->hasPageClip(0));
}

TEST(SvgDocument, CollectColorsAsksOnceBeyondSixteen)
{
    // Sixteen colours is the largest number collected without a question, and seventeen is the
    // first that asks. Both answers are tried with both counts.
    for (int count : {16, 17}) {
        for (auto answer : {QDialogButtonBox::Yes, QDialogButtonBox::No}) {
            auto doc = makeDoc(1);
            // Steps of ten in the red channel keep the colours distinct and in range: the
            // seventeenth has a red value of 160.
            for (int i = 0; i < count; ++i)
                filledRect(doc->page(0), QRectF(i, 0, 1, 1), QColor(i * 10, 0, 0));
            // The answer has to be in place before the call, because the question comes up inside
            // collectColors. With 16 colours even a prepared No must not matter, which shows that
            // nothing was asked.
            MessageDialog::setAutoAnswer(true, answer);
            const auto result = SvgDoc::collectColors(doc, false, true);
            if (count == 16 || answer == QDialogButtonBox::Yes) {
                EXPECT_TRUE(result.first);
                EXPECT_EQ(int(result.second.size()), count);
            } else {
                // A refusal gives false together with an empty list, not the first sixteen
                // colours.
                EXPECT_FALSE(result.first);
                EXPECT_TRUE(result.second.empty());
            }
        }
    }
    auto doc = makeDoc(1);
    // With red, green and blue all at 250 this counts as white even at alpha 1, and is left out
    // under the flags used here. The second rectangle's red of 249 is one below that limit, so its
    // colour stays.
    filledRect(doc->page(0), QRectF(0, 0, 1, 1), QColor(250, 250, 250, 1));
    filledRect(doc->page(0), QRectF(0, 0, 1, 1), QColor(249, 255, 255));
    const auto result = SvgDoc::collectColors(doc, true, false);
    ASSERT_EQ(result.second.size(), 1u);
    EXPECT_EQ(result.second[0], QColor(249, 255, 255));
}

TEST(SvgDocument, ContentRectAndCloneKeepPagesAndConstructionLines)
{
    auto doc = makeDoc(1);
    // A view box 100 wide on a size of 96 reads back as a scaleX() of 100 below, that is, the view
    // box's units for each 96 of size. The copy has to carry both values to give the same figure.
    doc->setViewBox(0, 0, 100, 100);
    doc->setSize(QSizeF(96, 96));
    filledRect(doc->page(0), QRectF(10, 20, 30, 40), Qt::blue);
    auto *hidden = filledRect(doc->page(0), QRectF(200, 200, 5, 5), Qt::blue);
    // If the deleted node still counted, the content would stretch to 205 on both axes.
    hidden->setDeleted(true);
    EXPECT_EQ(doc->getContentRect(0, false, false, false), QRectF(10, 20, 30, 40));
    // Added after the first measurement, so the unchanged rectangle of the copy also shows that a
    // construction line at the origin is not counted as content.
    new ConstructionLineNode(QLineF(0, 0, 5, 5), doc->constructionGroup().get());
    auto copy = doc->clone();
    EXPECT_EQ(copy->getContentRect(0, false, false, false), QRectF(10, 20, 30, 40));
    EXPECT_EQ(copy->constructionGroup()->childList().size(), 1u);
    EXPECT_DOUBLE_EQ(copy->scaleX(), 100.0);
}

// A copy with one page's content keeps every page, with its clip, and the
// document's definitions; the other pages are empty.
TEST(SvgDocument, CloneWithOnlyPageKeepsPageNumbersAndClips)
{
    auto doc = makeDoc(3);
    doc->setViewBox(0, 0, 100, 100);
    doc->setSize(QSizeF(96, 96));
    // Each page gets a rectangle at its own place, its own id and a clip of its own width (50, 51
    // and 52), so that any mix-up of pages shows as a wrong value.
    for (int i = 0; i < 3; ++i) {
        filledRect(doc->page(i), QRectF(10 * i, 5, 4, 4), Qt::blue)->assignId(QStringLiteral("r%1").arg(i));
        doc->setPageClip(i, QRectF(0, 0, 50 + i, 60));
    }
    auto *defs = new DefsNode(doc.get());
    ASSERT_EQ(doc->defsNode(), defs);
    filledRect(defs, QRectF(0, 0, 1, 1), Qt::red);

    for (int only : {0, 1, 2}) {
        SCOPED_TRACE(only);
        const auto copy = doc->cloneWithOnlyPage(only);
        ASSERT_EQ(copy->getPageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(copy->page(i));
            // Clips are compared for the emptied pages too: each must still answer under its old
            // number, with nothing shifted down.
            EXPECT_EQ(copy->getPageClip(i), doc->getPageClip(i)) << "page " << i;
            EXPECT_EQ(copy->page(i)->childList().size(), i == only ? 1u : 0u) << "page " << i;
        }
        EXPECT_EQ(copy->getContentRect(only, false, false, false), doc->getContentRect(only, false, false, false));
        EXPECT_TRUE(copy->nodeForId(QStringLiteral("r%1").arg(only)));
        // Takes the id of a neighbouring page, wrapping from page 2 to r0. Content that was left
        // out must not be found by id in the copy.
        EXPECT_FALSE(copy->nodeForId(QStringLiteral("r%1").arg((only + 1) % 3)));
        ASSERT_TRUE(copy->defsNode());
        EXPECT_EQ(copy->defsNode()->childList().size(), 1u);
    }
    EXPECT_EQ(doc->page(1)->childList().size(), 1u) << "the original keeps its pages";
}

TEST(SvgNodeHelpers, VisibilityWhiteAndBounds)
{
    EXPECT_TRUE(Nodes::isWhiteColor(QColor(250, 250, 250, 1)));
    // A single channel below 250 is enough to make a colour not white. Full transparency does so
    // too, while alpha 1 above still passes.
    EXPECT_FALSE(Nodes::isWhiteColor(QColor(249, 250, 250)));
    EXPECT_FALSE(Nodes::isWhiteColor(QColor(255, 255, 255, 0)));
    // The two widths stand on either side of the smallest one that counts as visible; 0.00001 is
    // already enough.
    EXPECT_FALSE(Nodes::penIsVisible(QPen(Qt::black, 0.000001)));
    EXPECT_TRUE(Nodes::penIsVisible(QPen(Qt::black, 0.00001)));
    QLinearGradient g(0, 0, 1, 1);
    QBrush gradient(g);
    // Whether a gradient brush shows must not be judged by its plain colour, which is transparent
    // here although the gradient still paints.
    gradient.setColor(Qt::transparent);
    EXPECT_TRUE(Nodes::brushIsVisible(gradient));

    // At a scale of 0.1 a pen of width 1 would come out 0.1 wide, below the asked minimum of 0.25.
    // It is widened to 0.25 / 0.1 = 2.5 before the transform.
    const QPen minimum = Nodes::minimumWidthPen(QTransform::fromScale(0.1, 0.1), QPen(Qt::black, 1), 0.25);
    EXPECT_NEAR(minimum.widthF(), 2.5, 1e-9);

    // A fill-only rectangle has the bare rectangle as bounds; nothing visible gives a null one.
    RectNode rect(QRectF(0, 0, 10, 10), false);
    // Four units wide but transparent, so it must not enlarge the bounds.
    rect.setPen(QPen(Qt::transparent, 4));
    rect.setBrush(QBrush(Qt::red));
    EXPECT_EQ(rect.boundingRect(false, QTransform()), QRectF(0, 0, 10, 10));
    rect.setBrush(QBrush(Qt::transparent));
    EXPECT_TRUE(rect.boundingRect(false, QTransform()).isNull());

    // A bevel join adds less than a long miter.
    QPainterPath v;
    // Both segments slope by 2 in 10. With half a pen width of 1, the miter's tip lies about 1.02
    // below the corner and the bevel's edge about 0.98. The limit of 50 is far above what this
    // blunt corner needs, so the miter is not cut.
    v.moveTo(0, 0);
    v.lineTo(10, 2);
    v.lineTo(20, 0);
    PathNode bevel(v, false), miter(v, false);
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    bevel.setPen(pen);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(50);
    miter.setPen(pen);
    EXPECT_LT(bevel.boundingRect(true, QTransform()).height(), miter.boundingRect(true, QTransform()).height());

    // Caps of an open line: flat adds only across, square also along it.
    QPainterPath h;
    h.moveTo(0, 0);
    h.lineTo(10, 0);
    // Half the pen's width of 2 gives y from -1 to 1 for both caps. The square cap also adds 1 at
    // each end, so x runs from -1 to 11, a width of 12.
    const std::pair<Qt::PenCapStyle, QRectF> caps[] = {{Qt::FlatCap, QRectF(0, -1, 10, 2)},
                                                      {Qt::SquareCap, QRectF(-1, -1, 12, 2)}};
    for (const auto &c : caps) {
        PathNode line(h, false);
        line.setPen(QPen(Qt::black, 2, Qt::SolidLine, c.first, Qt::MiterJoin));
        EXPECT_EQ(line.boundingRect(true, QTransform()), c.second) << c.first;
    }

    auto doc = makeDoc(1);
    filledRect(doc->page(0), QRectF(0, 0, 5, 5), Qt::white);
    filledRect(doc->page(0), QRectF(0, 0, 5, 5), Qt::black);
    filledRect(doc->page(0), QRectF(0, 0, 5, 5), Qt::transparent);
    // The white rectangle and the black one land in different sets, one each, and the transparent
    // one is in neither.
    const auto sets = doc->graphicsNodesOnPage(0, true);
    EXPECT_EQ(sets.first.size(), 1u);
    EXPECT_EQ(sets.second.size(), 1u);

    auto *faint = filledRect(doc->page(0), QRectF(0, 0, 5, 5), QColor(252, 251, 250, 128));
    // Each channel from 250 up to 254 is raised to 255 for a colour that counts as white, and the
    // alpha of 128 is kept.
    Nodes::normalizeWhiteColors(doc.get(), doc.get());
    EXPECT_EQ(faint->getBrush().color(), QColor(255, 255, 255, 128));
}

// A stroked part's box as read, and its box once placed by turns and
// mirrors, held against the box of the stroke Qt's path stroker draws for it
// (a miter join cut to its limit as Qt cuts one, SVG's miters included): the
// box holds the whole stroke (to the thousandth of the pen's width the
// stroker's curves stray by), curves whose outermost points lie between the
// ends of their segments too, and reaches past it by no more than a
// fiftieth of the pen's width.
TEST(SvgNodeHelpers, StrokedBoundsHoldTheStrokeAsDrawn)
{
    QPainterPath wave;
    wave.moveTo(72, 144);
    // The control points pull to y 0 and 288, but the curve itself turns at about 102.4 and 185.6.
    // Bounds from the end points (144) would be too small, and bounds from the control points far
    // too large.
    wave.cubicTo(144, 0, 216, 288, 288, 144);
    QPainterPath arch;
    arch.moveTo(0, 100);
    // Ends at y 100 with both control points at y 0, so the top is reached half way, at y 25.
    arch.cubicTo(0, 0, 200, 0, 200, 100);
    QPainterPath diamond;
    diamond.addPolygon(QPolygonF({{0, 40}, {40, 0}, {80, 40}, {40, 80}, {0, 40}}));
    diamond.closeSubpath();
    QPainterPath ring;
    ring.addEllipse(QPointF(50, 50), 40, 25);
    QPainterPath letter;
    // Whichever font Qt settles on, the node and the stroker get the same outline, so the
    // comparison does not depend on the exact glyphs.
    letter.addText(QPointF(0, 60), QFont(QStringLiteral("DejaVu Sans"), 60), QStringLiteral("Sg"));
    const std::vector<std::pair<const char *, QPainterPath>> outlines{
        {"wave", wave}, {"arch", arch}, {"diamond", diamond}, {"ring", ring}, {"lettering", letter}};
    const std::vector<std::pair<Qt::PenJoinStyle, Qt::PenCapStyle>> pens{{Qt::SvgMiterJoin, Qt::FlatCap},
                                                                          {Qt::MiterJoin, Qt::SquareCap},
                                                                          {Qt::BevelJoin, Qt::FlatCap},
                                                                          {Qt::RoundJoin, Qt::RoundCap}};
    const std::vector<std::pair<const char *, QTransform>> placements{
        {"as read", QTransform()},
        {"turned 30 degrees", QTransform().translate(300, 200).rotate(30)},
        {"turned 45 degrees and doubled", QTransform().rotate(45).scale(2, 2)},
        {"mirrored and turned 70 degrees", QTransform().rotate(70).scale(-1, 1)}};
    for (const auto &[name, outline] : outlines)
        for (const auto &[join, cap] : pens)
            for (const auto &[placed, t] : placements) {
                // With 5 outlines, 4 pens and 4 placements there are 80 cases, and the trace names
                // the one that failed.
                SCOPED_TRACE(std::string(name) + ", join " + std::to_string(int(join)) + ", cap "
                             + std::to_string(int(cap)) + ", " + placed);
                PathNode node(outline, false);
                QPen pen(Qt::black, 12, Qt::SolidLine, cap, join);
                // Set before the pen goes to the node and the stroker, so both cut their miters at
                // the same limit.
                pen.setMiterLimit(4);
                node.setPen(pen);
                // A transparent fill leaves the stroke as the one thing to be measured.
                node.setBrush(QBrush(Qt::transparent));
                QPainterPathStroker stroker(pen);
                // The stroke is made first and transformed afterwards, as a non-cosmetic pen is
                // drawn. This way the pen's width turns and grows with the shape.
                const QRectF drawn = t.map(stroker.createStroke(outline)).boundingRect();
                const QRectF box = Nodes::inkBoundingRect(&node, t);
                // Gives the length scale of the placement: doubling has a determinant of 4 and so
                // a scale of 2. A mirror's determinant is negative, hence the absolute value
                // before the root.
                const double scale = std::sqrt(std::abs(t.determinant()));
                // For the pen of width 12 the allowed shortfall is 0.012 and the allowed excess
                // 0.24; for the doubled placement they are 0.024 and 0.48.
                const double stray = 0.001 * pen.widthF() * scale, slack = 0.02 * pen.widthF() * scale;
                EXPECT_TRUE(box.adjusted(-stray, -stray, stray, stray).contains(drawn))
                    << "box " << box.x() << ", " << box.y() << " " << box.width() << " x " << box.height() << "; drawn "
                    << drawn.x() << ", " << drawn.y() << " " << drawn.width() << " x " << drawn.height();
                // The containment check alone would accept a box of any larger size. These four
                // differences hold it tight on each side separately.
                EXPECT_LT(drawn.left() - box.left(), slack);
                EXPECT_LT(drawn.top() - box.top(), slack);
                EXPECT_LT(box.right() - drawn.right(), slack);
                EXPECT_LT(box.bottom() - drawn.bottom(), slack);
            }
}

TEST(SvgGraphicsNodes, DisplayStyleFollowsShowModes)
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(5, 5);
    // This last move draws nothing. The node drops it, which leaves two of the three elements.
    p.moveTo(9, 9);
    PathNode path(p, true);
    EXPECT_EQ(path.getPath().elementCount(), 2);
    path.setPen(QPen(Qt::red, 3, Qt::DashLine));
    path.setBrush(QBrush(Qt::blue));
    // The display pen departs from the pen that was set: the dashes become a solid line, and the
    // width stays constant on screen because the pen is cosmetic.
    EXPECT_EQ(path.getDisplayPen().style(), Qt::SolidLine);
    EXPECT_TRUE(path.getDisplayPen().isCosmetic());
    // Engrave-only and vector-only are opposites: the first makes the outline transparent and
    // keeps the fill, the second keeps the outline and makes the fill transparent.
    path.showEngraveOnly();
    EXPECT_EQ(path.getDisplayPen().color().alpha(), 0);
    EXPECT_EQ(path.getDisplayBrush().color(), QColor(Qt::blue));
    path.showVectorOnly();
    EXPECT_TRUE(path.getDisplayPen().isCosmetic());
    EXPECT_EQ(path.getDisplayBrush().color().alpha(), 0);

    QPainterPath single;
    single.moveTo(1, 1);
    PathNode lone(single, false);
    // A path that moves somewhere but draws nothing counts as empty.
    EXPECT_TRUE(lone.isEmpty());

    TextNode text;
    text.setPen(QPen(Qt::black, 5));
    // Without text there is no outline, and the five-wide pen must not produce bounds around
    // nothing.
    EXPECT_TRUE(text.boundingRect(true, QTransform()).isNull());
}

TEST(SvgGraphicsNodes, ImageScaleAndUndecodableData)
{
    QImage img(200, 200, QImage::Format_ARGB32);
    img.fill(Qt::black);
    const QByteArray png = SvgTestSupport::pngBytes(img);
    ImageNode scaled(png, false, QSizeF(100, 50));
    // The scale is the wanted size over the pixel size on each axis separately: 100 / 200 = 0.5
    // across and 50 / 200 = 0.25 down.
    EXPECT_DOUBLE_EQ(scaled.getTransform().m11(), 0.5);
    EXPECT_DOUBLE_EQ(scaled.getTransform().m22(), 0.25);
    EXPECT_EQ(scaled.getImage().format(), QImage::Format_ARGB32_Premultiplied);
    // A size of zero means that no size was asked for, so the image keeps its pixel size instead
    // of being scaled to nothing.
    ImageNode natural(png, false, QSizeF(0, 0));
    EXPECT_TRUE(natural.getTransform().isIdentity());
    // With no decoded pixels there is no pixel size to divide by, so the transform must stay the
    // identity.
    ImageNode broken(QByteArray("not an image"), false, QSizeF(10, 10));
    EXPECT_TRUE(broken.isEmpty());
    EXPECT_TRUE(broken.getTransform().isIdentity());

    // A black square on white traces to one outline around the square.
    QImage art(20, 20, QImage::Format_RGB32);
    art.fill(Qt::white);
    QPainter painter(&art);
    painter.fillRect(5, 5, 10, 10, Qt::black);
    painter.end();
    ImageNode traced(art, false);
    const QRectF outline = traced.outlinePath().boundingRect();
    // The square covers pixels 5 to 14. The tolerance of just over one pixel accepts an outline
    // that runs along the pixels' outer edges, at 15, as well as through the last pixel.
    EXPECT_NEAR(outline.left(), 5, 1.01);
    EXPECT_NEAR(outline.right(), 14, 1.01);
}

TEST(SvgConstructionLines, GrabSnapAndIntersections)
{
    ConstructionLineNode line(QLineF(0, 0, 10, 0));
    // Seen from the fixed end at (10, 0), the asked point lies at 11.3 degrees and a distance of
    // sqrt(26). Snapping turns it to 15 degrees and keeps the distance, which gives (5.0747,
    // 1.3197). The returned correction is the snapped point less the asked one.
    const QPointF correction = line.moveGrabPoint(0, QPointF(5, 1), true);
    EXPECT_NEAR(line.getLine().p1().x(), 5.0747, 1e-3);
    EXPECT_NEAR(line.getLine().p1().y(), 1.3197, 1e-3);
    EXPECT_NEAR(correction.x(), 0.0747, 1e-3);
    ConstructionLineNode plain(QLineF(0, 0, 10, 0));
    // Without snapping the point goes exactly where asked, so no correction comes back. The same
    // holds for grab point 2.
    EXPECT_NEAR(plain.moveGrabPoint(0, QPointF(5, 1), false).manhattanLength(), 0, 1e-9);
    EXPECT_NEAR(plain.moveGrabPoint(2, QPointF(7, 7), false).manhattanLength(), 0, 1e-9);

    // The two diagonals a and b cross at (3, 3). Line c runs parallel to a, one unit off, and so
    // has no crossing to offer.
    ConstructionLineNode a(QLineF(0, 0, 6, 6)), b(QLineF(0, 6, 6, 0)), c(QLineF(0, 1, 6, 7));
    const auto hits = a.intersectionSnapPoints(&b);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.x(), 3, 1e-9);
    EXPECT_EQ(hits[0].weight, 2.5);
    EXPECT_TRUE(a.intersectionSnapPoints(&c).empty());
    PathNode notALine(false);
    // A node that is not a construction line is accepted as an argument and gives no points.
    EXPECT_TRUE(a.intersectionSnapPoints(&notALine).empty());

    ConstructionLineNode h(QLineF(0, 0, 10, 0));
    // The vertical line at x = 20 would meet h's extension but not h itself, which ends at 10, so
    // there is no hit.
    EXPECT_TRUE(h.lineIntersections(QLineF(20, -1, 20, 1)).empty());
    // The line passed in counts beyond its ends: it runs from y 10 to 20, yet its extension meets
    // h at (5, 0). Only h's own length limits the result here.
    EXPECT_EQ(h.lineIntersections(QLineF(5, 10, 5, 20)).size(), 1u);
    const auto near = h.snapPointsNear(QPointF(15, 3));
    ASSERT_EQ(near.size(), 1u);
    // The foot of the perpendicular from (15, 3) would be at (15, 0), past the end, so the point
    // is held to the end at (10, 0).
    EXPECT_EQ(near[0].point, QPointF(10, 0));

    QImage canvas(4, 4, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    // The line starts at this corner, so an untouched pixel shows that painting it in this way
    // leaves no mark on the image.
    h.paint(&p, 0, QTransform());
    p.end();
    EXPECT_EQ(canvas.pixel(0, 0), 0u);
}

TEST(SvgStyle, AttributesStyleTextAndClassRules)
{
    QXmlStreamAttributes attrs;
    attrs.append(QStringLiteral("fill"), QStringLiteral("red"));
    attrs.append(QStringLiteral("style"), QStringLiteral("fill:blue;stroke:green;clip-path:url(#c1)"));
    // clip-rule is stored in the same field as the fill rule.
    attrs.append(QStringLiteral("clip-rule"), QStringLiteral("evenodd"));
    // A name that merely starts with "stroke" must not be taken for the stroke itself.
    attrs.append(QStringLiteral("stroke-foo"), QStringLiteral("1"));
    // The declarations win over the attributes, as in every viewer.
    const Style s(attrs);
    EXPECT_EQ(s[Style::Fill], QStringLiteral("blue"));
    EXPECT_EQ(s[Style::Stroke], QStringLiteral("green"));
    EXPECT_EQ(s[Style::ClipPath], QStringLiteral("url(#c1)"));
    EXPECT_EQ(s[Style::FillRule], QStringLiteral("evenodd"));

    const Style text(QStringLiteral("font-family: Arial Black ; fill:#00FF00"));
    // The blank after the colon is dropped, but the one before the semicolon stays part of the
    // value.
    EXPECT_EQ(text[Style::FontFamily], QStringLiteral("Arial Black "));
    // Functional colours stay whole.
    EXPECT_EQ(Style(QStringLiteral("fill:rgb(255,0,0);stroke:rgb(0%,50%,0%)"))[Style::Stroke],
              QStringLiteral("rgb(0%,50%,0%)"));

    StyleSheet sheet;
    parseStyleSheet(sheet, QStringLiteral(".st0{fill:#FFFFFF;} path.red{stroke:#FF0000;} #logo{fill:none;} "
                                          "rect{fill:none;} .red{fill:#00FF00;stroke:#0000FF;}"));
    // Rules as exporters write them: blanks inside, lists of selectors,
    // class names with dashes and capitals, comments; at-rules and
    // selectors of other kinds name no key.
    parseStyleSheet(sheet, QStringLiteral(".st1 { fill: #FFFFFF; }\n/* a comment {} */ .cls-1, .cls-2,rect.Big"
                                          "{stroke:#123456;} @media print { .st9{fill:red} } g > .st8, .st7:hover{fill:red}"));
    // The keys keep the selector's form: an element alone ends in a dot ("rect."), and an element
    // with a class joins the two. Capitals are folded here, so "rect.Big" is found as "rect.big".
    for (const char *key : {".st0", "path.red", "#logo", "rect.", ".red", ".st1", ".cls-1", ".cls-2", "rect.big"})
        EXPECT_TRUE(sheet.contains(QLatin1String(key))) << key;
    for (const char *key : {".st9", ".st8", ".st7", ".st7:hover", "g.", ".a", ".comment", ".logo"})
        EXPECT_FALSE(sheet.contains(QLatin1String(key))) << key;
    EXPECT_EQ(sheet.value(QStringLiteral(".st1"))[Style::Fill], QStringLiteral("#FFFFFF"));
    EXPECT_EQ(sheet.value(QStringLiteral(".cls-2"))[Style::Stroke], QStringLiteral("#123456"));
    // Both "path.red" and ".red" apply. The more specific one wins the stroke, #FF0000 over
    // #0000FF, and the class rule supplies the fill that the other does not give.
    const Style red = styleForClass(sheet, QStringLiteral("path"), QStringLiteral("red"));
    EXPECT_EQ(red[Style::Stroke], QStringLiteral("#FF0000"));
    EXPECT_EQ(red[Style::Fill], QStringLiteral("#00FF00"));
    // A later rule for the same selector wins in what it gives and keeps
    // the rest, as style sheets cascade.
    parseStyleSheet(sheet, QStringLiteral(".st0{stroke:#000000;} .st0{fill:#000000}"));
    // Parsing adds to the same sheet, so the earlier fill of #FFFFFF is what gets replaced here,
    // while the stroke from the first of the two new rules survives the second.
    EXPECT_EQ(sheet.value(QStringLiteral(".st0"))[Style::Fill], QStringLiteral("#000000"));
    EXPECT_EQ(sheet.value(QStringLiteral(".st0"))[Style::Stroke], QStringLiteral("#000000"));
}

// Values in quotes are read whole, whatever they hold; a quote left open
// ends the value before it and takes nothing that follows.
TEST(SvgStyle, QuotedValuesAreReadWhole)
{
    struct Row {
        const char *text;
        Style::Field field;
        const char *value;
    };
    // Cutting at each semicolon would fail here: "font-family:'a;fill:none'" would yield a fill of
    // none instead of #000. In the row with the backslash, the escaped quote does not close the
    // string, so the semicolon after "hi" still belongs to the value.
    const Row rows[] = {
        {"fill:url(\"#p\")", Style::Fill, "url(\"#p\")"},
        {"stroke:url('#g') none;fill:red", Style::Stroke, "url('#g') none"},
        {"font-family:\"DejaVu Sans\", serif;fill:red", Style::FontFamily, "\"DejaVu Sans\", serif"},
        {"fill:#000;font-family:'a;fill:none'", Style::Fill, "#000"},
        {"font-family:'a;fill:none';fill:#000", Style::FontFamily, "'a;fill:none'"},
        {"font-family:\"say \\\"hi;\\\"\";fill:#000", Style::Fill, "#000"},
        {"fill:#000;font-family:'open;fill:none", Style::Fill, "#000"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Style(QString::fromUtf8(row.text))[row.field], QString::fromUtf8(row.value)) << row.text;
    // A brace in quotes ends no rule, nor the rules after it; at-rules
    // ending with a semicolon take nothing of the rule after them.
    StyleSheet sheet;
    // The semicolon inside the quoted import address must not end that at-rule, or the rest would
    // be taken into the selector of ".a". In ".b" and ".d" the quoted braces must not count, or
    // ".c" and ".e" would be lost.
    parseStyleSheet(sheet, QStringLiteral("@charset \"utf-8\";\n@import url('a;b.css');.a{fill:#444}"
                                          ".b{font-family:'x}';fill:#000} .c{stroke:#111} .d{font-family:\"{\"}"
                                          " .e{fill:#222}"));
    EXPECT_EQ(sheet.value(QStringLiteral(".a"))[Style::Fill], QStringLiteral("#444"));
    EXPECT_EQ(sheet.value(QStringLiteral(".b"))[Style::Fill], QStringLiteral("#000"));
    EXPECT_EQ(sheet.value(QStringLiteral(".c"))[Style::Stroke], QStringLiteral("#111"));
    EXPECT_EQ(sheet.value(QStringLiteral(".e"))[Style::Fill], QStringLiteral("#222"));
}

// Copies of a style share its fields but the id until one of them changes a
// field; a field given empty and one not given stay apart.
TEST(SvgStyle, CopiesShareFieldsUntilOneChanges)
{
    Style a(QStringLiteral("fill:red;stroke:none"));
    a[Style::Id] = QStringLiteral("a");
    Style b = a;
    // Writing the id does not separate the two styles, since the id is held apart from the shared
    // fields.
    b[Style::Id] = QStringLiteral("b");
    EXPECT_TRUE(b.sharesFieldsWith(a));
    EXPECT_EQ(a.id(), QStringLiteral("a"));
    // Equality takes the id into account, whereas sameFieldsAs compares the fields alone.
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a.sameFieldsAs(b));

    // This write gives b fields of its own. It must carry over what it did not change (stroke
    // none) and leave a's fill red.
    b[Style::Fill] = QStringLiteral("blue");
    EXPECT_FALSE(b.sharesFieldsWith(a));
    // std::as_const picks the reading operator, so that the check itself cannot set off the
    // separation a write causes.
    EXPECT_EQ(std::as_const(a)[Style::Fill], QStringLiteral("red"));
    EXPECT_EQ(std::as_const(b)[Style::Stroke], QStringLiteral("none"));

    Style inherits;
    inherits.fillFrom(a);
    EXPECT_TRUE(inherits.id().isEmpty()) << "the id is not inherited";
    EXPECT_EQ(std::as_const(inherits)[Style::Fill], QStringLiteral("red"));
    EXPECT_TRUE(std::as_const(inherits)[Style::ClipPath].isNull());

    Style givenEmpty, notGiven;
    givenEmpty[Style::Fill] = QLatin1String("");
    EXPECT_TRUE(givenEmpty == notGiven);
    // Equality treats the two as the same, but sameFieldsAs still sees that one of them was given
    // a value.
    EXPECT_FALSE(givenEmpty.sameFieldsAs(notGiven));
    EXPECT_TRUE(std::as_const(notGiven)[Style::Fill].isNull());
}

TEST(SvgColorUtil, NamesHexAndBlending)
{
    auto &c = ColorUtil::inst();
    EXPECT_EQ(c.friendlyColorName(QStringLiteral("#FF0000")), QStringLiteral("Red"));
    EXPECT_EQ(c.friendlyColorName(QStringLiteral("#ED3237")), QStringLiteral("CMYK Red"));
    // A colour without a name is spelled out by its channels, and the alpha is put in front when
    // the colour is not opaque.
    EXPECT_EQ(c.friendlyColorName(QColor(7, 8, 9)), QStringLiteral("R7-G8-B9"));
    EXPECT_EQ(c.friendlyColorName(QColor(7, 8, 9, 0)), QStringLiteral("A0-R7-G8-B9"));
    EXPECT_EQ(ColorUtil::namedColorTable().size(), 53);
    EXPECT_EQ(c.hexColorName(QColor(0, 87, 138)), QStringLiteral("#00578A"));
    EXPECT_EQ(c.hexColorName(QColor(0, 87, 138), false), QStringLiteral("00578A"));
    // The second flag asks for the leading "#" and the third for the alpha, which comes before the
    // colour: FF for an opaque one.
    EXPECT_EQ(c.hexColorName(QColor(0, 87, 138), true, true), QStringLiteral("#FF00578A"));
    EXPECT_TRUE(c.hexColorNameIsValid(QStringLiteral("00578A")));
    // By default six digits are required. Passing false also lets the three-digit form through,
    // but still no colour names.
    EXPECT_FALSE(c.hexColorNameIsValid(QStringLiteral("#FFF")));
    EXPECT_TRUE(c.hexColorNameIsValid(QStringLiteral("#FFF"), false));
    EXPECT_FALSE(c.hexColorNameIsValid(QStringLiteral("red"), false));
    // The factor is the way gone from the first colour to the second: a quarter of the way from
    // white to black leaves 1 - 0.25 = 0.75.
    EXPECT_NEAR(c.blendColorF(Qt::white, Qt::black, 0.25).redF(), 0.75, 1e-3);
    // Taken as it is, a factor of -3 would give 1 + 3 = 4, so the result must be held within the
    // range of a colour channel.
    EXPECT_LE(c.blendColorF(Qt::white, Qt::black, -3).redF(), 1.0);
}

namespace {
// Tells the base reader, through its two request flags, to drop or move tags by name, and notes
// the character data it sees on the way. Left unset, the names match no tag, so a plain reading
// keeps the tree in place.
class RecordingReader : public TagReader {
public:
    using TagReader::TagReader;
    QString dropName, moveName;
    QStringList seenCharacters;

protected:
    void beginParse() override {}
    void processCurrentTag(std::shared_ptr<Tag> tag) override
    {
        // Character data reaches the hook as an attribute under this special name.
        if (!tag->attribute(QStringLiteral("_characters_")).isEmpty())
            seenCharacters << tag->attribute(QStringLiteral("_characters_"));
        // Both flags are assigned anew for each tag, so a request made for one tag cannot carry
        // over to the next.
        removeCurrentTag = tag->name == dropName;
        moveCurrentTagToDefs = tag->name == moveName;
    }
};
} // namespace

TEST(SvgTagTree, SerializeEscapeAndReaderRequests)
{
    auto root = Tag::make_tag(nullptr, QStringLiteral("svg"), false, {});
    auto g = Tag::make_tag(root, QStringLiteral("g"), false, {});
    g->setAttribute(QStringLiteral("z"), QStringLiteral("a&b<c\"d\te\nf\rg"));
    g->setAttribute(QStringLiteral("a"), QStringLiteral("1"));
    g->setAttribute(QStringLiteral("a"), QStringLiteral("2"));
    // The third argument puts the tag in front of its siblings: "first" comes out before "g"
    // although it was made later.
    Tag::make_tag(root, QStringLiteral("first"), true, {});
    // Attributes are written in order of name, a before z, and the second value set for "a"
    // replaces the first. Tabs and line breaks become character references, because an XML reader
    // turns raw ones inside an attribute into blanks.
    EXPECT_EQ(root->serialize(QString()),
              QByteArray("<svg>\n\t<first/>\n\t<g a=\"2\" z=\"a&amp;b&lt;c&quot;d&#9;e&#10;f&#13;g\"/>\n</svg>\n"));
    // Asking for a missing attribute must not create it as a side effect, which would then show up
    // in the written text.
    EXPECT_TRUE(g->attribute(QStringLiteral("missing")).isEmpty());
    EXPECT_FALSE(g->attributes.contains(QStringLiteral("missing")));
    // Renaming an attribute that does not exist still leaves one under the new name.
    g->renameAttribute(QStringLiteral("none"), QStringLiteral("new"));
    EXPECT_TRUE(g->attributes.contains(QStringLiteral("new")));

    // Values with markup and control characters read back unchanged.
    RecordingReader reread(root->serialize(QString()));
    reread.parse();
    EXPECT_EQ(reread.rootTag()->children[1]->attribute(QStringLiteral("z")), QStringLiteral("a&b<c\"d\te\nf\rg"));

    // Dropping y takes its child z along. The moved w goes into the defs already read, although
    // that lies inside g and not directly under the root. The text in x reaches the hook with its
    // blanks collapsed to "a b" and is not written out again.
    RecordingReader reader(QByteArray("<svg><g><defs/></g><x>  a\n b  </x><y><z/></y><w/></svg>"));
    reader.dropName = QStringLiteral("y");
    reader.moveName = QStringLiteral("w");
    reader.parse();
    EXPECT_EQ(reader.seenCharacters, QStringList{QStringLiteral("a b")});
    EXPECT_EQ(reader.rootTag()->serialize(QString()),
              QByteArray("<svg>\n\t<g>\n\t\t<defs>\n\t\t\t<w/>\n\t\t</defs>\n\t</g>\n\t<x/>\n</svg>\n"));
}

namespace {
// Records what the walk hands to the adaptor.
class RecordingRenderer : public GraphicsRendererInfo {
public:
    // The two lists run in parallel: entry i of one belongs to entry i of the other, as drawNode
    // appends to both.
    struct Log {
        std::vector<std::pair<SNode *, int>> drawn;
        std::vector<double> opacities;
    };
    explicit RecordingRenderer(std::shared_ptr<Log> log) : log(std::move(log)) {}
    std::unique_ptr<GraphicsRendererInfo> clone() const override
    {
        // The copy shares the log through its pointer, so whatever a clone draws ends up in the
        // same record, while opacity and transform are its own from then on.
        return std::make_unique<RecordingRenderer>(*this);
    }
    bool isEnabled() const override { return true; }
    int renderMode() const override { return 0; }
    void drawNode(SNode *node, int page) override
    {
        log->drawn.push_back({node, page});
        // Records the opacity in force at this moment, so the walk has to set it before it draws
        // the node.
        log->opacities.push_back(opacity);
    }
    void save() override {}
    void restore() override {}
    void clipToNode(SNode *) override {}
    void applyTransform(bool) override {}
    // Stores the value as given and multiplies nothing, so a product found in the log was worked
    // out by the walk itself.
    void setOpacity(double o) override { opacity = o; }
    void setNodeTransform(SNode *) override {}
    void setTransform(const QTransform &t) override { current = t; }
    QRectF mapRect(const QRectF &r) const override { return current.mapRect(r); }

    std::shared_ptr<Log> log;
    double opacity = 1.0;
    QTransform current;
};
} // namespace

TEST(SvgRendererInfo, WalkCountsPagesAndMultipliesOpacity)
{
    auto doc = makeDoc(2);
    auto *onFirst = filledRect(doc->page(0), QRectF(0, 0, 10, 10), Qt::black);
    auto *group = new GroupNode(doc->page(1));
    group->setOpacity(0.5);
    // The rectangle has no height, yet its visible pen still draws a line. The walk must not skip
    // it for its flat box.
    auto *onSecond = filledRect(group, QRectF(0, 0, 10, 0), Qt::black);
    onSecond->setPen(QPen(Qt::black, 1));
    onSecond->setOpacity(0.5);
    // Hung directly under the document, beside the page set, to get the page number -1 for content
    // that is on no page.
    auto *outside = filledRect(doc.get(), QRectF(0, 0, 10, 10), Qt::black);
    auto *faint = new GroupNode(doc->page(0));
    // So faint a group is taken as invisible, and the walk leaves out everything below it, the
    // opaque rectangle included.
    faint->setOpacity(0.0005);
    auto *underFaint = filledRect(faint, QRectF(0, 0, 10, 10), Qt::black);
    doc->page(0)->setVisible(true);
    doc->page(1)->setVisible(true);

    auto log = std::make_shared<RecordingRenderer::Log>();
    std::unique_ptr<GraphicsRendererInfo> info = std::make_unique<RecordingRenderer>(log);
    GraphicsRendererInfo::renderTree(doc.get(), info);
    std::map<SNode *, std::pair<int, double>> seen;
    // Keyed by node, so if one is drawn more than once the last entry stands.
    for (size_t i = 0; i < log->drawn.size(); ++i)
        seen[log->drawn[i].first] = {log->drawn[i].second, log->opacities[i]};
    ASSERT_TRUE(seen.count(onFirst));
    EXPECT_EQ(seen[onFirst].first, 0);
    ASSERT_TRUE(seen.count(onSecond));
    EXPECT_EQ(seen[onSecond].first, 1);
    // The group's 0.5 times the rectangle's own 0.5.
    EXPECT_DOUBLE_EQ(seen[onSecond].second, 0.25);
    ASSERT_TRUE(seen.count(outside));
    EXPECT_EQ(seen[outside].first, -1);
    EXPECT_FALSE(seen.count(underFaint));

    // The target is 200 x 100 and the source 100 x 100, so the factors are 2 across and 1 down.
    // Mode 1 takes the smaller to fit inside, mode 2 the larger to cover the target, and mode 0
    // stretches each axis by its own factor.
    const QTransform fit = GraphicsRendererInfo::rectToRectTransform(QRectF(0, 0, 200, 100), QRectF(0, 0, 100, 100), 1);
    EXPECT_DOUBLE_EQ(fit.m11(), 1.0);
    const QTransform fill = GraphicsRendererInfo::rectToRectTransform(QRectF(0, 0, 200, 100), QRectF(0, 0, 100, 100), 2);
    EXPECT_DOUBLE_EQ(fill.m22(), 2.0);
    const QTransform stretch = GraphicsRendererInfo::rectToRectTransform(QRectF(0, 0, 200, 100), QRectF(0, 0, 100, 100), 0);
    EXPECT_DOUBLE_EQ(stretch.m11(), 2.0);
    EXPECT_DOUBLE_EQ(stretch.m22(), 1.0);
}

TEST(SvgNodeTree, DashPatternCleaningAndRenderUnderLock)
{
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(100, 0);
    PathNode path(line, false);
    // A pattern of no length could not move along the line, so no dashed path is made.
    path.applyDashPattern({0}, 0, 1, 0.1);
    EXPECT_FALSE(path.getHasDashedPath());
    path.applyDashPattern({3, 0, 2}, 0, 1, 0.1);
    ASSERT_TRUE(path.getHasDashedPath());
    // [3, 0, 2] behaves as [5]: one long dash after another, no gaps.
    PathNode five(line, false);
    five.applyDashPattern({5}, 0, 1, 0.1);
    EXPECT_EQ(path.getDashedPath().boundingRect(), five.getDashedPath().boundingRect());
    PathNode dashed(line, false);
    dashed.applyDashPattern({10, 10}, 0, 1, 0.1);
    // The pattern repeats every 20 units, so the line of 100 gets dashes starting at 0, 20, 40, 60
    // and 80.
    EXPECT_EQ(dashed.getDashedPath().toSubpathPolygons().size(), 5);
    // Curves keep their shape inside each dash.
    QPainterPath curve;
    curve.moveTo(0, 0);
    curve.cubicTo(30, 40, 60, 40, 90, 0);
    PathNode arc(curve, false);
    arc.applyDashPattern({10, 5}, 0, 1, 0.01);
    ASSERT_TRUE(arc.getHasDashedPath());
    EXPECT_NEAR(arc.getDashedPath().boundingRect().top(), curve.boundingRect().top(), 0.5);
    // Ten of every fifteen units are drawn, two thirds of the length. The curve seldom ends on a
    // whole repeat, hence the tolerance of a tenth.
    EXPECT_NEAR(arc.getDashedPath().length(), curve.length() * 10.0 / 15.0, curve.length() * 0.1);
    // Patterns that cannot advance, or would need millions of pieces, leave the stroke undashed.
    for (const auto &bad : std::vector<std::pair<std::vector<double>, double>>{
             {{-1, 2}, 1}, {{1, 1}, 0}, {{1, 1}, 1e-9}, {{1, HUGE_VAL}, 1}}) {
        // For the factor of 1e-9, the line of 100 would need 100 / 2e-9 repeats, some 5e10. The
        // factor 0 and the negative or infinite lengths have to be turned away before any loop
        // over the line starts.
        PathNode p(line, false);
        p.applyDashPattern(bad.first, 0, bad.second, 0.1);
        EXPECT_FALSE(p.getHasDashedPath());
    }
}

TEST(SvgTagTree, NumberFormMatchesSixSignificantDigits)
{
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    // These sit where the form changes: 999999.5 lies on the edge between six plain digits and
    // 1e+06, and 1e-5 is small enough for an exponent. Negative zero, NaN and the infinities have
    // spellings of their own.
    std::vector<double> values = {0.0, -0.0, 0.1, 1234567, 1e-5, 123456, 999999.5, 0.000123456789, 1e21, -2.5,
                                  std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (int i = 0; i < 20000; ++i)
        values.push_back(mantissa(rng) * std::pow(10.0, exponent(rng)));
    // The comparison is between texts, so NaN can be checked like the rest although it is not
    // equal to itself.
    for (double v : values)
        EXPECT_EQ(TagWriter::numberText(v), QString::number(v, 'g', 6)) << v;
}

TEST(SvgGraphicsNodes, ImageClaimingTooManyPixelsIsNotDecoded)
{
    // A PNG header claiming 100000 x 100000 pixels.
    QImage small(1, 1, QImage::Format_RGB32);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    small.save(&buf, "PNG");
    // Writes four bytes with the highest first, as PNG stores its numbers: 100000 is 0x000186A0
    // and becomes 00 01 86 A0.
    auto putBE = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            png[at + i] = char((v >> (24 - 8 * i)) & 0xff);
    };
    // Width and height start at bytes 16 and 20, after the 8-byte signature and the length and
    // type of the first chunk. At 4 bytes a pixel the claimed size would need about 40 GB.
    putBE(16, 100000);
    putBE(20, 100000);
    ImageNode huge(png, false, QSizeF());
    EXPECT_TRUE(huge.isEmpty());
}

namespace {
// The hit tests as a plain walk over every child of the page, topmost first:
// the answer the document's index must give after any edit.
std::vector<SNode *> touchingByWalk(const SvgDoc &doc, const QRectF &rect, bool firstOnly)
{
    std::vector<SNode *> result;
    // Page -1 is the current page, so a page has to be shown before this is called.
    const auto &list = doc.page(-1)->childList();
    // The list is stacked from bottom to top, so it is walked backwards to meet the topmost child
    // first.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        SNode *child = *it;
        if (!child->isVisible())
            continue;
        // The small margin gives a flat box, such as that of a level line, some area. Without it,
        // intersecting would lose the box.
        const QRectF grown = child->localTransform().mapRect(child->totalBoundingRect()).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        const QRectF inter = rect.intersected(grown);
        if (inter.isNull())
            continue;
        // A child wholly inside the rectangle is taken without looking at its outline, and it does
        // not end the search even with firstOnly. Two enclosed children above a partly touched one
        // thus give three results, and the document's own search must do the same.
        if (inter == grown) {
            result.push_back(child);
            continue;
        }
        // Overlapping boxes are not enough for a hit: a curve or a turned rectangle leaves much of
        // its box empty, so the outline decides.
        const QPainterPath outline = Nodes::pathForGraphicsNode(child, true, true, true);
        if (outline.contains(rect.center()) || outline.intersects(rect)) {
            result.push_back(child);
            if (firstOnly)
                break;
        }
    }
    return result;
}

// Compares the document's hit tests with the walk at many points and
// rectangles spread over the page and a little beyond it.
void expectHitsMatchWalk(const SvgDoc &doc, const char *step)
{
    SCOPED_TRACE(step);
    // Seeded anew on each call, so that every step is probed with the same rectangles and
    // differences come from the edits.
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> x(-20, 320), y(-20, 220), s(0.5, 40);
    for (int i = 0; i < 300; ++i) {
        // Every third probe is 1 x 1, like a click; the others are up to 40 on a side.
        const QRectF r(x(rng), y(rng), i % 3 == 0 ? 1 : s(rng), i % 3 == 0 ? 1 : s(rng));
        ASSERT_EQ(doc.childrenTouchingRect(r, -1, true), touchingByWalk(doc, r, true)) << i;
        ASSERT_EQ(doc.childrenTouchingRect(r, -1, false), touchingByWalk(doc, r, false)) << i;
    }
    const QRectF band(40, 30, 160, 120);
    std::vector<SNode *> within;
    const auto &list = doc.page(-1)->childList();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // Hidden (deleted) children are not taken in by a band either.
        if (!(*it)->isVisible())
            continue;
        const QRectF g = (*it)->localTransform().mapRect((*it)->totalBoundingRect()).adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
        // A child lies within the band if cutting its box to the band changes nothing. The fuzzy
        // comparison allows for rounding in the box's sums.
        if (MathUtil::fuzzyEqualRect(band.intersected(g), g))
            within.push_back(*it);
    }
    EXPECT_EQ(doc.childrenWithinRect(band), within);
}
} // namespace

// The hit tests' index follows every kind of edit that moves, reshapes,
// restyles, hides, reorders, adds or removes a child, and a new document
// read in its place.
TEST(SvgDocument, HitTestsFollowEveryEditOfThePage)
{
    auto doc = makeDoc(1);
    // The hit tests are asked for page -1, the current one, which does not exist until a page is
    // shown.
    doc->showPage(0);
    SNode *page = doc->page(0);
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> x(0, 280), y(0, 180), s(2, 30);
    std::vector<RectNode *> rects;
    for (int i = 0; i < 400; ++i) {
        // The seven z values repeat over 400 rectangles, so many share one and the order among
        // equals is tested too. Every fifth has an outline and no fill.
        rects.push_back(filledRect(page, QRectF(x(rng), y(rng), s(rng), s(rng)), i % 2 ? Qt::red : Qt::blue, i % 7));
        if (i % 5 == 0)
            rects.back()->setBrush(Qt::NoBrush), rects.back()->setPen(QPen(Qt::black, 1));
    }
    auto *group = new GroupNode(page, true);
    auto *inGroup = filledRect(group, QRectF(10, 10, 20, 20), Qt::green);
    auto *path = new PathNode(false, page);
    QPainterPath curve(QPointF(100, 100));
    curve.cubicTo(150, 50, 200, 150, 250, 100);
    path->setPath(curve);
    path->setPen(QPen(Qt::black, 2));
    expectHitsMatchWalk(*doc, "read");

    // Offsets move the nodes without touching their rectangles, so an index that watched the
    // geometry alone would go stale.
    for (int i = 0; i < 60; ++i)
        rects[i]->setOffset(QPointF(x(rng) / 3, y(rng) / 3));
    rects[70]->setTransform(QTransform().rotate(30));
    expectHitsMatchWalk(*doc, "moved");
    // Grows from at most 30 on a side to the whole area, so the index must now find it far from
    // where it was first filed.
    rects[80]->setRect(QRectF(0, 0, 300, 200));
    path->setPath([] { QPainterPath p(QPointF(20, 180)); p.lineTo(290, 20); return p; }());
    // The rectangle stays the same, but the pen widens the bounds by 12.5 on each side.
    rects[90]->setPen(QPen(Qt::black, 25));
    expectHitsMatchWalk(*doc, "reshaped and restyled");
    // The page's child is the group, and the edit happens one level below it. The change has to
    // reach the page's index through the group.
    inGroup->setOffset(QPointF(150, 90));
    group->setTransform(QTransform::fromScale(1.5, 1.5));
    expectHitsMatchWalk(*doc, "group and its child moved");
    for (int i = 100; i < 140; ++i)
        rects[i]->setVisible(false);
    group->setVisible(false);
    expectHitsMatchWalk(*doc, "hidden");
    group->setVisible(true);
    // The initial values run from 0 to 6, so these two go to the very top and the very bottom.
    rects[150]->setZValue(100);
    rects[151]->setZValue(-100);
    expectHitsMatchWalk(*doc, "reordered");
    // Detached nodes have no parent to free them. The pointers stay valid in rects, and the loop
    // further down deletes them.
    for (int i = 160; i < 200; ++i)
        rects[i]->setParent(nullptr);
    filledRect(page, QRectF(120, 80, 40, 40), Qt::yellow, 3);
    // An empty rectangle makes this node one that removeEmptyChildren frees, so rects[200] must
    // not be used after the next line.
    rects[200]->setRect(QRectF());
    page->removeEmptyChildren();
    expectHitsMatchWalk(*doc, "removed and added");
    for (int i = 160; i < 200; ++i)
        delete rects[i];

    // A copy and a new document read from text answer for their own nodes.
    auto copy = doc->clone();
    copy->showPage(0);
    expectHitsMatchWalk(*copy, "clone");
    auto reread = SvgTestSupport::read(SvgTestSupport::write(doc));
    reread->showPage(0);
    // The walk follows this pointer without checking it, so a document that failed to read back
    // must stop the test here.
    ASSERT_TRUE(reread->page(-1));
    expectHitsMatchWalk(*reread, "read again");
}
