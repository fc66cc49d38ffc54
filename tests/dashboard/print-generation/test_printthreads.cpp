// Prints asked for while the process cannot start another thread (at its
// limit of threads or, here, with no room left in its address space for a
// thread's stack): the queue goes on generating without reading ahead, and
// a print whose sending thread cannot be made ends unsent and told, while
// its destination takes the next print once threads can be had again. With
// little room left in the address space a print's path step fails: the print
// is given up and told, not sent short of its paths. Each
// case runs in a child process of its own; its exit code names the step
// that failed, 0 when all went as it should.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/jobqueue.h"
#include "dashboard/print-generation/pendingjob.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/processes/registrationcenters.h"
#include "common/printing/pipelinehooks.h"
#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmlstructure.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgparserthread.h"
#include "common/utilities/common/boundedpool.h"

#include "tests/support/peakmemory.h"
#include "tests/support/rawlistener.h"
#include "tests/support/transmittertiming.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace {

constexpr Machine::MachineType kRawMachine = Machine::SORVEK_VANTA_32;

// Leaves the process's address space only `room` bytes to grow by while it
// lives, and gives new threads stacks far larger than that.
class NoRoomForThreads
{
public:
    explicit NoRoomForThreads(rlim_t room)
    {
        pthread_attr_t large;
        ::pthread_attr_init(&large);
        ::pthread_attr_setstacksize(&large, 256u << 20);
        ::pthread_setattr_default_np(&large);
        ::pthread_attr_destroy(&large);
        QFile status(QStringLiteral("/proc/self/status"));
        qint64 kib = 0;
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmSize:"))
                    kib = line.simplified().split(' ').value(1).toLongLong();
        }
        ::getrlimit(RLIMIT_AS, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(kib) * 1024 + room;
        m_lowered = kib > 0 && ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~NoRoomForThreads() { end(); }
    // Gives the room back (from any thread; once).
    void end()
    {
        if (!m_lowered || m_ended.exchange(true))
            return;
        ::setrlimit(RLIMIT_AS, &m_saved);
        pthread_attr_t usual;
        ::pthread_attr_init(&usual);
        ::pthread_attr_setstacksize(&usual, 8u << 20);
        ::pthread_setattr_default_np(&usual);
        ::pthread_attr_destroy(&usual);
    }
    bool lowered() const { return m_lowered; }

private:
    rlimit m_saved{};
    bool m_lowered = false;
    std::atomic<bool> m_ended{false};
};

// One 2 x 1 inch page with a rectangle that the one vector process cuts.
const QByteArray kJobSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
    "<pageSet><page x=\"0\" y=\"0\">"
    "<rect id=\"r1\" x=\"40\" y=\"10\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
    "stroke-width=\"1\"/>"
    "</page></pageSet></svg>";
const QString kProcesses = QStringLiteral(
    "<list><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
    "<objects><processPage><object id=\"r1\"/></processPage></objects></process></list>");

// The same page with the rectangle filled, engraved.
const QByteArray kEngraveSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
    "<pageSet><page x=\"0\" y=\"0\">"
    "<rect id=\"r1\" x=\"40\" y=\"10\" width=\"48\" height=\"24\" fill=\"#000000\"/>"
    "</page></pageSet></svg>";
const QString kEngraveProcesses = QStringLiteral(
    "<list><process processName=\"E\" processType=\"1\" dithering=\"0\" passes=\"1\">"
    "<objects><processPage><object id=\"r1\"/></processPage></objects></process></list>");

std::shared_ptr<SvgDoc> parse(const QByteArray &svg)
{
    auto doc = std::make_shared<SvgDoc>();
    auto *parser = new SvgParserThread(doc, svg, QTransform());
    QSignalSpy finished(parser, &SvgParserThread::parsingFinished);
    parser->start();
    QTest::qWaitFor([&] { return finished.count() > 0; }, 10000);
    parser->wait();
    delete parser;
    return doc;
}

// A print of one copy to the raw machine at 127.0.0.1, as the printing
// manager makes it for the queue.
std::unique_ptr<PendingJob> pendingJob(const QString &id, std::shared_ptr<SvgDoc> doc, const QString &globalSettings,
                                       const QString &processes)
{
    return std::make_unique<PendingJob>(id, id, std::move(doc), QMap<QString, QString>(), globalSettings, processes, 1,
                                        kRawMachine, QSizeF(32, 20), MachineRpcCapabilities(),
                                        QList<QPair<QString, QString>>(), QString(), QTransform(), true, true,
                                        QStringLiteral("127.0.0.1"), QStringLiteral("3.0.0.0"), nullptr);
}

// The queue's maker of a print made already: it hands that print over.
JobQueue::JobMaker handedOver(std::unique_ptr<PendingJob> job)
{
    auto made = std::make_shared<std::unique_ptr<PendingJob>>(std::move(job));
    return [made] { return std::move(*made); };
}

// The prints a queue finished, in their order, as its thread tells them.
class FinishedJobs
{
public:
    explicit FinishedJobs(JobQueue &queue)
    {
        QObject::connect(
            &queue, &JobQueue::signal_jobFinished, &queue,
            [this](QString id, Machine::MachineType, bool, QString, std::vector<QByteArray>, QString) {
                std::lock_guard<std::mutex> guard(m_lock);
                m_ids.push_back(id);
            },
            Qt::DirectConnection);
    }
    std::size_t count() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_ids.size();
    }
    std::vector<QString> ids() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_ids;
    }

