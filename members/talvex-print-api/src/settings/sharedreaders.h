// Readers of the records and enumerations that every family shares. They
// throw the reading framework's ReadError (reader.h).
#pragma once

#include "members/talvex-print-api/src/settings/reader.h"
#include "members/talvex-print-api/src/settings/records.h"

namespace settings {

template <class E, std::size_t N>
E read_enum(const Json &v, const std::array<std::string_view, N> &names, bool emptyObjectAsUnit)
{
    return static_cast<E>(read_plain_enum(v, std::span<const std::string_view>(names.data(), N), emptyObjectAsUnit));
}

// Buffered path.
Filter read_filter(const Json &v);
LaserSideGeneric read_laser_side(const Json &v);
Kerf read_kerf(const Json &v);
HatchPatternType read_hatch_pattern_type(const Json &v);
EngraveOperationGeneric read_engrave_operation(const Json &v);
std::vector<EngraveOperationGeneric> read_engrave_operations(const Json &v);
InterpolateType read_interpolate_type(const Json &v);
ProcessPclInjection read_process_pcl_injection(const Json &v);
ProcessHpglInjection read_process_hpgl_injection(const Json &v);
Position read_position(const Json &v, const char *recordName);
std::optional<LaserType> read_optional_laser_type(const Json &v, bool sorvek);

// Tree path (values directly below the root).
SvgOrigin read_svg_origin(const Json &v);
GenericFontFamilies read_generic_font_families(const Json &v);
RotaryType read_rotary_type(const Json &v);
Autofocus read_autofocus(const Json &v); // plain name or tagged object
std::optional<JobAlignment> read_job_alignment_option(const Json &v);
JobCommandInjection read_job_command_injection(const Json &v);
// The entries of a `flags` list in order: a null entry is an absent flag.
std::vector<std::optional<DebugFlag>> read_debug_flag_list(const Json &v);
// Null flags give the empty set; a list that cannot be read gives
// "Invalid debug flag provided.".
DebugFlagContainer read_debug_flag_container(const Json &v);
Rectangle read_rectangle(const Json &v);
EngravingDirection read_root_engraving_direction(const Json &v);

} // namespace settings
