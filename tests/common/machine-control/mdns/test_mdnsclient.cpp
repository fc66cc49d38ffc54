#include "common/machine-control/mdns/mdnsclient.h"
#include "common/machine-control/mdns/mdnspacket.h"
#include "mdnstestpackets.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <poll.h>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace MdnsTestPackets;
using namespace std::chrono_literals;

namespace {

sockaddr_in ipv4(const char *host, uint16_t port)
{
    sockaddr_in a {};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    inet_pton(AF_INET, host, &a.sin_addr);
    return a;
}

sockaddr_in6 ipv6(const char *host, uint16_t port)
{
    sockaddr_in6 a {};
    a.sin6_family = AF_INET6;
    a.sin6_port = htons(port);
    inet_pton(AF_INET6, host, &a.sin6_addr);
    return a;
}

void feed(MdnsClient &client, const sockaddr_in &from, const std::vector<uint8_t> &packet)
{
    client.handleDatagram(reinterpret_cast<const sockaddr *>(&from), sizeof from, packet.data(), packet.size());
}

TalvexEngraverMdnsInfo only(const MdnsClient &client)
{
    const auto machines = client.discoveredMachines();
    EXPECT_EQ(machines.size(), 1u);
    return machines.empty() ? TalvexEngraverMdnsInfo() : machines.front();
}

} // namespace

TEST(MdnsPacketTest, WritesThePtrQuestionByteForByte)
{
    uint8_t buffer[64] = {};
    const int length = MdnsPacket::writeQuestion(buffer, sizeof buffer, "_talvexengraver._tcp.local", 12,
                                                 0x8001, 0);
    std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    putName(expected, "_talvexengraver._tcp.local");
    put16(expected, 12);
    put16(expected, 0x8001);
    ASSERT_EQ(length, int(expected.size()));
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + length), expected);
    EXPECT_EQ(MdnsPacket::writeQuestion(buffer, 26 + 17, "_talvexengraver._tcp.local", 12, 1, 0), -1);
    EXPECT_EQ(MdnsPacket::writeQuestion(buffer, sizeof buffer, "a..local", 12, 1, 0), -1);
}

TEST(MdnsPacketTest, DecodesNamesWithBoundedPointers)
{
    // "local" at 12, then "m" + pointer to it, then a pointer loop.
    std::vector<uint8_t> d(12, 0);
    putName(d, "local");                       // 12..18
    d.insert(d.end(), {1, 'm', 0xC0, 12});     // 19..22
    d.insert(d.end(), {0xC0, 23});             // 23: points at itself
    d.insert(d.end(), {0x40, 'x'});            // 25: reserved label type
    std::string out;
    EXPECT_TRUE(MdnsPacket::decodeName(d.data(), d.size(), 19, out, 256));
    EXPECT_EQ(out, "m.local.");
    EXPECT_FALSE(MdnsPacket::decodeName(d.data(), d.size(), 23, out, 256));
    EXPECT_FALSE(MdnsPacket::decodeName(d.data(), d.size(), 25, out, 256));
    EXPECT_FALSE(MdnsPacket::decodeName(d.data(), d.size(), 19, out, 6));   // does not fit
    EXPECT_FALSE(MdnsPacket::decodeName(d.data(), 21, 19, out, 256));       // cut pointer
}

TEST(MdnsClientTest, MergesRecordsOfOneSenderFromAnySection)
{
    const std::vector<std::vector<uint8_t>> layouts = {
        fullMachine(),
        response({txt({"machine_type=Lirra", "laser_type_1=CO2 50W", "serial_number=S1234"}), srv(9191),
                  ptr("Shop Engraver")}),
        response({}, {}, {srv(9191), ptr("Shop Engraver"),
                          txt({"machine_type=Lirra", "laser_type_1=CO2 50W", "serial_number=S1234"})}),
    };
    for (const auto &packet : layouts) {
        MdnsClient client;
        feed(client, ipv4("192.168.1.20", 5353), packet);
        const TalvexEngraverMdnsInfo info = only(client);
        EXPECT_EQ(info.ipAddress, "192.168.1.20");
        EXPECT_EQ(info.name, "Shop Engraver");
        EXPECT_EQ(info.port, 9191);
        EXPECT_EQ(info.machineType, "Lirra");
        EXPECT_EQ(info.laserType1, "CO2 50W");
        EXPECT_EQ(info.serialNumber, "S1234");
    }

    MdnsClient client;
    feed(client, ipv4("192.168.1.20", 5353), fullMachine());
    const TalvexEngraverMdnsInfo info = only(client);
    EXPECT_EQ(info.laserType2, "Diode 10W");
    EXPECT_EQ(info.ipAddressAlternative, "fe80::2");
    EXPECT_EQ(info.fieldWidth, 24);
    EXPECT_EQ(info.fieldHeight, 12);
}

