/*
 * Writes the HP-GL text that opens vector and hatch processes, hatch patterns and the coordinate
 * scaling. Each public function returns its text together with the language state that holds after
 * it, which the caller passes on. Vector and hatch headers both run through process_header, and
 * laser_parameter_commands serves process headers and hatch patterns alike, so a change there
 * affects both.
 */
#include "members/talvex-print-api/src/generators/gen_processes/hpgl_processes.h"

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace gen_processes::hpgl_processes {

namespace format = talvex::format;

namespace {

LanguageState closed_list(LanguageState s)
{
    // The texts built here end in complete commands, so no earlier command may stay recorded as
    // the last one.
    return s.with_last_command(LanguageState::Command::None);
}

std::string f2(float v) { return format::fixed(v, 2); }

int laser_type_code(settings::LaserType t)
{
    switch (t) {
    case settings::LaserType::CO2: return 0;
    case settings::LaserType::Fiber: return 1;
    case settings::LaserType::Blue: return 2;
    }
    // Reached only by a value outside the enum, which then shares the code of CO2.
    return 0;
}

int pattern_type_code(settings::HatchPatternType::Kind k)
{
    using K = settings::HatchPatternType::Kind;
    switch (k) {
    case K::Sweep: return 2;
    case K::SweepConnected: return 1;
    case K::Unidirectional: return 3;
    case K::Outline: return 0;
    }
    return 0;
}

float mils(float mm) { return mm * 39.37008f; }

} // namespace

Commands laser_parameter_commands(const settings::SpfwProcessesVector& p, LanguageState state)
{
    using SK = settings::SpeedDecimalPercentOrAbsolute::Kind;
    using FK = settings::FrequencyDecimalPercentOrAbsolute::Kind;
    std::string t;
    // The kind picks the command and the value follows with two decimals. Absolute speed 12.5,
    // power 40 and a percent frequency of 30 give ;AS12.50;YP40.00;XR30.00.
    t += (p.speed.kind == SK::Absolute ? ";AS" : ";ZS") + f2(p.speed.value);
    t += ";YP" + f2(p.power);
    t += (p.frequency.kind == FK::Absolute ? ";AX" : ";XR") + f2(p.frequency.value);
    if (p.waveform) {
        if (p.waveform->kind == settings::WaveformIndexOrAbsolute::Kind::Absolute)
            t += ";AW" + f2(p.waveform->duration);
        else
            t += ";YW" + format::integer(p.waveform->index);
    }
    return {std::move(t), closed_list(state)};
}

Commands process_header(LanguageState state, uint64_t number, const HeaderProcess& process,
    const settings::Autofocus& autofocus, const std::optional<settings::SpfwProcessesVector>& laser,
    const std::optional<bool>& air_assist)
{
    std::string t = ";PI" + format::integer(number);
    // Only the text is taken; the state for the whole header is set once at the end.
    if (laser)
        t += laser_parameter_commands(*laser, state).text;
    if (air_assist)
        t += ";WA" + format::integer(*air_assist ? 2 : 0);
    if (process.laser_type)
        t += ";ZL" + format::integer(laser_type_code(*process.laser_type));
    const bool thickness_known = autofocus.kind == settings::AutofocusKind::Thickness && process.thickness;
    // A negative or NaN thickness falls back to -1, as does an unknown one. A known 3 mm gives
    // 118.11 mils, written as ;WF118.
    const std::string thickness_text =
        thickness_known && *process.thickness >= 0 ? ";WF" + format::fixed(mils(*process.thickness), 0) : ";WF-1";
    // An offset is always followed by a ;WF, even without a thickness: 1 mm alone gives
    // ;WO39;WF-1. Without an offset, ;WF appears only when the thickness is known.
    if (process.offset) {
        t += ";WO" + format::integer(format::saturate_i32(mils(*process.offset)));
        t += thickness_text;
    } else if (thickness_known) {
        t += thickness_text;
    }
    return {std::move(t), closed_list(state)};
}

Commands vector_process_header(LanguageState state, uint64_t number, const VectorProcessGeneric& process,
    const settings::Autofocus& autofocus, const std::optional<settings::SpfwProcessesVector>& laser,
    const std::optional<bool>& air_assist)
{
    return process_header(state, number, {process.laser_type, process.offset, process.thickness}, autofocus, laser,
        air_assist);
}

Commands hatch_process_header(LanguageState state, uint64_t number, const HatchProcessGeneric& process,
    const settings::Autofocus& autofocus, const std::optional<settings::SpfwProcessesVector>& laser,
    const std::optional<bool>& air_assist)
{
    return process_header(state, number, {process.laser_type, process.offset, process.thickness}, autofocus, laser,
        air_assist);
}

Commands hatch_pattern_header(uint64_t number, const HatchPattern& pattern, LanguageState state)
{
    // A disabled pattern leaves no trace: empty text and the state exactly as it came in.
    if (!pattern.is_enabled())
        return {"", state};
    // An outline has no hatch lines, so its spacing and angle are written as 0 whatever the record
    // holds.
    const bool outline = pattern.pattern_type.kind == settings::HatchPatternType::Kind::Outline;
    const float spacing = outline ? 0.0f : pattern.pattern_type.spacing * talvex::kMmToInch;
    const float angle = outline ? 0.0f : pattern.pattern_type.angle;
    std::string t = ";HI" + format::integer(number) + ";HT" + format::integer(pattern_type_code(pattern.pattern_type.kind))
        + ";HS" + format::shortest(spacing) + ";HA" + format::shortest(angle) + ";HP" + format::integer(pattern.passes);
    auto laser = laser_parameter_commands(pattern.spf, state);
    return {t + laser.text, laser.state};
}

Commands scaling_commands(LanguageState state, float w, float h)
{
    auto f3 = [](float v) { return format::fixed(v, 3); };
    // IP takes both corners as x,y pairs in plotter units, 1016 to the inch, while SC takes the x
    // range and then the y range. For 2 by 1 inches, IP ends in 2032.000,1016.000 and SC is
    // 0.000,2400.000,0.000,1200.000, which makes one user unit 1/1200 inch.
    std::string t = ";IP" + f3(0) + "," + f3(0) + "," + f3(w * 1016.0f) + "," + f3(h * 1016.0f) + ";SC" + f3(0) + ","
        + f3(w * 1200.0f) + "," + f3(0) + "," + f3(h * 1200.0f);
    return {std::move(t), closed_list(state)};
}

} // namespace gen_processes::hpgl_processes
