#pragma once

#include <thrift/transport/TServerTransport.h>
#include <thrift/transport/TSocket.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

// A server transport that never listens: it connects out to host:port while
// it is constructed, and accept hands out that one connected socket. The
// machine's camera system accepts a connection from us and then calls the
// services we serve over it; a transport serves exactly one connection.
class CustomTServerTransport : public apache::thrift::transport::TServerTransport
{
public:
    // Connects at once (never throws); a failed connection leaves isOpen false.
    CustomTServerTransport(const std::string &host, int32_t port);
    ~CustomTServerTransport() override;

    bool isOpen() const override;
    void listen() override {}
    // Ends the served connection: a read blocked on the serving thread wakes
    // and fails; the socket counts as closed from now on.
    void interrupt() override;
    void interruptChildren() override;
    void close() override;

protected:
    std::shared_ptr<apache::thrift::transport::TTransport> acceptImpl() override;

private:
    void connectLoopback(const std::string &host, int32_t port);
    void openSocket(const std::string &host, int32_t port);
    // Bounds the connected socket's waits on a camera system that is gone
    // or hangs, and takes the wake descriptor below.
    void holdWakeDescriptor();

    mutable std::mutex m_lock;
    std::shared_ptr<apache::thrift::transport::TSocket> m_socket;
    // A second descriptor of the served connection that only this transport
    // closes (in close). interrupt shuts the connection down through it: the
    // socket's own descriptor is closed by the serving thread, and its
    // number may already belong to another file when interrupt comes.
    int m_wakeFd = -1;
    bool m_interrupted = false;
};
