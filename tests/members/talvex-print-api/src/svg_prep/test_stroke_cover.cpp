// Filled and stroked shapes whose stroke hides the fill's edge are filled
// without anti-aliasing (less work for the rasteriser): the pixels must stay
// exactly those of the plain way, an anti-aliased fill under the stroke. The
// oracle draws each drawing straight through cairo the plain way, with the
// same numbers (all of them exact in binary, so that reading the text gives
// the same doubles), and every byte of the engine's render must match it:
// for shapes where the stroke hides the edge (wide enough round and miter
// joins), for those where it does not (thin pens, bevels, miters past their
// limit, dashes, open outlines, see-through paints, curves), under
// stretching and skewing transforms, in a see-through layer and under a clip
// whose soft edge crosses the shapes.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/svg_prep/strokecover.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/svg_prep/svgrender.h"

namespace {

using namespace talvex;

constexpr uint32_t kWidth = 640, kHeight = 400;

struct Shape {
    std::vector<double> xy;   // outline points (x, y, x, y, ...)
    bool closed = true;
    bool even_odd = false;
    double stroke_width = 1;
    const char* join = "miter"; // miter, round, bevel
    double miter_limit = 4;
    bool dashed = false;
    double fill_opacity = 1;
    double stroke_opacity = 1;
    int fill_grey = 0x60;
};

// A value on a grid of 1/16: written with four decimals, read back exactly.
double on_grid(double v)
{
    return std::round(v * 16) / 16;
}

std::string number(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

std::string svg_of(const Shape& s)
{
    std::string d;
    for (size_t i = 0; i + 1 < s.xy.size(); i += 2)
        d += (i == 0 ? "M " : " L ") + number(s.xy[i]) + " " + number(s.xy[i + 1]);
    if (s.closed)
        d += " Z";
    char grey[8];
    std::snprintf(grey, sizeof grey, "#%02x%02x%02x", s.fill_grey, s.fill_grey, s.fill_grey);
    return "<path d=\"" + d + "\" fill=\"" + grey + "\" fill-opacity=\"" + number(s.fill_opacity)
        + "\" fill-rule=\"" + (s.even_odd ? "evenodd" : "nonzero") + "\" stroke=\"#000\" stroke-opacity=\"" + number(s.stroke_opacity) + "\" stroke-width=\""
        + number(s.stroke_width) + "\" stroke-linejoin=\"" + s.join + "\" stroke-miterlimit=\"" + number(s.miter_limit)
        + "\"" + (s.dashed ? " stroke-dasharray=\"2 1\"" : "") + "/>";
}

// The plain way: an anti-aliased fill, then the stroke.
void draw_plain(cairo_t* cr, const Shape& s)
{
    cairo_new_path(cr);
    for (size_t i = 0; i + 1 < s.xy.size(); i += 2)
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, s.xy[i], s.xy[i + 1]);
    if (s.closed)
        cairo_close_path(cr);
    const double g = s.fill_grey / 255.0;
    cairo_set_source_rgba(cr, g, g, g, double(float(s.fill_opacity)));
    cairo_set_fill_rule(cr, s.even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, double(float(s.stroke_opacity)));
    cairo_set_line_width(cr, double(float(s.stroke_width)));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, std::strcmp(s.join, "round") == 0 ? CAIRO_LINE_JOIN_ROUND
            : std::strcmp(s.join, "bevel") == 0                ? CAIRO_LINE_JOIN_BEVEL
                                                               : CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(cr, double(float(s.miter_limit)));
    if (s.dashed) {
        const double dashes[2] = {2, 1};
        cairo_set_dash(cr, dashes, 2, 0);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Stars of 3 to 10 points in a grid of cells, with pens from well under to
// well over the width that hides a pixel's square, and every join.
std::vector<Shape> stars(uint32_t seed, double pen_from, double pen_to)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    const char* joins[] = {"miter", "miter", "round", "bevel"};
    std::vector<Shape> shapes;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col) {
            Shape s;
            const double cx = 12 + col * 25 + u(rng) * 2, cy = 12 + row * 25 + u(rng) * 2;
            const double outer = 4 + u(rng) * 6, inner = outer * (0.3 + 0.5 * u(rng)), turn = u(rng) * 6.3;
            const int points = 3 + int(u(rng) * 8);
            for (int i = 0; i < 2 * points; ++i) {
                const double a = turn + i * M_PI / points, r = i % 2 ? inner : outer;
                s.xy.push_back(on_grid(cx + r * std::cos(a)));
                s.xy.push_back(on_grid(cy + r * std::sin(a)));
            }
            s.stroke_width = on_grid(pen_from + (pen_to - pen_from) * u(rng));
            s.join = joins[(row * 8 + col) % 4];
            s.miter_limit = on_grid(1 + u(rng) * 5);
            s.even_odd = u(rng) < 0.3;
            s.fill_grey = 0x30 + int(u(rng) * 0xa0);
            shapes.push_back(s);
        }
    return shapes;
}

struct Drawn {
    std::vector<uint32_t> engine, plain;
};

// The shapes drawn in a group (optionally under a layer's opacity or a
// clip), by the engine and by the oracle, under `to_pixels` after the
// group's own transform.
Drawn draw_both(const std::vector<Shape>& shapes, const double to_pixels[6], const double group[6],
    double layer_opacity = 1, const std::vector<double>& clip = {})
{
    std::string body;
    for (const auto& s : shapes)
        body += svg_of(s);
    std::string group_attributes = " transform=\"matrix(";
    for (int i = 0; i < 6; ++i)
        group_attributes += number(group[i]) + (i < 5 ? " " : ")\"");
    if (layer_opacity < 1)
        group_attributes += " opacity=\"" + number(layer_opacity) + "\"";
    std::string defs;
    if (!clip.empty()) {
        std::string d;
        for (size_t i = 0; i + 1 < clip.size(); i += 2)
            d += (i == 0 ? "M " : " L ") + number(clip[i]) + " " + number(clip[i + 1]);
        defs = "<defs><clipPath id=\"c\"><path d=\"" + d + " Z\"/></clipPath></defs>";
        group_attributes += " clip-path=\"url(#c)\"";
    }
    const std::string text = R"x(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="125" viewBox="0 0 200 125">)x"
        + defs + "<g" + group_attributes + ">" + body + "</g></svg>";
    auto d = svg_prep::load_drawing(svg_prep::OffsetSvgText{text, 0, 0}, {}, {});
    EXPECT_TRUE(d.ok()) << d.error();
    Drawn out;
    out.engine.assign(size_t(kWidth) * kHeight, 0);
    const svg::Matrix m{to_pixels[0], to_pixels[1], to_pixels[2], to_pixels[3], to_pixels[4], to_pixels[5]};
    const auto status = svg::render_tree_rows(d->tree, m, kWidth, kHeight, *d->images, std::nullopt,
        [&](uint32_t x, uint32_t y, const uint32_t* argb, uint32_t n) {
            std::memcpy(out.engine.data() + size_t(y) * kWidth + x, argb, size_t(n) * 4);
        });
    EXPECT_TRUE(status.ok()) << status.error();

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kWidth), int(kHeight));
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t page, own;
    cairo_matrix_init(&page, to_pixels[0], to_pixels[1], to_pixels[2], to_pixels[3], to_pixels[4], to_pixels[5]);
    cairo_matrix_init(&own, group[0], group[1], group[2], group[3], group[4], group[5]);
    cairo_transform(cr, &page);
    cairo_transform(cr, &own);
    if (!clip.empty()) {
        cairo_new_path(cr);
        for (size_t i = 0; i + 1 < clip.size(); i += 2)
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, clip[i], clip[i + 1]);
        cairo_close_path(cr);
        cairo_clip(cr);
    }
    if (layer_opacity < 1)
        cairo_push_group(cr);
    for (const auto& s : shapes)
        draw_plain(cr, s);
    if (layer_opacity < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, double(float(layer_opacity)));
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    out.plain.resize(out.engine.size());
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (uint32_t y = 0; y < kHeight; ++y)
        std::memcpy(out.plain.data() + size_t(y) * kWidth, data + size_t(y) * stride, size_t(kWidth) * 4);
    cairo_surface_destroy(surface);
    return out;
}

