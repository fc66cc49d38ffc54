// Camera image filters: the queueing outer stage, the pass-through and the
// UYVY to RGB region conversion.
#include "tests/embedded-repo/camera_system/boostlogrecorder.h"

#include "embedded-repo/camera_system/filter.h"
#include "embedded-repo/camera_system/filteruyvytorgb_roi.h"
#include "embedded-repo/camera_system/imagedata_roi.h"
#include "camerasystem_types.h"

#include <gtest/gtest.h>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

namespace {

// Collects images; the first one can be held until released.
class Collector : public ImageReceiver_I
{
public:
    // Set it before the first image is sent: the thread that delivers reads it.
    bool holdFirst = false;

    bool enqueueImage(ImageData_Wrapper image) override
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_images.push_back(image);
        m_changed.notify_all();
        // The image is already stored and announced here, so waitFor(1) returns while its sender
        // is still held. Waiting gives up the mutex, which lets release() and the readers in.
        if (holdFirst && m_images.size() == 1)
            m_changed.wait(lock, [this] { return m_released; });
        return true;
    }
    // True once at least that many images have come, false after 20 seconds without them.
    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_images.size() >= count; });
    }
    void release()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_released = true;
        m_changed.notify_all();
    }
    std::vector<int32_t> sources()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<int32_t> out;
        for (const auto &image : m_images)
            out.push_back(image.metadata().sourceId);
        return out;
    }
    ImageData_Wrapper image(size_t i)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_images.at(i);
    }
    size_t size()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_images.size();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<ImageData_Wrapper> m_images;
    bool m_released = false;
};

// An image known by its source number alone; without a buffer it still passes through queues and
// the pass-through, which is enough to check order.
ImageData_Wrapper tagged(int32_t source, std::shared_ptr<ImageData_I> buffer = {})
{
    ImageMetadata metadata;
    metadata.sourceId = source;
    return ImageData_Wrapper(std::move(buffer), metadata);
}

// Two bytes a pixel, so 4 by 2 gives 16 bytes in rows of 8. The byte pattern runs 11, 48, 85 and
// wraps at 256, and the extras 5, 6, 21 and 22 all differ, so a mixed-up field shows.
std::shared_ptr<ImageData_ROI> uyvyRegion(int cols, int rows)
{
    const int size = cols * rows * 2;
    auto *pixels = new uint8_t[size];
    for (int i = 0; i < size; ++i)
        pixels[i] = uint8_t(i * 37 + 11);
    auto image = std::make_shared<ImageData_ROI>(pixels, size, fourCC("UYVY"), cols, rows, cols * 2, 5, 6);
    image->setRoi(ROI{8, 16, cols, rows, 2592, 1944}, 21, 22);
    return image;
}

} // namespace

