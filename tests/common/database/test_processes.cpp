#include "common/database/database_table.h"
#include "common/database/processes/graphicsrendererinfothumbnail.h"
#include "common/database/processes/processthumbnailprovider.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/svg/query/nodequerycontainer.h"
#include "common/svg/query/nodequerygroup.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/processes/processtimeestimate.h"
#include "common/database/processes/registrationcenters.h"
#include "common/database/processes/timeestimationworker.h"
#include <QPainter>
#include "common/svg/graphics/pathnode.h"
#include "common/svg/query/nodequeryall.h"
#include "common/svg/query/nodequeryattributecolor.h"
#include "common/svg/svgdoc.h"
#include "databasetestutil.h"
#include "tests/support/descriptorshortage.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>

using DbTest::LogCapture;

namespace {

using DbTest::typeOfSeries;

// Makes the given series the current machine for as long as the object lives. The type is looked
// up once and captured by value, so the source does not refer back to this object. Do not nest two
// of them: the end of the inner one clears the source and does not bring the outer one back.
struct MachineOfSeries
{
    explicit MachineOfSeries(int series)
    {
        const int type = typeOfSeries(series);
        QmlStructureProcess::setCurrentMachineTypeSource([type] { return type; });
    }
    ~MachineOfSeries() { QmlStructureProcess::setCurrentMachineTypeSource({}); }
};

// The defaults are loaded while the machine is in place; it is cleared again on return, and the
// process keeps what it has loaded. A given type is set before the load, so that the load has to
// deal with it.
std::shared_ptr<QmlStructureProcess> defaultsFor(int series, bool keepSet = false, const char *type = nullptr)
{
    MachineOfSeries machine(series);
    auto p = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    if (type)
        p->set("processType", type);
    p->loadDefaultSettings(keepSet);
    return p;
}

// Any non-null pointer works as a node: the page records only keep them.
SNode *node(quintptr n)
{
    // The factor 16 keeps the addresses distinct and aligned: node(1) is address 16, node(2) is
    // 32. Nothing lies there, so these pointers suit only code that stores and compares nodes.
    return reinterpret_cast<SNode *>(n * 16);
}

// A process of the default settings on that pool holding node 1 on its first
// page.
std::shared_ptr<QmlStructureProcess> processOfNode1(const std::shared_ptr<QThreadPool> &pool)
{
    auto p = std::make_shared<QmlStructureProcess>(pool, QmlStructureProcess::defaultSettingsEntry());
    p->loadDefaultSettings(false);
    p->addSvgNode(0, node(1));
    return p;
}

// Handles events in slices of up to 20 ms until the condition holds or 10 s have passed. Sleeping
// would not do, since queued answers reach objects of this thread only while it handles events.
// The condition is asked once more at the end, so that a change in the last slice still counts.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A print pipeline stand-in for the time the test runs: every estimate ends
// at its first step with 0 s.
struct InstantEstimates
{
    InstantEstimates()
    {
        class Instant : public ProcessTimeEstimate
        {
        public:
            bool step() override { return true; }
            double seconds() const override { return 0; }
        };
        ProcessTimeEstimate::setFactory([](const ProcessTimeEstimate::Request &) { return std::make_unique<Instant>(); });
    }
    ~InstantEstimates() { ProcessTimeEstimate::setFactory({}); }
};

// A stand-in whose estimates run on while `endlessEstimates` is set, a
// slice at a time, and otherwise end at their next step with 7 s.
std::atomic<bool> endlessEstimates{true};
// A step that returns false asks to be called again; true ends the estimate. The flag is atomic
// because the test thread changes it while a pool thread reads it.
class HeldEstimate : public ProcessTimeEstimate
{
public:
    bool step() override
    {
        if (!endlessEstimates)
            return true;
        // Keeps an endless estimate from filling a processor and makes a slice short, so that a
        // request to stop, noticed between slices, takes effect soon.
        QThread::msleep(1);
        return false;
    }
    // Seven can be told from the 0 of a page without nodes and from the -1 that means no estimate.
    double seconds() const override { return 7; }
};

} // namespace

TEST(QmlStructureProcess, DefaultsByMachineSeries)
{
    // Series 4 and 8 start with process type 4 and differ in pulse, vector sort and air assist.
    // Series 6 and 0 start with type 1 and differ in frequency and vector sort.
    const struct
    {
        int series;
        QVariant processType, rasterSpeed, rasterFreq, rasterPulse, vectorSort, airAssist;
    } cases[] = {
        {4, 4, 100.0, 1.0, 0, 2, 0},
        {8, 4, 100.0, 1.0, 10, 1, 1},
        {6, 1, 50.0, 50.0, 0, 1, 0},
        {0, 1, 50.0, 50.4, 0, 2, 0},
    };
    for (const auto &c : cases) {
        const auto p = defaultsFor(c.series);
        EXPECT_EQ(p->get("processType"), c.processType) << c.series;
        EXPECT_EQ(p->get("rasterSpeed"), c.rasterSpeed) << c.series;
        EXPECT_EQ(p->get("rasterFreq"), c.rasterFreq) << c.series;
        EXPECT_EQ(p->get("rasterPulse"), c.rasterPulse) << c.series;
        EXPECT_EQ(p->get("vectorSort"), c.vectorSort) << c.series;
        EXPECT_EQ(p->get("airAssist"), c.airAssist) << c.series;
    }
    // A type that was set as text is rounded to the nearest whole number: 2.6 gives 3 and -0.4
    // gives 0. It is not replaced by the default of series 0, which would be 1.
    EXPECT_EQ(defaultsFor(0, false, "2.6")->get("processType"), QVariant(3));
    EXPECT_EQ(defaultsFor(0, false, "-0.4")->get("processType"), QVariant(0));
    EXPECT_EQ(defaultsFor(0)->get("hatches"), QVariant("<list></list>"));
}

TEST(QmlStructureProcess, KeepSetAndProcessTypeRefresh)
{
    MachineOfSeries machine(5);
    QmlStructureProcess p(nullptr, QmlStructureProcess::defaultSettingsEntry());
    p.set("rasterSpeed", "33");
    // With true, a column that has been set keeps its value, and the value becomes its default as
    // well: both are 33 afterwards. airAssist was not set and takes the default that goes with the
    // process type.
    p.loadDefaultSettings(true);
    const EntryStructure row = p.entries();
    EXPECT_EQ(row.get("rasterSpeed"), QVariant("33"));
    EXPECT_EQ(row.column("rasterSpeed")->defaultValue(), QVariant("33"));
    EXPECT_EQ(row.get("airAssist"), QVariant(0)); // engrave

    p.set("processType", int(ProcessTypes::Type::ProcessVector));
    // Applies the defaults that depend on the process type: airAssist was 0 for engraving and
    // becomes 1 for a vector process.
    p.refreshProcessTypeDefaults();
    EXPECT_EQ(p.get("airAssist"), QVariant("1"));
}

