#!/usr/bin/env python3
"""The dashboard killed while the operator has unsaved edits in the job
manager's job edit dialog, in the real programs on a real X server (run
under Xvfb, the xcb platform), the keys and clicks sent through the X
server, no message answered automatically.

The dashboard starts the job manager; a job printed through the CUPS
backend is sent on to it and opened in its editor there, and the operator
renames it without saving. The operator then types in another program's
window (xev) when the dashboard is killed. The job manager tells of the lost
link ("Communication Link Error"): its message comes up by itself, and the
keys typed on in the other program must not close it unread (nor answer the
question that follows). The operator clicks OK, is asked about the unsaved
changes ("Unsaved Changes") and clicks Save: the job is stored renamed in
the job database, read back from the SQLite file, and the job manager ends
with exit code 1.

Screenshots go to test-artifacts/jm-link-lost in the build folder.

Arguments: the build folder."""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager, job_names  # noqa: E402
import xdisplay  # noqa: E402

# The job manager, left by the killed dashboard, is given to this process,
# which then learns its exit code.
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

def type_elsewhere():
    """The operator types in another program (xev, which tells the keys it
    is given) as the running dashboard is asked for the job manager (a
    second start of it, as a launcher does) and starts it."""
    global other, other_log, other_window
    other_log = open(os.path.join(programs.home, "xev.log"), "wb")
    other = subprocess.Popen(["xev", "-event", "keyboard"], stdout=other_log, stderr=subprocess.STDOUT,
                             env=programs.env)
    other_window = wait(lambda: (shown_window("Event Tester") or [None])[0], 30, "the other program's window")
    give_keyboard(other_window)
    wait(lambda: keyboard_window() == other_window, 30, "the other program has the keyboard")


other = None
other_log = None
other_window = None
programs = DashboardWithJobManager(sys.argv[1], "jm-link-lost", "talvex-jmlinklost-", auto_answer=False,
                                   machines=[("Bench laser", 14, "127.0.0.31")], before_start=type_elsewhere,
                                   jm_asked_later=True,
                                   explain=xdisplay.viewable_windows)
artefacts = programs.artefacts
wait_for = programs.wait_for
dashboard_log = programs.dashboard_log
if not shutil.which("xev"):
    print("skipped: no xev")
    sys.exit(77)
from xdisplay import click, double_click, drawn, give_keyboard, grab, key, keyboard_window, shown_window  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402
from xdisplay import job_manager_row_shown as job_row_shown  # noqa: E402


def screen(step):
    xdisplay.save_screen(os.path.join(artefacts, step + ".png"))


NEW_JOB_DIALOG = "Primary Dialog: 26"
LINK_ERROR = "Communication Link Error"
QUESTION = "Unsaved Changes"
# The job manager's log line as its window loses the keyboard.
JM_LEFT = "JM window deactivated"
# A window's log line as it holds back keys typed on in another program.
HELD = "Keys held back"
# Longer than a message takes no answer (3 s), and than a key the stray keys
# acted on takes to show on a loaded machine.
QUIET_SECONDS = 8


def filed_jobs():
    return job_names(programs.job_database_path(), "Jobs")


def other_keys():
    with open(os.path.join(programs.home, "xev.log"), errors="replace") as f:
        return f.read().count("KeyPress event")


def ended(pid):
    """The exit status of the job manager once it has ended, else None."""
    try:
        done, status = os.waitpid(pid, os.WNOHANG)
    except ChildProcessError:
        raise AssertionError("the job manager is not left to the test")
    # An exit status of 0 is a true value too.
    return [status] if done == pid else None


