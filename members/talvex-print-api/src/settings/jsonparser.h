// Parser of settings texts into the JSON document tree.
//
// Objects keep each key once (a repeated key keeps its later value) and give
// their entries in ascending byte order of the keys. Numbers keep their form:
// non-negative integers that fit 64 bits are unsigned, negative ones signed,
// everything else a double. A text that does not parse gives the parser's
// message followed by " at line {} column {}".
#pragma once

#include "members/talvex-common/src/erroror.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace settings {

using Json = nlohmann::json;

// Deepest nesting of arrays and objects that a document may have.
inline constexpr int kMaxJsonDepth = 128;

talvex::ErrorOr<Json> parse_json(std::string_view text);

} // namespace settings
