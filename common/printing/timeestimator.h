#pragma once

#include "common/machine-control/machines/machine.h"
#include "common/printing/printoutput.h"

#include <map>
#include <memory>

class QmlStructureProcess;

// Sums the machine time of the generated data per process.
class TimeEstimator : public PrintOutput
{
public:
    TimeEstimator(const Machine::MachineType &type, bool inProcess, bool external);

    // Seconds recorded for that process; 0 when none.
    double timeForProcess(const std::shared_ptr<QmlStructureProcess> &process) const;
    void addTime(const QmlStructureProcess *process, double seconds);

private:
    Machine::MachineType m_type;
    std::map<const QmlStructureProcess *, double> m_times;
};
