// The operator's road through the running programs, the way a laser shop
// uses them on one Debian machine:
//   - a private CUPS scheduler of the test with the queue "TalvexLaser" made
//     as the README says (lpadmin with the standard PostScript driver and
//     the suite's backend at talvex:/);
//   - the real TalvexDashboard in this test's own data and runtime folders;
//   - PostScript from enscript and groff, a page with a photo, a PDF and
//     files with binary data printed into it with lp, and the stored jobs
//     checked in the job database with sqlite3 (pages, size, pictures);
//   - a machine added as the job manager adds it, and a stored job printed
//     to a raw TCP listener of the test through a raw queue of the
//     scheduler; the received print file decoded (PJL, PackBits rows,
//     HP-GL) and compared with the stored drawing.
// Screenshots of each step are kept in test-artifacts/road.
#include "printfiledecoder.h"

#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/privatecupsd.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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

// A query on the job database with Debian's sqlite3: the text of the
// first column of each row, one row per line.
QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"),
                                        DatabaseNames::jobDatabasePath(), query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The newest row's id (0 for none): a new job raises it, whatever the
// dashboard does with older rows meanwhile.
int newestId(const QString &table)
{
    return sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM %1").arg(table)).toInt();
}

// Takes connections on 127.0.0.1 (a port the system chooses) and keeps what
// each one delivered.
class RawListener
{
public:
    RawListener()
    {
        m_fd = listenOnLoopback(&port, 4);
        if (m_fd < 0)
            return;
        m_thread = std::thread([this] {
            for (;;) {
                const int c = acceptConnection(m_fd);
                if (c < 0)
                    return;
                const std::string got = readUntilClosed(c);
                std::lock_guard<std::mutex> lock(m_lock);
                m_received.push_back(got);
            }
        });
    }
    ~RawListener()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    std::vector<std::string> received()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }
    std::uint16_t port = 0;

private:
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::string> m_received;
};

// Everything the steps share: the scheduler, the dashboard, the listener.
struct Road {
    QTemporaryDir work{QDir::tempPath() + QStringLiteral("/troad-XXXXXX")};
    PrivateCupsd cupsd;
    RawListener listener;
    ChildProcess dashboard;
    QByteArray output; // what the dashboard logged so far
    int shots = 0;
    QString setupError;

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
        const QPixmap shot = screen->grabWindow(0);
        shot.save(testArtefactDir(QStringLiteral("road"))
                  + QStringLiteral("/%1-%2.png").arg(++shots, 2, 10, QLatin1Char('0')).arg(step));
    }
};

Road *g_road = nullptr;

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
        r.dashboard.start(binary(QStringLiteral("dashboard/TalvexDashboard")), {QStringLiteral("--ignore-opengl")});
        if (!r.dashboard.waitForStarted(30000))
            return fail(QStringLiteral("the dashboard did not start"));
        const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(laser) || r.dashboard.state() != QProcess::Running; },
                             60000)
            || r.dashboard.state() != QProcess::Running)
            return fail(QStringLiteral("the dashboard did not open its print-data socket: ")
                        + QString::fromLocal8Bit(r.dashboardOutput().right(3000)));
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

// A command to the dashboard as the job manager sends it.
void sendAsJobManager(const QString &code, const QVariantList &arguments)
{
    QLocalSocket socket;
    socket.connectToServer(LocalSocketPath::fullPath(QStringLiteral("TalvexDriver") + userName()));
    ASSERT_TRUE(socket.waitForConnected(10000)) << socket.errorString().toStdString();
    socket.write(Socket::buildFrame(code, Socket::serializeArguments(arguments)));
    ASSERT_TRUE(socket.waitForBytesWritten(10000));
    socket.disconnectFromServer();
}

// ---- Intake --------------------------------------------------------------------

struct StoredJob {
    int id = -1;
    QString name;
    QString tableSize; // the machine table the job was placed on
    QByteArray drawing; // the job's SVG as stored
};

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
StoredJob printIntoTheSuite(const QString &file, const QString &title)
{
    Road &r = road();
    const int before = newestId(QStringLiteral("NewJobs"));
    const QByteArray answer = r.cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"),
                                                                 QStringLiteral("-t"), title, file});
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
    EXPECT_GE(elements(job.drawing, "path"), e.minimumPaths);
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

