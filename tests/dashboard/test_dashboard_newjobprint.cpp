// Print in the dashboard's new-job dialog as operators click it for real:
// just as the dialog makes way for the next job coming in, followed at once
// by Discard, and at once after Send to JM. The job comes in through the suite's CUPS backend, its
// drawing is dragged in the dialog's editor, the buttons are clicked in the
// window; the machine is a raw TCP listener of the test on 127.0.0.1 and the
// print files it gets are decoded.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/database/database_table.h"
#include "common/processtypes.h"
#include "common/qmlmodels/qmljobmaterialfoldermodel.h"
#include "dashboard/newjobhandlerqml.h"
#include "dashboard/print-generation/printingmanager.h"

#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QScopeGuard>

using namespace NewJobDialogTest;

namespace {

// Once the machine has had `count` more print files than `before` (and a
// while longer, for one more that would come): all it got since.
void printsSince(RawListener &machine, size_t before, size_t count, std::vector<std::string> *got)
{
    ASSERT_EVENTUALLY(machine.received().size() >= before + count, 120000) << "nothing reached the machine";
    QTest::qWait(3000); // a second print would come now
    const std::vector<std::string> all = machine.received();
    got->assign(all.begin() + long(before), all.end());
}

// Ctrl and a letter key handed to the window at once, as the keys come (no
// events are handled meanwhile).
void pressCtrl(QQuickWindow *window, Qt::Key letter)
{
    const auto key = [&](QEvent::Type type, int k, Qt::KeyboardModifiers m) {
        QKeyEvent e(type, k, m, k == letter ? QString(QChar(letter).toLower()) : QString());
        QCoreApplication::sendEvent(window, &e);
    };
    key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    key(QEvent::KeyPress, letter, Qt::ControlModifier);
    key(QEvent::KeyRelease, letter, Qt::ControlModifier);
    key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
}

void pressCtrlP(QQuickWindow *window)
{
    pressCtrl(window, Qt::Key_P);
}

// A row for printed jobs kept, then one for them discarded: the shop's
// machine at `machine`, and a job named `name` and the choice on show in the
// new-job dialog, dragged; `row` goes on from there.
using Row = std::function<void(bool discardPrinted, const QString &name, NewJobDialog &job, double shift)>;
void keptThenDiscarded(RawListener &machine, const QString &name, const Row &row)
{
    const auto restore = qScopeGuard([] {
        Config::inst().setAutoDiscardAfterPrint(false);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    });
    for (const bool discardPrinted : {false, true}) {
        SCOPED_TRACE(discardPrinted ? "printed jobs discarded" : "printed jobs kept");
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, discardPrinted));
        const QString named = name + (discardPrinted ? QStringLiteral(", not kept") : QStringLiteral(", kept"));
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(named, job, &shift));
        ASSERT_NO_FATAL_FAILURE(row(discardPrinted, named, job, shift));
    }
}

} // namespace

// Print asked for in the new-job dialog just as the dialog makes way for
// the next job coming in: clicked right after the dialog heard of the next
// job, or Ctrl+P right after it asked to file the job on show among the
// temporary jobs (the button is greyed then); with
// printed jobs kept and discarded. The machine gets the job once, under its
// name and as dragged (the click is never lost, nor printed twice, nor is
// another job printed); the job is never left among the new jobs nor stored
// twice, it is gone after the print when printed jobs are discarded, and the
// next job is shown on its own.
TEST(DashboardNewJobPrint, PrintAskedForAsTheDialogMakesWayPrintsTheJobOnceAsEdited)
{
    const struct {
        const char *row;
        bool discardPrinted, asItFilesTheJob;
    } rows[] = {{"Kept, printed as the next was heard of", false, false},
                {"Kept, printed as it was filed for the next", false, true},
                {"Discarded, printed as the next was heard of", true, false},
                {"Discarded, printed as it was filed for the next", true, true}};
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] {
        Config::inst().setAutoDiscardAfterPrint(false);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    });
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, r.discardPrinted));
        const QString name = QString::fromLatin1(r.row);
        const QString next = name + QStringLiteral(" (next)");
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
        ASSERT_TRUE(job.print && job.print->isEnabled());
        const size_t before = machine.received().size();
        // The pointer rests on Print; the click comes within the signal's
        // call, before anything else happens.
        const QPoint at = job.print->mapToScene(QPointF(job.print->width() / 2, job.print->height() / 2)).toPoint();
        QTest::mouseMove(job.window, at);
        bool clicked = false, taken = false;
        QString state;
        const auto click = [&] {
            if (clicked)
                return;
            clicked = true;
            if (r.asItFilesTheJob) {
                // Print is greyed while the job is filed: the keys print,
                // handed to the window at once.
                pressCtrlP(job.window);
            } else {
                QTest::mouseClick(job.window, Qt::LeftButton, Qt::NoModifier, at);
            }
            for (const char *p : {"saveEnable", "printEnable", "printLoading", "saveRunning", "forceSaveToTempDirectory"})
                state += QStringLiteral("%1=%2 ").arg(QLatin1String(p), job.editor->property(p).toString());
        };
        // Taken as the print's own save, or as a print once the running save
        // is done; told as it happens (the click's events may see the whole
        // print through before it returns).
        const auto took = [&](const char *p) {
            return [&, p] { taken = taken || (clicked && job.editor->property(p).toBool()); };
        };
        SignalHook printSave(job.editor, SIGNAL(printSaveRunningChanged()), took("printSaveRunning"));
        SignalHook printLater(job.editor, SIGNAL(printWhenSavedChanged()), took("printWhenSaved"));
        ASSERT_TRUE(printSave.connected() && printLater.connected());
        // The dialog hears of the next job before this does (its connection
        // is older), and asks for the filing in its own handler first.
        SignalHook filing(job.editor, SIGNAL(forceJobSaveToTemp()), r.asItFilesTheJob ? click : std::function<void()>());
        ASSERT_TRUE(filing.connected());
        QMetaObject::Connection heard = QObject::connect(
            &NewJobHandlerQml::inst(), &NewJobHandlerQml::hasIncomingJobChanged, incomingJobs(),
            [&](bool incoming) {
                if (incoming && !r.asItFilesTheJob)
                    click();
            },
            Qt::DirectConnection);
        const auto unhook = qScopeGuard([&] { QObject::disconnect(heard); });
        IntakeFrames frames{QStringLiteral("print-%1").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('-')))};
        frames.begin();
        ASSERT_EVENTUALLY(clicked, 20000) << "the dialog never heard of the next job, or never made way";
        ASSERT_TRUE(taken) << "the dialog did not take the print: " << state.toStdString();
        QTest::qWait(500);
        frames.finish(next);
        ASSERT_NO_FATAL_FAILURE(shownAlone(next));
        std::vector<std::string> got;
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
        ASSERT_EQ(got.size(), 1u) << "printed more than once, or another job printed too";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
        // Kept among the temporary jobs with its drawing, or discarded after
        // the print, also when it was filed for the next before the print.
        if (r.discardPrinted) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedRows(name).isEmpty(); }, 30000))
                << "not discarded: " << storedRows(name).toStdString();
        } else {
            EXPECT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1");
        }
    }
}

