// The job manager's scene as the operator meets it, in its main window built
// over private databases: every value of the dialog-type enumeration opened
// through the scene's dialog frame (a visible dialog appears, its Cancel or
// Close closes it, no QML warning is logged, every text shown has room at
// the window's default size; screenshots under test-artifacts/dialogs), the camera calibration flow from the machine
// tab's "Camera System" button, the operator's way to add a machine, and a
// sweep that clicks every enabled control of the four tabs and the job edit
// dialog's pages.
#include "common/database/databasenames.h"
#include "common/database/dblibrary.h"
#include "common/database/machinetable.h"
#include "common/dialogtypes.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/machine-control/serial/k5.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/common/machine-control/mdns/mdnstestpackets.h"
#include "tests/job-manager/k5paneltestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/textfit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QPointer>
#include <QColor>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSet>
#include <QSizeF>
#include <QWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <iostream>
#include <optional>

namespace {

QObject *frame()
{
    return root()->property("dialogFrame").value<QObject *>();
}

// The window shown with a camera machine and its job selected, once.
DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    Program &p = program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    // The job has a drawing, so that its dialogs have processes to show.
    EXPECT_TRUE(giveTheJobItsDrawing());
    // The recent-changes notice of the first start is closed.
    emit window().signal_cancelCurrentDialog();
    addRow(DBMain::inst().machineTable(), {{"Name", "Shop laser"},
                                           {"Type", int(Machine::SORVEK_32_R7)},
                                           {"IPAddress", "127.0.0.1"},
                                           {"CameraEnabled", 1}});
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
    QObject *tabView = root()->property("tabView").value<QObject *>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tabView->property("tabCount").toInt() == 4; }, 5000));
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *jobs = lists->jobsModel();
    // A closed group lists no items: the group holding the job opens first.
    auto selectJob = [&] {
        for (int i = 0; i < jobs->count(); ++i)
            if (!jobs->isFolderRow(i) && jobs->dataAtIndex(i, "ID").toInt() == p.jobId) {
                jobs->selectItem(i);
                return true;
            }
        return false;
    };
    if (!selectJob())
        for (int g = 0; g < jobs->count(); ++g)
            if (jobs->isFolderRow(g)) {
                jobs->selectItem(g);
                break;
            }
    EXPECT_TRUE(selectJob() || jobs->currentItemId() == p.jobId);
    // The job manager's default size: its minimum on a screen that has room.
    window().showNormal();
    window().resize(994, 660);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    instance = std::make_unique<DialogFrameDriver>(window().view(), root(), frame());
    return *instance;
}

// The frame's buttons an area shows, left to right; the gap before Back or
// Next is marked "|".
QStringList shownButtons(QQuickItem *area)
{
    QQuickItem *row = findItem(area, QStringLiteral("dialogButtonRow"));
    if (!row)
        return {QStringLiteral("no button row")};
    QList<QPair<double, QString>> shown;
    for (QQuickItem *child : row->childItems()) {
        if (!child->isVisible())
            continue;
        QString name = child->objectName();
        if (name == QLatin1String("printButtonHolder"))
            name = QStringLiteral("printButton");
        else if (name == QLatin1String("stepSpacer"))
            name = QStringLiteral("|");
        shown << qMakePair(child->mapToScene(QPointF(0, 0)).x(), name);
    }
    std::sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList names;
    for (const auto &s : shown)
        names << s.second;
    return names;
}

class JobManagerDialogs : public ::testing::TestWithParam<DialogCase>
{
};

} // namespace

TEST_P(JobManagerDialogs, OpensThroughTheFrameShowsADialogAndClosesWithoutWarnings)
{
    DialogFrameDriver &d = driver();
    const DialogCase c = GetParam();
    d.closeAll();
    LogCapture log;
    if (!c.hasFile) {
        // Nothing to show: the request is dropped and the scene stays usable.
        QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, c.type), Q_ARG(QVariant, QVariant()));
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("No dialog file for dialog type")), 3000);
        EXPECT_EQ(d.shownType(false), DialogTypes::DialogNone);
        EXPECT_EQ(window().manager()->openDialog(), DialogTypes::DialogNone);
        EXPECT_FALSE(qobject_cast<QQuickItem *>(frame())->isVisible());
        // A second request is not taken for one already shown.
        log.clear();
        QMetaObject::invokeMethod(root(), "showPrimaryDialog", Q_ARG(QVariant, c.type), Q_ARG(QVariant, QVariant()));
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("No dialog file for dialog type")), 3000);
        return;
    }
    DialogCase request = c;
    if (c.type == DialogTypes::DialogEditProcessQuery) {
        // As a process card asks for it: its process is made current first,
        // and the operator agrees to edit a query that is not a simple one.
        DialogCase host;
        host.type = c.host;
        QString why;
        ASSERT_TRUE(d.open(host, &why)) << why.toStdString();
        QQmlExpression ready(window().view()->rootContext(), nullptr,
                             QStringLiteral("typeof jobSettings_processes !== 'undefined' && jobSettings_processes !== null "
                                            "&& jobSettings_processes.count > 0"));
        ASSERT_EVENTUALLY(ready.evaluate().toBool(), 5000);
        QQmlExpression current(window().view()->rootContext(), nullptr,
                               QStringLiteral("jobSettings_processes.currentIndex = 0"));
        current.evaluate();
        ASSERT_FALSE(current.hasError()) << current.error().toString().toStdString();
        request.host = 0;
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    }
    QSignalSpy cancels(&window(), &MainWindowJM::signal_cancelCurrentDialog);
    QSignalSpy closes(frame(), SIGNAL(closePrimaryDialog()));
    QSignalSpy types(frame(), SIGNAL(primaryDialogChanged()));
    QString why;
    QQuickItem *dialog = d.open(request, &why);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    ASSERT_TRUE(dialog) << why.toStdString() << " cancels " << cancels.count() << " closes " << closes.count() << " type changes " << types.count()
                        << " type " << d.shownType(false) << " item " << (frame()->property("primaryItem").value<QObject *>() != nullptr)
                        << " area " << d.area(false)->isVisible() << "\n"
                        << log.lines().join("\n").toStdString();
    QQuickItem *area = d.area(c.secondary);
    // Measured at the size the frame settles at, not while it grows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !area->property("settling").toBool(); }, 3000));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_GE(area->width(), 150);
    EXPECT_GE(area->height(), 100);
    EXPECT_FALSE(area->property("title").toString().isEmpty() && dialog->property("title").toString().isEmpty()
                 && !dialog->property("fillParent").toBool())
        << "a framed dialog without a title";
    // The frame mirrors the dialog's template properties.
    const char *mirroredTitle = c.secondary ? "secondaryTitle" : "primaryTitle";
    const QString title = dialog->property("title").toString();
    EXPECT_EQ(frame()->property(mirroredTitle).toString(), title);
    EXPECT_EQ(frame()->property(c.secondary ? "secondaryDialogWidth" : "primaryDialogWidth").toInt(),
              dialog->property("dialogWidth").toInt());
    // Every button shown leads somewhere.
    EXPECT_TRUE(d.deadButtons(c, dialog).isEmpty()) << d.deadButtons(c, dialog).join(", ").toStdString();
    // The frame's buttons stand in their one order, Back and Next set apart,
    // each at least 100 wide.
    {
        static const QStringList order{"printButton", "saveButton", "saveAsButton", "cancelButton", "removeButton",
                                       "|", "previousButton", "nextButton"};
        const QStringList shown = shownButtons(area);
        int last = -1;
        for (const QString &name : shown) {
            const int at = order.indexOf(name);
            EXPECT_GT(at, last) << shown.join(", ").toStdString();
            last = at;
        }
        EXPECT_EQ(shown.contains("|"), shown.contains("previousButton") || shown.contains("nextButton"))
            << shown.join(", ").toStdString();
        for (const QString &name : shown)
            if (name != "|")
                EXPECT_GE(d.areaButton(c.secondary, name) ? d.areaButton(c.secondary, name)->width() : 100.0, 100.0) << name.toStdString();
    }
    // A framed dialog stands in the blue frame with its black edge, its
    // content on white.
    if (QQuickItem *frameRect = findItem(area, QStringLiteral("dialogBorderFrame"));
        frameRect && frameRect->parentItem()->property("showBackground").toBool()) {
        const QObject *colors = window().view()->rootContext()->contextProperty("colors").value<QObject *>();
        ASSERT_TRUE(colors);
        EXPECT_EQ(frameRect->property("color").value<QColor>(), colors->property("talvexBlue").value<QColor>());
        EXPECT_EQ(frameRect->property("border").value<QObject *>()->property("color").value<QColor>(),
                  colors->property("black").value<QColor>());
        QQuickItem *content = findItem(area, QStringLiteral("dialogContentBackground"));
        ASSERT_TRUE(content);
        EXPECT_TRUE(content->isVisible());
        EXPECT_EQ(content->property("color").value<QColor>(), QColor(Qt::white));
    }
    // The frame told the dialog where it is.
    EXPECT_EQ(dialog->property("frameX").toInt(), int(area->x()));
    EXPECT_EQ(dialog->property("frameY").toInt(), int(area->y()));
    EXPECT_FALSE(d.screenshot(QStringLiteral("dialogs"), QStringLiteral("jobmanager-%1").arg(QString::fromStdString(dialogCaseName(c)))).isEmpty());
    // At the window's default size every text shown has room.
    EXPECT_EQ(window().view()->size(), QSize(994, 660));
    QStringList open;
    const QStringList unfit = textFitLines(area, QString::fromStdString(dialogCaseName(c)), &open);
    if (!open.isEmpty())
        std::cout << "known, not mended yet:\n" << open.join("\n").toStdString() << std::endl;
    EXPECT_TRUE(unfit.isEmpty()) << unfit.size() << " texts without room:\n" << unfit.join("\n").toStdString();
    // An empty library to import from names what it lacks.
    if (QQuickItem *empty = findItem(dialog, QStringLiteral("noImports")))
        EXPECT_EQ(empty->property("text").toString(), c.type == DialogTypes::DialogImportJobSettings
                                                           ? "There are no job settings to be imported."
                                                           : "There are no materials to be imported.");
    // The scene reports the open dialog as the main window reads it.
    EXPECT_EQ(c.secondary ? window().manager()->secondDialog() : window().manager()->openDialog(), c.type);
    QString how;
    EXPECT_TRUE(d.close(c.secondary, &how)) << how.toStdString();
    d.closeAll();
    EXPECT_EQ(window().manager()->openDialog(), DialogTypes::DialogNone);
    // Once the dialog is gone its values stay frozen in the frame (the video
    // view's title follows the area's type, which changes as it closes).
    if (c.type != DialogTypes::DialogOverheadVideo && c.type != DialogTypes::DialogLensVideo)
        EXPECT_EQ(frame()->property(mirroredTitle).toString(), title);
    // The new-job dialog here is an ordinary job's: it leaves the job where it is.
    if (c.type == DialogTypes::DialogEditNewJob)
        EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(),
                                 QStringLiteral("SELECT FolderID FROM Jobs WHERE ID = %1;").arg(program().jobId)),
                  "0");
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << "closed by " << how.toStdString() << "\n" << problems.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryType, JobManagerDialogs, ::testing::ValuesIn(dialogCases()),
                         [](const ::testing::TestParamInfo<DialogCase> &info) { return dialogCaseName(info.param); });

