// The print engine reads each filtered drawing as its text would read back,
// without writing the text: the tree made in memory must be the tree that
// writing it out and parsing it again gives, field for field and bit for
// bit, on the project's test drawings and on drawings made to hit each
// thing the round trip changes.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/talvex-print-api/src/svg_prep/svg_prep.h"
#include "members/talvex-print-api/src/svg_prep/svgparser.h"
#include "members/talvex-print-api/src/svg_prep/svgwriter.h"
#include "members/talvex-print-api/src/svg_prep/treereread.h"

namespace {

using namespace talvex;
using namespace talvex::svg_prep;
using settings::Filter;

// Checks that rereading a tree in memory gives the same result as writing it to SVG text and
// parsing that text. Drawings come from the project's test files, from hand-made SVG bodies and
// from trees edited after parsing. Prepared drawings pass through three origins and three filters,
// and expect_rereads_as_text then takes the text route as the expected result and compares both
// forms of the reread with it through TreeDiff. TreeDiff walks two trees in step and keeps the
// path of the first mismatch. The last test checks reread_number alone against twelve-digit
// decimal text, because a tree can only match bit for bit if its numbers do.
const FontFileList kNoFonts;

// Bitwise equality of numbers (a NaN equals a NaN; 0 and -0 differ).
template <class T>
bool same(T a, T b)
{
    // Comparing bytes instead of using == is what makes a lost minus sign on zero visible and lets
    // a NaN match itself. It holds for plain numbers only, as a struct with padding bytes could
    // differ here while its fields agree.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A mismatch does not stop the walk, so each method must stay valid on trees of different shapes:
// presence is checked before a dereference and loops run to the shorter of two lists. One object
// serves one pair of trees, since first is not reset.
class TreeDiff {
public:
    // The place of the earliest mismatch in walking order, or empty while the trees agree. The
    // caller tests for the empty string, so a label passed to check must not be empty.
    std::string first;

    void check(bool ok, const std::string& where)
    {
        // Later mismatches are dropped because they often follow from the first one, as when a
        // missing child shifts its siblings.
        if (!ok && first.empty())
            first = where;
    }

    void matrix(const svg::Matrix& a, const svg::Matrix& b, const std::string& w)
    {
        check(same(a.a, b.a) && same(a.b, b.b) && same(a.c, b.c) && same(a.d, b.d) && same(a.e, b.e) && same(a.f, b.f),
            w + " transform");
    }

    void paint(const svg::Paint& a, const svg::Paint& b, const std::string& w)
    {
        check(a.kind == b.kind && a.color == b.color, w + " paint kind or colour");
        // The negations turn each side into a bool, so this compares whether a gradient is there
        // and not which object it is.
        check(!a.gradient == !b.gradient, w + " gradient presence");
        check(!a.pattern == !b.pattern, w + " pattern presence");
        if (a.pattern && b.pattern) {
            const auto &p = *a.pattern, &q = *b.pattern;
            check(p.box_units == q.box_units && p.content_box_units == q.content_box_units
                    && same(p.x, q.x) && same(p.y, q.y) && same(p.width, q.width) && same(p.height, q.height)
                    && p.preserve_aspect_ratio == q.preserve_aspect_ratio,
                w + " pattern tiles");
            check(!p.view_box == !q.view_box, w + " pattern view box presence");
            if (p.view_box && q.view_box)
                check(same(p.view_box->left, q.view_box->left) && same(p.view_box->top, q.view_box->top)
                        && same(p.view_box->right, q.view_box->right) && same(p.view_box->bottom, q.view_box->bottom),
                    w + " pattern view box");
            matrix(p.transform, q.transform, w + " pattern");
            // A pattern's content is a node tree of its own, so the walk goes back into node(),
            // which can reach paint() again through a fill inside the pattern. The recursion ends
            // because the content held in the trees is finitely nested.
            check(!p.content == !q.content, w + " pattern content presence");
            if (p.content && q.content)
                node(*p.content, *q.content, w + " pattern content");
        }
        // The presence check above has already recorded a one-sided gradient; this return keeps
        // the code below from dereferencing the absent one.
        if (!a.gradient || !b.gradient)
            return;
        const auto &g = *a.gradient, &h = *b.gradient;
        check(g.kind == h.kind && g.bounding_box_units == h.bounding_box_units && g.spread == h.spread, w + " gradient kind");
        for (int i = 0; i < 6; ++i)
            check(same(g.transform[i], h.transform[i]), w + " gradient transform");
        check(same(g.x1, h.x1) && same(g.y1, h.y1) && same(g.x2, h.x2) && same(g.y2, h.y2), w + " gradient line");
        check(same(g.cx, h.cx) && same(g.cy, h.cy) && same(g.r, h.r) && same(g.fx, h.fx) && same(g.fy, h.fy),
            w + " gradient circle");
        check(g.stops.size() == h.stops.size(), w + " stop count");
        // The size mismatch is recorded above but does not end the walk, so the loop must stop at
        // the shorter list.
        for (size_t i = 0; i < std::min(g.stops.size(), h.stops.size()); ++i)
            check(same(g.stops[i].offset, h.stops[i].offset) && g.stops[i].color == h.stops[i].color
                    && same(g.stops[i].opacity, h.stops[i].opacity),
                w + " stop " + std::to_string(i));
    }

    // Shared by nodes and text spans, which both carry an optional fill and stroke. The label w
    // tells the two apart in the message, for example "root/0 fill" against "root/0 span 1 fill".
    void paints(const std::optional<svg::Fill>& fa, const std::optional<svg::Stroke>& sa,
        const std::optional<svg::Fill>& fb, const std::optional<svg::Stroke>& sb, const std::string& w)
    {
        check(fa.has_value() == fb.has_value(), w + " fill presence");
        if (fa && fb) {
            paint(fa->paint, fb->paint, w + " fill");
            check(same(fa->opacity, fb->opacity) && fa->even_odd == fb->even_odd, w + " fill opacity or rule");
        }
        check(sa.has_value() == sb.has_value(), w + " stroke presence");
        if (sa && sb) {
            paint(sa->paint, sb->paint, w + " stroke");
            // The dash counts are compared here with the other fields, so the loop below only
            // needs to cover the entries both strokes have.
            check(same(sa->opacity, sb->opacity) && same(sa->width, sb->width) && sa->cap == sb->cap
                    && sa->join == sb->join && same(sa->miter_limit, sb->miter_limit)
                    && same(sa->dash_offset, sb->dash_offset) && sa->dash_array.size() == sb->dash_array.size()
                    && sa->tiles_only == sb->tiles_only,
                w + " stroke fields");
            for (size_t i = 0; i < std::min(sa->dash_array.size(), sb->dash_array.size()); ++i)
                check(same(sa->dash_array[i], sb->dash_array[i]), w + " dash");
        }
    }

    // Compares one node with all that hangs from it: clip path, path elements, paints, text and
    // children. The label grows with the depth, so "root/0/2 kind" means the third child of the
    // root's first child.
    void node(const svg::Node& a, const svg::Node& b, const std::string& w)
    {
        check(a.kind == b.kind, w + " kind");
        // The failed check has already filled first, so comparing nodes of different kinds any
        // further could not change the outcome.
        if (a.kind != b.kind)
            return;
        check(a.id == b.id, w + " id");
        matrix(a.transform, b.transform, w);
        check(same(a.opacity, b.opacity) && a.clip_even_odd == b.clip_even_odd && a.clip_is_mask == b.clip_is_mask,
            w + " opacity, clip rule or mask");
        check(!a.mask_region == !b.mask_region, w + " mask region presence");
        if (a.mask_region && b.mask_region)
            check(same(a.mask_region->x0, b.mask_region->x0) && same(a.mask_region->y0, b.mask_region->y0)
                    && same(a.mask_region->x1, b.mask_region->x1) && same(a.mask_region->y1, b.mask_region->y1),
                w + " mask region");
        // A clip path is held as a node, so it gets the full comparison, including a clip of its
        // own. That is how chains of clips are covered.
        check(!a.clip_path == !b.clip_path, w + " clip presence");
        if (a.clip_path && b.clip_path)
            node(*a.clip_path, *b.clip_path, w + " clip");
        check(a.data.size() == b.data.size(), w + " element count");
        auto ea = a.data.begin();
        // Both iterators are tested because the element counts may differ; the count check above
        // has then already recorded it.
        for (auto eb = b.data.begin(); ea != a.data.end() && eb != b.data.end(); ++ea, ++eb) {
            const auto x = *ea, y = *eb;
            check(x.kind == y.kind, w + " element kind");
            // All three points are compared whatever the kind of the element, so points that a
            // kind makes no use of must also hold the same bits in both trees.
            for (int i = 0; i < 3; ++i)
                check(same(x.p[i].x, y.p[i].x) && same(x.p[i].y, y.p[i].y), w + " point");
        }
        paints(a.fill, a.stroke, b.fill, b.stroke, w);
        // The content is read for every kind of node, not only for images and text, so stray
        // values left in a group or a path count as a difference too.
        const svg::NodeContent &na = a.content(), &nb = b.content();
        check(same(na.x, nb.x) && same(na.y, nb.y) && same(na.width, nb.width) && same(na.height, nb.height),
            w + " image box");
        check(na.href == nb.href && na.preserve_aspect_ratio == nb.preserve_aspect_ratio, w + " image picture");
        check(na.chunks.size() == nb.chunks.size(), w + " chunk count");
        for (size_t i = 0; i < std::min(na.chunks.size(), nb.chunks.size()); ++i) {
            const auto &ca = na.chunks[i], &cb = nb.chunks[i];
            check(same(ca.x, cb.x) && same(ca.y, cb.y) && ca.anchor == cb.anchor && ca.spans.size() == cb.spans.size(),
                w + " chunk " + std::to_string(i));
            for (size_t j = 0; j < std::min(ca.spans.size(), cb.spans.size()); ++j) {
                const auto &sa = ca.spans[j], &sb = cb.spans[j];
                const std::string sw = w + " span " + std::to_string(j);
                check(sa.text == sb.text && sa.font_families == sb.font_families && same(sa.font_size, sb.font_size)
                        && sa.font_weight == sb.font_weight && sa.font_style == sb.font_style
                        && sa.font_stretch == sb.font_stretch && same(sa.letter_spacing, sb.letter_spacing),
                    sw + " text or font");
                paints(sa.fill, sa.stroke, sb.fill, sb.stroke, sw);
            }
        }
        check(a.children.size() == b.children.size(), w + " child count");
        for (size_t i = 0; i < std::min(a.children.size(), b.children.size()); ++i) {
            // Each child must point back to the very node that holds it in its own tree. Addresses
            // differ between the two trees, so each link is checked against its own side; a link
            // left over from the tree the nodes were taken from would fail here.
            check(a.children[i]->parent == &a && b.children[i]->parent == &b, w + " parent link");
            node(*a.children[i], *b.children[i], w + "/" + std::to_string(i));
        }
    }

    // Both trees must have a root, as it is dereferenced without a test. The size and view box go
    // first so that a wrong page is reported ahead of the nodes it may affect.
    void tree(const svg::Tree& a, const svg::Tree& b)
    {
        check(same(a.width, b.width) && same(a.height, b.height), "size");
        check(same(a.view_box.left, b.view_box.left) && same(a.view_box.top, b.view_box.top)
                && same(a.view_box.right, b.view_box.right) && same(a.view_box.bottom, b.view_box.bottom),
            "view box");
        check(a.preserve_aspect_ratio == b.preserve_aspect_ratio, "aspect ratio");
        node(*a.root, *b.root, "root");
    }
};

// What the engine did before: the tree written out and read back.
ErrorOr<svg::Tree> written_and_read(const svg::Tree& t)
{
    // The writer fills this list and the parser is given the same one, so it has to live until the
    // parse is done and must not be shared between two trees.
    svg::PictureList pictures;
    std::string text = svg::write_svg(t, &pictures);
    return svg::parse_svg_text(std::move(text), &pictures);
}

// Compares the rereading of `tree` (both forms) with its text read back.
void expect_rereads_as_text(const svg::Tree& tree, const std::string& what)
{
    const auto expected = written_and_read(tree);
    const auto from_const = svg::reread_tree(tree);
    // The rvalue form gets a deep copy, so the caller's tree stays whole and can be filtered or
    // compared again afterwards.
    auto moved = tree.deep_copied();
    const auto from_moved = svg::reread_tree(std::move(moved));
    for (const auto* got : {&from_const, &from_moved}) {
        // The streamed part runs only when the assertion fails, and then exactly one side holds an
        // error, which is the one it prints.
        ASSERT_EQ(expected.ok(), got->ok()) << what << ": " << (expected.ok() ? got->error() : expected.error());
        // When the text route refuses the tree, the reread must refuse it with the same error
        // message. There are no trees to compare then, so the dereferences below are skipped.
        if (!expected.ok()) {
            EXPECT_EQ(expected.error(), got->error()) << what;
            continue;
        }
        TreeDiff d;
        d.tree(**got, *expected);
        EXPECT_EQ(d.first, "") << what;
    }
}

// The prepared drawing and the trees the process filters make of it.
void expect_filtered_trees_reread(const std::string& svg_text, const std::string& what)
{
    using K = settings::SvgOrigin::Kind;
    // The custom origin uses fractions with no exact binary form, so moving the drawing by it
    // yields coordinates with long tails that rounding to text can change.
    const settings::SvgOrigin origins[] = {{K::Zero, 0, 0}, {K::Custom, 12.345678f, -7.1f}, {K::ViewRectCenter, 0, 0}};
    for (const auto& origin : origins) {
        auto prepared = prepare_svg(0, svg_text, origin, kNoFonts, {});
        if (!prepared.ok())
            continue; // drawings the engine refuses are not read back at all
        const std::string w = what + " origin " + std::to_string(int(origin.kind));
        expect_rereads_as_text(prepared->full_tree, w + " whole");
        Filter blue;
        blue.kind = Filter::Kind::Color;
        blue.colors = {"blue", "#000000"};
        Filter wide;
        wide.kind = Filter::Kind::Stroke;
        wide.stroke.width = 0.2f;
        wide.stroke.op = settings::StrokeFilterOp::Greater;
        // Each tuple is a filter followed by the fills and white arguments of filter_tree. A
        // drawing that passes everywhere gives 3 origins times 4 trees (the whole one and three
        // filtered), so 12 trees, each reread in two forms.
        for (const auto& [filter, fills, white] : {std::tuple{Filter{}, true, true}, std::tuple{blue, false, true},
                 std::tuple{wide, true, false}}) {
            // Each filter starts from its own copy, so what one run does to its tree cannot reach
            // the next run.
            auto copy = prepared->full_tree.deep_copied();
            PreparedSvg p;
            p.tree = std::move(copy);
            auto t = filter_tree(p, filter, fills, white);
            if (!t.ok())
                continue;
            expect_rereads_as_text(*t, w + " filter " + std::to_string(int(filter.kind)));
        }
    }
}

std::string read_file(const std::filesystem::path& p)
{
    // Binary mode keeps line endings as they are in the file. A file that cannot be opened yields
    // an empty string, not an error.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TreeReread, TheProjectsTestDrawingsReadAsTheirText)
{
    // The variable must name the root of the source tree. The assertion comes first because
    // building a path from a null pointer is undefined.
    const char* root = std::getenv("TALVEX_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    int drawings = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / "tests")) {
        if (!e.is_regular_file() || e.path().extension() != ".svg")
            continue;
        ++drawings;
        expect_filtered_trees_reread(read_file(e.path()), e.path().filename().string());
    }
    // Without a lower bound the test would pass on a wrong directory in which no drawing is found.
    EXPECT_GE(drawings, 25);
}

// Wraps a body in an svg element with both namespaces, so that xlink:href works in the cases. The
// default view box uses decimals that binary cannot hold exactly, which brings rounding into
// otherwise simple drawings.
std::string doc(const std::string& body, const std::string& size = R"x(width="100" height="80" viewBox="0.1 0.2 99.7 79.3")x")
{
    // The raw strings need the x delimiter because SVG text such as url(#g)" contains the two
    // characters that would end a plain raw string.
    return R"x(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )x" + size + ">" + body
        + "</svg>";
}

TEST(TreeReread, WhatTheRoundTripChangesIsChangedAlike)
{
    const std::string nested_groups = [] {
        std::string s;
        for (int i = 0; i < 255; ++i)
            s += "<g>";
        s += R"x(<path d="M 1 1 L 2 2" stroke="blue"/>)x";
        for (int i = 0; i < 255; ++i)
            s += "</g>";
        return s;
    }();
    // More clips than a thousand, the first one's content clipped in turn
    // through clips four deep: every clip keeps its own shape.
    const std::string many_clips = [] {
        // The rectangle in k0 is clipped by n1, whose own rectangle is clipped by n2, and so on to
        // n4, which has no clip. The widths fall from 9 in n1 to 6 in n4, so a mixed-up level
        // shows.
        std::string defs = R"x(<clipPath id="k0"><rect width="9" height="9" clip-path="url(#n1)"/></clipPath>)x";
        for (int depth = 1; depth <= 4; ++depth)
            defs += "<clipPath id=\"n" + std::to_string(depth) + "\"><rect width=\"" + std::to_string(10 - depth)
                + "\" height=\"8\"" + (depth < 4 ? " clip-path=\"url(#n" + std::to_string(depth + 1) + ")\"" : "")
                + "/></clipPath>";
        std::string body;
        for (int i = 1; i <= 1100; ++i) {
            // As 97 and 13 share no factor, a pair of x and height comes back only after 1261
            // steps, so all 1100 rectangles differ. For example k1 has x 1 and height 2, while k98
            // has x 1 again but height 8. A clip swapped for another one is therefore seen as a
            // difference.
            defs += "<clipPath id=\"k" + std::to_string(i) + "\"><rect x=\"" + std::to_string(i % 97)
                + "\" width=\"1\" height=\"" + std::to_string(1 + i % 13) + "\"/></clipPath>";
        }
        for (int i = 0; i <= 1100; ++i)
            body += "<g clip-path=\"url(#k" + std::to_string(i) + ")\"><path d=\"M 0 0 L 90 70\" stroke=\"blue\"/></g>";
        return "<defs>" + defs + "</defs>" + body;
    }();
    // Each entry is a name for the failure message and a drawing. Besides plain features they hold
    // awkward input: nan and inf, magnitudes like 1e-300, a gradient without stops, references to
    // missing ids with a fallback colour, a pattern that fills its own text, blank spans and a
    // text used twice.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"rounded numbers",
            doc(R"x(<g transform="rotate(33.3) translate(0.1 0.2) scale(1.0000000000001)"><path d="M 0.1 0.2 )x"
                R"x(C 0.30000000000000004 1e-17 1e-300 -0 123456789.123456789 2 Q 1 2 3 4 L 1e20 -1e-20 Z" )x"
                R"x(stroke="blue" stroke-width="0.3"/></g>)x")},
        {"not finite", doc(R"x(<path d="M 1 1 L nan 2 L inf -inf" fill="blue" stroke="blue" stroke-width="inf"/>)x"
                           R"x(<path d="M 1 1 L 5 5" stroke="blue" stroke-dasharray="1 nan 3" stroke-dashoffset="inf"/>)x")},
        {"gradients", doc(R"x(<defs><linearGradient id="g" x1="10%" x2="0.3333333" gradientTransform="rotate(10)">)x"
                          R"x(<stop offset="33%" stop-color="red" stop-opacity="0.3"/><stop offset="0.2" stop-color="blue"/>)x"
                          R"x(</linearGradient><radialGradient id="r" xlink:href="#g" r="0.7" fx="0.1"/>)x"
                          R"x(<pattern id="p"><rect width="2" height="2" fill="green"/></pattern>)x"
                          R"x(<linearGradient id="none"/></defs>)x"
                          R"x(<rect x="1" y="1" width="20" height="20" fill="url(#g)" stroke="url(#r)"/>)x"
                          R"x(<rect x="30" y="1" width="20" height="20" fill="url(#p)" stroke="url(#none) blue"/>)x"
                          R"x(<text x="5" y="50" fill="url(#r)">gradient text</text>)x")},
        {"clip rules inherited", doc(R"x(<defs><clipPath id="a" transform="rotate(5)"><rect width="50" height="50" )x"
                                     R"x(clip-path="url(#b)"/></clipPath><clipPath id="b"><circle r="30" cx="30" cy="30"/>)x"
                                     R"x(</clipPath></defs><g clip-path="url(#a)" clip-rule="evenodd"><g opacity="0.5">)x"
                                     R"x(<g clip-path="url(#b)"><path d="M 0 0 L 90 90" stroke="blue"/></g></g></g>)x"
                                     R"x(<g opacity="0.25" clip-rule="evenodd"><path d="M 0 9 L 9 9" stroke="blue"/></g>)x")},
        {"texts", doc(R"x(<text x="1.1" y="20.3" font-stretch="condensed" font-weight="bolder" letter-spacing="0.7" )x"
                      R"x(font-family="'My Font', serif" text-anchor="middle">  a  <tspan fill="blue"> b </tspan>)x"
                      R"x(<tspan x="4" y="40" stroke="blue" font-size="0.5em"/><tspan> c &amp; &lt;d&gt; </tspan></text>)x"
                      R"x(<text x="3" y="3"> </text>)x")},
        {"images", doc(R"x(<image x="0.5" y="0.25" width="10.1" height="20" preserveAspectRatio="xMinYMin slice" )x"
                       R"x(xlink:href="data:image/png;base64,AAAA" transform="skewX(12)"/>)x")},
        {"strokes", doc(R"x(<path d="M 1 1 L 5 9" stroke="blue" stroke-width="0" /><path d="M 1 1 L 5 9" stroke="blue" )x"
                        R"x(stroke-miterlimit="1.5" stroke-linejoin="bevel" stroke-linecap="round" stroke-opacity="0.3" )x"
                        R"x(fill-opacity="0.6" fill-rule="evenodd"/><line x1="0" y1="0" x2="3" y2="4" stroke="blue" )x"
                        R"x(stroke-width="1e-30"/>)x")},
        {"odd size", doc(R"x(<path d="M 1 1 L 2 2" stroke="blue"/>)x",
                         R"x(width="123.456789mm" height="0.1in" viewBox="-0.3 1e-3 7.77777 3.33333333" )x"
                         R"x(preserveAspectRatio="xMidYMid meet")x")},
        {"masks and pattern strokes",
            doc(R"x(<defs><pattern id="p" patternUnits="userSpaceOnUse" width="3.3" height="3.3"><rect width="1.7" )x"
                R"x(height="1.7" fill="blue"/></pattern><mask id="m" x="0.1" y="-0.2" width="77.7%" height="1.3">)x"
                R"x(<rect width="40" height="40" fill="#fff"/></mask></defs>)x"
                R"x(<path d="M 5 10 L 60 10" stroke="url(#p)" stroke-width="7.3"/>)x"
                R"x(<path d="M 70 5 L 70 60" stroke="url(#p)" stroke-width="4.1" stroke-linecap="square"/>)x"
                R"x(<rect x="20" y="40" width="2" height="1" fill="none" stroke="url(#p)" stroke-width="16.6"/>)x"
                R"x(<rect x="1" y="1" width="30" height="30" fill="blue" mask="url(#m)"/>)x")},
        {"text patterns",
            doc(R"x(<defs><linearGradient id="g"><stop offset="0" stop-color="#3366cc"/></linearGradient>)x"
                R"x(<pattern id="coloured" xlink:href="#g" width="0.25" height="0.5"><rect width="0.1" height="0.1"/>)x"
                R"x(</pattern><clipPath id="c"><circle cx="1" cy="1" r="1.3"/></clipPath>)x"
                R"x(<pattern id="inner" patternUnits="userSpaceOnUse" width="2.2" height="2.2">)x"
                R"x(<rect width="1.1" height="1.1" fill="blue" clip-path="url(#c)"/></pattern>)x"
                R"x(<pattern id="outer" patternUnits="userSpaceOnUse" x="0.3" y="-1.7" width="11.1" height="7.7" )x"
                R"x(viewBox="0.5 0.25 3.3 2.2" preserveAspectRatio="xMinYMax slice" patternTransform="rotate(7.5)">)x"
                R"x(<text x="0" y="2" font-size="2" fill="url(#inner)">in</text><path d="M 0 0 L 3 2" stroke="url(#inner)"/>)x"
                R"x(</pattern><pattern id="units" patternContentUnits="objectBoundingBox" width="0.3" height="0.3">)x"
                R"x(<rect width="0.1" height="0.2" fill="red"/></pattern><pattern id="empty" width="1" height="1"/>)x"
                R"x(<pattern id="self" width="0.5" height="0.5"><text y="1" fill="url(#self)">s</text></pattern></defs>)x"
                R"x(<text x="5" y="20" font-size="12" fill="url(#outer)" stroke="url(#coloured)">Outer)x"
                R"x(<tspan fill="url(#units)" stroke="url(#inner)" stroke-width="0.4"> units</tspan></text>)x"
                R"x(<g transform="translate(3 3)" clip-path="url(#c)"><text y="40" fill="url(#empty)">empty</text>)x"
                R"x(<text y="60" fill="url(#self)" stroke="url(#missing) green">self</text></g>)x"
                R"x(<use xlink:href="#twice" y="10"/><text id="twice" y="70" fill="url(#inner)">twice</text>)x")},
        {"deeply nested", doc(nested_groups)},
        {"many clips", doc(many_clips)},
    };
    for (const auto& [what, text] : cases)
        expect_filtered_trees_reread(text, what);
}

TEST(TreeReread, ARootTransformAndTooManyElementsAsTheReaderHasThem)
{
    auto parsed = svg::parse_svg(doc(R"x(<path d="M 1 1 L 2 2" stroke="blue"/>)x"));
    ASSERT_TRUE(parsed.ok());
    svg::Tree t = std::move(parsed).value();
    // As doubles, 0.1 + 0.2 is 0.30000000000000004 and a third has endless digits, so both change
    // when cut to twelve digits. Setting the fields after the parse puts them on the root node
    // itself with their full precision.
    t.root->transform = svg::Matrix{1, 0, 0, 1, 0.1 + 0.2, 1.0 / 3.0};
    t.root->id = "root";
    t.root->opacity = 0.5f;
    expect_rereads_as_text(t, "root transform");

    // Many spans: the text's elements count, not only the nodes.
    auto many = svg::parse_svg(doc(R"x(<text x="1" y="1">a</text>)x"));
    ASSERT_TRUE(many.ok());
    auto& chunk = many->root->children[0]->content().chunks[0];
    // Copies of the one parsed span fill the chunk, so the node count stays tiny while the element
    // count reaches the limit. The helper takes the text route's verdict as right: if that is a
    // refusal, the error messages are compared instead of the trees.
    chunk.spans.resize(svg::kMaxElements, chunk.spans[0]);
    expect_rereads_as_text(*many, "too many spans");
    // The reference into the tree is still good here, since the helper only reads the tree and
    // works on a copy for its moving form.
    chunk.spans.resize(svg::kMaxElements - 1);
    expect_rereads_as_text(*many, "spans just within the limit");
}

// A number read back without its text is the number the standard library's
// 12-digit text reads back as, bit for bit: short decimals as a drawing
// holds them, their sums and transforms, every magnitude, and the values
// next to the middles between two 12-digit numbers.
TEST(TreeReread, NumbersAsTheirTwelveDigitTextReadsBack)
{
    // The reference result. Zero of either sign and non-finite values become plain positive zero,
    // and since same() tells 0 from -0, reread_number(-0.0) must return a zero without the sign.
    const auto as_text = [](double v) {
        if (!std::isfinite(v) || v == 0)
            return 0.0;
        char buf[64];
        // The charconv functions ignore the locale, so the decimal point is the same on every
        // machine. Twelve significant digits with sign and exponent fit well within the buffer.
        const auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::general, 12);
        double out = 0;
        std::from_chars(buf, r.ptr, out);
        return out;
    };
    size_t checked = 0, differ = 0;
    std::string first;
    // Mismatches are counted and only the first is kept, because an assertion for each of about
    // 5.5 million values would be slow and could flood the log. The count goes up only on a
    // mismatch, as the right side of && is otherwise not run.
    const auto check = [&](double v) {
        ++checked;
        const double got = svg::reread_number(v), want = as_text(v);
        if (!same(got, want) && differ++ == 0) {
            char buf[64];
            // Seventeen significant digits are enough to name any double exactly, so the printed
            // value can be pasted back to repeat the failure.
            std::snprintf(buf, sizeof buf, "%.17g", v);
            first = buf;
        }
    };
    // The fixed seed makes runs with the same standard library use the same values.
    std::mt19937_64 rng(77);
    std::uniform_int_distribution<int64_t> digits(0, 999'999'999'999);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 300'000; ++i) {
        // A decimal of up to 12 digits as text, and its neighbours.
        const std::string text = std::to_string(digits(rng)) + "e" + std::to_string(exponent(rng) - 6);
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        // The drawn value is never negative, so 2 * v + 1 lies above it even when it is zero, and
        // the second nextafter always steps upward.
        for (double w : {v, -v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v + 1), v * 0.1 + 0.2, v / 3})
            check(w);
        // A middle between two 12-digit numbers and the doubles around it.
        const double mid = (static_cast<double>(digits(rng) % 900'000'000'000 + 100'000'000'000) + 0.5)
            * std::pow(10.0, exponent(rng) - 11);
        double m = mid;
        // Four steps down and then nine checks going up cover the middle and four doubles on each
        // side, where one wrong bit would tip the rounding the other way.
        for (int k = 0; k < 4; ++k)
            m = std::nextafter(m, 0.0);
        for (int k = 0; k < 9; ++k, m = std::nextafter(m, 2 * mid))
            check(m);
        // Any double of page coordinates and of any magnitude.
        check(unit(rng) * 3000);
        // The binary exponent runs from -900 to 900 in steps of 30, which stays inside the range
        // of a double, so no value here overflows.
        check(std::ldexp(unit(rng), exponent(rng) * 30));
    }
    // Whole numbers on both sides of 10^12 (12 digits hold those below it).
    std::uniform_int_distribution<int64_t> whole(-2'000'000'000'000, 2'000'000'000'000);
    // A number with thirteen digits loses its last one: 1234567890123 reads back as 1234567890120.
    // The remainder in the second check keeps the sign and gives small whole numbers of up to five
    // digits.
    for (int i = 0; i < 200'000; ++i) {
        check(static_cast<double>(whole(rng)));
        check(static_cast<double>(whole(rng) % 100'000));
    }
    // Steps through the 21 whole numbers around 10^12, where the digit count goes from twelve to
    // thirteen. 1000000000005 is an exact middle at twelve digits.
    for (double v = 999'999'999'990.0; v <= 1'000'000'000'010.0; v += 1) {
        check(v);
        check(-v);
    }
    // Fixed edge values the random draws are unlikely to hit: both zeros, the smallest and largest
    // doubles, infinity and NaN. 999999999999.5 is there because rounding it up carries through
    // all the digits to 10^12, while 999999999999.4 must stay at 999999999999.
    for (double v : {0.0, -0.0, 1.0, 0.1, 1e-300, 5e-324, 1e300, std::numeric_limits<double>::max(),
             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 999'999'999'999.5,
             999'999'999'999.4, 99'999'999'999.95, 1e22, 1e23, 1e-11, 1e-12, 123456789012.5})
        check(v);
    EXPECT_EQ(differ, 0u) << "of " << checked << ", first " << first;
}

} // namespace
