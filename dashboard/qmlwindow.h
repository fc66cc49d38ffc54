#pragma once

#include "common/database/database_entrystructure.h"
#include "common/qtalvexapplication.h"
#include "dashboard/migration/migrationdriver.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>

class DashboardWindows;
class DatabaseMaintenance;
class IncomingJobStore;
class LocalServer;
class LocalSocketWorker;
class QmlModel;
class QmlJobModel;
class SocketCommandHandler;
class Table;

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
    // The job manager's whole command line for the requested arguments: the
    // known ones, one mode flag (--advanced in advanced mode or when asked
    // for, else --start) and --ignore-high-dpi without high-DPI scaling.
    static QStringList jobManagerCommandLine(const QStringList &requested, bool advancedMode, bool highDpiScaling);
    // The job manager program: beside the dashboard, or in the build tree's
    // job-manager folder.
    static QString jobManagerProgram();

    void setupInstance();
    // Whether this is the first dashboard of the user. One whose instance
    // name is not served while another of its names is (a dashboard runs,
    // its instance socket file just removed) waits up to
    // kInstanceNameBackWithinMs for that name to come back, and is the
    // second.
    bool checkSingleInstance();
    // The lock a first dashboard holds beside its databases while it runs:
    // false when another process holds it (true when it could not be
    // opened: the socket files decide then).
    bool takeInstanceLock();
    void releaseInstanceLock();
    static constexpr int kInstanceNameBackWithinMs = 5000;
    bool secondInstance() const { return m_secondInstance; }
    bool jobManagerOpened() const { return m_jobManagerOpened; }
    // The dashboard runs in advanced mode (its job manager opens so too).
    void setAdvancedMode(bool advanced) { m_advancedMode = advanced; }

    QString restoreLocation() const { return m_restoreLocation; }
    // The job database file, for the restore after the event loop.
    static QString jobDatabaseFile();

    // The windows, the QML scene and the tray menu (a first instance only).
    DashboardWindows *windows() const { return m_windows.get(); }

    void forwardOpenJobManager(const QStringList &arguments);
    void forwardOpenDashboard();
    // A second dashboard asked for the window before this one's window was
    // made (its start still updates the database): shown once it is.
    bool showAsked() const { return m_showAsked; }
    // A second instance: the first one answered its request (commands 26
    // to 28).
    bool firstAnswered() const { return m_firstAnswered; }
    // A second instance whose request the first did not take (it is
    // ending, or hangs): its operator is told, or nothing would seem to
    // happen.
    void tellNotAnswered();
    void closeConnections();
    // The event loop has ended: the job manager is not opened any more (a
    // request that still comes, a second dashboard's, is refused). main()
    // calls it as the loop returns; deconstruct does so too.
    void markRunEnded() { m_runEnded = true; }
    // Ends the intake and database threads. A thread still busy after its
    // time is left running: the taken jobs are kept for the next start, and
    // the program must then end without destroying what that thread uses
    // (see workersEnded).
    void deconstruct();
    // False when a worker thread was still busy at the end.
    bool workersEnded() const { return m_workersEnded; }

    // The job manager's "-v" answer as shown: up to the first zero byte,
    // without line breaks.
    static QString versionFromAnswer(QByteArray answer);
    // The last 7 hexadecimal digits of each file's Keccak-224 digest, joined
    // by "."; a file that cannot be read gives an empty part, two give "".
    static QString fileFingerprint(const QString &program, const QString &library);

    // How long closing the job manager waits before it ends the process.
    static constexpr int kJobManagerCloseTimeoutMs = 10000;
    // How long it waits while the job manager asks its operator about
    // unsaved changes; past it the job manager is left running and the
    // closing fails.
    static constexpr int kJobManagerAnswerTimeoutMs = 600000;
    // The program started as the job manager; empty: the one beside this
    // program. Tests put a stand-in there.
    static void setJobManagerProgram(const QString &program);

