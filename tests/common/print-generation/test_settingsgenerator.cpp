/*
 * Checks how the parameters of a test grid turn into the JSON request for the settings engine, and
 * what the engine makes of such a request. Two tests read single fields of a request built by
 * request(), and one calls the engine's lookups for machines and auto focus names directly. The
 * binding test then goes the whole way, from arguments through buildRequest() and
 * SettingsEngine::generate() to settings JSON, and through getArtwork() to SVG. Values that do not
 * vary travel in a map keyed by numbers written as text, such as "1" for the power.
 */
#include <gtest/gtest.h>

#include "common/print-generation/settingsengine.h"
#include "common/print-generation/settingsgenerator.h"

#include <QJsonArray>
#include <QJsonObject>

using VT = SettingsGenerator::VaryType;
using PT = ProcessTypes::Type;

namespace {

// Fixes the arguments the request tests do not vary: a resolution of 600, cells of 0.25 inch with
// gaps of 0.05 inch, 10 columns and 6 rows. The expected step counts and millimetre sizes below
// follow from these, so changing one here means recalculating them.
QJsonObject request(Machine::MachineType machine, PT process, VT varyX, QVariant minX, QVariant maxX, VT varyY, QVariant minY,
                    QVariant maxY, QVariantMap remaining, bool autoFocusOn = false, int autoFocusType = 1,
                    HatchingTypes::Hatch_Types hatch = HatchingTypes::HatchSweep)
{
    return SettingsGenerator::buildRequest(machine, "Birch", autoFocusOn, autoFocusType, process, 1, 600, true, false, hatch, 0, varyX,
                                           minX, maxX, varyY, minY, maxY, remaining, 0.25, 0.25, 0.05, 0.05, 10, 6)
        .object();
}

} // namespace

TEST(SettingsGeneratorRequest, NewestFamilyEngrave)
{
    // The map also holds a speed under "0" and a thickness under "4", though both vary here. The
    // axis objects expected below show that a varied setting wins over its constant.
    const QJsonObject o = request(Machine::SORVEK_VANTA_24, PT::ProcessEngrave, VT::Speed, 10, 100, VT::Thickness, 0, 0.5,
                                  {{"1", 40}, {"0", 5}, {"4", 0.1}, {"5", 3}}, true, 1);
    EXPECT_EQ(o.value("autofocus").toString(), "plunger");
    // The resolution of 600 is passed all the same, but the request for this machine leaves it
    // out; the SORVEK_32 request in the next test carries it.
    EXPECT_FALSE(o.contains("engrave_resolution"));
    EXPECT_FALSE(o.contains("vector_grid"));
    EXPECT_EQ(o.value("engrave_direction").toString(), "down");
    // Steps count the intervals between cells, not the cells: 10 columns give 9, and the 6 rows of
    // the thickness give 5. Comparing whole objects also catches an unexpected extra key.
    EXPECT_EQ(o.value("speed").toObject(), (QJsonObject{{"axis", "x"}, {"start", 10}, {"end", 100}, {"num_steps", 9}}));
    // Thickness goes in as inches and comes out as millimetres: 0.5 * 25.4 = 12.7.
    EXPECT_EQ(o.value("thickness").toObject(), (QJsonObject{{"axis", "y"}, {"start", 0}, {"end", 12.7}, {"num_steps", 5}}));
    EXPECT_EQ(o.value("power").toDouble(), 40);
    EXPECT_EQ(o.value("dithering").toString(), "jarvis");
    // Cell sizes and gaps are converted too: 0.25 * 25.4 = 6.35 and 0.05 * 25.4 = 1.27.
    EXPECT_DOUBLE_EQ(o.value("size_x").toDouble(), 6.35);
    EXPECT_DOUBLE_EQ(o.value("spacing_x").toDouble(), 1.27);
    EXPECT_EQ(o.value("grid_margins").toInt(), 0);
    EXPECT_EQ(o.value("laser_type").toString(), "co2");
    EXPECT_FALSE(o.value("unidirectional").toBool());
    EXPECT_TRUE(o.contains("precision_sync"));
}

TEST(SettingsGeneratorRequest, SorvekVectorAndLegacyEngrave)
{
    const QJsonObject s = request(Machine::SORVEK_32, PT::ProcessVector, VT::Dithering, 0, 0, VT::Power, 10, 90, {{"4", 0.2}});
    // Auto focus is a JSON boolean in this request, where the newest family's request above gives
    // the name of a focus type.
    EXPECT_TRUE(s.value("autofocus").isBool());
    EXPECT_EQ(s.value("engrave_direction").toString(), "down");
    EXPECT_EQ(s.value("engrave_resolution").toDouble(), 600);
    EXPECT_TRUE(s.value("vector_grid").toBool());
    EXPECT_FALSE(s.value("vector_speed_half").toBool());
    EXPECT_TRUE(s.value("vector_power_comp").toBool());
    EXPECT_EQ(s.value("vector_sorting").toString(), "inside_out");
    EXPECT_TRUE(s.value("beziers").toBool());
    EXPECT_FALSE(s.contains("unidirectional"));
    EXPECT_FALSE(s.contains("thickness")); // autofocus off
    // Dithering is a choice from a list, not a range, so the axis names its values instead of a
    // start, an end and steps. There are six of them although the grid asks for 10 columns, and
    // the 0 to 0 range does not reduce them.
    EXPECT_EQ(s.value("dithering").toObject().value("values").toArray().size(), 6);
    EXPECT_FALSE(s.value("dithering").toObject().contains("num_steps"));

    // An outline hatch drops the spacing ("8") and the angle ("9") even when both are supplied,
    // but keeps the passes ("10").
    const QJsonObject h = request(Machine::SORVEK_VANTA_24, PT::ProcessHatching, VT::Speed, 1, 2, VT::Power, 1, 2,
                                  {{"8", 0.01}, {"9", 45}, {"10", 2}, {"5", 7}}, false, 1, HatchingTypes::HatchOutline);
    EXPECT_FALSE(h.contains("hatch_spacing"));
    EXPECT_FALSE(h.contains("hatch_angle"));
    EXPECT_EQ(h.value("hatch_passes").toDouble(), 2);
    EXPECT_EQ(h.value("dithering").toString(), "");
    EXPECT_EQ(h.value("hatch_type").toString(), "outline");
}

