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
        EXPECT_EQ(m[0], 100.0);
        EXPECT_EQ(m[2], 200.0);
        EXPECT_EQ(m[4], 200.0);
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
