#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class SortTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Sort_Types {
        SortDefault = 0,
        SortCreation = 1,
        SortPrint = 2,
        SortAlphabetical = 3,
    };
    Q_ENUM(Sort_Types)
};
