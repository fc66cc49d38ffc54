/*
 * Declares what QML sees of the manager and how it hears of changes. Properties marked CONSTANT
 * are expected to keep their value, while the others name the signal that makes bindings read them
 * again, and several share doNothing. Many invokable functions do no work themselves and only emit
 * a signal, so their effect depends on who is connected. The machine actions instead lead to one
 * function that starts a thread, tracked through a single guarded pointer.
 */
#pragma once

#include "common/filedialogmodes.h"
#include "common/machine-control/machines/machine.h"
#include "common/processtypes.h"
#include "common/project-version/version.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

class AdvancedActionThread;

// The scene-wide helper object ("manager" in QML): dialog and calibration
// state, printing state, versions, constant texts, setting defaults, test
// grid colours, firmware-file checks and the machine maintenance actions.
class QmlManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool advancedMode READ advancedMode WRITE setAdvancedMode NOTIFY signal_advancedMode)
    Q_PROPERTY(QString updatedFromVersion READ updatedFromVersion NOTIFY signal_updatedFromVersion)
    Q_PROPERTY(int openDialog READ openDialog WRITE setOpenDialog NOTIFY doNothing)
    Q_PROPERTY(int secondDialog READ secondDialog WRITE setSecondDialog NOTIFY doNothing)
    Q_PROPERTY(double logicalDPI READ logicalDPI NOTIFY doNothing)
    Q_PROPERTY(double screenDPI READ screenDPI WRITE setScreenDPI NOTIFY doNothing)
    Q_PROPERTY(int calibrationStep READ calibrationStep WRITE setCalibrationStep NOTIFY doNothing)
    Q_PROPERTY(bool isPrintingJob READ isPrintingJob WRITE setIsPrintingJob NOTIFY isPrintingJobChanged)
    Q_PROPERTY(int printQueueCount READ printQueueCount WRITE setPrintQueueCount NOTIFY printQueueCountChanged)
    Q_PROPERTY(bool autoPrintOnLoad READ autoPrintOnLoad CONSTANT FINAL)
    Q_PROPERTY(QString fullVersionDashboard READ fullVersionDashboard CONSTANT)
    Q_PROPERTY(QString fullVersionJobManager MEMBER jobManagerVersion NOTIFY doNothing)
    Q_PROPERTY(QString fullVersionGhostscript MEMBER ghostscriptVersion NOTIFY doNothing)
    Q_PROPERTY(QString expectedVersionJobManager READ fullVersionDashboard NOTIFY doNothing)
    Q_PROPERTY(QString buildDateTime READ buildDateTime CONSTANT)
    Q_PROPERTY(bool hasBetaFlag READ hasBetaFlag CONSTANT)
    Q_PROPERTY(QString releaseType READ releaseType CONSTANT)
    Q_PROPERTY(QString releaseTypeNumber READ releaseTypeNumber CONSTANT)
    Q_PROPERTY(QString copyrightYear READ copyrightYear CONSTANT)
    Q_PROPERTY(bool advancedActionRunning READ advancedActionRunning NOTIFY advancedActionRunningChanged)
    Q_PROPERTY(bool lirraEnabled READ lirraEnabled CONSTANT)
    Q_PROPERTY(bool blueLasersEnabled READ blueLasersEnabled CONSTANT)
    Q_PROPERTY(bool ipv6Enabled READ ipv6Enabled CONSTANT)

