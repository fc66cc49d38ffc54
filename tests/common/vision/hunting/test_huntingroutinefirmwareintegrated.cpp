// The firmware-integrated hunt against the fake camera system's vision jobs.
#include "common/vision/camerarpc.h"
#include "common/vision/hunting/huntingroutinefirmwareintegrated.h"
#include "common/vision/vision-system/visionsystemhuntingroutinereceiver_i.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/imagerelay.h"

#include "tests/common/vision/fakecamerasystem.h"
#include "tests/common/vision/recordinghuntingreceiver.h"
#include "tests/support/eventually.h"

#include <gtest/gtest.h>

#include <array>
#include <mutex>

namespace {

struct Hunt
{
    FakeCameraSystem fake;
    std::shared_ptr<CameraRPC> rpc;
    std::shared_ptr<ImageRelay> relay;
    std::shared_ptr<VisionSystemImageReceiver> images =
        std::make_shared<VisionSystemImageReceiver>(std::weak_ptr<VisionSystem>());
    std::shared_ptr<RecordingHuntingReceiver> receiver = std::make_shared<RecordingHuntingReceiver>();
    std::shared_ptr<HuntingRoutineFirmwareIntegrated> routine;

    explicit Hunt(const std::vector<std::string> &settings)
        : fake(settings)
    {
        if (!fake.started())
            return;
        rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
        relay = std::make_shared<ImageRelay>(nullptr, "127.0.0.1", fake.transportPort());
        routine = std::make_shared<HuntingRoutineFirmwareIntegrated>(rpc, relay, images, receiver);
    }

