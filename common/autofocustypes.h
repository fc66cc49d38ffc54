#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class AutoFocusTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Auto_Focus_Types {
        FocusThickness = 0,
        FocusPlunger = 1,
    };
    Q_ENUM(Auto_Focus_Types)
};
