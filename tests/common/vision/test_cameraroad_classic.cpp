// The overhead picture of a machine whose camera system sends raw camera
// regions (the program composes the table's picture itself), the way the
// program meets it: its vision system bound to the machine, the fake camera
// system on 127.0.0.1 answering with its calibration files, and the regions
// the program asks for sent back over the image transport as UYVY frames
// from two tilted cameras with barrel distortion. Every region is rendered
// from the stored calibration by OpenCV (each pixel's ray through the lens
// model onto the table), so the marks on the table must show on the picture
// where the table puts them.
#include "common/machine-control/machines/machine.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"

#include "tests/common/vision/cameraroadregions.h"
#include "tests/common/vision/fakecamerasystem.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"
#include "tests/support/processreadings.h"

#include <QByteArray>
#include <QImage>
#include <QLineF>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <sstream>

using VG = VisionGlobal;
using namespace CameraRoadRegions;

namespace {


// The vision system of one of the programs, bound to a camera machine of
// that model, whose window shows the overhead picture of the whole table.
struct Viewer
{
    std::shared_ptr<VisionSystemQml> system = std::make_shared<VisionSystemQml>();
    std::shared_ptr<VisionTargetQml> target = std::make_shared<VisionTargetQml>(system);
    std::mutex mutex;
    QImage latest;
    int pictures = 0;

    Viewer(const FakeCameraSystem &fake, Machine::MachineType type, const QRectF &table, const QRectF &visible)
    {
        system->registerTarget(target);
        system->setCameraSystemPorts(fake.managerPort(), fake.transportPort());
        QObject::connect(
            target.get(), &VisionTargetQml::visionSystemSendImage, target.get(),
            [this](const QImage &image, double) {
                std::lock_guard<std::mutex> lock(mutex);
                latest = image;
                ++pictures;
            },
            Qt::DirectConnection);
        target->setActive(VG::VisibleAndActive);
        target->connectToMachine(type, "127.0.0.1", table.x(), table.y(), table.width(), table.height());
        target->setToStreamOverhead();
        target->setVisibleArea(visible.x(), visible.y(), visible.width(), visible.height());
    }
    ~Viewer() { target->disconnectFromMachine(); }

    int count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return pictures;
    }
    QImage picture()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return latest;
    }
};

struct Camera
{
    Pose pose;
    Asked asked;
};

} // namespace

// One view of a table: the model, its table (in the machine's frame: on the
// galvo the field's middle is the origin), the cameras as calibrated and as
// they stand when the images are taken (the images carry the poses they
// were taken at, the calibration files the ones before), the part in view
// (inches), whether its regions come at half scale, and the marks lying on
// the table.
struct View
{
    const char *name;
    Machine::MachineType type;
    QRectF table;
    double canvasPerInch; // the composed picture's pixels an inch
    std::vector<Pose> calibrated;
    std::vector<Pose> taken;
    QRectF visible;
    bool halfScale;
    std::vector<cv::Point2d> marks;
};

class CameraRoadClassic : public ::testing::TestWithParam<View>
{
};

