// The generator families that write print files, as the generation driver
// takes them: one entry per generator type (0 processes, 1 K5, 2 Sorvek,
// 3 legacy). A family without an entry here ends its generations with the
// driver's "not available" error.
#pragma once

#include <cstdint>
#include <vector>

#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"

namespace talvex::family_generator {

struct FamilyGenerator {
    uint32_t generator_type = 0;
    yielding_generator::FamilyEntry print_file;
    yielding_generator::FamilyEntry debug; // the same generation returning the debug document
};

// The families built into this library, in generator-type order.
const std::vector<FamilyGenerator>& output_families();

// Hands the families to the generation driver; called once by the shared
// library when it is loaded, undone when it is unloaded.
void install_output_families();
void remove_output_families();

} // namespace talvex::family_generator
