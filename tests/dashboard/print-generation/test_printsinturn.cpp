// Prints asked for one after another, before the first has gone (Quick Print
// pressed on job after job), to machines of the shop that are particular
// about their connections: one that has room for a single connection and
// closes any other it gets while it serves one or finishes the job it took,
// one that reads a few kilobytes a second (the pages pile up in its small
// buffers and drain far slower than a silent machine would be given), and a
// machine given another one's address while its print is under way. Stored
// jobs are printed by the dashboard's printing manager over private
// databases to listeners of the test on loopback addresses; what each
// machine got is decoded: every print arrives once, whole, in the order
// asked, with its own job's name (and, on the newer series, a job id of its
// own), each print's row ends sent and the machine's history lists it.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/dashboard/print-generation/shopprints.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/mannermachine.h"
#include "tests/support/shopmachine.h"

#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using namespace ShopPrints;

namespace {

// The job id line of a print file of the newer series, empty when it has none.
QString uuidOf(const ShopMachine::Job &job)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(job.data));
    const QStringList lines = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL UUID=")));
    return lines.isEmpty() ? QString() : lines.front().mid(int(qstrlen("@PJL UUID=")));
}

// What a machine of the series keeps of a connection: an LPD job (its
// control file in `controls`), or the raw data of one ended in order.
MannerMachine::Serve serveFor(bool lpd, std::mutex &lock, std::vector<std::string> &controls, size_t step = 65536,
                              std::chrono::milliseconds pause = std::chrono::milliseconds(0))
{
    return [lpd, &lock, &controls, step, pause](int c, int, std::string &kept) {
        if (!lpd)
            return readWholeSlowly(c, step, pause, kept);
        ShopMachine::Job job;
        const bool whole = ShopMachine::serveLpd(c, job, step, pause);
        ::close(c);
        if (whole) {
            kept = job.data;
            std::lock_guard<std::mutex> guard(lock);
            controls.push_back(job.control);
        }
        return whole;
    };
}

// The J line of an LPD control file.
QString controlName(const std::string &control)
{
    for (const QString &line : QString::fromLatin1(QByteArray::fromStdString(control)).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('J')))
            return line.mid(1);
    return QString();
}

// A ready print file of at least `size` bytes in `dir`, its job named
// `name`: its path and its bytes (the path empty when it was not written).
std::pair<QString, QByteArray> writeReadyFile(const QTemporaryDir &dir, const char *name, int size)
{
    QByteArray data = QByteArray("\x1b%-12345X@PJL JOB NAME=") + name + "\r\n";
    while (data.size() < size)
        data += QByteArray(name) + ' ';
    QFile file(dir.filePath(QLatin1String(name) + QStringLiteral(".prn")));
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return {QString(), data};
    return {file.fileName(), data};
}

struct Series {
    const char *name;
    Machine::MachineType type;
    bool lpd;
};

class PrintsInTurn : public ::testing::TestWithParam<Series>
{
protected:
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }
};

// Checks what a machine got against the prints asked of it (job names and
// cut widths in px, a job of several pages once per page), and that every
// row ended sent.
void expectArrivedInTurn(const std::vector<ShopMachine::Job> &jobs, const std::vector<std::string> &controls,
                         const std::vector<std::pair<QString, int>> &asked, const Series &series, const Rows &rows)
{
    QStringList got, expected;
    std::set<QString> uuids;
    for (const auto &[name, width] : asked)
        expected << name;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const Arrived a = arrived(jobs[i]);
        got << a.name;
        SCOPED_TRACE("print " + std::to_string(i + 1) + " " + a.name.toStdString());
        EXPECT_TRUE(a.whole) << a.problems.join('\n').toStdString();
        const auto it = std::find_if(asked.begin(), asked.end(), [&](const auto &p) { return p.first == a.name; });
        ASSERT_NE(it, asked.end()) << "a print not asked for";
        ASSERT_EQ(a.widths.size(), 1u);
        EXPECT_NEAR(a.widths[0], it->second / 96.0, 0.01) << "another job's cut";
        if (series.lpd) {
            ASSERT_LT(i, controls.size());
            // The control file names the job the page belongs to.
            EXPECT_EQ(controlName(controls[i]).toStdString(),
                      a.name.section(QStringLiteral(" p"), 0, 0).toStdString());
        } else {
            const QString uuid = uuidOf(jobs[i]);
            EXPECT_FALSE(uuid.isEmpty());
            EXPECT_TRUE(uuids.insert(uuid).second) << "a job id the machine had before: " << uuid.toStdString();
        }
    }
    EXPECT_EQ(got.join(", ").toStdString(), expected.join(", ").toStdString());
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(), "Finished sending print file.");
        EXPECT_GE(row.finishes, 1);
    }
}

