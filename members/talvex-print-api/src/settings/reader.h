// The reading framework shared by every settings record.
//
// Readers work on the parsed document tree (jsonparser.h). Two reading paths
// exist: the tree path (the root record and what hangs directly below it) and
// the buffered path (everything inside a tagged value, an untagged choice or
// a record whose keys stand beside another record's). They accept the same
// forms and differ only where stated (integer tags, the text for a too long
// array, empty objects under a plain enumeration's name).
//
// Internally a failure throws ReadError; the entry points of the documents
// catch it and return the text, so the first failure ends the whole reading.
#pragma once

#include "members/talvex-print-api/src/settings/jsonparser.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace settings {

struct ReadError
{
    std::string text;
};

[[noreturn]] void fail(std::string text);

enum class Path { Tree, Buffered };

// Description of a value in error texts: "null", "boolean `true`",
// "integer `5`", "floating point `2.5`", "string \"x\"", "sequence", "map".
std::string describe(const Json &value);

[[noreturn]] void fail_invalid_type(const Json &value, std::string_view expected);
[[noreturn]] void fail_invalid_value(std::string_view found, std::string_view expected);
[[noreturn]] void fail_invalid_length(std::size_t n, std::string_view expected);
[[noreturn]] void fail_missing_field(std::string_view key);

// "`a`", "`a` or `b`", "one of `a`, `b`, `c`".
std::string expected_list(std::span<const std::string_view> names);
[[noreturn]] void fail_unknown_variant(std::string_view found, std::span<const std::string_view> names);

// Text of a count: "1 element" / "N elements".
std::string elements_text(std::size_t n);

// ---- primitive readers ----------------------------------------------------
bool read_bool(const Json &v);
std::string read_string(const Json &v);
std::uint16_t read_u16(const Json &v);
float read_f32(const Json &v);
// Any JSON number as the nearest 32-bit float; none for other kinds.
std::optional<float> json_f32(const Json &v);
std::pair<float, float> read_f32_pair(const Json &v);
std::optional<bool> read_optional_bool(const Json &v);

// Null (or an absent key) gives none; any other value goes to `reader`.
template <class F>
auto read_optional(const Json &v, F &&reader) -> std::optional<decltype(reader(v))>
{
    if (v.is_null())
        return std::nullopt;
    return reader(v);
}

// Reads a JSON array with `element` for each item; anything else fails with
// the invalid-type text naming "a sequence".
template <class T, class F>
std::vector<T> read_list(const Json &v, F &&element)
{
    if (!v.is_array())
        fail_invalid_type(v, "a sequence");
    std::vector<T> out;
    out.reserve(std::min<std::size_t>(v.size(), 32768));
    for (const Json &item : v)
        out.push_back(element(item));
    return out;
}

// ---- records ----------------------------------------------------------------
enum class Presence {
    Required,         // missing key and missing array position fail
    Optional,         // missing key leaves the field unset; its array position is required
    Defaulted,        // missing key and missing array position keep the default
};

struct FieldSpec
{
    std::string_view key;
    Presence presence;
};

struct RecordShape
{
    std::string name;                 // "struct Kerf", "struct variant RotaryType::ThreeJaw"
    std::vector<FieldSpec> fields;    // declared order
};

// Entries whose keys a record does not know, kept for a record that stands
// at the same level (its laser parameters, an embedded job alignment).
using KeptEntries = std::vector<std::pair<std::string, const Json *>>;

// The entries of an object or the elements of an array, seen without
// copying: the whole value, or what is left of a tagged value after its tag.
struct RecordView
{
    enum class Kind { Object, Array, Other };
    Kind kind = Kind::Other;
    const Json *value = nullptr; // the value itself (for its description)
    std::vector<std::pair<const std::string *, const Json *>> entries; // Object, in key order
    std::vector<const Json *> elements;                                // Array
    static RecordView of(const Json &v);
};

// Called with the field's position and value.
using FieldReader = std::function<void(std::size_t index, const Json &value)>;

// Reads a record from an object by key or from an array by position.
void read_record(const RecordView &v, Path path, const RecordShape &shape, const FieldReader &field);
inline void read_record(const Json &v, Path path, const RecordShape &shape, const FieldReader &field)
{
    read_record(RecordView::of(v), path, shape, field);
}
// Reads a record from an object only, keeping the entries of unknown keys.
void read_record_keeping(const RecordView &v, const RecordShape &shape, const FieldReader &field, KeptEntries &kept);
inline void read_record_keeping(const Json &v, const RecordShape &shape, const FieldReader &field, KeptEntries &kept)
{
    read_record_keeping(RecordView::of(v), shape, field, kept);
}
// Reads a record from kept entries: takes the keys it knows, leaves the others.
void read_record_from_kept(KeptEntries &kept, const RecordShape &shape, const FieldReader &field);
// Reads a record from the rest of a tagged value (a list of entries or elements).
void read_variant_body(const RecordView &rest, const RecordShape &shape, const FieldReader &field);

// ---- tagged values ------------------------------------------------------------
struct TagSpec
{
    std::string typeName; // "LineJoin"
    std::vector<std::string_view> tags;
};

struct SplitTag
{
    std::size_t variant = 0;
    RecordView rest; // the entries besides "_of", or the elements after the tag
};

// Matches a tag value: a text on either path, a non-negative integer as the
// variant's position on the buffered path.
std::size_t match_tag(const Json &tag, Path path, const TagSpec &shape);
SplitTag split_tag(const Json &v, Path path, const TagSpec &shape);
// A variant without fields: any object rest; an array rest must be empty.
void read_unit_variant(const RecordView &rest);

// ---- plain enumerations --------------------------------------------------------
// `emptyObjectAsUnit`: the value under a single key may also be an empty
// object (enumerations read from a buffered value that is taken over).
std::size_t read_plain_enum(const Json &v, std::span<const std::string_view> names, bool emptyObjectAsUnit);

// ---- untagged choices -----------------------------------------------------------
// Returns true and leaves the result in the alternative when it reads.
bool try_read(const std::function<void()> &alternative);
[[noreturn]] void fail_untagged(std::string_view typeName);

// Runs `body`, turning a thrown ReadError into a failed result.
template <class T, class F>
talvex::ErrorOr<T> guarded(F &&body)
{
    try {
        return body();
    } catch (const ReadError &e) {
        return talvex::ErrorOr<T>::failure(e.text);
    }
}

} // namespace settings
