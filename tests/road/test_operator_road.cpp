// The operator's road through the running programs, the way a laser shop
// uses them on one Debian machine:
//   - a private CUPS scheduler of the test with the queue "TalvexLaser" made
//     as the README says (lpadmin with the standard PostScript driver and
//     the suite's backend at talvex:/);
//   - the real TalvexDashboard in this test's own data and runtime folders;
//   - PostScript from enscript and groff, a page with a photo, a PDF and
//     files with binary data printed into it with lp, and the stored jobs
//     checked in the job database with sqlite3 (pages, size, pictures);
//   - this process is the job manager (its application object, window and
//     scene, linked to the dashboard over the local sockets): a machine is
//     added through "Add Laser System" with clicks, printing through a raw
//     queue of the scheduler to a TCP listener of the test, and becomes the
//     dashboard's current machine;
//   - a stored job saved in the job manager's job edit dialog (its
//     thumbnail checked) and printed to that machine; the received print
//     file decoded (PJL, PackBits rows, HP-GL) and compared with the stored
//     drawing;
//   - a networked machine added by its address (the fake machine controller
//     and a print port on the test's own loopback address): its print file
//     carries the job's thumbnail.
// Screenshots of each step are kept in test-artifacts/road.
#include "printfiledecoder.h"
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/gui/qml-resources/qmlinteractions/unithandler.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machinelist/mdnsinfomodel.h"
#include "common/machine-control/machines/machine.h"
#include "common/machine-control/mdns/mdnsclient.h"
#include "common/messages/messagedialog.h"
#include "common/project-version/version.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/gui/qml-resources/qmlinteractions/qmlmanager.h"
#include "common/machine-control/hid/sorvek.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/machineselection.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/svgelements.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/listedjob.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/rawlistener.h"
#include "tests/support/tablerows.h"
#include "tests/support/keysinwindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTransform>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kIntakeTimeoutMs = 90000;

QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

QString userName()
{
    return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
}

// A query on the job database (or another) with Debian's sqlite3: the text
// of the first column of each row, one row per line.
QString sql(const QString &query, const QString &database = DatabaseNames::jobDatabasePath())
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), database, query});
    p.waitForFinished(30000);
    const QByteArray error = p.readAllStandardError();
    if (!error.isEmpty())
        qWarning().noquote() << "sqlite3:" << error;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The newest row's id (0 for none): a new job raises it, whatever the
// dashboard does with older rows meanwhile.
int newestId(const QString &table)
{
    return sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM %1").arg(table)).toInt();
}

// Everything the steps share: the scheduler, the dashboard, the listener.
struct Road {
    QTemporaryDir work{QDir::tempPath() + QStringLiteral("/troad-XXXXXX")};
    PrivateCupsd cupsd;
    RawListener listener;
    ChildProcess dashboard;
    QByteArray output; // what the dashboard logged so far
    int shots = 0;
    QString setupError;
    // The job the print steps print: its id, drawing and stored thumbnail.
    int jobId = -1;
    QByteArray drawing;
    QImage thumbnail;

    QByteArray dashboardOutput()
    {
        output += dashboard.readAll();
        return output;
    }

    // A picture of the whole screen (the dashboard's windows) under Xvfb.
    void screenshot(const QString &step)
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return;
        QScreen *screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // Only the part of the screen that windows cover: the bare Xvfb
        // screen around them is black.
        const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        QRect used;
        for (int y = 0; y < shot.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x)
                if ((line[x] & 0xffffff) != 0)
                    used |= QRect(x, y, 1, 1);
        }
        (used.isEmpty() ? shot : shot.copy(used))
            .save(testArtefactDir(QStringLiteral("road"))
                  + QStringLiteral("/%1-%2.png").arg(++shots, 2, 10, QLatin1Char('0')).arg(step));
    }
};

Road *g_road = nullptr;

// The road's dashboard started in its folder, up once its print-data socket
// is there; false, and why, when not. A killed one left its socket file
// behind, which goes first.
bool startRoadDashboard(Road &r, QString *why)
{
    const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
    QFile::remove(laser);
    ChildProcesses::start(r.dashboard, binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
    if (!r.dashboard.waitForStarted(30000)) {
        *why = QStringLiteral("the dashboard did not start");
        return false;
    }
    if (!QTest::qWaitFor([&] { return QFileInfo::exists(laser) || r.dashboard.state() != QProcess::Running; }, 60000)
        || r.dashboard.state() != QProcess::Running) {
        *why = QStringLiteral("the dashboard did not open its print-data socket: ")
               + QString::fromLocal8Bit(r.dashboardOutput().right(3000));
        return false;
    }
    return true;
}

class RoadEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        g_road = new Road;
        Road &r = *g_road;
        auto fail = [&](const QString &why) { r.setupError = why; };
        if (!r.work.isValid() || r.listener.port == 0)
            return fail(QStringLiteral("no temporary folder or listener"));
        // The backend runs as this user (the scheduler runs it as root when
        // it runs as root, and it becomes the printing user): it finds this
        // test's dashboard in this test's runtime folder.
        r.cupsd.setEnvironment("XDG_RUNTIME_DIR", qgetenv("XDG_RUNTIME_DIR"));
        if (!r.cupsd.addBackend(QStringLiteral("talvex"), binary(QStringLiteral("dashboard/cups-backend/talvex"))))
            return fail(QStringLiteral("cannot place the backend"));
        if (!r.cupsd.start())
            return fail(r.cupsd.error());
        // The queue as the README makes it, and a raw queue to the listener.
        if (r.cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("TalvexLaser"),
                                                    QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("talvex:/"),
                                                    QStringLiteral("-m"),
                                                    QStringLiteral("drv:///sample.drv/generic.ppd")})
                .isNull())
            return fail(r.cupsd.error());
        if (r.cupsd.run(QStringLiteral("lpadmin"),
                        {QStringLiteral("-p"), QStringLiteral("TalvexRaw"), QStringLiteral("-E"), QStringLiteral("-v"),
                         QStringLiteral("socket://127.0.0.1:%1").arg(r.listener.port)})
                .isNull())
            return fail(r.cupsd.error());

        QDir(r.work.path()).mkpath(QStringLiteral("cwd"));
        r.dashboard.setProcessChannelMode(QProcess::MergedChannels);
        r.dashboard.setWorkingDirectory(r.work.path() + QStringLiteral("/cwd"));
        QString why;
        if (!startRoadDashboard(r, &why))
            return fail(why);
    }

    void TearDown() override
    {
        if (!g_road)
            return;
        Road &r = *g_road;
        if (r.dashboard.state() != QProcess::NotRunning) {
            r.dashboard.terminate();
            if (!r.dashboard.waitForFinished(30000))
                r.dashboard.kill();
            r.dashboard.waitForFinished(5000);
        }
        r.cupsd.stop();
        delete g_road;
        g_road = nullptr;
    }
};
const auto *roadEnvironment = ::testing::AddGlobalTestEnvironment(new RoadEnvironment);

Road &road()
{
    return *g_road;
}

#define ASSERT_ROAD_READY()                                                                                        \
    ASSERT_TRUE(g_road && g_road->setupError.isEmpty()) << (g_road ? g_road->setupError.toStdString() : "");   \
    ASSERT_EQ(g_road->dashboard.state(), QProcess::Running)                                                        \
        << "the dashboard ended: " << g_road->dashboardOutput().right(3000).toStdString()

// ---- Intake --------------------------------------------------------------------

StoredJob newestNewJob()
{
    StoredJob job;
    job.id = sql(QStringLiteral("SELECT ID FROM NewJobs ORDER BY ID DESC LIMIT 1")).toInt();
    job.name = sql(QStringLiteral("SELECT Name FROM NewJobs WHERE ID = %1").arg(job.id));
    job.tableSize = sql(QStringLiteral("SELECT TableSizeAtLastSave FROM NewJobs WHERE ID = %1").arg(job.id));
    job.drawing = sql(QStringLiteral("SELECT d.JobData FROM NewJobs j JOIN JobData d ON d.ID = j.JobDataID "
                                     "WHERE j.ID = %1")
                          .arg(job.id))
                      .toUtf8();
    return job;
}

// Prints a file with lp into the queue "TalvexLaser" and waits until the
// dashboard has stored it as a new job and the scheduler has finished the
// job.
StoredJob printIntoTheSuite(const QString &file, const QString &title, const QStringList &options = {})
{
    Road &r = road();
    const int before = newestId(QStringLiteral("NewJobs"));
    const QByteArray answer = r.cupsd.run(QStringLiteral("lp"), QStringList{QStringLiteral("-d"), QStringLiteral("TalvexLaser"),
                                                                            QStringLiteral("-t"), title}
                                                                    + options + QStringList{file});
    EXPECT_FALSE(answer.isNull()) << r.cupsd.error().toStdString();
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("request id is (\\S+)"))
                                           .match(QString::fromLocal8Bit(answer));
    (void)QTest::qWaitFor(
        [&] { return newestId(QStringLiteral("NewJobs")) > before || r.dashboard.state() != QProcess::Running; },
        kIntakeTimeoutMs);
    const bool stored = newestId(QStringLiteral("NewJobs")) > before;
    EXPECT_TRUE(stored) << "no new job after printing " << file.toStdString() << "\n"
                        << r.dashboardOutput().right(3000).toStdString() << "\n"
                        << r.cupsd.log().toStdString();
    if (!stored)
        return {};
    // The scheduler's job ends when the backend has handed everything over.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return r.cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                                          QStringLiteral("-o"), QStringLiteral("TalvexLaser")})
                .contains(id.captured(1).toLocal8Bit() + ' ');
        },
        60000))
        << r.cupsd.log().toStdString();
    return newestNewJob();
}

// Writes PostScript into the test's folder as `fileName` and prints it into
// the suite as printIntoTheSuite does, with lp's options given.
StoredJob printPostScriptIntoTheSuite(const QString &fileName, const QByteArray &postScript, const QString &title,
                                      const QStringList &options = {})
{
    QFile file(road().work.filePath(fileName));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(postScript);
    file.close();
    return printIntoTheSuite(file.fileName(), title, options);
}

// The machine the operator added through "Add Laser System" (0 before).
int shopLaserId()
{
    return sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Shop laser' AND PrinterName = 'TalvexRaw'")).toInt();
}

// Makes the machine of this database id the job manager's current one.
bool makeCurrentMachine(int machineId)
{
    const auto all = Machines::inst().allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->databaseId() == machineId && Machines::inst().currentMachine() != all[i])
            Machines::inst().setCurrentIndex(i, true, false);
    return Machines::inst().currentMachine() && Machines::inst().currentMachine()->databaseId() == machineId;
}

// The pages of a stored drawing and the size of its view (points).
struct Pages {
    int count = 0;
    QSizeF size;
};

Pages pages(const QByteArray &svg)
{
    Pages p;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("svg") && p.size.isEmpty()) {
            const QStringList box = xml.attributes().value(QLatin1String("viewBox")).toString().split(
                QLatin1Char(' '), Qt::SkipEmptyParts);
            if (box.size() == 4)
                p.size = QSizeF(box[2].toDouble(), box[3].toDouble());
        } else if (xml.name() == QLatin1String("page")) {
            ++p.count;
        }
    }
    return p;
}

int elements(const QByteArray &svg, const char *name)
{
    return svg.count(QByteArray("<") + name + ' ') + svg.count(QByteArray("<") + name + '>')
           + svg.count(QByteArray("<") + name + '/');
}

QString intakeFile(const QString &name)
{
    return qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/road/intake/") + name;
}

QString makePostScript(const QString &program, const QStringList &args, const QString &name,
                       const QByteArray &input = QByteArray())
{
    const QString out = road().work.filePath(name);
    QProcess p;
    p.setStandardOutputFile(out);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return QString();
    if (!input.isNull())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return out;
}

struct Expected {
    QString name;
    int pages = 1;
    QSizeF pageSize; // in points
    bool pictures = false;
    int minimumPaths = 1;
};

void checkStoredJob(const StoredJob &job, const Expected &e)
{
    ASSERT_GT(job.id, 0);
    EXPECT_EQ(job.name.toStdString(), e.name.toStdString());
    const Pages stored = pages(job.drawing);
    EXPECT_EQ(stored.count, e.pages) << job.drawing.left(600).toStdString();
    EXPECT_NEAR(stored.size.width(), e.pageSize.width(), 1.0);
    EXPECT_NEAR(stored.size.height(), e.pageSize.height(), 1.0);
    if (e.pictures) {
        EXPECT_GT(elements(job.drawing, "image"), 0) << "the picture is missing from the stored drawing";
    }
    // A letter of text is a use of its glyph's one outline.
    EXPECT_GE(elements(job.drawing, "path") + elements(job.drawing, "use"), e.minimumPaths);
}

const QSizeF kA4(595, 842), kLetter(612, 792);

} // namespace

// ---- The steps, in order -----------------------------------------------------

TEST(OperatorRoad, TheDashboardStartsWithTheMaterialLibraryItShips)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    const QString library = DatabaseNames::materialLibraryPath();
    ASSERT_EVENTUALLY(QFileInfo::exists(library), 30000);
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {library, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = "
                                                                "'table' AND name NOT LIKE 'sqlite_%'")});
    p.waitForFinished(30000);
    EXPECT_EQ(p.readAllStandardOutput().trimmed().toInt(), 59);
    EXPECT_FALSE(r.dashboardOutput().contains("Could not copy library file"));
}

// ---- A machine and a print -------------------------------------------------------

namespace {

// The job manager's window, built once in this process as its main builds
// it, linked to the road's dashboard over its local sockets.
MainWindowJM *jobManager()
{
    auto *app = qobject_cast<JobManagerApplication *>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    if (!app->mainWindow()) {
        // The network page searches no real network: only loopback here.
        MainWindowJM::setMdnsModelFactory(
            [] { return std::make_shared<MdnsInfoModel>(std::make_unique<MdnsClient>(), false); });
        app->startDatabaseThread();
        app->createMainWindow(false, Version());
        app->createSorvekVision(false);
        app->connectMachineSignals();
        if (MainWindowJM *window = app->mainWindow()) {
            window->resize(1200, 820);
            window->showNormal();
            (void)QTest::qWaitForWindowExposed(window->view());
        }
    }
    return app->mainWindow();
}

QQuickItem *jmRoot()
{
    return jobManager()->view()->rootObject();
}

// The visible, enabled item of that name below `from` (the scene's root by
// default), once it stands still; null when none shows up.
QQuickItem *settledItem(const QString &name, QQuickItem *from = nullptr)
{
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                item = findItem(from ? from : jmRoot(), name);
                return item && item->isVisible() && item->isEnabled() && item->width() > 0;
            },
            10000))
        return nullptr;
    // The wizard's pages slide in, and layouts place their items on the next
    // polish: the item is clicked once it stands still.
    if (QQuickItem *stack = findItem(jmRoot(), QStringLiteral("addLaserStack")))
        (void)QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 5000);
    return RoadShared::standingStill(item);
}

// A control in a drop-down (menus and combo box lists live in the window's
// overlay, outside the scene's root): the visible one with that object name
// or, with an empty name, with that text.
QQuickItem *popupItem(const QString &name, const QString &text = QString())
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (found)
                return;
            const bool match = name.isEmpty() ? child->property("text").toString() == text
                                                    && child->inherits("QQuickAbstractButton")
                                              : child->objectName() == name;
            if (match && child->isVisible() && child->width() > 0)
                found = child;
            search(child);
        }
    };
    (void)QTest::qWaitFor(
        [&] {
            search(jobManager()->view()->contentItem());
            return found != nullptr;
        },
        10000);
    return found;
}

int configuredMachineId()
{
    return sql(QStringLiteral("SELECT MachineID FROM Configuration LIMIT 1"), DatabaseNames::configDatabasePath()).toInt();
}

} // namespace

JobManagerOperator::JobManagerOperator()
    : window(jobManager())
    , d(window->view(), jmRoot(), jmRoot()->property("dialogFrame").value<QObject *>())
{
}

void JobManagerOperator::shot(const QString &step)
{
    d.screenshot(QStringLiteral("road"), QStringLiteral("jm-%1").arg(step));
    road().screenshot(step);
}
bool JobManagerOperator::click(const QString &name)
{
    QQuickItem *item = settledItem(name);
    if (item)
        d.click(item);
    return item != nullptr;
}
bool JobManagerOperator::typeInto(const QString &name, const QString &text)
{
    QQuickItem *field = settledItem(name);
    if (!field)
        return false;
    d.click(field);
    field->setProperty("text", QString());
    for (const QChar ch : text)
        KeysInWindow::keyClick(window->view(), ch.toLatin1());
    return field->property("text").toString() == text;
}
bool JobManagerOperator::pageShown(const char *name)
{
    return QTest::qWaitFor(
        [&] {
            QQuickItem *page = findItem(jmRoot(), QLatin1String(name));
            return page && page->isVisible();
        },
        10000);
}
// On the laser page: the first CO2 laser offered.
bool JobManagerOperator::chooseFirstCo2Laser()
{
    QQuickItem *laser = nullptr;
    std::function<void(QQuickItem *)> first = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            const QString name = child->objectName();
            if (!laser && name.startsWith(QLatin1String("co2Choice_")) && name != QLatin1String("co2Choice_other")
                && name != QLatin1String("co2Choice_0") && child->isVisible())
                laser = child;
            first(child);
        }
    };
    if (QQuickItem *page = settledItem(QStringLiteral("laserPage")))
        first(page);
    if (laser)
        d.click(laser);
    return laser != nullptr;
}
// On the name page: the name, then Finish; true when the wizard closed.
bool JobManagerOperator::finishWithName(const QString &name)
{
    if (!pageShown("namePage") || !typeInto(QStringLiteral("laserSystemNameField"), name))
        return false;
    shot(QStringLiteral("add-name-") + name.section(QLatin1Char(' '), 0, 0).toLower());
    QQuickItem *finish = d.areaButton(false, QStringLiteral("nextButton"));
    if (!finish || d.area(false)->property("nextText").toString() != QLatin1String("Finish"))
        return false;
    d.click(finish);
    return QTest::qWaitFor([&] { return d.shownType(false) == DialogTypes::DialogNone; }, 10000);
}

// A number typed into a field of the editor's tools panel and entered with
// Return, as the operator types it.
bool typeIntoTool(JobManagerOperator &op, QQuickItem *tools, const char *name, double value)
{
    QQuickItem *field = findItem(tools, QLatin1String(name));
    if (!field || !QTest::qWaitFor([&] { return field->isVisible(); }, 5000))
        return false;
    // The panel may still be scrolling (to its angle field, say): the click
    // goes where the field stands once it is still, and once more if it gave
    // no focus.
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    if (input && !RoadSteps::clickedIntoFocus(op, [&] { return input; }))
        return false;
    if (!input)
        op.d.click(RoadShared::standingStill(field));
    KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : QString::number(value, 'f', 2))
        KeysInWindow::keyClick(op.window->view(), c.toLatin1());
    KeysInWindow::keyClick(op.window->view(), Qt::Key_Return);
    return true;
}

// The selection turned by typing the angle into the tools panel; true once
// the editor holds it turned by that much (either way round).
::testing::AssertionResult turnByTheAngleField(JobManagerOperator &op, const OpenedEditor &e, double degrees)
{
    if (!typeIntoTool(op, e.tools, "angleField", degrees))
        return ::testing::AssertionFailure() << "the angle cannot be typed";
    const auto turnedBy = [&] {
        return std::fabs(std::remainder(e.info->property("selectionAngle").toDouble(), 2 * M_PI)) * 180 / M_PI;
    };
    if (!QTest::qWaitFor([&] { return std::fabs(turnedBy() - std::fabs(degrees)) < 0.5; }, 10000))
        return ::testing::AssertionFailure() << "turned by " << turnedBy() << " degrees, not " << degrees;
    return ::testing::AssertionSuccess();
}

TEST(OperatorRoad, AMachineIsAddedThroughAddLaserSystem)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    MainWindowJM *window = jobManager();
    ASSERT_TRUE(window && window->view() && jmRoot()) << "the job manager's window was not built";
    ASSERT_TRUE(jmRoot()->property("dialogFrame").value<QObject *>());
    JobManagerOperator op;
    DialogFrameDriver &d = op.d;
    // The notice of a first start, if any, is closed first.
    d.closeAll();

    // The machine tab with no machine yet: its prompt's "Add Laser System".
    ASSERT_TRUE(op.click(QStringLiteral("tabArea_0")));
    op.shot(QStringLiteral("machine-tab"));
    QQuickItem *prompt = settledItem(QStringLiteral("emptyPrompt"));
    ASSERT_TRUE(prompt) << "the machine tab does not prompt for a first machine";
    QQuickItem *add = nullptr;
    for (QQuickItem *child : prompt->childItems())
        if (child->inherits("QQuickAbstractButton"))
            add = child;
    ASSERT_TRUE(add);
    EXPECT_EQ(add->property("text").toString(), QStringLiteral("Add Laser System"));
    d.click(add);
    ASSERT_EVENTUALLY(d.shownType(false) == DialogTypes::DialogAddNewLaserSystem && d.area(false)->isVisible(),
                      10000);
    ASSERT_TRUE(op.click(QStringLiteral("addManuallyButton")));
    // A series from the "Other" list, one that prints through a print
    // queue, and its model.
    ASSERT_TRUE(op.click(QStringLiteral("seriesChoice_other")));
    QQuickItem *series = popupItem(QStringLiteral("seriesChoice_%1").arg(int(Machine::SORVEK)));
    ASSERT_TRUE(series) << "the series is not offered";
    op.shot(QStringLiteral("add-series"));
    d.click(series);
    ASSERT_TRUE(op.click(QStringLiteral("modelChoice_%1").arg(int(Machine::SORVEK_32_R7))));
    // A CO2 laser; no fiber laser beside it.
    ASSERT_TRUE(op.pageShown("laserPage"));
    ASSERT_TRUE(op.chooseFirstCo2Laser()) << "no CO2 laser offered";
    ASSERT_TRUE(op.click(QStringLiteral("fiberChoice_0")));
    op.shot(QStringLiteral("add-lasers"));
    // The connection: the scheduler's raw queue to the machine.
    ASSERT_TRUE(op.pageShown("connectionPage"));
    ASSERT_TRUE(op.click(QStringLiteral("connectionKindButton")));
    ASSERT_TRUE(op.click(QStringLiteral("printerChoice")));
    QQuickItem *queue = popupItem(QString(), QStringLiteral("TalvexRaw"));
    ASSERT_TRUE(queue) << "the scheduler's raw queue is not offered";
    d.click(queue);
    ASSERT_EVENTUALLY(settledItem(QStringLiteral("printerChoice"))->property("currentText").toString()
                          == QLatin1String("TalvexRaw"),
                      5000);
    op.shot(QStringLiteral("add-connection"));
    ASSERT_TRUE(op.click(QStringLiteral("nextButton")));
    // The name, and Finish.
    ASSERT_TRUE(op.finishWithName(QStringLiteral("Shop laser")));

    // Stored as chosen (the job manager writes on its database thread).
    QString row;
    auto stored = [&] {
        row = sql(QStringLiteral("SELECT ID, Type, PrintingType, PrinterName, LaserType FROM Machines "
                                 "WHERE Name = 'Shop laser'"));
        return !row.isEmpty();
    };
    ASSERT_EVENTUALLY(stored(), 30000);
    const QStringList fields = row.split(QLatin1Char('|'));
    ASSERT_EQ(fields.size(), 5) << row.toStdString();
    const int machineId = fields[0].toInt();
    EXPECT_GT(machineId, 0);
    EXPECT_EQ(fields.mid(1, 3).join(QLatin1Char('|')).toStdString(),
              QStringLiteral("%1|1|TalvexRaw").arg(int(Machine::SORVEK_32_R7)).toStdString());
    EXPECT_TRUE(fields[4].contains(QLatin1String("val1=\"CO2\""))) << "lasers: " << fields[4].toStdString();
    // The dashboard takes it up as its current machine and keeps it so.
    ASSERT_EVENTUALLY(r.dashboardOutput().contains("Select Machine " + QByteArray::number(machineId)), 30000);
    ASSERT_EVENTUALLY(configuredMachineId() == machineId, 30000);
    op.shot(QStringLiteral("machine-added"));
    // The dashboard's window, with the job manager's out of the way.
    window->hide();
    (void)QTest::qWaitFor([&] { return !window->view()->isExposed(); }, 5000);
    r.screenshot(QStringLiteral("dashboard-machine"));
    window->showNormal();
    (void)QTest::qWaitForWindowExposed(window->view());
}

namespace {

// A page with a one-inch black square to engrave and a stroked 2 x 1.5 inch
// rectangle to cut, two inches to the right of the square.
const QByteArray kSquareAndFrame = "%!PS-Adobe-3.0\n%%Title: Square and frame\n%%BoundingBox: 0 0 595 842\n"
                                   "%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                                   "newpath 72 700 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                   "0.5 setlinewidth newpath 216 664 moveto 144 0 rlineto 0 108 rlineto -144 0 "
                                   "rlineto closepath stroke\nshowpage\n%%EOF\n";

// The ids of the drawing's filled and of its stroked-only paths, of all
// pages or of the page with that index.
void pathIds(const QByteArray &svg, QStringList *filled, QStringList *stroked, int onPage = -1)
{
    QXmlStreamReader xml(svg);
    int page = -1, pageDepth = -1, depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && --depth < pageDepth)
            pageDepth = -1;
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            pageDepth = depth;
        }
        if (xml.name() != QLatin1String("path") || (onPage >= 0 && (page != onPage || pageDepth < 0)))
            continue;
        const auto a = xml.attributes();
        const QString id = a.value(QLatin1String("id")).toString();
        if (id.isEmpty())
            continue;
        const bool noFill = a.value(QLatin1String("fill")) == QLatin1String("none")
                            || (a.hasAttribute(QLatin1String("fill-opacity"))
                                && a.value(QLatin1String("fill-opacity")).toDouble() == 0.0);
        (noFill ? stroked : filled)->append(id);
    }
}

std::string compared(const char *what, const QRectF &printed, const QRectF &drawn)
{
    auto text = [](const QRectF &r) {
        return QStringLiteral("(%1, %2)-(%3, %4)").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
    };
    return (QLatin1String(what) + QStringLiteral(" ") + text(printed) + QStringLiteral(", drawn ") + text(drawn))
        .toStdString();
}

// The points of the paths with the given ids, in the drawing's points
// (their straight lines and curve points, transformed by the paths' and
// their groups' transforms).
QPolygonF drawingPoints(const QByteArray &svg, const QStringList &ids)
{
    QPolygonF all;
    walkSvgElements(svg, [&](const QXmlStreamReader &xml, const QTransform &transform) {
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("path") && ids.contains(a.value(QLatin1String("id")).toString()))
            all << svgPathPoints(a.value(QLatin1String("d")).toString(), transform);
        return false;
    });
    return all;
}

// The box of those points.
QRectF drawingBounds(const QByteArray &svg, const QStringList &ids)
{
    const QPolygonF points = drawingPoints(svg, ids);
    return points.isEmpty() ? QRectF() : points.boundingRect();
}

QString objectList(const QStringList &ids)
{
    QString list;
    for (const QString &id : ids)
        list += QStringLiteral("<object id=\"%1\"/>").arg(id);
    return list;
}

// Opens the job in the job manager's job edit dialog and saves it there, as
// the operator does before printing: the job list is read again, the job
// selected, its dialog opened through the dialog frame and "Save" clicked.
bool saveThroughTheJobEditDialog(int jobId, QString *why)
{
    MainWindowJM *window = jobManager();
    QQuickItem *root = window->view()->rootObject();
    DialogFrameDriver d(window->view(), root, root->property("dialogFrame").value<QObject *>());
    d.closeAll();
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *jobs = lists->jobsModel();
    if (!chooseListedJob(jobs, jobId)) {
        *why = QStringLiteral("the job is not in the job manager's list");
        return false;
    }
    DialogCase edit;
    edit.type = DialogTypes::DialogEditJob;
    edit.name = QStringLiteral("DialogEditJob");
    if (!d.open(edit, why))
        return false;
    d.screenshot(QStringLiteral("road"), QStringLiteral("jm-job-edit"));
    QQuickItem *save = nullptr;
    if (!QTest::qWaitFor([&] { return (save = d.areaButton(false, QStringLiteral("saveButton"))); }, 10000)) {
        *why = QStringLiteral("the job edit dialog shows no Save");
        return false;
    }
    d.click(save);
    if (!QTest::qWaitFor([&] { return d.shownType(false) == DialogTypes::DialogNone; }, 10000)) {
        *why = QStringLiteral("the job edit dialog did not close on Save");
        return false;
    }
    return true;
}

// The box of the dark pixels of a picture.
QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128 && qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The job thumbnail of the first page, as stored in the job row.
QImage storedJobThumbnail(int jobId)
{
    const QString text = sql(QStringLiteral("SELECT DefaultThumbnail FROM Jobs WHERE ID = %1").arg(jobId));
    QXmlStreamReader xml(text);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement
            && xml.attributes().value(QLatin1String("key")) == QLatin1String("0"))
            return QImage::fromData(QByteArray::fromBase64(xml.attributes().value(QLatin1String("val")).toLatin1()),
                                    "PNG");
    return QImage();
}

} // namespace

