// The dashboard's own print of a job printed into the suite, the way the
// operator makes it in the new-job dialog of the dashboard's main window: the
// application object as its main() sets it up, the job sent by the suite's
// CUPS backend as CUPS runs it, the drawing dragged in the dialog's editor,
// and the dialog's Print clicked. The machine is a raw TCP
// listener of the test on 127.0.0.1; the print file it gets is decoded.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/dashboardapptestsupport.h"
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/qmlmodels/qmljobmaterialfoldermodel.h"
#include "common/settingssources.h"
#include "common/messages/messagedialog.h"
#include "common/messages/messagedialogprivate.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/newjobhandlerqml.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/helddatabase.h"
#include "tests/support/logcapture.h"
#include "tests/support/rawlistener.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTransform>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>

using namespace DashboardAppTest;
using namespace NewJobDialogTest;

namespace {

// A Letter page titled "Moved in the dashboard" (see squareInFrame).
const QByteArray kSquareInFrame = squareInFrame(QStringLiteral("Moved in the dashboard"));

// Two Letter pages: the first as kSquareInFrame, the second with its square
// and frame three inches further right.
const QByteArray kTwoPages = "%!PS-Adobe-3.0\n%%Title: Two pages moved in the dashboard\n%%BoundingBox: 0 0 612 792\n"
                            "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 2\n%%EndComments\n"
                            "%%Page: 1 1\n"
                            "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                            "0.1 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                            "rlineto closepath stroke\nshowpage\n"
                            "%%Page: 2 2\n"
                            "newpath 306 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                            "0.1 setlinewidth newpath 288 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                            "rlineto closepath stroke\nshowpage\n%%EOF\n";

// What the machine got for the two pages of kTwoPages (the last two print
// files), the second page's drawing moved `shift` inches to the right: each
// page's frame cut and square engraved where they came in (inches from the
// page's top left corner, where the machine's origin is), the second's
// moved.
void expectTheTwoPages(const std::vector<std::string> &all, double shift)
{
    ASSERT_GE(all.size(), 2u) << "print files, one a page";
    const QRectF frames[2] = {QRectF(1.0, 1.0, 2.0, 3.0), QRectF(4.0 + shift, 1.0, 2.0, 3.0)};
    const QRectF squares[2] = {QRectF(1.25, 1.25, 1.0, 1.0), QRectF(4.25 + shift, 1.25, 1.0, 1.0)};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "first page" : "second page");
        const Printed p = printed(all[all.size() - 2 + i]);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
        EXPECT_TRUE(near(p.cut, frames[i], 0.02)) << "cut";
        EXPECT_TRUE(near(p.engraved, squares[i], 0.03)) << "engraved";
    }
}

// kSquareInFrame titled `name`, in a file of `folder` for the scheduler.
QString jobFile(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(QString(name).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".ps"));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(kSquareInFrame).replace("Moved in the dashboard", name.toUtf8()));
    return path;
}

const char kRefusedInEditor[] = "The job could not be saved to the database; the changes are still in the job editor.";


} // namespace

