#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/machine-control/machines/machinerpccapabilities.h"

#include <QMap>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QmlStructureProcess;
class SvgDoc;

// One print-time estimate of one process on one page. The print pipeline
// supplies the implementation at start-up (setFactory); the job database
// only drives it step by step on a pool thread.
class ProcessTimeEstimate
{
public:
    struct Request
    {
        std::shared_ptr<SvgDoc> document;
        QMap<QString, QString> globalSettings;
        std::vector<std::shared_ptr<QmlStructureProcess>> processes;
        int processIndex = -1;
        int machineId = -1;
        Machine::MachineType machineType = Machine::MachineType(-1);
        QSizeF tableSize;
        MachineRpcCapabilities capabilities;
        QString forcedLaserType;
        bool jobIsPriorToVersion2 = false;
        bool stitchVectors = false;
        int pageNumber = 0;
        // Raised once the estimate is no longer wanted: a long step of the
        // pipeline (a sort of a huge cut) gives up part way.
        std::shared_ptr<const std::atomic<bool>> stop;
    };
    using Factory = std::function<std::unique_ptr<ProcessTimeEstimate>(const Request &)>;

    virtual ~ProcessTimeEstimate() = default;
    // One bounded slice of work; true when the estimate is complete.
    virtual bool step() = 0;
    // Seconds of the process on the page, passes included.
    virtual double seconds() const = 0;

    static void setFactory(Factory factory);
    static bool available();
    // Made on the requesting thread, so an implementation can take its
    // snapshot of the drawing there. Null when no pipeline is installed.
    static std::unique_ptr<ProcessTimeEstimate> create(const Request &request);
};
