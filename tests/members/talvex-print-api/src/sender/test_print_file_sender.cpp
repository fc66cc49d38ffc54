#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/sender/print_file_sender.h"

namespace {

using namespace talvex;
using namespace std::chrono_literals;

// A receiver of the test on 127.0.0.1 (or ::1), port 0, serving one
// connection with the given script on its own thread.
class Listener {
public:
    using Script = std::function<void(int fd, Listener&)>;

    // A `receive_buffer` other than 0 sets the connection's receive buffer.
    Listener(Script script, bool v6 = false, int receive_buffer = 0)
    {
        fd_ = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
        if (receive_buffer > 0)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof(receive_buffer));
        if (v6) {
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_addr = in6addr_loopback;
            ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
        } else {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
        }
        ::listen(fd_, 1);
        sockaddr_storage st{};
        socklen_t len = sizeof(st);
        getsockname(fd_, reinterpret_cast<sockaddr*>(&st), &len);
        port_ = ntohs(v6 ? reinterpret_cast<sockaddr_in6*>(&st)->sin6_port : reinterpret_cast<sockaddr_in*>(&st)->sin_port);
        thread_ = std::thread([this, script] {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1)
                return;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            script(c, *this);
            ::close(c);
        });
    }
    ~Listener()
    {
        ::shutdown(fd_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        ::close(fd_);
    }
    bool ok() const { return ok_; }
    void join()
    {
        if (thread_.joinable())
            thread_.join();
    }
    uint16_t port() const { return port_; }

    // Reads until `n` bytes arrived or the peer stopped (bounded wait).
    static std::string read_n(int fd, size_t n)
    {
        std::string out;
        char buf[65536];
        while (out.size() < n) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1)
                break;
            const ssize_t r = ::recv(fd, buf, std::min(sizeof(buf), n - out.size()), 0);
            if (r <= 0)
                break;
            out.append(buf, static_cast<size_t>(r));
        }
        return out;
    }
    static std::string read_line(int fd)
    {
        std::string out;
        char c;
        while (::recv(fd, &c, 1, 0) == 1) {
            out.push_back(c);
            if (c == '\n')
                break;
        }
        return out;
    }
    static void ack(int fd, uint8_t b) { ::send(fd, &b, 1, MSG_NOSIGNAL); }

    std::vector<std::string> received;
    size_t flooded = 0;

private:
    int fd_ = -1;
    bool ok_ = false;
    uint16_t port_ = 0;
    std::thread thread_;
};

std::vector<uint8_t> print_file(const std::string& name, size_t body)
{
    std::string s = "\x1b%-12345X@PJL JOB NAME=" + name + "\r\n";
    s.append(body, 'x');
    return std::vector<uint8_t>(s.begin(), s.end());
}

print_file_sender::Options quick(uint16_t port)
{
    print_file_sender::Options o;
    o.port = port;
    o.connect_timeout = 5000ms;
    o.write_timeout = 2000ms;
    o.header_ack_timeout = 300ms;
    o.final_ack_timeout = 300ms;
    o.direct_write_timeout = 300ms;
    return o;
}

TEST(DirectSender, WritesTheWholeFileInPieces)
{
    const auto file = print_file("Cut1", 70000 - 29);
    ASSERT_EQ(file.size(), 70000u);
    Listener l([](int fd, Listener& self) { self.received.push_back(Listener::read_n(fd, 1 << 20)); });
    ASSERT_TRUE(l.ok());
    testing::internal::CaptureStdout();
    auto r = print_file_sender::send(0, "127.0.0.1", file, quick(l.port()));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(*r, 70000u);
    EXPECT_NE(out.find("Sent 32768 bytes of data to 127.0.0.1:"), std::string::npos);
    EXPECT_NE(out.find("Sent 4464 bytes of data to 127.0.0.1:"), std::string::npos);
}