// Print clicked in the new-job dialog and Discard at once after it (the
// operator confirms the discard), with printed jobs kept and discarded. The
// machine gets the job once, as dragged; afterwards the job is gone.
TEST(DashboardNewJobPrint, PrintThenDiscardAtOncePrintsTheJobAndThenDiscardsIt)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    keptThenDiscarded(machine, QStringLiteral("Printed then discarded"), [&](bool, const QString &name,
                                                                             NewJobDialog &job, double shift) {
        QQuickItem *discard = job.d->areaButton(false, QStringLiteral("removeButton"));
        ASSERT_TRUE(discard && discard->isEnabled());
        ASSERT_TRUE(job.print && job.print->isEnabled());
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
        const size_t before = machine.received().size();
        // Discard follows at once, as a quick hand clicks it: as soon as the
        // click on Print has been handled (the print's save under way).
        const QPoint at = discard->mapToScene(QPointF(discard->width() / 2, discard->height() / 2)).toPoint();
        bool discarded = false;
        SignalHook printing(job.editor, SIGNAL(printSaveRunningChanged()), [&] {
            if (!job.editor->property("printSaveRunning").toBool() || discarded)
                return;
            discarded = true;
            QMetaObject::invokeMethod(
                job.window, [&] { QTest::mouseClick(job.window, Qt::LeftButton, Qt::NoModifier, at); },
                Qt::QueuedConnection);
        });
        ASSERT_TRUE(printing.connected());
        job.d->click(job.print);
        ASSERT_EVENTUALLY(discarded, 10000) << "the print did not start";
        std::vector<std::string> got;
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
        ASSERT_EQ(got.size(), 1u) << "printed more than once";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
        EXPECT_TRUE(QTest::qWaitFor([&] { return storedRows(name).isEmpty(); }, 30000))
            << "not discarded: " << storedRows(name).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([] { return incomingJobs()->count() == 0; }, 20000)) << "still listed";
        MessageDialog::setAutoAnswer(true);
    });
}

// Send to JM clicked in the new-job dialog and Ctrl+P at once after it,
// while the job's save runs, with printed jobs kept and discarded. The
// machine gets the job once, as dragged; the job is kept once in the job
// list, or gone after the print when printed jobs are discarded.
TEST(DashboardNewJobPrint, SendToJobManagerThenPrintAtOncePrintsTheJobOnce)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    keptThenDiscarded(machine, QStringLiteral("Sent then printed"), [&](bool discardPrinted, const QString &name,
                                                                        NewJobDialog &job, double shift) {
        QQuickItem *send = job.d->areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(send && send->isEnabled());
        const size_t before = machine.received().size();
        bool asked = false, pressed = false, taken = false;
        SignalHook saving(job.editor, SIGNAL(saveRunningChanged()), [&] {
            if (!job.editor->property("saveRunning").toBool() || asked)
                return;
            asked = true;
            // As soon as the click on Send to JM has been handled.
            QMetaObject::invokeMethod(
                job.window,
                [&] {
                    pressed = true;
                    pressCtrlP(job.window);
                    taken = job.editor->property("printWhenSaved").toBool();
                },
                Qt::QueuedConnection);
        });
        ASSERT_TRUE(saving.connected());
        job.d->click(send);
        ASSERT_EVENTUALLY(pressed, 10000) << "the save did not start";
        ASSERT_TRUE(taken) << "the dialog did not take the print";
        std::vector<std::string> got;
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
        ASSERT_EQ(got.size(), 1u) << "printed more than once";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
        if (discardPrinted)
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedRows(name).isEmpty(); }, 30000))
                << "not discarded: " << storedRows(name).toStdString();
        else
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^Jobs\\|-?\\d+\\|-?\\d+\\|1$"))
                            .match(storedRows(name))
                            .hasMatch())
                << "not kept once in the job list with its drawing: " << storedRows(name).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([] { return incomingJobs()->count() == 0; }, 20000)) << "still listed";
    });
}

