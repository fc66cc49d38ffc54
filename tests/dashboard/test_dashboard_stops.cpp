// The operator stopping work while more of it comes in: jobs arrive with lp
// through a private CUPS scheduler of the test and the suite's backend, and
// meanwhile prints for four machines are cancelled by clicks in the real
// print-queue window (one waiting, the long one being generated), a job is
// deleted while its print is on its way to a machine that takes the
// connection and reads nothing, another while its print waits, a machine is
// removed while its print waits, the spooler queue of another is disabled
// and enabled again (or made to reject jobs, or deleted, while a print
// waits for it), and one machine resets its first connection. The
// dashboard's application object runs as main() sets it up, headless; the
// machines are listeners of the test on loopback addresses of their own,
// one of them behind a raw queue of the scheduler. What each machine took
// (decoded), the rows, what the operator was told, the job database
// (sqlite3) and the jobs that came in are checked.
#include "tests/dashboard/printqueuetestsupport.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/shopmachine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

using namespace DashboardAppTest;
using namespace PrintQueueTest;

namespace {

constexpr std::uint16_t kMachinePort = 515;
constexpr std::uint16_t kSpoolPort = 9100;

// A machine of the given model in the machine list: printed to directly at
// the address, or through the spooler queue named there.
int addMachine(const QString &name, Machine::MachineType type, const QString &address, const QString &queue = {})
{
    return DashboardAppTest::sql(
               QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, PrinterName, SortID) VALUES "
                              "('%1', %2, '%3', %4, '%5', (SELECT IFNULL(MAX(SortID), 0) + 1 FROM Machines));"
                              "SELECT MAX(ID) FROM Machines;")
                   .arg(name)
                   .arg(int(type))
                   .arg(address)
                   .arg(queue.isEmpty() ? 0 : 1)
                   .arg(queue))
        .toInt();
}

// The job, its settings and its drawing removed, as the job manager's list
// removes a job.
void deleteJob(int jobId)
{
    DashboardAppTest::sql(QStringLiteral("BEGIN IMMEDIATE;"
                                         "DELETE FROM Settings WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %1);"
                                         "DELETE FROM JobData WHERE ID = (SELECT JobDataID FROM Jobs WHERE ID = %1);"
                                         "DELETE FROM Jobs WHERE ID = %1; COMMIT;")
                              .arg(jobId));
}

QString historyOf(int machineId)
{
    return DashboardAppTest::sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId));
}

// The job name of an LPD job (its control file's J line).
QString lpdJobName(const ShopMachine::Job &job)
{
    const size_t at = job.control.find("\nJ");
    if (at == std::string::npos)
        return QStringLiteral("?");
    return QString::fromStdString(job.control.substr(at + 2, job.control.find('\n', at + 2) - at - 2));
}

// A page of PostScript titled `title` whose one filled square stands
// `offset` points right of the first one's.
QByteArray squarePage(const QString &title, int offset)
{
    return QStringLiteral("%!PS-Adobe-3.0\n%%Title: %1\n%%BoundingBox: 0 0 595 842\n%%Pages: 1\n%%EndComments\n"
                          "%%Page: 1 1\nnewpath %2 700 moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n"
                          "showpage\n%%EOF\n")
        .arg(title)
        .arg(72 + offset)
        .toLatin1();
}

// The test program's one scheduler, started with the suite's queue for the
// jobs coming in: a print destination's thread keeps the scheduler it first
// talked to.
PrivateCupsd &scheduler(QStringList *intake = nullptr)
{
    static PrivateCupsd cupsd;
    static QStringList queues;
    if (queues.isEmpty())
        LpSenders::startScheduler(cupsd, QStringLiteral("StopsIn"), 1, &queues);
    if (intake)
        *intake = queues;
    return cupsd;
}

// A raw queue of the scheduler in front of a listener at the address.
bool addRawQueue(const QString &queue, const QString &address)
{
    return !scheduler()
                .run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                                 QStringLiteral("socket://%1:%2").arg(address).arg(kSpoolPort)})
                .isNull();
}