TEST(OperatorRoad, AStoredJobPrintedToTheMachineIsItsDrawing)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("square.ps"), kSquareAndFrame, QStringLiteral("square"));
    checkStoredJob(stored, {QStringLiteral("Square and frame"), 1, kA4, false, 2});
    r.screenshot(QStringLiteral("square-stored"));
    QStringList filled, stroked;
    pathIds(stored.drawing, &filled, &stroked);
    ASSERT_FALSE(filled.isEmpty()) << stored.drawing.toStdString();
    ASSERT_FALSE(stroked.isEmpty()) << stored.drawing.toStdString();

    // The machine the operator added through "Add Laser System".
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(jobManager());

    // The job in the library with an engrave and a vector process, as the
    // job manager saves it, printed as the job manager prints it.
    const int jobDataId = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), stored.drawing},
                                                            {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const QString processes =
        QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                       "<objects><processPage>%1</processPage></objects></process>"
                       "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                       "<objects><processPage>%2</processPage></objects></process></list>")
            .arg(objectList(filled), objectList(stroked));
    // The processes are also the ones the job came with (what Revert puts
    // back).
    const int settingsId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                              {QStringLiteral("ProcessSettings"), processes},
                                                              {QStringLiteral("OriginalProcessSettings"), processes},
                                                              {QStringLiteral("GlobalSettings"), QString("")}});
    const int jobId = addRow(QStringLiteral("Jobs"),
                             {{QStringLiteral("Name"), stored.name},
                              {QStringLiteral("SettingsID"), settingsId},
                              {QStringLiteral("JobDataID"), jobDataId},
                              {QStringLiteral("FolderID"), 0},
                              {QStringLiteral("SubFolderID"), 0},
                              {QStringLiteral("MachineTypeAtLastSave"), int(Machine::SORVEK_32_R7)},
                              {QStringLiteral("TableSizeAtLastSave"), stored.tableSize},
                              {QStringLiteral("Version"), QStringLiteral("3.0.0.0")}});
    ASSERT_GT(jobId, 0);
    // The operator saves the job in the job manager: its thumbnail is made
    // there, a picture of the job for the list and for the machines that
    // show it.
    QString why;
    EXPECT_TRUE(saveThroughTheJobEditDialog(jobId, &why)) << why.toStdString();
    QImage thumbnail;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(thumbnail = storedJobThumbnail(jobId)).isNull(); }, 20000))
        << "no job thumbnail: "
        << sql(QStringLiteral("SELECT substr(DefaultThumbnail, 1, 300) FROM Jobs WHERE ID = %1").arg(jobId))
               .toStdString();
    r.jobId = jobId;
    r.drawing = stored.drawing;
    r.thumbnail = thumbnail;
    if (!thumbnail.isNull()) {
        thumbnail.save(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/square-thumbnail.png"));
        // A picture of the drawing: its ink spans the drawing's box, the
        // square is dark and the frame's inside is light.
        const QRectF square = drawingBounds(stored.drawing, filled);
        const QRectF content = square.united(drawingBounds(stored.drawing, stroked));
        const QRect ink = inkBox(thumbnail);
        ASSERT_FALSE(ink.isEmpty()) << "the job thumbnail is blank";
        EXPECT_NEAR(double(ink.width()) / ink.height(), content.width() / content.height(), 0.15);
        const double scale = ink.width() / content.width();
        auto at = [&](const QPointF &drawn) {
            const QPointF p = ink.topLeft() + (drawn - content.topLeft()) * scale;
            return qGray(thumbnail.pixel(p.toPoint()));
        };
        EXPECT_LT(at(square.center()), 100) << "the engraved square is not dark in the thumbnail";
        EXPECT_GT(at(drawingBounds(stored.drawing, stroked).center()), 160) << "the frame is not open";
    }
    jobManager()->printJobToDashboard(jobId, machineId, QTransform());

    ASSERT_EVENTUALLY(!r.listener.received().empty(), 120000);
    r.screenshot(QStringLiteral("printed"));
    const QByteArray printFile = QByteArray::fromStdString(r.listener.received().front());
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/square.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printFile);

    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(printFile);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(decoded.pjl.contains(QStringLiteral("@PJL JOB NAME=Square and frame")))
        << decoded.pjl.join(QLatin1Char('|')).toStdString();
    // The machine's series (one reached through a print queue) takes the
    // older header: no process or thumbnail lines, which only the networked
    // series that report they show thumbnails get.
    EXPECT_TRUE(decoded.pjl.filter(QStringLiteral("@PJL PROCESS")).isEmpty())
        << decoded.pjl.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(decoded.pjl.filter(QStringLiteral("@PJL THUMBNAIL")).isEmpty())
        << decoded.pjl.join(QLatin1Char('|')).toStdString();

    // The engraved rows cover the filled square of the stored drawing, within
    // a dot, and are solid.
    const QRectF square = drawingBounds(stored.drawing, filled);
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(decoded.rows);
    ASSERT_GT(ink.dots, 0) << "no raster rows with ink";
    ASSERT_GT(decoded.resolution, 0);
    const double dot = 72.0 / decoded.resolution;
    const QRectF engraved(ink.box.left() * dot, ink.box.top() * dot, (ink.box.width()) * dot,
                          (ink.box.height()) * dot);
    EXPECT_NEAR(engraved.left(), square.left(), dot + 0.5) << compared("engraved", engraved, square);
    EXPECT_NEAR(engraved.top(), square.top(), dot + 0.5) << compared("engraved", engraved, square);
    EXPECT_NEAR(engraved.right(), square.right(), dot + 0.5) << compared("engraved", engraved, square);
    EXPECT_NEAR(engraved.bottom(), square.bottom(), dot + 0.5) << compared("engraved", engraved, square);
    EXPECT_EQ(ink.dots, qint64(ink.box.width()) * ink.box.height());

    // The cut: one closed stroke around the stroked frame of the drawing.
    ASSERT_EQ(decoded.strokes.size(), 1u) << "HP-GL strokes";
    const QPolygonF cut = decoded.strokes.front();
    EXPECT_EQ(cut.front(), cut.back());
    const QRectF frame = drawingBounds(stored.drawing, stroked);
    const QRectF bounds(cut.boundingRect().topLeft() * 72.0, cut.boundingRect().bottomRight() * 72.0);
    EXPECT_NEAR(bounds.left(), frame.left(), 0.5) << compared("cut", bounds, frame);
    EXPECT_NEAR(bounds.top(), frame.top(), 0.5) << compared("cut", bounds, frame);
    EXPECT_NEAR(bounds.right(), frame.right(), 0.5) << compared("cut", bounds, frame);
    EXPECT_NEAR(bounds.bottom(), frame.bottom(), 0.5) << compared("cut", bounds, frame);
}

namespace {

// A Letter page with a 2 x 3 inch drawing an inch from its top left corner:
// a stroked frame to cut and, in its top left corner, a one-inch square to
// engrave.
const QByteArray kDrawingOnLetter = "%!PS-Adobe-3.0\n%%Title: Moved drawing\n%%BoundingBox: 0 0 612 792\n"
                                    "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n"
                                    "%%Page: 1 1\n"
                                    "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                    "0.5 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                                    "rlineto closepath stroke\nshowpage\n%%EOF\n";

// The paths a job's processes take on one page of its drawing.
struct PagePaths {
    QStringList filled, stroked;
};

// A job of the library with the drawing, an engrave process for the filled
// paths and a vector process for the stroked ones, page by page.
int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QString &processes);

int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QList<PagePaths> &pages)
{
    QString engraved, cut;
    for (int i = 0; i < pages.size(); ++i) {
        const QString page = QStringLiteral("<processPage page=\"%1\">").arg(i);
        engraved += page + objectList(pages[i].filled) + QStringLiteral("</processPage>");
        cut += page + objectList(pages[i].stroked) + QStringLiteral("</processPage>");
    }
    const QString processes =
        QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                       "<objects>%1</objects></process>"
                       "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                       "<objects>%2</objects></process></list>")
            .arg(engraved, cut);
    return addLibraryJob(stored, drawing, processes);
}

// A job of the library with the drawing and the processes of that stored
// process list.
int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QString &processes)
{
    const int jobDataId = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), drawing},
                                                            {QStringLiteral("OriginalJobData"), QByteArray("")}});
    // The processes are also the ones the job came with (what Revert puts
    // back).
    const int settingsId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                              {QStringLiteral("ProcessSettings"), processes},
                                                              {QStringLiteral("OriginalProcessSettings"), processes},
                                                              {QStringLiteral("GlobalSettings"), QString("")}});
    return addRow(QStringLiteral("Jobs"), {{QStringLiteral("Name"), stored.name},
                                           {QStringLiteral("SettingsID"), settingsId},
                                           {QStringLiteral("JobDataID"), jobDataId},
                                           {QStringLiteral("FolderID"), 0},
                                           {QStringLiteral("SubFolderID"), 0},
                                           {QStringLiteral("MachineTypeAtLastSave"), int(Machine::SORVEK_32_R7)},
                                           {QStringLiteral("TableSizeAtLastSave"), stored.tableSize},
                                           {QStringLiteral("Version"), QStringLiteral("3.0.0.0")}});
}

int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QStringList &filled,
                  const QStringList &stroked)
{
    return addLibraryJob(stored, drawing, QList<PagePaths>{{filled, stroked}});
}

// The job selected in the job manager's list and its job edit dialog opened
// through the dialog frame, with its drawing loaded.
QQuickItem *openTheJobEditDialog(DialogFrameDriver &d, int jobId, QString *why)
{
    d.closeAll();
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), 0, true);
    QmlJobModel *jobs = lists->jobsModel();
    if (!chooseListedJob(jobs, jobId)) {
        *why = QStringLiteral("the job is not in the job manager's list");
        return nullptr;
    }
    DialogCase edit;
    edit.type = DialogTypes::DialogEditJob;
    edit.name = QStringLiteral("DialogEditJob");
    QQuickItem *dialog = d.open(edit, why);
    if (!dialog)
        return nullptr;
    if (!QTest::qWaitFor([&] { return dialog->property("svgLoaded").toBool(); }, 30000)) {
        *why = QStringLiteral("the job's drawing did not load");
        return nullptr;
    }
    return dialog;
}

::testing::AssertionResult openTheEditor(JobManagerOperator &op, int jobId, OpenedEditor &e)
{
    QString why;
    if (!(e.dialog = openTheJobEditDialog(op.d, jobId, &why)))
        return ::testing::AssertionFailure() << why.toStdString();
    e.display = findItem(e.dialog, QStringLiteral("jobDisplay"));
    e.tools = findItem(e.dialog, QStringLiteral("previewTools"));
    if (!e.display || !e.tools)
        return ::testing::AssertionFailure() << "no display or tools panel in the dialog";
    e.info = e.display->property("info").value<QObject *>();
    e.perInch = e.info ? e.info->property("resolution").toDouble() : 0;
    if (!e.info || e.perInch <= 0)
        return ::testing::AssertionFailure() << "the display has no state or resolution";
    return ::testing::AssertionSuccess();
}

// The drawing stored for a job of the job list.
QByteArray savedDrawing(int jobId)
{
    return sql(QStringLiteral("SELECT d.JobData FROM Jobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                   .arg(jobId))
        .toUtf8();
}

// What the listener received after `before` connections, once one more came.
QByteArray nextPrintFile(size_t before)
{
    if (!QTest::qWaitFor([&] { return road().listener.received().size() > before; }, 120000))
        return QByteArray();
    return QByteArray::fromStdString(road().listener.received().at(before));
}

Printed printed(const QByteArray &file)
{
    Printed p;
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    p.problems = decoded.problems;
    const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(decoded.rows);
    p.dots = ink.dots;
    p.boxDots = qint64(ink.box.width()) * ink.box.height();
    if (decoded.resolution > 0 && ink.dots > 0) {
        const double dot = 72.0 / decoded.resolution;
        p.engraved = QRectF(ink.box.left() * dot, ink.box.top() * dot, ink.box.width() * dot, ink.box.height() * dot);
    }
    p.strokes = decoded.strokes.size();
    for (const QPolygonF &stroke : decoded.strokes) {
        const QRectF box(stroke.boundingRect().topLeft() * 72.0, stroke.boundingRect().bottomRight() * 72.0);
        p.cut = p.cut.isNull() ? box : p.cut.united(box);
    }
    return p;
}

void expectSameBox(const char *what, const QRectF &got, const QRectF &expected, double tolerance)
{
    EXPECT_NEAR(got.left(), expected.left(), tolerance) << compared(what, got, expected);
    EXPECT_NEAR(got.top(), expected.top(), tolerance) << compared(what, got, expected);
    EXPECT_NEAR(got.right(), expected.right(), tolerance) << compared(what, got, expected);
    EXPECT_NEAR(got.bottom(), expected.bottom(), tolerance) << compared(what, got, expected);
}

} // namespace

// Stored jobs printed one right after the other, as the job manager asks
// for them without waiting for the dashboard (the first one's drawing the
// slowest to read): the machine gets every print once, whole and in the
// order asked for, each its own job: its name, and the engraving and the cut
// of its own processes, decoded from what the machine got.
TEST(OperatorRoad, StoredJobsPrintedOneRightAfterAnotherArriveInOrder)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    ASSERT_FALSE(r.drawing.isEmpty()) << "no job was stored before";
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(jobManager());
    QStringList filled, stroked;
    pathIds(r.drawing, &filled, &stroked);
    ASSERT_FALSE(filled.isEmpty() || stroked.isEmpty());
    // The same page with many more shapes that no process takes: slower to
    // read, printed the same.
    QByteArray slow = r.drawing;
    QByteArray padding;
    for (int i = 0; i < 40000; ++i)
        padding += "<rect x=\"" + QByteArray::number(i % 500) + "\" y=\"800\" width=\"1\" height=\"1\" "
                   "fill=\"none\"/>";
    const int pageEnd = slow.lastIndexOf("</page>");
    slow.insert(pageEnd >= 0 ? pageEnd : slow.lastIndexOf("</svg>"), padding);
    struct Case {
        QString name;
        QByteArray drawing;
        QStringList engraved, cut;
    };
    const std::vector<Case> cases{{QStringLiteral("One after another 1"), slow, filled, stroked},
                                  {QStringLiteral("One after another 2"), r.drawing, {}, stroked},
                                  {QStringLiteral("One after another 3"), r.drawing, filled, {}},
                                  {QStringLiteral("One after another 4"), r.drawing, filled, stroked}};
    std::vector<int> jobIds;
    for (const Case &c : cases) {
        StoredJob job;
        job.name = c.name;
        job.tableSize = sql(QStringLiteral("SELECT TableSizeAtLastSave FROM Jobs WHERE ID = %1").arg(r.jobId));
        jobIds.push_back(addLibraryJob(job, c.drawing, c.engraved, c.cut));
        ASSERT_GT(jobIds.back(), 0);
    }
    const size_t before = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    for (const int jobId : jobIds)
        jobManager()->printJobToDashboard(jobId, machineId, QTransform());

    // Every row of the dashboard's print queue has ended, and what the
    // machine got by then is all it gets.
    auto ended = [&] {
        return r.dashboardOutput().mid(logged).count("Removed print queue item: \"One after another ");
    };
    ASSERT_EVENTUALLY(r.listener.received().size() >= before + cases.size() && ended() >= int(cases.size()), 180000)
        << r.listener.received().size() - before << " of " << cases.size() << " prints arrived\n"
        << r.dashboardOutput().mid(logged).right(3000).toStdString();
    const std::vector<std::string> all = r.listener.received();
    EXPECT_EQ(all.size() - before, cases.size()) << "a print arrived twice";
    EXPECT_FALSE(r.dashboardOutput().mid(logged).contains("Error message recieved"))
        << r.dashboardOutput().mid(logged).right(3000).toStdString();
    QStringList order, asked;
    for (const Case &c : cases)
        asked << c.name;
    for (size_t i = before; i < all.size(); ++i) {
        const QByteArray file = QByteArray::fromStdString(all[i]);
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/one-after-another-%1.prn").arg(i - before + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(file);
        const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
        const QStringList names = decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
        const QString name = names.isEmpty() ? QString() : names.front().mid(int(qstrlen("@PJL JOB NAME=")));
        order << name;
        const auto c = std::find_if(cases.begin(), cases.end(), [&](const Case &k) { return k.name == name; });
        ASSERT_NE(c, cases.end()) << "a print of no job asked for: " << name.toStdString();
        const Printed p = printed(file);
        EXPECT_TRUE(p.problems.isEmpty()) << name.toStdString() << ": " << p.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size(), 1)
            << name.toStdString() << " arrived cut short";
        // Its own processes: the square engraved whole, the frame cut.
        if (c->engraved.isEmpty()) {
            EXPECT_EQ(p.dots, 0) << name.toStdString() << " engraves what it does not hold";
        } else {
            EXPECT_GT(p.dots, 0) << name.toStdString() << " lost its engraving";
            EXPECT_EQ(p.dots, p.boxDots) << name.toStdString() << ": the engraved square is not whole";
            expectSameBox(qPrintable(name), p.engraved, drawingBounds(r.drawing, filled), 1.5);
        }
        EXPECT_EQ(p.strokes, c->cut.isEmpty() ? 0u : 1u) << name.toStdString();
        if (!c->cut.isEmpty())
            expectSameBox(qPrintable(name), p.cut, drawingBounds(r.drawing, stroked), 0.5);
    }
    EXPECT_EQ(order.join(QLatin1String(", ")).toStdString(), asked.join(QLatin1String(", ")).toStdString())
        << "the order the machine got them in";
}

// A drawing printed in keeps its page: moved and turned by the operator to
// the far corner of its Letter page in the job edit dialog, it stays drawn
// there, and Quick Print sends the whole drawing where the editor shows it.
// A job stored as older intakes stored it (its page clipped to the box of
// its content) still prints as it did.
TEST(OperatorRoad, MovedArtworkIsPrintedWhereTheEditorShowsIt)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("moved.ps"), kDrawingOnLetter, QStringLiteral("moved"));
    checkStoredJob(stored, {QStringLiteral("Moved drawing"), 1, kLetter, false, 2});
    QStringList filled, stroked;
    pathIds(stored.drawing, &filled, &stroked);
    ASSERT_FALSE(filled.isEmpty()) << stored.drawing.toStdString();
    ASSERT_FALSE(stroked.isEmpty()) << stored.drawing.toStdString();
    const QRectF square = drawingBounds(stored.drawing, filled);
    const QRectF frame = drawingBounds(stored.drawing, stroked);
    ASSERT_NEAR(square.width(), 72.0, 1.0);
    ASSERT_NEAR(frame.width(), 144.0, 1.0);
    ASSERT_NEAR(frame.height(), 216.0, 1.0);

    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(jobManager());

    // Older intakes stored the page clipped to the box of the content: such
    // a job still prints its drawing as before.
    {
        QString older = QString::fromUtf8(stored.drawing);
        static const QRegularExpression clipPath(QStringLiteral("(<clipPath[^>]*>\\s*<path[^>]*\\sd=\")([^\"]*)(\")"));
        const QRectF box = frame.adjusted(-1, -1, 1, 1);
        const QString contentBox = QStringLiteral("M %1 %2 L %3 %2 L %3 %4 L %1 %4 Z")
                                       .arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
        ASSERT_TRUE(older.contains(clipPath)) << "the stored page has no clip: " << stored.drawing.left(800).toStdString();
        older.replace(clipPath, QStringLiteral("\\1") + contentBox + QStringLiteral("\\3"));
        const int olderJob = addLibraryJob(stored, older.toUtf8(), filled, stroked);
        ASSERT_GT(olderJob, 0);
        const size_t before = r.listener.received().size();
        jobManager()->printJobToDashboard(olderJob, machineId, QTransform());
        const Printed p = printed(nextPrintFile(before));
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        expectSameBox("engraved (older job)", p.engraved, square, 1.5);
        expectSameBox("cut (older job)", p.cut, frame, 0.5);
    }

    // The job as it came in, opened in the job edit dialog: its page is the
    // Letter page, not the box of the drawing.
    const int jobId = addLibraryJob(stored, stored.drawing, filled, stroked);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));
    JobManagerOperator op;
    QString why;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickItem *dialog = editor.dialog, *display = editor.display, *tools = editor.tools;
    QObject *info = editor.info;
    const double perInch = editor.perInch;
    const QRectF page = display->property("clippingRect").toRectF();
    EXPECT_NEAR(page.left() / perInch, 0.0, 0.02);
    EXPECT_NEAR(page.top() / perInch, 0.0, 0.02);
    EXPECT_NEAR(page.width() / perInch, 8.5, 0.02) << "the page's clip is not the Letter page";
    EXPECT_NEAR(page.height() / perInch, 11.0, 0.02) << "the page's clip is not the Letter page";

    // Everything selected; turned by 90 degrees and moved to the far corner
    // of the page by typing into the angle and position fields.
    op.d.click(display);
    display->forceActiveFocus();
    KeysInWindow::keyClick(jobManager()->view(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000);
    auto type = [&](const char *name, double value) { return typeIntoTool(op, tools, name, value); };
    // Each entry is typed once the editor shows the one before it, as an
    // operator reads the field before the next (the fields are refilled from
    // the selection when it changes, which a slow machine does later).
    auto center = [&] { return info->property("selectionRectInInches").toRectF().center(); };
    ASSERT_TRUE(type("angleField", 90));
    ASSERT_EVENTUALLY(std::fabs(std::fabs(std::remainder(info->property("selectionAngle").toDouble(), M_PI)) - M_PI / 2) < 0.01,
                      10000);
    // The centre of the turned 3 x 2 inch drawing goes to 6.75, 9.75 in:
    // its box then lies between 5.25 and 8.25 in across and 8.75 and 10.75
    // in down the 8.5 x 11 in page.
    const QPointF target(6.75, 9.75);
    // The pointer rests on the drawing with Ctrl held (as after Ctrl+A there):
    // typed positions are no drag, so Ctrl must not bind them to one axis, also
    // when two entries come within a second and make one undo step.
    {
        const QPointF over(display->width() / 2, display->height() / 2);
        QHoverEvent hover(QEvent::HoverMove, over, over, Qt::ControlModifier);
        QCoreApplication::sendEvent(display, &hover);
    }
    ASSERT_TRUE(type("xField", target.x()));
    ASSERT_EVENTUALLY(std::fabs(center().x() - target.x()) < 0.05, 10000) << "selection at " << center().x();
    auto fieldText = [&](const char *name) {
        QQuickItem *field = findItem(tools, QLatin1String(name));
        return field ? field->property("editableText").toString().toStdString() : std::string("(none)");
    };
    const std::string xBeforeY = fieldText("xField");
    ASSERT_TRUE(type("yField", target.y()));
    ASSERT_EVENTUALLY((info->property("selectionRectInInches").toRectF().center() - target).manhattanLength() < 0.05,
                      5000)
        << "selection at " << info->property("selectionRectInInches").toRectF().center().x() << ", "
        << info->property("selectionRectInInches").toRectF().center().y() << "; x field before the y entry "
        << xBeforeY << ", fields now " << fieldText("xField") << ", " << fieldText("yField");
    EXPECT_NEAR(std::fabs(std::remainder(info->property("selectionAngle").toDouble(), M_PI)), M_PI / 2, 0.01);
    op.shot(QStringLiteral("moved-artwork"));

    // Quick Print: the job is saved and printed to the machine.
    QQuickItem *quickPrint = nullptr;
    ASSERT_EVENTUALLY((quickPrint = findItem(dialog, QStringLiteral("quickPrintButton"))) != nullptr
                          && quickPrint->isVisible() && quickPrint->isEnabled(),
                      10000);
    // The dialog closes after the print: what it shows is read now.
    const QRectF shown = info->property("selectionRectInInches").toRectF();
    const size_t before = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    const QByteArray printLine = "Print job " + QByteArray::number(jobId) + " ";
    QElapsedTimer clock;
    clock.start();
    op.d.click(quickPrint);
    ASSERT_EVENTUALLY(r.dashboardOutput().indexOf(printLine, logged) >= 0, 60000);
    const qint64 untilPrintJob = clock.elapsed();
    ::testing::Test::RecordProperty("quick_print_to_print_job_ms", int(untilPrintJob));
    std::printf("Quick Print click to \"Print job\": %lld ms\n", static_cast<long long>(untilPrintJob));
    const QByteArray printFile = nextPrintFile(before);
    ASSERT_FALSE(printFile.isEmpty()) << "nothing was printed";
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/moved.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printFile);

    // Where the editor shows the drawing: the saved drawing's paths.
    const QByteArray saved = savedDrawing(jobId);
    const QRectF movedSquare = drawingBounds(saved, filled);
    const QRectF movedFrame = drawingBounds(saved, stroked);
    EXPECT_NEAR(movedFrame.center().x() / 72.0, shown.center().x(), 0.05);
    EXPECT_NEAR(movedFrame.center().y() / 72.0, shown.center().y(), 0.05);
    EXPECT_NEAR(movedFrame.width(), 216.0, 1.0) << "the frame is not turned";
    EXPECT_NEAR(movedFrame.height(), 144.0, 1.0) << "the frame is not turned";
    EXPECT_TRUE(QRectF(0, 0, 612, 792).contains(movedFrame));

    // The print file holds the whole drawing there: every row of the square
    // and the whole frame.
    const Printed p = printed(printFile);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "no raster rows with ink";
    EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
    expectSameBox("engraved", p.engraved, movedSquare, 1.5);
    ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
    expectSameBox("cut", p.cut, movedFrame, 0.5);

    // A copy pasted with Ctrl+V lands in the middle of the view, here the
    // drawing in its new corner, not in the middle of the first box.
    QQuickItem *reopened = openTheJobEditDialog(op.d, jobId, &why);
    ASSERT_TRUE(reopened) << why.toStdString();
    display = findItem(reopened, QStringLiteral("jobDisplay"));
    info = display->property("info").value<QObject *>();
    QQuickItem *fit = findItem(reopened, QStringLiteral("toFitButton"));
    ASSERT_TRUE(display && info && fit);
    op.d.click(fit);
    QRectF visible;
    ASSERT_EVENTUALLY([&] {
        const QRectF now = display->property("visibleAreaInInches").toRectF();
        const bool still = now == visible && now.contains(movedFrame.center() / 72.0);
        visible = now;
        QTest::qWait(100);
        return still;
    }(), 5000);
    op.d.click(display);
    display->forceActiveFocus();
    KeysInWindow::keyClick(jobManager()->view(), Qt::Key_A, Qt::ControlModifier);
    KeysInWindow::keyClick(jobManager()->view(), Qt::Key_C, Qt::ControlModifier);
    QMetaObject::invokeMethod(display, "deselectAllItems");
    KeysInWindow::keyClick(jobManager()->view(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(info->property("hasSelectedItems").toBool());
    const QRectF pasted = info->property("selectionRectInInches").toRectF();
    op.shot(QStringLiteral("moved-artwork-pasted"));
    EXPECT_NEAR(pasted.center().x(), visible.center().x(), 0.1);
    EXPECT_NEAR(pasted.center().y(), visible.center().y(), 0.1);
    op.d.closeAll();
}

namespace {


bool sameRect(const QRectF &a, const QRectF &b, double tolerance)
{
    return std::fabs(a.left() - b.left()) < tolerance && std::fabs(a.top() - b.top()) < tolerance
           && std::fabs(a.right() - b.right()) < tolerance && std::fabs(a.bottom() - b.bottom()) < tolerance;
}

std::string inches(const QRectF &r)
{
    return QStringLiteral("(%1, %2)-(%3, %4) in")
        .arg(r.left(), 0, 'f', 3)
        .arg(r.top(), 0, 'f', 3)
        .arg(r.right(), 0, 'f', 3)
        .arg(r.bottom(), 0, 'f', 3)
        .toStdString();
}

} // namespace

namespace {

void printTheDrawingIntoTheSuite(const QString &fileName, const QString &title, DrawnJob &job,
                                 const QByteArray &postScript = kDrawingOnLetter)
{
    job.stored = printPostScriptIntoTheSuite(fileName, postScript, title);
    ASSERT_GT(job.stored.id, 0);
    pathIds(job.stored.drawing, &job.filled, &job.stroked);
    ASSERT_FALSE(job.filled.isEmpty() || job.stroked.isEmpty()) << job.stored.drawing.toStdString();
    job.square = drawingBounds(job.stored.drawing, job.filled);
    job.frame = drawingBounds(job.stored.drawing, job.stroked);
    job.machineId = shopLaserId();
    ASSERT_GT(job.machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(jobManager());
}

// That drawing made a job of the library with its engrave and vector
// processes, the shop's laser the current machine.
void libraryJobOfTheDrawing(const QString &fileName, const QString &title, DrawnJob &job, int *jobId)
{
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(fileName, title, job));
    *jobId = addLibraryJob(job.stored, job.stored.drawing, job.filled, job.stroked);
    ASSERT_GT(*jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(job.machineId));
}

} // namespace

// The other edits of the job edit dialog reach the machine as the editor
// shows them: the drawing resized to a typed width and height (unlinked, so
// the square of the drawing is no longer square), mirrored with Flip
// Horizontally and moved by its X field; every step undone with Ctrl+Z back
// to the drawing as it came in and redone with Ctrl+Shift+Z and Ctrl+Y to the
// edited one, then dragged with the mouse by its square. Quick Print sends
// that drawing: the saved drawing lies where the editor's selection is, with
// the square in the frame's other top corner, and the print file engraves
// and cuts the saved drawing.
TEST(OperatorRoad, ResizedMirroredUndoneAndDraggedArtworkIsPrintedAsShown)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("edited.ps"), QStringLiteral("edited"), job));
    const StoredJob &stored = job.stored;
    const QStringList &filled = job.filled, &stroked = job.stroked;
    // In points: the 2 x 3 inch frame an inch from the page's corner, the
    // square a quarter inch inside its top left corner.
    const QRectF frame = job.frame, square = job.square;
    ASSERT_NEAR(frame.width(), 144.0, 1.0);
    ASSERT_NEAR(frame.height(), 216.0, 1.0);
    ASSERT_NEAR(square.left() - frame.left(), 18.0, 1.0);
    const int machineId = job.machineId;
    const int jobId = addLibraryJob(stored, stored.drawing, filled, stroked);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));

    JobManagerOperator op;
    QString why;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickItem *dialog = editor.dialog, *display = editor.display, *tools = editor.tools;
    QObject *info = editor.info;
    const double perInch = editor.perInch;
    QQuickItem *canvas = nullptr; // the layer the drawing is painted on
    for (QQuickItem *child : display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child;
    ASSERT_TRUE(canvas);
    // A point of the page (inches) where the window shows it, and back.
    auto onWindow = [&](const QPointF &at) {
        return canvas->mapToScene(info->property("transform").value<QTransform>().map(at * perInch));
    };
    auto onPage = [&](const QPointF &window) {
        return info->property("transform").value<QTransform>().inverted().map(canvas->mapFromScene(window)) / perInch;
    };
    auto shown = [&] { return info->property("selectionRectInInches").toRectF(); };
    auto keys = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        display->forceActiveFocus();
        KeysInWindow::keyClick(jobManager()->view(), key, modifiers);
    };

    op.d.click(display);
    keys(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000);
    const QRectF original = shown();
    ASSERT_TRUE(sameRect(original, QRectF(frame.topLeft() / 72.0, frame.bottomRight() / 72.0), 0.02))
        << inches(original);
    ASSERT_FALSE(UndoRedoManager::inst().allowUndo()) << "the editor starts with steps to undo";

    // Width and height unlinked: 2 x 3 in to 3 x 3.75 in around its centre.
    const double sx = 3.0 / 2.0, sy = 3.75 / 3.0;
    QQuickItem *link = findItem(tools, QStringLiteral("linkButton"));
    ASSERT_TRUE(link && tools->property("linked").toBool());
    op.d.click(link);
    ASSERT_EVENTUALLY(!tools->property("linked").toBool(), 5000);
    QRectF resized(0, 0, 3.0, 3.75);
    resized.moveCenter(original.center());
    ASSERT_TRUE(typeIntoTool(op, tools, "widthField", 3.0));
    ASSERT_EVENTUALLY(std::fabs(shown().width() - 3.0) < 0.02, 10000) << inches(shown());
    ASSERT_TRUE(typeIntoTool(op, tools, "heightField", 3.75));
    ASSERT_EVENTUALLY(sameRect(shown(), resized, 0.02), 10000) << inches(shown());
    // One undo step when the two entries came within a second, else two.
    const int resizeSteps = UndoRedoManager::inst().index();
    ASSERT_GE(resizeSteps, 1);
    // Mirrored: the same box.
    QQuickItem *flip = findItem(tools, QStringLiteral("flipHorizontalButton"));
    ASSERT_TRUE(flip && flip->isVisible());
    op.d.click(flip);
    ASSERT_TRUE(sameRect(shown(), resized, 0.02)) << inches(shown());
    // Moved by its X field (the centre, as the origin grid is set).
    const QRectF edited = resized.translated(5.5 - resized.center().x(), 0);
    ASSERT_TRUE(typeIntoTool(op, tools, "xField", 5.5));
    ASSERT_EVENTUALLY(sameRect(shown(), edited, 0.02), 10000) << inches(shown());

    // Ctrl+Z takes the move back, and Ctrl+Z again every step to the
    // drawing as it came in. Ctrl+Shift+Z redoes the resize to the typed
    // size, Ctrl+Y the mirroring and the move.
    keys(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(sameRect(shown(), resized, 0.02), 5000) << "the move was not undone: " << inches(shown());
    for (int i = 0; i < 8 && UndoRedoManager::inst().allowUndo(); ++i)
        keys(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_FALSE(UndoRedoManager::inst().allowUndo());
    ASSERT_EVENTUALLY(sameRect(shown(), original, 0.02), 5000) << "undone to " << inches(shown());
    for (int i = 0; i < resizeSteps; ++i)
        keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sameRect(shown(), resized, 0.02); }, 5000))
        << "the resize redone to " << inches(shown()) << ", typed " << inches(resized);
    for (int i = 0; i < 8 && UndoRedoManager::inst().allowRedo(); ++i)
        keys(Qt::Key_Y, Qt::ControlModifier);
    ASSERT_FALSE(UndoRedoManager::inst().allowRedo());
    ASSERT_EVENTUALLY(sameRect(shown(), edited, 0.02), 5000)
        << "redone to " << inches(shown()) << ", edited " << inches(edited);

    // The drawing fills the view; the operator drags it by its square (in
    // the frame's top right corner now) an inch and a half left and down.
    QQuickItem *fit = findItem(dialog, QStringLiteral("toFitButton"));
    ASSERT_TRUE(fit);
    op.d.click(fit);
    QRectF visible;
    ASSERT_EVENTUALLY([&] {
        const QRectF now = display->property("visibleAreaInInches").toRectF();
        const bool still = now == visible;
        visible = now;
        QTest::qWait(100);
        return still;
    }(), 5000);
    const QRectF before = shown();
    // The square's centre, mirrored into the frame's top right corner; and
    // in the editor's picture, a quarter inch inside its outer side, dark,
    // and where that side was before the mirroring, light.
    const QPointF inSquare(before.right() - (square.center().x() - frame.left()) / 72.0 * sx,
                           before.top() + (square.center().y() - frame.top()) / 72.0 * sy);
    const double inside = (square.left() - frame.left()) / 72.0 * sx + 0.25;
    const QPointF mirroredSide(before.right() - inside, inSquare.y()), formerSide(before.left() + inside, inSquare.y());
    QImage view;
    auto gray = [&](const QPointF &at) { return qGray(view.pixel(onWindow(at).toPoint() * view.devicePixelRatio())); };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            view = jobManager()->view()->grabWindow();
            return gray(mirroredSide) < 160 && gray(formerSide) > 220;
        },
        5000))
        << "the editor does not show the square mirrored: gray " << gray(mirroredSide) << " at its mirrored place, "
        << gray(formerSide) << " where it was";
    const QPoint from = onWindow(inSquare).toPoint();
    const QPoint to = onWindow(inSquare + QPointF(-1.5, 1.5)).toPoint();
    QTest::mousePress(jobManager()->view(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(jobManager()->view(), from + (to - from) * step / 10, 10);
    QTest::mouseRelease(jobManager()->view(), Qt::LeftButton, Qt::NoModifier, to, 10);
    const QPointF dragged = onPage(to) - onPage(from);
    ASSERT_EVENTUALLY(sameRect(shown(), before.translated(dragged), 0.02), 5000)
        << "dragged to " << inches(shown()) << ", expected " << inches(before.translated(dragged));
    op.shot(QStringLiteral("edited-artwork"));

    // Quick Print: the job is saved and printed to the machine.
    QQuickItem *quickPrint = nullptr;
    ASSERT_EVENTUALLY((quickPrint = findItem(dialog, QStringLiteral("quickPrintButton"))) != nullptr
                          && quickPrint->isVisible() && quickPrint->isEnabled(),
                      10000);
    const QRectF printedAt = shown();
    const size_t sent = r.listener.received().size();
    op.d.click(quickPrint);
    const QByteArray printFile = nextPrintFile(sent);
    ASSERT_FALSE(printFile.isEmpty()) << "nothing was printed";
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edited.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printFile);

    // The saved drawing is the one the editor showed: the frame on the
    // selection, scaled 1.5 across and 1.25 down, the square mirrored into
    // the frame's top right corner.
    const QByteArray saved = savedDrawing(jobId);
    const QRectF savedFrame = drawingBounds(saved, stroked);
    const QRectF savedSquare = drawingBounds(saved, filled);
    expectSameBox("saved frame", savedFrame,
                  QRectF(printedAt.center() * 72.0 - QPointF(frame.width() * sx, frame.height() * sy) / 2,
                         QSizeF(frame.width() * sx, frame.height() * sy)),
                  1.0);
    expectSameBox("saved square", savedSquare,
                  QRectF(QPointF(savedFrame.right() - (square.right() - frame.left()) * sx,
                                 savedFrame.top() + (square.top() - frame.top()) * sy),
                         QSizeF(square.width() * sx, square.height() * sy)),
                  1.0);

    // The print file engraves the whole square and cuts the frame there.
    const Printed p = printed(printFile);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "no raster rows with ink";
    EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
    expectSameBox("engraved", p.engraved, savedSquare, 1.5);
    ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
    expectSameBox("cut", p.cut, savedFrame, 0.5);
    op.d.closeAll();
}

