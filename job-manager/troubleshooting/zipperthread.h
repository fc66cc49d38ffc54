#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QThread>

#include <mutex>

class MachineRpcClient;
class ZipArchive;

// Builds one troubleshooting package (a zip archive with the extension
// "talhelp") on a thread of its own: the computer's network report, the
// current machine's log and configuration archives and the registered
// files, patterns and folders. Reports with packageReady or packageFailed;
// an interruption requested before the end ends it without a signal.
class ZipperThread : public QThread
{
    Q_OBJECT

public:
    using FilePattern = QPair<QString, QString>; // (name pattern, directory)

    ZipperThread(const QString &packageFolder, const QString &emailShorthand,
                 const QString &machineAddress, bool isCrashReport, bool gatherAdvancedLogs,
                 const QStringList &files, const QList<FilePattern> &filePatterns,
                 const QStringList &directories, QObject *parent = nullptr);

    QString packagePath() const { return m_packagePath; }
    // From any thread: asks the zipper to stop and ends the step under way
    // at once (a machine download, the network report, the archive being
    // written, a wait for a database), so that it ends without a signal
    // soon after; the program need not wait for a machine that stalls.
    void cancel();
    // The machine's RPC port; tests point it at a local controller.
    void setMachinePort(int port) { m_machinePort = port; }

    // Port of the machine's RPC service that delivers the archives.
    static constexpr int machinePort = 9191;
    static constexpr int networkReportTimeoutMs = 10000;
    // Largest piece of the machine's log archive fetched in one read.
    static constexpr qint64 machineLogPieceBytes = 8 * 1024 * 1024;

    struct MachineFiles
    {
        QString error;
        QString logsPath;
        QString configPath;
    };

signals:
    void packageReady(QString fileName, QString emailShorthand, bool isCrashReport);
    void packageFailed();

protected:
    void run() override;

private:
    void generateIpConfigFile();
    MachineFiles getMachineFiles(const QString &machineAddress);
    QString zipPackage();
    QString addFileToPackage(ZipArchive &archive, const QString &filePath, const QString &entryFolder);
    QString addFilePatternToPackage(ZipArchive &archive, const FilePattern &pattern);
    QString addDirectoryToPackage(ZipArchive &archive, const QString &folderPath, const QString &rootPath);

    // Holds the copies of database files taken for the package until the
    // package is written.
    QString m_snapshotFolder;
    QString m_packageFolder;
    QString m_packagePath;
    QString m_emailShorthand;
    QString m_machineAddress;
    QStringList m_files;
    QList<FilePattern> m_filePatterns;
    QStringList m_directories;
    bool m_isCrashReport;
    bool m_gatherAdvancedLogs;
    int m_machinePort = machinePort;
    // The machine connection of the download under way, for cancel().
    std::mutex m_clientMutex;
    MachineRpcClient *m_client = nullptr;
};
