#!/usr/bin/env python3
"""A job edited in the dashboard's new-job window, sent on to the job manager
running as its own program, edited again in its editor, saved and printed
with the editor's Quick Print: in the real programs on a real X server (run
under Xvfb, the xcb platform), the clicks and drags sent through the X
server, the print taken by a listener of the test at the machine's address
and port and decoded by the suite's test decoder.

The job, printed through the CUPS backend, holds a picture (a grey ramp two
inches by one) and a drawing (a filled square an inch wide), as one group.
In the new-job window the group is ungrouped and the square dragged left;
"Send to JM" sends it on. In the job manager's editor, in turn: the square
dragged down; scaled by its corner handle; narrowed by its side handle;
moved twice and the second move undone; nudged by the arrow keys; moved up
and a width typed; duplicated and the copy dragged; the copy turned by a
typed angle; both chosen with a band and moved at once. After each edit the
job is printed with the editor's Quick Print: after Save, without a save
(Quick Print stores the job first), or with Save and Quick Print clicked
within the second.

Each window's view is read from the screen: the picture, which no edit
moves, gives the view's scale and origin, and the squares' boxes are read
beside it. Each print burns the picture where it was drawn and every square
where the editor showed it beside the picture, nothing missing and nothing
else.

Screenshots go to test-artifacts/newjob-jm-edits in the build folder.

Arguments: the build folder."""
import os
import sqlite3
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager  # noqa: E402
import editorprints  # noqa: E402
import xdisplay  # noqa: E402

ADDRESS = "127.0.145.1"
PORT = 515


def choose_the_machine():
    """The bench laser made the configured machine of both programs, with
    the cameras off, and the job manager's editor kept open after a save and
    a print, as the program settings let the operator choose (the dashboard
    writes the configuration's first row; here the test does)."""
    editorprints.keep_editor_open(programs)


programs = DashboardWithJobManager(sys.argv[1], "newjob-jm-edits", "talvex-newjobjmedits-",
                                   machines=[("Bench laser", 14, ADDRESS)], before_start=choose_the_machine,
                                   explain=xdisplay.viewable_windows)
artefacts = programs.artefacts
wait_for = programs.wait_for
from xdisplay import click, drag, drawn, grab, key  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402
from xdisplay import job_manager_row_shown as job_row_shown  # noqa: E402

from editorprints import JM_ANGLE, JM_BARE, JM_QUICK_PRINT, JM_SAVE, JM_TOOLS_DOWN, JM_VIEW, JM_WIDTH  # noqa: E402
from editorprints import DASHBOARD_VIEW, EditorView, Listener, choose, grip_of  # noqa: E402

INK_MAP = os.path.join(sys.argv[1], "tests", "talvex_print_ink_map")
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
view = EditorView(PICTURE[2:])
last_seen = view.last_seen


def screen(step):
    xdisplay.save_screen(os.path.join(artefacts, step + ".png"))


def shown_square(attributes, where, what):
    return view.squares(attributes, where, what)


def expect_printed_as_shown(data, shown, what):
    editorprints.expect_printed_as_shown(INK_MAP, programs.home, data, PICTURE, shown, what)


def one_square(seen):
    """The view shows the picture and the square as they came in: fitted
    (the view's scale large enough) and the square an inch wide."""
    return seen and seen[1] > 40 and len(seen[0]) == 1 and abs(seen[0][0][2] - SQUARE[2]) < 0.1 \
        and abs(seen[0][0][3] - SQUARE[3]) < 0.1


def stored_drawing():
    return editorprints.stored_drawing(programs.job_database_path(), TITLE)


def handle(seen, where):
    """The middle of the chosen square's handle at that place ("top left",
    "right"): the black marks just outside its frame."""
    square = seen[3][-1]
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


def typed(field, text):
    """The chosen part's tools scrolled to their end, the text typed over
    the field's and Return."""
    for _ in range(6):
        click(jm.x + JM_TOOLS_DOWN[0], jm.y + JM_TOOLS_DOWN[1])
        time.sleep(0.3)
    click(jm.x + field[0], jm.y + field[1])
    time.sleep(0.5)
    key("a", ("Control_L",))
    for c in text:
        key({".": "period", "-": "minus"}.get(c, c))
    key("Return")


def moved_up_and_width_typed(seen):
    dragged_by(0, -0.6)(seen)
    time.sleep(1)
    key("Escape")
    moved = wait_for(lambda: (lambda s: s if s and s[0] != seen[0] else None)(shown_square(jm, JM_VIEW, "moved up")),
                     30, "the move up shows")
    choose(moved)
    typed(JM_WIDTH, "0.5")


def duplicated_and_moved(seen):
    choose(seen)
    key("d", ("Control_L",))
    time.sleep(1)
    x, y = grip_of(seen)
    drag(x, y, x, y + round(0.75 * seen[1]))


def turned(seen):
    choose(seen)
    typed(JM_ANGLE, "30")