TEST(DirectSender, Ipv6ForModel15)
{
    Listener l([](int fd, Listener& self) { self.received.push_back(Listener::read_n(fd, 1 << 20)); }, true);
    if (!l.ok())
        GTEST_SKIP() << "no IPv6 loopback";
    auto r = print_file_sender::send(15, "::1", print_file("A", 10), quick(l.port()));
    EXPECT_TRUE(r.ok()) << r.error();
}

TEST(DirectSender, StalledReceiverEndsWithinTheTimeOut)
{
    // The receiver accepts and never reads: the write time-out ends the send.
    std::atomic<bool> done{false};
    Listener l([&](int, Listener&) {
        while (!done)
            std::this_thread::sleep_for(10ms);
    });
    auto r = print_file_sender::send(3, "127.0.0.1", print_file("A", 64 << 20), quick(l.port()));
    done = true;
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().rfind("Error writing print data to 127.0.0.1:", 0), 0u) << r.error();
}

TEST(Sender, AddressAndModelRefusals)
{
    EXPECT_EQ(print_file_sender::send(0, "machine.local", {}).error().rfind("Error parsing ip address: ", 0), 0u);
    EXPECT_EQ(print_file_sender::send(18, "::1", print_file("A", 1)).error(), "LDP address must be an ipv4 address.");
    EXPECT_EQ(print_file_sender::send(21, "127.0.0.1", {'x'}).error(), "Unable to parse job name from print file data.");
}

TEST(Lpd, ControlFileOfAJob)
{
    EXPECT_EQ(print_file_sender::lpd_control_file("192.168.1.5", "Cut1"),
        std::string("H192.168.1.5\nPTalvexPrintAPI\nJCut1\nldfA001192.168.1.5\nUdfA001192.168.1.5\nNCut1\n") + '\0');
}

// How a receiver answers one step of an LPD job: steps 0 to 3 are the
// queue command, the control-file command, the control file and the
// data-file command, step 4 the data file.
enum class Answer { Zero, Refusal, Close, Silence };
struct Turn {
    int step = -1;
    Answer answer = Answer::Zero;
};

// An LPD receiver: acknowledges each step with 0 and the job with
// `final_ack`, except the step of `turn`, which it answers as that says.
// After a refusal or a silence it keeps what else the sender sent until it
// ended the connection, as one more entry of `received`.
Listener::Script lpd_receiver(uint8_t final_ack, size_t data_size, Turn turn = {})
{
    return [=](int fd, Listener& self) {
        for (int step = 0; step <= 4; ++step) {
            std::string got;
            if (step == 2) {
                // control file: its length was announced in the previous line
                const std::string& header = self.received.back();
                const size_t n = std::stoul(header.substr(1));
                got = Listener::read_n(fd, n + 1);
            } else if (step == 4) {
                got = Listener::read_n(fd, data_size);
            } else {
                got = Listener::read_line(fd);
            }
            self.received.push_back(got);
            if (step == turn.step && turn.answer != Answer::Zero) {
                if (turn.answer == Answer::Close)
                    return;
                if (turn.answer == Answer::Refusal)
                    Listener::ack(fd, 2);
                self.received.push_back(Listener::read_n(fd, SIZE_MAX)); // until the sender gives up
                return;
            }
            Listener::ack(fd, step == 4 ? final_ack : 0);
        }
        Listener::read_n(fd, 1);
    };
}

TEST(Lpd, FullJobOnTheWire)
{
    const auto file = print_file("Cut1", 100);
    Listener l(lpd_receiver(0, file.size()));
    auto r = print_file_sender::send(16, "127.0.0.1", file, quick(l.port()));
    ASSERT_TRUE(r.ok()) << r.error();
    l.join();
    ASSERT_EQ(l.received.size(), 5u);
    const std::string control = print_file_sender::lpd_control_file("127.0.0.1", "Cut1");
    EXPECT_EQ(l.received[0], "\x02TalQueue\n");
    EXPECT_EQ(l.received[1], "\x02" + std::to_string(control.size() - 1) + " cfA001127.0.0.1\n");
    EXPECT_EQ(l.received[2], control);
    EXPECT_EQ(l.received[3], "\x03" + std::to_string(file.size()) + " dfA001127.0.0.1\n");
    EXPECT_EQ(l.received[4], std::string(file.begin(), file.end()));
    EXPECT_EQ(*r, 10u + (l.received[1].size()) + control.size() + l.received[3].size() + file.size());
}

