// The classic hunt against the fake camera system: the test plays the
// carriage camera, rendering each requested picture from the carriage
// position the routine drove to, with marks at known table positions.
#include "common/vision/camerarpc.h"
#include "common/vision/hunting/huntingroutineclassic.h"
#include "common/vision/vision-system/visionsystemhuntingroutinereceiver_i.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/imagedata_cvmat.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include "tests/common/vision/fakecamerasystem.h"
#include "tests/common/vision/recordinghuntingreceiver.h"
#include "tests/support/eventually.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <opencv2/calib3d.hpp>

#include <cfloat>
#include <cmath>
#include <mutex>
#include <sstream>

namespace {

// Counts the colour pictures the routine passes on for display. The expired pointer given to the
// base means there is no vision system behind it.
class CountingImageReceiver : public VisionSystemImageReceiver
{
public:
    CountingImageReceiver()
        : VisionSystemImageReceiver(std::weak_ptr<VisionSystem>())
    {
    }
    bool enqueueImage(const cv::Mat &image) override
    {
        if (image.type() == CV_8UC3 && !image.empty())
            ++images;
        return true;
    }
    // Atomic because the hunt goes on after beginHunting() has returned, so pictures may be
    // counted while the test thread runs.
    std::atomic<int> images{0};
};

// The carriage camera: looking straight down from 10 units above the table,
// 80 pixels per unit, principal point off the pixel grid.
const cv::Matx33d kCamera(800, 0, 321.7, 0, 800, 242.4, 0, 0, 1);
const cv::Vec3d kRvec(0, 0, 0);
const cv::Vec3d kTvec(0, 0, 10);
constexpr double kRadius = 0.15; // 12 pixels
constexpr double kTolerance = 0.2 / 80.0; // 0.2 pixel on the table

// A picture taken with the carriage at position: dark discs with exact
// anti-aliased edges at the marks' projections.
cv::Mat renderPicture(const cv::Point2d &position, const std::vector<cv::Point2d> &marks)
{
    cv::Mat image(480, 640, CV_8UC3, cv::Scalar(225, 225, 225));
    for (const cv::Point2d &mark : marks) {
        // The camera travels with the carriage, so a mark is placed relative to it. A mark right
        // under the carriage projects to (321.7, 242.4), and one that is 1 unit further along x to
        // 80 pixels more.
        std::vector<cv::Point3d> object{{mark.x - position.x, mark.y - position.y, 0}};
        std::vector<cv::Point2d> pixels;
        cv::projectPoints(object, kRvec, kTvec, kCamera, cv::noArray(), pixels);
        const cv::Point2d c = pixels[0];
        const double r = kRadius * 800 / 10;
        // The box is 2 pixels wider than the radius of 12 on each side, so that the soft edge
        // isn't cut off.
        for (int y = int(c.y - r - 2); y <= int(c.y + r + 2); ++y) {
            for (int x = int(c.x - r - 2); x <= int(c.x + r + 2); ++x) {
                // Marks partly or wholly outside the picture are clipped; one that is 10 units
                // away would lie 800 pixels off.
                if (x < 0 || y < 0 || x >= image.cols || y >= image.rows)
                    continue;
                // Cover is 1 up to half a pixel inside the edge, one half on it and 0 from half a
                // pixel outside, which keeps the disc's centre exact to fractions of a pixel.
                const double cover = std::clamp(r - std::hypot(x - c.x, y - c.y) + 0.5, 0.0, 1.0);
                const auto v = uchar(std::lround(225 - 195 * cover));
                image.at<cv::Vec3b>(y, x) = cv::Vec3b(v, v, v);
            }
        }
    }
    return image;
}

std::string writeFile(const QTemporaryDir &dir, const char *name, const std::string &text)
{
    const std::string path = dir.filePath(name).toStdString();
    FILE *f = std::fopen(path.c_str(), "w");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}

// Gives either the pose or the lens of the carriage camera as YAML; the keys end in the camera's
// id, "carriage-0". A test can pass a different lens here, while renderPicture() keeps using
// kCamera.
std::string calibrationText(bool pose, const cv::Matx33d &camera = kCamera)
{
    cv::FileStorage fs(".yml", cv::FileStorage::WRITE | cv::FileStorage::MEMORY);
    if (pose) {
        fs << "rveccarriage-0" << cv::Mat(kRvec);
        fs << "tveccarriage-0" << cv::Mat(kTvec);
    } else {
        fs << "camMatcarriage-0" << cv::Mat(camera);
        // No distortion, in step with renderPicture(), which projects without any.
        fs << "distCoeffscarriage-0" << cv::Mat::zeros(1, 5, CV_64F);
    }
    return fs.releaseAndGetString();
}

// One hunt with all it needs: the fake camera system, the connections to it, the receivers and the
// routine. The order of the members matters: dir has to exist before fake, whose settings name
// files in it, and it is removed only after the fake has gone.
struct Hunt
{
    QTemporaryDir dir;
    FakeCameraSystem fake;
    std::shared_ptr<CameraRPC> rpc;
    std::shared_ptr<ImageRelay> relay;
    std::shared_ptr<CountingImageReceiver> images = std::make_shared<CountingImageReceiver>();
    std::shared_ptr<RecordingHuntingReceiver> receiver = std::make_shared<RecordingHuntingReceiver>();
    std::shared_ptr<HuntingRoutineClassic> routine = std::make_shared<HuntingRoutineClassic>();
    bool initialised = false;

