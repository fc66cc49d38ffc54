// The dashboard ending while prints wait in its print queue or are on their
// way to a machine, the way the operator's session ends it, and a print it
// cannot make among prints it sends: the real
// program, headless, in this test's private folders, its prints asked for
// by a job manager's link on its per-user socket and its machines TCP
// listeners of the test on loopback addresses of their own. What each
// machine took whole is checked, and what the operator was told.
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/dashboardprogram.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/mannermachine.h"
#include "tests/support/processreadings.h"
#include "tests/support/serverhammer.h"
#include "tests/support/shopmachine.h"
#include "tests/support/testprograms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace DashboardProgram;

// A print file as large as `bytes`: a machine with a small buffer that
// reads nothing keeps it on the way.
QString bigPrintFile(const QTemporaryDir &dir, const QString &name, int bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray chunk(1 << 20, 'x');
    for (int i = 0; i < bytes / chunk.size(); ++i)
        f.write(chunk);
    return path;
}

// The built-in calibration print file as the build made it.
std::string calibrationPrint()
{
    QFile f(binary(QStringLiteral("dashboard/LensCamCalib.prn")));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(no calibration print file)");
}

class DashboardEndingPrints : public ::testing::TestWithParam<int>
{
};

// Each message box's text in a dashboard's log, up to the next line of the
// log (its automatic answer, here).
QStringList messageBoxesIn(const QString &log)
{
    QStringList told;
    const QRegularExpression box(QStringLiteral("Error message recieved:(.*?)(?=\n\\(|\nMessage answered|$)"),
                                 QRegularExpression::DotMatchesEverythingOption);
    for (auto it = box.globalMatch(log); it.hasNext();)
        told << it.next().captured(1).simplified();
    return told;
}

} // namespace

// Three large prints for a machine that takes the first one's connection and
// reads nothing, a calibration print for another machine; a second
// dashboard started meanwhile hands over and ends. Then the dashboard is
// ended (logout's SIGTERM, Ctrl+C's SIGINT): the end waits a while for the
// prints, then the print under way is given up with its connection reset,
// so that the held machine, let go afterwards, takes no part of it for a
// whole print; none of them is sent once the program has ended (they went
// one by one to the machine, unseen and unrecorded, keeping the ended
// program alive for minutes); the log names every print not sent, and the
// operator is told of them in one message, not in a message box each.
// Started again, the dashboard tells the job manager's link that its print
// queue is empty, sends nothing of the old queue, and a print asked for at
// once arrives.
TEST_P(DashboardEndingPrints, PrintsQueuedBehindAHeldPrintAreNotSentOnceTheDashboardEnds)
{
    ShopMachine held("127.0.0.131", 515, false, true);
    ShopMachine other("127.0.0.132", 515, false);
    if (held.port() == 0 || other.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.131 and 127.0.0.132 at the machines' port 515";
    QTemporaryDir files;
    const QString big = bigPrintFile(files, QStringLiteral("big.prn"), 24 << 20);
    ASSERT_FALSE(big.isEmpty());

    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int heldId = addMachine(QStringLiteral("Held laser"), 12, QStringLiteral("127.0.0.131"));
    const int otherId = addMachine(QStringLiteral("Other laser"), 12, QStringLiteral("127.0.0.132"));
    ASSERT_GT(otherId, heldId);
    int bigPrints = 0;
    {
        JobManagerLink jm;
        ASSERT_TRUE(jm.isConnected());
        jm.send(19); // the machine list changed: read again before the prints
        for (int i = 0; i < 3; ++i)
            jm.send(10, {heldId, big});
        jm.send(9, {otherId});
        ASSERT_EVENTUALLY(held.connections() >= 1 && other.jobs().size() == 1, 60000)
            << dashboard.console().right(4000).toStdString();
        ASSERT_EVENTUALLY((bigPrints = dashboard.console().count("Print File")) == 3, 30000);
        ASSERT_TRUE(other.jobs().front().data == calibrationPrint());
        // Three prints wait (or are sent) for the held machine.
        ASSERT_EVENTUALLY(jm.printQueueCount() == 3, 30000) << jm.printQueueCount();

        // A second start hands over to the running dashboard and ends; the
        // queue stays as it is.
        ChildProcess second;
        second.setProcessChannelMode(QProcess::ForwardedChannels);
        second.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        ChildProcesses::start(second, dashboardProgram(), {QStringLiteral("--ignore-opengl"), QStringLiteral("--hide")});
        ASSERT_TRUE(second.waitForFinished(120000));
        EXPECT_EQ(dashboard.process().state(), QProcess::Running);
        EXPECT_EQ(jm.printQueueCount(), 3);

        ASSERT_EQ(::kill(pid_t(dashboard.pid()), GetParam()), 0);
        ASSERT_TRUE(dashboard.process().waitForFinished(240000));
    }
    const QByteArray all = dashboard.console();
    const QByteArray log = all.mid(all.indexOf("Received signal"));
    EXPECT_TRUE(log.contains("End Program 0")) << log.right(4000).toStdString();
    // Let go now, the held machine reads what reached it: a reset, no print.
    held.letGo();
    other.letGo();
    QTest::qWait(3000);
    // (A machine silent for 30 s fails its print, and the next one is sent:
    // that may come before the end, or while the end waits for the prints.)
    const int connectionsAtEnd = held.connections();
    EXPECT_LE(connectionsAtEnd, 3);
    EXPECT_TRUE(held.jobs().empty()) << "the held machine took a print whole";
    // Each print not sent is named: the one given up, and the two that waited.
    EXPECT_EQ(log.count("Not sent, the program is ending: FirmwareUpload_"), 3) << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("Print Error (the program is ending): Not all of the print \"FirmwareUpload\" was sent to \"Held laser\" (127.0.0.131)."))
        << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("Error message recieved")) << "a message box held up the end";
    EXPECT_EQ(log.count("They were not sent; print them again:"), 1) << log.right(4000).toStdString();
    // Every row ended once: the three of the held machine, the calibration's.
    std::map<QString, int> ended;
    const QRegularExpression row(QStringLiteral("Removed print queue item: \"([^\"]+)\""));
    for (auto it = row.globalMatch(QString::fromLocal8Bit(all)); it.hasNext();)
        ++ended[it.next().captured(1)];
    EXPECT_EQ(ended.size(), 4u);
    for (const auto &[id, times] : ended)
        EXPECT_EQ(times, 1) << id.toStdString();

    // Started again: an empty queue, nothing of the old one sent, and a
    // print asked for at once arrives.
    Dashboard again;
    ASSERT_TRUE(again.start()) << again.console().toStdString();
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(9, {otherId});
    ASSERT_EVENTUALLY(other.jobs().size() == 2, 60000) << again.console().right(4000).toStdString();
    EXPECT_TRUE(other.jobs().back().data == calibrationPrint());
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0, 30000) << jm.printQueueCount();
    EXPECT_EQ(held.connections(), connectionsAtEnd);
    EXPECT_FALSE(again.console().contains("Print File"));
    ::kill(pid_t(again.pid()), SIGTERM);
    ASSERT_TRUE(again.process().waitForFinished(60000));
}

INSTANTIATE_TEST_SUITE_P(Signals, DashboardEndingPrints, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "Logout" : "CtrlC");
                         });

