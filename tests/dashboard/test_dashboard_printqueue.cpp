// The print queue as the operator works it: bursts of prints asked for by a
// job manager's link for one machine and for two at once, prints cancelled
// by clicks in the real print-queue window (one waiting, the one being
// generated, the last one, several in a row), a print asked for again right
// after its cancel, a print of many pages cancelled part way through its
// pages and asked for again, the window closed and opened again while the
// burst runs. The dashboard's application object as main() sets it up, headless;
// its machines are listeners of the test on loopback addresses of their
// own, whose print files are decoded. What each machine got, what each row
// of the window showed, what the job manager was told of the queue and what
// the job database records are checked.
#include "tests/dashboard/printqueuetestsupport.h"

#include "common/database/database_table.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/qmlmodels/qmlmodel.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/artefactdir.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/logcapture.h"
#include "tests/support/shopmachine.h"

#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace DashboardAppTest;
using namespace PrintQueueTest;

namespace {

// The two machines of the test program moved to loopback addresses of their
// own, at one port; false when that cannot be had. A held first machine
// takes its first print's connection and reads nothing until let go.
bool twoMachines(Bench &first, Bench &second, bool firstHeld)
{
    static std::uint16_t port = 0;
    Bench *const benches[] = {&first, &second};
    const char *const names[] = {"Workshop Quorvi", "Studio Brix"};
    const char *const addresses[] = {"127.0.0.191", "127.0.0.192"};
    for (int i = 0; i < 2; ++i) {
        Bench &b = *benches[i];
        b.name = QLatin1String(names[i]);
        b.id = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = '%1'").arg(b.name)).toInt();
        sql(QStringLiteral("UPDATE Machines SET IPAddress = '%1' WHERE ID = %2").arg(QLatin1String(addresses[i])).arg(b.id));
    }
    {
        JobManagerLink jm;
        if (!jm.isConnected())
            return false;
        jm.send(19); // the machine list changed
        if (!QTest::qWaitFor(
                [&] {
                    const auto m = Machines::inst().machineFromId(second.id);
                    return m && m->ipAddress() == QLatin1String(addresses[1]);
                },
                10000))
            return false;
    }
    for (int i = 0; i < 2; ++i) {
        Bench &b = *benches[i];
        const std::shared_ptr<Machine> m = Machines::inst().machineFromId(b.id);
        if (!m)
            return false;
        b.type = m->machineType();
        b.table = m->currentTableSize();
        b.listener =
            std::make_unique<ShopMachine>(addresses[i], port, DataTransmitter::usesLpd(b.type), i == 0 && firstHeld);
        if (b.listener->port() == 0)
            return false;
        port = b.listener->port();
    }
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    // A held machine answers, and takes the data, once it is let go.
    timing.ackTimeoutMs = 120000;
    timing.chunkTimeoutMs = 120000;
    DataTransmitter::setDefaultTiming(timing);
    return true;
}

class DashboardPrintQueue : public ::testing::Test
{
protected:
    // The two machines listening (the first one held, when asked for), the
    // queue empty and its window open; false when the machines cannot
    // listen.
    bool ready(bool firstHeld = false)
    {
        if (!twoMachines(m_a, m_b, firstHeld))
            return false;
        EXPECT_TRUE(QTest::qWaitFor([] { return PrintingManager::inst().printQueueModelCount() == 0; }, 30000));
        windows().showPrintQueueWindow();
        EXPECT_TRUE(queueWindow());
        return true;
    }
    void TearDown() override
    {
        windows().hidePrintQueueWindow();
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    }
    // The job's last print is recorded in the job database.
    static bool recorded(int jobId)
    {
        return sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(jobId)).toLongLong() > 0;
    }
    Bench m_a, m_b;
};

} // namespace

