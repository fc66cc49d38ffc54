#pragma once

#include "tests/support/fakecontroller/fakemachinehandler.h"
#include "tests/support/fakecontroller/scriptedaction.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace apache::thrift::server {
class TThreadedServer;
}

namespace talvex::test {

class ScriptingProcessor;

// A machine controller for tests: serves the generated machine service on
// 127.0.0.1 (ephemeral port), multiplexed under a service name (with the
// system-message service beside it under "SystemMessageTransport") or plain.
// Replies come from a FakeMachineHandler; single methods can be scripted to
// stall, close the connection or answer with an exception or raw bytes.
class FakeController
{
public:
    enum class Protocol { Multiplexed, Plain };

    explicit FakeController(Protocol protocol = Protocol::Multiplexed,
                            std::string serviceName = "MachineRpcService");
    ~FakeController();
    FakeController(const FakeController&) = delete;
    FakeController& operator=(const FakeController&) = delete;

    // Starts serving; false when the server did not come up in time.
    bool start(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // The same on a loopback address and port of the test's choosing (a
    // machine's own port on a test's own 127.0.0.N).
    bool start(const std::string& host, int port, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    // Stops serving and drops every connection; bounded.
    void stop();
    int port() const { return m_port; }
    std::string host() const { return m_host; }

    FakeMachineHandler& machine() { return *m_handler; }

    void script(const std::string& method, const ScriptedAction& action);
    void clearScripts();
    std::vector<std::string> calls() const;
    int callCount(const std::string& method) const;
    void clearCalls();
    int connectionCount() const;

    // A loopback port on which nothing listens (bound once, then closed).
    static int unusedPort();

private:
    class EventHandler;

    Protocol m_protocol;
    std::string m_serviceName;
    std::shared_ptr<FakeMachineHandler> m_handler;
    std::shared_ptr<ScriptingProcessor> m_processor;
    std::shared_ptr<EventHandler> m_events;
    std::shared_ptr<apache::thrift::server::TThreadedServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    std::string m_host = "127.0.0.1";
};

} // namespace talvex::test
