// Entry code of the print engine library: the generator families are handed
// to the generation driver when the library is loaded.
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/prn_generation/family_generator.h"

namespace {

__attribute__((constructor)) void install_families()
{
    talvex::raster::hold_render_pool();
    talvex::family_generator::install_output_families();
}

__attribute__((destructor)) void remove_families()
{
    talvex::family_generator::remove_output_families();
}

} // namespace
