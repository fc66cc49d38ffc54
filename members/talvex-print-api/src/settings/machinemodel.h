// The 29 machine models the engine knows, by their 32-bit index, with the
// fixed capabilities the settings checks rely on. An index beyond the list
// is refused; it never selects a table entry.
#pragma once

#include "members/talvex-print-api/src/settings/records.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace settings {

enum class GeneratorFamily : std::uint8_t { Processes, K5, Sorvek, Legacy };

class MachineModel
{
public:
    static constexpr std::uint32_t kCount = 29;

    // None for an index of 29 or more.
    static std::optional<MachineModel> from_index(std::uint32_t index);
    // "Unknown machine model index: {}".
    static std::string unknown_index_text(std::uint32_t index);

    std::uint32_t index() const { return index_; }
    std::string_view text_name() const;    // "vanta32"
    std::string_view display_name() const; // "Vanta32"
    GeneratorFamily family() const;
    // Laser sources in the order CO2, Fiber, Blue.
    std::vector<LaserType> laser_sources() const;
    bool has_air_assist() const;
    bool has_beziers() const;
    bool has_plunger() const;
    // At most one distinct laser source per job (else two).
    bool single_source_per_job() const;

    bool operator==(const MachineModel &) const = default;

private:
    explicit MachineModel(std::uint32_t index) : index_(index) {}
    std::uint32_t index_;
};

} // namespace settings