TEST(MdnsClientTest, HandsOutOnlyCompleteRecordsInAddressOrder)
{
    MdnsClient client;
    feed(client, ipv4("10.0.0.9", 5353), response({ptr("NoSrv"), txt({"machine_type=A", "laser_type_1=B"})}));
    feed(client, ipv4("10.0.0.8", 5353), response({srv(1), txt({"machine_type=A", "laser_type_2=B"})}));
    feed(client, ipv4("10.0.0.7", 5353), response({srv(7), txt({"machine_type=A", "laser_type_1=B"})}));
    feed(client, ipv4("10.0.0.12", 5353), response({srv(12), txt({"machine_type=A", "laser_type_1=B"})}));
    const auto machines = client.discoveredMachines();
    ASSERT_EQ(machines.size(), 2u);
    EXPECT_EQ(machines[0].ipAddress, "10.0.0.12");   // byte order of "10.0.0.12:5353" < "10.0.0.7:5353"
    EXPECT_EQ(machines[1].ipAddress, "10.0.0.7");
    EXPECT_EQ(machines[1].serialNumber, "");
    EXPECT_EQ(machines[1].name, "");
}

TEST(MdnsClientTest, IpAddressesOfOneMachineGiveTwoRecords)
{
    MdnsClient client;
    feed(client, ipv4("192.168.1.20", 5353), fullMachine());
    const sockaddr_in6 from6 = ipv6("fd00::20", 5353);
    const auto packet = fullMachine();
    client.handleDatagram(reinterpret_cast<const sockaddr *>(&from6), sizeof from6, packet.data(), packet.size());
    // A responder on another port still gives its bare host.
    feed(client, ipv4("192.168.1.21", 80), fullMachine());
    const auto machines = client.discoveredMachines();
    ASSERT_EQ(machines.size(), 3u);
    EXPECT_EQ(machines[0].ipAddress, "192.168.1.20");
    EXPECT_EQ(machines[1].ipAddress, "192.168.1.21");
    EXPECT_EQ(machines[2].ipAddress, "[fd00::20]");
}

TEST(MdnsClientTest, ParsesFieldSizesWithinRange)
{
    struct Case { std::string value; int32_t expected; };
    const std::vector<Case> cases = {
        {"24", 24}, {"24in", 24}, {" +36", 36}, {"abc", 0}, {"-5", 0},
        {"2147483647", 2147483647}, {"2147483648", 0}, {"99999999999999999999", 0},
    };
    for (const Case &c : cases) {
        MdnsClient client;
        feed(client, ipv4("10.1.1.1", 5353),
             response({srv(1), txt({"machine_type=A", "laser_type_1=B", "field_width=40", "field_width=" + c.value})}));
        EXPECT_EQ(only(client).fieldWidth, c.expected) << c.value;
    }
}

TEST(MdnsClientTest, SkipsMalformedTxtStringsAndKeepsEarlierValues)
{
    MdnsClient client;
    std::string controlKey = "seri\x01l_number=X";
    feed(client, ipv4("10.1.1.1", 5353),
         response({srv(1), txt({"machine_type=A", "laser_type_1=B", "laser_type_2=C", "serial_number",
                                "=S9", controlKey, "laser_type_2=", "serial_number=AB\x07\nC"})}));
    const TalvexEngraverMdnsInfo info = only(client);
    EXPECT_EQ(info.laserType2, "C");
    EXPECT_EQ(info.serialNumber, "ABC");   // control characters are not kept

    // A string whose length runs past the record ends the TXT data.
    MdnsClient cut;
    Rec t = txt({"machine_type=A", "laser_type_1=B"});
    t.data.push_back(200);
    t.data.insert(t.data.end(), {'x', '=', 'y'});
    feed(cut, ipv4("10.1.1.2", 5353), response({srv(1), t}));
    EXPECT_EQ(only(cut).machineType, "A");
}

