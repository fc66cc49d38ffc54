#include "common/gui/ui_overrides/camgraphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"
#include "common/gui/ui_overrides/zgraphicsoverlay.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgdoc.h"
#include "common/messages/messagedialog.h"
#include "common/utilities/point/pointcomparison.h"
#include "tests/common/gui/guitestsupport.h"
#include "tests/support/logcapture.h"

#include <QQmlComponent>
#include <QQmlEngine>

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

// The visible area is measured from the machine origin: centring on its own
// centre leaves the view where it is, also with a centre origin and padding,
// and a new centre is where the visible area's centre lands.
TEST_F(DisplayTest, SceneCenterIsMeasuredLikeTheVisibleArea)
{
    display->loadTableSize(QSizeF(12, 12), QPointF(6, 6));
    display->setLeftPadding(40);
    display->setTopPadding(20);
    const QPointF before = info->sceneTopLeft();
    display->setSceneCenter(display->visibleAreaCenter());
    EXPECT_NEAR(info->sceneTopLeft().x(), before.x(), 1e-6);
    EXPECT_NEAR(info->sceneTopLeft().y(), before.y(), 1e-6);
    display->setSceneCenter(QPointF(-600, 50));
    EXPECT_NEAR(display->visibleAreaCenter().x(), -600, 1e-6);
    EXPECT_NEAR(display->visibleAreaCenter().y(), 50, 1e-6);
    // The point to centre on for a given distance from the table's edges is
    // given in inches from the origin: at least 1 in inside the table.
    const QPointF inches = display->sceneCenterEnsureOnTableInches(1);
    EXPECT_NEAR(inches.x(), -5, 1e-6);
    EXPECT_NEAR(inches.y(), 50.0 / 72, 1e-6);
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

// Typed sizes and angles within a second make one undo step: undone, the
// drawing is back as it was, and redone, it is where both entries took it
// (the step once kept only the last entry's transform).
TEST_F(DisplayTest, EntriesWithinASecondAreOneStepThatRedoesThemAll)
{
    const QDateTime now = QDateTime::currentDateTime();
    ZUndo::CommandId::setClock([now] { return now; });
    SNode *red = nodeById(doc, "red");
    info->setSelectedItem(red);
    const QRectF before = rectOf(red);
    const QPointF c = before.center();
    display->scaleSelections(1.5, 1.0, c);   // the width
    display->scaleSelections(1.0, 1.25, c);  // then the height
    display->rotateSelections(M_PI / 2);    // then the angle
    const QRectF edited = rectOf(red);
    EXPECT_NEAR(edited.width(), before.height() * 1.25, 1e-6);
    EXPECT_NEAR(edited.height(), before.width() * 1.5, 1e-6);
    EXPECT_EQ(steps(), 1);
    UndoRedoManager::inst().doUndo();
    EXPECT_NEAR((rectOf(red).topLeft() - before.topLeft()).manhattanLength(), 0.0, 1e-6);
    EXPECT_NEAR((rectOf(red).bottomRight() - before.bottomRight()).manhattanLength(), 0.0, 1e-6);
    UndoRedoManager::inst().doRedo();
    EXPECT_NEAR((rectOf(red).topLeft() - edited.topLeft()).manhattanLength(), 0.0, 1e-6);
    EXPECT_NEAR((rectOf(red).bottomRight() - edited.bottomRight()).manhattanLength(), 0.0, 1e-6);
    ZUndo::CommandId::setClock({});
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

// ---------------------------------------------------------------- job display

TEST_F(DisplayTest, UndoStackDrivesAllowRevertAndClearsTheSelection)
{
    SNode *red = nodeById(doc, "red");
    // The selection is cleared before the command runs (a transform command
    // then selects its own nodes).
    std::vector<bool> clearedFirst;
    const auto record = [&] { clearedFirst.push_back(info->selectedSet().empty()); };
    auto &undo = UndoRedoManager::inst();
    QObject guard;
    QObject::connect(&undo, &UndoRedoManager::aboutToDoUndoCommand, &guard, record);
    QObject::connect(&undo, &UndoRedoManager::aboutToDoRedoCommand, &guard, record);
    EXPECT_FALSE(display->allowRevert());
    info->setSelectedItem(red);
    display->moveSelectionsInScene(5, 5);
    ASSERT_EQ(steps(), 1);
    EXPECT_TRUE(display->allowRevert());

    info->setSelectedItem(nodeById(doc, "blue"));
    UndoRedoManager::inst().doUndo(); // back to an empty stack
    EXPECT_FALSE(display->allowRevert());

    info->setSelectedItem(nodeById(doc, "blue"));
    UndoRedoManager::inst().doRedo();
    EXPECT_TRUE(display->allowRevert());
    EXPECT_EQ(clearedFirst, (std::vector<bool>{true, true}));

    info->setSelectedItem(red);
    QSignalSpy changed(display, &JobGraphicsDisplay::allowRevertChanged);
    UndoRedoManager::inst().clearUndoStack();
    EXPECT_TRUE(info->selectedSet().empty());
    EXPECT_FALSE(display->allowRevert());
    EXPECT_GE(changed.count(), 1);
}

TEST_F(DisplayTest, RevertAsksFirstAndReloadsTheArtworkAsItArrived)
{
    struct Answer
    {
        QDialogButtonBox::StandardButton button;
        bool reverts;
    };
    // Cancel is not offered: the message answers as if closed, with its default No.
    for (const Answer a : {Answer{QDialogButtonBox::No, false}, Answer{QDialogButtonBox::Cancel, false},
                           Answer{QDialogButtonBox::Yes, true}}) {
        MessageDialog::setAutoAnswer(true, a.button);
        LogCapture log;
        EXPECT_EQ(display->askToRevertToOriginalSvg(), a.reverts) << int(a.button);
        EXPECT_TRUE(log.contains("Revert Confirmation"));
        EXPECT_TRUE(log.contains("original positions from when the job was first sent to the Dashboard"));
    }
    MessageDialog::setAutoAnswer(false);

    const QRectF before = rectOf(nodeById(doc, "red"));
    info->setSelectedItem(nodeById(doc, "red"));
    display->moveSelectionsInScene(30, 0);
    ASSERT_TRUE(display->allowRevert());
    const auto edited = doc;
    display->revertToOriginalSvg();
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded() && info->svgDoc() != edited; }, 10000));
    EXPECT_EQ(rectOf(nodeById(info->svgDoc(), "red")), before);
    EXPECT_FALSE(display->allowRevert());
    EXPECT_EQ(steps(), 0);
}

