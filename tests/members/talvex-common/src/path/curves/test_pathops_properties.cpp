// Property tests of the path boolean operation on random closed Bezier paths
// and glyph outlines: areas against Clipper on the flattened operands, the
// area identity, and no point of A - B inside B.
#include <gtest/gtest.h>

#include <chrono>

#include "members/talvex-common/src/path/curves/pathops.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using Kind = pathops::PathOperation::Kind;

namespace {

// One flattening tolerance serves our results and Clipper's areas alike, so curve approximation
// affects both sides of a comparison in the same way.
constexpr double kFlat = 1e-3;

struct Areas {
    double a, b, uni, inter, diff;
};

Areas our_areas(const BezierPath& a, const BezierPath& b) {
    auto u = pathops::apply_operation(a, {Kind::Union, b}, 0.001);
    auto i = pathops::apply_operation(a, {Kind::Intersection, b}, 0.001);
    auto d = pathops::apply_operation(a, {Kind::Difference, b}, 0.001);
    EXPECT_TRUE(u.ok()) << (u.ok() ? "" : u.error());
    EXPECT_TRUE(i.ok()) << (i.ok() ? "" : i.error());
    EXPECT_TRUE(d.ok()) << (d.ok() ? "" : d.error());
    // A failed result must not be dereferenced below. The failure is already recorded, and zero
    // areas let the caller run on.
    if (!u.ok() || !i.ok() || !d.ok()) return {};
    return {evenodd_area(a, kFlat), evenodd_area(b, kFlat), evenodd_area(*u, kFlat), evenodd_area(*i, kFlat),
            evenodd_area(*d, kFlat)};
}

void check_against_clipper(const BezierPath& a, const BezierPath& b, const std::string& what) {
    Areas o = our_areas(a, b);
    double scale = std::max(o.a, o.b);
    // The tolerance grows with the larger operand: an area of 5000 allows about 10. The small
    // constant keeps it above zero for empty operands.
    double tol = 2e-3 * scale + 1e-6;
    EXPECT_NEAR(o.uni, clipper_area(a, b, ClipperLib::ctUnion, kFlat), tol) << what;
    EXPECT_NEAR(o.inter, clipper_area(a, b, ClipperLib::ctIntersection, kFlat), tol) << what;
    EXPECT_NEAR(o.diff, clipper_area(a, b, ClipperLib::ctDifference, kFlat), tol) << what;
    // These identities need no Clipper. Two squares of area 4 sharing 1 have a union of 7 and a
    // difference of 3: 7 + 1 = 4 + 4 and 3 + 1 = 4.
    EXPECT_NEAR(o.uni + o.inter, o.a + o.b, tol) << what;
    EXPECT_NEAR(o.diff + o.inter, o.a, tol) << what;
}

// Points of the grid that lie well inside A - B must lie outside B.
void check_difference_outside(const BezierPath& a, const BezierPath& b, const std::string& what) {
    auto d = pathops::apply_operation(a, {Kind::Difference, b}, 0.001);
    ASSERT_TRUE(d.ok()) << d.error();
    Rect box = bounding_box(*d);
    // An empty difference has no box with width, so there is nothing to sample.
    if (!(box.x1 > box.x0)) return;
    const int n = 40;
    auto flat_b = utils::flatten_to_segments(b, 1e-4);
    auto flat_d = utils::flatten_to_segments(*d, 1e-4);
    const auto seq_b = utils::segment_sequence(flat_b), seq_d = utils::segment_sequence(flat_d);
    // Within 1e-3 of an outline, flattening at 1e-4 could by itself move a point to the other
    // side, so such points are skipped.
    auto near_outline = [](const std::vector<Segment>& seq, Point q) {
        for (const Segment& s : seq)
            if (length(q - utils::closest_on_chord(s.p[0], s.p[1], q)) < 1e-3) return true;
        return false;
    };
    for (int i = 1; i < n; ++i)
        for (int j = 1; j < n; ++j) {
            // The fractional offsets keep samples off the box's edges and centre lines.
            Point q{box.x0 + (box.x1 - box.x0) * (i + 0.37) / n, box.y0 + (box.y1 - box.y0) * (j + 0.61) / n};
            // An odd winding number means inside, the same even-odd rule the area checks use.
            if (pathops::winding_number(flat_d, q) % 2 == 0) continue;
            if (near_outline(seq_d, q) || near_outline(seq_b, q)) continue;
            EXPECT_EQ(pathops::winding_number(flat_b, q) % 2, 0) << what << " point " << q.x << "," << q.y;
        }
}

}  // namespace

TEST(BooleanProperties, RandomClosedBezierPaths) {
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> off(-30, 30);
    for (int k = 0; k < 60; ++k) {
        BezierPath a = random_closed_path(rng, {0, 0}, 50, 3 + int(rng() % 9));
        BezierPath b = random_closed_path(rng, {off(rng), off(rng)}, 45, 3 + int(rng() % 9));
        // Both paths go into the message, so a failing case can be replayed without the random
        // generator.
        std::string what = "case " + std::to_string(k) + "\nA " + describe(a) + "\nB " + describe(b);
        check_against_clipper(a, b, what);
        check_difference_outside(a, b, what);
    }
}

TEST(BooleanProperties, GlyphOutlines) {
    const char* text = "OBag&%8QR";
    for (const char* c = text; *c; ++c)
        for (const char* d = text; *d; ++d) {
            if (c == d) continue;
            BezierPath a = glyph_outline(dejavu(), (unsigned char)*c, 100);
            BezierPath b = glyph_outline(dejavu(), (unsigned char)*d, 100, {17.3, 11.1});
            ASSERT_FALSE(a.empty());
            std::string what = std::string("glyphs ") + *c + " " + *d;
            check_against_clipper(a, b, what);
        }
}

TEST(BooleanProperties, CubicGlyphOutlines) {
    const char* font = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
    const char* text = "eBS&";
    for (const char* c = text; *c; ++c)
        for (const char* d = text; *d; ++d) {
            // Unlike the test above, equal letters are not skipped, so an outline also meets a
            // shifted copy of itself.
            BezierPath a = glyph_outline(font, (unsigned char)*c, 100);
            BezierPath b = glyph_outline(font, (unsigned char)*d, 100, {9.7, -6.2});
            // If the font gives no outline, the other font's quadratic curves are raised to
            // cubics, which keeps the shape and still exercises cubic segments.
            if (a.empty()) a = raise_quads(glyph_outline(dejavu(), (unsigned char)*c, 100));
            if (b.empty()) b = raise_quads(glyph_outline(dejavu(), (unsigned char)*d, 100, {9.7, -6.2}));
            check_against_clipper(a, b, std::string("cubic glyphs ") + *c + " " + *d);
        }
}