// A job comes in with its square to engrave and its hairline frame to cut.
// Its drawing selected with a band in the dialog's editor and dragged by
// its square two inches to the right; Print clicked in the dialog. The
// machine gets the frame cut and the square engraved where they were
// dragged to, once. The dialog stays with the printed job (the shop keeps
// printed jobs); "Send to JM" files it among the jobs once, and printed
// from there it is again where it was dragged.
TEST(DashboardDirectPrint, ADrawingMovedInTheNewJobDialogIsPrintedWhereItWasMoved)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    Machines &machines = Machines::inst();

    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(kSquareInFrame, QStringLiteral("Moved in the dashboard")));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1, 180000);
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    DialogFrameDriver &d = *job.d;
    QQuickItem *print = job.print;
    QQuickWindow *window = job.window;
    // Everything selected with a band dragged around the drawing, from half
    // an inch above and left of it to half an inch below and right; dragged
    // by its square two inches to the right: the X field tells how far it
    // went (to the pixel).
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(job.selectAndDrag(QRectF(QPointF(0.5, 0.5), QPointF(3.5, 4.5)), QPointF(1.75, 1.75),
                                              QPointF(3.75, 1.75), &shift));
    EXPECT_NEAR(shift, 2.0, 0.1);
    const QImage moved = window->grabWindow();
    moved.save(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/direct-print-moved.png"));
    const size_t sent = machine.received().size();
    ASSERT_TRUE(print->isEnabled());
    d.click(print);
    ASSERT_EVENTUALLY(machine.received().size() == sent + 1, 120000) << "nothing reached the machine";
    QTest::qWait(2000); // a second print would come now
    const std::vector<std::string> all = machine.received();
    ASSERT_EQ(all.size(), sent + 1) << "the job was printed more than once";
    QFile keep(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/direct-print-moved.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(all.back().data(), qint64(all.back().size()));

    const Printed p = printed(all.back());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
    // As it came in: the frame an inch from the page's left and top, 2 x 3
    // inches; the square an inch wide, a quarter inch inside it. The
    // machine's origin is the table's top left corner, where the page lies.
    const QRectF frame(1.0 + shift, 1.0, 2.0, 3.0), square(1.25 + shift, 1.25, 1.0, 1.0);
    EXPECT_TRUE(near(p.cut, frame, 0.02)) << "cut";
    EXPECT_TRUE(near(p.engraved, square, 0.03)) << "engraved";

    // The dialog stays with the job when the shop keeps printed jobs; "Send
    // to JM" then files it for the job manager once, with the drawing as
    // it was dragged, and nothing more is printed.
    {
        ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog closed with the print";
        ASSERT_EQ(incomingJobs()->count(), 1);
        QQuickItem *send = nullptr;
        ASSERT_EVENTUALLY((send = d.areaButton(false, QStringLiteral("saveButton"))) != nullptr, 20000)
            << "Send to JM cannot be clicked after the print";
        d.click(send);
        const QString name = QStringLiteral("Moved in the dashboard");
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name)) == QStringLiteral("1"), 20000)
            << sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name)).toStdString() << " jobs of that name";
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM NewJobs WHERE Name = '%1'").arg(name)) == QStringLiteral("0"), 20000)
            << "still among the new jobs";
        QTest::qWait(1000);
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name)), QStringLiteral("1")) << "filed twice";
        EXPECT_EQ(machine.received().size(), sent + 1) << "Send to JM printed the job again";
        // Printed again from the jobs (as the job manager's Quick Print has
        // it printed): the machine gets it where it was dragged.
        const int jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        ASSERT_GT(jobId, 0);
        PrintingManager::inst().printJob(jobId, machines.activeMachine()->databaseId(), QTransform(), QStringLiteral("Jobs"));
        ASSERT_EVENTUALLY(machine.received().size() == sent + 2, 120000) << "the filed job does not print";
        const Printed again = printed(machine.received().back());
        EXPECT_TRUE(again.problems.isEmpty()) << again.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(again.strokes, 1u) << "the filed job's frame is not cut once";
        EXPECT_TRUE(near(again.cut, frame, 0.02)) << "cut from the filed job";
        EXPECT_TRUE(near(again.engraved, square, 0.03)) << "engraved from the filed job";
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// A job of two pages comes in, the second with its square and hairline
// frame further right. In the new-job dialog the second page is shown by
// its tab, its drawing selected with a band and dragged by its square an
// inch and a half to the right; Print clicked. The machine gets both pages
// once: the first as it came, the second cut and engraved where it was
// dragged to; "Send to JM" files the job, and printed from there its
// pages are the same again.
TEST(DashboardDirectPrint, TheSecondPageMovedInTheNewJobDialogIsPrintedMovedWithTheFirstAsItCame)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Two pages moved in the dashboard");
    const int before = incomingJobs()->count();
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(kTwoPages, name));
    ASSERT_EVENTUALLY(incomingJobs()->count() == before + 1, 180000);
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    ASSERT_EVENTUALLY(job.editor->property("svgDocLoaded").toBool() && job.display->property("pageCount").toInt() == 2, 20000)
        << "the dialog does not show the job of two pages";

    ASSERT_NO_FATAL_FAILURE(job.showPage(1));
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(job.selectAndDrag(QRectF(QPointF(3.5, 0.5), QPointF(6.5, 4.5)), QPointF(4.75, 1.75),
                                              QPointF(6.25, 1.75), &shift));
    EXPECT_NEAR(shift, 1.5, 0.1);
    job.window->grabWindow().save(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/direct-print-second-page.png"));

    size_t sent = machine.received().size();
    ASSERT_TRUE(job.print->isEnabled());
    job.d->click(job.print);
    ASSERT_EVENTUALLY(machine.received().size() == sent + 2, 120000) << "both pages did not reach the machine";
    QTest::qWait(2000); // a second print would come now
    std::vector<std::string> all = machine.received();
    ASSERT_EQ(all.size(), sent + 2) << "the job was printed more than once";
    ASSERT_NO_FATAL_FAILURE(expectTheTwoPages(all, shift));

    QQuickItem *send = nullptr;
    ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) != nullptr, 20000)
        << "Send to JM cannot be clicked after the print";
    job.d->click(send);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name)) == QStringLiteral("1"), 20000)
        << "the job is not filed once";
    const int jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    ASSERT_GT(jobId, 0);
    sent = machine.received().size();
    PrintingManager::inst().printJob(jobId, Machines::inst().activeMachine()->databaseId(), QTransform(), QStringLiteral("Jobs"));
    ASSERT_EVENTUALLY(machine.received().size() == sent + 2, 120000) << "the filed job does not print both pages";
    all = machine.received();
    ASSERT_NO_FATAL_FAILURE(expectTheTwoPages(all, shift));
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// A job of two pages whose PostScript asks the printer for two copies itself
// (its own NumCopies) comes in: the new-job dialog shows four pages, and
// Print sends the machine each page twice in turn, as a printer prints them,
// every copy cut and engraved where its page has it. (The job came in with
// each page once.)
TEST(DashboardDirectPrint, ADocumentsOwnCopiesArePrintedAsCopiesOfEachPage)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Two pages in copies of their own");
    QByteArray ps = QByteArray(kTwoPages).replace("Two pages moved in the dashboard", name.toLatin1());
    ps.insert(ps.indexOf("%%EndComments\n") + 14, "<< /NumCopies 2 >> setpagedevice\n");
    const int before = incomingJobs()->count();
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(ps, name));
    ASSERT_EVENTUALLY(incomingJobs()->count() == before + 1, 180000);
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    ASSERT_EVENTUALLY(job.editor->property("svgDocLoaded").toBool() && job.display->property("pageCount").toInt() == 4, 20000)
        << "the dialog shows " << job.display->property("pageCount").toInt() << " pages, not four";
    job.window->grabWindow().save(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/direct-print-own-copies.png"));

    const size_t sent = machine.received().size();
    ASSERT_TRUE(job.print->isEnabled());
    job.d->click(job.print);
    ASSERT_EVENTUALLY(machine.received().size() == sent + 4, 120000) << "the four pages did not reach the machine";
    QTest::qWait(2000); // a further print would come now
    const std::vector<std::string> all = machine.received();
    ASSERT_EQ(all.size(), sent + 4) << "more than the four pages were printed";
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("print file " + std::to_string(i + 1));
        const double right = i < 2 ? 0.0 : 3.0; // the second page's drawing
        const Printed p = printed(all[sent + i]);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
        EXPECT_TRUE(near(p.cut, QRectF(1.0 + right, 1.0, 2.0, 3.0), 0.02)) << "cut";
        EXPECT_TRUE(near(p.engraved, QRectF(1.25 + right, 1.25, 1.0, 1.0), 0.03)) << "engraved";
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// A job of two pages in the new-job dialog, its second page dragged an
// inch and a half to the right, when another job comes in: the edited job
// is filed among the temporary jobs with its edit, so that the next one
// can be shown, and printed from there its second page is where it was
// dragged.
TEST(DashboardDirectPrint, AnEditOfTheSecondPageIsKeptWhenTheNextJobComingInFilesTheEditedJob)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Two pages filed by the next");
    const int before = incomingJobs()->count();
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(QByteArray(kTwoPages).replace("Two pages moved in the dashboard", name.toLatin1()), name));
    ASSERT_EVENTUALLY(incomingJobs()->count() == before + 1, 180000);
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    ASSERT_EVENTUALLY(job.display->property("pageCount").toInt() == 2, 20000) << "the dialog does not show the job of two pages";
    ASSERT_NO_FATAL_FAILURE(job.showPage(1));
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(job.selectAndDrag(QRectF(QPointF(3.5, 0.5), QPointF(6.5, 4.5)), QPointF(4.75, 1.75),
                                              QPointF(6.25, 1.75), &shift));
    EXPECT_NEAR(shift, 1.5, 0.1);

    const QString next = QStringLiteral("The job after two pages");
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(QByteArray(kSquareInFrame).replace("Moved in the dashboard", next.toLatin1()), next));
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1' AND FolderID = -2").arg(name)) == QStringLiteral("1"), 120000)
        << "the edited job is not filed among the temporary jobs: "
        << sql(QStringLiteral("SELECT FolderID FROM Jobs WHERE Name = '%1'").arg(name)).toStdString();
    job.window->grabWindow().save(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/direct-print-filed-by-the-next.png"));
    const int jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    ASSERT_GT(jobId, 0);
    const size_t sent = machine.received().size();
    PrintingManager::inst().printJob(jobId, Machines::inst().activeMachine()->databaseId(), QTransform(), QStringLiteral("Jobs"));
    ASSERT_EVENTUALLY(machine.received().size() == sent + 2, 120000) << "the filed job does not print both pages";
    ASSERT_NO_FATAL_FAILURE(expectTheTwoPages(machine.received(), shift));
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// "Send to JM" and Print clicked in the new-job dialog while another program
// (the job manager saving, sqlite3 here) holds the job database for writing
// past the busy time-out. Neither is reported as done: the operator is told
// once, the dialog stays with the job and its edit, the job stays a new job
// only, and nothing is printed (the print of a refused move printed the job
// filed last instead). Clicked again once the database is free, the job is
// filed once, and printed once where it was dragged.
TEST(DashboardDirectPrint, SendToJmAndPrintRefusedByAHeldDatabaseAreToldAndTheJobKept)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const auto restore = qScopeGuard([] {
        Config::inst().setAutoDiscardAfterPrint(false);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    });
    const QString refused = QStringLiteral("The job could not be saved to the database; the changes are still in "
                                           "the job editor.");
    const auto count = [](const char *table, const QString &name) {
        return sql(QStringLiteral("SELECT count(*) FROM %1 WHERE Name = '%2'").arg(QLatin1String(table), name)).toInt();
    };
    for (const bool print : {false, true}) {
        const QString name = print ? QStringLiteral("Printed while held") : QStringLiteral("Sent while held");
        SCOPED_TRACE(name.toStdString());
        // A print discards the job from the dialog (it is filed among the
        // temporary jobs): read when the dialog loads.
        ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(print));
        QByteArray ps = kSquareInFrame;
        ps.replace("Moved in the dashboard", name.toUtf8());
        ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(ps, name));
        // A job left on show by an earlier test is filed away as this one
        // comes in; this one is then the only one on show.
        ASSERT_EVENTUALLY(incomingJobs()->count() == 1 && incomingJobs()->currentItem()->get("Name").toString() == name,
                          180000);
        ASSERT_EVENTUALLY(count("NewJobs", name) == 1 && sql("SELECT count(*) FROM NewJobs").toInt() == 1, 60000);
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(job.open());
        DialogFrameDriver &d = *job.d;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(job.selectAndDrag(QRectF(QPointF(0.5, 0.5), QPointF(3.5, 4.5)), QPointF(1.75, 1.75),
                                                  QPointF(3.75, 1.75), &shift));
        ASSERT_EQ(count("NewJobs", name), 1);
        const auto button = [&]() -> QQuickItem * {
            return print ? job.print : d.areaButton(false, QStringLiteral("saveButton"));
        };
        ASSERT_TRUE(button() && button()->isEnabled());
        const size_t sent = machine.received().size();
        {
            DatabaseHeldElsewhere holder(DatabaseNames::jobDatabasePath());
            ASSERT_TRUE(holder.held());
            QSignalSpy failed(incomingJobs(), &QmlJobModel::signal_jobDataSaveFailed);
            QSignalSpy saved(incomingJobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
            LogCapture log;
            d.click(button());
            // Each of the save's writes waits out the busy time-out.
            ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 120000) << "the save never reported";
            EXPECT_EQ(saved.count(), 0) << "reported as done";
            EXPECT_EQ(log.count(refused), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
            ASSERT_TRUE(holder.release());
        }
        EXPECT_EQ(count("Jobs", name), 0);
        EXPECT_EQ(count("NewJobs", name), 1);
        ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog closed";
        ASSERT_EQ(incomingJobs()->count(), 1);
        ASSERT_EVENTUALLY(button() && button()->isEnabled(), 20000) << "cannot be clicked again";
        EXPECT_EQ(machine.received().size(), sent) << "something was printed";

        d.click(button());
        // A printed job is discarded once the machine has it (filed among
        // the temporary jobs to be removed after its print).
        if (!print) {
            ASSERT_EVENTUALLY(count("Jobs", name) == 1, 30000) << "not filed among the jobs";
        }
        ASSERT_EVENTUALLY(count("NewJobs", name) == 0, 20000) << "still among the new jobs";
        if (print) {
            ASSERT_EVENTUALLY(machine.received().size() == sent + 1, 120000) << "nothing reached the machine";
            const Printed p = printed(machine.received().back());
            EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
            ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
            EXPECT_TRUE(near(p.cut, QRectF(1.0 + shift, 1.0, 2.0, 3.0), 0.02)) << "cut";
            EXPECT_TRUE(near(p.engraved, QRectF(1.25 + shift, 1.25, 1.0, 1.0), 0.03)) << "engraved";
        }
        ASSERT_EVENTUALLY(incomingJobs()->count() == 0, 20000);
        QTest::qWait(1000); // a second filing or print would come now
        EXPECT_TRUE(QTest::qWaitFor([&] { return count("Jobs", name) == (print ? 0 : 1); }, 20000))
            << count("Jobs", name) << " filed (twice, or a printed job kept)";
        EXPECT_EQ(machine.received().size(), sent + (print ? 1 : 0)) << "printed more than once";
    }
}

