/*
 * Swallows the keys of the main window and its view from the start of a hold until the operator
 * turns to them. holdIfKeyboardElsewhere asks the X server which client has the keyboard and, if
 * it is another one, puts an event filter on the application. From then on followFocus and
 * eventFilter both watch for the operator's arrival and end the hold through release. The check
 * has to run before the window takes the focus, or it finds the keyboard already here.
 */
#include "dashboard/keysheldback.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <xcb/xcb.h>

KeysHeldBack::KeysHeldBack(QWidget *mainWindow, QWindow *view, QObject *parent)
    : QObject(parent), m_mainWindow(mainWindow), m_view(view)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeysHeldBack::followFocus);
}

KeysHeldBack::~KeysHeldBack()
{
    release();
}

bool KeysHeldBack::keyboardWithAnotherProgram(const QWidget *ours)
{
    if (!ours || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // A connection of its own, for one question: the window that has the
    // keyboard. Window ids carry the id base of the client that made them.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object must still be
    // disconnected.
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    bool elsewhere = false;
    const xcb_setup_t *setup = xcb_get_setup(connection);
    xcb_get_input_focus_reply_t *reply
        = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    if (setup && reply) {
        const xcb_window_t focus = reply->focus;
        const quint32 mask = setup->resource_id_mask;
        // Clearing the mask bits leaves the client's base: with mask 0x1fffff, 0x3a00007 gives
        // 0x3a00000, while 0x3c00001 gives 0x3c00000 and so belongs to another client.
        const quint32 ourBase = quint32(const_cast<QWidget *>(ours)->winId()) & ~mask;
        // None and PointerRoot: no window has the keyboard.
        if (focus != XCB_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT)
            elsewhere = (quint32(focus) & ~mask) != ourBase;
    }
    // The caller owns the reply; it is null if the request failed, which free accepts.
    std::free(reply);
    xcb_disconnect(connection);
    return elsewhere;
}

void KeysHeldBack::holdIfKeyboardElsewhere()
{
    if (m_holding || !m_mainWindow)
        return;
    if (QWindow *focus = QGuiApplication::focusWindow(); focus && isOurWindow(focus))
        return;
    if (!keyboardWithAnotherProgram(m_mainWindow))
        return;
    m_holding = true;
    m_wasActive = false;
    m_leftIt = false;
    m_told = false;
    qApp->installEventFilter(this);
    qInfo() << "The window came forward while another program had the keyboard: its keys wait until the operator "
               "goes to it";
}

void KeysHeldBack::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    // The application object may already be gone when the destructor calls this.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeysHeldBack::isOurWindow(QWindow *window) const
{
    if (!window)
        return false;
    if (window == m_view)
        return true;
    return m_mainWindow && window == m_mainWindow->windowHandle();
}

bool KeysHeldBack::isOurs(QObject *object) const
{
    if (!object)
        return false;
    if (object->isWindowType())
        return isOurWindow(static_cast<QWindow *>(object));
    // Child widgets count through their top-level window; a separate dialog does not.
    if (object->isWidgetType())
        return m_mainWindow && static_cast<QWidget *>(object)->window() == m_mainWindow;
    return false;
}

void KeysHeldBack::followFocus(QWindow *focus)
{
    if (!m_holding)
        return;
    if (isOurWindow(focus)) {
        // Back in it after having left it: the operator went there.
        if (m_leftIt) {
            release();
            return;
        }
        // The first arrival may be the window coming forward by itself, so it is only noted: ours,
        // elsewhere, ours again is what releases.
        m_wasActive = true;
    } else if (m_wasActive) {
        // A null focus counts as leaving too.
        m_leftIt = true;
    }
}

bool KeysHeldBack::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_holding || !isOurs(watched))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (!m_told && event->type() == QEvent::KeyPress) {
            m_told = true;
            qInfo() << "Keys held back: they came before the operator went to the window";
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        // Released before the press is passed on, so the click itself still works.
        release();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
