#!/usr/bin/env python3
"""The translation sources against the texts the programs show.

Extracts the texts of the scene and the programs again with lupdate (into a
private copy of the sources) and checks that
- every translation source already holds every text (the sources are current:
  a text added to a screen without running scripts/update-translations.sh is
  found here),
- every language of the language table that is finished has no unfinished or
  empty entry, and its translations keep the placeholders (%1, %2, ...) of
  their source texts,
- the languages still being translated are named with their counts.

Usage: test_translations.py SOURCE_DIR WORK_DIR LUPDATE
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

# Languages of the language table whose texts are complete.
FINISHED = ["Spanish", "French", "German", "Chinese", "Dutch", "Portuguese", "Greek", "Russian", "Slovak", "Turkish", "Swedish", "Italian", "Indonesian", "Vietnamese", "Japanese", "Korean"]
# Every translation source the build compiles.
ALL = ["Spanish", "French", "German", "Chinese", "Dutch", "Portuguese", "Greek", "Russian", "Slovak",
       "Turkish", "Swedish", "Italian", "Indonesian", "Vietnamese", "Japanese", "Korean", "Georgian",
       "Romanian", "test"]
PLACEHOLDER = re.compile(r"%L?\d+")


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            yield name, message.findtext("source"), translation


def main():
    source, work, lupdate = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    failures = []
    fresh = os.path.join(work, "extracted.ts")
    subprocess.run([lupdate, "-silent", "-extensions", "qml,js,cpp,h", "-locations", "none", "-no-obsolete",
                    "-I", ".", "qml", "common", "job-manager", "dashboard", "-ts", fresh],
                   cwd=source, check=True)
    extracted = {(c, s) for c, s, _ in messages(fresh)}
    print(f"{len(extracted)} texts in {len({c for c, _ in extracted})} contexts")
    for language in ALL:
        path = os.path.join(source, "qml", "languages", "ts", language + ".ts")
        held = {}
        for context, text, translation in messages(path):
            held[(context, text)] = translation
        missing = sorted(extracted - held.keys())
        stale = sorted(held.keys() - extracted)
        if missing:
            failures.append(f"{language}: {len(missing)} texts not extracted, e.g. {missing[:3]}")
        if stale:
            failures.append(f"{language}: {len(stale)} texts no program shows any more, e.g. {stale[:3]}")
        done = [k for k, t in held.items() if t.get("type") is None and (t.text or "")]
        unfinished = [k for k, t in held.items() if t.get("type") == "unfinished" or not (t.text or "")]
        print(f"{language}: {len(done)} of {len(held)} texts translated")
        for key, translation in held.items():
            if translation.get("type") is None and translation.text:
                if sorted(PLACEHOLDER.findall(key[1])) != sorted(PLACEHOLDER.findall(translation.text)):
                    failures.append(f"{language}: placeholders differ in {key}: {translation.text!r}")
        if language in FINISHED and unfinished:
            failures.append(f"{language}: {len(unfinished)} unfinished texts, e.g. {unfinished[:5]}")
    pending = [l for l in ALL if l not in FINISHED and l != "test"]
    print("still being translated: " + ", ".join(pending))
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
