#!/usr/bin/env python3
"""Keys the operator types in another program's window while the dashboard
brings the job manager's window forward, in the real programs on a real X
server (run under Xvfb, the xcb platform), the keys sent through the X
server as a keyboard sends them.

The dashboard starts the job manager; a job printed through the CUPS
backend is sent on to it ("Send to JM": the job manager comes forward and,
asked for in the dashboard, takes its keys at once) and opened in its editor
there. The operator then works in another program's window (xev, which
tells the keys it receives). A second start of the dashboard asks for the
job manager (as a launcher does): the running dashboard asks the job
manager to come forward, and its window takes the keyboard. The keys the
operator goes on typing were meant for the other program: they must not
rename and save the job in the job manager's editor. Then the operator
clicks into the job manager's window, and its keys act there again.
Last, the operator types in the job manager's editor while a second start
of the dashboard asks for it: the window, already active, keeps the keyboard
in its name field.

Screenshots of each case go to test-artifacts/jm-keys-elsewhere in the build
folder.

Arguments: the build folder."""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager, job_names  # noqa: E402
import xdisplay  # noqa: E402

# The shop's laser is in the job database before the run of the test (the
# job manager lists jobs once it has a machine).
programs = DashboardWithJobManager(sys.argv[1], "jm-keys-elsewhere", "talvex-jmkeyselsewhere-",
                                   machines=[("Bench laser", 14, "127.0.0.31")])
artefacts = programs.artefacts
wait_for = programs.wait_for
dashboard_log = programs.dashboard_log
env = programs.env
home = programs.home
if not shutil.which("xev"):
    print("skipped: no xev")
    sys.exit(77)
from xdisplay import click, double_click, drawn, give_keyboard, grab, key, keyboard_window, shown_window  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402
from xdisplay import job_manager_row_shown as job_row_shown  # noqa: E402


def screen(step):
    xdisplay.save_screen(os.path.join(artefacts, step + ".png"))


# The keys typed on after the job manager's window came forward (key,
# modifiers). In the editor's name field they would rename the job (the name
# chosen whole as the field takes the keyboard, or the cursor at its end),
# and Ctrl+S would save it.
CASES = [
    ("a name and Ctrl+S", [("z", ()), ("z", ()), ("s", ("Control_L",))]),
    ("Backspace and Ctrl+S", [("BackSpace", ()), ("s", ("Control_L",))]),
]
# A change the stray keys made shows in this time on a loaded machine; the
# job is checked again after the operator's own keys either way.
QUIET_SECONDS = 4
NEW_JOB_DIALOG = "Primary Dialog: 26"
# The job manager's log line as its window loses the keyboard.
JM_LEFT = "JM window deactivated"
# The dashboard's log line as it asks the running job manager to come forward.
ASKED_FORWARD = "Job Manager already open."
# The job manager's log line as it takes the dashboard's request to come
# forward.
JM_ASKED = "Job Manager asked to come forward"
# A window's log line as it holds back the keys typed on in another program.
CAME_FORWARD = "The window came forward while another program had the keyboard"


def new_jobs():
    return job_names(programs.job_database_path(), "NewJobs")


def filed_jobs():
    return job_names(programs.job_database_path(), "Jobs")


def keep_screenshot(title, step):
    shown = shown_window(title)
    if shown:
        xdisplay.save_png(grab(shown[1]), os.path.join(artefacts, step + ".png"))


def other_keys():
    with open(os.path.join(home, "xev.log"), errors="replace") as f:
        return f.read().count("KeyPress event")


