// Print files of the four generator families made and sent through the C
// interface to four machines at once, each on a loopback address of its
// own at the machines' port, as a program that drives several machines
// does: each on a thread of its own, generating and sending its jobs one
// after the other while the others do theirs. Every machine gets exactly
// its own jobs, whole, once and in order, in its family's form (raw data,
// or an LPD job under the job's name), each with its own drawing.
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/print_engine_exports.h"
#include "tests/members/talvex-common/clibrary.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/shopmachine.h"

namespace {

class PrintEngineMachines : public ::testing::Test {
protected:
    CLibrary lib{TALVEX_PRINT_ENGINE_SO};
#define TALVEX_BIND(name) decltype(&name) name##_ = lib.fn<std::remove_pointer_t<decltype(&name)>>(#name)
    TALVEX_BIND(prn_gen_new);
    TALVEX_BIND(prn_gen_run_chunk);
    TALVEX_BIND(prn_gen_get_result);
    TALVEX_BIND(prn_gen_send_file);
    TALVEX_BIND(free_prn_gen);
    TALVEX_BIND(free_c_api_result);
#undef TALVEX_BIND

    // The print file of a job, or "error: " and the error. No assertion
    // runs here: this is called from many threads at once.
    std::string print(const std::string& settings, const std::string& svg, int32_t model)
    {
        PrnGenHandle* g = prn_gen_new_(settings.c_str(), svg.c_str(), model);
        if (!g)
            return "error: no generator";
        while (prn_gen_run_chunk_(g)) {
        }
        CApiResult r = prn_gen_get_result_(g);
        std::string out = r.error && *r.error ? std::string("error: ") + r.error
                                              : std::string(reinterpret_cast<const char*>(r.data), r.len);
        free_c_api_result_(r);
        free_prn_gen_(g);
        return out;
    }
};

// A red line `length` user units long (96 to the inch), cut by the job's
// vector process.
std::string lineOf(int length)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="288" height="96" viewBox="0 0 288 96">)"
           R"(<path d="M 10 48 L )"
        + std::to_string(10 + length) + R"( 48" stroke="red" fill="none" stroke-width="0.1"/></svg>)";
}

// The settings of a job named `name` of each family, one vector process
// for the red lines.
std::string settingsOf(int32_t model, const std::string& name)
{
    const std::string head = R"({"job_name":")" + name + R"(","copies":1,)";
    const std::string vector = R"({"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},)"
                               R"("cycles":1,"vector_sorting":"off","speed":50,"power":50,"frequency":)";
    if (model <= 14)
        return head + R"("firmware_version":"1.0","autofocus":"off","processes":[)" + vector
            + R"(50,"beziers":false,"laser_type":"co2"}]})";
    if (model == 15)
        return head + R"("autofocus":false,"processes":[)" + vector + "30}]}";
    return head + R"("autofocus":false,"engrave_resolution":600,"engrave_direction":"down",)"
        + (model <= 20 ? R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":true,)" : "")
        + R"("processes":[)" + vector + (model <= 20 ? R"(50,"beziers":false)" : "500") + "}]}";
}

} // namespace

TEST_F(PrintEngineMachines, FourFamiliesPrintedAtOnceEachMachineGetsItsOwnJobsWholeInOrder)
{
    struct Family {
        const char* name;
        int32_t model;
        const char* address;
        bool lpd;
    };
    const std::vector<Family> families{{"processes", 4, "127.0.0.71", false},
                                       {"K5", 15, "127.0.0.72", false},
                                       {"Sorvek", 18, "127.0.0.73", true},
                                       {"legacy", 25, "127.0.0.74", true}};
    std::vector<std::unique_ptr<ShopMachine>> machines;
    for (const Family& f : families) {
        machines.push_back(std::make_unique<ShopMachine>(f.address, 515, f.lpd));
        if (machines.back()->port() == 0)
            GTEST_SKIP() << "cannot listen on " << f.address << " at the machines' port 515 (it takes the right to "
                            "bind privileged ports)";
    }
    constexpr int kJobs = 5;
    // The line of job j of family f is this long: no two jobs alike.
    const auto length = [](size_t f, int j) { return 20 + 40 * j + 7 * int(f); };
    const auto name = [&](size_t f, int j) { return std::string(families[f].name) + " job " + std::to_string(j + 1); };

    std::vector<std::vector<std::string>> outcomes(families.size());
    std::vector<std::thread> threads;
    for (size_t f = 0; f < families.size(); ++f)
        threads.emplace_back([&, f] {
            for (int j = 0; j < kJobs; ++j) {
                const std::string file = print(settingsOf(families[f].model, name(f, j)), lineOf(length(f, j)),
                                               families[f].model);
                if (file.rfind("error: ", 0) == 0) {
                    outcomes[f].push_back(file);
                    continue;
                }
                const bool sent = prn_gen_send_file_(families[f].model, reinterpret_cast<const uint8_t*>(file.data()),
                                                     file.size(), families[f].address);
                outcomes[f].push_back(sent ? "sent" : "error: not sent");
            }
        });
    for (auto& t : threads)
        t.join();

    for (size_t f = 0; f < families.size(); ++f) {
        SCOPED_TRACE(families[f].name);
        for (int j = 0; j < kJobs; ++j)
            EXPECT_EQ(outcomes[f][size_t(j)], "sent") << name(f, j);
        // A raw machine may still be reading the last one when its sending
        // has ended.
        machines[f]->waitForJobs(size_t(kJobs), std::chrono::seconds(30));
        const std::vector<ShopMachine::Job> got = machines[f]->jobs();
        ASSERT_EQ(got.size(), size_t(kJobs)) << "jobs the machine took whole";
        EXPECT_EQ(machines[f]->connections(), kJobs);
        for (int j = 0; j < kJobs; ++j) {
            const ShopMachine::Job& job = got[size_t(j)];
            const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(job.data));
            const QStringList names = d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=")));
            // (The processes family names the job twice, before and after
            // its process list.)
            ASSERT_GE(names.size(), 1) << "job " << j + 1;
            for (const QString& line : names)
                EXPECT_EQ(line.toStdString(), "@PJL JOB NAME=" + name(f, j)) << "in the order sent";
            EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
            EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size(), 1) << name(f, j);
            ASSERT_EQ(d.strokes.size(), 1u) << name(f, j);
            EXPECT_NEAR(d.strokes[0].boundingRect().width(), length(f, j) / 96.0, 0.01)
                << name(f, j) << " carries another job's line";
            if (families[f].lpd) {
                EXPECT_NE(job.control.find("\nJ" + name(f, j) + "\n"), std::string::npos) << job.control;
                EXPECT_NE(job.control.find("\nN" + name(f, j) + "\n"), std::string::npos) << job.control;
                EXPECT_EQ(job.control.rfind(std::string("H") + families[f].address + "\n", 0), 0u) << job.control;
            } else {
                EXPECT_TRUE(job.control.empty());
            }
        }
    }
}