TEST(OperatorRoad, AMachineIsAddedThroughAddLaserSystem)
{
    GTEST_SKIP() << "pending: the road's job manager (its scene in this process, linked to the real dashboard's "
                    "sockets) driving \"Add Laser System\" by clicks; until then the next step stores its machine "
                    "as the wizard stores it";
    // The step, against the job manager's dialog frame (tests/support/
    // dialogframedriver.h) with the controls the wizard names: on the
    // "Laser System" tab click "addButton", then "addManuallyButton", a
    // "seriesChoice_<n>" and "modelChoice_<n>" of a raw-TCP series, a laser
    // choice on "laserPage"; on "connectionPage" switch
    // "connectionKindButton" to the driver and pick "TalvexRaw" in
    // "printerChoice" (the destinations of this test's scheduler); name the
    // machine in "laserSystemNameField" and click the area's "nextButton"
    // until the dialog closes. Then: the Machines row holds the machine
    // (sqlite3), the dashboard lists it after the job manager's "19", and it
    // becomes the dashboard's current machine ("Configuration.MachineID").
}

namespace {

// A page with a one-inch black square to engrave and a stroked 2 x 1.5 inch
// rectangle to cut, two inches to the right of the square.
const QByteArray kSquareAndFrame = "%!PS-Adobe-3.0\n%%Title: Square and frame\n%%BoundingBox: 0 0 595 842\n"
                                   "%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                                   "newpath 72 700 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                   "0.5 setlinewidth newpath 216 664 moveto 144 0 rlineto 0 108 rlineto -144 0 "
                                   "rlineto closepath stroke\nshowpage\n%%EOF\n";

// The ids of the drawing's filled and of its stroked-only paths.
void pathIds(const QByteArray &svg, QStringList *filled, QStringList *stroked)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("path"))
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

// One SVG transform list (matrix, translate, scale) as a QTransform.
QTransform svgTransform(const QString &text)
{
    QTransform t;
    static const QRegularExpression item(QStringLiteral("(matrix|translate|scale)\\s*\\(([^)]*)\\)"));
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QList<double> v;
        for (const QString &n : m.captured(2).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts))
            v << n.toDouble();
        QTransform step;
        if (m.captured(1) == QLatin1String("matrix") && v.size() == 6)
            step = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (m.captured(1) == QLatin1String("translate") && !v.isEmpty())
            step = QTransform::fromTranslate(v[0], v.size() > 1 ? v[1] : 0.0);
        else if (m.captured(1) == QLatin1String("scale") && !v.isEmpty())
            step = QTransform::fromScale(v[0], v.size() > 1 ? v[1] : v[0]);
        t = step * t;
    }
    return t;
}

// The box, in the drawing's points, of the points of the paths with the
// given ids (their straight lines and curve points, transformed by the
// paths' and their groups' transforms).
QRectF drawingBounds(const QByteArray &svg, const QStringList &ids)
{
    QRectF box;
    QList<QTransform> stack{QTransform()};
    QXmlStreamReader xml(svg);
    static const QRegularExpression number(QStringLiteral("-?[0-9]*\\.?[0-9]+(e-?[0-9]+)?"));
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        stack << svgTransform(a.value(QLatin1String("transform")).toString()) * stack.last();
        if (xml.name() != QLatin1String("path") || !ids.contains(a.value(QLatin1String("id")).toString()))
            continue;
        QList<double> v;
        for (auto it = number.globalMatch(a.value(QLatin1String("d"))); it.hasNext();)
            v << it.next().captured(0).toDouble();
        QPolygonF points;
        for (int i = 0; i + 1 < v.size(); i += 2)
            points << stack.last().map(QPointF(v[i], v[i + 1]));
        box = box.isNull() ? points.boundingRect() : box.united(points.boundingRect());
    }
    return box;
}

