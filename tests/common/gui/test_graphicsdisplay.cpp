#include "common/gui/ui_overrides/camgraphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"
#include "common/gui/ui_overrides/zgraphicsoverlay.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/gui/undo-commands/undocommandglobal.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/messages/messagedialog.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vision/imageprocessing.h"
#include "tests/common/gui/guitestsupport.h"
#include "tests/support/logcapture.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QBuffer>
#include <QMenu>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

#include <opencv2/imgproc.hpp>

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

// Drawings asked for while the process has no file descriptor left: the
// reader's thread, whose start takes one for its event loop's wakeup (and
// ended the program without it), waits, and the second drawing asked for
// meanwhile replaces the first. Held short past the wait's bound, the
// operator is told why the drawing does not come; once there are
// descriptors again the second drawing is shown, and only it.
TEST_F(DisplayTest, ADrawingAskedForWithNoDescriptorLeftIsShownOnceThereAreSome)
{
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    LogCapture log;
    const QByteArray first = GuiTestSupport::fixtureBytes();
    const QString second = QString::fromUtf8(first).replace("id=\"red\"", "id=\"second\"");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    // The lowest number free now: a new descriptor takes the lowest free
    // number below the limit.
    const int lowestFree = ::dup(0);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    lowered.rlim_cur = rlim_t(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    display->loadSvg(first, QTransform());
    display->loadSvgFromString(second);
    const bool shownShort = QTest::qWaitFor([&] { return display->svgLoaded() || log.contains("cannot be read yet"); }, 20000);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_TRUE(shownShort);
    EXPECT_FALSE(display->svgLoaded());
    EXPECT_TRUE(log.contains("The drawing cannot be read yet: the system is short of resources."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded(); }, 10000));
    EXPECT_TRUE(nodeById(display->displayInfo()->svgDoc(), "second")) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(nodeById(display->displayInfo()->svgDoc(), "red"));
    QTest::qWait(1000);
    EXPECT_EQ(log.count("Loaded svg file"), 1) << log.lines().join('\n').toStdString();
    EXPECT_FALSE(display->isParsing());
    MessageDialog::setAutoAnswer(false);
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

// What the display keeps of the text it read (for a save's record of the
// drawing as it came, and for a revert) is that text byte for byte, also
// where it holds its photos' Base64 runs as the pictures it read: runs
// written the usual way, one written in lines, a photo placed twice, text
// beyond ASCII before them. (The text was held whole beside the pictures'
// data: about 30 MB more for a 40-page photo catalogue in the new-job dialog.)
TEST_F(DisplayTest, TheTextADrawingWasReadFromIsKeptByteForByteBesideItsPictures)
{
    const auto picture = [](const char *format, QRgb colour) {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(colour);
        for (int x = 0; x < 320; x += 3)
            image.setPixel(x, (x * 7) % 200, qRgb(x % 256, 40, 255 - x % 256));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(image.save(&buffer, format, 85));
        return data.toBase64();
    };
    const QByteArray jpeg = picture("JPEG", qRgb(200, 120, 40)), png = picture("PNG", qRgb(30, 90, 160));
    QByteArray lines;
    for (int i = 0; i < png.size(); i += 76)
        lines += png.mid(i, 76) + "\n";
    const auto image = [](const char *id, const char *type, const QByteArray &base64) {
        return QByteArray("<image id=\"") + id + "\" x=\"20\" y=\"20\" width=\"160\" height=\"100\" "
            + "xlink:href=\"data:image/" + type + ";base64," + base64 + "\"/>";
    };
    const QByteArray svg = GuiTestSupport::pageSvg(
        "<text x=\"10\" y=\"12\">Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC</text>" + image("photo", "jpeg", jpeg)
        + image("lines", "png", lines) + image("again", "jpeg", jpeg) + image("plain", "png", png)
        + "<rect id=\"red\" x=\"300\" y=\"100\" width=\"50\" height=\"40\" fill=\"#ff0000\"/>");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto shown = info->svgDoc();
        if (round == 0) {
            display->loadSvg(QByteArray(svg.constData(), svg.size()), QTransform());
        } else {
            info->setSelectedItem(nodeById(shown, "red"));
            display->moveSelectionsInScene(30, 0);
            display->revertToOriginalSvg();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded() && info->svgDoc() != shown; }, 10000));
        const auto doc = info->svgDoc();
        ASSERT_TRUE(nodeById(doc, "plain"));
        EXPECT_EQ(static_cast<ImageNode *>(nodeById(doc, "lines"))->pixelSize(), QSize(320, 200));
        EXPECT_EQ(static_cast<ImageNode *>(nodeById(doc, "again"))->pixelSize(), QSize(320, 200));
        EXPECT_TRUE(display->originalSvgData() == svg) << "the text kept is not the text read";
        EXPECT_EQ(doc->sourceData.size(), svg.size());
        EXPECT_LT(doc->sourceData.heldBytes(), svg.size() - jpeg.size()) << "the photo's run is held as text";
    }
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
    // The drawing has no page clip: a page without one is centred by its content.
    ASSERT_FALSE(doc->hasPageClip(0));
    const QRectF content = doc->getContentRect(0, true, false, false);
    const bool centreBefore = Machine::typeHasCenterOrigin(c.before), centreAfter = Machine::typeHasCenterOrigin(c.after);
    QPointF shift;
    if (c.after == Machine::INVALID_MACHINE || (!centreBefore && !centreAfter))
        shift = QPointF();
    else if (centreBefore && centreAfter)
        shift = QPointF(c.sizeAfter.width() - c.sizeBefore.width(), c.sizeAfter.height() - c.sizeBefore.height()) * 36;
    else if (centreBefore)
        shift = -clip.topLeft();
    else
        shift = QPointF(c.sizeAfter.width(), c.sizeAfter.height()) * 36 - content.center();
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

