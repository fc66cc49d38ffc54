#include "members/talvex-print-api/src/settings/sharedwriters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace settings;

namespace {
std::string written(const std::function<void(JsonWriter &)> &write)
{
    JsonWriter w;
    write(w);
    return w.take();
}
} // namespace

struct WriterCase
{
    const char *name;
    std::function<void(JsonWriter &)> write;
    const char *json;
};

class SharedWriters : public ::testing::TestWithParam<WriterCase> {};

TEST_P(SharedWriters, WriteCompactJson)
{
    EXPECT_EQ(written(GetParam().write), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SharedWriters,
    ::testing::Values(
        WriterCase{"Sweep", [](auto &w) { write_hatch_pattern_type(w, {HatchPatternType::Kind::Sweep, 0.1f, 45}); },
                   R"({"_of":"sweep","spacing":"0.1","angle":45.0})"},
        WriterCase{"Outline", [](auto &w) { write_hatch_pattern_type(w, {HatchPatternType::Kind::Outline, 3, 4}); }, R"({"_of":"outline"})"},
        WriterCase{"NotANumber", [](auto &w) { write_hatch_pattern_type(w, {HatchPatternType::Kind::SweepConnected, std::nanf(""), std::nanf("")}); },
                   R"({"_of":"s_sweep","spacing":"NaN","angle":null})"},
        WriterCase{"CustomOrigin", [](auto &w) { write_svg_origin(w, {SvgOrigin::Kind::Custom, 10, 2.5f}); }, R"({"_of":"custom","x":"10","y":"2.5"})"},
        WriterCase{"PlungerAlone", [](auto &w) { write_autofocus(w, {AutofocusKind::Plunger, std::nullopt}); }, R"({"_of":"plunger"})"},
        WriterCase{"PlungerAt", [](auto &w) { write_autofocus(w, {AutofocusKind::Plunger, Position{3, 4}}); },
                   R"({"_of":"plunger","custom_position":{"x":"3","y":"4"}})"},
        WriterCase{"NoAlignment", [](auto &w) { write_job_alignment_option(w, std::nullopt); }, R"({"enabled":false})"},
        WriterCase{"Alignment", [](auto &w) { write_job_alignment_option(w, JobAlignment{CenteringPoint::CenterCenter, std::nullopt}); },
                   R"({"enabled":true,"centering_point":"center_center"})"},
        WriterCase{"NamedFonts",
                   [](auto &w) {
                       GenericFontFamilies g;
                       g.kind = GenericFontFamilies::Kind::Named;
                       g.serif_family = "S\"";
                       g.sans_serif_family = "A";
                       g.cursive_family = "C";
                       g.fantasy_family = "F";
                       g.monospace_family = "M\n";
                       write_generic_font_families(w, g);
                   },
                   R"({"_of":"named","serif_family":"S\"","sans_serif_family":"A","cursive_family":"C","fantasy_family":"F","monospace_family":"M\n"})"},
        WriterCase{"Rectangle", [](auto &w) { write_rectangle(w, {0, 0.1f, 1e20f, 2}); },
                   R"({"x":"0","y":"0.1","width":"100000000000000000000","height":"2"})"},
        WriterCase{"ThreeJaw", [](auto &w) { write_rotary_type(w, {RotaryType::Kind::ThreeJaw, 50}); }, R"({"_of":"three_jaw","diameter":"50"})"},
        WriterCase{"EmptyWaveformProfile",
                   [](auto &w) {
                       MachineCharacteristics mc;
                       mc.laser_profile = LaserProfile{LaserProfile::Kind::FiberWaveform, 0, 0, {}};
                       write_machine_characteristics(w, mc);
                   },
                   R"({"laser_profile":{"_of":"fiber_waveform"}})"},
        WriterCase{"EmptyCharacteristics", [](auto &w) { write_machine_characteristics(w, {}); }, "{}"},
        WriterCase{"DebugEmpty", [](auto &w) { write_debug_flag_container(w, {}); }, "{}"},
        WriterCase{"PclInjectionUnpadded", [](auto &w) { write_process_pcl_injection(w, {Bytes{0x1b, '*'}, std::nullopt}); }, R"({"start":"Gyo"})"},
        WriterCase{"K5Laser", [](auto &w) {
                       w.begin_object();
                       write_spf_fields(w, SpfwK5{12.5f, 80, 30, 4});
                       w.end_object();
                   },
                   R"({"speed":"12.5%","power":"80%","frequency":"30%","waveform":"4"})"},
        WriterCase{"LegacyVector", [](auto &w) {
                       w.begin_object();
                       write_spf_fields(w, SpfLegacyVector{50, 60, 5000});
                       w.end_object();
                   },
                   R"({"speed":"50%","power":"60%","frequency":"5000Hz"})"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(UnitTexts, TypedValuesTakeTheirVariantsForm)
{
    using S = SpeedDecimalPercentOrAbsolute;
    using F = FrequencyDecimalPercentOrAbsolute;
    using W = WaveformIndexOrAbsolute;
    EXPECT_EQ(speed_text({S::Kind::Range, 12.5f}), "12.5%");
    EXPECT_EQ(speed_text({S::Kind::Absolute, 250}), "250mm/s");
    EXPECT_EQ(frequency_text({F::Kind::Range, 20}), "20%");
    EXPECT_EQ(frequency_text({F::Kind::Absolute, 20000}), "20000Hz");
    EXPECT_EQ(waveform_text({W::Kind::Range, 3, 0}), "3");
    EXPECT_EQ(waveform_text({W::Kind::Absolute, 0, 200}), "200ns");
    EXPECT_EQ(waveform_debug_text({W::Kind::Range, 7, 0}), "Range(7)");
    EXPECT_EQ(waveform_debug_text({W::Kind::Absolute, 0, 20}), "Absolute(20.0)");
    EXPECT_EQ(laser_type_display(LaserType::Blue), "Blue");
    EXPECT_EQ(optional_laser_type_display(std::nullopt), "None");
    EXPECT_EQ(optional_laser_type_display(LaserType::Fiber), "Some(Fiber)");
    EXPECT_EQ(process_kind_display(ProcessKind::Backstop), "Backstop");
}
