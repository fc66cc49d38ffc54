#pragma once

#include <QMap>
#include <QString>
#include <QTransform>

#include <memory>
#include <vector>

class QmlStructureProcess;

// Everything the print pipeline needs to know about one job. Copied into
// every worker of a tree.
struct PrintJobSettings
{
    PrintJobSettings();
    PrintJobSettings(QString jobId, QString jobName, QMap<QString, QString> jobThumbnails,
                     QMap<QString, QString> settings, std::vector<std::shared_ptr<QmlStructureProcess>> processes,
                     QTransform transform, bool extraJobFlag, bool oldFirmware);

    QString jobId;
    QString jobName;
    QMap<QString, QString> jobThumbnails;
    QMap<QString, QString> settings;
    std::vector<std::shared_ptr<QmlStructureProcess>> processes;
    QTransform transform;
    bool extraJobFlag = false;
    bool oldFirmware = false;
    // Computed at construction.
    int printableProcessCount = 0;
    bool severalProcesses = false;
    QMap<QString, QString> firstProcessSettings;
};
