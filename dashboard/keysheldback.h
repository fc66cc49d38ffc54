#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// The dashboard's window comes forward by itself when a job comes in, and
// takes the keyboard. The operator may be typing in another program at that
// moment (the job manager, most often): the keys that follow were meant for
// it, and in the new-job dialog they would rename, send on or print the job
// that just came in without the operator seeing it. While such a window has
// not been gone to (a click or a touch in it, or the operator leaving it and
// coming back), its keys are held back. A window that comes forward while
// the keyboard is with no other program's window takes its keys as before.
class KeysHeldBack : public QObject
{
    Q_OBJECT

public:
    KeysHeldBack(QWidget *mainWindow, QWindow *view, QObject *parent = nullptr);
    ~KeysHeldBack() override;

    // Called as the window comes forward by itself, before it asks for the
    // keyboard: holds its keys when another program's window has it.
    void holdIfKeyboardElsewhere();
    void release();
    bool holding() const { return m_holding; }

    // Whether another program's window holds the keyboard (X only: other
    // platforms answer false).
    static bool keyboardWithAnotherProgram(const QWidget *ours);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOurs(QObject *object) const;
    bool isOurWindow(QWindow *window) const;
    void followFocus(QWindow *focus);

    QPointer<QWidget> m_mainWindow;
    QPointer<QWindow> m_view;
    bool m_holding = false;
    bool m_wasActive = false;
    bool m_leftIt = false;
    bool m_told = false;
};
