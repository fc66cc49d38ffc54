/*
 * Builds the PCL text of the job header and of an engrave process header. Both collect short
 * command strings in a vector, in the order they are to be sent, and join them at the end. Lengths
 * arrive in millimetres and are converted here to thousandths of an inch, to dots at the job
 * resolution or to 1016ths of an inch, depending on the command. Nothing is kept between calls.
 * job_header can fail, for want of bounds or of a plunger position; the other builders just return
 * text.
 */
#include "members/talvex-print-api/src/generators/gen_processes/pcl_processes.h"

#include <cmath>
#include <vector>

#include "members/talvex-common/src/format/numberformat.h"

namespace gen_processes::pcl_processes {

namespace format = talvex::format;
using talvex::kMmToInch;

namespace {

std::string i(auto v) { return format::integer(v); }
std::string cut(float v) { return format::integer(format::saturate_i32(v)); }
// 39.37008 is 1000 / 25.4, so 2 mm gives about 78.74.
float mils(float mm) { return mm * 39.37008f; }

int laser_type_code(settings::LaserType t)
{
    return t == settings::LaserType::CO2 ? 0 : t == settings::LaserType::Fiber ? 1 : 2;
}

std::optional<talvex::BoundsMm> custom_bounds(const SettingsGeneric& s)
{
    const auto& r = s.debug.custom_trace_bounds;
    if (!r)
        return std::nullopt;
    // The edges are tested after the addition, which also catches a sum that overflows to
    // infinity. A zero width or height passes; a negative or non-finite one gives none, and
    // job_header then falls back on the bounds of the graphics.
    const float x0 = r->x, y0 = r->y, x1 = r->x + r->width, y1 = r->y + r->height;
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) || x1 < x0 || y1 < y0)
        return std::nullopt;
    return talvex::BoundsMm{x0, y0, x1, y1};
}

} // namespace

std::string laser_parameter_commands(const settings::SpfwProcessesEngrave& p)
{
    using SK = settings::SpeedDecimalPercentOrAbsolute::Kind;
    using FK = settings::FrequencyDecimalPercentOrAbsolute::Kind;
    std::vector<std::string> c;
    // The prefix tells absolute values from relative ones: an absolute speed of 2.5 gives &a2.5S,
    // a relative one &z2.5S. Frequency also changes its last letter. A missing frequency or
    // waveform adds no command.
    c.push_back((p.speed.kind == SK::Absolute ? "&a" : "&z") + format::shortest(p.speed.value) + "S");
    c.push_back("&y" + format::shortest(p.power) + "P");
    if (p.frequency)
        c.push_back((p.frequency->kind == FK::Absolute ? "&a" : "&y") + format::shortest(p.frequency->value)
            + (p.frequency->kind == FK::Absolute ? "X" : "R"));
    if (p.waveform) {
        if (p.waveform->kind == settings::WaveformIndexOrAbsolute::Kind::Absolute)
            c.push_back("&a" + format::shortest(p.waveform->duration) + "W");
        else
            c.push_back("&y" + i(p.waveform->index) + "W");
    }
    return talvex::join_pcl_commands(c);
}

