#!/usr/bin/env python3
"""Keys the operator types in the job manager while a job comes in, in the
real programs on a real X server (run under Xvfb, the xcb platform), the
keys sent through the X server as a keyboard sends them.

The dashboard starts the job manager. For each case the operator works in
the job manager's window (it has the keyboard), a job is printed through
the CUPS backend, and the dashboard's window comes forward with the new
job, over the others, and leaves the keyboard where it is. The keys the
operator goes on typing were meant for the job manager: they stay with it,
and must not rename the new job, send it on to the job manager, or close
its dialog. Then the operator goes to the dashboard's window and sends the
job on there (a click on "Send to JM", or a click into the window and
Ctrl+S): it is filed once, under the name it came with. In the first case
no window has the keyboard as the job comes in: the dashboard's window
takes it, and the operator's Ctrl+S sends the job on with no click.

Screenshots of each case go to test-artifacts/keys-elsewhere in the build
folder.

Arguments: the build folder."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager, job_names  # noqa: E402
import xdisplay  # noqa: E402

programs = DashboardWithJobManager(sys.argv[1], "keys-elsewhere", "talvex-keyselsewhere-")
artefacts = programs.artefacts
wait_for = programs.wait_for
dashboard_log = programs.dashboard_log
from xdisplay import click, colours, covered_by, give_keyboard, grab, key, keyboard_window, shown_window  # noqa: E402

# Where the keyboard is as the job comes in (the job manager's window, or
# none), the keys typed on after the dashboard's window came forward (key,
# modifiers), and whether the operator then uses the keyboard in it too (a
# click into it and Ctrl+S) or clicks "Send to JM". Ctrl+S saves in the job
# manager; in the new-job dialog it sends the job on.
CASES = [
    ("Ctrl+S with the keyboard nowhere", None, [], True),
    ("Ctrl+S", "job manager", [("s", ("Control_L",))], False),
    ("a name and Ctrl+S", "job manager", [("z", ()), ("z", ()), ("s", ("Control_L",))], True),
]
# A change the stray keys made shows in this time on a loaded machine; the
# job is checked again after the operator's own keys either way.
QUIET_SECONDS = 4
# The dashboard's log line as its new-job dialog opens (the dialog type of
# the job edit dialog for new jobs).
NEW_JOB_DIALOG = "Primary Dialog: 26"


def new_jobs():
    return job_names(programs.job_database_path(), "NewJobs")


def filed_jobs():
    return job_names(programs.job_database_path(), "Jobs")


def drawn_dashboard():
    shown = shown_window("Talvex Dashboard")
    if not shown:
        return None
    return shown if colours(grab(shown[1])) > 1 else None


def keep_screenshot(step):
    shown = shown_window("Talvex Dashboard")
    if shown:
        xdisplay.save_png(grab(shown[1]), os.path.join(artefacts, step + ".png"))


with programs:
    for number, (case, keyboard_at, stray, keyboard_after) in enumerate(CASES, start=1):
        step = "%d-%s" % (number, case.replace(" ", "-").replace("+", ""))
        before = filed_jobs()
        wait_for(lambda: not new_jobs(), 60, "no new job is left (%s)" % case)
        dialogs_before = dashboard_log().count(NEW_JOB_DIALOG)
        jm_window, jm_attributes = shown_window("Talvex Job Manager")
        if keyboard_at:
            # The operator works in the job manager: the window manager gives
            # its window the keyboard as the operator goes to it.
            give_keyboard(jm_window)
            wait_for(lambda: keyboard_window() == jm_window, 30, "the job manager has the keyboard (%s)" % case)
        else:
            # The job manager came forward as it started, and the window
            # that had the keyboard went away: no window has it.
            wait_for(lambda: keyboard_window() == jm_window, 60, "the job manager came forward (%s)" % case)
            give_keyboard(xdisplay.POINTER_ROOT)
            wait_for(lambda: keyboard_window() is None, 30, "no window has the keyboard (%s)" % case)

        title = "Keys elsewhere %d" % number
        programs.print_job(number, title, timeout=120)
        came = wait_for(lambda: new_jobs(), 120, "the job is stored (%s)" % case)
        assert len(came) == 1, came
        wait_for(lambda: dashboard_log().count(NEW_JOB_DIALOG) > dialogs_before, 60,
                 "the dashboard opens the new job's dialog (%s)" % case)
        window, attributes = wait_for(drawn_dashboard, 60, "the dashboard shows the job (%s)" % case)
        # The window comes forward over the job manager's.
        wait_for(lambda: window in covered_by(jm_window, jm_attributes), 30,
                 "the dashboard's window comes in front of the job manager's (%s)" % case)
        keep_screenshot(step + "-came")
        if keyboard_at:
            # The keyboard stays with the window the operator types in, while
            # the job's window is shown and after.
            quiet_until = time.monotonic() + QUIET_SECONDS
            while time.monotonic() < quiet_until:
                assert keyboard_window() == jm_window, \
                    "the dashboard's window took the keyboard from the job manager's as the job came in (%s)" % case
                time.sleep(0.2)
        else:
            wait_for(lambda: keyboard_window() == window, 30, "the dashboard's window takes the keyboard (%s)" % case)
        for name, modifiers in stray:
            key(name, modifiers)
        quiet_until = time.monotonic() + QUIET_SECONDS
        while stray and time.monotonic() < quiet_until:
            assert new_jobs() == came and filed_jobs() == before and shown_window("Talvex Dashboard"), \
                "keys meant for the job manager acted on the new job (%s): new jobs %s, filed %s\n%s" % (
                    case, new_jobs(), filed_jobs()[len(before):], dashboard_log()[-3000:])
            assert keyboard_window() == jm_window, "the keys typed on moved the keyboard (%s)" % case
            time.sleep(0.2)
        keep_screenshot(step + "-after-keys")

        # The operator goes to the dashboard's window and sends the job on.
        shown, attributes = shown_window("Talvex Dashboard")
        if keyboard_after:
            if keyboard_at:
                # A click on the dialog's header, then the keys.
                click(attributes.x + 40, attributes.y + 20)
                wait_for(lambda: keyboard_window() == shown, 30, "the click gives the dashboard the keyboard (%s)" % case)
            key("s", ("Control_L",))
        else:
            # "Send to JM": the second of the three buttons at the right of
            # the dialog's lowest row.
            click(attributes.x + attributes.width - 171, attributes.y + attributes.height - 26)
        wait_for(lambda: len(filed_jobs()) > len(before) and not new_jobs(), 60,
                 "the operator sends the job on from the dashboard (%s)" % case)
        filed = filed_jobs()[len(before):]
        assert filed == came, "filed %s, the job came as %s (%s)" % (filed, came, case)
        print("ok: %s: %s filed as it came" % (case, filed))

    assert programs.run.poll() is None
