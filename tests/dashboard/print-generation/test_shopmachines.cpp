// A shop printing to several machines of different series at once: stored
// jobs printed as the job manager asks for them, interleaved, to machines
// each on a loopback address of its own at the common port, the older series
// taking LPD jobs and the newer ones raw data. What every machine got is
// decoded: each gets exactly its own prints, whole, once, in the order asked,
// in the form of its series, with the job's name and settings; the print
// queue rows, the errors the operator sees and the jobs' print records say
// what happened to each print.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/dashboard/print-generation/shopprints.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/settingstable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmlstructure.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/listedmachine.h"
#include "tests/support/liveqobjects.h"
#include "tests/support/mannermachine.h"
#include "tests/support/shopmachine.h"
#include "tests/support/tablerows.h"

#include <QAbstractSocket>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace ShopPrints;

namespace {

// Machines of the shop at one port (that of the first machine): the
// transmitters of a program reach every machine at the same port. Another
// port is tried when one of the later addresses has that port taken.
struct Listening {
    const char *address;
    bool lpd;
    bool held = false;
};
std::vector<std::unique_ptr<ShopMachine>> machinesAtOnePort(const std::vector<Listening> &all)
{
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::vector<std::unique_ptr<ShopMachine>> machines;
        std::uint16_t port = 0;
        for (const Listening &l : all) {
            machines.push_back(std::make_unique<ShopMachine>(l.address, port, l.lpd, l.held));
            if (machines.back()->port() == 0)
                break;
            port = machines.back()->port();
        }
        if (machines.size() == all.size() && machines.back()->port() != 0)
            return machines;
    }
    return {};
}

// The transmitters' timing for a shop whose held machine at `port` reads
// only once it is let go.
void timingForAHeldMachine(std::uint16_t port)
{
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    timing.chunkTimeoutMs = 120000; // the held machine reads once it is let go
    timing.closeGraceMs = 1000;
    DataTransmitter::setDefaultTiming(timing);
}

// A large print, first for the held machine at the address, that it takes
// nothing of until it is let go: the prints asked for after it wait.
QByteArray queueLargePrint(PrintingManager &manager, const QString &address, Machine::MachineType type,
                           const QString &machineName)
{
    QByteArray large(8 << 20, 'L');
    const QString id = manager.getPrintId(QStringLiteral("Large"));
    manager.addQueueEntry(id, -1, QStringLiteral("Large"), machineName);
    manager.queueDataTransfer(id, type, true, address, large, QStringLiteral("Large"));
    return large;
}

// A ready print file of these pages, listed and queued for the machine at
// the address as the print of a file is.
void queueReadyPrint(PrintingManager &manager, const QString &name, Machine::MachineType type,
                     const QString &address, std::vector<QByteArray> pages)
{
    const QString id = manager.getPrintId(name);
    manager.addQueueEntry(id, -1, name, QStringLiteral("M"));
    manager.queueDataTransfer(id, type, true, address, std::move(pages), name);
}

class ShopMachines : public ::testing::Test
{
protected:
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }
};

} // namespace

// Four machines of four series (two taking LPD jobs, two raw data) and one
// that refuses connections, printed to in one interleaved burst; one of the
// LPD machines holds its first print unanswered until the others have all
// theirs. Among the prints: a job of two pages, jobs of two and three
// copies, and one job printed to two machines at once. Each machine gets its
// own prints and no other, each whole and once, in the order asked, in the
// form of its series (the newer series' job id line, LPD with the job's name
// in the control file), each with its own cut, name and copies; the held
// machine does not hold back the others. The refused print is told once,
// naming its machine's address, its job (to be removed once printed) is
// kept unrecorded; every other print's row ends sent, and each machine's
// history lists its prints.
TEST_F(ShopMachines, AnInterleavedBurstToMachinesOfSeveralSeriesReachesEachMachineWholeAndOnly)
{
    // A port free on every address of the shop: that of the first machine.
    std::vector<Destination> shop{{QStringLiteral("Vanta bench"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.61")},
                                  {QStringLiteral("Sorvek corner"), Machine::SORVEK_32, QStringLiteral("127.0.0.62")},
                                  {QStringLiteral("Galvo booth"), Machine::GALVO_24, QStringLiteral("127.0.0.63")},
                                  {QStringLiteral("Pazu back room"), Machine::PAZU_24, QStringLiteral("127.0.0.64")},
                                  {QStringLiteral("Switched off"), Machine::SORVEK_VANTA_24, QStringLiteral("127.0.0.65")}};
    const size_t kRefusing = 4, kHeld = 3;
    std::vector<Listening> listening;
    std::vector<QByteArray> addresses;
    for (size_t i = 0; i < kRefusing; ++i)
        addresses.push_back(shop[i].address.toLatin1());
    for (size_t i = 0; i < kRefusing; ++i)
        listening.push_back({addresses[i].constData(), DataTransmitter::usesLpd(shop[i].type), i == kHeld});
    const std::vector<std::unique_ptr<ShopMachine>> machines = machinesAtOnePort(listening);
    ASSERT_EQ(machines.size(), kRefusing) << "cannot listen on the shop's addresses at one port";
    const std::uint16_t port = machines[0]->port();
    ASSERT_TRUE(DataTransmitter::usesLpd(shop[1].type) && DataTransmitter::usesLpd(shop[3].type));
    ASSERT_FALSE(DataTransmitter::usesLpd(shop[0].type) || DataTransmitter::usesLpd(shop[2].type));
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    timing.ackTimeoutMs = 120000; // the held machine answers once it is let go
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }

    struct Print {
        QString job;
        size_t machine;
        int width, pages, copies;
        int jobId = -1;
    };
    std::vector<Print> prints;
    for (int i = 0; i < 12; ++i)
        prints.push_back({QStringLiteral("Burst %1").arg(i + 1), size_t(i % 4), 20 + 6 * i, i == 5 ? 2 : 1,
                          i == 2 || i == 4 ? 2 : i == 7 ? 3 : 1});
    prints.push_back({QStringLiteral("Refused"), kRefusing, 100, 1, 1});
    for (Print &p : prints) {
        p.jobId = storeJob(p.job, shop[p.machine], p.width, p.pages, p.copies, true);
        ASSERT_GT(p.jobId, 0) << p.job.toStdString();
    }
    // One job to two machines at once, right after each other.
    const int twice = storeJob(QStringLiteral("Both"), shop[0], 110, 1, 1, false);
    ASSERT_GT(twice, 0);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (size_t i = 0; i < prints.size(); ++i) {
        manager.printJob(prints[i].jobId, shop[prints[i].machine].id);
        if (i == 6) {
            manager.printJob(twice, shop[0].id);
            manager.printJob(twice, shop[2].id);
        }
    }
    const auto taken = [&](size_t m) { return machines[m]->jobs().size(); };
    std::vector<QStringList> expected(kRefusing);
    for (const Print &p : prints) {
        if (p.machine == kRefusing)
            continue;
        for (int page = 1; page <= p.pages; ++page)
            expected[p.machine] << (p.pages > 1 ? QStringLiteral("%1 p%2").arg(p.job).arg(page) : p.job);
        if (p.job == QLatin1String("Burst 7")) {
            expected[0] << QStringLiteral("Both");
            expected[2] << QStringLiteral("Both");
        }
    }
    // The others all get theirs while the held machine answers nothing.
    const bool othersDone = QTest::qWaitFor(
        [&] {
            for (size_t m = 0; m < kRefusing; ++m)
                if (m != kHeld && taken(m) < size_t(expected[m].size()))
                    return false;
            return true;
        },
        120000);
    EXPECT_EQ(taken(kHeld), 0u);
    machines[kHeld]->letGo();
    EXPECT_TRUE(othersDone) << "machines held back by the one that answers nothing";
    ASSERT_EVENTUALLY(taken(kHeld) >= size_t(expected[kHeld].size()), 120000);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(1000); // a print arriving twice would come now

    for (size_t m = 0; m < kRefusing; ++m) {
        SCOPED_TRACE(shop[m].name.toStdString());
        QStringList got;
        for (const ShopMachine::Job &job : machines[m]->jobs()) {
            const Arrived a = arrived(job);
            got << a.name;
            EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
            // Its own series' form.
            EXPECT_EQ(a.uuid, Machine::driverFromType(shop[m].type) >= 5) << a.name.toStdString();
            if (DataTransmitter::usesLpd(shop[m].type)) {
                const QString base = a.name.section(QStringLiteral(" p"), 0, 0);
                EXPECT_EQ(a.controlName.toStdString(), base.toStdString()) << "the LPD job's name";
            }
            // Its own job's cut and copies.
            const QString base = a.name.section(QStringLiteral(" p"), 0, 0);
            const auto p = std::find_if(prints.begin(), prints.end(), [&](const Print &q) { return q.job == base; });
            const int copies = p != prints.end() ? p->copies : 1;
            const double width = (p != prints.end() ? p->width : 110) / 96.0;
            EXPECT_EQ(a.copies, copies) << a.name.toStdString();
            // The newer series get the page's body once per copy, the older
            // ones make the copies themselves.
            const bool repeats = Machine::driverFromType(shop[m].type) >= 5;
            EXPECT_EQ(a.widths.size(), size_t(repeats ? copies : 1)) << a.name.toStdString() << ": its cuts";
            for (const double w : a.widths)
                EXPECT_NEAR(w, width, 0.01) << a.name.toStdString() << " carries another job's cut";
        }
        EXPECT_EQ(got.join(QStringLiteral(", ")).toStdString(), expected[m].join(QStringLiteral(", ")).toStdString())
            << "what the machine got, in its order";
    }

    // The operator's record.
    ASSERT_EQ(errors.count(), 1) << "errors told";
    EXPECT_TRUE(errors[0][1].toString().contains(shop[kRefusing].address)) << errors[0][1].toString().toStdString();
    int sentRows = 0, failedRows = 0;
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((id + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        EXPECT_GE(row.finishes, 1);
        const bool refused = row.name == QLatin1String("Refused");
        EXPECT_EQ(row.machine, refused ? shop[kRefusing].name : row.machine);
        if (refused) {
            ++failedRows;
            EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(), "An error occured.");
        } else {
            ++sentRows;
            EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(), "Finished sending print file.");
            EXPECT_EQ(row.progress, 1.0);
        }
    }
    EXPECT_EQ(failedRows, 1);
    EXPECT_EQ(sentRows, int(prints.size()) + 1);
    for (const Print &p : prints) {
        const bool sent = p.machine != kRefusing;
        EXPECT_EQ(rowExists(QStringLiteral("Jobs"), p.jobId), !sent)
            << p.job.toStdString() << (sent ? " was kept though it was sent" : " was removed though it failed");
    }
    for (size_t m = 0; m <= kRefusing; ++m) {
        const QString history = jobHistoryOf(shop[m].id);
        for (const Print &p : prints)
            EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(p.job)), p.machine == m && m != kRefusing ? 1 : 0)
                << p.job.toStdString() << " in the history of " << shop[m].name.toStdString() << ": "
                << history.toStdString();
        EXPECT_EQ(history.count(QStringLiteral("\"Both\"")), m == 0 || m == 2 ? 1 : 0)
            << "the job printed to two machines, in the history of " << shop[m].name.toStdString();
    }
    // Its print record names both machines.
    const QString both = jobColumn(twice, "SettingsHistory");
    EXPECT_TRUE(both.contains(QStringLiteral("\"%1\"").arg(shop[0].id)) && both.contains(QStringLiteral("\"%1\"").arg(shop[2].id)))
        << both.toStdString();
}