// A registration mark picked on the camera picture is where the picture
// shows it, wherever in its pixel the pointer was: the vision side's circle
// search (the one the camera views use) answers with the mark's offset from
// the pixel the search was centred on. The picture: a 24 x 12 inch table at
// 20 pixels an inch (3.6 scene units a pixel), a dark disc 1 inch across
// centred at (7.3, 4.6) inches.
TEST(CamGraphicsDisplay, APickedMarkDoesNotFollowThePointerWithinItsPixel)
{
    QQuickWindow window;
    CamGraphicsDisplay cam(window.contentItem());
    auto info = cam.displayInfo();
    const QPointF mark(7.3 * 72, 4.6 * 72);
    cv::Mat picture(240, 480, CV_8UC3, cv::Scalar(235, 235, 235));
    // Pixel centres lie at whole numbers for the drawing (4 fraction bits).
    cv::circle(picture, cv::Point(int(std::lround((7.3 * 20 - 0.5) * 16)), int(std::lround((4.6 * 20 - 0.5) * 16))),
               10 * 16, cv::Scalar(30, 30, 30), cv::FILLED, cv::LINE_AA, 4);
    const QImage image(picture.data, picture.cols, picture.rows, int(picture.step), QImage::Format_RGB888);
    cam.setBackgroundImageAndTable(image.copy(), 20);
    info->setCanSelectRegistrationMarks(true);
    QObject::connect(&cam, &CamGraphicsDisplay::requestNearestCircle, &cam, [&](QPointF testPoint, QImage part) {
        cv::Mat mat(part.height(), part.width(), CV_8UC3);
        for (int y = 0; y < part.height(); ++y)
            std::memcpy(mat.ptr(y), part.constScanLine(y), size_t(part.width()) * 3);
        bool found = false;
        const cv::Point2f centre = findCircleClosestToPoint(mat, cv::Point2f(float(testPoint.x()), float(testPoint.y())),
                                                            5.9375, 17.8125, 25.0, 200.0, 10, "", nullptr, &found);
        if (found)
            cam.nearMarkFound(QPointF(centre.x, centre.y) - testPoint);
        else
            cam.nearMarkNotFound();
    });
    // Pointer places (image pixels) in different parts of their pixels.
    for (const QPointF pointer : {QPointF(146.4, 92.3), QPointF(143.6, 95.45), QPointF(149.49, 89.51),
                                  QPointF(146.0, 92.0)}) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(pointer.x()).arg(pointer.y()).toStdString());
        cam.findNearRegistrationMark(pointer * 3.6);
        ASSERT_FALSE(cam.isSearchPending());
        ASSERT_EQ(info->registrationMarks().size(), 1u) << "no mark found";
        // A tenth of a picture pixel.
        EXPECT_NEAR(info->registrationMarks()[0].x(), mark.x(), 0.36);
        EXPECT_NEAR(info->registrationMarks()[0].y(), mark.y(), 0.36);
    }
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

// ---------------------------------------------------------------- edits kept

namespace {
// The drawing as the operator sees it: the scene bounds of every drawn shape
// of the current page, in drawing order (groups looked through, so that
// grouping alone changes nothing here).
using Drawing = std::vector<QRectF>;

void collectShapes(const SNode *node, const QTransform &toScene, Drawing &out)
{
    for (const SNode *child : node->childList()) {
        if (child->isDeleted())
            continue;
        const QTransform t = child->localTransform() * toScene;
        if (child->getType() == SNode::TypeGroup) {
            collectShapes(child, t, out);
            continue;
        }
        const QRectF local = child->visibleBoundingRect();
        if (!local.isNull())
            out.push_back(t.mapRect(local));
    }
}

Drawing drawingOf(const std::shared_ptr<SvgDoc> &doc)
{
    Drawing out;
    if (SNode *page = doc ? doc->page(-1) : nullptr)
        collectShapes(page, QTransform(), out);
    return out;
}

// The top-level items of the page (what the operator selects and groups).
size_t itemCount(const std::shared_ptr<SvgDoc> &doc)
{
    size_t n = 0;
    if (SNode *page = doc ? doc->page(-1) : nullptr)
        for (const SNode *child : page->childList())
            n += !child->isDeleted() && !SvgDoc::childrenBoundingRect({const_cast<SNode *>(child)}, 0).isNull();
    return n;
}

::testing::AssertionResult sameDrawing(const Drawing &actual, const Drawing &expected, double tolerance)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " shapes, expected " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i) {
        const QRectF &a = actual[i], &e = expected[i];
        const double d = std::max({std::abs(a.left() - e.left()), std::abs(a.top() - e.top()),
                                   std::abs(a.right() - e.right()), std::abs(a.bottom() - e.bottom())});
        if (d > tolerance)
            return ::testing::AssertionFailure()
                   << "shape " << i << " at (" << a.left() << ", " << a.top() << ", " << a.width() << " x "
                   << a.height() << "), expected (" << e.left() << ", " << e.top() << ", " << e.width() << " x "
                   << e.height() << ")";
    }
    return ::testing::AssertionSuccess();
}

