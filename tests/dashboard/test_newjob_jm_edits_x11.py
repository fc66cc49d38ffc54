#!/usr/bin/env python3
"""A job edited in the dashboard's new-job window, sent on to the job manager
running as its own program, edited again in its editor, saved and printed
with the editor's Quick Print: in the real programs on a real X server (run
under Xvfb, the xcb platform), the clicks and drags sent through the X
server, the print taken by a listener of the test at the machine's address
and port and decoded by the suite's test decoder.

The job, printed through the CUPS backend, holds a picture (a grey ramp two
inches by one) and a drawing (a filled square an inch wide), as one group.
In the new-job window the group is ungrouped and the square dragged left; in the job manager's editor it is
dragged down. Each window's view is read from the screen: the picture, which
no edit moves, gives the view's scale and origin, and the square's place is
read beside it. The print burns both, the square where the editor last
showed it against the picture, nothing missing and nothing else.

Screenshots go to test-artifacts/newjob-jm-edits in the build folder.

Arguments: the build folder."""
import os
import socket
import sqlite3
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager, job_names  # noqa: E402
import xdisplay  # noqa: E402

ADDRESS = "127.0.145.1"
PORT = 515


def choose_the_machine():
    """The bench laser made the configured machine of both programs, with
    the cameras off, and the job manager's editor kept open after a save and
    a print, as the program settings let the operator choose (the dashboard
    writes the configuration's first row; here the test does)."""
    folder = os.path.dirname(programs.job_database_path())
    for name in ("TalvexJobManagement.db3", "TalvexJobManagementConfig.db3"):
        connection = sqlite3.connect(os.path.join(folder, name), timeout=30)
        connection.execute("INSERT INTO Configuration(SortID) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM Configuration)")
        connection.execute("UPDATE Configuration SET MachineID = 1, CameraSystemDisabled = 1, AutoCloseAfterSaveJM = 0, "
                           "AutoCloseAfterPrintJM = 0")
        connection.commit()
        connection.close()


programs = DashboardWithJobManager(sys.argv[1], "newjob-jm-edits", "talvex-newjobjmedits-",
                                   machines=[("Bench laser", 14, ADDRESS)], before_start=choose_the_machine,
                                   explain=lambda: "windows: %s" % [
                                       t for _, t, a in xdisplay.top_level_windows()
                                       if a.map_state == xdisplay.IsViewable])
artefacts = programs.artefacts
wait_for = programs.wait_for
from xdisplay import click, double_click, drag, drawn, give_keyboard, grab, key, shown_window  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402
from xdisplay import job_manager_row_shown as job_row_shown  # noqa: E402

INK_MAP = os.path.join(sys.argv[1], "tests", "talvex_print_ink_map")
NEW_JOB_DIALOG = "Primary Dialog: 26"
TITLE = "Picture and square"
# The picture from (1, 1) inches, 2 by 1; the square from (4, 1), 1 by 1.
PICTURE = (1.0, 1.0, 2.0, 1.0)
SQUARE = (4.0, 1.0, 1.0, 1.0)
JOB = ("%!PS-Adobe-3.0\n%%Title: " + TITLE + "\n%%BoundingBox: 0 0 612 792\n%%Pages: 1\n%%EndComments\n"
       "%%Page: 1 1\n"
       "gsave 72 648 translate 144 72 scale\n"
       "16 8 8 [16 0 0 -8 0 8] {<" + "10203040506070809098a0a8b0b8c0c8" * 8 + ">} image grestore\n"
       "newpath 288 648 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
       "showpage\n%%EOF\n").encode()
# The windows' parts, from their top left: the editor's view (its canvas),
# its "To Fit", and the buttons.
DASHBOARD_VIEW = (172, 252, 540, 575)
JM_VIEW = (172, 248, 640, 528)
TO_FIT = (201, 190)
JM_TO_FIT = (201, 182)
JM_SAVE = (723, 634)
JM_QUICK_PRINT = (905, 586)


class Listener:
    """The machine: takes each connection at its address and port whole."""

    def __init__(self):
        self.files = []
        self.server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind((ADDRESS, PORT))
        self.server.listen(4)
        self.server.settimeout(0.5)
        self.done = False
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def run(self):
        while not self.done:
            try:
                connection, _ = self.server.accept()
            except socket.timeout:
                continue
            except OSError:
                return
            connection.settimeout(60)
            data = b""
            try:
                while True:
                    chunk = connection.recv(65536)
                    if not chunk:
                        break
                    data += chunk
            except OSError:
                pass
            connection.close()
            self.files.append(data)

    def close(self):
        self.done = True
        self.server.close()