// The dashboard killed (no end of its own) while three prints wait for a
// machine that reads nothing: they are lost with it, and the job manager,
// which loses its link, says so in the message it ends with.
TEST(DashboardKilledWithPrintsQueued, TheJobManagerTellsThatThePrintsMayNotHaveBeenSent)
{
    ShopMachine held("127.0.0.133", 515, false, true);
    if (held.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.133 at the machines' port 515";
    QTemporaryDir files;
    const QString big = bigPrintFile(files, QStringLiteral("big.prn"), 24 << 20);
    const auto endJobManager = qScopeGuard([] {
        for (const qint64 pid : processesOf(jobManagerProgram()))
            ::kill(pid_t(pid), SIGKILL);
    });
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start({QStringLiteral("--open-jm")})) << dashboard.console().toStdString();
    const int heldId = addMachine(QStringLiteral("Held laser"), 12, QStringLiteral("127.0.0.133"));
    JobManagerLink link;
    ASSERT_TRUE(link.isConnected());
    // Each link made is told the count: the job manager's made after this one.
    ASSERT_EVENTUALLY(link.count(15) >= 2 && processesOf(jobManagerProgram()).size() == 1, 120000)
        << dashboard.console().right(3000).toStdString();
    link.send(19);
    for (int i = 0; i < 3; ++i)
        link.send(10, {heldId, big});
    ASSERT_EVENTUALLY(link.printQueueCount() == 3 && held.connections() == 1, 60000)
        << dashboard.console().right(3000).toStdString();

    dashboard.process().kill();
    ASSERT_TRUE(dashboard.process().waitForFinished(30000));
    ASSERT_EVENTUALLY(processesOf(jobManagerProgram()).isEmpty(), 120000);
    const QString logs = jobManagerLogs();
    EXPECT_TRUE(logs.contains(QStringLiteral("Communication Link Error"))) << logs.right(3000).toStdString();
    EXPECT_TRUE(logs.contains(QStringLiteral("The print queue of the Talvex Dashboard held 3 print(s), which may not "
                                             "have been sent.")))
        << logs.right(3000).toStdString();
    held.letGo();
}

// An LPD machine of the older series that takes the whole data file and
// never answers it (its print still comes: such machines exist, and a
// print whose data they took counts as sent), at `address` on the
// machines' port. Keeps the data file of each print it took whole, and
// whether the sender ended that connection in order.
class SilentAfterDataMachine
{
public:
    explicit SilentAfterDataMachine(const char *address)
        : m_machine(address, 515, [this](int c, int, std::string &kept) { return serve(c, kept); }, 0)
    {
    }
    std::uint16_t port() const { return m_machine.port(); }
    std::vector<ShopMachine::Job> jobs() { return m_machine.jobs(); }
    bool tookData() const { return m_tookData; }
    int endedInOrder() const { return m_inOrder; }

private:
    bool serve(int c, std::string &kept)
    {
        const auto ack = [c] { return ::write(c, "", 1) == 1; };
        std::string line, control;
        bool ok = ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0 && ack()
                  && ShopMachine::readLine(c, line) && line.rfind("\x02", 0) == 0 && ack();
        const size_t controlSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && ShopMachine::readExactly(c, control, controlSize + 1) && ack()
             && ShopMachine::readLine(c, line) && line.rfind("\x03", 0) == 0 && ack();
        const size_t dataSize = ok ? std::stoul(line.substr(1)) : 0;
        ok = ok && ShopMachine::readExactly(c, kept, dataSize);
        m_tookData = m_tookData || ok;
        // No answer; the connection is read until the sender ends it.
        char b[256];
        ssize_t r;
        for (;;) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 120000) <= 0) {
                r = -1;
                break;
            }
            if ((r = ::read(c, b, sizeof b)) <= 0 && !(r < 0 && errno == EINTR))
                break;
        }
        if (ok && r == 0)
            ++m_inOrder;
        ::close(c);
        return ok;
    }
    std::atomic<bool> m_tookData{false};
    std::atomic<int> m_inOrder{0};
    MannerMachine m_machine;
};