namespace {

// Two Letter pages: on the first the drawing of kDrawingOnLetter, on the
// second the same frame and square three inches further right.
const QByteArray kTwoPages = "%!PS-Adobe-3.0\n%%Title: Two pages\n%%BoundingBox: 0 0 612 792\n"
                             "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 2\n%%EndComments\n"
                             "%%Page: 1 1\n"
                             "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                             "0.5 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                             "rlineto closepath stroke\nshowpage\n"
                             "%%Page: 2 2\n"
                             "newpath 306 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                             "0.5 setlinewidth newpath 288 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                             "rlineto closepath stroke\nshowpage\n%%EOF\n";

// The items of that object name below `from`, left to right.
std::vector<QQuickItem *> itemsNamed(QQuickItem *from, const QString &name)
{
    std::vector<QQuickItem *> found;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == name && child->isVisible())
                found.push_back(child);
            search(child);
        }
    };
    search(from);
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    });
    return found;
}

// A click on the page tab of that index, beside its check box, as the
// operator picks a page; true once the editor shows it.
bool showPageByItsTab(JobManagerOperator &op, const OpenedEditor &e, int index)
{
    std::vector<QQuickItem *> tabs;
    if (!QTest::qWaitFor([&] { return (tabs = itemsNamed(e.dialog, QStringLiteral("pageTab"))).size() > size_t(index); },
                         5000))
        return false;
    QQuickItem *tab = tabs[size_t(index)];
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier,
                      tab->mapToScene(QPointF(3, tab->height() / 2)).toPoint());
    return QTest::qWaitFor([&] { return e.display->property("currentPage").toInt() == index; }, 5000);
}

// The "Print Page" check box on the page tab of that index.
QQuickItem *printPageBox(const OpenedEditor &e, int index)
{
    const std::vector<QQuickItem *> rows = itemsNamed(e.dialog, QStringLiteral("pageTabRow"));
    if (rows.size() <= size_t(index))
        return nullptr;
    for (QQuickItem *child : rows[size_t(index)]->childItems())
        if (child->property("checked").isValid())
            return child;
    return nullptr;
}

// Everything on the shown page selected with Ctrl+A and its centre typed
// into the X field; the selection's box before the move.
::testing::AssertionResult moveAllAcross(JobManagerOperator &op, const OpenedEditor &e, double centreX, QRectF *before)
{
    op.d.click(e.display);
    e.display->forceActiveFocus();
    KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return e.info->property("hasSelectedItems").toBool(); }, 5000))
        return ::testing::AssertionFailure() << "Ctrl+A selected nothing";
    auto shown = [&] { return e.info->property("selectionRectInInches").toRectF(); };
    *before = shown();
    if (!typeIntoTool(op, e.tools, "xField", centreX))
        return ::testing::AssertionFailure() << "no X field";
    if (!QTest::qWaitFor([&] { return std::fabs(shown().center().x() - centreX) < 0.02; }, 10000))
        return ::testing::AssertionFailure() << "the selection is at " << inches(shown());
    return ::testing::AssertionSuccess();
}

// Quick Print clicked in the job edit dialog.
::testing::AssertionResult clickQuickPrint(JobManagerOperator &op, const OpenedEditor &e)
{
    QQuickItem *quickPrint = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                return (quickPrint = findItem(e.dialog, QStringLiteral("quickPrintButton"))) && quickPrint->isVisible()
                       && quickPrint->isEnabled();
            },
            10000))
        return ::testing::AssertionFailure() << "no Quick Print";
    op.d.click(quickPrint);
    return ::testing::AssertionSuccess();
}

// What the machine got for the next print of the job `name` after `before`
// connections and `logged` bytes of the dashboard's log: the connections
// (one a printed page) that came by the dashboard's end of that print, once
// `pages` of them came.
std::vector<QByteArray> printOf(const QString &name, size_t before, int logged, size_t pages = 1)
{
    Road &r = road();
    const QByteArray ended = "Removed print queue item: \"" + name.toUtf8();
    std::vector<QByteArray> files;
    if (!QTest::qWaitFor([&] { return r.dashboardOutput().indexOf(ended, logged) >= 0; }, 120000)
        || !QTest::qWaitFor([&] { return r.listener.received().size() >= before + pages; }, 60000))
        return files;
    const std::vector<std::string> all = r.listener.received();
    for (size_t i = before; i < all.size(); ++i)
        files.push_back(QByteArray::fromStdString(all[i]));
    return files;
}

// The boxes (points) of the pen strokes of the print files, left to right.
std::vector<QRectF> cutBoxes(const std::vector<QByteArray> &files, QStringList *problems)
{
    std::vector<QRectF> boxes;
    for (const QByteArray &file : files) {
        const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
        *problems += decoded.problems;
        for (const QPolygonF &stroke : decoded.strokes)
            boxes.emplace_back(stroke.boundingRect().topLeft() * 72.0, stroke.boundingRect().bottomRight() * 72.0);
    }
    std::sort(boxes.begin(), boxes.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    return boxes;
}

} // namespace

// A job of two pages: its second page shown by its tab, everything there
// moved an inch and a half right, and the first page shown again at once.
// Quick Print sends both pages, the second one moved; with the first page's
// "Print Page" cleared, Quick Print sends the moved second page alone. That
// page's "Print Page" set again is a change that Cancel asks about (it was
// dropped without a word): saved, the job prints both pages again.
TEST(OperatorRoad, AnEditOnTheSecondPageIsPrintedWithItsPage)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("twopages.ps"), kTwoPages, QStringLiteral("two"));
    checkStoredJob(stored, {QStringLiteral("Two pages"), 2, kLetter, false, 4});
    QList<PagePaths> paths{{}, {}};
    for (int page = 0; page < 2; ++page) {
        pathIds(stored.drawing, &paths[page].filled, &paths[page].stroked, page);
        ASSERT_FALSE(paths[page].filled.isEmpty() || paths[page].stroked.isEmpty())
            << "page " << page << ": " << stored.drawing.toStdString();
    }
    const QRectF firstFrame = drawingBounds(stored.drawing, paths[0].stroked);
    const QRectF secondFrame = drawingBounds(stored.drawing, paths[1].stroked);
    ASSERT_NEAR(secondFrame.left() - firstFrame.left(), 216.0, 1.0);
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(jobManager());
    const int jobId = addLibraryJob(stored, stored.drawing, paths);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 6.5, &before));
    EXPECT_NEAR(before.left() * 72.0, secondFrame.left(), 1.0) << "Ctrl+A on the second page took " << inches(before);
    const QRectF moved = secondFrame.translated((6.5 - before.center().x()) * 72.0, 0);
    ASSERT_TRUE(showPageByItsTab(op, editor, 0));
    op.shot(QStringLiteral("second-page-moved"));
    size_t sent = r.listener.received().size();
    int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    std::vector<QByteArray> files = printOf(stored.name, sent, logged, 2);
    ASSERT_FALSE(files.empty()) << "nothing was printed";
    for (size_t i = 0; i < files.size(); ++i) {
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/two-pages-%1.prn").arg(i + 1));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(files[i]);
    }
    const QByteArray saved = savedDrawing(jobId);
    expectSameBox("saved first frame", drawingBounds(saved, paths[0].stroked), firstFrame, 1.0);
    expectSameBox("saved second frame", drawingBounds(saved, paths[1].stroked), moved, 1.0);
    QStringList problems;
    std::vector<QRectF> cuts = cutBoxes(files, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(cuts.size(), 2u) << "the frames of both pages";
    expectSameBox("cut, first page", cuts[0], firstFrame, 0.5);
    expectSameBox("cut, second page", cuts[1], moved, 0.5);

    // The second page alone: the first one's "Print Page" cleared.
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QQuickItem *printFirst = printPageBox(editor, 0);
    ASSERT_TRUE(printFirst && printFirst->property("checked").toBool());
    op.d.click(printFirst);
    ASSERT_EVENTUALLY(editor.display->property("currentPageIgnored").toBool(), 5000);
    sent = r.listener.received().size();
    logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    files = printOf(stored.name, sent, logged);
    ASSERT_FALSE(files.empty()) << "nothing was printed";
    problems.clear();
    cuts = cutBoxes(files, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(cuts.size(), 1u) << "the second page's frame alone";
    expectSameBox("cut, second page alone", cuts[0], moved, 0.5);

    // The first page's "Print Page" set again and the dialog closed with
    // Cancel: the change is not dropped without asking (answered Save), and
    // the job printed from the job list sends both pages.
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    printFirst = printPageBox(editor, 0);
    ASSERT_TRUE(printFirst && !printFirst->property("checked").toBool());
    op.d.click(printFirst);
    ASSERT_EVENTUALLY(!editor.display->property("currentPageIgnored").toBool(), 5000);
    QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    op.d.click(cancel);
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    ASSERT_EVENTUALLY(!savedDrawing(jobId).contains("ignore=\"1\""), 10000) << "the first page is still left out";
    sent = r.listener.received().size();
    logged = r.dashboardOutput().size();
    jobManager()->printJobToDashboard(jobId, machineId, QTransform());
    files = printOf(stored.name, sent, logged, 2);
    problems.clear();
    cuts = cutBoxes(files, &problems);
    ASSERT_EQ(cuts.size(), 2u) << "the frames of both pages";
    expectSameBox("cut, first page again", cuts[0], firstFrame, 0.5);
    expectSameBox("cut, second page again", cuts[1], moved, 0.5);
}

// An edit taken back with "Revert To Original Graphics" (answered Yes) is
// not printed: Quick Print sends the drawing as it came in, and the saved
// drawing is that one.
TEST(OperatorRoad, ARevertedEditIsNotPrinted)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("reverted.ps"), QStringLiteral("reverted"), job));
    const StoredJob &stored = job.stored;
    const QStringList &filled = job.filled, &stroked = job.stroked;
    const QRectF square = job.square, frame = job.frame;
    const int machineId = job.machineId;
    const int jobId = addLibraryJob(stored, stored.drawing, filled, stroked);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    QQuickItem *revert = findItem(editor.tools, QStringLiteral("revertButton"));
    ASSERT_TRUE(revert);
    ASSERT_EVENTUALLY(revert->isEnabled(), 5000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
    op.d.click(revert);
    MessageDialog::setAutoAnswer(true);
    // The drawing as it came in is shown again.
    ASSERT_EVENTUALLY(editor.display->property("svgLoaded").toBool(), 10000);
    auto shown = [&] { return editor.info->property("selectionRectInInches").toRectF(); };
    ASSERT_EVENTUALLY([&] {
        op.d.click(editor.display);
        editor.display->forceActiveFocus();
        KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
        return editor.info->property("hasSelectedItems").toBool() && sameRect(shown(), before, 0.02);
    }(), 10000) << "after the revert the drawing is at " << inches(shown()) << ", it came in at " << inches(before);
    op.shot(QStringLiteral("reverted"));
    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u);
    const QByteArray saved = savedDrawing(jobId);
    expectSameBox("saved frame", drawingBounds(saved, stroked), frame, 1.0);
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "no raster rows with ink";
    expectSameBox("engraved", p.engraved, square, 1.5);
    ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
    expectSameBox("cut", p.cut, frame, 0.5);
    op.d.closeAll();
}

// An edited job closed with Cancel: the operator is asked about the
// unsaved changes. Answered Save, the job then printed from the job list
// carries the edit; answered Discard, it is the drawing as it came in.
TEST(OperatorRoad, AnEditedJobClosedWithCancelPrintsWhatTheOperatorChose)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("closed.ps"), QStringLiteral("closed"), job));
    const StoredJob &stored = job.stored;
    const QStringList &filled = job.filled, &stroked = job.stroked;
    const QRectF frame = job.frame;
    const int machineId = job.machineId;
    ASSERT_TRUE(makeCurrentMachine(machineId));
    struct Case {
        const char *name;
        QDialogButtonBox::StandardButton answer;
        bool keepsTheEdit;
    };
    for (const Case &c : {Case{"Save", QDialogButtonBox::Save, true}, Case{"Discard", QDialogButtonBox::Discard, false}}) {
        SCOPED_TRACE(c.name);
        const int jobId = addLibraryJob(stored, stored.drawing, filled, stroked);
        ASSERT_GT(jobId, 0);
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
        const QRectF moved = frame.translated((5.5 - before.center().x()) * 72.0, 0);
        QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
        ASSERT_TRUE(cancel);
        MessageDialog::setAutoAnswer(true, c.answer);
        op.d.click(cancel);
        MessageDialog::setAutoAnswer(true);
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
        const QRectF expected = c.keepsTheEdit ? moved : frame;
        ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(jobId), stroked), expected, 1.0), 10000)
            << "saved frame " << inches(drawingBounds(savedDrawing(jobId), stroked)) << " (points)";
        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        jobManager()->printJobToDashboard(jobId, machineId, QTransform());
        const std::vector<QByteArray> files = printOf(stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u);
        const Printed p = printed(files.front());
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
        expectSameBox("cut", p.cut, expected, 0.5);
    }
}

namespace {

// A point of the page (inches) where the window shows it.
QPointF windowPointOf(const OpenedEditor &e, const QPointF &inches)
{
    QQuickItem *canvas = nullptr; // the layer the drawing is painted on
    for (QQuickItem *child : e.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child;
    if (!canvas)
        return QPointF(-1, -1);
    return canvas->mapToScene(e.info->property("transform").value<QTransform>().map(inches * e.perInch));
}

// A key typed with the drawing in focus.
void displayKey(JobManagerOperator &op, const OpenedEditor &e, Qt::Key key,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    e.display->forceActiveFocus();
    KeysInWindow::keyClick(op.window->view(), key, modifiers);
}

QRectF shownSelection(const OpenedEditor &e)
{
    return e.info->property("selectionRectInInches").toRectF();
}

// A click on the display, then Ctrl+A.
::testing::AssertionResult selectEverything(JobManagerOperator &op, const OpenedEditor &e)
{
    op.d.click(e.display);
    displayKey(op, e, Qt::Key_A, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return e.info->property("hasSelectedItems").toBool(); }, 5000))
        return ::testing::AssertionFailure() << "Ctrl+A selected nothing";
    return ::testing::AssertionSuccess();
}

// "To Fit" clicked, and the view once it stands still.
::testing::AssertionResult fitToContent(JobManagerOperator &op, const OpenedEditor &e)
{
    QQuickItem *fit = findItem(e.dialog, QStringLiteral("toFitButton"));
    if (!fit)
        return ::testing::AssertionFailure() << "no To Fit";
    op.d.click(fit);
    QRectF visible;
    if (!QTest::qWaitFor(
            [&] {
                const QRectF now = e.display->property("visibleAreaInInches").toRectF();
                const bool still = now == visible;
                visible = now;
                QTest::qWait(100);
                return still;
            },
            5000))
        return ::testing::AssertionFailure() << "the view does not stand still";
    return ::testing::AssertionSuccess();
}

// The engraved dots of a print file and its resolution.
struct Engraving {
    qint64 dots = 0;
    int resolution = 0;
    double perPoint() const { return resolution / 72.0; }
};

Engraving engraving(const QByteArray &file)
{
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    return {PrintFileDecoder::rasterInk(decoded.rows).dots, decoded.resolution};
}

// The pen strokes of a print file, in points.
std::vector<QPolygonF> strokesInPoints(const QByteArray &file)
{
    std::vector<QPolygonF> strokes;
    for (const QPolygonF &stroke : PrintFileDecoder::decode(file).strokes) {
        QPolygonF points;
        for (const QPointF &p : stroke)
            points << p * 72.0;
        strokes.push_back(points);
    }
    return strokes;
}

// The largest distance from a point of `from` to the nearest point of `to`.
double farthestFrom(const QPolygonF &from, const QPolygonF &to)
{
    double worst = 0;
    for (const QPointF &p : from) {
        double nearest = 1e300;
        for (const QPointF &q : to)
            nearest = std::min(nearest, std::hypot(p.x() - q.x(), p.y() - q.y()));
        worst = std::max(worst, nearest);
    }
    return worst;
}

// The selection as the editor draws it: its box turned by its angle about
// the box's centre, in points.
QPolygonF shownOutline(const OpenedEditor &e)
{
    const QRectF box = shownSelection(e);
    const QRectF points(box.topLeft() * 72.0, box.bottomRight() * 72.0);
    const double degrees = e.info->property("selectionAngle").toDouble() * 180.0 / M_PI;
    const QTransform turn = QTransform::fromTranslate(-points.center().x(), -points.center().y())
                            * QTransform().rotate(degrees)
                            * QTransform::fromTranslate(points.center().x(), points.center().y());
    return turn.map(QPolygonF(points));
}

// The stroked paths of a drawing one by one, left to right by their boxes.
std::vector<QRectF> pathBoxes(const QByteArray &svg, const QStringList &ids)
{
    std::vector<QRectF> boxes;
    for (const QString &id : ids)
        boxes.push_back(drawingBounds(svg, {id}));
    std::sort(boxes.begin(), boxes.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    return boxes;
}

} // namespace

// Everything duplicated with Ctrl+D and the copy moved by its X field: Quick
// Print cuts both frames and engraves both squares, the copy with the
// processes of its original, where the saved drawing has them. The copy's
// square then selected by a click and deleted: the machine gets the original
// square alone and both frames.
TEST(OperatorRoad, ADuplicateIsPrintedLikeItsOriginalAndADeletedPartIsNot)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("duplicated.ps"), QStringLiteral("duplicated"), job, &jobId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF original = shownSelection(editor);
    displayKey(op, editor, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "Ctrl+D did nothing";
    ASSERT_TRUE(sameRect(shownSelection(editor), original, 0.02)) << "the copy is at " << inches(shownSelection(editor));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 5.75));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).center().x() - 5.75) < 0.02, 10000)
        << "the copy is at " << inches(shownSelection(editor));
    const double shift = (5.75 - original.center().x()) * 72.0;
    const QRectF copiedFrame = job.frame.translated(shift, 0), copiedSquare = job.square.translated(shift, 0);
    op.shot(QStringLiteral("duplicated"));
    size_t sent = r.listener.received().size();
    int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";

    // Saved: the original and the copy.
    QByteArray saved = savedDrawing(jobId);
    QStringList savedFilled, savedStroked;
    pathIds(saved, &savedFilled, &savedStroked);
    ASSERT_EQ(savedFilled.size(), 2) << saved.toStdString();
    ASSERT_EQ(savedStroked.size(), 2) << saved.toStdString();
    std::vector<QRectF> frames = pathBoxes(saved, savedStroked);
    expectSameBox("saved frame", frames[0], job.frame, 1.0);
    expectSameBox("saved copy of the frame", frames[1], copiedFrame, 1.0);
    std::vector<QRectF> squares = pathBoxes(saved, savedFilled);
    expectSameBox("saved square", squares[0], job.square, 1.0);
    expectSameBox("saved copy of the square", squares[1], copiedSquare, 1.0);

    // Printed: both frames cut, both squares engraved whole.
    QStringList problems;
    std::vector<QRectF> cuts = cutBoxes(files, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(cuts.size(), 2u) << "the frame and its copy";
    expectSameBox("cut frame", cuts[0], job.frame, 0.5);
    expectSameBox("cut copy of the frame", cuts[1], copiedFrame, 0.5);
    Printed p = printed(files.front());
    Engraving e = engraving(files.front());
    ASSERT_GT(e.resolution, 0);
    const double squareDots = job.square.width() * e.perPoint() * job.square.height() * e.perPoint();
    expectSameBox("engraved", p.engraved, job.square.united(copiedSquare), 1.5);
    EXPECT_NEAR(double(e.dots), 2 * squareDots, 0.02 * squareDots) << "both squares, whole";

    // The copy's square, clicked, deleted with Delete.
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(fitToContent(op, editor));
    QMetaObject::invokeMethod(editor.display, "deselectAllItems");
    // The copy is one group: clicked, ungrouped with Ctrl+U, and its square
    // clicked.
    const QPoint onCopy = windowPointOf(editor, copiedSquare.center() / 72.0).toPoint();
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, onCopy);
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(copiedFrame.topLeft() / 72.0, copiedFrame.bottomRight() / 72.0), 0.03),
                      5000)
        << "the click selected " << inches(shownSelection(editor));
    ASSERT_TRUE(editor.info->property("canUngroup").toBool());
    displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000);
    QMetaObject::invokeMethod(editor.display, "deselectAllItems");
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, onCopy);
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), QRectF(copiedSquare.topLeft() / 72.0, copiedSquare.bottomRight() / 72.0), 0.03),
                      5000)
        << "the click selected " << inches(shownSelection(editor));
    displayKey(op, editor, Qt::Key_Delete);
    ASSERT_EVENTUALLY(!editor.info->property("hasSelectedItems").toBool(), 5000);
    op.shot(QStringLiteral("duplicate-deleted"));
    sent = r.listener.received().size();
    logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    saved = savedDrawing(jobId);
    savedFilled.clear();
    savedStroked.clear();
    pathIds(saved, &savedFilled, &savedStroked);
    ASSERT_EQ(savedFilled.size(), 1) << saved.toStdString();
    EXPECT_EQ(savedStroked.size(), 2) << saved.toStdString();
    expectSameBox("saved square", drawingBounds(saved, savedFilled), job.square, 1.0);
    problems.clear();
    cuts = cutBoxes(files, &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(cuts.size(), 2u) << "the frame and its copy";
    expectSameBox("cut frame", cuts[0], job.frame, 0.5);
    expectSameBox("cut copy of the frame", cuts[1], copiedFrame, 0.5);
    p = printed(files.front());
    e = engraving(files.front());
    expectSameBox("engraved", p.engraved, job.square, 1.5);
    EXPECT_NEAR(double(e.dots), squareDots, 0.02 * squareDots) << "the original square alone";
    op.d.closeAll();
}

