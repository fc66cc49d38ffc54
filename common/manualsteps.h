#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class ManualSteps : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Manual_Steps {
        StepNone = -1,
        StepSelectMark1 = 0,
        StepSelectMark2 = 1,
        StepConfirmAndPrint = 2,
        StepHunting = 3,
        StepFinished = 4,
    };
    Q_ENUM(Manual_Steps)
};