namespace {

// The dialog's box `boxName` opened by a click, its entry `text` on show in
// the popup and standing still: the box, the popup and the entry.
struct OpenedEntry {
    QQuickItem *box = nullptr;
    QObject *popup = nullptr;
    QQuickItem *entry = nullptr;
};
void openEntry(NewJobDialog &job, const char *boxName, const QString &text, OpenedEntry &opened)
{
    opened.box = shown(job.dialog, QString::fromLatin1(boxName));
    QQuickItem *combo = opened.box ? opened.box->property("combo").value<QQuickItem *>() : nullptr;
    ASSERT_TRUE(combo) << "the dialog offers no " << boxName;
    job.d->click(combo);
    opened.popup = combo->property("popup").value<QObject *>();
    ASSERT_TRUE(opened.popup);
    ASSERT_EVENTUALLY((opened.entry = popupEntry(opened.popup, text)) && opened.popup->property("opened").toBool(),
                      10000)
        << boxName << " offers no " << text.toStdString();
    opened.entry = settledOnScreen(opened.entry);
    ASSERT_TRUE(opened.entry);
}


// The numbers that follow `pattern`'s one capture in a print file.
QList<double> valuesIn(const std::string &file, const QString &pattern)
{
    QList<double> found;
    // The whole file: raster rows hold zero bytes.
    const QString text = QString::fromLatin1(file.data(), int(file.size()));
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1).toDouble();
    return found;
}

// The value of a process row of the dialog's process list.
QString processValue(QQuickItem *editor, int row, const QString &column)
{
    QObject *processes = editor->property("processModel").value<QObject *>();
    QVariant v;
    if (processes)
        QMetaObject::invokeMethod(processes, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, row),
                                  Q_ARG(QString, column));
    return v.toString();
}

// The slider of the laser value `title` ("Speed", "Power") of the process
// shown on the Processes tab.
QQuickItem *valueSlider(QQuickItem *page, const QString &title)
{
    QQuickItem *row = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!row && child->property("title").toString() == title && child->property("control").isValid())
                row = child;
            search(child);
        }
    };
    if (page)
        search(page);
    QQuickItem *control = row ? row->property("control").value<QQuickItem *>() : nullptr;
    if (!control)
        return nullptr;
    for (QQuickItem *child : control->childItems())
        if (child->property("acceptableValueArray").isValid())
            return child;
    return nullptr;
}

} // namespace

