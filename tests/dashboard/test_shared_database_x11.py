#!/usr/bin/env python3
"""The job database used by both programs and an outside reader at once, in
the real programs on a real X server (run under Xvfb, the xcb platform).

The dashboard starts the job manager; while "sqlite3 -readonly" reads the job
database several times a second and the locks of the file are watched from
outside, jobs are printed one after the other through the CUPS backend. Every
job must be stored, no program may meet "database is locked", no message may
open, and nobody may hold the database for seconds; one look with
"sqlite3 -readonly" keeps a read open longer than a writer waits.

Then another program holds the database for writing longer than the
dashboard waits, while a job comes in: the dashboard tells the operator in a
message, keeps the job and stores it once the database is free, and shows
the job. The message must stay above the dashboard's window (it blocks it:
a click on the window would be lost) until the operator answers it.

The longest lock holds per program, the reader's longest wait and
screenshots go to test-artifacts/shared-database in the build folder.

Arguments: the build folder."""
import os
import sqlite3
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager  # noqa: E402
from sqlitelocks import LockProbe  # noqa: E402
import xdisplay  # noqa: E402


def windows_on_show():
    windows = ["%s (%s)" % (title, "shown" if a.map_state == xdisplay.IsViewable else "hidden")
               for _, title, a in top_level_windows()]
    return "windows: %s" % windows


# No automatic answers: a message must show as the operator sees it.
programs = DashboardWithJobManager(sys.argv[1], "shared-database", "talvex-shareddb-", auto_answer=False,
                                   artefacts=os.environ.get("TALVEX_ARTEFACTS"), explain=windows_on_show)
artefacts = programs.artefacts
dashboard, job_manager = programs.dashboard, programs.job_manager
home = programs.home
wait_for = programs.wait_for
dashboard_log = programs.dashboard_log
ours = programs.ours
from xdisplay import close_window, covered_by, grab, shown_window, top_level_windows  # noqa: E402

JOBS = 4
# Longer than the dashboard's wait for a busy database.
LONG_READ_SECONDS = 12
# Longer than the dashboard's wait for a busy database.
OUTSIDE_HOLD_SECONDS = 13
# Holding the database this long between two statements is the fault this
# test is about (the dashboard waits 10 s, then gives up).
LONGEST_ACCEPTED_HOLD = 5.0

def job_database():
    path = programs.job_database_path()
    return path if os.path.exists(path) else None