// A job to be removed once printed, printed to two machines at once (and a
// third time to a machine that refuses it): both machines get it, both
// histories list it and its print record names both; the job goes only
// once the last of its prints has ended. The same job printed to one
// machine while the other refuses it is removed, and the print that went
// through is in that machine's history.
TEST_F(ShopMachines, AJobRemovedOncePrintedToTwoMachinesAtOnceIsInBothHistories)
{
    std::vector<Destination> shop{{QStringLiteral("Left laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.66")},
                                  {QStringLiteral("Right laser"), Machine::SORVEK_32, QStringLiteral("127.0.0.67")},
                                  {QStringLiteral("Unplugged laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.68")}};
    const auto machines = machinesAtOnePort({{"127.0.0.66", false}, {"127.0.0.67", true}});
    ASSERT_EQ(machines.size(), 2u);
    ShopMachine &left = *machines[0], &right = *machines[1];
    DataTransmitter::Timing timing;
    timing.port = left.port();
    timing.connectTimeoutMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    const int both = storeJob(QStringLiteral("Printed twice"), shop[0], 50, 1, 1, true);
    const int once = storeJob(QStringLiteral("Printed once"), shop[0], 70, 1, 1, true);
    ASSERT_GT(both, 0);
    ASSERT_GT(once, 0);

    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QSignalSpy ended(&manager, &PrintingManager::printJobFinished);
    manager.printJob(both, shop[0].id);
    manager.printJob(both, shop[1].id);
    manager.printJob(both, shop[2].id);
    manager.printJob(once, shop[2].id);
    manager.printJob(once, shop[1].id);
    ASSERT_TRUE(left.waitForJobs(1, std::chrono::seconds(60)));
    ASSERT_TRUE(right.waitForJobs(2, std::chrono::seconds(60)));
    // Every row has ended and gone (what a print's end does is done by then:
    // the rows linger), not only none been added yet.
    ASSERT_EVENTUALLY(ended.count() >= 5, 60000) << ended.count() << " rows ended";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    QCoreApplication::processEvents();

    EXPECT_EQ(errors.count(), 2) << "the two refused prints";
    EXPECT_FALSE(rowExists(QStringLiteral("Jobs"), both)) << "kept though it was printed";
    EXPECT_FALSE(rowExists(QStringLiteral("Jobs"), once)) << "kept though it was printed";
    EXPECT_EQ(jobHistoryOf(shop[0].id).count(QStringLiteral("\"Printed twice\"")), 1) << jobHistoryOf(shop[0].id).toStdString();
    EXPECT_EQ(jobHistoryOf(shop[1].id).count(QStringLiteral("\"Printed twice\"")), 1) << jobHistoryOf(shop[1].id).toStdString();
    EXPECT_EQ(jobHistoryOf(shop[1].id).count(QStringLiteral("\"Printed once\"")), 1) << jobHistoryOf(shop[1].id).toStdString();
    EXPECT_EQ(jobHistoryOf(shop[2].id), QString()) << "the refusing machine's history";
}

// While one machine takes nothing of a large print and another refuses the
// connection, the operator cancels a print to a third machine as it waits
// behind a long job: the long job, and the prints to the machines that
// work, arrive whole each at its machine and are reported sent; the print
// that was taken nothing of is told once and reported failed, and the
// machine never has it whole; the cancelled print reaches no machine and
// its row says it was aborted; no row of one machine shows another's
// outcome.
TEST_F(ShopMachines, FailingAndCancelledPrintsOnSomeMachinesLeaveTheOthersPrintsAlone)
{
    std::vector<Destination> shop{{QStringLiteral("Long job laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.76")},
                                  {QStringLiteral("Stuck laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.77")},
                                  {QStringLiteral("Cancelled laser"), Machine::SORVEK_32, QStringLiteral("127.0.0.78")},
                                  {QStringLiteral("Off laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.79")}};
    const auto machines = machinesAtOnePort({{"127.0.0.76", false}, {"127.0.0.77", false, true}, {"127.0.0.78", true}});
    ASSERT_EQ(machines.size(), 3u);
    ShopMachine &longJob = *machines[0], &stuck = *machines[1], &cancelled = *machines[2];
    DataTransmitter::Timing timing;
    timing.port = longJob.port();
    timing.connectTimeoutMs = 5000;
    timing.chunkTimeoutMs = 6000; // a machine that takes nothing for this long has failed the print
    timing.closeGraceMs = 1000;
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    // Long enough to generate that the print behind it is cancelled first.
    constexpr int kLongPages = 100;
    const int longId = storeJob(QStringLiteral("Long"), shop[0], 30, kLongPages, 1, false);
    const int dropId = storeJob(QStringLiteral("Dropped"), shop[2], 40, 1, 1, false);
    const int afterId = storeJob(QStringLiteral("After"), shop[2], 50, 1, 1, false);
    const int offId = storeJob(QStringLiteral("To the off laser"), shop[3], 60, 1, 1, false);
    const int nextId = storeJob(QStringLiteral("Next"), shop[0], 70, 1, 1, false);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    // A large print for the stuck machine, sent while the long job is
    // generated.
    const QString stuckId = manager.getPrintId(QStringLiteral("Stuck print"));
    manager.addQueueEntry(stuckId, -1, QStringLiteral("Stuck print"), shop[1].name);
    manager.queueDataTransfer(stuckId, shop[1].type, true, shop[1].address, QByteArray(8 << 20, 'x'),
                              QStringLiteral("Stuck print"));
    manager.printJob(longId, shop[0].id);
    manager.printJob(dropId, shop[2].id);
    manager.printJob(afterId, shop[2].id);
    manager.printJob(offId, shop[3].id);
    manager.printJob(nextId, shop[0].id);
    // Cancelled from its row as soon as it is listed.
    const auto rowOf = [&](const QString &name) {
        for (const auto &[id, row] : rows.rows)
            if (row.name == name)
                return id;
        return QString();
    };
    ASSERT_EVENTUALLY(!rowOf(QStringLiteral("Dropped")).isEmpty(), 30000);
    const QString dropped = rowOf(QStringLiteral("Dropped"));
    manager.cancelPrintJob(dropped);

    ASSERT_EVENTUALLY(longJob.jobs().size() >= size_t(kLongPages + 1) && cancelled.jobs().size() >= 1u, 120000)
        << longJob.jobs().size() << " at the long job's machine";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    stuck.letGo();
    QTest::qWait(1000);

    QStringList atLong, atCancelled;
    for (const auto &job : longJob.jobs())
        atLong << arrived(job).name;
    for (const auto &job : cancelled.jobs())
        atCancelled << arrived(job).name;
    QStringList expectedLong;
    for (int page = 1; page <= kLongPages; ++page)
        expectedLong << QStringLiteral("Long p%1").arg(page);
    expectedLong << QStringLiteral("Next");
    EXPECT_EQ(atLong.join(", ").toStdString(), expectedLong.join(", ").toStdString());
    EXPECT_EQ(atCancelled.join(", ").toStdString(), "After") << "the cancelled print reached its machine";
    EXPECT_TRUE(stuck.jobs().empty()) << "the stuck machine has its print whole";

    // Told: the stuck print and the one to the machine that is off, each once.
    QStringList told;
    for (const auto &e : errors)
        told << e[1].toString();
    EXPECT_EQ(errors.count(), 2) << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(shop[3].address).size(), 1) << told.join(" | ").toStdString();
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        const QString last = row.messages.value(row.messages.size() - 1);
        if (row.name == QLatin1String("Dropped"))
            EXPECT_EQ(last.toStdString(), "Job was aborted.");
        else if (row.name == QLatin1String("Stuck print") || row.name == QLatin1String("To the off laser"))
            EXPECT_EQ(last.toStdString(), "An error occured.");
        else
            EXPECT_EQ(last.toStdString(), "Finished sending print file.");
        EXPECT_FALSE(row.name != QLatin1String("Stuck print") && row.messages.join(' ').contains(shop[1].address))
            << "another machine's messages";
        EXPECT_GE(row.finishes, 1);
    }
    EXPECT_EQ(jobColumn(dropId, "SettingsHistory"), QString()) << "the cancelled print was recorded";
    EXPECT_EQ(jobHistoryOf(shop[1].id), QString());
    EXPECT_EQ(jobHistoryOf(shop[3].id), QString());
}

// While a machine holds the print before them, prints wait for it: one job
// printed to it three times in a row, a job that the job manager then
// deletes from the job list, and a job for a machine that the job manager
// then removes (and whose address refuses connections). A print to a
// machine that refuses every connection comes between them. Once the held
// machine reads again it gets each waiting print whole, once, in the order
// asked, each its own job; the refused prints are told, each once; the
// deleted job's print is in the machine's history with the settings it was
// printed with (as the job manager lists a removed job's prints), and the
// job printed three times has its three prints in its record and the
// machine's history.
TEST_F(ShopMachines, PrintsWaitingWhileTheirJobIsDeletedOrTheirMachineRemovedArriveOnceInOrder)
{
    std::vector<Destination> shop{{QStringLiteral("Held laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.86")},
                                  {QStringLiteral("Refusing laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.87")},
                                  {QStringLiteral("Removed laser"), Machine::SORVEK_32, QStringLiteral("127.0.0.88")}};
    const auto machines = machinesAtOnePort({{"127.0.0.86", false, true}});
    ASSERT_EQ(machines.size(), 1u);
    ShopMachine &held = *machines[0];
    timingForAHeldMachine(held.port());
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    const int thrice = storeJob(QStringLiteral("Thrice"), shop[0], 30, 1, 1, false);
    const int deleted = storeJob(QStringLiteral("Deleted"), shop[0], 40, 1, 2, false);
    const int refused = storeJob(QStringLiteral("Refused"), shop[1], 50, 1, 1, false);
    const int last = storeJob(QStringLiteral("Last"), shop[0], 60, 1, 1, false);
    const int orphan = storeJob(QStringLiteral("Orphan"), shop[2], 70, 1, 1, false);
    for (const int id : {thrice, deleted, refused, last, orphan})
        ASSERT_GT(id, 0);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QByteArray large = queueLargePrint(manager, shop[0].address, shop[0].type, shop[0].name);
    for (int i = 0; i < 3; ++i)
        manager.printJob(thrice, shop[0].id);
    manager.printJob(deleted, shop[0].id);
    manager.printJob(refused, shop[1].id);
    manager.printJob(last, shop[0].id);
    manager.printJob(orphan, shop[2].id);
    ASSERT_EVENTUALLY(rows.rows.size() == 8u, 60000) << rows.rows.size() << " rows";

    // The job manager deletes one waiting job and removes the machine of
    // another.
    const auto removeRow = [](const QString &table, int id) {
        DBMain::inst().table(table)->remove(id);
        return !rowExists(table, id);
    };
    ASSERT_TRUE(removeRow(QStringLiteral("JobData"), jobColumn(deleted, "JobDataID").toInt()));
    ASSERT_TRUE(removeRow(QStringLiteral("Settings"), jobColumn(deleted, "SettingsID").toInt()));
    ASSERT_TRUE(removeRow(QStringLiteral("Jobs"), deleted));
    ASSERT_TRUE(removeRow(QStringLiteral("Machines"), shop[2].id));

    held.letGo();
    ASSERT_TRUE(held.waitForJobs(6, std::chrono::seconds(120))) << held.jobs().size() << " jobs at the machine";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(1000); // a print arriving twice would come now

    QStringList got;
    const std::vector<ShopMachine::Job> jobs = held.jobs();
    ASSERT_EQ(jobs.size(), 6u);
    EXPECT_TRUE(jobs[0].data == large.toStdString()) << "the large print, " << jobs[0].data.size() << " bytes";
    std::vector<PrintFileDecoder::Pen> deletedPens;
    for (size_t i = 1; i < jobs.size(); ++i) {
        const Arrived a = arrived(jobs[i]);
        got << a.name;
        if (a.name == QLatin1String("Deleted"))
            deletedPens = a.pens;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
        const double width = (a.name == "Thrice" ? 30 : a.name == "Deleted" ? 40 : 60) / 96.0;
        ASSERT_FALSE(a.widths.empty()) << a.name.toStdString();
        for (const double w : a.widths)
            EXPECT_NEAR(w, width, 0.01) << a.name.toStdString() << " carries another job's cut";
    }
    EXPECT_EQ(got.join(", ").toStdString(), "Thrice, Thrice, Thrice, Deleted, Last");

    QStringList told;
    for (const auto &e : errors)
        told << e[1].toString();
    EXPECT_EQ(told.filter(shop[1].address).size(), 1) << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(shop[2].address).size(), 1) << told.join(" | ").toStdString();
    EXPECT_EQ(errors.count(), 2) << told.join(" | ").toStdString();
    const QString history = jobHistoryOf(shop[0].id);
    EXPECT_EQ(history.count(QStringLiteral("\"Thrice\"")), 3) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Last\"")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Deleted\"")), 1) << history.toStdString();
    // Listed as the print history lists it: its printed settings row is
    // stored, dated, with the job's process as the machine got it (the
    // stored speed, the power the job did not hold the machine's default,
    // as the machine's cuts were made) and its two copies.
    for (const auto &[job, settingsId, name] : MachineTable::jobHistory(history)) {
        if (name != QLatin1String("Deleted"))
            continue;
        EXPECT_EQ(job.toInt(), deleted);
        const auto settings = DBMain::inst().settingsTable();
        ASSERT_TRUE(settings->selectFirst(QStringLiteral("ID"), settingsId.toInt(), WHERE_EQUAL))
            << "the history names settings that are not stored: " << settingsId.toStdString();
        EXPECT_GT(settings->get(QStringLiteral("PrintDate")).toLongLong(), 0);
        const std::vector<QMap<QString, QString>> recorded =
            processValues(settings->get(QStringLiteral("ProcessSettings")).toString());
        ASSERT_EQ(recorded.size(), 1u) << settings->get(QStringLiteral("ProcessSettings")).toString().toStdString();
        EXPECT_EQ(recorded[0].value(QStringLiteral("processType")), QStringLiteral("2"));
        EXPECT_EQ(recorded[0].value(QStringLiteral("vectorSpeed")).toDouble(), 50);
        ASSERT_FALSE(deletedPens.empty());
        for (const PrintFileDecoder::Pen &pen : deletedPens) {
            EXPECT_EQ(pen.speed, recorded[0].value(QStringLiteral("vectorSpeed")).toDouble());
            EXPECT_EQ(pen.power, recorded[0].value(QStringLiteral("vectorPower")).toDouble());
        }
        EXPECT_EQ(Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString())
                      .value(QStringLiteral("copies")),
                  QStringLiteral("2"));
    }
    EXPECT_EQ(jobColumn(thrice, "SettingsHistory").count(QStringLiteral("val1=\"%1\"").arg(shop[0].id)), 3)
        << jobColumn(thrice, "SettingsHistory").toStdString();
    EXPECT_FALSE(rowExists(QStringLiteral("Jobs"), deleted));
    for (const auto &[id, row] : rows.rows)
        EXPECT_GE(row.finishes, 1) << row.name.toStdString();
}

