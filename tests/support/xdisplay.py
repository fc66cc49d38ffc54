"""The X server of a test that drives the real programs, through Xlib and
XTest: the top-level windows with their titles and stacking order, their
pixels, clicks and the window manager's close request.

Importing it needs a display (DISPLAY) and the X libraries: a test checks
for them first (available())."""
import ctypes
import os
import struct
import time
import zlib


try:
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
    _missing = None if os.environ.get("DISPLAY") else "no X display"
except OSError as error:
    xlib = xtest = None
    _missing = "the X libraries for the clicks are not there: %s" % error


def available():
    """None when a display and the X libraries are there, else why not."""
    return _missing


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

display = root = None
# The focus value PointerRoot: no window holds the keyboard (keys go to the
# window under the pointer).
POINTER_ROOT = 1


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


def viewable_windows():
    """What a failed wait tells of the screen: the titles of the top-level
    windows on show."""
    return "windows: %s" % [title for _, title, attributes in top_level_windows()
                            if attributes.map_state == IsViewable]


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


def save_png(shot, path):
    width, height, rows = shot

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    body = zlib.compress(b"".join(b"\0" + row for row in rows))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", body) + chunk(b"IEND", b""))


def click(x, y):
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    xlib.XSync(display, 0)
    time.sleep(0.3)
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    xlib.XSync(display, 0)


def double_click(x, y):
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    xlib.XSync(display, 0)
    time.sleep(0.3)
    for _ in range(2):
        xtest.XTestFakeButtonEvent(display, 1, 1, 0)
        xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    xlib.XSync(display, 0)


def drag(x0, y0, x1, y1, steps=12):
    """Presses the left button at one point, moves the pointer to another in
    steps, as a hand does, and lets go there."""
    xtest.XTestFakeMotionEvent(display, -1, x0, y0, 0)
    xlib.XSync(display, 0)
    time.sleep(0.3)
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    xlib.XSync(display, 0)
    time.sleep(0.2)
    for step in range(1, steps + 1):
        xtest.XTestFakeMotionEvent(display, -1, x0 + (x1 - x0) * step // steps, y0 + (y1 - y0) * step // steps, 0)
        xlib.XSync(display, 0)
        time.sleep(0.05)
    time.sleep(0.2)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    xlib.XSync(display, 0)


def pixel(shot, x, y):
    row = shot[2][y]
    return tuple(row[3 * x:3 * x + 3])


def drawn(title_start):
    """A look for wait loops: the window whose title starts so, once it shows
    more than one colour (drawn, not only mapped), else None."""
    def look():
        shown = shown_window(title_start)
        if not shown:
            return None
        return shown if colours(grab(shown[1])) > 1 else None
    return look


def save_screen(path):
    """The whole screen as a PNG file."""
    size = XWindowAttributes()
    xlib.XGetWindowAttributes(display, root, ctypes.byref(size))
    save_png(grab(size), path)


def job_manager_row_shown(attributes):
    """The job manager's window shows its first job's row (the row's frame,
    left of its thumbnail)."""
    return pixel(grab(attributes), 210, 251) != (255, 255, 255)


def job_manager_editor_shown(attributes):
    """The job manager's window shows its job editor (the dialog's lowest
    rows are its dark blue band)."""
    return pixel(grab(attributes), 20, 640) == (0, 87, 138)


def key(name, modifiers=()):
    """Presses and lets go of a key (an X key symbol name: "z", "Delete",
    "Return"), holding the named modifier keys ("Control_L") around it, as the
    keyboard does: the keys go to whichever window has the keyboard."""
    codes = [xlib.XKeysymToKeycode(display, xlib.XStringToKeysym(m.encode())) for m in modifiers]
    code = xlib.XKeysymToKeycode(display, xlib.XStringToKeysym(name.encode()))
    if not code or not all(codes):
        raise AssertionError("no key for %s %s" % (modifiers, name))
    for c in codes:
        xtest.XTestFakeKeyEvent(display, c, 1, 0)
    xtest.XTestFakeKeyEvent(display, code, 1, 0)
    xtest.XTestFakeKeyEvent(display, code, 0, 0)
    for c in reversed(codes):
        xtest.XTestFakeKeyEvent(display, c, 0, 0)
    xlib.XSync(display, 0)


def give_keyboard(window):
    """Gives the window the keyboard, as a window manager does when the
    operator clicks into it (the tests' X server runs none)."""
    # RevertToParent, CurrentTime
    xlib.XSetInputFocus(display, window, 2, 0)
    # With no window manager a program that wants the keyboard asks the X
    # server itself, stamped with the time of the last X event it saw, and
    # the server ignores a request older than the last change of the keyboard
    # (here, the one just made). A property changed on every top-level window
    # after it gives each program an event of a time not older, as a window
    # manager's own messages would.
    stamp = xlib.XInternAtom(display, b"_TALVEX_TEST_KEYBOARD_GIVEN", 0)
    value = (ctypes.c_long * 1)(1)
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if xlib.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                       ctypes.byref(count)):
        for i in range(count.value):
            # XA_CARDINAL, 32 bits, PropModeReplace
            xlib.XChangeProperty(display, children[i], stamp, 6, 32, 0, value, 1)
        if children:
            xlib.XFree(children)
    xlib.XSync(display, 0)


