#pragma once

#include "common/database/database_entrystructure.h"
#include "common/project-version/version.h"
#include "common/talvexmainwindow.h"
#include "common/vision/huntfailure.h"
#include "job-manager/askedprints.h"
#include "job-manager/vision/sorvek-vision/sorvekvision.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QTransform>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class KeysHeldBack;
class LocalSocketWorker;
class MdnsInfoModel;
class PreviewManager;
class PrintDeviceManager;
class QGridLayout;
class QmlJobMaterialFolderModel;
class QmlJobMaterialModel;
class QmlManager;
class QmlTranslator;
class QThread;
class QThreadPool;
class QVariant;
class SocketCommandHandler;
class Sorvek;
class TalvexSplash;
class ZQuickView;

// The job manager's only top-level window: hosts the QML scene
// "qrc:/main/MainView.qml" in a ZQuickView, owns the helper objects the scene
// binds to, the printing and serial-link threads, the thread pool shared
// with the list models and the command link to the dashboard ("TalvexDriver").
class MainWindowJM : public TalvexMainWindow
{
    Q_OBJECT

public:
    MainWindowJM(bool advanced, Version fromVersion, TalvexSplash *splash, QWidget *parent = nullptr);
    ~MainWindowJM() override;

    ZQuickView *view() const { return quickView; }
    QmlManager *manager() const { return qmlManager.get(); }
    PreviewManager *preview() const { return previewManager.get(); }
    QmlTranslator *translator() const { return qmlTranslator.get(); }
    LocalSocketWorker *dashboardLink() const { return localSocketWorker.get(); }
    QThread *printThread() const { return printingThread; }
    QThread *serialLinkThread() const { return serialThread; }
    bool isInitializing() const { return initializing; }
    // An end of the program asked for before its event loop ran (an exit
    // then would be lost): the loop is not entered, the program ends with it.
    bool exitIsPending(int *exitCode) const
    {
        if (exitPending && exitCode)
            *exitCode = pendingExitCode;
        return exitPending;
    }
    bool isPrintPreviewPending() const { return printPreviewPending; }

    // The end of the program asked from outside (the dashboard before it
    // backs up, compresses or restores the job database; a logout): open
    // editors are let go as by the window's close, then the event loop ends
    // with 0. When the operator keeps editing the program goes on and the
    // dashboard is told; false then.
    bool answerEndRequest();
    // Each open job or job-settings editor with unsaved changes asks the
    // operator what becomes of them (Save, Discard, Cancel); a save is
    // stored before this returns. False when the operator keeps editing or
    // the save failed: nothing may close then. Where the program ends
    // whatever is answered, keeping the edit is not offered.
    bool letEditorsGo(bool forEndRequest, bool allowKeepEditing = true);
    // The end on a lost link kept for an editor whose save was refused: the
    // operator is told, and the program ends once the changes are saved or
    // dropped.
    void waitForEditorsBeforeEnd(int exitCode);

    // Where the window gets its list of machines found by mDNS; the default
    // makes a model that discovers on the network (an empty function
    // restores it).
    using MdnsModelFactory = std::function<std::shared_ptr<MdnsInfoModel>()>;
    static void setMdnsModelFactory(MdnsModelFactory factory);

    // The steps announced on the splash, in order.
    static QStringList constructionSteps();
    // The five table positions (inches) of the lens-camera calibration.
    static QList<QPointF> lensCalibrationMarks();

    // Texts of the messages these slots show, built from translated sentences.
    static QString noPexoSystemText(bool withSerialInUseLine);
    static QString huntFailureText(HuntFailure::Reason reason, bool *isError);
    static bool visionErrorText(int code, QString *title, QString *text);

public slots:
    void postInitialization();

