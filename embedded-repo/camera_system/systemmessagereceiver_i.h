#pragma once

#include <cstdint>
#include <string>

// What a machine reports over a system-message connection.
class SystemMessageReceiver_I
{
public:
    virtual ~SystemMessageReceiver_I() = default;
    virtual void connectionAccepted() = 0;
    virtual void systemMessage(int32_t severity, int32_t id, int32_t subid, const std::string &message) = 0;
};
