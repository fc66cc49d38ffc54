#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <random>
#include <thread>

#include "members/talvex-common/src/path/curves/offset/boxindex.h"
#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/curves/offset/pre_processing.h"
#include "members/talvex-common/src/path/curves/offset/records.h"
#include "members/talvex-common/src/path/curves/pathops.h"
#include "members/talvex-common/src/path/curves/traversable.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace pt;
using namespace path;
using offset::LineJoin;
using offset::OffsetSettings;
using offset::OffsetSide;
using offset::OpenOffsetSide;

namespace {
Result<BezierPath> kerf(const BezierPath& p, double d, LineJoin j, OffsetSide side = OffsetSide::outside,
                        OpenOffsetSide open = OpenOffsetSide::right_hand_rule) {
    graphical_path::GraphicalPath g(p);
    OffsetSettings s{d, j, side, open};
    return offset::offset_paths(g, s, true, true, std::max(g.tolerance(), 0.001));
}
SegmentRecord src(Segment s, std::uint64_t i) { return SegmentRecord::source(s, i); }

// Smallest distance from q to the outline of p (fine flattening).
double distance_to(const std::vector<Segment>& flat, Point q) {
    double best = INFINITY;
    for (const Segment& s : flat) best = std::min(best, length(q - utils::closest_on_chord(s.p[0], s.p[1], q)));
    return best;
}
}  // namespace

TEST(SegmentRecords, PathsDistancesAndReversal) {
    std::vector<SegmentRecord> r{src(Segment::line({0, 0}, {1, 0}), 1), src(Segment::line({1.0005, 0}, {2, 0}), 2),
                                 src(Segment::line({3, 0}, {4, 0}), 3)};
    EXPECT_EQ(describe(offset::records::records_to_path(r, 0.001)), "M0,0 L1,0 L2,0 M3,0 L4,0 ");
    EXPECT_TRUE(offset::records::records_to_path({}, 0.001).empty());
    SegmentRecord join = SegmentRecord::join(Segment::line({0, 1}, {1, 1}), {3, 1});
    SegmentRecord off = SegmentRecord::offset(Segment::line({0, 0}, {1, 0}), 3);
    EXPECT_TRUE(std::isinf(offset::records::record_distance(join, off, 1e-3, true)));
    EXPECT_DOUBLE_EQ(offset::records::record_distance(join, off, 1e-3, false), 1);
    SegmentRecord a = SegmentRecord::join(Segment::line({0, -1}, {1, 1}), {7});
    SegmentRecord b = src(Segment::line({0, 1}, {1, -1}), 4);
    auto none = offset::records::intersect_records(a, 0, b, 1, 1e-3, 0, true);
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->empty());
    auto rev = offset::records::reverse_records({a, b});
    EXPECT_EQ(rev[0].kind, SegmentRecord::Source);
    EXPECT_EQ(rev[0].segment.start(), (Point{1, -1}));
    EXPECT_EQ(rev[1].sources, std::vector<std::uint64_t>{7});
}

namespace {
// The actions of one joint on their own (the offset adds each joint's actions
// to one list per contour).
Result<std::vector<offset::OffsetAction>> actions_of_joint(std::uint64_t index_a, const SegmentRecord& a,
                                                           std::uint64_t index_b, const SegmentRecord& b,
                                                           LineJoin line_join, double distance, double tolerance) {
    std::vector<offset::OffsetAction> out;
    auto status = offset::joint_actions(index_a, a, index_b, b, line_join, distance, tolerance, out);
    if (!status.ok()) return status.take_error();
    return out;
}
}  // namespace

TEST(OffsetJoints, TrimsAndJoins) {
    // Inner corner: the pieces cross and are trimmed.
    SegmentRecord a = SegmentRecord::offset(Segment::line({0, 1}, {11, 1}), 0);
    SegmentRecord b = SegmentRecord::offset(Segment::line({9, -1}, {9, 10}), 1);
    auto tr = actions_of_joint(0, a, 1, b, LineJoin::miter, 1, 1e-3);
    ASSERT_TRUE(tr.ok()) << tr.error();
    ASSERT_EQ(tr->size(), 2u);
    EXPECT_TRUE(std::holds_alternative<offset::Trim>((*tr)[0]));
    // Ends meeting within the tolerance: nothing to do.
    auto meet = actions_of_joint(0, SegmentRecord::offset(Segment::line({0, 0}, {1, 0}), 0), 1,
                                      SegmentRecord::offset(Segment::line({1.0001, 0}, {1.0001, 1}), 1), LineJoin::round,
                                      1, 1e-3);
    ASSERT_TRUE(meet.ok());
    ASSERT_EQ(meet->size(), 1u);
    EXPECT_TRUE(std::get<offset::Insert>((*meet)[0]).records.empty());
    // Right-angle outer corner of a unit offset around vertex (10, 0).
    SegmentRecord o1 = SegmentRecord::offset(Segment::line({0, -1}, {10, -1}), 0);
    SegmentRecord o2 = SegmentRecord::offset(Segment::line({11, 0}, {11, 10}), 1);
    auto miter = actions_of_joint(0, o1, 1, o2, LineJoin::miter, -1, 1e-3);
    ASSERT_TRUE(miter.ok());
    auto& mi = std::get<offset::Insert>((*miter)[0]).records;
    ASSERT_EQ(mi.size(), 2u);
    EXPECT_EQ(mi[0].end(), (Point{11, -1}));
    EXPECT_EQ(mi[0].kind, SegmentRecord::Join);
    EXPECT_EQ(mi[0].sources, (std::vector<std::uint64_t>{0, 1}));
    auto bevel = actions_of_joint(0, o1, 1, o2, LineJoin::bevel, -1, 1e-3);
    auto& be = std::get<offset::Insert>((*bevel)[0]).records;
    ASSERT_EQ(be.size(), 3u);
    Point mid = (be[1].start() + be[1].end()) * 0.5;
    EXPECT_NEAR(length(mid - Point{10, 0}), 1, 1e-12);
    auto round = actions_of_joint(0, o1, 1, o2, LineJoin::round, -1, 1e-3);
    for (const auto& r : std::get<offset::Insert>((*round)[0]).records)
        for (double t = 0; t <= 1; t += 0.1) EXPECT_NEAR(length(r.segment.point_at(t) - Point{10, 0}), 1, 1e-3);
    // Parallel pieces with a gap: one line whatever the join.
    auto par = actions_of_joint(0, SegmentRecord::offset(Segment::line({0, 0}, {1, 0}), 0), 1,
                                     SegmentRecord::offset(Segment::line({2, 0}, {3, 0}), 1), LineJoin::round, 1, 1e-3);
    EXPECT_EQ(std::get<offset::Insert>((*par)[0]).records.size(), 1u);
}

