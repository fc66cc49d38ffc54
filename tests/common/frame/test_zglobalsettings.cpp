#include "common/zglobalsettings.h"

#include "common/machine-control/machines/machine.h"

#include <gtest/gtest.h>

namespace {

// Process defaults depend on the process type as well as the model. The default argument 1 is the
// value the table below calls engrave.
QString processDefault(const char *name, int model, int processType = 1)
{
    const ZGlobal::ProcessSetting row = ZGlobal::processSetting(QLatin1String(name));
    return row.defaultValue ? row.defaultValue(model, processType) : QStringLiteral("<none>");
}

// Hatch and global defaults take the model alone.
QString hatchDefault(const char *name, int model)
{
    const ZGlobal::HatchSetting row = ZGlobal::hatchSetting(QLatin1String(name));
    return row.defaultValue ? row.defaultValue(model) : QStringLiteral("<none>");
}

QString globalDefault(const char *name, int model)
{
    const ZGlobal::GlobalSetting row = ZGlobal::globalSetting(QLatin1String(name));
    return row.defaultValue ? row.defaultValue(model) : QStringLiteral("<none>");
}

}

TEST(SettingsDefaults, TablesHaveTheirRowsInOrder)
{
    // The sizes are asserted, not just expected, because front(), back() and at(16) below rely on
    // rows being there.
    ASSERT_EQ(ZGlobal::globalSettings().size(), 26u);
    ASSERT_EQ(ZGlobal::processSettings().size(), 30u);
    ASSERT_EQ(ZGlobal::hatchSettings().size(), 10u);
    EXPECT_EQ(ZGlobal::globalSettings().front().name, QStringLiteral("rasterType"));
    EXPECT_EQ(ZGlobal::globalSettings().back().name, QStringLiteral("stampProfile"));
    EXPECT_EQ(ZGlobal::processSettings().at(16).name, QStringLiteral("airAssist"));
    EXPECT_EQ(ZGlobal::hatchSettings().back().name, QStringLiteral("style"));
    // Checked in both directions: airAssist must follow the machine and every other process row
    // must not.
    for (const auto &row : ZGlobal::processSettings())
        EXPECT_EQ(row.followsMachine, row.name == QStringLiteral("airAssist")) << row.name.toStdString();

    // Same names with different types in different tables.
    EXPECT_EQ(ZGlobal::globalSetting(QStringLiteral("rasterOrder")).valueType, ZGlobal::Flag);
    EXPECT_EQ(ZGlobal::processSetting(QStringLiteral("rasterOrder")).valueType, ZGlobal::Integer);
    EXPECT_EQ(ZGlobal::globalSetting(QStringLiteral("rasterResolution")).valueType, ZGlobal::Integer);
    EXPECT_EQ(ZGlobal::processSetting(QStringLiteral("rasterResolution")).valueType, ZGlobal::ScaledNumber);

    // "speed" is a hatch setting, not a global one. A name the table lacks gives a row with
    // NoType, an empty name and no default function, while the same name is found in the hatch
    // table.
    const ZGlobal::GlobalSetting missing = ZGlobal::globalSetting(QStringLiteral("speed"));
    EXPECT_EQ(missing.valueType, ZGlobal::NoType);
    EXPECT_TRUE(missing.name.isEmpty());
    EXPECT_FALSE(missing.defaultValue);
    EXPECT_EQ(ZGlobal::hatchSetting(QStringLiteral("speed")).valueType, ZGlobal::Number);
    // Names are case-sensitive: rasterSpeed has a default, RasterSpeed finds no row.
    EXPECT_FALSE(ZGlobal::processSetting(QStringLiteral("RasterSpeed")).defaultValue);
}

TEST(SettingsDefaults, DefaultsFollowTheMachineModel)
{
    const int engrave = 1, vector = 2, hatching = 4;
    // airAssist shows why both inputs count: on SORVEK_GALVO_K700 it is "1" for vector but "0" for
    // engrave, and on GALVO_24 it is "0" for vector too.
    const struct {
        int model;
        const char *name;
        int processType;
        const char *value;
    } processCases[] = {
        {Machine::GALVO_24, "processType", engrave, "4"},
        {Machine::GALVO_24, "rasterSpeed", engrave, "100"},
        {Machine::GALVO_24, "rasterFreq", engrave, "1"},
        {Machine::GALVO_24, "rasterPulse", engrave, "0"},
        {Machine::GALVO_24, "vectorSort", engrave, "2"},
        {Machine::GALVO_24, "airAssist", vector, "0"},
        {Machine::GALVO_24, "airAssist", hatching, "0"},
        {Machine::SORVEK_GALVO_K700, "processType", engrave, "4"},
        {Machine::SORVEK_GALVO_K700, "vectorPulse", engrave, "10"},
        {Machine::SORVEK_GALVO_K700, "vectorSort", engrave, "1"},
        {Machine::SORVEK_GALVO_K700, "airAssist", vector, "1"},
        {Machine::SORVEK_GALVO_K700, "airAssist", engrave, "0"},
        {Machine::SORVEK_32, "rasterSpeed", engrave, "50"},
        {Machine::SORVEK_32, "vectorFreq", engrave, "50.4"},
        {Machine::SORVEK_32, "vectorSort", engrave, "2"},
        {Machine::SORVEK_32, "rasterResolution", engrave, "600"},
        {Machine::SORVEK_32, "processType", engrave, "1"},
        {Machine::SORVEK_VANTA_24, "vectorFreq", engrave, "50"},
        {Machine::SORVEK_VANTA_24, "airAssist", hatching, "1"},
        {Machine::QUORVI_V3_24, "rasterFreq", engrave, "9"},
        {Machine::QUORVI_V3_24, "vectorFreq", engrave, "9"},
        {Machine::SORVEK_32, "hatches", engrave, "<list></list>"},
    };
    for (const auto &c : processCases)
        EXPECT_EQ(processDefault(c.name, c.model, c.processType), QLatin1String(c.value))
            << c.model << " " << c.name << " " << c.processType;

    EXPECT_EQ(hatchDefault("spacing", Machine::GALVO_24), QStringLiteral("0.002"));
    EXPECT_EQ(hatchDefault("spacing", Machine::SORVEK_GALVO_K700), QStringLiteral("0.001"));
    EXPECT_EQ(hatchDefault("speed", Machine::GALVO_24), QStringLiteral("100"));
    EXPECT_EQ(hatchDefault("frequency", Machine::SORVEK_32), QStringLiteral("50.4"));
    EXPECT_EQ(hatchDefault("pulse", Machine::SORVEK_GALVO_K700), QStringLiteral("10"));
    EXPECT_EQ(hatchDefault("name", Machine::SORVEK_32), QStringLiteral("Hatching %1"));
    EXPECT_EQ(globalDefault("stampShoulder", Machine::SORVEK_32), QStringLiteral("0.02"));
    EXPECT_EQ(globalDefault("rasterResolution", Machine::GALVO_24), QStringLiteral("1000"));
    // The expected text is computed from the machine's own limit, so this row must follow
    // maxRotaryDiameter, written with up to six significant digits.
    EXPECT_EQ(globalDefault("rotaryDiameter", Machine::SORVEK_32),
              QString::number(Machine::maxRotaryDiameter(Machine::SORVEK_32), 'g', 6));
    // Agrees with the processType rows above, where GALVO_24 also gives 4.
    EXPECT_EQ(ZGlobal::defaultProcessType(Machine::GALVO_24), 4);
    EXPECT_EQ(ZGlobal::defaultProcessType(Machine::SORVEK_VANTA_48), 1);
}