    // The calibration files are written while the settings are put together, because the fake
    // starts its process in its constructor and is given their paths there.
    explicit Hunt(std::vector<std::string> settings = {}, const cv::Matx33d &camera = kCamera)
        : fake([&] {
            settings.push_back("calibFile=" + writeFile(dir, "calib.yml", calibrationText(false, camera)));
            settings.push_back("cameraFile=" + writeFile(dir, "pose.yml", calibrationText(true)));
            return settings;
        }())
    {
        // Without a running fake there are no ports to connect to; initialised stays false, and
        // the tests assert on it before they hunt.
        if (!fake.started())
            return;
        rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
        relay = std::make_shared<ImageRelay>(nullptr, "127.0.0.1", fake.transportPort());
        initialised = routine->init(rpc, relay, receiver);
        routine->setImageReceiver(images);
    }

    // Answers each picture request until the hunt reports.
    void playCamera(const std::vector<cv::Point2d> &marks)
    {
        // The deadline keeps a hunt that never reports from blocking the test run; the result is
        // then still empty and the caller's check fails.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (receiver->result().empty() && std::chrono::steady_clock::now() < end) {
            // The short wait lets the loop look at the result again, since a hunt that has ended
            // asks for no more pictures.
            if (!fake.waitFor("CALL getImages", std::chrono::milliseconds(100)))
                continue;
            // Reading stops at the picture request, so the last move in the log is the one that
            // came before it. The text "CALL gotoPoint " has 15 characters, and the two
            // coordinates follow.
            std::istringstream in(fake.last("CALL gotoPoint ").substr(15));
            cv::Point2d position;
            in >> position.x >> position.y;
            routine->enqueueImage(ImageData_Wrapper(
                std::make_shared<ImageData_CVMat>(renderPicture(position, marks), 0, 0, 0), ImageMetadata()));
        }
    }
};

// Job points: the marks seen from the job's frame, turned by 3 degrees and
// shifted.
cv::Point2f jobPoint(const cv::Point2d &mark)
{
    // The fit has to undo this: turning a job point by +3 degrees and adding (0.75, -0.4) gives
    // the mark on the table.
    const double a = -3 * CV_PI / 180;
    const cv::Point2d p = mark - cv::Point2d(0.75, -0.4);
    return cv::Point2f(float(std::cos(a) * p.x - std::sin(a) * p.y), float(std::sin(a) * p.x + std::cos(a) * p.y));
}

// The transform holds two rows of three numbers, each row being two factors and a shift. The
// tolerance is 0.0025 table units per axis.
void expectMapsOnto(const VisionSystemHuntingRoutineReceiver_I::Transform &t, const cv::Point2f &from,
                    const cv::Point2d &to)
{
    EXPECT_NEAR(t[0] * from.x + t[1] * from.y + t[2], to.x, kTolerance);
    EXPECT_NEAR(t[3] * from.x + t[4] * from.y + t[5], to.y, kTolerance);
}