// Where a curve bends tighter than the distance, the offsets of its pieces
// can cross each other: the joints cut neighbours there, so that no two
// neighbouring pieces of the joined offset cross anywhere but where they
// meet. Checked on fine polylines of both pieces, for curves whose raw
// offset pieces cross their neighbours, both sides, and for gentle bends,
// whose pieces meet only at their joints.
namespace {
std::vector<Point> fine(const Segment& s) {
    std::vector<Point> out;
    for (int k = 0; k <= 600; ++k) out.push_back(s.point_at(k / 600.0));
    return out;
}
// A crossing of the two polylines farther than `keep` from `joint`, if any.
std::optional<Point> crossing_away_from(const std::vector<Point>& a, const std::vector<Point>& b, Point joint,
                                        double keep) {
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            const Point r = a[i + 1] - a[i], q = b[j + 1] - b[j];
            const double den = cross(r, q);
            if (den == 0) continue;
            const double t = cross(b[j] - a[i], q) / den, u = cross(b[j] - a[i], r) / den;
            if (!(t > 0 && t < 1 && u > 0 && u < 1)) continue;
            const Point x = a[i] + r * t;
            if (length(x - joint) > keep) return x;
        }
    return std::nullopt;
}
}  // namespace

TEST(OffsetJoints, NeighboursOfOneCurveCutWhereTheyCross) {
    struct Bend {
        const char* name;
        Segment curve;
        double d;
        bool raw_pieces_cross;
    };
    const Bend bends[] = {
        {"loop", Segment::cubic({0, 0}, {-5.33819, -6.48441}, {-2.54814, -2.28193}, {-4.63651, -5.26124}), 1, true},
        {"cusp", Segment::cubic({0, 0}, {7.85047, 6.11099}, {9.1245, 3.19586}, {-9.31109, 1.13964}), 1, true},
        {"turn back", Segment::cubic({0, 0}, {-2.80016, -9.50979}, {-6.97936, -3.32142}, {-2.4323, -9.23315}), 3, true},
        {"hook", Segment::cubic({0, 0}, {0.671376, 3.56935}, {9.2059, 6.69607}, {-0.573612, 5.97873}), 3, true},
        {"gentle arc", Segment::cubic({0, 0}, {0, 22}, {40, 22}, {40, 0}), 1.5, false},
        {"gentle S", Segment::cubic({0, 0}, {10, 8}, {20, -8}, {30, 0}), 0.4, false},
    };
    const double tol = 1e-3;
    for (const Bend& bend : bends) {
        // Whether the fixture shows what it is for: neighbouring raw pieces
        // of the curve's offset cross away from their joint.
        bool raw_cross = false;
        for (double d : {bend.d, -bend.d}) {
            const std::vector<Segment> raw = offset::offset_segment(bend.curve, d, tol);
            for (std::size_t i = 0; i + 1 < raw.size(); ++i)
                raw_cross |= bool(crossing_away_from(fine(raw[i]), fine(raw[i + 1]), raw[i].end(), 2 * tol));
        }
        EXPECT_EQ(raw_cross, bend.raw_pieces_cross) << bend.name;
        // The curve closed by a line back to its start, as in an outline.
        std::vector<SegmentRecord> source{src(bend.curve, 0),
                                          src(Segment::line(bend.curve.end(), bend.curve.start()), 1)};
        auto both = offset::offset_subpath_records_both(source, LineJoin::round, bend.d, tol);
        ASSERT_TRUE(both.ok()) << bend.name << ": " << both.error();
        for (const std::vector<SegmentRecord>* side : {&both->first, &both->second}) {
            const std::size_t n = side->size();
            for (std::size_t i = 0; i < n; ++i) {
                const SegmentRecord& a = (*side)[i];
                const SegmentRecord& b = (*side)[(i + 1) % n];
                auto x = crossing_away_from(fine(a.segment), fine(b.segment), a.end(), 2 * tol);
                EXPECT_FALSE(x) << bend.name << ": pieces " << i << " and " << (i + 1) % n << " cross at " << x->x
                                << "," << x->y;
            }
        }
    }
}

TEST(OffsetJoints, EndDirectionSampledAtDegenerateEnd) {
    Segment c = Segment::cubic({0, 0}, {1, 1}, {2, 0}, {2, 0});
    auto d = offset::segment_end_direction(c, false, 1e-3);
    ASSERT_TRUE(d);
    EXPECT_NEAR(length(*d), 1, 1e-12);
    EXPECT_FALSE(offset::segment_end_direction(Segment::line({1, 1}, {1, 1}), true, 1e-3));
}

TEST(SubpathOffset, RecordsAndErrors) {
    auto e = offset::offset_subpath_records({}, LineJoin::miter, 1, 1e-3);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), "Unable to offset subpath with no segments.");
    std::vector<SegmentRecord> zero{src(Segment::line({1, 1}, {1, 1}), 1), src(Segment::line({1, 1}, {1, 1}), 2)};
    auto z = offset::offset_subpath_records(zero, LineJoin::miter, 1, 1e-3);
    ASSERT_FALSE(z.ok());
    EXPECT_EQ(z.error(), "No offset path was created.");
    std::vector<SegmentRecord> apart{src(Segment::line({1, 1}, {1, 1}), 1), src(Segment::line({5, 1}, {5, 1}), 2)};
    auto ap = offset::offset_subpath_records(apart, LineJoin::miter, 1, 1e-3);
    ASSERT_TRUE(ap.ok());
    EXPECT_TRUE(ap->empty());
    // A quad and its equal cubic give the same offset.
    auto q = offset::offset_segment(Segment::quad({0, 0}, {3, 3}, {6, 0}), 0.5, 1e-4);
    auto c = offset::offset_segment(Segment::cubic({0, 0}, {2, 2}, {4, 2}, {6, 0}), 0.5, 1e-4);
    ASSERT_EQ(q.size(), c.size());
    for (std::size_t i = 0; i < q.size(); ++i) EXPECT_NEAR(length(q[i].end() - c[i].end()), 0, 1e-9);
}

