/*
 * Adds eight region words between the generic header and the pixels, and reads them back from the
 * same offsets.
 */
#include "embedded-repo/camera_system/imagedata_roi.h"

using imagedata_bytes::putWord;
using imagedata_bytes::word;

void ImageData_ROI::setRoi(const ROI &roi, int32_t roiExtraA, int32_t roiExtraB)
{
    m_roi = roi;
    m_roiExtraA = roiExtraA;
    m_roiExtraB = roiExtraB;
}

std::string ImageData_ROI::serialize() const
{
    std::string region;
    // This order must match the offsets in deserialize().
    for (int32_t v : {m_roi.x, m_roi.y, m_roi.width, m_roi.height, m_roi.fullW, m_roi.fullH, m_roiExtraA,
                      m_roiExtraB})
        putWord(region, v);
    return serializeWith(kKind, region);
}

void ImageData_ROI::deserialize(const std::string &bytes)
{
    // The length is tested first because word() does not check it. kHeaderSize is this class's 64,
    // not the base's 32.
    if (bytes.size() < kHeaderSize || word(bytes, 0) != kKind)
        return;
    if (!readHeader(bytes, kHeaderSize))
        return;
    m_roi.x = word(bytes, 32);
    m_roi.y = word(bytes, 36);
    m_roi.width = word(bytes, 40);
    m_roi.height = word(bytes, 44);
    m_roi.fullW = word(bytes, 48);
    m_roi.fullH = word(bytes, 52);
    m_roiExtraA = word(bytes, 56);
    m_roiExtraB = word(bytes, 60);
    replacePixels(bytes, kHeaderSize);
}
