#include "common/keyboardtoscene.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

KeyboardToScene::KeyboardToScene(QWidget *mainWindow, QWindow *view, QObject *parent)
    : QObject(parent), m_mainWindow(mainWindow), m_view(view)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyboardToScene::followFocus);
}

void KeyboardToScene::followFocus(QWindow *focus)
{
    // Only an X server refuses the widgets' request.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!focus || !m_mainWindow || !m_view || focus != m_mainWindow->windowHandle())
        return;
    // After the widgets' own request: that one is let stand where the server
    // takes it.
    QTimer::singleShot(0, this, &KeyboardToScene::passOn);
}

void KeyboardToScene::passOn()
{
    if (!m_mainWindow || !m_view || !m_view->isVisible() || !m_mainWindow->isVisible())
        return;
    QWindow *top = m_mainWindow->windowHandle();
    if (!top || QGuiApplication::focusWindow() != top)
        return;
    // A connection of its own: the keyboard moves to the view only while
    // the main window itself still holds it (the server grabbed meanwhile),
    // so that a window the operator went to meanwhile keeps it. The request
    // is waited for: one still unread when the connection closes is lost.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return;
    }
    const xcb_window_t mainId = xcb_window_t(top->winId());
    const xcb_window_t viewId = xcb_window_t(m_view->winId());
    xcb_grab_server(connection);
    xcb_get_input_focus_reply_t *reply
        = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (reply && reply->focus == mainId)
        std::free(xcb_request_check(connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT,
                                                                             viewId, XCB_CURRENT_TIME)));
    std::free(reply);
    xcb_ungrab_server(connection);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}