TEST(PathOffset, SquaresOfBothSides) {
    BezierPath sq = {M(0, 0), L(10, 0), L(10, 10), L(0, 10), Z()};
    auto out = kerf(sq, 1, LineJoin::miter, OffsetSide::outside);
    ASSERT_TRUE(out.ok()) << out.error();
    Rect b = bounding_box(*out);
    EXPECT_EQ(b, (Rect{-1, -1, 11, 11}));
    auto in = kerf(sq, 1, LineJoin::miter, OffsetSide::inside);
    ASSERT_TRUE(in.ok()) << in.error();
    EXPECT_EQ(describe(*in), "M1,1 L9,1 L9,9 L1,9 L1,1 ");
    // The hand rules follow the direction of travel (positive distance: left).
    auto right = kerf(sq, 1, LineJoin::miter, OffsetSide::right_hand_rule);
    ASSERT_TRUE(right.ok());
    EXPECT_EQ(bounding_box(*right), (Rect{1, 1, 9, 9}));
    // Zero distance: the elements merged, closes become lines.
    auto zero = kerf(sq, 0, LineJoin::miter);
    ASSERT_TRUE(zero.ok());
    EXPECT_EQ(describe(*zero), "M0,0 L10,0 L10,10 L0,10 L0,0 ");
    EXPECT_DOUBLE_EQ(offset::path_tolerance({M(-5, -5), L(-2, -1)}), 2e-10);
    EXPECT_DOUBLE_EQ(offset::path_tolerance({M(0, 0), L(1e-7, 1e-7)}), 2.220446049250313e-16);
}

TEST(PathOffset, RingHoleGoesInward) {
    BezierPath ring = rect_path(0, 0, 10, 10);
    BezierPath hole = {M(3, 3), L(3, 7), L(7, 7), L(7, 3), Z()};
    ring.insert(ring.end(), hole.begin(), hole.end());
    auto out = kerf(ring, 0.5, LineJoin::miter, OffsetSide::outside);
    ASSERT_TRUE(out.ok()) << out.error();
    auto subs = traversable::split_subpaths(*out);
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_EQ(bounding_box(subs[0]), (Rect{-0.5, -0.5, 10.5, 10.5}));
    EXPECT_EQ(bounding_box(subs[1]), (Rect{3.5, 3.5, 6.5, 6.5}));
}

TEST(PathOffset, OpenSubpathSides) {
    BezierPath line = {M(0, 0), L(10, 0)};
    auto r = kerf(line, 1, LineJoin::miter, OffsetSide::outside, OpenOffsetSide::right_hand_rule);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(describe(*r), "M0,1 L10,1 ");
    auto l = kerf(line, 1, LineJoin::miter, OffsetSide::outside, OpenOffsetSide::left_hand_rule);
    ASSERT_TRUE(l.ok());
    EXPECT_EQ(describe(*l), "M0,-1 L10,-1 ");
}

TEST(PreProcessing, ChecksAndFigureEight) {
    offset::pre_processing::SubpathItem two{{M(0, 0), L(1, 0), M(2, 2), L(3, 3)}, true, true};
    OffsetSettings s{1, LineJoin::miter, OffsetSide::outside, OpenOffsetSide::right_hand_rule};
    auto e = offset::pre_processing::prepare_subpath(two, true, s, true, true, 1e-3);
    ASSERT_FALSE(e.ok());
    EXPECT_EQ(e.error(), "Path contains more than one move-to command in offset pre-processing.");
    // Figure eight: the second lobe is turned so that both run the same way.
    std::vector<SegmentRecord> eight;
    Point pts[] = {{0, 0}, {4, 4}, {4, 0}, {0, 4}, {0, 0}};
    for (int i = 0; i < 4; ++i) eight.push_back(src(Segment::line(pts[i], pts[i + 1]), i + 1));
    auto fixed = offset::pre_processing::undo_loops(eight, 1e-3);
    ASSERT_TRUE(fixed.ok()) << fixed.error();
    BezierPath p = offset::records::records_to_path(*fixed, 1e-3);
    double signed_area = 0;
    // Both lobes now have the same orientation: the shoelace areas add up.
    for (std::size_t i = 1; i < p.size(); ++i) signed_area += cross(*p[i - 1].end(), *p[i].end());
    EXPECT_NEAR(std::fabs(signed_area / 2), 8, 1e-9);
    offset::pre_processing::SubpathItem fig{{M(0, 0), L(4, 4), L(4, 0), L(0, 4), Z()}, true, true};
    auto off = offset::pre_processing::prepare_subpath(fig, true, s, true, true, 1e-3);
    ASSERT_TRUE(off.ok()) << off.error();
}

TEST(CleanUp, ClearanceIsStrictAndFloored) {
    std::vector<SegmentRecord> source{src(Segment::line({0, 0}, {10, 0}), 1)};
    std::vector<std::vector<SegmentRecord>> pieces{{SegmentRecord::offset(Segment::line({0, 0.999}, {10, 0.999}), 1)},
                                                   {SegmentRecord::offset(Segment::line({0, 0.9989}, {10, 0.9989}), 1)}};
    // |d| - max(tol, 0.001) = 0.999: the first piece is kept, the second dropped.
    auto kept = offset::pre_processing::keep_clear_pieces(pieces, source, 1e-4, 1.0);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(describe(kept[0]), "M0,0.999 L10,0.999 ");
    std::vector<std::vector<SegmentRecord>> near{{SegmentRecord::offset(Segment::line({0, 0.5}, {10, 0.5}), 1)}};
    EXPECT_TRUE(offset::pre_processing::keep_clear_pieces(near, source, 1e-4, 1.0).empty());
    std::vector<std::vector<SegmentRecord>> joined{{SegmentRecord::join(Segment::line({0, 0.5}, {10, 0.5}), {1})}};
    EXPECT_EQ(offset::pre_processing::keep_clear_pieces(joined, source, 1e-4, 1.0).size(), 1u);
}

