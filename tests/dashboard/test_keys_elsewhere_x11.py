#!/usr/bin/env python3
"""Keys the operator types in the job manager while a job comes in, in the
real programs on a real X server (run under Xvfb, the xcb platform), the
keys sent through the X server as a keyboard sends them.

The dashboard starts the job manager. For each case the operator works in
the job manager's window (it has the keyboard), a job is
printed through the CUPS backend, and the dashboard's window comes forward
with the new job and takes the keyboard. The keys the operator goes on
typing were meant for the job manager: they must not rename the new job,
send it on to the job manager, or close its dialog. Then the operator goes
to the dashboard's window and sends the job on there (a click on
"Send to JM", or a click into the window and Ctrl+S): it is filed once,
under the name it came with.

Screenshots of each case go to test-artifacts/keys-elsewhere in the build
folder.

Arguments: the build folder."""
import os
import pwd
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import isolated_environment, processes_of  # noqa: E402
import xdisplay  # noqa: E402

build = sys.argv[1]
dashboard = os.path.join(build, "dashboard", "TalvexDashboard")
job_manager = os.path.join(build, "job-manager", "TalvexJobManager")
backend = os.path.join(build, "dashboard", "cups-backend", "talvex")
artefacts = os.path.join(build, "test-artifacts", "keys-elsewhere")
os.makedirs(artefacts, exist_ok=True)
for name in os.listdir(artefacts):
    os.remove(os.path.join(artefacts, name))

missing = xdisplay.available()
if missing:
    print("skipped:", missing)
    sys.exit(77)
from xdisplay import click, colours, give_keyboard, grab, key, keyboard_window, shown_window  # noqa: E402

# The keys typed on after the dashboard's window came forward (key,
# modifiers), and whether the operator then uses the keyboard in it too (a
# click into it and Ctrl+S) or clicks "Send to JM". Ctrl+S saves in the job
# manager; in the new-job dialog it sends the job on.
CASES = [
    ("Ctrl+S", [("s", ("Control_L",))], False),
    ("a name and Ctrl+S", [("z", ()), ("z", ()), ("s", ("Control_L",))], True),
]
# A change the stray keys made shows in this time on a loaded machine; the
# job is checked again after the operator's own keys either way.
QUIET_SECONDS = 4
# The dashboard's log line as its new-job dialog opens (the dialog type of
# the job edit dialog for new jobs).
NEW_JOB_DIALOG = "Primary Dialog: 26"

home, env = isolated_environment("talvex-keyselsewhere-")
env.pop("WAYLAND_DISPLAY", None)
env["QT_QPA_PLATFORM"] = "xcb"
env["QT_QUICK_BACKEND"] = "software"
env["TALVEX_MESSAGE_AUTOANSWER"] = "1"
user = pwd.getpwuid(os.getuid()).pw_name
log_path = os.path.join(home, "dashboard.log")


def ours(program):
    return processes_of(program, env["XDG_RUNTIME_DIR"])


def dashboard_log():
    with open(log_path, errors="replace") as f:
        return f.read()


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if run.poll() is not None:
            raise AssertionError("the dashboard ended (%s) while waiting: %s\n%s"
                                 % (run.returncode, what, dashboard_log()[-3000:]))
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("still not after %d s: %s\n%s" % (seconds, what, dashboard_log()[-3000:]))


def print_job(number, title):
    source = os.path.join(home, "job%d.txt" % number)
    postscript = os.path.join(home, "job%d.ps" % number)
    with open(source, "w") as f:
        f.write("%s\n" % title)
    subprocess.run(["enscript", "-q", "-p", postscript, source], check=True)
    delivered = subprocess.run([backend, str(number), user, title, "1", "", postscript],
                               env=dict(env, DEVICE_URI="talvex:/"), stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=120)
    assert delivered.returncode == 0, delivered.stdout.decode(errors="replace")


def rows(query):
    path = os.path.join(env["XDG_DATA_HOME"], "Talvex Laser", "TalvexJobManagement.db3")
    if not os.path.exists(path):
        return []
    connection = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=30)
    try:
        return connection.execute(query).fetchall()
    finally:
        connection.close()


