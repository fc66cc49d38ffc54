/*
 * Binds the shared process preparation to the Sorvek rules and words the error for a job without
 * vector paths.
 */
#include "members/talvex-print-api/src/generators/gen_sorvek/jobpreparation.h"

namespace gen_sorvek {

talvex::ErrorOr<SettingsGeneric> prepare_job(SettingsGeneric settings, const process_svg::SvgPreparation &drawing)
{
    return process_svg::prepare_processes(std::move(settings), drawing, process_svg::sorvek_rules());
}

std::string no_vector_paths_error() { return "No vector paths remaining after clipping."; }

} // namespace gen_sorvek
