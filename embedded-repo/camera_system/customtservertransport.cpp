#include "embedded-repo/camera_system/customtservertransport.h"

#include <boost/log/trivial.hpp>
#include <thrift/transport/TTransportException.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

using apache::thrift::transport::TSocket;
using apache::thrift::transport::TTransport;
using apache::thrift::transport::TTransportException;

namespace {
constexpr int kConnectTimeoutMs = 2000;

// A camera system gone without a word (switched off, unplugged, its network
// lost) leaves a connection on which a read waits for ever: after a few
// quiet seconds the system asks the other side whether it is still there,
// and ends the connection when nothing answers within the bound (also when
// answers of ours are what it does not acknowledge). One still there whose
// program no longer reads our answers holds a write: that write is given up
// after a bound too. Either way the serving ends, as when the camera system
// closes the connection.
constexpr int kQuietSecondsBeforeAsking = 5;
constexpr int kSecondsBetweenAsking = 2;
constexpr int kAskings = 3;
constexpr int kUnansweredMs = (kQuietSecondsBeforeAsking + kSecondsBetweenAsking * kAskings) * 1000;
constexpr int kWriteTimeoutMs = 10000;

// False (errno set) when the system refused one of the bounds.
bool boundTheConnection(TSocket &socket)
{
    const int fd = socket.getSocketFD();
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &kQuietSecondsBeforeAsking, sizeof(int)) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &kSecondsBetweenAsking, sizeof(int)) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &kAskings, sizeof(int)) != 0
        || ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &kUnansweredMs, sizeof(int)) != 0)
        return false;
    socket.setSendTimeout(kWriteTimeoutMs);
    return true;
}

std::string hostPort(const std::string &host, int32_t port)
{
    return host + ":" + std::to_string(port);
}

// Connects the socket within the time. A listener whose queue of connections
// not yet accepted is full drops the connection's first packets instead of
// refusing it, and a plain connect would then wait for the system's own
// retries (minutes) on the thread that sets up the camera link. Errno tells
// why it failed (ETIMEDOUT when the time ran out).
bool connectWithin(int fd, const sockaddr *address, socklen_t length, int milliseconds)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return false;
    int rc = ::connect(fd, address, length);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        do {
            rc = ::poll(&p, 1, milliseconds);
        } while (rc < 0 && errno == EINTR);
        if (rc == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        if (rc < 0)
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
            return false;
        if (error != 0) {
            errno = error;
            return false;
        }
        rc = 0;
    }
    if (rc != 0)
        return false;
    // Served with blocking reads and writes from here on.
    return ::fcntl(fd, F_SETFL, flags) == 0;
}
} // namespace

CustomTServerTransport::CustomTServerTransport(const std::string &host, int32_t port)
{
    BOOST_LOG_TRIVIAL(info) << "Backdoorthrift: attempting to connect to " << hostPort(host, port);
    try {
        if (host == "127.0.0.1" || host == "localhost" || host == "::1" || host == "::")
            connectLoopback(host, port);
        else
            openSocket(host, port);
        holdWakeDescriptor();
    } catch (const TTransportException &e) {
        BOOST_LOG_TRIVIAL(error) << "CustomTServerTransport Exception: " << e.what();
    }
}

void CustomTServerTransport::holdWakeDescriptor()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_socket || !m_socket->isOpen())
        return;
    if (!boundTheConnection(*m_socket))
        BOOST_LOG_TRIVIAL(warning) << "CustomTServerTransport: the connection is served without bounds, errno "
                                   << errno;
    m_wakeFd = ::fcntl(m_socket->getSocketFD(), F_DUPFD_CLOEXEC, 0);
    if (m_wakeFd >= 0)
        return;
    // Without it the connection could not be ended from another thread (a
    // stop would wait for the peer): it is not served at all.
    const int error = errno;
    BOOST_LOG_TRIVIAL(error) << "CustomTServerTransport Exception: cannot hold the connection, errno " << error;
    m_socket->close();
}

