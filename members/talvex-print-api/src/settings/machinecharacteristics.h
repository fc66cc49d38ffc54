// What the caller knows of the target machine (newest family): speed limits
// per laser source and the frequency behaviour of the source. Whatever is
// absent is not checked.
#pragma once

#include "members/talvex-print-api/src/settings/reader.h"
#include "members/talvex-print-api/src/settings/records.h"

#include <optional>
#include <vector>

namespace settings {

struct MachineProfile
{
    float min_speed = 0;
    float max_engrave_speed_co2 = 0;
    float max_engrave_speed_fiber = 0;
    float max_engrave_speed_blue = 0;
    float max_engrave_speed_stamp_3d = 0;
    float max_vector_hatch_speed_co2 = 0;
    float max_vector_hatch_speed_fiber = 0;
    float max_vector_hatch_speed_blue = 0;
    bool operator==(const MachineProfile &) const = default;
};

struct WaveformPulseProfile
{
    float duration = 0;      // ns
    float min_frequency = 0; // Hz
    float max_frequency = 0; // Hz
    bool operator==(const WaveformPulseProfile &) const = default;
};

struct LaserProfile
{
    enum class Kind : std::uint8_t { CO2, Fiber, FiberWaveform, Blue };
    Kind kind = Kind::CO2;
    float min_frequency = 0; // Fiber
    float max_frequency = 0; // Fiber
    std::vector<WaveformPulseProfile> waveforms; // FiberWaveform; position = waveform index
    bool operator==(const LaserProfile &) const = default;
};
inline constexpr std::array<std::string_view, 4> kLaserProfileNames{"co2", "fiber", "fiber_waveform", "blue"};

struct MachineCharacteristics
{
    std::optional<MachineProfile> machine_profile;
    std::optional<LaserProfile> laser_profile;
    bool operator==(const MachineCharacteristics &) const = default;
};

// Tree path readers (throw ReadError).
MachineCharacteristics read_machine_characteristics(const Json &v);
MachineProfile read_machine_profile(const Json &v);
LaserProfile read_laser_profile(const Json &v);

} // namespace settings
