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
import ctypes
import os
import pwd
import shutil
import signal
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from programprocesses import isolated_environment, processes_of  # noqa: E402

build = sys.argv[1]
dashboard = os.path.join(build, "dashboard", "TalvexDashboard")
job_manager = os.path.join(build, "job-manager", "TalvexJobManager")
backend = os.path.join(build, "dashboard", "cups-backend", "talvex")
artefacts = os.path.join(build, "test-artifacts", "reshow")
os.makedirs(artefacts, exist_ok=True)
for name in os.listdir(artefacts):
    os.remove(os.path.join(artefacts, name))

if not os.environ.get("DISPLAY"):
    print("skipped: no X display")
    sys.exit(77)
try:
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
except OSError as missing:
    print("skipped: the X libraries for the clicks are not there:", missing)
    sys.exit(77)


# ---- The X server, through Xlib -------------------------------------------------

class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
                ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
                ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


IsViewable = 2
ZPixmap = 2
ClientMessage = 33

xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                            ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                            ctypes.POINTER(ctypes.c_uint)]
xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]
xlib.XGetImage.restype = ctypes.POINTER(XImage)
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
xlib.XFree.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(XClientMessageEvent)]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XSetErrorHandler.restype = ctypes.c_void_p
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = xlib.XOpenDisplay(None)
if not display:
    raise AssertionError("cannot open the display " + os.environ["DISPLAY"])
# A window that goes away between the listing and the look at it is no fault
# of this test's: Xlib's default handler would end the process.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
xlib.XSetErrorHandler(ERROR_HANDLER)
root = xlib.XDefaultRootWindow(display)


def top_level_windows():
    """(id, title, attributes) of the root's children that have a title."""
    found = []
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not xlib.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                           ctypes.byref(count)):
        return found
    ids = [children[i] for i in range(count.value)]
    if children:
        xlib.XFree(children)
    for window in ids:
        name = ctypes.c_char_p()
        if not xlib.XFetchName(display, window, ctypes.byref(name)) or not name.value:
            continue
        title = name.value.decode(errors="replace")
        xlib.XFree(name)
        attributes = XWindowAttributes()
        if xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
            found.append((window, title, attributes))
    return found


def shown_window(title_start):
    """The viewable top-level window whose title starts so, or None."""
    for window, title, attributes in top_level_windows():
        if title.startswith(title_start) and attributes.map_state == IsViewable:
            return window, attributes
    return None


def grab(attributes):
    """The pixels of the window's area of the screen: (width, height, rows of RGB bytes)."""
    image = xlib.XGetImage(display, root, attributes.x, attributes.y, attributes.width, attributes.height,
                           ctypes.c_ulong(-1).value, ZPixmap)
    if not image:
        raise AssertionError("cannot read the screen")
    i = image.contents
    if i.bits_per_pixel != 32:
        raise AssertionError("a screen of %d bits per pixel" % i.bits_per_pixel)
    raw = ctypes.string_at(i.data, i.bytes_per_line * i.height)
    rows = []
    for y in range(i.height):
        line = raw[y * i.bytes_per_line:y * i.bytes_per_line + 4 * i.width]
        rgb = bytearray(3 * i.width)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    width, height = i.width, i.height
    xlib.XDestroyImage(image)
    return width, height, rows


def colours(shot):
    return len({row[x:x + 3] for row in shot[2] for x in range(0, len(row), 3)})


def save_png(shot, name):
    width, height, rows = shot

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    body = zlib.compress(b"".join(b"\0" + row for row in rows))
    with open(os.path.join(artefacts, name), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", body) + chunk(b"IEND", b""))


def click(x, y):
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    xlib.XSync(display, 0)
    time.sleep(0.3)
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    xlib.XSync(display, 0)


def close_window(window):
    """Asks the window's program to close it, as a window manager does."""
    event = XClientMessageEvent()
    event.type = ClientMessage
    event.window = window
    event.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.format = 32
    event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XSync(display, 0)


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
            save_png(last[0], step + ".png")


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
            save_png(grab(attributes), "%s-%d.png" % (step, len(attempts)))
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
