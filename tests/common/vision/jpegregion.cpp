/*
 * Builds image regions for tests. jpegRegionHex compresses pixels and passes the bytes to
 * encodedRegion, which wraps them without looking inside, so a caller can also hand in bytes that
 * do not decode.
 */
#include "tests/common/vision/jpegregion.h"

#include <QByteArray>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>

std::shared_ptr<ImageData_ROI> encodedRegion(const std::vector<uint8_t> &bytes, cv::Rect rect, int fullW, int fullH)
{
    // With no bytes the pointer stays null, the copy writes nothing and the byte size is 0.
    auto *data = bytes.empty() ? nullptr : new uint8_t[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), data);
    auto region = std::make_shared<ImageData_ROI>();
    region->setData(data);
    region->setByteSize(int32_t(bytes.size()));
    region->setPixelFormat(fourCC("JPEG"));
    ROI roi;
    roi.x = rect.x;
    roi.y = rect.y;
    roi.width = rect.width;
    roi.height = rect.height;
    roi.fullW = fullW;
    roi.fullH = fullH;
    region->setRoi(roi, 0, 0);
    return region;
}

std::string jpegRegionHex(const cv::Mat &bgr, cv::Rect rect, int fullW, int fullH)
{
    std::vector<uint8_t> bytes;
    // JPEG stays lossy even at quality 100, so decoded pixels can differ slightly from bgr.
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, 100});
    return QByteArray::fromStdString(encodedRegion(bytes, rect, fullW, fullH)->serialize()).toHex().toStdString();
}
