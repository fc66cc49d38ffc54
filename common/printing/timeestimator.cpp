/*
 * Keeps a running sum of seconds per raw process pointer; looking up a process without an entry
 * returns 0 and inserts nothing.
 */
#include "common/printing/timeestimator.h"

TimeEstimator::TimeEstimator(const Machine::MachineType &type, bool, bool) : m_type(type) {}

double TimeEstimator::timeForProcess(const std::shared_ptr<QmlStructureProcess> &process) const
{
    const auto it = m_times.find(process.get());
    return it == m_times.end() ? 0.0 : it->second;
}

void TimeEstimator::addTime(const QmlStructureProcess *process, double seconds)
{
    m_times[process] += seconds;
}
