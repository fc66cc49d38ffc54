#pragma once

// The new-job dialog of the dashboard's main window as the operator meets
// it: a job printed into the suite through the CUPS backend, shown in the
// dialog, its drawing dragged in the dialog's editor, its buttons clicked;
// the next job's frames handed to the intake as its print-data server hands
// them; the machine a raw TCP listener of the test on 127.0.0.1 whose print
// files are decoded. For a test program that runs DashboardAppTest::run.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/settingssources.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "dashboard/mainwindowdashboard.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/rawlistener.h"
#include "tests/support/transmittertiming.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Runs a function when a signal of a QML item comes (connected by its
// signature, as QML declares it), in the emitter's call.
class SignalHook : public QObject
{
    Q_OBJECT
public:
    SignalHook(QObject *sender, const char *signal, std::function<void()> then) : m_then(std::move(then))
    {
        m_connected = bool(QObject::connect(sender, signal, this, SLOT(fire()), Qt::DirectConnection));
    }
    bool connected() const { return m_connected; }
    int fired() const { return m_fired; }
    // Runs only at the first signal.
    void once() { m_once = true; }

public slots:
    void fire()
    {
        ++m_fired;
        if (m_once && m_fired > 1)
            return;
        if (m_then)
            m_then();
    }

private:
    std::function<void()> m_then;
    bool m_connected = false;
    bool m_once = false;
    int m_fired = 0;
};

namespace NewJobDialogTest {

using namespace DashboardAppTest;

// A Letter page: an inch square, filled, a quarter inch inside the top left
// corner of a 2 x 3 inch frame drawn with a hairline, an inch from the
// page's top left corner; titled `name`.
inline QByteArray squareInFrame(const QString &name)
{
    return "%!PS-Adobe-3.0\n%%Title: " + name.toUtf8()
           + "\n%%BoundingBox: 0 0 612 792\n%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n"
             "%%Page: 1 1\n"
             "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
             "0.1 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
             "rlineto closepath stroke\nshowpage\n%%EOF\n";
}

// The boxes (inches, from the machine's origin) of what a print file cuts
// and engraves.
struct Printed {
    QRectF cut, engraved;
    size_t strokes = 0;
    QStringList problems;
};

inline Printed printed(const std::string &file)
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

inline ::testing::AssertionResult near(const QRectF &got, const QRectF &expected, double tolerance)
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

// The visible item of that object name below `from`.
inline QQuickItem *shown(QQuickItem *from, const QString &name)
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

// Jobs of that name in a table of the job database ("Jobs", "NewJobs").
inline int rowsNamed(const char *table, const QString &name)
{
    return sql(QStringLiteral("SELECT count(*) FROM %1 WHERE Name = '%2'").arg(QLatin1String(table), name)).toInt();
}

// A CO2 laser of the newer platform on this host (at that loopback address)
// added to the machine list, as the add-machine dialog adds one.
inline void addLaserOnThisHost(const QString &name, const QString &address = QStringLiteral("127.0.0.1"))
{
    auto row = Machines::inst().defaultItem();
    row->set(Machine::KeyName, name);
    row->set(Machine::KeyType, int(Machine::SORVEK_VANTA_32));
    row->set(Machine::KeyLaserType1, QStringLiteral("CO2"));
    row->set(Machine::KeyLaserPower1, QStringLiteral("50"));
    row->set(Machine::KeyPrintingType, 0);
    row->set(Machine::KeyIPAddress, address);
    ASSERT_TRUE(Machines::inst().requestDatabaseAddFromQml());
}

// The shop's machine on this host, listening at `port`, made the
// dashboard's current one, its new jobs split by hairlines; printed jobs
// kept unless `discardPrinted`; at that loopback address.
inline void shopMachineAtPort(quint16 port, bool discardPrinted = false,
                              const QString &address = QStringLiteral("127.0.0.1"))
{
    sendPrintsToPort(port);
    Machines &machines = Machines::inst();
    static bool added = false; // once for the tests of this program
    if (!added) {
        added = true;
        ASSERT_NO_FATAL_FAILURE(addLaserOnThisHost(QStringLiteral("Bench laser"), address));
    }
    ASSERT_TRUE(machines.activeMachine());
    ASSERT_EQ(machines.activeMachine()->name().toStdString(), "Bench laser");
    ASSERT_TRUE(Config::inst().setDefaultSettingsType(int(SettingsSources::Settings_Sources::SourceSplitByHairlines)));
    ASSERT_TRUE(Config::inst().setAutoDiscardAfterPrint(discardPrinted));
}

inline void shopMachineAt(const RawListener &machine, bool discardPrinted = false)
{
    shopMachineAtPort(machine.port, discardPrinted);
}

// The new-job dialog showing the job that came in, its drawing loaded.
struct NewJobDialog {
    QQuickWindow *window = nullptr;
    std::unique_ptr<DialogFrameDriver> d;
    QQuickItem *dialog = nullptr, *display = nullptr, *print = nullptr, *editor = nullptr, *canvas = nullptr;
    QObject *info = nullptr;
    double perInch = 0;