// Six significant digits are written: a few thousandths of a unit on a
// drawing some hundreds of units wide.
constexpr double writtenTolerance = 5e-3;

class EditTest : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        now = QDateTime::currentDateTime();
        ZUndo::CommandId::setClock([this] { return now; });
        display->forceActiveFocus();
    }
    void TearDown() override
    {
        ZUndo::CommandId::setClock({});
        DisplayTest::TearDown();
    }

    // What a save writes (the save works on a copy of the document) read
    // back as a reopened job is.
    std::shared_ptr<SvgDoc> savedAndReread() const
    {
        SvgCreator creator(doc->clone());
        return GuiTestSupport::documentFromSvg(creator.createSvg(QString()));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(window.get(), k, mods); }
    void click(SNode *node, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseClick(window.get(), Qt::LeftButton, mods, at(centerOf(node) - QPointF(rectOf(node).width() / 4, 0)));
    }
    // A pointer drag through the given steps (window pixels), with the
    // modifiers held throughou
    void dragPath(const QPoint &from, const std::vector<QPoint> &steps, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(window.get(), Qt::LeftButton, mods, from);
        QPoint p = from;
        for (const QPoint &s : steps) {
            p += s;
            QMouseEvent move(QEvent::MouseMove, p, window->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, mods);
            QCoreApplication::sendEvent(window.get(), &move);
        }
        QTest::mouseRelease(window.get(), Qt::LeftButton, mods, p);
    }
    void menuAction(const QString &text)
    {
        std::unique_ptr<QMenu> menu(display->buildContextMenu());
        for (QAction *a : menu->actions())
            if (a->text() == text) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
    }
    QRectF frameOfSelection() const { return info->selectionRect(); }
    QRectF measuredSelection() const
    {
        return SvgDoc::childrenBoundingRect(info->selectedSet(), info->selectionAngle());
    }

    QDateTime now;
};

struct EditCase
{
    const char *name;
    std::function<void()> select;
    std::function<void()> edit;
    int undoSteps = 1;
    // Grouping and ungrouping change what is selectable, not the drawing.
    bool drawingChanges = true;
    // What the edit itself must have done (before, after).
    std::function<void(const Drawing &, const Drawing &)> check = nullptr;
};
} // namespace

