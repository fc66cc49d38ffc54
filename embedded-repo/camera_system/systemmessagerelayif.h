#pragma once

#include <cstdint>
#include <string>

// Receiver of what a machine sends back over its system-message connection:
// the notice that the connection was accepted, then each system message.
class SystemMessageRelayIF
{
public:
    virtual ~SystemMessageRelayIF() = default;
    virtual void connectionAccepted() = 0;
    virtual void systemMessage(int32_t severity, int32_t id, int32_t subid, const std::string &message) = 0;
};
