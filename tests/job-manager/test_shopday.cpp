// A day in the shop, everything at once: senders print jobs with lp in
// bursts into two queues of a private CUPS scheduler of the test whose
// device is the suite's backend (PostScript raw and through the queue's
// filters, PDF, jobs of several documents, copies), into the real dashboard
// program, headless in this test's private folders. Meanwhile the operator,
// at the job manager's main window of this process linked to that
// dashboard, chooses jobs in the job list and clicks Quick Print for three
// machines, TCP listeners of the test on loopback addresses of their own:
// one takes its prints at once, one reads them slowly and one drops its
// first connection. In the middle of it the dashboard ends (quit as a
// logout quits it, or killed) and is started again, and the job manager it
// starts then goes on where the operator was.
// At the end: every job CUPS completed is stored once with every page, none
// that CUPS did not complete is stored; every print the operator asked for
// reached its machine once and whole (decoded), or the operator was told it
// failed or may not have reached it; no server is left refusing
// connections, and both programs still answer.
// A second day has the newer machines, each with its controller beside its
// print port, and pictures, a text and drawings printed by lp.
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/shopmachine.h"
#include "tests/support/keysinwindow.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace EditSceneTest;
using DashboardProgram::printedNames;
using DashboardProgram::sql;

// Records every new job as it is stored: its name and its drawing.
const char kAuditStored[] =
    "DROP TABLE IF EXISTS DayStored; CREATE TABLE DayStored (Seq INTEGER PRIMARY KEY AUTOINCREMENT, "
    "Name TEXT, Drawing TEXT);"
    "CREATE TRIGGER IF NOT EXISTS DayStoredJob AFTER INSERT ON NewJobs BEGIN "
    "INSERT INTO DayStored (Name, Drawing) SELECT new.Name, CAST(d.JobData AS TEXT) "
    "FROM JobData d WHERE d.ID = new.JobDataID; END;";

using LpJobs::pagesOfLines;

// A job sent with lp: its title, the lines of each page as drawn, and the
// scheduler's number.
struct Sent {
    QString title;
    QList<int> lines;
    int job = 0;
};

// A print the operator asked for: the job's name and the machine.
struct Asked {
    QString name;
    int machine = 0;
};

// The jobs a text names (in quotes) after `lead`, up to `end`.
QStringList namedAfter(const QString &text, const QString &lead, const QString &end)
{
    QStringList names;
    for (int from = text.indexOf(lead); from >= 0; from = text.indexOf(lead, from + 1)) {
        const QString list = text.mid(from + lead.size()).section(end, 0, 0);
        for (auto it = QRegularExpression(QStringLiteral("\"([^\"]+)\"")).globalMatch(list); it.hasNext();)
            names << it.next().captured(1);
    }
    return names;
}

int schedulerState(const PrivateCupsd &cupsd, int job)
{
    return LpSenders::jobState(cupsd, job);
}

// The prints the operator was told were not known to have reached their
// machines, and whether a print was told to have failed.
QStringList namedNotKnown(const QString &told)
{
    return namedAfter(told, QStringLiteral("Prints not known to have reached the machine: "), QStringLiteral("\n"));
}
bool toldFailed(const QString &told, const QString &name)
{
    return told.contains(QStringLiteral("of the print \"%1\" was sent").arg(name));
}

// Each print has reached its machine or was told about. `printed` gives
// the names a machine (by id) took whole.
bool accountedFor(const std::vector<Asked> &asked, const QString &told,
                  const std::function<QStringList(int)> &printed)
{
    const QStringList named = namedNotKnown(told);
    for (const Asked &a : asked)
        if (!printed(a.machine).contains(a.name) && !toldFailed(told, a.name) && !named.contains(a.name))
            return false;
    return true;
}

// Each print once, at its own machine, or told; `where` names a machine.
void expectEachOnceOrTold(const std::vector<Asked> &asked, const QString &told,
                          const std::function<QStringList(int)> &printed, const std::function<QString(int)> &where,
                          const std::vector<int> &machines)
{
    const QStringList notKnown = namedNotKnown(told);
    std::map<QString, int> printedAt;
    for (int id : machines)
        for (const QString &name : printed(id)) {
            EXPECT_NE(name, QStringLiteral("(cut short)")) << "a print cut short at " << where(id).toStdString();
            ++printedAt[name];
        }
    for (const Asked &a : asked) {
        SCOPED_TRACE(a.name.toStdString() + " to " + where(a.machine).toStdString());
        const QStringList there = printed(a.machine);
        EXPECT_LE(printedAt[a.name], 1) << "printed twice";
        EXPECT_EQ(printedAt[a.name], there.count(a.name)) << "printed at another machine";
        EXPECT_TRUE(there.contains(a.name) || toldFailed(told, a.name) || notKnown.contains(a.name))
            << "neither reached its machine nor was told; printed: " << there.join(", ").toStdString()
            << "; not known: " << notKnown.join(", ").toStdString() << "\n"
            << told.right(6000).toStdString();
    }
}

