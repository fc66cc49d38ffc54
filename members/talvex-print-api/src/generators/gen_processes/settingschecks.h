// Checks of a processes-family document against the capabilities of the
// machine model it is meant for.
#pragma once

#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/checks.h"

#include <optional>

namespace gen_processes {

// Nothing when every rule passes, else the report of every failure.
std::optional<validation::ValidationReport> validate_machine_capabilities(const SettingsGeneric &settings,
                                                                          const settings::MachineModel &model);

// The rules of one process, under `path`.
void validate_process_capabilities(const ProcessGeneric &process, const settings::MachineModel &model,
                                   const validation::FieldPath &path, validation::ValidationReport &report);

} // namespace gen_processes
