/*
 * Checks the rules that settings must meet for a given machine model, and the exact text of the
 * reports. Small tables cover the single rules: value ranges, speeds and frequencies against a
 * machine's characteristics, and laser types. Larger tests patch a minimal sample, read it with
 * the family's reader, validate it and compare the complete report, so the order of the lines
 * matters as well. Models are named by index, and the expected texts depend on what the model at
 * that index supports.
 */
#include "members/talvex-print-api/src/generators/gen_k5/settingschecks.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingschecks.h"
#include "members/talvex-print-api/src/settings/laserlists.h"
#include "tests/members/talvex-print-api/src/settings/settingssamples.h"

#include <gtest/gtest.h>

using namespace validation;
using namespace settings;

namespace {

// Reads the optional without a check, so the index must be one that exists, 0 to 28.
MachineModel model(std::uint32_t i) { return *MachineModel::from_index(i); }

// Continues with a null document after a parse error, which has already marked the test as failed.
Json parsed(const std::string &text)
{
    auto r = parse_json(text);
    EXPECT_TRUE(r.ok()) << r.error();
    return r.ok() ? r.value() : Json();
}

// Sets the root keys first, then those of the first process, replacing each value whole. The
// pointer to the first process is taken before the root patch runs, so a caller either replaces
// the process list or patches its first process, not both.
std::string patchedText(const char *base, const std::string &rootPatch, const std::string &processPatch = "{}")
{
    Json doc = parsed(base);
    for (auto [patch, target] : {std::pair{parsed(rootPatch), &doc}, std::pair{parsed(processPatch), &doc["processes"][0]}})
        for (auto it = patch.begin(); it != patch.end(); ++it)
            (*target)[it.key()] = it.value();
    return doc.dump();
}

// Runs the whole way from patched text to report. An empty string means that nothing was reported,
// and "unreadable" means the reader refused the document, so that case cannot pass for a valid
// one.
std::string processesReport(std::uint32_t index, const std::string &root, const std::string &process = "{}")
{
    auto s = gen_processes::read_settings(parsed(patchedText(samples::kProcessesMinimal, root, process)));
    EXPECT_TRUE(s.ok()) << s.error();
    if (!s.ok())
        return "unreadable";
    auto report = gen_processes::validate_machine_capabilities(s.value(), model(index));
    return report ? report->text() : "";
}

// Same path for the k5 family, with the model fixed to 15. The validator here returns a report in
// every case, and its text is empty when no rule is broken.
std::string k5Report(const std::string &root, const std::string &process = "{}")
{
    auto s = gen_k5::read_settings(parsed(patchedText(samples::kK5Minimal, root, process)));
    EXPECT_TRUE(s.ok()) << s.error();
    return s.ok() ? gen_k5::validate(s.value(), model(15)).text() : "unreadable";
}

} // namespace

TEST(MachineModels, IndexBeyondTheModelsIsRefused)
{
    // The models end at 28, so 29 is the first index refused. The largest 32-bit value is tried as
    // well.
    EXPECT_TRUE(MachineModel::from_index(28).has_value());
    EXPECT_FALSE(MachineModel::from_index(29).has_value());
    EXPECT_FALSE(MachineModel::from_index(0xFFFFFFFFu).has_value());
    EXPECT_EQ(MachineModel::unknown_index_text(29), "Unknown machine model index: 29");
    // A model has two names and the messages use both: index 1 appears as vanta32 in the air
    // assist message and as Vanta32 in the one about laser types.
    EXPECT_EQ(model(13).text_name(), "k700_4x4");
    EXPECT_EQ(model(16).display_name(), "Sorvek32R7");
    EXPECT_EQ(model(28).family(), GeneratorFamily::Legacy);
    EXPECT_EQ(model(15).family(), GeneratorFamily::K5);
    EXPECT_EQ(model(20).family(), GeneratorFamily::Sorvek);
    EXPECT_EQ(model(14).family(), GeneratorFamily::Processes);
    // The sources are compared as an ordered list, so their order counts too.
    EXPECT_EQ(model(0).laser_sources(), (std::vector<LaserType>{LaserType::CO2, LaserType::Fiber, LaserType::Blue}));
    EXPECT_EQ(model(19).laser_sources(), (std::vector<LaserType>{LaserType::Fiber}));
    EXPECT_FALSE(model(1).has_air_assist());
    EXPECT_TRUE(model(25).has_air_assist());
    EXPECT_FALSE(model(15).has_beziers());
    EXPECT_FALSE(model(13).has_plunger());
}

