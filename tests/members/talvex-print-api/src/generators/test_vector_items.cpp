// Vector items of a gantry machine's print file, read back from the file:
// whatever the ordering and the cycles, every subpath of the drawing is cut
// as many times as the cycles ask (as it stands or turned round, a closed
// one from any of its corners), nothing else is cut, and with the inside-out
// ordering no outline is cut before the outlines inside it.
#include "tests/members/talvex-print-api/src/generators/printfilerun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/members/talvex-print-api/src/generators/strokepolylines.h"

namespace {

constexpr double kNear = 0.12; // drawing units: half a machine dot at 600 per inch, on both axes

using stroke_test::Polyline;
using stroke_test::Pt;
using stroke_test::to_polyline;

double length(const Polyline& l)
{
    double n = 0;
    for (size_t i = 1; i < l.size(); ++i)
        n += std::hypot(l[i].x - l[i - 1].x, l[i].y - l[i - 1].y);
    return n;
}

// Both run along the same points, once (a stroke that goes round a square
// twice is two cuts of it).
bool same_line(const Polyline& a, const Polyline& b)
{
    if (std::fabs(length(a) - length(b)) > 0.1 * std::min(length(a), length(b)) + 2 * kNear)
        return false;
    return stroke_test::near_each_other(a, b, kNear);
}

// A subpath of the drawing, as its points (a closed one ends at its start).
struct Item {
    Polyline points;
    std::vector<size_t> inside; // items that lie inside this one
};

Polyline square(double x, double y, double s) { return {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}, {x, y}}; }

std::string data(const Polyline& p)
{
    std::string d;
    for (const Pt& q : p)
        d += (d.empty() ? "M " : "L ") + std::to_string(q.x) + " " + std::to_string(q.y) + " ";
    return d;
}

// Three nested squares, a square beside them, an open zigzag, a path of a
// square and a line, two lines meeting end to end, a tiny square and the
// same line drawn twice.
const std::vector<Item> kItems{
    {square(10, 10, 30), {1, 2}}, // 0
    {square(15, 15, 12), {2}},    // 1
    {square(18, 18, 3), {}},      // 2
    {square(60, 10, 20), {}},     // 3
    {{{50, 50}, {60, 60}, {70, 50}, {80, 60}}, {}}, // 4
    {square(10, 60, 10), {}},     // 5 (one path with 6)
    {{{25, 60}, {30, 65}}, {}},   // 6
    {{{10, 85}, {20, 85}}, {}},   // 7
    {{{20, 85}, {20, 92}}, {}},   // 8
    {square(85, 85, 1), {}},      // 9
    {{{40, 80}, {55, 80}}, {}},   // 10
    {{{40, 80}, {55, 80}}, {}},   // 11, the same line again
};

std::string drawing()
{
    std::string s = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)";
    auto path = [&](const std::string& d) { s += R"(<path d=")" + d + R"(" fill="none" stroke="red"/>)"; };
    for (size_t i : {0, 1, 2, 3, 4})
        path(data(kItems[i].points));
    path(data(kItems[5].points) + data(kItems[6].points));
    for (size_t i : {7, 8, 9, 10, 11})
        path(data(kItems[i].points));
    return s + "</svg>";
}

