/*
 * Checks the command text built for single pieces of a job: laser parameters, scaling, process and
 * hatch headers in HP-GL/2, and engrave and job headers in PCL. The HP-GL/2 functions take the
 * current LanguageState and return the new state along with the text, so a caller has to carry
 * that state on to the next call. The PCL functions return text alone, or an error when the job
 * header cannot be worked out. Lengths go in as millimetres and come out in several different
 * units, which the expected numbers pin down.
 */
#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/gen_processes/hpgl_processes.h"
#include "members/talvex-print-api/src/generators/gen_processes/mod.h"
#include "members/talvex-print-api/src/generators/gen_processes/pcl_processes.h"

namespace {

using namespace gen_processes;
using talvex::LanguageState;
using Cmd = LanguageState::Command;

// Mixes the two kinds of value on purpose: the Range speed comes out as ZS, while the Absolute
// frequency comes out as AX instead of the XR used for a range.
settings::SpfwProcessesVector vector_laser()
{
    settings::SpfwProcessesVector v;
    v.speed = {settings::SpeedDecimalPercentOrAbsolute::Kind::Range, 50};
    v.power = 80;
    v.frequency = {settings::FrequencyDecimalPercentOrAbsolute::Kind::Absolute, 5000};
    return v;
}

SettingsGeneric job(std::vector<ProcessGeneric> processes)
{
    SettingsGeneric s;
    s.copies = 1;
    s.processes = std::move(processes);
    return s;
}

// Sets nothing but the bounds, so a header that needs any other graphics data has to fail or do
// without it.
pcl_processes::JobGraphics bounds(float l, float t, float r, float b)
{
    pcl_processes::JobGraphics g;
    g.bounds_mm = talvex::BoundsMm{l, t, r, b};
    return g;
}

TEST(ProcessesCommands, HpglLaserParametersAndScaling)
{
    LanguageState s;
    s.pen_down = true;
    s.last_command = Cmd::PD;
    auto laser = hpgl_processes::laser_parameter_commands(vector_laser(), s);
    EXPECT_EQ(laser.text, ";ZS50.00;YP80.00;AX5000.00");
    // The laser commands clear the last command but leave the pen as it was, since they do not
    // move it.
    EXPECT_EQ(laser.state.last_command, Cmd::None);
    EXPECT_TRUE(laser.state.pen_down);
    auto v = vector_laser();
    v.waveform = settings::WaveformIndexOrAbsolute{settings::WaveformIndexOrAbsolute::Kind::Range, 4, 0};
    EXPECT_EQ(hpgl_processes::laser_parameter_commands(v, s).text, ";ZS50.00;YP80.00;AX5000.00;YW4");
    auto scaling = hpgl_processes::scaling_commands(s, 24, 12);
    // Both rectangles cover the same 24 by 12 inch bed: IP in plotter units at 1016 per inch (24 *
    // 1016 = 24384) and SC in user units at 1200 per inch (24 * 1200 = 28800).
    EXPECT_EQ(scaling.text, ";IP0.000,0.000,24384.000,12192.000;SC0.000,28800.000,0.000,14400.000");
    EXPECT_EQ(bed_size(4), (std::pair<float, float>{24, 12}));
    EXPECT_EQ(bed_size(28), (std::pair<float, float>{36, 24}));
    // Index 28 still has a bed size, so this and the next line test just past both ends of the
    // range.
    EXPECT_FALSE(bed_size(29));
    EXPECT_FALSE(bed_size(-1));
}

TEST(ProcessesCommands, HpglProcessHeaderFocus)
{
    settings::Autofocus off, plunger{settings::AutofocusKind::Plunger, std::nullopt},
        thickness{settings::AutofocusKind::Thickness, std::nullopt};
    LanguageState s;
    using HP = hpgl_processes::HeaderProcess;
    EXPECT_EQ(hpgl_processes::process_header(s, 2, HP{}, off, std::nullopt, std::nullopt).text, ";PI2");
    // An offset of 1 mm is 39.37 thousandths of an inch and is written as 39. The plunger mode
    // writes WF-1 in place of a thickness, and with autofocus off, as above, there is no WF at
    // all.
    EXPECT_EQ(hpgl_processes::process_header(s, 0, HP{settings::LaserType::Fiber, 1.0f, std::nullopt}, plunger,
                  vector_laser(), true)
                  .text,
        ";PI0;ZS50.00;YP80.00;AX5000.00;WA2;ZL1;WO39;WF-1");
    // Air assist has three states: true gives WA2, false gives WA0 and an empty value writes
    // nothing. The thickness of 2 mm, 78.74 thousandths, is rounded up to 79.
    EXPECT_EQ(hpgl_processes::process_header(s, 1, HP{std::nullopt, std::nullopt, 2.0f}, thickness, std::nullopt, false)
                  .text,
        ";PI1;WA0;WF79");
    // A negative thickness is not converted to thousandths but written as WF-1, the same as for
    // the plunger.
    EXPECT_EQ(hpgl_processes::process_header(s, 1, HP{std::nullopt, std::nullopt, -1.0f}, thickness, std::nullopt,
                  std::nullopt)
                  .text,
        ";PI1;WF-1");
    EXPECT_EQ(hpgl_processes::process_header(s, 1, HP{std::nullopt, 1.0f, 2.0f}, thickness, std::nullopt, std::nullopt)
                  .text,
        ";PI1;WO39;WF79");
}

TEST(ProcessesCommands, HatchPatternHeader)
{
    HatchPattern p;
    p.name = "P";
    p.passes = 2;
    p.spf = vector_laser();
    // The spacing 5 and the angle 45 mean nothing for an outline, so HS and HA are expected to be
    // 0 in spite of them.
    p.pattern_type = {settings::HatchPatternType::Kind::Outline, 5, 45};
    LanguageState open;
    open.pen_down = true;
    open.last_command = Cmd::PD;
    auto outline = hpgl_processes::hatch_pattern_header(3, p, open);
    EXPECT_EQ(outline.text, ";HI3;HT0;HS0;HA0;HP2;ZS50.00;YP80.00;AX5000.00");
    p.pattern_type = {settings::HatchPatternType::Kind::Sweep, 0.5f, 45};
    // Spacing is converted to inches, 0.5 / 25.4 = 0.01968504. The 28 characters end just inside
    // the passes command, as the rest is covered above.
    EXPECT_EQ(hpgl_processes::hatch_pattern_header(0, p, open).text.substr(0, 28), ";HI0;HT2;HS0.01968504;HA45;H");
    p.enabled = false;
    auto disabled = hpgl_processes::hatch_pattern_header(0, p, open);
    EXPECT_EQ(disabled.text, "");
    // A disabled pattern must hand back the state untouched, because nothing was written that
    // could have changed it.
    EXPECT_EQ(disabled.state.last_command, Cmd::PD);
}

TEST(ProcessesCommands, PclEngraveHeader)
{
    EngraveProcessGeneric e;
    e.laser_type = settings::LaserType::Fiber;
    e.offset = 1.0f;
    e.engrave_direction = settings::EngravingDirection::Up;
    e.resolution = 600;
    e.unidirectional = true;
    e.spf.speed = {settings::SpeedDecimalPercentOrAbsolute::Kind::Range, 50};
    e.spf.power = 80;
    auto s = job({});
    EXPECT_EQ(pcl_processes::engrave_process_header(s, e, 1),
        "\x1b&p1I\x1b&y1L\x1b&y39F\x1b&y-1B\x1b&z50S\x1b&y80P\x1b&y1O\x1b&u600D\x1b*t600R\x1b&e1U");
    s.autofocus.kind = settings::AutofocusKind::Thickness;
    e.thickness = 2.0f;
    e.air_assist = false;
    // Here 2 mm gives 78, cut down from 78.74, where the HP-GL/2 header rounds to 79. Air assist
    // set to false adds a sequence of its own, which was absent while the value was unset.
    EXPECT_EQ(pcl_processes::engrave_process_header(s, e, 0),
        "\x1b&p0I\x1b&y1L\x1b&y39F\x1b&y78B\x1b&z50S\x1b&y80P\x1b&z0A\x1b&y1O\x1b&u600D\x1b*t600R\x1b&e1U");
}

TEST(ProcessesCommands, PclJobHeader)
{
    ProcessGeneric vector;
    vector.value = VectorProcessGeneric{};
    ProcessGeneric backstop;
    backstop.value = settings::BackstopProcess{"backstop process", {}};
    auto s = job({vector, backstop});
    s.copies = 3;
    auto h = pcl_processes::job_header(s, bounds(0, 0, 10, 20));
    ASSERT_TRUE(h);
    // The 10 by 20 mm bounds appear twice: as 236 and 472 dots at 600 per inch, and as 400 and 800
    // units at 1016 per inch. The 600 is used although the job has no engrave process.
    EXPECT_EQ(*h,
        "\x1b*v0A\x1b&l0U\x1b&l0Z\x1b&u600D\x1b*t600R\x1b&y0Z\x1b&l0U\x1b&l0Z\x1b&y0T\x1b&y1C\x1b*r236T\x1b*r472S"
        "\x1b*z0x0y400w800H\x1b*p0X\x1b*p0Y\x1b*r0F\x1b&c3C\x1b*r1A");
    EXPECT_EQ(pcl_processes::job_header(s, {}).error(), "Unable to get the bounding box for the svg.");
    s.rotary = {settings::RotaryType::Kind::ThreeJaw, 50};
    s.autofocus = {settings::AutofocusKind::Plunger, settings::Position{10.5f, 0}};
    h = pcl_processes::job_header(s, bounds(0, 0, 10, 20));
    ASSERT_TRUE(h);
    // The rotary's 50 mm become 1968.5 thousandths of an inch, written as 1969.
    EXPECT_NE(h->find("\x1b&y2T\x1b&y1969U"), std::string::npos);
    // The custom position moves the cursor before the final command: 10.5 mm at 600 dots per inch
    // is 248. The last 23 characters are exactly these four sequences.
    EXPECT_EQ(h->substr(h->size() - 23), "\x1b*r1A\x1b*p248X\x1b*p0Y\x1b&y-2A");
    s.autofocus.custom_position.reset();
    // With no custom position and no engrave process in the job, the header has no place for the
    // plunger and returns an error.
    EXPECT_EQ(pcl_processes::job_header(s, bounds(0, 0, 10, 20)).error(), "Unable to determine autofocus plunger location.");
}

} // namespace
