/*
 * Describes the four document families as data, so that one set of templates can serve them. The
 * key tables and presence functions hold what is the same in every family, while the make
 * functions choose which fields a family has and in what order. FamilyLayout::of hands out the
 * finished layouts, and recordShape and rootShape join a field list with its keys and presence
 * into the shape the readers match JSON against. Positions tie these parts together, so enums,
 * tables and lists have to stay in step.
 */
#include "members/talvex-print-api/src/settings/familylayout.h"

namespace settings {

std::string_view process_field_key(ProcessField f)
{
    // Indexed by the enum value, so the order has to follow ProcessField: LaserType is 7 and picks
    // "laser_type". A field inserted in the enum but not here would shift the keys of those after
    // it. The last entry only fills the place of Spf, which recordShape leaves out.
    static constexpr std::string_view keys[] = {
        "name", "enabled", "filter", "cycles", "vector_sorting", "laser_side", "beziers", "laser_type", "focus",
        "thickness", "offset", "air_assist", "optimize_cycles", "injection", "patterns", "isolate_shapes",
        "optimize_hatch_sort", "resolution", "engrave_direction", "dithering", "operations", "precision_sync",
        "unidirectional", ""};
    return keys[static_cast<int>(f)];
}

Presence process_field_presence(ProcessField f)
{
    switch (f) {
    case ProcessField::Name:
    case ProcessField::Filter:
    case ProcessField::Cycles:
    case ProcessField::VectorSorting:
    case ProcessField::Beziers:
    case ProcessField::Patterns:
    case ProcessField::IsolateShapes:
    case ProcessField::Resolution:
    case ProcessField::EngraveDirection:
    case ProcessField::Dithering:
    case ProcessField::PrecisionSync:
    case ProcessField::Unidirectional:
        return Presence::Required;
    case ProcessField::LaserSide:
        return Presence::Optional;
    // A field added without a case of its own lands here, whereas root_field_presence makes such a
    // field Required.
    default:
        return Presence::Defaulted;
    }
}

std::string_view root_field_key(RootField f)
{
    // In RootField order, from JobName at 0 to Debug at 16; a new field has to go in at the same
    // place in both.
    static constexpr std::string_view keys[] = {
        "job_name", "firmware_version", "svg_origin", "generic_font_families", "copies", "autofocus",
        "job_alignment", "engrave_resolution", "engrave_direction", "rotary", "vector_grid",
        "vector_speed_half", "vector_power_comp", "processes", "injection", "machine_characteristics", "debug"};
    return keys[static_cast<int>(f)];
}

Presence root_field_presence(RootField f)
{
    switch (f) {
    case RootField::SvgOrigin:
    case RootField::GenericFontFamilies:
    case RootField::JobAlignment:
    case RootField::Rotary:
    case RootField::Injection:
    case RootField::MachineCharacteristics:
    case RootField::Debug:
        return Presence::Defaulted;
    default:
        return Presence::Required;
    }
}

namespace {
using P = ProcessField;
using R = RootField;

FamilyLayout makeProcesses()
{
    FamilyLayout l;
    l.family = Family::Processes;
    // Parallel to tagKinds: read_process takes the position of the matched tag and looks up the
    // kind there, so a reorder has to touch both. "hatch_process" is 1 here but 2 in the legacy
    // layout, and gives Hatch in both.
    l.processTags = {"vector_process", "hatch_process", "engrave_process"};
    l.tagKinds = {ProcessKind::Vector, ProcessKind::Hatch, ProcessKind::Engrave};
    l.vector = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Spf, P::VectorSorting, P::LaserSide, P::Beziers,
                P::LaserType, P::Thickness, P::Offset, P::AirAssist, P::OptimizeCycles, P::Injection};
    l.hatch = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Patterns, P::IsolateShapes, P::LaserType,
               P::Thickness, P::Offset, P::AirAssist, P::OptimizeHatchSort, P::Injection};
    // Resolution and direction belong to each engrave process in this family; the legacy and
    // Sorvek layouts list them at the root instead.
    l.engrave = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Resolution, P::EngraveDirection, P::Dithering,
                 P::Operations, P::Spf, P::PrecisionSync, P::Unidirectional, P::LaserType, P::Thickness,
                 P::Offset, P::AirAssist, P::Injection};
    l.root = {R::JobName, R::FirmwareVersion, R::SvgOrigin, R::GenericFontFamilies, R::Copies, R::Autofocus,
              R::JobAlignment, R::Rotary, R::Processes, R::Injection, R::MachineCharacteristics, R::Debug};
    return l;
}

