#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class CalibrationSteps : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum Calib_Steps {
        CalibOverheadChooseMachine = 0,
        CalibOverheadCam = 1,
        CalibLensPrepare = 2,
        CalibLensChooseMachine = 3,
        CalibLensPrintFile = 4,
        CalibLensJobRunning = 5,
        CalibLensCam = 6,
        CalibOffsetInstructions = 7,
        CalibOffsetChooseMachine = 8,
    };
    Q_ENUM(Calib_Steps)
};
