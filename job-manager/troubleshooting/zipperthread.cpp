#include "zipperthread.h"

#include "common/database/databasesnapshot.h"
#include "common/machine-control/rpc/client/machinerpcclient.h"
#include "common/messages/messagedialog.h"
#include "common/utilities/common/file_utils.h"
#include "loguploader.h"
#include "ziparchive.h"

#include <QDateTime>
#include <QLocale>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The result of a step given up because the zipper was asked to stop.
const QString interruptedText = QStringLiteral("Interrupted");

// Backslashes become "/", and a non-empty folder ends with "/".
QString normalisedFolder(QString folder)
{
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The data folder's file for an archive received from the machine:
// "<baseName>.zip" or "<baseName>.tar", after what its first bytes are.
QString machineArchivePath(const QByteArray &start, const QString &baseName)
{
    FileUtil::CompressionType type = FileUtil::getFileCompressionType(start);
    if (type != FileUtil::Tar)
        type = FileUtil::Zip;
    const QString path = FileUtil::appDataFilePath(baseName + QLatin1Char('.')
                                                   + FileUtil::getFileCompressionExtension(type));
    FileUtil::ensurePathExists(QFileInfo(path).absolutePath());
    return QFileInfo(path).absoluteFilePath();
}

// An archive received from the machine in pieces, written as they come. A
// file not finished (a piece that could not be fetched or written) is
// removed.
class MachineArchiveFile
{
public:
    explicit MachineArchiveFile(const QString &baseName) : m_baseName(baseName) {}
    ~MachineArchiveFile()
    {
        if (m_file.isOpen()) {
            m_file.close();
            m_file.remove();
        }
    }

    bool write(const std::string &piece)
    {
        if (!m_file.isOpen()) {
            m_file.setFileName(machineArchivePath(QByteArray::fromRawData(piece.data(), int(piece.size())), m_baseName));
            if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return false;
        }
        return m_file.write(piece.data(), qint64(piece.size())) == qint64(piece.size());
    }

    // The file's path, or empty when it could not be written whole.
    QString finish()
    {
        if (!m_file.isOpen() && !write(std::string()))
            return QString();
        if (!m_file.flush()) {
            m_file.close();
            m_file.remove();
            return QString();
        }
        m_file.close();
        return m_file.fileName();
    }

private:
    QString m_baseName;
    QFile m_file;
};

// Writes an archive received from the machine in one piece; an empty path
// when it cannot be written.
QString writeMachineArchive(const std::string &bytes, const QString &baseName)
{
    MachineArchiveFile file(baseName);
    return file.write(bytes) ? file.finish() : QString();
}

}

ZipperThread::ZipperThread(const QString &packageFolder, const QString &emailShorthand,
                           const QString &machineAddress, bool isCrashReport, bool gatherAdvancedLogs,
                           const QStringList &files, const QList<FilePattern> &filePatterns,
                           const QStringList &directories, QObject *parent)
    : QThread(parent)
    , m_packageFolder(packageFolder)
    , m_packagePath(packageFolder + LogUploaderCommon::fileNamePart(emailShorthand) + QLatin1Char('.')
                    + QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("MMddyyyy.HHmmss.zzz"))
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