// A receiver that reads slowly but never stalls, through a small receive
// buffer: the transfer takes far longer than the write time-out, and what is
// still queued on the sender's side after the last write drains for longer
// than it too. Only a stall is a failure.
std::string read_slowly(int fd, size_t n)
{
    std::string out;
    char buf[16 << 10];
    while (out.size() < n) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10000) != 1)
            break;
        const ssize_t r = ::recv(fd, buf, std::min(sizeof(buf), n - out.size()), 0);
        if (r <= 0)
            break;
        out.append(buf, static_cast<size_t>(r));
        std::this_thread::sleep_for(20ms);
    }
    return out;
}

struct SlowCase {
    const char* name;
    uint32_t model;
};

class SlowReceiver : public ::testing::TestWithParam<SlowCase> {};

TEST_P(SlowReceiver, GetsTheWholeFile)
{
    const bool lpd = GetParam().model >= 16;
    const auto file = print_file("Slow", 6 << 20);
    Listener l(
        [&](int fd, Listener& self) {
            for (int step = 0; lpd && step < 4; ++step) {
                if (step == 2)
                    Listener::read_n(fd, print_file_sender::lpd_control_file("127.0.0.1", "Slow").size());
                else
                    Listener::read_line(fd);
                Listener::ack(fd, 0);
            }
            self.received.push_back(read_slowly(fd, file.size()));
            if (lpd)
                Listener::ack(fd, 0);
            Listener::read_n(fd, 1);
        },
        false, 64 << 10);
    print_file_sender::Options o = quick(l.port());
    o.header_ack_timeout = 2000ms;
    o.write_timeout = 2000ms;
    o.direct_write_timeout = 2000ms;
    o.final_ack_timeout = 2000ms;
    testing::internal::CaptureStdout();
    auto r = print_file_sender::send(GetParam().model, "127.0.0.1", file, o);
    testing::internal::GetCapturedStdout();
    l.join();
    ASSERT_TRUE(r.ok()) << r.error();
    ASSERT_EQ(l.received.size(), 1u);
    EXPECT_TRUE(l.received[0] == std::string(file.begin(), file.end()));
}

INSTANTIATE_TEST_SUITE_P(Senders, SlowReceiver,
    ::testing::Values(SlowCase{"direct", 3}, SlowCase{"lpd", 21}),
    [](const auto& info) { return std::string(info.param.name); });

struct FinalAckCase {
    const char* name;
    uint32_t model;
    uint8_t ack;
    std::string error;
};

class LpdFinalAck : public ::testing::TestWithParam<FinalAckCase> {};

TEST_P(LpdFinalAck, AcceptedValues)
{
    const auto& c = GetParam();
    const auto file = print_file("Job", 10);
    auto l = std::make_unique<Listener>(lpd_receiver(c.ack, file.size()));
    auto r = print_file_sender::send(c.model, "127.0.0.1", file, quick(l->port()));
    if (c.error.empty())
        EXPECT_TRUE(r.ok()) << r.error();
    else
        EXPECT_EQ(r.ok() ? std::string() : r.error(), c.error);
}

