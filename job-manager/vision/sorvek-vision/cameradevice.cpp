/*
 * Maps table points to image pixels with a pinhole model and fits that model to known point pairs.
 * A fit stores rotation and translation, in mode 1 also the camera matrix and distortion, and
 * derives m_pose from them; projection, error measurement, canvas warping and grid drawing then
 * read these members. So a fit, or direct assignment to the public matrices, has to come before
 * projection, which otherwise yields (0, 0). Methods that catch exceptions log them and return a
 * fallback such as -1, 0 or an empty matrix.
 */
#include "job-manager/vision/sorvek-vision/cameradevice.h"

#include "common/utilities/vision/imageprocessing.h"

#include <QDebug>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Indexed by step + 10, so steps -10 to 1 cover the twelve entries. The entries must stay
// ascending, because absoluteToExposureValue searches them from the top.
constexpr int kExposureTable[12] = {8, 11, 21, 40, 79, 157, 314, 626, 1251, 2501, 5001, 10001};

void logFailure(const char *where, const std::exception &e)
{
    qCritical().noquote() << where << QString::fromUtf8(e.what());
}

// An empty matrix counts as not finite, so a solver that delivered nothing is rejected by the same
// test as one that delivered NaN or infinity.
bool allFinite(const cv::Mat &m)
{
    return !m.empty() && cv::checkRange(m, true, nullptr, -DBL_MAX, DBL_MAX);
}

// Points that lie on one line (or one point) leave a pose undetermined.
template<typename P>
bool collinear(const std::vector<P> &points)
{
    if (points.size() < 3)
        return true;
    // Wraps the vector's memory as one row per point without copying; the const_cast is needed for
    // the Mat constructor, and the data is only read.
    cv::Mat data(int(points.size()), int(sizeof(P) / sizeof(float)), CV_32F, const_cast<P *>(points.data()));
    cv::Mat covariance, mean;
    cv::calcCovarMatrix(data, covariance, mean, cv::COVAR_NORMAL | cv::COVAR_ROWS | cv::COVAR_SCALE, CV_64F);
    cv::Mat eigenvalues;
    cv::eigen(covariance, eigenvalues);
    const double largest = eigenvalues.at<double>(0);
    // Eigenvalues come in descending order and are variances along the principal axes. (0,0),
    // (1,0), (2,0) give 0.667 and 0, so they count as collinear. The third value of 3D points is
    // ignored, since flat targets are allowed. The negated comparison also catches coinciding
    // points and NaN.
    return !(largest > 0) || eigenvalues.at<double>(1) <= largest * 1e-9;
}

} // namespace

CameraDevice::CameraDevice(QSize size, QObject *parent)
    : QObject(parent)
    , m_imageWidth(size.width())
    , m_imageHeight(size.height())
{
}

CameraDevice::~CameraDevice() = default;

void CameraDevice::setPose(cv::Mat pose)
{
    // Copying a cv::Mat shares its data, so the clone keeps later writes by the caller out of the
    // stored pose.
    m_pose = pose.clone();
}

bool CameraDevice::hasValidCalibration()
{
    if (!m_cameraMatrix.empty() && !m_distCoeffs.empty()) {
        m_validCalibration = true;
        return true;
    }
    // Reached when one of the matrices is empty; an earlier success still counts, because the
    // public members can change without resetting the flag.
    return m_validCalibration;
}

void CameraDevice::clearCalibration()
{
    m_cameraMatrix = cv::Mat(), m_distCoeffs = cv::Mat(), m_rvec = cv::Mat(), m_tvec = cv::Mat();
    m_pose = cv::Mat(), m_warp = cv::Mat();
    m_validCalibration = false;
}

bool CameraDevice::hasUsableCalibration() const
{
    return isUsableCameraModel(m_cameraMatrix, m_distCoeffs, m_rvec, m_tvec, true);
}

bool CameraDevice::isCalibrated()
{
    // The latched flag alone is not enough here: the camera matrix must be present now, while
    // missing distortion coefficients are covered by the latch.
    if (m_cameraMatrix.empty())
        return false;
    return hasValidCalibration();
}

