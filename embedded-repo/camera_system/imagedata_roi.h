#pragma once

#include "embedded-repo/camera_system/imagedata_generic.h"
#include "embedded-repo/camera_system/imagemetadata.h"

// A buffer that holds one region of a larger camera frame. Byte-string form:
// kind 2, the generic header words, then the region x, y, width, height,
// fullW, fullH, roiExtraA, roiExtraB, then the pixel bytes.
class ImageData_ROI : public ImageData_Generic
{
public:
    static constexpr size_t kHeaderSize = 64;
    static constexpr int32_t kKind = 2;

    using ImageData_Generic::ImageData_Generic;
    ImageData_ROI() = default;

    ROI roi() const { return m_roi; }
    int32_t roiExtraA() const { return m_roiExtraA; }
    int32_t roiExtraB() const { return m_roiExtraB; }
    void setRoi(const ROI &roi, int32_t roiExtraA, int32_t roiExtraB);

    std::string serialize() const override;
    // Only the region form (kind 2) is read; anything else, or a string too
    // short for what it announces, leaves the buffer unchanged.
    void deserialize(const std::string &bytes) override;

private:
    ROI m_roi;
    int32_t m_roiExtraA = 0;
    int32_t m_roiExtraB = 0;
};