INSTANTIATE_TEST_SUITE_P(Models, LpdFinalAck,
    ::testing::Values(FinalAckCase{"legacy_one", 21, 1, ""}, FinalAckCase{"legacy_zero", 28, 0, ""},
        FinalAckCase{"sorvek_one", 16, 1, "Incorrect value returned during lpd acknowledgement: 1"},
        FinalAckCase{"legacy_two", 21, 2, "Incorrect value returned during lpd acknowledgement: 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lpd, StallAndEarlyCloseGiveErrors)
{
    const auto file = print_file("Cut1", 50);
    {
        Listener l(lpd_receiver(0, file.size(), Turn{1, Answer::Silence}));
        auto r = print_file_sender::send(16, "127.0.0.1", file, quick(l.port()));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "Unable to read lpd acknowledgement: Resource temporarily unavailable");
    }
    {
        Listener l(lpd_receiver(0, file.size(), Turn{4, Answer::Close}));
        auto r = print_file_sender::send(16, "127.0.0.1", file, quick(l.port()));
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "Unable to read lpd acknowledgement: failed to fill whole buffer");
    }
}

class LpdTurns : public ::testing::TestWithParam<std::tuple<int, Answer>> {};

std::string turn_name(const ::testing::TestParamInfo<std::tuple<int, Answer>>& info)
{
    static const char* const answers[] = {"zero", "refused", "closed", "silent"};
    return "step" + std::to_string(std::get<0>(info.param)) + "_" + answers[int(std::get<1>(info.param))];
}

// A machine that refuses a step of the job (a byte other than 0), ends the
// connection after it, or stays silent: the send fails with the reason, and
// the machine receives nothing after that step (no data file for a job it
// refused).
TEST_P(LpdTurns, AStepNotAcknowledgedEndsTheJobThere)
{
    const auto [step, answer] = GetParam();
    const auto file = print_file("Cut1", 2000);
    Listener l(lpd_receiver(0, file.size(), Turn{step, answer}));
    auto r = print_file_sender::send(16, "127.0.0.1", file, quick(l.port()));
    l.join();
    ASSERT_FALSE(r.ok());
    const char* why = answer == Answer::Refusal ? "Incorrect value returned during lpd acknowledgement: 2"
        : answer == Answer::Close               ? "Unable to read lpd acknowledgement: failed to fill whole buffer"
                                                : "Unable to read lpd acknowledgement: Resource temporarily unavailable";
    EXPECT_EQ(r.error(), why);
    ASSERT_GE(l.received.size(), size_t(step) + 1);
    if (step == 4)
        EXPECT_EQ(l.received[4], std::string(file.begin(), file.end()));
    if (answer == Answer::Close) {
        EXPECT_EQ(l.received.size(), size_t(step) + 1);
    } else {
        ASSERT_EQ(l.received.size(), size_t(step) + 2);
        EXPECT_EQ(l.received.back(), "") << "sent after step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, LpdTurns,
    ::testing::Combine(::testing::Range(0, 5), ::testing::Values(Answer::Refusal, Answer::Close, Answer::Silence)),
    turn_name);

} // namespace

namespace {

// Receivers that misbehave during the data file. Each serves one LPD
// connection (or, for the direct sender, takes the bytes only).
struct Misbehaving {
    // Sends every acknowledgement of the job at once, before reading anything.
    bool acks_up_front = false;
    // Reads this much of the data file and then closes (all when 0).
    size_t read_then_close = 0;
    // Floods this many bytes at the sender while the data file comes in.
    size_t flood = 0;
};

Listener::Script misbehaving_receiver(Misbehaving m, bool lpd, size_t data_size)
{
    return [=](int fd, Listener& self) {
        if (lpd && m.acks_up_front) {
            const uint8_t zeros[5] = {};
            ::send(fd, zeros, sizeof zeros, MSG_NOSIGNAL);
        }
        std::atomic<size_t> flooded{0};
        // Not zero bytes: none of the flood may pass for an acknowledgement.
        const std::vector<uint8_t> junk(65536, 'x');
        if (lpd) {
            for (int step = 0; step < 4; ++step) {
                std::string got;
                if (step == 2)
                    got = Listener::read_n(fd, std::stoul(self.received.back().substr(1)) + 1);
                else
                    got = Listener::read_line(fd);
                self.received.push_back(got);
                if (step == 3 && m.flood) {
                    // The flood begins in the same segment as the answer to
                    // the data command.
                    std::vector<uint8_t> first(junk.begin(), junk.begin() + 4096);
                    first.insert(first.begin(), 0);
                    if (::send(fd, first.data(), first.size(), MSG_NOSIGNAL) != ssize_t(first.size()))
                        return;
                    flooded = first.size() - 1;
                } else if (!m.acks_up_front) {
                    Listener::ack(fd, 0);
                }
            }
        }
        if (m.read_then_close) {
            self.received.push_back(Listener::read_n(fd, m.read_then_close));
            return; // closes with the rest unread: the system resets the connection
        }
        std::thread flood;
        if (m.flood) {
            flood = std::thread([&] {
                while (flooded < m.flood) {
                    const ssize_t w = ::send(fd, junk.data(), std::min(junk.size(), m.flood - flooded), MSG_NOSIGNAL);
                    if (w <= 0)
                        break;
                    flooded += static_cast<size_t>(w);
                }
            });
        }
        // Half of the data, then the whole flood, then the rest: the sender
        // has to take the flood in while it still has data to give.
        std::string data = Listener::read_n(fd, data_size / 2);
        if (flood.joinable())
            flood.join();
        self.flooded = flooded;
        data += Listener::read_n(fd, data_size - data.size());
        self.received.push_back(data);
        if (lpd)
            Listener::ack(fd, 0);
        Listener::read_n(fd, 1);
    };
}

print_file_sender::Options patient(uint16_t port)
{
    print_file_sender::Options o = quick(port);
    o.write_timeout = 10000ms;
    o.final_ack_timeout = 10000ms;
    o.direct_write_timeout = 10000ms;
    o.header_ack_timeout = 5000ms;
    return o;
}

struct ReceiverCase {
    const char* name;
    uint32_t model;
    Misbehaving receiver;
    bool delivered;
    size_t file_size = 4u << 20;
};

class MisbehavingReceiver : public ::testing::TestWithParam<ReceiverCase> {};

TEST_P(MisbehavingReceiver, OnlyAWholeDeliveryIsASuccess)
{
    const auto& c = GetParam();
    const auto file = print_file("Cut1", c.file_size - 29);
    const bool lpd = c.model >= 16;
    // With a flood, a small receive buffer: the receiver's side cannot take
    // the rest of the file while it floods.
    Listener l(misbehaving_receiver(c.receiver, lpd, file.size()), false, c.receiver.flood ? 128 << 10 : 0);
    ASSERT_TRUE(l.ok());
    auto r = print_file_sender::send(c.model, "127.0.0.1", file, patient(l.port()));
    l.join();
    if (c.delivered) {
        ASSERT_TRUE(r.ok()) << r.error();
        EXPECT_EQ(l.received.back(), std::string(file.begin(), file.end()));
        // The whole flood was taken in before the rest of the file could
        // arrive.
        EXPECT_EQ(l.flooded, c.receiver.flood);
    } else {
        ASSERT_FALSE(r.ok()) << "success reported with " << l.received.back().size() << " of " << file.size()
                             << " bytes delivered";
        EXPECT_LT(l.received.back().size(), file.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Receivers, MisbehavingReceiver,
    ::testing::Values(ReceiverCase{"lpd_reads_half_and_closes", 16, {false, 2u << 20, 0}, false},
        ReceiverCase{"lpd_acks_early_reads_part_and_closes", 21, {true, 480000, 0}, false},
        ReceiverCase{"lpd_acks_early_reads_a_little_and_closes", 16, {true, 2000, 0}, false, 300000},
        ReceiverCase{"direct_reads_half_and_closes", 3, {false, 2u << 20, 0}, false},
        // The whole file fits in the receiver's buffers: its side takes all
        // of it before the receiver reads a little and closes.
        ReceiverCase{"direct_reads_a_little_and_closes", 3, {false, 100, 0}, false, 5000},
        ReceiverCase{"direct_k5_reads_a_little_and_closes", 15, {false, 100, 0}, false, 5000},
        // A flood well larger than the file; the receiver's small buffer
        // makes the sender take it in while data is still outstanding.
        ReceiverCase{"lpd_floods_during_the_data", 16, {false, 0, 64u << 20}, true},
        ReceiverCase{"direct_floods_during_the_data", 15, {false, 0, 64u << 20}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
