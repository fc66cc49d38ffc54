#pragma once

// Result of every MachineRpcClient operation; callers test for non-zero.
namespace ConnectionResult {
enum Value : int {
    Success = 0,
    ConnectFailed = 1,  // the multiplexed connect of either connection failed
    NotConnected = 2,   // the connection failed its probe; nothing was sent
    RemoteError = 3,    // the remote call raised (transport, protocol, application)
    Refused = 5,        // not carried out: fallback connect failed, arguments refused,
                        // or the machine answered that it did not do it
    MissingFiles = 6,   // the configuration check reports missing files
    InvalidData = 7,    // empty host, or an unusable answer
    RemoteCode2 = 8,    // RpcResult.callingRpcResult was 2
    RemoteCode3 = 9,    // RpcResult.callingRpcResult was 3
};
}