TEST(QmlStructureProcess, TimeEstimateCacheRoundTrip)
{
    QmlStructureProcess p(nullptr, QmlStructureProcess::defaultSettingsEntry());
    // Minus one stands for no estimate. A time of 0 s is therefore a real answer, as the entry for
    // page 0 shows below.
    EXPECT_EQ(p.getStoredTimeEstimation(0, 1), -1);
    EXPECT_FALSE(p.hasValidTimeEstimation(0, 1));
    QSignalSpy changed(&p, &QmlStructureProcess::timeEstimationChanged);
    p.timeEstimationReceived(2, 7, 12.3456789);
    p.timeEstimationReceived(0, 1, 0);
    EXPECT_EQ(changed.size(), 2);
    // The number is shortened when it is stored: 12.3456789 comes back as 12.3457, even from the
    // process that received it.
    EXPECT_DOUBLE_EQ(p.getStoredTimeEstimation(2, 7), 12.3457);
    EXPECT_TRUE(p.hasValidTimeEstimation(0, 1));

    const QString stored = p.get("timeEstimation").toString();
    // Page 0 comes first although page 2 was received before it. The times of a page are XML text
    // inside an attribute and are escaped twice: one decoding turns &amp;lt; into &lt;, the second
    // gives the bracket.
    EXPECT_TRUE(stored.startsWith("<map><page page=\"0\" map=\"&amp;lt;map&amp;gt;"));
    // Built from the columns alone, the copy has to read its times out of the timeEstimation text.
    QmlStructureProcess copy(nullptr, p.entries());
    EXPECT_DOUBLE_EQ(copy.getStoredTimeEstimation(2, 7), 12.3457);

    // A broken text keeps what was read before the error.
    const auto partial = QmlStructureProcess::timeEstimatesFromText(stored.left(stored.indexOf("<page page=\"2\"")) + "<page");
    EXPECT_EQ(partial.size(), 1u);
}

TEST(QmlStructureProcess, PagesSettingsAndClone)
{
    auto pool = std::make_shared<QThreadPool>();
    QmlStructureProcess p(pool, QmlStructureProcess::defaultSettingsEntry());
    QSignalSpy nodes(&p, &QmlStructureProcess::svgNodesChanged);
    p.addSvgNode(0, nullptr); // creates the page, no signal
    EXPECT_TRUE(p.existingPageRecord(0));
    EXPECT_EQ(nodes.size(), 0);
    p.addSvgNode(0, node(1));
    p.addWhiteSvgNodes(1, {});
    p.addWhiteSvgNode(1, node(2));
    // Three calls, three signals: adding an empty set of white nodes is announced as well, unlike
    // the null node above.
    EXPECT_EQ(nodes.size(), 3);
    // allNodes() joins both kinds of nodes over the pages, while allSvgNodes() leaves out the
    // white ones.
    EXPECT_EQ(p.allNodes(), (std::set<SNode *>{node(1), node(2)}));
    EXPECT_EQ(p.allSvgNodes(), (std::set<SNode *>{node(1)}));

    p.set("processName", "Cut");
    p.set("registration", "1");
    p.set("thumbnails", Table::stringMapToXmlString({{"1", "png"}}));
    // The page number is the key of the map, written as text. A page without an entry gives empty
    // text, not an error.
    EXPECT_EQ(p.thumbnail(1), "png");
    EXPECT_EQ(p.thumbnail(0), "");
    p.timeEstimationReceived(0, 3, 5);

    // clone() returns a plain pointer that the caller owns, hence the smart pointer. Columns,
    // nodes and stored times go with the copy.
    std::unique_ptr<QmlStructureProcess> c(p.clone(false));
    EXPECT_EQ(c->processName(), "Cut");
    EXPECT_EQ(c->settingsMap(), p.settingsMap());
    EXPECT_EQ(c->svgNodes(0), p.svgNodes(0));
    EXPECT_EQ(c->getStoredTimeEstimation(0, 3), 5);
    auto self = std::shared_ptr<QmlStructureProcess>(p.clone(true));
    EXPECT_EQ(QmlStructureProcess::registrationNodes({self}, 0), (std::set<SNode *>{node(1)}));
    // Type 0 means switched off: the process then adds nothing to the active nodes of a page.
    self->set("processType", 0);
    EXPECT_TRUE(QmlStructureProcess::activeNodesOfPage({self}, 0).empty());
}