TEST(MdnsClientTest, DropsOrCutsMalformedDatagrams)
{
    // Two questions: dropped.
    MdnsClient client;
    auto twoQuestions = response({srv(1), txt({"machine_type=A", "laser_type_1=B"})}, {}, {}, 2);
    feed(client, ipv4("10.2.0.1", 5353), twoQuestions);
    EXPECT_TRUE(client.discoveredMachines().empty());

    // One question is skipped.
    feed(client, ipv4("10.2.0.2", 5353), response({srv(1), txt({"machine_type=A", "laser_type_1=B"})}, {}, {}, 1));
    EXPECT_EQ(client.discoveredMachines().size(), 1u);

    // An answer section that claims more records than fit: the later
    // sections are not read.
    MdnsClient cut;
    auto packet = response({srv(1)}, {}, {txt({"machine_type=A", "laser_type_1=B"})});
    packet[7] = 2;   // two answers claimed, the second is the TXT "additional"
    packet[11] = 0;
    feed(cut, ipv4("10.2.0.3", 5353), packet);
    EXPECT_EQ(only(cut).machineType, "A");
    packet[7] = 3;   // the third does not fit at all
    packet[11] = 1;
    MdnsClient cut2;
    feed(cut2, ipv4("10.2.0.3", 5353), packet);
    EXPECT_EQ(only(cut2).machineType, "A");

    // Record data that runs past the end is skipped; nothing is read beyond.
    MdnsClient past;
    auto longData = response({txt({"machine_type=A", "laser_type_1=B"}), srv(1)});
    longData.resize(longData.size() - 3);
    feed(past, ipv4("10.2.0.4", 5353), longData);
    EXPECT_TRUE(past.discoveredMachines().empty());

    // Truncated everywhere: no crash, nothing complete.
    const auto full = fullMachine();
    for (std::size_t size = 0; size < full.size(); ++size) {
        MdnsClient c;
        feed(c, ipv4("10.2.0.5", 5353), std::vector<uint8_t>(full.begin(), full.begin() + long(size)));
        EXPECT_LE(c.discoveredMachines().size(), 1u);
    }
}

TEST(MdnsClientTest, KeepsABoundedNumberOfSenders)
{
    MdnsClient client;
    const auto packet = fullMachine();
    for (int i = 0; i < int(MdnsClient::MaxSenders) + 50; ++i) {
        const std::string host = "10.3." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        feed(client, ipv4(host.c_str(), 5353), packet);
    }
    EXPECT_EQ(client.discoveredMachines().size(), MdnsClient::MaxSenders);
}

// A host that offers other services beside the engraver's answers with
// their records too, in any section and order: the machine keeps its own
// instance name, port and TXT values, and senders of other services only
// take no place of a machine.
TEST(MdnsClientTest, RecordsOfOtherServicesAreNotTheMachines)
{
    const std::vector<Rec> engraver = {ptr("Shop Engraver"), srv(9191),
                                       txt({"serial_number=S1234", "machine_type=A", "laser_type_1=B"})};
    const std::vector<Rec> web = {ptr("Shop Engraver Web Panel", "_http._tcp.local"),
                                  srv(80, "Shop Engraver Web Panel._http._tcp.local"),
                                  txt({"serial_number=W1", "machine_type=Panel"}, "Shop Engraver Web Panel._http._tcp.local"),
                                  ptr("x", "_talvexengraver._tcp.local.example")};
    std::vector<Rec> webFirst = web;
    webFirst.insert(webFirst.end(), engraver.begin(), engraver.end());
    std::vector<Rec> webLast = engraver;
    webLast.insert(webLast.end(), web.begin(), web.end());
    for (const auto &packet : {response(webFirst), response(webLast), response(engraver, {}, web)}) {
        MdnsClient client;
        feed(client, ipv4("192.168.1.20", 5353), packet);
        const TalvexEngraverMdnsInfo info = only(client);
        EXPECT_EQ(info.name, "Shop Engraver");
        EXPECT_EQ(info.port, 9191);
        EXPECT_EQ(info.serialNumber, "S1234");
        EXPECT_EQ(info.machineType, "A");
    }

    // Names compare without regard to letter case, as DNS names do.
    MdnsClient upper;
    feed(upper, ipv4("192.168.1.21", 5353),
         response({ptr("Loud", "_TalvexEngraver._TCP.local"), srv(7, "Loud._TALVEXENGRAVER._tcp.Local"),
                   txt({"machine_type=A", "laser_type_1=B"}, "Loud._talvexengraver._tcp.LOCAL")}));
    EXPECT_EQ(only(upper).name, "Loud");

    // As many hosts of other services as there are places: an engraver
    // answering after them is still listed.
    MdnsClient crowded;
    for (int i = 0; i < int(MdnsClient::MaxSenders) + 10; ++i) {
        const std::string host = "10.4." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        feed(crowded, ipv4(host.c_str(), 5353), response(web));
    }
    feed(crowded, ipv4("10.5.0.1", 5353), response(engraver));
    EXPECT_EQ(only(crowded).ipAddress, "10.5.0.1");
}

