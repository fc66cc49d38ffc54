"""What the X tests share that take a job from the CUPS backend through the
dashboard's new-job window to the job manager's editor, edit it there by
clicks and keys and decode the prints a listener of the test took at the
machine's address: the listener, the parts the editor's view shows (read
from the screen), the parts a print burns (decoded by the suite's test
decoder) and the road from the backend to the opened editor.

The jobs hold a picture (a grey ramp) and filled squares; the picture,
which no edit moves, gives the view's scale and origin, and the squares'
boxes are read beside it, in inches from the picture's top left."""
import os
import socket
import sqlite3
import subprocess
import threading
import time

import xdisplay
from programprocesses import job_names
from xdisplay import click, double_click, drag, drawn, give_keyboard, grab, key, shown_window

NEW_JOB_DIALOG = "Primary Dialog: 26"
# The windows' parts, from their top left: the editor's view (its canvas),
# its "To Fit", and the buttons.
DASHBOARD_VIEW = (172, 252, 540, 575)
JM_VIEW = (172, 248, 640, 528)
TO_FIT = (201, 190)
JM_TO_FIT = (201, 182)
JM_SAVE = (723, 634)
JM_QUICK_PRINT = (905, 586)
# The chosen part's tools: the arrow that scrolls them on, and, at their
# end, the width and the angle fields.
JM_TOOLS_DOWN = (70, 533)
# A point of bare table in the editor's view, at its lower left.
JM_BARE = (180, 520)
JM_WIDTH = (78, 438)
JM_ANGLE = (78, 512)


def keep_editor_open(programs):
    """Makes the bench laser (machine 1) the configured machine of both
    programs, with the cameras off and the job manager's editor kept open
    after a save and a print, as the program settings let the operator
    choose (the dashboard writes the configuration's first row; here the
    test does)."""
    folder = os.path.dirname(programs.job_database_path())
    for name in ("TalvexJobManagement.db3", "TalvexJobManagementConfig.db3"):
        connection = sqlite3.connect(os.path.join(folder, name), timeout=30)
        connection.execute("INSERT INTO Configuration(SortID) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM Configuration)")
        connection.execute("UPDATE Configuration SET MachineID = 1, CameraSystemDisabled = 1, AutoCloseAfterSaveJM = 0, "
                           "AutoCloseAfterPrintJM = 0")
        connection.commit()
        connection.close()


class Listener:
    """The machine: takes each connection at its address and port whole."""

    def __init__(self, address, port=515):
        self.files = []
        self.server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind((address, port))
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


def components(cells):
    """The groups of the cells (x, y) that touch, side or corner; each as
    the list of its cells."""
    left = set(cells)
    groups = []
    while left:
        start = left.pop()
        group, todo = [start], [start]
        while todo:
            x, y = todo.pop()
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    n = (x + dx, y + dy)
                    if n in left:
                        left.remove(n)
                        group.append(n)
                        todo.append(n)
        groups.append(group)
    return groups


def box(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1)


def blobs(attributes, view):
    """The boxes (in screen pixels) of the parts shown within the view of
    the window, in grey or black (the guides and handles are coloured, a
    chosen part tinted): the picture, the widest, and the squares, left to
    right; (picture, [squares])."""
    width, height, rows = grab(attributes)
    left, top, right, bottom = view
    ink = []
    for y in range(top, min(bottom, height)):
        row = rows[y]
        for x in range(left, min(right, width)):
            r, g, b = row[3 * x], row[3 * x + 1], row[3 * x + 2]
            if abs(r - g) > 24 or abs(g - b) > 24:
                continue
            if (r + g + b) // 3 < 225:
                ink.append((x, y))
    parts = sorted((box(group) for group in components(ink) if len(group) > 20), key=lambda b: (b[0], b[1]))
    if not parts:
        return None, []
    picture = max(parts, key=lambda b: b[2] - b[0])
    return picture, [b for b in parts if b is not picture]


