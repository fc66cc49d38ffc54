// The running dashboard keeps working as peers come and go: hundreds of
// clients of each of its per-user servers that close at once, send garbage
// or send nothing, and bursts of print jobs through the CUPS backend. After
// each round the dashboard's file descriptors and threads come back to
// where they were, no converter is left running and no spool or temporary
// file is left behind, and the server still serves all of its client slots.
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/networking/socket.h"

#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/dashboardprogram.h"
#include "tests/dashboard/serverslots.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/artefactdir.h"
#include "tests/support/childprocess.h"
#include "tests/support/commandpeer.h"
#include "tests/support/eventually.h"
#include "tests/support/privatecupsd.h"
#include "tests/support/processreadings.h"
#include "tests/support/shopmachine.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTransform>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <poll.h>
#include <random>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using DashboardProgram::addGalvo;
using ProcessReadings::entriesOf;
using ProcessReadings::residentKiB;
using ServerSlots::connectTo;
using ServerSlots::expectAllSlotsFree;

using IntakeTest::binary;
using IntakeTest::printDataFrame;
using IntakeTest::sql;

struct Counts
{
    int fds = 0;
    int threads = 0;
    bool operator<=(const Counts &o) const { return fds <= o.fds && threads <= o.threads; }
};

std::ostream &operator<<(std::ostream &out, const Counts &c)
{
    return out << c.fds << " descriptors, " << c.threads << " threads";
}

Counts countsOf(qint64 pid)
{
    return {entriesOf(QStringLiteral("/proc/%1/fd").arg(pid)), entriesOf(QStringLiteral("/proc/%1/task").arg(pid))};
}

// The processes whose parent is the given one.
QList<qint64> childrenOf(qint64 pid)
{
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toLongLong() == pid)
            found << entry.toLongLong();
    }
    return found;
}

// The lowest descriptor number the process has free: a new descriptor
// takes the lowest free number below the limit, so that a limit of this
// number leaves none.
int lowestFreeDescriptor(qint64 pid)
{
    QSet<int> used;
    for (const QString &entry : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(entry.toInt());
    int n = 0;
    while (used.contains(n))
        ++n;
    return n;
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

QString serverPath(const QString &baseName)
{
    return LocalSocketPath::fullPath(baseName + backendUserName());
}

// The kinds of clients a server meets from peers that fail or misbehave.
enum class Client { ClosesAtOnce, SendsGarbage, SendsHalfAFrame, SendsNothing, CutsItsJobShort, SendsAJobOfGarbage };


const char *nameOf(Client kind)
{
    switch (kind) {
    case Client::ClosesAtOnce:
        return "closes at once";
    case Client::SendsGarbage:
        return "sends garbage";
    case Client::SendsHalfAFrame:
        return "sends half a frame";
    case Client::SendsNothing:
        return "sends nothing";
    case Client::CutsItsJobShort:
        return "cuts its job short";
    case Client::SendsAJobOfGarbage:
        return "sends a job of garbage";
    }
    return "";
}

// A job of the job store for a small galvo of 4 inches: a rectangle of
// 0.5 x 0.25 inches an inch from the field's corner, cut by one vector pass.
int storeGalvoJob(const QString &name)
{
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" "
                                       "viewBox=\"0 0 384 384\"><pageSet><page x=\"0\" y=\"0\"><rect id=\"r1\" "
                                       "x=\"96\" y=\"96\" width=\"48\" height=\"24\" fill=\"none\" "
                                       "stroke=\"#000000\" stroke-width=\"1\"/></page></pageSet></svg>");
    const QString processes = QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                             "vectorSpeed=\"50\"><objects><processPage page=\"0\"><object "
                                             "id=\"r1\"/></processPage></objects></process></list>");
    return DashboardProgram::storeGalvoJob(name, 4, svg, processes);
}

// A job of the job store for the small galvo: sixteen black pictures of a
// quarter inch, side by side in a square of an inch an inch from the field's
// corner, engraved.
int storeGalvoPicturesJob(const QString &name)
{
    QImage black(24, 24, QImage::Format_RGB32);
    black.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    black.save(&buffer, "PNG");
    QString pictures;
    QString objects;
    for (int i = 0; i < 16; ++i) {
        pictures += QStringLiteral("<image id=\"p%1\" x=\"%2\" y=\"%3\" width=\"24\" height=\"24\" "
                                   "preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64,%4\"/>")
                        .arg(i)
                        .arg(96 + 24 * (i % 4))
                        .arg(96 + 24 * (i / 4))
                        .arg(QString::fromLatin1(png.toBase64()));
        objects += QStringLiteral("<object id=\"p%1\"/>").arg(i);
    }
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"384\" height=\"384\" "
                                       "viewBox=\"0 0 384 384\"><pageSet><page x=\"0\" y=\"0\">%1</page></pageSet></svg>")
                            .arg(pictures);
    const QString processes = QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\">"
                                             "<objects><processPage page=\"0\">%1</processPage></objects></process></list>")
                                  .arg(objects);
    QTemporaryFile script;
    if (!script.open())
        return 0;
    script.write(QStringLiteral("INSERT INTO JobData(JobData, OriginalJobData) VALUES (CAST('%1' AS BLOB), '');"
                                "INSERT INTO Settings(Name, ProcessSettings, GlobalSettings) VALUES ('', '%2', '');"
                                "INSERT INTO Jobs(Name, SettingsID, JobDataID, MachineTypeAtLastSave, "
                                "TableSizeAtLastSave, Version, DeleteAfterPrint) VALUES ('%3', (SELECT MAX(ID) FROM "
                                "Settings), (SELECT MAX(ID) FROM JobData), 24, '%4', '3.0.0.0', 0);"
                                "SELECT MAX(ID) FROM Jobs;")
                     .arg(svg, processes, name, Table::realListToXmlString({4, 4}))
                     .toUtf8());
    script.close();
    return sql(QStringLiteral(".read '%1'").arg(script.fileName())).toInt();
}