// A kept curve against a source segment that is not its own nor beside it:
// dropped where the two come nearer than the limit, kept where they stay
// clear of it, whatever the chords alone say. The distances come from fine
// polylines of both curves (within 0.0002 of them); pairs within 0.002 of
// the limit are not judged.
namespace {
Segment moved(const Segment& s, Point v) {
    Segment m = s;
    for (int i = 0; i < m.count(); ++i) m.p[i] = m.p[i] + v;
    return m;
}
}  // namespace

TEST(CleanUp, ClearanceOfOtherSourceSegmentsAgainstSampledDistance) {
    const double distance = 1.0, tol = 0.001, limit = distance - tol;
    auto kept = [&](const SegmentRecord& curve, const Segment& source) {
        return !offset::pre_processing::keep_clear_pieces({{curve}}, {src(source, 10)}, tol, distance).empty();
    };
    // A source curve bulging 3 units above its chord towards a line 3.5 and
    // 4.2 units above that chord: its chords are far apart, the curves 0.5
    // and 1.2.
    const Segment bulge = Segment::cubic({0, 0}, {3, 4}, {7, 4}, {10, 0});
    struct Case {
        const char* what;
        SegmentRecord curve;
        bool keep;
    } table[] = {
        {"line over the bulge, 0.5 away", SegmentRecord::offset(Segment::line({0, 3.5}, {10, 3.5}), 1), false},
        {"line over the bulge, 1.2 away", SegmentRecord::offset(Segment::line({0, 4.2}, {10, 4.2}), 1), true},
        {"join over the bulge, 0.5 away", SegmentRecord::join(Segment::line({0, 3.5}, {10, 3.5}), {3}), false},
        {"curve dipping to the bulge", SegmentRecord::offset(Segment::cubic({0, 6}, {3, 2}, {7, 2}, {10, 6}), 1), false},
    };
    for (const Case& c : table) EXPECT_EQ(kept(c.curve, bulge), c.keep) << c.what;

    // Random pairs of every kind moved apart to about the limit.
    std::mt19937 rng(2027);
    std::uniform_real_distribution<double> u(0, 10), target(limit - 0.02, limit + 0.02), turn(0, 2 * M_PI);
    auto random_segment = [&](int kind) {
        Point p[4];
        for (Point& q : p) q = {u(rng), u(rng)};
        return kind == 0 ? Segment::line(p[0], p[1])
               : kind == 1 ? Segment::quad(p[0], p[1], p[2])
                           : Segment::cubic(p[0], p[1], p[2], p[3]);
    };
    int judged[2] = {0, 0};
    for (int n = 0; n < 180; ++n) {
        const Segment source = random_segment(n % 3);
        const Segment start = random_segment((n / 3) % 3);
        const double want = target(rng), angle = turn(rng);
        const Point v{std::cos(angle), std::sin(angle)};
        const auto ps = fine_polyline(source);
        auto at = [&](double s) { return polyline_distance(ps, fine_polyline(moved(start, v * s))); };
        double lo = 0, hi = 1;
        while (at(hi) < want && hi < 1e3) hi *= 2;
        if (!(at(lo) < want)) continue;
        for (int k = 0; k < 24; ++k) ((at((lo + hi) / 2) < want) ? lo : hi) = (lo + hi) / 2;
        const Segment curve = moved(start, v * hi);
        const double d = at(hi);
        if (std::fabs(d - limit) < 0.002) continue;
        const bool keep = d > limit;
        ++judged[keep];
        EXPECT_EQ(kept(SegmentRecord::offset(curve, 1), source), keep) << "pair " << n << " at " << d;
        EXPECT_EQ(kept(SegmentRecord::join(curve, {4}), source), keep) << "joined pair " << n << " at " << d;
    }
    EXPECT_GT(judged[0], 40);
    EXPECT_GT(judged[1], 40);
}

// Offsets of glyph outlines and random closed paths stay at the offset
// distance from the source, and every offset contour of a closed subpath is
// closed.
TEST(OffsetProperties, GlyphsAndRandomPathsAtDistance) {
    std::vector<BezierPath> shapes;
    for (char ch : std::string("oeBS8&")) shapes.push_back(glyph_outline(dejavu(), (unsigned char)ch, 100));
    for (char ch : std::string("eS")) {
        BezierPath g = glyph_outline("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf", (unsigned char)ch, 100);
        if (!g.empty()) shapes.push_back(g);
    }
    std::mt19937 rng(77);
    for (int k = 0; k < 10; ++k) shapes.push_back(random_closed_path(rng, {0, 0}, 50, 5 + k));
    const double d = 0.8;
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        const BezierPath& shape = shapes[n];
        auto r = kerf(shape, d, LineJoin::round, OffsetSide::outside);
        ASSERT_TRUE(r.ok()) << n << ": " << r.error();
        ASSERT_FALSE(r->empty()) << n;
        auto flat = utils::segment_sequence(utils::flatten_to_segments(shape, 1e-4));
        for (const Segment& s : utils::segment_sequence(*r))
            for (double t : {0.0, 0.25, 0.5, 0.75}) {
                double dist = distance_to(flat, s.point_at(t));
                EXPECT_NEAR(dist, d, 0.01) << "shape " << n;
            }
        for (const BezierPath& sub : traversable::split_subpaths(*r)) {
            auto seq = utils::segment_sequence(sub);
            ASSERT_FALSE(seq.empty());
            EXPECT_LT(length(seq.front().start() - seq.back().end()), 2e-3) << "open contour in shape " << n;
        }
    }
}

