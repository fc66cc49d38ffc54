#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

// Paths inside the per-user application-data folder "Talvex Laser" (the
// XDG data location, e.g. ~/.local/share/Talvex Laser/), folder creation,
// deletion by name pattern and archive recognition.
namespace FileUtil {

enum CompressionType {
    NoArchive = 0,
    Zip = 1,
    Tar = 2,
};

// "<data location>/Talvex Laser/"; read from the environment on every call.
QString appDataPath();
// "<data location>/Talvex Laser/data/"; read from the environment on every call.
QString appDataDataPath();

// Absolute path of fileName in the data folder. The data folder is fixed on
// the first call and kept for the life of the process.
QString appDataFilePath(const QString &fileName);
QString appDataFilePath(const QString &fileName, const QString &folderName);
// The folder folderName inside the data folder; not created.
QDir appDataDirectory(const QString &folderName);
QString filePathInDirectory(const QString &fileName, const QDir &dir);

bool ensurePathExists(const QString &path);
bool ensurePathExists(const QDir &dir);

// Removes the files of directory (no subfolders, no hidden files) whose
// names match one of the wildcard patterns; true when no removal failed.
bool removeFilesMatchingPattern(const QString &directory, const QStringList &nameFilters);

CompressionType getFileCompressionType(const QByteArray &content);
QString getFileCompressionExtension(CompressionType type);

}
