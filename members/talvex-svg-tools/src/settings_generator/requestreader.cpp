/*
 * Turns a JSON request into GeneratorOptions for one family. The top level is split first:
 * process_type and gray_value are read on the spot, while the other entries go into a shared pool
 * from which the global, variable, constant and grid groups claim their keys in that order. Varied
 * settings are tried as a constant, a list and a stepped range, and end up as a plain list of
 * values. Readers report trouble by throwing settings::ReadError; one that is not caught along the
 * way becomes the failure result of read_options.
 */
#include "members/talvex-svg-tools/src/settings_generator/requestreader.h"

#include "members/talvex-print-api/src/settings/reader.h"
#include "members/talvex-print-api/src/settings/settingsvalue.h"
#include "members/talvex-print-api/src/settings/sharedreaders.h"

#include <array>
#include <optional>
#include <set>

namespace settings_generator {

using settings::Json;

namespace {

constexpr std::array<std::string_view, 3> kProcessTypeNames{"engrave", "vector", "hatch"};
// Lacks "engrave", so positions here are one lower than in the full list above; readThrowing adds
// the 1 back.
constexpr std::array<std::string_view, 2> kK5ProcessTypeNames{"vector", "hatch"};
constexpr std::array<std::string_view, 2> kAxisNames{"x", "y"};
constexpr std::array<std::string_view, 2> kGraphicNames{"square", "ellipse"};

// The kind decides which alternative of CellValue comes back, and expand later fetches that same
// alternative with std::get, so a change to a case here needs the matching change there.
CellValue readSingle(const Json &v, ValueKind kind)
{
    namespace sv = settings_value;
    switch (kind) {
    case ValueKind::PercentInt: return sv::deserialize_percent_int(v);
    case ValueKind::PlainInt: return sv::deserialize_plain_u16(v);
    case ValueKind::Float: return settings::read_f32(v);
    case ValueKind::Length: return sv::length_to_mm(v);
    case ValueKind::PercentFloat: return sv::deserialize_percent(v);
    case ValueKind::Speed: return sv::deserialize_speed_percent_or_absolute(v);
    case ValueKind::Frequency: return sv::deserialize_frequency_percent_or_absolute(v);
    case ValueKind::Waveform: {
        auto w = sv::deserialize_optional_waveform(v);
        // The waveform reader can answer with no value, but a cell must hold one, so that answer
        // is refused like a value of the wrong type.
        if (!w)
            settings::fail_invalid_type(v, "a waveform");
        return *w;
    }
    case ValueKind::Dither:
        return settings::read_enum<settings::DitheringType>(v, settings::kDitheringTypeNames, false);
    }
    return std::uint16_t{0};
}

[[noreturn]] void failInterpolation() { settings::fail("Cannot interpolate between different speed types"); }

// Hands back the first value once both ends are known to share a kind. The result refers into a,
// so a must outlive it.
template <class T>
const T &sameKind(const CellValue &a, const CellValue &b)
{
    const T &x = std::get<T>(a);
    if (x.kind != std::get<T>(b).kind)
        failInterpolation();
    return x;
}

// Start/end/steps of a percent-or-absolute value: both ends of one kind,
// the number interpolated as a float.
template <class T>
ValueRange expandTagged(const CellValue &a, const CellValue &b, std::uint32_t n, GeneratorAxis axis)
{
    const T &start = sameKind<T>(a, b);
    ValueRange r = expand_float_range(start.value, std::get<T>(b).value, n, axis);
    // The range holds bare floats at first. Each is wrapped in place with the start's kind, so the
    // cells have the same type as a constant read by readSingle.
    for (CellValue &v : r.values)
        v = T{start.kind, std::get<float>(v)};
    return r;
}

// Start/end/steps of a tagged or numeric kind.
ValueRange expand(const CellValue &a, const CellValue &b, std::uint32_t n, GeneratorAxis axis, ValueKind kind)
{
    auto floatsOf = [&](float x, float y) { return expand_float_range(x, y, n, axis); };
    switch (kind) {
    case ValueKind::PercentInt:
    case ValueKind::PlainInt:
        return expand_u16_range(std::get<std::uint16_t>(a), std::get<std::uint16_t>(b), n, axis);
    case ValueKind::Speed: return expandTagged<settings::SpeedDecimalPercentOrAbsolute>(a, b, n, axis);
    case ValueKind::Frequency: return expandTagged<settings::FrequencyDecimalPercentOrAbsolute>(a, b, n, axis);
    case ValueKind::Waveform: {
        const auto &s = sameKind<settings::WaveformIndexOrAbsolute>(a, b);
        const auto &e = std::get<settings::WaveformIndexOrAbsolute>(b);
        // The Range kind is stepped over the integer index, any other kind over the float
        // duration. The loop below must fetch the number type chosen here, or std::get throws.
        ValueRange r = s.kind == settings::WaveformIndexOrAbsolute::Kind::Range ? expand_u16_range(s.index, e.index, n, axis)
                                                                               : floatsOf(s.duration, e.duration);
        for (CellValue &v : r.values) {
            // The number that the kind does not use stays 0.
            settings::WaveformIndexOrAbsolute w{s.kind, 0, 0};
            if (s.kind == settings::WaveformIndexOrAbsolute::Kind::Range)
                w.index = std::get<std::uint16_t>(v);
            else
                w.duration = std::get<float>(v);
            v = w;
        }
        return r;
    }
    // Float, Length and PercentFloat cells hold a float. A Dither cell does not, and std::get
    // would throw on it; readRange keeps that kind away from the stepped form.
    default:
        return floatsOf(std::get<float>(a), std::get<float>(b));
    }
}

GeneratorAxis readAxis(const Json &v) { return settings::read_enum<GeneratorAxis>(v, kAxisNames, false); }

// One value of a range type; none when the value reader refuses it.
std::optional<CellValue> trySingle(const Json &v, ValueKind kind)
{
    // Turning the error into no value lets readRange go on to the next form; the reader's own
    // message is dropped.
    try {
        return readSingle(v, kind);
    } catch (const settings::ReadError &) {
        return std::nullopt;
    }
}

std::optional<GeneratorAxis> tryAxis(const Json &v)
{
    try {
        return readAxis(v);
    } catch (const settings::ReadError &) {
        return std::nullopt;
    }
}

// The list form: "axis" and an array "values", other members skipped; none
// when the value is no such object or an entry is no value of the type.
std::optional<ValueRange> readAxisList(const Json &v, ValueKind kind)
{
    if (!v.is_object())
        return std::nullopt;
    std::optional<GeneratorAxis> axis;
    std::optional<std::vector<CellValue>> values;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == "axis") {
            if (!(axis = tryAxis(it.value())))
                return std::nullopt;
        } else if (it.key() == "values") {
            if (!it.value().is_array())
                return std::nullopt;
            // Set before the loop, so an empty array still counts as present. With "values": []
            // the list form matches, and readRange then reports 0 values instead of a form that
            // did not fit.
            values.emplace();
            for (const Json &e : it.value()) {
                auto value = trySingle(e, kind);
                if (!value)
                    return std::nullopt;
                values->push_back(std::move(*value));
            }
        }
    }
    if (!axis || !values)
        return std::nullopt;
    ValueRange r;
    r.axis = *axis;
    r.values = std::move(*values);
    return r;
}

