// The nearest-end travel order of many paths (the order of hatch lines, of
// cuts with their travel optimised) against the plain rule written out here:
// from the current point, the path with the nearest end among those left,
// searched in list order, a later one winning only when nearer by more than
// the tolerance; reversed when its end is the nearer. The order found must be
// the plain rule's to the last path and direction: print files are compared
// byte for byte between versions.
#include "common/utilities/common/mathutil.h"
#include "common/utilities/point/pointcomparison.h"
#include "common/utilities/vector/qpainterpathtools.h"

#include <QFile>
#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using PT = QPainterPathTools;

QPointF startOf(const QPainterPath &p, bool reversed)
{
    if (p.isEmpty())
        return QPointF(0, 0);
    const QPainterPath::Element e = p.elementAt(reversed ? p.elementCount() - 1 : 0);
    return QPointF(e.x, e.y);
}

// The plain rule, quadratic: the oracle.
std::vector<PT::PathChunk> plainOrder(const std::vector<PT::PathChunk> &chunks, QPointF position)
{
    struct Entry {
        const PT::PathChunk *chunk;
        bool reversed = false;
    };
    std::vector<Entry> list;
    for (const PT::PathChunk &c : chunks)
        list.push_back({&c});
    for (size_t a = 0; a < list.size(); ++a) {
        if (list[a].chunk->outline.isEmpty())
            continue;
        size_t winner = a;
        double bestDistance = std::numeric_limits<double>::infinity();
        bool bestReverse = false;
        for (size_t j = a; j < list.size(); ++j) {
            if (list[j].chunk->outline.isEmpty())
                continue;
            const double dS = PointComparison::distanceSquared(position, startOf(list[j].chunk->path, list[j].reversed));
            const double dE = PointComparison::distanceSquared(position, startOf(list[j].chunk->path, !list[j].reversed));
            const double m = std::min(dS, dE);
            if (MathUtil::fuzzyLess(m, bestDistance)) {
                bestDistance = m;
                bestReverse = MathUtil::fuzzyLess(dE, dS);
                winner = j;
            }
        }
        if (bestReverse)
            list[winner].reversed = !list[winner].reversed;
        std::swap(list[winner], list[a]);
        position = startOf(list[a].chunk->path, !list[a].reversed);
    }
    std::vector<PT::PathChunk> out;
    for (const Entry &e : list)
        if (!e.chunk->path.isEmpty())
            out.push_back({e.chunk->outline, e.reversed ? e.chunk->path.toReversed() : e.chunk->path});
    return out;
}

QPainterPath polyline(const std::vector<QPointF> &points)
{
    QPainterPath p;
    p.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        p.lineTo(points[i]);
    return p;
}

// Where the two orders part, or "" when they are the same.
std::string firstDifference(const std::vector<PT::PathChunk> &got, const std::vector<PT::PathChunk> &expected)
{
    if (got.size() != expected.size())
        return "sizes " + std::to_string(got.size()) + " and " + std::to_string(expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].path != expected[i].path || got[i].outline != expected[i].outline)
            return "at " + std::to_string(i) + " of " + std::to_string(got.size());
    return std::string();
}

// The hatch of a grid of shapes, as the hatch patterns give it: per shape its
// outline and one zigzag of its scan lines; each pass again after the first.
std::vector<PT::PathChunk> hatchedGrid(int columns, int rows, int passes, double pitch, double lineStep)
{
    std::vector<PT::PathChunk> once;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QRectF box(c * pitch, r * pitch, pitch * 0.7, pitch * 0.5);
            QPainterPath outline;
            outline.addEllipse(box);
            std::vector<QPointF> zigzag;
            int k = 0;
            for (double y = box.top() + lineStep / 2; y < box.bottom(); y += lineStep, ++k) {
                const double half = box.width() / 2 * std::sqrt(std::max(0.0, 1 - std::pow((y - box.center().y()) / (box.height() / 2), 2)));
                const QPointF left(box.center().x() - half, y), right(box.center().x() + half, y);
                zigzag.push_back(k % 2 ? right : left);
                zigzag.push_back(k % 2 ? left : right);
            }
            once.push_back({outline, zigzag.empty() ? QPainterPath() : polyline(zigzag)});
        }
    std::vector<PT::PathChunk> all;
    for (int p = 0; p < passes; ++p)
        all.insert(all.end(), once.begin(), once.end());
    return all;
}

// Segments at random, on a coarse grid (many equal distances) or not, some
// of them a hair apart (within and just beyond the tolerance of the
// comparison), a few with no outline (kept in place) or no path.
std::vector<PT::PathChunk> randomChunks(unsigned seed, int count, bool onGrid)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    std::uniform_int_distribution<int> cell(0, 40);
    std::uniform_int_distribution<int> kind(0, 19);
    const auto point = [&] { return onGrid ? QPointF(cell(random) * 25.0, cell(random) * 25.0) : QPointF(coordinate(random), coordinate(random)); };
    std::vector<PT::PathChunk> chunks;
    for (int i = 0; i < count; ++i) {
        const QPointF a = point();
        QPointF b = point();
        const int k = kind(random);
        if (k == 0 && !chunks.empty()) {
            // A hair from an end already there: 2e-6 .. 2e-3 apart.
            const QPointF there = startOf(chunks.back().path, false);
            b = there + QPointF(std::pow(10.0, -(3 + int(random() % 4))) * 2, 0);
        }
        const QPainterPath path = polyline({a, (a + b) / 2, b});
        if (k == 1)
            chunks.push_back({QPainterPath(), path});
        else if (k == 2)
            chunks.push_back({path, QPainterPath()});
        else
            chunks.push_back({path, path});
    }
    return chunks;
}

