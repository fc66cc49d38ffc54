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

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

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
        ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecap);
        result = RUN_ALL_TESTS();
        // The window and its threads end while the application still runs.
        if (app.mainWindow())
            app.shutdown();
        JobManagerApplication::closeDatabases();
    }
    return result;
}
