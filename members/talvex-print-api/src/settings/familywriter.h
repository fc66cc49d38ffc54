// Writers of the settings documents and processes of the four families as
// compact JSON, in the declared order of the family layouts.
#pragma once

#include "members/talvex-print-api/src/settings/familylayout.h"
#include "members/talvex-print-api/src/settings/sharedwriters.h"

namespace settings {

namespace detail {

inline void optionalLength(JsonWriter &w, ProcessField f, const std::optional<float> &v)
{
    if (v) {
        w.key(process_field_key(f));
        write_value_text(w, *v);
    }
}

template <class P>
void writeProcessField(JsonWriter &w, const P &p, ProcessField f)
{
    using F = ProcessField;
    const std::string_view key = process_field_key(f);
    switch (f) {
    case F::Name: w.key(key); w.string(p.name); return;
    case F::Enabled: w.key(key); w.boolean(p.enabled); return;
    case F::Filter: w.key(key); write_process_graphics(w, p.filter); return;
    case F::Cycles: w.key(key); w.integer(p.cycles); return;
    case F::LaserType:
        if (p.laser_type) {
            w.key(key);
            w.string(kLaserTypeNames[static_cast<int>(*p.laser_type)]);
        }
        return;
    case F::Focus: optionalLength(w, f, p.focus); return;
    case F::Thickness: optionalLength(w, f, p.thickness); return;
    case F::Offset: optionalLength(w, f, p.offset); return;
    case F::AirAssist:
        if (p.air_assist) {
            w.key(key);
            w.boolean(*p.air_assist);
        }
        return;
    case F::Injection:
        if (p.injection) {
            w.key(key);
            write_injection(w, *p.injection);
        }
        return;
    default: break;
    }
    if constexpr (requires { p.spf; }) {
        if (f == F::Spf) {
            write_spf_fields(w, p.spf);
            return;
        }
    }
    if constexpr (requires { p.vector_sorting; }) {
        switch (f) {
        case F::VectorSorting: w.key(key); w.string(kVectorSortingNames[static_cast<int>(p.vector_sorting)]); return;
        case F::LaserSide:
            if (p.laser_side) {
                w.key(key);
                write_laser_side(w, *p.laser_side, p.laser_side_trees);
            }
            return;
        case F::Beziers: w.key(key); w.boolean(p.beziers); return;
        case F::OptimizeCycles: w.key(key); w.boolean(p.optimize_cycles); return;
        default: break;
        }
    }
    if constexpr (requires { p.isolate_shapes; }) {
        switch (f) {
        case F::Patterns:
            w.key(key);
            w.begin_array();
            for (const auto &pattern : p.patterns) {
                w.begin_object();
                w.key("name");
                w.string(pattern.name);
                if (pattern.enabled) {
                    w.key("enabled");
                    w.boolean(*pattern.enabled);
                }
                w.key("pattern_type");
                write_hatch_pattern_type(w, pattern.pattern_type);
                write_spf_fields(w, pattern.spf);
                w.key("passes");
                w.integer(pattern.passes);
                w.end_object();
            }
            w.end_array();
            return;
        case F::IsolateShapes: w.key(key); w.boolean(p.isolate_shapes); return;
        case F::OptimizeHatchSort: w.key(key); w.boolean(p.optimize_hatch_sort); return;
        default: break;
        }
    }
    if constexpr (requires { p.dithering; }) {
        switch (f) {
        case F::Resolution: w.key(key); w.integer(p.resolution); return;
        case F::EngraveDirection: w.key(key); w.string(kEngravingDirectionNames[static_cast<int>(p.engrave_direction)]); return;
        case F::Dithering: w.key(key); w.string(kDitheringTypeNames[static_cast<int>(p.dithering)]); return;
        case F::Operations:
            if (!p.operations.empty()) {
                w.key(key);
                w.begin_array();
                for (const auto &op : p.operations)
                    write_engrave_operation(w, op);
                w.end_array();
            }
            return;
        case F::PrecisionSync: w.key(key); w.boolean(p.precision_sync); return;
        case F::Unidirectional: w.key(key); w.boolean(p.unidirectional); return;
        default: break;
        }
    }
}

} // namespace detail

template <class Process>
void write_process(JsonWriter &w, const Process &process, const FamilyLayout &layout)
{
    w.begin_object();
    w.key("_of");
    std::visit(
        [&](const auto &p) {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, BackstopProcess>) {
                w.string("backstop_process");
                w.key("name");
                w.string(p.name);
                w.key("filter");
                write_process_graphics(w, p.filter);
            } else if constexpr (std::is_same_v<T, NoEngraveProcess>) {
                w.string("engrave_process");
            } else {
                const std::vector<ProcessField> *fields = nullptr;
                if constexpr (requires { p.vector_sorting; }) {
                    w.string("vector_process");
                    fields = &layout.vector;
                } else if constexpr (requires { p.isolate_shapes; }) {
                    w.string("hatch_process");
                    fields = &layout.hatch;
                } else {
                    w.string("engrave_process");
                    fields = &layout.engrave;
                }
                for (ProcessField f : *fields)
                    detail::writeProcessField(w, p, f);
            }
        },
        process.value);
    w.end_object();
}

template <class Settings>
std::string write_settings(const Settings &s, const FamilyLayout &layout)
{
    JsonWriter w;
    w.begin_object();
    for (RootField f : layout.root) {
        const std::string_view key = root_field_key(f);
        switch (f) {
        case RootField::JobName: w.key(key); w.string(s.job_name); break;
        case RootField::FirmwareVersion: w.key(key); w.string(s.firmware_version); break;
        case RootField::SvgOrigin: w.key(key); write_svg_origin(w, s.svg_origin); break;
        case RootField::GenericFontFamilies: w.key(key); write_generic_font_families(w, s.generic_font_families); break;
        case RootField::Copies: w.key(key); w.integer(s.copies); break;
        case RootField::Autofocus:
            w.key(key);
            if (layout.family == Family::Processes)
                write_autofocus(w, s.autofocus);
            else
                w.boolean(s.autofocus_on);
            break;
        case RootField::JobAlignment:
            if (s.job_alignment) {
                w.key(key);
                write_job_alignment_option(w, s.job_alignment);
            }
            break;
        case RootField::EngraveResolution: w.key(key); w.integer(s.engrave_resolution); break;
        case RootField::EngraveDirection: w.key(key); w.string(kEngravingDirectionNames[static_cast<int>(s.engrave_direction)]); break;
        case RootField::Rotary: w.key(key); write_rotary_type(w, s.rotary); break;
        case RootField::VectorGrid: w.key(key); w.boolean(s.vector_grid); break;
        case RootField::VectorSpeedHalf: w.key(key); w.boolean(s.vector_speed_half); break;
        case RootField::VectorPowerComp: w.key(key); w.boolean(s.vector_power_comp); break;
        case RootField::Processes:
            w.key(key);
            w.begin_array();
            for (const auto &p : s.processes)
                write_process(w, p, layout);
            w.end_array();
            break;
        case RootField::Injection:
            if (s.injection) {
                w.key(key);
                write_job_command_injection(w, *s.injection);
            }
            break;
        case RootField::MachineCharacteristics:
            if (s.machine_characteristics) {
                w.key(key);
                write_machine_characteristics(w, *s.machine_characteristics);
            }
            break;
        case RootField::Debug: w.key(key); write_debug_flag_container(w, s.debug); break;
        }
    }
    w.end_object();
    return w.take();
}

} // namespace settings