struct RangeCase
{
    const char *name;
    // The lambdas in the table take auto, and this type fixes their argument to a
    // ValidationReport.
    std::function<void(ValidationReport &)> check;
    const char *text;
};

class RangeChecks : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeChecks, AtTheEdges)
{
    // Each case starts with an empty report, so the text holds just the lines of its own check.
    ValidationReport r;
    GetParam().check(r);
    EXPECT_EQ(r.text(), GetParam().text);
}

namespace {
// The checks append the field's name to this path, which gives the messages their "spfw." prefix.
const FieldPath kSpfw = FieldPath().key("spfw");
SpfLegacyVector legacy(std::uint16_t s, std::uint16_t p, std::uint16_t f) { return {s, p, f}; }
// The waveform is optional, and left out it is not checked.
SpfwK5 k5spf(float s, std::uint16_t p, float f, std::optional<std::uint16_t> w = std::nullopt) { return {s, p, f, w}; }
// Speed and frequency each carry their kind, percent or absolute, because only a percent value has
// a fixed range.
SpfwProcessesVector newest(SpeedDecimalPercentOrAbsolute s, float p, FrequencyDecimalPercentOrAbsolute f)
{
    return {s, p, f, std::nullopt};
}
// Short names that keep the rows of the table below readable: R and A for a speed as range or
// absolute value, FR and FA for a frequency.
constexpr auto R = SpeedDecimalPercentOrAbsolute::Kind::Range;
constexpr auto A = SpeedDecimalPercentOrAbsolute::Kind::Absolute;
constexpr auto FR = FrequencyDecimalPercentOrAbsolute::Kind::Range;
constexpr auto FA = FrequencyDecimalPercentOrAbsolute::Kind::Absolute;
} // namespace