// Every edit the editor offers on a selection: undone, the drawing is as it
// was before; redone, as the edit left it; saved and read back, as shown;
// undone after the save and saved again, as before the edi
TEST_F(EditTest, EachEditSurvivesUndoRedoAndSaveAndReopen)
{
    auto red = [this] { return nodeById(doc, "red"); };
    const std::vector<EditCase> cases = {
        {"dragMove", [&] { click(red()); },
         [&] { drag(at(centerOf(red()) - QPointF(30, 0)), at(centerOf(red()) - QPointF(30, 0)) + QPoint(90, 40)); }},
        // Ctrl binds the drag to the axis of the whole drag, also through a
        // step that wobbles across it.
        {"ctrlDragWithAWobble", [&] { click(red()); },
         [&] { dragPath(at(centerOf(red()) - QPointF(30, 0)), {{30, 0}, {30, 2}, {1, 12}, {30, -3}}, Qt::ControlModifier); },
         1, true,
         [&](const Drawing &before, const Drawing &after) {
             EXPECT_NEAR(after[0].left() - before[0].left(), 91 / info->sceneScale(), 1e-6);
             EXPECT_NEAR(after[0].top(), before[0].top(), 1e-6);
         }},
        {"twoNudges", [&] { click(red()); },
         [&] { key(Qt::Key_Right); key(Qt::Key_Down); }},
        {"resizeHandle", [&] { click(red()); },
         [&] {
             const QPoint handle = at(rectOf(red()).bottomRight()) + QPoint(10, 10);
             drag(handle, handle + QPoint(60, 20));
         }},
        {"rotateHandle", [&] { click(red()); },
         [&] {
             const QRectF r = rectOf(red());
             const QPoint from = at(QPointF(r.right(), r.center().y())) + QPoint(20, 12);
             drag(from, from + QPoint(-30, 60));
         }},
        {"typedWidthAndHeight", [&] { click(red()); },
         [&] {
             display->setSelectionWidthAt(0, 3.0, 0.0001, false);
             display->setSelectionHeightAt(0, 1.5, 0.0001, false);
         }},
        {"typedPosition", [&] { click(red()); },
         [&] {
             const QRectF r = info->selectionRect();
             display->setCornerLocation(0, QPointF(2.0, r.top() / 72), r, QPointF(), 0, 0.0001);
             const QRectF r2 = info->selectionRect();
             display->setCornerLocation(0, QPointF(2.0, 3.0), r2, QPointF(), 0, 0.0001);
         }},
        {"typedAngles", [&] { click(red()); },
         [&] {
             display->setSelectionAngle(-M_PI / 6, 0.01);
             display->setSelectionAngle(-M_PI / 4, 0.01);
         }},
        {"flipBoth", [&] { key(Qt::Key_A, Qt::ControlModifier); },
         [&] { menuAction(QStringLiteral("Flip Horizontally")); menuAction(QStringLiteral("Flip Vertically")); }, 2},
        {"copyPaste", [&] { click(red()); },
         [&] { key(Qt::Key_C, Qt::ControlModifier); key(Qt::Key_V, Qt::ControlModifier); }},
        {"pasteInPlace", [&] { click(nodeById(doc, "group")); },
         [&] { key(Qt::Key_C, Qt::ControlModifier); key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"cut", [&] { click(red()); }, [&] { key(Qt::Key_X, Qt::ControlModifier); }},
        {"duplicateAndMove", [&] { click(nodeById(doc, "green")); },
         [&] { key(Qt::Key_D, Qt::ControlModifier); key(Qt::Key_Left); }, 2},
        {"delete", [&] { click(red()); }, [&] { key(Qt::Key_Delete); }},
        {"group", [&] { key(Qt::Key_A, Qt::ControlModifier); },
         [&] { key(Qt::Key_G, Qt::ControlModifier); }, 1, false},
        // Items grouped from below and above another one are stacked
        // together at the lowest one's place.
        {"groupApart", [&] { click(red()); click(nodeById(doc, "green"), Qt::ShiftModifier); },
         [&] { key(Qt::Key_G, Qt::ControlModifier); }},
        {"ungroup", [&] { click(nodeById(doc, "group")); },
         [&] { key(Qt::Key_U, Qt::ControlModifier); }, 1, false},
        {"allTurned", [&] { key(Qt::Key_A, Qt::ControlModifier); },
         [&] { display->setSelectionAngle(-M_PI / 3, 0.01); }},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) {
            TearDown();
            SetUp();
        }
        c.select();
        ASSERT_FALSE(info->selectedSet().empty());
        const Drawing before = drawingOf(doc);
        const size_t itemsBefore = itemCount(doc);
        c.edit();
        const Drawing after = drawingOf(doc);
        const size_t itemsAfter = itemCount(doc);
        EXPECT_EQ(!sameDrawing(after, before, 1e-6), c.drawingChanges);
        EXPECT_EQ(steps(), c.undoSteps);
        if (c.check)
            c.check(before, after);
        if (!info->selectedSet().empty())
            EXPECT_TRUE(sameDrawing({frameOfSelection()}, {measuredSelection()}, 1e-6)) << "frame after the edit";

        const auto saved = savedAndReread();
        EXPECT_TRUE(sameDrawing(drawingOf(saved), after, writtenTolerance)) << "saved";
        EXPECT_EQ(itemCount(saved), itemsAfter);
        UndoRedoManager::inst().setClean();

        for (int i = 0; i < c.undoSteps; ++i)
            UndoRedoManager::inst().doUndo();
        EXPECT_TRUE(sameDrawing(drawingOf(doc), before, 1e-6)) << "undone";
        EXPECT_EQ(itemCount(doc), itemsBefore);
        EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), before, writtenTolerance)) << "undone and saved";

        for (int i = 0; i < c.undoSteps; ++i)
            UndoRedoManager::inst().doRedo();
        EXPECT_TRUE(sameDrawing(drawingOf(doc), after, 1e-6)) << "redone";
        EXPECT_EQ(itemCount(doc), itemsAfter);
        if (!info->selectedSet().empty())
            EXPECT_TRUE(sameDrawing({frameOfSelection()}, {measuredSelection()}, 1e-6)) << "frame after redo";
        EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), after, writtenTolerance)) << "redone and saved";

        // Reopened in the editor itself.
        const QByteArray bytes = display->svgData();
        display->loadSvg(bytes, QTransform());
        ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded(); }, 10000));
        EXPECT_TRUE(sameDrawing(drawingOf(display->displayInfo()->svgDoc()), after, writtenTolerance)) << "reopened";
    }
}

namespace {
struct SequenceOp
{
    const char *what;
    std::function<void()> run;
    // Whether the operation is an undo step of its own (false: it joins the
    // one before, as entries within a second do).
    bool newStep = true;
};
} // namespace

