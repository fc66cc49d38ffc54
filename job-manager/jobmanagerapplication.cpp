/*
 * Builds and tears down what a pass of the program runs on: the database thread, the main window
 * and the camera controller, with signals tying them together. A machine selection resets the RPC
 * connection, points the cameras at the machine and refreshes the lists. Most camera slots read
 * MachineSelection::current() afresh and take one of two paths: m_sorvekVision for the older
 * family, visionTarget() for the RPC family. The window must be built before the controller, which
 * uses its QML context and slots, and both before the machine signals are connected. shutdown lets
 * the controller and the window go first, then brings the database objects home and ends their
 * thread.
 */
#include "job-manager/jobmanagerapplication.h"

#include "common/database/config.h"
#include "common/database/dblibrary.h"
#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/utilities/common/startdescriptorwait.h"
#include "common/utilities/common/terminationsignals.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/printing/pipelinehooks.h"
#include "common/printing/printinghelper.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "common/machinelistaccess.h"
#include "job-manager/machineselection.h"
#include "job-manager/mainwindowjm.h"
#include "common/svgservicehooks.h"
#include "job-manager/talvexsplash.h"
#include "job-manager/vision/sorvek-vision/sorvekvision.h"

#include <QDebug>
#include <QQmlContext>
#include "common/gui/ui_overrides/zquickview.h"

#include <QQuickView>
#include <QThread>

namespace {

// Built on first use, so a source can be set before the application object exists. An empty
// function means the built-in list in databaseObjects.
JobManagerApplication::DatabaseObjectsSource &databaseObjectsSource()
{
    static JobManagerApplication::DatabaseObjectsSource source;
    return source;
}

}

JobManagerApplication::JobManagerApplication(int &argc, char **argv)
    : QTalvexApplication(argc, argv, QStringLiteral("jm-logs"), QStringLiteral("jm-crash"))
{
    // The base class is already constructed here, so its constructor cannot count on these three
    // hooks.
    MachineListAccess::install();
    SvgServiceHooks::install();
    PipelineHooks::install();
}

JobManagerApplication::~JobManagerApplication()
{
    // shutdown sets this to null, so a thread found here belongs to a pass that was not shut down.
    // A running one needs the whole shutdown, which brings the database objects back first; a
    // stopped one has just to be deleted.
    if (m_databaseThread) {
        if (m_databaseThread->isRunning())
            shutdown();
        else
            m_databaseThread->deleteLater();
        m_databaseThread = nullptr;
    }
    m_sorvekVision.reset();
    delete m_mainWindow;
    m_mainWindow = nullptr;
}

void JobManagerApplication::initializeLogging()
{
    QTalvexApplication::initLogging(QStringLiteral("jm-logs"), QStringLiteral("jm-crash"));
}

void JobManagerApplication::setDatabaseObjectsSource(DatabaseObjectsSource source)
{
    // The list is asked for when the objects move out and again when they come back, so the source
    // must stay the same from startDatabaseThread until shutdown is done.
    databaseObjectsSource() = std::move(source);
}

QList<QObject *> JobManagerApplication::databaseObjects()
{
    // moveToThread takes an object's children along and nothing else, so an object outside that
    // tree needs its own entry here.
    if (databaseObjectsSource())
        return databaseObjectsSource()();
    DBMain &database = DBMain::inst();
    return {&database, database.machineTable().get()};
}

void JobManagerApplication::startDatabaseThread()
{
    if (m_databaseThread)
        m_databaseThread->deleteLater();
    m_databaseThread = new QThread();
    // Moved before the thread starts: what is posted to the objects meanwhile waits for its event
    // loop. Null entries are skipped, and an object of another thread is reported and stays where
    // it is, since moveToThread can push an object away but not pull it in.
    for (QObject *object : databaseObjects()) {
        if (object && object->thread() == QThread::currentThread())
            object->moveToThread(m_databaseThread);
        else if (object)
            qCritical() << "Database object is not on the GUI thread and cannot move:" << object;
    }
    connect(m_databaseThread, &QThread::finished, m_databaseThread, &QObject::deleteLater);
    // The QThread object itself lives on the GUI thread, so the emit in shutdown runs quit
    // directly, before the wait there begins. A queued call would not be delivered while the GUI
    // thread waits.
    connect(this, &JobManagerApplication::finished, m_databaseThread, &QThread::quit);
    m_databaseThread->start(QThread::InheritPriority);
}