// The dashboard ended (logout's SIGTERM) while its print to an LPD machine
// that never answers the data file waits for that answer: the machine has
// the whole print. The end's bound passes and what is still on its way is
// given up, but this print was delivered: it is not named as not sent (nor
// answered so to the job manager), and its connection ends in order.
// Before, it was reset and the operator was told to print it again, which
// the machine then printed a second time.
TEST(DashboardEndingGivingUp, APrintWhoseDataTheMachineTookIsNotToldAsNotSent)
{
    SilentAfterDataMachine machine("127.0.0.137");
    if (machine.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.137 at the machines' port 515";
    QTemporaryDir files;
    QFile file(files.filePath(QStringLiteral("ready.prn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray data = "@PJL JOB NAME=\"Taken\"\n" + QByteArray(200 * 1024, 'p') + "@PJL EOJ\n";
    file.write(data);
    file.close();

    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int id = addMachine(QStringLiteral("Quiet LPD laser"), 2 /* an LPD series */, QStringLiteral("127.0.0.137"));
    ASSERT_GT(id, 0);
    {
        JobManagerLink jm;
        ASSERT_TRUE(jm.isConnected());
        jm.send(19);
        jm.send(10, {id, file.fileName()});
        ASSERT_EVENTUALLY(machine.tookData(), 60000) << dashboard.console().right(4000).toStdString();
        ASSERT_EQ(::kill(pid_t(dashboard.pid()), SIGTERM), 0);
        ASSERT_TRUE(dashboard.process().waitForFinished(240000));
        QTest::qWait(1000); // what the link got before it closed is read
        EXPECT_EQ(jm.count(14), 0) << "the job manager was told that the print was not sent";
    }
    const QByteArray all = dashboard.console();
    const QByteArray log = all.mid(all.indexOf("Received signal"));
    EXPECT_TRUE(log.contains("End Program 0")) << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("Prints not sent in time as the program ends")) << "the end did not give up: "
                                                                              << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("Not sent, the program is ending: FirmwareUpload_")) << log.right(4000).toStdString();
    EXPECT_FALSE(log.contains("They were not sent")) << log.right(4000).toStdString();
    ASSERT_EVENTUALLY(machine.jobs().size() == 1, 30000);
    EXPECT_TRUE(machine.jobs().front().data == data.toStdString());
    EXPECT_EQ(machine.endedInOrder(), 1) << "the connection of the print delivered was reset";
}

namespace {

// A galvo job stored as the job manager stores it, last saved for a field of
// `field` inches, of that drawing and those processes.
} // namespace

// A galvo of 4 inches asked by the job manager's link for three prints in a
// row: a job laid out near the far corner of a 6 inch field between two that
// fit. The one off the field is told to the operator once, as a print that
// was not sent, and is not recorded; the galvo gets the other two whole, in
// order, and only them.
TEST(DashboardPrintNotMade, APrintOffTheGalvosFieldIsToldOnceAndTheNextOneArrives)
{
    ShopMachine galvo("127.0.0.133", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.133 at the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = addGalvo(QStringLiteral("127.0.0.133"));
    ASSERT_GT(galvoId, 0);
    const int first = storeGalvoJob(QStringLiteral("First"), 4, QPointF(1, 1));
    const int off = storeGalvoJob(QStringLiteral("Off the field"), 6, QPointF(5, 5));
    const int last = storeGalvoJob(QStringLiteral("Last"), 6, QPointF(2.5, 3));
    for (const int id : {first, off, last})
        ASSERT_GT(id, 0);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    for (const int job : {first, off, last})
        jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(galvo.jobs().size() >= 2, 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(dashboard.console().count("Removed print queue item:") >= 3, 30000)
        << dashboard.console().right(4000).toStdString();
    QTest::qWait(2000); // a print arriving late or twice would come now
    const QByteArray log = dashboard.console();

    QStringList names;
    for (const auto &job : galvo.jobs()) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("@PJL JOB NAME=([^\r\n]*)")).match(QString::fromStdString(job.data));
        names << m.captured(1);
        EXPECT_NE(job.data.find("@PJL EOJ"), std::string::npos) << m.captured(1).toStdString() << " cut short";
    }
    EXPECT_EQ(names, (QStringList{"First", "Last"})) << log.right(4000).toStdString();
    // The message names the print's job.
    EXPECT_EQ(log.count("Error message recieved: Print Generation Error Off the field: This job does not fit on the "
                        "machine bed."),
              1)
        << log.right(4000).toStdString();
    EXPECT_EQ(log.count("Error message recieved:"), 1) << log.right(4000).toStdString();
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(galvoId));
    EXPECT_FALSE(history.contains(QStringLiteral("Off the field"))) << history.toStdString();
    EXPECT_TRUE(history.contains(QStringLiteral("\"Last\""))) << history.toStdString();
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
}

// Two jobs to remove once printed, to a galvo that takes nothing of the
// first print until the test lets it. Meanwhile the operator turns "delete
// after print" off for the first job: it is kept, whole, once its print has
// gone; the second goes with its settings (those of its print too) and its
// drawing.
TEST(DashboardDeleteAfterPrint, AJobGoesWholeOnceSentUnlessTheOperatorKeptItMeanwhile)
{
    std::atomic<int> accepted{0};
    std::atomic<bool> open{false};
    const auto held = [&](int c, int, std::string &kept) {
        ++accepted;
        for (int i = 0; i < 6000 && !open; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), kept);
    };
    // A small receive buffer: most of a print stays unacknowledged until the
    // galvo reads, so the print is on its way, not sent.
    MannerMachine galvo("127.0.0.144", 515, held, 2048);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.144 at the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = addGalvo(QStringLiteral("127.0.0.144"));
    ASSERT_GT(galvoId, 0);
    // Some hundred cuts: a print far larger than what the galvo's buffer holds.
    const auto [svg, processes] = manyCuts();
    const int kept = storeGalvoJob(QStringLiteral("Kept"), 4, svg, processes);
    const int goes = storeGalvoJob(QStringLiteral("Goes"), 4, svg, processes);
    ASSERT_GT(kept, 0);
    ASSERT_GT(goes, 0);
    sql(QStringLiteral("UPDATE Jobs SET DeleteAfterPrint = 1 WHERE ID IN (%1, %2)").arg(kept).arg(goes));
    const QString goesData = sql(QStringLiteral("SELECT JobDataID FROM Jobs WHERE ID = %1").arg(goes));
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    for (const int job : {kept, goes})
        jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(accepted >= 1, 120000) << dashboard.console().right(4000).toStdString();
    sql(QStringLiteral("UPDATE Jobs SET DeleteAfterPrint = 0 WHERE ID = %1").arg(kept));
    open = true;
    ASSERT_EVENTUALLY(galvo.jobs().size() >= 2, 120000) << dashboard.console().right(4000).toStdString();
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(goes)) == "0", 30000)
        << dashboard.console().right(4000).toStdString();
    QTest::qWait(2000); // a late removal would come now
    const QString log = QString::fromUtf8(dashboard.console().right(4000));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(kept)), "1") << log.toStdString();
    // The kept job still opens: its settings and drawing are there.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID JOIN JobData d "
                                 "ON d.ID = j.JobDataID WHERE j.ID = %1")
                      .arg(kept)),
              "1");
    // Nothing of the job that went is left: no settings row holds its
    // print's or its own process list beyond the kept job's, and no drawing.
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM JobData WHERE ID = %1").arg(goesData)), "0");
    const QString keptSettings = sql(QStringLiteral("SELECT SettingsID || ',' || IFNULL(SettingsHistory, '') FROM Jobs "
                                                    "WHERE ID = %1")
                                         .arg(kept));
    const int keptRows = 1 + keptSettings.count(QStringLiteral("<element "));
    EXPECT_LE(sql(QStringLiteral("SELECT COUNT(*) FROM Settings WHERE ProcessSettings = '%1'").arg(processes)).toInt(),
              keptRows)
        << keptSettings.toStdString();
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
}

namespace {

// A print whose one step takes minutes: its drawing, its processes and what
// the dashboard logs as the step begins.
struct LongStep {
    const char *name;
    QString svg, processes;
    QByteArray begins;
};

// 2000 small squares cut 100 times each, their travel sorted: 200000 paths
// ordered nearest end first (`sort` 2; the squares on one spot, every end as
// near as every other, which no index of the ends shortens), or inside out
// (1: each path's containers found among all the others first).
LongStep longSort(int sort)
{
    QString rects, objects;
    for (int i = 0; i < 2000; ++i) {
        rects += QStringLiteral("<rect id=\"r%1\" x=\"%2\" y=\"%3\" width=\"4\" height=\"4\" fill=\"none\" "
                                "stroke=\"#000000\" stroke-width=\"1\"/>")
                     .arg(i)
                     .arg(sort == 2 ? 40 : 8 + (i % 50) * 7)
                     .arg(sort == 2 ? 40 : 8 + (i / 50) * 7);
        objects += QStringLiteral("<object id=\"r%1\"/>").arg(i);
    }
    return {sort == 2 ? "NearestEndSortOfACut" : "InsideOutSortOfACut",
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" "
                           "viewBox=\"0 0 384 384\"><pageSet><page x=\"0\" y=\"0\">%1</page></pageSet></svg>")
                .arg(rects),
            QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"100\" optimizeVectorPasses=\"1\" "
                           "vectorSort=\"%1\" vectorSpeed=\"50\"><objects><processPage page=\"0\">%2</processPage>"
                           "</objects></process></list>")
                .arg(sort)
                .arg(objects),
            sort == 2 ? "Sort Optimize" : "Sort Inside Out"};
}

// 400 filled squares hatched in 2000 passes, each shape on its own: 800000
// hatch line paths put in travel order, every pass of a shape as near as
// every other.
LongStep longHatchOrder()
{
    QString rects, objects;
    for (int i = 0; i < 400; ++i) {
        rects += QStringLiteral("<rect id=\"r%1\" x=\"%2\" y=\"%3\" width=\"6\" height=\"6\" fill=\"#000000\"/>")
                     .arg(i)
                     .arg(10 + (i % 20) * 12)
                     .arg(10 + (i / 20) * 12);
        objects += QStringLiteral("<object id=\"r%1\"/>").arg(i);
    }
    const QString hatch =
        QStringLiteral("<list><hatch name=\"s\" style=\"2\" spacing=\"0.02\" angle=\"0\" passes=\"2000\"/></list>");
    return {"HatchOrderOfManyPasses",
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" "
                           "viewBox=\"0 0 384 384\"><pageSet><page x=\"0\" y=\"0\">%1</page></pageSet></svg>")
                .arg(rects),
            QStringLiteral("<list><process processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"1\" "
                           "isolateHatchShapes=\"1\" hatches=\"%1\"><objects><processPage page=\"0\">%2</processPage>"
                           "</objects></process></list>")
                .arg(hatch.toHtmlEscaped(), objects),
            "Ordering hatch lines"};
}

