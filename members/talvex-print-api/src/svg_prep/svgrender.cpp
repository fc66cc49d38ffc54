#include "members/talvex-print-api/src/svg_prep/svgrender.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include <cairo.h>

#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"
#include "members/talvex-print-api/src/svg_prep/bandpicture.h"
#include "members/talvex-print-api/src/svg_prep/strokecover.h"

namespace talvex::svg {

void ImageCache::mark_band(Entry& e, bool reaches_below, bool reaches_above)
{
    if (!by_band_)
        return;
    if (e.band != band_) {
        e.reaches_below = e.reaches_above = false;
        e.rows_first = INT_MAX;
        e.rows_end = e.rows_margin = 0;
    }
    e.band = band_;
    e.reaches_below = e.reaches_below || reaches_below;
    e.reaches_above = e.reaches_above || reaches_above;
}

void ImageCache::decode_whole(const std::shared_ptr<BandPicture>& picture)
{
    for (auto& [text, p] : by_text_)
        if (p.picture == picture) {
            p.whole = true;
            p.picture.reset();
        }
    for (auto& [key, e] : images_)
        if (e.by_rows == picture) {
            e.by_rows.reset();
            --e.rows_text->placements;
            e.rows_text = nullptr;
            e.whole = true;
        }
}

std::shared_ptr<const DecodedImage> ImageCache::by_rows(const Node& node, bool reaches_below, bool reaches_above,
    const RowsOf& rows_of, bool& whole)
{
    const auto& href = node.content().href;
    std::shared_ptr<BandPicture> picture;
    bool may_restart = false;
    {
        std::lock_guard lock(mutex_);
        Entry& e = images_[href.get()];
        if (e.broken)
            return nullptr;
        if (!e.whole && !e.by_rows) {
            auto it = by_text_.find(*href);
            if (it == by_text_.end()) {
                it = by_text_.emplace(std::string_view(*href), RowsPicture{href, std::make_shared<BandPicture>(href)}).first;
                ++fetches_;
            }
            e.whole = it->second.whole;
            e.by_rows = it->second.picture;
            ++it->second.placements;
            e.rows_text = &it->second;
        }
        if (e.whole) {
            whole = true;
            return nullptr;
        }
        picture = e.by_rows;
        // An upward pass meets a picture's rows from the bottom: each band
        // decodes it again from the top (skipping the rows above its own).
        // A picture placed more than once is decoded whole instead, as is
        // one that a downward pass meets above the rows it has passed.
        may_restart = !downward_ && e.rows_text && e.rows_text->placements == 1;
    }
    std::optional<BandRows> rows;
    if (picture->open())
        rows = rows_of(picture->width(), picture->height());
    std::shared_ptr<const DecodedImage> img;
    const auto got = rows ? picture->rows(rows->first, rows->last, may_restart, img) : BandPicture::Rows::Passed;
    std::lock_guard lock(mutex_);
    Entry& e = images_[href.get()];
    if (got == BandPicture::Rows::Failed) {
        e.broken = true;
        return nullptr;
    }
    if (got == BandPicture::Rows::Passed) {
        // Not a picture to decode by rows, drawn turned or mirrored, or
        // asked for rows let go of: decoded whole for the rest of the pass.
        decode_whole(picture);
        whole = true;
        return nullptr;
    }
    mark_band(e, reaches_below, reaches_above);
    e.rows_first = std::min(e.rows_first, rows->first);
    e.rows_end = std::max(e.rows_end, rows->last);
    e.rows_margin = std::max(e.rows_margin, rows->margin);
    return img;
}

std::shared_ptr<const DecodedImage> ImageCache::get(const Node& node, bool reaches_below, bool reaches_above,
    const RowsOf& rows_of)
{
    const std::string* key = node.content().href.get();
    if (!key)
        return nullptr;
    bool band_pass = false;
    {
        std::lock_guard lock(mutex_);
        band_pass = by_band_;
    }
    if (band_pass && rows_of) {
        bool whole = false;
        auto img = by_rows(node, reaches_below, reaches_above, rows_of, whole);
        if (!whole)
            return img;
    }
    std::shared_ptr<const DecodedImage> img;
    {
        std::lock_guard lock(mutex_);
        if (auto it = images_.find(key); it != images_.end()) {
            if (it->second.broken)
                return nullptr;
            img = it->second.image.lock();
        }
        if (!img)
            ++fetches_;
    }
    if (!img) {
        img = shared_data_url_image(node.content().href);
        std::lock_guard lock(mutex_);
        Entry& e = images_[key];
        e.image = img;
        e.broken = !img;
    }
    keep_picture(img);
    if (img) {
        std::lock_guard lock(mutex_);
        if (by_band_) {
            Entry& e = images_[key];
            e.held = img;
            mark_band(e, reaches_below, reaches_above);
        }
    }
    return img;
}

void ImageCache::next_band(bool downward)
{
    std::vector<std::shared_ptr<const DecodedImage>> passed; // let go of after the lock
    std::map<BandPicture*, std::pair<std::shared_ptr<BandPicture>, int>> passed_rows;
    {
        std::lock_guard lock(mutex_);
        // Passed: drawn only before the band just rendered, or drawn there
        // without reaching the next band.
        if (by_band_)
            for (auto& [key, e] : images_) {
                const bool gone = e.band < band_ || !(downward ? e.reaches_below : e.reaches_above);
                if (e.held && gone)
                    passed.push_back(std::move(e.held));
                if (gone && e.by_rows) {
                    e.by_rows.reset();
                    --e.rows_text->placements;
                    e.rows_text = nullptr;
                }
                if (!e.by_rows)
                    continue;
                // The next band starts about where the band just drawn
                // ended (downward: its last row; upward: its first), less the
                // margins of both: the rows beyond are let go of (those
                // beyond every placement of a picture).
                const int row = downward ? e.rows_end - 2 * e.rows_margin - 4 : e.rows_first + 2 * e.rows_margin + 4;
                auto [it, added] = passed_rows.try_emplace(e.by_rows.get(), e.by_rows, row);
                it->second.second = downward ? std::min(it->second.second, row) : std::max(it->second.second, row);
            }
        // Pictures no placement holds any more are passed.
        for (auto it = by_text_.begin(); it != by_text_.end();)
            if (it->second.picture && it->second.picture.use_count() == 1)
                it = by_text_.erase(it);
            else
                ++it;
        by_band_ = true;
        downward_ = downward;
        ++band_;
    }
    for (const auto& p : passed)
        forget_picture(p);
    for (const auto& [key, picture] : passed_rows)
        if (downward)
            picture.first->let_go_above(picture.second);
        else
            picture.first->let_go_below(picture.second);
}

void ImageCache::end_bands()
{
    std::vector<std::shared_ptr<const DecodedImage>> held;
    std::vector<std::shared_ptr<BandPicture>> rows;
    std::unordered_map<std::string_view, RowsPicture> texts;
    std::lock_guard lock(mutex_);
    for (auto& [key, e] : images_) {
        if (e.held)
            held.push_back(std::move(e.held));
        if (e.by_rows)
            rows.push_back(std::move(e.by_rows));
        e.rows_text = nullptr;
        e.whole = false;
    }
    texts.swap(by_text_);
    by_band_ = false;
}

size_t ImageCache::fetches()
{
    std::lock_guard lock(mutex_);
    return fetches_;
}

size_t ImageCache::pictures_by_rows()
{
    std::lock_guard lock(mutex_);
    return size_t(std::count_if(by_text_.begin(), by_text_.end(), [](const auto& t) { return t.second.picture != nullptr; }));
}

std::shared_ptr<const ChildBounds> ImageCache::child_bounds(const Node& group)
{
    {
        std::lock_guard lock(mutex_);
        if (auto it = bounds_.find(&group); it != bounds_.end() && it->second->of(group))
            return it->second;
    }
    auto made = std::make_shared<const ChildBounds>(group);
    std::lock_guard lock(mutex_);
    bounds_[&group] = made;
    return made;
}

namespace {

cairo_matrix_t to_cairo(const Matrix& m)
{
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.e, m.f);
    return c;
}

void build_path(cairo_t* cr, const PathData& data)
{
    cairo_new_path(cr);
    path::Point cur{0, 0};
    for (const auto& e : data) {
        switch (e.kind) {
        case path::PathElement::Move: cairo_move_to(cr, e.p[0].x, e.p[0].y); cur = e.p[0]; break;
        case path::PathElement::Line: cairo_line_to(cr, e.p[0].x, e.p[0].y); cur = e.p[0]; break;
        case path::PathElement::Quad: {
            const path::PathElement c = quad_as_cubic(cur, e);
            cairo_curve_to(cr, c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y);
            cur = c.p[2];
            break;
        }
        case path::PathElement::Cubic:
            cairo_curve_to(cr, e.p[0].x, e.p[0].y, e.p[1].x, e.p[1].y, e.p[2].x, e.p[2].y);
            cur = e.p[2];
            break;
        case path::PathElement::Close: cairo_close_path(cr); break;
        }
    }
}

// Sets the paint as the source; a gradient is mapped onto the current path's
// bounding box when its units are the object's.
void set_paint(cairo_t* cr, const Paint& p, double opacity)
{
    const Gradient* g = p.gradient.get();
    if (!g || g->stops.empty()) {
        cairo_set_source_rgba(cr, p.color.r / 255.0, p.color.g / 255.0, p.color.b / 255.0, opacity);
        return;
    }
    cairo_pattern_t* pat = g->kind == Gradient::Kind::Linear
        ? cairo_pattern_create_linear(g->x1, g->y1, g->x2, g->y2)
        : cairo_pattern_create_radial(g->fx, g->fy, 0, g->cx, g->cy, g->r);
    for (const auto& s : g->stops)
        cairo_pattern_add_color_stop_rgba(pat, s.offset, s.color.r / 255.0, s.color.g / 255.0, s.color.b / 255.0,
            s.opacity * opacity);
    cairo_pattern_set_extend(pat, g->spread == Gradient::Spread::Reflect ? CAIRO_EXTEND_REFLECT
            : g->spread == Gradient::Spread::Repeat                        ? CAIRO_EXTEND_REPEAT
                                                                           : CAIRO_EXTEND_PAD);
    cairo_matrix_t gt;
    cairo_matrix_init(&gt, g->transform[0], g->transform[1], g->transform[2], g->transform[3], g->transform[4],
        g->transform[5]);
    cairo_matrix_t to_user = gt; // gradient space -> user space
    if (g->bounding_box_units) {
        double x0, y0, x1, y1;
        cairo_path_extents(cr, &x0, &y0, &x1, &y1);
        if (x1 - x0 <= 0 || y1 - y0 <= 0) {
            cairo_pattern_destroy(pat);
            cairo_set_source_rgba(cr, 0, 0, 0, 0);
            return;
        }
        cairo_matrix_t box;
        cairo_matrix_init(&box, x1 - x0, 0, 0, y1 - y0, x0, y0);
        cairo_matrix_multiply(&to_user, &gt, &box);
    }
    if (cairo_matrix_invert(&to_user) == CAIRO_STATUS_SUCCESS) {
        cairo_pattern_set_matrix(pat, &to_user);
        cairo_set_source(cr, pat);
    } else {
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
    }
    cairo_pattern_destroy(pat);
}

// Groups with at least this many children are drawn through their bounds.
constexpr size_t kIndexedChildren = 8;

// Where a picture of w x h pixels goes in its image box: its scale, its
// origin and the part of the box it covers (preserveAspectRatio, default
// xMidYMid meet). The scales are the box's single-precision sides over the
// whole pixel counts, worked out in single precision as they always were
// (the engraved pixels depend on them).
struct ImagePlacement {
    double sx = 1, sy = 1, ox = 0, oy = 0, cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
};

ImagePlacement place_image(const NodeContent& c, int w_px, int h_px)
{
    ImagePlacement p;
    p.sx = c.width / w_px;
    p.sy = c.height / h_px;
    p.ox = c.x;
    p.oy = c.y;
    p.cx0 = c.x;
    p.cy0 = c.y;
    p.cx1 = c.x + c.width;
    p.cy1 = c.y + c.height;
    const std::string& par = c.preserve_aspect_ratio;
    if (par.find("none") == std::string::npos) {
        const bool slice = par.find("slice") != std::string::npos;
        const double k = slice ? std::max(p.sx, p.sy) : std::min(p.sx, p.sy);
        // Whole inside the box: the side that does not fill it is only
        // the picture's (its edge pixels are padded up to there, no
        // further).
        const bool narrower = !slice && p.sy < p.sx, lower = !slice && p.sx < p.sy;
        const double w = w_px * k, h = h_px * k;
        double ax = 0.5, ay = 0.5;
        if (par.find("xMin") != std::string::npos) ax = 0;
        if (par.find("xMax") != std::string::npos) ax = 1;
        if (par.find("YMin") != std::string::npos) ay = 0;
        if (par.find("YMax") != std::string::npos) ay = 1;
        p.ox += (c.width - w) * ax;
        p.oy += (c.height - h) * ay;
        p.sx = p.sy = k;
        if (narrower) {
            p.cx0 = p.ox;
            p.cx1 = p.ox + w;
        }
        if (lower) {
            p.cy0 = p.oy;
            p.cy1 = p.oy + h;
        }
    }
    return p;
}

class Renderer {
public:
    // `used`: the device pixels of the surface whose values are used; what
    // cannot reach them need not be drawn.
    Renderer(cairo_t* cr, ImageCache* cache, bool masks_only, const ChildBounds::Area& used, PictureDetail detail)
        : cr_(cr), cache_(cache), detail_(detail), masks_only_(masks_only), used_(used)
    {
    }

