// The dashboard's run ending (its tray Quit, the session ending it with
// SIGTERM) while the new-job dialog holds edits not saved yet, while its
// Send to JM is being stored, while another program holds the job database,
// while a print clicked in it is on its way to a machine (one that takes
// it, a slow one, none at all), and while a question of the dialog waits for
// the operator in its own event loop. The job comes in through the suite's
// CUPS backend, is renamed and dragged in the dialog; the event loop runs
// until the end asked for; the job database is then read, and the job
// printed from where it was stored to a raw TCP listener of the test on
// 127.0.0.1, its print file decoded.
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/messages/messagedialogprivate.h"
#include "common/qmlmodels/qmljobmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/utilities/common/terminationsignals.h"
#include "dashboard/print-generation/printingmanager.h"
#include "dashboard/printsatend.h"
#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"
#include "tests/support/mannermachine.h"
#include "tests/support/unansweredport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <utility>

using namespace NewJobDialogTest;

namespace {

// The ways the operator's run ends.
enum class End { TrayQuit, SessionEnd };

const char *named(End end)
{
    return end == End::TrayQuit ? "Quit from the tray menu" : "SIGTERM";
}

// The end asked for as the operator or the session asks for it.
void askForTheEnd(End end)
{
    static TerminationSignals caught; // as main() has them, for the run of the tests
    if (end == End::TrayQuit)
        windows().quitAction()->trigger();
    else
        ::raise(SIGTERM);
}

// The event loop run until the end asked for has left it; how long that
// took.
qint64 runUntil(End end)
{
    QTimer::singleShot(0, [end] { askForTheEnd(end); });
    QElapsedTimer ran;
    ran.start();
    app().exec();
    return ran.elapsed();
}

// The message windows on show.
QList<MessageDialogPrivate *> shownMessages()
{
    QList<MessageDialogPrivate *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *message = qobject_cast<MessageDialogPrivate *>(widget); message && message->isVisible())
            shown << message;
    return shown;
}

// The event loop run, `ask` done in it (a click that raises a question of
// the dialog), and the end asked for once the question is on show, waiting
// for the operator in its own event loop, once `whileAsked` (looked at while
// it is on show) holds; how long the run took to end, and the question's
// title.
qint64 runUntilEndAtAQuestion(End end, const std::function<void()> &ask, QString *title,
                              const std::function<bool()> &whileAsked = {})
{
    MessageDialog::setAutoAnswer(false);
    QTimer look;
    look.setInterval(50);
    QElapsedTimer ran;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const QList<MessageDialogPrivate *> shown = shownMessages();
        if (shown.isEmpty() || MessageDialog::questionsOpen() == 0) {
            if (ran.elapsed() > 120000)
                QCoreApplication::exit(1); // never asked: the test's own end
            return;
        }
        *title = shown.front()->windowTitle();
        if (whileAsked && !whileAsked() && ran.elapsed() < 120000)
            return;
        look.stop();
        // Whatever is asked from here on is answered as in the other cases.
        MessageDialog::setAutoAnswer(true);
        askForTheEnd(end);
    });
    QTimer::singleShot(0, [&] {
        look.start();
        ask();
    });
    ran.start();
    app().exec();
    MessageDialog::setAutoAnswer(true);
    return ran.elapsed();
}

// The name field of the dialog typed over with `name`, as the operator does.
void rename(NewJobDialog &job, const QString &name)
{
    QQuickItem *row = shown(job.dialog, QStringLiteral("nameField"));
    ASSERT_TRUE(row);
    QQuickItem *field = row->property("field").value<QQuickItem *>();
    ASSERT_TRUE(field);
    // A field takes the keyboard only in the window that has it: under load
    // the window's activation can come after the dialog is drawn.
    ASSERT_TRUE(QTest::qWaitForWindowActive(job.window, 15000)) << "the dashboard's window never got the keyboard";
    // A click made while the dialog still settles can land beside the
    // field: it is clicked again where it is drawn now.
    for (int tries = 0; tries < 5 && !field->hasActiveFocus(); ++tries) {
        job.d->click(field);
        QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 2000);
    }
    ASSERT_TRUE(field->hasActiveFocus()) << "the name field never took the keyboard";
    QTest::keyClick(job.window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : name)
        QTest::keyClick(job.window, c.toLatin1());
    ASSERT_EQ(row->property("text").toString(), name);
}

// The job named printed from the table it is stored in, to the shop's
// machine: what the machine got.
void printStored(RawListener &machine, const char *table, const QString &name, std::string *file)
{
    const int id = sql(QStringLiteral("SELECT ID FROM %1 WHERE Name = '%2'").arg(QLatin1String(table), name)).toInt();
    ASSERT_GT(id, 0);
    const size_t before = machine.received().size();
    PrintingManager::inst().printJob(id, Machines::inst().activeMachine()->databaseId(), QTransform(),
                                     QLatin1String(table));
    ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "nothing reached the machine";
    *file = machine.received().back();
}

// The window shown again, as the next start shows it, taking prints again.
void showAgain()
{
    windows().showNormal();
    PrintingManager::inst().takeNewPrintsAgain();
    incomingJobs()->setRunEnded(false);
}

// A job named `name` come in through the CUPS backend, on show in the
// new-job dialog and dragged; the shop's machine a listener of the test.
// What the case changed is put back when it goes.
struct Shown {
    RawListener machine;
    NewJobDialog job;
    double shift = 0;
    ~Shown()
    {
        showAgain();
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
        PrintsAtEnd::setFinishTime(PrintsAtEnd::kFinishMs);
        Config::inst().setAutoDiscardAfterPrint(false);
    }
};
void show(Shown &s, const QString &name, bool discardPrinted = false)
{
    ASSERT_GT(s.machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(s.machine, discardPrinted));
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, s.job, &s.shift));
}

// A machine on this host that reads 64 bytes every half second through a
// small buffer; `reading` once it has begun.
struct SlowMachine {
    std::atomic<bool> reading{false};
    MannerMachine machine{"127.0.0.1", 0,
                          [this](int connection, int, std::string &kept) {
                              reading = true;
                              return readWholeSlowly(connection, 64, std::chrono::milliseconds(500), kept);
                          },
                          2048};
};