// The offset's speed work must not move a single point: offsets of glyph
// outlines and random paths, at the scale of a cutting job and at several
// distances and joins, hashed bit for bit against the outputs the plain
// (unindexed) clearance and crossing searches gave. Three of them changed
// where contours that only a stub brought near the source were dropped whole
// (two random paths and the outside offset of a long contour now lie nearer
// Clipper's); the inside offsets of the long contours were far from it before
// and after. Four more changed where remnants of joins alone, left nearer
// their own sources than the distance, are no longer cut: one random path at
// 1.5 round (0.57 from Clipper's outline before, 0.42 after), three at 3
// miter (0.89 and 1.63 before, 0.02 and 0.11 after; the third a sliver of
// 0.008), the outside offsets of both long contours (5.4 and 4.6 before, 0.17
// and 0.78 after, the first's area from 7452 to 8009 against Clipper's 8080)
// and the inside ones, still far from Clipper's (22 and 58 before, 21 and 35
// after). No cut was lost in any of them. The outside offset of the second
// long contour changed once more where a remnant of joins is measured
// against the far ends of their sources too (its area from 8070 to 8985
// against Clipper's 8992). Three changed where cuts that were no cuts went:
// the large glyphs at 2.5 inside, whose $ kept the offset of a contour where
// the bowl round it was thinner than twice the kerf (0.77 from Clipper's
// outline before, 0.0008 after, with Clipper's area and contour count), and
// both offsets of the long contours, which kept slivers no longer than the
// kerf on their own (0.41 from Clipper's outline outside; up to 35 inside).
// Two changed where a round join after an offset that starts running
// backwards went about the joint instead of across it by a chord: two
// random paths at 1.5 round (0.42 and 0.05 from Clipper's outline before,
// 0.0003 and 0.0004 after, the first's lost cut back: area 773 to 787
// against Clipper's 787) and the outside offset of the first long contour
// (0.17 before, 0.0009 after, 4 contours to 2 against Clipper's 1).
// The looping cubics' hashes are those the loop search gave while it still
// searched every cubic whose legs run more than about 42 degrees off its
// chord; the outlines turning back, those given while every two consecutive
// segments of an outline were searched. The looping cubics cut inside
// changed once more where slivers and cuts across material already gone
// went: of five outlines whose cut changed, three came from 3.2, 3.9 and 9.7
// off Clipper's outline to under 0.0002, one lost a sliver of 0.016 where
// Clipper leaves nothing, one kept its farthest point.
namespace {
std::uint64_t fnv(std::uint64_t h, const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    return h;
}
std::uint64_t offset_hash(const std::vector<BezierPath>& shapes, double d, LineJoin j, OffsetSide side,
                          bool order_pieces, int& failures) {
    std::uint64_t h = 14695981039346656037ull;
    for (const BezierPath& shape : shapes) {
        graphical_path::GraphicalPath g(shape);
        OffsetSettings s{d, j, side, OpenOffsetSide::right_hand_rule};
        auto r = offset::offset_paths(g, s, true, order_pieces, std::max(g.tolerance(), 0.001));
        if (!r.ok()) {
            h = fnv(h, r.error().data(), r.error().size());
            ++failures;
            continue;
        }
        for (const PathElement& e : *r) {
            h = fnv(h, &e.kind, 1);
            int n = e.kind == PathElement::Close ? 0 : e.kind == PathElement::Quad ? 2 : e.kind == PathElement::Cubic ? 3 : 1;
            for (int k = 0; k < n; ++k) h = fnv(h, &e.p[k], sizeof(Point));
        }
        h = fnv(h, "|", 1);
    }
    return h;
}
// Every printable glyph of a font, laid out in rows as on a cutting job.
std::vector<BezierPath> glyph_rows(const char* font, double size, int count) {
    std::vector<BezierPath> out;
    for (int i = 0; int(out.size()) < count && i < 4 * count; ++i) {
        BezierPath g = glyph_outline(font, 33 + (i * 7) % 94, size, {double(i % 50) * size * 1.1, double(i / 50) * size * 1.4});
        if (!g.empty()) out.push_back(std::move(g));
    }
    return out;
}
}  // namespace

TEST(OffsetIdentity, GlyphsAndRandomPathsUnchanged) {
    const char* nimbus = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
    const std::vector<BezierPath> small = glyph_rows(nimbus, 40, 188);
    const std::vector<BezierPath> large = glyph_rows(dejavu(), 100, 94);
    std::vector<BezierPath> random;
    std::mt19937 rng(4545);
    for (int k = 0; k < 40; ++k) random.push_back(random_closed_path(rng, {double(k) * 7, 0}, 20, 4 + k % 13));
    // Contours long enough that their segment pairs are found by a sweep.
    std::vector<BezierPath> long_contours;
    for (int k = 0; k < 2; ++k) long_contours.push_back(random_closed_path(rng, {0, double(k) * 500}, 60, 150 + 100 * k));
    // Outlines of one or two cubics closed by a line: cubics that loop (their
    // inner points crossed over), and cubics whose legs run 30 to 60 degrees
    // off their chords (quarter arcs and flatter), bent as tight as the kerf.
    std::vector<BezierPath> looping;
    std::uniform_real_distribution<double> u01(0, 1);
    for (int k = 0; k < 48; ++k) {
        const Point at{double(k % 8) * 40, 600 + double(k / 8) * 40};
        const double a = u01(rng) * 2 * M_PI, len = 3 + u01(rng) * 20;
        auto turned = [&](Point q) {
            return at + Point{std::cos(a) * q.x - std::sin(a) * q.y, std::sin(a) * q.x + std::cos(a) * q.y} * len;
        };
        Point q[4] = {{0, 0}, {}, {}, {}};
        if (k % 2 == 0) {
            const double h = 0.3 + u01(rng) * 2;
            q[1] = {1 + u01(rng) * 2, h}, q[2] = {-u01(rng) * 2, h}, q[3] = {1, 0};
        } else {
            for (int i = 1; i < 4; ++i) {
                const double off = (u01(rng) < 0.5 ? -1 : 1) * (M_PI / 6 + u01(rng) * M_PI / 6), l = 0.1 + u01(rng);
                q[i] = q[i - 1] + Point{std::cos(off), std::sin(off)} * l;
            }
        }
        BezierPath p{PathElement::move(turned(q[0])), PathElement::cubic(turned(q[1]), turned(q[2]), turned(q[3]))};
        if (k % 4 >= 2) {
            // Back along a second cubic bowing the other way.
            const Point m = (q[0] + q[3]) * 0.5, n{-(q[3] - q[0]).y, (q[3] - q[0]).x};
            p.push_back(PathElement::cubic(turned(m + n * 0.6), turned(m + n * 0.6), turned(q[0] + n * 0.05)));
        }
        p.push_back(PathElement::close());
        looping.push_back(std::move(p));
    }
    // Outlines whose second segment turns back over their first and crosses
    // it (a loop between two segments that share their joint), closed by a
    // line.
    std::vector<BezierPath> turning_back;
    for (int k = 0; k < 24; ++k) {
        const Point at{double(k % 8) * 40, 900 + double(k / 8) * 40};
        const double a = u01(rng) * 2 * M_PI, len = 5 + u01(rng) * 20, h = (k % 2 ? -1 : 1) * (0.1 + u01(rng) * 0.2);
        auto turned = [&](Point q) {
            return at + Point{std::cos(a) * q.x - std::sin(a) * q.y, std::sin(a) * q.x + std::cos(a) * q.y} * len;
        };
        turning_back.push_back({PathElement::move(turned({0, 0})), PathElement::line(turned({1, 0})),
                                PathElement::cubic(turned({0.8, h}), turned({0.6, h / 2}), turned({0.4 + 0.2 * u01(rng), -h})),
                                PathElement::close()});
    }
    struct Case {
        const char* name;
        const std::vector<BezierPath>* shapes;
        double d;
        LineJoin join;
        OffsetSide side;
        bool order;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {"small glyphs, 0.4 round outside", &small, 0.4, LineJoin::round, OffsetSide::outside, true, 0x29f9206a154fb08ull},
        {"small glyphs, 0.25 miter inside", &small, 0.25, LineJoin::miter, OffsetSide::inside, false, 0x647e5bbc3a140434ull},
        {"large glyphs, 0.8 bevel outside", &large, 0.8, LineJoin::bevel, OffsetSide::outside, true, 0x3511e90acf131d3eull},
        {"large glyphs, 2.5 round inside", &large, 2.5, LineJoin::round, OffsetSide::inside, true, 0xa1d7c62239a3fbdfull},
        {"random paths, 1.5 round outside", &random, 1.5, LineJoin::round, OffsetSide::outside, true, 0xddfd67262bd86f23ull},
        {"random paths, 3 miter right hand", &random, 3, LineJoin::miter, OffsetSide::right_hand_rule, false, 0x90d3910adcbb956aull},
        {"long contours, 1.5 round outside", &long_contours, 1.5, LineJoin::round, OffsetSide::outside, true, 0xea8341d0656e9e79ull},
        {"long contours, 4 miter inside", &long_contours, 4, LineJoin::miter, OffsetSide::inside, false, 0x4acfe25456de7b7full},
        {"looping cubics, 0.4 round outside", &looping, 0.4, LineJoin::round, OffsetSide::outside, true, 0xbae667ee4323eaa0ull},
        {"looping cubics, 1.2 miter inside", &looping, 1.2, LineJoin::miter, OffsetSide::inside, false, 0x69873febde8a545dull},
        {"turning back, 0.4 round outside", &turning_back, 0.4, LineJoin::round, OffsetSide::outside, true, 0x30c241d0855b8f5full},
        {"turning back, 0.8 bevel inside", &turning_back, 0.8, LineJoin::bevel, OffsetSide::inside, false, 0x50c1ae3709800544ull},
    };
    for (const Case& c : cases) {
        int failures = 0;
        const std::uint64_t h = offset_hash(*c.shapes, c.d, c.join, c.side, c.order, failures);
        EXPECT_EQ(h, c.expected) << c.name << ": 0x" << std::hex << h;
        EXPECT_EQ(failures, 0) << c.name;
    }
}

