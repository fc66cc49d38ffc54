// The job manager's application object driven through passes of its run
// loop in this process, as main does it.
#include "common/machine-control/machines/machine.h"
#include "common/qmlmodels/listmanager.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/zglobal.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/machineselection.h"
#include "job-manager/mainwindowjm.h"
#include "job-manager/startupregistrations.h"
#include "job-manager/vision/sorvek-vision/sorvekvision.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/dialogtypes.h"
#include "common/printing/printinghelper.h"
#include "tests/support/logcapture.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir *g_home = nullptr;
JobManagerApplication *g_app = nullptr;

JobManagerApplication &app()
{
    if (!g_app) {
        g_home = new QTemporaryDir();
        // The application stays to the end; its folders go at exit.
        std::atexit([] { delete g_home; });
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const QString path = g_home->filePath(QLatin1String(name));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            ::setenv(name, path.toLocal8Bit().constData(), 1);
        }
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QT_QUICK_BACKEND", "software", 1);
        ::setenv("TALVEX_MESSAGE_AUTOANSWER", "1", 1);
        static int argc = 1;
        static char name[] = "TalvexJobManager";
        static char *argv[] = {name, nullptr};
        g_app = new JobManagerApplication(argc, argv);
        // As main does before the first window: the scene imports these.
        ZGlobal::registerQmlTypes();
        ZGlobal::registerMetaTypes();
        ZGlobal::registerQmlVisualTypes();
    }
    return *g_app;
}

QObject *contextObject(MainWindowJM *window, const char *name)
{
    return window->view()->rootContext()->contextProperty(QLatin1String(name)).value<QObject *>();
}

// A pass of the program with its window and the vision controller of the
// older camera machines wired as at its start.
MainWindowJM *startWithOlderCameras(JobManagerApplication &application)
{
    StartupRegistrations::registerVisionMetaTypes();
    JobManagerApplication::setDatabaseObjectsSource([] { return QList<QObject *>{}; });
    application.startDatabaseThread();
    application.createMainWindow(false, Version());
    application.createSorvekVision(false);
    return application.mainWindow();
}

// An idle camera machine of the older family, its camera switched on.
SelectedMachine olderCameraMachine()
{
    SelectedMachine machine;
    machine.id = 42;
    machine.type = 0;
    machine.isSorvek = true;
    machine.camEnabled = true;
    machine.tableSize = QSizeF(32, 20);
    machine.serialNumber = QStringLiteral("4711");
    machine.sorvek = std::make_shared<Sorvek>();
    machine.sorvek->setState(Sorvek::SystemIdle);
    return machine;
}

}

// A restart (-123456789) runs a new pass in the same process: a new window
// with the vision objects on its context, a new database thread, and the
// database objects handed from the ended thread to the next one.
TEST(JobManagerApplication, RestartPassesRebuildWindowAndDatabaseThread)
{
    JobManagerApplication &application = app();
    QObject databaseObject;
    JobManagerApplication::setDatabaseObjectsSource([&] { return QList<QObject *>{&databaseObject}; });

    QList<int> codes{-123456789, 7};
    QList<QThread *> threads;
    QList<MainWindowJM *> windows;
    int result = 0;
    do {
        application.startDatabaseThread();
        threads << application.databaseThread();
        EXPECT_EQ(databaseObject.thread(), application.databaseThread());
        application.createMainWindow(false, Version());
        application.createSorvekVision(true);
        application.connectMachineSignals();
        MainWindowJM *window = application.mainWindow();
        windows << window;
        ASSERT_TRUE(window && window->view());
        EXPECT_EQ(window->view()->status(), QQuickView::Ready);
        EXPECT_EQ(contextObject(window, "vision_refactor"), static_cast<QObject *>(application.visionSystem().get()));
        EXPECT_EQ(contextObject(window, "vision_target"), static_cast<QObject *>(application.visionTarget().get()));
        EXPECT_EQ(contextObject(window, "sorvek_vision"), static_cast<QObject *>(application.sorvekVision().get()));
        EXPECT_EQ(application.sorvekVision()->option(), 1);
        const int code = codes.takeFirst();
        QTimer::singleShot(0, &application, [&application, code] { application.exit(code); });
        result = application.exec();
        application.shutdown();
        // Back on the GUI thread before the ended thread goes away.
        EXPECT_EQ(databaseObject.thread(), application.thread());
        EXPECT_EQ(application.databaseThread(), nullptr);
    } while (result == -123456789);

    EXPECT_EQ(result, 7);
    ASSERT_EQ(threads.size(), 2);
    EXPECT_NE(threads.at(0), threads.at(1));
    EXPECT_EQ(windows.size(), 2);
    JobManagerApplication::setDatabaseObjectsSource({});
    JobManagerApplication::setDatabaseObjectsSource([] { return QList<QObject *>{}; });
}

