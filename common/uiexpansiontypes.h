#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class UiExpansionTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Expansion_Types {
        EXPAND_NONE = 0,
        EXPAND_MIN = 1,
        EXPAND_MED = 2,
        EXPAND_MAX = 3,
        EXPAND_FULL = 4,
    };
    Q_ENUM(Expansion_Types)
};
