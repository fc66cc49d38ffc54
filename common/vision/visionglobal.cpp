#include "common/vision/visionglobal.h"

#include <QDebug>
#include <QQmlEngine>

void VisionGlobal::registerToQml()
{
    qmlRegisterUncreatableMetaObject(VisionGlobal::staticMetaObject, "QmlVision", 1, 0, "QmlVision",
                                     QStringLiteral("Access to enums & flags only"));
}

namespace {

struct CameraExpectation
{
    int carriage; // -1: not a model with this kind of camera system
    int overhead;
};

CameraExpectation expectationFor(Machine::MachineType type)
{
    switch (type) {
    case Machine::SORVEK_32_R7:
    case Machine::SORVEK_40_R7:
    case Machine::SORVEK_VANTA_48:
    case Machine::SORVEK_VANTA_24:
    case Machine::SORVEK_VANTA_36:
    case Machine::SORVEK_TARVO_24:
    case Machine::SORVEK_TARVO_36:
        return {1, 2};
    case Machine::SORVEK_VANTA_32:
    case Machine::SORVEK_TARVO_12:
        return {1, 1};
    case Machine::SORVEK_KELTO_24_12:
    case Machine::SORVEK_DUMO_24_12:
    case Machine::SORVEK_GALVO_K700:
        return {0, 1};
    case Machine::SORVEK_KELTO_24_24:
    case Machine::SORVEK_KELTO_36_24:
    case Machine::SORVEK_DUMO_24_24:
    case Machine::SORVEK_DUMO_36_24:
        return {0, 2};
    case Machine::SORVEK_LIRRA_12:
        return {1, -1};
    default:
        return {-1, -1};
    }
}

int countOrWarn(int count, Machine::MachineType type)
{
    if (count >= 0)
        return count;
    qWarning() << "Unexpected machine type in vision system:" << int(type);
    return 0;
}

} // namespace

int VisionGlobal::expectedCarriageCameraCount(Machine::MachineType type)
{
    return countOrWarn(expectationFor(type).carriage, type);
}

int VisionGlobal::expectedOverheadCameraCount(Machine::MachineType type)
{
    return countOrWarn(expectationFor(type).overhead, type);
}

VisionGlobal::CameraOrientation VisionGlobal::expectedOverheadCameraOrientation(Machine::MachineType type)
{
    const int count = expectedOverheadCameraCount(type);
    if (count == 1)
        return SingleCamera;
    if (count == 2) {
        switch (type) {
        case Machine::SORVEK_32_R7:
        case Machine::SORVEK_40_R7:
        case Machine::SORVEK_VANTA_48:
            return LeftRight;
        case Machine::SORVEK_KELTO_24_24:
        case Machine::SORVEK_VANTA_24:
        case Machine::SORVEK_VANTA_36:
        case Machine::SORVEK_KELTO_36_24:
        case Machine::SORVEK_DUMO_24_24:
        case Machine::SORVEK_DUMO_36_24:
        case Machine::SORVEK_TARVO_24:
        case Machine::SORVEK_TARVO_36:
            return TopBottom;
        default:
            qWarning() << "Unexpected machine type in vision system:" << int(type);
            return UnknownOrientation;
        }
    }
    qWarning() << "Unexpected number of overhead cameras in vision system:" << int(type) << count;
    return UnknownOrientation;
}

VisionGlobal::VisionState VisionGlobal::visionStateForDesiredState(DesiredState state)
{
    switch (state) {
    case WantIdle: return Idle;
    case WantStreamOverhead: return StreamOverhead;
    case WantStreamCarriage: return StreamCarriage;
    case WantStreamHighRes: return StreamHighRes;
    case WantHunting: return Hunting;
    }
    return Idle;
}
