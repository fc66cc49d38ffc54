/*
 * Runs a Python script as a child process and exchanges newline-terminated text with it over two
 * pipes. start() stores the child's id and the parent's pipe ends, which writeLine() and
 * readLine() then use; bytes read past one line wait in m_buffer for the next call. finish()
 * closes the child's stdin, which it sees as end of input, and polls for its exit. Output left in
 * the pipe can still be read after that, since m_out stays open until the destructor.
 */
#include "tests/idl/pythonpeer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

PythonPeer::~PythonPeer()
{
    // finish() sets m_pid to -1 once it has reaped the child, so the second test of m_pid lets
    // only a child that outlived the two seconds be killed. The blocking waitpid then reaps it, so
    // that no zombie stays.
    if (m_pid > 0 && finish(std::chrono::seconds(2)) == -1 && m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_out >= 0)
        ::close(m_out);
}

bool PythonPeer::start(const std::vector<std::string>& arguments)
{
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0)
        return false;

    std::vector<std::string> args{TALVEX_TEST_PYTHON3, m_script.empty() ? std::string(TALVEX_WIRE_PEER) : m_script};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    // posix_spawn needs the closing null. The pointers lead into args, which must not change
    // before the spawn.
    argv.push_back(nullptr);

    ::setenv("PYTHONPATH", TALVEX_IDL_PYTHONPATH, 1);
    ::setenv("PYTHONDONTWRITEBYTECODE", "1", 1);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // A child that kept this write end of its own stdin would never see end of input.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    const int rc = ::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    m_in = toChild[1];
    m_out = fromChild[0];
    if (rc != 0) {
        m_pid = -1;
        return false;
    }
    return true;
}

bool PythonPeer::readLine(std::string& line, std::chrono::milliseconds timeout)
{
    // One deadline covers all partial reads of the call.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto newline = m_buffer.find('\n');
        if (newline != std::string::npos) {
            line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{m_out, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char chunk[4096];
        const ssize_t n = ::read(m_out, chunk, sizeof(chunk));
        if (n <= 0)
            return false;
        m_buffer.append(chunk, size_t(n));
    }
}

int PythonPeer::finish(std::chrono::milliseconds timeout)
{
    if (m_in >= 0) {
        ::close(m_in);
        m_in = -1;
    }
    if (m_pid <= 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_pid = -1;
            // A child ended by a signal gives 128 plus its number, so SIGKILL (9) gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool PythonPeer::writeLine(const std::string& line)
{
    if (m_in < 0)
        return false;
    const std::string data = line + "\n";
    size_t done = 0;
    while (done < data.size()) {
        // A pipe may take only part of the data; done marks where the next write goes on.
        const ssize_t n = ::write(m_in, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}