talvex::ErrorOr<std::string> job_header(const SettingsGeneric& s, const JobGraphics& graphics)
{
    using R = talvex::ErrorOr<std::string>;
    std::optional<talvex::BoundsMm> box = custom_bounds(s);
    if (!box)
        box = graphics.bounds_mm;
    if (!box)
        return R::failure("Unable to get the bounding box for the svg.");

    // The first enabled engrave process sets the job resolution, and 600 holds when there is none.
    // With a disabled engrave at 1000 followed by an enabled one at 300, the job uses 300.
    uint16_t resolution = 600;
    for (const auto& p : s.processes)
        if (const auto* e = std::get_if<EngraveProcessGeneric>(&p.value); e && e->enabled) {
            resolution = e->resolution;
            break;
        }

    std::optional<std::pair<float, float>> plunger;
    if (s.autofocus.kind == settings::AutofocusKind::Plunger) {
        // A custom position wins over the search. The callback is tested before the call, since
        // calling an empty std::function throws.
        if (s.autofocus.custom_position)
            plunger = std::pair{s.autofocus.custom_position->x, s.autofocus.custom_position->y};
        else if (graphics.plunger_position)
            plunger = graphics.plunger_position();
        if (!plunger)
            return R::failure("Unable to determine autofocus plunger location.");
    }

    const float res = resolution;
    std::vector<std::string> c{"*v" + i(0) + "A", "&l" + format::fixed(0.0f, 0) + "U", "&l" + format::fixed(0.0f, 0) + "Z",
        "&u" + i(resolution) + "D", "*t" + i(resolution) + "R",
        talvex::pcl::job_alignment_commands(s.job_alignment, *box, resolution)};
    const int rotary = s.rotary.kind == settings::RotaryType::Kind::None ? 0
        : s.rotary.kind == settings::RotaryType::Kind::Rim               ? 1
                                                                         : 2;
    c.push_back("&y" + i(rotary) + "T");
    // Diameter in thousandths of an inch, rounded: 50.8 mm gives 2000.
    if (s.rotary.kind == settings::RotaryType::Kind::ThreeJaw)
        c.push_back("&y" + format::fixed(format::round_half_away(s.rotary.diameter * kMmToInch * 1000.0f), 0) + "U");
    c.push_back("&y" + i(s.processes.size() >= 2 ? 1 : 0) + "C");
    c.push_back(talvex::pcl::raster_size_for_bounds(*box, res));
    // 1016 per inch is about 40 per millimetre, so a box 10 mm wide gives about 400. The second
    // pair of values is width and height, not the right and bottom edges.
    const float unit = kMmToInch * 1016.0f;
    c.push_back("*z" + cut(box->left * unit) + "x" + cut(box->top * unit) + "y" + cut((box->right - box->left) * unit)
        + "w" + cut((box->bottom - box->top) * unit) + "H");
    c.push_back("*p" + format::shortest(0.0f) + "X");
    c.push_back("*p" + format::shortest(0.0f) + "Y");
    c.push_back("*r" + i(0) + "F");
    c.push_back("&c" + i(s.copies) + "C");
    c.push_back("*r1A");
    // The position is sent in dots at the job resolution: 25.4 mm at 600 gives 600.
    if (plunger) {
        std::string joined = talvex::join_pcl_commands({"*p" + format::shortest(format::round_half_away(plunger->first * kMmToInch * res)) + "X",
            "*p" + format::shortest(format::round_half_away(plunger->second * kMmToInch * res)) + "Y", "&y" + i(-2) + "A"});
        c.push_back(joined.substr(1));
    }
    return talvex::join_pcl_commands(c);
}

std::string engrave_process_header(const SettingsGeneric& s, const EngraveProcessGeneric& p, int32_t number)
{
    std::vector<std::string> c{"&p" + i(number) + "I"};
    if (p.laser_type)
        c.push_back("&y" + i(laser_type_code(*p.laser_type)) + "L");
    if (p.offset)
        c.push_back("&y" + cut(mils(*p.offset)) + "F");
    // In thickness mode the process's own thickness is sent, or nothing if it has none; the other
    // modes send -1.
    if (s.autofocus.kind == settings::AutofocusKind::Thickness) {
        if (p.thickness)
            c.push_back("&y" + cut(mils(*p.thickness)) + "B");
    } else {
        c.push_back("&y" + i(-1) + "B");
    }
    c.push_back(laser_parameter_commands(p.spf));
    // Three cases: unset sends nothing, true sends 2 and false sends 0.
    if (p.air_assist)
        c.push_back("&z" + i(*p.air_assist ? 2 : 0) + "A");
    c.push_back("&y" + i(p.engrave_direction == settings::EngravingDirection::Up ? 1 : 0) + "O");
    c.push_back("&u" + i(p.resolution) + "D");
    c.push_back("*t" + i(p.resolution) + "R");
    c.push_back("&e" + i(p.unidirectional ? 1 : 0) + "U");
    return talvex::join_pcl_commands(c);
}

} // namespace gen_processes::pcl_processes
