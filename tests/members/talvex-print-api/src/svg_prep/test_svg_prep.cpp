#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <tuple>
#include <sys/mman.h>
#include <unistd.h>
#include <jpeglib.h>
#include <cctype>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <clocale>

#include "members/talvex-common/src/path/graphical_path/drawing.h"
#include "members/talvex-print-api/src/svg_prep/bandpicture.h"
#include "members/talvex-print-api/src/svg_prep/csscolor.h"
#include "tests/support/commalocale.h"
#include "members/talvex-print-api/src/svg_prep/processdocument.h"
#include "members/talvex-print-api/src/svg_prep/svgrender.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/svg_prep/svgparser.h"
#include "members/talvex-print-api/src/svg_prep/svgwriter.h"
#include "tests/members/talvex-print-api/src/jpegtestdata.h"

namespace {

using namespace talvex;
using namespace talvex::svg_prep;
using settings::Filter;

const FontFileList kNoFonts;

std::string doc(const std::string& body, const std::string& size = "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + ">" + body + "</svg>";
}

settings::SvgOrigin origin(settings::SvgOrigin::Kind k, float x = 0, float y = 0)
{
    return settings::SvgOrigin{k, x, y};
}

PreparedSvg prepare(const std::string& body)
{
    auto p = prepare_svg(0, doc(body), origin(settings::SvgOrigin::Kind::Zero), kNoFonts, {});
    EXPECT_TRUE(p.ok()) << p.error();
    return std::move(p).value();
}

Filter all_filter()
{
    return Filter{};
}

Filter color_filter(std::vector<std::string> colors)
{
    Filter f;
    f.kind = Filter::Kind::Color;
    f.colors = std::move(colors);
    return f;
}

// Leaf nodes of a tree in document order.
void leaves(const svg::NodePtr& n, std::vector<svg::NodePtr>& out)
{
    if (!n->is_group()) {
        out.push_back(n);
        return;
    }
    for (const auto& c : n->children)
        leaves(c, out);
}

std::vector<svg::NodePtr> leaves(const svg::Tree& t)
{
    std::vector<svg::NodePtr> out;
    leaves(t.root, out);
    return out;
}

TEST(SvgParser, ShapesStylesAndRoundTrip)
{
    const std::string body = R"X(<g id="g1" transform="translate(5 5)" style="stroke:#ff0000;stroke-width:2">
        <rect id="r" x="1" y="2" width="10" height="20" fill="blue"/>
        <circle cx="50" cy="50" r="10" style="fill:none"/>
        <path id="p" d="M0 0 L10 0 Q 15 5 10 10 C 5 15 0 10 0 5 Z" fill="rgb(0,128,0)"/>
        <text x="3" y="4" font-family="Arial, serif" font-size="8">Hi <tspan fill="red">there</tspan></text>
    </g>)X";
    auto t = svg::parse_svg(doc(body));
    ASSERT_TRUE(t.ok()) << t.error();
    auto nodes = leaves(*t);
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_EQ(nodes[0]->id, "r");
    EXPECT_EQ(nodes[0]->fill->paint.color, (svg::Rgb{0, 0, 255}));
    EXPECT_EQ(nodes[0]->stroke->paint.color, (svg::Rgb{255, 0, 0}));
    EXPECT_FALSE(nodes[1]->fill.has_value());
    EXPECT_EQ(nodes[3]->kind, svg::Node::Kind::Text);
    ASSERT_EQ(nodes[3]->content().chunks.size(), 1u);
    ASSERT_EQ(nodes[3]->content().chunks[0].spans.size(), 2u);
    EXPECT_EQ(nodes[3]->content().chunks[0].spans[0].text, "Hi ");
    EXPECT_EQ(nodes[3]->content().chunks[0].spans[1].fill->paint.color, (svg::Rgb{255, 0, 0}));
    EXPECT_EQ(nodes[3]->content().chunks[0].spans[0].font_families, (std::vector<std::string>{"Arial", "serif"}));

    // Writing and reading again gives the same drawing.
    const std::string written = svg::write_svg(*t);
    auto again = svg::parse_svg(written);
    ASSERT_TRUE(again.ok()) << again.error() << written;
    EXPECT_EQ(svg::write_svg(*again), written);
    auto nodes2 = leaves(*again);
    ASSERT_EQ(nodes2.size(), 4u);
    EXPECT_EQ(nodes2[2]->data, nodes[2]->data);
    EXPECT_EQ(nodes2[3]->content().chunks[0].spans[1].text, "there");
}