private:
    mutable std::mutex m_lock;
    std::vector<QString> m_ids;
};

// Three prints queued at once while no thread can be started: the one behind
// the current print cannot be made ahead on a thread of its own, an engraving
// is painted without helper threads, and all three are made and generated in
// turn on the queue's thread.
int queueGoesOnWithoutNewThreads(const QByteArray &svg, const QString &processes)
{
    JobQueue queue;
    std::mutex lock;
    std::vector<QString> finished;
    std::vector<std::size_t> pages;
    QObject::connect(
        &queue, &JobQueue::signal_jobFinished, &queue,
        [&](QString id, Machine::MachineType, bool, QString, std::vector<QByteArray> data, QString) {
            std::lock_guard<std::mutex> guard(lock);
            finished.push_back(id);
            pages.push_back(data.empty() ? 0 : std::size_t(data.front().size()));
        },
        Qt::DirectConnection);
    QSignalSpy errors(&queue, &JobQueue::signal_error);
    queue.start();
    std::vector<JobQueue::JobMaker> jobs;
    const QStringList ids{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    for (const QString &id : ids)
        jobs.push_back(handedOver(pendingJob(id, parse(svg), QString(), processes)));
    // One print made first, as a running program has made some: the
    // threads that its libraries keep (the image library's workers) are
    // there already.
    queue.queueNewJob(QStringLiteral("warm"),
                      handedOver(pendingJob(QStringLiteral("warm"), parse(svg), QString(), processes)));
    if (!QTest::qWaitFor(
            [&] {
                std::lock_guard<std::mutex> guard(lock);
                return finished.size() == 1u;
            },
            60000))
        return 8;
    {
        std::lock_guard<std::mutex> guard(lock);
        finished.clear();
        pages.clear();
    }
    int failed = 0;
    {
        NoRoomForThreads noRoom(48u << 20);
        if (!noRoom.lowered())
            return 2;
        for (int i = 0; i < ids.size(); ++i)
            queue.queueNewJob(ids[i], jobs[std::size_t(i)]);
        if (!QTest::qWaitFor(
                [&] {
                    std::lock_guard<std::mutex> guard(lock);
                    return finished.size() == 3u;
                },
                60000))
            failed = 3;
    }
    if (failed)
        return failed;
    if (finished != std::vector<QString>(ids.begin(), ids.end()))
        return 4;
    for (std::size_t size : pages)
        if (size == 0)
            return 5;
    if (!errors.isEmpty())
        return 6;
    queue.prepareToQuit();
    return queue.wait(30000) ? 0 : 7;
}

// A print whose destination's thread cannot be made: told once, its row ends
// (not waiting for ever), it is not counted as sent, and the next print to
// the same destination reaches the machine once threads can be had again.
int printWithoutItsThreadIsToldAndTheDestinationGoesOn()
{
    RawListener machine;
    if (machine.port == 0)
        return 2;
    sendPrintsToPort(machine.port);
    // Left to the process's end: without a thread for its pool a manager's
    // end could wait for that thread.
    auto *manager = new PrintingManager;
    QSignalSpy errors(manager, &PrintingManager::signal_error);
    QSignalSpy ended(manager, &PrintingManager::printJobFinished);
    const QByteArray first(200000, 'a');
    const QByteArray second(200000, 'b');
    const QString firstId = manager->getPrintId(QStringLiteral("Short"));
    manager->addQueueEntry(firstId, 7, QStringLiteral("Short"), QStringLiteral("Bench"));
    {
        NoRoomForThreads noRoom(32u << 20);
        if (!noRoom.lowered())
            return 3;
        manager->queueDataTransfer(firstId, kRawMachine, true, QStringLiteral("127.0.0.1"), first,
                                   QStringLiteral("Short"));
    }
    if (!QTest::qWaitFor([&] { return errors.count() >= 1 && ended.count() >= 1; }, 20000))
        return 4;
    if (errors.count() != 1 || !errors.at(0).at(1).toString().contains(QLatin1String("\"Short\"")))
        return 5;
    const auto [index, row] = manager->getQueueListItem(firstId);
    if (index < 0 || !row || row->get(QStringLiteral("Finished")).toInt() != 1)
        return 6;
    const QString secondId = manager->getPrintId(QStringLiteral("Next"));
    manager->addQueueEntry(secondId, 8, QStringLiteral("Next"), QStringLiteral("Bench"));
    manager->queueDataTransfer(secondId, kRawMachine, true, QStringLiteral("127.0.0.1"), second,
                               QStringLiteral("Next"));
    if (!QTest::qWaitFor([&] { return machine.received().size() == 1u; }, 20000))
        return 7;
    if (machine.received().front() != second.toStdString())
        return 8;
    if (!manager->waitForTransfers(20000))
        return 9;
    QTest::qWait(200);
    return errors.count() == 1 ? 0 : 10;
}

// A page whose second shape, a zig-zag of many points, needs far more memory
// to be turned into cut paths than the drawing itself holds: with little
// room left the path step fails on it after it has taken the rectangle.
QByteArray manyPointsSvg(int points = 150000, bool closed = false)
{
    QByteArray d = "M 100 40";
    for (int i = 0; i < points; ++i)
        d += (i % 2 ? " L 180 " : " L 100 ") + QByteArray::number(40 + (i % 500) * 0.1, 'f', 1);
    if (closed)
        d += " Z";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
           "<pageSet><page x=\"0\" y=\"0\">"
           "<rect id=\"r1\" x=\"10\" y=\"10\" width=\"48\" height=\"24\" fill=\"#000000\" stroke=\"#000000\" "
           "stroke-width=\"1\"/>"
           "<path id=\"p1\" d=\"" +
           d + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/></page></pageSet></svg>";
}

// A print whose path step (the cut's, or the stamp's fence) fails part way
// is given up with that step's reason, told once through the queue's error
// signal, and not sent short of the paths it could not make; the print
// behind it is generated and sent as usual.
int failedPathStepGivesUpThePrint(const QString &globalSettings, const QString &processes)
{
    JobQueue queue;
    FinishedJobs finished(queue);
    QSignalSpy errors(&queue, &JobQueue::signal_error);
    QSignalSpy removed(&queue, &JobQueue::signal_removeFromUI);
    queue.start();
    auto job = [&](const QString &id, const QByteArray &svg, const QString &global, const QString &list) {
        return handedOver(pendingJob(id, parse(svg), global, list));
    };
    queue.queueNewJob(QStringLiteral("warm"), job(QStringLiteral("warm"), kJobSvg, QString(), kProcesses));
    if (!QTest::qWaitFor([&] { return finished.count() == 1u; }, 60000))
        return 2;
    auto heavy = job(QStringLiteral("heavy"), manyPointsSvg(), globalSettings, processes);
    auto behind = job(QStringLiteral("behind"), kJobSvg, QString(), kProcesses);
    {
        NoRoomForThreads noRoom(16u << 20);
        if (!noRoom.lowered())
            return 3;
        // The room comes back once the path step has ended: what follows it
        // (the engraving, the joining of the cut) has the memory it needs,
        // so that a print that went on without the step's paths is sent.
        bool inPathStep = false;
        const QMetaObject::Connection watch = QObject::connect(
            &queue, &JobQueue::signal_updateMessage, &queue,
            [&](QString id, QString message) {
                if (id != QLatin1String("heavy"))
                    return;
                const bool now = message.contains(QLatin1String("Computing vector profile."));
                if (inPathStep && !now)
                    noRoom.end();
                inPathStep = inPathStep || now;
            },
            Qt::DirectConnection);
        queue.queueNewJob(QStringLiteral("heavy"), heavy);
        const bool ended = QTest::qWaitFor([&] { return removed.count() >= 1 || finished.count() >= 2u; }, 120000);
        QObject::disconnect(watch);
        if (!ended) {
            queue.prepareToQuit();
            queue.wait(30000);
            return 4;
        }
    }
    queue.queueNewJob(QStringLiteral("behind"), behind);
    const auto outcome = [&] {
        if (!QTest::qWaitFor([&] { return finished.count() >= 2u; }, 60000))
            return 5;
        // The one behind has its turn after the heavy one, whatever became
        // of that.
        QTest::qWaitFor([&] { return finished.count() >= 3u; }, 2000);
        if (finished.ids() != std::vector<QString>{QStringLiteral("warm"), QStringLiteral("behind")})
            return 6;
        if (errors.count() != 1 || errors.at(0).at(0).toString() != DataWorker::abortTitle())
            return 7;
        if (removed.count() != 1 || removed.at(0).at(0).toString() != QStringLiteral("heavy"))
            return 8;
        return 0;
    }();
    queue.prepareToQuit();
    return queue.wait(30000) ? outcome : 9;
}

// A printing manager made while no thread can be started (its print queue's
// thread among them): a print asked for then is told, once, and leaves no
// row waiting for ever; once threads can be had again the next print is
// made and reaches its machine.
int managerWithoutItsQueueThreadTellsThePrint()
{
    RawListener machine;
    if (machine.port == 0)
        return 2;
    sendPrintsToPort(machine.port);
    auto print = [](PrintingManager &manager, const QString &name, std::shared_ptr<SvgDoc> doc) {
        manager.printSvgFile(7, name, std::move(doc), QMap<QString, QString>(), QString(), kProcesses,
                             QStringLiteral("Bench"), 1, kRawMachine, QSizeF(32, 20), MachineRpcCapabilities(),
                             QList<QPair<QString, QString>>(), QString(), QTransform(), true, true,
                             QStringLiteral("127.0.0.1"), QStringLiteral("3.0.0.0"), false);
    };
    PrintingManager *manager = nullptr;
    std::unique_ptr<QSignalSpy> errors;
    std::shared_ptr<SvgDoc> drawing = parse(kJobSvg);
    {
        NoRoomForThreads noRoom(32u << 20);
        if (!noRoom.lowered())
            return 3;
        manager = new PrintingManager;
        errors = std::make_unique<QSignalSpy>(manager, &PrintingManager::signal_error);
        print(*manager, QStringLiteral("Stranded"), std::move(drawing));
    }
    if (!QTest::qWaitFor([&] { return errors->count() >= 1; }, 10000))
        return 4;
    QTest::qWait(200);
    if (errors->count() != 1 || !errors->at(0).at(1).toString().contains(QLatin1String("\"Stranded\"")))
        return 5;
    if (manager->printQueueModelCount() != 0)
        return 6;
    print(*manager, QStringLiteral("Later"), parse(kJobSvg));
    if (!QTest::qWaitFor([&] { return machine.received().size() == 1u; }, 60000))
        return 7;
    if (machine.received().front().find("Later") == std::string::npos)
        return 8;
    if (!manager->waitForTransfers(20000))
        return 9;
    return errors->count() == 1 ? 0 : 10;
}

// A print whose job cannot be made, its drawing too large to be read in the
// memory that is left: that print is told once and dropped, and the queue
// goes on with the prints behind it (it ended with the program).
int jobThatCannotBeMadeIsToldAndTheQueueGoesOn()
{
    JobQueue queue;
    FinishedJobs finished(queue);
    QSignalSpy errors(&queue, &JobQueue::signal_error);
    QSignalSpy removed(&queue, &JobQueue::signal_removeFromUI);
    queue.start();
    // Made at its turn as the printing manager makes a stored job's print:
    // its drawing read then, on the queue's thread.
    auto maker = [](const QString &id, QByteArray svg) {
        return [id, svg]() -> std::unique_ptr<PendingJob> {
            auto doc = std::make_shared<SvgDoc>();
            SvgParser parser(doc);
            parser.parse(svg);
            return pendingJob(id, doc, QString(), kProcesses);
        };
    };
    queue.queueNewJob(QStringLiteral("warm"), maker(QStringLiteral("warm"), kJobSvg));
    if (!QTest::qWaitFor([&] { return finished.count() == 1u; }, 60000))
        return 2;
    QByteArray huge = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
                      "<pageSet><page x=\"0\" y=\"0\">";
    for (int i = 0; i < 300000; ++i)
        huge += "<rect id=\"h" + QByteArray::number(i) + "\" x=\"10\" y=\"10\" width=\"5\" height=\"5\"/>";
    huge += "</page></pageSet></svg>";
    {
        NoRoomForThreads noRoom(16u << 20);
        if (!noRoom.lowered())
            return 3;
        queue.queueNewJob(QStringLiteral("huge"), maker(QStringLiteral("huge"), huge));
        QTest::qWaitFor([&] { return removed.count() >= 1 || finished.count() >= 2u; }, 120000);
    }
    queue.queueNewJob(QStringLiteral("behind"), maker(QStringLiteral("behind"), kJobSvg));
    const int outcome = [&] {
        if (!QTest::qWaitFor([&] { return finished.count() >= 2u; }, 60000))
            return 4;
        if (finished.ids() != std::vector<QString>{QStringLiteral("warm"), QStringLiteral("behind")})
            return 5;
        if (errors.count() != 1 || errors.at(0).at(0).toString() != DataWorker::abortTitle())
            return 6;
        if (removed.count() != 1 || removed.at(0).at(0).toString() != QStringLiteral("huge"))
            return 7;
        return 0;
    }();
    queue.prepareToQuit();
    return queue.wait(30000) ? outcome : 8;
}

// The registration marks of a page whose path step fails part way, after
// the rectangle and before the zig-zag: the marks are found as the preview
// and the camera's hunt find them. A part of the marks is none: the hunt
// must not align a print on it. With room the same marks are all found.
int failedPathStepGivesNoRegistrationMarks()
{
    PipelineHooks::install();
    const std::shared_ptr<SvgDoc> doc = parse(manyPointsSvg(150000, true));
    const auto processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(
        QStringLiteral("<list><process processName=\"R\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\" "
                       "registration=\"1\"><objects><processPage><object id=\"r1\"/><object id=\"p1\"/>"
                       "</processPage></objects></process></list>"),
        doc, nullptr, false);
    const std::set<SNode *> marks = QmlStructureProcess::registrationNodes(processes, 0);
    if (marks.size() != 2u)
        return 2;
    std::vector<QPointF> short_;
    {
        NoRoomForThreads noRoom(16u << 20);
        if (!noRoom.lowered())
            return 3;
        short_ = RegistrationCenters::compute(doc, 0, marks);
    }
    const std::vector<QPointF> all = RegistrationCenters::compute(doc, 0, marks);
    // The rectangle's centre (10 + 24, 10 + 12) and the zig-zag's (140, 65).
    const auto near = [&](QPointF p) {
        for (const QPointF &q : all)
            if (std::abs(q.x() - p.x()) < 1 && std::abs(q.y() - p.y()) < 1)
                return true;
        return false;
    };
    if (!near(QPointF(34, 22)) || !near(QPointF(140, 65)))
        return 4;
    return short_.empty() ? 0 : 5;
}

// A pool of the windows (page time estimates, list models) asked for a
// task while no thread could be started counts that thread as busy for
// good: its end must not wait for it for ever, or the program never ends.
// A pool whose task ran ends as usual.
int poolWithAThreadThatNeverStartedLetsTheProgramEnd()
{
    ::alarm(20);
    std::atomic<int> ran{0};
    std::shared_ptr<QThreadPool> stranded = makeBoundedPool(500);
    {
        NoRoomForThreads noRoom(16u << 20);
        if (!noRoom.lowered())
            return 2;
        stranded->start([&ran] { ++ran; });
    }
    QTest::qWait(300);
    if (ran != 0 || stranded->activeThreadCount() == 0)
        return 3;
    stranded.reset();
    std::shared_ptr<QThreadPool> usual = makeBoundedPool(500);
    usual->start([&ran] { ++ran; });
    std::weak_ptr<QThreadPool> gone = usual;
    usual.reset();
    if (ran != 1 || !gone.expired())
        return 4;
    return 0;
}

bool shortAddressSpaceTells()
{
    return !builtWithAddressSanitizer();
}

// The case run in a child process of its own, which must end with 0.
void expectTheCaseEndsWell(const std::function<int()> &run)
{
    if (!shortAddressSpaceTells())
        GTEST_SKIP() << "the sanitizer maps memory of its own for allocations and threads";
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(::_exit(run()), ::testing::ExitedWithCode(0), "");
}

} // namespace

