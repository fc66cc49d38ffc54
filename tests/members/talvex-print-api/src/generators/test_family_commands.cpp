/*
 * Pins the exact PCL and HP-GL/2 bytes that the K5, Sorvek and legacy command builders produce for
 * small hand-made jobs. PCL builders are compared as whole strings, or by a prefix, suffix or
 * fragment where the rest does not matter. HP-GL builders take a language state and give back
 * bytes together with the next state, so several checks look at both. The Sorvek and legacy tests
 * change one job step by step, so each expectation depends on the assignments above it and the
 * order of the lines matters.
 */
#include <string>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/gen_k5/k5_commands.h"
#include "members/talvex-print-api/src/generators/gen_legacy/legacy_dialect.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/sorvek_commands.h"

namespace {

using namespace talvex;
using gen_legacy::LegacyJobValues;
using gen_sorvek::SorvekJobValues;

// Starting state for the HP-GL builders. Its last command is PD, not None, so a builder that
// resets the state can be told from one that hands it back untouched.
const LanguageState kHpgl{true, LanguageState::Language::HPGL, LanguageState::Command::PD};

TEST(K5, PclJobHeader)
{
    // The bounds are left, top, right, bottom. T and S carry the right and bottom edges at 10000
    // per inch (30 / 25.4 * 10000 = 11811), while the z command carries origin and size at 40 per
    // mm: 10 gives 400, and the width 30 - 10 = 20 gives 800.
    EXPECT_EQ(gen_k5::pcl_job_header(2, BoundsMm{10, 20, 30, 60}),
        "\x1b*v0A\x1b&u10000D\x1b*t10000R\x1b*r11811T\x1b*r23622S\x1b*z400x800y800w1600H\x1b*r0F\x1b&l2X\x1b*r1A\x1b*rC");
    // Bounds that are not numbers must come out as zeros, never as text such as "nan" inside a
    // command.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(gen_k5::pcl_job_header(1, BoundsMm{nan, nan, nan, nan}),
        "\x1b*v0A\x1b&u10000D\x1b*t10000R\x1b*r0T\x1b*r0S\x1b*z0x0y0w0H\x1b*r0F\x1b&l1X\x1b*r1A\x1b*rC");
}

TEST(K5, HpglBuilders)
{
    // 15 and 13 select different extents but the same scale: 24384 plotter units at 1016 per inch
    // are 24 inches, matched to 240000 user units, or 10000 per inch. For 13 it is 4 inches, 4064
    // to 40000.
    auto s = gen_k5::hpgl_k5::scaling_commands(15, kHpgl);
    EXPECT_EQ(s.bytes, ";IP0.000,0.000,24384.000,24384.000;SC0.000,240000.000,0.000,240000.000");
    EXPECT_EQ(s.state.last_command, LanguageState::Command::None);
    EXPECT_EQ(gen_k5::hpgl_k5::scaling_commands(13, kHpgl).bytes, ";IP0.000,0.000,4064.000,4064.000;SC0.000,40000.000,0.000,40000.000");

    EXPECT_EQ(gen_k5::hpgl_k5::focus_commands(false, 0.0f, kHpgl).bytes, ";WF0;WC0");
    // A negative focus is written as a flat -1, not converted: -0.1 mm would be about -4
    // thousandths of an inch. A positive one is converted, 1 mm giving 39.
    EXPECT_EQ(gen_k5::hpgl_k5::focus_commands(false, -0.1f, kHpgl).bytes, ";WF-1");
    EXPECT_EQ(gen_k5::hpgl_k5::focus_commands(true, 1.0f, kHpgl).bytes, ";WC39");
    auto none = gen_k5::hpgl_k5::focus_commands(false, std::nullopt, kHpgl);
    EXPECT_EQ(none.bytes, "");
    EXPECT_EQ(none.state, kHpgl);
    // Empty bytes do not imply an unchanged state: a repeated negative focus writes nothing yet
    // resets the last command, whereas a missing focus returns the state as it came.
    auto neg_repeat = gen_k5::hpgl_k5::focus_commands(true, -1.0f, kHpgl);
    EXPECT_EQ(neg_repeat.bytes, "");
    EXPECT_EQ(neg_repeat.state.last_command, LanguageState::Command::None);

    gen_k5::K5LaserParameters p{100.5f, 80, 20, 3};
    EXPECT_EQ(gen_k5::hpgl_k5::process_header(false, 2.5f, p, kHpgl).bytes, ";WF98;WC98;ZS100.50;YP80;XR20.00;YW3");
}

