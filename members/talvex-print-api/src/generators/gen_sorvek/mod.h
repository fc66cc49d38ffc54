// The Sorvek family's generator (machine models 16 to 20): settings checks,
// stage list and the print file: PCL job header and engrave processes, then
// vector and hatch processes in HP-GL/2 with the family's commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"

namespace gen_sorvek {

std::optional<std::string> check_engrave_resolution(uint16_t resolution);
// Parses, checks against the schema and the rules, appends the backstop process.
talvex::ErrorOr<SettingsGeneric> check_settings(std::string_view settings_text, int32_t machine_model);
// Stages of the processes to be written (enabled, not the backstop),
// numbered by their place in that list as the writer reports them.
std::vector<talvex::GenerationStage> stage_plan(const SettingsGeneric& settings);

// The whole generation. In print-file mode the result is the
// print file; in debug mode it is the debug document: the entries its debug
// flags ask for and the print file under "output_prn".
talvex::Task<talvex::GenerationOutcome> generate(talvex::yielding_generator::YieldState& state,
    const std::string& settings, const std::string& svg, const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode);

} // namespace gen_sorvek
