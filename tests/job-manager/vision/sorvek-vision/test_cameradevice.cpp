/*
 * Checks CameraDevice's exposure conversion, calibration, projection and drawing, and
 * VisionWorker's joining of two door images into one table view, against synthetic data whose
 * answer is known beforehand. The calibration cases project a flat board through a known camera,
 * pass the points to generateCameraPose and compare the recovered matrices with the truth. The
 * composition cases run the other way: a random table picture is rendered as each camera would see
 * it, and the composed frame must match that picture again. There nextDoorFrame has to come before
 * composeDoorImages, since only it receives the table size. Table coordinates are inches, and
 * table pictures use 95 pixels per inch.
 */
#include "chessboardtarget.h"

#include "job-manager/vision/sorvek-vision/cameradevice.h"
#include "job-manager/vision/sorvek-vision/visionworker.h"

#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <random>

namespace {

// A door camera as the machine has it: 2592 x 1944 nominal, the fixed
// focal length of the one-view calibration and its principal point.
struct TruthCamera
{
    // The calibration test expects this focal length and principal point back unchanged, so its
    // literals must be edited together with these.
    cv::Mat K = (cv::Mat_<double>(3, 3) << 2442.85714, 0, 972, 0, 2442.85714, 1296, 0, 0, 1);
    cv::Mat D = (cv::Mat_<double>(5, 1) << -0.12, 0.05, 0, 0, 0);
    // rvec and tvec map table coordinates into the camera frame (x_cam = R * X + t), so tvec is
    // not where the camera stands; centre() works that out.
    cv::Mat rvec = (cv::Mat_<double>(3, 1) << 2.9, 0.15, -0.1);
    cv::Mat tvec = (cv::Mat_<double>(3, 1) << -6.0, 5.0, 24.0);

    std::vector<cv::Point2f> project(const std::vector<cv::Point3f> &points, const cv::Mat &dist) const
    {
        std::vector<cv::Point2f> out;
        cv::projectPoints(points, rvec, tvec, K, dist, out);
        return out;
    }
    cv::Mat centre() const
    {
        cv::Mat R;
        cv::Rodrigues(rvec, R);
        // The centre is the table point that maps to the camera origin: 0 = R * X + t gives X =
        // -R^-1 * t, and the inverse of a rotation is its transpose.
        return -R.t() * tvec;
    }
};

// Chessboard corners of a 12 x 10 inch target at half-inch pitch.
std::vector<cv::Point3f> boardCorners(float z = 0)
{
    // Gives 25 x 21 = 525 points, x running fastest, from (0, 0) to (12, 10). The order matters to
    // callers: image points are paired with these by index, and the first three all lie on one
    // row.
    std::vector<cv::Point3f> points;
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x <= 24; ++x)
            points.emplace_back(x * 0.5f, y * 0.5f, z);
    return points;
}

} // namespace

TEST(CameraDevice, ExposureStepsAndAbsoluteValuesConvertBothWays)
{
    // Steps outside -10..1 are clamped: -11 gives the same 8 as -10, and 5 the same 10001 as 1.
    // Near the top each step doubles the exposure, with one added: 2501, 5001, 10001.
    const std::pair<int, int> toAbsolute[] = {{-11, 8}, {-10, 8}, {-1, 2501}, {0, 5001}, {1, 10001}, {5, 10001}};
    for (auto [step, absolute] : toAbsolute)
        EXPECT_EQ(CameraDevice::exposureValueToAbsolute(step), absolute) << step;
    // An absolute value between two steps falls to the lower one: 5000 is just short of the 5001
    // of step 0 and so gives -1. Values beyond either end stay at -10 or 1, including 0, which
    // must not upset the conversion.
    const std::pair<int, int> toStep[] = {{0, -10},   {8, -10},   {10, -10},   {11, -9},  {5000, -1},
                                          {5001, 0}, {10001, 1}, {16384, 1}, {20000, 1}};
    for (auto [absolute, step] : toStep)
        EXPECT_EQ(CameraDevice::absoluteToExposureValue(absolute), step) << absolute;
}

