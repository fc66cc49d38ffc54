/*
 * Drives the carriage to known places, measures what the lens camera sees there, and turns the
 * image positions into transforms. The first job fits iHc (carriage offset to pixel) and cHi
 * (pixel to carriage offset), then centres the camera over engraved targets to find its offset
 * from the carriage. The second job takes those results from the stored calibration data, so the
 * first must have delivered them before it can run. It centres on chessboard corners and emits
 * nominal and measured table positions as pairs. Both repeat one cycle: move, wait for a frame,
 * measure, correct the position through cHi.
 */
#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"

#include "common/utilities/logging/visionimagelogfolders.h"
#include "common/utilities/vision/imageprocessing.h"
#include "common/utilities/vision/samplestatistics.h"

#include <QDebug>
#include <QDir>

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <fstream>

// The lens camera jobs of the worker: the lens camera against the carriage
// (mode 8) and the calibration target against the table (mode 7).

namespace {

// Not reset between runs. It numbers the images of both measuring passes, so two samples at nearly
// the same carriage position still get different names.
int s_lensImageCounter = 0;

// Maps a point through a 3x3 homography, dividing by w to leave homogeneous coordinates. The
// matrix must be CV_64F, because at<double> reads the raw elements. For a pure translation w is 1:
// with the offset (-1.4, 0.2) the point (10, 5) becomes (8.6, 5.2).
cv::Point2d apply(const cv::Mat &H, cv::Point2d p)
{
    const double w = H.at<double>(2, 0) * p.x + H.at<double>(2, 1) * p.y + H.at<double>(2, 2);
    return {(H.at<double>(0, 0) * p.x + H.at<double>(0, 1) * p.y + H.at<double>(0, 2)) / w,
            (H.at<double>(1, 0) * p.x + H.at<double>(1, 1) * p.y + H.at<double>(1, 2)) / w};
}

// A fit of the measured points, or an empty matrix when they determine none.
cv::Mat fit(const std::vector<cv::Point2f> &from, const std::vector<cv::Point2f> &to, int method)
{
    // A homography has eight degrees of freedom and a point pair fixes two, so four pairs are the
    // least. Points are paired by index, hence the equal sizes.
    if (from.size() < 4 || from.size() != to.size())
        return cv::Mat();
    try {
        // The callers pass LMEDS, which tolerates a minority of bad points, or 0, a least squares
        // fit over all pairs. The threshold 3.0 matters to neither; 2000 and 0.995 bound the
        // sampling of LMEDS.
        const cv::Mat H = cv::findHomography(from, to, method, 3.0, cv::noArray(), 2000, 0.995);
        // findHomography can also return a matrix that is empty or degenerate. Both end as an
        // empty matrix here, so callers need to test empty() and nothing else.
        return isUsableHomography(H) ? H : cv::Mat();
    } catch (const cv::Exception &e) {
        qWarning() << "Homography fit failed:" << e.what();
        return cv::Mat();
    }
}

void logStars(int count)
{
    qDebug().noquote() << QString(count, QLatin1Char('*'));
}

// Bounds are inclusive, and a NaN fails the comparisons and so counts as out of range. The first
// job applies this before handing its offset on, the second before using a stored one: (-1.4, 0.2)
// passes, (-0.9, 0.2) does not.
bool offsetInRange(double x, double y)
{
    return x >= -1.75 && x <= -1.0 && y >= -0.5 && y <= 1.0;
}

void logOffsetOutOfRange(double x, double y)
{
    qDebug() << "";
    logStars(42);
    qDebug() << "Lens camera offset out of range: (" << x << "," << y << ")";
    logStars(42);
    qDebug() << "";
}

} // namespace

VisionWorker::LensWait VisionWorker::waitLens()
{
    // A false result can mean a stop or a camera failure. Asking aborted() afterwards separates
    // them, so a stop during the wait is not reported as a camera error.
    if (waitForImage(m_lens, true, 10000))
        return LensWait::Ok;
    return aborted() ? LensWait::Abort : LensWait::Failed;
}

// Returns false for an abort alone. A failed wait is signalled but still returns true, so the
// caller carries on with whatever image(m_lens) holds.
bool VisionWorker::waitLensReporting()
{
    switch (waitLens()) {
    case LensWait::Abort: return false;
    case LensWait::Failed: emit signal_error(ERROR_INVALID_LENS_CAMERA); return true;
    case LensWait::Ok: return true;
    }
    // No enumerator gets here; the line keeps the function from running off its end without a
    // value.
    return true;
}

