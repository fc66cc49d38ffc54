#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/dither/ditherer.h"
#include "members/talvex-print-api/src/generators/helpers/engrave_row_cursor.h"
#include "members/talvex-print-api/src/generators/helpers/pixmap.h"
#include "members/talvex-print-api/src/image_ops/engraveimage.h"
#include "members/talvex-print-api/src/generators/helpers/raster_tiles.h"
#include "members/talvex-print-api/src/settings/records.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace talvex {

namespace engrave_ops {
// An engrave operation ready for the raster stage: masks carry their drawing.
struct PreparedOperation {
    settings::EngraveOperationGeneric op;
    std::shared_ptr<const svg_prep::Drawing> mask;
    std::vector<PreparedOperation> mask_operations;
};
ErrorOr<PreparedOperation> prepare_operation(const settings::EngraveOperationGeneric& op, svg_prep::PreparedSvg& prepared);
// The operations with the masks their filters took when the job's processes
// were prepared, and nothing loaded: enough to know the area they cover.
std::vector<PreparedOperation> taken_masks(const std::vector<settings::EngraveOperationGeneric>& ops);
} // namespace engrave_ops

namespace image_ops {
uint32_t operation_margin(const engrave_ops::PreparedOperation& op, uint16_t resolution);
Status apply_engrave_operations(const engrave_ops::PreparedOperation& op, EngraveImage& image, double origin_x,
    double origin_y, uint16_t resolution);
} // namespace image_ops

namespace raster {

struct TileRenderRequest {
    uint32_t width = 0, height = 0;
    int32_t x = 0, y = 0;
    ViewBox view_box;
    bool fill_white = false;
};

struct RenderedTile {
    Pixmap pixmap;
    uint32_t margin = 0;
};

struct TilePlan {
    std::vector<RasterTile> tiles;
    int32_t current_tile = -1;
    bool downward = true;
    bool fill_white = false;
    float origin_px_x = 0, origin_px_y = 0;
    std::shared_ptr<Ditherer> ditherer;
};

enum class RenderFit { Stretch, FitCentred };

// Worker threads used for the strips of a tile (1 renders in one piece);
// 0 takes the thread pool's concurrency.
void set_render_threads(uint32_t threads);
// The worker threads the render pool runs a job's work on (at least 1).
uint32_t render_threads();

// The worker threads of the render pool run in the library that holds this
// code. Called when the library is loaded: from then on the library holds
// the pool and, when it is unloaded or the program ends, waits for the
// workers to end (else they would run on in unmapped code).
void hold_render_pool();

TilePlan rasterize_paths(uint16_t resolution, bool downward, const std::vector<engrave_ops::PreparedOperation>& ops,
    const svg_prep::Drawing& drawing, uint32_t max_tile_size);
TilePlan rasterize_process_graphics(uint16_t resolution, bool downward,
    const std::vector<engrave_ops::PreparedOperation>& ops, settings::DitheringType dithering, float power,
    const svg_prep::Drawing& drawing, uint32_t max_tile_size);

// Renders a tile in strips on the thread pool (the layout depends on the
// tile width only).
ErrorOr<Pixmap> render_tiles_parallel(const TileRenderRequest& request, const svg_prep::Drawing& drawing,
    const ViewBox& view_box, uint32_t width_px, uint32_t height_px);
ErrorOr<ViewBox> subtile_bounds(const ViewBox& view_box, float strip_width, uint32_t index);
ErrorOr<Pixmap> render_region(const svg_prep::Drawing& drawing, const ViewBox& view_box, uint32_t width_px,
    uint32_t height_px, const std::optional<svg::RgbaColor>& fill);
ErrorOr<Pixmap> render_drawing(const svg_prep::Drawing& drawing, const std::optional<ViewBox>& bounds, uint32_t width_px,
    uint32_t height_px, RenderFit fit, const std::optional<svg::RgbaColor>& fill,
    svg::PictureDetail detail = svg::PictureDetail::Whole);
ErrorOr<RenderedTile> render_with_operations(const TileRenderRequest& request, const svg_prep::Drawing& drawing,
    const std::vector<engrave_ops::PreparedOperation>& ops, uint16_t resolution);

struct EngraveParameters {
    const std::vector<engrave_ops::PreparedOperation>* operations = nullptr;
    uint16_t resolution = 0;
    bool downward = true;
    bool precision_sync = false;
    bool unidirectional = false;
};
// The darkness of a tile before dithering (see dither_rows), with the margin
// that engrave operations add on every side. Safe to run on any thread: it
// touches no ditherer.
struct DarknessTile {
    DitheredTile tile;
    uint32_t margin = 0;
};
ErrorOr<DarknessTile> render_engrave_darkness(const TileRenderRequest& request, const svg_prep::Drawing& drawing,
    const EngraveParameters& params);
// The darkness of a tile without engrave operations, rendered in strips and
// converted as the rows come out of the rasteriser (no pixmap is kept).
ErrorOr<DitheredTile> render_darkness(const TileRenderRequest& request, const svg_prep::Drawing& drawing);
// Dithers a tile's darkness (tiles in engraving order) and walks its rows.
ErrorOr<EngraveRowCursor> dither_engrave_tile(DarknessTile tile, const TileRenderRequest& request, bool eight_bit,
    Ditherer& ditherer, float origin_x, float origin_y, uint8_t& row_toggle, const EngraveParameters& params);
// Both steps at once.
ErrorOr<EngraveRowCursor> render_and_dither_engrave(const TileRenderRequest& request, const svg_prep::Drawing& drawing,
    bool eight_bit, Ditherer& ditherer, float origin_x, float origin_y, uint8_t& row_toggle,
    const EngraveParameters& params);

} // namespace raster
} // namespace talvex