    void open()
    {
        ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEditNewJob, 10000);
        window = windows().mainWindow()->view();
        windows().mainWindow()->resize(1100, 800);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 5000));
        window->requestActivate();
        (void)QTest::qWaitForWindowActive(window, 5000);
        d = std::make_unique<DialogFrameDriver>(window, root(), root()->findChild<QObject *>(QStringLiteral("dialogFrame")));
        dialog = d->area(false);
        ASSERT_TRUE(dialog);
        ASSERT_EVENTUALLY((display = shown(dialog, QStringLiteral("jobDisplay")))
                              && (print = d->areaButton(false, QStringLiteral("printButton"))),
                          20000)
            << "the new-job dialog shows no drawing or no Print";
        QQuickItem *loader = dialog->findChild<QQuickItem *>(QStringLiteral("primaryLoader"));
        editor = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
        ASSERT_TRUE(editor);
        ASSERT_EVENTUALLY(editor->property("svgDocLoaded").toBool(), 20000) << "the drawing does not load";
        QTest::qWait(1000); // the dialog fades in
        info = display->property("info").value<QObject *>();
        for (QQuickItem *child : display->childItems())
            if (child->inherits("ZGraphicsView"))
                canvas = child; // the layer the drawing is painted on
        ASSERT_TRUE(info && canvas);
        perInch = info->property("resolution").toDouble();
        ASSERT_GT(perInch, 0);
    }
    // Where a point of the drawing (inches) is on the window.
    QPoint onWindow(const QPointF &inches) const
    {
        return canvas->mapToScene(info->property("transform").value<QTransform>().map(inches * perInch)).toPoint();
    }
    // The number the X field shows; -1000 without one.
    double x() const
    {
        QQuickItem *f = shown(dialog, QStringLiteral("xField"));
        QQuickItem *input = f ? f->property("input").value<QQuickItem *>() : nullptr;
        return input ? input->property("text").toString().toDouble() : -1000.0;
    }
    // A press at `from`, moved in ten steps to `to` and let go there.
    void drag(const QPointF &from, const QPointF &to) const
    {
        const QPoint a = onWindow(from), b = onWindow(to);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, a);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window, a + (b - a) * step / 10, 10);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, b, 10);
    }
    // The page of that index shown by a click on its tab, beside its check
    // box.
    void showPage(int index) const
    {
        std::vector<QQuickItem *> tabs;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == QLatin1String("pageTab") && child->isVisible())
                    tabs.push_back(child);
                collect(child);
            }
        };
        collect(dialog);
        ASSERT_GT(tabs.size(), size_t(index)) << "page tabs";
        std::sort(tabs.begin(), tabs.end(),
                  [](QQuickItem *a, QQuickItem *b) { return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x(); });
        QQuickItem *tab = tabs[size_t(index)];
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, tab->mapToScene(QPointF(3, tab->height() / 2)).toPoint());
        ASSERT_EVENTUALLY(display->property("currentPage").toInt() == index, 5000) << "page " << index + 1 << " is not shown";
        QTest::qWait(500);
    }
    // Everything inside the band `band` (inches) selected by dragging it,
    // then dragged by `grab` to `drop`; how far the X field says it went.
    void selectAndDrag(const QRectF &band, const QPointF &grab, const QPointF &drop, double *shift) const
    {
        drag(band.topLeft(), band.bottomRight());
        ASSERT_EVENTUALLY(shown(dialog, QStringLiteral("xField")) != nullptr, 5000) << "the band selected nothing";
        const double before = x();
        ASSERT_GT(before, -1000.0) << "the X field shows no number";
        drag(grab, drop);
        ASSERT_EVENTUALLY(x() > before + 0.75 * (drop.x() - grab.x()), 5000) << "X stays " << x();
        QTest::qWait(300);
        *shift = x() - before;
    }
    // The whole drawing selected with a band and dragged by its square
    // `inches` to the right; how far the X field says it went.
    void dragRight(double inches, double *shift) const
    {
        selectAndDrag(QRectF(QPointF(0.5, 0.5), QPointF(3.5, 4.5)), QPointF(1.75, 1.75), QPointF(1.75 + inches, 1.75),
                      shift);
    }
};

// A job printed into the suite through the CUPS backend, alone and on show
// in the new-job dialog, its drawing dragged two inches to the right; a job
// left on show by an earlier test is filed away as this one comes in.
inline void aJobOnShow(const QString &name, NewJobDialog &job, double *dragged = nullptr)
{
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
    ASSERT_EVENTUALLY(incomingJobs()->count() == 1 && incomingJobs()->currentItem()->get("Name").toString() == name,
                      180000);
    ASSERT_EVENTUALLY(rowsNamed("NewJobs", name) == 1 && sql("SELECT count(*) FROM NewJobs").toInt() == 1, 60000);
    ASSERT_NO_FATAL_FAILURE(job.open());
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(job.dragRight(2.0, &shift));
    if (dragged)
        *dragged = shift;
}

