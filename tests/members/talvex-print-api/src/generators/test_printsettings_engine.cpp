// Print settings a caller of the engine's C interface changes (engraving
// resolution and direction, dithering, cycles), for each family, with the
// print file the engine writes decoded and the engraving laid over
// librsvg's rendering of the same drawing at the same resolution.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"
#include "tests/road/printfiledecoder.h"
#include "tests/road/rsvgdots.h"

#include <cmath>
#include <string>

namespace {

// A drawing of no symmetry on 2.5 by 2 inches: an L, a disc to its right and
// a small square in the far corner.
const std::string kShapes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="192" viewBox="0 0 240 192">)"
                            R"(<path fill="#000000" d="M 20 20 L 90 20 L 90 40 L 42 40 L 42 110 L 20 110 Z"/>)"
                            R"(<circle cx="140" cy="60" r="22" fill="#000000"/>)"
                            R"(<rect x="200" y="150" width="14" height="9" fill="#000000"/></svg>)";

struct Family {
    const char* name;
    int32_t model;
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

// One engrave process of everything at that resolution, direction and
// dithering, and `cycles` of it.
std::string engraveSettings(int32_t model, int dpi, const char* direction, const char* dithering, int cycles = 1)
{
    const std::string process = R"({"_of":"engrave_process","name":"E","filter":{"_of":"all_filter"},"cycles":)"
        + std::to_string(cycles) + R"(,"dithering":")" + dithering + R"(","operations":[],"precision_sync":false,)"
        + R"("speed":50,"power":40)";
    if (model <= 14)
        return R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)" + process
            + (model == 13 || model == 14 ? R"(,"frequency":50)" : "")
            + R"(,"resolution":)" + std::to_string(dpi) + R"(,"engrave_direction":")" + direction
            + R"(","unidirectional":true,"laser_type":")" + (model == 13 || model == 14 ? "fiber" : "co2") + "\"}]}";
    return R"({"job_name":"J","copies":1,"autofocus":false,"engrave_resolution":)" + std::to_string(dpi)
        + R"(,"engrave_direction":")" + direction + R"(",)"
        + (model <= 20 ? R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,)" : "")
        + R"("processes":[)" + process + "}]}";
}

class EngineResolutions : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<Family> {};

void expectEngravedAsDrawn(const PrintFileDecoder::Decoded& d, const std::string& svg, int dpi, const std::string& what)
{
    EXPECT_TRUE(d.problems.isEmpty()) << what << ": " << d.problems.join('\n').toStdString();
    ASSERT_EQ(d.resolution, dpi) << what;
    const BurnedDots drawn = rsvgMask(QByteArray::fromStdString(svg), QSizeF(240, 192), dpi);
    const BurnedDots burned = BurnedDots::ofRows(d.rows, drawn.width, drawn.height);
    const qint64 ink = drawn.count();
    ASSERT_GT(ink, 100) << what;
    const qint64 tolerance = std::max<qint64>(4, ink / 300);
    EXPECT_LT(BurnedDots::unmatched(drawn, burned, 1), tolerance) << what << ": dots drawn and not burned of " << ink;
    EXPECT_LT(BurnedDots::unmatched(burned, drawn, 1) + burned.offPage, tolerance)
        << what << ": dots burned where nothing is drawn, of " << ink;
}

} // namespace