// A job on show in the new-job dialog, its drawing dragged and the power of
// its cut set on the Processes tab by a click on the slider; Print clicked
// as two more jobs come in through the CUPS backend (printed jobs kept).
// The machine gets the job once, as edited: the frame cut and the square
// engraved where they were dragged, the cut at the power set. The printed
// job is kept once with both edits among the temporary jobs, each of the
// two is stored once, and one of them is on show.
TEST(DashboardNewJobPrint, EditsThenPrintWhileTwoMoreComeInPrintsTheJobAsEdited)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const QString name = QStringLiteral("Edited twice then printed");
    NewJobDialog job;
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));

    // The Processes tab: the cut's row, and its power slider clicked at 60 %.
    QQuickItem *tab = shown(job.dialog, QStringLiteral("editTab1"));
    ASSERT_TRUE(tab);
    job.d->click(tab);
    ASSERT_EVENTUALLY(job.editor->property("currentEditTab").toInt() == 1, 5000);
    QQuickItem *page = shown(job.dialog, QStringLiteral("processesPage"));
    QQuickItem *list = page ? shown(page, QStringLiteral("processList")) : nullptr;
    ASSERT_TRUE(list);
    int cutRow = -1;
    for (int row = 0; row < 4 && cutRow < 0; ++row)
        if (processValue(job.editor, row, QStringLiteral("processType")).toInt() == int(ProcessTypes::Type::ProcessVector))
            cutRow = row;
    ASSERT_GE(cutRow, 0) << "no cut among the processes";
    QQuickItem *rowItem = nullptr;
    ASSERT_EVENTUALLY((rowItem = shown(list, QStringLiteral("processListRow%1").arg(cutRow))) != nullptr, 5000);
    job.d->click(rowItem);
    QQuickItem *slider = nullptr;
    ASSERT_EVENTUALLY(list->property("currentIndex").toInt() == cutRow
                          && (slider = valueSlider(shown(job.dialog, QStringLiteral("currentProcessValues")),
                                                   QStringLiteral("Power")))
                          && slider->isVisible() && slider->width() > 20,
                      5000)
        << "the cut's power slider is not shown";
    const QString powerBefore = processValue(job.editor, cutRow, QStringLiteral("vectorPower"));
    job.d->clickAt(slider, QPointF(slider->width() * 0.6, slider->height() / 2));
    ASSERT_EVENTUALLY(processValue(job.editor, cutRow, QStringLiteral("vectorPower")) != powerBefore, 5000)
        << "the power stays " << powerBefore.toStdString();
    const double power = processValue(job.editor, cutRow, QStringLiteral("vectorPower")).toDouble();
    ASSERT_GT(power, 0);
    job.d->click(shown(job.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(job.editor->property("currentEditTab").toInt() == 0, 5000);

    // Print, and two more come in at once.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList next{QStringLiteral("Came in with the print one"), QStringLiteral("Came in with the print two")};
    CupsJobs cups;
    for (const QString &n : next) {
        const QString path = folder.filePath(QString(n).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".ps"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(squareInFrame(n));
        f.close();
        cups.add(n, path);
    }
    ASSERT_TRUE(job.print && job.print->isEnabled());
    const size_t before = machine.received().size();
    job.d->click(job.print);
    for (auto &j : cups.jobs())
        cups.start(*j);
    ASSERT_TRUE(cups.runAll(false, 180000)) << "the backends did not end";
    for (auto &j : cups.jobs())
        ASSERT_EQ(j->lastExit(), kBackendOk) << j->title.toStdString() << ": " << j->err.toStdString();
    ASSERT_EVENTUALLY(sql("SELECT count(*) FROM NewJobs").toInt() == 1 && incomingJobs()->count() == 1
                          && rowsNamed("NewJobs", next[0]) + rowsNamed("Jobs", next[0]) == 1
                          && rowsNamed("NewJobs", next[1]) + rowsNamed("Jobs", next[1]) == 1,
                      180000)
        << sql("SELECT group_concat(Name, ', ') FROM NewJobs").toStdString() << " among the new jobs";
    EXPECT_TRUE(next.contains(sql("SELECT Name FROM NewJobs")));
    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
    ASSERT_EQ(got.size(), 1u) << "printed more than once, or another job printed";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
    const QList<double> cutPowers = valuesIn(got.front(), QStringLiteral("YP([0-9.]+);"));
    ASSERT_FALSE(cutPowers.isEmpty()) << "no pen power in the print file";
    for (double v : cutPowers)
        EXPECT_EQ(v, power);
    EXPECT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1");
    const QString saved = sql(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                             "WHERE j.Name = '%1'").arg(name));
    EXPECT_TRUE(saved.contains(QStringLiteral("vectorPower=\"%1\"").arg(power))) << saved.toStdString();
}

// The dashboard's window closed (its close button hides it) while the
// new-job dialog holds an unsaved drag, and shown again from the tray: the
// dialog still shows the job as dragged. Closed once more, and a job comes
// in meanwhile: the edited job makes way with its drag, filed among the
// temporary jobs, and printed from there it is where it was dragged.
TEST(DashboardNewJobPrint, AWindowClosedWithTheDialogsEditsKeepsThem)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] {
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
        windows().showNormal();
    });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const QString name = QStringLiteral("Edited then the window closed");
    NewJobDialog job;
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    const double x = job.x();
    windows().mainWindow()->close();
    ASSERT_EVENTUALLY(!windows().mainWindow()->isVisible(), 5000) << "the window did not close";
    QTest::qWait(1000);
    windows().showNormal();
    ASSERT_EVENTUALLY(windows().mainWindow()->isVisible(), 5000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(job.window, 5000));
    QTest::qWait(1000);
    ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob));
    EXPECT_EQ(job.x(), x) << "the drag is not shown any more";

    windows().mainWindow()->close();
    ASSERT_EVENTUALLY(!windows().mainWindow()->isVisible(), 5000) << "the window did not close";
    const QString next = name + QStringLiteral(" (next)");
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(next), next));
    ASSERT_NO_FATAL_FAILURE(shownAlone(next));
    ASSERT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
    const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    const size_t before = machine.received().size();
    PrintingManager::inst().printJob(id, Machines::inst().activeMachine()->databaseId(), QTransform(), QStringLiteral("Jobs"));
    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
}

