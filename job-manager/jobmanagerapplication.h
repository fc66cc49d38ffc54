#pragma once

#include "common/project-version/version.h"
#include "common/qtalvexapplication.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>
#include <memory>

class MainWindowJM;
class QThread;
class Sorvek;
class SorvekVision;
class TerminationSignals;

// The job manager's application object. For every pass of the run loop main
// calls startDatabaseThread, createMainWindow, createSorvekVision and
// connectMachineSignals, runs the event loop and then shutdown.
class JobManagerApplication : public QTalvexApplication
{
    Q_OBJECT

public:
    JobManagerApplication(int &argc, char **argv);
    ~JobManagerApplication() override;

    static void initializeLogging();

    void startDatabaseThread();
    void createMainWindow(bool advanced, Version previousVersion);
    void createSorvekVision(bool advanced);
    void connectMachineSignals();
    void shutdown();
    // SIGTERM and SIGINT (the dashboard ending the program, a logout) are
    // answered as the window's close: the program ends unless an open
    // editor keeps it (the operator keeps editing).
    void watchEndRequests(TerminationSignals &termination);
    // The job, material and configuration databases, closed once the
    // program ends for good (a restart keeps using them).
    static void closeDatabases();

    MainWindowJM *mainWindow() const { return m_mainWindow; }
    std::shared_ptr<SorvekVision> sorvekVision() const { return m_sorvekVision; }
    QThread *databaseThread() const { return m_databaseThread; }

    // The objects that live on the database thread during a pass. They are
    // moved to it when it starts and back to the GUI thread before it ends,
    // so that no object is left with a thread that no longer runs.
    using DatabaseObjectsSource = std::function<QList<QObject *>()>;
    static void setDatabaseObjectsSource(DatabaseObjectsSource source);
    static QList<QObject *> databaseObjects();

public slots:
    void selectMachine() override;
    void currentMachineUpdated();
    void selectMachine_ConnectCamera();
    void streamCarriageSnapshots();
    void recalibrateDoorCameras(std::shared_ptr<Sorvek> machine);
    void recalibrateCarriageCamera(std::shared_ptr<Sorvek> machine, QList<QPointF> points);
    void turnOffVideoStream();
    void getOverheadFocus();
    void updateOverheadFocus();
    void updateOverheadFocusLeft(int value);
    void updateOverheadFocusRight(int value);
    void updateOverheadFocusXML();
    void restoreOverheadFocus();
    void abortCameraProcesses();
    void updateVisionForcedDisconnectFromDashboard();
    void updateVisionTryConnectingFromDashboard();

signals:
    void finished();

private:
    void releaseDatabaseObjects();

    MainWindowJM *m_mainWindow = nullptr;
    std::shared_ptr<SorvekVision> m_sorvekVision;
    QThread *m_databaseThread = nullptr;
};