class DashboardEndingWhileGenerating : public ::testing::TestWithParam<LongStep>
{
};

} // namespace

// The dashboard ended while a print's step that takes minutes runs (the
// travel sort of a cut of many thousand paths, the order of a hatch of many
// passes): the step is given up and
// the program ends; the print is
// named in the log as not sent, shows no message box, reaches no machine
// and is not in the machine's job history.
TEST_P(DashboardEndingWhileGenerating, ALongStepIsGivenUpAndTheProgramEnds)
{
    const LongStep &step = GetParam();
    ShopMachine galvo("127.0.0.134", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.134 at the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int galvoId = addGalvo(QStringLiteral("127.0.0.134"));
    ASSERT_GT(galvoId, 0);
    const int job = storeGalvoJob(QStringLiteral("Many squares"), 4, step.svg, step.processes);
    ASSERT_GT(job, 0);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    jm.send(8, {job, galvoId, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(dashboard.console().contains(step.begins), 180000)
        << dashboard.console().right(4000).toStdString();

    ASSERT_EQ(::kill(pid_t(dashboard.pid()), SIGTERM), 0);
    ASSERT_TRUE(dashboard.process().waitForFinished(120000))
        << "the program's end waits for the step: " << dashboard.console().right(3000).toStdString();
    const QByteArray all = dashboard.console();
    const QByteArray log = all.mid(all.indexOf("Received signal"));
    EXPECT_TRUE(log.contains("End Program 0")) << log.right(4000).toStdString();
    EXPECT_TRUE(log.contains("Not sent, the program is ending: Many squares_")) << log.right(4000).toStdString();
    EXPECT_FALSE(all.contains("Error message recieved")) << "a message box held up the end";
    EXPECT_EQ(galvo.connections(), 0);
    EXPECT_TRUE(galvo.jobs().empty());
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(galvoId));
    EXPECT_FALSE(history.contains(QStringLiteral("Many squares"))) << history.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Steps, DashboardEndingWhileGenerating, ::testing::Values(longSort(2), longSort(1), longHatchOrder()),
                         [](const ::testing::TestParamInfo<LongStep> &info) { return std::string(info.param.name); });

namespace {

// A job manager's end of the link in a process of its own (Python, writing
// the frames as the link writes them): the machine list read again, then a
// print of each job asked for, then half of the frame of one more print; it
// says "ready" and waits to be killed.
const char *const kLinkPeerScript = R"(
import socket, struct, sys, time
path, machine, jobs, half = sys.argv[1], int(sys.argv[2]), [int(j) for j in sys.argv[3].split(',')], int(sys.argv[4])
def text(t):
    b = t.encode('utf-16-be')
    return struct.pack('>I', len(b)) + b
def frame(code, args):
    values = b''.join(struct.pack('>IBi', 2, 0, a) for a in args)
    body = text(str(code)) + struct.pack('>I', len(values)) + values
    return struct.pack('>Q', len(body)) + body
s = socket.socket(socket.AF_UNIX)
s.connect(path)
s.sendall(frame(19, []))
for j in jobs:
    s.sendall(frame(8, [j, machine, 0]))
    time.sleep(0.05)
f = frame(8, [half, machine, 0])
s.sendall(f[:len(f) // 2])
print('ready', flush=True)
time.sleep(300)
)";

// A galvo's manner: it reads each print as it comes.
bool readsSteadily(int c, int, std::string &kept)
{
    return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), kept);
}

// What a machine took whole, decoded: the job name of each print.
QStringList wholePrints(const std::vector<ShopMachine::Job> &jobs, QStringList *problems)
{
    QStringList names;
    for (const ShopMachine::Job &job : jobs) {
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(job.data));
        const QStringList name = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
        const QString n = name.isEmpty() ? QStringLiteral("(no name)") : name.front().mid(14);
        names << n;
        if (!d.problems.isEmpty() || d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size() != 1
            || d.strokes.empty())
            *problems << n + QStringLiteral(": ") + d.problems.join(QStringLiteral("; "));
    }
    return names;
}

} // namespace

