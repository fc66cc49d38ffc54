/*
 * Runs a Thrift server inside the test process, on a thread of its own. Each call passes through a
 * ScriptingProcessor placed in front of the processors that lead to the shared handler; scripts
 * and call records are kept there, while the event handler counts connections and reports when
 * serving has begun. start() returns only after that report or the timeout, and stop() ends the
 * thread.
 */
#include "tests/support/fakecontroller/fakecontroller.h"

#include "tests/support/fakecontroller/scriptingprocessor.h"

#include "MachineRpcService.h"
#include "SystemMessageService.h"

#include <thrift/processor/TMultiplexedProcessor.h>
#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/server/TThreadedServer.h>
#include <thrift/transport/TBufferTransports.h>
#include <thrift/transport/TServerSocket.h>

#include <arpa/inet.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace apache::thrift;

namespace talvex::test {

class FakeController::EventHandler : public server::TServerEventHandler
{
public:
    void preServe() override
    {
        // The flag is set under the mutex that start() waits with, so the wake-up cannot fall
        // between its check and its sleep.
        std::lock_guard<std::mutex> lock(mutex);
        serving = true;
        ready.notify_all();
    }
    void* createContext(std::shared_ptr<protocol::TProtocol>,
                        std::shared_ptr<protocol::TProtocol>) override
    {
        ++connections;
        return nullptr;
    }

    std::mutex mutex;
    std::condition_variable ready;
    bool serving = false;
    // Atomic because connectionCount() reads it without the mutex. It only grows, so closed
    // connections stay counted.
    std::atomic<int> connections{0};
};

FakeController::FakeController(Protocol protocol, std::string serviceName)
    : m_protocol(protocol)
    , m_serviceName(std::move(serviceName))
    , m_handler(std::make_shared<FakeMachineHandler>())
    , m_events(std::make_shared<EventHandler>())
{
    auto machine = std::make_shared<machinerpc::MachineRpcServiceProcessor>(m_handler);
    std::shared_ptr<TProcessor> inner = machine;
    // Both service names lead to the same handler object. Without multiplexing, only the machine
    // service is served and the service name is not used.
    if (m_protocol == Protocol::Multiplexed) {
        auto mux = std::make_shared<TMultiplexedProcessor>();
        mux->registerProcessor(m_serviceName, machine);
        mux->registerProcessor("SystemMessageTransport",
                               std::make_shared<machinerpc::SystemMessageServiceProcessor>(m_handler));
        inner = mux;
    }
    m_processor = std::make_shared<ScriptingProcessor>(inner);
}

FakeController::~FakeController() { stop(); }

// Port 0 lets the system pick a free port, which is read back once the server listens.
bool FakeController::start(std::chrono::milliseconds timeout) { return start("127.0.0.1", 0, timeout); }

bool FakeController::start(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    if (m_server)
        return m_port != 0;
    m_host = host;
    auto socket = std::make_shared<transport::TServerSocket>(host, port);
    m_server = std::make_shared<server::TThreadedServer>(
        m_processor, socket, std::make_shared<transport::TBufferedTransportFactory>(),
        std::make_shared<protocol::TBinaryProtocolFactory>());
    m_server->setServerEventHandler(m_events);
    // The thread holds its own reference to the server. An exception leaving a thread would end
    // the process, so a failed bind is swallowed and shows as a timeout in start().
    m_thread = std::thread([server = m_server] {
        try {
            server->serve();
        } catch (...) {
        }
    });
    std::unique_lock<std::mutex> lock(m_events->mutex);
    if (!m_events->ready.wait_for(lock, timeout, [this] { return m_events->serving; }))
        return false;
    m_port = socket->getPort();
    return m_port != 0;
}

void FakeController::stop()
{
    if (!m_server)
        return;
    // The interrupt comes before the join, because serve() returns only after its clients have
    // finished and a call held in the processor would delay that.
    m_processor->interrupt();
    m_server->stop();
    if (m_thread.joinable())
        m_thread.join();
    m_server.reset();
}

void FakeController::script(const std::string& method, const ScriptedAction& action)
{
    m_processor->script(method, action);
}

void FakeController::clearScripts() { m_processor->clearScripts(); }
std::vector<std::string> FakeController::calls() const { return m_processor->calls(); }
int FakeController::callCount(const std::string& method) const { return m_processor->callCount(method); }
void FakeController::clearCalls() { m_processor->clearCalls(); }
int FakeController::connectionCount() const { return m_events->connections.load(); }

int FakeController::unusedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    // Binding to port 0 makes the system assign a number, and getsockname tells which. On failure
    // the result stays 0.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace talvex::test
