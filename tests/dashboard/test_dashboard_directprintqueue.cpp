// The new-job dialog's Print among the other prints of the dashboard's print
// queue, the way the operator meets it: the job sent by the suite's CUPS
// backend as CUPS runs it, its drawing dragged in the dialog's editor, Print
// clicked in the dialog, while the job manager's prints wait for or go to
// the same machine and another one. The machines are listeners of the test
// on loopback addresses of their own, whose print files are decoded; the
// dialog's print is cancelled by a click in the real print-queue window.
#include "tests/dashboard/newjobdialogtestsupport.h"
#include "tests/dashboard/printqueuetestsupport.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "common/machine-control/machines/machine.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/support/logcapture.h"

#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace NewJobDialogTest;
using namespace PrintQueueTest;

namespace {

// The shop's machine on this host, the dashboard's current one, listening,
// and "Studio Brix" moved to a loopback address of its own, listening at the
// same port.
void shopOf(Bench &bench, Bench &other)
{
    static std::uint16_t port = 0;
    other.name = QStringLiteral("Studio Brix");
    other.id = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = '%1'").arg(other.name)).toInt();
    sql(QStringLiteral("UPDATE Machines SET IPAddress = '127.0.0.192' WHERE ID = %1").arg(other.id));
    {
        JobManagerLink jm;
        ASSERT_TRUE(jm.isConnected());
        jm.send(19); // the machine list changed
        ASSERT_EVENTUALLY(Machines::inst().machineFromId(other.id)
                              && Machines::inst().machineFromId(other.id)->ipAddress() == QLatin1String("127.0.0.192"),
                          10000);
    }
    bench.listener = std::make_unique<ShopMachine>("127.0.0.1", port,
                                                   DataTransmitter::usesLpd(Machine::SORVEK_VANTA_32));
    ASSERT_GT(bench.listener->port(), 0);
    port = bench.listener->port();
    ASSERT_NO_FATAL_FAILURE(shopMachineAtPort(port));
    ASSERT_TRUE(Machines::inst().activeMachine());
    bench.id = Machines::inst().activeMachine()->databaseId();
    for (Bench *b : {&bench, &other}) {
        const std::shared_ptr<Machine> m = Machines::inst().machineFromId(b->id);
        ASSERT_TRUE(m);
        b->id = m->databaseId();
        b->name = m->name();
        b->type = m->machineType();
        b->table = m->currentTableSize();
    }
    other.listener = std::make_unique<ShopMachine>("127.0.0.192", port, DataTransmitter::usesLpd(other.type));
    ASSERT_GT(other.listener->port(), 0);
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
}

// A print for the machine that keeps the print queue's thread busy for a
// while, asked for by the job manager, once it is being made: the prints
// asked for after it wait behind it until it is made or cancelled.
void longPrintBeingMade(JobManagerLink &jm, const Bench &bench, const QString &name, const PrintLog &prints)
{
    jm.print(storeJob(bench, name, 3, 3 * kLongPages), bench.id);
    ASSERT_EVENTUALLY(!prints.idOf(name).isEmpty() && cancelShown(prints.idOf(name))
                          && rowMessage(prints.idOf(name)) != "Waiting for other queued items.",
                      60000)
        << "the long print is not being made; its row: "
        << (prints.idOf(name).isEmpty() ? QStringLiteral("(not listed)") : rowMessage(prints.idOf(name))).toStdString()
        << "; cancel shown: " << (!prints.idOf(name).isEmpty() && cancelShown(prints.idOf(name)))
        << "; the queue: " << rowIds().join(QStringLiteral(", ")).toStdString() << "; the window: " << queueItemsDump();
}

// Whether the dialog offers Print again (waited for, within a bound).
bool offered(const NewJobDialog &job)
{
    return QTest::qWaitFor([&] { return job.print && job.print->isEnabled(); }, 20000);
}

// A job on show in the dialog, dragged, and Print clicked while the job
// manager's long print for the same machine is being made: the dialog's
// print waits behind it. The print-queue window is open.
struct BehindALongPrint {
    Bench bench, other;
    NewJobDialog job;
    double shift = 0;
    PrintLog prints;
    JobManagerLink jm;
    QString longName, own;

