#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QObject;
class QQuickItem;
class QQuickWindow;

// One value of the dialog-type enumeration as a program opens it: in the
// frame's primary or secondary area, a secondary one over the primary
// dialog it is opened from.
struct DialogCase
{
    int type = 0;
    QString name;
    bool secondary = false;
    int host = 0;       // the primary dialog type it is opened from, 0 for none
    bool hasFile = true; // a dialog file exists for the type
};

// How GoogleTest names a case in its messages.
void PrintTo(const DialogCase &c, std::ostream *out);

// Every value of the enumeration but DialogNone, in order.
std::vector<DialogCase> dialogCases();
// A test name for a case: its number and its enumerator ("26_DialogEditNewJob").
std::string dialogCaseName(const DialogCase &c);

// The script errors and QML warnings among log lines.
QStringList qmlProblems(const QStringList &lines);

// Drives the dialog frame of a program's real scene as the operator and the
// program do: requests go to the scene's root (showPrimaryDialog /
// showSecondaryDialog), buttons are clicked in the window, Escape is the
// root's qmlEscapePressed.
class DialogFrameDriver
{
public:
    DialogFrameDriver(QQuickWindow *window, QQuickItem *root, QObject *frame);

    // Shows the case's dialog (its host first) and waits until its area is
    // visible; the dialog item, or null with the reason in `why`.
    QQuickItem *open(const DialogCase &c, QString *why);
    // Closes the area through its Cancel (or Close) button, through Escape
    // when it shows none; true when the area closed. `how` tells which.
    bool close(bool secondary, QString *how);
    // No request waits in the frame's queues.
    bool idle() const;
    // Closes whatever is still open (secondary first) and waits until the
    // frame has let go of it.
    void closeAll();
    // The frame's area item ("primaryArea" / "secondaryArea").
    QQuickItem *area(bool secondary) const;
    // The visible button of that object name in an area, or null.
    QQuickItem *areaButton(bool secondary, const QString &objectName) const;
    // The buttons the area shows for the dialog that lead nowhere: a button
    // whose function the dialog does not have, or a Save As (enabled or not)
    // with no save-as dialog behind it.
    QStringList deadButtons(const DialogCase &c, QQuickItem *dialog) const;
    // The pointer moved to the middle of the item and a left click there,
    // once it stands where the window draws it (settledOnScreen); none when
    // it went meanwhile.
    void click(QQuickItem *item) const;
    // The same at a point of the item (in its own coordinates).
    void clickAt(QQuickItem *item, const QPointF &point) const;
    // A click on the item whose release returns as soon as it is handled:
    // what it started in the background (a save) is still on its way, as
    // when the operator's next action is already waiting behind the click.
    void clickAndGoOn(QQuickItem *item) const;
    void escape() const;
    // Saves what the window shows under test-artifacts/<area>/<name>.png; the path.
    QString screenshot(const QString &folder, const QString &name) const;
    int shownType(bool secondary) const;

private:
    // The pointer moved onto the item (see click); where it stands, or none
    // when the item went meanwhile.
    std::optional<QPoint> pointerOnto(QQuickItem *item, const QPointF &point) const;

    QQuickWindow *m_window;
    QQuickItem *m_root;
    QObject *m_frame;
};

// The first item below `from` (itself included) with that object name.
QQuickItem *findItem(QQuickItem *from, const QString &objectName);

// Every visible item of that object name below `from`, in tree order (an
// item inside a hidden one is not visible).
void visibleNamed(QQuickItem *from, const QString &name, QList<QQuickItem *> &out);

// The visible entry showing `text` in the list of a drop-down's open popup
// (its "text", or that of a text item of its own), or null.
QQuickItem *popupEntry(QObject *popup, const QString &text);

// The item once it stands where the window draws it; the item itself (null
// if it went meanwhile). Layouts place their items in the polish that comes
// just before a frame is drawn, and slides move them frame by frame: until
// then an item can still lie where it stood while hidden, under or over
// others, and a click there lands on whatever is on top. So the window is
// made to draw, and the item has settled once two frames drawn one after
// the other show it at the same place and size. A window that draws nothing is
// waited for no longer than `timeoutMs`.
QQuickItem *settledOnScreen(QQuickItem *item, int timeoutMs = 10000);