// Each resolution, downward and upward: the drawing burned where it is drawn,
// rows upward coming last row first.
TEST_P(EngineResolutions, EngraveTheDrawingWhereItIsDrawn)
{
    const Family f = GetParam();
    for (const int dpi : {75, 100, 150, 200, 250, 300, 400, 500, 600, 1000, 1200}) {
        for (const char* direction : {"down", "up"}) {
            const std::string what = std::string(f.name) + " " + std::to_string(dpi) + " " + direction;
            SCOPED_TRACE(what);
            const auto o = run(engraveSettings(f.model, dpi, direction, "none"), kShapes, f.model);
            if (!o.error.empty()) {
                // A resolution the family does not take is refused with its reason.
                EXPECT_NE(o.error.find("esolution"), std::string::npos) << o.error;
                EXPECT_TRUE(o.bytes.empty());
                continue;
            }
            const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes));
            ASSERT_GT(d.rows.size(), 1u);
            if (std::string(direction) == "up")
                EXPECT_GT(d.rows.front().y, d.rows.back().y);
            else
                EXPECT_LT(d.rows.front().y, d.rows.back().y);
            expectEngravedAsDrawn(d, kShapes, dpi, what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EngineResolutions,
    ::testing::Values(Family{"Processes", 4}, Family{"Sorvek", 18}, Family{"Legacy", 25}, Family{"GalvoSmall", 13},
        Family{"GalvoLarge", 14}),
    [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

namespace {

// The ordered ditherings' threshold tables, rows by y mod 8, columns by
// x mod 8.
constexpr int kStandard[8][8] = {{255, 249, 206, 31, 8, 1, 73, 164}, {231, 239, 198, 39, 14, 23, 64, 173},
    {181, 189, 148, 98, 48, 56, 106, 139}, {94, 85, 119, 135, 227, 219, 160, 127}, {8, 1, 77, 169, 255, 249, 210, 35},
    {19, 27, 69, 177, 235, 243, 202, 44}, {52, 60, 110, 144, 185, 194, 152, 102}, {223, 214, 156, 123, 89, 81, 114, 131}};
constexpr int kBayer[8][8] = {{0, 192, 48, 240, 12, 204, 60, 252}, {128, 64, 176, 112, 140, 76, 188, 124},
    {32, 224, 16, 208, 44, 236, 28, 220}, {160, 96, 144, 80, 172, 108, 156, 92}, {8, 200, 56, 248, 4, 196, 52, 244},
    {136, 72, 184, 120, 132, 68, 180, 116}, {40, 232, 24, 216, 36, 228, 20, 212}, {168, 104, 152, 88, 164, 100, 148, 84}};
constexpr int kBrighten[8][8] = {{255, 221, 143, 17, 4, 1, 39, 96}, {179, 197, 133, 21, 7, 12, 34, 104},
    {113, 122, 79, 50, 25, 30, 54, 73}, {47, 45, 59, 70, 171, 158, 91, 64}, {4, 1, 41, 100, 255, 237, 147, 19},
    {9, 14, 36, 108, 187, 207, 137, 23}, {27, 32, 54, 76, 117, 127, 83, 52}, {165, 153, 87, 62, 47, 43, 57, 67}};

// The share of a table's 64 cells whose dot burns at darkness v.
double orderedShare(const int (&table)[8][8], int v, bool greater)
{
    int n = 0;
    for (const auto& row : table)
        for (const int t : row)
            n += greater ? v > t : v + t >= 256;
    return n / 64.0;
}

struct Dithering {
    const char* name;
    double within;
};

class EngineDitherings : public printfile_test::PrintFileRun,
                         public ::testing::WithParamInterface<std::tuple<Family, Dithering>> {};

} // namespace

// A ramp of seven greys engraved with each dithering, downward and upward:
// within each step the share of dots burned is the share the dithering gives
// that grey's darkness (as librsvg draws it): all for none, the table's
// share for the ordered ones, the darkness itself for error diffusion.
TEST_P(EngineDitherings, EachGreyIsBurnedAtItsShare)
{
    const auto [f, dither] = GetParam();
    constexpr int dpi = 300;
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="192" viewBox="0 0 240 192">)";
    for (int k = 1; k <= 7; ++k) {
        const int g = 255 - 32 * k;
        svg += "<rect x=\"" + std::to_string(8 + (k - 1) * 32) + "\" y=\"30\" width=\"30\" height=\"120\" fill=\"rgb("
            + std::to_string(g) + "," + std::to_string(g) + "," + std::to_string(g) + ")\"/>";
    }
    svg += "</svg>";
    const QImage drawn = rsvgPicture(QByteArray::fromStdString(svg), QSizeF(240, 192), dpi);
    ASSERT_FALSE(drawn.isNull());
    for (const char* direction : {"down", "up"}) {
        SCOPED_TRACE(direction);
        const auto o = run(engraveSettings(f.model, dpi, direction, dither.name), svg, f.model);
        ASSERT_EQ(o.error, "");
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes));
        EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
        ASSERT_EQ(d.resolution, dpi);
        const BurnedDots burned = BurnedDots::ofRows(d.rows, drawn.width(), drawn.height());
        EXPECT_EQ(burned.offPage, 0);
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE("grey step " + std::to_string(k));
            const QRect box(int(std::ceil((8 + (k - 1) * 32) * dpi / 96.0)) + 4, int(std::ceil(30 * dpi / 96.0)) + 4,
                int(30 * dpi / 96.0) - 8, int(120 * dpi / 96.0) - 8);
            double dark = 0;
            qint64 dots = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    dark += 255 - qGray(drawn.pixel(x, y));
                    dots += burned.at(x, y);
                }
            const double n = double(box.width()) * box.height();
            const int v = int(std::lround(dark / n));
            const std::string name = dither.name;
            const double expected = name == "none" ? (v > 0 ? 1.0 : 0.0)
                : name == "standard"              ? orderedShare(kStandard, v, false)
                : name == "brighten"              ? orderedShare(kBrighten, v, false)
                : name == "bayer"                 ? orderedShare(kBayer, v, true)
                                                  : v / 255.0;
            EXPECT_NEAR(dots / n, expected, dither.within) << "darkness " << v;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FamiliesAndDitherings, EngineDitherings,
    ::testing::Combine(::testing::Values(Family{"Processes", 4}, Family{"Sorvek", 18}, Family{"Legacy", 25}),
        ::testing::Values(Dithering{"none", 0.001}, Dithering{"standard", 0.04}, Dithering{"floyd_steinberg", 0.03},
            Dithering{"jarvis", 0.03}, Dithering{"stucki", 0.03}, Dithering{"bayer", 0.04}, Dithering{"brighten", 0.04})),
    [](const ::testing::TestParamInfo<std::tuple<Family, Dithering>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

namespace {

struct Alignment {
    const char* name;
    const char* option; // the job alignment option
    double x, y;        // the point the machine is told, in drawing units
};

class EngineAlignments : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<Family> {};

// The drawing's box in its units: the L's top left to the small square's
// bottom right.
constexpr double kLeft = 20, kTop = 20, kRight = 214, kBottom = 159;

} // namespace

// The job aligned on each point of the drawing's box (and moved from it by
// an offset): the point the machine is told is that point of the drawing,
// the box's corner beside it; the engraving itself stays where it is drawn.
TEST_P(EngineAlignments, TheOriginToldIsThePointOfTheDrawingAskedFor)
{
    const Family f = GetParam();
    const double cx = (kLeft + kRight) / 2, cy = (kTop + kBottom) / 2;
    const std::vector<Alignment> cases{
        {"centre", R"({"enabled":true,"centering_point":"center_center"})", cx, cy},
        {"left centre", R"({"enabled":true,"centering_point":"left_center"})", kLeft, cy},
        {"centre bottom", R"({"enabled":true,"centering_point":"center_bottom"})", cx, kBottom},
        {"top left", R"({"enabled":true,"centering_point":"top_left"})", kLeft, kTop},
        {"bottom right", R"({"enabled":true,"centering_point":"bottom_right"})", kRight, kBottom},
        {"centre moved", R"({"enabled":true,"centering_point":"center_center","offset":{"x":12.7,"y":-6.35}})", cx + 48,
            cy - 24},
        {"custom", R"({"enabled":true,"centering_point":"custom","offset":{"x":"1.25in","y":"0.5in"}})", 120, 48},
    };
    constexpr int dpi = 300;
    for (const Alignment& a : cases) {
        SCOPED_TRACE(a.name);
        std::string settings = engraveSettings(f.model, dpi, "down", "none");
        settings.insert(1, std::string(R"("job_alignment":)") + a.option + ",");
        const auto o = run(settings, kShapes, f.model);
        ASSERT_EQ(o.error, "");
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes));
        const auto u = PrintFileDecoder::valuesOf(d, "&lU"), z = PrintFileDecoder::valuesOf(d, "&lZ");
        const auto w = PrintFileDecoder::valuesOf(d, "&lW"), v = PrintFileDecoder::valuesOf(d, "&lV");
        const auto on = PrintFileDecoder::valuesOf(d, "&yZ");
        ASSERT_FALSE(u.empty() || z.empty() || w.empty() || v.empty() || on.empty());
        EXPECT_EQ(on.back(), 1);
        EXPECT_NEAR(u.back(), a.x * dpi / 96, 1);
        EXPECT_NEAR(z.back(), a.y * dpi / 96, 1);
        EXPECT_NEAR(w.back(), kLeft * dpi / 96, 1);
        EXPECT_NEAR(v.back(), kTop * dpi / 96, 1);
        expectEngravedAsDrawn(d, kShapes, dpi, std::string(f.name) + " aligned " + a.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EngineAlignments,
    ::testing::Values(Family{"Processes", 4}, Family{"Sorvek", 18}, Family{"Legacy", 25}),
    [](const ::testing::TestParamInfo<Family>& info) { return std::string(info.param.name); });

namespace {

// The print file cut before each process's header ("&p#I"): the job header
// first, then one part per process.
std::vector<std::string> processParts(const std::string& file)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = file.find("\x1b&p"); at != std::string::npos; at = file.find("\x1b&p", at + 1)) {
        parts.push_back(file.substr(from, at - from));
        from = at;
    }
    parts.push_back(file.substr(from));
    return parts;
}

} // namespace