// The machine's row in the dashboard's list, its name, model and table read
// back; false when it does not come.
bool listed(JobManagerLink &jm, const std::vector<Bench *> &benches)
{
    jm.send(19); // the machine list changed
    if (!QTest::qWaitFor([&] { return Machines::inst().machineFromId(benches.back()->id) != nullptr; }, 20000))
        return false;
    for (Bench *b : benches) {
        const std::shared_ptr<Machine> m = Machines::inst().machineFromId(b->id);
        if (!m)
            return false;
        b->name = m->name();
        b->type = m->machineType();
        b->table = m->currentTableSize();
    }
    return true;
}

class DashboardStops : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return PrintingManager::inst().printQueueModelCount() == 0; }, 30000));
        windows().showPrintQueueWindow();
        ASSERT_TRUE(queueWindow());
    }
    void TearDown() override
    {
        windows().hidePrintQueueWindow();
        DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
    }
};

} // namespace

// Nine prints for four machines behind none, while twelve jobs come in with
// lp from two senders: the first print goes to a machine that takes its
// connection and reads nothing for a while, and its job is deleted then; the
// long print being generated and one waiting are cancelled by clicks; a job
// whose print waits is deleted; the machine of another waiting print is
// removed; the spooler queue of a fourth machine is disabled while its print
// waits and enabled once the others are over; the second machine resets its
// first connection. Each machine gets exactly the prints that were neither
// cancelled nor refused, once each, whole and in the order asked for, each
// its own job's drawing; the print of a deleted job is not sent again, nor
// its job stored again; only the prints that went are recorded (the job
// printed, once in its machine's history, a deleted job under its name);
// the reset and the removed machine's prints are told once each; every job
// that came in with lp is stored once.
TEST_F(DashboardStops, CancelsDeletesAndMachinesStoppedWhileJobsComeInLeaveEveryOtherPrintWholeAndOnce)
{
    // The scheduler: the suite's queue for the jobs coming in, and a raw
    // queue in front of the spooler machine.
    QStringList intake;
    PrivateCupsd &cupsd = scheduler(&intake);
    ASSERT_FALSE(intake.isEmpty()) << cupsd.error().toStdString();
    ASSERT_TRUE(addRawQueue(QStringLiteral("StopsSpool"), QStringLiteral("127.0.158.4"))) << cupsd.error().toStdString();

    // The machines.
    ShopMachine held("127.0.158.1", kMachinePort, true, true);
    ShopMachine resets("127.0.158.2", kMachinePort, true);
    ShopMachine removed("127.0.158.3", kMachinePort, true);
    ShopMachine spooled("127.0.158.4", kSpoolPort, false);
    if (held.port() == 0 || resets.port() == 0 || removed.port() == 0 || spooled.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.158.1 to .3 at port 515 and .4 at 9100";
    resets.dropNext(1, 512, true);
    Bench m1, m2, m3, m4;
    m1.id = addMachine(QStringLiteral("Stops held"), Machine::QUORVI_24, QStringLiteral("127.0.158.1"));
    m2.id = addMachine(QStringLiteral("Stops resets"), Machine::QUORVI_24, QStringLiteral("127.0.158.2"));
    m3.id = addMachine(QStringLiteral("Stops removed"), Machine::QUORVI_24, QStringLiteral("127.0.158.3"));
    m4.id = addMachine(QStringLiteral("Stops spooled"), Machine::QUORVI_24, QStringLiteral("127.0.158.4"),
                       QStringLiteral("StopsSpool"));
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    ASSERT_TRUE(listed(jm, {&m1, &m2, &m3, &m4}));
    DataTransmitter::Timing timing;
    timing.port = kMachinePort;
    timing.connectTimeoutMs = 5000;
    // The held machine answers, and takes the data, once it is let go.
    timing.ackTimeoutMs = 120000;
    timing.chunkTimeoutMs = 120000;
    DataTransmitter::setDefaultTiming(timing);

    // The prints, in the order asked for: the job, its machine, the place
    // of its drawing.
    struct Print {
        QString name;
        Bench *bench;
        int at;
        int pages = 1;
    };
    const std::vector<Print> asked{
        {QStringLiteral("Held deleted"), &m1, 2},  {QStringLiteral("Long"), &m2, 1, kLongPages},
        {QStringLiteral("Held kept"), &m1, 3},     {QStringLiteral("Reset"), &m2, 4},
        {QStringLiteral("Kept"), &m2, 5},          {QStringLiteral("Cancelled waiting"), &m2, 6},
        {QStringLiteral("Machine removed"), &m3, 7}, {QStringLiteral("Deleted waiting"), &m2, 8},
        {QStringLiteral("Spooled"), &m4, 9},
    };
    std::map<QString, int> job;
    for (const Print &p : asked) {
        job[p.name] = storeJob(*p.bench, p.name, p.at, p.pages);
        ASSERT_GT(job[p.name], 0) << p.name.toStdString();
    }
    PrintLog prints;
    QStringList told;
    QObject::connect(&PrintingManager::inst(), &PrintingManager::signal_error, &prints,
                     [&told](QString, QString text) { told << text; }, Qt::DirectConnection);

    // Jobs come in with lp from two senders as the prints are asked for.
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    constexpr int kIncoming = 12;
    QByteArray scripts[2];
    for (int n = 0; n < kIncoming; ++n) {
        const QString title = QStringLiteral("Stops incoming %1").arg(n + 1, 2, 10, QLatin1Char('0'));
        const QString path = IntakeTest::writeFile(files.path(), QStringLiteral("in%1.ps").arg(n), squarePage(title, 6 * n));
        scripts[n % 2] += LpSenders::lpLine(n, {QStringLiteral("-d"), intake.first()}, title, path);
    }
    std::vector<std::unique_ptr<ChildProcess>> senders;
    for (const QByteArray &script : scripts)
        LpSenders::startSender(senders, script);

    for (const Print &p : asked)
        jm.print(job[p.name], p.bench->id);
    ASSERT_EVENTUALLY(rowIds().size() == int(asked.size()), 30000);
    std::map<QString, QString> id;
    for (const Print &p : asked)
        id[p.name] = prints.idOf(p.name);

    // The first print is on its way to the held machine; the long one is
    // being generated, the others wait.
    ASSERT_EVENTUALLY(held.connections() == 1, 60000) << "the first print did not reach its machine";
    ASSERT_EVENTUALLY(rowMessage(id["Long"]) != "Waiting for other queued items." && cancelShown(id["Long"]), 60000);
    deleteJob(job["Held deleted"]);
    clickCancel(id["Cancelled waiting"]);
    ASSERT_EVENTUALLY(rowMessage(id["Cancelled waiting"]) == "Job was aborted.", 10000);
    deleteJob(job["Deleted waiting"]);
    DashboardAppTest::sql(QStringLiteral("DELETE FROM Machines WHERE ID = %1").arg(m3.id));
    jm.send(19);
    ASSERT_EVENTUALLY(!Machines::inst().machineFromId(m3.id), 20000);
    ASSERT_FALSE(cupsd.run(QStringLiteral("cupsdisable"), {QStringLiteral("StopsSpool")}).isNull())
        << cupsd.error().toStdString();
    ASSERT_NE(rowMessage(id["Long"]), "Finished generating print file.") << "the long print was made before its cancel";
    clickCancel(id["Long"]);
    ASSERT_EVENTUALLY(rowMessage(id["Long"]) == "Job was aborted.", 10000);

    // The prints behind the held one's reach the other machines; then the
    // held machine is let go.
    ASSERT_TRUE(resets.waitForJobs(2, std::chrono::seconds(120))) << "the second machine's prints";
    held.letGo();
    ASSERT_EVENTUALLY(int(prints.ended.size()) == int(asked.size()), 240000)
        << prints.ended.size() << " of " << asked.size() << " prints ended";
    ASSERT_FALSE(cupsd.run(QStringLiteral("cupsenable"), {QStringLiteral("StopsSpool")}).isNull())
        << cupsd.error().toStdString();
    ASSERT_TRUE(spooled.waitForJobs(1, std::chrono::seconds(60))) << "the spooled print did not reach its machine";
    ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [](int, int) {}));
    QTest::qWait(2000); // a print sent twice, or one stopped sent after all, would come now

    // What each machine took, in order, with its own drawing.
    const auto took = [](ShopMachine &machine) {
        QStringList names;
        for (const ShopMachine::Job &j : machine.jobs())
            names << QStringLiteral("%1@%2").arg(lpdJobName(j)).arg(cutAt(j.data));
        return names.join(QLatin1String(", ")).toStdString();
    };
    EXPECT_EQ(took(held), "Held deleted@2, Held kept@3");
    EXPECT_EQ(took(resets), "Kept@5, Deleted waiting@8");
    EXPECT_EQ(took(removed), "");
    const auto spool = spooled.jobs();
    ASSERT_EQ(spool.size(), 1u) << "prints the spooler machine took";
    EXPECT_EQ(cutAt(spool[0].data), 9) << "the spooled print is not its job's drawing";

    const QStringList sent{"Held deleted", "Held kept", "Kept", "Deleted waiting", "Spooled"};
    const QStringList deleted{"Held deleted", "Deleted waiting"};
    for (const Print &p : asked) {
        const std::string n = p.name.toStdString();
        const bool went = sent.contains(p.name);
        EXPECT_EQ(prints.ended.value(id[p.name]), went) << n << " ended as sent";
        const QString message = prints.messageOf(id[p.name]);
        if (went)
            EXPECT_EQ(message, "Finished sending print file.") << n;
        else if (p.name == "Long" || p.name == "Cancelled waiting")
            EXPECT_EQ(message, "Job was aborted.") << n;
        else
            EXPECT_EQ(message, "An error occured.") << n;
        EXPECT_EQ(told.filter(QStringLiteral("\"%1\"").arg(p.name)).size(),
                  p.name == "Reset" || p.name == "Machine removed" ? 1 : 0)
            << n << " told: " << told.join(QLatin1String(" | ")).toStdString();
        if (deleted.contains(p.name)) {
            EXPECT_EQ(DashboardAppTest::sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(p.name)), "0")
                << n << " is stored again";
        } else {
            EXPECT_EQ(DashboardAppTest::sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(job[p.name]))
                              .toLongLong()
                          > 0,
                      went)
                << n << " recorded as printed";
            EXPECT_EQ(DashboardAppTest::sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(job[p.name]))
                          .count(QStringLiteral("<element ")),
                      went ? 1 : 0)
                << n << "'s print history";
        }
        if (p.bench != &m3)
            EXPECT_EQ(historyOf(p.bench->id).count(QStringLiteral("\"%1\"").arg(p.name)), went ? 1 : 0)
                << n << " in its machine's history: " << historyOf(p.bench->id).toStdString();
    }

    // Every job that came in is stored once.
    for (int n = 0; n < kIncoming; ++n) {
        const QString title = QStringLiteral("Stops incoming %1").arg(n + 1, 2, 10, QLatin1Char('0'));
        ASSERT_EVENTUALLY(DashboardAppTest::sql(QStringLiteral("SELECT (SELECT count(*) FROM NewJobs WHERE Name = '%1') + "
                                                               "(SELECT count(*) FROM Jobs WHERE Name = '%1')")
                                                    .arg(title))
                              == "1",
                          120000)
            << title.toStdString() << " stored "
            << DashboardAppTest::sql(QStringLiteral("SELECT count(*) FROM NewJobs WHERE Name = '%1'").arg(title)).toStdString()
            << " times";
    }
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
    ASSERT_EVENTUALLY(jm.queueCount() == 0, 10000);
}