TEST(QmlStructureProcess, PageEstimatesOnThePool)
{
    InstantEstimates pipeline;
    MachineOfSeries machine(6);
    auto pool = std::make_shared<QThreadPool>();
    auto p = std::make_shared<QmlStructureProcess>(pool, QmlStructureProcess::defaultSettingsEntry());
    p->loadDefaultSettings(false);
    const QList<std::shared_ptr<QmlStructure>> rows{p};
    auto doc = std::make_shared<SvgDoc>();
    const auto type = typeOfSeries(6);

    // Without a document there is nothing to measure, and the answer is -1.
    EXPECT_EQ(p->getTimeEstimation(nullptr, {}, rows, 1, type, {}, {}, {}, false, false, 0), -1);
    // A page without nodes costs nothing and is cached at once.
    EXPECT_EQ(p->getTimeEstimation(doc, {}, rows, 1, type, {}, {}, {}, false, false, 3), 0);
    EXPECT_TRUE(p->hasValidTimeEstimation(3, 1));

    p->addSvgNode(0, node(1));
    // The page record has to exist before a spy can watch it; the node added above has created it.
    QSignalSpy received(p->existingPageRecord(0).get(), &ProcessPage::timeEstimationReceived);
    // Both calls return -1 at once and leave the work to the pool. No events are handled between
    // them, so the answer to the first cannot be taken before the second request replaces it. In
    // the end a single answer counts.
    EXPECT_EQ(p->getTimeEstimation(doc, {}, rows, 1, type, {}, {}, {}, false, false, 0), -1);
    EXPECT_EQ(p->getTimeEstimation(doc, {}, rows, 1, type, {}, {}, {}, false, false, 0), -1);
    ASSERT_TRUE(waitFor([&] { return p->hasValidTimeEstimation(0, 1); }));
    QmlProcessModel model(nullptr, pool);
    model.prepareAddItem(p, -1);
    EXPECT_EQ(p->getTimeEstimation(doc, {}, &model, 1, type, {}, {}, {}, false, false), 0); // current page 0, cached
    QCoreApplication::processEvents();
    EXPECT_EQ(received.size(), 1); // the answer of the first request is dropped
    EXPECT_EQ(p->getStoredTimeEstimation(0, 1), 0);

    // Machines outside the estimated series start nothing.
    p->addSvgNode(4, node(2));
    QSignalSpy none(p->existingPageRecord(4).get(), &ProcessPage::timeEstimationReceived);
    EXPECT_EQ(p->getTimeEstimation(doc, {}, rows, 2, typeOfSeries(0), {}, {}, {}, false, false, 4), -1);
    // The pool is waited for and events are handled before the check, so that an estimate started
    // against the rule would have been counted by now.
    pool->waitForDone(5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(none.size(), 0);
}

// An estimate asked for while the process has no file descriptor left: the
// pool's new thread, whose start takes one for its event loop's wakeup (and
// ended the program without it), waits, and the estimate comes once there
// are descriptors again.
TEST(QmlStructureProcess, AnEstimateAskedForWithNoDescriptorLeftComesOnceThereAreSome)
{
    InstantEstimates pipeline;
    MachineOfSeries machine(6);
    auto pool = std::make_shared<QThreadPool>();
    auto p = processOfNode1(pool);
    auto doc = std::make_shared<SvgDoc>();
    // Until lift() nothing in the process can open a file descriptor, and that includes the test's
    // own code.
    NoDescriptorLeft limit;
    ASSERT_TRUE(limit.held());
    EXPECT_EQ(p->getTimeEstimation(doc, {}, {p}, 1, typeOfSeries(6), {}, {}, {}, false, false, 0), -1);
    QElapsedTimer held;
    held.start();
    // Lets a whole second pass and does not use waitFor(), because the point is that nothing
    // arrives in that time.
    while (held.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Read before lift(): once descriptors are back the estimate may come, and the value would no
    // longer say anything about the shortage.
    const bool estimatedShort = p->hasValidTimeEstimation(0, 1);
    limit.lift();
    EXPECT_FALSE(estimatedShort);
    // lift() by itself starts nothing. No events have been handled since, so the pool is still
    // idle here, and the waiting start is made while waitFor() runs the event loop.
    EXPECT_EQ(pool->activeThreadCount(), 0);
    EXPECT_TRUE(waitFor([&] { return p->hasValidTimeEstimation(0, 1); }));
    EXPECT_TRUE(pool->waitForDone(10000));
}

// An estimate asked for as the process's last file descriptor goes: it goes
// right after the start of the pool's new thread, before that thread could
// run (all on one processor). The program goes on (the thread, finding no
// descriptor for its event loop's wakeup, ended it) and the estimate comes.
TEST(QmlStructureProcess, AnEstimateAskedForAsTheDescriptorsRunOutComes)
{
    InstantEstimates pipeline;
    MachineOfSeries machine(6);
    auto pool = std::make_shared<QThreadPool>();
    auto p = processOfNode1(pool);
    auto doc = std::make_shared<SvgDoc>();
    // With all threads on one processor, this one can go on after starting the pool's thread and
    // before that thread gets its turn.
    OneProcessor one;
    ASSERT_TRUE(one.pinned());
    EXPECT_EQ(p->getTimeEstimation(doc, {}, {p}, 1, typeOfSeries(6), {}, {}, {}, false, false, 0), -1);
    // The order makes the case: the thread has been started, now the descriptors go, and then
    // release() lets the thread run into the shortage.
    NoDescriptorLeft limit;
    one.release();
    ASSERT_TRUE(limit.held());
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    limit.lift();
    EXPECT_TRUE(waitFor([&] { return p->hasValidTimeEstimation(0, 1); }));
    EXPECT_TRUE(pool->waitForDone(10000));
}

// An estimate still running when its process goes (the job closed, the
// program ending) stops within a slice of its work: the pool it runs on is
// waited for at the end, and would otherwise wait until the estimate of a
// large job is through.
TEST(QmlStructureProcess, AnEstimateEndsWithItsProcess)
{
    endlessEstimates = true;
    ProcessTimeEstimate::setFactory([](const ProcessTimeEstimate::Request &) { return std::make_unique<HeldEstimate>(); });
    MachineOfSeries machine(6);
    auto pool = std::make_shared<QThreadPool>();
    auto p = processOfNode1(pool);
    auto doc = std::make_shared<SvgDoc>();
    EXPECT_EQ(p->getTimeEstimation(doc, {}, {p}, 1, typeOfSeries(6), {}, {}, {}, false, false, 0), -1);
    // The estimate has to be running before its process goes. Without this wait the test might
    // catch one that had not begun.
    ASSERT_TRUE(waitFor([&] { return pool->activeThreadCount() == 1; }));
    p.reset();
    // The flag is still set, so the estimate never ends by itself. The pool becomes free only
    // because the end of the process told it to stop.
    EXPECT_TRUE(pool->waitForDone(10000));
    QCoreApplication::processEvents();
    // Done after the pool is idle, so that no worker thread can still be asking for an estimate.
    ProcessTimeEstimate::setFactory({});
}

// The drawing changed under the estimates (an edit): the one running stops
// at once and the one already through is not taken, so no time of the
// drawing before the edit is kept or shown; a refresh then estimates again.
TEST(QmlStructureProcess, CancelledEstimatesStopAndTheirAnswersAreDropped)
{
    ProcessTimeEstimate::setFactory([](const ProcessTimeEstimate::Request &) { return std::make_unique<HeldEstimate>(); });
    MachineOfSeries machine(6);
    auto pool = std::make_shared<QThreadPool>();
    auto p = processOfNode1(pool);
    auto doc = std::make_shared<SvgDoc>();
    const QList<std::shared_ptr<QmlStructure>> rows{p};
    const auto type = typeOfSeries(6);
    QSignalSpy received(p->existingPageRecord(0).get(), &ProcessPage::timeEstimationReceived);
    QSignalSpy changed(p.get(), &QmlStructureProcess::timeEstimationChanged);

    // Running: stopped by the cancel, the pool is free at once.
    endlessEstimates = true;
    p->refreshTimeEstimations(doc, {}, rows, 1, type, {}, {}, {}, false, false);
    ASSERT_TRUE(waitFor([&] { return pool->activeThreadCount() == 1; }));
    // The count is taken before the cancel because the refresh may have signalled already; only a
    // rise after this point belongs to the cancel.
    const int changes = changed.count();
    p->cancelTimeEstimations();
    EXPECT_GT(changed.count(), changes) << "the run time shown is not told";
    EXPECT_TRUE(pool->waitForDone(10000)) << "the cancelled estimate goes on";

    // Through, its answer queued: dropped.
    endlessEstimates = false;
    p->refreshTimeEstimations(doc, {}, rows, 1, type, {}, {}, {}, false, false);
    // Waiting for the pool handles no events. The estimate is therefore over while its answer
    // still lies in this thread's queue, which is the moment the cancel has to cover.
    ASSERT_TRUE(pool->waitForDone(10000));
    p->cancelTimeEstimations();
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions alone, so they are sent by hand to get rid of the
    // finished workers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(received.count(), 0);
    EXPECT_FALSE(p->hasValidTimeEstimation(0, 1));

    // Estimated again by the next refresh.
    p->refreshTimeEstimations(doc, {}, rows, 1, type, {}, {}, {}, false, false);
    EXPECT_TRUE(waitFor([&] { return p->hasValidTimeEstimation(0, 1); }));
    EXPECT_DOUBLE_EQ(p->getStoredTimeEstimation(0, 1), 7);
    EXPECT_TRUE(pool->waitForDone(10000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProcessTimeEstimate::setFactory({});
}

// An estimate that has ended lets go of what it holds (the copy of the
// drawing, its raster band) at once, not when its worker object is deleted
// by the event loop: edits in quick succession start estimates faster than
// a busy loop deletes them, and each kept its band (the job manager grew by
// gigabytes while parts were moved by keys).
TEST(QmlStructureProcess, AnEndedEstimateLetsGoOfItsWorkBeforeItsWorkerIsDeleted)
{
    // Static because a local class cannot use the automatic variables of the function around it,
    // and atomic because estimates are created and destroyed on pool threads.
    static std::atomic<int> held{0};
    class Holding : public ProcessTimeEstimate
    {
    public:
        Holding() { ++held; }
        ~Holding() override { --held; }
        bool step() override { return true; }
        double seconds() const override { return 0; }
    };
    ProcessTimeEstimate::setFactory([](const ProcessTimeEstimate::Request &) { return std::make_unique<Holding>(); });
    MachineOfSeries machine(6);
    auto p = processOfNode1(nullptr);
    auto doc = std::make_shared<SvgDoc>();
    // Declared after the process and the document, the pool is destroyed before them, and its
    // destructor waits for its threads. The process gets no pool of its own because the workers
    // are started directly.
    QThreadPool pool;
    constexpr int count = 20;
    for (int i = 0; i < count; ++i)
        pool.start(new TimeEstimationWorker(QUuid::createUuid(), doc, {}, {p}, 0, 1,
                                            Machine::MachineType(typeOfSeries(6)), {}, {}, {}, false, false, 0));
    ASSERT_TRUE(pool.waitForDone(10000));
    // No event has been handled yet: the workers themselves are still there.
    EXPECT_EQ(held.load(), 0) << "ended estimates still held by workers waiting to be deleted";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProcessTimeEstimate::setFactory({});
}

// With no print pipeline installed nothing can estimate the process: no
// time is kept for it (before, 0 s was stored and counted as valid, and went
// into the job's saved estimates), and it is asked for again once the
// pipeline is there.
TEST(QmlStructureProcess, AnEstimateWithoutAPipelineKeepsNoTime)
{
    ProcessTimeEstimate::setFactory({});
    MachineOfSeries machine(6);
    auto pool = std::make_shared<QThreadPool>();
    auto p = processOfNode1(pool);
    auto doc = std::make_shared<SvgDoc>();
    const QList<std::shared_ptr<QmlStructure>> rows{p};
    const auto type = typeOfSeries(6);
    QSignalSpy received(p->existingPageRecord(0).get(), &ProcessPage::timeEstimationReceived);
    EXPECT_EQ(p->getTimeEstimation(doc, {}, rows, 1, type, {}, {}, {}, false, false, 0), -1);
    ASSERT_TRUE(pool->waitForDone(10000));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(received.size(), 0);
    EXPECT_FALSE(p->hasValidTimeEstimation(0, 1));
    EXPECT_EQ(p->getStoredTimeEstimation(0, 1), -1);
    EXPECT_TRUE(QmlStructureProcess::timeEstimatesFromText(p->get("timeEstimation").toString()).empty());

    // Installed halfway through on the same process: the attempt without a result must leave no
    // request marked as pending, or the next call would start nothing.
    InstantEstimates pipeline;
    EXPECT_EQ(p->getTimeEstimation(doc, {}, rows, 1, type, {}, {}, {}, false, false, 0), -1);
    EXPECT_TRUE(waitFor([&] { return p->hasValidTimeEstimation(0, 1); }));
    EXPECT_TRUE(pool->waitForDone(10000));
    QCoreApplication::processEvents();
}

TEST(ProcessListXml, WriteAndReadBack)
{
    auto doc = std::make_shared<SvgDoc>();
    auto *a = new PathNode(false, doc.get());
    auto *b = new PathNode(false, doc.get());
    // Has no id, so the XML cannot name it. It is on page 0 together with a, but only a comes
    // back.
    auto *unnamed = new PathNode(false, doc.get());
    Style sa, sb;
    sa[Style::Id] = "a";
    sb[Style::Id] = "b";
    a->setStyle(sa);
    b->setStyle(sb);
    // The XML refers to nodes by id, and the reader asks the document for them, so the ids have to
    // be registered as well as set in the style.
    doc->registerId("a", a);
    doc->registerId("b", b);

    auto p = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry(),
                                                   std::make_shared<NodeQueryAttributeColor>(QColor(Qt::red),
                                                                                             NodeQueryBase::Equal));
    // Quotes, an ampersand and angle brackets all need escaping in an attribute and must come back
    // unchanged.
    p->set("processName", "Cut \"outer\" & <inner>");
    p->set("hatches", "<list></list>");
    p->addSvgNode(0, a);
    p->addSvgNode(0, unnamed);
    p->addWhiteSvgNode(2, b);
    // A second process without nodes, to show that an empty one keeps its place in the list.
    auto q = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());

    const QString xml = QmlStructureProcess::exportProcessListXml({p, q});
    EXPECT_TRUE(xml.startsWith("<list><process airAssist="));
    const auto back = QmlStructureProcess::parseProcessXmlDataSharedPtrs(xml, doc, nullptr, true);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->settingsMap(), p->settingsMap());
    EXPECT_EQ(back[0]->queryXml(), p->queryXml());
    EXPECT_EQ(back[0]->svgNodes(0), (std::set<SNode *>{a}));
    EXPECT_EQ(back[0]->whiteSvgNodes(2), (std::set<SNode *>{b}));
    EXPECT_TRUE(back[1]->svgNodes(0).empty());

    // Without a document the objects are skipped.
    const auto noDoc = QmlStructureProcess::parseProcessXmlDataSharedPtrs(xml, nullptr, nullptr, true);
    ASSERT_EQ(noDoc.size(), 2u);
    EXPECT_TRUE(noDoc[0]->pages().empty());
    // An empty list is written as an empty element, not as empty text. Trimming allows for a line
    // break around it.
    EXPECT_EQ(QmlStructureProcess::exportProcessListXml({}).trimmed(), "<list/>");
    EXPECT_TRUE(QmlStructureProcess::exportProcessXmlString(q.get(), true).startsWith("<list><process "));
}

TEST(ProcessListXml, DefaultsPagesAndBrokenInput)
{
    // Two known attributes, an unknown one called other, and an object whose id no document here
    // knows.
    const QString twoKeys = "<list><process processName=\"P\" processType=\"2\" other=\"x\">"
                            "<objects><processPage><object id=\"n\"/></processPage></objects></process></list>";
    // With false the row holds just the known columns found in the XML, two of them, and other is
    // dropped. With true, as further down, the row has all 30 default columns.
    const auto sparse = QmlStructureProcess::parseProcessXmlDataSharedPtrs(twoKeys, nullptr, nullptr, false);
    ASSERT_EQ(sparse.size(), 1u);
    const EntryStructure row = sparse[0]->entries();
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row.at(0).name, "processName");
    EXPECT_EQ(row.at(1).value, QVariant("2"));
    EXPECT_TRUE(sparse[0]->queryIsEmpty() || sparse[0]->query() == nullptr);

    const auto full = QmlStructureProcess::parseProcessXmlDataSharedPtrs(twoKeys, nullptr, nullptr, true);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0]->entries().size(), 30);

    auto doc = std::make_shared<SvgDoc>();
    const auto pageZero = QmlStructureProcess::parseProcessXmlDataSharedPtrs(twoKeys, doc, nullptr, true);
    EXPECT_TRUE(pageZero[0]->existingPageRecord(0)); // unknown id: page made, no node
    EXPECT_TRUE(pageZero[0]->svgNodes(0).empty());

    LogCapture log;
    // The second process element is never closed. The complete one before it is kept, while the
    // unfinished one is logged and left out, so a damaged list gives back what could be read.
    const auto broken = QmlStructureProcess::parseProcessXmlDataSharedPtrs(
        "<list><process processName=\"A\"></process><process processName=\"B\">", nullptr, nullptr, true);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]->processName(), "A");
    EXPECT_TRUE(log.contains("Process entry was not added to the list"));
    EXPECT_TRUE(QmlStructureProcess::parseProcessXmlDataSharedPtrs("", nullptr, nullptr, true).empty());
}