    void begin() { routine->beginHunting(5, {{1, 1}, {2, 2}}, {{3, 3}, {4, 4}}, 100, 200, 0.125); }
};

struct EndRow
{
    const char *name;
    int status;
    int error;
    const char *outcome;
    HuntFailure::Reason reason;
};

class VisionJobEnd : public testing::TestWithParam<EndRow>
{
};

TEST_P(VisionJobEnd, IsReportedOnce)
{
    const EndRow &row = GetParam();
    Hunt hunt({"jobStatus=" + std::to_string(row.status), "jobError=" + std::to_string(row.error)});
    ASSERT_TRUE(hunt.routine);
    hunt.begin();
    ASSERT_TRUE(hunt.fake.waitFor("CALL startVisionJob 2 2 0.125"));
    ASSERT_EVENTUALLY(!hunt.receiver->result().empty(), 20000);
    EXPECT_EQ(hunt.receiver->result(), row.outcome);
    EXPECT_FALSE(hunt.routine->isHunting());
    if (std::string(row.outcome) == "failed")
        EXPECT_EQ(hunt.receiver->reason, row.reason);
    if (std::string(row.outcome) == "completed") {
        EXPECT_EQ(hunt.receiver->completedJob, 5);
        const auto &m = hunt.receiver->transform;
        EXPECT_EQ(m[0], 1.0);
        EXPECT_EQ(m[2], 200.0);
        EXPECT_EQ(m[4], 1.0);
        EXPECT_EQ(m[5], 600.0);
        EXPECT_EQ(m[8], 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Statuses, VisionJobEnd,
    testing::Values(EndRow{"Finished", 2, 0, "completed", HuntFailure::Unknown},
                    EndRow{"Cancelled", 3, 0, "canceled", HuntFailure::Unknown},
                    EndRow{"PointNotFound", 4, 4, "failed", HuntFailure::FirmwarePointNotFound},
                    EndRow{"InvalidJobIdError", 4, 6, "failed", HuntFailure::FirmwareGenericError},
                    EndRow{"ErrorWithoutError", 4, 0, "failed", HuntFailure::Unknown},
                    // An unknown id ends the hunt with a report, never silently.
                    EndRow{"InvalidId", 0, 0, "failed", HuntFailure::Unknown}),
    [](const testing::TestParamInfo<EndRow> &info) { return std::string(info.param.name); });

struct PlacementRow
{
    const char *name;
    const char *affine;                  // m11 ... m33 from the camera system, translation in inches
    std::array<double, 9> placement;     // what the vision system receives (resolutions 100 and 200)
};

class HuntPlacement : public testing::TestWithParam<PlacementRow>
{
};

// Only the translation goes from inches into drawing units; the linear part
// and the perspective row reach the placement as the camera system found them.
TEST_P(HuntPlacement, ScalesOnlyTheTranslation)
{
    const PlacementRow &row = GetParam();
    Hunt hunt({"jobStatus=2", std::string("affine=") + row.affine});
    ASSERT_TRUE(hunt.routine);
    hunt.begin();
    ASSERT_EVENTUALLY(!hunt.receiver->result().empty(), 20000);
    ASSERT_EQ(hunt.receiver->result(), "completed");
    const auto &m = hunt.receiver->transform;
    for (size_t i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(m[i], row.placement[i]) << "entry " << i;
    // Applied to a point of the drawing (drawing units), as the job is placed.
    const double x = 250, y = 400, w = m[6] * x + m[7] * y + m[8];
    const double px = (m[0] * x + m[1] * y + m[2]) / w, py = (m[3] * x + m[4] * y + m[5]) / w;
    if (std::string(row.name) == "Identity") {
        EXPECT_DOUBLE_EQ(px, x);
        EXPECT_DOUBLE_EQ(py, y);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Results, HuntPlacement,
    testing::Values(PlacementRow{"Identity", "1,0,0,0,1,0,0,0,1", {1, 0, 0, 0, 1, 0, 0, 0, 1}},
                    // Turned by about 30 degrees, stretched 1 %, sheared a little, moved.
                    PlacementRow{"RotatedAndScaled",
                                 "0.8747,-0.505,0.5,0.505,0.8747,-0.25,0,0,1",
                                 {0.8747, -0.505, 50, 0.505, 0.8747, -50, 0, 0, 1}},
                    PlacementRow{"PerspectiveRowUnchanged", "1.25,0.125,1,-0.25,0.75,2,0.001,0.002,1",
                                 {1.25, 0.125, 100, -0.25, 0.75, 400, 0.001, 0.002, 1}}),
    [](const testing::TestParamInfo<PlacementRow> &info) { return std::string(info.param.name); });

// The vision job has finished, but its transform cannot be read: the camera
// system answers with an error, or goes away (the camera disconnects mid-hunt).
// The hunt fails instead of placing the job unmoved as if the marks were found.
TEST(HuntingRoutineFirmwareIntegrated, AnUnreadTransformFailsTheHunt)
{
    for (const char *affine : {"error", "gone"}) {
        SCOPED_TRACE(affine);
        Hunt hunt({"jobStatus=2", std::string("affine=") + affine});
        ASSERT_TRUE(hunt.routine);
        hunt.begin();
        ASSERT_EVENTUALLY(!hunt.receiver->result().empty(), 20000);
        EXPECT_EQ(hunt.receiver->result(), "failed");
        EXPECT_EQ(hunt.receiver->reason, HuntFailure::Unknown);
        EXPECT_FALSE(hunt.routine->isHunting());
    }
}

// The camera system answers the start of the vision job with an error: no
// job was started for this hunt, so no job's status or transform is taken
// for its outcome (the routine went on with job 0, and the camera system's
// answers for that id, here a finished job and its transform, were
// reported as the marks found).
TEST(HuntingRoutineFirmwareIntegrated, AVisionJobTheCameraSystemDidNotStartFailsTheHunt)
{
    Hunt hunt({"startJob=error", "jobStatus=2"});
    ASSERT_TRUE(hunt.routine);
    hunt.begin();
    ASSERT_EVENTUALLY(!hunt.receiver->result().empty(), 20000);
    EXPECT_EQ(hunt.receiver->result(), "failed");
    EXPECT_EQ(hunt.receiver->reason, HuntFailure::Unknown);
    EXPECT_FALSE(hunt.routine->isHunting());
}

TEST(HuntingRoutineFirmwareIntegrated, CancelEndsTheJobAndALateResultIsNeverReported)
{
    Hunt hunt({"jobStatus=1"});
    ASSERT_TRUE(hunt.routine);
    hunt.begin();
    ASSERT_TRUE(hunt.fake.waitFor("CALL startVisionJob"));
    EXPECT_TRUE(hunt.routine->isHunting());
    hunt.routine->cancelHunting(false);
    EXPECT_FALSE(hunt.routine->isHunting());
    ASSERT_TRUE(hunt.fake.waitFor("CALL cancelVisionJob 11"));
    // The camera system finishes the job after all: nobody hears of it.
    ASSERT_TRUE(hunt.fake.command("set jobStatus 2"));
    hunt.fake.waitFor("NEVER", std::chrono::milliseconds(300));
    EXPECT_EQ(hunt.receiver->result(), "");
}

TEST(HuntingRoutineFirmwareIntegrated, WithoutTheRelayNoJobStarts)
{
    Hunt hunt({});
    ASSERT_TRUE(hunt.routine);
    hunt.relay.reset();
    hunt.begin();
    EXPECT_FALSE(hunt.routine->isHunting());
    hunt.fake.waitFor("NEVER", std::chrono::milliseconds(200));
    EXPECT_EQ(hunt.fake.count("CALL startVisionJob"), 0);
}

} // namespace
