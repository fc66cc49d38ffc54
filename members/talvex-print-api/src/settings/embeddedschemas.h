// The JSON Schema (2020-12) of each generator family's settings document,
// carried in the library. Every document is validated against its family's
// schema before it is read.
#pragma once

#include "members/talvex-print-api/src/settings/machinemodel.h"

#include <string_view>

namespace settings {

std::string_view embedded_settings_schema(GeneratorFamily family);

} // namespace settings
