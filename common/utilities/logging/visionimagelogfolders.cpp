/*
 * Keeps a table from image kind to folder, filled and created on disk by the constructor, and
 * builds full paths from it under the application's data folder.
 */
#include "common/utilities/logging/visionimagelogfolders.h"

#include "common/utilities/common/file_utils.h"

#include <QDir>
#include <QFile>

VisionImageLogFolders::VisionImageLogFolders()
{
    createFolders();
}

void VisionImageLogFolders::createFolders()
{
    const QString logs = QStringLiteral("/") + QStringLiteral("logs");
    m_folders[CarriageImages] = logs + QStringLiteral("/carriage_images/");
    m_folders[TargetImages] = logs + QStringLiteral("/target_images/");
    m_folders[ArucoImages] = logs + QStringLiteral("/aruco_images/");
    m_folders[OverheadImages] = logs + QStringLiteral("/overhead_images/");
    m_folders[VisionJobImages] = logs + QStringLiteral("/vision_job_images/");
    // Runs after the table is filled, because imageFolderPath looks each folder up in it.
    for (int kind : {CarriageImages, TargetImages, ArucoImages, OverheadImages, VisionJobImages})
        FileUtil::ensurePathExists(imageFolderPath(kind));
}

QString VisionImageLogFolders::basePath() const
{
    return FileUtil::appDataDirectory(QString()).absolutePath();
}

QString VisionImageLogFolders::folderPath(int kind)
{
    // The index operator adds an empty entry for an unknown kind, which is why this method is not
    // const.
    return m_folders[kind];
}

QString VisionImageLogFolders::imageFolderPath(int kind)
{
    return basePath() + QStringLiteral("/") + folderPath(kind);
}

// The kind must be one of FolderType, as an unknown one resolves to the data folder itself.
// Subfolders are left alone.
void VisionImageLogFolders::clearFolder(int kind)
{
    QDir dir(imageFolderPath(kind));
    const QStringList files = dir.entryList(QStringList{QStringLiteral("*.*")}, QDir::Files);
    for (const QString &name : files)
        QFile::remove(dir.absoluteFilePath(name));
}