// Mixed edits within one second: each undo goes back exactly one step (a step
// being what merged), each redo forward again, and what is saved after an
// undo that follows a save is what is shown.
TEST_F(EditTest, MixedEditsUndoAndRedoStepByStep)
{
    auto red = [this] { return nodeById(doc, "red"); };
    auto save = [this] {
        EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), drawingOf(doc), writtenTolerance)) << "saved";
        UndoRedoManager::inst().setClean();
    };
    const std::vector<std::pair<const char *, std::vector<SequenceOp>>> sequences = {
        {"nudgesThenDragThenNudge",
         {{"select", [&] { click(red()); }, false},
          {"nudge", [&] { key(Qt::Key_Right); }},
          {"nudge", [&] { key(Qt::Key_Up); }, false},
          {"drag", [&] { drag(at(centerOf(red()) - QPointF(30, 0)), at(centerOf(red()) - QPointF(30, 0)) + QPoint(40, 25)); }},
          {"nudge", [&] { key(Qt::Key_Left); }}}},
        {"twoItemsNudgedWithinASecond",
         {{"select", [&] { click(red()); }, false},
          {"nudge red", [&] { key(Qt::Key_Right); }},
          {"select green", [&] { click(nodeById(doc, "green")); }, false},
          {"nudge green", [&] { key(Qt::Key_Right); }}}},
        {"entriesAroundASave",
         {{"select", [&] { click(red()); }, false},
          {"width", [&] { display->setSelectionWidthAt(0, 3.0, 0.0001, false); }},
          {"save", save, false},
          {"height", [&] { display->setSelectionHeightAt(0, 2.0, 0.0001, false); }},
          {"angle", [&] { display->setSelectionAngle(-M_PI / 5, 0.01); }, false}}},
        {"groupMoveUngroupMove",
         {{"select all", [&] { key(Qt::Key_A, Qt::ControlModifier); }, false},
          {"group", [&] { key(Qt::Key_G, Qt::ControlModifier); }},
          {"turn the group", [&] { display->setSelectionAngle(-M_PI / 2, 0.01); }},
          {"nudge the group", [&] { key(Qt::Key_Down); }},
          {"ungroup", [&] { key(Qt::Key_U, Qt::ControlModifier); }},
          {"nudge the parts", [&] { key(Qt::Key_Down); }},
          {"save", save, false}}},
        {"turnFlipTurn",
         {{"select", [&] { click(nodeById(doc, "group")); }, false},
          {"turn", [&] { display->setSelectionAngle(-M_PI / 6, 0.01); }},
          {"flip", [&] { menuAction(QStringLiteral("Flip Horizontally")); }},
          {"turn", [&] { display->setSelectionAngle(-M_PI / 3, 0.01); }},
          {"width", [&] { display->setSelectionWidthAt(0, 2.0, 0.0001, true); }, false}}},
        // A copy made after a grouping stays on top when both are undone
        // and redone.
        {"groupMostThenDuplicate",
         {{"select", [&] {
               info->setSelectedItems({red(), nodeById(doc, "blue"), nodeById(doc, "green"), nodeById(doc, "label")});
           }, false},
          {"group", [&] { key(Qt::Key_G, Qt::ControlModifier); }},
          {"duplicate", [&] { key(Qt::Key_D, Qt::ControlModifier); }}}},
        {"pasteNudgeDelete",
         {{"select", [&] { click(nodeById(doc, "green")); }, false},
          {"copy", [&] { key(Qt::Key_C, Qt::ControlModifier); }, false},
          {"paste", [&] { key(Qt::Key_V, Qt::ControlModifier); }},
          {"nudge", [&] { key(Qt::Key_Left); }},
          {"nudge", [&] { key(Qt::Key_Left); }, false},
          {"delete", [&] { key(Qt::Key_Delete); }},
          {"save", save, false}}},
    };
    for (const auto &[name, ops] : sequences) {
        SCOPED_TRACE(name);
        if (name != sequences.front().first) {
            TearDown();
            SetUp();
        }
        // The drawing before the first step and after each step.
        std::vector<Drawing> states{drawingOf(doc)};
        for (const SequenceOp &op : ops) {
            op.run();
            if (op.newStep)
                states.push_back(drawingOf(doc));
            else
                states.back() = drawingOf(doc);
        }
        ASSERT_EQ(steps(), int(states.size()) - 1);
        for (size_t i = states.size() - 1; i > 0; --i) {
            UndoRedoManager::inst().doUndo();
            EXPECT_TRUE(sameDrawing(drawingOf(doc), states[i - 1], 1e-6)) << "undone to step " << i - 1;
            EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), states[i - 1], writtenTolerance))
                << "saved at step " << i - 1;
        }
        for (size_t i = 1; i < states.size(); ++i) {
            UndoRedoManager::inst().doRedo();
            EXPECT_TRUE(sameDrawing(drawingOf(doc), states[i], 1e-6)) << "redone to step " << i;
        }
        EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), states.back(), writtenTolerance)) << "saved at the end";
    }
}

