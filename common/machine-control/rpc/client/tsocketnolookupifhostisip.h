#pragma once

#include <thrift/transport/TSocket.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

// A client socket that skips the name resolver when the host is already a
// numeric IPv4 or IPv6 address.
//
// Besides the time-out of each single read and write, a whole reply (the
// reads between two writes) and a whole request (the writes between two
// reads) must keep a least pace: after the first wait of up to the time-out,
// every further second needs that many bytes. A machine that trickles its
// answer a byte at a time fails the call instead of holding the caller for
// hours. A pace of 0 turns the check off.
class TSocketNoLookupIfHostIsIP : public apache::thrift::transport::TSocket
{
public:
    TSocketNoLookupIfHostIsIP(const std::string &host, int port,
                              std::shared_ptr<apache::thrift::TConfiguration> config = nullptr);

    void open() override;
    void close() override;
    uint32_t read(uint8_t *buf, uint32_t len) override;
    void write(const uint8_t *buf, uint32_t len) override;

    void setLeastBytesPerSecond(int64_t bytes) { m_leastBytesPerSecond = bytes; }
    // From any thread: ends a read or write under way at once and makes
    // later ones fail; the socket itself is closed by its owner.
    void abort();

    // The transport library makes its sockets without close-on-exec: a
    // program started later (a converter) would hold the connection open
    // after this program closed it. Marks an open socket's descriptor.
    static void keepFromChildren(apache::thrift::transport::TSocket &socket);

private:
    enum class Phase { None, Reading, Writing };
    void account(Phase phase, uint32_t bytes);

    std::mutex m_descriptorMutex; // the descriptor between abort() and close()
    int64_t m_leastBytesPerSecond = 0;
    Phase m_phase = Phase::None;
    std::chrono::steady_clock::time_point m_phaseStart;
    int64_t m_phaseBytes = 0;
};
