#include "common/utilities/common/file_utils.h"

#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace FileUtil {

namespace {

const char *const kFolderName = "Talvex Laser";

QString dataLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

const QDir &cachedDataDir()
{
    static const QDir dir(appDataDataPath());
    return dir;
}

} // namespace

QString appDataPath()
{
    return dataLocation() + QLatin1Char('/') + QLatin1String(kFolderName) + QLatin1Char('/');
}

QString appDataDataPath()
{
    return appDataPath() + QStringLiteral("data/");
}

QString appDataFilePath(const QString &fileName)
{
    return cachedDataDir().absoluteFilePath(fileName);
}

QString appDataFilePath(const QString &fileName, const QString &folderName)
{
    return appDataDirectory(folderName).absoluteFilePath(fileName);
}

QDir appDataDirectory(const QString &folderName)
{
    return QDir(QDir(appDataDataPath()).absoluteFilePath(folderName));
}

QString filePathInDirectory(const QString &fileName, const QDir &dir)
{
    return dir.absoluteFilePath(fileName);
}

bool ensurePathExists(const QString &path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    qDebug() << "Creating App Data path:" << path;
    if (!dir.mkpath(QStringLiteral("."))) {
        qDebug() << "Could not create path:" << path;
        return false;
    }
    return true;
}

bool ensurePathExists(const QDir &dir)
{
    return ensurePathExists(dir.absolutePath());
}

bool removeFilesMatchingPattern(const QString &directory, const QStringList &nameFilters)
{
    bool allRemoved = true;
    QDirIterator it(directory, nameFilters, QDir::Files, QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.remove()) {
            qWarning() << "File not removed:" << file.fileName() << file.errorString();
            allRemoved = false;
        }
    }
    return allRemoved;
}

CompressionType getFileCompressionType(const QByteArray &content)
{
    if (content.size() > 4) {
        static const char *const zipSignatures[] = {"PK\x03\x04", "PK\x05\x06", "PK\x07\x08"};
        const QByteArray head = content.left(4);
        for (const char *signature : zipSignatures)
            if (head == QByteArray(signature, 4))
                return Zip;
    }
    if (content.size() > 265) {
        const QByteArray magic = content.mid(257, 8);
        if (magic == QByteArray("ustar\0" "00", 8) || magic == QByteArray("ustar  \0", 8))
            return Tar;
    }
    return NoArchive;
}

QString getFileCompressionExtension(CompressionType type)
{
    switch (type) {
    case Zip:
        return QStringLiteral("zip");
    case Tar:
        return QStringLiteral("tar");
    default:
        qWarning() << "Unknown compression extension, using .zip instead";
        return QStringLiteral("zip");
    }
}

}
