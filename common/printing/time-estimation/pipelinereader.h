#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/process/async_pipe.hpp>

#include <array>
#include <functional>
#include <string>

// Splits the output of a pipe into lines (each with its line feed); bytes
// after the last line feed are never handed on.
class PipeLineReader
{
public:
    using LineCallback = std::function<void(const std::string &)>;

    explicit PipeLineReader(LineCallback callback) : m_callback(std::move(callback)) {}
    // Starts reading; re-arms after every successful read, stops on error
    // (the pipe closed) and then calls closed when given.
    void start(boost::process::async_pipe &pipe, std::function<void()> closed = {});
    // Feeds bytes as a read would.
    void feed(const char *data, std::size_t size);

private:
    LineCallback m_callback;
    std::string m_pending;
    std::array<char, 1024> m_buffer{};
};
