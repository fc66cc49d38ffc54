#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class RotaryTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Rotary_Types {
        RotaryDisabled = -1,
        RotaryRim = 0,
        Rotary3Jaw = 1,
    };
    Q_ENUM(Rotary_Types)
};