def screen(step):
    xdisplay.save_screen(os.path.join(artefacts, step + ".png"))


def blobs(attributes, view):
    """The boxes (in screen pixels) of the dark parts shown within the view
    of the window: the picture's ramp (its columns of several greys) and the
    square (black), told apart by their colours; (picture, square)."""
    width, height, rows = grab(attributes)
    left, top, right, bottom = view
    dark, black = [], []
    for y in range(top, min(bottom, height)):
        row = rows[y]
        for x in range(left, min(right, width)):
            r, g, b = row[3 * x], row[3 * x + 1], row[3 * x + 2]
            grey = (r + g + b) // 3
            if abs(r - g) > 24 or abs(g - b) > 24:
                continue  # a coloured guide or handle
            if grey < 20:
                black.append((x, y))
            elif grey < 225:
                dark.append((x, y))

    def box(points):
        if not points:
            return None
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        return (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
    # The square is the rightmost run of columns that show black (the
    # ramp's darkest columns show black too); the picture is what is shown
    # left of it.
    columns = sorted({x for x, _ in black})
    if not columns:
        return box(dark), None
    first = len(columns) - 1
    while first > 0 and columns[first - 1] >= columns[first] - 2:
        first -= 1
    square = box([p for p in black if p[0] >= columns[first]])
    ramp = [p for p in dark + black if p[0] < square[0] - 2]
    return box(ramp), square


last_seen = {}


def shown_square(attributes, view, what):
    """Where the view shows the square, in inches from the picture's top
    left, the view's scale taken from the picture's height."""
    picture, square = blobs(attributes, view)
    last_seen[what] = (picture, square)
    if not picture or not square:
        return None
    per_inch = (picture[3] - picture[1]) / PICTURE[3]
    # Until the view has settled, the table's pattern or half drawn parts
    # are no picture and square.
    if per_inch < 20 or abs((picture[2] - picture[0]) / per_inch - PICTURE[2]) > 0.1 \
            or (square[2] - square[0]) / per_inch < 0.5 or (square[3] - square[1]) / per_inch < 0.5:
        return None
    return ((square[0] - picture[0]) / per_inch, (square[1] - picture[1]) / per_inch,
            (square[2] - square[0]) / per_inch, (square[3] - square[1]) / per_inch), per_inch, picture, square


def printed_parts(data):
    """The picture's and the square's boxes burned, in inches, from the
    decoded print: the runs grouped by where they lie."""
    path = os.path.join(programs.home, "print-%d.prn" % len(os.listdir(programs.home)))
    with open(path, "wb") as f:
        f.write(data)
    out = subprocess.run([INK_MAP, path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    assert out.returncode == 0, out.stdout.decode(errors="replace")
    lines = out.stdout.decode().splitlines()
    problems = [l for l in lines if l.startswith("problem")]
    assert not problems, problems
    resolution = int(next(l for l in lines if l.startswith("resolution")).split()[1])
    assert resolution > 0
    runs = [tuple(int(v) for v in l.split()[1:]) for l in lines if l.startswith("run ")]
    assert runs, "nothing burned"
    # Grouped by gaps of more than a tenth of an inch across.
    runs.sort(key=lambda r: r[1])
    groups, reach = [], None
    for y, x0, x1 in runs:
        if reach is None or x0 > reach + resolution // 10:
            groups.append([])
            reach = x1
        groups[-1].append((y, x0, x1))
        reach = max(reach, x1)
    boxes = []
    for g in groups:
        boxes.append((min(r[1] for r in g) / resolution, min(r[0] for r in g) / resolution,
                      (max(r[2] for r in g) + 1) / resolution, (max(r[0] for r in g) + 1) / resolution))
    return boxes, [l for l in lines if l.startswith("stroke")]


def expect_printed_as_shown(data, shown, what):
    """The print burns the picture where it was drawn and the square where
    the editor showed it beside the picture, and nothing else."""
    boxes, strokes = printed_parts(data)
    assert not strokes, "%s: %s" % (what, strokes)
    assert len(boxes) == 2, "%s: burned %s" % (what, boxes)
    picture, square = boxes
    # The picture's lightest columns may burn sparsely: its right edge is
    # not held.
    assert abs(picture[0] - PICTURE[0]) < 0.05 and abs(picture[1] - PICTURE[1]) < 0.05 \
        and abs(picture[3] - PICTURE[1] - PICTURE[3]) < 0.05, "%s: the picture burned at %s" % (what, picture)
    burned = (square[0] - picture[0], square[1] - picture[1], square[2] - square[0], square[3] - square[1])
    for i in range(4):
        assert abs(burned[i] - shown[i]) < 0.05, \
            "%s: the square burned at %s from the picture, shown at %s" % (what, burned, shown)
    print("%s: the square shown at %s from the picture, burned at %s" % (
        what, tuple(round(v, 3) for v in shown), tuple(round(v, 3) for v in burned)))


def grip_of(seen):
    """A point of the square off its middle (where a chosen part's turning
    point is)."""
    square = seen[3]
    return (3 * square[0] + square[2]) // 4, (3 * square[1] + square[3]) // 4


def choose(seen):
    click(*grip_of(seen))
    time.sleep(1)


def handle(seen, where):
    """The middle of the chosen square's handle at that place ("top left",
    "right"): the black marks just outside its frame."""
    square = seen[3]
    width, height, rows = grab(jm)
    xs = {"left": (square[0] - 30, square[0] - 1), "right": (square[2] + 1, square[2] + 30),
          "middle": ((square[0] + square[2]) // 2 - 8, (square[0] + square[2]) // 2 + 8)}
    ys = {"top": (square[1] - 30, square[1] - 1), "bottom": (square[3] + 1, square[3] + 30),
          "middle": ((square[1] + square[3]) // 2 - 8, (square[1] + square[3]) // 2 + 8)}
    parts = where.split()
    x_range, y_range = xs[parts[-1]], ys[parts[0] if len(parts) == 2 else "middle"]
    marks = [(x, y) for y in range(y_range[0], y_range[1] + 1) for x in range(x_range[0], x_range[1] + 1)
             if sum(rows[y][3 * x:3 * x + 3]) < 60]
    assert marks, "no %s handle shown about %s" % (where, square)
    return sum(p[0] for p in marks) // len(marks), sum(p[1] for p in marks) // len(marks)


def dragged_by(dx, dy):
    def edit(seen):
        choose(seen)
        x, y = grip_of(seen)
        drag(x, y, x + round(dx * seen[1]), y + round(dy * seen[1]))
    return edit


def handle_dragged(where, dx, dy):
    def edit(seen):
        choose(seen)
        x, y = handle(seen, where)
        drag(x, y, x + round(dx * seen[1]), y + round(dy * seen[1]))
    return edit


def moved_twice_and_undone(seen):
    dragged_by(0, 0.25)(seen)
    time.sleep(1)
    key("Escape")
    moved = wait_for(lambda: (lambda s: s if s and s[0] != seen[0] else None)(shown_square(jm, JM_VIEW, "moved")),
                     30, "the first move shows")
    dragged_by(0.25, 0)(moved)
    time.sleep(1)
    key("z", ("Control_L",))


def nudged_right(seen):
    choose(seen)
    for _ in range(20):
        key("Right")


# In turn in the job manager's editor (inches; the square from (3.5, 1) as
# the new-job window left it): an edit, and how the job is printed:
# "saved" (Save, then Quick Print), "unsaved" (Quick Print alone: it stores
# the job first), "saved and printed at once" (Save and Quick Print within
# the second).
CASES = [
    ("moved down", dragged_by(0, 0.5), "saved"),
    ("scaled by its top left handle", handle_dragged("top left", -0.25, -0.25), "unsaved"),
    ("narrowed by its right handle", handle_dragged("right", -0.25, 0), "saved and printed at once"),
    ("moved twice and the second undone", moved_twice_and_undone, "saved"),
    ("nudged by the arrow keys", nudged_right, "unsaved"),
]


listener = Listener()
with programs:
    try:
        jm_window, jm = wait_for(drawn("Talvex Job Manager"), 120, "the job manager's window is shown")
        path = os.path.join(programs.home, "job.ps")
        with open(path, "wb") as f:
            f.write(JOB)
        delivered = subprocess.run([programs.backend, "1", programs.user, TITLE, "1", "", path],
                                   env=dict(programs.env, DEVICE_URI="talvex:/"), stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, timeout=120)
        assert delivered.returncode == 0, delivered.stdout.decode(errors="replace")
        wait_for(lambda: NEW_JOB_DIALOG in programs.dashboard_log(), 120, "the new-job dialog opens")
        dashboard_window, dashboard = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows the job")
        give_keyboard(dashboard_window)
        # The drawing fitted into the view; once it is shown.
        click(dashboard.x + TO_FIT[0], dashboard.y + TO_FIT[1])
        came = wait_for(lambda: (lambda s: s if s and s[1] > 40 else None)(shown_square(dashboard, DASHBOARD_VIEW,
                                                                                  "as it came")),
                        60, "the dashboard shows the job fitted")
        screen("1-came-in")
        place, per_inch, picture, square = came
        assert abs(place[0] - (SQUARE[0] - PICTURE[0])) < 0.1 and abs(place[1]) < 0.1, place

        # Dragged an inch right by its middle.
        middle = ((square[0] + square[2]) // 2, (square[1] + square[3]) // 2)
        # The intake gives the page's parts as one group: chosen by a click
        # on the square, ungrouped (Ctrl+U), the square chosen alone.
        click(middle[0], middle[1])
        time.sleep(1)
        key("u", ("Control_L",))
        time.sleep(1)
        key("Escape")
        time.sleep(1)
        click(middle[0], middle[1])
        time.sleep(1)
        screen("2a-square-chosen")
        # Taken off its middle, where the chosen part's turning point is.
        grip = ((3 * square[0] + square[2]) // 4, (3 * square[1] + square[3]) // 4)
        drag(grip[0], grip[1], grip[0] - round(per_inch / 2), grip[1])
        time.sleep(1)
        # Let go: a chosen part shows tinted.
        key("Escape")
        moved = wait_for(lambda: (lambda s: s if s and abs(s[0][0] - place[0] + 0.5) < 0.1 else None)(
            shown_square(dashboard, DASHBOARD_VIEW, "dragged")), 30, "the new-job window moved the square")
        screen("2-dragged-in-dashboard")

        click(dashboard.x + dashboard.width - 171, dashboard.y + dashboard.height - 26)
        filed = wait_for(lambda: job_names(programs.job_database_path(), "Jobs"), 60,
                         "the job is sent on to the job manager")
        assert filed == [TITLE], filed

        jm_window, jm = shown_window("Talvex Job Manager")
        give_keyboard(jm_window)
        # The job list's tab.
        click(jm.x + 219, jm.y + 32)
        wait_for(lambda: job_row_shown(jm), 60, "the job is listed")

        def open_editor(what):
            end = time.monotonic() + 60
            while not editor_shown(jm):
                assert time.monotonic() < end, "%s: the editor does not open" % what
                double_click(jm.x + 627, jm.y + 251)
                time.sleep(3)
            time.sleep(1)
            click(jm.x + JM_TO_FIT[0], jm.y + JM_TO_FIT[1])
            return wait_for(lambda: (lambda s: s if s and s[1] > 40 else None)(shown_square(jm, JM_VIEW, what)), 60,
                            "%s: the editor shows the job fitted" % what)

        opened = open_editor("opened")
        screen("3-opened-in-jm")
        place, per_inch, picture, square = opened
        assert abs(place[0] - moved[0][0]) < 0.1 and abs(place[1] - moved[0][1]) < 0.1, \
            "the editor shows the square at %s, the new-job window left it at %s" % (place, moved[0])

        for number, (what, edit, ending) in enumerate(CASES, 4):
            before_edit = shown_square(jm, JM_VIEW, what)
            assert before_edit, "%s: the editor shows no square" % what
            edit(before_edit)
            time.sleep(1)
            # Let go: a chosen part shows tinted.
            key("Escape")
            edited = wait_for(lambda: (lambda s: s if s and s[0] != before_edit[0] else None)(
                shown_square(jm, JM_VIEW, what)), 30, "%s: the editor shows the square changed" % what)
            # Repaints settle: the place read twice alike.
            time.sleep(1)
            edited = shown_square(jm, JM_VIEW, what)
            screen("%d-%s" % (number, what.replace(" ", "-")))
            before = len(listener.files)
            if ending in ("saved", "saved and printed at once"):
                click(jm.x + JM_SAVE[0], jm.y + JM_SAVE[1])
                if ending == "saved":
                    time.sleep(3)
            click(jm.x + JM_QUICK_PRINT[0], jm.y + JM_QUICK_PRINT[1])
            wait_for(lambda: len(listener.files) > before, 120, "%s: the machine gets the print" % what)
            time.sleep(2)
            assert len(listener.files) == before + 1, "%s: %d prints" % (what, len(listener.files) - before)
            assert editor_shown(jm), "%s: the editor closed" % what
            expect_printed_as_shown(listener.files[before], edited[0], what)
    except BaseException:
        screen("failed")
        print("last seen:", last_seen)
        raise
    finally:
        listener.close()
