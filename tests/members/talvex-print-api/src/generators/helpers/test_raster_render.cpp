#include <atomic>
#include <cstring>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/helpers/auto_focus.h"
#include "members/talvex-print-api/src/generators/helpers/background_tile.h"
#include "members/talvex-print-api/src/generators/helpers/raster_render.h"
#include "members/talvex-print-api/src/svg_prep/svgwriter.h"
#include "tests/members/talvex-print-api/src/partdifference.h"

namespace {

using namespace talvex;
using namespace talvex::raster;

svg_prep::Drawing drawing(const std::string& body, const std::string& size = "width=\"200\" height=\"100\" viewBox=\"0 0 200 100\"")
{
    const std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + body + "</svg>";
    auto d = svg_prep::load_drawing(svg_prep::OffsetSvgText{text, 0, 0}, {}, {});
    EXPECT_TRUE(d.ok()) << d.error();
    return std::move(d).value();
}

const char* kArt = R"SVG(<circle cx="60" cy="50" r="37" fill="#333"/><path d="M5 5 C 80 90 120 -40 195 95" stroke="#000" stroke-width="3" fill="none"/>
<rect x="120" y="10" width="70" height="30" transform="rotate(7 150 25)" fill="#888"/>)SVG";

bool same(const Pixmap& a, const Pixmap& b)
{
    return a.width() == b.width() && a.height() == b.height() && std::memcmp(a.data(), b.data(), a.byte_size()) == 0;
}

// Largest channel difference between two pixmaps of one size.
int max_difference(const Pixmap& a, const Pixmap& b)
{
    int m = 0;
    for (size_t i = 0; i < a.byte_size(); ++i)
        m = std::max(m, std::abs(int(a.data()[i]) - int(b.data()[i])));
    return m;
}

TEST(RasterRender, StripsJoinWithoutSeamsWhateverTheThreadCount)
{
    auto d = drawing(kArt);
    const ViewBox vb{0, 0, 200, 100};
    TileRenderRequest req{2093, 1047, 0, 0, vb, false};
    auto whole = render_region(d, vb, 2093, 1047, std::nullopt); // one unsplit render
    ASSERT_TRUE(whole.ok()) << whole.error();
    set_render_threads(1);
    auto single = render_tiles_parallel(req, d, vb, 2093, 1047);
    ASSERT_TRUE(single.ok()) << single.error();
    // Strips differ from the unsplit render by anti-aliasing noise only.
    size_t differing = 0;
    for (size_t i = 0; i < whole->byte_size(); ++i)
        differing += std::abs(int(whole->data()[i]) - int(single->data()[i])) > 8;
    EXPECT_LT(differing, whole->byte_size() / 2000) << "largest difference " << max_difference(*whole, *single);
    for (uint32_t n : {2u, 8u, 32u}) {
        set_render_threads(n);
        testing::internal::CaptureStdout();
        auto strips = render_tiles_parallel(req, d, vb, 2093, 1047);
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(strips.ok()) << strips.error();
        EXPECT_TRUE(same(*single, *strips)) << n << " threads, largest difference " << max_difference(*single, *strips);
        EXPECT_NE(out.find("Parallel pixmap render: A maximum of " + std::to_string(n) + " threads will be used."), std::string::npos);
    }
    set_render_threads(0);
}