// The operator asks for the print of the job on show (Print alone, or Send
// to JM and then Print while the job is being sent) and at once picks
// another machine in the dialog's machine list, opened before: the keys and
// the click come before the save has been stored. With printed jobs kept
// and discarded. The machine chosen when the print was asked for gets the
// job once, as dragged, and the job's settings as its defaults (read with
// sqlite3); the one picked afterwards gets neither. Before, the print and
// the defaults went to whichever machine was chosen once the save was
// stored.
TEST(DashboardNewJobPrint, AMachinePickedWhileThePrintSavesLeavesThePrintWhereItWasAsked)
{
    const struct {
        const char *row;
        bool sendFirst, discardPrinted;
    } rows[] = {{"Sent to JM then printed, kept", true, false},
                {"Sent to JM then printed, not kept", true, true},
                {"Printed, kept", false, false},
                {"Printed, not kept", false, true}};
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    // The other machine of the shop, at the same port on an address of its
    // own.
    RawListener side("127.0.0.3", machine.port);
    ASSERT_GT(side.port, 0) << "cannot listen on 127.0.0.3 at the machine's port";
    Machines &machines = Machines::inst();
    const auto restore = qScopeGuard([] {
        Config::inst().setAutoDiscardAfterPrint(false);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const int bench = machines.activeMachine()->databaseId();
    ASSERT_NO_FATAL_FAILURE(addLaserOnThisHost(QStringLiteral("Side laser"), QStringLiteral("127.0.0.3")));
    const auto backToBench = qScopeGuard([&] {
        machines.setCurrentIndex(machines.indexOfItemWithId(bench), true, false);
    });
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        machines.setCurrentIndex(machines.indexOfItemWithId(bench), true, false);
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, r.discardPrinted));
        const QString name = QString::fromLatin1(r.row);
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        // The machine list opened, the other machine's entry on show.
        OpenedEntry opened;
        ASSERT_NO_FATAL_FAILURE(openEntry(job, "machineCombo", QStringLiteral("Side laser"), opened));
        QQuickItem *entry = opened.entry;
        const QPoint at = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint();
        const size_t before = machine.received().size(), beforeSide = side.received().size();
        const auto defaultsOf = [](const QString &machineName) {
            return sql(QStringLiteral("SELECT DefaultPrintSettings_Global || '|' || DefaultPrintSettings_Process "
                                      "FROM Machines WHERE Name = '%1'")
                           .arg(machineName));
        };
        // Neither machine has defaults before the save.
        sql(QStringLiteral("UPDATE Machines SET DefaultPrintSettings_Global = '', DefaultPrintSettings_Process = '' "
                           "WHERE Name IN ('Bench laser', 'Side laser')"));
        // The keys and the click, as a quick hand gives them; the pick is
        // taken as the click is handled.
        QString picked;
        bool pickedWhileSaving = false;
        const QMetaObject::Connection pick = QObject::connect(
            &machines, &QmlModel::currentIndexChanged, incomingJobs(),
            [&] {
                if (!picked.isEmpty() || !machines.activeMachine())
                    return;
                picked = machines.activeMachine()->name();
                pickedWhileSaving = incomingJobs()->backgroundSaveRunning();
            },
            Qt::DirectConnection);
        const auto unhook = qScopeGuard([&] { QObject::disconnect(pick); });
        if (r.sendFirst)
            pressCtrl(job.window, Qt::Key_S);
        const bool sending = job.editor->property("saveRunning").toBool();
        pressCtrlP(job.window);
        const bool taken = job.editor->property(r.sendFirst ? "printWhenSaved" : "printSaveRunning").toBool();
        QTest::mouseClick(job.window, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_TRUE(!r.sendFirst || sending) << "Send to JM did not start";
        ASSERT_TRUE(taken) << "the dialog did not take the print";
        ASSERT_EQ(picked.toStdString(), "Side laser") << "the pick did not reach the machine list";
        ASSERT_TRUE(pickedWhileSaving) << "the save was stored before the pick";
        ASSERT_EVENTUALLY(machine.received().size() + side.received().size() > before + beforeSide, 120000)
            << "nothing reached either machine";
        QTest::qWait(3000); // a second print would come now
        EXPECT_EQ(side.received().size(), beforeSide) << "the machine picked after the print got it";
        if (side.received().size() != beforeSide)
            continue;
        const std::vector<std::string> all = machine.received();
        const std::vector<std::string> got(all.begin() + long(before), all.end());
        ASSERT_EQ(got.size(), 1u) << "printed more than once";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
        if (r.discardPrinted)
            EXPECT_TRUE(QTest::qWaitFor([&] { return storedRows(name).isEmpty(); }, 30000))
                << "not discarded: " << storedRows(name).toStdString();
        // The job's settings become the defaults of the machine it was
        // saved for, not of the one picked afterwards.
        EXPECT_EQ(defaultsOf(QStringLiteral("Side laser")).toStdString(), "|")
            << "the picked machine took the job's settings as its defaults";
        EXPECT_TRUE(defaultsOf(QStringLiteral("Bench laser")).contains(QStringLiteral("processName=\"Vector\"")))
            << "the machine of the save has no defaults: " << defaultsOf(QStringLiteral("Bench laser")).toStdString();
    }
}