// A long print being generated and six small ones waiting behind it, all for
// one machine. The operator cancels, by clicks on their buttons, the one
// right behind the long one (its drawing already being read), another one
// further back, then the last two in a row, then the long one while it is
// generated. The machine gets the two prints that were left, once each, whole
// and in the order they were asked for, each with its own drawing, and
// nothing of the others; each row ends saying what became of its print; the
// job manager is told each count the queue had, up and down to none; only
// the sent jobs are recorded as printed, and of the two jobs to be removed
// once printed only the sent one goes.
TEST_F(DashboardPrintQueue, PrintsCancelledByClicksAreStoppedAndTheOthersArriveInOrder)
{
    if (!ready())
        GTEST_SKIP() << "cannot listen on 127.0.0.191 and 192 at one port";
    const QStringList names{"Long", "Drop 1", "Keep 2", "Drop 3", "Keep 4", "Drop 5", "Drop 6"};
    std::map<QString, int> job;
    for (int i = 0; i < names.size(); ++i)
        job[names[i]] = storeJob(m_a, names[i], 2 + i, i == 0 ? kLongPages : 1, i == 1 || i == 2);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    for (const QString &name : names)
        jm.print(job[name], m_a.id);
    ASSERT_EVENTUALLY(rowIds().size() == names.size(), 30000);
    QStringList ids;
    for (const QString &name : names)
        ids << prints.idOf(name);
    EXPECT_EQ(rowIds(), ids) << "the rows are not in the order the prints were asked for";

    // The long one is being generated; the others wait, each cancellable.
    const QString longId = prints.idOf("Long");
    ASSERT_EVENTUALLY(rowMessage(longId) != "Waiting for other queued items." && cancelShown(longId), 60000);
    for (int i = 1; i < names.size(); ++i) {
        ASSERT_EVENTUALLY(cancelShown(ids[i]), 10000) << names[i].toStdString();
        EXPECT_EQ(rowMessage(ids[i]), "Waiting for other queued items.") << names[i].toStdString();
    }
    for (const char *name : {"Drop 1", "Drop 3"}) {
        clickCancel(prints.idOf(name));
        ASSERT_EVENTUALLY(rowMessage(prints.idOf(name)) == "Job was aborted.", 10000) << name;
        EXPECT_FALSE(cancelShown(prints.idOf(name))) << name;
    }
    clickCancel(prints.idOf("Drop 5"));
    clickCancel(prints.idOf("Drop 6"));
    ASSERT_EVENTUALLY(rowMessage(prints.idOf("Drop 6")) == "Job was aborted.", 10000);
    EXPECT_EQ(rowMessage(prints.idOf("Drop 5")), "Job was aborted.");
    EXPECT_FALSE(cancelShown(prints.idOf("Drop 5")) || cancelShown(prints.idOf("Drop 6")));
    // The ones kept are still cancellable.
    EXPECT_TRUE(cancelShown(prints.idOf("Keep 2")) && cancelShown(prints.idOf("Keep 4")));
    ASSERT_NE(rowMessage(longId), "Finished generating print file.") << "the long print was generated before its cancel";
    clickCancel(longId);
    ASSERT_EVENTUALLY(rowMessage(longId) == "Job was aborted.", 10000);
    EXPECT_FALSE(cancelShown(longId));

    ASSERT_EVENTUALLY(prints.ended.size() == names.size(), 120000);
    ASSERT_TRUE(m_a.listener->waitForJobs(2, std::chrono::seconds(60)));
    QTest::qWait(1000); // a print sent after all, or twice, would come now
    const auto got = m_a.listener->jobs();
    ASSERT_EQ(got.size(), 2u) << "prints the machine took";
    EXPECT_EQ(cutAt(got[0].data), 2 + 2) << "the first print is not Keep 2's drawing";
    EXPECT_EQ(cutAt(got[1].data), 2 + 4) << "the second print is not Keep 4's drawing";
    EXPECT_EQ(m_a.listener->connections(), 2) << "connections to the machine";
    for (int i = 0; i < names.size(); ++i) {
        const bool kept = names[i].startsWith("Keep");
        EXPECT_EQ(prints.ended.value(ids[i]), kept) << names[i].toStdString();
        EXPECT_EQ(prints.messageOf(ids[i]), kept ? "Finished sending print file." : "Job was aborted.")
            << names[i].toStdString();
        if (names[i] != "Keep 2")
            EXPECT_EQ(recorded(job[names[i]]), kept) << names[i].toStdString();
    }
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(job["Keep 2"])) == "0", 10000)
        << "the sent job to be removed once printed is still stored";
    EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(job["Drop 1"])), "1")
        << "the cancelled job to be removed once printed is gone";
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
    ASSERT_EVENTUALLY(jm.queueCount() == 0, 10000);
    EXPECT_EQ(jm.countsTold(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0}));
}

