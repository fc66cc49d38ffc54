// Memory of the running TalvexDashboard over the operator's road: intakes of
// varied PostScript and a PDF through the queue "TalvexLaser" of a private
// CUPS scheduler (the suite's backend), and prints of a stored job to a raw
// TCP listener on 127.0.0.1 through a raw queue, as the job manager asks for
// them. The dashboard runs in this benchmark's own data and runtime folders.
// After each step its resident size and its peak are reported: after the
// first few steps (caches filled, the scene's first dialogs built) the
// resident size stays flat.
//
// TALVEX_MEMORY_INTAKES (default 50) sets the number of intakes; a print
// follows every fifth (TALVEX_MEMORY_PRINT_EVERY). TALVEX_DASHBOARD_WRAPPER runs the dashboard under a
// tool (for example "heaptrack --record-only -o /tmp/dash"); the figures are
// then those of the dashboard below the tool. TALVEX_DASHBOARD_LOG names a
// file for the dashboard's output.
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/processmemory.h"
#include "tests/support/childprocess.h"
#include "tests/support/loopbacklistener.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/testenvironment.h"
#include "tests/support/tablerows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The first five intakes count as warm-up. BM_DashboardRoad adds the prints that fall among them
// when it picks the sample that growth is measured from.
constexpr int kWarmUp = 5;

// Reads TALVEX_BINARY_DIR at each call, so main must have given it a value before Road::setUp
// builds a path with it.
QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

QString source(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_SOURCE_DIR") + QLatin1Char('/') + relative;
}

// The name belongs to the effective user and comes from the password database, not from an
// environment variable. The dashboard's socket names end with it, so both sides must arrive at the
// same name.
QString userName()
{
    return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
}

// Runs the query in a separate sqlite3 process, so no statement stays open here while the
// dashboard writes. The .timeout command makes sqlite3 wait up to 20 s for a lock, which fits
// inside the 30 s given to the process. A failed query is not reported: the caller just gets
// whatever was printed, usually an empty string.
QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"),
                                        DatabaseNames::jobDatabasePath(), query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// An empty table gives 0 through COALESCE, and so does a failed query, because toInt() turns empty
// text into 0. The table name is pasted into the SQL as text, so it must be a plain identifier.
int newestId(const QString &table)
{
    return sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM %1").arg(table)).toInt();
}

// Counts the connections on 127.0.0.1 (a port the system chooses) that
// delivered something.
class RawListener
{
public:
    // If listening fails, no thread starts and port keeps its initial 0 unless the helper changed
    // it. Road::setUp tests for that 0, since a constructor cannot return a failure.
    RawListener()
    {
        m_fd = listenOnLoopback(&port, 4);
        if (m_fd < 0)
            return;
        // The thread starts in the constructor body, when the lock and the counter it uses already
        // exist. It handles one connection after another and counts each after reading it to its
        // end, so a rise in received() means a complete transfer. A connection that closes without
        // data is not counted.
        m_thread = std::thread([this] {
            for (;;) {
                const int c = acceptConnection(m_fd);
                if (c < 0)
                    return;
                const std::string got = readUntilClosed(c);
                std::lock_guard<std::mutex> lock(m_lock);
                if (!got.empty())
                    ++m_received;
            }
        });
    }
    // The order matters. On Linux, shutting down a listening socket wakes a thread blocked in
    // accept, so the join can finish. The descriptor is closed only after the join, because its
    // number could otherwise be reused while the thread still holds it.
    ~RawListener()
    {
        if (m_fd >= 0)
            ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int received()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }
    std::uint16_t port = 0;

private:
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_lock;
    int m_received = 0;
};

// A field of /proc/<pid>/status, in MB.
double statusMb(qint64 pid, const char *key)
{
    return processStatusMb(QString::number(pid), key);
}

// The dashboard's process: `pid` itself, or below it when a tool runs it.
qint64 dashboardProcess(qint64 pid)
{
    // Looks at the executable behind the pid rather than at its command line, since a tool's
    // command line contains the dashboard's path too.
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith(QLatin1String("/TalvexDashboard")))
        return pid;
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return -1;
    // Searches depth first, so a tool that starts the dashboard through a shell or another helper
    // is followed down. The kernel ends the list with a space, which leaves an empty last piece;
    // that piece is skipped. For "120 134 " the pids 120 and 134 are tried in turn, and the first
    // match wins.
    for (const QByteArray &child : children.readAll().split(' ')) {
        const qint64 found = child.trimmed().isEmpty() ? -1 : dashboardProcess(child.trimmed().toLongLong());
        if (found > 0)
            return found;
    }
    return -1;
}

