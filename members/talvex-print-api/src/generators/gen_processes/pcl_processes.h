// PCL commands of the processes family: the job header, the engrave process
// header and the engrave laser parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/gen_processes/settingsgeneric.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace gen_processes::pcl_processes {

std::string laser_parameter_commands(const settings::SpfwProcessesEngrave& p);

// What the job header needs of the job's graphics: their bounds in
// millimetres (none without graphics) and the plunger position search over
// the first process that has graphics (none when nothing is found).
struct JobGraphics {
    std::optional<talvex::BoundsMm> bounds_mm;
    std::function<std::optional<std::pair<float, float>>()> plunger_position;
};

talvex::ErrorOr<std::string> job_header(const SettingsGeneric& settings, const JobGraphics& graphics);
std::string engrave_process_header(const SettingsGeneric& settings, const EngraveProcessGeneric& process,
    int32_t number);

} // namespace gen_processes::pcl_processes