// What the operator does to a machine's spooler queue while its print
// waits behind a long one, and what becomes of that print: a disabled queue
// takes it and holds it for the machine (it counts as sent), a queue that
// rejects jobs or is gone does not (told, not recorded).
struct QueueStop {
    const char *name;
    const char *stop;    // the command, given the queue
    const char *restore; // what puts it back
    bool taken;
};

class DashboardQueueStops : public DashboardStops, public ::testing::WithParamInterface<QueueStop>
{
};

// The long print being generated is cancelled by a click once the queue is
// stopped; the print behind it ends as its queue leaves it; with the queue
// put back, the next print to the machine reaches it whole and once (after
// the held one, for a disabled queue, once enabled). Only what went is
// recorded, once.
TEST_P(DashboardQueueStops, APrintWaitingForAStoppedQueueEndsAsTheQueueLeavesItAndTheNextArrivesOnce)
{
    const QueueStop c = GetParam();
    QStringList intake;
    PrivateCupsd &cupsd = scheduler(&intake);
    ASSERT_FALSE(intake.isEmpty()) << cupsd.error().toStdString();
    const QString queue = QStringLiteral("StopsQueue_%1").arg(QLatin1String(c.name));
    static int nextAddress = 5;
    const QString address = QStringLiteral("127.0.158.%1").arg(nextAddress++);
    ShopMachine machine(address.toLatin1().constData(), kSpoolPort, false);
    if (machine.port() == 0)
        GTEST_SKIP() << "cannot listen on " << address.toStdString() << " at port 9100";
    ASSERT_TRUE(addRawQueue(queue, address)) << cupsd.error().toStdString();
    Bench bench;
    bench.id = addMachine(QStringLiteral("Queue %1").arg(QLatin1String(c.name)), Machine::QUORVI_24, address, queue);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    ASSERT_TRUE(listed(jm, {&bench}));
    const QString prefix = QStringLiteral("%1 ").arg(QLatin1String(c.name));
    const int longJob = storeJob(bench, prefix + "long", 1, kLongPages);
    const int held = storeJob(bench, prefix + "held", 3);
    const int next = storeJob(bench, prefix + "next", 4);
    PrintLog prints;
    QStringList told;
    QObject::connect(&PrintingManager::inst(), &PrintingManager::signal_error, &prints,
                     [&told](QString, QString text) { told << text; }, Qt::DirectConnection);
    const auto run = [&](const char *command, const QStringList &args) {
        return !cupsd.run(QLatin1String(command), args).isNull();
    };
    const auto queueArgs = [&](const char *what) {
        QStringList args = QString::fromLatin1(what).split(QLatin1Char(' '));
        return args.replaceInStrings(QStringLiteral("%q"), queue).replaceInStrings(QStringLiteral("%a"), address);
    };

    jm.print(longJob, bench.id);
    jm.print(held, bench.id);
    ASSERT_EVENTUALLY(rowIds().size() == 2, 30000);
    const QString longId = prints.idOf(prefix + "long");
    const QString heldId = prints.idOf(prefix + "held");
    ASSERT_EVENTUALLY(rowMessage(longId) != "Waiting for other queued items." && cancelShown(longId), 60000);
    const QStringList stop = queueArgs(c.stop);
    ASSERT_TRUE(run(stop.first().toLatin1().constData(), stop.mid(1))) << cupsd.error().toStdString();
    ASSERT_NE(rowMessage(longId), "Finished generating print file.") << "the long print was made before its cancel";
    clickCancel(longId);
    ASSERT_EVENTUALLY(prints.ended.contains(heldId), 120000) << "the print behind the cancelled one did not end";
    EXPECT_EQ(prints.ended.value(longId), false);
    EXPECT_EQ(prints.ended.value(heldId), c.taken) << "the waiting print ended as sent";
    EXPECT_EQ(prints.messageOf(heldId), c.taken ? "Finished sending print file." : "An error occured.");
    // Told once, naming the print as well as the queue: several prints may
    // wait for one queue.
    EXPECT_EQ(told.filter(queue).size(), c.taken ? 0 : 1) << told.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("\"%1\"").arg(prefix + "held")).size(), c.taken ? 0 : 1)
        << "the print not sent is not named: " << told.join(QLatin1String(" | ")).toStdString();
    EXPECT_TRUE(machine.jobs().empty()) << "the machine got a print while its queue was stopped";

    const QStringList restore = queueArgs(c.restore);
    ASSERT_TRUE(run(restore.first().toLatin1().constData(), restore.mid(1))) << cupsd.error().toStdString();
    jm.print(next, bench.id);
    ASSERT_EVENTUALLY(prints.ended.contains(prints.idOf(prefix + "next")), 120000);
    EXPECT_TRUE(prints.ended.value(prints.idOf(prefix + "next"))) << "the next print was not sent";
    const size_t expected = c.taken ? 2 : 1;
    ASSERT_TRUE(machine.waitForJobs(expected, std::chrono::seconds(60)));
    QTest::qWait(2000); // a print sent twice would come now
    QStringList took;
    for (const ShopMachine::Job &j : machine.jobs())
        took << QString::number(cutAt(j.data));
    EXPECT_EQ(took.join(QLatin1String(", ")).toStdString(), c.taken ? "3, 4" : "4") << "what the machine took, in order";
    const auto printed = [](int jobId) {
        return DashboardAppTest::sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(jobId)).toLongLong() > 0;
    };
    EXPECT_FALSE(printed(longJob));
    EXPECT_EQ(printed(held), c.taken);
    EXPECT_TRUE(printed(next));
    const QString history = historyOf(bench.id);
    EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(prefix + "held")), c.taken ? 1 : 0) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(prefix + "next")), 1) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"%1\"").arg(prefix + "long")), 0) << history.toStdString();
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
}