class PrintsInTurnShop : public ::testing::Test
{
protected:
    void TearDown() override { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); }
};

} // namespace

// A machine with room for a single connection, that closes any other it gets
// while it serves one and for a short while after (as it finishes the job it
// took): jobs printed one after another before the first has gone, one of
// them twice, one of two pages, are each taken whole, once, in the order
// asked, with their own names; no connection is turned away and nothing is
// told to the operator; the machine's history lists every print.
TEST_P(PrintsInTurn, AMachineOfOneConnectionGetsEveryPrintAskedInARowWholeInTurn)
{
    const Series series = GetParam();
    std::mutex lock;
    std::vector<std::string> controls;
    MannerMachine machine("127.0.0.193", 0, serveFor(series.lpd, lock, controls), MannerMachine::OneAtATime{30});
    ASSERT_NE(machine.port(), 0) << "cannot listen on 127.0.0.193";
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    timing.connectTimeoutMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
    Destination one{QStringLiteral("One at a time ") + QLatin1String(series.name), series.type,
                    QStringLiteral("127.0.0.193")};
    one.id = addMachine(one);
    ASSERT_GT(one.id, 0);
    const int a = storeJob(QStringLiteral("Turn A"), one, 30, 1, 1, false);
    const int b = storeJob(QStringLiteral("Turn B"), one, 40, 1, 1, false);
    const int c = storeJob(QStringLiteral("Turn C"), one, 50, 2, 1, false);
    ASSERT_TRUE(a > 0 && b > 0 && c > 0);

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    for (const int job : {a, b, a, c, b})
        manager.printJob(job, one.id);
    ASSERT_EVENTUALLY(rows.rows.size() == 5u && manager.printQueueModelCount() == 0, 120000)
        << manager.printQueueModelCount() << " rows";
    QTest::qWait(500); // a print sent twice comes now

    EXPECT_EQ(machine.turnedAway(), 0) << "connections made while the machine served another";
    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors.first().at(1).toString().toStdString());
    std::lock_guard<std::mutex> guard(lock);
    expectArrivedInTurn(machine.jobs(), controls,
                        {{"Turn A", 30}, {"Turn B", 40}, {"Turn A", 30}, {"Turn C p1", 50}, {"Turn C p2", 50},
                         {"Turn B", 40}},
                        series, rows);
    const QString history = jobHistoryOf(one.id);
    EXPECT_EQ(history.count(QStringLiteral("\"Turn A\"")), 2) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Turn B\"")), 2) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Turn C\"")), 1) << history.toStdString();
}