// A machine that goes away in the middle of a print (it takes part of the
// page, then resets the connection and stops listening) and comes back at
// its address: the broken print is told once and reported failed, never
// recorded, and the machine that came back never has it; the prints asked
// for once it is back arrive whole, once, in order.
TEST_F(ShopMachines, AMachineGoneInTheMiddleOfAPrintAndBackTakesTheNextPrintsWholeOnce)
{
    Destination laser{QStringLiteral("Flaky laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.89")};
    std::uint16_t port = 0;
    const int gone = listenOnLoopbackAddress("127.0.0.89", &port, 4, 65536);
    ASSERT_GE(gone, 0);
    std::atomic<size_t> partial{0};
    std::thread away([&] {
        const int c = acceptConnection(gone);
        if (c >= 0) {
            std::string got;
            char buf[8192];
            while (got.size() < (256u << 10)) {
                pollfd p{c, POLLIN, 0};
                if (::poll(&p, 1, 20000) <= 0)
                    break;
                const ssize_t r = ::read(c, buf, sizeof buf);
                if (r <= 0)
                    break;
                got.append(buf, size_t(r));
            }
            partial = got.size();
            const linger l{1, 0};
            ::setsockopt(c, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            ::close(c);
        }
        ::close(gone);
    });
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    timing.closeGraceMs = 1000;
    DataTransmitter::setDefaultTiming(timing);
    laser.id = addMachine(laser);
    ASSERT_GT(laser.id, 0);
    const int broken = storeJob(QStringLiteral("Broken"), laser, 30, 1, 1, false);
    const int next = storeJob(QStringLiteral("Next"), laser, 40, 1, 1, false);
    const int then = storeJob(QStringLiteral("Then"), laser, 50, 1, 1, false);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QByteArray large(8 << 20, 'B');
    const QString first = manager.getPrintId(QStringLiteral("Broken large"));
    manager.addQueueEntry(first, -1, QStringLiteral("Broken large"), laser.name);
    manager.queueDataTransfer(first, laser.type, true, laser.address, large, QStringLiteral("Broken large"));
    manager.printJob(broken, laser.id);
    ASSERT_EVENTUALLY(errors.count() >= 1, 60000);
    away.join();
    EXPECT_GT(partial.load(), 0u);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    const int toldWhileAway = errors.count();

    // Back at its address and port.
    ShopMachine back("127.0.0.89", port, false);
    ASSERT_EQ(back.port(), port);
    manager.printJob(next, laser.id);
    manager.printJob(then, laser.id);
    ASSERT_TRUE(back.waitForJobs(2, std::chrono::seconds(60)));
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(1000); // a print arriving twice would come now

    QStringList got;
    for (const auto &job : back.jobs()) {
        const Arrived a = arrived(job);
        got << a.name;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
    }
    EXPECT_EQ(got.join(", ").toStdString(), "Next, Then");
    EXPECT_EQ(errors.count(), toldWhileAway) << "errors once the machine was back";
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        const QString last = row.messages.value(row.messages.size() - 1);
        if (row.name == QLatin1String("Next") || row.name == QLatin1String("Then"))
            EXPECT_EQ(last.toStdString(), "Finished sending print file.");
        else
            EXPECT_EQ(last.toStdString(), "An error occured.");
    }
    const QString history = jobHistoryOf(laser.id);
    EXPECT_EQ(history.count(QStringLiteral("\"Broken\"")), 0) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Next\"")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Then\"")), 1) << history.toStdString();
}

// A machine that stops reading in the middle of a large print (its window
// full) for far longer than the time-out while two other machines print:
// its print ends, told once, within the time-out, and the machine never
// keeps it; meanwhile the two others get each of their prints whole, once,
// in the order asked.
TEST_F(ShopMachines, AMachineThatStopsReadingMidPrintIsToldInTimeWhileTheOthersPrint)
{
    std::vector<Destination> shop{{QStringLiteral("Stuck galvo"), Machine::GALVO_24, QStringLiteral("127.0.0.101")},
                                  {QStringLiteral("Sorvek line"), Machine::SORVEK_32, QStringLiteral("127.0.0.102")},
                                  {QStringLiteral("Vanta line"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.103")}};
    std::vector<QByteArray> addresses;
    std::vector<Listening> listening;
    for (const Destination &d : shop)
        addresses.push_back(d.address.toLatin1());
    for (size_t i = 0; i < shop.size(); ++i)
        listening.push_back({addresses[i].constData(), DataTransmitter::usesLpd(shop[i].type)});
    const std::vector<std::unique_ptr<ShopMachine>> machines = machinesAtOnePort(listening);
    ASSERT_EQ(machines.size(), shop.size()) << "cannot listen on the shop's addresses at one port";
    ASSERT_FALSE(DataTransmitter::usesLpd(shop[0].type));
    const auto stuckFor = std::chrono::seconds(30);
    machines[0]->stopReadingNext(512 << 10, stuckFor);
    DataTransmitter::Timing timing;
    timing.port = machines[0]->port();
    timing.connectTimeoutMs = 5000;
    timing.chunkTimeoutMs = 3000;
    timing.closeGraceMs = 10000;
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    std::vector<std::vector<int>> jobs(shop.size());
    for (size_t m = 1; m < shop.size(); ++m)
        for (int i = 0; i < 3; ++i) {
            jobs[m].push_back(storeJob(QStringLiteral("%1 %2").arg(shop[m].name).arg(i + 1), shop[m], 30 + 10 * i, 1, 1,
                                       false));
            ASSERT_GT(jobs[m].back(), 0);
        }

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QElapsedTimer since;
    since.start();
    queueLargePrint(manager, shop[0].address, shop[0].type, shop[0].name);
    for (int i = 0; i < 3; ++i)
        for (size_t m = 1; m < shop.size(); ++m)
            manager.printJob(jobs[m][size_t(i)], shop[m].id);

    // Told by the time-out, long before the machine would read on.
    ASSERT_EVENTUALLY(errors.count() >= 1, 20000);
    EXPECT_LT(since.elapsed(), timing.chunkTimeoutMs + 7000);
    const QString told = errors.first().at(1).toString();
    EXPECT_TRUE(told.contains(QStringLiteral("Not all of the print \"Large\" was sent to 127.0.0.101.")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("The machine stopped taking the data of the print."))) << told.toStdString();
    for (size_t m = 1; m < shop.size(); ++m)
        EXPECT_TRUE(machines[m]->waitForJobs(3, std::chrono::seconds(20))) << shop[m].name.toStdString();
    EXPECT_LT(since.elapsed(), std::chrono::milliseconds(stuckFor).count()) << "the others waited for the stuck one";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(1000); // a print arriving twice would come now

    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(machines[0]->jobs().empty());
    for (size_t m = 1; m < shop.size(); ++m) {
        SCOPED_TRACE(shop[m].name.toStdString());
        QStringList got;
        for (const ShopMachine::Job &job : machines[m]->jobs()) {
            const Arrived a = arrived(job);
            got << a.name;
            EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
        }
        EXPECT_EQ(got.join(QStringLiteral(", ")),
                  QStringLiteral("%1 1, %1 2, %1 3").arg(shop[m].name));
    }
}

// An LPD machine whose daemon refuses a job with a line of text (its queue
// turned off at the panel): the operator is told the machine's own words,
// naming the print and the machine, once; the next print to it arrives
// whole and is the only one recorded.
TEST_F(ShopMachines, ARefusalInTheMachinesWordsIsToldAndTheNextPrintGoes)
{
    Destination laser{QStringLiteral("Daemon laser"), Machine::SORVEK_32, QStringLiteral("127.0.0.100")};
    ShopMachine machine("127.0.0.100", 0, true);
    ASSERT_NE(machine.port(), 0);
    machine.refuseNext(1, "\x01lpd: TalQueue: queue\tis disabled\x1b[0m by the operator\r\n");
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    timing.connectTimeoutMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
    laser.id = addMachine(laser);
    ASSERT_GT(laser.id, 0);
    const int refused = storeJob(QStringLiteral("Refused"), laser, 30, 1, 1, false);
    const int taken = storeJob(QStringLiteral("Taken"), laser, 40, 1, 1, false);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(refused, laser.id);
    manager.printJob(taken, laser.id);
    ASSERT_TRUE(machine.waitForJobs(1, std::chrono::seconds(60)));
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(500); // a print arriving twice would come now

    ASSERT_EQ(errors.count(), 1);
    const QString told = errors.first().at(1).toString();
    EXPECT_TRUE(told.contains(QStringLiteral("Not all of the print \"Refused\" was sent to \"Daemon laser\" (127.0.0.100).")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("It answered \"lpd: TalQueue: queue is disabled [0m by the operator\" when "
                                             "asked to take a new print job")))
        << told.toStdString();
    ASSERT_EQ(machine.jobs().size(), 1u);
    const Arrived a = arrived(machine.jobs().front());
    EXPECT_EQ(a.name.toStdString(), "Taken");
    EXPECT_TRUE(a.whole) << a.problems.join('\n').toStdString();
    const QString history = jobHistoryOf(laser.id);
    EXPECT_EQ(history.count(QStringLiteral("\"Refused\"")), 0) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Taken\"")), 1) << history.toStdString();
}

