/*
 * Pins the job, process and hatch setting tables, their default texts, and the converters that
 * turn engine JSON into setting text. A default is found in two steps: a key gives its table
 * entry, then the entry, the machine type and, for process settings, the process give the text. An
 * engine key is looked up the same way and gives the settings it feeds together with a converter
 * for the value. One test clears and refills the key lists that SettingsTable holds statically.
 */
#include "common/print-generation/enginekeymappings.h"
#include "common/print-generation/enginevalueconverters.h"
#include "common/print-generation/settingkeys.h"
#include "common/database/settingstable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "databasetestutil.h"

#include <gtest/gtest.h>

using namespace EngineValueConverters;

namespace {
using DbTest::typeOfSeries;

// Takes a series number and turns it into a machine type, so that the cases below can be written
// by series.
QString processDefault(const char *key, int series, ProcessTypes::Type process = ProcessTypes::Type::ProcessEngrave)
{
    return defaultText(processSettingKey(key), typeOfSeries(series), process);
}
} // namespace

TEST(SettingKeys, TablesAndDefaults)
{
    // A key added to or removed from a table changes these counts, and for job and process keys
    // also the counts in the installation test below.
    EXPECT_EQ(jobSettingKeys().size(), 26u);
    EXPECT_EQ(processSettingKeys().size(), 30u);
    EXPECT_EQ(hatchSettingKeys().size(), 10u);
    EXPECT_EQ(processSettingKeys().front().key, "processName");
    EXPECT_EQ(processSettingKeys().back().key, "optimizeHatching");

    // The same key may default differently by series and by process: airAssist in series 6 is 0
    // for engraving and 1 for vector work, yet stays 0 for vector work in series 0.
    const struct
    {
        const char *key;
        int series;
        ProcessTypes::Type process;
        const char *expected;
    } cases[] = {
        {"processType", 8, ProcessTypes::Type::ProcessEngrave, "4"},
        {"processType", 0, ProcessTypes::Type::ProcessEngrave, "1"},
        {"rasterSpeed", 4, ProcessTypes::Type::ProcessEngrave, "100"},
        {"rasterSpeed", 6, ProcessTypes::Type::ProcessEngrave, "50"},
        {"rasterFreq", 4, ProcessTypes::Type::ProcessEngrave, "1"},
        {"rasterFreq", 6, ProcessTypes::Type::ProcessEngrave, "50"},
        {"rasterFreq", 0, ProcessTypes::Type::ProcessEngrave, "50.4"},
        {"rasterPulse", 8, ProcessTypes::Type::ProcessEngrave, "10"},
        {"vectorSort", 6, ProcessTypes::Type::ProcessEngrave, "1"},
        {"vectorSort", 4, ProcessTypes::Type::ProcessEngrave, "2"},
        {"airAssist", 6, ProcessTypes::Type::ProcessEngrave, "0"},
        {"airAssist", 6, ProcessTypes::Type::ProcessVector, "1"},
        {"airAssist", 0, ProcessTypes::Type::ProcessVector, "0"},
        {"hatches", 0, ProcessTypes::Type::ProcessEngrave, "<list></list>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(processDefault(c.key, c.series, c.process), c.expected) << c.key << " " << c.series;
    // The machine type is passed directly here, and rasterFreq comes out as 9, unlike the 1, 50
    // and 50.4 of the series above.
    EXPECT_EQ(defaultText(processSettingKey("rasterFreq"), Machine::QUORVI_V3_24, ProcessTypes::Type::ProcessEngrave), "9");
    EXPECT_EQ(defaultText(hatchSettingKey("speed"), typeOfSeries(4)), "100");
    EXPECT_EQ(defaultText(hatchSettingKey("spacing"), typeOfSeries(4)), "0.002");
    EXPECT_TRUE(processSettingKey("airAssist").autoRefresh);
    EXPECT_FALSE(processSettingKey("rasterSpeed").autoRefresh);

    // An unknown key gives an entry with type 0 and a null default instead of failing, so
    // defaultText has to accept the null pointer and return empty text.
    const ProcessSettingKeyInfo none = processSettingKey("noSuchKey");
    EXPECT_EQ(none.type, 0);
    EXPECT_EQ(none.defaultValue, nullptr);
    EXPECT_EQ(defaultText(none, typeOfSeries(0), ProcessTypes::Type::ProcessEngrave), "");

    // Integers are rounded to the nearest, not cut off: 2.6 becomes 3, where truncation would give
    // 2.
    EXPECT_EQ(convertSettingText(Integer, "2.6"), QVariant(3));
    EXPECT_EQ(convertSettingText(Integer, "-0.4"), QVariant(0));
    EXPECT_EQ(convertSettingText(Real, "50.4"), QVariant(50.4));
    EXPECT_EQ(convertSettingText(Boolean, "1"), QVariant(1));
    EXPECT_EQ(convertSettingText(Text, "x"), QVariant("x"));
}

// The database's settings table gets its keys from here at start-up.
TEST(SettingKeys, InstalledIntoTheSettingsTable)
{
    // The lists are static, so they are emptied first; otherwise keys installed earlier in the
    // same run could make this pass.
    SettingsTable::setSettingsKeys({}, {});
    installSettingsTableKeys();
    const QStringList global = SettingsTable::globalSettingsKeys();
    const QStringList process = SettingsTable::processSettingsKeys();
    // The sizes must match before the loops run, since these use positions in the installed lists
    // to index the source tables.
    ASSERT_EQ(global.size(), 26);
    ASSERT_EQ(process.size(), 30);
    // Compared position by position, so the order of the table has to survive the installation,
    // not just the set of keys.
    for (int i = 0; i < global.size(); ++i)
        EXPECT_EQ(global.at(i), jobSettingKeys().at(size_t(i)).key);
    for (int i = 0; i < process.size(); ++i)
        EXPECT_EQ(process.at(i), processSettingKeys().at(size_t(i)).key);
}

TEST(EngineValueConverters, ScalarConverters)
{
    EXPECT_EQ(textFromJson(" 12.5 "), "12.5");
    EXPECT_EQ(textFromJson(12.5), "12.5");
    // A boolean is neither text nor a number here and gives 0, while a null value gives empty
    // text.
    EXPECT_EQ(textFromJson(true), "0");
    EXPECT_EQ(textFromJson(QJsonValue()), "");
    // Numbers keep six significant digits and switch to exponent form when large or small, so
    // 1234567 loses its last digit.
    EXPECT_EQ(textFromJson(1234567), "1.23457e+06");
    EXPECT_EQ(textFromJson(0.00001), "1e-05");
    // A number with a fraction is not rounded to 12 or 13 but gives 0.
    EXPECT_EQ(intTextFromJson(12.7), "0");
    EXPECT_EQ(intTextFromJson("12"), "12");
    EXPECT_EQ(percentTextFromJson("45%"), "45");
    // A mil is 0.0254 mm, so 0.254 / 0.0254 = 10.
    EXPECT_EQ(milTextFromMillimetres(0.254), "10");
    // The number 1 does not count as true; a JSON boolean is needed.
    EXPECT_EQ(boolTextFromJson(1), "0");
    EXPECT_EQ(boolTextFromJson(true), "1");
    // Spaces are kept here, whereas textFromJson trims them.
    EXPECT_EQ(stringFromJson(" a "), " a ");
    EXPECT_EQ(stringFromJson(3), "");
}

TEST(EngineKeyMappings, KeysAndEnumerationWords)
{
    const auto apply = [](const char *key, const QJsonValue &v) {
        const EngineKeyMapping m = engineKeyMapping(key);
        // The converter may be unset for an unknown key, so it is tested before it is called.
        return std::make_pair(m.targetKeys, m.convert ? m.convert(v) : QString("<unsupported>"));
    };
    // One engine key can feed several settings: speed sets both the raster and the vector speed,
    // with the percent sign removed.
    EXPECT_EQ(apply("speed", "80%"), std::make_pair(std::vector<QString>{"rasterSpeed", "vectorSpeed"}, QString("80")));
    EXPECT_EQ(apply("thickness", 3.175).second, "125");
    EXPECT_EQ(apply("engrave_direction", "up").second, "1");
    // The words are matched with their case, and one that does not match gives empty text.
    EXPECT_EQ(apply("engrave_direction", "UP").second, "");
    EXPECT_EQ(apply("dithering", "stucki").second, "4");
    EXPECT_EQ(apply("vector_sorting", "optimize").second, "2");
    EXPECT_EQ(apply("laser_type", "fiber").second, "1");
    // These keys are recognised but feed no setting: the target list is empty, and the converter
    // is set and returns empty text.
    for (const char *known : {"enabled", "optimize_cycles", "optimize_hatch_sort"}) {
        EXPECT_TRUE(engineKeyMapping(known).targetKeys.empty());
        EXPECT_EQ(engineKeyMapping(known).convert(1), "");
    }
    // An unknown key differs from those in having no converter and a single empty target key.
    const EngineKeyMapping unknown = engineKeyMapping("nonsense");
    EXPECT_FALSE(unknown.convert);
    EXPECT_EQ(unknown.targetKeys, std::vector<QString>{QString()});

    // Two keys share the value "a", and the smaller, 1, wins although 2 is listed first, because a
    // std::map is walked in ascending key order.
    EXPECT_EQ(invertedMap(std::map<int, QString>{{2, "a"}, {1, "a"}, {3, "b"}}),
              (std::map<QString, int>{{"a", 1}, {"b", 3}}));
}

TEST(EngineValueConverters, HatchList)
{
    // Anything but an array gives no text at all, while an empty array gives an empty list
    // element.
    EXPECT_EQ(hatchListXmlFromJson(QJsonObject()), "");
    EXPECT_EQ(hatchListXmlFromJson(QJsonArray()), "<list/>");
    const QJsonArray patterns = QJsonDocument::fromJson(R"([
        {"name": "A", "enabled": false, "passes": 2, "speed": "40%", "power": 55, "frequency": 20,
         "waveform": "3", "extra": 1, "pattern_type": {"_of": "outline", "spacing": 0.254, "angle": 45}},
        {"pattern_type": {"_of": "zigzag", "spacing": "wide"}}
    ])").array();
    // Spacing goes from millimetres to inches, 0.254 / 25.4 = 0.01. The unknown field "extra" is
    // dropped. The second pattern shows the fallbacks: enabled, one pass, and 0.001 for a spacing
    // that is not a number. The text is compared whole, so the attribute order counts too.
    EXPECT_EQ(hatchListXmlFromJson(patterns),
              "<list><hatch name=\"A\" hatchEnabled=\"0\" passes=\"2\" speed=\"40\" power=\"55\" frequency=\"20\" "
              "pulse=\"3\" style=\"0\" spacing=\"0.01\" angle=\"45\"/>"
              "<hatch name=\"\" hatchEnabled=\"1\" passes=\"1\" speed=\"0\" power=\"0\" frequency=\"0\" pulse=\"0\" "
              "style=\"2\" spacing=\"0.001\" angle=\"0\"/></list>");
}
