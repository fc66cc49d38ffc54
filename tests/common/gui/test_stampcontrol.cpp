/*
 * Shows a StampControl in a real window and edits its profile by string, mouse and keyboard. Tests
 * give positions in profile coordinates, which the fixture turns into window pixels for the
 * simulated events, and then read the resulting points back from the control.
 */
#include "common/gui/ui_overrides/stampcontrol.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class StampControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(320, 220);
        control = new StampControl(window.contentItem());
        control->setSize(QSizeF(320, 220));
        window.show();
    }
    // Runs before the fixture's members are destroyed, so the control goes while its window still
    // exists.
    void TearDown() override { delete control; }
    QPoint at(const QPointF &profile) const { return control->mapToScene(control->toItem(profile)).toPoint(); }

    QQuickWindow window;
    StampControl *control = nullptr;
};
} // namespace

TEST_F(StampControlTest, ProfileStringRoundTrip)
{
    control->loadFromString("<list><element x=\"0.25\" y=\"0.1\"/><element x=\"0.123456789\" y=\"0.9\"/></list>");
    ASSERT_EQ(control->controls().size(), 2);
    // Six digits kept, the points by increasing x as the control shows them.
    EXPECT_EQ(control->createDatabaseString(),
              "<list><element x=\"0.123457\" y=\"0.9\"/><element x=\"0.25\" y=\"0.1\"/></list>");
    // A string that breaks off must also drop the two points loaded before it, not leave them in
    // place.
    control->loadFromString("<list><element");
    EXPECT_TRUE(control->controls().isEmpty());
}

TEST_F(StampControlTest, DoubleClickInsertsAndRemovesAPoint)
{
    QSignalSpy updated(control, &StampControl::controlsUpdated);
    const QPoint spot = at(QPointF(0.5, 0.3));
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, spot);
    ASSERT_EQ(control->controls().size(), 1);
    EXPECT_EQ(control->selectedIndices(), QVector<int>{0});
    // The delay keeps this double click apart from the first one at the same spot, which now holds
    // a point and so loses it.
    QTest::mouseDClick(&window, Qt::LeftButton, Qt::NoModifier, spot, 1000);
    EXPECT_TRUE(control->controls().isEmpty());
    EXPECT_GE(updated.count(), 2);
}

TEST_F(StampControlTest, DragStopsAtTheSquareAndAtNeighbours)
{
    control->loadFromString("<list><element x=\"0.3\" y=\"0.3\"/><element x=\"0.6\" y=\"0.6\"/></list>");
    const QPoint p = at(QPointF(0.3, 0.3));
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseMove(&window, p + QPoint(-400, -400)); // far right on screen and up: x grows to the left
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, p + QPoint(-400, -400));
    // x is limited by the unselected neighbour at 0.6, y by the top of the square.
    EXPECT_NEAR(control->controls()[0].x(), 0.59, 1e-9);
    // The far drag is clamped on each axis by itself: y ends at 0, x at 0.6 - 0.01 = 0.59, a gap
    // of 0.01 to the neighbour.
    EXPECT_NEAR(control->controls()[0].y(), 0.0, 1e-9);
    // Key events go to the item with active focus. The dragged point is still selected, so the
    // keys act on it: Right cannot pass 0.59, and two Left steps of 0.01 give 0.57.
    control->forceActiveFocus();
    QTest::keyClick(&window, Qt::Key_Right);
    QTest::keyClick(&window, Qt::Key_Right);
    EXPECT_NEAR(control->controls()[0].x(), 0.59, 1e-9);
    QTest::keyClick(&window, Qt::Key_Left);
    QTest::keyClick(&window, Qt::Key_Left);
    EXPECT_NEAR(control->controls()[0].x(), 0.57, 1e-9);
    QTest::keyClick(&window, Qt::Key_Delete);
    EXPECT_EQ(control->controls().size(), 1);
}
