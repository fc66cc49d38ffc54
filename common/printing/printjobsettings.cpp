/*
 * Builds the job's settings from its parts and derives the printable count, the several-processes
 * flag and the first process's settings once, in the constructor body.
 */
#include "common/printing/printjobsettings.h"

#include "common/database/processes/qmlstructureprocess.h"

PrintJobSettings::PrintJobSettings() : PrintJobSettings({}, {}, {}, {}, {}, QTransform(), false, false) {}

PrintJobSettings::PrintJobSettings(QString jobId, QString jobName, QMap<QString, QString> jobThumbnails,
                                   QMap<QString, QString> settings,
                                   std::vector<std::shared_ptr<QmlStructureProcess>> processes, QTransform transform,
                                   bool extraJobFlag, bool oldFirmware)
    : jobId(std::move(jobId)), jobName(std::move(jobName)), jobThumbnails(std::move(jobThumbnails)),
      settings(std::move(settings)), processes(std::move(processes)), transform(transform),
      extraJobFlag(extraJobFlag), oldFirmware(oldFirmware)
{
    // Needs this->, since the plain name is the parameter, already moved from; null entries are
    // not counted.
    for (const auto &process : this->processes)
        if (process && process->isPrintable())
            ++printableProcessCount;
    severalProcesses = printableProcessCount > 1;
    // Taken even from an unprintable first process; stays empty when the list is empty or starts
    // with null.
    if (!this->processes.empty() && this->processes.front())
        firstProcessSettings = this->processes.front()->settingsMap();
}
