/*
 * Runs a Thrift server on its own thread over a connection opened beforehand, and passes the calls
 * it reads to the receiver. The path is start, then serverThreadFunc, then the service handler,
 * which calls back into this relay through a weak pointer, and from there to m_receiver. The relay
 * must therefore be owned by a shared_ptr before start, or that weak pointer is empty and the
 * calls are dropped with a warning. The destructor and the server thread settle through m_lock
 * whether the server may still begin to serve.
 */
#include "embedded-repo/camera_system/systemmessagerelay.h"

#include "common/machine-control/rpc/client/boundedreadprotocolfactory.h"

#include "embedded-repo/camera_system/customtservertransport.h"
#include "embedded-repo/camera_system/systemmessagerelayif.h"
#include "embedded-repo/camera_system/systemmessageservicehandler.h"

#include <boost/log/trivial.hpp>
#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/server/TSimpleServer.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TTransportException.h>

#include <sstream>

using namespace apache::thrift;

SystemMessageRelay::SystemMessageRelay(SystemMessageRelayIF *receiver, std::string host, int32_t port)
    : m_receiver(receiver), m_host(std::move(host)), m_port(port)
{
}

SystemMessageRelay::~SystemMessageRelay()
{
    {
        // The lock is held for this block only: the server thread takes it too before serving, so
        // joining with it held could wait for ever.
        std::lock_guard<std::mutex> guard(m_lock);
        // A server thread that has not stored its server yet must not serve.
        m_stopping = true;
        if (m_server)
            m_server->stop();
    }
    if (m_serverThread.joinable()) {
        // During a call the handler holds a shared pointer to the relay. If that is the last one,
        // the destructor runs on the server thread itself, which cannot join itself.
        if (m_serverThread.get_id() == std::this_thread::get_id())
            m_serverThread.detach();
        else
            m_serverThread.join();
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_server.reset();
    m_serverTransport.reset();
}

// Runs on the server thread when the machine calls, so the receiver is called there and not on the
// thread that used start.
void SystemMessageRelay::connectionAccepted()
{
    if (m_receiver)
        m_receiver->connectionAccepted();
}

void SystemMessageRelay::systemMessage(int32_t severity, int32_t id, int32_t subid, const std::string &message)
{
    if (m_receiver)
        m_receiver->systemMessage(severity, id, subid, message);
}

bool SystemMessageRelay::start()
{
    const std::string where = m_host + ":" + std::to_string(m_port);
    try {
        BOOST_LOG_TRIVIAL(info) << "Starting SystemMessageRelay server on " << where;
        // Set before the thread is created, so the thread can read it without taking m_lock.
        m_serverTransport = std::make_shared<CustomTServerTransport>(m_host, m_port);
        if (m_serverTransport && m_serverTransport->isOpen()) {
            BOOST_LOG_TRIVIAL(info) << "Starting SystemMessageRelay serverThreadFunc server on " << where;
            m_serverThread = std::thread(&SystemMessageRelay::serverThreadFunc, this);
            std::ostringstream id;
            id << m_serverThread.get_id();
            BOOST_LOG_TRIVIAL(info) << "Created m_serverThread (SystemMessageRelay) with ID: " << id.str();
            return true;
        }
        BOOST_LOG_TRIVIAL(info) << "Failed to open transport for SystemMessageRelay";
        return false;
    } catch (...) {
        BOOST_LOG_TRIVIAL(error) << "Failed to start server for SystemMessageRelay";
        return false;
    }
}

std::shared_ptr<server::TServer> SystemMessageRelay::createServer(
    std::shared_ptr<TProcessor> processor, std::shared_ptr<transport::TServerTransport> serverTransport,
    std::shared_ptr<transport::TTransportFactory> transportFactory,
    std::shared_ptr<protocol::TProtocolFactory> protocolFactory)
{
    // TSimpleServer handles one client at a time on the thread that calls serve, which is enough
    // for the single connection.
    return std::make_shared<server::TSimpleServer>(processor, serverTransport, transportFactory, protocolFactory);
}

std::shared_ptr<TProcessor> SystemMessageRelay::makeProcessor(std::weak_ptr<SystemMessageReceiver_I> receiver)
{
    auto processor = std::make_shared<TMultiplexedProcessor>();
    auto handler = std::make_shared<SystemMessageServiceHandler>(std::move(receiver));
    // The machine must address its calls to this service name; the multiplexed processor refuses
    // calls under a name that is not registered.
    processor->registerProcessor("SystemMessageTransport",
                                 std::make_shared<talvex::machinerpc::SystemMessageServiceProcessor>(handler));
    return processor;
}

std::shared_ptr<protocol::TProtocolFactory> SystemMessageRelay::protocolFactory()
{
    return std::make_shared<BoundedReadProtocolFactory>(kMaximumFieldBytes, kMaximumFieldBytes, kMaximumFieldBytes);
}

void SystemMessageRelay::serverThreadFunc()
{
    BOOST_LOG_TRIVIAL(info) << "Starting serverThreadFunc for SystemMessageRelay";
    // An exception that left the thread function would end the whole program, so whatever is
    // thrown ends here in the log.
    try {
        // A strong pointer here would let the relay's own server keep it alive, and the destructor
        // that stops the server would not run.
        auto server = createServer(makeProcessor(weak_from_this()), m_serverTransport,
                                   std::make_shared<transport::TBufferedTransportFactory>(), protocolFactory());
        {
            // Checking and storing under one lock leaves no gap: either the destructor finds the
            // server and stops it, or this thread sees m_stopping and returns.
            std::lock_guard<std::mutex> guard(m_lock);
            if (m_stopping)
                return;
            m_server = server;
        }
        // Called without the lock, because it blocks while serving and the destructor needs the
        // lock to stop it.
        server->serve();
    } catch (const std::exception &e) {
        BOOST_LOG_TRIVIAL(error) << "Failed to serverThreadFunc for SystemMessageRelay: " << e.what();
    } catch (...) {
        BOOST_LOG_TRIVIAL(error) << "Failed to serverThreadFunc for SystemMessageRelay";
    }
}