public:
    explicit QmlManager(QObject *parent = nullptr);
    ~QmlManager() override;

    bool advancedMode() const { return advanced; }
    QString updatedFromVersion() const { return fromVersion.toString(); }
    int openDialog() const { return primaryDialog; }
    int secondDialog() const { return secondaryDialog; }
    double logicalDPI() const { return logicalDpi; }
    double screenDPI() const { return screenDpi; }
    int calibrationStep() const { return calibration; }
    bool isPrintingJob() const { return printing; }
    int printQueueCount() const { return queueCount; }
    // A job the dashboard has loaded is saved and printed at once when
    // "debug.ini" asks for it; the job manager's scene never does.
    bool autoPrintOnLoad() const;
    // Must come before QML reads autoPrintOnLoad: the property is CONSTANT, so a binding made
    // earlier is not told of the change. Until allowed, the answer is false whatever the debug
    // setting says.
    void setAutoPrintOnLoadAllowed(bool allowed) { autoPrintAllowed = allowed; }
    QString fullVersionDashboard() const;
    QString buildDateTime() const;
    bool hasBetaFlag() const;
    QString releaseType() const;
    QString releaseTypeNumber() const;
    QString copyrightYear() const;
    // True from the creation of the action's thread, so also while it waits to start, until
    // advancedMachineActionComplete() clears the pointer.
    bool advancedActionRunning() const { return !actionThread.isNull(); }
    bool lirraEnabled() const;
    bool blueLasersEnabled() const;
    bool ipv6Enabled() const;

    // Numbers and names go in pairs: 0 is "CO2", 1 is "Fiber", 2 is "Blue".
    Q_INVOKABLE int co2Int() const { return 0; }
    Q_INVOKABLE int fiberInt() const { return 1; }
    Q_INVOKABLE int blueInt() const { return 2; }
    Q_INVOKABLE QString co2String() const { return QStringLiteral("CO2"); }
    Q_INVOKABLE QString fiberString() const { return QStringLiteral("Fiber"); }
    Q_INVOKABLE QString blueString() const { return QStringLiteral("Blue"); }
    // Translated, unlike the laser names above, so this text must not be compared with a fixed
    // string.
    Q_INVOKABLE QString noLaserString() const { return tr("No Laser"); }
    Q_INVOKABLE QString waveformString() const { return tr("Waveform"); }
    Q_INVOKABLE QString extendedFrequencyString() const { return tr("Extended"); }
    Q_INVOKABLE QString waveformSymbol() const { return QStringLiteral("*"); }
    Q_INVOKABLE QString extendedFrequencySymbol() const { return QStringLiteral("_"); }
    Q_INVOKABLE void setAdvancedMode(bool advancedModeOn);
    // Not invokable: QML can clear the version through resetUpdatedFromVersion() but not set one,
    // as the property has no WRITE.
    void setUpdatedFromVersion(const Version &version);
    Q_INVOKABLE void resetUpdatedFromVersion();
    Q_INVOKABLE bool wasUpdatedFromBefore(const QString &version) const;
    // This and the following requests only emit; the database and the jobs are not touched here,
    // and no result comes back to the caller.
    Q_INVOKABLE void backupDatabase() { emit signal_backupDatabase(); }
    Q_INVOKABLE void restoreDatabase() { emit signal_restoreDatabase(); }
    Q_INVOKABLE void compressDatabase() { emit signal_compressDatabase(); }
    Q_INVOKABLE void clearDatabase() { emit signal_clearDatabase(); }
    Q_INVOKABLE void clearAllJobs() { emit signal_clearAllJobs(); }
    Q_INVOKABLE void clearQueuedJobs() { emit signal_clearAllQueuedJobs(); }
    Q_INVOKABLE void clearUncategorizedJobs() { emit signal_clearUncategorizedJobs(); }
    Q_INVOKABLE void moveJobsFromUncategorized() { emit signal_moveJobsFromUncategorized(); }
    // The chosen uncategorized jobs filed into that folder and subfolder
    // (those shown when the choice began, not whatever the list shows now).
    Q_INVOKABLE void moveJobsFromUncategorizedInto(int folderId, int subfolderId)
    {
        emit signal_moveJobsFromUncategorizedInto(folderId, subfolderId);
    }
    Q_INVOKABLE void requestJobPreview(int jobId, int jobDataId) { emit signal_requestJobPreview(jobId, jobDataId); }
    // The name is turned into a job setting key before the lookup, so a process or hatch setting
    // needs its own function below.
    Q_INVOKABLE QVariant defaultValueForGlobalSetting(const QString &name, Machine::MachineType machineType) const;
    Q_INVOKABLE QVariant defaultValueForProcessSetting(const QString &name, Machine::MachineType machineType,
                                                       ProcessTypes::Type processType) const;
    Q_INVOKABLE QVariant defaultValueForHatchSetting(const QString &name, Machine::MachineType machineType) const;
    Q_INVOKABLE QString hexFromDec(int decimal) const;
    Q_INVOKABLE int decFromHex(const QString &hexadecimal) const;
    // Index counts along the rows from 0; no rows or no columns gives an empty string.
    Q_INVOKABLE QString generateColor(uint index, uint rows, uint columns) const;
    Q_INVOKABLE void startOverheadCameraCalibration() { emit signal_overheadCameraCalibration(); }
    Q_INVOKABLE void startLensCameraCalibration() { emit signal_lensCameraCalibration(); }
    Q_INVOKABLE void abortCurrentCameraProcess() { emit signal_abortCameraProcesses(); }
    Q_INVOKABLE void showPrintQueue() { emit signal_showPrintQueue(); }
    Q_INVOKABLE void showProgramSettings() { emit signal_showProgramSettings(); }
    Q_INVOKABLE void showTroubleshooting() { emit signal_showTroubleshooting(); }
    Q_INVOKABLE void printPrnFile(const QString &fileLocation) { emit signal_printFile(fileLocation); }
    Q_INVOKABLE void printFirmwareFile(const QString &fileLocation) { emit signal_printFirmwareFile(fileLocation); }
    // Must come before hexutilMatch, hexutilValid and hexutilVersion, which take no file and
    // answer from the state HexUtilities holds. That state is not part of this object, so another
    // manager would see it too.
    Q_INVOKABLE bool hexLoad(const QString &file, int series, int type);
    Q_INVOKABLE bool hexutilMatch(int series, int type) const;
    Q_INVOKABLE bool hexutilValid() const;
    Q_INVOKABLE QString hexutilVersion() const;
    Q_INVOKABLE int indexOfClosestInt(const QList<int> &list, int number) const;
    // Does nothing without a current machine for which isSorvekRpcMachine() holds, or while
    // another action runs. No result is returned, so callers watch advancedActionRunning.
    Q_INVOKABLE void performAdvancedAction(FileDialogModes::File_Dialog_Mode mode, const QUrl &fileUrl);
    // The five wrappers from here on differ only in the mode, so they share the limit of one
    // action at a time: a restore asked for during a backup is dropped, not queued.
    Q_INVOKABLE void backupConfig(const QUrl &url) { performAdvancedAction(FileDialogModes::File_Dialog_Mode::BackupConfig, url); }
    Q_INVOKABLE void restoreConfig(const QUrl &url) { performAdvancedAction(FileDialogModes::File_Dialog_Mode::RestoreConfig, url); }
    Q_INVOKABLE void backupJobs(const QUrl &url) { performAdvancedAction(FileDialogModes::File_Dialog_Mode::BackupJobs, url); }
    Q_INVOKABLE void restoreJobs(const QUrl &url) { performAdvancedAction(FileDialogModes::File_Dialog_Mode::RestoreJobs, url); }
    Q_INVOKABLE void saveMachineUIScreenshot(const QUrl &url)
    {
        performAdvancedAction(FileDialogModes::File_Dialog_Mode::SaveMachineUIScreenshot, url);
    }