    // Messages and program control.
    void showErrorMessage(QString title, QString message);
    void showWarningMessage(QString title, QString message);
    void showStandardMessage(QString title, QString message);
    void showErrorAndQuit(QString title, QString message, int exitCode);
    // The dashboard did not send a print asked for here as it ended (it
    // refused it, or gave it up): the operator is told why, without waiting
    // for an answer. One of a job this program did not ask to print
    // (another one's) is logged only.
    void showPrintRefused(int jobId, QString reason);
    void quitApplication(int exitCode);
    // The end on a lost link waited for an edit whose save was refused: the
    // program ends once no open editor holds unsaved changes.
    void endOnceEditorsLetGo();
    void rebootApplication();
    bool requestRebootApplication();
    void bringToFront();
    // Brought forward at the dashboard's request: keys typed on in another
    // program's window meanwhile are held back until the operator goes to
    // this one.
    void bringToFrontAsked();
    void changeLanguage();
    void changeUnits();

    // Commands to the dashboard.
    void syncConfigWithDashboard();
    void synchronizeCurrentMachineChange();
    void printJobToDashboard(int jobId, int machineId, QTransform transform, const QByteArray &leftOutToldOf = {});
    void showPrintQueue();
    void showProgramSettings();
    void showTroubleshooting();
    void updateDashboardMachines();
    void notifyDashboardOfJobFolderChanges();
    void syncVisionForcedDisconnectToDB();
    void syncVisionTryConnectingToDB();

    // Machines and printing.
    void setMachineSelection(int index);
    void updateMachineList();
    void updateDashboardMachinesIfJobSettingsIdIsDefault(int jobSettingsId);
    void sorvekMachineGo();
    void printCurrentJob(int currentPage, bool quickPrint);
    // The print of that job row (the job list's current one, or the one
    // that was when the print was asked for).
    void printJobRow(const EntryStructure &row, int currentPage, bool quickPrint);
    void quickPrintCurrentJob(int currentPage);
    void printStoredJob(int jobId, int currentPage);

    // List refresh and job data.
    void updateJobList(EntryStructure entry, bool bringToTop, bool wasAdded, bool force = false);
    void updateJobListSave(EntryStructure entry);
    void updateJobListSaveAndBringToTop(EntryStructure entry);
    void updateJobListAdd(EntryStructure entry);
    void updateJobListCheck(EntryStructure entry);
    void updateJobSettingsList(EntryStructure entry, bool bringToTop, bool wasAdded, bool force = false);
    void updateJobSettingsListSave(EntryStructure entry);
    void updateJobSettingsListSaveAndBringToTop(EntryStructure entry);
    void updateJobSettingsListAdd(EntryStructure entry);
    void updateSettingsList(EntryStructure entry, bool bringToTop, bool adding = false);
    void updateMaterialListSave(EntryStructure entry);
    void updateMaterialListSaveAndBringToTop(EntryStructure entry);
    void updateMaterialListAdd(EntryStructure entry);
    void newJobReady(int jobId);
    void newJobNotStored();
    void newJobNotGenerated(const QString &error);
    // False when the drawing could not be stored (its row gone, or the
    // database refused the write).
    bool saveJobData(int jobDataId, bool svgDocIsDirty, QByteArray jobData, QByteArray originalJobData);
    bool copyJobData(int newJobDataId, QByteArray jobData);
    void setJobDatabaseInfo();
    void moveJobsFromUncategorized();
    void moveJobsFromUncategorizedInto(int folderId, int subfolderId);