TEST(QmlStructureProcess, QueryIsWrappedOnce)
{
    QmlStructureProcess p(nullptr);
    // A process made without a row has no query at all. queryIsEmpty() copes with that and says
    // yes, but it logs a message.
    EXPECT_FALSE(p.query());
    LogCapture log;
    EXPECT_TRUE(p.queryIsEmpty());
    EXPECT_TRUE(log.contains("Cannot get child of null query"));
    // Setting null is not the same as never setting a query: the process then holds a selection
    // query, so query() can be used afterwards.
    p.setQuery(nullptr);
    EXPECT_EQ(QmlStructureProcess::queryOfProcessQuery(p.query())->typeName(), "selection");
    const auto inner = std::make_shared<NodeQueryAll>();
    // A plain query is put into a container, and queryOfProcessQuery() takes the wrapping off
    // again to give back the very same object.
    p.setQuery(inner);
    EXPECT_EQ(p.query()->typeName(), "container");
    EXPECT_EQ(QmlStructureProcess::queryOfProcessQuery(p.query()), inner);
    const auto container = p.query();
    // What is a container already is taken as it is. Another layer would be added with every round
    // of reading and setting otherwise.
    p.setQuery(container);
    EXPECT_EQ(p.query(), container);
    // The copy shares the query object with the original: the pointers are equal, so a change made
    // inside the query would show in both.
    std::unique_ptr<QmlStructureProcess> c(p.clone(false));
    EXPECT_EQ(c->query(), container);
}