class ShopDay : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files.isValid());
        ASSERT_NO_FATAL_FAILURE(LpSenders::startScheduler(cupsd, QStringLiteral("ShopDay"), 2, &queues));
    }
    void TearDown() override
    {
        for (auto &sender : senders)
            sender->kill();
        cupsd.stop();
    }

    QString writeFile(const QString &name, const QByteArray &bytes) { return IntakeTest::writeFile(files.path(), name, bytes); }
    QString pdfOf(const QString &name, const QList<int> &lines) { return LpJobs::pdfOf(files.path(), name, pagesOfLines(lines)); }

    // Two senders to each queue, `each` jobs a sender as fast as lp returns:
    // PostScript raw and through the filters, a PDF through the filters, a
    // job of a PostScript and a PDF document sent raw, and copies.
    void startSenders(int each)
    {
        for (int q = 0; q < queues.size(); ++q)
            for (int s = 0; s < 2; ++s) {
                QByteArray script;
                for (int k = 0; k < each; ++k) {
                    const int n = int(sent.size());
                    Sent job;
                    job.title = QStringLiteral("Day %1 q%2 s%3 k%4").arg(n).arg(q).arg(s).arg(k);
                    QStringList options{QStringLiteral("-d"), queues[q]};
                    QStringList documents;
                    switch (n % 5) {
                    case 0: // PostScript sent raw, of two pages
                        job.lines = {1 + n % 7, 2 + n % 5};
                        options << QStringLiteral("-o") << QStringLiteral("raw");
                        documents << writeFile(QStringLiteral("day%1.ps").arg(n), pagesOfLines(job.lines));
                        break;
                    case 1: // through the queue's filters
                        job.lines = {3 + n % 4};
                        documents << writeFile(QStringLiteral("day%1.ps").arg(n), pagesOfLines(job.lines));
                        break;
                    case 2: // a PDF, through the filters (sent raw, a PDF names no job)
                        job.lines = {2 + n % 3, 1};
                        documents << pdfOf(QStringLiteral("day%1").arg(n), job.lines);
                        break;
                    case 3: { // two documents, raw
                        const QList<int> first{4, 1 + n % 6};
                        const QList<int> second{2 + n % 2};
                        job.lines = first + second;
                        options << QStringLiteral("-o") << QStringLiteral("raw");
                        documents << writeFile(QStringLiteral("day%1a.ps").arg(n), pagesOfLines(first))
                                  << pdfOf(QStringLiteral("day%1b").arg(n), second);
                        break;
                    }
                    default: // two copies of a page, each stored as a page of its own
                        job.lines = {5, 5};
                        options << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("-n")
                                << QStringLiteral("2");
                        documents << writeFile(QStringLiteral("day%1.ps").arg(n), pagesOfLines({5}));
                        break;
                    }
                    script += LpSenders::lpLine(n, options, job.title, documents);
                    sent.push_back(job);
                }
                LpSenders::startSender(senders, script);
            }
    }

    int storedCount() { return sql(QStringLiteral("SELECT COUNT(*) FROM DayStored")).toInt(); }

    // The job manager's window, linked to the dashboard.
    static void openTheJobManager()
    {
        programServesTheDashboardLink() = false;
        program();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        showTheBareWindow();
        // The dashboard reads the machine list again, as when the operator
        // adds a machine (told on the link the prints take).
        window().updateDashboardMachines();
    }

    PrivateCupsd cupsd;
    QStringList queues;
    QTemporaryDir files;
    std::vector<std::unique_ptr<ChildProcess>> senders;
    std::vector<Sent> sent;
};

} // namespace