TEST(CameraDevice, CalibrationFlagLatchesAndProjectionNeedsAllMatrices)
{
    CameraDevice camera(QSize(2592, 1944));
    EXPECT_FALSE(camera.hasValidCalibration());
    EXPECT_FALSE(camera.isCalibrated());
    // Without matrices the projection reports no error; it yields (0, 0). The vector overload
    // still writes one zero point per input point, so the output keeps the length of the input.
    EXPECT_EQ(camera.projectOntoPlane(cv::Point2f(1, 1), 0.0, true), cv::Point2f(0, 0));
    std::vector<cv::Point2f> out;
    camera.projectOntoPlane({{1, 1}, {2, 2}}, 0.0, out);
    EXPECT_EQ(out, (std::vector<cv::Point2f>{{0, 0}, {0, 0}}));

    TruthCamera truth;
    camera.m_cameraMatrix = truth.K.clone();
    camera.m_distCoeffs = truth.D.clone();
    // This query has to stand between setting and releasing the matrices: it is the only call on
    // the camera while they are filled, and so the one that can latch the flag. Afterwards
    // hasValidCalibration stays true, while isCalibrated follows the matrices as they are now.
    EXPECT_TRUE(camera.hasValidCalibration());
    camera.m_cameraMatrix.release();
    camera.m_distCoeffs.release();
    EXPECT_TRUE(camera.hasValidCalibration());
    EXPECT_FALSE(camera.isCalibrated());
}

TEST(CameraDevice, TransformPointMapsThroughHomography)
{
    const cv::Mat identity = cv::Mat::eye(3, 3, CV_64F);
    EXPECT_EQ(CameraDevice::transformPoint({3.5f, -2}, identity), cv::Point2f(3.5f, -2));
    // An empty homography gives the origin instead of an OpenCV exception.
    EXPECT_EQ(CameraDevice::transformPoint({3.5f, -2}, cv::Mat()), cv::Point2f(0, 0));
    // The bottom-right 2 makes the division by the third coordinate visible: (1, 1) maps to (3, 2,
    // 2), which is (1.5, 1) after dividing.
    const cv::Mat H = (cv::Mat_<double>(3, 3) << 2, 0, 1, 0, 2, 0, 0, 0, 2);
    EXPECT_EQ(CameraDevice::transformPoint({1, 1}, H), cv::Point2f(1.5f, 1.0f));
}

TEST(CameraDevice, RotateTurnsInQuarterTurns)
{
    CameraDevice camera(QSize(4, 2));
    const cv::Mat source = (cv::Mat_<uchar>(2, 3) << 1, 2, 3, 4, 5, 6);
    cv::Mat clockwise;
    cv::rotate(source, clockwise, cv::ROTATE_90_CLOCKWISE);
    cv::Mat counter;
    cv::rotate(source, counter, cv::ROTATE_90_COUNTERCLOCKWISE);
    // Only whole quarter turns count, taken modulo a full turn: 450 and -270 both act as 90, 360
    // changes nothing, and 89.9 is cut down to no turn instead of being rounded up to one.
    const struct
    {
        double angle;
        cv::Mat expected;
    } cases[] = {{90, clockwise}, {-90, counter}, {450, clockwise}, {360, source}, {89.9, source}, {-270, clockwise}};
    for (const auto &c : cases) {
        // Starting from a copy of the source lets the 360 and 89.9 cases pass whether rotate
        // writes the unchanged image or leaves the destination alone.
        cv::Mat destination = source.clone();
        camera.rotate(source, destination, c.angle);
        // The size is asserted first because cv::norm throws on images of different size; a
        // quarter turn makes the 2 x 3 source 3 x 2.
        ASSERT_EQ(destination.size(), c.expected.size()) << c.angle;
        EXPECT_EQ(cv::norm(destination, c.expected, cv::NORM_INF), 0) << c.angle;
    }
}

