// The HP-GL/2 part of generated print files rendered by Debian's hp2xx and
// compared with the drawing it came from: every drawn pixel lies on a shape
// of the drawing, and every shape is drawn.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A red rectangle outline (20..70 by 10..40 user units of 1/96 inch) and a
// blue filled square (10..40 by 50..80), in a one-inch drawing.
const std::string kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                         R"(<rect x="20" y="10" width="50" height="30" fill="none" stroke="red" stroke-width="0.1"/>)"
                         R"(<rect x="10" y="50" width="30" height="30" fill="blue"/></svg>)";

const std::string kHatch = R"({"_of":"hatch_process","name":"H","filter":{"_of":"color_filter","colors":["blue"]},"cycles":1,)"
                           R"("isolate_shapes":false,"optimize_hatch_sort":false,"patterns":[{"name":"P","pattern_type":)"
                           R"({"_of":"sweep","spacing":0.254,"angle":0},"passes":1,"speed":20,"power":30,"frequency":40}]})";

const std::string kK5 = R"({"job_name":"R","copies":1,"autofocus":false,"processes":[{"_of":"vector_process","name":"V",)"
                        R"("filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",)"
                        R"("speed":12.5,"power":80,"frequency":30},)" + kHatch + "]}";

const std::string kSorvek = R"({"job_name":"R","copies":1,"autofocus":false,"engrave_resolution":600,)"
                            R"("engrave_direction":"down","vector_grid":false,"vector_speed_half":false,)"
                            R"("vector_power_comp":false,"processes":[{"_of":"vector_process","name":"V","filter":)"
                            R"({"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",)"
                            R"("beziers":false,"speed":50,"power":50,"frequency":50},)" + kHatch + "]}";

const std::string kLegacy = R"({"job_name":"R","copies":1,"autofocus":false,"engrave_resolution":600,)"
                            R"("engrave_direction":"down","processes":[{"_of":"vector_process","name":"V","filter":)"
                            R"({"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off","speed":50,)"
                            R"("power":50,"frequency":500},)" + kHatch + "]}";

const std::string kProcesses = R"({"job_name":"R","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
                               R"({"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},)"
                               R"("cycles":1,"vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50,)"
                               R"("laser_type":"co2"},{"laser_type":"co2",)" + kHatch.substr(1) + "]}";

// A black-and-white picture read from a binary PBM.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * width + x]; }
};

