/*
 * Drives a JobGraphicsDisplay in a shown window with synthetic mouse events and checks what the
 * selection layer, the document and the undo stack make of them. OverlayTest loads a table and an
 * SVG, waits for the load to finish and only then takes the info object and the document. Tests
 * state positions in scene coordinates, which at() turns into window pixels for the mouse and
 * viewOf() into view coordinates for measuring. The undo stack is shared by the whole program, so
 * it is cleared before and after each of these tests. The ruler test at the end needs no window,
 * but it does change the shared unit.
 */
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"
#include "common/gui/ui_overrides/rulergraphicsview.h"
#include "common/gui/ui_overrides/zgraphicsoverlay.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgdoc.h"
#include "tests/common/gui/guitestsupport.h"

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using GuiTestSupport::nodeById;

namespace {
constexpr double kPi = 3.14159265358979323846;

class OverlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UndoRedoManager::inst().clearUndoStack();
        window.resize(1000, 700);
        display = new JobGraphicsDisplay(window.contentItem());
        display->setSize(QSizeF(1000, 700));
        window.show();
        display->loadTableSize(QSizeF(24, 12), QPointF(0, 0));
        display->loadSvg(GuiTestSupport::fixtureBytes(), QTransform());
        // Loading ends later, in the event loop, so the document may only be read after this wait.
        // If it times out, the test body is skipped but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded(); }, 10000));
        info = display->displayInfo();
        doc = info->svgDoc();
    }
    void TearDown() override
    {
        // The display sits in the window's content item, so it goes first, while the window member
        // still exists.
        delete display;
        UndoRedoManager::inst().clearUndoStack();
    }
    QPoint at(const QPointF &scene) const
    {
        // Goes from scene to view, then from the layer to the window, and rounds to whole pixels.
        // That rounding is one reason why the distances below are compared with a tolerance of 1.5
        // pixels.
        return display->contentLayer()->mapToScene(info->mapToView(scene)).toPoint();
    }
    QPointF viewOf(const QPointF &scene) const { return info->mapToView(scene); }

    QQuickWindow window;
    JobGraphicsDisplay *display = nullptr;
    std::shared_ptr<GraphicsDisplayInfo> info;
    std::shared_ptr<SvgDoc> doc;
};
} // namespace

TEST_F(OverlayTest, HandleCursorsFollowTheSelectionAngle)
{
    SNode *red = nodeById(doc, "red");
    // Resize cursors exist only in steps of 45 degrees, so 50 counts as 45: the diagonal of handle
    // 0 becomes vertical, and at -50 it becomes horizontal.
    red->setRotation(50 * kPi / 180);
    info->setSelectedItem(red);
    EXPECT_EQ(display->selectionLayer()->getHandleCursor(0, false), Qt::SizeVerCursor);
    info->clearSelectedItems();
    red->setRotation(-50 * kPi / 180);
    info->setSelectedItem(red);
    EXPECT_EQ(display->selectionLayer()->getHandleCursor(0, false), Qt::SizeHorCursor);
    EXPECT_EQ(display->selectionLayer()->getHandleCursor(8, false), Qt::OpenHandCursor);
    EXPECT_EQ(display->selectionLayer()->getHandleCursor(8, true), Qt::ClosedHandCursor);
    // An index that belongs to no handle falls back to the cross cursor.
    EXPECT_EQ(display->selectionLayer()->getHandleCursor(42, false), Qt::CrossCursor);
}

TEST_F(OverlayTest, RotationBandReachesThirtyPixelsOutsideTheFrame)
{
    info->setSelectedItem(nodeById(doc, "red"));
    // The frame is taken in view pixels, so the distances of 20 and 35 used below do not depend on
    // the zoom.
    const QRectF frame = info->mapRectToView(info->selectionRect());
    const QPointF rightMiddle(frame.right(), frame.center().y() + 20); // away from handle 3
    auto *overlay = display->selectionLayer();
    EXPECT_EQ(overlay->interactionAt(rightMiddle + QPointF(20, 0)).second.toInt(),
              int(GraphicsDisplayInfo::HANDLE_ROTATE));
    EXPECT_EQ(overlay->interactionAt(rightMiddle + QPointF(35, 0)).first, int(GraphicsDisplayInfo::INTERACTION_NONE));
    // The same point, 20 pixels outside, means nothing once there is no selection to rotate.
    info->clearSelectedItems();
    EXPECT_EQ(overlay->interactionAt(rightMiddle + QPointF(20, 0)).first, int(GraphicsDisplayInfo::INTERACTION_NONE));
}