// Both edges belong to the range, and lines come out by field name: frequency, power, speed,
// waveform. The K5 speed of 0.01f is slightly below the double 0.01, so the check passes at the
// edge only when the limit is compared as a float. NaN is neither below the minimum nor above the
// maximum and gives no message. An absolute speed of 5000 passes because it is not a percentage,
// and an outline pattern ignores its spacing and angle, even an angle of 999.
INSTANTIATE_TEST_SUITE_P(
    Rules, RangeChecks,
    ::testing::Values(
        RangeCase{"LegacyInside", [](auto &r) { validate_spf(legacy(1, 100, 10), kSpfw, r); }, ""},
        RangeCase{"LegacyUpperEdges", [](auto &r) { validate_spf(legacy(100, 100, 5000), kSpfw, r); }, ""},
        RangeCase{"LegacyOutside", [](auto &r) { validate_spf(legacy(0, 101, 9), kSpfw, r); },
                  "spfw.frequency: Value 9 is less than minimum 10\nspfw.power: Value 101 is greater than maximum 100\n"
                  "spfw.speed: Value 0 is less than minimum 1\n"},
        RangeCase{"LegacyFrequencyAbove", [](auto &r) { validate_spf(legacy(1, 0, 5001), kSpfw, r); },
                  "spfw.frequency: Value 5001 is greater than maximum 5000\n"},
        RangeCase{"LegacyEngraveWithoutFrequency", [](auto &r) { validate_spf(SpfLegacyEngrave{1, 1, std::nullopt}, kSpfw, r); }, ""},
        RangeCase{"SorvekFrequency", [](auto &r) { validate_spf(SpfSorvekVector{1, 1, 0}, kSpfw, r); },
                  "spfw.frequency: Value 0 is less than minimum 1\n"},
        RangeCase{"K5Edges", [](auto &r) { validate_spf(k5spf(0.01f, 100, 1, 15), kSpfw, r); }, ""},
        RangeCase{"K5Outside", [](auto &r) { validate_spf(k5spf(0.005f, 0, 0.5f, 16), kSpfw, r); },
                  "spfw.frequency: Value 0.5 is less than minimum 1\nspfw.speed: Value 0.005 is less than minimum 0.01\n"
                  "spfw.waveform: Value 16 is greater than maximum 15\n"},
        RangeCase{"K5SpeedAbove", [](auto &r) { validate_spf(k5spf(100.5f, 0, 100), kSpfw, r); },
                  "spfw.speed: Value 100.5 is greater than maximum 100\n"},
        RangeCase{"NewestPowerNegative", [](auto &r) { validate_spf(newest({R, 50}, -1, {FR, 50}), kSpfw, r); },
                  "spfw.power: Value -1 is less than minimum 0\n"},
        RangeCase{"NewestSpeedBelow", [](auto &r) { validate_spf(newest({R, 0.005f}, 0, {FR, 50}), kSpfw, r); },
                  "spfw.speed: Value 0.005 is less than minimum 0.01\n"},
        RangeCase{"NewestSpeedAbove", [](auto &r) { validate_spf(newest({R, 150}, 0, {FR, 100}), kSpfw, r); },
                  "spfw.speed: Value 150 is greater than maximum 100\n"},
        RangeCase{"NewestAbsoluteUnchecked", [](auto &r) { validate_spf(newest({A, 5000}, 0, {FA, 0.5f}), kSpfw, r); }, ""},
        RangeCase{"NewestNaNPasses", [](auto &r) { validate_spf(newest({R, std::nanf("")}, 0, {FR, 1}), kSpfw, r); }, ""},
        RangeCase{"HatchTypeEdges", [](auto &r) { validate_hatch_pattern_type({HatchPatternType::Kind::Sweep, 25.4f, -360}, FieldPath(), r); }, ""},
        RangeCase{"HatchTypeOutside",
                  [](auto &r) { validate_hatch_pattern_type({HatchPatternType::Kind::Sweep, 0.0001f, 361}, FieldPath().key("pattern_type"), r); },
                  "pattern_type.angle: greater than 360\npattern_type.spacing: lower than 0.000254\n"},
        RangeCase{"HatchOutlineUnchecked", [](auto &r) { validate_hatch_pattern_type({HatchPatternType::Kind::Outline, 0, 999}, FieldPath(), r); }, ""}),
    [](const auto &info) { return std::string(info.param.name); });

struct CharacteristicsCase
{
    const char *name;
    std::function<std::optional<std::string>(const MachineCharacteristics &)> check;
    // No value means that the check accepts the input.
    std::optional<std::string> message;
};

class CharacteristicsChecks : public ::testing::TestWithParam<CharacteristicsCase> {};

namespace {
// Makes a machine with the given laser. The limits all differ, so the numbers in a message show
// which one was used: 500 for fiber engraving, 200 for stamps, 1000 for CO2 vectors and 800 for
// blue ones, with 10 as the common minimum.
MachineCharacteristics characteristics(LaserProfile::Kind kind)
{
    MachineCharacteristics mc;
    mc.machine_profile = MachineProfile{10, 400, 500, 300, 200, 1000, 900, 800};
    LaserProfile lp;
    lp.kind = kind;
    lp.min_frequency = 20000;
    lp.max_frequency = 60000;
    // Each entry is a duration with its lowest and highest frequency. The tests use the second
    // one, 200 with 3000 to 4000. The last two bring the list to four entries, so index 4 is the
    // first one beyond it.
    if (kind == LaserProfile::Kind::FiberWaveform)
        lp.waveforms = {{100, 1000, 2000}, {200, 3000, 4000}, {300, 0, 1}, {400, 0, 1}};
    mc.laser_profile = lp;
    return mc;
}
// Selects a waveform by its position in the list, counted from 0.
WaveformIndexOrAbsolute index(std::uint16_t i) { return {WaveformIndexOrAbsolute::Kind::Range, i, 0}; }
// Selects a waveform by its duration, which has to match an entry of the list within a small
// tolerance.
WaveformIndexOrAbsolute duration(float d) { return {WaveformIndexOrAbsolute::Kind::Absolute, 0, d}; }
} // namespace

