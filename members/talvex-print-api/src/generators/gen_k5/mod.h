// The K5 family's generator (machine model 15): vector and hatch processes
// in HP-GL/2 after a short PCL job header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"

namespace gen_k5 {

// Stages of the processes that are written: the enabled vector and hatch
// processes, numbered by their place among them.
std::vector<talvex::GenerationStage> build_stage_list(const SettingsGeneric& settings);

// The whole generation. In print-file mode the result is the
// print file; in debug mode it is the debug document: the entries its debug
// flags ask for and the print file under "output_prn".
talvex::Task<talvex::GenerationOutcome> generate(talvex::yielding_generator::YieldState& state,
    const std::string& settings, const std::string& svg, const talvex::FontFiles& fonts, int32_t machine_model, bool debug_mode);

} // namespace gen_k5