TEST(ProcessThumbnails, FramesBlanksAndTexts)
{
    // The longer side is fitted to the size asked for. 200 / 40 gives a scale of 5, so 10 x 40
    // becomes 50 x 200; with 80 the scale is 2 and the result 20 x 80.
    const auto tall = ProcessThumbnailProvider::thumbnailRects(200, QRectF(0, 0, 10, 40), false);
    EXPECT_EQ(tall.canvas, QRect(0, 0, 50, 200));
    const auto small = ProcessThumbnailProvider::thumbnailRects(80, QRectF(0, 0, 10, 40), false);
    EXPECT_EQ(small.canvas.size(), QSize(20, 80));
    EXPECT_EQ(small.area.width(), 20);
    // The stacked form makes the canvas 6 pixels larger than the picture area, 80 + 6 = 86, and
    // leaves a margin of 4 on each side of the inner part: 80 - 2 * 4 = 72.
    const auto stacked = ProcessThumbnailProvider::thumbnailRects(80, QRectF(0, 0, 40, 40), true);
    EXPECT_EQ(stacked.canvas.size(), QSize(86, 86));
    EXPECT_EQ(stacked.area.size(), QSize(80, 80));
    EXPECT_EQ(stacked.inner, QRect(4, 4, 72, 72));
    // An empty rectangle has no side to scale by, so a fixed canvas of 20 x 20 is used whatever
    // the size asked for.
    EXPECT_EQ(ProcessThumbnailProvider::thumbnailRects(80, QRectF(), false).canvas, QRect(0, 0, 20, 20));

    const QImage single = ProcessThumbnailProvider::blankThumbnail(QImage::Format_ARGB32, QRect(0, 0, 20, 20),
                                                                   QRect(0, 0, 20, 20), false);
    EXPECT_EQ(single.pixelColor(0, 0), QColor(Qt::white));
    const QImage multi = ProcessThumbnailProvider::blankThumbnail(QImage::Format_ARGB32, stacked.canvas,
                                                                  stacked.area, true);
    EXPECT_EQ(multi.pixelColor(0, 0), QColor(Qt::white));
    // Column 85 is the last of the canvas and lies beside the 80 pixels of the area. In the top
    // corner nothing is drawn there, so it stays transparent.
    EXPECT_EQ(multi.pixelColor(85, 0).alpha(), 0);

    ProcessThumbnailProvider::ThumbnailMap store;
    store[ProcessThumbnailProvider::jobKey][-1] = single;
    store[ProcessThumbnailProvider::jobKey][0] = single;
    store[ProcessThumbnailProvider::jobKey][2] = single;
    const auto map = Table::xmlStringToStringMap(ProcessThumbnailProvider::thumbnailsText(store, ProcessThumbnailProvider::jobKey));
    // The keys run from 0 to the highest page: the gap at page 1 is filled with empty text, and
    // the picture under -1 is not written.
    ASSERT_EQ(map.keys(), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(map.value("1"), "");
    QImage back;
    // The stored text is a PNG in base64, so decoding it has to give the picture in its old size.
    back.loadFromData(QByteArray::fromBase64(map.value("0").toLatin1()), "PNG");
    EXPECT_EQ(back.size(), QSize(20, 20));
    EXPECT_EQ(ProcessThumbnailProvider::thumbnailsText(store, 5), "<map/>");

    ProcessThumbnailProvider provider;
    // A null document is accepted. The requests after it show that a name that is no number, or a
    // number without a picture, gets the blank 20 x 20 picture and not a null one. The pointer for
    // the size may be null.
    provider.updateThumbnails(nullptr, {});
    EXPECT_EQ(provider.requestPixmap("x", nullptr, {}).size(), QSize(20, 20));
    EXPECT_EQ(provider.requestPixmap("3", nullptr, {}).size(), QSize(20, 20));
    // The job's picture before any rendering.
    EXPECT_EQ(provider.requestPixmap("-1", nullptr, {}).size(), QSize(20, 20));
    // With no pictures there is no last page, which is told by -1.
    EXPECT_EQ(provider.lastPage(-1), -1);
}

TEST(ProcessThumbnails, RendererDrawsOnlyOntoAssignedPainters)
{
    QImage first(40, 40, QImage::Format_ARGB32), second(40, 40, QImage::Format_ARGB32);
    first.fill(Qt::white);
    second.fill(Qt::white);
    QPainter p1(&first), p2(&second);
    std::map<int, QPainter *> main{{0, &p1}};
    std::map<std::pair<size_t, int>, QPainter *> processes{{{0, 0}, &p2}, {{1, 0}, nullptr}};
    processes.erase({1, 0});
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    PathNode assigned(square, false);
    PathNode unassigned(square, false);
    std::multimap<SNode *, QPainter *> nodes{{&assigned, &p2}};
    // The maps are handed over by address, so they and the painters in them have to live for as
    // long as the renderer draws.
    GraphicsRendererInfoThumbnail renderer(&main, &processes, &nodes, {{0, QRectF(0, 0, 40, 40)}},
                                           {{0, QRectF(0, 0, 20, 20)}}, {{0, QRectF(0, 0, 20, 20)}},
                                           {{0, QRectF(0, 0, 20, 20)}}, 1);
    renderer.setTransform(QTransform());
    // An identity transform has just been set, yet 10 x 10 becomes 20 x 20: the renderer applies
    // its own scale of 2 on top of the transform it is given.
    EXPECT_EQ(renderer.mapRect(QRectF(0, 0, 10, 10)), QRectF(0, 0, 20, 20));
    renderer.drawNode(&unassigned, 0);
    renderer.drawNode(&assigned, 0);
    renderer.restore();
    p1.end();
    p2.end();
    QImage white(40, 40, QImage::Format_ARGB32);
    white.fill(Qt::white);
    EXPECT_EQ(first, white);  // the unassigned node is drawn nowhere
    EXPECT_NE(second, white); // the assigned one onto its process picture
    // Drawn within the 20 x 20 target only (scaled twice, clipped).
    EXPECT_EQ(second.pixelColor(30, 30), QColor(Qt::white));
}

TEST(QmlStructureProcess, QueriesFromCategories)
{
    using C = ProcessQueryCategories::Process_Query_Categories;
    // Different categories can share a query type: colour and hairlines are both attribute
    // queries. The category that joins colour and fills gives an intersection, and the complex one
    // a selection, the type that a null query also leads to.
    const struct
    {
        C category;
        const char *type;
    } cases[] = {{C::QueryEverything, "all"},          {C::QueryColorOnly, "attribute"},
                 {C::QueryImagesOnly, "images"},       {C::QueryHairlinesOnly, "attribute"},
                 {C::QueryColorAndFills, "intersection"}, {C::QueryComplex, "selection"}};
    for (const auto &c : cases)
        EXPECT_EQ(QmlStructureProcess::queryFromCategory(c.category, Qt::red)->typeName(), c.type);

    QmlStructureProcess p(nullptr);
    // With no query set there is no colour to find, and black is returned.
    EXPECT_EQ(p.colorOfQuery(), QColor(Qt::black));
    // This category joins a colour with a hairline condition, and both getters have to find their
    // part in it.
    p.setQueryFromCategory(C::QueryColorAndHairlines, QColor(Qt::blue));
    EXPECT_EQ(p.colorOfQuery(), QColor(Qt::blue));
    EXPECT_GT(p.hairlineThresholdOfQuery(), 0);
    EXPECT_TRUE(p.userAcceptsComplexQueryEdit());
}

namespace {
std::shared_ptr<QmlStructureProcess> processOfType(int type, const QString &name)
{
    auto p = std::make_shared<QmlStructureProcess>(nullptr, QmlStructureProcess::defaultSettingsEntry());
    p->set("processType", type);
    p->setProcessName(name);
    return p;
}

QStringList namesOf(const QmlProcessModel &model)
{
    QStringList names;
    for (int i = 0; i < model.count(); ++i)
        names << model.processAt(i)->processName();
    return names;
}
} // namespace

TEST(QmlProcessModel, OrderMovesAndMachineTypes)
{
    QmlProcessModel model(nullptr, nullptr);
    // Index -1 puts a process at the end. The order stays as added until sort() is called.
    model.prepareAddItem(processOfType(0, "off"), -1);
    model.prepareAddItem(processOfType(2, "vector"), -1);
    model.prepareAddItem(processOfType(1, "engrave"), -1);
    model.prepareAddItem(processOfType(4, "hatch"), -1);
    model.sort();
    // Only the ends are checked: vector and hatch may stand either way round between them.
    EXPECT_EQ(namesOf(model).first(), "engrave");
    EXPECT_EQ(namesOf(model).last(), "off");
    EXPECT_TRUE(model.canMoveItem(1, 2));  // vector and hatching share a weight
    EXPECT_FALSE(model.canMoveItem(0, 1)); // engrave above vector stays
    // A target beyond the list is refused and not clipped to the last row.
    EXPECT_FALSE(model.canMoveItem(0, 9));

    // With both arguments false the types 1 and 4 turn into 2. Type 0 stays 0, so a process that
    // is off is not switched on by the correction.
    model.correctProcessTypes(false, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model.processAt(i)->processType(), 2) << i;
    EXPECT_EQ(model.processAt(3)->processType(), 0);

    for (int i = 0; i < model.count(); ++i)
        model.processAt(i)->timeEstimationReceived(0, 5, 10);
    // Four processes of 10 s each make 40, the one that is off included. The last argument
    // multiplies the sum, 3 * 40 = 120, but a 0 counts as once and does not wipe out the time.
    EXPECT_EQ(model.getTotalTimeEstimation(0, 5, 0), 40);
    EXPECT_EQ(model.getTotalTimeEstimation(0, 5, 3), 120);
    // No process has a time under key 6. The answer is -1 itself, not multiplied by the 3.
    EXPECT_EQ(model.getTotalTimeEstimation(0, 6, 3), -1);
}

TEST(QmlProcessModel, QueryAlgebra)
{
    const auto red = std::make_shared<NodeQueryAttributeColor>(QColor(Qt::red), NodeQueryBase::Equal);
    const auto green = std::make_shared<NodeQueryAttributeColor>(QColor(Qt::green), NodeQueryBase::Equal);
    const auto blue = std::make_shared<NodeQueryAttributeColor>(QColor(Qt::blue), NodeQueryBase::Equal);
    const auto both = QmlProcessModel::queryUnion(green, blue);
    // The inner union is dissolved into the new one: three children side by side, not red next to
    // a nested union. Red was given first and ends up last.
    const auto three = QmlProcessModel::queryUnion(red, both);
    ASSERT_EQ(three->typeName(), "union");
    const auto children = static_cast<NodeQueryGroup *>(three.get())->children();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children.back(), red);
    const auto all = std::make_shared<NodeQueryAll>();
    // Joining with a query for everything gives that query object back. For the intersection it is
    // the other way round: red remains, and the container around the first query does not get in
    // the way.
    EXPECT_EQ(QmlProcessModel::queryUnion(all, red), all);
    EXPECT_EQ(QmlProcessModel::queryIntersection(std::make_shared<NodeQueryContainer>(all), red), red);

    // The conflict is found although red sits inside a union that itself sits in a container.
    EXPECT_TRUE(QmlProcessModel::queriesConflict(red, std::make_shared<NodeQueryContainer>(three), false));
    EXPECT_FALSE(QmlProcessModel::queriesConflict(green, blue, false));
    // A query for everything does not count as a conflict with a narrower one unless the last
    // argument is true.
    EXPECT_FALSE(QmlProcessModel::queriesConflict(all, red, false));
    EXPECT_TRUE(QmlProcessModel::queriesConflict(all, red, true));
    const auto fills = QmlStructureProcess::queryFromCategory(ProcessQueryCategories::Process_Query_Categories::QueryFillsOnly, {});
    const auto images = QmlStructureProcess::queryFromCategory(ProcessQueryCategories::Process_Query_Categories::QueryImagesOnly, {});
    // Two queries of different kinds can conflict too: images and fills are taken to overlap.
    EXPECT_TRUE(QmlProcessModel::queriesConflict(images, fills, false));

    QmlProcessModel model(nullptr, nullptr);
    // The default row comes first, since the processes added below start from its columns.
    model.setupDefaultItem(QmlStructureProcess::defaultSettingsEntry(), true);
    model.addProcessWithQueryFromCategory("Red", ProcessTypes::Type::ProcessVector,
                                          ProcessQueryCategories::Process_Query_Categories::QueryColorOnly, Qt::red);
    model.addProcessWithQueryFromCategory("Blue", ProcessTypes::Type::ProcessVector,
                                          ProcessQueryCategories::Process_Query_Categories::QueryColorOnly, Qt::blue);
    // The row asked about is not compared with itself. Red is taken by row 0, so it conflicts when
    // asked for row 1 but not when asked for row 0.
    EXPECT_TRUE(model.newQueryWouldConflict(1, ProcessQueryCategories::Process_Query_Categories::QueryColorOnly,
                                            Qt::red, false));
    EXPECT_FALSE(model.newQueryWouldConflict(0, ProcessQueryCategories::Process_Query_Categories::QueryColorOnly,
                                             Qt::red, false));
    EXPECT_FALSE(model.newQueryConflictXml(1, ProcessQueryCategories::Process_Query_Categories::QueryColorOnly,
                                           Qt::red, false).isEmpty());
}

