// Preparation of a checked Sorvek document for generation: every process
// gets the graphics its filter selects from the prepared drawing.
#pragma once

#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/processsvg.h"

namespace gen_sorvek {

// The settings with every process prepared, in the same order; or the first
// process's error (the processes prepared before it are discarded).
talvex::ErrorOr<SettingsGeneric> prepare_job(SettingsGeneric settings, const process_svg::SvgPreparation &drawing);

// The text of a job whose clipping left no vector path.
std::string no_vector_paths_error();

} // namespace gen_sorvek
