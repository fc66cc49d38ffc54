#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-common/src/erroror.h"

extern "C" {

// The result record of the C interfaces: a byte array and an error text, both
// handed out by the library; success has an empty error text.
struct CApiResult {
    uint8_t* data;
    uint64_t len;
    char* error;
};

struct CApiError {
    char* error;
};

} // extern "C"

namespace talvex {

// Result of a successful outcome (bytes) or of a failed one (message).
CApiResult c_api_result_from(const ErrorOr<std::vector<uint8_t>>& outcome);
CApiResult c_api_result_from_bytes(const std::vector<uint8_t>& bytes);
// Result where no outcome exists: no data, the message.
CApiResult c_api_result_from_error(std::string_view message);

} // namespace talvex