// GetParam(): the dashboard killed in the middle (else quit as at a logout).
TEST_P(ShopDay, EverythingAtOnceIsStoredOrPrintedOnceOrTold)
{
    const bool killed = GetParam();
    constexpr int kPrintsBefore = 10, kPrintsAfter = 6;
    // Each case its machines of its own (CTest runs them side by side).
    const int base = killed ? 250 : 246;
    const auto address = [base](int n) { return QStringLiteral("127.0.0.%1").arg(base + n); };
    ShopMachine fast(address(0).toLatin1().constData(), 515, false);
    ShopMachine slow(address(1).toLatin1().constData(), 515, false);
    ShopMachine dropping(address(2).toLatin1().constData(), 515, false);
    ShopMachine older(address(3).toLatin1().constData(), 515, true);
    if (fast.port() == 0 || slow.port() == 0 || dropping.port() == 0 || older.port() == 0)
        GTEST_SKIP() << "cannot listen on " << address(0).toStdString() << " to .." << base + 3
                     << " at the machines' port 515";
    slow.readSlowly(true);
    dropping.dropNext(1);

    auto dashboard = std::make_unique<DashboardProgram::Dashboard>();
    ASSERT_TRUE(dashboard->start()) << dashboard->console().toStdString();
    sql(QLatin1String(kAuditStored));
    std::map<int, ShopMachine *> machineOf;
    std::map<int, QString> machineName;
    const std::vector<std::pair<ShopMachine *, QString>> machines{
        {&fast, address(0)}, {&slow, address(1)}, {&dropping, address(2)}, {&older, address(3)}};
    std::vector<int> machineIds;
    for (const auto &[machine, at] : machines) {
        // The older series' machine takes its prints by LPD.
        const int id = machine == &older ? DashboardProgram::addMachine(QStringLiteral("Older"), 2, at)
                                         : DashboardProgram::addGalvo(at);
        ASSERT_GT(id, 0);
        sql(QStringLiteral("UPDATE Machines SET Name = 'Machine %1' WHERE ID = %2").arg(at.section('.', 3)).arg(id));
        machineOf[id] = machine;
        machineName[id] = at;
        machineIds.push_back(id);
    }
    // The operator's jobs: small ones, and large ones that the slow machine
    // takes a while to read.
    const DashboardProgram::ManyCuts cuts = DashboardProgram::manyCuts();
    std::vector<Asked> asked;
    std::map<QString, int> jobIdOf;
    for (int i = 0; i < kPrintsBefore + kPrintsAfter; ++i) {
        const QString name = QStringLiteral("Order %1").arg(i, 2, 10, QLatin1Char('0'));
        const int machine = machineIds[size_t(i) % machineIds.size()];
        const int job = machine == machineIds[1]
                            ? DashboardProgram::storeGalvoJob(name, 4, cuts.svg, cuts.processes)
                            : DashboardProgram::storeGalvoJob(name, 4, QPointF(0.2 + 0.1 * i, 1));
        ASSERT_GT(job, 0);
        sql(QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(job));
        asked.push_back({name, machine});
        jobIdOf[name] = job;
    }

    openTheJobManager();
    LogCapture log;

    startSenders(6);
    // One job of each run is opened, moved to the right with the arrow keys
    // and printed from its edit dialog, the edit left unsaved; the others
    // are printed from the list.
    std::map<QString, double> movedBy;
    const auto printFromTheList = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const QString &name = asked[size_t(i)].name;
            Machines &list = Machines::inst();
            window().updateMachineList();
            list.setCurrentIndex(list.indexOfItemWithId(asked[size_t(i)].machine), true, false);
            ASSERT_EQ(list.currentId(), asked[size_t(i)].machine);
            ASSERT_TRUE(chooseJobInTheList(name, 0)) << name.toStdString();
            if (i != 4 && i != kPrintsBefore + 4) {
                ASSERT_NO_FATAL_FAILURE(clickQuickPrintInTheList()) << name.toStdString();
                continue;
            }
            QPointer<QQuickItem> dialog = askForTheJobDialog();
            ASSERT_TRUE(dialog);
            waitForTheJobDialog(dialog, "svgDocLoaded");
            QQuickItem *display = named("jobDisplay", dialog);
            ASSERT_TRUE(display);
            QObject *info = display->property("info").value<QObject *>();
            ASSERT_TRUE(info);
            display->forceActiveFocus();
            KeysInWindow::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
            ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000) << name.toStdString();
            const QRectF before = info->property("selectionRectInInches").toRectF();
            for (int k = 0; k < 12; ++k)
                KeysInWindow::keyClick(window().view(), Qt::Key_Right);
            ASSERT_EVENTUALLY(info->property("selectionRectInInches").toRectF().left() > before.left() + 0.02, 5000)
                << name.toStdString() << ": the arrow keys moved nothing";
            movedBy[name] = info->property("selectionRectInInches").toRectF().left() - before.left();
            QQuickItem *print = named("quickPrintButton", dialog);
            ASSERT_TRUE(print && print->isVisible());
            QSignalSpy asking(dialog->property("model").value<QObject *>(), SIGNAL(signal_printCurrentJob(int)));
            ::click(print);
            ASSERT_EVENTUALLY(asking.count() == 1, 10000) << name.toStdString() << ": the click never reached Quick Print";
            // Closed without saving: the print holds the edit, the job not.
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
            QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
            ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 10000);
            MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        }
    };
    ASSERT_NO_FATAL_FAILURE(printFromTheList(0, kPrintsBefore));
    // The slow machine is still reading a large print, and jobs come in.
    ASSERT_EVENTUALLY(slow.connections() >= 1, 60000) << dashboard->console().right(4000).toStdString();
    ASSERT_EVENTUALLY(storedCount() >= 3, 120000) << dashboard->console().right(4000).toStdString();

    // The dashboard ends in the middle of it all.
    ASSERT_EQ(::kill(pid_t(dashboard->pid()), killed ? SIGKILL : SIGTERM), 0);
    ASSERT_TRUE(dashboard->process().waitForFinished(240000));
    const QByteArray firstRun = dashboard->console();
    if (!killed)
        EXPECT_EQ(dashboard->process().exitCode(), 0) << firstRun.right(4000).toStdString();
    int exitCode = 0;
    ASSERT_EVENTUALLY(window().exitIsPending(&exitCode), 120000) << "the job manager did not end on the lost link";
    const QString toldBefore = shownInTheLog(log);

    // A job printed while no dashboard runs, and cancelled while its
    // backend waits for one: never stored.
    {
        Sent cancelled;
        cancelled.title = QStringLiteral("Cancelled while the shop was closed");
        cancelled.lines = {4};
        const QByteArray said = cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), queues[1], QStringLiteral("-o"),
                                                                  QStringLiteral("raw"), QStringLiteral("-t"), cancelled.title,
                                                                  writeFile(QStringLiteral("cancelled.ps"), pagesOfLines({4}))});
        const QRegularExpressionMatch id =
            QRegularExpression(QStringLiteral("request id is \\S+-(\\d+) ")).match(QString::fromLocal8Bit(said));
        ASSERT_TRUE(id.hasMatch()) << said.toStdString() << cupsd.error().toStdString();
        cancelled.job = id.captured(1).toInt();
        ASSERT_FALSE(cupsd.run(QStringLiteral("cancel"), {QString::number(cancelled.job)}).isNull())
            << cupsd.error().toStdString();
        ASSERT_EVENTUALLY(schedulerState(cupsd, cancelled.job) == IPP_JSTATE_CANCELED, 60000)
            << cupsd.jobLog(cancelled.job).join('\n').toStdString();
        sent.push_back(cancelled);
    }

    // Started again, with a new job manager, as the dashboard starts one.
    auto again = std::make_unique<DashboardProgram::Dashboard>();
    ASSERT_TRUE(again->start()) << again->console().toStdString();
    {
        Program &p = program();
        p.window.reset();
        p.window = std::make_unique<MainWindowJM>(false, Version(QStringLiteral("2.2.15.2")), p.splash.get());
        showTheBareWindow();
    }
    ASSERT_NO_FATAL_FAILURE(printFromTheList(kPrintsBefore, kPrintsBefore + kPrintsAfter));

    // Every lp returned; every job ends in the scheduler.
    ASSERT_NO_FATAL_FAILURE(LpSenders::collectJobNumbers(senders, [this](int n, int job) { sent[size_t(n)].job = job; }));
    for (const Sent &job : sent) {
        ASSERT_GT(job.job, 0) << job.title.toStdString();
        ASSERT_EVENTUALLY(schedulerState(cupsd, job.job) > IPP_JSTATE_STOPPED, 300000)
            << job.title.toStdString() << "\n" << cupsd.jobLog(job.job).join('\n').toStdString();
    }
    int completed = 0;
    for (const Sent &job : sent)
        completed += schedulerState(cupsd, job.job) == IPP_JSTATE_COMPLETED;
    const QString spool = DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps");
    ASSERT_EVENTUALLY(storedCount() >= completed
                          && QDir(spool).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                      300000)
        << again->console().right(3000).toStdString();

    // The operator's prints: each once at its machine, or told.
    const auto settled = [&] {
        int ended = 0;
        for (const auto &[id, machine] : machineOf)
            ended += int(printedNames(*machine).size());
        return ended;
    };
    // What the operator was told by either program, in either run.
    const auto toldNow = [&] {
        return toldBefore + QLatin1Char('\n') + shownInTheLog(log) + QLatin1Char('\n') + QString::fromUtf8(firstRun)
               + QString::fromUtf8(again->console());
    };
    const auto printedAtMachine = [&](int id) { return printedNames(*machineOf[id]); };
    (void)QTest::qWaitFor([&] { return accountedFor(asked, toldNow(), printedAtMachine); }, 120000);
    QTest::qWait(2000); // a print sent twice would be there by now
    const QString told = toldNow();
    const QStringList notKnown = namedNotKnown(told);
    expectEachOnceOrTold(asked, told, printedAtMachine, [&](int id) { return machineName[id]; }, machineIds);
    // Each machine's job history holds what it printed, each once; a print
    // that failed is not there. (A print the killed dashboard had sent may
    // not be recorded.)
    for (const auto &[id, machine] : machineOf) {
        const QString history = sql(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(id));
        const QStringList there = printedNames(*machine);
        for (const Asked &a : asked) {
            if (a.machine != id)
                continue;
            const int recorded = history.count(QStringLiteral("val3=\"%1\"").arg(a.name));
            EXPECT_LE(recorded, 1) << a.name.toStdString() << " recorded twice at " << machineName[id].toStdString();
            if (!there.contains(a.name))
                EXPECT_EQ(recorded, 0) << a.name.toStdString() << " recorded, never printed at "
                                       << machineName[id].toStdString();
            else if (!killed)
                EXPECT_EQ(recorded, 1) << a.name.toStdString() << " printed, not recorded at "
                                       << machineName[id].toStdString() << ": " << history.toStdString();
        }
    }
    // What came whole is the job's own drawing: the small rectangles stand
    // where their jobs put them (a tenth of an inch apart from one order to
    // the next), the edited ones moved as the dialog showed.
    std::map<QString, std::pair<int, QRectF>> inkOf; // by job: its order and its ink's box
    for (const auto &[id, machine] : machineOf)
        for (const ShopMachine::Job &job : machine->jobs()) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("@PJL JOB NAME=\"?(Order (\\d+))"))
                                                  .match(QString::fromStdString(job.data));
            if (!m.hasMatch())
                continue;
            QRectF box;
            for (const Ink &ink : decodedInk(QByteArray::fromStdString(job.data)))
                box |= QRectF(ink.at, QSizeF(1e-6, 1e-6));
            EXPECT_FALSE(box.isEmpty()) << m.captured(1).toStdString() << ": no ink";
            inkOf[m.captured(1)] = {m.captured(2).toInt(), box};
        }
    const auto moved = [&](const QString &name) {
        const auto it = movedBy.find(name);
        return it == movedBy.end() ? 0.0 : it->second;
    };
    for (const auto &[name, ink] : inkOf)
        for (const auto &[other, otherInk] : inkOf) {
            const int machine = asked[size_t(ink.first)].machine;
            if (machine != asked[size_t(otherInk.first)].machine || machineOf[machine] == &slow)
                continue; // the slow machine's jobs are of another drawing
            const double expected = 0.1 * (ink.first - otherInk.first) + moved(name) - moved(other);
            EXPECT_NEAR(ink.second.left() - otherInk.second.left(), expected, 0.03)
                << name.toStdString() << " against " << other.toStdString();
            EXPECT_NEAR(ink.second.width(), otherInk.second.width(), 0.03)
                << name.toStdString() << " against " << other.toStdString();
        }
    EXPECT_EQ(movedBy.size(), 2u);

    // Intake: every completed job once with every page; no other.
    QTest::qWait(2000); // a job stored twice would be stored by now
    std::map<QString, std::vector<QList<int>>> stored;
    for (const QString &row : sql(QStringLiteral("SELECT hex(Name) || '|' || hex(Drawing) FROM DayStored ORDER BY Seq"))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        stored[QString::fromUtf8(QByteArray::fromHex(row.section('|', 0, 0).toLatin1()))].push_back(
            IntakeTest::linesPerPage(QByteArray::fromHex(row.section('|', 1).toLatin1())));
    for (const Sent &job : sent) {
        SCOPED_TRACE(job.title.toStdString() + " (job " + std::to_string(job.job) + ")");
        const bool done = schedulerState(cupsd, job.job) == IPP_JSTATE_COMPLETED;
        const auto it = stored.find(job.title);
        if (!done) {
            EXPECT_TRUE(it == stored.end()) << "stored but not completed";
            continue;
        }
        if (it == stored.end()) {
            ADD_FAILURE() << "completed, not stored\n" << cupsd.jobLog(job.job).join('\n').toStdString();
            continue;
        }
        EXPECT_EQ(it->second.size(), 1u) << "stored more than once";
        EXPECT_EQ(it->second.front(), job.lines) << "pages as drawn";
    }
    for (const auto &[name, copies] : stored)
        EXPECT_TRUE(std::any_of(sent.cbegin(), sent.cend(), [&](const Sent &s) { return s.title == name; }))
            << name.toStdString() << ": stored, never sent";

    // Both programs still answer: the servers take connections, a job
    // through the backend is stored, and a print the new job manager asks
    // for reaches the machine.
    for (const char *server : {"TalvexLaser", "TalvexDriver", "TalvexDashboardService", "TalvexProcess"})
        EXPECT_TRUE(::takesConnections(DashboardProgram::socketPath(QLatin1String(server)))) << server;
    const QString last = writeFile(QStringLiteral("last.ps"), pagesOfLines({3}));
    EXPECT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), queues[0], QStringLiteral("-o"),
                                                  QStringLiteral("raw"), QStringLiteral("-t"),
                                                  QStringLiteral("End of the day"), last})
                     .isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sql(QStringLiteral("SELECT COUNT(*) FROM DayStored WHERE Name = 'End of the day'")) == "1"; }, 120000))
        << again->console().right(3000).toStdString();
    const int closing = DashboardProgram::storeGalvoJob(QStringLiteral("Closing time"), 4, QPointF(1, 2));
    sql(QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(closing));
    asked.push_back({QStringLiteral("Closing time"), machineIds[0]});
    ASSERT_NO_FATAL_FAILURE(printFromTheList(int(asked.size()) - 1, int(asked.size())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return printedNames(fast).contains(QStringLiteral("Closing time")); }, 120000))
        << again->console().right(3000).toStdString();
    if (qEnvironmentVariableIsSet("SHOPDAY_DUMP")) {
        QFile dump(qEnvironmentVariable("SHOPDAY_DUMP"));
        if (dump.open(QIODevice::WriteOnly))
            dump.write(told.toUtf8() + again->console());
    }
    // The new job manager's print-queue count is back to nothing.
    EXPECT_TRUE(QTest::qWaitFor([] { return window().manager()->printQueueCount() == 0; }, 60000))
        << window().manager()->printQueueCount();
    std::cout << "[figures] " << sent.size() << " sent, " << completed << " completed, " << stored.size()
              << " stored; prints at the machines " << settled() << " of " << asked.size() << ", "
              << notKnown.size() << " named as not known" << std::endl;
    ::kill(pid_t(again->pid()), SIGTERM);
    EXPECT_TRUE(again->process().waitForFinished(120000));
}

