#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/command_values.h"

namespace talvex::gen_sorvek {

// The job values of a Sorvek settings document that its headers read.
struct SorvekJobValues {
    uint16_t engrave_resolution = 0;
    uint16_t copies = 1;
    bool direction_down = true;
    bool vector_grid = false;
    enum class Rotary : uint8_t { None = 0, Rim = 1, ThreeJaw = 2 } rotary = Rotary::None;
    float rotary_diameter_mm = 0; // three-jaw only
    bool autofocus = false;
    bool vector_speed_half = false;
    bool vector_power_comp = false;
    std::optional<JobAlignment> job_alignment;
    size_t process_count = 0;
    // Laser type of the first process, when its kind has one and it is set.
    std::optional<LaserTypeDigit> first_process_laser_type;
};

// True for the two dual-laser models (16 and 17).
inline bool dual_laser(uint32_t machine_model) { return (machine_model & ~1u) == 16; }

namespace pcl_sorvek {
ErrorOr<std::string> job_header(const SorvekJobValues& job, const BoundsMm& bounds, bool dual_laser, bool multi_process);
std::string engrave_process_header(const SorvekJobValues& job, bool repeat, const ProcessCommandValues& process,
    bool dual_laser);
std::string vector_header(const SorvekJobValues& job, const BoundsMm& bounds);
} // namespace pcl_sorvek

namespace hpgl_sorvek {
StateBytes vector_grid_commands(const SorvekJobValues& job, LanguageState state);
StateBytes focus_commands(const SorvekJobValues& job, bool repeat, const std::optional<float>& focus_mm,
    LanguageState state);
StateBytes vector_process_header(const SorvekJobValues& job, bool repeat, const ProcessCommandValues& process,
    LanguageState state, bool dual_laser);
StateBytes pattern_laser_commands(const LaserParameters& laser, LanguageState state);
} // namespace hpgl_sorvek

} // namespace talvex::gen_sorvek
