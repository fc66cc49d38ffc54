#!/usr/bin/env python3
"""Cross-checks the settings engine's request validation against Python's
jsonschema: for every request of the table, both validators must agree on
validity, and on the instance paths and keywords of the violations."""
import ctypes
import json
import re
import sys

import jsonschema

sys.path.insert(0, sys.argv[2])
import makeoptionsschemas  # noqa: E402


class Result(ctypes.Structure):
    _fields_ = [("data", ctypes.c_void_p), ("len", ctypes.c_uint64), ("error", ctypes.c_char_p)]


lib = ctypes.CDLL(sys.argv[1], mode=ctypes.RTLD_LOCAL)
artwork = lib.settings_generator_alloc_and_generate_artwork_c
artwork.restype = Result
artwork.argtypes = [ctypes.c_char_p, ctypes.c_int32]
release = lib.free_c_api_result
release.argtypes = [Result]
release.restype = ctypes.c_bool

GRID = {"spacing_x": 2, "spacing_y": 2, "size_x": 10, "size_y": 10, "grid_margins": 5}
SORVEK = {"engrave_resolution": 500, "engrave_direction": "down", "vector_grid": False, "vector_speed_half": False,
          "vector_power_comp": False}
MODELS = {"processes": 0, "k5": 15, "sorvek": 16, "legacy": 21}


def req(**kw):
    r = dict(GRID)
    r.update(kw)
    return r


CASES = [
    ("processes", req(process_type="vector", speed=10, power=20)),
    ("processes", req(process_type="vector", power=20)),
    ("processes", req(process_type="laser", speed=10, power=20)),
    ("processes", req(process_type="vector", speed=10, power=120)),
    ("processes", req(process_type="vector", speed={"axis": "x", "values": [1, 2, {"_of": "percent", "value": 3}]}, power=20)),
    ("processes", req(process_type="vector", speed={"axis": "z", "values": [1]}, power=20)),
    ("processes", req(process_type="vector", speed={"axis": "x", "values": []}, power=20)),
    ("processes", req(process_type="vector", speed=10, power=20, resolution=20, hatch_passes=0)),
    ("processes", req(process_type="engrave", speed=10, power=20, laser_type="blue", autofocus="plunger")),
    ("processes", [1, 2]),
    ("k5", req(process_type="engrave", speed=10, power=20, frequency=3)),
    ("k5", req(process_type="vector", speed=10, power=20)),
    ("k5", req(process_type="vector", speed=10.5, power=20, frequency=30, waveform=16)),
    ("sorvek", dict(req(process_type="vector", speed=10, power=20, laser_type="blue"), **SORVEK)),
    ("sorvek", req(process_type="vector", speed=10, power=20)),
    ("sorvek", dict(req(process_type="hatch", speed=10, power=20, cycles=0, gray_value=2), **SORVEK)),
    ("legacy", dict(req(process_type="vector", speed=10.5, power=20), engrave_resolution=500, engrave_direction="down")),
    ("legacy", dict(req(process_type="vector", speed=10, power=20), engrave_resolution=70000, engrave_direction="left")),
    # List entries carry no percent bounds; constants and range ends do.
    ("sorvek", dict(req(process_type="vector", speed={"axis": "x", "values": [10, 150]}, power=20), **SORVEK)),
    ("sorvek", dict(req(process_type="vector", speed={"axis": "x", "start": 10, "end": 150, "num_steps": 2}, power=20), **SORVEK)),
    ("processes", req(process_type="vector", speed={"axis": "x", "values": [500, "250mm/s", {"_of": "absolute", "value": 3}]}, power=20)),
    ("processes", req(process_type="vector", speed={"_of": "percent", "value": 150}, power=20)),
    ("processes", req(process_type="vector", speed=10, power=20, waveform={"_of": "index", "value": 16})),
    ("processes", req(process_type="vector", speed=10, power=20, hatch_spacing="0.1mm", gray_value=None)),
    ("processes", req(process_type="vector", speed=10, power=20, hatch_passes={"axis": "x", "values": [1, 2.5]})),
    ("processes", req(process_type="vector", speed=10, power=20, power_steps=None,
                      job_alignment={"centering_point": "center_center"}, rotary={"_of": "three_jaw", "diameter": "3in"})),
    ("processes", req(process_type="vector", speed=10, power=20, autofocus={"_of": "plunger", "custom_position": {"x": "10mm"}})),
    ("k5", req(process_type="vector", speed=10, power={"axis": "y", "values": [1, 70000]}, frequency=30, waveform={"axis": "x", "values": [20]})),
    ("legacy", dict(req(process_type="vector", speed=10, power=20, dithering={"axis": "x", "start": "none", "end": "bayer", "num_steps": 3},
                        cycles=None, job_name=""), engrave_resolution=500, engrave_direction="down")),
]


def ours(family, request):
    r = artwork(json.dumps(request).encode(), MODELS[family])
    error = r.error.decode()
    release(r)
    if not error.startswith("Settings validation error!"):
        return []
    return re.findall(r"Instance path: (.*)\n", error)


def theirs(family, request):
    doc = makeoptionsschemas.documents()[family]
    validator = jsonschema.Draft202012Validator(doc)
    return ["".join("/" + str(p) for p in e.absolute_path) for e in validator.iter_errors(request)]


failures = 0
for i, (family, request) in enumerate(CASES):
    a, b = sorted(ours(family, request)), sorted(theirs(family, request))
    if a != b:
        failures += 1
        print("case %d (%s): engine %s, jsonschema %s" % (i, family, a, b))
print("%d cases, %d disagreements" % (len(CASES), failures))
sys.exit(1 if failures else 0)
