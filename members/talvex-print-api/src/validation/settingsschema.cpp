/*
 * Picks one of four embedded JSON schemas by machine model number, parses it and compiles it; a
 * parse failure returns as an error, while the compile result passes through unchanged.
 */
#include "members/talvex-print-api/src/validation/settingsschema.h"

#include "members/talvex-print-api/src/settings/embeddedschemas.h"
#include "members/talvex-print-api/src/settings/jsonparser.h"

namespace validation {

talvex::ErrorOr<CompiledSchema> settings_schema_for_machine(int32_t model)
{
    using F = settings::GeneratorFamily;
    // Zero, negative and other values outside 15 to 28 keep this default.
    F family = F::Processes;
    if (model == 15)
        family = F::K5;
    else if (model >= 16 && model <= 20)
        family = F::Sorvek;
    else if (model >= 21 && model <= 28)
        family = F::Legacy;
    auto parsed = settings::parse_json(settings::embedded_settings_schema(family));
    if (!parsed)
        return talvex::ErrorOr<CompiledSchema>::failure("Unable to deserialize schema: " + parsed.error());
    return CompiledSchema::compile(std::move(parsed).value());
}

} // namespace validation