// Looks for a circle within a quarter of the expected radius: for 32.5 pixels it accepts 24.375 to
// 40.625. With useFlag the result tells whether a circle was found. Without it, true only means
// that there was a frame, and the caller has to judge the found point itself. An empty frame
// leaves found as it was.
bool VisionWorker::measureLensCircle(const QByteArray &folder, const QString &name, cv::Point2f searchPoint,
                                     double radius, cv::Point2f &found, bool useFlag)
{
    // The clone has pixels of its own, so the search and the signal below work on data that the
    // next camera frame cannot replace.
    cv::Mat copy = image(m_lens).clone();
    if (copy.empty())
        return false;
    bool ok = false;
    const QByteArray n = name.toUtf8();
    found = findCircleClosestToPoint(copy, searchPoint, 0.75 * radius, 1.25 * radius, 25.0, 200.0, 10,
                                     folder.constData(), n.constData(), useFlag ? &ok : nullptr);
    emit signal_FrameReady(copy, m_lensPPI);
    // The result is not used: a stop that arrives here is noticed by the caller's next wait or
    // sleep.
    sleepAndCheckAbort(5);
    return useFlag ? ok : true;
}

// Works from coarse to fine. A pass of measurements around the guessed offset gives a first iHc
// and cHi, these correct the guess, and a second pass at the corrected place refines them. The
// camera is then centred over each target in turn, and the mean of the offsets found there is the
// result.
void VisionWorker::_computeLensCameraToMachineTransform()
{
    if (!waitForUSB())
        return;
    if (!m_lensCamera) {
        emit signal_error(ERROR_INVALID_LENS_CAMERA);
        return;
    }
    // The outcome of this wait is dropped and the next one decides, so a single failed first wait
    // does not end the job.
    waitLens();
    switch (waitLens()) {
    case LensWait::Abort: return;
    case LensWait::Failed: emit signal_error(ERROR_INVALID_LENS_CAMERA); return;
    case LensWait::Ok: break;
    }
    const SorvekCalibrationParams &params = m_sorvekCalibrationParams;
    // One target is needed because front() is read below, and four offsets because fit() refuses
    // fewer pairs.
    if (params.EngravedTargetPoints.empty() || params.ImageToCarriagePointsToMeasure.size() < 4) {
        qWarning() << "Lens calibration needs engraved target points and four carriage offsets";
        emit signal_error(ERROR_CALIBRATION_FAILED);
        return;
    }
    // A nominal scale that goes out with the shown frames until the first fit has measured the
    // real one.
    m_lensPPI = 650.0;
    const QSize nominal = m_lensCamera->imageSize();
    // The centre of the pixel grid counted from 0: a width of 1600 gives 799.5. The corrections
    // steer the circle to this point.
    const cv::Point2f c(float((nominal.width() - 1) / 2.0), float((nominal.height() - 1) / 2.0));
    // Maps table to carriage positions by translation alone. Its last column is the camera offset,
    // which is the part this job improves.
    cv::Mat cHt = cv::Mat::eye(3, 3, CV_64F);
    cHt.at<double>(0, 2) = params.LensCameraOffsetGuessX;
    cHt.at<double>(1, 2) = params.LensCameraOffsetGuessY;
    const SorvekCalibrationParams lCalibrationParams = params;
    qDebug() << "m_sorvekCalibrationParams: " << params.EngravedMinAreaFactor;
    qDebug() << "lCalibrationParams       : " << lCalibrationParams.EngravedMinAreaFactor;
    const int z = int(params.EngravedTargetThickness * 1000);
    // Positions go out in steps of 1/1200, and int() cuts off the fraction: 2.5005 gives 3000.6
    // and is sent as 3000. The centring loop below works out the image shift this causes.
    auto moveTo = [&](cv::Point2d p) { moveAndWait(int(p.x * 1200), int(p.y * 1200), z); };

    const cv::Point2d T0(params.EngravedTargetPoints.front());
    cv::Point2d p0 = apply(cHt, T0);
    moveTo(p0);
    qDebug() << "Looking for point at table position (" << T0.x << "," << T0.y << ")";
    qDebug() << "Moving carriage to position (" << p0.x << "," << p0.y << ")";

    // Time since m_startTime counts towards the warm-up, including the move just made. With a
    // warm-up of 60 seconds and 12.9 seconds gone, elapsed is 12 and 48 seconds remain. Without a
    // valid start time the full warm-up is waited.
    const qint64 elapsed = m_startTime.isValid() ? m_startTime.msecsTo(QDateTime::currentDateTime()) / 1000 : 0;
    const double remaining = params.LensCameraWarmupTime - double(elapsed);
    if (remaining > 0) {
        qDebug() << "Sleeping for " << remaining << " seconds to warm up the lens camera";
        if (!sleepAndCheckAbort(int(remaining * 1000)))
            return;
    }

    // Expected radius in pixels at the nominal scale: a diameter of 0.1 gives 32.5. It is not
    // recomputed from the measured scale; the tolerance in measureLensCircle() takes up the
    // difference.
    const double r = params.EngravedCircleDiameter * 650 * 0.5;
    const cv::Mat latest = image(m_lens);
    const cv::Point2f s(float((latest.cols - 1) / 2.0), float((latest.rows - 1) / 2.0));
    VisionImageLogFolders folders;
    const QString folderPath = folders.imageFolderPath(VisionImageLogFolders::CarriageImages);
    const QByteArray folder = QDir(folderPath).absolutePath().toUtf8();
    qDebug() << "Debug image logging path: " << folder;
    folders.clearFolder(VisionImageLogFolders::CarriageImages);

    const int N = params.ImageToCarriageNumMeasurementsPerPoint;

    qDebug() << "Measuring origin point.  Taking " << N << " samples.";
    SampleStatistics ox, oy;
    for (int i = 0; i < N; ++i) {
        if (!waitLensReporting())
            return;
        cv::Point2f found;
        // A frame without a circle adds nothing, so the statistics can hold fewer than N samples.
        if (measureLensCircle(folder, QString::asprintf("origin_%02.6f_%02.6f_%0.5d", 0.0, 0.0, i), s, r, found, true))
            ox.add(found.x), oy.add(found.y);
    }
    qDebug() << "Image coordinates with zero carriage offset (avg): (" << ox.mean() << "," << oy.mean() << ")";
    qDebug() << "Image coordinates with zero carriage offset (median): (" << ox.percentile(0.5) << ","
             << oy.percentile(0.5) << ")";
    // The median keeps one wrong circle from shifting the origin: for 799, 800, 800, 801 and 950
    // it is 800, while the mean is 830.
    const cv::Point2f o(float(ox.percentile(0.5)), float(oy.percentile(0.5)));

    std::vector<cv::Point2f> offsets(params.ImageToCarriagePointsToMeasure);
    // Visits reference plus each offset, takes N samples there and stores their median. One point
    // is pushed per offset, so points[i] belongs to offsets[i], which is the pairing fit() relies
    // on. Returns false only when the run was aborted.
    auto measurePass = [&](cv::Point2d reference, bool firstPass, std::vector<cv::Point2f> &points) {
        // Both passes fill the same vector; left uncleared, the second would no longer match
        // offsets in length.
        points.clear();
        for (const cv::Point2f &d : offsets) {
            const cv::Point2f q(float(reference.x + d.x), float(reference.y + d.y));
            if (firstPass)
                qDebug() << "Before moveAndWait";
            moveTo(q);
            if (firstPass) {
                qDebug() << "After moveAndWait";
            } else {
                // The second pass lets two waits go by after a move, whereas the first pass adds
                // one extra wait to each sample instead.
                waitLens();
                waitLens();
            }
            SampleStatistics xs, ys;
            for (int j = 0; j < N; ++j) {
                ++s_lensImageCounter;
                if (!waitLensReporting())
                    return false;
                if (firstPass)
                    waitLens();
                qDebug() << "before findCircleClosestToPoint";
                cv::Point2f found;
                const bool ok = measureLensCircle(
                    folder, QString::asprintf("cHi_%02.6f_%02.6f_%0.5d", double(q.x), double(q.y), s_lensImageCounter),
                    s, r, found, true);
                qDebug() << "after findCircleClosestToPoint";
                if (ok) {
                    qDebug() << "Iteration: " << j << " found circle at image: (" << found.x << "," << found.y << ")";
                    xs.add(found.x), ys.add(found.y);
                }
            }
            points.emplace_back(float(xs.percentile(0.5)), float(ys.percentile(0.5)));
            qDebug() << "Carriage offset: (" << d.x << "," << d.y << ") ->  abs: (" << q.x << "," << q.y << ")";
            qDebug() << "Image offset: (" << xs.mean() << "," << ys.mean() << ") ->  median: (" << points.back().x
                     << "," << points.back().y << ")";
        }
        return true;
    };

    qDebug() << "Measuring offset positions.";
    std::vector<cv::Point2f> imagePoints;
    if (!measurePass(p0, true, imagePoints))
        return;
    // The offsets are relative to the reference, so iHc maps (0, 0) to the pixel where the circle
    // appears with no offset. The reverse direction gets a fit of its own instead of a matrix
    // inversion, which minimises its error in carriage units.
    cv::Mat iHc = fit(offsets, imagePoints, cv::LMEDS), cHi = fit(imagePoints, offsets, cv::LMEDS);
    if (iHc.empty() || cHi.empty()) {
        qWarning() << "The carriage offsets determine no lens homography";
        emit signal_error(ERROR_CALIBRATION_FAILED);
        return;
    }
    qDebug() << "Computed iHc (bootstrap): ";
    printH(iHc);
    qDebug() << "Computed cHi (bootstrap): ";
    printH(cHi);

    // Scale and rotation come from the image of a carriage step of -0.1 in x. If it takes the
    // circle from (800, 600) to (865, 600), L is 65, ppi is 650 and the rotation is 0.
    const cv::Point2d a = apply(iHc, {0, 0}), b = apply(iHc, {-0.1, 0});
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double L = std::sqrt(dx * dx + dy * dy);
    const double ppi = L / 0.1;
    // The argument equals dx / L, the cosine of the angle. Rounding can push it just past 1, where
    // acos returns NaN, hence the clamp.
    double rotation = std::acos(std::clamp(L * dx / (L * L), -1.0, 1.0));
    // acos yields 0 to pi and loses the direction, which the sign of dy restores: dx = 65 with dy
    // = -6.5 gives about -5.71 degrees after the conversion.
    if (dy < 0)
        rotation = -rotation;
    rotation = rotation * 360 / 6.28318;
    m_lensPPI = ppi;
    qDebug() << "Lens camera rotation:  " << rotation;
    qDebug() << "Lens camera PPI     :  " << ppi;

    // The circle was seen at o while the carriage stood at the guessed offset. The carriage
    // correction between o and the centre c therefore corrects the offset itself.
    const cv::Point2f delta = homographyDelta(o, c, cHi);
    qDebug() << "Orig cHt: ";
    printH(cHt);
    cHt.at<double>(0, 2) += delta.x;
    cHt.at<double>(1, 2) += delta.y;
    // An intermediate estimate, kept for the log below and overwritten by the final mean.
    m_targetPoint = cv::Point2f(float(cHt.at<double>(0, 2)), float(cHt.at<double>(1, 2)));
    qDebug() << "New cHt: ";
    printH(cHt);
    // Has to follow the change to cHt, so that the second pass starts with the circle near the
    // image centre.
    p0 = apply(cHt, T0);

    qDebug() << "Measuring offset positions, round 2";
    if (!measurePass(p0, false, imagePoints))
        return;
    const cv::Mat iHc2 = fit(offsets, imagePoints, cv::LMEDS), cHi2 = fit(imagePoints, offsets, cv::LMEDS);
    if (iHc2.empty() || cHi2.empty()) {
        qWarning() << "The carriage offsets determine no lens homography";
        emit signal_error(ERROR_CALIBRATION_FAILED);
        return;
    }
    // The refined pair serves the centring below and the final signal. ppi and rotation stay those
    // of the first fit.
    iHc = iHc2, cHi = cHi2;
    qDebug() << "Computed iHc (refined): ";
    printH(iHc);
    qDebug() << "Computed cHi (refined): ";
    printH(cHi);

    qDebug() << "Measuring target locations - should move to center the point.";
    SampleStatistics estimateX, estimateY;
    // For each target, moves until the circle sits at the image centre and collects the carriage
    // positions where it did. The loop ends after ten accepted samples or twenty tries.
    for (const cv::Point2f &T : params.EngravedTargetPoints) {
        SampleStatistics carriageX, carriageY, errorX, errorY, imageX, imageY;
        const cv::Point2d start = apply(cHt, cv::Point2d(T));
        cv::Point2f P(float(start.x), float(start.y));
        qDebug() << "Table position: (" << T.x << "," << T.y << ")";
        qDebug() << "Carriage pos  : (" << P.x << "," << P.y << ")";
        for (int k = 1;; ++k) {
            // Tested before each move, so a bad correction cannot send the carriage beyond these
            // limits. Samples already accepted still count if there are five or more.
            if (P.x < -1.5 || P.x > m_tableSize.width() || P.y < -1.5 || P.y > m_tableSize.height() + 0.75) {
                qDebug() << "X,Y out of range: " << P.x << P.y;
                break;
            }
            moveTo(P);
            if (!sleepAndCheckAbort(100))
                return;
            if (!waitLensReporting())
                return;
            waitLens();
            ++s_lensImageCounter;
            cv::Point2f found;
            measureLensCircle(folder,
                              QString::asprintf("lens_camera_offset_%02.3f_%02.3f_%2.3f_%2.3f_%0.2d", double(P.x),
                                                double(P.y), double(T.x), double(T.y), k),
                              s, r, found, false);
            // Repeats the truncation of moveTo() to get the position R that was really sent. v is
            // the image shift between R and P: at 650 pixels per unit, a cut of 0.0005 moves the
            // circle by about 0.3 pixels.
            const cv::Point2d R(double(int(P.x * 1200.0f)) / 1200.0, double(int(P.y * 1200.0f)) / 1200.0);
            const cv::Point2d v = apply(iHc, R) - apply(iHc, cv::Point2d(P));
            qDebug() << "lCarriagePosResid (carriage rounding error): (" << P.x - R.x << "," << P.y - R.y << ")";
            qDebug() << " iHc * lCarriagePosResid (expected image delta): (" << v.x << "," << v.y << ")";
            // The error that truncation does not explain. The circle is expected at c + v and not
            // at c, because the carriage stands at R.
            const cv::Point2d u = cv::Point2d(found) - (cv::Point2d(c) + v);
            const double centreDistance = std::sqrt(u.x * u.x + u.y * u.y);
            // The negated comparison sends a NaN distance into this branch as well. The limit is a
            // quarter of the height, 300 pixels for 1200 rows. P stays unchanged, so the next try
            // measures the same place again.
            if (!(centreDistance <= image(m_lens).rows / 4)) {
                qDebug() << "Not using image, lCenterDist too large: " << centreDistance;
                qDebug() << "Continuing loop without further consideration.";
            } else {
                if (centreDistance < 1.0) {
                    qDebug() << "Using image, lCenterDist: " << centreDistance;
                    // Records P and not R: v has already accounted for the difference, so P is
                    // where the circle would be centred. This must happen before P is corrected
                    // below.
                    carriageX.add(P.x), carriageY.add(P.y), errorX.add(u.x), errorY.add(u.y);
                    imageX.add(found.x), imageY.add(found.y);
                } else {
                    qDebug() << "Not using image, lCenterDist: " << centreDistance;
                }
                const cv::Point2f correction = homographyDelta(found, c, cHi);
                P += correction;
                qDebug() << "New pos: (" << P.x << "," << P.y << ")"
                         << " change: (" << correction.x << "," << correction.y << ")"
                         << " Avg(X,Y): (" << carriageX.mean() << "," << carriageY.mean() << ") std(x,y): ("
                         << carriageX.standardDeviation() << "," << carriageY.standardDeviation() << ")";
                qDebug() << "Image error:  (" << u.x + v.x << "," << u.y + v.y << ")  expected error: (" << v.x << ","
                         << v.y << ")";
                qDebug() << "Unexpected error:  (" << u.x << "," << u.y << ")";
            }
            if (carriageX.count() >= 10 || k >= 20)
                break;
        }
        // Fewer than five centred samples are taken as too weak, and the target then has no part
        // in the mean.
        if (carriageX.count() < 5) {
            logStars(62);
            qDebug() << "NOT Adding CarriageToCamera offset estimate.  ";
            qDebug() << "Not enough valid samples.  Have: " << carriageX.count() << " need: 5";
        } else {
            // The offset is carriage minus table position: a median of 8.6 for a target at 10
            // gives -1.4.
            estimateX.add(carriageX.percentile(0.5) - T.x);
            estimateY.add(carriageY.percentile(0.5) - T.y);
            qDebug() << "";
            logStars(62);
            qDebug() << "Adding CarriageToCamera offset estimate:  ";
            qDebug() << "Carriage X avg: " << carriageX.mean() << " - tablePos[i].x: " << T.x << " = "
                     << carriageX.mean() - T.x;
            qDebug() << "Carriage Y avg: " << carriageY.mean() << " - tablePos[i].y: " << T.y << " = "
                     << carriageY.mean() - T.y;
        }
    }
    qDebug() << "Previous Carriage to camera offset         : " << params.LensCameraOffsetGuessX
             << params.LensCameraOffsetGuessY;
    qDebug() << "Initial Carriage to camera offset estimate : " << m_targetPoint.x << m_targetPoint.y;
    m_targetPoint = cv::Point2f(float(estimateX.mean()), float(estimateY.mean()));
    qDebug() << "New Carriage to camera offset              : " << m_targetPoint.x << m_targetPoint.y;
    logStars(62);
    qDebug() << "";
    // The carriage is parked before the result goes out, and also when the result is about to be
    // refused.
    moveAndWait(0, 0, 2000);
    // A run stopped meanwhile hands nothing on: its stop already ended it.
    if (aborted())
        return;

    const float X = m_targetPoint.x, Y = m_targetPoint.y;
    if (offsetInRange(X, Y)) {
        // Copies of a cv::Mat share their data, so clones give the receiver matrices that nothing
        // here refers to.
        emit signal_lensUpdateLensCameraCalibrationComplete(QPointF(X, Y), ppi, rotation, cHi.clone(), iHc.clone());
    } else {
        logOffsetOutOfRange(X, Y);
        emit signal_error(ERROR_LENS_OFFSET_OUT_OF_RANGE);
    }
}

