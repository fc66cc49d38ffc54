// Transmission of a 100 MB print file over raw TCP and LPD on loopback,
// beside references in this process that send the same bytes to the same
// kind of receiver: a plain blocking socket writing the whole file at once,
// and the same socket writing it in the transmitter's chunks. The receiver
// acknowledges every LPD step. The sides alternate (random interleaving,
// repetitions); the summary gives min and median of each side and the ratios.
#include "dashboard/print-generation/datatransmitter.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <QCoreApplication>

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

int connectTo(quint16 port)
{
    const int c = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    ::connect(c, reinterpret_cast<sockaddr *>(&a), sizeof a);
    return c;
}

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
        ::close(connectTo(port));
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

void sendAll(int fd, const char *p, std::size_t left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0)
            return;
        p += n;
        left -= std::size_t(n);
    }
}


// The same socket writing the bytes in the transmitter's chunks of 32768
// bytes, each handed to the system before the next: the same work as ours.
void BM_PlainSocketChunks(benchmark::State &state)
{
    Sink sink(false);
    for (auto _ : state) {
        const int c = connectTo(sink.port);
        for (std::size_t offset = 0; offset < std::size_t(kSize); offset += DataTransmitter::kChunkSize)
            sendAll(c, page().constData() + offset,
                    std::min<std::size_t>(DataTransmitter::kChunkSize, kSize - offset));
        ::close(c);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

// The strongest reference: a blocking socket writing the whole file at once
// (fewer system calls than any chunked sender).
void BM_PlainSocket(benchmark::State &state)
{
    Sink sink(false);
    for (auto _ : state) {
        const int c = connectTo(sink.port);
        sendAll(c, page().constData(), kSize);
        ::close(c);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

} // namespace

void fair(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    addMinimum(b);
}

BENCHMARK(BM_DataTransmitterRaw)->Apply(fair);
BENCHMARK(BM_DataTransmitterLpd)->Apply(fair);
BENCHMARK(BM_PlainSocket)->Apply(fair);
BENCHMARK(BM_PlainSocketChunks)->Apply(fair);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RatioReporter reporter({{"raw TCP, whole-file reference", "BM_DataTransmitterRaw", "BM_PlainSocket"},
                            {"raw TCP, same chunks", "BM_DataTransmitterRaw", "BM_PlainSocketChunks"},
                            {"LPD, whole-file reference", "BM_DataTransmitterLpd", "BM_PlainSocket"},
                            {"LPD, same chunks", "BM_DataTransmitterLpd", "BM_PlainSocketChunks"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
