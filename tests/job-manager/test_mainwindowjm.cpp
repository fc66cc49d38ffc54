// The job manager's main window built for real over private databases, with
// a dashboard command server of the test's own on the "TalvexDriver" socket:
// the scene and its context objects, the tabs, the commands both ways, the
// camera and preview slots, and the job-data slots. The screenshot test runs
// under Xvfb and keeps its pictures in test-artifacts/jobmanager.
#include "common/database/config.h"
#include "common/database/configurationtable.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/database/settingstable.h"
#include "common/dialogtypes.h"
#include "common/gui/qml-resources/qmlinteractions/previewmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machinerpclink.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/messages/messagedialog.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/processtypes.h"
#include "common/sorttypes.h"
#include "common/qtalvexapplication.h"
#include "common/utilities/networking/localserver.h"
#include "common/zglobal.h"
#include "common/utilities/common/threadstartwait.h"
#include "common/printing/pipelinehooks.h"
#include "common/machinelistaccess.h"
#include "common/printing/printinghelper.h"
#include "job-manager/machineselection.h"
#include "job-manager/mainwindowjm.h"
#include "job-manager/startupregistrations.h"
#include "common/svgservicehooks.h"
#include "job-manager/talvexsplash.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/descriptorshortage.h"
#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/fakecontroller/fakecontroller.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QFileInfo>
#include <QThread>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>


namespace {

// Waits for the next command the window sends to the dashboard.
struct DashboardCommands
{
    DashboardCommands() : spy(program().dashboard.get(), &LocalServer::signal_commandReady) {}
    // The command and its arguments, or an empty command after the wait.
    QPair<QString, QVariantList> next(int timeoutMs = 5000)
    {
        if (spy.isEmpty() && !spy.wait(timeoutMs))
            return {};
        const QList<QVariant> arguments = spy.takeFirst();
        return {arguments.at(1).toString(), arguments.at(2).toList()};
    }
    // The next command of that name, past any other (a machine chosen sends
    // the settings again, an earlier step's command may come late under
    // load), or an empty command after the wait.
    QPair<QString, QVariantList> nextNamed(const QString &name, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            const auto command = next(int(qMax<qint64>(0, deadline.remainingTime())));
            if (command.first.isEmpty() || command.first == name)
                return command;
        }
    }
    // Forgets what earlier steps sent.
    void drain()
    {
        QTest::qWait(200);
        spy.clear();
    }
    bool none(int waitMs = 300)
    {
        QTest::qWait(waitMs);
        return spy.isEmpty();
    }
    QSignalSpy spy;
};

// The window's dashboard link is up: a first command has arrived.
void waitForLink()
{
    static bool linked = false;
    if (linked)
        return;
    DashboardCommands commands;
    window().syncConfigWithDashboard();
    ASSERT_EQ(commands.next(10000).first, "0");
    linked = true;
}

SelectedMachine sorvekMachine(Sorvek::SystemState state, bool camEnabled = true)
{
    static std::shared_ptr<Sorvek> sorvek = std::make_shared<Sorvek>();
    sorvek->setState(state);
    SelectedMachine machine;
    machine.id = 42;
    machine.type = 0;
    machine.isSorvek = true;
    machine.camEnabled = camEnabled;
    machine.sorvek = sorvek;
    return machine;
}

class MachineScope
{
public:
    explicit MachineScope(const SelectedMachine &machine) { set(machine); }
    void set(const SelectedMachine &machine)
    {
        m_machine = machine;
        MachineSelection::setSource([this] { return m_machine; }, [] { return false; });
    }
    ~MachineScope() { MachineSelection::setSource({}, {}); }

private:
    SelectedMachine m_machine;
};

} // namespace

