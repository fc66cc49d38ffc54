// Sample settings documents of the four families, shared by the settings
// tests.
#pragma once

#include <string>

namespace samples {

// The line breaks inside this raw string fall between JSON tokens, where they count as whitespace,
// so the text can be re-wrapped there but not inside a quoted value. The literal ends at the first
// closing parenthesis followed by a double quote, so no value may contain that pair. Unlike in the
// other three minimal documents, autofocus is a string here, not a boolean, and firmware_version
// is present.
inline const char *kProcessesMinimal = R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off",
 "processes":[{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off",
 "beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2"}]})";

// Resolution and engrave direction sit at job level here, although the only process is a vector
// one; kProcessesFull carries them inside its engrave process instead. The vector process has
// neither beziers nor laser_type, so a process copied over from kProcessesMinimal does not have
// the same shape. Its frequency is 500, where the other minimal documents have 50.
inline const char *kLegacyMinimal = R"({"job_name":"J","copies":1,"autofocus":false,"engrave_resolution":500,
 "engrave_direction":"down","processes":[{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,
 "vector_sorting":"off","speed":50,"power":50,"frequency":500}]})";

// The three vector_ flags at job level and beziers in the process have the opposite values in
// kSorvekFull: vector_power_comp, for example, is true here and false there. Keep them opposed
// when editing either document, so that the pair covers both values of each flag. The process
// gives no laser_type, while the vector process of kSorvekFull does.
inline const char *kSorvekMinimal = R"({"job_name":"J","copies":1,"autofocus":false,"engrave_resolution":500,
 "engrave_direction":"up","vector_grid":false,"vector_speed_half":false,"vector_power_comp":true,
 "processes":[{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off",
 "beziers":true,"speed":50,"power":50,"frequency":50}]})";

// The shortest of the minimal documents: it has no job-level resolution or engrave direction, and
// its vector process has neither beziers nor laser_type.
inline const char *kK5Minimal = R"({"job_name":"J","copies":1,"autofocus":false,
 "processes":[{"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off",
 "speed":50,"power":50,"frequency":50}]})";

// Documents that use most records of each family.
inline const char *kProcessesFull = R"({"job_name":"Full \"job\"","firmware_version":"2.1.0",
 "svg_origin":{"_of":"custom","x":"1in","y":2.5},
 "generic_font_families":{"_of":"named","serif_family":"A","sans_serif_family":"B","cursive_family":"C","fantasy_family":"D","monospace_family":"E"},
 "copies":3,"autofocus":{"_of":"plunger","custom_position":{"x":3,"y":"4mm"}},
 "job_alignment":{"enabled":true,"centering_point":"center_center","offset":{"x":1,"y":2}},
 "rotary":{"_of":"three_jaw","diameter":"50mm"},
 "processes":[
  {"_of":"engrave_process","name":"E","enabled":false,"filter":{"_of":"color_filter","colors":["#000000","red"]},"cycles":2,
   "resolution":600,"engrave_direction":"up","dithering":"grayscale_3d","precision_sync":true,"unidirectional":false,
   "operations":[{"_of":"threshold","value":0.5},{"_of":"invert"},{"_of":"dilate","distance":"0.1mm"},
     {"_of":"image_mask","mask":{"_of":"stroke_filter","width":0.5,"op":"<="},"mask_operations":[{"_of":"distance_transform","distance":2}]},
     {"_of":"map","value_map":[[0,1],[0.5,0.25]],"interpolate_type":{"_of":"nearest_below","min":0.1}}],
   "speed":"120mm/s","power":40,"frequency":"20kHz","waveform":"200ns","laser_type":"fiber","thickness":"3mm","offset":1,
   "air_assist":true,"injection":{"start":"G0E=","end":"Ew"}},
  {"_of":"vector_process","name":"V","filter":{"_of":"attribute_filter","attributes":[{"id":"a","attribute":"fill"}]},"cycles":1,
   "vector_sorting":"inside_out","beziers":true,"speed":{"_of":"percent","value":12.5},"power":"80%","frequency":"50%","waveform":3,
   "laser_side":{"closed":{"_of":"outside"},"open":{"_of":"left_hand_rule"},"kerf":{"offset":"0.1mm","line_join":{"_of":"round"}},
     "overrides":{"_of":"all_filter"}},
   "laser_type":"co2","optimize_cycles":false,"injection":{"start":";IN","end":null}},
  {"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":true,"optimize_hatch_sort":false,
   "laser_type":"blue","patterns":[
     {"name":"P1","pattern_type":{"_of":"s_sweep","spacing":"0.1in","angle":45},"passes":2,"speed":"20mm/s","power":30,"frequency":{"_of":"absolute","value":"30kHz"}},
     {"name":"P2","enabled":false,"pattern_type":{"_of":"outline"},"passes":1,"speed":10,"power":5,"frequency":100}]}],
 "injection":{"end_pjl":"@PJL X","start_pcl":"AAEC","start_hpgl":";SP1"},
 "machine_characteristics":{"machine_profile":{"min_speed":1,"max_engrave_speed_co2":"100cm/s","max_engrave_speed_fiber":500,
   "max_engrave_speed_blue":400,"max_engrave_speed_stamp_3d":300,"max_vector_hatch_speed_co2":200,"max_vector_hatch_speed_fiber":"1in/s",
   "max_vector_hatch_speed_blue":100},
   "laser_profile":{"_of":"fiber_waveform","waveforms":[{"duration":"200ns","min_frequency":"1kHz","max_frequency":4000000}]}},
 "debug":{"flags":["json_process_svgs","allow_empty_processes","json_process_svgs"],"custom_trace_bounds":{"x":0,"y":0,"width":"1in","height":10}}})";

