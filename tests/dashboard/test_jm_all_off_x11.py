#!/usr/bin/env python3
"""A job that comes in with every process off, turned on in the job
manager's editor and printed. The machine's default job settings (stored
in the job database, as "Set as Default" stores them) hold one process,
its query everything and its type Off, so the job printed through the CUPS
backend (a grey ramp, a filled square and a hairline outline) comes in
with that process alone, off, and nothing of it shows in the views. Sent
on from the dashboard's new-job window to the job manager running as its
own program and opened in its editor, the job is printed with Quick
Print: nothing reaches the machine (a listener of the test at its
address) and the operator is told. Then, on the editor's Processes tab,
"Hairlines" splits the process into an engrave process of the fills and
a vector process of the outline, the engrave power is moved by its
slider, the job saved and printed again: the decoded print engraves the
picture and the square and cuts the outline where the editor now shows
them, each at the power and speed the job database holds for its
process, one file, nothing else. All through the real programs on a real
X server (Xvfb, the xcb platform).

Screenshots go to test-artifacts/jm-all-off in the build folder.

Arguments: the build folder."""
import os
import sqlite3
import subprocess
import sys
import time
from xml.etree import ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager  # noqa: E402
import editorprints  # noqa: E402
import xdisplay  # noqa: E402

ADDRESS = "127.0.160.1"
TITLE = "All off"
# The machine's default job settings: one process, everything, off.
DEFAULT_SET = ('<list><process processName="Everything" processType="0" rasterPower="30" rasterSpeed="40">'
               '<query><all/></query><objects/></process></list>')


def choose_the_machine():
    """The bench laser made the configured machine of both programs, with
    the cameras off, the job manager's editor kept open after a save and a
    print, and a set of job settings with its one process off the
    machine's default."""
    editorprints.keep_editor_open(programs)
    connection = sqlite3.connect(programs.job_database_path(), timeout=30)
    connection.execute("INSERT INTO MaterialFolders(Name, ForJobSettings, MachineID) VALUES ('Presets', 1, '')")
    folder_id = connection.execute("SELECT last_insert_rowid()").fetchone()[0]
    connection.execute("INSERT INTO Settings(Name, FolderID, GlobalSettings, ProcessSettings) VALUES (?, ?, '', ?)",
                       ("Everything off", folder_id, DEFAULT_SET))
    set_id = connection.execute("SELECT last_insert_rowid()").fetchone()[0]
    connection.execute("UPDATE Machines SET DefaultPrintSettings_JobSettingsId = ? WHERE ID = 1", (set_id,))
    connection.commit()
    connection.close()


programs = DashboardWithJobManager(sys.argv[1], "jm-all-off", "talvex-jmalloff-",
                                   machines=[("Bench laser", 14, ADDRESS)], before_start=choose_the_machine,
                                   explain=xdisplay.viewable_windows)
wait_for = programs.wait_for
from xdisplay import click  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402
from xdisplay import job_manager_row_shown as job_row_shown  # noqa: E402
from editorprints import JM_QUICK_PRINT, EditorView, Listener  # noqa: E402

INK_MAP = os.path.join(sys.argv[1], "tests", "talvex_print_ink_map")
PICTURE = (1.0, 1.0, 2.0, 1.0)
SQUARE = (3.0, 1.5, 1.0, 1.0)
# A hairline outline, an inch wide, below the picture.
OUTLINE = (0.0, 1.5, 1.0, 1.0)
JOB = ("%!PS-Adobe-3.0\n%%Title: " + TITLE + "\n%%BoundingBox: 0 0 612 792\n%%Pages: 1\n%%EndComments\n"
       "%%Page: 1 1\n"
       "gsave 72 648 translate 144 72 scale\n"
       "16 8 8 [16 0 0 -8 0 8] {<" + "10203040506070809098a0a8b0b8c0c8" * 8 + ">} image grestore\n"
       "newpath %g %g moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
       % (72 * (PICTURE[0] + SQUARE[0]), 792 - 72 * (PICTURE[1] + SQUARE[1] + SQUARE[3])) +
       "newpath %g %g moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath 0.1 setlinewidth stroke\n"
       % (72 * (PICTURE[0] + OUTLINE[0]), 792 - 72 * (PICTURE[1] + OUTLINE[1] + OUTLINE[3])) +
       "showpage\n%%EOF\n").encode()
