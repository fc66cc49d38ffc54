// The real job manager's listener of camera-server announcements, on its own
// port, met from many processes at once: datagrams that are empty, of the
// greatest size, cut short, no text at all, thousands of lines, strangers'
// announcements that differ at every datagram, and the same while the job
// manager has no file descriptor left. The job manager and the test run in a
// network namespace of the test's own, so that the port is the program's
// real one and no other program on the machine hears the flood. The
// machine's own camera server (a listener of the test) is linked within
// moments all along, and once the flood is over the job manager holds no
// more threads, descriptors or memory than before it.
#include "common/utilities/networking/localserver.h"

#include "tests/support/eventually.h"
#include "tests/support/processreadings.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr quint16 kAnnouncementPort = 45454;
// The camera computer of the test, in the test's own network.
constexpr const char *kCameraAddress = "127.0.0.104";
constexpr const char *kSerial = "40";

// The calling thread (and the programs it starts) in a network of its own
// whose loopback is up; false with the reason when the system does not
// allow it.
bool enterOwnNetwork(std::string &why)
{
    if (::unshare(CLONE_NEWNET) != 0) {
        why = std::string("unshare(CLONE_NEWNET): ") + std::strerror(errno);
        return false;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    const bool up = fd >= 0 && ::ioctl(fd, SIOCGIFFLAGS, &request) == 0
                    && (request.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &request) == 0);
    if (!up)
        why = std::string("loopback not up: ") + std::strerror(errno);
    if (fd >= 0)
        ::close(fd);
    return up;
}

sockaddr_in addressOf(const char *host, quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, host, &address.sin_addr);
    return address;
}

QByteArray announcement(quint16 commandPort, quint16 imagePort, const QByteArray &serial)
{
    return "Talvex Camera Server\nVersion: 2.1\nCommand_Port: " + QByteArray::number(commandPort)
           + "\nImage_Port: " + QByteArray::number(imagePort) + "\nHostname:r7-" + serial + "\n";
}

// The camera server of the machine: a TCP listener at the camera address
// that announces itself on the listener's port, as the camera computer does.
class CameraComputer
{
public:
    CameraComputer()
    {
        m_listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in at = addressOf(kCameraAddress, 0);
        socklen_t length = sizeof at;
        if (::bind(m_listening, reinterpret_cast<sockaddr *>(&at), sizeof at) != 0 || ::listen(m_listening, 8) != 0
            || ::getsockname(m_listening, reinterpret_cast<sockaddr *>(&at), &length) != 0)
            return;
        m_port = ntohs(at.sin_port);
        m_announcer = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in from = addressOf(kCameraAddress, 0);
        ::bind(m_announcer, reinterpret_cast<const sockaddr *>(&from), sizeof from);
    }
    ~CameraComputer()
    {
        for (int fd : {m_listening, m_announcer})
            if (fd >= 0)
                ::close(fd);
    }
    bool isValid() const { return m_port != 0 && m_announcer >= 0; }

    // Announces itself twice a second until the job manager links to its
    // command port, within `ms`; the link is closed again at once (the job
    // manager links anew at a later announcement). The time it took, or -1.
    qint64 linkedWithin(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        const QByteArray text = announcement(m_port, m_port, kSerial);
        const sockaddr_in to = addressOf("127.0.0.1", kAnnouncementPort);
        while (timer.elapsed() < ms) {
            ::sendto(m_announcer, text.constData(), size_t(text.size()), 0, reinterpret_cast<const sockaddr *>(&to),
                     sizeof to);
            pollfd waiting{m_listening, POLLIN, 0};
            if (::poll(&waiting, 1, 500) == 1) {
                const int link = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
                if (link >= 0) {
                    ::close(link);
                    return timer.elapsed();
                }
            }
        }
        return -1;
    }

