#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpccapabilities.h"

#include <QMap>
#include <QObject>
#include <QRunnable>
#include <QSizeF>
#include <QUuid>

#include <atomic>
#include <memory>
#include <vector>

class ProcessTimeEstimate;
class QmlStructureProcess;
class SvgDoc;

// Estimates one process on one page on a pool thread and reports the time;
// deletes itself when its run ends.
class TimeEstimationWorker : public QObject, public QRunnable
{
    Q_OBJECT
public:
    TimeEstimationWorker(const QUuid &uuid, const std::shared_ptr<SvgDoc> &doc,
                         const QMap<QString, QString> &globalSettings,
                         const std::vector<std::shared_ptr<QmlStructureProcess>> &processes, int processIndex,
                         int machineId, Machine::MachineType machineType, const QSizeF &tableSize,
                         MachineRpcCapabilities machineCapabilities, const QString &forcedLaserType,
                         bool jobIsPriorToVersion2, bool stitchVectors, int pageNumber, QObject *parent = nullptr);
    ~TimeEstimationWorker() override;

    void run() override;
    // Every estimation made so far stops at its next step, or inside a long
    // one (the program ends); those made afterwards run as usual.
    static void abortAll();

signals:
    void timeEstimationComplete(QUuid uuid, int pageNumber, int machineId, double time);

public slots:
    void abort();

private:
    QUuid m_uuid;
    std::shared_ptr<QmlStructureProcess> m_process;
    int m_machineId;
    int m_pageNumber;
    std::atomic<bool> m_aborted{false};
    // What the pipeline reads inside its steps; raised with m_aborted.
    std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
    unsigned m_generation;
    std::unique_ptr<ProcessTimeEstimate> m_estimate;
};