// A burst for two machines at once, the first of which takes its first
// print's connection and reads nothing for a while; a long print ahead of
// them keeps the queue's thread busy. The window is closed and opened again
// meanwhile and shows the burst's rows in order. The operator cancels a
// waiting print and at once asks for it again, then cancels the long one.
// Generated prints waiting for the held machine cannot be cancelled (their
// rows show no cancel button). Once let go, each machine gets its own prints
// whole, once and in the order asked for, each with its own drawing; the
// cancelled ones never come, the print asked for again comes once, last.
TEST_F(DashboardPrintQueue, ABurstForTwoMachinesOneHeldArrivesInOrderWithTheCancelledLeftOut)
{
    if (!ready(true))
        GTEST_SKIP() << "cannot listen on 127.0.0.191 and 192 at one port";
    struct Ask {
        QString name;
        Bench *bench;
        int at;
    };
    const std::vector<Ask> asks{{"Long", &m_b, 1}, {"A1", &m_a, 2}, {"B1", &m_b, 3}, {"A2", &m_a, 4},
                                {"B2", &m_b, 5},   {"A3", &m_a, 6}, {"B3", &m_b, 7}};
    std::map<QString, int> job;
    for (const Ask &a : asks)
        job[a.name] = storeJob(*a.bench, a.name, a.at, a.name == "Long" ? kLongPages : 1);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    for (const Ask &a : asks)
        jm.print(job[a.name], a.bench->id);
    ASSERT_EVENTUALLY(rowIds().size() == int(asks.size()), 30000);
    const QString longId = prints.idOf("Long");
    ASSERT_EVENTUALLY(rowMessage(longId) != "Waiting for other queued items.", 60000);

    // Closed and opened again while the long one is generated: every row is
    // shown, in the order asked for, each with its print's name and machine.
    windows().hidePrintQueueWindow();
    QTest::qWait(200);
    windows().showPrintQueueWindow();
    QStringList ids;
    for (const Ask &a : asks)
        ids << prints.idOf(a.name);
    ASSERT_EQ(rowIds(), ids);
    qreal above = -1;
    for (const Ask &a : asks) {
        QQuickItem *row = settledOnScreen(queueRow(prints.idOf(a.name)));
        ASSERT_TRUE(row) << a.name.toStdString() << " has no row in the window";
        EXPECT_GT(row->y(), above) << a.name.toStdString();
        above = row->y();
        EXPECT_EQ(inRow(prints.idOf(a.name), "printQueueJobName")->property("text").toString(), a.name);
        EXPECT_EQ(inRow(prints.idOf(a.name), "printQueueMachineName")->property("text").toString(), a.bench->name);
    }
    ASSERT_EVENTUALLY(jm.queueCount() == int(asks.size()), 10000);

    // A2 cancelled, and asked for again at once.
    const QString firstA2 = prints.idOf("A2");
    clickCancel(firstA2);
    ASSERT_EVENTUALLY(rowMessage(firstA2) == "Job was aborted.", 10000);
    jm.print(job["A2"], m_a.id);
    ASSERT_EVENTUALLY(prints.ids.value("A2").size() == 2 && rowIds().size() == int(asks.size()) + 1, 10000);
    const QString againA2 = prints.idOf("A2", 1);
    EXPECT_EQ(rowIds().last(), againA2);
    ASSERT_EVENTUALLY(cancelShown(againA2), 10000);
    ASSERT_EVENTUALLY(jm.queueCount() == int(asks.size()) + 1, 10000);
    ASSERT_NE(rowMessage(longId), "Finished generating print file.") << "the long print was generated before its cancel";
    clickCancel(longId);
    ASSERT_EVENTUALLY(rowMessage(longId) == "Job was aborted.", 10000);

    // B's prints arrive; A's wait for the held machine, past cancelling.
    ASSERT_TRUE(m_b.listener->waitForJobs(3, std::chrono::seconds(120)));
    for (const QString &name : {QStringLiteral("A1"), QStringLiteral("A3")}) {
        ASSERT_EVENTUALLY(!cancelShown(prints.idOf(name)) && rowMessage(prints.idOf(name)) != "Waiting for other queued items.", 30000)
            << name.toStdString() << ": " << rowMessage(prints.idOf(name)).toStdString();
        EXPECT_FALSE(prints.ended.contains(prints.idOf(name))) << name.toStdString();
    }
    ASSERT_EVENTUALLY(!cancelShown(againA2), 30000);
    EXPECT_TRUE(m_a.listener->jobs().empty());
    m_a.listener->letGo();

    ASSERT_TRUE(m_a.listener->waitForJobs(3, std::chrono::seconds(120)));
    ASSERT_EVENTUALLY(prints.ended.size() == int(asks.size()) + 1, 60000);
    QTest::qWait(1000); // a print sent after all, or twice, would come now
    std::vector<int> gotA, gotB;
    for (const auto &j : m_a.listener->jobs())
        gotA.push_back(cutAt(j.data));
    for (const auto &j : m_b.listener->jobs())
        gotB.push_back(cutAt(j.data));
    EXPECT_EQ(gotA, (std::vector<int>{2, 6, 4})) << "A1, A3, then A2 asked for again";
    EXPECT_EQ(gotB, (std::vector<int>{3, 5, 7})) << "B1, B2, B3";
    EXPECT_FALSE(prints.ended.value(firstA2));
    EXPECT_FALSE(prints.ended.value(longId));
    for (const QString &name : {"A1", "B1", "B2", "A3", "B3"})
        EXPECT_TRUE(prints.ended.value(prints.idOf(name))) << name.toStdString();
    EXPECT_TRUE(prints.ended.value(againA2));
    EXPECT_FALSE(recorded(job["Long"]));
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
    ASSERT_EVENTUALLY(jm.queueCount() == 0, 10000);
}