struct JobKind
{
    const char *name;
    QByteArray svg;
    QString processes;
};

class QueueWithoutThreads : public ::testing::TestWithParam<JobKind>
{
};

TEST_P(QueueWithoutThreads, GeneratesEveryPrintInTurn)
{
    expectTheCaseEndsWell([this] { return queueGoesOnWithoutNewThreads(GetParam().svg, GetParam().processes); });
}

INSTANTIATE_TEST_SUITE_P(PrintThreads, QueueWithoutThreads,
                         ::testing::Values(JobKind{"cut", kJobSvg, kProcesses},
                                           JobKind{"engraving", kEngraveSvg, kEngraveProcesses}),
                         [](const ::testing::TestParamInfo<JobKind> &info) { return std::string(info.param.name); });

TEST(PrintThreads, APrintWhoseSendingThreadCannotStartIsToldAndItsDestinationGoesOn)
{
    expectTheCaseEndsWell(printWithoutItsThreadIsToldAndTheDestinationGoesOn);
}

struct PathStepCase
{
    const char *name;
    QString globalSettings;
    QString processes;
};

class FailedPathStep : public ::testing::TestWithParam<PathStepCase>
{
};

TEST_P(FailedPathStep, GivesUpThePrintAndTellsItOnce)
{
    expectTheCaseEndsWell(
        [this] { return failedPathStepGivesUpThePrint(GetParam().globalSettings, GetParam().processes); });
}