TEST(SvgParser, Errors)
{
    EXPECT_EQ(svg::parse_svg("<svg").error().rfind("SVG data parsing failed cause ", 0), 0u);
    EXPECT_EQ(svg::parse_svg(doc("", "width=\"0\" height=\"10\"")).error(), "SVG has an invalid size");
    // External pictures are never read: only data URLs are kept.
    auto t = svg::parse_svg(doc(R"X(<image href="file:///etc/passwd" width="10" height="10"/>
        <image href="http://example.invalid/a.png" width="10" height="10"/>
        <image href="data:image/png;base64,AAAA" width="10" height="10"/>)X"));
    ASSERT_TRUE(t.ok());
    ASSERT_EQ(leaves(*t).size(), 1u);
    EXPECT_EQ(leaves(*t)[0]->content().href->rfind("data:", 0), 0u);
    // Nesting from outside is bounded; uses expand a bounded number of times.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<g>";
    for (int i = 0; i < 100000; ++i)
        deep += "</g>";
    EXPECT_EQ(svg::parse_svg(doc(deep)).error(), "SVG data parsing failed cause elements are nested too deeply");
    // References that multiply (ten uses of ten uses ...) are stopped by the element limit.
    std::string bomb = R"X(<g id="l0"><path d="M0 0L1 1" stroke="#000"/></g>)X";
    for (int level = 1; level <= 9; ++level) {
        bomb += "<g id=\"l" + std::to_string(level) + "\">";
        for (int k = 0; k < 10; ++k)
            bomb += "<use href=\"#l" + std::to_string(level - 1) + "\"/>";
        bomb += "</g>";
    }
    EXPECT_EQ(svg::parse_svg(doc(bomb)).error(), "the maximum number of SVG elements has been reached");
    // A use cycle does not recurse for ever.
    EXPECT_TRUE(svg::parse_svg(doc(R"X(<g id="a"><use href="#a"/></g>)X")).ok());
}

// Path data is read up to its first error; a closepath takes no numbers, so
// a number after one is an error.
// The parser lets go of each part of the document once it is drawn; what a
// reference can reach (by id, at any place in the document, before or after
// the reference) is still there when the reference is drawn, however often.
TEST(SvgParser, ReferencesReachTheirTargetsWhereverTheyLie)
{
    const std::string rect = R"(<rect width="4" height="4"/>)";
    const struct {
        const char* name;
        std::string body;
        size_t leaves;
    } cases[] = {
        {"group drawn, then used twice", R"(<g id="a">)" + rect + R"(</g><use href="#a"/><use href="#a" x="9"/>)", 3},
        {"used before it is drawn", R"(<use href="#a"/><g id="a"><g>)" + rect + "</g></g>", 2},
        {"named inside an unnamed group", R"(<g><g id="b">)" + rect + R"(</g><circle r="2"/></g><use href="#b"/>)", 3},
        {"reference inside a used group", R"(<g id="s"><use href="#t"/></g><g id="t"><g>)" + rect
             + R"(</g></g><use href="#s"/>)", 3},
        {"symbol with a group, used twice", R"(<symbol id="y"><g>)" + rect + R"(</g></symbol><use href="#y"/><use href="#y"/>)",
            2},
        {"definitions after their use", R"(<use href="#d"/><defs><g id="d"><g>)" + rect + "</g></g></defs>", 1},
    };
    for (const auto& c : cases) {
        auto t = svg::parse_svg(doc(c.body));
        ASSERT_TRUE(t.ok()) << c.name << ": " << t.error();
        EXPECT_EQ(leaves(*t).size(), c.leaves) << c.name;
    }

    // One clip path (its shape in a group) clips two shapes, and a gradient
    // defined after the shapes paints them.
    auto clipped = svg::parse_svg(doc(R"X(<clipPath id="c"><g><circle cx="5" cy="5" r="5"/></g></clipPath>)X"
                                      R"X(<rect width="9" height="9" clip-path="url(#c)" fill="url(#gr)"/>)X"
                                      R"X(<rect width="9" height="9" clip-path="url(#c)" fill="url(#gr)"/>)X"
                                      R"X(<linearGradient id="gr"><stop stop-color="#ff0000"/></linearGradient>)X"));
    ASSERT_TRUE(clipped.ok()) << clipped.error();
    ASSERT_EQ(clipped->root->children.size(), 2u);
    for (const auto& wrapper : clipped->root->children) {
        ASSERT_TRUE(wrapper->clip_path);
        std::vector<svg::NodePtr> clip_leaves;
        leaves(wrapper->clip_path, clip_leaves);
        EXPECT_EQ(clip_leaves.size(), 1u);
        ASSERT_EQ(wrapper->children.size(), 1u);
        ASSERT_TRUE(wrapper->children[0]->fill);
        EXPECT_EQ(wrapper->children[0]->fill->paint.kind, svg::Paint::Kind::Server);
        EXPECT_EQ(wrapper->children[0]->fill->paint.color, (svg::Rgb{255, 0, 0}));
    }
}

// The job's own text is read in place, and the memory of the text of the
// parts already drawn is handed back as the tree grows: a large drawing whose
// references reach back over megabytes of drawn paths (and forward past them)
// comes out the same as when read from a copy that is kept whole.
TEST(SvgParser, ReadingInPlaceGivesTheSameDrawing)
{
    std::string body = R"(<g id="early"><path d="M1 1 L5 1 L5 5 Z" fill="#102030"/></g>)";
    for (int block = 0; block < 6; ++block) {
        body += "<g transform=\"translate(" + std::to_string(block) + " 0)\">";
        for (int k = 0; k < 4000; ++k)
            body += "<path d=\"M" + std::to_string(k % 97) + " " + std::to_string(k % 89) + " l3 0 0 3 -3 0z\" fill=\"#"
                + (k % 2 ? "606060" : "a0a0a0") + "\" stroke=\"#000\" stroke-width=\"0.2\"/>\n";
        body += "</g><use href=\"#early\" x=\"" + std::to_string(block) + "\"/><use href=\"#late\"/>";
        body += "<text x=\"1\" y=\"2\" font-size=\"3\">Block &amp; " + std::to_string(block) + "</text>";
        body += "<rect id=\"n" + std::to_string(block) + "\" width=\"2\" height=\"2\" fill=\"url(#gr)\"/>";
    }
    body += R"(<g id="late"><circle cx="9" cy="9" r="3" stroke="red"/></g><use href="#n0"/>)"
            R"(<linearGradient id="gr"><stop offset="0" stop-color="#00ff00"/></linearGradient>)";
    const std::string text = doc(body);
    ASSERT_GT(text.size(), 1u << 20);
    auto kept = svg::parse_svg(text);
    auto in_place = svg::parse_svg_text(text);
    ASSERT_TRUE(kept.ok()) << kept.error();
    ASSERT_TRUE(in_place.ok()) << in_place.error();
    EXPECT_EQ(leaves(*in_place).size(), 1 + 6u * (4000 + 4) + 2);
    EXPECT_TRUE(svg::write_svg(*in_place) == svg::write_svg(*kept));
}

// An outline built element by element (its block grown many times over),
// copied, moved and compared reads back as the path it was made from.
TEST(PathData, GrowsCopiesAndCompares)
{
    using path::PathElement;
    path::BezierPath source;
    for (int i = 0; i < 300; ++i) {
        const double x = i, y = -0.5 * i;
        switch (i % 5) {
        case 0: source.push_back(PathElement::move({x, y})); break;
        case 1: source.push_back(PathElement::line({x, y})); break;
        case 2: source.push_back(PathElement::quad({x, y}, {y, x})); break;
        case 3: source.push_back(PathElement::cubic({x, y}, {y, x}, {x + 1, y})); break;
        default: source.push_back(PathElement::close()); break;
        }
    }
    svg::PathData built;
    for (const auto& e : source)
        built.push_back(e);
    const svg::PathData assigned = source;
    EXPECT_EQ(built.size(), source.size());
    EXPECT_EQ(built.point_total(), 60u * (1 + 1 + 2 + 3));
    EXPECT_EQ(built.elements(), source);
    EXPECT_EQ(built, assigned);

    svg::PathData copy = built;
    EXPECT_EQ(copy, built);
    copy.push_back(PathElement::line({1, 2}));
    EXPECT_FALSE(copy == built);
    EXPECT_EQ(built.elements(), source);

    svg::PathData moved = std::move(copy);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.begin(), copy.end());
    EXPECT_EQ(moved.size(), source.size() + 1);
    copy = moved;
    EXPECT_EQ(copy, moved);
    moved = svg::PathData{};
    EXPECT_TRUE(moved.empty());
    EXPECT_FALSE(moved == copy);
}

// The cutting paths made a path at a time from the drawing are those the
// path geometry makes of the whole drawing in its own document form: clip
// paths on nested and transformed groups, white fills cutting what lies
// under them, pictures and texts left out, the drawing's origin moved.
TEST(ProcessDocument, PathsMadeOneAtATimeAreThoseOfTheWholeDocument)
{
    const std::string body = R"X(<defs><clipPath id="c" transform="rotate(10)"><circle cx="40" cy="40" r="30"/>
        <rect x="5" y="60" width="20" height="30"/></clipPath><clipPath id="d"><rect x="0" y="0" width="70" height="70"/>
        </clipPath></defs>
        <path d="M0 0 L90 10 L40 80 Z" stroke="black" fill="none"/>
        <g transform="translate(5 3) scale(1.5)" clip-path="url(#c)">
          <rect x="10" y="10" width="40" height="20" stroke="red" fill="blue"/>
          <g transform="rotate(30 20 20)" clip-path="url(#d)"><circle cx="30" cy="30" r="25" stroke="#000"/>
            <text x="3" y="9">A</text><image x="1" y="1" width="4" height="4" href="data:image/png;base64,AAAA"/></g>
        </g>
        <rect x="20" y="20" width="30" height="30" fill="white" stroke="none"/>
        <path d="M10 50 C 20 10 60 90 80 40" stroke="green" fill="none" fill-rule="evenodd"/>
        <rect x="30" y="5" width="10" height="10" fill="#ffffff" stroke="#fafafa"/>
        <ellipse cx="60" cy="60" rx="20" ry="8" stroke="blue" fill="yellow" fill-rule="evenodd"/>)X";
    auto parsed = svg::parse_svg(doc(body, R"(width="120" height="90" viewBox="-10 -5 120 90")"));
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    Drawing d;
    d.tree = std::move(parsed).value();
    std::tie(d.origin_x, d.origin_y) = origin_offset_of(d.tree);
    auto whole = path::graphical_path::group_to_hpgl_paths(to_process_document(d));
    auto each = hpgl_paths_of(d);
    ASSERT_TRUE(whole.ok()) << whole.error();
    ASSERT_TRUE(each.ok()) << each.error();
    ASSERT_EQ(each->size(), whole->size());
    ASSERT_GE(whole->size(), 5u);
    for (size_t i = 0; i < whole->size(); ++i) {
        EXPECT_EQ((*each)[i].elements(), (*whole)[i].elements()) << i;
        EXPECT_EQ((*each)[i].nonzero(), (*whole)[i].nonzero()) << i;
    }
}

TEST(SvgParser, PathDataEndsAtANumberAfterClosepath)
{
    using K = path::PathElement;
    struct Case {
        const char* d;
        std::vector<K::Kind> kinds;
    };
    const Case cases[] = {
        {"M 10,10 L 20,20 z 5", {K::Move, K::Line, K::Close}},
        {"M 10,10 L 20,20 Z 5 5 L 1 1", {K::Move, K::Line, K::Close}},
        {"z 5", {}},
        {"M 0 0 z m 5 5 l 1 1 z", {K::Move, K::Close, K::Move, K::Line, K::Close}},
    };
    for (const Case& c : cases) {
        auto t = svg::parse_svg(doc(std::string("<path stroke=\"#000\" d=\"") + c.d + "\"/>"));
        ASSERT_TRUE(t.ok()) << t.error();
        std::vector<K::Kind> kinds;
        for (const auto& n : leaves(*t))
            for (const auto& e : n->data)
                kinds.push_back(e.kind);
        EXPECT_EQ(kinds, c.kinds) << c.d;
    }
}

// An arc whose end lies beyond what its arithmetic can hold is a line to
// that end (it gave a curve from undefined values before).
TEST(SvgParser, ArcsBeyondTheRangeOfTheirArithmeticBecomeLines)
{
    using K = path::PathElement;
    for (const char* d : {"M 0 0 a 4 3 30 1 0 1e200 5", "M 0 0 a 4 3 30 1 0 5 -1e200"}) {
        auto t = svg::parse_svg(doc(std::string("<path stroke=\"#000\" d=\"") + d + "\"/>"));
        ASSERT_TRUE(t.ok()) << t.error();
        for (const auto& n : leaves(*t)) {
            for (const auto& e : n->data)
                EXPECT_NE(e.kind, K::Cubic) << d;
        }
    }
}

struct OriginCase {
    const char* name;
    std::string size;
    settings::SvgOrigin origin;
    int32_t model;
    float sx, sy;
};

class OriginShift : public ::testing::TestWithParam<OriginCase> {};

TEST_P(OriginShift, Shift)
{
    const auto& c = GetParam();
    auto t = svg::parse_svg(doc("", c.size));
    ASSERT_TRUE(t.ok());
    auto s = origin_shift(c.model, c.origin, t->view_box, t->width, t->height);
    ASSERT_TRUE(s.ok()) << s.error();
    EXPECT_NEAR(s->first, c.sx, 1e-4);
    EXPECT_NEAR(s->second, c.sy, 1e-4);
}

using SK = settings::SvgOrigin::Kind;
INSTANTIATE_TEST_SUITE_P(Cases, OriginShift,
    ::testing::Values(OriginCase{"zero", "width=\"100\" height=\"100\" viewBox=\"-10 -20 100 100\"", origin(SK::Zero), 0, 0, 0},
        OriginCase{"top_left", "width=\"100\" height=\"100\" viewBox=\"-10 -20 100 100\"", origin(SK::ViewRectTopLeft), 0, 10, 20},
        OriginCase{"center", "width=\"200\" height=\"100\" viewBox=\"0 0 200 100\"", origin(SK::ViewRectCenter), 0, -100, -50},
        OriginCase{"half_table_13", "width=\"400\" height=\"400\" viewBox=\"0 0 400 400\"", origin(SK::HalfTableSize), 13, -192, -192},
        OriginCase{"half_table_14", "width=\"400\" height=\"400\" viewBox=\"0 0 400 400\"", origin(SK::HalfTableSize), 14, -288, -288},
        OriginCase{"custom", "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"", origin(SK::Custom, 10, 0), 0, -37.795277f, 0},
        OriginCase{"custom_mm", "width=\"100mm\" height=\"100mm\" viewBox=\"0 0 100 100\"", origin(SK::Custom, 1, 1), 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrepareSvg, GroupAndViewBoxMoveTogether)
{
    const std::string d = doc("<rect width=\"5\" height=\"5\"/>", "width=\"100\" height=\"100\" viewBox=\"-10 -20 100 100\"");
    auto p = prepare_svg(0, d, origin(SK::ViewRectTopLeft), kNoFonts, {});
    ASSERT_TRUE(p.ok()) << p.error();
    ASSERT_EQ(p->tree.root->children.size(), 1u);
    EXPECT_EQ(p->tree.root->children[0]->transform, svg::Matrix::translate(10, 20));
    EXPECT_FLOAT_EQ(p->tree.view_box.left, 0);
    EXPECT_FLOAT_EQ(p->tree.view_box.bottom, 100);
    EXPECT_EQ(offset_svg_text(p->tree).origin_x, 0.0f);
    auto flat = prepare_svg(0, d, origin(SK::Zero), kNoFonts, {});
    EXPECT_EQ(flat->tree.root->children.size(), 1u);
    EXPECT_EQ(flat->tree.root->children[0]->kind, svg::Node::Kind::Path);
    EXPECT_EQ(prepare_svg(5, d, origin(SK::HalfTableSize), kNoFonts, {}).error(),
        "The half_table_shift option is not valid for flatbed machines.");
    auto center = prepare_svg(0, doc("", "width=\"200\" height=\"100\" viewBox=\"0 0 200 100\""), origin(SK::ViewRectCenter), kNoFonts, {});
    const auto off = offset_svg_text(center->tree);
    EXPECT_FLOAT_EQ(off.origin_x, 100);
    EXPECT_FLOAT_EQ(off.origin_y, 50);
}

TEST(ProcessFilters, AllFilterTakesEverythingOnce)
{
    auto p = prepare(R"X(<g><path d="M0 0 L1 1" stroke="#000" fill="none"/><path d="M0 0 L1 1" stroke="#fafafa" fill="none"/></g>)X");
    auto first = filter_tree(p, all_filter(), false, false);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(leaves(*first).size(), 1u); // the white stroke copy is dropped
    auto second = filter_tree(p, all_filter(), false, false);
    EXPECT_EQ(leaves(*second).size(), 0u); // only empty groups remain
    EXPECT_EQ(second->root->children.size(), 1u);
}

// The pixels of a drawing rendered over white, 120 x 120 pixels for its
// 100 x 100 units.
std::vector<uint8_t> pixels_of(const Drawing& d)
{
    auto pm = *Pixmap::create(120, 120);
    EXPECT_TRUE(svg::render_tree(d.tree, svg::Matrix::scale(1.2, 1.2), pm, *d.images, svg::RgbaColor{1, 1, 1, 1}).ok());
    return std::vector<uint8_t>(pm.data(), pm.data() + pm.byte_size());
}

// The job's whole drawing and the first process's: held once when that
// process's filter takes every element as it stands, and drawn as the whole
// drawing loaded before any filter either way.
TEST(WholeDrawing, HeldOnceWhenTheFirstFilterTakesItAsItStands)
{
    const std::string png = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASUVORK5CYII=";
    const std::string clean = R"X(<g transform="rotate(10 50 50)"><path d="M10 10 L90 20 L50 80 Z" fill="#404040" stroke="#000" stroke-width="3"/>
        <g opacity="0.5"><rect x="20" y="20" width="30" height="30" fill="red"/></g></g>
        <clipPath id="c"><circle cx="60" cy="60" r="20"/></clipPath>
        <g clip-path="url(#c)"><rect x="40" y="40" width="50" height="50" fill="blue" stroke="green"/></g>
        <image x="5" y="70" width="20" height="20" preserveAspectRatio="none" href=")X" + png + R"X("/>)X";
    struct Case {
        const char* name;
        std::string body;
        bool first_all; // the first filter takes all elements
        bool shared;
    };
    const Case cases[] = {
        {"painted shapes, groups, a clip and a picture", clean, true, true},
        {"with a white fill", clean + R"X(<rect x="0" y="0" width="9" height="9" fill="#fff"/>)X", true, false},
        {"with a white stroke", clean + R"X(<path d="M0 0 L9 9" stroke="#fafafa"/>)X", true, false},
        {"with a shape of no paint", clean + R"X(<path d="M0 0 L9 9" fill="none"/>)X", true, false},
        {"taken by colour first", clean, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreparedSvg before = prepare(c.body);
        auto whole_before = load_tree_graphics(before, before.tree);
        ASSERT_TRUE(whole_before.ok());
        const Filter first = c.first_all ? all_filter() : color_filter({"blue"});
        auto process_before = load_process_graphics(before, first, true, false);
        ASSERT_TRUE(process_before.ok());

        PreparedSvg p = prepare(c.body);
        p.whole_wanted = true;
        auto process = load_filtered_drawing(p, first, true, false);
        ASSERT_TRUE(process.ok()) << process.error();
        auto whole = whole_drawing(p);
        ASSERT_TRUE(whole.ok()) << whole.error();
        EXPECT_EQ(whole->get() == process->get(), c.shared);
        EXPECT_FALSE(p.whole.has_value()); // handed over, not kept
        EXPECT_EQ(pixels_of(**whole), pixels_of(*whole_before));
        EXPECT_EQ(pixels_of(**process), pixels_of(*process_before));
        // What the first filter left is what it left before.
        auto rest = load_process_graphics(p, all_filter(), true, false);
        auto rest_before = load_process_graphics(before, all_filter(), true, false);
        ASSERT_TRUE(rest.ok() && rest_before.ok());
        EXPECT_EQ(svg::write_svg(rest->tree), svg::write_svg(rest_before->tree));
    }
    // An opacity on the drawing's own element changes none of this.
    const std::string half = doc(clean, "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\" opacity=\"0.5\"");
    auto half_before = prepare_svg(0, half, origin(settings::SvgOrigin::Kind::Zero), kNoFonts, {});
    auto half_now = prepare_svg(0, half, origin(settings::SvgOrigin::Kind::Zero), kNoFonts, {});
    ASSERT_TRUE(half_before.ok() && half_now.ok());
    auto half_whole_before = load_tree_graphics(*half_before, half_before->tree);
    half_now->whole_wanted = true;
    auto half_process = load_filtered_drawing(*half_now, all_filter(), true, false);
    auto half_whole = whole_drawing(*half_now);
    ASSERT_TRUE(half_whole_before.ok() && half_process.ok() && half_whole.ok());
    EXPECT_EQ(pixels_of(**half_whole), pixels_of(*half_whole_before));
    // Without a filter the whole drawing is loaded when asked for.
    PreparedSvg p = prepare(clean);
    p.whole_wanted = true;
    auto whole = whole_drawing(p);
    ASSERT_TRUE(whole.ok());
    PreparedSvg before = prepare(clean);
    EXPECT_EQ(pixels_of(**whole), pixels_of(*load_tree_graphics(before, before.tree)));
}

TEST(ProcessFilters, ColorFilterTakesStrokeAndOptionallyFill)
{
    auto p = prepare(R"X(<path id="a" d="M0 0 L9 9" stroke="#000000" fill="#ff0000"/>)X");
    auto black = filter_tree(p, color_filter({"#000000"}), true, false);
    auto picked = leaves(*black);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_TRUE(picked[0]->stroke && !picked[0]->fill);
    auto rest = leaves(p.tree);
    ASSERT_EQ(rest.size(), 1u);
    EXPECT_TRUE(rest[0]->fill && !rest[0]->stroke); // the red fill stays for a later process

    auto q = prepare(R"X(<path d="M0 0 L9 9" stroke="#000" fill="#000"/>)X");
    auto no_fills = filter_tree(q, color_filter({"black"}), false, false);
    EXPECT_TRUE(leaves(q.tree)[0]->fill.has_value());

    auto bad = prepare(R"X(<path d="M0 0 L9 9" stroke="#000"/>)X");
    EXPECT_EQ(filter_tree(bad, color_filter({"#ff0000", "no-such-colour"}), false, false).error(),
        "Unknown color: invalid color\n");
}

// What fills each span of a text with a pattern, in span order: the texts
// `describe` gives of the parts of the pattern's tiles, joined; "-" for a
// span without a fill.
template <class Describe>
std::vector<std::string> span_fill_tiles(const svg::Node& text, Describe describe)
{
    std::vector<std::string> out;
    for (const auto& chunk : text.content().chunks)
        for (const auto& span : chunk.spans) {
            std::string c;
            if (span.fill && span.fill->paint.pattern && span.fill->paint.pattern->content)
                for (const auto& tile_part : leaves(svg::Tree{span.fill->paint.pattern->content}))
                    c += describe(*tile_part);
            out.push_back(span.fill ? c : "-");
        }
    return out;
}

// The colours of a pattern's tiles on a text are taken as a shape's tiles
// are: each process of the job gets the letters with the tiles of its
// colours, and what is left stays for the processes after it.
TEST(ProcessFilters, ColorFilterPartsTheTilesOfATextsPattern)
{
    auto p = prepare(R"X(<defs><pattern id="mixed" patternUnits="userSpaceOnUse" width="10" height="10">)X"
                     R"X(<rect width="5" height="10" fill="#000"/><rect x="5" width="5" height="10" fill="#f00"/></pattern>)X"
                     R"X(<pattern id="dark" patternUnits="userSpaceOnUse" width="10" height="10">)X"
                     R"X(<rect width="5" height="10" fill="none" stroke="#000"/></pattern></defs>)X"
                     R"X(<text x="5" y="50" font-size="40" fill="url(#mixed)">A<tspan fill="url(#dark)">B</tspan></text>)X");
    // The colours that paint the tiles of each span of a text, in span order.
    const auto tile_colours = [](const svg::Node& text) {
        return span_fill_tiles(text, [](const svg::Node& tile_part) {
            return tile_part.fill ? "f" + std::to_string(tile_part.fill->paint.color.r)
                                  : "s" + std::to_string(tile_part.stroke->paint.color.r);
        });
    };
    auto black = filter_tree(p, color_filter({"#000"}), true, false);
    ASSERT_TRUE(black.ok()) << black.error();
    ASSERT_EQ(leaves(*black).size(), 1u);
    EXPECT_EQ(tile_colours(*leaves(*black)[0]), (std::vector<std::string>{"f0", "s0"}));
    // The red tiles are left, on the first letter alone.
    ASSERT_EQ(leaves(p.tree).size(), 1u);
    EXPECT_EQ(tile_colours(*leaves(p.tree)[0]), (std::vector<std::string>{"f255", "-"}));
    // Without fills taken, only the stroked tiles go.
    auto q = prepare(R"X(<defs><pattern id="dark" patternUnits="userSpaceOnUse" width="10" height="10">)X"
                     R"X(<rect width="5" height="10" fill="#000" stroke="#000"/></pattern></defs>)X"
                     R"X(<text x="5" y="50" font-size="40" fill="url(#dark)">A</text>)X");
    auto strokes = filter_tree(q, color_filter({"#000"}), false, false);
    ASSERT_TRUE(strokes.ok());
    EXPECT_EQ(tile_colours(*leaves(*strokes)[0]), (std::vector<std::string>{"s0"}));
    EXPECT_EQ(tile_colours(*leaves(q.tree)[0]), (std::vector<std::string>{"f0"}));
    // The red process after it takes the rest, and nothing is left.
    auto red = filter_tree(p, color_filter({"red"}), true, false);
    ASSERT_TRUE(red.ok());
    ASSERT_EQ(leaves(*red).size(), 1u);
    EXPECT_EQ(tile_colours(*leaves(*red)[0]), (std::vector<std::string>{"f255", "-"}));
    EXPECT_TRUE(leaves(p.tree).empty());
}

// A stroke filter takes the stroked tiles of a text's pattern fill by their
// widths, as it takes a shape's tiles: the tiles' fills and other strokes
// stay with the letters for the processes after it. A span's stroke goes by
// its own width, with its pattern whole.
TEST(ProcessFilters, StrokeFilterPartsTheTilesOfATextsPatternFill)
{
    auto p = prepare(R"X(<defs><pattern id="lines" patternUnits="userSpaceOnUse" width="10" height="10">)X"
                     R"X(<path d="M0 5 H10" fill="none" stroke="#000" stroke-width="4"/><path d="M5 0 V10" fill="none" stroke="#000" stroke-width="1"/>)X"
                     R"X(<rect width="2" height="2" fill="#000"/></pattern></defs>)X"
                     R"X(<text x="5" y="50" font-size="40" fill="url(#lines)">A</text>)X"
                     R"X(<text x="5" y="90" font-size="40" fill="none" stroke="url(#lines)" stroke-width="4">B</text>)X");
    // The tiles that fill each span of a text, in span order: "f" a fill,
    // else the stroke's width.
    const auto fill_tiles = [](const svg::Node& text) {
        return span_fill_tiles(text, [](const svg::Node& tile_part) {
            return tile_part.fill ? std::string("f") : "s" + std::to_string(int(tile_part.stroke->width));
        });
    };
    Filter thick;
    thick.kind = Filter::Kind::Stroke;
    thick.stroke = settings::StrokeFilter{0.5f, settings::StrokeFilterOp::Greater};
    auto taken = filter_tree(p, thick, true, false);
    ASSERT_TRUE(taken.ok()) << taken.error();
    const auto picked = leaves(*taken);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(fill_tiles(*picked[0]), (std::vector<std::string>{"s4"}));
    const auto& stroked = picked[1]->content().chunks.at(0).spans.at(0);
    ASSERT_TRUE(stroked.stroke && stroked.stroke->paint.pattern && stroked.stroke->paint.pattern->content);
    EXPECT_EQ(leaves(svg::Tree{stroked.stroke->paint.pattern->content}).size(), 3u);
    // The thin stroke and the fill of the tiles are left, on the first text
    // alone, and a later process takes them.
    ASSERT_EQ(leaves(p.tree).size(), 1u);
    EXPECT_EQ(fill_tiles(*leaves(p.tree)[0]), (std::vector<std::string>{"s1f"}));
    auto rest = filter_tree(p, all_filter(), true, false);
    ASSERT_TRUE(rest.ok());
    ASSERT_EQ(leaves(*rest).size(), 1u);
    EXPECT_EQ(fill_tiles(*leaves(*rest)[0]), (std::vector<std::string>{"s1f"}));
    EXPECT_TRUE(leaves(p.tree).empty());
    // A pattern with no stroke the filter takes leaves the text as it was.
    auto q = prepare(R"X(<defs><pattern id="dots" patternUnits="userSpaceOnUse" width="10" height="10">)X"
                     R"X(<rect width="2" height="2" fill="#000" stroke="#000" stroke-width="1"/></pattern></defs>)X"
                     R"X(<text x="5" y="50" font-size="40" fill="url(#dots)">A</text>)X");
    auto none = filter_tree(q, thick, true, false);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(leaves(*none).empty());
    ASSERT_EQ(leaves(q.tree).size(), 1u);
    EXPECT_EQ(fill_tiles(*leaves(q.tree)[0]), (std::vector<std::string>{"f"}));
}

TEST(ProcessFilters, KeepWhiteCopiesWhiteFirst)
{
    auto p = prepare(R"X(<path d="M0 0 L9 9" stroke="#000" fill="#fff"/>)X");
    auto t = filter_tree(p, color_filter({"#000"}), false, true);
    auto picked = leaves(*t);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_TRUE(picked[0]->fill && !picked[0]->stroke);
    EXPECT_TRUE(picked[1]->stroke && !picked[1]->fill);
    EXPECT_TRUE(leaves(p.tree)[0]->fill.has_value());
}

TEST(ProcessFilters, StrokeFilterThresholds)
{
    auto make = [](settings::StrokeFilterOp op, float width) {
        Filter f;
        f.kind = Filter::Kind::Stroke;
        f.stroke = settings::StrokeFilter{width, op};
        return f;
    };
    auto p = prepare(R"X(<path d="M0 0 L9 9" stroke="#000" stroke-width="1"/><path d="M0 0 L9 9" fill="#000"/>)X");
    EXPECT_EQ(leaves(*filter_tree(p, make(settings::StrokeFilterOp::Equal, 0.2645833f), false, false)).size(), 0u);
    EXPECT_EQ(leaves(*filter_tree(p, make(settings::StrokeFilterOp::Greater, 0), false, false)).size(), 1u);
    auto q = prepare(R"X(<path d="M0 0 L9 9" stroke="#000" stroke-width="3.7795277"/>)X");
    EXPECT_EQ(leaves(*filter_tree(q, make(settings::StrokeFilterOp::Equal, 1.0f), false, false)).size(), 1u);
}

TEST(AttributeFilters, StrokeThenFillAndErrors)
{
    Filter f;
    f.kind = Filter::Kind::Attribute;
    f.attributes = {{"logo", settings::AttributeType::Stroke}, {"logo", settings::AttributeType::Fill}};
    auto p = prepare(R"X(<path id="logo" d="M0 0 L9 9" stroke="#000" fill="#f00"/>)X");
    auto t = filter_tree(p, f, false, false);
    ASSERT_TRUE(t.ok()) << t.error();
    auto picked = leaves(*t);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_TRUE(picked[0]->stroke && !picked[0]->fill);
    EXPECT_TRUE(picked[1]->fill && !picked[1]->stroke);
    EXPECT_TRUE(leaves(p.tree).empty());

    Filter g;
    g.kind = Filter::Kind::Attribute;
    g.attributes = {{"logo", settings::AttributeType::Stroke}};
    auto q = prepare(R"X(<path id="logo" d="M0 0 L9 9" fill="#f00"/><path id="Logo" d="M0 0 L9 9" stroke="#000"/>)X");
    EXPECT_EQ(filter_tree(q, g, false, false).error(), "Error with attribute filter: Unable to find stroke on id: logo\n");

    Filter all;
    all.kind = Filter::Kind::Attribute;
    all.attributes = {{"box", settings::AttributeType::All}};
    auto empty = prepare(R"X(<g id="box"/>)X");
    EXPECT_EQ(filter_tree(empty, all, false, false).error(), "Error with attribute filter: Unable to find id for All attribute: box\n");
    auto full = prepare(R"X(<g id="box"><path d="M0 0 L1 1" stroke="#fff"/></g>)X");
    auto moved = filter_tree(full, all, false, false);
    ASSERT_TRUE(moved.ok());
    ASSERT_FALSE(leaves(*moved).empty());
    EXPECT_TRUE(leaves(*moved)[0]->stroke.has_value()); // white paint included
}

// A shape filled or stroked with a pattern is chosen by its id as a text
// painted with one is: its fill (stroke) goes with the pattern's tiles, and
// an entry for a paint the shape lacks is not found.
TEST(AttributeFilters, PatternPaintedShapesByTheirIds)
{
    const std::string body = R"X(<defs><pattern id="d" patternUnits="userSpaceOnUse" width="10" height="10">)X"
                             R"X(<rect width="5" height="5" fill="#000"/></pattern></defs>)X"
                             R"X(<rect id="a" width="20" height="20" fill="url(#d)"/>)X"
                             R"X(<rect id="b" x="30" width="20" height="20" fill="url(#d)" stroke="#000"/>)X"
                             R"X(<rect id="c" x="60" width="20" height="20" fill="none" stroke="url(#d)" stroke-width="4"/>)X"
                             R"X(<g id="g"><rect x="90" width="20" height="20" fill="url(#d)" stroke="#000"/></g>)X";
    using A = settings::AttributeType;
    struct Case {
        const char* name;
        settings::AttributeFilter entry;
        const char* error; // empty: found
        bool fills;        // the tiles of a fill are taken
        bool line;         // the shape's line is taken
    };
    const Case cases[] = {
        {"fill alone", {"a", A::Fill}, "", true, false},
        {"all of a fill alone", {"a", A::All}, "", true, false},
        {"no stroke", {"a", A::Stroke}, "Error with attribute filter: Unable to find stroke on id: a\n", false, false},
        {"fill of a stroked shape", {"b", A::Fill}, "", true, false},
        {"stroke of a filled shape", {"b", A::Stroke}, "", false, true},
        {"stroke with its tiles", {"c", A::Stroke}, "", true, true},
        {"no fill beside a pattern stroke", {"c", A::Fill}, "Error with attribute filter: Unable to find fill on id: c\n",
            false, false},
        {"fill within a group", {"g", A::Fill}, "", true, false},
        {"stroke within a group", {"g", A::Stroke}, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = prepare(body);
        const size_t before = leaves(p.tree).size();
        Filter f;
        f.kind = Filter::Kind::Attribute;
        f.attributes = {c.entry};
        auto t = filter_tree(p, f, true, false);
        if (*c.error) {
            EXPECT_EQ(t.ok() ? "" : t.error(), c.error);
            continue;
        }
        ASSERT_TRUE(t.ok()) << t.error();
        const auto picked = leaves(*t);
        const auto fills = std::count_if(picked.begin(), picked.end(), [](const auto& n) { return n->fill.has_value(); });
        const auto lines = std::count_if(picked.begin(), picked.end(), [](const auto& n) { return n->stroke.has_value(); });
        EXPECT_EQ(fills > 0, c.fills);
        EXPECT_EQ(lines, c.line ? 1 : 0);
        // Whatever is taken leaves the drawing.
        EXPECT_EQ(leaves(p.tree).size() + picked.size(), before);
    }
}

// A colour given by fractions ("rgb(50.5%, ...)") is read with its decimal
// point under a caller whose locale writes a decimal comma (it was dropped:
// the number stopped at the point).
TEST(CssColors, FractionsAreReadUnderACallersLocaleWithADecimalComma)
{
    const auto before = svg::parse_css_color("rgb(50.5%, 20%, 0.5)");
    const std::string comma = CommaLocale::make();
    if (comma.empty() || !std::setlocale(LC_ALL, comma.c_str()))
        GTEST_SKIP() << "no locale with a decimal comma could be made on this machine";
    const auto c = svg::parse_css_color("rgb(50.5%, 20%, 0.5)");
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(before && c);
    EXPECT_EQ(c->r, before->r);
    EXPECT_EQ(c->r, 129);
    EXPECT_EQ(c->g, before->g);
}

TEST(CssColors, Forms)
{
    auto c = svg::parse_css_color(" RGB( 255 , 0, 0 ) ");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->r, 255);
    EXPECT_EQ(svg::parse_css_color("#abc")->g, 0xbb);
    EXPECT_EQ(svg::parse_css_color("hsl(120, 100%, 50%)")->g, 255);
    EXPECT_EQ(svg::parse_css_color("rebeccapurple")->r, 0x66);
    EXPECT_FLOAT_EQ(svg::parse_css_color("transparent")->alpha, 0.0f);
    EXPECT_FALSE(svg::parse_css_color("#12"));
    EXPECT_FALSE(svg::parse_css_color("notacolour"));
}

// '#' colours of every length, in either case, with blanks between the
// digits and around them, and with a digit that is none.
TEST(CssColors, HexFormsOfEveryLength)
{
    struct Case {
        const char* text;
        bool valid;
        int r, g, b;
        float alpha;
    };
    const Case cases[] = {
        {"#", false, 0, 0, 0, 0},
        {"#1", false, 0, 0, 0, 0},
        {"#12", false, 0, 0, 0, 0},
        {"#1aF", true, 0x11, 0xaa, 0xff, 1},
        {"#1aF8", true, 0x11, 0xaa, 0xff, 0x88 / 255.0f},
        {"#1aF80", false, 0, 0, 0, 0},
        {"#0A0b0C", true, 0x0a, 0x0b, 0x0c, 1},
        {"#0A0b0C1", false, 0, 0, 0, 0},
        {"#0A0b0C80", true, 0x0a, 0x0b, 0x0c, 0x80 / 255.0f},
        {"#0A0b0C801", false, 0, 0, 0, 0},
        {"#0A0b0C8012", false, 0, 0, 0, 0},
        {"#12g", false, 0, 0, 0, 0},
        {"#12345G", false, 0, 0, 0, 0},
        {"# 1 2 3", true, 0x11, 0x22, 0x33, 1},
        {"#\t60\n60\r60 ", true, 0x60, 0x60, 0x60, 1},
        {" #606060", true, 0x60, 0x60, 0x60, 1},
        {"#60 6060 ff", true, 0x60, 0x60, 0x60, 1},
    };
    for (const auto& c : cases) {
        const auto got = svg::parse_css_color(c.text);
        ASSERT_EQ(got.has_value(), c.valid) << c.text;
        if (!got)
            continue;
        EXPECT_EQ(got->r, c.r) << c.text;
        EXPECT_EQ(got->g, c.g) << c.text;
        EXPECT_EQ(got->b, c.b) << c.text;
        EXPECT_EQ(got->alpha, c.alpha) << c.text;
    }
}

TEST(LoadDrawing, FontsMissingAndPresent)
{
    settings::GenericFontFamilies none;
    none.kind = settings::GenericFontFamilies::Kind::None;
    const std::string text = doc(R"X(<text x="1" y="10" font-family="NoSuchFamilyAnywhere">A</text>)X");
    testing::internal::CaptureStdout();
    auto missing = load_drawing(OffsetSvgText{text, 0, 0}, kNoFonts, none);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), "Fonts missing from svg file: \"NoSuchFamilyAnywhere\"");
    EXPECT_NE(out.find("No match for '\"NoSuchFamilyAnywhere\"' font-family."), std::string::npos);

    settings::GenericFontFamilies single;
    single.kind = settings::GenericFontFamilies::Kind::SingleNamed;
    single.font_family = "DejaVu Sans";
    auto ok = load_drawing(OffsetSvgText{text, 3, 4}, kNoFonts, single);
    ASSERT_TRUE(ok.ok()) << ok.error();
    EXPECT_FLOAT_EQ(ok->origin_x, 3);
    auto nodes = leaves(ok->tree);
    ASSERT_EQ(nodes.size(), 1u); // the text became one path of outlines
    EXPECT_EQ(nodes[0]->kind, svg::Node::Kind::Path);
    EXPECT_GT(nodes[0]->data.size(), 3u);

    auto plain = load_drawing(OffsetSvgText{doc("<rect width=\"1\" height=\"1\"/>"), 1, 2}, kNoFonts, none);
    ASSERT_TRUE(plain.ok());
}

TEST(Pictures, DataUrlPngIsDecodedAndDrawn)
{
    const std::string text = doc(R"X(<image x="0" y="0" width="100" height="100" preserveAspectRatio="none" href="data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASUVORK5CYII="/>)X");
    auto d = load_drawing(OffsetSvgText{text, 0, 0}, kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    auto pm = *Pixmap::create(10, 10);
    ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix::scale(0.1, 0.1), pm, *d->images, std::nullopt).ok());
    EXPECT_EQ(pm.pixel(5, 5)[0], 255);
    EXPECT_EQ(pm.pixel(5, 5)[1], 0);
    EXPECT_EQ(pm.pixel(5, 5)[3], 255);
    // A broken picture draws nothing and breaks nothing.
    const std::string broken = doc(R"X(<image width="100" height="100" href="data:image/png;base64,iVBORw0KGgoAAAAN"/>)X");
    auto b = load_drawing(OffsetSvgText{broken, 0, 0}, kNoFonts, {});
    ASSERT_TRUE(b.ok());
    auto pm2 = *Pixmap::create(10, 10);
    ASSERT_TRUE(svg::render_tree(b->tree, svg::Matrix::scale(0.1, 0.1), pm2, *b->images, std::nullopt).ok());
    EXPECT_EQ(pm2.pixel(5, 5)[3], 0);
    // Declared sizes beyond the limits are refused before decoding.
    EXPECT_EQ(svg::decode_data_url("data:image/png;base64," + std::string("iVBORw0KGgoAAAANSUhEUgB///9///8=")), nullptr);
}

TEST(LoadDrawing, DrawingsShareTheirDecodedPictures)
{
    const std::string url = "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASUVORK5CYII=";
    const auto text_of = [](const std::string& t) { return std::make_shared<const std::string>(t); };
    auto first = svg::shared_data_url_image(text_of(url));
    ASSERT_TRUE(first);
    EXPECT_EQ(svg::shared_data_url_image(text_of(url)), first); // decoded once while held
    const auto fresh = svg::decode_data_url(url);
    ASSERT_TRUE(fresh);
    ASSERT_EQ(first->stride * first->height, fresh->stride * fresh->height);
    EXPECT_EQ(std::memcmp(first->data(), fresh->data(), size_t(fresh->stride) * fresh->height), 0);
    first.reset();
    auto again = svg::shared_data_url_image(text_of(url)); // released: decoded anew
    ASSERT_TRUE(again);
    EXPECT_EQ(std::memcmp(again->data(), fresh->data(), size_t(fresh->stride) * fresh->height), 0);
    EXPECT_EQ(svg::shared_data_url_image(text_of("data:image/png;base64,iVBORw0KGgoAAAAN")), nullptr);
    EXPECT_EQ(svg::shared_data_url_image(nullptr), nullptr);
    // Two drawings of the same picture draw it from one decoded copy.
    const std::string text = doc(R"X(<image x="0" y="0" width="100" height="100" href=")X" + url + R"X("/>)X");
    auto a = load_drawing(OffsetSvgText{text, 0, 0}, kNoFonts, {});
    auto b = load_drawing(OffsetSvgText{text, 0, 0}, kNoFonts, {});
    ASSERT_TRUE(a.ok() && b.ok());
    auto pa = *Pixmap::create(10, 10), pb = *Pixmap::create(10, 10);
    ASSERT_TRUE(svg::render_tree(a->tree, svg::Matrix::scale(0.1, 0.1), pa, *a->images, std::nullopt).ok());
    ASSERT_TRUE(svg::render_tree(b->tree, svg::Matrix::scale(0.1, 0.1), pb, *b->images, std::nullopt).ok());
    EXPECT_EQ(std::memcmp(pa.data(), pb.data(), pa.byte_size()), 0);
    EXPECT_EQ(pa.pixel(5, 5)[3], 255);
}

// The 2 x 2 PNG of the picture tests; `blank_at` puts a blank into its
// base64 (the same picture under another data URL).
std::string two_by_two_png(size_t blank_at = 0)
{
    std::string data = "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASUVORK5CYII=";
    if (blank_at)
        data.insert(blank_at, " ");
    return "data:image/png;base64," + data;
}

TEST(LoadDrawing, PicturesAreHandedOverNotCopied)
{
    const std::string text = doc(R"X(<image x="0" y="0" width="50" height="50" preserveAspectRatio="none" href=")X"
        + two_by_two_png() + R"X("/><path d="M 60 60 L 90 90" stroke="#000"/>)X");
    auto prepared = prepare_svg(0, text, settings::SvgOrigin{}, kNoFonts, {});
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    auto all = load_all_graphics(*prepared);
    ASSERT_TRUE(all.ok()) << all.error();
    // The same drawing as through the whole text, data URLs included ...
    auto through_text = load_drawing(offset_svg_text(prepared->full_tree), kNoFonts, {});
    ASSERT_TRUE(through_text.ok());
    EXPECT_EQ(svg::write_svg(all->tree), svg::write_svg(through_text->tree));
    EXPECT_EQ(all->origin_x, through_text->origin_x);
    EXPECT_EQ(all->origin_y, through_text->origin_y);
    // ... whose picture is the source's data URL itself, not a copy.
    ASSERT_EQ(leaves(all->tree).size(), 2u);
    EXPECT_EQ(leaves(all->tree)[0]->content().href.get(), leaves(prepared->tree)[0]->content().href.get());
    auto filtered = load_process_graphics(*prepared, settings::Filter{}, true, true);
    ASSERT_TRUE(filtered.ok());
    EXPECT_EQ(leaves(filtered->tree)[0]->content().href.get(), leaves(prepared->full_tree)[0]->content().href.get());
    // The text names the picture; read as outside input, the name is no picture.
    svg::PictureList pictures;
    const std::string named = svg::write_svg(prepared->full_tree, &pictures);
    EXPECT_EQ(named.find("base64"), std::string::npos);
    ASSERT_EQ(pictures.size(), 1u);
    auto outside = svg::parse_svg(named);
    ASSERT_TRUE(outside.ok());
    EXPECT_EQ(leaves(*outside).size(), 1u);
    svg::PictureList none;
    auto beyond = svg::parse_svg(named, &none);
    ASSERT_TRUE(beyond.ok());
    EXPECT_EQ(leaves(*beyond).size(), 1u);
}

TEST(LoadDrawing, APatternPaintedTextKeepsItsTilesThroughItsText)
{
    // A text's fill and stroke named patterns, one within the other's tiles.
    const std::string text = doc(R"X(<defs><pattern id="dots" patternUnits="userSpaceOnUse" width="4" height="4">)X"
        R"X(<circle cx="2" cy="2" r="1.5" fill="#000"/></pattern><pattern id="words" width="0.5" height="1">)X"
        R"X(<text x="0" y="30" font-size="30" font-family="DejaVu Sans" fill="url(#dots)">o</text></pattern></defs>)X"
        R"X(<text x="5" y="60" font-size="50" font-family="DejaVu Sans" font-weight="bold" fill="url(#words)" )X"
        R"X(stroke="url(#dots)" stroke-width="3">Hi</text>)X");
    auto prepared = prepare_svg(0, text, settings::SvgOrigin{}, kNoFonts, {});
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    auto in_memory = load_all_graphics(*prepared);
    ASSERT_TRUE(in_memory.ok()) << in_memory.error();
    const std::string drawn = svg::write_svg(in_memory->tree);
    // The tiles are laid: the fill within the letters, the stroke's under a mask.
    EXPECT_NE(drawn.find("<clipPath"), std::string::npos);
    EXPECT_NE(drawn.find("<mask"), std::string::npos);
    // The drawing's text, and a filtered drawing's, print the same tiles.
    auto through_text = load_drawing(offset_svg_text(prepared->full_tree), kNoFonts, {});
    ASSERT_TRUE(through_text.ok()) << through_text.error();
    EXPECT_EQ(drawn, svg::write_svg(through_text->tree));
    auto filtered_text = filtered_graphics_text(*prepared, settings::Filter{}, true, true);
    ASSERT_TRUE(filtered_text.ok()) << filtered_text.error();
    EXPECT_NE(filtered_text->svg_text.find("<pattern"), std::string::npos);
    auto from_filtered_text = load_drawing(*filtered_text, kNoFonts, {});
    // (a filter takes what it selects from the prepared drawing)
    auto again = prepare_svg(0, text, settings::SvgOrigin{}, kNoFonts, {});
    ASSERT_TRUE(again.ok());
    auto filtered = load_process_graphics(*again, settings::Filter{}, true, true);
    ASSERT_TRUE(from_filtered_text.ok() && filtered.ok());
    EXPECT_EQ(svg::write_svg(filtered->tree), svg::write_svg(from_filtered_text->tree));
}

// A drawing whose own ids are those the writer gives its definitions
// (within a pattern's tiles, which are written among the definitions, and
// elsewhere) is written with every id once, and reads back as it was drawn.
TEST(LoadDrawing, TheDrawingsOwnIdsDoNotTakeThoseOfTheWrittenDefinitions)
{
    const std::string text = doc(R"X(<defs><pattern id="p" patternUnits="userSpaceOnUse" width="10" height="10">)X"
        R"X(<rect id="talvex-clip-1" width="5" height="5"/><rect id="talvex-gradient-1" x="5" y="5" width="5" height="5"/>)X"
        R"X(<rect id="talvex-mask-2" x="5" width="5" height="5" fill="#00f"/></pattern>)X"
        R"X(<linearGradient id="g"><stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#0f0"/></linearGradient>)X"
        R"X(<clipPath id="c"><rect width="50" height="100"/></clipPath>)X"
        R"X(<mask id="m"><rect width="100" height="50" fill="#fff"/></mask></defs>)X"
        R"X(<text id="talvex-pattern-1" x="5" y="40" font-size="40" font-family="DejaVu Sans" fill="url(#p)">Hi</text>)X"
        R"X(<g clip-path="url(#c)"><rect id="talvex-clip-1-2" x="0" y="50" width="100" height="50" fill="url(#g)"/></g>)X"
        R"X(<g mask="url(#m)"><circle id="talvex-mask-1" cx="50" cy="50" r="40" fill="#000"/></g>)X",
        "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"");
    auto prepared = prepare_svg(0, text, settings::SvgOrigin{}, kNoFonts, {});
    ASSERT_TRUE(prepared.ok()) << prepared.error();
    // As it stands, and under a transform of its root (whose body the
    // writer writes once more within a group of its own).
    svg::Tree moved = prepared->full_tree.deep_copied();
    moved.root->transform = svg::Matrix::translate(3, 2);
    for (const svg::Tree* tree : {static_cast<const svg::Tree*>(&prepared->full_tree), static_cast<const svg::Tree*>(&moved)}) {
        SCOPED_TRACE(tree == &moved ? "root moved" : "as drawn");
        const std::string written = svg::write_svg(*tree);
        std::multiset<std::string> ids;
        static const std::regex id_attribute(" id=\"([^\"]*)\"");
        for (auto it = std::sregex_iterator(written.begin(), written.end(), id_attribute); it != std::sregex_iterator();
             ++it)
            ids.insert((*it)[1]);
        EXPECT_GE(ids.size(), 9u);
        for (const auto& id : ids)
            EXPECT_EQ(ids.count(id), 1u) << id << " in\n" << written;
        auto in_memory = load_tree(*tree, kNoFonts, {});
        auto through_text = load_drawing(OffsetSvgText{written, 0, 0}, kNoFonts, {});
        ASSERT_TRUE(in_memory.ok() && through_text.ok());
        EXPECT_EQ(svg::write_svg(in_memory->tree), svg::write_svg(through_text->tree));
    }
}

TEST(Pictures, KeptToTheBudgetAndDecodedOnlyWhereDrawn)
{
    // Three pictures side by side, each under its own data URL.
    std::string body;
    for (int i = 0; i < 3; ++i)
        body += "<image x=\"" + std::to_string(i * 30) + "\" y=\"0\" width=\"30\" height=\"30\" preserveAspectRatio=\"none\" href=\""
            + two_by_two_png(size_t(10 + i)) + "\"/>";
    auto d = load_drawing(OffsetSvgText{doc(body), 0, 0}, kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    const size_t one = 2 * 2 * 4; // decoded bytes of one picture
    auto whole = *Pixmap::create(90, 30), tight = *Pixmap::create(90, 30);
    svg::set_picture_budget(size_t(1) << 30);
    svg::ImageCache kept;
    ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix{}, whole, kept, std::nullopt).ok());
    EXPECT_GE(svg::kept_picture_bytes(), 3 * one);
    EXPECT_EQ(whole.pixel(85, 5)[3], 255);
    // Within a budget that holds none, every picture is let go of after its
    // use, and the drawing comes out the same.
    svg::set_picture_budget(1);
    EXPECT_EQ(svg::kept_picture_bytes(), 0u);
    svg::ImageCache none;
    ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix{}, tight, none, std::nullopt).ok());
    EXPECT_EQ(std::memcmp(whole.data(), tight.data(), whole.byte_size()), 0);
    EXPECT_EQ(none.fetches(), 3u);
    EXPECT_EQ(svg::kept_picture_bytes(), 0u);
    svg::set_picture_budget(svg::kDefaultPictureBudget);
    // A region beside the pictures fetches none of them; one over the middle
    // picture only that one.
    svg::ImageCache fresh;
    auto beside = *Pixmap::create(10, 10);
    ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix::translate(0, -40), beside, fresh, std::nullopt).ok());
    EXPECT_EQ(fresh.fetches(), 0u);
    auto middle = *Pixmap::create(10, 10);
    ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix::translate(-40, -10), middle, fresh, std::nullopt).ok());
    EXPECT_EQ(fresh.fetches(), 1u);
    EXPECT_EQ(middle.pixel(5, 5)[3], 255);
}

using jpeg_test::base64_of;

// A w x h JPEG (quality 85) of a colour pattern, `components` 3 (RGB) or 1 (grey).
std::string pattern_jpeg(int w, int h, int components, int seed)
{
    std::vector<uint8_t> px(size_t(w) * h * components);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < components; ++c)
                px[(size_t(y) * w + x) * components + c] = uint8_t((x * (c + 1) * 7 + y * 3 + seed * 31 + ((x * y) >> 3)) & 255);
    return jpeg_test::encode_jpeg(px, w, h, components, 85);
}

// libjpeg's own RGB decode of a JPEG at `eighths` of its size, as the
// rasteriser's words.
std::vector<uint32_t> libjpeg_words(const std::string& jpeg, int eighths, int& w, int& h)
{
    jpeg_decompress_struct d{};
    jpeg_error_mgr err{};
    d.err = jpeg_std_error(&err);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
    EXPECT_EQ(jpeg_read_header(&d, TRUE), JPEG_HEADER_OK);
    d.out_color_space = JCS_RGB;
    d.scale_num = unsigned(eighths);
    d.scale_denom = 8;
    jpeg_start_decompress(&d);
    w = int(d.output_width);
    h = int(d.output_height);
    std::vector<uint8_t> rgb(size_t(w) * 3);
    std::vector<uint32_t> words;
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = rgb.data();
        jpeg_read_scanlines(&d, &row, 1);
        for (int x = 0; x < w; ++x)
            words.push_back(0xFF000000u | uint32_t(rgb[x * 3]) << 16 | uint32_t(rgb[x * 3 + 1]) << 8 | rgb[x * 3 + 2]);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return words;
}

TEST(Pictures, JpegPixelsAreThoseLibjpegDecodes)
{
    for (int components : {3, 1}) {
        const std::string jpeg = pattern_jpeg(37, 23, components, components);
        // libjpeg's own RGB decode as the reference.
        int w = 0, h = 0;
        const auto words = libjpeg_words(jpeg, 8, w, h);
        auto img = svg::decode_data_url("data:image/jpeg;base64," + base64_of(jpeg));
        ASSERT_TRUE(img) << components;
        ASSERT_EQ(img->width, 37);
        ASSERT_EQ(img->height, 23);
        ASSERT_EQ(w, 37);
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                uint32_t v;
                std::memcpy(&v, img->data() + size_t(y) * img->stride + size_t(x) * 4, 4);
                ASSERT_EQ(v, words[size_t(y) * 37 + x]) << components << " at " << x << "," << y;
            }
    }
}

// A picture drawn small (a thumbnail): a JPEG is decoded at the least eighth
// of its size that gives two of its pixels to a device pixel, its pixels
// those of libjpeg's own scaled decode, placed by its own size, and not
// shared; drawn larger, or not a JPEG, it is the shared whole picture.
TEST(Pictures, DrawnSmallAJpegIsDecodedAtAnEighthOfItsSize)
{
    const std::string jpeg = pattern_jpeg(1601, 1203, 3, 11);
    const auto href = std::make_shared<const std::string>("data:image/jpeg;base64," + base64_of(jpeg));
    const uint64_t before = svg::picture_decodes();
    struct Case {
        double device_pixels; // of one picture pixel
        int eighths;          // 8: the shared whole picture
    };
    for (const Case c : {Case{0.001, 1}, Case{0.0625, 1}, Case{0.07, 2}, Case{0.2, 4}, Case{0.4, 7}, Case{0.44, 8},
             Case{3, 8}, Case{-1, 8}, Case{NAN, 8}}) {
        SCOPED_TRACE(testing::Message() << c.device_pixels);
        int asked_w = 0, asked_h = 0;
        auto img = svg::reduced_data_url_image(href, [&](int w, int h) {
            asked_w = w;
            asked_h = h;
            return c.device_pixels;
        });
        ASSERT_TRUE(img);
        EXPECT_EQ(asked_w, 1601);
        EXPECT_EQ(asked_h, 1203);
        EXPECT_EQ(img->placed_width(), 1601);
        EXPECT_EQ(img->placed_height(), 1203);
        if (c.eighths == 8) {
            EXPECT_EQ(img, svg::shared_data_url_image(href));
            EXPECT_EQ(img->width, 1601);
            continue;
        }
        int w = 0, h = 0;
        const auto words = libjpeg_words(jpeg, c.eighths, w, h);
        ASSERT_EQ(img->width, w);
        ASSERT_EQ(img->height, h);
        EXPECT_EQ(w, (1601 * c.eighths + 7) / 8);
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(std::memcmp(img->data() + size_t(y) * img->stride, words.data() + size_t(y) * w, size_t(w) * 4), 0)
                << "row " << y;
        EXPECT_NE(img, svg::reduced_data_url_image(href, [](int, int) { return 0.001; }));
    }
    // Only the whole pictures were shared decodes (kept alive by nothing
    // between the cases, each was decoded anew).
    EXPECT_GE(svg::picture_decodes() - before, 1u);
    EXPECT_LE(svg::picture_decodes() - before, 4u);
    // A PNG, and a JPEG that does not decode.
    const auto png = std::make_shared<const std::string>(
        "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAEUlEQVR4nGP4z8DwH4QZYAwAR8oH+WdZbrcAAAAASUVORK5CYII=");
    const auto small_png = svg::reduced_data_url_image(png, [](int, int) { return 0.001; });
    ASSERT_TRUE(small_png);
    EXPECT_EQ(small_png, svg::shared_data_url_image(png));
    const auto broken = std::make_shared<const std::string>("data:image/jpeg;base64," + base64_of(jpeg.substr(0, 300)));
    EXPECT_FALSE(svg::reduced_data_url_image(broken, [](int, int) { return 0.001; }));
}

// The check that a picture decodes whole hands its decode on: a JPEG's, at
// an eighth of its size, is what a thumbnail draws at that size while the
// check's holder keeps it (at any other size the thumbnail decodes as
// before); any other picture's is the shared whole picture, kept for the
// bands. A picture that does not decode whole leaves nothing.
TEST(Pictures, ThePictureChecksDecodeIsDrawnFrom)
{
    const std::string jpeg = pattern_jpeg(1601, 1203, 3, 13);
    const auto href = std::make_shared<const std::string>("data:image/jpeg;base64," + base64_of(jpeg));
    std::shared_ptr<const svg::DecodedImage> held;
    ASSERT_TRUE(svg::decodes_whole(href, &held));
    ASSERT_TRUE(held);
    const auto same_as_libjpeg = [&](const svg::DecodedImage& img, int eighths) {
        int w = 0, h = 0;
        const auto words = libjpeg_words(jpeg, eighths, w, h);
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, h);
        EXPECT_EQ(img.placed_width(), 1601);
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(std::memcmp(img.data() + size_t(y) * img.stride, words.data() + size_t(y) * w, size_t(w) * 4), 0)
                << "row " << y;
    };
    same_as_libjpeg(*held, 1);
    struct Case {
        double device_pixels; // of one picture pixel
        int eighths;          // 8: the shared whole picture
    };
    for (const Case c : {Case{0.001, 1}, Case{0.0625, 1}, Case{0.07, 2}, Case{0.2, 4}, Case{0.44, 8}}) {
        SCOPED_TRACE(testing::Message() << c.device_pixels);
        const auto img = svg::reduced_data_url_image(href, [&](int, int) { return c.device_pixels; });
        ASSERT_TRUE(img);
        EXPECT_EQ(img == held, c.eighths == 1);
        if (c.eighths < 8)
            same_as_libjpeg(*img, c.eighths);
        else
            EXPECT_EQ(img->width, 1601);
    }
    // Let go of, the thumbnail decodes it again, alike.
    held.reset();
    const auto again = svg::reduced_data_url_image(href, [](int, int) { return 0.001; });
    ASSERT_TRUE(again);
    same_as_libjpeg(*again, 1);
    // A JPEG cut short gives nothing to draw from.
    const auto cut = std::make_shared<const std::string>("data:image/jpeg;base64," + base64_of(jpeg.substr(0, jpeg.size() / 2)));
    EXPECT_FALSE(svg::decodes_whole(cut, &held));
    EXPECT_FALSE(held);
    EXPECT_FALSE(svg::reduced_data_url_image(cut, [](int, int) { return 0.001; }));
    // A PNG (its text this test's own): checked by the shared decode, which
    // the bands then draw from.
    const auto png = std::make_shared<const std::string>(two_by_two_png(41));
    const uint64_t before = svg::picture_decodes();
    ASSERT_TRUE(svg::decodes_whole(png, &held));
    EXPECT_FALSE(held);
    ASSERT_TRUE(svg::shared_data_url_image(png));
    EXPECT_EQ(svg::picture_decodes() - before, 1u);
    const auto broken_png = std::make_shared<const std::string>(two_by_two_png().substr(0, 60));
    EXPECT_FALSE(svg::decodes_whole(broken_png, &held));
}

TEST(Pictures, DecodedOnceForThreadsAskingTogether)
{
    const auto href = std::make_shared<const std::string>("data:image/jpeg;base64," + base64_of(pattern_jpeg(1600, 1200, 3, 7)));
    constexpr int kThreads = 8;
    const uint64_t before = svg::picture_decodes();
    std::vector<std::shared_ptr<const svg::DecodedImage>> got(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            ++ready;
            while (ready.load() < kThreads) {
            }
            got[size_t(i)] = svg::shared_data_url_image(href);
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(svg::picture_decodes() - before, 1u);
    for (const auto& g : got) {
        ASSERT_TRUE(g);
        EXPECT_EQ(g, got[0]);
    }
    // A broken picture fails for every thread that waited for it.
    const auto broken = std::make_shared<const std::string>("data:image/jpeg;base64," + base64_of(pattern_jpeg(1600, 1200, 3, 8).substr(0, 600)));
    std::vector<std::thread> more;
    std::atomic<int> failed{0};
    ready = 0;
    for (int i = 0; i < kThreads; ++i)
        more.emplace_back([&] {
            ++ready;
            while (ready.load() < kThreads) {
            }
            auto img = svg::shared_data_url_image(broken);
            failed += img ? 0 : 1;
            img.reset();
        });
    for (auto& t : more)
        t.join();
    // A truncated JPEG decodes to a picture (the rest grey) or fails, but the
    // same way for all of them.
    EXPECT_TRUE(failed == 0 || failed == kThreads) << failed;
}

TEST(Pictures, BandPassHoldsAPictureUntilPassedWhateverTheBudget)
{
    // Three pictures one below the other, 30 units tall with 10 between,
    // rendered in bands 10 units tall, top to bottom and bottom to top.
    // (PNG pictures: a band pass decodes JPEGs by rows, as its own; see
    // Pictures.BandsDrawPicturesDecodedByRowsAsFromWholePictures.)
    std::string body;
    for (int i = 0; i < 3; ++i)
        body += "<image x=\"0\" y=\"" + std::to_string(i * 40) + "\" width=\"30\" height=\"30\" preserveAspectRatio=\"none\" "
            "href=\"" + two_by_two_png(size_t(20 + i)) + "\"/>";
    auto d = load_drawing(OffsetSvgText{doc(body, "width=\"30\" height=\"110\" viewBox=\"0 0 30 110\""), 0, 0}, kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    auto whole = *Pixmap::create(30, 110);
    {
        svg::ImageCache once;
        ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix{}, whole, once, std::nullopt).ok());
    }
    svg::set_picture_budget(1);
    for (bool downward : {true, false}) {
        svg::ImageCache cache;
        const uint64_t before = svg::picture_decodes();
        std::vector<std::weak_ptr<const svg::DecodedImage>> seen;
        for (int k = 0; k < 11; ++k) {
            const int band = downward ? k : 10 - k;
            cache.next_band(downward);
            auto part = *Pixmap::create(30, 10);
            ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix::translate(0, -10.0 * band), part, cache, std::nullopt).ok());
            for (int y = 0; y < 10; ++y)
                ASSERT_EQ(std::memcmp(part.pixel(0, uint32_t(y)), whole.pixel(0, uint32_t(band * 10 + y)), 30 * 4), 0)
                    << downward << " band " << band;
            // The first picture of the pass is held while drawn and let go
            // of once the pass is beyond it.
            const auto& first = leaves(d->tree)[downward ? 0 : 2]->content().href;
            if (band == (downward ? 1 : 9))
                seen.push_back(svg::shared_data_url_image(first)); // the one held: no decode
            if (band == 5) {
                ASSERT_EQ(seen.size(), 1u);
                EXPECT_TRUE(seen[0].expired()) << downward;
            }
        }
        // Each picture decoded once in all the bands it spans.
        EXPECT_EQ(svg::picture_decodes() - before, 3u) << downward;
        cache.end_bands();
    }
    svg::set_picture_budget(svg::kDefaultPictureBudget);
}

// Whether the page holding byte `offset` of a mapping is in memory.
bool page_resident(const uint8_t* mapping, size_t offset)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    unsigned char in = 0;
    EXPECT_EQ(mincore(const_cast<uint8_t*>(mapping) + offset / page * page, page, &in), 0);
    return in & 1;
}

// Rows [first, last) of a band picture against the same rows of the whole
// decode.
void expect_rows_as_whole(const svg::DecodedImage& part, const svg::DecodedImage& whole, int first, int last)
{
    ASSERT_EQ(part.width, whole.width);
    ASSERT_EQ(part.height, whole.height);
    ASSERT_EQ(part.stride, whole.stride);
    for (int y = first; y < last; ++y)
        ASSERT_EQ(std::memcmp(part.data() + size_t(y) * part.stride, whole.data() + size_t(y) * whole.stride,
                      size_t(whole.width) * 4), 0) << "row " << y;
}

TEST(BandPicture, RowsAreThoseOfTheWholeDecodeAndRowsPassedLetGoOf)
{
    for (int components : {3, 1}) {
        SCOPED_TRACE(components);
        const std::string jpeg = pattern_jpeg(1000, 700, components, 40 + components);
        const auto href = std::make_shared<const std::string>("data:image/jpeg;base64," + base64_of(jpeg));
        const auto whole = svg::decode_data_url(*href);
        ASSERT_TRUE(whole);
        const uint64_t before = svg::picture_decodes();
        svg::BandPicture picture(href);
        ASSERT_TRUE(picture.open());
        EXPECT_EQ(picture.width(), 1000);
        EXPECT_EQ(picture.height(), 700);
        using Rows = svg::BandPicture::Rows;
        std::shared_ptr<const svg::DecodedImage> part;
        ASSERT_EQ(picture.rows(100, 300, false, part), Rows::Held);
        ASSERT_TRUE(part);
        expect_rows_as_whole(*part, *whole, 100, 300);
        EXPECT_EQ(picture.held_first(), 100);
        EXPECT_EQ(picture.held_end(), 300);
        const uint8_t* mapping = part->data();
        const size_t stride = size_t(part->stride);
        // Rows before those asked for take no memory.
        EXPECT_FALSE(page_resident(mapping, 0));
        EXPECT_FALSE(page_resident(mapping, 90 * stride));
        EXPECT_TRUE(page_resident(mapping, 200 * stride));
        // Further down, then the rows above 400 let go of.
        ASSERT_EQ(picture.rows(250, 500, false, part), Rows::Held);
        expect_rows_as_whole(*part, *whole, 100, 500);
        picture.let_go_above(400);
        EXPECT_EQ(picture.held_first(), 400);
        EXPECT_EQ(picture.held_end(), 500);
        EXPECT_FALSE(page_resident(mapping, 100 * stride + 4096));
        EXPECT_FALSE(page_resident(mapping, 390 * stride));
        EXPECT_TRUE(page_resident(mapping, 400 * stride + stride / 2));
        expect_rows_as_whole(*part, *whole, 400, 500);
        // Rows let go of are decoded again only when that may start over.
        EXPECT_EQ(picture.rows(380, 450, false, part), Rows::Passed);
        EXPECT_FALSE(part);
        EXPECT_EQ(picture.held_first(), 400);
        EXPECT_EQ(picture.restarts(), 0);
        // Down to the end, rows beyond the picture clamped to it.
        ASSERT_EQ(picture.rows(640, 9000, false, part), Rows::Held);
        expect_rows_as_whole(*part, *whole, 400, 700);
        EXPECT_EQ(picture.held_end(), 700);
        ASSERT_EQ(picture.rows(700, 700, false, part), Rows::Held);
        EXPECT_EQ(svg::picture_decodes() - before, 1u);
        // As an upward pass meets it: the rows from 600 down let go of,
        // then rows above those held, decoded again from the top (the rows
        // before them skipped, the rows held left as they are).
        picture.let_go_below(600);
        EXPECT_EQ(picture.held_end(), 600);
        EXPECT_FALSE(page_resident(mapping, 650 * stride));
        EXPECT_TRUE(page_resident(mapping, 500 * stride));
        ASSERT_EQ(picture.rows(350, 450, true, part), Rows::Held);
        EXPECT_EQ(picture.restarts(), 1);
        EXPECT_EQ(picture.held_first(), 350);
        EXPECT_EQ(picture.held_end(), 600);
        EXPECT_FALSE(page_resident(mapping, 300 * stride));
        expect_rows_as_whole(*part, *whole, 350, 600);
        // Rows after a gap below those held, the decoder above them: the
        // gap is decoded too (one run is held), without starting over.
        picture.let_go_below(420);
        ASSERT_EQ(picture.rows(440, 460, true, part), Rows::Held);
        EXPECT_EQ(picture.restarts(), 1);
        EXPECT_EQ(picture.held_end(), 460);
        expect_rows_as_whole(*part, *whole, 350, 460);
        ASSERT_EQ(picture.rows(0, 30, true, part), Rows::Held);
        EXPECT_EQ(picture.restarts(), 2);
        EXPECT_EQ(picture.held_first(), 0);
        expect_rows_as_whole(*part, *whole, 0, 460);
        EXPECT_EQ(svg::picture_decodes() - before, 3u);
        // Nothing held, then rows after a gap: those before are skipped.
        picture.let_go_above(460);
        ASSERT_EQ(picture.rows(600, 650, true, part), Rows::Held);
        EXPECT_EQ(picture.held_first(), 600);
        EXPECT_EQ(picture.restarts(), 2);
        EXPECT_FALSE(page_resident(mapping, 560 * stride));
        expect_rows_as_whole(*part, *whole, 600, 650);
    }
    // Not pictures for this: progressive, PNG, not base64, a broken header.
    const auto progressive = std::make_shared<const std::string>("data:image/jpeg;base64,"
        + base64_of(jpeg_test::encode_jpeg(std::vector<uint8_t>(64 * 48 * 3, 90), 64, 48, 3, 85, true)));
    const auto png = std::make_shared<const std::string>(two_by_two_png());
    const auto plain = std::make_shared<const std::string>("data:image/jpeg,abc");
    const auto header = std::make_shared<const std::string>(
        "data:image/jpeg;base64," + base64_of(pattern_jpeg(64, 48, 3, 1).substr(0, 40)));
    for (const auto& href : {progressive, png, plain, header}) {
        svg::BandPicture picture(href);
        EXPECT_FALSE(picture.open()) << href->substr(0, 40);
        std::shared_ptr<const svg::DecodedImage> none;
        EXPECT_EQ(picture.rows(0, 10, true, none), svg::BandPicture::Rows::Failed);
    }
    // A JPEG whose data breaks off: the rows past it would be made up, so
    // neither the whole decode nor the band pass gives the picture.
    const std::string cut = pattern_jpeg(300, 200, 3, 9);
    const auto truncated = std::make_shared<const std::string>(
        "data:image/jpeg;base64," + base64_of(cut.substr(0, cut.size() / 2)));
    EXPECT_FALSE(svg::decode_data_url(*truncated));
    EXPECT_FALSE(svg::decodes_whole(*truncated));
    EXPECT_TRUE(svg::decodes_whole("data:image/jpeg;base64," + base64_of(cut)));
    svg::BandPicture picture(truncated);
    ASSERT_TRUE(picture.open());
    std::shared_ptr<const svg::DecodedImage> part;
    EXPECT_EQ(picture.rows(0, 200, false, part), svg::BandPicture::Rows::Failed);
    EXPECT_FALSE(part);
}

// A band pass, downward or upward, decodes upright JPEG pictures by rows;
// what it draws is what the same bands draw from whole pictures, whatever
// the band height: pictures drawn smaller and larger, cut by the band's edges, two
// placements of one picture, and pictures that are decoded whole (mirrored,
// turned, progressive, PNG).
TEST(Pictures, BandsDrawPicturesDecodedByRowsAsFromWholePictures)
{
    const std::string small = base64_of(pattern_jpeg(90, 150, 3, 51));
    const std::string large = base64_of(pattern_jpeg(20, 16, 3, 52));
    const std::string grey = base64_of(pattern_jpeg(40, 40, 1, 53));
    const std::string progressive = base64_of(jpeg_test::encode_jpeg(
        [] {
            std::vector<uint8_t> px(50 * 30 * 3);
            for (size_t i = 0; i < px.size(); ++i)
                px[i] = uint8_t(i * 7 % 251);
            return px;
        }(), 50, 30, 3, 85, true));
    auto image = [](const std::string& b64, double x, double y, double w, double h, const std::string& par) {
        return "<image x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w)
            + "\" height=\"" + std::to_string(h) + "\" preserveAspectRatio=\"" + par + "\" href=\"data:image/jpeg;base64,"
            + b64 + "\"/>";
    };
    const std::string body = image(small, 0.3, 0.6, 30, 50, "none") + image(large, 40, 10.25, 60, 48, "none")
        + image(small, 40, 100.5, 30, 50, "none") + image(grey, 80, 150, 30, 40, "xMidYMid slice")
        + image(grey, 2, 60, 36, 30, "xMinYMid meet")
        + "<g transform=\"translate(0,200) scale(1,-1)\">" + image(small, 0, 20, 30, 45, "none") + "</g>"
        + "<g transform=\"rotate(20 60 70)\">" + image(large, 50, 60, 20, 16, "none") + "</g>"
        + image(progressive, 75, 60, 40, 24, "none")
        + "<image x=\"5\" y=\"160\" width=\"20\" height=\"20\" preserveAspectRatio=\"none\" href=\"" + two_by_two_png() + "\"/>";
    auto d = load_drawing(OffsetSvgText{doc(body, "width=\"120\" height=\"200\" viewBox=\"0 0 120 200\""), 0, 0}, kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    const double k = 1.7; // device pixels a unit
    const uint32_t w = 204, h = 340;
    for (const bool downward : {true, false})
    for (uint32_t band_h : {7u, 23u, 64u, 340u}) {
        SCOPED_TRACE(testing::Message() << band_h << (downward ? " down" : " up"));
        svg::ImageCache cache, plain;
        const uint64_t before = svg::picture_decodes();
        uint64_t plain_decodes = 0;
        size_t most_by_rows = 0;
        const uint32_t bands = (h + band_h - 1) / band_h;
        for (uint32_t b = 0; b < bands; ++b) {
            const uint32_t top = (downward ? b : bands - 1 - b) * band_h;
            const uint32_t rows = std::min(band_h, h - top);
            const svg::Matrix m = svg::Matrix::translate(0, -double(top)).after(svg::Matrix::scale(k, k));
            cache.next_band(downward);
            auto part = *Pixmap::create(w, rows);
            ASSERT_TRUE(svg::render_tree(d->tree, m, part, cache, std::nullopt).ok());
            most_by_rows = std::max(most_by_rows, cache.pictures_by_rows());
            // The same band drawn from whole pictures (no band pass).
            const uint64_t at = svg::picture_decodes();
            auto reference = *Pixmap::create(w, rows);
            ASSERT_TRUE(svg::render_tree(d->tree, m, reference, plain, std::nullopt).ok());
            plain_decodes += svg::picture_decodes() - at;
            for (uint32_t y = 0; y < rows; ++y)
                ASSERT_EQ(std::memcmp(part.pixel(0, y), reference.pixel(0, y), size_t(w) * 4), 0) << "row " << top + y;
        }
        cache.end_bands();
        EXPECT_EQ(cache.pictures_by_rows(), 0u);
        // Upright JPEGs are held by rows where the bands meet them (a
        // picture placed upright and also mirrored or turned is decoded
        // whole once a band meets the other placement).
        EXPECT_GE(most_by_rows, 1u);
        // Downward, each picture decoded once by rows (the first picture
        // again for its placement below the band that let go of it, when
        // the bands are apart) and, where drawn mirrored, turned or not a
        // baseline JPEG, once whole: no more. Upward, a picture is decoded
        // again for each band it reaches into (at most all of them).
        const uint64_t decodes = svg::picture_decodes() - before - plain_decodes;
        if (downward)
            EXPECT_LE(decodes, band_h < 64 ? 8u : 7u) << plain_decodes << " for the plain rendering";
        else
            EXPECT_LE(decodes, 7u + 3 * bands) << plain_decodes << " for the plain rendering";
    }
}

TEST(LoadDrawing, FontChoiceRules)
{
    settings::GenericFontFamilies none;
    none.kind = settings::GenericFontFamilies::Kind::None;
    // A PostScript name in another letter case finds its face.
    auto ps = load_drawing(OffsetSvgText{doc(R"X(<text x="1" y="10" font-family="dejavusans-bold">A</text>)X"), 0, 0}, kNoFonts, none);
    EXPECT_TRUE(ps.ok()) << ps.error();
    // The system defaults' serif family is stood in for by a metric-compatible face.
    auto serif = load_drawing(OffsetSvgText{doc(R"X(<text x="1" y="10" font-family="NoSuchFamilyAnywhere">A</text>)X"), 0, 0}, kNoFonts, {});
    EXPECT_TRUE(serif.ok()) << serif.error();
    // Two missing families: one line naming both, both in the error.
    testing::internal::CaptureStdout();
    auto two = load_drawing(OffsetSvgText{doc(R"X(<text x="1" y="10" font-family="Nope, sans-serif">A</text>)X"), 0, 0}, kNoFonts, none);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_FALSE(two.ok());
    EXPECT_NE(out.find("No match for '\"Nope\", sans-serif' font-family."), std::string::npos) << out;
    EXPECT_NE(two.error().find("\"Nope\""), std::string::npos);
    EXPECT_NE(two.error().find("sans-serif"), std::string::npos);
}

TEST(SvgParser, StyleSheetRules)
{
    const std::string body = R"X(<style><![CDATA[
        /* exported by a drawing program */
        .st0{fill:#FF0000;stroke:none}
        .st1, #special { fill : #00ff00 }
        rect.st0 { stroke: #0000ff }
        g .st0 { fill: #123456 }
    ]]></style>
    <rect class="st0" width="1" height="1"/>
    <path class="st1 other" d="M0 0L1 1"/>
    <path id="special" class="st0" d="M0 0L1 1" style="stroke:#000"/>
    <path class="st0" fill="#ffffff" d="M0 0L1 1"/>)X";
    auto t = svg::parse_svg(doc(body));
    ASSERT_TRUE(t.ok()) << t.error();
    auto n = leaves(*t);
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[0]->fill->paint.color, (svg::Rgb{255, 0, 0}));
    EXPECT_EQ(n[0]->stroke->paint.color, (svg::Rgb{0, 0, 255})); // more specific rule wins
    EXPECT_EQ(n[1]->fill->paint.color, (svg::Rgb{0, 255, 0}));
    EXPECT_EQ(n[2]->fill->paint.color, (svg::Rgb{0, 255, 0}));   // id beats class
    EXPECT_EQ(n[2]->stroke->paint.color, (svg::Rgb{0, 0, 0}));   // style attribute beats the sheet
    EXPECT_EQ(n[3]->fill->paint.color, (svg::Rgb{255, 0, 0}));   // the sheet beats presentation attributes
}

TEST(Gradients, DrawnAndKeptThroughWriting)
{
    const std::string body = R"X(<defs><linearGradient id="base"><stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
        <linearGradient id="g" href="#base" x2="1" y2="0"/></defs>
        <rect id="r" x="0" y="0" width="100" height="100" fill="url(#g)"/>)X";
    auto t = svg::parse_svg(doc(body));
    ASSERT_TRUE(t.ok()) << t.error();
    const auto n = leaves(*t);
    ASSERT_EQ(n.size(), 1u);
    ASSERT_TRUE(n[0]->fill->paint.gradient);
    EXPECT_EQ(n[0]->fill->paint.kind, svg::Paint::Kind::Server);
    EXPECT_FALSE(n[0]->fill->paint.is_white()); // a gradient is never white
    auto d = load_drawing(OffsetSvgText{svg::write_svg(*t), 0, 0}, kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    ASSERT_TRUE(leaves(d->tree)[0]->fill->paint.gradient);
    auto pm = *Pixmap::create(10, 1);
    ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix::scale(0.1, 0.01), pm, *d->images, std::nullopt).ok());
    EXPECT_LT(pm.pixel(0, 0)[0], 40);
    EXPECT_GT(pm.pixel(9, 0)[0], 215);
    EXPECT_EQ(pm.pixel(5, 0)[3], 255);
}

} // namespace

namespace {

struct BuiltinFontCase {
    const char* name;
    const char* family;
    const char* postscript;
    const char* generic; // the generic family that the library's defaults set in this font
};

// The outline points of a one-text drawing, or an empty list when it fails.
std::vector<double> text_outline(const std::string& font_family, const settings::GenericFontFamilies& generic)
{
    auto d = load_drawing(OffsetSvgText{doc("<text x=\"5\" y=\"60\" font-size=\"40\" font-family=\"" + font_family + "\">Ag</text>"), 0, 0},
        kNoFonts, generic);
    std::vector<double> points;
    if (!d.ok())
        return points;
    for (const auto& n : leaves(d->tree))
        for (const auto& e : n->data)
            if (auto p = e.end()) {
                points.push_back(p->x);
                points.push_back(p->y);
            }
    return points;
}

class BuiltinFonts : public testing::TestWithParam<BuiltinFontCase> {};

TEST_P(BuiltinFonts, TextInTheFamilyRenders)
{
    const auto& c = GetParam();
    settings::GenericFontFamilies none;
    none.kind = settings::GenericFontFamilies::Kind::None;
    // With no generic families, only a face of that family can serve.
    const auto by_family = text_outline(c.family, none);
    ASSERT_GT(by_family.size(), 8u) << c.family << " has no face";
    std::string lower_ps = c.postscript;
    for (auto& ch : lower_ps)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(text_outline(lower_ps, none), by_family);
    settings::GenericFontFamilies defaults;
    defaults.kind = settings::GenericFontFamilies::Kind::TalvexDefaults;
    EXPECT_EQ(text_outline(c.generic, defaults), by_family);

    // The outlines draw ink where the glyphs stand.
    auto d = load_drawing(OffsetSvgText{doc(std::string("<text x=\"5\" y=\"60\" font-size=\"40\" font-family=\"") + c.family + "\">Ag</text>"), 0, 0},
        kNoFonts, none);
    ASSERT_TRUE(d.ok()) << d.error();
    auto pm = *Pixmap::create(100, 100);
    ASSERT_TRUE(svg::render_tree(d->tree, svg::Matrix::scale(1, 1), pm, *d->images, std::nullopt).ok());
    int inked = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            inked += pm.pixel(x, y)[3] > 128;
    EXPECT_GT(inked, 50);
}

INSTANTIATE_TEST_SUITE_P(Five, BuiltinFonts,
    testing::Values(BuiltinFontCase{"GreatVibes", "Great Vibes", "GreatVibes-Regular", "cursive"},
        BuiltinFontCase{"Baskervville", "Baskervville", "Baskervville-Regular", "serif"},
        BuiltinFontCase{"InterTight", "Inter Tight", "InterTight-Regular", "sans-serif"},
        BuiltinFontCase{"Kings", "Kings", "Kings-Regular", "fantasy"},
        BuiltinFontCase{"DMMono", "DM Mono", "DMMono-Regular", "monospace"}),
    [](const testing::TestParamInfo<BuiltinFontCase>& i) { return std::string(i.param.name); });

TEST(BuiltinFonts, FiveDistinctFaces)
{
    settings::GenericFontFamilies none;
    none.kind = settings::GenericFontFamilies::Kind::None;
    std::set<std::vector<double>> outlines;
    for (const char* f : {"Great Vibes", "Baskervville", "Inter Tight", "Kings", "DM Mono"})
        outlines.insert(text_outline(f, none));
    EXPECT_EQ(outlines.size(), 5u);
}

} // namespace

// librsvg's picture of a drawing of 100 x 100 units at 4 pixels a unit, as
// dark (true) and light pixels.
std::vector<bool> rsvg_dark(const std::string& svg)
{
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    EXPECT_NE(h, nullptr) << (error ? error->message : "");
    std::vector<bool> dark(400 * 400);
    if (!h)
        return dark;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 400);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    const RsvgRectangle viewport{0, 0, 400, 400};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &viewport, &error));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            dark[size_t(y) * 400 + x] = (data[size_t(y) * stride + size_t(x) * 4 + 1]) < 128;
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (error)
        g_error_free(error);
    return dark;
}

// The drawing drawn by the engine laid over librsvg's picture: the pixels
// librsvg inks, and those drawn otherwise by the engine (edges, which two
// renderers cover a little apart, aside).
std::pair<int, int> inked_and_wrong(const std::string& svg)
{
    auto d = load_drawing(OffsetSvgText{svg, 0, 0}, kNoFonts, {});
    EXPECT_TRUE(d.ok()) << d.error();
    if (!d.ok())
        return {0, 0};
    auto pm = *Pixmap::create(400, 400);
    // The drawing's size drawn over the picture, its view box in it.
    const svg::Matrix to_pixels
        = svg::Matrix::scale(400.0 / d->tree.width, 400.0 / d->tree.height).after(d->tree.view_box_transform());
    EXPECT_TRUE(svg::render_tree(d->tree, to_pixels, pm, *d->images, svg::RgbaColor{1, 1, 1, 1}).ok());
    const std::vector<bool> drawn = rsvg_dark(svg);
    int inked = 0, wrong = 0;
    for (int y = 1; y < 399; ++y)
        for (int x = 1; x < 399; ++x) {
            const bool ink = drawn[size_t(y) * 400 + x];
            inked += ink;
            bool edge = false;
            for (int j = y - 1; j <= y + 1; ++j)
                for (int i = x - 1; i <= x + 1; ++i)
                    edge = edge || drawn[size_t(j) * 400 + i] != ink;
            wrong += !edge && (pm.pixel(x, y)[1] < 128) != ink;
        }
    return {inked, wrong};
}

// Drawings nested in the drawing, placed by their boxes, view boxes and
// aspects (centred whole, cut to fill from a corner, stretched), clipped to
// their boxes unless their overflow is visible, one of them inside a moved
// group: drawn by the engine as librsvg draws them.
TEST(SvgParser, NestedDrawingsArePlacedAndClippedByTheirBoxes)
{
    const std::string nested = R"X(<rect width="5" height="10"/><circle cx="10" cy="10" r="4"/>)X";
    const std::string body = R"X(<svg x="5" y="5" width="40" height="20" viewBox="0 0 10 10">)X" + nested
        + R"X(</svg><svg x="55" y="5" width="40" height="20" viewBox="0 0 10 10" preserveAspectRatio="xMinYMax slice">)X"
        + nested + R"X(</svg><g transform="translate(0 10)"><svg x="5" y="40" width="40" height="20" viewBox="0 0 10 10" )X"
        + R"X(preserveAspectRatio="none">)X" + nested + R"X(</svg></g><svg x="55" y="55" width="20" height="20" )X"
        + R"X(viewBox="0 0 10 10" overflow="visible">)X" + nested + R"X(</svg><rect x="5" y="85" width="10" height="10"/>)X";
    const auto [inked, wrong] = inked_and_wrong(doc(body));
    EXPECT_GT(inked, 10000);
    EXPECT_LT(wrong, inked / 200) << "pixels drawn otherwise than librsvg draws them, of " << inked << " inked";
}

// Parts under masks: one that shows the left half of a square, and a
// translucent group's mask as converters write it (black made a mask of
// opacity by a filter): drawn by the engine as librsvg draws them.
TEST(SvgParser, MasksShowWhatTheirLightFillsShow)
{
    const std::string svg = doc(R"X(<defs><mask id="half"><rect x="10" y="10" width="20" height="40" fill="#fff"/></mask>)X"
        R"X(<filter id="alpha"><feColorMatrix type="matrix" in="SourceGraphic" )X"
        R"X(values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/></filter>)X"
        R"X(<mask id="whole"><g filter="url(#alpha)"><rect width="100" height="100" fill="#000" fill-opacity="1"/></g>)X"
        R"X(</mask></defs><rect x="10" y="10" width="40" height="40" mask="url(#half)"/>)X"
        R"X(<g mask="url(#whole)"><rect x="60" y="60" width="30" height="30"/></g>)X");
    const auto [inked, wrong] = inked_and_wrong(svg);
    EXPECT_GT(inked, 20000);
    EXPECT_LT(wrong, inked / 200) << "pixels drawn otherwise than librsvg draws them, of " << inked << " inked";
}

namespace {

struct StyledDrawing {
    const char* name;
    std::string svg;
};

void PrintTo(const StyledDrawing& d, std::ostream* os)
{
    *os << d.name;
}

class StyleValues : public ::testing::TestWithParam<StyledDrawing> {
};

const std::string kSquares = R"X(<rect x="10" y="10" width="30" height="30"/><rect x="60" y="30" width="30" height="20"/>)X";
// Twice as tall as the drawing and cut to fill it: its middle (50 to 150
// down) is shown; parts reach past it above and below, one lies wholly
// beyond it.
const std::string kTallSliced = R"X(width="100" height="100" viewBox="0 0 100 200" preserveAspectRatio="xMidYMid slice")X";
const std::string kCutToFill = R"X(<rect x="10" y="30" width="30" height="40"/><rect x="60" y="160" width="20" height="20"/>)X"
                               R"X(<rect x="50" y="140" width="30" height="30"/><rect x="10" y="90" width="80" height="20"/>)X";

} // namespace

// Declarations whose values hold semicolons or braces in quotes, paint
// referred to in quotes, and view boxes of another shape than the drawing
// (fitted centred whole when nothing is said, and as said otherwise):
// drawn by the engine as librsvg draws them.
TEST_P(StyleValues, AreDrawnAsLibrsvgDrawsThem)
{
    const auto [inked, wrong] = inked_and_wrong(GetParam().svg);
    EXPECT_GT(inked, 5000);
    EXPECT_LT(wrong, inked / 200) << "pixels drawn otherwise than librsvg draws them, of " << inked << " inked";
}

INSTANTIATE_TEST_SUITE_P(Drawings, StyleValues,
    ::testing::Values(
        StyledDrawing{"SemicolonInQuotesInAStyleAttribute",
            doc(R"X(<rect x="10" y="10" width="60" height="60" style="fill:#000000;font-family:'x;fill:none;y'"/>)X")},
        StyledDrawing{"SemicolonInQuotesInARule",
            doc(R"X(<style>.s{fill:#000000;font-family:"x;fill:none;y"}</style>)X"
                R"X(<rect class="s" x="10" y="10" width="60" height="60"/>)X")},
        StyledDrawing{"BraceInQuotesInARule",
            doc(R"X(<style>.b{font-family:"x}";fill:#000000} .c{fill:#000000}</style>)X"
                R"X(<rect class="b" fill="none" x="10" y="10" width="30" height="60"/>)X"
                R"X(<rect class="c" fill="none" x="50" y="10" width="30" height="60"/>)X")},
        StyledDrawing{"PaintReferredToInQuotes",
            doc(R"X(<defs><linearGradient id="g"><stop offset="0.5" stop-color="#000"/><stop offset="0.5" )X"
                R"X(stop-color="#fff"/></linearGradient></defs><rect x="10" y="10" width="60" height="30" )X"
                R"X(style="fill:url('#g')"/><style>.q{fill:url("#g")}</style>)X"
                R"X(<rect class="q" x="10" y="50" width="60" height="30"/>)X")},
        StyledDrawing{"AViewBoxCentredWholeByDefault",
            doc(kSquares, R"X(width="100" height="100" viewBox="0 0 100 50")X")},
        StyledDrawing{"AViewBoxPlacedAsItSays",
            doc(kSquares, R"X(width="100" height="100" viewBox="0 0 100 60" preserveAspectRatio="xMinYMax meet")X")},
        StyledDrawing{"AViewBoxStretchedWhenItSaysSo",
            doc(kSquares, R"X(width="100" height="100" viewBox="0 0 100 60" preserveAspectRatio="none")X")},
        StyledDrawing{"AViewBoxCutToFill", doc(kCutToFill, kTallSliced)},
        StyledDrawing{"ImportantDeclarations",
            doc(R"X(<style>.i{fill:#000 !important} #r{fill:none} rect.n{fill:none!important}</style>)X"
                R"X(<rect id="r" class="i" style="fill:none" fill="none" x="10" y="10" width="35" height="35"/>)X"
                R"X(<rect class="n" style="fill:#000 ! important" x="55" y="10" width="35" height="35"/>)X"
                R"X(<rect style="fill:#000 !important;fill:none" x="10" y="55" width="35" height="35"/>)X"
                R"X(<rect class="n" style="display:none !important" fill="#000" x="55" y="55" width="35" height="35"/>)X")}),
    [](const ::testing::TestParamInfo<StyledDrawing>& info) { return std::string(info.param.name); });

// A drawing cut to fill its size draws nothing beyond it: drawn with room
// round it, no pixel outside its size is inked.
TEST(SvgParser, AViewBoxCutToFillDrawsNothingBeyondTheDrawing)
{
    auto d = load_drawing(OffsetSvgText{doc(kCutToFill, kTallSliced), 0, 0}, kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    auto pm = *Pixmap::create(400, 400);
    // The drawing's 100 units in the middle 200 pixels.
    const svg::Matrix to_pixels = svg::Matrix::translate(100, 100)
                                      .after(svg::Matrix::scale(200.0 / d->tree.width, 200.0 / d->tree.height))
                                      .after(d->tree.view_box_transform());
    ASSERT_TRUE(svg::render_tree(d->tree, to_pixels, pm, *d->images, svg::RgbaColor{1, 1, 1, 1}).ok());
    int inside = 0, outside = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool ink = pm.pixel(x, y)[1] < 128;
            (x >= 99 && x <= 300 && y >= 99 && y <= 300 ? inside : outside) += ink;
        }
    // The parts' shown areas: 2500 units, 4 pixels each.
    EXPECT_GT(inside, 9000);
    EXPECT_EQ(outside, 0);
}

namespace {

// The box of the pixels librsvg covers at all when it draws a drawing of 100
// x 100 units at `kBoxScale` pixels a unit, in units; none when it covers
// nothing.
constexpr int kBoxScale = 8;

std::optional<path::Rect> rsvg_ink_box(const std::string& svg)
{
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    EXPECT_NE(h, nullptr) << (error ? error->message : "");
    if (!h)
        return std::nullopt;
    const int n = 100 * kBoxScale;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, n, n);
    cairo_t* cr = cairo_create(s);
    const RsvgRectangle viewport{0, 0, double(n), double(n)};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &viewport, &error));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::optional<path::Rect> box;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (data[size_t(y) * stride + size_t(x) * 4 + 3] != 0) {
                const path::Rect px{double(x) / kBoxScale, double(y) / kBoxScale, double(x + 1) / kBoxScale,
                    double(y + 1) / kBoxScale};
                box = box ? path::join_rects(*box, px) : px;
            }
    cairo_surface_destroy(s);
    g_object_unref(h);
    if (error)
        g_error_free(error);
    return box;
}

// A shared drawing's box is measured once: threads asking at once all get
// the box an unshared copy measures, and a copy that is then changed
// measures its own.
TEST(GroupBoundingBox, SharedDrawingKeepsItsBoxAndACopyMeasuresAnew)
{
    auto d = load_drawing(OffsetSvgText{doc(R"X(<path d="M 10 20 L 30 40" stroke="black" stroke-width="2"/>)X"), 0, 0},
        kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    const auto plain = group_bounding_box(*d);
    ASSERT_TRUE(plain);
    const auto shared = share_unchanging(Drawing(*d));
    std::vector<std::optional<path::Rect>> seen(8);
    std::vector<std::thread> threads;
    for (auto& s : seen)
        threads.emplace_back([&shared, &s] { s = group_bounding_box(*shared); });
    for (auto& t : threads)
        t.join();
    for (const auto& s : seen) {
        ASSERT_TRUE(s);
        EXPECT_EQ(std::tie(s->x0, s->y0, s->x1, s->y1), std::tie(plain->x0, plain->y0, plain->x1, plain->y1));
    }
    Drawing changed = *shared;
    changed.tree.root = svg::Node::make_group();
    EXPECT_FALSE(group_bounding_box(changed));
    EXPECT_TRUE(group_bounding_box(*shared));
}

struct StrokeReachCase {
    const char* name;
    std::string body;
    // Nothing but the stroke's real reach and a pen of half its width moved
    // along the path may widen the box. Not so where a dash may end anywhere
    // along a curve, or where a transform squeezes the pen along an axis
    // (the box keeps the transform's mean scale there).
    bool tight = true;
};

void PrintTo(const StrokeReachCase& c, std::ostream* os) { *os << c.name; }

class StrokeReach : public ::testing::TestWithParam<StrokeReachCase> {};

// The drawing's box holds all that librsvg draws of a stroke, out to the tips
// of its miters and the corners of its square caps. It reaches no further
// than that and than the same path stroked with round joins and caps (a pen
// of half the width): the box grows only where a stroke really reaches.
TEST_P(StrokeReach, TheDrawingsBoxHoldsWhatLibrsvgDrawsAndNoMore)
{
    const StrokeReachCase& c = GetParam();
    const std::string svg = doc(c.body);
    auto d = load_drawing(OffsetSvgText{svg, 0, 0}, kNoFonts, {});
    ASSERT_TRUE(d.ok()) << d.error();
    const auto box = group_bounding_box(*d);
    const auto ink = rsvg_ink_box(svg);
    ASSERT_TRUE(ink);
    ASSERT_TRUE(box);
    // A pixel covered at all counts whole: the ink box lies up to a pixel
    // outside the stroke's outline.
    const double pixel = 1.0 / kBoxScale, slack = 1.5 * pixel;
    EXPECT_LE(box->x0, ink->x0 + slack);
    EXPECT_LE(box->y0, ink->y0 + slack);
    EXPECT_GE(box->x1, ink->x1 - slack);
    EXPECT_GE(box->y1, ink->y1 - slack);
    if (!c.tight)
        return;
    std::string pen = std::regex_replace(c.body, std::regex(R"( stroke-(linejoin|linecap|dasharray|miterlimit)="[^"]*")"), "");
    pen = std::regex_replace(pen, std::regex(R"( stroke-width=)"), R"( stroke-linejoin="round" stroke-linecap="round" stroke-width=)");
    const auto pen_ink = rsvg_ink_box(doc(pen));
    ASSERT_TRUE(pen_ink);
    const path::Rect most = path::join_rects(*ink, *pen_ink);
    EXPECT_GE(box->x0, most.x0 - slack);
    EXPECT_GE(box->y0, most.y0 - slack);
    EXPECT_LE(box->x1, most.x1 + slack);
    EXPECT_LE(box->y1, most.y1 + slack);
}

const char* const kV = R"X(d="M 20 80 L 50 20 L 80 80" fill="none" stroke="#000")X";

INSTANTIATE_TEST_SUITE_P(Strokes, StrokeReach,
    ::testing::Values(StrokeReachCase{"MiterTipWithinTheDefaultLimit", std::string("<path ") + kV + R"X( stroke-width="8"/>)X"},
        StrokeReachCase{"MiterBeyondItsLimitIsBevelled",
            std::string("<path ") + kV + R"X( stroke-width="8" stroke-miterlimit="2"/>)X"},
        StrokeReachCase{"RoundAndBevelJoins",
            R"X(<path d="M 20 80 L 50 20 L 80 80" fill="none" stroke="#000" stroke-width="8" stroke-linejoin="round"/>)X"
            R"X(<path d="M 20 90 L 50 40 L 80 90" fill="none" stroke="#000" stroke-width="8" stroke-linejoin="bevel"/>)X"},
        StrokeReachCase{"SharpZigzagUnderAHighLimit",
            R"X(<path d="M 10 70 L 20 20 L 30 70 L 40 20 L 50 70" fill="none" stroke="#000" stroke-width="4" stroke-miterlimit="12"/>)X"},
        StrokeReachCase{"ClosedTriangleJoinsWhereItStarts",
            R"X(<path d="M 20 80 L 50 20 L 80 80 Z" fill="#888" stroke="#000" stroke-width="8"/>)X"},
        StrokeReachCase{"EndingAtItsStartWithoutClosingHasCaps",
            R"X(<path d="M 20 80 L 50 20 L 80 80 L 20 80" fill="none" stroke="#000" stroke-width="8" stroke-linecap="square"/>)X"},
        StrokeReachCase{"RightAngledRectangle",
            R"X(<rect x="20" y="30" width="50" height="40" fill="none" stroke="#000" stroke-width="10"/>)X"},
        StrokeReachCase{"SquareCapsOnASlantedLine",
            R"X(<path d="M 20 80 L 80 20" fill="none" stroke="#000" stroke-width="10" stroke-linecap="square"/>)X"},
        StrokeReachCase{"SquareCapsOnCurves",
            R"X(<path d="M 20 80 C 40 60 60 20 80 20" fill="none" stroke="#000" stroke-width="10" stroke-linecap="square"/>)X"
            R"X(<path d="M 20 50 Q 20 50 30 40 T 60 60" fill="none" stroke="#000" stroke-width="6" stroke-linecap="square"/>)X"},
        StrokeReachCase{"CurvesMeetingAtACorner",
            R"X(<path d="M 20 80 Q 30 30 50 20 Q 70 30 80 80" fill="none" stroke="#000" stroke-width="10"/>)X"},
        StrokeReachCase{"SquareCapsInATurnedGroup",
            R"X(<g transform="rotate(45 50 50)"><path d="M 50 25 L 50 75" fill="none" stroke="#000" stroke-width="10" stroke-linecap="square"/></g>)X"},
        StrokeReachCase{"MiterInAScaledAndTurnedGroup",
            R"X(<g transform="translate(50 50) rotate(-20) scale(1.1) translate(-50 -50)"><path )X" + std::string(kV)
                + R"X( stroke-width="6"/></g>)X"},
        StrokeReachCase{"ADotWithASquareCapInATurnedGroup",
            R"X(<path d="M 50 50 L 50 50" fill="none" stroke="#000" stroke-width="20" stroke-linecap="square" transform="rotate(30 50 50)"/>)X"},
        StrokeReachCase{"DashedSquareCapsOnASlantedLine",
            R"X(<path d="M 20 80 L 80 20" fill="none" stroke="#000" stroke-width="10" stroke-linecap="square" stroke-dasharray="10 5"/>)X"},
        StrokeReachCase{"DashedMitersAndCurves",
            R"X(<path d="M 20 80 L 50 20 L 80 80" fill="none" stroke="#000" stroke-width="8" stroke-dasharray="7 3"/>)X"
            R"X(<path d="M 10 90 C 30 70 60 70 90 90" fill="none" stroke="#000" stroke-width="4" stroke-linecap="square" stroke-dasharray="5 5"/>)X",
            false},
        StrokeReachCase{"StretchedMoreAlongOneAxis",
            R"X(<g transform="scale(3 1)"><path d="M 15 20 L 15 80" fill="none" stroke="#000" stroke-width="6"/></g>)X", false},
        StrokeReachCase{"Skewed",
            R"X(<g transform="skewX(40)"><path d="M 20 20 L 20 80" fill="none" stroke="#000" stroke-width="8"/></g>)X", false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
