#!/usr/bin/env python3
"""The dashboard's new-job window sent on to the job manager, and the job
manager's window closed, while another program (Debian's sqlite3 inside BEGIN
EXCLUSIVE) holds the job database, in the real programs on a real X server
(run under Xvfb, the xcb platform), the keys and clicks sent through the X
server, no message answered automatically.

Jobs come in through the CUPS backend. First the job on show is printed
while the database is held within the wait, with no machine chosen for it,
and the operator types on in its name field while the window does not
answer: the print's refusal ("Print Error") comes once the save is through,
and the letters typed meanwhile are in the field (a Send to JM after it
stores them), not dropped behind the message.

Then the operator renames the job on show
(a name typed over its own) and clicks "Send to JM" while the database is held; the dashboard's window
does not answer while its save waits:
- the hold ending within the wait: the job is stored once, renamed, among the
  job manager's jobs, and no message is left;
- the hold lasting past every wait while the next job comes in by the
  backend: the refusal is told ("Warning"), nothing is stored meanwhile (the
  new job keeps its name), and once the database is free the job refused
  makes way for the one that came in, stored once with its rename, and the
  next is stored once among the new jobs;
- the hold ending within the wait while the next job comes in: each is
  stored once, where it belongs.
Then a job is deleted in the job manager's list while the database is held
past every wait: the refusal is told and the job stays stored. Then the
job manager's editor is saved while the database is held past
every wait and the window's close button is clicked meanwhile: the refusal
is told, the close asks about the edit ("Unsaved Changes") and that
question, which blocks the other windows, stays above the message of the
refusal; Save there stores the edit once the database is free, and the job
manager ends once the message is answered.

Each time the job database is read with sqlite3: nothing told done that is
not in the file, nothing stored twice.

Screenshots go to test-artifacts/held-send in the build folder.

Arguments: the build folder."""
import os
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import DashboardWithJobManager, job_names  # noqa: E402
import heldwindows  # noqa: E402
import xdisplay  # noqa: E402

programs = DashboardWithJobManager(sys.argv[1], "held-send", "talvex-heldsend-", auto_answer=False,
                                   machines=[("Bench laser", 14, "127.0.142.1")],
                                   artefacts=os.environ.get("TALVEX_ARTEFACTS"),
                                   explain=xdisplay.viewable_windows)
artefacts = programs.artefacts
wait_for = programs.wait_for
from xdisplay import click, close_window, covered_by, double_click, drawn, give_keyboard, key, keyboard_window  # noqa: E402
from xdisplay import shown_window  # noqa: E402
from xdisplay import job_manager_editor_shown as editor_shown  # noqa: E402

REFUSED = "Warning"
QUESTION = "Unsaved Changes"
# The new-job window's name field from the dashboard's top left, its
# "Send to JM" from the lower right.
DASHBOARD_NAME = (421, 77)
SEND = (171, 26)
# The job manager's editor: its Save and name field from the window's top
# left; the "JOBS" tab; the first job's row.
EDITOR_SAVE = (723, 634)
EDITOR_NAME = (480, 70)
JOBS_TAB = (219, 32)
# "Delete Job" above the list, which asks first.
DELETE_JOB = (242, 151)
CONFIRM = "Delete Confirmation"
FIRST_ROW = (627, 251)
# The new-job window's "Print" from the lower right; the message of a print
# that cannot start.
PRINT = (279, 26)
PRINT_REFUSED = "Print Error"
# Within the programs' wait for a busy database (10 s).
SHORT_HOLD_SECONDS = 4
# After the last click, long enough for a save still on its way to show.
QUIET_SECONDS = 3

# (what, letter added to the name, the hold outlasts every wait, a job comes in meanwhile)
CASES = [
    ("sent on, held within the wait", "a", False, False),
    ("sent on, refused past every wait, a job coming in", "b", True, True),
    ("sent on, held within the wait, a job coming in", "c", False, True),
]


def screen(step):
    xdisplay.save_screen(os.path.join(artefacts, step + ".png"))


def stored():
    database = programs.job_database_path()
    return job_names(database, "Jobs"), job_names(database, "NewJobs")


def new_job_shown(count):
    """The dashboard's window shows the count-th new job that came in."""
    wait_for(lambda: programs.dashboard_log().count("Primary Dialog: 26") >= count, 120,
             "new job %d is on show" % count)
    window, attributes = wait_for(drawn("Talvex Dashboard"), 60, "the dashboard shows new job %d" % count)
    give_keyboard(window)
    wait_for(lambda: keyboard_window() == window, 30, "the dashboard has the keyboard")
    # The window's fields take keys once it has opened.
    time.sleep(1)
    return attributes


def type_at_end(x, y, letters):
    click(x, y)
    key("End")
    for letter in letters:
        key(letter)