void ZipperThread::cancel()
{
    requestInterruption();
    std::lock_guard<std::mutex> lock(m_clientMutex);
    if (m_client)
        m_client->interrupt();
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
        // Waited for in short steps, to stop at once when asked to.
        bool finished = false;
        while (!isInterruptionRequested() && timer.elapsed() < networkReportTimeoutMs) {
            if (process.waitForFinished(int(qMin<qint64>(100, networkReportTimeoutMs - timer.elapsed())))) {
                finished = true;
                break;
            }
            if (process.state() == QProcess::NotRunning)
                break; // did not start
        }
        if (!finished || process.exitStatus() != QProcess::NormalExit) {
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
    // Published for cancel(), which ends a call under way on it.
    {
        std::lock_guard<std::mutex> lock(m_clientMutex);
        m_client = &client;
        if (isInterruptionRequested())
            client.interrupt();
    }
    struct Unpublish
    {
        ZipperThread *zipper;
        ~Unpublish()
        {
            std::lock_guard<std::mutex> lock(zipper->m_clientMutex);
            zipper->m_client = nullptr;
        }
    } unpublish{this};
    if (client.connect(host, m_machinePort, 0) != 0) {
        result.error = QStringLiteral("Unable to connect to %1").arg(machineAddress);
        return result;
    }

    bool partial = false;
    const int partialCode = client.canGetPartialLogs(partial);
    qDebug() << "Can get partial logs:" << partial;

    int logsCode = 0;
    QString logsPath;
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
        // The archive the machine saved can be hundreds of megabytes (its
        // images with the advanced logs): it is fetched in ranged reads of
        // a bounded size, each written to the file as it comes.
        MachineArchiveFile file(QStringLiteral("logs"));
        int64_t offset = 0;
        do {
            if (isInterruptionRequested()) {
                logsCode = -1;
                break;
            }
            const int64_t wanted = std::min<int64_t>(machineLogPieceBytes, size - offset);
            std::string piece;
            logsCode = client.getPartialLog(piece, offset, wanted);
            if (logsCode != 0)
                break;
            // A ranged read that brings other than what was asked is a cut
            // (or foreign) archive: it does not go into the package as the logs.
            if (int64_t(piece.size()) != wanted) {
                client.clearLogsZip();
                client.disconnect();
                result.error = QStringLiteral("Unable to get the whole log data from %1: %2 of %3 bytes")
                                   .arg(machineAddress)
                                   .arg(qint64(offset) + qint64(piece.size()))
                                   .arg(qint64(size));
                return result;
            }
            if (!file.write(piece)) {
                client.clearLogsZip();
                client.disconnect();
                result.error = QStringLiteral("Unable to write log data to zip file");
                return result;
            }
            offset += wanted;
        } while (offset < size);
        client.clearLogsZip();
        if (logsCode == 0) {
            logsPath = file.finish();
            if (logsPath.isEmpty()) {
                client.disconnect();
                result.error = QStringLiteral("Unable to write log data to zip file");
                return result;
            }
        }
    } else {
        std::string logs;
        logsCode = client.getLogs(logs);
        if (logsCode == 0) {
            logsPath = writeMachineArchive(logs, QStringLiteral("logs"));
            if (logsPath.isEmpty()) {
                client.disconnect();
                result.error = QStringLiteral("Unable to write log data to zip file");
                return result;
            }
        }
    }
    if (logsCode != 0) {
        client.disconnect();
        result.error = QStringLiteral("Unable to get zip file of log data from %1: %2").arg(machineAddress).arg(logsCode);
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
    archive.setCancelCheck([this] { return isInterruptionRequested(); });
    // The archive reads its files when it is written, at its close.
    QTemporaryDir snapshots;
    m_snapshotFolder = snapshots.isValid() ? snapshots.path() : QString();

    QString error;
    qDebug() << "Adding files to package...";
    for (const QString &file : qAsConst(m_files)) {
        if (isInterruptionRequested())
            return interruptedText;
        error = addFileToPackage(archive, file, QString());
        if (!error.isEmpty())
            return error;
    }
    for (const FilePattern &pattern : qAsConst(m_filePatterns)) {
        if (isInterruptionRequested())
            return interruptedText;
        error = addFilePatternToPackage(archive, pattern);
        if (!error.isEmpty())
            return error;
    }
    qDebug() << "Adding directories to package...";
    for (const QString &directory : qAsConst(m_directories)) {
        if (isInterruptionRequested())
            return interruptedText;
        error = addDirectoryToPackage(archive, directory, directory);
        if (!error.isEmpty())
            return error;
    }

    qDebug() << "Creating zipped package...";
    if (!archive.close()) {
        if (isInterruptionRequested())
            return interruptedText;
        qWarning() << "Failed to write package:" << archive.errorString();
        return QStringLiteral("Could not write package.");
    }
    for (const QString &entry : archive.vanishedEntries())
        qCritical() << "File did not exist to be added to the package:" << entry;
    for (const QString &entry : archive.unreadableEntries())
        qCritical() << "File could not be read, left out of the package:" << entry;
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
    const auto cancelled = [this] { return isInterruptionRequested(); };
    if (DatabaseSnapshot::isDatabaseFile(filePath, cancelled)) {
        // A database in use keeps its latest commits in its write-ahead log
        // beside the file: the package gets a copy made through SQLite.
        const QString snapshot = QDir(m_snapshotFolder).filePath(QString(entryName).replace(QLatin1Char('/'), QLatin1Char('_')));
        const QString error = m_snapshotFolder.isEmpty() ? QStringLiteral("no temporary folder")
                                                          : DatabaseSnapshot::copy(filePath, snapshot, cancelled);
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
        if (isInterruptionRequested())
            return interruptedText;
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
        if (isInterruptionRequested())
            return interruptedText;
        const QString error = entry.isDir() ? addDirectoryToPackage(archive, entry.absoluteFilePath(), rootPath)
                                            : addFileToPackage(archive, entry.absoluteFilePath(), entryFolder);
        if (!error.isEmpty())
            return error;
    }
    return QString();
}
