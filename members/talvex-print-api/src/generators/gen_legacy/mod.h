// The legacy family's generator (machine models 21 to 28): settings checks,
// process preparation, stage list and the print-file body, whose
// model-specific commands come from the legacy dialects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"
#include "members/talvex-print-api/src/settings/validationreport.h"

namespace gen_legacy {

// Nothing, or the message of a resolution the model does not take.
std::optional<std::string> validate_engrave_resolution(uint16_t resolution, const settings::MachineModel& model);
void validate_machine_capabilities(const ProcessGeneric& process, const settings::MachineModel& model,
    const validation::FieldPath& path, validation::ValidationReport& report);
validation::ValidationReport validate_rules(const SettingsGeneric& settings, const settings::MachineModel& model);

// Parses, checks against the schema and the model's rules, and appends the
// backstop process.
talvex::ErrorOr<SettingsGeneric> validate(std::string_view settings_text, int32_t machine_model);

// Stages of the prepared settings, processes numbered by their position in
// the whole list as the body reports them.
std::vector<talvex::GenerationStage> build_stage_list(const SettingsGeneric& settings);

// The whole generation. In print-file mode the result is the
// print file; in debug mode it is the debug document: the entries its debug
// flags ask for and the print file under "output_prn".
talvex::Task<talvex::GenerationOutcome> generate(talvex::yielding_generator::YieldState& state,
    const std::string& settings, const std::string& svg, const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode);

} // namespace gen_legacy
