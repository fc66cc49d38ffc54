// Lettering as the engine draws it for the print, laid over librsvg's
// rendering of the same drawing (librsvg finds its fonts through fontconfig
// as the engine's font database does).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rsvgink.h"

#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/svg_prep/svgparser.h"
#include "members/talvex-print-api/src/svg_prep/svgrender.h"

namespace {

using namespace talvex;
using namespace talvex::svg_prep;

constexpr int kSide = 400; // pixels of a drawing of 100 x 100 units

std::string doc(const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">" + body
        + "</svg>";
}

std::vector<bool> ink_of(const ErrorOr<Drawing>& d)
{
    std::vector<bool> ink(size_t(kSide) * kSide);
    EXPECT_TRUE(d.ok()) << d.error();
    if (!d.ok())
        return ink;
    auto pm = *Pixmap::create(kSide, kSide);
    EXPECT_TRUE(svg::render_tree(d->tree, svg::Matrix::scale(4, 4), pm, *d->images, svg::RgbaColor{1, 1, 1, 1}).ok());
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            ink[size_t(y) * kSide + x] = pm.pixel(x, y)[1] < 128;
    return ink;
}

// The lettering as the print draws it, by each road a drawing takes to the
// print: loaded as it stands, and prepared for a job and then loaded from
// its tree written back to text and from the tree itself.
std::vector<std::pair<std::string, std::vector<bool>>> engine_inks(const std::string& svg)
{
    settings::GenericFontFamilies generic;
    std::vector<std::pair<std::string, std::vector<bool>>> inks;
    inks.emplace_back("loaded", ink_of(load_drawing(OffsetSvgText{svg, 0, 0}, {}, generic)));
    auto prepared = prepare_svg(0, svg, settings::SvgOrigin{settings::SvgOrigin::Kind::Zero, 0, 0}, {}, generic);
    EXPECT_TRUE(prepared.ok()) << prepared.error();
    if (!prepared.ok())
        return inks;
    inks.emplace_back("written back", ink_of(load_drawing(offset_svg_text(prepared->tree), {}, generic)));
    inks.emplace_back("tree", ink_of(load_all_graphics(*prepared)));
    return inks;
}

struct LetteringCase {
    const char* name;
    const char* body;
    // The same lettering in a form librsvg draws as it should, where it
    // does not follow the body's own (it places a text by the first value
    // of a list, and turns no glyph): one text per placed glyph.
    const char* as_drawn = nullptr;
};

class Lettering : public testing::TestWithParam<LetteringCase> {};

// Every glyph lies where librsvg draws it, and nothing librsvg draws is
// missing from the print.
TEST_P(Lettering, LiesWhereLibrsvgDrawsIt)
{
    const std::string svg = doc(GetParam().body);
    const auto want = RsvgInk::rendered(GetParam().as_drawn ? doc(GetParam().as_drawn) : svg, kSide);
    const int inked = static_cast<int>(std::count(want.begin(), want.end(), true));
    ASSERT_GT(inked, 300) << "librsvg draws nothing";
    // Two renderers cover glyph edges a little apart: 3 pixels (0.75 units)
    // of reach absorbs that, not a glyph put elsewhere or left out.
    for (const auto& [road, got] : engine_inks(svg)) {
        EXPECT_LT(RsvgInk::unmatched(want, got, kSide, 3), inked / 50) << road << ": of " << inked << " pixels librsvg inks, missing in the print";
        EXPECT_LT(RsvgInk::unmatched(got, want, kSide, 3), inked / 50) << road << ": pixels the print inks where librsvg draws nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Lettering,
    testing::Values(LetteringCase{"Plain", R"X(<text x="5" y="40" font-family="DejaVu Sans" font-size="20">Talvex</text>)X"},
        LetteringCase{"AnchorMiddle", R"X(<text x="50" y="40" text-anchor="middle" font-family="DejaVu Sans" font-size="20">Mid</text>)X"},
        LetteringCase{"AnchorEnd", R"X(<text x="95" y="40" text-anchor="end" font-family="DejaVu Sans" font-size="20">End</text>)X"},
        LetteringCase{"BoldItalic", R"X(<text x="5" y="40" font-family="DejaVu Serif" font-weight="bold" font-style="italic" font-size="20">Bold</text>)X"},
        LetteringCase{"FamilyList", R"X(<text x="5" y="40" font-family="'No Such Face', 'DejaVu Sans Mono', serif" font-size="20">Mono</text>)X"},
        LetteringCase{"LetterSpacing", R"X(<text x="5" y="40" font-family="DejaVu Sans" letter-spacing="4" font-size="16">Spaced</text>)X"},
        LetteringCase{"TransformedGroup", R"X(<g transform="translate(10 10) rotate(20) scale(1.2)"><text x="5" y="30" font-family="DejaVu Sans" font-size="16">Turned</text></g>)X"},
        LetteringCase{"TspanDxDy", R"X(<text x="5" y="30" font-family="DejaVu Sans" font-size="16">AB<tspan dx="10" dy="20">CD</tspan>EF</text>)X"},
        LetteringCase{"GlyphXList", R"X(<text x="5 25 45 65" y="40" font-family="DejaVu Sans" font-size="16">WXYZ</text>)X",
            R"X(<g font-family="DejaVu Sans" font-size="16"><text x="5" y="40">W</text><text x="25" y="40">X</text><text x="45" y="40">Y</text><text x="65" y="40">Z</text></g>)X"},
        LetteringCase{"GlyphYList", R"X(<text x="5" y="30 40 50 60" font-family="DejaVu Sans" font-size="16">ABCD</text>)X",
            R"X(<text x="5" y="30" font-family="DejaVu Sans" font-size="16">A<tspan y="40">B</tspan><tspan y="50">C</tspan><tspan y="60">D</tspan></text>)X"},
        LetteringCase{"TextDxList", R"X(<text x="5" y="40" dx="0 6 6 6" font-family="DejaVu Sans" font-size="16">abcd</text>)X",
            R"X(<text x="5" y="40" font-family="DejaVu Sans" font-size="16">a<tspan dx="6">b</tspan><tspan dx="6">c</tspan><tspan dx="6">d</tspan></text>)X"},
        LetteringCase{"Rotate", R"X(<text x="10" y="50" rotate="30" font-family="DejaVu Sans" font-size="24">MW</text>)X",
            R"X(<g font-family="DejaVu Sans" font-size="24"><text x="10" y="50" transform="rotate(30 10 50)">M</text><text x="30.7" y="50" transform="rotate(30 30.7 50)">W</text></g>)X"},
        LetteringCase{"Cjk", R"X(<text x="5" y="50" font-family="Noto Sans CJK SC" font-size="20">激光雕刻</text>)X"},
        LetteringCase{"CjkInLatinFace", R"X(<text x="5" y="50" font-family="DejaVu Sans" font-size="20">AB激光</text>)X"},
        LetteringCase{"Arabic", R"X(<text x="5" y="50" font-family="DejaVu Sans" font-size="20">سلام</text>)X"}),
    [](const testing::TestParamInfo<LetteringCase>& i) { return std::string(i.param.name); });

} // namespace

namespace {

// A text whose list places every one of more characters than a drawing may
// hold elements is refused as a drawing of too many elements, not parted
// into that many pieces.
TEST(Lettering, ALongListOfPlacesCountsAsElements)
{
    const size_t n = talvex::svg::kMaxElements + 10;
    std::string places, letters;
    places.reserve(n * 2);
    for (size_t i = 0; i < n; ++i)
        places += "1 ";
    letters.assign(n, 'i');
    const auto d = load_drawing(
        OffsetSvgText{doc("<text x=\"" + places + "\" y=\"50\" font-family=\"DejaVu Sans\">" + letters + "</text>"), 0, 0},
        {}, settings::GenericFontFamilies{});
    ASSERT_FALSE(d.ok());
    EXPECT_EQ(d.error(), "the maximum number of SVG elements has been reached");
}

} // namespace
