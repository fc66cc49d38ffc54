#pragma once

#include "SystemMessageService.h"

#include <memory>

class SystemMessageReceiver_I;

// The program's side of a machine's system-message service: each call goes to
// the relay, held weakly (a call after it is gone is logged and answered).
class SystemMessageServiceHandler : virtual public talvex::machinerpc::SystemMessageServiceIf
{
public:
    explicit SystemMessageServiceHandler(std::weak_ptr<SystemMessageReceiver_I> receiver)
        : m_receiver(std::move(receiver))
    {
    }
    void systemMessage(const int32_t severity, const int32_t id, const int32_t subid,
                       const std::string &message) override;
    void connectionAccepted() override;

private:
    std::weak_ptr<SystemMessageReceiver_I> m_receiver;
};
