/*
 * Numbers the engrave controls 0 to 3 and the vector controls 4 to 7, both in the order of
 * Control_Basics.
 */
#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class ControlTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Control_Types {
        ControlNone = -1,
        EngraveSpeed = 0,
        EngravePower = 1,
        EngraveFreq = 2,
        EngraveWaveform = 3,
        VectorSpeed = 4,
        VectorPower = 5,
        VectorFreq = 6,
        VectorWaveform = 7,
        // One past the last control, so it must grow with the list; ControlNone is not counted.
        ControlTypeCount = 8,
    };
    Q_ENUM(Control_Types)

    enum Control_Basics {
        ControlSpeed = 0,
        ControlPower = 1,
        ControlFreq = 2,
        ControlPulse = 3,
    };
    Q_ENUM(Control_Basics)
};
