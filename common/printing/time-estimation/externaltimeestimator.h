#pragma once

#include "common/printing/time-estimation/estimatorversion.h"
#include "common/printing/time-estimation/processtimerecord.h"

#include <boost/asio/io_context.hpp>

#include <chrono>
#include <cstdint>
#include <string>

// Runs the external estimator program "time-estimator" of an installed
// version on a print file: the program gets its arguments as a list (never
// through a shell). Returns 0 when it was run, 2 when starting or running
// it failed. totalTime is set, records are appended, error receives the
// program's standard error. The run ends at the "Total job time:" line, when
// both outputs close, or after the time limit (then 2).
int runTimeEstimator(boost::asio::io_context &context, const std::string &installFolder, std::int16_t argument,
                     const EstimatorVersion &version, const std::string &textArgument, std::uint64_t &totalTime,
                     ProcessTimeRecords &records, std::string &error,
                     std::chrono::milliseconds timeLimit = std::chrono::minutes(10));

// Parses one line of the estimator's standard output; true for the total line.
bool parseEstimatorLine(const std::string &line, std::uint64_t &totalTime, ProcessTimeRecords &records);

// Starts the estimator's installer. There is no installer for this platform:
// a missing installer gives "Installer binary does not exist.", any other
// the failure of a start that cannot happen here. Never runs anything.
bool runEstimatorInstaller(const std::string &installerPath, const std::string &targetFolder, std::string &error);
// The installer's parameters: a silent install into the folder.
std::string estimatorInstallerParameters(const std::string &targetFolder);
