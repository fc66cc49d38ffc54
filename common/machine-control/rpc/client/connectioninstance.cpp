#include "common/machine-control/rpc/client/connectioninstance.h"

#include "common/machine-control/rpc/client/boundedreadprotocol.h"
#include "common/machine-control/rpc/client/sequencecheckingprotocol.h"
#include "common/machine-control/rpc/client/tsocketnolookupifhostisip.h"

#include <QDebug>

#include <thrift/TApplicationException.h>
#include <thrift/TConfiguration.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/protocol/TMultiplexedProtocol.h>
#include <thrift/transport/TTransportException.h>

#include <iomanip>
#include <utility>
#include <sstream>

using namespace apache::thrift;

namespace {
QString text(const std::string &s)
{
    return QString::fromStdString(s);
}
std::string quotedText(const std::string &s)
{
    std::ostringstream out;
    out << std::quoted(s);
    return out.str();
}
} // namespace

ConnectionInstance::ConnectionInstance(const std::string &protocolName, const ConnectionLimits &limits)
    : m_protocolName(protocolName), m_limits(limits)
{
}

ConnectionInstance::~ConnectionInstance()
{
    disconnect();
}

int ConnectionInstance::connect(const std::string &host, int port, int timeoutMs)
{
    return open(host, port, timeoutMs, true);
}

int ConnectionInstance::connectNonMultiplexed(const std::string &host, int port, int timeoutMs)
{
    return open(host, port, timeoutMs, false);
}

int ConnectionInstance::open(const std::string &host, int port, int timeoutMs, bool multiplexed)
{
    const std::string name = multiplexed ? "ConnectionInstance::connect" : "ConnectionInstance::connectNonMultiplexed";
    qInfo().noquote() << text(name + " for protocol name " + m_protocolName + " host: " + host
                              + " port: " + std::to_string(port));
    m_host = host;
    m_port = port;
    m_timeoutMs = timeoutMs;
    if (host.empty()) {
        qCritical().noquote() << text(name + " failed because the host name is empty for protocol name "
                                      + quotedText(m_protocolName) + " host: \"" + host + "\" port: "
                                      + std::to_string(port));
        return 7;
    }

    if (m_interrupted.load()) {
        qWarning().noquote() << text(name + " for protocol name " + quotedText(m_protocolName)
                                     + " : the connection was interrupted");
        m_client.reset();
        return 1;
    }
    auto config = std::make_shared<TConfiguration>(m_limits.maxMessageBytes);
    auto socket = std::make_shared<TSocketNoLookupIfHostIsIP>(host, port, config);
    // A connect time-out of 0 would leave the system's own (minutes); every
    // wait stays bounded.
    socket->setConnTimeout(timeoutMs > 0 ? timeoutMs : m_limits.connectTimeoutMs);
    socket->setSendTimeout(m_limits.sendTimeoutMs);
    socket->setRecvTimeout(m_limits.receiveTimeoutMs);
    socket->setLeastBytesPerSecond(m_limits.leastBytesPerSecond);
    try {
        try {
            socket->open();
        } catch (const transport::TTransportException &) {
            setTransport(socket);
            throw;
        }
        // Published once open; an interruption that came before it is
        // seen here, one after it aborts this socket.
        setTransport(socket);
        if (m_interrupted.load())
            throw transport::TTransportException(transport::TTransportException::INTERRUPTED,
                                                 "the connection was interrupted");
    } catch (const transport::TTransportException &e) {
        qWarning().noquote() << text(name + " for protocol name " + quotedText(m_protocolName) + " : " + e.what());
        socket->close();
        m_client.reset();
        return 1;
    }

    auto binary = protocolOn(socket, m_limits);
    if (multiplexed)
        m_protocol = std::make_shared<protocol::TMultiplexedProtocol>(binary, m_protocolName);
    else
        m_protocol = binary;
    m_multiplexed = multiplexed;
    m_client = std::make_shared<talvex::machinerpc::MachineRpcServiceClient>(m_protocol);
    return 0;
}

std::shared_ptr<protocol::TProtocol> ConnectionInstance::protocolOn(std::shared_ptr<transport::TTransport> transport,
                                                                  const ConnectionLimits &limits)
{
    return std::make_shared<SequenceCheckingProtocol>(std::make_shared<BoundedReadProtocol>(
        std::make_shared<protocol::TBinaryProtocol>(std::move(transport), limits.maxMessageBytes,
                                                    limits.maxContainerEntries, false, true),
        limits.maxMessageBytes, limits.maxContainerRoomBytes));
}

int ConnectionInstance::disconnect()
{
    qWarning().noquote() << text("ConnectionInstance::disconnect for protocol name " + m_protocolName);
    m_client.reset();
    m_protocol.reset();
    setTransport(nullptr);
    return 0;
}

void ConnectionInstance::setTransport(std::shared_ptr<TSocketNoLookupIfHostIsIP> transport)
{
    std::shared_ptr<TSocketNoLookupIfHostIsIP> previous;
    {
        std::lock_guard<std::mutex> lock(m_transportMutex);
        previous = std::exchange(m_transport, std::move(transport));
    }
    // released outside the lock: closing it takes the socket's own lock
}

void ConnectionInstance::interrupt()
{
    m_interrupted = true;
    std::shared_ptr<TSocketNoLookupIfHostIsIP> transport;
    {
        std::lock_guard<std::mutex> lock(m_transportMutex);
        transport = m_transport;
    }
    if (transport)
        transport->abort();
}

bool ConnectionInstance::isValidConnection()
{
    if (m_client) {
        bool failed = false;
        bool unknownMethod = false;
        const std::shared_ptr<TSocketNoLookupIfHostIsIP> probed = m_transport;
        const bool shortProbe = probed && m_limits.probeTimeoutMs > 0
                                && m_limits.probeTimeoutMs < m_limits.receiveTimeoutMs;
        if (shortProbe)
            probed->setRecvTimeout(m_limits.probeTimeoutMs);
        try {
            m_client->heartbeat();
        } catch (const TApplicationException &e) {
            qWarning().noquote() << text(std::string("ConnectionInstance::isValidConnection TApplicationException: ")
                                         + e.what());
            failed = true;
            unknownMethod = e.getType() == TApplicationException::UNKNOWN_METHOD;
        } catch (const TException &e) {
            qWarning().noquote() << text(std::string("ConnectionInstance::isValidConnection TException:") + e.what());
            failed = true;
        } catch (...) {
            qWarning() << "ConnectionInstance::isValidConnection exception";
            failed = true;
        }
        if (shortProbe)
            probed->setRecvTimeout(m_limits.receiveTimeoutMs);
        if (failed) {
            // A server that does not know the multiplexed name of the
            // heartbeat (the answer is the heartbeat's own: the calls are
            // numbered) is a plain server: reconnecting multiplexed would
            // fail every later call. Any other failure reconnects
            // multiplexed, a plain connection too: the machine may have
            // come back with the multiplexed service, and a plain server
            // is told apart again by the next probe.
            if (m_multiplexed && unknownMethod)
                connectNonMultiplexed(m_host, m_port, m_timeoutMs);
            else
                connect(m_host, m_port, m_timeoutMs);
        }
    }
    return m_client && m_transport && m_transport->isOpen();
}
