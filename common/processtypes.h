#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class ProcessTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Type {
        ProcessOff = 0,
        ProcessEngrave = 1,
        ProcessVector = 2,
        ProcessHatching = 4,
    };
    Q_ENUM(Type)
};