// A job on show in the new-job dialog, edited, when the next job begins to
// come in while another program (sqlite3 here) holds the job database past
// the busy time-out: the dialog's filing of the job on show among the
// temporary jobs, to make way for the next, is refused and told. The next
// job is cancelled by its sender. The operator's "Send to JM" then files the
// job where the dialog says, once; before, it went among the temporary jobs
// (to be removed with them), as if the refused filing were still going on.
TEST(DashboardDirectPrint, SendToJmAfterARefusedMakingWayFilesTheJobWhereTheDialogSays)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Kept when the way was refused");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
    ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
    // Where the dialog files the job.
    const int folder = ListManager::inst()->foldersDropdown()->currentId();
    const int subfolder = ListManager::inst()->subfoldersDropdown()->currentId();
    ASSERT_GE(folder, 0);
    {
        DatabaseHeldElsewhere holder(DatabaseNames::jobDatabasePath());
        ASSERT_TRUE(holder.held());
        QSignalSpy failed(incomingJobs(), &QmlJobModel::signal_jobDataSaveFailed);
        QSignalSpy saved(incomingJobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
        LogCapture log;
        // The next job, half sent.
        ChildProcess next;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
        next.setProcessEnvironment(env);
        ChildProcesses::start(next, binary(QStringLiteral("dashboard/cups-backend/talvex")),
                   {QStringLiteral("90"), QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name),
                    QStringLiteral("Cancelled while held"), QStringLiteral("1"), QString()});
        ASSERT_TRUE(next.waitForStarted(10000));
        next.write(kTwoPages.left(kTwoPages.size() / 2));
        ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 120000) << "the job on show was not filed away";
        EXPECT_EQ(saved.count(), 0) << "filed while the database was held";
        EXPECT_EQ(log.count(QLatin1String(kRefusedInEditor)), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        // CUPS cancels the next job.
        ::kill(pid_t(next.processId()), SIGTERM);
        ASSERT_EVENTUALLY(next.state() == QProcess::NotRunning, 30000);
        ASSERT_EVENTUALLY(!NewJobHandler::inst().hasIncomingJob(), 30000);
        ASSERT_TRUE(holder.release());
    }
    ASSERT_EQ(rowsNamed("Jobs", name), 0);
    ASSERT_EQ(rowsNamed("NewJobs", name), 1);
    ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog closed";
    QQuickItem *send = nullptr;
    ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000)
        << "Send to JM cannot be clicked";
    job.d->click(send);
    ASSERT_EVENTUALLY(rowsNamed("Jobs", name) == 1 && rowsNamed("NewJobs", name) == 0, 30000) << "not filed";
    EXPECT_EQ(sql(QStringLiteral("SELECT FolderID || '/' || SubFolderID || '/' || DeleteAfterPrint FROM Jobs "
                                 "WHERE Name = '%1'")
                      .arg(name))
                  .toStdString(),
              QStringLiteral("%1/%2/0").arg(folder).arg(subfolder).toStdString())
        << "filed elsewhere than the dialog says (-2: among the temporary jobs)";
    ASSERT_EVENTUALLY(incomingJobs()->count() == 0, 20000);
    QTest::qWait(1000); // a second filing would come now
    EXPECT_EQ(rowsNamed("Jobs", name), 1) << "filed twice";
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// "Send to JM" of a job whose settings the database takes but not the
// machine's default settings, which the next jobs get (refused here by a
// trigger of the other program's, as a full disk or a lock taken between
// the two writes refuses it). The save is not reported as done: the operator
// is told once, the job stays a new job with its edit, and the machine's
// defaults are as they were. Once the write is taken, "Send to JM" files the
// job once and the machine's defaults are the job's settings.
TEST(DashboardDirectPrint, SendToJmWithTheMachineDefaultsRefusedIsToldAndTheJobKept)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    const QString name = QStringLiteral("Sent with the defaults refused");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
    const QString defaults = QStringLiteral("SELECT DefaultPrintSettings_Global || '|' || DefaultPrintSettings_Process "
                                            "FROM Machines WHERE ID = %1")
                                 .arg(machineId);
    sql(QStringLiteral("UPDATE Machines SET DefaultPrintSettings_Global = 'older global', DefaultPrintSettings_Process "
                       "= 'older processes' WHERE ID = %1; CREATE TRIGGER RefuseDefaults BEFORE UPDATE OF "
                       "DefaultPrintSettings_Process ON Machines BEGIN SELECT RAISE(ABORT, 'refused'); END;")
            .arg(machineId));
    ASSERT_EQ(sql(defaults), QStringLiteral("older global|older processes"));
    const auto dropTrigger = qScopeGuard([] { sql(QStringLiteral("DROP TRIGGER IF EXISTS RefuseDefaults")); });
    QQuickItem *send = nullptr;
    ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000);
    {
        QSignalSpy failed(incomingJobs(), &QmlJobModel::signal_jobDataSaveFailed);
        QSignalSpy saved(incomingJobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
        LogCapture log;
        job.d->click(send);
        ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 60000) << "the save never reported";
        EXPECT_EQ(saved.count(), 0) << "reported as done";
        EXPECT_EQ(log.count(QLatin1String(kRefusedInEditor)), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(rowsNamed("Jobs", name), 0) << "filed";
    EXPECT_EQ(rowsNamed("NewJobs", name), 1);
    EXPECT_EQ(sql(defaults), QStringLiteral("older global|older processes"));
    ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog closed";

    sql(QStringLiteral("DROP TRIGGER RefuseDefaults"));
    ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000)
        << "Send to JM cannot be clicked again";
    job.d->click(send);
    ASSERT_EVENTUALLY(rowsNamed("Jobs", name) == 1 && rowsNamed("NewJobs", name) == 0, 30000) << "not filed";
    // The job's settings row, as filed, is what the machine gives next.
    EXPECT_EQ(sql(defaults), sql(QStringLiteral("SELECT s.GlobalSettings || '|' || s.ProcessSettings FROM Jobs j "
                                                "JOIN Settings s ON s.ID = j.SettingsID WHERE j.Name = '%1'")
                                     .arg(name)));
    EXPECT_NE(sql(defaults), QStringLiteral("older global|older processes"));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 0, 20000);
    QTest::qWait(1000); // a second filing would come now
    EXPECT_EQ(rowsNamed("Jobs", name), 1) << "filed twice";
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// A job on show in the new-job dialog, edited, its "Export Job Settings"
// dialog open with a name typed, when the next job comes in. The job on show
// does not make way through the second dialog: nothing is exported that the
// operator did not ask for (the second dialog closes once the next job is
// listed), and the job stays on show. Its "Send to JM" files it where the
// dialog says (before, the second dialog's save was made in place of the
// job's, and the job then went among the temporary jobs).
TEST(DashboardDirectPrint, AJobComingInWhileASecondDialogIsOpenExportsNothingAndSendToJmFilesWhereTheDialogSays)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Kept under its export");
    const QString preset = QStringLiteral("Typed as the next came");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job));
    const int folder = ListManager::inst()->foldersDropdown()->currentId();
    const int subfolder = ListManager::inst()->subfoldersDropdown()->currentId();
    QQuickItem *exportButton = shown(job.dialog, QStringLiteral("exportSettingsButton"));
    ASSERT_TRUE(exportButton && exportButton->isEnabled());
    job.d->click(exportButton);
    ASSERT_EVENTUALLY(job.d->shownType(true) == int(DialogTypes::DialogExportJobSettings) && job.d->area(true)
                          && shown(job.d->area(true), QStringLiteral("nameRow")),
                      10000)
        << "the export dialog does not open";
    QQuickItem *nameRow = shown(job.d->area(true), QStringLiteral("nameRow"));
    QTest::qWait(500);
    for (const QChar c : preset)
        QTest::keyClick(job.window, c.toLatin1());
    ASSERT_EVENTUALLY(nameRow->property("text").toString() == preset, 5000) << nameRow->property("text").toString().toStdString();

    const QString next = QStringLiteral("Came in under the export");
    QByteArray ps = kSquareInFrame;
    ps.replace("Moved in the dashboard", next.toUtf8());
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(ps, next));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 2, 120000) << "the next job is not listed";
    ASSERT_EVENTUALLY(job.d->shownType(true) == int(DialogTypes::DialogNone), 20000) << "the export dialog stays";
    QTest::qWait(2000); // the job on show would make way now
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Settings WHERE Name = '%1'").arg(preset)).toInt(), 0)
        << "exported without the operator's click";
    EXPECT_EQ(rowsNamed("NewJobs", name), 1);
    EXPECT_EQ(rowsNamed("Jobs", name), 0);
    ASSERT_EQ(incomingJobs()->currentItem()->get("Name").toString(), name);

    QQuickItem *send = nullptr;
    ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000)
        << "Send to JM cannot be clicked";
    job.d->click(send);
    ASSERT_EVENTUALLY(rowsNamed("Jobs", name) == 1 && rowsNamed("NewJobs", name) == 0, 30000) << "not filed";
    EXPECT_EQ(sql(QStringLiteral("SELECT FolderID || '/' || SubFolderID FROM Jobs WHERE Name = '%1'").arg(name)).toStdString(),
              QStringLiteral("%1/%2").arg(folder).arg(subfolder).toStdString())
        << "filed elsewhere than the dialog says (-2: among the temporary jobs)";
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Settings WHERE Name = '%1'").arg(preset)).toInt(), 0);
    // The next job is shown, alone.
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1 && incomingJobs()->currentItem()->get("Name").toString() == next, 60000);
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// The operator at the new-job dialog while jobs come in in bursts, each sent
// by the suite's CUPS backend as CUPS runs it, printed jobs discarded from
// the dialog (the shop's setting). The job on show is edited (its drawing
// dragged) when three more come in at once: each job that makes way for the
// next is filed among the temporary jobs with its own drawing (the edited one
// with its edit, the others as they came), the last stays on show. That one
// is dragged and Print clicked as two more come in: the machine gets it once,
// under its name, with its edit. The next on show is discarded as one more
// comes in: it is gone for good. No job is lost or stored twice.
TEST(DashboardDirectPrint, JobsComingInBurstsWhileTheOperatorEditsEachKeepTheirOwnEdit)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const auto restore = qScopeGuard([] {
        Config::inst().setAutoDiscardAfterPrint(false);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    });
    ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(true));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Jobs and new jobs of the name, together.
    const auto stored = [](const QString &name) { return rowsNamed("Jobs", name) + rowsNamed("NewJobs", name); };
    const auto filedAsTemporary = [](const QString &name) {
        return sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1' AND FolderID = -2 AND SubFolderID = -2")
                       .arg(name))
            .toInt();
    };
    // Sends the jobs of those names all at once, right after `first` (a
    // click of the operator's); every one is taken.
    const auto burst = [&](const QStringList &names, const std::function<void()> &first) {
        CupsJobs cups;
        for (const QString &name : names)
            cups.add(name, jobFile(folder, name));
        if (first)
            first();
        for (auto &j : cups.jobs())
            cups.start(*j);
        ASSERT_TRUE(cups.runAll(false, 180000)) << "the backends did not end";
        for (auto &j : cups.jobs())
            ASSERT_EQ(j->lastExit(), kBackendOk) << j->title.toStdString() << ": " << j->err.toStdString();
    };
    // Once the last of the new jobs is on show, alone: its name.
    const auto settled = [&](const QStringList &names, QString *onShow) {
        ASSERT_EVENTUALLY(sql("SELECT count(*) FROM NewJobs").toInt() == 1 && incomingJobs()->count() == 1
                              && std::all_of(names.cbegin(), names.cend(), [&](const QString &n) { return stored(n) == 1; }),
                          180000)
            << sql("SELECT group_concat(Name, ', ') FROM NewJobs").toStdString() << " still among the new jobs";
        *onShow = sql("SELECT Name FROM NewJobs");
        ASSERT_EVENTUALLY(incomingJobs()->currentItem()->get("Name").toString() == *onShow, 30000);
    };
    // A filed job printed from the jobs (as the job manager prints it).
    const auto printFiled = [&](const QString &name, double shift) {
        SCOPED_TRACE(name.toStdString());
        const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        ASSERT_GT(id, 0);
        const size_t sent = machine.received().size();
        PrintingManager::inst().printJob(id, machineId, QTransform(), QStringLiteral("Jobs"));
        ASSERT_EVENTUALLY(machine.received().size() == sent + 1, 120000) << "the filed job does not print";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), name, shift));
    };

    // Edited when three come in at once.
    const QString edited = QStringLiteral("Burst edited");
    double editedShift = 0;
    {
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(edited, job, &editedShift));
    }
    const QStringList first{QStringLiteral("Burst one"), QStringLiteral("Burst two"), QStringLiteral("Burst three")};
    ASSERT_NO_FATAL_FAILURE(burst(first, {}));
    QString onShow;
    ASSERT_NO_FATAL_FAILURE(settled(QStringList(first) << edited, &onShow));
    ASSERT_TRUE(first.contains(onShow)) << onShow.toStdString();
    EXPECT_EQ(filedAsTemporary(edited), 1) << "the edited job did not make way";
    for (const QString &name : first)
        EXPECT_EQ(filedAsTemporary(name), name == onShow ? 0 : 1) << name.toStdString();
    ASSERT_NO_FATAL_FAILURE(printFiled(edited, editedShift));
    for (const QString &name : first)
        if (name != onShow) {
            ASSERT_NO_FATAL_FAILURE(printFiled(name, 0.0));
        }

    // The one on show dragged and printed as two more come in.
    const QString printedOne = onShow;
    const QStringList second{QStringLiteral("Burst four"), QStringLiteral("Burst five")};
    {
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(job.open());
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(job.selectAndDrag(QRectF(QPointF(0.5, 0.5), QPointF(3.5, 4.5)), QPointF(1.75, 1.75),
                                                  QPointF(3.25, 1.75), &shift));
        EXPECT_NEAR(shift, 1.5, 0.1);
        const size_t sent = machine.received().size();
        ASSERT_TRUE(job.print->isEnabled());
        ASSERT_NO_FATAL_FAILURE(burst(second, [&] { job.d->click(job.print); }));
        ASSERT_EVENTUALLY(machine.received().size() >= sent + 1, 120000) << "nothing reached the machine";
        ASSERT_NO_FATAL_FAILURE(settled(second, &onShow));
        QTest::qWait(2000); // a second print would come now
        ASSERT_EQ(machine.received().size(), sent + 1) << "printed more than once, or another job printed";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), printedOne, shift));
        // Printed and discarded: gone once the print is done, never among
        // the new jobs again.
        EXPECT_EQ(rowsNamed("NewJobs", printedOne), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return stored(printedOne) == 0; }, 30000)) << "the printed job was kept";
    }
    ASSERT_TRUE(second.contains(onShow)) << onShow.toStdString();
    for (const QString &name : second)
        EXPECT_EQ(filedAsTemporary(name), name == onShow ? 0 : 1) << name.toStdString();

    // The one on show discarded as one more comes in.
    const QString discarded = onShow;
    const QString last = QStringLiteral("Burst after the discard");
    {
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(job.open());
        QQuickItem *discard = job.d->areaButton(false, QStringLiteral("removeButton"));
        ASSERT_TRUE(discard && discard->isEnabled());
        // The operator confirms the discard.
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
        const auto answerAsBefore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        ASSERT_NO_FATAL_FAILURE(burst({last}, [&] { job.d->click(discard); }));
    }
    ASSERT_NO_FATAL_FAILURE(settled({last}, &onShow));
    EXPECT_EQ(onShow, last);
    QTest::qWait(2000); // a discarded job filed back would be now
    EXPECT_EQ(stored(discarded), 0) << "the discarded job came back: "
                                    << sql(QStringLiteral("SELECT 'Jobs', FolderID, SubFolderID, DeleteAfterPrint, JobDataID, "
                                                          "(SELECT count(*) FROM JobData d WHERE d.ID = JobDataID) FROM Jobs "
                                                          "WHERE Name = '%1' UNION ALL SELECT 'NewJobs', FolderID, SubFolderID, "
                                                          "DeleteAfterPrint, JobDataID, (SELECT count(*) FROM JobData d WHERE "
                                                          "d.ID = JobDataID) FROM NewJobs WHERE Name = '%1'")
                                               .arg(discarded))
                                           .toStdString();
    const QStringList all = QStringList(first) << second << edited;
    for (const QString &name : all)
        if (name != printedOne && name != discarded) {
            EXPECT_EQ(stored(name), 1) << name.toStdString();
        }
}