namespace {
struct RepositionCase
{
    const char *name;
    Machine::MachineType before, after;
    QSizeF sizeBefore, sizeAfter;
};
class Reposition : public DisplayTest, public ::testing::WithParamInterface<RepositionCase>
{
};
} // namespace

TEST_P(Reposition, MovesThePagesForTheNewTableAndShowsIt)
{
    const RepositionCase c = GetParam();
    ASSERT_TRUE(Machine::typeHasCenterOrigin(Machine::SORVEK_GALVO_K700));
    ASSERT_FALSE(Machine::typeHasCenterOrigin(Machine::SORVEK_40));
    SNode *red = nodeById(doc, "red");
    const QRectF before = rectOf(red), clip = doc->getPageClip(0), table = info->machineTableRect();
    const bool centreBefore = Machine::typeHasCenterOrigin(c.before), centreAfter = Machine::typeHasCenterOrigin(c.after);
    QPointF shift;
    if (c.after == Machine::INVALID_MACHINE || (!centreBefore && !centreAfter))
        shift = QPointF();
    else if (centreBefore && centreAfter)
        shift = QPointF(c.sizeAfter.width() - c.sizeBefore.width(), c.sizeAfter.height() - c.sizeBefore.height()) * 36;
    else if (centreBefore)
        shift = -clip.topLeft();
    else
        shift = QPointF(c.sizeAfter.width(), c.sizeAfter.height()) * 36 - clip.center();
    const bool moves = c.after != Machine::INVALID_MACHINE && (centreBefore || centreAfter);

    display->repositionArtwork(c.before, c.after, c.sizeBefore, c.sizeAfter);
    EXPECT_NEAR(rectOf(red).left(), before.left() + shift.x(), 1e-6);
    EXPECT_NEAR(rectOf(red).top(), before.top() + shift.y(), 1e-6);
    if (moves) {
        EXPECT_EQ(info->machineTableRect(), QRectF(QPointF(), c.sizeAfter * 72));
        EXPECT_EQ(info->machineTableOrigin(), Machine::originInInches(c.after, c.sizeAfter) * 72);
    } else {
        EXPECT_EQ(info->machineTableRect(), table); // the table is not reloaded
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Reposition,
    ::testing::Values(
        RepositionCase{"CornerToCorner", Machine::SORVEK_40, Machine::PAZU_24, QSizeF(24, 12), QSizeF(12, 12)},
        RepositionCase{"CentreToCentre", Machine::SORVEK_GALVO_K700, Machine::SORVEK_GALVO_K700, QSizeF(12, 12),
                       QSizeF(16, 20)},
        RepositionCase{"CornerToCentre", Machine::SORVEK_40, Machine::SORVEK_GALVO_K700, QSizeF(24, 12), QSizeF(12, 12)},
        RepositionCase{"CentreToCorner", Machine::SORVEK_GALVO_K700, Machine::SORVEK_40, QSizeF(12, 12), QSizeF(24, 12)},
        RepositionCase{"NoMachineAfter", Machine::SORVEK_GALVO_K700, Machine::INVALID_MACHINE, QSizeF(12, 12),
                       QSizeF(24, 12)}),
    [](const ::testing::TestParamInfo<RepositionCase> &info) { return std::string(info.param.name); });

TEST_F(DisplayTest, QmlPassesMachineTypesToRepositionArtwork)
{
    // As the programs register them at start-up.
    qRegisterMetaType<Machine::MachineType>("Machine::MachineType");
    qmlRegisterType<JobGraphicsDisplay>("GraphicsDisplay", 1, 0, "JobGraphicsDisplayBase");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\nimport GraphicsDisplay 1.0\nJobGraphicsDisplayBase {\n"
                      "  function go() { repositionArtwork(24, 24, Qt.size(12, 12), Qt.size(16, 12)); return true }\n}",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *qmlDisplay = qobject_cast<JobGraphicsDisplay *>(object.get());
    qmlDisplay->loadSvg(GuiTestSupport::fixtureBytes(), QTransform());
    ASSERT_TRUE(QTest::qWaitFor([&] { return qmlDisplay->svgLoaded(); }, 10000));
    SNode *red = nodeById(qmlDisplay->displayInfo()->svgDoc(), "red");
    const double left = rectOf(red).left();
    QVariant result;
    ASSERT_TRUE(QMetaObject::invokeMethod(object.get(), "go", Q_RETURN_ARG(QVariant, result)));
    EXPECT_TRUE(result.toBool());
    EXPECT_NEAR(rectOf(red).left(), left + 2 * 72, 1e-6);
}

TEST_F(DisplayTest, ClippingRectIsWrittenInInchesFromTheOriginAndCutAtTheTable)
{
    struct Row
    {
        const char *name;
        QPointF origin;  // inches
        QRectF written;  // inches
        QRectF expected; // document units; null: ignored
    };
    const Row rows[] = {
        {"inside", {0, 0}, {1, 1, 2, 3}, {72, 72, 144, 216}},
        {"overLeftAndTop", {0, 0}, {-2, -1, 6, 4}, {0, 0, 288, 216}},
        {"reversed", {0, 0}, {3, 4, -2, -3}, {72, 72, 144, 216}},
        {"centreOrigin", {12, 6}, {-2, -1, 4, 2}, {720, 360, 288, 144}},
        {"whollyLeft", {0, 0}, {-10, 1, 2, 2}, {}},
        {"whollyRight", {0, 0}, {30, 1, 2, 2}, {}},
    };
    for (const Row &row : rows) {
        display->loadTableSize(QSizeF(24, 12), row.origin);
        display->setClippingRect(QRectF(0.5, 0.5, 1, 1));
        const QRectF previous = display->clippingRect();
        QSignalSpy changed(display, &JobGraphicsDisplay::clippingRectChanged);
        display->setClippingRect(row.written);
        if (row.expected.isNull()) {
            EXPECT_EQ(display->clippingRect(), previous) << row.name;
            EXPECT_EQ(changed.count(), 0) << row.name;
        } else {
            EXPECT_EQ(display->clippingRect(), row.expected) << row.name;
            EXPECT_EQ(doc->getCurrentPageClip(), row.expected) << row.name;
            EXPECT_EQ(changed.count(), 1) << row.name;
        }
    }
}

TEST(JobGraphicsDisplay, WithoutADocumentNothingCanBeRevertedOrClipped)
{
    QQuickWindow window;
    JobGraphicsDisplay display(window.contentItem());
    EXPECT_FALSE(display.allowRevert());
    EXPECT_TRUE(display.clippingRect().isNull());
    display.setClippingRect(QRectF(1, 1, 2, 2));
    EXPECT_TRUE(display.clippingRect().isNull());
    LogCapture log;
    display.updateClippingRectFromReferences();
    EXPECT_TRUE(log.contains("Could not update clipping rect, svg doc does not exist"));
    display.repositionArtwork(Machine::SORVEK_GALVO_K700, Machine::SORVEK_GALVO_K700, QSizeF(12, 12), QSizeF(24, 24));
    UndoRedoManager::inst().clearUndoStack();
    EXPECT_FALSE(display.allowRevert());
}

// ---------------------------------------------------------------- camera display

namespace {
// A 24 x 12 inch table shown by a 480 x 240 image: 3.6 scene units a pixel.
class CamDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cam = std::make_unique<CamGraphicsDisplay>(window.contentItem());
        info = cam->displayInfo();
        image = QImage(480, 240, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x % 256, y, 0));
        cam->setBackgroundImageAndTable(image, 20);
        info->setCanSelectRegistrationMarks(true);
        requests = std::make_unique<QSignalSpy>(cam.get(), &CamGraphicsDisplay::requestNearestCircle);
    }
    static QPointF scene(double px, double py) { return QPointF(px, py) * 3.6; }

    QQuickWindow window;
    std::unique_ptr<CamGraphicsDisplay> cam;
    std::shared_ptr<GraphicsDisplayInfo> info;
    QImage image;
    std::unique_ptr<QSignalSpy> requests;
};
} // namespace