namespace {

QQuickItem *named(const char *name, QQuickItem *from = nullptr)
{
    return findItem(from ? from : root(), QString::fromLatin1(name));
}

// Shows the tab at that index of the main view.
void showTab(int index)
{
    QObject *tabView = root()->property("tabView").value<QObject *>();
    tabView->setProperty("currentTab", index);
    QTest::qWaitFor([&] { return tabView->property("currentTab").toInt() == index; }, 2000);
}

// Clicks the visible, enabled item of that name below `from`.
void clickNamed(DialogFrameDriver &d, const char *name, QQuickItem *from = nullptr)
{
    QQuickItem *item = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        item = named(name, from);
        return item && item->isVisible() && item->isEnabled() && item->width() > 0;
    }, 5000)) << name;
    // Layouts place their items on the next polish and views slide: the
    // control is clicked where it stands on screen (a tenth of a second
    // without a move proves nothing on a busy machine that drew no frame).
    ASSERT_TRUE(settledOnScreen(item)) << name << " went while it settled";
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    EXPECT_TRUE(QRectF(0, 0, window().view()->width(), window().view()->height()).contains(centre))
        << name << " lies outside the window at " << centre.x() << "," << centre.y();
    d.click(item);
}

void clickAreaButton(DialogFrameDriver &d, bool secondary, const char *name)
{
    QQuickItem *button = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (button = d.areaButton(secondary, QString::fromLatin1(name))); }, 5000))
        << name;
    d.click(button);
}

void typeInto(DialogFrameDriver &d, const char *name, const QString &text)
{
    K5PanelTest::typeKeysInto(d, name, text);
}

// The wizard's pages slide in: controls are clicked once they stand still.
void wizardSettled()
{
    QQuickItem *stack = named("addLaserStack");
    if (stack)
        QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 5000);
}

void waitForPage(const char *name)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return named(name) && named(name)->isVisible(); }, 5000)) << name;
    wizardSettled();
}

// The first shown choice button below `from` whose object name starts with
// the prefix, "Not Installed" (value 0) and the "Other" drop-down left out.
QQuickItem *firstChoice(QQuickItem *from, const QString &prefix)
{
    for (QQuickItem *child : from->childItems()) {
        const QString name = child->objectName();
        if (name.startsWith(prefix) && name != prefix + "other" && name != prefix + "0" && child->isVisible())
            return child;
        if (QQuickItem *found = firstChoice(child, prefix))
            return found;
    }
    return nullptr;
}

// The texts a person sees below an item (shown text items), in tree order.
QStringList shownTexts(QQuickItem *from)
{
    QStringList texts;
    if (!from || !from->isVisible() || from->opacity() == 0)
        return texts;
    if (from->inherits("QQuickText") && !from->property("text").toString().isEmpty())
        texts << from->property("text").toString();
    for (QQuickItem *child : from->childItems())
        texts << shownTexts(child);
    return texts;
}

// A "debug.ini" with these lines, read from the working folder, for as long
// as the object lives; the folder is the test's own.
class DebugIni
{
public:
    explicit DebugIni(const QByteArray &lines) : m_previous(QDir::currentPath())
    {
        QFile file(m_dir.filePath(QStringLiteral("debug.ini")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size());
        file.close();
        EXPECT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    ~DebugIni() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The shop's machine of the window made the current one again.
void selectShopLaser()
{
    Machines &machines = Machines::inst();
    for (int i = 0; i < machines.count(); ++i)
        if (machines.dataAtIndex(i, QStringLiteral("Name")).toString() == QLatin1String("Shop laser"))
            machines.setCurrentIndex(i, true, false);
}

// Typed over what a field holds, as the operator does: a click into it,
// everything selected, then the keys.
void typeOver(DialogFrameDriver &d, QQuickItem *field, const char *text)
{
    d.click(field);
    QTest::keySequence(window().view(), QKeySequence::SelectAll);
    for (const char *ch = text; *ch; ++ch)
        QTest::keyClick(window().view(), *ch);
}

} // namespace

// The machine tab's "Camera System" opens the calibration dialog; each
// calibration is started there and led on by "Proceed" in the camera
// calibration dialog on top of it, whose Cancel aborts the camera process.
TEST(JobManagerCalibration, CameraSystemLeadsThroughBothCalibrations)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    QmlManager *manager = window().manager();
    QSignalSpy aborts(manager, &QmlManager::signal_abortCameraProcesses);
    QSignalSpy lensStarts(manager, &QmlManager::signal_lensCameraCalibration);
    QSignalSpy prints(manager, &QmlManager::signal_printCalibrationFile);
    QSignalSpy overheadBegins(manager, &QmlManager::signal_beginOverheadCalibration);
    showTab(0);
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("flow-00-laser-system"));
    clickNamed(d, "cameraButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogCalibration && d.area(false)->isVisible(), 5000);
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("flow-01-camera-system"));

    // The lens camera: prepare, the machine, the pattern.
    clickNamed(d, "calibrateLensButton");
    EXPECT_EQ(lensStarts.count(), 1);
    ASSERT_EVENTUALLY(d.shownType(true) == DialogTypes::DialogLensCamCalib && d.area(true)->isVisible(), 5000);
    EXPECT_EQ(manager->calibrationStep(), 2);
    EXPECT_EQ(d.area(true)->property("title").toString(), "Lens Camera Calibration");
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("flow-02-lens-prepare"));
    clickAreaButton(d, true, "saveButton");
    EXPECT_EQ(manager->calibrationStep(), 3);
    clickAreaButton(d, true, "saveButton");
    EXPECT_EQ(manager->calibrationStep(), 4);
    EXPECT_EQ(prints.count(), 1);
    // The machine's own progress moves it on from here.
    EXPECT_FALSE(d.areaButton(true, QStringLiteral("saveButton")));
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("flow-03-lens-pattern-sent"));
    clickAreaButton(d, true, "cancelButton");
    ASSERT_EVENTUALLY(d.shownType(true) == DialogTypes::DialogNone && !frame()->property("secondaryItem").value<QObject *>(),
                      5000);
    EXPECT_EQ(manager->calibrationStep(), -1);
    EXPECT_GE(aborts.count(), 1);
    EXPECT_EQ(d.shownType(false), DialogTypes::DialogCalibration);

    // The overhead cameras: the target, then the calibration runs.
    clickNamed(d, "calibrateOverheadButton");
    ASSERT_EVENTUALLY(d.shownType(true) == DialogTypes::DialogDoorCamCalib && d.area(true)->isVisible(), 5000);
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("flow-04-overhead-target"));
    EXPECT_EQ(manager->calibrationStep(), 0);
    EXPECT_EQ(d.area(true)->property("title").toString(), "Overhead Camera Calibration");
    clickAreaButton(d, true, "saveButton");
    EXPECT_EQ(manager->calibrationStep(), 1);
    EXPECT_EQ(overheadBegins.count(), 1);
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("flow-05-overhead-running"));
    // While it runs Escape does not leave it; its end closes both dialogs.
    d.escape();
    QTest::qWait(200);
    EXPECT_EQ(d.shownType(true), DialogTypes::DialogDoorCamCalib);
    emit window().signal_cancelCurrentDialog();
    ASSERT_EVENTUALLY(d.shownType(true) == DialogTypes::DialogNone && d.shownType(false) == DialogTypes::DialogNone,
                      5000);
    manager->setCalibrationStep(-1);
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