// Three engrave processes of the processes family, each of its own shapes,
// resolution, direction and cycles, the middle one switched off: each
// process engraves its own shapes at its own resolution, as often as its
// cycles ask, in the processes' order; the one switched off gives nothing.
TEST_F(EngineResolutions, EngraveProcessesOfTheirOwnResolutionsInTheirOrder)
{
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="192" viewBox="0 0 240 192">)"
                            R"(<path fill="#000000" d="M 20 20 L 90 20 L 90 40 L 42 40 L 42 110 L 20 110 Z"/>)"
                            R"(<circle cx="140" cy="60" r="22" fill="#0000ff"/>)"
                            R"(<rect x="200" y="150" width="14" height="9" fill="#ff0000"/></svg>)";
    const auto process = [](const char* name, const char* colour, int dpi, const char* direction, int cycles, bool on) {
        return std::string(R"({"_of":"engrave_process","name":")") + name + R"(","enabled":)" + (on ? "true" : "false")
            + R"(,"filter":{"_of":"color_filter","colors":[")" + colour + R"("]},"cycles":)" + std::to_string(cycles)
            + R"(,"dithering":"none","operations":[],"precision_sync":false,"speed":50,"power":40,"resolution":)"
            + std::to_string(dpi) + R"(,"engrave_direction":")" + direction + R"(","unidirectional":true,"laser_type":"co2"})";
    };
    const std::string settings = R"({"job_name":"J","firmware_version":"1.0","copies":1,"autofocus":"off","processes":[)"
        + process("L", "black", 300, "up", 2, true) + "," + process("Disc", "blue", 500, "down", 1, false) + ","
        + process("Square", "red", 600, "down", 1, true) + "]}";
    const auto o = run(settings, svg, 4);
    ASSERT_EQ(o.error, "");
    const std::vector<std::string> parts = processParts(o.bytes);
    ASSERT_EQ(parts.size(), 3u) << "a job header and two processes";
    struct Expected {
        const char* shape;
        int dpi;
        bool up;
        size_t cycles;
    };
    const Expected expected[] = {
        {R"(<path fill="#000000" d="M 20 20 L 90 20 L 90 40 L 42 40 L 42 110 L 20 110 Z"/>)", 300, true, 2},
        {R"(<rect x="200" y="150" width="14" height="9" fill="#000000"/>)", 600, false, 1}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("process " + std::to_string(i));
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(parts[i + 1]));
        ASSERT_EQ(d.resolution, expected[i].dpi);
        const std::string alone
            = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="192" viewBox="0 0 240 192">)"
            + std::string(expected[i].shape) + "</svg>";
        // Each cycle alike: the rows of one, cycle after cycle.
        ASSERT_EQ(d.rows.size() % expected[i].cycles, 0u);
        const size_t perCycle = d.rows.size() / expected[i].cycles;
        ASSERT_GT(perCycle, 1u);
        for (size_t c = 0; c < expected[i].cycles; ++c) {
            SCOPED_TRACE("cycle " + std::to_string(c));
            PrintFileDecoder::Decoded one = d;
            one.rows.assign(d.rows.begin() + long(c * perCycle), d.rows.begin() + long((c + 1) * perCycle));
            EXPECT_EQ(one.rows.front().y > one.rows.back().y, expected[i].up);
            expectEngravedAsDrawn(one, alone, expected[i].dpi, "process " + std::to_string(i));
        }
    }
}

