#pragma once

#include "embedded-repo/camera_system/systemmessagereceiver_i.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <thrift/TProcessor.h>
#include <thrift/protocol/TProtocol.h>
#include <thrift/server/TServer.h>
#include <thrift/transport/TTransport.h>

class CustomTServerTransport;
class SystemMessageRelayIF;

// Serves a machine's system-message service ("SystemMessageTransport") over a
// connection that it opens to the machine, on a thread of its own, and hands
// each call to the receiver (which must outlive the relay). One relay serves
// one connection and is not restarted.
class SystemMessageRelay : public SystemMessageReceiver_I,
                           public std::enable_shared_from_this<SystemMessageRelay>
{
public:
    // The longest string (a message text) and the most list elements a call
    // may carry; a peer that announces more is cut off before anything of
    // that size is allocated.
    static constexpr int32_t kMaximumFieldBytes = 1024 * 1024;

    SystemMessageRelay(SystemMessageRelayIF *receiver, std::string host, int32_t port);
    ~SystemMessageRelay() override;

    void connectionAccepted() override;
    void systemMessage(int32_t severity, int32_t id, int32_t subid, const std::string &message) override;

    // What serves the machine's calls over the connection: the service
    // under its multiplexed name, for the receiver given, and the protocol
    // the calls are read with.
    static std::shared_ptr<apache::thrift::TProcessor> makeProcessor(std::weak_ptr<SystemMessageReceiver_I> receiver);
    static std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocolFactory();

    // Connects out on the calling thread; false (and no thread) when that fails.
    virtual bool start();
    virtual std::shared_ptr<apache::thrift::server::TServer> createServer(
        std::shared_ptr<apache::thrift::TProcessor> processor,
        std::shared_ptr<apache::thrift::transport::TServerTransport> serverTransport,
        std::shared_ptr<apache::thrift::transport::TTransportFactory> transportFactory,
        std::shared_ptr<apache::thrift::protocol::TProtocolFactory> protocolFactory);

private:
    void serverThreadFunc();

    SystemMessageRelayIF *m_receiver;
    std::string m_host;
    int32_t m_port;
    std::thread m_serverThread;
    std::shared_ptr<CustomTServerTransport> m_serverTransport;
    std::mutex m_lock; // guards m_server and m_stopping
    std::shared_ptr<apache::thrift::server::TServer> m_server;
    bool m_stopping = false;
};
