// The dashboard's application object joined with its windows and scene,
// headless: a job printed through CUPS fills the incoming-job list and opens
// its dialog; commands of the job manager and of a second dashboard, sent
// over the real per-user sockets, reach the windows and the machine list;
// the scene's and the models' notices reach the job manager; the tray's
// quit and the settings' restart end the event loop with their codes.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/processes/processthumbnailprovider.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/support/logcapture.h"
#include "tests/support/shopmachine.h"

#include <QAction>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QQuickWindow>
#include <QTimer>

using namespace DashboardAppTest;

// Tests run in this order: the first sees the dashboard as it starts.
TEST(DashboardWiring, FirstReportOfAnEmptyListShowsTheEmptyViewAndLeavesTheWindowHidden)
{
    ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEmptyJobList, 10000);
    EXPECT_EQ(incomingJobs()->count(), 0);
    EXPECT_FALSE(windows().windowIsVisible());
    // Only later reports may hide or show the window.
    EXPECT_TRUE(root()->property("allowHideOnEmptyQueue").toBool());
    // The machine chosen in an earlier run is the current one again.
    EXPECT_EQ(Machines::inst().count(), 2);
    EXPECT_EQ(Machines::inst().currentIndex(), 0);
}

TEST(DashboardWiring, PrintedJobBecomesTheIncomingJobAndOpensItsDialogInTheShownWindow)
{
    QSignalSpy opened(&app(), &QmlWindowApplication::signal_openJobInfoDialog);
    printThroughCups(QStringLiteral("Coaster lid"));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1, 180000);
    ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEditNewJob, 10000);
    EXPECT_TRUE(windows().windowIsVisible());
    EXPECT_EQ(incomingJobs()->currentIndex(), 0);
    // The row is the job's own, its settings row's columns added under their
    // table's prefix.
    const auto item = incomingJobs()->currentItem();
    EXPECT_EQ(item->get(QStringLiteral("Name")).toString(), QStringLiteral("Coaster lid"));
    EXPECT_EQ(item->get(QStringLiteral("ID")).toInt(), sql(QStringLiteral("SELECT ID FROM NewJobs")).toInt());
    EXPECT_EQ(item->get(QStringLiteral("Settings_ID")).toInt(),
              sql(QStringLiteral("SELECT SettingsID FROM NewJobs")).toInt());
    EXPECT_GE(opened.size(), 1);

    // The dialog's view renders the job's and the processes' pictures: the
    // job's picture and its stored text form are not empty.
    const auto pictures = [] {
        return dynamic_cast<ProcessThumbnailProvider *>(
            windows().engine()->imageProvider(QStringLiteral("process_thumbnail")));
    };
    ASSERT_EVENTUALLY(pictures() && !pictures()->mainImage(0).isNull(), 30000);
    EXPECT_GT(pictures()->mainImage(0).width(), 20);
    EXPECT_FALSE(Table::xmlStringToStringMap(pictures()->mainThumbnailsText()).value(QStringLiteral("0")).isEmpty());

    // The scene's own update request refills the list from the database.
    opened.clear();
    QMetaObject::invokeMethod(root(), "requestUpdateJob");
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(incomingJobs()->count(), 1);
}

TEST(DashboardWiring, UnfinishedJobDataSaveIsWarnedAboutAndTheListStillRefilled)
{
    LogCapture log;
    QSignalSpy opened(&app(), &QmlWindowApplication::signal_openJobInfoDialog);
    incomingJobs()->setSavingInProgress(true);
    app().updateNewJobItemAndWindow(false);
    incomingJobs()->setSavingInProgress(false);
    EXPECT_TRUE(log.contains(QStringLiteral("The previous job data may not have been fully saved to the database.")));
    EXPECT_TRUE(log.contains(QStringLiteral("If this error persists, contact Talvex Support.")));
    EXPECT_EQ(opened.size(), 1);

    log.clear();
    app().updateNewJobItemAndWindow(false);
    EXPECT_FALSE(log.contains(QStringLiteral("may not have been fully saved")));
}

