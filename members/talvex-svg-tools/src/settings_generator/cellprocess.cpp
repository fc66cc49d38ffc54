/*
 * Turns one grid cell plus the request's constant options into a process record of the chosen
 * machine family. The four public functions differ only in the record type they name; each runs
 * the same template, which picks the process type, looks values up in the cell by the family's
 * setting identifiers and copies them into the record. A missing required value is thrown deep
 * inside as a text and becomes a failure result at a single place, so the first check that fails
 * decides the message. The order of the checks is therefore part of the behaviour.
 */
#include "members/talvex-svg-tools/src/settings_generator/cellprocess.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace settings_generator {

namespace {

using settings::HatchPatternType;

// Carries the complete user-facing sentence from the failed check up to guardedProcess, which
// catches this type and no other.
struct MissingSetting
{
    std::string text;
};

// Yields null for a negative key, an absent setting, and also a setting held as another type, so
// asking with the wrong T looks just like a missing value. The pointer refers into the cell's own
// map and lives no longer than that entry.
template <class T>
const T *lookup(const GridCell &cell, int key)
{
    if (key < 0)
        return nullptr;
    auto it = cell.settings.find(key);
    if (it == cell.settings.end())
        return nullptr;
    return std::get_if<T>(&it->second);
}

// Gives a cell value that must be present. With the words "Vector" and "speed" the refusal reads
// "Vector process requires the speed setting."
template <class T>
const T &need(const GridCell &cell, int key, const char *processWord, const char *setting)
{
    if (const T *v = lookup<T>(cell, key))
        return *v;
    throw MissingSetting{std::string(processWord) + " process requires the " + setting + " setting."};
}

// The same check and wording as need, for values that come from the constant options and are equal
// in every cell.
template <class T>
T needConst(const std::optional<T> &value, const char *processWord, const char *setting)
{
    if (!value)
        throw MissingSetting{std::string(processWord) + " process requires the " + setting + " setting."};
    return *value;
}

// For settings a process can do without: absence leaves the record's member empty and is not
// refused.
template <class T>
std::optional<T> optionalValue(const GridCell &cell, int key)
{
    if (const T *v = lookup<T>(cell, key))
        return *v;
    return std::nullopt;
}

// A legacy request gives its frequencies as whole percentages of the range
// its machines run, 10 to 5000 Hz, while the family's processes hold them in
// hertz: the whole tens that the machines run for that percentage.
std::uint16_t legacyHertz(std::uint16_t percent)
{
    // Maps 1..100 linearly onto 10..5000 and rounds to tens: 1 gives 10, 100 gives 5000, and 50
    // gives 2479.8, rounded to 2480. A percentage of 0 works out at -40, which the clamp below
    // lifts to 0 before the unsigned cast.
    const double hertz = std::round(((percent - 1.0) / 99.0 * 4990.0 + 10.0) / 10.0) * 10.0;
    return static_cast<std::uint16_t>(std::clamp(hertz, 0.0, 65535.0));
}

// Marks the two parameter types whose frequency goes through legacyHertz; other types keep the
// number as requested.
template <class Spf>
constexpr bool kLegacySpf = std::is_same_v<Spf, settings::SpfLegacyVector> || std::is_same_v<Spf, settings::SpfLegacyEngrave>;

// Laser parameters of a vector process or hatch pattern of a family.
template <class Spf>
Spf vectorSpf(const GridCell &cell, const FamilyKeys &k, const char *word)
{
    // The branch is chosen at compile time by the parameter type, because the families store the
    // same setting as different types. Each T asked for here has to be the type the cell holds for
    // that key, or lookup reports the setting as missing.
    Spf spf;
    if constexpr (std::is_same_v<Spf, settings::SpfwK5>) {
        spf.speed = need<float>(cell, k.speed, word, "speed");
        spf.power = need<std::uint16_t>(cell, k.power, word, "power");
        spf.frequency = need<float>(cell, k.frequency, word, "frequency");
        // Waveform is the one parameter here that may be absent; speed, power and frequency are
        // refused in that order.
        spf.waveform = optionalValue<std::uint16_t>(cell, k.waveform);
    } else if constexpr (std::is_same_v<Spf, settings::SpfwProcessesVector>) {
        spf.speed = need<settings::SpeedDecimalPercentOrAbsolute>(cell, k.speed, word, "speed");
        spf.power = need<float>(cell, k.power, word, "power");
        spf.frequency = need<settings::FrequencyDecimalPercentOrAbsolute>(cell, k.frequency, word, "frequency");
        spf.waveform = optionalValue<settings::WaveformIndexOrAbsolute>(cell, k.waveform);
    } else {
        spf.speed = need<std::uint16_t>(cell, k.speed, word, "speed");
        spf.power = need<std::uint16_t>(cell, k.power, word, "power");
        spf.frequency = need<std::uint16_t>(cell, k.frequency, word, "frequency");
        // Must follow the assignment above, since it replaces the percentage just read with its
        // value in hertz.
        if constexpr (kLegacySpf<Spf>)
            spf.frequency = legacyHertz(spf.frequency);
    }
    return spf;
}

// Unlike vectorSpf, frequency is optional here, so an engrave request may omit it.
template <class Spf>
Spf engraveSpf(const GridCell &cell, const FamilyKeys &k)
{
    Spf spf;
    if constexpr (std::is_same_v<Spf, settings::SpfwProcessesEngrave>) {
        spf.speed = need<settings::SpeedDecimalPercentOrAbsolute>(cell, k.speed, "Engrave", "speed");
        spf.power = need<float>(cell, k.power, "Engrave", "power");
        spf.frequency = optionalValue<settings::FrequencyDecimalPercentOrAbsolute>(cell, k.frequency);
        spf.waveform = optionalValue<settings::WaveformIndexOrAbsolute>(cell, k.waveform);
    } else {
        spf.speed = need<std::uint16_t>(cell, k.speed, "Engrave", "speed");
        spf.power = need<std::uint16_t>(cell, k.power, "Engrave", "power");
        spf.frequency = optionalValue<std::uint16_t>(cell, k.frequency);
        // The conversion runs only on a frequency that was given; an absent one stays absent and
        // does not become a number.
        if constexpr (kLegacySpf<Spf>)
            if (spf.frequency)
                spf.frequency = legacyHertz(*spf.frequency);
    }
    return spf;
}

// The family's word as it appears in the hatch refusal texts; legacy is whatever the other cases
// leave.
const char *familyWord(Family f)
{
    switch (f) {
    case Family::Processes: return "processes";
    case Family::K5: return "k5";
    case Family::Sorvek: return "sorvek";
    default: return "legacy";
    }
}

// Optional members every process kind shares.
template <class P>
void commonOptional(P &p, const GridCell &cell, const GeneratorOptions &o, const FamilyKeys &k)
{
    // This is a run-time test, so the laser_type member has to exist in the record of every family
    // even though only these two fill it.
    const bool tagged = o.family == Family::Processes || o.family == Family::Sorvek;
    if (tagged)
        p.laser_type = o.constants.laser_type;
    p.air_assist = o.constants.air_assist;
    // A family without the setting has key -1, which lookup answers with null: focus stays empty
    // for Processes, thickness for K5, Sorvek and Legacy.
    p.focus = optionalValue<float>(cell, k.focus);
    p.thickness = optionalValue<float>(cell, k.thickness);
}

// Name, enabled, filter and the cycles every process kind needs first.
template <class P>
void startProcess(P &p, const std::string &name, settings::Filter filter, const ConstantOptions &c, const char *word)
{
    p.name = name;
    p.enabled = true;
    p.filter.filter = std::move(filter);
    // Checked before any cell value, so a request lacking both cycles and speed is told about
    // cycles.
    p.cycles = needConst(c.cycles, word, "cycles");
}

// The key table follows o.family while the record type follows the template argument, so the two
// must name the same family. Otherwise the identifiers would point at other settings.
template <class Process>
Process buildProcess(const GridCell &cell, const GeneratorOptions &o, settings::Filter filter)
{
    const FamilyKeys &k = family_keys(o.family);
    const ConstantOptions &c = o.constants;
    // The spreadsheet-style name, such as "C1", labels the process, while the filter matches the
    // artwork by the other form, "2-0".
    const std::string name = cell_name(cell.column, cell.row);
    const bool processes = o.family == Family::Processes;
    using Vector = typename Process::Vector;
    using Hatch = typename Process::Hatch;
    using Engrave = typename Process::Engrave;

    switch (o.process_type) {
    case GeneratorProcessType::Vector: {
        Vector p;
        startProcess(p, name, std::move(filter), c, "Vector");
        p.spf = vectorSpf<decltype(p.spf)>(cell, k, "Vector");
        p.vector_sorting = needConst(c.vector_sorting, "Vector", "vector sorting");
        // Beziers are demanded from these two families only. The test is made at run time, so each
        // family's Vector record needs the member.
        if (o.family == Family::Processes || o.family == Family::Sorvek)
            p.beziers = needConst(c.beziers, "Vector", "enable vector bezier");
        p.optimize_cycles = true;
        commonOptional(p, cell, o, k);
        return Process{std::move(p)};
    }
    case GeneratorProcessType::Hatch: {
        Hatch p;
        startProcess(p, name, std::move(filter), c, "Hatch");
        // Read before the pattern is filled, because the kind decides whether spacing and angle
        // are needed at all.
        const HatchPatternType::Kind kind = needConst(c.hatch_type, "Hatch", "hatch type");
        typename Process::Pattern pattern;
        pattern.name = name;
        pattern.enabled = true;
        pattern.pattern_type.kind = kind;
        // An outline pattern has no need of spacing or angle: they are not demanded, and are
        // ignored if the request gives them.
        if (kind != HatchPatternType::Kind::Outline) {
            const char *patternText = kind == HatchPatternType::Kind::Sweep            ? "sweep"
                                      : kind == HatchPatternType::Kind::SweepConnected ? "connected sweep"
                                                                                       : "unidirectional";
            // These two refusals name the family and pattern, so need cannot word them. Example:
            // "Hatch k5 with sweep pattern requires the hatch spacing setting."
            const std::string prefix = std::string("Hatch ") + familyWord(o.family) + " with " + patternText +
                                       " pattern requires the hatch ";
            const float *spacing = lookup<float>(cell, k.hatch_spacing);
            if (!spacing)
                throw MissingSetting{prefix + "spacing setting."};
            const float *angle = lookup<float>(cell, k.hatch_angle);
            if (!angle)
                throw MissingSetting{prefix + "angle setting."};
            pattern.pattern_type.spacing = *spacing;
            pattern.pattern_type.angle = *angle;
        }
        // The laser parameters belong to the pattern, not to the hatch process around it. They are
        // checked after spacing and angle and before the passes.
        pattern.spf = vectorSpf<decltype(pattern.spf)>(cell, k, "Hatch");
        pattern.passes = need<std::uint16_t>(cell, k.hatch_passes, "Hatch", "hatch passes");
        // A hatch process built here holds exactly one pattern, which carries the cell's name too.
        p.patterns.push_back(std::move(pattern));
        p.isolate_shapes = true;
        p.optimize_hatch_sort = true;
        commonOptional(p, cell, o, k);
        return Process{std::move(p)};
    }
    case GeneratorProcessType::Engrave:
        // Compiled only for a family whose Engrave record has a dithering member. For the others
        // the block is dropped and control goes through the break to the refusal at the end.
        if constexpr (requires(Engrave e) { e.dithering; }) {
            Engrave p;
            startProcess(p, name, std::move(filter), c, "Engrave");
            // Resolution, direction and the unidirectional flag are set per process for the
            // Processes family alone; for other families they are neither demanded nor copied.
            if (processes) {
                p.resolution = need<std::uint16_t>(cell, k.resolution, "Engrave", "resolution");
                p.engrave_direction = needConst(c.engrave_direction, "Engrave", "engrave direction");
            }
            p.dithering = need<settings::DitheringType>(cell, k.dithering, "Engrave", "dithering");
            p.spf = engraveSpf<decltype(p.spf)>(cell, k);
            p.precision_sync = needConst(c.precision_sync, "Engrave", "precision sync");
            if (processes)
                p.unidirectional = needConst(c.unidirectional, "Engrave", "unidirectional");
            commonOptional(p, cell, o, k);
            return Process{std::move(p)};
        }
        break;
    }
    // Reached when the family's record has no dithering member, or when process_type holds none of
    // the three listed values.
    throw MissingSetting{"The machine family has no engrave process."};
}

template <class Process>
talvex::ErrorOr<Process> guardedProcess(const GridCell &cell, const GeneratorOptions &o, settings::Filter filter)
{
    // The exception is an early exit kept inside this file: callers get a failure result for a
    // missing setting. Other exceptions pass through.
    try {
        return buildProcess<Process>(cell, o, std::move(filter));
    } catch (const MissingSetting &m) {
        return talvex::ErrorOr<Process>::failure(m.text);
    }
}

} // namespace

