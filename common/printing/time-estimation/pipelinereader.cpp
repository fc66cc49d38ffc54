#include "common/printing/time-estimation/pipelinereader.h"

#include <boost/asio/buffer.hpp>

void PipeLineReader::feed(const char *data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        m_pending.push_back(data[i]);
        if (data[i] == '\n') {
            const std::string line = std::move(m_pending);
            m_pending.clear();
            m_callback(line);
        }
    }
}

void PipeLineReader::start(boost::process::async_pipe &pipe, std::function<void()> closed)
{
    pipe.async_read_some(boost::asio::buffer(m_buffer), [this, &pipe, closed](const boost::system::error_code &error,
                                                                              std::size_t count) {
        if (error) {
            if (closed)
                closed();
            return;
        }
        feed(m_buffer.data(), count);
        start(pipe, closed);
    });
}