def new_jobs():
    return [name for (name,) in rows("SELECT Name FROM NewJobs ORDER BY ID")]


def filed_jobs():
    return [name for (name,) in rows("SELECT Name FROM Jobs ORDER BY ID")]


def drawn_dashboard():
    shown = shown_window("Talvex Dashboard")
    if not shown:
        return None
    return shown if colours(grab(shown[1])) > 1 else None


def keep_screenshot(step):
    shown = shown_window("Talvex Dashboard")
    if shown:
        xdisplay.save_png(grab(shown[1]), os.path.join(artefacts, step + ".png"))


log = open(log_path, "wb")
run = subprocess.Popen([dashboard, "--ignore-opengl", "--jm"], env=env, cwd=home, stdout=log,
                       stderr=subprocess.STDOUT, start_new_session=True)
failed = False
try:
    laser = os.path.join(env["XDG_RUNTIME_DIR"], "TalvexLaser" + user)
    wait_for(lambda: os.path.exists(laser), 120, "the dashboard takes print data")
    wait_for(lambda: shown_window("Talvex Job Manager"), 120, "the job manager's window is shown")

    for number, (case, stray, keyboard_after) in enumerate(CASES, start=1):
        step = "%d-%s" % (number, case.replace(" ", "-").replace("+", ""))
        before = filed_jobs()
        wait_for(lambda: not new_jobs(), 60, "no new job is left (%s)" % case)
        dialogs_before = dashboard_log().count(NEW_JOB_DIALOG)
        # The operator works in the job manager: the window manager gives
        # its window the keyboard as the operator goes to it.
        jm_window = shown_window("Talvex Job Manager")[0]
        give_keyboard(jm_window)
        wait_for(lambda: keyboard_window() == jm_window, 30, "the job manager has the keyboard (%s)" % case)

        title = "Keys elsewhere %d" % number
        print_job(number, title)
        came = wait_for(lambda: new_jobs(), 120, "the job is stored (%s)" % case)
        assert len(came) == 1, came
        wait_for(lambda: dashboard_log().count(NEW_JOB_DIALOG) > dialogs_before, 60,
                 "the dashboard opens the new job's dialog (%s)" % case)
        window, attributes = wait_for(drawn_dashboard, 60, "the dashboard shows the job (%s)" % case)
        # The window comes forward and takes the keyboard (as the program asks).
        wait_for(lambda: keyboard_window() == window, 30, "the dashboard's window takes the keyboard (%s)" % case)
        keep_screenshot(step + "-came")
        for name, modifiers in stray:
            key(name, modifiers)
        quiet_until = time.monotonic() + QUIET_SECONDS
        while time.monotonic() < quiet_until:
            assert new_jobs() == came and filed_jobs() == before and shown_window("Talvex Dashboard"), \
                "keys meant for the job manager acted on the new job (%s): new jobs %s, filed %s\n%s" % (
                    case, new_jobs(), filed_jobs()[len(before):], dashboard_log()[-3000:])
            time.sleep(0.2)
        keep_screenshot(step + "-after-keys")

        # The operator goes to the dashboard's window and sends the job on.
        shown, attributes = shown_window("Talvex Dashboard")
        if keyboard_after:
            # A click on the dialog's header, then the keys.
            click(attributes.x + 40, attributes.y + 20)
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

    held = dashboard_log().count("Keys held back")
    assert held == len(CASES), "keys held back %d times in %d cases" % (held, len(CASES))
    assert run.poll() is None
except BaseException:
    failed = True
    raise
finally:
    if run.poll() is None:
        run.terminate()
        try:
            run.wait(timeout=60)
        except subprocess.TimeoutExpired:
            run.kill()
            run.wait(timeout=30)
    for program in (dashboard, job_manager):
        for pid in ours(program):
            os.kill(pid, signal.SIGKILL)
    log.close()
    shutil.copy(log_path, os.path.join(artefacts, "dashboard.log"))
    if not failed:
        shutil.rmtree(home, ignore_errors=True)
