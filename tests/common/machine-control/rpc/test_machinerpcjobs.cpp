// The client's job operations against a fake controller on 127.0.0.1: jobs
// sent in bursts over several connections, the machine's job list and its
// job names, and job files and archives that are large, empty or cut short.
#include "common/machine-control/rpc/client/machinerpcclient.h"
#include "tests/common/machine-control/rpc/rpctestsupport.h"
#include "tests/support/fakecontroller/fakecontroller.h"
#include "tests/support/peakmemory.h"

#include <gtest/gtest.h>

#include <thrift/protocol/TBinaryProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <sys/resource.h>

using talvex::test::FakeController;
using talvex::test::FakeMachineState;
using talvex::test::ScriptedAction;
using namespace talvex;
using namespace std::chrono_literals;

namespace {

std::vector<std::string> receivedArguments(FakeController &controller, const std::string &method)
{
    std::vector<std::string> arguments;
    for (const auto &[name, text] : controller.machine().received())
        if (name == method)
            arguments.push_back(text);
    return arguments;
}

// The start of a reply under the method's name, written by the protocol the
// machine uses, followed by what the case writes; the bytes as they would
// stand on the wire.
std::string replyStart(const std::string &method,
                       const std::function<void(apache::thrift::protocol::TBinaryProtocol &)> &body)
{
    auto buffer = std::make_shared<apache::thrift::transport::TMemoryBuffer>();
    apache::thrift::protocol::TBinaryProtocol out(buffer);
    out.writeMessageBegin(method, apache::thrift::protocol::T_REPLY, 0);
    out.writeStructBegin("result");
    body(out);
    return buffer->getBufferAsString();
}

} // namespace

// Several programs' connections send jobs at once while the machine now
// and then drops a call, answers with an error or answers too late. Every
// job told as sent is one the machine took, and no job reaches it twice.
TEST(MachineRpcJobs, BurstOfJobsOverSeveralConnections)
{
    FakeController controller;
    ASSERT_TRUE(controller.start());
    constexpr int clients = 4;
    constexpr int jobsEach = 6;
    std::vector<std::unique_ptr<MachineRpcClient>> connected;
    for (int i = 0; i < clients; ++i) {
        connected.push_back(std::make_unique<MachineRpcClient>("::", 9191, quickLimits(), quickLimits()));
        ASSERT_EQ(connected.back()->connect(controller.host(), controller.port(), 1000), 0);
    }
    // Each round is a burst from all connections at once, with the
    // machine's trouble of that round hitting whichever calls come first.
    const ScriptedAction trouble[] = {
        ScriptedAction::close(3),
        ScriptedAction::exception(0, "job queue full", 2),
        ScriptedAction::stall(1500ms, 1), // answered after the client gave up
    };
    std::map<std::string, int> results;
    std::mutex resultsMutex;
    int round = 0;
    for (const ScriptedAction &action : trouble) {
        controller.script("runJob", action);
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i)
            threads.emplace_back([&, i] {
                for (int j = 0; j < jobsEach; ++j) {
                    // The job bytes carry a zero byte and their round, sender and number.
                    const std::string job = std::string("job\0", 4) + std::to_string(round) + "-"
                                            + std::to_string(i) + "-" + std::to_string(j);
                    const int r = connected[size_t(i)]->runJob(job.data(), int64_t(job.size()));
                    std::lock_guard<std::mutex> lock(resultsMutex);
                    results[job] = r;
                }
            });
        for (std::thread &t : threads)
            t.join();
        ++round;
    }
    const int total = int(std::size(trouble)) * clients * jobsEach;
    ASSERT_EQ(int(results.size()), total);
    // The late one reaches the machine's handler after its stall.
    ASSERT_TRUE(waitUntil([&] { return int(receivedArguments(controller, "runJob").size()) >= total - 5; }));
    std::this_thread::sleep_for(500ms);

    const std::vector<std::string> taken = receivedArguments(controller, "runJob");
    const std::multiset<std::string> takenSet(taken.begin(), taken.end());
    int failed = 0;
    for (const auto &[job, r] : results) {
        EXPECT_LE(takenSet.count(job), 1u) << "sent twice: " << job;
        if (r == 0)
            EXPECT_EQ(takenSet.count(job), 1u) << "told as sent but not taken: " << job;
        else
            ++failed;
    }
    // Three dropped, two refused, one answered too late.
    EXPECT_EQ(failed, 6);
    EXPECT_EQ(int(taken.size()), total - 5);
}

