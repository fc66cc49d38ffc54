// Chessboard processing of door-camera images (2592 x 1944 pixels, four
// brightnesses):
// - the same work on both sides: our square search against OpenCV's
//   findChessboardCornersSB, on images of a plain chessboard that both
//   detect (a side that finds nothing stops the run with an error);
// - our whole calibration search (square search, intensity sampling, marker
//   anchoring, correspondences) on the target with its markers, which
//   OpenCV's detector does not find (its corners there are shown, not timed
//   against ours).
// The sides alternate (random interleaving, repetitions); the summary gives
// min and median of each side and the ratio.

#include "chessboardtarget.h"

#include "job-manager/vision/sorvek-vision/imageprocessingsorvek.h"

#include "bench/support/benchmarkmain.h"
#include "bench/support/ratioreporter.h"

#include <QLoggingCategory>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// Gray images of the target, with its markers or as a plain chessboard.
const std::vector<cv::Mat> &images(bool markers)
{
    static const auto make = [](bool withMarkers) {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
        ChessboardScene scene;
        std::vector<cv::Mat> out;
        for (double brightness : {1.0, 0.9, 0.8, 0.7}) {
            cv::Mat gray;
            cv::cvtColor(scene.render(brightness, unsigned(brightness * 10), 0.0, withMarkers), gray,
                         cv::COLOR_BGR2GRAY);
            out.push_back(gray);
        }
        return out;
    };
    static const std::vector<cv::Mat> withMarkers = make(true), plain = make(false);
    return markers ? withMarkers : plain;
}

// The inner corners OpenCV looks for: a part of the visible board, which it
// may find larger.
const cv::Size kPattern(15, 21);

void BM_OwnSquareSearchPlain(benchmark::State &state)
{
    const SorvekCalibrationParams params;
    size_t squares = 0;
    for (auto _ : state) {
        squares = 0;
        for (const cv::Mat &gray : images(false)) {
            const std::vector<Square> found = findChessboardCorners(gray, params);
            if (found.empty())
                state.SkipWithError("the square search found nothing");
            squares += found.size();
        }
        benchmark::DoNotOptimize(squares);
    }
    state.counters["squares"] = double(squares);
}

void BM_OpenCvSBPlain(benchmark::State &state)
{
    size_t corners = 0;
    for (auto _ : state) {
        corners = 0;
        for (const cv::Mat &gray : images(false)) {
            std::vector<cv::Point2f> found;
            if (!cv::findChessboardCornersSB(gray, kPattern, found, cv::CALIB_CB_LARGER))
                state.SkipWithError("OpenCV found no chessboard");
            corners += found.size();
        }
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners"] = double(corners);
}

// Our whole search on the target with markers.
void BM_OwnCalibrationSearch(benchmark::State &state)
{
    const SorvekCalibrationParams params;
    size_t found = 0;
    std::vector<cv::Mat> colour;
    for (const cv::Mat &gray : images(true)) {
        cv::Mat bgr;
        cv::cvtColor(gray, bgr, cv::COLOR_GRAY2BGR);
        colour.push_back(bgr);
    }
    for (auto _ : state) {
        std::vector<IntensitySquare> records;
        for (const cv::Mat &gray : images(true)) {
            const std::vector<Square> squares = findChessboardCorners(gray, params);
            const std::vector<IntensitySquare> r = sampleContourIntensities(gray, squares, params);
            records.insert(records.end(), r.begin(), r.end());
        }
        const SquareList markers = detectArUcoMarkers(colour, params, 0.0f);
        const CorrespondenceList c = computeCorrespondences(colour.front(), records, markers, 0.0, params);
        found = c.size();
        if (found == 0)
            state.SkipWithError("no correspondences");
        benchmark::DoNotOptimize(found);
    }
    state.counters["correspondences"] = double(found);
    // What OpenCV's detector makes of the same images (not timed).
    size_t corners = 0;
    for (const cv::Mat &gray : images(true)) {
        std::vector<cv::Point2f> c;
        cv::findChessboardCornersSB(gray, kPattern, c, cv::CALIB_CB_LARGER);
        corners += c.size();
    }
    state.counters["opencv_corners_here"] = double(corners);
}

void fair(benchmark::internal::Benchmark *b)
{
    // OpenCV's detector runs on threads of its own: CPU time of the process.
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
    addMinimum(b);
}

} // namespace

BENCHMARK(BM_OwnSquareSearchPlain)->Apply(fair);
BENCHMARK(BM_OpenCvSBPlain)->Apply(fair);
BENCHMARK(BM_OwnCalibrationSearch)->Apply(fair);

int main(int argc, char **argv)
{
    RatioReporter reporter({{"corner search on a plain chessboard", "BM_OwnSquareSearchPlain", "BM_OpenCvSBPlain"}});
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"}, &reporter);
    return 0;
}