// A machine that reads a few kilobytes a second, with small buffers as a
// machine's network side has: a ready print file of 160 KB (20 s of
// reading), two jobs and one of two pages, asked one after another, each
// arrive whole, once, in the order asked, with its own name; every row ends
// sent and nothing is told; the machine's history lists the jobs' prints.
TEST_P(PrintsInTurn, AMachineThatReadsAFewKilobytesASecondGetsEveryPrintWholeInTurn)
{
    const Series series = GetParam();
    std::mutex lock;
    std::vector<std::string> controls;
    MannerMachine machine(series.lpd ? "127.0.0.196" : "127.0.0.195", 0,
                          serveFor(series.lpd, lock, controls, 2048, std::chrono::milliseconds(250)), 16384);
    ASSERT_NE(machine.port(), 0);
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    DataTransmitter::setDefaultTiming(timing);
    Destination slow{QStringLiteral("Slow reader ") + QLatin1String(series.name), series.type,
                     QLatin1String(series.lpd ? "127.0.0.196" : "127.0.0.195")};
    slow.id = addMachine(slow);
    ASSERT_GT(slow.id, 0);
    const int a = storeJob(QStringLiteral("Slow A"), slow, 60, 1, 1, false);
    const int b = storeJob(QStringLiteral("Slow B"), slow, 70, 1, 1, false);
    const int c = storeJob(QStringLiteral("Slow C"), slow, 80, 2, 1, false);
    ASSERT_TRUE(a > 0 && b > 0 && c > 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray ready = "\x1b%-12345X@PJL JOB NAME=Ready file\r\n";
    for (int i = 0; ready.size() < 160 << 10; ++i)
        ready += QByteArray::number(i) + ' ';
    const QString readyPath = dir.filePath(QStringLiteral("ready.prn"));
    {
        QFile file(readyPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ready) == ready.size());
    }

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    // A ready file goes straight to its machine's line; the jobs are made
    // first.
    ASSERT_TRUE(manager.printFile(slow.id, readyPath));
    manager.printJob(a, slow.id);
    manager.printJob(b, slow.id);
    manager.printJob(c, slow.id);
    ASSERT_EVENTUALLY(rows.rows.size() == 4u && manager.printQueueModelCount() == 0, 180000)
        << manager.printQueueModelCount() << " rows";

    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors.first().at(1).toString().toStdString());
    std::vector<ShopMachine::Job> jobs = machine.jobs();
    std::lock_guard<std::mutex> guard(lock);
    ASSERT_EQ(jobs.size(), 5u);
    EXPECT_TRUE(jobs[0].data == ready.toStdString()) << "the ready print file, " << jobs[0].data.size() << " bytes";
    jobs.erase(jobs.begin());
    if (series.lpd) {
        ASSERT_EQ(controls.size(), 5u);
        EXPECT_EQ(controlName(controls[0]).toStdString(), "FirmwareUpload");
        controls.erase(controls.begin());
    }
    expectArrivedInTurn(jobs, controls, {{"Slow A", 60}, {"Slow B", 70}, {"Slow C p1", 80}, {"Slow C p2", 80}},
                        series, rows);
    const QString history = jobHistoryOf(slow.id);
    for (const char *name : {"\"Slow A\"", "\"Slow B\"", "\"Slow C\""})
        EXPECT_EQ(history.count(QLatin1String(name)), 1) << name << " in " << history.toStdString();
}

