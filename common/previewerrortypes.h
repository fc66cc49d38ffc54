#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class PreviewErrorTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Error_Types {
        ErrorNone = 0,
        ErrorFixable = 1,
        ErrorNonFixable = 2,
        ErrorVison = 3,
    };
    Q_ENUM(Error_Types)
};