    void start(const QString &name)
    {
        ASSERT_NO_FATAL_FAILURE(shopOf(bench, other));
        windows().showPrintQueueWindow();
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        longName = name + QStringLiteral(" (ahead)");
        ASSERT_TRUE(jm.isConnected());
        ASSERT_NO_FATAL_FAILURE(longPrintBeingMade(jm, bench, longName, prints));
        ASSERT_TRUE(job.print->isEnabled());
        job.d->click(job.print);
        ASSERT_EVENTUALLY(!prints.idOf(name).isEmpty(), 60000) << "the dialog's print is not listed";
        own = prints.idOf(name);
    }
    ~BehindALongPrint()
    {
        windows().hidePrintQueueWindow();
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    }
};

} // namespace

// A job comes in while the job manager's long print for the same machine is
// being made; Print clicked in the dialog, and the job manager asks for a
// print on another machine meanwhile. Print is not offered again while the
// dialog's print waits: not past the button's own delay, nor when the long
// print ahead of it ends (cancelled in the print-queue window), nor when
// any other print ends before it (before, the end of any print offered it
// again, and a second click printed the job twice); it is offered once the
// dialog's own print has ended. The machine gets the job once, as dragged,
// and nothing of the cancelled print; the other machine its own print.
TEST(DashboardDirectPrintQueue, PrintIsOfferedAgainOnlyOnceTheDialogsOwnPrintHasEnded)
{
    const QString name = QStringLiteral("Printed behind others"), besideName = QStringLiteral("On the other machine");
    BehindALongPrint p;
    ASSERT_NO_FATAL_FAILURE(p.start(name));
    NewJobDialog &job = p.job;
    PrintLog &prints = p.prints;
    const QString own = p.own, longName = p.longName;
    // Told at the end of every other print before the dialog's: whether
    // Print is offered then.
    QStringList offeredAtTheEndOf;
    QObject hook;
    QObject::connect(&PrintingManager::inst(), &PrintingManager::printEnded, &hook,
                     [&](QString printId, QString jobName, QString, bool) {
                         if (printId != own && !prints.ended.contains(own) && job.print->isEnabled())
                             offeredAtTheEndOf << jobName;
                     });
    p.jm.print(storeJob(p.other, besideName, 4), p.other.id);
    QTest::qWait(2500); // past the print button's own delay
    ASSERT_NE(rowMessage(prints.idOf(longName)), "Finished generating print file.") << "the long print was made";
    EXPECT_FALSE(job.print->isEnabled()) << "Print is offered again while the dialog's print waits";

    ASSERT_NO_FATAL_FAILURE(clickCancel(prints.idOf(longName)));
    ASSERT_EVENTUALLY(prints.ended.contains(own) && prints.ended.contains(prints.idOf(besideName)), 120000)
        << "the dialog's print or the other machine's does not end";
    EXPECT_TRUE(prints.ended.contains(prints.idOf(longName)));
    EXPECT_TRUE(offeredAtTheEndOf.isEmpty()) << "Print is offered again at the end of "
                                             << offeredAtTheEndOf.join(QLatin1String(", ")).toStdString();
    EXPECT_TRUE(prints.ended.value(own)) << "the dialog's print was not sent";
    EXPECT_TRUE(offered(job)) << "Print is not offered again once the dialog's print has ended";

    QTest::qWait(2000); // a second print of the job would come now
    const std::vector<ShopMachine::Job> got = p.bench.listener->jobs();
    ASSERT_EQ(got.size(), 1u) << "the job was printed more than once, or the cancelled print was sent";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got[0].data, name, p.shift));
    ASSERT_EVENTUALLY(!p.other.listener->jobs().empty(), 10000);
    EXPECT_EQ(cutAt(p.other.listener->jobs().front().data), 4);
    // Printed jobs are kept: the job stays on show among the new jobs.
    EXPECT_EQ(rowsNamed("NewJobs", name), 1);
    EXPECT_EQ(rowsNamed("Jobs", name), 0);
}

