#include "members/talvex-print-api/src/settings/machinemodel.h"

#include "members/talvex-common/src/format/numberformat.h"

#include <array>
#include <string>

namespace settings {
namespace {

struct ModelRow
{
    std::string_view text;
    std::string_view display;
};

constexpr std::array<ModelRow, MachineModel::kCount> kModels{{
    {"vanta24", "Vanta24"},       {"vanta32", "Vanta32"},       {"vanta36", "Vanta36"},
    {"vanta48", "Vanta48"},       {"tarvo12", "Tarvo12"},       {"tarvo24", "Tarvo24"},
    {"tarvo36", "Tarvo36"},       {"kelto12", "Kelto12"},       {"kelto24", "Kelto24"},
    {"kelto36", "Kelto36"},       {"dumo12", "Dumo12"},         {"dumo24", "Dumo24"},
    {"dumo36", "Dumo36"},         {"k700_4x4", "K700_4x4"},     {"k700_6x6", "K700_6x6"},
    {"k5", "K5"},                 {"sorvek32_r7", "Sorvek32R7"}, {"sorvek40_r7", "Sorvek40R7"},
    {"sorvek32", "Sorvek32"},     {"sorvek32_quorvi", "Sorvek32Quorvi"}, {"sorvek40", "Sorvek40"},
    {"quorvi24", "Quorvi24"},     {"quorvi24_v3", "Quorvi24V3"}, {"pazu16", "Pazu16"},
    {"pazu24", "Pazu24"},         {"naxil24", "Naxil24"},       {"tiko18", "Tiko18"},
    {"tiko24", "Tiko24"},         {"brix36", "Brix36"},
}};

// Capability sets as bit masks over the index.
constexpr std::uint32_t kAirAssist = 0x1E1F007D;
constexpr std::uint32_t kBeziers = 0x1F7FFF;
constexpr std::uint32_t kSingleSource = 0x1FFCFFF0;
constexpr std::uint32_t kNoPlunger = (1u << 13) | (1u << 14);
// Laser sources.
constexpr std::uint32_t kCo2 = 0x1FFFFFFF & ~((1u << 13) | (1u << 14) | (1u << 15) | (1u << 19) | (1u << 21) | (1u << 22));
constexpr std::uint32_t kFiber = 0x3F | (1u << 7) | (1u << 13) | (1u << 14) | (1u << 15) | (1u << 16) | (1u << 17) | (1u << 19) |
                                 (1u << 21) | (1u << 22);
constexpr std::uint32_t kBlue = (1u << 0) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5);

} // namespace

std::optional<MachineModel> MachineModel::from_index(std::uint32_t index)
{
    if (index >= kCount)
        return std::nullopt;
    return MachineModel(index);
}

std::string MachineModel::unknown_index_text(std::uint32_t index)
{
    return "Unknown machine model index: " + talvex::format::integer(index);
}

std::string_view MachineModel::text_name() const { return kModels[index_].text; }
std::string_view MachineModel::display_name() const { return kModels[index_].display; }

GeneratorFamily MachineModel::family() const
{
    if (index_ == 15)
        return GeneratorFamily::K5;
    if (index_ >= 16 && index_ <= 20)
        return GeneratorFamily::Sorvek;
    if (index_ >= 21)
        return GeneratorFamily::Legacy;
    return GeneratorFamily::Processes;
}

std::vector<LaserType> MachineModel::laser_sources() const
{
    std::vector<LaserType> out;
    const std::uint32_t bit = 1u << index_;
    if (kCo2 & bit)
        out.push_back(LaserType::CO2);
    if (kFiber & bit)
        out.push_back(LaserType::Fiber);
    if (kBlue & bit)
        out.push_back(LaserType::Blue);
    return out;
}

bool MachineModel::has_air_assist() const { return (kAirAssist >> index_) & 1u; }
bool MachineModel::has_beziers() const { return (kBeziers >> index_) & 1u; }
bool MachineModel::has_plunger() const { return !((kNoPlunger >> index_) & 1u); }
bool MachineModel::single_source_per_job() const { return (kSingleSource >> index_) & 1u; }

} // namespace settings
