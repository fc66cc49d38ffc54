#!/usr/bin/env python3
"""The keyboard given back to a program's window with no click, in the real
programs on a real X server (run under Xvfb, the xcb platform), the keys sent
through the X server as a keyboard sends them.

The operator types into the name field of the dashboard's new-job window;
the keyboard goes elsewhere and comes back to the dashboard's window as a
desktop gives it back (the window manager setting it on the window once the
other has gone): another program's window that took it and was closed, the
job manager's window, a message of the job manager answered, the job
manager's editor opened over the dashboard and closed, the job manager's
window closed. The letters typed after the return go on where the cursor
was, in the field that had the keyboard: the job sent on with "Send to JM" is
stored under the name the field shows (read with sqlite3). The same for the
name field of the job manager's editor, saved, and for a field of the
preferences window (a window of its own), stored as it is typed.

Screenshots go to test-artifacts/keyboard-return in the build folder.

Arguments: the build folder."""
import os
import sqlite3
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager, job_names  # noqa: E402
import heldwindows  # noqa: E402
import xdisplay  # noqa: E402

programs = DashboardWithJobManager(sys.argv[1], "keyboard-return", "talvex-kbdreturn-", auto_answer=False,
                                   machines=[("Bench laser", 14, "127.0.151.1")],
                                   explain=xdisplay.viewable_windows)
artefacts = programs.artefacts
wait_for = programs.wait_for
from xdisplay import click, close_window, destroy_window, double_click, drawn, give_keyboard, key  # noqa: E402
from xdisplay import keyboard_inside, keyboard_window, open_window, raise_window, shown_window  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402

NEW_JOB_DIALOG = "Primary Dialog: 26"
# The new-job window's name field from the dashboard's top left, its
# "Send to JM" from the lower right.
DASHBOARD_NAME = (421, 77)
SEND = (171, 26)
# The job manager's "JOBS" tab, its first job's row, "Delete Job" above the
# list (it asks first, "No" at the lower right of the question), and its
# editor's name field and Save from the window's top left.
JOBS_TAB = (219, 32)
FIRST_ROW = (627, 251)
DELETE_JOB = (242, 151)
CONFIRM = "Delete Confirmation"
CONFIRM_NO = (50, 24)
EDITOR_NAME = (480, 70)
EDITOR_SAVE = (723, 634)
# The dashboard's settings button from its top right; in the preferences
# window ("Talvex Settings", from its top left) the button of the advanced
# page, a place of that page's header band, its "Hairline Threshold" field
# (stored as it is typed) and Close.
SETTINGS_BUTTON = (113, 17)
ADVANCED = (467, 78)
ADVANCED_HEADER = (261, 113)
HEADER_BLUE = (0, 87, 138)
HAIRLINE = (386, 301)
PREFERENCES_CLOSE = (459, 379)
ARRIVED = "Enscript Output"
# How long the keyboard may take from a main window to its scene on a
# loaded machine.
SCENE_SECONDS = 10


def screen(step):
    xdisplay.save_screen(os.path.join(artefacts, step + ".png"))


def stored_jobs():
    return job_names(programs.job_database_path(), "Jobs")


def new_jobs():
    return job_names(programs.job_database_path(), "NewJobs")


def keyboard_to(window, what):
    """The window manager raises the window and gives it the keyboard."""
    raise_window(window)
    give_keyboard(window)
    wait_for(lambda: keyboard_window() == window, 30, "%s has the keyboard" % what)


def scene_given_keyboard(window):
    """Whether the keyboard reaches the scene inside the main window within
    the wait."""
    end = time.monotonic() + SCENE_SECONDS
    while not keyboard_inside(window) and time.monotonic() < end:
        time.sleep(0.1)
    return keyboard_inside(window)


def typed_into_field(window, x, y, letter, what, keys=("End",)):
    """A click into the field, End and the letter, once the click has given
    the scene the keyboard."""
    click(x, y)
    wait_for(lambda: keyboard_inside(window) or keyboard_window() == window, 30,
             "%s: the click gives the scene the keyboard" % what)
    for name in keys:
        key(name)
    key(letter)


