#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// A program's window may come forward by itself and take the keyboard: the
// job manager's when the dashboard asks for it (a second start of the
// dashboard, a launcher) or as it tells of its lost link. (The dashboard's
// window, coming forward as a job comes in, leaves the keyboard with another
// program's window that has it.) The operator may be
// typing in another program at that moment: the keys that follow were meant
// for it, and in the window's dialogs they would rename, save, send on or
// print a job without the operator seeing it. While such a window has not
// been gone to (a click or a touch in it, or the operator leaving it and
// coming back), its keys are held back, and so are those of the messages
// and questions the program shows meanwhile. A window that comes forward while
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

    // The process whose windows count as this program's own (the job
    // manager's dashboard: a window brought forward by a click there takes
    // its keys); 0 for none.
    void setPartnerProcess(qint64 processId) { m_partner = processId; }

    // Whether another program's window holds the keyboard (X only: other
    // platforms answer false); the partner's windows are not another's.
    static bool keyboardWithAnotherProgram(const QWidget *ours, qint64 partner = 0);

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
    qint64 m_partner = 0;
};