class EditorView:
    """Where a window's view shows the squares beside the picture (of the
    given width and height, inches)."""

    def __init__(self, picture):
        self.picture = picture
        self.last_seen = {}

    def squares(self, attributes, view, what):
        """The squares' boxes in inches from the picture's top left, the
        view's scale taken from the picture's height: (their boxes, the
        scale, the picture's and the squares' boxes in screen pixels), or
        None while the view shows no picture and square."""
        picture, squares = blobs(attributes, view)
        self.last_seen[what] = (picture, squares)
        if not picture or not squares:
            return None
        per_inch = (picture[3] - picture[1]) / self.picture[1]
        # Until the view has settled, the table's pattern or half drawn parts
        # are no picture and square.
        if per_inch < 20 or abs((picture[2] - picture[0]) / per_inch - self.picture[0]) > 0.1 \
                or any((q[2] - q[0]) / per_inch < 0.3 or (q[3] - q[1]) / per_inch < 0.3 for q in squares):
            return None
        places = [((q[0] - picture[0]) / per_inch, (q[1] - picture[1]) / per_inch, (q[2] - q[0]) / per_inch,
                   (q[3] - q[1]) / per_inch) for q in squares]
        return places, per_inch, picture, squares


def decoded(ink_map, folder, data):
    """The lines the suite's test decoder writes of a print (its problems
    failing the test): (resolution, runs as (y, first x, last x) with the
    laser values of their row as (power, speed), strokes)."""
    path = os.path.join(folder, "print-%d.prn" % len(os.listdir(folder)))
    with open(path, "wb") as f:
        f.write(data)
    out = subprocess.run([ink_map, path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    assert out.returncode == 0, out.stdout.decode(errors="replace")
    lines = out.stdout.decode().splitlines()
    problems = [l for l in lines if l.startswith("problem")]
    assert not problems, problems
    resolution = int(next(l for l in lines if l.startswith("resolution")).split()[1])
    assert resolution > 0
    runs, pen = [], None
    for line in lines:
        if line.startswith("pen "):
            pen = tuple(float(v) for v in line.split()[1:3])
        elif line.startswith("run "):
            runs.append(tuple(int(v) for v in line.split()[1:]) + (pen,))
    return resolution, runs, [l for l in lines if l.startswith("stroke")]


def printed_parts(ink_map, folder, data):
    """The boxes burned (the picture's, the widest, then the squares', left
    to right), in inches, from the decoded print: the runs grouped by where
    they lie;
    the pen strokes; and the laser values (power, speed) the runs burn
    with."""
    resolution, runs, strokes = decoded(ink_map, folder, data)
    assert runs, "nothing burned"
    # Grouped by cells of a twentieth of an inch that touch (the ramp's
    # light columns burn as scattered dots).
    cell = max(1, resolution // 20)
    cells = {}
    for y, x0, x1, _ in runs:
        for cx in range(x0 // cell, x1 // cell + 1):
            cells.setdefault((cx, y // cell), []).append((y, x0, x1))
    boxes = []
    for group in components(cells):
        inside = [r for c in group for r in cells[c]]
        boxes.append((min(r[1] for r in inside) / resolution, min(r[0] for r in inside) / resolution,
                      (max(r[2] for r in inside) + 1) / resolution, (max(r[0] for r in inside) + 1) / resolution))
    boxes.sort(key=lambda b: (b[0], b[1]))
    if boxes:
        picture = max(boxes, key=lambda b: b[2] - b[0])
        boxes = [picture] + [b for b in boxes if b is not picture]
    return boxes, strokes, {r[3] for r in runs}


def expect_printed_as_shown(ink_map, folder, data, picture_place, shown, what, laser=None):
    """The print burns the picture where it was drawn and each square where
    the editor showed it beside the picture, and nothing else; with `laser`
    (power, speed), every dot at those values."""
    boxes, strokes, pens = printed_parts(ink_map, folder, data)
    assert not strokes, "%s: %s" % (what, strokes)
    assert len(boxes) == 1 + len(shown), "%s: burned %s, shown %s" % (what, boxes, shown)
    picture = boxes[0]
    # The picture's lightest columns may burn sparsely: its right edge is
    # not held.
    assert abs(picture[0] - picture_place[0]) < 0.05 and abs(picture[1] - picture_place[1]) < 0.05 \
        and abs(picture[3] - picture_place[1] - picture_place[3]) < 0.05, "%s: the picture burned at %s" % (what,
                                                                                                           picture)
    for square, place in zip(boxes[1:], shown):
        burned = (square[0] - picture[0], square[1] - picture[1], square[2] - square[0], square[3] - square[1])
        for i in range(4):
            assert abs(burned[i] - place[i]) < 0.05, \
                "%s: a square burned at %s from the picture, shown at %s" % (what, burned, place)
        print("%s: a square shown at %s from the picture, burned at %s" % (
            what, tuple(round(v, 3) for v in place), tuple(round(v, 3) for v in burned)))
    if laser is not None:
        assert pens == {laser}, "%s: burned at (power, speed) %s, the job holds %s" % (what, sorted(pens), laser)
    return boxes


def stored_drawing(database, title):
    """The job's drawing as the job database holds it (read only, as
    another program would)."""
    connection = sqlite3.connect("file:%s?mode=ro" % database, uri=True, timeout=30)
    try:
        row = connection.execute("SELECT d.JobData FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.Name = ?",
                                 (title,)).fetchone()
    finally:
        connection.close()
    return row[0] if row else None


def print_through_the_backend(programs, title, job):
    """The job given to the dashboard by the CUPS backend, as printing it
    from another program does."""
    path = os.path.join(programs.home, "job.ps")
    with open(path, "wb") as f:
        f.write(job)
    delivered = subprocess.run([programs.backend, "1", programs.user, title, "1", "", path],
                               env=dict(programs.env, DEVICE_URI="talvex:/"), stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=120)
    assert delivered.returncode == 0, delivered.stdout.decode(errors="replace")


def in_the_new_job_window(programs, view, fitted, area=DASHBOARD_VIEW):
    """The new-job window shown with the job, its drawing fitted into the
    view (`area` of the window): (the dashboard's window, its attributes,
    what `fitted` saw)."""
    wait_for = programs.wait_for
    wait_for(lambda: NEW_JOB_DIALOG in programs.dashboard_log(), 120, "the new-job dialog opens")
    dashboard_window, dashboard = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows the job")
    give_keyboard(dashboard_window)
    click(dashboard.x + TO_FIT[0], dashboard.y + TO_FIT[1])
    came = wait_for(lambda: fitted(view.squares(dashboard, area, "as it came")), 60,
                    "the dashboard shows the job fitted")
    return dashboard_window, dashboard, came


def ungroup_at(point):
    """The intake gives the page's parts as one group: chosen by a click at
    the point, ungrouped (Ctrl+U), let go."""
    click(*point)
    time.sleep(1)
    key("u", ("Control_L",))
    time.sleep(1)
    key("Escape")
    time.sleep(1)


def send_to_job_manager(programs, dashboard, titles):
    """"Send to JM" clicked: the job manager's table of jobs holds the
    titles."""
    click(dashboard.x + dashboard.width - 171, dashboard.y + dashboard.height - 26)
    filed = programs.wait_for(lambda: job_names(programs.job_database_path(), "Jobs"), 60,
                              "the job is sent on to the job manager")
    assert filed == titles, filed


def job_manager_listing():
    """The job manager's window given the keyboard, its job list's tab
    shown: (its window, its attributes)."""
    jm_window, jm = shown_window("Talvex Job Manager")
    give_keyboard(jm_window)
    click(jm.x + 219, jm.y + 32)
    return jm_window, jm


def open_editor(programs, jm, view, fitted, what, area=JM_VIEW):
    """The first job's editor opened by a double click on its row, its
    drawing fitted into the view (`area` of the window): what `fitted`
    saw."""
    end = time.monotonic() + 60
    while not xdisplay.job_manager_editor_shown(jm):
        assert time.monotonic() < end, "%s: the editor does not open" % what
        double_click(jm.x + 627, jm.y + 251)
        time.sleep(3)
    time.sleep(1)
    click(jm.x + JM_TO_FIT[0], jm.y + JM_TO_FIT[1])
    return programs.wait_for(lambda: fitted(view.squares(jm, area, what)), 60,
                             "%s: the editor shows the job fitted" % what)


def settled(programs, look, what):
    """The look's value once it reads twice alike (repaints settle)."""
    return programs.wait_for(lambda: (lambda a: a if a and (time.sleep(0.3) or look()) == a else None)(look()), 30,
                             "%s: the editor's view settles" % what)


def grip_of(seen, index=-1):
    """A point of a square off its middle (where a chosen part's turning
    point is)."""
    square = seen[3][index]
    return (3 * square[0] + square[2]) // 4, (3 * square[1] + square[3]) // 4


def choose(seen, index=-1):
    click(*grip_of(seen, index))
    time.sleep(1)
