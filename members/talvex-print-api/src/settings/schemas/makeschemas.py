#!/usr/bin/env python3
"""Writes the four embedded settings schemas (JSON Schema 2020-12) of the
generator families into embeddedschemas.cpp. Run after changing a rule:
    python3 makeschemas.py > ../embeddedschemas.cpp
"""
import json

U16 = {"type": "integer", "minimum": 0, "maximum": 65535}
TEXT_OR_NUMBER = {"type": ["number", "string"]}


def num_or_text(lo=None, hi=None, integer=False):
    n = {"type": "integer" if integer else "number"}
    if lo is not None:
        n["minimum"] = lo
    if hi is not None:
        n["maximum"] = hi
    return {"anyOf": [n, {"type": "string"}]}


def nullable(schema):
    return {"anyOf": [schema, {"type": "null"}]}


def tagged(variants):
    """variants: list of (tag, properties dict, required list)."""
    out = []
    for tag, props, req in variants:
        p = {"_of": {"const": tag}}
        p.update(props)
        out.append({"type": "object", "properties": p, "required": ["_of"] + req})
    return {"oneOf": out}


def enum(*names):
    return {"type": "string", "enum": list(names)}


def ref(name):
    return {"$ref": "#/$defs/" + name}


def common_defs(family):
    d = {}
    d["Filter"] = tagged([
        ("all_filter", {}, []),
        ("color_filter", {"colors": {"type": "array", "items": {"type": "string"}}}, ["colors"]),
        ("stroke_filter", {"width": TEXT_OR_NUMBER, "op": ref("StrokeFilterOp")}, ["width", "op"]),
        ("attribute_filter", {"attributes": {"type": "array", "items": ref("AttributeFilter")}}, ["attributes"]),
    ])
    d["StrokeFilterOp"] = enum("<", "<=", ">", ">=", "==", "!=")
    d["AttributeFilter"] = {"type": "object", "properties": {"id": {"type": "string"}, "attribute": ref("AttributeType")},
                            "required": ["id", "attribute"]}
    d["AttributeType"] = enum("all", "stroke", "fill")
    d["LineJoin"] = tagged([("bevel", {}, []), ("round", {}, []), ("miter", {}, [])])
    d["ClosedPathLaserSide"] = tagged([(t, {}, []) for t in ("outside", "inside", "right_hand_rule", "left_hand_rule")])
    d["OpenPathLaserSide"] = tagged([(t, {}, []) for t in ("right_hand_rule", "left_hand_rule")])
    d["Kerf"] = {"type": "object", "properties": {"offset": TEXT_OR_NUMBER, "line_join": ref("LineJoin")},
                 "required": ["offset", "line_join"]}
    d["LaserSideGeneric"] = {"type": "object",
                             "properties": {"closed": ref("ClosedPathLaserSide"), "open": ref("OpenPathLaserSide"),
                                            "kerf": ref("Kerf"), "overrides": nullable(ref("Filter"))},
                             "required": ["closed", "open", "kerf"]}
    sweep_props = {"spacing": TEXT_OR_NUMBER, "angle": {"type": "number", "minimum": -360, "maximum": 360}}
    d["HatchPatternType"] = tagged([("sweep", sweep_props, ["spacing", "angle"]),
                                    ("s_sweep", sweep_props, ["spacing", "angle"]),
                                    ("unidirectional", sweep_props, ["spacing", "angle"]),
                                    ("outline", {}, [])])
    d["ProcessHpglInjection"] = {"type": "object", "properties": {"start": nullable({"type": "string"}),
                                                                  "end": nullable({"type": "string"})}}
    d["VectorSorting"] = enum("off", "optimize", "inside_out")
    d["SvgOrigin"] = tagged([("zero", {}, []), ("half_table_size", {}, []), ("view_rect_top_left", {}, []),
                             ("view_rect_center", {}, []),
                             ("custom", {"x": TEXT_OR_NUMBER, "y": TEXT_OR_NUMBER}, ["x", "y"])])
    d["GenericFontFamilies"] = tagged([
        ("none", {}, []), ("talvex_defaults", {}, []), ("system_defaults", {}, []),
        ("single_named", {"font_family": {"type": "string"}}, ["font_family"]),
        ("named", {k: {"type": "string"} for k in ("serif_family", "sans_serif_family", "cursive_family",
                                                     "fantasy_family", "monospace_family")},
         ["serif_family", "sans_serif_family", "cursive_family", "fantasy_family", "monospace_family"])])
    d["JobCommandInjection"] = {"type": "object", "properties": {k: nullable({"type": "string"}) for k in (
        "end_pjl", "start_pcl", "end_pcl", "start_hpgl", "end_hpgl")}}
    if family != "k5":
        d["CenteringPoint"] = enum("custom", "center_center", "left_center", "right_center", "center_top",
                                   "center_bottom", "top_left", "top_right", "bottom_left", "bottom_right")
        d["CenteringOffset"] = {"type": "object", "properties": {"x": TEXT_OR_NUMBER, "y": TEXT_OR_NUMBER},
                                "required": ["x", "y"]}
        d["JobAlignment"] = {"type": "object", "properties": {"centering_point": ref("CenteringPoint"),
                                                              "offset": nullable(ref("CenteringOffset"))},
                             "required": ["centering_point"]}
        d["ProcessPclInjection"] = {"type": "object", "properties": {"start": nullable({"type": "string"}),
                                                                     "end": nullable({"type": "string"})}}
        d["DitheringType"] = enum("none", "standard", "floyd_steinberg", "jarvis", "stucki", "bayer", "brighten",
                                  "grayscale_3d")
        d["EngravingDirection"] = enum("up", "down")
        limit01 = {"type": "number", "minimum": 0, "maximum": 1}
        d["InterpolateType"] = tagged([
            ("linear", {"min": dict(limit01, default=0.0), "max": dict(limit01, default=1.0)}, []),
            ("nearest_below", {"min": dict(limit01, default=0.0)}, []),
            ("nearest_above", {"max": dict(limit01, default=1.0)}, [])])
        d["EngraveOperationGeneric"] = tagged([
            ("threshold", {"value": limit01}, ["value"]),
            ("invert", {}, []),
            ("dilate", {"distance": TEXT_OR_NUMBER}, ["distance"]),
            ("distance_transform", {"distance": TEXT_OR_NUMBER}, ["distance"]),
            ("image_mask", {"mask": ref("Filter"), "mask_operations": {"type": "array", "items": ref("EngraveOperationGeneric")}}, ["mask"]),
            ("path_mask", {"mask": ref("Filter"), "mask_operations": {"type": "array", "items": ref("EngraveOperationGeneric")}}, ["mask"]),
            ("map", {"interpolate_type": ref("InterpolateType"),
                     "value_map": {"type": "array", "items": {"type": "array", "items": {"type": "number"},
                                                              "minItems": 2, "maxItems": 2}}}, ["interpolate_type"])])
    if family in ("processes", "sorvek"):
        d["RotaryType"] = tagged([("none", {}, []), ("rim", {}, []), ("three_jaw", {"diameter": TEXT_OR_NUMBER}, ["diameter"])])
        d["LaserType"] = enum("co2", "fiber", "blue") if family == "processes" else enum("co2", "fiber")
    if family == "processes":
        d["SpeedDecimalPercentOrAbsolute"] = tagged([("percent", {"value": num_or_text(0.01, 100)}, ["value"]),
                                                     ("absolute", {"value": TEXT_OR_NUMBER}, ["value"])])
        d["FrequencyDecimalPercentOrAbsolute"] = tagged([("percent", {"value": num_or_text(1, 100)}, ["value"]),
                                                         ("absolute", {"value": TEXT_OR_NUMBER}, ["value"])])
        d["WaveformIndexOrAbsolute"] = tagged([("index", {"value": num_or_text(0, 15, integer=True)}, ["value"]),
                                               ("absolute", {"value": TEXT_OR_NUMBER}, ["value"])])
        d["Position"] = {"type": "object", "properties": {"x": TEXT_OR_NUMBER, "y": TEXT_OR_NUMBER}, "required": ["x", "y"]}
        d["Autofocus"] = {"anyOf": [enum("off", "plunger", "thickness"),
                                    tagged([("off", {}, []),
                                            ("plunger", {"custom_position": nullable(ref("Position"))}, []),
                                            ("thickness", {}, [])])]}
    return d


