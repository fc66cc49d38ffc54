/*
 * Hooks a synchronous sink into the process-wide Boost.Log core and keeps the message text of the
 * records it is fed. A record is stored during the logging call itself, so a test can check right
 * after it. One mutex guards the list, since worker threads may log too.
 */
#pragma once

// Records the camera-system library's Boost.Log messages while it lives.
#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/core/core.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/make_shared.hpp>

#include <mutex>
#include <string>
#include <vector>

class BoostLogRecorder
{
public:
    BoostLogRecorder()
    {
        m_sink = boost::make_shared<Sink>(boost::make_shared<Backend>(this));
        boost::log::core::get()->add_sink(m_sink);
    }
    // The core shares ownership of the sink, whose backend points back here, so it has to let go
    // before the members die.
    ~BoostLogRecorder() { boost::log::core::get()->remove_sink(m_sink); }

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lines;
    }
    bool contains(const std::string &text) const
    {
        for (const auto &line : lines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    struct Backend : boost::log::sinks::basic_sink_backend<boost::log::sinks::synchronized_feeding>
    {
        explicit Backend(BoostLogRecorder *owner) : owner(owner) {}
        void consume(const boost::log::record_view &record)
        {
            const auto message = boost::log::extract<std::string>("Message", record);
            std::lock_guard<std::mutex> guard(owner->m_lock);
            // A record without a message still counts, as an empty line.
            owner->m_lines.push_back(message ? *message : std::string());
        }
        BoostLogRecorder *owner;
    };
    using Sink = boost::log::sinks::synchronous_sink<Backend>;

    mutable std::mutex m_lock;
    std::vector<std::string> m_lines;
    boost::shared_ptr<Sink> m_sink;
};
