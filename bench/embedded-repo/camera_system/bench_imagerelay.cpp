// Image transport throughput on loopback: the camera system's side (the
// generated client of the tests) pushes frames over the connection that the
// relay opened; the relay decodes each into an image buffer and hands it to a
// receiver. The reference is a plain server of the same service whose handler
// does nothing with the frame. Reported: bytes per second, and the 99th
// percentile of the per-call round trip.
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"
#include "embedded-repo/camera_system/machinestate_i.h"

#include "ImageTransportService.h"

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/server/TSimpleServer.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TServerSocket.h>
#include <thrift/transport/TSocket.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace apache::thrift;
using namespace talvex::camerasystem;

namespace {

// Empty overrides satisfy the relay's constructor, so whatever the relay passes on to its machine
// state adds next to nothing to the measured time.
class NoState : public MachineState_I
{
public:
    void disconnect(std::string) override {}
    void clear() override {}
    void setJobState(JobState::type) override {}
    void nextTilePreviewRoi(const MACHINE_ROI &, const bool &) override {}
    void tilePreviewStreamCancelled(const TilePreviewInfo &) override {}
    void clearTilePreviewRoi(RoiClearType::type, const MACHINE_ROI &) override {}
};

class Counter : public ImageReceiver_I
{
public:
    // Atomic because the relay delivers images on a thread other than the benchmark's, which is
    // busy in sendFrames at that moment.
    std::atomic<long> bytes{0};
    bool enqueueImage(ImageData_Wrapper image) override
    {
        bytes += long(image.byteSize());
        return true;
    }
};

class NoOpHandler : public ImageTransportServiceIf
{
public:
    void enqueueImage(const ImageData &) override {}
    void disconnect(const std::string &) override {}
    void setJobState(const JobState::type) override {}
    void nextTilePreviewRoi(const MACHINE_ROI &, const bool) override {}
    void tilePreviewStreamCancelled(const TilePreviewInfo &) override {}
    void clearTilePreviewRoi(const RoiClearType::type, const MACHINE_ROI &) override {}
};

ImageData frame(int bytes)
{
    const int cols = 2048;
    // UYVY takes two bytes per pixel, so a row is 4096 bytes: 10 << 20 gives 2560 rows and 4 << 20
    // gives 1024. A size that is no multiple of 4096 is rounded down to whole rows.
    const int rows = bytes / (cols * 2);
    ImageData_ROI region(new uint8_t[size_t(cols) * rows * 2](), cols * rows * 2, fourCC("UYVY"), cols, rows,
                         cols * 2, 0, 0);
    region.setRoi(::ROI{0, 0, cols, rows, cols, rows}, 0, 0);
    ImageData image;
    // Must equal the id under which BM_ImageRelay registers its receiver; change both together.
    image.sourceId = 7;
    image.imageData = region.serialize();
    return image;
}

int listener(int &port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroed, so sin_port is 0 and bind lets the kernel pick a free port. getsockname then reads
    // the choice back, and the caller gets it in host byte order through `port`. The caller also
    // has to close the returned descriptor.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
    ::listen(fd, 1);
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

// The socket must already be connected. The service name is prefixed to each method name on the
// wire, so it has to match the name that BM_NoOpServer registers with its processor.
std::unique_ptr<ImageTransportServiceClient> clientOver(const std::shared_ptr<transport::TSocket> &socket)
{
    auto protocol = std::make_shared<protocol::TMultiplexedProtocol>(
        std::make_shared<protocol::TBinaryProtocol>(std::make_shared<transport::TBufferedTransport>(socket)),
        "ImageTransport");
    return std::make_unique<ImageTransportServiceClient>(protocol);
}

void sendFrames(benchmark::State &state, ImageTransportServiceClient &client, const ImageData &image)
{
    std::vector<double> latencies;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        client.enqueueImage(image);
        // The end time is taken before push_back runs, so growth of the vector counts towards the
        // loop's total but not towards a latency sample.
        latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(latencies.begin(), latencies.end());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.imageData.size()));
    // The index is rounded down: 200 samples give 199 * 0.99 = 197.01, hence element 197 of the
    // sorted list. With no samples the counter is 0.
    state.counters["p99_ms"] = latencies.empty() ? 0 : latencies[size_t(double(latencies.size() - 1) * 0.99)];
}

// Our relay: connects out to the "camera system", which then pushes frames.
void BM_ImageRelay(benchmark::State &state)
{
    int port = 0;
    // The port has to be listening before the relay starts, since the relay is the side that
    // connects. Its connection can wait in the backlog until accept below takes it.
    const int fd = listener(port);
    auto machineState = std::make_shared<NoState>();
    auto relay = std::make_shared<ImageRelay>(machineState, "127.0.0.1", port);
    auto counter = std::make_shared<Counter>();
    relay->addImageReceiver(7, counter);
    relay->start();
    auto socket = std::make_shared<transport::TSocket>(::accept(fd, nullptr, nullptr));
    auto client = clientOver(socket);
    // The frame is built once, as an argument, before the timed loop begins.
    sendFrames(state, *client, frame(int(state.range(0))));
    // The TSocket owns the accepted descriptor and closes it here, which ends the relay's incoming
    // stream before stop() is called. The listening descriptor is separate and is closed last.
    socket->close();
    relay->stop();
    relay.reset();
    ::close(fd);
}

// The reference: the same service served plainly, doing nothing per frame.
void BM_NoOpServer(benchmark::State &state)
{
    auto serverSocket = std::make_shared<transport::TServerSocket>("127.0.0.1", 0);
    auto processor = std::make_shared<TMultiplexedProcessor>();
    processor->registerProcessor("ImageTransport",
                                 std::make_shared<ImageTransportServiceProcessor>(std::make_shared<NoOpHandler>()));
    server::TSimpleServer server(processor, serverSocket, std::make_shared<transport::TBufferedTransportFactory>(),
                                 std::make_shared<protocol::TBinaryProtocolFactory>());
    std::thread serving([&] { server.serve(); });
    // With port 0 the number is known only once serve(), on the other thread, has bound the
    // socket; until then getPort() returns 0.
    while (serverSocket->getPort() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    auto socket = std::make_shared<transport::TSocket>("127.0.0.1", serverSocket->getPort());
    socket->open();
    auto client = clientOver(socket);
    sendFrames(state, *client, frame(int(state.range(0))));
    // Closing the client ends the one connection being served; stop() then makes serve() return,
    // without which join() would block.
    socket->close();
    server.stop();
    serving.join();
}

} // namespace

// 10 MB frames for throughput, 4 MB frames for the per-call round trip.
BENCHMARK(BM_ImageRelay)->Arg(10 << 20)->Arg(4 << 20)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
// Wall time is used because much of the work runs on the serving thread, which the benchmark
// thread's CPU time would miss. Repetitions set here take precedence over the repetitions flag in
// main.
BENCHMARK(BM_NoOpServer)->Arg(10 << 20)->Arg(4 << 20)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
int main(int argc, char **argv)
{
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
}