TEST(QmlProcessModel, DefaultListPastingAndOwnership)
{
    QmlProcessModel model(nullptr, nullptr);
    model.setupDefaultItem(QmlStructureProcess::defaultSettingsEntry(), true);
    auto doc = std::make_shared<SvgDoc>();
    // Leaves a list with a single process that takes everything, so there is always something to
    // assign nodes from.
    model.resetProcessList(doc);
    ASSERT_EQ(model.count(), 1);
    EXPECT_EQ(QmlProcessModel::nameOfProcess(model.processAt(0).get()), "all");

    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    auto *first = new PathNode(square, false, doc.get());
    auto *second = new PathNode(square, false, doc.get());
    // No process is named pasted yet, so one is added for the node. The second call below finds it
    // and puts its node there, and the count stays at 2.
    model.assignItemsToProcesses({first}, doc, 1, 2, false);
    ASSERT_EQ(model.count(), 2);
    const auto pasted = model.processAt(1);
    EXPECT_EQ(QmlProcessModel::nameOfProcess(pasted.get()), "pasted");
    model.assignItemsToProcesses({second}, doc, 1, 2, false);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(pasted->svgNodes(doc->getCurrentPage()), (std::set<SNode *>{first, second}));
    // The node had no id. Assigning it gives it one, which it needs to be named in the process
    // XML.
    EXPECT_FALSE(first->getStyle().id().isEmpty());
    // Null is the answer both for an empty selection, where no process can be named, and, further
    // down, for nodes that do not share one.
    EXPECT_EQ(model.allItemsHaveSameProcess({first, second}), pasted);
    EXPECT_EQ(model.allItemsHaveSameProcess({}), nullptr);
    // Takes the one node away and leaves the other, after which the two no longer have a process
    // in common.
    model.subtractNodesFromProcess(pasted, {first});
    EXPECT_EQ(pasted->svgNodes(doc->getCurrentPage()), (std::set<SNode *>{second}));
    EXPECT_EQ(model.allItemsHaveSameProcess({first, second}), nullptr);
}