TEST_P(CharacteristicsChecks, GiveMessages)
{
    // Every case is handed the CO2 machine. Cases about fiber or blue lasers ignore it where the
    // laser profile matters and build their own.
    EXPECT_EQ(GetParam().check(characteristics(LaserProfile::Kind::CO2)), GetParam().message);
}

// The speed limit depends on the laser type and on whether a stamp is engraved: 300 is fine for
// CO2 engraving but over the stamp limit of 200. Without a machine profile no speed is refused,
// not even 1e9. The flag passed to check_frequency says whether the value is absolute, and a
// percentage is not held against the limits in Hz. A duration of 200.0005 still finds the entry
// 200, while 200.01 does not.
INSTANTIATE_TEST_SUITE_P(
    Speeds, CharacteristicsChecks,
    ::testing::Values(
        CharacteristicsCase{"FiberAtMin", [](auto &mc) { return check_engrave_speed(mc, 10, LaserType::Fiber, false); }, std::nullopt},
        CharacteristicsCase{"FiberAtMax", [](auto &mc) { return check_engrave_speed(mc, 500, LaserType::Fiber, false); }, std::nullopt},
        CharacteristicsCase{"FiberBelow", [](auto &mc) { return check_engrave_speed(mc, 9.5f, LaserType::Fiber, false); },
                            "Fiber engrave speed out of range: 9.5 (10 - 500)"},
        CharacteristicsCase{"FiberStamp", [](auto &mc) { return check_engrave_speed(mc, 50, LaserType::Fiber, true); },
                            "Stamp/3D engraving is not supported for fiber lasers."},
        CharacteristicsCase{"BlueStamp", [](auto &mc) { return check_engrave_speed(mc, 50, LaserType::Blue, true); },
                            "Stamp/3D engraving is not supported for blue lasers."},
        CharacteristicsCase{"StampUsesItsOwnLimit", [](auto &mc) { return check_engrave_speed(mc, 300, LaserType::CO2, true); },
                            "Stamp/3D engrave speed out of range: 300 (10 - 200)"},
        CharacteristicsCase{"CO2Engrave", [](auto &mc) { return check_engrave_speed(mc, 300, LaserType::CO2, false); }, std::nullopt},
        CharacteristicsCase{"BlueVector", [](auto &mc) { return check_vector_hatch_speed(mc, 800.5f, LaserType::Blue); },
                            "Blue vector/hatch speed out of range: 800.5 (10 - 800)"},
        CharacteristicsCase{"NoProfile", [](auto &) { return check_vector_hatch_speed(MachineCharacteristics{}, 1e9f, LaserType::CO2); },
                            std::nullopt},
        CharacteristicsCase{"CO2FrequencyEdges", [](auto &mc) { return check_frequency(mc, true, 10, std::nullopt); }, std::nullopt},
        CharacteristicsCase{"CO2FrequencyTop", [](auto &mc) { return check_frequency(mc, true, 5000, std::nullopt); }, std::nullopt},
        CharacteristicsCase{"CO2FrequencyBelow", [](auto &mc) { return check_frequency(mc, true, 9.9f, std::nullopt); },
                            "Frequency out of range for CO2 laser: 9.9"},
        CharacteristicsCase{"CO2FrequencyAbove", [](auto &mc) { return check_frequency(mc, true, 5000.5f, std::nullopt); },
                            "Frequency out of range for CO2 laser: 5000.5"},
        CharacteristicsCase{"CO2PercentUnchecked", [](auto &mc) { return check_frequency(mc, false, 1, std::nullopt); }, std::nullopt},
        CharacteristicsCase{"CO2Waveform", [](auto &mc) { return check_frequency(mc, false, 0, index(1)); },
                            "Waveform should not be provided for CO2 lasers."},
        CharacteristicsCase{"FiberRange", [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::Fiber), true, 60001, std::nullopt); },
                            "Frequency out of range for fiber laser: 60001 (20000 - 60000)"},
        CharacteristicsCase{"FiberWaveform", [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::Fiber), false, 0, index(0)); },
                            "Waveform should not be provided for non-waveform fiber lasers."},
        CharacteristicsCase{"BlueWaveform", [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::Blue), false, 0, index(0)); },
                            "Waveform should not be provided for blue lasers."},
        CharacteristicsCase{"WaveformRequired",
                            [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::FiberWaveform), false, 0, std::nullopt); },
                            "Waveform index is required for waveform fiber lasers."},
        CharacteristicsCase{"WaveformDurationNear",
                            [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::FiberWaveform), true, 3500, duration(200.0005f)); },
                            std::nullopt},
        CharacteristicsCase{"WaveformDurationFar",
                            [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::FiberWaveform), true, 3500, duration(200.01f)); },
                            "Invalid waveform duration: 200.01"},
        CharacteristicsCase{"WaveformIndexBeyond",
                            [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::FiberWaveform), false, 0, index(4)); },
                            "Invalid waveform index from waveform value Range(4): 4 (0 - 3)"},
        CharacteristicsCase{"WaveformEmptyList",
                            [](auto &) {
                                // A waveform laser with an empty list has no last index to name,
                                // so the message gives the range as "0 - none" and even index 0 is
                                // refused.
                                MachineCharacteristics mc;
                                mc.laser_profile = LaserProfile{LaserProfile::Kind::FiberWaveform, 0, 0, {}};
                                return check_frequency(mc, false, 0, index(0));
                            },
                            "Invalid waveform index from waveform value Range(0): 0 (0 - none)"},
        CharacteristicsCase{"WaveformFrequency",
                            [](auto &) { return check_frequency(characteristics(LaserProfile::Kind::FiberWaveform), true, 5000, index(1)); },
                            "Frequency out of range for waveform fiber laser: 5000 (3000 - 4000)"}),
    [](const auto &info) { return std::string(info.param.name); });

