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
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/lpjobs.h"
#include "tests/dashboard/lpsenders.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/shopmachine.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTransform>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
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
                    script += LpSenders::lpLine(n, options, job.title, documents.join(QStringLiteral("' '")));
                    sent.push_back(job);
                }
                LpSenders::startSender(senders, script);
            }
    }

    int storedCount() { return sql(QStringLiteral("SELECT COUNT(*) FROM DayStored")).toInt(); }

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

    // The job manager's window, linked to the dashboard.
    programServesTheDashboardLink() = false;
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    showTheBareWindow();
    // The dashboard reads the machine list again, as when the operator adds
    // a machine (told on the link the prints take).
    window().updateDashboardMachines();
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
            QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
            ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000) << name.toStdString();
            const QRectF before = info->property("selectionRectInInches").toRectF();
            for (int k = 0; k < 12; ++k)
                QTest::keyClick(window().view(), Qt::Key_Right);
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
    const auto namedNotKnown = [](const QString &text) {
        return namedAfter(text, QStringLiteral("Prints not known to have reached the machine: "), QStringLiteral("\n"));
    };
    const auto toldFailed = [](const QString &text, const QString &name) {
        return text.contains(QStringLiteral("of the print \"%1\" was sent").arg(name));
    };
    // Each print has reached its machine or was told about.
    const auto accountedFor = [&] {
        const QString text = toldNow();
        const QStringList named = namedNotKnown(text);
        for (const Asked &a : asked)
            if (!printedNames(*machineOf[a.machine]).contains(a.name) && !toldFailed(text, a.name) && !named.contains(a.name))
                return false;
        return true;
    };
    (void)QTest::qWaitFor(accountedFor, 120000);
    QTest::qWait(2000); // a print sent twice would be there by now
    const QString told = toldNow();
    const QStringList notKnown = namedNotKnown(told);
    std::map<QString, int> printedAt;
    for (const auto &[id, machine] : machineOf)
        for (const QString &name : printedNames(*machine)) {
            EXPECT_NE(name, QStringLiteral("(cut short)")) << "a print cut short at " << machineName[id].toStdString();
            ++printedAt[name];
        }
    for (const Asked &a : asked) {
        SCOPED_TRACE(a.name.toStdString() + " to " + machineName[a.machine].toStdString());
        const QStringList there = printedNames(*machineOf[a.machine]);
        EXPECT_LE(printedAt[a.name], 1) << "printed twice";
        EXPECT_EQ(printedAt[a.name], there.count(a.name)) << "printed at another machine";
        const bool failed = toldFailed(told, a.name);
        EXPECT_TRUE(there.contains(a.name) || failed || notKnown.contains(a.name))
            << "neither reached its machine nor was told; printed: " << there.join(", ").toStdString()
            << "; not known: " << notKnown.join(", ").toStdString() << "\n"
            << told.right(6000).toStdString();
    }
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