// One-view calibration against a camera of known distortion and pose: the
// chessboard corners are projected through the true camera with a tenth of
// a pixel of noise.
TEST(CameraDevice, OneViewCalibrationRecoversDistortionAndPose)
{
    TruthCamera truth;
    const std::vector<cv::Point3f> board = boardCorners();
    std::vector<cv::Point2f> image = truth.project(board, truth.D);
    // The fixed seed repeats the same noise on each run of a build, so the tolerances below do not
    // pass or fail by chance.
    std::mt19937 rng(7);
    std::normal_distribution<float> noise(0.0f, 0.1f);
    for (cv::Point2f &p : image)
        p += cv::Point2f(noise(rng), noise(rng));

    CameraDevice camera(QSize(2592, 1944));
    // Mode 1 fits distortion and pose together; mode 0 further down fits the pose alone and needs
    // the intrinsics set beforehand.
    const double rms = camera.generateCameraPose(board, image, 1);
    // Failure is reported as -1, so this must stop the test before the matrices are read with
    // at().
    ASSERT_GT(rms, 0);
    // Noise of 0.1 pixel on each axis amounts to about 0.14 pixel per point, which leaves the
    // limit at roughly twice the expected error.
    EXPECT_LT(rms, 0.3);
    EXPECT_TRUE(camera.hasValidCalibration());
    // Exact comparison is intended: the fit holds the focal length and principal point fixed, and
    // only the distortion and the pose may move. The two coefficients below are allowed 5 percent
    // of their true value.
    EXPECT_DOUBLE_EQ(camera.m_cameraMatrix.at<double>(0, 0), 2442.85714);
    EXPECT_DOUBLE_EQ(camera.m_cameraMatrix.at<double>(0, 2), 972);
    EXPECT_DOUBLE_EQ(camera.m_cameraMatrix.at<double>(1, 2), 1296);
    EXPECT_NEAR(camera.m_distCoeffs.at<double>(0), -0.12, 0.05 * 0.12);
    EXPECT_NEAR(camera.m_distCoeffs.at<double>(1), 0.05, 0.05 * 0.05);

    // The camera centre in table inches and the orientation.
    const cv::Mat centre = camera.m_pose(cv::Rect(3, 0, 1, 3));
    // The last column of m_pose holds the camera centre in table coordinates, so m_pose runs from
    // camera to table, the inverse of m_rvec and m_tvec. cameraPosition(), checked below, returns
    // the translation m_tvec and not this centre.
    EXPECT_LT(cv::norm(centre, truth.centre()), 0.02);
    EXPECT_LT(rotationAngleDegrees(camera.m_rvec, truth.rvec), 0.1);
    EXPECT_LT(cv::norm(camera.cameraPosition(), camera.m_tvec), 1e-9);

    // Pose alone from the true intrinsics.
    CameraDevice second(QSize(2592, 1944));
    second.m_cameraMatrix = truth.K.clone();
    second.m_distCoeffs = truth.D.clone();
    const double rms0 = second.generateCameraPose(board, image, 0);
    EXPECT_GT(rms0, 0);
    EXPECT_LT(rms0, 0.3);
    // RANSAC keeps the pose of a minimal sample refined on its inliers: looser.
    EXPECT_LT(cv::norm(second.m_pose(cv::Rect(3, 0, 1, 3)), truth.centre()), 0.05);

    // Projection back onto the raw image.
    const cv::Point2f p = camera.projectOntoPlane(cv::Point2f(6, 5), 0.0, true);
    const cv::Point2f q = truth.project({cv::Point3f(6, 5, 0)}, truth.D).front();
    EXPECT_LT(cv::norm(p - q), 0.3);
}

