#include "members/talvex-print-api/src/generators/gen_k5/k5_commands.h"

#include "members/talvex-common/src/format/numberformat.h"

namespace talvex::gen_k5 {

namespace {

std::string i32(float v)
{
    return format::integer(format::saturate_i32(v));
}

} // namespace

std::pair<float, float> working_area_inches(uint32_t model)
{
    static constexpr std::pair<float, float> table[29] = {{24, 24}, {20, 32}, {24, 36}, {36, 48}, {12, 24}, {24, 24},
        {24, 36}, {12, 24}, {24, 24}, {24, 36}, {12, 24}, {24, 24}, {24, 36}, {4, 4}, {6, 6}, {24, 24}, {20, 32},
        {28, 40}, {20, 32}, {20, 32}, {28, 40}, {12, 24}, {12, 24}, {12, 16}, {12, 24}, {18, 24}, {12, 18}, {12, 24},
        {24, 36}};
    return model < 29 ? table[model] : table[15];
}

std::string pcl_job_header(uint16_t copies, const BoundsMm& b)
{
    constexpr float k = kMmToInch;
    return join_pcl_commands({"*v0A", "&u10000D", "*t10000R",
        pcl::raster_size_commands(format::saturate_i32(b.bottom * k * 10000.0f), format::saturate_i32(b.right * k * 10000.0f)),
        "*z" + i32(b.left * k * 1016.0f) + "x" + i32(b.top * k * 1016.0f) + "y" + i32((b.right - b.left) * k * 1016.0f)
            + "w" + i32((b.bottom - b.top) * k * 1016.0f) + "H",
        "*r0F", "&l" + format::integer(copies) + "X", "*r1A", "*rC"});
}

namespace hpgl_k5 {

StateBytes laser_parameter_commands(const K5LaserParameters& p, LanguageState state)
{
    return {state.with_last_command(LanguageState::Command::None),
        ";ZS" + format::fixed(p.speed, 2) + ";YP" + format::shortest(p.power) + ";XR" + format::fixed(p.frequency, 2)
            + (p.waveform ? ";YW" + format::integer(*p.waveform) : std::string())};
}

StateBytes scaling_commands(uint32_t machine_model, LanguageState state)
{
    const auto [h, w] = working_area_inches(machine_model);
    auto f3 = [](float v) { return format::fixed(v, 3); };
    return {state.with_last_command(LanguageState::Command::None),
        ";IP" + f3(0) + "," + f3(0) + "," + f3(w * 1016.0f) + "," + f3(h * 1016.0f) + ";SC" + f3(0) + ","
            + f3(w * 10000.0f) + "," + f3(0) + "," + f3(h * 10000.0f)};
}

StateBytes focus_commands(bool repeat, const std::optional<float>& focus_mm, LanguageState state)
{
    return command_builders::hpgl_focus_group(focus_mm.has_value(), focus_mm.value_or(0), repeat, state);
}

StateBytes process_header(bool repeat, const std::optional<float>& focus_mm, const K5LaserParameters& laser,
    LanguageState state)
{
    auto focus = focus_commands(repeat, focus_mm, state);
    auto params = laser_parameter_commands(laser, focus.state);
    return {params.state, focus.bytes + params.bytes};
}

StateBytes pattern_laser_commands(const K5LaserParameters& laser, LanguageState state)
{
    return laser_parameter_commands(laser, state);
}

} // namespace hpgl_k5

} // namespace talvex::gen_k5