// Uses cell_id so that the filter's text equals the id of the cell's path in the artwork, for
// example "2-0" for the third column of the first row. A change to that format has to reach both
// sides.
settings::Filter cell_filter(const GridCell &cell)
{
    settings::Filter f;
    f.kind = settings::Filter::Kind::Attribute;
    f.attributes.push_back(settings::AttributeFilter{cell_id(cell.column, cell.row), settings::AttributeType::All});
    return f;
}

// The options must be of the Sorvek family, as the setting identifiers are taken from
// options.family.
talvex::ErrorOr<gen_sorvek::ProcessGeneric> element_process_sorvek(const GridCell &cell, const GeneratorOptions &o, settings::Filter f)
{
    return guardedProcess<gen_sorvek::ProcessGeneric>(cell, o, std::move(f));
}
// Legacy uses the Sorvek identifiers, but its texts say "legacy" and it needs no beziers setting.
talvex::ErrorOr<gen_legacy::ProcessGeneric> element_process_legacy(const GridCell &cell, const GeneratorOptions &o, settings::Filter f)
{
    return guardedProcess<gen_legacy::ProcessGeneric>(cell, o, std::move(f));
}
// K5 reads speed and frequency as floats and power as a whole number, matching the value kinds in
// its option table.
talvex::ErrorOr<gen_k5::ProcessGeneric> element_process_k5(const GridCell &cell, const GeneratorOptions &o, settings::Filter f)
{
    return guardedProcess<gen_k5::ProcessGeneric>(cell, o, std::move(f));
}
// This family's speed, frequency and waveform carry a tag telling percent or index from absolute,
// and the tagged value is copied unchanged.
talvex::ErrorOr<gen_processes::ProcessGeneric> element_process_processes(const GridCell &cell, const GeneratorOptions &o, settings::Filter f)
{
    return guardedProcess<gen_processes::ProcessGeneric>(cell, o, std::move(f));
}

} // namespace settings_generator
