#include "members/talvex-print-api/src/sender/print_file_sender.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "members/talvex-common/src/libcpp_common.h"
#include "members/talvex-common/src/utf8text.h"

namespace talvex::print_file_sender {

namespace {

constexpr size_t kPieceSize = 32768;
constexpr const char* kQueue = "TalQueue";
constexpr const char* kUser = "TalvexPrintAPI";
constexpr const char* kJobNumber = "001";
// A receiver that talked during the data has given its answer once it has
// been silent this long.
constexpr std::chrono::milliseconds kQuiet(250);

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
    bool v6 = false;
    std::string text; // dotted decimal or IPv6 text
};

ErrorOr<Address> parse_address(std::string_view text, uint16_t port)
{
    Address a;
    std::string s(text);
    if (s.size() > 2 && s.front() == '[' && s.back() == ']')
        s = s.substr(1, s.size() - 2);
    auto* v4 = reinterpret_cast<sockaddr_in*>(&a.storage);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&a.storage);
    if (inet_pton(AF_INET, s.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        a.length = sizeof(sockaddr_in);
    } else if (inet_pton(AF_INET6, s.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        a.length = sizeof(sockaddr_in6);
        a.v6 = true;
    } else {
        return ErrorOr<Address>::failure("Error parsing ip address: invalid IP address syntax");
    }
    a.text = s;
    return a;
}

std::string errno_text(int e)
{
    return std::strerror(e);
}

// An open socket, closed whatever the outcome.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Connects with a bound wait; returns the socket or the error text.
ErrorOr<int> connect_with_timeout(const Address& a, std::chrono::milliseconds timeout)
{
    const int fd = ::socket(a.v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return ErrorOr<int>::failure(errno_text(errno));
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length);
    if (rc != 0 && errno != EINPROGRESS) {
        const int e = errno;
        ::close(fd);
        return ErrorOr<int>::failure(errno_text(e));
    }
    if (rc != 0) {
        pollfd p{fd, POLLOUT, 0};
        do {
            rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
        } while (rc < 0 && errno == EINTR);
        if (rc == 0) {
            ::close(fd);
            return ErrorOr<int>::failure(errno_text(ETIMEDOUT));
        }
        int err = 0;
        socklen_t len = sizeof(err);
        if (rc < 0)
            err = errno;
        else
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err != 0) {
            ::close(fd);
            return ErrorOr<int>::failure(errno_text(err));
        }
    }
    fcntl(fd, F_SETFL, flags);
    return fd;
}

bool set_timeout(int fd, int option, std::chrono::milliseconds t)
{
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(t.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((t.count() % 1000) * 1000);
    return setsockopt(fd, SOL_SOCKET, option, &tv, sizeof(tv)) == 0;
}

// Writes every byte; the error text on failure.
std::optional<std::string> write_all(int fd, const uint8_t* data, size_t n)
{
    size_t done = 0;
    while (done < n) {
        const ssize_t w = ::send(fd, data + done, n - done, MSG_NOSIGNAL);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return errno_text(errno);
        }
        done += static_cast<size_t>(w);
    }
    return std::nullopt;
}

ErrorOr<std::string> peer_text(int fd)
{
    sockaddr_storage st{};
    socklen_t len = sizeof(st);
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&st), &len) != 0)
        return ErrorOr<std::string>::failure(errno_text(errno));
    char buf[INET6_ADDRSTRLEN] = {};
    if (st.ss_family == AF_INET6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&st);
        inet_ntop(AF_INET6, &a->sin6_addr, buf, sizeof(buf));
        return "[" + std::string(buf) + "]:" + std::to_string(ntohs(a->sin6_port));
    }
    auto* a = reinterpret_cast<sockaddr_in*>(&st);
    inet_ntop(AF_INET, &a->sin_addr, buf, sizeof(buf));
    return std::string(buf) + ":" + std::to_string(ntohs(a->sin_port));
}

