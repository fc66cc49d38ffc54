#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class NewJobStates : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class State {
        StateNone = 0,
        StateGhostscript = 1,
        StateSaving = 2,
    };
    Q_ENUM(State)
};
