#pragma once

// The operator's steps in the job manager that the road's other test files
// take as the road's own tests take them: jobs printed into the suite and
// made jobs of the library, the job edit dialog opened through the dialog
// frame, tools typed into, Quick Print clicked, and the print files the
// road's machine got decoded. Defined with the road's steps in
// test_operator_road.cpp.
#include "roadshared.h"

#include "common/database/config.h"
#include "tests/support/dialogframedriver.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class MainWindowJM;
class QmlJobModel;
class QObject;
class QQuickItem;

// A job the dashboard stored from a print into the suite.
struct StoredJob {
    int id = -1;
    QString name;
    QString tableSize; // the machine table the job was placed on
    QByteArray drawing; // the job's SVG as stored
};

// The job edit dialog of a job opened as the operator opens it, with its
// display, its tools panel, the display's state and its units per inch.
struct OpenedEditor {
    QQuickItem *dialog = nullptr, *display = nullptr, *tools = nullptr;
    QObject *info = nullptr;
    double perInch = 0;
};

// The engraved rows' box and the cut's box, in points.
struct Printed {
    QRectF engraved, cut;
    qint64 dots = 0, boxDots = 0;
    size_t strokes = 0;
    QStringList problems;
};

// A drawing of a square and its frame on a letter page printed into the
// suite, its paths found, and the laser that prints through the raw queue.
struct DrawnJob {
    StoredJob stored;
    QStringList filled, stroked;
    QRectF square, frame;
    int machineId = 0;
};

// The operator at the job manager's window: clicks, typing and screenshots
// through its dialog frame.
struct JobManagerOperator {
    JobManagerOperator();
    MainWindowJM *window = nullptr;
    DialogFrameDriver d;

    void shot(const QString &step);
    bool click(const QString &name);
    bool typeInto(const QString &name, const QString &text);
    bool pageShown(const char *name);
    bool chooseFirstCo2Laser();
    bool finishWithName(const QString &name);
};

namespace RoadSteps {

// The job name of a print file and its engraving's left edge in points.
struct Arrived {
    QString name;
    double left = -1;
    qint64 dots = 0;
    size_t strokes = 0; // cut paths
    bool whole = false; // one end-of-job line, no decoding problems
    QStringList problems;
};
Arrived arrived(const std::string &bytes);

// The print file the machine got for the next print of job `name`, kept as
// a test artefact; empty when none came.
struct NextPrint {
    size_t sent = RoadShared::received().size();
    int logged = RoadShared::dashboardOutput().size();
    QByteArray take(const QString &name, const QString &keepAs);
};

// A switch of the job manager's settings as a test sets it, put back as it
// was once the test ends.
template <bool (Config::*Get)() const, bool (Config::*Set)(bool)>
struct SettingAsSet {
    Config &config = Config::inst();
    const bool was = (config.*Get)();
    ~SettingAsSet() { (config.*Set)(was); }
    bool set(bool on) { return (config.*Set)(on); }
};
// "Close after print" and "close after save".
using CloseAfterPrint = SettingAsSet<&Config::autoCloseAfterPrintJM, &Config::setAutoCloseAfterPrintJM>;
using CloseAfterSave = SettingAsSet<&Config::autoCloseAfterSaveJM, &Config::setAutoCloseAfterSaveJM>;

// The centering the machine gets, in its dots: the point the laser's
// position stands for (x, y) and the top-left corner of the work (left,
// top); nothing when the print leaves that out.
struct Centering {
    bool on = false;
    std::optional<QPointF> point, corner;
};
Centering centeringIn(const QByteArray &file);
// The visible field of that object name (a titled text row) in the dialog.
QQuickItem *visibleRow(const OpenedEditor &e, const QString &name);
// Text typed into a titled text row as the operator types it: a click in
// its field, everything there selected and replaced, and Tab to leave it.
::testing::AssertionResult typeIntoRow(JobManagerOperator &op, const OpenedEditor &e, const QString &name,
                                       const QString &text);
// A tab of the job edit dialog clicked; true once it shows.
bool showEditTab(JobManagerOperator &op, const OpenedEditor &e, int index);

// The editor's view scale as the operator sees it: window pixels per inch
// of the drawing.
double pixelsPerInch(const OpenedEditor &e);
// Ctrl+U until nothing selected is a group any more, then Ctrl+A.
::testing::AssertionResult ungroupAll(JobManagerOperator &op, const OpenedEditor &e);
// The objects of a stored process page ("<object id=.../>" each).
QString objectsOf(const QStringList &ids);

MainWindowJM *jobManager();
// The machine added through "Add Laser System" (0 before), made current.
int shopLaserId();
bool makeCurrentMachine(int machineId);

StoredJob printPostScriptIntoTheSuite(const QString &fileName, const QByteArray &postScript, const QString &title,
                                      const QStringList &options = {});

// The Letter page of a filled square and its stroked frame that the road's
// edits print.
QByteArray drawingOnLetter();
// That PostScript printed into the suite, its paths found.
void printTheDrawingIntoTheSuite(const QString &fileName, const QString &title, DrawnJob &job, const QByteArray &postScript);

// That drawing printed in and made a job of the library with an engrave
// process for its filled and a vector process for its stroked paths.
void libraryJobOfTheDrawing(const QString &fileName, const QString &title, DrawnJob &job, int *jobId);
// The road's drawing printed in as `name` and made a job of the library with
// a big picture in its square, which every save encodes anew: a save of it
// takes a while. Noisy, the picture is of pixels at random (its file as large
// as its pixels: some eight megabytes).
void slowSavingJob(const QString &name, DrawnJob &job, int *jobId, bool noisy = false);
int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QStringList &filled,
                  const QStringList &stroked);
