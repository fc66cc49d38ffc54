/*
 * Starts the child process and talks with it in lines of text, each kept in m_lines as it arrives.
 * waitFor() and command() read new lines, while count() and last() search only those already
 * stored, so a caller has to wait for something before it can count it.
 */
#include "tests/common/vision/fakecamerasystem.h"

#include <sstream>
#include <utility>

FakeCameraSystem::FakeCameraSystem(const std::vector<std::string> &settings, std::string host)
    : m_host(std::move(host)), m_peer(TALVEX_FAKE_CAMERA_SYSTEM)
{
    std::vector<std::string> args{m_host};
    args.insert(args.end(), settings.begin(), settings.end());
    // On failure the ports keep their -1, which is how started() turns false.
    if (!m_peer.start(args) || !waitFor("PORTS "))
        return;
    // waitFor() stops reading at its match, so the last line is the one with the ports; 6 is the
    // length of "PORTS ".
    std::istringstream in(m_lines.back().substr(6));
    in >> m_managerPort >> m_transportPort;
}

bool FakeCameraSystem::waitFor(const std::string &prefix, std::chrono::milliseconds timeout)
{
    // Lines that command() stored on its way to a reply are searched before new ones are read.
    for (; m_searched < m_lines.size(); ++m_searched) {
        if (m_lines[m_searched].rfind(prefix, 0) == 0) {
            // Stepping past the match makes the next call find a later line, not this one again.
            ++m_searched;
            return true;
        }
    }
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::string line;
    while (std::chrono::steady_clock::now() < end) {
        // The remaining time is worked out anew for each line, so a stream of other lines can't
        // prolong the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (!m_peer.readLine(line, left))
            return false;
        m_lines.push_back(line);
        m_searched = m_lines.size();
        if (line.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

int FakeCameraSystem::count(const std::string &prefix) const
{
    int n = 0;
    for (const std::string &line : m_lines)
        n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

std::string FakeCameraSystem::last(const std::string &prefix) const
{
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        if (it->rfind(prefix, 0) == 0)
            return *it;
    }
    return {};
}

bool FakeCameraSystem::command(const std::string &line)
{
    // The reply is looked for without passing over the lines that arrive
    // before it, so that a later waitFor still finds them.
    if (!m_peer.writeLine(line))
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        for (; m_repliesSearched < m_lines.size(); ++m_repliesSearched) {
            if (m_lines[m_repliesSearched].rfind("DONE", 0) == 0) {
                ++m_repliesSearched;
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        std::string next;
        if (left.count() <= 0 || !m_peer.readLine(next, left))
            return false;
        m_lines.push_back(next);
    }
}
