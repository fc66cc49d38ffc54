// Writers of the shared settings values as compact JSON (jsonwriter.h).
#pragma once

#include "members/talvex-print-api/src/settings/jsonwriter.h"
#include "members/talvex-print-api/src/settings/machinecharacteristics.h"
#include "members/talvex-print-api/src/settings/processrecords.h"
#include "members/talvex-print-api/src/settings/records.h"

namespace settings {

// A 32-bit float as its plain display text in a JSON string ("12.7").
void write_value_text(JsonWriter &w, float value);
// A unit text in a JSON string: "80%", "20000Hz", "250mm/s", "200ns".
void write_unit_text(JsonWriter &w, float value, std::string_view unit);
void write_unit_text(JsonWriter &w, std::uint16_t value, std::string_view unit);

void write_filter(JsonWriter &w, const Filter &f);
void write_process_graphics(JsonWriter &w, const ProcessGraphics &g);
// With the prepared trees, "overrides" holds {"tree": ..., "overrides": ...}.
void write_laser_side(JsonWriter &w, const LaserSideGeneric &s, const std::optional<LaserSideTrees> &trees = std::nullopt);
void write_process_tree(JsonWriter &w, const ProcessTree &tree);
void write_hatch_pattern_type(JsonWriter &w, const HatchPatternType &t);
void write_engrave_operation(JsonWriter &w, const EngraveOperationGeneric &op);
void write_process_pcl_injection(JsonWriter &w, const ProcessPclInjection &inj);
void write_process_hpgl_injection(JsonWriter &w, const ProcessHpglInjection &inj);
inline void write_injection(JsonWriter &w, const ProcessPclInjection &inj) { write_process_pcl_injection(w, inj); }
inline void write_injection(JsonWriter &w, const ProcessHpglInjection &inj) { write_process_hpgl_injection(w, inj); }
void write_job_command_injection(JsonWriter &w, const JobCommandInjection &inj);
void write_svg_origin(JsonWriter &w, const SvgOrigin &o);
void write_generic_font_families(JsonWriter &w, const GenericFontFamilies &g);
void write_autofocus(JsonWriter &w, const Autofocus &a);
void write_position(JsonWriter &w, const Position &p);
void write_rectangle(JsonWriter &w, const Rectangle &r);
void write_rotary_type(JsonWriter &w, const RotaryType &r);
// {"enabled":true,"centering_point":...,"offset":...} or {"enabled":false}.
void write_job_alignment_option(JsonWriter &w, const std::optional<JobAlignment> &a);
void write_debug_flag_container(JsonWriter &w, const DebugFlagContainer &d);
void write_machine_characteristics(JsonWriter &w, const MachineCharacteristics &m);

void write_spf_fields(JsonWriter &w, const SpfLegacyEngrave &s);
void write_spf_fields(JsonWriter &w, const SpfLegacyVector &s);
void write_spf_fields(JsonWriter &w, const SpfSorvekEngrave &s);
void write_spf_fields(JsonWriter &w, const SpfSorvekVector &s);
void write_spf_fields(JsonWriter &w, const SpfwK5 &s);
void write_spf_fields(JsonWriter &w, const SpfwProcessesVector &s);
void write_spf_fields(JsonWriter &w, const SpfwProcessesEngrave &s);

// Text forms of the typed values: "12.5%", "250mm/s", "20000Hz", "3", "200ns".
std::string speed_text(const SpeedDecimalPercentOrAbsolute &v);
std::string frequency_text(const FrequencyDecimalPercentOrAbsolute &v);
std::string waveform_text(const WaveformIndexOrAbsolute &v);
// Debug text of a waveform: "Range(7)", "Absolute(20.0)".
std::string waveform_debug_text(const WaveformIndexOrAbsolute &v);

} // namespace settings
