// The dashboard over many jobs that fail: the application object as its
// main() sets it up, headless, with jobs sent by the suite's CUPS backend as
// CUPS runs it. Jobs the converter rejects as bad data, jobs refused as
// empty, jobs CUPS cancels while they are sent, and, beside them, jobs that
// are stored and then discarded by the operator. After rounds of 20 and of
// 100 of a kind the dashboard's descriptors, threads, QObjects and files are
// where they were, and its heap grew by no more than a bound per job that a
// job left behind would pass.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/dashboardapptestsupport.h"

#include "common/utilities/common/file_utils.h"
#include "common/utilities/common/heaprelease.h"
#include "dashboard/newjobhandler.h"
#include "dashboard/printerdata.h"
#include "tests/support/liveqobjects.h"
#include "tests/support/processreadings.h"
#include "tests/support/withoutthreadcaches.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSaveFile>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <map>
#include <malloc.h>
#include <unistd.h>

using namespace DashboardAppTest;

namespace {

// The scene's script engine collects what it no longer holds (the contexts
// of the bindings a job's states ran through go only then), and the
// deletions that waits for are carried out.
void collectGarbage()
{
    if (QQmlEngine *engine = root() ? qmlEngine(root()) : nullptr)
        engine->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The heap in use, freed memory handed back first (all threads allocate in
// the one pool of this test's process; see main()). The pictures the scene
// no longer shows are let go first: its picture cache keeps them up to a
// bound and sheds a quarter of them every half minute, so that what it holds
// at a reading depends on how long the jobs before it took.
qint64 heapInUse()
{
    if (QQuickWindow *window = root() ? root()->window() : nullptr)
        window->releaseResources();
    collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    HeapRelease::returnFreed();
    const struct mallinfo2 info = ::mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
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

// What the process's descriptors are open on.
QStringList openDescriptors()
{
    QStringList open;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        open << fd + QStringLiteral(" ") + (length < 0 ? QStringLiteral("?") : QString::fromLocal8Bit(target, int(length)));
    }
    return open;
}

// Descriptors open on a database file itself (not its log or shared
// memory). A thread that reads a job's data opens a connection of its own
// and closes it as it ends; SQLite keeps the database file's descriptor of a
// connection closed while other connections of the process hold locks on
// the file (closing it would drop their locks) and gives it to the next
// connection it opens. So one such descriptor may come and go.
int databaseDescriptors()
{
    int count = 0;
    for (const QString &open : openDescriptors())
        count += open.endsWith(QLatin1String(".db3"));
    return count;
}

struct Level
{
    int descriptors = 0; // besides those on database files
    int databases = 0;   // on database files
    int threads = 0;
    int objects = 0;
    int files = 0;
    qint64 heap = 0;
    bool shown = false;
};

std::ostream &operator<<(std::ostream &out, const Level &l)
{
    return out << l.descriptors << " descriptors and " << l.databases << " on database files, " << l.threads << " threads, " << l.objects << " QObjects, "
               << l.files << " files, " << l.heap << " bytes of heap" << (l.shown ? ", window shown" : ", window hidden");
}

// The taken jobs the dashboard remembers, as many as it keeps, taken just
// now by another sender.
bool fillTakenJobsRecord()
{
    QByteArray text;
    const QByteArray now = QByteArray::number(QDateTime::currentSecsSinceEpoch());
    for (int i = 0; i < NewJobHandler::kRememberedTakenJobs; ++i)
        text += QCryptographicHash::hash("earlier " + QByteArray::number(i), QCryptographicHash::Sha256).toHex() + ' '
            + now + '\n';
    QSaveFile file(NewJobHandler::takenJobsRecord());
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

int takenJobsRemembered()
{
    QFile file(NewJobHandler::takenJobsRecord());
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : -1;
}

enum class Kind { BadData, Empty, CancelledBySender, Stored };

const char *nameOf(Kind kind)
{
    switch (kind) {
    case Kind::BadData:
        return "bad data";
    case Kind::Empty:
        return "empty (refused)";
    case Kind::CancelledBySender:
        return "cancelled while sent";
    case Kind::Stored:
        return "stored and discarded";
    }
    return "";
}

QByteArray postscript(const QString &title, const QByteArray &body)
{
    return "%!PS-Adobe-3.0\n%%Title: " + title.toUtf8() + "\n%%BoundingBox: 0 0 595 842\n%%EndComments\n" + body
        + "showpage\n%%EOF\n";
}

bool handlerIdle()
{
    NewJobHandler &handler = NewJobHandler::inst();
    return !handler.hasIncomingJob() && handler.state() == NewJobStates::State::StateNone;
}

class DashboardFailedJobs : public ::testing::Test
{
protected:
    static QString dataFolder() { return DatabaseNames::appDataDataFolder(); }

    Level level()
    {
        Level l;
        l.databases = databaseDescriptors();
        l.descriptors = ProcessReadings::entriesOf(QStringLiteral("/proc/self/fd")) - l.databases;
        l.threads = ProcessReadings::entriesOf(QStringLiteral("/proc/self/task"));
        collectGarbage();
        l.objects = objects.count<QObject>();
        l.files = int(filesUnder(dataFolder()).size());
        l.heap = heapInUse();
        l.shown = windows().windowIsVisible();
        return l;
    }

    // Descriptors, threads and files are down to where they were (one more
    // descriptor on a database file may come and go, see above).
    bool backAt(Level &now, const Level &start)
    {
        now = level();
        return now.descriptors <= start.descriptors && now.databases <= start.databases + 1
            && now.threads <= start.threads && now.files <= start.files;
    }

    // The dashboard has done with every job: nothing queued, no converter,
    // an empty spool folder, the operator's messages answered.
    bool settled()
    {
        return handlerIdle() && incomingJobs()->count() == 0
            && filesUnder(FileUtil::appDataDirectory(PrinterData::spoolFolderName()).absolutePath()).isEmpty();
    }

    // One job of the kind, sent as CUPS sends it, until the dashboard has
    // done with it.
    void oneJob(Kind kind, int n)
    {
        const QString title = QStringLiteral("%1 %2").arg(QLatin1String(nameOf(kind))).arg(n);
        switch (kind) {
        case Kind::BadData: {
            const BackendRun run = runBackend(backendJobArguments(title),
                                              postscript(title, "72 72 moveto nosuchoperator 144 144 lineto stroke\n"));
            // Cancelled with the reason: CUPS does not report it done.
            ASSERT_EQ(run.code, kBackendCancel) << run.err.toStdString();
            break;
        }
        case Kind::Empty: {
            const BackendRun run = runBackend(backendJobArguments(title), QByteArray(""));
            ASSERT_NE(run.code, kBackendOk) << run.err.toStdString();
            break;
        }
        case Kind::CancelledBySender: {
            // CUPS stops the backend with SIGTERM when the job is cancelled;
            // the half sent is never completed.
            ChildProcess backend;
            auto env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DEVICE_URI"), QStringLiteral("talvex:/"));
            backend.setProcessEnvironment(env);
            ChildProcesses::start(backend, binary(QStringLiteral("dashboard/cups-backend/talvex")), backendJobArguments(title));
            ASSERT_TRUE(backend.waitForStarted(10000));
            backend.write(postscript(title, QByteArray("72 72 moveto 144 144 lineto stroke\n").repeated(200)).left(3000));
            ASSERT_EVENTUALLY(NewJobHandler::inst().hasIncomingJob(), 30000);
            ::kill(pid_t(backend.processId()), SIGTERM);
            ASSERT_EVENTUALLY(backend.state() == QProcess::NotRunning, 30000);
            EXPECT_NE(backend.exitCode(), kBackendOk) << backend.readAllStandardError().toStdString();
            break;
        }
        case Kind::Stored: {
            const BackendRun run =
                runBackend(backendJobArguments(title), postscript(title, "72 72 moveto 144 144 lineto stroke\n"));
            ASSERT_EQ(run.code, kBackendOk) << run.err.toStdString();
            ASSERT_EVENTUALLY(incomingJobs()->count() == 1 && primaryDialog() == DialogTypes::DialogEditNewJob, 120000);
            ASSERT_EQ(incomingJobs()->currentItem()->get(QStringLiteral("Name")).toString(), title);
            // Taken out of the new jobs with its rows, as a discard does, and
            // the list refilled as the scene asks: its dialog closes.
            sql(QStringLiteral("DELETE FROM JobData WHERE ID IN (SELECT JobDataID FROM NewJobs); "
                               "DELETE FROM Settings WHERE ID IN (SELECT SettingsID FROM NewJobs); DELETE FROM NewJobs"));
            QMetaObject::invokeMethod(root(), "requestUpdateJob");
            ASSERT_EVENTUALLY(primaryDialog() == DialogTypes::DialogEmptyJobList, 60000);
            break;
        }
        }
        ASSERT_EVENTUALLY(settled(), 120000) << nameOf(kind) << " " << n;
    }

    // `count` jobs of the kind, read after each of the last ten once the
    // scene holds still. The scene at rest after a job is the QObject count
    // read most often; the heap is the lowest read at it. A scene caught
    // between two dialogs (a closed dialog's items not yet gone, or the next
    // one's not yet made) counts other objects and is left out, so that a
    // reading made too soon on a loaded machine moves neither figure, while
    // a job kept raises both rests.
    void jobs(Kind kind, int count, Level *floor = nullptr)
    {
        std::map<int, std::pair<int, qint64>> atCount; // QObjects -> readings, lowest heap
        for (int i = 0; i < count; ++i) {
            ASSERT_NO_FATAL_FAILURE(oneJob(kind, ++sent));
            if (!floor || i < count - 10)
                continue;
            // Still: the same count for a fifth of a second.
            int before = -1;
            QElapsedTimer since;
            (void)QTest::qWaitFor(
                [&] {
                    collectGarbage();
                    const int live = objects.count<QObject>();
                    if (live != before) {
                        before = live;
                        since.start();
                    }
                    return since.elapsed() >= 200;
                },
                5000);
            const qint64 heap = heapInUse();
            const int live = objects.count<QObject>();
            auto &at = atCount[live];
            at.second = at.first++ == 0 ? heap : qMin(at.second, heap);
        }
        if (floor) {
            const auto rest = std::max_element(atCount.cbegin(), atCount.cend(), [](const auto &a, const auto &b) {
                return a.second.first < b.second.first;
            });
            floor->objects = rest->first;
            floor->heap = rest->second.second;
        }
    }

    LiveQObjects objects;
    int sent = 0;
};

} // namespace

// Per kind: ten jobs first, so that what is made once on first use (the
// converter's first run, the message service, the scene's dialogs) is in the
// level; then a round of 20 and one of 100. Descriptors, threads and files
// are those after the first ten after each round; the scene's rest over the
// last ten jobs of the 100 is that of the 20, the heap within a bound per
// job.
TEST_F(DashboardFailedJobs, ManyFailedJobsLeaveNothingBehind)
{
    // Generous (the scene at rest moves by a few kilobytes from one reading
    // to the next), yet a job left behind costs more: its job object, its
    // names, its list entries and its messages.
    constexpr qint64 kBytesPerJob = 1024;
    // The connection of a job-reading thread that SQLite keeps (the one more
    // descriptor on the database file allowed below) holds its schema and
    // page cache, about 100 kB made once: where it came up after the round
    // of 20, the round of 100 ends on the same heap as where it was there
    // before, 100 kB above a round of 20 without it.
    constexpr qint64 kKeptConnectionBytes = 256 * 1024;
    // The rows of the jobs: a job that failed adds none.
    const QString rows = QStringLiteral("SELECT (SELECT COUNT(*) FROM JobData) || ' ' || (SELECT COUNT(*) FROM Settings) "
                                        "|| ' ' || (SELECT COUNT(*) FROM NewJobs)");
    const QString rowsBefore = sql(rows);
    // The taken jobs are remembered up to a count (the bad data and stored
    // ones are taken): with the count reached before the first job, each
    // job's key takes the place of the oldest, and what a job keeps besides
    // shows in the heap.
    ASSERT_TRUE(fillTakenJobsRecord()) << NewJobHandler::takenJobsRecord().toStdString();
    for (Kind kind : {Kind::BadData, Kind::Empty, Kind::CancelledBySender, Kind::Stored}) {
        if (kind != Kind::Stored) {
            EXPECT_EQ(sql(rows), rowsBefore) << "before the jobs that are " << nameOf(kind);
        }
        ASSERT_NO_FATAL_FAILURE(jobs(kind, 10));
        // (A job whose sender heard how it ended is no longer remembered.)
        EXPECT_LE(takenJobsRemembered(), NewJobHandler::kRememberedTakenJobs) << nameOf(kind);
        const Level start = level();
        std::cout << nameOf(kind) << ", after 10: " << start << std::endl;
        Level after20;
        std::map<std::string, int> classesAfter20;
        for (int count : {20, 100}) {
            Level floor;
            ASSERT_NO_FATAL_FAILURE(jobs(kind, count, &floor));
            Level now;
            // The converter's thread and process end shortly after the job,
            // and the copies kept for troubleshooting are replaced (the
            // converter's input is taken away and copied anew as a job ends).
            ASSERT_EVENTUALLY(backAt(now, start), 30000)
                << nameOf(kind) << ", after " << count << " more: " << now << " (after the first ten: " << start
                << "); open:\n" << openDescriptors().join('\n').toStdString() << "\nfiles:\n"
                << filesUnder(dataFolder()).join('\n').toStdString();
            std::cout << nameOf(kind) << ", after " << count << " more: " << now << "; the lowest of the last ten: "
                      << floor.objects << " QObjects, " << floor.heap << " bytes of heap" << std::endl;
            now.objects = floor.objects;
            now.heap = floor.heap;
            if (count == 20) {
                after20 = now;
                classesAfter20 = objects.countsByClass();
                continue;
            }
            std::string more;
            for (const auto &c : objects.countsByClass()) {
                if (c.second > classesAfter20[c.first])
                    more += " " + c.first + " " + std::to_string(classesAfter20[c.first]) + " -> " + std::to_string(c.second);
            }
            const qint64 heapBound =
                count * kBytesPerJob + (now.databases > after20.databases ? kKeptConnectionBytes : 0);
            // On a loaded machine a closed dialog's items can outlast the ten
            // readings: what goes comes down within a minute, what is kept
            // stays.
            const auto settle = [&](qint64 heapFrom) {
                (void)QTest::qWaitFor(
                    [&] {
                        collectGarbage();
                        now.objects = qMin(now.objects, objects.count<QObject>());
                        now.heap = qMin(now.heap, heapInUse());
                        return now.objects <= after20.objects + 20 && now.heap - heapFrom <= heapBound;
                    },
                    60000);
            };
            settle(after20.heap);
            if (now.heap - after20.heap > heapBound) {
                // A cache that grows once (SQLite's pages as the file grows,
                // a pool of the scene's) can land between the two readings on
                // a loaded machine; what each job keeps grows again over the
                // next hundred as it did over these.
                std::cout << nameOf(kind) << ": the heap grew by " << (now.heap - after20.heap) << " bytes over "
                          << count << " jobs; another " << count << " tell a cost made once from one per job"
                          << std::endl;
                const Level before = now;
                Level again;
                ASSERT_NO_FATAL_FAILURE(jobs(kind, count, &again));
                ASSERT_EVENTUALLY(backAt(now, start), 30000) << nameOf(kind) << ", after " << count << " more again: " << now;
                now.objects = again.objects;
                now.heap = again.heap;
                settle(before.heap);
                after20.heap = before.heap;
            }
            // The scene's dialogs come and go; a QObject per job kept would be
            // a hundred more.
            EXPECT_LE(now.objects, after20.objects + 20) << nameOf(kind) << ", after 100 more:" << more;
            EXPECT_LE(now.heap - after20.heap, heapBound)
                << nameOf(kind) << ": the heap grew by " << (now.heap - after20.heap) << " bytes over " << count
                << " jobs (database descriptors " << after20.databases << " -> " << now.databases << ")";
            std::cout << nameOf(kind) << ": " << double(now.heap - after20.heap) / count
                      << " bytes of heap per job over the last " << count << std::endl;
        }
    }
    // The stored jobs went with their rows.
    EXPECT_EQ(sql(rows), rowsBefore);
}

int main(int argc, char **argv)
{
    // The caches of freed blocks of the few long-lived threads fill over
    // hundreds of jobs (up to seven blocks of each small size a thread).
    if (!WithoutThreadCaches::restart(argv, false))
        return 1;
    // One pool for every thread, so that the heap's figures are those of
    // the whole process. Before any thread starts.
    ::mallopt(M_ARENA_MAX, 1);
    return DashboardAppTest::run(argc, argv);
}