// Root and process are JSON patches for the minimal sample, and the report is the full text with
// one line per failure.
struct CapabilityCase
{
    const char *name;
    // The index passed to MachineModel::from_index, not a count or a version.
    std::uint32_t model;
    const char *root;
    const char *process;
    const char *report;
};

// The parameterized tests are registered with the prefix "Models/", which keeps them apart from
// the plain tests of the same name further down.
class ProcessesCapabilities : public ::testing::TestWithParam<CapabilityCase> {};

TEST_P(ProcessesCapabilities, ReportEveryFailureInOrder)
{
    const auto &c = GetParam();
    // Compares the whole text, so an extra line, a missing one or a different order fails the
    // test.
    EXPECT_EQ(processesReport(c.model, c.root, c.process), c.report);
}

// Lines about a single process come before those about the list. A laser type that does not fit a
// machine with one source is reported at both places, while blue on Vanta32 is reported for the
// list alone. Being disabled does not spare a process its range checks. In SpeedBeforeFrequency
// both values are out of range, 1001 mm/s over 1000 and 1 MHz over 5000 Hz, yet the speed alone is
// reported. Without a laser profile, as in AbsoluteSpeedChecked, the frequency is not checked at
// all.
INSTANTIATE_TEST_SUITE_P(
    Models, ProcessesCapabilities,
    ::testing::Values(
        CapabilityCase{"Valid", 0, "{}", "{}", ""},
        CapabilityCase{"ThreeLines", 0, R"({"copies":0,"job_name":""})", R"({"cycles":0})",
                       "copies: lower than 1\njob_name: length is lower than 1\nprocesses[0].cycles: lower than 1\n"},
        CapabilityCase{"AirAssistVanta32", 1, "{}", R"({"air_assist":true})",
                       "processes[0].air_assist: Air assist is not available for the specified machine: vanta32\n"},
        CapabilityCase{"AirAssistFalse", 1, "{}", R"({"air_assist":false})", ""},
        CapabilityCase{"PlungerK700", 13, R"({"autofocus":"plunger"})", R"({"laser_type":"fiber"})",
                       "autofocus: The autofocus plunger is not available for the specified machine: k700_4x4\n"},
        CapabilityCase{"FiberOnCO2Machine", 6, "{}", R"({"laser_type":"fiber"})",
                       "processes[0].laser_type: The process laser type (Some(Fiber)) does not match the machine's supported laser type (CO2).\n"
                       "processes: The process laser type (Some(Fiber)) does not match the machine's supported laser type (CO2).\n"},
        CapabilityCase{"NoLaserTypeOnThreeSources", 0, "{}", R"({"laser_type":null})",
                       "processes[0].laser_type: Laser type could not be determined for process either by machine type or by the value specified in the process.\n"
                       "processes: Laser type could not be determined for process either by machine type or by the value specified in the process.\n"},
        CapabilityCase{"BlueOnVanta32", 1, "{}", R"({"laser_type":"blue"})",
                       "processes: The process laser types ([Blue]) contain a laser type that is not supported by the machine (Vanta32).\n"},
        CapabilityCase{"ThicknessMissing", 0, R"({"autofocus":"thickness"})", "{}",
                       "processes: Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. "
                       "Conversely, when auto focus is off, none of the process focus values should be set.\n"},
        CapabilityCase{"ThicknessGivenWithAutofocusOff", 0, "{}", R"({"thickness":2})",
                       "processes: Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. "
                       "Conversely, when auto focus is off, none of the process focus values should be set.\n"},
        CapabilityCase{"BeziersOnK5Index", 15, "{}", R"({"beziers":true,"laser_type":"fiber"})",
                       "processes[0].beziers: Beziers cannot be generated for the specified machine: k5\n"},
        CapabilityCase{"RimOnQuorvi", 21, R"({"rotary":{"_of":"rim"}})", R"({"laser_type":"fiber"})",
                       "rotary: Rotary is available for the specified machine but is configured at the machine, not through the print file: quorvi24\n"},
        CapabilityCase{"RimOnK700NamesRim", 13, R"({"rotary":{"_of":"rim"}})", R"({"laser_type":"fiber"})",
                       "rotary: The rim rotary is not available for the specified machine: k700_4x4\n"},
        CapabilityCase{"ThreeJawOnK700Passes", 14, R"({"rotary":{"_of":"three_jaw","diameter":50}})", R"({"laser_type":"fiber"})", ""},
        CapabilityCase{"RotaryOnK5Index", 15, R"({"rotary":{"_of":"three_jaw","diameter":50}})", R"({"laser_type":"fiber"})",
                       "rotary: Rotary is not available for the specified machine: k5\n"},
        CapabilityCase{"AbsoluteSpeedChecked", 0,
                       R"({"machine_characteristics":{"machine_profile":[10,400,500,300,200,1000,900,800]}})",
                       R"({"speed":"1001mm/s","frequency":"1MHz"})",
                       "processes: CO2 vector/hatch speed out of range: 1001 (10 - 1000)\n"},
        CapabilityCase{"SpeedBeforeFrequency", 0,
                       R"({"machine_characteristics":{"machine_profile":[10,400,500,300,200,1000,900,800],"laser_profile":{"_of":"co2"}}})",
                       R"({"speed":"1001mm/s","frequency":"1MHz"})",
                       "processes: CO2 vector/hatch speed out of range: 1001 (10 - 1000)\n"},
        CapabilityCase{"FrequencyChecked", 0, R"({"machine_characteristics":{"laser_profile":{"_of":"co2"}}})", R"({"frequency":"6kHz"})",
                       "processes: Frequency out of range for CO2 laser: 6000\n"},
        CapabilityCase{"DisabledStillChecked", 0, "{}", R"({"enabled":false,"cycles":0})",
                       "processes[0].cycles: lower than 1\nprocesses: Zero enabled processes found, at least one enabled process is needed.\n"},
        CapabilityCase{"EmptyList", 0, R"({"processes":[]})", "{}",
                       "processes: Zero enabled processes found, at least one enabled process is needed.\nprocesses: length is lower than 1\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProcessesCapabilities, LaserSourceCounts)
{
    // Wraps the types in optionals, since a process may leave its laser type open.
    auto types = [](std::initializer_list<LaserType> list) {
        std::vector<std::optional<LaserType>> out;
        for (LaserType t : list)
            out.emplace_back(t);
        return out;
    };
    // Three sources are too many even though model 0 has all three of them.
    EXPECT_EQ(check_laser_sources(types({LaserType::CO2, LaserType::Fiber, LaserType::Blue}), model(0)),
              "The process laser types ([CO2, Fiber, Blue]) cannot contain more than two sources.");
    // The limit depends on the machine: CO2 with fiber is refused for model 4 and accepted for
    // model 0 below.
    EXPECT_EQ(check_laser_sources(types({LaserType::CO2, LaserType::Fiber}), model(4)),
              "The process laser types ([CO2, Fiber]) cannot contain more than one source.");
    EXPECT_EQ(check_laser_sources(types({LaserType::CO2, LaserType::Fiber}), model(0)), std::nullopt);
    // An empty list breaks no rule here. A missing enabled process is reported by another rule.
    EXPECT_EQ(check_laser_sources(std::vector<LaserTypeCode>{}, model(0)), std::nullopt);
}

TEST(ProcessesCapabilities, EngraveRules)
{
    // Breaks three rules at once on model 13: the 3D dithering, the resolution of 1201 and a fiber
    // engraving without a frequency.
    const std::string engrave = R"({"processes":[{"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"resolution":1201,
        "engrave_direction":"up","dithering":"grayscale_3d","precision_sync":true,"unidirectional":false,"speed":50,"power":50,"laser_type":"fiber"}]})";
    EXPECT_EQ(processesReport(13, engrave),
              "processes[0].dithering: Grayscale 3D dithering is not available for the specified machine: k700_4x4\n"
              "processes[0].resolution: greater than 1200\n"
              "processes[0].spfw: Engrave frequency must be specified for fiber machines and processes.\n");
    // Removes two of the three causes and moves the resolution below the lower edge. With CO2 the
    // missing frequency is no longer an error, so one line remains.
    std::string low = engrave;
    low.replace(low.find("1201"), 4, "49");
    low.replace(low.find("grayscale_3d"), 12, "none");
    low.replace(low.find("\"fiber\""), 7, "\"co2\"");
    EXPECT_EQ(processesReport(0, low), "processes[0].resolution: lower than 50\n");
}

