#include "members/talvex-print-api/src/generators/helpers/family_output.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/graphical_path/drawing.h"
#include "members/talvex-common/src/path/orderjoin.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "members/talvex-print-api/src/generators/helpers/background_tile.h"
#include "members/talvex-print-api/src/generators/helpers/pool_handoff.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/language/pcl_raster.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"
#include "members/talvex-print-api/src/svg_prep/processdocument.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"

namespace talvex::family_output {

namespace yg = yielding_generator;
using Kind = GenerationStage::Kind;

const svg_prep::Drawing* drawing_of(const settings::ProcessTree& tree)
{
    return svg_prep::PreparedSvgAdapter::drawing_of(tree);
}

const svg_prep::Drawing* drawing_of(const settings::ProcessGraphics& graphics)
{
    return graphics.tree ? drawing_of(*graphics.tree) : nullptr;
}

std::vector<GenerationStage> preprocessing_stages()
{
    return {GenerationStage::plain(Kind::PreProcessParsingFinished), GenerationStage::plain(Kind::PreProcessFinished)};
}

void append_process_stages(std::vector<GenerationStage>& list, settings::ProcessKind kind, uint64_t index,
    const settings::ProcessGraphics* graphics, uint16_t resolution, settings::EngravingDirection direction,
    const std::vector<settings::EngraveOperationGeneric>* operations)
{
    switch (kind) {
    case settings::ProcessKind::Engrave: {
        list.push_back(GenerationStage::process(Kind::EngraveHeaderOutput, index));
        const auto* d = graphics ? drawing_of(*graphics) : nullptr;
        if (!d)
            break;
        const auto plan = raster::rasterize_paths(resolution, direction == settings::EngravingDirection::Down,
            operations ? engrave_ops::taken_masks(*operations) : std::vector<engrave_ops::PreparedOperation>{}, *d,
            kTileLimit);
        for (size_t t = 0; t < plan.tiles.size(); ++t)
            list.push_back(GenerationStage::engrave_tile(index, t));
        break;
    }
    case settings::ProcessKind::Vector:
        list.push_back(GenerationStage::process(Kind::VectorHeaderOutput, index));
        list.push_back(GenerationStage::process(Kind::VectorOutput, index));
        break;
    case settings::ProcessKind::Hatch:
        for (Kind k : {Kind::HatchHeaderOutput, Kind::HatchVerticesGenerated, Kind::HatchContoursGenerated, Kind::HatchOutput})
            list.push_back(GenerationStage::process(k, index));
        break;
    case settings::ProcessKind::Backstop: break;
    }
}

namespace {

ErrorOr<std::vector<path::graphical_path::GraphicalPath>> hpgl_paths(const settings::ProcessTree& tree)
{
    using R = ErrorOr<std::vector<path::graphical_path::GraphicalPath>>;
    const auto* d = drawing_of(tree);
    if (!d)
        return std::vector<path::graphical_path::GraphicalPath>{};
    auto paths = svg_prep::hpgl_paths_of(*d);
    if (!paths)
        return R::failure(paths.error());
    return std::move(*paths);
}

path::offset::OffsetSettings offset_request(const settings::LaserSideGeneric& side, bool opposite)
{
    path::offset::OffsetSettings o;
    o.distance = static_cast<double>(side.kerf.offset);
    o.line_join = static_cast<path::offset::LineJoin>(side.kerf.line_join);
    // The opposite side flips the lowest bit: outside <-> inside, right <-> left.
    const uint8_t flip = opposite ? 1u : 0u;
    o.closed_side = static_cast<path::offset::OffsetSide>(static_cast<uint8_t>(side.closed) ^ flip);
    o.open_side = static_cast<path::offset::OpenOffsetSide>(static_cast<uint8_t>(side.open) ^ flip);
    return o;
}

// Offsets every path of the tree, in order, into `out`. The paths, and the
// subpaths of each, are offset side by side on the render pool (the result
// is the same as one after the other); each path lets go of its source once
// its offset is made. The first failing path in order ends it with its error.
// The paths go in batches whose offsets are copied out on this thread before
// the next batch: an offset left where a worker made it would keep that
// worker's heap, strewn with the work's freed memory, for the whole job.
Status offset_into(const settings::ProcessTree& tree, const path::offset::OffsetSettings& request,
    std::vector<path::BezierPath>& out)
{
    auto paths = hpgl_paths(tree);
    if (!paths)
        return Status::failure(paths.error());
    const path::offset::ForEachIndex each = [](size_t count, const std::function<void(size_t)>& body) {
        raster::PoolHandoff handoff;
        const auto item = handoff.task([&](size_t i) { body(i); });
        handoff.hand_out();
        tbb::parallel_for(size_t(0), count, item);
        handoff.joined();
    };
    constexpr size_t kBatch = 8192;
    std::vector<std::optional<path::Result<path::BezierPath>>> offsets(std::min(kBatch, paths->size()));
    tbb::task_arena arena(static_cast<int>(raster::render_threads()));
    out.reserve(out.size() + paths->size());
    for (size_t from = 0; from < paths->size(); from += kBatch) {
        const size_t n = std::min(kBatch, paths->size() - from);
        raster::PoolHandoff handoff;
        const auto one_path = handoff.task([&](size_t i) {
            auto& gp = (*paths)[from + i];
            double tolerance = gp.tolerance();
            if (!(tolerance > 0.001))
                tolerance = 0.001;
            offsets[i].emplace(path::offset::offset_paths(gp, request, true, true, tolerance, each));
            (void)gp.take_elements();
        });
        handoff.hand_out();
        arena.execute([&] { tbb::parallel_for(size_t(0), n, one_path); });
        handoff.joined();
        for (size_t i = 0; i < n; ++i) {
            if (!*offsets[i])
                return Status::failure(offsets[i]->error());
            const path::BezierPath& made = **offsets[i];
            out.emplace_back(made.begin(), made.end());
            offsets[i].reset();
        }
    }
    return {};
}

path::vector_sort::VectorSorting sorting_mode(settings::VectorSorting s)
{
    switch (s) {
    case settings::VectorSorting::Off: return path::vector_sort::VectorSorting::off;
    case settings::VectorSorting::Optimize: return path::vector_sort::VectorSorting::optimize;
    case settings::VectorSorting::InsideOut: return path::vector_sort::VectorSorting::inside_out;
    }
    return path::vector_sort::VectorSorting::off;
}

// The paths in the drawing's order, written as they are made: none of them is
// held, the drawing walked once for each cycle that is joined into the cut.
// The tolerance that drops short steps is that of all the paths, known only
// once all are made: until then each step is judged by the tolerance of the
// paths made so far, which may hand on a step that the whole drawing's drops
// (a tiny step among small coordinates before larger ones). None where the
// paths cannot be written so (a white fill cuts the paths before it) or that
// happened: the elements handed on are then to be thrown away.
std::optional<Status> stream_in_order(const svg_prep::Drawing& drawing, uint16_t repeats,
    const std::function<void(const path::PathElement&)>& emit)
{
    path::OrderJoin join(emit);
    bool any = false;
    for (uint16_t c = 0; c < repeats; ++c) {
        auto walked = svg_prep::each_hpgl_path(drawing, [&](path::graphical_path::GraphicalPath& made) {
            for (const path::BezierPath& sub : path::traversable::split_subpaths(made.take_elements())) {
                if (sub.empty())
                    continue;
                // A path that clipping (or a white fill drawn over it) left
                // nothing of is no path to cut.
                any = true;
                if (c == 0)
                    join.widen(path::OrderJoin::tolerance_of(sub));
                join.add(sub);
            }
        });
        if (!walked)
            return Status::failure(walked.error());
        if (!*walked)
            return std::nullopt;
        if (!any)
            return Status::failure("No vector paths remaining after clipping.");
    }
    if (!join.settled())
        return std::nullopt;
    return Status{};
}

} // namespace

Status ordered_vector_paths(const VectorPathsInput& in, const std::function<void(const path::PathElement&)>& emit,
    const std::function<void()>& restart)
{
    using R = Status;
    const bool kerf = in.laser_side && *in.laser_side;
    if (!kerf && restart && in.sorting == settings::VectorSorting::Off && in.graphics && in.graphics->tree)
        if (const auto* d = drawing_of(*in.graphics->tree)) {
            const uint16_t repeats = in.optimize_cycles && in.cycles > 1 ? in.cycles : 1;
            if (auto streamed = stream_in_order(*d, repeats, emit))
                return *streamed;
            restart();
        }
    std::vector<path::BezierPath> list;
    if (kerf) {
        const auto& side = **in.laser_side;
        if (!in.laser_side_trees || !*in.laser_side_trees)
            return R::failure("Vector process laser side trees are missing.");
        const auto& trees = **in.laser_side_trees;
        if (auto s = offset_into(trees.whole, offset_request(side, false), list); !s)
            return R::failure(s.error());
        if (auto s = offset_into(trees.overrides, offset_request(side, true), list); !s)
            return R::failure(s.error());
    } else if (in.graphics && in.graphics->tree) {
        auto paths = hpgl_paths(*in.graphics->tree);
        if (!paths)
            return R::failure(paths.error());
        list.reserve(paths->size());
        for (auto& gp : *paths)
            list.push_back(gp.take_elements());
    }
    // A path that clipping (or a white fill drawn over it) left nothing of
    // is no path to cut.
    std::erase_if(list, [](const path::BezierPath& p) { return p.empty(); });
    if (list.empty())
        return R::failure("No vector paths remaining after clipping.");
    list = path::traversable::split_all_subpaths(std::move(list));
    if (in.optimize_cycles && in.cycles > 1) {
        const size_t n = list.size();
        list.reserve(n * in.cycles);
        for (uint16_t c = 1; c < in.cycles; ++c)
            for (size_t i = 0; i < n; ++i)
                list.push_back(list[i]);
    }
    auto sorted = path::vector_sort::sort_paths_each(std::move(list), sorting_mode(in.sorting), emit);
    if (!sorted)
        return R::failure(sorted.error());
    return {};
}

Task<ErrorOr<std::vector<hatch::HeldContours>>> hatch_contours(yg::YieldState& ys, const svg_prep::Drawing& drawing,
    uint64_t index, bool isolate_shapes, bool combine)
{
    using R = ErrorOr<std::vector<hatch::HeldContours>>;
    auto vertices = hatch::generate_outline_vertices(drawing, 1200, kTileLimit);
    if (!vertices)
        co_return R::failure(vertices.error());
    co_await yg::yield_stage(ys, GenerationStage::process(Kind::HatchVerticesGenerated, index));
    auto contours = hatch::generate_held_contours(vertices->origin_x, vertices->origin_y, std::move(vertices->vertices),
        isolate_shapes, combine);
    if (!contours)
        co_return R::failure(contours.error());
    co_await yg::yield_stage(ys, GenerationStage::process(Kind::HatchContoursGenerated, index));
    co_return std::move(*contours);
}

Task<ErrorOr<PrintFileBuffer>> engrave_rows(yg::YieldState& ys, svg_prep::PreparedSvg& prepared, EngraveInput in,
    uint64_t index)
{
    using R = ErrorOr<PrintFileBuffer>;
    PrintFileBuffer data;
    const auto* drawing = in.graphics ? drawing_of(*in.graphics) : nullptr;
    if (!drawing)
        co_return data;
    const bool grayscale = in.dithering == settings::DitheringType::Grayscale3d;
    std::vector<engrave_ops::PreparedOperation> ops;
    if (in.operations)
        for (const auto& op : *in.operations) {
            auto p = engrave_ops::prepare_operation(op, prepared);
            if (!p)
                co_return R::failure(p.error());
            ops.push_back(std::move(*p));
        }
    // Engraving upwards walks the tiles from the bottom one.
    const bool downward = in.direction == settings::EngravingDirection::Down;
    auto plan = raster::rasterize_process_graphics(in.resolution, downward, ops, in.dithering, in.power, *drawing,
        kTileLimit);
    const int64_t count = static_cast<int64_t>(plan.tiles.size());
    const int64_t step = downward ? 1 : -1;
    uint8_t row_toggle = 1;
    uint64_t written = 0;
    const raster::EngraveParameters params{&ops, in.resolution, downward, in.precision_sync, in.unidirectional};
    auto request_of = [&](int64_t t) {
        const auto& tile = plan.tiles[static_cast<size_t>(t)];
        return raster::TileRenderRequest{tile.width, tile.height, tile.x, tile.y, tile.view_box, plan.fill_white};
    };
    // The pictures of the tile rendered last stay decoded for the next one;
    // those the bands have passed are let go of.
    struct BandPictures {
        svg::ImageCache* images;
        ~BandPictures()
        {
            if (images)
                images->end_bands();
        }
    } band_pictures{drawing->images.get()};
    // While one tile is dithered and written, the next one renders on the
    // thread pool (declared last: it waits for that render before the
    // drawing and the operations go).
    raster::BackgroundTile ahead;
    auto render_ahead = [&](int64_t t) {
        if (t >= 0 && t < count && band_pictures.images)
            band_pictures.images->next_band(downward);
        if (t >= 0 && t < count)
            ahead.start([request = request_of(t), drawing, &params] {
                return raster::render_engrave_darkness(request, *drawing, params);
            });
    };
    int64_t t = downward ? 0 : count - 1;
    if (t >= 0 && t < count && !plan.ditherer)
        co_return R::failure("Engrave processes must have a ditherer.");
    render_ahead(t);
    for (; t >= 0 && t < count; t += step) {
        auto darkness = ahead.take();
        if (!darkness)
            co_return R::failure(darkness.error());
        render_ahead(t + step);
        auto cursor = raster::dither_engrave_tile(std::move(darkness).value(), request_of(t), grayscale, *plan.ditherer,
            plan.origin_px_x, plan.origin_px_y, row_toggle, params);
        if (!cursor)
            co_return R::failure(cursor.error());
        for (;;) {
            auto row = raster::next_engrave_row(*cursor);
            if (std::holds_alternative<raster::RowsFinished>(row))
                break;
            if (const auto* r = std::get_if<raster::EngraveRow>(&row))
                data += language::write_raster_row(r->x, r->y, r->data, r->length,
                    grayscale ? language::RowCompression::EightBit : language::RowCompression::Bits, r->forward);
        }
        co_await yg::yield_stage(ys, GenerationStage::engrave_tile(index, written++));
    }
    co_return data;
}

} // namespace talvex::family_output
