// main() of the road: the test process is the job manager, its application
// object built as the job manager's main builds it (private application-data
// folders, the QML and meta types registered), so that the machine tab's
// "Add Laser System" runs in the job manager's own scene, linked to the
// dashboard the road starts.
#include "common/zglobal.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/startupregistrations.h"

#include "tests/support/failurerecap.h"
#include "tests/support/testenvironment.h"
#include "tests/support/withoutthreadcaches.h"

#include <QByteArray>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The road runs in parts, each a process of its own with its own
// scheduler, dashboard and folders, so that CTest runs them side by side
// and none takes long: TALVEX_ROAD_PART=1 runs the operator's road; 5 and 6
// the first and the second half of its edit-and-print steps; 7 the resource
// rounds; 8 and 9 the first and the second half of the print bursts (which
// print the jobs the operator's road stores first, so they take those steps
// too); 3 the shop whose database another program holds at moments; 4 both
// programs' writes beside another program's write lock; 10 the edits of jobs
// of several pages, the busy shop, the two programs and the big jobs; 11 the
// temporary jobs kept in the job list while a burst comes in; 12 and 13 the
// folder deletes and the saves of the long writes; 14 a job that
// came in printed and saved while jobs come in on two queues; 15 and 16 the
// dashboard ended and killed while jobs come in on two queues and prints go
// to a slow machine or wait for one that answers nothing; 17 job managers of
// their own killed or ended at Quick Print while jobs come in on two queues;
// 18 the dashboard killed, then ended, while jobs come in and prints go to a
// slow machine; 19 jobs deleted from the list while others print to a slow
// machine and jobs come in on two queues; 20 jobs printed from the list
// while jobs come in on six queues; 21 the same on four queues while the
// operator switches between three machines; 22 jobs and prints while another
// program holds the job database at times; 23 the seeded walk through a
// day of the shop; 24 jobs of many pages chosen by page, printed in copies
// and cut off part way; 25 several job managers of their own printing to two
// slow machines at once, one killed and started again, while jobs come in on
// two queues; 2 every other file.
// Each begins with the road's two first steps (the dashboard started, the
// shop's machine added), which the others build on. Unset, the whole road
// runs.

// Where a suite's tests run: all in one part, or those before the `split`th
// (in the order of the files; 0 for half of them) in one and the rest in
// another.
struct RoadPart {
    enum Half { Whole, First, Second };
    const char *suite;
    Half half;
    const char *part;
    int split = 0;
};

// The part of a test of the suite, the `index`th of `count`.
std::string partOf(const std::string &suite, int index, int count)
{
    // The print bursts' last three steps take as long as the first six.
    static const RoadPart parts[] = {
        {"OperatorRoad", RoadPart::Whole, "1"},       {"EditPrintRoad", RoadPart::First, "5"},
        {"EditPrintRoad", RoadPart::Second, "6"},     {"ResourcesRoad", RoadPart::Whole, "7"},
        {"PrintBurstRoad", RoadPart::First, "8", 6},  {"PrintBurstRoad", RoadPart::Second, "9", 6},
        {"HeldShopRoad", RoadPart::Whole, "3"},       {"DbConcurrentRoad", RoadPart::Whole, "4"},
        {"EditPagesRoad", RoadPart::Whole, "10"},     {"BusyShopRoad", RoadPart::Whole, "10"},
        {"TwoProgramsRoad", RoadPart::Whole, "10"},   {"BigJobRoad", RoadPart::Whole, "10"},
        {"BurstListRoad", RoadPart::Whole, "11"},     {"FolderDeleteRoad", RoadPart::Whole, "12"},
        {"ManyPartsSaveRoad", RoadPart::Whole, "13"}, {"TwoQueueRoad", RoadPart::Whole, "14"},
        {"RestartRoad", RoadPart::Whole, "15"},       {"RestartHeldRoad", RoadPart::Whole, "16"},
        {"JobManagerRestartRoad", RoadPart::Whole, "17"}, {"RestartKilledRoad", RoadPart::Whole, "18"},
        {"ShopDayRoad", RoadPart::Whole, "19"},       {"SixQueueRoad", RoadPart::Whole, "20"},
        {"MachineSwitchRoad", RoadPart::Whole, "21"}, {"SlowDatabaseRoad", RoadPart::Whole, "22"},
        {"ShopWalkRoad", RoadPart::Whole, "23"},      {"PagesRoad", RoadPart::Whole, "24"},
        {"ManyJobManagersRoad", RoadPart::Whole, "25"},
    };
    for (const RoadPart &p : parts) {
        const bool first = index < (p.split > 0 ? p.split : count / 2);
        if (suite == p.suite && (p.half == RoadPart::Whole || (p.half == RoadPart::First) == first))
            return p.part;
    }
    return "2";
}

void chooseRoadPart()
{
    const QByteArray part = qgetenv("TALVEX_ROAD_PART");
    if (part.isEmpty() || (!::testing::GTEST_FLAG(filter).empty() && ::testing::GTEST_FLAG(filter) != "*"))
        return;
    std::string filter = "OperatorRoad.TheDashboardStarts*:OperatorRoad.AMachineIsAdded*";
    // The print bursts print the jobs the operator's road stores first.
    if (part == "8" || part == "9")
        filter += ":OperatorRoad.AStoredJobPrintedToTheMachineIsItsDrawing"
                  ":OperatorRoad.StoredJobsPrintedOneRightAfterAnotherArriveInOrder";
    const ::testing::UnitTest &tests = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const ::testing::TestSuite &suite = *tests.GetTestSuite(i);
        const std::string name = suite.name();
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string test = suite.GetTestInfo(t)->name();
            // The hatch material of the galvo the operator's road adds is
            // looked at with the road (the galvo's address is its own).
            const std::string of = test == "AHatchMaterialOpenedInTheMaterialTabKeepsItsPattern"
                                       ? std::string("1")
                                       : partOf(name, t, suite.total_test_count());
            if (of == part.constData())
                filter += ':' + name + '.' + test;
        }
    }
    ::testing::GTEST_FLAG(filter) = filter;
    // The two first steps take their screenshots in every part.
    if (part != "1")
        ::setenv("TALVEX_ARTEFACT_SUFFIX", ("-part" + part).constData(), 1);
}

} // namespace

int main(int argc, char **argv)
{
    // The road reads this process's heap (the job manager's) to see that
    // rounds of work leave nothing behind.
    if (!WithoutThreadCaches::restart(argv, true))
        return 1;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    // Messages of the job manager answer themselves.
    ::setenv("TALVEX_MESSAGE_AUTOANSWER", "1", 1);
    TestEnvironment::isolate();
    int result = 0;
    {
        JobManagerApplication app(argc, argv);
        ZGlobal::registerQmlTypes();
        ZGlobal::registerMetaTypes();
        ZGlobal::registerQmlVisualTypes();
        ZGlobal::installLibraryHooks();
        StartupRegistrations::registerIntSetMetaType();
        StartupRegistrations::registerVisionMetaTypes();
        ::testing::InitGoogleMock(&argc, argv);
        chooseRoadPart();
        ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecap);
        result = RUN_ALL_TESTS();
        // The window and its threads end while the application still runs.
        if (app.mainWindow())
            app.shutdown();
        JobManagerApplication::closeDatabases();
    }
    return result;
}