    // Announces itself until the job manager links (within `linkMs`), then
    // keeps the link for `holdMs`, announcing itself twice a second as a
    // linked camera server does. When it linked, and when the job manager
    // dropped the link (-1: it did not).
    struct Held
    {
        qint64 linkedAfter = -1;
        qint64 droppedAt = -1;
    };
    Held linkAndHold(int linkMs, int holdMs)
    {
        Held held;
        QElapsedTimer timer;
        timer.start();
        const QByteArray text = announcement(m_port, m_port, kSerial);
        const sockaddr_in to = addressOf("127.0.0.1", kAnnouncementPort);
        int link = -1;
        while (link < 0 ? timer.elapsed() < linkMs : timer.elapsed() < held.linkedAfter + holdMs) {
            ::sendto(m_announcer, text.constData(), size_t(text.size()), 0, reinterpret_cast<const sockaddr *>(&to),
                     sizeof to);
            pollfd waiting{link < 0 ? m_listening : link, POLLIN, 0};
            if (::poll(&waiting, 1, 500) != 1)
                continue;
            if (link < 0) {
                link = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
                if (link >= 0)
                    held.linkedAfter = timer.elapsed();
                continue;
            }
            char taken[4096];
            if (::recv(link, taken, sizeof taken, 0) <= 0) {
                held.droppedAt = timer.elapsed();
                break;
            }
        }
        if (link >= 0)
            ::close(link);
        return held;
    }

    // Takes and closes the links the job manager still makes from
    // announcements it heard, until none has come for a second.
    void settle()
    {
        QElapsedTimer timer;
        timer.start();
        pollfd waiting{m_listening, POLLIN, 0};
        while (timer.elapsed() < 20000 && ::poll(&waiting, 1, 1000) == 1) {
            const int link = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (link >= 0)
                ::close(link);
        }
    }

private:
    int m_listening = -1;
    int m_announcer = -1;
    quint16 m_port = 0;
};

// Processes of the test that send datagrams to the listener's port for
// `ms`, each of its own manner, and end by themselves.
class Flood
{
public:
    static constexpr int kManners = 7;

    // `processes` of every manner in turn, each sending at most `rate`
    // datagrams a second (a twentieth of that of the datagrams of 60 KiB and
    // more, which fill what the system keeps for the port by a few each).
    Flood(int processes, int ms, long rate) : Flood(allManners(processes), ms, rate) {}
    // One process for each of `manners`; with `rate` 0, as fast as it can.
    Flood(const std::vector<int> &manners, int ms, long rate)
    {
        for (int manner : manners) {
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(send(manner, ms, rate));
            if (child > 0)
                m_children.push_back(child);
        }
    }
    ~Flood() { wait(); }
    // The datagrams the processes sent (once they have ended).
    long wait()
    {
        for (pid_t child : m_children) {
            int status = 0;
            if (::waitpid(child, &status, 0) == child && WIFEXITED(status))
                m_sent += WEXITSTATUS(status) ? 1000L * WEXITSTATUS(status) : 0;
        }
        m_children.clear();
        return m_sent;
    }

    static constexpr int kLines = 4;
    static constexpr int kStrangers = 5;

private:
    static std::vector<int> allManners(int processes)
    {
        std::vector<int> manners;
        for (int i = 0; i < processes; ++i)
            manners.push_back(i % kManners);
        return manners;
    }

