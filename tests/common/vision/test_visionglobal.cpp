// Camera expectations per machine model and the desired-state mapping.
#include "common/vision/visionglobal.h"

#include "tests/support/logcapture.h"

#include <gtest/gtest.h>

namespace {

// One machine model and the answers expected for it. In the table the overhead count limits the
// orientation: 0 goes with UnknownOrientation and 1 with SingleCamera, but 2 may be LeftRight
// (Vanta48) or TopBottom (Vanta24), so both are stated.
struct ModelRow
{
    const char *name;
    // A plain int, so that rows can also hold numbers such as -1 and 29 that stand for no model.
    int type;
    int carriage;
    int overhead;
    VisionGlobal::CameraOrientation orientation;
    int warnings; // warnings logged by the three functions together
};

class CameraExpectations : public testing::TestWithParam<ModelRow>
{
};

TEST_P(CameraExpectations, CountsOrientationAndWarnings)
{
    const ModelRow &row = GetParam();
    const auto type = static_cast<Machine::MachineType>(row.type);
    // Has to exist before the three calls below, since their warnings are added up over this one
    // capture.
    LogCapture log;
    EXPECT_EQ(VisionGlobal::expectedCarriageCameraCount(type), row.carriage);
    EXPECT_EQ(VisionGlobal::expectedOverheadCameraCount(type), row.overhead);
    EXPECT_EQ(VisionGlobal::expectedOverheadCameraOrientation(type), row.orientation);
    // Three calls can give 4 warnings, so one call may log more than once.
    EXPECT_EQ(log.count(QStringLiteral("Unexpected")), row.warnings) << log.lines().join("\n").toStdString();
}

using VG = VisionGlobal;
// The row's name becomes the end of the test's name, as in CountsOrientationAndWarnings/Vanta32,
// so it must be unique and hold only letters, digits and underscores. Type 12 lies between the
// supported 10 and 13 yet expects no cameras, which a mere range check would get wrong.
INSTANTIATE_TEST_SUITE_P(
    Models, CameraExpectations,
    testing::Values(ModelRow{"Sorvek32", 0, 0, 0, VG::UnknownOrientation, 4},
                    ModelRow{"R7_32", 10, 1, 2, VG::LeftRight, 0},
                    ModelRow{"Vanta48", 13, 1, 2, VG::LeftRight, 0},
                    ModelRow{"Vanta32", 14, 1, 1, VG::SingleCamera, 0},
                    ModelRow{"Galvo24InsideNewerRange", 12, 0, 0, VG::UnknownOrientation, 4},
                    ModelRow{"QuorviV3", 15, 0, 0, VG::UnknownOrientation, 4},
                    ModelRow{"Kelto24x12", 16, 0, 1, VG::SingleCamera, 0},
                    ModelRow{"Kelto24x24", 17, 0, 2, VG::TopBottom, 0},
                    ModelRow{"Vanta24", 18, 1, 2, VG::TopBottom, 0},
                    ModelRow{"GalvoK700", 24, 0, 1, VG::SingleCamera, 0},
                    ModelRow{"Lirra12", 25, 1, 0, VG::UnknownOrientation, 3},
                    ModelRow{"Tarvo12", 26, 1, 1, VG::SingleCamera, 0},
                    ModelRow{"Tarvo36", 28, 1, 2, VG::TopBottom, 0},
                    ModelRow{"Invalid", -1, 0, 0, VG::UnknownOrientation, 4},
                    ModelRow{"OutOfRange", 29, 0, 0, VG::UnknownOrientation, 4}),
    [](const testing::TestParamInfo<ModelRow> &info) { return std::string(info.param.name); });

TEST(VisionGlobal, DesiredStateMapsToItsState)
{
    EXPECT_EQ(VG::visionStateForDesiredState(VG::WantIdle), VG::Idle);
    EXPECT_EQ(VG::visionStateForDesiredState(VG::WantStreamOverhead), VG::StreamOverhead);
    EXPECT_EQ(VG::visionStateForDesiredState(VG::WantStreamCarriage), VG::StreamCarriage);
    EXPECT_EQ(VG::visionStateForDesiredState(VG::WantStreamHighRes), VG::StreamHighRes);
    EXPECT_EQ(VG::visionStateForDesiredState(VG::WantHunting), VG::Hunting);
    // Numbers other than the five wishes above fall back to Idle, not to a streaming or hunting
    // state.
    EXPECT_EQ(VG::visionStateForDesiredState(static_cast<VG::DesiredState>(5)), VG::Idle);
    EXPECT_EQ(VG::visionStateForDesiredState(static_cast<VG::DesiredState>(-1)), VG::Idle);
}

} // namespace