// The dialog's print does not reach the machine: the machine refuses the
// connection, the operator cancels the print in the print-queue window, or
// the print is refused before it is listed (the program's run begins to end
// as it is asked for). Each time the operator is told, Print is offered
// again once the print is over (before, a print never listed kept Print
// greyed until some other print ended), nothing reaches the machine, and the
// job stays among the new jobs with its edit: printed again, the machine gets
// it once, as dragged.
TEST(DashboardDirectPrintQueue, APrintThatFailsIsCancelledOrIsNeverListedIsToldAndTheJobKept)
{
    enum How { Refused, Cancelled, NeverListed };
    const struct {
        const char *row;
        How how;
        const char *told;
    } rows[] = {{"Refused by its machine", Refused, "Could not connect to the specified IP Address: 127.0.0.1"},
                {"Cancelled in the queue", Cancelled, nullptr},
                {"Never listed", NeverListed, "Not sent, the program is ending: Never listed"}};
    const auto restore = qScopeGuard([] {
        windows().hidePrintQueueWindow();
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    });
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        const QString name = QString::fromLatin1(r.row);
        Bench bench, other;
        ASSERT_NO_FATAL_FAILURE(shopOf(bench, other));
        const std::uint16_t port = bench.listener->port();
        NewJobDialog job;
        double shift = 0;
        ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
        if (r.how == Refused)
            bench.listener.reset();
        if (r.how == Cancelled)
            windows().showPrintQueueWindow();
        // The program's run begins to end between the print's save and its
        // listing: the print is refused, listed nowhere.
        bool refusing = false;
        const auto takeAgain = qScopeGuard([] { PrintingManager::inst().takeNewPrintsAgain(); });
        SignalHook hold(job.editor, SIGNAL(printSaveRunningChanged()), [&] {
            if (r.how != NeverListed || refusing || job.editor->property("printSaveRunning").toBool())
                return;
            refusing = true;
            PrintingManager::inst().refuseNewPrints();
        });
        ASSERT_TRUE(hold.connected());
        PrintLog prints;
        LogCapture log;
        // The print to cancel waits behind a long one of the job manager's,
        // which is cancelled too once it has been.
        const QString aheadName = name + QStringLiteral(" (ahead)");
        JobManagerLink jm;
        if (r.how == Cancelled) {
            ASSERT_TRUE(jm.isConnected());
            ASSERT_NO_FATAL_FAILURE(longPrintBeingMade(jm, bench, aheadName, prints));
        }
        ASSERT_TRUE(job.print->isEnabled());
        job.d->click(job.print);
        if (r.how == NeverListed) {
            // Told by the end of the run, which names the prints not sent.
            ASSERT_EVENTUALLY(log.contains(QLatin1String(r.told)), 60000) << "not refused";
            EXPECT_TRUE(refusing);
            PrintingManager::inst().takeNewPrintsAgain();
            EXPECT_TRUE(prints.ids.value(name).isEmpty()) << "listed";
        } else {
            ASSERT_EVENTUALLY(!prints.idOf(name).isEmpty(), 60000) << "the dialog's print is not listed";
            const QString own = prints.idOf(name);
            if (r.how == Cancelled) {
                ASSERT_EVENTUALLY(cancelShown(own), 60000) << "the print shows no cancel button";
                EXPECT_FALSE(job.print->isEnabled()) << "Print is offered while the print waits";
                ASSERT_NO_FATAL_FAILURE(clickCancel(own));
                // The cancelled print ends at its turn, once the long one
                // has stopped.
                ASSERT_NO_FATAL_FAILURE(clickCancel(prints.idOf(aheadName)));
                ASSERT_EVENTUALLY(prints.ended.contains(prints.idOf(aheadName)), 60000);
            }
            ASSERT_EVENTUALLY(prints.ended.contains(own), 120000) << "the print does not end";
            EXPECT_FALSE(prints.ended.value(own)) << "reported as sent";
            EXPECT_EQ(rowMessage(own).toStdString(),
                      r.how == Cancelled ? "Job was aborted." : "An error occured.");
            if (r.told) {
                EXPECT_TRUE(log.contains(QLatin1String(r.told))) << log.lines().join(QLatin1Char('\n')).toStdString();
            }
        }
        EXPECT_TRUE(offered(job)) << "Print is not offered again";
        QTest::qWait(1000); // a print would have reached the machine now
        if (bench.listener) {
            EXPECT_TRUE(bench.listener->jobs().empty()) << "the machine got a print";
        }
        EXPECT_EQ(rowsNamed("NewJobs", name), 1) << "the job is not kept among the new jobs";
        EXPECT_EQ(rowsNamed("Jobs", name), 0);

        if (!bench.listener)
            bench.listener = std::make_unique<ShopMachine>("127.0.0.1", port,
                                                           DataTransmitter::usesLpd(Machine::SORVEK_VANTA_32));
        const size_t before = bench.listener->jobs().size();
        ASSERT_TRUE(job.print->isEnabled());
        job.d->click(job.print);
        ASSERT_EVENTUALLY(bench.listener->jobs().size() >= before + 1, 120000)
            << "printed again, the job does not reach the machine";
        QTest::qWait(2000); // a second print would come now
        ASSERT_EQ(bench.listener->jobs().size(), before + 1) << "printed more than once";
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(bench.listener->jobs().back().data, name, shift));
        windows().hidePrintQueueWindow();
    }
}