class DashboardResources : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startDashboard();
        for (const char *name : {"TalvexLaser", "TalvexDriver", "TalvexDashboardService", "TalvexProcess"})
            ASSERT_EVENTUALLY(QFileInfo::exists(serverPath(QLatin1String(name))), 60000) << output().right(3000).toStdString();
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs")) != QString(), 60000);
    }

    // With `softLimit`, it starts under that limit of descriptors (set by
    // prlimit, which then runs it in its place).
    void startDashboard(int softLimit = 0)
    {
        ASSERT_TRUE(temporary.isValid() && logFolder.isValid());
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        // Whatever the dashboard and its converters leave in the temporary
        // folder is found there.
        env.insert(QStringLiteral("TMPDIR"), temporary.path());
        dashboard.setProcessEnvironment(env);
        // Into a file: a pipe that this test reads only now and then would
        // hold the dashboard up whenever it is full.
        dashboard.setProcessChannelMode(QProcess::MergedChannels);
        dashboard.setStandardOutputFile(logFolder.filePath(QStringLiteral("dashboard.log")), QIODevice::Append);
        dashboard.setWorkingDirectory(binary(QStringLiteral("dashboard")));
        const QString program = binary(QStringLiteral("dashboard/TalvexDashboard"));
        if (softLimit > 0)
            ChildProcesses::start(dashboard, QStringLiteral("prlimit"), {QStringLiteral("--nofile=%1:").arg(softLimit), QStringLiteral("--"),
                                                        program, QStringLiteral("--ignore-opengl")});
        else
            ChildProcesses::start(dashboard, program, {QStringLiteral("--ignore-opengl")});
        ASSERT_TRUE(dashboard.waitForStarted(30000));
    }

    void TearDown() override
    {
        if (HasFailure())
            keepDashboardState();
        if (dashboard.state() != QProcess::NotRunning) {
            dashboard.terminate();
            dashboard.waitForFinished(30000);
        }
    }

    // A failed case keeps the dashboard's whole log, with the programs it
    // had running then (a converter, or none) and the threads' states, for
    // a look afterwards: the failure message holds only its end.
    void keepDashboardState()
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString base = testArtefactDir(QStringLiteral("dashboard-resources")) + QLatin1Char('/')
                             + QLatin1String(info->test_suite_name()) + QLatin1Char('.') + QLatin1String(info->name());
        QFile::remove(base + QStringLiteral(".log"));
        QFile::copy(logFolder.filePath(QStringLiteral("dashboard.log")), base + QStringLiteral(".log"));
        QFile state(base + QStringLiteral(".state.txt"));
        if (!state.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        const QString self = QString::number(pid());
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // pid (name) state ppid ...
            const QByteArray line = stat.readAll();
            const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (after.size() < 2 || after[1] != self.toLatin1())
                continue;
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
            cmdline.open(QIODevice::ReadOnly);
            state.write("child " + entry.toLatin1() + " " + after[0] + ": " + cmdline.readAll().replace('\0', ' ') + "\n");
        }
        for (const QString &task : QDir(QStringLiteral("/proc/%1/task").arg(self)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(QStringLiteral("/proc/%1/task/%2/comm").arg(self, task));
            QFile wchan(QStringLiteral("/proc/%1/task/%2/wchan").arg(self, task));
            QFile stat(QStringLiteral("/proc/%1/task/%2/stat").arg(self, task));
            comm.open(QIODevice::ReadOnly);
            wchan.open(QIODevice::ReadOnly);
            stat.open(QIODevice::ReadOnly);
            const QByteArray line = stat.readAll();
            state.write("thread " + task.toLatin1() + " " + comm.readAll().trimmed() + " "
                        + line.mid(line.lastIndexOf(')') + 2, 1) + " " + wchan.readAll() + "\n");
        }
        state.write("open descriptors: " + QByteArray::number(QDir(QStringLiteral("/proc/%1/fd").arg(self)).count())
                    + "\n");
    }

    QByteArray output() const
    {
        QFile f(logFolder.filePath(QStringLiteral("dashboard.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    qint64 pid() const { return dashboard.processId(); }

    // The counts once they have held still for three seconds.
    Counts settledCounts()
    {
        Counts last = countsOf(pid());
        int same = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QTest::qWait(1000);
                const Counts now = countsOf(pid());
                same = now.fds == last.fds && now.threads == last.threads ? same + 1 : 0;
                last = now;
                return same == 3;
            },
            120000));
        return last;
    }

    // `count` clients of one kind, at most ten at once.
    void runClients(const QString &path, Client kind, int count)
    {
        std::vector<int> open;
        auto closeAll = [&] {
            for (int fd : open)
                ::close(fd);
            open.clear();
        };
        for (int i = 0; i < count; ++i) {
            const int fd = connectTo(path);
            ASSERT_GE(fd, 0) << path.toStdString() << ", client " << i << " that " << nameOf(kind) << ": "
                             << std::strerror(errno);
            switch (kind) {
            case Client::ClosesAtOnce:
                ::close(fd);
                continue;
            case Client::SendsGarbage: {
                QByteArray bytes(int(random() % 200) + 1, Qt::Uninitialized);
                for (char &b : bytes)
                    b = char(random());
                ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
                ::close(fd);
                continue;
            }
            case Client::SendsHalfAFrame: {
                // A length prefix of a frame of 64 bytes, and 20 of them.
                QByteArray frame(8, '\0');
                frame[0] = 64;
                frame[7] = 0;
                frame += QByteArray(20, 'x');
                ::send(fd, frame.constData(), size_t(frame.size()), MSG_NOSIGNAL);
                open.push_back(fd);
                break;
            }
            case Client::SendsNothing:
                open.push_back(fd);
                break;
            case Client::CutsItsJobShort:
            case Client::SendsAJobOfGarbage: {
                QByteArray bytes = printDataFrame("PrintJobId", QByteArray::number(++jobs) + "-resources")
                    + printDataFrame("PrintData", "%!PS-Adobe-3.0\n%%Title: Cut short\n");
                if (kind == Client::SendsAJobOfGarbage) {
                    QByteArray junk(int(random() % 2000) + 1, Qt::Uninitialized);
                    for (char &b : junk)
                        b = char('A' + random() % 26); // no end byte among them
                    bytes = printDataFrame("PrintJobId", QByteArray::number(++jobs) + "-resources")
                        + printDataFrame("PrintData", junk) + printDataFrame("PrintData", "\x04");
                }
                ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL);
                if (kind == Client::SendsAJobOfGarbage) {
                    // As the backend does, the answer is awaited: a job
                    // taken is answered before it is converted; a refused
                    // connection is closed.
                    pollfd p{fd, POLLIN, 0};
                    char answer[256];
                    if (::poll(&p, 1, 30000) == 1 && ::recv(fd, answer, sizeof answer, 0) > 0)
                        ++answeredJobs;
                }
                ::close(fd);
                continue;
            }
            }
            if (open.size() == 10)
                closeAll();
        }
        closeAll();
    }

    // The CUPS backend started as CUPS runs it, its job written and its
    // input closed.
    std::unique_ptr<ChildProcess> startBackend(const QString &name, const QByteArray &postScript)
    {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
        auto p = std::make_unique<ChildProcess>();
        p->setProcessEnvironment(env);
        ChildProcesses::start(*p, binary(QStringLiteral("dashboard/cups-backend/talvex")), backendJobArguments(name));
        if (!p->waitForStarted(10000))
            return nullptr;
        p->write(postScript);
        p->closeWriteChannel();
        return p;
    }

    std::mt19937 random{20261220};
    int jobs = 0;
    int answeredJobs = 0; // jobs of garbage the dashboard took
    QTemporaryDir temporary;
    QTemporaryDir logFolder;
    ChildProcess dashboard;
};

} // namespace

