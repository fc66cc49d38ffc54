/*
 * Sets the motion state shared by the models: the vector speed setters also refresh the derived
 * effective speed through a virtual hook, and reset() zeroes the parameters before the model
 * clears its own motion.
 */
#include "common/printing/time-estimation/machineestimator.h"

void MachineEstimator::reset()
{
    setRasterParameters(0, 0, false);
    setVectorParameters(0, 0);
    // Pure virtual here, so reset() may run from a derived constructor but not from this class's
    // own.
    resetMotion();
    m_headPosition = QPointF(0, 0);
}

void MachineEstimator::setRasterParameters(double speedFraction, double resolution, bool unidirectional)
{
    m_rasterSpeed = speedFraction;
    m_rasterResolution = resolution;
    m_unidirectional = unidirectional;
}

void MachineEstimator::setVectorParameters(double speedFraction, double unitsPerInch)
{
    m_vectorSpeed = speedFraction;
    m_vectorUnitsPerInch = unitsPerInch;
    updateEffectiveVectorSpeed();
}

void MachineEstimator::setVectorSpeed(double speedFraction)
{
    m_vectorSpeed = speedFraction;
    updateEffectiveVectorSpeed();
}
