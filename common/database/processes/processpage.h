#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpccapabilities.h"

#include <QMap>
#include <QObject>
#include <QSizeF>
#include <QThreadPool>
#include <QUuid>

#include <memory>
#include <set>
#include <vector>

class QmlStructure;
class QmlStructureProcess;
class SNode;
class SvgDoc;

// One page of a print process: the nodes it prints there, the white nodes of
// the page, and the background estimate of its print time.
class ProcessPage : public QObject
{
    Q_OBJECT
public:
    explicit ProcessPage(const std::shared_ptr<QThreadPool> &threadPool);
    // Stops the estimate still running: nobody takes its answer any more,
    // and the pool is waited for when the program ends.
    ~ProcessPage() override;

    std::set<SNode *> svgNodes() const { return m_svgNodes; }
    std::set<SNode *> whiteSvgNodes() const { return m_whiteSvgNodes; }
    void setSvgNodes(const std::set<SNode *> &nodes);
    void setWhiteSvgNodes(const std::set<SNode *> &nodes);
    void addSvgNode(SNode *node);
    void addWhiteSvgNode(SNode *node);
    void addWhiteSvgNodes(const std::set<SNode *> &nodes);
    void clearSvgNodes() { setSvgNodes({}); }
    void clearWhiteSvgNodes() { setWhiteSvgNodes({}); }

    void getTimeEstimation(const std::shared_ptr<SvgDoc> &doc, const QMap<QString, QString> &globalSettings,
                           const std::vector<std::shared_ptr<QmlStructureProcess>> &processes, int processIndex,
                           int machineId, Machine::MachineType machineType, const QSizeF &tableSize,
                           MachineRpcCapabilities machineCapabilities, const QString &forcedLaserType,
                           bool jobIsPriorToVersion2, bool stitchVectors, int pageNumber);
    void startTimeEstimationThread(const std::shared_ptr<SvgDoc> &doc, const QMap<QString, QString> &globalSettings,
                                   const std::vector<std::shared_ptr<QmlStructureProcess>> &processes,
                                   int processIndex, int machineId, Machine::MachineType machineType,
                                   const QSizeF &tableSize, MachineRpcCapabilities machineCapabilities,
                                   const QString &forcedLaserType, bool jobIsPriorToVersion2, bool stitchVectors,
                                   int pageNumber);

    // The estimate running stops now and no answer of one started before
    // is taken any more; the page waits for the next request.
    void cancelTimeEstimation();

    static int indexOfProcess(const QList<std::shared_ptr<QmlStructure>> &rows, const QmlStructureProcess *process);

signals:
    void abortTimeEstimation();
    void timeEstimationReceived(int pageNumber, int machineId, double time);
    void svgNodesChanged();

public slots:
    void validateNewTimeEstimation(QUuid uuid, int pageNumber, int machineId, double time);

private:
    std::set<SNode *> m_svgNodes;
    std::set<SNode *> m_whiteSvgNodes;
    QUuid m_uuid;
    std::shared_ptr<QThreadPool> m_threadPool;
};