    // `vetted`: the bounds of its group, under a device transform that
    // neither turns nor skews, found that the node may reach the used
    // pixels. For a path without a transform of its own draws_nothing()
    // would find the same (the box of its points placed by such a transform
    // is the box of the placed points), so it is not tested again.
    void node(const Node& n, bool vetted = false)
    {
        if (n.kind == Node::Kind::Path) {
            if (!(vetted && n.transform.is_identity()) && draws_nothing(n))
                return;
            // A path in its parent's space changes only what every path
            // sets before it draws (and undoes its dash): the state need
            // not be saved around it.
            if (n.transform.is_identity()) {
                path_node(n);
                return;
            }
        }
        cairo_save(cr_);
        if (!n.transform.is_identity()) {
            const cairo_matrix_t m = to_cairo(n.transform);
            cairo_transform(cr_, &m);
        }
        switch (n.kind) {
        case Node::Kind::Group: group(n); break;
        case Node::Kind::Path: path_node(n); break;
        case Node::Kind::Image:
            if (!masks_only_)
                image(n);
            break;
        case Node::Kind::Text: break; // texts are drawn as their outlines
        }
        cairo_restore(cr_);
    }

private:
    void clip_to(const Node& clip, bool even_odd)
    {
        // Union of the clip group's paths, each with its own transform.
        cairo_new_path(cr_);
        collect_clip(clip, Matrix{});
        cairo_set_fill_rule(cr_, even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_clip(cr_);
    }

    void collect_clip(const Node& n, const Matrix& outer)
    {
        const Matrix m = outer.after(n.transform);
        if (n.kind == Node::Kind::Group) {
            for (const auto& c : n.children)
                collect_clip(*c, m);
            return;
        }
        if (n.kind != Node::Kind::Path)
            return;
        // A shape flattened to nothing encloses nothing (and its transform
        // could not be inverted).
        const double det = m.a * m.d - m.b * m.c;
        if (!(std::isfinite(det) && det != 0))
            return;
        // Both paths are taken in the clip's own user space: the shape is
        // built under its transform, and copied once that is undone.
        cairo_path_t* existing = cairo_copy_path(cr_);
        cairo_save(cr_);
        const cairo_matrix_t cm = to_cairo(m);
        cairo_transform(cr_, &cm);
        build_path(cr_, n.data);
        cairo_restore(cr_);
        cairo_path_t* added = cairo_copy_path(cr_);
        cairo_new_path(cr_);
        cairo_append_path(cr_, existing);
        cairo_append_path(cr_, added);
        cairo_path_destroy(existing);
        cairo_path_destroy(added);
    }

    void group(const Node& g)
    {
        // Any clip set here holds for everything drawn until the caller
        // restores the state after this group.
        struct Clipped {
            int& depth;
            bool counted = false;
            void set()
            {
                if (!counted)
                    ++depth, counted = true;
            }
            ~Clipped()
            {
                if (counted)
                    --depth;
            }
        } clipped{clips_};
        const bool masked = g.clip_path && g.clip_is_mask;
        if (g.clip_path)
            clipped.set();
        if (g.clip_path && !masked)
            clip_to(*g.clip_path, g.clip_even_odd);
        if (masked) {
            // Nothing shows beyond what the mask paints: the layers need
            // only its pixels.
            DeviceBox box;
            cairo_matrix_t m;
            cairo_get_matrix(cr_, &m);
            if (!paint_extent(*g.clip_path, m, box))
                return;
            if (box.bounded()) {
                cairo_save(cr_);
                cairo_identity_matrix(cr_);
                cairo_rectangle(cr_, std::floor(box.x0) - 2, std::floor(box.y0) - 2, std::ceil(box.x1) - std::floor(box.x0) + 4,
                    std::ceil(box.y1) - std::floor(box.y0) + 4);
                cairo_restore(cr_);
                cairo_clip(cr_);
            }
            // Nothing shows outside the mask's region.
            if (const auto& r = g.mask_region) {
                cairo_rectangle(cr_, r->x0, r->y0, r->x1 - r->x0, r->y1 - r->y0);
                cairo_clip(cr_);
            }
            cairo_push_group(cr_);
        }
        const bool layer = g.opacity < 1 && !masks_only_;
        if (layer)
            cairo_push_group(cr_);
        // Many children: those that cannot reach the surface are passed
        // over by their bounds, made once for every strip of the drawing.
        std::shared_ptr<const ChildBounds> bounds;
        double m[6] = {}, norm = 0;
        bool upright = false; // bounds under a transform that neither turns nor skews
        if (cache_ && g.children.size() >= kIndexedChildren) {
            cairo_matrix_t cm;
            cairo_get_matrix(cr_, &cm);
            const double det = std::abs(cm.xx * cm.yy - cm.yx * cm.xy);
            if (std::isfinite(det) && det >= 1e-100 && det <= 1e100) {
                bounds = cache_->child_bounds(g);
                const double v[6] = {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
                std::copy(std::begin(v), std::end(v), m);
                norm = ChildBounds::stretch(cm.xx, cm.yx, cm.xy, cm.yy);
                upright = cm.xy == 0 && cm.yx == 0;
            }
        }
        for (size_t i = 0; i < g.children.size(); ++i) {
            if (bounds) {
                // A page of many paths drawn in order lies in runs of
                // neighbours: a strip passes over a whole run at once.
                if (i % ChildBounds::kRun == 0 && bounds->run_outside(i / ChildBounds::kRun, m, norm, used_)) {
                    i += ChildBounds::kRun - 1;
                    continue;
                }
                if (bounds->outside(i, m, norm, used_))
                    continue;
            }
            node(*g.children[i], upright);
        }
        if (layer) {
            cairo_pop_group_to_source(cr_);
            cairo_paint_with_alpha(cr_, g.opacity);
        }
        if (masked)
            apply_mask(*g.clip_path);
    }

    struct DeviceBox {
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        bool unbounded = false;
        bool bounded() const { return !unbounded && std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1); }
        void add(double x, double y, double reach)
        {
            if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(reach)) {
                unbounded = true;
                return;
            }
            x0 = std::min(x0, x - reach), y0 = std::min(y0, y - reach);
            x1 = std::max(x1, x + reach), y1 = std::max(y1, y + reach);
        }
    };

