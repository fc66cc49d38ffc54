/*
 * Turns settings values into JSON by sending begin, key, value and end calls to one JsonWriter, so
 * keys appear in call order and an opened object must be closed on each path. An enum kind is
 * written through tag as an object that starts with "_of" and the kind's name, after which the
 * same object takes the keys that belong to that kind. Lengths, speeds and frequencies become JSON
 * strings, while angles and levels stay JSON numbers. Absent optionals generally drop their key.
 * The write_spf_fields overloads work differently: they add keys to an object that the caller
 * already has open.
 */
#include "members/talvex-print-api/src/settings/sharedwriters.h"

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-print-api/src/settings/valueparsing.h"

#include <initializer_list>
#include <span>

namespace settings {

using talvex::format::shortest;

void write_value_text(JsonWriter &w, float value) { w.string(shortest(value)); }
void write_unit_text(JsonWriter &w, float value, std::string_view unit) { w.string(shortest(value) + std::string(unit)); }
// Keeps 16-bit values out of float formatting: 80 with "%" gives "80%". A plain int argument
// converts equally well to float and to this type, so such a call is ambiguous and does not
// compile; pass one of the two types exactly.
void write_unit_text(JsonWriter &w, std::uint16_t value, std::string_view unit)
{
    w.string(talvex::format::integer(value) + std::string(unit));
}

namespace {
// Opens an object and leaves it open, so the caller can add further keys before its own
// end_object. The index is the enum's number and is not range-checked here: a names array must
// hold its entries in the order of the enum, and a new enumerator needs its name at the same
// position.
void tag(JsonWriter &w, std::span<const std::string_view> names, std::size_t index)
{
    w.begin_object();
    w.key("_of");
    w.string(names[index]);
}
} // namespace

// Kinds without data of their own take the default branch and come out as the "_of" object alone.
// For the others, only the member that belongs to the kind is written; values left in the other
// members are ignored.
void write_filter(JsonWriter &w, const Filter &f)
{
    tag(w, kFilterNames, static_cast<std::size_t>(f.kind));
    switch (f.kind) {
    case Filter::Kind::Color:
        w.key("colors");
        w.begin_array();
        for (const auto &c : f.colors)
            w.string(c);
        w.end_array();
        break;
    case Filter::Kind::Stroke:
        w.key("width");
        write_value_text(w, f.stroke.width);
        w.key("op");
        w.string(kStrokeFilterOpNames[static_cast<int>(f.stroke.op)]);
        break;
    case Filter::Kind::Attribute:
        w.key("attributes");
        w.begin_array();
        for (const auto &a : f.attributes) {
            w.begin_object();
            w.key("id");
            w.string(a.id);
            w.key("attribute");
            w.string(kAttributeTypeNames[static_cast<int>(a.attribute)]);
            w.end_object();
        }
        w.end_array();
        break;
    default:
        break;
    }
    w.end_object();
}

// The origin is a two-element array of JSON numbers, x first, unlike write_position, which writes
// named keys with string values. The SVG goes in as one JSON string, not as nested structure.
void write_process_tree(JsonWriter &w, const ProcessTree &tree)
{
    w.begin_object();
    w.key("origin");
    w.begin_array();
    w.number(tree.origin_x);
    w.number(tree.origin_y);
    w.end_array();
    w.key("tree");
    w.string(tree.svg);
    w.end_object();
}

// A prepared tree takes precedence: when it is set, the filter is not written. The two forms can
// be told apart by their keys, since a tree has "origin" and "tree" and a filter has "_of".
void write_process_graphics(JsonWriter &w, const ProcessGraphics &g)
{
    if (g.tree)
        write_process_tree(w, *g.tree);
    else
        write_filter(w, g.filter);
}

// Without overrides the result has the shape
// {"closed":{"_of":...},"open":{"_of":...},"kerf":{"offset":"0.1","line_join":{"_of":...}}}. Each
// tag call here is followed directly by its end_object, because these kinds carry no further keys.
void write_laser_side(JsonWriter &w, const LaserSideGeneric &s, const std::optional<LaserSideTrees> &trees)
{
    w.begin_object();
    w.key("closed");
    tag(w, kClosedPathLaserSideNames, static_cast<std::size_t>(s.closed));
    w.end_object();
    w.key("open");
    tag(w, kOpenPathLaserSideNames, static_cast<std::size_t>(s.open));
    w.end_object();
    w.key("kerf");
    w.begin_object();
    w.key("offset");
    write_value_text(w, s.kerf.offset);
    w.key("line_join");
    tag(w, kLineJoinNames, static_cast<std::size_t>(s.kerf.line_join));
    // The first end_object closes the line join that tag opened, the second closes "kerf". The
    // outer object stays open for "overrides".
    w.end_object();
    w.end_object();
    // The trees win over s.overrides, which is then not written. With neither present the
    // "overrides" key is missing altogether, not null.
    if (trees) {
        w.key("overrides");
        w.begin_object();
        w.key("tree");
        write_process_tree(w, trees->whole);
        w.key("overrides");
        write_process_tree(w, trees->overrides);
        w.end_object();
    } else if (s.overrides) {
        w.key("overrides");
        write_filter(w, *s.overrides);
    }
    w.end_object();
}

void write_hatch_pattern_type(JsonWriter &w, const HatchPatternType &t)
{
    tag(w, kHatchPatternTypeNames, static_cast<std::size_t>(t.kind));
    // An outline has neither spacing nor angle, so both keys are left out even if the members hold
    // values. For the other kinds the spacing is a string and the angle a number.
    if (t.kind != HatchPatternType::Kind::Outline) {
        w.key("spacing");
        write_value_text(w, t.spacing);
        w.key("angle");
        w.number(t.angle);
    }
    w.end_object();
}

// Calls itself for the operations nested in a mask, so the depth of the output follows the depth
// of mask_operations. Kinds not listed in the switch are written as their "_of" name only.
void write_engrave_operation(JsonWriter &w, const EngraveOperationGeneric &op)
{
    using K = EngraveOperationGeneric::Kind;
    tag(w, kEngraveOperationNames, static_cast<std::size_t>(op.kind));
    switch (op.kind) {
    case K::Threshold:
        w.key("value");
        w.number(op.value);
        break;
    case K::Dilate:
    case K::DistanceTransform:
        w.key("distance");
        write_value_text(w, op.distance);
        break;
    case K::ImageMask:
    case K::PathMask:
        w.key("mask");
        // Same precedence as in write_process_graphics: the tree replaces the filter under the
        // same key, so "mask" is present in either case.
        if (op.mask_tree)
            write_process_tree(w, *op.mask_tree);
        else
            write_filter(w, op.mask);
        if (!op.mask_operations.empty()) {
            w.key("mask_operations");
            w.begin_array();
            for (const auto &inner : op.mask_operations)
                write_engrave_operation(w, inner);
            w.end_array();
        }
        break;
    case K::Map: {
        // The map is a list of pairs, not a JSON object, since object keys would have to be
        // strings: 10 mapped to 200 gives [10,200]. An empty map drops the key, but
        // "interpolate_type" is written regardless.
        if (!op.value_map.empty()) {
            w.key("value_map");
            w.begin_array();
            for (const auto &[in, outLevel] : op.value_map) {
                w.begin_array();
                w.number(in);
                w.number(outLevel);
                w.end_array();
            }
            w.end_array();
        }
        w.key("interpolate_type");
        const auto &it = op.interpolate_type;
        tag(w, kInterpolateTypeNames, static_cast<std::size_t>(it.kind));
        // The two tests are independent. NearestAbove leaves out "min" and keeps "max",
        // NearestBelow leaves out "max" and keeps "min", and another kind gets both.
        if (it.kind != InterpolateType::Kind::NearestAbove) {
            w.key("min");
            w.number(it.min);
        }
        if (it.kind != InterpolateType::Kind::NearestBelow) {
            w.key("max");
            w.number(it.max);
        }
        w.end_object();
        break;
    }
    default:
        break;
    }
    w.end_object();
}

namespace {
// Raw bytes need not be valid text, so they are carried as base64. An absent value writes no key,
// whereas a present but empty one writes the key with an empty string, which keeps the two cases
// distinct.
void optionalBytes(JsonWriter &w, const char *key, const std::optional<Bytes> &b)
{
    if (b) {
        w.key(key);
        w.string(value_parsing::encode_base64(*b));
    }
}
void optionalText(JsonWriter &w, const char *key, const std::optional<std::string> &t)
{
    if (t) {
        w.key(key);
        w.string(*t);
    }
}
} // namespace

// With neither part set the result is an empty object, {}. PCL may contain binary data and
// therefore goes through optionalBytes; the HPGL writer below uses plain text.
void write_process_pcl_injection(JsonWriter &w, const ProcessPclInjection &inj)
{
    w.begin_object();
    optionalBytes(w, "start", inj.start);
    optionalBytes(w, "end", inj.end);
    w.end_object();
}

void write_process_hpgl_injection(JsonWriter &w, const ProcessHpglInjection &inj)
{
    w.begin_object();
    optionalText(w, "start", inj.start);
    optionalText(w, "end", inj.end);
    w.end_object();
}

// Mixes both encodings: the two PCL parts are base64, the PJL and HPGL parts plain strings. A
// reader must pick the decoding by key, as the output does not mark it.
void write_job_command_injection(JsonWriter &w, const JobCommandInjection &inj)
{
    w.begin_object();
    optionalText(w, "end_pjl", inj.end_pjl);
    optionalBytes(w, "start_pcl", inj.start_pcl);
    optionalBytes(w, "end_pcl", inj.end_pcl);
    optionalText(w, "start_hpgl", inj.start_hpgl);
    optionalText(w, "end_hpgl", inj.end_hpgl);
    w.end_object();
}

namespace {
// Keys whose values are lengths written as value texts.
void valueTextFields(JsonWriter &w, std::initializer_list<std::pair<const char *, float>> fields)
{
    // The order of the list is the order of the keys in the output. The caller must have an object
    // open and closes it afterwards.
    for (const auto &[key, value] : fields) {
        w.key(key);
        write_value_text(w, value);
    }
}
} // namespace

void write_position(JsonWriter &w, const Position &p)
{
    w.begin_object();
    valueTextFields(w, {{"x", p.x}, {"y", p.y}});
    w.end_object();
}

void write_rectangle(JsonWriter &w, const Rectangle &r)
{
    w.begin_object();
    valueTextFields(w, {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
    w.end_object();
}

void write_svg_origin(JsonWriter &w, const SvgOrigin &o)
{
    tag(w, kSvgOriginNames, static_cast<std::size_t>(o.kind));
    // The coordinates are added to the object that tag opened, beside "_of", not in a nested
    // object. For another kind x and y are dropped.
    if (o.kind == SvgOrigin::Kind::Custom)
        valueTextFields(w, {{"x", o.x}, {"y", o.y}});
    w.end_object();
}

void write_generic_font_families(JsonWriter &w, const GenericFontFamilies &g)
{
    tag(w, kGenericFontFamiliesNames, static_cast<std::size_t>(g.kind));
    // The single name and the five separate names exclude each other; a kind that is neither gets
    // no family keys.
    if (g.kind == GenericFontFamilies::Kind::SingleNamed) {
        w.key("font_family");
        w.string(g.font_family);
    } else if (g.kind == GenericFontFamilies::Kind::Named) {
        w.key("serif_family");
        w.string(g.serif_family);
        w.key("sans_serif_family");
        w.string(g.sans_serif_family);
        w.key("cursive_family");
        w.string(g.cursive_family);
        w.key("fantasy_family");
        w.string(g.fantasy_family);
        w.key("monospace_family");
        w.string(g.monospace_family);
    }
    w.end_object();
}

void write_autofocus(JsonWriter &w, const Autofocus &a)
{
    tag(w, kAutofocusNames, static_cast<std::size_t>(a.kind));
    // Both conditions are needed: a custom position stored with another kind is not written, and a
    // plunger without one gives only the "_of" name.
    if (a.kind == AutofocusKind::Plunger && a.custom_position) {
        w.key("custom_position");
        write_position(w, *a.custom_position);
    }
    w.end_object();
}

void write_rotary_type(JsonWriter &w, const RotaryType &r)
{
    tag(w, kRotaryTypeNames, static_cast<std::size_t>(r.kind));
    // The diameter is written for this kind alone; for the others the stored value does not reach
    // the output.
    if (r.kind == RotaryType::Kind::ThreeJaw) {
        w.key("diameter");
        write_value_text(w, r.diameter);
    }
    w.end_object();
}

void write_job_alignment_option(JsonWriter &w, const std::optional<JobAlignment> &a)
{
    w.begin_object();
    w.key("enabled");
    // Written in both cases, so an absent alignment is an explicit {"enabled":false} and not a
    // null or a missing object.
    w.boolean(a.has_value());
    if (a) {
        w.key("centering_point");
        w.string(kCenteringPointNames[static_cast<int>(a->centering_point)]);
        if (a->offset) {
            w.key("offset");
            write_position(w, *a->offset);
        }
    }
    w.end_object();
}

void write_debug_flag_container(JsonWriter &w, const DebugFlagContainer &d)
{
    w.begin_object();
    // An empty set leaves out "flags", so a container with neither flags nor bounds becomes {}.
    // The flags come out in the iteration order of d.flags.
    if (!d.flags.empty()) {
        w.key("flags");
        w.begin_array();
        for (DebugFlag f : d.flags)
            w.string(kDebugFlagNames[static_cast<int>(f)]);
        w.end_array();
    }
    if (d.custom_trace_bounds) {
        w.key("custom_trace_bounds");
        write_rectangle(w, *d.custom_trace_bounds);
    }
    w.end_object();
}

// The two profiles are optional and independent of each other; without both the result is {}.
void write_machine_characteristics(JsonWriter &w, const MachineCharacteristics &m)
{
    w.begin_object();
    if (m.machine_profile) {
        const auto &p = *m.machine_profile;
        w.key("machine_profile");
        w.begin_object();
        // The array fixes the key order and lets one loop attach the unit. A new speed needs only
        // a row here, provided it is also in mm/s.
        const std::pair<const char *, float> speeds[] = {
            {"min_speed", p.min_speed},
            {"max_engrave_speed_co2", p.max_engrave_speed_co2},
            {"max_engrave_speed_fiber", p.max_engrave_speed_fiber},
            {"max_engrave_speed_blue", p.max_engrave_speed_blue},
            {"max_engrave_speed_stamp_3d", p.max_engrave_speed_stamp_3d},
            {"max_vector_hatch_speed_co2", p.max_vector_hatch_speed_co2},
            {"max_vector_hatch_speed_fiber", p.max_vector_hatch_speed_fiber},
            {"max_vector_hatch_speed_blue", p.max_vector_hatch_speed_blue}};
        for (const auto &[key, speed] : speeds) {
            w.key(key);
            write_unit_text(w, speed, "mm/s");
        }
        w.end_object();
    }
    if (m.laser_profile) {
        const auto &l = *m.laser_profile;
        w.key("laser_profile");
        tag(w, kLaserProfileNames, static_cast<std::size_t>(l.kind));
        // Fiber puts one frequency range directly in the tagged object, while FiberWaveform puts
        // one range per waveform in a list. An empty list drops "waveforms", and other kinds have
        // just the name.
        if (l.kind == LaserProfile::Kind::Fiber) {
            w.key("min_frequency");
            write_unit_text(w, l.min_frequency, "Hz");
            w.key("max_frequency");
            write_unit_text(w, l.max_frequency, "Hz");
        } else if (l.kind == LaserProfile::Kind::FiberWaveform && !l.waveforms.empty()) {
            w.key("waveforms");
            w.begin_array();
            for (const auto &wf : l.waveforms) {
                w.begin_object();
                w.key("duration");
                write_value_text(w, wf.duration);
                w.key("min_frequency");
                write_unit_text(w, wf.min_frequency, "Hz");
                w.key("max_frequency");
                write_unit_text(w, wf.max_frequency, "Hz");
                w.end_object();
            }
            w.end_array();
        }
        w.end_object();
    }
    w.end_object();
}

// The number itself is not converted; the kind only decides the suffix. A value of 12.5 becomes
// "12.5%" as Range and "12.5mm/s" otherwise.
std::string speed_text(const SpeedDecimalPercentOrAbsolute &v)
{
    return shortest(v.value) + (v.kind == SpeedDecimalPercentOrAbsolute::Kind::Range ? "%" : "mm/s");
}

std::string frequency_text(const FrequencyDecimalPercentOrAbsolute &v)
{
    return shortest(v.value) + (v.kind == FrequencyDecimalPercentOrAbsolute::Kind::Range ? "%" : "Hz");
}

// The index is written without a unit and the duration with "ns", so the suffix is what separates
// index 3 ("3") from a duration of 3 ("3ns").
std::string waveform_text(const WaveformIndexOrAbsolute &v)
{
    if (v.kind == WaveformIndexOrAbsolute::Kind::Range)
        return talvex::format::integer(v.index);
    return shortest(v.duration) + "ns";
}

// Uses the debug form of the number, which keeps a decimal point: a duration of 20 gives
// "Absolute(20.0)" here but "20ns" in waveform_text.
std::string waveform_debug_text(const WaveformIndexOrAbsolute &v)
{
    if (v.kind == WaveformIndexOrAbsolute::Kind::Range)
        return "Range(" + talvex::format::integer(v.index) + ")";
    return "Absolute(" + talvex::format::debug(v.duration) + ")";
}

namespace {
// Adds speed and power to the open object and does not open or close one; the frequency is left to
// the caller because its unit differs between records.
void key3(JsonWriter &w, std::uint16_t speed, std::uint16_t power)
{
    w.key("speed");
    write_unit_text(w, speed, "%");
    w.key("power");
    write_unit_text(w, power, "%");
}
} // namespace

namespace {
// Engrave records: speed and power in percent, the optional frequency as its bare number.
void engraveFields(JsonWriter &w, std::uint16_t speed, std::uint16_t power, const std::optional<std::uint16_t> &frequency)
{
    key3(w, speed, power);
    // Unlike in the vector records, no unit is attached, so the string does not show whether the
    // number is a percentage or hertz; that follows from the record type.
    if (frequency) {
        w.key("frequency");
        write_unit_text(w, *frequency, "");
    }
}
} // namespace

void write_spf_fields(JsonWriter &w, const SpfLegacyEngrave &s) { engraveFields(w, s.speed, s.power, s.frequency); }

void write_spf_fields(JsonWriter &w, const SpfLegacyVector &s)
{
    key3(w, s.speed, s.power);
    w.key("frequency");
    write_unit_text(w, s.frequency, "Hz");
}

void write_spf_fields(JsonWriter &w, const SpfSorvekEngrave &s) { engraveFields(w, s.speed, s.power, s.frequency); }

void write_spf_fields(JsonWriter &w, const SpfSorvekVector &s)
{
    key3(w, s.speed, s.power);
    w.key("frequency");
    write_unit_text(w, s.frequency, "%");
}

// The waveform here is a bare index, and the key is missing when none is set. Speed, power and
// frequency are percentages and always written.
void write_spf_fields(JsonWriter &w, const SpfwK5 &s)
{
    w.key("speed");
    write_unit_text(w, s.speed, "%");
    w.key("power");
    write_unit_text(w, s.power, "%");
    w.key("frequency");
    write_unit_text(w, s.frequency, "%");
    if (s.waveform) {
        w.key("waveform");
        write_unit_text(w, *s.waveform, "");
    }
}

void write_spf_fields(JsonWriter &w, const SpfwProcessesVector &s)
{
    w.key("speed");
    w.string(speed_text(s.speed));
    w.key("power");
    write_unit_text(w, s.power, "%");
    w.key("frequency");
    w.string(frequency_text(s.frequency));
    if (s.waveform) {
        w.key("waveform");
        w.string(waveform_text(*s.waveform));
    }
}

// Differs from the vector overload in the frequency, which is optional here and leaves no key when
// absent. Power is a percentage in both, while speed and frequency carry the unit of their kind.
void write_spf_fields(JsonWriter &w, const SpfwProcessesEngrave &s)
{
    w.key("speed");
    w.string(speed_text(s.speed));
    w.key("power");
    write_unit_text(w, s.power, "%");
    if (s.frequency) {
        w.key("frequency");
        w.string(frequency_text(*s.frequency));
    }
    if (s.waveform) {
        w.key("waveform");
        w.string(waveform_text(*s.waveform));
    }
}

} // namespace settings