namespace {

// "Add Laser System" clicked and the wizard led by hand up to its name page,
// the name typed there: a Sorvek Tarvo 24 with the first CO2 laser offered
// (40 W), at 127.0.0.1 with the serial number 4711. Screenshots of the pages
// under the prefix, when one is given.
void addMachineUpToItsName(DialogFrameDriver &d, const QString &name, const QString &shots = QString())
{
    const auto shot = [&](const char *page) {
        if (!shots.isEmpty())
            d.screenshot(QStringLiteral("dialogs"), shots + QLatin1String(page));
    };
    auto settled = wizardSettled;
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    shot("-01-network");
    settled(); clickNamed(d, "addManuallyButton");
    settled(); clickNamed(d, "seriesChoice_9"); // SORVEK_TARVO
    shot("-02-series");
    settled(); clickNamed(d, "modelChoice_27"); // SORVEK_TARVO_24: goes on at once
    ASSERT_EVENTUALLY(named("laserPage") && named("laserPage")->isVisible(), 5000);
    shot("-03-lasers");
    // The first CO2 laser offered.
    settled();
    QQuickItem *laser = firstChoice(named("laserPage"), "co2Choice_");
    ASSERT_TRUE(laser);
    d.click(laser);
    ASSERT_EVENTUALLY(named("connectionPage") && named("connectionPage")->isVisible(), 5000);
    // An address of three groups is not one: the page does not go on.
    settled(); typeInto(d, "ipAddressField", "127.0.0");
    EXPECT_FALSE(d.areaButton(false, QStringLiteral("nextButton"))) << "Next goes on with an address of three groups";
    settled(); typeInto(d, "ipAddressField", "127.0.0.1");
    ASSERT_EVENTUALLY(d.areaButton(false, QStringLiteral("nextButton")) != nullptr, 2000);
    settled(); typeInto(d, "serialNumberField", "4711");
    shot("-04-connection");
    settled(); clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(named("namePage") && named("namePage")->isVisible(), 5000);
    settled(); typeInto(d, "laserSystemNameField", name);
    shot("-05-name");
}

} // namespace

// "Add Laser System" is the operator's only way to a new machine: clicked
// through to the end, the machine is in the list and in the database.
TEST(JobManagerAddMachine, AddLaserSystemStoresTheMachineClickedThrough)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    showTab(0);
    const int before = Machines::inst().count();
    addMachineUpToItsName(d, QStringLiteral("Clicked Laser"), QStringLiteral("addmachine"));
    ASSERT_FALSE(HasFatalFailure());
    // The summary of what was chosen: a networked model with one table size
    // and no camera shows its serial number, no field size, no camera line.
    const QStringList summary = shownTexts(named("laserSystemSummary"));
    EXPECT_EQ(summary, QStringList({"Sorvek Tarvo 24", "CO2 Laser: 40 Watts", "127.0.0.1", "Serial Number: 4711"}));
    EXPECT_EQ(d.area(false)->property("nextText").toString(), "Finish");
    wizardSettled(); clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(Machines::inst().count(), before + 1);
    EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(),
                             "SELECT Type || '|' || IPAddress || '|' || SerialNumber FROM Machines WHERE Name = 'Clicked Laser';"),
              "27|127.0.0.1|4711");
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// Finish while the database refuses the new machine's material library (a
// trigger of the file refuses its preset, as a full disk refuses a write):
// no machine is stored or listed, the operator is told, and the wizard stays
// open with the answers given. Finish once the database takes them stores
// the machine chosen, with its library.
TEST(JobManagerAddMachine, FinishRefusedByTheDatabaseStoresNothingAndIsTold)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    DBLibrary::inst();
    DbTest::sqlite(DatabaseNames::materialLibraryPath(),
                   "INSERT OR IGNORE INTO Folders (ID, SortID, Name) VALUES (7301, 7301, 'Refused papers');"
                   "INSERT INTO SorvekTarvo40W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, _12_FolderID) "
                   "VALUES ('Refused card', 1, 50, 60, 7301);");
    const QString job = DatabaseNames::jobDatabasePath();
    DbTest::sqlite(job, "CREATE TRIGGER RefuseCard BEFORE INSERT ON Settings WHEN NEW.Name = 'Refused card' "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto dropTrigger = qScopeGuard([&] { DbTest::sqlite(job, "DROP TRIGGER IF EXISTS RefuseCard;"); });
    showTab(0);
    const int before = Machines::inst().count();
    const QString name = QStringLiteral("Refused Laser");
    const QString stored = "SELECT Type || '|' || IPAddress || '|' || SerialNumber FROM Machines WHERE Name = '" + name + "';";
    addMachineUpToItsName(d, name);
    ASSERT_FALSE(HasFatalFailure());
    {
        LogCapture log;
        wizardSettled(); clickAreaButton(d, false, "nextButton");
        ASSERT_EVENTUALLY(log.contains(QStringLiteral("The changes could not be saved to the database")), 5000)
            << log.lines().join("\n").toStdString();
        const QStringList problems = qmlProblems(log.lines());
        EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
    }
    EXPECT_EQ(d.shownType(false), DialogTypes::DialogAddNewLaserSystem);
    EXPECT_TRUE(named("namePage") && named("namePage")->isVisible());
    EXPECT_EQ(Machines::inst().count(), before);
    EXPECT_EQ(DbTest::sqlite(job, stored), "");
    EXPECT_EQ(DbTest::sqlite(job, "SELECT COUNT(*) FROM Settings WHERE Name = 'Refused card';"), "0");
    EXPECT_EQ(shownTexts(named("laserSystemSummary")),
              QStringList({"Sorvek Tarvo 24", "CO2 Laser: 40 Watts", "127.0.0.1", "Serial Number: 4711"}));
    EXPECT_FALSE(d.screenshot(QStringLiteral("dialogs"), QStringLiteral("addmachine-refused-stays-on-name")).isEmpty());

    dropTrigger.dismiss();
    DbTest::sqlite(job, "DROP TRIGGER RefuseCard;");
    wizardSettled(); clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(Machines::inst().count(), before + 1);
    EXPECT_EQ(DbTest::sqlite(job, stored), "27|127.0.0.1|4711");
    EXPECT_EQ(DbTest::sqlite(job, "SELECT COUNT(*) FROM Settings JOIN Machines ON Settings.MachineID = Machines.ID "
                                  "WHERE Machines.Name = '" + name + "' AND Settings.Name = 'Refused card' "
                                  "AND Settings.TalvexProvided = 1;"),
              "1");
}

namespace {

// A model chosen by hand whose connection page asks for more than the
// address, the answers given there, and what the name page and the stored
// row show of them.
struct SummaryCase
{
    const char *name;
    QStringList series;        // series buttons clicked (the "Other" drop-down, then its entry)
    const char *model;         // model button (the page goes on at once)
    QStringList lasers;        // laser page buttons clicked, in order
    const char *serial;
    const char *address;       // typed into the address field
    bool ipv6;                 // with IPv6 switched on (the program's debug setting)
    bool camera;               // "Pexo System Installed" switched on
    int fieldSizeIndex;        // field-size option chosen, -1: no choice offered
    QStringList summary;       // the summary's shown texts
    QString stored;            // Type|SerialNumber|CameraEnabled|IPAddress
    QSizeF tableSize;          // stored table size, when a choice is offered
};

void PrintTo(const SummaryCase &c, std::ostream *out) { *out << c.name; }

std::vector<SummaryCase> summaryCases()
{
    return {
        {"CameraModel", {"seriesChoice_other", "seriesChoice_0"}, "modelChoice_11", {"co2Choice_", "fiberChoice_0"},
         "R7-0815", "127.0.0.1", false, true, -1,
         {"Sorvek R7 40", "CO2 Laser: 30 Watts", "127.0.0.1", "Serial Number: R7-0815", "Pexo System Installed"},
         "11|R7-0815|1|127.0.0.1", QSizeF()},
        {"FieldSizeModel", {"seriesChoice_8"}, "modelChoice_24", {"fiberChoice_"}, "K700-12", "fe80::1%eth0", true, false, 1,
         {"Sorvek Galvo K700", "Fiber Laser: 30 Watts (Waveform)", "fe80::1%eth0", "Serial Number: K700-12",
          "Field Size: 6 x 6 in."},
         "24|K700-12|0|fe80::1%eth0", QSizeF(6, 6)},
    };
}

class JobManagerAddMachineSummary : public ::testing::TestWithParam<SummaryCase>
{
};

} // namespace