TEST(CameraDevice, DegenerateFitsGiveMinusOneNeverNaN)
{
    TruthCamera truth;
    const std::vector<cv::Point3f> board = boardCorners();
    const std::vector<cv::Point2f> image = truth.project(board, truth.D);
    std::vector<cv::Point3f> line;
    std::vector<cv::Point2f> lineImage;
    for (int i = 0; i < 20; ++i) {
        line.emplace_back(float(i), float(i), 0.0f);
        lineImage.emplace_back(100.0f + i * 10, 100.0f + i * 10);
    }
    // Each entry is a fit that lacks usable input: too few points, lists of 525 and 10 that cannot
    // be paired, points on one line, or mode 0 without a camera matrix.
    const struct
    {
        const char *name;
        std::vector<cv::Point3f> objects;
        std::vector<cv::Point2f> images;
        int mode;
    } cases[] = {
        {"no points", {}, {}, 1},
        {"three points", {board.begin(), board.begin() + 3}, {image.begin(), image.begin() + 3}, 1},
        {"mismatched", board, {image.begin(), image.begin() + 10}, 1},
        {"collinear", line, lineImage, 1},
        {"no intrinsics for a pose", board, image, 0},
    };
    for (const auto &c : cases) {
        // A new camera for each case keeps matrices from an earlier fit from reaching the next;
        // the last case depends on having none.
        CameraDevice camera(QSize(2592, 1944));
        const double result = camera.generateCameraPose(c.objects, c.images, c.mode);
        EXPECT_FALSE(std::isnan(result)) << c.name;
        // Either outcome is accepted, a refusal with -1 or a real error of zero or more, but a fit
        // that claims success must leave a finite pose.
        EXPECT_TRUE(result == -1 || result >= 0) << c.name;
        if (result >= 0)
            EXPECT_TRUE(cv::checkRange(camera.m_pose)) << c.name;
    }
    CameraDevice camera(QSize(2592, 1944));
    EXPECT_EQ(camera.computeReprojectionError({}, {}), -1);
    EXPECT_EQ(camera.generateCameraPose(board, image, 2), -1); // no extrinsics to rebuild the pose from
    std::vector<float> perView;
    EXPECT_EQ(camera.computeReprojectionErrors({{}}, {{}}, perView), -1);
}

// A table of w x h inches at 95 pixels per inch, in squares of random colours.
static cv::Mat texturedTable(double w, double h, int seed)
{
    // Squares of 19 pixels are 0.2 inch wide, so a small shift in the composed frame shows up as a
    // colour difference. The same seed gives the same table, and red is fixed at 90 while blue and
    // green vary.
    cv::Mat table(int(h * 95), int(w * 95), CV_8UC3);
    cv::RNG rng{uint64(seed)};
    for (int y = 0; y < table.rows; y += 19)
        for (int x = 0; x < table.cols; x += 19)
            cv::rectangle(table, cv::Rect(x, y, 19, 19), cv::Scalar(rng.uniform(0, 255), rng.uniform(0, 255), 90),
                          cv::FILLED);
    return table;
}

