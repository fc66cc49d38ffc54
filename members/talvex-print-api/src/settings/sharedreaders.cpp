#include "members/talvex-print-api/src/settings/sharedreaders.h"

#include "members/talvex-print-api/src/settings/settingsvalue.h"

namespace settings {
namespace {

using settings_value::length_to_mm;

template <std::size_t N>
TagSpec tagSpec(const char *type, const std::array<std::string_view, N> &names)
{
    return TagSpec{type, std::vector<std::string_view>(names.begin(), names.end())};
}

template <class E, std::size_t N>
E readUnitTagged(const Json &v, const char *type, const std::array<std::string_view, N> &names, Path path)
{
    const TagSpec shape = tagSpec(type, names);
    SplitTag split = split_tag(v, path, shape);
    read_unit_variant(split.rest);
    return static_cast<E>(split.variant);
}

std::string variantName(const char *type, const char *variant) { return std::string("struct variant ") + type + "::" + variant; }

} // namespace

Position read_position(const Json &v, const char *recordName)
{
    static const RecordShape position{"struct Position", {{"x", Presence::Required}, {"y", Presence::Required}}};
    static const RecordShape offset{"struct CenteringOffset", {{"x", Presence::Required}, {"y", Presence::Required}}};
    Position p;
    read_record(v, Path::Buffered, std::string_view(recordName) == "CenteringOffset" ? offset : position,
                [&](std::size_t i, const Json &value) { (i == 0 ? p.x : p.y) = length_to_mm(value); });
    return p;
}

Kerf read_kerf(const Json &v)
{
    static const RecordShape shape{"struct Kerf", {{"offset", Presence::Required}, {"line_join", Presence::Required}}};
    Kerf k;
    read_record(v, Path::Buffered, shape, [&](std::size_t i, const Json &value) {
        if (i == 0)
            k.offset = length_to_mm(value);
        else
            k.line_join = readUnitTagged<LineJoin>(value, "LineJoin", kLineJoinNames, Path::Buffered);
    });
    return k;
}

Filter read_filter(const Json &v)
{
    static const TagSpec shape = tagSpec("Filter", kFilterNames);
    SplitTag split = split_tag(v, Path::Buffered, shape);
    Filter f;
    f.kind = static_cast<Filter::Kind>(split.variant);
    switch (f.kind) {
    case Filter::Kind::All:
        read_unit_variant(split.rest);
        break;
    case Filter::Kind::Color: {
        static const RecordShape body{variantName("Filter", "Color"), {{"colors", Presence::Required}}};
        read_variant_body(split.rest, body, [&](std::size_t, const Json &value) {
            f.colors = read_list<std::string>(value, [](const Json &e) { return read_string(e); });
        });
        break;
    }
    case Filter::Kind::Stroke: {
        static const RecordShape body{"struct StrokeFilter", {{"width", Presence::Required}, {"op", Presence::Required}}};
        read_record(split.rest, Path::Buffered, body, [&](std::size_t i, const Json &value) {
            if (i == 0)
                f.stroke.width = length_to_mm(value);
            else
                f.stroke.op = read_enum<StrokeFilterOp>(value, kStrokeFilterOpNames, true);
        });
        break;
    }
    case Filter::Kind::Attribute: {
        static const RecordShape body{variantName("Filter", "Attribute"), {{"attributes", Presence::Required}}};
        static const RecordShape attribute{"struct AttributeFilter", {{"id", Presence::Required}, {"attribute", Presence::Required}}};
        read_variant_body(split.rest, body, [&](std::size_t, const Json &value) {
            f.attributes = read_list<AttributeFilter>(value, [](const Json &e) {
                AttributeFilter a;
                read_record(e, Path::Buffered, attribute, [&](std::size_t i, const Json &x) {
                    if (i == 0)
                        a.id = read_string(x);
                    else
                        a.attribute = read_enum<AttributeType>(x, kAttributeTypeNames, true);
                });
                return a;
            });
        });
        break;
    }
    }
    return f;
}

LaserSideGeneric read_laser_side(const Json &v)
{
    static const RecordShape shape{"struct LaserSideGeneric",
                                 {{"closed", Presence::Required},
                                  {"open", Presence::Required},
                                  {"kerf", Presence::Required},
                                  {"overrides", Presence::Optional}}};
    LaserSideGeneric s;
    read_record(v, Path::Buffered, shape, [&](std::size_t i, const Json &value) {
        switch (i) {
        case 0: s.closed = readUnitTagged<ClosedPathLaserSide>(value, "ClosedPathLaserSide", kClosedPathLaserSideNames, Path::Buffered); break;
        case 1: s.open = readUnitTagged<OpenPathLaserSide>(value, "OpenPathLaserSide", kOpenPathLaserSideNames, Path::Buffered); break;
        case 2: s.kerf = read_kerf(value); break;
        default: s.overrides = read_optional(value, read_filter);
        }
    });
    return s;
}

HatchPatternType read_hatch_pattern_type(const Json &v)
{
    static const TagSpec shape = tagSpec("HatchPatternType", kHatchPatternTypeNames);
    static const char *names[] = {"Sweep", "SweepConnected", "Unidirectional"};
    SplitTag split = split_tag(v, Path::Buffered, shape);
    HatchPatternType t;
    t.kind = static_cast<HatchPatternType::Kind>(split.variant);
    if (t.kind == HatchPatternType::Kind::Outline) {
        read_unit_variant(split.rest);
        return t;
    }
    const RecordShape body{variantName("HatchPatternType", names[split.variant]),
                          {{"spacing", Presence::Required}, {"angle", Presence::Required}}};
    read_variant_body(split.rest, body, [&](std::size_t i, const Json &value) {
        if (i == 0)
            t.spacing = length_to_mm(value);
        else
            t.angle = read_f32(value);
    });
    return t;
}

InterpolateType read_interpolate_type(const Json &v)
{
    static const TagSpec shape = tagSpec("InterpolateType", kInterpolateTypeNames);
    SplitTag split = split_tag(v, Path::Buffered, shape);
    InterpolateType t;
    t.kind = static_cast<InterpolateType::Kind>(split.variant);
    RecordShape body;
    switch (t.kind) {
    case InterpolateType::Kind::Linear:
        body = {variantName("InterpolateType", "Linear"), {{"min", Presence::Defaulted}, {"max", Presence::Defaulted}}};
        break;
    case InterpolateType::Kind::NearestBelow:
        body = {variantName("InterpolateType", "NearestBelow"), {{"min", Presence::Defaulted}}};
        break;
    case InterpolateType::Kind::NearestAbove:
        body = {variantName("InterpolateType", "NearestAbove"), {{"max", Presence::Defaulted}}};
        break;
    }
    read_variant_body(split.rest, body, [&](std::size_t i, const Json &value) {
        const std::string_view key = body.fields[i].key;
        (key == "min" ? t.min : t.max) = read_f32(value);
    });
    return t;
}

EngraveOperationGeneric read_engrave_operation(const Json &v)
{
    static const TagSpec shape = tagSpec("EngraveOperationGeneric", kEngraveOperationNames);
    using K = EngraveOperationGeneric::Kind;
    SplitTag split = split_tag(v, Path::Buffered, shape);
    EngraveOperationGeneric op;
    op.kind = static_cast<K>(split.variant);
    switch (op.kind) {
    case K::Invert:
        read_unit_variant(split.rest);
        break;
    case K::Threshold: {
        static const RecordShape body{variantName("EngraveOperationGeneric", "Threshold"), {{"value", Presence::Required}}};
        read_variant_body(split.rest, body, [&](std::size_t, const Json &x) { op.value = read_f32(x); });
        break;
    }
    case K::Dilate:
    case K::DistanceTransform: {
        static const RecordShape dilate{variantName("EngraveOperationGeneric", "Dilate"), {{"distance", Presence::Required}}};
        static const RecordShape distance{variantName("EngraveOperationGeneric", "DistanceTransform"), {{"distance", Presence::Required}}};
        read_variant_body(split.rest, op.kind == K::Dilate ? dilate : distance,
                          [&](std::size_t, const Json &x) { op.distance = length_to_mm(x); });
        break;
    }
    case K::ImageMask:
    case K::PathMask: {
        static const RecordShape image{variantName("EngraveOperationGeneric", "ImageMask"),
                                      {{"mask", Presence::Required}, {"mask_operations", Presence::Defaulted}}};
        static const RecordShape path{variantName("EngraveOperationGeneric", "PathMask"),
                                     {{"mask", Presence::Required}, {"mask_operations", Presence::Defaulted}}};
        read_variant_body(split.rest, op.kind == K::ImageMask ? image : path, [&](std::size_t i, const Json &x) {
            if (i == 0)
                op.mask = read_filter(x);
            else
                op.mask_operations = read_engrave_operations(x);
        });
        break;
    }
    case K::Map: {
        static const RecordShape body{variantName("EngraveOperationGeneric", "Map"),
                                     {{"value_map", Presence::Defaulted}, {"interpolate_type", Presence::Required}}};
        read_variant_body(split.rest, body, [&](std::size_t i, const Json &x) {
            if (i == 0)
                op.value_map = read_list<std::pair<float, float>>(x, [](const Json &e) { return read_f32_pair(e); });
            else
                op.interpolate_type = read_interpolate_type(x);
        });
        break;
    }
    }
    return op;
}

std::vector<EngraveOperationGeneric> read_engrave_operations(const Json &v)
{
    return read_list<EngraveOperationGeneric>(v, [](const Json &e) { return read_engrave_operation(e); });
}

namespace {
std::optional<std::string> optionalText(const Json &v) { return read_optional(v, read_string); }
} // namespace

ProcessPclInjection read_process_pcl_injection(const Json &v)
{
    static const RecordShape shape{"struct ProcessPclInjection", {{"start", Presence::Defaulted}, {"end", Presence::Defaulted}}};
    ProcessPclInjection inj;
    read_record(v, Path::Buffered, shape, [&](std::size_t i, const Json &x) {
        (i == 0 ? inj.start : inj.end) = settings_value::deserialize_base64_bytes(x);
    });
    return inj;
}

ProcessHpglInjection read_process_hpgl_injection(const Json &v)
{
    static const RecordShape shape{"struct ProcessHpglInjection", {{"start", Presence::Defaulted}, {"end", Presence::Defaulted}}};
    ProcessHpglInjection inj;
    read_record(v, Path::Buffered, shape, [&](std::size_t i, const Json &x) { (i == 0 ? inj.start : inj.end) = optionalText(x); });
    return inj;
}

std::optional<LaserType> read_optional_laser_type(const Json &v, bool sorvek)
{
    return read_optional(v, [sorvek](const Json &x) {
        return sorvek ? read_enum<LaserType>(x, kSorvekLaserTypeNames, true) : read_enum<LaserType>(x, kLaserTypeNames, true);
    });
}

SvgOrigin read_svg_origin(const Json &v)
{
    static const TagSpec shape = tagSpec("SvgOrigin", kSvgOriginNames);
    SplitTag split = split_tag(v, Path::Tree, shape);
    SvgOrigin o;
    o.kind = static_cast<SvgOrigin::Kind>(split.variant);
    if (o.kind != SvgOrigin::Kind::Custom) {
        read_unit_variant(split.rest);
        return o;
    }
    static const RecordShape body{variantName("SvgOrigin", "Custom"), {{"x", Presence::Required}, {"y", Presence::Required}}};
    read_variant_body(split.rest, body, [&](std::size_t i, const Json &x) { (i == 0 ? o.x : o.y) = length_to_mm(x); });
    return o;
}

GenericFontFamilies read_generic_font_families(const Json &v)
{
    static const TagSpec shape = tagSpec("GenericFontFamilies", kGenericFontFamiliesNames);
    SplitTag split = split_tag(v, Path::Tree, shape);
    GenericFontFamilies g;
    g.kind = static_cast<GenericFontFamilies::Kind>(split.variant);
    if (g.kind == GenericFontFamilies::Kind::SingleNamed) {
        static const RecordShape body{variantName("GenericFontFamilies", "SingleNamed"), {{"font_family", Presence::Required}}};
        read_variant_body(split.rest, body, [&](std::size_t, const Json &x) { g.font_family = read_string(x); });
    } else if (g.kind == GenericFontFamilies::Kind::Named) {
        static const RecordShape body{variantName("GenericFontFamilies", "Named"),
                                     {{"serif_family", Presence::Required},
                                      {"sans_serif_family", Presence::Required},
                                      {"cursive_family", Presence::Required},
                                      {"fantasy_family", Presence::Required},
                                      {"monospace_family", Presence::Required}}};
        std::string *fields[] = {&g.serif_family, &g.sans_serif_family, &g.cursive_family, &g.fantasy_family, &g.monospace_family};
        read_variant_body(split.rest, body, [&](std::size_t i, const Json &x) { *fields[i] = read_string(x); });
    } else {
        read_unit_variant(split.rest);
    }
    return g;
}

RotaryType read_rotary_type(const Json &v)
{
    static const TagSpec shape = tagSpec("RotaryType", kRotaryTypeNames);
    SplitTag split = split_tag(v, Path::Tree, shape);
    RotaryType r;
    r.kind = static_cast<RotaryType::Kind>(split.variant);
    if (r.kind != RotaryType::Kind::ThreeJaw) {
        read_unit_variant(split.rest);
        return r;
    }
    static const RecordShape body{variantName("RotaryType", "ThreeJaw"), {{"diameter", Presence::Required}}};
    read_variant_body(split.rest, body, [&](std::size_t, const Json &x) { r.diameter = length_to_mm(x); });
    return r;
}

Autofocus read_autofocus(const Json &v)
{
    Autofocus out;
    // The plain name ("off", "plunger", "thickness").
    if (try_read([&] { out.kind = read_enum<AutofocusKind>(v, kAutofocusNames, false); }))
        return out;
    // The tagged object.
    if (try_read([&] {
            static const TagSpec shape = tagSpec("Autofocus", kAutofocusNames);
            SplitTag split = split_tag(v, Path::Buffered, shape);
            Autofocus a;
            a.kind = static_cast<AutofocusKind>(split.variant);
            if (a.kind == AutofocusKind::Plunger) {
                static const RecordShape body{variantName("Autofocus", "Plunger"), {{"custom_position", Presence::Defaulted}}};
                read_variant_body(split.rest, body, [&](std::size_t, const Json &x) {
                    a.custom_position = read_optional(x, [](const Json &p) { return read_position(p, "Position"); });
                });
            } else {
                read_unit_variant(split.rest);
            }
            out = a;
        }))
        return out;
    fail_untagged("AutofocusSetting");
}

std::optional<JobAlignment> read_job_alignment_option(const Json &v)
{
    static const RecordShape option{"struct JobAlignmentOption", {{"enabled", Presence::Required}}};
    bool enabled = false;
    KeptEntries kept;
    read_record_keeping(v, option, [&](std::size_t, const Json &x) { enabled = read_bool(x); }, kept);
    std::optional<JobAlignment> alignment;
    // A job alignment that cannot be read leaves the option without one.
    try_read([&] {
        static const RecordShape embedded{"struct JobAlignment",
                                         {{"centering_point", Presence::Required}, {"offset", Presence::Defaulted}}};
        JobAlignment a;
        read_record_from_kept(kept, embedded, [&](std::size_t i, const Json &x) {
            if (i == 0)
                a.centering_point = read_enum<CenteringPoint>(x, kCenteringPointNames, true);
            else
                a.offset = read_optional(x, [](const Json &p) { return read_position(p, "CenteringOffset"); });
        });
        alignment = a;
    });
    if (!enabled)
        return std::nullopt;
    return alignment;
}

JobCommandInjection read_job_command_injection(const Json &v)
{
    static const RecordShape shape{"struct JobCommandInjection",
                                 {{"end_pjl", Presence::Defaulted},
                                  {"start_pcl", Presence::Defaulted},
                                  {"end_pcl", Presence::Defaulted},
                                  {"start_hpgl", Presence::Defaulted},
                                  {"end_hpgl", Presence::Defaulted}}};
    JobCommandInjection j;
    read_record(v, Path::Tree, shape, [&](std::size_t i, const Json &x) {
        switch (i) {
        case 0: j.end_pjl = optionalText(x); break;
        case 1: j.start_pcl = settings_value::deserialize_base64_bytes(x); break;
        case 2: j.end_pcl = settings_value::deserialize_base64_bytes(x); break;
        case 3: j.start_hpgl = optionalText(x); break;
        default: j.end_hpgl = optionalText(x); break;
        }
    });
    return j;
}

Rectangle read_rectangle(const Json &v)
{
    static const RecordShape shape{"struct Rectangle",
                                 {{"x", Presence::Required}, {"y", Presence::Required}, {"width", Presence::Required}, {"height", Presence::Required}}};
    Rectangle r;
    float *fields[] = {&r.x, &r.y, &r.width, &r.height};
    read_record(v, Path::Tree, shape, [&](std::size_t i, const Json &x) { *fields[i] = length_to_mm(x); });
    return r;
}

std::vector<std::optional<DebugFlag>> read_debug_flag_list(const Json &v)
{
    return read_list<std::optional<DebugFlag>>(v, [](const Json &e) -> std::optional<DebugFlag> {
        if (e.is_null())
            return std::nullopt;
        return read_enum<DebugFlag>(e, kDebugFlagNames, false);
    });
}

DebugFlagContainer read_debug_flag_container(const Json &v)
{
    static const RecordShape shape{"struct DebugFlagContainer",
                                 {{"flags", Presence::Defaulted}, {"custom_trace_bounds", Presence::Defaulted}}};
    DebugFlagContainer d;
    read_record(v, Path::Tree, shape, [&](std::size_t i, const Json &x) {
        if (i == 0) {
            d.flags.clear();
            if (x.is_null())
                return;
            std::vector<std::optional<DebugFlag>> list;
            try {
                list = read_debug_flag_list(x);
            } catch (const ReadError &) {
                fail("Invalid debug flag provided.");
            }
            for (const auto &f : list)
                if (f)
                    d.flags.insert(*f);
        } else {
            d.custom_trace_bounds = read_optional(x, read_rectangle);
        }
    });
    return d;
}

EngravingDirection read_root_engraving_direction(const Json &v)
{
    return read_enum<EngravingDirection>(v, kEngravingDirectionNames, false);
}

} // namespace settings