// Names of every kind travel unchanged both ways, and the list follows the
// machine's changes between calls.
TEST(MachineRpcJobs, JobListAndNamesOfEveryKind)
{
    Connected c;
    const std::vector<std::string> names = {
        "",
        "quotes \"double\" and 'single'",
        "/jobs/with/slashes\\and\\backslashes",
        "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xd0\xba\xd0\xb8\xd1\x80\xd0\xb8\xd0\xbb\xd0\xbb\xd0\xb8\xd1\x86\xd0\xb0 "
        "\xf0\x9f\x94\xa5",
        std::string("nul\0inside", 10),
        std::string(70000, 'L'),
    };
    c.controller.machine().update([&](FakeMachineState &s) { s.jobList = names; });
    std::vector<std::string> jobs;
    ASSERT_EQ(c.client->queryJobList(jobs), 0);
    EXPECT_EQ(jobs, names);

    for (const std::string &name : names) {
        job::JobData data;
        EXPECT_EQ(c.client->queryJobData(name, data), 0);
        EXPECT_EQ(data.filePath, name);
        std::string path;
        int32_t code = -1;
        EXPECT_EQ(c.client->toggleSaveJob(name, path, code), 0);
        EXPECT_EQ(c.client->sendBinaryJob(name), 0);
        EXPECT_EQ(c.client->runJobFile(name), 0);
    }
    EXPECT_EQ(receivedArguments(c.controller, "queryJobData"), names);
    EXPECT_EQ(receivedArguments(c.controller, "toggleSaveJob"), names);
    EXPECT_EQ(receivedArguments(c.controller, "sendBinaryJob").size(), 2 * names.size());

    // The machine's list changes between calls: deleted jobs go, and a job
    // another program added meanwhile is there.
    ASSERT_EQ(c.client->deleteJob(names[1]), 0);
    ASSERT_EQ(c.client->deleteJob(names[5]), 0);
    c.controller.machine().update([](FakeMachineState &s) { s.jobList.push_back("added elsewhere"); });
    ASSERT_EQ(c.client->queryJobList(jobs), 0);
    EXPECT_EQ(jobs, (std::vector<std::string>{names[0], names[2], names[3], names[4], "added elsewhere"}));
    ASSERT_EQ(c.client->deleteAllJobs(), 0);
    ASSERT_EQ(c.client->queryJobList(jobs), 0);
    EXPECT_TRUE(jobs.empty());
}

// A reply that breaks off part-way fails the call, and what the caller held
// stays as it was: no half list, no half job, no half archive.
TEST(MachineRpcJobs, AnswerCutShortLeavesTheCallersDataAlone)
{
    Connected c;
    using Protocol = apache::thrift::protocol::TBinaryProtocol;
    using namespace apache::thrift::protocol;
    struct Case
    {
        const char *method;
        std::string bytes;
    };
    const Case cases[] = {
        {"queryJobList", replyStart("queryJobList",
                                    [](Protocol &p) {
                                        p.writeFieldBegin("success", T_LIST, 0);
                                        p.writeListBegin(T_STRING, 3);
                                        p.writeString(std::string("job-from-the-cut-reply"));
                                    })},
        {"queryJobData", replyStart("queryJobData",
                                    [](Protocol &p) {
                                        p.writeFieldBegin("success", T_STRUCT, 0);
                                        p.writeStructBegin("JobData");
                                        p.writeFieldBegin("filePath", T_STRING, 1);
                                        p.writeString(std::string("/cut/job"));
                                        p.writeFieldBegin("estimatedTime", T_I32, 5);
                                    })},
        {"getJobsZip", replyStart("getJobsZip",
                                  [](Protocol &p) {
                                      p.writeFieldBegin("success", T_STRING, 0);
                                      p.writeI32(1000);
                                  })
                           + "PK\x03\x04 cut"},
    };
    for (const Case &k : cases) {
        c.controller.script(k.method, ScriptedAction::raw(k.bytes, true, 1, true));
        std::vector<std::string> jobs{"held"};
        job::JobData data;
        data.filePath = "held";
        std::string archive = "held";
        int r = -1;
        const std::string method = k.method;
        if (method == "queryJobList")
            r = c.client->queryJobList(jobs);
        else if (method == "queryJobData")
            r = c.client->queryJobData("/cut/job", data);
        else
            r = c.client->getJobsZip(archive);
        EXPECT_EQ(r, ConnectionResult::RemoteError) << k.method;
        EXPECT_EQ(jobs, std::vector<std::string>{"held"}) << k.method;
        EXPECT_EQ(data.filePath, "held") << k.method;
        EXPECT_TRUE(archive == "held") << k.method << ": " << archive.size() << " bytes";
    }
    // The next calls reconnect and are answered in full.
    std::vector<std::string> jobs;
    EXPECT_EQ(c.client->queryJobList(jobs), 0);
    EXPECT_EQ(jobs, (std::vector<std::string>{"job-a", "job-b"}));
}