// Four job managers linked to one dashboard, three of them asking for prints
// in interleaved bursts to three galvos (one steady, one that reads slowly,
// one that closes its first connection part way), the fourth, a process of
// its own, asking for a burst to the steady galvo and killed in the middle
// of a frame. Then the dashboard is ended while prints for the slow galvo
// wait. Every print either reached its galvo whole, once, and is in that
// galvo's job history once, or is not in any history and was told (a print
// error, or named in the log as not sent); a job to remove once printed is
// removed when its print was sent and kept when not; the half frame prints
// nothing, and the links left go on being served after the kill.
TEST(DashboardManyLinks, BurstsFromSeveralJobManagersArriveWholeOnceOrAreTold)
{
    const auto steadily = readsSteadily;
    const auto slowly = [](int c, int, std::string &kept) { return readWholeSlowly(c, 16, std::chrono::milliseconds(50), kept); };
    const auto closesFirst = [](int c, int index, std::string &kept) {
        if (index == 0) {
            std::string part;
            readSlowly(c, 64, std::chrono::milliseconds(1), 200);
            ::close(c);
            return false;
        }
        return readWholeSlowly(c, 65536, std::chrono::milliseconds(0), kept);
    };
    MannerMachine steady("127.0.0.141", 515, steadily);
    MannerMachine slow("127.0.0.142", 515, slowly);
    MannerMachine closing("127.0.0.143", 515, closesFirst);
    if (steady.port() == 0 || slow.port() == 0 || closing.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.141 to 143 at the machines' port 515";
    MannerMachine *const shop[] = {&steady, &slow, &closing};

    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    int machine[3];
    for (int m = 0; m < 3; ++m) {
        machine[m] = addGalvo(QStringLiteral("127.0.0.%1").arg(141 + m));
        ASSERT_GT(machine[m], 0);
    }
    struct Asked {
        QString name;
        int job = 0;
        int machine = 0; // index in the shop
        bool maySend = true; // false: its frame was never whole
        bool removeOnceSent = false; // its job, once its print has been sent
    };
    std::vector<Asked> asked;
    const auto job = [&](const QString &name, int m, bool maySend = true) {
        const int n = int(asked.size());
        const int id = storeGalvoJob(name, 4, QPointF(0.25 + 0.1 * (n % 30), 0.25 + 0.1 * (n / 30)));
        EXPECT_GT(id, 0) << name.toStdString() << " was not stored";
        // The jobs of every other print are removed once printed.
        const bool remove = n % 2 == 0;
        if (remove)
            sql(QStringLiteral("UPDATE Jobs SET DeleteAfterPrint = 1 WHERE ID = %1").arg(id));
        asked.push_back({name, id, m, maySend, remove});
        return id;
    };
    // Each link's machines, in turn.
    const int routes[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    std::vector<std::unique_ptr<JobManagerLink>> links;
    for (int l = 0; l < 3; ++l) {
        links.push_back(std::make_unique<JobManagerLink>());
        ASSERT_TRUE(links.back()->isConnected());
        links.back()->send(19);
    }
    const auto burst = [&](int from, int count) {
        for (int i = from; i < from + count; ++i)
            for (int l = 0; l < 3; ++l) {
                const int m = routes[l][i % 2];
                const int id = job(QStringLiteral("Link %1 %2").arg(QChar('A' + l)).arg(i, 2, 10, QLatin1Char('0')), m);
                links[size_t(l)]->send(8, {id, machine[m], QVariant::fromValue(QTransform())});
            }
    };
    burst(0, 4);

    // The fourth job manager: its burst, then killed inside a frame.
    QStringList killedJobs;
    for (int i = 0; i < 5; ++i)
        killedJobs << QString::number(job(QStringLiteral("Link D %1").arg(i, 2, 10, QLatin1Char('0')), 0));
    const int halfJob = job(QStringLiteral("Link D half"), 0, false);
    ChildProcess peer;
    ChildProcesses::start(peer, QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kLinkPeerScript),
                                           socketPath(QStringLiteral("TalvexDriver")), QString::number(machine[0]),
                                           killedJobs.join(QLatin1Char(',')), QString::number(halfJob)});
    ASSERT_TRUE(peer.waitForStarted(30000));
    ASSERT_EVENTUALLY(peer.readAllStandardOutput().contains("ready") || peer.state() != QProcess::Running, 60000);
    ASSERT_EQ(peer.state(), QProcess::Running) << peer.readAllStandardError().toStdString();
    burst(4, 2);
    peer.kill();
    ASSERT_TRUE(peer.waitForFinished(30000));
    burst(6, 2);

    // Everything for the steady galvo and the closing one has come (or
    // failed), while the slow one still has prints waiting: then the end.
    const auto count = [&](int m) {
        return int(std::count_if(asked.cbegin(), asked.cend(), [m](const Asked &a) { return a.machine == m && a.maySend; }));
    };
    ASSERT_EVENTUALLY(int(steady.jobs().size()) >= count(0) && closing.connections() >= count(2), 180000)
        << dashboard.console().right(4000).toStdString() << "\nsteady " << steady.jobs().size() << " of " << count(0)
        << ", closing " << closing.connections() << " of " << count(2);
    ASSERT_LT(int(slow.jobs().size()), count(1) - 2) << "the slow galvo took its prints before the end";
    ASSERT_EQ(::kill(pid_t(dashboard.pid()), SIGTERM), 0);
    ASSERT_TRUE(dashboard.process().waitForFinished(240000));
    const QByteArray log = dashboard.console();
    EXPECT_TRUE(log.contains("End Program 0")) << log.right(4000).toStdString();
    QString history[3];
    for (int m = 0; m < 3; ++m)
        history[m] = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machine[m]));
    // The print on its way to the slow galvo at the end was handed to the
    // connection whole (recorded, or told as not confirmed): the galvo reads
    // it to its end.
    ASSERT_EVENTUALLY(int(slow.jobs().size()) >= history[1].count(QStringLiteral("<element ")), 120000)
        << history[1].toStdString();
    QTest::qWait(3000); // a print arriving late or twice would come now

    std::map<QString, int> arrived[3];
    for (int m = 0; m < 3; ++m) {
        QStringList problems;
        for (const QString &name : wholePrints(shop[m]->jobs(), &problems))
            ++arrived[m][name];
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
    // A print the galvo had whole but had not yet confirmed by closing when
    // the end gave it up may have reached it: told so and recorded nowhere.
    const QString notConfirmed = answeredMessages(log, QStringLiteral("Print Not Confirmed")).join(QLatin1Char('\n'));
    int sent = 0, told = 0;
    for (const Asked &a : asked) {
        SCOPED_TRACE(a.name.toStdString());
        const bool mayHaveReached = notConfirmed.contains(QStringLiteral("\"%1\" to ").arg(a.name));
        for (int m = 0; m < 3; ++m) {
            const int got = arrived[m].count(a.name) ? arrived[m].at(a.name) : 0;
            EXPECT_EQ(got, m == a.machine ? std::min(got, 1) : 0) << "taken by galvo " << m;
            EXPECT_EQ(history[m].count(QStringLiteral("\"%1\"").arg(a.name)), m == a.machine && !mayHaveReached ? got : 0)
                << "history of galvo " << m << ": " << history[m].toStdString();
        }
        const bool whole = arrived[a.machine].count(a.name) > 0;
        // A job to remove once printed goes only once its print has gone.
        if (a.removeOnceSent)
            EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE ID = %1").arg(a.job)), whole ? "0" : "1");
        if (!a.maySend) {
            EXPECT_FALSE(whole);
            continue;
        }
        if (whole) {
            ++sent;
            continue;
        }
        ++told;
        const QRegularExpression tell(QStringLiteral("(Error message recieved|the program is ending)[^\n]*(\"%1\"|%1_)")
                                          .arg(QRegularExpression::escape(a.name)));
        EXPECT_TRUE(tell.match(QString::fromLocal8Bit(log)).hasMatch())
            << "not sent and not told: " << log.right(6000).toStdString();
    }
    // The steady galvo took all of its prints, the later links' too; the
    // closing one failed one print; the slow one's waiting prints were sent
    // while the end waited for them, or told.
    EXPECT_EQ(int(arrived[0].size()), count(0));
    EXPECT_EQ(int(arrived[2].size()), count(2) - 1);
    EXPECT_GE(told, 1);
    EXPECT_GE(sent, 20);
}

