/*
 * Checks the order in which paths are cut, the containment maps behind it and the joining of the
 * ordered paths into one. Hand-worked cases give exact results; random drawings and glyph contours
 * are compared with slow reference versions written here, a full scan for the order and a test of
 * each pair for containment. A precedence map lists for a path the paths that must come before it,
 * so a map of contained paths used this way cuts from the inside out. Each random test draws from
 * one engine in sequence, so an added draw changes the drawings after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/orderjoin.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using vector_sort::VectorSorting;

namespace {
std::vector<std::string> order(const std::vector<BezierPath>& in, bool rotation,
                               const vector_sort::ContainmentMap& prec) {
    auto r = vector_sort::optimize_order(in, prec, rotation);
    EXPECT_TRUE(r.ok());
    std::vector<std::string> out;
    for (auto& p : *r) out.push_back(describe(p));
    return out;
}
}  // namespace

TEST(NearestPathOrdering, OpenLinesReversedWhenNearer) {
    // Travel starts at (0, 0). The second line's end (1, 0) is the nearest point, so that line
    // runs backwards to (5, 0), and the first line then starts 5 away.
    std::vector<BezierPath> in{{M(10, 0), L(20, 0)}, {M(5, 0), L(1, 0)}};
    EXPECT_EQ(order(in, true, vector_sort::prepare_paths(in)),
              (std::vector<std::string>{"M1,0 L5,0 ", "M10,0 L20,0 "}));
}

TEST(NearestPathOrdering, ClosedSquareCandidatesAndRestart) {
    BezierPath sq = {M(10, 0), L(20, 0), L(20, 10), L(10, 10), L(10, 0)};
    auto e = vector_sort::path_entry_points(sq);
    ASSERT_EQ(e.kind, vector_sort::PathEnds::Closed);
    // Five points are listed but the last repeats the first, so there are four places to start,
    // each keyed by its position in the path.
    ASSERT_EQ(e.candidates.size(), 4u);
    EXPECT_EQ(e.candidates[2], (std::pair<std::uint64_t, Point>{2, {20, 10}}));
    std::vector<BezierPath> in{{M(0, 0), L(25, 12)}, sq};
    // After the line the current point is (25, 12): the square starts at (20, 10).
    auto out = order(in, true, vector_sort::prepare_paths(in));
    ASSERT_EQ(out.size(), 2u);
    // From candidate 2 the corners follow in their old direction, past the old start, and the
    // entry corner is repeated to close the outline.
    EXPECT_EQ(out[1], "M20,10 L10,10 L10,0 L20,0 L20,10 ");
    // Without rotation a closed path is entered at its start.
    auto plain = order(in, false, vector_sort::prepare_paths(in));
    // Start and end are the same point, so their distances tie and the path keeps its direction.
    EXPECT_EQ(plain[1], describe(sq));
    // Two subpaths: treated as open.
    BezierPath two = {M(0, 0), L(1, 0), L(0, 0), M(5, 5), L(6, 6), L(0, 0)};
    EXPECT_EQ(vector_sort::path_entry_points(two).kind, vector_sort::PathEnds::Open);
}

TEST(NearestPathOrdering, DegenerateDroppedAndPrecedenceWaits) {
    // The first two paths hold no segment and vanish from the output, yet they still count in the
    // numbering: the map below speaks of input positions 2 and 3.
    std::vector<BezierPath> in{{M(1, 1)}, {M(0, 0), Z()}, {M(50, 0), L(60, 0)}, {M(1, 0), L(2, 0)}};
    vector_sort::ContainmentMap prec = vector_sort::prepare_paths(in);
    prec[3] = {2};  // the near path waits for the far one
    auto out = order(in, true, prec);
    // Once the far line ends at (60, 0), the waiting line is nearer by its end (2, 0) than by its
    // start, so it comes out reversed.
    EXPECT_EQ(out, (std::vector<std::string>{"M50,0 L60,0 ", "M2,0 L1,0 "}));
}

TEST(VectorSorting, ModesAndInsideOut) {
    std::vector<BezierPath> in{rect_path(0, 0, 10, 10), rect_path(2, 2, 4, 4), rect_path(100, 100, 101, 101)};
    auto off = vector_sort::sort_paths(in, VectorSorting::off);
    ASSERT_TRUE(off.ok());
    EXPECT_EQ(off->elements().front().p[0], (Point{0, 0}));
    auto opt = vector_sort::sort_paths(in, VectorSorting::optimize);
    ASSERT_TRUE(opt.ok());
    EXPECT_EQ(opt->elements().front().p[0], (Point{0, 0}));  // the outer square first
    auto io = vector_sort::sort_paths(in, VectorSorting::inside_out);
    ASSERT_TRUE(io.ok());
    // The outer square starts at the origin, where travel begins, but must wait for the path
    // inside it; of the two free squares, (2, 2) is nearer than (100, 100).
    EXPECT_EQ(io->elements().front().p[0], (Point{2, 2}));  // the inner square first
    auto empty = vector_sort::sort_paths({}, VectorSorting::inside_out);
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty->elements().empty());
}

TEST(Containment, MapsAndTouchingSquares) {
    std::vector<BezierPath> in{rect_path(0, 0, 10, 10), rect_path(1, 1, 9, 9), rect_path(2, 2, 3, 3),
                               rect_path(10, 0, 20, 10)};
    auto inside = vector_sort::build_containment_map(in, true);
    // Both inner squares are listed, the indirect one too; narrowing to direct children is a
    // separate step.
    EXPECT_EQ(inside.at(0), (std::set<std::uint64_t>{1, 2}));
    // Square 3 shares the edge x = 10 with square 0 but lies outside it, so touching alone is not
    // containment.
    EXPECT_TRUE(inside.at(3).empty());
    // With false the map is turned round and a key lists its containers, the form from which
    // nesting_depth counts.
    auto containers = vector_sort::build_containment_map(in, false);
    EXPECT_EQ(containers.at(2), (std::set<std::uint64_t>{0, 1}));
    EXPECT_EQ(vector_sort::nesting_depth(containers, 2), 2u);
    EXPECT_EQ(vector_sort::containers_of(inside, 2), (std::vector<std::uint64_t>{0, 1}));
    EXPECT_FALSE(vector_sort::path_contains(in[0], in[3]));
    auto between = vector_sort::containment_between(in, {0, 1}, {0, 1, 2, 3});
    // Path 1 is key and candidate at once, but it is not listed in its own set.
    EXPECT_EQ(between.at(1), std::set<std::uint64_t>{2});
}

TEST(KeepOrder, ClosesAndCoincidentPoints) {
    EXPECT_EQ(describe(vector_sort::keep_order({rect_path(0, 0, 1, 1)}).elements()), "M0,0 L1,0 L1,1 L0,1 L0,0 ");
    BezierPath explicit_close = {M(0, 0), L(1, 0), L(1, 1), L(0, 1), L(0, 0), Z()};
    // The path is already back at its start when the close comes, so no second line of zero length
    // is added.
    EXPECT_EQ(describe(vector_sort::keep_order({explicit_close}).elements()), "M0,0 L1,0 L1,1 L0,1 L0,0 ");
    auto joined = vector_sort::keep_order({{M(0, 0), L(1, 0)}, {M(1, 0), L(2, 0)}, {M(5, 5), L(6, 5)}});
    // The second path starts where the first ended, so its move is left out and the lines run on;
    // the third starts elsewhere and keeps its move.
    EXPECT_EQ(describe(joined.elements()), "M0,0 L1,0 L2,0 M5,5 L6,5 ");
    // The zero-length line is dropped, but the quad that returns to its own start stays: equal
    // ends don't make a curve empty.
    EXPECT_EQ(describe(vector_sort::keep_order({{M(0, 0), L(0, 0), Q(1, 1, 0, 0)}}).elements()), "M0,0 Q1,1,0,0 ");
}

// The travel order by its plain rule: at every position a scan over the
// remaining entries, the strictly nearest point winning. The tree search must
// give exactly this order, ties included.
namespace {
std::vector<BezierPath> plain_order(const std::vector<BezierPath>& paths, const vector_sort::ContainmentMap& prec,
                                    bool rotation) {
    using vector_sort::PathEnds;
    // An entry points into `paths` and keeps its input index, because the swaps below part an
    // entry's position from its index.
    std::vector<vector_sort::SortEntry> entries;
    for (std::size_t i = 0; i < paths.size(); ++i)
        entries.push_back({std::nullopt,
                           rotation ? vector_sort::path_entry_points(paths[i]) : vector_sort::open_path_ends(paths[i]),
                           &paths[i], i});
    std::vector<bool> emitted(paths.size(), false);
    Point c{0, 0};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::optional<std::size_t> best;
        PathOrientation bo{};
        double bd = std::numeric_limits<double>::max();
        for (std::size_t pos = i; pos < entries.size(); ++pos) {
            const auto& e = entries[pos];
            if (e.ends.kind == PathEnds::None) continue;
            // A path is passed over until all paths it waits for are out. An index beyond the list
            // can never be out, so such a path is taken only by the fallback below.
            if (auto it = prec.find(e.index); it != prec.end()) {
                bool ok = true;
                for (auto k : it->second) ok = ok && k < emitted.size() && emitted[k];
                if (!ok) continue;
            }
            auto consider = [&](Point q, PathOrientation o) {
                double d = dist2(c, q);
                // The strict comparison lets the first point seen win a tie. NaN compares false
                // and infinity is not below the starting maximum, so neither can be chosen.
                if (d < bd) bd = d, best = pos, bo = o;
            };
            if (e.ends.kind == PathEnds::Open) {
                // The start is offered before the end, so on equal distances an open path keeps
                // its direction.
                consider(e.ends.start, {PathOrientation::Forward, {}, 0});
                consider(e.ends.end, {PathOrientation::Reversed, {}, 0});
            } else {
                for (const auto& [k, q] : e.ends.candidates) consider(q, {PathOrientation::StartAt, q, k});
            }
        }
        // With no choice left, because the rest wait, have no segment or have no usable distance,
        // the entry at position i is taken against its precedence. The loop thus places one entry
        // a round and ends even when paths wait for each other.
        std::size_t taken = best.value_or(i);
        auto& e = entries[taken];
        // An entry without ends doesn't move the current point, but it is marked as emitted below,
        // which frees the paths waiting for it.
        if (e.ends.kind != PathEnds::None) {
            e.orientation = bo;
            c = bo.kind == PathOrientation::Forward ? e.ends.end
                : bo.kind == PathOrientation::Reversed ? e.ends.start
                                                       : bo.point;
        }
        emitted[e.index] = true;
        // The swap changes the scan order and so later ties: if C is taken first from A, B, C, the
        // list becomes C, B, A and B now comes before A. The tree search has to reproduce this
        // too.
        std::swap(entries[i], entries[taken]);
    }
    auto r = vector_sort::emit_ordered_paths(std::move(entries));
    EXPECT_TRUE(r.ok());
    return r ? *r : std::vector<BezierPath>{};
}

void expect_same_order(const std::vector<BezierPath>& in, const vector_sort::ContainmentMap& prec, bool rotation) {
    auto fast = vector_sort::optimize_order(in, prec, rotation);
    ASSERT_TRUE(fast.ok());
    auto plain = plain_order(in, prec, rotation);
    ASSERT_EQ(fast->size(), plain.size());
    // Stops at the first difference, since one wrong choice shifts the current point and with it
    // the positions that follow.
    for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(describe((*fast)[i]), describe(plain[i])) << "position " << i;
}

// Random drawings on a coarse grid, so that equal distances and shared end
// points are common, with closed paths, single points, unusable coordinates
// and precedence that may wait for a path outside the list.
std::vector<BezierPath> random_drawing(std::mt19937& rng, int count, int grid) {
    // Both ranges include their upper end. Of the ten shapes, four are lines, three rectangles,
    // and one each a closed curve, a single point and a line with an unusable start.
    std::uniform_int_distribution<int> coord(0, grid), shape(0, 9);
    auto pt = [&] { return Point{double(coord(rng)), double(coord(rng))}; };
    std::vector<BezierPath> out;
    for (int i = 0; i < count; ++i) {
        int s = shape(rng);
        Point a = pt(), b = pt();
        if (s < 4) {
            out.push_back({M(a.x, a.y), L(b.x, b.y)});
        } else if (s < 7) {
            // Widths run from 1 to 4 and heights from 1 to 3, so a rectangle is never flat; on the
            // grid of 6 many of them touch, nest or coincide.
            out.push_back(rect_path(a.x, a.y, a.x + 1 + coord(rng) % 4, a.y + 1 + coord(rng) % 3));
        } else if (s == 7) {
            out.push_back({M(a.x, a.y), C(a.x, b.y, b.x, a.y, b.x, b.y), L(a.x, a.y)});
        } else if (s == 8) {
            out.push_back({M(a.x, a.y)});
        } else {
            // Only the first x is spoilt, by NaN or by a value whose square overflows to infinity.
            // The other end stays usable, so the path can still be chosen by it and run backwards,
            // leaving the current point at the bad coordinate.
            double bad = (coord(rng) % 2) ? std::numeric_limits<double>::quiet_NaN() : 1e308;
            out.push_back({M(bad, a.y), L(b.x, b.y)});
        }
    }
    return out;
}
}  // namespace

TEST(NearestPathOrdering, TreeSearchGivesThePlainRulesOrderOnRandomDrawings) {
    std::mt19937 rng(20261217);
    for (int round = 0; round < 40; ++round) {
        const int count = 20 + round * 15;
        // Odd rounds use a grid of 7 by 7 points, where ties and shared ends abound; even rounds
        // use 201 by 201.
        auto in = random_drawing(rng, count, round % 2 ? 6 : 200);
        SCOPED_TRACE(testing::Message() << "round " << round);
        expect_same_order(in, vector_sort::prepare_paths(in), true);
        expect_same_order(in, vector_sort::prepare_paths(in), false);
        vector_sort::ContainmentMap prec = vector_sort::prepare_paths(in);
        std::uniform_int_distribution<int> pick(0, count - 1);
        for (int k = 0; k < count / 3; ++k) {
            int a = pick(rng), b = pick(rng);
            // Added waits point only to lower indices, so these alone can't form a cycle; the two
            // kinds that can't be met are added on purpose below.
            if (a > b) prec[a].insert(b);
        }
        prec[pick(rng)].insert(count + 5);  // waits for a path that is not there
        // If both draws give the same index, the path waits for itself, and the order must still
        // come out.
        int a = pick(rng), b = pick(rng);
        prec[a].insert(b), prec[b].insert(a);  // two paths waiting for each other
        expect_same_order(in, prec, true);
    }
}

// The joined path a cutting job writes: each path let go of as it is
// oriented must still give the plain scan's order, joined.
TEST(VectorSorting, JoinedPathIsThePlainRulesOrderJoined) {
    std::mt19937 rng(20270103);
    for (int round = 0; round < 12; ++round) {
        const int count = 30 + round * 40;
        const auto in = random_drawing(rng, count, round % 2 ? 6 : 200);
        SCOPED_TRACE(testing::Message() << "round " << round);
        vector_sort::ContainmentMap inside = vector_sort::build_containment_map(in, true);
        // Direct children are enough for inside-out cutting: a path waits for its children and
        // they for theirs, so what lies deeper still comes first.
        vector_sort::reduce_to_direct_children(inside);
        const std::pair<VectorSorting, vector_sort::ContainmentMap> modes[] = {
            {VectorSorting::optimize, vector_sort::prepare_paths(in)}, {VectorSorting::inside_out, inside}};
        for (const auto& [mode, prec] : modes) {
            // sort_paths is given only the mode and must reach by itself the precedence that the
            // reference scan receives as a map.
            auto sorted = vector_sort::sort_paths(in, mode);
            ASSERT_TRUE(sorted.ok());
            const auto expected = vector_sort::keep_order(plain_order(in, prec, true));
            EXPECT_EQ(describe(sorted->elements()), describe(expected.elements()));
        }
        for (const bool rotation : {false, true}) {
            BezierPath joined;
            // The elements arrive one by one through the callback; no map is passed, and the
            // reference uses the one from prepare_paths.
            ASSERT_TRUE(vector_sort::nearest_order_each(in, rotation, [&](const PathElement& e) { joined.push_back(e); }).ok());
            const auto expected = vector_sort::keep_order(plain_order(in, vector_sort::prepare_paths(in), rotation));
            EXPECT_EQ(describe(joined), describe(expected.elements())) << "rotation " << rotation;
        }
    }
}

// A path's two ends are those of its first and last segment, whatever
// moves, closes, curves and single points it holds.
TEST(NearestPathOrdering, EndsAreThoseOfTheFirstAndLastSegment) {
    std::mt19937 rng(20270105);
    std::uniform_int_distribution<int> parts(1, 6), closing(0, 3);
    for (int round = 0; round < 300; ++round) {
        const auto pieces = random_drawing(rng, parts(rng), round % 2 ? 6 : 200);
        BezierPath p;
        for (const BezierPath& piece : pieces) {
            // Pieces are strung together with their own moves, so a path may hold several
            // subpaths, lone points between them and bad coordinates.
            p.insert(p.end(), piece.begin(), piece.end());
            if (closing(rng) == 0) p.push_back(Z());
        }
        // One path in four also starts with a close, before there is any current point.
        if (closing(rng) == 0) p.insert(p.begin(), Z());
        SCOPED_TRACE(describe(p));
        // The full list of segments is the reference: its first start and last end are the ends
        // expected below.
        const auto seq = utils::segment_sequence(p);
        const vector_sort::PathEnds e = vector_sort::open_path_ends(p);
        // The same ends from the elements handed over one by one.
        const vector_sort::PathEnds walked = vector_sort::open_path_ends([&p](const vector_sort::ElementSink& sink) {
            for (const PathElement& el : p) sink(el);
        });
        EXPECT_EQ(walked.kind, e.kind);
        // Compared as text because NaN coordinates occur and are never equal to themselves.
        EXPECT_EQ(describe({M(walked.start.x, walked.start.y), L(walked.end.x, walked.end.y)}),
                  describe({M(e.start.x, e.start.y), L(e.end.x, e.end.y)}));
        if (p.size() < 2 || seq.empty()) {
            EXPECT_EQ(e.kind, vector_sort::PathEnds::None);
            // An empty segment list has no front or back to compare with, so the round ends here.
            continue;
        }
        ASSERT_EQ(e.kind, vector_sort::PathEnds::Open);
        EXPECT_EQ(describe({M(e.start.x, e.start.y), L(e.end.x, e.end.y)}),
                  describe({M(seq.front().start().x, seq.front().start().y), L(seq.back().end().x, seq.back().end().y)}));
    }
}

// Paths joined as they come, the tolerance raised path by path: where the
// join says it is settled its elements are those of the join with the whole
// list's tolerance; where a step it handed on lies within the final
// tolerance, it says not.
TEST(KeepOrder, JoinedAsTheyComeSettledOnlyWhereTheWholeListsJoinIsGiven) {
    // The join's tolerance is 1e-10 of the largest coordinate: 9.5e-9 for 95 and 5e-11 for 0.5,
    // with this step between the two.
    const double tiny = 5e-9;  // within 1e-10 of 95, beyond 1e-10 of 0.5
    struct Case {
        const char* name;
        std::vector<BezierPath> paths;
        std::optional<bool> settled;  // none: either (a huge coordinate may widen it late)
    };
    // In the first three cases the tiny step is handed on under the small tolerance before 95
    // appears, so the join can't stand. In the fourth, 95 comes first and the step is dropped in
    // time. In the last, 1e-8 is beyond 9.5e-9, so the step is kept either way.
    std::vector<Case> cases = {
        {"a tiny line among small coordinates, larger ones after",
         {{M(0.001, 0.001), L(0.001 + tiny, 0.001), L(0.5, 0.001)}, {M(90, 90), L(95, 90)}}, false},
        {"a tiny move to the next path, larger ones after",
         {{M(0, 0), L(0.5, 0)}, {M(0.5 + tiny, 0), L(0.5, 0.4)}, {M(90, 90), L(95, 90)}}, false},
        {"a tiny close", {{M(0.1, 0.1), L(0.5, 0.1), L(0.1 + tiny, 0.1), Z()}, {M(90, 90), L(95, 90)}}, false},
        {"the same tiny line after the larger ones",
         {{M(90, 90), L(95, 90)}, {M(0.001, 0.001), L(0.001 + tiny, 0.001), L(0.5, 0.001)}}, true},
        {"coincident points and a curve", {{M(0, 0), L(0, 0), Q(1, 1, 2, 0)}, {M(2, 0), L(95, 90)}}, true},
        {"a step just beyond the final tolerance", {{M(0.5, 0), L(0.5 + 2 * tiny, 0)}, {M(90, 90), L(95, 90)}}, true},
    };
    std::mt19937 rng(20270104);
    for (int round = 0; round < 6; ++round)
        cases.push_back({"a random drawing", random_drawing(rng, 40 + 30 * round, round % 2 ? 6 : 200), std::nullopt});
    int settled_random = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BezierPath streamed;
        OrderJoin join([&](const PathElement& e) { streamed.push_back(e); });
        for (const BezierPath& p : c.paths) {
            // Widening comes before adding, so a path's own coordinates already count when its
            // steps are judged.
            join.widen(OrderJoin::tolerance_of(p));
            join.add(p);
        }
        if (c.settled) {
            EXPECT_EQ(join.settled(), *c.settled);
        }
        // This join knows the final tolerance from its first element, which makes it the measure
        // for the streamed one.
        const BezierPath whole = vector_sort::keep_order(c.paths).elements();
        if (join.settled()) {
            EXPECT_EQ(streamed.size(), whole.size());
            EXPECT_EQ(describe(streamed), describe(whole));
        } else {
            // Unsettled means that a step was handed on which the final tolerance drops, so the
            // streamed path must be the longer one.
            EXPECT_GT(streamed.size(), whole.size());
        }
        // Tests whether an expectation is present, not its value, so only the random drawings are
        // counted.
        settled_random += c.settled ? 0 : join.settled();
    }
    // If no random drawing settled, the comparison of elements would never have run on one of
    // them.
    EXPECT_GT(settled_random, 0);
}

TEST(NearestPathOrdering, TreeSearchGivesThePlainRulesOrderOnText) {
    // Glyph contours of a few lines of text, as a cutting job of letters gives them.
    std::vector<BezierPath> in;
    const char* text = "Laser cut letters: the quick brown fox jumps over the lazy dog 0123456789";
    double x = 0, y = 0;
    for (int line = 0; line < 4; ++line, y += 60, x = 0) {
        for (const char* p = text; *p; ++p, x += 30) {
            BezierPath g = glyph_outline(dejavu(), static_cast<unsigned char>(*p), 40, {x, y});
            BezierPath sub;
            for (const auto& e : g) {
                // Cuts the glyph at its moves, so a letter with holes gives one path per contour;
                // clearing makes the moved-from path ready for reuse.
                if (e.kind == PathElement::Move && !sub.empty()) in.push_back(std::move(sub)), sub.clear();
                sub.push_back(e);
            }
            if (!sub.empty()) in.push_back(std::move(sub));
        }
    }
    // Without the font the glyphs are empty, and the comparisons below would pass on an empty
    // list.
    ASSERT_GT(in.size(), 250u);
    expect_same_order(in, vector_sort::prepare_paths(in), true);
    expect_same_order(in, vector_sort::prepare_paths(in), false);
    auto inside = vector_sort::build_containment_map(in, true);
    vector_sort::reduce_to_direct_children(inside);
    // Here the precedence is real nesting: holes have to be cut before the letters around them.
    expect_same_order(in, inside, true);
}

namespace {
// The relations by testing every pair, as the containment maps were made
// before they looked only at paths whose boxes nest.
vector_sort::ContainmentMap pairwise_map(const std::vector<BezierPath>& in, bool inside_form) {
    // The second form swaps the arguments, so a key lists its containers. Where two paths contain
    // each other, build_relation keeps only the entry of the lower index, in both forms, so the
    // two maps are not exact inverses there.
    return vector_sort::build_relation(in.size(), [&](std::size_t i, std::size_t j) {
        return inside_form ? vector_sort::path_contains(in[i], in[j]) : vector_sort::path_contains(in[j], in[i]);
    });
}

vector_sort::ContainmentMap pairwise_between(const std::vector<BezierPath>& in, const std::vector<std::uint64_t>& keys,
                                             const std::vector<std::uint64_t>& candidates) {
    vector_sort::ContainmentMap m;
    for (std::uint64_t k : keys) {
        // Makes the entry even if nothing is inside, so a key without members still appears when
        // the maps are compared.
        auto& set = m[k];
        // Pairs are tested from each key by itself, so two keys that contain each other are listed
        // both ways, unlike in pairwise_map.
        for (std::uint64_t c : candidates)
            if (c != k && vector_sort::path_contains(in[k], in[c])) set.insert(c);
    }
    return m;
}

// A relation as a map with an entry for each of `keys`.
vector_sort::ContainmentMap map_of(const Relation& r, const std::vector<std::uint64_t>& keys) {
    vector_sort::ContainmentMap m;
    for (std::uint64_t k : keys) {
        const auto members = r.members(k);
        // Creates the entry for k even when the relation has no members for it, to match the
        // reference maps.
        m[k].insert(members.begin(), members.end());
    }
    return m;
}

void expect_same_containment(const std::vector<BezierPath>& in, std::mt19937& rng) {
    const auto pairwise_inside = pairwise_map(in, true), pairwise_containers = pairwise_map(in, false);
    EXPECT_EQ(vector_sort::build_containment_map(in, true), pairwise_inside);
    EXPECT_EQ(vector_sort::build_containment_map(in, false), pairwise_containers);
    std::vector<std::uint64_t> keys, candidates, all;
    std::uniform_int_distribution<int> coin(0, 2);
    for (std::uint64_t i = 0; i < in.size(); ++i) {
        // The coin has three sides, so about two thirds of the indices become keys and, by a
        // separate draw, two thirds candidates; an index can be both, one or neither.
        if (coin(rng) != 0) keys.push_back(i);
        if (coin(rng) != 1) candidates.push_back(i);
        all.push_back(i);
    }
    const auto between = pairwise_between(in, keys, candidates);
    EXPECT_EQ(vector_sort::containment_between(in, keys, candidates), between);
    EXPECT_EQ(vector_sort::containment_between(in, candidates, candidates), pairwise_between(in, candidates, candidates));
    // The same read one path at a time, each made afresh into the reader's
    // scratch path (as held contours are), never kept by the reader.
    int reads = 0;
    // The returned reference is to the scratch path and holds only until the next read into it, so
    // a reader that kept it would find another path there and the relations would differ.
    const vector_sort::PathList made{in.size(), [&](std::uint64_t i, BezierPath& scratch) -> const BezierPath& {
                                         ++reads;
                                         scratch.assign(in[i].begin(), in[i].end());
                                         return scratch;
                                     }};
    EXPECT_EQ(map_of(vector_sort::containment_relation(made, true), all), pairwise_inside);
    EXPECT_EQ(map_of(vector_sort::containment_relation(made, false), all), pairwise_containers);
    EXPECT_EQ(map_of(vector_sort::containment_relation_between(made, keys, candidates), keys), between);
    // Counted over the three calls above, and shows that the paths really came through this
    // reader.
    EXPECT_GE(reads, 3 * int(in.size()));
    // Depths read from the compact relation must agree with those walked in the map, both in the
    // container form.
    const Relation containers = vector_sort::containment_relation(made, false);
    for (std::uint64_t i = 0; i < in.size(); ++i)
        ASSERT_EQ(vector_sort::nesting_depth(containers, i), vector_sort::nesting_depth(pairwise_containers, i)) << i;
}
}  // namespace

TEST(Containment, BoxSearchGivesThePairwiseRelation) {
    std::mt19937 rng(20261218);
    // Random drawings (nested, touching and repeated shapes, unusable
    // coordinates, single points) on a coarse and a fine grid.
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        auto in = random_drawing(rng, 30 + round * 10, round % 2 ? 6 : 200);
        // The bound is read anew on each pass, so copies can be copied too: 40 paths get six
        // copies, and then index 42, itself a copy, is repeated once more.
        for (std::size_t i = 0; i < in.size(); i += 7) in.push_back(in[i]);
        in.push_back({});
        // The largest coordinate drawn is 200 plus a width of 4, so this frame surrounds the
        // shapes whose coordinates are usable.
        in.push_back(rect_path(-1, -1, 300, 300));
        expect_same_containment(in, rng);
    }
    // Large containers (a toothed half ring closed by one long edge, of
    // straight lines and of curves) over many small shapes inside, across
    // their edges and outside, and triangles with every corner inside whose
    // edges cross the teeth.
    for (int curved = 0; curved < 2; ++curved) {
        SCOPED_TRACE(testing::Message() << "large container, curved " << curved);
        std::vector<BezierPath> big;
        const int teeth = 600;
        auto toothed = [](int i, double r) {
            // The angle runs from -90 to 90 degrees, giving the right half of a ring around (150,
            // 150).
            const double a = -M_PI / 2 + M_PI * i / teeth;
            return Point{150 + r * std::cos(a), 150 + r * std::sin(a)};
        };
        BezierPath ring;
        for (int i = 0; i <= teeth; ++i) {
            // Odd points lie at radius 106 and even ones at 100, which makes the teeth.
            const Point q = toothed(i, 100 + (i % 2 ? 6 : 0));
            if (i == 0)
                ring.push_back(M(q.x, q.y));
            else if (curved)
                ring.push_back(C(q.x + 3, q.y - 3, q.x - 3, q.y + 3, q.x, q.y));
            else
                ring.push_back(L(q.x, q.y));
        }
        // The long edge runs straight from (150, 250) back to (150, 50), so shapes left of x = 150
        // are outside.
        ring.push_back(L(ring.front().p[0].x, ring.front().p[0].y));
        big.push_back(ring);
        for (int i = 1; i + 2 < teeth; i += 30) {
            // Two corners sit just under neighbouring tips, at 105 of 106, and the third at 90.
            // The edge between the first two passes the notch at about 105, where the outline is
            // at 100, so it leaves the ring.
            const Point a = toothed(i, 105), b = toothed(i + 2, 105), c = toothed(i + 1, 90);
            big.push_back({M(a.x, a.y), L(b.x, b.y), L(c.x, c.y), L(a.x, a.y)});
        }
        // Positions reach beyond the ring, which spans about 150 to 256 in x and 44 to 256 in y,
        // so some rectangles fall outside and some across its edge.
        std::uniform_real_distribution<double> at(30, 270), size(0.5, 8);
        for (int i = 0; i < 400; ++i) {
            const double x = at(rng), y = at(rng), w = size(rng);
            big.push_back(rect_path(x, y, x + w, y + w * 0.7));
        }
        big.push_back(rect_path(60, 60, 240, 240));  // a second container inside the first
        expect_same_containment(big, rng);
        // Index 0 is the ring; the count shows that the two methods agreed on a relation with real
        // content.
        EXPECT_GT(vector_sort::build_containment_map(big, true).at(0).size(), 50u);
    }
    // Glyph contours of text: letters with holes, the holes' islands.
    std::vector<BezierPath> text;
    double x = 0;
    for (const char* p = "B8@%&Qeg ROBO 0o0"; *p; ++p, x += 30) {
        BezierPath sub;
        for (const auto& e : glyph_outline(dejavu(), static_cast<unsigned char>(*p), 40, {x, 0})) {
            if (e.kind == PathElement::Move && !sub.empty()) text.push_back(std::move(sub)), sub.clear();
            sub.push_back(e);
        }
        if (!sub.empty()) text.push_back(std::move(sub));
    }
    // x has moved past the last letter by now, so the frame spans the whole line of text; it goes
    // in last and is found at the last index.
    text.push_back(rect_path(-10, -60, x + 10, 20));
    ASSERT_GT(text.size(), 30u);
    expect_same_containment(text, rng);
    EXPECT_FALSE(vector_sort::build_containment_map(text, true).at(text.size() - 1).empty());
}