def laser_params(family, engrave=False):
    """Laser-parameter keys of a vector process, hatch pattern or engrave process."""
    if family == "processes":
        speed = {"anyOf": [{"type": "number", "minimum": 0.01, "maximum": 100}, {"type": "string"}, ref("SpeedDecimalPercentOrAbsolute")]}
        freq = {"anyOf": [{"type": "number", "minimum": 1, "maximum": 100}, {"type": "string"}, ref("FrequencyDecimalPercentOrAbsolute")]}
        wave = nullable({"anyOf": [{"type": "integer", "minimum": 0, "maximum": 15}, {"type": "string"}, ref("WaveformIndexOrAbsolute")]})
        props = {"speed": speed, "power": num_or_text(0, 100), "frequency": nullable(freq) if engrave else freq, "waveform": wave}
    elif family == "k5":
        props = {"speed": num_or_text(0.01, 100), "power": num_or_text(0, 100, integer=True), "frequency": num_or_text(1, 100),
                 "waveform": nullable(num_or_text(0, 15, integer=True))}
    elif family == "sorvek":
        f = num_or_text(1, 100, integer=True)
        props = {"speed": num_or_text(1, 100, integer=True), "power": num_or_text(0, 100, integer=True),
                 "frequency": nullable(f) if engrave else f}
    else:
        f = num_or_text(10, 5000, integer=True)
        props = {"speed": num_or_text(1, 100, integer=True), "power": num_or_text(0, 100, integer=True),
                 "frequency": nullable(f) if engrave else f}
    required = ["speed", "power"] + ([] if engrave else ["frequency"])
    return props, required