// Quantities appear both as bare numbers and as text with a unit: focus is "2mm", 1.5 and 0 in the
// three processes, and frequency is "5kHz", "2000Hz" and 10. The 0 is a value that is present, not
// a missing key. injection is an explicit null and debug an empty object, where kLegacyMinimal
// leaves both keys out. The hatch angle of -30 covers a negative number.
inline const char *kLegacyFull = R"({"job_name":"L","svg_origin":{"_of":"view_rect_center"},"generic_font_families":{"_of":"single_named","font_family":"Arial"},
 "copies":2,"autofocus":true,"job_alignment":{"enabled":true,"centering_point":"top_left"},"engrave_resolution":300,"engrave_direction":"down",
 "processes":[
  {"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"jarvis","precision_sync":false,"focus":"2mm",
   "speed":50,"power":"60%","frequency":"5kHz"},
  {"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"optimize","focus":1.5,"air_assist":false,
   "speed":"40%","power":100,"frequency":"2000Hz","waveform":7},
  {"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":4,"isolate_shapes":false,"focus":0,
   "patterns":[{"name":"P","pattern_type":{"_of":"unidirectional","spacing":0.2,"angle":-30},"passes":1,"speed":20,"power":30,"frequency":10}]}],
 "injection":null,"debug":{}})";

// Covers partly filled records: the engrave injection has a start but no end, the rim rotary has
// no diameter, and the hatch process names no laser_type while the other two do. The hatch spacing
// is "0.5", a number written as text without a unit, and its power is 0.
inline const char *kSorvekFull = R"({"job_name":"S","copies":1,"autofocus":false,"engrave_resolution":1000,"engrave_direction":"up",
 "rotary":{"_of":"rim"},"vector_grid":true,"vector_speed_half":true,"vector_power_comp":false,
 "processes":[
  {"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,"dithering":"stucki","precision_sync":true,"laser_type":"fiber",
   "speed":50,"power":50,"frequency":20,"injection":{"start":"QUJD"}},
  {"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"off","beziers":false,"laser_type":"co2",
   "speed":50,"power":50,"frequency":"30%"},
  {"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":true,"air_assist":true,
   "patterns":[{"name":"P","pattern_type":{"_of":"sweep","spacing":"0.5","angle":90},"passes":3,"speed":1,"power":0,"frequency":100}]}],
 "debug":{"flags":["no_combine_in_isolate_shapes"]}})";

// The two processes swap number and text forms: speed is 12.5 in the vector process and "12.5%" in
// the hatch pattern, while frequency is "30%" and then 30. waveform is null in one and the text
// "4" in the other, and kK5Minimal omits it. Unlike the other full documents, this one has no
// engrave process. As in those, the hatch process keeps speed, power and frequency in its
// patterns, not on the process itself.
inline const char *kK5Full = R"({"job_name":"K","copies":1,"autofocus":true,"svg_origin":{"_of":"half_table_size"},
 "processes":[
  {"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":"optimize","focus":"0.5in",
   "speed":12.5,"power":80,"frequency":"30%","waveform":null},
  {"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,"isolate_shapes":false,"focus":2,
   "patterns":[{"name":"P","pattern_type":{"_of":"sweep","spacing":0.1,"angle":0},"passes":1,"speed":"12.5%","power":80,"frequency":30,"waveform":"4"}]}]})";

} // namespace samples