// The drawing turned by its rotation band with Ctrl held (in steps of 15
// degrees) by 45 degrees, then, opened again, to 30 degrees by its angle
// field: each time the saved drawing lies on the outline the editor shows,
// the cut follows the corners of the saved frame and the whole turned square
// is engraved.
TEST(OperatorRoad, TurnedArtworkIsPrintedAsShown)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("turned.ps"), QStringLiteral("turned"), job, &jobId));
    const double squareArea = job.square.width() * job.square.height();

    JobManagerOperator op;
    OpenedEditor editor;
    auto printAndCompare = [&](const char *step, double degrees) {
        SCOPED_TRACE(step);
        const double angle = editor.info->property("selectionAngle").toDouble();
        EXPECT_NEAR(std::fabs(std::remainder(angle, 2 * M_PI)), degrees * M_PI / 180.0, 0.01)
            << "turned by " << angle * 180 / M_PI << " degrees";
        const QPolygonF shown = shownOutline(editor);
        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "nothing was printed";
        QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/turned-%1.prn").arg(QLatin1String(step)));
        if (keep.open(QIODevice::WriteOnly))
            keep.write(files.front());
        const QByteArray saved = savedDrawing(jobId);
        const QPolygonF savedFrame = drawingPoints(saved, job.stroked);
        ASSERT_GE(savedFrame.size(), 4) << saved.toStdString();
        EXPECT_LT(farthestFrom(savedFrame, shown), 1.0) << "the saved frame is not where the editor shows it";
        const std::vector<QPolygonF> strokes = strokesInPoints(files.front());
        ASSERT_EQ(strokes.size(), 1u) << "HP-GL strokes";
        EXPECT_LT(farthestFrom(savedFrame, strokes.front()), 0.5) << "a corner of the saved frame is not cut";
        EXPECT_LT(farthestFrom(strokes.front(), savedFrame), 0.5) << "the cut leaves the saved frame";
        const Printed p = printed(files.front());
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        expectSameBox("engraved", p.engraved, drawingBounds(saved, job.filled), 1.5);
        const Engraving e = engraving(files.front());
        EXPECT_NEAR(double(e.dots), squareArea * e.perPoint() * e.perPoint(),
                    0.03 * squareArea * e.perPoint() * e.perPoint())
            << "the turned square is not engraved whole";
    };

    // By the rotation band: pressed beside the right edge, a quarter down,
    // and carried 45 degrees about the centre with Ctrl held.
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(fitToContent(op, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF box = shownSelection(editor);
    const QPointF centre = windowPointOf(editor, box.center());
    const QPointF press = windowPointOf(editor, QPointF(box.right(), box.top() + box.height() / 4)) + QPointF(18, 0);
    QTest::mousePress(op.window->view(), Qt::LeftButton, Qt::ControlModifier, press.toPoint());
    for (int step = 1; step <= 12; ++step) {
        const QPointF at = QTransform::fromTranslate(-centre.x(), -centre.y())
                               .map(press) * QTransform().rotate(45.0 * step / 12);
        QTest::mouseEvent(QTest::MouseMove, op.window->view(), Qt::NoButton, Qt::ControlModifier,
                          (at + centre).toPoint(), 10);
    }
    const QPointF end = QTransform::fromTranslate(-centre.x(), -centre.y()).map(press) * QTransform().rotate(45.0);
    QTest::mouseRelease(op.window->view(), Qt::LeftButton, Qt::ControlModifier, (end + centre).toPoint(), 10);
    ASSERT_EVENTUALLY(std::fabs(std::fabs(std::remainder(editor.info->property("selectionAngle").toDouble(), 2 * M_PI))
                                - M_PI / 4)
                          < 0.01,
                      5000)
        << "turned by " << editor.info->property("selectionAngle").toDouble() * 180 / M_PI << " degrees";
    op.shot(QStringLiteral("turned-by-band"));
    ASSERT_NO_FATAL_FAILURE(printAndCompare("band", 45));

    // By the angle field.
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "angleField", 30));
    ASSERT_EVENTUALLY(std::fabs(std::fabs(std::remainder(editor.info->property("selectionAngle").toDouble(), 2 * M_PI))
                                - M_PI / 6)
                          < 0.01,
                      10000)
        << "turned by " << editor.info->property("selectionAngle").toDouble() * 180 / M_PI << " degrees";
    op.shot(QStringLiteral("turned-by-field"));
    ASSERT_NO_FATAL_FAILURE(printAndCompare("field", 30));
    op.d.closeAll();
}

// The turning point of the selection (its pivot) dragged onto the frame's
// lower left corner, where it snaps, and the drawing turned by its rotation
// band with Ctrl held by a quarter turn about it: the machine cuts the
// frame and engraves the square turned about that corner, where the editor
// shows them, and the job stores them there.
TEST(OperatorRoad, ArtworkTurnedAboutAPivotMovedToItsCornerIsPrintedAsShown)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("pivot.ps"), QStringLiteral("pivot"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(fitToContent(op, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF box = shownSelection(editor);
    ASSERT_NEAR(box.width(), 2.0, 0.01) << inches(box);
    const auto pivot = [&] { return editor.info->property("selectionCenter").toPointF() / editor.perInch; };
    ASSERT_LT(QLineF(pivot(), box.center()).length(), 0.01) << "the pivot is not at the selection's centre";

    // The pivot carried to three pixels beside the lower left corner.
    const QPoint from = windowPointOf(editor, pivot()).toPoint();
    const QPoint to = windowPointOf(editor, box.bottomLeft()).toPoint() + QPoint(3, -2);
    QTest::mousePress(op.window->view(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(op.window->view(), from + (to - from) * step / 10, 10);
    QTest::mouseRelease(op.window->view(), Qt::LeftButton, Qt::NoModifier, to, 10);
    ASSERT_EVENTUALLY(QLineF(pivot(), box.bottomLeft()).length() < 1e-6, 5000)
        << "the pivot is at " << pivot().x() << ", " << pivot().y() << ", the corner at " << box.left() << ", "
        << box.bottom();
    ASSERT_LT(QLineF(shownSelection(editor).center(), box.center()).length(), 1e-6) << "the drawing moved with the pivot";

    // Turned about it by the band: pressed beside the right edge, a quarter
    // down, and carried a quarter turn about the pivot with Ctrl held.
    const QPointF centre = windowPointOf(editor, pivot());
    const QPointF press = windowPointOf(editor, QPointF(box.right(), box.top() + box.height() / 4)) + QPointF(18, 0);
    const auto turned = [&](double degrees) {
        return (QTransform::fromTranslate(-centre.x(), -centre.y()).map(press) * QTransform().rotate(degrees) + centre)
            .toPoint();
    };
    QTest::mousePress(op.window->view(), Qt::LeftButton, Qt::ControlModifier, press.toPoint());
    for (int step = 1; step <= 12; ++step)
        QTest::mouseEvent(QTest::MouseMove, op.window->view(), Qt::NoButton, Qt::ControlModifier, turned(90.0 * step / 12),
                          10);
    QTest::mouseRelease(op.window->view(), Qt::LeftButton, Qt::ControlModifier, turned(90.0), 10);
    ASSERT_EVENTUALLY(std::fabs(std::remainder(editor.info->property("selectionAngle").toDouble(), 2 * M_PI) - M_PI / 2) < 1e-6,
                      5000)
        << "turned by " << editor.info->property("selectionAngle").toDouble() * 180 / M_PI << " degrees";
    op.shot(QStringLiteral("turned-about-corner"));

    // The drawing's frame and square turned a quarter about the corner
    // (points, y down the page).
    const QPointF corner = box.bottomLeft() * 72.0;
    const QTransform quarter = QTransform::fromTranslate(-corner.x(), -corner.y()) * QTransform().rotate(90)
                               * QTransform::fromTranslate(corner.x(), corner.y());
    const QPolygonF frame = quarter.map(QPolygonF(job.frame));
    const QRectF square = quarter.mapRect(job.square);
    EXPECT_LT(farthestFrom(shownOutline(editor), frame), 1.0) << "the editor does not show the frame turned about its corner";
    EXPECT_LT(farthestFrom(frame, shownOutline(editor)), 1.0) << "the editor does not show the frame turned about its corner";

    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const std::vector<QPolygonF> strokes = strokesInPoints(files.front());
    ASSERT_EQ(strokes.size(), 1u) << "HP-GL strokes";
    EXPECT_LT(farthestFrom(frame, strokes.front()), 0.5) << "a corner of the turned frame is not cut";
    EXPECT_LT(farthestFrom(strokes.front(), frame), 0.5) << "the cut leaves the turned frame";
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p.dots, p.boxDots) << "more than the square is engraved";
    expectSameBox("engraved", p.engraved, square, 1.5);
    const QByteArray saved = savedDrawing(jobId);
    EXPECT_LT(farthestFrom(drawingPoints(saved, job.stroked), frame), 0.5) << "the job stores the frame elsewhere";
    op.d.closeAll();
}

namespace {

// The rows of the editor's process list, top to bottom.
std::vector<QQuickItem *> processRows(const OpenedEditor &e)
{
    std::vector<QQuickItem *> rows;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("processItem") && child->isVisible())
                rows.push_back(child);
            search(child);
        }
    };
    search(e.dialog);
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return rows;
}

// The process list's rows as "name:type" texts.
QString processesShown(const OpenedEditor &e)
{
    QStringList shown;
    for (QQuickItem *row : processRows(e)) {
        QQuickItem *name = findItem(row, QStringLiteral("processNameInput"));
        QQuickItem *kind = findItem(row, QStringLiteral("processKind"));
        shown << (name ? name->property("editableText").toString() : QString()) + QLatin1Char(':')
                     + (kind ? kind->property("text").toString() : QString());
    }
    return shown.join(QLatin1String(", "));
}

} // namespace

// A job whose one engrave process takes the square and its hairline frame,
// split by "Hairlines" in the editor and the split undone with Ctrl+Z:
// Quick Print engraves both and cuts nothing. Split, undone and redone with
// Ctrl+Shift+Z: Quick Print cuts the frame and engraves the square alone.
TEST(OperatorRoad, AProcessSplitByHairlinesIsPrintedAsItsUndoStepsLeaveIt)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    // The frame drawn with a hairline, a tenth of a point wide.
    QByteArray hairline = kDrawingOnLetter;
    hairline.replace("0.5 setlinewidth", "0.1 setlinewidth");
    ASSERT_NO_FATAL_FAILURE(
        printTheDrawingIntoTheSuite(QStringLiteral("hairlines.ps"), QStringLiteral("hairlines"), job, hairline));
    const int jobId = addLibraryJob(job.stored, job.stored.drawing, job.filled + job.stroked, {});
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(job.machineId));

    JobManagerOperator op;
    OpenedEditor editor;
    struct Case {
        const char *name;
        bool redone;
    };
    for (const Case &c : {Case{"undone", false}, Case{"redone", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        std::vector<QQuickItem *> rows;
        // The engrave process with everything, first.
        ASSERT_EVENTUALLY((rows = processRows(editor)).size() >= 1, 10000);
        ASSERT_TRUE(RoadSteps::openProcessCard(op, rows.front()));
        QQuickItem *split = nullptr;
        ASSERT_EVENTUALLY((split = findItem(rows.front(), QStringLiteral("splitHairlinesButton"))) && split->isVisible()
                              && split->isEnabled(),
                          5000)
            << processesShown(editor).toStdString();
        const QString before = processesShown(editor);
        op.d.click(split);
        ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "the split was refused";
        ASSERT_EVENTUALLY(processesShown(editor) != before, 5000);
        const QString after = processesShown(editor);
        displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EVENTUALLY(processesShown(editor) == before, 5000)
            << "undone to " << processesShown(editor).toStdString() << ", was " << before.toStdString();
        if (c.redone) {
            displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_EVENTUALLY(processesShown(editor) == after, 5000)
                << "redone to " << processesShown(editor).toStdString() << ", split " << after.toStdString();
        }
        op.shot(QStringLiteral("split-by-hairlines-") + QLatin1String(c.name));
        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "nothing was printed";
        const Printed p = printed(files.front());
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(p.dots, 0) << "nothing is engraved";
        if (c.redone) {
            ASSERT_EQ(p.strokes, 1u) << "the frame is not cut";
            expectSameBox("cut", p.cut, job.frame, 0.5);
            EXPECT_EQ(p.dots, p.boxDots) << "more than the square is engraved";
            expectSameBox("engraved", p.engraved, job.square, 1.5);
        } else {
            EXPECT_EQ(p.strokes, 0u) << "something is cut";
            expectSameBox("engraved", p.engraved, job.square.united(job.frame), 1.5);
        }
    }
    op.d.closeAll();
}

// Processes as they are stored: a process that is off sends nothing, and the
// order of the stored list does not change what is engraved and cut.
TEST(OperatorRoad, StoredProcessesDecideWhatIsEngravedAndCut)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("processes.ps"), QStringLiteral("processes"), job));
    auto process = [](const char *name, int type, const QStringList &ids) {
        return QStringLiteral("<process processName=\"%1\" processType=\"%2\" passes=\"1\" rasterSpeed=\"50\" "
                              "vectorSpeed=\"50\"><objects><processPage page=\"0\">%3</processPage></objects></process>")
            .arg(QLatin1String(name))
            .arg(type)
            .arg(objectList(ids));
    };
    struct Case {
        const char *name;
        QString processes;
        bool engraved, cut;
    };
    const std::vector<Case> cases{
        {"frame off", process("E", 1, job.filled) + process("V", 0, job.stroked), true, false},
        {"square off", process("E", 0, job.filled) + process("V", 2, job.stroked), false, true},
        {"vector listed first", process("V", 2, job.stroked) + process("E", 1, job.filled), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int jobId = addLibraryJob(job.stored, job.stored.drawing,
                                        QStringLiteral("<list>") + c.processes + QStringLiteral("</list>"));
        ASSERT_GT(jobId, 0);
        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        jobManager()->printJobToDashboard(jobId, job.machineId, QTransform());
        const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "nothing was printed";
        const Printed p = printed(files.front());
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        if (c.engraved) {
            ASSERT_GT(p.dots, 0) << "the square is not engraved";
            EXPECT_EQ(p.dots, p.boxDots);
            expectSameBox("engraved", p.engraved, job.square, 1.5);
        } else {
            EXPECT_EQ(p.dots, 0) << "a process that is off engraves";
        }
        EXPECT_EQ(p.strokes, c.cut ? 1u : 0u);
        if (c.cut && p.strokes == 1)
            expectSameBox("cut", p.cut, job.frame, 0.5);
    }
}

// One job's drawing copied with Ctrl+C and the job closed, a second job
// opened and the copy pasted there with Ctrl+V: the copy joins the second
// job as "Pasted Items", an engrave process of its own, so Quick Print
// engraves the pasted square and frame where the editor shows them, and cuts
// the second job's own frame alone. The second job saved with Save, opened
// again and printed with Quick Print unchanged gives the same print; printed
// from the job list while it is open and moved, unsaved, it prints as saved.
TEST(OperatorRoad, AnotherJobsDrawingPastedIsEngravedAsPastedItems)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob from, into;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("copied.ps"), QStringLiteral("copied"), from));
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("pasted.ps"), QStringLiteral("pasted"), into));
    const int fromId = addLibraryJob(from.stored, from.stored.drawing, from.filled, from.stroked);
    StoredJob intoStored = into.stored;
    intoStored.name = QStringLiteral("Pasted into");
    const int intoId = addLibraryJob(intoStored, into.stored.drawing, into.filled, into.stroked);
    ASSERT_GT(fromId, 0);
    ASSERT_GT(intoId, 0);
    ASSERT_TRUE(makeCurrentMachine(into.machineId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, fromId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    displayKey(op, editor, Qt::Key_C, Qt::ControlModifier);
    // Moved after the copy, then closed unsaved: no part of the second job.
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 6.0));
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000);
    QQuickItem *cancel = op.d.areaButton(false, QStringLiteral("cancelButton"));
    ASSERT_TRUE(cancel);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    op.d.click(cancel);
    MessageDialog::setAutoAnswer(true);
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);

    ASSERT_TRUE(openTheEditor(op, intoId, editor));
    ASSERT_FALSE(UndoRedoManager::inst().allowUndo()) << "the first job's steps are still on the stack";
    op.d.click(editor.display);
    displayKey(op, editor, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EVENTUALLY(editor.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+V pasted nothing";
    const QRectF pasted = shownSelection(editor);
    const QRectF pastedPoints(pasted.topLeft() * 72.0, pasted.bottomRight() * 72.0);
    ASSERT_NEAR(pastedPoints.width(), from.frame.width(), 1.0);
    ASSERT_NEAR(pastedPoints.height(), from.frame.height(), 1.0);
    ASSERT_EVENTUALLY(processesShown(editor).contains(QLatin1String("Pasted Items:Engrave")), 5000)
        << processesShown(editor).toStdString();
    op.shot(QStringLiteral("pasted-from-another-job"));
    auto checkPrint = [&](const QByteArray &file) {
        const Printed p = printed(file);
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(p.strokes, 1u) << "the job's own frame alone is cut";
        expectSameBox("cut", p.cut, into.frame, 0.5);
        ASSERT_GT(p.dots, 0);
        expectSameBox("engraved", p.engraved, into.square.united(pastedPoints), 1.5);
    };
    size_t sent = r.listener.received().size();
    int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    std::vector<QByteArray> files = printOf(intoStored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    {
        SCOPED_TRACE("pasted");
        checkPrint(files.front());
    }
    const QByteArray saved = savedDrawing(intoId);
    QStringList savedFilled, savedStroked;
    pathIds(saved, &savedFilled, &savedStroked);
    ASSERT_EQ(savedStroked.size(), 2) << saved.toStdString();
    std::vector<QRectF> frames = pathBoxes(saved, savedStroked);
    const QRectF savedPasted = sameRect(frames[0], into.frame, 1.0) ? frames[1] : frames[0];
    expectSameBox("saved pasted frame", savedPasted, pastedPoints, 1.0);

    // Saved with Save, opened again, Quick Print unchanged.
    QString why;
    ASSERT_TRUE(saveThroughTheJobEditDialog(intoId, &why)) << why.toStdString();
    ASSERT_TRUE(openTheEditor(op, intoId, editor));
    sent = r.listener.received().size();
    logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    files = printOf(intoStored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    {
        SCOPED_TRACE("saved and opened again");
        checkPrint(files.front());
    }

    // Open and moved, unsaved, and printed from the job list meanwhile.
    ASSERT_TRUE(openTheEditor(op, intoId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 6.5, &before));
    sent = r.listener.received().size();
    logged = r.dashboardOutput().size();
    jobManager()->printJobToDashboard(intoId, into.machineId, QTransform());
    files = printOf(intoStored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    {
        SCOPED_TRACE("printed from the list while open");
        checkPrint(files.front());
    }
    op.d.closeAll();
}

namespace {

// The ids of the drawing's pictures.
QStringList imageIds(const QByteArray &svg)
{
    QStringList ids;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("image")
            && xml.attributes().hasAttribute(QLatin1String("id")))
            ids << xml.attributes().value(QLatin1String("id")).toString();
    return ids;
}

} // namespace

// A photo printed in and engraved, then scaled to half its width (linked)
// and moved by its X field in the editor: Quick Print engraves it where and
// as large as the editor shows it, measured against the box of the ink of
// the job printed as it came in.
TEST(OperatorRoad, AScaledAndMovedPhotoIsEngravedAsShown)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    const StoredJob stored = printIntoTheSuite(intakeFile(QStringLiteral("photo.ps")), QStringLiteral("photo edited"));
    ASSERT_GT(stored.id, 0);
    const QStringList images = imageIds(stored.drawing);
    ASSERT_FALSE(images.isEmpty()) << stored.drawing.left(2000).toStdString();
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0);
    const int jobId = addLibraryJob(stored, stored.drawing, images, {});
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(machineId));
    size_t sent = r.listener.received().size();
    int logged = r.dashboardOutput().size();
    jobManager()->printJobToDashboard(jobId, machineId, QTransform());
    std::vector<QByteArray> files = printOf(stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const Printed asStored = printed(files.front());
    ASSERT_GT(asStored.dots, 0) << "the photo is not engraved";

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    const QRectF before = shownSelection(editor);
    ASSERT_TRUE(editor.tools->property("linked").toBool());
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "widthField", before.width() / 2));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).width() - before.width() / 2) < 0.02, 10000)
        << inches(shownSelection(editor));
    const double x = before.left() + before.width() * 0.7;
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", x));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).center().x() - x) < 0.02, 10000) << inches(shownSelection(editor));
    const QRectF after = shownSelection(editor);
    EXPECT_NEAR(after.height(), before.height() / 2, 0.02) << "not scaled in proportion";
    op.shot(QStringLiteral("photo-scaled"));
    sent = r.listener.received().size();
    logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    files = printOf(stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "the photo is not engraved";
    // The first print's ink, carried from the box shown before to the box
    // shown after.
    const double s = after.width() / before.width();
    const QPointF from = before.topLeft() * 72.0, to = after.topLeft() * 72.0;
    const QRectF expected(to + (asStored.engraved.topLeft() - from) * s, asStored.engraved.size() * s);
    expectSameBox("engraved", p.engraved, expected, 2.0);
    op.d.closeAll();
}

// Several edits, then several undos and a redo: moved by its X field, turned
// by 90 degrees, duplicated with Ctrl+D and the copy deleted; Ctrl+Z three
// times takes back the deletion, the copy and the turn, and Ctrl+Y turns it
// again. Quick Print sends the one drawing, moved and turned, where the
// editor shows it, without the copy.
TEST(OperatorRoad, SeveralEditsUndoneAndOneRedoneArePrintedAsShown)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("undone.ps"), QStringLiteral("undone"), job, &jobId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.0, &before));
    const int afterMove = UndoRedoManager::inst().index();
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "angleField", 90));
    auto turned = [&] {
        return std::fabs(std::fabs(std::remainder(editor.info->property("selectionAngle").toDouble(), M_PI)) - M_PI / 2)
               < 0.01;
    };
    ASSERT_EVENTUALLY(turned(), 10000);
    ASSERT_EQ(UndoRedoManager::inst().index(), afterMove + 1) << "the turn is not a step of its own";
    const QPolygonF shownTurned = shownOutline(editor);
    displayKey(op, editor, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == afterMove + 2, 5000) << "Ctrl+D did nothing";
    displayKey(op, editor, Qt::Key_Delete);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == afterMove + 3, 5000) << "Delete did nothing";
    for (int i = 0; i < 3; ++i)
        displayKey(op, editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == afterMove, 5000);
    displayKey(op, editor, Qt::Key_Y, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == afterMove + 1, 5000);
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(turned()) << "Ctrl+A selects " << editor.info->property("selectionAngle").toDouble() * 180 / M_PI
                          << " degrees";
    EXPECT_LT(farthestFrom(shownOutline(editor), shownTurned), 1.0) << "the redone turn is not the typed one";
    op.shot(QStringLiteral("undone-and-redone"));

    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const QByteArray saved = savedDrawing(jobId);
    QStringList savedFilled, savedStroked;
    pathIds(saved, &savedFilled, &savedStroked);
    EXPECT_EQ(savedFilled.size(), 1) << "the copy is saved: " << saved.toStdString();
    EXPECT_EQ(savedStroked.size(), 1) << "the copy is saved: " << saved.toStdString();
    const QPolygonF savedFrame = drawingPoints(saved, job.stroked);
    ASSERT_GE(savedFrame.size(), 4) << saved.toStdString();
    EXPECT_LT(farthestFrom(savedFrame, shownTurned), 1.0) << "the saved frame is not where the editor shows it";
    const std::vector<QPolygonF> strokes = strokesInPoints(files.front());
    ASSERT_EQ(strokes.size(), 1u) << "HP-GL strokes";
    EXPECT_LT(farthestFrom(savedFrame, strokes.front()), 0.5) << "a corner of the saved frame is not cut";
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0);
    EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole, or more is engraved";
    expectSameBox("engraved", p.engraved, drawingBounds(saved, job.filled), 1.5);
    op.d.closeAll();
}

namespace {

// The slider of the laser value `title` ("Speed", "Power") of the process
// shown on the Processes tab.
QQuickItem *valueSliderIn(QQuickItem *from, const QString &title)
{
    QQuickItem *row = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!row && child->property("title").toString() == title && child->property("control").isValid())
                row = child;
            search(child);
        }
    };
    if (from)
        search(from);
    QQuickItem *control = row ? row->property("control").value<QQuickItem *>() : nullptr;
    if (!control)
        return nullptr;
    for (QQuickItem *child : control->childItems())
        if (child->property("acceptableValueArray").isValid())
            return child;
    return nullptr;
}

QQuickItem *processValueSlider(const OpenedEditor &e, const QString &title)
{
    return valueSliderIn(findItem(e.dialog, QStringLiteral("currentProcessValues")), title);
}

QString processValueOf(const OpenedEditor &e, int row, const QString &column)
{
    QObject *processes = e.dialog->property("processModel").value<QObject *>();
    QVariant v;
    if (processes)
        QMetaObject::invokeMethod(processes, "dataAtIndex", Q_RETURN_ARG(QVariant, v), Q_ARG(int, row),
                                  Q_ARG(QString, column));
    return v.toString();
}

double setProcessValueByClick(JobManagerOperator &op, const OpenedEditor &e, int row, const QString &title,
                              const QString &column, double fraction)
{
    QQuickItem *page = findItem(e.dialog, QStringLiteral("processesPage"));
    QQuickItem *list = page ? findItem(page, QStringLiteral("processList")) : nullptr;
    QQuickItem *rowItem = nullptr;
    if (!list || !QTest::qWaitFor([&] {
            return (rowItem = findItem(list, QStringLiteral("processListRow%1").arg(row))) && rowItem->isVisible();
        }, 5000))
        return -1;
    op.d.click(RoadShared::standingStill(rowItem));
    QQuickItem *slider = nullptr;
    if (!QTest::qWaitFor([&] {
            return list->property("currentIndex").toInt() == row && (slider = processValueSlider(e, title))
                   && slider->isVisible() && slider->width() > 20;
        }, 5000))
        return -1;
    const QString before = processValueOf(e, row, column);
    const QPointF at = RoadShared::standingStill(slider)->mapToScene(QPointF(slider->width() * fraction, slider->height() / 2));
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    if (!QTest::qWaitFor([&] { return processValueOf(e, row, column) != before && !processValueOf(e, row, column).isEmpty(); },
                         5000))
        return -1;
    return processValueOf(e, row, column).toDouble();
}

// The numbers that follow `pattern`'s one capture in a print file.
QList<double> valuesIn(const QByteArray &file, const QString &pattern)
{
    QList<double> found;
    // The whole file: raster rows hold zero bytes.
    const QString text = QString::fromLatin1(file.constData(), file.size());
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1).toDouble();
    return found;
}

} // namespace

// The laser values set for each process on the Processes tab of the job
// edit dialog, by a click on the process and on its slider, reach the
// machine with the Quick Print that follows: the engraving's power in its
// raster header, the cut's speed and power in its pen settings; and they are
// kept with the job.
TEST(OperatorRoad, LaserValuesSetOnTheProcessesTabAreTheMachinesValues)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("power.ps"), QStringLiteral("power"), job, &jobId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QObject *processes = editor.dialog->property("processModel").value<QObject *>();
    ASSERT_TRUE(processes);
    QQuickItem *tab = findItem(editor.dialog, QStringLiteral("editTab1"));
    ASSERT_TRUE(tab);
    op.d.click(tab);
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 1, 5000);
    auto stored = [&](int row, const QString &column) { return processValueOf(editor, row, column); };
    auto setByClick = [&](int row, const QString &title, const QString &column, double fraction) {
        return setProcessValueByClick(op, editor, row, title, column, fraction);
    };
    const double cutPower = setByClick(1, QStringLiteral("Power"), QStringLiteral("vectorPower"), 0.6);
    ASSERT_GT(cutPower, 0) << "the vector process's power did not change; it holds " << stored(1, "vectorPower").toStdString();
    const double enginePower = setByClick(0, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.3);
    ASSERT_GT(enginePower, 0) << "the engrave process's power did not change; it holds " << stored(0, "rasterPower").toStdString();
    const double cutSpeed = setByClick(1, QStringLiteral("Speed"), QStringLiteral("vectorSpeed"), 0.8);
    ASSERT_GT(cutSpeed, 0) << "the vector process's speed did not change; it holds " << stored(1, "vectorSpeed").toStdString();
    EXPECT_NE(enginePower, cutPower);
    op.shot(QStringLiteral("process-values"));

    // Back on the drawing, Quick Print.
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u);
    const QByteArray &file = files.front();
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "no raster rows with ink";
    ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
    // PCL "ESC & y # P": the engraving's power; HP-GL "YP" and "ZS": the
    // cut's power and speed (written once per process that cuts).
    EXPECT_EQ(valuesIn(file, QStringLiteral("\\x1b&y([0-9.]+)P")), QList<double>{enginePower});
    const QList<double> cutPowers = valuesIn(file, QStringLiteral("YP([0-9.]+);"));
    ASSERT_FALSE(cutPowers.isEmpty()) << "no pen power in the print file";
    for (double v : cutPowers)
        EXPECT_EQ(v, cutPower);
    const QList<double> cutSpeeds = valuesIn(file, QStringLiteral("ZS([0-9.]+);"));
    ASSERT_FALSE(cutSpeeds.isEmpty()) << "no pen speed in the print file";
    for (double v : cutSpeeds)
        EXPECT_EQ(v, cutSpeed);

    // Kept with the job: what the job list prints next.
    const QString saved = sql(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                             "WHERE j.ID = %1").arg(jobId));
    EXPECT_TRUE(saved.contains(QStringLiteral("rasterPower=\"%1\"").arg(enginePower))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("vectorPower=\"%1\"").arg(cutPower))) << saved.toStdString();
    op.d.closeAll();
}