// A machine that says goodbye (its records with a time to live of 0: it is
// shutting down or leaves the network) is no machine to add; announced
// again, it is. The goodbye of another machine or service leaves it listed.
TEST(MdnsClientTest, AMachineThatSaysGoodbyeIsNotListed)
{
    const std::vector<Rec> engraver = {ptr("Shop Engraver"), srv(9191),
                                       txt({"serial_number=S1234", "machine_type=A", "laser_type_1=B"})};
    struct Case {
        const char *name;
        std::vector<std::vector<uint8_t>> datagrams;
        std::size_t listed;
    };
    const std::vector<Case> cases = {
        {"goodbye of all records", {response(engraver), response(goodbyes(engraver))}, 0},
        {"goodbye of the PTR only", {response(engraver), response(goodbyes({ptr("Shop Engraver")}))}, 0},
        {"goodbye in the additional section", {response(engraver), response({}, {}, goodbyes(engraver))}, 0},
        {"announced again", {response(engraver), response(goodbyes(engraver)), response(engraver)}, 1},
        {"another service's goodbye",
         {response(engraver), response(goodbyes({ptr("Panel", "_http._tcp.local")}))}, 1},
    };
    for (const Case &c : cases) {
        MdnsClient client;
        for (const auto &datagram : c.datagrams)
            feed(client, ipv4("192.168.1.20", 5353), datagram);
        feed(client, ipv4("192.168.1.30", 5353), response(goodbyes(engraver)));
        EXPECT_EQ(client.discoveredMachines().size(), c.listed) << c.name;
    }
}

// A machine that changes its port, or what its TXT tells, says goodbye to
// the record it replaces, before or after the new one: it stays listed with
// the new values and keeps what it told before. Only the goodbye of its
// service (the PTR), or of the port it is known by with no new one, ends it.
TEST(MdnsClientTest, AGoodbyeEndsOnlyTheRecordItNames)
{
    const std::vector<Rec> engraver = {ptr("Shop Engraver"), srv(9191),
                                       txt({"serial_number=S1234", "machine_type=A", "laser_type_1=B"})};
    struct Case {
        const char *name;
        std::vector<std::vector<uint8_t>> datagrams;
        int port;   // 0: not listed
        const char *laser;
    };
    const std::vector<Case> cases = {
        {"old port's goodbye first", {response(engraver), response({goodbyes({srv(9191)})[0], srv(9292)})}, 9292, "B"},
        {"old port's goodbye after the new", {response(engraver), response({srv(9292), goodbyes({srv(9191)})[0]})},
         9292, "B"},
        {"new port in a later datagram", {response(engraver), response(goodbyes({srv(9191)})), response({srv(9292)})},
         9292, "B"},
        {"port withdrawn", {response(engraver), response(goodbyes({srv(9191)}))}, 0, ""},
        {"description replaced",
         {response(engraver),
          response({txt({"serial_number=S1234", "machine_type=A", "laser_type_1=C"}),
                    goodbyes({txt({"serial_number=S1234", "machine_type=A", "laser_type_1=B"})})[0]})},
         9191, "C"},
        {"service withdrawn", {response(engraver), response(goodbyes({ptr("Shop Engraver")}))}, 0, ""},
    };
    for (const Case &c : cases) {
        MdnsClient client;
        for (const auto &datagram : c.datagrams)
            feed(client, ipv4("192.168.1.20", 5353), datagram);
        const auto machines = client.discoveredMachines();
        ASSERT_EQ(machines.size(), c.port ? 1u : 0u) << c.name;
        if (c.port) {
            EXPECT_EQ(machines[0].port, c.port) << c.name;
            EXPECT_EQ(machines[0].laserType1, c.laser) << c.name;
            EXPECT_EQ(machines[0].serialNumber, "S1234") << c.name;
            EXPECT_EQ(machines[0].name, "Shop Engraver") << c.name;
        }
    }
}