TEST(QmlProcessModel, ConstructorsTakeTheDefaultRowAndRegisterThumbnails)
{
    QQmlEngine engine;
    // Has no database behind it: the model takes the declared columns and needs no stored rows.
    Table table(QSqlDatabase(), "Processes");
    table.addColumn("processName", "TEXT", "");
    table.addColumn("processType", "TEXT", "1");
    table.addColumn("extraColumn", "TEXT", "");
    const auto namesOfRow = [](const EntryStructure &row) {
        QStringList names;
        for (const EntryColumn &c : row)
            names << c.name;
        return names;
    };
    {
        // Building the model registers its picture provider with the engine. The scope ends the
        // model so that the removal of the provider can be checked after it.
        QmlProcessModel fromTable(&engine, &table, nullptr);
        EXPECT_EQ(namesOfRow(fromTable.defaultItem()->entries()),
                  (QStringList{"processName", "processType", "extraColumn"}));
        EXPECT_TRUE(fromTable.roleNames().values().contains("extraColumn"));
        EXPECT_NE(engine.imageProvider("process_thumbnail"), nullptr);
        // New processes start from the default row's columns.
        fromTable.resetProcessList(nullptr);
        ASSERT_EQ(fromTable.count(), 1);
        EXPECT_TRUE(fromTable.processAt(0)->get("extraColumn").isValid());
        EXPECT_EQ(fromTable.previewType(), PreviewTypes::ViewCombined);
    }
    EXPECT_EQ(engine.imageProvider("process_thumbnail"), nullptr);

    const EntryStructure columns = QmlStructureProcess::defaultSettingsEntry();
    QmlProcessModel fromColumns(&engine, columns, nullptr);
    EXPECT_EQ(namesOfRow(fromColumns.defaultItem()->entries()), namesOfRow(columns));
    QSignalSpy current(&fromColumns, &QmlProcessModel::currentItemChanged_);
    fromColumns.resetProcessList(nullptr);
    fromColumns.setCurrentIndex(0);
    // At least one signal, since resetting the list may move the current row before
    // setCurrentIndex() does.
    EXPECT_GE(current.size(), 1);
    ASSERT_NE(fromColumns.currentProcess(), nullptr);

    // The cast picks the constructor that takes a table. A null table is accepted and leaves the
    // default row without columns.
    QmlProcessModel fromNull(nullptr, static_cast<Table *>(nullptr), nullptr);
    EXPECT_TRUE(fromNull.defaultItem()->entries().isEmpty());
}

