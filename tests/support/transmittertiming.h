#pragma once

// Prints of a test go to the test's own listener: every transmitter made
// from now on connects to that port, and gives up a connection that cannot
// be made after 3 s (a refused machine is told within a test's bounds).
#include "dashboard/print-generation/datatransmitter.h"

inline void sendPrintsToPort(quint16 port)
{
    DataTransmitter::Timing timing;
    timing.port = port;
    timing.connectTimeoutMs = 3000;
    DataTransmitter::setDefaultTiming(timing);
}
