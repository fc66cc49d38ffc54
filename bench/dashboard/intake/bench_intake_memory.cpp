// Memory of the dashboard over many intakes: the application object as its
// main() sets it up (databases, scene, intake, printing, servers), headless,
// in private folders. Each round prints a groff manual page through the
// suite's CUPS backend, waits until the job is the incoming job with its
// dialog open, and then takes it out of the new jobs, as an operator's
// discard does. The resident size after
// each round and the peak are reported: after the first few rounds (caches
// filled, the scene's first dialogs built) they stay flat.
#include "tests/dashboard/dashboardapptestsupport.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/processmemory.h"
#include "common/utilities/common/heaprelease.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int kRounds = 50;
constexpr int kWarmUp = 5;

// Resident and peak resident size of this process, in MB.
double statusMb(const char *key)
{
    return processStatusMb(QStringLiteral("self"), key);
}

bool oneIntake(int round)
{
    using namespace DashboardAppTest;
    const QString title = QStringLiteral("Memory round %1").arg(round);
    printThroughCups(title);
    if (!QTest::qWaitFor([] { return incomingJobs()->count() == 1 && primaryDialog() == DialogTypes::DialogEditNewJob; },
                         180000)) {
        std::fprintf(stderr, "round %d: no incoming job (%d jobs, dialog %d)\n", round, incomingJobs()->count(),
                     primaryDialog());
        return false;
    }
    const QString name = incomingJobs()->currentItem()->get(QStringLiteral("Name")).toString();
    if (name != title) {
        std::fprintf(stderr, "round %d: the incoming job is \"%s\"\n", round, qPrintable(name));
        return false;
    }
    // Gone from the new jobs (as after it was discarded or taken into the
    // job list), and the list refilled as the scene asks: its dialog closes.
    sql(QStringLiteral("DELETE FROM NewJobs"));
    QMetaObject::invokeMethod(root(), "requestUpdateJob");
    if (!QTest::qWaitFor([] { return incomingJobs()->count() == 0; }, 60000)) {
        std::fprintf(stderr, "round %d: not discarded (%s)\n", round, qPrintable(sql(QStringLiteral("SELECT COUNT(*) FROM NewJobs"))));
        return false;
    }
    return true;
}

void BM_DashboardIntakes(benchmark::State &state)
{
    for (auto _ : state) {
        std::vector<double> resident;
        for (int round = 1; round <= kRounds; ++round) {
            if (!oneIntake(round)) {
                state.SkipWithError("an intake did not arrive or was not discarded");
                return;
            }
            // Deferred deletions of the closed dialog run before measuring.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            resident.push_back(statusMb("VmRSS:"));
            std::fprintf(stderr, "round %2d  resident %7.1f MB  peak %7.1f MB\n", round, resident.back(),
                         statusMb("VmHWM:"));
        }
        state.counters["resident_after_warm_up_MB"] = resident[kWarmUp - 1];
        state.counters["resident_after_all_MB"] = resident.back();
        state.counters["growth_per_round_after_warm_up_MB"] =
            (resident.back() - resident[kWarmUp - 1]) / double(kRounds - kWarmUp);
        state.counters["peak_MB"] = statusMb("VmHWM:");
    }
}
BENCHMARK(BM_DashboardIntakes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    // The programs and fixtures of this build, as the tests find them.
    ::setenv("TALVEX_BINARY_DIR", TALVEX_BINARY_DIR_DEFAULT, 0);
    ::setenv("TALVEX_SOURCE_DIR", TALVEX_SOURCE_DIR_DEFAULT, 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    // As the dashboard's main() does before any thread allocates.
    HeapRelease::limitPools();
    TestEnvironment::isolate();
    ZGlobal::registerQmlTypes();
    ZGlobal::registerMetaTypes();
    ZGlobal::installThriftOutputFunction();
    ZGlobal::installLibraryHooks();
    int result = 1;
    {
        QmlWindowApplication application(argc, argv);
        QGuiApplication::setQuitOnLastWindowClosed(false);
        if (DashboardAppTest::setUpFirstInstance()) {
            runBenchmarks(argc, argv);
            result = 0;
        }
        application.deconstruct();
        application.closeJobManager();
    }
    return result;
}
