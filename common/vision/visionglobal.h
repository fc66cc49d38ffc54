#pragma once

#include "common/machine-control/machines/machine.h"

#include <QObject>

// The shared vocabulary of the vision system: the enumerations that the
// vision code and the QML scene use ("QmlVision" 1.0), and what each machine
// model is expected to carry in cameras.
class VisionGlobal : public QObject
{
    Q_OBJECT

public:
    enum DesiredState : qint32 {
        WantIdle = 0,
        WantStreamOverhead = 1,
        WantStreamCarriage = 2,
        WantStreamHighRes = 3,
        WantHunting = 4,
    };
    Q_ENUM(DesiredState)

    enum VisionState : qint32 {
        Disconnected = 0,
        TryConnect = 1,
        Idle = 2,
        StreamOverhead = 3,
        StreamCarriage = 4,
        StreamHighRes = 5,
        Hunting = 6,
        ForcedDisconnect = 7,
        ForcedDisconnectTryReconnect = 8,
        Quit = 9,
    };
    Q_ENUM(VisionState)

    enum TargetActivation : qint32 {
        Hidden = 0,
        VisibleAndActive = 1,
        VisibleAndInactive = 2,
    };
    Q_ENUM(TargetActivation)

    enum VisionLoadingReason : qint32 {
        NotLoading = 0,
        ResettingCameras = 1,
        InitializingCameras = 2,
        UpdatingCameras = 3,
    };
    Q_ENUM(VisionLoadingReason)

    enum VisionHighResCancelReason : qint32 {
        UserRequestedCancel = 0,
        Unknown = 1,
        InterlocksOpen = 2,
        TableMotion = 3,
        JobRunning = 4,
        CarriageMotion = 5,
        OperatorInteraction = 6,
        RotaryConnected = 7,
    };
    Q_ENUM(VisionHighResCancelReason)

    enum VisionHighResInvalidateType : qint32 {
        InvalidateAll = 0,
        InvalidateOutside = 1,
        InvalidateInside = 2,
    };
    Q_ENUM(VisionHighResInvalidateType)

    // Program code only; not visible in QML.
    enum CameraOrientation : qint32 {
        UnknownOrientation = 0,
        SingleCamera = 1,
        LeftRight = 2,
        TopBottom = 3,
    };

    // Registers the enumerations as the uncreatable type "QmlVision" 1.0.
    static void registerToQml();

    static int expectedCarriageCameraCount(Machine::MachineType type);
    static int expectedOverheadCameraCount(Machine::MachineType type);
    static CameraOrientation expectedOverheadCameraOrientation(Machine::MachineType type);
    static VisionState visionStateForDesiredState(DesiredState state);
};