size_t differing(const Drawn& d)
{
    size_t n = 0;
    for (size_t i = 0; i < d.engine.size(); ++i)
        n += d.engine[i] != d.plain[i];
    return n;
}

size_t inked(const Drawn& d)
{
    size_t n = 0;
    for (uint32_t px : d.plain)
        n += px != 0;
    return n;
}

// How many of the shapes take the fill without anti-aliasing under the
// page's transform after the group's, as the renderer decides it.
size_t hard_edged(const std::vector<Shape>& shapes, const double to_pixels[6], const double group[6])
{
    std::string body;
    for (const auto& s : shapes)
        body += svg_of(s);
    auto d = svg_prep::load_drawing(
        svg_prep::OffsetSvgText{R"x(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="125" viewBox="0 0 200 125">)x"
                + body + "</svg>",
            0, 0},
        {}, {});
    EXPECT_TRUE(d.ok());
    // The device's linear part: the page's after the group's.
    const double xx = to_pixels[0] * group[0] + to_pixels[2] * group[1];
    const double yx = to_pixels[1] * group[0] + to_pixels[3] * group[1];
    const double xy = to_pixels[0] * group[2] + to_pixels[2] * group[3];
    const double yy = to_pixels[1] * group[2] + to_pixels[3] * group[3];
    size_t n = 0;
    std::function<void(const svg::Node&)> walk = [&](const svg::Node& node) {
        if (node.kind == svg::Node::Kind::Path)
            n += svg::stroke_covers_fill_edge(node, xx, yx, xy, yy);
        for (const auto& c : node.children)
            walk(*c);
    };
    walk(*d->tree.root);
    return n;
}

const double kIdentity[6] = {1, 0, 0, 1, 0, 0};