// Overhead cameras turned off the vertical, with barrel distortion, look at
// marks on the table: on a table of two cameras, in the first camera's half,
// in the second's, and in the strip both see. The composed picture (pixel
// (i, j) showing the table from (i, j) to (i + 1, j + 1) canvas pixels from
// the table's corner) shows each mark where it lies on the table, to a
// pixel.
TEST_P(CameraRoadClassic, MarksShowWhereTheyLieOnTheTable)
{
    const View &view = GetParam();
    const QRectF &table = view.table;
    std::vector<Camera> cameras;
    for (const Pose &pose : view.taken.empty() ? view.calibrated : view.taken)
        cameras.push_back({pose, {}});
    const int overhead = int(cameras.size());
    ASSERT_EQ(VG::expectedOverheadCameraCount(view.type), overhead);
    const int carriage = std::max(0, VG::expectedCarriageCameraCount(view.type));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeCameraSystem fake{{"distinctFilters=1", "overhead=" + std::to_string(overhead),
                           "expectedOverhead=" + std::to_string(overhead), "carriage=" + std::to_string(carriage),
                           "expectedCarriage=" + std::to_string(carriage),
                           "calibFile=" + ClassicPreviewSupport::writeCalibration(dir, view.calibrated, false),
                           "cameraFile=" + ClassicPreviewSupport::writeCalibration(dir, view.calibrated, true)}};
    ASSERT_TRUE(fake.started());
    Viewer viewer(fake, view.type, table, view.visible);
    // The regions asked of the cameras for the area in view.
    const auto asked = [&] {
        fake.waitFor("CALL setVisibleAreaControls", std::chrono::milliseconds(200));
        return std::all_of(cameras.begin(), cameras.end(), [&](Camera &c) { return askedOf(fake, c.pose.id, c.asked); });
    };
    ASSERT_TRUE(QTest::qWaitFor(asked, 30000)) << "no region asked of the cameras";
    for (const Camera &c : cameras)
        EXPECT_EQ(c.asked.halfScale, view.halfScale) << c.pose.id;

    std::vector<std::string> images;
    for (const Camera &c : cameras)
        images.push_back(posedImage(c.pose, c.asked, view.marks));
    const auto expectedOnCanvas = [&](const cv::Point2d &m) {
        return QPointF((m.x - table.x()) * view.canvasPerInch - 0.5, (m.y - table.y()) * view.canvasPerInch - 0.5);
    };
    // Far enough about a mark to see its edges all round.
    const int reach = int(std::ceil(1.6 * kMarkRadius * view.canvasPerInch));
    // The stream reaches the preview after a while: the images are sent
    // again until a picture shows every mark.
    bool shown = false;
    for (int round = 0; round < 20 && !shown; ++round) {
        const int before = viewer.count();
        for (const std::string &image : images)
            ASSERT_TRUE(fake.command(image));
        QTest::qWaitFor([&] { return viewer.count() > before; }, 2000);
        const QImage picture = viewer.picture();
        shown = !picture.isNull() && std::all_of(view.marks.begin(), view.marks.end(), [&](const cv::Point2d &m) {
                    return discSeenNear(picture, expectedOnCanvas(m), reach) != QPointF(-1, -1);
                });
    }
    const QImage picture = viewer.picture();
    ASSERT_FALSE(picture.isNull()) << "no picture reached the program";
    ASSERT_EQ(picture.size(), QSize(int(std::lround(table.width() * view.canvasPerInch)),
                                    int(std::lround(table.height() * view.canvasPerInch))));
    picture.save(testArtefactDir(QStringLiteral("cameraroad")) + QStringLiteral("/classic-%1.png").arg(QLatin1String(view.name)));
    for (const cv::Point2d &m : view.marks) {
        SCOPED_TRACE(::testing::Message() << "mark at (" << m.x << ", " << m.y << ") inches");
        const QPointF expected = expectedOnCanvas(m);
        const QPointF seen = discSeenNear(picture, expected, reach);
        ASSERT_NE(seen, QPointF(-1, -1)) << "the mark does not show near its place";
        EXPECT_NEAR(seen.x(), expected.x(), 1.0);
        EXPECT_NEAR(seen.y(), expected.y(), 1.0);
    }
}

// Two cameras over the halves of a 36 x 24 table.
const std::vector<Pose> kHalves{tilted("overhead-0", 18, 6.25, 45, {0.05, -0.04, 0.03}),
                                tilted("overhead-1", 18, 17.75, 45, {-0.045, 0.035, -0.02})};
const std::vector<Pose> kHalvesMoved{tilted("overhead-0", 18.4, 6.0, 44.5, {0.06, -0.03, 0.035}),
                                     tilted("overhead-1", 17.7, 18.1, 45.3, {-0.04, 0.03, -0.025})};
