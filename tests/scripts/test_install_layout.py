#!/usr/bin/env python3
"""What `cmake --install` (run by scripts/install-suite.sh) puts on a machine,
installed into a temporary DESTDIR: the program folder with both programs,
the converter, the settings engine and the material library the dashboard
ships; links in bin that resolve into the program folder; and the CUPS
backend in the scheduler's backend folder, mode 0700, announcing the device
URI the scheduler accepts (talvex:/).

usage: test_install_layout.py <build-dir> <cups-backend-dir>
"""
import os
import sqlite3
import stat
import subprocess
import sys
import tempfile


def main():
    build, backend_dir = sys.argv[1], sys.argv[2]
    cmake = os.environ.get("CMAKE_COMMAND", "cmake")
    failures = []

    def check(condition, what):
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory(prefix="tinstall-") as dest:
        env = dict(os.environ, DESTDIR=dest)
        subprocess.run([cmake, "--install", build, "--prefix", "/usr/local"], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        program_dir = os.path.join(dest, "usr/local/lib/talvex-laser")
        for name in ("TalvexDashboard", "TalvexJobManager", "ghostscript/gswin64c"):
            path = os.path.join(program_dir, name)
            check(os.path.isfile(path) and os.access(path, os.X_OK), "program %s" % name)
        check(os.path.isfile(os.path.join(program_dir, "libtalvex_settings_engine.so")), "settings engine")
        for name in ("TalvexDashboard", "TalvexJobManager"):
            link = os.path.join(dest, "usr/local/bin", name)
            check(os.path.islink(link)
                  and os.path.realpath(link) == os.path.realpath(os.path.join(program_dir, name)),
                  "link %s into the program folder" % name)

        # The print queue's driver, as CUPS's own checker reads it: pages up
        # to 80 inches a side besides its papers.
        ppd = os.path.join(dest, "usr/local/share/talvex-laser/talvex-laser.ppd")
        check(os.path.isfile(ppd), "print queue driver")
        if os.path.isfile(ppd):
            checked = subprocess.run(["cupstestppd", "-q", ppd])
            check(checked.returncode == 0, "print queue driver passes cupstestppd")
            with open(ppd) as f:
                text = f.read()
            check("*MaxMediaWidth: \"5760\"" in text and "*CustomPageSize True:" in text,
                  "print queue driver takes large pages")

        library = os.path.join(program_dir, "MaterialLibrary_Base.db3")
        check(os.path.isfile(library), "material library beside the dashboard")
        if os.path.isfile(library):
            with sqlite3.connect("file:%s?mode=ro" % library, uri=True) as db:
                tables = db.execute("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                    "AND name NOT LIKE 'sqlite_%'").fetchone()[0]
            check(tables == 59, "material library tables: %d" % tables)

        backend = os.path.join(dest, backend_dir.lstrip("/"), "talvex")
        check(os.path.isfile(backend), "backend in %s" % backend_dir)
        if os.path.isfile(backend):
            check(stat.S_IMODE(os.stat(backend).st_mode) == 0o700,
                  "backend mode %o" % stat.S_IMODE(os.stat(backend).st_mode))
            listing = subprocess.run([backend], stdout=subprocess.PIPE, check=True).stdout.decode()
            check(listing.startswith("direct talvex:/ "), "device listing: %r" % listing)

    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