// A recording of what a drawing paints: each subpath of each path, mapped.
class PathRecorder : public QPaintEngine
{
public:
    PathRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
    }
    void drawPath(const QPainterPath &path) override
    {
        for (const QPolygonF &polygon : m_transform.map(path).toSubpathPolygons())
            if (polygon.size() > 1)
                paths.push_back(polyline(std::vector<QPointF>(polygon.begin(), polygon.end())));
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        if (count > 1)
            paths.push_back(m_transform.map(polyline(std::vector<QPointF>(points, points + count))));
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }
    std::vector<QPainterPath> paths;

private:
    QTransform m_transform;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    mutable PathRecorder engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * devicePixelRatioFScale();
        default:
            return 1;
        }
    }
};

// The paths of a real drawing (clip art of the repro folder), each as a
// chunk, `passes` times.
std::vector<PT::PathChunk> drawingChunks(const QString &file, int passes)
{
    QSvgRenderer renderer(file);
    RecordingDevice device;
    {
        QPainter painter(&device);
        renderer.render(&painter, QRectF(0, 0, 1000, 1000));
    }
    std::vector<PT::PathChunk> chunks;
    for (int p = 0; p < passes; ++p)
        for (const QPainterPath &path : device.engine.paths)
            chunks.push_back({path, path});
    return chunks;
}

QString drawing(const char *name)
{
    return qEnvironmentVariable("TALVEX_SOURCE_DIR") + QStringLiteral("/tests/common/utilities/vector/drawings/")
           + QLatin1String(name);
}

struct OrderCase {
    std::string name;
    std::function<std::vector<PT::PathChunk>()> make;
    QPointF start;
};

void PrintTo(const OrderCase &c, std::ostream *os)
{
    *os << c.name;
}

class NearestEndOrder : public ::testing::TestWithParam<OrderCase>
{
};

} // namespace

TEST_P(NearestEndOrder, IsThePlainRulesOrder)
{
    const std::vector<PT::PathChunk> chunks = GetParam().make();
    ASSERT_GE(chunks.size(), 40u);
    SCOPED_TRACE(std::to_string(chunks.size()) + " chunks");
    const std::vector<PT::PathChunk> expected = plainOrder(chunks, GetParam().start);
    EXPECT_EQ(firstDifference(PT::orderChunksOptimized(chunks, GetParam().start), expected), "");
    // The paths alone, as the vector cuts sort them.
    std::vector<QPainterPath> paths;
    for (const PT::PathChunk &c : chunks)
        if (!c.outline.isEmpty() || c.path.isEmpty())
            paths.push_back(c.path);
    const std::vector<QPainterPath> sorted = PT::sortPathsOptimized(paths, GetParam().start);
    const std::vector<PT::PathChunk> plain = plainOrder(PT::pathsToChunks(paths), GetParam().start);
    ASSERT_EQ(sorted.size(), plain.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        ASSERT_EQ(sorted[i], plain[i].path) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, NearestEndOrder,
    ::testing::Values(
        OrderCase{"HatchedGridOnePass", [] { return hatchedGrid(12, 9, 1, 30, 2); }, QPointF(0, 0)},
        OrderCase{"HatchedGridThreePasses", [] { return hatchedGrid(20, 15, 3, 20, 1.5); }, QPointF(0, 0)},
        OrderCase{"HatchedGridFromTheFarCorner", [] { return hatchedGrid(16, 16, 2, 25, 3); }, QPointF(400, 400)},
        OrderCase{"RandomSegments", [] { return randomChunks(1, 3000, false); }, QPointF(0, 0)},
        OrderCase{"RandomSegmentsOtherSeed", [] { return randomChunks(7, 800, false); }, QPointF(500, 500)},
        OrderCase{"SegmentsOnAGrid", [] { return randomChunks(3, 2500, true); }, QPointF(0, 0)},
        OrderCase{"SegmentsOnAGridOtherSeed", [] { return randomChunks(11, 1200, true); }, QPointF(12.5, 0)},
        OrderCase{"ClipArt182TwelvePasses",
                  [] { return drawingChunks(drawing("clipart-182.svg"), 12); },
                  QPointF(0, 0)},
        OrderCase{"ClipArt271",
                  [] { return drawingChunks(drawing("clipart-271.svg"), 2); },
                  QPointF(0, 0)}),
    [](const ::testing::TestParamInfo<OrderCase> &info) { return info.param.name; });

// A long order told to stop gives up at once and loses no path.
TEST(NearestEndOrderStopped, EveryPathComesBackInTheOrderGiven)
{
    const std::atomic<bool> stop{true};
    const std::vector<PT::PathChunk> chunks = hatchedGrid(20, 20, 2, 20, 2);
    const std::vector<PT::PathChunk> got = PT::orderChunksOptimized(chunks, QPointF(0, 0), &stop);
    ASSERT_EQ(got.size(), chunks.size());
    for (size_t i = 0; i < chunks.size(); ++i)
        ASSERT_EQ(got[i].path, chunks[i].path) << i;
}
