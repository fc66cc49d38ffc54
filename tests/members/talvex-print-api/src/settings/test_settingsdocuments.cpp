/*
 * Runs JSON documents through the settings readers and writers of four generator families,
 * checking the values read and the exact wording of the errors. The table-driven tests start from
 * a family's minimal sample, patch it as JSON, dump it to text and pass that to readError, which
 * gives an empty string when the document reads. The round trip and writer tests also serialize
 * what was read and compare it with a second reading or with literal fragments. A document is
 * parsed anew for each use, so the tests do not depend on their order. The samples are the common
 * base: editing one can change the outcome of many rows.
 */
#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "tests/members/talvex-print-api/src/settings/settingssamples.h"

#include <gtest/gtest.h>

using settings::Json;

namespace {

// Selects the reader in readError and the sample in minimal. Both switches send anything without
// its own case to K5, so a new enumerator that is added here but not there would silently be
// tested as K5.
enum class Fam { Processes, Legacy, Sorvek, K5 };

// Records a parse failure and then carries on with a default Json. ASSERT_TRUE cannot be used
// here, because it returns without a value and so compiles only in void functions. After a bad
// text the caller goes on with that default document, so a second failure further down may just
// follow from the first.
Json parsed(const std::string &text)
{
    auto r = settings::parse_json(text);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Json();
}

// Reads the document; "" when it reads, else the error text.
std::string readError(Fam fam, const std::string &text)
{
    const Json doc = parsed(text);
    // The braces give each r its own scope. Without them the second r would be a redeclaration,
    // and a jump to a later case would cross an initialization, which C++ forbids. Since "" stands
    // for success, a reader that failed with an empty error text would look as if it had
    // succeeded.
    switch (fam) {
    case Fam::Processes: { auto r = gen_processes::read_settings(doc); return r.ok() ? "" : r.error(); }
    case Fam::Legacy: { auto r = gen_legacy::read_settings(doc); return r.ok() ? "" : r.error(); }
    case Fam::Sorvek: { auto r = gen_sorvek::read_settings(doc); return r.ok() ? "" : r.error(); }
    default: { auto r = gen_k5::read_settings(doc); return r.ok() ? "" : r.error(); }
    }
}

const char *minimal(Fam fam)
{
    switch (fam) {
    case Fam::Processes: return samples::kProcessesMinimal;
    case Fam::Legacy: return samples::kLegacyMinimal;
    case Fam::Sorvek: return samples::kSorvekMinimal;
    default: return samples::kK5Minimal;
    }
}

// The minimal document of the family with `patch` merged over its root, or
// over its first process when `process` is set.
std::string patched(Fam fam, const std::string &patch, bool process = false)
{
    // Parsed again on every call, so a patch made for one row cannot leak into the next.
    Json doc = parsed(minimal(fam));
    Json p = parsed(patch);
    // Both branches are lvalues, so the reference binds to doc itself or to the entry inside it,
    // and the edits below show up in doc.dump(). With a plain Json here the loop would change a
    // copy and the patch would be lost. When process is set, the sample must have at least one
    // process.
    Json &target = process ? doc["processes"][0] : doc;
    for (auto it = p.begin(); it != p.end(); ++it) {
        // The merge is one level deep: a key of the patch replaces the whole old value, so a patch
        // for debug discards whatever debug held before. The text "<remove>" is reserved as the
        // mark for deleting a key. A null could not play that part, because null is itself an
        // input under test, as in {"job_alignment":null}.
        if (it.value().is_string() && it.value() == "<remove>")
            target.erase(it.key());
        else
            target[it.key()] = it.value();
    }
    // The result is text, so the reader gets a document that has been through parse_json like any
    // other. Number forms have to survive the trip: the 2.0 of CopiesFraction must not come out as
    // 2, or copies would be a valid integer and the row would fail.
    return doc.dump();
}

// One row of the main table. A row may break several things at once to pin down which error is
// reported. With copies and processes both removed, the missing copies is expected. With speed,
// power and frequency all removed, it is speed.
struct DocCase
{
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique within the table and made of characters GoogleTest accepts in a name, which
    // excludes spaces and hyphens.
    const char *name;
    Fam fam;
    // A JSON object, since patched walks its keys. "{}" changes nothing and so tests the minimal
    // sample as it is.
    const char *patch;
    // Decides where the patch lands. {"laser_type":5} at the root is ignored and the document
    // reads, while {"laser_type":1} on a process is refused with a type error.
    bool process;
    const char *error; // "" reads
};

} // namespace

// The parameterized tests run in the suite Families/DocumentReading, and the plain TEST cases
// further down in DocumentReading. The prefix keeps them apart, which matters because GoogleTest
// wants a single fixture class for the tests of one suite.
class DocumentReading : public ::testing::TestWithParam<DocCase> {};