# Where the field shows the end of a new job's name ("Enscript Output"),
# right of the field's place for the names typed here: from the dashboard's
# top left, x from and to, y from and to.
NAME_END = (380, 415, 70, 84)


def name_end_blank(attributes):
    shot = xdisplay.grab(attributes)
    x0, x1, y0, y1 = NAME_END
    return all(sum(xdisplay.pixel(shot, x, y)) > 600 for y in range(y0, y1) for x in range(x0, x1))


def type_name(attributes, name, what):
    """The whole name (a short one) typed over the field's text, until the
    field shows the end of the name that was there no more: keys given as the
    window comes forward may not reach the field yet; typed again, the name is
    the same."""
    for _ in range(5):
        click(attributes.x + DASHBOARD_NAME[0], attributes.y + DASHBOARD_NAME[1])
        key("a", ("Control_L",))
        for letter in name:
            key(letter)
        shown = time.monotonic() + 10
        while time.monotonic() < shown:
            if name_end_blank(attributes):
                return
            time.sleep(0.2)
    raise AssertionError("%s: the name typed does not show" % what)


def expect_stored(jobs, new_jobs, what):
    try:
        wait_for(lambda: stored() == (jobs, new_jobs), 60, "%s: stored %s and new %s" % (what, jobs, new_jobs))
    except AssertionError as failure:
        raise AssertionError("%s\nstored (jobs, new jobs): %s" % (failure, stored()))


