#include "members/talvex-common/src/common_exports.h"

#include "members/talvex-common/src/libcpp_common.h"

// Nothing may unwind across the C interface: every function catches all.

char* api_version(void)
{
    try {
        return talvex::alloc_cstring(talvex::kApiVersion);
    } catch (...) {
        return nullptr;
    }
}

bool free_c_api_error(CApiError* error)
{
    try {
        if (!error) {
            talvex::print_line(talvex::kNotOursMessage);
            return false;
        }
        return talvex::free_cstring_guarded(error->error);
    } catch (...) {
        return false;
    }
}

bool free_c_api_result(CApiResult result)
{
    try {
        const bool data = talvex::free_carray_guarded(result.data, result.len);
        const bool error = talvex::free_cstring_guarded(result.error);
        return data && error;
    } catch (...) {
        return false;
    }
}

bool free_carray(uint8_t* data, uint64_t len)
{
    try {
        return talvex::free_carray_guarded(data, len);
    } catch (...) {
        return false;
    }
}

void free_carray_internal(uint8_t* data, uint64_t len)
{
    try {
        talvex::free_carray_unguarded(data, len);
    } catch (...) {
    }
}

bool free_cstring(char* text)
{
    try {
        return talvex::free_cstring_guarded(text);
    } catch (...) {
        return false;
    }
}

void free_cstring_internal(char* text)
{
    try {
        talvex::free_cstring_unguarded(text);
    } catch (...) {
    }
}

uint32_t generator_type_from_machine_c(uint32_t machine)
{
    return talvex::generator_type_for_model(machine);
}