    // Only system calls between fork and _exit. The exit status tells the
    // thousands of datagrams sent (at most 255).
    static int send(int manner, int ms, long perSecond)
    {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const sockaddr_in to = addressOf("127.0.0.1", kAnnouncementPort);
        static char big[65507];
        std::memset(big, 'A', sizeof big);
        std::memcpy(big, "Talvex Camera Server\nHostname:r7-", 34);
        static char lines[60000];
        for (size_t i = 0; i + 8 <= sizeof lines; i += 8)
            std::memcpy(lines + i, "\nVersion", 8);
        std::memcpy(lines, "Talvex Camera Server", 20);
        timespec start{}, now{};
        ::clock_gettime(CLOCK_MONOTONIC, &start);
        long sent = 0;
        unsigned noise = unsigned(manner) * 2654435761u + 1;
        char text[160];
        for (long i = 0;; ++i) {
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            if ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 >= ms)
                break;
            const char *data = text;
            size_t size = 0;
            switch (manner) {
            case 0: // empty datagrams
                break;
            case 1: // the greatest datagram, the marker and a host name without end
                data = big;
                size = sizeof big;
                break;
            case 2: // cut short: the marker, then a part of an announcement
                size = size_t(std::snprintf(text, sizeof text, "Talvex Camera Server\nCommand_Port: %ld\nImage_P",
                                            i % 70000));
                size -= size_t(i % 20);
                break;
            case 3: // no text at all
                for (size_t b = 0; b < 150; ++b)
                    text[b] = char(noise = noise * 1103515245u + 12345u);
                size = 150 - size_t(i % 150);
                break;
            case kLines: // thousands of lines
                data = lines;
                size = sizeof lines;
                break;
            case kStrangers: // strangers, every one of another name and ports
                size = size_t(std::snprintf(text, sizeof text,
                                            "Talvex Camera Server\nVersion: %ld\nCommand_Port: %ld\nImage_Port: "
                                            "%ld\nHostname:r7-%ld\n",
                                            i, i % 65535 + 1, (i * 7) % 65535 + 1, 100000 + i));
                break;
            default: // the machine's name with a NUL inside, ports out of range, and service managers
                size = size_t(std::snprintf(text, sizeof text,
                                            "Talvex Camera Server\nCommand_Port: 99999999999\nImage_Port: -1\n"
                                            "Hostname:r7-%s%cjunk\nTalvex Oculon\nPort: %ld\n",
                                            kSerial, 0, i));
                break;
            }
            if (::sendto(fd, data, size, 0, reinterpret_cast<const sockaddr *>(&to), sizeof to) >= 0)
                ++sent;
            // Each a hundred at a time.
            const long rate = manner == 1 || manner == kLines ? perSecond / 20 : perSecond;
            if (perSecond > 0 && i % 100 == 99) {
                const long due = (i + 1) * 1000 / rate;
                const long passed = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
                if (due > passed) {
                    const timespec pause{0, (due - passed) * 1000000};
                    ::nanosleep(&pause, nullptr);
                }
            }
        }
        ::close(fd);
        return int(std::min<long>(sent / 1000, 255));
    }

    std::vector<pid_t> m_children;
    long m_sent = 0;
};

// What the kernel let go of, of the datagrams for the announcement port
// (the drops column of the sockets bound to it, IPv4 and IPv6, summed).
long kernelDrops()
{
    long drops = 0;
    const QByteArray port = ':' + QByteArray::number(kAnnouncementPort, 16).toUpper().rightJustified(4, '0');
    for (const char *name : {"/proc/net/udp", "/proc/net/udp6"}) {
        QFile table{QString::fromLatin1(name)};
        if (!table.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 12 && fields[1].endsWith(port))
                drops += fields.last().toLong();
        }
    }
    return drops;
}

// The UDP counters of the test's network (IPv4 and IPv6 summed): the
// datagrams given to sockets, and those let go because a socket's buffer was
// full (the rest of the errors are let go by the port's filter).
struct UdpCounters
{
    long delivered = 0;
    long errors = 0;
    long bufferFull = 0;
};

UdpCounters udpCounters()
{
    UdpCounters c;
    QFile snmp(QStringLiteral("/proc/net/snmp"));
    if (snmp.open(QIODevice::ReadOnly)) {
        QList<QByteArray> names;
        for (const QByteArray &line : snmp.readAll().split('\n')) {
            if (!line.startsWith("Udp: "))
                continue;
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (names.isEmpty()) {
                names = fields;
                continue;
            }
            for (int i = 1; i < fields.size() && i < names.size(); ++i) {
                const long value = fields[i].toLong();
                if (names[i] == "InDatagrams")
                    c.delivered += value;
                else if (names[i] == "InErrors")
                    c.errors += value;
                else if (names[i] == "RcvbufErrors")
                    c.bufferFull += value;
            }
        }
    }
    QFile snmp6(QStringLiteral("/proc/net/snmp6"));
    if (snmp6.open(QIODevice::ReadOnly))
        for (const QByteArray &line : snmp6.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() != 2)
                continue;
            if (fields[0] == "Udp6InDatagrams")
                c.delivered += fields[1].toLong();
            else if (fields[0] == "Udp6InErrors")
                c.errors += fields[1].toLong();
            else if (fields[0] == "Udp6RcvbufErrors")
                c.bufferFull += fields[1].toLong();
        }
    return c;
}