other = None
other_log = None
with programs:
    try:
        jm_window, jm = wait_for(drawn("Talvex Job Manager"), 120, "the job manager's window is shown")

        # A job comes in and is sent on to the job manager ("Send to JM": the
        # second of the three buttons at the right of the dialog's lowest row).
        programs.print_job(1, "Keys elsewhere", timeout=120)
        wait_for(lambda: new_jobs(), 120, "the job is stored")
        wait_for(lambda: NEW_JOB_DIALOG in dashboard_log(), 60, "the new-job dialog opens")
        window, attributes = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows the job")
        # The job manager's window comes forward for it: asked for by the
        # operator in the dashboard, it takes its keys at once.
        forward = dashboard_log().count(CAME_FORWARD)
        asked = dashboard_log().count(ASKED_FORWARD)
        click(attributes.x + attributes.width - 171, attributes.y + attributes.height - 26)
        filed = wait_for(lambda: not new_jobs() and filed_jobs(), 60, "the job is sent on to the job manager")
        assert len(filed) == 1, filed
        wait_for(lambda: dashboard_log().count(ASKED_FORWARD) > asked, 60, "the job manager is asked to come forward")
        name = filed[0]

        # The operator opens it in the job manager's editor (the JOBS tab, a
        # double click on its row) and goes into its name field.
        jm_window, jm = shown_window("Talvex Job Manager")
        give_keyboard(jm_window)
        wait_for(lambda: keyboard_window() == jm_window, 30, "the job manager has the keyboard")
        click(jm.x + 219, jm.y + 32)
        checked_forward = False

        # The other program: xev tells each key it is given.
        other_log = open(os.path.join(home, "xev.log"), "wb")
        other = subprocess.Popen(["xev", "-event", "keyboard"], stdout=other_log,
                                 stderr=subprocess.STDOUT, env=env)
        other_window = wait_for(lambda: (shown_window("Event Tester") or [None])[0], 30, "the other program's window")

        expected = name
        for number, (case, stray) in enumerate(CASES, start=1):
            step = "%d-%s" % (number, case.replace(" ", "-").replace("+", ""))
            # The editor (a double click on the job's row; Ctrl+S saves and
            # closes it), the cursor at the end of the name.
            wait_for(lambda: not editor_shown(jm) and job_row_shown(jm), 60,
                     "the job manager lists the job (%s)" % case)
            if number == 1:
                double_click(jm.x + 627, jm.y + 251)
            else:
                # The job stays chosen: "Edit Job" above the list.
                click(jm.x + 500, jm.y + 151)
            wait_for(lambda: editor_shown(jm), 60, "the job manager's editor opens (%s)" % case)
            if not checked_forward:
                # The job manager took the request long before (its log comes
                # on in order).
                assert dashboard_log().count(CAME_FORWARD) == forward, \
                    "the job manager held back the keys of a window the operator brought forward in the dashboard"
                checked_forward = True
            click(jm.x + 480, jm.y + 70)
            key("End")
            keep_screenshot("Talvex Job Manager", step + "-editor")
            # The operator types in the other program (the job manager's window
            # is told it lost the keyboard).
            left = dashboard_log().count(JM_LEFT)
            typed = other_keys()
            give_keyboard(other_window)
            wait_for(lambda: keyboard_window() == other_window, 30, "the other program has the keyboard (%s)" % case)
            key("x")
            wait_for(lambda: other_keys() > typed, 30, "the other program takes the keys (%s)" % case)
            wait_for(lambda: dashboard_log().count(JM_LEFT) > left, 30, "the job manager's window is left (%s)" % case)
            # A second start of the dashboard asks for the job manager: the
            # running one brings its window forward, and it takes the keyboard.
            asked = subprocess.run([programs.dashboard, "--ignore-opengl", "--jm"], env=env, cwd=home,
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
            assert asked.returncode == 0, asked.stdout.decode(errors="replace")
            wait_for(lambda: keyboard_window() == jm_window, 30,
                     "the job manager's window takes the keyboard (%s)" % case)
            keep_screenshot("Talvex Job Manager", step + "-came")
            for name_of_key, modifiers in stray:
                key(name_of_key, modifiers)
            quiet_until = time.monotonic() + QUIET_SECONDS
            while time.monotonic() < quiet_until:
                assert filed_jobs() == [expected], \
                    "keys meant for the other program acted in the job manager (%s): jobs %s, not %s" % (
                        case, filed_jobs(), [expected])
                time.sleep(0.2)
            keep_screenshot("Talvex Job Manager", step + "-after-keys")

            # The operator goes to the job manager's window (a click into the
            # name field); then the keys act there.
            click(jm.x + 480, jm.y + 70)
            letter = "q" if number == 1 else "r"
            key("End")
            key(letter)
            key("s", ("Control_L",))
            expected += letter
            wait_for(lambda: filed_jobs() == [expected], 60, "the operator's keys rename the job (%s): %s" % (
                case, filed_jobs()))
            keep_screenshot("Talvex Job Manager", step + "-saved")
            print("ok: %s: the job is named %r" % (case, expected))
        # The operator is typing in the job manager's editor when a second
        # start of the dashboard asks for the job manager: its window, already
        # the active one, comes forward without the keyboard leaving the name
        # field, and the operator's next keys rename and save the job.
        step = "%d-already-active" % (len(CASES) + 1)
        wait_for(lambda: not editor_shown(jm) and job_row_shown(jm), 60, "the job manager lists the job (active)")
        click(jm.x + 500, jm.y + 151)
        wait_for(lambda: editor_shown(jm), 60, "the job manager's editor opens (active)")
        wait_for(lambda: keyboard_window() == jm_window, 30, "the job manager has the keyboard (active)")
        click(jm.x + 480, jm.y + 70)
        key("End")
        key("w")
        keep_screenshot("Talvex Job Manager", step + "-editor")
        came = dashboard_log().count(JM_ASKED)
        asked = subprocess.run([programs.dashboard, "--ignore-opengl", "--jm"], env=env, cwd=home,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        assert asked.returncode == 0, asked.stdout.decode(errors="replace")
        wait_for(lambda: dashboard_log().count(JM_ASKED) > came, 30, "the job manager takes the request (active)")
        assert keyboard_window() == jm_window, "the keyboard left the job manager's window"
        keep_screenshot("Talvex Job Manager", step + "-came")
        key("v")
        key("s", ("Control_L",))
        expected += "wv"
        wait_for(lambda: filed_jobs() == [expected], 30, "the operator's keys go on renaming the job (active): %s"
                 % filed_jobs())
        keep_screenshot("Talvex Job Manager", step + "-saved")
        print("ok: already active: the job is named %r" % expected)
        held = dashboard_log().count("Keys held back")
        assert held == len(CASES), "keys held back %d times in %d cases" % (held, len(CASES))
        assert programs.run.poll() is None
    except BaseException:
        screen("failed")
        raise
    finally:
        if other:
            if other.poll() is None:
                other.kill()
                other.wait(timeout=30)
            other_log.close()