// The name page sums up the connection page's answers for the models that
// ask for them: the serial number typed, the camera switched on, the field
// size chosen, each as that page showed it; Finish stores them.
TEST_P(JobManagerAddMachineSummary, NamePageShowsTheConnectionAnswers)
{
    const SummaryCase &c = GetParam();
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    // An IPv6 address is typed where IPv6 is on (the field takes its
    // characters, and the whole address passes the address check).
    std::optional<DebugIni> ipv6;
    if (c.ipv6)
        ipv6.emplace("[General]\nenable_ipv6=true\n");
    showTab(0);
    const QString shot = QStringLiteral("addmachine-summary-") + QString::fromLatin1(c.name).toLower();
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    wizardSettled(); clickNamed(d, "addManuallyButton");
    // Drop-down entries open in the window's overlay, outside the dialog.
    for (const QString &button : c.series) {
        wizardSettled();
        clickNamed(d, button.toLatin1().constData(), window().view()->contentItem());
    }
    wizardSettled(); clickNamed(d, c.model);
    waitForPage("laserPage");
    for (const QString &laser : c.lasers) {
        QQuickItem *button = laser.endsWith('_') ? firstChoice(named("laserPage"), laser) : named(laser.toLatin1().constData(), named("laserPage"));
        ASSERT_TRUE(button) << laser.toStdString();
        d.click(button);
    }
    waitForPage("connectionPage");
    typeInto(d, "ipAddressField", c.address);
    typeInto(d, "serialNumberField", c.serial);
    QQuickItem *camera = named("cameraInstalledBox");
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->isVisible(), c.camera);
    if (c.camera && !camera->property("checked").toBool())
        clickNamed(d, "cameraInstalledBox");
    QQuickItem *fieldSize = named("fieldSizeChoice");
    ASSERT_TRUE(fieldSize);
    EXPECT_EQ(fieldSize->isVisible(), c.fieldSizeIndex >= 0);
    if (c.fieldSizeIndex >= 0) {
        // The options as the operator reads them; the model's default first.
        EXPECT_EQ(fieldSize->property("model").toStringList(), QStringList({"4 x 4 in.", "6 x 6 in."}));
        EXPECT_EQ(fieldSize->property("currentIndex").toInt(), 0);
        clickNamed(d, "fieldSizeChoice");
        for (int i = 0; i < c.fieldSizeIndex; ++i)
            QTest::keyClick(window().view(), Qt::Key_Down);
        QTest::keyClick(window().view(), Qt::Key_Return);
        ASSERT_EVENTUALLY(fieldSize->property("currentIndex").toInt() == c.fieldSizeIndex, 5000);
    }
    d.screenshot(QStringLiteral("dialogs"), shot + "-1-connection");
    clickAreaButton(d, false, "nextButton");
    waitForPage("namePage");
    const QString name = QStringLiteral("Summary ") + c.name;
    typeInto(d, "laserSystemNameField", name);
    EXPECT_EQ(shownTexts(named("laserSystemSummary")), c.summary);
    EXPECT_TRUE(placementProblems(named("laserSystemSummary")).isEmpty())
        << placementProblems(named("laserSystemSummary")).join("\n").toStdString();
    d.screenshot(QStringLiteral("dialogs"), shot + "-2-name");
    clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    const QString where = " FROM Machines WHERE Name = '" + name + "';";
    EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(), "SELECT Type, SerialNumber, CameraEnabled, IPAddress" + where),
              c.stored);
    if (c.fieldSizeIndex >= 0) {
        EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(), "SELECT TableSize" + where),
                  Machine::getTableSizeStringForDatabase(c.tableSize));
    }
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Models, JobManagerAddMachineSummary, ::testing::ValuesIn(summaryCases()),
                         [](const ::testing::TestParamInfo<SummaryCase> &info) { return std::string(info.param.name); });

