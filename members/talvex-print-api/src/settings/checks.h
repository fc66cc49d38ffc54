// Single settings rules shared by the family checks: range checks of the
// laser parameters, hatch pattern rules, laser-type resolution against the
// machine, rotary and engrave-frequency rules, and the checks against the
// machine characteristics a document may carry.
#pragma once

#include "members/talvex-print-api/src/settings/machinecharacteristics.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"
#include "members/talvex-print-api/src/settings/processrecords.h"
#include "members/talvex-print-api/src/settings/validationreport.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace validation {

using settings::LaserType;
using settings::MachineModel;

// Range rules: "Value {} is less than minimum {}", "Value {} is greater than
// maximum {}" under `path`; nothing when in range (or not a number).
void check_range_u16(std::uint16_t value, std::optional<std::uint16_t> min, std::uint16_t max, const FieldPath &path,
                     ValidationReport &report);
void check_range_f32(float value, double min, double max, const FieldPath &path, ValidationReport &report);
// Percent speed 0.01..100 and percent frequency 1..100; absolute values pass.
void check_range_percent(const settings::SpeedDecimalPercentOrAbsolute &speed, const FieldPath &recordPath, ValidationReport &report);
void check_range_frequency(const settings::FrequencyDecimalPercentOrAbsolute &frequency, const FieldPath &recordPath,
                           ValidationReport &report);

// Laser-parameter rules of each record, under "frequency", "power", "speed",
// "waveform" below `path`, in that order.
void validate_spf(const settings::SpfLegacyEngrave &s, const FieldPath &path, ValidationReport &report);
void validate_spf(const settings::SpfLegacyVector &s, const FieldPath &path, ValidationReport &report);
void validate_spf(const settings::SpfSorvekEngrave &s, const FieldPath &path, ValidationReport &report);
void validate_spf(const settings::SpfSorvekVector &s, const FieldPath &path, ValidationReport &report);
void validate_spf(const settings::SpfwK5 &s, const FieldPath &path, ValidationReport &report);
void validate_spf(const settings::SpfwProcessesVector &s, const FieldPath &path, ValidationReport &report);
void validate_spf(const settings::SpfwProcessesEngrave &s, const FieldPath &path, ValidationReport &report);

// Generic field rules: "lower than {}", "greater than {}", "length is lower
// than {}", "length is greater than {}" (text lengths in UTF-8 bytes).
void check_min_u16(std::uint16_t value, std::uint16_t min, const FieldPath &path, ValidationReport &report);
void check_text_length(const std::string &text, std::size_t min, std::size_t max, const FieldPath &path, ValidationReport &report);

// Angle -360..360 and spacing 0.000254..25.4 mm of a sweep kind; outline unchecked.
void validate_hatch_pattern_type(const settings::HatchPatternType &type, const FieldPath &path, ValidationReport &report);

template <class Spf>
void validate_hatch_pattern(const settings::HatchPatternT<Spf> &pattern, const FieldPath &path, ValidationReport &report)
{
    check_text_length(pattern.name, 1, 255, path.key("name"), report);
    check_min_u16(pattern.passes, 1, path.key("passes"), report);
    validate_hatch_pattern_type(pattern.pattern_type, path.key("pattern_type"), report);
    validate_spf(pattern.spf, path.key("spfw"), report);
}

// Every pattern under patterns[j], then "Zero enabled hatch patterns found,
// ..." when none is enabled (an unset `enabled` counts as enabled), then
// "length is lower than 1" for an empty list, all under "patterns".
template <class Spf>
void validate_hatch_patterns(const std::vector<settings::HatchPatternT<Spf>> &patterns, const FieldPath &processPath, ValidationReport &report)
{
    bool anyEnabled = false;
    for (std::size_t j = 0; j < patterns.size(); ++j) {
        validate_hatch_pattern(patterns[j], processPath.key("patterns").at(j), report);
        anyEnabled = anyEnabled || patterns[j].is_enabled();
    }
    if (!anyEnabled)
        report.add(processPath.key("patterns"), "Zero enabled hatch patterns found, at least one enabled hatch pattern is needed.");
    if (patterns.empty())
        report.add(processPath.key("patterns"), "length is lower than 1");
}

// The laser type a process uses on the machine, or the message why it has none.
std::variant<LaserType, std::string> process_laser_type(const MachineModel &model, std::optional<LaserType> processType);
std::optional<std::string> check_job_laser_type(std::optional<LaserType> processType, const MachineModel &model);
std::optional<std::string> check_engrave_frequency(bool frequencyPresent, const MachineModel &model, std::optional<LaserType> processType);
std::optional<std::string> check_rotary(const settings::RotaryType &rotary, const MachineModel &model);

// Laser-type codes of the process lists: 0 CO2, 1 fiber, 2 blue, 3 unspecified.
using LaserTypeCode = std::uint8_t;
inline constexpr LaserTypeCode kUnspecifiedLaserType = 3;
std::optional<LaserType> laser_type_from_code(LaserTypeCode code);
// The resolved codes, or the message of the first code the machine refuses.
std::variant<std::vector<LaserTypeCode>, std::string> resolve_process_laser_types(const std::vector<LaserTypeCode> &codes,
                                                                                  const MachineModel &model);
// The code of a process's laser type; unspecified without one.
LaserTypeCode laser_type_code(std::optional<LaserType> type);
// Resolves the process codes against the machine, then checks how many
// sources they use and that the machine has each of them.
std::optional<std::string> check_laser_sources(const std::vector<LaserTypeCode> &codes, const MachineModel &model);
std::optional<std::string> check_laser_sources(const std::vector<std::optional<LaserType>> &types, const MachineModel &model);

// Checks against the machine characteristics; nothing when the part they
// need is absent or the value passes.
std::optional<std::string> check_engrave_speed(const settings::MachineCharacteristics &mc, float speed, LaserType type, bool stamp3d);
std::optional<std::string> check_vector_hatch_speed(const settings::MachineCharacteristics &mc, float speed, LaserType type);
std::optional<std::string> check_frequency(const settings::MachineCharacteristics &mc, bool frequencyIsAbsolute, float frequency,
                                           const std::optional<settings::WaveformIndexOrAbsolute> &waveform);

} // namespace validation
