// Laser-type codes of the processes of a legacy or Sorvek document, one per
// process in list order, for the laser-source check.
#pragma once

#include "members/talvex-print-api/src/generators/gen_legacy/settingsgeneric.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/settingsgeneric.h"
#include "members/talvex-print-api/src/settings/checks.h"

namespace validation {

// Every legacy process is unspecified (code 3): the machine decides.
std::vector<LaserTypeCode> legacy_process_laser_types(const std::vector<gen_legacy::ProcessGeneric> &processes);
// A Sorvek process gives its laser type ("co2" 0, "fiber" 1) or 3 without one.
std::vector<LaserTypeCode> sorvek_process_laser_types(const std::vector<gen_sorvek::ProcessGeneric> &processes);

} // namespace validation