INSTANTIATE_TEST_SUITE_P(Dashboard, ShopDay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "KilledMidDay" : "QuitMidDay");
                         });

namespace {

// A machine of the newer series: its print port, and its controller
// beside it on the same address (the machine service on its own port).
struct RpcShopMachine {
    QString address;
    std::unique_ptr<ShopMachine> port;
    std::unique_ptr<talvex::test::FakeController> controller;
    // What every print port this machine had took, restarts included.
    std::vector<ShopMachine::Job> earlier;
    bool start()
    {
        port = std::make_unique<ShopMachine>(address.toLatin1().constData(), 515, false);
        if (!controller)
            controller = std::make_unique<talvex::test::FakeController>();
        return port->port() != 0 && controller->start(address.toStdString(), 9191);
    }
    // Switched off: the controller goes and the port refuses connections.
    void stop()
    {
        controller->stop();
        for (ShopMachine::Job &job : port->jobs())
            earlier.push_back(std::move(job));
        port.reset();
    }
    std::vector<ShopMachine::Job> jobs() const
    {
        std::vector<ShopMachine::Job> all = earlier;
        if (port)
            for (ShopMachine::Job &job : port->jobs())
                all.push_back(std::move(job));
        return all;
    }
    QStringList printed() const
    {
        QStringList names;
        for (const ShopMachine::Job &job : jobs()) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("@PJL JOB NAME=([^\r\n]*)")).match(QString::fromStdString(job.data));
            names << (job.data.find("@PJL EOJ") != std::string::npos ? m.captured(1) : QStringLiteral("(cut short)"));
        }
        return names;
    }
};