// Compares the whole text, so a changed backtick, number or list order in a message fails the row.
// The order of the names counts too: for an unknown process tag Legacy lists `engrave_process`
// first, while Processes lists `vector_process` first. Two candidates are joined with "or", and
// three or more follow "expected one of".
TEST_P(DocumentReading, GivesExactErrorTexts)
{
    const auto &c = GetParam();
    EXPECT_EQ(readError(c.fam, patched(c.fam, c.patch, c.process)), c.error);
}

// Some near-identical inputs are meant to differ. A null is not the same as a missing key for
// every field: it reads for injection and debug flags but is refused for job_alignment. Integer
// tags work for a filter, where 1 reads as the second of four variants and 4 is out of range, but
// not for rotary or laser_profile. For copies, 0 reads and 65536 is refused, one above the u16
// maximum of 65535; 2.0 is refused for being a floating point number although its value is whole.
INSTANTIATE_TEST_SUITE_P(
    Families, DocumentReading,
    ::testing::Values(
        DocCase{"MinimalProcesses", Fam::Processes, "{}", false, ""},
        DocCase{"MinimalLegacy", Fam::Legacy, "{}", false, ""},
        DocCase{"MinimalSorvek", Fam::Sorvek, "{}", false, ""},
        DocCase{"MinimalK5", Fam::K5, "{}", false, ""},
        DocCase{"RootLaserTypeIgnored", Fam::Processes, R"({"laser_type":5})", false, ""},
        DocCase{"MissingCopiesBeforeProcesses", Fam::Legacy, R"({"copies":"<remove>","processes":"<remove>"})", false, "missing field `copies`"},
        DocCase{"SmallerKeyReportedFirst", Fam::Legacy, R"({"autofocus":1,"copies":"x"})", false, "invalid type: integer `1`, expected a boolean"},
        DocCase{"CopiesFraction", Fam::K5, R"({"copies":2.0})", false, "invalid type: floating point `2.0`, expected u16"},
        DocCase{"CopiesTooLarge", Fam::K5, R"({"copies":65536})", false, "invalid value: integer `65536`, expected u16"},
        DocCase{"CopiesNegative", Fam::K5, R"({"copies":-1})", false, "invalid value: integer `-1`, expected u16"},
        DocCase{"CopiesZeroReads", Fam::K5, R"({"copies":0})", false, ""},
        DocCase{"EmptyProcessesReads", Fam::Sorvek, R"({"processes":[]})", false, ""},
        DocCase{"ProcessesNotList", Fam::Sorvek, R"({"processes":{}})", false, "invalid type: map, expected a sequence"},
        DocCase{"AlignmentNull", Fam::Legacy, R"({"job_alignment":null})", false, "invalid type: unit value, expected struct JobAlignmentOption"},
        DocCase{"AlignmentWithoutEnabled", Fam::Legacy, R"({"job_alignment":{"centering_point":"top_left"}})", false, "missing field `enabled`"},
        DocCase{"AlignmentBadPointIgnored", Fam::Processes, R"({"job_alignment":{"enabled":true,"centering_point":"middle"}})", false, ""},
        DocCase{"InjectionNull", Fam::Processes, R"({"injection":null,"machine_characteristics":null})", false, ""},
        DocCase{"DebugString", Fam::K5, R"({"debug":"x"})", false, "invalid type: string \"x\", expected struct DebugFlagContainer"},
        DocCase{"DebugUnknownFlag", Fam::K5, R"({"debug":{"flags":["verbose"]}})", false, "Invalid debug flag provided."},
        DocCase{"DebugUnknownFlagAfterNull", Fam::Sorvek, R"({"debug":{"flags":[null,"json_process_svgs",1]}})", false,
                "Invalid debug flag provided."},
        DocCase{"DebugFlagsNotAList", Fam::Legacy, R"({"debug":{"flags":"json_process_svgs"}})", false, "Invalid debug flag provided."},
        DocCase{"DebugFlagsNull", Fam::Processes, R"({"debug":{"flags":null}})", false, ""},
        DocCase{"DebugNullEntries", Fam::K5, R"({"debug":{"flags":[null,"json_process_svgs",null,"json_process_svgs"]}})", false, ""},
        DocCase{"DirectionUpperCase", Fam::Legacy, R"({"engrave_direction":"Up"})", false, "unknown variant `Up`, expected `up` or `down`"},
        DocCase{"RotaryIntegerTag", Fam::Sorvek, R"({"rotary":{"_of":2}})", false, "invalid type: integer `2`, expected variant identifier"},
        DocCase{"RotaryArrayWithExtra", Fam::Sorvek, R"({"rotary":["none",5]})", false, "invalid length 1, expected 0 elements in sequence"},
        DocCase{"RotaryThreeJawWithoutDiameter", Fam::Processes, R"({"rotary":{"_of":"three_jaw"}})", false, "missing field `diameter`"},
        DocCase{"OriginString", Fam::K5, R"({"svg_origin":"zero"})", false, "invalid type: string \"zero\", expected internally tagged enum SvgOrigin"},
        DocCase{"OriginCustomMissingX", Fam::K5, R"({"svg_origin":{"_of":"custom","y":2}})", false, "missing field `x`"},
        DocCase{"OriginArrayExtra", Fam::K5, R"({"svg_origin":["zero",1]})", false, "invalid length 1, expected 0 elements in sequence"},
        DocCase{"FontsNamedMissing", Fam::K5, R"({"generic_font_families":{"_of":"named","serif_family":"A"}})", false, "missing field `sans_serif_family`"},
        DocCase{"FontsUnknown", Fam::K5, R"({"generic_font_families":{"_of":"System_defaults"}})", false,
                "unknown variant `System_defaults`, expected one of `none`, `talvex_defaults`, `system_defaults`, `single_named`, `named`"},
        DocCase{"FontsSingleNamedShortArray", Fam::K5, R"({"generic_font_families":["single_named"]})", false,
                "invalid length 0, expected struct variant GenericFontFamilies::SingleNamed with 1 element"},
        DocCase{"AutofocusCapital", Fam::Processes, R"({"autofocus":"Plunger"})", false, "data did not match any variant of untagged enum AutofocusSetting"},
        DocCase{"AutofocusTagged", Fam::Processes, R"({"autofocus":{"_of":"plunger"}})", false, ""},
        DocCase{"MachineCharacteristicsEmptyObject", Fam::Processes, R"({"machine_characteristics":{"other":5}})", false, ""},
        DocCase{"MachineCharacteristicsEmptyArray", Fam::Processes, R"({"machine_characteristics":[]})", false, ""},
        DocCase{"MachineCharacteristicsNulls", Fam::Processes, R"({"machine_characteristics":[null,null]})", false, ""},
        DocCase{"LaserProfileIntegerTag", Fam::Processes, R"({"machine_characteristics":{"laser_profile":{"_of":0}}})", false,
                "invalid type: integer `0`, expected variant identifier"},
        DocCase{"LaserProfileUnknown", Fam::Processes, R"({"machine_characteristics":{"laser_profile":{"_of":"uv"}}})", false,
                "unknown variant `uv`, expected one of `co2`, `fiber`, `fiber_waveform`, `blue`"},
        DocCase{"RotaryArrayNone", Fam::Sorvek, R"({"rotary":["none"]})", false, ""},
        DocCase{"MachineCharacteristicsThree", Fam::Processes, R"({"machine_characteristics":[null,null,null]})", false,
                "invalid length 3, expected fewer elements in array"},
        DocCase{"MachineCharacteristicsString", Fam::Processes, R"({"machine_characteristics":"x"})", false,
                "invalid type: string \"x\", expected struct MachineCharacteristics"},
        DocCase{"ProfileMissingField", Fam::Processes,
                R"({"machine_characteristics":{"machine_profile":{"max_engrave_speed_co2":1,"max_engrave_speed_fiber":1,"max_engrave_speed_blue":1,"max_engrave_speed_stamp_3d":1,"max_vector_hatch_speed_co2":1,"max_vector_hatch_speed_fiber":1}}})",
                false, "missing field `min_speed`"},
        DocCase{"ProfileSevenSpeeds", Fam::Processes, R"({"machine_characteristics":{"machine_profile":[1,2,3,4,5,6,7]}})", false,
                "invalid length 7, expected struct MachineProfile with 8 elements"},
        DocCase{"ProfileEightSpeeds", Fam::Processes, R"({"machine_characteristics":{"machine_profile":[1,2,3,4,5,6,7,"10 cm/s"]}})", false, ""},
        DocCase{"FiberMissingMin", Fam::Processes, R"({"machine_characteristics":{"laser_profile":{"_of":"fiber","max_frequency":60000}}})", false,
                "missing field `min_frequency`"},
        DocCase{"WaveformProfileMissingMax", Fam::Processes,
                R"({"machine_characteristics":{"laser_profile":{"_of":"fiber_waveform","waveforms":[{"duration":"200ns","min_frequency":"1kHz"}]}}})",
                false, "missing field `max_frequency`"},
        DocCase{"RectangleInch", Fam::Legacy, R"({"debug":{"custom_trace_bounds":{"x":0,"y":0,"width":"1in","height":1,"depth":3}}})", false, ""},
        DocCase{"RectangleShort", Fam::Legacy, R"({"debug":{"custom_trace_bounds":[0,0,1]}})", false, "invalid length 3, expected struct Rectangle with 4 elements"},
        // Processes.
        DocCase{"ProcessWithoutTag", Fam::Legacy, R"({"_of":"<remove>"})", true, "missing field `_of`"},
        DocCase{"ProcessRasterLegacy", Fam::Legacy, R"({"_of":"raster"})", true,
                "unknown variant `raster`, expected one of `engrave_process`, `vector_process`, `hatch_process`"},
        DocCase{"ProcessRasterProcesses", Fam::Processes, R"({"_of":"raster"})", true,
                "unknown variant `raster`, expected one of `vector_process`, `hatch_process`, `engrave_process`"},
        DocCase{"ProcessEngraveInK5", Fam::K5, R"({"_of":"engrave_process"})", true, "unknown variant `engrave_process`, expected `vector_process` or `hatch_process`"},
        DocCase{"ProcessBackstopRefused", Fam::Sorvek, R"({"_of":"backstop_process"})", true,
                "unknown variant `backstop_process`, expected one of `engrave_process`, `vector_process`, `hatch_process`"},
        DocCase{"ProcessTagNumber", Fam::Sorvek, R"({"_of":1})", true, "invalid type: integer `1`, expected variant identifier"},
        DocCase{"SorvekMissingPower", Fam::Sorvek, R"({"power":"<remove>","color":"red"})", true, "missing field `power`"},
        DocCase{"LegacyMissingFrequency", Fam::Legacy, R"({"frequency":"<remove>"})", true, "missing field `frequency`"},
        DocCase{"MissingSpeedBeforePower", Fam::Legacy, R"({"frequency":"<remove>","speed":"<remove>","power":"<remove>"})", true, "missing field `speed`"},
        DocCase{"BadFrequencyBeforeBadSpeed", Fam::Legacy, R"({"frequency":"x","speed":"y"})", true,
                "Unable to get number and unit from input: x"},
        DocCase{"OwnFieldBeforeSpf", Fam::Legacy, R"({"name":5,"speed":"<remove>"})", true, "invalid type: integer `5`, expected a string"},
        DocCase{"MisspeltSpeed", Fam::Processes, R"({"speed":"<remove>","sped":50})", true, "missing field `speed`"},
        DocCase{"K5WaveformNull", Fam::K5, R"({"waveform":null})", true, ""},
        DocCase{"LegacyWaveformIgnored", Fam::Legacy, R"({"waveform":"x"})", true, ""},
        DocCase{"SorvekBlueRefused", Fam::Sorvek, R"({"laser_type":"blue"})", true, "unknown variant `blue`, expected `co2` or `fiber`"},
        DocCase{"LaserTypeInteger", Fam::Processes, R"({"laser_type":1})", true, "invalid type: integer `1`, expected string or map"},
        DocCase{"SortingSingleKeyObject", Fam::Processes, R"({"vector_sorting":{"optimize":null}})", true, ""},
        DocCase{"SortingEmptyObjectUnderName", Fam::Processes, R"({"vector_sorting":{"optimize":{}}})", true, ""},
        DocCase{"SortingTwoKeys", Fam::Processes, R"({"vector_sorting":{"off":null,"optimize":null}})", true,
                "invalid value: map, expected map with a single key"},
        DocCase{"SortingValueUnderName", Fam::Processes, R"({"vector_sorting":{"off":1}})", true, "invalid type: integer `1`, expected unit"},
        DocCase{"FilterColor", Fam::Processes, R"({"filter":{"_of":"color"}})", true,
                "unknown variant `color`, expected one of `all_filter`, `color_filter`, `stroke_filter`, `attribute_filter`"},
        DocCase{"FilterIntegerTag", Fam::Processes, R"({"filter":{"_of":1,"colors":["red"]}})", true, ""},
        DocCase{"FilterIndexTooLarge", Fam::Processes, R"({"filter":{"_of":4}})", true, "invalid value: integer `4`, expected variant index 0 <= i < 4"},
        DocCase{"FilterFloatTag", Fam::Processes, R"({"filter":{"_of":1.0}})", true, "invalid type: floating point `1.0`, expected variant identifier"},
        DocCase{"FilterBoolTag", Fam::Processes, R"({"filter":{"_of":true}})", true, "invalid type: boolean `true`, expected variant identifier"},
        DocCase{"KerfBevelCapital", Fam::Legacy,
                R"({"laser_side":{"closed":{"_of":"outside"},"open":{"_of":"right_hand_rule"},"kerf":{"offset":1,"line_join":{"_of":"Bevel"}}}})", true,
                "unknown variant `Bevel`, expected one of `bevel`, `round`, `miter`"},
        DocCase{"KerfJoinIndexThree", Fam::Legacy,
                R"({"laser_side":{"closed":{"_of":"outside"},"open":{"_of":"right_hand_rule"},"kerf":{"offset":1,"line_join":{"_of":3}}}})", true,
                "invalid value: integer `3`, expected variant index 0 <= i < 3"},
        DocCase{"OpenSideOutside", Fam::K5,
                R"({"laser_side":{"closed":{"_of":"outside"},"open":{"_of":"outside"},"kerf":{"offset":1,"line_join":{"_of":"miter"}}}})", true,
                "unknown variant `outside`, expected `right_hand_rule` or `left_hand_rule`"},
        DocCase{"LaserSideThreeElements", Fam::K5, R"({"laser_side":[{"_of":"outside"},{"_of":"right_hand_rule"},[1,{"_of":"miter"}]]})", true,
                "invalid length 3, expected struct LaserSideGeneric with 4 elements"},
        DocCase{"LaserSideFiveElements", Fam::K5,
                R"({"laser_side":[{"_of":"outside"},{"_of":"right_hand_rule"},[1,{"_of":"miter"}],null,5]})", true,
                "invalid length 5, expected 4 elements in sequence"},
        DocCase{"KerfShort", Fam::K5, R"({"laser_side":{"closed":["outside"],"open":["right_hand_rule"],"kerf":[1]}})", true,
                "invalid length 1, expected struct Kerf with 2 elements"},
        DocCase{"KerfFoot", Fam::K5, R"({"laser_side":{"closed":["outside"],"open":["right_hand_rule"],"kerf":{"offset":"1 ft","line_join":["round"]}}})", true,
                "Matching variant not found"},
        DocCase{"KerfString", Fam::K5, R"({"laser_side":{"closed":["outside"],"open":["right_hand_rule"],"kerf":5}})", true,
                "invalid type: integer `5`, expected struct Kerf"},
        DocCase{"PclInjectionWrongType", Fam::Legacy, R"({"injection":{"start_pcl":5}})", false, "wrong type"}),
    [](const auto &info) { return std::string(info.param.name); });