def newest_job(database):
    """The id of the newest new job (0 for none), read as an outside program
    does (it waits for a lock). The incoming job the operator has not
    decided on yet gives way to the next one."""
    result = subprocess.run(["sqlite3", "-readonly", "-cmd", ".timeout 30000", database,
                             "SELECT COALESCE(MAX(ID), 0) FROM NewJobs"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    assert result.returncode == 0, result.stderr.decode(errors="replace")
    return int(result.stdout.decode().strip() or 0)


class OutsideReader:
    """Reads the job database with the sqlite3 program, several times a
    second, as someone looking at it from outside: how long each read took
    (waits included) and every error it met."""

    def __init__(self, database):
        self.database = database
        self.longest = 0.0
        self.reads = 0
        self.errors = []
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        while not self._stop.is_set():
            start = time.monotonic()
            result = subprocess.run(["sqlite3", "-readonly", "-cmd", ".timeout 30000", self.database,
                                     "SELECT COUNT(*), SUM(LENGTH(Name)) FROM NewJobs; "
                                     "SELECT COUNT(*), SUM(LENGTH(JobData)) FROM JobData;"],
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
            self.longest = max(self.longest, time.monotonic() - start)
            self.reads += 1
            if result.returncode != 0 or result.stderr:
                self.errors.append(result.stderr.decode(errors="replace").strip())
            self._stop.wait(0.2)

    def stop(self):
        self._stop.set()
        self._thread.join(timeout=90)


class WindowWatch:
    """The titles of every top-level window shown while it runs."""

    def __init__(self):
        self.titles = set()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        while not self._stop.is_set():
            for _, title, attributes in top_level_windows():
                if attributes.map_state == xdisplay.IsViewable:
                    self.titles.add(title)
            self._stop.wait(0.1)

    def stop(self):
        self._stop.set()
        self._thread.join(timeout=30)


def locked_lines():
    """Lines that tell of a locked database, in any log of the run."""
    found = []
    for folder, _, files in os.walk(home):
        for name in files:
            path = os.path.join(folder, name)
            if not (name.endswith(".log") or name.endswith(".txt")):
                continue
            try:
                with open(path, errors="replace") as f:
                    found += ["%s: %s" % (name, line.strip()) for line in f if "database is locked" in line]
            except OSError:
                pass
    return found


def program_names():
    names = {}
    for pid in ours(dashboard):
        names[pid] = "dashboard"
    for pid in ours(job_manager):
        names[pid] = "job manager"
    return names


figures = []
with programs:
    try:
        database = wait_for(job_database, 60, "the job database is there")

        # ---- Both programs and a reader at once ----------------------------------
        watch = WindowWatch()
        reader = OutsideReader(database)
        probe = LockProbe(database)
        probe.__enter__()
        try:
            # One after the other, each once the one before is stored: the job
            # manager hears of each and reads it while the next comes in.
            for number in range(1, JOBS + 1):
                before = newest_job(database)
                long_read = None
                if number == 2:
                    # Someone looks at the database in the sqlite3 program and
                    # leaves a read open for longer than a writer waits.
                    long_read = subprocess.Popen(["sqlite3", "-readonly", database], stdin=subprocess.PIPE,
                                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                    long_read.stdin.write(b"BEGIN; SELECT COUNT(*) FROM NewJobs, JobData;\n")
                    long_read.stdin.flush()
                    read_since = time.monotonic()
                programs.print_job(number, "Shared job %d" % number)
                try:
                    wait_for(lambda: (long_read and time.monotonic() - read_since > LONG_READ_SECONDS)
                             or newest_job(database) > before, 120,
                        "job %d is stored" % number)
                finally:
                    if long_read:
                        long_read.communicate(b"COMMIT;\n", timeout=60)
                wait_for(lambda: newest_job(database) > before, 120, "job %d is stored" % number)
            time.sleep(2)
        finally:
            probe.stop()
            reader.stop()
            watch.stop()
            names = program_names()
            figures += ["both programs and a reader:"] + ["  " + line for line in probe.report(names)]
            figures.append("  outside reader: %d reads, longest %.3f s, errors %s"
                           % (reader.reads, reader.longest, reader.errors[:3]))
            print("\n".join(figures))
        ours_ = set(ours(dashboard)) | set(ours(job_manager))
        held = probe.longest_of(ours_, {"write transaction", "commit", "log write", "read"})
        assert not reader.errors, "the outside reader met errors: %s" % reader.errors[:5]
        assert reader.reads > 0
        assert not locked_lines(), "a program met a locked database:\n%s" % "\n".join(locked_lines()[:20])
        messages = {t for t in watch.titles if t not in ("Talvex Dashboard", "Talvex Job Manager") and t}
        assert "Database Error" not in messages, "a database message opened: %s" % sorted(messages)
        assert held < LONGEST_ACCEPTED_HOLD, "a program held the database for %.1f s:\n%s" % (
            held, "\n".join(probe.report(names)))

        # ---- A message while another program holds the database -------------------
        before = newest_job(database)
        holder = sqlite3.connect(database, timeout=30, isolation_level=None)
        holder.execute("BEGIN IMMEDIATE")
        held_since = time.monotonic()
        released = []

        def release():
            if not released:
                holder.execute("ROLLBACK")
                holder.close()
                released.append(time.monotonic() - held_since)

        try:
            # While another program holds the database, the dashboard's writes each wait their busy
            # time-out before it answers; on a loaded machine that passes a minute.
            programs.print_job(JOBS + 1, "Held job", timeout=180)
            # The dashboard's own writes wait too meanwhile (10 s each).
            message = wait_for(lambda: shown_window("Database Error"), 300,
                               "the dashboard tells of the database it could not write")
            time.sleep(max(0.0, OUTSIDE_HOLD_SECONDS - (time.monotonic() - held_since)))
        finally:
            release()
        wait_for(lambda: newest_job(database) > before, 120, "the kept job is stored once the database is free")
        shown = wait_for(lambda: shown_window("Talvex Dashboard"), 60, "the dashboard shows the job")
        # The dashboard has brought its window to the front for the job.
        time.sleep(2)
        xdisplay.save_png(grab(shown[1]), os.path.join(artefacts, "dashboard-with-message.png"))
        message = shown_window("Database Error")
        assert message, "the message went away unanswered"
        # Another message of the same moment may lie above it (the job on show
        # could not be filed either when it made way for the held job): the
        # operator answers that one first. No other window may cover it.
        above = covered_by(message[0], message[1])
        others = [w for w in above if xdisplay.window_title(w) in ("Warning", "Database Error")]
        for other in others:
            figures.append("another message above it: %s" % xdisplay.window_title(other))
            for window, _, attributes in top_level_windows():
                if window == other:
                    xdisplay.save_png(grab(attributes), os.path.join(artefacts, "message-above-the-message.png"))
            close_window(other)
        if others:
            time.sleep(1)
            message = shown_window("Database Error")
            assert message, "the message went away with the one above it"
            above = covered_by(message[0], message[1])
        assert not above, "the message is behind %s\n%s" % (
            [xdisplay.window_title(w) or hex(w) for w in above], dashboard_log()[-3000:])
        close_window(message[0])
        wait_for(lambda: not shown_window("Database Error"), 30, "the message closes when answered")
        figures.append("outside write lock held %.1f s; the message stayed in front" % released[0])

        assert programs.run.poll() is None
        print(figures[-1])
    finally:
        with open(os.path.join(artefacts, "figures.txt"), "w") as f:
            f.write("\n".join(figures) + "\n")