TEST(SettingsEngineBinding, MachineIndexAndFamilies)
{
    EXPECT_EQ(SettingsEngine::machineIndex(Machine::SORVEK_32), 18);
    EXPECT_EQ(SettingsEngine::machineIndex(Machine::SORVEK_LIRRA_12), 7);
    // An invalid machine gets an index like any other, the same 7 as SORVEK_LIRRA_12, so the index
    // alone cannot tell the two apart.
    EXPECT_EQ(SettingsEngine::machineIndex(Machine::INVALID_MACHINE), 7);
    EXPECT_EQ(SettingsEngine::generatorType(Machine::SORVEK_VANTA_48), 0);
    EXPECT_EQ(SettingsEngine::generatorType(Machine::GALVO_24), 1);
    EXPECT_EQ(SettingsEngine::generatorType(Machine::SORVEK_40_R7), 2);
    EXPECT_EQ(SettingsEngine::generatorType(Machine::QUORVI_V3_24), 3);
    EXPECT_EQ(SettingsEngine::autofocusFromName("plunger"), std::make_pair(true, 1));
    EXPECT_EQ(SettingsEngine::autofocusFromName("off"), std::make_pair(false, 0));
    // A type without a name reads as "off" even with auto focus switched on.
    EXPECT_EQ(SettingsEngine::autofocusName(true, 5), "off");
}

TEST(SettingsEngineBinding, ArtworkAndSettingsFromTheRealEngine)
{
    SettingsGenerator g;
    const QString svg = g.getArtwork(Machine::SORVEK_VANTA_24, "Birch", false, 0, PT::ProcessVector, 1, 600, false, false,
                                     HatchingTypes::HatchSweep, 0, VT::Speed, 10, 100, VT::Power, 20, 80, QVariantMap{{"2", 50}},
                                     0.25, 0.25, 0.05, 0.05, 3, 2);
    EXPECT_TRUE(svg.startsWith("<svg "));
    // One path for each cell: 3 columns by 2 rows.
    EXPECT_EQ(svg.count("<path "), 6);
    EXPECT_TRUE(svg.contains(R"(id="2-1" fill="none" stroke="#ff00ff")"));

    const QJsonDocument req = SettingsGenerator::buildRequest(Machine::SORVEK_32, "Birch", false, 0, PT::ProcessVector, 1, 600, false,
                                                              false, HatchingTypes::HatchSweep, 0, VT::Speed, 10, 100, VT::Power, 20,
                                                              80, QVariantMap{{"2", 50}}, 0.25, 0.25, 0.05, 0.05, 3, 2);
    // The engine takes the request as JSON text, with the machine passed separately, and returns
    // its settings as JSON text in data. Success is asserted before that text is parsed, so a
    // refusal shows the engine's own message.
    const SettingsEngine::Result r = SettingsEngine::generate(QString::fromUtf8(req.toJson()), Machine::SORVEK_32);
    ASSERT_TRUE(r.success) << r.error.toStdString();
    const QJsonObject settings = QJsonDocument::fromJson(r.data.toUtf8()).object();
    EXPECT_EQ(settings.value("job_name").toString(), "Birch");
    EXPECT_EQ(settings.value("processes").toArray().size(), 6);

    // An engine refusal gives no artwork.
    EXPECT_EQ(g.getArtwork(Machine::SORVEK_VANTA_24, "Birch", false, 0, PT::ProcessVector, 1, 600, false, false,
                           HatchingTypes::HatchSweep, 0, VT::Speed, 10, 100, VT::Power, 20, 80, QVariantMap{}, 0, 0, 0, 0, 3, 2),
              QString());
}

TEST(SettingsGeneratorDefaults, VaryTypes)
{
    EXPECT_EQ(SettingsGenerator::defaultValueForVaryType(VT::Dithering, Machine::SORVEK_32, PT::ProcessEngrave), 0);
    EXPECT_EQ(SettingsGenerator::defaultValueForVaryType(VT::Freq, Machine::QUORVI_V3_24, PT::ProcessEngrave), 9);
    // Compared with the default for the speed instead of a number, so the test keeps holding if
    // that default changes.
    EXPECT_EQ(SettingsGenerator::defaultValueForVaryType(VT::GrayValue, Machine::SORVEK_32, PT::ProcessEngrave),
              SettingsGenerator::defaultValueForVaryType(VT::Speed, Machine::SORVEK_32, PT::ProcessEngrave));
}