// Rounds of 20, 100 and 300 clients of every kind on each server; the counts
// after every round are those of the idle dashboard.
TEST_F(DashboardResources, ServersTakeEveryClientAfterHundredsOfFailingOnes)
{
    const QStringList servers{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexDriver"),
                              QStringLiteral("TalvexDashboardService"), QStringLiteral("TalvexProcess")};
    const std::vector<Client> kinds{Client::ClosesAtOnce,   Client::SendsGarbage,    Client::SendsHalfAFrame,
                                    Client::SendsNothing,   Client::CutsItsJobShort, Client::SendsAJobOfGarbage};
    const QString spool = DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps");
    const Counts started = settledCounts();
    // A first round of everything, so that what is made once on first use
    // is in the counts the later rounds are held to.
    for (const QString &server : servers) {
        for (Client kind : kinds)
            runClients(serverPath(server), kind, 12);
        expectAllSlotsFree(serverPath(server));
    }
    const Counts idle = settledCounts();
    std::cout << "idle dashboard: " << idle << " (at the start: " << started << ")" << std::endl;

    for (int rounds : {20, 100, 300}) {
        for (const QString &server : servers) {
            for (Client kind : kinds) {
                runClients(serverPath(server), kind, rounds);
                Counts now;
                ASSERT_EVENTUALLY((now = countsOf(pid())) <= idle && childrenOf(pid()).isEmpty()
                                      && filesUnder(spool).isEmpty() && filesUnder(temporary.path()).isEmpty(),
                                  120000)
                    << server.toStdString() << ", " << rounds << " clients that " << nameOf(kind) << ": " << now
                    << " (idle: " << idle << "); converters " << childrenOf(pid()).size() << "; spool "
                    << filesUnder(spool).join(' ').toStdString() << "; temporary "
                    << filesUnder(temporary.path()).join(' ').toStdString();
                std::cout << server.toStdString() << ", " << rounds << " clients that " << nameOf(kind) << ": "
                          << now << ", " << residentKiB(pid()) << " KiB resident" << std::endl;
            }
            expectAllSlotsFree(serverPath(server));
        }
    }
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    // The jobs of garbage taken were converted, each failure told to the
    // operator.
    EXPECT_GT(answeredJobs, 400);
    EXPECT_GE(output().count("The print data is not PostScript."), answeredJobs);

    // And a real job still comes in.
    const BackendRun run = runBackend(backendJobArguments(QStringLiteral("After the clients")),
                                      "%!PS-Adobe-3.0\n%%Title: After the clients\n%%EndComments\n"
                                      "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n");
    EXPECT_EQ(run.code, kBackendOk) << run.err.toStdString();
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'After the clients'")) == "1",
                      120000);
    EXPECT_FALSE(output().contains("Crash"));
}

