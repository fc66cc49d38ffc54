#pragma once

#include "common/qtalvexapplication.h"

#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <memory>

class DashboardWindows;
class LocalServer;
class LocalSocketWorker;
class SocketCommandHandler;

// The dashboard's application object: the per-user servers (single-instance
// loopback, job-manager commands, print data, process), the new-job handler's
// thread and the job manager's process.
class QmlWindowApplication : public QTalvexApplication
{
    Q_OBJECT
public:
    QmlWindowApplication(int &argc, char **argv);
    ~QmlWindowApplication() override;

    static void setupLogging();
    static QStringList jobManagerArguments(bool advanced, bool ignoreOpenGL, const class Version &fromVersion);
    // The arguments of a forwarded request that the job manager knows;
    // anything else is dropped (and logged).
    static QStringList knownJobManagerArguments(const QStringList &arguments);
    // The job manager program: beside the dashboard, or in the build tree's
    // job-manager folder.
    static QString jobManagerProgram();

    void setupInstance();
    bool checkSingleInstance();
    bool secondInstance() const { return m_secondInstance; }
    bool jobManagerOpened() const { return m_jobManagerOpened; }

    // ---- windows, QML scene and tray menu (dashboard/dashboardwindows) ----
    void setupWindows(bool advancedMode, bool hidden);
    DashboardWindows *windows() const { return m_windows.get(); }
    // ------------------------------------------------------------------------

    void forwardOpenJobManager(const QStringList &arguments);
    void forwardOpenDashboard();
    void closeConnections();
    void deconstruct();

    // How long closing the job manager waits before it ends the process.
    static constexpr int kJobManagerCloseTimeoutMs = 10000;

public slots:
    void setupProcesses();
    void setupLoopbackServer();
    void setupLoopbackSocket();
    void setupNewJobHandler();
    void setupPrintDataServer();
    void setupLocalServer();
    void setupProcessDataServer();
    void selectMachine() override;

    void openJobManager(QStringList arguments);
    void openDashboard();
    void closeJobManager();
    void jobManagerBringToFront();
    void dashboardBringToFront();
    void allowSetJMForegroundPID(uint processId);
    void allowSetDBForegroundPID(uint processId);
    void showErrorMessage(QString title, QString message);
    void showWarningMessage(QString title, QString message);
    void showStandardMessage(QString title, QString message);
    void setupPrinting();

private:
    using DeleteLater = void (*)(QObject *);
    bool m_secondInstance = false;
    bool m_jobManagerOpened = false;
    std::unique_ptr<QThread, DeleteLater> m_newJobThread;
    LocalServer *m_printDataServer = nullptr;
    LocalServer *m_processServer = nullptr;
    std::unique_ptr<LocalServer, DeleteLater> m_jobManagerServer;
    std::unique_ptr<SocketCommandHandler, DeleteLater> m_jobManagerHandler;
    std::unique_ptr<LocalServer, DeleteLater> m_loopbackServer;
    std::unique_ptr<LocalSocketWorker, DeleteLater> m_loopbackSocket;
    std::unique_ptr<SocketCommandHandler, DeleteLater> m_loopbackHandler;
    QProcess *m_jobManager = nullptr;
    std::shared_ptr<QThreadPool> m_printingPool;
    std::unique_ptr<DashboardWindows> m_windows;
};