// Prints asked for while the dashboard has only a few file descriptors left
// or none (its limit lowered to what it has open and a few more, or below
// it), each to a galvo of its own, so that each needs a new thread to be
// sent on, whose start takes a descriptor for its event loop (one that
// found none ended the whole program): the dashboard keeps running, and
// each print either reaches its galvo whole or is told as not sent. With
// the limit as it was, the next print to each galvo arrives.
TEST(DashboardShortOfDescriptors, PrintsAskedForAreSentOrToldAndTheDashboardGoesOn)
{
    const auto steadily = readsSteadily;
    constexpr int kSpares[] = {-4, 0, 1, 2, 3, 4, 6, 8};
    constexpr int kGalvos = int(sizeof kSpares / sizeof *kSpares);
    std::vector<std::unique_ptr<MannerMachine>> galvos;
    for (int g = 0; g < kGalvos; ++g) {
        galvos.push_back(std::make_unique<MannerMachine>(QStringLiteral("127.0.0.%1").arg(150 + g).toLatin1().constData(),
                                                         515, steadily));
        if (galvos.back()->port() == 0)
            GTEST_SKIP() << "cannot listen on 127.0.0.150 to 157 at the machines' port 515";
    }
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    std::vector<int> machines, jobs;
    for (int g = 0; g < kGalvos; ++g) {
        machines.push_back(addGalvo(QStringLiteral("127.0.0.%1").arg(150 + g)));
        jobs.push_back(storeGalvoJob(QStringLiteral("Short %1").arg(g), 4, QPointF(1, 1)));
        ASSERT_GT(machines.back(), 0);
        ASSERT_GT(jobs.back(), 0);
    }
    const int again = storeGalvoJob(QStringLiteral("Again"), 4, QPointF(2, 2));
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    const pid_t pid = pid_t(dashboard.pid());
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    QTest::qWait(2000); // the machine list read again
    for (int g = 0; g < kGalvos; ++g) {
        SCOPED_TRACE(kSpares[g]);
        const int ended = dashboard.console().count("Removed print queue item:");
        const int errors = dashboard.console().count("Error message recieved:");
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(ProcessReadings::entriesOf(QStringLiteral("/proc/%1/fd").arg(pid)) + kSpares[g]);
        ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
        jm.send(8, {jobs[size_t(g)], machines[size_t(g)], QVariant::fromValue(QTransform())});
        const bool rowEnded = QTest::qWaitFor(
            [&] {
                return dashboard.process().state() != QProcess::Running
                       || dashboard.console().count("Removed print queue item:") > ended
                       || dashboard.console().count("Error message recieved:") > errors;
            },
            60000);
        ::prlimit(pid, RLIMIT_NOFILE, &saved, nullptr);
        ASSERT_EQ(dashboard.process().state(), QProcess::Running)
            << "the dashboard ended: " << dashboard.console().right(3000).toStdString();
        EXPECT_TRUE(rowEnded) << dashboard.console().right(3000).toStdString();
    }
    for (int g = 0; g < kGalvos; ++g)
        jm.send(8, {again, machines[size_t(g)], QVariant::fromValue(QTransform())});
    for (int g = 0; g < kGalvos; ++g) {
        SCOPED_TRACE(kSpares[g]);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const auto taken = galvos[size_t(g)]->jobs();
                return !taken.empty() && QString::fromStdString(taken.back().data).contains(QLatin1String("NAME=Again"));
            },
            60000))
            << dashboard.console().right(3000).toStdString();
    }
    const QByteArray log = dashboard.console();
    for (int g = 0; g < kGalvos; ++g) {
        SCOPED_TRACE(kSpares[g]);
        const QString name = QStringLiteral("Short %1").arg(g);
        bool whole = false;
        for (const auto &job : galvos[size_t(g)]->jobs())
            whole = whole || QString::fromStdString(job.data).contains(QStringLiteral("NAME=%1\r").arg(name))
                    || QString::fromStdString(job.data).contains(QStringLiteral("NAME=%1\n").arg(name));
        // Told by its name, or by its galvo's address (each galvo had one).
        const bool told = QString::fromLocal8Bit(log).contains(QRegularExpression(
            QStringLiteral("Error message recieved[^\n]*(%1|127\\.0\\.0\\.%2\\b)").arg(name).arg(150 + g)));
        EXPECT_TRUE(whole || told) << name.toStdString() << " neither arrived nor was told";
    }
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
}

namespace {

// A print file of its own for each print: its name at the front and at the
// end, so that a file cut short or mixed with another shows.
QString ownPrintFile(const QTemporaryDir &dir, const QString &name)
{
    QByteArray data = "BEGIN " + name.toUtf8() + '\n';
    for (int i = 0; data.size() < 300000; ++i)
        data += name.toUtf8() + ' ' + QByteArray::number(i) + '\n';
    data += "END " + name.toUtf8() + '\n';
    QFile f(dir.filePath(name + QStringLiteral(".prn")));
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        return QString();
    return f.fileName();
}

// The box of the strokes of a decoded print, in inches.
QRectF strokeBox(const PrintFileDecoder::Decoded &d)
{
    QRectF box;
    for (const QPolygonF &stroke : d.strokes)
        box = box.isNull() ? stroke.boundingRect() : box.united(stroke.boundingRect());
    return box;
}

} // namespace

