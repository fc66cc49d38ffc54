#include "common/utilities/common/appdatafile.h"

#include "common/utilities/common/file_utils.h"

AppDataFile::AppDataFile(const QString &fileName, const QString &folderName)
    : QFile(FileUtil::appDataDirectory(folderName).absoluteFilePath(fileName))
{
}

AppDataFile::AppDataFile(const QString &fileName, const QDir &dir)
    : QFile(dir.absoluteFilePath(fileName))
{
}