cv::Point2f CameraDevice::projectOntoPlane(const cv::Point2f &point, const double &z, bool withDistortion)
{
    // The distortion coefficients are required even when withDistortion is false. The fallback (0,
    // 0) cannot be told from a point that really projects onto the image corner.
    if (m_tvec.empty() || m_rvec.empty() || m_cameraMatrix.empty() || m_distCoeffs.empty())
        return cv::Point2f(0, 0);
    try {
        const std::vector<cv::Point3f> object{cv::Point3f(point.x, point.y, float(z))};
        std::vector<cv::Point2f> image;
        // An empty coefficient matrix makes OpenCV project without distortion, which suits images
        // that were already undistorted.
        cv::projectPoints(object, m_rvec, m_tvec, m_cameraMatrix, withDistortion ? m_distCoeffs : cv::Mat(), image,
                          cv::noArray(), 0);
        return image.empty() ? cv::Point2f(0, 0) : image.front();
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
        return cv::Point2f(0, 0);
    }
}

void CameraDevice::projectOntoPlane(const std::vector<cv::Point2f> &points, const double &z,
                                    std::vector<cv::Point2f> &out)
{
    // An empty input leaves out as it was, so a caller that reuses the vector still sees its old
    // contents.
    if (points.empty())
        return;
    out.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        out[i] = projectOntoPlane(points[i], z, false);
}

cv::Point2f CameraDevice::transformPoint(const cv::Point2f &point, const cv::Mat &homography)
{
    if (homography.empty() || homography.rows < 3 || homography.cols < 3)
        return cv::Point2f(0, 0);
    cv::Mat H;
    // The double copy lets at<double> read homographies stored as float as well.
    homography.convertTo(H, CV_64F);
    const double x = point.x, y = point.y;
    const double w = H.at<double>(2, 0) * x + H.at<double>(2, 1) * y + H.at<double>(2, 2);
    const float nx = float(H.at<double>(0, 0) * x + H.at<double>(0, 1) * y + H.at<double>(0, 2));
    const float ny = float(H.at<double>(1, 0) * x + H.at<double>(1, 1) * y + H.at<double>(1, 2));
    // Dividing by w makes the mapping projective. With a bottom row of (0, 0, 2) and identity
    // above it, (4, 6) becomes (2, 3).
    return cv::Point2f(float(nx / w), float(ny / w));
}

void CameraDevice::transformPoints(const std::vector<cv::Point2f> &in, std::vector<cv::Point2f> &out,
                                   const cv::Mat &homography)
{
    out.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = transformPoint(in[i], homography);
}

cv::Mat CameraDevice::poseFromExtrinsics(const cv::Mat &rvec, const cv::Mat &tvec)
{
    cv::Mat R;
    cv::Rodrigues(rvec.clone(), R);
    R.convertTo(R, CV_64F);
    cv::Mat t;
    // The reshape accepts a translation given as a row or as a column.
    tvec.reshape(1, 3).convertTo(t, CV_64F);
    const cv::Mat Rt = R.t();
    // A table point X lies at RX + t in camera coordinates, so the inverse is R^T and -R^T t. With
    // no rotation and t = (0, 0, 5), the camera centre is (0, 0, -5) on the table axes.
    const cv::Mat c = -Rt * t;
    cv::Mat pose = cv::Mat::zeros(4, 4, CV_64F);
    Rt.copyTo(pose(cv::Rect(0, 0, 3, 3)));
    c.copyTo(pose(cv::Rect(3, 0, 1, 3)));
    pose.at<double>(3, 3) = 1.0;
    return pose;
}

