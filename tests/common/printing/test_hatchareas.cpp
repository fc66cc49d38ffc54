// The filled areas of a hatch process traced from the corners of its raster
// against the plain rule written out here: from each corner not yet used,
// along its row or column to the nearest corner in the direction its code
// gives (the first in corner order of those as near), turning at every
// corner, until the polygon closes. The traced areas must be the plain
// rule's, point for point, on fields of discs and on random rasters.
#include "common/printing/workers/hatchpathsworker.h"
#include "common/utilities/vector/beziertools.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

QPainterPath plainTrace(const std::vector<HatchVertex> &corners)
{
    QPainterPath path;
    std::vector<bool> visited(corners.size(), false);
    for (size_t start = 0; start < corners.size(); ++start) {
        if (visited[start])
            continue;
        const HatchVertex &v0 = corners[start];
        path.moveTo(v0.x, v0.y);
        bool horizontal = (bool(v0.code & 8) == bool(v0.code & 2)) != bool(v0.code & 128);
        bool positive = horizontal ? (v0.code & 8) : (v0.code & 2);
        size_t current = start;
        for (size_t guard = 0; guard <= corners.size(); ++guard) {
            const HatchVertex &c = corners[current];
            long best = -1;
            int bestDistance = 0;
            for (size_t i = 0; i < corners.size(); ++i) {
                const HatchVertex &o = corners[i];
                if (horizontal ? o.y != c.y : o.x != c.x)
                    continue;
                const int d = horizontal ? o.x - c.x : o.y - c.y;
                if ((positive && d <= 0) || (!positive && d >= 0))
                    continue;
                if (best < 0 || std::abs(d) < bestDistance) {
                    best = long(i);
                    bestDistance = std::abs(d);
                }
            }
            if (best < 0 || visited[size_t(best)])
                break;
            const HatchVertex &next = corners[size_t(best)];
            path.lineTo(next.x, next.y);
            visited[size_t(best)] = true;
            horizontal = !horizontal;
            positive = horizontal ? (next.code & 8) : (next.code & 2);
            current = size_t(best);
        }
    }
    return path;
}

std::vector<HatchVertex> cornersOf(const std::vector<std::vector<unsigned char>> &rows, int x0)
{
    std::vector<HatchVertex> corners;
    std::vector<unsigned char> previous;
    for (size_t y = 0; y < rows.size(); ++y) {
        HatchPathsWorker::scanRows(previous, rows[y], int(y), x0, corners);
        previous = rows[y];
    }
    HatchPathsWorker::scanRows(previous, {}, int(rows.size()), x0, corners);
    return corners;
}

struct Raster {
    std::string name;
    std::vector<std::vector<unsigned char>> rows;
};

// Discs of radius r on a field of cells, touching where r reaches the cell's edge.
Raster discs(int columns, int cell, double r)
{
    Raster raster{"Discs" + std::to_string(columns * columns) + "Radius" + std::to_string(int(r * 10)), {}};
    const int size = columns * cell;
    for (int y = 0; y < size; ++y) {
        std::vector<unsigned char> row(static_cast<size_t>(size));
        for (int x = 0; x < size; ++x) {
            const double dx = x % cell - (cell - 1) / 2.0, dy = y % cell - (cell - 1) / 2.0;
            row[size_t(x)] = dx * dx + dy * dy <= r * r ? 1 : 0;
        }
        raster.rows.push_back(row);
    }
    return raster;
}

// Pixels at random (holes, islands, pixels touching at corners only), rows
// of differing lengths.
Raster noise(unsigned seed, int width, int height, double fill)
{
    Raster raster{"Noise" + std::to_string(seed), {}};
    std::mt19937 random(seed);
    std::bernoulli_distribution filled(fill);
    std::uniform_int_distribution<int> shorter(0, 3);
    for (int y = 0; y < height; ++y) {
        std::vector<unsigned char> row(static_cast<size_t>(width - shorter(random)));
        for (auto &p : row)
            p = filled(random) ? 1 : 0;
        raster.rows.push_back(row);
    }
    return raster;
}

class HatchAreaTrace : public ::testing::TestWithParam<Raster>
{
};

void PrintTo(const Raster &r, std::ostream *os)
{
    *os << r.name;
}

} // namespace

TEST_P(HatchAreaTrace, IsThePlainRulesTrace)
{
    const std::vector<HatchVertex> corners = cornersOf(GetParam().rows, 7);
    ASSERT_GT(corners.size(), 100u);
    DataWorker *none = nullptr;
    HatchPathsWorker worker(none, 0, nullptr);
    const QPainterPath traced = BezierTools::toPainterPath(worker.getPathFromVertices(corners));
    const QPainterPath plain = BezierTools::toPainterPath(BezierTools::fromPainterPath(plainTrace(corners)));
    ASSERT_EQ(traced.elementCount(), plain.elementCount());
    for (int i = 0; i < plain.elementCount(); ++i) {
        const QPainterPath::Element a = traced.elementAt(i), b = plain.elementAt(i);
        ASSERT_TRUE(a.type == b.type && a.x == b.x && a.y == b.y) << "element " << i << " of " << plain.elementCount();
    }
}

INSTANTIATE_TEST_SUITE_P(Rasters, HatchAreaTrace,
                         ::testing::Values(discs(6, 30, 12), discs(5, 20, 10), discs(4, 25, 14.5), noise(1, 60, 50, 0.5),
                                           noise(2, 80, 40, 0.3), noise(3, 40, 70, 0.8)),
                         [](const ::testing::TestParamInfo<Raster> &info) { return info.param.name; });
