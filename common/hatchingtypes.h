#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class HatchingTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Hatch_Types {
        HatchNone = -1,
        HatchOutline = 0,
        HatchConnected = 1,
        HatchSweep = 2,
        HatchUnidirection = 3,
        HatchTypeCount = 4,
    };
    Q_ENUM(Hatch_Types)
};
