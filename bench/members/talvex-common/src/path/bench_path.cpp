// Path geometry against its references, the same input and the same work on
// both sides:
//  - kerf offset of glyph outlines (coordinates in plotter units) against
//    Clipper's offset of the same outlines. Ours offsets the curves at the
//    tolerance the print generator uses and flattens the result as the print
//    file writer does (kFlatten); Clipper gets the outlines flattened by the
//    same flattening at the same tolerance, with that arc tolerance, the
//    flattening timed with it. Neither side orders the result;
//  - the same kerf offset of one long contour (a traced outline) of a growing
//    number of lines and curves, against Clipper on the same terms;
//  - curve intersection of random cubic pairs against lib2geom;
//  - erasing stroked paths by white fills against Clipper's difference, both
//    ending and starting at the same flattening;
//  - growth of the vector ordering ("optimize") with the number of glyph
//    outlines of a cutting job, beside keeping the order ("off") of the same
//    paths, which is linear: the two should grow alike.
// The sides alternate (random interleaving, 5 repetitions by default); the
// summary gives min and median of each side and the ratios.
#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <2geom/bezier-curve.h>

#include <memory>
#include <random>

#include "members/talvex-common/src/path/curves/curve_intersections.h"
#include "members/talvex-common/src/path/curves/offset/offset.h"
#include "members/talvex-common/src/path/graphical_path/drawing.h"
#include "members/talvex-common/src/path/curves/utils.h"
#include "members/talvex-common/src/path/vector_sort.h"
#include "tests/members/talvex-common/src/path/test_support.h"

using namespace path;