TEST(ProcessesCapabilities, HatchPatternsAllDisabled)
{
    // The process itself is enabled and its single pattern is not, so the message comes from the
    // pattern list and not from the process list.
    const std::string hatch = R"({"processes":[{"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,
        "laser_type":"co2","patterns":[{"name":"P","enabled":false,"pattern_type":{"_of":"outline"},"passes":1,"speed":1,"power":1,"frequency":1}]}]})";
    EXPECT_EQ(processesReport(0, hatch),
              "processes[0].patterns: Zero enabled hatch patterns found, at least one enabled hatch pattern is needed.\n");
    std::string unset = hatch;
    // Cuts out the 16 characters of the key, its value and the comma. A pattern that does not
    // mention "enabled" counts as enabled.
    unset.erase(unset.find("\"enabled\":false,"), 16);
    EXPECT_EQ(processesReport(0, unset), "");
}

TEST(ProcessesCapabilities, NameLengthInBytes)
{
    // The letter takes two bytes in UTF-8, so 128 of them make 256 bytes, one over the limit of
    // 255, although the name has only 128 characters.
    std::string twoByte;
    for (int i = 0; i < 128; ++i)
        twoByte += "\xc3\xa9";
    EXPECT_EQ(processesReport(0, "{\"job_name\":\"" + twoByte + "\"}"), "job_name: length is greater than 255\n");
    EXPECT_EQ(processesReport(0, "{\"job_name\":\"" + std::string(255, 'a') + "\"}"), "");
}

