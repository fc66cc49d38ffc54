// The encoder-register reader against a console peer on the other end of a
// socket pair: the replies it parses, the stale input it drops, and a peer
// that is gone or silent.
#include "job-manager/vision/sorvek-vision/encodervalues.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

namespace {

struct Row
{
    const char *name;
    const char *stale;        // waiting before the first command
    std::vector<std::string> replies; // one per command, "" for silence
    bool closeFirst;          // the peer is gone before anything is written
    int x, y;
};

class EncoderValues : public ::testing::TestWithParam<Row>
{
};

// Reads one command line from fd; empty at end of input.
std::string readLine(int fd)
{
    std::string line;
    char c;
    while (::read(fd, &c, 1) == 1) {
        line += c;
        if (c == '\n')
            break;
    }
    return line;
}

} // namespace

TEST_P(EncoderValues, ReadsBothRegisters)
{
    const Row &row = GetParam();
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    std::vector<std::string> commands;
    std::thread console;
    if (row.closeFirst) {
        ::close(fds[1]);
    } else {
        const std::string stale = row.stale;
        if (!stale.empty())
            ASSERT_EQ(::write(fds[1], stale.data(), stale.size()), ssize_t(stale.size()));
        console = std::thread([&] {
            for (const std::string &reply : row.replies) {
                const std::string command = readLine(fds[1]);
                if (command.empty())
                    return;
                commands.push_back(command);
                if (!reply.empty())
                    (void)!::write(fds[1], reply.data(), reply.size());
            }
        });
    }
    int x = -1, y = -1;
    getEncoderValues(x, y, fds[0]);
    if (console.joinable())
        console.join();
    EXPECT_EQ(x, row.x);
    EXPECT_EQ(y, row.y);
    if (!row.closeFirst) {
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[0], "read 0xb60010F8 \n");
        EXPECT_EQ(commands[1], "read 0xb60020E8 \n");
        ::close(fds[1]);
    }
    ::close(fds[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Console, EncoderValues,
    ::testing::Values(
        Row{"BothValues", "",
            {"read 0xb60010F8 \r\nvalue 0x00003039 12345\r\n> " + std::string(20, ' '),
             "read 0xb60020E8 \r\nvalue 0xFFFFFF85 -123\r\n> " + std::string(20, ' ')},
            false, 12345, -123},
        // Leftovers of an earlier exchange are dropped before the command.
        Row{"StaleInputDropped", "\r\nvalue 0x1 1 \r\nvalue 0x2 2 ",
            {"read 0xb60010F8 \r\nvalue 0x7 7\r\n" + std::string(40, ' '),
             "read 0xb60020E8 \r\nvalue 0x8 8\r\n" + std::string(40, ' ')},
            false, 7, 8},
        // A short reply is waited for (21 reads) and still parsed.
        Row{"ShortReplies", "", {"\r\nvalue 0x5 5\r\n", "\r\nvalue 0x6 6\r\n"}, false, 5, 6},
        Row{"NoValueToken", "", {"read 0xb60010F8 \r\nerror unknown register\r\n" + std::string(30, ' '), ""},
            false, 0, 0},
        Row{"ValueWithoutNumbers", "", {"\r\nvalue", "\r\nvalue 0x1"}, false, 0, 0},
        Row{"PeerGone", "", {}, true, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });
