// The dashboard's own print of a job printed into the suite, the way the
// operator makes it in the new-job dialog of the dashboard's main window: the
// application object as its main() sets it up, the job sent by the suite's
// CUPS backend as CUPS runs it, the drawing moved in the dialog's editor by
// its X field, and the dialog's Print clicked. The machine is a raw TCP
// listener of the test on 127.0.0.1; the print file it gets is decoded.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/gui/ui_overrides/zquickview.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/settingssources.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/artefactdir.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/rawlistener.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <pwd.h>
#include <unistd.h>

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

// The PostScript handed to the suite's CUPS backend as CUPS hands it over.
void printIntoTheDashboard(const QByteArray &postScript, const QString &title)
{
    QProcess backend;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    backend.setProcessEnvironment(env);
    backend.start(binary(QStringLiteral("dashboard/cups-backend/talvex")),
                  {QStringLiteral("41"), QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name), title,
                   QStringLiteral("1"), QString()});
    ASSERT_TRUE(backend.waitForStarted(10000));
    backend.write(postScript);
    backend.closeWriteChannel();
    ASSERT_EVENTUALLY(backend.state() == QProcess::NotRunning, 60000);
    ASSERT_EQ(backend.exitCode(), 0) << backend.readAllStandardError().toStdString();
}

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

// Text typed into a number field of the editor's tools as the operator types
// it: a click in it, everything selected and replaced, Enter.
void typeIntoField(QQuickWindow *window, QQuickItem *field, const QString &text)
{
    QQuickItem *input = field;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->inherits("QQuickTextInput") && child->isVisible())
                input = child;
            else
                search(child);
        }
    };
    if (!field->inherits("QQuickTextInput"))
        search(field);
    const QPointF at = input->mapToScene(QPointF(input->width() / 2, input->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
    QTest::keyClick(window, Qt::Key_Return);
}

} // namespace

// The shop's new jobs split by hairlines (the program setting for new jobs'
// settings): a job comes in with its square to engrave and its hairline
// frame to cut. Its drawing selected with Ctrl+A in the dialog's editor and
// moved by its X field two inches to the right; Print clicked in the dialog.
// The machine gets the frame cut and the square engraved two inches to the
// right of where they came in, once.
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

    printIntoTheDashboard(kSquareInFrame, QStringLiteral("Moved in the dashboard"));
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
    ASSERT_EVENTUALLY(
        [&] {
            d.click(display);
            display->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
            return QTest::qWaitFor([&] { return (xField = shown(dialog, QStringLiteral("xField"))) != nullptr; }, 1000);
        }(),
        10000)
        << "Ctrl+A selects nothing";
    QQuickItem *xInput = xField;
    const auto fieldValue = [&] {
        QVariant text = xInput->property("text");
        if (!text.isValid() || text.toString().isEmpty())
            text = xField->property("value");
        return text.toString().toDouble();
    };
    const double before = fieldValue();
    typeIntoField(window, xField, QString::number(before + 2.0));
    ASSERT_EVENTUALLY(std::abs(fieldValue() - (before + 2.0)) < 0.01, 5000) << "X stays " << fieldValue();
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
    const QRectF frame(1.0 + 2.0, 1.0, 2.0, 3.0), square(1.25 + 2.0, 1.25, 1.0, 1.0);
    EXPECT_TRUE(near(p.cut, frame, 0.02)) << "cut";
    EXPECT_TRUE(near(p.engraved, square, 0.03)) << "engraved";
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
