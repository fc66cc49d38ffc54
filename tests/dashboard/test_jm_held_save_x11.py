#!/usr/bin/env python3
"""Keys and clicks given to the job manager's job editor while its Save waits
for the job database, held by another program (Debian's sqlite3 inside BEGIN
EXCLUSIVE), in the real programs on a real X server (run under Xvfb, the xcb
platform), the keys and clicks sent through the X server, no message
answered automatically.

A job printed through the CUPS backend is sent on to the job manager and
opened in its editor. The operator renames it and clicks Save while the
database is held; the job manager's window does not answer while its save
waits, and the operator types on in the name field meanwhile:
- and clicks Save again, the hold ending within the wait: both letters are
  stored, in one job row, and the editor closes;
- and does nothing more, the hold ending within the wait: the editor, which
  closes after its save, asks about the letter typed since ("Unsaved
  Changes"); Save there stores it;
- the hold lasting past every wait: the refusal is told ("Warning"), the
  editor stays with the rename and the letter, and Save once the database is
  free stores both.
Each time the job database (read with sqlite3) holds the one job under the
name the editor showed.

Screenshots go to test-artifacts/jm-held-save in the build folder.

Arguments: the build folder."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager, job_names  # noqa: E402
import heldwindows  # noqa: E402
import xdisplay  # noqa: E402

programs = DashboardWithJobManager(sys.argv[1], "jm-held-save", "talvex-jmheldsave-", auto_answer=False,
                                   machines=[("Bench laser", 14, "127.0.136.1")],
                                   artefacts=os.environ.get("TALVEX_ARTEFACTS"),
                                   explain=xdisplay.viewable_windows)
artefacts = programs.artefacts
wait_for = programs.wait_for
from xdisplay import click, double_click, drawn, give_keyboard, key, keyboard_window  # noqa: E402
from xdisplay import shown_window  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402
from xdisplay import job_manager_row_shown as job_row_shown  # noqa: E402

NEW_JOB_DIALOG = "Primary Dialog: 26"
QUESTION = "Unsaved Changes"
REFUSED = "Warning"
# The editor's Save button and name field, from the window's top left.
SAVE = (723, 634)
NAME = (480, 70)
# "Edit Job" above the job list.
EDIT_JOB = (500, 151)
# Within the job manager's wait for a busy database (10 s).
SHORT_HOLD_SECONDS = 4
# After the last key, long enough for a key still on its way to show.
QUIET_SECONDS = 3

# (what, letter typed after Save, Save clicked again, the hold outlasts every wait)
CASES = [
    ("typed on and saved again", "z", True, False),
    ("typed on, asked about", "y", False, False),
    ("typed on, the save refused", "x", False, True),
]


def screen(step):
    xdisplay.save_screen(os.path.join(artefacts, step + ".png"))


def stored_jobs():
    return job_names(programs.job_database_path(), "Jobs")


def open_editor(jm, what, first):
    """A double click on the job's row the first time, "Edit Job" above the
    list (the job is its current one) after, until the editor shows."""
    end = time.monotonic() + 60
    while time.monotonic() < end:
        if first:
            double_click(jm.x + 627, jm.y + 251)
        else:
            click(jm.x + EDIT_JOB[0], jm.y + EDIT_JOB[1])
        shown = time.monotonic() + 5
        while time.monotonic() < shown:
            if editor_shown(jm):
                return
            time.sleep(0.2)
    raise AssertionError("%s: the editor does not open\n%s" % (what, programs.dashboard_log()[-3000:]))


def type_at_end_of_name(jm, letter):
    click(jm.x + NAME[0], jm.y + NAME[1])
    key("End")
    key(letter)


with programs:
    holder = None
    try:
        jm_window, jm = wait_for(drawn("Talvex Job Manager"), 120, "the job manager's window is shown")
        programs.print_job(1, "Held save", timeout=120)
        wait_for(lambda: NEW_JOB_DIALOG in programs.dashboard_log(), 120, "the new-job dialog opens")
        _, attributes = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows the job")
        click(attributes.x + attributes.width - 171, attributes.y + attributes.height - 26)
        filed = wait_for(stored_jobs, 60, "the job is sent on to the job manager")
        assert len(filed) == 1, filed
        name = filed[0]

        jm_window, jm = shown_window("Talvex Job Manager")
        give_keyboard(jm_window)
        wait_for(lambda: keyboard_window() == jm_window, 30, "the job manager has the keyboard")
        click(jm.x + 219, jm.y + 32)
        for number, (what, letter, save_again, past_every_wait) in enumerate(CASES, 1):
            wait_for(lambda: not editor_shown(jm) and job_row_shown(jm), 60, "%s: the job is listed" % what)
            open_editor(jm, what, number == 1)
            # The editor's field takes keys once it has opened.
            time.sleep(1)
            type_at_end_of_name(jm, "k")
            expected = name + "k" + letter

            holder = heldwindows.hold_the_database(programs)
            click(jm.x + SAVE[0], jm.y + SAVE[1])
            wait_for(lambda: heldwindows.window_thread_waits(programs, programs.job_manager), 30,
                     "%s: the save waits for the database" % what)
            type_at_end_of_name(jm, letter)
            if save_again:
                click(jm.x + SAVE[0], jm.y + SAVE[1])
            screen("%d-while-held" % number)
            if past_every_wait:
                wait_for(lambda: shown_window(REFUSED), 120, "%s: the refused save is told" % what)
                screen("%d-refused" % number)
                assert stored_jobs() == [name], stored_jobs()
                heldwindows.release(holder)
                holder = None
                heldwindows.press_button(programs, REFUSED, 50, 25, "OK")
                # The editor stays with the rename and the letter typed on.
                assert editor_shown(jm), "%s: the editor closed with the edit in it" % what
                click(jm.x + SAVE[0], jm.y + SAVE[1])
            else:
                time.sleep(SHORT_HOLD_SECONDS)
                heldwindows.release(holder)
                holder = None
            if not save_again and not past_every_wait:
                wait_for(lambda: shown_window(QUESTION), 60, "%s: the letter typed on is asked about" % what)
                screen("%d-question" % number)
                heldwindows.press_button(programs, QUESTION, 138, 24, "Save")
            try:
                wait_for(lambda: stored_jobs() == [expected], 60, "%s: the job is stored as %r" % (what, expected))
            except AssertionError as failure:
                raise AssertionError("%s\nstored: %s" % (failure, stored_jobs()))
            wait_for(lambda: not editor_shown(jm), 60, "%s: the editor closes" % what)
            time.sleep(QUIET_SECONDS)
            screen("%d-done" % number)
            assert stored_jobs() == [expected], "%s: stored %s" % (what, stored_jobs())
            assert not shown_window(QUESTION) and not shown_window(REFUSED), \
                "%s: a message is left on show" % what
            name = expected
            print("ok: %s: stored %r" % (what, expected))
    except BaseException:
        screen("failed")
        raise
    finally:
        if holder:
            heldwindows.release(holder)