TEST(DashboardWiring, JobManagerCommandsOpenTheWindowsAndSelectTheMachine)
{
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    DashboardWindows &w = windows();

    jobManager.send(17);
    ASSERT_EVENTUALLY(w.programSettingsWindow() && w.programSettingsWindow()->isVisible(), 10000);
    // Creating the settings window asked for its version texts.
    EXPECT_FALSE(w.qmlManager()->property("fullVersionJobManager").toString().isEmpty());
    w.hideProgramSettingsWindow();

    auto *troubleshooting = qobject_cast<QWindow *>(w.troubleshootingDialog());
    ASSERT_TRUE(troubleshooting);
    jobManager.send(18);
    ASSERT_EVENTUALLY(troubleshooting->isVisible(), 10000);
    QMetaObject::invokeMethod(troubleshooting, "close");

    if (w.printQueueObject()) { // the print-queue window, where this build has one
        jobManager.send(16);
        ASSERT_EVENTUALLY(w.printQueueWindow()->isVisible(), 10000);
        w.hidePrintQueueWindow();
    }

    // Command 6: the job manager changed its machine; the dashboard follows
    // and stores it; -1 does not clear a selection while machines exist.
    Machines &machines = Machines::inst();
    ASSERT_EQ(machines.count(), 2);
    jobManager.send(6, {1});
    ASSERT_EVENTUALLY(machines.currentIndex() == 1, 10000);
    const int studio = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Studio Brix'")).toInt();
    EXPECT_EQ(Config::inst().machineId(), studio);
    jobManager.send(6, {-1});
    jobManager.send(19); // the job manager changed the machine list
    // Commands are handled in order: once the settings window shows, both
    // are done.
    jobManager.send(17);
    ASSERT_EVENTUALLY(w.programSettingsWindow()->isVisible(), 10000);
    w.hideProgramSettingsWindow();
    EXPECT_EQ(machines.count(), 2);
    EXPECT_EQ(machines.currentIndex(), 1);
}

TEST(DashboardWiring, SceneAndListModelsTellTheJobManager)
{
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    ListManager *lists = ListManager::inst();

    // The machine picked in the scene.
    Machines::inst().setCurrentIndex(0, true, false);
    QMetaObject::invokeMethod(root(), "updateMachineIndex");
    ASSERT_EVENTUALLY(jobManager.last(7).has_value(), 10000);
    EXPECT_EQ(*jobManager.last(7), QVariantList{0});

    emit windows().mainWindow()->signal_machineHistoryChanged();
    ASSERT_EVENTUALLY(jobManager.count(20) == 1, 10000);

    // New job settings and new material settings in the dashboard's lists.
    emit lists->jobSettingsModel()->signal_databaseAdd(EntryStructure());
    ASSERT_EVENTUALLY(jobManager.count(3) == 1, 10000);
    emit lists->materialsModel()->signal_databaseAdd(EntryStructure());
    ASSERT_EVENTUALLY(jobManager.count(21) == 1, 10000);

    // A unit chosen in the scene is stored; the stored setting makes the job
    // manager reload its configuration.
    const int before = jobManager.count(1);
    const int unit = UnitHandler::inst().unitType() == 0 ? 1 : 0;
    UnitHandler::inst().setUnit(unit);
    EXPECT_EQ(Config::inst().unitType(), unit);
    ASSERT_EVENTUALLY(jobManager.count(1) > before, 10000);
}

TEST(DashboardWiring, MachineAddedInTheJobManagerBecomesTheCurrentOneAndIsStored)
{
    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    Machines &machines = Machines::inst();
    const int before = machines.count();
    DashboardWindows &w = windows();

    // "Add Laser System" in the job manager: the row is stored, the job
    // manager selects it (command 6 with its index) and reports the changed
    // list (command 19); the dashboard has not loaded the row yet when the
    // first command comes.
    sql(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, PrintingType, PrinterName, SortID) VALUES "
                       "('Garage Tiko', 5, '', 1, 'TalQueue', 3);"));
    const int added = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Garage Tiko'")).toInt();
    jobManager.send(6, {before});
    jobManager.send(19);
    jobManager.send(17); // commands are handled in order: once this shows, both are done
    ASSERT_EVENTUALLY(w.programSettingsWindow()->isVisible(), 10000);
    w.hideProgramSettingsWindow();
    ASSERT_EQ(machines.count(), before + 1);
    EXPECT_EQ(machines.currentIndex(), before);
    EXPECT_EQ(machines.currentMachine()->get(QStringLiteral("ID")).toInt(), added);
    EXPECT_EQ(Config::inst().machineId(), added);
    QProcess stored;
    stored.start(QStringLiteral("sqlite3"),
                 {DatabaseNames::configDatabasePath(), QStringLiteral("SELECT MachineID FROM Configuration")});
    ASSERT_TRUE(stored.waitForFinished(30000));
    EXPECT_EQ(stored.readAllStandardOutput().trimmed().toInt(), added);

    // Back to the first machine for the tests that follow.
    jobManager.send(6, {0});
    jobManager.send(17);
    ASSERT_EVENTUALLY(w.programSettingsWindow()->isVisible(), 10000);
    w.hideProgramSettingsWindow();
    EXPECT_EQ(machines.currentIndex(), 0);
}