def both_chosen_by_a_band_and_moved(seen):
    squares = seen[3]
    left, top = min(q[0] for q in squares) - 8, min(q[1] for q in squares) - 8
    right, bottom = max(q[2] for q in squares) + 8, max(q[3] for q in squares) + 8
    assert left > seen[2][2] + 2, "no bare table between the picture and the squares"
    drag(left, top, right, bottom)
    time.sleep(1)
    # Taken by the square left unturned (a turned one's box has bare
    # corners).
    x, y = grip_of(seen)
    drag(x, y, x - round(0.2 * seen[1]), y)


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
    ("moved up and a width typed", moved_up_and_width_typed, "saved"),
    ("duplicated and the copy moved", duplicated_and_moved, "saved and printed at once"),
    ("the copy turned by a typed angle", turned, "unsaved"),
    ("both chosen by a band and moved at once", both_chosen_by_a_band_and_moved, "saved"),
]


listener = Listener(ADDRESS, PORT)
with programs:
    try:
        jm_window, jm = wait_for(drawn("Talvex Job Manager"), 120, "the job manager's window is shown")
        editorprints.print_through_the_backend(programs, TITLE, JOB)
        # The drawing fitted into the view; once it is shown.
        dashboard_window, dashboard, came = editorprints.in_the_new_job_window(
            programs, view, lambda s: s if one_square(s) else None)
        screen("1-came-in")
        places, per_inch, picture, squares = came
        place, square = places[0], squares[0]
        assert abs(place[0] - (SQUARE[0] - PICTURE[0])) < 0.1 and abs(place[1]) < 0.1, place

        middle = ((square[0] + square[2]) // 2, (square[1] + square[3]) // 2)
        # Ungrouped, the square chosen alone.
        editorprints.ungroup_at(middle)
        click(middle[0], middle[1])
        time.sleep(1)
        screen("2a-square-chosen")
        # Taken off its middle, where the chosen part's turning point is.
        grip = ((3 * square[0] + square[2]) // 4, (3 * square[1] + square[3]) // 4)
        drag(grip[0], grip[1], grip[0] - round(per_inch / 2), grip[1])
        time.sleep(1)
        # Let go: a chosen part shows tinted.
        key("Escape")
        moved = wait_for(lambda: (lambda s: s if one_square(s) and abs(s[0][0][0] - place[0] + 0.5) < 0.1 else None)(
            shown_square(dashboard, DASHBOARD_VIEW, "dragged")), 30, "the new-job window moved the square")
        screen("2-dragged-in-dashboard")

        editorprints.send_to_job_manager(programs, dashboard, [TITLE])
        jm_window, jm = editorprints.job_manager_listing()
        wait_for(lambda: job_row_shown(jm), 60, "the job is listed")
        opened = editorprints.open_editor(programs, jm, view, lambda s: s if one_square(s) else None, "opened")
        screen("3-opened-in-jm")
        place = opened[0][0]
        assert abs(place[0] - moved[0][0][0]) < 0.1 and abs(place[1] - moved[0][0][1]) < 0.1, \
            "the editor shows the square at %s, the new-job window left it at %s" % (place, moved[0][0])

        printed = len(listener.files)
        for number, (what, edit, ending) in enumerate(CASES, 4):
            # One print a case: none came after the last one's.
            assert len(listener.files) == printed, "%d prints more than asked for" % (len(listener.files) - printed)
            before_edit = shown_square(jm, JM_VIEW, what)
            assert before_edit, "%s: the editor shows no square" % what
            edit(before_edit)
            time.sleep(1)
            # Let go by a click on bare table (a chosen part shows tinted;
            # Escape in a field the value was typed into would close the
            # editor).
            click(jm.x + JM_BARE[0], jm.y + JM_BARE[1])
            wait_for(lambda: (lambda s: s if s and s[0] != before_edit[0] else None)(
                shown_square(jm, JM_VIEW, what)), 30, "%s: the editor shows the square changed" % what)
            # Repaints settle: the places read twice alike.
            edited = editorprints.settled(programs, lambda: shown_square(jm, JM_VIEW, what), what)
            screen("%d-%s" % (number, what.replace(" ", "-")))
            if ending in ("saved", "saved and printed at once"):
                stored = stored_drawing()
                click(jm.x + JM_SAVE[0], jm.y + JM_SAVE[1])
                if ending == "saved":
                    wait_for(lambda: stored_drawing() != stored, 30, "%s: the job is saved" % what)
            click(jm.x + JM_QUICK_PRINT[0], jm.y + JM_QUICK_PRINT[1])
            wait_for(lambda: len(listener.files) > printed, 120, "%s: the machine gets the print" % what)
            printed += 1
            assert editor_shown(jm), "%s: the editor closed" % what
            expect_printed_as_shown(listener.files[printed - 1], edited[0], what)
        time.sleep(2)
        assert len(listener.files) == printed, "%d prints more than asked for" % (len(listener.files) - printed)
    except BaseException:
        screen("failed")
        print("last seen:", last_seen)
        raise
    finally:
        listener.close()
