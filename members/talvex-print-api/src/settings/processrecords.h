// The process records and settings documents of the four generator
// families. Every family has its own records under the same names in its
// namespace (gen_processes, gen_legacy, gen_sorvek, gen_k5); they are built
// here from one set of templates, each family filling in its laser-parameter
// records and its key lists (familylayout.h).
#pragma once

#include "members/talvex-print-api/src/settings/machinecharacteristics.h"
#include "members/talvex-print-api/src/settings/records.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace settings {

enum class ProcessKind : std::uint8_t { Backstop, Engrave, Vector, Hatch };
// "Backstop", "Engrave", "Vector", "Hatch".
std::string_view process_kind_display(ProcessKind kind);

// The graphics a prepared process acts on: the SVG text of the elements its
// filter selected and the origin the preparation computed. The parsed tree
// belongs to the SVG preparation and is kept opaque here.
struct ProcessTree
{
    float origin_x = 0;
    float origin_y = 0;
    std::string svg;
    std::shared_ptr<const void> tree;
    bool operator==(const ProcessTree &o) const { return origin_x == o.origin_x && origin_y == o.origin_y && svg == o.svg; }
};

// The selection of a process: the filter as read, and the process tree once
// the process has been prepared.
struct ProcessGraphics
{
    Filter filter;
    std::optional<ProcessTree> tree;
    bool operator==(const ProcessGraphics &) const = default;
};

// The trees a vector process with a laser side needs for its kerf offset:
// all of its own elements, and those whose laser side is flipped.
struct LaserSideTrees
{
    ProcessTree whole;
    ProcessTree overrides;
    bool operator==(const LaserSideTrees &) const = default;
};

template <class Spf>
struct HatchPatternT
{
    std::string name;
    std::optional<bool> enabled;
    HatchPatternType pattern_type;
    std::uint16_t passes = 0;
    Spf spf;
    bool is_enabled() const { return enabled.value_or(true); }
    bool operator==(const HatchPatternT &) const = default;
};

struct BackstopProcess
{
    std::string name;
    ProcessGraphics filter;
    bool operator==(const BackstopProcess &) const = default;
};

template <class Spf>
struct VectorProcessT
{
    std::string name;
    bool enabled = true;
    ProcessGraphics filter;
    std::uint16_t cycles = 0;
    VectorSorting vector_sorting = VectorSorting::Off;
    std::optional<LaserSideGeneric> laser_side;
    bool beziers = false;
    std::optional<LaserType> laser_type;
    std::optional<float> focus, thickness, offset;
    std::optional<bool> air_assist;
    bool optimize_cycles = true;
    std::optional<ProcessHpglInjection> injection;
    Spf spf;
    std::optional<LaserSideTrees> laser_side_trees; // once prepared, with a laser side
    bool operator==(const VectorProcessT &) const = default;
};

template <class PatternSpf>
struct HatchProcessT
{
    std::string name;
    bool enabled = true;
    ProcessGraphics filter;
    std::uint16_t cycles = 0;
    std::vector<HatchPatternT<PatternSpf>> patterns;
    bool isolate_shapes = false;
    std::optional<LaserType> laser_type;
    std::optional<float> focus, thickness, offset;
    std::optional<bool> air_assist;
    bool optimize_hatch_sort = true;
    std::optional<ProcessHpglInjection> injection;
    bool operator==(const HatchProcessT &) const = default;
};

template <class Spf>
struct EngraveProcessT
{
    std::string name;
    bool enabled = true;
    ProcessGraphics filter;
    std::uint16_t cycles = 0;
    std::uint16_t resolution = 0;
    EngravingDirection engrave_direction = EngravingDirection::Up;
    DitheringType dithering = DitheringType::None;
    std::vector<EngraveOperationGeneric> operations;
    bool precision_sync = false;
    bool unidirectional = false;
    std::optional<LaserType> laser_type;
    std::optional<float> focus, thickness, offset;
    std::optional<bool> air_assist;
    std::optional<ProcessPclInjection> injection;
    Spf spf;
    bool operator==(const EngraveProcessT &) const = default;
};

// The K5 family has no engrave process.
struct NoEngraveProcess
{
    std::string name;
    bool enabled = false;
    bool operator==(const NoEngraveProcess &) const = default;
};

template <class VectorSpf, class EngraveSpf, bool HasEngrave>
struct ProcessGenericT
{
    using Vector = VectorProcessT<VectorSpf>;
    using Hatch = HatchProcessT<VectorSpf>;
    using Engrave = std::conditional_t<HasEngrave, EngraveProcessT<EngraveSpf>, NoEngraveProcess>;
    using Pattern = HatchPatternT<VectorSpf>;

    std::variant<BackstopProcess, Vector, Hatch, Engrave> value;

    ProcessKind kind() const
    {
        switch (value.index()) {
        case 0: return ProcessKind::Backstop;
        case 1: return ProcessKind::Vector;
        case 2: return ProcessKind::Hatch;
        default: return ProcessKind::Engrave;
        }
    }
    const std::string &name() const
    {
        return std::visit([](const auto &p) -> const std::string & { return p.name; }, value);
    }
    // A backstop process is never enabled.
    bool enabled() const
    {
        return std::visit(
            [](const auto &p) {
                if constexpr (std::is_same_v<std::decay_t<decltype(p)>, BackstopProcess>)
                    return false;
                else
                    return p.enabled;
            },
            value);
    }
    bool operator==(const ProcessGenericT &) const = default;
};

template <class Process>
struct SettingsGenericT
{
    using ProcessType = Process;
    std::string job_name;
    std::string firmware_version;                  // processes family
    SvgOrigin svg_origin;
    GenericFontFamilies generic_font_families;
    std::uint16_t copies = 0;
    bool autofocus_on = false;                     // legacy, Sorvek, K5
    Autofocus autofocus;                           // processes family
    std::optional<JobAlignment> job_alignment;     // legacy, Sorvek, processes
    std::uint16_t engrave_resolution = 0;          // legacy, Sorvek
    EngravingDirection engrave_direction = EngravingDirection::Up; // legacy, Sorvek
    RotaryType rotary;                             // Sorvek, processes
    bool vector_grid = false;                      // Sorvek
    bool vector_speed_half = false;                // Sorvek
    bool vector_power_comp = false;                // Sorvek
    std::vector<Process> processes;
    std::optional<JobCommandInjection> injection;
    std::optional<MachineCharacteristics> machine_characteristics; // processes family
    DebugFlagContainer debug;
    bool operator==(const SettingsGenericT &) const = default;
};

// After its checks pass, a family appends the backstop process: named
// "backstop process", taking all graphics.
template <class Settings>
void append_backstop_process(Settings &settings)
{
    BackstopProcess backstop;
    backstop.name = "backstop process";
    settings.processes.push_back(typename Settings::ProcessType{backstop});
}

} // namespace settings
