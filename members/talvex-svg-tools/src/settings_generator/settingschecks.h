// Whole-settings checks of the grid's assembled settings, per family: every
// rule runs and every failure is collected in one report.
#pragma once

#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/checks.h"

#include <cstdint>
#include <optional>
#include <string>

namespace settings_generator {

// The dithering rule of an engrave process: no engraving on the K5 machine,
// no 3D dithering on the machines without depth engraving.
std::optional<std::string> check_engraving(settings::DitheringType dithering, const settings::MachineModel &model);

// The engrave resolutions the machine offers, per family (`sorvek` or legacy).
std::optional<std::string> check_engrave_resolution(std::uint16_t dpi, const settings::MachineModel &model, bool sorvek);

validation::ValidationReport build_settings_sorvek(const gen_sorvek::SettingsGeneric &settings, const settings::MachineModel &model);
validation::ValidationReport build_settings_legacy(const gen_legacy::SettingsGeneric &settings, const settings::MachineModel &model);
validation::ValidationReport build_settings_k5(const gen_k5::SettingsGeneric &settings, const settings::MachineModel &model);
validation::ValidationReport build_settings_processes(const gen_processes::SettingsGeneric &settings,
                                                      const settings::MachineModel &model);

} // namespace settings_generator
