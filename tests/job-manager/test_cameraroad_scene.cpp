// The camera road of a machine whose camera system sends raw camera regions
// (the program composes the table's picture itself), in the real window: the
// job edit dialog of the camera machine shows the table's picture under the
// drawing, the operator drags a part onto a mark seen on the picture and
// prints with Quick Print through the dashboard's print queue to a listener
// of the test, whose print file is decoded. The regions the program asks of
// the cameras are rendered from the stored calibration with OpenCV (each
// pixel's ray through the lens model onto the table), so the mark must show
// where it lies on the table and the part must be printed there.
#include "common/database/config.h"
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/vision/vision-system/visionsystemqml.h"
#include "common/vision/vision-system/visiontargetqml.h"
#include "tests/common/vision/cameraroadregions.h"
#include "tests/common/vision/fakecamerasystem.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/artefactdir.h"
#include "tests/support/eventually.h"

#include <QQmlContext>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace CameraRoadRegions;
using VG = VisionGlobal;

// The scene's machine made a camera machine of that model, the camera
// system enabled, the job manager's vision objects made as its application
// object makes them and handed to the scene, bound to the fake camera
// system; all put back at the end.
struct CameraBench
{
    Machine::MachineType type;
    bool disabled = Config::inst().camerasDisabled();
    std::shared_ptr<VisionSystemQml> system = std::make_shared<VisionSystemQml>();
    std::shared_ptr<VisionTargetQml> target = std::make_shared<VisionTargetQml>(system);

    CameraBench(const FakeCameraSystem &fake, Machine::MachineType model)
        : type(model)
    {
        sceneFolder();
        Config::inst().setCamerasDisabled(false);
        setMachine(type, true);
        handVisionToTheScene(*system, target, fake.managerPort(), fake.transportPort());
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        EXPECT_TRUE(machine && machine->camEnabled());
        if (!machine)
            return;
        // What the application object does with the window in front and the
        // machine chosen: the table in the machine's frame.
        const QSizeF table = machine->currentTableSize();
        const QPointF origin = Machine::originInInches(type, table);
        target->setActive(VG::VisibleAndActive);
        target->connectToMachine(type, "127.0.0.1", -origin.x(), -origin.y(), table.width(), table.height());
    }
    ~CameraBench()
    {
        closeTheDialog();
        takeVisionFromTheScene(system, target);
        setMachine(Machine::SORVEK_VANTA_24, false);
        Config::inst().setCamerasDisabled(disabled);
    }
    static void setMachine(Machine::MachineType type, bool camera)
    {
        QSqlQuery update(DBMain::inst().database());
        update.prepare(QStringLiteral("UPDATE Machines SET Type = ?, CameraEnabled = ? WHERE Name = 'Bench laser'"));
        update.addBindValue(int(type));
        update.addBindValue(camera ? 1 : 0);
        EXPECT_TRUE(update.exec()) << update.lastError().text().toStdString();
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    }
};

// Where the window shows a point of the table, and back.
QPointF tablePointOf(EditAndPrint &m, const QPointF &window)
{
    QQuickItem *canvas = nullptr;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child;
    const double perInch = m.info->property("resolution").toDouble();
    if (!canvas || perInch <= 0)
        return {qQNaN(), qQNaN()};
    return m.info->property("transform").value<QTransform>().inverted().map(canvas->mapFromScene(window)) / perInch;
}

// The middle of the dark disc that the window shows within 30 pixels of
// `near`; (-1, -1) when none shows there.
QPointF discOnTheWindow(const QPointF &near)
{
    // Pixel (i, j) of the grab covers the window from (i, j) to (i + 1, j + 1).
    const QPointF half(0.5, 0.5);
    const QPointF seen = discSeenNear(view()->grabWindow(), near - half, 30);
    return seen == QPointF(-1, -1) ? seen : seen + half;
}

const QRectF kPart(1.0, 1.0, 1.0, 0.5); // inches: the part to be put on the mark

QString engraved()
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"40\"><objects><processPage page=\"0\"><object id=\"part\"/></processPage>"
                          "</objects></process></list>");
}

// A job of the part opened in the job edit dialog of a camera machine whose
// two overhead cameras, turned off the vertical with barrel distortion, send
// raw regions; the overhead video started from the preview with the whole
// table in view.
struct CameraJob
{
    const std::vector<Pose> cameras{tilted("overhead-0", 12, 6, 42, {0.05, -0.04, 0.03}),
                                    tilted("overhead-1", 12, 18, 42, {-0.045, 0.035, -0.02})};
    QTemporaryDir dir;
    std::unique_ptr<FakeCameraSystem> fake;
    std::unique_ptr<CameraBench> bench;
    std::unique_ptr<EditAndPrint> m;