// Reads and drops whatever the receiver has sent so far without waiting:
// nothing a receiver says while the data goes out is an answer to it, and
// keeping it would let a chatty receiver fill our memory. Sets `closed` when
// the receiver has shut its side down and counts what it dropped in
// `dropped`; gives the error text of a reset.
std::optional<std::string> drop_incoming(int fd, bool& closed, size_t& dropped)
{
    uint8_t scratch[16384];
    while (!closed) {
        const ssize_t r = ::recv(fd, scratch, sizeof(scratch), MSG_DONTWAIT);
        if (r > 0) {
            dropped += static_cast<size_t>(r);
            continue;
        }
        if (r == 0) {
            closed = true;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        return errno_text(errno);
    }
    return std::nullopt;
}

// Bytes of ours that the receiver's side has not acknowledged yet.
size_t unacknowledged(int fd)
{
    int n = 0;
    if (::ioctl(fd, SIOCOUTQ, &n) != 0 || n < 0)
        return 0;
    return static_cast<size_t>(n);
}

size_t readable(int fd)
{
    int n = 0;
    if (::ioctl(fd, FIONREAD, &n) != 0 || n < 0)
        return 0;
    return static_cast<size_t>(n);
}

int poll_ms(std::chrono::steady_clock::time_point deadline, std::chrono::milliseconds slice)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<int64_t>(0, std::min(left, slice).count()));
}