// A machine that answers the network search gets a card with its name, its
// addresses, its picture and its lasers; a click on it leads to the name
// page, where "Use ... instead" swaps the address with the alternative one.
// Finish stores the swapped addresses, and the card goes at the list's next
// update, its serial number now being configured.
TEST(JobManagerAddMachine, DiscoveredMachineCardAndAddressSwap)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    const DebugIni ipv6("[General]\nenable_ipv6=true\n");
    auto *mdns = qobject_cast<MdnsInfoModel *>(contextObject("mdnsModel"));
    ASSERT_TRUE(mdns);
    using namespace MdnsTestPackets;
    const std::vector<uint8_t> answer =
        response({ptr("Bench Vanta")}, {srv(9191)},
                 {txt({"serial_number=VT-2024", "machine_type=VANTA_24_24", "laser_type_1=JPT_30W_EXT_TYPE_E",
                       "laser_type_2=TALVEX_MODEL_A", "ipv6=::1", "field_width=24", "field_height=24"})});
    sockaddr_in from {};
    from.sin_family = AF_INET;
    from.sin_port = htons(5353);
    inet_pton(AF_INET, "127.0.0.24", &from.sin_addr);
    mdns->client().handleDatagram(reinterpret_cast<const sockaddr *>(&from), sizeof from, answer.data(), answer.size());
    mdns->updateModel();
    ASSERT_EQ(mdns->rowCount(), 1);

    showTab(0);
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    wizardSettled();
    QQuickItem *card = nullptr;
    ASSERT_EVENTUALLY((card = named("discoveredMachine_0")) && card->isVisible(), 5000);
    // The CO2 laser first, as the list orders it; a tag per laser.
    EXPECT_EQ(shownTexts(card), QStringList({"Bench Vanta", "127.0.0.24", "::1", "40 Watt", "30 Watt <u>*</u>"}));
    EXPECT_EQ(named("discoveredMachinePicture", card)->property("source").toString(),
              Machines::imageFromType(Machine::SORVEK_VANTA_24));
    QQuickItem *content = card->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content);
    EXPECT_TRUE(placementProblems(content).isEmpty()) << placementProblems(content).join("\n").toStdString();
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("addmachine-discovered-1-card"));

    clickNamed(d, "discoveredMachine_0");
    waitForPage("namePage");
    QQuickItem *summary = named("laserSystemSummary");
    QQuickItem *swap = named("useAlternativeAddressButton", summary);
    ASSERT_TRUE(summary && swap);
    // A model without a camera shows no camera line although the card's
    // machine is stored with its camera on; one table size: no field size.
    EXPECT_EQ(shownTexts(named("summaryModel", summary)) + shownTexts(named("summaryLaser1", summary))
                  + shownTexts(named("summaryLaser2", summary)) + shownTexts(named("summaryConnection", summary))
                  + shownTexts(named("summarySerialNumber", summary)),
              QStringList({"Sorvek Vanta 24", "CO2 Laser: 40 Watts", "Fiber Laser: 30 Watts (Waveform, Extended)",
                           "127.0.0.24", "Serial Number: VT-2024"}));
    EXPECT_FALSE(named("summaryCamera", summary)->isVisible());
    EXPECT_FALSE(named("summaryFieldSize", summary)->isVisible());
    EXPECT_TRUE(swap->isVisible());
    EXPECT_EQ(swap->property("text").toString(), "Use ::1 instead");
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("addmachine-discovered-2-name"));

    clickNamed(d, "useAlternativeAddressButton", summary);
    EXPECT_EQ(named("summaryConnection", summary)->property("text").toString(), "::1");
    EXPECT_EQ(swap->property("text").toString(), "Use 127.0.0.24 instead");
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("addmachine-discovered-3-swapped"));

    EXPECT_EQ(named("laserSystemNameField")->property("text").toString(), "Bench Vanta");
    clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(),
                             "SELECT Type, IPAddress, SerialNumber FROM Machines WHERE Name = 'Bench Vanta';"),
              "18|::1|VT-2024");
    const Machine *added = Machines::inst().activeMachine();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name(), "Bench Vanta");
    EXPECT_EQ(QStringList({added->laserType1(), added->laserPower1(), added->laserType2(), added->laserPower2()}),
              QStringList({"CO2", "40", "Fiber", "30*JPT_"}));
    ASSERT_EVENTUALLY(mdns->rowCount() == 0, 5000);
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The search goes on while the operator adds the machines it found, one
// after the other (its cycles follow each other without a pause): once
// Finish has stored a machine, its card leaves the list, and the other
// machine found stays on offer. A machine that tells no field size gets its
// model's table; one that tells no serial number leaves the list too.
TEST(JobManagerAddMachine, AFoundMachineAddedWhileTheSearchGoesOnLeavesTheList)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    // A list of the test's whose search waits for answers for as long as the
    // test runs, offered to the scene as the program's own.
    auto client = std::make_unique<MdnsClient>();
    client->setAddressLister([](bool *ok) {
        *ok = true;
        MdnsLocalAddress local;
        sockaddr_in a {};
        a.sin_family = AF_INET;
        inet_pton(AF_INET, "127.0.0.2", &a.sin_addr);
        std::memcpy(&local.address, &a, sizeof a);
        local.interfaceName = "lo";
        return std::vector<MdnsLocalAddress> {local};
    });
    sockaddr_in nowhere {};
    nowhere.sin_family = AF_INET;
    nowhere.sin_port = htons(9);
    inet_pton(AF_INET, "127.0.0.4", &nowhere.sin_addr);
    client->setQueryDestinations(nowhere, sockaddr_in6 {});
    client->setQuietPeriod(std::chrono::seconds(60));
    client->setOverallLimit(std::chrono::seconds(120));
    auto mdns = std::make_unique<MdnsInfoModel>(std::move(client), false);
    QQmlContext *context = window().view()->rootContext();
    QObject *programs = contextObject("mdnsModel");
    context->setContextProperty(QStringLiteral("mdnsModel"), mdns.get());
    const auto restore = qScopeGuard([&] {
        d.closeAll();
        context->setContextProperty(QStringLiteral("mdnsModel"), programs);
        mdns.reset();
    });
    using namespace MdnsTestPackets;
    auto answer = [](const std::string &name, const std::string &serial, const std::vector<std::string> &size) {
        std::vector<std::string> strings = {"serial_number=" + serial, "machine_type=VANTA_24_24",
                                            "laser_type_1=TALVEX_MODEL_A"};
        strings.insert(strings.end(), size.begin(), size.end());
        return response({ptr(name)}, {srv(9191)}, {txt(strings)});
    };
    for (const auto &[host, packet] :
         {std::pair{"127.0.0.26", answer("Found Vanta", "VT-3100", {"field_width=20", "field_height=12"})},
          std::pair{"127.0.0.27", answer("Found Twin", "", {"field_width=abc"})}}) {
        sockaddr_in from {};
        from.sin_family = AF_INET;
        from.sin_port = htons(5353);
        inet_pton(AF_INET, host, &from.sin_addr);
        mdns->client().handleDatagram(reinterpret_cast<const sockaddr *>(&from), sizeof from, packet.data(),
                                      packet.size());
    }
    mdns->updateModel();
    ASSERT_EQ(mdns->rowCount(), 2);
    mdns->discoverMachines();
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Reading mDNS query replies")), 10000);

    showTab(0);
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    wizardSettled();
    QQuickItem *card = nullptr;
    ASSERT_EVENTUALLY((card = named("discoveredMachine_0")) && card->isVisible(), 5000);
    EXPECT_EQ(shownTexts(named("discoveredMachineName", card)), QStringList({"Found Vanta"}));
    clickNamed(d, "discoveredMachine_0");
    ASSERT_NO_FATAL_FAILURE(waitForPage("namePage"));
    EXPECT_EQ(named("laserSystemNameField")->property("text").toString(), "Found Vanta");
    clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(),
                             "SELECT IPAddress, SerialNumber FROM Machines WHERE Name = 'Found Vanta';"),
              "127.0.0.26|VT-3100");
    ASSERT_EVENTUALLY(mdns->rowCount() == 1, 5000) << "the machine just added is still on offer";
    EXPECT_EQ(mdns->getMachineNameAt(0), "Found Twin");

    // Opened again, the dialog offers the other machine only.
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    wizardSettled();
    ASSERT_EVENTUALLY((card = named("discoveredMachine_0")) && card->isVisible(), 5000);
    EXPECT_EQ(shownTexts(named("discoveredMachineName", card)), QStringList({"Found Twin"}));
    EXPECT_EQ(named("discoveredMachine_1"), nullptr);
    clickNamed(d, "discoveredMachine_0");
    ASSERT_NO_FATAL_FAILURE(waitForPage("namePage"));
    clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    ASSERT_EVENTUALLY(mdns->rowCount() == 0, 5000);
    QSizeF tables[2];
    for (const auto &m : Machines::inst().allMachines()) {
        if (m->name() == "Found Vanta")
            tables[0] = m->currentTableSize();
        else if (m->name() == "Found Twin")
            tables[1] = m->currentTableSize();
    }
    EXPECT_EQ(tables[0], QSizeF(20, 12));
    EXPECT_EQ(tables[1], Machine::defaultTableSizeFromType(Machine::SORVEK_VANTA_24));
    EXPECT_FALSE(tables[1].isEmpty());
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

namespace {

// A machine's answer to the program's search, from that address, and the
// list rebuilt (the records of machines announced before stay in it).
void announce(MdnsInfoModel *mdns, const char *host, const std::vector<uint8_t> &answer)
{
    sockaddr_in from {};
    from.sin_family = AF_INET;
    from.sin_port = htons(5353);
    inet_pton(AF_INET, host, &from.sin_addr);
    mdns->client().handleDatagram(reinterpret_cast<const sockaddr *>(&from), sizeof from, answer.data(), answer.size());
    mdns->updateModel();
}

// The row of the found machine of that name; -1 when it is not listed.
int foundRow(const MdnsInfoModel *mdns, const QString &name)
{
    for (int row = 0; row < mdns->rowCount(); ++row)
        if (mdns->getMachineNameAt(row) == name)
            return row;
    return -1;
}

// The card of the found machine of that name clicked, once it is shown.
void clickCard(DialogFrameDriver &d, const MdnsInfoModel *mdns, const QString &name)
{
    const int row = foundRow(mdns, name);
    ASSERT_GE(row, 0) << name.toStdString() << " is not listed";
    const QByteArray card = "discoveredMachine_" + QByteArray::number(row);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named(card.constData()) && named(card.constData())->isVisible(); }, 5000));
    wizardSettled();
    clickNamed(d, card.constData());
}

} // namespace