view = EditorView(PICTURE[2:])
JM_VIEW = editorprints.JM_VIEW
# The editor's Processes tab, at its name.
PROCESSES_TAB = (148, 123)
# "Hairlines" of the Processes tab.
HAIRLINES = (597, 296)
# The editor's Save and its Preview tab while the Processes tab shows.
SAVE = (590, 604)
PREVIEW_TAB_SMALL = (182, 274)
# The current process's power slider there after the split: its track's
# ends and height.
SPLIT_POWER = (499, 736, 381)


def screen(step):
    xdisplay.save_screen(os.path.join(programs.artefacts, step + ".png"))


def fitted(count):
    def look(seen):
        return seen if seen and seen[1] > 40 and len(seen[0]) == count and all(
            abs(q[2] - 1) < 0.1 and abs(q[3] - 1) < 0.1 for q in seen[0]) else None
    return look


def stored_processes():
    """The job's processes as the job database holds them (read only, as
    another program would): a list of their attributes."""
    connection = sqlite3.connect("file:%s?mode=ro" % programs.job_database_path(), uri=True, timeout=30)
    try:
        row = connection.execute("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                 "WHERE j.Name = ?", (TITLE,)).fetchone()
    finally:
        connection.close()
    return [dict(p.attrib) for p in ElementTree.fromstring(row[0]).findall("process")] if row else None


listener = Listener(ADDRESS)
with programs:
    try:
        editorprints.print_through_the_backend(programs, TITLE, JOB)
        # Nothing of an off process shows in the views: the job is sent on
        # as it came.
        wait_for(lambda: editorprints.NEW_JOB_DIALOG in programs.dashboard_log(), 120, "the new-job dialog opens")
        dashboard_window, dashboard = wait_for(xdisplay.drawn("Talvex Dashboard"), 60, "the dashboard shows the job")
        xdisplay.give_keyboard(dashboard_window)
        time.sleep(2)
        screen("1-came-in")
        editorprints.send_to_job_manager(programs, dashboard, [TITLE])
        stored = wait_for(stored_processes, 60, "the job is stored with its processes")
        assert [p.get("processType") for p in stored] == ["0"], stored
        jm_window, jm = editorprints.job_manager_listing()
        wait_for(lambda: job_row_shown(jm), 60, "the job is listed")
        end = time.monotonic() + 60
        while not editor_shown(jm):
            assert time.monotonic() < end, "the editor does not open"
            xdisplay.double_click(jm.x + 627, jm.y + 251)
            time.sleep(3)
        time.sleep(2)
        screen("2-opened-in-jm")
        # Printed with its one process off: the machine gets nothing, the
        # operator is told, the job stays as it was.
        click(jm.x + JM_QUICK_PRINT[0], jm.y + JM_QUICK_PRINT[1])
        wait_for(lambda: "All processes in this job are turned off or empty" in programs.dashboard_log(), 60,
                 "the operator is told that every process is off")
        screen("3-printed-all-off")
        click(jm.x + PROCESSES_TAB[0], jm.y + PROCESSES_TAB[1])
        time.sleep(2)
        screen("4-processes-tab")
        # Split by hairlines: the fills come to an engrave process, the
        # outline to a vector one, each taking the off process's values.
        click(jm.x + HAIRLINES[0], jm.y + HAIRLINES[1])
        time.sleep(2)
        screen("5-split")
        assert len(listener.files) == 0, "%d files for a job with every process off" % len(listener.files)
        # The engrave process, current, given another power by a click on its
        # slider three quarters along.
        click(jm.x + SPLIT_POWER[0] + 3 * (SPLIT_POWER[1] - SPLIT_POWER[0]) // 4, jm.y + SPLIT_POWER[2])
        time.sleep(1)
        screen("5a-power-set")
        click(jm.x + SAVE[0], jm.y + SAVE[1])
        saved = wait_for(lambda: (lambda p: p if p and sorted(q.get("processType") for q in p) == ["1", "2"] else None)(
            stored_processes()), 60, "the job is saved with an engrave and a vector process")
        engrave = next(q for q in saved if q.get("processType") == "1")
        cut = next(q for q in saved if q.get("processType") == "2")
        laser = (float(engrave["rasterPower"]), float(engrave["rasterSpeed"]))
        assert laser[0] > 60 and laser[1] == 40, "the engrave process holds %s" % (laser,)
        cut_laser = (float(cut["vectorPower"]), float(cut["vectorSpeed"]))
        click(jm.x + PREVIEW_TAB_SMALL[0], jm.y + PREVIEW_TAB_SMALL[1])
        time.sleep(2)
        click(jm.x + editorprints.JM_TO_FIT[0], jm.y + editorprints.JM_TO_FIT[1])
        shown = wait_for(lambda: fitted(2)(view.squares(jm, JM_VIEW, "turned on")), 60,
                         "the editor shows the outline and the square")
        screen("6-turned-on")
        assert all(abs(a - b) < 0.1 for q, r in zip(shown[0], [OUTLINE, SQUARE]) for a, b in zip(q, r)), shown[0]
        click(jm.x + JM_QUICK_PRINT[0], jm.y + JM_QUICK_PRINT[1])
        wait_for(lambda: listener.files, 120, "the machine gets the print")
        time.sleep(2)
        assert len(listener.files) == 1, "%d files for one print of one page" % len(listener.files)
        data = listener.files[0]
        boxes, strokes, pens = editorprints.printed_parts(INK_MAP, programs.home, data)
        assert pens == {laser}, "engraved at %s, the job holds %s" % (sorted(pens), laser)
        assert len(boxes) == 2, "burned %s" % boxes
        picture = boxes[0]
        assert abs(picture[0] - PICTURE[0]) < 0.05 and abs(picture[1] - PICTURE[1]) < 0.05, picture
        square = (boxes[1][0] - picture[0], boxes[1][1] - picture[1], boxes[1][2] - boxes[1][0],
                  boxes[1][3] - boxes[1][1])
        assert all(abs(a - b) < 0.05 for a, b in zip(square, shown[0][1])), "square burned at %s, shown at %s" % (
            square, shown[0][1])
        # The strokes and their laser values, from the decoder's map.
        path = os.path.join(programs.home, "cut.prn")
        with open(path, "wb") as f:
            f.write(data)
        lines = subprocess.run([INK_MAP, path], stdout=subprocess.PIPE, timeout=120,
                               check=True).stdout.decode().splitlines()
        points = [float(v) for line in lines if line.startswith("stroke ") for v in line.split()[1:]]
        xs, ys = points[0::2], points[1::2]
        outline = (min(xs) - picture[0], min(ys) - picture[1], max(xs) - min(xs), max(ys) - min(ys))
        assert all(abs(a - b) < 0.05 for a, b in zip(outline, shown[0][0])), "outline cut at %s, shown at %s" % (
            outline, shown[0][0])
        cuts = {tuple(float(v) for v in line.split()[1:3]) for line in lines if line.startswith("cut ")}
        assert cuts == {cut_laser}, "cut at %s, the job holds %s" % (sorted(cuts), cut_laser)
        print("engraved at %s, cut at %s; the outline cut at %s, the square burned at %s" % (
            laser, cut_laser, outline, square))
        assert editor_shown(jm), "the editor closed"
    except BaseException:
        screen("failed")
        print("last seen:", view.last_seen)
        raise
    finally:
        listener.close()
