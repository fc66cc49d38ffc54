#include "members/talvex-print-api/src/settings/reader.h"

#include "members/talvex-common/src/format/numberformat.h"

#include <limits>

namespace settings {

void fail(std::string text) { throw ReadError{std::move(text)}; }

namespace {

void appendEscaped(std::string &out, std::string_view text)
{
    static const char *hex = "0123456789abcdef";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case 0: out += "\\0"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u{";
                if (c >= 0x10)
                    out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 0xF]);
                out += "}";
            } else {
                out.push_back(ch);
            }
        }
    }
}

} // namespace

std::string describe(const Json &v)
{
    switch (v.type()) {
    case Json::value_t::null: return "unit value";
    case Json::value_t::boolean: return v.get<bool>() ? "boolean `true`" : "boolean `false`";
    case Json::value_t::number_unsigned: return "integer `" + talvex::format::integer(v.get<std::uint64_t>()) + "`";
    case Json::value_t::number_integer: return "integer `" + talvex::format::integer(v.get<std::int64_t>()) + "`";
    case Json::value_t::number_float: return "floating point `" + talvex::format::debug(v.get<double>()) + "`";
    case Json::value_t::string: {
        std::string out = "string \"";
        appendEscaped(out, v.get_ref<const std::string &>());
        out += "\"";
        return out;
    }
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "unit value";
    }
}

void fail_invalid_type(const Json &value, std::string_view expected)
{
    fail("invalid type: " + describe(value) + ", expected " + std::string(expected));
}

void fail_invalid_value(std::string_view found, std::string_view expected)
{
    fail("invalid value: " + std::string(found) + ", expected " + std::string(expected));
}

void fail_invalid_length(std::size_t n, std::string_view expected)
{
    fail("invalid length " + talvex::format::integer(n) + ", expected " + std::string(expected));
}

void fail_missing_field(std::string_view key) { fail("missing field `" + std::string(key) + "`"); }

std::string expected_list(std::span<const std::string_view> names)
{
    auto quoted = [](std::string_view n) { return "`" + std::string(n) + "`"; };
    if (names.empty())
        return "no variants";
    if (names.size() == 1)
        return quoted(names[0]);
    if (names.size() == 2)
        return quoted(names[0]) + " or " + quoted(names[1]);
    std::string out = "one of ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            out += ", ";
        out += quoted(names[i]);
    }
    return out;
}

void fail_unknown_variant(std::string_view found, std::span<const std::string_view> names)
{
    fail("unknown variant `" + std::string(found) + "`, expected " + expected_list(names));
}

std::string elements_text(std::size_t n)
{
    return talvex::format::integer(n) + (n == 1 ? " element" : " elements");
}

bool read_bool(const Json &v)
{
    if (!v.is_boolean())
        fail_invalid_type(v, "a boolean");
    return v.get<bool>();
}

std::string read_string(const Json &v)
{
    if (!v.is_string())
        fail_invalid_type(v, "a string");
    return v.get<std::string>();
}

std::uint16_t read_u16(const Json &v)
{
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n > std::numeric_limits<std::uint16_t>::max())
            fail_invalid_value(describe(v), "u16");
        return static_cast<std::uint16_t>(n);
    }
    if (v.is_number_integer())
        fail_invalid_value(describe(v), "u16");
    fail_invalid_type(v, "u16");
}

std::optional<float> json_f32(const Json &v)
{
    if (v.is_number_unsigned())
        return static_cast<float>(v.get<std::uint64_t>());
    if (v.is_number_integer())
        return static_cast<float>(v.get<std::int64_t>());
    if (v.is_number_float())
        return static_cast<float>(v.get<double>());
    return std::nullopt;
}

float read_f32(const Json &v)
{
    if (auto f = json_f32(v))
        return *f;
    fail_invalid_type(v, "f32");
}

