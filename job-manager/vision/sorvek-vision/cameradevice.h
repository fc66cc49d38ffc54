#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QString>

#include <opencv2/core.hpp>

#include <exception>
#include <vector>

// One camera of the camera-equipped machines: nominal image size,
// intrinsics, extrinsics against the table, the pose derived from them, a
// warp homography and an offset. Projects table points into the image,
// estimates poses from correspondences and draws table grids.
class CameraDevice : public QObject
{
    Q_OBJECT

public:
    enum CAPTURE_MODE {
        CaptureOverhead = 0,
        CaptureCarriage = 1,
        CaptureCalibration = 2,
        CaptureCarriageSnapshots = 3,
        CaptureOff = 4,
    };
    Q_ENUM(CAPTURE_MODE)

    explicit CameraDevice(QSize size, QObject *parent = nullptr);
    ~CameraDevice() override;

    QSize imageSize() const { return QSize(m_imageWidth, m_imageHeight); }

    void setPose(cv::Mat pose);
    void setOffset(QPointF offset) { m_offsetX = offset.x(), m_offsetY = offset.y(); }
    QPointF offset() const { return QPointF(m_offsetX, m_offsetY); }
    void setAuxiliaryPoint(QPointF point) { m_auxX = point.x(), m_auxY = point.y(); }
    QPointF auxiliaryPoint() const { return QPointF(m_auxX, m_auxY); }

    // Latches the calibration flag once a camera matrix and distortion
    // coefficients are present; only clearCalibration clears it.
    bool hasValidCalibration();
    // Forgets intrinsics, extrinsics, pose and warp: the camera is
    // uncalibrated again.
    void clearCalibration();
    // The matrices are ones a projection can use: a 3x3 camera matrix with
    // positive focal lengths, 4, 5, 8, 12 or 14 distortion coefficients, a
    // rotation and a translation of three, all finite.
    bool hasUsableCalibration() const;
    bool isCalibrated();

    // Image position of the table point (x, y, z); (0, 0) without a full
    // calibration or on failure.
    cv::Point2f projectOntoPlane(const cv::Point2f &point, const double &z, bool withDistortion);
    void projectOntoPlane(const std::vector<cv::Point2f> &points, const double &z, std::vector<cv::Point2f> &out);
    static cv::Point2f transformPoint(const cv::Point2f &point, const cv::Mat &homography);
    static void transformPoints(const std::vector<cv::Point2f> &in, std::vector<cv::Point2f> &out,
                                const cv::Mat &homography);

    // Mode 0: pose from the present intrinsics; mode 1: one-view calibration
    // of the distortion with fixed focal length and principal point. The RMS
    // reprojection error in pixels, -1 on failure (too few, mismatched or
    // degenerate correspondences never give NaN).
    double generateCameraPose(const std::vector<cv::Point3f> &objectPoints, const std::vector<cv::Point2f> &imagePoints,
                              const int mode);
    double generateCameraPoseOnPlane(const std::vector<cv::Point2f> &imagePoints,
                                     const std::vector<cv::Point2f> &tablePoints, double z);
    double computeReprojectionError(const std::vector<cv::Point3f> &objectPoints,
                                    const std::vector<cv::Point2f> &imagePoints);
    double computeReprojectionErrors(const std::vector<std::vector<cv::Point3f>> &objectPoints,
                                     const std::vector<std::vector<cv::Point2f>> &imagePoints,
                                     std::vector<float> &perViewErrors);
    cv::Mat cameraPosition();

    // Warps an undistorted image of this camera onto a table canvas so that
    // each polygon point lands on (p + offset) * scale; region receives the
    // part of the canvas this camera owns.
    void drawImage(cv::Mat &canvas, const cv::Mat &image, std::vector<cv::Point2f> polygon, cv::Rect &region,
                   const double z, const int scale, const double offset);
    void rotate(cv::Mat source, cv::Mat &destination, const double &angle);
    void annotateGridPlane(cv::Mat &image, const double &width, const double &height, const double &z,
                           const double &step, const double &divisor, const cv::Scalar &colour, const bool &useWarp);
    double refractionOffset(const double p1, const double p2, const double p3, const double p4, const double p5);

    static int exposureValueToAbsolute(const int &step);
    static int absoluteToExposureValue(const int &exposure);

    // The 4x4 camera-to-table transform (R^T, -R^T t; 0 0 0 1) of a
    // Rodrigues rotation vector and a translation vector.
    static cv::Mat poseFromExtrinsics(const cv::Mat &rvec, const cv::Mat &tvec);

signals:
    void signal_exception(QString where, std::exception exception);

private:
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    bool m_validCalibration = false;

public:
    cv::Mat m_warp;
    cv::Mat m_cameraMatrix;
    cv::Mat m_distCoeffs;
    cv::Mat m_tvec;
    cv::Mat m_rvec;
    cv::Mat m_pose;

private:
    double m_auxX = 0, m_auxY = 0;
    double m_offsetX = 0, m_offsetY = 0;
};

Q_DECLARE_METATYPE(CameraDevice::CAPTURE_MODE)
