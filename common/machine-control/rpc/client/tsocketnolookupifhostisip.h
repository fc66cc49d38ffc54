#pragma once

#include <thrift/transport/TSocket.h>

#include <string>

// A client socket that skips the name resolver when the host is already a
// numeric IPv4 or IPv6 address.
class TSocketNoLookupIfHostIsIP : public apache::thrift::transport::TSocket
{
public:
    TSocketNoLookupIfHostIsIP(const std::string &host, int port,
                              std::shared_ptr<apache::thrift::TConfiguration> config = nullptr);

    void open() override;

private:
    void keepFromChildren();
};