namespace {

// The engrave process of the job edit dialog split by "Color" as the
// operator splits it: the Processes tab shown, the process's row clicked,
// then "Color". The rows of the two engrave processes it became, named
// after red and after blue.
::testing::AssertionResult splitTheEngraveProcessByColour(JobManagerOperator &op, const OpenedEditor &e, int *redRow,
                                                          int *blueRow)
{
    auto *model = qobject_cast<QAbstractItemModel *>(e.dialog->property("processModel").value<QObject *>());
    if (!model)
        return ::testing::AssertionFailure() << "the dialog has no process model";
    op.d.click(findItem(e.dialog, QStringLiteral("editTab1")));
    if (!QTest::qWaitFor([&] { return e.dialog->property("currentEditTab").toInt() == 1; }, 5000))
        return ::testing::AssertionFailure() << "the Processes tab is not shown";
    QQuickItem *page = findItem(e.dialog, QStringLiteral("processesPage"));
    QQuickItem *list = page ? findItem(page, QStringLiteral("processList")) : nullptr;
    if (!list)
        return ::testing::AssertionFailure() << "the Processes tab has no process list";
    const int rows = model->rowCount();
    int engraveRow = -1;
    for (int row = 0; row < rows; ++row)
        if (processValueOf(e, row, QStringLiteral("processType")) == QLatin1String("1"))
            engraveRow = row;
    if (engraveRow < 0)
        return ::testing::AssertionFailure() << "no engrave process";
    QQuickItem *rowItem = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (rowItem = findItem(list, QStringLiteral("processListRow%1").arg(engraveRow))) && rowItem->isVisible(); },
            5000))
        return ::testing::AssertionFailure() << "the engrave process's row is not shown";
    op.d.click(RoadShared::standingStill(rowItem));
    if (!QTest::qWaitFor([&] { return list->property("currentIndex").toInt() == engraveRow; }, 5000))
        return ::testing::AssertionFailure() << "the click did not choose the engrave process";
    QQuickItem *split = RoadSteps::shownBelow(page, QStringLiteral("splitColorButton"));
    if (!split || !split->isEnabled())
        return ::testing::AssertionFailure() << "no Color button to click";
    op.d.click(split);
    if (!QTest::qWaitFor([&] { return model->rowCount() == rows + 1; }, 5000))
        return ::testing::AssertionFailure() << "the process was not split: " << processesShown(e).toStdString();
    *redRow = *blueRow = -1;
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString name = processValueOf(e, row, QStringLiteral("processName"));
        const QString type = processValueOf(e, row, QStringLiteral("processType"));
        names << name + QLatin1Char(':') + type;
        if (type != QLatin1String("1"))
            continue;
        if (name.contains(QLatin1String("red"), Qt::CaseInsensitive))
            *redRow = row;
        else if (name.contains(QLatin1String("blue"), Qt::CaseInsensitive))
            *blueRow = row;
    }
    if (*redRow < 0 || *blueRow < 0)
        return ::testing::AssertionFailure() << "no red and blue engrave processes: " << names.join(QLatin1String(", ")).toStdString();
    return ::testing::AssertionSuccess();
}

// The engraving of a print file by the power it was engraved with: the box
// (points) of the dots engraved at each power.
std::map<double, QRectF> engravedByPower(const QByteArray &file, QStringList *problems)
{
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(file);
    *problems << decoded.problems;
    std::map<double, std::vector<PrintFileDecoder::RasterRow>> rows;
    for (const PrintFileDecoder::RasterRow &row : decoded.rows)
        rows[row.pen.power].push_back(row);
    std::map<double, QRectF> boxes;
    const double dot = decoded.resolution > 0 ? 72.0 / decoded.resolution : 0;
    for (const auto &[power, these] : rows) {
        const PrintFileDecoder::Ink ink = PrintFileDecoder::rasterInk(these);
        if (ink.dots > 0 && dot > 0)
            boxes[power] = QRectF(ink.box.left() * dot, ink.box.top() * dot, ink.box.width() * dot, ink.box.height() * dot);
    }
    return boxes;
}

} // namespace

// A job whose engrave process takes a red and a blue square, split by
// "Color" on the Processes tab of the job edit dialog into a process for
// each colour, each given its own power there by its slider: Quick Print
// engraves the red square with the red process's power and the blue one
// with the blue's, and cuts the frame as before. Saved by that print, the
// job prints so from the database too.
TEST(OperatorRoad, AProcessSplitByColorEngravesEachColourWithItsOwnPower)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    // The square filled red, a blue one beside the frame, the frame black.
    QByteArray twoColours = kDrawingOnLetter;
    twoColours.replace("newpath 90 630 moveto", "1 0 0 setrgbcolor newpath 90 630 moveto");
    twoColours.replace("0.5 setlinewidth", "0 0 1 setrgbcolor newpath 252 630 moveto 72 0 rlineto 0 72 rlineto -72 0 "
                                           "rlineto closepath fill\n0 0 0 setrgbcolor 0.5 setlinewidth");
    ASSERT_NO_FATAL_FAILURE(
        printTheDrawingIntoTheSuite(QStringLiteral("colours.ps"), QStringLiteral("colours"), job, twoColours));
    ASSERT_EQ(job.filled.size(), 2) << job.stored.drawing.toStdString();
    QRectF red = drawingBounds(job.stored.drawing, {job.filled[0]});
    QRectF blue = drawingBounds(job.stored.drawing, {job.filled[1]});
    if (red.left() > blue.left())
        std::swap(red, blue);
    ASSERT_NEAR(blue.left() - red.left(), 162.0, 1.0) << inches(red) << " " << inches(blue);
    const int jobId = addLibraryJob(job.stored, job.stored.drawing, job.filled, job.stroked);
    ASSERT_GT(jobId, 0);
    ASSERT_TRUE(makeCurrentMachine(job.machineId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    auto *model = qobject_cast<QAbstractItemModel *>(editor.dialog->property("processModel").value<QObject *>());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->rowCount(), 2);
    int redRow = -1, blueRow = -1;
    ASSERT_TRUE(splitTheEngraveProcessByColour(op, editor, &redRow, &blueRow));
    const double redPower = setProcessValueByClick(op, editor, redRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.2);
    const double bluePower =
        setProcessValueByClick(op, editor, blueRow, QStringLiteral("Power"), QStringLiteral("rasterPower"), 0.8);
    ASSERT_GT(redPower, 0) << "the red process's power did not change";
    ASSERT_GT(bluePower, 0) << "the blue process's power did not change";
    ASSERT_NE(redPower, bluePower);
    op.shot(QStringLiteral("split-by-colour"));

    auto expectEachColourAtItsPower = [&](const QByteArray &file) {
        QStringList problems;
        const std::map<double, QRectF> byPower = engravedByPower(file, &problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(byPower.size(), 2u) << "engraved at " << byPower.size() << " powers";
        ASSERT_TRUE(byPower.count(redPower) && byPower.count(bluePower))
            << "engraved at " << byPower.begin()->first << " and " << byPower.rbegin()->first << ", set " << redPower
            << " and " << bluePower;
        expectSameBox("engraved at the red process's power", byPower.at(redPower), red, 1.5);
        expectSameBox("engraved at the blue process's power", byPower.at(bluePower), blue, 1.5);
        const Printed p = printed(file);
        ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
        expectSameBox("cut", p.cut, job.frame, 0.5);
    };
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
    {
        SCOPED_TRACE("Quick Print in the editor");
        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "nothing was printed";
        expectEachColourAtItsPower(files.front());
    }
    // Quick Print saved the job and closed the dialog.
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    {
        SCOPED_TRACE("printed from the database");
        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        jobManager()->printJobToDashboard(jobId, job.machineId, QTransform());
        const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "nothing was printed";
        expectEachColourAtItsPower(files.front());
    }
    op.d.closeAll();
}

// Step 4 of the lens-camera calibration: the job manager asks the dashboard
// for the calibration pattern, and the dashboard sends its built-in print file
// to the machine unchanged. The machine is the one added through "Add Laser
// System" (printing through the raw queue to the listener), seen by the job
// manager as a camera machine whose USB link is up.
TEST(OperatorRoad, TheLensCalibrationPatternReachesTheMachine)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    MainWindowJM *window = jobManager();
    ASSERT_TRUE(window);
    auto sorvek = std::make_shared<Sorvek>();
    sorvek->setState(Sorvek::SystemIdle);
    struct Restore {
        MainWindowJM *window;
        ~Restore()
        {
            MachineSelection::setSource({}, {});
            window->manager()->setCalibrationStep(-1);
        }
    } restore{window};
    MachineSelection::setSource(
        [&] {
            SelectedMachine machine;
            machine.id = machineId;
            machine.type = 0;
            machine.isSorvek = true;
            machine.camEnabled = true;
            machine.sorvek = sorvek;
            return machine;
        },
        [] { return false; });
    const std::size_t before = r.listener.received().size();
    window->manager()->setCalibrationStep(4);
    ASSERT_EVENTUALLY(r.listener.received().size() > before, 120000) << r.dashboardOutput().right(3000).toStdString();
    const QByteArray printFile = QByteArray::fromStdString(r.listener.received().back());
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/lens-calibration.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printFile);

    // Unchanged: the file built into the print road.
    Q_INIT_RESOURCE(calibrationprint);
    QFile builtIn(QStringLiteral(":LensCamCalib.prn"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printFile == builtIn.readAll()) << printFile.size() << " bytes arrived";

    // The machine family's trailer after the end of the job, then the job.
    const QByteArray trailer = QByteArray(4090, ' ') + QByteArray("Sorvek\xd8\x14\x1b" "5\r\n");
    ASSERT_TRUE(printFile.endsWith(trailer));
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(printFile.chopped(trailer.size()));
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(decoded.pjl, (QStringList{QStringLiteral("@PJL JOB NAME=Camera Calibration Pattern."),
                                        QStringLiteral("@PJL ENTER LANGUAGE=PCL"), QStringLiteral("@PJL EOJ")}));
    EXPECT_TRUE(printFile.contains("\x1b*r7200T\x1b*r7200S\x1b*b2M"));
    EXPECT_EQ(decoded.resolution, 1200);
    ASSERT_EQ(decoded.rows.size(), 479u);

    // Ink per dot: nine filled circles 1/8 inch across at 1.5, 3 and 4.5
    // inches, and a bar 1.5 inches long above the middle column near the top.
    std::map<std::pair<int, int>, qint64> circles;
    qint64 bar = 0, stray = 0;
    QRect barBox;
    for (const PrintFileDecoder::RasterRow &row : decoded.rows)
        for (int byte = 0; byte < row.bits.size(); ++byte)
            for (int bit = 0; bit < 8; ++bit) {
                if (!(static_cast<unsigned char>(row.bits[byte]) & (0x80 >> bit)))
                    continue;
                const int x = row.x + byte * 8 + bit, y = row.y;
                const int cx = (x + 900) / 1800 * 1800, cy = (y + 900) / 1800 * 1800;
                if (y < 1200) {
                    ++bar;
                    barBox |= QRect(x, y, 1, 1);
                } else if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 76 * 76 && cx >= 1800 && cx <= 5400
                           && cy >= 1800 && cy <= 5400) {
                    ++circles[{cx, cy}];
                } else {
                    ++stray;
                }
            }
    EXPECT_EQ(stray, 0);
    ASSERT_EQ(circles.size(), 9u);
    const double disc = M_PI * 75 * 75;
    for (const auto &[centre, dots] : circles)
        EXPECT_NEAR(double(dots), disc, disc * 0.01) << centre.first << "," << centre.second;
    EXPECT_EQ(barBox.width(), 1800);
    EXPECT_NEAR(barBox.center().x(), 3600, 1);
    EXPECT_NEAR(barBox.height(), 0.027 * 1200, 1);
    EXPECT_EQ(bar, qint64(barBox.width()) * barBox.height());
}

// A networked machine (its controller and its print port on a loopback
// address of the test's own, at the machine's fixed ports) that reports it
// shows thumbnails: the print file carries the job's thumbnail.
TEST(OperatorRoad, ANetworkedMachineGetsTheJobThumbnail)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    ASSERT_GT(r.jobId, 0) << "no job was printed before";
    ASSERT_FALSE(r.thumbnail.isNull()) << "the job has no thumbnail";
    const char *address = "127.0.0.84"; // this test's own
    talvex::test::FakeController controller;
    RawListener printPort(address, 515);
    if (printPort.port == 0 || !controller.start(address, 9191))
        GTEST_SKIP() << "cannot listen on " << address << " at the machine's ports 515 and 9191 "
                     << "(binding port 515 takes the right to bind privileged ports)";
    // The controller reports that the machine shows thumbnails.

    JobManagerOperator op;
    op.d.closeAll();
    ASSERT_TRUE(op.click(QStringLiteral("tabArea_0")));
    ASSERT_TRUE(op.click(QStringLiteral("addButton")));
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogAddNewLaserSystem, 10000);
    ASSERT_TRUE(op.click(QStringLiteral("addManuallyButton")));
    ASSERT_TRUE(op.click(QStringLiteral("seriesChoice_%1").arg(int(Machine::SORVEK_TARVO))));
    ASSERT_TRUE(op.click(QStringLiteral("modelChoice_%1").arg(int(Machine::SORVEK_TARVO_24))));
    ASSERT_TRUE(op.pageShown("laserPage"));
    ASSERT_TRUE(op.chooseFirstCo2Laser());
    ASSERT_TRUE(op.pageShown("connectionPage"));
    ASSERT_TRUE(op.typeInto(QStringLiteral("ipAddressField"), QString::fromLatin1(address)));
    op.shot(QStringLiteral("add-networked"));
    ASSERT_TRUE(op.click(QStringLiteral("nextButton")));
    ASSERT_TRUE(op.finishWithName(QStringLiteral("Networked laser")));
    int machineId = 0;
    ASSERT_EVENTUALLY((machineId = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Networked laser'"))
                                       .toInt())
                          > 0,
                      30000);
    // The dashboard asks the machine what it can do before it prints.
    ASSERT_EVENTUALLY(r.dashboardOutput().contains("MachineRpcCapabilities(canSendThumbnails=true"), 60000)
        << r.dashboardOutput().right(3000).toStdString();

    jobManager()->printJobToDashboard(r.jobId, machineId, QTransform());
    ASSERT_EVENTUALLY(!printPort.received().empty(), 120000);
    const QByteArray printFile = QByteArray::fromStdString(printPort.received().front());
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/square-networked.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printFile);
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(printFile);
    const QStringList lines = decoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL THUMBNAIL_JOB=")));
    ASSERT_EQ(lines.size(), 1) << decoded.pjl.join(QLatin1Char('|')).left(2000).toStdString();
    const QByteArray value = lines.front().mid(int(qstrlen("@PJL THUMBNAIL_JOB="))).toLatin1();
    ASSERT_FALSE(value.isEmpty()) << "the job thumbnail is empty";
    // The picture of the job (checked when it was saved), as PNG in Base64.
    const QImage printed = QImage::fromData(QByteArray::fromBase64(value), "PNG");
    ASSERT_FALSE(printed.isNull()) << "the job thumbnail is no PNG picture";
    printed.save(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/square-printed-thumbnail.png"));
    EXPECT_EQ(printed.convertToFormat(QImage::Format_ARGB32), r.thumbnail.convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(decoded.pjl.contains(QStringLiteral("@PJL JOB NAME=Square and frame")));

    // A job of the library saved, then duplicated in its dialog and printed
    // at once with Quick Print on that machine: the machine shows the
    // picture of the edited drawing, as the save stored it, not the one
    // before.
    DrawnJob moved;
    int movedId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("thumbnail-moved.ps"), QStringLiteral("thumbnail moved"),
                                                   moved, &movedId));
    const int shop = moved.machineId;
    const auto back = qScopeGuard([shop] { makeCurrentMachine(shop); });
    ASSERT_TRUE(makeCurrentMachine(machineId));
    RoadSteps::CloseAfterSave closingAtSave;
    ASSERT_TRUE(closingAtSave.set(false));
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, movedId, editor));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    op.d.click(save);
    QImage before;
    ASSERT_EVENTUALLY(!(before = storedJobThumbnail(movedId)).isNull(), 20000) << "no job thumbnail after the save";
    // Everything duplicated and the copy moved aside: the job's picture
    // (of its artwork) shows both.
    ASSERT_TRUE(selectEverything(op, editor));
    displayKey(op, editor, Qt::Key_D, Qt::ControlModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "Ctrl+D did nothing";
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 5.75));
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_EVENTUALLY(printPort.received().size() >= 2, 120000) << "the edited job's print did not arrive";
    const QByteArray movedFile = QByteArray::fromStdString(printPort.received().back());
    op.d.closeAll();
    QFile keepMoved(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edited-networked.prn"));
    if (keepMoved.open(QIODevice::WriteOnly))
        keepMoved.write(movedFile);
    const PrintFileDecoder::Decoded movedDecoded = PrintFileDecoder::decode(movedFile);
    const QStringList movedLines = movedDecoded.pjl.filter(QRegularExpression(QStringLiteral("^@PJL THUMBNAIL_JOB=")));
    ASSERT_EQ(movedLines.size(), 1) << movedDecoded.pjl.join(QLatin1Char('|')).left(2000).toStdString();
    const QImage movedPrinted = QImage::fromData(
        QByteArray::fromBase64(movedLines.front().mid(int(qstrlen("@PJL THUMBNAIL_JOB="))).toLatin1()), "PNG");
    ASSERT_FALSE(movedPrinted.isNull()) << "the edited job's thumbnail is no PNG picture";
    movedPrinted.save(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/edited-printed-thumbnail.png"));
    const QImage after = storedJobThumbnail(movedId);
    ASSERT_FALSE(after.isNull());
    EXPECT_NE(after.convertToFormat(QImage::Format_ARGB32), before.convertToFormat(QImage::Format_ARGB32))
        << "the stored thumbnail did not follow the edit";
    EXPECT_EQ(movedPrinted.convertToFormat(QImage::Format_ARGB32), after.convertToFormat(QImage::Format_ARGB32))
        << "the machine got another picture than the one stored with the edit";
    EXPECT_NE(movedPrinted.convertToFormat(QImage::Format_ARGB32), before.convertToFormat(QImage::Format_ARGB32))
        << "the machine got the picture of the drawing before the edit";
}

namespace {

// The Processes tab of the job edit dialog shown and its first process
// (the hatch process of the galvo's square) chosen by a click.
::testing::AssertionResult showTheFirstProcess(JobManagerOperator &op, const OpenedEditor &e)
{
    op.d.click(findItem(e.dialog, QStringLiteral("editTab1")));
    if (!QTest::qWaitFor([&] { return e.dialog->property("currentEditTab").toInt() == 1; }, 5000))
        return ::testing::AssertionFailure() << "the Processes tab does not show";
    QQuickItem *first = nullptr;
    if (!QTest::qWaitFor([&] { return (first = findItem(e.dialog, QStringLiteral("processListRow0"))) && first->isVisible(); }, 5000))
        return ::testing::AssertionFailure() << "no process listed";
    op.d.click(RoadShared::standingStill(first));
    return ::testing::AssertionSuccess();
}

// Where a print's straight hatch lines of one direction lie (points):
// level lines by their height, upright ones by their x; one place a line,
// in order; the frame's strokes left out.
std::vector<double> hatchLinePlaces(const std::vector<QPolygonF> &strokes, const QRectF &frame, bool upright)
{
    std::vector<double> at;
    for (const QPolygonF &stroke : strokes) {
        if (sameRect(stroke.boundingRect(), frame, 0.5))
            continue;
        for (int i = 1; i < stroke.size(); ++i) {
            const QPointF d = stroke[i] - stroke[i - 1];
            if (std::fabs(upright ? d.x() : d.y()) < 1e-6 && std::fabs(upright ? d.y() : d.x()) > 1.0)
                at.push_back(upright ? stroke[i].x() : stroke[i].y());
        }
    }
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end(), [](double a, double b) { return std::fabs(a - b) < 0.05; }), at.end());
    return at;
}

// Lines every `spacing` points across `extent` points.
void expectEvenlySpaced(const std::vector<double> &at, double extent, double spacing, const char *what)
{
    ASSERT_FALSE(at.empty()) << "no " << what << " hatch line";
    EXPECT_NEAR(double(at.size()), extent / spacing, 2.0) << at.size() << " " << what << " lines";
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], spacing, 0.05) << "between lines " << i - 1 << " and " << i;
}

} // namespace

// A galvo machine added through "Add Laser System" (its controller and its
// print port on a loopback address of the test's own): a job whose filled
// square is given to a hatching process with lines a hundredth of an inch
// apart, and whose frame is cut. The machine gets the frame cut once and
// the square filled with level lines that stay inside it, reach across it
// and lie that far apart. The job edit dialog prints the stored pattern,
// and a pattern typed anew there is the next print's.
TEST(OperatorRoad, AGalvoMachineHatchesTheSquareWithLinesInsideItAndCutsTheFrame)
{
    ASSERT_ROAD_READY();
    const char *address = "127.0.0.85"; // this test's own
    talvex::test::FakeController controller;
    RawListener printPort(address, 515);
    if (printPort.port == 0 || !controller.start(address, 9191))
        GTEST_SKIP() << "cannot listen on " << address << " at the machine's ports 515 and 9191";

    JobManagerOperator op;
    op.d.closeAll();
    ASSERT_TRUE(op.click(QStringLiteral("tabArea_0")));
    ASSERT_TRUE(op.click(QStringLiteral("addButton")));
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogAddNewLaserSystem, 10000);
    ASSERT_TRUE(op.click(QStringLiteral("addManuallyButton")));
    ASSERT_TRUE(op.click(QStringLiteral("seriesChoice_%1").arg(int(Machine::SORVEK_GALVO))));
    ASSERT_TRUE(op.click(QStringLiteral("modelChoice_%1").arg(int(Machine::SORVEK_GALVO_K700))));
    ASSERT_TRUE(op.pageShown("laserPage"));
    {
        QQuickItem *laser = nullptr;
        std::function<void(QQuickItem *)> first = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                const QString name = child->objectName();
                if (!laser && name.startsWith(QLatin1String("fiberChoice_")) && name != QLatin1String("fiberChoice_other")
                    && name != QLatin1String("fiberChoice_0") && child->isVisible())
                    laser = child;
                first(child);
            }
        };
        if (QQuickItem *page = settledItem(QStringLiteral("laserPage")))
            first(page);
        ASSERT_TRUE(laser) << "the galvo offers no fiber laser";
        op.shot(QStringLiteral("add-galvo-lasers"));
        op.d.click(RoadShared::standingStill(laser));
    }
    ASSERT_TRUE(op.pageShown("connectionPage"));
    ASSERT_TRUE(op.typeInto(QStringLiteral("ipAddressField"), QString::fromLatin1(address)));
    ASSERT_TRUE(op.click(QStringLiteral("nextButton")));
    ASSERT_TRUE(op.finishWithName(QStringLiteral("Galvo laser")));
    int machineId = 0;
    ASSERT_EVENTUALLY((machineId = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Galvo laser'")).toInt()) > 0,
                      30000);

    // A half-inch square inside an inch frame in the middle of the page:
    // the galvo takes the page centred on its four-inch field.
    const QByteArray drawing = "%!PS-Adobe-3.0\n%%Title: Hatched square\n%%BoundingBox: 0 0 612 792\n"
                               "%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                               "newpath 288 378 moveto 36 0 rlineto 0 36 rlineto -36 0 rlineto closepath fill\n"
                               "0.5 setlinewidth newpath 270 360 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto "
                               "closepath stroke\nshowpage\n%%EOF\n";
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("hatched.ps"), drawing, QStringLiteral("hatched"));
    ASSERT_GT(stored.id, 0);
    QStringList filled, stroked;
    pathIds(stored.drawing, &filled, &stroked);
    ASSERT_FALSE(filled.isEmpty() || stroked.isEmpty()) << stored.drawing.toStdString();
    // Where the machine takes them: its coordinates start in the middle of
    // its field, where the Letter page's centre goes (points).
    const QPointF centred(-306, -396);
    const QRectF square = drawingBounds(stored.drawing, filled).translated(centred),
                 frame = drawingBounds(stored.drawing, stroked).translated(centred);
    ASSERT_NEAR(square.width(), 36.0, 0.5);
    const QString processes =
        QStringLiteral("<list><process processName=\"Fill\" processType=\"4\" passes=\"1\" hatches=\"&lt;list&gt;"
                       "&lt;hatch name=&quot;Level&quot; hatchEnabled=&quot;1&quot; style=&quot;2&quot; "
                       "spacing=&quot;0.01&quot; angle=&quot;0&quot; passes=&quot;1&quot;/&gt;&lt;/list&gt;\"><objects><processPage page=\"0\">%1"
                       "</processPage></objects></process><process processName=\"Cut\" processType=\"2\" passes=\"1\">"
                       "<objects><processPage page=\"0\">%2</processPage></objects></process></list>")
            .arg(objectList(filled), objectList(stroked));
    const int jobId = addLibraryJob(stored, stored.drawing, processes);
    ASSERT_GT(jobId, 0);

    jobManager()->printJobToDashboard(jobId, machineId, QTransform());
    ASSERT_EVENTUALLY(!printPort.received().empty(), 120000) << road().dashboardOutput().right(3000).toStdString();
    const QByteArray printFile = QByteArray::fromStdString(printPort.received().front());
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/hatched-galvo.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printFile);
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(printFile);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(decoded.rows.empty()) << "the galvo got raster rows";
    // The pattern as the machine is told it: the first, a sweep, its spacing
    // and angle.
    EXPECT_EQ(valuesIn(printFile, QStringLiteral("HI([0-9.]+);")), QList<double>{0});
    EXPECT_EQ(valuesIn(printFile, QStringLiteral("HT([0-9.]+);")), QList<double>{2});
    EXPECT_EQ(valuesIn(printFile, QStringLiteral("HS([0-9.]+);")), QList<double>{0.01});
    EXPECT_EQ(valuesIn(printFile, QStringLiteral("HA([0-9.]+);")), QList<double>{0});
    // The frame: one stroke round it; everything else lies in the square.
    const std::vector<QPolygonF> strokes = strokesInPoints(printFile);
    size_t frames = 0;
    QRectF hatched;
    for (const QPolygonF &stroke : strokes) {
        const QRectF box = stroke.boundingRect();
        if (sameRect(box, frame, 0.5)) {
            ++frames;
            continue;
        }
        const QRectF inside = square.adjusted(-0.5, -0.5, 0.5, 0.5);
        EXPECT_TRUE(std::all_of(stroke.begin(), stroke.end(), [&](const QPointF &p) { return inside.contains(p); }))
            << "a stroke leaves the square: " << inches(box);
        hatched = hatched.isNull() ? box : hatched.united(box);
    }
    EXPECT_EQ(frames, 1u) << strokes.size() << " strokes";
    expectSameBox("hatched", hatched, square, 0.75);
    // A line every hundredth of an inch (0.72 points) down the square.
    ASSERT_NO_FATAL_FAILURE(expectEvenlySpaced(hatchLinePlaces(strokes, frame, false), square.height(), 0.72, "level"));

    // The job opened in the job edit dialog, with the galvo the current
    // machine, and printed from it at once: the stored pattern as before.
    // Then a spacing of two hundredths of an inch and an angle of 90
    // degrees typed into the pattern's fields on the Processes tab: Quick
    // Print tells the machine the new pattern, and the square is filled with
    // upright lines that far apart. (Opening the dialog gave the process a
    // default pattern in place of the stored one: a dense full-power fill.)
    ASSERT_TRUE(makeCurrentMachine(machineId));
    const auto back = qScopeGuard([] { makeCurrentMachine(shopLaserId()); });
    const auto storedHatches = [&] {
        const QString processes = sql(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON "
                                                     "s.ID = j.SettingsID WHERE j.ID = %1")
                                          .arg(jobId));
        QXmlStreamReader xml(processes);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("process")
                && xml.attributes().value(QLatin1String("processName")) == QLatin1String("Fill"))
                return xml.attributes().value(QLatin1String("hatches")).toString();
        return QString();
    };
    const QString asStored = storedHatches();
    ASSERT_TRUE(asStored.contains(QLatin1String("name=\"Level\""))) << asStored.toStdString();
    OpenedEditor editor;
    const auto hatches = [&] { return processValueOf(editor, 0, QStringLiteral("hatches")); };
    const auto printFromTheDialog = [&](const QString &keepAs) {
        const size_t before = printPort.received().size();
        EXPECT_TRUE(clickQuickPrint(op, editor));
        EXPECT_TRUE(QTest::qWaitFor([&] { return printPort.received().size() > before; }, 120000))
            << road().dashboardOutput().right(3000).toStdString();
        const QByteArray file =
            printPort.received().size() > before ? QByteArray::fromStdString(printPort.received().back()) : QByteArray();
        QFile keepFile(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + keepAs);
        if (keepFile.open(QIODevice::WriteOnly))
            keepFile.write(file);
        return file;
    };
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_EVENTUALLY(!hatches().isEmpty(), 5000);
    QTest::qWait(500);
    EXPECT_EQ(hatches().toStdString(), asStored.toStdString()) << "the dialog changed the process's pattern";
    const QByteArray opened = printFromTheDialog(QStringLiteral("hatched-galvo-from-the-dialog.prn"));
    EXPECT_EQ(valuesIn(opened, QStringLiteral("HS([0-9.]+);")), QList<double>{0.01});
    EXPECT_EQ(valuesIn(opened, QStringLiteral("HA([0-9.]+);")), QList<double>{0});
    op.d.closeAll();
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showTheFirstProcess(op, editor));
    const auto typeIntoPattern = [&](const char *name, const QString &text) -> ::testing::AssertionResult {
        QQuickItem *field = nullptr;
        std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!field && child->objectName() == QLatin1String(name) && child->isVisible() && child->width() > 0)
                    field = child;
                search(child);
            }
        };
        if (!QTest::qWaitFor([&] { search(editor.dialog); return field != nullptr; }, 5000))
            return ::testing::AssertionFailure() << "the hatch pattern shows no " << name;
        const ::testing::AssertionResult typed = RoadSteps::typeKeys(op, field, text);
        return typed ? typed : ::testing::AssertionFailure() << name << " " << typed.message();
    };
    ASSERT_TRUE(typeIntoPattern("spacingField", QStringLiteral("0.02")));
    ASSERT_TRUE(typeIntoPattern("angleField", QStringLiteral("90")));
    ASSERT_EVENTUALLY(hatches().contains(QLatin1String("spacing=\"0.02\"")) && hatches().contains(QLatin1String("angle=\"90\"")),
                      5000)
        << "the process holds " << hatches().toStdString();
    EXPECT_TRUE(hatches().contains(QLatin1String("name=\"Level\""))) << "the pattern lost its name: " << hatches().toStdString();
    op.shot(QStringLiteral("hatch-pattern-typed"));
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
    const QByteArray edited = printFromTheDialog(QStringLiteral("hatched-galvo-edited.prn"));
    EXPECT_EQ(valuesIn(edited, QStringLiteral("HS([0-9.]+);")), QList<double>{0.02});
    EXPECT_EQ(valuesIn(edited, QStringLiteral("HA([0-9.]+);")), QList<double>{90});
    const std::vector<QPolygonF> editedStrokes = strokesInPoints(edited);
    EXPECT_EQ(std::count_if(editedStrokes.begin(), editedStrokes.end(),
                            [&](const QPolygonF &stroke) { return sameRect(stroke.boundingRect(), frame, 0.5); }),
              1);
    // A line every fiftieth of an inch (1.44 points) across the square.
    ASSERT_NO_FATAL_FAILURE(expectEvenlySpaced(hatchLinePlaces(editedStrokes, frame, true), square.width(), 1.44, "upright"));
    op.d.closeAll();
}