    // The device box of what a node paints (the points of its paths grown
    // by the widest a stroke may reach past them, its pictures' corners);
    // whether it paints anything at all.
    static bool paint_extent(const Node& n, const cairo_matrix_t& outer, DeviceBox& box)
    {
        cairo_matrix_t m = outer;
        if (!n.transform.is_identity()) {
            const cairo_matrix_t t = to_cairo(n.transform);
            cairo_matrix_multiply(&m, &t, &outer);
        }
        const auto point = [&](double x, double y, double reach) {
            box.add(m.xx * x + m.xy * y + m.x0, m.yx * x + m.yy * y + m.y0, reach);
        };
        switch (n.kind) {
        case Node::Kind::Group: {
            bool any = false;
            for (const auto& c : n.children)
                any = paint_extent(*c, m, box) || any;
            return any;
        }
        case Node::Kind::Path: {
            if (!n.fill && !n.stroke)
                return false;
            double reach = 1;
            if (n.stroke)
                reach += 0.5 * std::abs(double(n.stroke->width)) * std::max(2.0, double(n.stroke->miter_limit))
                    * ChildBounds::stretch(m.xx, m.yx, m.xy, m.yy);
            for (const auto& e : n.data) {
                const int count = PathData::point_count(uint8_t(e.kind));
                for (int i = 0; i < count; ++i)
                    point(e.p[i].x, e.p[i].y, reach);
            }
            return !n.data.empty();
        }
        case Node::Kind::Image: {
            const NodeContent& c = n.content();
            point(c.x, c.y, 1);
            point(c.x + c.width, c.y, 1);
            point(c.x, c.y + c.height, 1);
            point(c.x + c.width, c.y + c.height, 1);
            return true;
        }
        case Node::Kind::Text:
            return false;
        }
        return false;
    }

