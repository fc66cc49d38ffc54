// The two generate calls of the settings engine, below the C interface:
// parse the request, pick the machine's family, read the request and run
// the family's settings or artwork driver.
#pragma once

#include "members/talvex-common/src/erroror.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace settings_generator {

enum class Output : std::uint8_t { Settings, Artwork };

talvex::ErrorOr<std::string> generate(std::string_view request, std::int64_t machineIndex, Output output);

} // namespace settings_generator