// A machine given the address of another machine of the shop, which has room
// for a single connection, while a large print to it is still being sent to
// its old address and a job waits behind that: the print under way goes on
// to the old address and arrives there whole; the waiting job and one asked
// after the change go to the new address, in the order asked, after the
// other machine's own print asked meanwhile; the shared address gets them
// one connection at a time, each whole, none at the old address; each row
// ends sent and names the machine it went to, and nothing is told.
TEST_F(PrintsInTurnShop, AMachineMovedToAnotherOnesAddressWhileItsPrintIsUnderWay)
{
    std::mutex lock;
    std::vector<std::string> controls;
    const Series raw{"Raw", Machine::SORVEK_VANTA_32, false};
    std::unique_ptr<MannerMachine> old, shared;
    for (int attempt = 0; attempt < 10 && !shared; ++attempt) {
        old = std::make_unique<MannerMachine>("127.0.0.197", 0,
                                              serveFor(false, lock, controls, 2048, std::chrono::milliseconds(100)));
        shared = std::make_unique<MannerMachine>("127.0.0.199", old->port(), serveFor(false, lock, controls),
                                                 MannerMachine::OneAtATime{30});
        if (old->port() == 0 || shared->port() != old->port())
            shared.reset();
    }
    ASSERT_TRUE(shared) << "cannot listen on 127.0.0.197 and 127.0.0.199 at one port";
    DataTransmitter::Timing timing;
    timing.port = old->port();
    timing.connectTimeoutMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
    Destination moving{QStringLiteral("Moving laser"), raw.type, QStringLiteral("127.0.0.197")};
    Destination other{QStringLiteral("Other laser"), raw.type, QStringLiteral("127.0.0.199")};
    moving.id = addMachine(moving);
    other.id = addMachine(other);
    ASSERT_TRUE(moving.id > 0 && other.id > 0);
    const int waiting = storeJob(QStringLiteral("Waited"), moving, 30, 1, 1, false);
    const int after = storeJob(QStringLiteral("Asked after"), moving, 40, 1, 1, false);
    const int own = storeJob(QStringLiteral("Its own"), other, 50, 1, 1, false);
    ASSERT_TRUE(waiting > 0 && after > 0 && own > 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray large = "\x1b%-12345X@PJL JOB NAME=Under way\r\n";
    while (large.size() < 96 << 10)
        large += "under way ";
    const QString largePath = dir.filePath(QStringLiteral("large.prn"));
    {
        QFile file(largePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(large) == large.size());
    }

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    ASSERT_TRUE(manager.printFile(moving.id, largePath));
    manager.printJob(waiting, moving.id);
    // The job made and waiting behind the large print, which is under way.
    ASSERT_EVENTUALLY(std::any_of(rows.rows.begin(), rows.rows.end(),
                                  [](const auto &r) {
                                      return r.second.name == QLatin1String("Waited")
                                             && r.second.messages.contains(QStringLiteral("Finished generating print file."));
                                  }),
                      30000);
    ASSERT_EQ(old->connections(), 0) << "the large print ended before the machine was moved";
    ASSERT_TRUE(editMachine(moving.id, {{Machine::KeyIPAddress, QStringLiteral("127.0.0.199")}}));
    manager.printJob(after, moving.id);
    manager.printJob(own, other.id);
    ASSERT_EVENTUALLY(rows.rows.size() == 4u && manager.printQueueModelCount() == 0, 120000)
        << manager.printQueueModelCount() << " rows";
    QTest::qWait(500); // a print sent twice comes now

    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors.first().at(1).toString().toStdString());
    const std::vector<ShopMachine::Job> atOld = old->jobs();
    ASSERT_EQ(atOld.size(), 1u) << "prints at the old address";
    EXPECT_TRUE(atOld[0].data == large.toStdString()) << "the print under way, " << atOld[0].data.size() << " bytes";
    EXPECT_EQ(shared->turnedAway(), 0) << "connections made while the shared address served another";
    std::lock_guard<std::mutex> guard(lock);
    expectArrivedInTurn(shared->jobs(), {}, {{"Its own", 50}, {"Waited", 30}, {"Asked after", 40}}, raw, rows);
    for (const auto &[id, row] : rows.rows)
        EXPECT_EQ(row.machine.toStdString(), row.name == QLatin1String("Its own") ? "Other laser" : "Moving laser")
            << row.name.toStdString();
    const QString history = jobHistoryOf(moving.id);
    EXPECT_EQ(history.count(QStringLiteral("\"Waited\"")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Asked after\"")), 1) << history.toStdString();
    EXPECT_EQ(jobHistoryOf(other.id).count(QStringLiteral("\"Its own\"")), 1) << jobHistoryOf(other.id).toStdString();
}

