// The dashboard's own print of a job printed into the suite, the way the
// operator makes it in the new-job dialog of the dashboard's main window: the
// application object as its main() sets it up, the job sent by the suite's
// CUPS backend as CUPS runs it, the drawing dragged in the dialog's editor,
// and the dialog's Print clicked. The machine is a raw TCP
// listener of the test on 127.0.0.1; the print file it gets is decoded.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/settingssources.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/artefactdir.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/rawlistener.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTransform>
#include <QTest>

#include <functional>

using namespace DashboardAppTest;

namespace {

// A Letter page: an inch square, filled, a quarter inch inside the top left
// corner of a 2 x 3 inch frame drawn with a hairline, an inch from the
// page's top left corner.
const QByteArray kSquareInFrame = "%!PS-Adobe-3.0\n%%Title: Moved in the dashboard\n%%BoundingBox: 0 0 612 792\n"
                                  "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n"
                                  "%%Page: 1 1\n"
                                  "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                  "0.1 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                                  "rlineto closepath stroke\nshowpage\n%%EOF\n";

// The visible item of that object name below `from`.
QQuickItem *shown(QQuickItem *from, const QString &name)
{
    if (!from)
        return nullptr;
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name && child->isVisible() && child->width() > 0)
            return child;
        if (QQuickItem *found = shown(child, name))
            return found;
    }
    return nullptr;
}

// The boxes (inches, from the machine's origin) of what a print file cuts
// and engraves.
struct Printed {
    QRectF cut, engraved;
    size_t strokes = 0;
    QStringList problems;
};

Printed printed(const std::string &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    Printed p;
    p.problems = d.problems;
    p.strokes = d.strokes.size();
    for (const QPolygonF &stroke : d.strokes)
        p.cut = p.cut.isNull() ? stroke.boundingRect() : p.cut.united(stroke.boundingRect());
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(d.rows);
    if (d.resolution > 0 && ink.dots > 0)
        p.engraved = QRectF(QPointF(ink.box.left(), ink.box.top()) / d.resolution,
                            QSizeF(ink.box.width(), ink.box.height()) / d.resolution);
    return p;
}

::testing::AssertionResult near(const QRectF &got, const QRectF &expected, double tolerance)
{
    const bool same = std::abs(got.left() - expected.left()) <= tolerance && std::abs(got.top() - expected.top()) <= tolerance
                      && std::abs(got.right() - expected.right()) <= tolerance
                      && std::abs(got.bottom() - expected.bottom()) <= tolerance;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.left() << ", " << got.top() << ") - (" << got.right() << ", "
                                         << got.bottom() << "), expected (" << expected.left() << ", " << expected.top()
                                         << ") - (" << expected.right() << ", " << expected.bottom() << ")";
}

} // namespace