// The stepped form as read, before its values are worked out.
struct AxisRange
{
    GeneratorAxis axis;
    CellValue start, end;
    // Kept in 64 bits so that readRange can compare the number as written with its limit before
    // narrowing it.
    std::uint64_t steps;
};

// The stepped form: "axis", "start", "end" and a non-negative integer literal
// "num_steps", other members skipped.
std::optional<AxisRange> readAxisRange(const Json &v, ValueKind kind)
{
    if (!v.is_object())
        return std::nullopt;
    std::optional<GeneratorAxis> axis;
    std::optional<CellValue> start, end;
    std::optional<std::uint64_t> steps;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const Json &m = it.value();
        if (it.key() == "axis") {
            if (!(axis = tryAxis(m)))
                return std::nullopt;
        } else if (it.key() == "start") {
            if (!(start = trySingle(m, kind)))
                return std::nullopt;
        } else if (it.key() == "end") {
            if (!(end = trySingle(m, kind)))
                return std::nullopt;
        } else if (it.key() == "num_steps") {
            // The JSON library keeps signed and unsigned integers apart, so both are accepted as
            // long as the number is not negative. A literal such as 5.0 is stored as a float and
            // refused.
            if (m.is_number_unsigned())
                steps = m.get<std::uint64_t>();
            else if (m.is_number_integer() && m.get<std::int64_t>() >= 0)
                steps = static_cast<std::uint64_t>(m.get<std::int64_t>());
            else
                return std::nullopt;
        }
    }
    // Tests presence, not value: a num_steps of 0 passes and is handed on to the expansion.
    if (!axis || !start || !end || !steps)
        return std::nullopt;
    return AxisRange{*axis, std::move(*start), std::move(*end), *steps};
}

