#include "job-manager/vision/sorvek-vision/encodervalues.h"

#include <QDebug>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr size_t kBlock = 255;
constexpr size_t kReplyCapacity = 256;

// One read of at most size bytes of what is there now: 0 when nothing is
// waiting (or at end of input), -1 on failure.
ssize_t readAvailable(int fd, char *buffer, size_t size)
{
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, 0);
    if (ready < 0)
        return -1;
    if (ready == 0 || !(p.revents & (POLLIN | POLLHUP)))
        return 0;
    ssize_t n;
    do
        n = ::read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
}

void discardInput(int fd)
{
    char block[kBlock];
    for (;;) {
        const ssize_t n = readAvailable(fd, block, sizeof(block));
        if (n < 0)
            qDebug() << "Encoder values: reading failed:" << std::strerror(errno);
        if (n <= 0)
            return;
    }
}

bool writeCommand(int fd, const std::string &command)
{
    // A socket whose peer is gone must fail the write, not end the program.
    struct stat info;
    const bool socket = ::fstat(fd, &info) == 0 && S_ISSOCK(info.st_mode);
    size_t written = 0;
    while (written < command.size()) {
        const char *data = command.data() + written;
        const size_t left = command.size() - written;
        const ssize_t n = socket ? ::send(fd, data, left, MSG_NOSIGNAL) : ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            qDebug() << "Encoder values: writing" << command.c_str() << "failed:" << std::strerror(errno);
            return false;
        }
        written += size_t(n);
    }
    return true;
}

// The value of one register: the decimal token after "\r\nvalue" and a
// hexadecimal token, or 0.
int readRegister(int fd, const std::string &command)
{
    discardInput(fd);
    writeCommand(fd, command);
    char reply[kReplyCapacity];
    size_t received = 0;
    for (int reads = 0; reads < 21 && received <= 50; ++reads) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const ssize_t n = readAvailable(fd, reply + received, kReplyCapacity - 1 - received);
        if (n < 0)
            qDebug() << "Encoder values: reading failed:" << std::strerror(errno);
        else
            received += size_t(n);
        if (received >= kReplyCapacity - 1)
            break;
    }
    reply[received] = '\0';

    // Tokens split at blanks only, as the console writes them.
    std::vector<std::string> tokens;
    std::string current;
    for (size_t i = 0; i < received; ++i) {
        if (reply[i] == ' ') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        } else {
            current += reply[i];
        }
    }
    if (!current.empty())
        tokens.push_back(current);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].rfind("\r\nvalue", 0) != 0)
            continue;
        if (i + 2 < tokens.size())
            return int(std::strtol(tokens[i + 2].c_str(), nullptr, 10));
        return 0;
    }
    return 0;
}

} // namespace

void getEncoderValues(int &x, int &y, int fd)
{
    x = readRegister(fd, "read 0xb60010F8 \n");
    y = readRegister(fd, "read 0xb60020E8 \n");
}