public slots:
    void setupProcesses();
    // Windows, QML scene and tray menu: carried out by the windows object,
    // joined here with the application's own slots.
    void setupTrayMenu();
    void setupUnits();
    void setupQML(bool advancedMode);
    void showNormal();
    void hide();
    void showWindow();
    void showReceivingJobMessage(QString jobName);
    void changeUnits();
    void setupLoopbackServer();
    void setupLoopbackSocket();
    void setupNewJobHandler();
    void setupPrintDataServer();
    void setupLocalServer();
    void setupProcessDataServer();
    void selectMachine() override;
    void selectMachine_ConnectCamera();
    void updateCurrentMachine(int machineIndex);

    // Databases: set-up and migration at start-up.
    DatabaseUpdateResult setupDatabaseManager();
    // At the start, before the job database is opened: tells the operator of
    // a restore or backup that an earlier run was killed in the middle of,
    // and removes what its copy left.
    void tellCopiesNotMade();
    DatabaseUpdateResult checkForUpdates();
    void updateDatabaseVersions();
    void setupTroubleshooter();
    void setupLibrary();

    // Database maintenance.
    QString getBackupPath();
    QString backupDatabaseToFile(QString fileName);
    QString backupDatabase(bool showError, bool allowRestart);
    QString backupDatabaseDefault();
    bool compressDatabase();
    bool compressDatabaseAndRestart();
    void restoreDatabase();
    // Replaces the job database by the chosen backup once the run has ended;
    // refused (and told) while the job manager still runs.
    void restoreDatabaseFromLocation(QString location, bool jobManagerClosed = true);
    void clearDatabase();
    void clearAllJobs();
    void clearQueuedJobs();
    void clearUncategorizedJobs();
    void removeListOfJobs(std::shared_ptr<Table> jobTable, std::vector<int> jobIds);
    void limitTempJobs();
    void changeIncludeDatabase(bool includeDB);

    // Synchronisation with the job manager and the incoming-job list.
    void syncConfigWithJobManager();
    void syncVisionForcedDisconnectToJM();
    void syncVisionTryConnectingToJM();
    void NotifyOfNewJobSettings();
    void NotifyOfNewMaterialSettings();
    void updateJMMachines();
    void updateJMMachineIndex();
    void updateMachineHistoryInJM();
    void updatePrintQueueCount();
    void updateMachineList();
    void updateVisionForcedDisconnectFromJM();
    void updateVisionTryConnectingFromJM();
    void updateWhitespaceSeparation();
    void copyNewJob(EntryStructure es);
    void saveJobData(int jobDataId, bool svgDocIsDirty, QByteArray jobData, QByteArray originalJob);
    void saveDefaultSettings(EntryStructure settings);
    void printRecentlyAddedJob(int jobPage);
    void updateNewJobItem();
    void updateNewJobItemAndWindow(bool doShowWindow);
    // Wires the incoming-job list model's save, print and refresh requests
    // to the slots above (the scene's set-up calls it with its model).
    void connectIncomingJobModel(QmlJobModel *model);

    void openJobManager(QStringList arguments);
    void openDashboard();
    // Ends the job manager and waits until it has stopped; false when it
    // stays running (the operator keeps an edit open there, or has not
    // answered its question in time).
    bool closeJobManager();
    void jobManagerBringToFront();
    void dashboardBringToFront();
    void allowSetJMForegroundPID(uint processId);
    void allowSetDBForegroundPID(uint processId);
    void showErrorMessage(QString title, QString message);
    void showWarningMessage(QString title, QString message);
    void tellJobManagerNotStarted(const QString &reason);
    void showStandardMessage(QString title, QString message);
    // The operator is told once when the servers hold clients back for
    // want of file descriptors (prints from the printer driver wait).
    // And when a server has been out of reach for a while (another program
    // serves at its name): it keeps trying meanwhile.
    void watchDescriptorShortage(LocalServer *server);
    void tellShortOfDescriptors();
    void tellServerOutOfReach(const QString &path, bool nameInUse, const QString &why);
    void setupPrinting();

    // Lifecycle.
    // Leaves the event loop with the code once the job manager has ended;
    // nothing ends while it stays open (its operator keeps an edit).
    void quitProgram(int exitCode = 0);
    // As the event loop ends: the new-job dialog's save on its way and its
    // unsaved edits are stored with the job (see NewJobEditsAtEnd).
    void keepNewJobEdits();
    // Then: the prints on their way are let reach their machines, or the
    // operator is told which were not sent (see PrintsAtEnd).
    void finishPrints();
    // A print (the dashboard's own or the job manager's) refused once the
    // end has waited for the prints.
    void tellPrintRefusedAtEnd(QString printName);
    void restartProgram();
    void processEvents();
    void updateJobManagerVersion();
    void updateGhostscriptVersion();

signals:
    void signal_openJobInfoDialog();
    void signal_noNewJobs();
    void signal_clearSvg(int jobId);
    void signal_cancelCurrentDialog();
    // The job manager's version as "-v" reports it ("Unavailable" without it).
    void jobManagerVersionChanged(QString version);
    // The fingerprint of the converter program and library.
    void ghostscriptVersionChanged(QString version);