def process_defs(family):
    d = {}
    base = {"name": {"type": "string", "minLength": 1, "maxLength": 255},
            "enabled": {"type": "boolean", "default": True},
            "filter": ref("Filter"),
            "cycles": {"type": "integer", "minimum": 1, "maximum": 65535}}
    base_req = ["name", "filter", "cycles"]
    extra = {}
    if family != "k5":
        extra["air_assist"] = nullable({"type": "boolean"})
    if family in ("processes", "sorvek"):
        extra["laser_type"] = nullable(ref("LaserType"))
    if family == "processes":
        extra["offset"] = nullable(TEXT_OR_NUMBER)
        extra["thickness"] = nullable(TEXT_OR_NUMBER)
    else:
        extra["focus"] = nullable(TEXT_OR_NUMBER)

    lp, lreq = laser_params(family)
    vec = dict(base)
    vec.update(extra)
    vec.update({"vector_sorting": ref("VectorSorting"), "laser_side": nullable(ref("LaserSideGeneric")),
                "optimize_cycles": {"type": "boolean", "default": True}, "injection": nullable(ref("ProcessHpglInjection"))})
    vreq = base_req + ["vector_sorting"]
    if family in ("processes", "sorvek"):
        vec["beziers"] = {"type": "boolean"}
        vreq.append("beziers")
    vec.update(lp)
    d["VectorProcessGeneric"] = (vec, vreq + lreq)

    pattern = {"name": {"type": "string", "minLength": 1, "maxLength": 255}, "enabled": nullable({"type": "boolean"}),
               "pattern_type": ref("HatchPatternType"), "passes": {"type": "integer", "minimum": 1, "maximum": 65535}}
    pattern.update(lp)
    d["HatchPattern"] = (pattern, ["name", "pattern_type", "passes"] + lreq)

    hatch = dict(base)
    hatch.update(extra)
    hatch.update({"patterns": {"type": "array", "items": ref("HatchPattern"), "minItems": 1},
                  "isolate_shapes": {"type": "boolean"}, "optimize_hatch_sort": {"type": "boolean", "default": True},
                  "injection": nullable(ref("ProcessHpglInjection"))})
    d["HatchProcessGeneric"] = (hatch, base_req + ["patterns", "isolate_shapes"])

    if family != "k5":
        ep, ereq = laser_params(family, engrave=True)
        eng = dict(base)
        eng.update(extra)
        eng.update({"dithering": ref("DitheringType"),
                    "operations": {"type": "array", "items": ref("EngraveOperationGeneric")},
                    "precision_sync": {"type": "boolean"}, "injection": nullable(ref("ProcessPclInjection"))})
        req = base_req + ["dithering", "precision_sync"]
        if family == "processes":
            eng.update({"resolution": {"type": "integer", "minimum": 50, "maximum": 1200},
                        "engrave_direction": ref("EngravingDirection"), "unidirectional": {"type": "boolean"}})
            req += ["resolution", "engrave_direction", "unidirectional"]
        eng.update(ep)
        d["EngraveProcessGeneric"] = (eng, req + ereq)
    return d


