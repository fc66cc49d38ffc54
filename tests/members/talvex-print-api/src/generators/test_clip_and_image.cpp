// Clip paths whose shapes carry their own transform, pictures placed by
// their aspect ratio, pictures of printer's inks, very long pictures and
// pictures masked by other parts of the job, engraved and hatched by every
// family: the print file
// the engine writes through its C interface is decoded here (PCL raster rows
// and HP-GL/2 pen strokes) and laid over librsvg's rendering of the same
// drawing, made in this process.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"
#include "tests/members/talvex-print-api/src/jpegtestdata.h"
#include "tests/members/talvex-print-api/src/generators/hpglpendown.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <limits>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;

std::string read_fixture(const std::string& name)
{
    std::ifstream in(fs::path(TALVEX_FIXTURES_DIR) / "clip-and-image" / name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Which pixels of a picture of the drawing hold ink; `per_unit` pixels to a
// drawing unit (1/96 inch), pixel (0, 0) at the drawing's top left corner.
struct InkMask {
    int width = 0;
    int height = 0;
    double per_unit = 1;
    std::vector<uint8_t> ink;

    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[size_t(y) * width + x]; }
    // Ink at some pixel whose centre lies within `r` units of (x, y).
    bool near(double x, double y, double r) const
    {
        const double px = x * per_unit - 0.5, py = y * per_unit - 0.5, pr = r * per_unit;
        for (int j = int(std::floor(py - pr)); j <= int(std::ceil(py + pr)); ++j)
            for (int i = int(std::floor(px - pr)); i <= int(std::ceil(px + pr)); ++i)
                if ((i - px) * (i - px) + (j - py) * (j - py) <= pr * pr && at(i, j))
                    return true;
        return false;
    }
    // Ink at every pixel within `r` pixels of pixel (x, y): well inside.
    bool solid(int x, int y, int r) const
    {
        for (int j = y - r; j <= y + r; ++j)
            for (int i = x - r; i <= x + r; ++i)
                if (!at(i, j))
                    return false;
        return true;
    }
};

// librsvg's rendering of the drawing at `per_unit` pixels to the unit:
// every pixel it covers at all is ink (the engravings below burn every pixel
// with any darkness).
InkMask reference(const std::string& svg, double per_unit)
{
    InkMask m;
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &error);
    EXPECT_NE(h, nullptr) << (error ? error->message : "");
    if (!h)
        return m;
    // Lengths in units at 96 to the inch, as the engine reads them.
    rsvg_handle_set_dpi(h, 96);
    gdouble w = 0, hgt = 0;
    EXPECT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt));
    m.per_unit = per_unit;
    m.width = int(std::ceil(w * per_unit));
    m.height = int(std::ceil(hgt * per_unit));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m.width, m.height);
    cairo_t* cr = cairo_create(s);
    const RsvgRectangle viewport{0, 0, w * per_unit, hgt * per_unit};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &viewport, &error)) << (error ? error->message : "");
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    m.ink.resize(size_t(m.width) * m.height);
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const uint32_t px = *reinterpret_cast<const uint32_t*>(data + size_t(y) * stride + size_t(x) * 4);
            m.ink[size_t(y) * m.width + x] = (px >> 24) != 0;
        }
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (error)
        g_error_free(error);
    return m;
}

// PackBits: a header n of 0 to 127 copies n + 1 bytes, 129 to 255 repeats
// the next byte 257 - n times, 128 does nothing.
std::vector<uint8_t> unpack_bits(std::string_view in)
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

// The burned dots of the one-bit PCL raster rows of a print file, each row
// at its own cursor position (in dots); a row sent right to left ("*b-#A")
// carries its bytes last first.
std::vector<std::pair<long, long>> raster_dots(const std::string& file)
{
    std::vector<std::pair<long, long>> dots;
    static const std::regex row("\x1b\\*b2M\x1b\\*p(-?[0-9]+)X\x1b\\*p(-?[0-9]+)Y\x1b\\*b(-?[0-9]+)A\x1b\\*b([0-9]+)W");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), row); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        const long x = std::stol(m[1]), y = std::stol(m[2]), length = std::stol(m[3]);
        const size_t n = std::stoul(m[4]);
        auto bytes = unpack_bits(std::string_view(file).substr(size_t(m.position(0) + m.length(0)), n));
        bytes.resize(std::min<size_t>(bytes.size(), size_t(std::labs(length))));
        if (length < 0)
            std::reverse(bytes.begin(), bytes.end());
        for (size_t i = 0; i < bytes.size(); ++i)
            for (int bit = 0; bit < 8; ++bit)
                if (bytes[i] & (0x80 >> bit))
                    dots.emplace_back(x + long(i * 8 + bit), y);
    }
    return dots;
}

struct Segment {
    double x0, y0, x1, y1; // drawing units
};

// The pen-down moves of every HP-GL/2 part of a print file, in drawing units
// (`units_per_inch` HP-GL units to 96 drawing units).
std::vector<Segment> hpgl_segments(const std::string& file, double units_per_inch)
{
    std::vector<Segment> out;
    const double scale = 96.0 / units_per_inch;
    for (const hpgl_test::PenMove& m : hpgl_test::pen_down_moves(file))
        out.push_back(Segment{m.x0 * scale, m.y0 * scale, m.x1 * scale, m.y1 * scale});
    return out;
}

struct Box {
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    void add(double x, double y)
    {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
};

std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << "(" << b.left << ", " << b.top << ") - (" << b.right << ", " << b.bottom << ")";
}

Box ink_box(const InkMask& m)
{
    Box b;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.at(x, y)) {
                b.add(x / m.per_unit, y / m.per_unit);
                b.add((x + 1) / m.per_unit, (y + 1) / m.per_unit);
            }
    return b;
}

void expect_box_near(const Box& got, const Box& want, double tolerance, const std::string& what)
{
    EXPECT_NEAR(got.left, want.left, tolerance) << what << ": " << got << " against librsvg's " << want;
    EXPECT_NEAR(got.top, want.top, tolerance) << what << ": " << got << " against librsvg's " << want;
    EXPECT_NEAR(got.right, want.right, tolerance) << what << ": " << got << " against librsvg's " << want;
    EXPECT_NEAR(got.bottom, want.bottom, tolerance) << what << ": " << got << " against librsvg's " << want;
}

constexpr double kDotsPerInch = 600;

// The engraving at 600 dots to the inch against librsvg's rendering at the
// same grid: no dot burned more than two dots away from the rendered ink,
// and no rendered pixel more than two dots inside the ink left unburned.
void compare_engraving(const std::string& file, const InkMask& ref, const std::string& what)
{
    InkMask burned{ref.width, ref.height, ref.per_unit, std::vector<uint8_t>(ref.ink.size(), 0)};
    const auto dots = raster_dots(file);
    ASSERT_FALSE(dots.empty()) << what << ": nothing engraved";
    long stray = 0, missed = 0;
    Box box;
    for (const auto& [x, y] : dots) {
        box.add(x / ref.per_unit, y / ref.per_unit);
        box.add((x + 1) / ref.per_unit, (y + 1) / ref.per_unit);
        if (x >= 0 && y >= 0 && x < ref.width && y < ref.height)
            burned.ink[size_t(y) * ref.width + size_t(x)] = 1;
        if (!ref.near((x + 0.5) / ref.per_unit, (y + 0.5) / ref.per_unit, 2 / ref.per_unit))
            ++stray;
    }
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            if (ref.at(x, y) && !burned.at(x, y) && ref.solid(x, y, 2))
                ++missed;
    EXPECT_EQ(stray, 0) << what << ": dots burned outside the drawing, of " << dots.size();
    EXPECT_EQ(missed, 0) << what << ": pixels of the drawing not burned";
    expect_box_near(box, ink_box(ref), 0.5, what);
}