// Ready print files asked for between stored jobs for the same machine (a
// job printed, a file sent from the machine tab, another job, the camera
// calibration pattern, a job that turns out to have nothing to cut, a last
// file): the machine gets them in the order the operator asked, each whole
// and once, though the files need no making; the job with nothing to cut
// is told and holds up the file asked after it no longer than its making.
TEST_P(PrintsInTurn, ReadyFilesAskedBetweenStoredJobsReachTheMachineInTheOrderAsked)
{
    const Series series = GetParam();
    std::mutex lock;
    std::vector<std::string> controls;
    MannerMachine machine("127.0.0.200", 0, serveFor(series.lpd, lock, controls));
    ASSERT_NE(machine.port(), 0) << "cannot listen on 127.0.0.200";
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    DataTransmitter::setDefaultTiming(timing);
    Destination laser{QStringLiteral("In the order asked ") + QLatin1String(series.name), series.type,
                      QStringLiteral("127.0.0.200")};
    laser.id = addMachine(laser);
    ASSERT_GT(laser.id, 0);
    // Two pages each: their making takes a while.
    const int a = storeJob(QStringLiteral("Asked A"), laser, 30, 2, 1, false);
    const int b = storeJob(QStringLiteral("Asked B"), laser, 40, 2, 1, false);
    // A job whose one process cuts none of its drawing.
    const int empty = addRow(
        QStringLiteral("Jobs"),
        {{QStringLiteral("Name"), QStringLiteral("Nothing to cut")},
         {QStringLiteral("SettingsID"),
          addRow(QStringLiteral("Settings"),
                 {{QStringLiteral("Name"), QString("")},
                  {QStringLiteral("ProcessSettings"),
                   QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                  "vectorSpeed=\"50\"><objects></objects></process></list>")},
                  {QStringLiteral("GlobalSettings"), QString("")}})},
         {QStringLiteral("JobDataID"), addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), cutsOfWidth(50, 1)},
                                                                          {QStringLiteral("OriginalJobData"), QByteArray("")}})},
         {QStringLiteral("MachineTypeAtLastSave"), int(series.type)},
         {QStringLiteral("Version"), QStringLiteral("3.0.0.0")}});
    ASSERT_TRUE(a > 0 && b > 0 && empty > 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto [firstPath, first] = writeReadyFile(dir, "First file", 20000);
    const auto [lastPath, last] = writeReadyFile(dir, "Last file", 30000);
    ASSERT_TRUE(!firstPath.isEmpty() && !lastPath.isEmpty());

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(a, laser.id);
    ASSERT_TRUE(manager.printFile(laser.id, firstPath));
    manager.printJob(b, laser.id);
    ASSERT_TRUE(manager.printSorvekCalibrationFile(laser.id));
    manager.printJob(empty, laser.id);
    ASSERT_TRUE(manager.printFile(laser.id, lastPath));
    ASSERT_EVENTUALLY(rows.rows.size() == 6u && manager.printQueueModelCount() == 0, 120000)
        << manager.printQueueModelCount() << " rows";
    QTest::qWait(300); // a print sent twice comes now

    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.first().at(1).toString().contains(QStringLiteral("turned off or empty")))
        << errors.first().at(1).toString().toStdString();
    // The pattern goes as it is kept among the program's resources.
    QFile pattern(QStringLiteral(":LensCamCalib.prn"));
    ASSERT_TRUE(pattern.open(QIODevice::ReadOnly));
    const std::string calibration = pattern.readAll().toStdString();
    QStringList got, problems;
    for (const ShopMachine::Job &job : machine.jobs()) {
        if (job.data == first.toStdString() || job.data == last.toStdString() || job.data == calibration) {
            got << (job.data == first.toStdString()  ? QStringLiteral("First file")
                    : job.data == last.toStdString() ? QStringLiteral("Last file")
                                                     : QStringLiteral("Calibration pattern"));
            continue;
        }
        const Arrived arrivedJob = arrived(job);
        got << arrivedJob.name;
        if (!arrivedJob.whole)
            problems << arrivedJob.name + QStringLiteral(": ") + arrivedJob.problems.join(QStringLiteral(", "));
    }
    EXPECT_EQ(got.join(QStringLiteral(", ")).toStdString(),
              "Asked A p1, Asked A p2, First file, Asked B p1, Asked B p2, Calibration pattern, Last file");
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    if (series.lpd) {
        std::lock_guard<std::mutex> guard(lock);
        QStringList names;
        for (const std::string &control : controls)
            names << controlName(control);
        EXPECT_EQ(names.join(QStringLiteral(", ")).toStdString(),
                  "Asked A, Asked A, FirmwareUpload, Asked B, Asked B, LensCamCalib, FirmwareUpload");
    }
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(),
                  row.name == QLatin1String("Nothing to cut") ? "Job was aborted."
                                                              : "Finished sending print file.");
        EXPECT_GE(row.finishes, 1);
    }
    const QString history = jobHistoryOf(laser.id);
    EXPECT_EQ(history.count(QStringLiteral("\"Asked A\"")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Asked B\"")), 1) << history.toStdString();
}