// While a job is on show in the new-job dialog, the job manager changes the
// machines in the shared database and tells the dashboard (command 19): it
// removes a machine listed above the dashboard's and adds one below it (on
// another loopback address, where nothing listens), then removes another one
// above it. The dashboard's machine stays the one chosen, the program
// settings still name it, and Print in the dialog sends the job, as dragged,
// to it once. Before, the dashboard took whichever machine came to the place
// its own had held: the machine added below (the print went there), or none
// at all (the print went nowhere).
TEST(DashboardNewJobPrint, MachinesTheJobManagerChangesAboveTheChosenOneLeaveItChosenForThePrint)
{
    const struct {
        const char *row;
        bool addBelow;
    } rows[] = {{"One above removed, one added below", true}, {"A machine above removed", false}};
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
        const QString name = QString::fromLatin1(r.row);
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        Machines &machines = Machines::inst();
        const int chosen = machines.activeMachine()->databaseId();
        ASSERT_GT(machines.currentIndex(), 0) << "no machine is listed above the chosen one";
        const int above = machines.allMachines().front()->databaseId();
        const int listed = machines.count();
        QString change = QStringLiteral("DELETE FROM Machines WHERE ID = %1;").arg(above);
        if (r.addBelow)
            change += QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                                     "('Far laser', %1, '127.0.0.2', 0, 1000);")
                          .arg(int(Machine::SORVEK_VANTA_32));
        sql(change);
        jobManager.send(19);
        const int expected = r.addBelow ? listed : listed - 1;
        ASSERT_EVENTUALLY(machines.count() == expected && machines.indexOfItemWithId(above) < 0, 10000)
            << "the machines were not read again";
        QTest::qWait(500);
        ASSERT_TRUE(machines.activeMachine());
        EXPECT_EQ(machines.activeMachine()->databaseId(), chosen)
            << "now on " << machines.activeMachine()->name().toStdString();
        EXPECT_EQ(Config::inst().machineId(), chosen);
        ASSERT_TRUE(job.print && job.print->isEnabled());
        const size_t before = machine.received().size();
        job.d->click(job.print);
        std::vector<std::string> got;
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
        ASSERT_EQ(got.size(), 1u) << "printed more than once";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
    }
}

// A job on show in the new-job dialog, dragged, is removed from the job
// database by another program (sqlite3 here: its rows, as a clear of the
// new jobs removes them); Print on it is refused and told. The next job
// comes in through the CUPS backend: the dialog shows that job, and Print
// sends it once to the machine as it came in, under its own name; it stays
// among the new jobs with its drawing, and the gone job is not stored
// again. Before, the dialog kept the gone job on show over the next one: its
// Print wrote the gone job's name and drawing onto the next job's row (its
// own drawing lost), and nothing was printed.
TEST(DashboardNewJobPrint, AJobRemovedElsewhereWhileOnShowMakesWayForTheNextOne)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const QString name = QStringLiteral("Removed elsewhere while on show");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
    sql(QStringLiteral("DELETE FROM Settings WHERE ID = (SELECT SettingsID FROM NewJobs WHERE Name = '%1');"
                       "DELETE FROM JobData WHERE ID = (SELECT JobDataID FROM NewJobs WHERE Name = '%1');"
                       "DELETE FROM NewJobs WHERE Name = '%1';")
            .arg(name));
    const size_t before = machine.received().size();
    {
        LogCapture log;
        job.d->click(job.print);
        ASSERT_EVENTUALLY(log.count(QStringLiteral("Another program may have removed it meanwhile")) > 0, 20000)
            << "the refused print was not told";
    }
    const QString next = QStringLiteral("Came in after the removed one");
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(next), next));
    ASSERT_NO_FATAL_FAILURE(shownAlone(next));
    NewJobDialog shownNext;
    ASSERT_NO_FATAL_FAILURE(shownNext.open());
    QQuickItem *row = shown(shownNext.dialog, QStringLiteral("nameField"));
    QQuickItem *field = row ? row->property("field").value<QQuickItem *>() : nullptr;
    ASSERT_TRUE(field);
    ASSERT_EQ(field->property("text").toString().toStdString(), next.toStdString()) << "the dialog shows another job";
    ASSERT_TRUE(shownNext.print && shownNext.print->isEnabled());
    shownNext.d->click(shownNext.print);
    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
    ASSERT_EQ(got.size(), 1u) << "printed more than once";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), next, 0.0));
    EXPECT_EQ(storedRows(next).toStdString(), "NewJobs|0|0|1");
    EXPECT_EQ(storedRows(name).toStdString(), "");
}