struct OrderCase {
    const char* name;
    const char* sorting;
    int cycles;
    bool optimize_cycles;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

std::string settings(const OrderCase& c)
{
    return R"({"job_name":"V","copies":1,"autofocus":false,"engrave_resolution":600,"engrave_direction":"down",)"
           R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,"processes":[)"
           R"({"_of":"vector_process","name":"V","filter":{"_of":"color_filter","colors":["red"]},"cycles":)"
        + std::to_string(c.cycles) + R"(,"optimize_cycles":)" + (c.optimize_cycles ? "true" : "false")
        + R"(,"vector_sorting":")" + c.sorting + R"(","beziers":false,"speed":50,"power":50,"frequency":50}]})";
}

class GantryVectorItems : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(GantryVectorItems, EveryItemCutOncePerCycleInsideFirst)
{
    const OrderCase& c = GetParam();
    const auto o = run(settings(c), drawing(), 18);
    ASSERT_EQ(o.error, "");
    const std::vector<Polyline> strokes = stroke_test::decoded_strokes(o.bytes);
    // Each stroke is matched to items still owed a cut; a stroke may run on
    // through items that start where the one before ended (the pen stays
    // down). The position of every cut is kept for the order check.
    std::vector<std::vector<size_t>> cut_at(kItems.size());
    size_t cuts = 0;
    for (size_t s = 0; s < strokes.size(); ++s) {
        const Polyline& l = strokes[s];
        size_t from = 0;
        while (from + 1 < l.size()) {
            size_t found = kItems.size(), to = l.size();
            for (size_t end = l.size(); end > from + 1 && found == kItems.size(); --end) {
                const Polyline piece(l.begin() + long(from), l.begin() + long(end));
                to = end;
                for (size_t i = 0; i < kItems.size() && found == kItems.size(); ++i)
                    if (cut_at[i].size() < size_t(c.cycles) && same_line(piece, kItems[i].points))
                        found = i;
            }
            ASSERT_LT(found, kItems.size()) << "stroke " << s << " from (" << l[from].x << ", " << l[from].y
                                            << ") is no item of the drawing";
            cut_at[found].push_back(s);
            ++cuts;
            from = to - 1; // the piece's end point starts the next one
        }
    }
    std::string owed;
    for (size_t i = 0; i < kItems.size(); ++i)
        if (cut_at[i].size() != size_t(c.cycles))
            owed += " item " + std::to_string(i) + " cut " + std::to_string(cut_at[i].size()) + " times;";
    EXPECT_EQ(cuts, kItems.size() * size_t(c.cycles)) << owed;
    if (std::string(c.sorting) == "inside_out") {
        for (size_t i = 0; i < kItems.size(); ++i)
            for (size_t in : kItems[i].inside)
                EXPECT_LT(cut_at[in].front(), cut_at[i].front()) << "item " << in << " lies inside item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, GantryVectorItems,
    ::testing::Values(OrderCase{"Off", "off", 1, true}, OrderCase{"Optimize", "optimize", 1, true},
        OrderCase{"InsideOut", "inside_out", 1, true}, OrderCase{"OptimizeCyclesTogether", "optimize", 3, true},
        OrderCase{"InsideOutCyclesTogether", "inside_out", 2, true},
        OrderCase{"OptimizeCyclesRepeated", "optimize", 2, false}, OrderCase{"OffCyclesRepeated", "off", 2, false},
        OrderCase{"OffCyclesTogether", "off", 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// What the paths the cut is made of depend on beyond each path itself, in
// every ordering: a step far shorter than the drawing's largest coordinate is
// left out (also where it comes among small coordinates before the larger
// ones are met), and a white fill cuts away the lines before it that it
// covers.
class GantryVectorJoins : public printfile_test::PrintFileRun, public ::testing::WithParamInterface<const char*> {
protected:
    std::vector<Polyline> strokes(const std::string& body)
    {
        const std::string settings =
            R"({"job_name":"V","copies":1,"autofocus":false,"engrave_resolution":600,"engrave_direction":"down",)"
            R"("vector_grid":false,"vector_speed_half":false,"vector_power_comp":false,"processes":[)"
            R"({"_of":"vector_process","name":"V","filter":{"_of":"all_filter"},"cycles":1,"vector_sorting":")"
            + std::string(GetParam()) + R"(","beziers":false,"speed":50,"power":50,"frequency":50}]})";
        const auto o = run(settings,
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)" + body + "</svg>",
            18);
        EXPECT_EQ(o.error, "");
        return stroke_test::decoded_strokes(o.bytes);
    }
};

TEST_P(GantryVectorJoins, TinyStepLeftOutWhereverItComes)
{
    // The second point lies 5e-9 from the first: a step within the tolerance
    // of a drawing that reaches 90, but beyond that of the first path alone.
    const auto got = strokes(R"(<path d="M 0.001 0.001 L 0.001000005 0.001 L 0.5 0.001" fill="none" stroke="red"/>)"
                             R"(<path d="M 90 90 L 95 90" fill="none" stroke="red"/>)");
    ASSERT_EQ(got.size(), 2u);
    size_t small = got[0].front().x < got[1].front().x ? 0 : 1;
    EXPECT_EQ(got[small].size(), 2u) << "the step of 5e-9 is cut";
    EXPECT_EQ(got[1 - small].size(), 2u);
}

TEST_P(GantryVectorJoins, WhiteFillCutsTheLinesBeforeIt)
{
    const auto got = strokes(R"(<path d="M 10 50 L 80 50" fill="none" stroke="red"/>)"
                             R"(<path d="M 10 70 L 80 70" fill="none" stroke="red"/>)"
                             R"(<rect x="40" y="40" width="50" height="20" fill="white"/>)");
    ASSERT_EQ(got.size(), 2u);
    double shortest = 1e9, longest = 0;
    for (const Polyline& l : got)
        shortest = std::min(shortest, length(l)), longest = std::max(longest, length(l));
    EXPECT_NEAR(shortest, 30, 0.2) << "the line under the white rectangle is cut whole";
    EXPECT_NEAR(longest, 70, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Orders, GantryVectorJoins, ::testing::Values("off", "optimize", "inside_out"),
    [](const auto& info) { return std::string(info.param) == "inside_out" ? "InsideOut" : std::string(info.param); });

} // namespace
