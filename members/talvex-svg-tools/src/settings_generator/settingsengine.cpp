/*
 * Turns a request text and a machine index into settings or artwork text through a chain of steps,
 * where the first failure ends the call with its message. The model found from the index supplies
 * the family by which the request is both validated and read.
 */
#include "members/talvex-svg-tools/src/settings_generator/settingsengine.h"

#include "members/talvex-print-api/src/settings/jsonparser.h"
#include "members/talvex-print-api/src/settings/machinemodel.h"
#include "members/talvex-svg-tools/src/settings_generator/artwork.h"
#include "members/talvex-svg-tools/src/settings_generator/optionsschemas.h"
#include "members/talvex-svg-tools/src/settings_generator/requestreader.h"
#include "members/talvex-svg-tools/src/settings_generator/settingsoutput.h"

namespace settings_generator {

talvex::ErrorOr<std::string> generate(std::string_view request, std::int64_t machineIndex, Output output)
{
    using Result = talvex::ErrorOr<std::string>;
    // Tested before the cast to unsigned below, which would turn -1 into 4294967295.
    if (machineIndex < 0 || machineIndex >= settings::MachineModel::kCount)
        return Result::failure("Unknown machine model index: " + std::to_string(machineIndex));
    const auto model = settings::MachineModel::from_index(static_cast<std::uint32_t>(machineIndex));
    auto json = settings::parse_json(request);
    if (!json.ok())
        return Result::failure(json.error());
    // Runs before the reader, so read_options only gets requests that passed this check.
    if (auto invalid = validate_options(json.value(), model->family()))
        return Result::failure(std::move(*invalid));
    auto options = read_options(json.value(), model->family());
    if (!options.ok())
        return Result::failure(options.error());
    if (output == Output::Artwork)
        return generate_artwork(options.value());
    return generate_settings(options.value(), *model);
}

} // namespace settings_generator
