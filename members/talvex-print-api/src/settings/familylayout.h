// Key lists of the four generator families: which fields each process record
// and each settings document has, in declared order.
#pragma once

#include "members/talvex-print-api/src/settings/processrecords.h"
#include "members/talvex-print-api/src/settings/reader.h"

#include <string_view>
#include <vector>

namespace settings {

enum class Family : std::uint8_t { Processes, Legacy, Sorvek, K5 };

enum class ProcessField : std::uint8_t {
    Name, Enabled, Filter, Cycles, VectorSorting, LaserSide, Beziers, LaserType, Focus, Thickness, Offset,
    AirAssist, OptimizeCycles, Injection, Patterns, IsolateShapes, OptimizeHatchSort, Resolution,
    EngraveDirection, Dithering, Operations, PrecisionSync, Unidirectional,
    Spf, // the laser parameters, written flattened at this place
};

enum class RootField : std::uint8_t {
    JobName, FirmwareVersion, SvgOrigin, GenericFontFamilies, Copies, Autofocus, JobAlignment,
    EngraveResolution, EngraveDirection, Rotary, VectorGrid, VectorSpeedHalf, VectorPowerComp,
    Processes, Injection, MachineCharacteristics, Debug,
};

std::string_view process_field_key(ProcessField f);
Presence process_field_presence(ProcessField f);
std::string_view root_field_key(RootField f);
Presence root_field_presence(RootField f);

struct FamilyLayout
{
    Family family;
    std::vector<std::string_view> processTags; // declared order of the process tags
    std::vector<ProcessKind> tagKinds;         // kind of each tag
    // Declared field orders; the position of ProcessField::Spf is where the
    // writer puts the laser parameters (the readers skip it).
    std::vector<ProcessField> vector, hatch, engrave;
    std::vector<RootField> root;
    bool sorvekLaserTypes = false;

    static const FamilyLayout &of(Family family);
    RecordShape recordShape(const std::vector<ProcessField> &fields, const char *name) const;
    RecordShape rootShape() const;
};

} // namespace settings
