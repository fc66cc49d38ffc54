#!/usr/bin/env python3
"""Writes the four embedded test-grid request schemas (JSON Schema 2020-12,
title GeneratorOptions) of the generator families as C++ source; the build
runs it to make optionsschemas.cpp:
    python3 makeoptionsschemas.py <output file>
Imported by the schema cross-check test, which validates requests with
Python's jsonschema against the same documents.
"""
import json
import sys

DIALECT = "https://json-schema.org/draft/2020-12/schema"


def ref(name):
    return {"$ref": "#/$defs/" + name}


def nullable_ref(name):
    return {"anyOf": [ref(name), {"type": "null"}]}


def nullable_type(t, **extra):
    d = {"type": [t, "null"]}
    d.update(extra)
    return d


def enum(values):
    return {"type": "string", "enum": values}


def number(hi=None, lo=None, integer=False, fmt=None):
    """A number schema: "type", "format", "maximum", "minimum" in that order."""
    d = {"type": "integer" if integer else "number"}
    if fmt:
        d["format"] = fmt
    if hi is not None:
        d["maximum"] = hi
    if lo is not None:
        d["minimum"] = lo
    return d


FLOAT = number(fmt="float")
UINT16 = number(65535, 0, integer=True, fmt="uint16")
# A length, a speed or another value written as a text with its unit or as a
# number in the engine unit.
TEXT_OR_FLOAT = {"anyOf": [{"type": "string"}, FLOAT]}
# The grid element's lengths.
GRID_LENGTH = {"type": ["string", "number"], "format": "float"}


def axis_list(items):
    return {"type": "object",
            "properties": {"axis": ref("GeneratorAxis"),
                           "values": {"type": "array", "items": items, "maxItems": 100, "minItems": 1}},
            "required": ["axis", "values"]}


def axis_range(element):
    return {"type": "object",
            "properties": {"axis": ref("GeneratorAxis"), "end": element,
                           "num_steps": number(100, 0, integer=True, fmt="uint"), "start": element},
            "required": ["axis", "start", "end", "num_steps"]}


def inline_range(element):
    """The range form of the five properties defined in place: the element
    itself, a list of elements or a stepped range of elements."""
    return {"anyOf": [element, axis_list(element), axis_range(element)]}


def range_type(number_branch, items, tagged_record=None):
    """A range type of the $defs: a text, a bounded number (or a tagged
    record) as the constant, a list of items or a stepped range."""
    constant = [{"type": "string"}, number_branch]
    if tagged_record:
        constant.append(ref(tagged_record))
    constant = {"anyOf": constant}
    return {"anyOf": [constant, axis_list(items), axis_range(constant)]}


def tagged(tag, props=None, required=None):
    p = {"_of": {"type": "string", "const": tag}}
    p.update(props or {})
    return {"type": "object", "properties": p, "required": ["_of"] + (required or [])}


def percent_or_absolute(relative_tag, relative_value):
    return {"oneOf": [tagged(relative_tag, {"value": {"anyOf": [{"type": "string"}, relative_value]}}, ["value"]),
                      tagged("absolute", {"value": TEXT_OR_FLOAT}, ["value"])]}


POINT = {"type": "object", "properties": {"x": TEXT_OR_FLOAT, "y": TEXT_OR_FLOAT}, "required": ["x", "y"]}

COMMON_DEFS = {
    "GeneratorAxis": enum(["x", "y"]),
    "DitheringType": enum(["none", "standard", "floyd_steinberg", "jarvis", "stucki", "bayer", "brighten", "grayscale_3d"]),
    "GeneratorGraphic": enum(["square", "ellipse"]),
    "HatchPatternTypeDiscriminants": enum(["sweep", "s_sweep", "unidirectional", "outline"]),
    "VectorSorting": enum(["off", "optimize", "inside_out"]),
    "DitherRange": {"anyOf": [ref("DitheringType"), axis_list(ref("DitheringType"))]},
    "NumericRange": {"anyOf": [FLOAT, axis_list(FLOAT), axis_range(FLOAT)]},
}
ALIGNMENT_DEFS = {
    "EngravingDirection": enum(["up", "down"]),
    "CenteringPoint": enum(["custom", "center_center", "left_center", "right_center", "center_top", "center_bottom",
                            "top_left", "top_right", "bottom_left", "bottom_right"]),
    "CenteringOffset": POINT,
    "JobAlignment": {"type": "object", "properties": {"centering_point": ref("CenteringPoint"),
                                                      "offset": nullable_ref("CenteringOffset")},
                     "required": ["centering_point"]},
}
ROTARY = {"RotaryType": {"oneOf": [tagged("none"), tagged("rim"), tagged("three_jaw", {"diameter": TEXT_OR_FLOAT}, ["diameter"])]}}


