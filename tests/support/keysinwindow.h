#pragma once

// Keys sent to a program's window as the operator types them. Under X,
// another program's window may come in front and take the keyboard (the
// dashboard's, as a job comes in): the window that had it is deactivated,
// its scene drops the keyboard focus, and keys sent to it reach nothing.
// The operator then goes back to the window before the next key; once it is
// active again, the item that had the keyboard in it has it again.
#include <QString>
#include <QWindow>
#include <QtTest/QTest>

namespace KeysInWindow {

// Gives the window's top-level window the keyboard, as a window manager
// does when the operator clicks into it (the tests' X server runs none, and
// a program's own request is refused when another program took the keyboard
// at a later time than the last event the asking program saw), and waits
// until the window is active.
void backTo(QWindow *window);

inline void keyClick(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    backTo(window);
    QTest::keyClick(window, key, modifiers);
}

inline void keyClick(QWindow *window, char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    backTo(window);
    QTest::keyClick(window, key, modifiers);
}

inline void keyPress(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    backTo(window);
    QTest::keyPress(window, key, modifiers);
}

inline void keyRelease(QWindow *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    backTo(window);
    QTest::keyRelease(window, key, modifiers);
}

inline void sendKeyEvent(QTest::KeyAction action, QWindow *window, Qt::Key key, const QString &text,
                         Qt::KeyboardModifiers modifiers)
{
    backTo(window);
    QTest::sendKeyEvent(action, window, key, text, modifiers);
}

} // namespace KeysInWindow
