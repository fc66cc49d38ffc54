#pragma once

#include "embedded-repo/camera_system/filter_sender_impl.h"
#include "embedded-repo/camera_system/imagedata_i.h"

// Converts UYVY region frames to 24-bit RGB (or BGR) region images with the
// same region.
class FilterUYVYtoRGB_ROI : public Filter_Sender_Impl
{
public:
    // Control id 40 with a camera-system UYVYtoRGB_ROI_CONTROL record: its
    // type is the output pixel format ("RGB3" or "BGR3").
    static constexpr int32_t kControlId = 40;

    bool setControl(int32_t controlId, const std::any &control) override;
    bool enqueueImage(ImageData_Wrapper image) override;

    int32_t outputFormat() const { return m_outputFormat; }

private:
    int32_t m_outputFormat = fourCC("RGB3");
};