std::pair<float, float> read_f32_pair(const Json &v)
{
    if (!v.is_array())
        fail_invalid_type(v, "a tuple of size 2");
    if (v.size() < 2) {
        if (!v.empty())
            read_f32(v[0]);
        fail_invalid_length(v.size(), "a tuple of size 2");
    }
    const float a = read_f32(v[0]);
    const float b = read_f32(v[1]);
    if (v.size() > 2)
        fail_invalid_length(v.size(), "2 elements in sequence");
    return {a, b};
}

std::optional<bool> read_optional_bool(const Json &v)
{
    if (v.is_null())
        return std::nullopt;
    return read_bool(v);
}

namespace {

std::optional<std::size_t> fieldIndex(const RecordShape &shape, std::string_view key)
{
    for (std::size_t i = 0; i < shape.fields.size(); ++i)
        if (shape.fields[i].key == key)
            return i;
    return std::nullopt;
}

void checkMissing(const RecordShape &shape, const std::vector<bool> &seen)
{
    for (std::size_t i = 0; i < shape.fields.size(); ++i)
        if (!seen[i] && shape.fields[i].presence == Presence::Required)
            fail_missing_field(shape.fields[i].key);
}

void readArray(const RecordView &v, Path path, const RecordShape &shape, const FieldReader &field)
{
    const std::size_t n = v.elements.size();
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
        if (i < n) {
            field(i, *v.elements[i]);
        } else if (shape.fields[i].presence != Presence::Defaulted) {
            fail_invalid_length(i, shape.name + " with " + elements_text(shape.fields.size()));
        }
    }
    if (n > shape.fields.size()) {
        if (path == Path::Tree)
            fail_invalid_length(n, "fewer elements in array");
        fail_invalid_length(n, elements_text(shape.fields.size()) + " in sequence");
    }
}

[[noreturn]] void failRecordType(const RecordView &v, const std::string &name)
{
    if (v.kind == RecordView::Kind::Array)
        fail("invalid type: sequence, expected " + name);
    if (v.kind == RecordView::Kind::Object)
        fail("invalid type: map, expected " + name);
    fail_invalid_type(*v.value, name);
}

} // namespace

RecordView RecordView::of(const Json &v)
{
    RecordView view;
    view.value = &v;
    if (v.is_object()) {
        view.kind = Kind::Object;
        view.entries.reserve(std::min<std::size_t>(v.size(), 16384));
        for (auto it = v.begin(); it != v.end(); ++it)
            view.entries.emplace_back(&it.key(), &it.value());
    } else if (v.is_array()) {
        view.kind = Kind::Array;
        view.elements.reserve(std::min<std::size_t>(v.size(), 32768));
        for (const Json &e : v)
            view.elements.push_back(&e);
    }
    return view;
}

void read_record(const RecordView &v, Path path, const RecordShape &shape, const FieldReader &field)
{
    if (v.kind == RecordView::Kind::Object) {
        std::vector<bool> seen(shape.fields.size(), false);
        for (const auto &[key, value] : v.entries) {
            const auto idx = fieldIndex(shape, *key);
            if (!idx)
                continue;
            seen[*idx] = true;
            field(*idx, *value);
        }
        checkMissing(shape, seen);
        return;
    }
    if (v.kind == RecordView::Kind::Array) {
        readArray(v, path, shape, field);
        return;
    }
    failRecordType(v, shape.name);
}

void read_record_keeping(const RecordView &v, const RecordShape &shape, const FieldReader &field, KeptEntries &kept)
{
    if (v.kind != RecordView::Kind::Object)
        failRecordType(v, shape.name);
    std::vector<bool> seen(shape.fields.size(), false);
    for (const auto &[key, value] : v.entries) {
        const auto idx = fieldIndex(shape, *key);
        if (!idx) {
            kept.emplace_back(*key, value);
            continue;
        }
        seen[*idx] = true;
        field(*idx, *value);
    }
    checkMissing(shape, seen);
}