// Prints sent to that port of the shop's machine from now on.
void sendingTo(quint16 port)
{
    DataTransmitter::Timing timing = DataTransmitter::defaultTiming();
    timing.port = port;
    DataTransmitter::setDefaultTiming(timing);
}

// Prints sent to a port that does not answer from now on: each fails once
// the program's own time for a connection has passed, well after the end
// of the run has begun however late it begins, and well within its wait.
void sendingNowhere(const UnansweredPort &port)
{
    sendingTo(port.port());
    DataTransmitter::Timing timing = DataTransmitter::defaultTiming();
    timing.connectTimeoutMs = DataTransmitter::Timing().connectTimeoutMs;
    DataTransmitter::setDefaultTiming(timing);
}

// As show, then Send to JM clicked in the dialog (the click alone: the
// event loop let run after it could store a save that was quick to write).
void showAndSendToJm(Shown &s, const QString &name)
{
    ASSERT_NO_FATAL_FAILURE(show(s, name));
    QQuickItem *send = s.job.d->areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(send && send->isEnabled());
    s.job.d->clickAndGoOn(send);
}

// A job named `name` stored by Send to JM (its id in *jobId), prints sent to
// the slow machine from now on, and the end of the run waiting 3 s for them.
void storedForASlowEnd(Shown &s, SlowMachine &slowMachine, const QString &name, int *jobId)
{
    ASSERT_GT(slowMachine.machine.port(), 0);
    ASSERT_NO_FATAL_FAILURE(showAndSendToJm(s, name));
    ASSERT_EVENTUALLY(storedRows(name).startsWith(QLatin1String("Jobs|")), 60000) << storedRows(name).toStdString();
    *jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    sendingTo(slowMachine.machine.port());
    PrintsAtEnd::setFinishTime(3000);
}

// Once the run has ended: the job named printed from where it is stored,
// as the operator next prints it, comes to the machine where it was dragged.
void printsAsDragged(Shown &s, const char *table, const QString &name)
{
    showAgain();
    std::string file;
    ASSERT_NO_FATAL_FAILURE(printStored(s.machine, table, name, &file));
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(file, name, s.shift));
}

// A job come in as `name`, on show, dragged and renamed in the dialog; the
// folder and subfolder the dialog files it in.
struct Edited {
    QString name, renamed;
    int folder = 0, subfolder = 0;
};
void showEdited(Shown &s, const QString &name, Edited *e)
{
    e->name = name;
    e->renamed = name + QStringLiteral(" (renamed)");
    ASSERT_NO_FATAL_FAILURE(show(s, name));
    ASSERT_NO_FATAL_FAILURE(rename(s.job, e->renamed));
    e->folder = ListManager::inst()->foldersDropdown()->currentId();
    e->subfolder = ListManager::inst()->subfoldersDropdown()->currentId();
}

// Once the run has ended: the job is stored once among the new jobs under
// its new name, in the folder the dialog showed, and printed from there it
// is where it was dragged.
void editsKept(Shown &s, const Edited &e)
{
    EXPECT_EQ(storedRows(e.name).toStdString(), "") << "stored under its old name too";
    ASSERT_EQ(storedRows(e.renamed).toStdString(),
              QStringLiteral("NewJobs|%1|%2|1").arg(e.folder).arg(e.subfolder).toStdString())
        << "the edits were not kept with the new job";
    ASSERT_NO_FATAL_FAILURE(printsAsDragged(s, "NewJobs", e.renamed));
}

// The dialog's Discard, enabled.
QQuickItem *discardButton(const NewJobDialog &job)
{
    QQuickItem *discard = job.d->areaButton(false, QStringLiteral("removeButton"));
    return discard && discard->isEnabled() ? discard : nullptr;
}


} // namespace

// The run ended while the dialog holds a new name and a drag of the job
// that were not saved: once the event loop has ended, the job is stored
// among the new jobs under its new name, in the folder the dialog shows,
// and printed from there it is where it was dragged. Before, the edits
// went with the program without a word.
TEST(DashboardQuitEdits, TheDialogsUnsavedEditsAreKeptWithTheNewJob)
{
    for (const End end : {End::TrayQuit, End::SessionEnd}) {
        SCOPED_TRACE(named(end));
        Shown s;
        Edited e;
        ASSERT_NO_FATAL_FAILURE(showEdited(s, QStringLiteral("Edited then ended, ") + QLatin1String(named(end)), &e));
        runUntil(end);
        ASSERT_NO_FATAL_FAILURE(editsKept(s, e));
    }
}

// The run ended while a place typed into the X field of the dialog's tools
// (after the drag) is still in the field, no Return or Tab, the field
// holding the keyboard: the job kept with the new jobs is where the typed
// place puts it, and so is its print. Before, the field had not taken its
// value when the edits were stored, and the job was kept where the drag
// left it, the field showing another place.
TEST(DashboardQuitEdits, AValueLeftTypedInAFieldIsKeptWithTheNewJob)
{
    for (const End end : {End::TrayQuit, End::SessionEnd}) {
        SCOPED_TRACE(named(end));
        Shown s;
        const QString name = QStringLiteral("Typed and left as the run ended, ") + QLatin1String(named(end));
        ASSERT_NO_FATAL_FAILURE(show(s, name));
        QQuickItem *field = shown(s.job.dialog, QStringLiteral("xField"));
        QQuickItem *input = field ? field->property("input").value<QQuickItem *>() : nullptr;
        ASSERT_TRUE(input);
        const double dragged = s.job.x();
        s.job.d->click(input);
        ASSERT_EVENTUALLY(input->hasActiveFocus(), 5000) << "the X field never took the keyboard";
        QTest::keyClick(s.job.window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QString::number(dragged + 1.0, 'f', 3))
            QTest::keyClick(s.job.window, c.toLatin1());
        ASSERT_NEAR(s.job.x(), dragged + 1.0, 1e-6);
        ASSERT_TRUE(input->hasActiveFocus());
        runUntil(end);
        s.shift += 1.0;
        ASSERT_EQ(storedRows(name).left(8).toStdString(), "NewJobs|") << "the job was not kept with the new jobs";
        ASSERT_NO_FATAL_FAILURE(printsAsDragged(s, "NewJobs", name));
    }
}