// The subpaths of one path offset side by side, on threads of their own
// and in no particular order, give the path the serial walk gives.
TEST(OffsetIdentity, SubpathsOnThreadsAsOneAfterTheOther) {
    BezierPath text;
    for (const BezierPath& g : glyph_rows(dejavu(), 100, 94)) text.insert(text.end(), g.begin(), g.end());
    std::mt19937 rng(4546);
    for (int k = 0; k < 30; ++k) {
        BezierPath r = random_closed_path(rng, {double(k) * 9, -300}, 20, 4 + k % 13);
        text.insert(text.end(), r.begin(), r.end());
    }
    const offset::ForEachIndex threads = [](std::size_t count, const std::function<void(std::size_t)>& body) {
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> pool;
        for (int t = 0; t < 4; ++t)
            pool.emplace_back([&] {
                // From the last subpath down, so that the order differs too.
                for (std::size_t k; (k = next++) < count;) body(count - 1 - k);
            });
        for (auto& t : pool) t.join();
    };
    graphical_path::GraphicalPath g(text);
    for (LineJoin j : {LineJoin::round, LineJoin::miter}) {
        OffsetSettings s{0.6, j, OffsetSide::outside, OpenOffsetSide::right_hand_rule};
        const double tol = std::max(g.tolerance(), 0.001);
        auto serial = offset::offset_paths(g, s, true, true, tol);
        auto parallel = offset::offset_paths(g, s, true, true, tol, threads);
        ASSERT_TRUE(serial.ok()) << serial.error();
        ASSERT_TRUE(parallel.ok()) << parallel.error();
        EXPECT_GT(serial->size(), 1000u);
        EXPECT_TRUE(*serial == *parallel);
    }
}

// The box index answers what a look at every box answers: the boxes within
// the reach in x and y, ascending, with every box that is not finite; short
// lists, a grid over many, boxes far larger than most, and queries off the
// grid or with a reach that is not finite. Boxes a few times larger than
// most lie in the coarser grid, the largest in neither.
TEST(OffsetBoxIndex, SameBoxesAsLookingAtAll) {
    std::mt19937 rng(451);
    std::uniform_real_distribution<double> u(-100, 100), size(0, 4), pick(0, 1);
    for (int count : {0, 5, 47, 48, 300, 2000}) {
        std::vector<SegmentRecord> list;
        for (int k = 0; k < count; ++k) {
            Point a{u(rng), u(rng)};
            const double p = pick(rng);
            const double w = p < 0.03 ? 600 : p < 0.06 ? 150 : p < 0.12 ? 30 : size(rng);
            Segment s = pick(rng) < 0.5 ? Segment::line(a, a + Point{w, size(rng)})
                                        : Segment::cubic(a, a + Point{w, 0}, a + Point{0, w}, a + Point{size(rng), size(rng)});
            if (pick(rng) < 0.01) s.p[1].x = NAN;
            list.push_back(SegmentRecord::offset(s, std::uint64_t(k)));
        }
        const offset::records::BoxIndex index(list);
        std::vector<std::uint32_t> got;
        for (int q = 0; q < 200; ++q) {
            Point a{u(rng) * 1.3, u(rng) * 1.3};
            const offset::records::SegmentBox box =
                offset::records::segment_box(Segment::line(a, a + Point{size(rng), size(rng)}));
            const double reach = q == 0 ? INFINITY : q % 3 == 0 ? 0 : size(rng);
            index.near(box, reach, got);
            std::vector<std::uint32_t> want;
            for (std::uint32_t k = 0; k < list.size(); ++k) {
                const auto& b = index.box(k);
                if (!b.finite || !std::isfinite(reach) ||
                    !(b.r.x1 < box.r.x0 - reach || b.r.x0 > box.r.x1 + reach || b.r.y0 > box.r.y1 + reach ||
                      box.r.y0 > b.r.y1 + reach))
                    want.push_back(k);
            }
            ASSERT_EQ(got, want) << count << " boxes, query " << q;
        }
    }
}