// Replaces the whole process list, so the array is the sole entry. A vector process is refused in
// array form as such, with a type error instead of a length error; hatch processes do read as
// arrays, as the SixReads row of the next table shows.
TEST(DocumentReading, VectorProcessGivenAsArrayIsRefused)
{
    const std::string doc = patched(Fam::Legacy, R"({"processes":[["vector_process","V"]]})");
    EXPECT_EQ(readError(Fam::Legacy, doc), "invalid type: sequence, expected struct VectorProcessGeneric");
}

// One row for a complete process. In contrast to DocCase, nothing is merged: the text stands in
// for the sample's whole process list.
struct HatchArrayCase
{
    const char *name;
    Fam fam;
    // JSON for one list entry, as an array or as an object. Some rows hold an engrave process, to
    // reach the operations nested inside it.
    const char *process;
    const char *error;
};

class HatchProcessArrays : public ::testing::TestWithParam<HatchArrayCase> {};

// In an array the tag comes first and is not counted. For one that is too short, the length in the
// message is the zero-based position of the first required field that is missing, not the number
// of elements given: ["hatch_process","H"] gives 2, because enabled at position 1 may be left out
// but the filter at position 2 may not. With only the tag, the name at position 0 is missing and
// the length is 0.
TEST_P(HatchProcessArrays, NameTheFamilysFieldCount)
{
    const auto &c = GetParam();
    // The first piece has to be a std::string, because two character pointers cannot be added. The
    // other root keys still come from the minimal sample, so an error can be put down to the
    // process.
    const std::string doc = patched(c.fam, std::string(R"({"processes":[)") + c.process + "]}");
    EXPECT_EQ(readError(c.fam, doc), c.error);
}