TEST_F(CamDisplayTest, SearchSquareIsCutAtTheImageBorder)
{
    struct Row
    {
        const char *name;
        QPointF pixel;     // where the pointer is, in image pixels
        QPoint corner;     // of the copied square
        QSize size;        // of the copied square
        QPointF testPoint; // in the copy
    };
    const Row rows[] = {
        {"middle", {200, 100}, {150, 50}, {101, 101}, {50, 50}},
        {"roundsHalfUp", {199.6, 99.4}, {150, 49}, {101, 101}, {50, 50}},
        {"topLeft", {10.6, 20}, {0, 0}, {62, 71}, {11, 20}},
        {"bottomRight", {475, 238}, {425, 188}, {54, 51}, {50, 50}},
    };
    for (const Row &row : rows) {
        requests->clear();
        cam->findNearRegistrationMark(scene(row.pixel.x(), row.pixel.y()));
        ASSERT_EQ(requests->count(), 1) << row.name;
        const QImage copy = requests->at(0).at(1).value<QImage>();
        EXPECT_EQ(copy.size(), row.size) << row.name;
        EXPECT_EQ(copy, image.copy(QRect(row.corner, row.size))) << row.name;
        EXPECT_EQ(requests->at(0).at(0).toPointF(), row.testPoint) << row.name;
        cam->nearMarkNotFound();
    }
}