// A print whose stored drawing turns out unreadable when its turn comes
// (more elements than the program reads), between two that are fine: the
// operator is told, its row ends saying it was not printed instead of that
// it waits, it is not recorded, and the prints around it arrive.
TEST_F(DashboardPrintQueue, APrintWhoseDrawingCannotBeReadEndsItsRowTold)
{
    if (!ready())
        GTEST_SKIP() << "cannot listen on 127.0.0.191 and 192 at one port";
    const int before = storeJob(m_a, "Before", 3);
    const int unreadable = storeDrawing(m_a, "Unreadable", drawing(5, 1, QStringLiteral("<g/>").repeated(500001)));
    const int after = storeJob(m_a, "After", 7);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    LogCapture log;
    for (const int job : {before, unreadable, after})
        jm.print(job, m_a.id);
    ASSERT_EVENTUALLY(prints.ended.size() == 3, 120000);
    const QString id = prints.idOf("Unreadable");
    EXPECT_FALSE(prints.ended.value(id));
    EXPECT_TRUE(prints.ended.value(prints.idOf("Before")) && prints.ended.value(prints.idOf("After")));
    EXPECT_EQ(log.count("The drawing of the job \"Unreadable\" could not be read. The job was not printed."), 1);
    const QString message = rowMessage(id);
    EXPECT_EQ(message.toStdString(), "Job was aborted.") << "the row of a print given up does not say so";
    EXPECT_FALSE(cancelShown(id));
    EXPECT_FALSE(recorded(unreadable));
    ASSERT_TRUE(m_a.listener->waitForJobs(2, std::chrono::seconds(60)));
    QTest::qWait(500);
    const auto got = m_a.listener->jobs();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(cutAt(got[0].data), 3);
    EXPECT_EQ(cutAt(got[1].data), 7);
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
}

