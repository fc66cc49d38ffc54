/*
 * Checks that code using both Qt's point type and GoogleTest compiles, links and runs.
 */
#include <gtest/gtest.h>
#include <QPointF>

TEST(Toolchain, QtAndGTestLink)
{
    EXPECT_EQ(QPointF(1, 2) + QPointF(2, 3), QPointF(3, 5));
}
