#!/usr/bin/env python3
"""The run command without a display, as a newcomer meets it: it names the
virtual display and how to look at it; the dashboard and the job manager
it opens lie side by side on the run command's screen at their default
sizes, neither covering the other (checked on the window manager's frames
and in a picture of the display taken with the command it prints); it
waits only for dashboards of its own run, so another dashboard on the same
display does not keep it going, and it prints no error about processes
that come and go.

Arguments: the source folder and the build folder."""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import isolated_environment, processes_of  # noqa: E402

source, build = sys.argv[1], sys.argv[2]
for tool in ("openbox", "xwininfo", "xwd", "xwdtopnm", "pnmtopng"):
    if not shutil.which(tool):
        print("skipped: %s is missing (scripts/install-deps.sh installs it)" % tool)
        sys.exit(77)
dashboard = os.path.join(build, "dashboard", "TalvexDashboard")
job_manager = os.path.join(build, "job-manager", "TalvexJobManager")
home, env = isolated_environment("talvex-run-windows-")
env.pop("DISPLAY", None)
env.pop("WAYLAND_DISPLAY", None)
env.pop("QT_QPA_PLATFORM", None)
env.pop("TALVEX_RUN_MARK", None)
env["QT_QUICK_BACKEND"] = "software"
env["TALVEX_MESSAGE_AUTOANSWER"] = "1"
runtime = env["XDG_RUNTIME_DIR"]
screen = (1920, 1080)  # the run command's screen


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.5)
    raise AssertionError("still not after %d s: %s" % (seconds, what))


out_path = os.path.join(home, "run.out")
err_path = os.path.join(home, "run.err")
with open(out_path, "wb") as out, open(err_path, "wb") as err:
    run = subprocess.Popen(
        ["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24" % screen, "bash",
         os.path.join(source, "scripts", "run-dashboard.sh"), "--keep-display",
         dashboard, "--ignore-opengl", "--jm"],
        env=env, cwd=os.path.dirname(dashboard), stdout=out, stderr=err, start_new_session=True)

stranger = None
failed = False
try:
    printed = wait_for(lambda: re.search(r"DISPLAY=(:\d+) XAUTHORITY=(\S+) (xwd .*)",
                                         open(out_path, errors="replace").read()), 60,
                       "the run command names its display")
    text = open(out_path, errors="replace").read()
    assert "virtual display " + printed.group(1) in text, text
    assert "x11vnc -display " + printed.group(1) in text, text
    xenv = dict(env, DISPLAY=printed.group(1), XAUTHORITY=printed.group(2))

    def frames():
        """The top-level frames of the two main windows: title -> (x, y, w, h)."""
        tree = subprocess.run(["xwininfo", "-root", "-children"], env=xenv, capture_output=True,
                              text=True).stdout
        found = {}
        for frame_id in re.findall(r"^\s+(0x[0-9a-f]+) ", tree, re.M):
            info = subprocess.run(["xwininfo", "-id", frame_id, "-tree"], env=xenv, capture_output=True,
                                  text=True).stdout
            if "Map State: IsViewable" not in subprocess.run(["xwininfo", "-id", frame_id], env=xenv,
                                                             capture_output=True, text=True).stdout:
                continue
            for name in ("Talvex Dashboard", "Talvex Job Manager"):
                inner = re.search(r'"%s [^"]*": \([^)]*\)\s+(\d+)x(\d+)\+' % name, info)
                if inner:
                    geometry = subprocess.run(["xwininfo", "-id", frame_id], env=xenv, capture_output=True,
                                              text=True).stdout
                    g = {k: int(re.search(r"%s:\s+(-?\d+)" % k, geometry).group(1))
                         for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
                    found[name] = (g["Absolute upper-left X"], g["Absolute upper-left Y"], g["Width"],
                                   g["Height"], int(inner.group(1)), int(inner.group(2)))
        return found if len(found) == 2 else None

    placed = wait_for(frames, 180, "both windows are shown")
    time.sleep(3)  # a window manager may still move what it just mapped
    placed = frames()
    print("frames (x, y, width, height, client width, client height):", placed)
    board, manager = placed["Talvex Dashboard"], placed["Talvex Job Manager"]
    assert board[4:] == (894, 710) and manager[4:] == (994, 660), placed
    for x, y, w, h, _, _ in placed.values():
        assert x >= 0 and y >= 0 and x + w <= screen[0] and y + h <= screen[1], placed
    apart = (board[0] + board[2] <= manager[0] or manager[0] + manager[2] <= board[0]
             or board[1] + board[3] <= manager[1] or manager[1] + manager[3] <= board[1])
    assert apart, "the windows overlap: %s" % placed

    # The picture, with the command the run command printed.
    picture = os.path.join(build, "run-display.png")
    subprocess.run(["bash", "-c", printed.group(3).replace("> talvex.png", "> '%s'" % picture)], env=xenv,
                   check=True, timeout=60)
    ppm = subprocess.run(["pngtopnm", picture], capture_output=True, check=True, timeout=60).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    assert header and (int(header.group(1)), int(header.group(2))) == screen, ppm[:20]
    pixels = ppm[header.end():]

    def lit(x, y):
        i = 3 * (y * screen[0] + x)
        return any(pixels[i:i + 3])

    # Every window's inside is painted (the background of Xvfb is black):
    # a grid of points over each client area.
    for name, (x, y, w, h, cw, ch) in placed.items():
        left, top = x + (w - cw) // 2, y + h - ch - (w - cw) // 2
        dark = [(px, py) for px in range(left + 20, left + cw - 20, 60) for py in range(top + 20, top + ch - 20, 60)
                if not lit(px, py)]
        assert len(dark) < 5, "%s is not fully visible: dark at %s" % (name, dark[:10])
    print("picture:", picture)

    # A dashboard of someone else on the same display does not keep the
    # run going: a stand-in of that name, without this run's mark.
    stand_in = os.path.join(home, "TalvexDashboard")
    shutil.copy(shutil.which("sleep"), stand_in)
    stranger = subprocess.Popen([stand_in, "600"], env=xenv)
    ours = wait_for(lambda: processes_of(dashboard, runtime), 30, "our dashboard is found")
    os.kill(ours[0], signal.SIGTERM)
    wait_for(lambda: not processes_of(dashboard, runtime) and not processes_of(job_manager, runtime), 60,
             "the programs ended")
    run.wait(timeout=60)
    errors = open(err_path, errors="replace").read()
    assert "No such process" not in errors and "environ" not in errors, errors[-2000:]
    print("ok")
except BaseException:
    failed = True
    print(open(out_path, errors="replace").read()[-2000:])
    print(open(err_path, errors="replace").read()[-2000:])
    raise
finally:
    if stranger:
        stranger.kill()
        stranger.wait()
    for program in (dashboard, job_manager):
        for pid in processes_of(program, runtime):
            os.kill(pid, signal.SIGKILL)
    if run.poll() is None:
        os.killpg(run.pid, signal.SIGTERM)
        run.wait(timeout=30)
    if not failed:
        shutil.rmtree(home, ignore_errors=True)
