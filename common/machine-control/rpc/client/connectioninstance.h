#pragma once

#include "common/machine-control/rpc/client/connectionlimits.h"

#include "MachineRpcService.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class TSocketNoLookupIfHostIsIP;

// One connection to a machine's RPC service: socket, binary protocol
// (multiplexed under the protocol name, or plain) and the generated client.
class ConnectionInstance
{
public:
    explicit ConnectionInstance(const std::string &protocolName,
                                const ConnectionLimits &limits = ConnectionLimits::command());
    ~ConnectionInstance();
    ConnectionInstance(const ConnectionInstance &) = delete;
    ConnectionInstance &operator=(const ConnectionInstance &) = delete;

    // 0 on success, 1 when the socket does not open, 7 for an empty host.
    int connect(const std::string &host, int port, int timeoutMs);
    int connectNonMultiplexed(const std::string &host, int port, int timeoutMs);
    int disconnect();
    // The probe: a heartbeat on the client; after a failed one the
    // connection is opened again. Valid when a client exists on an open socket.
    bool isValidConnection();
    // From any thread: ends a call under way on this connection at once
    // and keeps the connection from opening again (the program is ending,
    // or the machine is gone).
    void interrupt();
    bool isInterrupted() const { return m_interrupted.load(); }

    // The protocol every connection reads and writes through on its
    // transport, below the multiplexed layer: the machine's replies are
    // checked against the caps of the limits as they are read.
    static std::shared_ptr<apache::thrift::protocol::TProtocol> protocolOn(
        std::shared_ptr<apache::thrift::transport::TTransport> transport, const ConnectionLimits &limits);

    std::shared_ptr<talvex::machinerpc::MachineRpcServiceClient> client() const { return m_client; }
    bool isMultiplexed() const { return m_multiplexed; }
    const std::string &host() const { return m_host; }
    int port() const { return m_port; }
    int timeoutMs() const { return m_timeoutMs; }
    const ConnectionLimits &limits() const { return m_limits; }

private:
    int open(const std::string &host, int port, int timeoutMs, bool multiplexed);

    void setTransport(std::shared_ptr<TSocketNoLookupIfHostIsIP> transport);

    std::atomic<bool> m_interrupted{false};
    std::mutex m_transportMutex; // m_transport between its owner and interrupt()
    std::shared_ptr<TSocketNoLookupIfHostIsIP> m_transport;
    std::shared_ptr<apache::thrift::protocol::TProtocol> m_protocol;
    std::shared_ptr<talvex::machinerpc::MachineRpcServiceClient> m_client;
    std::string m_protocolName;
    std::string m_host = "uninitialized-connection-host";
    int m_port = 23130;
    int m_timeoutMs = 23130;
    bool m_multiplexed = true;
    ConnectionLimits m_limits;
};
