#pragma once

#include <boost/log/core/record_view.hpp>
#include <boost/log/sinks/basic_sink_backend.hpp>

// Sink backend that routes Boost.Log records (the camera-system and vision
// code log through Boost.Log) into the process-wide message handler, so they
// land in the same program log as every Qt message. Used through a
// synchronous sink frontend, which serialises the calls of consume().
class BoostLogCapture
    : public boost::log::sinks::basic_sink_backend<boost::log::sinks::synchronized_feeding>
{
public:
    // Reads the record's "Severity" (trivial severity level) and its message
    // and hands both to the message handler with no source location. A record
    // without a severity counts as debug, one without a message has empty
    // text. After a fatal record the process ends, as after a fatal message.
    void consume(const boost::log::record_view &record);

    // Adds a synchronous sink with this backend (no filter, no formatter) to
    // the Boost.Log core.
    static void install();
    // Removes every sink from the Boost.Log core.
    static void removeAll();
};