// A job on show in the new-job dialog, its drawing dragged, when the next
// job begins to come in and is then cancelled by its sender. The job on show
// has made way (filed among the temporary jobs) as the next began: it is
// stored once there, under its name, with its edit, and printed from there
// it is where it was dragged; nothing of the cancelled job is kept.
TEST(DashboardDirectPrint, AJobMakingWayForOneThatIsCancelledIsKeptWithItsEdit)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    const QString name = QStringLiteral("Made way for a cancelled one");
    NewJobDialog job;
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    ASSERT_NEAR(shift, 2.0, 0.1);
    ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
    {
        QSignalSpy failed(incomingJobs(), &QmlJobModel::signal_jobDataSaveFailed);
        QSignalSpy saved(incomingJobs(), &QmlJobModel::signal_jobDataSavedToDatabase);
        // The next job, half sent.
        ChildProcess next;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
        next.setProcessEnvironment(env);
        ChildProcesses::start(next, binary(QStringLiteral("dashboard/cups-backend/talvex")),
                   {QStringLiteral("91"), QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name),
                    QStringLiteral("Cancelled as it came"), QStringLiteral("1"), QString()});
        ASSERT_TRUE(next.waitForStarted(10000));
        next.write(kTwoPages.left(kTwoPages.size() / 2));
        ASSERT_EVENTUALLY(NewJobHandler::inst().hasIncomingJob(), 30000) << "the next job did not begin";
        // CUPS cancels the next job.
        QTest::qWait(300);
        ::kill(pid_t(next.processId()), SIGTERM);
        ASSERT_EVENTUALLY(next.state() == QProcess::NotRunning, 30000);
        ASSERT_EVENTUALLY(!NewJobHandler::inst().hasIncomingJob(), 30000);
        ASSERT_EVENTUALLY(failed.count() + saved.count() > 0, 120000) << "the job on show never made way";
        EXPECT_EQ(failed.count(), 0);
    }
    ASSERT_EVENTUALLY(rowsNamed("Jobs", name) == 1 && rowsNamed("NewJobs", name) == 0, 30000)
        << "not filed: " << rowsNamed("Jobs", name) << " " << rowsNamed("NewJobs", name);
    ASSERT_EVENTUALLY(incomingJobs()->count() == 0, 20000);
    QTest::qWait(1000); // a second filing would come now
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) || '/' || FolderID || '/' || SubFolderID FROM Jobs WHERE Name = '%1'")
                      .arg(name))
                  .toStdString(),
              "1/-2/-2");
    EXPECT_EQ(sql("SELECT count(*) FROM NewJobs").toInt(), 0) << "the cancelled job was kept";
    const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    const size_t before = machine.received().size();
    PrintingManager::inst().printJob(id, machineId, QTransform(), QStringLiteral("Jobs"));
    ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the filed job does not print";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), name, shift));
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// Once the next job is on show alone: what is stored of the job on show
// before ("Jobs" or "NewJobs", its folder and subfolder, and whether its
// drawing is stored), one line per row.
void nextShownAlone(const QString &next, const QString &before, QString *stored)
{
    ASSERT_NO_FATAL_FAILURE(shownAlone(next));
    *stored = storedRows(before);
}