// The operator picks another machine in the new-job dialog's machine list;
// then the job manager chooses the shop's machine again (command 6), and
// adds a machine and has the list read again (command 19). The dialog's
// machine list shows the machine chosen after each of them, and Print sends
// the job, as dragged, once to that machine, which the dialog names; the
// machine picked before gets nothing. Before, the list went on showing the
// machine picked (then "Invalid" once the list was read again) while the
// print went to the machine the job manager had chosen.
TEST(DashboardNewJobPrint, TheDialogsMachineListFollowsTheJobManagersChoiceAfterAPick)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    // The machine picked, at the shop machine's port on an address of its own.
    RawListener picked("127.0.0.4", machine.port);
    ASSERT_GT(picked.port, 0) << "cannot listen on 127.0.0.4 at the machine's port";
    Machines &machines = Machines::inst();
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const int bench = machines.activeMachine()->databaseId();
    ASSERT_NO_FATAL_FAILURE(addLaserOnThisHost(QStringLiteral("Picked laser"), QStringLiteral("127.0.0.4")));
    const auto backToBench = qScopeGuard([&] {
        sql(QStringLiteral("DELETE FROM Machines WHERE Name IN ('Picked laser', 'Added laser')"));
        app().updateMachineList();
        machines.setCurrentIndex(machines.indexOfItemWithId(bench), true, false);
    });
    machines.setCurrentIndex(machines.indexOfItemWithId(bench), true, false);
    const QString name = QStringLiteral("Machine picked, then chosen by the job manager");
    NewJobDialog job;
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    OpenedEntry opened;
    ASSERT_NO_FATAL_FAILURE(openEntry(job, "machineCombo", QStringLiteral("Picked laser"), opened));
    QQuickItem *box = opened.box, *entry = opened.entry;
    const auto boxShows = [box] { return box->property("currentText").toString().toStdString(); };
    QTest::mouseClick(job.window, Qt::LeftButton, Qt::NoModifier,
                      entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
    ASSERT_EVENTUALLY(machines.activeMachine() && machines.activeMachine()->name() == QStringLiteral("Picked laser"),
                      10000)
        << "the pick did not reach the machine list";
    ASSERT_EQ(boxShows(), "Picked laser");

    jobManager.send(6, {machines.indexOfItemWithId(bench)});
    ASSERT_EVENTUALLY(machines.activeMachine()->databaseId() == bench, 10000) << "the job manager's choice did not come";
    QTest::qWait(300);
    EXPECT_EQ(boxShows(), "Bench laser") << "after the job manager's choice";

    sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, SortID) VALUES "
                       "('Added laser', %1, '127.0.0.5', 0, 1000);")
            .arg(int(Machine::SORVEK_VANTA_32)));
    const int listed = machines.count();
    jobManager.send(19);
    ASSERT_EVENTUALLY(machines.count() == listed + 1, 10000) << "the machines were not read again";
    QTest::qWait(300);
    ASSERT_EQ(machines.activeMachine()->databaseId(), bench);
    EXPECT_EQ(boxShows(), "Bench laser") << "after the list was read again";

    ASSERT_TRUE(job.print && job.print->isEnabled());
    const size_t before = machine.received().size(), beforePicked = picked.received().size();
    job.d->click(job.print);
    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, 1, &got));
    EXPECT_EQ(picked.received().size(), beforePicked) << "the machine picked before got the job";
    ASSERT_EQ(got.size(), 1u) << "printed more than once";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
}

// The operator picks a folder in the new-job dialog; the job manager then
// changes the job folders and tells the dashboard (command 29): it adds a
// folder listed above the one picked, or removes the one picked. Send to JM
// files the job in the folder the dialog shows: the one picked while it is
// still there, else the job's own (uncategorized). Before, the folders read
// again chose the job's own folder while the dialog went on showing another
// entry ("Invalid"), and the job was filed there instead of in the folder
// picked.
TEST(DashboardNewJobPrint, FoldersTheJobManagerChangesLeaveTheDialogsPickWhereItIs)
{
    const struct {
        const char *row;
        const char *change;
        const char *shown, *stored;
    } rows[] = {{"A folder added above the one picked",
                 "INSERT INTO JobFolders(ID, Name, SortID) VALUES (7100, 'Awards', 1);", "Plaques", "Jobs|7102|0|1"},
                {"The folder picked removed", "DELETE FROM JobFolders WHERE ID = 7102;", "Uncategorized Jobs",
                 "Jobs|0|0|1"}};
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    const auto foldersBack = qScopeGuard([&] {
        sql(QStringLiteral("DELETE FROM JobFolders WHERE ID BETWEEN 7100 AND 7102;"));
        if (ListManager *lists = ListManager::inst())
            lists->populateAllFolders();
    });
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
        sql(QStringLiteral("DELETE FROM JobFolders WHERE ID BETWEEN 7100 AND 7102;"
                           "INSERT INTO JobFolders(ID, Name, SortID) VALUES (7101, 'Signs', 7101), "
                           "(7102, 'Plaques', 7102);"));
        jobManager.send(29);
        const QString name = QString::fromLatin1(r.row);
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
        OpenedEntry opened;
        ASSERT_NO_FATAL_FAILURE(openEntry(job, "folderCombo", QStringLiteral("Plaques"), opened));
        QQuickItem *box = opened.box, *entry = opened.entry;
        QObject *popup = opened.popup;
        const auto boxShows = [box] { return box->property("currentText").toString().toStdString(); };
        QTest::mouseClick(job.window, Qt::LeftButton, Qt::NoModifier,
                          entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint());
        ASSERT_EVENTUALLY(boxShows() == "Plaques" && !popup->property("opened").toBool(), 5000) << boxShows();

        QSignalSpy read(ListManager::inst()->foldersDropdown(), &QAbstractItemModel::modelReset);
        sql(QString::fromLatin1(r.change));
        jobManager.send(29);
        ASSERT_TRUE(read.wait(10000)) << "the folders were not read again";
        QTest::qWait(300);
        EXPECT_EQ(boxShows(), r.shown);
        pressCtrl(job.window, Qt::Key_S);
        ASSERT_EVENTUALLY(rowsNamed("Jobs", name) == 1, 20000) << "not sent: " << storedRows(name).toStdString();
        EXPECT_EQ(storedRows(name).toStdString(), r.stored);
    }
}

