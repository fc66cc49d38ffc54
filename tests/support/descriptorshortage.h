#pragma once

// Shortages of file descriptors a test puts the process in, and the thread
// held to one processor so that a thread it starts cannot run before the
// test's next step.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

// The process's descriptor limit held where no descriptor is left (a new
// descriptor takes the lowest free number below the limit), until lifted or
// gone.
class NoDescriptorLeft
{
public:
    NoDescriptorLeft()
    {
        EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &m_saved), 0);
        const int lowestFree = ::dup(0);
        EXPECT_GE(lowestFree, 0);
        ::close(lowestFree);
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(lowestFree);
        m_held = lowestFree >= 0 && ::setrlimit(RLIMIT_NOFILE, &lowered) == 0;
        EXPECT_TRUE(m_held);
    }
    ~NoDescriptorLeft() { lift(); }
    NoDescriptorLeft(const NoDescriptorLeft &) = delete;
    NoDescriptorLeft &operator=(const NoDescriptorLeft &) = delete;
    // True when the limit was lowered.
    bool held() const { return m_held; }
    void lift()
    {
        if (m_lifted)
            return;
        m_lifted = true;
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &m_saved), 0);
    }

private:
    rlimit m_saved{};
    bool m_held = false;
    bool m_lifted = false;
};

// The calling thread held to the first processor it may run on, until
// released or gone.
class OneProcessor
{
public:
    OneProcessor()
    {
        m_pinned = ::pthread_getaffinity_np(::pthread_self(), sizeof m_saved, &m_saved) == 0;
        EXPECT_TRUE(m_pinned);
        if (!m_pinned)
            return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        m_pinned = ::pthread_setaffinity_np(::pthread_self(), sizeof one, &one) == 0;
        EXPECT_TRUE(m_pinned);
    }
    ~OneProcessor() { release(); }
    OneProcessor(const OneProcessor &) = delete;
    OneProcessor &operator=(const OneProcessor &) = delete;
    bool pinned() const { return m_pinned; }
    void release()
    {
        if (!m_pinned)
            return;
        m_pinned = false;
        ::pthread_setaffinity_np(::pthread_self(), sizeof m_saved, &m_saved);
    }

private:
    cpu_set_t m_saved;
    bool m_pinned = false;
};