INSTANTIATE_TEST_SUITE_P(
    Queues, DashboardQueueStops,
    ::testing::Values(QueueStop{"disabled", "cupsdisable %q", "cupsenable %q", true},
                      QueueStop{"rejecting", "cupsreject %q", "cupsaccept %q", false},
                      QueueStop{"deleted", "lpadmin -x %q", "lpadmin -p %q -E -v socket://%a:9100", false}),
    [](const ::testing::TestParamInfo<QueueStop> &info) { return std::string(info.param.name); });

// What the operator does to a machine's spooler queue between the pages of
// a print of several, while jobs come in with lp from two senders: each
// page goes to the queue as a job of its own, a pause apart. A disabled
// queue takes the rest and holds them for the machine (the print counts as
// sent); a queue that rejects jobs or is gone takes none of them: the
// operator is told once, by the print's name, which page did not go, and
// the print is not recorded as printed.
struct PageStop {
    const char *name;
    const char *stop;    // the command, given the queue
    const char *restore; // what puts it back
    bool taken;
    int address; // the last byte of the machine's loopback address
};

class DashboardPageStops : public DashboardStops, public ::testing::WithParamInterface<PageStop>
{
};

namespace {

// A stored job for the machine whose page n holds only the rectangle "p<n>",
// `at[n]` sixteenths of an inch from its left edge, each page cut by the one
// vector process.
int storePages(const Bench &bench, const QString &name, const std::vector<int> &at)
{
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" "
                                 "viewBox=\"0 0 192 96\"><pageSet>");
    QString pages;
    for (size_t p = 0; p < at.size(); ++p) {
        svg += QStringLiteral("<page x=\"0\" y=\"0\"><rect id=\"p%1\" x=\"%2\" y=\"12\" width=\"48\" height=\"24\" "
                              "fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/></page>")
                   .arg(p)
                   .arg(at[p] * 6);
        pages += QStringLiteral("<processPage page=\"%1\"><object id=\"p%1\"/></processPage>").arg(p);
    }
    svg += QStringLiteral("</pageSet></svg>");
    const QString processes = QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                             "vectorSpeed=\"50\"><objects>%1</objects></process></list>")
                                  .arg(pages);
    return DashboardAppTest::sql(
               QStringLiteral("BEGIN IMMEDIATE;"
                              "INSERT INTO JobData(JobData, OriginalJobData) VALUES (CAST('%1' AS BLOB), '');"
                              "INSERT INTO Settings(Name, ProcessSettings, GlobalSettings) VALUES ('', '%2', '');"
                              "INSERT INTO Jobs(Name, SettingsID, JobDataID, MachineTypeAtLastSave, "
                              "TableSizeAtLastSave, Version, DeleteAfterPrint) VALUES ('%3', (SELECT MAX(ID) FROM "
                              "Settings), (SELECT MAX(ID) FROM JobData), %4, '%5', '3.0.0.0', 0);"
                              "SELECT MAX(ID) FROM Jobs; COMMIT;")
                   .arg(svg, processes, name)
                   .arg(int(bench.type))
                   .arg(Table::realListToXmlString({bench.table.width(), bench.table.height()})))
        .toInt();
}

