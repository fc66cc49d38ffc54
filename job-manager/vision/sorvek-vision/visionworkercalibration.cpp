#include "job-manager/vision/sorvek-vision/visionworker.h"

#include <QDebug>

// The calibration jobs of the worker.

void VisionWorker::_chessboardCalibrationRoutine()
{
    qWarning() << "Door-camera chessboard calibration is not available in this build";
    emit signal_error(ERROR_CALIBRATION_TARGET_NOT_FOUND);
}

void VisionWorker::_computeTargetToMachineTransform()
{
    qWarning() << "Target measurement is not available in this build";
    emit signal_error(ERROR_INVALID_LENS_CALIBRATION);
}

void VisionWorker::_computeLensCameraToMachineTransform()
{
    qWarning() << "Lens camera calibration is not available in this build";
    emit signal_error(ERROR_LENS_OFFSET_OUT_OF_RANGE);
}

void VisionWorker::_checkChessboardOrientation()
{
    qWarning() << "Chessboard orientation check is not available in this build";
    emit signal_error(ERROR_CALIBRATION_TARGET_NOT_FOUND);
}
