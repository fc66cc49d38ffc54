#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpccapabilities.h"
#include "common/printing/printfile.h"
#include "common/printing/workers/dataworker.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QThreadPool>
#include <QTransform>

#include <memory>
#include <vector>

class SvgDoc;

// One print of a stored job in the dashboard's print queue: the root of the
// print worker tree. Its page loop does the work; the job queue steps it and
// takes the pages (one byte array each) when it has finished. On finishing,
// the pages are also written to out<N>.prn in the data folder.
class PendingJob : public DataWorker
{
public:
    PendingJob(const QString &printId, const QString &jobName, std::shared_ptr<SvgDoc> doc,
               const QMap<QString, QString> &overallThumbnailMap, const QString &globalSettingsXml,
               const QString &processSettingsXml, int machineId, Machine::MachineType machineType,
               const QSizeF &tableSize, const MachineRpcCapabilities &machineCapabilities,
               const QList<QPair<QString, QString>> &lasers, const QString &forcedLaserType,
               const QTransform &transform, bool stitchLines, bool directPrint, const QString &printLoction,
               const QString &version, const std::shared_ptr<QThreadPool> &processPool);
    ~PendingJob() override;

    std::vector<QByteArray> data() const;
    // Whether the print data engraves or cuts anything at all.
    bool marksAnything() const;
    // Where the content of its pages lies on the table it was made for.
    PrintFile::ContentExtent contentExtent() const;
    // The process list the machine gets, as stored in a settings row, when
    // it is not the job's as stored (its kinds made those this machine
    // runs, values it did not hold filled with the machine's defaults);
    // empty when the job prints as stored.
    const QString &sentProcessSettings() const { return m_sentProcessSettings; }
    bool saveOutput() const;

    double progress() override;
    QString progressText() override;

    // True when the job was stored by a program older than 2.0.0.0.
    static bool isOldJobVersion(const QString &version);

protected:
    bool initialize() override;
    void finish() override;
    bool doWork() override;

private:
    std::unique_ptr<DataWorker> m_child;
    QElapsedTimer m_timer;
    QString m_sentProcessSettings;
};
