#pragma once

#include <cstdint>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-common/src/jsonschemavalidator.h"

namespace validation {

// The embedded settings schema of a machine model's family: K5 for 15,
// Sorvek for 16-20, legacy for 21-28, the newest for every other value.
talvex::ErrorOr<CompiledSchema> settings_schema_for_machine(int32_t machine_model);

} // namespace validation