SorvekJobValues sorvek_job()
{
    SorvekJobValues j;
    j.engrave_resolution = 500;
    j.copies = 1;
    j.direction_down = true;
    j.process_count = 1;
    return j;
}

TEST(Sorvek, JobHeader)
{
    auto j = sorvek_job();
    // The fraction is dropped, not rounded: 100 mm at 500 per inch is 1968.504, written as 1968.
    EXPECT_EQ(*gen_sorvek::pcl_sorvek::job_header(j, BoundsMm{0, 0, 100, 50}, false, false),
        "\x1b*v0A\x1b&u500D\x1b*t500R\x1b&y0V\x1b&y0T\x1b&y0C\x1b*r1968T\x1b*r984S\x1b&l0U\x1b&l0Z\x1b*r0F\x1b&l1X\x1b&y0O\x1b*r1A");
    j.rotary = SorvekJobValues::Rotary::ThreeJaw;
    j.rotary_diameter_mm = 50.8f;
    j.first_process_laser_type = 1;
    // The diameter goes out in thousandths of an inch: 50.8 / 25.4 = 2 inches, hence 2000U. The
    // plain header above has neither an L nor a U command.
    const std::string h = *gen_sorvek::pcl_sorvek::job_header(j, BoundsMm{0, 0, 100, 50}, true, true);
    EXPECT_NE(h.find("\x1b&y0V\x1b&y1L\x1b&y2T\x1b&y2000U\x1b&y1C"), std::string::npos) << h;
    j.process_count = 0;
    EXPECT_EQ(gen_sorvek::pcl_sorvek::job_header(j, BoundsMm{}, false, false).error(), "There must be at least one valid process.");
}

TEST(Sorvek, EngraveProcessHeader)
{
    auto j = sorvek_job();
    j.autofocus = true;
    ProcessCommandValues p{2.5f, std::nullopt, std::nullopt, {100, 50, std::nullopt}};
    EXPECT_EQ(gen_sorvek::pcl_sorvek::engrave_process_header(j, false, p, false), "\x1b&y98A\x1b&y98B\x1b&z100S\x1b&y50P");
    // With the first flag true the A command is left out and only B repeats the focus.
    EXPECT_EQ(gen_sorvek::pcl_sorvek::engrave_process_header(j, true, p, false), "\x1b&y98B\x1b&z100S\x1b&y50P");
    // Unlike K5, this raster header converts a negative focus, so -1 mm becomes -39.
    p.focus = -1.0f;
    p.air_assist = true;
    EXPECT_EQ(gen_sorvek::pcl_sorvek::engrave_process_header(j, false, p, false), "\x1b&y-39A\x1b&y-39B\x1b&z100S\x1b&y50P\x1b&z2A");
    // The focus is still -1 mm here, but the -1A comes from autofocus being off; a converted value
    // would be -39, as above.
    j.autofocus = false;
    p.air_assist.reset();
    EXPECT_EQ(gen_sorvek::pcl_sorvek::engrave_process_header(j, false, p, false), "\x1b&y-1A\x1b&z100S\x1b&y50P");
}