// A firmware file and the camera calibration pattern sent to a machine that
// loses its network a little way into each (it resets the connection): each
// is told once as not sent to it, naming the file and the machine, its row
// ends in an error, and the machine keeps nothing of either. Sent again,
// both arrive whole, once, in the order asked.
TEST_P(PrintsInTurn, FirmwareAndCalibrationDroppedMidWayAreToldNotSentAndGoWholeWhenSentAgain)
{
    const Series series = GetParam();
    ShopMachine machine("127.0.0.102", 0, series.lpd);
    ASSERT_NE(machine.port(), 0) << "cannot listen on 127.0.0.102";
    machine.dropNext(2, 4096, true);
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    timing.connectTimeoutMs = 5000;
    timing.closeGraceMs = 5000;
    DataTransmitter::setDefaultTiming(timing);
    Destination laser{QStringLiteral("Dropping ") + QLatin1String(series.name), series.type,
                      QStringLiteral("127.0.0.102")};
    laser.id = addMachine(laser);
    ASSERT_GT(laser.id, 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto [firmwarePath, firmware] = writeReadyFile(dir, "Firmware", 300000);
    ASSERT_FALSE(firmwarePath.isEmpty());
    QFile pattern(QStringLiteral(":LensCamCalib.prn"));
    ASSERT_TRUE(pattern.open(QIODevice::ReadOnly));
    const std::string calibration = pattern.readAll().toStdString();

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    ASSERT_TRUE(manager.printFirmwareFile(laser.id, firmwarePath));
    ASSERT_TRUE(manager.printSorvekCalibrationFile(laser.id));
    ASSERT_EVENTUALLY(rows.rows.size() == 2u && manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(500); // a late word of success would come now
    QStringList told;
    for (const auto &e : errors)
        told << e.at(1).toString();
    ASSERT_EQ(errors.count(), 2) << told.join(" | ").toStdString();
    const QString where = QStringLiteral(" was sent to \"%1\" (127.0.0.102).").arg(laser.name);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Not all of the print \"FirmwareUpload\"") + where))
        << told[0].toStdString();
    EXPECT_TRUE(told[1].startsWith(QStringLiteral("Not all of the print \"LensCamCalib\"") + where))
        << told[1].toStdString();
    EXPECT_TRUE(machine.jobs().empty()) << machine.jobs().size() << " kept";
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(), "An error occured.");
    }

    ASSERT_TRUE(manager.printFirmwareFile(laser.id, firmwarePath));
    ASSERT_TRUE(manager.printSorvekCalibrationFile(laser.id));
    ASSERT_TRUE(machine.waitForJobs(2, std::chrono::seconds(60)));
    ASSERT_EVENTUALLY(rows.rows.size() == 4u && manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(1000); // a print arriving twice would come now
    EXPECT_EQ(errors.count(), 2) << errors.last().at(1).toString().toStdString();
    const std::vector<ShopMachine::Job> jobs = machine.jobs();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[0].data == firmware.toStdString()) << jobs[0].data.size() << " bytes for " << firmware.size();
    EXPECT_TRUE(jobs[1].data == calibration) << jobs[1].data.size() << " bytes for " << calibration.size();
}