    void open(const QString &name)
    {
        ASSERT_TRUE(dir.isValid());
        fake = std::make_unique<FakeCameraSystem>(std::vector<std::string>{
            "distinctFilters=1", "calibFile=" + ClassicPreviewSupport::writeCalibration(dir, cameras, false),
            "cameraFile=" + ClassicPreviewSupport::writeCalibration(dir, cameras, true)});
        ASSERT_TRUE(fake->started());
        bench = std::make_unique<CameraBench>(*fake, Machine::SORVEK_VANTA_24);
        m = std::make_unique<EditAndPrint>();
        ASSERT_NO_FATAL_FAILURE(m->open(name, page(rect(kPart, "part")), engraved()));
        QQuickItem *tab = named("previewTab", m->dialog);
        ASSERT_TRUE(tab);
        ASSERT_NO_FATAL_FAILURE(startTheCameraVideo(tab));
        ASSERT_TRUE(fake->waitFor("CALL startStreaming", std::chrono::seconds(30))) << "the video was not started";
        // The whole table in view, as the operator looks for the mark.
        click(named("toTableButton", m->dialog));
        double before = 0;
        ASSERT_EVENTUALLY(std::exchange(before, m->at({1, 1}).x()) == m->at({1, 1}).x()
                              && (m->pixel = QLineF(m->at({0, 0}), m->at({1, 0})).length()) > 10,
                          5000);
    }
    ~CameraJob()
    {
        m.reset();
        bench.reset();
    }

    // The cameras' regions of the part of the table in view, as asked now
    // (the view may still settle), rendered with the mark and sent until the
    // window shows it near its place; where the window shows it.
    QPointF showMark(const cv::Point2d &mark)
    {
        const QPointF expected = m->at({mark.x, mark.y});
        QPointF seen(-1, -1);
        for (int round = 0; round < 40 && QLineF(seen, expected).length() > 10; ++round) {
            fake->waitFor("CALL setVisibleAreaControls", std::chrono::milliseconds(200));
            Asked first, second;
            if (!askedOf(*fake, cameras[0].id, first) || !askedOf(*fake, cameras[1].id, second))
                continue;
            EXPECT_TRUE(fake->command(posedImage(cameras[0], first, {mark})));
            EXPECT_TRUE(fake->command(posedImage(cameras[1], second, {mark})));
            QTest::qWaitFor(
                [&] {
                    seen = discOnTheWindow(expected);
                    return QLineF(seen, expected).length() < 10;
                },
                1000);
        }
        view()->grabWindow().save(testArtefactDir(QStringLiteral("cameraroad")) + QStringLiteral("/scene-mark.png"));
        EXPECT_NE(seen, QPointF(-1, -1)) << "the mark does not show near its place on the table";
        const QPointF onTable = tablePointOf(*m, seen);
        EXPECT_NEAR(onTable.x(), mark.x, 1.5 / m->pixel) << "the mark shows elsewhere on the table";
        EXPECT_NEAR(onTable.y(), mark.y, 1.5 / m->pixel) << "the mark shows elsewhere on the table";
        return seen;
    }
};

// The mark lies clear of the part, on the page.
const cv::Point2d kMark(6.3, 4.7);

} // namespace

// The operator looks at the table in the job edit dialog, sees a mark on
// the camera picture, drags the part's middle onto it and prints. The mark
// shows where it lies on the table (to a window pixel and a half) and the
// part is printed with its middle there.
TEST_F(EditThenPrint, APartDraggedOntoAMarkOfTheComposedPictureIsPrintedOnTheMark)
{
    CameraJob c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Camera road")));
    const QPointF seen = c.showMark(kMark);
    ASSERT_FALSE(HasFailure());
    EditAndPrint &m = *c.m;
    ASSERT_NO_FATAL_FAILURE(m.choose(kPart.center()));
    drag(m.at(kPart.center()).toPoint(), (seen - m.at(kPart.center())).toPoint());
    view()->grabWindow().save(testArtefactDir(QStringLiteral("cameraroad")) + QStringLiteral("/scene-part-on-the-mark.png"));
    QRectF onTheMark = kPart;
    onTheMark.moveCenter(QPointF(kMark.x, kMark.y));
    // Two window pixels (the drop lands on a whole pixel) and the raster's
    // dots.
    expectPrinted(m.quickPrint(), {{"part", {onTheMark}}}, 2.0 / m.pixel + 0.02);
}

// The operator chooses a machine without a camera system while the camera
// picture shows: the picture of the table left goes from the display (it is
// not the next machine's table).
TEST_F(EditThenPrint, ThePictureOfTheCameraMachineLeftGoesFromTheDisplay)
{
    CameraJob c;
    ASSERT_NO_FATAL_FAILURE(c.open(QStringLiteral("Camera road, machine changed")));
    c.showMark(kMark);
    ASSERT_FALSE(HasFailure());
    // The next machine, as the application object passes the choice on to
    // the vision system.
    CameraBench::setMachine(Machine::MachineType(4), false);
    const std::shared_ptr<Machine> next = Machines::inst().currentMachine();
    ASSERT_TRUE(next && !next->isSorvekRpcMachine());
    c.bench->target->disconnectFromMachine();
    ASSERT_EVENTUALLY(!c.bench->system->isConnected(), 20000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.m->info->property("backgroundImage").value<QImage>().isNull(); }, 10000))
        << "the display keeps the picture of the machine left";
    EXPECT_TRUE(QTest::qWaitFor([&] { return discOnTheWindow(c.m->at({kMark.x, kMark.y})) == QPointF(-1, -1); }, 5000))
        << "the mark of the machine left still shows";
    view()->grabWindow().save(testArtefactDir(QStringLiteral("cameraroad")) + QStringLiteral("/scene-machine-changed.png"));
}
