/*
 * Turns a packed UYVY region frame into a newly allocated 24-bit image and sends it on with the
 * region, extra values and metadata of the input. setControl() picks the output format that
 * enqueueImage() reads for each later frame. Frames that fail a check are dropped with true, so
 * false comes only from sendImage().
 */
#include "embedded-repo/camera_system/filteruyvytorgb_roi.h"

#include "embedded-repo/camera_system/imagedata_roi.h"
#include "embedded-repo/camera_system/imagedata_wrapper.h"
#include "camerasystem_types.h"

#include <boost/log/trivial.hpp>
#include <opencv2/imgproc.hpp>

bool FilterUYVYtoRGB_ROI::setControl(int32_t controlId, const std::any &control)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // record is simply refused.
    const auto *record = std::any_cast<talvex::camerasystem::UYVYtoRGB_ROI_CONTROL>(&control);
    if (controlId != kControlId || !record)
        return false;
    m_outputFormat = record->type;
    return true;
}

bool FilterUYVYtoRGB_ROI::enqueueImage(ImageData_Wrapper image)
{
    const int32_t format = image.pixelFormat();
    if (format != fourCC("UYVY")) {
        // Unpacks the format lowest byte first, the reverse of fourCC(), with a closing zero so it
        // logs as text.
        const char code[5] = {char(format & 0xff), char((format >> 8) & 0xff), char((format >> 16) & 0xff),
                              char((format >> 24) & 0xff), 0};
        BOOST_LOG_TRIVIAL(info) << "Broken. expected UYVY, got: " << code;
        return true;
    }
    const int rows = image.rows();
    const int cols = image.cols();
    // Only packed UYVY frames (two bytes a pixel) are read; anything that does
    // not match its dimensions is dropped rather than read past its end.
    if (rows <= 0 || cols <= 0 || cols % 2 != 0 || !image.data() ||
        uint64_t(image.byteSize()) != uint64_t(rows) * uint64_t(cols) * 2)
        return true;
    int code = -1;
    if (m_outputFormat == fourCC("RGB3"))
        code = cv::COLOR_YUV2RGB_UYVY;
    else if (m_outputFormat == fourCC("BGR3"))
        code = cv::COLOR_YUV2BGR_UYVY;
    if (code < 0)
        return true; // no conversion to that format
    auto roiInput = std::dynamic_pointer_cast<ImageData_ROI>(image.wrapped());
    if (!roiInput)
        return true; // only region frames are passed on

    // Two bytes a pixel become three: a 640 x 480 frame goes from 614400 to 921600 bytes.
    const auto byteSize = int32_t(double(image.byteSize()) * 3.0 * 0.5);
    auto *block = new uint8_t[size_t(byteSize)];
    const cv::Mat input(rows, cols, CV_8UC2, image.data());
    // The matrix already has the size and type cvtColor() needs, so the pixels are written
    // straight into block.
    cv::Mat output(rows, cols, CV_8UC3, block);
    cv::cvtColor(input, output, code);

    // From here the new image owns block and frees it.
    auto converted = std::make_shared<ImageData_ROI>(block, byteSize, m_outputFormat, cols, rows, cols * 3,
                                                     image.extraA(), image.extraB());
    converted->setRoi(roiInput->roi(), roiInput->roiExtraA(), roiInput->roiExtraB());
    return sendImage(ImageData_Wrapper(converted, image.metadata()));
}