TEST(MainWindowJM, SceneLoadsWithEveryContextObjectAndNoQmlError)
{
    Program &p = program();
    ZQuickView *view = window().view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->status(), QQuickView::Ready);
    EXPECT_TRUE(view->errors().isEmpty());
    for (const QString &line : p.constructionLog->lines()) {
        EXPECT_FALSE(line.contains(QLatin1String("QML error"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("ReferenceError"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("TypeError"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1String("is not installed"))) << line.toStdString();
    }
    ASSERT_TRUE(root());
    EXPECT_EQ(root()->objectName(), "jmWindowObject");

    for (const char *name : {"manager", "mdnsModel", "translator", "preview", "printerModel", "printerModel_data",
                             "unitHandler", "font_metrics", "colors", "undo_redo", "config", "printing",
                             "settings_gen", "machs", "printHistory", "jobs", "jobFolders", "uncat", "materials",
                             "library", "jobSettings", "jobSettingsLibrary", "jobSettingsFolders",
                             "jobSettingsLibraryFolders", "foldersDropdown", "subfoldersDropdown",
                             "foldersSaveAsDropdown", "subfoldersSaveAsDropdown"}) {
        const QVariant value = view->rootContext()->contextProperty(QLatin1String(name));
        EXPECT_TRUE(value.isValid()) << name;
        if (QLatin1String(name) != QLatin1String("printerModel_data")) {
            EXPECT_TRUE(value.value<QObject *>()) << name;
        }
    }
    EXPECT_EQ(contextObject("manager"), window().manager());
    EXPECT_EQ(contextObject("preview"), window().preview());
    // Published, but nothing stands behind it in the job manager.
    EXPECT_TRUE(view->rootContext()->contextProperty(QStringLiteral("new_job_handler")).isValid());
    EXPECT_EQ(contextObject("new_job_handler"), nullptr);

    // The construction steps were announced in order and the threads run.
    EXPECT_EQ(p.splash->message(), MainWindowJM::constructionSteps().last());
    EXPECT_FALSE(window().isInitializing());
    EXPECT_TRUE(window().printThread() && window().printThread()->isRunning());
    EXPECT_TRUE(window().serialLinkThread() && window().serialLinkThread()->isRunning());
    EXPECT_TRUE(window().windowTitle().startsWith(QStringLiteral("Talvex Job Manager ")));
    EXPECT_EQ(window().manager()->updatedFromVersion(), "2.2.15.2");

    // Updated from before the last major change: the recent-changes notice
    // opens, and the manager knows the open dialog; a cancel closes it.
    EXPECT_EQ(root()->property("primaryDialog").toInt(), int(DialogTypes::DialogRecentChangesInfo));
    EXPECT_EQ(window().manager()->openDialog(), int(DialogTypes::DialogRecentChangesInfo));
    emit window().signal_cancelCurrentDialog();
    ASSERT_EVENTUALLY_EQ(root()->property("primaryDialog").toInt(), int(DialogTypes::DialogNone), 5000);
    EXPECT_EQ(window().manager()->openDialog(), int(DialogTypes::DialogNone));

    // Escape goes to the dialog only while one is open.
    QSignalSpy escapeDialog(root(), SIGNAL(qmlEscapePressed_Dialog()));
    QSignalSpy escapeOther(root(), SIGNAL(qmlEscapePressed_Other()));
    emit view->signal_escapePressed();
    EXPECT_EQ(escapeDialog.count(), 0);
    EXPECT_EQ(escapeOther.count(), 1);
}

TEST(MainWindowJM, JobTabsFollowTheMachineList)
{
    QObject *tabView = root()->property("tabView").value<QObject *>();
    ASSERT_TRUE(tabView);
    Machines &machines = Machines::inst();
    ASSERT_EQ(machines.count(), 0);
    EXPECT_EQ(tabView->property("tabCount").toInt(), 1);

    const auto table = DBMain::inst().machineTable();
    const int machineId = addRow(table, {{"Name", "Shop laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    window().updateMachineList();
    ASSERT_EVENTUALLY_EQ(tabView->property("tabCount").toInt(), 4, 5000);
    QStringList titles;
    for (int i = 0; i < 4; ++i) {
        QVariant title;
        ASSERT_TRUE(QMetaObject::invokeMethod(tabView, "titleAt", Q_RETURN_ARG(QVariant, title), Q_ARG(QVariant, i)));
        titles << title.toString();
    }
    EXPECT_EQ(titles, (QStringList{"LASER SYSTEM", "JOBS", "MATERIAL SETTINGS", "JOB SETTINGS"}));

    // Every tab can be reached.
    QSignalSpy changed(root(), SIGNAL(qmlTabChanged()));
    for (int i = 3; i >= 0; --i) {
        tabView->setProperty("currentTab", i);
        EXPECT_EQ(tabView->property("currentTab").toInt(), i);
    }
    EXPECT_EQ(changed.count(), 4);

    ASSERT_TRUE(table->removeEntry(machineId));
    window().updateMachineList();
    ASSERT_EVENTUALLY_EQ(tabView->property("tabCount").toInt(), 1, 5000);
}

// Each slot sends its command code with its arguments, in the order called.
TEST(MainWindowJM, SlotsSendTheirCommandsToTheDashboard)
{
    waitForLink();
    DashboardCommands commands;
    commands.drain();
    const QTransform transform(2, 0, 0, 2, 10, 20);
    struct Row
    {
        std::function<void()> call;
        QString code;
        QVariantList data;
    };
    const QList<Row> rows{
        {[] { window().syncConfigWithDashboard(); }, "0", {}},
        {[&] { window().printJobToDashboard(5, 7, transform); }, "8", {5, 7, QVariant::fromValue(transform)}},
        {[] { window().manager()->showPrintQueue(); }, "16", {}},
        {[] { window().manager()->showProgramSettings(); }, "17", {}},
        {[] { window().manager()->showTroubleshooting(); }, "18", {}},
        {[] { window().updateDashboardMachines(); }, "19", {}},
        {[] { window().notifyDashboardOfJobFolderChanges(); }, "29", {}},
        {[] { window().syncVisionForcedDisconnectToDB(); }, "30", {}},
        {[] { window().syncVisionTryConnectingToDB(); }, "32", {}},
    };
    for (const Row &row : rows)
        row.call();
    for (const Row &row : rows) {
        const auto command = commands.next();
        EXPECT_EQ(command.first, row.code);
        EXPECT_EQ(command.second, row.data) << row.code.toStdString();
    }

    // A changed program setting tells the dashboard once.
    const bool maximized = Config::inst().openJMAsMaximized();
    Config::inst().setOpenJMAsMaximized(!maximized);
    EXPECT_EQ(commands.next().first, "0");
    EXPECT_TRUE(commands.none());
    Config::inst().setOpenJMAsMaximized(maximized);
    EXPECT_EQ(commands.next().first, "0");
}

TEST(MainWindowJM, CommandsFromTheDashboardReachTheScene)
{
    waitForLink();
    LocalServer &dashboard = *program().dashboard;
    dashboard.write(QStringLiteral("15"), QVariantList{3});
    ASSERT_EVENTUALLY_EQ(window().manager()->printQueueCount(), 3, 5000);
    QQuickItem *count = root()->findChild<QQuickItem *>(QStringLiteral("printQueueCount"));
    ASSERT_TRUE(count);
    ASSERT_EVENTUALLY_EQ(count->property("text").toString(), QStringLiteral("3"), 5000);

    QSignalSpy forced(&window(), &MainWindowJM::signal_syncVisionForcedDisconnectToJM);
    QSignalSpy tryConnect(&window(), &MainWindowJM::signal_syncVisionTryConnectingToJM);
    dashboard.write(QStringLiteral("31"), QVariantList{});
    dashboard.write(QStringLiteral("33"), QVariantList{});
    ASSERT_EVENTUALLY(forced.count() == 1 && tryConnect.count() == 1, 5000);
}

TEST(MainWindowJM, CameraCommandsGoToTheDashboardOnlyForAConnectedCameraMachine)
{
    waitForLink();
    DashboardCommands commands;
    commands.drain();
    MachineScope scope(sorvekMachine(Sorvek::SystemIdle));

    window().manager()->printPrnFile(QStringLiteral("/tmp/job.prn"));
    window().manager()->printFirmwareFile(QStringLiteral("/tmp/firmware.bin"));
    window().printSorvekCalibrationFile();
    auto command = commands.next();
    EXPECT_EQ(command.first, "10");
    EXPECT_EQ(command.second, (QVariantList{42, QStringLiteral("/tmp/job.prn")}));
    command = commands.next();
    EXPECT_EQ(command.first, "11");
    EXPECT_EQ(command.second, (QVariantList{42, QStringLiteral("/tmp/firmware.bin")}));
    command = commands.next();
    EXPECT_EQ(command.first, "9");
    EXPECT_EQ(command.second, QVariantList{42});

    // USB link down, or camera add-on off: nothing sent, and a warning.
    LogCapture log;
    scope.set(sorvekMachine(Sorvek::SystemDisconnected));
    window().printSorvekCalibrationFile();
    EXPECT_TRUE(commands.none());
    EXPECT_TRUE(log.contains(QStringLiteral("The calibration pattern was not printed: the laser system is not connected by USB.")));
    scope.set(sorvekMachine(Sorvek::SystemIdle, false));
    window().printSorvekCalibrationFile();
    EXPECT_TRUE(commands.none());
    EXPECT_TRUE(log.contains(QStringLiteral("No Pexo System")));
    EXPECT_TRUE(log.contains(QStringLiteral("Is the same serial number in use by another system in the list?")));
}

TEST(MainWindowJM, CalibrationsStartOnTheCameraMachine)
{
    MachineScope scope(sorvekMachine(Sorvek::SystemDisconnected));
    QSignalSpy door(&window(), &MainWindowJM::signal_toSorvekRecalibrateDoorCameras);
    QSignalSpy lens(&window(), &MainWindowJM::signal_toSorvekRecalibrateCarriageCamera);
    QSignalSpy snapshots(&window(), &MainWindowJM::signal_beginCarriageSnapshots);

    // The overhead calibration needs the USB link, the lens calibration not.
    window().overheadCalibrationRoutine();
    EXPECT_EQ(door.count(), 0);
    window().lensCalibrationRoutine();
    ASSERT_EQ(lens.count(), 1);
    EXPECT_EQ(lens.at(0).at(1).value<QList<QPointF>>(),
              (QList<QPointF>{{1, 1}, {1, 5}, {5, 1}, {5, 5}, {3, 3}}));
    scope.set(sorvekMachine(Sorvek::SystemIdle));
    window().overheadCalibrationRoutine();
    EXPECT_EQ(door.count(), 1);

    // The QML manager's calibration steps reach the slots.
    window().manager()->startLensCameraCalibration();
    EXPECT_EQ(snapshots.count(), 1);
    EXPECT_EQ(window().manager()->calibrationStep(), 2);
    window().manager()->startOverheadCameraCalibration();
    EXPECT_EQ(window().manager()->calibrationStep(), 0);

    // Aborting ends the printing flag.
    QSignalSpy abort(&window(), &MainWindowJM::signal_abortCameraProcesses);
    window().manager()->setIsPrintingJob(true);
    window().manager()->abortCurrentCameraProcess();
    EXPECT_EQ(abort.count(), 1);
    EXPECT_FALSE(window().manager()->isPrintingJob());
    window().manager()->setCalibrationStep(-1);
}

TEST(MainWindowJM, ConnectionErrorsWaitForACameraView)
{
    const QString kConnectionErrorShown = QStringLiteral("Error message recieved: \"Connection Error\"");
    MachineScope scope(sorvekMachine(Sorvek::SystemDisconnected));
    PreviewManager *preview = window().preview();
    LogCapture log;
    QSignalSpy cancel(&window(), &MainWindowJM::signal_cancelCurrentDialog);

    // No camera view: only remembered, and showing the preview without video
    // remembers it again.
    preview->setIsViewingVideo(false);
    window().visionError(SorvekVision::ERROR_INVALID_USB_DEVICE);
    EXPECT_EQ(log.count(kConnectionErrorShown), 0);
    preview->startPreview();
    ASSERT_TRUE(window().isPrintPreviewPending());
    preview->showPreview();
    EXPECT_EQ(log.count(kConnectionErrorShown), 0);

    // With the video showing it comes once.
    preview->setIsViewingVideo(true);
    preview->showPreview();
    EXPECT_EQ(log.count(kConnectionErrorShown), 1);
    EXPECT_EQ(cancel.count(), 1);
    preview->showPreview();
    EXPECT_EQ(log.count(kConnectionErrorShown), 1);

    // Busy while idle: nothing, even with the view showing.
    scope.set(sorvekMachine(Sorvek::SystemIdle));
    window().visionError(SorvekVision::ERROR_USB_DEVICE_BUSY);
    EXPECT_EQ(log.count(QStringLiteral("USB Busy")), 0);

    // Codes above 19 abort the camera work without a message.
    QSignalSpy abort(&window(), &MainWindowJM::signal_abortCameraProcesses);
    const int before = log.count(QStringLiteral("Error message recieved"));
    window().visionError(SorvekVision::ERROR_CODES(25));
    EXPECT_EQ(abort.count(), 1);
    EXPECT_EQ(log.count(QStringLiteral("Error message recieved")), before);

    // Parameter file missing: the video is switched off.
    window().visionError(SorvekVision::ERROR_CALIBRATION_PARAMETER_FILE_NOT_FOUND);
    EXPECT_FALSE(preview->isViewingVideo());
    EXPECT_TRUE(log.contains(QStringLiteral("Calibration Parameter File not Found.")));
    preview->cancelPreview();
    EXPECT_FALSE(window().isPrintPreviewPending());
}

TEST(MainWindowJM, HuntFailuresAreExplained)
{
    struct Row
    {
        int reason;
        bool error;
        const char *text;
    };
    for (const Row &row : {Row{1, true, "List lengths do not match."}, Row{2, false, "<font color=\"red\">> "},
                           Row{3, true, "Unknown error."}, Row{5, false, "outside of the table bounds"},
                           Row{7, false, "at least 2 registration marks"}, Row{9, true, "Unknown error."}}) {
        bool error = !row.error;
        const QString text = MainWindowJM::huntFailureText(HuntFailure::Reason(row.reason), &error);
        EXPECT_EQ(error, row.error) << row.reason;
        EXPECT_TRUE(text.contains(QLatin1String(row.text))) << row.reason << " " << text.toStdString();
    }
    QSignalSpy cancel(&window(), &MainWindowJM::signal_cancelCurrentDialog);
    window().handleCameraJobError(HuntFailure::FirmwareGenericError);
    EXPECT_EQ(cancel.count(), 1);
}

// The hunt's transform goes into the job's settings (added, or replacing one
// there) and the job is sent to print with it.
TEST(MainWindowJM, FinishedHuntStoresTheTransformAndPrints)
{
    waitForLink();
    Program &p = program();
    DashboardCommands commands;
    commands.drain();
    const auto jobs = DBMain::inst().jobTable();
    const auto settings = DBMain::inst().settingsTable();
    const QTransform stale(3, 0, 0, 3, 9, 9);
    for (const QTransform &transform : {QTransform(1, 0, 0, 1, 0.5, 0.25), QTransform(0, 1, -1, 0, 3, 4)}) {
        // The second round finds an old transform in the settings.
        ASSERT_TRUE(jobs->selectFirst(QStringLiteral("ID"), p.jobId, WHERE_EQUAL));
        const QVariant settingsId = jobs->get(QStringLiteral("SettingsID"));
        ASSERT_TRUE(settings->selectFirst(QStringLiteral("ID"), settingsId, WHERE_EQUAL));
        QMap<QString, QString> global =
            Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString());
        EXPECT_EQ(global.value(QStringLiteral("autoFocus")), "1");
        if (transform.m11() == 0) {
            global.insert(QStringLiteral("transform"), Table::transformToXmlString(stale));
            settings->set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(global));
            ASSERT_TRUE(settings->saveEntry());
        }
        window().finalizeCameraJob(p.jobId, transform);
        const auto command = commands.next();
        EXPECT_EQ(command.first, "8");
        ASSERT_EQ(command.second.size(), 3);
        EXPECT_EQ(command.second.at(0).toInt(), p.jobId);
        EXPECT_EQ(command.second.at(2).value<QTransform>(), transform);
    }
}

// The printing helper is the scene's "printing": QML asks it about a
// machine type as a number, and its print requests name the job list's table.
TEST(MainWindowJM, ScenesPrintingHelperAnswersQmlAndNamesTheJobTable)
{
    waitForLink();
    Program &p = program();
    QQmlExpression canHunt(window().view()->rootContext(), nullptr,
                           QStringLiteral("[printing.machineCanHunt(10), printing.machineCanHunt(0)]"));
    const QVariantList answers = canHunt.evaluate().toList();
    ASSERT_FALSE(canHunt.hasError()) << canHunt.error().toString().toStdString();
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers.at(0).toBool());
    EXPECT_FALSE(answers.at(1).toBool());

    DashboardCommands commands;
    commands.drain();
    QSignalSpy requests(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    window().finalizeCameraJob(p.jobId, QTransform());
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.first().at(0).toInt(), p.jobId);
    EXPECT_EQ(requests.first().at(3).toString(), QStringLiteral("Jobs"));
    EXPECT_EQ(commands.next().first, "8");
}

TEST(MainWindowJM, JobDataIsSavedToTheRowWithItsId)
{
    Program &p = program();
    DBMain &db = DBMain::inst();
    const auto data = db.jobDataTable();
    const int otherId = addRow(data, {{"JobData", QByteArray("<other/>")}, {"OriginalJobData", QByteArray()}});
    auto stored = [&](int id, const char *column) {
        EXPECT_TRUE(data->selectFirst(QStringLiteral("ID"), id, WHERE_EQUAL));
        return data->get(QLatin1String(column)).toByteArray();
    };
    auto saveWithOtherRowCurrent = [&](bool dirty, const QByteArray &drawing, const QByteArray &original) {
        ASSERT_TRUE(data->selectFirst(QStringLiteral("ID"), otherId, WHERE_EQUAL));
        window().saveJobData(p.jobDataId, dirty, drawing, original);
    };

    saveWithOtherRowCurrent(true, "<svg>1</svg>", "<svg>0</svg>");
    EXPECT_EQ(stored(p.jobDataId, "JobData"), "<svg>1</svg>");
    EXPECT_EQ(stored(p.jobDataId, "OriginalJobData"), "<svg>0</svg>");
    saveWithOtherRowCurrent(true, "<svg>2</svg>", "<svg>1</svg>");
    EXPECT_EQ(stored(p.jobDataId, "JobData"), "<svg>2</svg>");
    EXPECT_EQ(stored(p.jobDataId, "OriginalJobData"), "<svg>0</svg>");
    saveWithOtherRowCurrent(false, "<svg>3</svg>", "<svg>2</svg>");
    EXPECT_EQ(stored(p.jobDataId, "OriginalJobData"), QByteArray());
    EXPECT_EQ(stored(otherId, "JobData"), "<other/>");

    ASSERT_TRUE(data->selectFirst(QStringLiteral("ID"), p.jobDataId, WHERE_EQUAL));
    window().copyJobData(otherId, "<copy/>");
    EXPECT_EQ(stored(otherId, "JobData"), "<copy/>");
    EXPECT_EQ(stored(p.jobDataId, "JobData"), "<svg>3</svg>");

    // The job model's save reaches the slot directly.
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    ASSERT_TRUE(jobs);
    emit jobs->signal_dataDatabaseSave(otherId, false, "<direct/>", QByteArray());
    EXPECT_EQ(stored(otherId, "JobData"), "<direct/>");
}

TEST(MainWindowJM, WindowStateIsStoredAndFocusValuesReachThePreview)
{
    waitForLink();
    DashboardCommands commands;
    commands.drain();
    QSignalSpy hidden(&window(), &MainWindowJM::signal_mainWindowHidden);
    window().setWindowState(Qt::WindowMaximized);
    QEvent maximize(QEvent::WindowStateChange);
    QCoreApplication::sendEvent(&window(), &maximize);
    EXPECT_TRUE(Config::inst().openJMAsMaximized());
    window().setWindowState(Qt::WindowNoState);
    QEvent restore(QEvent::WindowStateChange);
    QCoreApplication::sendEvent(&window(), &restore);
    EXPECT_FALSE(Config::inst().openJMAsMaximized());
    window().setWindowState(Qt::WindowMinimized);
    QEvent minimize(QEvent::WindowStateChange);
    QCoreApplication::sendEvent(&window(), &minimize);
    EXPECT_FALSE(Config::inst().openJMAsMaximized());
    EXPECT_GE(hidden.count(), 1);
    window().setWindowState(Qt::WindowNoState);

    window().updateOverheadFocus(12, 34, true);
    EXPECT_EQ(window().preview()->focusLevelLeft(), 12);
    EXPECT_EQ(window().preview()->focusLevelRight(), 34);
    window().receivedUpdateFocus(1, 56);
    window().receivedUpdateFocus(2, 78);
    EXPECT_EQ(window().preview()->focusLevelLeft(), 12);
    EXPECT_EQ(window().preview()->focusLevelRight(), 56);

    // A closed window reports no activation.
    QSignalSpy activated(&window(), &MainWindowJM::signal_mainWindowActivated);
    window().show();
    window().close();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window(), &activate);
    EXPECT_EQ(activated.count(), 0);
}

namespace {
} // namespace

// Under Xvfb: the whole window with every tab, kept as pictures.
TEST(MainWindowJMScreenshots, EveryTab)
{
    program();
    // The scene as the operator meets it once the recent-changes notice is
    // closed.
    emit window().signal_cancelCurrentDialog();
    const auto table = DBMain::inst().machineTable();
    addRow(table, {{"Name", "Front shop laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), -1, true);
    QObject *tabView = root()->property("tabView").value<QObject *>();
    ASSERT_TRUE(tabView);
    ASSERT_EVENTUALLY_EQ(tabView->property("tabCount").toInt(), 4, 5000);

    window().resize(1280, 800);
    window().showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window().view()));
    const QStringList names{"laser-system", "jobs", "material-settings", "job-settings"};
    for (int i = 0; i < names.size(); ++i) {
        tabView->setProperty("currentTab", i);
        QTest::qWait(300);
        const QImage image = window().view()->grabWindow();
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 800);
        ASSERT_TRUE(image.save(testArtefactDir(QStringLiteral("jobmanager")) + QStringLiteral("/mainwindow-%1-%2.png").arg(i).arg(names.at(i))));
    }
}

// Leaving the loop: a quit with its code, a restart with -123456789, and a
// language change after the operator agreed to the restart.
TEST(MainWindowJMControl, QuitRestartAndLanguageChangeLeaveTheLoopWithTheirCodes)
{
    program();
    QTimer::singleShot(0, &window(), [] { window().quitApplication(5); });
    EXPECT_EQ(QCoreApplication::exec(), 5);
    QTimer::singleShot(0, &window(), [] { window().rebootApplication(); });
    EXPECT_EQ(QCoreApplication::exec(), -123456789);

    // The stored language again: no question, nothing changes.
    Config::inst().setLanguage(QStringLiteral("English"));
    window().translator()->changeLanguage(QStringLiteral("English"));
    LogCapture log;
    const QString stored = Config::inst().language();
    window().translator()->updateLanguage(stored);
    EXPECT_FALSE(log.contains(QStringLiteral("Reboot Notification")));
    EXPECT_EQ(Config::inst().language(), stored);

    QTimer::singleShot(0, &window(), [] { window().translator()->updateLanguage(QStringLiteral("Deutsch")); });
    EXPECT_EQ(QCoreApplication::exec(), -123456789);
    // The question is asked in the language just chosen.
    EXPECT_TRUE(log.contains(QStringLiteral("Neustart erforderlich")));
    EXPECT_EQ(Config::inst().language(), "Deutsch");
    Config::inst().setLanguage(stored);
    window().translator()->changeLanguage(stored);
}

// A saved job brought to the top of its subfolder (of a folder of the
// operator's) gets the smallest sort number there; a plain save leaves the
// order alone.
TEST(MainWindowJMLists, BringToTopReordersTheSubfolder)
{
    program();
    DBMain &db = DBMain::inst();
    const auto jobs = db.jobTable();
    const int first = addRow(jobs, {{"Name", "first"}, {"FolderID", 7}, {"SubFolderID", 70}, {"SortID", 5}});
    const int second = addRow(jobs, {{"Name", "second"}, {"FolderID", 7}, {"SubFolderID", 70}, {"SortID", 900000}});
    auto sortId = [&](int id) {
        QSqlQuery query(db.database());
        query.exec(QStringLiteral("SELECT SortID FROM Jobs WHERE ID=%1").arg(id));
        return query.next() ? query.value(0).toInt() : -1;
    };
    auto entry = [&](int id) {
        EXPECT_TRUE(jobs->selectFirst(QStringLiteral("ID"), id, WHERE_EQUAL));
        return jobs->structure();
    };
    const int before = sortId(second);
    window().updateJobListSave(entry(second));
    EXPECT_EQ(sortId(second), before);
    window().updateJobListSaveAndBringToTop(entry(second));
    EXPECT_LT(sortId(second), sortId(first));
}

// A job brought to the top while the database refuses part of the new order
// (a trigger of the file refuses the moved job's own place, as a full disk
// refuses the last write): the subfolder keeps its order of before, with no
// two jobs on one place, and the operator is told.
TEST(MainWindowJMLists, ABringToTopRefusedPartWayKeepsTheOrderOfBefore)
{
    program();
    DBMain &db = DBMain::inst();
    const auto jobs = db.jobTable();
    for (const char *name : {"a", "b"})
        addRow(jobs, {{"Name", name}, {"FolderID", 8}, {"SubFolderID", 80}});
    const int c = addRow(jobs, {{"Name", "c"}, {"FolderID", 8}, {"SubFolderID", 80}});
    stored(QStringLiteral("UPDATE Jobs SET SortID = CASE Name WHEN 'a' THEN 10 WHEN 'b' THEN 20 ELSE 30 END "
                          "WHERE SubFolderID = 80;"));
    const QString order = QStringLiteral("SELECT group_concat(Name || ':' || SortID) FROM (SELECT Name, SortID FROM "
                                         "Jobs WHERE SubFolderID = 80 ORDER BY Name)");
    ASSERT_EQ(stored(order), "a:10,b:20,c:30");
    EXPECT_TRUE(jobs->selectFirst(QStringLiteral("ID"), c, WHERE_EQUAL));
    const EntryStructure entry = jobs->structure();
    stored(QStringLiteral("CREATE TRIGGER KeepPlace BEFORE UPDATE OF SortID ON Jobs WHEN OLD.ID = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
               .arg(c));
    {
        LogCapture log;
        window().updateJobListSaveAndBringToTop(entry);
        EXPECT_TRUE(log.contains("The changes could not be saved to the database")) << log.lines().join("\n").toStdString();
    }
    stored(QStringLiteral("DROP TRIGGER KeepPlace;"));
    EXPECT_EQ(stored(order), "a:10,b:20,c:30");

    window().updateJobListSaveAndBringToTop(entry);
    EXPECT_EQ(stored(order), "a:20,b:30,c:10");
}

// Materials and material folders are numbered apart: the heading of a
// folder may bear the number of a material listed under a later heading.
// The material just brought to the top, saved (sorted by name) or added is
// the list's current row afterwards, never that heading: the edit dialog
// opened next reads the current row.
TEST(MainWindowJMLists, TheMaterialJustSavedOrAddedIsChosenNotTheHeadingOfItsNumber)
{
    program();
    DBMain &db = DBMain::inst();
    QmlMaterialModel *materials = ListManager::inst()->materialsModel();
    ASSERT_TRUE(materials);
    const auto scalar = [&](const QString &sql) {
        QSqlQuery query(db.database());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0).toInt() : -1;
    };
    const auto isFree = [&](const char *table, int id) {
        return scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE ID=%2").arg(QLatin1String(table)).arg(id)) == 0;
    };
    // A row's number and place in its list set as the test needs them.
    const auto place = [&](const char *table, int id, int newId, int sortId) {
        QSqlQuery query(db.database());
        EXPECT_TRUE(query.exec(QStringLiteral("UPDATE %1 SET ID=%2, SortID=%3 WHERE ID=%4")
                                   .arg(QLatin1String(table))
                                   .arg(newId)
                                   .arg(sortId)
                                   .arg(id)));
        return newId;
    };
    const auto storedProcesses = [&](int id) {
        QSqlQuery query(db.database());
        query.exec(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID=%1").arg(id));
        return query.next() ? query.value(0).toString() : QString();
    };
    const int machineId = ListModelHooks::currentMachineId();
    const auto folders = db.table(QStringLiteral("MaterialFolders"));
    const auto addFolder = [&](const QString &name) {
        return addRow(folders, {{"Name", name}, {"MachineID", machineId}, {"ForJobSettings", 0}});
    };
    const QString engrave = QStringLiteral("<list><process processType=\"1\" rasterPower=\"37\"/></list>");
    const auto addMaterial = [&](const QString &name, int folderId) {
        return addRow(db.settingsTable(), {{"Name", name}, {"FolderID", folderId}, {"MachineID", machineId},
                                           {"ProcessSettings", engrave}});
    };
    // A capital letter no material and no folder is numbered with.
    int letter = 'B';
    while (letter < 'Y' && !(isFree("Settings", letter) && isFree("MaterialFolders", letter)))
        ++letter;
    ASSERT_LT(letter, 'Y');

    // "Offcuts" (numbered as the material "Zebrawood") is listed first,
    // "Boards" with "Zebrawood" after it.
    const int offcuts = place("MaterialFolders", addFolder(QStringLiteral("Offcuts")), letter, -1000000);
    const int boards = addFolder(QStringLiteral("Boards"));
    place("MaterialFolders", boards, boards, 1000000);
    const int zebrawood = place("Settings", addMaterial(QStringLiteral("Zebrawood"), boards), letter, 10);
    // Sorted by name its group is "Z", after the group of this letter.
    addMaterial(QString(QChar(letter)) + QStringLiteral(" offcut"), offcuts);
    addMaterial(QStringLiteral("Walnut"), boards);

    const auto row = [&](int id, bool heading) {
        for (int i = 0; i < materials->count(); ++i) {
            if (materials->isFolderRow(i) == heading && materials->idAtIndex(i) == id)
                return i;
        }
        return -1;
    };
    const auto chosen = [&]() {
        const int at = materials->currentIndex();
        return QStringLiteral("%1 %2 %3")
            .arg(materials->isFolderRow(at) ? QStringLiteral("heading") : QStringLiteral("material"))
            .arg(materials->idAtIndex(at))
            .arg(materials->currentItem()->get(QStringLiteral("Name")).toString())
            .toStdString();
    };
    const std::string material = QStringLiteral("material %1 Zebrawood").arg(zebrawood).toStdString();
    materials->setSearchText(QString());
    materials->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    materials->setMachineId(machineId);
    materials->setMaterialListType(ProcessTypes::Type::ProcessEngrave, true);

    // Brought to the top of its folder (the edit dialog's Save after the
    // folder was changed).
    ASSERT_GE(row(zebrawood, false), 0);
    ASSERT_LT(row(offcuts, true), row(zebrawood, false));
    materials->selectItem(row(zebrawood, false));
    ASSERT_TRUE(materials->requestDatabaseSaveItem(true, false));
    EXPECT_EQ(chosen(), material);
    // The edit dialog opened next (its Edit button) takes the processes of
    // the current row; its Save keeps the material's own values.
    materials->createProcessModelNoDoc(true, -1, ModelTypes::Model_Types::ForMaterials);
    ASSERT_TRUE(materials->requestDatabaseSaveItem(false, true));
    materials->destroyProcessModel();
    EXPECT_TRUE(storedProcesses(zebrawood).contains(QLatin1String("rasterPower=\"37\"")))
        << storedProcesses(zebrawood).toStdString();

    // Saved while the list is sorted by name.
    materials->setSortTypeInt(int(SortTypes::Sort_Types::SortAlphabetical));
    ASSERT_GE(row(letter, true), 0);
    ASSERT_LT(row(letter, true), row(zebrawood, false));
    materials->selectItem(row(zebrawood, false));
    ASSERT_EQ(chosen(), material);
    ASSERT_TRUE(materials->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(chosen(), material);

    // Added: the new material's number is the next one of the table, which
    // a folder listed first bears.
    materials->setSortTypeInt(int(SortTypes::Sort_Types::SortDefault));
    const int next = scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name='Settings'")) + 1;
    ASSERT_TRUE(isFree("MaterialFolders", next));
    place("MaterialFolders", addFolder(QStringLiteral("Samples")), next, -2000000);
    materials->requestRefresh();
    materials->clearCurrentItem();
    materials->currentListItem()->set(QStringLiteral("Name"), QStringLiteral("Yew"));
    materials->currentListItem()->set(QStringLiteral("FolderID"), boards);
    materials->currentListItem()->set(QStringLiteral("ProcessSettings"), engrave);
    ASSERT_TRUE(materials->requestDatabaseAddItem(false));
    ASSERT_EQ(scalar(QStringLiteral("SELECT max(ID) FROM Settings WHERE Name='Yew'")), next);
    ASSERT_LT(row(next, true), row(next, false));
    EXPECT_EQ(chosen(), QStringLiteral("material %1 Yew").arg(next).toStdString());
}

namespace {

// What a print records in a job's row: print date, print history, settings.
QString printRecord(int jobId)
{
    return stored(QStringLiteral("SELECT Printed || '|' || SettingsHistory || '|' || SettingsID FROM Jobs "
                                 "WHERE ID=%1")
                      .arg(jobId));
}

// The dashboard records prints of the jobs in the job database file while
// the job manager's lists hold the rows they read earlier: this test
// program run again as the other program, on the same file.
void printInTheOtherProgram(const QList<int> &jobIds)
{
    QStringList ids;
    for (int id : jobIds)
        ids << QString::number(id);
    ChildProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVEX_OTHER_PROGRAM_DATA"), qEnvironmentVariable("XDG_DATA_HOME"));
    environment.insert(QStringLiteral("TALVEX_OTHER_PROGRAM_PRINTS"), ids.join(QLatin1Char(',')));
    other.setProcessEnvironment(environment);
    other.setProcessChannelMode(QProcess::MergedChannels);
    ChildProcesses::start(other, QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MainWindowJMOtherProgram.RecordsPrints")});
    ASSERT_TRUE(other.waitForStarted(30000));
    ASSERT_TRUE(other.waitForFinished(120000));
    const QByteArray output = other.readAll();
    ASSERT_EQ(other.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace

// The other program of the job list tests below.
TEST(MainWindowJMOtherProgram, RecordsPrints)
{
    const QByteArray data = qgetenv("TALVEX_OTHER_PROGRAM_DATA");
    if (data.isEmpty())
        GTEST_SKIP() << "run by the job list tests";
    qputenv("XDG_DATA_HOME", data);
    DBMain &db = DBMain::inst();
    ASSERT_TRUE(QFileInfo(db.path()).absolutePath().startsWith(QString::fromLocal8Bit(data)));
    for (const QByteArray &id : qgetenv("TALVEX_OTHER_PROGRAM_PRINTS").split(','))
        PrintingHelper::inst()->updateJobInfoForPrint(id.toInt(), db.jobTable(), false);
}

// Jobs printed by the dashboard after the job manager listed them keep
// their print when the operator moves them in the list, files them in
// another subfolder or moves them out of Uncategorized: each of these
// writes only what it changes, and the list shows the print afterwards, so
// that a later save of the job keeps it too. The printed settings stay as
// the print left them.
TEST(MainWindowJMLists, APrintByTheDashboardSurvivesMovesAndFilingOfTheJob)
{
    program();
    DBMain &db = DBMain::inst();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    QmlJobModel *uncat = lists->uncatModel();
    ASSERT_TRUE(jobs && folders && uncat);

    const int first = addRow(db.table("JobSubfolders"), {{"Name", "First box"}});
    const int second = addRow(db.table("JobSubfolders"), {{"Name", "Second box"}});
    const int folder = addRow(db.table("JobFolders"),
                              {{"Name", "Stale rows"}, {"Subfolders", Table::intListToXmlString({first, second})}});
    auto addJob = [&](const QString &name, int folderId, int subfolderId) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", "<list/>"},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", folderId}, {"SubFolderID", subfolderId},
                                      {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    };
    const int a = addJob("a", folder, first);
    const int b = addJob("b", folder, first);
    const int c = addJob("c", folder, first);
    const int d = addJob("d", folder, first);
    const int u = addJob("u", 0, 0);
    const QString settingsBefore = stored(QStringLiteral("SELECT group_concat(ID || ':' || ifnull(PrintDate, '')) "
                                                         "FROM Settings"));

    auto index = [&](QmlJobModel *model, const QString &name, bool heading) {
        for (int i = 0; i < model->count(); ++i) {
            if (model->isFolderRow(i) == heading && model->dataAtIndex(i, "Name").toString() == name)
                return i;
        }
        return -1;
    };
    auto openGroup = [&](const QString &name) {
        const int at = index(jobs, name, true);
        ASSERT_GE(at, 0) << name.toStdString();
        jobs->selectItem(at);
    };
    // The lists as the operator has them open: the folder's first box, and
    // the Uncategorized jobs of the organizing dialog.
    jobs->setSearchText(QString());
    jobs->setSortTypeInt(0);
    lists->populateJobFolderList(folders, folder, true);
    openGroup("First box");
    ASSERT_GE(index(jobs, "c", false), 0);
    lists->populateUncatJobList();
    ASSERT_GE(index(uncat, "u", false), 0);

    printInTheOtherProgram({a, b, c, d, u});
    QMap<int, QString> printed;
    for (int id : {a, b, c, d, u}) {
        printed[id] = printRecord(id);
        ASSERT_NE(printed[id].section('|', 1), QString()) << id;
    }
    const QString settingsAfterPrint = stored(QStringLiteral("SELECT group_concat(ID || ':' || ifnull(PrintDate, '')) "
                                                             "FROM Settings"));
    ASSERT_NE(settingsAfterPrint, settingsBefore);
    auto listed = [&](QmlJobModel *model, int id, const char *column) {
        const int at = model->indexOfItemWithId(id);
        return at < 0 ? QString("not listed") : model->dataAtIndex(at, column).toString();
    };

    // "d", listed before its print, edited and saved as the edit dialog's
    // Save does: the print stays recorded, and the edit goes to the job's
    // settings of now, not to the settings the print recorded.
    jobs->selectItem(index(jobs, "d", false));
    jobs->currentListItem()->set("Notes", "edited");
    jobs->currentListItem()->set("Settings_Notes", "edited settings");
    ASSERT_TRUE(jobs->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(printRecord(d), printed[d]);
    EXPECT_EQ(stored(QStringLiteral("SELECT Notes FROM Jobs WHERE ID=%1").arg(d)), "edited");
    const QString printedSettings = Table::xmlStringToStringPairList(printed[d].section('|', 1, 1)).last().second;
    EXPECT_EQ(stored(QStringLiteral("SELECT ifnull(Notes, '') FROM Settings WHERE ID=%1").arg(printedSettings)), "");
    EXPECT_EQ(stored(QStringLiteral("SELECT Notes FROM Settings WHERE ID=%1").arg(printed[d].section('|', 2))),
              "edited settings");
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(ID || ':' || ifnull(PrintDate, '')) FROM Settings")),
              settingsAfterPrint);

    // Moved down past "b": both rows changed places.
    jobs->selectItem(index(jobs, "a", false));
    jobs->requestMoveItemDown();
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(Name) FROM (SELECT Name FROM Jobs WHERE SubFolderID=%1 "
                                    "ORDER BY CAST(SortID AS INTEGER))")
                         .arg(first)),
              "b,a,c,d");
    for (int id : {a, b}) {
        EXPECT_EQ(printRecord(id), printed[id]) << id;
        EXPECT_EQ(listed(jobs, id, "SettingsID"), printed[id].section('|', 2)) << id;
        EXPECT_EQ(listed(jobs, id, "Settings_ID"), printed[id].section('|', 2)) << id;
        EXPECT_EQ(listed(jobs, id, "Printed"), printed[id].section('|', 0, 0)) << id;
    }
    // A later save of the moved job, as the edit dialog's Save makes it.
    jobs->selectItem(index(jobs, "a", false));
    ASSERT_TRUE(jobs->requestDatabaseSaveItem(false, false));
    EXPECT_EQ(printRecord(a), printed[a]);

    // "c" dragged onto the second box.
    jobs->moveItemToSubfolderAtIndex(index(jobs, "c", false), index(jobs, "Second box", true), folder);
    EXPECT_EQ(stored(QStringLiteral("SELECT SubFolderID FROM Jobs WHERE ID=%1").arg(c)), QString::number(second));
    EXPECT_EQ(printRecord(c), printed[c]);

    // "u" moved out of Uncategorized into the first box.
    openGroup("First box");
    uncat->selectItem(index(uncat, "u", false));
    ASSERT_TRUE(uncat->dataAtIndex(index(uncat, "u", false), "Selected").toBool());
    window().moveJobsFromUncategorized();
    EXPECT_EQ(stored(QStringLiteral("SELECT FolderID || '/' || SubFolderID FROM Jobs WHERE ID=%1").arg(u)),
              QString("%1/%2").arg(folder).arg(first));
    EXPECT_EQ(printRecord(u), printed[u]);
    EXPECT_EQ(listed(jobs, u, "SettingsID"), printed[u].section('|', 2));

    // No settings row changed since the print: the printed ones keep their
    // print date, the jobs' new copies theirs.
    EXPECT_EQ(stored(QStringLiteral("SELECT group_concat(ID || ':' || ifnull(PrintDate, '')) FROM Settings")),
              settingsAfterPrint);
}

// Jobs picked in Uncategorized and moved into a group while the database
// refuses: held by the dashboard past the busy time-out (shortened here), or
// refused part way (a trigger of the file refuses the second job, as a full
// disk refuses a write). Either way no job is moved, the lists show them
// where they are stored, and the operator is told; taken, all of them move.
TEST(MainWindowJMLists, PickedUncategorizedJobsMoveTogetherOrNotAtAll)
{
    program();
    DBMain &db = DBMain::inst();
    ListManager *lists = ListManager::inst();
    QmlJobModel *uncat = lists->uncatModel();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    ASSERT_TRUE(uncat && folders);
    const int box = addRow(db.table("JobSubfolders"), {{"Name", "Picked box"}});
    const int folder =
        addRow(db.table("JobFolders"), {{"Name", "Picked folder"}, {"Subfolders", Table::intListToXmlString({box})}});
    auto addJob = [&](const QString &name) {
        const int settingsId = addRow(db.settingsTable(), {{"Name", name}, {"ProcessSettings", "<list/>"},
                                                           {"GlobalSettings", Table::stringMapToXmlString({})}});
        return addRow(db.jobTable(), {{"Name", name}, {"FolderID", 0}, {"SubFolderID", 0},
                                      {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    };
    const int first = addJob("picked one");
    const int second = addJob("picked two");
    const QString where = QStringLiteral("SELECT group_concat(FolderID || '/' || SubFolderID) FROM "
                                         "(SELECT FolderID, SubFolderID FROM Jobs WHERE ID IN (%1, %2) ORDER BY ID)")
                              .arg(first)
                              .arg(second);
    const auto pick = [&] {
        lists->populateUncatJobList();
        for (int id : {first, second}) {
            const int at = uncat->indexOfItemWithId(id);
            ASSERT_GE(at, 0) << id;
            if (!uncat->dataAtIndex(at, "Selected").toBool())
                uncat->selectItem(at);
            ASSERT_TRUE(uncat->dataAtIndex(at, "Selected").toBool()) << id;
        }
    };

    pick();
    QSqlQuery(db.database()).exec("PRAGMA busy_timeout = 300");
    {
        ChildProcess holder;
        ChildProcesses::start(holder, "sqlite3", {db.path()});
        ASSERT_TRUE(holder.waitForStarted(10000));
        holder.write("BEGIN IMMEDIATE;\nSELECT 'held';\n");
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_TRUE(holder.readAllStandardOutput().contains("held"));
        LogCapture log;
        window().moveJobsFromUncategorizedInto(folder, box);
        EXPECT_TRUE(log.contains("Another program may be using it; please try again.")) << log.lines().join("\n").toStdString();
        holder.write("COMMIT;\n.quit\n");
        ASSERT_TRUE(holder.waitForFinished(10000));
    }
    QSqlQuery(db.database()).exec("PRAGMA busy_timeout = 10000");
    EXPECT_EQ(stored(where), "0/0,0/0");

    pick();
    stored(QStringLiteral("CREATE TRIGGER KeepPicked BEFORE UPDATE OF FolderID ON Jobs WHEN OLD.ID = %1 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
               .arg(second));
    {
        LogCapture log;
        window().moveJobsFromUncategorizedInto(folder, box);
        EXPECT_TRUE(log.contains("The changes could not be saved to the database")) << log.lines().join("\n").toStdString();
    }
    stored(QStringLiteral("DROP TRIGGER KeepPicked;"));
    EXPECT_EQ(stored(where), "0/0,0/0");
    EXPECT_GE(uncat->indexOfItemWithId(first), 0);

    pick();
    window().moveJobsFromUncategorizedInto(folder, box);
    EXPECT_EQ(stored(where), QString("%1/%2,%1/%2").arg(folder).arg(box));
}

// The dashboard records a print once the machine has it and tells the job
// manager (command 20): the job's row in the open list shows the print, so
// that its "Last Printed" is the print's and a later save keeps the record.
TEST(MainWindowJMLists, APrintTheDashboardRecordsIsShownInTheOpenList)
{
    waitForLink();
    DBMain &db = DBMain::inst();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    ASSERT_TRUE(jobs);
    const int settingsId = addRow(db.settingsTable(), {{"Name", "shown"}, {"ProcessSettings", "<list/>"},
                                                       {"GlobalSettings", Table::stringMapToXmlString({})}});
    const int id = addRow(db.jobTable(), {{"Name", "Shown after printing"}, {"FolderID", 0}, {"SubFolderID", 0},
                                          {"SettingsID", settingsId}, {"JobDataID", -1}, {"Printed", "0"}});
    jobs->setSearchText(QString());
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    ASSERT_EVENTUALLY(jobs->indexOfItemWithId(id) >= 0, 5000);
    const auto listed = [&](const char *column) {
        const int at = jobs->indexOfItemWithId(id);
        return at < 0 ? QString("not listed") : jobs->dataAtIndex(at, column).toString();
    };
    ASSERT_EQ(listed("Printed"), "0");

    printInTheOtherProgram({id});
    const QString record = printRecord(id);
    ASSERT_NE(record.section('|', 0, 0), "0");
    program().dashboard->write(QStringLiteral("20"), QVariantList{});
    ASSERT_EVENTUALLY_EQ(listed("Printed"), record.section('|', 0, 0), 5000);
    EXPECT_EQ(listed("SettingsID"), record.section('|', 2));
}

// The lens calibration of the USB family follows its print job: running
// while the pattern prints moves to "job running", idle again moves on to
// the camera step; other states change nothing.
TEST(MainWindowJMMachines, CalibrationFollowsTheCalibrationJob)
{
    program();
    Machines &machines = Machines::inst();
    EntryStructure row = DBMain::inst().machineTable()->structure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), QStringLiteral("USB laser"));
    row.set(QStringLiteral("Type"), int(Machine::SORVEK_32));
    auto sorvek = std::make_shared<Sorvek>(row);
    const int index = machines.appendMachine(sorvek);
    machines.setCurrentIndex(index, true, false);
    ASSERT_EQ(machines.currentMachine(), sorvek);
    ASSERT_TRUE(sorvek->isSorvek());
    QmlManager *manager = window().manager();

    struct Row
    {
        Sorvek::SystemState state;
        int step;
        int expected;
    };
    for (const Row &row : {Row{Sorvek::SystemRunning, 4, 5}, Row{Sorvek::SystemIdle, 5, 6},
                           Row{Sorvek::SystemIdle, 4, 4}, Row{Sorvek::SystemRunning, 5, 5},
                           Row{Sorvek::SystemDisconnected, 4, 4}}) {
        manager->setCalibrationStep(row.step);
        sorvek->setState(row.state);
        window().sorvekMachineGo();
        EXPECT_EQ(manager->calibrationStep(), row.expected) << int(row.state) << " " << row.step;
    }
    manager->setCalibrationStep(-1);
}

namespace {

// A networked camera machine of the list made the current one, at a
// loopback address of the test's own.
std::shared_ptr<Machine> networkedCameraMachine(const QString &name, const QString &address)
{
    Machines &machines = Machines::inst();
    EntryStructure row = DBMain::inst().machineTable()->structure();
    row.setAllNull();
    row.set(QStringLiteral("ID"), 900 + machines.count());
    row.set(QStringLiteral("Name"), name);
    row.set(QStringLiteral("Type"), int(Machine::SORVEK_VANTA_24));
    row.set(QStringLiteral("IPAddress"), address);
    row.set(QStringLiteral("CameraEnabled"), 1);
    row.set(QStringLiteral("TableSize"), Table::realListToXmlString({12, 12}));
    const std::shared_ptr<Machine> machine = machines.createMachine(row);
    machines.setCurrentIndex(machines.appendMachine(machine), true, false);
    EXPECT_EQ(machines.currentMachine(), machine);
    return machine;
}

} // namespace

// Quick Print of a job with registration marks while the job manager has no
// file descriptor left: the drawing's reader, whose thread start takes one
// (and ended the program without it), waits; meanwhile the settings table
// moves on to another job, as the operator's clicks move it. Held short past
// the wait's bound, the operator is told why the hunt does not come; once
// there are descriptors again the marks of the job asked for are hunted,
// where the drawing has them, once.
TEST(MainWindowJMHunting, AHuntAskedForWithNoDescriptorLeftStartsOnceThereAreSome)
{
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    const auto restoreAnswers = qScopeGuard([] { MessageDialog::setAutoAnswer(false); });
    const std::shared_ptr<Machine> machine = networkedCameraMachine(QStringLiteral("Camera galvo"), QStringLiteral("127.0.0.172"));
    ASSERT_TRUE(machine && machine->camEnabled() && machine->isSorvekRpcMachine());
    DBMain &db = DBMain::inst();
    // A drawing of 4 x 4 inches with two marks, centred at (1, 1) and (3, 2)
    // inches, and a square that is no mark.
    const QByteArray drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" viewBox=\"0 0 384 384\"><pageSet>"
        "<page x=\"0\" y=\"0\"><circle id=\"m1\" cx=\"96\" cy=\"96\" r=\"12\" fill=\"none\" stroke=\"#000000\"/>"
        "<circle id=\"m2\" cx=\"288\" cy=\"192\" r=\"12\" fill=\"none\" stroke=\"#000000\"/>"
        "<rect id=\"art\" x=\"150\" y=\"250\" width=\"48\" height=\"48\" fill=\"none\" stroke=\"#000000\"/>"
        "</page></pageSet></svg>";
    const QString processes = QStringLiteral(
        "<list><process processName=\"Marks\" processType=\"2\" registration=\"1\"><objects><processPage page=\"0\">"
        "<object id=\"m1\"/><object id=\"m2\"/></processPage></objects></process>"
        "<process processName=\"Cut\" processType=\"2\"><objects><processPage page=\"0\"><object id=\"art\"/>"
        "</processPage></objects></process></list>");
    const int dataId = addRow(db.jobDataTable(), {{"JobData", drawing}, {"OriginalJobData", QByteArray()}});
    const int settingsId = addRow(db.settingsTable(), {{"ProcessSettings", processes}, {"GlobalSettings", QString()}});
    const int jobId = addRow(db.jobTable(), {{"Name", "Marked coasters"}, {"SettingsID", QString::number(settingsId)},
                                             {"JobDataID", QString::number(dataId)}});
    // Another job's settings, without marks.
    const int otherSettingsId = addRow(db.settingsTable(), {{"ProcessSettings", QStringLiteral("<list/>")},
                                                            {"GlobalSettings", QString()}});
    ASSERT_GT(jobId, 0);
    ASSERT_GT(otherSettingsId, 0);

    LogCapture log;
    QSignalSpy hunts(PrintingHelper::inst(), &PrintingHelper::huntForCirclesProtoVision);
    {
        NoDescriptorLeft limit;
        db.jobDataTable()->getDataForHunting(jobId, dataId, 0);
        ASSERT_TRUE(db.settingsTable()->selectFirst(QStringLiteral("ID"), otherSettingsId, WHERE_EQUAL));
        const bool told = QTest::qWaitFor([&] { return !hunts.isEmpty() || log.contains("cannot be looked for yet"); }, 20000);
        limit.lift();
        EXPECT_TRUE(told);
    }
    EXPECT_TRUE(hunts.isEmpty());
    EXPECT_TRUE(log.contains("The registration marks cannot be looked for yet: the system is short of resources."))
        << log.lines().join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hunts.isEmpty(); }, 10000)) << log.lines().join('\n').toStdString();
    QTest::qWait(1000);
    ASSERT_EQ(hunts.count(), 1);
    EXPECT_EQ(hunts.at(0).at(0).toInt(), jobId);
    QList<QPointF> marks = hunts.at(0).at(1).value<QList<QPointF>>();
    std::sort(marks.begin(), marks.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    ASSERT_EQ(marks.size(), 2) << log.lines().join('\n').toStdString();
    EXPECT_NEAR(marks.at(0).x(), 1.0, 0.02);
    EXPECT_NEAR(marks.at(0).y(), 1.0, 0.02);
    EXPECT_NEAR(marks.at(1).x(), 3.0, 0.02);
    EXPECT_NEAR(marks.at(1).y(), 2.0, 0.02);
    EXPECT_FALSE(log.contains("There are no registration marks to hunt for."));
}

// A backup of the machine's configuration asked for while the job manager
// has no file descriptor left: the action's thread, whose start takes one
// (and ended the program without it), waits and counts as running, so that
// a second action asked for meanwhile is not started in its place. Held
// short past the wait's bound, the operator is told; once there are
// descriptors again the backup is made, whole.
TEST(MainWindowJMMachines, AMachineBackupAskedForWithNoDescriptorLeftIsMadeOnceThereAreSome)
{
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    const auto restoreAnswers = qScopeGuard([] { MessageDialog::setAutoAnswer(false); });
    const char *address = "127.0.0.171"; // this test's own
    talvex::test::FakeController controller;
    if (!controller.start(address, 9191))
        GTEST_SKIP() << "cannot listen on " << address << " at the machine's port 9191";
    networkedCameraMachine(QStringLiteral("Backed-up galvo"), QString::fromLatin1(address));
    QmlManager *manager = window().manager();
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("config.zip"));
    const QString other = dir.filePath(QStringLiteral("jobs.zip"));
    LogCapture log;
    {
        NoDescriptorLeft limit;
        manager->backupConfig(QUrl::fromLocalFile(backup));
        EXPECT_TRUE(manager->advancedActionRunning());
        manager->backupJobs(QUrl::fromLocalFile(other));
        const bool told = QTest::qWaitFor([&] { return log.contains("cannot start yet"); }, 20000);
        EXPECT_TRUE(manager->advancedActionRunning());
        limit.lift();
        EXPECT_TRUE(told);
    }
    EXPECT_TRUE(log.contains("The machine action cannot start yet: the system is short of resources."))
        << log.lines().join('\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->advancedActionRunning(); }, 20000))
        << log.lines().join('\n').toStdString();
    QFile made(backup);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly)) << log.lines().join('\n').toStdString();
    EXPECT_EQ(made.readAll(), QByteArray::fromStdString(talvex::test::FakeMachineState().config));
    EXPECT_TRUE(log.contains("The configuration has been backed up successfully."));
    EXPECT_FALSE(QFile::exists(other));
    EXPECT_EQ(controller.callCount("getJobsZip"), 0);
}

// A backup of the machine's configuration asked for while the job manager
// has no file descriptor left, after which a few come back (two, as work of
// the program ends), too few for the action's thread, its connection and
// its file: the action waits on rather than start and fail to reach the
// machine; once there are enough the backup is made, whole.
TEST(MainWindowJMMachines, AMachineBackupWaitsWhileTooFewDescriptorsComeBack)
{
    program();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    const auto restoreAnswers = qScopeGuard([] { MessageDialog::setAutoAnswer(false); });
    const char *address = "127.0.0.174"; // this test's own
    talvex::test::FakeController controller;
    if (!controller.start(address, 9191))
        GTEST_SKIP() << "cannot listen on " << address << " at the machine's port 9191";
    networkedCameraMachine(QStringLiteral("Half-short galvo"), QString::fromLatin1(address));
    QmlManager *manager = window().manager();
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("config.zip"));
    LogCapture log;
    {
        const int held[2] = {::dup(0), ::dup(0)};
        NoDescriptorLeft limit;
        manager->backupConfig(QUrl::fromLocalFile(backup));
        for (const int fd : held)
            ::close(fd);
        // Several tries of the waiting start meet the two descriptors, past
        // the time the machine's link just started is counted against them.
        QTest::qWait(2000 + 4 * ThreadStartWait::kRetryMs);
        EXPECT_TRUE(manager->advancedActionRunning());
        limit.lift();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->advancedActionRunning(); }, 20000))
        << log.lines().join('\n').toStdString();
    EXPECT_FALSE(log.contains("Unable to connect")) << log.lines().join('\n').toStdString();
    QFile made(backup);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly)) << log.lines().join('\n').toStdString();
    EXPECT_EQ(made.readAll(), QByteArray::fromStdString(talvex::test::FakeMachineState().config));
}