namespace {
// The operator's hand at a question of the dashboard (a message window with
// its own event loop) asked while the next job comes in: once the question
// is open, the next job's first frame; with `nextWhole`, the rest of it too,
// and the wait until it is stored. A few seconds later (time for the dialog
// to hear of the next job and make way) the question is answered with
// `answer`. What happened while it was open is kept.
struct HandAtTheQuestion {
    HandAtTheQuestion(IntakeFrames &frames, const QString &next, bool nextWhole,
                      QDialogButtonBox::StandardButton answer, QSignalSpy *madeWay)
        : frames(frames), next(next), nextWhole(nextWhole), answer(answer), madeWay(madeWay)
    {
    }
    IntakeFrames &frames;
    QString next;
    bool nextWhole = false;
    QDialogButtonBox::StandardButton answer = QDialogButtonBox::Yes;
    QSignalSpy *madeWay = nullptr;
    // A second job coming in beside the next on a connection of its own,
    // begun and finished right after it (with `nextWhole`).
    IntakeFrames *also = nullptr;
    QString alsoNext;

    bool finished = false, answered = false, nextStoredWhileAsked = false;
    int madeWayWhileAsked = -1;
    QString title;
    QElapsedTimer waited;
    QTimer timer;

    void start()
    {
        MessageDialog::setAutoAnswer(false);
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start();
    }
    void look()
    {
        MessageDialogPrivate *question = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<MessageDialogPrivate *>(w); d && d->isVisible())
                question = d;
        if (!question)
            return;
        if (!waited.isValid()) {
            waited.start();
            title = question->windowTitle();
            frames.begin();
            if (also)
                also->begin();
            return;
        }
        if (nextWhole && !finished) {
            finished = true;
            frames.finish(next);
            if (also)
                also->finish(alsoNext);
            return;
        }
        if (nextWhole && (rowsNamed("NewJobs", next) != 1 || (also && rowsNamed("NewJobs", alsoNext) != 1))
            && waited.elapsed() < 60000)
            return;
        if (waited.elapsed() < 3000)
            return;
        auto *buttons = question->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QPushButton *button = buttons ? buttons->button(answer) : nullptr;
        if (button && !button->isEnabled() && waited.elapsed() < 30000)
            return;
        timer.stop();
        answered = true;
        madeWayWhileAsked = madeWay ? madeWay->count() : -1;
        nextStoredWhileAsked = rowsNamed("NewJobs", next) == 1 && (!also || rowsNamed("NewJobs", alsoNext) == 1);
        MessageDialog::setAutoAnswer(true);
        if (button && button->isEnabled())
            button->click();
        else
            question->done(QDialog::Rejected);
    }
    ~HandAtTheQuestion()
    {
        timer.stop();
        MessageDialog::setAutoAnswer(true);
    }
};

// A Letter page of seventeen squares, half an inch each, filled with
// seventeen greys from 5 % to 85 % black, in rows of six an inch from the
// page's top left corner.
QByteArray seventeenGreys(const QString &name)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + name.toUtf8()
                    + "\n%%BoundingBox: 0 0 612 792\n%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n"
                      "%%EndComments\n%%Page: 1 1\n";
    for (int i = 0; i < 17; ++i) {
        const int x = 72 + (i % 6) * 54, y = 684 - (i / 6) * 54;
        ps += QByteArray::number(1.0 - 0.05 * (i + 1), 'f', 2) + " setgray newpath " + QByteArray::number(x) + " "
              + QByteArray::number(y) + " moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n";
    }
    return ps + "showpage\n%%EOF\n";
}

// The box (inches from the page's top left corner) of the square of grey
// `i` of seventeenGreys.
QRectF greySquare(int i)
{
    return QRectF(1.0 + (i % 6) * 0.75, 1.0 + (i / 6) * 0.75, 0.5, 0.5);
}

// The share of the dots of a box (inches) that a print file engraves.
double inkIn(const PrintFileDecoder::Decoded &d, const QRectF &inches)
{
    const QRectF box(inches.topLeft() * d.resolution, inches.size() * d.resolution);
    const QRect inner = box.adjusted(2, 2, -2, -2).toRect();
    qint64 set = 0, all = qint64(inner.width()) * inner.height();
    for (const PrintFileDecoder::RasterRow &row : d.rows) {
        if (row.y < inner.top() || row.y > inner.bottom())
            continue;
        for (int x = std::max(inner.left(), row.x); x <= inner.right(); ++x) {
            const int i = x - row.x;
            const bool on = row.grey ? (i < row.bits.size() && quint8(row.bits[i]) > 0)
                                     : (i / 8 < row.bits.size() && (quint8(row.bits[i / 8]) >> (7 - i % 8)) & 1);
            set += on ? 1 : 0;
        }
    }
    return all > 0 ? double(set) / double(all) : 0.0;
}

} // namespace

// The job on show discarded by the operator as the next job begins to come
// in: the dialog hears of the next job after the discard took the job out
// of the list, before the dialog closed. The discarded job stays gone
// (before, the dialog went on to make way for the next by filing it among
// the temporary jobs: its row came back without its drawing), and the next
// job is shown on its own.
TEST(DashboardDirectPrint, AJobDiscardedAsTheNextBeginsToComeInStaysGone)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString discarded = QStringLiteral("Discarded as the next came");
    const QString next = QStringLiteral("Come in after the discard");
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(discarded, job));
    ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
    IntakeFrames frames{QStringLiteral("discarded-first")};
    // Once the discard has taken the job out of the list: the next job's
    // first frame, and the dialog told of it at once.
    bool told = false;
    QMetaObject::Connection hook = QObject::connect(
        incomingJobs(), &QAbstractItemModel::rowsRemoved, incomingJobs(),
        [&] {
            QObject::disconnect(hook);
            frames.begin();
            QCoreApplication::sendPostedEvents(&NewJobHandlerQml::inst(), QEvent::MetaCall);
            told = NewJobHandlerQml::inst().hasIncomingJob();
        },
        Qt::DirectConnection);
    const auto unhook = qScopeGuard([&] { QObject::disconnect(hook); });
    QQuickItem *discard = job.d->areaButton(false, QStringLiteral("removeButton"));
    ASSERT_TRUE(discard && discard->isEnabled());
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    const auto answerAsBefore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    job.d->click(discard);
    ASSERT_TRUE(told) << "the discard removed no job, or the next did not begin";
    QTest::qWait(500);
    frames.finish(next);
    QString stored;
    ASSERT_NO_FATAL_FAILURE(nextShownAlone(next, discarded, &stored));
    EXPECT_EQ(stored.toStdString(), "") << "the discarded job came back";
}

