// Transmission of a 100 MB print file over raw TCP and LPD on loopback,
// beside a plain blocking socket that sends the same bytes to the same kind
// of receiver (the in-process reference). The receiver acknowledges every
// LPD step.
#include "dashboard/print-generation/datatransmitter.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr int kSize = 100 << 20;

// Reads everything of each connection; with lpd, answers each LPD step with
// a zero byte (the commands and the control file are short: one read each).
class Sink
{
public:
    explicit Sink(bool lpd) : m_lpd(lpd)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_fd, 8);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len);
        port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~Sink()
    {
        m_stop = true;
        const int c = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        ::connect(c, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::close(c);
        m_thread.join();
        ::close(m_fd);
    }
    quint16 port = 0;

private:
    void serve()
    {
        std::string buf(1 << 20, '\0');
        while (!m_stop) {
            const int c = ::accept(m_fd, nullptr, nullptr);
            if (c < 0 || m_stop) {
                if (c >= 0)
                    ::close(c);
                continue;
            }
            const char zero = 0;
            if (m_lpd) {
                // header, control command, control file, data command; the
                // last announces the size of the data file
                long size = 0;
                for (int step = 0; step < 4; ++step) {
                    const ssize_t n = ::read(c, buf.data(), 4096);
                    if (n <= 0)
                        break;
                    if (step == 3)
                        size = std::strtol(buf.data() + 1, nullptr, 10);
                    (void)::write(c, &zero, 1);
                }
                while (size > 0) {
                    const ssize_t n = ::read(c, buf.data(), std::min<std::size_t>(buf.size(), std::size_t(size)));
                    if (n <= 0)
                        break;
                    size -= n;
                }
                (void)::write(c, &zero, 1);
            }
            while (::read(c, buf.data(), buf.size()) > 0) {
            }
            ::close(c);
        }
    }
    bool m_lpd;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

const QByteArray &page()
{
    static const QByteArray data(kSize, 'x');
    return data;
}

void transmit(benchmark::State &state, Machine::MachineType type, bool lpd)
{
    Sink sink(lpd);
    DataTransmitter::Timing timing;
    timing.port = sink.port;
    for (auto _ : state) {
        DataTransmitter t(QStringLiteral("bench"), type, true, QStringLiteral("127.0.0.1"), {page()},
                          QStringLiteral("Bench"));
        t.setTiming(timing);
        t.run();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

void BM_DataTransmitterRaw(benchmark::State &state)
{
    transmit(state, Machine::GALVO_24, false);
}

void BM_DataTransmitterLpd(benchmark::State &state)
{
    transmit(state, Machine::SORVEK_32, true);
}

// The reference: a blocking socket writing the same bytes in one loop.
void BM_PlainSocket(benchmark::State &state)
{
    Sink sink(false);
    for (auto _ : state) {
        const int c = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(sink.port);
        ::connect(c, reinterpret_cast<sockaddr *>(&a), sizeof a);
        const char *p = page().constData();
        std::size_t left = kSize;
        while (left > 0) {
            const ssize_t n = ::write(c, p, left);
            if (n <= 0)
                break;
            p += n;
            left -= std::size_t(n);
        }
        ::close(c);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

} // namespace

BENCHMARK(BM_DataTransmitterRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DataTransmitterLpd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainSocket)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
