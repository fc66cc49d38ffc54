#include "members/talvex-common/src/jsonschemavalidator.h"

#include <cmath>
#include <regex>

namespace validation {

namespace {

using nlohmann::json;

constexpr int kMaxRefDepth = 64;

std::string pointer_escape(const std::string& key)
{
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out.push_back(c);
    }
    return out;
}

// The value of a message: compact JSON, whole.
std::string short_text(const json& v)
{
    return v.dump();
}

// "1 character", "2 characters".
std::string counted(size_t n, const char* unit)
{
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
}

// The "type" message: one type by its quoted name, several by the quoted
// names joined by ", ".
std::string type_message(const json& v, const json& types)
{
    if (!types.is_array())
        return short_text(v) + " is not of type " + short_text(types);
    if (types.size() == 1)
        return short_text(v) + " is not of type " + short_text(types[0]);
    std::string names;
    for (const auto& t : types)
        names += (names.empty() ? "" : ", ") + short_text(t);
    return short_text(v) + " is not of types " + names;
}

bool is_type(const json& v, const std::string& type)
{
    if (type == "null") return v.is_null();
    if (type == "boolean") return v.is_boolean();
    if (type == "object") return v.is_object();
    if (type == "array") return v.is_array();
    if (type == "string") return v.is_string();
    if (type == "number") return v.is_number();
    if (type == "integer") {
        if (v.is_number_integer())
            return true;
        if (v.is_number_float()) {
            const double d = v.get<double>();
            return std::isfinite(d) && std::floor(d) == d;
        }
        return false;
    }
    return false;
}

size_t code_points(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

class Validator {
public:
    explicit Validator(const json& root) : root_(root) {}

    void check(const json& schema, const json& v, const std::string& path, std::vector<SchemaViolation>& out, int depth)
    {
        if (schema.is_boolean()) {
            if (!schema.get<bool>())
                out.push_back({"False schema does not allow " + short_text(v), path});
            return;
        }
        if (!schema.is_object())
            return;
        if (depth > kMaxRefDepth) {
            out.push_back({"schema reference depth exceeded", path});
            return;
        }
        for (auto it = schema.begin(); it != schema.end(); ++it)
            keyword(it.key(), it.value(), schema, v, path, out, depth);
    }

    bool valid(const json& schema, const json& v, int depth)
    {
        std::vector<SchemaViolation> tmp;
        check(schema, v, "", tmp, depth);
        return tmp.empty();
    }

private:
    const json* resolve(const std::string& ref)
    {
        if (ref.empty() || ref[0] != '#')
            return nullptr;
        try {
            const json::json_pointer p(ref.substr(1));
            if (!root_.contains(p))
                return nullptr;
            return &root_.at(p);
        } catch (...) {
            return nullptr;
        }
    }

    void keyword(const std::string& k, const json& s, const json& schema, const json& v, const std::string& path,
        std::vector<SchemaViolation>& out, int depth)
    {
        if (k == "$ref") {
            const json* target = s.is_string() ? resolve(s.get<std::string>()) : nullptr;
            if (!target) {
                out.push_back({"Unresolvable reference " + short_text(s), path});
                return;
            }
            check(*target, v, path, out, depth + 1);
        } else if (k == "type") {
            bool ok = false;
            if (s.is_string())
                ok = is_type(v, s.get<std::string>());
            else if (s.is_array())
                for (const auto& t : s)
                    ok = ok || (t.is_string() && is_type(v, t.get<std::string>()));
            if (!ok)
                out.push_back({type_message(v, s), path});
        } else if (k == "enum") {
            bool found = false;
            if (s.is_array())
                for (const auto& e : s)
                    found = found || e == v;
            if (!found)
                out.push_back({short_text(v) + " is not one of " + short_text(s), path});
        } else if (k == "const") {
            if (!(s == v))
                out.push_back({short_text(s) + " was expected", path});
        } else if (v.is_number() && s.is_number()
            && (k == "minimum" || k == "maximum" || k == "exclusiveMinimum" || k == "exclusiveMaximum" || k == "multipleOf")) {
            const double x = v.get<double>(), b = s.get<double>();
            if (k == "minimum" && x < b)
                out.push_back({short_text(v) + " is less than the minimum of " + short_text(s), path});
            else if (k == "maximum" && x > b)
                out.push_back({short_text(v) + " is greater than the maximum of " + short_text(s), path});
            else if (k == "exclusiveMinimum" && x <= b)
                out.push_back({short_text(v) + " is less than or equal to the minimum of " + short_text(s), path});
            else if (k == "exclusiveMaximum" && x >= b)
                out.push_back({short_text(v) + " is greater than or equal to the maximum of " + short_text(s), path});
            else if (k == "multipleOf" && b > 0) {
                const double q = x / b;
                if (!std::isfinite(q) || std::abs(q - std::round(q)) > 1e-9)
                    out.push_back({short_text(v) + " is not a multiple of " + short_text(s), path});
            }
        } else if (v.is_string() && (k == "minLength" || k == "maxLength") && s.is_number_unsigned()) {
            const size_t n = code_points(v.get<std::string>());
            const size_t b = s.get<size_t>();
            if (k == "minLength" && n < b)
                out.push_back({short_text(v) + " is shorter than " + counted(b, "character"), path});
            if (k == "maxLength" && n > b)
                out.push_back({short_text(v) + " is longer than " + counted(b, "character"), path});
        } else if (v.is_string() && k == "pattern" && s.is_string()) {
            try {
                if (!std::regex_search(v.get<std::string>(), std::regex(s.get<std::string>(), std::regex::ECMAScript)))
                    out.push_back({short_text(v) + " does not match " + short_text(s), path});
            } catch (...) {
                out.push_back({"Invalid pattern " + short_text(s), path});
            }
        } else if (v.is_object() && k == "properties" && s.is_object()) {
            for (auto it = s.begin(); it != s.end(); ++it)
                if (v.contains(it.key()))
                    check(it.value(), v.at(it.key()), path + "/" + pointer_escape(it.key()), out, depth);
        } else if (v.is_object() && k == "required" && s.is_array()) {
            for (const auto& r : s)
                if (r.is_string() && !v.contains(r.get<std::string>()))
                    out.push_back({short_text(r) + " is a required property", path});
        } else if (v.is_object() && k == "additionalProperties") {
            const json* props = schema.contains("properties") ? &schema.at("properties") : nullptr;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (props && props->is_object() && props->contains(it.key()))
                    continue;
                if (s.is_boolean() && !s.get<bool>())
                    out.push_back({"Additional properties are not allowed (" + short_text(json(it.key())) + " was unexpected)", path});
                else
                    check(s, it.value(), path + "/" + pointer_escape(it.key()), out, depth);
            }
        } else if (v.is_object() && (k == "minProperties" || k == "maxProperties") && s.is_number_unsigned()) {
            if (k == "minProperties" && v.size() < s.get<size_t>())
                out.push_back({short_text(v) + " does not have enough properties", path});
            if (k == "maxProperties" && v.size() > s.get<size_t>())
                out.push_back({short_text(v) + " has too many properties", path});
        } else if (v.is_array() && k == "prefixItems" && s.is_array()) {
            for (size_t i = 0; i < s.size() && i < v.size(); ++i)
                check(s[i], v[i], path + "/" + std::to_string(i), out, depth);
        } else if (v.is_array() && k == "items") {
            const size_t start = schema.contains("prefixItems") && schema.at("prefixItems").is_array()
                ? schema.at("prefixItems").size()
                : 0;
            for (size_t i = start; i < v.size(); ++i)
                check(s, v[i], path + "/" + std::to_string(i), out, depth);
        } else if (v.is_array() && (k == "minItems" || k == "maxItems") && s.is_number_unsigned()) {
            if (k == "minItems" && v.size() < s.get<size_t>())
                out.push_back({short_text(v) + " has less than " + counted(s.get<size_t>(), "item"), path});
            if (k == "maxItems" && v.size() > s.get<size_t>())
                out.push_back({short_text(v) + " has more than " + counted(s.get<size_t>(), "item"), path});
        } else if (v.is_array() && k == "uniqueItems" && s.is_boolean() && s.get<bool>()) {
            for (size_t i = 0; i < v.size(); ++i)
                for (size_t j = i + 1; j < v.size(); ++j)
                    if (v[i] == v[j]) {
                        out.push_back({short_text(v) + " has non-unique elements", path});
                        return;
                    }
        } else if (k == "allOf" && s.is_array()) {
            for (const auto& sub : s)
                check(sub, v, path, out, depth + 1);
        } else if (k == "anyOf" && s.is_array()) {
            bool any = false;
            for (const auto& sub : s)
                if (valid(sub, v, depth + 1)) {
                    any = true;
                    break;
                }
            if (!any)
                out.push_back({short_text(v) + " is not valid under any of the schemas listed in the 'anyOf' keyword", path});
        } else if (k == "oneOf" && s.is_array()) {
            size_t n = 0;
            for (const auto& sub : s)
                n += valid(sub, v, depth + 1);
            if (n == 0)
                out.push_back({short_text(v) + " is not valid under any of the schemas listed in the 'oneOf' keyword", path});
            else if (n > 1)
                out.push_back({short_text(v) + " is valid under more than one of the schemas listed in the 'oneOf' keyword", path});
        } else if (k == "not") {
            if (valid(s, v, depth + 1))
                out.push_back({short_text(v) + " should not be valid under " + short_text(s), path});
        } else if (k == "if") {
            const bool cond = valid(s, v, depth + 1);
            if (cond && schema.contains("then"))
                check(schema.at("then"), v, path, out, depth + 1);
            if (!cond && schema.contains("else"))
                check(schema.at("else"), v, path, out, depth + 1);
        }
        // Annotations ($schema, $defs, title, description, default, format, ...) check nothing.
    }

    const json& root_;
};

} // namespace

talvex::ErrorOr<CompiledSchema> CompiledSchema::compile(nlohmann::json schema)
{
    if (!schema.is_object() && !schema.is_boolean())
        return talvex::ErrorOr<CompiledSchema>::failure("Invalid schema: a schema must be an object or a boolean");
    CompiledSchema c;
    c.schema_ = std::move(schema);
    return c;
}

std::vector<SchemaViolation> CompiledSchema::violations(const nlohmann::json& value) const
{
    std::vector<SchemaViolation> out;
    Validator(schema_).check(schema_, value, "", out, 0);
    return out;
}

std::optional<std::string> validate_json(const CompiledSchema& schema, const nlohmann::json& value)
{
    const auto v = schema.violations(value);
    if (v.empty())
        return std::nullopt;
    std::string text = "Settings validation error!\n";
    for (const auto& e : v)
        text += "Validation error: " + e.message + "\nInstance path: " + e.instance_path + "\n";
    return text;
}

} // namespace validation
