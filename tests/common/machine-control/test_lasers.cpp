#include <gtest/gtest.h>

#include "common/machine-control/machines/machine.h"

using M = Machine;

namespace {
int indexOf(const std::shared_ptr<Laser> &laser)
{
    const auto &table = Laser::table();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == laser)
            return static_cast<int>(i);
    return -1;
}
} // namespace

TEST(Lasers, TheTable)
{
    struct Row { int type; int power; bool obsolete; int pulse; const char *symbol; const char *friendly; };
    const QList<Row> rows{
        {0, 0, false, -1, "0", "Not Installed"},
        {1, 30, false, -1, "30", "30 Watts"},   {1, 30, true, -1, "30", "30 Watts"},
        {1, 40, false, -1, "40", "40 Watts"},   {1, 40, true, -1, "40", "40 Watts"},
        {1, 50, false, -1, "50", "50 Watts"},   {1, 50, true, -1, "50", "50 Watts"},
        {1, 60, false, -1, "60", "60 Watts"},   {1, 60, true, -1, "60", "60 Watts"},
        {1, 75, true, -1, "75", "75 Watts"},    {1, 80, false, -1, "80", "80 Watts"},
        {1, 80, true, -1, "80", "80 Watts"},    {1, 100, false, -1, "100", "100 Watts"},
        {1, 120, false, -1, "120", "120 Watts"}, {1, 200, false, -1, "200", "200 Watts"},
        {2, 10, false, -1, "10", "10 Watts"},   {2, 20, false, -1, "20", "20 Watts"},
        {2, 30, false, -1, "30", "30 Watts"},   {2, 30, true, -1, "30", "30 Watts"},
        {2, 50, false, -1, "50", "50 Watts"},   {2, 50, true, -1, "50", "50 Watts"},
        {3, 30, false, 7, "30*", "30 Watts (Waveform)"},
        {3, 50, false, 7, "50*", "50 Watts (Waveform)"},
        {3, 30, false, 15, "30*JPT", "30 Watts (Waveform)"},
        {3, 30, true, 15, "30*JPT", "30 Watts (Waveform)"},
        {3, 30, false, 15, "30*JPT_", "30 Watts (Waveform, Extended)"},
        {3, 60, false, 15, "60*JPT", "60 Watts (Waveform)"},
        {3, 60, true, 15, "60*JPT", "60 Watts (Waveform)"},
        {3, 60, false, 15, "60*JPT_", "60 Watts (Waveform, Extended)"},
        {3, 100, false, 15, "100*JPT", "100 Watts (Waveform, Extended)"},
        {4, 40, false, -1, "40", "40 Watts"},
    };
    const auto &table = Laser::table();
    ASSERT_EQ(static_cast<int>(table.size()), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const Laser &l = *table[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        EXPECT_EQ(l.type(), rows[i].type);
        EXPECT_EQ(l.power(), rows[i].power);
        EXPECT_EQ(l.isObsolete(), rows[i].obsolete);
        EXPECT_EQ(l.maxWaveformPulse(), rows[i].pulse);
        EXPECT_EQ(l.symbolName(), rows[i].symbol);
        EXPECT_EQ(l.friendlyName(), rows[i].friendly);
        // The meta-object properties show the same values.
        EXPECT_EQ(l.property("symbolName").toString(), rows[i].symbol);
        EXPECT_EQ(l.property("maxWaveformPulse").toInt(), rows[i].pulse);
    }
}

TEST(Lasers, LookUps)
{
    EXPECT_EQ(indexOf(M::laserFromSymbol("30")), 1);
    EXPECT_EQ(indexOf(M::laserFromSymbol("40")), 3);
    EXPECT_EQ(indexOf(M::laserFromSymbol("0")), 0);
    EXPECT_EQ(indexOf(M::laserFromSymbol("")), 0);
    EXPECT_EQ(indexOf(M::laserFromSymbol("31")), 0);
    EXPECT_EQ(M::laserFromSymbol("nope")->friendlyName(), "Not Installed");
    EXPECT_EQ(M::laserFromSymbol("nope")->power(), 0);

    EXPECT_EQ(indexOf(M::laserFromTypeAndSymbol("Fiber", "30")), 17);
    EXPECT_EQ(indexOf(M::laserFromTypeAndSymbol("Fiber", "30*JPT")), 23);
    EXPECT_EQ(indexOf(M::laserFromTypeAndSymbol("Fiber", "100*JPT")), 29);
    EXPECT_EQ(indexOf(M::laserFromTypeAndSymbol("CO2", "80")), 10);
    EXPECT_EQ(indexOf(M::laserFromTypeAndSymbol("Blue", "40")), 0);
    EXPECT_EQ(indexOf(M::laserFromTypeAndSymbol("fiber", "30")), 0);

    EXPECT_EQ(M::laserFromSymbol("60*JPT_")->friendlyName(), "60 Watts (Waveform, Extended)");
    EXPECT_EQ(M::laserFromSymbol("100*JPT")->friendlyName(), "100 Watts (Waveform, Extended)");
    EXPECT_EQ(M::laserFromSymbol("30*")->friendlyName(), "30 Watts (Waveform)");
    EXPECT_EQ(M::laserFromSymbol("30*JPT_")->power(), 30);
}

TEST(Lasers, TypeFromTexts)
{
    EXPECT_EQ(M::laserTypeFromText("CO2", "40"), Laser::TYPE_CO2);
    EXPECT_EQ(M::laserTypeFromText("Fiber", "30"), Laser::TYPE_FIBER);
    EXPECT_EQ(M::laserTypeFromText("Fiber", "30*JPT"), Laser::TYPE_FIBER_WAVEFORM);
    EXPECT_EQ(M::laserTypeFromText("Fiber", "30 Waveform"), Laser::TYPE_FIBER_WAVEFORM);
    EXPECT_EQ(M::laserTypeFromText("Blue", "40"), Laser::TYPE_NONE);
    EXPECT_EQ(M::laserTypeFromText("", "40"), Laser::TYPE_NONE);
    EXPECT_EQ(M::laserTypeFromText("co2", "40"), Laser::TYPE_NONE);
}

TEST(Lasers, ValidPairsAndForcedSource)
{
    const QString text = M::writePairList({{"CO2", "40"}, {"Fiber", "0"}, {"", "30"}, {"Fiber", ""}, {"Fiber", "30"}});
    EXPECT_EQ(M::readPairList(text).size(), 5);
    EXPECT_EQ(M::laserListFromText(text), LaserPairList({{"CO2", "40"}, {"Fiber", "30"}}));
    EXPECT_TRUE(M::laserListFromText(QString()).isEmpty());

    EXPECT_EQ(M::forcedLaserTypeFromList({{"Fiber", "30"}}), "1");
    EXPECT_EQ(M::forcedLaserTypeFromList({{"CO2", "40"}}), "0");
    EXPECT_EQ(M::forcedLaserTypeFromList({{"Blue", "40"}}), "0");
    EXPECT_EQ(M::forcedLaserTypeFromList({{"CO2", "40"}, {"Fiber", "30"}}), "");
    EXPECT_EQ(M::forcedLaserTypeFromList({}), "");
    EXPECT_EQ(M::forcedLaserTypeFromText(M::writePairList({{"CO2", "40"}, {"Fiber", "0"}})), "0");
    // The pair-list text escapes what it carries.
    EXPECT_EQ(M::readPairList(M::writePairList({{"a\"<&", "b'>"}})), LaserPairList({{"a\"<&", "b'>"}}));
}