TEST_F(CamDisplayTest, SearchesAreIgnoredWithoutImageInteractionOrMarkSelection)
{
    const std::vector<std::pair<const char *, std::function<void()>>> rows = {
        {"noInteraction", [&] { info->setUserMode(GraphicsDisplayInfo::MODE_NO_INTERACTION); }},
        {"noMarkSelection", [&] { info->setCanSelectRegistrationMarks(false); }},
        {"imageHidden", [&] { info->setShowBackgroundImage(false); }},
        {"outsideTheImage", [&] { }},
    };
    for (const auto &[name, setUp] : rows) {
        SetUp();
        setUp();
        cam->findNearRegistrationMark(std::string(name) == "outsideTheImage" ? scene(-100, -100) : scene(200, 100));
        EXPECT_EQ(requests->count(), 0) << name;
        EXPECT_FALSE(cam->isSearchPending()) << name;
    }
}

TEST_F(CamDisplayTest, ANegativeAnswerClearsTheMarksAndSendsTheLatestPosition)
{
    cam->findNearRegistrationMark(scene(200, 100));
    cam->nearMarkFound(QPointF(0, 0));
    ASSERT_EQ(info->registrationMarks().size(), 1u);
    cam->findNearRegistrationMark(scene(100, 100));
    // Quick moves while a search runs collapse into the last position.
    for (int i = 0; i < 5; ++i)
        cam->findNearRegistrationMark(scene(300 + i, 100));
    ASSERT_EQ(requests->count(), 2);
    cam->nearMarkNotFound();
    EXPECT_TRUE(info->registrationMarks().empty());
    ASSERT_EQ(requests->count(), 3);
    EXPECT_EQ(requests->at(2).at(1).value<QImage>(), image.copy(QRect(254, 50, 101, 101)));
    EXPECT_TRUE(cam->isSearchPending());
    cam->nearMarkNotFound();
    EXPECT_EQ(requests->count(), 3);
    EXPECT_FALSE(cam->isSearchPending());
}