namespace {

std::atomic<int> unknownTypeWarnings {0};

void countUnknownTypes(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("Unknown MDNS record type")))
        ++unknownTypeWarnings;
}

} // namespace

// Responders add records of kinds the client does not read (NSEC) to their
// answers; a host answering again and again for the whole of a discovery
// gets a few lines in the log, not one per record of every answer.
TEST(MdnsClientTest, RecordsOfOtherKindsInAFloodAreLoggedAFewTimes)
{
    std::vector<Rec> records = {ptr("Shop Engraver"), srv(9191)};
    for (int i = 0; i < 20; ++i)
        records.push_back(Rec {"m._talvexengraver._tcp.local", 47, {0xC0, 12, 0, 1, 0x40}});
    records.push_back(txt({"machine_type=A", "laser_type_1=B"}));
    const auto packet = response(records);
    MdnsClient client;
    client.setAddressLister([](bool *ok) {
        *ok = true;
        return std::vector<MdnsLocalAddress>();
    });
    unknownTypeWarnings = 0;
    const QtMessageHandler before = qInstallMessageHandler(countUnknownTypes);
    for (int i = 0; i < 200; ++i)
        feed(client, ipv4("192.168.1.20", 5353), packet);
    const int flood = unknownTypeWarnings;
    // The next discovery logs them again.
    client.discoverEngravers();
    feed(client, ipv4("192.168.1.20", 5353), packet);
    const int next = unknownTypeWarnings - flood;
    qInstallMessageHandler(before);
    EXPECT_GT(flood, 0);
    EXPECT_LT(flood, 200);   // fewer lines than answers, of 20 such records each
    EXPECT_GT(next, 0);
    EXPECT_EQ(only(client).port, 9191);   // the records around them are read
}

TEST(MdnsClientTest, ParsesNumbersAndAddressTexts)
{
    EXPECT_EQ(MdnsClient::hostOfAddressText("192.168.1.20:5353"), "192.168.1.20");
    EXPECT_EQ(MdnsClient::hostOfAddressText("[fe80::1]:5353"), "[fe80::1]");
    const sockaddr_in6 a6 = ipv6("fe80::1", 5353);
    EXPECT_EQ(MdnsClient::addressText(reinterpret_cast<const sockaddr *>(&a6), sizeof a6), "[fe80::1]:5353");
}

// ---- discovery over real sockets on loopback ----

namespace {

// A responder of the test on 127.0.0.3: answers each question by unicast,
// then optionally keeps sending every interval until stopped.
class LoopbackResponder
{
public:
    explicit LoopbackResponder(std::vector<uint8_t> answer, std::chrono::milliseconds repeat = 0ms, int repeats = 0,
                               const char *host = "127.0.0.3")
        : m_answer(std::move(answer)), m_repeat(repeat), m_repeats(repeats)
    {
        m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a = ipv4(host, 0);
        bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        socklen_t length = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &length);
        address = a;
        m_thread = std::thread([this]() { run(); });
    }
    ~LoopbackResponder()
    {
        m_stop = true;
        m_thread.join();
        close(m_fd);
        if (m_otherFd >= 0)
            close(m_otherFd);
    }
    // Answers go out from another port of the same host than the one asked.
    void answerFromAnotherPort()
    {
        const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a = address;
        a.sin_port = 0;
        ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        m_otherFd = fd;
    }
    sockaddr_in address {};
    std::vector<uint8_t> question;
    std::atomic<int> sent {0};

private:
    void run()
    {
        sockaddr_in peer {};
        bool havePeer = false;
        int repeated = 0;
        auto next = std::chrono::steady_clock::now();
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!m_stop && std::chrono::steady_clock::now() < deadline) {
            pollfd p {m_fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0) {
                uint8_t buffer[2048];
                socklen_t length = sizeof peer;
                const ssize_t got = recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&peer), &length);
                if (got > 0 && !havePeer) {
                    question.assign(buffer, buffer + got);
                    havePeer = true;
                    reply(peer);
                    next = std::chrono::steady_clock::now() + m_repeat;
                }
            }
            if (havePeer && repeated < m_repeats && std::chrono::steady_clock::now() >= next) {
                reply(peer);
                ++repeated;
                next = std::chrono::steady_clock::now() + m_repeat;
            }
        }
    }
    void reply(const sockaddr_in &peer)
    {
        sendto(m_otherFd >= 0 ? m_otherFd.load() : m_fd, m_answer.data(), m_answer.size(), 0,
               reinterpret_cast<const sockaddr *>(&peer), sizeof peer);
        ++sent;
    }

    std::vector<uint8_t> m_answer;
    std::chrono::milliseconds m_repeat;
    int m_repeats;
    int m_fd = -1;
    std::atomic<int> m_otherFd {-1};
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

