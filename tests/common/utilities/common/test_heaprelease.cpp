#include "common/utilities/common/heaprelease.h"
#include "tests/support/peakmemory.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <thread>
#include <vector>

namespace {

// The pools of the C library, as it lists them.
int pools()
{
    char *text = nullptr;
    std::size_t size = 0;
    FILE *out = ::open_memstream(&text, &size);
    ::malloc_info(0, out);
    std::fclose(out);
    const QByteArray info(text, int(size));
    std::free(text);
    return info.count("<heap nr=");
}

double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

} // namespace

// Threads that allocate at the same time share the few pools: without the
// limit each of them opens a pool of its own.
TEST(HeapRelease, ThreadsShareFewPools)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "the C library's malloc is not in use";
    HeapRelease::limitPools();
    const int before = pools();
    constexpr int kThreads = 8;
    std::barrier together(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&together] {
            std::vector<void *> blocks;
            together.arrive_and_wait();
            for (int i = 0; i < 2000; ++i)
                blocks.push_back(std::malloc(512));
            together.arrive_and_wait();
            for (void *b : blocks)
                std::free(b);
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_LE(pools(), std::max(before, 2));
}

// A worker's freed peak, held in place by a few blocks it keeps, goes back to
// the system once the worker asks for the release: on the GUI thread, after
// the events pending there.
TEST(HeapRelease, AWorkersFreedPeakGoesBackToTheSystem)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "the C library's malloc is not in use";
    HeapRelease::limitPools();
    constexpr std::size_t kBlock = 32 * 1024; // below the size the library maps on its own
    constexpr int kBlocks = 3200;              // 100 MB
    std::vector<void *> kept;
    std::thread worker([&] {
        std::vector<void *> blocks;
        for (int i = 0; i < kBlocks; ++i) {
            blocks.push_back(std::malloc(kBlock));
            std::memset(blocks.back(), 1, kBlock);
        }
        for (int i = 0; i < kBlocks; ++i) {
            if (i % 64 == 63)
                kept.push_back(blocks[i]);
            else
                std::free(blocks[i]);
        }
        HeapRelease::returnFreedSoon();
    });
    worker.join();
    const double afterWork = residentMb();
    // Nothing returned it yet: the blocks kept hold the freed memory in place.
    ASSERT_GT(afterWork, 60.0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return residentMb() < afterWork - 60.0; }, 30000))
        << afterWork << " MB before, " << residentMb() << " MB after";
    for (void *b : kept)
        std::free(b);
}