    // Lays the group drawn since the mask's group was pushed onto the
    // surface through the mask: its content is drawn in full colour (what
    // the part prints is not asked here) and each pixel lets the part
    // through by its luminance.
    void apply_mask(const Node& mask)
    {
        cairo_pattern_t* content = cairo_pop_group(cr_);
        cairo_push_group_with_content(cr_, CAIRO_CONTENT_COLOR_ALPHA);
        const bool was_masks_only = std::exchange(masks_only_, false);
        node(mask);
        masks_only_ = was_masks_only;
        cairo_pattern_t* painted = cairo_pop_group(cr_);
        cairo_surface_t* surface = nullptr;
        if (cairo_pattern_get_surface(painted, &surface) == CAIRO_STATUS_SUCCESS
            && cairo_surface_get_type(surface) == CAIRO_SURFACE_TYPE_IMAGE
            && cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32) {
            cairo_surface_flush(surface);
            unsigned char* data = cairo_image_surface_get_data(surface);
            const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            for (int y = 0; data && y < h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
                for (int x = 0; x < w; ++x) {
                    const uint32_t p = row[x];
                    // Premultiplied channels: the luminance times the alpha.
                    const uint32_t lum
                        = (((p >> 16) & 255) * 2125 + ((p >> 8) & 255) * 7154 + (p & 255) * 721 + 5000) / 10000;
                    const uint32_t a = std::min<uint32_t>(lum, 255);
                    row[x] = a << 24 | a << 16 | a << 8 | a;
                }
            }
            cairo_surface_mark_dirty(surface);
            cairo_set_source(cr_, content);
            cairo_mask(cr_, painted);
        } else {
            cairo_set_source(cr_, content);
            cairo_paint(cr_);
        }
        cairo_pattern_destroy(painted);
        cairo_pattern_destroy(content);
    }