// The overhead frame: two door cameras look at a textured table; the frame
// composed from their undistorted, warped images shows the texture at 95
// pixels per inch.
TEST(VisionWorkerComposition, DoorImagesComposeIntoTableView)
{
    const double w = 24, h = 12;
    const cv::Mat table = texturedTable(w, h, 3);

    auto makeCamera = [&](double centreX) {
        auto *camera = new CameraDevice(QSize(2592, 1944));
        camera->m_cameraMatrix = (cv::Mat_<double>(3, 3) << 1800, 0, 1296, 0, 1800, 972, 0, 0, 1);
        camera->m_distCoeffs = cv::Mat::zeros(5, 1, CV_64F);
        camera->m_rvec = (cv::Mat_<double>(3, 1) << 0, 0, 0);
        // Looking straight down at (centreX, 6) from 10 inches.
        camera->m_tvec = (cv::Mat_<double>(3, 1) << -centreX, -6, 10);
        return camera;
    };
    std::unique_ptr<CameraDevice> left(makeCamera(6)), right(makeCamera(18));
    auto render = [&](CameraDevice *camera) {
        // Four corner pairs fix the whole warp because the table is flat and these lenses have no
        // distortion. The corners are divided by 95 to get inches, and may project outside the raw
        // image.
        std::vector<cv::Point2f> canvas{{0, 0}, {float(table.cols), 0}, {float(table.cols), float(table.rows)},
                                        {0, float(table.rows)}};
        std::vector<cv::Point2f> image;
        for (const cv::Point2f &c : canvas)
            image.push_back(camera->projectOntoPlane(c / 95.0f, 0.0, false));
        cv::Mat out;
        cv::warpPerspective(table, out, cv::getPerspectiveTransform(canvas, image), cv::Size(2592, 1944));
        return out;
    };

    const bool advanced = false;
    VisionWorker worker(advanced);
    worker.nextDoorFrame(left.get(), right.get(), QSizeF(w, h));
    const cv::Mat frame = worker.composeDoorImages(left.get(), right.get(), render(left.get()), render(right.get()));
    // The frame is the table size times 95: 12 * 95 = 1140 rows and 24 * 95 = 2280 columns.
    ASSERT_EQ(frame.rows, 1140);
    ASSERT_EQ(frame.cols, 2280);
    // Inside each camera's view the frame reproduces the table.
    for (const cv::Rect area : {cv::Rect(200, 300, 600, 500), cv::Rect(1500, 300, 600, 500), cv::Rect(1000, 300, 280, 500)}) {
        cv::Mat diff;
        cv::absdiff(frame(area), table(area), diff);
        EXPECT_LT(cv::mean(diff)[0], 12.0) << area;
    }

    // Without a camera matrix the raw images stand side by side.
    std::unique_ptr<CameraDevice> bare(new CameraDevice(QSize(640, 480)));
    const cv::Mat a(480, 640, CV_8UC3, cv::Scalar(10, 20, 30)), b(600, 800, CV_8UC3, cv::Scalar(40, 50, 60));
    // One camera without a matrix is enough for this fallback, though the right one is calibrated.
    // The result is 640 + 800 = 1440 wide and as tall as the taller image; the space under the
    // shorter one stays black.
    const cv::Mat sideBySide = worker.composeDoorImages(bare.get(), right.get(), a, b);
    ASSERT_EQ(sideBySide.size(), cv::Size(1440, 600));
    EXPECT_EQ(sideBySide.at<cv::Vec3b>(479, 639), cv::Vec3b(10, 20, 30));
    EXPECT_EQ(sideBySide.at<cv::Vec3b>(599, 639), cv::Vec3b(0, 0, 0));
    EXPECT_EQ(sideBySide.at<cv::Vec3b>(599, 640), cv::Vec3b(40, 50, 60));
}

