#pragma once

#include <QObject>

// Kinds of print process, used as bit values.
class ProcessTypes : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    enum Type {
        ProcessOff = 0,
        ProcessEngrave = 1,
        ProcessVector = 2,
        ProcessHatching = 4,
    };
    Q_ENUM(Type)
};

// Which processes a preview shows.
class PreviewTypes : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    enum Preview_Types {
        ViewNone = 0,
        ViewEngraveOnly = 1,
        ViewVectorOnly = 2,
        ViewCombined = 3,
    };
    Q_ENUM(Preview_Types)
};