TEST(Sorvek, HpglBuilders)
{
    auto j = sorvek_job();
    EXPECT_EQ(gen_sorvek::hpgl_sorvek::vector_grid_commands(j, kHpgl).bytes, ";XS0;XP0");
    ProcessCommandValues p{std::nullopt, uint8_t(1), false, {10, 20, uint16_t(30)}};
    EXPECT_EQ(gen_sorvek::hpgl_sorvek::vector_process_header(j, false, p, kHpgl, true).bytes, ";ZL1;WA0;ZS10;YP20;XR30");
    // The last argument alone decides whether ZL is written, even though the value 1 is still set.
    EXPECT_EQ(gen_sorvek::hpgl_sorvek::vector_process_header(j, false, p, kHpgl, false).bytes, ";WA0;ZS10;YP20;XR30");
    p.focus = 2.5f;
    EXPECT_EQ(gen_sorvek::hpgl_sorvek::focus_commands(j, false, p.focus, kHpgl).bytes, ""); // autofocus off
    j.autofocus = true;
    EXPECT_EQ(gen_sorvek::hpgl_sorvek::focus_commands(j, false, p.focus, kHpgl).bytes, ";WF98;WC98");
}

LegacyJobValues legacy_job(bool engrave)
{
    LegacyJobValues j;
    j.engrave_resolution = 500;
    j.copies = 1;
    j.process_count = 1;
    j.has_engrave_process = engrave;
    return j;
}

TEST(LegacyDialects, SelectionByModel)
{
    // Pointers are compared, so the lookup has to return the same object as the accessor, not an
    // equal copy.
    EXPECT_EQ(*gen_legacy::dialect_for_model(21), &gen_legacy::dialect_a());
    EXPECT_EQ(*gen_legacy::dialect_for_model(24), &gen_legacy::dialect_b());
    EXPECT_EQ(*gen_legacy::dialect_for_model(28), &gen_legacy::dialect_c());
    EXPECT_EQ(gen_legacy::dialect_for_model(20).error(), "Cannot determine pcl/hpgl generator for the specified machine type: 20");
}

TEST(LegacyDialects, DialectA)
{
    const auto& a = gen_legacy::dialect_a();
    auto j = legacy_job(false);
    // rfind from position 0 is a starts-with test; what follows the prefix is left unchecked.
    EXPECT_EQ(a.raster_footer(j, BoundsMm{}).rfind("\x1b&z50S\x1b&y0P\x1b&y50R\x1b&y0A\x1b*rC", 0), 0u);
    EXPECT_EQ(a.vector_header(j, kHpgl)->bytes, ";ZS50;YP50;XR50;WF0");
    ProcessCommandValues p{2.0f, std::nullopt, std::nullopt, {1, 2, uint16_t(3)}};
    EXPECT_EQ(a.vector_process_header(j, false, p, kHpgl)->bytes, ";WF0;ZS1;YP2;XR3"); // autofocus off
    EXPECT_EQ(a.engrave_process_header(j, false, p), "\x1b&y0A\x1b&z1S\x1b&y2P\x1b&y3R");
    j.autofocus = true;
    // 2 mm is 7.87 hundredths of an inch, which fits both results: the vector header goes up to 8
    // while the raster header below drops the fraction to 7.
    EXPECT_EQ(a.vector_process_header(j, false, p, kHpgl)->bytes, ";WF8;ZS1;YP2;XR3");
    EXPECT_EQ(a.engrave_process_header(j, false, p), "\x1b&y7A\x1b&z1S\x1b&y2P\x1b&y3R");
    p.focus = -1.5f;
    EXPECT_EQ(a.vector_process_header(j, false, p, kHpgl)->bytes, ";WF0;ZS1;YP2;XR3");
    j.direction_up = true;
    EXPECT_NE(a.raster_header(j, BoundsMm{}).find("\x1b&y1O"), std::string::npos);
    j.direction_up = false;
    EXPECT_NE(a.raster_header(j, BoundsMm{}).find("\x1b&y0O"), std::string::npos);

    auto writer = [](double x, double y, double x2, double y2, LanguageState s) -> StateBytesOr {
        return StateBytes{s, ";PU" + std::to_string(int(x)) + "," + std::to_string(int(y)) + ";PD" + std::to_string(int(x2))};
    };
    auto footer = a.vector_footer(kHpgl, j, BoundsMm{0, 0, 254, 254}, writer);
    // The stroke starts at the centre of the bounds in engraving dots, 127 mm / 25.4 * 500 = 2500,
    // and is one dot long in x.
    EXPECT_EQ(footer->bytes, ";ZS50;YP0;XR50;PU2500,2500;PD2501");
    // A writer's failure has to reach the footer's caller with its message unchanged.
    auto failing = [](double, double, double, double, LanguageState) { return StateBytesOr::failure("no path"); };
    EXPECT_EQ(a.vector_footer(kHpgl, j, BoundsMm{}, failing).error(), "no path");
}

