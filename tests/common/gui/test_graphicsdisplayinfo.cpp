/*
 * Exercises GraphicsDisplayInfo without a window: a test sets state through the setters and reads
 * back the derived view, selection, snapping or reference values. Tests that select nodes work on
 * a fresh document from the fixture, because the selected flag is kept in the nodes as well as in
 * the info object. Scene lengths are pixels at a resolution that starts at 72 per inch, which is
 * where the multiples of 72 come from. Calls build on one another within a test, so their order
 * matters: a later check often relies on the value that an earlier call left behind.
 */
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/svgdoc.h"
#include "tests/common/gui/guitestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using GuiTestSupport::fixtureDocument;
using GuiTestSupport::nodeById;

namespace {
constexpr double kPi = 3.14159265358979323846;

// Passes true for both constructor flags, so that nodes can be selected and the construction line
// tool is available.
std::shared_ptr<GraphicsDisplayInfo> infoWithDoc(const std::shared_ptr<SvgDoc> &doc)
{
    auto info = std::make_shared<GraphicsDisplayInfo>(true, true);
    info->setSvgDoc(doc);
    // A table of 24 by 12 inches, which is 1728 by 864 scene pixels.
    info->setMachineTableRect(QRectF(0, 0, 24 * 72, 12 * 72));
    return info;
}
} // namespace

TEST(GraphicsDisplayInfo, SelectionIsIgnoredWithoutInteraction)
{
    auto doc = fixtureDocument();
    GraphicsDisplayInfo info(false, false);
    info.setSvgDoc(doc);
    info.setSelectedItem(nodeById(doc, "red"));
    EXPECT_FALSE(info.hasSelectedItems());

    auto editable = infoWithDoc(doc);
    editable->setSelectedItem(nodeById(doc, "red"));
    // Turning interaction off also empties a selection made while it was still on; it does not
    // merely block later calls.
    editable->setCanInteractWithArtwork(false);
    EXPECT_TRUE(editable->selectedSet().empty());
}

TEST(GraphicsDisplayInfo, NullPointerIsDroppedAndSelectedFlagFollowsTheSet)
{
    auto doc = fixtureDocument();
    auto info = infoWithDoc(doc);
    SNode *red = nodeById(doc, "red");
    // The null entry has to be filtered out, or whoever walks the set would meet a null node.
    info->setSelectedItems({red, nullptr});
    EXPECT_EQ(info->selectedSet(), (std::unordered_set<SNode *>{red}));
    EXPECT_TRUE(red->isSelected());
    info->clearSelectedItems();
    EXPECT_FALSE(red->isSelected());
}

TEST(GraphicsDisplayInfo, CommonRotationGivesTheSelectionAngle)
{
    auto doc = fixtureDocument();
    auto info = infoWithDoc(doc);
    SNode *a = nodeById(doc, "red"), *b = nodeById(doc, "blue");
    a->setRotation(0.3);
    // The two rotations differ by 1e-10, which still counts as one common angle.
    b->setRotation(0.3000000001);
    info->setSelectedItems({a, b});
    EXPECT_NEAR(info->selectionAngle(), 0.3, 1e-9);
    // The rotation is changed while nothing is selected, so the angle is worked out for the new
    // pair. With 0.3 and 0.4 there is no common angle and the result is 0.
    info->clearSelectedItems();
    b->setRotation(0.4);
    info->setSelectedItems({a, b});
    EXPECT_EQ(info->selectionAngle(), 0.0);
}

TEST(GraphicsDisplayInfo, ScaleIsClampedAndAnchorStaysPut)
{
    GraphicsDisplayInfo info;
    // The scale is held between 0.02 and 100: 500 comes back as 100, and 0.001 as 0.02.
    info.setSceneScale(500);
    EXPECT_EQ(info.sceneScale(), 100.0);
    info.setSceneScale(0.001);
    EXPECT_EQ(info.sceneScale(), 0.02);
    // An uneven scale and a top left away from the origin make sure that both take part in the
    // mapping under test.
    info.setSceneScaleAndTopLeft(1.5, QPointF(40, -20));
    const QPointF anchor(300, 200);
    // The scene point under view position (300, 200) must be the same before and after the zoom,
    // so the top left has to shift along with the scale.
    const QPointF before = info.mapToScene(anchor);
    info.setSceneScaleAnchored(3.7, anchor);
    const QPointF after = info.mapToScene(anchor);
    EXPECT_NEAR(before.x(), after.x(), 1e-9);
    EXPECT_NEAR(before.y(), after.y(), 1e-9);
    // A scale that is not a number changes nothing.
    info.setSceneScaleAnchored(std::nan(""), anchor);
    EXPECT_EQ(info.sceneScale(), 3.7);
}

TEST(GraphicsDisplayInfo, ConstructionToolNeedsItsFlag)
{
    GraphicsDisplayInfo plain(true, false);
    plain.setTool(PreviewTypes::ToolConstructionLines);
    // The refused request leaves the selection tool active.
    EXPECT_EQ(plain.tool(), PreviewTypes::ToolSelection);
    GraphicsDisplayInfo withLines(true, true);
    withLines.setTool(PreviewTypes::ToolConstructionLines);
    EXPECT_EQ(withLines.tool(), PreviewTypes::ToolConstructionLines);
}