def wait(condition, seconds, what):
    """As the programs' wait, for the time the dashboard is gone."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("still not after %d s: %s\n%s" % (seconds, what, dashboard_log()[-3000:]))


def press_button(title, from_right, from_bottom, what):
    """Clicks the button of the message window of that title at that place
    from its lower right until the window goes. A message's buttons take
    clicks only a little while after it has come up."""
    end = time.monotonic() + 60
    while time.monotonic() < end:
        shown = shown_window(title)
        if not shown:
            return
        click(shown[1].x + shown[1].width - from_right, shown[1].y + shown[1].height - from_bottom)
        gone = time.monotonic() + 1
        while time.monotonic() < gone and shown_window(title):
            time.sleep(0.1)
    raise AssertionError("the message stays after clicks on %s\n%s" % (what, dashboard_log()[-3000:]))


with programs:
    try:
        # Started while the operator types in another program, the job
        # manager's window takes the keyboard as it first comes forward: the
        # keys typed on are held back.
        jm_window, jm = wait_for(drawn("Talvex Job Manager"), 120, "the job manager's window is shown")
        wait_for(lambda: keyboard_window() == jm_window, 60, "the job manager's window takes the keyboard")
        first = dashboard_log().count(HELD)
        key("Escape")
        wait_for(lambda: dashboard_log().count(HELD) > first, 30,
                 "the job manager holds back the keys typed on as it first comes forward")
        # A job comes in and is sent on to the job manager ("Send to JM").
        programs.print_job(1, "Link lost", timeout=120)
        wait_for(lambda: NEW_JOB_DIALOG in dashboard_log(), 120, "the new-job dialog opens")
        _, attributes = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows the job")
        click(attributes.x + attributes.width - 171, attributes.y + attributes.height - 26)
        filed = wait_for(filed_jobs, 60, "the job is sent on to the job manager")
        assert len(filed) == 1, filed
        name = filed[0]

        # The operator opens it in the job manager's editor (the JOBS tab, a
        # double click on its row) and renames it, without saving.
        jm_window, jm = shown_window("Talvex Job Manager")
        give_keyboard(jm_window)
        wait_for(lambda: keyboard_window() == jm_window, 30, "the job manager has the keyboard")
        click(jm.x + 219, jm.y + 32)
        wait_for(lambda: not editor_shown(jm) and job_row_shown(jm), 60, "the job manager lists the job")
        double_click(jm.x + 627, jm.y + 251)
        wait_for(lambda: editor_shown(jm), 60, "the job manager's editor opens")
        click(jm.x + 480, jm.y + 70)
        key("End")
        key("k")
        xdisplay.save_png(grab(jm), os.path.join(artefacts, "1-renamed.png"))

        # The operator types in the other program again.
        left = dashboard_log().count(JM_LEFT)
        give_keyboard(other_window)
        wait_for(lambda: keyboard_window() == other_window, 30, "the other program has the keyboard")
        typed = other_keys()
        key("x")
        wait_for(lambda: other_keys() > typed, 30, "the other program takes the keys")
        wait_for(lambda: dashboard_log().count(JM_LEFT) > left, 30, "the job manager's window is left")
        assert filed_jobs() == [name], filed_jobs()

        # The dashboard is killed.
        held = dashboard_log().count(HELD)
        job_manager = programs.ours(programs.job_manager)
        assert len(job_manager) == 1, job_manager
        os.kill(programs.run.pid, signal.SIGKILL)
        programs.run.wait(timeout=60)
        wait(lambda: shown_window(LINK_ERROR), 60, "the job manager tells of the lost link")
        screen("2-link-error")
        # Keys typed on in the other program (lines of text ended by Return)
        # past the few seconds a message takes no answer: Return would close
        # the message unread and answer the question that follows.
        quiet_until = time.monotonic() + QUIET_SECONDS
        while time.monotonic() < quiet_until:
            for stray in ("l", "Return"):
                key(stray)
            assert shown_window(LINK_ERROR) and not shown_window(QUESTION), \
                "keys typed in the other program answered the job manager's messages\n%s" % dashboard_log()[-3000:]
            assert ended(job_manager[0]) is None, "the job manager ended"
            time.sleep(0.3)
        screen("3-after-stray-keys")
        assert dashboard_log().count(HELD) > held, "the job manager did not tell of keys held back"

        # The operator clicks OK, then Save at the question.
        press_button(LINK_ERROR, 50, 25, "OK")
        wait(lambda: shown_window(QUESTION), 60, "the job manager asks about the unsaved changes")
        screen("4-question")
        press_button(QUESTION, 138, 24, "Save")
        status = wait(lambda: ended(job_manager[0]), 60, "the job manager ends")[0]
        screen("5-ended")
        assert os.WIFEXITED(status) and os.WEXITSTATUS(status) == 1, "the job manager ended so: %d" % status
        assert filed_jobs() == [name + "k"], "stored %s, renamed %r" % (filed_jobs(), name + "k")
        print("ok: the rename was saved at the question: %r" % filed_jobs())
    except BaseException:
        screen("failed")
        raise
    finally:
        if other:
            if other.poll() is None:
                other.kill()
                other.wait(timeout=30)
            other_log.close()
