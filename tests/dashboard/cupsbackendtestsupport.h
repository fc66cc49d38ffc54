#pragma once

// Runs the CUPS backend as CUPS runs it: its arguments, DEVICE_URI and the
// test's runtime folder, the job on standard input or as a file.
#include "common/database/databasenames.h"
#include "tests/support/childprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace IntakeTest {
// A program of the build.
inline QString binary(const QString &relative)
{
    return qEnvironmentVariable("TALVEX_BINARY_DIR") + QLatin1Char('/') + relative;
}

// A frame of the print-data connection as the backend writes it: its
// length (little endian), the command with its NUL, the data.
inline QByteArray printDataFrame(const QByteArray &command, const QByteArray &data)
{
    const quint64 length = quint64(command.size() + 1 + data.size());
    QByteArray frame(8, '\0');
    for (int i = 0; i < 8; ++i)
        frame[i] = char((length >> (8 * i)) & 0xff);
    return frame + command + '\0' + data;
}

// A query of the job database through the sqlite3 tool; the dashboard
// writes meanwhile, so it waits for its locks.
inline QString sql(const QString &query)
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"),
            {QStringLiteral("-cmd"), QStringLiteral(".timeout 20000"), DatabaseNames::jobDatabasePath(), query});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A file of the given bytes in the folder; its path.
inline QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile f(folder + QLatin1Char('/') + name);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    EXPECT_EQ(f.write(bytes), bytes.size());
    return f.fileName();
}

// The lines each page of a stored drawing strokes, in the pages' order.
inline QList<int> linesPerPage(const QByteArray &drawing)
{
    QList<int> lines;
    for (int at = drawing.indexOf("<page "); at >= 0;) {
        const int next = drawing.indexOf("<page ", at + 6);
        lines << drawing.mid(at, next < 0 ? -1 : next - at).count("stroke-width=");
        at = next;
    }
    if (lines.isEmpty() && !drawing.isEmpty())
        lines << drawing.count("stroke-width=");
    return lines;
}
} // namespace IntakeTest

// Starts the dashboard as the operator does, with the program's own
// arguments beside --ignore-opengl; its messages answer themselves and its
// output is merged. False when it did not start.
inline bool startDashboardProgram(QProcess &dashboard, const QStringList &arguments = {})
{
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVEX_MESSAGE_AUTOANSWER"), QStringLiteral("1"));
    dashboard.setProcessEnvironment(env);
    dashboard.setProcessChannelMode(QProcess::MergedChannels);
    dashboard.setWorkingDirectory(IntakeTest::binary(QStringLiteral("dashboard")));
    ChildProcesses::start(dashboard, IntakeTest::binary(QStringLiteral("dashboard/TalvexDashboard")),
                    QStringList{QStringLiteral("--ignore-opengl")} + arguments);
    return dashboard.waitForStarted(30000);
}

inline QString backendUserName()
{
    return QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
}