// Prints wait behind a large one that their machine's address holds, two of
// the machines there sharing that address, while the operator edits the
// machine list: one machine moved to another address and renamed, one
// changed to a model of another series, one switched to print through a
// spooler queue, one removed and added again under its name and address.
// The held address, let go, gets the large print and nothing else; the
// moved machine's waiting prints arrive at its new address whole, once, in
// order, their rows showing its new name, and are recorded for it; each of
// the other prints is told once, and none is sent or recorded.
TEST_F(ShopMachines, PrintsWaitingWhileTheirMachineIsEditedGoWhereItIsNowOrAreTold)
{
    const auto machines = machinesAtOnePort({{"127.0.0.111", false, true}, {"127.0.0.113", false}});
    ASSERT_EQ(machines.size(), 2u);
    ShopMachine &held = *machines[0];
    ShopMachine &moved = *machines[1];
    timingForAHeldMachine(held.port());
    const QString there = QStringLiteral("127.0.0.111");
    std::vector<Destination> shop{{QStringLiteral("Moving laser"), Machine::SORVEK_VANTA_32, there},
                                  {QStringLiteral("Remodelled laser"), Machine::SORVEK_VANTA_32, there},
                                  {QStringLiteral("Spooled laser"), Machine::SORVEK_VANTA_32, there},
                                  {QStringLiteral("Dropped laser"), Machine::SORVEK_VANTA_32, there}};
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    const int first = storeJob(QStringLiteral("Moved one"), shop[0], 30, 1, 1, false);
    const int remodelled = storeJob(QStringLiteral("Remodelled"), shop[1], 40, 1, 1, false);
    const int spooled = storeJob(QStringLiteral("Spooled"), shop[2], 50, 1, 1, false);
    const int dropped = storeJob(QStringLiteral("Dropped"), shop[3], 60, 1, 1, false);
    const int second = storeJob(QStringLiteral("Moved two"), shop[0], 70, 1, 1, false);
    for (const int id : {first, remodelled, spooled, dropped, second})
        ASSERT_GT(id, 0);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QByteArray large = queueLargePrint(manager, there, shop[0].type, QStringLiteral("Held"));
    manager.printJob(first, shop[0].id);
    manager.printJob(remodelled, shop[1].id);
    manager.printJob(spooled, shop[2].id);
    manager.printJob(dropped, shop[3].id);
    manager.printJob(second, shop[0].id);
    // Every print made and waiting for the held address.
    const QString made = QStringLiteral("Finished generating print file.");
    ASSERT_EVENTUALLY(std::count_if(rows.rows.begin(), rows.rows.end(),
                                    [&](const auto &r) { return r.second.messages.contains(made); })
                          == 5,
                      120000)
        << rows.rows.size() << " rows";

    ASSERT_TRUE(editMachine(shop[0].id, {{Machine::KeyIPAddress, QStringLiteral("127.0.0.113")},
                                         {Machine::KeyName, QStringLiteral("Moved laser")}}));
    ASSERT_TRUE(editMachine(shop[1].id, {{Machine::KeyType, int(Machine::SORVEK_32)}}));
    ASSERT_TRUE(editMachine(shop[2].id, {{Machine::KeyPrintingType, 1},
                                         {Machine::KeyPrinterName, QStringLiteral("no-such-talvex-queue")}}));
    ASSERT_TRUE(selectMachine(shop[3].id));
    // The operator answers Yes to the removal's question.
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    const auto askAgain = qScopeGuard([] { MessageDialog::setAutoAnswer(false); });
    ASSERT_TRUE(Machines::inst().requestDatabaseRemove());
    const int again = addMachine(shop[3]);
    ASSERT_GT(again, 0);
    ASSERT_NE(again, shop[3].id);
    // The rows of the moved machine's prints name it anew.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return std::count_if(rows.rows.begin(), rows.rows.end(), [](const auto &r) {
                       return r.second.machine == QLatin1String("Moved laser");
                   }) == 2;
        },
        30000))
        << "the waiting prints' rows do not show the machine's new name";

    held.letGo();
    ASSERT_TRUE(moved.waitForJobs(2, std::chrono::seconds(120))) << moved.jobs().size() << " jobs at the new address";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 120000);
    QTest::qWait(1000); // a print arriving late or twice would come now

    const std::vector<ShopMachine::Job> atHeld = held.jobs();
    ASSERT_EQ(atHeld.size(), 1u) << "prints reached the address their machines had left";
    EXPECT_TRUE(atHeld[0].data == large.toStdString());
    QStringList got;
    for (const ShopMachine::Job &job : moved.jobs()) {
        const Arrived a = arrived(job);
        got << a.name;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
        ASSERT_FALSE(a.widths.empty()) << a.name.toStdString();
        for (const double w : a.widths)
            EXPECT_NEAR(w, (a.name == "Moved one" ? 30 : 70) / 96.0, 0.01) << a.name.toStdString();
    }
    EXPECT_EQ(got.join(", ").toStdString(), "Moved one, Moved two");

    QStringList told;
    for (const auto &e : errors)
        told << e[1].toString();
    EXPECT_EQ(errors.count(), 3) << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("\"Remodelled laser\" was changed to another model")).size(), 1)
        << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("no-such-talvex-queue")).size(), 1) << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("\"Dropped\" was removed")).size(), 1) << told.join(" | ").toStdString();
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        EXPECT_GE(row.finishes, 1);
        const QString last = row.messages.value(row.messages.size() - 1);
        if (row.name.startsWith(QLatin1String("Moved")) || row.name == QLatin1String("Large"))
            EXPECT_EQ(last.toStdString(), "Finished sending print file.");
        else
            EXPECT_EQ(last.toStdString(), "An error occured.");
    }
    const QString history = jobHistoryOf(shop[0].id);
    EXPECT_EQ(history.count(QStringLiteral("\"Moved one\"")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Moved two\"")), 1) << history.toStdString();
    for (const auto &[machine, job] : {std::pair{shop[1].id, "Remodelled"}, {shop[2].id, "Spooled"}, {again, "Dropped"}})
        EXPECT_FALSE(jobHistoryOf(machine).contains(QStringLiteral("\"%1\"").arg(QLatin1String(job))))
            << jobHistoryOf(machine).toStdString();
}

// A print asked for once its machine has moved to another address waits
// for the machine's prints asked for before the move: one waiting at the
// old address behind a print that address holds is sent to the new address
// first, and the later one after it, each whole, once.
TEST_F(ShopMachines, APrintAskedForAfterItsMachineMovedDoesNotOvertakeTheOnesBeforeIt)
{
    const auto machines = machinesAtOnePort({{"127.0.0.115", false, true}, {"127.0.0.116", false}});
    ASSERT_EQ(machines.size(), 2u);
    ShopMachine &held = *machines[0];
    ShopMachine &moved = *machines[1];
    timingForAHeldMachine(held.port());
    const QString there = QStringLiteral("127.0.0.115");
    Destination machine{QStringLiteral("Readdressed laser"), Machine::SORVEK_VANTA_32, there};
    machine.id = addMachine(machine);
    ASSERT_GT(machine.id, 0);
    const int before = storeJob(QStringLiteral("Asked before"), machine, 30, 1, 1, false);
    const int after = storeJob(QStringLiteral("Asked after"), machine, 70, 1, 1, false);
    ASSERT_GT(before, 0);
    ASSERT_GT(after, 0);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QString made = QStringLiteral("Finished generating print file.");
    const auto generated = [&](const QString &name) {
        return std::any_of(rows.rows.begin(), rows.rows.end(), [&](const auto &r) {
            return r.second.name == name && r.second.messages.contains(made);
        });
    };
    queueLargePrint(manager, there, machine.type, QStringLiteral("Held"));
    manager.printJob(before, machine.id);
    ASSERT_EVENTUALLY(generated(QStringLiteral("Asked before")), 120000);
    ASSERT_TRUE(editMachine(machine.id, {{Machine::KeyIPAddress, QStringLiteral("127.0.0.116")}}));
    QCoreApplication::processEvents(); // the list as the senders see it
    manager.printJob(after, machine.id);
    ASSERT_EVENTUALLY(generated(QStringLiteral("Asked after")), 120000);

    held.letGo();
    ASSERT_TRUE(moved.waitForJobs(2, std::chrono::seconds(120))) << moved.jobs().size() << " jobs at the new address";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 120000);
    QStringList got;
    for (const ShopMachine::Job &job : moved.jobs()) {
        const Arrived a = arrived(job);
        got << a.name;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
    }
    EXPECT_EQ(got.join(", ").toStdString(), "Asked before, Asked after");
    EXPECT_EQ(held.jobs().size(), 1u) << "a print reached the address its machine had left";
    EXPECT_EQ(errors.count(), 0);
    const QString history = jobHistoryOf(machine.id);
    EXPECT_EQ(history.count(QStringLiteral("\"Asked before\"")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Asked after\"")), 1) << history.toStdString();
}

