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
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager  # noqa: E402
import xdisplay  # noqa: E402

# ---- The programs ------------------------------------------------------------------

programs = DashboardWithJobManager(sys.argv[1], "reshow", "talvex-reshow-", poll_seconds=0.5)
artefacts = programs.artefacts
wait_for = programs.wait_for
from xdisplay import click, close_window, colours, grab, shown_window  # noqa: E402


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


with programs:
    jm_window = programs.jm_window[0]

    programs.print_job(1, "job1", "The first job.\n")
    first = drawn_dashboard("01-first-job")[0]
    send_to_job_manager("02-send-first-job")

    close_window(jm_window)
    wait_for(lambda: not programs.ours(programs.job_manager), 60, "the job manager ends when its window is closed")

    programs.print_job(2, "job2", "The second job.\n")
    # A window created anew without the scene's native child stays one grey,
    # and a click into it does nothing.
    second = drawn_dashboard("03-second-job")[0]
    send_to_job_manager("04-send-second-job")
    errors = [line for line in programs.dashboard_log().splitlines() if "XCB error" in line]
    assert not errors, "X errors in the dashboard (window 0x%x, before 0x%x):\n%s" % (
        second, first, "\n".join(errors[:20]))
    assert programs.run.poll() is None
    print("ok: window 0x%x before, 0x%x after" % (first, second))
