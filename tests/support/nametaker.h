#pragma once

// Another program that takes a local server's name: it removes the socket
// file and binds a socket of its own there, in a process of its own. It
// listens until it is ended; a kill leaves its file behind, as a program
// killed does.
#include <QFile>
#include <QString>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

class NameTaker
{
public:
    explicit NameTaker(const QString &path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(),
                    size_t(qMin(native.size(), int(sizeof address.sun_path) - 1)));
        m_pid = ::fork();
        if (m_pid == 0) {
            ::unlink(native.constData());
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
                || ::listen(fd, 5) != 0)
                ::_exit(1);
            for (;;)
                ::pause();
        }
    }
    ~NameTaker() { end(); }
    NameTaker(const NameTaker &) = delete;
    NameTaker &operator=(const NameTaker &) = delete;
    bool started() const { return m_pid > 0; }
    void end()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};
