#include "members/talvex-print-api/src/generators/family_registration.h"

#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"

namespace talvex {

void register_family_generators()
{
    // Each family generator registers here with
    // yielding_generator::register_family(type, print_file_entry, debug_entry)
    // once it is part of the library; none is yet.
}

} // namespace talvex