// A part turned on its own, then mirrored with an upright part (flipped as
// the two are selected, or grouped and ungrouped after the flip, or
// mirrored by the left-hand handle carried past the right edge): chosen
// alone again, its frame is its own mirrored outline, and an angle typed
// for it turns that outline (0 stands it upright), saved as shown.
TEST_F(EditTest, APartTurnedApartAndMirroredWithAnotherKeepsItsOwnFrame)
{
    auto red = [this] { return nodeById(doc, "red"); };
    auto green = [this] { return nodeById(doc, "green"); };
    enum Mirror { Flip, FlipAsAGroup, Handle };
    const struct {
        const char *name;
        Mirror mirror;
    } cases[] = {{"flipped-as-a-selection", Flip},
                 {"flipped-as-a-group-then-ungrouped", FlipAsAGroup},
                 {"mirrored-by-a-handle", Handle}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        const QSizeF size = rectOf(red()).size();
        click(red());
        display->setSelectionAngle(M_PI / 6, 0.001);
        ASSERT_NEAR(info->selectionAngle(), M_PI / 6, 1e-9);
        now = now.addSecs(2);
        click(green(), Qt::ShiftModifier);
        ASSERT_EQ(info->selectedSet().size(), 2u);
        if (c.mirror == FlipAsAGroup)
            key(Qt::Key_G, Qt::ControlModifier);
        if (c.mirror == Handle) {
            // The left-hand handle stands ten pixels out from the edge.
            const QRectF r = info->selectionRect();
            const QPoint handle = at(QPointF(r.left(), r.center().y())) + QPoint(-10, 0);
            drag(handle, handle + QPoint(int(2 * r.width() * info->sceneScale()), 0), Qt::NoModifier, Qt::LeftButton, 12);
        } else {
            menuAction(QStringLiteral("Flip Horizontally"));
        }
        ASSERT_EQ(steps(), c.mirror == FlipAsAGroup ? 3 : 2);
        if (c.mirror == FlipAsAGroup)
            key(Qt::Key_U, Qt::ControlModifier);
        key(Qt::Key_Escape);
        click(red());
        ASSERT_EQ(info->selectedSet(), (std::unordered_set<SNode *>{red()}));
        // Mirrored, the part is turned the other way.
        EXPECT_NEAR(std::remainder(info->selectionAngle() + M_PI / 6, M_PI), 0.0, 1e-6) << info->selectionAngle();
        // The handle scales it a little too: its proportions are its own.
        const double ratio = size.width() / size.height();
        EXPECT_NEAR(info->selectionRect().width() / info->selectionRect().height(), ratio, 1e-6);
        EXPECT_TRUE(sameDrawing({frameOfSelection()}, {measuredSelection()}, 1e-6));
        now = now.addSecs(2);
        display->setSelectionAngle(0, 0.001);
        EXPECT_NEAR(rectOf(red()).width() / rectOf(red()).height(), ratio, 1e-6) << "not upright";
        EXPECT_NEAR(rectOf(red()).width(), info->selectionRect().width(), 1e-6) << "not upright";
        EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), drawingOf(doc), writtenTolerance)) << "saved";
    }
}

// Ctrl+D with nothing chosen duplicates nothing: what was copied before
// (from this drawing or another job's) is not put in.
TEST_F(EditTest, DuplicateWithNothingChosenAddsNothing)
{
    click(nodeById(doc, "red"));
    key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(UndoRedoManager::inst().clipboardContents().isEmpty());
    key(Qt::Key_Escape);
    ASSERT_TRUE(info->selectedSet().empty());
    const Drawing before = drawingOf(doc);
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(sameDrawing(drawingOf(doc), before, 0));
}

// Ctrl+V or Ctrl+Shift+V with nothing copied pastes nothing and is no undo
// step: a nudge undone before it is still there to redo, and what was chosen
// stays chosen.
TEST_F(EditTest, PasteWithNothingCopiedIsNoStep)
{
    UndoRedoManager::inst().setClipboardContents(QByteArray());
    SNode *red = nodeById(doc, "red");
    click(red);
    key(Qt::Key_Right);
    const Drawing nudged = drawingOf(doc);
    key(Qt::Key_Z, Qt::ControlModifier);
    const Drawing before = drawingOf(doc);
    ASSERT_TRUE(UndoRedoManager::inst().allowRedo());
    for (const Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::ControlModifier),
                                             Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        SCOPED_TRACE(int(mods));
        now = now.addSecs(2);
        click(red);
        key(Qt::Key_V, mods);
        EXPECT_TRUE(sameDrawing(drawingOf(doc), before, 0));
        EXPECT_EQ(info->selectedSet(), (std::unordered_set<SNode *>{red}));
        EXPECT_EQ(steps(), 1);
        EXPECT_TRUE(UndoRedoManager::inst().allowRedo());
    }
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(sameDrawing(drawingOf(doc), nudged, 0));
}

