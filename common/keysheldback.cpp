#include "common/keysheldback.h"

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

namespace {

// The process id the window manager is told for the top-level window that
// holds `window` (0 when none is told).
quint32 processOfTopLevel(xcb_connection_t *connection, xcb_window_t window)
{
    for (int depth = 0; depth < 64; ++depth) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
        if (!tree)
            return 0;
        const bool top = tree->parent == tree->root || tree->parent == XCB_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (top)
            break;
        window = parent;
    }
    static const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof(name) - 1, name), nullptr);
    if (!atom)
        return 0;
    const xcb_atom_t pidAtom = atom->atom;
    std::free(atom);
    if (pidAtom == XCB_NONE)
        return 0;
    xcb_get_property_reply_t *property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    quint32 pid = 0;
    if (property && property->format == 32 && xcb_get_property_value_length(property) >= 4)
        pid = *static_cast<const quint32 *>(xcb_get_property_value(property));
    std::free(property);
    return pid;
}

} // namespace

bool KeysHeldBack::keyboardWithAnotherProgram(const QWidget *ours, qint64 partner)
{
    if (!ours || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // A connection of its own, for one question: the window that has the
    // keyboard. Window ids carry the id base of the client that made them.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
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
        const quint32 ourBase = quint32(const_cast<QWidget *>(ours)->winId()) & ~mask;
        // None and PointerRoot: no window has the keyboard; nor has it when
        // it went back to the root (the window that had it was hidden).
        bool root = false;
        for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it))
            root = root || it.data->root == focus;
        if (focus != XCB_NONE && focus != XCB_INPUT_FOCUS_POINTER_ROOT && !root)
            elsewhere = (quint32(focus) & ~mask) != ourBase;
        // The partner program's window is no other program's: the operator
        // asked there for this window to come forward.
        if (elsewhere && partner > 0 && processOfTopLevel(connection, focus) == quint32(partner))
            elsewhere = false;
    }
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
    if (!keyboardWithAnotherProgram(m_mainWindow, m_partner))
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
    if (qApp)
        qApp->removeEventFilter(this);
}

bool KeysHeldBack::isOurWindow(QWindow *window) const
{
    // Every window of this program counts: a message or question it shows
    // while its keys are held (one asking about unsaved changes, say) takes
    // the keyboard from the main window, and the stray keys would answer it.
    // Going there is no leaving the main window.
    if (!window)
        return false;
    if (window == m_view || (m_mainWindow && window == m_mainWindow->windowHandle()))
        return true;
    return QGuiApplication::allWindows().contains(window);
}

bool KeysHeldBack::isOurs(QObject *object) const
{
    if (!object)
        return false;
    if (object->isWindowType())
        return isOurWindow(static_cast<QWindow *>(object));
    // A widget of any of this program's windows.
    return object->isWidgetType();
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
        m_wasActive = true;
    } else if (m_wasActive) {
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
        release();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