// The same short array is tried in all four families, because the field count in the message
// differs: 12, 10, 9 and 11. SixReads stops after isolate_shapes, which shows that the later
// fields may be left out. Thirteen goes one past the 12 fields, and there the length is the full
// count of elements after the tag. MapEmptyArray reports length 1 and not 0, so the value_map at
// position 0 may be absent while interpolate_type may not.
INSTANTIATE_TEST_SUITE_P(
    Families, HatchProcessArrays,
    ::testing::Values(
        HatchArrayCase{"EmptyProcesses", Fam::Processes, R"(["hatch_process"])", "invalid length 0, expected struct HatchProcessGeneric with 12 elements"},
        HatchArrayCase{"OneProcesses", Fam::Processes, R"(["hatch_process","H"])", "invalid length 2, expected struct HatchProcessGeneric with 12 elements"},
        HatchArrayCase{"OneLegacy", Fam::Legacy, R"(["hatch_process","H"])", "invalid length 2, expected struct HatchProcessGeneric with 10 elements"},
        HatchArrayCase{"OneK5", Fam::K5, R"(["hatch_process","H"])", "invalid length 2, expected struct HatchProcessGeneric with 9 elements"},
        HatchArrayCase{"OneSorvek", Fam::Sorvek, R"(["hatch_process","H"])", "invalid length 2, expected struct HatchProcessGeneric with 11 elements"},
        HatchArrayCase{"SixReads", Fam::Processes, R"(["hatch_process","H",true,{"_of":"all_filter"},1,[],false])", ""},
        HatchArrayCase{"Thirteen", Fam::Processes,
                       R"(["hatch_process","H",true,{"_of":"all_filter"},1,[],false,null,null,null,null,true,null,1])",
                       "invalid length 13, expected 12 elements in sequence"},
        HatchArrayCase{"EnabledNull", Fam::K5,
                       R"({"_of":"hatch_process","name":"H","enabled":null,"filter":{"_of":"all_filter"},"cycles":1,"patterns":[],"isolate_shapes":false})",
                       "invalid type: unit value, expected a boolean"},
        HatchArrayCase{"MissingNameFirst", Fam::K5, R"({"_of":"hatch_process","filter":{"_of":"all_filter"},"cycles":1,"patterns":[]})",
                       "missing field `name`"},
        HatchArrayCase{"CyclesFraction", Fam::K5,
                       R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":2.5,"patterns":[],"isolate_shapes":false})",
                       "invalid type: floating point `2.5`, expected u16"},
        HatchArrayCase{"OffsetBeforeThickness", Fam::Processes,
                       R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"patterns":[],"isolate_shapes":false,"thickness":"x","offset":"y","focus":"z"})",
                       "Unable to get number and unit from input: y"},
        HatchArrayCase{"PatternAsArray", Fam::K5,
                       R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"patterns":[["P"]],"isolate_shapes":false})",
                       "invalid type: sequence, expected struct HatchPattern"},
        HatchArrayCase{"SweepShortArray", Fam::K5,
                       R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,"patterns":[{"name":"P","passes":1,"speed":1,"power":1,"frequency":1,"pattern_type":["sweep",0.5]}]})",
                       "invalid length 1, expected struct variant HatchPatternType::Sweep with 2 elements"},
        HatchArrayCase{"MapWithoutInterpolation", Fam::Legacy,
                       R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"none","precision_sync":true,"speed":1,"power":1,"operations":[{"_of":"map","value_map":[[0,1]]}]})",
                       "missing field `interpolate_type`"},
        HatchArrayCase{"MapEmptyArray", Fam::Legacy,
                       R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"none","precision_sync":true,"speed":1,"power":1,"operations":[["map"]]})",
                       "invalid length 1, expected struct variant EngraveOperationGeneric::Map with 2 elements"},
        HatchArrayCase{"MapShortPair", Fam::Legacy,
                       R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"none","precision_sync":true,"speed":1,"power":1,"operations":[{"_of":"map","value_map":[[0.5]],"interpolate_type":["linear"]}]})",
                       "invalid length 1, expected a tuple of size 2"},
        HatchArrayCase{"MaskWithoutMask", Fam::Sorvek,
                       R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"none","precision_sync":true,"speed":1,"power":1,"operations":[{"_of":"image_mask"}]})",
                       "missing field `mask`"}),
    [](const auto &info) { return std::string(info.param.name); });

