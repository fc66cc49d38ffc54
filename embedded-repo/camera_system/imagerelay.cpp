/*
 * Runs a Thrift server on its own thread and passes what arrives to image receivers or to the
 * machine state. start() creates the transport, then the thread serves until the connection ends
 * or stop() is called. The thread and the relay share ServerState, whose lock guards the running
 * flag, the server pointer and the clear delay. Images take another path: enqueueImage() looks up
 * the receiver by source id under a separate lock. The machine state is held weakly, so requests
 * that come after it is gone are only logged.
 */
#include "embedded-repo/camera_system/imagerelay.h"

#include "common/machine-control/rpc/client/boundedreadprotocolfactory.h"

#include "embedded-repo/camera_system/customtservertransport.h"
#include "embedded-repo/camera_system/imagetransportservicehandler.h"
#include "embedded-repo/camera_system/machinestate_i.h"

#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/server/TSimpleServer.h>
#include <thrift/transport/TBufferTransports.h>

#include <QDebug>

#include <chrono>
#include <condition_variable>

using namespace apache::thrift;
using namespace talvex::camerasystem;

struct ImageRelay::ServerState
{
    std::mutex lock;
    std::condition_variable stopped;
    bool running = true;
    std::shared_ptr<server::TSimpleServer> server;
    // Weak, so the relay does not keep the machine state alive. It is set in the constructor and
    // not changed afterwards, so it is read without the lock.
    std::weak_ptr<MachineState_I> machineState;
    int clearDelayMs = 1000;
};

ImageRelay::ImageRelay(const std::shared_ptr<MachineState_I> &machineState, std::string host, int32_t port)
    : m_state(std::make_shared<ServerState>()), m_port(port), m_host(std::move(host))
{
    m_state->machineState = machineState;
}

ImageRelay::~ImageRelay()
{
    // Must come before the join: it ends serving and cuts short the clear delay that the thread
    // may be waiting in.
    stop();
    if (m_serverThread.joinable()) {
        // The last reference may go on the server thread itself (a call that
        // still held the relay): that thread ends on its own.
        if (m_serverThread.get_id() == std::this_thread::get_id())
            m_serverThread.detach();
        else
            m_serverThread.join();
    }
}

// The thread reads the delay once, when its wait begins; a later change does not affect that wait.
void ImageRelay::setClearDelayMs(int milliseconds)
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    m_state->clearDelayMs = milliseconds;
}

// The handler gets a weak reference, so the processor does not keep the relay alive.
std::shared_ptr<TProcessor> ImageRelay::makeProcessor(std::weak_ptr<ImageRelay> relay)
{
    auto processor = std::make_shared<TMultiplexedProcessor>();
    auto handler = std::make_shared<ImageTransportServiceHandler>(std::move(relay));
    // Callers must use this exact service name, since the multiplexed processor picks the service
    // by it.
    processor->registerProcessor("ImageTransport", std::make_shared<ImageTransportServiceProcessor>(handler));
    return processor;
}

std::shared_ptr<protocol::TProtocolFactory> ImageRelay::protocolFactory()
{
    // The last bound is 1024 * 64 = 65536, worked out in 64 bits.
    return std::make_shared<BoundedReadProtocolFactory>(kMaximumFieldBytes, kMaximumListElements,
                                                        int64_t(kMaximumListElements) * 64);
}

