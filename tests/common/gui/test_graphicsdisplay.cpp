#include "common/gui/ui_overrides/camgraphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"
#include "common/gui/ui_overrides/zgraphicsoverlay.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgdoc.h"
#include "tests/common/gui/guitestsupport.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

using GuiTestSupport::nodeById;

namespace {

class DisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UndoRedoManager::inst().clearUndoStack();
        window = std::make_unique<QQuickWindow>();
        window->resize(1000, 700);
        display = new JobGraphicsDisplay(window->contentItem());
        display->setSize(QSizeF(1000, 700));
        window->show();
        display->loadTableSize(QSizeF(24, 12), QPointF(0, 0));
        load();
    }
    void TearDown() override
    {
        delete display;
        window.reset();
        UndoRedoManager::inst().clearUndoStack();
    }

    void load()
    {
        QSignalSpy changed(display, &GraphicsDisplay::svgChanged);
        display->loadSvg(GuiTestSupport::fixtureBytes(), QTransform());
        ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded(); }, 10000));
        info = display->displayInfo();
        doc = info->svgDoc();
        ASSERT_TRUE(doc);
    }

    // Window position of a scene point.
    QPoint at(const QPointF &scene) const
    {
        const QPointF view = info->mapToView(scene);
        return display->contentLayer()->mapToScene(view).toPoint();
    }
    QPointF centerOf(SNode *node) const { return SvgDoc::childrenBoundingRect({node}, 0).center(); }
    QRectF rectOf(SNode *node) const { return SvgDoc::childrenBoundingRect({node}, 0); }

    void drag(const QPoint &from, const QPoint &to, Qt::KeyboardModifiers mods = Qt::NoModifier,
              Qt::MouseButton button = Qt::LeftButton, int steps = 5)
    {
        QTest::mousePress(window.get(), button, mods, from);
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(window.get(), from + (to - from) * i / steps);
        QTest::mouseRelease(window.get(), button, mods, to);
    }
    void wheel(const QPoint &pos, const QPoint &angle, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWheelEvent event(QPointF(pos), QPointF(window->mapToGlobal(pos)), QPoint(), angle, Qt::NoButton, mods,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &event);
    }
    int steps() const { return UndoRedoManager::inst().stack().count(); }

    std::unique_ptr<QQuickWindow> window;
    JobGraphicsDisplay *display = nullptr;
    std::shared_ptr<GraphicsDisplayInfo> info;
    std::shared_ptr<SvgDoc> doc;
};

} // namespace

TEST_F(DisplayTest, NominalZoomFitsTheTableInTheContentLayer)
{
    // Content layer 970 x 670 (rulers 30), margins 25: width limits.
    EXPECT_NEAR(info->sceneScale(), (970.0 - 50) / (24 * 72), 1e-9);
    EXPECT_EQ(display->pageCount(), 1);
}

TEST_F(DisplayTest, ClickSelectsAndDragMovesInOneUndoStep)
{
    SNode *red = nodeById(doc, "red");
    // Left of the centre, where the rotation pivot of the selection lies.
    const QPoint p = at(centerOf(red) - QPointF(40, 0));
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(info->selectedSet(), (std::unordered_set<SNode *>{red}));
    EXPECT_EQ(steps(), 0);

    const QRectF before = rectOf(red);
    drag(p, p + QPoint(100, 0));
    EXPECT_EQ(steps(), 1);
    EXPECT_NEAR(rectOf(red).left() - before.left(), 100 / info->sceneScale(), 1e-6);
    UndoRedoManager::inst().doUndo();
    EXPECT_EQ(rectOf(red), before);
}