// Checks what the reader fills in by itself. The test has this meaning just as long as
// kSorvekMinimal leaves the checked keys out; once one is added to the sample, its line tests the
// value read and no longer the default.
TEST(DocumentReading, DefaultsOfAnOmittedRoot)
{
    auto r = gen_sorvek::read_settings(parsed(samples::kSorvekMinimal));
    // ASSERT ends the test at this point, so nothing below takes a value from a failed read.
    ASSERT_TRUE(r.ok()) << r.error();
    const auto &s = r.value();
    EXPECT_EQ(s.rotary.kind, settings::RotaryType::Kind::None);
    EXPECT_EQ(s.svg_origin.kind, settings::SvgOrigin::Kind::Zero);
    EXPECT_EQ(s.generic_font_families.kind, settings::GenericFontFamilies::Kind::SystemDefaults);
    EXPECT_FALSE(s.job_alignment.has_value());
    EXPECT_FALSE(s.injection.has_value());
    EXPECT_TRUE(s.debug.flags.empty());
    // Guards the index below: an empty list reads without error, as EmptyProcessesReads shows, so
    // a successful read does not prove that there is a first process.
    ASSERT_EQ(s.processes.size(), 1u);
    // std::get throws if the first process is of another kind, so the sample has to begin with a
    // vector process. The reference points into r, which must stay alive while v is used.
    const auto &v = std::get<gen_sorvek::VectorProcessGeneric>(s.processes[0].value);
    EXPECT_TRUE(v.enabled);
    EXPECT_TRUE(v.optimize_cycles);
    EXPECT_EQ(v.spf.speed, 50);
}