def grid_and_common(props):
    props.update({
        "process_type": ref("GeneratorProcessType"),
        "gray_value": inline_range(number(1.0, 0.0, fmt="float")),
        "hatch_angle": inline_range(number(360.0, -360.0, fmt="double")),
        "hatch_passes": inline_range(number(65535, 1, integer=True, fmt="uint16")),
        "hatch_spacing": inline_range(number(25.4, 0.000254, fmt="double")),
        "spacing_x": GRID_LENGTH, "spacing_y": GRID_LENGTH, "size_x": GRID_LENGTH, "size_y": GRID_LENGTH,
        "grid_margins": GRID_LENGTH,
        "graphic": dict(ref("GeneratorGraphic"), default="square"),
        "air_assist": nullable_type("boolean"),
        "cycles": nullable_type("integer", format="uint16", maximum=65535, minimum=1),
        "dithering": nullable_ref("DitherRange"),
        "hatch_type": nullable_ref("HatchPatternTypeDiscriminants"),
        "job_name": {"type": ["string", "null"], "maxLength": 255, "minLength": 1},
        "precision_sync": nullable_type("boolean"),
        "unidirectional": nullable_type("boolean"),
        "vector_sorting": nullable_ref("VectorSorting"),
    })
    return props


def document(props, required, defs):
    return {"$schema": DIALECT, "title": "GeneratorOptions", "type": "object", "properties": props,
            "required": required, "$defs": defs}


def int_percent(lo):
    return number(100, lo, integer=True, fmt="uint16")


def sorvek_like(sorvek):
    defs = dict(COMMON_DEFS)
    defs.update(ALIGNMENT_DEFS)
    defs["GeneratorProcessType"] = enum(["engrave", "vector", "hatch"])
    defs["StringOrNumber"] = {"anyOf": [{"type": "string"}, UINT16]}
    defs["PercentSpeedIntRange"] = range_type(int_percent(1), ref("StringOrNumber"))
    defs["PercentPowerIntRange"] = range_type(int_percent(0), ref("StringOrNumber"))
    defs["PercentFrequencyIntRange"] = range_type(int_percent(1), ref("StringOrNumber"))
    props = grid_and_common({
        "autofocus": {"type": "boolean", "default": False},
        "engrave_direction": ref("EngravingDirection"),
        "engrave_resolution": UINT16,
        "focus": nullable_ref("NumericRange"),
        "frequency": nullable_ref("PercentFrequencyIntRange"),
        "job_alignment": nullable_ref("JobAlignment"),
        "power": ref("PercentPowerIntRange"),
        "speed": ref("PercentSpeedIntRange"),
    })
    required = ["process_type", "engrave_resolution", "engrave_direction"]
    if sorvek:
        defs.update(ROTARY)
        defs["LaserType"] = enum(["co2", "fiber"])
        props.update({"beziers": nullable_type("boolean"), "laser_type": nullable_ref("LaserType"),
                      "rotary": dict(ref("RotaryType"), default={"_of": "none"}),
                      "vector_grid": {"type": "boolean"}, "vector_power_comp": {"type": "boolean"},
                      "vector_speed_half": {"type": "boolean"}})
        required += ["vector_grid", "vector_speed_half", "vector_power_comp"]
    required += ["speed", "power", "spacing_x", "spacing_y", "size_x", "size_y", "grid_margins"]
    return document(props, required, defs)


def k5():
    defs = dict(COMMON_DEFS)
    defs["GeneratorProcessType"] = enum(["vector", "hatch"])
    defs["StringOrNumber"] = TEXT_OR_FLOAT
    defs["StringOrNumber2"] = {"anyOf": [{"type": "string"}, UINT16]}
    defs["PercentSpeedDecimalRange"] = range_type(number(100.0, 0.01, fmt="float"), ref("StringOrNumber"))
    defs["PercentPowerIntRange"] = range_type(int_percent(0), ref("StringOrNumber2"))
    defs["PercentFrequencyDecimalRange"] = range_type(number(100.0, 1.0, fmt="float"), ref("StringOrNumber"))
    defs["IndexWaveformRange"] = range_type(number(15, 0, integer=True, fmt="uint16"), ref("StringOrNumber2"))
    props = grid_and_common({
        "autofocus": {"type": "boolean", "default": False},
        "focus": nullable_ref("NumericRange"),
        "frequency": ref("PercentFrequencyDecimalRange"),
        "power": ref("PercentPowerIntRange"),
        "speed": ref("PercentSpeedDecimalRange"),
        "waveform": nullable_ref("IndexWaveformRange"),
    })
    required = ["process_type", "speed", "power", "frequency", "spacing_x", "spacing_y", "size_x", "size_y", "grid_margins"]
    return document(props, required, defs)