// The galvo's hatched square (the job of the galvo test before) opened in
// the job edit dialog on its first process's page, the galvo the current
// machine and its ports listened at. The dialog stays open after a print,
// to be saved then.
namespace {
struct HatchedSquareOnTheProcessesTab {
    const char *address = "127.0.0.85";
    talvex::test::FakeController controller;
    RawListener printPort{address, 515};
    int machineId = 0, jobId = 0;
    const bool closing = Config::inst().autoCloseAfterPrintJM();
    JobManagerOperator op;
    OpenedEditor editor;
    QQuickItem *page = nullptr;
    // Why the test cannot go on; empty when it can.
    std::string missing;
    void open();
    // Quick Print from the dialog's first tab: the file the galvo got (kept
    // under that name), empty when none came.
    QByteArray quickPrint(const QString &keepAs);
    // How many hatch patterns the stored job's hatch process holds.
    int storedPatterns() const;
    ~HatchedSquareOnTheProcessesTab()
    {
        // A test that stopped part way leaves its edits unsaved in the open
        // dialog: they are let go, so that the next test opens the job as
        // stored and on the galvo.
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
        op.d.closeAll();
        MessageDialog::setAutoAnswer(true);
        Config::inst().setAutoCloseAfterPrintJM(closing);
        if (machineId > 0)
            makeCurrentMachine(shopLaserId());
    }
};

void HatchedSquareOnTheProcessesTab::open()
{
    const int galvo = sql(QStringLiteral("SELECT ID FROM Machines WHERE Name = 'Galvo laser'")).toInt();
    jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = 'Hatched square' ORDER BY ID DESC LIMIT 1")).toInt();
    if (galvo <= 0 || jobId <= 0) {
        missing = "the galvo's hatched square of the test before is not there";
        return;
    }
    if (printPort.port == 0 || !controller.start(address, 9191)) {
        missing = std::string("cannot listen on ") + address + " at the machine's ports 515 and 9191";
        return;
    }
    machineId = galvo;
    ASSERT_TRUE(makeCurrentMachine(machineId));
    ASSERT_TRUE(Config::inst().setAutoCloseAfterPrintJM(false));
    op.d.closeAll();
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showTheFirstProcess(op, editor));
    ASSERT_EVENTUALLY((page = findItem(editor.dialog, QStringLiteral("processPageArea"))) && page->isVisible(), 5000);
}

QByteArray HatchedSquareOnTheProcessesTab::quickPrint(const QString &keepAs)
{
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    if (!QTest::qWaitFor([&] { return editor.dialog->property("currentEditTab").toInt() == 0; }, 5000))
        return QByteArray();
    const size_t before = printPort.received().size();
    if (!clickQuickPrint(op, editor)
        || !QTest::qWaitFor([&] { return printPort.received().size() > before; }, 120000)) {
        ADD_FAILURE() << "the galvo got nothing: " << road().dashboardOutput().right(3000).toStdString();
        return QByteArray();
    }
    const QByteArray file = QByteArray::fromStdString(printPort.received().back());
    QFile keep(testArtefactDir(QStringLiteral("road")) + QLatin1Char('/') + keepAs);
    if (keep.open(QIODevice::WriteOnly))
        keep.write(file);
    return file;
}

int HatchedSquareOnTheProcessesTab::storedPatterns() const
{
    return sql(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.ID = %1")
                   .arg(jobId))
        .count(QLatin1String("&lt;hatch "));
}
} // namespace

// The hatched square opened (as `opened`), the test skipped when it cannot
// be; `op` and `editor` name the operator and the dialog.
#define OPEN_THE_HATCHED_SQUARE(opened, op, editor)                                                                  \
    ASSERT_ROAD_READY();                                                                                            \
    HatchedSquareOnTheProcessesTab opened;                                                                           \
    ASSERT_NO_FATAL_FAILURE(opened.open());                                                                          \
    if (!opened.missing.empty())                                                                                     \
        GTEST_SKIP() << opened.missing;                                                                              \
    JobManagerOperator &op = opened.op;                                                                              \
    OpenedEditor &editor = opened.editor

// The galvo's hatched square (the job of the test before) given a second
// pattern on the Processes tab: the page scrolls down to "Add Hatching",
// the new pattern (a copy of the last) is given the angle 0, and Quick
// Print tells the machine both patterns and fills the square with upright
// and level lines. Saved, the process keeps both.
TEST(OperatorRoad, ASecondHatchPatternAddedOnTheProcessesTabIsHatchedToo)
{
    OPEN_THE_HATCHED_SQUARE(opened, op, editor);
    QQuickItem *page = opened.page;
    const auto shown = [&](const char *name) {
        std::vector<QQuickItem *> found;
        std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == QLatin1String(name) && child->isVisible() && child->width() > 0)
                    found.push_back(child);
                search(child);
            }
        };
        search(page);
        return found;
    };
    ASSERT_EVENTUALLY(shown("angleField").size() == 1, 5000);
    const std::vector<QQuickItem *> adds = shown("addButton");
    ASSERT_EQ(adds.size(), 1u);
    // The page scrolls (the list of patterns in it does not).
    ASSERT_TRUE(RoadSteps::scrolledTo(op, adds.front(), page)) << "\"Add Hatching\" cannot be brought into view";
    op.d.click(RoadShared::standingStill(adds.front()));
    ASSERT_EVENTUALLY(shown("angleField").size() == 2, 5000) << "no second pattern";
    // The page brings the new pattern into view (it is added below the
    // fold): its fields show inside the page, where the operator reads them.
    const auto newAngleInView = [&] {
        QQuickItem *item = RoadShared::standingStill(shown("angleField").back());
        return item
               && page->mapRectToScene(QRectF(0, 0, page->width(), page->height()))
                      .contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    };
    ASSERT_EVENTUALLY(newAngleInView(), 5000)
        << "the new pattern's angle lies outside the page, at " << shown("angleField").back()->mapToScene(QPointF()).y()
        << " (the page's top " << page->mapToScene(QPointF()).y() << ", height " << page->height() << ", scrolled to "
        << page->property("contentY").toDouble() << " of " << page->property("contentHeight").toDouble() << ")";
    op.shot(QStringLiteral("hatch-second-pattern-added"));
    QQuickItem *angle = shown("angleField").back();
    ASSERT_TRUE(RoadSteps::scrolledTo(op, angle, page)) << "the new pattern's angle cannot be brought into view";
    // A click that gave no focus is told (what holds it, what lies where
    // the field is drawn) and made once more where the field is now.
    ASSERT_TRUE(RoadSteps::clickedIntoFocus(op, [&] { return shown("angleField").back(); }));
    KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
    KeysInWindow::keyClick(op.window->view(), '0');
    KeysInWindow::keyClick(op.window->view(), Qt::Key_Tab);
    const auto hatches = [&] { return processValueOf(editor, 0, QStringLiteral("hatches")); };
    ASSERT_EVENTUALLY(hatches().count(QLatin1String("<hatch ")) == 2 && hatches().contains(QLatin1String("angle=\"0\"")), 5000)
        << hatches().toStdString();
    op.shot(QStringLiteral("hatch-second-pattern"));

    const QByteArray file = opened.quickPrint(QStringLiteral("hatched-galvo-two-patterns.prn"));
    ASSERT_FALSE(file.isEmpty());
    // Both patterns, in their order: the upright one first.
    EXPECT_EQ(valuesIn(file, QStringLiteral("HA([0-9.]+);")), (QList<double>{90, 0}));
    EXPECT_EQ(valuesIn(file, QStringLiteral("HS([0-9.]+);")), (QList<double>{0.02, 0.02}));
    size_t upright = 0, level = 0;
    for (const QPolygonF &stroke : strokesInPoints(file))
        for (int i = 1; i < stroke.size(); ++i) {
            const QPointF d = stroke[i] - stroke[i - 1];
            if (std::fabs(d.x()) < 1e-6 && std::fabs(d.y()) > 1.0)
                ++upright;
            else if (std::fabs(d.y()) < 1e-6 && std::fabs(d.x()) > 1.0)
                ++level;
        }
    // A line every fiftieth of an inch both ways across the half-inch
    // square, and the frame's two sides of each direction.
    EXPECT_GE(upright, 25u);
    EXPECT_GE(level, 25u);
    ASSERT_TRUE(RoadSteps::saveAndClose(op));
    EXPECT_EQ(opened.storedPatterns(), 2);
    op.d.closeAll();
}

// The galvo's hatched square given an angle array on the Processes tab: the
// list's drop-down "Hatch Angle Array" opens the array dialog over the job
// edit dialog, its pattern editor starts from the list's last pattern, and
// the two patterns it appends (30 and 60 degrees, a spacing and passes typed
// in its editor) are what the machine is told and hatches the square with.
TEST(OperatorRoad, AHatchAngleArrayAddedOnTheProcessesTabIsHatchedAtItsAngles)
{
    OPEN_THE_HATCHED_SQUARE(opened, op, editor);
    QQuickItem *page = opened.page;
    const auto hatches = [&] { return processValueOf(editor, 0, QStringLiteral("hatches")); };
    ASSERT_EVENTUALLY(hatches().contains(QLatin1String("<hatch ")), 5000);
    const QString before = hatches();
    const int patterns = before.count(QLatin1String("<hatch "));
    const QList<double> anglesBefore = valuesIn(before.toUtf8(), QStringLiteral(" angle=\"([0-9.-]+)\""));
    ASSERT_EQ(anglesBefore.size(), patterns) << before.toStdString();

    QQuickItem *more = RoadSteps::shownBelow(page, QStringLiteral("hatchMoreCombo"));
    ASSERT_TRUE(more);
    ASSERT_TRUE(RoadSteps::scrolledTo(op, more, page)) << "the list's drop-down cannot be brought into view";
    op.d.click(RoadShared::standingStill(more));
    QObject *popup = more->property("popup").value<QObject *>();
    ASSERT_TRUE(popup);
    ASSERT_EVENTUALLY(popup->property("opened").toBool(), 5000);
    QQuickItem *entry = RoadSteps::shownWithText(popup->property("contentItem").value<QQuickItem *>(), QString(),
                                      QStringLiteral("Hatch Angle Array"));
    ASSERT_TRUE(entry) << "the drop-down offers no \"Hatch Angle Array\"";
    op.d.click(RoadShared::standingStill(entry));
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogNewHatchAngleArray && op.d.area(true)->isVisible(), 5000)
        << "the array dialog did not open";
    QQuickItem *array = op.d.area(true);
    QQuickItem *fields = RoadSteps::shownBelow(array, QStringLiteral("arrayPatternFields"));
    ASSERT_TRUE(fields) << "the array dialog shows no pattern editor";
    QQuickItem *angle = findItem(fields, QStringLiteral("angleField"));
    EXPECT_TRUE(!angle || !angle->isVisible()) << "the array's pattern editor shows an angle";
    // The editor starts from the list's last pattern (a spacing of 0.02).
    QQuickItem *spacing = RoadSteps::shownBelow(fields, QStringLiteral("spacingField"));
    ASSERT_TRUE(spacing);
    EXPECT_NEAR(spacing->property("text").toString().toDouble(), 0.02, 1e-9) << spacing->property("text").toString().toStdString();
    const auto typeInto = [&](QQuickItem *from, const char *name, const QString &text) -> ::testing::AssertionResult {
        QQuickItem *field = RoadSteps::shownBelow(from, QLatin1String(name));
        if (!field)
            return ::testing::AssertionFailure() << "no " << name;
        const ::testing::AssertionResult typed = RoadSteps::typeKeys(op, field, text);
        return typed ? typed : ::testing::AssertionFailure() << name << " " << typed.message();
    };
    ASSERT_TRUE(typeInto(array, "startField", QStringLiteral("30")));
    ASSERT_TRUE(typeInto(array, "incrementField", QStringLiteral("30")));
    ASSERT_TRUE(typeInto(array, "countField", QStringLiteral("2")));
    ASSERT_TRUE(typeInto(fields, "spacingField", QStringLiteral("0.03")));
    ASSERT_TRUE(typeInto(fields, "passesField", QStringLiteral("2")));
    op.shot(QStringLiteral("hatch-angle-array"));
    QQuickItem *save = op.d.areaButton(true, QStringLiteral("saveButton"));
    ASSERT_TRUE(save && save->isEnabled());
    op.d.click(save);
    ASSERT_EVENTUALLY(op.d.shownType(true) == DialogTypes::DialogNone, 5000) << "the array dialog did not close on Save";
    ASSERT_EVENTUALLY(hatches().count(QLatin1String("<hatch ")) == patterns + 2, 5000) << hatches().toStdString();
    EXPECT_TRUE(hatches().contains(QLatin1String("name=\"Hatching Array 1 (30 deg.)\""))) << hatches().toStdString();
    EXPECT_TRUE(hatches().contains(QLatin1String("name=\"Hatching Array 2 (60 deg.)\""))) << hatches().toStdString();
    EXPECT_TRUE(hatches().startsWith(before.left(before.lastIndexOf(QLatin1String("</list>")))))
        << "the patterns before changed: " << hatches().toStdString();

    const QByteArray file = opened.quickPrint(QStringLiteral("hatched-galvo-angle-array.prn"));
    ASSERT_FALSE(file.isEmpty());
    // The patterns before, then the array's two with its spacing and passes.
    EXPECT_EQ(valuesIn(file, QStringLiteral("HA([0-9.]+);")), (anglesBefore + QList<double>{30, 60}));
    const QList<double> spacings = valuesIn(file, QStringLiteral("HS([0-9.]+);")),
                        passes = valuesIn(file, QStringLiteral("HP([0-9]+)"));
    ASSERT_EQ(spacings.size(), patterns + 2);
    ASSERT_EQ(passes.size(), patterns + 2);
    EXPECT_EQ(spacings.mid(patterns), (QList<double>{0.03, 0.03}));
    EXPECT_EQ(passes.mid(patterns), (QList<double>{2, 2}));
    // Lines at both angles across the square (the machine's y may point
    // either way: 30 degrees may come as 150).
    size_t at30 = 0, at60 = 0;
    for (const QPolygonF &stroke : strokesInPoints(file))
        for (int i = 1; i < stroke.size(); ++i) {
            const QPointF d = stroke[i] - stroke[i - 1];
            if (std::hypot(d.x(), d.y()) < 3.0)
                continue;
            const double folded = std::fmod(std::atan2(d.y(), d.x()) * 180.0 / M_PI + 360.0, 180.0);
            const double angle = std::min(folded, 180.0 - folded);
            if (std::fabs(angle - 30.0) < 0.5)
                ++at30;
            else if (std::fabs(angle - 60.0) < 0.5)
                ++at60;
        }
    // A line every 0.03 inch (2.16 points) across the half-inch square is
    // about twenty lines a direction.
    EXPECT_GE(at30, 15u);
    EXPECT_GE(at60, 15u);
    ASSERT_TRUE(RoadSteps::saveAndClose(op));
    EXPECT_EQ(opened.storedPatterns(), patterns + 2);
    op.d.closeAll();
}

// The galvo's hatched square given the shop's laser in the job edit
// dialog's machine box: the hatch process, which that laser cannot run,
// becomes an engrave process at once, and Quick Print engraves the square
// and cuts the frame there (the hatch process was left as it was, and the
// laser got the frame alone).
TEST(OperatorRoad, AHatchedJobGivenAMachineWithoutHatchingInTheDialogIsEngravedThere)
{
    OPEN_THE_HATCHED_SQUARE(opened, op, editor);
    const auto typeOf = [&](const QString &name) {
        for (int row = 0; row < 2; ++row)
            if (processValueOf(editor, row, QStringLiteral("processName")) == name)
                return processValueOf(editor, row, QStringLiteral("processType"));
        return QString();
    };
    ASSERT_EQ(typeOf(QStringLiteral("Fill")), QStringLiteral("4"));
    const QString shopLaser = sql(QStringLiteral("SELECT Name FROM Machines WHERE ID = %1").arg(shopLaserId()));
    ASSERT_TRUE(RoadSteps::choose(op, editor.dialog, QStringLiteral("machineCombo"), shopLaser));
    ASSERT_EVENTUALLY(typeOf(QStringLiteral("Fill")) == QLatin1String("1"), 5000)
        << "the hatch process is of type " << typeOf(QStringLiteral("Fill")).toStdString() << " for the shop's laser";
    EXPECT_EQ(typeOf(QStringLiteral("Cut")), QStringLiteral("2"));
    op.shot(QStringLiteral("hatch-job-on-the-shop-laser"));
    op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
    ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
    const size_t before = road().listener.received().size();
    const int logged = road().dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(QStringLiteral("Hatched square"), before, logged);
    ASSERT_EQ(files.size(), 1u) << road().dashboardOutput().mid(logged).right(3000).toStdString();
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(files.front());
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(decoded.rows.empty()) << "the square is not engraved";
    EXPECT_EQ(decoded.strokes.size(), 1u) << "the frame is not cut once";
    op.d.closeAll();
}

// A machine renamed in the machine tab's editor and saved: its row in the
// machine list shows the new name at once (the list kept the old one until
// it was read again); renamed back, the old one.
TEST(OperatorRoad, AMachineRenamedInTheMachineTabIsListedUnderItsNewName)
{
    ASSERT_ROAD_READY();
    JobManagerOperator op;
    op.d.closeAll();
    QQuickItem *root = jobManager()->view()->rootObject();
    QQuickItem *tab = findItem(root, QStringLiteral("tabArea_0"));
    ASSERT_TRUE(tab);
    op.d.click(RoadShared::standingStill(tab));
    // (The shop laser is found by its name: its id is taken first.)
    const int machineId = shopLaserId();
    const QString name = sql(QStringLiteral("SELECT Name FROM Machines WHERE ID = %1").arg(machineId));
    ASSERT_TRUE(makeCurrentMachine(machineId));
    const auto shown = [&](const char *objectName, const char *property, const QString &value) {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!found && child->isVisible() && (!objectName || child->objectName() == QLatin1String(objectName))
                    && child->property(property).isValid() && child->property(property).toString() == value)
                    found = child;
                search(child);
            }
        };
        search(root);
        return found;
    };
    const auto rename = [&](const QString &from, const QString &to) -> ::testing::AssertionResult {
        QQuickItem *field = nullptr;
        if (!QTest::qWaitFor([&] { return (field = shown("nameField", "text", from)) != nullptr; }, 5000))
            return ::testing::AssertionFailure() << "the editor shows no name " << from.toStdString();
        const ::testing::AssertionResult typed = RoadSteps::typeKeys(op, field, to);
        if (!typed)
            return typed;
        QQuickItem *save = nullptr;
        if (!QTest::qWaitFor([&] { return (save = shown("saveButton", "text", QStringLiteral("Save"))) && save->isEnabled(); },
                             5000))
            return ::testing::AssertionFailure() << "the editor offers no Save";
        op.d.click(RoadShared::standingStill(save));
        if (!QTest::qWaitFor([&] { return sql(QStringLiteral("SELECT Name FROM Machines WHERE ID = %1").arg(machineId)) == to; },
                             5000))
            return ::testing::AssertionFailure() << "the machine was not renamed";
        if (!QTest::qWaitFor([&] { return shown(nullptr, "title", to) != nullptr; }, 2000))
            return ::testing::AssertionFailure() << "the machine list does not show " << to.toStdString();
        if (shown(nullptr, "title", from))
            return ::testing::AssertionFailure() << "the machine list still shows " << from.toStdString();
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(rename(name, name + QStringLiteral(" renamed")));
    op.shot(QStringLiteral("machine-renamed"));
    ASSERT_TRUE(rename(name + QStringLiteral(" renamed"), name));
}

// ---- Intake of what other programs print ------------------------------------------

TEST(OperatorRoad, TextFromEnscriptArrivesAsAStoredJob)
{
    ASSERT_ROAD_READY();
    QByteArray text;
    for (int line = 1; line <= 80; ++line)
        text += "Line " + QByteArray::number(line) + " of a text printed through the TalvexLaser queue.\n";
    const QString ps = makePostScript(QStringLiteral("enscript"),
                                      {QStringLiteral("-q"), QStringLiteral("-M"), QStringLiteral("A4"),
                                       QStringLiteral("-t"), QStringLiteral("Shop notes"), QStringLiteral("-o"),
                                       QStringLiteral("-")},
                                      QStringLiteral("notes.ps"), text);
    const StoredJob job = printIntoTheSuite(ps, QStringLiteral("notes"));
    checkStoredJob(job, {QStringLiteral("Shop notes"), 2, kA4, false, 50});
    road().screenshot(QStringLiteral("enscript-stored"));
}

