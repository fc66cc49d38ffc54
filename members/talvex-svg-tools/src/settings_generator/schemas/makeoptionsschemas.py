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


def tagged(tag, props=None, required=None):
    p = {"_of": {"type": "string", "const": tag}}
    p.update(props or {})
    return {"type": "object", "properties": p, "required": ["_of"] + (required or [])}


def range_of(element, with_range=True):
    forms = [element,
             {"type": "object", "properties": {"axis": ref("GeneratorAxis"),
                                               "values": {"type": "array", "items": element, "minItems": 1, "maxItems": 100}},
              "required": ["axis", "values"]}]
    if with_range:
        forms.append({"type": "object", "properties": {"axis": ref("GeneratorAxis"), "start": element, "end": element,
                                                       "num_steps": {"type": "integer", "format": "uint", "minimum": 0, "maximum": 100}},
                      "required": ["axis", "start", "end", "num_steps"]})
    return {"anyOf": forms}


def number(lo=None, hi=None, integer=False, fmt=None):
    d = {"type": "integer" if integer else "number"}
    if fmt:
        d["format"] = fmt
    if lo is not None:
        d["minimum"] = lo
    if hi is not None:
        d["maximum"] = hi
    return d


def text_or(n):
    return {"anyOf": [n, {"type": "string"}]}


LENGTH = {"type": ["string", "number"], "format": "float"}

COMMON_DEFS = {
    "GeneratorAxis": enum(["x", "y"]),
    "DitheringType": enum(["none", "standard", "floyd_steinberg", "jarvis", "stucki", "bayer", "brighten", "grayscale_3d"]),
    "GeneratorGraphic": enum(["square", "ellipse"]),
    "HatchPatternTypeDiscriminants": enum(["sweep", "s_sweep", "unidirectional", "outline"]),
    "VectorSorting": enum(["off", "optimize", "inside_out"]),
    "DitherRange": range_of(ref("DitheringType"), with_range=False),
    "NumericRange": range_of(number(fmt="float")),
}
ALIGNMENT_DEFS = {
    "EngravingDirection": enum(["up", "down"]),
    "CenteringPoint": enum(["custom", "center_center", "left_center", "right_center", "center_top", "center_bottom",
                            "top_left", "top_right", "bottom_left", "bottom_right"]),
    "CenteringOffset": {"type": "object", "properties": {"x": LENGTH, "y": LENGTH}, "required": ["x", "y"]},
    "JobAlignment": {"type": "object", "properties": {"enabled": {"type": "boolean"},
                                                      "centering_point": ref("CenteringPoint"),
                                                      "offset": nullable_ref("CenteringOffset")},
                     "required": ["enabled"]},
}
ROTARY = {"RotaryType": {"oneOf": [tagged("none"), tagged("rim"), tagged("three_jaw", {"diameter": LENGTH}, ["diameter"])]}}


def grid_and_common(props):
    props.update({
        "process_type": ref("GeneratorProcessType"),
        "gray_value": range_of(number(0.0, 1.0, fmt="float")),
        "hatch_angle": range_of(number(-360.0, 360.0, fmt="double")),
        "hatch_passes": range_of(number(1, 65535, integer=True, fmt="uint16")),
        "hatch_spacing": range_of(number(0.000254, 25.4, fmt="double")),
        "spacing_x": LENGTH, "spacing_y": LENGTH, "size_x": LENGTH, "size_y": LENGTH, "grid_margins": LENGTH,
        "graphic": dict(ref("GeneratorGraphic"), default="square"),
        "air_assist": nullable_type("boolean"),
        "cycles": nullable_type("integer", format="uint16", minimum=1, maximum=65535),
        "dithering": nullable_ref("DitherRange"),
        "hatch_type": nullable_ref("HatchPatternTypeDiscriminants"),
        "job_name": {"type": ["string", "null"], "minLength": 1, "maxLength": 255},
        "precision_sync": nullable_type("boolean"),
        "unidirectional": nullable_type("boolean"),
        "vector_sorting": nullable_ref("VectorSorting"),
    })
    return props


def document(props, required, defs):
    return {"$schema": DIALECT, "title": "GeneratorOptions", "type": "object", "properties": props,
            "required": required, "$defs": defs}