// Drawings of other units to the inch (points, millimetres, a thousand to the
// inch, unequal across and down) and resolutions between the usual ones, for
// each family: the shapes are burned where librsvg draws them, at their size.
TEST_P(EngineResolutions, DrawingsOfOtherUnitsAreBurnedAtTheirSize)
{
    const Family f = GetParam();
    struct Scaled {
        const char* name;
        const char* size;
        double sx, sy;
        int dpi;
    };
    const Scaled cases[] = {
        {"points", R"(width="2.5in" height="2in")", 72, 72, 300},
        {"millimetres", R"(width="63.5mm" height="50.8mm")", 25.4, 25.4, 300},
        {"thousandths", R"(width="2.5in" height="2in")", 1000, 1000, 600},
        {"unequal", R"(width="2.5in" height="2in" preserveAspectRatio="none")", 96, 72, 300},
        {"at 333", R"(width="240" height="192")", 96, 96, 333},
        {"at 127", R"(width="240" height="192")", 96, 96, 127},
    };
    for (const Scaled& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string svg = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + c.size + " viewBox=\"0 0 "
            + std::to_string(2.5 * c.sx) + " " + std::to_string(2 * c.sy) + "\"><g transform=\"scale("
            + std::to_string(c.sx / 96) + " " + std::to_string(c.sy / 96) + ")\">"
            + kShapes.substr(kShapes.find('>') + 1, kShapes.rfind("</svg>") - kShapes.find('>') - 1) + "</g></svg>";
        const auto o = run(engraveSettings(f.model, c.dpi, "down", "none"), svg, f.model);
        if (!o.error.empty()) {
            EXPECT_NE(o.error.find("esolution"), std::string::npos) << o.error;
            continue;
        }
        expectEngravedAsDrawn(PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes)), svg, c.dpi,
            std::string(f.name) + " " + c.name);
    }
}

