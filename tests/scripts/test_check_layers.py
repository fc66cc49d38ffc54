#!/usr/bin/env python3
"""The layer check finds the faults of a small fixture tree and passes on
the same tree once they are mended.

usage: test_check_layers.py <check-layers.py> <fixture-dir> <work-dir>
"""
import os
import shutil
import subprocess
import sys


def configure_and_check(check, source, build):
    subprocess.run([os.environ.get("CMAKE_COMMAND", "cmake"), "-S", source, "-B", build, "-G", "Ninja"], check=True,
                   stdout=subprocess.DEVNULL)
    run = subprocess.run([sys.executable, check, source, build], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def main():
    check, fixture, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    source = os.path.join(work, "src")
    shutil.copytree(fixture, source)
    # Kept under another name so that the test folders do not pick it up.
    os.rename(os.path.join(source, "CMakeLists.txt.in"), os.path.join(source, "CMakeLists.txt"))
    failures = []

    code, out = configure_and_check(check, source, os.path.join(work, "build-faulty"))
    expected = [
        "cycle between libraries: high, low",
        "low includes high without linking it (low/low.cpp -> high/high.h)",
        "high/high.cpp is compiled 2 times",
        "low/low.cpp includes low/unlisted.h, which no library lists",
    ]
    if code != 1:
        failures.append("faulty tree: exit %d, expected 1" % code)
    for text in expected:
        if text not in out:
            failures.append("faulty tree: missing %r" % text)

    # Mend the faults: the check passes.
    with open(os.path.join(source, "low", "low.cpp"), "w") as f:
        f.write('#include "low/low.h"\nint low() { return 1; }\n')
    cml = os.path.join(source, "CMakeLists.txt")
    text = open(cml).read().replace("high/tool.cpp high/high.cpp)", "high/tool.cpp)")
    open(cml, "w").write(text)
    os.remove(os.path.join(source, "low", "unlisted.h"))
    code, out_ok = configure_and_check(check, source, os.path.join(work, "build-mended"))
    if code != 0:
        failures.append("mended tree: exit %d, expected 0" % code)

    if failures:
        print("\n".join(failures))
        print("--- faulty tree ---\n" + out + "--- mended tree ---\n" + out_ok)
        return 1
    print(out_ok)
    return 0


if __name__ == "__main__":
    sys.exit(main())