struct Readings
{
    int descriptors = 0;
    int threads = 0;
    int residentKiB = 0;
};

std::ostream &operator<<(std::ostream &out, const Readings &r)
{
    return out << r.descriptors << " descriptors, " << r.threads << " threads, " << r.residentKiB << " KiB resident";
}

class JobManagerAnnouncements : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string why;
        if (!enterOwnNetwork(why))
            GTEST_SKIP() << "a network of the test's own is needed (run as root): " << why;
        ASSERT_TRUE(home.isValid());
        for (const char *dir : {"data", "runtime", "config", "cache", "work"})
            QDir(home.path()).mkpath(QLatin1String(dir));
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const struct passwd *user = ::getpwuid(::geteuid());
        dashboard = std::make_unique<LocalServer>(home.filePath(QStringLiteral("runtime/TalvexDriver"))
                                                  + QString::fromLocal8Bit(user && user->pw_name ? user->pw_name
                                                                                                 : "Uknown"));
        dashboard->startServer();

        // A first run makes the databases; the camera machine is then the
        // current one of the next run.
        startJobManager();
        jobManager.terminate();
        ASSERT_TRUE(jobManager.waitForFinished(30000));
        const QString added = sql(
            QStringLiteral("INSERT INTO Machines(Name, SerialNumber, Type, IPAddress, PrintingType, CameraEnabled, "
                           "SortID) VALUES ('Camera Sorvek', '%1', 10, '%2', 0, 1, 1); SELECT MAX(ID) FROM Machines;")
                .arg(QLatin1String(kSerial), QLatin1String(kCameraAddress)),
            QStringLiteral("TalvexJobManagement.db3"));
        ASSERT_GT(added.toInt(), 0) << added.toStdString();
        for (const QString &database :
             {QStringLiteral("TalvexJobManagement.db3"), QStringLiteral("TalvexJobManagementConfig.db3")})
        {
            // The dashboard writes the first row of the configuration; here
            // the test does.
            const QString chosen = sql(QStringLiteral("UPDATE Configuration SET MachineID = %1; INSERT INTO "
                                                      "Configuration(SortID, MachineID) SELECT 1, %1 WHERE NOT EXISTS "
                                                      "(SELECT 1 FROM Configuration); SELECT MachineID FROM "
                                                      "Configuration;")
                                           .arg(added.toInt()),
                                       database);
            ASSERT_EQ(chosen, QString::number(added.toInt())) << database.toStdString();
        }
        startJobManager();
    }

    void TearDown() override
    {
        if (jobManager.state() != QProcess::NotRunning) {
            jobManager.terminate();
            jobManager.waitForFinished(30000);
        }
    }

    void startJobManager()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
        env.insert(QStringLiteral("TALVEX_MDNS_LOOPBACK_ONLY"), QStringLiteral("1"));
        jobManager.setProcessEnvironment(env);
        jobManager.setProcessChannelMode(QProcess::MergedChannels);
        jobManager.setStandardOutputFile(home.filePath(QStringLiteral("jm.out")), QIODevice::Append);
        jobManager.setWorkingDirectory(home.filePath(QStringLiteral("work")));
        const QString started = console();
        jobManager.start(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/job-manager/TalvexJobManager"),
                         {QStringLiteral("--start"), QStringLiteral("--ignore-opengl")});
        ASSERT_TRUE(jobManager.waitForStarted(10000));
        ASSERT_EVENTUALLY(console().mid(started.size()).contains(QStringLiteral("JM window activated")), 90000)
            << console().right(3000).toStdString();
    }

    QString console() const
    {
        QFile out(home.filePath(QStringLiteral("jm.out")));
        return out.open(QIODevice::ReadOnly) ? QString::fromUtf8(out.readAll()) : QString();
    }

    // Runs `statement` with the sqlite3 tool on one of the job manager's databases.
    QString sql(const QString &statement, const QString &name) const
    {
        QDirIterator it(home.filePath(QStringLiteral("data")), {name}, QDir::Files, QDirIterator::Subdirectories);
        const QString database = it.hasNext() ? it.next() : QString();
        EXPECT_FALSE(database.isEmpty()) << name.toStdString();
        QProcess tool;
        tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 10000"), database, statement});
        EXPECT_TRUE(tool.waitForFinished(60000));
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed()
               + QString::fromUtf8(tool.readAllStandardError()).trimmed();
    }

    Readings readings() const
    {
        const qint64 pid = jobManager.processId();
        return {ProcessReadings::entriesOf(QStringLiteral("/proc/%1/fd").arg(pid)),
                ProcessReadings::entriesOf(QStringLiteral("/proc/%1/task").arg(pid)),
                ProcessReadings::residentKiB(pid)};
    }

    // The lowest descriptor number the job manager has free: a limit of this
    // number leaves it none.
    int lowestFreeDescriptor() const
    {
        QSet<int> used;
        for (const QString &entry : QDir(QStringLiteral("/proc/%1/fd").arg(jobManager.processId()))
                                        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            used.insert(entry.toInt());
        int n = 0;
        while (used.contains(n))
            ++n;
        return n;
    }

    QTemporaryDir home;
    std::unique_ptr<LocalServer> dashboard;
    QProcess jobManager;
};

} // namespace