// The operator aims at a waiting print's cancel button as the window shows
// it while the finished row above it is about to go. The row goes, the rows
// below move up, and the click comes where the button was drawn: the print
// now under the pointer, which the operator did not aim at, is not
// cancelled; the one aimed at is cancelled by a click where it now stands.
TEST_F(DashboardPrintQueue, AClickAsTheRowsMoveUpCancelsNoOtherPrint)
{
    if (!ready())
        GTEST_SKIP() << "cannot listen on 127.0.0.191 and 192 at one port";
    const QStringList names{"Quick", "Long", "Aimed", "Below"};
    std::map<QString, int> job;
    for (int i = 0; i < names.size(); ++i)
        job[names[i]] = storeJob(m_a, names[i], 2 + i, names[i] == "Long" ? kLongPages : 1);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    for (const QString &name : names)
        jm.print(job[name], m_a.id);
    ASSERT_EVENTUALLY(prints.ended.contains(prints.idOf("Quick")), 60000);
    const QString aimed = prints.idOf("Aimed"), below = prints.idOf("Below"), longId = prints.idOf("Long");
    ASSERT_EVENTUALLY(cancelShown(aimed) && cancelShown(below), 10000);
    ASSERT_EQ(rowIds().first(), prints.idOf("Quick")) << "the finished row went before the click was aimed";
    QQuickItem *button = settledOnScreen(inRow(aimed, "printQueueCancelButton"));
    ASSERT_TRUE(button);
    const QPoint at = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
    QTest::mouseMove(queueWindow(), at);
    const qreal aimedY = queueRow(aimed)->y();
    // The finished row goes; the window draws the rows moved up.
    ASSERT_EVENTUALLY(!rowIds().contains(prints.idOf("Quick")), 10000);
    ASSERT_EVENTUALLY(queueRow(aimed) && queueRow(aimed)->y() < aimedY, 5000);
    ASSERT_TRUE(settledOnScreen(queueRow(aimed)));
    QQuickItem *underPointer = inRow(below, "printQueueCancelButton");
    ASSERT_TRUE(underPointer->contains(underPointer->mapFromScene(at))) << "the rows did not move under the pointer";
    QTest::mouseClick(queueWindow(), Qt::LeftButton, Qt::NoModifier, at);
    // Kept where the window can be drawn as a picture (under an X server).
    if (const QImage shown = queueWindow()->grabWindow(); !shown.isNull())
        shown.save(testArtefactDir(QStringLiteral("printqueue")) + QStringLiteral("/rows-moved-up.png"));
    QTest::qWait(200);
    EXPECT_NE(rowMessage(below), "Job was aborted.") << "a click aimed at another row cancelled this print";
    EXPECT_TRUE(cancelShown(below));
    EXPECT_TRUE(cancelShown(aimed));
    // Aimed at where it stands now, the click cancels it.
    ASSERT_NO_FATAL_FAILURE(clickCancel(aimed));
    ASSERT_EVENTUALLY(rowMessage(aimed) == "Job was aborted.", 10000);
    EXPECT_TRUE(cancelShown(below));
    ASSERT_NE(rowMessage(longId), "Finished generating print file.");
    ASSERT_NO_FATAL_FAILURE(clickCancel(longId));
    ASSERT_EVENTUALLY(prints.ended.size() == names.size(), 120000);
    ASSERT_TRUE(m_a.listener->waitForJobs(2, std::chrono::seconds(60)));
    QTest::qWait(1000);
    const auto got = m_a.listener->jobs();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(cutAt(got[0].data), 2) << "Quick";
    EXPECT_EQ(cutAt(got[1].data), 2 + 3) << "Below";
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}

