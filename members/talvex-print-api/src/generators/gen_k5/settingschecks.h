// Checks of a K5 document (galvo marking machine) after reading.
#pragma once

#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/checks.h"

namespace gen_k5 {

// Every rule runs; the report is empty when the settings pass.
validation::ValidationReport validate(const SettingsGeneric &settings, const settings::MachineModel &model);

// The rules of one process, under `path` (a backstop process has none).
void validate_process(const ProcessGeneric &process, const validation::FieldPath &path, validation::ValidationReport &report);

} // namespace gen_k5
