/*
 * Measures how long each batch of steps takes and resizes the next one from it: beforeWork starts
 * the clock, and afterWork turns the elapsed time into a new step count.
 */
#include "common/printing/workers/smartworker.h"

#include "common/utilities/common/mathutil.h"

#include <algorithm>
#include <cmath>

SmartWorker::SmartWorker(std::shared_ptr<SvgDoc> document, PrintOutputList outputs, PrintJobSettings jobSettings,
                         PrintMachineInfo machineInfo)
    : DataWorker(std::move(document), std::move(outputs), std::move(jobSettings), std::move(machineInfo), true, 1)
{
}

SmartWorker::SmartWorker(DataWorker *parent) : DataWorker(parent, 1) {}

void SmartWorker::beforeWork()
{
    m_timer.restart();
}

int SmartWorker::adaptedStepCount(int steps, double elapsedMs)
{
    const double n = std::max(1, steps);
    const double perStep = std::max(0.001, elapsedMs / n);
    const double wanted = 100.0 / perStep;
    // With 1 step the upper bound is 2: a factor of 1.25 alone would round back to 1 and the count
    // could never grow.
    const double low = std::min(n - 1, n / 1.25);
    const double high = std::max(n + 1, n * 1.25);
    const double clamped = MathUtil::fuzzyClamp(wanted, low, high);
    return int(std::round(std::max(1.0, clamped)));
}

void SmartWorker::afterWork()
{
    // The count stays as it was when a yield is requested.
    if (yieldRequested())
        return;
    setStepsPerCall(adaptedStepCount(stepsPerCall(), double(m_timer.isValid() ? m_timer.elapsed() : 0)));
}