// A picture of a few black bars on white, in a format an image viewer
// prints.
QByteArray barsPicture(const char *format, QImage::Format pixels = QImage::Format_RGB32, int scale = 1)
{
    QImage drawn(240 * scale, 120 * scale, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    for (int x = 20; x < 220; x += 40)
        for (int y = 20 * scale; y < 100 * scale; ++y)
            for (int k = 0; k < 12 * scale; ++k)
                drawn.setPixel(x * scale + k, y, qRgb(0, 0, 0));
    QImage picture = drawn.convertToFormat(pixels);
    if (picture.hasAlphaChannel()) // the ground left clear
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == qRgb(255, 255, 255))
                    picture.setPixel(x, y, qRgba(0, 0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// The first half of a file, as a copy broken off.
QByteArray cutShort(const QByteArray &bytes)
{
    return bytes.left(bytes.size() / 2);
}

// What a document sent by lp is stored as.
enum class Made { Picture, Glyphs, Lines };

// The dark bars across the middle of the first picture of a stored drawing
// (a clear ground counts as white): 0 when it has none.
int barsIn(const QByteArray &drawing)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("data:image/[a-z]+;base64,([A-Za-z0-9+/=]+)"))
                                          .match(QString::fromLatin1(drawing));
    if (!m.hasMatch())
        return 0;
    const QImage picture = QImage::fromData(QByteArray::fromBase64(m.captured(1).toLatin1()));
    if (picture.isNull())
        return 0;
    int bars = 0;
    bool inBar = false;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, picture.height() / 2);
        const bool dark = c.alpha() > 128 && qGray(c.rgb()) < 128;
        bars += dark && !inBar;
        inBar = dark;
    }
    return bars;
}

} // namespace

