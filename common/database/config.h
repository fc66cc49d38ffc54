#pragma once

#include "common/database/database_entrystructure.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
#include <mutex>

class DatabaseManager;
class QQmlContext;
class Table;
struct MessageDialogResultInfo;

// The program settings: the one row of the "Configuration" table of the
// configuration database, read and written by key or through one property
// per setting. Offered to QML as "config". Writes are refused while the row
// could not be read.
class Config : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString backupFolder READ backupFolder WRITE setBackupFolder NOTIFY backupFolderChanged)
    Q_PROPERTY(bool lineStitchDisabled READ lineStitchDisabled WRITE setLineStitchDisabled NOTIFY lineStitchDisabledChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(int machineId READ machineId WRITE setMachineId NOTIFY machineIdChanged)
    Q_PROPERTY(bool noDelConfirmFolders READ noDelConfirmFolders WRITE setNoDelConfirmFolders NOTIFY noDelConfirmFoldersChanged)
    Q_PROPERTY(bool noDelConfirmItems READ noDelConfirmItems WRITE setNoDelConfirmItems NOTIFY noDelConfirmItemsChanged)
    Q_PROPERTY(bool noDelConfirmMachines READ noDelConfirmMachines WRITE setNoDelConfirmMachines NOTIFY noDelConfirmMachinesChanged)
    Q_PROPERTY(bool noDelConfirmSubfolders READ noDelConfirmSubfolders WRITE setNoDelConfirmSubfolders NOTIFY noDelConfirmSubfoldersChanged)
    Q_PROPERTY(int unitType READ unitType WRITE setUnitType NOTIFY unitTypeChanged)
    Q_PROPERTY(QString version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(bool doCountdownInMessages READ doCountdownInMessages WRITE setDoCountdownInMessages NOTIFY doCountdownInMessagesChanged)
    Q_PROPERTY(int defaultSettingsType READ defaultSettingsType WRITE setDefaultSettingsType NOTIFY defaultSettingsTypeChanged)
    Q_PROPERTY(bool autoOpenJM READ autoOpenJM WRITE setAutoOpenJM NOTIFY autoOpenJMChanged)
    Q_PROPERTY(bool autoDiscardAfterPrint READ autoDiscardAfterPrint WRITE setAutoDiscardAfterPrint NOTIFY autoDiscardAfterPrintChanged)
    Q_PROPERTY(bool autoCloseAfterSaveJM READ autoCloseAfterSaveJM WRITE setAutoCloseAfterSaveJM NOTIFY autoCloseAfterSaveJMChanged)
    Q_PROPERTY(bool autoCloseAfterPrintJM READ autoCloseAfterPrintJM WRITE setAutoCloseAfterPrintJM NOTIFY autoCloseAfterPrintJMChanged)
    Q_PROPERTY(bool openDasboardAsMaximized READ openDasboardAsMaximized WRITE setOpenDasboardAsMaximized NOTIFY openDasboardAsMaximizedChanged)
    Q_PROPERTY(bool openJMAsMaximized READ openJMAsMaximized WRITE setOpenJMAsMaximized NOTIFY openJMAsMaximizedChanged)
    Q_PROPERTY(bool separateWhitespaceFromNewJobs READ separateWhitespaceFromNewJobs WRITE setSeparateWhitespaceFromNewJobs NOTIFY separateWhitespaceFromNewJobsChanged)
    Q_PROPERTY(bool autoExtendMarginsForNewJobs READ autoExtendMarginsForNewJobs WRITE setAutoExtendMarginsForNewJobs NOTIFY autoExtendMarginsForNewJobsChanged)
    Q_PROPERTY(bool proxySolutionEnabled READ proxySolutionEnabled WRITE setProxySolutionEnabled NOTIFY proxySolutionEnabledChanged)
    Q_PROPERTY(bool camerasDisabled READ camerasDisabled WRITE setCamerasDisabled NOTIFY camerasDisabledChanged)
    Q_PROPERTY(bool videoOnByDefault READ videoOnByDefault WRITE setVideoOnByDefault NOTIFY videoOnByDefaultChanged)
    Q_PROPERTY(double hairlineThreshold READ hairlineThreshold WRITE setHairlineThreshold NOTIFY hairlineThresholdChanged)
    Q_PROPERTY(bool hasShownHDPlusZoomNotification READ hasShownHDPlusZoomNotification WRITE setHasShownHDPlusZoomNotification NOTIFY hasShownHDPlusZoomNotificationChanged)
    Q_PROPERTY(bool canShowHDPlusZoomNotification READ canShowHDPlusZoomNotification NOTIFY hasShownHDPlusZoomNotificationChanged)
    Q_PROPERTY(double hairlineThresholdDefault READ hairlineThresholdDefault CONSTANT)
    Q_PROPERTY(double hairlineThresholdMin READ hairlineThresholdMin CONSTANT)
    Q_PROPERTY(double hairlineThresholdMax READ hairlineThresholdMax CONSTANT)

public:
    static Config &inst();
    // A configuration over a given database file (the singleton uses the
    // configuration database path).
    explicit Config(const QString &path, QObject *parent = nullptr);
    ~Config() override;

    void registerToQml(QQmlContext *context);
    bool isValid() const { return m_valid; }

    // The operator's language as stored in the database at `path`, read
    // without opening the configuration (nothing is created, changed or
    // checked): for what a program tells before its configuration is open.
    // Empty when the file or its row cannot be read.
    static QString storedLanguage(const QString &path);

    QString backupFolder() const;
    bool lineStitchDisabled() const;
    QString language() const;
    int machineId() const;
    bool noDelConfirmFolders() const;
    bool noDelConfirmItems() const;
    bool noDelConfirmMachines() const;
    bool noDelConfirmSubfolders() const;
    int unitType() const;
    QString version() const;
    bool doCountdownInMessages() const;
    int defaultSettingsType() const;
    bool autoOpenJM() const;
    bool autoDiscardAfterPrint() const;
    bool autoCloseAfterSaveJM() const;
    bool autoCloseAfterPrintJM() const;
    bool openDasboardAsMaximized() const;
    bool openJMAsMaximized() const;
    bool separateWhitespaceFromNewJobs() const;
    bool autoExtendMarginsForNewJobs() const;
    bool proxySolutionEnabled() const;
    bool camerasDisabled() const;
    bool videoOnByDefault() const;
    double hairlineThreshold() const;
    bool hasShownHDPlusZoomNotification() const;
    bool canShowHDPlusZoomNotification() const;
    double hairlineThresholdDefault() const { return 0.003; }
    double hairlineThresholdMin() const { return 0.0001; }
    double hairlineThresholdMax() const { return 100; }

signals:
    void backupFolderChanged();
    void lineStitchDisabledChanged();
    void languageChanged();
    void machineIdChanged();
    void noDelConfirmFoldersChanged();
    void noDelConfirmItemsChanged();
    void noDelConfirmMachinesChanged();
    void noDelConfirmSubfoldersChanged();
    void unitTypeChanged();
    void versionChanged();
    void doCountdownInMessagesChanged();
    void defaultSettingsTypeChanged();
    void autoOpenJMChanged();
    void autoDiscardAfterPrintChanged();
    void autoCloseAfterSaveJMChanged();
    void autoCloseAfterPrintJMChanged();
    void openDasboardAsMaximizedChanged();
    void openJMAsMaximizedChanged();
    void separateWhitespaceFromNewJobsChanged();
    void autoExtendMarginsForNewJobsChanged();
    void proxySolutionEnabledChanged();
    void camerasDisabledChanged();
    void videoOnByDefaultChanged();
    void hairlineThresholdChanged();
    void hasShownHDPlusZoomNotificationChanged();
    void valueHasChanged();
    void requestProgramRestart();

public slots:
    QVariant get(const QString &column) const;
    bool set(const QString &column, const QVariant &value);
    void resample();
    // Empties the configuration (a fresh row is made at the next start);
    // false when the file refused it.
    bool clear();
    void close();
    void setupNetworkProxyConfiguration();
    bool setBackupFolder(const QString &value);
    bool setLineStitchDisabled(bool value);
    bool setLanguage(const QString &value);
    bool setMachineId(int value);
    bool setNoDelConfirmFolders(bool value);
    bool setNoDelConfirmItems(bool value);
    bool setNoDelConfirmMachines(bool value);
    bool setNoDelConfirmSubfolders(bool value);
    bool setUnitType(int value);
    bool setVersion(const QString &value);
    bool setDoCountdownInMessages(bool value);
    bool setDefaultSettingsType(int value);
    bool setAutoOpenJM(bool value);
    bool setAutoDiscardAfterPrint(bool value);
    bool setAutoCloseAfterSaveJM(bool value);
    bool setAutoCloseAfterPrintJM(bool value);
    bool setOpenDasboardAsMaximized(bool value);
    bool setOpenJMAsMaximized(bool value);
    bool setSeparateWhitespaceFromNewJobs(bool value);
    bool setAutoExtendMarginsForNewJobs(bool value);
    bool setProxySolutionEnabled(bool value);
    bool setCamerasDisabled(bool value);
    bool setVideoOnByDefault(bool value);
    bool setHairlineThreshold(double value);
    bool setHasShownHDPlusZoomNotification(bool value);
    bool setNeverShowHDPlusZoomNotificationAgain();
    bool setAllowShowHDPlusZoomNotification(bool value);

private slots:
    void handleProgramRestartQuestion(const MessageDialogResultInfo &info);

public:
    // Reads the configuration row again (after another writer changed it).
    void populateEntry(bool keepRelays);
    // The configuration database connection and its "Configuration" table.
    std::shared_ptr<DatabaseManager> manager() const { return m_manager; }

private:
    void openDatabase(const QString &path);
    // After an open that failed for want of file descriptors: tried again
    // from a timer until the file opens, and the settings read then.
    void reopenOnceThereAreDescriptors();
    // True (and logged) when the row was not read for want of descriptors.
    bool unreadForWantOfDescriptors() const;
    static bool shortOfDescriptors();
    // The file's row holds the value in that column (the configuration
    // mutex held).
    bool storedValueEquals(const QString &column, const QVariant &value) const;
    void emitSignalForProperty(const QString &key);
    void connectRelays();
    void disconnectRelays();
    static const std::map<QString, void (Config::*)()> &keyTable();

    std::shared_ptr<DatabaseManager> m_manager;
    std::shared_ptr<Table> m_table;
    EntryStructure m_entry;
    bool m_valid = false;
    bool m_closedOnPurpose = false;
    bool m_reopenPending = false;
    mutable std::mutex m_mutex;
    QList<QMetaObject::Connection> m_relays;
};