namespace {

constexpr double kKerf = 0.4;
// The print generator's offset tolerance (its floor) and the print file
// writer's flattening tolerance, in plotter units.
constexpr double kTol = 0.001;
constexpr double kFlatten = 0.5;

std::size_t point_count(const BezierPath& flat) { return flat.size(); }
std::size_t point_count(const ClipperLib::Paths& polys) {
    std::size_t n = 0;
    for (const auto& p : polys) n += p.size();
    return n;
}

const std::vector<BezierPath>& glyphs(int count) {
    static std::map<int, std::vector<BezierPath>> cache;
    auto& v = cache[count];
    if (!v.empty()) return v;
    const char* font = "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf";
    std::map<unsigned long, BezierPath> shapes;
    for (unsigned long ch = 33; ch < 127; ++ch) shapes[ch] = pt::glyph_outline(font, ch, 40);
    for (int i = 0; v.size() < std::size_t(count); ++i) {
        unsigned long ch = 33 + (i * 7) % 94;
        Point o{double(i % 50) * 45, double(i / 50) * 55};
        BezierPath p = shapes[ch];
        for (PathElement& e : p) {
            int n = e.kind == PathElement::Close ? 0 : e.kind == PathElement::Cubic ? 3 : e.kind == PathElement::Quad ? 2 : 1;
            for (int k = 0; k < n; ++k) e.p[k] = e.p[k] + o;
        }
        if (!p.empty()) v.push_back(std::move(p));
    }
    return v;
}

void KerfOffset(benchmark::State& st) {
    const auto& in = glyphs(int(st.range(0)));
    std::size_t cubics = 0;
    for (auto& p : in)
        for (auto& e : p) cubics += e.kind == PathElement::Cubic;
    std::size_t points = 0;
    for (auto _ : st) {
        std::vector<BezierPath> out;
        out.reserve(in.size());
        points = 0;
        for (const BezierPath& p : in) {
            graphical_path::GraphicalPath g(p);
            offset::OffsetSettings s{kKerf, offset::LineJoin::round, offset::OffsetSide::outside,
                                     offset::OpenOffsetSide::right_hand_rule};
            auto r = offset::offset_paths(g, s, true, true, std::max(g.tolerance(), kTol));
            if (!r.ok()) {
                st.SkipWithError(r.error().c_str());
                return;
            }
            out.push_back(utils::flatten_to_segments(*r, kFlatten));
            points += point_count(out.back());
        }
        benchmark::DoNotOptimize(out);
    }
    st.counters["cubics"] = double(cubics);
    st.counters["points_out"] = double(points);
}

// Clipper's offset of the glyphs flattened at `tol`, its arcs drawn to `tol`.
void clipper_kerf_offset(benchmark::State& st, double tol) {
    const auto& in = glyphs(int(st.range(0)));
    std::size_t points_in = 0, points = 0;
    for (auto _ : st) {
        std::vector<ClipperLib::Paths> out;
        points_in = points = 0;
        for (const BezierPath& g : in) {
            const ClipperLib::Paths p = pt::to_polygons(g, tol);
            points_in += point_count(p);
            ClipperLib::ClipperOffset co(2.0, tol * pt::kClipperScale);
            co.AddPaths(p, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
            ClipperLib::Paths sol;
            co.Execute(sol, kKerf * pt::kClipperScale);
            points += point_count(sol);
            out.push_back(std::move(sol));
        }
        benchmark::DoNotOptimize(out);
    }
    st.counters["points_in"] = double(points_in);
    st.counters["points_out"] = double(points);
}

void ClipperKerfOffset(benchmark::State& st) { clipper_kerf_offset(st, kFlatten); }

// Clipper held to the accuracy that our offset keeps before its result is
// flattened (the print generator's offset tolerance): the same outlines
// flattened at it, the arcs drawn to it.
void ClipperKerfOffsetAtOffsetAccuracy(benchmark::State& st) { clipper_kerf_offset(st, kTol); }

// One closed contour of `n` lines, quads and cubics around a circle whose
// size grows with n, so that the segments keep their size.
const BezierPath& long_contour(int n) {
    static std::map<int, BezierPath> cache;
    auto& p = cache[n];
    if (p.empty()) {
        std::mt19937 rng(45);
        p = pt::random_closed_path(rng, {0, 0}, 0.5 * n, n);
    }
    return p;
}

void KerfOffsetLongContour(benchmark::State& st) {
    const BezierPath& in = long_contour(int(st.range(0)));
    std::size_t points = 0;
    for (auto _ : st) {
        graphical_path::GraphicalPath g(in);
        offset::OffsetSettings s{kKerf, offset::LineJoin::round, offset::OffsetSide::outside,
                                 offset::OpenOffsetSide::right_hand_rule};
        auto r = offset::offset_paths(g, s, true, true, std::max(g.tolerance(), kTol));
        if (!r.ok()) {
            st.SkipWithError(r.error().c_str());
            return;
        }
        BezierPath out = utils::flatten_to_segments(*r, kFlatten);
        points = point_count(out);
        benchmark::DoNotOptimize(out);
    }
    st.counters["points_out"] = double(points);
}

void ClipperKerfOffsetLongContour(benchmark::State& st) {
    const BezierPath& in = long_contour(int(st.range(0)));
    std::size_t points = 0;
    for (auto _ : st) {
        const ClipperLib::Paths p = pt::to_polygons(in, kFlatten);
        ClipperLib::ClipperOffset co(2.0, kFlatten * pt::kClipperScale);
        co.AddPaths(p, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        ClipperLib::Paths sol;
        co.Execute(sol, kKerf * pt::kClipperScale);
        points = point_count(sol);
        benchmark::DoNotOptimize(sol);
    }
    st.counters["points_out"] = double(points);
}

std::vector<std::pair<Segment, Segment>> cubic_pairs(std::size_t n) {
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(0, 100);
    auto c = [&]() { return Segment::cubic({u(rng), u(rng)}, {u(rng), u(rng)}, {u(rng), u(rng)}, {u(rng), u(rng)}); };
    std::vector<std::pair<Segment, Segment>> v;
    for (std::size_t i = 0; i < n; ++i) v.emplace_back(c(), c());
    return v;
}

void CurveIntersection(benchmark::State& st) {
    auto pairs = cubic_pairs(std::size_t(st.range(0)));
    for (auto _ : st) {
        std::size_t found = 0;
        for (auto& [a, b] : pairs) {
            auto r = curve_intersections::intersect_curves(a, b, 15, 1e-6);
            found += r.ok() ? r->count : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

void Lib2geomIntersection(benchmark::State& st) {
    auto pairs = cubic_pairs(std::size_t(st.range(0)));
    std::vector<std::pair<std::unique_ptr<Geom::BezierCurve>, std::unique_ptr<Geom::BezierCurve>>> g;
    auto conv = [](const Segment& s) {
        std::vector<Geom::Point> v;
        for (int i = 0; i < 4; ++i) v.emplace_back(s.p[i].x, s.p[i].y);
        return std::unique_ptr<Geom::BezierCurve>(Geom::BezierCurve::create(v));
    };
    for (auto& [a, b] : pairs) g.emplace_back(conv(a), conv(b));
    for (auto _ : st) {
        std::size_t found = 0;
        for (auto& [a, b] : g) found += a->intersect(*b, 1e-6).size();
        benchmark::DoNotOptimize(found);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}

// 500 stroked paths (open polylines of curves) and 200 white discs over them.
struct EraseInput {
    std::vector<BezierPath> strokes, fills;
};
const EraseInput& erase_input() {
    static EraseInput in;
    if (!in.strokes.empty()) return in;
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1000);
    for (int i = 0; i < 500; ++i) in.strokes.push_back(pt::random_closed_path(rng, {u(rng), u(rng)}, 30, 8));
    for (int i = 0; i < 200; ++i) in.fills.push_back(pt::random_closed_path(rng, {u(rng), u(rng)}, 40, 6));
    return in;
}

void EraseByWhiteFills(benchmark::State& st) {
    const auto& in = erase_input();
    std::size_t points = 0;
    for (auto _ : st) {
        std::vector<graphical_path::GraphicalPath> paths;
        for (const auto& s : in.strokes) paths.emplace_back(s);
        for (const auto& f : in.fills)
            if (auto r = graphical_path::cut_region_from_paths(paths, f); !r.ok()) st.SkipWithError(r.error().c_str());
        std::vector<BezierPath> flat;
        points = 0;
        for (const auto& g : paths) {
            flat.push_back(utils::flatten_to_segments(g.elements(), kFlatten));
            points += point_count(flat.back());
        }
        benchmark::DoNotOptimize(flat);
    }
    st.counters["points_out"] = double(points);
}

void ClipperEraseByWhiteFills(benchmark::State& st) {
    const auto& in = erase_input();
    std::size_t points = 0;
    for (auto _ : st) {
        std::vector<ClipperLib::Paths> paths, fills;
        for (const auto& s : in.strokes) paths.push_back(pt::to_polygons(s, kFlatten));
        for (const auto& f : in.fills) fills.push_back(pt::to_polygons(f, kFlatten));
        for (const auto& f : fills)
            for (auto& p : paths) {
                ClipperLib::Clipper c;
                c.AddPaths(p, ClipperLib::ptSubject, true);
                c.AddPaths(f, ClipperLib::ptClip, true);
                ClipperLib::Paths sol;
                c.Execute(ClipperLib::ctDifference, sol, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
                p = std::move(sol);
            }
        points = 0;
        for (const auto& p : paths) points += point_count(p);
        benchmark::DoNotOptimize(paths);
    }
    st.counters["points_out"] = double(points);
}

}  // namespace

void VectorSortOptimize(benchmark::State& st) {
    const auto& in = glyphs(int(st.range(0)));
    for (auto _ : st) {
        auto r = vector_sort::sort_paths(in, vector_sort::VectorSorting::optimize);
        if (!r.ok()) st.SkipWithError("ordering failed");
        benchmark::DoNotOptimize(r);
    }
}

void VectorSortOff(benchmark::State& st) {
    const auto& in = glyphs(int(st.range(0)));
    for (auto _ : st) {
        auto r = vector_sort::sort_paths(in, vector_sort::VectorSorting::off);
        benchmark::DoNotOptimize(r);
    }
}

void fair(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    addMinimum(b);
}

BENCHMARK(KerfOffset)->Arg(94)->Arg(375)->Arg(1500)->Apply(fair);
BENCHMARK(ClipperKerfOffset)->Arg(94)->Arg(375)->Arg(1500)->Apply(fair);
BENCHMARK(ClipperKerfOffsetAtOffsetAccuracy)->Arg(94)->Arg(375)->Arg(1500)->Apply(fair);
BENCHMARK(KerfOffsetLongContour)->Arg(100)->Arg(400)->Arg(1600)->Apply(fair);
BENCHMARK(ClipperKerfOffsetLongContour)->Arg(100)->Arg(400)->Arg(1600)->Apply(fair);
BENCHMARK(CurveIntersection)->Arg(1000000)->Apply(fair);
BENCHMARK(Lib2geomIntersection)->Arg(1000000)->Apply(fair);
BENCHMARK(EraseByWhiteFills)->Apply(fair);
BENCHMARK(VectorSortOptimize)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Apply(fair);
BENCHMARK(VectorSortOff)->Arg(1000)->Arg(10000)->Arg(30000)->Arg(100000)->Apply(fair);
BENCHMARK(ClipperEraseByWhiteFills)->Apply(fair);

int main(int argc, char** argv) {
    RatioReporter reporter({{"kerf offset (arg: glyphs)", "KerfOffset", "ClipperKerfOffset"},
                            {"kerf offset, Clipper at the offset's accuracy (arg: glyphs)", "KerfOffset",
                             "ClipperKerfOffsetAtOffsetAccuracy"},
                            {"kerf offset of one contour (arg: segments)", "KerfOffsetLongContour",
                             "ClipperKerfOffsetLongContour"},
                            {"curve intersection", "CurveIntersection", "Lib2geomIntersection"},
                            {"erase by white fills", "EraseByWhiteFills", "ClipperEraseByWhiteFills"},
                            {"vector ordering optimize : off (arg: glyphs)", "VectorSortOptimize", "VectorSortOff"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