def sorvek_like(sorvek):
    defs = dict(COMMON_DEFS)
    defs.update(ALIGNMENT_DEFS)
    defs["GeneratorProcessType"] = enum(["engrave", "vector", "hatch"])
    defs["StringOrNumber"] = {"anyOf": [{"type": "string"}, number(0, 65535, integer=True, fmt="uint16")]}
    defs["PercentSpeedIntRange"] = range_of(text_or(number(1, 100, integer=True, fmt="uint16")))
    defs["PercentPowerIntRange"] = range_of(text_or(number(0, 100, integer=True, fmt="uint16")))
    defs["PercentFrequencyIntRange"] = range_of(text_or(number(1, 100, integer=True, fmt="uint16")))
    props = grid_and_common({
        "autofocus": {"type": "boolean", "default": False},
        "engrave_direction": ref("EngravingDirection"),
        "engrave_resolution": number(0, 65535, integer=True, fmt="uint16"),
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
    defs["StringOrNumber"] = {"anyOf": [{"type": "string"}, {"type": "number"}]}
    defs["StringOrNumber2"] = {"anyOf": [{"type": "string"}, number(0, 100, integer=True, fmt="uint16")]}
    defs["PercentSpeedDecimalRange"] = range_of(text_or(number(0.01, 100, fmt="float")))
    defs["PercentPowerIntRange"] = range_of(ref("StringOrNumber2"))
    defs["PercentFrequencyDecimalRange"] = range_of(text_or(number(1, 100, fmt="float")))
    defs["IndexWaveformRange"] = range_of(text_or(number(0, 15, integer=True, fmt="uint16")))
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
    defs["StringOrNumber"] = {"anyOf": [{"type": "string"}, {"type": "number"}]}
    defs["SpeedDecimalPercentOrAbsolute"] = {"oneOf": [tagged("percent", {"value": text_or(number(0.01, 100))}, ["value"]),
                                                       tagged("absolute", {"value": LENGTH}, ["value"])]}
    defs["FrequencyDecimalPercentOrAbsolute"] = {"oneOf": [tagged("percent", {"value": text_or(number(1, 100))}, ["value"]),
                                                           tagged("absolute", {"value": LENGTH}, ["value"])]}
    defs["WaveformIndexOrAbsolute"] = {"oneOf": [tagged("index", {"value": text_or(number(0, 15, integer=True))}, ["value"]),
                                                 tagged("absolute", {"value": LENGTH}, ["value"])]}
    defs["StringNumberOrType"] = {"anyOf": [{"type": "string"}, number(0.01, 100, fmt="float"), ref("SpeedDecimalPercentOrAbsolute")]}
    defs["StringNumberOrType2"] = {"anyOf": [{"type": "string"}, number(1, 100, fmt="float"), ref("FrequencyDecimalPercentOrAbsolute")]}
    defs["StringNumberOrType3"] = {"anyOf": [{"type": "string"}, number(0, 15, integer=True, fmt="uint16"), ref("WaveformIndexOrAbsolute")]}
    defs["AbsoluteSpeedRange"] = range_of(ref("StringNumberOrType"))
    defs["AbsoluteFrequencyRange"] = range_of(ref("StringNumberOrType2"))
    defs["AbsoluteWaveformRange"] = range_of(ref("StringNumberOrType3"))
    defs["PercentPowerDecimalRange"] = range_of(text_or(number(0, 100, fmt="float")))
    defs["Position"] = {"type": "object", "properties": {"x": LENGTH, "y": LENGTH}, "required": ["x", "y"]}
    defs["AutofocusDiscriminants"] = enum(["off", "plunger", "thickness"])
    defs["Autofocus"] = {"oneOf": [tagged("off"), tagged("plunger", {"custom_position": nullable_ref("Position")}), tagged("thickness")]}
    props = grid_and_common({
        "autofocus": {"anyOf": [ref("AutofocusDiscriminants"), ref("Autofocus")], "default": {"_of": "off"},
                      "description": "Provides the means to serialize and deserialize the `Autofocus` enum as either a string "
                                     "or as an object with the `_of` field."},
        "beziers": nullable_type("boolean"),
        "engrave_direction": nullable_ref("EngravingDirection"),
        "frequency": nullable_ref("AbsoluteFrequencyRange"),
        "job_alignment": nullable_ref("JobAlignment"),
        "laser_type": nullable_ref("LaserType"),
        "power": ref("PercentPowerDecimalRange"),
        "resolution": range_of(number(50, 1200, integer=True, fmt="uint16")),
        "rotary": dict(ref("RotaryType"), default={"_of": "none"}),
        "speed": ref("AbsoluteSpeedRange"),
        "thickness": nullable_ref("NumericRange"),
        "waveform": nullable_ref("AbsoluteWaveformRange"),
    })
    required = ["process_type", "speed", "power", "spacing_x", "spacing_y", "size_x", "size_y", "grid_margins"]
    return document(props, required, defs)


def documents():
    return {"processes": processes(), "k5": k5(), "sorvek": sorvek_like(True), "legacy": sorvek_like(False)}


def text(doc):
    out = {"$schema": doc["$schema"], "title": doc["title"], "type": doc["type"],
           "properties": dict(sorted(doc["properties"].items())), "required": doc["required"],
           "$defs": dict(sorted(doc["$defs"].items()))}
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