// Holds one filled and one stroked path, because storeForPrinting needs both kinds. The fill is a
// square of 72 points from (72, 700) to (144, 772); the stroke is a frame of 144 by 108 points
// from (216, 664) to (360, 772).
const QByteArray kSquareAndFrame = "%!PS-Adobe-3.0\n%%Title: Square and frame\n%%BoundingBox: 0 0 595 842\n"
                                   "%%Pages: 1\n%%EndComments\n%%Page: 1 1\n"
                                   "newpath 72 700 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                                   "0.5 setlinewidth newpath 216 664 moveto 144 0 rlineto 0 108 rlineto -144 0 "
                                   "rlineto closepath stroke\nshowpage\n%%EOF\n";

// Owns the scheduler, the listener and the dashboard process for one run. setUp comes first; round
// 1 of intake then stores the job and the machine that print refers to. Methods that can fail
// return false and leave the reason in error().
class Road
{
public:
    bool setUp()
    {
        if (!m_work.isValid() || m_listener.port == 0)
            return fail(QStringLiteral("no temporary folder or listener"));
        if (!makeInputs())
            return false;
        // The environment and the backend are put in place before the scheduler starts, and the
        // queues are added after it, because lpadmin needs a running scheduler to talk to.
        m_cupsd.setEnvironment("XDG_RUNTIME_DIR", qgetenv("XDG_RUNTIME_DIR"));
        if (!m_cupsd.addBackend(QStringLiteral("talvex"), binary(QStringLiteral("dashboard/cups-backend/talvex"))))
            return fail(QStringLiteral("cannot place the backend"));
        if (!m_cupsd.start())
            return fail(m_cupsd.error());
        // lpadmin prints nothing when it succeeds, so a null answer, not an empty one, is taken as
        // failure. The second queue is given no driver, which makes it raw, and its address
        // contains the port that the listener obtained earlier. With waiteof=false the socket
        // backend does not wait for the device to close its side.
        if (m_cupsd.run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), QStringLiteral("TalvexLaser"),
                                                    QStringLiteral("-E"), QStringLiteral("-v"), QStringLiteral("talvex:/"),
                                                    QStringLiteral("-m"), QStringLiteral("drv:///sample.drv/generic.ppd")})
                .isNull()
            || m_cupsd.run(QStringLiteral("lpadmin"),
                           {QStringLiteral("-p"), QStringLiteral("TalvexRaw"), QStringLiteral("-E"), QStringLiteral("-v"),
                            QStringLiteral("socket://127.0.0.1:%1/?waiteof=false").arg(m_listener.port)})
                   .isNull())
            return fail(m_cupsd.error());

        // Without a wrapper the split yields an empty list, and the dashboard itself becomes the
        // program. With "heaptrack --record-only -o /tmp/dash" the program is heaptrack, and the
        // dashboard's path follows the tool's own arguments. Quotes are not interpreted, so an
        // argument of the wrapper cannot contain a space.
        QStringList command = qEnvironmentVariable("TALVEX_DASHBOARD_WRAPPER").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        command << binary(QStringLiteral("dashboard/TalvexDashboard")) << QStringLiteral("--ignore-opengl");
        QDir(m_work.path()).mkpath(QStringLiteral("cwd"));
        m_dashboard.setProcessChannelMode(QProcess::MergedChannels);
        // With a log file set, the dashboard's output no longer passes through this process, so
        // messages built by fail() carry no tail of it.
        if (qEnvironmentVariableIsSet("TALVEX_DASHBOARD_LOG"))
            m_dashboard.setStandardOutputFile(qEnvironmentVariable("TALVEX_DASHBOARD_LOG"));
        m_dashboard.setWorkingDirectory(m_work.path() + QStringLiteral("/cwd"));
        // The argument list is passed by reference, so start() sees it after takeFirst() has
        // removed the program, in whichever order the two arguments are evaluated.
        m_dashboard.start(command.takeFirst(), command);
        if (!m_dashboard.waitForStarted(30000))
            return fail(QStringLiteral("the dashboard did not start"));
        const QString laser = LocalSocketPath::fullPath(QStringLiteral("TalvexLaser") + userName());
        // The socket's appearance serves as the sign that the dashboard is ready. The wait also
        // ends when the process dies, so a crash at start is reported at once instead of after 120
        // s; the second running() test tells the two endings apart.
        if (!QTest::qWaitFor([&] { return QFileInfo::exists(laser) || !running(); }, 120000) || !running())
            return fail(QStringLiteral("the dashboard did not open its print-data socket"));
        m_pid = dashboardProcess(m_dashboard.processId());
        return m_pid > 0 || fail(QStringLiteral("no dashboard process below the tool"));
    }

    // May be called after a setUp that failed halfway: a dashboard that never started is skipped,
    // and m_pid is still -1 if the process was not found.
    void tearDown()
    {
        if (m_dashboard.state() != QProcess::NotRunning) {
            // Below a tool the dashboard ends first, and the tool with it.
            if (m_pid > 0 && m_pid != m_dashboard.processId())
                ::kill(pid_t(m_pid), SIGTERM);
            else
                m_dashboard.terminate();
            // The dashboard, with the tool above it, gets 60 s to end by itself, since a tool may
            // still have to write its results. After that the started process is killed.
            if (!m_dashboard.waitForFinished(60000))
                m_dashboard.kill();
            m_dashboard.waitForFinished(5000);
        }
        m_cupsd.stop();
    }

    // Intake `round` (from 1): the next of the inputs, printed with lp,
    // until the dashboard stored it and the scheduler finished the job.
    bool intake(int round)
    {
        // Takes the inputs in a circle. With six of them, round 1 uses index 0, round 6 index 5,
        // and round 7 index 0 again.
        const QPair<QString, QString> &input = m_inputs[(round - 1) % m_inputs.size()];
        // Read before lp runs; a job stored quickly would otherwise already be included in this
        // number, and the wait below would never see a higher one.
        const int before = newestId(QStringLiteral("NewJobs"));
        const QByteArray answer = m_cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"),
                                                                     QStringLiteral("-t"), input.second, input.first});
        // lp answers with a line such as "request id is TalvexLaser-12 (1 file(s))", from which
        // "TalvexLaser-12" is captured. Any other answer leaves the id empty and counts as a
        // refusal.
        const QString id = QRegularExpression(QStringLiteral("request id is (\\S+)"))
                               .match(QString::fromLocal8Bit(answer))
                               .captured(1);
        if (id.isEmpty())
            return fail(QStringLiteral("lp refused %1: %2").arg(input.first, m_cupsd.error()));
        (void)QTest::qWaitFor([&] { return newestId(QStringLiteral("NewJobs")) > before || !running(); }, 180000);
        // The table decides, not the result of the wait, which also ends when the dashboard stops
        // or the time runs out.
        if (newestId(QStringLiteral("NewJobs")) <= before)
            return fail(QStringLiteral("no new job after printing %1").arg(input.first));
        if (!QTest::qWaitFor(
                [&] {
                    // The space after the id keeps "TalvexLaser-1" from matching the line of
                    // "TalvexLaser-12".
                    return m_cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("completed"),
                                                                  QStringLiteral("-o"), QStringLiteral("TalvexLaser")})
                        .contains(id.toLocal8Bit() + ' ');
                },
                60000))
            return fail(QStringLiteral("the scheduler did not finish %1").arg(id));
        // Happens once: a successful storeForPrinting sets m_jobId, so later rounds with the
        // square are plain intakes and every print uses the same stored job.
        if (m_jobId < 0 && input.second == QLatin1String("square"))
            return storeForPrinting();
        return true;
    }

    // A print of the stored square to the machine, as the job manager asks
    // for it, until the listener received its print file.
    bool print()
    {
        if (m_jobId < 0)
            return fail(QStringLiteral("no stored job to print"));
        // Taken before the command is sent, so that a fast print cannot slip in between and be
        // missed.
        const int before = m_listener.received();
        if (!sendAsJobManager(QStringLiteral("8"), {QVariant(m_jobId), QVariant(m_machineId), QVariant(QTransform())}))
            return false;
        // The wait also succeeds when the dashboard ends, so its true result does not yet mean
        // that data arrived; the last line of the method checks that the dashboard is still alive.
        if (!QTest::qWaitFor([&] { return m_listener.received() > before || !running(); }, 180000))
            return fail(QStringLiteral("the listener received no print file\n")
                        + QString::fromLocal8Bit(m_cupsd.run(QStringLiteral("lpstat"), {QStringLiteral("-l"),
                                                                                        QStringLiteral("-t")}))
                        + QString::fromLocal8Bit(m_cupsd.log(1 << 20)));
        return running() || fail(QStringLiteral("the dashboard ended"));
    }

    bool running() const { return m_dashboard.state() == QProcess::Running; }
    double residentMb() const { return statusMb(m_pid, "VmRSS:"); }
    // VmHWM is the kernel's high-water mark of the resident size, so it keeps a short peak that
    // falls between two reports.
    double peakMb() const { return statusMb(m_pid, "VmHWM:"); }
    QString error() const { return m_error; }
    QByteArray output() { return m_dashboard.readAll(); }

