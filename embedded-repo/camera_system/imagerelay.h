#pragma once

#include "embedded-repo/camera_system/imagereceiver_i.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"
#include "camerasystem_types.h"

#include <thrift/TProcessor.h>
#include <thrift/protocol/TProtocol.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CustomTServerTransport;
class MachineState_I;

// Serves the camera system's image transport ("ImageTransport") over a
// connection that it opens to the machine, on a thread of its own; hands each
// image to the receiver registered for its source id and the other requests
// to the vision system's machine state. One relay serves one connection.
class ImageRelay : public ImageReceiver_I, public std::enable_shared_from_this<ImageRelay>
{
public:
    // The longest string or binary (an image's pixel data) that a call may
    // carry; a peer that announces more is cut off before anything of that
    // size is allocated, and room for less grows as its bytes arrive.
    static constexpr int32_t kMaximumFieldBytes = 128 * 1024 * 1024;
    // The most elements of a list (an image's distortion coefficients, of
    // which the metadata keeps 14): room is made for all of them before one
    // is read, eight bytes each in memory, however few the peer sends.
    static constexpr int32_t kMaximumListElements = 1024;

    ImageRelay(const std::shared_ptr<MachineState_I> &machineState, std::string host, int32_t port);
    ~ImageRelay() override;

    // What serves the camera system's calls over the connection: the
    // service under its multiplexed name, for the relay given, and the
    // protocol the calls are read with.
    static std::shared_ptr<apache::thrift::TProcessor> makeProcessor(std::weak_ptr<ImageRelay> relay);
    static std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocolFactory();

    // Connects out on the calling thread, then serves on the server thread.
    void start();
    // Ends the served connection without telling the machine state.
    void stop();

    bool addImageReceiver(uint32_t sourceId, std::shared_ptr<ImageReceiver_I> receiver);
    bool removeImageReceiver(uint32_t sourceId);

    // False (and the image dropped) when its source has no receiver.
    bool enqueueImage(ImageData_Wrapper image) override;

    void disconnect(std::string message);
    void setJobState(talvex::camerasystem::JobState::type state);
    void nextTilePreviewRoi(const talvex::camerasystem::MACHINE_ROI &roi, bool generatedRoi);
    void tilePreviewStreamCancelled(const talvex::camerasystem::TilePreviewInfo &info);
    void clearTilePreviewRoi(talvex::camerasystem::RoiClearType::type type,
                             const talvex::camerasystem::MACHINE_ROI &roi);

    // How long the server thread waits after the connection ended by itself
    // before it clears the machine state (one second; tests shorten it).
    void setClearDelayMs(int milliseconds);

private:
    // What the server thread shares with the relay. The thread holds it (not
    // the relay), so a relay whose last reference goes on the server thread
    // can end without joining itself.
    struct ServerState;

    std::shared_ptr<ServerState> m_state;
    std::mutex m_receiversLock;
    std::map<uint32_t, std::shared_ptr<ImageReceiver_I>> m_receivers;
    int32_t m_port;
    std::string m_host;
    std::thread m_serverThread;
    std::shared_ptr<CustomTServerTransport> m_serverTransport;
};