FamilyLayout makeLegacy()
{
    FamilyLayout l;
    l.family = Family::Legacy;
    l.processTags = {"engrave_process", "vector_process", "hatch_process"};
    l.tagKinds = {ProcessKind::Engrave, ProcessKind::Vector, ProcessKind::Hatch};
    l.vector = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Spf, P::VectorSorting, P::LaserSide, P::Focus,
                P::AirAssist, P::OptimizeCycles, P::Injection};
    l.hatch = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Patterns, P::IsolateShapes, P::Focus, P::AirAssist,
               P::OptimizeHatchSort, P::Injection};
    l.engrave = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Dithering, P::Operations, P::Spf,
                 P::PrecisionSync, P::Focus, P::AirAssist, P::Injection};
    l.root = {R::JobName, R::SvgOrigin, R::GenericFontFamilies, R::Copies, R::Autofocus, R::JobAlignment,
              R::EngraveResolution, R::EngraveDirection, R::Processes, R::Injection, R::Debug};
    return l;
}

FamilyLayout makeSorvek()
{
    FamilyLayout l;
    l.family = Family::Sorvek;
    l.processTags = {"engrave_process", "vector_process", "hatch_process"};
    l.tagKinds = {ProcessKind::Engrave, ProcessKind::Vector, ProcessKind::Hatch};
    l.vector = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Spf, P::VectorSorting, P::LaserSide, P::Beziers,
                P::LaserType, P::Focus, P::AirAssist, P::OptimizeCycles, P::Injection};
    l.hatch = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Patterns, P::IsolateShapes, P::LaserType,
               P::Focus, P::AirAssist, P::OptimizeHatchSort, P::Injection};
    l.engrave = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Dithering, P::Operations, P::Spf,
                 P::PrecisionSync, P::LaserType, P::Focus, P::AirAssist, P::Injection};
    l.root = {R::JobName, R::SvgOrigin, R::GenericFontFamilies, R::Copies, R::Autofocus, R::JobAlignment,
              R::EngraveResolution, R::EngraveDirection, R::Rotary, R::VectorGrid, R::VectorSpeedHalf,
              R::VectorPowerComp, R::Processes, R::Injection, R::Debug};
    // Passed by setProcessField to read_optional_laser_type; the other layouts keep the default of
    // false.
    l.sorvekLaserTypes = true;
    return l;
}

// There is no engrave tag and the engrave list stays empty, so read_process cannot reach its
// engrave case with this layout.
FamilyLayout makeK5()
{
    FamilyLayout l;
    l.family = Family::K5;
    l.processTags = {"vector_process", "hatch_process"};
    l.tagKinds = {ProcessKind::Vector, ProcessKind::Hatch};
    l.vector = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Spf, P::VectorSorting, P::LaserSide, P::Focus,
                P::OptimizeCycles, P::Injection};
    l.hatch = {P::Name, P::Enabled, P::Filter, P::Cycles, P::Patterns, P::IsolateShapes, P::Focus,
               P::OptimizeHatchSort, P::Injection};
    l.root = {R::JobName, R::SvgOrigin, R::GenericFontFamilies, R::Copies, R::Autofocus, R::Processes,
              R::Injection, R::Debug};
    return l;
}
} // namespace

const FamilyLayout &FamilyLayout::of(Family family)
{
    // Indexed by Family, so the order has to be that of the enum. The static is built once, on the
    // first call, and the returned reference stays valid afterwards.
    static const FamilyLayout layouts[] = {makeProcesses(), makeLegacy(), makeSorvek(), makeK5()};
    return layouts[static_cast<int>(family)];
}

RecordShape FamilyLayout::recordShape(const std::vector<ProcessField> &fields, const char *name) const
{
    RecordShape shape;
    shape.name = std::string("struct ") + name;
    // Dropping Spf moves the later fields up by one: in the vector lists VectorSorting is at 5,
    // but at 4 in the shape. Code that turns a shape position back into a field has to drop Spf in
    // the same way, as readMergedProcess does.
    for (ProcessField f : fields)
        if (f != ProcessField::Spf)
            shape.fields.push_back({process_field_key(f), process_field_presence(f)});
    return shape;
}

RecordShape FamilyLayout::rootShape() const
{
    RecordShape shape;
    shape.name = "struct SettingsGeneric";
    for (RootField f : root)
        shape.fields.push_back({root_field_key(f), root_field_presence(f)});
    return shape;
}

} // namespace settings
