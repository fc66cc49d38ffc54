#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class StampFenceTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Fence_Types {
        FenceOutsideVector = 0,
        FenceBounds = 1,
    };
    Q_ENUM(Fence_Types)
};