TEST(JobManagerApplication, MachineSelectionDrivesTheVisionStacks)
{
    JobManagerApplication &application = app();
    JobManagerApplication::setDatabaseObjectsSource([] { return QList<QObject *>{}; });
    application.startDatabaseThread();
    application.createMainWindow(false, Version());
    application.createSorvekVision(false);
    SorvekVision *sorvek = application.sorvekVision().get();
    VisionTargetQml *target = application.visionTarget().get();
    sorvek->attemptConnect(); // a capture source, so that a disconnect has something to drop
    QSignalSpy forced(sorvek, &SorvekVision::signal_forceDisconnect);

    SelectedMachine machine;
    bool camerasDisabled = false;
    MachineSelection::setSource([&] { return machine; }, [&] { return camerasDisabled; });

    // The empty default machine: neither stack is touched.
    application.selectMachine_ConnectCamera();
    EXPECT_EQ(forced.count(), 0);
    EXPECT_EQ(application.visionSystem()->machineInfo().machineType, Machine::INVALID_MACHINE);

    // A machine of the RPC family: the target connects, the older stack lets go.
    machine.id = 4;
    machine.type = 18;
    machine.isSorvekRpcMachine = true;
    application.selectMachine_ConnectCamera();
    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(application.visionSystem()->machineInfo().machineType, Machine::SORVEK_VANTA_24);
    application.streamCarriageSnapshots();
    EXPECT_EQ(target->desiredState(), VisionGlobal::WantStreamCarriage);
    application.turnOffVideoStream();
    EXPECT_EQ(target->desiredState(), VisionGlobal::WantIdle);


    // Cameras switched off in the settings: nothing happens.
    camerasDisabled = true;
    machine.isSorvekRpcMachine = false;
    application.selectMachine_ConnectCamera();
    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(application.visionSystem()->machineInfo().machineType, Machine::SORVEK_VANTA_24);

    // An older-family machine that is not of the machine class: logged, not connected.
    camerasDisabled = false;
    machine.isSorvek = true;
    machine.camEnabled = true;
    application.selectMachine_ConnectCamera();
    EXPECT_EQ(forced.count(), 1);
    EXPECT_EQ(application.visionSystem()->machineInfo().machineType, Machine::INVALID_MACHINE);
    application.streamCarriageSnapshots();
    EXPECT_EQ(sorvek->streamingMode(), 3);
    // The focus is what the camera answers last.
    application.updateOverheadFocusLeft(12);
    v4l2_queryctrl answer{};
    answer.id = 0x9A090A;
    answer.default_value = 12;
    sorvek->updateFocus(0, answer);
    EXPECT_EQ(sorvek->getFocus(0), 12);

    // The first preview area the camera system is asked for is the whole
    // table, measured from the machine's origin as the displays measure it: a
    // centre-origin galvo's 4 x 4 field runs from (-2, -2) to (2, 2).
    struct Table {
        Machine::MachineType type;
        QSizeF size;
        QRectF area;
    };
    for (const Table &t : {Table{Machine::SORVEK_GALVO_K700, {4, 4}, {-2, -2, 4, 4}},
                           Table{Machine::SORVEK_GALVO_K700, {6, 6}, {-3, -3, 6, 6}},
                           Table{Machine::SORVEK_VANTA_24, {24, 12}, {0, 0, 24, 12}}}) {
        SCOPED_TRACE(int(t.type));
        machine.isSorvek = false;
        machine.isSorvekRpcMachine = true;
        machine.type = int(t.type);
        machine.tableSize = t.size;
        machine.originInInches = Machine::originInInches(t.type, t.size);
        application.selectMachine_ConnectCamera();
        const VisionTarget_I::VisibleArea area = target->visibleArea();
        EXPECT_EQ(QRectF(area.x, area.y, area.width, area.height), t.area);
    }

    MachineSelection::setSource({}, {});
    QTimer::singleShot(0, &application, [&application] { application.exit(0); });
    application.exec();
    application.shutdown();
}