// The candidate pairs of a sweep over boxes, within one list and between
// two: every pair whose boxes come within the reach (or with a box that is
// not finite), and only such pairs, ascending and each once, as the pairwise
// tests that take them in order expect.
TEST(OffsetBoxIndex, NearPairsInOrderAsLookingAtAll) {
    std::mt19937 rng(452);
    std::uniform_real_distribution<double> u(-50, 50), size(0, 6), pick(0, 1);
    auto boxes = [&](int count) {
        std::vector<Rect> r;
        for (int k = 0; k < count; ++k) {
            const double x = u(rng), y = u(rng), w = pick(rng) < 0.05 ? 80 : size(rng);
            r.push_back(pick(rng) < 0.02 ? Rect{NAN, NAN, NAN, NAN} : Rect{x, y, x + w, y + size(rng)});
        }
        return r;
    };
    auto near = [](const Rect& a, const Rect& b, double reach) {
        const bool finite = std::isfinite(a.x0) && std::isfinite(b.x0);
        return !finite || !(a.x0 > b.x1 + reach || b.x0 > a.x1 + reach || a.y0 > b.y1 + reach || b.y0 > a.y1 + reach);
    };
    using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    for (int count : {0, 1, 40, 700}) {
        const double reach = size(rng) * 0.2;
        const std::vector<Rect> first = boxes(count), second = boxes(count / 2 + 3);
        Pairs within, between;
        for (std::uint32_t i = 0; i < first.size(); ++i) {
            for (std::uint32_t j = 0; j < first.size(); ++j)
                if (i != j && near(first[i], first[j], reach)) within.emplace_back(i, j);
            for (std::uint32_t j = 0; j < second.size(); ++j)
                if (near(first[i], second[j], reach)) between.emplace_back(i, j);
        }
        EXPECT_EQ(offset::records::x_near_pairs(first, reach), within) << count << " boxes";
        EXPECT_EQ(offset::records::x_near_pairs(first, second, reach), between) << count << " boxes";
    }
}

// A subpath of two segments: its one pair of segments is both the
// consecutive pair and the first and last, so both its joints are left out
// of the crossings (a joint taken for a crossing made every such offset fail).
// A line there and back encloses nothing: it is offset, but its ends have no
// outside to keep a distance on.
TEST(OffsetProperties, SubpathsOfTwoSegments) {
    struct Case {
        const char* name;
        BezierPath path;
        bool at_distance;
    };
    const Case cases[] = {
        {"open V", {M(10, 10), L(50, 50), L(90, 10)}, true},
        {"open V, slanted", {M(113.87, 59.91), L(88.23, 84.82), L(131.45, 77.47)}, true},
        {"leaf of two curves", {M(10, 50), C(30, 80, 70, 80, 90, 50), C(70, 20, 30, 20, 10, 50), Z()}, true},
        {"open arc and line", {M(0, 0), C(10, 20, 30, 20, 40, 0), L(60, 30)}, true},
        {"line there and back", {M(10, 10), L(20, 20), Z()}, false},
    };
    const double d = 0.8;
    for (const Case& c : cases)
        for (LineJoin j : {LineJoin::round, LineJoin::miter, LineJoin::bevel})
            for (OpenOffsetSide open : {OpenOffsetSide::right_hand_rule, OpenOffsetSide::left_hand_rule}) {
                auto r = kerf(c.path, d, j, OffsetSide::outside, open);
                ASSERT_TRUE(r.ok()) << c.name << ": " << r.error();
                ASSERT_FALSE(r->empty()) << c.name;
                if (!c.at_distance) continue;
                auto flat = utils::segment_sequence(utils::flatten_to_segments(c.path, 1e-4));
                for (const Segment& s : utils::segment_sequence(*r))
                    for (double t : {0.0, 0.5}) {
                        // Miter corners reach farther than the kerf; every
                        // point still keeps at least the kerf's distance.
                        const double dist = distance_to(flat, s.point_at(t));
                        if (j == LineJoin::round)
                            EXPECT_NEAR(dist, d, 0.01) << c.name;
                        else
                            EXPECT_GT(dist, d - 0.01) << c.name;
                    }
            }
}

// Outlines that turn straight back (a line drawn there and back, a needle's
// tip): the miter of such a corner would reach off to infinity and send the
// laser far off the part; every join keeps the cut within two kerfs of it.
TEST(OffsetJoints, CornersThatTurnStraightBackStayNearTheOutline) {
    struct Case {
        std::string name;
        BezierPath path;
    };
    std::vector<Case> cases;
    for (int deg = 0; deg < 360; deg += 15) {
        const double a = deg * M_PI / 180, len = 7 + deg % 11;
        const Point p{10.3, 10.7}, q{10.3 + len * std::cos(a), 10.7 + len * std::sin(a)};
        cases.push_back({"there and back at " + std::to_string(deg), {M(p.x, p.y), L(q.x, q.y), Z()}});
        cases.push_back({"open there and back at " + std::to_string(deg),
                         {M(p.x, p.y), L(q.x, q.y), L(p.x, p.y)}});
    }
    cases.push_back({"needle", {M(10, 10), L(20, 20), L(10.0000000001, 10), Z()}});
    cases.push_back({"needle in a square", {M(0, 0), L(30, 0), L(30, 30), L(15, 30), L(15, 5), L(15, 30), L(0, 30), Z()}});
    const double d = 0.8;
    for (const Case& c : cases)
        for (LineJoin j : {LineJoin::round, LineJoin::miter, LineJoin::bevel})
            for (OffsetSide side : {OffsetSide::outside, OffsetSide::inside}) {
                auto r = kerf(c.path, d, j, side);
                if (!r.ok()) {  // a part with no inside may have no inside offset
                    EXPECT_EQ(side, OffsetSide::inside) << c.name << " join " << int(j) << ": " << r.error();
                    continue;
                }
                const Rect src = bounding_box(c.path), got = bounding_box(*r);
                if (r->empty()) continue;
                EXPECT_GE(got.x0, src.x0 - 2 * d) << c.name << " join " << int(j) << " side " << int(side);
                EXPECT_GE(got.y0, src.y0 - 2 * d) << c.name << " join " << int(j) << " side " << int(side);
                EXPECT_LE(got.x1, src.x1 + 2 * d) << c.name << " join " << int(j) << " side " << int(side);
                EXPECT_LE(got.y1, src.y1 + 2 * d) << c.name << " join " << int(j) << " side " << int(side);
            }
}