// Bursts of clients on every server at once, met back to back while the
// dashboard has only a few file descriptors left (its limit lowered to what it has open and
// a few more): the connections and the threads that serve them take the
// last ones, and some cannot be accepted at all. Then the clients go and
// the limit is what it was: the dashboard still runs, each server serves its
// ten slots again, and a job comes in.
TEST_F(DashboardResources, BurstsOfClientsMetShortOfDescriptorsLeaveEveryServerServing)
{
    const QStringList servers{QStringLiteral("TalvexLaser"), QStringLiteral("TalvexDriver"),
                              QStringLiteral("TalvexDashboardService"), QStringLiteral("TalvexProcess")};
    settledCounts();
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    const QByteArray jobStart = printDataFrame("PrintJobId", "burst") + printDataFrame("PrintData", "%!PS-Adobe-3.0\n");
    for (int spare : {0, 4, 8, 10, 12, 14, 16, 18, 20, 24, 28}) {
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(countsOf(pid()).fds + spare);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
        std::vector<int> held;
        // They wait in the backlogs while the dashboard is held, and it
        // meets them back to back, as a busy dashboard does.
        ::kill(pid_t(pid()), SIGSTOP);
        for (int i = 0; i < 40; ++i) {
            for (const QString &server : servers) {
                const int fd = connectTo(serverPath(server));
                if (fd < 0)
                    continue; // not listening at the moment
                if (server == servers.first())
                    ::send(fd, jobStart.constData(), size_t(jobStart.size()), MSG_NOSIGNAL);
                held.push_back(fd);
            }
        }
        ::kill(pid_t(pid()), SIGCONT);
        // The dashboard meets them with the descriptors it has.
        QTest::qWait(1000);
        for (int fd : held)
            ::close(fd);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(dashboard.state(), QProcess::Running)
            << spare << " descriptors spare: " << output().right(3000).toStdString();
        for (const QString &server : servers)
            expectAllSlotsFree(serverPath(server));
        const QByteArray log = output();
        std::cout << spare << " descriptors spare: " << held.size() << " clients connected, "
                  << log.count("no file descriptor left") << " refused for want of descriptors, "
                  << log.count("stopped listening") << " servers listening again (so far)" << std::endl;
    }
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    const BackendRun run = runBackend(backendJobArguments(QStringLiteral("After the burst")),
                                      "%!PS-Adobe-3.0\n%%Title: After the burst\n%%EndComments\n"
                                      "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n");
    EXPECT_EQ(run.code, kBackendOk) << run.err.toStdString();
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'After the burst'")) == "1",
                      120000)
        << "backend: " << run.code << " " << run.err.right(2000).toStdString() << "\ndashboard: "
        << output().right(6000).toStdString();
}

// A job that comes while the dashboard has only the few descriptors left
// that its servers need to take a client and start the thread that serves
// it: the job is not spooled into them (a burst of spool files, opened on the
// intake's thread between a server's count and its new thread's wakeup, left
// that thread none, and GLib ended the program). Its sender is told that it
// was not taken, and the job sent again once there are descriptors comes in.
TEST_F(DashboardResources, AJobMetWithOnlyTheServersDescriptorsLeftIsNotTakenAndComesInWhenSentAgain)
{
    const QString spool = DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps");
    const QByteArray postScript = "%!PS-Adobe-3.0\n%%Title: Met short\n%%EndComments\n"
                                  "newpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n";
    settledCounts();
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    // Seven free numbers below the limit (those above it stay open): the
    // connection and its thread's wakeup take two of them.
    QSet<int> used;
    for (const QString &entry :
         QDir(QStringLiteral("/proc/%1/fd").arg(pid())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        used.insert(entry.toInt());
    int limit = 0;
    for (int free = 0; free < 7; ++limit)
        free += used.contains(limit) ? 0 : 1;
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(limit);
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
    const BackendRun shortRun = runBackend(backendJobArguments(QStringLiteral("Met short")), postScript);
    const QStringList spooledMeanwhile = filesUnder(spool);
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    EXPECT_EQ(shortRun.code, kBackendRetry) << shortRun.err.toStdString();
    EXPECT_TRUE(shortRun.err.contains("did not take the job")) << shortRun.err.toStdString();
    EXPECT_TRUE(spooledMeanwhile.isEmpty()) << spooledMeanwhile.join(' ').toStdString();

    const BackendRun again = runBackend(backendJobArguments(QStringLiteral("Met short")), postScript);
    EXPECT_EQ(again.code, kBackendOk) << again.err.toStdString();
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs WHERE Name = 'Met short'")) == "1", 120000)
        << output().right(3000).toStdString();
}

// Jobs through the CUPS backend that connect while the dashboard has no
// descriptor left at all (its limit below what it has open): they wait in
// the queue of the listening socket, and once the limit is what it was each
// is taken, told taken and stored once, with no backend left hanging. The
// operator is told of the shortage while the prints wait, once for all the
// clients held back on every server (it was only logged).
TEST_F(DashboardResources, JobsSentWhileNoDescriptorIsLeftComeInOnceThereAreSome)
{
    settledCounts();
    const int logged = output().size();
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(countsOf(pid()).fds - 4);
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
    std::vector<std::unique_ptr<ChildProcess>> backends;
    QStringList names;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("Held back %1").arg(i);
        names << name;
        backends.push_back(std::make_unique<ChildProcess>());
        ChildProcess &p = *backends.back();
        p.setProcessEnvironment(env);
        ChildProcesses::start(p, binary(QStringLiteral("dashboard/cups-backend/talvex")), backendJobArguments(name));
        ASSERT_TRUE(p.waitForStarted(10000));
        p.write("%!PS-Adobe-3.0\n%%Title: " + name.toUtf8()
                + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n");
        p.closeWriteChannel();
    }
    // Other programs wait on the other servers meanwhile.
    std::vector<int> held;
    for (const char *name : {"TalvexDriver", "TalvexDashboardService", "TalvexDriver"})
        held.push_back(connectTo(serverPath(QLatin1String(name))));
    // Each backend has connected and sent its job by now, into a queue the
    // dashboard cannot take from.
    QTest::qWait(2000);
    const char *told = "Warning message recieved: Warning The Dashboard has run out of open files.";
    ASSERT_EVENTUALLY(output().mid(logged).contains(told), 60000) << output().mid(logged).right(3000).toStdString();
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
    for (size_t i = 0; i < backends.size(); ++i) {
        ChildProcess &p = *backends[i];
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 90000))
            << names[int(i)].toStdString();
        EXPECT_EQ(p.exitCode(), kBackendOk) << names[int(i)].toStdString() << "\n"
                                            << p.readAllStandardError().toStdString();
    }
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(3000).toStdString();
    for (const QString &name : qAsConst(names))
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name "
                                             "FROM Jobs) WHERE Name = '%1'")
                                  .arg(name))
                              == "1",
                          120000)
            << name.toStdString() << "\n" << output().right(3000).toStdString();
    for (int fd : held)
        if (fd >= 0)
            ::close(fd);
    EXPECT_EQ(output().mid(logged).count(told), 1) << output().mid(logged).right(3000).toStdString();
}

