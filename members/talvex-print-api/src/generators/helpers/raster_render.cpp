#include "members/talvex-print-api/src/generators/helpers/raster_render.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <span>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "members/talvex-common/src/format/numberformat.h"
#include "members/talvex-common/src/path/pixmap.h"
#include "members/talvex-common/src/libcpp_common.h"
#include "members/talvex-print-api/src/generators/helpers/pool_handoff.h"
#include "members/talvex-print-api/src/image_ops/engraveimage.h"
#include "members/talvex-print-api/src/svg_prep/preparedsvgadapter.h"

namespace talvex {

namespace engrave_ops {

namespace {

// The mask its filter took from the drawing when the job's processes were
// prepared (in process order, as every filter takes): its graphics are no
// longer in the drawing to be picked again.
std::shared_ptr<const svg_prep::Drawing> taken_mask(const settings::EngraveOperationGeneric& op)
{
    const auto* taken = op.mask_tree ? svg_prep::PreparedSvgAdapter::drawing_of(*op.mask_tree) : nullptr;
    return taken ? std::shared_ptr<const svg_prep::Drawing>(op.mask_tree->tree, taken) : nullptr;
}

} // namespace

std::vector<PreparedOperation> taken_masks(const std::vector<settings::EngraveOperationGeneric>& ops)
{
    std::vector<PreparedOperation> out;
    for (const auto& op : ops)
        out.push_back(PreparedOperation{op, taken_mask(op), taken_masks(op.mask_operations)});
    return out;
}

ErrorOr<PreparedOperation> prepare_operation(const settings::EngraveOperationGeneric& op, svg_prep::PreparedSvg& prepared)
{
    using K = settings::EngraveOperationGeneric::Kind;
    PreparedOperation p;
    p.op = op;
    if (op.kind == K::ImageMask || op.kind == K::PathMask) {
        if (auto taken = taken_mask(op)) {
            p.mask = std::move(taken);
        } else {
            auto mask = svg_prep::load_process_graphics(prepared, op.mask, true, false);
            if (!mask)
                return ErrorOr<PreparedOperation>::failure(mask.error());
            p.mask = svg_prep::share_unchanging(std::move(mask).value());
        }
        for (const auto& m : op.mask_operations) {
            auto sub = prepare_operation(m, prepared);
            if (!sub)
                return sub;
            p.mask_operations.push_back(std::move(sub).value());
        }
    }
    return p;
}

} // namespace engrave_ops

namespace image_ops {

uint32_t operation_margin(const engrave_ops::PreparedOperation& p, uint16_t r)
{
    using K = settings::EngraveOperationGeneric::Kind;
    switch (p.op.kind) {
    case K::Dilate: return distance_margin(p.op.distance, r, true);
    case K::DistanceTransform: return distance_margin(p.op.distance, r, false);
    case K::ImageMask:
    case K::PathMask: {
        uint32_t m = 0;
        for (const auto& sub : p.mask_operations)
            m = std::max(m, operation_margin(sub, r));
        return m;
    }
    default: return 0;
    }
}

Status apply_engrave_operations(const engrave_ops::PreparedOperation& p, EngraveImage& img, double ox, double oy,
    uint16_t r)
{
    using K = settings::EngraveOperationGeneric::Kind;
    switch (p.op.kind) {
    case K::Threshold: return threshold(img, p.op.value);
    case K::Invert: invert(img); return {};
    case K::Dilate: return dilate(img, p.op.distance, r);
    case K::DistanceTransform: return distance_transform(img, p.op.distance, r);
    case K::Map:
        map_values(img, p.op.value_map, static_cast<uint8_t>(p.op.interpolate_type.kind), p.op.interpolate_type.min,
            p.op.interpolate_type.max);
        return {};
    case K::ImageMask:
    case K::PathMask: {
        auto pm = Pixmap::create(img.width, img.height);
        if (!pm)
            return Status::failure("Unable to create mask image. Invalid size.");
        const double k = r / 96.0;
        // Mask drawing user space -> canvas (view box) -> tile pixels.
        const svg::Matrix to_px = svg::Matrix::scale(k, k).after(svg::Matrix::translate(-ox, -oy));
        if (p.mask) {
            const svg::Matrix m = to_px.after(p.mask->tree.view_box_transform());
            if (p.op.kind == K::ImageMask) {
                pm->fill(255, 255, 255, 255);
                if (auto s = svg::render_tree(p.mask->tree, m, *pm, *p.mask->images, std::nullopt); !s)
                    return s;
            } else {
                pm->fill(0, 0, 0, 255);
                if (auto s = svg::fill_paths_white(p.mask->tree, m, *pm); !s)
                    return s;
            }
        } else {
            pm->fill(p.op.kind == K::ImageMask ? 255 : 0, p.op.kind == K::ImageMask ? 255 : 0,
                p.op.kind == K::ImageMask ? 255 : 0, 255);
        }
        auto mask = pixmap_to_image_buffer(*pm);
        if (!mask)
            return Status::failure(mask.error());
        if (p.op.kind == K::PathMask) {
            mask->to_grey();
            mask->monochrome = true;
        }
        for (const auto& sub : p.mask_operations)
            if (auto s = apply_engrave_operations(sub, *mask, ox, oy, r); !s)
                return s;
        img.to_grey();
        mask->to_grey();
        img.monochrome = false;
        if (img.width != mask->width || img.height != mask->height)
            return Status::failure("Unable to perform mapping. Both images must be the same size.");
        for (size_t i = 0; i < img.data.size(); ++i) {
            const float pv = img.data[i], kv = mask->data[i];
            const float v = 255.0f - (kv / 255.0f) * (255.0f - pv);
            img.data[i] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
        }
        return {};
    }
    }
    return {};
}

} // namespace image_ops

namespace raster {

namespace {

std::atomic<uint32_t> g_render_threads{0};
constexpr uint32_t kStripPad = 16;
constexpr uint32_t kStripWidth = 256;

uint32_t strip_threads()
{
    uint32_t n = g_render_threads.load();
    if (n == 0)
        n = static_cast<uint32_t>(std::max(1, tbb::this_task_arena::max_concurrency()));
    return std::clamp<uint32_t>(n, 1, 32);
}

void join_box(std::optional<path::Rect>& box, const std::optional<path::Rect>& b)
{
    if (!b)
        return;
    box = box ? path::Rect{std::min(box->x0, b->x0), std::min(box->y0, b->y0), std::max(box->x1, b->x1),
                           std::max(box->y1, b->y1)}
              : *b;
}

void mask_boxes(const std::vector<engrave_ops::PreparedOperation>& ops, std::optional<path::Rect>& box)
{
    for (const auto& op : ops) {
        if (op.mask)
            join_box(box, svg_prep::group_bounding_box(*op.mask));
        mask_boxes(op.mask_operations, box);
    }
}

// The transform from the drawing's user space to the pixels of a target
// showing `bounds` (relative to the origin offset) at w × h.
std::optional<svg::Matrix> bounds_to_pixels(const svg_prep::Drawing& d, const ViewBox& b, double w, double h)
{
    const double left = static_cast<double>(b.left) + d.origin_x;
    const double top = static_cast<double>(b.top) + d.origin_y;
    const double bw = b.width(), bh = b.height();
    if (!(bw > 0) || !(bh > 0) || !std::isfinite(left) || !std::isfinite(top))
        return std::nullopt;
    const svg::Matrix canvas_to_px = svg::Matrix::scale(w / bw, h / bh).after(svg::Matrix::translate(-left, -top));
    return canvas_to_px.after(d.tree.view_box_transform());
}

} // namespace

void set_render_threads(uint32_t threads)
{
    g_render_threads = threads;
}

uint32_t render_threads()
{
    return strip_threads();
}

namespace {
// Ends with this library's statics, which (registered after those of the
// thread pool's library) go before them, at unloading and at exit alike.
struct RenderPool {
    tbb::task_scheduler_handle handle{tbb::attach{}};
    ~RenderPool() { (void)tbb::finalize(handle, std::nothrow); } // waits for the workers to end
};
} // namespace

void hold_render_pool()
{
    static RenderPool pool;
}

TilePlan rasterize_paths(uint16_t r, bool downward, const std::vector<engrave_ops::PreparedOperation>& ops,
    const svg_prep::Drawing& drawing, uint32_t max_tile_size)
{
    TilePlan plan;
    plan.downward = downward;
    const auto own = svg_prep::group_bounding_box(drawing);
    std::optional<path::Rect> region = own;
    mask_boxes(ops, region);
    // The tiles' rows and columns are counted from the region's corner,
    // which a mask reaching beyond the process's graphics moves up or left.
    if (own && region) {
        plan.origin_px_x = static_cast<float>(region->x0) * r / 96.0f;
        plan.origin_px_y = static_cast<float>(region->y0) * r / 96.0f;
    }
    if (region) {
        const ViewBox vb{static_cast<float>(region->x0), static_cast<float>(region->y0), static_cast<float>(region->x1),
            static_cast<float>(region->y1)};
        const uint32_t w = format::saturate_u32(std::ceil((vb.right - vb.left) / 96.0f * r));
        const uint32_t h = format::saturate_u32(std::ceil((vb.bottom - vb.top) / 96.0f * r));
        if (w != 0 && h != 0)
            if (auto tiles = split_into_tiles(vb, w, h, max_tile_size))
                plan.tiles = std::move(tiles).value();
    }
    plan.current_tile = downward ? -1 : static_cast<int32_t>(plan.tiles.size());
    return plan;
}

TilePlan rasterize_process_graphics(uint16_t r, bool downward, const std::vector<engrave_ops::PreparedOperation>& ops,
    settings::DitheringType dithering, float power, const svg_prep::Drawing& drawing, uint32_t max_tile_size)
{
    TilePlan plan = rasterize_paths(r, downward, ops, drawing, max_tile_size);
    uint32_t widest = 0;
    for (const auto& t : plan.tiles)
        widest = std::max(widest, t.width);
    uint32_t margin = 0;
    for (const auto& op : ops)
        margin = std::max(margin, image_ops::operation_margin(op, r));
    const uint64_t row = uint64_t(widest) + 2ull * margin;
    plan.ditherer = std::make_shared<Ditherer>(dithering, power, static_cast<uint32_t>(std::min<uint64_t>(row, 0xFFFFFFFFu)));
    return plan;
}

ErrorOr<ViewBox> subtile_bounds(const ViewBox& vb, float sw, uint32_t i)
{
    const float left = vb.left + static_cast<float>(i) * sw;
    ViewBox r{left, vb.top, left + sw, vb.top + vb.height()};
    if (!r.valid())
        return ErrorOr<ViewBox>::failure("Unable to calculate subtile bounds.");
    return r;
}

namespace {

// A tile wider than one strip is rendered in vertical strips on the thread
// pool. Each strip is rendered with a few extra columns on both sides (the
// rasteriser trims geometry at a surface's edges, and those columns keep such
// edges away from the pixels that are kept); strips share one pixel grid, so
// they join exactly. The strip layout depends on the tile width only, never
// on the number of threads, so that a print file comes out the same on every
// machine. Strips never share a column.
uint32_t strip_count_of(uint32_t w)
{
    return static_cast<uint32_t>(std::clamp<uint64_t>((uint64_t(w) + kStripWidth - 1) / kStripWidth, 1, 32));
}

std::optional<svg::RgbaColor> fill_of(const TileRenderRequest& request)
{
    if (request.fill_white)
        return svg::RgbaColor{1, 1, 1, 1};
    return std::nullopt;
}

uint32_t announce_threads()
{
    const uint32_t n = strip_threads();
    if (n > 1)
        print_line("Parallel pixmap render: A maximum of " + std::to_string(n) + " threads will be used.\n");
    return n;
}

// One strip of a tile: rendered `width` columns wide with `to_pixels`, of
// which the columns `left_pad` … `left_pad + keep − 1` are kept; they are the
// tile's columns `column` … `column + keep − 1`.
struct Strip {
    svg::Matrix to_pixels;
    uint32_t width = 0;
    uint32_t left_pad = 0;
    uint32_t keep = 0;
    uint32_t column = 0;
};

// The kept columns [first, second) of the strip among the `n` rendered
// columns that start at column `x` of the strip; none when first ≥ second.
std::pair<uint32_t, uint32_t> kept_columns(const Strip& strip, uint32_t x, uint32_t n)
{
    return {std::max(x, strip.left_pad), std::min(x + n, strip.left_pad + strip.keep)};
}

// The kept columns of a strip: the margins beside them are drawn only so
// that the surface's edges lie away from them, and what reaches only the
// margins is not drawn at all.
svg::UsedColumns kept_range(const Strip& strip)
{
    return {strip.left_pad, strip.left_pad + strip.keep};
}

struct StripLayout {
    uint32_t strip_width = 0; // g, in pixels
    float strip_width_units = 0; // g in drawing units
    uint32_t strips = 0;
};

ErrorOr<StripLayout> strip_layout(const ViewBox& vb, uint32_t w)
{
    const uint32_t strip_count = strip_count_of(w);
    const uint32_t g = static_cast<uint32_t>((uint64_t(w) + strip_count - 1) / strip_count);
    if (g == 0)
        return ErrorOr<StripLayout>::failure("Unable to create raster tile pixmap.");
    return StripLayout{g, vb.width() * static_cast<float>(g) / static_cast<float>(w),
        static_cast<uint32_t>((uint64_t(w) + g - 1) / g)};
}

ErrorOr<Strip> strip_of(const svg_prep::Drawing& d, const ViewBox& vb, uint32_t w, uint32_t h, const StripLayout& layout,
    uint32_t i)
{
    using R = ErrorOr<Strip>;
    if (auto box = subtile_bounds(vb, layout.strip_width_units, i); !box)
        return R::failure(box.error());
    if (!vb.valid())
        return R::failure("Unable to determine bounds for selected engrave rows.");
    auto m = bounds_to_pixels(d, vb, w, h);
    if (!m)
        return R::failure("Unable to create render transform due to invalid bounds.");
    const uint32_t g = layout.strip_width;
    Strip s;
    s.column = i * g;
    s.left_pad = std::min(kStripPad, s.column);
    s.keep = std::min(w - s.column, g);
    s.width = g + s.left_pad + kStripPad;
    s.to_pixels = svg::Matrix::translate(-static_cast<double>(s.column - s.left_pad), 0).after(*m);
    return s;
}

// Runs `render(i, strip)` for every strip of the tile on the thread pool;
// the error of the lowest-numbered failing strip, if any.
template <class Render>
Status on_strips(const svg_prep::Drawing& d, const ViewBox& vb, uint32_t w, uint32_t h, const StripLayout& layout,
    uint32_t threads, Render&& render)
{
    std::vector<Status> results(layout.strips);
    tbb::task_arena arena(static_cast<int>(threads));
    PoolHandoff handoff;
    const auto one_strip = handoff.task([&](uint32_t i) {
        auto strip = strip_of(d, vb, w, h, layout, i);
        results[i] = strip ? render(i, *strip) : Status::failure(strip.error());
    });
    handoff.hand_out();
    arena.execute([&] { tbb::parallel_for(uint32_t(0), layout.strips, one_strip); });
    handoff.joined();
    for (const auto& r : results)
        if (!r)
            return r;
    return {};
}

// The tile in one piece, as render_region() renders it, row by row.
Status render_rows_whole(const TileRenderRequest& request, const svg_prep::Drawing& d, const ViewBox& vb, uint32_t w,
    uint32_t h, const svg::RowSink& sink)
{
    if (!vb.valid())
        return Status::failure("Unable to determine bounds for selected engrave rows.");
    // A tile of one or two rows or columns (a thin line) is rendered as it
    // is, as the strips of a wide tile are.
    if (w == 0 || h == 0)
        return Status::failure("Unable to determine render position.");
    auto m = bounds_to_pixels(d, vb, w, h);
    if (!m)
        return Status::failure("Unable to create render transform due to invalid bounds.");
    return svg::render_tree_rows(d.tree, *m, w, h, *d.images, fill_of(request), sink);
}

} // namespace

ErrorOr<Pixmap> render_tiles_parallel(const TileRenderRequest& request, const svg_prep::Drawing& d, const ViewBox& vb,
    uint32_t w, uint32_t h)
{
    using R = ErrorOr<Pixmap>;
    const uint32_t threads = announce_threads();
    if (strip_count_of(w) == 1)
        return render_region(d, vb, w, h, fill_of(request));
    // Every byte is written: the strips' kept columns cover the tile.
    auto final_pm = Pixmap::create_unfilled(w, h);
    if (!final_pm)
        return R::failure("Unable to create raster tile pixmap.");
    auto layout = strip_layout(vb, w);
    if (!layout)
        return R::failure(layout.error());
    // The rows of every strip go into the tile as the rasteriser hands them
    // over: each row (as red, green, blue, alpha bytes) is a one-row pixmap
    // whose kept columns are copied to their place. Strips never share a
    // column, so the order of the copies does not matter, and no pixmap of a
    // whole strip is kept.
    const auto fill = fill_of(request);
    const path::pixmap::DestinationPixmap destination{std::span<uint8_t>(final_pm->data(), final_pm->byte_size()), w};
    if (auto s = on_strips(d, vb, w, h, *layout, threads, [&](uint32_t, const Strip& strip) -> Status {
            std::vector<uint8_t> row;
            Status copied;
            auto r = svg::render_tree_rows(d.tree, strip.to_pixels, strip.width, h, *d.images, fill,
                [&](uint32_t x, uint32_t y, const uint32_t* argb, uint32_t n) {
                    const auto [from, to] = kept_columns(strip, x, n);
                    if (from >= to || !copied)
                        return;
                    row.resize(size_t(n) * 4);
                    svg::argb_to_rgba(argb, n, row.data());
                    const path::pixmap::SourcePixmap source{std::span<const uint8_t>(row.data(), row.size()), n, 1};
                    if (auto c = path::pixmap::copy_region(source,
                            path::pixmap::Region{static_cast<int32_t>(from - x), 0, to - from, 1}, destination,
                            static_cast<int32_t>(strip.column + (from - strip.left_pad)), static_cast<int32_t>(y));
                        !c)
                        copied = Status::failure(c.error());
                },
                kept_range(strip));
            return r ? copied : r;
        });
        !s)
        return R::failure(s.error());
    return std::move(*final_pm);
}

ErrorOr<DitheredTile> render_darkness(const TileRenderRequest& request, const svg_prep::Drawing& d)
{
    using R = ErrorOr<DitheredTile>;
    const uint32_t w = request.width, h = request.height;
    // The same size limits as a pixmap of the tile.
    if (uint64_t(w) * h > (uint64_t(1) << 34) / 4 || (h == 0 && strip_count_of(w) > 1))
        return R::failure(strip_count_of(w) > 1 ? "Unable to create raster tile pixmap." : "Unable to create a pixmap for rendering");
    DitheredTile tile;
    tile.columns = w;
    tile.rows = h;
    tile.pixels.resize(static_cast<size_t>(w) * h);
    // The darkness of every kept pixel straight from the rasteriser's rows:
    // no pixmap of the tile or its strips is kept.
    // The rows of one render (the whole tile, or one strip) come from one
    // thread: each render has its own memo of darkness.
    auto into_tile = [&](DarknessMemo& memo, uint32_t x, uint32_t y, const uint32_t* argb, uint32_t n) {
        darkness_row_argb(argb, n, tile.pixels.data() + static_cast<size_t>(y) * w + x, memo);
    };
    const uint32_t threads = announce_threads();
    if (strip_count_of(w) == 1) {
        auto memo = std::make_unique<DarknessMemo>();
        if (auto s = render_rows_whole(request, d, request.view_box, w, h,
                [&](uint32_t x, uint32_t y, const uint32_t* argb, uint32_t n) { into_tile(*memo, x, y, argb, n); });
            !s)
            return R::failure(s.error());
        return tile;
    }
    auto layout = strip_layout(request.view_box, w);
    if (!layout)
        return R::failure(layout.error());
    const auto fill = fill_of(request);
    if (auto s = on_strips(d, request.view_box, w, h, *layout, threads, [&](uint32_t, const Strip& strip) {
            auto memo = std::make_unique<DarknessMemo>();
            return svg::render_tree_rows(d.tree, strip.to_pixels, strip.width, h, *d.images, fill,
                [&](uint32_t x, uint32_t y, const uint32_t* argb, uint32_t count) {
                    const auto [from, to] = kept_columns(strip, x, count);
                    if (from < to)
                        into_tile(*memo, strip.column + (from - strip.left_pad), y, argb + (from - x), to - from);
                },
                kept_range(strip));
        });
        !s)
        return R::failure(s.error());
    return tile;
}

ErrorOr<Pixmap> render_region(const svg_prep::Drawing& d, const ViewBox& vb, uint32_t w, uint32_t h,
    const std::optional<svg::RgbaColor>& fill)
{
    if (!vb.valid())
        return ErrorOr<Pixmap>::failure("Unable to determine bounds for selected engrave rows.");
    return render_drawing(d, vb, w, h, RenderFit::Stretch, fill);
}

ErrorOr<Pixmap> render_drawing(const svg_prep::Drawing& d, const std::optional<ViewBox>& given, uint32_t w, uint32_t h,
    RenderFit fit, const std::optional<svg::RgbaColor>& fill, svg::PictureDetail detail)
{
    using R = ErrorOr<Pixmap>;
    if (w == 0 || h == 0)
        return R::failure("Unable to determine render position.");
    // Graphics fitted smaller than 3 pixels are centred in a 3-pixel
    // minimum; a target itself narrower than that is rendered at its size.
    const uint32_t min_w = std::min<uint32_t>(3, w), min_h = std::min<uint32_t>(3, h);
    ViewBox b;
    if (given) {
        b = *given;
    } else {
        auto box = svg_prep::group_bounding_box(d);
        if (!box)
            return R::failure("Unable to determine svg bounds for rendering.");
        b = ViewBox{float(box->x0), float(box->y0), float(box->x1), float(box->y1)};
    }
    if (!b.valid())
        return R::failure("Unable to determine svg bounds for rendering.");
    double W = w, H = h;
    if (fit == RenderFit::FitCentred) {
        const double sx = w / static_cast<double>(b.width()), sy = h / static_cast<double>(b.height());
        if (sy > sx)
            H = h * sx / sy;
        else
            W = w * sy / sx;
    }
    if (!(W > 0) || !(H > 0) || !std::isfinite(W) || !std::isfinite(H))
        return R::failure("Unable to determine render position.");
    auto m = bounds_to_pixels(d, b, W, H);
    if (!m)
        return R::failure("Unable to create render transform due to invalid bounds.");
    if (W < min_w || H < min_h)
        *m = svg::Matrix::translate(W < min_w ? (min_w - W) / 2 : 0, H < min_h ? (min_h - H) / 2 : 0).after(*m);
    const uint32_t pw = std::clamp<uint32_t>(format::saturate_u32(format::round_half_away(W)), min_w, w);
    const uint32_t ph = std::clamp<uint32_t>(format::saturate_u32(format::round_half_away(H)), min_h, h);
    auto pm = Pixmap::create(pw, ph);
    if (!pm)
        return R::failure("Unable to create a pixmap for rendering");
    if (auto s = svg::render_tree(d.tree, *m, *pm, *d.images, fill, detail); !s)
        return R::failure(s.error());
    if (pw == w && ph == h)
        return std::move(*pm);
    auto outer = Pixmap::create(w, h);
    if (!outer)
        return R::failure("Unable to create a pixmap for rendering");
    const int32_t x = fit == RenderFit::FitCentred ? format::saturate_i32(format::round_half_away((w - double(pw)) / 2)) : 0;
    const int32_t y = fit == RenderFit::FitCentred ? format::saturate_i32(format::round_half_away((h - double(ph)) / 2)) : 0;
    // Source-over of the rendered pixmap into the empty (transparent) outer one.
    const path::pixmap::SourcePixmap source{std::span<const uint8_t>(pm->data(), pm->byte_size()), pw, ph};
    const path::pixmap::DestinationPixmap destination{std::span<uint8_t>(outer->data(), outer->byte_size()), w};
    if (auto s = path::pixmap::copy_region(source, path::pixmap::Region{0, 0, pw, ph}, destination, std::max(0, x),
            std::max(0, y));
        !s)
        return R::failure(s.error());
    return std::move(*outer);
}

ErrorOr<RenderedTile> render_with_operations(const TileRenderRequest& req, const svg_prep::Drawing& d,
    const std::vector<engrave_ops::PreparedOperation>& ops, uint16_t r)
{
    using R = ErrorOr<RenderedTile>;
    uint32_t m = 0;
    for (const auto& op : ops)
        m = std::max(m, image_ops::operation_margin(op, r));
    uint32_t w = req.width, h = req.height;
    ViewBox vb = req.view_box;
    if (m > 0) {
        const uint64_t w2 = uint64_t(w) + 2ull * m, h2 = uint64_t(h) + 2ull * m;
        if (w2 > 0xFFFFFFFFull || h2 > 0xFFFFFFFFull || w2 == 0 || h2 == 0)
            return R::failure("Unable to calculate expanded pixmap size in rendering with operations.");
        const float dx = m * vb.width() / w, dy = m * vb.height() / h;
        vb = ViewBox{vb.left - dx, vb.top - dy, vb.right + dx, vb.bottom + dy};
        if (!vb.valid())
            return R::failure("Unable to calculate expanded view box in rendering with operations.");
        w = static_cast<uint32_t>(w2);
        h = static_cast<uint32_t>(h2);
    }
    auto pm = render_tiles_parallel(req, d, vb, w, h);
    if (!pm)
        return R::failure(pm.error());
    if (ops.empty())
        return RenderedTile{std::move(pm).value(), 0};
    auto img = image_ops::pixmap_to_image_buffer(*pm);
    if (!img)
        return R::failure(img.error());
    for (const auto& op : ops)
        if (auto s = image_ops::apply_engrave_operations(op, *img, vb.left + d.origin_x, vb.top + d.origin_y, r); !s)
            return R::failure(s.error());
    auto back = image_ops::image_buffer_to_pixmap(*img);
    if (!back)
        return R::failure(back.error());
    return RenderedTile{std::move(back).value(), m};
}

ErrorOr<DarknessTile> render_engrave_darkness(const TileRenderRequest& req, const svg_prep::Drawing& d,
    const EngraveParameters& p)
{
    using R = ErrorOr<DarknessTile>;
    static const std::vector<engrave_ops::PreparedOperation> kNone;
    const auto& ops = p.operations ? *p.operations : kNone;
    if (ops.empty()) {
        // Without operations the pixmap is never needed: darkness straight
        // from the rasteriser.
        auto tile = render_darkness(req, d);
        if (!tile)
            return R::failure(tile.error());
        return DarknessTile{std::move(tile).value(), 0};
    }
    auto tile = render_with_operations(req, d, ops, p.resolution);
    if (!tile)
        return R::failure(tile.error());
    return DarknessTile{darkness_tile(tile->pixmap, tile->margin), tile->margin};
}

ErrorOr<EngraveRowCursor> dither_engrave_tile(DarknessTile tile, const TileRenderRequest& req, bool eight_bit,
    Ditherer& ditherer, float origin_x, float origin_y, uint8_t& row_toggle, const EngraveParameters& p)
{
    using R = ErrorOr<EngraveRowCursor>;
    if (!dither_tile(tile.tile, ditherer, p.downward))
        return R::failure("Failed to dither image");
    const int64_t end = int64_t(req.y) + req.height;
    return EngraveRowCursor::make(std::move(tile.tile), origin_x - static_cast<float>(tile.margin), origin_y, req.y,
        static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX)), p.downward, p.precision_sync, p.unidirectional,
        eight_bit, row_toggle);
}

ErrorOr<EngraveRowCursor> render_and_dither_engrave(const TileRenderRequest& req, const svg_prep::Drawing& d,
    bool eight_bit, Ditherer& ditherer, float origin_x, float origin_y, uint8_t& row_toggle, const EngraveParameters& p)
{
    auto tile = render_engrave_darkness(req, d, p);
    if (!tile)
        return ErrorOr<EngraveRowCursor>::failure(tile.error());
    return dither_engrave_tile(std::move(tile).value(), req, eight_bit, ditherer, origin_x, origin_y, row_toggle, p);
}

} // namespace raster
} // namespace talvex