// A job printed from the dialog waits behind the job manager's long print
// for the same machine when the next job comes in. The job stays on show,
// Print greyed, until its print has ended (the long one is cancelled in the
// print-queue window); then it makes way, filed among the temporary jobs
// with its print recorded (its print date, and the machine in its settings
// history), and the next is shown alone. Before, it made way at once, its
// print went on for a job no longer among the new jobs, and the filed job
// showed as never printed.
TEST(DashboardDirectPrintQueue, TheNextJobIsShownOnceTheDialogsPrintHasEnded)
{
    const QString name = QStringLiteral("Printed as the next came");
    const QString next = name + QStringLiteral(" (next)");
    BehindALongPrint p;
    ASSERT_NO_FATAL_FAILURE(p.start(name));
    NewJobDialog &job = p.job;
    PrintLog &prints = p.prints;
    const QString own = p.own, longName = p.longName;

    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(next), next));
    ASSERT_EVENTUALLY(rowsNamed("NewJobs", next) == 1, 60000) << "the next job is not stored";
    QTest::qWait(2000); // the job on show would make way now
    ASSERT_NE(rowMessage(prints.idOf(longName)), "Finished generating print file.") << "the long print was made";
    ASSERT_FALSE(prints.ended.contains(own));
    EXPECT_EQ(rowsNamed("NewJobs", name), 1) << "the job made way while its print waited";
    EXPECT_EQ(incomingJobs()->currentItem()->get("Name").toString().toStdString(), name.toStdString());
    EXPECT_FALSE(job.print->isEnabled());

    ASSERT_NO_FATAL_FAILURE(clickCancel(prints.idOf(longName)));
    ASSERT_EVENTUALLY(prints.ended.contains(own), 120000) << "the dialog's print does not end";
    EXPECT_TRUE(prints.ended.value(own)) << "the dialog's print was not sent";
    ASSERT_NO_FATAL_FAILURE(shownAlone(next));
    EXPECT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1") << "not filed once among the temporary jobs";
    EXPECT_GT(sql(QStringLiteral("SELECT Printed FROM Jobs WHERE Name = '%1'").arg(name)).toLongLong(), 0)
        << "the filed job shows as never printed";
    EXPECT_TRUE(sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE Name = '%1'").arg(name))
                    .contains(QStringLiteral("val1=\"%1\"").arg(p.bench.id)))
        << "the print is not in the filed job's settings history";
    const std::vector<ShopMachine::Job> got = p.bench.listener->jobs();
    ASSERT_EQ(got.size(), 1u) << "the job was printed more than once, or the cancelled print was sent";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got[0].data, name, p.shift));
}