namespace {

// A galvo of the shop, fiber only, its field `field` inches.
int addGalvo(const Destination &d, double field)
{
    return addListedMachine({d.name, d.type, d.address, QStringLiteral("Fiber"), QStringLiteral("30*JPT"), QSizeF(field, field)});
}

// A galvo job last saved for a field of `field` inches: one cut of a
// rectangle of 0.5 x 0.25 inches at `at` (inches from the field's top left
// corner).
int storeGalvoJob(const QString &name, double field, QPointF at, const QString &processes = processesFor(1))
{
    const QByteArray px = QByteArray::number(qRound(field * 96));
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px + "\" height=\"" + px
                           + "\" viewBox=\"0 0 " + px + ' ' + px + "\"><pageSet><page x=\"0\" y=\"0\"><rect id=\"r1\" x=\""
                           + QByteArray::number(qRound(at.x() * 96)) + "\" y=\"" + QByteArray::number(qRound(at.y() * 96))
                           + "\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>"
                             "</page></pageSet></svg>";
    const int data = addRow(QStringLiteral("JobData"),
                            {{QStringLiteral("JobData"), svg}, {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const int settings = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                             {QStringLiteral("ProcessSettings"), processes},
                                                             {QStringLiteral("GlobalSettings"), QString("")}});
    return addRow(QStringLiteral("Jobs"),
                  {{QStringLiteral("Name"), name},
                   {QStringLiteral("SettingsID"), settings},
                   {QStringLiteral("JobDataID"), data},
                   {QStringLiteral("MachineTypeAtLastSave"), int(Machine::SORVEK_GALVO_K700)},
                   {QStringLiteral("TableSizeAtLastSave"), Machines::getTableSizeStringForDatabase(QSizeF(field, field))},
                   {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
                   {QStringLiteral("DeleteAfterPrint"), 0}});
}

// Where the cut of a galvo print lies on a field of `field` inches (its
// origin the field's middle): the top left corner of its box, in inches from
// the field's top left corner, and its width.
std::pair<QPointF, double> cutOnField(const std::string &file, double field)
{
    const auto d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    QRectF box;
    for (const QPolygonF &stroke : d.strokes)
        box = box.isNull() ? stroke.boundingRect() : box.united(stroke.boundingRect());
    return {box.topLeft() + QPointF(field / 2, field / 2), box.width()};
}

} // namespace

// The operator changes the field size of galvos while prints wait for them.
// Prints still to be generated (one of them already being read while a long
// job for another machine is generated) are made for the field of now: on a
// galvo changed from 4 to 6 inches, a job laid out near the far corner of a
// 6 inch field, which does not fit on the 4 inch one, arrives, as does a
// job laid out for the 4 inch field, each whole, its cut where it lies on
// the 6 inch field, and both are recorded. Of the prints already made that
// wait for their galvo (held by a large print), the one whose galvo grew
// from 4 to 6 inches is sent, its cut in its place. Of the two whose galvo
// shrank from 6 to 4 inches, the one whose cut lies within the middle 4
// inches is sent, its cut in its place to the middle; the one laid out near
// the far corner is not: the operator is told, once, and it is not
// recorded.
TEST_F(ShopMachines, PrintsWaitingWhileTheirGalvosFieldSizeIsChangedAreMadeForTheFieldOfNowOrAreTold)
{
    const auto machines = machinesAtOnePort(
        {{"127.0.0.121", false}, {"127.0.0.122", false}, {"127.0.0.123", false, true}, {"127.0.0.124", false, true}});
    ASSERT_EQ(machines.size(), 4u);
    ShopMachine &busy = *machines[0], &galvo = *machines[1], &grownGalvo = *machines[2], &shrunkGalvo = *machines[3];
    timingForAHeldMachine(busy.port());
    Destination busyLaser{QStringLiteral("Busy laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.121")};
    Destination field{QStringLiteral("Field galvo"), Machine::SORVEK_GALVO_K700, QStringLiteral("127.0.0.122")};
    Destination grown{QStringLiteral("Grown galvo"), Machine::SORVEK_GALVO_K700, QStringLiteral("127.0.0.123")};
    Destination shrunk{QStringLiteral("Shrunk galvo"), Machine::SORVEK_GALVO_K700, QStringLiteral("127.0.0.124")};
    ASSERT_FALSE(DataTransmitter::usesLpd(field.type));
    ASSERT_EQ(Machine::tableSizeOptionsFromType(field.type), (QList<QSizeF>{QSizeF(4, 4), QSizeF(6, 6)}));
    busyLaser.id = addMachine(busyLaser);
    field.id = addGalvo(field, 4);
    grown.id = addGalvo(grown, 4);
    shrunk.id = addGalvo(shrunk, 6);
    for (const int id : {busyLaser.id, field.id, grown.id, shrunk.id})
        ASSERT_GT(id, 0);
    ASSERT_EQ(Machines::inst().machineFromId(shrunk.id)->currentTableSize(), QSizeF(6, 6));

    constexpr int kLongPages = 150;
    const int longId = storeJob(QStringLiteral("Long"), busyLaser, 30, kLongPages, 1, false);
    const int madeForFour = storeGalvoJob(QStringLiteral("Made for four"), 4, QPointF(1, 1));
    const int madeForSix = storeGalvoJob(QStringLiteral("Made for six"), 6, QPointF(5, 5));
    const int fitsOnFour = storeGalvoJob(QStringLiteral("Fits on four"), 6, QPointF(2.5, 3));
    const int wide = storeGalvoJob(QStringLiteral("Wide"), 6, QPointF(5, 5));
    const int near = storeGalvoJob(QStringLiteral("Near"), 4, QPointF(0.25, 0.5));
    for (const int id : {longId, madeForFour, madeForSix, fitsOnFour, wide, near})
        ASSERT_GT(id, 0);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QByteArray large = queueLargePrint(manager, grown.address, grown.type, grown.name);
    const QByteArray otherLarge = queueLargePrint(manager, shrunk.address, shrunk.type, shrunk.name);
    manager.printJob(madeForFour, grown.id);
    manager.printJob(madeForSix, shrunk.id);
    manager.printJob(fitsOnFour, shrunk.id);
    const auto rowOf = [&](const QString &name) -> const Rows::Row * {
        for (const auto &[id, row] : rows.rows)
            if (row.name == name)
                return &row;
        return nullptr;
    };
    const QString generated = QStringLiteral("Finished generating print file.");
    const auto isGenerated = [&](const QString &name) { return rowOf(name) && rowOf(name)->messages.contains(generated); };
    ASSERT_EVENTUALLY(isGenerated(QStringLiteral("Made for four")) && isGenerated(QStringLiteral("Made for six"))
                          && isGenerated(QStringLiteral("Fits on four")),
                      60000);
    manager.printJob(longId, busyLaser.id);
    manager.printJob(wide, field.id);
    manager.printJob(near, field.id);
    // The machine editor's field choice, saved.
    const QString four = Machines::getTableSizeStringForDatabase(QSizeF(4, 4));
    const QString six = Machines::getTableSizeStringForDatabase(QSizeF(6, 6));
    ASSERT_TRUE(editMachine(field.id, {{Machine::KeyTableSize, six}}));
    ASSERT_TRUE(editMachine(grown.id, {{Machine::KeyTableSize, six}}));
    ASSERT_TRUE(editMachine(shrunk.id, {{Machine::KeyTableSize, four}}));
    ASSERT_EQ(Machines::inst().machineFromId(field.id)->currentTableSize(), QSizeF(6, 6));
    QCoreApplication::processEvents();
    ASSERT_FALSE(isGenerated(QStringLiteral("Long"))) << "the long job was generated before the fields were changed";

    ASSERT_TRUE(galvo.waitForJobs(2, std::chrono::seconds(120))) << galvo.jobs().size() << " jobs at the galvo";
    ASSERT_TRUE(busy.waitForJobs(kLongPages, std::chrono::seconds(120)));
    grownGalvo.letGo();
    shrunkGalvo.letGo();
    ASSERT_TRUE(grownGalvo.waitForJobs(2, std::chrono::seconds(120)));
    ASSERT_TRUE(shrunkGalvo.waitForJobs(2, std::chrono::seconds(120))) << shrunkGalvo.jobs().size() << " jobs";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 120000);
    QTest::qWait(1000); // a print arriving late or twice would come now

    // Each cut where it lies on the 6 inch field: a job laid out for the 4
    // inch field keeps its place to the middle.
    const auto expectCut = [](const ShopMachine::Job &job, const QString &name, QPointF at, double on = 6) {
        const Arrived a = arrived(job);
        EXPECT_EQ(a.name.toStdString(), name.toStdString());
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
        const auto [corner, width] = cutOnField(job.data, on);
        EXPECT_NEAR(corner.x(), at.x(), 0.02) << a.name.toStdString();
        EXPECT_NEAR(corner.y(), at.y(), 0.02) << a.name.toStdString();
        EXPECT_NEAR(width, 0.5, 0.02) << a.name.toStdString();
    };
    const std::vector<ShopMachine::Job> atField = galvo.jobs();
    ASSERT_EQ(atField.size(), 2u);
    expectCut(atField[0], QStringLiteral("Wide"), QPointF(5, 5));
    expectCut(atField[1], QStringLiteral("Near"), QPointF(1.25, 1.5));
    const std::vector<ShopMachine::Job> atGrown = grownGalvo.jobs();
    ASSERT_EQ(atGrown.size(), 2u);
    EXPECT_TRUE(atGrown[0].data == large.toStdString());
    expectCut(atGrown[1], QStringLiteral("Made for four"), QPointF(2, 2));
    const std::vector<ShopMachine::Job> atShrunk = shrunkGalvo.jobs();
    ASSERT_EQ(atShrunk.size(), 2u) << "a print made for the galvo's larger field and off its field now reached it";
    EXPECT_TRUE(atShrunk[0].data == otherLarge.toStdString());
    // Laid out 0.5 inch left of and at the middle of the 6 inch field: so
    // on the 4 inch one.
    expectCut(atShrunk[1], QStringLiteral("Fits on four"), QPointF(1.5, 2), 4);

    QStringList told;
    for (const auto &e : errors)
        told << e[1].toString();
    EXPECT_EQ(errors.count(), 1) << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("The field size of the machine \"Shrunk galvo\" was made smaller before the "
                                         "print \"Made for six\" was sent"))
                  .size(),
              1)
        << told.join(" | ").toStdString();
    for (const auto &[machine, job, count] : {std::tuple{field.id, "Wide", 1}, {field.id, "Near", 1},
                                              {grown.id, "Made for four", 1}, {shrunk.id, "Made for six", 0},
                                              {shrunk.id, "Fits on four", 1}})
        EXPECT_EQ(jobHistoryOf(machine).count(QStringLiteral("\"%1\"").arg(QLatin1String(job))), count)
            << job << ": " << jobHistoryOf(machine).toStdString();
}

// The laser source of a machine with one source changed, and saved, while
// prints for it wait: one made already and waiting behind a large print
// that the machine's address holds, and one still waiting to be made behind
// a long job of another machine. The print made for the laser of before is
// told and not sent (its print file names the laser it was made for); the
// other one is made for the laser of now. The machine gets the large print
// and that one, whole, once, and only that one is recorded.
TEST_F(ShopMachines, PrintsWaitingWhileTheirMachinesLaserIsChangedAreMadeForTheLaserOfNowOrAreTold)
{
    const auto machines = machinesAtOnePort({{"127.0.0.131", false}, {"127.0.0.132", false, true}});
    ASSERT_EQ(machines.size(), 2u);
    ShopMachine &busy = *machines[0], &relasered = *machines[1];
    timingForAHeldMachine(busy.port());
    Destination busyLaser{QStringLiteral("Busy bench"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.131")};
    Destination changed{QStringLiteral("Relasered laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.132")};
    busyLaser.id = addMachine(busyLaser);
    changed.id = addMachine(changed);
    ASSERT_GT(busyLaser.id, 0);
    ASSERT_GT(changed.id, 0);
    const auto sourceOf = [&] {
        return Machine::forcedLaserTypeFromList(PrintingManager::lasersOf(*Machines::inst().machineFromId(changed.id)))
            .toStdString();
    };
    ASSERT_EQ(sourceOf(), "0");

    constexpr int kLongPages = 150;
    const int longId = storeJob(QStringLiteral("Long"), busyLaser, 30, kLongPages, 1, false);
    const int madeBefore = storeJob(QStringLiteral("Made before"), changed, 40, 1, 1, false);
    const int madeAfter = storeJob(QStringLiteral("Made after"), changed, 50, 1, 1, false);
    for (const int id : {longId, madeBefore, madeAfter})
        ASSERT_GT(id, 0);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const QByteArray large = queueLargePrint(manager, changed.address, changed.type, changed.name);
    manager.printJob(madeBefore, changed.id);
    const auto isGenerated = [&](const QString &name) {
        for (const auto &[id, row] : rows.rows)
            if (row.name == name)
                return row.messages.contains(QStringLiteral("Finished generating print file."));
        return false;
    };
    ASSERT_EVENTUALLY(isGenerated(QStringLiteral("Made before")), 60000);
    manager.printJob(longId, busyLaser.id);
    manager.printJob(madeAfter, changed.id);
    // The machine editor's laser choice, saved.
    ASSERT_TRUE(editMachine(changed.id, {{Machine::KeyLaserType1, QStringLiteral("Fiber")}}));
    ASSERT_EQ(sourceOf(), "1");
    QCoreApplication::processEvents();
    ASSERT_FALSE(isGenerated(QStringLiteral("Made after"))) << "made before the laser was changed";

    ASSERT_TRUE(busy.waitForJobs(kLongPages, std::chrono::seconds(120)));
    relasered.letGo();
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 120000);
    QTest::qWait(1000); // a print arriving late or twice would come now

    const std::vector<ShopMachine::Job> got = relasered.jobs();
    ASSERT_EQ(got.size(), 2u) << "a print made for the machine's laser of before reached it";
    EXPECT_TRUE(got[0].data == large.toStdString());
    const Arrived a = arrived(got[1]);
    EXPECT_EQ(a.name.toStdString(), "Made after");
    EXPECT_TRUE(a.whole) << a.problems.join('\n').toStdString();
    const std::vector<double> laser =
        PrintFileDecoder::valuesOf(PrintFileDecoder::decode(QByteArray::fromStdString(got[1].data)), "&yL");
    ASSERT_FALSE(laser.empty());
    EXPECT_EQ(laser.front(), 1) << "made for the laser of before";

    QStringList told;
    for (const auto &e : errors)
        told << e[1].toString();
    EXPECT_EQ(errors.count(), 1) << told.join(" | ").toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("The laser source of the machine \"Relasered laser\" was changed before the "
                                         "print \"Made before\" was sent"))
                  .size(),
              1)
        << told.join(" | ").toStdString();
    for (const auto &[job, count] : {std::pair{"Made before", 0}, {"Made after", 1}})
        EXPECT_EQ(jobHistoryOf(changed.id).count(QStringLiteral("\"%1\"").arg(QLatin1String(job))), count)
            << job << ": " << jobHistoryOf(changed.id).toStdString();
}