// After an undo, an edit that changes nothing keeps the undone step to redo,
// also where the step before is of its kind: Delete with nothing chosen
// after a Delete, an angle entered again unchanged after an angle entry.
TEST_F(EditTest, ANoOpAfterAnUndoKeepsTheStepToRedo)
{
    auto red = [this] { return nodeById(doc, "red"); };
    const struct {
        const char *name;
        std::function<void()> first, noOp;
    } cases[] = {
        {"delete-after-delete", [&] { click(red()); key(Qt::Key_Delete); },
         [&] { key(Qt::Key_Escape); key(Qt::Key_Delete); }},
        {"unchanged-angle-after-an-angle", [&] { click(red()); display->setSelectionAngle(-M_PI / 6, 0.01); },
         [&] { click(red()); display->setSelectionAngle(info->selectionAngle(), 0.01); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        c.first();
        now = now.addSecs(2);
        click(nodeById(doc, "green"));
        key(Qt::Key_Right);
        const Drawing nudged = drawingOf(doc);
        now = now.addSecs(2);
        key(Qt::Key_Z, Qt::ControlModifier);
        const Drawing undone = drawingOf(doc);
        now = now.addSecs(2);
        c.noOp();
        EXPECT_TRUE(sameDrawing(drawingOf(doc), undone, 1e-9));
        EXPECT_EQ(steps(), 2);
        EXPECT_TRUE(UndoRedoManager::inst().allowRedo());
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(sameDrawing(drawingOf(doc), nudged, 1e-9)) << "redone";
    }
}

// A band drawn where nothing is shown chooses nothing, also where a deleted
// item was or where its (empty) bounds now lie: a key would otherwise act
// on it unseen (Ctrl+C, then Ctrl+V, brought it back).
TEST_F(EditTest, ABandChoosesNoDeletedItem)
{
    SNode *red = nodeById(doc, "red");
    const QRectF where = rectOf(red);
    click(red);
    key(Qt::Key_Delete);
    ASSERT_TRUE(red->isDeleted());
    for (const QRectF &band : {QRectF(-20, -20, 50, 50), where.adjusted(-20, -20, 20, 20)}) {
        drag(at(band.topLeft()), at(band.bottomRight()));
        EXPECT_TRUE(info->selectedSet().empty()) << band.left() << ", " << band.top();
        key(Qt::Key_Escape);
    }
}

// Several items duplicated, or copied and pasted in place, together: the
// copies stack among themselves as their originals do, in the editor and in
// the saved drawing (what a print sends), and read back so.
TEST_F(EditTest, CopiesMadeTogetherStackAsTheirOriginalsShownAndSaved)
{
    const struct {
        const char *name;
        std::function<void()> copy;
    } cases[] = {{"duplicated", [&] { key(Qt::Key_D, Qt::ControlModifier); }},
                 {"pasted-in-place", [&] {
                      key(Qt::Key_C, Qt::ControlModifier);
                      key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
                  }}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        const Drawing originals = drawingOf(doc);
        ASSERT_GE(originals.size(), 4u);
        key(Qt::Key_A, Qt::ControlModifier);
        c.copy();
        Drawing expected = originals;
        expected.insert(expected.end(), originals.begin(), originals.end());
        EXPECT_TRUE(sameDrawing(drawingOf(doc), expected, 1e-6)) << "shown";
        EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), expected, writtenTolerance)) << "saved";
        // Copied again after that, the newest copies stack so too.
        now = now.addSecs(2);
        key(Qt::Key_A, Qt::ControlModifier);
        c.copy();
        const Drawing once = expected;
        expected.insert(expected.end(), once.begin(), once.end());
        EXPECT_TRUE(sameDrawing(drawingOf(savedAndReread()), expected, writtenTolerance)) << "saved again";
    }
}

// An edit on the second page undone and redone while the first page is
// shown: the edit goes and comes back on its page, and nothing of that page
// is left chosen on the first, where a key could move or delete it unseen;
// Delete pressed there with nothing chosen leaves the undone edit to redo.
TEST_F(EditTest, AnEditOnAnotherPageUndoneLeavesThatPageUnchosen)
{
    const QByteArray twoPages = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="8in" height="6in" viewBox="0 0 576 432">
  <pageSet>
  <page ignore="0" x="0" y="0"><rect id="a" x="36" y="36" width="144" height="72" fill="#d02020"/></page>
  <page ignore="0" x="0" y="0"><rect id="b" x="236" y="136" width="144" height="72" fill="#2020d0"/></page>
  </pageSet>
</svg>)";
    display->loadSvg(twoPages, QTransform());
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded() && display->pageCount() == 2; }, 10000));
    doc = info->svgDoc();
    display->showPage(1);
    SNode *b = nodeById(doc, "b");
    ASSERT_TRUE(b);
    const QTransform where = b->localTransform();
    click(b);
    ASSERT_EQ(info->selectedSet().size(), 1u);
    key(Qt::Key_Right);
    const QTransform moved = b->localTransform();
    ASSERT_GT(moved.dx(), where.dx());
    display->showPage(0);
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undone" : "redone");
        now = now.addSecs(2);
        if (undo)
            UndoRedoManager::inst().doUndo();
        else
            UndoRedoManager::inst().doRedo();
        EXPECT_TRUE(info->selectedSet().empty());
        key(Qt::Key_Delete);
        key(Qt::Key_Down);
        EXPECT_FALSE(b->isDeleted());
        EXPECT_EQ(b->localTransform(), undo ? where : moved);
    }
}