// A local address of the loopback adapter, whose network is 127.0.0.0/8
// unless another mask (or none) is given.
MdnsLocalAddress local(const char *host, const char *mask = "255.0.0.0")
{
    MdnsLocalAddress l;
    const sockaddr_in a = ipv4(host, 0);
    std::memcpy(&l.address, &a, sizeof a);
    if (mask) {
        const sockaddr_in m = ipv4(mask, 0);
        std::memcpy(&l.netmask, &m, sizeof m);
    }
    l.interfaceName = "lo";
    return l;
}

void useLoopback(MdnsClient &client, const LoopbackResponder &responder, const char *mask = "255.0.0.0")
{
    client.setAddressLister([mask](bool *ok) {
        *ok = true;
        return std::vector<MdnsLocalAddress> {local("127.0.0.1", mask), local("127.0.0.2", mask)};
    });
    client.setQueryDestinations(responder.address, ipv6("::1", ntohs(responder.address.sin_port)));
}

long long millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TEST(MdnsDiscoveryTest, FindsAResponderOnLoopbackAndEndsAfterTheQuietPeriod)
{
    LoopbackResponder responder(fullMachine("Bench"));
    MdnsClient client;
    useLoopback(client, responder);
    client.setQuietPeriod(300ms);
    const long long ms = millisecondsOf([&]() { client.discoverEngravers(); });
    EXPECT_GE(ms, 290);
    EXPECT_LT(ms, 5000);

    std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    putName(expected, "_talvexengraver._tcp.local");
    put16(expected, 12);
    put16(expected, 0x8001);
    EXPECT_EQ(responder.question, expected);

    const TalvexEngraverMdnsInfo info = only(client);
    EXPECT_EQ(info.ipAddress, "127.0.0.3");
    EXPECT_EQ(info.name, "Bench");
    EXPECT_EQ(info.port, 9191);
}

// Only the answers of hosts on the network of the socket they reach, sent
// from the port the question went to, describe machines: anyone who learns
// the socket's port can send to it, and whatever it sent was listed as a
// machine at its address, to be added and printed to. What else comes is
// dropped (and logged), and the discovery finds nothing there.
struct SenderCase
{
    const char *name;
    const char *responder;
    const char *mask;
    bool anotherPort;
    bool listed;
};

class MdnsAnswerSender : public ::testing::TestWithParam<SenderCase>
{
};

TEST_P(MdnsAnswerSender, OnlyAnswersFromTheMdnsPortOfAHostOnTheNetworkAreMachines)
{
    const SenderCase &c = GetParam();
    LoopbackResponder responder(fullMachine("Bench"), 0ms, 0, c.responder);
    if (c.anotherPort)
        responder.answerFromAnotherPort();
    MdnsClient client;
    useLoopback(client, responder, c.mask);
    client.setQuietPeriod(300ms);
    client.discoverEngravers();
    EXPECT_EQ(responder.sent, 1);
    const auto machines = client.discoveredMachines();
    if (!c.listed) {
        EXPECT_TRUE(machines.empty());
        return;
    }
    ASSERT_EQ(machines.size(), 1u);
    EXPECT_EQ(machines.front().ipAddress, c.responder);
}

INSTANTIATE_TEST_SUITE_P(
    Senders, MdnsAnswerSender,
    ::testing::Values(SenderCase {"OnTheNetworkFromThePortAsked", "127.0.0.3", "255.0.0.0", false, true},
                      SenderCase {"InTheSameSubnet", "127.0.0.3", "255.255.255.252", false, true},
                      SenderCase {"FromAnotherPortOfTheHost", "127.0.0.3", "255.0.0.0", true, false},
                      SenderCase {"BeyondTheSubnet", "127.0.0.9", "255.255.255.252", false, false},
                      SenderCase {"WithoutAMaskOnlyTheAddressItself", "127.0.0.3", nullptr, false, false}),
    [](const ::testing::TestParamInfo<SenderCase> &info) { return std::string(info.param.name); });