signals:
    // Change signal shared by the dialog, DPI and calibration properties and some version texts:
    // one emit makes QML read all bound ones of them again, so it does not tell which changed.
    void doNothing();
    void signal_advancedMode();
    void signal_updatedFromVersion();
    void signal_whitespaceSubtraction();
    void signal_backupDatabase();
    void signal_restoreDatabase();
    void signal_compressDatabase();
    void signal_clearDatabase();
    void signal_clearAllJobs();
    void signal_clearAllQueuedJobs();
    void signal_clearUncategorizedJobs();
    void signal_moveJobsFromUncategorized();
    void signal_moveJobsFromUncategorizedInto(int folderId, int subfolderId);
    void signal_requestJobPreview(int jobId, int jobDataId);
    void signal_overheadCameraCalibration();
    void signal_lensCameraCalibration();
    void signal_abortCameraProcesses();
    void signal_showPrintQueue();
    void signal_showProgramSettings();
    void signal_showTroubleshooting();
    // Sent by setCalibrationStep: step 1 sends this one, step 4 the printing of the file, step 6
    // the lens calibration.
    void signal_beginOverheadCalibration();
    void signal_printCalibrationFile();
    void signal_beginLensCalibration();
    void isPrintingJobChanged();
    void printQueueCountChanged(int printQueueCount);
    void signal_printFile(QString fileLocation);
    void signal_printFirmwareFile(QString fileLocation);
    void advancedActionRunningChanged();

public slots:
    // Called by the finished signal of the action's thread. The receiver lives in the manager's
    // thread, so the call is queued there and does not run in the ending thread.
    void advancedMachineActionComplete();
    void setCalibrationStep(int step);
    void setIsPrintingJob(bool value);
    void setPrintQueueCount(int count);
    void setOpenDialog(int dialog);
    void setSecondDialog(int dialog);
    void setLogicalDPI(double value);
    void setScreenDPI(double value);

private:
    bool advanced = false;
    bool autoPrintAllowed = false;
    Version fromVersion;
    // Starts outside the steps, so that setting any step from 0 up counts as a change the first
    // time.
    int calibration = -1;
    bool printing = false;
    int primaryDialog = 0;
    int secondaryDialog = 0;
    double logicalDpi = 1.0;
    int queueCount = 0;
    // Both version texts are MEMBER properties without a setter: writes from QML go straight to
    // the fields, and doNothing follows when the value differs.
    QString jobManagerVersion;
    QString ghostscriptVersion;
    double screenDpi = 94.0;
    // Guarded pointer: it turns null by itself when the thread object is destroyed. The manager is
    // the thread's parent, so its destructor must detach a running one first.
    QPointer<AdvancedActionThread> actionThread;
};
