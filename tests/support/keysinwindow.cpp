/*
 * Gives a window the keyboard by asking the X server over a short-lived connection of its own, and
 * falls back on Qt's activation request when the platform is not xcb or the server refuses.
 */
#include "tests/support/keysinwindow.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace KeysInWindow {

namespace {

bool focusedThroughTheServer(QWindow *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    QWindow *top = window;
    while (top->parent())
        top = top->parent();
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    // Checking the request waits for the server's answer, so it has been dealt with before the
    // connection closes.
    const bool sent = xcb_request_check(connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
                                                                               xcb_window_t(top->winId()),
                                                                               XCB_CURRENT_TIME))
                      == nullptr;
    xcb_disconnect(connection);
    return sent;
}

} // namespace

void backTo(QWindow *window)
{
    // A null or already active window returns at once; otherwise five waits of 2 s bound the
    // attempt.
    for (int tries = 0; window && !window->isActive() && tries < 5; ++tries) {
        if (!focusedThroughTheServer(window))
            window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, 2000);
    }
}

} // namespace KeysInWindow