// The shop's new jobs split by hairlines (the program setting for new jobs'
// settings): a job comes in with its square to engrave and its hairline
// frame to cut. Its drawing selected with a band in the dialog's editor and
// dragged by its square two inches to the right; Print clicked in the
// dialog. The machine gets the frame cut and the square engraved where they
// were dragged to, once. The dialog stays with the printed job (the shop
// keeps printed jobs); "Send to JM" files it among the jobs once, and
// printed from there it is again where it was dragged.
TEST(DashboardDirectPrint, ADrawingMovedInTheNewJobDialogIsPrintedWhereItWasMoved)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    DataTransmitter::Timing timing;
    timing.port = machine.port;
    timing.connectTimeoutMs = 3000;
    DataTransmitter::setDefaultTiming(timing);

    // The shop's machine, on this host, the dashboard's current one.
    Machines &machines = Machines::inst();
    auto row = machines.defaultItem();
    row->set(Machine::KeyName, QStringLiteral("Bench laser"));
    row->set(Machine::KeyType, int(Machine::SORVEK_VANTA_32));
    row->set(Machine::KeyLaserType1, QStringLiteral("CO2"));
    row->set(Machine::KeyLaserPower1, QStringLiteral("50"));
    row->set(Machine::KeyPrintingType, 0);
    row->set(Machine::KeyIPAddress, QStringLiteral("127.0.0.1"));
    ASSERT_TRUE(machines.requestDatabaseAddFromQml());
    ASSERT_TRUE(machines.activeMachine());
    ASSERT_EQ(machines.activeMachine()->name().toStdString(), "Bench laser");
    ASSERT_TRUE(Config::inst().setDefaultSettingsType(int(SettingsSources::Settings_Sources::SourceSplitByHairlines)));
    ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(false));

    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(kSquareInFrame, QStringLiteral("Moved in the dashboard")));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1, 180000);
    ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEditNewJob, 10000);
    QQuickWindow *window = windows().mainWindow()->view();
    windows().mainWindow()->resize(1100, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
    window->requestActivate();
    (void)QTest::qWaitForWindowActive(window, 5000);
    DialogFrameDriver d(window, root(), root()->findChild<QObject *>(QStringLiteral("dialogFrame")));
    QQuickItem *dialog = d.area(false);
    ASSERT_TRUE(dialog);
    QQuickItem *display = nullptr, *xField = nullptr, *print = nullptr;
    ASSERT_EVENTUALLY((display = shown(dialog, QStringLiteral("jobDisplay"))) && (print = d.areaButton(false, QStringLiteral("printButton"))),
                      20000)
        << "the new-job dialog shows no drawing or no Print";
    // Once its drawing is loaded and the dialog has faded in.
    QQuickItem *loader = dialog->findChild<QQuickItem *>(QStringLiteral("primaryLoader"));
    QQuickItem *editor = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    ASSERT_TRUE(editor);
    ASSERT_EVENTUALLY(editor->property("svgDocLoaded").toBool(), 20000) << "the drawing does not load";
    QTest::qWait(1000);
    // Everything selected with a band dragged around the drawing, from half
    // an inch above and left of it to half an inch below and right.
    QObject *info = display->property("info").value<QObject *>();
    QQuickItem *canvas = nullptr; // the layer the drawing is painted on
    for (QQuickItem *child : display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child;
    ASSERT_TRUE(info && canvas);
    const double perInch = info->property("resolution").toDouble();
    ASSERT_GT(perInch, 0);
    const auto onWindow = [&](const QPointF &inches) {
        return canvas->mapToScene(info->property("transform").value<QTransform>().map(inches * perInch)).toPoint();
    };
    const QPoint from = onWindow(QPointF(0.5, 0.5)), to = onWindow(QPointF(3.5, 4.5));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 10, 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to, 10);
    ASSERT_EVENTUALLY((xField = shown(dialog, QStringLiteral("xField"))) != nullptr, 5000) << "the band selected nothing";
    const auto xNow = [&] { return shown(dialog, QStringLiteral("xField")); };
    const auto fieldValue = [&] {
        QQuickItem *f = xNow();
        QQuickItem *input = f ? f->property("input").value<QQuickItem *>() : nullptr;
        return input ? input->property("text").toString().toDouble() : -1000.0;
    };
    const double before = fieldValue();
    ASSERT_GT(before, -1000.0) << "the X field shows no number";
    // Dragged by its square two inches to the right; the X field tells how
    // far it went (to the pixel).
    const QPoint grab = onWindow(QPointF(1.75, 1.75)), drop = onWindow(QPointF(3.75, 1.75));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, grab);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, grab + (drop - grab) * step / 10, 10);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, drop, 10);
    ASSERT_EVENTUALLY(fieldValue() > before + 1.5, 5000) << "X stays " << fieldValue();
    QTest::qWait(300);
    const double shift = fieldValue() - before;
    EXPECT_NEAR(shift, 2.0, 0.1);
    const QImage moved = window->grabWindow();
    moved.save(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/direct-print-moved.png"));

    const size_t sent = machine.received().size();
    ASSERT_TRUE(print->isEnabled());
    d.click(print);
    ASSERT_EVENTUALLY(machine.received().size() == sent + 1, 120000) << "nothing reached the machine";
    QTest::qWait(2000); // a second print would come now
    const std::vector<std::string> all = machine.received();
    ASSERT_EQ(all.size(), sent + 1) << "the job was printed more than once";
    QFile keep(testArtefactDir(QStringLiteral("dashboard")) + QStringLiteral("/direct-print-moved.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(all.back().data(), qint64(all.back().size()));

    const Printed p = printed(all.back());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
    // As it came in: the frame an inch from the page's left and top, 2 x 3
    // inches; the square an inch wide, a quarter inch inside it. The
    // machine's origin is the table's top left corner, where the page lies.
    const QRectF frame(1.0 + shift, 1.0, 2.0, 3.0), square(1.25 + shift, 1.25, 1.0, 1.0);
    EXPECT_TRUE(near(p.cut, frame, 0.02)) << "cut";
    EXPECT_TRUE(near(p.engraved, square, 0.03)) << "engraved";

    // The dialog stays with the job when the shop keeps printed jobs; "Send
    // to JM" then files it for the job manager once, with the drawing as
    // it was dragged, and nothing more is printed.
    {
        ASSERT_EQ(primaryDialog(), int(DialogTypes::DialogEditNewJob)) << "the dialog closed with the print";
        ASSERT_EQ(incomingJobs()->count(), 1);
        QQuickItem *send = nullptr;
        ASSERT_EVENTUALLY((send = d.areaButton(false, QStringLiteral("saveButton"))) != nullptr, 20000)
            << "Send to JM cannot be clicked after the print";
        d.click(send);
        const QString name = QStringLiteral("Moved in the dashboard");
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name)) == QStringLiteral("1"), 20000)
            << sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name)).toStdString() << " jobs of that name";
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT count(*) FROM NewJobs WHERE Name = '%1'").arg(name)) == QStringLiteral("0"), 20000)
            << "still among the new jobs";
        QTest::qWait(1000);
        EXPECT_EQ(sql(QStringLiteral("SELECT count(*) FROM Jobs WHERE Name = '%1'").arg(name)), QStringLiteral("1")) << "filed twice";
        EXPECT_EQ(machine.received().size(), sent + 1) << "Send to JM printed the job again";
        // Printed again from the jobs (as the job manager's Quick Print has
        // it printed): the machine gets it where it was dragged.
        const int jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        ASSERT_GT(jobId, 0);
        PrintingManager::inst().printJob(jobId, machines.activeMachine()->databaseId(), QTransform(), QStringLiteral("Jobs"));
        ASSERT_EVENTUALLY(machine.received().size() == sent + 2, 120000) << "the filed job does not print";
        const Printed again = printed(machine.received().back());
        EXPECT_TRUE(again.problems.isEmpty()) << again.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(again.strokes, 1u) << "the filed job's frame is not cut once";
        EXPECT_TRUE(near(again.cut, frame, 0.02)) << "cut from the filed job";
        EXPECT_TRUE(near(again.engraved, square, 0.03)) << "engraved from the filed job";
    }
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