// One camera over the galvo's field of 4 x 4 inches about its middle.
const std::vector<Pose> kField{tilted("overhead-0", 0.1, -0.2, 12, {0.04, 0.05, -0.03})};

INSTANTIATE_TEST_SUITE_P(
    Views, CameraRoadClassic,
    ::testing::Values(
        // Two thirds of the table or more in view: half-scale regions.
        View{"WholeTable", Machine::SORVEK_VANTA_36, {0, 0, 36, 24}, 65, kHalves, {}, {0, 0, 36, 24}, true,
             {{9.3, 4.1}, {26.7, 19.4}, {14.2, 12.05}, {31.5, 11.6}}},
        // A small part across the seam: full-scale regions of both cameras.
        View{"ZoomedOnTheSeam", Machine::SORVEK_VANTA_36, {0, 0, 36, 24}, 65, kHalves, {}, {20, 9, 8, 6}, false,
             {{24.2, 10.1}, {22.6, 13.4}, {26.1, 12.2}}},
        View{"CamerasMovedSinceTheirCalibration", Machine::SORVEK_VANTA_36, {0, 0, 36, 24}, 65, kHalves,
             kHalvesMoved, {0, 0, 36, 24}, true, {{8.1, 5.2}, {27.4, 18.3}, {17.3, 11.9}}},
        View{"GalvoField", Machine::SORVEK_GALVO_K700, {-2, -2, 4, 4}, 250, kField, {}, {-2, -2, 4, 4}, true,
             {{-1.2, 0.7}, {1.3, -1.1}, {0.2, 0.3}}}),
    [](const ::testing::TestParamInfo<View> &info) { return std::string(info.param.name); });

// The camera system goes away while the program composes the table's
// picture from its raw regions, and comes back (on other ports), again and
// again: each time the program connects anew and the picture shows the mark,
// and the connections that ended leave no thread or descriptor behind (their
// provider's threads and the filters of its cameras go with them).
TEST(CameraRoadClassicConnections, ACameraSystemLostAgainAndAgainLeavesNothingBehind)
{
    const Machine::MachineType type = Machine::SORVEK_VANTA_36;
    const QRectF table(0, 0, 36, 24);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<std::string> settings{"distinctFilters=1",
                                            "calibFile=" + ClassicPreviewSupport::writeCalibration(dir, kHalves, false),
                                            "cameraFile=" + ClassicPreviewSupport::writeCalibration(dir, kHalves, true)};
    auto fake = std::make_unique<FakeCameraSystem>(settings);
    ASSERT_TRUE(fake->started());
    Viewer viewer(*fake, type, table, table);
    const cv::Point2d mark(9.3, 4.1);
    const QPointF expected(mark.x * 65 - 0.5, mark.y * 65 - 0.5);
    int threads = -1, descriptors = -1;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::vector<Camera> cameras{{kHalves[0], {}}, {kHalves[1], {}}};
        const auto asked = [&] {
            fake->waitFor("CALL setVisibleAreaControls", std::chrono::milliseconds(200));
            return std::all_of(cameras.begin(), cameras.end(),
                               [&](Camera &c) { return askedOf(*fake, c.pose.id, c.asked); });
        };
        ASSERT_TRUE(QTest::qWaitFor(asked, 30000)) << "no region asked of the cameras";
        bool shown = false;
        for (int i = 0; i < 20 && !shown; ++i) {
            const int before = viewer.count();
            for (const Camera &c : cameras)
                ASSERT_TRUE(fake->command(posedImage(c.pose, c.asked, {mark})));
            shown = QTest::qWaitFor([&] { return viewer.count() > before; }, 2000)
                    && discSeenNear(viewer.picture(), expected) != QPointF(-1, -1);
        }
        ASSERT_TRUE(shown) << "no picture of the camera system that came back";
        if (round == 2) {
            threads = ProcessReadings::entriesOf(QStringLiteral("/proc/self/task"));
            descriptors = ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd"));
        }
        // The picture of the connection that ends goes; the next one's
        // picture must show the mark again.
        {
            std::lock_guard<std::mutex> lock(viewer.mutex);
            viewer.latest = QImage();
        }
        fake.reset();
        ASSERT_EVENTUALLY(!viewer.system->isConnected(), 20000);
        fake = std::make_unique<FakeCameraSystem>(settings);
        ASSERT_TRUE(fake->started());
        viewer.system->setCameraSystemPorts(fake->managerPort(), fake->transportPort());
    }
    // The threads and descriptors of the connection then current (and of
    // one that may still be ending) are all there are.
    ASSERT_EVENTUALLY(ProcessReadings::entriesOf(QStringLiteral("/proc/self/task")) <= threads + 2, 10000)
        << ProcessReadings::entriesOf(QStringLiteral("/proc/self/task")) << " threads, " << threads
        << " with the third connection";
    ASSERT_EVENTUALLY(ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd")) <= descriptors + 3, 10000)
        << ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd")) << " descriptors, " << descriptors
        << " with the third connection";
}