// Rounds of jobs through the CUPS backend while the dashboard's descriptor
// limit is lowered to leave it none (or a few less, or a few more) and
// raised again: once as the jobs connect, and once more right after they
// were taken, while the dashboard converts them, its new-job dialog reads
// each one's drawing and each makes way for the next with a save, all on
// threads of their own (one that starts without a descriptor for its
// wakeup ended the program). The dashboard lives through every round, each
// job is stored once and its drawing was shown, and a print asked for
// afterwards reaches its machine whole.
TEST_F(DashboardResources, RoundsOfJobsMetShortOfDescriptorsAreEachStoredOnceAndPrintingGoesOn)
{
    ShopMachine galvo("127.0.0.160", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.160 at the machines' port 515";
    settledCounts();
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    const auto lower = [&](int spare) {
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(qMax(8, lowestFreeDescriptor(pid()) + spare));
        return ::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr) == 0;
    };
    const auto raise = [&] { return ::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr) == 0; };
    QStringList names;
    int resent = 0;
    for (int spare : {-4, 0, 1, 2, 3, 4, 6, 8, 12, 16}) {
        SCOPED_TRACE(spare);
        ASSERT_TRUE(lower(spare)) << std::strerror(errno);
        struct Sent
        {
            QString name;
            QByteArray postScript;
            std::unique_ptr<ChildProcess> backend;
        };
        std::vector<Sent> round;
        for (int i = 0; i < 3; ++i) {
            Sent job;
            job.name = QStringLiteral("Short round %1 job %2").arg(spare).arg(i);
            job.postScript = "%!PS-Adobe-3.0\n%%Title: " + job.name.toUtf8() + "\n%%EndComments\n";
            for (int line = 0; line <= i + 2; ++line)
                job.postScript += QByteArray::number(72 + 30 * line) + " 100 moveto 0 400 rlineto 1 setlinewidth stroke\n";
            job.postScript += "showpage\n%%EOF\n";
            job.backend = startBackend(job.name, job.postScript);
            ASSERT_TRUE(job.backend) << job.name.toStdString();
            names << job.name;
            round.push_back(std::move(job));
        }
        QTest::qWait(2000);
        ASSERT_TRUE(raise()) << std::strerror(errno);
        // A job the dashboard could not take (its connection accepted with
        // no descriptor left to serve it) is sent again, as CUPS does.
        for (Sent &job : round) {
            for (int attempt = 0; attempt < 2; ++attempt) {
                ChildProcess &p = *job.backend;
                ASSERT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 90000))
                    << job.name.toStdString();
                if ((p.exitCode() != kBackendRetry && p.exitCode() != kBackendRetryCurrent) || attempt == 1) {
                    EXPECT_EQ(p.exitCode(), kBackendOk) << job.name.toStdString() << "\n"
                                                        << p.readAllStandardError().toStdString();
                    break;
                }
                ++resent;
                job.backend = startBackend(job.name, job.postScript);
                ASSERT_TRUE(job.backend) << job.name.toStdString();
            }
        }
        // Taken, and now converted, shown and making way for each other.
        ASSERT_TRUE(lower(spare)) << std::strerror(errno);
        QTest::qWait(3000);
        ASSERT_TRUE(raise()) << std::strerror(errno);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(4000).toStdString();
    }
    const auto storedOnce = [&](const QString &name) {
        return sql(QStringLiteral("SELECT COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name FROM Jobs) "
                                  "WHERE Name = '%1'")
                       .arg(name))
               == "1";
    };
    (void)QTest::qWaitFor([&] { return storedOnce(names.back()); }, 180000);
    const QByteArray log = output();
    std::cout << "[figures] jobs sent short of descriptors: " << names.size() << ", sent again " << resent
              << ", drawings shown " << log.count("Loaded svg file for print preview.")
              << ", thread starts that waited " << log.count("Too few file descriptors left to start")
              << " (drawing readers " << log.count("Too few file descriptors left to start the drawing reader")
              << ", save writers " << log.count("Too few file descriptors left to start the writer of a save")
              << ")" << std::endl;
    for (const QString &name : qAsConst(names))
        ASSERT_EVENTUALLY(storedOnce(name), 180000) << name.toStdString() << "\n" << output().right(4000).toStdString();
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(4000).toStdString();
    // Each job was on show in the new-job dialog, its drawing read, before
    // it made way (the last one is still on show).
    EXPECT_GE(output().count("Loaded svg file for print preview."), names.size()) << output().right(4000).toStdString();

    // A print asked for by the job manager's link reaches the galvo whole.
    const int machine = addGalvo(QStringLiteral("127.0.0.160"));
    const int job = storeGalvoJob(QStringLiteral("After the short rounds"));
    ASSERT_GT(machine, 0);
    ASSERT_GT(job, 0);
    CommandPeer jm(QStringLiteral("TalvexDriver") + backendUserName());
    ASSERT_TRUE(jm.isConnected());
    jm.send(19); // the machine list changed
    QTest::qWait(2000);
    jm.send(8, {job, machine, QVariant::fromValue(QTransform())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !galvo.jobs().empty(); }, 90000)) << output().right(4000).toStdString();
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(galvo.jobs().front().data));
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=After the short rounds"))).size(), 1)
        << d.pjl.join(QLatin1Char('\n')).toStdString();
    ASSERT_FALSE(d.strokes.empty());
    // The rectangle of 0.5 x 0.25 inches, as drawn.
    QRectF cut;
    for (const QPolygonF &stroke : d.strokes)
        cut |= stroke.boundingRect();
    EXPECT_NEAR(cut.width(), 0.5, 0.02);
    EXPECT_NEAR(cut.height(), 0.25, 0.02);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
    EXPECT_FALSE(output().contains("Crash"));
}