// The hatching against librsvg's rendering: every pen-down move lies on the
// rendered ink (within a unit: the hatch follows the outline of its own
// raster), every hatch line runs across the whole width of the ink at its
// height, and the hatching spans what librsvg drew.
void compare_hatching(const std::string& file, double units_per_inch, const InkMask& ref, const std::string& what)
{
    const auto segments = hpgl_segments(file, units_per_inch);
    ASSERT_FALSE(segments.empty()) << what << ": nothing hatched";
    long stray = 0, samples = 0, short_lines = 0, lines = 0;
    Box box;
    for (const auto& s : segments) {
        box.add(s.x0, s.y0);
        box.add(s.x1, s.y1);
        const double length = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
        const int steps = std::max(1, int(std::ceil(length / 0.25)));
        for (int i = 0; i <= steps; ++i) {
            const double t = double(i) / steps;
            ++samples;
            if (!ref.near(s.x0 + t * (s.x1 - s.x0), s.y0 + t * (s.y1 - s.y0), 1.0))
                ++stray;
        }
        // A hatch line (angle 0): the run of ink in its row through its middle
        // ends where the line ends.
        if (std::abs(s.y1 - s.y0) > 1e-6 || length < 2)
            continue;
        ++lines;
        // The run is taken in the rows just above and below as well: a line
        // on the tangent of a curve or on the edge of a part meets the
        // rendering's partly covered pixels there, so each end of the line
        // lies between the narrowest and the widest of those runs.
        const int row = int(s.y0 * ref.per_unit);
        const int mid = int((s.x0 + s.x1) / 2 * ref.per_unit);
        if (!ref.at(mid, row))
            continue; // counted as stray above when it matters
        int inner_from = std::numeric_limits<int>::min(), inner_to = std::numeric_limits<int>::max();
        int outer_from = mid, outer_to = mid;
        for (const int r : {row - 2, row, row + 2}) {
            if (!ref.at(mid, r))
                continue;
            int f = mid, t = mid;
            while (ref.at(f - 1, r))
                --f;
            while (ref.at(t + 1, r))
                ++t;
            inner_from = std::max(inner_from, f), inner_to = std::min(inner_to, t);
            outer_from = std::min(outer_from, f), outer_to = std::max(outer_to, t);
        }
        const double left = std::min(s.x0, s.x1), right = std::max(s.x0, s.x1);
        if (left < outer_from / ref.per_unit - 1.5 || left > inner_from / ref.per_unit + 1.5
            || right > (outer_to + 1) / ref.per_unit + 1.5 || right < (inner_to + 1) / ref.per_unit - 1.5)
            ++short_lines;
    }
    EXPECT_EQ(stray, 0) << what << ": points of hatch strokes off the drawing, of " << samples;
    EXPECT_GT(lines, 0) << what;
    EXPECT_EQ(short_lines, 0) << what << ": hatch lines that do not span the drawing at their height, of " << lines;
    expect_box_near(box, ink_box(ref), 1.5, what);
}

// Every element of the drawing selected; the engrave process burns every
// pixel with any darkness, the hatch sweeps lines 0.01 inch apart across.
const std::string kAll = R"("filter":{"_of":"all_filter"},"cycles":1,)";
const std::string kSweep = R"("isolate_shapes":false,"optimize_hatch_sort":false,"patterns":[{"name":"P","pattern_type":)"
                           R"({"_of":"sweep","spacing":0.254,"angle":0},"passes":1,"speed":20,"power":30,"frequency":40}]})";

struct Family {
    const char* name;
    int32_t model;
    std::string engrave; // settings of a job with one engrave process; empty: the family engraves nothing
    std::string hatch;   // settings of a job with one hatch process
    double hpgl_units_per_inch;
};

const std::string kPlainEngrave = R"({"_of":"engrave_process","name":"E",)" + kAll
    + R"("dithering":"none","operations":[],"precision_sync":false,"speed":50,"power":40})";
const std::string kOlderJob = R"({"job_name":"J","copies":1,"autofocus":false,"engrave_resolution":600,)"
                              R"("engrave_direction":"down",)";

const Family kFamilies[] = {
    {"Processes", 4,
        R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
        R"({"_of":"engrave_process","name":"E",)" + kAll
            + R"("resolution":600,"engrave_direction":"down","dithering":"none","operations":[],)"
              R"("precision_sync":false,"unidirectional":true,"speed":50,"power":80,"laser_type":"co2"}]})",
        R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
        R"({"_of":"hatch_process","name":"H","laser_type":"co2",)" + kAll + kSweep + "]}",
        1200},
    {"Sorvek", 18,
        kOlderJob + R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,"processes":[)"
            + kPlainEngrave + "]}",
        kOlderJob + R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,"processes":[)"
            + R"({"_of":"hatch_process","name":"H",)" + kAll + kSweep + "]}",
        600},
    {"Legacy", 25, kOlderJob + R"("processes":[)" + kPlainEngrave + "]}",
        kOlderJob + R"("processes":[{"_of":"hatch_process","name":"H",)" + kAll + kSweep + "]}", 600},
    // The K5 family has no engrave process.
    {"K5", 15, "", R"({"job_name":"J","copies":1,"autofocus":false,"processes":[{"_of":"hatch_process","name":"H",)"
            + kAll + kSweep + "]}",
        10000},
};

struct DrawingCase {
    const char* name;
    const char* file;
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }
void PrintTo(const DrawingCase& d, std::ostream* os) { *os << d.name; }

class ClipAndImageCuts : public printfile_test::PrintFileRun {
protected:
    // In every family, a cut of all of `svg` of which every point lies on
    // ink librsvg draws, and which reaches along the left side of the
    // drawing's square (at (10, 60)) when `shown`, as librsvg draws it.
    void expect_cut_as_drawn(const std::string& svg, bool shown);

    // In every family, a job of one engrave (one hatch) process whose filter
    // is `filter` (its JSON) prints `svg` as librsvg draws `alone`.
    void expect_filtered_as(const std::string& svg, const std::string& filter, const std::string& alone)
    {
        const InkMask ref = reference(alone, kDotsPerInch / 96);
        ASSERT_GT(ref.width, 0);
        const auto filtered = [&](std::string settings) {
            const std::string all = R"({"_of":"all_filter"})";
            settings.replace(settings.find(all), all.size(), filter);
            return settings;
        };
        for (const Family& family : kFamilies) {
            SCOPED_TRACE(family.name);
            if (!family.engrave.empty()) {
                const auto engraved = run(filtered(family.engrave), svg, family.model);
                ASSERT_EQ(engraved.error, "");
                compare_engraving(engraved.bytes, ref, "engrave");
            }
            const auto hatched = run(filtered(family.hatch), svg, family.model);
            ASSERT_EQ(hatched.error, "");
            compare_hatching(hatched.bytes, family.hpgl_units_per_inch, ref, "hatch");
        }
    }
};

// The drawing engraved (by a family that engraves) and hatched by the
// family, each print laid over `ref`.
class FamilyPrints : public printfile_test::PrintFileRun {
protected:
    void expect_printed_as(const Family& family, const std::string& svg, const InkMask& ref)
    {
        ASSERT_GT(ref.width, 0);
        if (!family.engrave.empty()) {
            const auto engraved = run(family.engrave, svg, family.model);
            ASSERT_EQ(engraved.error, "");
            compare_engraving(engraved.bytes, ref, "engrave");
        }
        const auto hatched = run(family.hatch, svg, family.model);
        ASSERT_EQ(hatched.error, "");
        compare_hatching(hatched.bytes, family.hpgl_units_per_inch, ref, "hatch");
    }
};

class ClipAndImage : public FamilyPrints, public ::testing::WithParamInterface<std::tuple<Family, DrawingCase>> {};

TEST_P(ClipAndImage, EngravingAndHatchingMatchLibrsvg)
{
    const auto& [family, drawing] = GetParam();
    const std::string svg = read_fixture(drawing.file);
    expect_printed_as(family, svg, reference(svg, kDotsPerInch / 96));
}

