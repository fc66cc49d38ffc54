/*
 * Builds the model-specific command text of a legacy print file, PCL for the raster part and HP-GL
 * for the vector part. Callers get a stateless singleton from dialect_for_model and ask it for
 * headers and footers in file order. The PCL methods return plain strings, while the HP-GL methods
 * take the language state and return a new one with the bytes, so each returned state has to go
 * into the next call. B derives from C and replaces just the per-process headers, where focus is
 * written; A implements everything itself.
 */
#include "members/talvex-print-api/src/generators/gen_legacy/legacy_dialect.h"

#include <cmath>

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex::gen_legacy {

namespace {

std::string res(const LegacyJobValues& j)
{
    return format::integer(j.engrave_resolution);
}

// Raster header shared by dialects B and C.
std::string raster_header_bc(const LegacyJobValues& j, const BoundsMm& b)
{
    // The parts carry no escape character; combining them is left to join_pcl_commands. *r1A
    // starts raster graphics, so the resolution and size commands must stand before it. The C flag
    // depends on the process count: 1 gives &y0C, 2 or more gives &y1C.
    std::vector<std::string> c = {"*v0A", "&u" + res(j) + "D", "*t" + res(j) + "R",
        std::string("&y") + (j.process_count >= 2 ? "1" : "0") + "C", pcl::raster_size_for_bounds(b, j.engrave_resolution),
        "&l0U", "&l0Z", "*r0F", "&l" + format::integer(j.copies) + "X",
        std::string("&y") + (j.direction_up ? "1" : "0") + "O", "*r1A"};
    // With no engrave process to bring its own parameters, speed 50 at power 0 without a frequency
    // is written after the raster start.
    if (!j.has_engrave_process)
        c.push_back(pcl_legacy::laser_parameter_commands(LaserParameters{50, 0, std::nullopt}));
    return join_pcl_commands(c);
}

std::string raster_footer_bc(const LegacyJobValues& j, const BoundsMm& b)
{
    // *rC ends the raster that *r1A started, so it stands ahead of the repeated resolution and the
    // job alignment.
    return join_pcl_commands({"*rC", "&u" + res(j) + "D", "*t" + res(j) + "R",
        pcl::job_alignment_commands(j.job_alignment, b, j.engrave_resolution)});
}

StateBytes hpgl_params(const LaserParameters& p, LanguageState s)
{
    // A missing frequency is sent as 0.
    return hpgl_legacy::laser_parameter_commands(p.speed, p.power, p.frequency.value_or(0), s);
}

// Dialect A's ";WF" focus command: the focus when autofocus is on, in
// hundredths of an inch rounded to nearest (ties to even), ;WF0 otherwise.
std::string focus_wf_a(const LegacyJobValues& j, const std::optional<float>& focus)
{
    // A NaN or negative focus fails the comparison below and ends in ;WF0, like a missing one.
    // With autofocus on, 3 mm gives 3 * 3.937008 = 11.81, written as ;WF12.
    const float f = (focus && j.autofocus) ? *focus : 0.0f;
    if (f >= 0.0f)
        return ";WF" + format::fixed(f * 3.937008f, 0);
    return ";WF0";
}

class DialectA final : public LegacyDialect {
public:
    // Holds whatever the count, in step with the fixed &y1C in this dialect's raster header.
    bool has_multiple_processes(const LegacyJobValues&, size_t) const override { return true; }

    std::string raster_header(const LegacyJobValues& j, const BoundsMm& b) const override
    {
        return join_pcl_commands({"*v0A", "&u" + res(j) + "D", "*t" + res(j) + "R", "&y1C",
            pcl::raster_size_for_bounds(b, j.engrave_resolution), "&l0U", "&l0Z", "*r0F",
            "&l" + format::integer(j.copies) + "X", std::string("&y") + (j.direction_up ? "1" : "0") + "O", "*r1A"});
    }

    std::string engrave_process_header(const LegacyJobValues& j, bool, const ProcessCommandValues& p) const override
    {
        int32_t focus = 0;
        // NaN is kept away from the integer conversion and leaves the focus at 0. Unlike in ;WF, a
        // negative focus is passed on here: -10 mm gives about -39.
        if (p.focus && !std::isnan(*p.focus) && j.autofocus)
            focus = format::saturate_i32(*p.focus * 3.937008f);
        return join_pcl_commands({"&y" + format::integer(focus) + "A", pcl_legacy::laser_parameter_commands(p.laser)});
    }

    std::string raster_footer(const LegacyJobValues& j, const BoundsMm& b) const override
    {
        // The job's first engrave laser is written once more; without one, speed 50, power 0 and
        // frequency 50 stand in. &y0A then puts the focus back to 0 before the raster ends.
        const LaserParameters first = j.first_engrave_laser.value_or(LaserParameters{50, 0, uint16_t(50)});
        return join_pcl_commands({pcl_legacy::laser_parameter_commands(first), "&y0A", "*rC", "&u" + res(j) + "D",
            "*t" + res(j) + "R", pcl::job_alignment_commands(j.job_alignment, b, j.engrave_resolution)});
    }

    StateBytesOr vector_header(const LegacyJobValues& j, LanguageState s) const override
    {
        // The fallback power is 50 here, not 0 as in the raster footer.
        const LaserParameters first = j.first_vector_laser.value_or(LaserParameters{50, 50, uint16_t(50)});
        auto p = hpgl_params(first, s);
        return StateBytes{p.state, p.bytes + ";WF0"};
    }

    StateBytesOr vector_process_header(const LegacyJobValues& j, bool, const ProcessCommandValues& p,
        LanguageState s) const override
    {
        auto params = hpgl_params(p.laser, s);
        return StateBytes{params.state, focus_wf_a(j, p.focus) + params.bytes};
    }

    StateBytesOr hatch_process_header(const LegacyJobValues& j, bool, const std::optional<float>& focus,
        LanguageState s) const override
    {
        // No laser text is added, because each pattern brings its own through
        // hatch_pattern_parameters. The command recorded in the state is dropped, since ;WF now
        // stands after it in the output.
        return StateBytes{s.with_last_command(LanguageState::Command::None), focus_wf_a(j, focus)};
    }

    StateBytesOr hatch_pattern_parameters(const LaserParameters& pattern, LanguageState s) const override
    {
        return hpgl_params(pattern, s);
    }

    StateBytesOr vector_footer(LanguageState s, const LegacyJobValues& j, const BoundsMm& b,
        const HpglStrokeWriter& write_stroke) const override
    {
        // The closing stroke runs at power 0. Its text follows these parameters, so params.state
        // is what write_stroke must receive.
        auto params = hpgl_legacy::laser_parameter_commands(50, 0, 50, s);
        if (!write_stroke)
            return StateBytesOr::failure("HP-GL/2 path writer is not available.");
        const double r = j.engrave_resolution;
        // Centre of the bounds in dots: the sum of both edges in inches, halved, times the
        // resolution. With left 0, right 254 mm and 600 dpi, 10 * 0.5 * 600 gives 3000. The stroke
        // then runs one dot further in x and y.
        const double cx = static_cast<double>(b.left + b.right) * 0.03937007874015748 * 0.5 * r;
        const double cy = static_cast<double>(b.top + b.bottom) * 0.03937007874015748 * 0.5 * r;
        auto stroke = write_stroke(cx, cy, cx + 1, cy + 1, params.state);
        if (!stroke)
            return stroke;
        return StateBytes{stroke->state, params.bytes + stroke->bytes};
    }
};

// Dialect C and the operations B shares with it.
class DialectC : public LegacyDialect {
public:
    bool has_multiple_processes(const LegacyJobValues&, size_t count) const override { return count > 1; }
    std::string raster_header(const LegacyJobValues& j, const BoundsMm& b) const override { return raster_header_bc(j, b); }

    std::string engrave_process_header(const LegacyJobValues&, bool, const ProcessCommandValues& p) const override
    {
        std::string air;
        // Air assist has three states: on, off, and unset, which leaves the string empty so that
        // no air command is requested.
        if (p.air_assist)
            air = *p.air_assist ? "&z2A" : "&z0A";
        return join_pcl_commands({pcl_legacy::laser_parameter_commands(p.laser), air});
    }

    std::string raster_footer(const LegacyJobValues& j, const BoundsMm& b) const override { return raster_footer_bc(j, b); }
    StateBytesOr vector_header(const LegacyJobValues&, LanguageState s) const override { return StateBytes{s, {}}; }

    StateBytesOr vector_process_header(const LegacyJobValues&, bool, const ProcessCommandValues& p,
        LanguageState s) const override
    {
        std::string air;
        if (p.air_assist)
            air = *p.air_assist ? ";WA2" : ";WA0";
        auto params = hpgl_params(p.laser, s);
        return StateBytes{params.state, air + params.bytes};
    }

    StateBytesOr hatch_process_header(const LegacyJobValues&, bool, const std::optional<float>&,
        LanguageState s) const override
    {
        // The focus is ignored and the state passes through untouched; laser parameters arrive
        // with each pattern.
        return StateBytes{s, {}};
    }

    StateBytesOr hatch_pattern_parameters(const LaserParameters& pattern, LanguageState s) const override
    {
        return hpgl_params(pattern, s);
    }

    StateBytesOr vector_footer(LanguageState s, const LegacyJobValues&, const BoundsMm&,
        const HpglStrokeWriter&) const override
    {
        return StateBytes{s, {}};
    }
};

// Dialect B: focus in mils, no air assist.
class DialectB final : public DialectC {
public:
    std::string engrave_process_header(const LegacyJobValues& j, bool repeat, const ProcessCommandValues& p) const override
    {
        return join_pcl_commands({command_builders::pcl_focus_part(p.focus, j.autofocus, repeat),
            pcl_legacy::laser_parameter_commands(p.laser)});
    }

    StateBytesOr vector_process_header(const LegacyJobValues& j, bool repeat, const ProcessCommandValues& p,
        LanguageState s) const override
    {
        // The focus text comes first, so its resulting state feeds the laser parameters. The 0
        // merely fills the argument when no focus is set, as the flag is false then.
        auto focus = command_builders::hpgl_focus_group(j.autofocus && p.focus.has_value(), p.focus.value_or(0), repeat, s);
        auto params = hpgl_params(p.laser, focus.state);
        return StateBytes{params.state, focus.bytes + params.bytes};
    }

    StateBytesOr hatch_process_header(const LegacyJobValues& j, bool repeat, const std::optional<float>& focus,
        LanguageState s) const override
    {
        return command_builders::hpgl_focus_group(j.autofocus && focus.has_value(), focus.value_or(0), repeat, s);
    }
};

} // namespace

const LegacyDialect& dialect_a()
{
    // Built on the first call and kept until program exit, so references and pointers to it stay
    // valid; the same holds for the other two.
    static const DialectA d;
    return d;
}

const LegacyDialect& dialect_b()
{
    static const DialectB d;
    return d;
}

const LegacyDialect& dialect_c()
{
    static const DialectC d;
    return d;
}

ErrorOr<const LegacyDialect*> dialect_for_model(uint32_t model)
{
    // The returned pointer refers to one of the static singletons, so the caller must not delete
    // it.
    if (model == 21 || model == 22)
        return &dialect_a();
    if (model == 23 || model == 24)
        return &dialect_b();
    if (model >= 25 && model <= 28)
        return &dialect_c();
    return ErrorOr<const LegacyDialect*>::failure(
        "Cannot determine pcl/hpgl generator for the specified machine type: " + format::integer(model));
}

} // namespace talvex::gen_legacy
