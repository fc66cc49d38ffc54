// The end of the program's bounded pools: their tasks, queued ones too (a
// save may wait among them), are waited for while the application still
// exists (a time estimation paints; run on after the application object is
// gone, it crashed the program as it ended), and a task past the bound is
// told.
#include "common/utilities/common/boundedpool.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Sleeps for the time, then counts itself done.
QRunnable *sleeper(std::chrono::milliseconds time, std::atomic<int> *done)
{
    return QRunnable::create([time, done] {
        std::this_thread::sleep_for(time);
        ++*done;
    });
}

} // namespace

TEST(BoundedPool, TheEndWaitsForEveryTaskOfThePools)
{
    std::atomic<int> done{0};
    // Held on by a list as the program's last objects would hold it.
    std::shared_ptr<QThreadPool> pool = makeBoundedPool(), other = makeBoundedPool();
    pool->setMaxThreadCount(1);
    pool->start(sleeper(std::chrono::milliseconds(200), &done));
    for (int i = 0; i < 3; ++i)
        pool->start(sleeper(std::chrono::milliseconds(100), &done));
    other->start(sleeper(std::chrono::milliseconds(300), &done));
    EXPECT_TRUE(endBoundedPoolTasks(10000));
    EXPECT_EQ(done, 5) << "the end did not wait for every task";
    // The pool still takes work afterwards (the job manager starts again).
    pool->start(sleeper(std::chrono::milliseconds(0), &done));
    EXPECT_TRUE(pool->waitForDone(10000));
    EXPECT_EQ(done, 6);
}

TEST(BoundedPool, ATaskPastTheBoundIsToldAndPoolsGoneAreLeftOut)
{
    std::atomic<int> done{0};
    { auto gone = makeBoundedPool(); } // ended already: nothing to wait for
    auto pool = makeBoundedPool();
    pool->start(sleeper(std::chrono::milliseconds(1500), &done));
    QThread::msleep(50);
    EXPECT_FALSE(endBoundedPoolTasks(200));
    EXPECT_TRUE(pool->waitForDone(10000));
    EXPECT_TRUE(endBoundedPoolTasks(200));
}
