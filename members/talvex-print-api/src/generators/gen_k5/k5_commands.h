#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "members/talvex-print-api/src/generators/helpers/command_values.h"

namespace talvex::gen_k5 {

// Laser parameters of a K5 process or hatch pattern.
struct K5LaserParameters {
    float speed = 0;
    float power = 0;
    float frequency = 0;
    std::optional<uint16_t> waveform; // no waveform command when absent
};

// The PCL job header of the K5 family: units, resolution, raster window,
// copies.
std::string pcl_job_header(uint16_t copies, const BoundsMm& bounds);

namespace hpgl_k5 {
StateBytes laser_parameter_commands(const K5LaserParameters& p, LanguageState state);
StateBytes scaling_commands(uint32_t machine_model, LanguageState state);
StateBytes focus_commands(bool repeat, const std::optional<float>& focus_mm, LanguageState state);
StateBytes process_header(bool repeat, const std::optional<float>& focus_mm, const K5LaserParameters& laser,
    LanguageState state);
StateBytes pattern_laser_commands(const K5LaserParameters& laser, LanguageState state);
} // namespace hpgl_k5

// Working area of a machine model in inches (height, width).
std::pair<float, float> working_area_inches(uint32_t machine_model);

} // namespace talvex::gen_k5