// Fourteen processes flood the port with datagrams of every manner for
// twelve seconds (strangers' announcements, announcements of the machine's
// name without ports, datagrams that are no announcement, datagrams of the
// greatest size): the machine's camera server, announcing itself as it
// should, is linked within moments again and again while the flood lasts,
// and its link then stays to the end of the flood; what was ignored is
// logged a few times, not at every datagram. After it the job manager links
// again and comes back to the threads, descriptors and memory it had
// before. (The strangers took every place of the announcements waiting to
// be taken and the greatest datagrams kept the listener reading while the
// system let go of the rest: the machine's own server was not heard, and
// its link was dropped as one that no longer announced itself. Each
// announcement without ports wrote a line to the log, megabytes in seconds.)
TEST_F(JobManagerAnnouncements, AFloodFromManyProcessesLeavesTheMachinesCameraServerLinked)
{
    CameraComputer camera;
    ASSERT_TRUE(camera.isValid()) << std::strerror(errno);
    ASSERT_GE(camera.linkedWithin(30000), 0) << console().right(3000).toStdString();
    QTest::qWait(2000);
    const Readings before = readings();
    const int consoleBefore = console().size();

    {
        Flood flood(2 * Flood::kManners, 12000, 5000);
        QTest::qWait(500);
        for (int round = 0; round < 3; ++round) {
            const qint64 took = camera.linkedWithin(3000);
            EXPECT_GE(took, 0) << "round " << round << " of the flood\n" << console().right(3000).toStdString();
            std::cout << "linked while flooded after " << took << " ms" << std::endl;
        }
        // Then linked for the rest of the flood, as a camera server stays.
        std::atomic<bool> done{false};
        CameraComputer::Held held;
        std::thread server([&] {
            held = camera.linkAndHold(3000, 8000);
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 30000));
        server.join();
        EXPECT_GE(held.linkedAfter, 0);
        EXPECT_EQ(held.droppedAt, -1) << "the link was dropped while the flood lasted, "
                                      << held.droppedAt - held.linkedAfter << " ms after it was made\n"
                                      << console().mid(consoleBefore).right(3000).toStdString();
        const long sent = flood.wait();
        std::cout << sent << " datagrams of the flood" << std::endl;
        EXPECT_GT(sent, 20000) << "the flood did not flood";
    }
    ASSERT_EQ(jobManager.state(), QProcess::Running) << console().right(3000).toStdString();
    EXPECT_GE(camera.linkedWithin(10000), 0) << console().right(3000).toStdString();
    // Once each time before the server was linked, at the most.
    const int portless = console().mid(consoleBefore).count(QStringLiteral("announcement without its ports ignored"));
    EXPECT_LE(portless, 6) << portless << " lines of announcements without ports";
    EXPECT_LT(console().size() - consoleBefore, 200000) << "the log grew by " << console().size() - consoleBefore;

    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const Readings now = readings();
            return now.threads <= before.threads && now.descriptors <= before.descriptors
                   && now.residentKiB < before.residentKiB + 32 * 1024;
        },
        20000))
        << "before the flood: " << before << "; after: " << readings();
}