void JobManagerApplication::releaseDatabaseObjects()
{
    // Without a running event loop on the other side, the blocking call below would never return.
    if (!m_databaseThread || !m_databaseThread->isRunning())
        return;
    // moveToThread must run on the thread that owns the objects: hand them
    // back to the GUI thread from inside the database thread.
    QThread *guiThread = thread();
    // Gives the call its target thread. It can live on the stack because the blocking call returns
    // after the lambda has ended.
    QObject context;
    context.moveToThread(m_databaseThread);
    QObject *contextObject = &context;
    // Blocking, so the objects are home when this method returns. It must not be called from the
    // database thread, which would wait for itself, and work on that thread must not be waiting
    // for the GUI thread at this moment.
    QMetaObject::invokeMethod(
        &context,
        [guiThread, contextObject]() {
            for (QObject *object : databaseObjects()) {
                // Objects that startDatabaseThread could not move are not on this thread and are
                // left alone.
                if (object && object->thread() == QThread::currentThread())
                    object->moveToThread(guiThread);
            }
            // Back as well, from the thread that owns it now.
            contextObject->moveToThread(guiThread);
        },
        Qt::BlockingQueuedConnection);
}

void JobManagerApplication::createMainWindow(bool advanced, Version previousVersion)
{
    // On the stack: the pointer given to the window below is good until this method returns, by
    // the early return too.
    TalvexSplash splash(QPixmap(QStringLiteral(":/images/SplashscreenDefault.png")));
    splash.setAttribute(Qt::WA_NoSystemBackground);
    splash.setAttribute(Qt::WA_TranslucentBackground);
    splash.showMessage(QStringLiteral("Starting Program"), Qt::AlignLeft | Qt::AlignBottom, Qt::black);
    splash.show();

    delete m_mainWindow;
    // On the early return below the window stays in m_mainWindow with none of the connections made
    // here, and shutdown deletes it.
    m_mainWindow = new MainWindowJM(advanced, previousVersion, &splash, nullptr);
    // Its start was ended while it waited for descriptors: the window is
    // not made whole and never shown; the program ends.
    if (StartDescriptorWait::ended())
        return;

    // A new window brings its own view and root context, so both names are registered again after
    // a restart.
    QQmlContext *context = m_mainWindow->view() ? m_mainWindow->view()->rootContext() : nullptr;
    visionSystem()->registerToQml(context, QStringLiteral("vision_refactor"));
    visionTarget()->registerToQml(context, QStringLiteral("vision_target"));

    MainWindowJM *window = m_mainWindow;
    // Qt drops these connections when the window is deleted, so the next window is connected
    // afresh and they do not pile up over restarts.
    connect(window, &MainWindowJM::signal_mainWindowActivated, this, &JobManagerApplication::mainWindowActivated);
    connect(window, &MainWindowJM::signal_mainWindowDeactivated, this, &JobManagerApplication::mainWindowDeactivated);
    connect(window, &MainWindowJM::signal_mainWindowHidden, this, &JobManagerApplication::mainWindowHidden);
    connect(window, &MainWindowJM::signal_beginCarriageSnapshots, this, &JobManagerApplication::streamCarriageSnapshots);
    connect(window, &MainWindowJM::signal_toSorvekRecalibrateDoorCameras, this, &JobManagerApplication::recalibrateDoorCameras);
    connect(window, &MainWindowJM::signal_toSorvekRecalibrateCarriageCamera, this, &JobManagerApplication::recalibrateCarriageCamera);
    connect(window, &MainWindowJM::signal_turnOffVideoStream, this, &JobManagerApplication::turnOffVideoStream);
    connect(window, &MainWindowJM::signal_updateOverheadFocus, this, &JobManagerApplication::updateOverheadFocus);
    connect(window, &MainWindowJM::signal_updateOverheadFocusLeft, this, &JobManagerApplication::updateOverheadFocusLeft);
    connect(window, &MainWindowJM::signal_updateOverheadFocusRight, this, &JobManagerApplication::updateOverheadFocusRight);
    connect(window, &MainWindowJM::signal_updateOverheadFocusXML, this, &JobManagerApplication::updateOverheadFocusXML);
    connect(window, &MainWindowJM::signal_restoreOverheadFocus, this, &JobManagerApplication::restoreOverheadFocus);
    connect(window, &MainWindowJM::signal_abortCameraProcesses, this, &JobManagerApplication::abortCameraProcesses);
    connect(window, &MainWindowJM::signal_syncVisionForcedDisconnectToJM, this,
            &JobManagerApplication::updateVisionForcedDisconnectFromDashboard);
    connect(window, &MainWindowJM::signal_syncVisionTryConnectingToJM, this,
            &JobManagerApplication::updateVisionTryConnectingFromDashboard);
    // The way back: results and state changes of the vision system go to the window, which
    // finishes or fails the camera job and stores the connection state.
    VisionSystemQml *vision = visionSystem().get();
    connect(vision, &VisionSystemQml::huntingRoutineCompleted, window, &MainWindowJM::finalizeCameraJob);
    connect(vision, &VisionSystemQml::huntingRoutineFailed, window, &MainWindowJM::handleCameraJobError);
    connect(vision, &VisionSystemQml::huntingRoutineCanceled, window, &MainWindowJM::handleCameraJobCancel);
    connect(vision, &VisionSystemQml::currentStateChangedForcedDisconnect, window,
            &MainWindowJM::syncVisionForcedDisconnectToDB);
    connect(vision, &VisionSystemQml::currentStateChangedTryConnecting, window,
            &MainWindowJM::syncVisionTryConnectingToDB);
    connect(PrintingHelper::inst(), &PrintingHelper::huntForCirclesProtoVision, visionTarget().get(),
            &VisionTargetQml::beginHuntingRoutineQt);

    // Shown after the connections are made, so a signal sent on showing, such as the activation,
    // is not lost.
    window->show();
    splash.finish(window);
}