TEST_F(DisplayTest, RubberBandSelectsItemsInsideAndAltTouching)
{
    SNode *red = nodeById(doc, "red"), *blue = nodeById(doc, "blue");
    const QRectF r = rectOf(red), b = rectOf(blue);
    // From above-left of red to the middle of blue: red inside, blue touched.
    // Far enough from red's corner (more than 6 pixels) not to grab it.
    const QPoint from = at(r.topLeft() - QPointF(20, 20));
    const QPoint to = at(b.center() + QPointF(0, 20));
    drag(from, to);
    EXPECT_EQ(info->selectedSet(), (std::unordered_set<SNode *>{red}));
    // Away from the rotation band of the selection that the first band made.
    info->clearSelectedItems();
    drag(from, to, Qt::AltModifier);
    EXPECT_EQ(info->selectedSet(), (std::unordered_set<SNode *>{red, blue}));
    EXPECT_TRUE(info->storedSelectionRect().isValid());
}

TEST_F(DisplayTest, ResizeHandleDragScalesAboutTheOppositeCorner)
{
    SNode *red = nodeById(doc, "red");
    info->setSelectedItem(red);
    const QRectF before = rectOf(red);
    // Handle 4 (bottom right) lies 10 view pixels outside the corner.
    const QPoint handle = at(before.bottomRight()) + QPoint(10, 10);
    EXPECT_EQ(display->selectionLayer()->interactionAt(display->contentLayer()->mapFromScene(handle)).first,
              GraphicsDisplayInfo::INTERACTION_SELECTION_HANDLE);
    drag(handle, handle + QPoint(80, 80));
    EXPECT_EQ(steps(), 1);
    const QRectF after = rectOf(red);
    EXPECT_NEAR(after.left(), before.left(), 1e-6);
    EXPECT_NEAR(after.top(), before.top(), 1e-6);
    EXPECT_GT(after.width(), before.width() * 1.2);
}

TEST_F(DisplayTest, MiddleButtonPansAtOnce)
{
    const QPointF before = info->sceneTopLeft();
    drag(QPoint(500, 400), QPoint(502, 400), Qt::NoModifier, Qt::MiddleButton, 1);
    EXPECT_NEAR(info->sceneTopLeft().x() - before.x(), -2 / info->sceneScale(), 1e-9);
}

TEST_F(DisplayTest, WheelZoomsAboutThePointerAndIgnoresCancellingDeltas)
{
    const QPoint pos(400, 300);
    const QPointF under = info->mapToScene(display->contentLayer()->mapFromScene(pos));
    const double scale = info->sceneScale();
    wheel(pos, QPoint(0, 120));
    EXPECT_NEAR(info->sceneScale(), scale * 1.2, 1e-9);
    const QPointF still = info->mapToScene(display->contentLayer()->mapFromScene(pos));
    EXPECT_NEAR(still.x(), under.x(), 1e-6);
    // Deltas that sum to zero leave the zoom alone (no division by zero).
    wheel(pos, QPoint(120, -120));
    EXPECT_NEAR(info->sceneScale(), scale * 1.2, 1e-9);
    EXPECT_EQ(ZGraphicsView::wheelZoomFactor(QPoint(0, 0)), 1.0);
    // Control scrolls instead.
    const QPointF topLeft = info->sceneTopLeft();
    wheel(pos, QPoint(0, 120), Qt::ControlModifier);
    EXPECT_NE(info->sceneTopLeft(), topLeft);
}

TEST_F(DisplayTest, KeysNudgeCopyPasteAndUndo)
{
    SNode *red = nodeById(doc, "red");
    info->setSelectedItem(red);
    display->forceActiveFocus();
    const QRectF before = rectOf(red);
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_NEAR(rectOf(red).left(), before.left() - 1 / info->sceneScale(), 1e-6);
    QTest::keyClick(window.get(), Qt::Key_Left, Qt::ControlModifier); // not a shortcut
    EXPECT_NEAR(rectOf(red).left(), before.left() - 1 / info->sceneScale(), 1e-6);

    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(UndoRedoManager::inst().clipboardContents().isEmpty());
    QSignalSpy pasted(display, &GraphicsDisplay::itemsHaveBeenPasted);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(pasted.count(), 1);
    ASSERT_EQ(info->selectedSet().size(), 1u);
    SNode *copy = *info->selectedSet().begin();
    EXPECT_NE(copy, red);
    EXPECT_EQ(pasted.at(0).at(1).toInt(), -1);
    EXPECT_NEAR(rectOf(copy).width(), before.width(), 1e-6);
    EXPECT_TRUE(display->allowRevert());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(copy->isDeleted());
    QTest::keyClick(window.get(), Qt::Key_Delete);
    EXPECT_TRUE(info->selectedSet().empty());
}