    static bool invertible(const cairo_matrix_t& m)
    {
        const double det = m.xx * m.yy - m.yx * m.xy;
        return std::isfinite(det) && det != 0;
    }

    // Whether drawing the path node leaves the used pixels as they are: it
    // paints nothing, or nothing of it reaches them. The latter is judged by
    // the device box of its points (a curve lies within the box of its
    // control points), grown by the widest a stroke may reach past them (half
    // its width times the miter limit, in device units) and a pixel to spare.
    // A surface that holds one strip of a page then skips the paths of the
    // rest of the page without building them, and those that reach only the
    // margins drawn beside the strip's own columns. Drawing is per pixel (a
    // path changes no pixel it does not reach), so the used pixels come out
    // as if they had been drawn. A transform the rasteriser
    // would refuse (which stops all further drawing) is left to it.
    bool draws_nothing(const Node& n)
    {
        cairo_matrix_t m;
        cairo_get_matrix(cr_, &m);
        if (!n.transform.is_identity()) {
            const cairo_matrix_t t = to_cairo(n.transform);
            if (!invertible(t))
                return false;
            cairo_matrix_t r;
            cairo_matrix_multiply(&r, &t, &m);
            if (!invertible(r))
                return false;
            m = r;
        }
        const bool fills = masks_only_ ? n.fill && !n.fill->paint.is_white() : n.fill.has_value();
        const bool strokes = !masks_only_ && n.stroke.has_value();
        if (!fills && !strokes)
            return true;
        if (n.data.empty())
            return false;
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (const auto& e : n.data) {
            const int count = e.kind == path::PathElement::Close ? 0
                : e.kind == path::PathElement::Quad              ? 2
                : e.kind == path::PathElement::Cubic             ? 3
                                                                 : 1;
            for (int i = 0; i < count; ++i) {
                const double px = m.xx * e.p[i].x + m.xy * e.p[i].y + m.x0;
                const double py = m.yx * e.p[i].x + m.yy * e.p[i].y + m.y0;
                x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
            }
        }
        double reach = 2;
        if (strokes) {
            const Stroke& st = *n.stroke;
            const double norm = ChildBounds::stretch(m.xx, m.yx, m.xy, m.yy);
            reach += 0.5 * std::abs(double(st.width)) * std::max(2.0, double(st.miter_limit)) * norm;
        }
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(reach))
            return false;
        return x1 + reach < used_.x0 || y1 + reach < used_.y0 || x0 - reach > used_.x1 || y0 - reach > used_.y1;
    }