// The print-queue count the job manager shows: a print the job manager asks
// for counts while the machine holds it and stops counting once it has
// been sent; a job manager that connects while the print waits (opened, or
// opened again, after the print was asked for) is told the count at once.
// What the machine got is the file, whole and once.
TEST(DashboardWiring, ThePrintQueueCountAJobManagerShowsIsWhatIsQueuedAlsoForOneThatComesLate)
{
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(
        sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Workshop Quorvi'")).toInt());
    ASSERT_TRUE(machine);
    ASSERT_EQ(machine->ipAddress(), QStringLiteral("127.0.0.1"));
    ShopMachine held("127.0.0.1", 0, DataTransmitter::usesLpd(machine->machineType()), true);
    ASSERT_NE(held.port(), 0);
    DataTransmitter::Timing timing;
    timing.port = held.port();
    timing.connectTimeoutMs = 5000;
    timing.ackTimeoutMs = 120000;   // the held machine answers once it is let go
    timing.chunkTimeoutMs = 120000; // and takes the data then
    DataTransmitter::setDefaultTiming(timing);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // More than a held machine's buffers take before it reads.
    QByteArray file(4 << 20, '\0');
    for (int i = 0; i < file.size(); ++i)
        file[i] = char(i * 7 + i / 4096);
    QFile out(dir.filePath(QStringLiteral("upload.bin")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
    out.close();
    PrintingManager &printing = PrintingManager::inst();
    ASSERT_EVENTUALLY(printing.printQueueModelCount() == 0, 10000);

    Peer jobManager("TalvexDriver");
    ASSERT_TRUE(jobManager.isConnected());
    jobManager.send(10, {machine->databaseId(), out.fileName()});
    ASSERT_EVENTUALLY(jobManager.last(15) == QVariantList{1}, 10000);
    ASSERT_EQ(printing.printQueueModelCount(), 1);

    Peer later("TalvexDriver");
    ASSERT_TRUE(later.isConnected());
    ASSERT_EVENTUALLY(later.last(15).has_value(), 10000) << "a job manager that came later was told no count";
    EXPECT_EQ(*later.last(15), QVariantList{1});

    held.letGo();
    ASSERT_TRUE(held.waitForJobs(1, std::chrono::seconds(120)));
    ASSERT_EVENTUALLY(jobManager.last(15) == QVariantList{0} && later.last(15) == QVariantList{0}, 30000);
    EXPECT_EQ(printing.printQueueModelCount(), 0);
    QTest::qWait(500); // a print sent twice would come now
    ASSERT_EQ(held.jobs().size(), 1u);
    EXPECT_TRUE(held.jobs()[0].data == file.toStdString()) << "the machine got " << held.jobs()[0].data.size()
                                                           << " bytes";
}

TEST(DashboardWiring, SecondInstanceHandshakeShowsTheDashboard)
{
    app().hide();
    ASSERT_FALSE(windows().windowIsVisible());
    Peer second("TalvexDashboardService");
    ASSERT_TRUE(second.isConnected());

    second.send(25, {0}); // open the dashboard, as a second dashboard asks
    ASSERT_EVENTUALLY(second.last(27).has_value(), 10000);
    EXPECT_EQ(second.last(27)->value(0).toUInt(), uint(QCoreApplication::applicationPid()));
    EXPECT_TRUE(windows().windowIsVisible());
    second.send(23, {0}); // bring it to the front, then let the second instance go
    ASSERT_EVENTUALLY(second.count(28) == 1, 10000);

    // Without a job manager program nothing is started and nothing answered.
    second.send(24, {QStringList{QStringLiteral("--advanced")}});
    QTest::qWait(300);
    EXPECT_EQ(second.count(26), 0);
    EXPECT_FALSE(app().jobManagerOpened());
}

TEST(DashboardWiring, TrayQuitAndSettingsRestartEndTheEventLoopWithTheirCodes)
{
    DashboardWindows &w = windows();
    app().showNormal();
    ASSERT_TRUE(w.windowIsVisible());
    QTimer::singleShot(0, w.quitAction(), &QAction::trigger);
    EXPECT_EQ(app().exec(), 0);
    EXPECT_FALSE(w.windowIsVisible());
    EXPECT_TRUE(w.showAction()->isVisible());

    LogCapture log;
    const int unit = UnitHandler::inst().unitType() == 0 ? 1 : 0;
    UnitHandler::inst().setUnit(unit);
    Config::inst().setUnitType(unit == 0 ? 1 : 0); // the setting lags behind the scene
    QTimer::singleShot(0, &w, [&w] { emit w.requestProgramRestart(); });
    EXPECT_EQ(app().exec(), -123456789);
    EXPECT_TRUE(log.contains(QStringLiteral("Reboot Notification")));
    EXPECT_EQ(Config::inst().unitType(), unit);
    EXPECT_EQ(Config::inst().language(), w.translator()->languageName());
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
