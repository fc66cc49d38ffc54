// The classic preview cycle against a bare cvtColor plus remap on the same
// frames. One cycle: a UYVY region frame from each of the two overhead
// cameras goes through the provider's conversion filter (on its worker
// thread) to the provider, whose processing thread undistorts both into the
// table picture, stitches them and hands the picture on. The reference
// converts the same frames and remaps each into its part of the same
// picture with maps of the same kind (32-bit float, linear). The fake camera
// system answers the provider's set-up; it takes no part in a cycle.
#include "common/machine-control/machines/machine.h"
#include "common/vision/camerarpc.h"
#include "common/vision/previewimageproviderclassic.h"
#include "common/vision/vision-system/visionsystemimagereceiver.h"
#include "embedded-repo/camera_system/filter.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagerelay.h"
#include "tests/common/vision/classicpreviewsupport.h"
#include "tests/common/vision/fakecamerasystem.h"

#include <benchmark/benchmark.h>

#include "bench/support/benchmarkmain.h"

#include <QTemporaryDir>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgproc.hpp>

#include <condition_variable>
#include <cstring>
#include <mutex>

using namespace ClassicPreviewSupport;

namespace {

class CountingReceiver : public VisionSystemImageReceiver
{
public:
    CountingReceiver()
        : VisionSystemImageReceiver(std::weak_ptr<VisionSystem>())
    {
    }
    bool enqueueImage(const cv::Mat &) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++count;
        }
        condition.notify_all();
        return true;
    }
    bool waitBeyond(int seen)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return condition.wait_for(lock, std::chrono::seconds(5), [&] { return count > seen; });
    }
    int current()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return count;
    }
    std::mutex mutex;
    std::condition_variable condition;
    int count = 0;
};

// Two overhead cameras over a 32 x 20 inch table streaming the whole table
// (half-scale regions).
struct ClassicPreview
{
    QTemporaryDir dir;
    std::vector<Pose> poses{above("overhead-0", 8, 10), above("overhead-1", 24, 10)};
    FakeCameraSystem fake;
    std::shared_ptr<CameraRPC> rpc;
    std::shared_ptr<ImageRelay> relay;
    std::shared_ptr<CountingReceiver> images = std::make_shared<CountingReceiver>();
    std::shared_ptr<PreviewImageProviderClassic> provider;
    std::shared_ptr<Filter_I> filter;
    std::vector<::ROI> regions;
    std::vector<cv::Mat> frames; // UYVY, one per camera
    bool ready = false;

    ClassicPreview()
        : fake({"overhead=2", "carriage=0", "distinctFilters=1", "calibFile=" + writeCalibration(dir, poses, false),
                "cameraFile=" + writeCalibration(dir, poses, true)})
    {
        if (!fake.started())
            return;
        rpc = std::make_shared<CameraRPC>("127.0.0.1", fake.managerPort());
        relay = std::make_shared<ImageRelay>(nullptr, "127.0.0.1", fake.transportPort());
        provider = std::make_shared<PreviewImageProviderClassic>(int32_t(Machine::SORVEK_32_R7), 32.f, 20.f);
        provider->setVisionSystemReceiver(images);
        if (!provider->init(rpc, relay, rpc->enumerateCameras()))
            return;
        provider->startOverheadStreaming();
        provider->updateVisibleRect({0, 0, 32, 20});
        // Each camera has a filter of its own: 21, 22 in the order of the cameras.
        for (size_t i = 0; i < poses.size(); ++i) {
            const Pose &pose = poses[i];
            const int filterId = 21 + int(i);
            if (!fake.waitFor("CALL setVisibleAreaControls " + std::to_string(filterId) + " " + pose.id))
                return;
            ::ROI roi;
            int mode = 0, downscale = 0;
            if (!lastRegion(fake, pose.id, roi, mode, downscale, filterId))
                return;
            regions.push_back(roi);
            cv::Mat uyvy(roi.height, roi.width, CV_8UC2);
            cv::RNG rng(uint64(roi.x + 7));
            rng.fill(uyvy, cv::RNG::UNIFORM, 16, 235);
            frames.push_back(uyvy);
        }
        // The provider's own conversion stage (one for both cameras here),
        // fed as the image relay feeds it.
        filter = makeFilter(9, true, 2);
        filter->setReceiver(provider->sharedReceiver());
        ready = true;
    }

    ImageData_Wrapper frame(size_t i) const
    {
        const cv::Mat &pixels = frames[i];
        const size_t size = pixels.total() * 2;
        auto *bytes = new uint8_t[size];
        std::memcpy(bytes, pixels.data, size);
        auto data = std::make_shared<ImageData_ROI>(bytes, int32_t(size), fourCC("UYVY"), pixels.cols, pixels.rows,
                                                    pixels.cols * 2, 0, 0);
        data->setRoi(regions[i], 0, 0);
        ImageMetadata metadata;
        metadata.sourceId = 21 + int32_t(i);
        metadata.cameraID = poses[i].id;
        metadata.tx = poses[i].tvec[0];
        metadata.ty = poses[i].tvec[1];
        metadata.tz = poses[i].tvec[2];
        return ImageData_Wrapper(data, metadata);
    }
};

ClassicPreview &preview()
{
    static ClassicPreview p;
    return p;
}

void BM_ClassicPreviewCycle(benchmark::State &state)
{
    ClassicPreview &p = preview();
    if (!p.ready) {
        state.SkipWithError("classic preview did not start");
        return;
    }
    const int before = p.images->current();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ImageData_Wrapper> frames{p.frame(0), p.frame(1)};
        const int seen = p.images->current();
        state.ResumeTiming();
        for (auto &f : frames)
            p.filter->enqueueImage(f);
        if (!p.images->waitBeyond(seen)) {
            state.SkipWithError("no preview within 5 s");
            return;
        }
    }
    // One picture a cycle: more would let a cycle end on an earlier one.
    state.counters["pictures_per_cycle"] = double(p.images->current() - before) / double(state.iterations());
}

void BM_BareConvertAndRemap(benchmark::State &state)
{
    ClassicPreview &p = preview();
    if (!p.ready) {
        state.SkipWithError("classic preview did not start");
        return;
    }
    // Each camera fills its half of the picture and the overlap.
    const cv::Size canvas = p.provider->canvasSize();
    const cv::Size part(canvas.width / 2 + p.provider->overlapRect().width, canvas.height);
    std::vector<cv::Mat> mapX(2), mapY(2);
    for (size_t i = 0; i < 2; ++i) {
        const ::ROI &r = p.regions[i];
        const cv::Mat K = PreviewImageProviderClassic::regionCameraMatrix(cv::Mat(kCamera), {r.x, r.y, r.width, r.height},
                                                                        true);
        cv::initUndistortRectifyMap(K, cv::Mat(kDistortion), cv::Mat(), K, part, CV_32FC1, mapX[i], mapY[i]);
    }
    cv::Mat rgb, out;
    for (auto _ : state) {
        for (size_t i = 0; i < 2; ++i) {
            cv::cvtColor(p.frames[i], rgb, cv::COLOR_YUV2RGB_UYVY);
            cv::remap(rgb, out, mapX[i], mapY[i], cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar());
            benchmark::DoNotOptimize(out.data);
        }
    }
}

BENCHMARK(BM_ClassicPreviewCycle)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareConvertAndRemap)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    runBenchmarks(argc, argv, {"--benchmark_repetitions=5"});
}