double CameraDevice::generateCameraPose(const std::vector<cv::Point3f> &objectPoints,
                                        const std::vector<cv::Point2f> &imagePoints, const int mode)
{
    try {
        const size_t n = objectPoints.size();
        // Other modes fit nothing: they measure the error of the present matrices and rebuild
        // m_pose from them.
        const bool estimates = mode == 0 || mode == 1;
        // A fit needs matching lists and enough points: four for a pose,
        // six for the pose with five distortion coefficients.
        if (estimates && (n != imagePoints.size() || n < (mode == 0 ? 4u : 6u))) {
            qWarning() << "generateCameraPose: too few or mismatched correspondences" << n << imagePoints.size();
            return -1;
        }
        if (estimates && (collinear(objectPoints) || collinear(imagePoints))) {
            qWarning() << "generateCameraPose: the correspondences lie on one line";
            return -1;
        }
        if (mode == 0) {
            cv::Mat rvec, tvec;
            // RANSAC runs at most 1000 rounds and takes points within 2 pixels as inliers, so a
            // few wrong pairs do not drag the pose along. The results go to locals, which keeps
            // the old extrinsics when the check below fails.
            cv::solvePnPRansac(objectPoints, imagePoints, m_cameraMatrix, m_distCoeffs, rvec, tvec, false, 1000, 2.0,
                               0.95, cv::noArray(), cv::SOLVEPNP_ITERATIVE);
            if (!allFinite(rvec) || !allFinite(tvec))
                return -1;
            m_rvec = rvec;
            m_tvec = tvec;
        } else if (mode == 1) {
            cv::Mat K0 = cv::Mat::eye(3, 3, CV_64F);
            K0.at<double>(0, 0) = K0.at<double>(1, 1) = 2442.85714;
            // Width and height change places here and in the Size passed below, so the model
            // describes an image standing on its side: a 4000 x 3000 camera gets its principal
            // point at (1500, 2000).
            K0.at<double>(0, 2) = m_imageHeight * 0.5;
            K0.at<double>(1, 2) = m_imageWidth * 0.5;
            cv::Mat D0 = cv::Mat::zeros(8, 1, CV_64F);
            std::vector<cv::Mat> rvecs, tvecs;
            const std::vector<std::vector<cv::Point3f>> objects{objectPoints};
            const std::vector<std::vector<cv::Point2f>> images{imagePoints};
            // One view says little about focal length, so the flags hold it and the principal
            // point at K0, and the fit adjusts the distortion and the pose.
            cv::calibrateCamera(objects, images, cv::Size(m_imageHeight, m_imageWidth), K0, D0, rvecs, tvecs,
                                cv::CALIB_USE_INTRINSIC_GUESS | cv::CALIB_FIX_ASPECT_RATIO |
                                    cv::CALIB_FIX_PRINCIPAL_POINT | cv::CALIB_FIX_FOCAL_LENGTH,
                                cv::TermCriteria(cv::TermCriteria::COUNT + cv::TermCriteria::EPS, 30, DBL_EPSILON));
            // This check comes before the first member is written, so a failed fit leaves the
            // earlier calibration in place.
            if (rvecs.empty() || !allFinite(D0) || !allFinite(rvecs[0]) || !allFinite(tvecs[0]))
                return -1;
            m_cameraMatrix = K0.clone();
            m_distCoeffs = D0.clone();
            m_rvec = rvecs[0].clone();
            m_tvec = tvecs[0].clone();
            // Called for its side effect of latching the calibration flag.
            hasValidCalibration();
        }
        // Measured over the whole input, including pairs that RANSAC set aside, so outliers raise
        // the value returned for mode 0.
        const double error = computeReprojectionError(objectPoints, imagePoints);
        qDebug() << "Reprojection Error" << error;
        m_pose = poseFromExtrinsics(m_rvec, m_tvec);
        return error;
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
        return -1;
    }
}

double CameraDevice::generateCameraPoseOnPlane(const std::vector<cv::Point2f> &imagePoints,
                                               const std::vector<cv::Point2f> &tablePoints, double z)
{
    std::vector<cv::Point3f> objects;
    objects.reserve(tablePoints.size());
    for (const cv::Point2f &p : tablePoints)
        objects.emplace_back(p.x, p.y, float(z));
    // The argument order differs from this method's own: table points come first there, image
    // points second.
    return generateCameraPose(objects, imagePoints, 1);
}

double CameraDevice::computeReprojectionError(const std::vector<cv::Point3f> &objectPoints,
                                              const std::vector<cv::Point2f> &imagePoints)
{
    try {
        // No points give no error value, not 0/0.
        if (objectPoints.empty() || objectPoints.size() != imagePoints.size())
            return -1;
        std::vector<cv::Point2f> projected;
        cv::projectPoints(objectPoints, m_rvec, m_tvec, m_cameraMatrix, m_distCoeffs, projected);
        const double dist = cv::norm(imagePoints, projected, cv::NORM_L2);
        // The norm sums the squared x and y differences of all points, and the division is by
        // points, not coordinates. Two points, one off by (3, 4) and one exact, give sqrt(25 / 2)
        // = 3.54.
        const double error = std::sqrt(dist * dist / double(objectPoints.size()));
        return std::isfinite(error) ? error : -1;
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
        return -1;
    }
}

