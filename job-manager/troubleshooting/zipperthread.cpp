#include "zipperthread.h"

#include "common/database/databasesnapshot.h"
#include "common/machine-control/rpc/client/machinerpcclient.h"
#include "common/messages/messagedialog.h"
#include "common/utilities/common/file_utils.h"
#include "ziparchive.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <set>
#include <string>

namespace {

// Backslashes become "/", and a non-empty folder ends with "/".
QString normalisedFolder(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Writes an archive received from the machine as "<baseName>.zip" or
// "<baseName>.tar" in the data folder; an empty path when it cannot be written.
QString writeMachineArchive(const std::string &bytes, const QString &baseName)
{
    const QByteArray content = QByteArray::fromStdString(bytes);
    FileUtil::CompressionType type = FileUtil::getFileCompressionType(content);
    if (type != FileUtil::Tar)
        type = FileUtil::Zip;
    const QString path = FileUtil::appDataFilePath(baseName + QLatin1Char('.')
                                                   + FileUtil::getFileCompressionExtension(type));
    FileUtil::ensurePathExists(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()
        || !file.flush())
        return QString();
    return QFileInfo(path).absoluteFilePath();
}

}

ZipperThread::ZipperThread(const QString &packageFolder, const QString &emailShorthand,
                           const QString &machineAddress, bool isCrashReport, bool gatherAdvancedLogs,
                           const QStringList &files, const QList<FilePattern> &filePatterns,
                           const QStringList &directories, QObject *parent)
    : QThread(parent)
    , m_packageFolder(packageFolder)
    , m_packagePath(packageFolder + emailShorthand + QLatin1Char('.')
                    + QDateTime::currentDateTime().toString(QStringLiteral("MMddyyyy.HHmmss.zzz"))
                    + QStringLiteral(".talhelp"))
    , m_emailShorthand(emailShorthand)
    , m_machineAddress(machineAddress)
    , m_files(files)
    , m_filePatterns(filePatterns)
    , m_directories(directories)
    , m_isCrashReport(isCrashReport)
    , m_gatherAdvancedLogs(gatherAdvancedLogs)
{
}

void ZipperThread::run()
{
    generateIpConfigFile();
    if (isInterruptionRequested()) {
        qDebug() << "Zipper interrupted";
        return;
    }

    if (!m_machineAddress.isEmpty()) {
        const MachineFiles machineFiles = getMachineFiles(m_machineAddress);
        if (machineFiles.error.isEmpty()) {
            if (!machineFiles.logsPath.isEmpty())
                m_files.append(machineFiles.logsPath);
            if (!machineFiles.configPath.isEmpty())
                m_files.append(machineFiles.configPath);
        } else {
            qCritical() << "Error encountered getting log and config data from " << m_machineAddress
                        << machineFiles.error;
        }
    }
    if (isInterruptionRequested()) {
        qDebug() << "Zipper interrupted";
        return;
    }

    const QString error = zipPackage();
    if (isInterruptionRequested()) {
        // Given up for a newer package, whose start has already cleared the
        // folder: this one must not lie there beside it.
        if (error.isEmpty())
            QFile::remove(m_packagePath);
        qDebug() << "Zipper interrupted";
        return;
    }

    if (!error.isEmpty()) {
        qWarning() << "Failed to create zip file:" << error;
        MessageDialog::inst()->showSynchronousMessage(
            QMessageBox::Critical, tr("Troubleshooting Error"),
            tr("Unable to create package...") + QStringLiteral("<ul>")
                + MessageDialog::htmlListItem(error) + QStringLiteral("</ul>"),
            false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        emit packageFailed();
        return;
    }
    emit packageReady(m_packagePath, m_emailShorthand, m_isCrashReport);
}

// The computer's network configuration: the addresses of every interface
// with their details, then the routing table, both from "ip".
void ZipperThread::generateIpConfigFile()
{
    const QString path = FileUtil::appDataFilePath(QStringLiteral("ipconfig.log"));
    if (QFile::exists(path) && !QFile::remove(path)) {
        qCritical() << "Could not delete previous ipconfig output file";
        return;
    }
    FileUtil::ensurePathExists(QFileInfo(path).absolutePath());

    const QList<QStringList> commands = {
        {QStringLiteral("-details"), QStringLiteral("address"), QStringLiteral("show")},
        {QStringLiteral("route"), QStringLiteral("show")},
    };
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < commands.size(); ++i) {
        QProcess process;
        process.setProgram(QStringLiteral("ip"));
        process.setArguments(commands.at(i));
        process.setStandardOutputFile(path, i == 0 ? QIODevice::Truncate : QIODevice::Append);
        process.start();
        const int remaining = int(qMax<qint64>(0, networkReportTimeoutMs - timer.elapsed()));
        if (!process.waitForFinished(remaining) || process.exitStatus() != QProcess::NormalExit) {
            qCritical() << "Could not get ipconfig data:" << process.error() << process.errorString();
            process.kill();
            process.waitForFinished(1000);
            QFile::remove(path);
            return;
        }
    }
    m_files.append(path);
}

ZipperThread::MachineFiles ZipperThread::getMachineFiles(const QString &machineAddress)
{
    qDebug() << "Getting log and config files for troubleshooting from:" << machineAddress;
    FileUtil::removeFilesMatchingPattern(QFileInfo(FileUtil::appDataFilePath(QStringLiteral("logs.zip"))).absolutePath(),
                                         {QStringLiteral("logs.zip"), QStringLiteral("logs.tar"),
                                          QStringLiteral("config.zip"), QStringLiteral("config.tar")});

    MachineFiles result;
    const std::string host = machineAddress.toStdString();
    MachineRpcClient client(host, m_machinePort);
    if (client.connect(host, m_machinePort, 0) != 0) {
        result.error = QStringLiteral("Unable to connect to %1").arg(machineAddress);
        return result;
    }

    bool partial = false;
    const int partialCode = client.canGetPartialLogs(partial);
    qDebug() << "Can get partial logs:" << partial;

    std::string logs;
    int logsCode = 0;
    if (partialCode == 0 && partial) {
        client.clearLogsZip();
        std::set<std::string> foldersToSkip;
        if (!m_gatherAdvancedLogs) {
            foldersToSkip = {"/media/userdata/logs/vision_server/carriage_images",
                             "/media/userdata/logs/vision_server/crash_logs",
                             "/media/userdata/logs/vision_server/overhead_images",
                             "/media/userdata/logs/vision_server/quick_recal_images",
                             "/media/userdata/logs/vision_server/target_images",
                             "/media/userdata/logs/vision_server/vision_job_images"};
        }
        int64_t size = 0;
        const int saveCode = client.saveLogsToFile(size, {}, foldersToSkip);
        if (saveCode != 0) {
            client.disconnect();
            result.error = QStringLiteral("Unable to save log data from %1: %2").arg(machineAddress).arg(saveCode);
            return result;
        }
        logsCode = client.getPartialLog(logs, 0, size);
        client.clearLogsZip();
        // A ranged read that brings other than the saved size is a cut (or
        // foreign) archive: it does not go into the package as the logs.
        if (logsCode == 0 && int64_t(logs.size()) != size) {
            client.disconnect();
            result.error = QStringLiteral("Unable to get the whole log data from %1: %2 of %3 bytes")
                               .arg(machineAddress)
                               .arg(qint64(logs.size()))
                               .arg(qint64(size));
            return result;
        }
    } else {
        logsCode = client.getLogs(logs);
    }
    if (logsCode != 0) {
        client.disconnect();
        result.error = QStringLiteral("Unable to get zip file of log data from %1: %2").arg(machineAddress).arg(logsCode);
        return result;
    }
    const QString logsPath = writeMachineArchive(logs, QStringLiteral("logs"));
    if (logsPath.isEmpty()) {
        client.disconnect();
        result.error = QStringLiteral("Unable to write log data to zip file");
        return result;
    }

    std::string config;
    if (client.getConfig(config) != 0) {
        client.disconnect();
        result.error = QStringLiteral("Unable to get zip file of config data from %1").arg(machineAddress);
        return result;
    }
    const QString configPath = writeMachineArchive(config, QStringLiteral("config"));
    client.disconnect();
    if (configPath.isEmpty()) {
        result.error = QStringLiteral("Unable to write config data to zip file");
        return result;
    }
    result.logsPath = logsPath;
    result.configPath = configPath;
    return result;
}

QString ZipperThread::zipPackage()
{
    qDebug() << "Zip package:" << m_packagePath;
    if (QFile::exists(m_packagePath) && !QFile::remove(m_packagePath))
        qCritical() << "Could not remove package before creation";

    ZipArchive archive;
    if (!archive.open(m_packagePath))
        return QStringLiteral("Could not open package for writing.");
    // The archive reads its files when it is written, at its close.
    QTemporaryDir snapshots;
    m_snapshotFolder = snapshots.isValid() ? snapshots.path() : QString();

    QString error;
    qDebug() << "Adding files to package...";
    for (const QString &file : qAsConst(m_files)) {
        error = addFileToPackage(archive, file, QString());
        if (!error.isEmpty())
            return error;
    }
    for (const FilePattern &pattern : qAsConst(m_filePatterns)) {
        error = addFilePatternToPackage(archive, pattern);
        if (!error.isEmpty())
            return error;
    }
    qDebug() << "Adding directories to package...";
    for (const QString &directory : qAsConst(m_directories)) {
        error = addDirectoryToPackage(archive, directory, directory);
        if (!error.isEmpty())
            return error;
    }

    qDebug() << "Creating zipped package...";
    if (!archive.close()) {
        qWarning() << "Failed to write package:" << archive.errorString();
        return QStringLiteral("Could not write package.");
    }
    for (const QString &entry : archive.vanishedEntries())
        qCritical() << "File did not exist to be added to the package:" << entry;
    qDebug() << "Package has been created:" << m_packagePath;
    return QString();
}

QString ZipperThread::addFileToPackage(ZipArchive &archive, const QString &filePath, const QString &entryFolder)
{
    const QString folder = normalisedFolder(entryFolder);
    const QFileInfo info(filePath);
    if (!info.exists()) {
        qCritical() << "File did not exist to be added to the package:" << filePath;
        return QString();
    }
    // A named pipe or a device has no end to read to: packing it would hold
    // the package up for ever (or fill the disk from /dev/zero).
    if (!info.isFile()) {
        qCritical() << "Not a plain file, left out of the package:" << filePath;
        return QString();
    }
    const QString entryName = folder + info.fileName();
    // Two registered files with one name (or a pattern finding a file that is
    // also registered) would give two entries of one name, which unpackers
    // handle badly; the first one is kept.
    if (archive.contains(entryName)) {
        qWarning() << "Skipped file with a name already in the package:" << entryName << filePath;
        return QString();
    }
    QString contentPath = filePath;
    if (DatabaseSnapshot::isDatabaseFile(filePath)) {
        // A database in use keeps its latest commits in its write-ahead log
        // beside the file: the package gets a copy made through SQLite.
        const QString snapshot = QDir(m_snapshotFolder).filePath(QString(entryName).replace(QLatin1Char('/'), QLatin1Char('_')));
        const QString error = m_snapshotFolder.isEmpty() ? QStringLiteral("no temporary folder")
                                                          : DatabaseSnapshot::copy(filePath, snapshot);
        if (error.isEmpty()) {
            contentPath = snapshot;
        } else {
            // A damaged database is no reason to give no package at all; it
            // is what support most needs to see. It goes in as it lies on
            // disk, with the log of its latest commits beside it.
            qWarning() << "Could not copy the database for the package, it is packed as it is:" << filePath << error;
            const QString log = filePath + QStringLiteral("-wal");
            if (QFileInfo(log).isFile() && !archive.contains(entryName + QStringLiteral("-wal"))
                && !archive.addFile(entryName + QStringLiteral("-wal"), log)) {
                qWarning() << "Failed to add file to package:" << folder << info.fileName() << log;
                return QStringLiteral("Could not add file to package.");
            }
        }
    }
    if (!archive.addFile(entryName, contentPath)) {
        qWarning() << "Failed to add file to package:" << folder << info.fileName() << filePath;
        return QStringLiteral("Could not add file to package.");
    }
    qDebug() << "Added file" << folder << info.fileName() << "with" << info.size() << "bytes to package.";
    return QString();
}

QString ZipperThread::addFilePatternToPackage(ZipArchive &archive, const FilePattern &pattern)
{
    QDirIterator it(pattern.second, QStringList{pattern.first},
                    QDir::Files | QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A folder matching the pattern has no file to add.
        if (it.fileInfo().isDir())
            continue;
        const QString error = addFileToPackage(archive, path, QString());
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

QString ZipperThread::addDirectoryToPackage(ZipArchive &archive, const QString &folderPath, const QString &rootPath)
{
    const QString folder = normalisedFolder(folderPath);
    const QFileInfo rootInfo(QDir::cleanPath(normalisedFolder(rootPath)));
    const QString entryFolder = normalisedFolder(
        rootInfo.absoluteDir().relativeFilePath(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())));

    const QDir dir(folder);
    if (!dir.exists()) {
        qCritical() << "Directory did not exist to be added to the package:" << folderPath;
        return QString();
    }
    if (archive.contains(entryFolder)) {
        qWarning() << "Skipped directory with a name already in the package:" << entryFolder << folderPath;
        return QString();
    }
    if (!archive.addDirectory(entryFolder)) {
        qWarning() << "Failed to add file to package:" << entryFolder;
        return QStringLiteral("Could not add directory to package.");
    }
    qDebug() << "Added directory'" << entryFolder << "'to package.";

    // Links inside a folder are not followed: a link to a folder above it
    // would pack the same files over and over until the path is too long,
    // and one to elsewhere would pack what was never registered.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString error = entry.isDir() ? addDirectoryToPackage(archive, entry.absoluteFilePath(), rootPath)
                                            : addFileToPackage(archive, entry.absoluteFilePath(), entryFolder);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}