// A picture shows 8 by 6 units of the table. The marks are further apart than a centred picture
// reaches in at least one direction, so each picture near a mark shows that mark alone.
const std::vector<cv::Point2d> kMarks{{2.0, 1.5}, {12.3, 1.2}, {7.1, 9.7}};

TEST(HuntingRoutineClassic, CentresEachMarkAndFitsTheJobOntoTheTable)
{
    Hunt hunt;
    ASSERT_TRUE(hunt.initialised);
    std::vector<cv::Point2f> guesses, job;
    // The largest error, 0.6, moves the disc 48 pixels off-centre, which still leaves it well
    // inside the picture.
    const cv::Point2d errors[] = {{0.3, -0.2}, {-0.45, 0.1}, {0.05, 0.6}};
    for (size_t i = 0; i < kMarks.size(); ++i) {
        guesses.push_back(cv::Point2f(kMarks[i] + errors[i]));
        job.push_back(jobPoint(kMarks[i]));
    }
    hunt.routine->beginHunting(7, guesses, job, 1.0, 1.0, kRadius);
    // No picture has been delivered yet, so the hunt can't have ended at this point.
    EXPECT_TRUE(hunt.routine->isHunting());
    hunt.playCamera(kMarks);
    ASSERT_EQ(hunt.receiver->result(), "completed");
    EXPECT_FALSE(hunt.routine->isHunting());
    EXPECT_EQ(hunt.receiver->completedJob, 7);
    for (size_t i = 0; i < kMarks.size(); ++i)
        expectMapsOnto(hunt.receiver->transform, job[i], kMarks[i]);
    // Each mark: a picture off-centre, then pictures until a move is below
    // the limit; every picture is shown.
    const int pictures = hunt.fake.count("CALL getImages 21 1");
    // At least two pictures for each of three marks make 6; the upper bound allows 11 for each.
    EXPECT_GE(pictures, 6);
    EXPECT_LE(pictures, 3 * 11);
    EXPECT_EQ(hunt.images->images.load(), pictures);
    // The mode is switched to 2 once for the whole hunt, not for each mark, and is back at 1 when
    // the hunt has ended.
    EXPECT_EQ(hunt.fake.last("CALL setStreamingMode"), "CALL setStreamingMode 1");
    EXPECT_EQ(hunt.fake.count("CALL setStreamingMode 2"), 1);
    EXPECT_EQ(hunt.fake.count("CALL setAutoExposure carriage-0 True"), 1);
}

TEST(HuntingRoutineClassic, AMarkNotSeenIsDroppedNeverTakenAsFound)
{
    Hunt hunt;
    ASSERT_TRUE(hunt.initialised);
    // The second guess lies on bare table: no circle, the (-FLT_MAX) marker
    // must not become a measured mark.
    const std::vector<cv::Point2f> guesses{cv::Point2f(kMarks[0]), {30, 30}, cv::Point2f(kMarks[2])};
    const std::vector<cv::Point2f> job{jobPoint(kMarks[0]), jobPoint({30, 30}), jobPoint(kMarks[2])};
    hunt.routine->beginHunting(8, guesses, job, 1.0, 1.0, kRadius);
    hunt.playCamera(kMarks);
    // Two pairs are enough for a turn, a scale and a shift, so the hunt still completes. The
    // unseen mark's job point has to be dropped along with it, or the remaining pairs would be
    // matched wrongly.
    ASSERT_EQ(hunt.receiver->result(), "completed");
    expectMapsOnto(hunt.receiver->transform, job[0], kMarks[0]);
    expectMapsOnto(hunt.receiver->transform, job[2], kMarks[2]);
}

// One way for a hunt to fail: its input, the reason to be reported and the exact number of
// pictures asked for until then.
struct FailureRow
{
    const char *name;
    std::vector<cv::Point2f> guesses;
    std::vector<cv::Point2f> job;
    HuntFailure::Reason reason;
    int pictures;
};

