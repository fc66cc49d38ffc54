#pragma once

#include "tests/idl/pythonpeer.h"

#include <chrono>
#include <string>
#include <vector>

// The fake camera system (fakecamerasystem.py) run as a child process on
// 127.0.0.1 with ports chosen by the system.
class FakeCameraSystem
{
public:
    explicit FakeCameraSystem(const std::vector<std::string> &settings = {});

    bool started() const { return m_managerPort > 0; }
    int managerPort() const { return m_managerPort; }
    int transportPort() const { return m_transportPort; }

    // Waits for a line starting with prefix (lines read before are kept).
    bool waitFor(const std::string &prefix, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Lines starting with prefix, among those read so far.
    int count(const std::string &prefix) const;
    // The last line starting with prefix among those read so far, or "".
    std::string last(const std::string &prefix) const;
    bool command(const std::string &line);

private:
    PythonPeer m_peer;
    std::vector<std::string> m_lines;
    size_t m_searched = 0;
    size_t m_repliesSearched = 0; // the commands' DONE lines have a cursor of their own
    int m_managerPort = -1;
    int m_transportPort = -1;
};