void JobManagerApplication::createSorvekVision(bool advanced)
{
    // The shared pointer owns the controller, so no QObject parent may own it as well.
    m_sorvekVision = std::make_shared<SorvekVision>(nullptr);
    m_sorvekVision->setOption(advanced);
    QQmlContext *context =
        (m_mainWindow && m_mainWindow->view()) ? m_mainWindow->view()->rootContext() : nullptr;
    m_sorvekVision->registerToQml(context);

    SorvekVision *vision = m_sorvekVision.get();
    MainWindowJM *window = m_mainWindow;
    if (window) {
        connect(vision, &SorvekVision::signal_calibrationComplete, window, &MainWindowJM::calibrationCompleted);
        // The same window slots as for the vision system in createMainWindow, so a camera job ends
        // in the same way for both machine families.
        connect(vision, &SorvekVision::signal_huntCompleted, window, &MainWindowJM::finalizeCameraJob);
        connect(vision, &SorvekVision::signal_huntFailed, window, &MainWindowJM::handleCameraJobError);
        // String form: the machine class is only declared here.
        connect(window, SIGNAL(signal_toSorvekStartOverheadPreview(Sorvek *, double)), vision,
                SLOT(startOverheadPreview(Sorvek *, double)));
    }
    // Signatures in string form are matched as text at run time. A type spelled differently from
    // its declaration still compiles, but connects nothing and leaves just a warning in the log.
    connect(PrintingHelper::inst(),
            SIGNAL(huntForCirclesSorvekVision(Sorvek *, int, QList<QPointF>, QList<QPointF>, double, double, double)),
            vision, SLOT(huntForAllCircles(Sorvek *, int, QList<QPointF>, QList<QPointF>, double, double, double)));
    if (window)
        connect(vision, &SorvekVision::signal_error, window, &MainWindowJM::visionError);
}

void JobManagerApplication::connectMachineSignals()
{
    // Unique: a restart runs this again with the same application object and
    // machine list, and one selection must reach each slot once.
    Machines &machines = Machines::inst();
    // Direct: the slot runs inside the emit, so the camera and the lists follow the selection
    // before the code that changed the index goes on.
    connect(&machines, &QmlModel::currentIndexChanged, this, &JobManagerApplication::selectMachine,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(&machines, &Machines::currentMachineUpdated, this, &JobManagerApplication::currentMachineUpdated,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));

    ListManager *lists = ListManager::inst();
    // Filled after connecting, so a change of the current index made by the filling reaches
    // selectMachine.
    lists->populateMachineList();
    lists->populateJobFolderList(lists->jobFolderModel(), -1, true);
    lists->populateJobSettingsFolderList(lists->jobSettingsFolderModel(), -1);
    lists->populateJobSettingsFolderList(lists->jobSettingsLibraryFolderModel(), -1);
}