INSTANTIATE_TEST_SUITE_P(
    PrintThreads, FailedPathStep,
    ::testing::Values(
        PathStepCase{"cut", QString(),
                     QStringLiteral("<list><process processName=\"V\" processType=\"2\" passes=\"1\" "
                                    "vectorSpeed=\"50\"><objects><processPage><object id=\"r1\"/>"
                                    "<object id=\"p1\"/></processPage></objects></process></list>")},
        PathStepCase{"stampFence",
                     QStringLiteral("<map><element key=\"rasterType\" val=\"1\"/>"
                                    "<element key=\"stampFence\" val=\"0\"/></map>"),
                     QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\">"
                                    "<objects><processPage><object id=\"r1\"/></processPage></objects></process>"
                                    "<process processName=\"V\" processType=\"2\" passes=\"1\" "
                                    "vectorSpeed=\"50\"><objects><processPage><object id=\"p1\"/>"
                                    "</processPage></objects></process></list>")}),
    [](const ::testing::TestParamInfo<PathStepCase> &info) { return std::string(info.param.name); });

TEST(PrintThreads, APrintAskedForWhileTheQueueThreadCannotStartIsToldAndTheNextGoesOut)
{
    expectTheCaseEndsWell(managerWithoutItsQueueThreadTellsThePrint);
}

TEST(PrintThreads, APrintWhoseJobCannotBeMadeIsToldAndThePrintsBehindGoOn)
{
    expectTheCaseEndsWell(jobThatCannotBeMadeIsToldAndTheQueueGoesOn);
}

TEST(PrintThreads, APathStepThatFailsPartWayGivesNoRegistrationMarks)
{
    expectTheCaseEndsWell(failedPathStepGivesNoRegistrationMarks);
}

TEST(PrintThreads, APoolWhoseThreadNeverStartedLetsTheProgramEnd)
{
    expectTheCaseEndsWell(poolWithAThreadThatNeverStartedLetsTheProgramEnd);
}