// Prints that their generation gives up on, in a burst to two galvos: a job
// laid out near the far corner of a 6 inch field, printed to a galvo of 4
// inches, does not fit its field, and a job whose one process is turned off
// has nothing to print. Neither is sent or recorded: the operator is told
// each once, through the print-queue's error signal (no message box of the
// generation's own besides), and each row ends saying it was aborted. The
// prints before and after them reach their galvos whole, once, in order.
TEST_F(ShopMachines, PrintsTheirGenerationGivesUpOnAreToldOnceAndTheOthersArrive)
{
    const auto machines = machinesAtOnePort({{"127.0.0.131", false}, {"127.0.0.132", false}});
    ASSERT_EQ(machines.size(), 2u);
    ShopMachine &small = *machines[0], &large = *machines[1];
    timingForAHeldMachine(small.port());
    Destination four{QStringLiteral("Four inch galvo"), Machine::SORVEK_GALVO_K700, QStringLiteral("127.0.0.131")};
    Destination six{QStringLiteral("Six inch galvo"), Machine::SORVEK_GALVO_K700, QStringLiteral("127.0.0.132")};
    four.id = addGalvo(four, 4);
    six.id = addGalvo(six, 6);
    ASSERT_GT(four.id, 0);
    ASSERT_GT(six.id, 0);
    const int before = storeGalvoJob(QStringLiteral("Before"), 4, QPointF(1, 1));
    const int offTheField = storeGalvoJob(QStringLiteral("Off the field"), 6, QPointF(5, 5));
    const int turnedOff = storeGalvoJob(QStringLiteral("Turned off"), 6, QPointF(1, 1),
                                        processesFor(1).replace(QStringLiteral("processType=\"2\""),
                                                                QStringLiteral("processType=\"0\"")));
    const int after = storeGalvoJob(QStringLiteral("After"), 6, QPointF(2.5, 3));
    for (const int id : {before, offTheField, turnedOff, after})
        ASSERT_GT(id, 0);
    MessageDialog::setAutoAnswer(true);
    const auto stopAnswering = qScopeGuard([] { MessageDialog::setAutoAnswer(false); });
    LogCapture log;

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(before, four.id);
    manager.printJob(after, six.id);
    manager.printJob(offTheField, four.id);
    manager.printJob(turnedOff, six.id);
    manager.printJob(after, four.id);
    manager.printJob(before, six.id);
    ASSERT_TRUE(small.waitForJobs(2, std::chrono::seconds(120))) << small.jobs().size() << " jobs";
    ASSERT_TRUE(large.waitForJobs(2, std::chrono::seconds(120))) << large.jobs().size() << " jobs";
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 120000);
    QTest::qWait(1000); // a print arriving late or twice would come now

    const auto names = [](ShopMachine &m) {
        QStringList got;
        for (const auto &job : m.jobs()) {
            const Arrived a = arrived(job);
            EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
            got << a.name;
        }
        return got;
    };
    EXPECT_EQ(names(small), (QStringList{"Before", "After"}));
    EXPECT_EQ(names(large), (QStringList{"After", "Before"}));

    QStringList told;
    for (const auto &e : errors)
        told << e[0].toString() + ": " + e[1].toString();
    EXPECT_EQ(errors.count(), 2) << told.join(" | ").toStdString();
    // Each names its own job: asked for in one burst, the operator could
    // not tell otherwise which print gave up.
    EXPECT_EQ(told.filter(QStringLiteral("Print Generation Error: Off the field: This job does not fit on the machine bed."))
                  .size(),
              1)
        << told.join(" | ").toStdString();
    EXPECT_EQ(
        told.filter(QStringLiteral("Print Generation Error: Turned off: All processes in this job are turned off or empty."))
            .size(),
        1)
        << told.join(" | ").toStdString();
    for (const QString &t : told)
        EXPECT_TRUE(t.contains(QStringLiteral("This job will not be printed to the laser system."))) << t.toStdString();
    for (const auto &[id, row] : rows.rows) {
        EXPECT_GE(row.finishes, 1) << row.name.toStdString();
        if (row.name == QLatin1String("Off the field") || row.name == QLatin1String("Turned off")) {
            EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(), "Job was aborted.")
                << row.name.toStdString() << ": " << row.messages.join(" | ").toStdString();
        }
    }
    for (const auto &[machine, job, count] :
         {std::tuple{four.id, "Before", 1}, {four.id, "After", 1}, {four.id, "Off the field", 0},
          {six.id, "Before", 1}, {six.id, "After", 1}, {six.id, "Turned off", 0}})
        EXPECT_EQ(jobHistoryOf(machine).count(QStringLiteral("\"%1\"").arg(QLatin1String(job))), count)
            << job << ": " << jobHistoryOf(machine).toStdString();
    EXPECT_TRUE(jobColumn(offTheField, "SettingsHistory").isEmpty()) << jobColumn(offTheField, "SettingsHistory").toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Message answered automatically")), 0)
        << log.lines().filter(QStringLiteral("Message answered automatically")).join('\n').toStdString();
}

// A burst of prints to three machines that each misbehave in their own way,
// with a cancel in the middle: one reads slowly, one takes the connection of
// its first print and closes it at once (and takes the later ones), one
// resets the connection in the middle of its first print (and takes the
// later ones whole). Each machine keeps, decoded, exactly the prints that
// were reported sent, whole, once, in the order asked; the two failed prints
// are told once each and are in no history; the cancelled one reaches no
// machine; the prints behind every failure go on.
TEST_F(ShopMachines, ABurstToMachinesThatReadSlowlyCloseOrResetKeepsOnlyWholePrintsAsSent)
{
    std::vector<Destination> shop{{QStringLiteral("Slow laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.91")},
                                  {QStringLiteral("Closing laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.92")},
                                  {QStringLiteral("Resetting laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.93")}};
    const auto slowly = [](int c, int, std::string &kept) {
        kept = readSlowly(c, 512, std::chrono::milliseconds(5));
        ::close(c);
        return true;
    };
    const auto closesFirst = [](int c, int index, std::string &kept) {
        if (index == 0) {
            ::close(c);
            return false;
        }
        kept = readUntilClosed(c);
        return true;
    };
    const auto resetsFirst = [](int c, int index, std::string &kept) {
        if (index == 0) {
            readSlowly(c, 256, std::chrono::milliseconds(1), 1000);
            resetConnection(c);
            return false;
        }
        kept = readUntilClosed(c);
        return true;
    };
    std::vector<std::unique_ptr<MannerMachine>> machines;
    for (int attempt = 0; attempt < 10 && machines.size() < 3; ++attempt) {
        machines.clear();
        machines.push_back(std::make_unique<MannerMachine>("127.0.0.91", 0, slowly));
        const std::uint16_t port = machines.back()->port();
        machines.push_back(std::make_unique<MannerMachine>("127.0.0.92", port, closesFirst));
        machines.push_back(std::make_unique<MannerMachine>("127.0.0.93", port, resetsFirst));
        for (const auto &m : machines)
            if (m->port() == 0 || m->port() != port)
                machines.clear();
    }
    ASSERT_EQ(machines.size(), 3u);
    DataTransmitter::Timing timing;
    timing.port = machines[0]->port();
    timing.connectTimeoutMs = 5000;
    timing.chunkTimeoutMs = 10000;
    timing.closeGraceMs = 1000;
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    struct Asked {
        QString name;
        int machine;
        int width;
        int pages;
    };
    // Interleaved as the operator asks for them; "Cancelled" is cancelled
    // as soon as it is listed, while the prints before it are made: "Closed"
    // is long enough to generate that it still waits in the queue then.
    constexpr int kLongPages = 100;
    const std::vector<Asked> burst{{"Slow one", 0, 30, 3},  {"Closed", 1, 40, kLongPages}, {"Reset", 2, 50, 1},
                                   {"Cancelled", 0, 60, 1}, {"Slow two", 0, 70, 1},   {"Closed then", 1, 80, 2},
                                   {"Reset then", 2, 90, 1}, {"Reset again", 2, 100, 1}};
    std::vector<int> jobIds;
    for (const Asked &a : burst)
        jobIds.push_back(storeJob(a.name, shop[size_t(a.machine)], a.width, a.pages, 1, false));

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    const auto rowOf = [&](const QString &name) {
        for (const auto &[id, row] : rows.rows)
            if (row.name == name)
                return id;
        return QString();
    };
    for (size_t i = 0; i < burst.size(); ++i) {
        manager.printJob(jobIds[i], shop[size_t(burst[i].machine)].id);
        if (burst[i].name == QLatin1String("Cancelled")) {
            ASSERT_EVENTUALLY(!rowOf(burst[i].name).isEmpty(), 30000);
            manager.cancelPrintJob(rowOf(burst[i].name));
        }
    }
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 120000);
    QTest::qWait(1000); // a print arriving twice would come now

    const std::vector<QStringList> expected{{"Slow one p1", "Slow one p2", "Slow one p3", "Slow two"},
                                            {"Closed then p1", "Closed then p2"},
                                            {"Reset then", "Reset again"}};
    for (size_t m = 0; m < machines.size(); ++m) {
        SCOPED_TRACE(shop[m].name.toStdString());
        QStringList got;
        for (const auto &job : machines[m]->jobs()) {
            const Arrived a = arrived(job);
            got << a.name;
            EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
        }
        EXPECT_EQ(got.join(", ").toStdString(), expected[m].join(", ").toStdString());
    }
    ASSERT_EQ(errors.count(), 2);
    EXPECT_TRUE(errors.at(0).at(1).toString().contains(QLatin1String("127.0.0.9")))
        << errors.at(0).at(1).toString().toStdString();
    for (size_t m = 0; m < shop.size(); ++m) {
        const QString history = jobHistoryOf(shop[m].id);
        SCOPED_TRACE(history.toStdString());
        for (const Asked &a : burst) {
            const bool sent = a.machine == int(m) && a.name != QLatin1String("Cancelled")
                              && a.name != QLatin1String("Closed") && a.name != QLatin1String("Reset");
            EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(a.name)), sent ? 1 : 0) << a.name.toStdString();
        }
    }
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        const QString last = row.messages.value(row.messages.size() - 1);
        if (row.name == QLatin1String("Cancelled"))
            EXPECT_EQ(last.toStdString(), "Job was aborted.");
        else if (row.name == QLatin1String("Closed") || row.name == QLatin1String("Reset"))
            EXPECT_EQ(last.toStdString(), "An error occured.");
        else
            EXPECT_EQ(last.toStdString(), "Finished sending print file.");
    }
}

// The shop's machines listed, printed to at `port`, and a job of one page
// for each ("For " and the machine's name, its cut 30, 40, 50 ... px wide);
// the jobs' ids, fewer when one could not be stored.
std::vector<int> listWithAJobEach(std::vector<Destination> &shop, int port)
{
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
    std::vector<int> jobIds;
    for (Destination &d : shop) {
        d.id = addMachine(d);
        const int job = d.id > 0 ? storeJob(QStringLiteral("For ") + d.name, d, 30 + 10 * int(jobIds.size()), 1, 1, false)
                                 : -1;
        if (job <= 0) {
            ADD_FAILURE() << "cannot list " << d.name.toStdString() << " with a job";
            break;
        }
        jobIds.push_back(job);
    }
    return jobIds;
}

// Addresses typed with leading zeros in their groups, as operators copy them
// from a machine's panel or a network plan: "127.0.0.021" is the machine at
// 127.0.0.21 (read as octal it is 127.0.0.17, another machine of the shop),
// "127.000.000.023" the one at 127.0.0.23 (octal: 127.0.0.19, where nothing
// listens). Each print reaches its own machine, whole, and nothing else
// does; no error is told and each machine's history lists its print.
TEST_F(ShopMachines, AddressesWrittenWithLeadingZerosReachTheirOwnMachine)
{
    std::vector<Destination> shop{{QStringLiteral("Zeros LPD"), Machine::SORVEK_32, QStringLiteral("127.0.0.021")},
                                  {QStringLiteral("Plain LPD"), Machine::SORVEK_32, QStringLiteral("127.0.0.17")},
                                  {QStringLiteral("Zeros raw"), Machine::SORVEK_VANTA_32,
                                   QStringLiteral("127.000.000.023")}};
    const std::vector<std::unique_ptr<ShopMachine>> machines =
        machinesAtOnePort({{"127.0.0.21", true}, {"127.0.0.17", true}, {"127.0.0.23", false}});
    ASSERT_EQ(machines.size(), 3u) << "cannot listen on the shop's addresses at one port";
    const std::vector<int> jobIds = listWithAJobEach(shop, machines[0]->port());
    ASSERT_EQ(jobIds.size(), shop.size());

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (size_t i = 0; i < shop.size(); ++i)
        manager.printJob(jobIds[i], shop[i].id);
    ASSERT_EVENTUALLY(rows.rows.size() == shop.size() && manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(500); // a print arriving twice would come now

    for (size_t m = 0; m < shop.size(); ++m) {
        SCOPED_TRACE(shop[m].name.toStdString());
        const auto jobs = machines[m]->jobs();
        ASSERT_EQ(jobs.size(), 1u);
        const Arrived a = arrived(jobs.front());
        EXPECT_EQ(a.name, QStringLiteral("For ") + shop[m].name);
        EXPECT_TRUE(a.whole) << a.problems.join('\n').toStdString();
        ASSERT_EQ(a.widths.size(), 1u);
        EXPECT_NEAR(a.widths.front(), (30 + 10 * int(m)) / 96.0, 0.02);
        if (DataTransmitter::usesLpd(shop[m].type))
            EXPECT_EQ(a.controlName, a.name);
        EXPECT_EQ(jobHistoryOf(shop[m].id).count(QStringLiteral("\"For %1\"").arg(shop[m].name)), 1)
            << jobHistoryOf(shop[m].id).toStdString();
    }
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors.front().at(1).toString().toStdString());
    for (const auto &[id, row] : rows.rows)
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(), "Finished sending print file.")
            << row.messages.join(QStringLiteral(" | ")).toStdString();
}