// The camera system sends images whose camera pose is damaged (not a
// number, or all zero: a camera lying in the table), and the operator moves
// the view meanwhile: the program goes on, and the next images with a
// sound pose show the mark where it lies. (The damaged pose was taken for
// the cameras': the regions asked for the moved view were worked out from
// it, nonsense or empty, and the picture never came back while the view
// stayed.)
TEST(CameraRoadClassicConnections, ImagesWithADamagedPoseLeaveThePictureToTheNextSoundOnes)
{
    const Machine::MachineType type = Machine::SORVEK_VANTA_36;
    const QRectF table(0, 0, 36, 24);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    FakeCameraSystem fake{{"distinctFilters=1", "calibFile=" + ClassicPreviewSupport::writeCalibration(dir, kHalves, false),
                           "cameraFile=" + ClassicPreviewSupport::writeCalibration(dir, kHalves, true)}};
    ASSERT_TRUE(fake.started());
    Viewer viewer(fake, type, table, table);
    const cv::Point2d mark(9.3, 4.1);
    const QPointF expected(mark.x * 65 - 0.5, mark.y * 65 - 0.5);
    const auto show = [&](const std::vector<Pose> &poses, bool wanted) {
        std::vector<Camera> cameras{{kHalves[0], {}}, {kHalves[1], {}}};
        const auto asked = [&] {
            fake.waitFor("CALL setVisibleAreaControls", std::chrono::milliseconds(200));
            return std::all_of(cameras.begin(), cameras.end(),
                               [&](Camera &c) { return askedOf(fake, c.pose.id, c.asked); });
        };
        if (!QTest::qWaitFor(asked, 30000))
            return false;
        bool shown = false;
        for (int i = 0; i < (wanted ? 20 : 2) && !shown; ++i) {
            const int before = viewer.count();
            for (size_t k = 0; k < cameras.size(); ++k)
                if (!fake.command(posedImage(poses[k], cameras[k].asked, {mark})))
                    return false;
            shown = QTest::qWaitFor([&] { return viewer.count() > before; }, 2000)
                    && QLineF(discSeenNear(viewer.picture(), expected), expected).length() < 1;
        }
        return shown;
    };
    ASSERT_TRUE(show(kHalves, true)) << "no picture of the mark";
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Pose> damaged{{"overhead-0", {nan, 0, 0}, {0, 0, nan}}, {"overhead-1", {0, 0, 0}, {0, 0, 0}}};
    show(damaged, false);
    viewer.target->setVisibleArea(2, 1, 30, 20);
    show(damaged, false);
    viewer.target->setVisibleArea(0, 0, 36, 24);
    EXPECT_TRUE(show(kHalves, true)) << "the picture never came back after images with a damaged pose";
    EXPECT_TRUE(viewer.system->isConnected());
}