TEST(MdnsLocalAddressTest, TellsSendersOnItsNetworkFromOthers)
{
    MdnsLocalAddress v4 = local("192.168.7.2", "255.255.255.0");
    const sockaddr_in near = ipv4("192.168.7.200", 5353), far = ipv4("192.168.8.1", 5353),
                      selfAssigned = ipv4("169.254.12.7", 5353);
    EXPECT_TRUE(v4.isOnLink(reinterpret_cast<const sockaddr *>(&near)));
    EXPECT_FALSE(v4.isOnLink(reinterpret_cast<const sockaddr *>(&far)));
    EXPECT_TRUE(v4.isOnLink(reinterpret_cast<const sockaddr *>(&selfAssigned)));
    MdnsLocalAddress v6;
    const sockaddr_in6 own = ipv6("fd00:1::2", 0), mask = ipv6("ffff:ffff:ffff:ffff::", 0);
    std::memcpy(&v6.address, &own, sizeof own);
    std::memcpy(&v6.netmask, &mask, sizeof mask);
    const sockaddr_in6 same = ipv6("fd00:1::77", 5353), other = ipv6("fd00:2::77", 5353),
                       linkLocal = ipv6("fe80::1234", 5353);
    EXPECT_TRUE(v6.isOnLink(reinterpret_cast<const sockaddr *>(&same)));
    EXPECT_FALSE(v6.isOnLink(reinterpret_cast<const sockaddr *>(&other)));
    EXPECT_TRUE(v6.isOnLink(reinterpret_cast<const sockaddr *>(&linkLocal)));
    // A sender of the other family is on no network of this address.
    EXPECT_FALSE(v4.isOnLink(reinterpret_cast<const sockaddr *>(&same)));
    EXPECT_FALSE(v6.isOnLink(reinterpret_cast<const sockaddr *>(&near)));
}

TEST(MdnsDiscoveryTest, EveryDatagramRestartsTheQuietPeriodUpToTheOverallLimit)
{
    {
        // Answers every 200 ms, four times: the discovery lasts past them.
        LoopbackResponder responder(fullMachine(), 200ms, 4);
        MdnsClient client;
        useLoopback(client, responder);
        client.setQuietPeriod(300ms);
        const long long ms = millisecondsOf([&]() { client.discoverEngravers(); });
        EXPECT_GE(ms, 800 + 290);
        EXPECT_EQ(responder.sent, 5);
    }
    {
        // A responder that never stops: the overall limit ends the discovery.
        LoopbackResponder responder(fullMachine(), 50ms, 1000000);
        MdnsClient client;
        useLoopback(client, responder);
        client.setQuietPeriod(300ms);
        client.setOverallLimit(1000ms);
        const long long ms = millisecondsOf([&]() { client.discoverEngravers(); });
        EXPECT_GE(ms, 990);
        EXPECT_LT(ms, 3000);
        EXPECT_EQ(client.discoveredMachines().size(), 1u);
    }
}

// A signal that interrupts the wait for replies (the job manager's child
// programs end now and then) does not end the discovery: the replies after
// it are still read.
TEST(MdnsDiscoveryTest, ASignalDuringTheWaitIsNoEndOfTheReplies)
{
    struct sigaction quiet {}, saved {};
    quiet.sa_handler = [](int) {};
    sigemptyset(&quiet.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &quiet, &saved), 0);
    LoopbackResponder responder(fullMachine(), 200ms, 2);
    MdnsClient client;
    useLoopback(client, responder);
    client.setQuietPeriod(300ms);
    const pthread_t discovering = pthread_self();
    std::thread interrupter([discovering]() {
        std::this_thread::sleep_for(100ms);
        pthread_kill(discovering, SIGUSR1);
    });
    const long long ms = millisecondsOf([&]() { client.discoverEngravers(); });
    interrupter.join();
    sigaction(SIGUSR1, &saved, nullptr);
    EXPECT_GE(ms, 400 + 290);
    EXPECT_EQ(responder.sent, 3);
    EXPECT_EQ(client.discoveredMachines().size(), 1u);
}

