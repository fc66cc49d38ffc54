// The embedded request schemas (title GeneratorOptions) of the four
// generator families, and the check of a parsed request against its
// family's schema.
#pragma once

#include "members/talvex-svg-tools/src/settings_generator/gridvalues.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace settings_generator {

std::string_view options_schema_text(Family family);

// Nothing when the request passes its family's schema; else the schema's
// build error or the validation report ("Settings validation error!" ...).
std::optional<std::string> validate_options(const nlohmann::json &request, Family family);

} // namespace settings_generator