def keyboard_window():
    """The top-level window (a child of the root) that holds the keyboard, or
    None when none does (the pointer's window has it)."""
    focus, revert = ctypes.c_ulong(), ctypes.c_int()
    xlib.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
    window = focus.value
    # None (0) and PointerRoot (1) are no window.
    while window > 1:
        root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not xlib.XQueryTree(display, window, ctypes.byref(root_return), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return None
        if children:
            xlib.XFree(children)
        if parent.value == root:
            return window
        window = parent.value
    return None


def keyboard_inside(window):
    """Whether the keyboard is with a window inside the given top-level
    window (a program's native child: the scene of a main window), not with
    the top-level window itself."""
    focus, revert = ctypes.c_ulong(), ctypes.c_int()
    xlib.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
    current = focus.value
    if current == window:
        return False
    while current > 1 and current != root:
        root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not xlib.XQueryTree(display, current, ctypes.byref(root_return), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            return False
        if children:
            xlib.XFree(children)
        if parent.value == window:
            return True
        current = parent.value
    return False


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


def stacking_order():
    """Ids of the root's viewable children, the bottom-most first."""
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not xlib.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                           ctypes.byref(count)):
        return []
    ids = [children[i] for i in range(count.value)]
    if children:
        xlib.XFree(children)
    shown = []
    for window in ids:
        attributes = XWindowAttributes()
        if xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)) \
                and attributes.map_state == IsViewable:
            shown.append(window)
    return shown


def covered_by(window, attributes):
    """The viewable windows stacked above the given one that overlap it."""
    order = stacking_order()
    if window not in order:
        return []
    above = []
    for other in order[order.index(window) + 1:]:
        a = XWindowAttributes()
        if not xlib.XGetWindowAttributes(display, other, ctypes.byref(a)):
            continue
        # A window that is not mapped (a message box closed earlier and kept
        # for the next time) covers nothing.
        if a.map_state != IsViewable:
            continue
        if a.x < attributes.x + attributes.width and attributes.x < a.x + a.width \
                and a.y < attributes.y + attributes.height and attributes.y < a.y + a.height:
            above.append(other)
    return above


def open_window(title, x=40, y=40, width=300, height=200):
    """Maps a plain window of this test's own (another program's, to the
    programs) with that title; its id once it is viewable."""
    window = xlib.XCreateSimpleWindow(display, root, x, y, width, height, 1, 0, 0xFFFFFF)
    xlib.XStoreName(display, window, title.encode())
    xlib.XMapRaised(display, window)
    xlib.XSync(display, 0)
    end = time.monotonic() + 30
    while time.monotonic() < end:
        attributes = XWindowAttributes()
        if xlib.XGetWindowAttributes(display, window, ctypes.byref(attributes)) \
                and attributes.map_state == IsViewable:
            return window
        time.sleep(0.05)
    raise AssertionError("the test's own window %s is not shown" % title)


def raise_window(window):
    """Puts the window above the others, as a window manager does when the
    operator goes to it."""
    xlib.XRaiseWindow(display, window)
    xlib.XSync(display, 0)


def destroy_window(window):
    xlib.XDestroyWindow(display, window)
    xlib.XSync(display, 0)


def window_title(window):
    name = ctypes.c_char_p()
    if not xlib.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return ""
    title = name.value.decode(errors="replace")
    xlib.XFree(name)
    return title


def _open():
    global display, root, ERROR_HANDLER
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
    xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    xlib.XStringToKeysym.restype = ctypes.c_ulong
    xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
    xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
    xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    xlib.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)]
    xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
    xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                         ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    xlib.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    xlib.XMapRaised.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xlib.XRaiseWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]

    display = xlib.XOpenDisplay(None)
    if not display:
        raise AssertionError("cannot open the display " + os.environ["DISPLAY"])
    # A window that goes away between the listing and the look at it is no fault
    # of this test's: Xlib's default handler would end the process.
    ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
    xlib.XSetErrorHandler(ERROR_HANDLER)
    root = xlib.XDefaultRootWindow(display)


if _missing is None:
    _open()