namespace {

// The ink of a page in cells of one point: 255 where no dot of the cell is
// set, 0 where all are, from the raster rows of a print file.
QImage inkInPoints(const std::vector<PrintFileDecoder::RasterRow> &rows, int resolution, const QSize &points)
{
    QImage counts(points, QImage::Format_Grayscale8);
    counts.fill(255);
    const double perPoint = resolution / 72.0;
    std::vector<int> dots(size_t(points.width()) * points.height(), 0);
    for (const PrintFileDecoder::RasterRow &row : rows) {
        const int y = int(row.y / perPoint);
        if (y < 0 || y >= points.height())
            continue;
        for (int byte = 0; byte < row.bits.size(); ++byte) {
            const auto bits = static_cast<unsigned char>(row.bits[byte]);
            for (int bit = 0; bits && bit < 8; ++bit) {
                const int x = int((row.x + byte * 8 + bit) / perPoint);
                if ((bits & (0x80 >> bit)) && x >= 0 && x < points.width())
                    ++dots[size_t(y) * points.width() + x];
            }
        }
    }
    const double cell = perPoint * perPoint;
    for (int y = 0; y < points.height(); ++y)
        for (int x = 0; x < points.width(); ++x)
            counts.scanLine(y)[x] =
                uchar(255 - std::min(255.0, 255.0 * dots[size_t(y) * points.width() + x] / cell));
    return counts;
}

// The box of the cells darker than half.
QRect darkBox(const QImage &gray)
{
    QRect box;
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            if (gray.constScanLine(y)[x] < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

} // namespace

// Text printed in through the CUPS backend (each letter stored as a use of
// its glyph's one outline) and engraved: the print file the machine gets
// holds the letters where Ghostscript draws them on the same PostScript page.
TEST(OperatorRoad, TextFromEnscriptIsEngravedWhereGhostscriptDrawsIt)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    QByteArray text;
    for (int line = 1; line <= 12; ++line)
        text += "Line " + QByteArray::number(line) + ": engraved letters, where the page puts them.\n";
    const QString ps = makePostScript(QStringLiteral("enscript"),
                                      {QStringLiteral("-q"), QStringLiteral("-M"), QStringLiteral("A4"),
                                       QStringLiteral("-f"), QStringLiteral("Courier-Bold14"), QStringLiteral("-t"),
                                       QStringLiteral("Engraved notes"), QStringLiteral("-o"), QStringLiteral("-")},
                                      QStringLiteral("engraved-notes.ps"), text);
    const StoredJob stored = printIntoTheSuite(ps, QStringLiteral("engraved-notes"));
    ASSERT_EQ(stored.name, QStringLiteral("Engraved notes"));
    // Every letter (a use with an id) is engraved.
    QStringList letters;
    QXmlStreamReader xml(stored.drawing);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("use")
            && xml.attributes().hasAttribute(QLatin1String("id")))
            letters << xml.attributes().value(QLatin1String("id")).toString();
    ASSERT_GT(letters.size(), 400) << stored.drawing.left(2000).toStdString();
    const int machineId = shopLaserId();
    ASSERT_GT(machineId, 0) << "no machine printing through the raw queue was added";
    ASSERT_TRUE(jobManager());
    const int jobId = addLibraryJob(stored, stored.drawing, letters, {});
    ASSERT_GT(jobId, 0);
    const size_t before = r.listener.received().size();
    jobManager()->printJobToDashboard(jobId, machineId, QTransform());
    const QByteArray printFile = nextPrintFile(before);
    ASSERT_FALSE(printFile.isEmpty()) << "nothing reached the machine";
    QFile keep(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/engraved-notes.prn"));
    if (keep.open(QIODevice::WriteOnly))
        keep.write(printFile);
    const PrintFileDecoder::Decoded decoded = PrintFileDecoder::decode(printFile);
    EXPECT_TRUE(decoded.problems.isEmpty()) << decoded.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(decoded.resolution, 0);
    ASSERT_GT(PrintFileDecoder::rasterInk(decoded.rows).dots, 0) << "no raster rows with ink";

    // Ghostscript's page of the same PostScript, a pixel a point.
    const QString png = r.work.filePath(QStringLiteral("engraved-notes.png"));
    QProcess gs;
    gs.start(QStringLiteral("gs"), {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
                                    QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pnggray"),
                                    QStringLiteral("-r72"), QStringLiteral("-sPAPERSIZE=a4"),
                                    QStringLiteral("-dFIXEDMEDIA"), QStringLiteral("-dGraphicsAlphaBits=4"),
                                    QStringLiteral("-dTextAlphaBits=4"), QStringLiteral("-sOutputFile=") + png, ps});
    ASSERT_TRUE(gs.waitForFinished(60000) && gs.exitCode() == 0) << gs.readAllStandardError().toStdString();
    const QImage oracle = QImage(png).convertToFormat(QImage::Format_Grayscale8);
    ASSERT_FALSE(oracle.isNull());
    const QImage engraved = inkInPoints(decoded.rows, decoded.resolution, oracle.size());
    engraved.save(testArtefactDir(QStringLiteral("road")) + QStringLiteral("/engraved-notes-printed.png"));
    const QRect expectedBox = darkBox(oracle), printedBox = darkBox(engraved);
    ASSERT_FALSE(expectedBox.isEmpty());
    std::printf("[figures] text ink box: Ghostscript (%d,%d %dx%d), print file (%d,%d %dx%d) points\n",
                expectedBox.x(), expectedBox.y(), expectedBox.width(), expectedBox.height(), printedBox.x(),
                printedBox.y(), printedBox.width(), printedBox.height());
    EXPECT_LE(std::abs(printedBox.left() - expectedBox.left()), 2);
    EXPECT_LE(std::abs(printedBox.top() - expectedBox.top()), 2);
    EXPECT_LE(std::abs(printedBox.right() - expectedBox.right()), 2);
    EXPECT_LE(std::abs(printedBox.bottom() - expectedBox.bottom()), 2);
    // Letter by letter: the dark cells of each lie where the other's are.
    int dark = 0, darkAlsoPrinted = 0, printedDark = 0, printedAlsoDark = 0;
    auto darkNear = [](const QImage &image, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (QRect(QPoint(), image.size()).contains(x + dx, y + dy)
                    && image.constScanLine(y + dy)[x + dx] < 160)
                    return true;
        return false;
    };
    for (int y = 0; y < oracle.height(); ++y)
        for (int x = 0; x < oracle.width(); ++x) {
            if (oracle.constScanLine(y)[x] < 96) {
                ++dark;
                darkAlsoPrinted += darkNear(engraved, x, y);
            }
            if (engraved.constScanLine(y)[x] < 96) {
                ++printedDark;
                printedAlsoDark += darkNear(oracle, x, y);
            }
        }
    std::printf("[figures] dark points: Ghostscript %d (%d printed near), print file %d (%d dark near in "
                "Ghostscript's)\n", dark, darkAlsoPrinted, printedDark, printedAlsoDark);
    ASSERT_GT(dark, 0);
    ASSERT_GT(printedDark, 0);
    EXPECT_GT(double(darkAlsoPrinted) / dark, 0.95);
    EXPECT_GT(double(printedAlsoDark) / printedDark, 0.95);
}

TEST(OperatorRoad, ALetterPageKeepsItsSize)
{
    ASSERT_ROAD_READY();
    const QString ps = makePostScript(QStringLiteral("enscript"),
                                      {QStringLiteral("-q"), QStringLiteral("-M"), QStringLiteral("Letter"),
                                       QStringLiteral("-t"), QStringLiteral("Letter notes"), QStringLiteral("-o"),
                                       QStringLiteral("-")},
                                      QStringLiteral("letter.ps"), QByteArray("One line on a Letter page.\n"));
    const StoredJob job = printIntoTheSuite(ps, QStringLiteral("letter"));
    checkStoredJob(job, {QStringLiteral("Letter notes"), 1, kLetter, false, 5});
}

TEST(OperatorRoad, AManualPageFromGroffArrivesAsAStoredJob)
{
    ASSERT_ROAD_READY();
    const QString ps = makePostScript(
        QStringLiteral("groff"),
        {QStringLiteral("-Tps"), QStringLiteral("-man"), QStringLiteral("-dpaper=a4"), QStringLiteral("-P-pa4"),
         qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/dashboard/fixtures/talvex-test.1")},
        QStringLiteral("manual.ps"));
    // groff writes no title: the scheduler's job title names the job.
    const StoredJob job = printIntoTheSuite(ps, QStringLiteral("manual"));
    checkStoredJob(job, {QStringLiteral("manual"), 2, kA4, false, 20});
    road().screenshot(QStringLiteral("groff-stored"));
}

TEST(OperatorRoad, APageWithAPhotoKeepsThePhoto)
{
    ASSERT_ROAD_READY();
    const StoredJob job = printIntoTheSuite(intakeFile(QStringLiteral("photo.ps")), QStringLiteral("photo"));
    checkStoredJob(job, {QStringLiteral("photo"), 1, QSizeF(300, 300), true, 1});
    road().screenshot(QStringLiteral("photo-stored"));
}

TEST(OperatorRoad, APdfWithAPhotoKeepsThePhoto)
{
    ASSERT_ROAD_READY();
    // The scheduler turns the PDF into PostScript on the queue's paper
    // (Letter, the standard driver's default).
    const StoredJob job = printIntoTheSuite(intakeFile(QStringLiteral("photo.pdf")), QStringLiteral("photo pdf"));
    checkStoredJob(job, {QStringLiteral("photo pdf"), 1, kLetter, true, 0});
    road().screenshot(QStringLiteral("pdf-stored"));
}

namespace {
// The text of a field of the editor's tools panel (defined with the typed
// edits' steps below).
QString fieldText(const OpenedEditor &e, const char *name);
} // namespace

// A document of a portrait page and a landscape page: the landscape page
// is stored as the landscape page it is, with what it draws past the first
// page's width, the editor shows it so, and the machine cuts its frame
// whole.
TEST(OperatorRoad, ALandscapePageAfterAPortraitPageIsStoredAndPrintedWhole)
{
    ASSERT_ROAD_READY();
    const QByteArray ps = "%!PS-Adobe-3.0\n%%Title: Mixed pages\n%%Pages: 2\n%%EndComments\n"
                          "%%Page: 1 1\n<< /PageSize [612 792] >> setpagedevice\n"
                          "newpath 72 648 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\nshowpage\n"
                          "%%Page: 2 2\n<< /PageSize [792 612] >> setpagedevice\n0.5 setlinewidth newpath 576 468 moveto "
                          "144 0 rlineto 0 72 rlineto -144 0 rlineto closepath stroke\nshowpage\n%%EOF\n";
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("mixed.ps"), ps, QStringLiteral("mixed"));
    checkStoredJob(stored, {QStringLiteral("Mixed pages"), 2, kLetter, false, 2});
    QStringList firstFilled, firstStroked, secondFilled, secondStroked;
    pathIds(stored.drawing, &firstFilled, &firstStroked, 0);
    pathIds(stored.drawing, &secondFilled, &secondStroked, 1);
    ASSERT_EQ(firstFilled.size(), 1) << stored.drawing.toStdString();
    ASSERT_EQ(secondStroked.size(), 1) << stored.drawing.toStdString();
    // Where the PostScript draws them, from the top left of each page.
    const QRectF square(72, 72, 72, 72), frame(576, 72, 144, 72);
    expectSameBox("square", drawingBounds(stored.drawing, firstFilled), square, 0.5);
    expectSameBox("frame", drawingBounds(stored.drawing, secondStroked), frame, 0.5);

    const int jobId = addLibraryJob(stored, stored.drawing, QList<PagePaths>{{firstFilled, {}}, {{}, secondStroked}});
    ASSERT_GT(jobId, 0);
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(showPageByItsTab(op, editor, 1));
    // The landscape page's boundary: 11 in wide, 8.5 in high.
    ASSERT_EVENTUALLY(fieldText(editor, "rightField").toDouble() == 11.0, 5000) << fieldText(editor, "rightField").toStdString();
    EXPECT_EQ(fieldText(editor, "bottomField").toDouble(), 8.5) << fieldText(editor, "bottomField").toStdString();
    op.shot(QStringLiteral("mixed-landscape-page"));
    op.d.closeAll();

    Road &r = road();
    const size_t before = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    jobManager()->printJobToDashboard(jobId, shopLaserId(), QTransform());
    const std::vector<QByteArray> files = printOf(stored.name, before, logged, 2);
    ASSERT_EQ(files.size(), 2u) << "the pages did not both arrive";
    const Printed first = printed(files[0]), second = printed(files[1]);
    EXPECT_TRUE(first.problems.isEmpty() && second.problems.isEmpty())
        << (first.problems + second.problems).join(QLatin1Char('\n')).toStdString();
    expectSameBox("engraved on the first page", first.engraved, square, 1.5);
    EXPECT_EQ(first.strokes, 0u);
    EXPECT_EQ(second.dots, 0);
    // The frame's stroke reaches past its path by a hairline.
    expectSameBox("cut on the landscape page", second.cut, frame, 0.5);
}


TEST(OperatorRoad, BinaryImageDataDoesNotEndTheJob)
{
    ASSERT_ROAD_READY();
    // 2400 boxes follow the binary image: all of them arrive.
    const StoredJob job =
        printIntoTheSuite(intakeFile(QStringLiteral("binary_then_vectors.ps")), QStringLiteral("binary"));
    checkStoredJob(job, {QStringLiteral("Binary image then vectors"), 1, kA4, true, 2400});
    road().screenshot(QStringLiteral("binary-stored"));
}

TEST(OperatorRoad, ZeroBytesAtTheEndOfAFrameAreKept)
{
    ASSERT_ROAD_READY();
    const StoredJob job =
        printIntoTheSuite(intakeFile(QStringLiteral("nul_across_frame.ps")), QStringLiteral("zeros"));
    checkStoredJob(job, {QStringLiteral("NUL bytes across a frame"), 1, kA4, true, 15});
    road().screenshot(QStringLiteral("zeros-stored"));
}

// Two jobs printed into the suite one right after the other while the job
// manager is open and shows the temporary jobs folder: as the second comes
// in, the dashboard files the first there and tells the job manager, whose
// list then holds that job once, with the drawing it was printed with.
TEST(OperatorRoad, AJobTheDashboardFilesIsListedOnceInTheJobManager)
{
    ASSERT_ROAD_READY();
    MainWindowJM *window = jobManager();
    ASSERT_TRUE(window);
    ListManager *lists = ListManager::inst();
    lists->populateJobFolderList(lists->jobFolderModel(), -1, true);
    QmlJobFolderModel *folders = lists->jobFolderModel();
    QmlJobModel *jobs = lists->jobsModel();
    ASSERT_TRUE(folders && jobs);
    // The operator picks the temporary jobs folder.
    int temporary = -1;
    for (int i = 0; i < folders->count(); ++i)
        if (folders->dataAtIndex(i, "ID").toInt() == -2)
            temporary = i;
    ASSERT_GE(temporary, 0);
    folders->setCurrentIndex(temporary, true, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return folders->currentItem() && folders->currentItem()->get(QStringLiteral("ID")).toInt() == -2; }, 10000));
    const auto listed = [jobs](int jobId) {
        int n = 0;
        for (int i = 0; i < jobs->count(); ++i)
            n += !jobs->isFolderRow(i) && jobs->dataAtIndex(i, "ID").toInt() == jobId;
        return n;
    };

    QByteArray first = kSquareAndFrame;
    first.replace("%%Title: Square and frame", "%%Title: Filed first");
    const StoredJob stored = printPostScriptIntoTheSuite(QStringLiteral("filed-first.ps"), first, QStringLiteral("first"));
    ASSERT_EQ(stored.name, QStringLiteral("Filed first"));
    QByteArray second = kSquareAndFrame;
    second.replace("%%Title: Square and frame", "%%Title: Filed second");
    printPostScriptIntoTheSuite(QStringLiteral("filed-second.ps"), second, QStringLiteral("second"));

    int jobId = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            jobId = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = 'Filed first' AND FolderID = -2")).toInt();
            return jobId > 0 && listed(jobId) > 0;
        },
        kIntakeTimeoutMs))
        << "filed as " << jobId << "; " << [&] {
               QString ids;
               for (int i = 0; i < jobs->count(); ++i)
                   ids += jobs->dataAtIndex(i, "ID").toString() + (jobs->isFolderRow(i) ? "f " : " ");
               const auto folder = lists->jobFolderModel()->currentItem();
               return QStringLiteral("folder %1, rows %2").arg(folder ? folder->get(QStringLiteral("ID")).toString() : "none", ids).toStdString();
           }();
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM Jobs WHERE Name = 'Filed first'")), QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Filed first'")), QStringLiteral("0"));
    // Told once: a second notice or a refresh does not list it twice.
    QTest::qWait(0);
    EXPECT_EQ(listed(jobId), 1);
    QStringList filled, stroked, filedFilled, filedStroked;
    pathIds(stored.drawing, &filled, &stroked);
    pathIds(savedDrawing(jobId), &filedFilled, &filedStroked);
    EXPECT_FALSE(filled.isEmpty());
    EXPECT_EQ(filedFilled.size(), filled.size());
    EXPECT_EQ(filedStroked.size(), stroked.size());
    road().screenshot(QStringLiteral("filed-listed"));
}

TEST(OperatorRoad, EveryJobIsFinishedOnce)
{
    ASSERT_ROAD_READY();
    const QByteArray log = road().dashboardOutput();
    EXPECT_FALSE(log.contains("Job data is empty!"));
    EXPECT_FALSE(log.contains("Could not copy ps file"));
    EXPECT_FALSE(log.contains("Tried to save job data, but the queue is empty."));
    EXPECT_FALSE(log.contains("Tried to save job data, but the id did not match."));
}

namespace {

// Everything selected and, when it came in as one group, ungrouped; then
// nothing selected.
void ungroupEverything(JobManagerOperator &op, const OpenedEditor &editor)
{
    ASSERT_TRUE(selectEverything(op, editor));
    if (editor.info->property("canUngroup").toBool()) {
        displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
        ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000);
    }
    QMetaObject::invokeMethod(editor.display, "deselectAllItems");
}

// A click at that point of the drawing (in points) selects what has the
// given box (in points).
void clickToSelect(JobManagerOperator &op, const OpenedEditor &editor, QPointF at, const QRectF &selects)
{
    QTest::mouseClick(op.window->view(), Qt::LeftButton, Qt::NoModifier, windowPointOf(editor, at / 72.0).toPoint());
    const QRectF box(selects.topLeft() / 72.0, selects.bottomRight() / 72.0);
    ASSERT_EVENTUALLY(sameRect(shownSelection(editor), box, 0.03), 5000)
        << "the click selected " << inches(shownSelection(editor));
}

} // namespace

namespace {

// The mark of the origin grid at that place in the grid (0 the top left
// corner, 4 the centre, 8 the bottom right corner; the grid is drawn turned
// with the selection, its marks standing at the selection's corners),
// clicked; true once it is the corner the position fields are of.
bool chooseOriginCorner(JobManagerOperator &op, const OpenedEditor &e, int corner)
{
    QQuickItem *grid = findItem(e.tools, QStringLiteral("originGrid"));
    if (!grid || !QTest::qWaitFor([&] { return grid->isVisible(); }, 5000) || grid->childItems().isEmpty())
        return false;
    std::vector<QQuickItem *> marks;
    for (QQuickItem *mark : grid->childItems().front()->childItems())
        if (mark->isVisible() && mark->width() > 0)
            marks.push_back(mark);
    std::sort(marks.begin(), marks.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->position(), pb = b->position();
        return std::make_pair(pa.y(), pa.x()) < std::make_pair(pb.y(), pb.x());
    });
    if (marks.size() != 9)
        return false;
    op.d.click(marks[size_t(corner)]);
    return QTest::qWaitFor([&] { return grid->property("corner").toInt() == corner; }, 5000);
}

QString fieldText(const OpenedEditor &e, const char *name)
{
    QQuickItem *field = findItem(e.tools, QLatin1String(name));
    return field ? field->property("editableText").toString() : QStringLiteral("(none)");
}

} // namespace

// Size and position typed into the tools panel's fields in the operator's
// unit: in millimetres, width and height unlinked and the top left corner
// placed by X and Y; in inches, the height alone with the proportions kept
// and the centre placed. The fields show the typed values in that unit, and
// Quick Print cuts the frame and engraves the square of the saved drawing,
// which lies where the editor shows the selection.
TEST(OperatorRoad, SizeAndPositionTypedInTheOperatorsUnitArePrintedAsShown)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("units.ps"), QStringLiteral("units"), job, &jobId));
    struct Case {
        const char *name;
        int unit; // 0 inches, 2 millimetres
        double factor;
        bool linked;
        int corner; // of the origin grid
        // In inches: the width (0: not typed), the height, and where the
        // corner goes.
        double width, height;
        QPointF at;
    };
    const std::vector<Case> cases{
        {"millimetres, unlinked, top left corner", 2, 25.4, false, 0, 3.0, 3.75, QPointF(4.25, 5.5)},
        {"inches, linked height, centre", 0, 1.0, true, 4, 0.0, 4.5, QPointF(4.0, 6.0)},
    };
    // Inches again after the test, whatever fails.
    const std::shared_ptr<void> inchesAgain(nullptr, [](void *) { UnitHandler::inst().setUnit(0); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The unit as the program settings apply it.
        UnitHandler::inst().setUnit(c.unit);
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        ASSERT_TRUE(selectEverything(op, editor));
        const QRectF original = shownSelection(editor);
        if (editor.tools->property("linked").toBool() != c.linked) {
            op.d.click(findItem(editor.tools, QStringLiteral("linkButton")));
            ASSERT_EVENTUALLY(editor.tools->property("linked").toBool() == c.linked, 5000);
        }
        ASSERT_TRUE(chooseOriginCorner(op, editor, c.corner));
        EXPECT_NEAR(fieldText(editor, "widthField").toDouble(), original.width() * c.factor, 0.01)
            << "the width is not shown in the unit: " << fieldText(editor, "widthField").toStdString();
        QSizeF size = original.size();
        if (c.width > 0) {
            ASSERT_TRUE(typeIntoTool(op, editor.tools, "widthField", c.width * c.factor));
            ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).width() - c.width) < 0.01, 10000)
                << inches(shownSelection(editor));
            size.setWidth(c.width);
        }
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "heightField", c.height * c.factor));
        if (c.linked)
            size.setWidth(size.width() * c.height / size.height());
        size.setHeight(c.height);
        ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).height() - c.height) < 0.01, 10000)
            << inches(shownSelection(editor));
        EXPECT_NEAR(shownSelection(editor).width(), size.width(), 0.01) << inches(shownSelection(editor));
        // Resized about the corner of the origin grid: that corner stays.
        const QPointF anchor = c.corner == 0 ? original.topLeft() : original.center();
        const QPointF anchorNow = c.corner == 0 ? shownSelection(editor).topLeft() : shownSelection(editor).center();
        EXPECT_LT((anchorNow - anchor).manhattanLength(), 0.01)
            << "resized about another point: " << inches(original) << " to " << inches(shownSelection(editor));
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", c.at.x() * c.factor));
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "yField", c.at.y() * c.factor));
        QRectF expected(QPointF(), size);
        if (c.corner == 0)
            expected.moveTopLeft(c.at);
        else
            expected.moveCenter(c.at);
        ASSERT_EVENTUALLY(sameRect(shownSelection(editor), expected, 0.01), 10000)
            << "shown " << inches(shownSelection(editor)) << ", typed " << inches(expected) << "; fields "
            << fieldText(editor, "xField").toStdString() << ", " << fieldText(editor, "yField").toStdString();
        EXPECT_NEAR(fieldText(editor, "heightField").toDouble(), c.height * c.factor, 0.01)
            << fieldText(editor, "heightField").toStdString();
        const QPointF corner = c.corner == 0 ? expected.topLeft() : expected.center();
        EXPECT_NEAR(fieldText(editor, "xField").toDouble(), corner.x() * c.factor, 0.01)
            << fieldText(editor, "xField").toStdString();
        EXPECT_NEAR(fieldText(editor, "yField").toDouble(), corner.y() * c.factor, 0.01)
            << fieldText(editor, "yField").toStdString();
        op.shot(QStringLiteral("typed-in-") + QLatin1String(c.unit == 2 ? "mm" : "in"));

        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "nothing was printed";
        const QByteArray saved = savedDrawing(jobId);
        const QRectF savedFrame = drawingBounds(saved, job.stroked), savedSquare = drawingBounds(saved, job.filled);
        expectSameBox("saved frame", savedFrame, QRectF(expected.topLeft() * 72.0, expected.bottomRight() * 72.0), 1.0);
        // The square keeps its place in the scaled frame.
        const double sx = savedFrame.width() / job.frame.width(), sy = savedFrame.height() / job.frame.height();
        expectSameBox("saved square", savedSquare,
                      QRectF(savedFrame.topLeft() + QPointF((job.square.left() - job.frame.left()) * sx,
                                                            (job.square.top() - job.frame.top()) * sy),
                             QSizeF(job.square.width() * sx, job.square.height() * sy)),
                      1.0);
        const Printed p = printed(files.front());
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_GT(p.dots, 0) << "no raster rows with ink";
        EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
        expectSameBox("engraved", p.engraved, savedSquare, 1.5);
        ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
        expectSameBox("cut", p.cut, savedFrame, 0.5);
    }
    JobManagerOperator().d.closeAll();
}

namespace {

// The row of the preview's process list whose process has that name.
QQuickItem *processRowNamed(const OpenedEditor &e, const QString &name)
{
    for (QQuickItem *row : processRows(e)) {
        QQuickItem *input = findItem(row, QStringLiteral("processNameInput"));
        if (input && input->property("editableText").toString() == name)
            return row;
    }
    return nullptr;
}

int processCount(const OpenedEditor &e)
{
    QObject *processes = e.dialog->property("processModel").value<QObject *>();
    return processes ? processes->property("count").toInt() : -1;
}

} // namespace

// Artwork given to another process in the editor's process list reaches the
// machine with that process: the vector process merged into the engrave one
// ("Merge with") engraves the frame and cuts nothing; the engrave process
// merged into the vector one engraves nothing and cuts the frame alone (a
// vector process cuts strokes, and the square is only filled). The square
// selected and made a process of its own with the "+" of the selection (the
// engrave process it leaves is empty): the square is still engraved, once,
// and the frame cut. A merge taken back with "Revert To Original Graphics"
// prints the job's own processes again.
TEST(OperatorRoad, ArtworkGivenToAnotherProcessIsPrintedByThatProcess)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    ASSERT_NO_FATAL_FAILURE(printTheDrawingIntoTheSuite(QStringLiteral("processes.ps"), QStringLiteral("processes"), job));
    ASSERT_TRUE(makeCurrentMachine(job.machineId));
    enum Edit { VectorIntoEngrave, EngraveIntoVector, SquareOwnProcess, MergeReverted };
    struct Case {
        const char *name;
        Edit edit;
    };
    for (const Case &c : {Case{"vector merged into engrave", VectorIntoEngrave},
                          Case{"engrave merged into vector", EngraveIntoVector},
                          Case{"square made its own process", SquareOwnProcess},
                          Case{"merge taken back by Revert", MergeReverted}}) {
        SCOPED_TRACE(c.name);
        const int jobId = addLibraryJob(job.stored, job.stored.drawing, job.filled, job.stroked);
        ASSERT_GT(jobId, 0);
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        ASSERT_EVENTUALLY(processCount(editor) == 2 && processRowNamed(editor, QStringLiteral("E"))
                              && processRowNamed(editor, QStringLiteral("V")),
                          10000)
            << processesShown(editor).toStdString();
        if (c.edit != SquareOwnProcess) {
            const bool intoEngrave = c.edit != EngraveIntoVector;
            // On the Processes tab, the process the other is merged into
            // chosen, and "Merge with" offers the other.
            QQuickItem *tab = findItem(editor.dialog, QStringLiteral("editTab1"));
            ASSERT_TRUE(tab);
            op.d.click(tab);
            ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 1, 5000);
            QQuickItem *page = findItem(editor.dialog, QStringLiteral("processesPage"));
            QQuickItem *list = page ? findItem(page, QStringLiteral("processList")) : nullptr;
            ASSERT_TRUE(list);
            QQuickItem *row = nullptr;
            const int into = intoEngrave ? 0 : 1; // the list is in the order of the process types
            ASSERT_EVENTUALLY((row = findItem(list, QStringLiteral("processListRow%1").arg(into))) && row->isVisible(), 5000);
            op.d.click(row);
            ASSERT_EVENTUALLY(list->property("currentIndex").toInt() == into, 5000);
            QQuickItem *merge = nullptr, *face = nullptr;
            ASSERT_EVENTUALLY((merge = findItem(page, QStringLiteral("mergeCombo"))) && merge->isVisible()
                                  && (face = findItem(merge, QStringLiteral("comboSelectButtonFace"))),
                              5000);
            // Pressed, the face fills the list with the other processes.
            op.d.click(face);
            const QStringList offered = merge->property("model").toStringList();
            ASSERT_EQ(offered.join(QLatin1String(", ")).toStdString(), intoEngrave ? "V" : "E");
            // The entry is chosen as the list's entry chooses it. (Under Xvfb
            // without a window manager the window never becomes the active
            // one, and the list closes as soon as it opens for want of focus.)
            QMetaObject::invokeMethod(merge, "clickEntry", Q_ARG(QVariant, 0));
            ASSERT_EVENTUALLY(processCount(editor) == 1, 5000) << processesShown(editor).toStdString();
            op.d.click(findItem(editor.dialog, QStringLiteral("editTab0")));
            ASSERT_EVENTUALLY(editor.dialog->property("currentEditTab").toInt() == 0, 5000);
            if (c.edit == MergeReverted) {
                // "Revert To Original Graphics", answered Yes: the processes
                // the job came with are back.
                QQuickItem *revert = findItem(editor.tools, QStringLiteral("revertButton"));
                ASSERT_TRUE(revert);
                ASSERT_EVENTUALLY(revert->isEnabled(), 5000);
                MessageDialog::setAutoAnswer(true, QDialogButtonBox::Yes);
                op.d.click(revert);
                MessageDialog::setAutoAnswer(true);
                ASSERT_EVENTUALLY(processCount(editor) == 2 && processRowNamed(editor, QStringLiteral("E"))
                                      && processRowNamed(editor, QStringLiteral("V")),
                                  10000)
                    << processesShown(editor).toStdString();
            }
        } else {
            ASSERT_TRUE(fitToContent(op, editor));
            ASSERT_NO_FATAL_FAILURE(ungroupEverything(op, editor));
            ASSERT_NO_FATAL_FAILURE(clickToSelect(op, editor, job.square.center(), job.square));
            QQuickItem *plus = findItem(editor.dialog, QStringLiteral("selectionButton"));
            ASSERT_TRUE(plus);
            ASSERT_EVENTUALLY(plus->isEnabled(), 5000);
            op.d.click(plus);
            ASSERT_EVENTUALLY(processCount(editor) == 3, 5000) << processesShown(editor).toStdString();
            ASSERT_EVENTUALLY(processesShown(editor).contains(QLatin1String("Selection:Engrave")), 5000)
                << processesShown(editor).toStdString();
        }
        const QString shown = processesShown(editor);
        op.shot(QStringLiteral("processes-") + QString::number(int(c.edit)));
        const size_t sent = r.listener.received().size();
        const int logged = r.dashboardOutput().size();
        ASSERT_TRUE(clickQuickPrint(op, editor));
        const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
        ASSERT_EQ(files.size(), 1u) << "nothing was printed";
        const Printed p = printed(files.front());
        EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
        const Engraving e = engraving(files.front());
        QStringList problems;
        const std::vector<QRectF> cuts = cutBoxes(files, &problems);
        switch (c.edit) {
        case VectorIntoEngrave:
            EXPECT_EQ(p.strokes, 0u) << "the frame is still cut; processes " << shown.toStdString();
            ASSERT_GT(p.dots, 0) << "nothing is engraved";
            // The square whole and the frame's line.
            expectSameBox("engraved", p.engraved, job.frame, 1.5);
            {
                // The square and the frame's half-point line.
                const double square = job.square.width() * job.square.height();
                const double line = 2 * (job.frame.width() + job.frame.height()) * 0.5;
                const double perArea = e.perPoint() * e.perPoint();
                EXPECT_NEAR(double(e.dots), (square + line) * perArea, 0.3 * line * perArea)
                    << "the frame's line is not engraved, or not it alone";
            }
            break;
        case EngraveIntoVector:
            // A vector process cuts strokes: the filled square, unstroked,
            // gives it nothing.
            EXPECT_EQ(p.dots, 0) << "the square is still engraved; processes " << shown.toStdString();
            ASSERT_EQ(cuts.size(), 1u) << "the frame alone";
            expectSameBox("cut frame", cuts[0], job.frame, 0.5);
            break;
        case SquareOwnProcess:
        case MergeReverted:
            ASSERT_GT(p.dots, 0) << "the square is not engraved; processes " << shown.toStdString();
            EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
            expectSameBox("engraved", p.engraved, job.square, 1.5);
            ASSERT_EQ(p.strokes, 1u) << "the frame is not cut; processes " << shown.toStdString();
            expectSameBox("cut", p.cut, job.frame, 0.5);
            break;
        }
    }
    JobManagerOperator().d.closeAll();
}

namespace {

// The placement ("transform") of the job's settings row of now.
QTransform storedPlacement(int jobId)
{
    const QString global = sql(QStringLiteral("SELECT s.GlobalSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID "
                                              "WHERE j.ID = %1")
                                   .arg(jobId));
    return Table::xmlStringToTransform(Table::xmlStringToStringMap(global).value(QStringLiteral("transform")));
}

} // namespace

// A job that holds a placement for its next print (as a camera hunt leaves
// it) is open in the job edit dialog and moved there when the job manager
// prints it: that print is the stored drawing placed, and the placement is
// used up. Saved afterwards with Save, the job keeps the move and no
// placement: printed again, it is cut where the saved drawing is, not
// placed once more.
TEST(OperatorRoad, ASaveAfterAPrintDoesNotBringItsPlacementBack)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("placed.ps"), QStringLiteral("placed"), job, &jobId));
    // An inch to the right, in the drawing's points.
    const QTransform placement = QTransform::fromTranslate(72, 0);
    QMap<QString, QString> global;
    global.insert(QStringLiteral("transform"), Table::transformToXmlString(placement));
    QString xml = Table::stringMapToXmlString(global);
    xml.replace(QLatin1Char('\''), QLatin1String("''"));
    sql(QStringLiteral("UPDATE Settings SET GlobalSettings = '%1' WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %2)")
            .arg(xml)
            .arg(jobId));
    ASSERT_EQ(storedPlacement(jobId), placement);

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    const QRectF moved = job.frame.translated((5.5 - before.center().x()) * 72.0, 0);
    // The job list's print of the job that is open.
    size_t sent = r.listener.received().size();
    int logged = r.dashboardOutput().size();
    jobManager()->printCurrentJob(0, false);
    std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    Printed p = printed(files.front());
    ASSERT_EQ(p.strokes, 1u);
    expectSameBox("cut, placed", p.cut, placement.mapRect(job.frame), 0.5);
    ASSERT_EVENTUALLY(storedPlacement(jobId).isIdentity(), 10000) << "the print did not use the placement up";

    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    op.d.click(save);
    ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    ASSERT_EVENTUALLY(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), moved, 1.0), 10000)
        << "the move was not saved";
    EXPECT_TRUE(storedPlacement(jobId).isIdentity()) << "the save brought the used placement back";
    sent = r.listener.received().size();
    logged = r.dashboardOutput().size();
    jobManager()->printCurrentJob(0, false);
    files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    p = printed(files.front());
    ASSERT_EQ(p.strokes, 1u);
    expectSameBox("cut, printed again", p.cut, moved, 0.5);
}

// The drawing ungrouped and both its parts selected with Ctrl+A, a
// selection of two: scaled by its width field with the proportions kept,
// turned by its angle field and moved by its X field. Each part is scaled
// and turned about the selection's centre and carried with it: the saved
// frame and square lie where the selection's transformation takes them, the
// frame on the outline the editor shows, and Quick Print cuts and engraves
// them there.
TEST(OperatorRoad, ASelectionOfSeveralPartsIsScaledTurnedAndMovedAsOne)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("several.ps"), QStringLiteral("several"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(editor.info->property("canUngroup").toBool()) << "the drawing came in as no group";
    displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000);
    QMetaObject::invokeMethod(editor.display, "deselectAllItems");
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_FALSE(editor.info->property("canUngroup").toBool()) << "Ctrl+A selected a group";
    const QRectF before = shownSelection(editor);
    const QRectF frame(job.frame.topLeft() / 72.0, job.frame.bottomRight() / 72.0);
    ASSERT_TRUE(sameRect(before, frame, 0.02)) << inches(before);
    ASSERT_TRUE(editor.tools->property("linked").toBool());

    const double scale = 1.25;
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "widthField", before.width() * scale));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).height() - before.height() * scale) < 0.01, 10000)
        << inches(shownSelection(editor));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "angleField", 90));
    ASSERT_EVENTUALLY(std::fabs(std::fabs(std::remainder(editor.info->property("selectionAngle").toDouble(), M_PI)) - M_PI / 2)
                          < 0.01,
                      10000);
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 5.0));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).center().x() - 5.0) < 0.02, 10000) << inches(shownSelection(editor));
    const QPolygonF outline = shownOutline(editor);
    const QPointF centre = shownSelection(editor).center() * 72.0;
    const double degrees = editor.info->property("selectionAngle").toDouble() * 180.0 / M_PI;
    // The selection's transformation, in points: scaled and turned about
    // its first centre, and carried to its centre now.
    const QPointF from = job.frame.center();
    const QTransform moved = QTransform::fromTranslate(-from.x(), -from.y()) * QTransform::fromScale(scale, scale)
                             * QTransform().rotate(degrees) * QTransform::fromTranslate(centre.x(), centre.y());
    op.shot(QStringLiteral("several-parts"));

    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const QByteArray saved = savedDrawing(jobId);
    const QPolygonF savedFrame = drawingPoints(saved, job.stroked);
    ASSERT_GE(savedFrame.size(), 4) << saved.toStdString();
    EXPECT_LT(farthestFrom(savedFrame, outline), 1.0) << "the saved frame is not where the editor shows it";
    EXPECT_LT(farthestFrom(savedFrame, moved.map(QPolygonF(job.frame))), 1.0) << "the frame is not scaled and turned";
    const QRectF savedSquare = drawingBounds(saved, job.filled);
    expectSameBox("saved square", savedSquare, moved.mapRect(job.square), 1.0);
    const std::vector<QPolygonF> strokes = strokesInPoints(files.front());
    ASSERT_EQ(strokes.size(), 1u) << "HP-GL strokes";
    EXPECT_LT(farthestFrom(savedFrame, strokes.front()), 0.5) << "a corner of the saved frame is not cut";
    EXPECT_LT(farthestFrom(strokes.front(), savedFrame), 0.5) << "the cut leaves the saved frame";
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "no raster rows with ink";
    EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
    expectSameBox("engraved", p.engraved, savedSquare, 1.5);
    op.d.closeAll();
}