private:
    // Joins the windows' requests and the scene's calls with this object.
    void connectWindows();
    // The windows object, made (and joined) on first use.
    DashboardWindows &windowsObject();
    void sendToJobManager(int code, const QVariantList &arguments = {});
    // The rows of that table listed in the model; false (the rows shown
    // kept) when they could not be read whole and some were shown.
    bool populateModelFromTable(QmlModel *model, const QString &tableName, int limit);
    DatabaseMaintenance &maintenance();
    IncomingJobStore &incomingJobs();

    using DeleteLater = void (*)(QObject *);
    bool m_secondInstance = false;
    int m_instanceLock = -1;
    bool m_jobManagerOpened = false;
    bool m_runEnded = false;
    // The end of the run has begun (the event loop is being left), before
    // main() marks it ended.
    bool m_endingRun = false;
    bool m_firstAnswered = false;
    bool m_showAsked = false;
    // True (logged) when a second dashboard's request is not taken: this
    // run is ending.
    bool refusesHandOver(const char *request) const;
    // Shows the window, or keeps the request until the window is made.
    void showOrKeepAsked();
    // A job manager asked for before the command server listened.
    bool m_jobManagerPending = false;
    // From the start of the database set-up (and of a migration) on.
    bool m_databaseSetUpBegun = false;
    QStringList m_pendingJobManagerArguments;
    bool m_advancedMode = false;
    std::unique_ptr<QThread, DeleteLater> m_newJobThread;
    LocalServer *m_printDataServer = nullptr;
    LocalServer *m_processServer = nullptr;
    std::unique_ptr<LocalServer, DeleteLater> m_jobManagerServer;
    std::unique_ptr<SocketCommandHandler, DeleteLater> m_jobManagerHandler;
    std::unique_ptr<LocalServer, DeleteLater> m_loopbackServer;
    std::unique_ptr<LocalSocketWorker, DeleteLater> m_loopbackSocket;
    std::unique_ptr<SocketCommandHandler, DeleteLater> m_loopbackHandler;
    QProcess *m_jobManager = nullptr;
    // The job manager's last answer to an end request (JobManagerEnd), -1
    // for none.
    int m_jobManagerEndAnswer = -1;
    bool m_closingJobManager = false;
    // The end has waited for the prints; a print refused since was shown.
    bool m_printsFinished = false;
    bool m_lateRefusalShown = false;
    // Since the operator was last told of a shortage of file descriptors:
    // the servers tell of each shortage, and one that comes and goes
    // quickly is told again only after kShortageRetellMs.
    QElapsedTimer m_shortageTold;
    static constexpr qint64 kShortageRetellMs = 5 * 60 * 1000;
    // The run's end has begun: a print of the job manager's that ends unsent
    // is answered to it.
    bool m_printsEnding = false;
    // The job manager's prints not ended yet: their job (-1 for a print
    // file or a calibration print), by print id.
    QHash<QString, int> m_jobManagerPrints;
    // The job manager's print request being listed, and the level of the
    // event loop it was read in: a message of the request on show (a job
    // that cannot be printed) runs a loop of its own, in which the next
    // requests are read and listed, and the dashboard's own prints made;
    // those are theirs, not this request's.
    struct RequestListing {
        int loopLevel = 0;
        QString printId;
    };
    RequestListing *m_requestListing = nullptr;
    // Runs a job manager's print request; the print it lists is the job
    // manager's, of that job.
    void listJobManagerRequest(int jobId, const std::function<void()> &request);
    std::shared_ptr<QThreadPool> m_printingPool;
    std::unique_ptr<DashboardWindows> m_windows;
    std::unique_ptr<QThread, DeleteLater> m_databaseThread;
    QString m_restoreLocation;
    // The operator cleared the new jobs: the restart keeps no edits of the
    // job on show, which went with them.
    bool m_newJobsCleared = false;
    bool m_workersEnded = true;
    QmlJobModel *m_incomingJobModel = nullptr;
    // A read of the new jobs put off while the job on show was being saved.
    bool m_refreshAfterSave = false;
    bool m_showWindowAfterSave = false;
    std::unique_ptr<DatabaseMaintenance> m_maintenance;
    std::unique_ptr<IncomingJobStore> m_incomingJobs;
    // The whitespace handling of new jobs the machines' stored default
    // settings were made for: they are cleared only when it really changed
    // (the setting's signal also comes for a change the database refused).
    bool m_defaultsSeparateWhitespace = false;
    // Error messages wait for the operator one at a time: one that comes
    // while another is open (many prints failing at once) waits here, and
    // those of one title are then shown together, a few to a message, in
    // the order they came.
    void showErrorNow(const QString &title, const QString &message);
    // Delivers the input given while this thread was busy; bounded.
    void takeInputGivenMeanwhile();
    static constexpr int kInputGivenMeanwhileMs = 200;
    void showWaitingErrors();
    static constexpr int kErrorsPerMessage = 8;
    bool m_errorMessageOpen = false;
    bool m_waitingErrorsPosted = false;
    std::deque<std::pair<QString, QString>> m_waitingErrors;
};