// Writes the print data in pieces, reading and dropping what the receiver
// sends meanwhile. Each wait for progress is bounded by `timeout`.
std::optional<std::string> write_data(int fd, const std::string& peer, const std::vector<uint8_t>& data,
    std::chrono::milliseconds timeout, bool& receiver_closed, size_t& dropped)
{
    const auto failed = [&](const std::string& why) { return "Error writing print data to " + peer + ": " + why; };
    size_t offset = 0;
    size_t piece_start = 0;
    size_t piece_end = std::min(kPieceSize, data.size());
    while (offset < data.size()) {
        if (auto e = drop_incoming(fd, receiver_closed, dropped))
            return failed(*e);
        pollfd p{fd, static_cast<short>(POLLOUT | (receiver_closed ? 0 : POLLIN)), 0};
        const int rc = ::poll(&p, 1, static_cast<int>(timeout.count()));
        if (rc < 0) {
            if (errno == EINTR)
                continue;
            return failed(errno_text(errno));
        }
        if (rc == 0)
            return failed(errno_text(ETIMEDOUT));
        if (!(p.revents & (POLLOUT | POLLERR | POLLHUP)))
            continue;
        const ssize_t w = ::send(fd, data.data() + offset, piece_end - offset, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (w < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return failed(errno_text(errno));
        }
        offset += static_cast<size_t>(w);
        if (offset == piece_end) {
            print_line("Sent " + std::to_string(piece_end - piece_start) + " bytes of data to " + peer + "\n");
            piece_start = piece_end;
            piece_end = std::min(offset + kPieceSize, data.size());
        }
    }
    return std::nullopt;
}

// Waits until the receiver's side has acknowledged every byte written, so
// that a receiver that closes or resets the connection before it has all
// the data is a failure, not a delivery. A receiver that takes none of what
// is outstanding for `timeout` fails too; one that keeps taking it, however
// slowly, may take as long as it needs (the system's send queue can hold
// megabytes). Bytes that arrive while data is still outstanding cannot
// answer the data file: they are dropped, so that an acknowledgement sent
// early is never taken for the final one.
std::optional<std::string> await_delivery(int fd, const std::string& peer, std::chrono::milliseconds timeout,
    bool& receiver_closed, size_t& dropped)
{
    const auto failed = [&](int e) { return "Error writing print data to " + peer + ": " + errno_text(e); };
    auto deadline = std::chrono::steady_clock::now() + timeout;
    size_t outstanding = unacknowledged(fd);
    const auto drop = [fd, &dropped](size_t count) {
        uint8_t scratch[16384];
        while (count > 0) {
            const ssize_t r = ::recv(fd, scratch, std::min(count, sizeof(scratch)), MSG_DONTWAIT);
            if (r <= 0)
                break;
            count -= static_cast<size_t>(r);
            dropped += static_cast<size_t>(r);
        }
    };
    for (;;) {
        // In this order: the bytes counted here all came while our data was
        // still outstanding when the second count is not zero.
        const size_t pending = readable(fd);
        const size_t left = unacknowledged(fd);
        if (left == 0) {
            // The acknowledgement is one byte: of what waits now, only the
            // last one can be it.
            const size_t waiting = readable(fd);
            drop(waiting > 0 ? waiting - 1 : 0);
            return std::nullopt;
        }
        drop(pending);
        if (left < outstanding)
            deadline = std::chrono::steady_clock::now() + timeout; // it took some: no stall
        outstanding = left;
        if (std::chrono::steady_clock::now() >= deadline)
            return failed(ETIMEDOUT);
        // The acknowledgement of our data gives no event of its own: look
        // again after a short while, or at once when something arrives.
        pollfd p{fd, static_cast<short>(receiver_closed ? 0 : POLLIN), 0};
        const int rc = ::poll(&p, 1, poll_ms(deadline, std::chrono::milliseconds(20)));
        if (rc < 0 && errno != EINTR)
            return failed(errno);
        if (rc > 0 && (p.revents & (POLLERR | POLLHUP))) {
            int err = 0;
            socklen_t len = sizeof(err);
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
            if (unacknowledged(fd) == 0 && err == 0)
                continue;
            return failed(err != 0 ? err : ECONNRESET);
        }
        if (rc > 0 && (p.revents & POLLIN) && readable(fd) == 0) {
            // Nothing to read: the receiver shut its side down, or reset.
            uint8_t b;
            const ssize_t r = ::recv(fd, &b, 1, MSG_DONTWAIT | MSG_PEEK);
            if (r == 0)
                receiver_closed = true;
            else if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return failed(errno);
        }
    }
}

// Reads one acknowledgement byte and checks it.
std::optional<std::string> read_ack(int fd, bool lenient)
{
    uint8_t b = 0;
    for (;;) {
        const ssize_t r = ::recv(fd, &b, 1, 0);
        if (r == 1)
            break;
        if (r == 0)
            return std::string("Unable to read lpd acknowledgement: failed to fill whole buffer");
        if (errno == EINTR)
            continue;
        return "Unable to read lpd acknowledgement: " + errno_text(errno);
    }
    if (b == 0 || (lenient && b == 1))
        return std::nullopt;
    return "Incorrect value returned during lpd acknowledgement: " + std::to_string(b);
}

// The answer to the data file from a receiver that talked during the data:
// bytes of that may still be on the way ahead of the answer, which is then
// the last byte it sends before it falls silent or closes. Bounded by
// `limit` in all.
std::optional<std::string> read_final_ack_after_talk(int fd, bool lenient, std::chrono::milliseconds first_wait,
    std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + first_wait + limit;
    auto wait = first_wait;
    uint8_t scratch[16384];
    size_t received = 0;
    uint8_t last = 0;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int rc = ::poll(&p, 1, static_cast<int>(wait.count()));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0)
            return "Unable to read lpd acknowledgement: " + errno_text(errno);
        if (rc == 0)
            break;
        const ssize_t r = ::recv(fd, scratch, sizeof(scratch), MSG_DONTWAIT);
        if (r == 0)
            break;
        if (r < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return "Unable to read lpd acknowledgement: " + errno_text(errno);
        }
        received += static_cast<size_t>(r);
        last = scratch[r - 1];
        if (std::chrono::steady_clock::now() >= deadline)
            return std::string("Unable to read lpd acknowledgement: the receiver kept sending after the data");
        wait = kQuiet;
    }
    if (received == 0)
        return std::string("Unable to read lpd acknowledgement: failed to fill whole buffer");
    if (last == 0 || (lenient && last == 1))
        return std::nullopt;
    return "Incorrect value returned during lpd acknowledgement: " + std::to_string(last);
}

