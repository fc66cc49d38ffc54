#include "members/talvex-print-api/src/settings/laserlists.h"

namespace validation {

std::vector<LaserTypeCode> legacy_process_laser_types(const std::vector<gen_legacy::ProcessGeneric> &processes)
{
    return std::vector<LaserTypeCode>(processes.size(), kUnspecifiedLaserType);
}

std::vector<LaserTypeCode> sorvek_process_laser_types(const std::vector<gen_sorvek::ProcessGeneric> &processes)
{
    std::vector<LaserTypeCode> out;
    out.reserve(processes.size());
    for (const auto &p : processes) {
        std::optional<settings::LaserType> type;
        std::visit(
            [&](const auto &x) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(x)>, settings::BackstopProcess>)
                    type = x.laser_type;
            },
            p.value);
        out.push_back(type ? static_cast<LaserTypeCode>(*type) : kUnspecifiedLaserType);
    }
    return out;
}

} // namespace validation