TEST(K5Checks, CollectEveryRuleInOrder)
{
    EXPECT_EQ(k5Report("{}"), "");
    // The empty list breaks two rules and gives two lines for the same field, the missing enabled
    // process first.
    EXPECT_EQ(k5Report(R"({"processes":[]})"),
              "processes: Zero enabled processes found, at least one enabled process is needed.\nprocesses: length is lower than 1\n");
    // The speed stands directly in the process but is reported as spfw.speed, the place where the
    // read settings keep it.
    EXPECT_EQ(k5Report(R"({"copies":0,"job_name":""})", R"({"cycles":0,"speed":0.005,"name":""})"),
              "copies: lower than 1\njob_name: length is lower than 1\nprocesses[0].cycles: lower than 1\n"
              "processes[0].name: length is lower than 1\nprocesses[0].spfw.speed: Value 0.005 is less than minimum 0.01\n");
    // All disabled: the focus rule is not reported.
    EXPECT_EQ(k5Report("{}", R"({"enabled":false,"focus":2})"),
              "processes: Zero enabled processes found, at least one enabled process is needed.\n");
    // The sample gives no focus value, so turning autofocus on is enough to break the rule.
    EXPECT_EQ(k5Report(R"({"autofocus":true})"),
              "processes: Encountered an unexpected process value for focus. When auto focus is turned on, all process focus values must be set. "
              "Conversely, when auto focus is off, none of the process focus values should be set.\n");
    // With a focus set in the one process, the same root patch is accepted.
    EXPECT_EQ(k5Report(R"({"autofocus":true})", R"({"focus":1})"), "");
}

