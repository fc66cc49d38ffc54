#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "members/talvex-common/src/erroror.h"

namespace validation {

// One violation: the message and the JSON Pointer of the offending value.
struct SchemaViolation {
    std::string message;
    std::string instance_path;
};

// A JSON Schema (draft 2020-12) ready to validate. The keywords the engine's
// schemas use are supported: type, enum, const, the number and length
// bounds, pattern, properties, required, additionalProperties,
// min/maxProperties, items, prefixItems, min/maxItems, uniqueItems, allOf,
// anyOf, oneOf, not, if/then/else and $ref into the document ("#/...").
class CompiledSchema {
public:
    static talvex::ErrorOr<CompiledSchema> compile(nlohmann::json schema);

    // Every violation, in document order of the schema's keywords.
    std::vector<SchemaViolation> violations(const nlohmann::json& value) const;

    const nlohmann::json& document() const { return schema_; }

private:
    nlohmann::json schema_;
};

// Nothing when the value satisfies the schema, else the report text:
// "Settings validation error!\n" and, per violation, "Validation error: {}\n"
// and "Instance path: {}\n".
std::optional<std::string> validate_json(const CompiledSchema& schema, const nlohmann::json& value);

} // namespace validation
