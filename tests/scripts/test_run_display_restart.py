#!/usr/bin/env python3
"""The run command without a display: the real dashboard under Xvfb restarts
itself (its own restart, set off through the debugger as the settings page's
restart would) and the restarted dashboard, and the job manager it opens,
keep running on the same display; when the dashboard ends, the display and
the run command end too.

Arguments: the source folder and the build folder."""
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import isolated_environment, processes_of  # noqa: E402

source, build = sys.argv[1], sys.argv[2]
dashboard = os.path.join(build, "dashboard", "TalvexDashboard")
job_manager = os.path.join(build, "job-manager", "TalvexJobManager")
home, env = isolated_environment("talvex-run-restart-")
env.pop("DISPLAY", None)
env.pop("WAYLAND_DISPLAY", None)
env.pop("QT_QPA_PLATFORM", None)
env["QT_QUICK_BACKEND"] = "software"
env["TALVEX_MESSAGE_AUTOANSWER"] = "1"
runtime = env["XDG_RUNTIME_DIR"]


def ours(program, started=False):
    """Ids of the processes of this test running the given program; with
    started, only the job managers the dashboard opened (not the short
    version queries it makes of the program at start-up)."""
    return processes_of(program, runtime, "--start" if started else None)


def process_state(pid):
    """The state letter of a process ("T" when stopped by a signal), or None
    once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return None


def how_it_stands(pid):
    """What a program that does not end is doing: its state and the stacks of
    all its threads, for the failure message."""
    try:
        stacks = subprocess.run(["gdb", "-nx", "-batch", "-p", str(pid), "-ex", "thread apply all bt"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120).stdout
    except subprocess.TimeoutExpired:
        stacks = b"(the debugger took no stacks within 120 s)"
    return "state %s; stacks:\n%s" % (process_state(pid), stacks.decode(errors="replace")[-12000:])


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.5)
    raise AssertionError("still not after %d s: %s" % (seconds, what))


run = subprocess.Popen(
    ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "bash",
     os.path.join(source, "scripts", "run-dashboard.sh"), "--keep-display",
     dashboard, "--ignore-opengl", "--jm"],
    env=env, cwd=os.path.dirname(dashboard), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
    start_new_session=True)
class NoDebugger(Exception):
    pass


failed = False
skipped = False
try:
    first = wait_for(lambda: ours(dashboard), 120, "a dashboard runs")[0]
    first_jm = wait_for(lambda: ours(job_manager, True), 120, "a job manager runs")[0]
    # The restart is asked for through the debugger, which does not get an
    # AddressSanitizer build of the dashboard to restart: that build only
    # checks what the other tests run.
    with open(f"/proc/{first}/maps") as maps:
        if "libasan" in maps.read():
            raise NoDebugger("the dashboard is an AddressSanitizer build")
    # The call is made where the dashboard's main thread next takes up its
    # events (its timers wake it), not wherever the debugger happens to stop
    # it: there it holds no event yet, as where the settings page's click
    # asks for the restart. At the start of an event's delivery the call
    # would run between the dispatch and the delivery, and a receiver that
    # the restart's own end takes down (the job manager's link) would be
    # handed that event after the call, freed: the dashboard crashed there
    # now and then on a loaded machine, or did not end.
    attach = subprocess.Popen(
        ["gdb", "-nx", "-batch", "-p", str(first),
         "-ex", "break _ZN20QEventDispatcherGlib13processEventsE6QFlagsIN10QEventLoop17ProcessEventsFlagEE thread 1",
         "-ex", "continue", "-ex", "delete",
         "-ex", "call (void)_ZN20QmlWindowApplication14restartProgramEv("
                "*(void**)&_ZN16QCoreApplication4selfE)",
         "-ex", "detach"],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        attach.stdout = attach.communicate(timeout=120)[0]
    except subprocess.TimeoutExpired:
        attach.kill()
        raise
    if b"ptrace: Operation not permitted" in attach.stdout:
        raise NoDebugger(attach.stdout.decode(errors="replace"))
    try:
        wait_for(lambda: first not in ours(dashboard), 120, "the first dashboard ended")
    except AssertionError as late:
        raise AssertionError("%s (debugger: %s) %s" % (late, attach.stdout.decode(errors="replace")[-600:],
                                                       how_it_stands(first)))
    second = wait_for(lambda: [p for p in ours(dashboard) if p != first], 120, "a new dashboard runs")
    wait_for(lambda: [p for p in ours(job_manager, True) if p != first_jm], 120, "a new job manager runs")
    # Both stay up on the display the run command made.
    time.sleep(5)
    assert ours(dashboard) == second, ours(dashboard)
    assert len(ours(job_manager, True)) == 1, ours(job_manager)
    assert run.poll() is None, "the run command ended with the first dashboard"
    with open(f"/proc/{second[0]}/environ", "rb") as f:
        assert any(v.startswith(b"DISPLAY=:") for v in f.read().split(b"\0"))
    logs = os.path.join(env["XDG_DATA_HOME"], "Talvex Laser", "data", "jm-logs")
    text = "".join(open(os.path.join(logs, n), errors="replace").read() for n in os.listdir(logs))
    assert "Communication Link Error" not in text, text[-2000:]

    # The dashboard ends its job manager, and the run command then ends too.
    os.kill(second[0], signal.SIGTERM)
    wait_for(lambda: not ours(dashboard) and not ours(job_manager), 60, "the programs ended")
    run.wait(timeout=60)
except NoDebugger as refusal:
    print("skipped: the debugger cannot make this dashboard restart:", refusal)
    skipped = True
except BaseException:
    failed = True
    raise
finally:
    for program in (dashboard, job_manager):
        for pid in ours(program):
            os.kill(pid, signal.SIGKILL)
    if run.poll() is None:
        os.killpg(run.pid, signal.SIGTERM)
        run.wait(timeout=30)
    if not failed:
        shutil.rmtree(home, ignore_errors=True)
if skipped:
    sys.exit(77)
print("ok")