void CustomTServerTransport::connectLoopback(const std::string &host, int32_t port)
{
    BOOST_LOG_TRIVIAL(info) << "Using loopback interface for " << hostPort(host, port);
    BOOST_LOG_TRIVIAL(info) << "Setting up address info for " << hostPort(host, port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) {
        BOOST_LOG_TRIVIAL(error) << "Backdoorthrift: Failed to get address info: " << ::gai_strerror(rc);
        return;
    }
    std::shared_ptr<TSocket> socket;
    for (addrinfo *a = found; a; a = a->ai_next) {
        if (a->ai_family != AF_INET && a->ai_family != AF_INET6)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        const void *address = a->ai_family == AF_INET
                                  ? static_cast<const void *>(&reinterpret_cast<sockaddr_in *>(a->ai_addr)->sin_addr)
                                  : static_cast<const void *>(&reinterpret_cast<sockaddr_in6 *>(a->ai_addr)->sin6_addr);
        ::inet_ntop(a->ai_family, address, text, sizeof(text));
        const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        if (connectWithin(fd, a->ai_addr, a->ai_addrlen, kConnectTimeoutMs)) {
            BOOST_LOG_TRIVIAL(info) << "Backdoorthrift: Successfully connected to " << text << ":" << port;
            socket = std::make_shared<TSocket>(fd);
            BOOST_LOG_TRIVIAL(info) << "Backdoorthrift: Socket setup and TSocket created with FD for " << text;
            break;
        }
        BOOST_LOG_TRIVIAL(warning) << "Backdoorthrift: Unable to connect to address " << text << " errno " << errno;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    if (!socket) {
        BOOST_LOG_TRIVIAL(error) << "tSocket = nullptr, not able to create backdoor thrift connection.";
        return;
    }
    socket->setConnTimeout(kConnectTimeoutMs);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_socket = socket;
    }
    BOOST_LOG_TRIVIAL(info) << "Open CustomTServerTransport.";
    socket->open();
    BOOST_LOG_TRIVIAL(info) << "Backdoorthrift: connected to " << hostPort(host, port);
}

void CustomTServerTransport::openSocket(const std::string &host, int32_t port)
{
    auto socket = std::make_shared<TSocket>(host, port);
    socket->setConnTimeout(kConnectTimeoutMs);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_socket = socket;
    }
    BOOST_LOG_TRIVIAL(info) << "Open CustomTServerTransport.";
    socket->open();
    BOOST_LOG_TRIVIAL(info) << "Backdoorthrift: connected to " << hostPort(host, port);
}

CustomTServerTransport::~CustomTServerTransport()
{
    BOOST_LOG_TRIVIAL(debug) << "~CustomTServerTransport";
    close();
}

bool CustomTServerTransport::isOpen() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_socket && !m_interrupted && m_socket->isOpen();
}

std::shared_ptr<TTransport> CustomTServerTransport::acceptImpl()
{
    std::shared_ptr<TSocket> socket;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_socket && !m_interrupted && m_socket->isOpen())
            socket = m_socket;
    }
    if (!socket) {
        BOOST_LOG_TRIVIAL(error) << "CustomTServerTransport is not open";
        throw TTransportException(TTransportException::UNKNOWN, "CustomTServerTransport is not open");
    }
    return socket;
}

void CustomTServerTransport::interrupt()
{
    BOOST_LOG_TRIVIAL(debug) << "CustomTServerTransport Interrupt.\n";
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_socket)
        return;
    // Shutting the connection down wakes a read or write blocked on the
    // serving thread; that thread closes the socket's descriptor itself, so
    // it is never closed under it.
    m_interrupted = true;
    if (m_wakeFd >= 0)
        ::shutdown(m_wakeFd, SHUT_RDWR);
}

void CustomTServerTransport::interruptChildren()
{
    BOOST_LOG_TRIVIAL(debug) << "CustomTServerTransport Interrupt children\n";
}

void CustomTServerTransport::close()
{
    BOOST_LOG_TRIVIAL(debug) << "Close called on CustomTServerTransport\n";
    std::shared_ptr<TSocket> socket;
    int wakeFd = -1;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        socket.swap(m_socket);
        std::swap(wakeFd, m_wakeFd);
    }
    if (wakeFd >= 0)
        ::close(wakeFd);
    if (!socket)
        return;
    try {
        socket->close();
    } catch (const TTransportException &e) {
        BOOST_LOG_TRIVIAL(error) << "CustomTServerTransport Exception: " << e.what();
    }
}
