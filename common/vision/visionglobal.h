#pragma once

#include <QObject>

// Enumerations of the vision system shared with QML ("QmlVision" 1.0).
class VisionGlobal : public QObject
{
    Q_OBJECT

public:
    enum TargetActivation {
        Hidden = 0,
        VisibleAndActive = 1,
        VisibleAndInactive = 2,
    };
    Q_ENUM(TargetActivation)

    enum DesiredState {
        WantIdle = 0,
        WantStreamOverhead = 1,
        WantStreamCarriage = 2,
        WantStreamHighRes = 3,
        WantHunting = 4,
    };
    Q_ENUM(DesiredState)

    enum VisionHighResCancelReason {
        HighResCancelNone = 0,
    };
    Q_ENUM(VisionHighResCancelReason)

    enum VisionHighResInvalidateType {
        HighResInvalidateNone = 0,
    };
    Q_ENUM(VisionHighResInvalidateType)

    // Registers the enumerations as the uncreatable type "QmlVision" 1.0.
    static void registerQmlType();
};