// The newer machines of the shop, each with its controller beside its print
// port: the operator Quick-Prints to them in bursts, one reads slowly and
// its controller answers slowly, one drops its first print and its
// controller link, one is switched off in the middle of the day and on
// again. Meanwhile drawings and pictures come in by lp, as an image viewer
// prints them. Every print reaches its machine once and whole, or the
// operator is told; every picture CUPS completes is in the job list once,
// and one it did not complete is not there and has a reason in CUPS; the
// controllers' links come back; both programs still answer.
TEST_F(ShopDay, NewerMachinesAndPicturesByLpInTheSameDay)
{
    constexpr int kOrders = 16;
    std::vector<RpcShopMachine> machines(4);
    for (size_t m = 0; m < machines.size(); ++m) {
        machines[m].address = QStringLiteral("127.0.0.%1").arg(37 + int(m));
        if (!machines[m].start())
            GTEST_SKIP() << "cannot serve a machine on " << machines[m].address.toStdString()
                         << " at the ports 515 and 9191";
    }
    RpcShopMachine &fast = machines[0], &slow = machines[1], &dropping = machines[2], &restarted = machines[3];
    slow.port->readSlowly(true);
    slow.controller->script("heartbeat", talvex::test::ScriptedAction::stall(std::chrono::milliseconds(600)));
    dropping.port->dropNext(1);
    dropping.controller->script("heartbeat", talvex::test::ScriptedAction::close(2));
    // Controllers that tell a field no lens has: not a number, and one of
    // 110 by 110 (millimetres told as inches, larger than any machine).
    fast.controller->machine().update([](talvex::test::FakeMachineState &m) {
        m.fieldSize.x = std::nan("");
        m.fieldSize.y = std::nan("");
    });
    restarted.controller->machine().update([](talvex::test::FakeMachineState &m) {
        m.fieldSize.x = 110;
        m.fieldSize.y = 110;
    });

    auto dashboard = std::make_unique<DashboardProgram::Dashboard>();
    ASSERT_TRUE(dashboard->start()) << dashboard->console().toStdString();
    sql(QLatin1String(kAuditStored));
    std::map<int, RpcShopMachine *> machineOf;
    std::vector<int> ids;
    for (RpcShopMachine &machine : machines) {
        const int id = DashboardProgram::addGalvo(machine.address);
        ASSERT_GT(id, 0);
        sql(QStringLiteral("UPDATE Machines SET Name = 'Newer %1' WHERE ID = %2")
                .arg(machine.address.section('.', 3))
                .arg(id));
        machineOf[id] = &machine;
        ids.push_back(id);
    }
    const DashboardProgram::ManyCuts cuts = DashboardProgram::manyCuts();
    std::vector<Asked> asked;
    for (int i = 0; i < kOrders; ++i) {
        const QString name = QStringLiteral("Newer order %1").arg(i, 2, 10, QLatin1Char('0'));
        const int machine = ids[size_t(i) % ids.size()];
        const int job = machineOf[machine] == &slow || (machineOf[machine] == &dropping && i % 8 == 6)
                            ? DashboardProgram::storeGalvoJob(name, 4, cuts.svg, cuts.processes)
                            : DashboardProgram::storeGalvoJob(name, 4, QPointF(0.2 + 0.1 * i, 1));
        ASSERT_GT(job, 0);
        sql(QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(job));
        asked.push_back({name, machine});
    }

    openTheJobManager();
    LogCapture log;

    // Pictures and drawings by lp, through the queue's filters and raw.
    struct Picture {
        QString title;
        bool raw = false;
        Made made = Made::Lines;
        int copies = 1;
        int job = 0;
    };
    std::vector<Picture> pictures;
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'>"
                           "<path d='M10 190 L290 10' stroke='black' stroke-width='2' fill='none'/>"
                           "<rect x='20' y='20' width='100' height='60' stroke='black' fill='none'/></svg>";
    const struct {
        const char *file;
        QByteArray bytes;
        bool raw;
        Made made;
    } kinds[] = {
        {"bars.png", barsPicture("PNG"), false, Made::Picture},
        {"bars.jpg", barsPicture("JPEG"), false, Made::Picture},
        {"drawing.svg", svg, false, Made::Lines},
        {"bars-raw.png", barsPicture("PNG"), true, Made::Picture},
        {"drawing-raw.svg", svg, true, Made::Lines},
        {"bars-alpha.png", barsPicture("PNG", QImage::Format_ARGB32), false, Made::Picture},
        {"bars-grey.png", barsPicture("PNG", QImage::Format_Grayscale8), false, Made::Picture},
        {"bars-mono.png", barsPicture("PNG", QImage::Format_Mono), false, Made::Picture},
        {"bars-palette.png", barsPicture("PNG", QImage::Format_Indexed8), false, Made::Picture},
        {"bars-deep.png", barsPicture("PNG", QImage::Format_RGBA64), false, Made::Picture},
        {"bars.bmp", barsPicture("BMP"), false, Made::Picture},
        {"bars.ppm", barsPicture("PPM"), false, Made::Picture},
        {"notes.txt", "Cut list\nCoasters 4 x 4 in, birch\n", false, Made::Glyphs},
        {"bars-large.png", barsPicture("PNG", QImage::Format_RGB32, 12), false, Made::Picture},
        {"bars-cut.png", cutShort(barsPicture("PNG", QImage::Format_RGB32, 12)), false, Made::Picture},
    };
    const auto sendPictures = [&](int round) {
        for (const auto &kind : kinds) {
            Picture p;
            p.title = QStringLiteral("Picture %1 %2 %3").arg(round).arg(QString::fromUtf8("Müller – Schild"), QLatin1String(kind.file));
            p.raw = kind.raw;
            p.made = kind.made;
            QStringList args{QStringLiteral("-d"), queues[round % 2], QStringLiteral("-t"), p.title};
            if (kind.raw)
                args << QStringLiteral("-o") << QStringLiteral("raw");
            if (QLatin1String(kind.file) == QLatin1String("bars-grey.png")) {
                p.copies = 2; // stored as a page a copy
                args << QStringLiteral("-n") << QStringLiteral("2");
            }
            args << writeFile(QStringLiteral("r%1-%2").arg(round).arg(QLatin1String(kind.file)), kind.bytes);
            const QByteArray said = cupsd.run(QStringLiteral("lp"), args);
            const QRegularExpressionMatch id =
                QRegularExpression(QStringLiteral("request id is \\S+-(\\d+) ")).match(QString::fromLocal8Bit(said));
            // lp may refuse a kind outright; then nothing is queued.
            if (id.hasMatch()) {
                p.job = id.captured(1).toInt();
                pictures.push_back(p);
            } else {
                std::cout << "[lp] " << p.title.toStdString() << ": " << said.toStdString()
                          << cupsd.error().toStdString() << std::endl;
            }
        }
    };
    // The queues as the suite's install makes them: a job whose device
    // failed is tried again.
    for (const QString &queue : queues)
        ASSERT_FALSE(cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-o"),
                                                          QStringLiteral("printer-error-policy=retry-job")})
                         .isNull())
            << cupsd.error().toStdString();
    sendPictures(0);

    const auto printFromTheList = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            Machines &list = Machines::inst();
            window().updateMachineList();
            list.setCurrentIndex(list.indexOfItemWithId(asked[size_t(i)].machine), true, false);
            ASSERT_EQ(list.currentId(), asked[size_t(i)].machine);
            // The dashboard learns the operator's choice, as the job
            // manager's application tells it on every choice, and links
            // to that machine's controller.
            window().synchronizeCurrentMachineChange();
            ASSERT_TRUE(chooseJobInTheList(asked[size_t(i)].name, 0)) << asked[size_t(i)].name.toStdString();
            ASSERT_NO_FATAL_FAILURE(clickQuickPrintInTheList()) << asked[size_t(i)].name.toStdString();
        }
    };
    ASSERT_NO_FATAL_FAILURE(printFromTheList(0, kOrders / 2));
    // Switched off while prints go out, and on again after a while.
    ASSERT_EVENTUALLY(restarted.port->connections() >= 1, 60000) << dashboard->console().right(4000).toStdString();
    const int restartedConnections = restarted.controller->connectionCount();
    restarted.stop();
    sendPictures(1);
    ASSERT_NO_FATAL_FAILURE(printFromTheList(kOrders / 2, kOrders / 2 + 4));
    QTest::qWait(3000);
    ASSERT_TRUE(restarted.start()) << "the machine could not be switched on again";
    dropping.port->dropNext(1, 60000); // half way through a large print
    ASSERT_NO_FATAL_FAILURE(printFromTheList(kOrders / 2 + 4, kOrders));

    // Every picture ends in the scheduler, or is stopped there by a filter
    // that could not read it (a picture cut short).
    const auto ended = [&](int job) {
        const int state = schedulerState(cupsd, job);
        return state > IPP_JSTATE_STOPPED
               || (state == IPP_JSTATE_STOPPED
                   && cupsd.jobLog(job).join('\n').contains(QStringLiteral("Job stopped due to filter errors")));
    };
    for (const Picture &p : pictures)
        ASSERT_EVENTUALLY(ended(p.job), 300000)
            << p.title.toStdString() << "\n" << cupsd.jobLog(p.job).join('\n').toStdString();
    const QString spool = DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps");
    ASSERT_EVENTUALLY(QDir(spool).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(), 300000)
        << dashboard->console().right(3000).toStdString();

    const auto toldNow = [&] { return shownInTheLog(log) + QLatin1Char('\n') + QString::fromUtf8(dashboard->console()); };
    const auto printedAtMachine = [&](int id) { return machineOf[id]->printed(); };
    (void)QTest::qWaitFor([&] { return accountedFor(asked, toldNow(), printedAtMachine); }, 180000);
    QTest::qWait(2000); // a print sent twice would be there by now
    const QString told = toldNow();
    const QStringList notKnown = namedNotKnown(told);
    expectEachOnceOrTold(asked, told, printedAtMachine, [&](int id) { return machineOf[id]->address; }, ids);
    int reached = 0;
    for (const Asked &a : asked)
        reached += machineOf[a.machine]->printed().contains(a.name);
    // The controllers' links: the one switched off and on is reached again,
    // and the others still answer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return restarted.controller->connectionCount() > 0; }, 60000))
        << "no link to the machine switched on again (" << restartedConnections << " before)";
    // Chosen once more each, every machine's controller is reached again.
    for (size_t m = 0; m < machines.size(); ++m) {
        const int before = machines[m].controller->callCount("getMachineType");
        Machines &list = Machines::inst();
        window().updateMachineList();
        list.setCurrentIndex(list.indexOfItemWithId(ids[m]), true, false);
        window().synchronizeCurrentMachineChange();
        EXPECT_TRUE(QTest::qWaitFor([&] { return machines[m].controller->callCount("getMachineType") > before; }, 30000))
            << "the link to " << machines[m].address.toStdString() << " did not come back\n"
            << dashboard->console().right(3000).toStdString();
    }
    // Each machine keeps its table: a field no machine has is not taken.
    for (int id : ids)
        EXPECT_EQ(sql(QStringLiteral("SELECT TableSize FROM Machines WHERE ID = %1").arg(id)).toStdString(),
                  Table::realListToXmlString({4, 4}).toStdString())
            << machineOf[id]->address.toStdString();
    if (qEnvironmentVariableIsSet("SHOPDAY_DUMP")) {
        QFile dump(qEnvironmentVariable("SHOPDAY_DUMP"));
        if (dump.open(QIODevice::WriteOnly))
            dump.write(told.toUtf8() + dashboard->console());
    }

    // Pictures: each CUPS completed is stored once, whole; one it did not is
    // not stored and CUPS holds why.
    QTest::qWait(2000); // a picture stored twice would be stored by now
    for (const Picture &p : pictures) {
        SCOPED_TRACE(p.title.toStdString() + " (job " + std::to_string(p.job) + ")");
        const int state = schedulerState(cupsd, p.job);
        const QStringList rows = sql(QStringLiteral("SELECT hex(Drawing) FROM DayStored WHERE Name = '%1'").arg(p.title))
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString logOfJob = cupsd.jobLog(p.job).join('\n');
        if (state != IPP_JSTATE_COMPLETED) {
            EXPECT_TRUE(rows.isEmpty()) << "stored but not completed";
            EXPECT_TRUE(logOfJob.contains(QStringLiteral("ERROR"), Qt::CaseInsensitive))
                << "not completed, and no reason told\n" << logOfJob.toStdString();
            continue;
        }
        ASSERT_EQ(rows.size(), 1) << "completed, stored " << rows.size() << " times\n" << logOfJob.toStdString();
        const QByteArray drawing = QByteArray::fromHex(rows.front().toLatin1());
        EXPECT_EQ(drawing.count("<page "), p.copies) << drawing.left(2000).toStdString();
        switch (p.made) {
        case Made::Picture:
            EXPECT_EQ(barsIn(drawing), 5) << "the picture not whole in " << drawing.left(2000).toStdString();
            break;
        case Made::Glyphs:
            EXPECT_GE(drawing.count("<use"), 10) << drawing.left(2000).toStdString();
            break;
        case Made::Lines:
            EXPECT_GE(IntakeTest::linesPerPage(drawing).value(0), 1) << drawing.left(2000).toStdString();
            break;
        }
    }

    // Both programs still answer.
    for (const char *server : {"TalvexLaser", "TalvexDriver", "TalvexDashboardService", "TalvexProcess"})
        EXPECT_TRUE(::takesConnections(DashboardProgram::socketPath(QLatin1String(server)))) << server;
    // The last order of the day, to the machine switched off and on, once
    // its controller has been heard.
    const QString closingName = QStringLiteral("Newer order %1").arg(kOrders + 3);
    const int closing = DashboardProgram::storeGalvoJob(closingName, 4, QPointF(0.2 + 0.1 * (kOrders + 3), 1));
    sql(QStringLiteral("UPDATE Jobs SET FolderID = 0, SubFolderID = 0, SortID = ID WHERE ID = %1").arg(closing));
    asked.push_back({closingName, ids[3]});
    ASSERT_NO_FATAL_FAILURE(printFromTheList(int(asked.size()) - 1, int(asked.size())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return restarted.printed().contains(closingName); }, 120000))
        << dashboard->console().right(3000).toStdString();
    // What came is the newer series' print, of the job's own drawing: the
    // rectangles a tenth of an inch apart from one order to the next.
    std::map<int, std::vector<std::pair<int, double>>> leftOf; // by machine: (order, ink's left)
    for (const auto &[id, machine] : machineOf)
        for (const ShopMachine::Job &job : machine->jobs()) {
            const QString data = QString::fromStdString(job.data);
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("@PJL JOB NAME=\"?Newer order (\\d+)")).match(data);
            if (!m.hasMatch())
                continue;
            EXPECT_TRUE(data.contains(QStringLiteral("@PJL UUID="))) << m.captured(0).toStdString();
            QRectF box;
            for (const Ink &ink : decodedInk(QByteArray::fromStdString(job.data)))
                box |= QRectF(ink.at, QSizeF(1e-6, 1e-6));
            EXPECT_FALSE(box.isEmpty()) << m.captured(0).toStdString() << ": no ink";
            const int order = m.captured(1).toInt();
            if (machine != &slow && !(machine == &dropping && order % 8 == 6))
                leftOf[id].push_back({order, box.left()});
        }
    for (const auto &[id, lefts] : leftOf)
        for (const auto &[order, left] : lefts)
            EXPECT_NEAR(left - lefts.front().second, 0.1 * (order - lefts.front().first), 0.03)
                << "order " << order << " at " << machineOf[id]->address.toStdString();

    EXPECT_TRUE(QTest::qWaitFor([] { return window().manager()->printQueueCount() == 0; }, 60000))
        << window().manager()->printQueueCount();
    std::cout << "[figures] " << reached << " of " << kOrders << " prints reached their machines, "
              << notKnown.size() << " named as not known; " << pictures.size() << " pictures sent" << std::endl;
    ::kill(pid_t(dashboard->pid()), SIGTERM);
    EXPECT_TRUE(dashboard->process().waitForFinished(120000));
}