private:
    // Returns false so that callers can write "return fail(...)" or "condition || fail(...)".
    // Reading the output consumes it, so a later call shows only what came since. Callers of a
    // helper that already failed return false without calling this again, which preserves the
    // first reason.
    bool fail(const QString &why)
    {
        m_error = why + QLatin1Char('\n') + QString::fromLocal8Bit(m_dashboard.readAll().right(3000));
        return false;
    }

    QString makeFile(const QString &program, const QStringList &args, const QString &name,
                     const QByteArray &input = QByteArray())
    {
        const QString out = m_work.filePath(name);
        QProcess p;
        p.setStandardOutputFile(out);
        p.start(program, args);
        if (!p.waitForStarted(10000))
            return QString();
        // A null array means that the program gets no input. The channel is closed in either case,
        // so a program that reads standard input meets its end instead of waiting.
        if (!input.isNull())
            p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return p.exitCode() == 0 ? out : QString();
    }

    // The inputs of the intakes, in turn: text from enscript, a manual page
    // from groff, a page with a photo, a PDF with a photo (the scheduler
    // turns it into PostScript), binary image data followed by vectors, and
    // the square that is printed.
    bool makeInputs()
    {
        QByteArray text;
        for (int line = 1; line <= 80; ++line)
            text += "Line " + QByteArray::number(line) + " of a text printed through the TalvexLaser queue.\n";
        QFile square(m_work.filePath(QStringLiteral("square.ps")));
        if (!square.open(QIODevice::WriteOnly) || square.write(kSquareAndFrame) != kSquareAndFrame.size())
            return fail(QStringLiteral("cannot write the square"));
        square.close();
        // The square must stay first: with a print after every intake, the first print follows
        // round 1 and needs the stored job. The second text of each pair is the title given to lp,
        // and intake recognises the square by it.
        m_inputs = {{m_work.filePath(QStringLiteral("square.ps")), QStringLiteral("square")},
                    {makeFile(QStringLiteral("enscript"),
                              {QStringLiteral("-q"), QStringLiteral("-M"), QStringLiteral("A4"), QStringLiteral("-t"),
                               QStringLiteral("Shop notes"), QStringLiteral("-o"), QStringLiteral("-")},
                              QStringLiteral("notes.ps"), text),
                     QStringLiteral("notes")},
                    {makeFile(QStringLiteral("groff"),
                              {QStringLiteral("-Tps"), QStringLiteral("-man"), QStringLiteral("-dpaper=a4"),
                               QStringLiteral("-P-pa4"), source(QStringLiteral("tests/dashboard/fixtures/talvex-test.1"))},
                              QStringLiteral("manual.ps")),
                     QStringLiteral("manual")},
                    {source(QStringLiteral("tests/road/intake/photo.ps")), QStringLiteral("photo")},
                    {source(QStringLiteral("tests/road/intake/photo.pdf")), QStringLiteral("photo pdf")},
                    {source(QStringLiteral("tests/road/intake/binary_then_vectors.ps")), QStringLiteral("binary")}};
        // An empty path comes only from makeFile. The fixtures named through source() are not
        // checked here; a missing one shows up when lp refuses it.
        for (const auto &input : m_inputs)
            if (input.first.isEmpty())
                return fail(QStringLiteral("enscript or groff failed"));
        return true;
    }

    // The machine (printing through the raw queue) and the square as a job
    // of the library with an engrave and a vector process, stored as the
    // job manager stores them.
    bool storeForPrinting()
    {
        // Called straight after the square's intake, so the newest row is the square as the
        // dashboard stored it.
        const int newJob = newestId(QStringLiteral("NewJobs"));
        const QByteArray drawing =
            sql(QStringLiteral("SELECT d.JobData FROM NewJobs j JOIN JobData d ON d.ID = j.JobDataID WHERE j.ID = %1")
                    .arg(newJob))
                .toUtf8();
        const QString tableSize = sql(QStringLiteral("SELECT TableSizeAtLastSave FROM NewJobs WHERE ID = %1").arg(newJob));
        QString filled, stroked;
        QXmlStreamReader xml(drawing);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("path"))
                continue;
            const auto a = xml.attributes();
            // Processes refer to objects by id, so a path without one cannot be assigned and is
            // passed over.
            if (a.value(QLatin1String("id")).isEmpty())
                continue;
            // A path counts as stroked if its fill is "none" or its fill-opacity is 0. A path
            // without a fill attribute counts as filled, in line with SVG, where the default fill
            // is black.
            const bool noFill = a.value(QLatin1String("fill")) == QLatin1String("none")
                                || (a.hasAttribute(QLatin1String("fill-opacity"))
                                    && a.value(QLatin1String("fill-opacity")).toDouble() == 0.0);
            (noFill ? stroked : filled) +=
                QStringLiteral("<object id=\"%1\"/>").arg(a.value(QLatin1String("id")));
        }
        if (filled.isEmpty() || stroked.isEmpty())
            return fail(QStringLiteral("the stored square has no filled or no stroked path"));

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
        if (!machines.requestDatabaseAddFromQml())
            return fail(QStringLiteral("the machine was not stored"));
        // The id is read after the machine was stored; each print command names the machine by it.
        m_machineId = machines.activeMachine()->get(QStringLiteral("ID")).toInt();
        if (!sendAsJobManager(QStringLiteral("19"), {}))
            return false;

        const int jobDataId = addRow(QStringLiteral("JobData"), {{QStringLiteral("JobData"), drawing},
                                                                {QStringLiteral("OriginalJobData"), QByteArray("")}});
        // The filled objects go to the process with a raster speed and the stroked ones to the
        // process with a vector speed. The two-argument arg() replaces both markers in one pass,
        // so a percent sign inside an id is not taken for a marker.
        const QString processes =
            QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\">"
                           "<objects><processPage>%1</processPage></objects></process>"
                           "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                           "<objects><processPage>%2</processPage></objects></process></list>")
                .arg(filled, stroked);
        const int settingsId = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                                  {QStringLiteral("ProcessSettings"), processes},
                                                                  {QStringLiteral("GlobalSettings"), QString("")}});
        // Added last, because this row refers to the drawing and the settings by the ids of the
        // two rows before it.
        m_jobId = addRow(QStringLiteral("Jobs"), {{QStringLiteral("Name"), QStringLiteral("Square and frame")},
                                                  {QStringLiteral("SettingsID"), settingsId},
                                                  {QStringLiteral("JobDataID"), jobDataId},
                                                  {QStringLiteral("FolderID"), 0},
                                                  {QStringLiteral("SubFolderID"), 0},
                                                  {QStringLiteral("MachineTypeAtLastSave"), int(Machine::SORVEK_VANTA_32)},
                                                  {QStringLiteral("TableSizeAtLastSave"), tableSize},
                                                  {QStringLiteral("Version"), QStringLiteral("3.0.0.0")}});
        // This process lets go of the database: an open statement here would
        // hold the dashboard's next writes.
        DBMain::inst().close();
        return (m_machineId > 0 && m_jobId > 0) || fail(QStringLiteral("the job to print was not stored"));
    }

    // Opens a new connection for each command and reads no answer. True therefore means that the
    // frame was written, not that the dashboard acted on it; print waits for the listener for that
    // reason.
    bool sendAsJobManager(const QString &code, const QVariantList &arguments)
    {
        QLocalSocket socket;
        socket.connectToServer(LocalSocketPath::fullPath(QStringLiteral("TalvexDriver") + userName()));
        if (!socket.waitForConnected(10000))
            return fail(QStringLiteral("no job manager server: ") + socket.errorString());
        socket.write(Socket::buildFrame(code, Socket::serializeArguments(arguments)));
        if (!socket.waitForBytesWritten(10000))
            return fail(QStringLiteral("command %1 not sent").arg(code));
        socket.disconnectFromServer();
        return true;
    }

    // Members are destroyed in reverse order, so this folder, which holds the inputs and the
    // dashboard's working directory, is removed after the dashboard, the listener and the
    // scheduler are gone.
    QTemporaryDir m_work{QDir::tempPath() + QStringLiteral("/tmemory-XXXXXX")};
    PrivateCupsd m_cupsd;
    RawListener m_listener;
    ChildProcess m_dashboard;
    qint64 m_pid = -1;
    QList<QPair<QString, QString>> m_inputs;
    int m_jobId = -1;
    int m_machineId = -1;
    QString m_error;
};

} // namespace

