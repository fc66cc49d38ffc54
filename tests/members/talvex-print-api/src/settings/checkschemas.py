#!/usr/bin/env python3
"""Checks the cases in a folder against the engine's embedded settings
schemas with Python's jsonschema. The folder holds <family>.schema.json and
case files <name>.<family>.<valid|invalid>.json; exits 1 on a wrong verdict."""
import json
import os
import sys

import jsonschema

folder = sys.argv[1]
validators = {}
for name in os.listdir(folder):
    if name.endswith(".schema.json"):
        schema = json.load(open(os.path.join(folder, name)))
        jsonschema.Draft202012Validator.check_schema(schema)
        validators[name.split(".")[0]] = jsonschema.Draft202012Validator(schema)

failures = 0
count = 0
for name in sorted(os.listdir(folder)):
    parts = name.split(".")
    if len(parts) != 4 or parts[3] != "json" or parts[1] == "schema":
        continue
    case, family, verdict = parts[0], parts[1], parts[2]
    document = json.load(open(os.path.join(folder, name)))
    valid = validators[family].is_valid(document)
    count += 1
    if valid != (verdict == "valid"):
        failures += 1
        errors = [e.message for e in validators[family].iter_errors(document)][:3]
        print("%s: expected %s, schema says %s %s" % (case, verdict, "valid" if valid else "invalid", errors))
print("%d cases, %d wrong" % (count, failures))
sys.exit(1 if failures or count == 0 else 0)
