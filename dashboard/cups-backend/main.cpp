// CUPS backend "talvex" (device URI talvex:/): delivers a print job's
// PostScript to the submitting user's dashboard over that user's
// "TalvexLaser" local socket, so that any program can print to the suite.
//
// CUPS runs it as  talvex job-id user title copies options [file]  (the job
// on standard input when no file is named), and without arguments to list
// the device. Installed with mode 0700 it runs as root and becomes the
// submitting user before it touches the socket, which only that user may
// reach. The data goes in frames of an 8-byte little-endian length, the
// NUL-terminated command "PrintData" and up to 64 KiB of the job; a last
// frame holding only the byte 0x04 ends the job. Every data frame holds at
// least two bytes, so that no data (a PostScript driver's own end-of-job
// byte 0x04, for one) is taken for that end.
#include "common/utilities/runtime/runtimefolder.h"

#include <cups/backend.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kChunk = 65536;

int failWith(int code, const char *format, const char *detail)
{
    std::fprintf(stderr, "ERROR: ");
    std::fprintf(stderr, format, detail);
    std::fprintf(stderr, "\n");
    return code;
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool sendFrame(int fd, const char *payload, std::size_t size)
{
    static const char command[] = "PrintData"; // sent with its NUL
    const std::uint64_t length = sizeof command + size;
    unsigned char prefix[8];
    for (int i = 0; i < 8; ++i)
        prefix[i] = static_cast<unsigned char>(length >> (8 * i));
    return writeAll(fd, reinterpret_cast<const char *>(prefix), sizeof prefix)
           && writeAll(fd, command, sizeof command) && writeAll(fd, payload, size);
}

// Becomes the user when running as root; a backend run by that user itself
// stays as it is. Any other identity may not deliver for the user.
bool becomeUser(const passwd &user)
{
    if (::geteuid() == user.pw_uid)
        return true;
    if (::geteuid() != 0)
        return false;
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 && ::setuid(user.pw_uid) == 0
           && ::getuid() == user.pw_uid;
}

// The user's runtime folder by the programs' own rule: the environment's
// only when this is the user's own run (CUPS passes the scheduler's
// environment, not the user's session).
std::string runtimeFolder(const passwd &user, bool wasUser)
{
    return RuntimeFolder::locate(wasUser ? std::getenv("XDG_RUNTIME_DIR") : nullptr, user.pw_uid, user.pw_name);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 1) {
        // The device URI is "talvex:/": the scheduler refuses a bare scheme.
        std::printf("direct talvex:/ \"Talvex Laser\" \"Talvex Laser (dashboard of the printing user)\"\n");
        return CUPS_BACKEND_OK;
    }
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "Usage: %s job-id user title copies options [file]\n", argv[0]);
        return CUPS_BACKEND_FAILED;
    }

    int input = STDIN_FILENO;
    if (argc == 7) {
        input = ::open(argv[6], O_RDONLY | O_CLOEXEC);
        if (input < 0)
            return failWith(CUPS_BACKEND_FAILED, "Cannot open the print file: %s", std::strerror(errno));
    }

    std::vector<char> nameBuffer(16384);
    passwd entry {}, *user = nullptr;
    if (::getpwnam_r(argv[2], &entry, nameBuffer.data(), nameBuffer.size(), &user) != 0 || !user)
        return failWith(CUPS_BACKEND_FAILED, "Unknown user %s", argv[2]);
    const bool wasUser = ::geteuid() == user->pw_uid;
    const std::string folder = runtimeFolder(*user, wasUser);
    if (!becomeUser(*user))
        return failWith(CUPS_BACKEND_FAILED, "Cannot deliver as user %s: the backend must run as root (mode 0700)",
                        argv[2]);

    const std::string path = folder + "/TalvexLaser" + user->pw_name;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return failWith(CUPS_BACKEND_FAILED, "Socket path too long: %s", path.c_str());
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        // The dashboard is not running: let CUPS try again later.
        std::fprintf(stderr, "ERROR: The Talvex dashboard of %s is not running (%s)\n", argv[2], std::strerror(errno));
        return CUPS_BACKEND_RETRY;
    }
    std::fprintf(stderr, "INFO: Sending the job to the Talvex dashboard\n");

    // What was read goes on at once, but for its last two bytes: they go
    // with the next read, or in the last frame.
    constexpr std::size_t kKept = 2;
    std::vector<char> buffer(kKept + kChunk);
    std::size_t held = 0;
    for (;;) {
        const ssize_t n = ::read(input, buffer.data() + held, kChunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failWith(CUPS_BACKEND_FAILED, "Cannot read the print job: %s", std::strerror(errno));
        if (n == 0)
            break;
        held += std::size_t(n);
        if (held < 2 * kKept)
            continue;
        if (!sendFrame(fd, buffer.data(), held - kKept))
            return failWith(CUPS_BACKEND_RETRY, "The dashboard closed the connection: %s", std::strerror(errno));
        std::memmove(buffer.data(), buffer.data() + held - kKept, kKept);
        held = kKept;
    }
    // Shorter than two bytes only when the whole job is.
    if (held > 0 && !sendFrame(fd, buffer.data(), held))
        return failWith(CUPS_BACKEND_RETRY, "The dashboard closed the connection: %s", std::strerror(errno));
    if (!sendFrame(fd, "\x04", 1))
        return failWith(CUPS_BACKEND_RETRY, "The dashboard closed the connection: %s", std::strerror(errno));
    ::shutdown(fd, SHUT_WR);
    // Wait for the dashboard to take the job (it closes its end), bounded.
    timeval timeout {30, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    char sink[256];
    while (::read(fd, sink, sizeof sink) > 0) {
    }
    ::close(fd);
    return CUPS_BACKEND_OK;
}
