/*
 * Forwards the service calls read by the server to a receiver that may already have been
 * destroyed, on the thread that serves the connection.
 */
#include "embedded-repo/camera_system/systemmessageservicehandler.h"

#include "embedded-repo/camera_system/systemmessagereceiver_i.h"

#include <boost/log/trivial.hpp>

void SystemMessageServiceHandler::systemMessage(const int32_t severity, const int32_t id, const int32_t subid,
                                                const std::string &message)
{
    // The locked pointer keeps the receiver alive until the call returns, so this can turn out to
    // be its last owner.
    if (auto receiver = m_receiver.lock())
        receiver->systemMessage(severity, id, subid, message);
    else
        BOOST_LOG_TRIVIAL(warning) << "SystemMessageServiceHandler failed acquire receiver";
}

void SystemMessageServiceHandler::connectionAccepted()
{
    if (auto receiver = m_receiver.lock())
        receiver->connectionAccepted();
    else
        BOOST_LOG_TRIVIAL(warning) << "SystemMessageServiceHandler failed acquire receiver";
}
