"""What the window tests with a held job database share: the database held by
Debian's sqlite3 inside BEGIN EXCLUSIVE, whether a program's window thread
waits in the database's busy wait, and a message's button clicked until the
message goes."""
import platform
import subprocess
import time

from xdisplay import click, shown_window

# The system calls a thread makes while it sleeps (nanosleep and
# clock_nanosleep): the database's busy wait; an idle window thread waits in
# poll instead.
SLEEPS = {"aarch64": {"101", "115"}}.get(platform.machine(), {"35", "230"})


def window_thread_waits(programs, program):
    """The program's window thread (its main thread) sleeps in the
    database's busy wait: the window does not answer."""
    for pid in programs.ours(program):
        try:
            with open("/proc/%d/syscall" % pid) as f:
                if f.read().split()[0] in SLEEPS:
                    return True
        except (OSError, IndexError):
            pass
    return False


def hold_the_database(programs):
    holder = subprocess.Popen(["sqlite3", programs.job_database_path()], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    holder.stdin.write(b".bail on\n.timeout 30000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n")
    holder.stdin.flush()
    answer = holder.stdout.readline()
    assert b"held" in answer, answer
    return holder


def release(holder):
    holder.stdin.close()
    holder.wait(timeout=30)


def press_button(programs, title, from_right, from_bottom, what):
    """Clicks the button of the message window of that title at that place
    from its lower right until the window goes (a message's buttons take
    clicks only a little while after it has come up)."""
    end = time.monotonic() + 60
    while time.monotonic() < end:
        shown = shown_window(title)
        if not shown:
            return
        click(shown[1].x + shown[1].width - from_right, shown[1].y + shown[1].height - from_bottom)
        gone = time.monotonic() + 1
        while time.monotonic() < gone and shown_window(title):
            time.sleep(0.1)
    raise AssertionError("the message stays after clicks on %s\n%s" % (what, programs.dashboard_log()[-3000:]))