int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QString &processes);

void pathIds(const QByteArray &svg, QStringList *filled, QStringList *stroked, int onPage = -1);
QRectF drawingBounds(const QByteArray &svg, const QStringList &ids);
QStringList imageIds(const QByteArray &svg);
QByteArray savedDrawing(int jobId);

::testing::AssertionResult openTheEditor(JobManagerOperator &op, int jobId, OpenedEditor &e);
::testing::AssertionResult selectEverything(JobManagerOperator &op, const OpenedEditor &e);
::testing::AssertionResult moveAllAcross(JobManagerOperator &op, const OpenedEditor &e, double centreX, QRectF *before);
::testing::AssertionResult clickQuickPrint(JobManagerOperator &op, const OpenedEditor &e);
// Save clicked in the job edit dialog; true once the dialog has closed.
::testing::AssertionResult saveAndClose(JobManagerOperator &op);
// The job list's tab clicked until the list shows its Quick Print.
::testing::AssertionResult showTheJobList(JobManagerOperator &op);
// The job chosen in the job list, and the list's Quick Print once it can be
// clicked.
::testing::AssertionResult listQuickPrintFor(JobManagerOperator &op, QmlJobModel *list, int jobId,
                                             QQuickItem **quickPrint);
// The row of the job in the job manager's job list; -1 when it is not listed.
int listedRow(QmlJobModel *list, int jobId);
QRectF shownSelection(const OpenedEditor &e);
// Where a point of the drawing (inches) is on the window.
QPointF windowPointOf(const OpenedEditor &e, const QPointF &inches);
::testing::AssertionResult fitToContent(JobManagerOperator &op, const OpenedEditor &e);
// The page of that index shown by a click on its tab.
bool showPageByItsTab(JobManagerOperator &op, const OpenedEditor &e, int index);
// The boxes (points) of the pen strokes of the print files, left to right.
std::vector<QRectF> cutBoxes(const std::vector<QByteArray> &files, QStringList *problems);
bool typeIntoTool(JobManagerOperator &op, QQuickItem *tools, const char *name, double value);
// The mark of the origin grid at that place (0 the top left corner, 4 the
// centre, 8 the bottom right corner) clicked; true once the position fields
// are of that corner.
bool chooseOriginCorner(JobManagerOperator &op, const OpenedEditor &e, int corner);
// The tools panel's width and height unlinked (its link button clicked
// when they are linked).
::testing::AssertionResult sizesUnlinked(JobManagerOperator &op, const OpenedEditor &e);
// The selection turned by typing the angle into the tools panel, once the
// editor holds it so.
::testing::AssertionResult turnByTheAngleField(JobManagerOperator &op, const OpenedEditor &e, double degrees);
// A process card of the preview opened (shown with its details) by a click
// on its header, where the card opens; one already open is left as it is.
::testing::AssertionResult openProcessCard(JobManagerOperator &op, QQuickItem *card);
// The display's context menu opened by a right click at `at` (a window
// point) and the entry `entry` of its submenu `submenu` clicked, as the
// operator chooses there; the entries the submenu offered, or what went
// wrong in brackets.
QStringList chooseInContextMenu(JobManagerOperator &op, const QPoint &at, const QString &submenu, const QString &entry);
void displayKey(JobManagerOperator &op, const OpenedEditor &e, Qt::Key key,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The slider of the process value of that title on the Processes tab.
QQuickItem *processValueSlider(const OpenedEditor &e, const QString &title);
// The slider of the value row of that title below `from` (a process's
// values in any dialog), or null.
QQuickItem *valueSliderIn(QQuickItem *from, const QString &title);
// The value of the process in that row of the Processes tab set as the
// operator sets it: the row clicked, then the slider of that title at that
// fraction of its track; the value the process then holds (its `column`),
// -1 when none.
double setProcessValueByClick(JobManagerOperator &op, const OpenedEditor &e, int row, const QString &title,
                              const QString &column, double fraction);
// The first visible text field below the item (a titled row's field).
QQuickItem *textInputIn(QQuickItem *row);
// Text typed into that field of `row` as the operator types it: a click in
// it, everything there selected and replaced, and Tab to leave it; then
// `row` shows the text. The field is clicked once, where it stands on
// screen: a click that missed may have opened a drop-down under it, and
// another would choose in that.
::testing::AssertionResult typeIntoField(JobManagerOperator &op, QQuickItem *row, QQuickItem *input, const QString &text);
// The input clicked, its text selected and replaced by typing `text`, and
// left with Tab (what the field then shows is its own).
::testing::AssertionResult typeKeys(JobManagerOperator &op, QQuickItem *input, const QString &text);
// A value of the process in that row of the job edit dialog's process model.
QString processValue(const OpenedEditor &e, int row, const QString &column);
// The engrave process split by "Color" on the Processes tab as the operator
// splits it; the rows of the engrave processes for red and for blue.
::testing::AssertionResult splitTheEngraveProcessByColour(JobManagerOperator &op, const OpenedEditor &e, int *redRow,
                                                          int *blueRow);
// The box (points) of the dots a print file engraves at each power.
std::map<double, QRectF> engravedByPower(const QByteArray &file, QStringList *problems);

// The visible item of that name below `from`, once it stands still; null
// when none shows within ten seconds.
QQuickItem *shownBelow(QQuickItem *from, const QString &name);
// The visible item of that name below `from` whose "text" (or, for a group
// row, "name") is `text`, once it stands still.
QQuickItem *shownWithText(QQuickItem *from, const QString &name, const QString &text);
// The item brought into its scroll area's view by the wheel over the area
// (the nearest one it lies in, or the one given).
bool scrolledTo(JobManagerOperator &op, QQuickItem *item, QQuickItem *area = nullptr);
// The field (found anew for each try) clicked until it holds the keyboard
// focus: a click that gave none is told on the error stream (what holds the
// focus, what lies where the field is drawn) and made once more.
::testing::AssertionResult clickedIntoFocus(JobManagerOperator &op, const std::function<QQuickItem *()> &field);
// A number or text typed into that field of a dialog as the operator types it.
::testing::AssertionResult typeInto(JobManagerOperator &op, QQuickItem *dialog, const QString &name, const QString &text);
// An entry of a drop-down of a dialog chosen as the operator chooses it:
// the box clicked, then the entry of that text in its list.
::testing::AssertionResult choose(JobManagerOperator &op, QQuickItem *dialog, const QString &name, const QString &text);
// A drawing's user units per inch.
double unitsPerInch(const QByteArray &svg);
// The job list's tab clicked; the scene's root.
QQuickItem *jobListShown(JobManagerOperator &op);
// The job's folder and group as stored ("folder,group").
std::string storedPlace(int jobId);
// A folder of the job list with one subfolder, stored as the folder column
// stores them; false when either is not stored.
bool addJobFolder(const QString &name, const QString &subfolderName, int *folderId, int *subfolderId);

// Machines added to the database behind both programs' backs: the dashboard
// is told to read its machine list again, and the job manager reads its own
// (defined with the print burst road).
void bothProgramsReadTheMachinesAgain();
// A machine like the shop's laser, printed to directly at the address.
int directMachine(const QString &name, const QString &address);
// A copy of a row of the library under another name, with copies of its
// settings and drawing rows, removed once its print has been sent.
int copyOfLibraryJob(int jobId, const QString &name);

// The job list's steps (defined with the job list road).
// The names of the jobs of the list, top to bottom (folder rows left out).
QStringList listedNames(QmlJobModel *list);
// The row of the list view that shows the job, once it is shown.
QQuickItem *rowItemOf(QmlJobModel *list, int jobId);
// The job's row of the list view clicked, as the operator chooses a job.
::testing::AssertionResult clickTheRowOf(JobManagerOperator &op, QmlJobModel *list, int jobId);
// A turn of the mouse wheel over a point of the window (a notch up for a
// positive delta), stamped as a mouse's events are: a list reads its flick
// from the time between turns, and refuses turns that come with no time
// passed since the last (a wheel event without a time has time 0).
void turnTheWheel(QWindow *window, const QPointF &at, int delta);
// A header button of the job list clicked once it can be.
::testing::AssertionResult clickListButton(JobManagerOperator &op, const char *name);
// The group of that name of the shown folder opened by a click on its bar.
::testing::AssertionResult openTheGroup(JobManagerOperator &op, QQuickItem *root, const QString &name);
// Jobs of one group of a folder of their own, each with the road's drawing
// shifted to the right by its own amount (points).
struct ShelvedJobs {
    DrawnJob drawn;
    int folder = 0;
    std::map<QString, double> shiftOf;
    std::map<QString, int> idOf;
};
void shelveJobs(const QString &folderName, const QString &groupName, const std::vector<std::pair<QString, double>> &jobs,
                ShelvedJobs *out);
// The job list shown with the jobs' folder clicked in the folder column and
// their group opened, every job listed; the scene's root.
QQuickItem *showTheShelf(JobManagerOperator &op, const QString &folderName, const QString &groupName,
                         const ShelvedJobs &jobs);
// A row dragged by the pointer onto `target` and let go there.
::testing::AssertionResult dragRowOnto(JobManagerOperator &op, QQuickItem *row, QQuickItem *target, bool upperHalf);

std::vector<QByteArray> printOf(const QString &name, size_t before, int logged, size_t pages = 1);
// What the machine got (a print file of the road's drawing) cuts the frame
// once and engraves the square, both moved by `shift` (points).
void expectFrameAndSquareMoved(const QByteArray &file, const DrawnJob &job, const QPointF &shift);
Printed printed(const QByteArray &file);
QList<double> valuesIn(const QByteArray &file, const QString &pattern);
void expectSameBox(const char *what, const QRectF &got, const QRectF &expected, double tolerance);
bool sameRect(const QRectF &a, const QRectF &b, double tolerance);
std::string inches(const QRectF &r);

} // namespace RoadSteps