// A job given as bytes reaches the machine whole, however large or empty;
// an archive the machine answers with travels whole too, an empty one as
// empty.
TEST(MachineRpcJobs, LargeAndEmptyJobsAndArchives)
{
    Connected c(FakeController::Protocol::Multiplexed, ConnectionLimits::job(), quickLimits());
    std::string large(24 * 1024 * 1024, '\0');
    for (size_t i = 0; i < large.size(); i += 4093)
        large[i] = char(i % 251);
    EXPECT_EQ(c.client->runJob(large.data(), int64_t(large.size())), 0);
    EXPECT_EQ(c.client->runJob(nullptr, 0), 0);
    // Bytes that are not there are refused before anything is sent.
    EXPECT_EQ(c.client->runJob(nullptr, 5), ConnectionResult::Refused);
    EXPECT_EQ(c.client->runJob(large.data(), -1), ConnectionResult::Refused);
    const std::vector<std::string> taken = receivedArguments(c.controller, "runJob");
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_TRUE(taken[0] == large);
    EXPECT_EQ(taken[1], "");

    c.controller.machine().update([&](FakeMachineState &s) { s.jobsZip = large; });
    std::string archive;
    EXPECT_EQ(c.client->getJobsZip(archive), 0);
    EXPECT_TRUE(archive == large);
    c.controller.machine().update([](FakeMachineState &s) { s.jobsZip.clear(); });
    archive = "held";
    EXPECT_EQ(c.client->getJobsZip(archive), 0);
    EXPECT_EQ(archive, "");
    EXPECT_EQ(c.client->setJobsZip(""), 0);
    EXPECT_EQ(c.controller.machine().lastArguments("setJobsZip"), "");
}
// A broken answer whose list announces millions of entries in a few bytes
// fails the call without the program making room for them first.
TEST(MachineRpcJobs, ListAnnouncingMoreEntriesThanItCarriesIsRefusedUnread)
{
    Connected c(FakeController::Protocol::Multiplexed, ConnectionLimits::job(), ConnectionLimits::command());
    using namespace apache::thrift::protocol;
    struct Case
    {
        const char *method;
        TType type;
        int32_t entries;
    };
    // Each within its connection's byte cap at the smallest size on the wire.
    const Case cases[] = {
        {"queryJobList", T_STRING, 26 * 1000 * 1000},
        {"getLogSizes", T_STRUCT, 60 * 1000 * 1000},
    };
    for (const Case &k : cases) {
        c.controller.script(k.method, ScriptedAction::raw(replyStart(k.method,
                                                                     [&](TBinaryProtocol &p) {
                                                                         p.writeFieldBegin("success", T_LIST, 0);
                                                                         p.writeListBegin(k.type, uint32_t(k.entries));
                                                                     }),
                                                          true, 1, true));
        rusage before{};
        ASSERT_EQ(::getrusage(RUSAGE_SELF, &before), 0);
        std::vector<std::string> jobs;
        std::vector<machinerpc::LogFileTypeSize> sizes;
        const int r = std::string(k.method) == "queryJobList" ? c.client->queryJobList(jobs)
                                                              : c.client->getLogSizes(sizes, {});
        rusage after{};
        ASSERT_EQ(::getrusage(RUSAGE_SELF, &after), 0);
        EXPECT_EQ(r, ConnectionResult::RemoteError) << k.method;
        // The peak of the process's memory (kilobytes) stays where it was,
        // give or take what the rest of the test moves.
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100 * 1024) << k.method;
    }
    std::vector<std::string> jobs;
    EXPECT_EQ(c.client->queryJobList(jobs), 0);
    EXPECT_EQ(jobs, (std::vector<std::string>{"job-a", "job-b"}));
}