// A varied setting: a constant, else a list along an axis, else a stepped
// range along an axis; the type's own text when no form fits.
ValueRange readRange(const Json &v, ValueKind kind, const std::string &typeName)
{
    // The constant goes first and yields a single cell without setting an axis. Only a value that
    // the kind's own reader refuses is looked at as a list or a range.
    if (auto constant = trySingle(v, kind)) {
        ValueRange r;
        r.values.push_back(std::move(*constant));
        return r;
    }
    if (auto list = readAxisList(v, kind)) {
        // The form is settled by now, so a bad size fails with its own message and the stepped
        // form is not tried.
        if (list->values.empty() || list->values.size() > kMaxAxisValues)
            settings::fail("An axis list of " + typeName + " must hold 1 to " + std::to_string(kMaxAxisValues) + " values, not " +
                           std::to_string(list->values.size()) + ".");
        return std::move(*list);
    }
    // Dithering types are names with nothing to interpolate between, so they can be varied only
    // through a list.
    if (kind != ValueKind::Dither)
        if (auto range = readAxisRange(v, kind)) {
            if (range->steps > kMaxRangeSteps)
                settings::fail("A range of " + typeName + " may have at most " + std::to_string(kMaxRangeSteps) + " steps, not " +
                               std::to_string(range->steps) + ".");
            // Start and end of different kinds throw here, outside trySingle, so that message
            // reaches the caller instead of the general one below.
            return expand(range->start, range->end, static_cast<std::uint32_t>(range->steps), range->axis, kind);
        }
    settings::fail("data did not match any variant of untagged enum " + typeName);
}

// The remaining top-level entries and which of them a group has taken.
struct Entries
{
    // The pointers lead into the request, which must outlive this object and stay unchanged
    // meanwhile.
    std::vector<std::pair<std::string, const Json *>> items;
    std::set<std::size_t> taken;

    // Takes the entry of `key` when no group took it yet.
    const Json *take(std::string_view key)
    {
        // The key is compared first, so entries passed over are not marked. For an index already
        // taken, insert reports false and the search ends in nullptr.
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].first == key && taken.insert(i).second)
                return items[i].second;
        return nullptr;
    }
};

template <class F>
void optionalKey(Entries &entries, std::string_view key, F &&reader)
{
    // Null counts as absent and leaves the default in place, yet the entry is used up all the
    // same.
    if (const Json *v = entries.take(key); v && !v->is_null())
        reader(*v);
}

