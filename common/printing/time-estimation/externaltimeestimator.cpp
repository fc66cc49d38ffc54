#include "common/printing/time-estimation/externaltimeestimator.h"

#include "common/printing/time-estimation/pipelinereader.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/process/args.hpp>
#include <boost/process/async.hpp>
#include <boost/process/child.hpp>
#include <boost/process/extend.hpp>
#include <boost/process/io.hpp>
#include <boost/process/start_dir.hpp>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <sys/prctl.h>
#include <unistd.h>

namespace bp = boost::process;

namespace {
const char kProgram[] = "time-estimator";
const char kStartError[] = "Exception attempting to create process for time-estimator.exe";
} // namespace

bool parseEstimatorLine(const std::string &line, std::uint64_t &totalTime, ProcessTimeRecords &records)
{
    static const std::string totalPrefix = "Total job time:";
    static const std::string processPrefix = "process ID: ";
    if (line.compare(0, totalPrefix.size(), totalPrefix) == 0) {
        unsigned long long total = 0;
        if (std::sscanf(line.c_str(), "Total job time: %llu\n", &total) == 1)
            totalTime = total;
        return true;
    }
    if (line.compare(0, processPrefix.size(), processPrefix) == 0) {
        int id = 0;
        unsigned long long time = 0;
        if (std::sscanf(line.c_str(), "process ID: %i process time: %llu\n", &id, &time) == 2)
            records.push_back({time, id});
    }
    return false;
}

int runTimeEstimator(boost::asio::io_context &context, const std::string &installFolder, std::int16_t argument,
                     const EstimatorVersion &version, const std::string &textArgument, std::uint64_t &totalTime,
                     ProcessTimeRecords &records, std::string &error, std::chrono::milliseconds timeLimit)
{
    try {
        context.restart();
        bp::async_pipe out(context);
        bp::async_pipe err(context);
        const std::filesystem::path folder = std::filesystem::path(installFolder) / formatEstimatorVersion(version);
        const std::filesystem::path program = folder / kProgram;
        std::error_code fsError;
        if (!std::filesystem::is_regular_file(program, fsError))
            throw std::runtime_error("estimator not installed");
        // The context is not handed to the child: that would install the context's
        // SIGCHLD handler, whose self-pipe is closed read end first when the context
        // ends, so a child exit signalled in between killed this process by SIGPIPE.
        // The pipes and the timer tell when the estimator is done; wait() reaps it.
        // The estimator ends with the thread that waits for it here, the
        // program's end included however that comes (killed, crashed): it
        // would otherwise run on to its own end with nobody to read it. The
        // binding is made in the child before the estimator starts and waits
        // for nothing; a child whose program has already gone ends at once.
        // (The thread stays in this call until the estimator has ended.)
        const pid_t starter = ::getpid();
        const auto endWithStarter = bp::extend::on_exec_setup([starter](auto &) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != starter)
                ::_exit(127);
        });
        bp::child child(program.string(), bp::args({std::to_string(argument), textArgument}), bp::std_out > out,
                        bp::std_err > err, bp::std_in.close(), bp::start_dir(folder.string()), endWithStarter);
        totalTime = 0;
        std::string errorText;
        bool timedOut = false;
        bool finished = false;
        PipeLineReader outReader([&](const std::string &line) {
            if (!finished && parseEstimatorLine(line, totalTime, records)) {
                finished = true; // nothing after the total is read
                context.stop();
            }
        });
        PipeLineReader errReader([&](const std::string &line) { errorText += line; });
        boost::asio::steady_timer timer(context, timeLimit);
        // The timer keeps the context busy: it is cancelled once both pipes are closed.
        int open = 2;
        auto closed = [&] {
            if (--open == 0)
                timer.cancel();
        };
        outReader.start(out, closed);
        errReader.start(err, closed);
        timer.async_wait([&](const boost::system::error_code &e) {
            if (!e) {
                timedOut = true;
                context.stop();
            }
        });
        context.run();
        std::error_code ignored;
        if (child.running(ignored))
            child.terminate(ignored);
        child.wait(ignored);
        error = errorText;
        if (timedOut) {
            error = kStartError;
            return 2;
        }
        return 0;
    } catch (...) {
        error = kStartError;
        return 2;
    }
}

std::string estimatorInstallerParameters(const std::string &targetFolder)
{
    std::string folder = targetFolder;
    std::replace(folder.begin(), folder.end(), '/', '\\');
    return "/S /D=" + folder;
}

bool runEstimatorInstaller(const std::string &installerPath, const std::string &targetFolder, std::string &error)
{
    std::error_code fsError;
    if (!std::filesystem::exists(installerPath, fsError) || fsError) {
        error = "Installer binary does not exist.";
        return false;
    }
    // The estimator's installer is a program of another platform: starting
    // it fails here, and nothing handed over by a machine is ever run.
    (void)estimatorInstallerParameters(targetFolder);
    return false;
}