// A job on show untouched when the run ends is not written again: the
// page size the dialog takes from its drawing is not an edit (before, every
// new job on show was stored again at every end).
TEST(DashboardQuitEdits, AnUntouchedJobIsNotWrittenAtTheEnd)
{
    const QString name = QStringLiteral("Shown untouched as the run ended");
    Shown s;
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(s.machine));
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    ASSERT_NO_FATAL_FAILURE(s.job.open());
    LogCapture log;
    runUntil(End::TrayQuit);
    EXPECT_EQ(log.count(QStringLiteral("are stored as the program ends")), 0)
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

// Send to JM clicked and the run ended at once, before the save was
// stored: by the end of the event loop the job is filed among the jobs once
// with its drawing, and printed from there it is where it was dragged.
// Before, the save still on its way was dropped at the end (the job left
// among the new jobs as it came in).
TEST(DashboardQuitEdits, ASendToJmOnItsWayIsStoredBeforeTheRunEnds)
{
    const QString name = QStringLiteral("Sent to JM as the run ended");
    Shown s;
    ASSERT_NO_FATAL_FAILURE(showAndSendToJm(s, name));
    ASSERT_TRUE(incomingJobs()->backgroundSaveRunning()) << "the save was stored before the run could end";
    runUntil(End::TrayQuit);
    ASSERT_EQ(storedRows(name).left(5).toStdString(), "Jobs|") << "not filed among the jobs by the end";
    ASSERT_EQ(storedRows(name).count(QLatin1Char('\n')), 0) << "stored twice: " << storedRows(name).toStdString();
    EXPECT_TRUE(storedRows(name).endsWith(QLatin1String("|1"))) << "filed without its drawing";
    ASSERT_NO_FATAL_FAILURE(printsAsDragged(s, "Jobs", name));
}

// The run ended with unsaved edits while another program (sqlite3 here)
// holds the job database past the busy time-out: the run still ends within
// its bound, the operator is told once that the changes were not saved
// (not that they are still in the editor, which goes with the program), and
// the job stays among the new jobs as it came in.
TEST(DashboardQuitEdits, AHeldDatabaseEndsTheRunInTimeAndTellsThatTheEditsWereNotSaved)
{
    const QString name = QStringLiteral("Edited while the database was held");
    Shown s;
    ASSERT_NO_FATAL_FAILURE(show(s, name));
    ASSERT_NO_FATAL_FAILURE(rename(s.job, name + QStringLiteral(" (renamed)")));
    qint64 took = 0;
    LogCapture log;
    {
        DatabaseHeldElsewhere holder(DatabaseNames::jobDatabasePath());
        ASSERT_TRUE(holder.held());
        took = runUntil(End::SessionEnd);
        ASSERT_TRUE(holder.release());
    }
    EXPECT_LT(took, 90000) << "the end waited for the database";
    // Logged with its quotes escaped.
    const QString told = QStringLiteral("The job \\\"%1 (renamed)\\\" could not be saved to the database; the "
                                        "changes made to it were not saved.")
                             .arg(name);
    EXPECT_EQ(log.count(told), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.count(QStringLiteral("the changes are still in the job editor")), 0);
    EXPECT_EQ(storedRows(name).toStdString().substr(0, 8), "NewJobs|");
    EXPECT_EQ(storedRows(name + QStringLiteral(" (renamed)")).toStdString(), "");
}

// Print clicked in the dialog (printed jobs discarded) and the run ended at
// once, either way: by the time the event loop has ended the machine has the
// job whole as dragged, the job is gone as printed jobs go, and nothing is
// told. Before, the end left the print being made, and the program's end
// dropped it with a line in the log.
TEST(DashboardQuitEdits, APrintAskedForAsTheRunEndsReachesItsMachineWholeFirst)
{
    for (const End end : {End::TrayQuit, End::SessionEnd}) {
        SCOPED_TRACE(named(end));
        const QString name = QStringLiteral("Printed as the run ended, ") + QLatin1String(named(end));
        Shown s;
        ASSERT_NO_FATAL_FAILURE(show(s, name, true));
        ASSERT_TRUE(s.job.print->isEnabled());
        LogCapture log;
        s.job.d->click(s.job.print);
        runUntil(end);
        // Read before this thread handles another event.
        EXPECT_EQ(storedRows(name).toStdString(), "") << "not discarded as a printed job";
        EXPECT_TRUE(PrintingManager::inst().openPrints().empty()) << "the run ended with the print on its way";
        EXPECT_EQ(log.count(QStringLiteral("Not sent")), 0) << log.lines().join(QLatin1Char('\n')).toStdString();
        // The machine files what it got once the connection has ended.
        ASSERT_EVENTUALLY(s.machine.received().size() == 1, 30000) << s.machine.received().size();
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(s.machine.received().front(), name, s.shift));
    }
}