// Addresses of digits and dots that are no four groups of at most three
// digits, as a slip on the keys gives them: the system's own reading takes
// "127.0.17" (a dot left out of 127.0.1.7), "127.0.0.0021" (a digit too
// many, octal) and "2130706449" (one number) all for 127.0.0.17, another
// machine of the shop. None of their prints reaches that machine or any
// other: each is told once, naming the address as typed, ends in error and
// is not recorded. The print to the machine at 127.0.0.17 arrives.
TEST_F(ShopMachines, AddressesOfAnotherShapeReachNoOtherMachine)
{
    std::vector<Destination> shop{{QStringLiteral("Right address"), Machine::SORVEK_32, QStringLiteral("127.0.0.17")},
                                  {QStringLiteral("Dot left out"), Machine::SORVEK_32, QStringLiteral("127.0.17")},
                                  {QStringLiteral("Digit too many"), Machine::SORVEK_VANTA_32,
                                   QStringLiteral("127.0.0.0021")},
                                  {QStringLiteral("One number"), Machine::SORVEK_32, QStringLiteral("2130706449")}};
    const std::vector<std::unique_ptr<ShopMachine>> machines = machinesAtOnePort({{"127.0.0.17", true}});
    ASSERT_EQ(machines.size(), 1u) << "cannot listen on the shop's address";
    const std::vector<int> jobIds = listWithAJobEach(shop, machines[0]->port());
    ASSERT_EQ(jobIds.size(), shop.size());

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (size_t i = 0; i < shop.size(); ++i)
        manager.printJob(jobIds[i], shop[i].id);
    ASSERT_EVENTUALLY(rows.rows.size() == shop.size() && manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(500); // a print arriving late or twice would come now

    QStringList got;
    for (const auto &job : machines[0]->jobs())
        got << arrived(job).name;
    EXPECT_EQ(got.join(", ").toStdString(), "For Right address");
    ASSERT_EQ(errors.count(), int(shop.size()) - 1);
    for (size_t m = 1; m < shop.size(); ++m) {
        SCOPED_TRACE(shop[m].name.toStdString());
        int told = 0;
        for (const QList<QVariant> &error : errors)
            told += error.at(1).toString().contains(shop[m].address + QLatin1Char('\n')) ? 1 : 0;
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(jobHistoryOf(shop[m].id).contains(QStringLiteral("\"For %1\"").arg(shop[m].name)))
            << jobHistoryOf(shop[m].id).toStdString();
    }
    EXPECT_EQ(jobHistoryOf(shop[0].id).count(QStringLiteral("\"For Right address\"")), 1);
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        const QString last = row.messages.value(row.messages.size() - 1);
        EXPECT_EQ(last.toStdString(), row.name == QLatin1String("For Right address") ? "Finished sending print file."
                                                                                  : "An error occured.");
    }
}

namespace {

// A raw machine that takes every connection at once, each read slowly on a
// thread of its own, as a machine whose network side takes a second print
// while it still reads the first: two connections open at a time would
// interleave two prints on it. Each connection's bytes are kept with the
// moments (a count shared by all connections) it came and ended.
class EveryConnectionAtOnce
{
public:
    struct Connection {
        std::string data;
        bool whole = false; // ended in order
        int came = 0, ended = 0;
    };
    explicit EveryConnectionAtOnce(const char *address)
    {
        m_fd = listenOnLoopbackAddress(address, &m_port, 32);
        if (m_fd < 0) {
            m_port = 0;
            return;
        }
        m_acceptor = std::thread([this] {
            for (int c; (c = acceptConnection(m_fd)) >= 0;) {
                size_t index;
                {
                    std::lock_guard<std::mutex> lock(m_lock);
                    index = m_connections.size();
                    m_connections.push_back({});
                    m_connections.back().came = ++m_moment;
                }
                m_readers.emplace_back([this, c, index] {
                    std::string got;
                    // The reading closes its descriptor; the connection is
                    // held open by a second one until its end is counted, so
                    // that the next print cannot be taken in before (and no
                    // number is closed twice: it could already name a socket
                    // another thread just opened).
                    const int held = ::dup(c);
                    const bool whole = readWholeSlowly(c, 128, std::chrono::milliseconds(2), got);
                    std::lock_guard<std::mutex> lock(m_lock);
                    Connection &connection = m_connections[index];
                    connection.data = std::move(got);
                    connection.whole = whole;
                    connection.ended = ++m_moment;
                    if (held >= 0)
                        ::close(held);
                });
            }
        });
    }
    ~EveryConnectionAtOnce()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_acceptor.joinable())
            m_acceptor.join();
        for (std::thread &reader : m_readers)
            reader.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    std::uint16_t port() const { return m_port; }
    std::vector<Connection> connections()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_connections;
    }

private:
    int m_fd = -1;
    std::uint16_t m_port = 0;
    std::thread m_acceptor;
    std::vector<std::thread> m_readers; // (the acceptor's only)
    std::mutex m_lock;
    int m_moment = 0;
    std::vector<Connection> m_connections;
};

} // namespace

// One machine listed twice, its address written another way in the second
// row ("127.000.000.005" for 127.0.0.5), and a burst of prints asked for
// through both rows in turn: the machine gets one print at a time, each
// whole, in the order asked; none is told as failed. The rows' prints went
// out on a line each, so the machine had two connections at once and two
// prints interleaved.
TEST_F(ShopMachines, OneMachineListedUnderTwoSpellingsGetsOnePrintAtATime)
{
    EveryConnectionAtOnce machine("127.0.0.5");
    ASSERT_NE(machine.port(), 0) << "cannot listen on 127.0.0.5";
    std::vector<Destination> shop{{QStringLiteral("Laser"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.5")},
                                  {QStringLiteral("Laser by zeros"), Machine::SORVEK_VANTA_32,
                                   QStringLiteral("127.000.000.005")}};
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    timing.connectTimeoutMs = 5000;
    // A page counts as taken once the machine ends the connection, or once it
    // has kept it open past the grace after ours ended; on a loaded machine
    // the slow reader can take longer than the usual grace, and the next
    // print would then come while it still reads.
    timing.closeGraceMs = 30000;
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    constexpr int kPrints = 12;
    std::vector<int> jobIds;
    for (int i = 0; i < kPrints; ++i) {
        jobIds.push_back(storeJob(QStringLiteral("Print %1").arg(i), shop[size_t(i % 2)], 30 + 5 * i, 1, 1, false));
        ASSERT_GT(jobIds.back(), 0);
    }

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (int i = 0; i < kPrints; ++i)
        manager.printJob(jobIds[size_t(i)], shop[size_t(i % 2)].id);
    ASSERT_EVENTUALLY(rows.rows.size() == size_t(kPrints) && manager.printQueueModelCount() == 0, 120000)
        << manager.printQueueModelCount() << " rows";
    QTest::qWait(500); // a print arriving late or twice would come now

    const std::vector<EveryConnectionAtOnce::Connection> got = machine.connections();
    QStringList names;
    for (size_t c = 0; c < got.size(); ++c) {
        const Arrived a = arrived({got[c].data, std::string()});
        names << a.name;
        SCOPED_TRACE(a.name.toStdString());
        EXPECT_TRUE(got[c].whole);
        EXPECT_TRUE(a.whole) << a.problems.join('\n').toStdString();
        ASSERT_EQ(a.widths.size(), 1u);
        EXPECT_NEAR(a.widths.front(), (30 + 5 * a.name.mid(6).toInt()) / 96.0, 0.02);
        if (c > 0)
            EXPECT_GT(got[c].came, got[c - 1].ended) << "came while " << arrived({got[c - 1].data, {}}).name.toStdString()
                                                     << " was still being sent";
    }
    QStringList asked;
    for (int i = 0; i < kPrints; ++i)
        asked << QStringLiteral("Print %1").arg(i);
    EXPECT_EQ(names.join(", ").toStdString(), asked.join(", ").toStdString());
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors.front().at(1).toString().toStdString());
}

namespace {

// An LPD machine's side of one connection: every step answered, the data
// file too unless `refuseData`, when the answer is the error byte 1. True
// with the data file in `data` when it took the job whole.
bool serveLpd(int c, bool refuseData, std::string &data)
{
    const auto readExactly = [c](std::string &into, size_t n) { return ShopMachine::readExactly(c, into, n); };
    const auto readLine = [c](std::string &line) { return ShopMachine::readLine(c, line); };
    const auto answer = [c](char byte) { return ::write(c, &byte, 1) == 1; };
    std::string line, control;
    bool ok = readLine(line) && line.rfind("\x02", 0) == 0 && answer(0);
    ok = ok && readLine(line) && line.rfind("\x02", 0) == 0;
    const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
    ok = ok && answer(0) && readExactly(control, controlSize + 1) && answer(0);
    ok = ok && readLine(line) && line.rfind("\x03", 0) == 0;
    const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
    ok = ok && answer(0) && readExactly(data, dataSize) && answer(refuseData ? 1 : 0);
    // The sender ends the connection.
    for (std::string rest; ok && readExactly(rest, 1); rest.clear()) {
    }
    ::close(c);
    return ok && !refuseData;
}

int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Their names, for a message.
std::string threadNames()
{
    std::string names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names += comm.readAll().trimmed().toStdString() + ' ';
    }
    return names;
}

} // namespace