// A square clipped by a square turned by 45 degrees about its centre (a
// diamond); a 40 x 20 picture in a 200 x 80 box, placed as by default
// (centred, whole: 180..340 across) and stretched to the box on request;
// pictures with a transform of their own (turned, skewed, stretched)
// placed in boxes of their shape and of others before it moves them;
// a square beside text of font size 0 (also where a part of it asks for
// twice that size), which shows nothing; a square under both a clip path
// (its upper half) and a mask (its left half), which shows its upper left
// quarter; a square under a white mask with a black hexagon and a black
// turned square laid on it, which shows the square with those two holes;
// a dark square laid on a white mask and a light one laid on its corner
// again, with a dark disc and a light square after them (the hole is
// lit again where the light one lies); dark stars, one filled by the
// default rule (its middle cut too) and one even-odd, and two overlapping
// squares as one shape; a mask drawn with strokes: a dark line across a
// light fill, a light ring and a light angle without fills; squares
// under masks whose region is the left half of the square's box, the
// square's upper half in the drawing's units, whose content (a disc) is in
// fractions of the square's box, and two bars under one mask whose region
// in fractions of their box leaves out the ends of both;
// shapes filled with patterns (tiles in the drawing's units, tiles and
// content in fractions of the shape, a view box and attributes taken from
// another pattern), which show their tiles' squares and bars; wide strokes
// painted with patterns, which show the tiles where the stroke lies, out
// to the ends of square caps and the tips of miters, on horizontal and
// vertical lines and on a part much smaller than its stroke; text filled
// and stroked with patterns (tiles in the drawing's units, and on one span
// of a text tiles in fractions of the whole text's box), which shows the
// tiles within its letters and along their outlines, also where the tiles
// are letters themselves; black strokes
// whose corners are the drawing's edges: the tip of a sharp V (within the
// default miter limit, and a sharper one within a limit of 10), the far
// corners of square caps on a slanted line and on a line in a turned group;
// strokes stretched by a transform more along one axis than the other;
// drawings as illustration programs export them: parts painted by the class
// rules of a style sheet (after "@charset" and "@media" rules, with
// declarations ending in blanks or in "!important", which wins over the
// style attribute), placed and stroked in percent of the viewport and in
// units, drawn by uses of symbols with view boxes (scaled into the use's box
// and aligned in it), filled by gradients that take their stops from another
// one (also given after its use), in hidden layers (whose definitions still
// paint other parts), and painted, masked and clipped by definitions given
// after the parts that use them; gradients in the drawing's units whose
// ends, centre and radius are in percent of the viewport, and text placed
// in percent of it.
INSTANTIATE_TEST_SUITE_P(Drawings, ClipAndImage,
    ::testing::Combine(::testing::ValuesIn(kFamilies),
        ::testing::Values(DrawingCase{"ClipChildTransform", "clip_child_transform.svg"},
            DrawingCase{"ImageMeet", "image_meet.svg"}, DrawingCase{"ImageNone", "image_none.svg"},
            DrawingCase{"ImageOwnTransform", "image_own_transform.svg"},
            DrawingCase{"TextOfSizeZero", "text_size_zero.svg"}, DrawingCase{"MaskAndClip", "mask_and_clip.svg"},
            DrawingCase{"MaskWithDarkHoles", "mask_dark_holes.svg"},
            DrawingCase{"MaskDarkThenLight", "mask_dark_then_light.svg"},
            DrawingCase{"MaskSelfOverlapping", "mask_self_overlap.svg"}, DrawingCase{"MaskOfStrokes", "mask_strokes.svg"},
            DrawingCase{"MaskRegions", "mask_region.svg"},
            DrawingCase{"PatternFill", "pattern_fill.svg"}, DrawingCase{"PatternStroke", "pattern_stroke.svg"},
            DrawingCase{"PatternStrokeReach", "pattern_stroke_reach.svg"},
            DrawingCase{"PatternText", "pattern_text.svg"},
            DrawingCase{"PatternOfTextOnText", "pattern_text_in_pattern.svg"},
            DrawingCase{"StrokeCorners", "stroke_corners.svg"},
            DrawingCase{"StrokeUnderUnevenScale", "stroke_uneven_scale.svg"},
            DrawingCase{"ExportedClasses", "exported_classes.svg"}, DrawingCase{"ExportedUnits", "exported_units.svg"},
            DrawingCase{"SymbolViewBox", "symbol_viewbox.svg"}, DrawingCase{"GradientLinks", "gradient_href.svg"},
            DrawingCase{"HiddenLayers", "hidden_layers.svg"}, DrawingCase{"LaterDefinitions", "later_definitions.svg"},
            DrawingCase{"PercentInUserSpace", "percent_in_user_space.svg"})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// Pictures as the job manager stores them, placed by their "x" and "y"
// after their transform (one clipped in its own units), are engraved and
// hatched where the job manager places them: as librsvg draws them with
// each place moved ahead of the transform.
class StoredPictures : public FamilyPrints, public ::testing::WithParamInterface<Family> {};

TEST_P(StoredPictures, PrintWhereTheJobManagerPlacesThem)
{
    expect_printed_as(GetParam(), read_fixture("image_stored_form.svg"),
        reference(read_fixture("image_stored_form_drawn.svg"), kDotsPerInch / 96));
}

INSTANTIATE_TEST_SUITE_P(Families, StoredPictures, ::testing::ValuesIn(kFamilies),
    [](const auto& info) { return std::string(info.param.name); });

// A job whose process takes one colour of the drawing prints what librsvg
// draws of that colour alone, in every family: text filled and stroked with
// patterns whose tiles are black, red, or both (a span of its own among
// them) gives each process the letters its colour's tiles paint, and none
// of the other colour's.
TEST_F(ClipAndImageCuts, PatternTextIsTakenByTheColoursOfItsTiles)
{
    const std::string svg = read_fixture("pattern_text_colours.svg");
    struct Taken {
        const char* color;
        const char* other;
    };
    for (const Taken& taken : {Taken{"#000", "#f00"}, Taken{"#f00", "#000"}}) {
        SCOPED_TRACE(taken.color);
        std::string alone = svg;
        for (size_t at; (at = alone.find(std::string("\"") + taken.other + "\"")) != std::string::npos;)
            alone.replace(at, std::strlen(taken.other) + 2, "\"none\"");
        expect_filtered_as(svg, std::string(R"({"_of":"color_filter","colors":[")") + taken.color + "\"]}", alone);
    }
}

// A job whose process takes the strokes of one width range prints what
// librsvg draws of those strokes alone, in every family: a text filled with
// a pattern gives the process the letters where its tiles' strokes of that
// width lie, as a shape filled with the same pattern does, and none of the
// tiles' other strokes or fills.
TEST_F(ClipAndImageCuts, PatternTextIsTakenByTheWidthsOfItsTilesStrokes)
{
    const std::string svg = read_fixture("pattern_text_strokes.svg");
    struct Taken {
        const char* op;
        const char* other; // the stroke width the filter leaves
    };
    for (const Taken& taken : {Taken{">", "1.5"}, Taken{"<", "6"}}) {
        SCOPED_TRACE(taken.op);
        std::string alone = std::regex_replace(svg,
            std::regex(std::string("stroke=\"#000\" stroke-width=\"") + taken.other + "\""), "stroke=\"none\"");
        alone = std::regex_replace(alone, std::regex("fill=\"#000\""), "fill=\"none\"");
        ASSERT_NE(alone, svg);
        expect_filtered_as(svg, std::string(R"({"_of":"stroke_filter","width":1,"op":")") + taken.op + "\"}", alone);
    }
}

// A job whose process takes parts by their ids prints what librsvg draws of
// those parts' fills (or strokes) alone, in every family: shapes filled or
// stroked with patterns go with their pattern's tiles, as a text filled with
// one does, and the job does not fail for a pattern-filled shape that has a
// stroke as well.
TEST_F(ClipAndImageCuts, PatternPaintedPartsAreTakenByTheirIds)
{
    const std::string svg = read_fixture("pattern_by_id.svg");
    struct Taken {
        const char* name;
        const char* entries;
        std::vector<const char*> left; // the paints the entries leave
    };
    const Taken cases[] = {
        {"fills", R"([{"id":"logo","attribute":"fill"},{"id":"badge","attribute":"fill"},{"id":"word","attribute":"fill"}])",
            {R"(fill="#111")", R"(stroke="#222")", R"X(stroke="url(#bars)")X"}},
        {"strokes", R"([{"id":"logo","attribute":"stroke"},{"id":"frame","attribute":"stroke"}])",
            {R"(fill="#111")", R"X(fill="url(#checks)")X"}},
    };
    for (const Taken& taken : cases) {
        SCOPED_TRACE(taken.name);
        std::string alone = svg;
        for (const std::string left : taken.left) {
            const std::string none = left.substr(0, left.find('=')) + "=\"none\"";
            for (size_t at; (at = alone.find(left)) != std::string::npos;)
                alone.replace(at, left.size(), none);
        }
        expect_filtered_as(svg, std::string(R"({"_of":"attribute_filter","attributes":)") + taken.entries + "}", alone);
    }
}

// The line of a text stroked with a pattern is cut as a shape's is: a
// process taking a colour cuts the tiles of that colour and never the
// letter outlines, which the process taking the rest cuts once.
TEST_F(ClipAndImageCuts, PatternStrokedTextLineIsCutOnceByWhatTakesAShapesLine)
{
    const std::string patterned = read_fixture("pattern_text_line.svg");
    const std::string plain = std::regex_replace(patterned, std::regex("url\\(#two\\)"), "#000");
    ASSERT_NE(plain, patterned);
    const std::string job = R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)";
    const auto vector = [](const std::string& name, const std::string& filter) {
        return R"({"_of":"vector_process","name":")" + name + R"(","filter":)" + filter
            + R"(,"cycles":1,"vector_sorting":"off","speed":50,"power":50,"frequency":50,"beziers":false,"laser_type":"co2"})";
    };
    const auto colour = [&](const char* name, const char* c) {
        return vector(name, std::string(R"({"_of":"color_filter","colors":[")") + c + "\"]}");
    };
    const auto outline = run(job + vector("V", R"({"_of":"all_filter"})") + "]}", plain, 4);
    ASSERT_EQ(outline.error, "");
    using Move = std::tuple<double, double, double, double>;
    std::multiset<Move> letters;
    for (const auto& m : hpgl_test::pen_down_moves(outline.bytes))
        letters.insert(Move{m.x0, m.y0, m.x1, m.y1});
    ASSERT_FALSE(letters.empty());
    const auto count_letters = [&](const std::string& bytes) {
        size_t n = 0;
        for (const auto& m : hpgl_test::pen_down_moves(bytes))
            n += letters.count(Move{m.x0, m.y0, m.x1, m.y1}) > 0;
        return n;
    };
    for (const char* c : {"#f00", "#00f"}) {
        SCOPED_TRACE(c);
        const auto alone = run(job + colour("C", c) + "]}", patterned, 4);
        ASSERT_EQ(alone.error, "");
        EXPECT_GT(hpgl_test::pen_down_moves(alone.bytes).size(), 0u) << "the tiles of the colour are cut";
        EXPECT_EQ(count_letters(alone.bytes), 0u);
    }
    const auto all = run(job + colour("R", "#f00") + "," + colour("B", "#00f") + "," + vector("A", R"({"_of":"all_filter"})")
            + "]}",
        patterned, 4);
    ASSERT_EQ(all.error, "");
    EXPECT_EQ(count_letters(all.bytes), letters.size()) << "each letter outline is cut once";
}

// A job of one vector process cutting every element, for each family, with
// the family's HP-GL units to the inch.
struct VectorFamily {
    const char* name;
    int32_t model;
    std::string settings;
    double hpgl_units_per_inch;
};

std::vector<VectorFamily> vector_families()
{
    const std::string vector = R"({"_of":"vector_process","name":"V",)" + kAll
        + R"("vector_sorting":"off","speed":50,"power":50,"frequency":50)";
    return {
        {"Processes", 4,
            R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)" + vector
                + R"(,"beziers":false,"laser_type":"co2"}]})",
            kFamilies[0].hpgl_units_per_inch},
        {"Sorvek", 18,
            kOlderJob + R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,"processes":[)" + vector
                + R"(,"beziers":false}]})",
            kFamilies[1].hpgl_units_per_inch},
        {"Legacy", 25, kOlderJob + R"("processes":[)" + vector + "}]}", kFamilies[2].hpgl_units_per_inch},
        {"K5", 15, R"({"job_name":"J","copies":1,"autofocus":false,"processes":[)" + vector + "}]}",
            kFamilies[3].hpgl_units_per_inch},
    };
}

// A job whose only cut shows nothing of itself (under a clip path that lies
// away from it or holds no shape, or with a white fill drawn over all of
// it) is refused in every family as one whose clipping leaves nothing to
// cut, not sent as a job that cuts nothing.
TEST_F(ClipAndImageCuts, AJobWhoseOnlyCutShowsNothingIsRefused)
{
    const auto drawing = [](const std::string& defs, const std::string& square, const std::string& over) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120"><defs>)" + defs
               + R"(</defs><rect x="10" y="10" width="100" height="100" fill="none" stroke="#000")" + square + "/>"
               + over + "</svg>";
    };
    const struct {
        const char* name;
        std::string svg;
    } cases[] = {
        {"ClipAway", drawing(R"(<clipPath id="c"><rect x="150" y="10" width="40" height="40"/></clipPath>)",
                         R"X( clip-path="url(#c)")X", "")},
        {"ClipOfNoShape", drawing(R"(<clipPath id="c"/>)", R"X( clip-path="url(#c)")X", "")},
        {"UnderAWhiteFill", drawing("", "", R"(<rect x="0" y="0" width="120" height="120" fill="#fff"/>)")},
    };
    // In the drawing's order the cut is written as its paths are made; in
    // travel order it is held and ordered first: both roads refuse it.
    const std::string off = R"("vector_sorting":"off")";
    for (const auto& c : cases)
        for (const auto& family : vector_families())
            for (const std::string sorting : {"off", "optimize"}) {
                SCOPED_TRACE(std::string(c.name) + ", " + family.name + ", sorting " + sorting);
                std::string settings = family.settings;
                settings.replace(settings.find(off), off.size(), R"("vector_sorting":")" + sorting + "\"");
                const auto cut = run(settings, c.svg, family.model);
                EXPECT_EQ(cut.error, "No vector paths remaining after clipping.")
                    << hpgl_segments(cut.bytes, family.hpgl_units_per_inch).size() << " moves cut";
            }
}

void ClipAndImageCuts::expect_cut_as_drawn(const std::string& svg, bool shown)
{
    const InkMask ref = reference(svg, kDotsPerInch / 96);
    ASSERT_GT(ref.width, 0);
    EXPECT_EQ(ref.near(10, 60, 1.0), shown) << "librsvg";
    for (const auto& family : vector_families()) {
        SCOPED_TRACE(family.name);
        const auto cut = run(family.settings, svg, family.model);
        ASSERT_EQ(cut.error, "");
        const auto segments = hpgl_segments(cut.bytes, family.hpgl_units_per_inch);
        ASSERT_FALSE(segments.empty());
        long stray = 0, samples = 0;
        bool left_side = false;
        for (const auto& s : segments) {
            const int steps = std::max(1, int(std::ceil(std::hypot(s.x1 - s.x0, s.y1 - s.y0) / 0.25)));
            for (int i = 0; i <= steps; ++i) {
                const double t = double(i) / steps, x = s.x0 + t * (s.x1 - s.x0), y = s.y0 + t * (s.y1 - s.y0);
                ++samples;
                if (!ref.near(x, y, 1.0))
                    ++stray;
                left_side = left_side || (std::abs(x - 10) < 1 && std::abs(y - 60) < 1);
            }
        }
        EXPECT_EQ(stray, 0) << "points cut off what librsvg draws, of " << samples;
        EXPECT_EQ(left_side, shown);
    }
}

// The cut of a drawing whose strokes are painted with patterns follows the
// same lines as the cut of the drawing stroked in black, in every family:
// the pattern changes what is engraved, not where the laser cuts.
TEST_F(ClipAndImageCuts, PatternStrokesAreCutAsTheirLines)
{
    const std::string patterned = read_fixture("pattern_stroke.svg");
    const std::string plain = std::regex_replace(patterned, std::regex("url\\(#[a-z]+\\)"), "#000");
    ASSERT_NE(plain, patterned);
    for (const auto& c : vector_families()) {
        SCOPED_TRACE(c.name);
        const auto a = run(c.settings, patterned, c.model);
        const auto b = run(c.settings, plain, c.model);
        ASSERT_EQ(a.error, "");
        ASSERT_EQ(b.error, "");
        const auto cut = hpgl_test::pen_down_moves(a.bytes), want = hpgl_test::pen_down_moves(b.bytes);
        ASSERT_FALSE(want.empty());
        ASSERT_EQ(cut.size(), want.size());
        for (size_t i = 0; i < cut.size(); ++i) {
            EXPECT_EQ(cut[i].x0, want[i].x0);
            EXPECT_EQ(cut[i].y0, want[i].y0);
            EXPECT_EQ(cut[i].x1, want[i].x1);
            EXPECT_EQ(cut[i].y1, want[i].y1);
        }
    }
}

// A cutting job names the area its drawing covers in its header: the raster
// size ("*r#T" the right and "*r#S" the bottom edge, in dots at the job's
// resolution) in every family, and the job area ("*z": left, top, width and
// height in 1/1016 inch) where the family writes one. For a drawing whose edges are the tips of
// miters and the corners of square caps, the area is the box of librsvg's
// rendering of its strokes, tips and corners included, while the laser cuts
// the lines themselves.
TEST_F(ClipAndImageCuts, TheJobAreaReachesTheTipsAndCornersOfStrokes)
{
    const std::string svg = read_fixture("stroke_corners.svg");
    const Box ink = ink_box(reference(svg, kDotsPerInch / 96));
    static const std::regex resolution(R"(\x1b&u([0-9]+)D)"), raster_size(R"(\x1b\*r([0-9]+)T\x1b\*r([0-9]+)S)"),
        job_area(R"(\x1b\*z([0-9]+)x([0-9]+)y([0-9]+)w([0-9]+)H)");
    for (const auto& family : vector_families()) {
        SCOPED_TRACE(family.name);
        const auto cut = run(family.settings, svg, family.model);
        ASSERT_EQ(cut.error, "");
        // The PCL job header, between the language switch and the first
        // HP-GL/2 part.
        const size_t from = cut.bytes.find("ENTER LANGUAGE=PCL"), to = cut.bytes.find("\x1b%1B", from);
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        const std::string header = cut.bytes.substr(from, to - from);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(header, m, resolution));
        const double per_unit = std::stod(m[1]) / 96;
        ASSERT_TRUE(std::regex_search(header, m, raster_size));
        // Whole dots and 1/1016 inch, and librsvg's pixels, are a fraction
        // of a unit apart.
        EXPECT_NEAR(std::stod(m[1]) / per_unit, ink.right, 0.5) << "right edge of the raster size";
        EXPECT_NEAR(std::stod(m[2]) / per_unit, ink.bottom, 0.5) << "bottom edge of the raster size";
        if (std::regex_search(header, m, job_area)) {
            Box area;
            const double unit = 96.0 / 1016;
            area.add(std::stod(m[1]) * unit, std::stod(m[2]) * unit);
            area.add((std::stod(m[1]) + std::stod(m[3])) * unit, (std::stod(m[2]) + std::stod(m[4])) * unit);
            expect_box_near(area, ink, 0.5, "job area");
        }
        EXPECT_FALSE(hpgl_segments(cut.bytes, family.hpgl_units_per_inch).empty());
    }
}

// The laser cuts only what a mask shows, as librsvg draws it: a square
// outline under a mask (a mark beside it, unmasked, is always cut) whose
// content paints only dark, whose light part lies away from the square,
// whose light part covers the square's left half, whose dark fill covers
// its light one (larger, the same, or a part of it), whose region (in fractions of the square, in the
// drawing's units or in percent of its view) leaves out its right part, or
// whose content is in fractions of the square and covers its left part,
// or whose content is stroked: a light ring through the square's left side
// or around its middle, a light slanted line beside it, a light angle whose
// miter tip reaches it, light dashes along it whose gap lies at its middle,
// a light dashed outline whose sharp corner where it closes reaches it (the
// corner drawn only where a dash runs on across it), a dark line across it
// over a light fill.
// Every point cut lies on ink librsvg draws, and where the mask shows the
// square, its cut reaches along the square's left side.
TEST_F(ClipAndImageCuts, MaskedPartsAreCutWhereTheMaskShowsThem)
{
    const auto drawing = [](const std::string& mask, const std::string& content) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120"><defs>)"
               R"(<mask id="m" )" + mask + ">" + content + R"(</mask></defs>)"
               R"X(<rect x="10" y="10" width="100" height="100" fill="none" stroke="#000" mask="url(#m)"/>)X"
               R"(<rect x="150" y="20" width="40" height="40" fill="none" stroke="#000"/></svg>)";
    };
    const std::string space = R"(maskUnits="userSpaceOnUse" x="0" y="0" width="200" height="120")";
    const struct {
        const char* name;
        std::string svg;
        bool shown; // whether the square's left side is cut
    } cases[] = {
        {"OnlyDark", drawing(space, R"(<rect width="200" height="120" fill="#000"/><path d="M0 60H200" stroke="#000"/>)"),
            false},
        {"LightAway", drawing(space, R"(<rect x="120" y="70" width="70" height="45" fill="#fff"/>)"), false},
        {"LightOnLeftHalf", drawing(space, R"(<rect width="60" height="120" fill="#fff"/>)"), true},
        {"DarkOverLight", drawing(space, R"(<rect x="5" y="5" width="190" height="110" fill="#fff"/><rect width="200" height="120"/>)"),
            false},
        {"DarkOverItsRightPart",
            drawing(space, R"(<rect width="200" height="120" fill="#fff"/><rect x="60" width="140" height="120"/>)"), true},
        {"DarkOverItsLeftSide",
            drawing(space, R"(<rect width="200" height="120" fill="#fff"/><rect width="30" height="120"/>)"), false},
        {"DarkJustAsLight",
            drawing(space, R"(<rect width="200" height="120" fill="#fff"/><rect width="200" height="120"/>)"), false},
        {"RegionInFractions", drawing(R"(x="-0.1" y="-0.1" width="0.6" height="1.2")",
                                  R"(<rect width="200" height="120" fill="#fff"/>)"),
            true},
        {"RegionInUserSpace", drawing(R"(maskUnits="userSpaceOnUse" x="0" y="0" width="60" height="120")",
                                  R"(<rect width="200" height="120" fill="#fff"/>)"),
            true},
        {"RegionInPercentOfTheView", drawing(R"(maskUnits="userSpaceOnUse" x="0" y="0" width="30%" height="100%")",
                                         R"(<rect width="200" height="120" fill="#fff"/>)"),
            true},
        {"ContentInFractions", drawing(space + R"( maskContentUnits="objectBoundingBox")",
                                   R"(<rect x="-0.1" y="-0.1" width="0.6" height="1.2" fill="#fff"/>)"),
            true},
        {"LightRingThroughTheLeftSide",
            drawing(space, R"(<circle cx="40" cy="60" r="30" fill="none" stroke="#fff" stroke-width="10"/>)"), true},
        {"LightRingAroundTheLeftSide",
            drawing(space, R"(<circle cx="10" cy="60" r="20" fill="none" stroke="#fff" stroke-width="8"/>)"), false},
        {"LightSlantedLine", drawing(space, R"(<path d="M0 120L100 0" stroke="#fff" stroke-width="12"/>)"), false},
        {"LightAngleOfMiterJoin",
            drawing(space, R"(<path d="M-20 20L20 60L-20 100" fill="none" stroke="#fff" stroke-width="16"/>)"), true},
        {"LightDashesAlongTheLeftSide",
            drawing(space, R"(<path d="M10 0V120" stroke="#fff" stroke-width="6" stroke-dasharray="10 30"/>)"), false},
        // a closed light outline whose sharp start reaches the left side
        // with its miter only where the dash runs on round it
        {"LightDashesJoinedWhereTheOutlineCloses",
            drawing(space, R"(<path d="M6 60L-40 20V100Z" fill="none" stroke="#fff" stroke-width="8" stroke-dasharray="150 20"/>)"),
            true},
        {"LightDashGoingAllRound",
            drawing(space, R"(<path d="M6 60L-40 20V100Z" fill="none" stroke="#fff" stroke-width="8" stroke-dasharray="300 10"/>)"),
            true},
        {"LightDashesApartWhereTheOutlineCloses",
            drawing(space, R"(<path d="M6 60L-40 20V100Z" fill="none" stroke="#fff" stroke-width="8" stroke-dasharray="150 60"/>)"),
            false},
        {"DarkStrokeAcrossTheLeftSide",
            drawing(space, R"(<rect width="200" height="120" fill="#fff"/><path d="M0 60H60" stroke="#000" stroke-width="20"/>)"),
            false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_cut_as_drawn(c.svg, c.shown);
    }
}

// The laser cuts only what a clip path lets through, as librsvg draws it: a
// square outline under a clip path (a mark beside it, unclipped, is always
// cut) whose shape covers the square's left half, lies away from it, is a
// rectangle of no size, is no shape at all, or whose only shape is not
// drawn; and a group under a clip path of no shape, the square inside it.
// Every point cut lies on ink librsvg draws, and where the clip shows the
// square, its cut reaches along the square's left side.
TEST_F(ClipAndImageCuts, ClippedPartsAreCutWhereTheClipShowsThem)
{
    const auto drawing = [](const std::string& clip, bool grouped) {
        const std::string square = R"(<rect x="10" y="10" width="100" height="100" fill="none" stroke="#000")";
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120"><defs>)"
               R"(<clipPath id="c">)" + clip + R"(</clipPath></defs>)"
               + (grouped ? R"X(<g clip-path="url(#c)"><g>)X" + square + "/></g></g>" : square + R"X( clip-path="url(#c)"/>)X")
               + R"(<rect x="150" y="20" width="40" height="40" fill="none" stroke="#000"/></svg>)";
    };
    const struct {
        const char* name;
        std::string svg;
        bool shown; // whether the square's left side is cut
    } cases[] = {
        {"OverTheLeftHalf", drawing(R"(<rect width="60" height="120"/>)", false), true},
        {"Away", drawing(R"(<rect x="120" y="70" width="70" height="45"/>)", false), false},
        {"RectangleOfNoSize", drawing(R"(<rect width="0" height="0"/>)", false), false},
        {"NoShape", drawing("", false), false},
        {"OnlyShapeNotDrawn", drawing(R"(<rect width="200" height="120" display="none"/>)", false), false},
        {"GroupUnderNoShape", drawing("", true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expect_cut_as_drawn(c.svg, c.shown);
    }
}

// Drawings as illustration programs export them (class rules, lengths in
// percent and units, symbols with view boxes, hidden layers), their parts
// outlined where the drawing gives them no paint of their own, are cut where
// librsvg draws them, in every family: every point cut lies on its ink (a
// hidden part or one placed wrongly would not), and the cut spans its ink
// but for half the widest stroke (cut along its middle) on each side.
TEST_F(ClipAndImageCuts, ExportedDrawingsAreCutWhereTheyAreDrawn)
{
    const struct {
        const char* file;
        double half_stroke;
    } drawings[] = {{"exported_classes.svg", 10}, {"exported_units.svg", 6}, {"symbol_viewbox.svg", 2},
        {"hidden_layers.svg", 1}};
    for (const auto& d : drawings) {
        std::string svg = read_fixture(d.file);
        svg.replace(svg.find("<svg "), 5, R"(<svg fill="none" stroke="#000" stroke-width="0.05" )");
        const InkMask ref = reference(svg, kDotsPerInch / 96);
        ASSERT_GT(ref.width, 0);
        const Box ink = ink_box(ref);
        for (const auto& family : vector_families()) {
            SCOPED_TRACE(std::string(d.file) + ", " + family.name);
            const auto cut = run(family.settings, svg, family.model);
            ASSERT_EQ(cut.error, "");
            const auto segments = hpgl_segments(cut.bytes, family.hpgl_units_per_inch);
            ASSERT_FALSE(segments.empty());
            long stray = 0, samples = 0;
            Box box;
            for (const auto& s : segments) {
                box.add(s.x0, s.y0);
                box.add(s.x1, s.y1);
                const int steps = std::max(1, int(std::ceil(std::hypot(s.x1 - s.x0, s.y1 - s.y0) / 0.25)));
                for (int i = 0; i <= steps; ++i) {
                    const double t = double(i) / steps;
                    ++samples;
                    if (!ref.near(s.x0 + t * (s.x1 - s.x0), s.y0 + t * (s.y1 - s.y0), 1.0))
                        ++stray;
                }
            }
            EXPECT_EQ(stray, 0) << "points cut off what librsvg draws, of " << samples;
            expect_box_near(box, ink, d.half_stroke + 1, "cut");
        }
    }
}

// ---- the job's thumbnail ----------------------------------------------------

// A w x h photo-like JPEG (quality 90): soft colour waves, a dark block and a
// light disc, different for each seed.
std::string photo_jpeg(int w, int h, int seed)
{
    std::vector<uint8_t> px(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            double r = 128 + 100 * std::sin(6 * u + seed), g = 128 + 100 * std::cos(5 * v + 2 * seed),
                   b = 128 + 100 * std::sin(4 * (u + v) + seed);
            if (u > 0.55 && u < 0.85 && v > 0.15 && v < 0.45)
                r = g = b = 20;
            if ((u - 0.3) * (u - 0.3) + (v - 0.7) * (v - 0.7) < 0.03)
                r = g = b = 235;
            uint8_t* p = px.data() + (size_t(y) * w + x) * 3;
            p[0] = uint8_t(std::clamp(r, 0.0, 255.0));
            p[1] = uint8_t(std::clamp(g, 0.0, 255.0));
            p[2] = uint8_t(std::clamp(b, 0.0, 255.0));
        }
    return jpeg_test::encode_jpeg(px, w, h, 3, 90);
}

std::string from_base64(std::string_view text)
{
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = ch ? std::strchr(k, ch) : nullptr;
        if (!at)
            continue;
        acc = acc << 6 | uint32_t(at - k);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 255);
        }
    }
    return out;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The job thumbnail a print file carries, decoded.
Surface job_thumbnail(const std::string& file)
{
    const std::string key = "@PJL THUMBNAIL_JOB=";
    const size_t at = file.find(key);
    EXPECT_NE(at, std::string::npos) << "no job thumbnail";
    if (at == std::string::npos)
        return Surface(nullptr, &cairo_surface_destroy);
    const size_t end = file.find("\r\n", at);
    struct Reader {
        std::string png;
        size_t pos = 0;
    } reader{from_base64(std::string_view(file).substr(at + key.size(), end - at - key.size()))};
    Surface s(cairo_image_surface_create_from_png_stream(
                  [](void* closure, unsigned char* out, unsigned int n) {
                      auto* r = static_cast<Reader*>(closure);
                      if (r->pos + n > r->png.size())
                          return CAIRO_STATUS_READ_ERROR;
                      std::memcpy(out, r->png.data() + r->pos, n);
                      r->pos += n;
                      return CAIRO_STATUS_SUCCESS;
                  },
                  &reader),
        &cairo_surface_destroy);
    EXPECT_EQ(cairo_surface_status(s.get()), CAIRO_STATUS_SUCCESS);
    return s;
}

class Thumbnail : public printfile_test::PrintFileRun {};

// Large photos drawn small in the job's thumbnail (whole, sliced, turned)
// look as librsvg draws the same drawing at the thumbnail's size: the
// pictures are decoded at a fraction of their size for it, the engraving
// itself is unchanged.
TEST_F(Thumbnail, PhotosDrawnSmallLookAsLibrsvgDrawsThem)
{
    const std::string a = "data:image/jpeg;base64," + jpeg_test::base64_of(photo_jpeg(1600, 1200, 1));
    const std::string b = "data:image/jpeg;base64," + jpeg_test::base64_of(photo_jpeg(1200, 1600, 2));
    const std::string svg = R"X(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">)X"
                            R"X(<rect width="400" height="300" fill="#d8e8f8"/>)X"
                            R"X(<image x="10" y="10" width="180" height="135" href=")X" + a + R"X("/>)X"
                            R"X(<image x="210" y="10" width="180" height="135" preserveAspectRatio="xMinYMax slice" href=")X"
        + b + R"X("/><g transform="rotate(20 100 220)"><image x="30" y="160" width="140" height="105" href=")X" + a
        + R"X("/></g><rect x="250" y="180" width="100" height="80" fill="#102030"/></svg>)X";
    const auto run_out = run(kFamilies[0].engrave, svg, kFamilies[0].model);
    ASSERT_EQ(run_out.error, "");
    const Surface got = job_thumbnail(run_out.bytes);
    ASSERT_TRUE(got);
    const int w = cairo_image_surface_get_width(got.get()), h = cairo_image_surface_get_height(got.get());
    // The drawing with a tenth of its size around it (480 x 360 units),
    // fitted into the thumbnail and centred.
    ASSERT_EQ(w, 80);
    ASSERT_EQ(h, 80);
    const double k = w / 480.0, top = (h - 360 * k) / 2;
    Surface want(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), &cairo_surface_destroy);
    {
        cairo_t* cr = cairo_create(want.get());
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &error);
        ASSERT_NE(handle, nullptr);
        const RsvgRectangle viewport{40 * k, top + 30 * k, 400 * k, 300 * k};
        EXPECT_TRUE(rsvg_handle_render_document(handle, cr, &viewport, &error));
        g_object_unref(handle);
        cairo_destroy(cr);
        cairo_surface_flush(want.get());
    }
    cairo_surface_flush(got.get());
    if (const char* dir = std::getenv("TALVEX_BINARY_DIR")) {
        const std::string out = std::string(dir) + "/test-artifacts/thumbnail";
        std::filesystem::create_directories(out);
        cairo_surface_write_to_png(got.get(), (out + "/photos-thumbnail.png").c_str());
        cairo_surface_write_to_png(want.get(), (out + "/photos-librsvg.png").c_str());
    }
    // The rows of the drawing (those above and below are left clear).
    const int y0 = int(std::ceil(top)), y1 = int(std::floor(top + 360 * k));
    double sum = 0;
    int far = 0, dark = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t p, q;
            std::memcpy(&p, cairo_image_surface_get_data(got.get()) + y * cairo_image_surface_get_stride(got.get()) + x * 4, 4);
            std::memcpy(&q, cairo_image_surface_get_data(want.get()) + y * cairo_image_surface_get_stride(want.get()) + x * 4, 4);
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int d = std::abs(int((p >> shift) & 255) - int((q >> shift) & 255));
                sum += d;
                worst = std::max(worst, d);
            }
            far += worst > 40;
            dark += (p & 255) < 60;
        }
    const int pixels = w * (y1 - y0);
    const double mean = sum / (3.0 * pixels);
    std::cout << "thumbnail against librsvg: mean channel difference " << mean << ", pixels off by more than 40: " << far
              << " of " << pixels << "\n";
    EXPECT_LT(mean, 3.0);
    EXPECT_LT(far, pixels / 50);
    EXPECT_GT(dark, 40); // the dark blocks and the rectangle are there
}

} // namespace

// ---- pictures of four inks ----------------------------------------------------

namespace {

// The darkness (0 none … 255 black) of every pixel of a picture of a page,
// rows from the top.
struct Darkness {
    int width = 0;
    int height = 0;
    std::vector<int> v;
    int at(int x, int y) const { return v[size_t(y) * width + x]; }
};

// librsvg's rendering of the drawing at `per_unit` pixels to the unit, laid
// over white, as darkness of its luma.
Darkness reference_darkness(const std::string& svg, double per_unit)
{
    Darkness d;
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &error);
    EXPECT_NE(h, nullptr) << (error ? error->message : "");
    if (!h)
        return d;
    gdouble w = 0, hgt = 0;
    EXPECT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(h, &w, &hgt));
    d.width = int(std::ceil(w * per_unit));
    d.height = int(std::ceil(hgt * per_unit));
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, d.width, d.height), &cairo_surface_destroy);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const RsvgRectangle viewport{0, 0, w * per_unit, hgt * per_unit};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &viewport, &error)) << (error ? error->message : "");
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    g_object_unref(h);
    if (error)
        g_error_free(error);
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    d.v.resize(size_t(d.width) * d.height);
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) {
            uint32_t px;
            std::memcpy(&px, data + size_t(y) * stride + size_t(x) * 4, 4);
            const float luma = 0.299f * float((px >> 16) & 255) + 0.587f * float((px >> 8) & 255) + 0.114f * float(px & 255);
            d.v[size_t(y) * d.width + x] = 255 - int(std::clamp(luma, 0.0f, 255.0f));
        }
    return d;
}

// The one-byte-a-pixel raster rows (3D engraving) of a print file laid onto
// a page of w x h dots; `outside` counts the burned dots off that page.
Darkness engraved_darkness(const std::string& file, int w, int h, long& outside)
{
    Darkness d{w, h, std::vector<int>(size_t(w) * h, 0)};
    outside = 0;
    static const std::regex row("\x1b\\*b[0-9]+M\x1b\\*p(-?[0-9]+)X\x1b\\*p(-?[0-9]+)Y\x1b\\*b(-?[0-9]+)A\x1b\\*b([0-9]+)W");
    for (auto it = std::sregex_iterator(file.begin(), file.end(), row); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        const long x = std::stol(m[1]), y = std::stol(m[2]), length = std::stol(m[3]);
        auto bytes = unpack_bits(std::string_view(file).substr(size_t(m.position(0) + m.length(0)), std::stoul(m[4])));
        bytes.resize(std::min<size_t>(bytes.size(), size_t(std::labs(length))));
        if (length < 0)
            std::reverse(bytes.begin(), bytes.end());
        for (size_t i = 0; i < bytes.size(); ++i) {
            const long px = x + long(i);
            if (px >= 0 && y >= 0 && px < w && y < h)
                d.v[size_t(y) * w + size_t(px)] = bytes[i];
            else if (bytes[i])
                ++outside;
        }
    }
    return d;
}

// The largest difference of darkness between two pictures of a size.
int worst_difference(const Darkness& got, const Darkness& want)
{
    int worst = 0;
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x)
            worst = std::max(worst, std::abs(got.at(x, y) - want.at(x, y)));
    return worst;
}

// The settings of one engrave process of everything in 3D at 300 dots to
// the inch, engraved in the direction given ("down" or "up").
std::string engrave(const char* direction)
{
    return std::string(R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
                       R"({"_of":"engrave_process","name":"E",)")
        + kAll + R"("resolution":300,"engrave_direction":")" + direction
        + R"(","dithering":"grayscale_3d","operations":[],"precision_sync":false,"unidirectional":true,)"
          R"("speed":50,"power":100,"laser_type":"co2"}]})";
}

// A 48 x 24 picture in printer's inks, stored as such files store them
// (255: no ink): black at the top left but for a clear 3 x 3 corner, cyan at
// the top right, half black at the bottom left, magenta and yellow at the
// bottom right.
std::vector<uint8_t> ink_picture()
{
    std::vector<uint8_t> px(48 * 24 * 4, 255);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) {
            uint8_t* p = px.data() + (size_t(y) * 48 + x) * 4;
            if (y < 12 && x < 24 && (x >= 3 || y >= 3))
                p[3] = 0;
            else if (y < 12 && x >= 24)
                p[0] = 0;
            else if (y >= 12 && x < 24)
                p[3] = 128;
            else if (y >= 12)
                p[1] = p[2] = 0;
        }
    return px;
}

} // namespace

class FourInkPictures : public printfile_test::PrintFileRun {};

// JPEGs of printer's inks (CMYK, and CMYK stored as YCCK) engraved in 3D at
// 300 dots to the inch, downward (the picture decoded band by band) and
// upward (decoded whole) and by the Sorvek family: each dot as dark as in
// librsvg's rendering of the same drawing, the picture the right way up.
TEST_F(FourInkPictures, EngraveAsLibrsvgDrawsThem)
{
    const std::string sorvek = R"({"job_name":"J","copies":1,"autofocus":false,"engrave_resolution":300,)"
                               R"("engrave_direction":"down","vector_grid":false,"vector_speed_half":false,)"
                               R"("vector_power_comp":false,"processes":[{"_of":"engrave_process","name":"E",)"
        + kAll + R"("dithering":"grayscale_3d","operations":[],"precision_sync":false,"speed":50,"power":100}]})";
    const std::vector<uint8_t> inks = ink_picture();
    for (const J_COLOR_SPACE stored : {JCS_CMYK, JCS_YCCK}) {
        const std::string jpeg = jpeg_test::encode_jpeg(inks, 48, 24, 4, 100, false, stored);
        // The picture's corner and the page's on whole dots: a small mark at
        // the page's top left corner.
        const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120">)"
                                R"(<rect width="0.96" height="0.96"/><image x="24" y="16" width="96" height="48" href="data:image/jpeg;base64,)"
            + jpeg_test::base64_of(jpeg) + R"("/></svg>)";
        const Darkness want = reference_darkness(svg, 300 / 96.0);
        ASSERT_GT(want.width, 0);
        for (const auto& [settings, model, what] : {std::tuple{engrave("down"), 4, "downward"},
                 std::tuple{engrave("up"), 4, "upward"}, std::tuple{sorvek, 18, "Sorvek"}}) {
            SCOPED_TRACE(std::string(stored == JCS_CMYK ? "CMYK, " : "YCCK, ") + what);
            const auto printed = run(settings, svg, model);
            ASSERT_EQ(printed.error, "");
            long outside = 0;
            const Darkness got = engraved_darkness(printed.bytes, want.width, want.height, outside);
            EXPECT_EQ(outside, 0);
            int worst = 0, inked = 0;
            for (int y = 0; y < want.height; ++y)
                for (int x = 0; x < want.width; ++x) {
                    worst = std::max(worst, std::abs(got.at(x, y) - want.at(x, y)));
                    inked += want.at(x, y) > 60;
                }
            EXPECT_LE(worst, 3) << "dots unlike librsvg's";
            EXPECT_GT(inked, 40000); // nearly all of the picture's 300 x 150 dots
            // The clear corner at the top left, the black beside it.
            EXPECT_EQ(got.at(80, 55), 0);
            EXPECT_GT(got.at(100, 55), 250);
        }
    }
}

class GreyMasks : public printfile_test::PrintFileRun {};

// A black square under a mask of grey bands (white, mid grey, dark grey, a
// half-transparent white, a grey gradient) engraved in 3D at 300 dots to
// the inch: each dot as dark as in librsvg's rendering, the part shown by
// the luminance of the mask.
TEST_F(GreyMasks, EngraveAsLibrsvgDrawsThem)
{
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120">)"
                            R"(<defs><linearGradient id="g"><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/>)"
                            R"(</linearGradient><mask id="m" maskUnits="userSpaceOnUse" x="0" y="0" width="200" height="120">)"
                            R"(<rect x="19.2" y="19.2" width="28.8" height="76.8" fill="#fff"/>)"
                            R"(<rect x="48" y="19.2" width="28.8" height="76.8" fill="#808080"/>)"
                            R"(<rect x="76.8" y="19.2" width="28.8" height="76.8" fill="#404040"/>)"
                            R"(<rect x="105.6" y="19.2" width="28.8" height="76.8" fill="#fff" fill-opacity="0.5"/>)"
                            R"X(<rect x="134.4" y="19.2" width="38.4" height="76.8" fill="url(#g)"/></mask></defs>)X"
                            R"(<rect width="0.96" height="0.96"/>)"
                            R"X(<rect x="9.6" y="9.6" width="172.8" height="96" fill="#000" mask="url(#m)"/></svg>)X";
    const Darkness want = reference_darkness(svg, 300 / 96.0);
    ASSERT_GT(want.width, 0);
    const auto printed = run(engrave("down"), svg, 4);
    ASSERT_EQ(printed.error, "");
    long outside = 0;
    const Darkness got = engraved_darkness(printed.bytes, want.width, want.height, outside);
    EXPECT_EQ(outside, 0);
    EXPECT_LE(worst_difference(got, want), 3) << "dots unlike librsvg's";
    // Across the middle row: full, a half, a quarter, a half.
    EXPECT_GT(got.at(100, 180), 250);
    EXPECT_NEAR(got.at(190, 180), 128, 6);
    EXPECT_NEAR(got.at(280, 180), 64, 6);
    EXPECT_NEAR(got.at(370, 180), 127, 6);
}

// ---- very long pictures ---------------------------------------------------------

class LongPictures : public printfile_test::PrintFileRun {};

// A panorama 24,000 pixels wide and a strip as tall, engraved in 3D at 300
// dots to the inch downward and upward: each dot as dark as in librsvg's
// rendering, the far end of the picture there too. A picture longer than the
// engine draws is refused as too large, not as damaged.
TEST_F(LongPictures, EngraveAsLibrsvgDrawsThemOrAreToldTooLarge)
{
    // Along its length: black for the first quarter, white, a grey block in
    // the middle, white, black for the last twentieth.
    const auto picture = [](int length, int across, bool wide) {
        std::vector<uint8_t> px(size_t(length) * across, 255);
        for (int i = 0; i < length; ++i) {
            const uint8_t v = i < length / 4 ? 0 : (i > length * 2 / 5 && i < length * 3 / 5) ? 128 : i >= length * 19 / 20 ? 0 : 255;
            for (int j = 0; j < across; ++j)
                px[wide ? size_t(j) * length + i : size_t(i) * across + j] = v;
        }
        return wide ? jpeg_test::encode_jpeg(px, length, across, 1, 95) : jpeg_test::encode_jpeg(px, across, length, 1, 95);
    };
    const auto drawing = [](const std::string& jpeg, bool wide) {
        // 960 x 8 units (or 8 x 960), its corners on whole dots.
        return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="992" height="992" viewBox="0 0 992 992">)"
                           R"(<rect width="0.96" height="0.96"/><image x="16" y="16" )")
            + (wide ? R"(width="960" height="8")" : R"(width="8" height="960")")
            + R"( href="data:image/jpeg;base64,)" + jpeg_test::base64_of(jpeg) + R"("/></svg>)";
    };
    for (const bool wide : {true, false}) {
        const std::string svg = drawing(picture(24000, 200, wide), wide);
        const Darkness want = reference_darkness(svg, 300 / 96.0);
        ASSERT_GT(want.width, 0);
        for (const char* direction : {"down", "up"}) {
            SCOPED_TRACE(std::string(wide ? "wide, " : "tall, ") + direction);
            const auto printed = run(engrave(direction), svg, 4);
            ASSERT_EQ(printed.error, "");
            long outside = 0;
            const Darkness got = engraved_darkness(printed.bytes, want.width, want.height, outside);
            EXPECT_EQ(outside, 0);
            EXPECT_LE(worst_difference(got, want), 3) << "dots unlike librsvg's";
            // Along the picture (3,000 dots from dot 50): black, white, grey,
            // white, black at its far end.
            const auto along = [&](int i) { return wide ? got.at(50 + i, 60) : got.at(60, 50 + i); };
            EXPECT_EQ(along(10), 255);
            EXPECT_EQ(along(1000), 0);
            EXPECT_NEAR(along(1500), 127, 3);
            EXPECT_EQ(along(2500), 0);
            EXPECT_EQ(along(2990), 255);
        }
    }
    const auto refused = run(engrave("down"), drawing(picture(33000, 8, true), true), 4);
    EXPECT_TRUE(refused.bytes.empty());
    EXPECT_NE(refused.error.find("A picture in the drawing is too large"), std::string::npos) << refused.error;
}

// ---- pictures masked by other parts of the job ------------------------------------

class MaskedPictures : public printfile_test::PrintFileRun {};

// A photo engraved in 3D through a mask made of another part of the job, a
// rectangle over its left half that reaches beyond it up and to the left: a
// path mask keeps the photo inside the rectangle, an image mask (the
// rectangle drawn black) keeps it outside. Each family's engraving against
// librsvg's rendering of the photo clipped to what is kept.
TEST_F(MaskedPictures, EngraveAsLibrsvgDrawsThemClipped)
{
    std::vector<uint8_t> grey(96 * 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 96; ++x)
            grey[size_t(y) * 96 + x] = uint8_t(x < 8 && y < 8 ? 255 : 20 + (x * 2 + y) % 200);
    const std::string href = "data:image/jpeg;base64," + jpeg_test::base64_of(jpeg_test::encode_jpeg(grey, 96, 48, 1, 95));
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="192" height="96" viewBox="0 0 192 96">)";
    const std::string photo = R"(<image x="24" y="16" width="96" height="48" href=")" + href + R"("/>)";
    // The photo and the mask, and a mark at the far corner that puts the
    // engraving's dots on the page's.
    const std::string svg = head + R"(<g id="P">)" + photo + R"(<rect x="191.04" y="95.04" width="0.96" height="0.96"/></g>)"
        + R"(<rect id="M" x="0" y="0" width="72" height="96"/></svg>)";
    const std::string process_filter = R"("filter":{"_of":"attribute_filter","attributes":[{"id":"P","attribute":"all"}]},)";
    const auto operations = [](const char* kind) {
        return std::string(R"("operations":[{"_of":")") + kind
            + R"(","mask":{"_of":"attribute_filter","attributes":[{"id":"M","attribute":"all"}]},"mask_operations":[]}],)";
    };
    const struct {
        const char* kind;
        const char* kept; // the clip of the photo that is engraved
    } masks[] = {{"path_mask", R"(<rect x="0" y="0" width="72" height="96"/>)"},
        {"image_mask", R"(<rect x="72" y="0" width="120" height="96"/>)"}};
    for (const auto& mask : masks) {
        const std::string clipped = head + R"(<clipPath id="k">)" + mask.kept + R"X(</clipPath><g clip-path="url(#k)">)X"
            + photo + R"(<rect x="191.04" y="95.04" width="0.96" height="0.96"/></g></svg>)";
        const Darkness want = reference_darkness(clipped, 300 / 96.0);
        ASSERT_GT(want.width, 0);
        const std::string engrave = R"({"_of":"engrave_process","name":"E",)" + process_filter + R"("cycles":1,)"
            + operations(mask.kind) + R"("dithering":"grayscale_3d","precision_sync":false,"speed":50,"power":100)";
        const std::string older = R"({"job_name":"J","copies":1,"autofocus":false,"engrave_resolution":300,"engrave_direction":"down",)";
        for (const auto& [settings, model, family] : {
                 std::tuple{R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)" + engrave
                         + R"(,"resolution":300,"engrave_direction":"down","unidirectional":true,"laser_type":"co2"}]})",
                     4, "Processes"},
                 std::tuple{older + R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,"processes":[)"
                         + engrave + "}]}",
                     18, "Sorvek"},
                 std::tuple{older + R"("processes":[)" + engrave + "}]}", 25, "Legacy"}}) {
            SCOPED_TRACE(std::string(mask.kind) + ", " + family);
            const auto printed = run(settings, svg, model);
            ASSERT_EQ(printed.error, "");
            long outside = 0;
            const Darkness got = engraved_darkness(printed.bytes, want.width, want.height, outside);
            EXPECT_EQ(outside, 0);
            int worst = 0, inked = 0;
            for (int y = 0; y < want.height; ++y)
                for (int x = 0; x < want.width; ++x) {
                    worst = std::max(worst, std::abs(got.at(x, y) - want.at(x, y)));
                    inked += got.at(x, y) > 0;
                }
            // The masking works on grey levels of its own: a level or two more.
            EXPECT_LE(worst, 6) << "dots unlike librsvg's";
            EXPECT_GT(inked, 150 * 150 * 9 / 10); // half the photo's 300 x 150 dots
        }
    }
}
