#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class VectorSortTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Sort_Types {
        SortNone = 0,
        SortInsideOut = 1,
        SortOptimize = 2,
    };
    Q_ENUM(Sort_Types)
};