template <class F>
void requiredKey(Entries &entries, std::string_view key, F &&reader, std::string &firstMissing)
{
    // Only an absent key is noted as missing; a null is passed to the reader. Noting the name
    // instead of throwing lets the caller read its other keys first.
    const Json *v = entries.take(key);
    if (!v) {
        if (firstMissing.empty())
            firstMissing = key;
        return;
    }
    reader(*v);
}

void readGlobal(Entries &e, Family family, GlobalOptions &g)
{
    using namespace settings;
    // Missing keys are reported after the present ones were read, so a malformed value wins. With
    // engrave_resolution absent and engrave_direction malformed, the error is the one about the
    // direction.
    std::string missing;
    optionalKey(e, "job_name", [&](const Json &v) { g.job_name = read_string(v); });
    optionalKey(e, "autofocus", [&](const Json &v) {
        // Processes fills autofocus through read_autofocus, the other families fill the separate
        // autofocus_on from a plain boolean.
        if (family == Family::Processes) {
            // The text of the request's own autofocus alternatives.
            try {
                g.autofocus = read_autofocus(v);
            } catch (const ReadError &) {
                fail("data did not match any variant of untagged enum AutofocusSerdeTypes");
            }
        }
        else
            g.autofocus_on = read_bool(v);
    });
    if (family != Family::K5) {
        if (const Json *v = e.take("job_alignment")) {
            // The schema admits null here, the reader does not.
            if (v->is_null())
                fail_invalid_type(*v, "struct JobAlignmentOption");
            g.job_alignment = read_job_alignment_option(*v);
        }
    }
    // Required here for these two families. For Processes, engrave_direction stays in the pool and
    // readConstants claims it as an optional constant.
    if (family == Family::Sorvek || family == Family::Legacy) {
        requiredKey(e, "engrave_resolution", [&](const Json &v) { g.engrave_resolution = read_u16(v); }, missing);
        requiredKey(e, "engrave_direction", [&](const Json &v) { g.engrave_direction = read_root_engraving_direction(v); }, missing);
    }
    if (family == Family::Sorvek || family == Family::Processes)
        optionalKey(e, "rotary", [&](const Json &v) { g.rotary = read_rotary_type(v); });
    if (family == Family::Sorvek) {
        requiredKey(e, "vector_grid", [&](const Json &v) { g.vector_grid = read_bool(v); }, missing);
        requiredKey(e, "vector_speed_half", [&](const Json &v) { g.vector_speed_half = read_bool(v); }, missing);
        requiredKey(e, "vector_power_comp", [&](const Json &v) { g.vector_power_comp = read_bool(v); }, missing);
    }
    if (!missing.empty())
        fail_missing_field(missing);
}

void readVariables(Entries &e, Family family, std::map<int, ValueRange> &out)
{
    const auto &options = variable_options(family);
    std::string missing;
    // The position in variable_options becomes the map key, so reordering that table changes the
    // id a setting is stored under.
    for (std::size_t id = 0; id < options.size(); ++id) {
        const VariableOption &o = options[id];
        const Json *v = e.take(o.key);
        // Unlike in requiredKey, null counts as missing here. An optional setting that is absent
        // or null gets no map entry at all.
        if (!v || v->is_null()) {
            if (o.required && missing.empty())
                missing = o.key;
            continue;
        }
        out.emplace(static_cast<int>(id), readRange(*v, o.kind, o.range_type));
    }
    if (!missing.empty())
        settings::fail_missing_field(missing);
}

