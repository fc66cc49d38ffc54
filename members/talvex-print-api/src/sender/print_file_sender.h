#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/erroror.h"

namespace talvex::print_file_sender {

// Port and time-outs of a transmission. The defaults are those of the
// machines; tests use their own listener and shorter waits.
struct Options {
    uint16_t port = 515;
    std::chrono::milliseconds connect_timeout{30000};
    std::chrono::milliseconds write_timeout{30000};
    std::chrono::milliseconds header_ack_timeout{5000};
    std::chrono::milliseconds final_ack_timeout{60000};
    // A direct transmission also bounds its writes (a machine that stops
    // reading must not hold the caller for ever).
    std::chrono::milliseconds direct_write_timeout{30000};
};

// Sends a print file to the machine: directly for models 0-15, as an LPD job
// for 16-28. Gives the number of bytes written or an error text.
ErrorOr<uint64_t> send(uint32_t machine_model, std::string_view address, const std::vector<uint8_t>& print_file,
    const Options& options = {});

// The job name of the "PJL JOB NAME=" line, or the error text.
ErrorOr<std::string> find_job_name(const std::vector<uint8_t>& print_file);

// The LPD control file of a job (with its final zero byte).
std::string lpd_control_file(std::string_view address, std::string_view job_name);

} // namespace talvex::print_file_sender
