#!/usr/bin/env python3
"""A job of two pages printed through the CUPS backend, sent on from the
dashboard's new-job window to the job manager running as its own program
and edited in its editor by the keys and the pointer: copied and pasted
twice (Ctrl+C, Ctrl+V, each copy moved away by the arrow keys), deleted
and brought back by Ctrl+Z, dragged partly off the page, and on the second
page, chosen by its tab, dragged. After each edit the job is printed with
the editor's Quick Print to a listener at the machine's address and every
print decoded: each page burns its picture where it was drawn and every
square where the editor last showed it, at the power and speed the job's
process is stored with, once a print, nothing else. Last, back on the
first page, a copy dragged half onto the picture and the picture brought
in front of it by Ctrl+X and Ctrl+Shift+V: where they overlap the print
burns the picture's light grey as the view shows it, not the copy's black.
All through the real programs on a real X server (Xvfb, the xcb
platform).

Each page holds a picture (a grey ramp two inches by one from (1, 1)
inches), which no edit moves and which gives the view's scale and origin,
and a filled square an inch wide.

Screenshots go to test-artifacts/jm-edits-pages in the build folder.

Arguments: the build folder."""
import os
import sqlite3
import sys
import time
from xml.etree import ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager  # noqa: E402
import editorprints  # noqa: E402
import xdisplay  # noqa: E402

ADDRESS = "127.0.154.1"


def choose_the_machine():
    """The bench laser made the configured machine of both programs, with
    the cameras off, and the job manager's editor kept open after a save and
    a print, as the program settings let the operator choose."""
    editorprints.keep_editor_open(programs)


programs = DashboardWithJobManager(sys.argv[1], "jm-edits-pages", "talvex-jmeditspages-",
                                   machines=[("Bench laser", 14, ADDRESS)], before_start=choose_the_machine,
                                   explain=xdisplay.viewable_windows)
wait_for = programs.wait_for
from xdisplay import click, drag, grab, key  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402
from xdisplay import job_manager_row_shown as job_row_shown  # noqa: E402
from editorprints import JM_QUICK_PRINT, EditorView, Listener, choose, grip_of  # noqa: E402

INK_MAP = os.path.join(sys.argv[1], "tests", "talvex_print_ink_map")
TITLE = "Two pages"
PICTURE = (1.0, 1.0, 2.0, 1.0)
# Each page's square, from the picture's top left (inches): on the first
# page below its right, with room for two copies below the picture; on the
# second level with it.
SQUARES = [(3.0, 1.5, 1.0, 1.0), (3.0, 0.0, 1.0, 1.0)]


def page(number, square):
    x, y = 72 * (PICTURE[0] + square[0]), 792 - 72 * (PICTURE[1] + square[1] + square[3])
    return ("%%%%Page: %d %d\n" % (number, number) +
            "gsave 72 648 translate 144 72 scale\n"
            "16 8 8 [16 0 0 -8 0 8] {<" + "10203040506070809098a0a8b0b8c0c8" * 8 + ">} image grestore\n"
            "newpath %g %g moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n" % (x, y) +
            "showpage\n")


JOB = ("%!PS-Adobe-3.0\n%%Title: " + TITLE + "\n%%BoundingBox: 0 0 612 792\n%%Pages: 2\n%%EndComments\n"
       + page(1, SQUARES[0]) + page(2, SQUARES[1]) + "%%EOF\n").encode()
view = EditorView(PICTURE[2:])
# The views of the windows, shorter than a page's job's: the page tabs
# below them.
DASHBOARD_VIEW = (172, 252, 540, 540)
JM_VIEW = (163, 248, 640, 490)
JM_BARE = (600, 480)
# The job's process's power slider, at the right of the job manager's
# editor: its track's ends and height.
POWER_SLIDER = (787, 884, 489)
# The page tabs below the job manager's view, at their numbers (off their "Print Page").
PAGE_TABS = [(78, 531), (195, 531)]


def screen(step):
    xdisplay.save_screen(os.path.join(programs.artefacts, step + ".png"))


def shown(what):
    return view.squares(jm, JM_VIEW, what)


def fitted(count):
    """A look for the view: the picture and that many squares an inch wide,
    the view's scale large enough."""
    def look(seen):
        return seen if seen and seen[1] > 40 and len(seen[0]) == count and all(
            abs(q[2] - 1) < 0.1 and abs(q[3] - 1) < 0.1 for q in seen[0]) else None
    return look


