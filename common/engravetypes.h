#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class EngraveTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Engrave_Types {
        EngraveBasic = 0,
        EngraveStamp = 1,
        Engrave3D = 2,
        EngraveTypeCount = 3,
    };
    Q_ENUM(Engrave_Types)
};
