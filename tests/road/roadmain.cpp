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

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    // The road reads this process's heap (the job manager's) to see that
    // rounds of work leave nothing behind; the C library's per-thread caches
    // of freed blocks count as in use there and swing the reading by a
    // megabyte or more from one reading to the next. It reads that setting
    // only as a process starts, so the road starts itself again without
    // them; the programs it starts get the environment as it was.
    constexpr char kNoThreadCaches[] = "glibc.malloc.tcache_count=0";
    constexpr char kTunablesBefore[] = "TALVEX_ROAD_TUNABLES_BEFORE";
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    if (!std::getenv(kTunablesBefore)) {
        const std::string before = tunables ? tunables : "";
        ::setenv(kTunablesBefore, tunables ? ("=" + before).c_str() : "-", 1);
        ::setenv("GLIBC_TUNABLES", (before.empty() ? std::string(kNoThreadCaches) : before + ':' + kNoThreadCaches).c_str(),
                 1);
        ::execv("/proc/self/exe", argv);
        std::cerr << "Could not start the road again without the C library's thread caches: " << std::strerror(errno)
                  << std::endl;
        return 1;
    }
    if (const std::string before = std::getenv(kTunablesBefore); before.rfind('=', 0) == 0)
        ::setenv("GLIBC_TUNABLES", before.c_str() + 1, 1);
    else
        ::unsetenv("GLIBC_TUNABLES");
    ::unsetenv(kTunablesBefore);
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