    void path_node(const Node& n)
    {
        if (masks_only_) {
            if (!n.fill || n.fill->paint.is_white())
                return;
            build_path(cr_, n.data);
            cairo_set_source_rgba(cr_, 1, 1, 1, 1);
            cairo_set_fill_rule(cr_, n.fill->even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
            return;
        }
        if (!n.fill && !n.stroke)
            return;
        build_path(cr_, n.data);
        if (n.fill) {
            set_paint(cr_, n.fill->paint, n.fill->opacity);
            cairo_set_fill_rule(cr_, n.fill->even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            // Where the opaque stroke drawn next paints every pixel of the
            // fill's edge over in full, the fill's anti-aliasing never shows
            // (a clip would let it show through the clip's own soft edge).
            bool hard_edge = false;
            if (clips_ == 0) {
                cairo_matrix_t m;
                cairo_get_matrix(cr_, &m);
                hard_edge = stroke_covers_fill_edge(n, m.xx, m.yx, m.xy, m.yy);
            }
            if (hard_edge)
                cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
            cairo_fill_preserve(cr_);
            if (hard_edge)
                cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
        }
        if (n.stroke) {
            const Stroke& s = *n.stroke;
            set_paint(cr_, s.paint, s.opacity);
            cairo_set_line_width(cr_, s.width);
            cairo_set_line_cap(cr_, s.cap == Stroke::Cap::Round ? CAIRO_LINE_CAP_ROUND
                    : s.cap == Stroke::Cap::Square                ? CAIRO_LINE_CAP_SQUARE
                                                                  : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr_, s.join == Stroke::Join::Round ? CAIRO_LINE_JOIN_ROUND
                    : s.join == Stroke::Join::Bevel                  ? CAIRO_LINE_JOIN_BEVEL
                                                                     : CAIRO_LINE_JOIN_MITER);
            cairo_set_miter_limit(cr_, s.miter_limit);
            double total = 0;
            for (float d : s.dash_array)
                total += d;
            if (!s.dash_array.empty() && total > 0) {
                std::vector<double> dashes(s.dash_array.begin(), s.dash_array.end());
                if (dashes.size() % 2)
                    dashes.insert(dashes.end(), dashes.begin(), dashes.end());
                cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), s.dash_offset);
                cairo_stroke_preserve(cr_);
                cairo_set_dash(cr_, nullptr, 0, 0);
            } else {
                cairo_stroke_preserve(cr_);
            }
        }
        cairo_new_path(cr_);
    }

