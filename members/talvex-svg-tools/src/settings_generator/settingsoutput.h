// The settings driver of each family: the grid's cells become processes,
// the job-level settings wrap them, the family's checks run, and the
// settings are written as settings JSON with two-space indentation.
#pragma once

#include "members/talvex-svg-tools/src/settings_generator/gridvalues.h"

#include <string>
#include <string_view>

namespace settings_generator {

// Longest hatch-line total a grid's settings may ask for (every cell's
// pattern lines over the cell, times its passes).
inline constexpr double kMaxHatchLines = 5'000'000.0;

talvex::ErrorOr<std::string> generate_settings(const GeneratorOptions &options, const settings::MachineModel &model);

// Compact JSON text laid out with one member or element per line, two
// blanks of indentation per level; tokens are kept as written.
std::string pretty_json(std::string_view compact);

} // namespace settings_generator