// A burst of prints, interleaved, to six machines at once, each with a
// manner of its own: an LPD machine and a raw one that take everything (the
// raw one moved to another address in the middle of the burst), one that
// reads a large print slowly while the others wait for it and is removed
// from the list meanwhile, an LPD machine that refuses every other data
// file with its error byte, a raw one that closes some connections at once,
// stalls in the middle of others for a while and resets others part way,
// and one that is off and comes back; with the printing ended, in the other
// case, while the slow machine still reads and prints wait for it. Every
// print that ended sent reached its machine whole, once, and no other, and
// is in that machine's history once; every print that did not (or never
// ended) reached no machine whole nor any history, and one that ended
// before the end began was told by its name, its row ending with the error.
// No row is left, and once the manager has gone its threads have gone with
// it.
class ShopBurst : public ShopMachines, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ShopBurst, ToSixMachinesOfEveryMannerEndsEachPrintSentWholeOnceOrTold)
{
    const bool endsWhileSending = GetParam();
    std::vector<Destination> shop{
        {QStringLiteral("Steady LPD"), Machine::SORVEK_32, QStringLiteral("127.0.0.121")},
        {QStringLiteral("Moving raw"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.122")},
        {QStringLiteral("Slow removed raw"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.123")},
        {QStringLiteral("Refusing LPD"), Machine::SORVEK_32, QStringLiteral("127.0.0.124")},
        {QStringLiteral("Stalling raw"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.125")},
        {QStringLiteral("Off raw"), Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.126")}};
    static constexpr int kStallMs = 1500;
    constexpr int kChunkTimeoutMs = 10000;
    const auto slowly = [](int c, int, std::string &kept) {
        return readWholeSlowly(c, 16384, std::chrono::milliseconds(4), kept);
    };
    const auto refusesEveryOther = [](int c, int index, std::string &kept) { return serveLpd(c, index % 2 == 0, kept); };
    const auto stalls = [](int c, int index, std::string &kept) {
        switch (index % 4) {
        case 0: // takes the connection and closes it at once
            ::close(c);
            return false;
        case 1: // stalls in the middle of the print for a while, then reads on
            kept = readSlowly(c, 256, std::chrono::milliseconds(0), 256);
            std::this_thread::sleep_for(std::chrono::milliseconds(kStallMs));
            return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), kept);
        case 2: // fails in the middle of the print
            readSlowly(c, 256, std::chrono::milliseconds(0), 256);
            resetConnection(c);
            return false;
        default:
            return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), kept);
        }
    };
    std::vector<std::unique_ptr<ShopMachine>> shops;
    std::vector<std::unique_ptr<MannerMachine>> manners;
    std::uint16_t port = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        shops = machinesAtOnePort({{"127.0.0.121", true}, {"127.0.0.122", false}, {"127.0.0.127", false}});
        if (shops.size() != 3)
            continue;
        port = shops[0]->port();
        manners.clear();
        manners.push_back(std::make_unique<MannerMachine>("127.0.0.123", port, slowly));
        manners.push_back(std::make_unique<MannerMachine>("127.0.0.124", port, refusesEveryOther));
        manners.push_back(std::make_unique<MannerMachine>("127.0.0.125", port, stalls));
        if (std::all_of(manners.begin(), manners.end(), [&](const auto &m) { return m->port() == port; }))
            break;
        shops.clear();
    }
    ASSERT_EQ(shops.size(), 3u) << "cannot listen on the shop's addresses at one port";
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    timing.ackTimeoutMs = 5000;
    timing.finalAckTimeoutMs = 5000;
    timing.chunkTimeoutMs = kChunkTimeoutMs;
    // Longer than the stalling machine's stall: it reads on and ends the
    // connection well within it.
    timing.closeGraceMs = kChunkTimeoutMs;
    DataTransmitter::setDefaultTiming(timing);
    for (Destination &d : shop) {
        if (endsWhileSending)
            d.name += QStringLiteral(" (ended)");
        d.id = addMachine(d);
        ASSERT_GT(d.id, 0) << d.name.toStdString();
    }
    std::unique_ptr<ShopMachine> cameBack;
    // Where each machine's prints may arrive, by its index in the shop.
    const auto listenersOf = [&](int m) -> std::vector<std::vector<ShopMachine::Job>> {
        switch (m) {
        case 0:
            return {shops[0]->jobs()};
        case 1:
            return {shops[1]->jobs(), shops[2]->jobs()};
        case 5:
            return {cameBack ? cameBack->jobs() : std::vector<ShopMachine::Job>()};
        default:
            return {manners[size_t(m - 2)]->jobs()};
        }
    };

    constexpr int kPrints = 48;
    std::vector<int> jobIds;
    for (int i = 0; i < kPrints; ++i) {
        const Destination &d = shop[size_t(i % int(shop.size()))];
        jobIds.push_back(storeJob(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), d, 20 + 3 * i, 1, 1, false));
        ASSERT_GT(jobIds.back(), 0);
    }

    // The machine that comes back listens on a thread of its own.
    const int threadsBefore = threadsOfThisProcess() + 1;
    QStringList told;
    std::map<QString, bool> ended;
    // Ended before the end of the printing began.
    std::map<QString, bool> endedBeforeTheEnd;
    bool ending = false;
    size_t refusedAtOnce = 0;
    for (int i = kPrints / 2 + 1; i < kPrints; ++i)
        refusedAtOnce += i % int(shop.size()) == 2;
    const int largeSize = (endsWhileSending ? 64 : 12) << 20;
    {
        PrintingManager manager;
        Rows rows(manager);
        QObject::connect(&manager, &PrintingManager::signal_error, &manager,
                         [&](QString, QString text) { told << text; });
        QObject::connect(&manager, &PrintingManager::printEnded, &manager,
                         [&](QString, QString name, QString, bool sent) {
                             EXPECT_EQ(ended.count(name), 0u) << name.toStdString() << " ended twice";
                             ended[name] = sent;
                             if (!ending)
                                 endedBeforeTheEnd[name] = sent;
                         });
        // A large print the slow machine reads for a while.
        const QString large = manager.getPrintId(QStringLiteral("Large"));
        manager.addQueueEntry(large, -1, QStringLiteral("Large"), shop[2].name);
        manager.queueDataTransfer(large, shop[2].type, true, shop[2].address, QByteArray(largeSize, 'L'),
                                  QStringLiteral("Large"));
        for (int i = 0; i < kPrints; ++i) {
            manager.printJob(jobIds[size_t(i)], shop[size_t(i % int(shop.size()))].id);
            if (i == kPrints / 2) {
                ASSERT_TRUE(editMachine(shop[1].id, {{Machine::KeyIPAddress, QStringLiteral("127.0.0.127")}}));
                ASSERT_TRUE(selectMachine(shop[2].id));
                MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
                const auto askAgain = qScopeGuard([] { MessageDialog::setAutoAnswer(false); });
                ASSERT_TRUE(Machines::inst().requestDatabaseRemove());
            }
        }
        // The machine that was off is switched on once two of its prints
        // have failed.
        ASSERT_EVENTUALLY(ended.count(QStringLiteral("P11")), 60000);
        cameBack = std::make_unique<ShopMachine>("127.0.0.126", port, false);
        ASSERT_EQ(cameBack->port(), port);
        if (endsWhileSending) {
            ASSERT_EVENTUALLY(ended.size() >= 20, 60000) << ended.size() << " ended";
            ending = true;
            ASSERT_FALSE(ended.count(QStringLiteral("Large"))) << "the large print went before the end";
        } else {
        // The prints asked for the removed machine once it was gone are
        // refused at once, unlisted.
        ASSERT_EVENTUALLY(ended.size() == size_t(kPrints) - refusedAtOnce && manager.printQueueModelCount() == 0,
                          240000)
            << ended.size() << " ended, " << manager.printQueueModelCount() << " rows";
        QTest::qWait(1000); // a print arriving twice would come now

        for (const auto &[id, row] : rows.rows) {
            if (!ended.count(row.name))
                continue;
            SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
            EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(),
                      ended.at(row.name) ? "Finished sending print file." : "An error occured.");
            EXPECT_GE(row.finishes, 1);
        }
        }
    }
    ASSERT_EVENTUALLY(threadsOfThisProcess() <= threadsBefore, 30000)
        << threadsOfThisProcess() << " threads, " << threadsBefore << " before: " << threadNames();

    std::map<QString, int> arrivedAt[6];
    for (int m = 0; m < 6; ++m) {
        for (const auto &jobs : listenersOf(m))
            for (const ShopMachine::Job &job : jobs) {
                if (job.data.size() == size_t(largeSize))
                    continue;
                const Arrived a = arrived(job);
                EXPECT_TRUE(a.whole) << shop[size_t(m)].name.toStdString() << " kept " << a.name.toStdString()
                                     << " cut short: " << a.problems.join('\n').toStdString();
                ++arrivedAt[m][a.name];
            }
    }
    int sent = 0;
    for (int i = 0; i < kPrints; ++i) {
        const QString name = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        const int m = i % int(shop.size());
        SCOPED_TRACE((name + QStringLiteral(" for ") + shop[size_t(m)].name).toStdString());
        const bool asked = !(m == 2 && i > kPrints / 2);
        // Prints still to be made as the printing ended never end.
        if (!endsWhileSending || !asked)
            ASSERT_EQ(ended.count(name), asked ? 1u : 0u);
        const bool wasSent = ended.count(name) && ended.at(name);
        sent += wasSent;
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ(arrivedAt[other].count(name) ? arrivedAt[other].at(name) : 0, other == m && wasSent ? 1 : 0)
                << "at " << shop[size_t(other)].name.toStdString();
        if (m != 2)
            EXPECT_EQ(jobHistoryOf(shop[size_t(m)].id).count(QStringLiteral("\"%1\"").arg(name)), wasSent ? 1 : 0);
        if (!asked || (endedBeforeTheEnd.count(name) && !endedBeforeTheEnd.at(name)))
            EXPECT_EQ(told.filter(QStringLiteral("\"%1\"").arg(name)).size(), 1) << told.join('\n').toStdString();
        else if (!wasSent)
            EXPECT_LE(told.filter(QStringLiteral("\"%1\"").arg(name)).size(), 1) << told.join('\n').toStdString();
    }
    EXPECT_GE(sent, endsWhileSending ? 10 : kPrints / 3);
}

INSTANTIATE_TEST_SUITE_P(EndedOrNot, ShopBurst, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "EndedWhileSending" : "AllSent";
                         });

// Prints of two pages each sent one right after another to two machines (a
// raw one and an LPD one) that stay busy all along: every page arrives, in
// order, and the connection of each page is gone once the page is; they
// piled up, one per page, for as long as the machine's sending thread was
// kept busy (for a shop's whole day, with a print every few seconds).
TEST_F(ShopMachines, ConnectionsOfPagesSentDoNotPileUpWhileTheMachinesStayBusy)
{
    auto shops = machinesAtOnePort({{"127.0.0.131", false}, {"127.0.0.132", true}});
    ASSERT_EQ(shops.size(), 2u) << "cannot listen on the shop's addresses at one port";
    DataTransmitter::Timing timing;
    timing.port = shops[0]->port();
    timing.closeGraceMs = 200;
    DataTransmitter::setDefaultTiming(timing);
    LiveQObjects live;
    PrintingManager manager;
    QStringList told;
    QObject::connect(&manager, &PrintingManager::signal_error, &manager, [&](QString, QString text) { told << text; });
    constexpr int kPrints = 40;
    for (int i = 0; i < kPrints; ++i) {
        const QString name = QStringLiteral("F%1").arg(i);
        queueReadyPrint(manager, name, i % 2 ? Machine::SORVEK_32 : Machine::SORVEK_VANTA_32,
                        i % 2 ? QStringLiteral("127.0.0.132") : QStringLiteral("127.0.0.131"),
                        {name.toLatin1() + QByteArray(1000, 'a'), name.toLatin1() + QByteArray(1000, 'b')});
    }
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 120000) << manager.printQueueModelCount() << " rows";
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    for (int m = 0; m < 2; ++m) {
        std::vector<std::string> expected;
        for (int i = m; i < kPrints; i += 2) {
            const std::string name = "F" + std::to_string(i);
            expected.push_back(name + std::string(1000, 'a'));
            expected.push_back(name + std::string(1000, 'b'));
        }
        std::vector<std::string> got;
        for (const ShopMachine::Job &job : shops[size_t(m)]->jobs())
            got.push_back(job.data);
        EXPECT_TRUE(got == expected) << "machine " << m << " got " << got.size() << " of " << expected.size();
    }
    // The machines' sending threads are still there (idle for a while).
    EXPECT_EQ(live.count<QAbstractSocket>(), 0) << live.count<QAbstractSocket>() << " connections alive";
}

// A machine out of reach (its connections are taken by nobody: the queue of
// its listening socket is full, so a connection attempt gets no answer) while
// prints are queued for it, and that comes back while the first of them is
// still trying to connect: that print and the ones behind it arrive whole,
// once, in the order asked, and none is told as failed.
TEST_F(ShopMachines, PrintsQueuedForAMachineOutOfReachGoOutWhenItComesBack)
{
    std::uint16_t port = 0;
    const int listening = listenOnLoopbackAddress("127.0.0.141", &port, 0);
    ASSERT_GE(listening, 0);
    const auto closeListening = qScopeGuard([&] { ::close(listening); });
    // A connection nobody accepts fills the queue.
    int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    const auto closeFiller = qScopeGuard([&] {
        if (filler >= 0)
            ::close(filler);
    });
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.141", &to.sin_addr);
    ASSERT_EQ(::connect(filler, reinterpret_cast<sockaddr *>(&to), sizeof to), 0);
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 20000;
    timing.closeGraceMs = 200;
    DataTransmitter::setDefaultTiming(timing);

    PrintingManager manager;
    Rows rows(manager);
    QStringList told;
    QObject::connect(&manager, &PrintingManager::signal_error, &manager, [&](QString, QString text) { told << text; });
    constexpr int kPrints = 4;
    for (int i = 0; i < kPrints; ++i) {
        const QString name = QStringLiteral("Back%1").arg(i);
        queueReadyPrint(manager, name, Machine::SORVEK_VANTA_32, QStringLiteral("127.0.0.141"),
                        {name.toLatin1() + QByteArray(5000, 'x')});
    }
    // The first print tries to connect for a while.
    const auto connecting = [&] {
        return std::any_of(rows.rows.begin(), rows.rows.end(), [](const auto &r) {
            return r.second.messages.contains(QStringLiteral("Connecting to 127.0.0.141."));
        });
    };
    ASSERT_EVENTUALLY(connecting(), 20000);
    // Out of reach for a while longer than its first attempt.
    QTest::qWait(1500);
    for (const auto &[id, row] : rows.rows)
        EXPECT_EQ(row.finishes, 0) << row.name.toStdString() << " ended while its machine was out of reach";

    // Back: it takes the connections waiting and every one after.
    std::vector<std::string> kept;
    std::mutex keptLock;
    std::thread machine([&] {
        for (int c; (c = acceptConnection(listening)) >= 0;) {
            std::string data = readUntilClosed(c);
            std::lock_guard<std::mutex> lock(keptLock);
            kept.push_back(std::move(data));
        }
    });
    ::close(filler);
    filler = -1;
    const auto stopMachine = qScopeGuard([&] {
        ::shutdown(listening, SHUT_RDWR);
        machine.join();
    });
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 60000) << manager.printQueueModelCount() << " rows";
    EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
    ASSERT_EQ(rows.rows.size(), size_t(kPrints));
    for (const auto &[id, row] : rows.rows)
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(), "Finished sending print file.")
            << row.name.toStdString();
    std::vector<std::string> expected;
    for (int i = 0; i < kPrints; ++i)
        expected.push_back("Back" + std::to_string(i) + std::string(5000, 'x'));
    std::lock_guard<std::mutex> lock(keptLock);
    std::vector<std::string> got;
    for (const std::string &data : kept)
        if (!data.empty())
            got.push_back(data);
    EXPECT_TRUE(got == expected) << got.size() << " of " << expected.size() << " arrived as sent";
}
