// Output steps the generator families share: the ordered path list of a
// vector process, the raster rows of an engrave process tile by tile, the
// hatch contours of a process.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-common/src/path/pathelement.h"
#include "members/talvex-print-api/src/generators/helpers/hatch.h"
#include "members/talvex-print-api/src/generators/helpers/print_file_buffer.h"
#include "members/talvex-print-api/src/prn_generation/yielding_generator.h"
#include "members/talvex-print-api/src/settings/processrecords.h"

namespace talvex::svg_prep {
struct Drawing;
struct PreparedSvg;
}

namespace talvex::family_output {

// Bytes of render tile at most, for engrave and hatch rasters.
inline constexpr uint32_t kTileLimit = 33554432;

const svg_prep::Drawing* drawing_of(const settings::ProcessTree& tree);
const svg_prep::Drawing* drawing_of(const settings::ProcessGraphics& graphics);

// The two pre-processing stages every stage list begins with.
std::vector<GenerationStage> preprocessing_stages();
// Appends the stages one process reports: an engrave process its header and
// one per raster tile, a vector process two, a hatch process four.
// An engrave process's `operations` (none: no operations) take part in the
// area its tiles cover.
void append_process_stages(std::vector<GenerationStage>& list, settings::ProcessKind kind, uint64_t index,
    const settings::ProcessGraphics* graphics, uint16_t resolution, settings::EngravingDirection direction,
    const std::vector<settings::EngraveOperationGeneric>* operations = nullptr);

struct VectorPathsInput {
    const settings::ProcessGraphics* graphics = nullptr;
    const std::optional<settings::LaserSideGeneric>* laser_side = nullptr;
    const std::optional<settings::LaserSideTrees>* laser_side_trees = nullptr;
    uint16_t cycles = 1;
    bool optimize_cycles = true;
    settings::VectorSorting sorting = settings::VectorSorting::Off;
};
template <class Vector>
VectorPathsInput vector_paths_input(const Vector& p)
{
    return {&p.filter, &p.laser_side, &p.laser_side_trees, p.cycles, p.optimize_cycles, p.vector_sorting};
}
// The paths of a vector process in cutting order (kerf offset applied,
// repeated before ordering when cycles are optimised), joined into one path
// that is handed to `emit` element by element: each of its subpaths is one
// path to cut. Given `restart`, the paths may be handed on as they are made;
// where that turns out not to give the same elements, `restart` is called and
// the elements handed on before it are to be forgotten.
Status ordered_vector_paths(const VectorPathsInput& input, const std::function<void(const path::PathElement&)>& emit,
    const std::function<void()>& restart = {});

// Outline and contours of a hatch process at 1200 dpi, with the two stage
// yields between them.
Task<ErrorOr<std::vector<hatch::HeldContours>>> hatch_contours(yielding_generator::YieldState& ys,
    const svg_prep::Drawing& drawing, uint64_t index, bool isolate_shapes, bool combine);

struct EngraveInput {
    const settings::ProcessGraphics* graphics = nullptr;
    const std::vector<settings::EngraveOperationGeneric>* operations = nullptr;
    uint16_t resolution = 0;
    settings::EngravingDirection direction = settings::EngravingDirection::Up;
    settings::DitheringType dithering = settings::DitheringType::None;
    float power = 0;
    bool precision_sync = false;
    bool unidirectional = false;
};
// The raster rows of every tile in engraving order, one stage yield per tile.
Task<ErrorOr<PrintFileBuffer>> engrave_rows(yielding_generator::YieldState& ys, svg_prep::PreparedSvg& prepared,
    EngraveInput input, uint64_t index);

} // namespace talvex::family_output