with programs:
    holder = None
    incoming = None
    try:
        wait_for(drawn("Talvex Job Manager"), 120, "the job manager's window is shown")
        what = "printed while held, typed on"
        programs.print_job(1, "Held send", timeout=120)
        dash = new_job_shown(1)
        wait_for(lambda: not name_end_blank(dash), 60, "%s: the new job's name shows" % what)
        type_name(dash, "print", what)
        holder = heldwindows.hold_the_database(programs)
        click(dash.x + dash.width - PRINT[0], dash.y + dash.height - PRINT[1])
        wait_for(lambda: heldwindows.window_thread_waits(programs, programs.dashboard), 30,
                 "%s: the print's save waits for the database" % what)
        type_at_end(dash.x + DASHBOARD_NAME[0], dash.y + DASHBOARD_NAME[1], "ed")
        screen("0-while-held")
        time.sleep(SHORT_HOLD_SECONDS)
        heldwindows.release(holder)
        holder = None
        wait_for(lambda: shown_window(PRINT_REFUSED), 60, "%s: the print that cannot start is told" % what)
        screen("0-refused")
        # The print's save stored the job as it was at the click.
        assert stored() == ([], ["print"]), "%s: stored %s" % (what, stored())
        heldwindows.press_button(programs, PRINT_REFUSED, 50, 25, "OK")
        # The dialog stayed, with what was typed into it.
        click(dash.x + dash.width - SEND[0], dash.y + dash.height - SEND[1])
        jobs = ["printed"]
        expect_stored(jobs, [], what)
        print("ok: %s: stored %s" % (what, stored()))

        printed = 1
        shown_jobs = 1
        on_show = False
        for number, (what, letter, past_every_wait, job_coming_in) in enumerate(CASES, 1):
            if not on_show:
                # None on show: one comes in.
                printed += 1
                programs.print_job(printed, "Held send", timeout=120)
                shown_jobs += 1
                dash = new_job_shown(shown_jobs)
            _, (name,) = wait_for(lambda: stored()[1] and stored(), 60, "%s: the job is stored among the new jobs" % what)
            renamed = "sent" + letter
            wait_for(lambda: not name_end_blank(dash), 60, "%s: the new job's name shows" % what)
            type_name(dash, renamed, what)
            holder = heldwindows.hold_the_database(programs)
            click(dash.x + dash.width - SEND[0], dash.y + dash.height - SEND[1])
            wait_for(lambda: heldwindows.window_thread_waits(programs, programs.dashboard), 30,
                     "%s: the send waits for the database" % what)
            if job_coming_in:
                # The backend delivers it once the dashboard takes it.
                printed += 1
                incoming = threading.Thread(target=programs.print_job, args=(printed, "Held send"),
                                            kwargs={"timeout": 120}, daemon=True)
                incoming.start()
            screen("%d-while-held" % number)
            if past_every_wait:
                wait_for(lambda: shown_window(REFUSED), 120, "%s: the refused send is told" % what)
                screen("%d-refused" % number)
                # Told refused: nothing of it is in the file.
                assert stored() == (jobs, [name]), "%s: stored %s" % (what, stored())
            else:
                time.sleep(SHORT_HOLD_SECONDS)
            heldwindows.release(holder)
            holder = None
            jobs.append(renamed)
            if job_coming_in:
                incoming.join(120)
                assert not incoming.is_alive(), "%s: the job coming in is not taken" % what
                incoming = None
                expect_stored(jobs, [name], what)
                shown_jobs += 1
                dash = new_job_shown(shown_jobs)
            else:
                expect_stored(jobs, [], what)
            on_show = job_coming_in
            if past_every_wait:
                heldwindows.press_button(programs, REFUSED, 50, 25, "OK")
            time.sleep(QUIET_SECONDS)
            screen("%d-done" % number)
            assert stored() == (jobs, [name] if job_coming_in else []), "%s: stored %s" % (what, stored())
            assert not shown_window(REFUSED), "%s: a message is left on show" % what
            print("ok: %s: stored %s" % (what, stored()))

        # The last job sent on as usual: the job manager comes forward.
        click(dash.x + dash.width - SEND[0], dash.y + dash.height - SEND[1])
        jobs.append(name)
        expect_stored(jobs, [], "the last job sent on")

        jm_window, jm = wait_for(drawn("Talvex Job Manager"), 60, "the job manager comes forward")
        give_keyboard(jm_window)
        wait_for(lambda: keyboard_window() == jm_window, 30, "the job manager has the keyboard")
        click(jm.x + JOBS_TAB[0], jm.y + JOBS_TAB[1])

        what = "a job deleted while the database is held past every wait"
        click(jm.x + FIRST_ROW[0], jm.y + FIRST_ROW[1])
        holder = heldwindows.hold_the_database(programs)
        click(jm.x + DELETE_JOB[0], jm.y + DELETE_JOB[1])
        wait_for(lambda: shown_window(CONFIRM), 60, "%s: the delete is asked about" % what)
        heldwindows.press_button(programs, CONFIRM, 138, 24, "Yes")
        wait_for(lambda: shown_window(REFUSED), 120, "%s: the refused delete is told" % what)
        assert stored() == (jobs, []), "%s: stored %s" % (what, stored())
        heldwindows.release(holder)
        holder = None
        heldwindows.press_button(programs, REFUSED, 50, 25, "OK")
        time.sleep(QUIET_SECONDS)
        assert stored() == (jobs, []), "%s: stored %s" % (what, stored())
        print("ok: %s: kept %s" % (what, stored()))

        what = "the job manager closed while its save is refused"
        end = time.monotonic() + 60
        while not editor_shown(jm):
            assert time.monotonic() < end, "%s: the editor does not open" % what
            double_click(jm.x + FIRST_ROW[0], jm.y + FIRST_ROW[1])
            shown = time.monotonic() + 5
            while time.monotonic() < shown and not editor_shown(jm):
                time.sleep(0.2)
        time.sleep(1)
        type_at_end(jm.x + EDITOR_NAME[0], jm.y + EDITOR_NAME[1], "k")
        holder = heldwindows.hold_the_database(programs)
        click(jm.x + EDITOR_SAVE[0], jm.y + EDITOR_SAVE[1])
        wait_for(lambda: heldwindows.window_thread_waits(programs, programs.job_manager), 30,
                 "%s: the save waits" % what)
        type_at_end(jm.x + EDITOR_NAME[0], jm.y + EDITOR_NAME[1], "z")
        close_window(jm_window)
        wait_for(lambda: shown_window(REFUSED), 120, "%s: the refused save is told" % what)
        question, asking = wait_for(lambda: shown_window(QUESTION), 60, "%s: the close asks about the edit" % what)
        assert stored() == (jobs, []), "%s: stored %s" % (what, stored())
        heldwindows.release(holder)
        holder = None
        # The question waits for its answer and blocks the program's other
        # windows, the message of the refusal too: it stays on top, not
        # hidden behind a message whose OK takes no click meanwhile.
        try:
            wait_for(lambda: not covered_by(question, asking), 30, "%s: the question is not covered" % what)
        finally:
            screen("jm-refused")
        # Save, Discard and Cancel (keep editing) are offered.
        heldwindows.press_button(programs, QUESTION, 224, 24, "Save")

        def edit_stored():
            saved = stored()
            changed = [i for i, (before, after) in enumerate(zip(jobs, saved[0])) if before != after]
            return saved[1] == [] and len(saved[0]) == len(jobs) and len(changed) == 1 \
                and saved[0][changed[0]] == jobs[changed[0]] + "kz"

        wait_for(edit_stored, 60, "%s: the edit is stored once" % what)
        # The window has gone; the message told before goes with its OK,
        # and the program with it.
        heldwindows.press_button(programs, REFUSED, 50, 25, "OK")
        wait_for(lambda: not programs.ours(programs.job_manager), 60, "%s: the job manager ends" % what)
        assert edit_stored(), "%s: stored %s, before %s" % (what, stored(), jobs)
        saved = stored()[0]
        print("ok: %s: stored %s" % (what, saved))
    except BaseException:
        screen("failed")
        raise
    finally:
        if holder:
            heldwindows.release(holder)
        if incoming:
            incoming.join(120)
