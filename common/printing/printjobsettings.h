#pragma once

#include <QMap>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class QmlStructureProcess;

// The job's settings as the print workers get them.
struct PrintJobSettings
{
    PrintJobSettings(QString jobName, QString idText, QMap<QString, QString> firstSettings,
                     QMap<QString, QString> globalSettings, std::vector<std::shared_ptr<QmlStructureProcess>> processes,
                     QTransform transform, bool stitchVectors, bool jobIsPriorToVersion2)
        : jobName(std::move(jobName)), idText(std::move(idText)), firstSettings(std::move(firstSettings)),
          globalSettings(std::move(globalSettings)), processes(std::move(processes)), transform(transform),
          stitchVectors(stitchVectors), jobIsPriorToVersion2(jobIsPriorToVersion2)
    {
    }

    QString jobName;
    QString idText;
    QMap<QString, QString> firstSettings;
    QMap<QString, QString> globalSettings;
    std::vector<std::shared_ptr<QmlStructureProcess>> processes;
    QTransform transform;
    bool stitchVectors;
    bool jobIsPriorToVersion2;
};
