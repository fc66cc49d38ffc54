#pragma once

#include <QMetaType>
#include <QObject>

// What a networked machine can do, as far as job output is concerned. Filled
// by the machine's connection thread; the defaults hold until the machine
// has answered.
class MachineRpcCapabilities
{
    Q_GADGET
    Q_PROPERTY(bool isTableTop READ isTableTop)
    Q_PROPERTY(bool canSendThumbnails READ canSendThumbnails)
    Q_PROPERTY(bool canControlAirAssist READ canControlAirAssist)
    Q_PROPERTY(double maxBezierSpeed READ maxBezierSpeed)
    Q_PROPERTY(bool allowBeziers READ allowBeziers)
public:
    MachineRpcCapabilities() = default;
    MachineRpcCapabilities(bool isTableTop, bool canSendThumbnails, bool canControlAirAssist,
                           double maxBezierSpeed);

    // The capabilities of a machine before any query.
    static MachineRpcCapabilities defaults(bool canControlAirAssist);

    Q_INVOKABLE bool isTableTop() const { return m_isTableTop; }
    Q_INVOKABLE bool canSendThumbnails() const { return m_canSendThumbnails; }
    Q_INVOKABLE bool canControlAirAssist() const { return m_canControlAirAssist; }
    // The forced speed when one is forced, else the reported one.
    Q_INVOKABLE double maxBezierSpeed() const;
    Q_INVOKABLE bool allowBeziers() const;
    Q_INVOKABLE bool allowBeziersForSpeed(double speedPercent) const;

    bool m_isTableTop = false;
    bool m_canSendThumbnails = false;
    bool m_canControlAirAssist = false;
    bool forceMaxBezierSpeed = false;
    double forcedMaxBezierSpeed = 0.0;
    double m_maxBezierSpeed = -1.0;
};

Q_DECLARE_METATYPE(MachineRpcCapabilities)