// A print of six pages to a machine that reads slowly, with a pause between
// pages set in the service file, and a print asked after it: the machine
// gets each page whole, as a job of its own, once and in page order, the
// pause taken before each page after the first, then the print asked
// after; every row ends sent and nothing is told.
TEST_P(PrintsInTurn, PagesOfAPrintToASlowMachineArriveWholeOnceInPageOrder)
{
    const Series series = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QFile ini(folder.filePath(QStringLiteral("debug.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nmulti_page_network_delay=300\n");
    }
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    std::mutex lock;
    std::vector<std::string> controls;
    MannerMachine machine("127.0.0.164", 0, serveFor(series.lpd, lock, controls, 512, std::chrono::milliseconds(40)),
                          16384);
    ASSERT_NE(machine.port(), 0) << "cannot listen on 127.0.0.164";
    DataTransmitter::Timing timing;
    timing.port = machine.port();
    DataTransmitter::setDefaultTiming(timing);
    Destination slow{QStringLiteral("Slow pages ") + QLatin1String(series.name), series.type,
                     QStringLiteral("127.0.0.164")};
    slow.id = addMachine(slow);
    ASSERT_GT(slow.id, 0);
    const int paged = storeJob(QStringLiteral("Paged"), slow, 30, 6, 1, false);
    const int after = storeJob(QStringLiteral("After"), slow, 60, 1, 1, false);
    ASSERT_TRUE(paged > 0 && after > 0);

    LogCapture log;
    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    manager.printJob(paged, slow.id);
    manager.printJob(after, slow.id);
    ASSERT_EVENTUALLY(rows.rows.size() == 2u && manager.printQueueModelCount() == 0, 180000)
        << manager.printQueueModelCount() << " rows";
    QTest::qWait(500); // a page sent twice comes now

    EXPECT_EQ(errors.count(), 0) << (errors.isEmpty() ? std::string() : errors.first().at(1).toString().toStdString());
    std::lock_guard<std::mutex> guard(lock);
    expectArrivedInTurn(machine.jobs(), controls,
                        {{"Paged p1", 30}, {"Paged p2", 30}, {"Paged p3", 30}, {"Paged p4", 30}, {"Paged p5", 30},
                         {"Paged p6", 30}, {"After", 60}},
                        series, rows);
    EXPECT_EQ(log.count(QStringLiteral("Pausing between sending pages: 300 ms")), 5)
        << log.lines().filter(QStringLiteral("Pausing")).join('\n').toStdString();
    const auto paged_row = std::find_if(rows.rows.begin(), rows.rows.end(),
                                        [](const auto &r) { return r.second.name == QLatin1String("Paged"); });
    ASSERT_NE(paged_row, rows.rows.end());
    // The row went through the pages in order.
    QStringList pages;
    for (const QString &message : paged_row->second.messages)
        if (message.startsWith(QStringLiteral("Printing page ")) && !pages.contains(message.section('\n', 0, 0)))
            pages << message.section('\n', 0, 0);
    EXPECT_EQ(pages.join(QStringLiteral(", ")).toStdString(),
              "Printing page 1 of 6, Printing page 2 of 6, Printing page 3 of 6, Printing page 4 of 6, "
              "Printing page 5 of 6, Printing page 6 of 6");
}

// A machine restarted in the middle of a print: it takes the LPD steps and
// part of the print file, then goes (its connection and its listening end
// with it) and comes back at its address. The broken print is told once, by
// its name, and its row ends in the error; the machine that came back does
// not get it again; the prints asked for once it is back arrive whole,
// once, in order, and only they are in the machine's history.
TEST_P(PrintsInTurn, AMachineRestartedInTheMiddleOfAPrintGetsTheNextPrintsWholeOnce)
{
    const Series series = GetParam();
    std::uint16_t port = 0;
    const int before = listenOnLoopbackAddress("127.0.0.165", &port, 4, 65536);
    ASSERT_GE(before, 0) << "cannot listen on 127.0.0.165";
    std::atomic<size_t> partial{0};
    std::thread restarting([&] {
        const int c = acceptConnection(before);
        if (c >= 0) {
            std::string line, control;
            bool ok = true;
            for (int step = 0; series.lpd && ok && step < 4; ++step) {
                ok = step == 2 ? ShopMachine::readExactly(c, control, std::stoul(line.substr(1)) + 1)
                               : ShopMachine::readLine(c, line);
                const char zero = 0;
                ok = ok && ::write(c, &zero, 1) == 1;
            }
            std::string got;
            char buf[8192];
            while (ok && got.size() < (256u << 10)) {
                pollfd p{c, POLLIN, 0};
                const ssize_t r = ::poll(&p, 1, 20000) > 0 ? ::read(c, buf, sizeof buf) : -1;
                if (r <= 0)
                    break;
                got.append(buf, size_t(r));
            }
            partial = got.size();
            ::close(c);
        }
        ::close(before);
    });
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 5000;
    timing.closeGraceMs = 1000;
    DataTransmitter::setDefaultTiming(timing);
    Destination laser{QStringLiteral("Restarted ") + QLatin1String(series.name), series.type,
                      QStringLiteral("127.0.0.165")};
    laser.id = addMachine(laser);
    ASSERT_GT(laser.id, 0);
    const int next = storeJob(QStringLiteral("Next"), laser, 40, 1, 1, false);
    const int then = storeJob(QStringLiteral("Then"), laser, 50, 2, 1, false);
    ASSERT_TRUE(next > 0 && then > 0);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString largePath = writeReadyFile(dir, "Broken", 4 << 20).first;
    ASSERT_FALSE(largePath.isEmpty());

    PrintingManager manager;
    Rows rows(manager);
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    ASSERT_TRUE(manager.printFile(laser.id, largePath));
    ASSERT_EVENTUALLY(rows.rows.size() == 1u && manager.printQueueModelCount() == 0, 60000);
    restarting.join();
    EXPECT_GT(partial.load(), 0u);
    ASSERT_EQ(errors.count(), 1);
    EXPECT_TRUE(errors.first().at(1).toString().startsWith(
        QStringLiteral("Not all of the print \"FirmwareUpload\" was sent to \"%1\" (127.0.0.165).").arg(laser.name)))
        << errors.first().at(1).toString().toStdString();

    // Back at its address and port.
    std::mutex lock;
    std::vector<std::string> controls;
    MannerMachine back("127.0.0.165", port, serveFor(series.lpd, lock, controls));
    ASSERT_EQ(back.port(), port);
    manager.printJob(next, laser.id);
    manager.printJob(then, laser.id);
    ASSERT_EVENTUALLY(rows.rows.size() == 3u && manager.printQueueModelCount() == 0, 60000);
    QTest::qWait(1000); // a print arriving twice would come now

    EXPECT_EQ(errors.count(), 1) << errors.last().at(1).toString().toStdString();
    std::lock_guard<std::mutex> guard(lock);
    for (const auto &[id, row] : rows.rows) {
        SCOPED_TRACE((row.name + QStringLiteral(": ") + row.messages.join(QStringLiteral(" | "))).toStdString());
        EXPECT_EQ(row.messages.value(row.messages.size() - 1).toStdString(),
                  row.name == QLatin1String("FirmwareUpload") ? "An error occured." : "Finished sending print file.");
    }
    QStringList got;
    for (const ShopMachine::Job &job : back.jobs()) {
        const Arrived a = arrived(job);
        got << a.name;
        EXPECT_TRUE(a.whole) << a.name.toStdString() << ": " << a.problems.join('\n').toStdString();
    }
    EXPECT_EQ(got.join(QStringLiteral(", ")).toStdString(), "Next, Then p1, Then p2");
    if (series.lpd) {
        QStringList names;
        for (const std::string &control : controls)
            names << controlName(control);
        EXPECT_EQ(names.join(QStringLiteral(", ")).toStdString(), "Next, Then, Then");
    }
    const QString history = jobHistoryOf(laser.id);
    EXPECT_EQ(history.count(QStringLiteral("\"Next\"")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"Then\"")), 1) << history.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Series, PrintsInTurn,
                         ::testing::Values(Series{"Raw", Machine::SORVEK_VANTA_32, false},
                                           Series{"Lpd", Machine::SORVEK_32, true}),
                         [](const auto &info) { return std::string(info.param.name); });
