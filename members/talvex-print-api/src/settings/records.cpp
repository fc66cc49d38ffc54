#include "members/talvex-print-api/src/settings/records.h"

#include "members/talvex-print-api/src/settings/processrecords.h"

namespace settings {

std::string_view laser_type_display(LaserType type)
{
    switch (type) {
    case LaserType::CO2: return "CO2";
    case LaserType::Fiber: return "Fiber";
    default: return "Blue";
    }
}

std::string optional_laser_type_display(std::optional<LaserType> type)
{
    if (!type)
        return "None";
    return "Some(" + std::string(laser_type_display(*type)) + ")";
}

std::string_view process_kind_display(ProcessKind kind)
{
    switch (kind) {
    case ProcessKind::Backstop: return "Backstop";
    case ProcessKind::Engrave: return "Engrave";
    case ProcessKind::Vector: return "Vector";
    default: return "Hatch";
    }
}

} // namespace settings