Bitmap read_pbm(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    Bitmap b;
    in >> magic >> b.width >> b.height;
    in.get();
    EXPECT_EQ(magic, "P4");
    const int row_bytes = (b.width + 7) / 8;
    std::vector<unsigned char> data(size_t(row_bytes) * b.height);
    in.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
    b.ink.resize(size_t(b.width) * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.ink[size_t(y) * b.width + x] = (data[size_t(y) * row_bytes + x / 8] >> (7 - x % 8)) & 1;
    return b;
}

class HpglRendering : public printfile_test::PrintFileRun {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "talvex-hp2xx-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The HP-GL/2 between the switch into it and the switch back.
    static std::string hpgl_part(const std::string& file)
    {
        const size_t start = file.find("\x1b%1B");
        const size_t end = file.find("\x1b%0B", start);
        EXPECT_NE(start, std::string::npos);
        EXPECT_NE(end, std::string::npos);
        return file.substr(start + 4, end - start - 4);
    }

    // Renders HP-GL at `dpi` over plotter units 0..range on both axes, true
    // size. hp2xx pads its picture: the frame of a reference square drawn
    // the same way tells where plotter (0, range) lands and how far apart
    // its corners are; `origin` is moved there.
    Bitmap render(const std::string& hpgl, int range, int dpi, int pixels, std::pair<int, int>& origin)
    {
        const std::string r = std::to_string(range);
        const Bitmap frame = render_plain("IN;PU0,0;PD" + r + ",0," + r + "," + r + ",0," + r + ",0,0;PU;", range, dpi);
        int left = frame.width, top = frame.height, right = -1, bottom = -1;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (frame.at(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // The pen may widen the frame by a pixel on each side.
        EXPECT_LE(std::abs(right - left - pixels), 2);
        EXPECT_LE(std::abs(bottom - top - pixels), 2);
        origin = {(left + right - pixels) / 2, (top + bottom - pixels) / 2};
        return render_plain(hpgl, range, dpi);
    }

    Bitmap render_plain(const std::string& hpgl, int range, int dpi)
    {
        const fs::path in = dir_ / "job.hpgl", out = dir_ / "job.pbm";
        std::ofstream(in, std::ios::binary) << hpgl;
        const std::string cmd = "hp2xx -q -t -m pbm -p 1 -d " + std::to_string(dpi) + " -x 0 -X " + std::to_string(range)
            + " -y 0 -Y " + std::to_string(range) + " -f " + out.string() + " " + in.string() + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return read_pbm(out);
    }

    // `drawn(x, y)` tells, for a point in drawing units (1/96 inch, y down),
    // whether the drawing has ink there. The picture maps 96 drawing units to
    // `pixels_per_inch` pixels, with the plotter's y axis upward.
    static void compare(const Bitmap& b, std::pair<int, int> origin, int pixels_per_inch,
        const std::function<bool(double, double)>& drawn, const std::vector<std::pair<double, double>>& must_be_drawn)
    {
        ASSERT_GT(b.width, 0);
        const double px = pixels_per_inch / 96.0;
        int inked = 0, stray = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                if (!b.at(x, y))
                    continue;
                ++inked;
                // The drawing point of this pixel; y counted from the bottom.
                const double dx = (x - origin.first + 0.5) / px, dy = (y - origin.second + 0.5) / px;
                bool near = false;
                for (int i = -1; i <= 1 && !near; ++i)
                    for (int j = -1; j <= 1 && !near; ++j)
                        near = drawn(dx + i * 1.5 / px, dy + j * 1.5 / px);
                stray += !near;
            }
        EXPECT_GT(inked, 0);
        EXPECT_EQ(stray, 0) << "of " << inked << " inked pixels";
        for (const auto& [x, y] : must_be_drawn) {
            const int cx = origin.first + int(x * px), cy = origin.second + int(y * px);
            bool found = false;
            for (int i = -2; i <= 2 && !found; ++i)
                for (int j = -2; j <= 2 && !found; ++j)
                    found = b.at(cx + i, cy + j);
            EXPECT_TRUE(found) << "nothing drawn near (" << x << ", " << y << ")";
        }
    }

    fs::path dir_;
};

// Ink of the drawing: the rectangle's outline and the hatched square.
bool on_drawing(double x, double y)
{
    const bool outline = (std::abs(x - 20) < 0.5 || std::abs(x - 70) < 0.5) && y > 9.5 && y < 40.5;
    const bool outline_h = (std::abs(y - 10) < 0.5 || std::abs(y - 40) < 0.5) && x > 19.5 && x < 70.5;
    const bool square = x > 9.5 && x < 40.5 && y > 49.5 && y < 80.5;
    return outline || outline_h || square;
}

// Corners and edge midpoints of the outline, and hatch lines across the square.
const std::vector<std::pair<double, double>> kMustBeDrawn{{20, 10}, {70, 10}, {70, 40}, {20, 40}, {45, 10}, {45, 40},
    {20, 25}, {70, 25}, {11, 52}, {25, 52}, {39, 52}, {11, 65}, {25, 65}, {39, 65}, {11, 78}, {25, 78}, {39, 78}};

struct RenderCase {
    const char* name;
    int32_t model;
    std::string settings;
    // hp2xx reads coordinates as plotter units (1016 to the inch): the
    // range that one inch of the drawing spans there, the resolution that
    // renders it, and the pixels per inch that gives.
    int range;
    int dpi;
    int pixels_per_inch;
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

class CaseRendering : public HpglRendering, public ::testing::WithParamInterface<RenderCase> {
protected:
    // The case's print file of `svg`, its HP-GL rendered (`error` holds the
    // engine's error text, if any).
    Bitmap print(const std::string& svg, std::pair<int, int>& origin, std::string& error)
    {
        const RenderCase& c = GetParam();
        auto o = run(c.settings, svg, c.model);
        error = o.error;
        if (!error.empty())
            return {};
        return render(hpgl_part(o.bytes), c.range, c.dpi, c.pixels_per_inch, origin);
    }
};

class FamilyRendering : public CaseRendering {};

TEST_P(FamilyRendering, DrawsTheShapesOfTheDrawing)
{
    const RenderCase& c = GetParam();
    std::pair<int, int> origin;
    std::string error;
    const Bitmap b = print(kSvg, origin, error);
    ASSERT_EQ(error, "");
    // The plotter's y axis points up: the drawing appears mirrored top to bottom.
    auto flipped = kMustBeDrawn;
    for (auto& p : flipped)
        p.second = 96 - p.second;
    compare(b, origin, c.pixels_per_inch, [](double x, double y) { return on_drawing(x, 96 - y); }, flipped);
}

// The K5 and processes families scale 10000 and 1200 units to the inch onto
// plotter units with ";IP" and ";SC"; the Sorvek and legacy families write
// dots of their 600 dpi engrave resolution, which 254 dpi shows at 150.
INSTANTIATE_TEST_SUITE_P(Families, FamilyRendering,
    ::testing::Values(RenderCase{"K5", 15, kK5, 1016, 192, 192}, RenderCase{"Processes", 0, kProcesses, 1016, 192, 192},
        RenderCase{"Sorvek", 18, kSorvek, 600, 254, 150}, RenderCase{"Legacy", 25, kLegacy, 600, 254, 150}),
    [](const auto& info) { return std::string(info.param.name); });

// Two outlines cut with a kerf of 4 (the engine offsets by the kerf in the
// drawing's units): the rectangle offset to its outside with round corners,
// the square (named by the overrides) to its inside. Every element is cut
// once, on its own side.
const std::string kKerfSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                             R"(<rect id="a" x="20" y="10" width="50" height="30" fill="none" stroke="red" stroke-width="0.1"/>)"
                             R"(<rect id="flip" x="10" y="50" width="30" height="30" fill="none" stroke="red" stroke-width="0.1"/>)"
                             R"(</svg>)";

const std::string kLaserSide = R"("laser_side":{"closed":{"_of":"outside"},"open":{"_of":"left_hand_rule"},)"
    R"("kerf":{"offset":4,"line_join":{"_of":"round"}},)"
    R"("overrides":{"_of":"attribute_filter","attributes":[{"id":"flip","attribute":"all"}]}})";

const std::string kVectorFilter = R"("name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":1,"vector_sorting":"off",)";

const std::string kKerfK5 = R"({"job_name":"R","copies":1,"autofocus":false,"processes":[{"_of":"vector_process",)" + kVectorFilter
    + R"("speed":12.5,"power":80,"frequency":30,)" + kLaserSide + "}]}";

const std::string kKerfProcesses = R"({"job_name":"R","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
    R"({"_of":"vector_process",)" + kVectorFilter + R"("beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2",)"
    + kLaserSide + "}]}";

const std::string kKerfSorvek = R"({"job_name":"R","copies":1,"autofocus":false,"engrave_resolution":600,)"
    R"("engrave_direction":"down","vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,)"
    R"("processes":[{"_of":"vector_process",)" + kVectorFilter + R"("beziers":false,"speed":50,"power":50,"frequency":50,)"
    + kLaserSide + "}]}";

const std::string kKerfLegacy = R"({"job_name":"R","copies":1,"autofocus":false,"engrave_resolution":600,)"
    R"("engrave_direction":"down","processes":[{"_of":"vector_process",)" + kVectorFilter
    + R"("speed":50,"power":50,"frequency":500,)" + kLaserSide + "}]}";

// Distance of a point from a filled rectangle (0 inside).
double from_box(double x, double y, double x0, double y0, double x1, double y1)
{
    const double dx = std::max({x0 - x, 0.0, x - x1}), dy = std::max({y0 - y, 0.0, y - y1});
    return std::hypot(dx, dy);
}

// Distance of a point from a rectangle's outline.
double from_outline(double x, double y, double x0, double y0, double x1, double y1)
{
    if (x > x0 && x < x1 && y > y0 && y < y1)
        return std::min({x - x0, x1 - x, y - y0, y1 - y});
    return from_box(x, y, x0, y0, x1, y1);
}

class KerfRendering : public CaseRendering {};

TEST_P(KerfRendering, CutsEachOutlineOnItsSide)
{
    const RenderCase& c = GetParam();
    std::pair<int, int> origin;
    std::string error;
    const Bitmap b = print(kKerfSvg, origin, error);
    ASSERT_EQ(error, "");
    const double k = 4;
    const double d = k / std::sqrt(2.0);
    // Edge middles of both offsets, the rectangle's round corners and the
    // square's inner corners, in drawing coordinates (y down); the plotter
    // shows them mirrored top to bottom.
    std::vector<std::pair<double, double>> must{{45, 10 - k}, {45, 40 + k}, {20 - k, 25}, {70 + k, 25}, {20 - d, 10 - d},
        {70 + d, 40 + d}, {25, 50 + k}, {25, 80 - k}, {10 + k, 65}, {40 - k, 65}, {10 + k, 50 + k}, {40 - k, 80 - k}};
    for (auto& p : must)
        p.second = 96 - p.second;
    // Nothing else is drawn: not the outlines themselves, nor either one on
    // the other side.
    compare(b, origin, c.pixels_per_inch,
        [k](double x, double y) {
            y = 96 - y;
            const bool outside = std::abs(from_box(x, y, 20, 10, 70, 40) - k) < 0.5;
            const bool inside = from_outline(x, y, 10 + k, 50 + k, 40 - k, 80 - k) < 0.5;
            return outside || inside;
        },
        must);
}

INSTANTIATE_TEST_SUITE_P(Families, KerfRendering,
    ::testing::Values(RenderCase{"K5", 15, kKerfK5, 1016, 192, 192}, RenderCase{"Processes", 0, kKerfProcesses, 1016, 192, 192},
        RenderCase{"Sorvek", 18, kKerfSorvek, 600, 254, 150}, RenderCase{"Legacy", 25, kKerfLegacy, 600, 254, 150}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
