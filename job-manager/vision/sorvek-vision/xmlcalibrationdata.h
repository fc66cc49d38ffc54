#pragma once

#include "common/utilities/vision/sorvekcalibrationparams.h"
#include "job-manager/vision/sorvek-vision/pointlist.h"
#include "job-manager/vision/sorvek-vision/videocapture.h"

#include <QMetaType>
#include <QPointF>
#include <QString>

#include <opencv2/core.hpp>

class CameraDevice;

// The calibration of one camera-equipped machine as the camera server keeps
// it in "calibrationData.xml": door cameras, lens camera, lens homographies,
// target measurements, camera settings and parameter overrides. A value
// type; every group but the parameters has a presence flag, and only present
// groups are written. Setters store deep copies of matrices.
class XmlCalibrationData
{
public:
    XmlCalibrationData();

    // The record as OpenCV file-storage XML text.
    QString data() const;
    // Merges the groups found in the text; false for an empty or unreadable
    // text or when a group held an invalid value (valid groups are kept).
    bool updateData(const QString &text);
    // Lowers every flag except the right camera relative offset's and the
    // calibration table height list's.
    void clearFlags();

    void setTableHeight(double value);
    void setCalibrationTableHeightList(PointList list);
    void setCenterPositions(PointList list);
    void setCenterPairLeft(PointListPair pair);
    void setCenterPairRight(PointListPair pair);
    void setLensCameraOffset(QPointF offset);
    void setLensFiducialOffset(QPointF offset);
    void setRightCameraRelativeOffset(QPointF offset);
    void setLeftDoorCameraSettings(const VideoCapture::CameraSettings &settings);
    void setRightDoorCameraSettings(const VideoCapture::CameraSettings &settings);
    void setLensCameraSettings(const VideoCapture::CameraSettings &settings);
    void setLensCameraPPI(double value);
    void setLensCameraRotation(double value);
    void setDoorCameraFiducialPPI(double value);
    void setLeftDoorCamera(double reprojectionError, cv::Mat rvec, cv::Mat tvec, cv::Mat cameraMatrix,
                           cv::Mat distCoeffs, cv::Mat warp, cv::Mat pose);
    void setRightDoorCamera(double reprojectionError, cv::Mat rvec, cv::Mat tvec, cv::Mat cameraMatrix,
                            cv::Mat distCoeffs, cv::Mat warp, cv::Mat pose);
    void setLeftDoorCamera(double reprojectionError, const CameraDevice &camera);
    void setRightDoorCamera(double reprojectionError, const CameraDevice &camera);
    void setCalibrationTarget(PointList nominal, PointList measured);
    void setCHi(cv::Mat m);
    void setIHc(cv::Mat m);
    void setCalibrationParams(SorvekCalibrationParams params);

    // Copy one side's matrices into a camera model; the reprojection error.
    double loadLeftDoorCamera(CameraDevice &camera) const;
    double loadRightDoorCamera(CameraDevice &camera) const;

    // Presence flags.
    bool m_hasTableHeight = false;
    bool m_hasCenterPositions = false;
    bool m_hasLensCameraOffset = false;
    bool m_hasRightCameraRelativeOffset = false;
    bool m_hasLensFiducialOffset = false;
    bool m_hasCenterPairLeft = false;
    bool m_hasCenterPairRight = false;
    bool m_hasLeftDoorCameraSettings = false;
    bool m_hasRightDoorCameraSettings = false;
    bool m_hasLensCameraSettings = false;
    bool m_hasLensCameraPPI = false;
    bool m_hasLensCameraRotation = false;
    bool m_hasDoorCameraFiducialPPI = false;
    bool m_hasLeftDoorCalibration = false;
    bool m_hasRightDoorCalibration = false;
    bool m_hasCalibrationTableHeightList = false;
    bool m_hasCHi = false;
    bool m_hasIHc = false;
    bool m_hasCalibrationTarget = false;

    double m_tableHeight = -1.0;
    PointList m_calibrationTableHeightList;
    PointList m_centerPositions;
    PointListPair m_centerPairLeft;
    PointListPair m_centerPairRight;
    QPointF m_lensCameraOffset;
    QPointF m_lensFiducialOffset;
    QPointF m_rightCameraRelativeOffset;
    VideoCapture::CameraSettings m_leftDoorCameraSettings;
    VideoCapture::CameraSettings m_rightDoorCameraSettings;
    VideoCapture::CameraSettings m_lensCameraSettings;
    double m_lensCameraPPI = -1.0;
    double m_lensCameraRotation = 0.0;
    double m_doorCameraFiducialPPI = 0.0;
    double m_leftReprojectionError = 0.0;
    cv::Mat m_leftRvec, m_leftTvec, m_leftCameraMatrix, m_leftDistCoeffs, m_leftWarp, m_leftPose;
    double m_rightReprojectionError = 0.0;
    cv::Mat m_rightRvec, m_rightTvec, m_rightCameraMatrix, m_rightDistCoeffs, m_rightWarp, m_rightPose;
    PointList m_calibrationTargetNominalPoints;
    PointList m_calibrationTargetMeasuredPoints;
    SorvekCalibrationParams m_calibrationParams;
    cv::Mat m_cHi;
    cv::Mat m_iHc;

private:
    bool read(const cv::FileStorage &fs);
};

Q_DECLARE_METATYPE(XmlCalibrationData)
