/*
 * Pins the exact command text of the HPGL writers, from one coordinate up to several ordered
 * paths. The writers take the pen and list state left by earlier output, and the path writers also
 * take the current point; what they return feeds the next call, which may extend a list still
 * open. Whole strings are compared, so a changed separator, number format or command choice fails
 * here.
 */
#include <gtest/gtest.h>

#include "members/talvex-print-api/src/generators/helpers/hpgl_writer.h"

namespace {

using path::BezierPath;
using path::PathElement;
using talvex::LanguageState;
using Cmd = LanguageState::Command;
using Lang = LanguageState::Language;
namespace hpgl = talvex::hpgl;

LanguageState st(bool pen_down, Cmd list, Lang lang = Lang::HPGL)
{
    LanguageState s;
    s.pen_down = pen_down;
    s.language = lang;
    s.last_command = list;
    return s;
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
struct CoordinateCase {
    const char* name;
    double value;
    bool decimals;
    const char* text;
};

class Coordinates : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(Coordinates, Form)
{
    EXPECT_EQ(hpgl::coordinate(GetParam().value, GetParam().decimals), GetParam().text);
}

// Rounding differs by mode: without decimals 2.5 goes away from zero to 3, while 0.0625, an exact
// tie in binary, goes to the even digit, 0.062. A value that rounds to zero keeps its minus sign,
// and 1e30 is clamped to the 64-bit integer limit.
INSTANTIATE_TEST_SUITE_P(Writer, Coordinates,
    ::testing::Values(CoordinateCase{"whole_decimals", 12, true, "12.000"},
        CoordinateCase{"negative_decimals", -3.5, true, "-3.500"},
        CoordinateCase{"negative_zero_decimals", -0.0001, true, "-0.000"},
        CoordinateCase{"integer_half_away", 2.5, false, "3"},
        CoordinateCase{"integer_negative_half_away", -2.5, false, "-3"},
        CoordinateCase{"integer_negative_zero", -0.3, false, "-0"},
        CoordinateCase{"single_precision_first", 0.1, true, "0.100"},
        CoordinateCase{"half_at_last_decimal_to_even", 0.0625, true, "0.062"},
        CoordinateCase{"huge_integer_saturates", 1e30, false, "9223372036854775807"},
        CoordinateCase{"huge_negative_integer_saturates", -1e30, false, "-9223372036854775808"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HpglWriter, BezierPrefixFollowsThePenAndTheOpenList)
{
    const float pts[6] = {1, 2, 3, 4, 5, 6};
    auto up = hpgl::write_bezier(st(false, Cmd::PU), pts, false);
    EXPECT_EQ(up.text, ";PDBZ1,2,3,4,5,6");
    EXPECT_TRUE(up.state.pen_down);
    EXPECT_EQ(up.state.last_command, Cmd::BZ);
    // An open BZ list takes further points after a comma; an open PD list, as in the next check,
    // needs a new BZ but no second PD.
    EXPECT_EQ(hpgl::write_bezier(st(true, Cmd::BZ), pts, false).text, ",1,2,3,4,5,6");
    EXPECT_EQ(hpgl::write_bezier(st(true, Cmd::PD), pts, false).text, ";BZ1,2,3,4,5,6");
}

TEST(HpglWriter, PathContinuesOpenListsAndClosesSubpaths)
{
    BezierPath p{PathElement::move({0, 0}), PathElement::line({10, 0}), PathElement::line({10, 10}),
        PathElement::close(), PathElement::move({20, 20}), PathElement::move({30, 30})};
    auto w = hpgl::write_path(p, {0, 0}, st(false, Cmd::None, Lang::PCL), true, false);
    ASSERT_TRUE(w);
    // The close is written as a line back to the subpath's start, 0,0, and the two moves in a row
    // share one PU list.
    EXPECT_EQ(w->text, ";PU0,0;PD10,0,10,10,0,0;PU20,20,30,30");
    EXPECT_EQ(w->state.language, Lang::HPGL);
    EXPECT_FALSE(w->state.pen_down);
    EXPECT_EQ(w->current.x, 30);
    // A following move continues the open pen-up list.
    auto next = hpgl::write_path(BezierPath{PathElement::move({1, 1})}, w->current, w->state, true, false);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, ",1,1");
}

TEST(HpglWriter, QuadraticIsRaisedFromTheCurrentPoint)
{
    BezierPath p{PathElement::move({0, 0}), PathElement::quad({3, 3}, {6, 0})};
    auto w = hpgl::write_path(p, {0, 0}, st(false, Cmd::None), true, false);
    ASSERT_TRUE(w);
    // Each control point lies two thirds of the way from an end to the quadratic's control: from
    // 0,0 towards 3,3 gives 2,2, and from 6,0 gives 4,2.
    EXPECT_EQ(w->text, ";PU0,0;PDBZ2,2,4,2,6,0");
    // Beziers off: the curve is flattened into pen-down points.
    auto flat = hpgl::write_path(p, {0, 0}, st(false, Cmd::None), false, false);
    ASSERT_TRUE(flat);
    // Only the start and the end point are fixed, so the flattening step may change freely.
    EXPECT_EQ(flat->text.rfind(";PU0,0;PD", 0), 0u) << flat->text;
    EXPECT_EQ(flat->text.substr(flat->text.size() - 4), ",6,0");
}

TEST(HpglWriter, PathsAreTransformedFirstThenSecond)
{
    std::vector<BezierPath> paths{{PathElement::move({1, 2}), PathElement::line({3, 4})}, {}};
    hpgl::Affine shift{1, 0, 0, 1, 1, 0};
    auto w = hpgl::write_paths(paths, {0, 0}, st(false, Cmd::None), shift, hpgl::Affine::scale(12.5), true, true);
    ASSERT_TRUE(w);
    // The shift comes first: (1,2) becomes (2,2), then 25,25. Scaling first would give x = 13.5.
    // The empty second path adds no text.
    EXPECT_EQ(w->text, ";PU25.000,25.000;PD50.000,50.000");
    auto none = hpgl::write_paths({}, {7, 8}, st(true, Cmd::PD), {}, {}, true, true);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text, "");
    EXPECT_EQ(none->current.x, 7);
    EXPECT_EQ(none->state.last_command, Cmd::PD);
}

TEST(HpglWriter, OrderedOutputJoinsLinesThatMeet)
{
    // Two strokes; the second starts where the first ends, the first lies
    // farther from the origin.
    std::vector<BezierPath> lines{{PathElement::move({10, 0}), PathElement::line({20, 0})},
        {PathElement::move({0, 0}), PathElement::line({10, 0})}};
    // Passed by reference and moved to the last point written, hence the separate start point for
    // the unordered call.
    path::Point current{0, 0};
    talvex::family_output::PrintFileBuffer w;
    auto ws = talvex::generators::helpers::write_vector_output(w, st(false, Cmd::None), current, lines, true, {}, false);
    ASSERT_TRUE(ws);
    // The stroke at the origin goes first; the other begins where it ends, at 10,0, so no PU is
    // needed and the PD list runs on.
    EXPECT_EQ(w.str(), ";PU0,0;PD10,0,20,0");
    EXPECT_EQ(current.x, 20);
    path::Point unordered{0, 0};
    talvex::family_output::PrintFileBuffer u;
    auto us = talvex::generators::helpers::write_vector_output(u, st(false, Cmd::None), unordered, lines, false, {}, false);
    ASSERT_TRUE(us);
    EXPECT_EQ(u.str(), ";PU10,0;PD20,0;PU0,0;PD10,0");
}

} // namespace
