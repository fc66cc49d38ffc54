#include "embedded-repo/camera_system/filter.h"

#include "embedded-repo/camera_system/filterpt.h"
#include "embedded-repo/camera_system/filteruyvytorgb_roi.h"

Filter::Filter(std::shared_ptr<Filter_I> inner) : m_inner(std::move(inner)) {}

Filter::~Filter()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_running = false;
    }
    if (m_threaded) {
        m_wake.notify_all();
        if (m_worker.joinable()) {
            if (m_worker.get_id() == std::this_thread::get_id())
                m_worker.detach(); // never join our own thread
            else
                m_worker.join();
        }
    }
}

void Filter::setReceiver(std::shared_ptr<ImageReceiver_I> receiver)
{
    if (m_inner)
        m_inner->setReceiver(std::move(receiver));
}

bool Filter::setControl(int32_t controlId, const std::any &control)
{
    return m_inner ? m_inner->setControl(controlId, control) : false;
}

bool Filter::enqueueImage(ImageData_Wrapper image)
{
    if (m_threaded) {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_limit > 0)
                while (m_queue.size() >= size_t(m_limit))
                    m_queue.pop_front();
            m_queue.push_back(image);
        }
        m_wake.notify_one();
        return true;
    }
    return m_inner ? m_inner->enqueueImage(image) : true;
}

void Filter::start()
{
    if (m_threaded)
        return;
    m_running = true;
    m_threaded = true;
    m_worker = std::thread(&Filter::threadFunc, this);
}

void Filter::setMaxQueueSize(int32_t limit)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_limit = limit;
}

void Filter::threadFunc()
{
    while (m_running) {
        ImageData_Wrapper image;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            m_wake.wait(lock, [this] { return !m_queue.empty() || !m_running; });
            if (!m_running)
                return;
            image = m_queue.front();
            m_queue.pop_front();
        }
        if (m_inner)
            m_inner->enqueueImage(image);
    }
}

std::shared_ptr<Filter_I> makeFilter(int32_t filterType, bool threaded, int32_t queueLimit)
{
    std::shared_ptr<Filter_I> inner;
    if (filterType == 9)
        inner = std::make_shared<FilterUYVYtoRGB_ROI>();
    else if (filterType == 0)
        inner = std::make_shared<FilterPT>();
    else
        return {};
    auto filter = std::make_shared<Filter>(inner);
    if (threaded)
        filter->start();
    filter->setMaxQueueSize(queueLimit);
    return filter;
}
