// Feeds arbitrary bytes, as the calls a camera system or a machine makes over
// a relay's connection, to the image relay's and the system-message relay's
// service (their processors and protocols, over the buffered transport the
// relays serve with), calls served one after another as on a connection.
// Received images are handed to a receiver that reads every pixel it is
// given. A call must not make the program take more room than what arrived
// and a bound, whatever it announces.
#include "embedded-repo/camera_system/imagerelay.h"
#include "embedded-repo/camera_system/machinestate_i.h"
#include "embedded-repo/camera_system/systemmessagerelay.h"
#include "embedded-repo/camera_system/systemmessagerelayif.h"
#include "tests/support/peakmemory.h"

#include <thrift/transport/TBufferTransports.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace apache::thrift;
using namespace talvex::camerasystem;

namespace {

class QuietMachineState : public MachineState_I
{
public:
    void disconnect(std::string) override {}
    void clear() override {}
    void setJobState(JobState::type) override {}
    void nextTilePreviewRoi(const MACHINE_ROI &, const bool &) override {}
    void tilePreviewStreamCancelled(const TilePreviewInfo &) override {}
    void clearTilePreviewRoi(RoiClearType::type, const MACHINE_ROI &) override {}
};

class ReadingReceiver : public ImageReceiver_I
{
public:
    bool enqueueImage(ImageData_Wrapper image) override
    {
        const uint8_t *pixels = image.data();
        for (int64_t i = 0; pixels && i < int64_t(image.byteSize()); ++i)
            sum += pixels[i];
        return true;
    }
    unsigned sum = 0;
};

class QuietManager : public SystemMessageRelayIF
{
public:
    void connectionAccepted() override {}
    void systemMessage(int32_t, int32_t, int32_t, const std::string &) override {}
};

void serve(const std::shared_ptr<TProcessor> &processor, const std::shared_ptr<protocol::TProtocolFactory> &factory,
           const uint8_t *data, size_t size)
{
    auto in = std::make_shared<transport::TBufferedTransport>(std::make_shared<transport::TMemoryBuffer>(
        const_cast<uint8_t *>(data), uint32_t(size), transport::TMemoryBuffer::COPY));
    auto out = std::make_shared<transport::TMemoryBuffer>();
    auto input = factory->getProtocol(in);
    auto output = factory->getProtocol(out);
    try {
        for (int calls = 0; calls < 64 && processor->process(input, output, nullptr); ++calls)
            out->resetBuffer();
    } catch (const std::exception &) {
        // the connection ends, as the server ends it
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Nothing at all is a connection that ends (the memory buffer of the
    // library cannot even be made on it).
    if (size == 0)
        return 0;
    static auto state = std::make_shared<QuietMachineState>();
    static auto images = std::make_shared<ReadingReceiver>();
    static QuietManager manager;
    static auto relay = [] {
        auto r = std::make_shared<ImageRelay>(state, "127.0.0.1", 1);
        for (uint32_t source = 0; source < 8; ++source)
            r->addImageReceiver(source, images);
        return r;
    }();
    static auto messages = std::make_shared<SystemMessageRelay>(&manager, "127.0.0.1", 1);

    const bool measured = !builtWithAddressSanitizer() && resetPeakMemory();
    const long before = measured ? peakMemoryKb() : 0;

    serve(ImageRelay::makeProcessor(relay), ImageRelay::protocolFactory(), data, size);
    serve(SystemMessageRelay::makeProcessor(messages), SystemMessageRelay::protocolFactory(), data, size);

    if (measured) {
        const long grownKb = peakMemoryKb() - before;
        if (grownKb > 64L * 1024 + long(size / 1024) * 16) {
            std::fprintf(stderr, "calls of %zu bytes made room for %ld KiB\n", size, grownKb);
            std::abort();
        }
    }
    return 0;
}