TEST(QmlProcessModel, ModelsOnOneEngineKeepTheirPicturesWhicheverEndsFirst)
{
    QQmlEngine engine;
    const EntryStructure columns = QmlStructureProcess::defaultSettingsEntry();
    auto doc = std::make_shared<SvgDoc>();
    doc->addPageCount();
    // Asks the engine afresh at each call and keeps no pointer, because the provider under this
    // name changes as models come and go.
    const auto served = [&engine] {
        return dynamic_cast<QQuickImageProvider *>(engine.imageProvider("process_thumbnail"));
    };
    auto older = std::make_unique<QmlProcessModel>(&engine, columns, nullptr);
    // Both models register under the same name and the engine holds one provider for a name, so
    // the later registration takes over from the earlier one.
    auto newer = std::make_unique<QmlProcessModel>(&engine, columns, nullptr);
    newer->resetProcessList(doc);
    newer->doThumbnailUpdate(doc);
    const QString pictures = newer->mainThumbnail();
    EXPECT_NE(pictures, "<map/>");

    // The older model ending takes nothing of the newer one with it.
    older.reset();
    ASSERT_NE(served(), nullptr);
    QSize size;
    EXPECT_FALSE(served()->requestPixmap("-1", &size, QSize()).isNull());
    EXPECT_EQ(newer->mainThumbnail(), pictures);

    // A third model serves until the newer one renders again; the third
    // ending then leaves the newer one's pictures on the screen.
    auto third = std::make_unique<QmlProcessModel>(&engine, columns, nullptr);
    newer->doThumbnailUpdate(doc);
    third.reset();
    ASSERT_NE(served(), nullptr);
    EXPECT_FALSE(served()->requestPixmap("-1", &size, QSize()).isNull());

    // The last model ending unregisters its pictures.
    newer.reset();
    EXPECT_EQ(served(), nullptr);
}

TEST(QmlProcessModel, RegistrationCentresOfTheCurrentPage)
{
    QmlProcessModel model(nullptr, QmlStructureProcess::defaultSettingsEntry(), nullptr);
    auto doc = std::make_shared<SvgDoc>();
    QPainterPath square;
    square.addRect(0, 0, 10, 10);
    auto *mark = new PathNode(square, false, doc.get());
    auto *second = new PathNode(square, false, doc.get());
    auto *artwork = new PathNode(square, false, doc.get());

    auto registration = processOfType(2, "marks");
    auto cut = processOfType(2, "cut");
    model.prepareAddItem(registration, -1);
    model.prepareAddItem(cut, -1);
    cut->setSvgNodes(0, {artwork});

    // Without the print pipeline installed there are no positions.
    RegistrationCenters::setFunction({});
    registration->set("registration", "1");
    registration->setSvgNodes(0, {mark});
    EXPECT_TRUE(model.registrationCentersForCurrentPage(doc).empty());

    // The extraction gets the current page and the registration nodes on it.
    std::vector<std::pair<int, std::set<SNode *>>> calls;
    RegistrationCenters::setFunction([&](const std::shared_ptr<SvgDoc> &, int page, const std::set<SNode *> &nodes) {
        calls.emplace_back(page, nodes);
        return std::vector<QPointF>{{1, 2}};
    });
    EXPECT_TRUE(model.hasRegistrationMarkProcess());
    // This node is on page 1 while page 0 is current, so the extraction must not get to see it.
    registration->setSvgNodes(1, {second});
    EXPECT_EQ(model.registrationCentersForCurrentPage(doc), (std::vector<QPointF>{{1, 2}}));
    EXPECT_TRUE(model.registrationCentersForCurrentPage(nullptr).empty());
    // One call for two requests: the null document is turned away before the extraction is
    // reached. The node set checked next holds mark alone, without the node of page 1 and without
    // the artwork of the cutting process.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 0);
    EXPECT_EQ(calls[0].second, (std::set<SNode *>{mark}));
    // The function refers to the local list of calls, so it has to be taken out before that list
    // is gone.
    RegistrationCenters::setFunction({});
}

TEST(QmlProcessModel, MovesAndInsertionsGoThroughTheModelHooks)
{
    QmlProcessModel model(nullptr, nullptr);
    // The calls go through the base class on purpose: they reach the process model's rules only as
    // virtual functions. Called on the plain model, an insertion without an index would go by the
    // sort column.
    QmlModel &base = model;
    base.prepareAddItem(processOfType(2, "vector"), -1);
    base.prepareAddItem(processOfType(1, "engrave"), -1);
    base.prepareAddItem(processOfType(4, "hatch"), 1); // at the index given, not by a sort column
    EXPECT_EQ(namesOf(model), (QStringList{"vector", "hatch", "engrave"}));
    base.sort();
    EXPECT_EQ(namesOf(model).first(), "engrave");

    EXPECT_FALSE(base.moveSimple(0, 2)); // engrave never goes below vector processes
    EXPECT_EQ(namesOf(model).first(), "engrave");
    // Noted down here because the order of vector and hatch after sorting is not fixed by this
    // test; the later checks compare with it.
    const QStringList before = namesOf(model);
    model.setCurrentIndex(1);
    ASSERT_TRUE(base.moveSimple(1, 2));
    EXPECT_EQ(namesOf(model), (QStringList{before[0], before[2], before[1]}));
    EXPECT_EQ(model.currentIndex(), 2); // the current row moved with it

    const QStringList swapped = namesOf(model);
    model.setCurrentIndex(1);
    // Acts on the current row, index 1, whose move to 0 would put it above engraving. A refused
    // request leaves the list as it is.
    model.requestMoveUp(); // the engrave row above stays on top
    EXPECT_EQ(namesOf(model), swapped);
    model.setCurrentIndex(0);
    model.requestMoveDown();
    EXPECT_EQ(namesOf(model), swapped);
    // The same request between two rows of equal weight goes through, and this second swap brings
    // back the order noted before.
    model.setCurrentIndex(1);
    model.requestMoveDown();
    EXPECT_EQ(namesOf(model), before);
}

TEST(QmlProcessModel, BaseHooksOfThePlainListModel)
{
    QmlModel model;
    // Carries a SortID, the column the plain model uses to find the place of a row added without
    // an index.
    const auto row = [](int sortId, const QString &name) {
        return std::make_shared<QmlStructure>(EntryStructure(
            QList<EntryColumn>{EntryColumn("SortID", "INTEGER", sortId), EntryColumn("name", "TEXT", name)}));
    };
    model.prepareAddItem(row(3, "c"), 0);
    model.prepareAddItem(row(1, "a"), -1);
    model.prepareAddItem(row(2, "b"), -1); // without an index the base inserts by the sort column
    const auto names = [&] {
        QStringList n;
        for (int i = 0; i < model.count(); ++i)
            n << model.dataAtIndex(i, "name").toString();
        return n;
    };
    EXPECT_EQ(names(), (QStringList{"a", "b", "c"}));

    // Refused are a move onto the same row, a target past the last row, which is 2 here, and a
    // negative start.
    EXPECT_FALSE(model.canMoveItem(1, 1));
    EXPECT_FALSE(model.canMoveItem(0, 3));
    EXPECT_FALSE(model.canMoveItem(-1, 0));
    EXPECT_TRUE(model.canMoveItem(2, 0));
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    ASSERT_TRUE(model.moveSimple(2, 0)); // a swap: the middle row stays
    EXPECT_EQ(names(), (QStringList{"c", "b", "a"}));
    // At least one, since exchanging two rows that are not neighbours may be announced as more
    // than one move.
    EXPECT_GE(moved.size(), 1);
    EXPECT_FALSE(model.moveSimple(0, 5));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // In the plain model this announces one full reset and keeps the order that the swap has made.
    model.sort();
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(names(), (QStringList{"c", "b", "a"}));
}
