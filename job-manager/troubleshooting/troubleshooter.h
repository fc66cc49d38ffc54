/*
 * Declares the singleton QObject that holds what is registered for a package and the state of the
 * package made last, for use by C++ callers and QML. Registration slots and gather flags set up
 * the content, createPackage starts from it, and the handle slots take the outcome of the
 * background steps, which the signals pass on to listeners. The path, email shorthand and crash
 * flag of the pending package are kept as members because upload is a separate, later call.
 */
#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class LogUploader;
class QQmlContext;

// The controller behind the troubleshooting page: what goes into a
// troubleshooting package, the operator's notes, the package zipper, the
// package made last (the pending one), its connection test and upload, and
// the crash dumps left by the crash reporter of either program.
class Troubleshooter : public QObject
{
    Q_OBJECT

public:
    static Troubleshooter &inst();
    static void registerToQml(QQmlContext *context);

    // The two report folders watched for dumps, dashboard first.
    static QStringList crashReportFolders();

    QString packageFolder() const { return m_packageFolder; }
    QString pendingPackagePath() const { return m_pendingPackagePath; }
    QStringList registeredFiles() const { return m_registeredFiles; }
    // ZipperThread reads its patterns as file name pattern first, folder second, so the order
    // within the pair matters.
    QList<QPair<QString, QString>> registeredFilePatterns() const { return m_registeredFilePatterns; }
    QStringList registeredDirectories() const { return m_registeredDirectories; }
    // The caller gets no ownership: the pointer is null while no uploader is set and must not be
    // kept beyond the uploader's life.
    LogUploader *logUploader() const { return m_logUploader.get(); }

    // The shorthand of an email address used in package names.
    static QString emailShorthand(const QString &email, bool emailIsValid);
    // The notes file's contents.
    static QByteArray notesText(const QString &email, const QString &buildDate, const QString &dashboardVersion,
                                const QString &jobManagerVersion, const QString &ghostscriptVersion,
                                const QString &notes);

signals:
    void cancelPreviousZippers();
    void creatingPackage();
    void packageCreated(QString size);
    void packageFailed();
    void uploadConnectionBeingChecked();
    void uploadConnectionSucceeded();
    void uploadStarted(QString uploadCode);
    void uploadProgressUpdated(qulonglong bytesSent, qulonglong bytesTotal);
    void uploadFailed();
    void uploadSucceeded();
    void requestShowTroubleshootingCrashDialog(bool dashboardCrashed);

public slots:
    void registerFile(const QString &fileName);
    void registerAppDataFile(const QString &fileName, const QString &folderName = QString());
    // The default "." is the process's current directory, and ZipperThread's pattern search also
    // descends into subfolders, so a broad pattern such as "*.log" can match far more than one
    // folder.
    void registerFilePattern(const QString &fileNamePattern, const QString &directory = QStringLiteral("."));
    void registerDirectory(const QString &directoryName);
    void registerAppDataDirectory(const QString &directoryName);
    void unregisterFile(const QString &fileName);
    void unregisterAppDataFile(const QString &fileName, const QString &folderName = QString());
    void unregisterFilePattern(const QString &fileNamePattern, const QString &directory = QStringLiteral("."));
    void unregisterDirectory(const QString &directoryName);
    void unregisterAppDataDirectory(const QString &directoryName);
    void setGatherMachineLogs(bool gatherMachineLogs) { m_gatherMachineLogs = gatherMachineLogs; }
    // ZipperThread takes its own copy of such a flag when constructed, so a change here does not
    // reach a package already being made.
    void setGatherAdvancedLogs(bool gatherAdvancedLogs) { m_gatherAdvancedLogs = gatherAdvancedLogs; }
    void cancelPackageCreation();
    void createPackage(const QString &email, bool emailIsValid, const QString &buildDate,
                       const QString &dashboardVersion, const QString &jobManagerVersion,
                       const QString &ghostscriptVersion, const QString &notes, bool isCrashReport);
    void removeOldPackages();
    void proceedWithUpload();
    void showManualUploadDialog();
    void cancelPackageUpload();
    void checkForUnconfirmedDumpFiles();
    void confirmAllDumpFiles();
    // The parameters match what ZipperThread sends with packageReady, where the first is the full
    // path of the package and not a bare name.
    void handlePackageSuccess(const QString &fileName, const QString &emailShorthand, bool isCrashReport);
    // ZipperThread shows its own error message before it emits packageFailed, and an interrupted
    // run emits neither outcome.
    void handlePackageFail();
    void handleConnectionTest(bool isConnected);
    void handleUploadFinished(bool success);

private:
    Troubleshooter();
    ~Troubleshooter() override;
    void stopZippers();
    // An empty address makes ZipperThread skip the machine's logs and configuration altogether.
    QString currentMachineAddress() const;

    // ZipperThread appends the file name to its folder with no separator, so a folder passed to it
    // must already end with "/".
    QString m_packageFolder;
    QString m_pendingPackagePath;
    QString m_pendingEmailShorthand;
    bool m_pendingIsCrashReport = false;
    QStringList m_registeredFiles;
    QList<QPair<QString, QString>> m_registeredFilePatterns;
    QStringList m_registeredDirectories;
    // A shared_ptr can hold the type that is only forward declared here, since its deleter is
    // fixed where the object is created.
    std::shared_ptr<LogUploader> m_logUploader;
    bool m_gatherMachineLogs = true;
    bool m_gatherAdvancedLogs = false;
};