def schema(family):
    defs = common_defs(family)
    variants = []
    tags = {"processes": ["vector_process", "hatch_process", "engrave_process"],
            "k5": ["vector_process", "hatch_process"]}.get(family, ["engrave_process", "vector_process", "hatch_process"])
    records = process_defs(family)
    for name, (props, req) in records.items():
        defs[name] = {"type": "object", "properties": props, "required": req}
    names = {"vector_process": "VectorProcessGeneric", "hatch_process": "HatchProcessGeneric",
             "engrave_process": "EngraveProcessGeneric"}
    for t in tags:
        variants.append({"allOf": [ref(names[t]), {"properties": {"_of": {"const": t}}, "required": ["_of"]}]})
    defs["ProcessGeneric"] = {"oneOf": variants}

    props = {"job_name": {"type": "string", "minLength": 1, "maxLength": 255},
             "svg_origin": dict(ref("SvgOrigin"), default={"_of": "zero"}),
             "generic_font_families": dict(ref("GenericFontFamilies"), default={"_of": "system_defaults"}),
             "copies": {"type": "integer", "minimum": 1, "maximum": 65535},
             "processes": {"type": "array", "items": ref("ProcessGeneric"), "minItems": 1},
             "injection": nullable(ref("JobCommandInjection")),
             "debug": {"default": {}}}
    req = ["job_name", "copies", "autofocus", "processes"]
    if family == "processes":
        props["firmware_version"] = {"type": "string", "minLength": 0, "maxLength": 255}
        props["autofocus"] = ref("Autofocus")
        props["machine_characteristics"] = {}
        req.insert(1, "firmware_version")
    else:
        props["autofocus"] = {"type": "boolean"}
    if family != "k5":
        props["job_alignment"] = nullable(ref("JobAlignment"))
    if family in ("legacy", "sorvek"):
        props["engrave_resolution"] = U16
        props["engrave_direction"] = ref("EngravingDirection")
        req += ["engrave_resolution", "engrave_direction"]
    if family in ("processes", "sorvek"):
        props["rotary"] = dict(ref("RotaryType"), default={"_of": "none"})
    if family == "sorvek":
        for k in ("vector_grid", "vector_speed_half", "vector_power_comp"):
            props[k] = {"type": "boolean"}
            req.append(k)
    return {"$schema": "https://json-schema.org/draft/2020-12/schema", "title": "SettingsGeneric", "type": "object",
            "properties": props, "required": req, "$defs": defs}


def main():
    print("// The settings schemas of the four generator families (JSON Schema")
    print("// 2020-12), written by schemas/makeschemas.py.")
    print('#include "members/talvex-print-api/src/settings/embeddedschemas.h"')
    print()
    print("namespace settings {")
    print()
    for fam, var in (("processes", "kProcesses"), ("legacy", "kLegacy"), ("sorvek", "kSorvek"), ("k5", "kK5")):
        text = json.dumps(schema(fam), separators=(",", ":"), sort_keys=True)
        print("static const char %sSchema[] = R\"schema(%s)schema\";" % (var, text))
        print()
    print("std::string_view embedded_settings_schema(GeneratorFamily family)")
    print("{")
    print("    switch (family) {")
    print("    case GeneratorFamily::K5: return kK5Schema;")
    print("    case GeneratorFamily::Sorvek: return kSorvekSchema;")
    print("    case GeneratorFamily::Legacy: return kLegacySchema;")
    print("    default: return kProcessesSchema;")
    print("    }")
    print("}")
    print()
    print("} // namespace settings")


if __name__ == "__main__":
    main()
