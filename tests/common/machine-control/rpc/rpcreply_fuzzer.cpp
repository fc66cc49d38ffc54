// Feeds arbitrary bytes, as a machine's reply, to the reader of the machine
// RPC connections (the protocol a connection reads through, its caps those of
// the Command and the Job connection) for replies of every shape: records
// with nested lists and maps, lists of names and of records, archives, a
// name-to-value map, a bare enumeration and a void reply. A reply must not
// make the program take more room than what arrived and a bound, whatever
// it announces.
#include "common/machine-control/rpc/client/connectioninstance.h"
#include "tests/support/peakmemory.h"

#include <thrift/transport/TBufferTransports.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace talvex;
using apache::thrift::transport::TMemoryBuffer;
using Client = machinerpc::MachineRpcServiceClient;

namespace {

void readReply(const uint8_t *data, size_t size, const ConnectionLimits &limits,
               const std::function<void(Client &)> &read)
{
    auto buffer = std::make_shared<TMemoryBuffer>(const_cast<uint8_t *>(data), uint32_t(size),
                                                  TMemoryBuffer::COPY);
    Client client(ConnectionInstance::protocolOn(buffer, limits));
    try {
        read(client);
    } catch (const std::exception &) {
        // a failed call: what the operation reports as 3
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Nothing at all is a connection that ends (the memory buffer of the
    // library cannot even be made on it).
    if (size == 0)
        return 0;
    const bool measured = !builtWithAddressSanitizer() && resetPeakMemory();
    const long before = measured ? peakMemoryKb() : 0;

    const ConnectionLimits command = ConnectionLimits::command();
    const ConnectionLimits job = ConnectionLimits::job();
    const std::vector<std::pair<const ConnectionLimits *, std::function<void(Client &)>>> replies = {
        {&command, [](Client &c) { job::JobData d; c.recv_queryJobData(d); }},
        {&command, [](Client &c) { std::vector<std::string> l; c.recv_queryJobList(l); }},
        {&job, [](Client &c) { std::vector<machinerpc::LogFileTypeSize> l; c.recv_getLogSizes(l); }},
        {&job, [](Client &c) { std::string zip; c.recv_getJobsZip(zip); }},
        {&command, [](Client &c) { std::map<std::string, std::string> m; c.recv_getAll(m); }},
        {&command, [](Client &c) { machinerpc::RpcResult r; c.recv_gotoPoint(r); }},
        {&command, [](Client &c) { c.recv_getMachineType(); }},
        {&command, [](Client &c) { c.recv_heartbeat(); }},
    };
    for (const auto &[limits, read] : replies)
        readReply(data, size, *limits, read);

    // Room for what arrived is fine; room for what was only announced is not.
    if (measured) {
        const long grownKb = peakMemoryKb() - before;
        if (grownKb > 128L * 1024 + long(size / 1024) * 64) {
            std::fprintf(stderr, "a reply of %zu bytes made room for %ld KiB\n", size, grownKb);
            std::abort();
        }
    }
    return 0;
}
