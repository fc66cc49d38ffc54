// Transmission of a 100 MB print file over raw TCP and LPD on loopback,
// beside references that send the same bytes to the same kind of receiver:
// a plain blocking socket writing the whole file at once, the same socket
// writing it in socat's blocks of 8192 bytes (socat's own read/write loop),
// and socat itself sending the file from the page cache. The receiver
// acknowledges every LPD step.
#include "dashboard/print-generation/datatransmitter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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


// socat's loop: the bytes in blocks of 8192, each written before the next.
void BM_SocatBlocksSocket(benchmark::State &state)
{
    Sink sink(false);
    for (auto _ : state) {
        const int c = connectTo(sink.port);
        for (std::size_t offset = 0; offset < std::size_t(kSize); offset += 8192)
            sendAll(c, page().constData() + offset, std::min<std::size_t>(8192, kSize - offset));
        ::close(c);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

// socat itself, sending the file from the page cache (its start-up is a few
// milliseconds of the run).
void BM_Socat(benchmark::State &state)
{
    Sink sink(false);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.prn"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(page());
    f.close();
    for (auto _ : state) {
        QProcess socat;
        socat.start(QStringLiteral("socat"), {QStringLiteral("-u"), QStringLiteral("FILE:") + file,
                                              QStringLiteral("TCP:127.0.0.1:%1").arg(sink.port)});
        if (!socat.waitForFinished(60000) || socat.exitCode() != 0) {
            state.SkipWithError("socat failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize);
}

// The strongest reference: a blocking socket writing the same bytes in one loop.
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

BENCHMARK(BM_DataTransmitterRaw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DataTransmitterLpd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainSocket)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SocatBlocksSocket)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Socat)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
