#pragma once

#include "common/printing/workers/dataworker.h"

#include <QElapsedTimer>

// Base of the leaf workers whose steps are small and many: adapts the number
// of steps per process() call so that one call lasts about 100 ms.
class SmartWorker : public DataWorker
{
public:
    SmartWorker(std::shared_ptr<SvgDoc> document, PrintOutputList outputs, PrintJobSettings jobSettings,
                PrintMachineInfo machineInfo);
    explicit SmartWorker(DataWorker *parent);

    // The step count after a run of `steps` steps that took `elapsedMs`.
    static int adaptedStepCount(int steps, double elapsedMs);

protected:
    void beforeWork() override;
    void afterWork() override;

private:
    QElapsedTimer m_timer;
};