// A working folder of the test's own whose "debug.ini" sets the pause
// before each page after the first, for as long as it lives (the folder
// ctest starts the program in is shared with other test programs).
class PagePause
{
public:
    explicit PagePause(int ms) : m_was(QDir::currentPath())
    {
        QFile file(m_dir.filePath(QStringLiteral("debug.ini")));
        m_ok = m_dir.isValid() && file.open(QIODevice::WriteOnly)
               && file.write(QByteArray("[General]\nmulti_page_network_delay=") + QByteArray::number(ms) + "\n") > 0;
        file.close();
        m_ok = m_ok && QDir::setCurrent(m_dir.path());
    }
    ~PagePause() { QDir::setCurrent(m_was); }
    bool ok() const { return m_ok; }

private:
    QString m_was;
    QTemporaryDir m_dir;
    bool m_ok = false;
};

} // namespace

// Page 1 of three goes; the queue is stopped while the print pauses before
// page 2. The machine gets what the queue took, each page once and in
// order, and after the queue is put back the next print, once; only a
// print that went whole is recorded; every job that came in meanwhile is
// stored once.
TEST_P(DashboardPageStops, AQueueStoppedBetweenPagesTakesTheRestWholeOrIsToldOnceByThePrintsName)
{
    const PageStop c = GetParam();
    QStringList intake;
    PrivateCupsd &cupsd = scheduler(&intake);
    ASSERT_FALSE(intake.isEmpty()) << cupsd.error().toStdString();
    const QString queue = QStringLiteral("PagesQueue_%1").arg(QLatin1String(c.name));
    const QString address = QStringLiteral("127.0.159.%1").arg(c.address);
    ShopMachine machine(address.toLatin1().constData(), kSpoolPort, false);
    if (machine.port() == 0)
        GTEST_SKIP() << "cannot listen on " << address.toStdString() << " at port 9100";
    ASSERT_TRUE(addRawQueue(queue, address)) << cupsd.error().toStdString();
    Bench bench;
    bench.id = addMachine(QStringLiteral("Pages %1").arg(QLatin1String(c.name)), Machine::QUORVI_24, address, queue);
    JobManagerLink jm;
    ASSERT_TRUE(jm.isConnected());
    ASSERT_TRUE(listed(jm, {&bench}));
    // Seconds between the pages: time enough for the operator's command.
    PagePause pause(4000);
    ASSERT_TRUE(pause.ok());
    const QString name = QStringLiteral("Pages %1").arg(QLatin1String(c.name));
    const int pages = storePages(bench, name, {2, 5, 8});
    const int next = storeJob(bench, name + " next", 11);
    ASSERT_GT(pages, 0);
    ASSERT_GT(next, 0);
    PrintLog prints;
    QStringList told;
    QObject::connect(&PrintingManager::inst(), &PrintingManager::signal_error, &prints,
                     [&told](QString, QString text) { told << text; }, Qt::DirectConnection);
    const auto queueArgs = [&](const char *what) {
        QStringList args = QString::fromLatin1(what).split(QLatin1Char(' '));
        return args.replaceInStrings(QStringLiteral("%q"), queue).replaceInStrings(QStringLiteral("%a"), address);
    };
    const auto run = [&](const char *what) {
        const QStringList args = queueArgs(what);
        return !cupsd.run(args.first(), args.mid(1)).isNull();
    };

    // Jobs come in with lp from two senders meanwhile.
    QTemporaryDir files;
    ASSERT_TRUE(files.isValid());
    constexpr int kIncoming = 8;
    const auto incoming = [&](int n) {
        return QStringLiteral("Pages %1 incoming %2").arg(QLatin1String(c.name)).arg(n + 1);
    };
    QByteArray scripts[2];
    for (int n = 0; n < kIncoming; ++n) {
        const QString path = IntakeTest::writeFile(files.path(), QStringLiteral("in%1.ps").arg(n), squarePage(incoming(n), 6 * n));
        scripts[n % 2] += LpSenders::lpLine(n, {QStringLiteral("-d"), intake.first()}, incoming(n), path);
    }
    std::vector<std::unique_ptr<ChildProcess>> senders;
    for (const QByteArray &script : scripts)
        LpSenders::startSender(senders, script);

    jm.print(pages, bench.id);
    ASSERT_EVENTUALLY(rowIds().size() == 1, 30000);
    const QString id = prints.idOf(name);
    // Page 1 is with the queue; the print pauses before page 2.
    ASSERT_EVENTUALLY(rowMessage(id) == "Finished sending print file.", 60000) << rowMessage(id).toStdString();
    ASSERT_TRUE(run(c.stop)) << cupsd.error().toStdString();
    ASSERT_EQ(rowMessage(id), "Finished sending print file.") << "page 2 went before the queue was stopped";
    ASSERT_EVENTUALLY(prints.ended.contains(id), 60000) << "the print did not end";
    EXPECT_EQ(prints.ended.value(id), c.taken) << "the print ended as sent";
    EXPECT_EQ(prints.messageOf(id), c.taken ? "Finished sending print file." : "An error occured.");
    const QString quoted = QStringLiteral("\"%1\"").arg(name);
    EXPECT_EQ(told.filter(quoted).size(), c.taken ? 0 : 1) << told.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("page 2 of 3 of the print ") + quoted).size(), c.taken ? 0 : 1)
        << "which page did not go: " << told.join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("page 3 of 3")).size(), 0) << told.join(QLatin1String(" | ")).toStdString();

    ASSERT_TRUE(run(c.restore)) << cupsd.error().toStdString();
    jm.print(next, bench.id);
    ASSERT_EVENTUALLY(!prints.idOf(name + " next").isEmpty(), 30000);
    const QString nextId = prints.idOf(name + " next");
    ASSERT_EVENTUALLY(prints.ended.contains(nextId), 60000);
    EXPECT_TRUE(prints.ended.value(nextId)) << "the next print was not sent";
    const size_t expected = c.taken ? 4 : 2;
    ASSERT_TRUE(machine.waitForJobs(expected, std::chrono::seconds(60))) << machine.jobs().size() << " taken";
    ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [](int, int) {}));
    QTest::qWait(2000); // a page sent twice would come now
    QStringList took;
    for (const ShopMachine::Job &j : machine.jobs())
        took << QString::number(cutAt(j.data));
    EXPECT_EQ(took.join(QLatin1String(", ")).toStdString(), c.taken ? "2, 5, 8, 11" : "2, 11")
        << "what the machine took, in order";
    const auto printed = [](int jobId) {
        return DashboardAppTest::sql(QStringLiteral("SELECT Printed FROM Jobs WHERE ID = %1").arg(jobId)).toLongLong() > 0;
    };
    EXPECT_EQ(printed(pages), c.taken);
    EXPECT_TRUE(printed(next));
    EXPECT_EQ(DashboardAppTest::sql(QStringLiteral("SELECT SettingsHistory FROM Jobs WHERE ID = %1").arg(pages))
                  .count(QStringLiteral("<element ")),
              c.taken ? 1 : 0);
    const QString history = historyOf(bench.id);
    EXPECT_EQ(history.count(quoted), c.taken ? 1 : 0) << history.toStdString();
    EXPECT_EQ(history.count(QStringLiteral("\"%1 next\"").arg(name)), 1) << history.toStdString();

    for (int n = 0; n < kIncoming; ++n) {
        ASSERT_EVENTUALLY(DashboardAppTest::sql(QStringLiteral("SELECT (SELECT count(*) FROM NewJobs WHERE Name = '%1') + "
                                                               "(SELECT count(*) FROM Jobs WHERE Name = '%1')")
                                                    .arg(incoming(n)))
                              == "1",
                          120000)
            << incoming(n).toStdString() << " not stored once";
    }
    ASSERT_EVENTUALLY(rowIds().isEmpty(), 20000);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DashboardPageStops,
    ::testing::Values(PageStop{"disabled", "cupsdisable %q", "cupsenable %q", true, 1},
                      PageStop{"rejecting", "cupsreject %q", "cupsaccept %q", false, 2},
                      PageStop{"deleted", "lpadmin -x %q", "lpadmin -p %q -E -v socket://%a:9100", false, 3}),
    [](const ::testing::TestParamInfo<PageStop> &info) { return std::string(info.param.name); });

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
