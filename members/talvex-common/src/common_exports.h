#pragma once

#include <cstdint>

#include "members/talvex-common/src/capiresult.h"
#include "members/talvex-common/src/exportmacro.h"

// The common C functions every library of the suite exports.
TALVEX_C_EXPORT char* api_version(void);
TALVEX_C_EXPORT bool free_c_api_error(CApiError* error);
TALVEX_C_EXPORT bool free_c_api_result(CApiResult result);
TALVEX_C_EXPORT bool free_carray(uint8_t* data, uint64_t len);
TALVEX_C_EXPORT void free_carray_internal(uint8_t* data, uint64_t len);
TALVEX_C_EXPORT bool free_cstring(char* text);
TALVEX_C_EXPORT void free_cstring_internal(char* text);
TALVEX_C_EXPORT uint32_t generator_type_from_machine_c(uint32_t machine);