    void image(const Node& n)
    {
        const NodeContent& c = n.content();
        double top = -INFINITY, bottom = INFINITY;
        if (!cache_ || !(c.width > 0) || !(c.height > 0) || !may_touch_target(c.x, c.y, c.width, c.height, &top, &bottom))
            return;
        // Whether the picture reaches past the target's top or bottom edge
        // (with two pixels to spare): a band pass draws it again in the band
        // beyond that edge only.
        const double target_height = cairo_image_surface_get_height(cairo_get_target(cr_));
        std::shared_ptr<const DecodedImage> img;
        if (detail_ == PictureDetail::Drawn) {
            // Device pixels per user unit across and down.
            double ux = 1, uy = 0, vx = 0, vy = 1;
            cairo_user_to_device_distance(cr_, &ux, &uy);
            cairo_user_to_device_distance(cr_, &vx, &vy);
            const double across = std::hypot(ux, uy), down = std::hypot(vx, vy);
            img = reduced_data_url_image(c.href, [&](int w, int h) {
                const ImagePlacement p = place_image(c, w, h);
                return std::max(p.sx * across, p.sy * down);
            });
        } else {
            // The rows of the picture that this target draws from, when the
            // picture is drawn upright (not turned or mirrored); with a
            // margin for the filter's reach (two picture pixels a device
            // pixel when drawn smaller) and the rounding of the placement.
            cairo_matrix_t m;
            cairo_get_matrix(cr_, &m);
            img = cache_->get(n, !(bottom < target_height - 2), !(top > 2),
                [&](int w, int h) -> std::optional<ImageCache::BandRows> {
                    if (m.xy != 0 || m.yx != 0)
                        return std::nullopt;
                    const ImagePlacement p = place_image(c, w, h);
                    const double s = m.yy * p.sy, y0 = m.yy * p.oy + m.y0;
                    const double a = -y0 / s, b = (target_height - y0) / s;
                    if (!(s > 0) || !std::isfinite(s) || !std::isfinite(a) || !std::isfinite(b))
                        return std::nullopt;
                    const double margin = std::min<double>(h, 4 + std::ceil(2 / std::min(s, 1.0)));
                    const double first = std::clamp(std::floor(a) - margin, 0.0, std::max(0.0, h - 1 - 2 * margin));
                    const double last = std::clamp(std::ceil(b) + margin, std::min<double>(h, 1 + 2 * margin), double(h));
                    return ImageCache::BandRows{int(first), int(last), int(margin)};
                });
        }
        if (!img)
            return;
        cairo_surface_t* s = cairo_image_surface_create_for_data(const_cast<unsigned char*>(img->data()),
            CAIRO_FORMAT_ARGB32, img->width, img->height, img->stride);
        // Placed by its own size, whatever size it was decoded at.
        const int own_w = img->placed_width(), own_h = img->placed_height();
        const ImagePlacement p = place_image(c, own_w, own_h);
        double sx = p.sx, sy = p.sy;
        const double ox = p.ox, oy = p.oy, cx0 = p.cx0, cy0 = p.cy0, cx1 = p.cx1, cy1 = p.cy1;
        if (img->width != own_w || img->height != own_h) {
            sx *= double(own_w) / img->width;
            sy *= double(own_h) / img->height;
        }
        cairo_rectangle(cr_, cx0, cy0, cx1 - cx0, cy1 - cy0);
        cairo_clip(cr_);
        cairo_translate(cr_, ox, oy);
        cairo_scale(cr_, sx, sy);
        cairo_set_source_surface(cr_, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
        cairo_paint(cr_);
        cairo_surface_destroy(s);
    }

    // Whether the rectangle (user space) may cover a pixel inside the current
    // clip: its device box against the clip's, with a pixel to spare. A
    // picture outside draws nothing, and is then neither decoded nor drawn.
    bool may_touch_target(double x, double y, double w, double h, double* top = nullptr, double* bottom = nullptr)
    {
        double cx0, cy0, cx1, cy1;
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_clip_extents(cr_, &cx0, &cy0, &cx1, &cy1);
        cairo_restore(cr_);
        double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        const double xs[4] = {x, x + w, x, x + w}, ys[4] = {y, y, y + h, y + h};
        for (int i = 0; i < 4; ++i) {
            double px = xs[i], py = ys[i];
            cairo_user_to_device(cr_, &px, &py);
            if (!std::isfinite(px) || !std::isfinite(py))
                return true;
            x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
        }
        if (top && bottom)
            *top = y0, *bottom = y1;
        return !(x1 < cx0 - 1 || x0 > cx1 + 1 || y1 < cy0 - 1 || y0 > cy1 + 1);
    }

    cairo_t* cr_;
    ImageCache* cache_;
    PictureDetail detail_ = PictureDetail::Whole;
    bool masks_only_;
    ChildBounds::Area used_;
    // Clips in force (set by the groups being drawn).
    int clips_ = 0;
};

// The rasteriser's surfaces are limited to 32767 pixels a side: larger
// targets are rendered block by block.
constexpr int kMaxSurfaceSide = 32767;

// Draws the tree onto a surface that holds block (bx, by) of the target, of
// which the columns `used` (of the target) are kept.
void draw_onto(cairo_surface_t* surface, const Tree& tree, const Matrix& to_pixels, ImageCache* cache,
    const std::optional<RgbaColor>& fill, bool masks_only, int bx, int by, const UsedColumns& used = {},
    PictureDetail detail = PictureDetail::Whole)
{
    cairo_t* cr = cairo_create(surface);
    if (fill) {
        cairo_set_source_rgba(cr, fill->r, fill->g, fill->b, fill->a);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_translate(cr, -bx, -by);
    const cairo_matrix_t m = to_cairo(to_pixels);
    cairo_transform(cr, &m);
    if (tree.root) {
        const double w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        const ChildBounds::Area area{std::max(0.0, double(used.first) - bx), 0,
            std::min(w, double(used.last) - bx), h};
        Renderer r(cr, cache, masks_only, area, detail);
        r.node(*tree.root);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

std::optional<SurfacePtr> block_surface(int w, int h)
{
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return surface;
}

// The pixels of the strips a thread renders, kept for its next strip. A
// fresh surface's memory comes straight from the kernel as pages that read
// as zero: the rasteriser reads a pixel before it blends into it, and every
// page it first writes then faults once more and, with the render threads
// running, stops every other core to flush its mappings. This buffer's
// pages are written once, when it is made, and cleared for each strip.
class StripPixels {
public:
    ~StripPixels() { raster::unmap_tile_block(data_, bytes_); }
    // A transparent w x h surface over the buffer (valid until the next call).
    std::optional<SurfacePtr> surface(int w, int h)
    {
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
        if (stride <= 0 || h <= 0)
            return std::nullopt;
        const size_t bytes = size_t(stride) * size_t(h);
        if (bytes > kKept)
            return block_surface(w, h);
        if (bytes > bytes_) {
            raster::unmap_tile_block(data_, bytes_);
            data_ = nullptr;
            bytes_ = 0;
            try {
                data_ = static_cast<unsigned char*>(raster::map_tile_block(bytes, true));
            } catch (const std::bad_alloc&) {
                return block_surface(w, h);
            }
            bytes_ = bytes;
        }
        std::memset(data_, 0, bytes);
        SurfacePtr s(cairo_image_surface_create_for_data(data_, CAIRO_FORMAT_ARGB32, w, h, stride), &cairo_surface_destroy);
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
            return std::nullopt;
        return s;
    }

private:
    // Strips are a few hundred pixels wide; a larger target is not kept.
    static constexpr size_t kKept = size_t(8) << 20;
    unsigned char* data_ = nullptr;
    size_t bytes_ = 0;
};

Status render_block(const Tree& tree, const Matrix& to_pixels, Pixmap& target, ImageCache* cache,
    const std::optional<RgbaColor>& fill, bool masks_only, int bx, int by, int w, int h, PictureDetail detail)
{
    auto surface = block_surface(w, h);
    if (!surface)
        return Status::failure("Unable to create a pixmap for rendering");
    unsigned char* data = cairo_image_surface_get_data(surface->get());
    const int stride = cairo_image_surface_get_stride(surface->get());
    // Start from what the target holds.
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const uint8_t* p = target.pixel(static_cast<uint32_t>(bx), static_cast<uint32_t>(by + y));
        for (int x = 0; x < w; ++x, p += 4)
            row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    cairo_surface_mark_dirty(surface->get());
    draw_onto(surface->get(), tree, to_pixels, cache, fill, masks_only, bx, by, {}, detail);
    for (int y = 0; y < h; ++y)
        argb_to_rgba(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), static_cast<uint32_t>(w),
            target.pixel(static_cast<uint32_t>(bx), static_cast<uint32_t>(by + y)));
    return {};
}

// Calls `block(bx, by, bw, bh)` for the blocks that cover w × h pixels.
template <class Block>
Status for_each_block(uint32_t w, uint32_t h, Block&& block)
{
    if (w == 0 || h == 0)
        return Status::failure("Unable to create a pixmap for rendering");
    for (uint32_t by = 0; by < h; by += kMaxSurfaceSide)
        for (uint32_t bx = 0; bx < w; bx += kMaxSurfaceSide) {
            const int bw = static_cast<int>(std::min<uint32_t>(kMaxSurfaceSide, w - bx));
            const int bh = static_cast<int>(std::min<uint32_t>(kMaxSurfaceSide, h - by));
            if (auto s = block(static_cast<int>(bx), static_cast<int>(by), bw, bh); !s)
                return s;
        }
    return {};
}

Status render(const Tree& tree, const Matrix& to_pixels, Pixmap& target, ImageCache* cache,
    const std::optional<RgbaColor>& fill, bool masks_only, PictureDetail detail = PictureDetail::Whole)
{
    return for_each_block(target.width(), target.height(), [&](int bx, int by, int bw, int bh) {
        return render_block(tree, to_pixels, target, cache, fill, masks_only, bx, by, bw, bh, detail);
    });
}

} // namespace

Status render_tree(const Tree& tree, const Matrix& to_pixels, Pixmap& target, ImageCache& cache,
    const std::optional<RgbaColor>& fill, PictureDetail detail)
{
    return render(tree, to_pixels, target, &cache, fill, false, detail);
}

Status fill_paths_white(const Tree& tree, const Matrix& to_pixels, Pixmap& target)
{
    return render(tree, to_pixels, target, nullptr, std::nullopt, true);
}

Status render_tree_rows(const Tree& tree, const Matrix& to_pixels, uint32_t width, uint32_t height, ImageCache& cache,
    const std::optional<RgbaColor>& fill, const RowSink& sink, const UsedColumns& used)
{
    return for_each_block(width, height, [&](int bx, int by, int bw, int bh) -> Status {
        // A new surface is transparent: the same start as a blank target.
        thread_local StripPixels pixels;
        auto surface = pixels.surface(bw, bh);
        if (!surface)
            return Status::failure("Unable to create a pixmap for rendering");
        draw_onto(surface->get(), tree, to_pixels, &cache, fill, false, bx, by, used);
        const unsigned char* data = cairo_image_surface_get_data(surface->get());
        const int stride = cairo_image_surface_get_stride(surface->get());
        for (int y = 0; y < bh; ++y)
            sink(static_cast<uint32_t>(bx), static_cast<uint32_t>(by + y),
                reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride), static_cast<uint32_t>(bw));
        return {};
    });
}

void argb_to_rgba(const uint32_t* argb, uint32_t n, uint8_t* rgba)
{
    for (uint32_t x = 0; x < n; ++x, rgba += 4) {
        const uint32_t px = argb[x];
        rgba[0] = static_cast<uint8_t>(px >> 16);
        rgba[1] = static_cast<uint8_t>(px >> 8);
        rgba[2] = static_cast<uint8_t>(px);
        rgba[3] = static_cast<uint8_t>(px >> 24);
    }
}

} // namespace talvex::svg
