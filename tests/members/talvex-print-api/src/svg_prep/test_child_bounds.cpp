// A strip of a page is drawn from the children of a large group that reach
// into it, passed over by their bounds when they cannot: shapes whose points
// lie outside a strip but whose strokes (a miter near its limit, square
// caps, wide strokes under scaling, rotating and skewing transforms, nested
// groups) reach into it must still draw there, and the strip must hold the
// same pixels as a render of the whole drawing (but for the rasteriser's
// rounding).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/svg_prep/childbounds.h"
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/svg_prep/svgrender.h"
#include "tests/members/talvex-print-api/src/partdifference.h"

namespace {

using namespace talvex;

svg_prep::Drawing drawing(const std::string& body)
{
    const std::string text = R"x(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)x"
        + body + "</svg>";
    auto d = svg_prep::load_drawing(svg_prep::OffsetSvgText{text, 0, 0}, {}, {});
    EXPECT_TRUE(d.ok()) << d.error();
    return std::move(d).value();
}

// Shapes around the edges of the strip x 50..150, y 20..80, each reaching
// in only by its stroke, many to a group so that the group is drawn through
// its children's bounds.
std::string shapes_around_the_strip()
{
    std::string body;
    const char* outside[] = {
        R"x(<path d="M 30 40 L 49 45 L 30 50 Z" fill="#777" stroke="#000" stroke-width="4" stroke-miterlimit="4.2"/>)x",
        R"x(<path d="M 60 18.6 L 100 18.6" fill="none" stroke="#000" stroke-width="3" stroke-linecap="square"/>)x",
        R"x(<path d="M 151 30 L 170 30" fill="none" stroke="#000" stroke-width="2" stroke-linecap="square"/>)x",
        R"x(<path d="M 100 5 C 100 40 140 40 140 5" fill="none" stroke="#000" stroke-width="0.5"/>)x",
        R"x(<path d="M 0 0 L 10 0" fill="none" stroke="#000" stroke-width="1" transform="translate(40 85) scale(8 8)"/>)x",
        R"x(<path d="M 160 85 L 180 85" fill="none" stroke="#000" stroke-width="6" transform="rotate(-30 160 85)"/>)x",
        R"x(<path d="M 48 90 L 52 82 L 56 90" fill="none" stroke="#000" stroke-width="2" stroke-miterlimit="10"/>)x",
        R"x(<path d="M 0 0 L 10 0" fill="none" stroke="#000" stroke-width="1" transform="matrix(1 0 1.5 0.2 60 81.5)"/>)x",
        R"x(<g transform="translate(150 50)"><g transform="scale(0.5)"><path d="M 2 0 L 30 0" stroke="#000" )x"
        R"x(stroke-width="5" stroke-linecap="square"/></g></g>)x",
        R"x(<g transform="scale(1 0.1)"><path d="M 70 0 L 90 0" stroke="#000" stroke-width="30"/></g>)x",
        // A miter tip just under its limit (3.93 of 3.95) under a scaling:
        // its point lies 38.5 pixels left of column 100 and the tip reaches
        // 39.3 pixels past it (half its width times 3.93 times the scale of
        // 20), so columns 100 and on hold its last sliver only when its
        // reach is counted in full.
        R"x(<path d="M -19 -5 L 0 0 L -19 5 Z" fill="none" stroke="#000" stroke-width="1" stroke-miterlimit="3.95" )x"
        R"x(transform="translate(56.15 60) scale(2)"/>)x",
    };
    for (int copy = 0; copy < 3; ++copy)
        for (const char* s : outside)
            body += s;
    // And many small shapes on the whole page.
    for (int k = 0; k < 400; ++k) {
        char buf[200];
        std::snprintf(buf, sizeof buf, R"x(<path d="M %.2f %.2f l 3 1 l -2 2 z" fill="#%02x%02x%02x" stroke="#000" )x"
                                        R"x(stroke-width="%.2f"/>)x",
            (k * 37) % 200 - 2.0, (k * 53) % 100 - 2.0, k % 256, (k * 7) % 256, (k * 13) % 256, 0.1 + (k % 5) * 0.3);
        body += buf;
    }
    return "<g>" + body + "</g>";
}

TEST(ChildBounds, AStripHoldsThePixelsOfTheWholeDrawing)
{
    const auto d = drawing(shapes_around_the_strip());
    ASSERT_GE(d.tree.root->children.at(0)->children.size(), 400u);
    auto whole = Pixmap::create(2000, 1000);
    auto part = Pixmap::create(1000, 600);
    ASSERT_TRUE(whole && part);
    const svg::Matrix scale = svg::Matrix::scale(10, 10);
    ASSERT_TRUE(svg::render_tree(d.tree, scale, *whole, *d.images, std::nullopt).ok());
    ASSERT_TRUE(svg::render_tree(d.tree, svg::Matrix::translate(-500, -200).after(scale), *part, *d.images, std::nullopt).ok());
    // The rasteriser's own rounding differs a little between a strip and
    // the whole; a shape left out differs by far more.
    const auto [covered, differing, largest] = test::part_difference(*part, *whole, 500, 200);
    EXPECT_GT(covered, 20000u);
    EXPECT_LT(differing, 400u) << "largest difference " << largest;
    EXPECT_LT(largest, 128);
}

// The bounds pass over what cannot reach the surface, and only that.
TEST(ChildBounds, PassOverOnlyWhatCannotReachTheSurface)
{
    const auto d = drawing(R"x(<g><path d="M 10 10 L 20 10" stroke="#000" stroke-width="2"/>)x"
                           R"x(<path d="M 10 10 L 20 10" fill="none"/>)x"
                           R"x(<path d="M 10 10 L 20 10" stroke="#000" transform="matrix(0 0 0 0 0 0)"/>)x"
                           R"x(<g clip-path="url(#none)" opacity="0.5"><path d="M 500 500 L 501 500" stroke="#000"/></g>)x"
                           R"x(<path d="M nan 10 L 20 10" stroke="#000"/></g>)x");
    const auto& g = *d.tree.root->children.at(0);
    const svg::ChildBounds b(g);
    ASSERT_EQ(g.children.size(), 5u);
    const double at_origin[6] = {1, 0, 0, 1, 0, 0}, far_away[6] = {1, 0, 0, 1, 1000, 1000};
    EXPECT_FALSE(b.outside(0, at_origin, 1.0, {0, 0, 100, 100}));
    EXPECT_TRUE(b.outside(0, far_away, 1.0, {0, 0, 100, 100}));
    EXPECT_TRUE(b.outside(1, at_origin, 1.0, {0, 0, 100, 100})); // paints nothing
    EXPECT_FALSE(b.outside(2, far_away, 1.0, {0, 0, 100, 100})); // the rasteriser must see the transform
    EXPECT_FALSE(b.outside(3, far_away, 1.0, {0, 0, 100, 100})); // a layer is always drawn
    EXPECT_FALSE(b.outside(4, far_away, 1.0, {0, 0, 100, 100})); // not finite
    // A run of children is passed over only when each of them would be:
    // never while it holds one that is always drawn.
    EXPECT_FALSE(b.run_outside(0, far_away, 1.0, {0, 0, 100, 100}));
    EXPECT_FALSE(b.run_outside(0, at_origin, 1.0, {0, 0, 100, 100}));
    // An area away from the origin: what lies wholly beside it is passed
    // over, what its stroke (and the spare pixels) reach into is not.
    EXPECT_TRUE(b.outside(0, at_origin, 1.0, {40, 0, 100, 100}));
    EXPECT_FALSE(b.outside(0, at_origin, 1.0, {21, 0, 100, 100}));
    // A run of shapes side by side reaches as far as its farthest one.
    std::string side_by_side = "<g>";
    for (int k = 0; k < 20; ++k)
        side_by_side += R"x(<path d="M 10 )x" + std::to_string(10 + k) + R"x( L 20 10" stroke="#000" stroke-width="2"/>)x";
    const auto row = drawing(side_by_side + R"x(<path d="M 30 10 L 34 10" stroke="#000" stroke-width="2"/></g>)x");
    const svg::ChildBounds runs(*row.tree.root->children.at(0));
    EXPECT_TRUE(runs.run_outside(0, at_origin, 1.0, {40, 0, 100, 100}));
    EXPECT_FALSE(runs.run_outside(0, at_origin, 1.0, {0, 27, 100, 100})); // the last row of the run, grown by its reach
    EXPECT_TRUE(runs.run_outside(0, at_origin, 1.0, {0, 32, 100, 100}));
    EXPECT_FALSE(runs.run_outside(1, at_origin, 1.0, {40, 0, 100, 100})); // the shape at 30..34 and its reach
    // A stroke's reach grows with the device transform's size.
    const double scaled[6] = {10, 0, 0, 10, -225, 0};
    EXPECT_FALSE(b.outside(0, scaled, 10.0, {0, 0, 10, 1000}));
    const double further[6] = {10, 0, 0, 10, -300, 0};
    EXPECT_TRUE(b.outside(0, further, 10.0, {0, 0, 10, 1000}));
}

} // namespace

namespace {

// The rows of a render, every column.
std::vector<uint32_t> rendered_rows(const svg_prep::Drawing& d, const svg::Matrix& m, uint32_t w, uint32_t h,
    const svg::UsedColumns& used)
{
    std::vector<uint32_t> pixels(size_t(w) * h);
    const auto s = svg::render_tree_rows(d.tree, m, w, h, *d.images, std::nullopt,
        [&](uint32_t x, uint32_t y, const uint32_t* argb, uint32_t n) {
            std::memcpy(pixels.data() + size_t(y) * w + x, argb, size_t(n) * 4);
        },
        used);
    EXPECT_TRUE(s.ok()) << s.error();
    return pixels;
}

} // namespace

// A strip drawn with margins beside its own columns leaves out what reaches
// only the margins: its own columns hold exactly the pixels of a render that
// draws everything (the same surface and transform), and the margins show
// that shapes were left out.
TEST(ChildBounds, ShapesThatReachOnlyTheMarginsAreLeftOut)
{
    const auto d = drawing(shapes_around_the_strip());
    const svg::Matrix m = svg::Matrix::translate(-500, -200).after(svg::Matrix::scale(10, 10));
    const uint32_t w = 1000, h = 600;
    const auto all = rendered_rows(d, m, w, h, {});
    struct Case {
        uint32_t first, last;
    };
    for (const Case c : {Case{100, 900}, Case{0, 520}, Case{480, 1000}, Case{300, 301}}) {
        const auto own = rendered_rows(d, m, w, h, {c.first, c.last});
        size_t margin_differs = 0;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                if (x >= c.first && x < c.last)
                    ASSERT_EQ(own[i], all[i]) << "column " << x << ", row " << y << ", columns " << c.first << " to " << c.last;
                else
                    margin_differs += own[i] != all[i];
            }
        EXPECT_GT(margin_differs, 0u) << "columns " << c.first << " to " << c.last;
    }
}

// Strips rendered one after another on a thread share its pixel buffer: each
// starts transparent, whatever the strip before it drew, at every size.
TEST(ChildBounds, EachStripStartsTransparent)
{
    const auto d = drawing(shapes_around_the_strip());
    const svg::Matrix drawn = svg::Matrix::translate(-500, -200).after(svg::Matrix::scale(10, 10));
    const svg::Matrix beside = svg::Matrix::translate(-100000, -100000);
    for (const auto& [w, h] : {std::pair{300u, 200u}, {120u, 90u}, {700u, 400u}, {1200u, 2000u}}) {
        const auto full = rendered_rows(d, drawn, w, h, {});
        EXPECT_GT(std::count_if(full.begin(), full.end(), [](uint32_t p) { return p != 0; }), 0) << w << " x " << h;
        const auto empty = rendered_rows(d, beside, w, h, {});
        EXPECT_EQ(std::count_if(empty.begin(), empty.end(), [](uint32_t p) { return p != 0; }), 0) << w << " x " << h;
        EXPECT_EQ(rendered_rows(d, drawn, w, h, {}), full) << w << " x " << h;
    }
}
