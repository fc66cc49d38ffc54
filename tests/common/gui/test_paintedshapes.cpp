/*
 * Checks three GUI items through their properties, signals and key handling. The tab and
 * notification box tests need no window: they set a property and at once read the shape, inset or
 * signal count that follows from it. The ZQuickView tests show real windows and send key events,
 * counting the signals that come out. There the outcome depends on which modifiers the view
 * believes are held, so the order of presses and releases is the substance of the test.
 */
#include "common/gui/ui_overrides/proxytabbase.h"
#include "common/gui/ui_overrides/qmlnotificationbox.h"
#include "common/gui/ui_overrides/zquickview.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(ProxyTabBase, FirstTabHasAStraightLeftEdgeAndMarginsCompareFuzzily)
{
    ProxyTabBase tab;
    tab.setSize(QSizeF(100, 20));
    tab.setIsFirstTab(true);
    // Point 3 is the bottom left corner. It lies at 0 on the first tab, 10 further in on others,
    // and mirrored at 100 - 10 = 90 when flipped.
    EXPECT_EQ(tab.shape()[3], QPointF(0, 20));
    tab.setIsFirstTab(false);
    EXPECT_EQ(tab.shape()[3], QPointF(10, 20));
    tab.setFlipHorizontally(true);
    EXPECT_EQ(tab.shape()[3], QPointF(90, 20));
    QSignalSpy margins(&tab, &ProxyTabBase::hMarginsChanged);
    // A millionth of a pixel counts as no change, so no signal goes out.
    tab.setHMargins(20.000001);
    EXPECT_EQ(margins.count(), 0);
    tab.setDetach(true);
    EXPECT_GT(tab.shape().size(), 6);
}

TEST(QmlNotificationBox, TailInsetsTheBoxAndClampsItsPosition)
{
    QmlNotificationBox box;
    box.setSize(QSizeF(200, 100));
    EXPECT_EQ(box.bottomAdjust(), 2);
    EXPECT_TRUE(box.tail().isEmpty());
    QSignalSpy tail(&box, &QmlNotificationBox::tailPositionChanged);
    QSignalSpy changed(&box, &QmlNotificationBox::boxChanged);
    box.setTailCorner(OriginCorners::Origin_Corners::BottomCenter);
    // A tail at the bottom takes 10 more pixels from the box, 2 + 10 = 12.
    EXPECT_EQ(box.bottomAdjust(), 12);
    EXPECT_EQ(tail.count(), 1);
    EXPECT_GE(changed.count(), 1);
    box.setTailCorner(OriginCorners::Origin_Corners::TopCenter);
    box.setUseCustomTailPosition(1);
    // Position 0, the very end of the edge, is held at 15.
    box.setCustomTailPosition(0);
    EXPECT_EQ(box.tailPosition(), 15);
}

TEST(ZQuickView, ShortcutsNeedTheirExactModifiers)
{
    ZQuickView view;
    view.show();
    QSignalSpy save(&view, &ZQuickView::signal_saveItems);
    QSignalSpy saveAs(&view, &ZQuickView::signal_saveAsItems);
    QSignalSpy print(&view, &ZQuickView::signal_printItems);
    QSignalSpy escape(&view, &ZQuickView::signal_escapePressed);
    // Plain key events: the view follows the Control and Shift keys themselves.
    auto tap = [&](Qt::Key key) {
        QTest::keyPress(&view, key);
        QTest::keyRelease(&view, key);
    };
    QTest::keyPress(&view, Qt::Key_Control);
    tap(Qt::Key_S);      // save
    tap(Qt::Key_Escape); // nothing: Control held
    QTest::keyPress(&view, Qt::Key_Shift);
    tap(Qt::Key_S);      // save as
    tap(Qt::Key_P);      // nothing: Shift held
    // Only Shift is still held now, which shows that the view follows the two keys separately.
    QTest::keyRelease(&view, Qt::Key_Control);
    tap(Qt::Key_S);      // nothing: no Control
    QTest::keyRelease(&view, Qt::Key_Shift);
    tap(Qt::Key_Escape); // escape
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(saveAs.count(), 1);
    // P was tapped only while Shift was held too, so it did not print.
    EXPECT_EQ(print.count(), 0);
    EXPECT_EQ(escape.count(), 1);
}

// Control or Shift pressed in the view and let go in another window, such
// as a message that came up meanwhile: back in the view, a plain P is a
// letter typed, not Ctrl+P (which saves and prints the job shown), Escape
// closes again, and Ctrl+S is Save, not Save As.
TEST(ZQuickView, AModifierLetGoInAnotherWindowIsNotHeldBackInTheView)
{
    for (const Qt::Key modifier : {Qt::Key_Control, Qt::Key_Shift}) {
        SCOPED_TRACE(modifier == Qt::Key_Control ? "Control" : "Shift");
        ZQuickView view;
        view.show();
        QWindow other;
        other.resize(100, 100);
        other.show();
        QSignalSpy save(&view, &ZQuickView::signal_saveItems);
        QSignalSpy saveAs(&view, &ZQuickView::signal_saveAsItems);
        QSignalSpy print(&view, &ZQuickView::signal_printItems);
        QSignalSpy escape(&view, &ZQuickView::signal_escapePressed);
        auto tap = [&](Qt::Key key) {
            QTest::keyPress(&view, key);
            QTest::keyRelease(&view, key);
        };
        view.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        // The view sees the press, but the release goes to the other window, so it gets no key
        // event to tell it that the modifier is up.
        QTest::keyPress(&view, modifier);
        other.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QTest::keyRelease(&other, modifier);
        view.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        tap(Qt::Key_P);
        tap(Qt::Key_Escape);
        // In the Shift round, a Shift still believed held would turn this into Save As; in the
        // Control round, the plain P above would have printed.
        QTest::keyPress(&view, Qt::Key_Control);
        tap(Qt::Key_S);
        QTest::keyRelease(&view, Qt::Key_Control);
        EXPECT_EQ(print.count(), 0) << "a plain P printed";
        EXPECT_EQ(escape.count(), 1) << "Escape was taken for a shortcut";
        EXPECT_EQ(save.count(), 1);
        EXPECT_EQ(saveAs.count(), 0);
    }
}