// While the dialog's print waits behind the job manager's long print, Send
// to JM is not offered: the job on show is the one being printed. Before, it
// filed the job among the jobs at once; the print then went on for a job no
// longer among the new jobs, and the filed job showed as never printed.
// Once the print has ended, Send to JM files the job with its print
// recorded. Discard stays offered: the job confirmed deleted meanwhile is
// gone, and its print still reaches the machine whole.
TEST(DashboardDirectPrintQueue, SendToJmWaitsForTheDialogsPrintAndDiscardLetsItGoOut)
{
    for (const bool discarding : {false, true}) {
        SCOPED_TRACE(discarding ? "Discard while the print waits" : "Send to JM once printed");
        const QString name = discarding ? QStringLiteral("Discarded while it printed")
                                        : QStringLiteral("Sent to the job manager while it printed");
        BehindALongPrint p;
        ASSERT_NO_FATAL_FAILURE(p.start(name));
        NewJobDialog &job = p.job;
        PrintLog &prints = p.prints;
        QQuickItem *send = findItem(job.d->area(false), QStringLiteral("saveButton"));
        QQuickItem *discard = findItem(job.d->area(false), QStringLiteral("removeButton"));
        ASSERT_TRUE(send && discard && send->isVisible() && discard->isVisible());
        QTest::qWait(2500); // the print's save is stored by now
        ASSERT_FALSE(prints.ended.contains(p.own));
        EXPECT_FALSE(send->isEnabled()) << "Send to JM is offered while the dialog's print waits";
        job.d->click(send);
        QTest::qWait(1000);
        EXPECT_EQ(rowsNamed("NewJobs", name), 1) << "the job left the new jobs while its print waited";
        if (discarding) {
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes); // asked whether to delete it
            const auto answerAsBefore = qScopeGuard([] { MessageDialog::setAutoAnswer(true); });
            ASSERT_TRUE(discard->isEnabled());
            job.d->click(discard);
            ASSERT_EVENTUALLY(rowsNamed("NewJobs", name) == 0, 30000) << "the job is not discarded";
        }

        ASSERT_NO_FATAL_FAILURE(clickCancel(prints.idOf(p.longName)));
        ASSERT_EVENTUALLY(prints.ended.contains(p.own), 120000) << "the dialog's print does not end";
        EXPECT_TRUE(prints.ended.value(p.own)) << "the dialog's print was not sent";
        if (!discarding) {
            ASSERT_EVENTUALLY(send->isEnabled(), 20000) << "Send to JM is not offered once the print has ended";
            job.d->click(send);
            ASSERT_EVENTUALLY(rowsNamed("Jobs", name) == 1, 60000) << "Send to JM does not file the job";
            EXPECT_GT(sql(QStringLiteral("SELECT Printed FROM Jobs WHERE Name = '%1'").arg(name)).toLongLong(), 0)
                << "the filed job shows as never printed";
        } else {
            EXPECT_EQ(storedRows(name).toStdString(), "");
        }
        const std::vector<ShopMachine::Job> got = p.bench.listener->jobs();
        ASSERT_EQ(got.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(expectPrintOf(got[0].data, name, p.shift));
    }
}


// A print listed just as the finished rows above it go (each goes a while
// after its print ended, whatever the operator does): its row showed blank,
// no machine, no job, no message and no cancel button, for as long as the
// print was being made. The rows are listed and taken away here the way the
// printing manager does it, at gaps around the moment the new row is made.
TEST(DashboardDirectPrintQueue, ARowListedAsTheFinishedRowsAboveItGoShowsItsPrint)
{
    PrintingManager &printing = PrintingManager::inst();
    QmlModel *model = printing.printQueueModel();
    windows().showPrintQueueWindow();
    const auto hidden = qScopeGuard([] { windows().hidePrintQueueWindow(); });
    QStringList blank;
    for (int round = 0; round < 12; ++round) {
        const QString done1 = QStringLiteral("Ended first %1").arg(round);
        const QString done2 = QStringLiteral("Ended second %1").arg(round);
        const QString next = QStringLiteral("Listed next %1").arg(round);
        printing.addPrintQueueItem(done1, 1, done1, QStringLiteral("Shop"));
        printing.addPrintQueueItem(done2, 1, done2, QStringLiteral("Shop"));
        QTest::qWait(300);
        printing.addPrintQueueItem(next, 1, next, QStringLiteral("Shop"));
        printing.updatePrintQueueMessage(next, QStringLiteral("Waiting for other queued items."));
        printing.showCancelButton(next);
        QTest::qWait(round * 8);
        model->removeItemWithId(done1);
        model->removeItemWithId(done2);
        const bool shown = QTest::qWaitFor(
            [&] {
                QQuickItem *name = inRow(next, "printQueueJobName");
                return name && name->property("text").toString() == next && cancelShown(next);
            },
            3000);
        if (!shown)
            blank << QStringLiteral("round %1: %2").arg(round).arg(QString::fromStdString(queueItemsDump()));
        model->removeItemWithId(next);
        QTest::qWait(100);
    }
    EXPECT_TRUE(blank.isEmpty()) << blank.join(QLatin1Char('\n')).toStdString();
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
