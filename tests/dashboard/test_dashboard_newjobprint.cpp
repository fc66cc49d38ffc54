// Print in the dashboard's new-job dialog as operators click it for real:
// just as the dialog makes way for the next job coming in, and followed at
// once by Discard. The job comes in through the suite's CUPS backend, its
// drawing is dragged in the dialog's editor, the buttons are clicked in the
// window; the machine is a raw TCP listener of the test on 127.0.0.1 and the
// print files it gets are decoded.
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "dashboard/newjobhandlerqml.h"

#include <QDialogButtonBox>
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

} // namespace

// Print asked for in the new-job dialog just as the dialog makes way for
// the next job coming in: clicked right after the dialog heard of the next
// job, or Ctrl+P right after it asked to file the job on show among the
// temporary jobs (the button is greyed then); with
// printed jobs kept and discarded. The machine gets the job once, under its
// name and as dragged (the click is never lost, nor printed twice, nor is
// another job printed); the job is never left among the new jobs nor stored
// twice, and the next job is shown on its own.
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
                const auto key = [&](QEvent::Type type, int k, Qt::KeyboardModifiers m) {
                    QKeyEvent e(type, k, m, k == Qt::Key_P ? QStringLiteral("p") : QString());
                    QCoreApplication::sendEvent(job.window, &e);
                };
                key(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
                key(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
                key(QEvent::KeyRelease, Qt::Key_P, Qt::ControlModifier);
                key(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
            } else {
                QTest::mouseClick(job.window, Qt::LeftButton, Qt::NoModifier, at);
            }
            taken = job.editor->property("printSaveRunning").toBool() || job.editor->property("printWhenSaved").toBool();
            for (const char *p : {"saveEnable", "printEnable", "printLoading", "saveRunning", "forceSaveToTempDirectory"})
                state += QStringLiteral("%1=%2 ").arg(QLatin1String(p), job.editor->property(p).toString());
        };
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
        // Kept among the temporary jobs with its drawing; discarded after
        // the print, or kept there when it was filed before the print.
        const QString kept = QStringLiteral("Jobs|-2|-2|1");
        if (r.discardPrinted) {
            EXPECT_TRUE(QTest::qWaitFor([&] { const QString s = storedRows(name); return s.isEmpty() || s == kept; }, 30000))
                << storedRows(name).toStdString();
        } else {
            EXPECT_EQ(storedRows(name).toStdString(), kept.toStdString());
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
    const auto restore = qScopeGuard([] {
        Config::inst().setAutoDiscardAfterPrint(false);
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
        MessageDialog::setAutoAnswer(true);
    });
    for (const bool discardPrinted : {false, true}) {
        SCOPED_TRACE(discardPrinted ? "printed jobs discarded" : "printed jobs kept");
        ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, discardPrinted));
        const QString name = discardPrinted ? QStringLiteral("Printed then discarded, not kept")
                                            : QStringLiteral("Printed then discarded, kept");
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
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
    }
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