// The job manager tells of a changed machine list while the dashboard has
// no file descriptor left (and then a few): the dashboard makes its list
// anew, each machine with its link on a thread of its own, whose start
// without a descriptor for its wakeup ended the program (also when a few
// were left, but fewer than the links starting together took). The dashboard
// lives through it, and once the limit is what it was a job printed to the
// machine added reaches it whole.
TEST_F(DashboardResources, AMachineListChangedShortOfDescriptorsIsTakenUpAndPrintsReachItsMachine)
{
    ShopMachine galvo("127.0.0.161", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.161 at the machines' port 515";
    CommandPeer jm(QStringLiteral("TalvexDriver") + backendUserName());
    ASSERT_TRUE(jm.isConnected());
    settledCounts();
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    // Several machines: their links start together when the list is made
    // anew, each finding the same spare descriptors before any has run.
    for (int other = 0; other < 3; ++other)
        ASSERT_GT(addGalvo(QStringLiteral("127.0.0.161")), 0);
    int machine = 0;
    for (int spare : {0, 1, 3, 5}) {
        SCOPED_TRACE(spare);
        machine = addGalvo(QStringLiteral("127.0.0.161"));
        ASSERT_GT(machine, 0);
        // None left as the list is made anew, so every link waits; then a
        // few, which the waiting links all find at their next try.
        rlimit lowered = saved;
        const int lowest = lowestFreeDescriptor(pid());
        lowered.rlim_cur = rlim_t(lowest);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
        jm.send(19); // the machine list changed
        QTest::qWait(1000);
        lowered.rlim_cur = rlim_t(lowest + spare);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
        QTest::qWait(2000);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
        // Every waiting link starts with the limit as it was, and its thread
        // is up before the next round takes the descriptors away again (a
        // thread started just then would find none for its wakeup: the
        // limit lowered from outside, which no start can foresee).
        // (A wait given up for a link made anew meanwhile is not told: the
        // counts then stay apart, and the round goes on after a while.)
        (void)QTest::qWaitFor(
            [&] {
                const QByteArray log = output();
                return log.count("Too few file descriptors left to start the link of machine")
                       == log.count("File descriptors are there again; starting the link of machine");
            },
            15000);
        // And the threads of the links started are all up (a loaded machine
        // can take a while to start them) before the next round lowers the
        // limit again: the dashboard's thread count stays the same a while.
        int threads = countsOf(pid()).threads, same = 0;
        (void)QTest::qWaitFor(
            [&] {
                QTest::qWait(500);
                const int now = countsOf(pid()).threads;
                same = now == threads ? same + 1 : 0;
                threads = now;
                return same == 3;
            },
            20000);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(4000).toStdString();
    }
    EXPECT_TRUE(output().contains("Too few file descriptors left to start the link of machine Small galvo"))
        << output().right(4000).toStdString();
    const int job = storeGalvoJob(QStringLiteral("After the machine list changed"));
    ASSERT_GT(job, 0);
    QTest::qWait(1000);
    jm.send(8, {job, machine, QVariant::fromValue(QTransform())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !galvo.jobs().empty(); }, 90000)) << output().right(4000).toStdString();
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(galvo.jobs().front().data));
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=After the machine list changed"))).size(), 1)
        << d.pjl.join(QLatin1Char('\n')).toStdString();
    QRectF cut;
    for (const QPolygonF &stroke : d.strokes)
        cut |= stroke.boundingRect();
    EXPECT_NEAR(cut.width(), 0.5, 0.02);
    EXPECT_NEAR(cut.height(), 0.25, 0.02);
    EXPECT_EQ(dashboard.state(), QProcess::Running);
    EXPECT_FALSE(output().contains("Crash"));
}

namespace {

// The dashboard started by the test itself.
class DashboardStartResources : public DashboardResources
{
protected:
    void SetUp() override {}
};

} // namespace

// The dashboard started with few file descriptors to spare (its limit a
// little above what the system's loader and its first steps take), raised
// from outside a few seconds later: at the step of its start where it runs
// short it waits (its platform, its databases, its threads and its servers
// each take descriptors, and a thread whose event loop finds none for its
// wakeup ended the program), and once the limit is raised it comes up whole:
// its servers listen and a job sent through the CUPS backend is stored once.
TEST_F(DashboardStartResources, AStartShortOfDescriptorsWaitsAndComesUpOnceThereAreSome)
{
    for (int limit : {16, 32, 48, 64}) {
        SCOPED_TRACE(limit);
        const int logged = output().size();
        startDashboard(limit);
        QTest::qWait(4000);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().mid(logged).right(4000).toStdString();
        const QByteArray beforeRaised = output().mid(logged);
        rlimit saved{};
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
        rlimit raised = saved;
        raised.rlim_cur = saved.rlim_max;
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &raised, nullptr), 0) << std::strerror(errno);
        for (const char *name : {"TalvexLaser", "TalvexDriver", "TalvexDashboardService", "TalvexProcess"})
            ASSERT_EVENTUALLY(QFileInfo::exists(serverPath(QLatin1String(name))) || dashboard.state() != QProcess::Running,
                              90000)
                << name << "\n" << output().mid(logged).right(4000).toStdString();
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().mid(logged).right(4000).toStdString();
        std::cout << "[figures] dashboard started under a limit of " << limit << ": waits logged "
                  << beforeRaised.count("Too few file descriptors left to") << std::endl;
        const QString name = QStringLiteral("After a short start %1").arg(limit);
        const BackendRun run = runBackend(backendJobArguments(name),
                                          "%!PS-Adobe-3.0\n%%Title: " + name.toUtf8()
                                              + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n");
        EXPECT_EQ(run.code, kBackendOk) << run.err.toStdString();
        ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name "
                                             "FROM Jobs) WHERE Name = '%1'")
                                  .arg(name))
                              == "1",
                          120000)
            << output().mid(logged).right(4000).toStdString();
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000));
        EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit) << output().mid(logged).right(4000).toStdString();
    }
}