// A broken answer that announces hundreds of megabytes for a string, an
// archive or the reply's name, and then breaks off, fails the call without
// the program making room for what never comes: the room grows with the
// bytes that arrive. The next call is answered as usual.
TEST(MachineRpcJobs, SizeAnnouncedBeyondWhatArrivesIsNotMadeRoomFor)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "resident sizes are no measure under the sanitizer";
    Connected c(FakeController::Protocol::Multiplexed, ConnectionLimits::job(), ConnectionLimits::command());
    using namespace apache::thrift::protocol;
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    struct Case
    {
        const char *what;
        const char *method;
        std::string bytes;
    };
    // Each within its connection's byte cap.
    const Case cases[] = {
        {"archive of 900 MB", "getJobsZip",
         replyStart("getJobsZip",
                    [](TBinaryProtocol &p) {
                        p.writeFieldBegin("success", T_STRING, 0);
                        p.writeI32(900 * 1000 * 1000);
                    })
             + "PK\x03\x04"},
        {"version of 90 MB", "getVersion",
         replyStart("getVersion",
                    [](TBinaryProtocol &p) {
                        p.writeFieldBegin("success", T_STRING, 0);
                        p.writeI32(90 * 1000 * 1000);
                    })
             + "1.2"},
        {"reply name of 800 MB", "getJobsZip", be32(0x80010002) + be32(800u * 1000 * 1000) + "getJobsZip"},
        // A web page where a reply belongs: its first four bytes read as the
        // length of an unversioned reply's name, close to a gigabyte.
        {"web page", "getJobsZip", "<!DOCTYPE html><html><body>Not found</body></html>"},
    };
    for (const Case &k : cases) {
        c.controller.script(k.method, ScriptedAction::raw(k.bytes, true, 1, true));
        ASSERT_TRUE(resetPeakMemory());
        const long before = peakMemoryKb();
        std::string held = "held";
        const int r = std::string(k.method) == "getJobsZip" ? c.client->getJobsZip(held) : c.client->getVersion(held);
        EXPECT_EQ(r, ConnectionResult::RemoteError) << k.what;
        EXPECT_EQ(held, "held") << k.what;
        EXPECT_LT(peakMemoryKb() - before, 32L << 10) << k.what << ": the announced size was allocated";
    }
    std::string archive;
    EXPECT_EQ(c.client->getJobsZip(archive), 0);
    EXPECT_EQ(archive, c.controller.machine().state().jobsZip);
    std::string version;
    EXPECT_EQ(c.client->getVersion(version), 0);
    EXPECT_EQ(version, "1.2.3");
}

// Within the entry cap, but each entry a record that takes hundreds of bytes
// in memory and one on the wire: a job's process list of a million entries,
// announced in a few bytes, is refused before room is made for them, and so
// is a list whose every entry announces a long list again. The caller's job
// data stays as it was and the next call is answered.
TEST(MachineRpcJobs, ListsOfRecordsAnnouncedInAFewBytesAreRefusedUnread)
{
    if (builtWithAddressSanitizer())
        GTEST_SKIP() << "resident sizes are no measure under the sanitizer";
    Connected c(FakeController::Protocol::Multiplexed, ConnectionLimits::job(), ConnectionLimits::command());
    using namespace apache::thrift::protocol;
    const auto processList = [](uint32_t processes, uint32_t itemsEach) {
        return replyStart("queryJobData", [=](TBinaryProtocol &p) {
            p.writeFieldBegin("success", T_STRUCT, 0);
            p.writeFieldBegin("processList", T_LIST, 6);
            p.writeListBegin(T_STRUCT, processes);
            // Each process: its speed list of empty items, then its end.
            for (uint32_t i = 0; itemsEach > 0 && i < processes; ++i) {
                p.writeFieldBegin("speed", T_LIST, 4);
                p.writeListBegin(T_STRUCT, itemsEach);
                for (uint32_t k = 0; k < itemsEach; ++k)
                    p.writeFieldStop();
                p.writeFieldStop();
            }
        });
    };
    struct Case
    {
        const char *what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a million processes", processList(1000 * 1000, 0)},
        {"processes of a hundred thousand items each", processList(40, 100 * 1000)},
    };
    for (const Case &k : cases) {
        c.controller.script("queryJobData", ScriptedAction::raw(k.bytes, true, 1, true));
        ASSERT_TRUE(resetPeakMemory());
        const long before = peakMemoryKb();
        job::JobData data;
        data.filePath = "held";
        EXPECT_EQ(c.client->queryJobData("/cut/job", data), ConnectionResult::RemoteError) << k.what;
        EXPECT_EQ(data.filePath, "held") << k.what;
        EXPECT_LT(peakMemoryKb() - before, 48L << 10) << k.what << ": room was made for the announced entries";
    }
    job::JobData data;
    EXPECT_EQ(c.client->queryJobData("/cut/job", data), 0);
    EXPECT_EQ(data.filePath, "/cut/job");
}