TEST(LaserTypeLists, ResolveAgainstTheMachine)
{
    auto legacy = gen_legacy::read_settings(parsed(samples::kLegacyFull));
    ASSERT_TRUE(legacy.ok()) << legacy.error();
    const auto codes = legacy_process_laser_types(legacy.value().processes);
    EXPECT_EQ(codes, (std::vector<LaserTypeCode>{3, 3, 3}));
    // Code 3 is filled in from the machine. Model 23 has a single source, so all three processes
    // become 0.
    auto single = resolve_process_laser_types(codes, model(23));
    ASSERT_TRUE(std::holds_alternative<std::vector<LaserTypeCode>>(single));
    EXPECT_EQ(std::get<0>(single), (std::vector<LaserTypeCode>{0, 0, 0}));
    // The same codes fail on model 16, where the machine offers no single answer.
    auto several = resolve_process_laser_types(codes, model(16));
    // The result is either the list of codes, at index 0, or a message, at index 1. Reading the
    // wrong one throws std::bad_variant_access.
    EXPECT_EQ(std::get<1>(several), "Laser type could not be determined for process either by machine type or by the value specified in the process.");

    auto sorvek = gen_sorvek::read_settings(parsed(samples::kSorvekFull));
    ASSERT_TRUE(sorvek.ok()) << sorvek.error();
    const auto sorvekCodes = sorvek_process_laser_types(sorvek.value().processes);
    EXPECT_EQ(sorvekCodes, (std::vector<LaserTypeCode>{1, 0, 3}));
    // The first process carries code 1, the fiber laser named in the message, and model 18
    // supports CO2. One mismatch is enough to give a message in place of the list.
    auto mismatch = resolve_process_laser_types(sorvekCodes, model(18));
    EXPECT_EQ(std::get<1>(mismatch), "The process laser type (Some(Fiber)) does not match the machine's supported laser type (CO2).");
    // With no processes there is nothing to resolve, and the result is an empty list and not a
    // message.
    EXPECT_TRUE(resolve_process_laser_types({}, model(0)).index() == 0);
}

TEST(EngraveFrequencyRule, ByResolvedLaserType)
{
    // The first argument says whether a frequency was given. With no resolved type passed in, the
    // machine decides: model 19 has fiber as its one source and demands a frequency, while model
    // 23 refuses one.
    EXPECT_EQ(check_engrave_frequency(false, model(19), std::nullopt), "Engrave frequency must be specified for fiber machines and processes.");
    EXPECT_EQ(check_engrave_frequency(true, model(23), std::nullopt), "Engrave frequency cannot be specified for non-fiber machines and processes.");
    EXPECT_EQ(check_engrave_frequency(true, model(19), std::nullopt), std::nullopt);
}
