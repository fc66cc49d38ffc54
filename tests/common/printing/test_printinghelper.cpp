#include "common/printing/printinghelper.h"

#include <gtest/gtest.h>

TEST(PrintingHelper, MachinesThatCanHunt)
{
    auto *helper = PrintingHelper::inst();
    EXPECT_TRUE(helper->machineCanHunt(Machine::SORVEK_32_R7));
    EXPECT_TRUE(helper->machineCanHunt(Machine::SORVEK_40_R7));
    EXPECT_FALSE(helper->machineCanHunt(Machine::SORVEK_32));
    EXPECT_FALSE(helper->machineCanHunt(Machine::QUORVI_24));
    EXPECT_FALSE(helper->machineCanHunt(Machine::PAZU_16));
    EXPECT_TRUE(helper->machineCanHunt(Machine::SORVEK_VANTA_32));
}

TEST(PrintingHelper, MarksMustLieOnTheTable)
{
    const QSizeF table(10, 10);
    EXPECT_FALSE(PrintingHelper::marksOnTable({{0.1, 0.1}}, 0.125, table));
    EXPECT_TRUE(PrintingHelper::marksOnTable({{0.125, 0.125}}, 0.125, table));
    EXPECT_FALSE(PrintingHelper::marksOnTable({{5, 5}, {9.9, 5}}, 0.125, table));
    EXPECT_TRUE(PrintingHelper::marksOnTable({{5, 5}, {9.875, 9.875}}, 0.125, table));
}

TEST(PrintingHelper, MarksFormANearestNeighbourChain)
{
    const std::vector<QPointF> ordered = PrintingHelper::orderMarks({{0, 0}, {10, 0}, {1, 0}, {5, 0}});
    EXPECT_EQ(ordered, (std::vector<QPointF>{{0, 0}, {1, 0}, {5, 0}, {10, 0}}));
}