// The darkness taken straight from the rasteriser's strips equals the
// darkness of the assembled pixmap: one piece, several strips, a last strip
// narrower than the others, a white background, any number of threads.
TEST(RasterRender, DarknessFromStripsEqualsDarknessOfThePixmap)
{
    auto d = drawing(std::string(kArt) + R"SVG(<rect x="20" y="60" width="40" height="30" fill="#c04020" fill-opacity="0.5"/>)SVG");
    struct Case {
        uint32_t w, h;
        bool fill_white;
    };
    for (const Case c : {Case{200, 100, false}, Case{2093, 1047, false}, Case{2093, 1047, true}, Case{1000, 300, true}}) {
        for (uint32_t threads : {1u, 8u}) {
            set_render_threads(threads);
            const ViewBox vb{0, 0, 200, 100};
            const TileRenderRequest req{c.w, c.h, 0, 0, vb, c.fill_white};
            testing::internal::CaptureStdout();
            auto pm = render_tiles_parallel(req, d, vb, c.w, c.h);
            auto fast = render_darkness(req, d);
            testing::internal::GetCapturedStdout();
            ASSERT_TRUE(pm.ok()) << pm.error();
            ASSERT_TRUE(fast.ok()) << fast.error();
            const DitheredTile slow = darkness_tile(*pm, 0);
            EXPECT_EQ(fast->rows, slow.rows);
            EXPECT_EQ(fast->columns, slow.columns);
            EXPECT_TRUE(fast->pixels == slow.pixels) << c.w << " x " << c.h << ", " << threads << " threads";
        }
    }
    set_render_threads(0);
    // A tile of two pixels square: the same darkness as the pixmap path.
    const TileRenderRequest tiny{2, 2, 0, 0, ViewBox{0, 0, 200, 100}, false};
    auto tiny_fast = render_darkness(tiny, d);
    auto tiny_pm = render_tiles_parallel(tiny, d, tiny.view_box, 2, 2);
    ASSERT_TRUE(tiny_fast.ok()) << tiny_fast.error();
    ASSERT_TRUE(tiny_pm.ok()) << tiny_pm.error();
    EXPECT_TRUE(tiny_fast->pixels == darkness_tile(*tiny_pm, 0).pixels);
}

TEST(RasterRender, BackgroundTileHandsOverResultsAndFaults)
{
    BackgroundTile ahead;
    EXPECT_FALSE(ahead.take().ok()); // nothing started
    ahead.start([] {
        DitheredTile t;
        t.rows = 2;
        t.columns = 3;
        t.pixels.assign(6, 7);
        return ErrorOr<DarknessTile>(DarknessTile{std::move(t), 1});
    });
    auto done = ahead.take();
    ASSERT_TRUE(done.ok()) << done.error();
    EXPECT_EQ(std::vector<uint8_t>(done->tile.pixels.begin(), done->tile.pixels.end()), std::vector<uint8_t>(6, 7));
    EXPECT_EQ(done->margin, 1u);
    ahead.start([] { return ErrorOr<DarknessTile>::failure("bad tile"); });
    EXPECT_EQ(ahead.take().error(), "bad tile");
    // A fault of the render reaches the caller's thread.
    ahead.start([]() -> ErrorOr<DarknessTile> { throw std::runtime_error("render fault"); });
    EXPECT_THROW(ahead.take(), std::runtime_error);
    // Destroyed while a render runs: it waits for that render.
    std::atomic<bool> finished{false};
    {
        BackgroundTile running;
        running.start([&] {
            for (int i = 0; i < 1000; ++i)
                std::this_thread::yield();
            finished = true;
            return ErrorOr<DarknessTile>::failure("late");
        });
    }
    EXPECT_TRUE(finished);
}

TEST(RasterRender, TilesJoinIntoTheUnsplitPicture)
{
    auto d = drawing(kArt);
    set_render_threads(1);
    auto plan = rasterize_paths(254, true, {}, d, 400u * 4u * 40u);
    ASSERT_GT(plan.tiles.size(), 1u);
    const uint32_t w = plan.tiles[0].width;
    uint32_t h = 0;
    for (const auto& t : plan.tiles)
        h += t.height;
    auto box = svg_prep::group_bounding_box(d);
    ASSERT_TRUE(box);
    const ViewBox all{float(box->x0), float(box->y0), float(box->x1), float(box->y1)};
    auto whole = render_region(d, all, w, h, std::nullopt);
    ASSERT_TRUE(whole.ok());
    size_t differing = 0;
    for (const auto& t : plan.tiles) {
        auto pm = render_region(d, t.view_box, t.width, t.height, std::nullopt);
        ASSERT_TRUE(pm.ok()) << pm.error();
        for (uint32_t y = 0; y < t.height; ++y)
            for (uint32_t x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c)
                    differing += std::abs(int(pm->pixel(x, y)[c]) - int(whole->pixel(x, t.y + y)[c])) > 2;
    }
    // Bands are placed by float view boxes: at most anti-aliasing noise.
    EXPECT_LT(differing, size_t(w) * 4);
    set_render_threads(0);
}

// A region is drawn from the paths that reach into it, also those that lie
// outside it but for their stroke: a miter close to its limit, a square cap,
// a wide stroke under a scaling or rotating transform, a curve whose ends lie
// outside. Each shape's part in the region equals the same pixels of a render
// of the whole drawing, where nothing lies outside.
TEST(RasterRender, PathsOutsideARegionDrawWhatTheirStrokesReachIntoIt)
{
    // The region is x 50..150, y 20..80; every shape's points lie outside it.
    auto d = drawing(R"SVG(
<path d="M 30 40 L 49 45 L 30 50 Z" fill="#777" stroke="#000" stroke-width="4" stroke-miterlimit="4.2"/>
<path d="M 60 18.6 L 100 18.6" fill="none" stroke="#000" stroke-width="3" stroke-linecap="square"/>
<path d="M 151 30 L 170 30" fill="none" stroke="#000" stroke-width="2" stroke-linecap="square"/>
<path d="M 100 5 C 100 40 140 40 140 5" fill="none" stroke="#000" stroke-width="0.5"/>
<path d="M 0 0 L 10 0" fill="none" stroke="#000" stroke-width="1" transform="translate(40 85) scale(8 8)"/>
<path d="M 160 85 L 180 85" fill="none" stroke="#000" stroke-width="6" stroke-linejoin="miter" transform="rotate(-30 160 85)"/>
<path d="M 48 90 L 52 82 L 56 90" fill="none" stroke="#000" stroke-width="2" stroke-miterlimit="10"/>)SVG");
    set_render_threads(1);
    auto whole = render_region(d, ViewBox{0, 0, 200, 100}, 2000, 1000, std::nullopt);
    auto part = render_region(d, ViewBox{50, 20, 150, 80}, 1000, 600, std::nullopt);
    set_render_threads(0);
    ASSERT_TRUE(whole.ok()) << whole.error();
    ASSERT_TRUE(part.ok()) << part.error();
    const auto [covered, differing, largest] = test::part_difference(*part, *whole, 500, 200);
    // Each shape reaches some way in: a few thousand pixels in all.
    EXPECT_GT(covered, 2000u);
    EXPECT_LT(differing, 200u) << "largest difference " << largest;
    EXPECT_LT(largest, 128);
}

// Strokes painted with a pattern show the same once the drawing's text is
// written out and read back: the mask the engine makes of each stroke keeps
// the stroke's reach as its region. Patterns of lines along a horizontal
// and a vertical line (what they paint has no height or no width), and a
// stroke much wider than its part.
TEST(RasterRender, PatternStrokesShowTheSameOnceTheTextIsReadBack)
{
    const auto d = drawing(R"SVG(<defs><pattern id="h" patternUnits="userSpaceOnUse" width="8" height="40">)SVG"
                           R"SVG(<path d="M 0 20 L 8 20" stroke="#000" stroke-width="6"/></pattern>)SVG"
                           R"SVG(<pattern id="v" patternUnits="userSpaceOnUse" x="100" width="40" height="8">)SVG"
                           R"SVG(<path d="M 20 0 L 20 8" stroke="#000" stroke-width="6"/></pattern>)SVG"
                           R"SVG(<pattern id="p" patternUnits="userSpaceOnUse" width="6" height="6">)SVG"
                           R"SVG(<rect width="3" height="3" fill="#000"/></pattern></defs>)SVG"
                           R"SVG(<path d="M 10 20 L 90 20" stroke="url(#h)" stroke-width="12" stroke-linecap="square"/>)SVG"
                           R"SVG(<path d="M 120 10 L 120 90" stroke="url(#v)" stroke-width="9"/>)SVG"
                           R"SVG(<rect x="160" y="60" width="2" height="2" fill="none" stroke="url(#p)" stroke-width="30"/>)SVG");
    const auto reread = svg_prep::load_drawing(svg_prep::OffsetSvgText{svg::write_svg(d.tree), 0, 0}, {}, {});
    ASSERT_TRUE(reread.ok()) << reread.error();
    const ViewBox vb{0, 0, 200, 100};
    const auto before = render_region(d, vb, 800, 400, std::nullopt);
    const auto after = render_region(*reread, vb, 800, 400, std::nullopt);
    ASSERT_TRUE(before.ok() && after.ok());
    EXPECT_TRUE(same(*before, *after)) << "largest difference " << max_difference(*before, *after);
    // Each stroke shows its tiles out to its reach (the caps' ends, the far
    // corners of the wide stroke): those pixels differ from a blank one.
    const uint8_t* blank = after->pixel(400, 240);
    for (const auto& [x, y] : {std::pair{7.5, 20.0}, {50.0, 20.0}, {91.5, 20.0}, {120.0, 12.0}, {120.0, 88.0},
             {145.5, 49.5}, {175.5, 73.5}})
        EXPECT_NE(std::memcmp(after->pixel(uint32_t(x * 4), uint32_t(y * 4)), blank, 4), 0) << x << ", " << y;
}

TEST(RasterRender, WiderThanTheRasteriserLimit)
{
    auto d = drawing(R"SVG(<rect x="0" y="0" width="200" height="100" fill="#000"/>)SVG");
    set_render_threads(1);
    auto pm = render_region(d, ViewBox{0, 0, 200, 100}, 40000, 4, std::nullopt);
    ASSERT_TRUE(pm.ok()) << pm.error();
    EXPECT_EQ(pm->pixel(39999, 3)[3], 255);
    EXPECT_EQ(pm->pixel(32767, 0)[3], 255);
    set_render_threads(0);
}

TEST(RasterRender, PlanAndEmptyDrawing)
{
    auto empty = drawing("");
    EXPECT_TRUE(rasterize_paths(254, true, {}, empty, 1 << 25).tiles.empty());
    auto d = drawing(R"SVG(<rect x="10" y="20" width="96" height="48" fill="#000"/>)SVG");
    auto plan = rasterize_process_graphics(96, false, {}, settings::DitheringType::FloydSteinberg, 100, d, 1 << 25);
    ASSERT_EQ(plan.tiles.size(), 1u);
    EXPECT_EQ(plan.tiles[0].width, 96u);
    EXPECT_EQ(plan.tiles[0].height, 48u);
    EXPECT_EQ(plan.current_tile, 1);
    EXPECT_FLOAT_EQ(plan.origin_px_x, 10);
    ASSERT_TRUE(plan.ditherer);
}

TEST(RasterRender, FitCentredAndTinyTargets)
{
    auto d = drawing(R"SVG(<rect x="0" y="0" width="200" height="2" fill="#000"/>)SVG");
    auto pm = render_drawing(d, ViewBox{0, 0, 1000, 10}, 100, 100, RenderFit::FitCentred, std::nullopt);
    ASSERT_TRUE(pm.ok()) << pm.error();
    EXPECT_EQ(pm->pixel(5, 10)[3], 0);
    EXPECT_GT(pm->pixel(5, 50)[3], 0);
    // A target two pixels wide shows its bounds at its own size; one of no
    // width cannot be rendered.
    auto narrow = render_drawing(d, ViewBox{0, 0, 10, 10}, 2, 100, RenderFit::Stretch, std::nullopt);
    ASSERT_TRUE(narrow.ok()) << narrow.error();
    EXPECT_EQ(narrow->width(), 2u);
    EXPECT_EQ(narrow->height(), 100u);
    EXPECT_GT(narrow->pixel(1, 10)[3], 0);
    EXPECT_EQ(narrow->pixel(1, 30)[3], 0);
    EXPECT_EQ(render_drawing(d, ViewBox{0, 0, 10, 10}, 0, 100, RenderFit::Stretch, std::nullopt).error(),
        "Unable to determine render position.");
}

TEST(RasterRender, OperationsAddAMarginAndEngraveRows)
{
    auto d = drawing(R"SVG(<rect x="10" y="10" width="50" height="50" fill="#000"/>)SVG");
    settings::EngraveOperationGeneric th;
    th.kind = settings::EngraveOperationGeneric::Kind::Threshold;
    th.value = 0.5f;
    settings::EngraveOperationGeneric dil;
    dil.kind = settings::EngraveOperationGeneric::Kind::Dilate;
    dil.distance = 0.5f;
    std::vector<engrave_ops::PreparedOperation> ops = {{th, nullptr, {}}, {dil, nullptr, {}}};
    auto plan = rasterize_process_graphics(254, true, ops, settings::DitheringType::None, 100, d, 1 << 25);
    ASSERT_EQ(plan.tiles.size(), 1u);
    const auto& t = plan.tiles[0];
    TileRenderRequest req{t.width, t.height, t.x, t.y, t.view_box, false};
    auto tile = render_with_operations(req, d, ops, 254);
    ASSERT_TRUE(tile.ok()) << tile.error();
    EXPECT_EQ(tile->margin, 5u);
    EXPECT_EQ(tile->pixmap.width(), t.width + 10);
    uint8_t toggle = 1;
    EngraveParameters p{&ops, 254, true, false, false};
    auto cursor = render_and_dither_engrave(req, d, false, *plan.ditherer, plan.origin_px_x, plan.origin_px_y, toggle, p);
    ASSERT_TRUE(cursor.ok()) << cursor.error();
    size_t rows = 0;
    while (true) {
        auto step = next_engrave_row(*cursor);
        if (std::holds_alternative<RowsFinished>(step))
            break;
        rows += std::holds_alternative<EngraveRow>(step);
    }
    EXPECT_GT(rows, t.height / 2);
}

TEST(AutoFocus, RasterAndPathSearch)
{
    auto white = drawing(R"SVG(<rect x="10" y="10" width="50" height="50" fill="rgb(241,241,241)"/>)SVG");
    EXPECT_FALSE(auto_focus::render_coverage(settings::ProcessKind::Engrave, white));
    auto grey = drawing(R"SVG(<rect x="9.6" y="9.6" width="50" height="50" fill="rgb(240,240,240)"/>)SVG");
    auto p = auto_focus::render_coverage(settings::ProcessKind::Engrave, grey);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->first, 2.54f, 1e-4);
    auto vec = drawing(R"SVG(<g transform="translate(96 0)"><path d="M0 0 L10 10" stroke="#000"/></g>)SVG");
    auto v = auto_focus::render_coverage(settings::ProcessKind::Vector, vec);
    ASSERT_TRUE(v);
    EXPECT_NEAR(v->first, 25.4f, 1e-4);
    EXPECT_NEAR(v->second, 0.0f, 1e-4);
    EXPECT_FALSE(auto_focus::render_coverage(settings::ProcessKind::Backstop, vec));
}

TEST(EngraveMasks, ImageAndPathMasks)
{
    using K = settings::EngraveOperationGeneric::Kind;
    auto grey_image = [] {
        EngraveImage img;
        img.width = 4;
        img.height = 4;
        img.grey = true;
        img.data.assign(16, 0); // all black
        return img;
    };
    auto op_of = [](K kind, std::shared_ptr<const svg_prep::Drawing> mask, std::vector<engrave_ops::PreparedOperation> subs = {}) {
        engrave_ops::PreparedOperation p;
        p.op.kind = kind;
        p.mask = std::move(mask);
        p.mask_operations = std::move(subs);
        return p;
    };
    auto empty = std::make_shared<const svg_prep::Drawing>(drawing(""));
    // An image mask that draws nothing leaves the picture; a path mask
    // without filled paths turns it white.
    auto img = grey_image();
    ASSERT_TRUE(image_ops::apply_engrave_operations(op_of(K::ImageMask, empty), img, 0, 0, 96).ok());
    EXPECT_EQ(img.data, std::vector<uint8_t>(16, 0));
    img = grey_image();
    ASSERT_TRUE(image_ops::apply_engrave_operations(op_of(K::PathMask, empty), img, 0, 0, 96).ok());
    EXPECT_EQ(img.data, std::vector<uint8_t>(16, 255));
    // A filled square over the left half keeps the picture there only.
    auto half = std::make_shared<const svg_prep::Drawing>(drawing(R"SVG(<rect x="0" y="0" width="2" height="4" fill="#000"/>)SVG"));
    img = grey_image();
    ASSERT_TRUE(image_ops::apply_engrave_operations(op_of(K::PathMask, half), img, 0, 0, 96).ok());
    EXPECT_EQ(img.data[0], 0);
    EXPECT_EQ(img.data[3], 255);
    // Morphology straight on a path mask works; on an image mask it needs a threshold first.
    engrave_ops::PreparedOperation dil;
    dil.op.kind = K::Dilate;
    dil.op.distance = 0.3f;
    img = grey_image();
    EXPECT_TRUE(image_ops::apply_engrave_operations(op_of(K::PathMask, half, {dil}), img, 0, 0, 96).ok());
    img = grey_image();
    EXPECT_EQ(image_ops::apply_engrave_operations(op_of(K::ImageMask, half, {dil}), img, 0, 0, 96).error(),
        "Unable to perform dilation/erosion. Image must be monochrome. Consider calling the `threshold` function first.");
}

} // namespace