namespace {

// A benchmark function receives nothing but its state, so main hands over the prepared Road
// through this pointer before it runs the benchmarks.
Road *g_road = nullptr;

void BM_DashboardRoad(benchmark::State &state)
{
    // Zero, a negative number or text that is not a number becomes 1. The same limit on printEvery
    // keeps the divisions below from dividing by zero.
    const int intakes = qEnvironmentVariableIsSet("TALVEX_MEMORY_INTAKES")
                            ? qMax(1, qEnvironmentVariableIntValue("TALVEX_MEMORY_INTAKES"))
                            : 50;
    const int printEvery = qEnvironmentVariableIsSet("TALVEX_MEMORY_PRINT_EVERY")
                               ? qMax(1, qEnvironmentVariableIntValue("TALVEX_MEMORY_PRINT_EVERY"))
                               : 5;
    for (auto _ : state) {
        Road &road = *g_road;
        std::vector<double> resident;
        std::fprintf(stderr, "start              resident %7.1f MB  peak %7.1f MB\n", road.residentMb(), road.peakMb());
        auto report = [&](const char *step, int n) {
            // Each intake and each print adds one sample; the start line is printed but not kept.
            // The default 50 intakes with 10 prints give 60 samples.
            resident.push_back(road.residentMb());
            std::fprintf(stderr, "%-6s %2d          resident %7.1f MB  peak %7.1f MB\n", step, n, resident.back(),
                         road.peakMb());
        };
        for (int round = 1; round <= intakes; ++round) {
            if (!road.intake(round)) {
                state.SkipWithError(qPrintable(road.error()));
                return;
            }
            report("intake", round);
            if (round % printEvery == 0) {
                if (!road.print()) {
                    state.SkipWithError(qPrintable(road.error()));
                    return;
                }
                report("print", round / printEvery);
            }
        }
        // Index of the last warm-up sample. With a print after every fifth intake it is 5 + 1 - 1
        // = 5, the print after intake 5; with a print after each intake it is 9. A short run is
        // limited to its last sample.
        const int warmUp = qMin(int(resident.size()) - 1, kWarmUp + kWarmUp / printEvery - 1);
        state.counters["resident_after_warm_up_MB"] = resident[warmUp];
        state.counters["resident_after_all_MB"] = resident.back();
        // With 60 samples and index 5 the growth is spread over 54 steps, so 5.4 MB more gives 0.1
        // MB per step. If the last sample is itself the reference, the divisor is held at 1 and
        // the growth is 0.
        state.counters["growth_per_step_after_warm_up_MB"] =
            (resident.back() - resident[warmUp]) / qMax(1.0, double(resident.size() - 1 - warmUp));
        state.counters["peak_MB"] = road.peakMb();
    }
}
// One iteration is fixed because it is already the whole run, and a second would start from a
// dashboard that is warm.
BENCHMARK(BM_DashboardRoad)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

// Values the caller has already set for these variables are kept. They are set before the
// application object exists, since Qt reads its platform then, and the dashboard inherits them as
// a child process.
int main(int argc, char **argv)
{
    ::setenv("TALVEX_BINARY_DIR", TALVEX_BINARY_DIR_DEFAULT, 0);
    ::setenv("TALVEX_SOURCE_DIR", TALVEX_SOURCE_DIR_DEFAULT, 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    TestEnvironment::isolate();
    QGuiApplication application(argc, argv);
    Road road;
    g_road = &road;
    int result = 1;
    if (road.setUp()) {
        runBenchmarks(argc, argv);
        result = 0;
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(road.error()));
    }
    // Also runs after a failed setUp, which may have left the scheduler or the dashboard running.
    road.tearDown();
    return result;
}