// Two prints asked for by a job manager's link, and one the dashboard
// prints of its own that grows the queue too. Each print a job
// manager asked for is told back to the job managers as read (command 12,
// the job's id), in the order they were asked for, and the dashboard's own
// print is not; once told, the job's rows may change (a save the job manager
// held back until then) and the print still holds the job as it was asked
// for.
TEST_F(DashboardPrintQueue, EachJobManagersPrintIsToldAsReadOnceItsJobWasRead)
{
    if (!ready())
        GTEST_SKIP() << "cannot listen on 127.0.0.191 and 192 at one port";
    const int first = storeJob(m_a, "Told first", 3);
    const int second = storeJob(m_a, "Told second", 5);
    const int own = storeJob(m_a, "Printed by the dashboard", 7);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintingManager::inst().printJob(own, m_a.id, QTransform(), QStringLiteral("Jobs"));
    for (const int job : {first, second})
        jm.print(job, m_a.id);
    // As each is told, its job's drawing is changed.
    QList<int> told;
    const auto changeWhenTold = [&] {
        for (int i = told.size(); i < jm.count(12); ++i) {
            told << jm.all(12).at(i).value(0).toInt();
            sql(QStringLiteral("UPDATE JobData SET JobData = CAST('%1' AS BLOB) WHERE ID = "
                               "(SELECT JobDataID FROM Jobs WHERE ID = %2)")
                    .arg(drawing(9))
                    .arg(told.last()));
        }
        return told.size() >= 2;
    };
    ASSERT_EVENTUALLY(changeWhenTold(), 30000) << "told: " << told.size();
    EXPECT_EQ(told, (QList<int>{first, second}));
    ASSERT_TRUE(m_a.listener->waitForJobs(3, std::chrono::seconds(60)));
    QTest::qWait(500);
    EXPECT_EQ(jm.count(12), 2) << "a print was told that no job manager asked for";
    const auto got = m_a.listener->jobs();
    ASSERT_EQ(got.size(), 3u);
    std::vector<int> cuts;
    for (const auto &job : got)
        cuts.push_back(cutAt(job.data));
    EXPECT_EQ(cuts, (std::vector<int>{7, 3, 5})) << "a print holds the job as changed after it was told";
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
}

// A print file asked for by a job manager's link, between a print of a job
// and the calibration pattern: each is told back as read in the order
// asked, the job's with its id and those of no job with -1 (a job manager
// that loses its link names those it asked for that were never read), and
// the machine gets the file whole.
TEST_F(DashboardPrintQueue, APrintOfNoJobIsToldAsReadWithNoJobsId)
{
    if (!ready())
        GTEST_SKIP() << "cannot listen on 127.0.0.191 and 192 at one port";
    const int job = storeJob(m_a, "Told between files", 3);
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    const QString path = files.filePath(QStringLiteral("ready.prn"));
    const QByteArray content = "%-12345X@PJL JOB NAME=\"ready\"\r\n" + QByteArray(4096, 'x') + "%-12345X";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(content) == content.size());
    }
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(10, {m_a.id, path});
    jm.print(job, m_a.id);
    jm.send(9, {m_a.id});
    ASSERT_EVENTUALLY(jm.count(12) >= 3, 30000) << "told: " << jm.count(12);
    QList<int> told;
    for (const QVariantList &read : jm.all(12))
        told << read.value(0).toInt();
    EXPECT_EQ(told, (QList<int>{-1, job, -1}));
    ASSERT_TRUE(m_a.listener->waitForJobs(1, std::chrono::seconds(60)));
    EXPECT_TRUE(m_a.listener->jobs().front().data == content.toStdString()) << "the print file did not arrive whole";
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 60000);
}

namespace {

// A job of `pages` pages of 4 x 2 inches for the machine, each slow to make:
// the rectangle "m<p>" of 0.5 x 0.25 inches p + 1 sixteenths of an inch from
// its page's left edge, and `squares` small squares to its right, all cut in
// 100 passes whose travel is sorted inside out (each path's containers
// found among all the others first, about a second a page). The pages in
// `leftOut` are marked not to print, as the editor's "Print Page" box
// stores it.
int storeSlowPages(const Bench &bench, const QString &name, int pages, int squares, const std::set<int> &leftOut)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"192\" "
                                 "viewBox=\"0 0 384 192\"><pageSet>");
    QString objects;
    for (int p = 0; p < pages; ++p) {
        svg += QStringLiteral("<page ignore=\"%1\" x=\"0\" y=\"0\"><rect id=\"m%2\" x=\"%3\" y=\"12\" width=\"48\" "
                              "height=\"24\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>")
                   .arg(leftOut.count(p) ? 1 : 0)
                   .arg(p)
                   .arg((p + 1) * 6);
        objects += QStringLiteral("<processPage page=\"%1\"><object id=\"m%1\"/>").arg(p);
        for (int i = 0; i < squares; ++i) {
            svg += QStringLiteral("<rect id=\"s%1_%2\" x=\"%3\" y=\"%4\" width=\"4\" height=\"4\" fill=\"none\" "
                                  "stroke=\"#000000\" stroke-width=\"1\"/>")
                       .arg(p)
                       .arg(i)
                       .arg(200 + (i % 20) * 8)
                       .arg(10 + (i / 20) * 8);
            objects += QStringLiteral("<object id=\"s%1_%2\"/>").arg(p).arg(i);
        }
        svg += QStringLiteral("</page>");
        objects += QStringLiteral("</processPage>");
    }
    svg += QStringLiteral("</pageSet></svg>");
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(bench.id);
    if (!machine)
        return -1;
    return storeJobFor(*machine, name, svg.toUtf8(),
                       QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"100\" "
                                      "optimizeVectorPasses=\"1\" vectorSort=\"1\" vectorSpeed=\"50\"><objects>%1"
                                      "</objects></process></list>")
                           .arg(objects));
}

} // namespace

