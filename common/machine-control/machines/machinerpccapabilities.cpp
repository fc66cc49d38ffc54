/*
 * Answers from stored values, with one rule for curves: both checks go through maxBezierSpeed(),
 * so a forced speed governs them too.
 */
#include "common/machine-control/machines/machinerpccapabilities.h"

MachineRpcCapabilities::MachineRpcCapabilities(bool isTableTop, bool canSendThumbnails,
                                               bool canControlAirAssist, double maxBezierSpeed)
    : m_isTableTop(isTableTop), m_canSendThumbnails(canSendThumbnails),
      m_canControlAirAssist(canControlAirAssist), m_maxBezierSpeed(maxBezierSpeed)
{
}

MachineRpcCapabilities MachineRpcCapabilities::defaults(bool canControlAirAssist)
{
    // A speed of -1.0 makes allowBeziers() false.
    return MachineRpcCapabilities(false, false, canControlAirAssist, -1.0);
}

double MachineRpcCapabilities::maxBezierSpeed() const
{
    return forceMaxBezierSpeed ? forcedMaxBezierSpeed : m_maxBezierSpeed;
}

bool MachineRpcCapabilities::allowBeziers() const
{
    return maxBezierSpeed() > 0;
}

bool MachineRpcCapabilities::allowBeziersForSpeed(double speedPercent) const
{
    const double speed = maxBezierSpeed();
    // The limit is inclusive: with 20, a speed of 20 passes and 21 does not. A limit of 0 refuses
    // even speed 0.
    return speed > 0 && speed >= speedPercent;
}
