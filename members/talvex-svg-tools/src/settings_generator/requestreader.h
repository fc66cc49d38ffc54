// Reading of a test-grid request (one flat JSON object) into the family's
// GeneratorOptions: process type, gray value, then the global, varied,
// constant and grid-geometry groups, each taking its own keys.
#pragma once

#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-svg-tools/src/settings_generator/gridvalues.h"

namespace settings_generator {

// Most values one axis list may hold, and most steps of one range.
inline constexpr std::size_t kMaxAxisValues = 100;
inline constexpr std::uint64_t kMaxRangeSteps = 100;

talvex::ErrorOr<GeneratorOptions> read_options(const settings::Json &request, Family family);

} // namespace settings_generator