// Whether a connection to the local socket file is taken (into the backlog
// of a socket that listens there; the file of one killed before stays
// behind and takes none).
inline bool takesConnections(const QString &socketFile)
{
    const QByteArray path = QFile::encodeName(socketFile);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= int(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const bool taken = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return taken;
}

struct BackendRun {
    int code = -1;
    QByteArray err, out;
};

// A null stdinData closes nothing: the job is then the file argument.
inline BackendRun runBackend(const QStringList &args, const QByteArray &stdinData = {})
{
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex"), args);
    EXPECT_TRUE(p.waitForStarted(10000));
    if (!stdinData.isNull()) {
        p.write(stdinData);
        p.closeWriteChannel();
    }
    // Keep this thread's event loop turning: the server of the test runs on it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000));
    return {p.exitCode(), p.readAllStandardError(), p.readAllStandardOutput()};
}

// A job number of the scheduler: every job has its own (a job sent again
// keeps its number).
inline QString nextCupsJobId()
{
    static int next = 17;
    return QString::number(next++);
}

// The arguments CUPS gives for a job: id, user, title, copies, options and
// the file when there is one.
inline QStringList backendJobArguments(const QString &title, const QString &file = QString(),
                                       const QString &jobId = nextCupsJobId())
{
    QStringList args{jobId, backendUserName(), title, QStringLiteral("1"), QString()};
    if (!file.isEmpty())
        args << file;
    return args;
}

// The exit statuses of the backend that CUPS acts on.
constexpr int kBackendOk = 0;
constexpr int kBackendCancel = 5; // the job is cancelled
constexpr int kBackendRetry = 6;  // the job stays queued and is sent again later
constexpr int kBackendRetryCurrent = 7; // the job stays queued and is sent again at once

// Jobs of one queue as CUPS runs them: a backend per job, with the job as a
// file; a job whose backend asks for a retry is run again after a short
// interval (CUPS's retry interval, shortened), a bounded number of times.
class CupsJobs
{
public:
    struct Job {
        QString title, file;
        QString cupsJob; // the scheduler's job number, the same for every run
        std::vector<int> exits; // every run's exit status, in order
        QByteArray err;         // the standard error of every run
        bool settled() const { return done; }
        int lastExit() const { return exits.empty() ? -1 : exits.back(); }

        std::unique_ptr<ChildProcess> process;
        QDeadlineTimer retryAt;
        bool done = false;
        bool started = false;
    };

    explicit CupsJobs(int maximumRuns = 1, int retryIntervalMs = 250)
        : m_maximumRuns(maximumRuns), m_retryMs(retryIntervalMs)
    {
    }

    Job &add(const QString &title, const QString &file)
    {
        m_jobs.push_back(std::make_unique<Job>());
        m_jobs.back()->title = title;
        m_jobs.back()->file = file;
        m_jobs.back()->cupsJob = nextCupsJobId();
        return *m_jobs.back();
    }
    std::vector<std::unique_ptr<Job>> &jobs() { return m_jobs; }

    void start(Job &job)
    {
        job.started = true;
        job.process = std::make_unique<ChildProcess>();
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
        job.process->setProcessEnvironment(env);
        ChildProcesses::start(*job.process, qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/dashboard/cups-backend/talvex"),
                           backendJobArguments(job.title, job.file, job.cupsJob));
    }

    // Collects ended runs and starts due retries; true when the job is
    // settled (taken, refused for good, or out of runs).
    bool poll(Job &job)
    {
        if (job.done || !job.started)
            return job.done;
        if (job.process) {
            if (job.process->state() != QProcess::NotRunning)
                return false;
            job.process->waitForFinished(0);
            job.exits.push_back(job.process->exitStatus() == QProcess::NormalExit ? job.process->exitCode() : -1);
            job.err += job.process->readAllStandardError();
            job.process.reset();
            const bool again = job.exits.back() == kBackendRetry || job.exits.back() == kBackendRetryCurrent;
            if (!again || int(job.exits.size()) >= m_maximumRuns) {
                job.done = true;
                return true;
            }
            job.retryAt = QDeadlineTimer(m_retryMs);
            return false;
        }
        if (job.retryAt.hasExpired())
            start(job);
        return false;
    }

    // Runs every job: all at once, or each one right after the first run of
    // the one before it ended; waits until every job is settled.
    bool runAll(bool atOnce, int timeoutMs)
    {
        if (atOnce) {
            for (auto &job : m_jobs)
                start(*job);
        }
        return QTest::qWaitFor(
            [this, atOnce] {
                bool all = true;
                for (size_t i = 0; i < m_jobs.size(); ++i) {
                    Job &job = *m_jobs[i];
                    if (!atOnce && !job.started && (i == 0 || !m_jobs[i - 1]->exits.empty()))
                        start(job);
                    all = poll(job) && all;
                }
                return all;
            },
            timeoutMs);
    }

    int runs() const
    {
        int n = 0;
        for (const auto &job : m_jobs)
            n += int(job->exits.size());
        return n;
    }

private:
    std::vector<std::unique_ptr<Job>> m_jobs;
    int m_maximumRuns;
    int m_retryMs;
};
