// findCircles against OpenCV's HoughCircles on the same full camera frame
// (2592 x 1944, BGR) with registration marks of known size. Both sides start
// from the BGR frame and look for the same radius range. The second argument
// is OpenCV's thread count (0: its default, 1: one thread for both sides).
#include "common/utilities/vision/imageprocessing.h"

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"

#include <opencv2/core/utility.hpp>
#include <opencv2/imgproc.hpp>

namespace {

struct ThreadCount
{
    explicit ThreadCount(int n)
        : previous(cv::getNumThreads())
    {
        if (n > 0)
            cv::setNumThreads(n);
    }
    ~ThreadCount() { cv::setNumThreads(previous); }
    int previous;
};

cv::Mat frame(int scale)
{
    const int width = 648 * scale;
    const int height = 486 * scale;
    cv::Mat image(height, width, CV_8UC3, cv::Scalar(235, 230, 225));
    cv::RNG rng(7);
    for (int i = 0; i < 6; ++i) {
        const cv::Point centre(rng.uniform(80, width - 80), rng.uniform(80, height - 80));
        cv::circle(image, centre, 40, cv::Scalar(20, 20, 20), cv::FILLED, cv::LINE_AA);
    }
    cv::Mat noise(image.size(), CV_8UC3);
    rng.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(4));
    image += noise;
    return image;
}

void BM_FindCircles(benchmark::State &state)
{
    const cv::Mat image = frame(int(state.range(0)));
    ThreadCount threads(int(state.range(1)));
    for (auto _ : state) {
        std::vector<Circle> circles = findCircles(image, 30, 50, 25, 200, 10, 5, nullptr, nullptr, 1.3);
        benchmark::DoNotOptimize(circles);
    }
}

void BM_HoughCircles(benchmark::State &state)
{
    const cv::Mat image = frame(int(state.range(0)));
    ThreadCount threads(int(state.range(1)));
    for (auto _ : state) {
        cv::Mat gray;
        cv::cvtColor(image, gray, cv::COLOR_BGR2GRAY);
        std::vector<cv::Vec3f> circles;
        cv::HoughCircles(gray, circles, cv::HOUGH_GRADIENT, 1, 60, 200, 25, 30, 50);
        benchmark::DoNotOptimize(circles);
    }
}

BENCHMARK(BM_FindCircles)->ArgsProduct({{1, 2, 4}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HoughCircles)->ArgsProduct({{1, 2, 4}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
}