// Two processes that send as fast as they can, one datagrams of thousands
// of lines and one strangers' announcements, while the machine's camera
// server is linked: the listener keeps up with them, and the link stays. (Each datagram of lines took the listener so
// long that the system let go of nearly every other, the machine's own
// announcements among them: its link was dropped within seconds as one that
// no longer announced itself.)
TEST_F(JobManagerAnnouncements, CostlyDatagramsLeaveTheLinkStanding)
{
    CameraComputer camera;
    ASSERT_TRUE(camera.isValid()) << std::strerror(errno);
    ASSERT_GE(camera.linkedWithin(30000), 0) << console().right(3000).toStdString();
    const int consoleBefore = console().size();
    std::atomic<bool> done{false};
    CameraComputer::Held held;
    std::thread server([&] {
        held = camera.linkAndHold(5000, 9000);
        done = true;
    });
    QTest::qWait(500);
    const long dropsBefore = kernelDrops();
    Flood flood({Flood::kLines, Flood::kStrangers}, 8000, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 30000));
    server.join();
    std::cout << flood.wait() << " datagrams of the flood, " << kernelDrops() - dropsBefore
              << " let go by the kernel" << std::endl;
    EXPECT_GE(held.linkedAfter, 0);
    EXPECT_EQ(held.droppedAt, -1) << "the link was dropped while the flood lasted, "
                                  << held.droppedAt - held.linkedAfter << " ms after it was made\n"
                                  << console().mid(consoleBefore).right(3000).toStdString();
    EXPECT_EQ(jobManager.state(), QProcess::Running);
}

// Six processes that send as fast as they can, four of them datagrams that
// cannot be an announcement (empty, of the greatest size, noise, thousands
// of lines) and two strangers' announcements and announcements cut short,
// while the machine's camera server is linked: the link stays. (The
// listener's one thread was outrun: the system let go of millions of
// datagrams, the machine's own announcements among them, and the link was
// dropped within seconds as one whose server no longer announced itself.)
TEST_F(JobManagerAnnouncements, SixSendersAtFullSpeedLeaveTheLinkStanding)
{
    CameraComputer camera;
    ASSERT_TRUE(camera.isValid()) << std::strerror(errno);
    ASSERT_GE(camera.linkedWithin(30000), 0) << console().right(3000).toStdString();
    const int consoleBefore = console().size();
    std::atomic<bool> done{false};
    CameraComputer::Held held;
    std::thread server([&] {
        held = camera.linkAndHold(5000, 9000);
        done = true;
    });
    QTest::qWait(500);
    const UdpCounters before = udpCounters();
    Flood flood({0, 1, 3, Flood::kLines, 2, Flood::kStrangers}, 8000, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 30000));
    server.join();
    flood.wait();
    const UdpCounters after = udpCounters();
    std::cout << after.delivered - before.delivered << " datagrams taken in by the port, "
              << after.bufferFull - before.bufferFull << " let go by the kernel for a full buffer, "
              << (after.errors - before.errors) - (after.bufferFull - before.bufferFull)
              << " by the port's filter; linked after " << held.linkedAfter << " ms, "
              << (held.droppedAt < 0 ? std::string("held to the end")
                                     : "dropped " + std::to_string(held.droppedAt - held.linkedAfter)
                                           + " ms after it was made")
              << std::endl;
    EXPECT_GE(held.linkedAfter, 0);
    EXPECT_EQ(held.droppedAt, -1) << "the link was dropped while the flood lasted, "
                                  << held.droppedAt - held.linkedAfter << " ms after it was made\n"
                                  << console().mid(consoleBefore).right(3000).toStdString();
    EXPECT_EQ(jobManager.state(), QProcess::Running);
}