// What the machine got in one print of a job made by squareInFrame: its
// name, the frame cut and the square engraved `shift` inches right of where
// they came in (inches from the machine's origin, where the page's top left
// corner lies).
inline void expectPrintOf(const std::string &file, const QString &name, double shift)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    EXPECT_TRUE(d.pjl.contains(QStringLiteral("@PJL JOB NAME=") + name)) << d.pjl.join(QLatin1Char('\n')).toStdString();
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
    ASSERT_FALSE(p.engraved.isNull()) << "nothing engraved";
    EXPECT_TRUE(near(p.cut, QRectF(1.0 + shift, 1.0, 2.0, 3.0), 0.02)) << "cut";
    EXPECT_TRUE(near(p.engraved, QRectF(1.25 + shift, 1.25, 1.0, 1.0), 0.03)) << "engraved";
}

// The next job's frames handed to the dashboard's intake as its print-data
// server hands them, on a connection of their own.
struct IntakeFrames {
    QString connection;
    void send(const QString &command, const QByteArray &data) const
    {
        QMetaObject::invokeMethod(&NewJobHandler::inst(), "handlePrinterData", Qt::BlockingQueuedConnection,
                                  Q_ARG(QString, connection), Q_ARG(QString, command), Q_ARG(QByteArray, data));
    }
    void begin() const { send(NewJobHandler::jobIdCommand(), connection.toUtf8() + "-token"); }
    // The rest of a job made by squareInFrame titled `name`, and its end.
    void finish(const QString &name) const
    {
        send(QStringLiteral("PrintData"), squareInFrame(name));
        send(QStringLiteral("PrintData"), QByteArray(1, '\x04'));
    }
    ~IntakeFrames()
    {
        QMetaObject::invokeMethod(&NewJobHandler::inst(), "connectionFinished", Qt::BlockingQueuedConnection,
                                  Q_ARG(QString, connection));
    }
};

// What is stored of the job named (its table, folder and subfolder, and
// whether its drawing is stored), one line per row.
inline QString storedRows(const QString &name)
{
    return sql(QStringLiteral("SELECT 'Jobs', FolderID, SubFolderID, (SELECT count(*) FROM JobData d WHERE d.ID = "
                              "JobDataID) FROM Jobs WHERE Name = '%1' UNION ALL SELECT 'NewJobs', FolderID, "
                              "SubFolderID, (SELECT count(*) FROM JobData d WHERE d.ID = JobDataID) FROM NewJobs "
                              "WHERE Name = '%1'")
                   .arg(name));
}

// Once the job named is on show alone among the new jobs.
inline void shownAlone(const QString &name)
{
    ASSERT_EVENTUALLY(rowsNamed("NewJobs", name) == 1 && incomingJobs()->count() == 1
                          && incomingJobs()->currentItem()->get("Name").toString() == name,
                      180000)
        << sql("SELECT group_concat(Name, ', ') FROM NewJobs").toStdString() << " among the new jobs";
    QTest::qWait(2000); // a job filed back, or a later removal, would be now
    EXPECT_EQ(sql("SELECT count(*) FROM NewJobs").toInt(), 1);
}

// Once the machine has had one more print file than `before` (and a while
// longer, for one more that would come): all it got since.
inline void printsSince(RawListener &machine, size_t before, std::vector<std::string> *got)
{
    ASSERT_EVENTUALLY(machine.received().size() > before, 120000) << "nothing reached the machine";
    QTest::qWait(3000); // a second print would come now
    const std::vector<std::string> all = machine.received();
    got->assign(all.begin() + long(before), all.end());
}

// The stored job of that name printed from where it is stored, as the
// operator next prints it: the print files the machine got.
inline void printStored(RawListener &machine, const QString &name, std::vector<std::string> *got)
{
    const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
    ASSERT_GT(id, 0) << storedRows(name).toStdString();
    const size_t before = machine.received().size();
    PrintingManager::inst().printJob(id, Machines::inst().activeMachine()->databaseId(), QTransform(),
                                     QStringLiteral("Jobs"));
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, got));
}

// A row of a table of cases: its name, for the test's name and its trace,
// and its value.
template <typename Value>
struct NamedRow {
    const char *name;
    Value value;
};

template <typename Value>
void PrintTo(const NamedRow<Value> &row, std::ostream *out)
{
    *out << row.name;
}

template <typename Value>
std::string rowName(const ::testing::TestParamInfo<NamedRow<Value>> &info)
{
    return info.param.name;
}

} // namespace NewJobDialogTest
