/*
 * Maps each known key of a process object to the setting keys that receive its value and to the
 * function that turns its JSON value into text. The tables in EngineWords run from the program's
 * number to the engine's word, and enumerationText inverts them so that an incoming word yields
 * the number as text. The row table is built on the first lookup and only read afterwards.
 * engineKeyMapping hands out copies of its rows.
 */
#include "common/print-generation/enginekeymappings.h"

#include "common/print-generation/enginevalueconverters.h"
#include "common/hatchingtypes.h"

namespace EngineWords {

const std::map<int, QString> &laserTypes()
{
    // A static local, as in the other word tables, so the returned reference stays valid after the
    // call.
    static const std::map<int, QString> words = {{0, "co2"}, {1, "fiber"}, {2, "blue"}};
    return words;
}

const std::map<int, QString> &dithering()
{
    static const std::map<int, QString> words = {{0, "none"},   {1, "standard"}, {2, "floyd_steinberg"},
                                                 {3, "jarvis"}, {4, "stucki"},   {5, "bayer"},
                                                 {6, "brighten"}};
    return words;
}

const std::map<int, QString> &engraveDirections()
{
    static const std::map<int, QString> words = {{0, "down"}, {1, "up"}};
    return words;
}

const std::map<int, QString> &vectorSorting()
{
    static const std::map<int, QString> words = {{0, "off"}, {1, "inside_out"}, {2, "optimize"}};
    return words;
}

const std::map<int, QString> &hatchPatterns()
{
    // hatchListXmlFromJson inverts this table to find the style number of a pattern's word.
    static const std::map<int, QString> words = {{HatchingTypes::HatchOutline, "outline"},
                                                 {HatchingTypes::HatchConnected, "s_sweep"},
                                                 {HatchingTypes::HatchSweep, "sweep"},
                                                 {HatchingTypes::HatchUnidirection, "unidirectional"}};
    return words;
}

} // namespace EngineWords

namespace {

// An enumeration word looked up exactly in its own inverted map.
std::function<QString(const QJsonValue &)> enumerationText(const std::map<int, QString> &words)
{
    // The inverted map is held by a shared pointer because engineKeyMapping copies its row on each
    // call; the copies of the function then share one map.
    const auto inverted = std::make_shared<const std::map<QString, int>>(invertedMap(words));
    return [inverted](const QJsonValue &value) {
        // The match is case-sensitive: with the laser words, "fiber" gives "1". An unknown word,
        // or a value that is not a string, gives an empty text and not "0", so it cannot be
        // mistaken for the first entry.
        const auto it = inverted->find(value.toString());
        return it == inverted->end() ? QString() : QString::number(it->second);
    };
}

const std::map<QString, EngineKeyMapping> &mappings()
{
    using namespace EngineValueConverters;
    // No converter may be called inside this lambda: hatchListXmlFromJson looks up rows through
    // engineKeyMapping and would enter this function again before the table is initialized.
    // Storing the functions is fine.
    static const std::map<QString, EngineKeyMapping> table = [] {
        std::map<QString, EngineKeyMapping> m;
        m.emplace("name", EngineKeyMapping{{"processName"}, stringFromJson});
        // No setting receives this value, but the row keeps the key known: its convert can be
        // called, unlike that of an unknown key.
        m.emplace("enabled", EngineKeyMapping{{}, emptyTextFromJson});
        // Two target keys share one conversion, so the raster and the vector setting get their
        // text by the same rule.
        m.emplace("speed", EngineKeyMapping{{"rasterSpeed", "vectorSpeed"}, percentTextFromJson});
        m.emplace("power", EngineKeyMapping{{"rasterPower", "vectorPower"}, percentTextFromJson});
        // The older families answer a vector process's frequency with its
        // unit ("55Hz"): read as a percentage, every cell's frequency was 0.
        m.emplace("frequency", EngineKeyMapping{{"rasterFreq", "vectorFreq"}, frequencyTextFromJson});
        m.emplace("waveform", EngineKeyMapping{{"rasterPulse", "vectorPulse"}, intTextFromJson});
        m.emplace("laser_type", EngineKeyMapping{{"laserType"}, enumerationText(EngineWords::laserTypes())});
        m.emplace("cycles", EngineKeyMapping{{"passes"}, intTextFromJson});
        // Millimetres come in and thousandths of an inch go out: 3 becomes "118.11".
        m.emplace("thickness", EngineKeyMapping{{"materialThickness"}, milTextFromMillimetres});
        m.emplace("offset", EngineKeyMapping{{"offsetFocus"}, milTextFromMillimetres});
        // The material's thickness as the families other than the newest
        // give it to auto focus.
        m.emplace("focus", EngineKeyMapping{{"materialThickness"}, milTextFromMillimetres});
        m.emplace("air_assist", EngineKeyMapping{{"airAssist"}, boolTextFromJson});
        m.emplace("resolution", EngineKeyMapping{{"rasterResolution"}, intTextFromJson});
        m.emplace("dithering", EngineKeyMapping{{"dithering"}, enumerationText(EngineWords::dithering())});
        m.emplace("unidirectional", EngineKeyMapping{{"engraveUnidirectional"}, boolTextFromJson});
        m.emplace("precision_sync", EngineKeyMapping{{"engraveHighQuality"}, boolTextFromJson});
        m.emplace("engrave_direction",
                  EngineKeyMapping{{"rasterOrder"}, enumerationText(EngineWords::engraveDirections())});
        m.emplace("optimize_cycles", EngineKeyMapping{{}, emptyTextFromJson});
        m.emplace("beziers", EngineKeyMapping{{"vectorAllowBezier"}, boolTextFromJson});
        m.emplace("vector_sorting", EngineKeyMapping{{"vectorSort"}, enumerationText(EngineWords::vectorSorting())});
        m.emplace("optimize_hatch_sort", EngineKeyMapping{{}, emptyTextFromJson});
        m.emplace("isolate_shapes", EngineKeyMapping{{"isolateHatchShapes"}, boolTextFromJson});
        m.emplace("patterns", EngineKeyMapping{{"hatches"}, hatchListXmlFromJson});
        return m;
    }();
    return table;
}

} // namespace

EngineKeyMapping engineKeyMapping(const QString &engineKey)
{
    const auto &table = mappings();
    const auto it = table.find(engineKey);
    // The convert of this row is empty and throws std::bad_function_call when called, so test it
    // before use if the key may be unknown.
    if (it == table.end())
        return EngineKeyMapping{{QString()}, {}};
    return it->second;
}
