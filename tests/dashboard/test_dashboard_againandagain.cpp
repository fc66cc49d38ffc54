// The dashboard ended ten times in a row (killed, or ended as the session
// ends it) at random moments a fraction of a second to three seconds after
// it came up, and started again each time: the real program, headless, in
// this test's private folders, with the job manager it opens; prints asked
// all along over a job manager's link for a machine that is a TCP listener
// of the test on a loopback address of its own, and jobs printed with lp
// through a private CUPS scheduler whose device is the suite's backend.
// Each print reaches the machine whole at most once, and one the
// dashboard read and did not send is told (in the job manager's message when
// the dashboard was killed, in the dashboard's own when it was ended); each
// job CUPS completed is stored once; each dashboard started again has a job
// manager linked to it; the last one holds no more descriptors and threads
// than the first one did.
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/jobmanagerlinked.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/support/eventually.h"
#include "tests/support/processreadings.h"
#include "tests/support/shopmachine.h"
#include "tests/support/testprograms.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTransform>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <map>

namespace {

using DashboardProgram::jobManagerLogs;
using DashboardProgram::jobManagerProgram;

struct Readings
{
    int descriptors = 0;
    int threads = 0;
};

// One print asked over the link.
struct Asked
{
    QString name;
    int job = 0;
    int round = 0;
};

class DashboardAgainAndAgain : public LpJobs::LpJobsTest, public ::testing::WithParamInterface<int>
{
protected:
    DashboardAgainAndAgain() : LpJobsTest(QStringLiteral("againandagain"), QStringLiteral("Again")) {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LpSenders::startScheduler(cupsd, QStringLiteral("Again"), 1, &queues));
    }

    // The job manager the running dashboard opened, once it is linked to it
    // and is not `previous`.
    qint64 linkedJobManager(qint64 previous)
    {
        qint64 jm = -1;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QList<qint64> all = processesOf(jobManagerProgram());
                jm = all.size() == 1 ? all.first() : -1;
                return jm > 0 && jm != previous && JobManagerLinked::linked(jm, pid());
            },
            120000))
            << "no job manager linked to the dashboard started again; " << processesOf(jobManagerProgram()).size()
            << " running\n"
            << output().right(3000).toStdString();
        return jm;
    }

    // The readings once they have held still for three seconds.
    Readings settled()
    {
        const auto now = [this] {
            return Readings{ProcessReadings::entriesOf(QStringLiteral("/proc/%1/fd").arg(pid())),
                            ProcessReadings::entriesOf(QStringLiteral("/proc/%1/task").arg(pid()))};
        };
        Readings last = now();
        int same = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QTest::qWait(1000);
                const Readings r = now();
                same = r.descriptors == last.descriptors && r.threads == last.threads ? same + 1 : 0;
                last = r;
                return same == 3;
            },
            60000));
        return last;
    }

    QString psFile(const QString &title)
    {
        return writeFile(title + QStringLiteral(".ps"), LpJobs::pagesOfLines({3}, title.toUtf8()));
    }
};