// SIGTERM (a logout, a restart) while the start waits for descriptors that
// only a raised limit would give: the wait ended only with the limit raised,
// so the program went on waiting, never ending. It ends now at once, as
// after its own quit, at whatever step it waited.
TEST_F(DashboardStartResources, ATerminationWhileTheStartWaitsForDescriptorsEndsTheProgram)
{
    for (int limit : {16, 48}) {
        SCOPED_TRACE(limit);
        const int logged = output().size();
        startDashboard(limit);
        ASSERT_EVENTUALLY(output().mid(logged).contains("Too few file descriptors left to go on with the start")
                              || dashboard.state() != QProcess::Running,
                          60000)
            << output().mid(logged).right(4000).toStdString();
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().mid(logged).right(4000).toStdString();
        dashboard.terminate();
        ASSERT_TRUE(dashboard.waitForFinished(60000)) << output().mid(logged).right(4000).toStdString();
        const QByteArray run = output().mid(logged);
        EXPECT_EQ(dashboard.exitStatus(), QProcess::NormalExit) << run.right(4000).toStdString();
        EXPECT_EQ(dashboard.exitCode(), 0) << run.right(4000).toStdString();
        EXPECT_TRUE(run.contains("the start ends")) << run.right(4000).toStdString();
        EXPECT_TRUE(run.contains("End Program 0")) << run.right(4000).toStdString();
        EXPECT_FALSE(run.contains("Crash")) << run.right(4000).toStdString();
    }
}

// A job of many pictures printed while the dashboard has only a few file
// descriptors left: the print's thread may start, and the check of its
// pictures, side by side on threads of the global pool, made a thread that
// found no descriptor for its wakeup and ended the program. The pictures are
// then checked one after the other, and the job reaches its machine whole
// (or, where its sending could not start in time, the operator is told so,
// and printed again it does).
TEST_F(DashboardResources, APrintOfManyPicturesMadeShortOfDescriptorsReachesItsMachineWhole)
{
    ShopMachine galvo("127.0.0.163", 515, false);
    if (galvo.port() == 0)
        GTEST_SKIP() << "cannot listen on 127.0.0.163 at the machines' port 515";
    CommandPeer jm(QStringLiteral("TalvexDriver") + backendUserName());
    ASSERT_TRUE(jm.isConnected());
    const int machine = addGalvo(QStringLiteral("127.0.0.163"));
    ASSERT_GT(machine, 0);
    jm.send(19); // the machine list changed
    settledCounts();
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    size_t printed = 0;
    int resent = 0;
    for (int spare : {4, 6, 8}) {
        SCOPED_TRACE(spare);
        const QString name = QStringLiteral("Pictures %1").arg(spare);
        const int job = storeGalvoPicturesJob(name);
        ASSERT_GT(job, 0);
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(lowestFreeDescriptor(pid()) + spare);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
        const int toldBefore = output().count("was not sent");
        jm.send(8, {job, machine, QVariant::fromValue(QTransform())});
        QTest::qWait(4000);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(4000).toStdString();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return galvo.jobs().size() > printed || output().count("was not sent") > toldBefore; }, 90000))
            << output().right(4000).toStdString();
        if (galvo.jobs().size() == printed) {
            // Its sending could not be started in time, and the operator
            // was told so: printed again, it reaches the machine.
            ++resent;
            jm.send(8, {job, machine, QVariant::fromValue(QTransform())});
            ASSERT_TRUE(QTest::qWaitFor([&] { return galvo.jobs().size() > printed; }, 90000))
                << output().right(4000).toStdString();
        }
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(galvo.jobs().back().data));
        ++printed;
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=%1").arg(name))).size(), 1)
            << d.pjl.join(QLatin1Char('\n')).toStdString();
        // Every picture is engraved: what the machine is given covers the
        // square of an inch that the sixteen make.
        QRectF covered;
        for (const QPolygonF &stroke : d.strokes)
            covered |= stroke.boundingRect();
        if (covered.isEmpty() && d.resolution > 0) {
            const QRect box = PrintFileDecoder::rasterInk(d.rows).box;
            covered = QRectF(box.x() / double(d.resolution), box.y() / double(d.resolution),
                             box.width() / double(d.resolution), box.height() / double(d.resolution));
        }
        EXPECT_NEAR(covered.width(), 1.0, 0.05);
        EXPECT_NEAR(covered.height(), 1.0, 0.05);
    }
    std::cout << "[figures] picture checks one after the other for want of descriptors: "
              << output().count("checked one after the other") << ", prints told not sent and printed again "
              << resent << std::endl;
    EXPECT_EQ(dashboard.state(), QProcess::Running);
    EXPECT_FALSE(output().contains("Crash"));
}