// A print of a job of twelve pages, the fifth left out of printing, each
// page slow to make, cancelled by a click on its row's button once its
// third page is being made, then asked for again. The cancelled print sends
// nothing and is not recorded; the one asked again reaches the machine
// once, every page but the fifth as a print file of its own, in page order,
// each with its own drawing, and is recorded once: one print date, one pair
// in the job's settings history, one entry in the machine's job history.
TEST_F(DashboardPrintQueue, APrintOfManyPagesCancelledPartWayAndAskedAgainArrivesWholeOnceRecordedOnce)
{
    if (!ready())
        GTEST_SKIP() << "cannot listen on 127.0.0.191 and 192 at one port";
    constexpr int kPages = 12;
    const QString name = QStringLiteral("Twelve pages");
    const int jobId = storeSlowPages(m_a, name, kPages, 160, {4});
    ASSERT_GT(jobId, 0);
    const auto historyOf = [&] {
        const QString xml = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(m_a.id));
        int entries = 0;
        for (const auto &[id, settings, job] : MachineTable::jobHistory(xml))
            entries += id == QString::number(jobId) ? 1 : 0;
        return entries;
    };
    const auto settingsHistory = [&] {
        return Table::xmlStringToStringPairList(
                   sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(jobId)))
            .size();
    };
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    PrintLog prints;
    jm.print(jobId, m_a.id);
    ASSERT_EVENTUALLY(!prints.idOf(name).isEmpty(), 30000);
    const QString first = prints.idOf(name);
    // Cancelled once the third page, or a later one, is being made.
    const QRegularExpression making(QStringLiteral("^Generating page (\\d+) of %1\\.").arg(kPages));
    ASSERT_EVENTUALLY(making.match(rowMessage(first)).captured(1).toInt() >= 3, 60000) << rowMessage(first).toStdString();
    clickCancel(first);
    ASSERT_EVENTUALLY(rowMessage(first) == "Job was aborted.", 10000) << rowMessage(first).toStdString();
    ASSERT_EVENTUALLY(prints.ended.contains(first), 30000);
    EXPECT_FALSE(prints.ended.value(first));
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
    EXPECT_TRUE(m_a.listener->jobs().empty()) << "the cancelled print sent pages";
    EXPECT_EQ(sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(jobId)).toLongLong(), 0)
        << "the cancelled print is recorded";
    EXPECT_EQ(settingsHistory(), 0);
    EXPECT_EQ(historyOf(), 0);

    jm.print(jobId, m_a.id);
    ASSERT_EVENTUALLY(prints.ids.value(name).size() == 2, 30000);
    const QString again = prints.idOf(name, 1);
    ASSERT_EVENTUALLY(prints.ended.contains(again), 240000) << rowMessage(again).toStdString();
    EXPECT_TRUE(prints.ended.value(again)) << prints.messageOf(again).toStdString();
    QTest::qWait(1000); // a page sent twice, or one of the cancelled print, would come now
    std::vector<int> got, expected;
    for (const auto &j : m_a.listener->jobs())
        got.push_back(cutAt(j.data));
    for (int p = 0; p < kPages; ++p)
        if (p != 4)
            expected.push_back(p + 1);
    EXPECT_EQ(got, expected) << "the pages the machine took, by their rectangles' places";
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(jobId)).toLongLong() > 0, 10000);
    EXPECT_EQ(settingsHistory(), 1) << "pairs in the job's settings history";
    EXPECT_EQ(historyOf(), 1) << "entries of the job in the machine's job history";
    ASSERT_EVENTUALLY(jm.queueCount() == 0, 10000);
}