// A found machine of a model this program does not know (a newer firmware's
// model string) is not stored as an invalid machine: its card leads to the
// model choice, and the pages after it start with the address, serial
// number and name the machine told.
TEST(JobManagerAddMachine, AFoundMachineOfAnUnknownModelIsAddedWithTheModelChosen)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    auto *mdns = qobject_cast<MdnsInfoModel *>(contextObject("mdnsModel"));
    ASSERT_TRUE(mdns);
    using namespace MdnsTestPackets;
    const std::vector<uint8_t> answer =
        response({ptr("Found Newcomer")}, {srv(9191)},
                 {txt({"serial_number=NC-77", "machine_type=TARVO_48", "laser_type_1=TALVEX_MODEL_A"})});
    announce(mdns, "127.0.0.28", answer);

    showTab(0);
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    ASSERT_NO_FATAL_FAILURE(clickCard(d, mdns, "Found Newcomer"));
    ASSERT_NO_FATAL_FAILURE(waitForPage("seriesPage")) << "the card of an unknown model leads elsewhere";
    clickNamed(d, "seriesChoice_9"); // SORVEK_TARVO
    wizardSettled(); clickNamed(d, "modelChoice_27"); // SORVEK_TARVO_24: goes on at once
    ASSERT_NO_FATAL_FAILURE(waitForPage("laserPage"));
    QQuickItem *laser = firstChoice(named("laserPage"), "co2Choice_");
    ASSERT_TRUE(laser);
    d.click(laser);
    ASSERT_NO_FATAL_FAILURE(waitForPage("connectionPage"));
    EXPECT_EQ(named("ipAddressField")->property("text").toString(), "127.0.0.28");
    EXPECT_EQ(named("serialNumberField")->property("text").toString(), "NC-77");
    clickAreaButton(d, false, "nextButton");
    ASSERT_NO_FATAL_FAILURE(waitForPage("namePage"));
    EXPECT_EQ(named("laserSystemNameField")->property("text").toString(), "Found Newcomer");
    clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(),
                             "SELECT Type, IPAddress, SerialNumber FROM Machines WHERE Name = 'Found Newcomer';"),
              "27|127.0.0.28|NC-77");
    ASSERT_EVENTUALLY(foundRow(mdns, "Found Newcomer") < 0, 5000);
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The operator looks at one found machine, goes back and adds another: the
// machine added has the lasers it told, not a source of the one looked at
// first that its model cannot have.
TEST(JobManagerAddMachine, AFoundMachineAddedAfterLookingAtAnotherHasItsOwnLasers)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    auto *mdns = qobject_cast<MdnsInfoModel *>(contextObject("mdnsModel"));
    ASSERT_TRUE(mdns);
    using namespace MdnsTestPackets;
    for (const auto &[host, name, serial, model, lasers] :
         {std::tuple{"127.0.0.29", "Found Pair", "FP-1", "VANTA_24_24", std::vector<std::string>{"laser_type_1=TALVEX_MODEL_A", "laser_type_2=IPG_30_WATT"}},
          std::tuple{"127.0.0.30", "Found Single", "FS-1", "TARVO_24", std::vector<std::string>{"laser_type_1=TALVEX_MODEL_A"}}}) {
        std::vector<std::string> strings = {std::string("serial_number=") + serial, std::string("machine_type=") + model};
        strings.insert(strings.end(), lasers.begin(), lasers.end());
        announce(mdns, host, response({ptr(name)}, {srv(9191)}, {txt(strings)}));
    }

    showTab(0);
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    ASSERT_NO_FATAL_FAILURE(clickCard(d, mdns, "Found Pair"));
    ASSERT_NO_FATAL_FAILURE(waitForPage("namePage"));
    clickAreaButton(d, false, "previousButton");
    ASSERT_NO_FATAL_FAILURE(waitForPage("networkPage"));
    ASSERT_NO_FATAL_FAILURE(clickCard(d, mdns, "Found Single"));
    ASSERT_NO_FATAL_FAILURE(waitForPage("namePage"));
    EXPECT_EQ(named("laserSystemNameField")->property("text").toString(), "Found Single");
    EXPECT_FALSE(named("summaryLaser2", named("laserSystemSummary"))->isVisible());
    clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    const Machine *added = Machines::inst().activeMachine();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name(), "Found Single");
    EXPECT_EQ(QStringList({added->laserType1(), added->laserPower1(), added->laserType2(), added->laserPower2()}),
              QStringList({"CO2", "40", "", ""}));
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// Back on the first page after looking at a found machine, the operator
// adds a machine by hand: it starts from the template of a new machine, not
// with the address, name and field size of the machine looked at, which
// stays on offer.
TEST(JobManagerAddMachine, AMachineAddedByHandAfterLookingAtAFoundOneIsNotTakenFromIt)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    auto *mdns = qobject_cast<MdnsInfoModel *>(contextObject("mdnsModel"));
    ASSERT_TRUE(mdns);
    using namespace MdnsTestPackets;
    const std::vector<uint8_t> answer =
        response({ptr("Found Looked At")}, {srv(9191)},
                 {txt({"serial_number=LA-1", "machine_type=TARVO_24", "laser_type_1=TALVEX_MODEL_A", "field_width=20",
                       "field_height=12"})});
    announce(mdns, "127.0.0.32", answer);

    showTab(0);
    clickNamed(d, "addButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(), 5000);
    ASSERT_NO_FATAL_FAILURE(clickCard(d, mdns, "Found Looked At"));
    ASSERT_NO_FATAL_FAILURE(waitForPage("namePage"));
    clickAreaButton(d, false, "previousButton");
    ASSERT_NO_FATAL_FAILURE(waitForPage("networkPage"));
    clickNamed(d, "addManuallyButton");
    ASSERT_NO_FATAL_FAILURE(waitForPage("seriesPage"));
    clickNamed(d, "seriesChoice_9"); // SORVEK_TARVO
    wizardSettled(); clickNamed(d, "modelChoice_27"); // SORVEK_TARVO_24: goes on at once
    ASSERT_NO_FATAL_FAILURE(waitForPage("laserPage"));
    QQuickItem *laser = firstChoice(named("laserPage"), "co2Choice_");
    ASSERT_TRUE(laser);
    d.click(laser);
    ASSERT_NO_FATAL_FAILURE(waitForPage("connectionPage"));
    EXPECT_NE(named("ipAddressField")->property("text").toString(), "127.0.0.32");
    EXPECT_NE(named("serialNumberField")->property("text").toString(), "LA-1");
    typeInto(d, "ipAddressField", "127.0.0.1");
    wizardSettled(); clickAreaButton(d, false, "nextButton");
    ASSERT_NO_FATAL_FAILURE(waitForPage("namePage"));
    EXPECT_NE(named("laserSystemNameField")->property("text").toString(), "Found Looked At");
    typeInto(d, "laserSystemNameField", "By Hand Tarvo");
    QSignalSpy rebuilt(mdns, &QAbstractItemModel::modelReset);
    wizardSettled(); clickAreaButton(d, false, "nextButton");
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogNone, 5000);
    EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(),
                             "SELECT Type, IPAddress, SerialNumber FROM Machines WHERE Name = 'By Hand Tarvo';"),
              "27|127.0.0.1|");
    const Machine *added = Machines::inst().activeMachine();
    ASSERT_TRUE(added);
    EXPECT_EQ(added->name(), "By Hand Tarvo");
    EXPECT_EQ(added->currentTableSize(), Machine::defaultTableSizeFromType(Machine::SORVEK_TARVO_24));
    // The machine looked at is not configured: at the list's rebuild after
    // Finish it is still on offer.
    ASSERT_EVENTUALLY(rebuilt.count() > 0, 5000);
    EXPECT_GE(foundRow(mdns, "Found Looked At"), 0);
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

namespace {

// What reacts to a click: an item with a clicked signal (buttons of every
// kind, mouse areas), shown, enabled and inside the window.
bool clickable(QQuickItem *item, const QRectF &bounds)
{
    if (!item->isVisible() || !item->isEnabled() || item->width() < 2 || item->height() < 2)
        return false;
    const QMetaObject *meta = item->metaObject();
    bool hasClicked = false;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == "clicked") {
            hasClicked = true;
            break;
        }
    }
    if (!hasClicked)
        return false;
    for (QQuickItem *p = item; p; p = p->parentItem())
        if (p->opacity() <= 0.01 || !p->isVisible())
            return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return bounds.contains(centre);
}

void collect(QQuickItem *item, const QRectF &bounds, const QSet<QQuickItem *> &skip, QList<QPointer<QQuickItem>> *out)
{
    if (skip.contains(item))
        return;
    if (clickable(item, bounds))
        out->append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, bounds, skip, out);
}

// Pop-ups, menus and separate windows a click opened are closed again.
void dismissExtras(DialogFrameDriver &d)
{
    QTest::keyClick(window().view(), Qt::Key_Escape);
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialog->reject();
    for (QWindow *other : QGuiApplication::topLevelWindows())
        if (other != window().view() && other != window().windowHandle() && other->isVisible()
            && other->transientParent())
            other->close();
    Q_UNUSED(d);
}

// A label for the failure message: the item's class, object name and text.
QString describe(QQuickItem *item)
{
    return QStringLiteral("%1 '%2' \"%3\"")
        .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName(), item->property("text").toString());
}

// Clicks every control below `from` once; after each click whatever it
// opened is closed again (`reset` puts the scene back). The QML problems
// logged, each with the control that caused it.
QStringList sweep(DialogFrameDriver &d, const std::function<QQuickItem *()> &area, const QSet<QQuickItem *> &skip,
                  const std::function<void()> &reset)
{
    QStringList problems;
    const QRectF bounds(0, 0, window().view()->width(), window().view()->height());
    int clicked = 0;
    // The controls are counted afresh before each click: a click may have
    // made the area anew (a dialog closed and opened again).
    for (int i = 0;; ++i) {
        QList<QPointer<QQuickItem>> controls;
        collect(area(), bounds, skip, &controls);
        if (i >= controls.size())
            break;
        QQuickItem *control = controls.at(i);
        if (!control || !clickable(control, bounds))
            continue;
        LogCapture log;
        const QString what = describe(control);
        d.click(control);
        QTest::qWait(0);
        // A dialog it asked for is loaded and closed again.
        QTest::qWaitFor([&] {
            return (d.shownType(false) == DialogTypes::DialogNone || frame()->property("primaryItem").value<QObject *>())
                   && (d.shownType(true) == DialogTypes::DialogNone || frame()->property("secondaryItem").value<QObject *>());
        }, 2000);
        dismissExtras(d);
        reset();
        for (const QString &line : qmlProblems(log.lines()))
            problems << what + ": " + line;
        ++clicked;
    }
    EXPECT_GT(clicked, 0);
    std::cout << "clicked " << clicked << " controls" << std::endl;
    return problems;
}

} // namespace

