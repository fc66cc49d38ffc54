#pragma once

#include <QMap>
#include <QString>

// The folders under "logs" of the application-data data folder where the
// camera calibration and mark-hunting code keeps the images it worked on.
// Constructing one creates the folders; it holds nothing but their names.
class VisionImageLogFolders
{
public:
    enum FolderType {
        CarriageImages = 0,
        TargetImages = 1,
        OverheadImages = 2,
        ArucoImages = 3,
        VisionJobImages = 4,
    };

    VisionImageLogFolders();

    void createFolders();
    // The data folder as an absolute path, without a trailing slash.
    QString basePath() const;
    // "/logs/<kind>/"; an unknown kind gives an empty text.
    QString folderPath(int kind);
    // basePath() + "/" + folderPath(kind); ends with a slash.
    QString imageFolderPath(int kind);
    // Removes the files with a dot in their name; failures are ignored.
    void clearFolder(int kind);

private:
    QMap<int, QString> m_folders;
};