// A drawing whose view box does not start at 0, 0 placed by each origin the
// settings offer: from the drawing's own origin (the shapes where their
// coordinates put them), from the view box's corner (as librsvg shows the
// drawing), and from a point given in millimetres (the shapes moved by it).
TEST_P(EngineResolutions, EachOriginPlacesTheDrawingFromItsPoint)
{
    const Family f = GetParam();
    const std::string body = kShapes.substr(kShapes.find('>') + 1, kShapes.rfind("</svg>") - kShapes.find('>') - 1);
    const std::string offset = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="192" viewBox="-48 -24 240 192">)"
        + body + "</svg>";
    // What the view box shows (the drawing is clipped to it), moved.
    const auto framed = [&](const char* transform) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="192" viewBox="0 0 240 192">)"
               R"(<clipPath id="shown"><rect x="-48" y="-24" width="240" height="192"/></clipPath><g transform=")"
            + std::string(transform) + "\"><g clip-path=\"url(#shown)\">" + body + "</g></g></svg>";
    };
    const struct {
        const char* name;
        const char* origin;
        std::string seen; // the drawing as the machine should get it, from the machine's origin
    } cases[] = {
        {"zero", R"({"_of":"zero"})", framed("")},
        {"view box corner", R"({"_of":"view_rect_top_left"})", offset},
        {"custom", R"({"_of":"custom","x":5.08,"y":2.54})", framed("translate(-19.2 -9.6)")},
    };
    constexpr int dpi = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string settings = engraveSettings(f.model, dpi, "down", "none");
        settings.insert(1, std::string(R"("svg_origin":)") + c.origin + ",");
        const auto o = run(settings, offset, f.model);
        ASSERT_EQ(o.error, "");
        expectEngravedAsDrawn(PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes)), c.seen, dpi,
            std::string(f.name) + " origin " + c.name);
    }
}

// A white and a near-white shape, each half over the engraving and half over
// nothing, in each family: neither burns anything, not even along its
// anti-aliased rim, and each erases what lies under it.
TEST_P(EngineResolutions, WhiteAndNearWhiteShapesEraseAndBurnNothing)
{
    const Family f = GetParam();
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="192" viewBox="0 0 240 192">)"
                             R"(<rect x="20" y="20" width="100" height="80" fill="#000000"/>)";
    // Off the dot grid, so that their edges are anti-aliased.
    const std::string white = head + R"(<rect x="60.3" y="40.3" width="100.4" height="20.4" fill="#ffffff"/>)"
                                     R"(<circle cx="100.2" cy="85.2" r="12.3" fill="#ffffff"/></svg>)";
    const std::string nearWhite = head + R"x(<rect x="60.3" y="40.3" width="100.4" height="20.4" fill="rgb(252,252,252)"/>)x"
                                         R"x(<circle cx="100.2" cy="85.2" r="12.3" fill="rgb(250,251,253)"/></svg>)x";
    constexpr int dpi = 300;
    for (const auto& [name, svg] : {std::pair{"white", white}, std::pair{"near white", nearWhite}}) {
        SCOPED_TRACE(name);
        const auto o = run(engraveSettings(f.model, dpi, "down", "none"), svg, f.model);
        ASSERT_EQ(o.error, "");
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(o.bytes));
        expectEngravedAsDrawn(d, white, dpi, std::string(f.name) + " " + name);
        // Nothing at all burned off the black square (a dot of its edge
        // aside), where the shapes lie over nothing.
        const BurnedDots burned = BurnedDots::ofRows(d.rows, 240 * dpi / 96, 192 * dpi / 96);
        const QRect square = QRectF(20.0 * dpi / 96, 20.0 * dpi / 96, 100.0 * dpi / 96, 80.0 * dpi / 96)
                                 .toAlignedRect()
                                 .adjusted(-1, -1, 1, 1);
        qint64 off = burned.offPage;
        for (int y = 0; y < burned.height; ++y)
            for (int x = 0; x < burned.width; ++x)
                off += burned.at(x, y) && !square.contains(x, y);
        EXPECT_EQ(off, 0) << "dots burned where only the white shapes lie";
    }
}