    // Camera calibration and preview.
    void beginOverheadCamCalibration();
    void overheadCalibrationRoutine();
    void beginLensCamCalibration();
    void printSorvekCalibrationFile();
    void lensCalibrationRoutine();
    void calibrationCompleted();
    void abortCameraProcesses();
    void printFileToMachine(QString fileLocation);
    void printFirmwareFileToMachine(QString fileLocation);
    void finalizeCameraJob(int jobId, QTransform transform);
    void handleCameraJobError(HuntFailure::Reason reason);
    void handleCameraJobCancel();
    void visionError(SorvekVision::ERROR_CODES code);
    void startPrintPreview();
    void showPrintPreview();
    void cancelPrintPreview();
    void startOverheadPreview();
    void updateOverheadFocus(int focusLeft, int focusRight, bool setControl);
    void receivedUpdateFocus(int cam, int focus);

signals:
    void finished();
    void getJobDataForPreview(int jobId, int jobDataId);
    void signal_processJobData();
    void signal_cancelCurrentDialog();
    void initialized();
    void signal_mainWindowActivated();
    void signal_mainWindowDeactivated();
    void signal_mainWindowHidden();
    void signal_updateOverheadFocus();
    void signal_updateOverheadFocusLeft(int focusLeft);
    void signal_updateOverheadFocusRight(int focusRight);
    void signal_updateOverheadFocusXML();
    void signal_restoreOverheadFocus();
    void signal_toSorvekRecalibrateDoorCameras(std::shared_ptr<Sorvek> machine);
    void signal_toSorvekRecalibrateCarriageCamera(std::shared_ptr<Sorvek> machine, QList<QPointF> points);
    void signal_toSorvekStartOverheadPreview(Sorvek *machine, double lZHeight);
    void signal_beginCarriageSnapshots();
    void signal_turnOffVideoStream();
    void signal_abortCameraProcesses();
    void signal_syncVisionForcedDisconnectToJM();
    void signal_syncVisionTryConnectingToJM();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static std::shared_ptr<MdnsInfoModel> makeMdnsModel();
    void setupForm();
    void initializeMainWindow(bool advanced, const Version &fromVersion, TalvexSplash *splash);
    void initializeDashboardLink();
    void initializeQmlModels();
    void connectRootSignals();
    void writeToDashboard(int code, const QVariantList &data = QVariantList());
    // As the window comes forward by itself, not already the active one: its
    // keys are held while another program's window has the keyboard.
    void holdKeysIfElsewhere();
    // Waits (bounded) for the job saves made in the background to be stored.
    void letBackgroundSavesEnd();
    // Saves held back while the dashboard had still to read a print of
    // their job are stored once it has (or once it no longer will).
    void releaseSavesHeldForPrints();
    int currentMachineId() const;
    // The current machine of the camera family with its camera add-on on;
    // null otherwise, after the "No Pexo System" warning when the add-on is
    // off (or, when asked, when the machine is of another family).
    std::shared_ptr<Sorvek> cameraMachine(bool warnWhenNotCameraFamily, bool warnWithSerialInUseLine);
    bool cameraViewShowing() const;
    // The print of that job row on the machine of that id, whose cameras are
    // on or not (the machine chosen when the print was asked for).
    void printJobRowOn(const EntryStructure &row, int currentPage, bool quickPrint, int machineId,
                       bool camerasEnabled);
    void updateFolderedList(bool jobs, const EntryStructure &entry, bool bringToTop, bool wasAdded, bool force);

    QGridLayout *gridLayout = nullptr;
    ZQuickView *quickView = nullptr;
    QWidget *qmlContainer = nullptr;
    std::unique_ptr<KeysHeldBack> keysHeldBack;
    std::shared_ptr<QThreadPool> threadPool;
    std::unique_ptr<LocalSocketWorker> localSocketWorker;
    std::unique_ptr<SocketCommandHandler> socketCommandHandler;
    // The program's asks (they outlive this window).
    AskedPrints &askedPrints = AskedPrints::ofProgram();
    std::shared_ptr<QmlManager> qmlManager;
    std::shared_ptr<QmlTranslator> qmlTranslator;
    std::shared_ptr<PreviewManager> previewManager;
    std::shared_ptr<MdnsInfoModel> mdnsInfoModel;
    bool printPreviewPending = false;
    QThread *printingThread = nullptr;
    PrintDeviceManager *printDeviceManager = nullptr;
    bool usbConnectionErrorPending = false;
    bool cameraConnectionErrorPending = false;
    bool usbBusyPending = false;
    std::atomic<bool> closing{false};
    QThread *serialThread = nullptr;
    bool initializing = true;
    int pendingExitCode = 0;
    bool exitPending = false;
    bool lettingEditorsGo = false;
    // The exit code of an end on a lost link that waits for an editor.
    std::optional<int> endWaitingForEditors;
    // The job whose registration marks a Quick Print has set out to hunt,
    // and the machine it was asked for: the job found on its marks prints on
    // that machine, whichever is chosen once the hunt ends.
    int huntJobId = -1;
    int huntMachineId = -1;
};