TEST(GraphicsDisplayInfo, ResolutionChangeScalesTableOriginAndReferences)
{
    GraphicsDisplayInfo info;
    info.setMachineTableRect(QRectF(0, 0, 720, 360));
    info.setMachineTableOrigin(QPointF(360, 0));
    info.updateReferences(QRectF(72, 72, 144, 144));
    // Going from 72 to 144 doubles whatever is stored in scene pixels, so the table, origin and
    // references keep their physical size and place.
    info.setResolution(144);
    EXPECT_EQ(info.machineTableRect(), QRectF(0, 0, 1440, 720));
    EXPECT_EQ(info.machineTableOrigin(), QPointF(720, 0));
    EXPECT_EQ(info.referencesRect(), QRectF(144, 144, 288, 288));
}

TEST(GraphicsDisplayInfo, HighResolutionTilesJoinUntilTheDpiChanges)
{
    GraphicsDisplayInfo info;
    QImage tile(10, 10, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::red);
    info.pushHighResolutionImage(QRect(0, 0, 10, 10), tile, 100);
    info.pushHighResolutionImage(QRect(10, 0, 10, 10), tile, 100);
    EXPECT_EQ(info.highResolutionImagePixelRect(), QRect(0, 0, 20, 10));
    // Pixel (15, 5) lies in the second tile, so its colour shows that this tile was painted at its
    // own offset.
    EXPECT_EQ(info.highResolutionImage().pixelColor(15, 5), QColor(Qt::red));
    // Pixels at another dpi cannot share an image with the old ones. The rectangle is the new
    // tile's alone, not the union from (0, 0).
    info.pushHighResolutionImage(QRect(50, 50, 10, 10), tile, 200);
    EXPECT_EQ(info.highResolutionImagePixelRect(), QRect(50, 50, 10, 10));
    // A dpi of zero is turned away and the image at 200 stays.
    info.pushHighResolutionImage(QRect(0, 0, 1, 1), tile, 0.0);
    EXPECT_EQ(info.highResolutionDpi(), 200);
}

TEST(GraphicsDisplayInfo, InvalidMousePositionInvalidatesBoth)
{
    GraphicsDisplayInfo info;
    info.setMousePosFromScene(QPointF(72, 144));
    EXPECT_EQ(info.mousePosInInches(), QPointF(1, 2));
    // The marker for "no position" must come through both readings unconverted, so that callers
    // can compare either with invalidPoint().
    info.setMousePosFromScene(GraphicsDisplayInfo::invalidPoint());
    EXPECT_EQ(info.mousePosOnScene(), GraphicsDisplayInfo::invalidPoint());
    EXPECT_EQ(info.mousePosInInches(), GraphicsDisplayInfo::invalidPoint());
}

TEST(GraphicsDisplayInfo, SnappingRules)
{
    GraphicsDisplayInfo info;
    GraphicsDisplayInfo::SnapList entries{{QPointF(10, 0), 1.0}, {QPointF(-10, 0), 1.0}};
    // Equal distance: the first entry wins.
    EXPECT_EQ(info.pointSnapOffset({QPointF(0, 0)}, entries, 20), QPointF(10, 0));
    // Angle off a snap by a quarter turn plus 0.05 snaps back by -0.05.
    GraphicsDisplayInfo::SnapAngleList angles{{QLineF(0, 0, 1, 0), 0.2}};
    // One entry at 0.2 also serves directions a quarter turn away, and 0.05 is within the limit of
    // 0.1.
    EXPECT_NEAR(info.angleSnapCorrection(0.2 + kPi / 2 + 0.05, angles, 0.1), -0.05, 1e-9);
    // With snapping off the results are neutral (no offset, no correction, a factor of 1),
    // although 0.25 would be near enough to 0.2 to snap.
    info.setSnappingEnabled(false);
    EXPECT_EQ(info.pointSnapOffset({QPointF(1, 0)}, entries, 20), QPointF());
    EXPECT_EQ(info.angleSnapCorrection(0.25, angles, 0.1), 0.0);
    EXPECT_EQ(info.scaleSnapFactor(QPointF(1, 0), QPointF(5, 0), entries, 20), 1.0);
}

TEST(GraphicsDisplayInfo, RegistrationMarksAreSortedAndSteppedThrough)
{
    GraphicsDisplayInfo info;
    info.setRegistrationMarks({QPointF(50, 0), QPointF(0, 0), QPointF(10, 0)});
    QSignalSpy changed(&info, &GraphicsDisplayInfo::registrationMarksChanged);
    // The same points in another order are no change once sorted, so no signal is sent.
    info.setRegistrationMarks({QPointF(10, 0), QPointF(50, 0), QPointF(0, 0)});
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(info.registrationMarks().front(), QPointF(50, 0));
    info.setSelectedRegistrationMark(2);
    // From the last index, 2, the step wraps to 0; with increments turned off it goes the other
    // way, from 0 back to 2.
    info.selectNextRegistrationMark();
    EXPECT_EQ(info.selectedRegistrationMark(), 0);
    info.setRegistrationMarkSelectionIncrements(false);
    info.selectNextRegistrationMark();
    EXPECT_EQ(info.selectedRegistrationMark(), 2);
}

TEST(GraphicsDisplayInfo, ReferenceLinesStayOrderedAndFollowTheTable)
{
    GraphicsDisplayInfo info;
    info.setMachineTableRect(QRectF(0, 0, 720, 360));
    info.updateReferences(QRectF(500, 500, 10, 10)); // outside: no lines
    EXPECT_FALSE(info.hasAllReferences());
    info.updateReferences(QRectF(72, 36, 648, 144));
    info.setReferencePos(3, 10000.0);
    EXPECT_EQ(info.getReferencePos(3), 719.0);
    info.updateReferences(QRectF(72, 36, 648, 144));
    info.setMachineTableRect(QRectF(0, 0, 1000, 360));
    EXPECT_EQ(info.getReferencePos(1), 1000.0);
    EXPECT_EQ(info.getReferenceAxis(7), -1);
}