def processes():
    defs = dict(COMMON_DEFS)
    defs.update(ALIGNMENT_DEFS)
    defs.update(ROTARY)
    defs["GeneratorProcessType"] = enum(["engrave", "vector", "hatch"])
    defs["LaserType"] = enum(["co2", "fiber", "blue"])
    defs["StringOrNumber"] = TEXT_OR_FLOAT
    defs["SpeedDecimalPercentOrAbsolute"] = percent_or_absolute("percent", number(100.0, 0.01, fmt="float"))
    defs["FrequencyDecimalPercentOrAbsolute"] = percent_or_absolute("percent", number(100.0, 1.0, fmt="float"))
    defs["WaveformIndexOrAbsolute"] = percent_or_absolute("index", number(15, 0, integer=True, fmt="uint16"))
    defs["StringNumberOrType"] = {"anyOf": [{"type": "string"}, FLOAT, ref("SpeedDecimalPercentOrAbsolute")]}
    defs["StringNumberOrType2"] = {"anyOf": [{"type": "string"}, FLOAT, ref("FrequencyDecimalPercentOrAbsolute")]}
    defs["StringNumberOrType3"] = {"anyOf": [{"type": "string"}, UINT16, ref("WaveformIndexOrAbsolute")]}
    defs["AbsoluteSpeedRange"] = range_type(number(100.0, 0.01, fmt="float"), ref("StringNumberOrType"),
                                            "SpeedDecimalPercentOrAbsolute")
    defs["AbsoluteFrequencyRange"] = range_type(number(100.0, 1.0, fmt="float"), ref("StringNumberOrType2"),
                                                "FrequencyDecimalPercentOrAbsolute")
    defs["AbsoluteWaveformRange"] = range_type(number(15, 0, integer=True, fmt="uint16"), ref("StringNumberOrType3"),
                                               "WaveformIndexOrAbsolute")
    defs["PercentPowerDecimalRange"] = range_type(number(100.0, 0.0, fmt="float"), ref("StringOrNumber"))
    defs["Position"] = POINT
    defs["AutofocusDiscriminants"] = enum(["off", "plunger", "thickness"])
    defs["Autofocus"] = {"oneOf": [tagged("off"), tagged("plunger", {"custom_position": nullable_ref("Position")}), tagged("thickness")]}
    props = grid_and_common({
        "autofocus": {"description": "Provides the means to serialize and deserialize the `Autofocus` enum as either a string "
                                     "or as an object with the `_of` field.",
                      "default": {"_of": "off"},
                      "anyOf": [ref("AutofocusDiscriminants"), ref("Autofocus")]},
        "beziers": nullable_type("boolean"),
        "engrave_direction": nullable_ref("EngravingDirection"),
        "frequency": nullable_ref("AbsoluteFrequencyRange"),
        "job_alignment": nullable_ref("JobAlignment"),
        "laser_type": nullable_ref("LaserType"),
        "power": ref("PercentPowerDecimalRange"),
        "resolution": inline_range(number(1200, 50, integer=True, fmt="uint16")),
        "rotary": dict(ref("RotaryType"), default={"_of": "none"}),
        "speed": ref("AbsoluteSpeedRange"),
        "thickness": nullable_ref("NumericRange"),
        "waveform": nullable_ref("AbsoluteWaveformRange"),
    })
    required = ["process_type", "speed", "power", "spacing_x", "spacing_y", "size_x", "size_y", "grid_margins"]
    return document(props, required, defs)


def documents():
    return {"processes": processes(), "k5": k5(), "sorvek": sorvek_like(True), "legacy": sorvek_like(False)}


def sorted_properties(node):
    """Property names in alphabetical order at every level."""
    if isinstance(node, dict):
        return {k: (dict(sorted((n, sorted_properties(v)) for n, v in node[k].items())) if k == "properties"
                    else sorted_properties(node[k])) for k in node}
    if isinstance(node, list):
        return [sorted_properties(v) for v in node]
    return node


def text(doc):
    out = {"$schema": doc["$schema"], "title": doc["title"], "type": doc["type"],
           "properties": sorted_properties(dict(sorted(doc["properties"].items()))), "required": doc["required"],
           "$defs": sorted_properties(dict(sorted(doc["$defs"].items())))}
    return json.dumps(out, indent=2)


def main():
    print("// The test-grid request schemas of the four generator families (JSON")
    print("// Schema 2020-12), written by schemas/makeoptionsschemas.py.")
    print('#include "members/talvex-svg-tools/src/settings_generator/optionsschemas.h"')
    print()
    print("namespace settings_generator {")
    print()
    for name, doc in documents().items():
        print("static const char k%sSchema[] = R\"schema(%s)schema\";" % (name.capitalize(), text(doc)))
        print()
    print("std::string_view options_schema_text(Family family)")
    print("{")
    print("    switch (family) {")
    print("    case Family::K5: return kK5Schema;")
    print("    case Family::Sorvek: return kSorvekSchema;")
    print("    case Family::Legacy: return kLegacySchema;")
    print("    default: return kProcessesSchema;")
    print("    }")
    print("}")
    print()
    print("} // namespace settings_generator")


if __name__ == "__main__":
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w", encoding="utf-8") as out:
            sys.stdout = out
            main()
    else:
        main()