TEST(MdnsDiscoveryTest, WithoutUsableAdaptersReturnsAtOnce)
{
    for (bool listed : {true, false}) {
        MdnsClient client;
        client.setAddressLister([listed](bool *ok) {
            *ok = listed;
            return listed ? std::vector<MdnsLocalAddress> {local("127.0.0.1")} : std::vector<MdnsLocalAddress> {};
        });
        const long long ms = millisecondsOf([&]() { client.discoverEngravers(); });
        EXPECT_LT(ms, 1000);
        EXPECT_EQ(client.sendQuery(MdnsClient::ServiceType, 12), -1);
        EXPECT_TRUE(client.discoveredMachines().empty());
    }
}

// The programs under test keep discovery off the network: with
// TALVEX_MDNS_LOOPBACK_ONLY set (the tests' environment sets it) no
// interface is queried.
TEST(MdnsDiscoveryTest, KeptToLoopbackItQueriesNoInterface)
{
    const char *before = std::getenv("TALVEX_MDNS_LOOPBACK_ONLY");
    const std::string kept = before ? before : "";
    ::setenv("TALVEX_MDNS_LOOPBACK_ONLY", "1", 1);
    MdnsClient client;
    EXPECT_EQ(client.sendQuery("_talvex._tcp.local.", MdnsPacket::TypePtr), -1);
    if (before)
        ::setenv("TALVEX_MDNS_LOOPBACK_ONLY", kept.c_str(), 1);
    else
        ::unsetenv("TALVEX_MDNS_LOOPBACK_ONLY");
}

// The sockets of this process: those without close-on-exec (every program
// started meanwhile would get them) in `open`, all of them in `seen`.
void sampleSockets(std::set<int> &open, std::set<int> &seen)
{
    DIR *fds = opendir("/proc/self/fd");
    if (!fds)
        return;
    while (const dirent *entry = readdir(fds)) {
        const std::string fd = entry->d_name;
        char link[64] = {};
        if (fd[0] == '.' || readlink(("/proc/self/fd/" + fd).c_str(), link, sizeof link - 1) <= 0
            || std::strncmp(link, "socket:", 7) != 0)
            continue;
        std::ifstream info("/proc/self/fdinfo/" + fd);
        std::string key, flags;
        while (info >> key >> flags && key != "flags:") {
        }
        seen.insert(std::stoi(fd));
        if (key == "flags:" && !(std::stoul(flags, nullptr, 8) & O_CLOEXEC))
            open.insert(std::stoi(fd));
    }
    closedir(fds);
}

// The discovery sockets are no program's but this one's: a program started
// while discovery runs (the dashboard's converter) does not get them.
TEST(MdnsDiscoveryTest, ItsSocketsAreClosedInProgramsStartedMeanwhile)
{
    LoopbackResponder responder(fullMachine("Bench"), 50ms, 6);
    MdnsClient client;
    useLoopback(client, responder);
    client.setQuietPeriod(300ms);
    std::set<int> open, seen;
    std::atomic<bool> done {false};
    std::thread sampler([&] {
        while (!done) {
            sampleSockets(open, seen);
            std::this_thread::sleep_for(5ms);
        }
    });
    client.discoverEngravers();
    done = true;
    sampler.join();
    EXPECT_GE(seen.size(), 2u); // the responder's and the client's
    EXPECT_TRUE(open.empty()) << "descriptor " << *open.begin() << " is handed on";
    EXPECT_EQ(only(client).name, "Bench");
}

// A program with more descriptors open than a select() set holds: the
// discovery sockets get numbers past it and discovery still finds the
// responder.
TEST(MdnsDiscoveryTest, FindsAResponderWithThousandsOfDescriptorsOpen)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    constexpr rlim_t kWanted = 4200;
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < kWanted)
        GTEST_SKIP() << "the hard descriptor limit is below " << kWanted;
    rlimit raised = saved;
    raised.rlim_cur = std::max<rlim_t>(saved.rlim_cur, kWanted);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    // Descriptors that never become readable fill every number below 4000.
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::vector<int> filler;
    for (int fd = dup(pipeEnds[0]); fd >= 0; fd = dup(pipeEnds[0])) {
        filler.push_back(fd);
        if (fd >= 4000)
            break;
    }
    ASSERT_GE(filler.back(), 4000);

    LoopbackResponder responder(fullMachine("Crowded"));
    MdnsClient client;
    useLoopback(client, responder);
    client.setQuietPeriod(300ms);
    client.discoverEngravers();
    for (int fd : filler)
        close(fd);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    setrlimit(RLIMIT_NOFILE, &saved);

    const TalvexEngraverMdnsInfo info = only(client);
    EXPECT_EQ(info.name, "Crowded");
}