// The same with tilted cameras whose lenses distort, the raw images made by
// tracing each pixel's ray to the table with OpenCV's own undistortion: the
// frame still shows each table point where it lies.
TEST(VisionWorkerComposition, DistortedTiltedDoorImagesComposeIntoTableView)
{
    const double w = 24, h = 10;
    const cv::Mat table = texturedTable(w, h, 5);
    const cv::Mat K = (cv::Mat_<double>(3, 3) << 900, 0, 648, 0, 905, 486, 0, 0, 1);
    const cv::Mat D = (cv::Mat_<double>(5, 1) << -0.15, 0.04, 0.001, -0.0005, 0);
    const cv::Size raw(1296, 972);

    auto makeCamera = [&](double centreX, const cv::Vec3d &r) {
        auto *camera = new CameraDevice(QSize(raw.width, raw.height));
        camera->m_cameraMatrix = K.clone();
        camera->m_distCoeffs = D.clone();
        camera->m_rvec = cv::Mat(r).clone();
        cv::Mat R;
        cv::Rodrigues(camera->m_rvec, R);
        const cv::Mat centre = (cv::Mat_<double>(3, 1) << centreX, 5, -12);
        // Placing the camera by its centre and deriving the translation keeps it 12 inches from
        // the table at the chosen point, whatever the tilt.
        camera->m_tvec = -R * centre;
        return camera;
    };
    // What the camera sees: every pixel's ray, undistorted by OpenCV, traced
    // to the table.
    auto render = [&](CameraDevice *camera) {
        std::vector<cv::Point2f> pixels;
        // Pixels are listed row by row, so index i here is also the single index into the
        // continuous maps filled below.
        for (int v = 0; v < raw.height; ++v)
            for (int u = 0; u < raw.width; ++u)
                pixels.emplace_back(float(u), float(v));
        std::vector<cv::Point2f> normalised;
        cv::undistortPoints(pixels, normalised, K, D);
        cv::Mat R;
        cv::Rodrigues(camera->m_rvec, R);
        const cv::Mat Rt = R.t(), C = -Rt * camera->m_tvec;
        cv::Mat mapX(raw, CV_32F), mapY(raw, CV_32F);
        for (size_t i = 0; i < normalised.size(); ++i) {
            const cv::Mat d = Rt * (cv::Mat_<double>(3, 1) << normalised[i].x, normalised[i].y, 1);
            // The ray C + s * d meets the table where z is 0, hence s = -C.z / d.z; with C.z = -12
            // and an untilted central ray, s is 12. The hit point times 95 is the table pixel to
            // sample, and rays that miss the table come out black.
            const double s = -C.at<double>(2) / d.at<double>(2);
            mapX.at<float>(int(i)) = float((C.at<double>(0) + s * d.at<double>(0)) * 95);
            mapY.at<float>(int(i)) = float((C.at<double>(1) + s * d.at<double>(1)) * 95);
        }
        cv::Mat out;
        cv::remap(table, out, mapX, mapY, cv::INTER_LINEAR, cv::BORDER_CONSTANT);
        return out;
    };
    std::unique_ptr<CameraDevice> left(makeCamera(6, {0.03, -0.02, 0.01})),
        right(makeCamera(18, {-0.02, 0.025, -0.015}));

    const bool advanced = false;
    VisionWorker worker(advanced);
    worker.nextDoorFrame(left.get(), right.get(), QSizeF(w, h));
    const cv::Mat frame = worker.composeDoorImages(left.get(), right.get(), render(left.get()), render(right.get()));
    ASSERT_EQ(frame.size(), table.size());
    for (const cv::Rect area : {cv::Rect(150, 150, 700, 600), cv::Rect(1430, 150, 700, 600)}) {
        cv::Mat diff;
        cv::absdiff(frame(area), table(area), diff);
        EXPECT_LT(cv::mean(diff)[0], 12.0) << area;
    }
}

TEST(CameraDevice, DrawImageRegionsFollowTheWarpedLeftEdge)
{
    auto *camera = new CameraDevice(QSize(2592, 1944));
    std::unique_ptr<CameraDevice> owner(camera);
    camera->m_cameraMatrix = (cv::Mat_<double>(3, 3) << 1800, 0, 1296, 0, 1800, 972, 0, 0, 1);
    camera->m_distCoeffs = cv::Mat::zeros(5, 1, CV_64F);
    camera->m_rvec = cv::Mat::zeros(3, 1, CV_64F);
    camera->m_tvec = (cv::Mat_<double>(3, 1) << -6, -6, 10);
    cv::Mat canvas = cv::Mat::zeros(1140, 2280, CV_8UC3);
    cv::Rect region;
    const cv::Mat image(1944, 2592, CV_8UC3, cv::Scalar(255, 255, 255));
    camera->drawImage(canvas, image, {{0, 0}, {12, 0}, {12, 12}, {0, 12}}, region, 0.0, 95, 0.0);
    // The polygon ends at 12 inches, column 1140, yet the region reaches 175 columns further, to
    // 1315. The right-hand region below mirrors it, starting 175 columns before the shared edge at
    // 965 and ending at 2280.
    EXPECT_EQ(region, cv::Rect(0, 0, 1315, 1140));
    camera->m_tvec = (cv::Mat_<double>(3, 1) << -18, -6, 10);
    camera->drawImage(canvas, image, {{12, 0}, {24, 0}, {24, 12}, {12, 12}}, region, 0.0, 95, 0.0);
    EXPECT_EQ(region, cv::Rect(965, 0, 1315, 1140));
    // A polygon of three points fails inside and leaves the region alone.
    cv::Rect untouched(1, 2, 3, 4);
    camera->drawImage(canvas, image, {{0, 0}, {1, 0}, {1, 1}}, untouched, 0.0, 95, 0.0);
    EXPECT_EQ(untouched, cv::Rect(1, 2, 3, 4));
}
