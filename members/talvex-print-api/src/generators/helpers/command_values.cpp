#include "members/talvex-print-api/src/generators/helpers/command_values.h"

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex {

namespace command_builders {

StateBytes hpgl_focus_group(bool applies, float focus_mm, bool repeat, LanguageState state)
{
    if (!applies)
        return {state, {}};
    std::string out;
    const float x = focus_mm;
    if (!repeat)
        out += x >= 0 ? ";WF" + format::fixed(focus_mils(x), 0) : std::string(";WF-1");
    if (x >= 0)
        out += ";WC" + format::fixed(focus_mils(x), 0);
    return {state.with_last_command(LanguageState::Command::None), out};
}

std::string pcl_focus_part(const std::optional<float>& focus_mm, bool autofocus, bool repeat)
{
    if (!focus_mm || !autofocus)
        return "&y-1A";
    const std::string f = format::integer(format::saturate_i32(focus_mils(*focus_mm)));
    if (repeat)
        return "&y" + f + "B";
    return join_pcl_commands({"&y" + f + "A", "&y" + f + "B"});
}

} // namespace command_builders

namespace gen_legacy::pcl_legacy {

std::string laser_parameter_commands(const LaserParameters& p)
{
    std::vector<std::string> c = {"&z" + format::integer(p.speed) + "S", "&y" + format::integer(p.power) + "P"};
    if (p.frequency)
        c.push_back("&y" + format::integer(*p.frequency) + "R");
    return join_pcl_commands(c);
}

} // namespace gen_legacy::pcl_legacy

namespace gen_legacy::hpgl_legacy {

StateBytes laser_parameter_commands(uint16_t speed, uint16_t power, uint16_t frequency, LanguageState state)
{
    return {state.with_last_command(LanguageState::Command::None),
        ";ZS" + format::integer(speed) + ";YP" + format::integer(power) + ";XR" + format::integer(frequency)};
}

} // namespace gen_legacy::hpgl_legacy

} // namespace talvex
