#!/usr/bin/env python3
"""The dashboard's window shown again after "Send to JM", in the real programs
on a real X server (run under Xvfb, the xcb platform): the dashboard starts the
job manager, a job printed through the CUPS backend opens the incoming-job
dialog, a click on "Send to JM" sends it and the emptied dashboard hides, the
job manager's window is closed, and a second printed job shows the dashboard
again. That window must show the second job's dialog, not an empty grey
surface, and the dashboard must meet no X errors on the way.

Screenshots of each step go to test-artifacts/reshow in the build folder.

Arguments: the build folder."""
import os
import pwd
import shutil
import signal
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
artefacts = os.path.join(build, "test-artifacts", "reshow")
os.makedirs(artefacts, exist_ok=True)
for name in os.listdir(artefacts):
    os.remove(os.path.join(artefacts, name))

missing = xdisplay.available()
if missing:
    print("skipped:", missing)
    sys.exit(77)
from xdisplay import click, close_window, colours, grab, shown_window  # noqa: E402


# ---- The programs ------------------------------------------------------------------

home, env = isolated_environment("talvex-reshow-")
env.pop("WAYLAND_DISPLAY", None)
env["QT_QPA_PLATFORM"] = "xcb"
env["QT_QUICK_BACKEND"] = "software"
env["TALVEX_MESSAGE_AUTOANSWER"] = "1"
user = pwd.getpwuid(os.getuid()).pw_name
log_path = os.path.join(home, "dashboard.log")


def ours(program):
    """Ids of the live processes of this test running the given program."""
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
        time.sleep(0.5)
    raise AssertionError("still not after %d s: %s\n%s" % (seconds, what, dashboard_log()[-3000:]))


def print_job(number, text):
    source = os.path.join(home, "job%d.txt" % number)
    postscript = os.path.join(home, "job%d.ps" % number)
    with open(source, "w") as f:
        f.write(text)
    subprocess.run(["enscript", "-q", "-p", postscript, source], check=True)
    delivered = subprocess.run([backend, str(number), user, "job%d" % number, "1", "", postscript],
                               env=dict(env, DEVICE_URI="talvex:/"), stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, timeout=60)
    assert delivered.returncode == 0, delivered.stdout.decode(errors="replace")


def drawn_dashboard(step):
    """The shown dashboard once it has drawn more than one colour; its screenshot is kept."""
    last = []

    def drawn():
        shown = shown_window("Talvex Dashboard")
        if not shown:
            return None
        shot = grab(shown[1])
        last[:] = [shot]
        return (shown[0], shown[1], shot) if colours(shot) > 1 else None

    try:
        return wait_for(drawn, 60, "the dashboard's window shows something (%s)" % step)
    finally:
        if last:
            xdisplay.save_png(last[0], os.path.join(artefacts, step + ".png"))


def send_to_job_manager(step):
    """Clicks "Send to JM" in the shown incoming-job dialog. The sent job leaves
    the incoming queue empty and the dashboard hides; a click before the
    dialog is ready is given again."""

    attempts = []

    def sent():
        shown = shown_window("Talvex Dashboard")
        if shown:
            attributes = shown[1]
            attempts.append(1)
            xdisplay.save_png(grab(attributes), os.path.join(artefacts, "%s-%d.png" % (step, len(attempts))))
            # "Send to JM" sits at the right of the dialog's lowest row, the
            # second of its three buttons.
            click(attributes.x + attributes.width - 171, attributes.y + attributes.height - 26)
            time.sleep(2)
        return not shown_window("Talvex Dashboard")

    wait_for(sent, 60, "a click on \"Send to JM\" sends the job and hides the dashboard (%s)" % step)


log = open(log_path, "wb")
run = subprocess.Popen([dashboard, "--ignore-opengl", "--jm"], env=env, cwd=home, stdout=log,
                       stderr=subprocess.STDOUT, start_new_session=True)
failed = False
try:
    laser = os.path.join(env["XDG_RUNTIME_DIR"], "TalvexLaser" + user)
    wait_for(lambda: os.path.exists(laser), 120, "the dashboard takes print data")
    jm_window = wait_for(lambda: shown_window("Talvex Job Manager"), 120, "the job manager's window is shown")[0]

    print_job(1, "The first job.\n")
    first = drawn_dashboard("01-first-job")[0]
    send_to_job_manager("02-send-first-job")

    close_window(jm_window)
    wait_for(lambda: not ours(job_manager), 60, "the job manager ends when its window is closed")

    print_job(2, "The second job.\n")
    # A window created anew without the scene's native child stays one grey,
    # and a click into it does nothing.
    second = drawn_dashboard("03-second-job")[0]
    send_to_job_manager("04-send-second-job")
    errors = [line for line in dashboard_log().splitlines() if "XCB error" in line]
    assert not errors, "X errors in the dashboard (window 0x%x, before 0x%x):\n%s" % (
        second, first, "\n".join(errors[:20]))
    assert run.poll() is None
    print("ok: window 0x%x before, 0x%x after" % (first, second))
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