class HuntFailureCase : public testing::TestWithParam<FailureRow>
{
};

TEST_P(HuntFailureCase, EndsWithItsReason)
{
    const FailureRow &row = GetParam();
    Hunt hunt;
    ASSERT_TRUE(hunt.initialised);
    hunt.routine->beginHunting(9, row.guesses, row.job, 1.0, 1.0, kRadius);
    hunt.playCamera(kMarks);
    ASSERT_EQ(hunt.receiver->result(), "failed");
    EXPECT_EQ(hunt.receiver->reason, row.reason);
    EXPECT_FALSE(hunt.routine->isHunting());
    // The count shows how far the hunt got. With 0 it ended before the first picture; with 2 each
    // guess was photographed once, since a guess that is already centred needs no second picture.
    EXPECT_EQ(hunt.fake.count("CALL getImages"), row.pictures);
    // The streaming mode ends at 1 after a failure as well, even when there was nothing to hunt.
    EXPECT_EQ(hunt.fake.last("CALL setStreamingMode"), "CALL setStreamingMode 1");
}

// Each row's name becomes part of a test name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hunts, HuntFailureCase,
    testing::Values(FailureRow{"NothingToHunt", {}, {}, HuntFailure::NotEnoughFound, 0},
                    FailureRow{"NoGuessesForTheJob", {}, {{1, 1}}, HuntFailure::InputOutputMismatch, 0},
                    // Every guess is still hunted before the lengths are compared.
                    FailureRow{"MoreJobPointsThanGuesses",
                               {cv::Point2f(2.0f, 1.5f), cv::Point2f(12.3f, 1.2f)},
                               {{1, 1}, {2, 2}, {3, 3}},
                               HuntFailure::InputOutputMismatch,
                               2},
                    FailureRow{"OnlyOneMarkSeen",
                               {cv::Point2f(2.0f, 1.5f), {30, 30}},
                               {{1, 1}, {2, 2}},
                               HuntFailure::NotEnoughFound,
                               2}),
    [](const testing::TestParamInfo<FailureRow> &info) { return std::string(info.param.name); });

TEST(HuntingRoutineClassic, CancelWhileWaitingForAPictureEndsTheHuntAsCancelled)
{
    Hunt hunt;
    ASSERT_TRUE(hunt.initialised);
    hunt.routine->beginHunting(3, {cv::Point2f(kMarks[0]), cv::Point2f(kMarks[1])},
                               {jobPoint(kMarks[0]), jobPoint(kMarks[1])}, 1.0, 1.0, kRadius);
    // No picture is ever sent in this test before the cancel, so once the request is seen the hunt
    // is held up waiting for its answer.
    ASSERT_TRUE(hunt.fake.waitFor("CALL getImages"));
    // A new hunt ends the running one before it starts. That one was ended
    // by the vision system before it asked for the new one: its end is not
    // told, for it would be taken for the end of the new hunt.
    hunt.routine->beginHunting(4, {cv::Point2f(kMarks[0])}, {jobPoint(kMarks[0])}, 1.0, 1.0, kRadius);
    EXPECT_EQ(hunt.receiver->reports(), size_t(0));
    // The search goes on behind the first hunt's request, so this one is from the second hunt.
    ASSERT_TRUE(hunt.fake.waitFor("CALL getImages"));
    hunt.routine->cancelHunting(false);
    // The end is reported from the running hunt, not necessarily before cancelHunting() returns,
    // so the test polls for up to 10 seconds.
    ASSERT_EVENTUALLY_EQ(hunt.receiver->reports(), size_t(1), 10000);
    EXPECT_EQ(hunt.receiver->result(), "canceled");
    EXPECT_FALSE(hunt.routine->isHunting());
    // Searched for behind the second hunt's request, so it is the mode set after that hunt began
    // waiting and not one left from the first.
    ASSERT_TRUE(hunt.fake.waitFor("CALL setStreamingMode 1"));
    // A picture that comes late changes nothing.
    hunt.routine->enqueueImage(ImageData_Wrapper(
        std::make_shared<ImageData_CVMat>(renderPicture({2.0, 1.5}, kMarks), 0, 0, 0), ImageMetadata()));
    // A second report would mean that the late picture had revived or ended the hunt once more.
    EXPECT_EQ(hunt.receiver->reports(), size_t(1));
}

