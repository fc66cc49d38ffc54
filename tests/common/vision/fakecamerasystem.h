#pragma once

#include "tests/idl/pythonpeer.h"

#include <chrono>
#include <string>
#include <vector>

// The fake camera system (fakecamerasystem.py) run as a child process on
// a loopback address (127.0.0.1 unless given) with ports chosen by the system.
class FakeCameraSystem
{
public:
    explicit FakeCameraSystem(const std::vector<std::string> &settings = {}, std::string host = "127.0.0.1");

    bool started() const { return m_managerPort > 0; }
    int managerPort() const { return m_managerPort; }
    int transportPort() const { return m_transportPort; }
    const std::string &host() const { return m_host; }

    // Waits for a line starting with prefix (lines read before are kept).
    bool waitFor(const std::string &prefix, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Lines starting with prefix, among those read so far.
    int count(const std::string &prefix) const;
    // The last line starting with prefix among those read so far, or "".
    std::string last(const std::string &prefix) const;
    bool command(const std::string &line);

private:
    std::string m_host;
    PythonPeer m_peer;
    std::vector<std::string> m_lines;
    size_t m_searched = 0;
    size_t m_repliesSearched = 0; // the commands' DONE lines have a cursor of their own
    int m_managerPort = -1;
    int m_transportPort = -1;
};