def hairline_threshold():
    """The preference as stored in the configuration database (inches)."""
    path = os.path.join(programs.env["XDG_DATA_HOME"], "Talvex Laser", "TalvexJobManagementConfig.db3")
    connection = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=30)
    try:
        return connection.execute("SELECT HairlineThreshold FROM Configuration").fetchone()[0]
    finally:
        connection.close()


def given_back(window, letter, what, scene_inside=True):
    """The window manager gives the window the keyboard back; the letter is
    typed once its scene has it, or once the wait is over. A scene left
    without the keyboard is a failure of its own. A window that is its own
    scene (no main window around it) has it at once."""
    keyboard_to(window, what)
    if scene_inside and not scene_given_keyboard(window):
        failures.append("%s: the keyboard stays with the window's frame, not its scene" % what)
        print("FAILED:", failures[-1])
    key(letter)


def job_manager():
    window, attributes = wait_for(drawn("Talvex Job Manager"), 60, "the job manager's window is shown")
    keyboard_to(window, "the job manager")
    # The operator works there: the job manager's own move of the keyboard
    # to its scene is over before the keyboard goes on.
    scene_given_keyboard(window)
    return window, attributes


def job_manager_row_selected():
    window, jm = job_manager()
    click(jm.x + JOBS_TAB[0], jm.y + JOBS_TAB[1])
    click(jm.x + FIRST_ROW[0], jm.y + FIRST_ROW[1])
    return window, jm


def open_editor(jm, what):
    end = time.monotonic() + 60
    while not editor_shown(jm):
        assert time.monotonic() < end, "%s: the editor does not open" % what
        double_click(jm.x + FIRST_ROW[0], jm.y + FIRST_ROW[1])
        shown = time.monotonic() + 5
        while time.monotonic() < shown and not editor_shown(jm):
            time.sleep(0.2)


# The roads by which the keyboard leaves the dashboard's window before the
# window manager gives it back.
def another_program_closed():
    other = open_window("Another program")
    try:
        keyboard_to(other, "another program's window")
    finally:
        destroy_window(other)


def job_manager_window():
    job_manager()


def job_manager_message():
    _, jm = job_manager_row_selected()
    click(jm.x + DELETE_JOB[0], jm.y + DELETE_JOB[1])
    wait_for(lambda: shown_window(CONFIRM), 60, "the delete is asked about")
    heldwindows.press_button(programs, CONFIRM, CONFIRM_NO[0], CONFIRM_NO[1], "No")


def job_manager_editor():
    _, jm = job_manager_row_selected()
    what = "the job manager's editor"
    open_editor(jm, what)
    key("Escape")
    wait_for(lambda: not editor_shown(jm), 60, "%s closes on Escape" % what)


def job_manager_closed():
    window, _ = job_manager()
    close_window(window)
    wait_for(lambda: not shown_window("Talvex Job Manager"), 60, "the job manager's window closes")


# (what, the road, the letter typed after the keyboard came back)
ROADS = [
    ("another program's window took the keyboard and was closed", another_program_closed, "b"),
    ("the job manager's window took the keyboard", job_manager_window, "c"),
    ("a message of the job manager answered", job_manager_message, "d"),
    ("the job manager's editor opened over the window and closed", job_manager_editor, "e"),
    ("the job manager's window closed", job_manager_closed, "f"),
]


def new_job_shown(number):
    """Prints a job through the backend and waits until the dashboard shows
    it in its new-job window and has the keyboard."""
    shown_before = programs.dashboard_log().count(NEW_JOB_DIALOG)
    programs.print_job(number, "Keyboard return %d" % number, timeout=120)
    wait_for(lambda: new_jobs() == [ARRIVED], 120, "job %d is stored among the new jobs" % number)
    wait_for(lambda: programs.dashboard_log().count(NEW_JOB_DIALOG) > shown_before, 120,
             "job %d is on show" % number)
    window, attributes = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows job %d" % number)
    keyboard_to(window, "the dashboard")
    # The window's fields take keys once it has opened.
    time.sleep(1)
    return window, attributes


