// Chessboard processing of four door-camera images (2592 x 1944 pixels):
// our square search, marker anchoring and correspondence search against
// OpenCV's findChessboardCornersSB on the same images.

#include "chessboardtarget.h"

#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"

#include <benchmark/benchmark.h>

#include <QLoggingCategory>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace {

const std::vector<cv::Mat> &images()
{
    static const std::vector<cv::Mat> list = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
        ChessboardScene scene;
        std::vector<cv::Mat> out;
        for (double brightness : {1.0, 0.9, 0.8, 0.7})
            out.push_back(scene.render(brightness, unsigned(brightness * 10)));
        return out;
    }();
    return list;
}

void ownSearch(benchmark::State &state)
{
    const SorvekCalibrationParams params;
    size_t found = 0;
    for (auto _ : state) {
        std::vector<IntensitySquare> records;
        for (const cv::Mat &image : images()) {
            cv::Mat gray;
            cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
            const std::vector<Square> squares = findChessboardCorners(gray, params);
            const std::vector<IntensitySquare> r = sampleContourIntensities(gray, squares, params);
            records.insert(records.end(), r.begin(), r.end());
        }
        const SquareList markers = detectArUcoMarkers(images(), params, 0.0f);
        const CorrespondenceList c = computeCorrespondences(images().front(), records, markers, 0.0, params);
        found = c.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["corners"] = double(found);
}

void openCvSB(benchmark::State &state)
{
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (const cv::Mat &image : images()) {
            cv::Mat gray;
            cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
            std::vector<cv::Point2f> corners;
            cv::findChessboardCornersSB(gray, cv::Size(15, 21), corners,
                                        cv::CALIB_CB_LARGER);
            found += corners.size();
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["corners"] = double(found);
}

} // namespace

BENCHMARK(ownSearch)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK(openCvSB)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(false);
BENCHMARK_MAIN();