double CameraDevice::computeReprojectionErrors(const std::vector<std::vector<cv::Point3f>> &objectPoints,
                                               const std::vector<std::vector<cv::Point2f>> &imagePoints,
                                               std::vector<float> &perViewErrors)
{
    try {
        if (objectPoints.size() != imagePoints.size())
            return -1;
        perViewErrors.resize(objectPoints.size());
        double total = 0;
        size_t count = 0;
        for (size_t i = 0; i < objectPoints.size(); ++i) {
            const double r = computeReprojectionError(objectPoints[i], imagePoints[i]);
            // One failing view, an empty one included, fails the whole call; entries of earlier
            // views are already written by then.
            if (r < 0)
                return -1;
            perViewErrors[i] = float(r);
            const size_t n = objectPoints[i].size();
            // Squaring the RMS and multiplying by the point count restores the view's sum of
            // squares, so large views weigh more. Four points at 1 and twelve at 2 give sqrt(52 /
            // 16) = 1.80.
            total += double(float(perViewErrors[i] * perViewErrors[i] * float(n)));
            count += n;
        }
        return count ? std::sqrt(total / double(count)) : -1;
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
        return -1;
    }
}

cv::Mat CameraDevice::cameraPosition()
{
    try {
        cv::Mat pose;
        m_pose.convertTo(pose, CV_64F);
        // Without a pose, taking this sub-matrix throws and the result is an empty matrix.
        const cv::Mat P = pose(cv::Rect(0, 0, 3, 3));
        const cv::Mat p = pose(cv::Rect(3, 0, 1, 3));
        return cv::Mat(-P.t() * p);
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
        return cv::Mat();
    }
}

void CameraDevice::drawImage(cv::Mat &canvas, const cv::Mat &image, std::vector<cv::Point2f> polygon,
                             cv::Rect &region, const double z, const int scale, const double offset)
{
    if (image.empty())
        return;
    try {
        std::vector<cv::Point2f> q, s;
        for (const cv::Point2f &p : polygon) {
            q.push_back(projectOntoPlane(p, z, false));
            // With offset 10 and scale 2, table point (5, 0) lands on canvas pixel (30, 20).
            s.emplace_back(float((p.x + offset) * scale), float((p.y + offset) * scale));
        }
        // Needs exactly four polygon points in matching order; another count throws, and canvas
        // and region stay as they were.
        const cv::Mat T = cv::getPerspectiveTransform(q, s);
        // The canvas must already have its final size, which sets the output size. Its former
        // content is replaced, with black where the image does not reach.
        cv::warpPerspective(image, canvas, T, canvas.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar(0));
        std::vector<cv::Point2f> corners{
            transformPoint({0, 0}, T), transformPoint({float(image.cols), 0}, T),
            transformPoint({float(image.cols), float(image.rows)}, T), transformPoint({0, float(image.rows)}, T)};
        std::sort(corners.begin(), corners.end(), [](const cv::Point2f &a, const cv::Point2f &b) { return a.x < b.x; });
        const int C = canvas.cols, R = canvas.rows;
        // An image reaching past the left edge owns the left part, any other the right part, with
        // 350 shared columns in the middle. On a canvas 1000 wide, that is columns 0 to 674 or 325
        // to 999.
        if (corners.front().x < 0)
            region = cv::Rect(0, 0, (C + 350) / 2, R);
        else
            region = cv::Rect((C - 350) / 2, 0, C - (C - 350) / 2, R);
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
    }
}

void CameraDevice::rotate(cv::Mat source, cv::Mat &destination, const double &angle)
{
    try {
        // The source is used just to fill an empty destination; otherwise the destination's
        // present content is turned further.
        if (destination.empty())
            destination = source.clone();
        // Truncates to whole quarter turns and drops full circles: 100 degrees give one turn, 450
        // also one, 89 none.
        const int k = int(angle) / 90;
        const int m = k % 4;
        for (int i = 0; i < std::abs(m); ++i) {
            cv::transpose(destination, destination);
            // Transposing and then mirroring left to right turns clockwise; mirroring top to
            // bottom instead turns counterclockwise, for negative angles.
            cv::flip(destination, destination, m > 0 ? 1 : 0);
        }
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
    }
}