int addRow(const QString &tableName, const QList<QPair<QString, QVariant>> &values)
{
    const std::shared_ptr<Table> table = DBMain::inst().table(tableName);
    EntryStructure row = table->unpackStructure();
    row.setAllNull();
    for (const auto &value : values)
        row.set(value.first, value.second);
    return table->add(row, false) > 0 ? table->getInsertID() : -1;
}

QString objectList(const QStringList &ids)
{
    QString list;
    for (const QString &id : ids)
        list += QStringLiteral("<object id=\"%1\"/>").arg(id);
    return list;
}

} // namespace

TEST(OperatorRoad, AStoredJobPrintedToTheMachineIsItsDrawing)
{
    ASSERT_ROAD_READY();
    Road &r = road();
    QFile file(r.work.filePath(QStringLiteral("square.ps")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kSquareAndFrame);
    file.close();
    const StoredJob stored = printIntoTheSuite(file.fileName(), QStringLiteral("square"));
    checkStoredJob(stored, {QStringLiteral("Square and frame"), 1, kA4, false, 2});
    r.screenshot(QStringLiteral("square-stored"));
    QStringList filled, stroked;
    pathIds(stored.drawing, &filled, &stroked);
    ASSERT_FALSE(filled.isEmpty()) << stored.drawing.toStdString();
    ASSERT_FALSE(stroked.isEmpty()) << stored.drawing.toStdString();

    // The machine, stored as the job manager's "Add Laser System" stores it:
    // printing through the scheduler's raw queue to the listener.
    Machines &machines = Machines::inst();
    if (!machines.table())
        machines.setTable(QStringLiteral("Machines"), QStringLiteral("Name"));
    auto item = machines.defaultItem();
    item->set(Machine::KeyName, QStringLiteral("Shop laser"));
    item->set(Machine::KeyType, int(Machine::SORVEK_VANTA_32));
    item->set(Machine::KeyLaserType1, QStringLiteral("CO2"));
    item->set(Machine::KeyLaserPower1, QStringLiteral("40"));
    item->set(Machine::KeyPrintingType, 1);
    item->set(Machine::KeyPrinterName, QStringLiteral("TalvexRaw"));
    ASSERT_TRUE(machines.requestDatabaseAddFromQml());
    const int machineId = machines.activeMachine()->get(QStringLiteral("ID")).toInt();
    ASSERT_GT(machineId, 0);
    sendAsJobManager(QStringLiteral("19"), {});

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
    const int settingsId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                              {QStringLiteral("ProcessSettings"), processes},
                                                              {QStringLiteral("GlobalSettings"), QString("")}});
    const int jobId = addRow(QStringLiteral("Jobs"),
                             {{QStringLiteral("Name"), stored.name},
                              {QStringLiteral("SettingsID"), settingsId},
                              {QStringLiteral("JobDataID"), jobDataId},
                              {QStringLiteral("FolderID"), 0},
                              {QStringLiteral("SubFolderID"), 0},
                              {QStringLiteral("MachineTypeAtLastSave"), int(Machine::SORVEK_VANTA_32)},
                              {QStringLiteral("TableSizeAtLastSave"), stored.tableSize},
                              {QStringLiteral("Version"), QStringLiteral("3.0.0.0")}});
    ASSERT_GT(jobId, 0);
    // This process lets go of the database, as the job manager's writes
    // end: an open statement here would hold the dashboard's next writes.
    DBMain::inst().close();
    sendAsJobManager(QStringLiteral("8"), {QVariant(jobId), QVariant(machineId), QVariant(QTransform())});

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
    EXPECT_TRUE(decoded.pjl.contains(QStringLiteral("@PJL PROCESS0=E")));
    EXPECT_TRUE(decoded.pjl.contains(QStringLiteral("@PJL PROCESS1=V")));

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

TEST(OperatorRoad, EveryJobIsFinishedOnce)
{
    ASSERT_ROAD_READY();
    const QByteArray log = road().dashboardOutput();
    EXPECT_FALSE(log.contains("Job data is empty!"));
    EXPECT_FALSE(log.contains("Could not copy ps file"));
    EXPECT_FALSE(log.contains("Tried to save job data, but the queue is empty."));
    EXPECT_FALSE(log.contains("Tried to save job data, but the id did not match."));
}
