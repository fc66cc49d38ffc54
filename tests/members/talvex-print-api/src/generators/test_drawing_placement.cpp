// What the cuts, the engraving and the hatching of a drawing put on the
// material, read back from the print files that the engine writes through
// its C interface: the HP-GL/2 pen moves and the PCL raster rows are decoded
// here and compared with positions and areas worked out by hand.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"
#include "tests/members/talvex-print-api/src/generators/hpglpendown.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <numbers>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    EXPECT_TRUE(in.good()) << p;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path fixture(const std::string& name)
{
    return fs::path(TALVEX_FIXTURES_DIR) / name;
}

// A box in drawing units (1/96 inch, y downward).
struct Box {
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    void add(double x, double y)
    {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    bool empty() const { return !(right >= left); }
};

std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

void expect_near(const Box& got, const Box& want, double tolerance, const std::string& what)
{
    ASSERT_FALSE(got.empty()) << what << ": nothing in the print file";
    EXPECT_NEAR(got.left, want.left, tolerance) << what << " " << got << " against " << want;
    EXPECT_NEAR(got.top, want.top, tolerance) << what << " " << got << " against " << want;
    EXPECT_NEAR(got.right, want.right, tolerance) << what << " " << got << " against " << want;
    EXPECT_NEAR(got.bottom, want.bottom, tolerance) << what << " " << got << " against " << want;
}

// The pen-down extent of every HP-GL/2 part of a print file: the start of
// each stroke and every point it draws to, divided by `units_per_inch` / 96.
Box hpgl_strokes(const std::string& file, double units_per_inch)
{
    Box box;
    const double scale = 96.0 / units_per_inch;
    for (const hpgl_test::PenMove& m : hpgl_test::pen_down_moves(file)) {
        box.add(m.x0 * scale, m.y0 * scale);
        box.add(m.x1 * scale, m.y1 * scale);
    }
    return box;
}

// PackBits: a header n of 0 to 127 copies n + 1 bytes, 129 to 255 repeats
// the next byte 257 - n times, 128 does nothing.
std::vector<uint8_t> unpack_bits(const std::string& in)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < in.size();) {
        const uint8_t h = static_cast<uint8_t>(in[i++]);
        if (h < 128) {
            for (size_t k = 0; k <= h && i < in.size(); ++k)
                out.push_back(static_cast<uint8_t>(in[i++]));
        } else if (h > 128 && i < in.size()) {
            out.insert(out.end(), 257 - h, static_cast<uint8_t>(in[i++]));
        }
    }
    return out;
}

// The inked pixels of the one-bit PCL raster rows of a print file (each
// row placed by its own cursor position, in dots at `dpi`); `count` gets
// their number.
Box raster_ink(const std::string& file, double dpi, long* count = nullptr)
{
    Box box;
    if (count)
        *count = 0;
    const double scale = 96.0 / dpi;
    static const std::regex row("\x1b\\*b2M\x1b\\*p(-?[0-9]+)X\x1b\\*p(-?[0-9]+)Y\x1b\\*b(-?[0-9]+)A\x1b\\*b([0-9]+)W");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), row); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        const long x = std::stol(m[1]), y = std::stol(m[2]), length = std::stol(m[3]);
        const size_t n = std::stoul(m[4]);
        EXPECT_GT(length, 0) << "rows run forward only in these jobs";
        const auto bytes = unpack_bits(file.substr(size_t(m.position(0) + m.length(0)), n));
        for (size_t i = 0; i < bytes.size() && long(i) < length; ++i)
            for (int bit = 0; bit < 8; ++bit)
                if (bytes[i] & (0x80 >> bit)) {
                    const double px = double(x) + double(i * 8 + bit);
                    if (count)
                        ++*count;
                    box.add(px * scale, double(y) * scale);
                    box.add((px + 1) * scale, double(y + 1) * scale);
                }
    }
    return box;
}

// One process of the processes family (machine model 4), every element of
// the drawing selected.
const std::string kEngrave = R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":1,)"
                             R"("resolution":600,"engrave_direction":"down","dithering":"none","operations":[],)"
                             R"("precision_sync":false,"unidirectional":true,"speed":50,"power":80,"laser_type":"co2"})";
const std::string kVector = R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,)"
                            R"("vector_sorting":"off","beziers":false,"speed":50,"power":50,"frequency":50,"laser_type":"co2"})";
const std::string kHatch = R"({"_of":"hatch_process","name":"H","filter":{"_of":"all_filter"},"cycles":1,)"
                           R"("isolate_shapes":false,"optimize_hatch_sort":false,"laser_type":"co2","patterns":[{"name":"P",)"
                           R"("pattern_type":{"_of":"sweep","spacing":0.1,"angle":0},"passes":1,"speed":20,"power":30,"frequency":40}]})";

std::string job(const std::string& process)
{
    return R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)" + process + "]}";
}

constexpr int32_t kModel = 4;
constexpr double kUnitsPerInch = 1200; // HP-GL user units of the processes family
constexpr double kDotsPerInch = 600;   // the engrave resolution above

using DrawingPlacement = printfile_test::PrintFileRun;