// A networked machine added to the list as the job manager's file
// descriptors run out: the last one goes right after the thread of the
// machine's link was started, before that thread could run (all on one
// processor). The program goes on (the thread, finding no descriptor for
// its event loop's wakeup, ended it), and the machine has its link.
TEST(MainWindowJMMachines, AMachineAddedAsTheDescriptorsRunOutHasItsLink)
{
    program();
    Machines &machines = Machines::inst();
    EntryStructure row = DBMain::inst().machineTable()->structure();
    row.setAllNull();
    row.set(QStringLiteral("ID"), 900 + machines.count());
    row.set(QStringLiteral("Name"), QStringLiteral("Late galvo"));
    row.set(QStringLiteral("Type"), int(Machine::SORVEK_VANTA_24));
    row.set(QStringLiteral("IPAddress"), QStringLiteral("127.0.0.173"));
    const std::shared_ptr<Machine> machine = machines.createMachine(row);
    ASSERT_TRUE(machine);
    OneProcessor one;
    ASSERT_TRUE(one.pinned());
    // The machine's link is started as it is added, before it is listed.
    std::unique_ptr<NoDescriptorLeft> limit;
    const QMetaObject::Connection listed =
        QObject::connect(&machines, &QAbstractItemModel::rowsAboutToBeInserted, [&] {
            if (!limit)
                limit = std::make_unique<NoDescriptorLeft>();
        });
    machines.appendMachine(machine);
    QObject::disconnect(listed);
    one.release();
    ASSERT_TRUE(limit);
    QTest::qWait(500);
    limit.reset();
    ASSERT_EVENTUALLY(machine->rpcManager() && machine->rpcManager()->isRunning(), 5000);
    machines.removeItem(machines.indexOfItemWithId(machine->get("ID").toInt()));
}

