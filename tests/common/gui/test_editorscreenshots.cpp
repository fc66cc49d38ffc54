// Opens a job display with the fixture drawing in a real window (run under
// Xvfb), drives a few edits with real input events and saves screenshots as
// test artefacts in the build folder (test-artifacts/editor).
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/gui/ui_overrides/jobgraphicsdisplay.h"
#include "common/gui/ui_overrides/zgraphicsview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/svgdoc.h"
#include "tests/common/gui/guitestsupport.h"
#include "tests/support/artefactdir.h"

#include <QDir>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using GuiTestSupport::nodeById;

namespace {
// Returns false both when the grab gives no image and when the file can't be written, so callers
// assert on it. The name comes without its extension.
bool save(QQuickWindow &window, const QString &name)
{
    QTest::qWait(50); // let the scene graph render the last change
    const QImage image = window.grabWindow();
    return !image.isNull() && image.save(testArtefactDir(QStringLiteral("editor")) + "/" + name + ".png");
}
} // namespace

TEST(EditorScreenshots, JobWithFixtureDrawingAfterEdits)
{
    // The step count checked further down is absolute, so steps left by earlier tests must go
    // first.
    UndoRedoManager::inst().clearUndoStack();
    QQuickWindow window;
    window.resize(1200, 760);
    window.setColor(Qt::white);
    auto *display = new JobGraphicsDisplay(window.contentItem());
    display->setSize(QSizeF(1200, 760));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    display->loadTableSize(QSizeF(12, 8), QPointF(0, 0));
    display->loadSvg(GuiTestSupport::fixtureBytes(), QTransform());
    // Loading finishes later, while events are processed; the document is fetched from the display
    // info only after svgLoaded() reports true.
    ASSERT_TRUE(QTest::qWaitFor([&] { return display->svgLoaded(); }, 10000));
    auto info = display->displayInfo();
    auto doc = info->svgDoc();
    info->updateReferences(QRectF(18, 18, 540, 396));
    ASSERT_TRUE(save(window, "01-loaded"));

    // Goes from scene to view to window pixels with the mapping in force at the time of the call,
    // rounded to whole pixels for the mouse events.
    auto at = [&](const QPointF &scene) {
        return display->contentLayer()->mapToScene(info->mapToView(scene)).toPoint();
    };
    // Looks the node up and measures it on each call, so it gives the bounds after the edits made
    // so far.
    auto rect = [&](const char *id) { return SvgDoc::childrenBoundingRect({nodeById(doc, id)}, 0); };

    // Select the red rectangle and drag it to the right.
    const QPoint red = at(rect("red").center() - QPointF(50, 0));
    // The click selects the rectangle first; the press that follows then starts a drag on an item
    // already chosen.
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, red);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, red);
    // Moves in steps of (20, 10), so the sixth reaches (120, 60), the point of release.
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(&window, red + QPoint(20 * i, 10 * i));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, red + QPoint(120, 60));
    ASSERT_TRUE(save(window, "02-moved-red"));

    // Rotate it with the band outside its right edge.
    const QRectF r = info->selectionRect();
    // The 20 is added after mapping, so it is in window pixels whatever the zoom. The resize
    // handle further down lies nearer, 10 pixels out on both axes.
    const QPoint band = at(QPointF(r.right(), r.center().y())) + QPoint(20, 0);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, band);
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(&window, band + QPoint(0, 10 * i));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, band + QPoint(0, 60));
    ASSERT_TRUE(save(window, "03-rotated-red"));

    // Resize the green ellipse by its bottom-right handle.
    const QPoint green = at(rect("green").center() - QPointF(40, 0));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, green);
    const QPoint handle = at(info->selectionRect().bottomRight()) + QPoint(10, 10);
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, handle);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(&window, handle + QPoint(12 * i, 6 * i));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, handle + QPoint(60, 30));
    ASSERT_TRUE(save(window, "04-resized-green"));

    // Duplicate the group with the keyboard and rubber-band select everything.
    const QPoint group = at(rect("group").topLeft() + QPointF(20, 10));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, group);
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(save(window, "05-pasted-group"));
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(save(window, "06-select-all"));
    // The move, the rotation, the resize and the paste each leave a step; copying and selecting
    // need none.
    EXPECT_GE(UndoRedoManager::inst().stack().count(), 4);

    // Construction lines by Alt-drags, then registration marks.
    QTest::keyClick(&window, Qt::Key_Escape);
    info->setTool(PreviewTypes::ToolConstructionLines);
    // The first pair runs level at y = 400, the second upright at x = 500.
    for (const auto &[from, to] : {std::pair<QPointF, QPointF>{{30, 400}, {560, 400}}, {{500, 20}, {500, 420}}}) {
        const QPoint a = at(from), b = at(to);
        // The 300 is a delay in milliseconds before the press, which keeps it apart from the
        // release of the previous drag.
        QTest::mousePress(&window, Qt::LeftButton, Qt::AltModifier, a, 300);
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(&window, a + (b - a) * i / 5);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::AltModifier, b);
    }
    info->setRegistrationMarks({QPointF(700, 80), QPointF(700, 500), QPointF(780, 300)});
    info->setSelectedRegistrationMark(1);
    info->pushPreviousRegistrationMark(QPointF(760, 120));
    ASSERT_TRUE(save(window, "07-construction-lines-and-marks"));
    // The display goes while the window holding its parent item still exists, and the shared stack
    // is then emptied for the tests that follow.
    delete display;
    UndoRedoManager::inst().clearUndoStack();
}