// A filled and outlined rectangle three groups deep: moved, turned by 30
// degrees, then stretched and sheared. Its corners, worked out by hand.
TEST_F(DrawingPlacement, CutsEngravingAndHatchingOfNestedGroupsLandOnTheirShape)
{
    const std::string svg = R"X(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">)X"
                            R"X(<g transform="translate(200,40)"><g transform="rotate(30)">)X"
                            R"X(<g transform="matrix(1.5,0,0.25,0.75,10,0)">)X"
                            R"X(<rect x="20" y="20" width="60" height="40" fill="#000" stroke="#000" stroke-width="0.2"/>)X"
                            R"X(</g></g></g></svg>)X";
    Box want;
    const double c = std::cos(std::numbers::pi / 6), s = std::sin(std::numbers::pi / 6);
    for (const auto& [x, y] : {std::pair{20.0, 20.0}, {80.0, 20.0}, {80.0, 60.0}, {20.0, 60.0}}) {
        const double ix = 1.5 * x + 0.25 * y + 10, iy = 0.75 * y; // innermost group
        const double rx = c * ix - s * iy, ry = s * ix + c * iy;  // rotate(30)
        want.add(rx + 200, ry + 40);                              // translate(200,40)
    }

    const auto cut = run(job(kVector), svg, kModel);
    ASSERT_EQ(cut.error, "");
    expect_near(hpgl_strokes(cut.bytes, kUnitsPerInch), want, 0.5, "vector");

    const auto engraved = run(job(kEngrave), svg, kModel);
    ASSERT_EQ(engraved.error, "");
    expect_near(raster_ink(engraved.bytes, kDotsPerInch), want, 0.5, "engrave");

    const auto hatched = run(job(kHatch), svg, kModel);
    ASSERT_EQ(hatched.error, "");
    expect_near(hpgl_strokes(hatched.bytes, kUnitsPerInch), want, 0.5, "hatch");
}

// Drawings whose shapes lie in transformed groups (translated, scaled,
// turned, nested) or carry their own transform: the cuts of the strokes, or
// the hatching of the fills, lie where the engraving of the same drawing lies.
struct FixtureCase {
    const char* name;
    bool hatch; // compare the hatching (the drawing has fill-only shapes, which are not cut)
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class FixturePlacement : public DrawingPlacement, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(FixturePlacement, OutlinesLieOnTheEngraving)
{
    const std::string svg = read_file(fixture(std::string("group-transform/") + GetParam().name + ".svg"));
    const auto outlined = run(job(GetParam().hatch ? kHatch : kVector), svg, kModel);
    ASSERT_EQ(outlined.error, "");
    const auto engraved = run(job(kEngrave), svg, kModel);
    ASSERT_EQ(engraved.error, "");
    // The engraving also holds the half stroke width (0.5) around each line.
    expect_near(hpgl_strokes(outlined.bytes, kUnitsPerInch), raster_ink(engraved.bytes, kDotsPerInch), 0.75,
        GetParam().hatch ? "hatch" : "vector");
}

INSTANTIATE_TEST_SUITE_P(GroupTransforms, FixturePlacement,
    ::testing::Values(FixtureCase{"group_translate", false}, FixtureCase{"group_scale", false},
        FixtureCase{"group_rotate_two", false}, FixtureCase{"group_rotate_fill", true}, FixtureCase{"nested", false},
        FixtureCase{"rot_group", false}, FixtureCase{"rot_path", false}, FixtureCase{"skew", false},
        FixtureCase{"clip_in_groups", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Dithering "none" is a plain threshold: every pixel with any darkness is
// burned, so a light grey square comes out as a full square.
TEST_F(DrawingPlacement, DitheringNoneBurnsEveryPixelWithInk)
{
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)"
                            R"(<rect x="9.6" y="9.6" width="9.6" height="9.6" fill="#e0e0e0"/></svg>)";
    const auto engraved = run(job(kEngrave), svg, kModel);
    ASSERT_EQ(engraved.error, "");
    long pixels = 0;
    const Box box = raster_ink(engraved.bytes, kDotsPerInch, &pixels);
    expect_near(box, Box{9.6, 9.6, 19.2, 19.2}, 0.2, "engrave");
    EXPECT_EQ(pixels, 60 * 60); // 0.1 inch at 600 dpi, each way
}

// Path data with a number after a closepath: the data is in error from that
// number on, and the path up to it is drawn.
struct PathDataCase {
    const char* name;
    const char* file;
    bool drawn; // whether anything is left to cut
};

void PrintTo(const PathDataCase& c, std::ostream* os) { *os << c.name; }

class BrokenPathData : public DrawingPlacement, public ::testing::WithParamInterface<PathDataCase> {};

TEST_P(BrokenPathData, EndsAtTheError)
{
    const std::string svg = read_file(fixture(std::string("path-data/") + GetParam().file));
    const auto cut = run(job(kVector), svg, kModel);
    if (!GetParam().drawn) {
        EXPECT_EQ(cut.error, "Process \"V\" is enabled but has no graphical information after clipping.");
        return;
    }
    ASSERT_EQ(cut.error, "");
    expect_near(hpgl_strokes(cut.bytes, kUnitsPerInch), Box{10, 10, 20, 20}, 0.1, "vector");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BrokenPathData,
    ::testing::Values(PathDataCase{"NumberAfterClose", "engine-path-number-after-z.svg", true},
        PathDataCase{"CloseWithNumberFirst", "engine-path-z-number-first.svg", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
