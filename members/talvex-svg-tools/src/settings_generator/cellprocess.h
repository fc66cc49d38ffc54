// The process of one grid cell, per family: checks that every setting the
// process type needs is given (first missing one refused with its text) and
// fills the family's process record from the cell and the constant options.
#pragma once

#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-svg-tools/src/settings_generator/gridvalues.h"

namespace settings_generator {

talvex::ErrorOr<gen_sorvek::ProcessGeneric> element_process_sorvek(const GridCell &cell, const GeneratorOptions &options, settings::Filter filter);
talvex::ErrorOr<gen_legacy::ProcessGeneric> element_process_legacy(const GridCell &cell, const GeneratorOptions &options, settings::Filter filter);
talvex::ErrorOr<gen_k5::ProcessGeneric> element_process_k5(const GridCell &cell, const GeneratorOptions &options, settings::Filter filter);
talvex::ErrorOr<gen_processes::ProcessGeneric> element_process_processes(const GridCell &cell, const GeneratorOptions &options, settings::Filter filter);

// The filter that selects the artwork element of a cell: one attribute
// entry, the cell id, attribute "all".
settings::Filter cell_filter(const GridCell &cell);

} // namespace settings_generator