// The operator picks a folder and one of its subfolders in the new-job
// dialog; the job manager then changes that folder's subfolders and tells
// the dashboard (command 29): it adds one, renames the one picked, or
// removes it. The subfolder box lists the subfolders as they now are, the
// pick staying while it is there (the folder itself once it is gone), and
// Send to JM files the job where the box shows. Before, the subfolders were
// not read again: one added could not be picked, and the box went on
// showing one removed or its old name.
TEST(DashboardNewJobPrint, SubfoldersTheJobManagerChangesAreListedAndTheDialogsPickStays)
{
    const auto list = [](const QList<int> &ids) { return Table::intListToXmlString(ids).replace("'", "''"); };
    const struct {
        const char *row;
        QString change;
        const char *picked;  // the subfolder picked after the change
        const char *shown;
        const char *stored;
    } rows[] = {{"A subfolder added", QStringLiteral("INSERT INTO JobSubfolders(ID, Name, SortID) VALUES (7203, 'Gold', 7203);"
                                                     "UPDATE JobFolders SET Subfolders = '%1' WHERE ID = 7102;")
                                          .arg(list({7201, 7202, 7203})),
                 "Gold", "Gold", "Jobs|7102|7203|1"},
                {"The subfolder picked renamed", QStringLiteral("UPDATE JobSubfolders SET Name = 'Deluxe plus' WHERE ID = 7201;"),
                 nullptr, "Deluxe plus", "Jobs|7102|7201|1"},
                {"The subfolder picked removed", QStringLiteral("DELETE FROM JobSubfolders WHERE ID = 7201;"
                                                                "UPDATE JobFolders SET Subfolders = '%1' WHERE ID = 7102;")
                                                     .arg(list({7202})),
                 nullptr, "Plaques", "Jobs|7102|0|1"}};
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    const auto foldersBack = qScopeGuard([&] {
        sql(QStringLiteral("DELETE FROM JobFolders WHERE ID BETWEEN 7100 AND 7102;"
                           "DELETE FROM JobSubfolders WHERE ID BETWEEN 7200 AND 7203;"));
        if (ListManager *lists = ListManager::inst())
            lists->populateAllFolders();
    });
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
        sql(QStringLiteral("DELETE FROM JobFolders WHERE ID BETWEEN 7100 AND 7102;"
                           "DELETE FROM JobSubfolders WHERE ID BETWEEN 7200 AND 7203;"
                           "INSERT INTO JobSubfolders(ID, Name, SortID) VALUES (7201, 'Deluxe', 7201), (7202, 'Basic', 7202);"
                           "INSERT INTO JobFolders(ID, Name, SortID, Subfolders) VALUES (7102, 'Plaques', 7102, '%1');")
                .arg(list({7201, 7202})));
        jobManager.send(29);
        const QString name = QString::fromLatin1(r.row);
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
        const auto pick = [&](const char *boxName, const QString &text) {
            OpenedEntry opened;
            ASSERT_NO_FATAL_FAILURE(openEntry(job, boxName, text, opened));
            QTest::mouseClick(job.window, Qt::LeftButton, Qt::NoModifier,
                              opened.entry->mapToScene(QPointF(opened.entry->width() / 2, opened.entry->height() / 2))
                                  .toPoint());
            ASSERT_EVENTUALLY(opened.box->property("currentText").toString() == text
                                  && !opened.popup->property("opened").toBool(),
                              5000)
                << opened.box->property("currentText").toString().toStdString();
        };
        ASSERT_NO_FATAL_FAILURE(pick("folderCombo", QStringLiteral("Plaques")));
        ASSERT_NO_FATAL_FAILURE(pick("subfolderCombo", QStringLiteral("Deluxe")));

        QSignalSpy read(ListManager::inst()->foldersDropdown(), &QAbstractItemModel::modelReset);
        sql(r.change);
        jobManager.send(29);
        ASSERT_TRUE(read.wait(10000)) << "the folders were not read again";
        QTest::qWait(300);
        QQuickItem *folderBox = shown(job.dialog, QStringLiteral("folderCombo"));
        EXPECT_EQ(folderBox->property("currentText").toString().toStdString(), "Plaques");
        if (r.picked)
            ASSERT_NO_FATAL_FAILURE(pick("subfolderCombo", QLatin1String(r.picked)));
        QQuickItem *subfolderBox = shown(job.dialog, QStringLiteral("subfolderCombo"));
        EXPECT_EQ(subfolderBox->property("currentText").toString().toStdString(), r.shown);
        pressCtrl(job.window, Qt::Key_S);
        ASSERT_EVENTUALLY(rowsNamed("Jobs", name) == 1, 20000) << "not sent: " << storedRows(name).toStdString();
        EXPECT_EQ(storedRows(name).toStdString(), r.stored);
    }
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
