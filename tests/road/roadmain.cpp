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
// scheduler, dashboard and folders, so that CTest runs them side by side:
// TALVEX_ROAD_PART=1 runs the operator's road, its edit-and-print steps, the
// resource rounds and the print bursts (which print jobs the operator's road
// stored); 3 the shop whose database another program holds at moments; 4
// both programs' writes beside another program's write lock; 2 every other
// file. Each begins with the road's two first steps (the
// dashboard started, the shop's machine added), which the others build on.
// Unset, the whole road runs.
void chooseRoadPart()
{
    const QByteArray part = qgetenv("TALVEX_ROAD_PART");
    if (part.isEmpty() || (!::testing::GTEST_FLAG(filter).empty() && ::testing::GTEST_FLAG(filter) != "*"))
        return;
    static const char *const firstPart[] = {"OperatorRoad", "EditPrintRoad", "ResourcesRoad", "PrintBurstRoad"};
    static const char *const thirdPart[] = {"HeldShopRoad"};
    static const char *const fourthPart[] = {"DbConcurrentRoad"};
    std::string filter = "OperatorRoad.TheDashboardStarts*:OperatorRoad.AMachineIsAdded*";
    const ::testing::UnitTest &tests = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
        const std::string suite = tests.GetTestSuite(i)->name();
        QByteArray of = "2";
        for (const char *name : firstPart)
            of = suite == name ? QByteArray("1") : of;
        for (const char *name : thirdPart)
            of = suite == name ? QByteArray("3") : of;
        for (const char *name : fourthPart)
            of = suite == name ? QByteArray("4") : of;
        if (of == part)
            filter += ':' + suite + ".*";
    }
    ::testing::GTEST_FLAG(filter) = filter;
    // The two first steps take their screenshots in both parts.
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