TEST(HuntingRoutineClassic, WithoutACarriageCameraInitFailsAndAHuntReportsUnknown)
{
    // The fake itself runs and still gets both calibration files; only the carriage camera is
    // missing.
    Hunt hunt({"carriage=0"});
    ASSERT_TRUE(hunt.fake.started());
    EXPECT_FALSE(hunt.initialised);
    EXPECT_EQ(hunt.fake.count("CALL readCameraSpecificFile"), 0);
    // A hunt on a routine that failed to initialise must still report an end, or whoever asked for
    // it would wait forever.
    hunt.routine->beginHunting(1, {{1, 1}, {2, 2}}, {{1, 1}, {2, 2}}, 1.0, 1.0, kRadius);
    ASSERT_EVENTUALLY_EQ(hunt.receiver->result(), std::string("failed"), 10000);
    EXPECT_EQ(hunt.receiver->reason, HuntFailure::Unknown);
    EXPECT_EQ(hunt.fake.count("CALL gotoPoint"), 0);
}

// The camera system keeps a damaged calibration of the carriage camera: the
// hunt fails before the carriage moves instead of driving it to positions
// worked out from it.
TEST(HuntingRoutineClassic, ADamagedCarriageCalibrationFailsBeforeTheCarriageMoves)
{
    // Each case spoils the lens only; the pose stays valid. Neither a NaN, a zero focal length nor
    // an infinite centre can turn a pixel into a usable table position.
    const struct
    {
        const char *name;
        cv::Matx33d camera;
    } cases[] = {
        {"not-a-number focal length", cv::Matx33d(NAN, 0, 321.7, 0, 800, 242.4, 0, 0, 1)},
        {"no focal length", cv::Matx33d(0, 0, 321.7, 0, 0, 242.4, 0, 0, 1)},
        {"infinite principal point", cv::Matx33d(800, 0, INFINITY, 0, 800, 242.4, 0, 0, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fake and routine for each case, so that no calibration or log line carries over.
        Hunt hunt({}, c.camera);
        // The damaged lens doesn't stop init(); it is the hunt that has to refuse it.
        ASSERT_TRUE(hunt.initialised);
        hunt.routine->beginHunting(2, {cv::Point2f(kMarks[0]), cv::Point2f(kMarks[1])},
                                   {jobPoint(kMarks[0]), jobPoint(kMarks[1])}, 1.0, 1.0, kRadius);
        // The camera would answer if asked, so the failure can't come from a picture that was
        // never delivered.
        hunt.playCamera(kMarks);
        ASSERT_EQ(hunt.receiver->result(), "failed");
        EXPECT_EQ(hunt.receiver->reason, HuntFailure::Unknown);
        EXPECT_EQ(hunt.fake.count("CALL gotoPoint"), 0);
    }
}

TEST(HuntingRoutineClassic, RemoveUnfoundPointsKeepsOrderAndChecksLengths)
{
    // Entries belong together by index. The miss marker at index 1 and the NaN at index 3 take (2,
    // 2) and (4, 4) out of the job list too, and the rest keep their order.
    std::vector<cv::Point2f> job{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    std::vector<cv::Point2f> measured{{5, 5}, {-FLT_MAX, -FLT_MAX}, {7, 7}, {NAN, 1}};
    ASSERT_TRUE(HuntingRoutineClassic::removeUnfoundPoints(job, measured));
    EXPECT_EQ(job, (std::vector<cv::Point2f>{{1, 1}, {3, 3}}));
    EXPECT_EQ(measured, (std::vector<cv::Point2f>{{5, 5}, {7, 7}}));
    std::vector<cv::Point2f> shorter{{5, 5}};
    // The job list now has two points against one measured, and without equal lengths the pairs
    // can't be told, so the call returns false.
    EXPECT_FALSE(HuntingRoutineClassic::removeUnfoundPoints(job, shorter));
}

} // namespace