void JobManagerApplication::shutdown()
{
    // The vision controller stops its jobs and camera threads with the loop;
    // a restart builds a new one.
    m_sorvekVision.reset();
    // The window stops its printing and serial-link threads as it goes.
    delete m_mainWindow;
    // Slots still called after this find null and skip the window.
    m_mainWindow = nullptr;
    // Null when the start ended before its database thread was made. The objects must come back
    // before finished is emitted: that signal quits the thread, and its event loop could then no
    // longer run the hand-over.
    if (m_databaseThread) {
        releaseDatabaseObjects();
        emit finished();
        // No time limit: a database call still running holds the GUI thread here until it is done.
        m_databaseThread->wait();
        // The thread's own finished signal asks for the same deletion; asking twice still deletes
        // it once. It has to follow the wait, as a QThread must not be destroyed while it runs.
        m_databaseThread->deleteLater();
        m_databaseThread = nullptr;
    } else {
        emit finished();
    }
}

void JobManagerApplication::watchEndRequests(TerminationSignals &termination)
{
    // A signal alone does not end the loop; the answer below decides.
    termination.setEndsEventLoop(false);
    TerminationSignals *source = &termination;
    // m_mainWindow is read when the signal comes, not now, so this one connection also serves the
    // windows of later restarts.
    connect(source, &TerminationSignals::signal_received, this, [this, source] {
        if (m_mainWindow && !m_mainWindow->answerEndRequest()) {
            // Declined: a later restart of the program is not taken for an end.
            source->clearRequest();
            return;
        }
        // With no window there is no editor to ask. A window that agreed sees to the end itself,
        // so nothing is left to do here for it.
        if (!m_mainWindow)
            QCoreApplication::quit();
    });
}

void JobManagerApplication::closeDatabases()
{
    // To be called after the last shutdown, when no database thread is using the connections any
    // more.
    DBMain::inst().close();
    DBLibrary::inst().close();
    Config::inst().close();
}

void JobManagerApplication::selectMachine()
{
    qDebug() << "Select Machine" << MachineSelection::current().id;
    // The RPC connection is reset before the cameras are set to the new machine.
    // currentMachineUpdated then runs the camera step again, so selectMachine_ConnectCamera must
    // bear being run twice for one selection.
    selectMachine_ResetRpcConneciton();
    selectMachine_ConnectCamera();
    currentMachineUpdated();
    if (m_mainWindow)
        m_mainWindow->synchronizeCurrentMachineChange();
}

void JobManagerApplication::currentMachineUpdated()
{
    ListManager *lists = ListManager::inst();
    lists->populateMachineHistoryList();
    lists->refreshMaterials();
    lists->refreshLibrary();
    lists->refreshJobSettings();
    lists->refreshJobSettingsLibrary();
    // Runs for a changed machine as well as a newly selected one: its address, table size or
    // camera setting may differ now.
    selectMachine_ConnectCamera();
}

void JobManagerApplication::selectMachine_ConnectCamera()
{
    if (MachineSelection::camerasDisabled())
        return;
    // One snapshot for both parts below, so they act on the same machine.
    const SelectedMachine machine = MachineSelection::current();
    if (m_sorvekVision) {
        if (machine.isSorvek && machine.camEnabled) {
            // The flag and the cast are separate answers, so a machine can claim the family and
            // still give no Sorvek object to hand on.
            if (!machine.sorvek) {
                qCritical() << "Could not cast to Sorvek";
            } else {
                m_sorvekVision->attemptConnect();
                m_sorvekVision->setTableSize(machine.tableSize);
                m_sorvekVision->setActiveSerial(machine.serialNumber);
                // A bare pointer: the snapshot's share of the machine ends with this method, so
                // another owner has to keep the machine alive.
                m_sorvekVision->setSorvekDevice(machine.sorvek.get());
                m_sorvekVision->refreshStreamingMode();
            }
        } else if (machine.id != -1) {
            // Reached by a machine of another family, or one of this family with its camera off.
            // With no selection (id -1) the controller is left as it is.
            m_sorvekVision->forceDisconnect();
        }
    }
    // For example, a 32 by 20 inch table with its origin at the centre (16, 10) gives an area
    // starting at (-16, -10) and 32 by 20 in size, so it ends at (16, 10).
    if (visionTarget() && machine.id != -1) {
        // The first preview area is the whole table as the displays measure
        // it, from the machine's origin: its top left corner lies at minus the
        // origin (half a table up and left of a centre origin).
        if (machine.isSorvekRpcMachine)
            visionTarget()->connectToMachine(static_cast<Machine::MachineType>(machine.type),
                                             machine.ipAddress.toStdString(), -machine.originInInches.x(),
                                             -machine.originInInches.y(), machine.tableSize.width(),
                                             machine.tableSize.height());
        else
            visionTarget()->disconnectFromMachine();
    }
}

