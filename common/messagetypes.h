#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class MessageTypes : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Message_Types {
        MessageParse = 0,
        MessagePrint = 1,
    };
    Q_ENUM(Message_Types)
};
