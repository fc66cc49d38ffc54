#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// A main window whose scene is a view of its own inside it (a native child
// window) may be given the keyboard itself rather than its scene: a window
// manager handing it back as another window closes or goes away, the
// keyboard set on the main window by another program, a message or the
// other program's window closing. The view then has no keyboard and the
// field that had it (its focus frame gone) takes no keys until a click. The
// widgets ask the view to take the keyboard, but the X server refuses that
// request when it bears the time of an event older than the change of the
// keyboard, which is the usual case when no click came with it. Each time
// the main window itself holds the keyboard, this passes it on to the view,
// where the scene gives it back to the item that had it.
class KeyboardToScene : public QObject
{
    Q_OBJECT

public:
    KeyboardToScene(QWidget *mainWindow, QWindow *view, QObject *parent = nullptr);

private:
    void followFocus(QWindow *focus);
    void passOn();

    QPointer<QWidget> m_mainWindow;
    QPointer<QWindow> m_view;
};