void JobManagerApplication::streamCarriageSnapshots()
{
    // The family is tested at the moment of the request, so it goes to the machine selected now.
    // With neither family selected nothing happens.
    const SelectedMachine machine = MachineSelection::current();
    if (machine.isSorvek && m_sorvekVision)
        m_sorvekVision->setStreamingMode(3);
    else if (machine.isSorvekRpcMachine && visionTarget())
        visionTarget()->setDesiredState(VisionGlobal::WantStreamCarriage);
}

void JobManagerApplication::turnOffVideoStream()
{
    const SelectedMachine machine = MachineSelection::current();
    if (machine.isSorvek && m_sorvekVision)
        m_sorvekVision->setStreamingMode(4);
    else if (machine.isSorvekRpcMachine && visionTarget())
        visionTarget()->setDesiredState(VisionGlobal::WantIdle);
}

void JobManagerApplication::getOverheadFocus()
{
    if (!MachineSelection::current().isSorvek || !m_sorvekVision || !m_mainWindow)
        return;
    // Index 0 is the left focus and 1 the right, as in the two setters below.
    m_mainWindow->updateOverheadFocus(m_sorvekVision->getFocus(0), m_sorvekVision->getFocus(1), true);
}

void JobManagerApplication::updateOverheadFocus()
{
    if (!MachineSelection::current().isSorvek || !m_sorvekVision || !m_mainWindow)
        return;
    // Differs from getOverheadFocus in the last argument alone.
    m_mainWindow->updateOverheadFocus(m_sorvekVision->getFocus(0), m_sorvekVision->getFocus(1), false);
}

void JobManagerApplication::updateOverheadFocusLeft(int value)
{
    if (!MachineSelection::current().isSorvek || !m_sorvekVision)
        return;
    qDebug() << "Update left Focus:" << value;
    // The value comes first and the index second; swapped, they would still compile.
    m_sorvekVision->setFocus(value, 0);
}

void JobManagerApplication::updateOverheadFocusRight(int value)
{
    if (!MachineSelection::current().isSorvek || !m_sorvekVision)
        return;
    qDebug() << "Update right Focus:" << value;
    m_sorvekVision->setFocus(value, 1);
}

void JobManagerApplication::updateOverheadFocusXML()
{
    if (MachineSelection::current().isSorvek && m_sorvekVision)
        m_sorvekVision->saveCurrentFocus();
}

void JobManagerApplication::restoreOverheadFocus()
{
    if (MachineSelection::current().isSorvek && m_sorvekVision)
        m_sorvekVision->resetDoorFocus();
}

void JobManagerApplication::recalibrateDoorCameras(std::shared_ptr<Sorvek> machine)
{
    // Uses the machine the window names, not the current selection, so no family is tested. The
    // shared pointer taken by value keeps that machine alive during the call.
    if (m_sorvekVision)
        m_sorvekVision->recalibrateDoorCameras(machine.get());
}

void JobManagerApplication::recalibrateCarriageCamera(std::shared_ptr<Sorvek> machine, QList<QPointF> points)
{
    if (m_sorvekVision)
        m_sorvekVision->recalibrateLensCamera(machine.get(), points);
}

void JobManagerApplication::abortCameraProcesses()
{
    const SelectedMachine machine = MachineSelection::current();
    if (machine.isSorvek && m_sorvekVision)
        m_sorvekVision->abortCameraJobs();
    else if (machine.isSorvekRpcMachine && visionTarget())
        visionTarget()->cancelHunting();
}

void JobManagerApplication::updateVisionForcedDisconnectFromDashboard()
{
    // Independent of the selected machine, and m_sorvekVision is not touched. A forced disconnect
    // that the vision system signals goes back to the window through the connection made in
    // createMainWindow.
    if (visionSystem())
        visionSystem()->forceDisconnect();
}

void JobManagerApplication::updateVisionTryConnectingFromDashboard()
{
    if (visionSystem())
        visionSystem()->tryReconnect(false);
}