void CameraDevice::annotateGridPlane(cv::Mat &image, const double &width, const double &height, const double &z,
                                     const double &step, const double &divisor, const cv::Scalar &colour,
                                     const bool &useWarp)
{
    try {
        std::vector<cv::Point2f> origin;
        projectOntoPlane(std::vector<cv::Point2f>{cv::Point2f(0, 0)}, z, origin);
        // A step of zero or less would keep the loops below from ending, and the divisor is
        // divided by.
        if (origin.size() != 1 || step <= 0 || divisor == 0)
            return;
        auto G = [&](double x, double y) {
            const cv::Point2f p = projectOntoPlane(cv::Point2f(float(x), float(y)), z, false);
            // The divisor brings full-size pixels to the scale of the drawn image: with 2, (800,
            // 600) becomes (400, 300). m_warp applies after that, so it has to be given in the
            // reduced scale.
            cv::Point2f g(float(p.x * (1.0 / divisor)), float(p.y * (1.0 / divisor)));
            if (useWarp && !m_warp.empty())
                g = transformPoint(g, m_warp);
            return g;
        };
        auto line = [&](cv::Point2f a, cv::Point2f b) {
            cv::line(image, cv::Point(cvRound(a.x), cvRound(a.y)), cv::Point(cvRound(b.x), cvRound(b.y)), colour, 2,
                     cv::LINE_AA, 0);
        };
        auto label = [&](double value, cv::Point2f at) {
            cv::putText(image, QString::number(value, 'g', 6).toStdString(), cv::Point(cvRound(at.x), cvRound(at.y)),
                        cv::FONT_HERSHEY_COMPLEX, 1.0, colour, 1, cv::LINE_8, false);
        };
        for (double x = 0; x <= width; x += step) {
            const cv::Point2f a = G(x, 0), b = G(x, height);
            line(a, b);
            label(x, cv::Point2f(a.x, a.y + 28));
        }
        // The loop can stop short of the edge, so the far border is drawn separately: width 1000
        // with step 300 gives lines at 0, 300, 600 and 900, then 1000.
        label(width, G(width, 0));
        line(G(width, 0), G(width, height));
        for (double y = 0; y <= height; y += step) {
            label(y, G(0, y));
            line(G(0, y), G(width, y));
        }
        label(height, G(0, height));
        line(G(0, height), G(width, height));
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
    }
}

double CameraDevice::refractionOffset(const double p1, const double p2, const double p3, const double p4,
                                      const double p5)
{
    try {
        const double theta1 = std::atan(p3 / p1);
        // Snell's law, with p4 and p5 as the refractive indices. For p1 = p3, p4 = 1, p5 = 1.5 and
        // p2 = 10, the tangents are 1 and 0.535 and the result is about 4.65.
        const double theta2 = std::asin(std::sin(theta1) * p4 / p5);
        const double result = p2 * std::tan(theta1) - p2 * std::tan(theta2);
        // A sine above 1 has no refracted ray and makes asin return NaN, which becomes an offset
        // of 0.
        return std::isfinite(result) ? result : 0;
    } catch (const std::exception &e) {
        logFailure(Q_FUNC_INFO, e);
        return 0;
    }
}

int CameraDevice::exposureValueToAbsolute(const int &step)
{
    if (step > 1)
        return 10001;
    if (step < -10)
        return 8;
    // The two checks above keep the index within 0 to 11; step -3 reads entry 7, which is 626.
    return kExposureTable[step + 10];
}

int CameraDevice::absoluteToExposureValue(const int &exposure)
{
    if (exposure < 8)
        return -10;
    if (exposure > 16384)
        return 1;
    // Finds the largest entry not above the exposure, so values between entries round down: 200
    // matches 157 at index 5 and gives -5.
    for (int i = 11; i >= 0; --i)
        if (kExposureTable[i] <= exposure)
            return i - 10;
    return -10;
}