// The names a message of the dashboard lists after its first blank line.
QStringList listedIn(const QString &text)
{
    return text.section(QStringLiteral("\n\n"), 1).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_P(DashboardAgainAndAgain, PrintsAndCupsJobsAreNeitherLostNorDoubledAndTheLinkComesBack)
{
    const int signal = GetParam();
    constexpr int kRounds = 10;
    // A machine of its own for each case: the cases run side by side.
    const char *address = signal == SIGKILL ? "127.0.0.245" : "127.0.0.246";
    ShopMachine machine(address, 515, false);
    if (machine.port() == 0)
        GTEST_SKIP() << "cannot listen on " << address << " at the machines' port 515";
    const auto endJobManagers = qScopeGuard([] {
        for (const qint64 jm : processesOf(jobManagerProgram()))
            ::kill(pid_t(jm), SIGKILL);
    });
    const quint32 seed = qEnvironmentVariableIsSet("TALVEX_AGAIN_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TALVEX_AGAIN_SEED"))
                             : QRandomGenerator::global()->generate();
    std::cout << "seed " << seed << " (TALVEX_AGAIN_SEED)" << std::endl;
    QRandomGenerator random(seed);

    ASSERT_NO_FATAL_FAILURE(startDashboard(0, {QStringLiteral("--open-jm")}));
    IntakeTest::sql(QLatin1String(LpJobs::kAuditStored));
    const int machineId = DashboardProgram::addGalvo(QLatin1String(address));
    ASSERT_GT(machineId, 0);
    qint64 jobManager = linkedJobManager(-1);
    ASSERT_GT(jobManager, 0);
    // What the last one will have done when it is read: a print and a job
    // of the backend.
    const auto printAndTake = [&](const QString &name) {
        const int job = DashboardProgram::storeGalvoJob(name, 4, QPointF(1, 2));
        DashboardProgram::JobManagerLink link;
        ASSERT_TRUE(link.isConnected());
        link.send(19); // the machine list changed: read again before the print
        link.send(8, {job, machineId, QVariant::fromValue(QTransform())});
        ASSERT_EVENTUALLY(DashboardProgram::printedNames(machine).contains(name), 120000)
            << output().right(4000).toStdString();
        const int lpJob = lp({QStringLiteral("-t"), name, psFile(name)});
        ASSERT_GT(lpJob, 0) << lastLp.toStdString();
        ASSERT_NO_FATAL_FAILURE(waitEnded(lpJob));
    };
    ASSERT_NO_FATAL_FAILURE(printAndTake(QStringLiteral("Asked first")));
    const Readings fresh = settled();

    // The machine reads slowly from now on, as a busy one does.
    machine.readSlowly(true);
    const DashboardProgram::ManyCuts cuts = DashboardProgram::manyCuts();
    std::vector<Asked> asked;
    std::map<QString, int> readOf;          // print name -> times the dashboard said it read it
    std::map<QString, int> toldNotSent;     // named in a message as not sent
    std::map<QString, int> toldMaybe;       // named as maybe printed
    std::vector<std::pair<int, int>> lpJobs; // scheduler's job number, round
    std::map<int, int> heldTold;            // round -> prints the job manager said the queue held
    std::map<int, int> readNotPrinted;      // filled in at the end
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round << ", seed " << seed);
        // The jobs of this round, stored before it.
        std::vector<Asked> mine;
        for (int i = 0; i < 30; ++i) {
            const QString name = QStringLiteral("R%1 P%2").arg(round).arg(i, 2, 10, QLatin1Char('0'));
            // Every fifth a large one: prints wait in the queue when the
            // dashboard ends.
            const int job = i % 5 == 4 ? DashboardProgram::storeGalvoJob(name, 4, cuts.svg, cuts.processes)
                                       : DashboardProgram::storeGalvoJob(name, 4, QPointF(0.2 + 0.1 * i, 1 + 0.1 * round));
            ASSERT_GT(job, 0);
            mine.push_back({name, job, round});
        }
        const qsizetype consoleFrom = output().size();
        const QString logsBefore = jobManagerLogs();
        const QString title = QStringLiteral("Again %1").arg(round);
        const int lpJob = lp({QStringLiteral("-t"), title, psFile(title)});
        ASSERT_GT(lpJob, 0) << lastLp.toStdString();
        lpJobs.emplace_back(lpJob, round);

        // Prints asked every 100 ms until the dashboard is ended, 0.2-3 s on.
        const int endAfter = 200 + int(random.bounded(2800));
        {
            DashboardProgram::JobManagerLink link;
            ASSERT_TRUE(link.isConnected());
            link.send(19);
            QElapsedTimer since;
            since.start();
            size_t next = 0;
            while (since.elapsed() < endAfter) {
                if (next < mine.size()) {
                    const Asked &a = mine[next++];
                    link.send(8, {a.job, machineId, QVariant::fromValue(QTransform())});
                    asked.push_back(a);
                }
                QTest::qWait(int(std::min<qint64>(100, std::max<qint64>(1, endAfter - since.elapsed()))));
            }
            ASSERT_EQ(::kill(pid_t(pid()), signal), 0);
            ASSERT_TRUE(dashboard.waitForFinished(120000));
            QTest::qWait(200); // the last answers the link had on its way
            for (const QVariantList &answer : link.all(12))
                for (const Asked &a : mine)
                    if (a.job == answer.value(0).toInt())
                        ++readOf[a.name];
        }
        // The job manager ends with the dashboard: with its word of the lost
        // link when the dashboard was killed, with the dashboard when it was
        // ended.
        ASSERT_EVENTUALLY(!processesOf(jobManagerProgram()).contains(jobManager), 120000);
        const QString logs = jobManagerLogs().mid(logsBefore.size());
        if (signal == SIGKILL) {
            EXPECT_TRUE(logs.contains(QStringLiteral("Communication Link Error"))) << logs.right(3000).toStdString();
            EXPECT_TRUE(logs.contains(QRegularExpression(QStringLiteral("End Program 1\\s*\n")))) << logs.right(3000).toStdString();
            const QRegularExpressionMatch held =
                QRegularExpression(QStringLiteral("held (\\d+) print\\(s\\), which may not have been sent")).match(logs);
            heldTold[round] = held.hasMatch() ? held.captured(1).toInt() : 0;
        } else {
            EXPECT_FALSE(logs.contains(QStringLiteral("Communication Link Error"))) << logs.right(3000).toStdString();
            const QString said = QString::fromUtf8(output().mid(consoleFrom));
            EXPECT_TRUE(said.contains(QStringLiteral("End Program 0"))) << said.right(3000).toStdString();
            for (const QString &text : DashboardProgram::answeredMessages(output().mid(consoleFrom))) {
                const bool notSent = text.contains(QStringLiteral("They were not sent"));
                const bool maybe = text.contains(QStringLiteral("may still print it"));
                for (const QString &name : listedIn(text)) {
                    if (notSent)
                        ++toldNotSent[name.trimmed()];
                    if (maybe)
                        ++toldMaybe[name.trimmed()];
                }
            }
        }

        // Started again, a new job manager is linked to it.
        ASSERT_NO_FATAL_FAILURE(startDashboard(0, {QStringLiteral("--open-jm")}));
        jobManager = linkedJobManager(jobManager);
        ASSERT_GT(jobManager, 0);
    }

    // The last dashboard prints what its link asks and takes a job of the
    // backend, and holds no more than the first one did then.
    machine.readSlowly(false);
    for (const auto &[job, round] : lpJobs)
        ASSERT_NO_FATAL_FAILURE(waitEnded(job)) << "lp job of round " << round;
    ASSERT_NO_FATAL_FAILURE(printAndTake(QStringLiteral("Asked at last")));
    Readings last;
    ASSERT_EVENTUALLY(([&] {
                          last = settled();
                          return last.descriptors <= fresh.descriptors && last.threads <= fresh.threads;
                      }()),
                      90000)
        << "the last dashboard: " << last.descriptors << " descriptors, " << last.threads << " threads; the first: "
        << fresh.descriptors << ", " << fresh.threads;

    // Each print reached the machine whole at most once; one the dashboard
    // read and did not send was told.
    std::map<QString, int> printed;
    for (const QString &name : DashboardProgram::printedNames(machine))
        ++printed[name];
    EXPECT_EQ(printed[QStringLiteral("Asked first")], 1);
    EXPECT_EQ(printed[QStringLiteral("Asked at last")], 1);
    int printedCount = 0;
    for (const Asked &a : asked) {
        const int here = printed[a.name];
        printedCount += here;
        EXPECT_LE(here, 1) << a.name.toStdString() << " reached the machine " << here << " times";
        if (here > 0)
            EXPECT_EQ(toldNotSent[a.name], 0) << a.name.toStdString() << " was printed and told not sent";
        else if (readOf[a.name] > 0)
            ++readNotPrinted[a.round];
        if (signal != SIGKILL && here == 0 && readOf[a.name] > 0)
            EXPECT_EQ(toldNotSent[a.name] + toldMaybe[a.name], 1)
                << a.name.toStdString() << " was read, not printed, and not told once";
    }
    if (signal == SIGKILL) {
        for (const auto &[round, count] : readNotPrinted)
            EXPECT_LE(count, heldTold[round]) << "round " << round << ": " << count
                                              << " prints read and not printed, the job manager told of "
                                              << heldTold[round];
    }
    int told = 0;
    for (const auto &[round, count] : heldTold)
        told += count;
    for (const auto &[name, count] : toldNotSent)
        told += count;
    std::cout << asked.size() << " prints asked, " << printedCount << " printed, " << told << " told not sent"
              << std::endl;

    // Each job CUPS completed is stored once; each is completed by now.
    const QList<LpJobs::Stored> stored = LpJobs::storedJobs();
    QByteArrayList storedNames;
    for (const LpJobs::Stored &s : stored)
        storedNames << s.name;
    for (const auto &[job, round] : lpJobs) {
        const QByteArray title = QByteArrayLiteral("Again ") + QByteArray::number(round);
        int times = 0;
        for (const LpJobs::Stored &s : stored)
            times += s.name == title ? 1 : 0;
        EXPECT_EQ(jobState(job), IPP_JSTATE_COMPLETED) << title.toStdString() << "\n" << jobLogText(job).toStdString();
        EXPECT_EQ(times, jobState(job) == IPP_JSTATE_COMPLETED ? 1 : 0) << title.toStdString() << " stored "
                                                                        << times << " times; stored: "
                                                                        << storedNames.join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, DashboardAgainAndAgain, ::testing::Values(SIGKILL, SIGTERM),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGKILL ? "Killed" : "Ended");
                         });

} // namespace
