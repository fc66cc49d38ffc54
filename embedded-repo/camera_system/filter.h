#pragma once

#include "embedded-repo/camera_system/filter_i.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// The outer, queueing filter stage: with a worker thread the delivering stage
// only appends to a small queue (the oldest image is dropped when full) and
// the inner stage runs on the worker, one image at a time.
class Filter : public Filter_I
{
public:
    explicit Filter(std::shared_ptr<Filter_I> inner);
    ~Filter() override;

    void setReceiver(std::shared_ptr<ImageReceiver_I> receiver) override;
    bool setControl(int32_t controlId, const std::any &control) override;
    bool enqueueImage(ImageData_Wrapper image) override;

    void start();
    // -1: no limit.
    void setMaxQueueSize(int32_t limit);

private:
    void threadFunc();

    std::shared_ptr<Filter_I> m_inner;
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    std::condition_variable m_wake;
    std::mutex m_lock;
    std::deque<ImageData_Wrapper> m_queue;
    int32_t m_limit = 1;
    bool m_threaded = false;
};

// Type 9: UYVY to RGB regions; type 0: pass-through; any other: empty.
std::shared_ptr<Filter_I> makeFilter(int32_t filterType, bool threaded, int32_t queueLimit);