// Three job managers linked to one dashboard, each asking at the same moment
// for a burst of stored jobs to one galvo and of print files to another that
// is switched off (it refuses every connection), while a job comes in through
// the CUPS backend. Every stored job reaches its galvo once, whole, with its
// own drawing where the job has it, and is in the galvo's history once; every
// print for the galvo that is off is told to the operator by its name and
// recorded nowhere. The galvo switched on again then takes the next print of
// each link whole, and the job that came in through CUPS is stored once.
TEST(DashboardManyLinks, BurstsWhileAJobComesInAndAMachineIsOffAreEachDeliveredOnceOrToldByName)
{
    const auto steadily = readsSteadily;
    auto steady = std::make_unique<MannerMachine>("127.0.0.161", 515, steadily);
    if (steady->port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.161 at the machines' port 515";
    QTemporaryDir files;
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int on = addGalvo(QStringLiteral("127.0.0.161"));
    const int off = addGalvo(QStringLiteral("127.0.0.162"));
    ASSERT_GT(on, 0);
    ASSERT_GT(off, on);
    constexpr int kLinks = 3;
    constexpr int kBurst = 4;
    struct Stored {
        QString name;
        QPointF at;
    };
    std::vector<Stored> stored;
    std::vector<std::vector<int>> jobs(kLinks);
    std::vector<QStringList> printFiles(kLinks);
    for (int l = 0; l < kLinks; ++l)
        for (int i = 0; i < kBurst; ++i) {
            const QString name = QStringLiteral("Link %1 job %2").arg(QChar('A' + l)).arg(i);
            const QPointF at(0.25 + 0.75 * l, 0.25 + 0.5 * i);
            jobs[size_t(l)].push_back(storeGalvoJob(name, 4, at));
            ASSERT_GT(jobs[size_t(l)].back(), 0);
            stored.push_back({name, at});
            printFiles[size_t(l)] << ownPrintFile(files, QStringLiteral("Link %1 file %2").arg(QChar('A' + l)).arg(i));
            ASSERT_FALSE(printFiles[size_t(l)].back().isEmpty());
        }
    // A stored job of each link for the galvo that is off, too.
    QStringList lostJobs;
    std::vector<int> lost;
    for (int l = 0; l < kLinks; ++l) {
        lostJobs << QStringLiteral("Link %1 for the galvo that is off").arg(QChar('A' + l));
        lost.push_back(storeGalvoJob(lostJobs.back(), 4, QPointF(1, 1)));
        ASSERT_GT(lost.back(), 0);
    }
    std::vector<std::unique_ptr<JobManagerLink>> links;
    for (int l = 0; l < kLinks; ++l) {
        links.push_back(std::make_unique<JobManagerLink>());
        ASSERT_TRUE(links.back()->isConnected());
        links.back()->send(19);
    }
    QTest::qWait(1000); // the machine list read again

    const QString title = QStringLiteral("Came in with the bursts");
    QFile ps(files.filePath(QStringLiteral("cups.ps")));
    ASSERT_TRUE(ps.open(QIODevice::WriteOnly));
    ps.write("%!PS-Adobe-3.0\n%%Title: " + title.toUtf8()
             + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\nnewpath 72 72 moveto 300 400 lineto stroke\nshowpage\n%%EOF\n");
    ps.close();
    CupsJobs cups(1);
    cups.start(cups.add(title, ps.fileName()));
    const int errorsBefore = dashboard.console().count("Error message recieved:");
    for (int i = 0; i < kBurst; ++i)
        for (int l = 0; l < kLinks; ++l) {
            links[size_t(l)]->send(8, {jobs[size_t(l)][size_t(i)], on, QVariant::fromValue(QTransform())});
            links[size_t(l)]->send(10, {off, printFiles[size_t(l)][i]});
            if (i == 1)
                links[size_t(l)]->send(8, {lost[size_t(l)], off, QVariant::fromValue(QTransform())});
        }
    ASSERT_EVENTUALLY(int(steady->jobs().size()) >= kLinks * kBurst
                          && dashboard.console().count("Error message recieved:") - errorsBefore >= kLinks * (kBurst + 1),
                      240000)
        << dashboard.console().right(6000).toStdString();
    ASSERT_EVENTUALLY(cups.poll(*cups.jobs().front()), 120000);
    EXPECT_EQ(cups.jobs().front()->lastExit(), kBackendOk) << cups.jobs().front()->err.toStdString();
    QTest::qWait(3000); // a print arriving late or twice would come now

    // Each stored job once, whole, its rectangle where the job has it: the
    // same offset from the job's place for every print.
    std::map<QString, int> arrived;
    std::optional<QPointF> offset;
    for (const ShopMachine::Job &job : steady->jobs()) {
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(job.data));
        const QStringList line = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
        const QString name = line.isEmpty() ? QStringLiteral("(no name)") : line.front().mid(14);
        SCOPED_TRACE(name.toStdString());
        ++arrived[name];
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size(), 1) << "cut short";
        const auto it = std::find_if(stored.cbegin(), stored.cend(), [&](const Stored &s) { return s.name == name; });
        ASSERT_NE(it, stored.cend()) << "a print of no job asked for";
        const QRectF box = strokeBox(d);
        EXPECT_NEAR(box.width(), 0.5, 0.02);
        EXPECT_NEAR(box.height(), 0.25, 0.02);
        const QPointF at = box.topLeft() - it->at;
        if (!offset)
            offset = at;
        EXPECT_NEAR(at.x(), offset->x(), 0.02) << "placed at " << box.x() << ", " << box.y();
        EXPECT_NEAR(at.y(), offset->y(), 0.02) << "placed at " << box.x() << ", " << box.y();
    }
    const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(on));
    for (const Stored &s : stored) {
        EXPECT_EQ(arrived[s.name], 1) << s.name.toStdString();
        EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(s.name)), 1) << s.name.toStdString();
    }
    // Every print for the galvo that is off is told, each naming the print.
    const QString log = QString::fromLocal8Bit(dashboard.console());
    const QStringList told = messageBoxesIn(log);
    const QStringList offTold = told.filter(QStringLiteral("127.0.0.162"));
    EXPECT_EQ(offTold.size(), kLinks * (kBurst + 1)) << told.join('\n').toStdString();
    EXPECT_EQ(offTold.filter(QStringLiteral("\"FirmwareUpload\"")).size(), kLinks * kBurst)
        << "a failed print is not named: " << offTold.join('\n').toStdString();
    for (const QString &name : lostJobs) {
        EXPECT_EQ(offTold.filter(QStringLiteral("\"%1\"").arg(name)).size(), 1)
            << name.toStdString() << " is not named: " << offTold.join('\n').toStdString();
        EXPECT_EQ(sql(QStringLiteral("SELECT IFNULL(SettingsHistory, '') FROM Jobs WHERE Name = '%1'").arg(name)),
                  QString())
            << name.toStdString() << " recorded as printed";
    }
    EXPECT_EQ(told.size() - offTold.size(), errorsBefore) << told.join('\n').toStdString();
    EXPECT_TRUE(sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(off)).isEmpty());
    for (const auto &link : links)
        ASSERT_EVENTUALLY(link->printQueueCount() == 0, 30000) << link->printQueueCount();

    // Switched on again: the next print file of each link arrives whole.
    MannerMachine back("127.0.0.162", 515, steadily);
    ASSERT_NE(back.port(), 0);
    for (int l = 0; l < kLinks; ++l)
        links[size_t(l)]->send(10, {off, printFiles[size_t(l)].back()});
    ASSERT_EVENTUALLY(int(back.jobs().size()) >= kLinks, 120000) << dashboard.console().right(4000).toStdString();
    QTest::qWait(2000);
    std::map<std::string, int> got;
    for (const ShopMachine::Job &job : back.jobs())
        ++got[job.data];
    for (int l = 0; l < kLinks; ++l) {
        QFile f(printFiles[size_t(l)].back());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(got[f.readAll().toStdString()], 1) << printFiles[size_t(l)].back().toStdString();
    }
    EXPECT_EQ(int(back.jobs().size()), kLinks);
    // The job that came in meanwhile is stored once.
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = '%1'").arg(title)).toInt()
                              + sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE Name = '%1'").arg(title)).toInt()
                          == 1,
                      120000)
        << dashboard.console().right(4000).toStdString();
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
}