TEST(StrokeCover, ShapesUnderWideStrokesKeepThePlainPixels)
{
    struct Case {
        const char* what;
        double to_pixels[6];
        double group[6];
        double pen_from, pen_to;
        int drawings = 1; // of other shapes each
    };
    const Case cases[] = {
        {"upright, equal scales", {3.125, 0, 0, 3.125, 5, 3}, {1, 0, 0, 1, 0, 0}, 0.25, 2.5},
        {"stretched across", {3.75, 0, 0, 2.5, 0, 0}, {1, 0, 0, 1, 0, 0}, 0.25, 2.5},
        {"stretched and skewed", {3.0, 0, 0, 3.0, 0, 0}, {1.25, 0.25, -0.375, 0.75, 40, 20}, 0.25, 2.5},
        {"turned a quarter", {0, 3.0, -3.0, 0, 600, 0}, {1, 0, 0, 1, 0, 0}, 0.25, 2.5},
        {"mirrored", {-3.0, 0, 0, 3.0, 620, 10}, {1, 0, 0, 1, 0, 0}, 0.25, 2.5},
        {"pens near the edge of hiding", {3.0, 0, 0, 3.0, 0, 0}, {1, 0, 0, 1, 0, 0}, 0.9, 1.2},
        // Under a strong stretch a corner's angle on the page is not its
        // angle in the drawing: the miter's limit holds on the page.
        {"stretched three to one", {4.5, 0, 0, 1.5, 0, 150}, {1, 0, 0, 1, 0, 0}, 0.75, 3, 12},
        {"stretched one to three", {1.5, 0, 0, 3.0, 20, 0}, {1, 0, 0, 1, 0, 0}, 1.0, 3, 12},
        {"turned, then stretched three to one", {4.5, 0, 0, 1.5, 0, 0}, {0.875, 0.5, -0.5, 0.875, 30, 10}, 0.75, 3, 12},
    };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        for (int j = 0; j < c.drawings; ++j) {
            const auto shapes = stars(uint32_t(7 + k * 100 + j), c.pen_from, c.pen_to);
            const Drawn d = draw_both(shapes, c.to_pixels, c.group);
            EXPECT_GT(inked(d), 20000u) << c.what;
            EXPECT_EQ(differing(d), 0u) << c.what << ", drawing " << j;
            // Both ways are at work in every case.
            const size_t hard = hard_edged(shapes, c.to_pixels, c.group);
            EXPECT_GT(hard, 0u) << c.what;
            EXPECT_LT(hard, shapes.size()) << c.what;
        }
    }
}

TEST(StrokeCover, OutlinesTheStrokeDoesNotHideKeepThePlainPixels)
{
    const double page[6] = {3.0, 0, 0, 3.0, 0, 0};
    std::vector<Shape> shapes;
    const auto base = stars(31, 1.5, 2.5);
    for (size_t i = 0; i < base.size(); ++i) {
        Shape s = base[i];
        s.join = "miter";
        s.miter_limit = 10;
        switch (i % 7) {
        case 0: s.closed = false; break;      // the fill's closing edge is not stroked
        case 1: s.dashed = true; break;       // gaps in the pen
        case 2: s.fill_opacity = 0.5; break;  // a see-through fill
        case 3: s.miter_limit = 1; break;     // every corner bevelled
        case 4: s.join = "bevel"; break;
        case 5: s.stroke_opacity = 0.75; break; // the edge shows through the pen
        case 6:
            // A stub of a sixteenth past the first tip: under a pixel on the
            // page, where the rasteriser's rounding of its ends (to 1/256
            // pixel) may turn it too far to tell its corners' miters.
            s.xy.insert(s.xy.begin() + 2, {s.xy[0] + 0.0625, s.xy[1] + 0.0625});
            break;
        }
        shapes.push_back(s);
    }
    const Drawn d = draw_both(shapes, page, kIdentity);
    EXPECT_GT(inked(d), 20000u);
    EXPECT_EQ(differing(d), 0u);
    // A see-through fill could take the hard edge but is left to the
    // plain way; none of the others may take it.
    EXPECT_EQ(hard_edged(shapes, page, kIdentity), 0u);
}

TEST(StrokeCover, LayersAndClipsKeepThePlainPixels)
{
    const double page[6] = {3.0, 0, 0, 3.0, 0, 0};
    const auto shapes = stars(57, 1.2, 2.5);
    ASSERT_GT(hard_edged(shapes, page, kIdentity), 10u);
    // A see-through layer: the shapes are drawn into it as on the page.
    const Drawn layer = draw_both(shapes, page, kIdentity, 0.5);
    EXPECT_GT(inked(layer), 20000u);
    EXPECT_EQ(differing(layer), 0u);
    // A clip whose slanted edges cross many shapes: its soft edge lets what
    // lies under the stroke show, so the shapes under it keep their plain
    // fill.
    const std::vector<double> clip = {3.0625, 1.5, 190.25, 20.75, 150.5, 121.125, 10.25, 100.875};
    const Drawn clipped = draw_both(shapes, page, kIdentity, 1, clip);
    EXPECT_GT(inked(clipped), 20000u);
    EXPECT_EQ(differing(clipped), 0u);
}

} // namespace