failures = []
with programs:
    try:
        wait_for(drawn("Talvex Job Manager"), 120, "the job manager's window is shown")
        # A job for the job manager's list first: its message and editor.
        window, dash = new_job_shown(1)

        # The preferences window, a window of its own: the threshold typed
        # as 0.005, the job manager's window takes the keyboard, and a 2
        # typed after the return makes it 0.0052.
        what = "the preferences given the keyboard back"
        click(dash.x + dash.width - SETTINGS_BUTTON[0], dash.y + SETTINGS_BUTTON[1])
        preferences_window, preferences = wait_for(drawn("Talvex Settings"), 60, "the preferences are shown")
        keyboard_to(preferences_window, "the preferences")
        click(preferences.x + ADVANCED[0], preferences.y + ADVANCED[1])
        wait_for(lambda: xdisplay.pixel(xdisplay.grab(preferences), *ADVANCED_HEADER) == HEADER_BLUE, 30,
                 "the advanced preferences are shown")
        typed_into_field(preferences_window, preferences.x + HAIRLINE[0], preferences.y + HAIRLINE[1], "5", what,
                         keys=("End", "BackSpace"))
        wait_for(lambda: abs(hairline_threshold() - 0.005) < 1e-9, 30, "%s: 0.005 is stored" % what)
        job_manager()
        given_back(preferences_window, "2", what, scene_inside=False)
        try:
            wait_for(lambda: abs(hairline_threshold() - 0.0052) < 1e-9, 10, "%s: 0.0052 is stored" % what)
            print("ok: %s: stored %r" % (what, hairline_threshold()))
        except AssertionError:
            failures.append("%s: stored %r, the field was typed 0.0052" % (what, hairline_threshold()))
            print("FAILED:", failures[-1])
        screen("preferences-back")
        click(preferences.x + PREFERENCES_CLOSE[0], preferences.y + PREFERENCES_CLOSE[1])
        wait_for(lambda: not shown_window("Talvex Settings"), 30, "the preferences close")
        window, dash = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows job 1")
        keyboard_to(window, "the dashboard")
        click(dash.x + dash.width - SEND[0], dash.y + dash.height - SEND[1])
        wait_for(lambda: stored_jobs() == [ARRIVED] and not new_jobs(), 60, "the first job is sent on")

        for number, (what, road, letter) in enumerate(ROADS, 2):
            window, dash = new_job_shown(number)
            typed_into_field(window, dash.x + DASHBOARD_NAME[0], dash.y + DASHBOARD_NAME[1], "a", what)
            road()
            given_back(window, letter, what)
            screen("%d-back" % number)
            before = len(stored_jobs())
            click(dash.x + dash.width - SEND[0], dash.y + dash.height - SEND[1])
            wait_for(lambda: len(stored_jobs()) > before and not new_jobs(), 60, "%s: the job is sent on" % what)
            name = stored_jobs()[-1]
            wanted = ARRIVED + "a" + letter
            if name != wanted:
                failures.append("%s: stored %r, the field was typed %r" % (what, name, wanted))
                print("FAILED:", failures[-1])
            else:
                print("ok: %s: stored %r" % (what, name))

        # The job manager's editor: the dashboard started it anew.
        what = "the job manager's editor given the keyboard back"
        window, jm = job_manager_row_selected()
        open_editor(jm, what)
        time.sleep(1)
        typed_into_field(window, jm.x + EDITOR_NAME[0], jm.y + EDITOR_NAME[1], "j", what)
        # The dashboard's window has gone with its last new job.
        another_program_closed()
        given_back(window, "k", what)
        screen("jm-back")
        before = stored_jobs()
        click(jm.x + EDITOR_SAVE[0], jm.y + EDITOR_SAVE[1])
        wait_for(lambda: stored_jobs() != before, 60, "%s: the edit is saved" % what)
        changed = [(old, new) for old, new in zip(before, stored_jobs()) if old != new]
        if len(changed) != 1 or changed[0][1] != changed[0][0] + "jk":
            failures.append("%s: stored %s, the field was typed %r at the end" % (what, changed, "jk"))
            print("FAILED:", failures[-1])
        else:
            print("ok: %s: stored %r" % (what, changed[0][1]))
    except BaseException:
        screen("failed")
        raise
assert not failures, "letters typed after the keyboard came back were lost:\n" + "\n".join(failures)
