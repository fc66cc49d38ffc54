#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "members/talvex-print-api/src/language/language.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"

namespace talvex {

// The values of a settings document that the family command builders read.
// The family generators fill them from their settings records.

// Laser parameters of the legacy and Sorvek families.
struct LaserParameters {
    uint16_t speed = 0;
    uint16_t power = 0;
    std::optional<uint16_t> frequency;
};

// Laser type as the printer language writes it: 0 CO2, 1 fiber.
using LaserTypeDigit = uint8_t;

// What a command builder reads of one process.
struct ProcessCommandValues {
    std::optional<float> focus; // millimetres
    std::optional<LaserTypeDigit> laser_type;
    std::optional<bool> air_assist;
    LaserParameters laser;
};

// HP-GL/2 path writer of the printer-language output: a move to (x, y) and
// a line to (x2, y2) in dots, written with the pen state.
using HpglStrokeWriter = std::function<StateBytesOr(double x, double y, double x2, double y2, LanguageState state)>;

namespace command_builders {

// Focus in mils (millimetres × 39.37008 in single precision).
inline float focus_mils(float focus_mm) { return focus_mm * 39.37008f; }

// The HP-GL/2 focus group shared by the K5, Sorvek and legacy B builders:
// ";WF" (left out with the repeat flag) and ";WC" in mils, ";WF-1" for a
// negative focus. Sets last_command to none when `applies`.
StateBytes hpgl_focus_group(bool applies, float focus_mm, bool repeat, LanguageState state);

// The PCL focus part of the Sorvek engrave header and legacy dialect B:
// "&y{}A" and "&y{}B" in mils cut toward zero, only "&y{}B" with the repeat
// flag, "&y-1A" without focus or autofocus.
std::string pcl_focus_part(const std::optional<float>& focus_mm, bool autofocus, bool repeat);

} // namespace command_builders

namespace gen_legacy::pcl_legacy {
std::string laser_parameter_commands(const LaserParameters& p);
} // namespace gen_legacy::pcl_legacy

namespace gen_legacy::hpgl_legacy {
StateBytes laser_parameter_commands(uint16_t speed, uint16_t power, uint16_t frequency, LanguageState state);
} // namespace gen_legacy::hpgl_legacy

} // namespace talvex
