#include "members/talvex-print-api/src/prn_generation/family_generator.h"

#include "members/talvex-print-api/src/generators/gen_k5/mod.h"
#include "members/talvex-print-api/src/generators/gen_legacy/mod.h"
#include "members/talvex-print-api/src/generators/gen_processes/mod.h"
#include "members/talvex-print-api/src/generators/gen_sorvek/mod.h"

namespace talvex::family_generator {

namespace {

using FamilyRun = Task<GenerationOutcome> (*)(yielding_generator::YieldState&, const std::string&, const std::string&,
    const FontFiles&, int32_t, bool debug_mode);

template <FamilyRun Run, bool DebugMode>
Task<GenerationOutcome> entry(yielding_generator::YieldState& ys, const std::string& settings, const std::string& svg,
    const FontFiles& fonts, int32_t model)
{
    return Run(ys, settings, svg, fonts, model, DebugMode);
}

// The two entries of a family: the print file and the debug document.
template <FamilyRun Run>
FamilyGenerator entries(uint32_t generator_type)
{
    return {generator_type, &entry<Run, false>, &entry<Run, true>};
}

} // namespace

const std::vector<FamilyGenerator>& output_families()
{
    static const std::vector<FamilyGenerator> families{
        entries<&gen_processes::generate>(0),
        entries<&gen_k5::generate>(1),
        entries<&gen_sorvek::generate>(2),
        entries<&gen_legacy::generate>(3),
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
