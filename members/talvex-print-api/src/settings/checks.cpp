#include "members/talvex-print-api/src/settings/checks.h"

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-print-api/src/settings/sharedwriters.h"

#include <cmath>
#include <set>

namespace validation {

using talvex::format::integer;
using talvex::format::shortest;
using namespace settings;

void check_range_u16(std::uint16_t value, std::optional<std::uint16_t> min, std::uint16_t max, const FieldPath &path,
                     ValidationReport &report)
{
    if (min && value < *min)
        report.add(path, "Value " + integer(value) + " is less than minimum " + integer(*min));
    else if (value > max)
        report.add(path, "Value " + integer(value) + " is greater than maximum " + integer(max));
}

void check_range_f32(float value, double min, double max, const FieldPath &path, ValidationReport &report)
{
    if (value < static_cast<float>(min))
        report.add(path, "Value " + shortest(value) + " is less than minimum " + shortest(min));
    else if (value > static_cast<float>(max))
        report.add(path, "Value " + shortest(value) + " is greater than maximum " + shortest(max));
}

void check_range_percent(const SpeedDecimalPercentOrAbsolute &speed, const FieldPath &recordPath, ValidationReport &report)
{
    if (speed.kind == SpeedDecimalPercentOrAbsolute::Kind::Range)
        check_range_f32(speed.value, 0.01, 100, recordPath.key("speed"), report);
}

void check_range_frequency(const FrequencyDecimalPercentOrAbsolute &frequency, const FieldPath &recordPath, ValidationReport &report)
{
    if (frequency.kind == FrequencyDecimalPercentOrAbsolute::Kind::Range)
        check_range_f32(frequency.value, 1, 100, recordPath.key("frequency"), report);
}

namespace {
void waveformIndex(const std::optional<WaveformIndexOrAbsolute> &w, const FieldPath &path, ValidationReport &report)
{
    if (w && w->kind == WaveformIndexOrAbsolute::Kind::Range)
        check_range_u16(w->index, std::nullopt, 15, path.key("waveform"), report);
}
} // namespace

namespace {
// The 16-bit records: frequency (when given) within its bounds, power at
// most 100, speed 1 to 100.
void wholeNumberSpf(std::uint16_t speed, std::uint16_t power, std::optional<std::uint16_t> frequency, std::uint16_t frequencyMin,
                    std::uint16_t frequencyMax, const FieldPath &path, ValidationReport &report)
{
    if (frequency)
        check_range_u16(*frequency, frequencyMin, frequencyMax, path.key("frequency"), report);
    check_range_u16(power, std::nullopt, 100, path.key("power"), report);
    check_range_u16(speed, 1, 100, path.key("speed"), report);
}
} // namespace

void validate_spf(const SpfLegacyEngrave &s, const FieldPath &path, ValidationReport &report)
{
    wholeNumberSpf(s.speed, s.power, s.frequency, 10, 5000, path, report);
}

void validate_spf(const SpfLegacyVector &s, const FieldPath &path, ValidationReport &report)
{
    wholeNumberSpf(s.speed, s.power, s.frequency, 10, 5000, path, report);
}

void validate_spf(const SpfSorvekEngrave &s, const FieldPath &path, ValidationReport &report)
{
    wholeNumberSpf(s.speed, s.power, s.frequency, 1, 100, path, report);
}

void validate_spf(const SpfSorvekVector &s, const FieldPath &path, ValidationReport &report)
{
    wholeNumberSpf(s.speed, s.power, s.frequency, 1, 100, path, report);
}

void validate_spf(const SpfwK5 &s, const FieldPath &path, ValidationReport &report)
{
    check_range_f32(s.frequency, 1, 100, path.key("frequency"), report);
    check_range_u16(s.power, std::nullopt, 100, path.key("power"), report);
    check_range_f32(s.speed, 0.01, 100, path.key("speed"), report);
    if (s.waveform)
        check_range_u16(*s.waveform, std::nullopt, 15, path.key("waveform"), report);
}

void validate_spf(const SpfwProcessesVector &s, const FieldPath &path, ValidationReport &report)
{
    check_range_frequency(s.frequency, path, report);
    check_range_f32(s.power, 0, 100, path.key("power"), report);
    check_range_percent(s.speed, path, report);
    waveformIndex(s.waveform, path, report);
}

void validate_spf(const SpfwProcessesEngrave &s, const FieldPath &path, ValidationReport &report)
{
    if (s.frequency)
        check_range_frequency(*s.frequency, path, report);
    check_range_f32(s.power, 0, 100, path.key("power"), report);
    check_range_percent(s.speed, path, report);
    waveformIndex(s.waveform, path, report);
}

void check_min_u16(std::uint16_t value, std::uint16_t min, const FieldPath &path, ValidationReport &report)
{
    if (value < min)
        report.add(path, "lower than " + integer(min));
}

void check_text_length(const std::string &text, std::size_t min, std::size_t max, const FieldPath &path, ValidationReport &report)
{
    if (text.size() < min)
        report.add(path, "length is lower than " + integer(min));
    else if (text.size() > max)
        report.add(path, "length is greater than " + integer(max));
}

void validate_hatch_pattern_type(const HatchPatternType &type, const FieldPath &path, ValidationReport &report)
{
    if (type.kind == HatchPatternType::Kind::Outline)
        return;
    if (type.angle < -360.0f)
        report.add(path.key("angle"), "lower than " + shortest(-360.0f));
    else if (type.angle > 360.0f)
        report.add(path.key("angle"), "greater than " + shortest(360.0f));
    if (type.spacing < 0.000254f)
        report.add(path.key("spacing"), "lower than " + shortest(0.000254f));
    else if (type.spacing > 25.4f)
        report.add(path.key("spacing"), "greater than " + shortest(25.4f));
}

std::variant<LaserType, std::string> process_laser_type(const MachineModel &model, std::optional<LaserType> processType)
{
    const auto sources = model.laser_sources();
    if (sources.size() == 1) {
        if (!processType || *processType == sources[0])
            return sources[0];
        return "The process laser type (" + optional_laser_type_display(processType) + ") does not match the machine's supported laser type (" +
               std::string(laser_type_display(sources[0])) + ").";
    }
    if (!processType)
        return std::string("Laser type could not be determined for process either by machine type or by the value specified in the process.");
    return *processType;
}

std::optional<std::string> check_job_laser_type(std::optional<LaserType> processType, const MachineModel &model)
{
    auto r = process_laser_type(model, processType);
    if (auto *msg = std::get_if<std::string>(&r))
        return *msg;
    return std::nullopt;
}

std::optional<std::string> check_engrave_frequency(bool frequencyPresent, const MachineModel &model, std::optional<LaserType> processType)
{
    auto r = process_laser_type(model, processType);
    if (auto *msg = std::get_if<std::string>(&r))
        return *msg;
    const LaserType type = std::get<LaserType>(r);
    if (type == LaserType::Fiber && !frequencyPresent)
        return std::string("Engrave frequency must be specified for fiber machines and processes.");
    if (type != LaserType::Fiber && frequencyPresent)
        return std::string("Engrave frequency cannot be specified for non-fiber machines and processes.");
    return std::nullopt;
}

std::optional<std::string> check_laser_sources(const std::vector<LaserTypeCode> &codes, const MachineModel &model)
{
    auto resolution = resolve_process_laser_types(codes, model);
    if (auto *msg = std::get_if<std::string>(&resolution))
        return *msg;
    std::vector<LaserType> resolved;
    for (LaserTypeCode c : std::get<std::vector<LaserTypeCode>>(resolution))
        resolved.push_back(static_cast<LaserType>(c));
    std::string list = "[";
    for (std::size_t i = 0; i < resolved.size(); ++i) {
        if (i)
            list += ", ";
        list += laser_type_display(resolved[i]);
    }
    list += "]";
    const std::set<LaserType> distinct(resolved.begin(), resolved.end());
    if (model.single_source_per_job() && distinct.size() > 1)
        return "The process laser types (" + list + ") cannot contain more than one source.";
    if (!model.single_source_per_job() && distinct.size() > 2)
        return "The process laser types (" + list + ") cannot contain more than two sources.";
    const auto sources = model.laser_sources();
    for (LaserType t : resolved)
        if (std::find(sources.begin(), sources.end(), t) == sources.end())
            return "The process laser types (" + list + ") contain a laser type that is not supported by the machine (" +
                   std::string(model.display_name()) + ").";
    return std::nullopt;
}

std::optional<std::string> check_rotary(const RotaryType &rotary, const MachineModel &model)
{
    if (rotary.kind == RotaryType::Kind::None)
        return std::nullopt;
    const std::uint32_t m = model.index();
    const std::string name(model.text_name());
    if (m == 15)
        return "Rotary is not available for the specified machine: " + name;
    if (m >= 21)
        return "Rotary is available for the specified machine but is configured at the machine, not through the print file: " + name;
    // The K700 machines take a 3-jaw rotary only; the refusal names the kind given.
    if ((m == 13 || m == 14) && rotary.kind == RotaryType::Kind::Rim)
        return "The rim rotary is not available for the specified machine: " + name;
    // The diameter goes to the machine as a whole number of thousandths of an
    // inch: a work piece of no size, or one too large for a number, is none.
    if (rotary.kind == RotaryType::Kind::ThreeJaw && (!std::isfinite(rotary.diameter) || !(rotary.diameter > 0)))
        return "The rotary diameter must be a number greater than 0 mm: " + shortest(rotary.diameter);
    if (rotary.kind == RotaryType::Kind::ThreeJaw) {
        // The number the machine gets, worked out as the job header does:
        // one that comes to no thousandth, or past what a signed 32-bit
        // number holds (or past a float), would be sent as "&y0U" or
        // "&yinfU".
        const float thousandths = talvex::format::round_half_away(rotary.diameter * 0.03937008f * 1000.0f);
        if (!(thousandths >= 1.0f) || !(thousandths < 2147483648.0f))
            return "The rotary diameter is out of the range the machine takes (a thousandth of an inch to 2147483647 "
                   "thousandths): " + shortest(rotary.diameter) + " mm";
    }
    return std::nullopt;
}

std::optional<std::string> check_laser_sources(const std::vector<std::optional<LaserType>> &types, const MachineModel &model)
{
    std::vector<LaserTypeCode> codes;
    codes.reserve(types.size());
    for (const auto &t : types)
        codes.push_back(laser_type_code(t));
    return check_laser_sources(codes, model);
}

LaserTypeCode laser_type_code(std::optional<LaserType> type)
{
    return type ? static_cast<LaserTypeCode>(*type) : kUnspecifiedLaserType;
}

std::optional<LaserType> laser_type_from_code(LaserTypeCode code)
{
    if (code > 2)
        return std::nullopt;
    return static_cast<LaserType>(code);
}

std::variant<std::vector<LaserTypeCode>, std::string> resolve_process_laser_types(const std::vector<LaserTypeCode> &codes,
                                                                                  const MachineModel &model)
{
    std::vector<LaserTypeCode> out;
    out.reserve(codes.size());
    for (LaserTypeCode c : codes) {
        auto r = process_laser_type(model, laser_type_from_code(c));
        if (auto *msg = std::get_if<std::string>(&r))
            return *msg;
        out.push_back(static_cast<LaserTypeCode>(std::get<LaserType>(r)));
    }
    return out;
}

namespace {
std::string rangeMessage(const char *prefix, float v, float lo, float hi)
{
    return std::string(prefix) + shortest(v) + " (" + shortest(lo) + " - " + shortest(hi) + ")";
}
} // namespace

std::optional<std::string> check_engrave_speed(const MachineCharacteristics &mc, float speed, LaserType type, bool stamp3d)
{
    if (!mc.machine_profile)
        return std::nullopt;
    const auto &p = *mc.machine_profile;
    float max = 0;
    const char *prefix = nullptr;
    switch (type) {
    case LaserType::Fiber:
        if (stamp3d)
            return std::string("Stamp/3D engraving is not supported for fiber lasers.");
        max = p.max_engrave_speed_fiber;
        prefix = "Fiber engrave speed out of range: ";
        break;
    case LaserType::Blue:
        if (stamp3d)
            return std::string("Stamp/3D engraving is not supported for blue lasers.");
        max = p.max_engrave_speed_blue;
        prefix = "Blue engrave speed out of range: ";
        break;
    default:
        max = stamp3d ? p.max_engrave_speed_stamp_3d : p.max_engrave_speed_co2;
        prefix = stamp3d ? "Stamp/3D engrave speed out of range: " : "CO2 engrave speed out of range: ";
        break;
    }
    if (p.min_speed <= speed && speed <= max)
        return std::nullopt;
    return rangeMessage(prefix, speed, p.min_speed, max);
}

std::optional<std::string> check_vector_hatch_speed(const MachineCharacteristics &mc, float speed, LaserType type)
{
    if (!mc.machine_profile)
        return std::nullopt;
    const auto &p = *mc.machine_profile;
    float max = p.max_vector_hatch_speed_co2;
    const char *prefix = "CO2 vector/hatch speed out of range: ";
    if (type == LaserType::Fiber) {
        max = p.max_vector_hatch_speed_fiber;
        prefix = "Fiber vector/hatch speed out of range: ";
    } else if (type == LaserType::Blue) {
        max = p.max_vector_hatch_speed_blue;
        prefix = "Blue vector/hatch speed out of range: ";
    }
    if (p.min_speed <= speed && speed <= max)
        return std::nullopt;
    return rangeMessage(prefix, speed, p.min_speed, max);
}

std::optional<std::string> check_frequency(const MachineCharacteristics &mc, bool frequencyIsAbsolute, float frequency,
                                           const std::optional<WaveformIndexOrAbsolute> &waveform)
{
    if (!mc.laser_profile)
        return std::nullopt;
    const auto &l = *mc.laser_profile;
    switch (l.kind) {
    case LaserProfile::Kind::CO2:
        if (waveform)
            return std::string("Waveform should not be provided for CO2 lasers.");
        if (frequencyIsAbsolute && !(10.0f <= frequency && frequency <= 5000.0f))
            return "Frequency out of range for CO2 laser: " + shortest(frequency);
        return std::nullopt;
    case LaserProfile::Kind::Fiber:
        if (waveform)
            return std::string("Waveform should not be provided for non-waveform fiber lasers.");
        if (frequencyIsAbsolute && !(l.min_frequency <= frequency && frequency <= l.max_frequency))
            return rangeMessage("Frequency out of range for fiber laser: ", frequency, l.min_frequency, l.max_frequency);
        return std::nullopt;
    case LaserProfile::Kind::Blue:
        if (waveform)
            return std::string("Waveform should not be provided for blue lasers.");
        return std::nullopt;
    case LaserProfile::Kind::FiberWaveform: {
        if (!waveform)
            return std::string("Waveform index is required for waveform fiber lasers.");
        std::size_t index = 0;
        if (waveform->kind == WaveformIndexOrAbsolute::Kind::Absolute) {
            bool found = false;
            for (std::size_t i = 0; i < l.waveforms.size(); ++i) {
                if (std::fabs(l.waveforms[i].duration - waveform->duration) < 0.001f) {
                    index = i;
                    found = true;
                    break;
                }
            }
            if (!found)
                return "Invalid waveform duration: " + shortest(waveform->duration);
        } else {
            index = waveform->index;
        }
        if (index >= l.waveforms.size()) {
            // With no waveform at all every index is refused; the range then reads "(0 - none)".
            const std::string upper = l.waveforms.empty() ? std::string("none") : integer(l.waveforms.size() - 1);
            return "Invalid waveform index from waveform value " + waveform_debug_text(*waveform) + ": " + integer(index) + " (0 - " + upper + ")";
        }
        const auto &w = l.waveforms[index];
        if (frequencyIsAbsolute && !(w.min_frequency <= frequency && frequency <= w.max_frequency))
            return rangeMessage("Frequency out of range for waveform fiber laser: ", frequency, w.min_frequency, w.max_frequency);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace validation
