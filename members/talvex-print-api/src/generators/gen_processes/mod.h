// The processes family's generator: settings check, stage list, and the
// print-file body that writes the PJL header, the PCL job header and every
// enabled process.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"
#include "members/talvex-print-api/src/settings/validationreport.h"

namespace gen_processes {

// Bed width and height in inches by machine model (0..28); none outside.
std::optional<std::pair<float, float>> bed_size(int32_t machine_model);

// Parses, checks against the schema and the machine, and appends the
// backstop process.
talvex::ErrorOr<SettingsGeneric> validate(std::string_view settings_text, int32_t machine_model);

// Stages of the prepared settings. A process is numbered by its position in
// the whole process list, as its headers and its stage reports are.
std::vector<talvex::GenerationStage> build_stage_list(const SettingsGeneric& settings);

// The family entry of the generator driver.
// The whole generation. In print-file mode the result is the
// print file; in debug mode it is the debug document: the entries its debug
// flags ask for and the print file under "output_prn".
talvex::Task<talvex::GenerationOutcome> generate(talvex::yielding_generator::YieldState& state,
    const std::string& settings, const std::string& svg, const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode);

} // namespace gen_processes
