#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// A QFile on a file inside the application-data folder (not opened).
class AppDataFile : public QFile
{
public:
    AppDataFile(const QString &fileName, const QString &folderName);
    AppDataFile(const QString &fileName, const QDir &dir);
};
