#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class UnitTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Unit_Types {
        INCHES = 0,
        CENTIMETERS = 1,
        MILLIMETERS = 2,
    };
    Q_ENUM(Unit_Types)
};