// Print clicked in the dialog (printed jobs discarded) and the run ended
// while the print could not reach its machine: one that takes the print
// slowly (ended while it was sending), or one that does not answer at its
// port (the connection neither taken nor refused: it fails while the end
// waits for it, however late the end begins). By the time the event loop
// has ended, the operator was told once, in a message that names the job,
// that the print was not sent (no error box of its own besides); the job is
// still stored with its drawing, not discarded, and not in the machine's
// history; the slow machine's connection was reset, so that it took no part
// of the print for a whole one. Before, the run ended without a word, the
// print left on its way. A print of the job the dashboard asks for as the
// slow one is given up is named in the same message, and is not sent.
TEST(DashboardQuitEdits, APrintThatCannotReachItsMachineAsTheRunEndsIsToldOnceAndTheJobStays)
{
    struct Case {
        const char *machine;
        End end;
    };
    for (const Case c : {Case{"slow", End::TrayQuit}, Case{"unreachable", End::SessionEnd}}) {
        SCOPED_TRACE(c.machine);
        const QString name = QStringLiteral("Printed to a %1 machine as the run ended").arg(QLatin1String(c.machine));
        const bool slow = std::string(c.machine) == "slow";
        SlowMachine slowMachine;
        const UnansweredPort unanswered;
        const quint16 port = slow ? slowMachine.machine.port() : unanswered.port();
        ASSERT_GT(port, 0);
        Shown s;
        ASSERT_NO_FATAL_FAILURE(show(s, name, true));
        if (slow)
            sendingTo(port);
        else
            sendingNowhere(unanswered);
        PrintsAtEnd::setFinishTime(slow ? 3000 : PrintsAtEnd::kFinishMs);
        LogCapture log;
        s.job.d->click(s.job.print);
        if (slow) {
            ASSERT_EVENTUALLY(slowMachine.reading, 120000) << "the print did not reach the slow machine";
        }
        // As the slow one is given up, another print of the job.
        QObject late;
        bool asked = false;
        if (slow)
            QObject::connect(&PrintingManager::inst(), &PrintingManager::printEnded, &late, [&asked, &name] {
                if (std::exchange(asked, true))
                    return;
                const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
                PrintingManager::inst().printJob(id, Machines::inst().activeMachine()->databaseId(), QTransform(),
                                                 QStringLiteral("Jobs"));
            });
        runUntil(c.end);
        const QStringList told = log.lines().filter(QStringLiteral("They were not sent"));
        ASSERT_EQ(told.size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(told.front().count(name), slow ? 2 : 1) << told.front().toStdString();
        EXPECT_EQ(log.count(QStringLiteral("Error message recieved")), 0)
            << "told twice: " << log.lines().filter(QStringLiteral("Error message recieved")).join(QLatin1Char('\n')).toStdString();
        if (!slow) {
            // It failed for its connection, once the end had begun.
            EXPECT_EQ(log.count(QStringLiteral("Could not connect to IP address for printing")), 1)
                << log.lines().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(log.count(QStringLiteral("Print Error (the program is ending)")), 1);
        }
        const QString stored = storedRows(name);
        EXPECT_TRUE(stored.startsWith(QLatin1String("Jobs|")) && stored.endsWith(QLatin1String("|1"))
                    && !stored.contains(QLatin1Char('\n')))
            << "not kept whole as not printed: " << stored.toStdString();
        EXPECT_FALSE(sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE Name = 'Bench laser'")).contains(name));
        EXPECT_TRUE(PrintingManager::inst().openPrints().empty());
        if (slow) {
            ASSERT_EVENTUALLY(slowMachine.machine.connections() == 1, 60000);
            EXPECT_TRUE(slowMachine.machine.jobs().empty()) << "the slow machine took part of the print for a whole one";
        }
    }
}

// Print clicked in the dialog (printed jobs discarded), to a machine that
// does not answer at its port (the print fails once its connection is given
// up, never before the end has begun), and the run ended while the print's
// save is still on its way: the end waits for the save, which asks for the
// print, and the print fails before the end has looked at the prints on
// their way (as it does on a loaded machine; here the test waits for it
// there). By the time the event loop has ended, the operator was told once,
// in the message that names the prints not sent, which names the job, and
// in no error box of its own; the job is still stored with its drawing.
// Before, such a print was told in an error box of its own, as if the run
// went on, and the end's message did not name it.
TEST(DashboardQuitEdits, APrintThatFailsWhileTheEndWaitsForItsSaveIsToldAmongThoseNotSent)
{
    const QString name = QStringLiteral("Failed while the end waited for its save");
    const UnansweredPort unanswered;
    ASSERT_GT(unanswered.port(), 0);
    Shown s;
    ASSERT_NO_FATAL_FAILURE(show(s, name, true));
    sendingNowhere(unanswered);
    LogCapture log;
    // The print, once it was asked for and the end has begun, has ended
    // before the end goes on. (On a loaded machine the save can be stored
    // before the end begins: the print is then waited for from there.)
    QObject hook;
    bool ended = false;
    std::function<void()> waitForThePrint = [&] {
        if (!incomingJobs()->runEnded()) {
            QTimer::singleShot(20, &hook, waitForThePrint);
            return;
        }
        ended = QTest::qWaitFor([] { return PrintingManager::inst().openPrints().empty(); }, 60000);
    };
    QObject::connect(&PrintingManager::inst(), &PrintingManager::triggerAddQueueEntry, &hook,
                     [&] { waitForThePrint(); }, Qt::QueuedConnection);
    // The click alone: the event loop let run after it (as a click of the
    // test's does) could store a save that was quick to write.
    s.job.d->clickAndGoOn(s.job.print);
    ASSERT_TRUE(incomingJobs()->backgroundSaveRunning()) << "the save was stored before the run could end";
    runUntil(End::SessionEnd);
    ASSERT_TRUE(ended) << log.lines().join(QLatin1Char('\n')).toStdString();
    // It failed for its connection, once the end had begun.
    EXPECT_EQ(log.count(QStringLiteral("Could not connect to IP address for printing")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Print Error (the program is ending)")), 1);
    const QStringList told = log.lines().filter(QStringLiteral("They were not sent"));
    ASSERT_EQ(told.size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(told.front().count(name), 1) << told.front().toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Error message recieved")), 0)
        << "told in a box of its own: " << log.lines().filter(QStringLiteral("Error message recieved")).join(QLatin1Char('\n')).toStdString();
    const QString stored = storedRows(name);
    EXPECT_TRUE(stored.startsWith(QLatin1String("Jobs|")) && stored.endsWith(QLatin1String("|1"))
                && !stored.contains(QLatin1Char('\n')))
        << "not kept whole as not printed: " << stored.toStdString();
    EXPECT_TRUE(PrintingManager::inst().openPrints().empty());
}

// The run ended while a question of the dialog waits for the operator in
// its own event loop (Discard asked about, the job renamed and dragged):
// the end is not held up by it, the question is given up (no window of it
// is left on show, nothing it asked is done: the job is not discarded), and
// the edits are kept with the new job as at any other end.
TEST(DashboardQuitEdits, AQuestionOnShowAsTheRunEndsIsGivenUpAndTheEditsAreKept)
{
    for (const End end : {End::TrayQuit, End::SessionEnd}) {
        SCOPED_TRACE(named(end));
        Shown s;
        Edited e;
        ASSERT_NO_FATAL_FAILURE(
            showEdited(s, QStringLiteral("Asked about, then ended, ") + QLatin1String(named(end)), &e));
        QQuickItem *discard = discardButton(s.job);
        ASSERT_TRUE(discard);
        QString title;
        const qint64 took = runUntilEndAtAQuestion(end, [&] { s.job.d->click(discard); }, &title);
        ASSERT_EQ(title.toStdString(), "Delete Confirmation");
        EXPECT_LT(took, 60000) << "the end waited for the question";
        EXPECT_EQ(MessageDialog::questionsOpen(), 0);
        EXPECT_EQ(shownMessages().size(), 0) << "the question is still on show once the run has ended";
        ASSERT_NO_FATAL_FAILURE(editsKept(s, e));
    }
}

// Print clicked in the dialog (printed jobs kept) and Discard right after,
// which the dialog asks about once the print is on its way to a machine that
// takes it only later; the run ended while the question is open. The print
// reaches its machine whole as dragged by the end of the event loop, nothing
// is told, and the job is not discarded: it stays among the new jobs as the
// print stored it.
TEST(DashboardQuitEdits, APrintAskedForBeforeAQuestionOnShowAsTheRunEndsReachesItsMachine)
{
    for (const End end : {End::TrayQuit, End::SessionEnd}) {
        SCOPED_TRACE(named(end));
        const QString name = QStringLiteral("Printed, asked about, ended, ") + QLatin1String(named(end));
        // Takes the print once the run has begun to end.
        std::atomic<bool> ending{false};
        MannerMachine later(
            "127.0.0.1", 0,
            [&ending](int connection, int, std::string &kept) {
                for (int i = 0; i < 1200 && !ending; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return readWholeSlowly(connection, 65536, std::chrono::milliseconds(0), kept);
            },
            2048);
        ASSERT_GT(later.port(), 0);
        Shown s;
        ASSERT_NO_FATAL_FAILURE(show(s, name));
        DataTransmitter::Timing timing = DataTransmitter::defaultTiming();
        timing.port = later.port();
        DataTransmitter::setDefaultTiming(timing);
        QQuickItem *discard = discardButton(s.job);
        ASSERT_TRUE(discard && s.job.print->isEnabled());
        LogCapture log;
        QString title;
        size_t onItsWay = 0;
        runUntilEndAtAQuestion(
            end,
            [&] {
                s.job.d->click(s.job.print);
                s.job.d->click(discard);
            },
            &title,
            [&] {
                onItsWay = PrintingManager::inst().openPrints().size();
                ending = true;
                return true;
            });
        ASSERT_EQ(title.toStdString(), "Delete Confirmation");
        ASSERT_EQ(onItsWay, 1u) << "no print on its way while the question was open";
        EXPECT_TRUE(PrintingManager::inst().openPrints().empty()) << "the run ended with the print on its way";
        EXPECT_EQ(log.count(QStringLiteral("Not sent")), 0) << log.lines().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(shownMessages().size(), 0);
        ASSERT_EVENTUALLY(later.jobs().size() == 1, 30000) << later.jobs().size();
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(later.jobs().front().data, name, s.shift));
        EXPECT_EQ(storedRows(name).left(8).toStdString(), "NewJobs|") << "discarded without an answer";
    }
}

// The next job came in whole while Discard was asked about (the job on show
// renamed and dragged), and the run ended before the answer. Both jobs stay
// among the new jobs, each as it is: the one on show with its edits (printed
// from there, it is where it was dragged); the next one as it came in, with
// its drawing.
TEST(DashboardQuitEdits, AJobComeInWhileAskedLeavesTheEditsOfTheJobOnShowKept)
{
    const QString next = QStringLiteral("Come in while the other was asked about");
    Shown s;
    Edited e;
    ASSERT_NO_FATAL_FAILURE(showEdited(s, QStringLiteral("Asked about as the next came, then ended"), &e));
    QQuickItem *discard = discardButton(s.job);
    ASSERT_TRUE(discard);
    IntakeFrames frames{QStringLiteral("come-in-while-asked")};
    bool sent = false;
    QString title;
    runUntilEndAtAQuestion(End::SessionEnd, [&] { s.job.d->click(discard); }, &title, [&] {
        if (!sent) {
            sent = true;
            frames.begin();
            frames.finish(next);
        }
        return rowsNamed("NewJobs", next) == 1;
    });
    ASSERT_EQ(title.toStdString(), "Delete Confirmation");
    // The dialog's check for the waiting job, queued as the question was
    // given up, may come only once the end has stored the edits (it did, now
    // and then): the job on show stays where the end put it.
    QTest::qWait(200);
    QMetaObject::invokeMethod(s.job.editor, "checkJobQueue");
    QTest::qWait(1000);
    ASSERT_EQ(storedRows(next).toStdString(), "NewJobs|0|0|1") << "the next job is not kept as it came in";
    ASSERT_NO_FATAL_FAILURE(editsKept(s, e));
}

// Once the end has waited for the prints (none was on its way), prints are
// asked for all the same: by the job manager, still linked (its operator
// kept an edit open, say), and by the dashboard itself. Neither is listed
// nor sent: the job manager is answered that its print was refused, the
// job named, and the operator is told of each in the message that names
// the prints not sent, which stays to be read after the job manager has
// ended with the run (its own message went with it at once); the job stays
// stored as it was, and
// prints as dragged once the run is over. Before, both were listed (the job
// manager told of the queue's count) and then dropped as the program ended,
// with a line in the log.
TEST(DashboardQuitEdits, APrintAskedForOnceTheEndHasWaitedIsRefusedToItsAsker)
{
    const QString name = QStringLiteral("Asked for once the end had waited");
    Shown s;
    ASSERT_NO_FATAL_FAILURE(showAndSendToJm(s, name));
    ASSERT_EVENTUALLY(storedRows(name).startsWith(QLatin1String("Jobs|")), 60000) << storedRows(name).toStdString();
    const int jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    const int machineId = Machines::inst().activeMachine()->databaseId();
    const QString row = QStringLiteral("SELECT Printed, SettingsID, JobDataID, SettingsHistory FROM Jobs WHERE ID = %1")
                            .arg(jobId);
    const QString stored = sql(row);
    Peer jm("TalvexDriver");
    ASSERT_TRUE(jm.isConnected());
    runUntil(End::SessionEnd);

    // The rows of earlier prints gone, and their count told.
    ASSERT_EVENTUALLY(PrintingManager::inst().printQueueModelCount() == 0 && jm.last(15)
                          && jm.last(15)->value(0).toInt() == 0,
                      30000);
    LogCapture log;
    const int countsTold = jm.count(15);
    jm.send(8, {jobId, machineId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(jm.count(14) == 1, 30000) << "the job manager was not answered: "
                                                 << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(jm.last(14)->value(0).toInt(), jobId);
    EXPECT_EQ(jm.last(14)->value(1).toString().toStdString(),
              QStringLiteral("The print \"%1\" was not sent: the program ended before its turn.").arg(name).toStdString());
    // The dashboard tells of it too: the job manager, which ends with the
    // run, takes its own message with it at once.
    ASSERT_EQ(log.lines().filter(QStringLiteral("They were not sent")).size(), 1)
        << "the refusal of the job manager's print was not shown: " << log.lines().join(QLatin1Char('\n')).toStdString();
    PrintingManager::inst().printJob(jobId, machineId, QTransform(), QStringLiteral("Jobs"));
    const QStringList told = log.lines().filter(QStringLiteral("They were not sent"));
    ASSERT_EQ(told.size(), 2) << log.lines().join(QLatin1Char('\n')).toStdString();
    for (const QString &message : told)
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
    QTest::qWait(2000); // a print listed or sent would be by now
    EXPECT_EQ(PrintingManager::inst().printQueueModelCount(), 0);
    EXPECT_EQ(jm.count(15), countsTold) << "the job manager was told of a print in the queue";
    EXPECT_TRUE(s.machine.received().empty()) << "a print was sent";
    EXPECT_EQ(sql(row).toStdString(), stored.toStdString()) << "the job was changed";
    ASSERT_NO_FATAL_FAILURE(printsAsDragged(s, "Jobs", name));
}

// The job manager's print of a job, on its way to a slow machine as the run
// ends: given up at the end's bound, it is answered to the job manager as
// not sent, named with its machine as the end's message names it, and the
// job stays stored, not in the machine's history. Before, the job manager
// heard only that the queue's count went back to none, and let it go as a
// print the dashboard had told of.
TEST(DashboardQuitEdits, AJobManagersPrintGivenUpAsTheRunEndsIsAnsweredToIt)
{
    const QString name = QStringLiteral("Asked by the job manager before a slow end");
    SlowMachine slowMachine;
    Shown s;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(storedForASlowEnd(s, slowMachine, name, &jobId));
    Peer jm("TalvexDriver");
    ASSERT_TRUE(jm.isConnected());
    jm.send(8, {jobId, Machines::inst().activeMachine()->databaseId(), QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(slowMachine.reading, 120000) << "the print did not reach the slow machine";
    runUntil(End::SessionEnd);
    ASSERT_EVENTUALLY(jm.count(14) == 1, 30000) << "the job manager was not answered";
    EXPECT_EQ(jm.last(14)->value(0).toInt(), jobId);
    const QString told = jm.last(14)->value(1).toString();
    EXPECT_TRUE(told.startsWith(QLatin1String("The program ended before these prints had reached their machines.")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\"%1\" (Bench laser)").arg(name))) << told.toStdString();
    EXPECT_EQ(storedRows(name).left(5).toStdString(), "Jobs|");
    EXPECT_FALSE(sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE Name = 'Bench laser'")).contains(name));
}

// The job manager asks for a job that is gone (the dashboard tells the
// operator in a message) and, while that message waits for the operator,
// for a stored job to a slow machine; the run ends with it on its way. The
// job manager is answered by the job it asked for: before, the print read
// while the message was on show was taken for the print of the job that was
// gone, and the job manager was answered by that one.
TEST(DashboardQuitEdits, APrintAskedForWhileAnErrorIsOnShowIsAnsweredByItsOwnJob)
{
    const QString name = QStringLiteral("Asked for while an error was on show");
    SlowMachine slowMachine;
    Shown s;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(storedForASlowEnd(s, slowMachine, name, &jobId));
    const int gone = sql(QStringLiteral("SELECT MAX(ID) FROM Jobs")).toInt() + 1000;
    const int machineId = Machines::inst().activeMachine()->databaseId();
    Peer jm("TalvexDriver");
    ASSERT_TRUE(jm.isConnected());
    const int answers = jm.count(14);
    QString title;
    bool asked = false;
    runUntilEndAtAQuestion(
        End::SessionEnd, [&] { jm.send(8, {gone, machineId, QVariant::fromValue(QTransform())}); }, &title,
        [&] {
            if (!asked)
                jm.send(8, {jobId, machineId, QVariant::fromValue(QTransform())});
            asked = true;
            return slowMachine.reading.load();
        });
    ASSERT_EQ(title.toStdString(), "Print Error");
    ASSERT_TRUE(slowMachine.reading) << "the print did not reach the slow machine";
    ASSERT_EVENTUALLY(jm.count(14) == answers + 1, 30000) << "the job manager was not answered";
    EXPECT_EQ(jm.last(14)->value(0).toInt(), jobId) << "answered as the print of the job that was gone";
    EXPECT_TRUE(jm.last(14)->value(1).toString().endsWith(QStringLiteral("\"%1\" (Bench laser)").arg(name)))
        << jm.last(14)->value(1).toString().toStdString();
}

// A print file the job manager sends, on its way to a slow machine as the
// run ends: given up, it is answered to the job manager as not sent, as a
// print file refused at the end is. Before, only the dashboard's own message
// at the end named it.
TEST(DashboardQuitEdits, AJobManagersPrintFileGivenUpAsTheRunEndsIsAnsweredToIt)
{
    SlowMachine slowMachine;
    ASSERT_GT(slowMachine.machine.port(), 0);
    Shown s;
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(s.machine));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("ready.prn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(256 * 1024, 'p'));
    file.close();
    sendingTo(slowMachine.machine.port());
    PrintsAtEnd::setFinishTime(3000);
    Peer jm("TalvexDriver");
    ASSERT_TRUE(jm.isConnected());
    const int answers = jm.count(14);
    jm.send(10, {Machines::inst().activeMachine()->databaseId(), file.fileName()});
    ASSERT_EVENTUALLY(slowMachine.reading, 120000) << "the print file did not reach the slow machine";
    runUntil(End::SessionEnd);
    ASSERT_EVENTUALLY(jm.count(14) == answers + 1, 30000) << "the job manager was not answered";
    EXPECT_EQ(jm.last(14)->value(0).toInt(), -1);
    const QString told = jm.last(14)->value(1).toString();
    EXPECT_TRUE(told.startsWith(QLatin1String("The program ended before these prints had reached their machines.")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\"FirmwareUpload\" (Bench laser)"))) << told.toStdString();
}

namespace {

// A stored job of two pages for the active machine: the first cuts one
// rectangle, the second `many` of them (a print too large for a slow
// machine's buffers).
int storeTwoPageJob(const QString &name, int many)
{
    const Machine *machine = Machines::inst().activeMachine();
    if (!machine)
        return -1;
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
                     "<pageSet><page x=\"0\" y=\"0\"><rect id=\"a\" x=\"10\" y=\"10\" width=\"40\" height=\"24\" "
                     "fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/></page><page x=\"0\" y=\"0\">";
    QString second;
    for (int i = 0; i < many; ++i) {
        svg += "<rect id=\"b" + QByteArray::number(i) + "\" x=\"" + QByteArray::number(10 + i % 150) + "\" y=\""
               + QByteArray::number(10 + (i / 150) % 70) + "\" width=\"" + QByteArray::number(5 + i % 7)
               + "\" height=\"3\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>";
        second += QStringLiteral("<object id=\"b%1\"/>").arg(i);
    }
    svg += "</page></pageSet></svg>";
    return DashboardAppTest::storeJobFor(
        *machine, name, svg,
        QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                       "<objects><processPage page=\"0\"><object id=\"a\"/></processPage><processPage "
                       "page=\"1\">%1</processPage></objects></process></list>")
            .arg(second));
}

} // namespace

// The job manager's print of a job of two pages as the run ends: the first
// page reached the machine whole, the second was on its way to it slowly and
// is given up at the end's bound. The operator's message and the job
// manager's answer say that the first page reached the machine and the
// second did not, so that the print is not sent again whole (the first page
// a second time). Before, both said the print had not been sent at all.
TEST(DashboardQuitEdits, APrintWhoseFirstPageWentAsTheRunEndsIsToldWithThePagesThatWent)
{
    const QString name = QStringLiteral("Two pages as the run ended");
    std::atomic<bool> secondPage{false};
    MannerMachine machine{"127.0.0.1", 0,
                          [&secondPage](int connection, int index, std::string &kept) {
                              if (index == 0)
                                  return readWholeSlowly(connection, 65536, std::chrono::milliseconds(0), kept);
                              secondPage = true;
                              return readWholeSlowly(connection, 64, std::chrono::milliseconds(500), kept);
                          },
                          2048};
    ASSERT_GT(machine.port(), 0);
    Shown s;
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(s.machine));
    const int jobId = storeTwoPageJob(name, 600);
    ASSERT_GT(jobId, 0);
    sendingTo(machine.port());
    PrintsAtEnd::setFinishTime(3000);
    Peer jm("TalvexDriver");
    ASSERT_TRUE(jm.isConnected());
    const int answers = jm.count(14);
    LogCapture log;
    jm.send(8, {jobId, Machines::inst().activeMachine()->databaseId(), QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(secondPage && machine.jobs().size() == 1, 120000) << "the second page was not on its way";
    runUntil(End::SessionEnd);
    ASSERT_EVENTUALLY(jm.count(14) == answers + 1, 30000) << "the job manager was not answered";
    EXPECT_EQ(jm.last(14)->value(0).toInt(), jobId);
    const QString pages = QStringLiteral("\"%1\" (Bench laser): page 1 of 2 reached the machine, the rest did not").arg(name);
    EXPECT_TRUE(jm.last(14)->value(1).toString().endsWith(pages)) << jm.last(14)->value(1).toString().toStdString();
    const QStringList told = log.lines().filter(QStringLiteral("They were not sent"));
    ASSERT_EQ(told.size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    // (The log quotes the text.)
    EXPECT_TRUE(told.front().contains(QString(pages).replace(QLatin1String("\""), QLatin1String("\\\""))))
        << told.front().toStdString();
    // The first page is at the machine, whole; the second is not.
    EXPECT_EQ(machine.jobs().size(), 1u);
    EXPECT_FALSE(sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE Name = 'Bench laser'")).contains(name));
}

// Two prints asked for in the dashboard: one whose making takes minutes (the
// travel of 2000 squares cut 100 times on one spot sorted), and one behind
// it that the operator cancels while it waits. The run ends before the first
// is made: the message of the prints not sent names it and not the one the
// operator cancelled (told to print that again, the operator would print
// what they had stopped). Nothing reaches the machine.
TEST(DashboardQuitEdits, APrintTheOperatorCancelledIsNotAmongThePrintsToldAsNotSent)
{
    Shown s;
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(s.machine));
    const Machine *machine = Machines::inst().activeMachine();
    ASSERT_TRUE(machine);
    QString squares, cut;
    for (int i = 0; i < 2000; ++i) {
        squares += QStringLiteral("<rect id=\"s%1\" x=\"40\" y=\"40\" width=\"4\" height=\"4\" fill=\"none\" "
                                  "stroke=\"#000000\" stroke-width=\"1\"/>").arg(i);
        cut += QStringLiteral("<object id=\"s%1\"/>").arg(i);
    }
    const QString page = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" "
                                        "viewBox=\"0 0 384 384\"><pageSet><page x=\"0\" y=\"0\">%1</page></pageSet></svg>");
    const QString processes = QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"%1\" "
                                             "optimizeVectorPasses=\"1\" vectorSort=\"2\" vectorSpeed=\"50\"><objects>"
                                             "<processPage page=\"0\">%2</processPage></objects></process></list>");
    const int slow = DashboardAppTest::storeJobFor(*machine, QStringLiteral("Long to make"), page.arg(squares).toUtf8(),
                                                   processes.arg(100).arg(cut));
    const int small = DashboardAppTest::storeJobFor(*machine, QStringLiteral("Cancelled while it waited"),
                                                    page.arg(squares.left(squares.indexOf(QLatin1String("/>")) + 2)).toUtf8(),
                                                    processes.arg(1).arg(cut.left(cut.indexOf(QLatin1String("/>")) + 2)));
    ASSERT_GT(slow, 0);
    ASSERT_GT(small, 0);
    LogCapture log;
    PrintingManager &printing = PrintingManager::inst();
    printing.printJob(slow, machine->databaseId());
    printing.printJob(small, machine->databaseId());
    QString waiting;
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Sort Optimize")), 120000) << "the first print's sort never began";
    QmlModel *rows = printing.printQueueModel();
    ASSERT_EVENTUALLY(
        [&] {
            for (int i = 0; i < rows->count(); ++i)
                if (rows->dataAtIndex(i, "Name").toString() == QLatin1String("Cancelled while it waited")
                    && rows->dataAtIndex(i, "ShowCancelButton").toBool())
                    waiting = rows->dataAtIndex(i, "ID").toString();
            return !waiting.isEmpty();
        }(),
        30000);
    // As its row's cancel button does.
    printing.cancelPrintJob(waiting);
    PrintsAtEnd::setFinishTime(3000);
    runUntil(End::SessionEnd);
    const QStringList told = log.lines().filter(QStringLiteral("They were not sent"));
    ASSERT_EQ(told.size(), 1) << log.lines().filter(QStringLiteral("ended")).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.front().contains(QStringLiteral("Long to make"))) << told.front().toStdString();
    EXPECT_FALSE(told.front().contains(QStringLiteral("Cancelled while it waited"))) << told.front().toStdString();
    EXPECT_TRUE(s.machine.received().empty()) << "a print was sent";
}

// The operator clears the dashboard's jobs from the Database page while the
// new-job dialog holds edits of the job on show: the program restarts, the
// job stays cleared, and nothing tells the operator that its changes were
// lost or that another program removed it (the operator removed it). Before,
// the restart's end tried to store the edits into the row the clear had
// deleted and told of a job another program may have removed. (The dialog
// still shows the cleared job here, where the real program starts anew: the
// case comes last.)
TEST(DashboardQuitEdits, EditsOfAJobTheOperatorClearedAreNeitherStoredNorToldAsLost)
{
    Shown s;
    Edited e;
    ASSERT_NO_FATAL_FAILURE(showEdited(s, QStringLiteral("Edited then cleared"), &e));
    LogCapture log;
    EXPECT_EQ(clickDatabasePageButton("clearDashboardJobsButton", QDialogButtonBox::Yes, log), -123456789)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")).toInt(), 0);
    EXPECT_EQ(storedRows(e.name).toStdString(), "");
    EXPECT_EQ(storedRows(e.renamed).toStdString(), "");
    EXPECT_EQ(log.count(QStringLiteral("could not be saved to the database")), 0)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.count(QStringLiteral("are stored as the program ends")), 0);
}

// A second dashboard started while this one ends (the end waits for a
// print on its way to a slow machine, then gives it up): the ending
// dashboard neither shows its window, which would go again with it at once,
// nor lets the second one go as if it had taken its request; the second one
// tells its operator that the running dashboard did not answer. Before, the
// window came up and went, and the second ended without a word: nothing
// seemed to happen.
TEST(DashboardQuitEdits, ASecondDashboardStartedAsTheRunEndsTellsItsOperator)
{
    const QString name = QStringLiteral("Printed as a second dashboard started");
    SlowMachine slowMachine;
    Shown s;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(storedForASlowEnd(s, slowMachine, name, &jobId));
    PrintsAtEnd::setFinishTime(120000);
    const auto again = qScopeGuard([] { PrintsAtEnd::setFinishTime(PrintsAtEnd::kFinishMs); });
    PrintingManager::inst().printJob(jobId, Machines::inst().activeMachine()->databaseId(), QTransform(),
                                     QStringLiteral("Jobs"));
    ASSERT_EVENTUALLY(slowMachine.reading, 120000) << "the print did not reach the slow machine";

    QProcess second;
    second.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(binary(QStringLiteral("dashboard")));
    bool shownAsItEnded = false;
    // Once it has ended, the print is given up and the end goes on.
    QObject::connect(&second, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), [&] {
        shownAsItEnded = windows().windowIsVisible();
        PrintingManager::inst().giveUpOpenPrints();
    });
    // Started as the end waits for the print.
    QObject::connect(windows().quitAction(), &QAction::triggered, &second, [&second] {
        QTimer::singleShot(0, &second, [&second] {
            second.start(binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
        });
    });
    runUntil(End::TrayQuit);
    ASSERT_TRUE(second.state() == QProcess::NotRunning || second.waitForFinished(60000));
    const QByteArray output = second.readAll();
    EXPECT_EQ(second.exitCode(), 0) << output.right(8000).toStdString();
    EXPECT_TRUE(output.contains("The Dashboard is already running")) << output.right(8000).toStdString();
    EXPECT_TRUE(output.contains("did not answer: it may be busy or closing")) << output.right(8000).toStdString();
    EXPECT_FALSE(shownAsItEnded) << "the ending dashboard showed its window";
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