// A chosen item a few pixels across has its pivot in its middle, whose reach
// (ten pixels square) covers all of it: a press on the item there drags the
// item, as on any other chosen item. A larger item's pivot is still taken
// where it lies, on the item.
TEST_F(OverlayTest, ASmallChosenItemIsDraggedWhereItsPivotLies)
{
    display->loadSvg(GuiTestSupport::pageSvg("<rect id=\"dot\" x=\"288\" y=\"216\" width=\"7.2\" height=\"7.2\" "
                                             "fill=\"#000000\"/><rect id=\"slab\" x=\"36\" y=\"36\" width=\"288\" "
                                             "height=\"144\" fill=\"#000000\"/>"),
                     QTransform());
    // svgLoaded() alone could still be true for the document from SetUp, so the wait also requires
    // a different one. The fixture's doc keeps the old document alive meanwhile, so its address
    // cannot be reused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded() && info->svgDoc() != doc; }, 10000));
    doc = info->svgDoc();
    info->setCanInteractWithArtwork(true);
    const auto frameOf = [](SNode *node) { return SvgDoc::childrenBoundingRect({node}, 0); };
    // Moves in ten equal steps, the tenth ending on the release point: (0, 60) goes 6 pixels at a
    // time.
    const auto drag = [&](const QPoint &from, const QPoint &by) {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(&window, from + by * i / 10);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, from + by);
    };
    const double scale = info->sceneScale();

    SNode *dot = nodeById(doc, "dot");
    ASSERT_TRUE(dot);
    const QRectF before = frameOf(dot);
    ASSERT_LT(before.width() * scale, 5.0) << "the dot is to be smaller than the pivot's reach";
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at(before.center()));
    ASSERT_TRUE(info->hasSelectedItems());
    // Confirms that the pivot lies on the dot's middle, so that the next press really hits both.
    ASSERT_LT(QLineF(viewOf(info->selectionCenter()), viewOf(before.center())).length(), 1.0);
    drag(at(before.center()), QPoint(0, 60));
    const QRectF after = frameOf(dot);
    EXPECT_NEAR((after.center().y() - before.center().y()) * scale, 60, 1.5) << "the dot was not moved";
    EXPECT_NEAR(after.center().x(), before.center().x(), 1.5 / scale);
    // The selecting click leaves no undo step and the whole drag leaves one.
    EXPECT_EQ(UndoRedoManager::inst().stack().count(), 1);

    SNode *slab = nodeById(doc, "slab");
    const QRectF slabBefore = frameOf(slab);
    // Selects the slab away from its middle, leaving the middle for the drag of the pivot.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at(slabBefore.center() - QPointF(40, 0)));
    ASSERT_TRUE(info->selectedSet().count(slab));
    // Carried clear of the frame's nine places that the pivot snaps to.
    drag(at(slabBefore.center()), QPoint(50, 0));
    EXPECT_EQ(frameOf(slab), slabBefore) << "the pivot's press moved the item";
    EXPECT_NEAR((info->selectionCenter().x() - slabBefore.center().x()) * scale, 50, 1.5) << "the pivot was not moved";
}

TEST_F(OverlayTest, AltDragCreatesAConstructionLineInOneUndoStep)
{
    info->setTool(PreviewTypes::ToolConstructionLines);
    const QPoint start = at(QPointF(400, 400));
    QTest::mousePress(&window, Qt::LeftButton, Qt::AltModifier, start);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(&window, start + QPoint(20 * i, 0));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::AltModifier, start + QPoint(100, 0));
    // The group must exist before its children are read below.
    ASSERT_TRUE(doc->hasConstructionGroup());
    const auto lines = doc->constructionGroup()->getChildren();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(UndoRedoManager::inst().stack().count(), 1);
    const auto ends = lines[0]->grabPoints();
    // Measured in view pixels, the line is as long as the drag: five moves of 20 make 100.
    EXPECT_NEAR(viewOf(ends[1]).x() - viewOf(ends[0]).x(), 100, 1.5);
    UndoRedoManager::inst().doUndo();
    // Undo marks the line as deleted and does not destroy it, so the pointer in lines can still be
    // used.
    EXPECT_TRUE(lines[0]->isDeleted());
}

TEST_F(OverlayTest, ClickSelectsANearMarkOrReplacesTheMarks)
{
    info->setCanInteractWithArtwork(true);
    info->setCanSelectRegistrationMarks(true);
    info->setRegistrationMarks({QPointF(1200, 700), QPointF(1500, 750)});
    // Read back from the info object, because the setter sorts the marks and may change their
    // order.
    const QPointF second = info->registrationMarks()[1];
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at(second) + QPoint(4, 4));
    EXPECT_EQ(info->selectedRegistrationMark(), 1);
    // The click waits a second first, so it is not paired with the previous one as a double click.
    // It lands far from both marks and therefore replaces them with a single, selected one.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, at(QPointF(1300, 200)), 1000);
    ASSERT_EQ(info->registrationMarks().size(), 1u);
    EXPECT_EQ(info->selectedRegistrationMark(), 0);
}

TEST_F(OverlayTest, PulsingFlashExpiresAndStopsPerFrameRepaints)
{
    auto *overlay = display->selectionLayer();
    emit display->flashPulsingHighResolutionIndicator(QPointF(2, 2));
    EXPECT_TRUE(overlay->repaintsEveryFrame());
    EXPECT_EQ(overlay->flashes().size(), 1u);
    // Each try advances a frame and paints, since an indicator is only dropped while painting.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        overlay->frameUpdateReceived();
        window.grabWindow(); // paints, which expires finished indicators
        return overlay->flashes().empty();
    }, 10000));
    // If this stayed true, the layer would go on repainting with nothing left to animate.
    EXPECT_FALSE(overlay->repaintsEveryFrame());
}

TEST(RulerGraphicsView, LabelStepKeepsLabelsApart)
{
    // A step of 4 gives 4 * 12 = 48 pixels, enough for 40, while 2 would give only 24.
    UnitHandler::inst().setUnit(0);
    // One inch is 96 pixels (12 per eighth): labels need 40 pixels.
    EXPECT_EQ(RulerGraphicsView::getHideRatio(12, 40), 4);
    UnitHandler::inst().setUnit(2);
    // At one pixel per division 3 would be enough, but the step goes up to the rounder 5.
    EXPECT_EQ(RulerGraphicsView::getHideRatio(1, 3), 5);
    // Even 250 divisions cover only 0.25 pixels here, so the search ends at a largest step and
    // does not run on.
    EXPECT_EQ(RulerGraphicsView::getHideRatio(0.001, 40), 250);
    // The unit handler is shared, so unit 0 is put back for tests that run later.
    UnitHandler::inst().setUnit(0);
}
