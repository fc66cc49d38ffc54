// Readers of the settings documents and process lists of the four families,
// written once over the family layouts (familylayout.h).
#pragma once

#include "members/talvex-print-api/src/settings/familylayout.h"
#include "members/talvex-print-api/src/settings/machinecharacteristics.h"
#include "members/talvex-print-api/src/settings/settingsvalue.h"
#include "members/talvex-print-api/src/settings/sharedreaders.h"
#include "members/talvex-print-api/src/settings/spfreaders.h"

namespace settings {

namespace detail {

// Stores one JSON value in the member that belongs to the field. The first switch is compiled for
// every record type, so each needs members such as focus and thickness even if its family lists
// only one of them. A field that no switch handles is ignored without an error; Patterns is one,
// and readHatchProcess takes it before calling here.
template <class P>
void setProcessField(P &p, ProcessField f, const Json &v, const FamilyLayout &layout)
{
    using F = ProcessField;
    switch (f) {
    case F::Name: p.name = read_string(v); return;
    case F::Enabled: p.enabled = read_bool(v); return;
    case F::Filter: p.filter.filter = read_filter(v); return;
    case F::Cycles: p.cycles = read_u16(v); return;
    case F::LaserType: p.laser_type = read_optional_laser_type(v, layout.sorvekLaserTypes); return;
    case F::Focus: p.focus = settings_value::deserialize_optional_length(v); return;
    case F::Thickness: p.thickness = settings_value::deserialize_optional_length(v); return;
    case F::Offset: p.offset = settings_value::deserialize_optional_length(v); return;
    case F::AirAssist: p.air_assist = read_optional_bool(v); return;
    default: break;
    }
    // The record kind is told by a member it has: vector_sorting for vector, isolate_shapes for
    // hatch, dithering for engrave. The test is made at compile time, since the assignments inside
    // would not compile for the other kinds. Renaming one of these members would drop its whole
    // block silently.
    if constexpr (requires { p.vector_sorting; }) {
        switch (f) {
        case F::VectorSorting: p.vector_sorting = read_enum<VectorSorting>(v, kVectorSortingNames, true); return;
        case F::LaserSide: p.laser_side = read_optional(v, read_laser_side); return;
        case F::Beziers: p.beziers = read_bool(v); return;
        case F::OptimizeCycles: p.optimize_cycles = read_bool(v); return;
        case F::Injection: p.injection = read_optional(v, read_process_hpgl_injection); return;
        default: break;
        }
    }
    if constexpr (requires { p.isolate_shapes; }) {
        switch (f) {
        case F::IsolateShapes: p.isolate_shapes = read_bool(v); return;
        case F::OptimizeHatchSort: p.optimize_hatch_sort = read_bool(v); return;
        case F::Injection: p.injection = read_optional(v, read_process_hpgl_injection); return;
        default: break;
        }
    }
    if constexpr (requires { p.dithering; }) {
        switch (f) {
        case F::Resolution: p.resolution = read_u16(v); return;
        case F::EngraveDirection: p.engrave_direction = read_enum<EngravingDirection>(v, kEngravingDirectionNames, true); return;
        case F::Dithering: p.dithering = read_enum<DitheringType>(v, kDitheringTypeNames, true); return;
        case F::Operations: p.operations = read_engrave_operations(v); return;
        case F::PrecisionSync: p.precision_sync = read_bool(v); return;
        case F::Unidirectional: p.unidirectional = read_bool(v); return;
        // Engrave processes take a PCL injection and the other two kinds an HPGL one, which is why
        // Injection is handled in each block and not in the shared switch.
        case F::Injection: p.injection = read_optional(v, read_process_pcl_injection); return;
        default: break;
        }
    }
}

template <class Pattern>
Pattern readHatchPattern(const Json &v)
{
    // The case numbers below are positions in this list, with passes at 3 as the default case, so
    // a key added or moved here needs the switch changed too.
    static const RecordShape shape{"struct HatchPattern",
                                 {{"name", Presence::Required},
                                  {"enabled", Presence::Defaulted},
                                  {"pattern_type", Presence::Required},
                                  {"passes", Presence::Required}}};
    Pattern p;
    KeptEntries kept;
    read_record_keeping(v, shape, [&](std::size_t i, const Json &x) {
        switch (i) {
        case 0: p.name = read_string(x); break;
        case 1: p.enabled = read_optional_bool(x); break;
        case 2: p.pattern_type = read_hatch_pattern_type(x); break;
        default: p.passes = read_u16(x); break;
        }
    }, kept);
    // The laser parameters stand beside the pattern's own keys. Entries that the shape does not
    // name end up in kept, so this has to run after the record has been read.
    read_spf(kept, p.spf);
    return p;
}

// A process record whose laser parameters stand beside its own keys.
template <class P>
P readMergedProcess(const RecordView &rest, const FamilyLayout &layout, const std::vector<ProcessField> &fields, const char *name)
{
    const RecordShape shape = layout.recordShape(fields, name);
    // Same fields in the same order as the shape, again without Spf, so that position i of the
    // shape is own[i]. Indexing fields directly would be off by one after Spf.
    std::vector<ProcessField> own;
    for (ProcessField f : fields)
        if (f != ProcessField::Spf)
            own.push_back(f);
    P p;
    KeptEntries kept;
    read_record_keeping(rest, shape, [&](std::size_t i, const Json &x) { setProcessField(p, own[i], x, layout); }, kept);
    read_spf(kept, p.spf);
    return p;
}

// Reads no laser parameters at this level, as each pattern carries its own; hence read_record
// without kept entries.
template <class H>
H readHatchProcess(const RecordView &rest, const FamilyLayout &layout)
{
    const RecordShape shape = layout.recordShape(layout.hatch, "HatchProcessGeneric");
    H p;
    read_record(rest, Path::Buffered, shape, [&](std::size_t i, const Json &x) {
        // Shape positions can index layout.hatch directly only because no hatch list contains Spf.
        const ProcessField f = layout.hatch[i];
        if (f == ProcessField::Patterns)
            p.patterns = read_list<typename decltype(p.patterns)::value_type>(x, [](const Json &e) {
                return readHatchPattern<typename decltype(p.patterns)::value_type>(e);
            });
        else
            setProcessField(p, f, x, layout);
    });
    return p;
}

} // namespace detail

// One element of "processes": a tagged process record.
template <class Process>
Process read_process(const Json &v, const FamilyLayout &layout)
{
    // An array is let through as well as an object; other JSON values are refused here, before the
    // tag is looked for.
    if (!v.is_object() && !v.is_array())
        fail_invalid_type(v, "internally tagged enum ProcessGeneric");
    const TagSpec shape{"ProcessGeneric", layout.processTags};
    SplitTag split = split_tag(v, Path::Tree, shape);
    Process out;
    // split.variant is the position of the tag in processTags, which tagKinds turns into a kind,
    // so the same case serves families that declare their tags in different orders.
    switch (layout.tagKinds[split.variant]) {
    case ProcessKind::Vector:
        out.value = detail::readMergedProcess<typename Process::Vector>(split.rest, layout, layout.vector, "VectorProcessGeneric");
        break;
    case ProcessKind::Hatch:
        out.value = detail::readHatchProcess<typename Process::Hatch>(split.rest, layout);
        break;
    case ProcessKind::Engrave:
        // With NoEngraveProcess as the engrave type the call is not compiled at all, and out would
        // keep its default value.
        if constexpr (!std::is_same_v<typename Process::Engrave, NoEngraveProcess>)
            out.value = detail::readMergedProcess<typename Process::Engrave>(split.rest, layout, layout.engrave, "EngraveProcessGeneric");
        break;
    default:
        break;
    }
    return out;
}

// Shared by whole documents and by FamilyDocument::read_processes; the layout is passed on
// unchanged to each element.
template <class Process>
std::vector<Process> read_process_list_throwing(const Json &v, const FamilyLayout &layout)
{
    return read_list<Process>(v, [&](const Json &e) { return read_process<Process>(e, layout); });
}

// One switch serves all families, so every Settings type has to have all the members named in it,
// including those its layout never lists. A member whose field is not in layout.root keeps the
// value Settings gives it.
template <class Settings>
Settings read_settings_throwing(const Json &v, const FamilyLayout &layout)
{
    using Process = typename Settings::ProcessType;
    // rootShape keeps every root field in order, so the position i handed to the callback is also
    // the position in layout.root.
    const RecordShape shape = layout.rootShape();
    Settings s;
    read_record(v, Path::Tree, shape, [&](std::size_t i, const Json &x) {
        switch (layout.root[i]) {
        case RootField::JobName: s.job_name = read_string(x); break;
        case RootField::FirmwareVersion: s.firmware_version = read_string(x); break;
        case RootField::SvgOrigin: s.svg_origin = read_svg_origin(x); break;
        case RootField::GenericFontFamilies: s.generic_font_families = read_generic_font_families(x); break;
        case RootField::Copies: s.copies = read_u16(x); break;
        case RootField::Autofocus:
            // The same key has two forms: the Processes family reads a structured value into
            // autofocus, the others a plain bool into autofocus_on. Code that uses the settings
            // has to look at the member that fits the family.
            if (layout.family == Family::Processes)
                s.autofocus = read_autofocus(x);
            else
                s.autofocus_on = read_bool(x);
            break;
        case RootField::JobAlignment: s.job_alignment = read_job_alignment_option(x); break;
        case RootField::EngraveResolution: s.engrave_resolution = read_u16(x); break;
        case RootField::EngraveDirection: s.engrave_direction = read_root_engraving_direction(x); break;
        case RootField::Rotary: s.rotary = read_rotary_type(x); break;
        case RootField::VectorGrid: s.vector_grid = read_bool(x); break;
        case RootField::VectorSpeedHalf: s.vector_speed_half = read_bool(x); break;
        case RootField::VectorPowerComp: s.vector_power_comp = read_bool(x); break;
        case RootField::Processes: s.processes = read_process_list_throwing<Process>(x, layout); break;
        case RootField::Injection: s.injection = read_optional(x, read_job_command_injection); break;
        case RootField::MachineCharacteristics: s.machine_characteristics = read_optional(x, read_machine_characteristics); break;
        case RootField::Debug: s.debug = read_debug_flag_container(x); break;
        }
    });
    return s;
}

} // namespace settings
