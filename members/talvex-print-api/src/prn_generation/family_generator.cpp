#include "members/talvex-print-api/src/prn_generation/family_generator.h"

#include "members/talvex-print-api/src/generators/gen_k5/mod.h"
#include "members/talvex-print-api/src/generators/gen_legacy/mod.h"
#include "members/talvex-print-api/src/generators/gen_processes/mod.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/mod.h"

namespace talvex::family_generator {

const std::vector<FamilyGenerator>& output_families()
{
    static const std::vector<FamilyGenerator> families{
        {0, &gen_processes::generate, &gen_processes::generate_debug},
        {1, &gen_k5::generate, &gen_k5::generate_debug},
        {2, &gen_sorvek::generate, &gen_sorvek::generate_debug},
        {3, &gen_legacy::generate, &gen_legacy::generate_debug},
    };
    return families;
}

void install_output_families()
{
    for (const auto& f : output_families())
        yielding_generator::register_family(f.generator_type, f.print_file, f.debug);
}

void remove_output_families()
{
    yielding_generator::unregister_families();
}

} // namespace talvex::family_generator