// Image 0 is held in the receiver, so 1 to 5 pile up in the queue. With a limit of 2, image 3
// pushes out 1, 4 pushes out 2 and 5 pushes out 3, leaving 4 and 5; a limit of -1 drops nothing.
TEST(CameraFilters, FullQueueKeepsTheNewest)
{
    for (const int32_t limit : {2, -1}) {
        auto collector = std::make_shared<Collector>();
        collector->holdFirst = true;
        auto filter = makeFilter(0, true, limit);
        ASSERT_TRUE(filter);
        filter->setReceiver(collector);
        filter->enqueueImage(tagged(0));
        ASSERT_TRUE(collector->waitFor(1)); // the worker is now held in the receiver
        for (int32_t source = 1; source <= 5; ++source)
            EXPECT_TRUE(filter->enqueueImage(tagged(source)));
        // Must come after the whole burst, or the worker would empty the queue between images and
        // nothing would be pushed out.
        collector->release();
        if (limit == 2) {
            // Three are the held image and the two that stayed queued.
            ASSERT_TRUE(collector->waitFor(3));
            EXPECT_EQ(collector->sources(), (std::vector<int32_t>{0, 4, 5}));
        } else {
            ASSERT_TRUE(collector->waitFor(6));
            EXPECT_EQ(collector->sources(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
        }
    }
}

TEST(CameraFilters, FactoryAndControls)
{
    EXPECT_FALSE(makeFilter(5, false, 2));
    auto passThrough = makeFilter(0, false, 2);
    EXPECT_FALSE(passThrough->setControl(40, talvex::camerasystem::UYVYtoRGB_ROI_CONTROL()));
    // Without a next stage the pass-through reports that nothing was passed on.
    BoostLogRecorder log;
    EXPECT_FALSE(passThrough->enqueueImage(tagged(1)));
    EXPECT_TRUE(log.contains("m_receiver invalid"));

    FilterUYVYtoRGB_ROI convert;
    talvex::camerasystem::UYVYtoRGB_ROI_CONTROL control;
    control.type = fourCC("BGR3");
    // Neither a wrong control number nor a wrong value type may change the format, so it is read
    // before the valid control is sent.
    EXPECT_FALSE(convert.setControl(41, control));
    EXPECT_FALSE(convert.setControl(40, 7)); // not a control record
    EXPECT_EQ(convert.outputFormat(), fourCC("RGB3"));
    EXPECT_TRUE(convert.setControl(40, control));
    EXPECT_EQ(convert.outputFormat(), fourCC("BGR3"));
}

TEST(CameraFilters, ConvertsUyvyRegions)
{
    for (const char *format : {"RGB3", "BGR3"}) {
        auto collector = std::make_shared<Collector>();
        // Without a worker the filter converts and delivers inside enqueueImage, so the collector
        // is read below with no wait.
        auto filter = makeFilter(9, false, 2);
        filter->setReceiver(collector);
        talvex::camerasystem::UYVYtoRGB_ROI_CONTROL control;
        control.type = std::string(format) == "RGB3" ? fourCC("RGB3") : fourCC("BGR3");
        ASSERT_TRUE(filter->setControl(40, control));

        const auto input = uyvyRegion(4, 2);
        EXPECT_TRUE(filter->enqueueImage(tagged(9, input)));
        ASSERT_EQ(collector->size(), 1u);
        const ImageData_Wrapper out = collector->image(0);
        // Three bytes a pixel now: 4 by 2 makes 24 bytes, in rows of 12.
        EXPECT_EQ(out.byteSize(), 24u);
        EXPECT_EQ(out.cols(), 4);
        EXPECT_EQ(out.rows(), 2);
        EXPECT_EQ(out.stride(), 12);
        EXPECT_EQ(out.pixelFormat(), control.type);
        EXPECT_EQ(out.extraA(), 5);
        EXPECT_EQ(out.metadata().sourceId, 9);
        // The result has to stay a region buffer, as its place in the full frame would be lost in
        // a plain one.
        auto region = std::dynamic_pointer_cast<ImageData_ROI>(out.wrapped());
        ASSERT_TRUE(region);
        EXPECT_EQ(region->roi().x, 8);
        EXPECT_EQ(region->roi().fullW, 2592);
        EXPECT_EQ(region->roiExtraB(), 22);

        // OpenCV converts the same input bytes for comparison. The matrix it allocates has no gaps
        // between rows, so one compare covers all 24 bytes.
        cv::Mat expected;
        cv::cvtColor(cv::Mat(2, 4, CV_8UC2, input->data()), expected,
                     std::string(format) == "RGB3" ? cv::COLOR_YUV2RGB_UYVY : cv::COLOR_YUV2BGR_UYVY);
        EXPECT_EQ(std::memcmp(out.data(), expected.data, 24), 0) << format;
    }
}

// The filter answers true for each refused image as well, so only the empty collector and the log
// show the drop.
TEST(CameraFilters, ConversionDropsWhatItCannotRead)
{
    auto collector = std::make_shared<Collector>();
    auto filter = makeFilter(9, false, 2);
    filter->setReceiver(collector);
    BoostLogRecorder log;

    auto rgb = uyvyRegion(4, 2);
    rgb->setPixelFormat(fourCC("RGB3"));
    EXPECT_TRUE(filter->enqueueImage(tagged(1, rgb)));
    EXPECT_TRUE(log.contains("Broken. expected UYVY, got: RGB3"));

    // A frame whose size does not match its dimensions, and a generic buffer.
    auto lying = uyvyRegion(4, 2);
    // 200 rows of 8 bytes would need 1600 bytes where the buffer holds 16; converting by the
    // dimensions would read far past its end.
    lying->setRows(200);
    EXPECT_TRUE(filter->enqueueImage(tagged(2, lying)));
    // Format and size are right here (4 by 2 by 2 is 16); only the buffer's type is not a region.
    auto generic = std::make_shared<ImageData_Generic>(new uint8_t[16](), 16, fourCC("UYVY"), 4, 2, 8, 0, 0);
    EXPECT_TRUE(filter->enqueueImage(tagged(3, generic)));
    EXPECT_EQ(collector->size(), 0u);
}

TEST(CameraFilters, IdleThreadedFilterEndsPromptly)
{
    auto filter = makeFilter(9, true, 2);
    filter.reset(); // joins a worker that waits on an empty queue
    SUCCEED();
}