def changed_from(before, what):
    return lambda: (lambda s: s if s and s[0] != before[0] else None)(shown(what))


def by_keys(direction, inches, seen):
    """The chosen parts moved by the arrow keys (a pixel of the view a
    press)."""
    for _ in range(round(inches * seen[1])):
        key(direction)


def copied_and_pasted_twice(seen):
    choose(seen)
    key("c", ("Control_L",))
    for copy in range(2):
        key("Escape")
        time.sleep(0.5)
        key("v", ("Control_L",))
        time.sleep(1)
        # The copy, chosen where the view's middle is, moved away by the
        # keys below the picture, the second right of the first.
        by_keys("Down", 0.6, seen)
        by_keys("Left", 1.4 - 1.2 * copy, seen)
        time.sleep(1)


def deleted_and_undone(seen):
    choose(seen, 0)
    key("Delete")
    wait_for(lambda: (lambda s: s if s and len(s[0]) == len(seen[0]) - 1 else None)(shown("deleted")), 30,
             "the square deleted no longer shows")
    screen("deleted")
    key("z", ("Control_L",))
    wait_for(lambda: (lambda s: s if s and s[0] == seen[0] else None)(shown("undone")), 30,
             "the square undone shows again")


def dragged_partly_off_the_page(seen):
    # The square right of the picture moved by the keys across the page's
    # left edge: its right half left on the page.
    choose(seen)
    by_keys("Left", SQUARES[0][0] + PICTURE[0] + 0.5, seen)