// Whether a closed contour of a cut is no cut, as the clean-up decides it
// (the enclosed area of the curves sampled sixteen times each, against the
// tolerance times the sampled length), for contours whose chords alone
// enclose much more or much less than their curves: a curve that bulges
// over the chords and a triangle of chords whose area the curve's bulge
// cancels, lenses of two curves bulging the same way by nearly the same
// height, there and back along a line, plain squares and random contours of
// lines, quads and cubics. A quick answer from the chords that leaves out
// the curves' bulges calls the cancelled triangle a cut.
TEST(OffsetCleanUp, NoCutAgreesWithTheSampledArea) {
    const double tol = 1e-3;
    auto sampled = [&](const std::vector<Segment>& seq) {
        double hull = 0;
        for (const Segment& g : seq)
            for (int k = 1; k < g.count(); ++k) hull += length(g.p[k] - g.p[k - 1]);
        if (!(hull > 2 * tol)) return true;
        if (dist2(seq.front().start(), seq.back().end()) > 4 * tol * tol) return false;
        double twice_area = 0, run = 0;
        for (const Segment& g : seq) {
            const int n = g.kind == Segment::Line ? 1 : 16;
            Point prev = g.start();
            for (int k = 1; k <= n; ++k) {
                const Point q = k == n ? g.end() : g.point_at(double(k) / n);
                twice_area += cross(prev, q), run += length(q - prev);
                prev = q;
            }
        }
        twice_area += cross(seq.back().end(), seq.front().start());
        return std::fabs(twice_area) <= tol * run;
    };
    auto twice_sampled_area_under = [](const Segment& g) {
        double a = 0;
        Point prev = g.start();
        for (int k = 1; k <= 16; ++k) {
            const Point q = k == 16 ? g.end() : g.point_at(k / 16.0);
            a += cross(prev, q);
            prev = q;
        }
        return a + cross(g.end(), g.start());
    };
    struct Case {
        std::string name;
        std::vector<Segment> seq;
        bool no_cut;
    };
    std::vector<Case> cases;
    for (double h : {0.5, 1.0, 3.0}) {
        // The cubic from (0,0) to (10,0) encloses with its chord what the
        // triangle over the chord encloses, the other way round.
        const Segment c = Segment::cubic({0, 0}, {10.0 / 3, h}, {20.0 / 3, h}, {10, 0});
        const double apex = -twice_sampled_area_under(c) / 10;
        cases.push_back({"cancelled triangle " + std::to_string(h),
                         {c, Segment::line({10, 0}, {5, apex}), Segment::line({5, apex}, {0, 0})}, true});
        cases.push_back({"triangle under a bulge " + std::to_string(h),
                         {c, Segment::line({10, 0}, {5, -apex}), Segment::line({5, -apex}, {0, 0})}, false});
        for (double gap : {0.0, 1e-5, 1e-3, 0.01, 0.1}) {
            const Segment back = Segment::cubic({10, 0}, {20.0 / 3, h - gap}, {10.0 / 3, h - gap}, {0, 0});
            cases.push_back({"lens " + std::to_string(h) + " " + std::to_string(gap), {c, back}, gap <= 1e-3});
        }
        const Segment q = Segment::quad({0, 0}, {5, h}, {10, 0});
        cases.push_back({"quad there and back " + std::to_string(h), {q, Segment::quad({10, 0}, {5, h}, {0, 0})}, true});
    }
    cases.push_back({"line there and back", {Segment::line({0, 0}, {7, 3}), Segment::line({7, 3}, {0, 0})}, true});
    cases.push_back({"square",
                     {Segment::line({0, 0}, {4, 0}), Segment::line({4, 0}, {4, 4}), Segment::line({4, 4}, {0, 4}),
                      Segment::line({0, 4}, {0, 0})},
                     false});
    cases.push_back({"round square",
                     {Segment::cubic({0, 0}, {1, -1}, {3, -1}, {4, 0}), Segment::cubic({4, 0}, {5, 1}, {5, 3}, {4, 4}),
                      Segment::cubic({4, 4}, {3, 5}, {1, 5}, {0, 4}), Segment::cubic({0, 4}, {-1, 3}, {-1, 1}, {0, 0})},
                     false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sampled(c.seq), c.no_cut);
        EXPECT_EQ(offset::pre_processing::no_cut(c.seq, tol, true), c.no_cut);
    }
    // Random closed contours, some of them squeezed flat onto a line, so
    // that both answers come up.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-5, 5);
    int flat = 0;
    for (int n = 0; n < 3000; ++n) {
        const int count = 2 + n % 5;
        const double squeeze = n % 3 == 0 ? 0 : n % 3 == 1 ? 1e-4 : 1;
        auto pt = [&] { return Point{u(rng), u(rng) * squeeze}; };
        std::vector<Point> ends;
        for (int k = 0; k < count; ++k) ends.push_back(pt());
        std::vector<Segment> seq;
        for (int k = 0; k < count; ++k) {
            const Point a = ends[k], b = ends[(k + 1) % count];
            switch ((n + k) % 3) {
            case 0: seq.push_back(Segment::line(a, b)); break;
            case 1: seq.push_back(Segment::quad(a, pt(), b)); break;
            default: seq.push_back(Segment::cubic(a, pt(), pt(), b));
            }
        }
        const bool want = sampled(seq);
        flat += want;
        ASSERT_EQ(offset::pre_processing::no_cut(seq, tol, true), want) << n;
    }
    EXPECT_GT(flat, 300);
    EXPECT_LT(flat, 2700);
}