// Parts copied with Ctrl+C in another job's editor whose drawing counts 96
// units to the inch (this one counts 72), one moved there by its transform
// and one in a moved group: Ctrl+Shift+V puts them where they stood in
// inches, at their size in inches; Ctrl+V puts them, kept apart as they
// were, in the middle of the view, as a copy of this drawing's own parts
// is put there.
TEST_F(EditTest, PartsCopiedFromAJobOfOtherUnitsArePastedAtTheirPlaceAndSize)
{
    const QByteArray otherUnits = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="8in" height="6in" viewBox="0 0 768 576">
  <pageSet>
  <page ignore="0" x="0" y="0">
  <rect id="moved" x="0" y="0" width="96" height="48" fill="#d02020" transform="translate(192 96)"/>
  <g id="grp" transform="translate(96 288)"><rect x="0" y="0" width="48" height="48" fill="#2040e0"/></g>
  </page>
  </pageSet>
</svg>)svg";
    QQuickWindow otherWindow;
    otherWindow.resize(1000, 700);
    auto *other = new JobGraphicsDisplay(otherWindow.contentItem());
    other->setSize(QSizeF(1000, 700));
    otherWindow.show();
    otherWindow.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&otherWindow));
    other->loadTableSize(QSizeF(24, 12), QPointF(0, 0));
    other->loadSvg(otherUnits, QTransform());
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->svgLoaded(); }, 10000));
    const std::shared_ptr<SvgDoc> otherDoc = other->displayInfo()->svgDoc();
    ASSERT_NEAR(otherDoc->scaleX(), 96, 1e-9);
    ASSERT_NEAR(doc->scaleX(), 72, 1e-9);

    other->displayInfo()->setSelectedItems({nodeById(otherDoc, "moved"), nodeById(otherDoc, "grp")});
    other->forceActiveFocus();
    QTest::keyClick(&otherWindow, Qt::Key_C, Qt::ControlModifier);
    ASSERT_FALSE(UndoRedoManager::inst().clipboardContents().isEmpty());
    delete other;

    window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    display->forceActiveFocus();
    // Where a copy of this drawing's own part goes, for the middle of the
    // view; then the other job's parts copied again.
    const QByteArray fromOther = UndoRedoManager::inst().clipboardContents();
    click(nodeById(doc, "red"));
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    const QPointF middle = SvgDoc::childrenBoundingRect(info->selectedSet(), 0).center();
    key(Qt::Key_Z, Qt::ControlModifier);
    UndoRedoManager::inst().setClipboardContents(fromOther);

    // In inches: the moved part at (2, 1), 1 x 0.5, the group's at (1, 3),
    // 0.5 x 0.5; in this drawing's units, times 72.
    const QRectF moved(144, 72, 72, 36), grouped(72, 216, 36, 36);
    auto pastedBigFirst = [&] {
        std::vector<QRectF> parts;
        for (SNode *node : info->selectedSet())
            parts.push_back(rectOf(node));
        std::sort(parts.begin(), parts.end(), [](const QRectF &a, const QRectF &b) { return a.width() > b.width(); });
        return parts;
    };
    key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    std::vector<QRectF> parts = pastedBigFirst();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_TRUE(sameDrawing({parts[0], parts[1]}, {moved, grouped}, 1e-6)) << "pasted in place";

    key(Qt::Key_V, Qt::ControlModifier);
    parts = pastedBigFirst();
    ASSERT_EQ(parts.size(), 2u);
    const QPointF shift = middle - moved.united(grouped).center();
    EXPECT_TRUE(sameDrawing({parts[0], parts[1]}, {moved.translated(shift), grouped.translated(shift)}, 1e-6))
        << "pasted in the middle of the view";
}

// A clipped group (a drawing's part cut to a shape, as printed documents
// come in) turned and ungrouped with Ctrl+U: each part keeps the clip it was
// drawn with, also saved and read back, and undone, the group clips again
// and the parts have no clip of their own.
TEST_F(EditTest, UngroupingAClippedGroupKeepsItsPartsClipped)
{
    const QByteArray clipped = R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="8in" height="6in" viewBox="0 0 576 432">
  <defs><clipPath id="window"><rect x="100" y="100" width="100" height="100"/></clipPath></defs>
  <pageSet>
  <page ignore="0" x="0" y="0">
  <g id="clipped" clip-path="url(#window)" transform="rotate(10 150 150)" rotation="0.17453292519943295">
    <rect id="inside" x="120" y="120" width="40" height="40" fill="#d02020"/>
    <rect id="across" x="150" y="150" width="100" height="30" fill="#2040e0" transform="translate(5 5)"/>
  </g>
  </page>
  </pageSet>
</svg>)svg";
    display->loadSvg(clipped, QTransform());
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded() && nodeById(display->displayInfo()->svgDoc(), "across"); }, 10000));
    info = display->displayInfo();
    doc = info->svgDoc();
    SNode *group = nodeById(doc, "clipped");
    ASSERT_TRUE(group && group->hasClipPath());

    // Where each part is cut, in the page: points of a grid inside its clip.
    auto cutOf = [](const std::shared_ptr<SvgDoc> &d) {
        std::vector<std::vector<bool>> out;
        for (const char *id : {"inside", "across"}) {
            SNode *part = nodeById(d, QString::fromLatin1(id));
            std::vector<bool> inside;
            const auto clip = part ? part->getCombinedClipPathInPageCoords(true) : std::make_pair(false, QPainterPath());
            for (int x = 80; x <= 280; x += 8)
                for (int y = 80; y <= 280; y += 8)
                    inside.push_back(clip.first && clip.second.contains(QPointF(x + 0.5, y + 0.5)));
            out.push_back(inside);
        }
        return out;
    };
    const auto before = cutOf(doc);
    ASSERT_NE(std::count(before[1].begin(), before[1].end(), true), 0) << "the part across is not clipped";
    ASSERT_NE(std::count(before[1].begin(), before[1].end(), false), 0);

    info->setSelectedItem(group);
    key(Qt::Key_U, Qt::ControlModifier);
    ASSERT_EQ(nodeById(doc, "across")->getParent(), doc->page(-1)) << "not ungrouped";
    EXPECT_EQ(cutOf(doc), before) << "ungrouped";
    EXPECT_EQ(cutOf(savedAndReread()), before) << "ungrouped, saved and read back";

    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(nodeById(doc, "across")->getParent(), group);
    EXPECT_EQ(cutOf(doc), before) << "undone";
    EXPECT_FALSE(nodeById(doc, "across")->hasClipPath()) << "undone, the part keeps a clip of its own";
    EXPECT_FALSE(nodeById(doc, "inside")->hasClipPath()) << "undone, the part keeps a clip of its own";
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(cutOf(doc), before) << "redone";
}