// The relay must already be owned by a shared_ptr, or weak_from_this() gives the handler an empty
// reference. Call it once per relay: assigning to a thread that is still joinable ends the
// program.
void ImageRelay::start()
{
    m_serverTransport = std::make_shared<CustomTServerTransport>(m_host, m_port);
    {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->running = true;
    }
    auto server = std::make_shared<server::TSimpleServer>(makeProcessor(weak_from_this()), m_serverTransport,
                                                          std::make_shared<transport::TBufferedTransportFactory>(),
                                                          protocolFactory());
    // Captures the state and the server but not this, so the thread can finish after the relay is
    // destroyed.
    m_serverThread = std::thread([state = m_state, server] {
        {
            std::lock_guard<std::mutex> guard(state->lock);
            // A stop that came before the server was stored finds nothing to
            // stop: then we do not serve at all.
            if (!state->running)
                return;
            state->server = server;
        }
        // Runs without the lock, because stop() needs the lock to reach the server and end this
        // call.
        server->serve();
        {
            std::lock_guard<std::mutex> guard(state->lock);
            // A later stop() then finds no server and only sets the flag and wakes the wait.
            state->server.reset();
        }
        qDebug() << "Image Relay Done Serving";

        auto machineState = state->machineState.lock();
        std::unique_lock<std::mutex> lock(state->lock);
        // After a deliberate stop the machine state is not cleared.
        if (!state->running || !machineState)
            return;
        // The connection ended by itself: after a pause, tell the vision
        // system that the image transport is gone (unless stopped meanwhile).
        if (state->stopped.wait_for(lock, std::chrono::milliseconds(state->clearDelayMs),
                                    [&] { return !state->running; }))
            return;
        // Released first so that clear() runs without the lock and may itself lead to stop().
        lock.unlock();
        qDebug() << "Sending clear to visionSystem because Image Transport no longer alive";
        machineState->clear();
    });
}

void ImageRelay::stop()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    // Set under the lock, so the thread sees it either before it stores the server or when it
    // checks after serving.
    m_state->running = false;
    if (m_state->server)
        m_state->server->stop();
    m_state->stopped.notify_all();
}

bool ImageRelay::addImageReceiver(uint32_t sourceId, std::shared_ptr<ImageReceiver_I> receiver)
{
    std::lock_guard<std::mutex> guard(m_receiversLock);
    // emplace() keeps an existing entry: a second receiver for the same source id is refused with
    // false, and the first must be removed before it can be replaced.
    return m_receivers.emplace(sourceId, std::move(receiver)).second;
}

bool ImageRelay::removeImageReceiver(uint32_t sourceId)
{
    // An image already being delivered still reaches the removed receiver, because enqueueImage()
    // holds its own reference.
    std::lock_guard<std::mutex> guard(m_receiversLock);
    return m_receivers.erase(sourceId) > 0;
}

bool ImageRelay::enqueueImage(ImageData_Wrapper image)
{
    std::shared_ptr<ImageReceiver_I> receiver;
    {
        std::lock_guard<std::mutex> guard(m_receiversLock);
        // The signed id is converted to the unsigned key type, so -1 looks up 4294967295.
        const auto it = m_receivers.find(uint32_t(image.metadata().sourceId));
        if (it == m_receivers.end())
            return false;
        receiver = it->second; // stays alive for the call, even if removed meanwhile
    }
    // Called after the lock is released, so a slow receiver does not block registration or images
    // of other sources.
    return receiver->enqueueImage(image);
}

void ImageRelay::disconnect(std::string message)
{
    // lock() gives a strong reference that keeps the machine state alive for the whole call; the
    // requests below do the same.
    if (auto state = m_state->machineState.lock()) {
        qDebug() << "Sending disconnect message to visionSystem";
        state->disconnect(message);
    } else {
        qDebug() << "Failed to get shared_ptr to vision system in disconnect";
    }
}

void ImageRelay::setJobState(JobState::type jobState)
{
    if (auto state = m_state->machineState.lock())
        state->setJobState(jobState);
    else
        qDebug() << "Failed to get shared_ptr to vision system in setJobState";
}

void ImageRelay::nextTilePreviewRoi(const MACHINE_ROI &roi, bool generatedRoi)
{
    if (auto state = m_state->machineState.lock())
        state->nextTilePreviewRoi(roi, generatedRoi);
    else
        qDebug() << "Failed to get shared_ptr to vision system in nextTilePreviewRoi";
}

void ImageRelay::tilePreviewStreamCancelled(const TilePreviewInfo &info)
{
    if (auto state = m_state->machineState.lock())
        state->tilePreviewStreamCancelled(info);
    else
        qDebug() << "Failed to get shared ptr for ImageRelay::" << "ImageRelay::tilePreviewStreamCancelled" << "()";
}

void ImageRelay::clearTilePreviewRoi(RoiClearType::type type, const MACHINE_ROI &roi)
{
    if (auto state = m_state->machineState.lock())
        state->clearTilePreviewRoi(type, roi);
    else
        qDebug() << "Failed to get shared ptr for ImageRelay::" << "ImageRelay::clearTilePreviewRoi" << "()";
}
