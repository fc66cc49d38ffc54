#pragma once

#include <cstdint>
#include <string_view>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/gen_k5/settingsgeneric.h"

namespace gen_k5 {

// The K5 settings intake: parse, validate against the K5 schema, read,
// check, and append the backstop process that takes every remaining graphic.
talvex::ErrorOr<SettingsGeneric> intake_settings(std::string_view settings_text, uint32_t machine_model);

} // namespace gen_k5