TEST(LegacyDialects, DialectsBAndC)
{
    const auto& b = gen_legacy::dialect_b();
    const auto& c = gen_legacy::dialect_c();
    auto j = legacy_job(false);
    const std::string header = c.raster_header(j, BoundsMm{});
    // The last 15 characters are the raster start plus two default settings, which appear only
    // while the job has no engrave process.
    EXPECT_EQ(header.substr(header.size() - 15), "*r1A\x1b&z50S\x1b&y0P");
    EXPECT_EQ(b.raster_header(j, BoundsMm{}), header);
    j.has_engrave_process = true;
    EXPECT_EQ(c.raster_header(j, BoundsMm{}).substr(c.raster_header(j, BoundsMm{}).size() - 4), "*r1A");

    ProcessCommandValues p{2.5f, std::nullopt, false, {1, 2, std::nullopt}};
    EXPECT_EQ(c.engrave_process_header(j, false, p), "\x1b&z1S\x1b&y2P\x1b&z0A");
    // A missing third laser value becomes XR0 in the vector header, but the raster header above
    // leaves its command out.
    EXPECT_EQ(c.vector_process_header(j, false, p, kHpgl)->bytes, ";WA0;ZS1;YP2;XR0");
    p.air_assist.reset();
    EXPECT_EQ(c.engrave_process_header(j, false, p), "\x1b&z1S\x1b&y2P");

    j.autofocus = true;
    p.air_assist = true; // dialect B never writes air assist
    EXPECT_EQ(b.engrave_process_header(j, false, p), "\x1b&y98A\x1b&y98B\x1b&z1S\x1b&y2P");
    EXPECT_EQ(b.engrave_process_header(j, true, p), "\x1b&y98B\x1b&z1S\x1b&y2P");
    EXPECT_EQ(b.vector_process_header(j, false, p, kHpgl)->bytes, ";WF98;WC98;ZS1;YP2;XR0");
    EXPECT_EQ(b.vector_process_header(j, true, p, kHpgl)->bytes, ";WC98;ZS1;YP2;XR0");
    auto hatch = b.hatch_process_header(j, false, -0.5f, kHpgl);
    EXPECT_EQ(hatch->bytes, ";WF-1");
    EXPECT_EQ(hatch->state.last_command, LanguageState::Command::None);
    // As with K5, the repeat of a negative focus is silent but still resets the last command.
    auto hatch_repeat = b.hatch_process_header(j, true, -0.5f, kHpgl);
    EXPECT_EQ(hatch_repeat->bytes, "");
    EXPECT_EQ(hatch_repeat->state.last_command, LanguageState::Command::None);
    j.autofocus = false;
    // Dialect B writes -1A when autofocus is off, although the focus is 2.5; dialect C wrote no
    // focus command in that case.
    EXPECT_EQ(b.engrave_process_header(j, false, p), "\x1b&y-1A\x1b&z1S\x1b&y2P");
    EXPECT_EQ(b.hatch_process_header(j, false, 1.0f, kHpgl)->state, kHpgl);
}

} // namespace
