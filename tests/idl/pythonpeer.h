#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Runs a Python peer generated from our interface definitions (by default
// tests/idl/wirepeer.py) as a child process with a pipe on its stdin and stdout.
class PythonPeer
{
public:
    PythonPeer() = default;
    explicit PythonPeer(std::string script) : m_script(std::move(script)) {}
    ~PythonPeer();
    PythonPeer(const PythonPeer&) = delete;
    PythonPeer& operator=(const PythonPeer&) = delete;

    bool start(const std::vector<std::string>& arguments);
    // One line of the child's output without the newline; false on time-out or end.
    bool readLine(std::string& line, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Writes one line to the child's stdin; false when the child has gone.
    bool writeLine(const std::string& line);
    // Closes the child's stdin and waits (bounded) for its exit code; -1 on time-out.
    int finish(std::chrono::milliseconds timeout = std::chrono::seconds(20));

private:
    std::string m_script;
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};