def power_by_its_slider(seen):
    """The job's one process given another power by a click on its slider,
    three quarters along."""
    before = saved_laser()
    click(jm.x + POWER_SLIDER[0] + 3 * (POWER_SLIDER[1] - POWER_SLIDER[0]) // 4, jm.y + POWER_SLIDER[2])
    time.sleep(1)
    return before


def second_page_dragged(seen):
    # The page's parts came as one group: the square taken out of it first.
    square = seen[3][-1]
    editorprints.ungroup_at(((square[0] + square[2]) // 2, (square[1] + square[3]) // 2))
    x, y = grip_of(seen)
    choose(seen)
    drag(x, y, x - round(0.5 * seen[1]), y + round(0.8 * seen[1]))


# In turn in the job manager's editor: the page (0 the first) and the edit.
# The first page shows the picture and its square, and below the picture
# room for two copies.
CASES = [
    (0, "copied and pasted twice", copied_and_pasted_twice),
    (0, "deleted and undone", deleted_and_undone),
    (0, "dragged partly off the page", dragged_partly_off_the_page),
    (0, "the power set by its slider", power_by_its_slider),
    (1, "the second page's square dragged", second_page_dragged),
]


def saved_laser():
    """The power and speed of the job's process, as the job database holds
    them (read only, as another program would)."""
    connection = sqlite3.connect("file:%s?mode=ro" % programs.job_database_path(), uri=True, timeout=30)
    try:
        (processes,) = connection.execute("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                          "WHERE j.Name = ?", (TITLE,)).fetchone()
    finally:
        connection.close()
    found = ElementTree.fromstring(processes).findall("process")
    assert len(found) == 1, processes
    return float(found[0].get("rasterPower")), float(found[0].get("rasterSpeed"))


def screen_darkness(per_inch, picture, region):
    """How dark the editor's view shows the region (inches from the
    picture's top left): 0 white, 1 black."""
    width, height, rows = grab(jm)
    left, top = picture[0] + round(region[0] * per_inch), picture[1] + round(region[1] * per_inch)
    right, bottom = picture[0] + round(region[2] * per_inch), picture[1] + round(region[3] * per_inch)
    values = [sum(rows[y][3 * x:3 * x + 3]) / 3 for y in range(top, bottom) for x in range(left, right)]
    return 1 - sum(values) / len(values) / 255


def burned_share(data, region):
    """The share of the print's dots burned within the region (inches from
    the picture's top left)."""
    resolution, runs, _ = editorprints.decoded(INK_MAP, programs.home, data)
    left, top = round((PICTURE[0] + region[0]) * resolution), round((PICTURE[1] + region[1]) * resolution)
    right, bottom = round((PICTURE[0] + region[2]) * resolution), round((PICTURE[1] + region[3]) * resolution)
    burned = sum(max(0, min(x1 + 1, right) - max(x0, left)) for y, x0, x1, _ in runs if top <= y < bottom)
    return burned / ((right - left) * (bottom - top))


def merged_shown(before, what):
    """The box (screen pixels) of the picture and the square that overlaps
    it, once the view shows them as one part an inch and a half high."""
    def look():
        picture, squares = editorprints.blobs(jm, JM_VIEW)
        view.last_seen[what] = (picture, squares)
        return picture if picture and abs((picture[3] - picture[1]) / before[1] - 1.5) < 0.1 \
            and len(squares) == len(before[3]) - 1 else None
    return look


listener = Listener(ADDRESS)
with programs:
    try:
        editorprints.print_through_the_backend(programs, TITLE, JOB)
        dashboard_window, dashboard, came = editorprints.in_the_new_job_window(programs, view, fitted(1),
                                                                               DASHBOARD_VIEW)
        screen("1-came-in")
        places = came[0]
        assert all(abs(places[0][i] - SQUARES[0][i]) < 0.1 for i in range(4)), places
        editorprints.ungroup_at(((came[3][0][0] + came[3][0][2]) // 2, (came[3][0][1] + came[3][0][3]) // 2))
        editorprints.send_to_job_manager(programs, dashboard, [TITLE])
        jm_window, jm = editorprints.job_manager_listing()
        wait_for(lambda: job_row_shown(jm), 60, "the job is listed")
        opened = editorprints.open_editor(programs, jm, view, fitted(1), "opened", JM_VIEW)
        screen("2-opened-in-jm")
        assert all(abs(opened[0][0][i] - SQUARES[0][i]) < 0.1 for i in range(4)), opened[0]
        # What the editor last showed of each page.
        pages = [opened[0], [SQUARES[1]]]
        on_page = 0
        printed = 0
        for number, (page_number, what, edit) in enumerate(CASES, 3):
            # One print a case: none came after the last one's.
            assert len(listener.files) == printed, "%d files more than asked for" % (len(listener.files) - printed)
            if page_number != on_page:
                click(jm.x + PAGE_TABS[page_number][0], jm.y + PAGE_TABS[page_number][1])
                wait_for(lambda: (lambda s: s if s and len(s[0]) == len(pages[page_number]) and all(
                    abs(a - b) < 0.1 for q, r in zip(s[0], pages[page_number]) for a, b in zip(q, r)) else None)(
                    shown(what)), 30, "%s: the editor shows page %d" % (what, page_number + 1))
                on_page = page_number
            before = editorprints.settled(programs, lambda: shown(what), what)
            laser_before = edit(before)
            time.sleep(1)
            # Let go by a click on bare page.
            click(jm.x + JM_BARE[0], jm.y + JM_BARE[1])
            if what not in ("deleted and undone", "the power set by its slider"):
                wait_for(changed_from(before, what), 30, "%s: the editor shows the squares changed" % what)
            edited = editorprints.settled(programs, lambda: shown(what), what)
            screen("%d-%s" % (number, what.replace(" ", "-").replace("'", "")))
            pages[page_number] = edited[0]
            click(jm.x + JM_QUICK_PRINT[0], jm.y + JM_QUICK_PRINT[1])
            # A file a page.
            wait_for(lambda: len(listener.files) >= printed + 2, 120, "%s: the machine gets the print" % what)
            laser = saved_laser()
            if laser_before:
                assert laser[0] > laser_before[0] + 10 and laser[1] == laser_before[1], \
                    "%s: the job holds %s, before %s" % (what, laser, laser_before)
            for page_shown, data in zip(pages, listener.files[printed:printed + 2]):
                editorprints.expect_printed_as_shown(INK_MAP, programs.home, data, PICTURE, page_shown, what, laser)
            printed += 2
            assert editor_shown(jm), "%s: the editor closed" % what

        # Back on the first page: a copy dragged half onto the picture's
        # light end, where it shows in front; then the picture cut (Ctrl+X)
        # and pasted in place (Ctrl+Shift+V), which brings it to the front:
        # there the ramp shows, and burns, in place of the copy's black.
        what = "the picture brought in front of a copy"
        assert len(listener.files) == printed, "%d files more than asked for" % (len(listener.files) - printed)
        click(jm.x + PAGE_TABS[0][0], jm.y + PAGE_TABS[0][1])
        wait_for(lambda: (lambda s: s if s and s[0] == pages[0] else None)(shown(what)), 30,
                 "%s: the editor shows the first page" % what)
        before = editorprints.settled(programs, lambda: shown(what), what)
        per_inch, picture = before[1], before[2]
        choose(before)
        x, y = grip_of(before)
        drag(x, y, x + round((1.5 - before[0][-1][0]) * per_inch), y + round((0.5 - before[0][-1][1]) * per_inch))
        time.sleep(1)
        click(jm.x + JM_BARE[0], jm.y + JM_BARE[1])
        merged = wait_for(merged_shown(before, what), 30, "%s: the copy shows over the picture" % what)
        # The copy, an inch wide, from the merged part's lower right.
        copy = ((merged[2] - picture[0]) / per_inch - 1, (merged[3] - picture[1]) / per_inch - 1)
        overlap = (copy[0] + 0.05, copy[1] + 0.05, 1.95, 0.95)
        below = (copy[0] + 0.05, 1.05, copy[0] + 0.95, copy[1] + 0.95)
        assert overlap[2] - overlap[0] > 0.2 and overlap[3] - overlap[1] > 0.2, copy
        assert screen_darkness(per_inch, picture, overlap) > 0.9, "%s: the copy does not show in front" % what
        screen("%d-copy-over-the-picture" % (len(CASES) + 3))
        click(picture[0] + round(0.25 * per_inch), picture[1] + round(0.5 * per_inch))
        time.sleep(1)
        key("x", ("Control_L",))
        wait_for(lambda: (lambda s: s if s and not any(abs(a - b) < 0.02 for a, b in zip(s, merged)) else None)(
            editorprints.blobs(jm, JM_VIEW)[0]), 30, "%s: the picture cut no longer shows" % what)
        key("v", ("Control_L", "Shift_L"))
        time.sleep(1)
        click(jm.x + JM_BARE[0], jm.y + JM_BARE[1])
        wait_for(lambda: merged_shown(before, what)() == merged and screen_darkness(per_inch, picture, overlap) < 0.5,
                 30, "%s: the picture shows in front of the copy where they overlap" % what)
        screen("%d-%s" % (len(CASES) + 4, what.replace(" ", "-")))
        click(jm.x + JM_QUICK_PRINT[0], jm.y + JM_QUICK_PRINT[1])
        wait_for(lambda: len(listener.files) >= printed + 2, 120, "%s: the machine gets the print" % what)
        first, second = listener.files[printed:printed + 2]
        printed += 2
        laser = saved_laser()
        editorprints.expect_printed_as_shown(INK_MAP, programs.home, second, PICTURE, pages[1], what, laser)
        boxes, strokes, pens = editorprints.printed_parts(INK_MAP, programs.home, first)
        assert not strokes and pens == {laser}, (strokes, pens, laser)
        others = [q for q in pages[0] if q != pages[0][-1]]
        burned = [(b[0] - PICTURE[0], b[1] - PICTURE[1], b[2] - b[0], b[3] - b[1]) for b in boxes]
        expected = [(0, 0, copy[0] + 1, copy[1] + 1)] + others
        assert len(burned) == len(expected) and all(abs(a - b) < 0.05 for q, r in zip(burned, expected)
                                                    for a, b in zip(q, r)), \
            "%s: burned %s from the picture, shown %s" % (what, burned, expected)
        shown_over, shown_below = (screen_darkness(per_inch, picture, r) for r in (overlap, below))
        burned_over, burned_below = (burned_share(first, r) for r in (overlap, below))
        print("%s: the overlap shown %.2f dark, burned %.2f; the copy below it shown %.2f, burned %.2f"
              % (what, shown_over, burned_over, shown_below, burned_below))
        assert burned_below > 0.95 and burned_over < 0.6, \
            "%s: the overlap burned %.2f, the copy below it %.2f" % (what, burned_over, burned_below)
        assert abs(burned_over - shown_over) < 0.2, "%s: the overlap shown %.2f dark, burned %.2f" % (
            what, shown_over, burned_over)
        assert editor_shown(jm), "%s: the editor closed" % what
        time.sleep(2)
        assert len(listener.files) == printed, "%d files more than asked for" % (len(listener.files) - printed)
    except BaseException:
        screen("failed")
        print("last seen:", view.last_seen)
        raise
    finally:
        listener.close()