// Three job managers linked to the dashboard, each asking for a burst of
// prints while the dashboard's job-manager server is hammered the way failing
// peers of the same user hammer it (more connections than it has slots, held
// silent; half frames; garbage and oversized lengths; peers that vanish in
// the middle of a frame or reconnect in a tight loop). Every print of the
// links reaches the galvo once, whole, each link hears the queue emptied,
// and a job manager linking once the hammer stops is served: its print
// arrives too.
TEST(DashboardManyLinks, PrintsOfTheLinksArriveWhileTheirServerIsHammered)
{
    const auto steadily = readsSteadily;
    MannerMachine galvo("127.0.0.163", 515, steadily);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.163 at the machines' port 515";
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    const int machine = addGalvo(QStringLiteral("127.0.0.163"));
    ASSERT_GT(machine, 0);
    constexpr int kLinks = 3;
    constexpr int kBurst = 4;
    QStringList names;
    std::vector<std::vector<int>> jobs(kLinks);
    for (int l = 0; l < kLinks; ++l)
        for (int i = 0; i < kBurst; ++i) {
            names << QStringLiteral("Hammered %1 %2").arg(QChar('A' + l)).arg(i);
            jobs[size_t(l)].push_back(storeGalvoJob(names.back(), 4, QPointF(0.5 + l, 0.5 + 0.5 * i)));
            ASSERT_GT(jobs[size_t(l)].back(), 0);
        }
    const int late = storeGalvoJob(QStringLiteral("Linked after the hammer"), 4, QPointF(2, 2));
    ASSERT_GT(late, 0);
    std::vector<std::unique_ptr<JobManagerLink>> links;
    for (int l = 0; l < kLinks; ++l) {
        links.push_back(std::make_unique<JobManagerLink>());
        ASSERT_TRUE(links.back()->isConnected());
        links.back()->send(19);
    }
    ServerHammer::Hammer hammer(socketPath(QStringLiteral("TalvexDriver")).toLocal8Bit(), 0);
    hammer.start();
    QTest::qWait(1000); // the hammer at full strength
    for (int i = 0; i < kBurst; ++i)
        for (int l = 0; l < kLinks; ++l)
            links[size_t(l)]->send(8, {jobs[size_t(l)][size_t(i)], machine, QVariant::fromValue(QTransform())});
    const bool all = QTest::qWaitFor([&] { return int(galvo.jobs().size()) >= kLinks * kBurst; }, 180000);
    QTest::qWait(2000); // the hammer a while longer: a print arriving twice would come now
    hammer.stop();
    ASSERT_TRUE(all) << galvo.jobs().size() << " prints arrived; " << dashboard.console().right(4000).toStdString();
    ASSERT_EQ(dashboard.process().state(), QProcess::Running) << dashboard.console().right(4000).toStdString();
    std::cout << "[figures] hammered links: clients turned away " << dashboard.console().count("Out of sockets")
              << std::endl;
    QStringList problems;
    const QStringList arrived = wholePrints(galvo.jobs(), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    for (const QString &name : qAsConst(names))
        EXPECT_EQ(arrived.count(name), 1) << name.toStdString();
    for (const auto &link : links)
        EXPECT_TRUE(QTest::qWaitFor([&] { return link->printQueueCount() == 0; }, 30000)) << link->printQueueCount();

    JobManagerLink after;
    ASSERT_TRUE(after.isConnected());
    after.send(8, {late, machine, QVariant::fromValue(QTransform())});
    ASSERT_EVENTUALLY(int(galvo.jobs().size()) == kLinks * kBurst + 1, 60000)
        << dashboard.console().right(4000).toStdString();
    EXPECT_EQ(wholePrints(galvo.jobs(), &problems).count(QStringLiteral("Linked after the hammer")), 1);
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
}

// A burst of prints from a job manager's link, interleaved, to six galvos
// at once, each with a manner of its own (steady; slow; closing the
// connection of every third print at once; resetting every third one part
// way; one moved to another address by the job manager in the middle of the
// burst; one removed from the machine list meanwhile). Every print reached
// its galvo (at its address of the moment) whole, once, and no other, and
// is in its history once, or it reached none and is in no history and the
// operator was told of it by its name. Once the burst is over the
// dashboard's sending threads go, as many as it had before it.
TEST(DashboardShop, ABurstToSixGalvosEditedMeanwhileEndsEachPrintOnceOrToldAndLeavesNoThreads)
{
    const auto slowly = [](int c, int, std::string &kept) {
        return readWholeSlowly(c, 4096, std::chrono::milliseconds(5), kept);
    };
    const auto closesEveryThird = [](int c, int index, std::string &kept) {
        if (index % 3 == 0) {
            ::close(c);
            return false;
        }
        return readsSteadily(c, index, kept);
    };
    const auto resetsEveryThird = [](int c, int index, std::string &kept) {
        if (index % 3 == 1) {
            readSlowly(c, 256, std::chrono::milliseconds(0), 256);
            resetConnection(c);
            return false;
        }
        return readsSteadily(c, index, kept);
    };
    std::vector<std::unique_ptr<MannerMachine>> galvos;
    const MannerMachine::Serve manners[] = {readsSteadily, slowly, closesEveryThird, resetsEveryThird,
                                            readsSteadily, readsSteadily, readsSteadily};
    for (int g = 0; g < 7; ++g) {
        galvos.push_back(std::make_unique<MannerMachine>(
            QStringLiteral("127.0.0.%1").arg(171 + g).toLatin1().constData(), 515, manners[g]));
        if (galvos.back()->port() == 0)
            GTEST_SKIP() << "cannot listen on 127.0.0.171 to 177 at the machines' port 515";
    }
    constexpr int kMachines = 6;
    constexpr int kMoved = 4;
    constexpr int kRemoved = 5;
    Dashboard dashboard;
    ASSERT_TRUE(dashboard.start()) << dashboard.console().toStdString();
    std::vector<int> machines;
    for (int g = 0; g < kMachines; ++g) {
        machines.push_back(addGalvo(QStringLiteral("127.0.0.%1").arg(171 + g)));
        ASSERT_GT(machines.back(), 0);
    }
    constexpr int kPrints = 48;
    std::vector<int> jobs;
    for (int i = 0; i < kPrints; ++i) {
        jobs.push_back(storeGalvoJob(QStringLiteral("Shop %1").arg(i, 2, 10, QLatin1Char('0')), 4,
                                     QPointF(0.25 + 0.05 * (i % 40), 0.25 + 0.5 * (i / 40))));
        ASSERT_GT(jobs.back(), 0);
    }
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    jm.send(19);
    QTest::qWait(2000); // the machine list read again
    const QString tasks = QStringLiteral("/proc/%1/task").arg(dashboard.pid());
    const int threadsBefore = ProcessReadings::entriesOf(tasks);
    const auto threadNames = [&] {
        QStringList names;
        for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
            if (comm.open(QIODevice::ReadOnly))
                names << QString::fromLocal8Bit(comm.readAll().trimmed());
        }
        names.sort();
        return names.join(QStringLiteral(", ")).toStdString();
    };
    const std::string namesBefore = threadNames();

    for (int i = 0; i < kPrints; ++i) {
        jm.send(8, {jobs[size_t(i)], machines[size_t(i % kMachines)], QVariant::fromValue(QTransform())});
        if (i == kPrints / 2) {
            // The job manager saves the one galvo's new address and removes
            // the other, and tells the dashboard that the list changed.
            sql(QStringLiteral("UPDATE Machines SET IPAddress = '127.0.0.177' WHERE ID = %1").arg(machines[kMoved]));
            sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(machines[kRemoved]));
            jm.send(19);
        }
    }
    // Every print has ended (or was refused as asked): the queue is empty.
    ASSERT_EVENTUALLY(jm.printQueueCount() == 0 && dashboard.console().count("Print job ") >= kPrints, 240000)
        << dashboard.console().right(6000).toStdString();
    QTest::qWait(3000); // a print arriving late or twice would come now
    ASSERT_EQ(jm.printQueueCount(), 0);

    std::map<QString, int> arrived[7];
    for (int g = 0; g < 7; ++g) {
        QStringList problems;
        for (const QString &name : wholePrints(galvos[size_t(g)]->jobs(), &problems))
            ++arrived[g][name];
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
    const QString log = QString::fromLocal8Bit(dashboard.console());
    const QStringList told = messageBoxesIn(log);
    int sent = 0;
    for (int i = 0; i < kPrints; ++i) {
        const QString name = QStringLiteral("Shop %1").arg(i, 2, 10, QLatin1Char('0'));
        const int m = i % kMachines;
        SCOPED_TRACE(name.toStdString());
        int whole = 0;
        for (int g = 0; g < 7; ++g) {
            const int got = arrived[g].count(name) ? arrived[g].at(name) : 0;
            const bool its = g == m || (m == kMoved && g == 6);
            EXPECT_EQ(got, its ? std::min(got, 1) : 0) << "at 127.0.0." << 171 + g;
            whole += got;
        }
        EXPECT_LE(whole, 1);
        sent += whole;
        if (m != kRemoved) {
            const QString history =
                sql(QStringLiteral("SELECT IFNULL(JobHistory, '') FROM Machines WHERE ID = %1").arg(machines[size_t(m)]));
            EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(name)), whole) << history.toStdString();
        }
        if (whole == 0)
            EXPECT_EQ(told.filter(QStringLiteral("\"%1\"").arg(name)).size(), 1)
                << "not sent and not told once: " << told.join('\n').toStdString();
    }
    EXPECT_GE(sent, kPrints / 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ProcessReadings::entriesOf(tasks) <= threadsBefore; }, 90000))
        << ProcessReadings::entriesOf(tasks) << " threads (" << threadNames() << "), " << threadsBefore << " before the burst ("
        << namesBefore << ")";
    ::kill(pid_t(dashboard.pid()), SIGTERM);
    ASSERT_TRUE(dashboard.process().waitForFinished(60000));
}