// An alignment is kept when it is enabled and also names a centering point. Otherwise the reader
// reports success and leaves the field empty, so a caller cannot tell a disabled alignment from an
// incomplete one.
TEST(DocumentReading, JobAlignmentOptionRules)
{
    auto read = [](const char *alignment) {
        auto r = gen_legacy::read_settings(parsed(patched(Fam::Legacy, std::string(R"({"job_alignment":)") + alignment + "}")));
        // Needed because a failed read also returns an empty optional. Without this check the two
        // EXPECT_FALSE lines below would pass on a document that was refused.
        EXPECT_TRUE(r.ok()) << r.error();
        return r.ok() ? r.value().job_alignment : std::nullopt;
    };
    // A valid centering point does not outweigh enabled being false.
    EXPECT_FALSE(read(R"({"enabled":false,"centering_point":"top_left"})").has_value());
    EXPECT_FALSE(read(R"({"enabled":true})").has_value());
    auto a = read(R"({"enabled":true,"centering_point":"top_left"})");
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->centering_point, settings::CenteringPoint::TopLeft);
    // The offset is optional and does not decide whether the alignment is kept.
    EXPECT_FALSE(a->offset.has_value());
}

// Reads the text, writes it, reads that and writes again. The written text is not compared with
// the sample, because the writer has its own forms for numbers and units. A key that the reader
// ignores is absent from both values and goes unnoticed here, so that needs a test of its own.
template <class Reader, class Writer>
void expectRoundTrip(const char *text, Reader read, Writer write)
{
    auto first = read(parsed(text));
    // ASSERT leaves this function but not the test that called it, so a later call in the same
    // test still runs.
    ASSERT_TRUE(first.ok()) << first.error();
    const std::string written = write(first.value());
    auto second = read(parsed(written));
    ASSERT_TRUE(second.ok()) << second.error() << "\n" << written;
    // Catches a field that the writer drops or changes, as far as the settings type's operator==
    // compares it.
    EXPECT_TRUE(first.value() == second.value()) << written;
    // The written form has to be stable: writing it again gives the same characters. This also
    // notices differences in text that operator== does not see.
    EXPECT_EQ(write(second.value()), written);
}