std::optional<std::string> shutdown_both(int fd)
{
    if (::shutdown(fd, SHUT_RDWR) != 0)
        return "Error shutting down connection: " + errno_text(errno);
    return std::nullopt;
}

// The print data, and the wait until the receiver's side has all of it.
// `dropped` counts what the receiver sent meanwhile.
std::optional<std::string> send_data(int fd, const std::vector<uint8_t>& data, std::chrono::milliseconds write_timeout,
    std::chrono::milliseconds delivery_timeout, size_t& dropped)
{
    auto peer = peer_text(fd);
    if (!peer)
        return peer.error();
    bool receiver_closed = false;
    if (auto e = write_data(fd, *peer, data, write_timeout, receiver_closed, dropped))
        return e;
    return await_delivery(fd, *peer, delivery_timeout, receiver_closed, dropped);
}

// After a print the receiver's side has acknowledged whole: ends our side
// and waits for the receiver to end its own. Acknowledged is not read: a
// receiver that closes with part of the print still unread resets the
// connection, and the print is lost. One that ends in order has read up to
// our end (`ended` is set). One that keeps the connection open past
// `timeout` tells nothing either way and is left as it is.
std::optional<std::string> await_receiver_end(int fd, const std::string& peer, std::chrono::milliseconds timeout,
    bool& ended)
{
    ended = false;
    if (::shutdown(fd, SHUT_WR) != 0)
        return "Error shutting down connection: " + errno_text(errno);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    uint8_t scratch[16384];
    for (;;) {
        const ssize_t r = ::recv(fd, scratch, sizeof(scratch), MSG_DONTWAIT);
        if (r == 0) {
            ended = true;
            return std::nullopt;
        }
        if (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return "Error writing print data to " + peer + ": the receiver reset the connection after the data, "
                   "which it may not have read whole (" + errno_text(errno) + ")";
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        if (r > 0)
            continue; // what it says after the data answers nothing: dropped
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, poll_ms(deadline, std::chrono::milliseconds(100)));
    }
}

ErrorOr<uint64_t> send_direct(const Address& a, const std::vector<uint8_t>& data, const Options& o)
{
    auto fd = connect_with_timeout(a, o.connect_timeout);
    if (!fd)
        return ErrorOr<uint64_t>::failure("Error connecting to address: " + fd.error());
    Socket s(*fd);
    set_timeout(s.fd(), SO_SNDTIMEO, o.direct_write_timeout);
    size_t dropped = 0;
    if (auto e = send_data(s.fd(), data, o.direct_write_timeout, o.direct_write_timeout, dropped))
        return ErrorOr<uint64_t>::failure(*e);
    auto peer = peer_text(s.fd());
    bool ended = false;
    if (auto e = await_receiver_end(s.fd(), peer ? *peer : a.text, o.direct_write_timeout, ended))
        return ErrorOr<uint64_t>::failure(*e);
    // A connection the receiver has ended is over: there is nothing left to shut.
    if (!ended)
        if (auto e = shutdown_both(s.fd()))
            return ErrorOr<uint64_t>::failure(*e);
    return static_cast<uint64_t>(data.size());
}