// The overhead camera calibration led on by "Proceed" on a camera machine
// whose camera server is not linked: the calibration dialog is closed and
// the operator is told that the calibration failed (it stayed on
// "Calibrating the overhead cameras..." for good).
TEST(JobManagerApplication, AnOverheadCalibrationWithoutTheCameraServerEndsAsFailed)
{
    JobManagerApplication &application = app();
    MainWindowJM *window = startWithOlderCameras(application);
    ASSERT_TRUE(window);

    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
    {
        cv::FileStorage fs(SorvekVision::kParameterFile, cv::FileStorage::WRITE);
        SorvekCalibrationParams().write(fs, "Machine_Type_10");
    }
    const SelectedMachine machine = olderCameraMachine();
    MachineSelection::setSource([&] { return machine; }, [] { return false; });
    application.selectMachine_ConnectCamera(); // no camera server answers

    LogCapture log;
    QSignalSpy closed(window, &MainWindowJM::signal_cancelCurrentDialog);
    QmlManager *manager = window->manager();
    manager->startOverheadCameraCalibration();
    manager->setCalibrationStep(manager->calibrationStep() + 1); // "Proceed"
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("\"Camera Calibration Error\"")); }, 60000))
        << "the operator was never told";
    EXPECT_GE(closed.count(), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("Calibration Complete")));
    manager->setCalibrationStep(-1);

    MachineSelection::setSource({}, {});
    QTimer::singleShot(0, &application, [&application] { application.exit(0); });
    application.exec();
    application.shutdown();
}

// A camera job's hunt asked for on a camera machine whose camera server no
// link was attempted to yet: the request comes first and its hunting dialog
// opens after it, as the print helper asks for them. The hunt cannot look,
// so the dialog is closed and the operator is told the hunt failed on the
// cameras (the dialog stayed on the hunt for good), and nothing is printed.
TEST(JobManagerApplication, AHuntWithoutACameraServerLinkClosesItsDialogAndSaysWhy)
{
    JobManagerApplication &application = app();
    MainWindowJM *window = startWithOlderCameras(application);
    ASSERT_TRUE(window && window->view() && window->view()->rootObject());
    QObject *root = window->view()->rootObject();
    SorvekVision *vision = application.sorvekVision().get();
    vision->calibrationData().setCHi(cv::Mat::eye(3, 3, CV_64F));
    vision->calibrationData().setLensCameraPPI(650);
    vision->calibrationData().setLensCameraOffset(QPointF(-1.4, 0.25));

    const SelectedMachine machine = olderCameraMachine();
    MachineSelection::setSource([&] { return machine; }, [] { return false; });

    LogCapture log;
    QSignalSpy printed(PrintingHelper::inst(), &PrintingHelper::requestJobPrint);
    const QList<QPointF> marks{{3, 3}, {7, 3}, {7, 6}};
    emit PrintingHelper::inst()->huntForCirclesSorvekVision(machine.sorvek.get(), 5, marks, marks, 1.0, 1.0, 0.0625);
    emit PrintingHelper::inst()->openHuntingDialog();
    const QString told = QStringLiteral("An error occurred with the cameras during the hunting routine.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(told); }, 30000)) << "the operator was never told";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return root->property("primaryDialog").toInt() == DialogTypes::DialogNone; }, 30000))
        << "the hunting dialog stayed open: " << root->property("primaryDialog").toInt();
    EXPECT_TRUE(log.contains(QStringLiteral("\"Invalid Hunting Routine\""))) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(printed.isEmpty());

    MachineSelection::setSource({}, {});
    QTimer::singleShot(0, &application, [&application] { application.exit(0); });
    application.exec();
    application.shutdown();
}