void read_record_from_kept(KeptEntries &kept, const RecordShape &shape, const FieldReader &field)
{
    std::vector<bool> seen(shape.fields.size(), false);
    for (auto &entry : kept) {
        if (!entry.second)
            continue;
        const auto idx = fieldIndex(shape, entry.first);
        if (!idx)
            continue;
        const Json *value = entry.second;
        entry.second = nullptr; // taken: later readers of the list no longer see it
        if (seen[*idx])
            fail("duplicate field `" + entry.first + "`");
        seen[*idx] = true;
        field(*idx, *value);
    }
    checkMissing(shape, seen);
}

void read_variant_body(const RecordView &rest, const RecordShape &shape, const FieldReader &field)
{
    read_record(rest, Path::Buffered, shape, field);
}

std::size_t match_tag(const Json &tag, Path path, const TagSpec &shape)
{
    if (tag.is_string()) {
        const auto &text = tag.get_ref<const std::string &>();
        for (std::size_t i = 0; i < shape.tags.size(); ++i)
            if (shape.tags[i] == text)
                return i;
        fail_unknown_variant(text, shape.tags);
    }
    if (path == Path::Buffered && tag.is_number_unsigned()) {
        const auto n = tag.get<std::uint64_t>();
        if (n >= shape.tags.size())
            fail_invalid_value(describe(tag), "variant index 0 <= i < " + talvex::format::integer(shape.tags.size()));
        return static_cast<std::size_t>(n);
    }
    fail_invalid_type(tag, "variant identifier");
}

SplitTag split_tag(const Json &v, Path path, const TagSpec &shape)
{
    SplitTag out;
    out.rest.value = &v;
    if (v.is_object()) {
        out.rest.kind = RecordView::Kind::Object;
        out.rest.entries.reserve(std::min<std::size_t>(v.size(), 16384));
        const Json *tag = nullptr;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (it.key() == "_of")
                tag = &it.value();
            else
                out.rest.entries.emplace_back(&it.key(), &it.value());
        }
        if (!tag)
            fail_missing_field("_of");
        out.variant = match_tag(*tag, path, shape);
        return out;
    }
    if (v.is_array()) {
        if (v.empty())
            fail_missing_field("_of");
        out.variant = match_tag(v[0], path, shape);
        out.rest.kind = RecordView::Kind::Array;
        out.rest.elements.reserve(std::min<std::size_t>(v.size(), 32768));
        for (std::size_t i = 1; i < v.size(); ++i)
            out.rest.elements.push_back(&v[i]);
        return out;
    }
    fail_invalid_type(v, "internally tagged enum " + shape.typeName);
}

void read_unit_variant(const RecordView &rest)
{
    if (rest.kind == RecordView::Kind::Array && !rest.elements.empty())
        fail_invalid_length(rest.elements.size(), "0 elements in sequence");
}

std::size_t read_plain_enum(const Json &v, std::span<const std::string_view> names, bool emptyObjectAsUnit)
{
    auto lookup = [&](const std::string &text) -> std::size_t {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == text)
                return i;
        fail_unknown_variant(text, names);
    };
    if (v.is_string())
        return lookup(v.get_ref<const std::string &>());
    if (v.is_object()) {
        if (v.size() != 1)
            fail_invalid_value("map", "map with a single key");
        const auto it = v.begin();
        const std::size_t idx = lookup(it.key());
        const Json &inner = it.value();
        if (inner.is_null() || (emptyObjectAsUnit && inner.is_object() && inner.empty()))
            return idx;
        fail_invalid_type(inner, "unit");
    }
    fail_invalid_type(v, "string or map");
}

bool try_read(const std::function<void()> &alternative)
{
    try {
        alternative();
        return true;
    } catch (const ReadError &) {
        return false;
    }
}

void fail_untagged(std::string_view typeName)
{
    fail("data did not match any variant of untagged enum " + std::string(typeName));
}

} // namespace settings