// Converges on a few bootstrap corners to get a first mHt, the map from target to table
// coordinates. It then predicts each further corner with it, measures that corner and refits. The
// result is not mHt but the point pairs that remain after outliers are dropped.
void VisionWorker::_computeTargetToMachineTransform()
{
    // One copy serves the whole job, so the offset, scale and matrices belong to the same
    // calibration.
    const XmlCalibrationData data = xmlData();
    if (!m_lensCamera) {
        emit signal_error(ERROR_INVALID_LENS_CAMERA);
        return;
    }
    // The flags alone are not enough: a matrix key can be present in the text with an unusable
    // matrix. The test precedes the USB wait, so missing data is reported without touching the
    // machine.
    if (!data.m_hasLensCameraOffset || !data.m_hasLensCameraPPI || !data.m_hasLensCameraRotation || !data.m_hasCHi ||
        !data.m_hasIHc || !isUsableHomography(data.m_cHi) || !isUsableHomography(data.m_iHc)) {
        emit signal_error(ERROR_INVALID_LENS_CALIBRATION);
        return;
    }
    if (!waitForUSB())
        return;
    const SorvekCalibrationParams params = m_sorvekCalibrationParams;
    const double X = data.m_lensCameraOffset.x(), Y = data.m_lensCameraOffset.y();
    qDebug() << "";
    qDebug() << "Lens Camera Offset: (" << X << "," << Y;
    qDebug() << "";
    if (!offsetInRange(X, Y)) {
        logOffsetOutOfRange(X, Y);
        emit signal_error(ERROR_INVALID_LENS_CALIBRATION);
        return;
    }
    m_lensPPI = data.m_lensCameraPPI;
    if (waitLens() == LensWait::Abort)
        return;
    qDebug() << "";
    // Retries for as long as it takes; only a frame or an abort ends this loop.
    for (;;) {
        const LensWait w = waitLens();
        if (w == LensWait::Ok)
            break;
        if (w == LensWait::Abort)
            return;
        qDebug() << "WaitForImage failed before lens camera cHt capture.";
    }
    qDebug() << "";

    const cv::Mat latest = image(m_lens);
    // Integer halves, so 1600 by 1200 gives (800, 600), half a pixel from the (n - 1) / 2 centre
    // of the other job.
    const cv::Point2f m(float(latest.cols / 2), float(latest.rows / 2));
    qDebug() << "Image center (target position) X,Y: " << m.x << m.y;
    cv::Mat cHt = cv::Mat::eye(3, 3, CV_64F);
    cHt.at<double>(0, 2) = X;
    cHt.at<double>(1, 2) = Y;
    qDebug() << "cHt based on lens camera offset to bootstrap cHt calculation:";
    printH(cHt);
    cv::Mat iHc, cHi;
    // apply() reads doubles, and the stored matrices may have another element type.
    data.m_iHc.convertTo(iHc, CV_64F);
    data.m_cHi.convertTo(cHi, CV_64F);
    qDebug() << "Using iHc from XML file:";
    printH(iHc);
    qDebug() << "Using cHi in XML file:";
    printH(cHi);

    VisionImageLogFolders folders;
    const QString folderPath = QDir(folders.imageFolderPath(VisionImageLogFolders::TargetImages)).absolutePath();
    const QByteArray folder = folderPath.toUtf8();
    std::ofstream logFile(QString::asprintf("%s/calibration_target_measurement.log", folder.constData()).toStdString(),
                          std::ios::trunc);

    qDebug() << "Sleeping for " << params.LensCameraWarmupTime << " seconds to warm up the lens camera";
    // The full warm-up is waited here; time already elapsed is not deducted as in the other job.
    if (params.LensCameraWarmupTime > 0 && !sleepAndCheckAbort(int(params.LensCameraWarmupTime * 1000)))
        return;

    const int z = int(params.ChessboardTargetThickness * 1000);
    const double width = m_tableSize.width(), height = m_tableSize.height();
    // Does not wait by itself: the caller must have let a frame arrive after the move, or the
    // corner is measured in an old image.
    auto measureCorner = [&](const QString &name) {
        cv::Mat captured = image(m_lens);
        cv::Mat copy = captured.clone();
        cv::Mat annotated;
        const QByteArray n = name.toUtf8();
        const cv::Point2f corner =
            findCornerFromLines(copy, folder.constData(), n.constData(), annotated, params, cv::Point2f(-1, -1));
        emit signal_FrameReady(copy, m_lensPPI);
        return corner;
    };

    // These grow together, and equal indices form a pair. The bootstrap pairs stay in and take
    // part in the later fits.
    std::vector<cv::Point2f> nominal, measured;
    for (const cv::Point2f &q : params.ChessboardBootstrapMeasurementPoints) {
        // With q = (2, 3) and an estimated table offset of (1, 1), T starts at (3, 4). A camera
        // offset of (-1.4, 0.2) then puts the carriage at (1.6, 4.2).
        cv::Point2d T(q.x + params.TableOffsetEstimateX, q.y + params.TableOffsetEstimateY);
        cv::Point2d C = apply(cHt, T);
        qDebug() << "Before: ";
        qDebug() << "Table Pos: " << T.x << T.y << "  Carriage pos: " << C.x << C.y;
        qDebug() << "Delta: " << T.x - C.x << T.y - C.y;
        bool converged = false;
        for (int i = 1;; ++i) {
            if (C.x < -1.5 || C.x > width || C.y < -1.5 || C.y > height) {
                qDebug() << "X,Y out of range: " << C.x << C.y;
                break;
            }
            moveAndWait(int(C.x * 1200), int(C.y * 1200), z);
            waitLens();
            if (waitLens() == LensWait::Abort)
                return;
            const cv::Point2f corner = measureCorner(QString::asprintf(
                "mHt_target_measurement_%02.2f_%02.2f_num_%d_carriage_%02.4f_%02.4f", double(q.x), double(q.y), i,
                C.x, C.y));
            qDebug() << "";
            qDebug() << "Find corner returned: " << corner.x << corner.y;
            const cv::Point2f delta = homographyDelta(corner, m, cHi);
            qDebug() << "lTablePos before: (" << T.x << "," << T.y << ")";
            // T and C receive the same correction and so stay one camera offset apart. When the
            // search ends, T is the table position of the corner.
            T += cv::Point2d(delta);
            qDebug() << "lTablePos after : (" << T.x << "," << T.y << ")";
            const float moved = std::sqrt(delta.x * delta.x + delta.y * delta.y);
            qDebug() << "lDistMoved: " << moved;
            C += cv::Point2d(delta);
            if (moved <= 0.002f) {
                // The last correction is already in T and C at this point. With a limit of 5
                // steps, a correction that becomes small at i = 5 counts, while one at i = 6 does
                // not.
                converged = i <= params.ChessboardMaxCornerSearchSteps;
                break;
            }
            if (i > params.ChessboardMaxCornerSearchSteps)
                break;
        }
        if (converged) {
            nominal.push_back(q);
            measured.emplace_back(float(T.x), float(T.y));
            const cv::Point2d predicted = apply(cHt, T);
            qDebug() << "Carriage Pos adjusted: " << C.x << C.y;
            qDebug() << "After: ";
            qDebug() << "Table Pos: " << T.x << T.y << "  Carriage pos: " << predicted.x << predicted.y;
            qDebug() << "Delta: " << T.x - predicted.x << T.y - predicted.y;
        }
    }
    // Needs four converged corners. Without this first map no further corner can be predicted, so
    // the job ends here.
    cv::Mat mHt = fit(nominal, measured, 0);
    qDebug() << "mHt:";
    if (mHt.empty()) {
        qWarning() << "Too few target corners converged to fit the target" << nominal.size();
        emit signal_error(ERROR_CALIBRATION_FAILED);
        return;
    }
    printH(mHt);

    // Corrections aim at this fixed pixel, while the stopping test below measures from m. For a
    // 1600 by 1200 frame the two are the same point.
    const cv::Point2d imageCentre(800, 600);
    // The carriage correction of the last corner that converged. Adding it to the next prediction
    // starts that search closer: a corner predicted at 5.000 and found at 5.010 shifts the next
    // start by 0.010.
    cv::Point2f running(0, 0);
    for (const cv::Point2f &p : params.ChessboardTargetPointsToMeasure) {
        const cv::Point2d raw = apply(cHt, apply(mHt, cv::Point2d(p)));
        const cv::Point2f R(float(raw.x), float(raw.y));
        qDebug() << "raw carriage pos          : " << R.x << R.y;
        cv::Point2f P = R + running;
        qDebug() << "pre-corrected carriage pos: " << P.x << P.y;
        int j = 1;
        for (;; ++j) {
            if (P.x < -1.5f || P.x > float(width) || P.y < -1.5f || P.y > float(height)) {
                qDebug() << "X,Y out of range: " << P.x << P.y;
                // Pushes j past the limit so that the check after the loop abandons this corner.
                j = params.ChessboardMaxCornerSearchSteps + 1;
                break;
            }
            // The constant is half a step of 1/1200, so positions from zero up go to the nearest
            // step: 2.5005 becomes 3001.1 and is sent as 3001.
            const int sx = int((P.x + 0.0004166666666666667) * 1200), sy = int((P.y + 0.0004166666666666667) * 1200);
            moveAndWait(sx, sy, z);
            const cv::Point2f commanded(float(sx) / 1200.0f, float(sy) / 1200.0f);
            const cv::Point2f residual = P - commanded;
            if (!sleepAndCheckAbort(100))
                return;
            waitLens();
            if (!waitLensReporting())
                return;
            const cv::Point2f corner = measureCorner(QString::asprintf(
                "target_%02.2f_%02.2f_num_%d_carriage_%02.4f_%02.4f", double(p.x), double(p.y), j, double(P.x),
                double(P.y)));
            // The image shift expected from the part of P that rounding left undone, so that this
            // part is not mistaken for a measuring error.
            const cv::Point2d v = apply(iHc, {0, 0}) - apply(iHc, cv::Point2d(residual));
            const cv::Point2f delta = homographyDelta(corner, cv::Point2f(imageCentre), cHi);
            const cv::Point2d u = cv::Point2d(corner) - (cv::Point2d(m) + v);
            const double d = std::sqrt(u.x * u.x + u.y * u.y);
            qDebug() << "Current carriage pos: (" << P.x << "," << P.y << ")";
            qDebug() << "Current image    pos: (" << corner.x << "," << corner.y << ")";
            qDebug() << "Image error:          (" << u.x + v.x << "," << u.y + v.y << ")";
            qDebug() << "Unexpected error:     (" << u.x << "," << u.y << ")  expected error: (" << v.x << "," << v.y
                     << ")";
            qDebug() << "Carriage Delta:       (" << delta.x << "," << delta.y << ")";
            qDebug() << "Corner distance goal: (" << params.ChessboardCornerDistanceGoal << ")";
            // The corner was seen from the commanded position, so the correction starts there.
            // Starting from P would count the residual twice.
            P = commanded + delta;
            qDebug() << "New pos: (" << P.x << "," << P.y << ")"
                     << " change: (" << delta.x * 1000 << "," << delta.y * 1000 << ")";
            if (!(d > params.ChessboardCornerDistanceGoal && j <= params.ChessboardMaxCornerSearchSteps))
                break;
        }
        if (j > params.ChessboardMaxCornerSearchSteps) {
            qDebug() << "Abandoning search for current corner.  (too many steps without converging: " << j << ")";
            // An abandoned corner leaves running unchanged, and the next corner starts from the
            // last good correction.
            continue;
        }
        running = P - R;
        qDebug() << "Carriage Pos correction: " << running.x << running.y;
        nominal.push_back(p);
        // Takes the camera offset off again to get a table position: 8.6 minus -1.4 is 10. This
        // inverts cHt only because cHt is a pure translation.
        measured.emplace_back(P.x - float(cHt.at<double>(0, 2)), P.y - float(cHt.at<double>(1, 2)));
        qDebug() << "Current H:";
        printH(mHt);
        // Refitting after each corner sharpens the next prediction. When a refit fails, the
        // earlier mHt stays in use.
        if (cv::Mat refit = fit(nominal, measured, 0); !refit.empty())
            mHt = refit;
        qDebug() << "New H:";
        printH(mHt);
    }

    if (cv::Mat refit = fit(nominal, measured, 0); !refit.empty())
        mHt = refit;
    qDebug() << "mHt (full homography):";
    printH(mHt);
    logFile << "Full H: " << "\n\n";
    SampleStatistics xs, ys, errors;
    std::vector<double> errorOf;
    for (size_t i = 0; i < nominal.size(); ++i) {
        const cv::Point2d predicted = apply(mHt, cv::Point2d(nominal[i]));
        const double dx = predicted.x - measured[i].x, dy = predicted.y - measured[i].y;
        const double err = std::sqrt(dx * dx + dy * dy);
        xs.add(dx), ys.add(dy), errors.add(err);
        errorOf.push_back(err);
        qDebug() << "Target: " << nominal[i].x << "," << nominal[i].y << "  -> Table: " << measured[i].x << ","
                 << measured[i].y << "  predicted: " << predicted.x << "," << predicted.y << " Dx,Dy: " << dx * 1000
                 << "," << dy * 1000;
        logFile << "Target: " << nominal[i].x << "," << nominal[i].y << "  -> Table: " << measured[i].x << ","
                << measured[i].y << "  predicted: " << predicted.x << "," << predicted.y << " Dx,Dy: " << dx * 1000
                << "," << dy * 1000 << "\n";
    }
    // Corners that fit badly are dropped relative to the rest. With a mean of 0.002, a deviation
    // of 0.001 and a filter of 2 the limit is 0.004, so 0.0035 stays and 0.005 goes. An error
    // equal to the limit is dropped too.
    const double limit = errors.mean() + errors.standardDeviation() * params.HomographyFitStdDevFilter;
    PointList keptNominal, keptMeasured;
    for (size_t i = 0; i < nominal.size(); ++i) {
        if (errorOf[i] < limit) {
            qDebug() << "Keeping point: " << nominal[i].x << nominal[i].y << " " << measured[i].x << measured[i].y;
            keptNominal.push_back(nominal[i]);
            keptMeasured.push_back(measured[i]);
        } else {
            qDebug() << "Discarding point: " << nominal[i].x << nominal[i].y << " error: " << errorOf[i]
                     << " max: " << limit;
        }
    }
    qDebug() << "************ using full H *************";
    const struct
    {
        const char *label;
        // Refers to the statistics above without copying them, so the table is valid only inside
        // this function.
        const SampleStatistics &set;
    } summaries[] = {{"X reproj error avg: ", xs}, {"Y reproj error avg: ", ys}, {"reproj error avg: ", errors}};
    for (const auto &sum : summaries)
        qDebug() << sum.label << sum.set.mean() << " median: " << sum.set.percentile(0.5)
                 << " stddev: " << sum.set.standardDeviation() << " max: " << sum.set.percentile(1.0);
    // A stopped run delivers no points, even if it got through all of its measurements.
    if (aborted())
        return;
    emit signal_updateTargetMeasurementComplete(keptNominal, keptMeasured);
}