void readConstants(Entries &e, Family family, ConstantOptions &c)
{
    using namespace settings;
    const bool processes = family == Family::Processes;
    // These two families also take beziers and laser_type, the latter from a different name list
    // for each.
    const bool tagged = processes || family == Family::Sorvek;
    optionalKey(e, "cycles", [&](const Json &v) { c.cycles = read_u16(v); });
    if (processes)
        optionalKey(e, "engrave_direction", [&](const Json &v) { c.engrave_direction = read_root_engraving_direction(v); });
    optionalKey(e, "precision_sync", [&](const Json &v) { c.precision_sync = read_bool(v); });
    optionalKey(e, "unidirectional", [&](const Json &v) { c.unidirectional = read_bool(v); });
    optionalKey(e, "vector_sorting", [&](const Json &v) { c.vector_sorting = read_enum<VectorSorting>(v, kVectorSortingNames, false); });
    if (tagged)
        optionalKey(e, "beziers", [&](const Json &v) { c.beziers = read_bool(v); });
    optionalKey(e, "hatch_type", [&](const Json &v) { c.hatch_type = read_enum<HatchPatternType::Kind>(v, kHatchPatternTypeNames, false); });
    if (tagged)
        optionalKey(e, "laser_type", [&](const Json &v) {
            c.laser_type = processes ? read_enum<LaserType>(v, kLaserTypeNames, false) : read_enum<LaserType>(v, kSorvekLaserTypeNames, false);
        });
    optionalKey(e, "air_assist", [&](const Json &v) { c.air_assist = read_bool(v); });
}

void readGrid(Entries &e, GridElement &g)
{
    std::string missing;
    // Null is no way to leave a length out: it goes to length_to_mm, while a null graphic keeps
    // its default.
    auto length = [&](const char *key, float &out) {
        requiredKey(e, key, [&](const Json &v) { out = settings_value::length_to_mm(v); }, missing);
    };
    length("spacing_x", g.spacing_x);
    length("spacing_y", g.spacing_y);
    length("size_x", g.size_x);
    length("size_y", g.size_y);
    optionalKey(e, "graphic", [&](const Json &v) { g.graphic = settings::read_enum<GeneratorGraphic>(v, kGraphicNames, false); });
    length("grid_margins", g.grid_margins);
    if (!missing.empty())
        settings::fail_missing_field(missing);
}

GeneratorOptions readThrowing(const Json &request, Family family)
{
    if (!request.is_object())
        settings::fail_invalid_type(request, "struct GeneratorOptions");
    GeneratorOptions o;
    o.family = family;
    Entries entries;
    bool haveType = false;
    for (auto it = request.begin(); it != request.end(); ++it) {
        if (it.key() == "process_type") {
            // In the shorter list "vector" is at position 0 and "hatch" at 1; adding 1 gives 1 and
            // 2, their positions in the full list.
            if (family == Family::K5)
                o.process_type = static_cast<GeneratorProcessType>(
                    1 + static_cast<int>(settings::read_enum<GeneratorProcessType>(it.value(), kK5ProcessTypeNames, false)));
            else
                o.process_type = settings::read_enum<GeneratorProcessType>(it.value(), kProcessTypeNames, false);
            haveType = true;
        } else if (it.key() == "gray_value") {
            // Accepted for each family. Since it is read inside this loop, an error in it comes
            // before any from the groups below.
            if (!it.value().is_null())
                o.gray_value = readRange(it.value(), ValueKind::Float, "NumericRange");
        } else {
            entries.items.emplace_back(it.key(), &it.value());
        }
    }
    if (!haveType)
        settings::fail_missing_field("process_type");
    // The order decides which error is reported when several groups have one, and which group gets
    // a key that two of them ask for. Entries that no group claims are ignored.
    readGlobal(entries, family, o.global);
    readVariables(entries, family, o.variables);
    readConstants(entries, family, o.constants);
    readGrid(entries, o.grid);
    return o;
}

} // namespace

talvex::ErrorOr<GeneratorOptions> read_options(const Json &request, Family family)
{
    // Only ReadError becomes a failure result; any other exception passes through to the caller.
    try {
        return readThrowing(request, family);
    } catch (const settings::ReadError &e) {
        return talvex::ErrorOr<GeneratorOptions>::failure(e.text);
    }
}

} // namespace settings_generator