TEST(CamGraphicsDisplay, OverlayCarriesTheJobMarksOntoTheCameraMarks)
{
    QQuickWindow window;
    CamGraphicsDisplay cam(window.contentItem());
    cam.showSvgOverlay(nullptr, QPointF(72, 72), {1, 1}, {1, 2}, {0, 0}, {1, 0});
    EXPECT_FALSE(cam.isParsing());
    // Job marks (0, 0) and (1, 0) inches onto camera marks (1, 1) and (1, 2):
    // a quarter turn about (72, 72) after moving the origin there.
    cam.showSvgOverlay(GuiTestSupport::fixtureDocument(), QPointF(72, 72), {1, 1}, {1, 2}, {0, 0}, {1, 0});
    ASSERT_TRUE(QTest::qWaitFor([&] { return cam.svgLoaded(); }, 10000));
    // The drawing's own transform is the identity (576 units for 8 inches).
    const QTransform t = cam.displayInfo()->svgDoc()->getTransform();
    const auto near = [](const QPointF &a, const QPointF &b) { return QLineF(a, b).length() < 1e-6; };
    EXPECT_TRUE(near(t.map(QPointF(0, 0)), QPointF(72, 72))) << t.map(QPointF(0, 0)).x();
    EXPECT_TRUE(near(t.map(QPointF(72, 0)), QPointF(72, 144)));
    EXPECT_TRUE(near(t.map(QPointF(0, 72)), QPointF(0, 72)));
}
