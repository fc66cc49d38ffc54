/*
 * Builds the Sorvek command bytes: PCL for the job, engrave and vector-section headers, HP-GL/2
 * for what vectors and hatches need. The PCL functions join their parts into one string, with an
 * empty part for a command left out. The HP-GL/2 functions take a language state and return the
 * bytes together with the state that follows them, which the caller must carry into its next call.
 */
#include "members/talvex-print-api/src/generators/gen_sorvek/sorvek_commands.h"

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex::gen_sorvek {

namespace pcl_sorvek {

ErrorOr<std::string> job_header(const SorvekJobValues& job, const BoundsMm& b, bool dual, bool multi_process)
{
    if (job.process_count == 0)
        return ErrorOr<std::string>::failure("There must be at least one valid process.");
    const std::string r = format::integer(job.engrave_resolution);
    std::string laser;
    if (dual && job.first_process_laser_type)
        laser = "&y" + format::integer(*job.first_process_laser_type) + "L";
    std::string diameter;
    // Sent in whole thousandths of an inch: 50.8 mm becomes &y2000U. Other rotary kinds send no
    // diameter.
    if (job.rotary == SorvekJobValues::Rotary::ThreeJaw)
        diameter = "&y" + format::fixed(format::round_half_away(job.rotary_diameter_mm * kMmToInch * 1000.0f), 0) + "U";
    // *r1A starts raster graphics in PCL, so it closes the list, after resolution, size and
    // orientation are set.
    return join_pcl_commands({"*v0A", "&u" + r + "D", "*t" + r + "R", std::string("&y") + (job.vector_grid ? "1" : "0") + "V",
        laser, "&y" + format::integer(static_cast<int>(job.rotary)) + "T", diameter,
        std::string("&y") + (multi_process ? "1" : "0") + "C", pcl::raster_size_for_bounds(b, job.engrave_resolution),
        "&l0U", "&l0Z", "*r0F", "&l" + format::integer(job.copies) + "X",
        std::string("&y") + (job.direction_down ? "0" : "1") + "O", "*r1A"});
}

std::string engrave_process_header(const SorvekJobValues& job, bool repeat, const ProcessCommandValues& p, bool dual)
{
    std::string laser;
    if (dual && p.laser_type)
        laser = "&y" + format::integer(*p.laser_type) + "L";
    // Unset and false differ: unset writes nothing, false sends &z0A explicitly.
    std::string air;
    if (p.air_assist)
        air = *p.air_assist ? "&z2A" : "&z0A";
    return join_pcl_commands({laser, command_builders::pcl_focus_part(p.focus, job.autofocus, repeat),
        gen_legacy::pcl_legacy::laser_parameter_commands(p.laser), air});
}

std::string vector_header(const SorvekJobValues& job, const BoundsMm& bounds)
{
    // *rC ends raster graphics, after which the resolution is stated again for the vector part.
    const std::string r = format::integer(job.engrave_resolution);
    return join_pcl_commands({"*rC", "&u" + r + "D", "*t" + r + "R",
        pcl::job_alignment_commands(job.job_alignment, bounds, job.engrave_resolution)});
}

} // namespace pcl_sorvek

namespace hpgl_sorvek {

StateBytes vector_grid_commands(const SorvekJobValues& job, LanguageState state)
{
    // Clears the remembered last command, since these bytes come between it and whatever is
    // written next.
    return {state.with_last_command(LanguageState::Command::None),
        std::string(";XS") + (job.vector_speed_half ? "1" : "0") + ";XP" + (job.vector_power_comp ? "1" : "0")};
}

StateBytes focus_commands(const SorvekJobValues& job, bool repeat, const std::optional<float>& focus_mm,
    LanguageState state)
{
    // The zero is only a filler: without a focus value the first argument is false.
    return command_builders::hpgl_focus_group(job.autofocus && focus_mm.has_value(), focus_mm.value_or(0), repeat, state);
}

StateBytes vector_process_header(const SorvekJobValues& job, bool repeat, const ProcessCommandValues& p,
    LanguageState state, bool dual)
{
    std::string out;
    if (dual && p.laser_type)
        out += ";ZL" + format::integer(*p.laser_type);
    auto focus = focus_commands(job, repeat, p.focus, state);
    out += focus.bytes;
    if (p.air_assist)
        out += *p.air_assist ? ";WA2" : ";WA0";
    // Starts from the state the focus group left, not the one passed in. An unset frequency is
    // passed as 0.
    auto params = gen_legacy::hpgl_legacy::laser_parameter_commands(p.laser.speed, p.laser.power,
        p.laser.frequency.value_or(0), focus.state);
    return {params.state, out + params.bytes};
}

StateBytes pattern_laser_commands(const LaserParameters& laser, LanguageState state)
{
    return gen_legacy::hpgl_legacy::laser_parameter_commands(laser.speed, laser.power, laser.frequency.value_or(0), state);
}

} // namespace hpgl_sorvek

} // namespace talvex::gen_sorvek