ErrorOr<uint64_t> send_lpd(const Address& a, const std::vector<uint8_t>& data, bool lenient, const Options& o)
{
    auto name = find_job_name(data);
    if (!name)
        return ErrorOr<uint64_t>::failure(name.error());
    const std::string control = lpd_control_file(a.text, *name);
    const std::string queue = std::string("\x02") + kQueue + "\n";
    const std::string control_header = std::string("\x02") + std::to_string(control.size() - 1) + " cfA" + kJobNumber + a.text + "\n";
    const std::string data_header = std::string("\x03") + std::to_string(data.size()) + " dfA" + kJobNumber + a.text + "\n";

    auto fd = connect_with_timeout(a, o.connect_timeout);
    if (!fd)
        return ErrorOr<uint64_t>::failure("Error connecting to ip address: " + fd.error());
    Socket s(*fd);
    if (!set_timeout(s.fd(), SO_SNDTIMEO, o.write_timeout))
        return ErrorOr<uint64_t>::failure("Unable to set write timeout: " + errno_text(errno));
    if (!set_timeout(s.fd(), SO_RCVTIMEO, o.header_ack_timeout))
        return ErrorOr<uint64_t>::failure("Unable to set acknowledgement timeout: " + errno_text(errno));

    uint64_t total = 0;
    const std::pair<const std::string*, const char*> steps[] = {
        {&queue, "queue header"}, {&control_header, "control header"}, {&control, "control file"}, {&data_header, "receiver header"}};
    for (const auto& [bytes, label] : steps) {
        print_line("Writing " + std::to_string(bytes->size()) + " bytes for " + label + "\n");
        if (auto e = write_all(s.fd(), reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()))
            return ErrorOr<uint64_t>::failure(std::string("Error writing ") + label + ": " + *e);
        total += bytes->size();
        if (auto e = read_ack(s.fd(), false))
            return ErrorOr<uint64_t>::failure(*e);
    }
    if (!set_timeout(s.fd(), SO_RCVTIMEO, o.final_ack_timeout))
        return ErrorOr<uint64_t>::failure("Unable to set acknowledgement timeout: " + errno_text(errno));
    size_t dropped = 0;
    if (auto e = send_data(s.fd(), data, o.write_timeout, o.final_ack_timeout, dropped))
        return ErrorOr<uint64_t>::failure(*e);
    total += data.size();
    if (auto e = dropped > 0 ? read_final_ack_after_talk(s.fd(), lenient, o.final_ack_timeout, o.write_timeout)
                             : read_ack(s.fd(), lenient))
        return ErrorOr<uint64_t>::failure(*e);
    if (auto e = shutdown_both(s.fd()))
        return ErrorOr<uint64_t>::failure(*e);
    return total;
}

} // namespace

ErrorOr<std::string> find_job_name(const std::vector<uint8_t>& print_file)
{
    const std::string_view text(reinterpret_cast<const char*>(print_file.data()), print_file.size());
    constexpr std::string_view key = "PJL JOB NAME=";
    size_t from = 0;
    while (true) {
        const size_t at = text.find(key, from);
        if (at == std::string_view::npos)
            return ErrorOr<std::string>::failure("Unable to parse job name from print file data.");
        const size_t start = at + key.size();
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            from = at + 1;
            continue;
        }
        const std::string_view name = text.substr(start, end - start);
        if (!is_valid_utf8(name))
            return ErrorOr<std::string>::failure("invalid utf-8 sequence in the job name");
        return std::string(name);
    }
}

std::string lpd_control_file(std::string_view address, std::string_view job_name)
{
    const std::string a(address);
    const std::string n(job_name);
    std::string c;
    c += "H" + a + "\n";
    c += std::string("P") + kUser + "\n";
    c += "J" + n + "\n";
    c += std::string("ldfA") + kJobNumber + a + "\n";
    c += std::string("UdfA") + kJobNumber + a + "\n";
    c += "N" + n + "\n";
    c.push_back('\0');
    return c;
}

ErrorOr<uint64_t> send(uint32_t machine_model, std::string_view address, const std::vector<uint8_t>& print_file,
    const Options& options)
{
    auto a = parse_address(address, options.port);
    if (!a)
        return ErrorOr<uint64_t>::failure(a.error());
    if (machine_model > 28)
        return ErrorOr<uint64_t>::failure("Unknown machine model: " + std::to_string(machine_model));
    if (machine_model <= 15)
        return send_direct(*a, print_file, options);
    if (a->v6)
        return ErrorOr<uint64_t>::failure("LDP address must be an ipv4 address.");
    return send_lpd(*a, print_file, machine_model >= 21, options);
}

} // namespace talvex::print_file_sender