namespace {

// The box of the first page's clip of a stored drawing, in points.
QRectF storedPageClip(const QByteArray &svg)
{
    static const QRegularExpression clipPath(QStringLiteral("<clipPath[^>]*>\\s*<path[^>]*\\sd=\"([^\"]*)\""));
    const QRegularExpressionMatch m = clipPath.match(QString::fromUtf8(svg));
    if (!m.hasMatch())
        return QRectF();
    QPolygonF points;
    QList<double> numbers;
    static const QRegularExpression number(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
    for (auto it = number.globalMatch(m.captured(1)); it.hasNext();)
        numbers << it.next().captured(0).toDouble();
    for (int i = 0; i + 1 < numbers.size(); i += 2)
        points << QPointF(numbers[i], numbers[i + 1]);
    return points.boundingRect();
}

} // namespace

// The page boundary typed in millimetres into the Boundary fields (a box
// around the drawing, smaller than the Letter page): the fields show it in
// millimetres, the saved page is clipped to it, and Quick Print still cuts
// and engraves the drawing where it lies on the table.
TEST(OperatorRoad, ABoundaryTypedInMillimetresClipsThePageAndLeavesTheDrawingInPlace)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("boundary.ps"), QStringLiteral("boundary"), job, &jobId));
    const std::shared_ptr<void> inchesAgain(nullptr, [](void *) { UnitHandler::inst().setUnit(0); });
    UnitHandler::inst().setUnit(2);
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_NEAR(fieldText(editor, "rightField").toDouble(), 8.5 * 25.4, 0.01) << fieldText(editor, "rightField").toStdString();
    // Half an inch around the frame (1 to 3 in across, 1 to 4 in down).
    const QRectF boundary(0.5, 0.5, 3.0, 4.0);
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "leftField", boundary.left() * 25.4));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "topField", boundary.top() * 25.4));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "rightField", boundary.right() * 25.4));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "bottomField", boundary.bottom() * 25.4));
    auto shownClip = [&] {
        const QRectF clip = editor.display->property("clippingRect").toRectF();
        return QRectF(clip.topLeft() / editor.perInch, clip.bottomRight() / editor.perInch);
    };
    ASSERT_EVENTUALLY(sameRect(shownClip(), boundary, 0.01), 10000)
        << "the page is clipped to " << inches(shownClip()) << ", typed " << inches(boundary);
    for (const char *name : {"leftField", "topField", "rightField", "bottomField"}) {
        const double typed = std::string(name) == "leftField" ? boundary.left()
                             : std::string(name) == "topField" ? boundary.top()
                             : std::string(name) == "rightField" ? boundary.right()
                                                                 : boundary.bottom();
        EXPECT_NEAR(fieldText(editor, name).toDouble(), typed * 25.4, 0.01) << name << " shows " << fieldText(editor, name).toStdString();
    }
    op.shot(QStringLiteral("boundary-in-mm"));
    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const QByteArray saved = savedDrawing(jobId);
    expectSameBox("saved page clip", storedPageClip(saved), QRectF(boundary.topLeft() * 72.0, boundary.bottomRight() * 72.0), 0.5);
    expectSameBox("saved frame", drawingBounds(saved, job.stroked), job.frame, 0.5);
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "no raster rows with ink";
    EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
    expectSameBox("engraved", p.engraved, job.square, 1.5);
    ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
    expectSameBox("cut", p.cut, job.frame, 0.5);
    op.d.closeAll();
}

namespace {

// Quick Print clicked in the editor: the frame as the job stores it (its
// points) and as the machine cuts it (its one stroke), in points.
void printTheFrame(JobManagerOperator &op, const OpenedEditor &editor, const DrawnJob &job, int jobId, QPolygonF *saved,
                   QPolygonF *cut)
{
    Road &r = road();
    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    *saved = drawingPoints(savedDrawing(jobId), job.stroked);
    ASSERT_GE(saved->size(), 4);
    const std::vector<QPolygonF> strokes = strokesInPoints(files.front());
    ASSERT_EQ(strokes.size(), 1u) << "HP-GL strokes";
    *cut = strokes.front();
}

} // namespace

// A turned drawing placed by the top left corner of the origin grid: X and
// Y are that corner of the turned selection, so after typing them the
// turned frame has its corner there, in the editor, the saved drawing and
// the cut.
TEST(OperatorRoad, ATurnedDrawingPlacedByItsCornerHasThatCornerWhereTyped)
{
    ASSERT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("cornered.ps"), QStringLiteral("cornered"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(turnByTheAngleField(op, editor, 30));
    ASSERT_TRUE(chooseOriginCorner(op, editor, 0));
    const QPointF typed(3.0, 2.5);
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", typed.x()));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "yField", typed.y()));
    // The first point of the outline is the selection's top left corner,
    // turned with it.
    ASSERT_EVENTUALLY(QLineF(shownOutline(editor).front(), typed * 72.0).length() < 0.5, 10000)
        << "the turned corner is at " << shownOutline(editor).front().x() / 72 << ", "
        << shownOutline(editor).front().y() / 72 << " in; fields " << fieldText(editor, "xField").toStdString() << ", "
        << fieldText(editor, "yField").toStdString();
    EXPECT_NEAR(fieldText(editor, "xField").toDouble(), typed.x(), 0.002);
    EXPECT_NEAR(fieldText(editor, "yField").toDouble(), typed.y(), 0.002);
    const QPolygonF outline = shownOutline(editor);
    op.shot(QStringLiteral("turned-corner"));
    QPolygonF savedFrame, cut;
    ASSERT_NO_FATAL_FAILURE(printTheFrame(op, editor, job, jobId, &savedFrame, &cut));
    EXPECT_LT(farthestFrom(savedFrame, outline), 1.0) << "the saved frame is not where the editor shows it";
    EXPECT_LT(farthestFrom(QPolygonF({typed * 72.0}), savedFrame), 1.0) << "no corner of the saved frame where typed";
    EXPECT_LT(farthestFrom(QPolygonF({typed * 72.0}), cut), 0.5) << "the cut has no corner where typed";
    EXPECT_LT(farthestFrom(cut, savedFrame), 0.5) << "the cut leaves the saved frame";
    op.d.closeAll();
}

namespace {

// Quick Print clicked: the job stores its frame with the corners of
// `outline` (points) and the machine cuts it there, both ways (every
// corner on the outline and every corner of the outline there: no shear).
void expectTheFrameCutAndStoredAs(JobManagerOperator &op, const OpenedEditor &editor, const DrawnJob &job, int jobId,
                                  const QPolygonF &outline)
{
    QPolygonF savedFrame, cut;
    ASSERT_NO_FATAL_FAILURE(printTheFrame(op, editor, job, jobId, &savedFrame, &cut));
    EXPECT_LT(farthestFrom(savedFrame, outline), 1.0) << "a saved corner lies off the outline";
    EXPECT_LT(farthestFrom(outline, savedFrame), 1.0) << "a corner of the outline is not saved: the frame is sheared";
    EXPECT_LT(farthestFrom(outline, cut), 0.5) << "a corner of the outline is not cut";
    EXPECT_LT(farthestFrom(cut, savedFrame), 0.5) << "the cut leaves the saved frame";
}

} // namespace

namespace RoadSteps {

::testing::AssertionResult sizesUnlinked(JobManagerOperator &op, const OpenedEditor &e)
{
    QQuickItem *link = findItem(e.tools, QStringLiteral("linkButton"));
    if (!link)
        return ::testing::AssertionFailure() << "no link button";
    if (e.tools->property("linked").toBool())
        op.d.click(link);
    if (!QTest::qWaitFor([&] { return !e.tools->property("linked").toBool(); }, 5000))
        return ::testing::AssertionFailure() << "width and height stay linked";
    return ::testing::AssertionSuccess();
}

} // namespace RoadSteps

// A turned drawing given a new width, unlinked: it grows along its own
// width, staying a rectangle turned by its angle (no shear): the saved frame
// and the cut have the corners of the outline the editor shows, 3 by 3
// inches turned by 30 degrees.
TEST(OperatorRoad, ATurnedDrawingGivenAWidthGrowsAlongItsOwnSide)
{
    ASSERT_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("widened.ps"), QStringLiteral("widened"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(turnByTheAngleField(op, editor, 30));
    ASSERT_TRUE(RoadSteps::sizesUnlinked(op, editor));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "widthField", 3.0));
    ASSERT_EVENTUALLY(std::fabs(shownSelection(editor).width() - 3.0) < 0.01, 10000) << inches(shownSelection(editor));
    EXPECT_NEAR(shownSelection(editor).height(), 3.0, 0.01) << inches(shownSelection(editor));
    EXPECT_NEAR(std::fabs(std::remainder(editor.info->property("selectionAngle").toDouble(), 2 * M_PI)), M_PI / 6, 0.01);
    // Into the middle of the page, clear of its edges.
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 4.25));
    ASSERT_TRUE(typeIntoTool(op, editor.tools, "yField", 5.0));
    ASSERT_EVENTUALLY((shownSelection(editor).center() - QPointF(4.25, 5.0)).manhattanLength() < 0.02, 10000)
        << inches(shownSelection(editor));
    op.shot(QStringLiteral("turned-widened"));
    ASSERT_NO_FATAL_FAILURE(expectTheFrameCutAndStoredAs(op, editor, job, jobId, shownOutline(editor)));
    op.d.closeAll();
}

// A turned drawing widened by dragging its right-hand handle along its own
// side: with Shift held it grows along its width alone and stays a
// rectangle turned by its angle (no shear); without Shift its height grows
// with it. The left-hand side stays where it was. The editor's outline is
// what the drag made of the turned frame, and the machine cuts it and the
// job stores it.
TEST(OperatorRoad, ATurnedDrawingWidenedByItsHandleGrowsAlongItsOwnSide)
{
    ASSERT_ROAD_READY();
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::NoModifier)}) {
        const bool widthAlone = modifiers == Qt::ShiftModifier;
        const QString name = widthAlone ? QStringLiteral("handle-widened") : QStringLiteral("handle-enlarged");
        SCOPED_TRACE(name.toStdString());
        DrawnJob job;
        int jobId = 0;
        ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(name + QStringLiteral(".ps"), name, job, &jobId));
        JobManagerOperator op;
        OpenedEditor editor;
        ASSERT_TRUE(openTheEditor(op, jobId, editor));
        ASSERT_TRUE(selectEverything(op, editor));
        ASSERT_TRUE(turnByTheAngleField(op, editor, 30));
        // In the middle of the page, clear of its edges.
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "xField", 3.5));
        ASSERT_TRUE(typeIntoTool(op, editor.tools, "yField", 5.0));
        ASSERT_EVENTUALLY((shownSelection(editor).center() - QPointF(3.5, 5.0)).manhattanLength() < 0.02, 10000)
            << inches(shownSelection(editor));
        const QRectF box = shownSelection(editor);
        const double angle = editor.info->property("selectionAngle").toDouble();
        const QPolygonF before = shownOutline(editor);
        const double pixelsPerInch = windowPointOf(editor, QPointF(1, 0)).x() - windowPointOf(editor, QPointF(0, 0)).x();
        ASSERT_GT(pixelsPerInch, 15) << "the page is shown too small to drag on";

        // The drawing's own axes on the page (and the window: neither is
        // mirrored), and the handle's square ten pixels out from the middle
        // of the right-hand side.
        const QPointF u(std::cos(angle), std::sin(angle)), v(-std::sin(angle), std::cos(angle));
        const QPointF press = windowPointOf(editor, box.center()) + u * (box.width() / 2 * pixelsPerInch + 10);
        const QPoint move = (u * pixelsPerInch).toPoint(); // an inch along the side
        QTest::mousePress(op.window->view(), Qt::LeftButton, modifiers, press.toPoint());
        for (int step = 1; step <= 12; ++step)
            QTest::mouseEvent(QTest::MouseMove, op.window->view(), Qt::NoButton, modifiers, press.toPoint() + move * step / 12, 10);
        QTest::mouseRelease(op.window->view(), Qt::LeftButton, modifiers, press.toPoint() + move, 10);
        QTest::qWait(200);
        op.shot(QStringLiteral("turned-") + name);

        // The frame as the drag makes it, in points: stretched along u by
        // the pointer's way along u (and along v by the same, unless Shift
        // was held) from the middle of the left-hand side.
        const QPointF moved = QPointF(move) / pixelsPerInch;
        const double fu = (QPointF::dotProduct(moved, u) + box.width()) / box.width(), fv = widthAlone ? 1.0 : fu;
        const QPointF anchor = (box.center() - u * box.width() / 2) * 72.0;
        QPolygonF expected;
        for (const QPointF &corner : before) {
            const QPointF from = corner - anchor;
            expected << anchor + u * QPointF::dotProduct(from, u) * fu + v * QPointF::dotProduct(from, v) * fv;
        }
        const QPolygonF outline = shownOutline(editor);
        EXPECT_LT(farthestFrom(outline, expected), 1.0) << "the editor shows " << inches(shownSelection(editor)) << " turned by "
                                                        << editor.info->property("selectionAngle").toDouble() * 180 / M_PI;
        EXPECT_LT(farthestFrom(expected, outline), 1.0);
        EXPECT_NEAR(shownSelection(editor).width(), box.width() * fu, 0.01);
        EXPECT_NEAR(shownSelection(editor).height(), box.height() * fv, 0.01);
        EXPECT_NEAR(editor.info->property("selectionAngle").toDouble(), angle, 1e-6) << "the drag turned the drawing";

        ASSERT_NO_FATAL_FAILURE(expectTheFrameCutAndStoredAs(op, editor, job, jobId, expected));
        op.d.closeAll();
        ASSERT_EVENTUALLY(op.d.shownType(false) == DialogTypes::DialogNone, 10000);
    }
}

namespace RoadSteps {

QStringList chooseInContextMenu(JobManagerOperator &op, const QPoint &at, const QString &submenu, const QString &entry)
{
    // The menu runs its own loop: it is answered from a timer, with clicks.
    QStringList chosen;
    std::function<void()> answer;
    int tries = 0;
    answer = [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible())
                    menu = m;
        if (!menu) {
            if (++tries < 100)
                QTimer::singleShot(50, answer);
            return;
        }
        auto actionNamed = [](QMenu *m, const QString &text) -> QAction * {
            for (QAction *a : m->actions())
                if (a->text() == text)
                    return a;
            return nullptr;
        };
        if (QAction *sub = actionNamed(menu, submenu); sub && sub->menu()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(sub).center());
            QTimer::singleShot(200, [&, sub] {
                QMenu *processes = sub->menu();
                for (QAction *a : processes->actions())
                    chosen << a->text();
                if (chosen.isEmpty())
                    chosen << QStringLiteral("(no process offered)");
                else if (QAction *e = actionNamed(processes, entry); e && processes->isVisible())
                    QTest::mouseClick(processes, Qt::LeftButton, Qt::NoModifier, processes->actionGeometry(e).center());
                else
                    chosen << QStringLiteral("(the process list did not open)");
                for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i)
                    QApplication::activePopupWidget()->close();
            });
        } else {
            chosen << QStringLiteral("(no ") + submenu + QLatin1Char(')');
            menu->close();
        }
    };
    QTimer::singleShot(50, answer);
    QTest::mousePress(op.window->view(), Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(op.window->view(), Qt::RightButton, Qt::NoModifier, at, 10);
    if (!QTest::qWaitFor([&] { return !chosen.isEmpty() && !QApplication::activePopupWidget(); }, 10000))
        chosen << QStringLiteral("(no context menu opened, or it stayed open)");
    return chosen;
}

} // namespace RoadSteps

// The frame alone selected by a click on its line and moved to the engrave
// process by the display's context menu ("Move Items to Process", then the
// process), as the operator chooses there with clicks: Quick Print engraves
// the frame's line with the square and cuts nothing.
TEST(OperatorRoad, AnItemMovedToAnotherProcessByTheContextMenuIsPrintedByIt)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("moveditem.ps"), QStringLiteral("moved item"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(fitToContent(op, editor));
    ASSERT_NO_FATAL_FAILURE(ungroupEverything(op, editor));
    // On the frame's bottom line, far from the square.
    const QPointF onFrame(job.frame.center().x(), job.frame.bottom());
    const QPoint onLine = windowPointOf(editor, onFrame / 72.0).toPoint();
    ASSERT_NO_FATAL_FAILURE(clickToSelect(op, editor, onFrame, job.frame));

    const QStringList chosen = RoadSteps::chooseInContextMenu(op, onLine, QStringLiteral("Move Items to Process"), QStringLiteral("E"));
    EXPECT_EQ(chosen.join(QLatin1String(", ")).toStdString(), "E, V") << "the processes offered";
    ASSERT_EVENTUALLY(UndoRedoManager::inst().allowUndo(), 5000) << "the move to the process did nothing";
    op.shot(QStringLiteral("item-moved-to-process"));

    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p.strokes, 0u) << "the frame is still cut; processes " << processesShown(editor).toStdString();
    ASSERT_GT(p.dots, 0) << "nothing is engraved";
    expectSameBox("engraved", p.engraved, job.frame, 1.5);
    const Engraving e = engraving(files.front());
    const double square = job.square.width() * job.square.height();
    const double line = 2 * (job.frame.width() + job.frame.height()) * 0.5;
    const double perArea = e.perPoint() * e.perPoint();
    EXPECT_NEAR(double(e.dots), (square + line) * perArea, 0.3 * line * perArea)
        << "the frame's line is not engraved with the square, or not it alone";
    op.d.closeAll();
}

// The drawing ungrouped, both parts selected and flipped with Flip
// Vertically: mirrored about the selection's middle, the square goes to the
// frame's bottom left corner, in the saved drawing and on the machine.
TEST(OperatorRoad, ASelectionOfSeveralPartsIsFlippedAsOne)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("flipped.ps"), QStringLiteral("flipped"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(selectEverything(op, editor));
    ASSERT_TRUE(editor.info->property("canUngroup").toBool());
    displayKey(op, editor, Qt::Key_U, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!editor.info->property("canUngroup").toBool(), 5000);
    QMetaObject::invokeMethod(editor.display, "deselectAllItems");
    ASSERT_TRUE(selectEverything(op, editor));
    QQuickItem *flip = findItem(editor.tools, QStringLiteral("flipVerticalButton"));
    ASSERT_TRUE(flip && flip->isVisible());
    const int steps = UndoRedoManager::inst().index();
    op.d.click(flip);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() == steps + 1, 5000) << "the flip did nothing";
    const QRectF frame(job.frame.topLeft() / 72.0, job.frame.bottomRight() / 72.0);
    EXPECT_TRUE(sameRect(shownSelection(editor), frame, 0.02)) << inches(shownSelection(editor));
    const QTransform mirror = QTransform::fromTranslate(0, -job.frame.center().y()) * QTransform::fromScale(1, -1)
                              * QTransform::fromTranslate(0, job.frame.center().y());
    const QRectF square = mirror.mapRect(job.square);
    op.shot(QStringLiteral("several-flipped"));
    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const QByteArray saved = savedDrawing(jobId);
    expectSameBox("saved frame", drawingBounds(saved, job.stroked), job.frame, 1.0);
    expectSameBox("saved square", drawingBounds(saved, job.filled), square, 1.0);
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(p.dots, 0) << "no raster rows with ink";
    EXPECT_EQ(p.dots, p.boxDots) << "the engraved square is not whole";
    expectSameBox("engraved", p.engraved, square, 1.5);
    ASSERT_EQ(p.strokes, 1u) << "HP-GL strokes";
    expectSameBox("cut", p.cut, job.frame, 0.5);
    op.d.closeAll();
}

// The frame alone cut out with Ctrl+X and pasted back with Ctrl+V: the
// pasted frame is cut by the vector process, as its original was, where the
// editor shows it; the square stays engraved.
TEST(OperatorRoad, APartCutOutAndPastedBackIsPrintedByItsProcess)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("cutout.ps"), QStringLiteral("cut out"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    ASSERT_TRUE(fitToContent(op, editor));
    ASSERT_NO_FATAL_FAILURE(ungroupEverything(op, editor));
    ASSERT_NO_FATAL_FAILURE(clickToSelect(op, editor, QPointF(job.frame.center().x(), job.frame.bottom()), job.frame));
    displayKey(op, editor, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EVENTUALLY(!editor.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+X took nothing";
    displayKey(op, editor, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EVENTUALLY(editor.info->property("hasSelectedItems").toBool(), 5000) << "Ctrl+V pasted nothing";
    const QRectF pasted = shownSelection(editor);
    const QRectF pastedPoints(pasted.topLeft() * 72.0, pasted.bottomRight() * 72.0);
    ASSERT_NEAR(pastedPoints.width(), job.frame.width(), 1.0);
    const QString shown = processesShown(editor);
    op.shot(QStringLiteral("cut-and-pasted"));
    const size_t sent = r.listener.received().size();
    const int logged = r.dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    const std::vector<QByteArray> files = printOf(job.stored.name, sent, logged);
    ASSERT_EQ(files.size(), 1u) << "nothing was printed";
    const Printed p = printed(files.front());
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u) << "the pasted frame is not cut; processes " << shown.toStdString();
    expectSameBox("cut", p.cut, pastedPoints, 0.5);
    ASSERT_GT(p.dots, 0) << "nothing is engraved";
    EXPECT_EQ(p.dots, p.boxDots) << "more than the square is engraved; processes " << shown.toStdString();
    expectSameBox("engraved", p.engraved, job.square, 1.5);
    op.d.closeAll();
}

// ---- Shared with the road's other test files ------------------------------------

namespace RoadShared {

QString setupError()
{
    return g_road ? g_road->setupError : QStringLiteral("the road was not set up");
}
PrivateCupsd &cupsd() { return road().cupsd; }
ChildProcess &dashboard() { return road().dashboard; }
QByteArray dashboardOutput() { return road().dashboardOutput(); }
QString workPath() { return road().work.path(); }
std::vector<std::string> received() { return road().listener.received(); }
QString sql(const QString &query) { return ::sql(query); }
bool holdTheJobDatabase(QProcess &holder)
{
    holder.start(QStringLiteral("sqlite3"), {DatabaseNames::jobDatabasePath()});
    if (!holder.waitForStarted(10000))
        return false;
    holder.write(".bail on\n.timeout 30000\nBEGIN EXCLUSIVE;\nSELECT 'held';\n");
    return QTest::qWaitFor([&] { return holder.readAllStandardOutput().contains("held"); }, 10000);
}
bool startTheDashboardAgain(QString *why) { return startRoadDashboard(road(), why); }
bool releaseTheJobDatabase(QProcess &holder)
{
    holder.closeWriteChannel();
    return holder.waitForFinished(10000);
}
QQuickItem *standingStill(QQuickItem *item)
{
    return settledOnScreen(item);
}
std::vector<int> pathsPerPage(const QByteArray &svg)
{
    std::vector<int> pages;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page"))
            pages.push_back(0);
        else if (xml.name() == QLatin1String("path") && !pages.empty())
            ++pages.back();
    }
    return pages;
}

} // namespace RoadShared

namespace RoadSteps {

MainWindowJM *jobManager() { return ::jobManager(); }
int shopLaserId() { return ::shopLaserId(); }
bool makeCurrentMachine(int machineId) { return ::makeCurrentMachine(machineId); }
StoredJob printPostScriptIntoTheSuite(const QString &fileName, const QByteArray &postScript, const QString &title,
                                      const QStringList &options)
{
    return ::printPostScriptIntoTheSuite(fileName, postScript, title, options);
}
void libraryJobOfTheDrawing(const QString &fileName, const QString &title, DrawnJob &job, int *jobId)
{
    ::libraryJobOfTheDrawing(fileName, title, job, jobId);
}
QByteArray drawingOnLetter() { return kDrawingOnLetter; }
void printTheDrawingIntoTheSuite(const QString &fileName, const QString &title, DrawnJob &job, const QByteArray &postScript)
{
    ::printTheDrawingIntoTheSuite(fileName, title, job, postScript);
}
int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QStringList &filled,
                  const QStringList &stroked)
{
    return ::addLibraryJob(stored, drawing, filled, stroked);
}
int addLibraryJob(const StoredJob &stored, const QByteArray &drawing, const QString &processes)
{
    return ::addLibraryJob(stored, drawing, processes);
}
void pathIds(const QByteArray &svg, QStringList *filled, QStringList *stroked, int onPage)
{
    ::pathIds(svg, filled, stroked, onPage);
}
QRectF drawingBounds(const QByteArray &svg, const QStringList &ids) { return ::drawingBounds(svg, ids); }
QStringList imageIds(const QByteArray &svg) { return ::imageIds(svg); }
QByteArray savedDrawing(int jobId) { return ::savedDrawing(jobId); }
::testing::AssertionResult openTheEditor(JobManagerOperator &op, int jobId, OpenedEditor &e)
{
    return ::openTheEditor(op, jobId, e);
}
::testing::AssertionResult selectEverything(JobManagerOperator &op, const OpenedEditor &e)
{
    return ::selectEverything(op, e);
}
::testing::AssertionResult moveAllAcross(JobManagerOperator &op, const OpenedEditor &e, double centreX, QRectF *before)
{
    return ::moveAllAcross(op, e, centreX, before);
}
::testing::AssertionResult clickQuickPrint(JobManagerOperator &op, const OpenedEditor &e)
{
    return ::clickQuickPrint(op, e);
}
QRectF shownSelection(const OpenedEditor &e) { return ::shownSelection(e); }
::testing::AssertionResult splitTheEngraveProcessByColour(JobManagerOperator &op, const OpenedEditor &e, int *redRow,
                                                          int *blueRow)
{
    return ::splitTheEngraveProcessByColour(op, e, redRow, blueRow);
}
std::map<double, QRectF> engravedByPower(const QByteArray &file, QStringList *problems)
{
    return ::engravedByPower(file, problems);
}
QPointF windowPointOf(const OpenedEditor &e, const QPointF &inches) { return ::windowPointOf(e, inches); }
bool showPageByItsTab(JobManagerOperator &op, const OpenedEditor &e, int index) { return ::showPageByItsTab(op, e, index); }
std::vector<QRectF> cutBoxes(const std::vector<QByteArray> &files, QStringList *problems) { return ::cutBoxes(files, problems); }
::testing::AssertionResult fitToContent(JobManagerOperator &op, const OpenedEditor &e) { return ::fitToContent(op, e); }
bool typeIntoTool(JobManagerOperator &op, QQuickItem *tools, const char *name, double value)
{
    return ::typeIntoTool(op, tools, name, value);
}
bool chooseOriginCorner(JobManagerOperator &op, const OpenedEditor &e, int corner)
{
    return ::chooseOriginCorner(op, e, corner);
}
::testing::AssertionResult turnByTheAngleField(JobManagerOperator &op, const OpenedEditor &e, double degrees)
{
    return ::turnByTheAngleField(op, e, degrees);
}
void displayKey(JobManagerOperator &op, const OpenedEditor &e, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ::displayKey(op, e, key, modifiers);
}
::testing::AssertionResult openProcessCard(JobManagerOperator &op, QQuickItem *card)
{
    const auto open = [&] {
        QQuickItem *details = card ? findItem(card, QStringLiteral("details")) : nullptr;
        return details && details->isVisible();
    };
    if (!card)
        return ::testing::AssertionFailure() << "no process card";
    if (open())
        return ::testing::AssertionSuccess();
    // The header is the card as it stands closed; its name field takes no
    // click until the card is open.
    op.d.click(card);
    if (!QTest::qWaitFor(open, 5000))
        return ::testing::AssertionFailure() << "the process card did not open on a click";
    return ::testing::AssertionSuccess();
}
std::vector<QByteArray> printOf(const QString &name, size_t before, int logged, size_t pages)
{
    return ::printOf(name, before, logged, pages);
}
Printed printed(const QByteArray &file) { return ::printed(file); }
QList<double> valuesIn(const QByteArray &file, const QString &pattern) { return ::valuesIn(file, pattern); }
void expectSameBox(const char *what, const QRectF &got, const QRectF &expected, double tolerance)
{
    ::expectSameBox(what, got, expected, tolerance);
}
bool sameRect(const QRectF &a, const QRectF &b, double tolerance) { return ::sameRect(a, b, tolerance); }
std::string inches(const QRectF &r) { return ::inches(r); }
QQuickItem *processValueSlider(const OpenedEditor &e, const QString &title) { return ::processValueSlider(e, title); }
QQuickItem *valueSliderIn(QQuickItem *from, const QString &title) { return ::valueSliderIn(from, title); }
double setProcessValueByClick(JobManagerOperator &op, const OpenedEditor &e, int row, const QString &title,
                              const QString &column, double fraction)
{
    return ::setProcessValueByClick(op, e, row, title, column, fraction);
}
QString processValue(const OpenedEditor &e, int row, const QString &column) { return ::processValueOf(e, row, column); }

} // namespace RoadSteps