// The same flood while the job manager has no file descriptor left: it keeps
// running, and once the limit is as it was the machine's camera server is
// linked at once, the descriptors back to what they were.
TEST_F(JobManagerAnnouncements, AFloodWhileNoDescriptorIsLeftLeavesTheListenerHearingOnceThereAreSome)
{
    CameraComputer camera;
    ASSERT_TRUE(camera.isValid()) << std::strerror(errno);
    ASSERT_GE(camera.linkedWithin(30000), 0) << console().right(3000).toStdString();
    QTest::qWait(2000);
    const Readings before = readings();

    const pid_t pid = pid_t(jobManager.processId());
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(lowestFreeDescriptor());
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
    {
        Flood flood(Flood::kManners, 6000, 5000);
        // The link cannot be made meanwhile: nothing to open it with.
        EXPECT_EQ(camera.linkedWithin(4000), -1);
        flood.wait();
    }
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(jobManager.state(), QProcess::Running) << console().right(3000).toStdString();
    EXPECT_LT(camera.linkedWithin(10000), 3000) << console().right(3000).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return readings().descriptors <= before.descriptors; }, 20000))
        << "before: " << before << "; after: " << readings();
}

// While the job manager has no file descriptor left, the machine's camera
// server, announcing itself twice a second, cannot be linked: that is logged
// once and the operator is told once that the camera system cannot be
// reached, not at every announcement. With descriptors again the server is
// linked by itself, and a later spell without them is logged and told once
// again. (Each announcement wrote the time-out to the log, and the operator
// was never told.)
TEST_F(JobManagerAnnouncements, NoDescriptorLeftIsLoggedAndToldOncePerSpell)
{
    CameraComputer camera;
    ASSERT_TRUE(camera.isValid()) << std::strerror(errno);
    ASSERT_GE(camera.linkedWithin(30000), 0) << console().right(3000).toStdString();
    const pid_t pid = pid_t(jobManager.processId());
    rlimit saved{};
    ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, nullptr, &saved), 0) << std::strerror(errno);
    for (int spell = 1; spell <= 2; ++spell) {
        camera.settle();
        const int consoleBefore = console().size();
        // Eight announcements, none of which can be linked: before each the
        // limit leaves no descriptor (one the job manager let go meanwhile
        // is not left to it).
        for (int announced = 0; announced < 8; ++announced) {
            rlimit lowered = saved;
            lowered.rlim_cur = rlim_t(lowestFreeDescriptor());
            ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &lowered, nullptr), 0) << std::strerror(errno);
            EXPECT_EQ(camera.linkedWithin(500), -1) << "spell " << spell << ", announcement " << announced;
        }
        ASSERT_EQ(::prlimit(pid, RLIMIT_NOFILE, &saved, nullptr), 0) << std::strerror(errno);
        EXPECT_GE(camera.linkedWithin(10000), 0) << "spell " << spell << "\n" << console().right(3000).toStdString();
        const QString said = console().mid(consoleBefore);
        EXPECT_EQ(said.count(QStringLiteral("Command server timed out while connecting!")), 1)
            << "spell " << spell << "\n" << said.right(3000).toStdString();
        // A camera task that runs meanwhile finds the link down and tells it
        // too, once.
        const int told = said.count(QStringLiteral("Vision error received 10"));
        EXPECT_GE(told, 1) << "spell " << spell << "\n" << said.right(3000).toStdString();
        EXPECT_LE(told, 2) << "spell " << spell << "\n" << said.right(3000).toStdString();
        ASSERT_EQ(jobManager.state(), QProcess::Running) << console().right(3000).toStdString();
    }
}