// Every enabled control of the four tabs and of the job edit dialog's pages
// is clicked once; none may raise a QML error or call a function that is
// not there.
TEST(JobManagerControls, EveryControlOfTheTabsAndTheJobPagesClicksWithoutErrors)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    QObject *tabView = root()->property("tabView").value<QObject *>();
    QStringList problems;
    for (int tab = 0; tab < 4; ++tab) {
        showTab(tab);
        // Deleting the machine would take the other tabs away.
        QSet<QQuickItem *> skip{named("deleteButton"), qobject_cast<QQuickItem *>(frame())};
        problems << sweep(d, [] { return root(); }, skip, [&] {
            d.closeAll();
            if (tabView->property("currentTab").toInt() != tab)
                showTab(tab);
        });
        d.screenshot(QStringLiteral("dialogs"), QStringLiteral("sweep-tab-%1").arg(tab));
    }

    // The job edit dialog, page by page; its button row is the frame's.
    auto openJob = [&]() -> QQuickItem * {
        if (d.shownType(false) != DialogTypes::DialogEditJob || d.shownType(true) != DialogTypes::DialogNone) {
            d.closeAll();
            DialogCase c;
            c.type = DialogTypes::DialogEditJob;
            QString why;
            return d.open(c, &why);
        }
        return frame()->property("primaryItem").value<QQuickItem *>();
    };
    for (int page = 0; page < 5; ++page) {
        QQuickItem *dialog = openJob();
        ASSERT_TRUE(dialog);
        QQuickItem *pageTab = named(QStringLiteral("editTab%1").arg(page).toLatin1().constData(), dialog);
        if (!pageTab || !pageTab->isVisible())
            continue;
        d.click(pageTab);
        ASSERT_EVENTUALLY(dialog->property("currentEditTab").toInt() == page, 3000);
        auto current = [&]() -> QQuickItem * {
            return frame()->property("primaryItem").value<QQuickItem *>();
        };
        problems << sweep(d, current, {}, [&] {
            if (d.shownType(true) != DialogTypes::DialogNone || frame()->property("secondaryItem").value<QObject *>()) {
                QMetaObject::invokeMethod(frame(), "closeSecondaryDialog");
                QTest::qWaitFor([] { return !frame()->property("secondaryItem").value<QObject *>(); }, 5000);
            }
            QQuickItem *again = openJob();
            if (again && again->property("currentEditTab").toInt() != page)
                again->setProperty("currentEditTab", page);
        });
        d.screenshot(QStringLiteral("dialogs"), QStringLiteral("sweep-jobedit-page-%1").arg(page));
    }
    d.closeAll();
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The machine tab's "Control Panel" of a K5 engraver on USB: opening it
// reads the machine's settings, Save writes them in order, and the panel
// closes once the machine has taken them.
TEST(JobManagerK5, ControlPanelReadsAndWritesTheMachineSettings)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    Machines &machines = Machines::inst();
    const std::shared_ptr<K5> k5 = K5PanelTest::activeK5OnUsb(QStringLiteral("Galvo bench"), QStringLiteral("1234"));
    window().manager()->setAdvancedMode(true);
    QSignalSpy commands(k5.get(), &K5::signal_requestCommand);
    auto sent = [&] {
        QStringList list;
        for (const QList<QVariant> &c : commands)
            list << c.at(2).toString();
        return list;
    };

    // The shop's machine and the plain mode come back however the test ends,
    // or the tests after it would meet this machine.
    const auto restore = qScopeGuard([&] {
        window().manager()->setAdvancedMode(false);
        for (int i = 0; i < machines.count(); ++i)
            if (machines.dataAtIndex(i, QStringLiteral("Name")).toString() == QLatin1String("Shop laser"))
                machines.setCurrentIndex(i, true, false);
        d.closeAll();
    });

    showTab(0);
    clickNamed(d, "controlPanelButton");

    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogGalvoControl && d.area(false)->isVisible(), 10000)
        << "shown instead: " << d.shownType(false);
    EXPECT_EQ(d.area(false)->property("title").toString(), "K5 Control Panel");
    EXPECT_EQ(d.area(false)->property("subtitle").toString(), "Configure A K5 Engraver");
    EXPECT_EQ(sent(), (QStringList{"serialnumber", "ifconfig --address", "ifconfig --netmask", "ifconfig --gateway",
                                   "alignment 0", "alignment 1", "alignment 2", "laserdelays"}));

    // The machine's answers fill the panel (the angle in mrad).
    K5PanelTest::answerTheReads(*k5);
    EXPECT_EQ(named("k5IpAddress")->property("text").toString(), "127.0.0.20");
    EXPECT_EQ(named("k5Align1X")->property("text").toString(), "12");
    EXPECT_EQ(named("k5Align1Angle")->property("text").toString(), "50.0");
    EXPECT_EQ(named("k5DelayJump")->property("text").toString(), "100");
    d.screenshot(QStringLiteral("dialogs"), QStringLiteral("k5-control-panel"));

    // An address the machine cannot take keeps Save off.
    typeInto(d, "k5Gateway", "127.0.0.");
    EXPECT_FALSE(d.areaButton(false, QStringLiteral("saveButton")));
    typeInto(d, "k5Gateway", "127.0.0.2");
    typeInto(d, "k5DelayPoly", "90");
    commands.clear();
    clickAreaButton(d, false, "saveButton");
    EXPECT_EQ(sent(), (QStringList{"ifconfig --address", "ifconfig --netmask", "ifconfig --gateway", "alignment 0",
                                   "alignment 1", "alignment 2", "laserdelays", "serialnumber"}));
    for (const QList<QVariant> &c : commands)
        EXPECT_TRUE(c.at(4).toBool()) << c.at(2).toString().toStdString() << " is not write-only";
    EXPECT_EQ(commands.at(2).at(3).toStringList(), QStringList{"127.0.0.2"});
    EXPECT_EQ(commands.at(4).at(3).toStringList(), (QStringList{"12", "3", "-1.5208"}));
    EXPECT_EQ(commands.at(6).at(3).toStringList(), (QStringList{"100", "50", "60", "70", "90"}));
    // The link works the queue off. No device is open here, so nothing
    // reached the machine: the operator is told so, once for the whole save,
    // and the panel stays open with what was typed instead of closing as if
    // saved.
    ASSERT_EVENTUALLY(k5->usbQueueEmpty() && k5->updatesFailed(), 5000);
    QTest::qWait(50);
    EXPECT_EQ(d.shownType(false), DialogTypes::DialogGalvoControl);
    EXPECT_EQ(named("k5Gateway")->property("text").toString(), "127.0.0.2");
    const QString told = QStringLiteral("Error message recieved: \"Connection Error\"");
    ASSERT_EVENTUALLY(log.count(told) >= 1, 5000);
    QTest::qWait(200);
    EXPECT_EQ(log.count(told), 1);

    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The two upload dialogs of the machine tab show the machine they send to
// as the operator knows it: its model's picture, its name, its model and
// its address.
TEST(JobManagerUploads, UploadDialogsShowTheMachineTheySendTo)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    LogCapture log;
    window().manager()->setAdvancedMode(true);
    const auto restore = qScopeGuard([&] {
        window().manager()->setAdvancedMode(false);
        d.closeAll();
    });
    Machines &machines = Machines::inst();
    selectShopLaser();
    const std::shared_ptr<Machine> machine = machines.currentMachine();
    ASSERT_TRUE(machine && machine->name() == QLatin1String("Shop laser"));
    showTab(0);
    struct Case {
        const char *button, *title, *item;
    };
    for (const Case &c : {Case{"firmwareButton", "Upload Firmware", "firmwareMachine"},
                          Case{"printFileButton", "Upload Print File", "directPrintMachine"}}) {
        SCOPED_TRACE(c.button);
        clickNamed(d, c.button);
        ASSERT_EVENTUALLY(d.area(false)->isVisible() && d.area(false)->property("title").toString() == c.title, 5000)
            << d.area(false)->property("title").toString().toStdString();
        QQuickItem *item = nullptr;
        ASSERT_EVENTUALLY((item = named(c.item, d.area(false))) && item->isVisible(), 5000);
        auto shown = [&](const char *name) {
            QQuickItem *part = named(name, item);
            return part && part->isVisible() ? part : nullptr;
        };
        ASSERT_TRUE(shown("machineName") && shown("machineType") && shown("machineDriver") && shown("machinePicture"));
        EXPECT_EQ(shown("machineName")->property("text").toString(), "Shop laser");
        EXPECT_EQ(shown("machineType")->property("text").toString(), Machine::typeTextFromType(Machine::SORVEK_32_R7));
        EXPECT_EQ(shown("machineDriver")->property("text").toString(), "127.0.0.1");
        QQuickItem *picture = shown("machinePicture");
        EXPECT_EQ(picture->property("source").toUrl().toString(), machine->image());
        ASSERT_EVENTUALLY(picture->property("status").toInt() == 1, 5000) << "the picture does not load"; // Image.Ready
        // Everything stands inside the dialog, above its buttons.
        const QRectF area = d.area(false)->mapRectToScene(QRectF(0, 0, d.area(false)->width(), d.area(false)->height()));
        EXPECT_TRUE(area.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))));
        d.screenshot(QStringLiteral("dialogs"), QStringLiteral("upload-machine-%1").arg(QLatin1String(c.item)));
        d.closeAll();
    }
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The machine editor's address field takes what an address is typed with
// and shows an address of the wrong shape in red; the operator's Cancel
// puts the stored one back.
TEST(JobManagerMachineTab, TheAddressFieldTakesAddressCharactersAndShowsAWrongShape)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    Machines &machines = Machines::inst();
    selectShopLaser();
    showTab(0);
    QQuickItem *field = nullptr;
    ASSERT_EVENTUALLY((field = named("ipField")) && field->isVisible(), 5000);
    const QColor red = contextObject("colors")->property("talvexRed").value<QColor>();
    struct Case {
        const char *typed, *shown;
        bool valid;
    };
    for (const Case &c : {Case{"127.0.0", "127.0.0", false}, Case{"127.0.0.x5", "127.0.0.5", true},
                          Case{"fe80::1", "801", false}, Case{"10.1.2.3", "10.1.2.3", true}}) {
        SCOPED_TRACE(c.typed);
        typeOver(d, field, c.typed);
        EXPECT_EQ(field->property("text").toString(), c.shown);
        ASSERT_EVENTUALLY(field->property("addressValid").toBool() == c.valid, 2000);
        EXPECT_EQ(field->property("color").value<QColor>() == red, !c.valid);
        if (!c.valid && QLatin1String(c.typed) == QLatin1String("127.0.0"))
            d.screenshot(QStringLiteral("dialogs"), QStringLiteral("machine-address-wrong-shape"));
    }
    clickNamed(d, "cancelButton");
    ASSERT_EVENTUALLY(field->property("text").toString() == QLatin1String("127.0.0.1"), 5000);
    EXPECT_EQ(machines.currentMachine()->ipAddress(), "127.0.0.1");
}