TEST(SettingsRoundTrip, ProcessesFamily)
{
    // Functions are passed by name and their types deduced, so neither may be an overload set. A
    // second read_settings or serialize in the namespace would stop this call from compiling.
    expectRoundTrip(samples::kProcessesFull, gen_processes::read_settings, gen_processes::serialize);
    expectRoundTrip(samples::kProcessesMinimal, gen_processes::read_settings, gen_processes::serialize);
}
TEST(SettingsRoundTrip, LegacyFamily) { expectRoundTrip(samples::kLegacyFull, gen_legacy::read_settings, gen_legacy::serialize); }
TEST(SettingsRoundTrip, SorvekFamily) { expectRoundTrip(samples::kSorvekFull, gen_sorvek::read_settings, gen_sorvek::serialize); }
TEST(SettingsRoundTrip, K5Family) { expectRoundTrip(samples::kK5Full, gen_k5::read_settings, gen_k5::serialize); }

// Looks for literal fragments of the output, so key order, quoting and number forms are all fixed
// by it. The round trip tests cannot do this, since they accept any form that reads back equal.
TEST(SettingsWriter, WritesDeclaredOrderAndValueForms)
{
    auto r = gen_processes::read_settings(parsed(samples::kProcessesFull));
    ASSERT_TRUE(r.ok()) << r.error();
    const std::string text = gen_processes::serialize(r.value());
    // Root keys in declared order; flags in a fixed order, each once.
    EXPECT_EQ(text.find(R"({"job_name":"Full \"job\"","firmware_version":"2.1.0","svg_origin":{"_of":"custom","x":"25.4","y":"2.5"})"), 0u) << text;
    // The three closing braces end the bounds, debug and the root object, so this also requires
    // debug to be the last root key.
    EXPECT_NE(text.find(R"("debug":{"flags":["allow_empty_processes","json_process_svgs"],"custom_trace_bounds":{"x":"0","y":"0","width":"25.4","height":"10"}}})"),
              std::string::npos) << text;
    // Speed, power and frequency are strings with their unit attached, while passes is a bare
    // number and the angle keeps its fraction as 45.0. The pattern's type is written ahead of its
    // laser parameters.
    EXPECT_NE(text.find(R"("pattern_type":{"_of":"s_sweep","spacing":"2.54","angle":45.0},"speed":"20mm/s","power":"30%","frequency":"30000Hz","passes":2)"),
              std::string::npos) << text;
    EXPECT_NE(text.find(R"("autofocus":{"_of":"plunger","custom_position":{"x":"3","y":"4"}})"), std::string::npos) << text;
    // The enabled key has to be in the output: a job_alignment without it is refused on reading
    // with a missing field error, as AlignmentWithoutEnabled shows.
    EXPECT_NE(text.find(R"("job_alignment":{"enabled":true,"centering_point":"center_center","offset":{"x":"1","y":"2"}})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("injection":{"start":"G0E","end":"Ew"})"), std::string::npos) << text;
    // The duration is written without a unit and the frequencies with Hz, with no larger unit even
    // for 4000000Hz.
    EXPECT_NE(text.find(R"("laser_profile":{"_of":"fiber_waveform","waveforms":[{"duration":"200","min_frequency":"1000Hz","max_frequency":"4000000Hz"}]})"),
              std::string::npos) << text;
    EXPECT_NE(text.find(R"({"_of":"map","value_map":[[0.0,1.0],[0.5,0.25]],"interpolate_type":{"_of":"nearest_below","min":0.1}})"), std::string::npos) << text;
}

// Writing and reading are not symmetric here: once append_backstop_process has run, the serialized
// text can no longer be read back. Settings that are to be stored and loaded again must be
// serialized before that call.
TEST(SettingsWriter, BackstopProcessIsWrittenWithItsTagAndRefusedOnReading)
{
    auto r = gen_k5::read_settings(parsed(samples::kK5Minimal));
    ASSERT_TRUE(r.ok());
    // A copy, so that the append below changes s and leaves the result in r as it was read.
    auto s = r.value();
    settings::append_backstop_process(s);
    ASSERT_EQ(s.processes.size(), 2u);
    EXPECT_EQ(s.processes[1].kind(), settings::ProcessKind::Backstop);
    EXPECT_FALSE(s.processes[1].enabled());
    const std::string text = gen_k5::serialize(s);
    // The brackets at the end show that the process is the last in the list and that nothing
    // follows its filter. Its disabled state is therefore not written.
    EXPECT_NE(text.find(R"({"_of":"backstop_process","name":"backstop process","filter":{"_of":"all_filter"}}])"), std::string::npos) << text;
    auto again = gen_k5::read_settings(parsed(text));
    // Stops the test if the text reads after all, so that error() is asked for only after a
    // failure.
    ASSERT_FALSE(again.ok());
    EXPECT_EQ(again.error(), "unknown variant `backstop_process`, expected `vector_process` or `hatch_process`");
}

// One row for a single hatch pattern, tried inside an otherwise valid process so that the pattern
// alone decides the outcome.
struct PatternCase
{
    const char *name;
    Fam fam;
    const char *pattern;
    const char *error;
};

class HatchPatterns : public ::testing::TestWithParam<PatternCase> {};

// Speed, power and frequency lie flat in the pattern object next to name and passes. When keys of
// both groups are missing, the pattern's own come first: without name and speed, the missing name
// is reported.
TEST_P(HatchPatterns, ReadTheirLaserParametersBesideTheirOwnKeys)
{
    const auto &c = GetParam();
    const std::string process = std::string(R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,"patterns":[)") +
                                c.pattern + "]}";
    // Goes through patched without the process flag, which swaps the whole list for this one
    // process.
    EXPECT_EQ(readError(c.fam, patched(c.fam, "{\"processes\":[" + process + "]}")), c.error);
}

// The same value can read in one family and fail in another. A speed of "20mm/s" reads for
// Processes and is refused by K5, which takes 0.5 as a speed but not 50.5 as a power. Legacy holds
// the frequency in 16 bits, so "5kHz" fits while "70kHz" comes to 70000 and exceeds 65535; passes
// of 70000 fail on the same limit with the plain u16 message. Legacy also ignores a waveform of 3
// and the unknown key comment.
INSTANTIATE_TEST_SUITE_P(
    Families, HatchPatterns,
    ::testing::Values(
        PatternCase{"ProcessesAbsolute", Fam::Processes, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"speed":"20mm/s","power":50,"frequency":"20kHz"})", ""},
        PatternCase{"K5WaveformDuration", Fam::K5, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"speed":1,"power":1,"frequency":1,"waveform":"200ns"})",
                    "Matching variant not found"},
        PatternCase{"K5SpeedUnit", Fam::K5, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"speed":"20mm/s","power":1,"frequency":1})",
                    "Matching variant not found"},
        PatternCase{"K5PowerFraction", Fam::K5, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"speed":0.5,"power":50.5,"frequency":1})",
                    "data did not match any variant of untagged enum StringOrNumber"},
        PatternCase{"MissingSpeed", Fam::Sorvek, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"power":1,"frequency":1})", "missing field `speed`"},
        PatternCase{"MissingPowerAndFrequency", Fam::Sorvek, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"speed":1})", "missing field `power`"},
        PatternCase{"MissingNameAndSpeed", Fam::Legacy, R"({"pattern_type":{"_of":"outline"},"passes":1,"power":1,"frequency":10})", "missing field `name`"},
        PatternCase{"MissingTypeAndPasses", Fam::Legacy, R"({"name":"P","power":1,"speed":1,"frequency":10})", "missing field `pattern_type`"},
        PatternCase{"EnabledYes", Fam::Legacy, R"({"name":"P","enabled":"yes","pattern_type":{"_of":"outline"},"passes":1,"speed":1,"power":1,"frequency":10})",
                    "invalid type: string \"yes\", expected a boolean"},
        PatternCase{"PassesTooLarge", Fam::Legacy, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":70000,"speed":1,"power":1,"frequency":10})",
                    "invalid value: integer `70000`, expected u16"},
        PatternCase{"LegacyWaveformDropped", Fam::Legacy,
                    R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"speed":1,"power":1,"frequency":"5kHz","waveform":3,"comment":"x"})", ""},
        PatternCase{"LegacyFrequencyOverflow", Fam::Legacy, R"({"name":"P","pattern_type":{"_of":"outline"},"passes":1,"speed":1,"power":1,"frequency":"70kHz"})",
                    "Frequency does not fit in 16 bits (at most 65535Hz): 70kHz"},
        PatternCase{"SweepHyphen", Fam::K5, R"({"name":"P","pattern_type":{"_of":"s-sweep","spacing":1,"angle":0},"passes":1,"speed":1,"power":1,"frequency":1})",
                    "unknown variant `s-sweep`, expected one of `sweep`, `s_sweep`, `unidirectional`, `outline`"}),
    [](const auto &info) { return std::string(info.param.name); });
