#pragma once

#include <cstdint>

// Time-outs and size caps of one machine connection. Every wait on the
// socket is bounded: a machine that accepts the connection and then stalls
// fails the call after the receive time-out instead of holding the caller.
struct ConnectionLimits
{
    int connectTimeoutMs = 5000; // used when a connect is given 0
    int sendTimeoutMs = 15000;
    int receiveTimeoutMs = 15000;
    // The probe's heartbeat waits no longer than this: a machine answers it
    // at once, whatever a call on the connection may take. A machine that
    // takes the connection and then never answers holds a caller for the
    // connection's long time-out once, in the call, not in every probe too.
    int probeTimeoutMs = 15000;
    // Largest string, binary or container a reply may carry; checked before
    // anything is allocated.
    int32_t maxMessageBytes = 100 * 1024 * 1024;
    // Most entries a list, set or map of a reply may announce. The reader
    // makes room for all of them before it reads one, several times their
    // size on the wire, so the byte cap alone would let a few bytes of a
    // broken answer claim close to a gigabyte. No answer of the machine
    // comes near this.
    int32_t maxContainerEntries = 1000 * 1000;
    // Most room the lists, sets and maps of one reply may claim together,
    // counted before their entries are read (an entry that is a record takes
    // hundreds of bytes in memory, a single one on the wire).
    int64_t maxContainerRoomBytes = 64 * 1024 * 1024;
    // Least pace of a reply or request once its first bytes have come or
    // gone: a machine that trickles fails the call (0: no such check).
    int64_t leastBytesPerSecond = 4096;

    // The Command connection: quick queries and commands.
    static ConnectionLimits command() { return {}; }
    // The Job connection carries whole archives (logs, jobs, configuration,
    // screen captures, job files) in one message, and the machine may take
    // long to produce them: longer time-outs and a raised but capped size.
    static ConnectionLimits job()
    {
        ConnectionLimits l;
        l.sendTimeoutMs = 120000;
        l.receiveTimeoutMs = 120000;
        l.maxMessageBytes = 1024 * 1024 * 1024;
        return l;
    }
};