TEST_F(DisplayTest, SpaceHoldsTemporaryPan)
{
    display->forceActiveFocus();
    QTest::keyPress(window.get(), Qt::Key_Space);
    EXPECT_EQ(info->userMode(), GraphicsDisplayInfo::MODE_PAN_ONLY);
    QTest::keyRelease(window.get(), Qt::Key_Space);
    EXPECT_EQ(info->userMode(), GraphicsDisplayInfo::MODE_FULL_EDIT);
}

TEST_F(DisplayTest, ReplacingTheDocumentClearsTheUndoStack)
{
    SNode *red = nodeById(doc, "red");
    info->setSelectedItem(red);
    display->moveSelectionsInScene(5, 5);
    ASSERT_EQ(steps(), 1);
    load();
    EXPECT_EQ(steps(), 0);
    EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
}

TEST_F(DisplayTest, NegativeJobDataIdLeavesTheDisplayEmpty)
{
    display->loadSvgFromDatabase(-1);
    EXPECT_FALSE(display->svgLoaded());
    EXPECT_FALSE(info->svgDoc());
}

TEST_F(DisplayTest, SecondLoadReplacesARunningFirstLoad)
{
    QByteArray big = GuiTestSupport::fixtureBytes();
    display->loadSvg(big, QTransform());
    display->loadSvgFromString(QString::fromUtf8(big).replace("id=\"red\"", "id=\"second\""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded(); }, 10000));
    EXPECT_TRUE(nodeById(display->displayInfo()->svgDoc(), "second"));
    EXPECT_FALSE(display->isParsing());
}

TEST_F(DisplayTest, EditingWithoutInteractionIsBlocked)
{
    CamGraphicsDisplay cam(window->contentItem());
    cam.loadSvg(GuiTestSupport::fixtureBytes(), QTransform());
    ASSERT_TRUE(QTest::qWaitFor([&] { return cam.svgLoaded(); }, 10000));
    cam.selectAllItems();
    cam.moveSelectionsInScene(10, 0);
    EXPECT_TRUE(cam.displayInfo()->selectedSet().empty());
    EXPECT_EQ(steps(), 0);
}

TEST(CamGraphicsDisplay, FoundMarkOffsetIsScaledFromImagePixelsToSceneUnits)
{
    QQuickWindow window;
    CamGraphicsDisplay cam(window.contentItem());
    auto info = cam.displayInfo();
    // A 24 x 12 inch table at 72 units per inch shown by a 480 x 240 image:
    // one image pixel is 3.6 scene units.
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    cam.setBackgroundImageAndTable(image, 20);
    info->setCanSelectRegistrationMarks(true);
    QSignalSpy requests(&cam, &CamGraphicsDisplay::requestNearestCircle);
    cam.findNearRegistrationMark(QPointF(360, 180));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toPointF(), QPointF(50, 50));
    // A second position while the search runs is kept, not sent.
    cam.findNearRegistrationMark(QPointF(100, 100));
    EXPECT_EQ(requests.count(), 1);
    cam.nearMarkFound(QPointF(10, -5));
    ASSERT_EQ(info->registrationMarks().size(), 1u);
    EXPECT_NEAR(info->registrationMarks()[0].x(), 360 + 10.5 * 3.6, 1e-9);
    EXPECT_NEAR(info->registrationMarks()[0].y(), 180 - 4.5 * 3.6, 1e-9);
    EXPECT_EQ(requests.count(), 2);
}