// The operator's discard clicked just as the job on show made way for the
// next one coming in (the next job's first frame came, the dialog heard of
// it, and filed the job among the temporary jobs as the click came). The
// filed job is kept there once with its drawing: the discard deletes nothing
// of it (before, it deleted the drawing the filed job now owns, leaving a
// job that cannot be shown or printed), and the next job is shown on its
// own.
TEST(DashboardDirectPrint, ADiscardClickedAsTheJobMakesWayLeavesTheFiledJobWhole)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    const QString name = QStringLiteral("Made way as it was discarded");
    const QString next = QStringLiteral("Come in as the other was discarded");
    NewJobDialog job;
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
    IntakeFrames frames{QStringLiteral("made-way-first")};
    QQuickItem *discard = job.d->areaButton(false, QStringLiteral("removeButton"));
    ASSERT_TRUE(discard && discard->isEnabled());
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    const auto answerAsBefore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
    // The operator's click comes right after the dialog began to make way
    // for the next job (as its save runs), never before: the dialog and this
    // test hear of the next job on different ways, in no fixed order.
    QSignalSpy madeWay(job.editor, SIGNAL(forceJobSaveToTemp()));
    bool clicked = false;
    QTimer click;
    click.setSingleShot(true);
    click.setInterval(0);
    QObject::connect(&click, &QTimer::timeout, incomingJobs(), [&] {
        if (clicked)
            return;
        clicked = true;
        job.d->click(discard);
    });
    const QMetaObject::Connection hook = QObject::connect(
        job.editor, job.editor->metaObject()->method(job.editor->metaObject()->indexOfSignal("forceJobSaveToTemp()")),
        &click, click.metaObject()->method(click.metaObject()->indexOfSlot("start()")));
    ASSERT_TRUE(hook);
    const auto unhook = qScopeGuard([&] { QObject::disconnect(hook); });
    frames.begin();
    ASSERT_EVENTUALLY(clicked, 10000) << "the dialog never heard of the next job";
    QTest::qWait(500);
    frames.finish(next);
    QString stored;
    ASSERT_NO_FATAL_FAILURE(nextShownAlone(next, name, &stored));
    ASSERT_EQ(madeWay.count(), 1) << "the job did not make way as the click came";
    ASSERT_EQ(stored.toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
    // Printed from there, it is the job as edited.
    const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    const size_t before = machine.received().size();
    PrintingManager::inst().printJob(id, machineId, QTransform(), QStringLiteral("Jobs"));
    ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the filed job does not print";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), name, shift));
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// The operator's discard asked about while the next job comes in, answered
// Yes or No. The job on show waits for the answer (before, it made way while
// the question was open, filed among the temporary jobs, and a Yes then
// deleted nothing: the job the operator discarded was kept): after a Yes it
// is gone, after a No it makes way, filed among the temporary jobs with its
// drawing, and prints as edited. The next job is shown on its own and prints
// as it came in, also when it came in whole while the question was open.
TEST(DashboardDirectPrint, ADiscardAskedAboutAsTheNextJobComesInIsAnsweredForTheJobOnShow)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    const struct {
        const char *row;
        bool discardIt, nextWholeWhileAsked;
    } rows[] = {{"Discarded while the next came", true, false},
                {"Kept while the next came", false, false},
                {"Discarded while the next came whole", true, true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        const QString name = QString::fromLatin1(r.row);
        const QString next = name + QStringLiteral(" (next)");
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
        IntakeFrames frames{QStringLiteral("discard-%1").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('-')))};
        QQuickItem *discard = job.d->areaButton(false, QStringLiteral("removeButton"));
        ASSERT_TRUE(discard && discard->isEnabled());
        QSignalSpy madeWay(job.editor, SIGNAL(forceJobSaveToTemp()));
        HandAtTheQuestion hand(frames, next, r.nextWholeWhileAsked,
                               r.discardIt ? QDialogButtonBox::Yes : QDialogButtonBox::No, &madeWay);
        hand.start();
        job.d->click(discard);
        ASSERT_EVENTUALLY(hand.answered, 90000) << "the question was never asked";
        EXPECT_EQ(hand.title.toStdString(), "Delete Confirmation");
        EXPECT_EQ(hand.madeWayWhileAsked, 0) << "the job made way while the question was open";
        if (r.nextWholeWhileAsked) {
            EXPECT_TRUE(hand.nextStoredWhileAsked) << "the next job was not stored while the question was open";
        }
        QTest::qWait(500);
        if (!r.nextWholeWhileAsked)
            frames.finish(next);
        QString stored;
        ASSERT_NO_FATAL_FAILURE(nextShownAlone(next, name, &stored));
        if (r.discardIt) {
            EXPECT_EQ(stored.toStdString(), "") << "the discarded job was kept";
        } else {
            ASSERT_EQ(stored.toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
            const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
            const size_t before = machine.received().size();
            PrintingManager::inst().printJob(id, machineId, QTransform(), QStringLiteral("Jobs"));
            ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the filed job does not print";
            ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), name, shift));
        }
        // The next job, printed from the dialog, is as it came in.
        NewJobDialog shownNext;
        ASSERT_NO_FATAL_FAILURE(shownNext.open());
        ASSERT_TRUE(shownNext.print && shownNext.print->isEnabled());
        const size_t before = machine.received().size();
        shownNext.d->click(shownNext.print);
        ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the next job does not print";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), next, 0.0));
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// "Send to JM" clicked in the new-job dialog as the next job begins to come
// in, in either order: the click right after the dialog heard of the next job
// (and began to make way for it), or the next job's first frame right after
// the click. The job is stored once, with its drawing (where the dialog says,
// or among the temporary jobs when it made way first), never also left among
// the new jobs, and prints as edited; the next job is shown on its own.
TEST(DashboardDirectPrint, SendToJmAsTheNextJobBeginsToComeInStoresTheJobOnce)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    for (const bool clickFirst : {false, true}) {
        SCOPED_TRACE(clickFirst ? "the click first" : "the next job first");
        const QString name = clickFirst ? QStringLiteral("Sent before the next came") : QStringLiteral("Sent as the next came");
        const QString next = name + QStringLiteral(" (next)");
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
        const int folder = ListManager::inst()->foldersDropdown()->currentId();
        const int subfolder = ListManager::inst()->subfoldersDropdown()->currentId();
        IntakeFrames frames{clickFirst ? QStringLiteral("sent-first") : QStringLiteral("next-first")};
        QQuickItem *send = nullptr;
        ASSERT_EVENTUALLY((send = job.d->areaButton(false, QStringLiteral("saveButton"))) && send->isEnabled(), 20000);
        QSignalSpy madeWay(job.editor, SIGNAL(forceJobSaveToTemp()));
        if (clickFirst) {
            job.d->click(send);
            frames.begin();
            QCoreApplication::sendPostedEvents(&NewJobHandlerQml::inst(), QEvent::MetaCall);
        } else {
            bool clicked = false;
            QMetaObject::Connection hook = QObject::connect(
                &NewJobHandlerQml::inst(), &NewJobHandlerQml::hasIncomingJobChanged, incomingJobs(),
                [&](bool incoming) {
                    if (!incoming)
                        return;
                    QObject::disconnect(hook);
                    clicked = true;
                    job.d->click(send);
                },
                Qt::DirectConnection);
            const auto unhook = qScopeGuard([&] { QObject::disconnect(hook); });
            frames.begin();
            ASSERT_EVENTUALLY(clicked, 10000) << "the dialog never heard of the next job";
        }
        QTest::qWait(500);
        frames.finish(next);
        QString stored;
        ASSERT_NO_FATAL_FAILURE(nextShownAlone(next, name, &stored));
        // Where the dialog says; among the temporary jobs only when it made
        // way before the click's save began (a way made once that save runs
        // is not taken: the save files the job as the operator asked).
        const QString asked = QStringLiteral("Jobs|%1|%2|1").arg(folder).arg(subfolder);
        if (madeWay.count() == 0)
            EXPECT_EQ(stored.toStdString(), asked.toStdString());
        else
            EXPECT_TRUE(stored == QStringLiteral("Jobs|-2|-2|1") || stored == asked)
                << stored.toStdString() << ", made way: " << madeWay.count();
        const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        ASSERT_GT(id, 0);
        const size_t before = machine.received().size();
        PrintingManager::inst().printJob(id, machineId, QTransform(), QStringLiteral("Jobs"));
        ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the filed job does not print";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), name, shift));
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// Print clicked in the new-job dialog right after the dialog heard of the
// next job coming in (and began to make way for it). The machine gets the
// job at most once, under its name and as edited, never another job or the
// job as it came in; the job is stored once with its drawing and the next
// job is shown on its own.
TEST(DashboardDirectPrint, PrintAsTheNextJobBeginsToComeInPrintsTheJobAsEditedAtMostOnce)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Printed as the next came");
    const QString next = name + QStringLiteral(" (next)");
    NewJobDialog job;
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
    IntakeFrames frames{QStringLiteral("next-first-print")};
    ASSERT_TRUE(job.print && job.print->isEnabled());
    const size_t before = machine.received().size();
    bool clicked = false;
    QMetaObject::Connection hook = QObject::connect(
        &NewJobHandlerQml::inst(), &NewJobHandlerQml::hasIncomingJobChanged, incomingJobs(),
        [&](bool incoming) {
            if (!incoming)
                return;
            QObject::disconnect(hook);
            clicked = true;
            job.d->click(job.print);
        },
        Qt::DirectConnection);
    const auto unhook = qScopeGuard([&] { QObject::disconnect(hook); });
    frames.begin();
    ASSERT_EVENTUALLY(clicked, 10000) << "the dialog never heard of the next job";
    QTest::qWait(500);
    frames.finish(next);
    QString stored;
    ASSERT_NO_FATAL_FAILURE(nextShownAlone(next, name, &stored));
    QTest::qWait(3000); // a print would have come now
    const size_t prints = machine.received().size() - before;
    EXPECT_LE(prints, 1u) << "printed more than once";
    if (prints >= 1) {
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received()[before], name, shift));
    }
    EXPECT_EQ(stored.count(QLatin1Char('\n')), 0) << stored.toStdString();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("Jobs|")) && stored.endsWith(QStringLiteral("|1"))) << stored.toStdString();
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// The program setting that separates whitespace from new jobs, switched in
// the program settings, discards every machine's default settings (they
// were made for the other handling). A reset the job database refuses (held
// by another program past the busy time-out, or refused part way by a
// trigger of the other program's) is told, and the machines keep their
// defaults whole; switched back, the defaults fit again and stay; switched
// once more with the database free, they are cleared. A switch whose setting
// the configuration refuses changed nothing, and the defaults stay too.
TEST(DashboardDirectPrint, TheWhitespaceSwitchClearsTheMachineDefaultsOrTellsWhyNot)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    QObject *settings = windows().programSettingsObject();
    QObject *dialog = settings ? settings->findChild<QObject *>(QStringLiteral("programSettingsDialog")) : nullptr;
    QObject *toggle = dialog ? dialog->findChild<QObject *>(QStringLiteral("separateWhitespaceSwitch")) : nullptr;
    ASSERT_TRUE(toggle);
    Config &config = Config::inst();
    const bool before = config.separateWhitespaceFromNewJobs();
    const auto restore = qScopeGuard([&] {
        sql(QStringLiteral("DROP TRIGGER IF EXISTS RefuseDefaults"));
        config.setSeparateWhitespaceFromNewJobs(before);
    });
    const QString defaults = QStringLiteral("SELECT DefaultPrintSettings_Global || '|' || DefaultPrintSettings_Process "
                                            "FROM Machines WHERE ID = %1")
                                 .arg(machineId);
    const auto storeDefaults = [&] {
        sql(QStringLiteral("UPDATE Machines SET DefaultPrintSettings_Global = 'kept global', "
                           "DefaultPrintSettings_Process = 'kept processes' WHERE ID = %1")
                .arg(machineId));
        ASSERT_EQ(sql(defaults), QStringLiteral("kept global|kept processes"));
    };
    const auto flip = [&] {
        const bool on = !toggle->property("checked").toBool();
        ASSERT_TRUE(toggle->setProperty("checked", on));
        QTest::qWait(200);
    };
    const char kHeld[] = "The changes could not be saved to the database. Another program may be using it; please "
                         "try again.";
    const char kRefused[] = "The changes could not be saved to the database; please try again.";
    const char kSettingRefused[] = "The setting could not be saved. Another program may be using the configuration; "
                                   "please try again.";

    // Refused while another program holds the job database.
    ASSERT_NO_FATAL_FAILURE(storeDefaults());
    {
        DatabaseHeldElsewhere holder(DatabaseNames::jobDatabasePath());
        ASSERT_TRUE(holder.held());
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(flip());
        EXPECT_EQ(config.separateWhitespaceFromNewJobs(), !before);
        EXPECT_EQ(log.count(QLatin1String(kHeld)), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(holder.release());
    }
    EXPECT_EQ(sql(defaults), QStringLiteral("kept global|kept processes"));
    // Back to the handling the defaults were made for: they stay.
    {
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(flip());
        EXPECT_EQ(config.separateWhitespaceFromNewJobs(), before);
        EXPECT_EQ(log.count(QLatin1String("could not be saved")), 0) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(sql(defaults), QStringLiteral("kept global|kept processes"));

    // Refused part way: the second column's write refused by a trigger.
    ASSERT_NO_FATAL_FAILURE(storeDefaults());
    sql(QStringLiteral("CREATE TRIGGER RefuseDefaults BEFORE UPDATE OF DefaultPrintSettings_Process ON Machines "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    {
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(flip());
        EXPECT_EQ(log.count(QLatin1String(kRefused)), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(sql(defaults), QStringLiteral("kept global|kept processes")) << "cleared half";
    ASSERT_NO_FATAL_FAILURE(flip());
    sql(QStringLiteral("DROP TRIGGER RefuseDefaults"));

    // The setting itself refused (the configuration held): nothing changed,
    // nothing is cleared.
    ASSERT_NO_FATAL_FAILURE(storeDefaults());
    {
        DatabaseHeldElsewhere holder(DatabaseNames::configDatabasePath());
        ASSERT_TRUE(holder.held());
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(flip());
        EXPECT_EQ(config.separateWhitespaceFromNewJobs(), before) << "the refused setting was taken";
        EXPECT_EQ(log.count(QLatin1String(kSettingRefused)), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(holder.release());
    }
    EXPECT_EQ(sql(defaults), QStringLiteral("kept global|kept processes")) << "cleared for a setting not changed";

    // Taken: the defaults are gone.
    {
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(flip());
        EXPECT_EQ(config.separateWhitespaceFromNewJobs(), !before);
        EXPECT_EQ(log.count(QLatin1String("could not be saved")), 0) << log.lines().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(sql(defaults), QStringLiteral("|"));
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}

// The operator's Revert of the drawing asked about while the next job comes
// in, answered Yes or No. The job on show waits for the answer (before, it
// made way while the question was open, and the dialog went away under the
// question: the dashboard ended); then it makes way, filed among the
// temporary jobs with the drawing the operator chose (as it came in after a
// Yes, as edited after a No), and prints so. The next job is shown on its
// own and prints as it came in, also when it came in whole while the
// question was open.
TEST(DashboardDirectPrint, ARevertAskedAboutAsTheNextJobComesInIsAnsweredForTheJobOnShow)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    const struct {
        const char *row;
        bool revertIt, nextWholeWhileAsked;
    } rows[] = {{"Reverted as the next came", true, false},
                {"Kept as the next came", false, false},
                {"Reverted as the next came whole", true, true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        const bool revertIt = r.revertIt;
        const QString name = QString::fromLatin1(r.row);
        const QString next = name + QStringLiteral(" (next)");
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
        IntakeFrames frames{QStringLiteral("revert-%1").arg(QString::fromLatin1(r.row).replace(QLatin1Char(' '), QLatin1Char('-')))};
        bool finished = false;
        QQuickItem *revert = nullptr;
        ASSERT_EVENTUALLY((revert = shown(job.dialog, QStringLiteral("revertButton"))) && revert->isEnabled(), 5000)
            << "Revert cannot be clicked";
        QSignalSpy madeWay(job.editor, SIGNAL(forceJobSaveToTemp()));
        MessageDialog::setAutoAnswer(false);
        const auto answerAsBefore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
        bool answered = false;
        int madeWayWhileAsked = -1;
        bool nextStoredWhileAsked = false;
        QElapsedTimer waited;
        QTimer operatorHand;
        operatorHand.setInterval(20);
        QObject::connect(&operatorHand, &QTimer::timeout, [&] {
            MessageDialogPrivate *question = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<MessageDialogPrivate *>(w); d && d->isVisible())
                    question = d;
            if (!question)
                return;
            if (!waited.isValid()) {
                waited.start();
                frames.begin();
                return;
            }
            if (r.nextWholeWhileAsked && !finished) {
                finished = true;
                frames.finish(next);
                return;
            }
            if (r.nextWholeWhileAsked && rowsNamed("NewJobs", next) != 1 && waited.elapsed() < 60000)
                return;
            // Time for the dialog to hear of the next job and make way.
            if (waited.elapsed() < 3000)
                return;
            auto *buttons = question->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *answer = buttons ? buttons->button(revertIt ? QDialogButtonBox::Yes : QDialogButtonBox::No) : nullptr;
            if (answer && !answer->isEnabled() && waited.elapsed() < 30000)
                return;
            operatorHand.stop();
            answered = true;
            madeWayWhileAsked = madeWay.count();
            nextStoredWhileAsked = rowsNamed("NewJobs", next) == 1;
            MessageDialog::setAutoAnswer(true);
            if (answer && answer->isEnabled())
                answer->click();
            else
                question->done(QDialog::Rejected);
        });
        operatorHand.start();
        job.d->click(revert);
        ASSERT_EVENTUALLY(answered, 90000) << "the question was never asked";
        operatorHand.stop();
        EXPECT_EQ(madeWayWhileAsked, 0) << "the job made way while the question was open";
        if (r.nextWholeWhileAsked) {
            EXPECT_TRUE(nextStoredWhileAsked) << "the next job was not stored while the question was open";
        }
        ASSERT_EVENTUALLY(madeWay.count() == 1, 20000) << "the job did not make way after the answer";
        QTest::qWait(500);
        if (!r.nextWholeWhileAsked)
            frames.finish(next);
        QString stored;
        ASSERT_NO_FATAL_FAILURE(nextShownAlone(next, name, &stored));
        ASSERT_EQ(stored.toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
        const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        size_t before = machine.received().size();
        PrintingManager::inst().printJob(id, machineId, QTransform(), QStringLiteral("Jobs"));
        ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the filed job does not print";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), name, revertIt ? 0.0 : shift));
        // The next job, printed from the dialog, is as it came in.
        NewJobDialog shownNext;
        ASSERT_NO_FATAL_FAILURE(shownNext.open());
        ASSERT_TRUE(shownNext.print && shownNext.print->isEnabled());
        before = machine.received().size();
        shownNext.d->click(shownNext.print);
        ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the next job does not print";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), next, 0.0));
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

namespace {

// The process settings of the job filed under `name` among the jobs.
QString filedProcessSettings(const QString &name)
{
    return sql(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                              "WHERE j.Name = '%1'")
                   .arg(name));
}

// The Processes tab of the dialog, the process's row, then its "Color"
// button, reached as the operator reaches them; the button once it can be
// clicked.
void reachSplitByColor(NewJobDialog &job, QQuickItem **split)
{
    QQuickItem *tab = shown(job.dialog, QStringLiteral("editTab1"));
    ASSERT_TRUE(tab);
    job.d->click(tab);
    ASSERT_EVENTUALLY(job.editor->property("currentEditTab").toInt() == 1, 5000);
    QQuickItem *row = nullptr;
    ASSERT_EVENTUALLY((row = shown(job.dialog, QStringLiteral("processListRow0"))) != nullptr, 5000);
    QTest::qWait(300);
    job.d->click(row);
    QQuickItem *list = shown(job.dialog, QStringLiteral("processList"));
    ASSERT_TRUE(list);
    ASSERT_EVENTUALLY(list->property("currentIndex").toInt() == 0, 5000) << "the click chose no process";
    ASSERT_EVENTUALLY((*split = shown(job.dialog, QStringLiteral("splitColorButton"))) && (*split)->isEnabled(), 5000)
        << "Color cannot be clicked";
}

} // namespace

// "Split by: Color" clicked in the new-job dialog on the engrave process of a
// job of seventeen greys: the dashboard asks whether to go on with so many
// colours, and the next job comes in while the question is open. The job on
// show waits for the answer (before, it made way while the question was
// open, and the dialog went away under the click that asked); then it makes
// way, filed among the temporary jobs as the answer left it: split into a
// process for each grey after a Yes, each engraved without dithering, or
// whole and dithered after a No, and prints so. The next job is shown on its
// own and prints as it came in, also when it came in whole while the
// question was open.
TEST(DashboardDirectPrint, ASplitByColorAskedAboutAsTheNextJobComesInIsAnsweredForTheJobOnShow)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const int machineId = Machines::inst().activeMachine()->databaseId();
    const struct {
        const char *row;
        bool split, nextWholeWhileAsked;
    } rows[] = {{"Split as the next came", true, false},
                {"Left whole as the next came", false, false},
                {"Split as the next came whole", true, true}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        const QString name = QString::fromLatin1(r.row);
        const QString next = name + QStringLiteral(" (next)");
        ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(seventeenGreys(name), name));
        ASSERT_EVENTUALLY(incomingJobs()->count() == 1 && incomingJobs()->currentItem()->get("Name").toString() == name,
                          180000);
        ASSERT_EVENTUALLY(rowsNamed("NewJobs", name) == 1 && sql("SELECT count(*) FROM NewJobs").toInt() == 1, 60000);
        NewJobDialog job;
        ASSERT_NO_FATAL_FAILURE(job.open());
        ASSERT_FALSE(NewJobHandler::inst().hasIncomingJob());
        auto *processes = qobject_cast<QAbstractItemModel *>(job.editor->property("processModel").value<QObject *>());
        ASSERT_TRUE(processes);
        ASSERT_EQ(processes->rowCount(), 1) << "the greys came in as more than one process";
        QQuickItem *split = nullptr;
        ASSERT_NO_FATAL_FAILURE(reachSplitByColor(job, &split));
        IntakeFrames frames{QStringLiteral("split-%1").arg(QString(name).replace(QLatin1Char(' '), QLatin1Char('-')))};
        QSignalSpy madeWay(job.editor, SIGNAL(forceJobSaveToTemp()));
        HandAtTheQuestion hand{frames, next, r.nextWholeWhileAsked,
                               r.split ? QDialogButtonBox::Yes : QDialogButtonBox::No, &madeWay};
        hand.start();
        job.d->click(split);
        ASSERT_EVENTUALLY(hand.answered, 90000) << "the question was never asked";
        EXPECT_EQ(hand.title.toStdString(), "Continue?");
        EXPECT_EQ(hand.madeWayWhileAsked, 0) << "the job made way while the question was open";
        if (r.nextWholeWhileAsked) {
            EXPECT_TRUE(hand.nextStoredWhileAsked) << "the next job was not stored while the question was open";
        }
        ASSERT_EVENTUALLY(madeWay.count() == 1, 20000) << "the job did not make way after the answer";
        QTest::qWait(500);
        if (!r.nextWholeWhileAsked)
            frames.finish(next);
        QString stored;
        ASSERT_NO_FATAL_FAILURE(nextShownAlone(next, name, &stored));
        ASSERT_EQ(stored.toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
        const QString settings = filedProcessSettings(name);
        EXPECT_EQ(settings.count(QStringLiteral("<process ")), r.split ? 17 : 1) << settings.toStdString();
        // Printed from there: each grey engraved whole or not at all once
        // split (no dithering), dithered when left whole.
        const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        size_t before = machine.received().size();
        PrintingManager::inst().printJob(id, machineId, QTransform(), QStringLiteral("Jobs"));
        ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the filed job does not print";
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(machine.received().back()));
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(d.resolution, 0);
        QStringList shares;
        int dithered = 0;
        for (int i = 0; i < 17; ++i) {
            const double share = inkIn(d, greySquare(i));
            shares << QString::number(share, 'f', 2);
            dithered += share > 0.05 && share < 0.95 ? 1 : 0;
        }
        if (r.split)
            EXPECT_EQ(dithered, 0) << "ink shares of the greys: " << shares.join(QLatin1String(", ")).toStdString();
        else
            EXPECT_GE(dithered, 12) << "ink shares of the greys: " << shares.join(QLatin1String(", ")).toStdString();
        // The next job, printed from the dialog, is as it came in.
        NewJobDialog shownNext;
        ASSERT_NO_FATAL_FAILURE(shownNext.open());
        ASSERT_TRUE(shownNext.print && shownNext.print->isEnabled());
        before = machine.received().size();
        shownNext.d->click(shownNext.print);
        ASSERT_EVENTUALLY(machine.received().size() == before + 1, 120000) << "the next job does not print";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(machine.received().back(), next, 0.0));
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

// Two jobs come in at once, each on a connection of its own, while the
// operator is asked whether to split the job on show by its seventeen greys;
// answered Yes. The job on show waits for the answer, then makes way with
// its processes split; the two jobs are each stored once, the first made way
// for in its turn (filed among the temporary jobs with its drawing) and the
// second left on show alone.
TEST(DashboardDirectPrint, TwoJobsComingInWhileASplitByColorIsAskedAboutAreEachStoredOnceAfterTheAnswer)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine));
    const QString name = QStringLiteral("Split as two came");
    const QString first = name + QStringLiteral(" (first)"), second = name + QStringLiteral(" (second)");
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(seventeenGreys(name), name));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1 && incomingJobs()->currentItem()->get("Name").toString() == name,
                      180000);
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    QQuickItem *split = nullptr;
    ASSERT_NO_FATAL_FAILURE(reachSplitByColor(job, &split));
    IntakeFrames frames{QStringLiteral("two-came-first")}, other{QStringLiteral("two-came-second")};
    QSignalSpy madeWay(job.editor, SIGNAL(forceJobSaveToTemp()));
    HandAtTheQuestion hand(frames, first, true, QDialogButtonBox::Yes, &madeWay);
    hand.also = &other;
    hand.alsoNext = second;
    hand.start();
    job.d->click(split);
    ASSERT_EVENTUALLY(hand.answered, 90000) << "the question was never asked";
    EXPECT_EQ(hand.madeWayWhileAsked, 0) << "the job made way while the question was open";
    EXPECT_TRUE(hand.nextStoredWhileAsked) << "the two jobs were not stored while the question was open";
    ASSERT_EVENTUALLY(madeWay.count() == 1, 20000) << "the job did not make way after the answer";
    QString stored;
    ASSERT_NO_FATAL_FAILURE(nextShownAlone(second, first, &stored));
    EXPECT_EQ(stored.toStdString(), "Jobs|-2|-2|1") << "the first job is not filed once with its drawing";
    EXPECT_EQ(rowsNamed("Jobs", name), 1);
    EXPECT_EQ(rowsNamed("NewJobs", name), 0);
    EXPECT_EQ(rowsNamed("Jobs", second), 0);
    const QString settings = filedProcessSettings(name);
    EXPECT_EQ(settings.count(QStringLiteral("<process ")), 17) << settings.toStdString();
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}