// The dashboard removes a machine listed above the one chosen here and tells
// of it (the link's command 19): the list is read again and the machine
// chosen stays chosen, so a print asked for next goes to it, not to the
// machine that moved up into its place.
TEST(MainWindowJMMachines, TheChosenMachineStaysChosenWhenTheDashboardRemovesOneAboveIt)
{
    waitForLink();
    Machines &machines = Machines::inst();
    const auto table = DBMain::inst().machineTable();
    const int north = addRow(table, {{"Name", "North laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    const int middle = addRow(table, {{"Name", "Middle laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    const int south = addRow(table, {{"Name", "South laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    const auto removed = qScopeGuard([&] {
        for (const int id : {middle, south})
            table->removeEntry(id);
        window().updateMachineList();
    });
    window().updateMachineList();
    machines.setCurrentIndex(machines.indexOfItemWithId(middle), true, false);
    ASSERT_EQ(machines.currentId(), middle);
    const int listedAt = machines.currentIndex();

    ASSERT_TRUE(table->removeEntry(north));
    program().dashboard->write(QStringLiteral("19"), QVariantList{});
    ASSERT_EVENTUALLY(machines.indexOfItemWithId(north) < 0, 5000) << "the list was not read again";
    EXPECT_EQ(machines.currentId(), middle) << "now chosen: " << machines.currentId() << " (south is " << south << ")";
    EXPECT_EQ(machines.currentIndex(), listedAt - 1);

    // The job list's Quick Print asks the dashboard to print on it.
    DashboardCommands commands;
    commands.drain();
    const auto jobs = DBMain::inst().jobTable();
    ASSERT_TRUE(jobs->selectFirst(QStringLiteral("ID"), program().jobId, WHERE_EQUAL));
    window().printJobRow(jobs->structure(), 0, true);
    const auto print = commands.next();
    ASSERT_EQ(print.first, "8");
    EXPECT_EQ(print.second.value(0).toInt(), program().jobId);
    EXPECT_EQ(print.second.value(1).toInt(), middle);
}

// Quick Print of a job with registration marks on a machine whose camera is
// on sets out to hunt the marks; while the hunt runs the dashboard's
// operator chooses another machine (the link's command 7). The job found on
// its marks prints on the machine the marks were hunted on: the placement
// is on that machine's table.
TEST(MainWindowJMHunting, AJobFoundOnItsMarksPrintsOnTheMachineTheHuntWasAskedFor)
{
    waitForLink();
    Program &p = program();
    Machines &machines = Machines::inst();
    const auto table = DBMain::inst().machineTable();
    const int camera = addRow(table, {{"Name", "Camera laser"},
                                      {"Type", int(Machine::SORVEK_VANTA_24)},
                                      {"CameraEnabled", 1},
                                      {"IPAddress", "127.0.0.1"}});
    const int plain = addRow(table, {{"Name", "Plain laser"}, {"Type", 4}, {"IPAddress", "127.0.0.1"}});
    const bool disabled = Config::inst().camerasDisabled();
    Config::inst().setCamerasDisabled(false);
    const auto restore = qScopeGuard([&] {
        Config::inst().setCamerasDisabled(disabled);
        table->removeEntry(camera);
        table->removeEntry(plain);
        window().updateMachineList();
    });
    window().updateMachineList();
    machines.setCurrentIndex(machines.indexOfItemWithId(camera), true, false);
    ASSERT_TRUE(machines.currentMachine() && machines.currentMachine()->camEnabled());

    // A job with a mark engraved by a process that registers, as the job
    // list's row of it reads.
    DBMain &db = DBMain::inst();
    const int settingsId = addRow(db.settingsTable(),
                                  {{"Name", "Marked tag"},
                                   {"ProcessSettings", "<list><process processName=\"Marks\" processType=\"2\" "
                                                       "registration=\"1\"><objects><processPage page=\"0\">"
                                                       "<object id=\"m1\"/></processPage></objects></process></list>"}});
    const int jobId = addRow(db.jobTable(), {{"Name", "Marked tag"}, {"SettingsID", settingsId},
                                             {"JobDataID", p.jobDataId}});
    ASSERT_TRUE(db.jobTable()->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL));
    ASSERT_TRUE(db.settingsTable()->selectFirst(QStringLiteral("ID"), settingsId, WHERE_EQUAL));
    const EntryStructure row = db.jobTable()->combine({db.settingsTable()});
    ASSERT_TRUE(QmlJobMaterialModel::settingsHaveRegistrationMarks(
        row.get(QStringLiteral("Settings_ProcessSettings")).toString()));
    QSignalSpy hunts(DBMain::inst().jobDataTable().get(), &JobDataTable::dataRetreivedForHunting);
    DashboardCommands commands;
    commands.drain();
    window().printJobRow(row, 0, true);
    ASSERT_EQ(hunts.count(), 1) << "no hunt was set out on";
    program().dashboard->write(QStringLiteral("7"), QVariantList{machines.indexOfItemWithId(plain)});
    ASSERT_EVENTUALLY(machines.currentId() == plain, 5000) << "the dashboard's choice was not taken";

    const QTransform onTheMarks(1, 0, 0, 1, 0.5, 0.25);
    window().finalizeCameraJob(jobId, onTheMarks);
    const auto print = commands.nextNamed(QStringLiteral("8"));
    ASSERT_EQ(print.first, "8");
    EXPECT_EQ(print.second.value(0).toInt(), jobId);
    EXPECT_EQ(print.second.value(1).toInt(), camera) << "printed on the machine chosen meanwhile";
    EXPECT_EQ(print.second.value(2).value<QTransform>(), onTheMarks);

    // A hunt ended in failure leaves nothing behind: a later placement of
    // the job (found on the marks by hand) prints on the machine chosen.
    machines.setCurrentIndex(machines.indexOfItemWithId(camera), true, false);
    window().printJobRow(row, 0, true);
    window().handleCameraJobError(HuntFailure::NotEnoughFound);
    machines.setCurrentIndex(machines.indexOfItemWithId(plain), true, false);
    commands.drain();
    window().finalizeCameraJob(jobId, onTheMarks);
    const auto later = commands.nextNamed(QStringLiteral("8"));
    ASSERT_EQ(later.first, "8");
    EXPECT_EQ(later.second.value(1).toInt(), plain);
}