// A machine cannot be renamed to the name of another: Save stays off and
// its mark says why; its own name, or a free one, can be saved.
TEST(JobManagerMachineTab, AMachineCannotTakeTheNameOfAnother)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    addRow(DBMain::inst().machineTable(), {{"Name", "Second laser"},
                                           {"Type", int(Machine::SORVEK_32_R7)},
                                           {"IPAddress", "127.0.0.2"}});
    window().updateMachineList();
    const auto restore = qScopeGuard([&] {
        QSqlQuery(DBMain::inst().database()).exec(QStringLiteral("DELETE FROM Machines WHERE Name LIKE 'Second laser%'"));
        window().updateMachineList();
    });
    selectShopLaser();
    showTab(0);
    QQuickItem *field = nullptr;
    ASSERT_EVENTUALLY((field = named("nameField")) && field->isVisible(), 5000);
    ASSERT_EVENTUALLY(named("machineEditor") != nullptr, 5000);
    struct Case {
        const char *typed;
        bool saves;
    };
    for (const Case &c : {Case{"Second laser", false}, Case{"Second laser 2", true}, Case{"Shop laser", true}}) {
        SCOPED_TRACE(c.typed);
        typeOver(d, field, c.typed);
        ASSERT_EQ(field->property("text").toString(), c.typed);
        QQuickItem *save = named("saveButton", named("machineEditor"));
        ASSERT_TRUE(save && save->isVisible());
        EXPECT_EQ(save->isEnabled(), c.saves);
        if (!c.saves) {
            QQuickItem *mark = named("saveError", named("machineEditor"));
            ASSERT_TRUE(mark);
            EXPECT_TRUE(mark->isVisible());
            d.screenshot(QStringLiteral("dialogs"), QStringLiteral("machine-name-taken"));
        }
    }
    clickNamed(d, "cancelButton");
    ASSERT_EVENTUALLY(field->property("text").toString() == QLatin1String("Shop laser"), 5000);
    EXPECT_EQ(DbTest::sqlite(DatabaseNames::jobDatabasePath(), "SELECT COUNT(*) FROM Machines WHERE Name = 'Second laser';"),
              "1");
}

// The hatch list's "Hatch Angle Array" opens the frame's array dialog over
// the material dialog; its Save appends the patterns to that list.
TEST(JobManagerHatching, AngleArrayOfAHatchListAppendsItsPatterns)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    // Hatch patterns are for galvo machines.
    Machines &machines = Machines::inst();
    auto select = [&](const QString &name) {
        for (int i = 0; i < machines.count(); ++i)
            if (machines.dataAtIndex(i, QStringLiteral("Name")).toString() == name)
                machines.setCurrentIndex(i, true, false);
    };
    addRow(DBMain::inst().machineTable(), {{"Name", "Hatch galvo"},
                                           {"Type", int(Machine::SORVEK_GALVO_K700)},
                                           {"IPAddress", "127.0.0.1"}});
    window().updateMachineList();
    select(QStringLiteral("Hatch galvo"));
    ASSERT_TRUE(machines.currentMachine() && machines.currentMachine()->name() == QLatin1String("Hatch galvo"));
    LogCapture log;
    DialogCase host;
    host.type = DialogTypes::DialogEditMaterialHatching;
    QString why;
    QQuickItem *dialog = d.open(host, &why);
    ASSERT_TRUE(dialog) << why.toStdString();
    QQuickItem *list = nullptr;
    ASSERT_EVENTUALLY((list = named("hatchingList", dialog)) && list->isVisible(), 5000);
    QObject *patterns = list->property("hatchModel").value<QObject *>();
    ASSERT_TRUE(patterns);
    ASSERT_EVENTUALLY(patterns->property("count").toInt() > 0, 5000);
    const int before = patterns->property("count").toInt();
    QMetaObject::invokeMethod(list, "openAngleArray");
    ASSERT_EVENTUALLY(d.shownType(true) == DialogTypes::DialogNewHatchAngleArray && d.area(true)->isVisible(), 5000);
    typeInto(d, "startField", "10");
    typeInto(d, "incrementField", "30");
    typeInto(d, "countField", "3");
    clickAreaButton(d, true, "saveButton");
    ASSERT_EVENTUALLY(d.shownType(true) == DialogTypes::DialogNone, 5000);
    ASSERT_EQ(patterns->property("count").toInt(), before + 3);
    QVariant angle;
    QMetaObject::invokeMethod(patterns, "dataAtIndex", Q_RETURN_ARG(QVariant, angle), Q_ARG(int, before + 2),
                              Q_ARG(QString, QStringLiteral("angle")));
    EXPECT_DOUBLE_EQ(angle.toDouble(), 70.0);
    d.closeAll();
    select(QStringLiteral("Shop laser"));
    const QStringList problems = qmlProblems(log.lines());
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The job edit dialog's camera page raises signals of the dashboard's
// window; the job manager's main view has none, so its buttons are offered
// disabled instead of doing nothing.
TEST(JobManagerControls, CameraServiceButtonsAreDisabledWithoutTheDashboardsSignals)
{
    DialogFrameDriver &d = driver();
    d.closeAll();
    DialogCase job;
    job.type = DialogTypes::DialogEditJob;
    QString why;
    QQuickItem *dialog = d.open(job, &why);
    ASSERT_TRUE(dialog) << why.toStdString();
    dialog->setProperty("currentEditTab", 3);
    for (const char *name : {"connect", "disconnect", "noAverage", "batchAverage", "runningAverage",
                             "enableAdaptiveAutoExposure", "disableAdaptiveAutoExposure"}) {
        QQuickItem *button = named(QStringLiteral("cameraService_%1").arg(name).toLatin1().constData(), dialog);
        ASSERT_TRUE(button) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_FALSE(button->isEnabled()) << name;
    }
    d.closeAll();
}

// Both camera views of the calibration dialog show the whole table, fitted
// to their display at the window's size.
TEST(JobManagerCalibration, CameraViewsFitTheTableToTheirDisplay)
{
    DialogFrameDriver &d = driver();
    for (int type : {int(DialogTypes::DialogOverheadVideo), int(DialogTypes::DialogLensVideo)}) {
        d.closeAll();
        DialogCase c;
        c.type = type;
        c.secondary = true;
        c.host = DialogTypes::DialogCalibration;
        QString why;
        QQuickItem *dialog = d.open(c, &why);
        ASSERT_TRUE(dialog) << why.toStdString();
        QQuickItem *display = named("videoDisplay", dialog);
        ASSERT_TRUE(display);
        QObject *info = display->property("info").value<QObject *>();
        ASSERT_TRUE(info);
        QTest::qWait(200);
        d.screenshot(QStringLiteral("dialogs"), QStringLiteral("camera-view-%1").arg(type));
        const QRectF table = info->property("machineTableRect").toRectF();
        const double scale = info->property("sceneScale").toDouble();
        ASSERT_GT(table.width(), 0);
        const double shownWidth = table.width() * scale, shownHeight = table.height() * scale;
        // Fitted: one side of the table nearly spans the display, none runs past it.
        EXPECT_GT(std::max(shownWidth / display->width(), shownHeight / display->height()), 0.8)
            << type << ": the table is drawn " << shownWidth << " x " << shownHeight << " px in a display of "
            << display->width() << " x " << display->height();
        EXPECT_LE(shownWidth, display->width() + 1) << type;
        EXPECT_LE(shownHeight, display->height() + 1) << type;
    }
    d.closeAll();
}
