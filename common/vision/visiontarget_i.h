#pragma once

#include "common/vision/visionglobal.h"

#include <QByteArray>

// A consumer of the vision system (a view that wants previews or hunts).
class VisionTarget_I
{
public:
    virtual ~VisionTarget_I() = default;

    virtual void setActive(VisionGlobal::TargetActivation activation) = 0;
    virtual void setDesiredState(VisionGlobal::DesiredState state) = 0;
    virtual void cancelHunting() = 0;
    virtual void connectToMachine(int machineType, const QByteArray &host, double originX, double originY,
                                  double tableWidth, double tableHeight) = 0;
    virtual void disconnectFromMachine() = 0;
};