// Whole jobs on the print-data server, met back to back while the dashboard
// has only a few file descriptors left: a job taken is converted on a thread
// of its own, whose start (its event loop's wakeup) takes a descriptor too.
// The dashboard keeps running, and once the limit is what it was, every job
// it told its sender it took is stored once.
TEST_F(DashboardResources, WholeJobsTakenShortOfDescriptorsAreStoredOnceThereAreSome)
{
    settledCounts();
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    QStringList told;
    int sent = 0;
    for (int spare : {2, 4, 6, 8, 10, 12, 16}) {
        rlimit lowered = saved;
        lowered.rlim_cur = rlim_t(countsOf(pid()).fds + spare);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
        std::vector<int> held;
        QStringList tokens;
        ::kill(pid_t(pid()), SIGSTOP);
        for (int i = 0; i < 6; ++i) {
            const int fd = connectTo(serverPath(QStringLiteral("TalvexLaser")));
            if (fd < 0)
                continue;
            const QString token = QStringLiteral("short-%1-%2").arg(spare).arg(i);
            const QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + token.toUtf8()
                                  + "\n%%EndComments\nnewpath 72 72 moveto 144 144 lineto stroke showpage\n%%EOF\n";
            const QByteArray frames = printDataFrame("PrintJobId", token.toUtf8()) + printDataFrame("PrintData", ps)
                                      + printDataFrame("PrintData", QByteArray(1, '\x04'));
            ::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL);
            held.push_back(fd);
            tokens << token;
            ++sent;
        }
        ::kill(pid_t(pid()), SIGCONT);
        // What every connection hears (each hears every answer), until the
        // dashboard has met the jobs with the descriptors it has.
        QByteArray heard;
        (void)QTest::qWaitFor(
            [&] {
                for (const int fd : held) {
                    char buffer[4096];
                    for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
                        heard.append(buffer, int(n));
                }
                return false;
            },
            3000);
        for (const int fd : held)
            ::close(fd);
        ASSERT_EQ(::prlimit(pid_t(pid()), RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
        ASSERT_EQ(dashboard.state(), QProcess::Running)
            << spare << " descriptors spare: " << output().right(4000).toStdString();
        for (const QString &token : tokens) {
            if (heard.contains(Socket::buildFrame(QStringLiteral("PrintJobTaken"), token.toUtf8())))
                told << token;
        }
    }
    ASSERT_EQ(dashboard.state(), QProcess::Running) << output().right(4000).toStdString();
    std::cout << "[figures] whole jobs short of descriptors: sent " << sent << ", told taken " << told.size()
              << std::endl;
    for (const QString &token : qAsConst(told)) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return sql(QStringLiteral("SELECT COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name "
                                          "FROM Jobs) WHERE Name = '%1'")
                               .arg(token))
                       == "1";
            },
            120000))
            << token.toStdString() << "\n" << output().right(4000).toStdString();
    }
}

namespace {

QByteArray pageOfLines(const QString &title, int lines)
{
    QByteArray ps = "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n";
    for (int i = 0; i < lines; ++i)
        ps += QByteArray::number(72 + 20 * i) + " 100 moveto 0 500 rlineto 2 setlinewidth stroke\n";
    return ps + "showpage\n%%EOF\n";
}

} // namespace

class DashboardQueueResources : public DashboardResources
{
protected:
    void SetUp() override
    {
        cupsd.setEnvironment("XDG_RUNTIME_DIR",
                             QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toLocal8Bit());
        ASSERT_TRUE(cupsd.addBackend(QStringLiteral("talvex"), binary(QStringLiteral("dashboard/cups-backend/talvex"))));
        ASSERT_TRUE(cupsd.start()) << cupsd.error().toStdString();
        ASSERT_FALSE(cupsd.run(QStringLiteral("lpadmin"),
                               {QStringLiteral("-p"), QStringLiteral("TalvexLaser"), QStringLiteral("-E"),
                                QStringLiteral("-v"), QStringLiteral("talvex:/"), QStringLiteral("-m"),
                                QStringLiteral("drv:///sample.drv/generic.ppd")})
                         .isNull())
            << cupsd.error().toStdString();
        DashboardResources::SetUp();
    }

    void TearDown() override
    {
        DashboardResources::TearDown();
        cupsd.stop();
    }

    // Prints `count` jobs with lp at once and waits until every one is
    // stored; false when one was not.
    void burst(int count)
    {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("Burst job %1").arg(++printed);
            names << name;
            QFile f(jobs.filePath(QStringLiteral("job.ps")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(pageOfLines(name, 1 + printed % 5));
            f.close();
            ASSERT_FALSE(cupsd.run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("TalvexLaser"),
                                                          f.fileName()})
                             .isNull())
                << cupsd.error().toStdString();
        }
        const QString stored = QStringLiteral(
            "SELECT COUNT(*) FROM (SELECT Name FROM NewJobs UNION ALL SELECT Name FROM Jobs) WHERE Name LIKE 'Burst job %'");
        ASSERT_EVENTUALLY(sql(stored).toInt() == printed, 300000)
            << sql(stored).toStdString() << " of " << printed << " stored\n" << output().right(3000).toStdString();
    }

    PrivateCupsd cupsd;
    QTemporaryDir jobs;
    int printed = 0;
};

// Bursts of jobs printed with lp: once every job of a burst is stored, the
// spool folder and the temporary folder are empty, no converter runs, and
// the dashboard's descriptors, threads and data files are those after the
// first burst.
TEST_F(DashboardQueueResources, BurstsOfJobsLeaveNothingBehind)
{
    const QString spool = DatabaseNames::appDataDataFolder() + QStringLiteral("temp-ps");
    auto settled = [&](const Counts &level, Counts &now) {
        now = countsOf(pid());
        return now <= level && childrenOf(pid()).isEmpty() && filesUnder(spool).isEmpty()
            && filesUnder(temporary.path()).isEmpty();
    };
    // More jobs than the dashboard keeps copies of in its history folders.
    burst(12);
    Counts now;
    ASSERT_EVENTUALLY(settled(Counts{1 << 20, 1 << 20}, now), 60000)
        << "converters " << childrenOf(pid()).size() << "; spool " << filesUnder(spool).join(' ').toStdString()
        << "; temporary " << filesUnder(temporary.path()).join(' ').toStdString();
    const Counts level = settledCounts();
    const QString data = DatabaseNames::appDataDataFolder();
    const int files = int(filesUnder(data).size());
    std::cout << "after the first burst: " << level << ", " << files << " files, " << residentKiB(pid()) << " KiB resident" << std::endl;
    for (int count : {20, 20, 60}) {
        burst(count);
        ASSERT_EVENTUALLY(settled(level, now), 60000)
            << "after " << printed << " jobs: " << now << " (level " << level << "); converters "
            << childrenOf(pid()).size() << "; spool " << filesUnder(spool).join(' ').toStdString() << "; temporary "
            << filesUnder(temporary.path()).join(' ').toStdString();
        EXPECT_LE(filesUnder(data).size(), files) << filesUnder(data).join('\n').toStdString();
        std::cout << "after " << printed << " jobs: " << now << ", " << residentKiB(pid()) << " KiB resident"
                  << std::endl;
    }
    EXPECT_FALSE(output().contains("Crash"));
}
