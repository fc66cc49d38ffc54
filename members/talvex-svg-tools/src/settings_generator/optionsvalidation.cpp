/*
 * Parses the family's schema text, compiles it and checks the request against it, all anew on each
 * call. The first stage to fail supplies the returned text, so a schema error hides any validation
 * report.
 */
#include "members/talvex-svg-tools/src/settings_generator/optionsschemas.h"

#include "members/talvex-common/src/jsonschemavalidator.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"

namespace settings_generator {

std::optional<std::string> validate_options(const nlohmann::json &request, Family family)
{
    auto document = settings::parse_json(options_schema_text(family));
    if (!document.ok())
        return "Unable to deserialize schema: " + document.error();
    auto schema = validation::CompiledSchema::compile(std::move(document.value()));
    if (!schema.ok())
        return schema.error();
    return validation::validate_json(schema.value(), request);
}

} // namespace settings_generator
