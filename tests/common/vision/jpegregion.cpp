#include "tests/common/vision/jpegregion.h"

#include "embedded-repo/camera_system/imagedata_roi.h"

#include <QByteArray>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <vector>

std::string jpegRegionHex(const cv::Mat &bgr, cv::Rect rect, int fullW, int fullH)
{
    std::vector<uint8_t> bytes;
    cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, 100});
    auto *data = new uint8_t[bytes.size()];
    std::copy(bytes.begin(), bytes.end(), data);
    ImageData_ROI region;
    region.setData(data);
    region.setByteSize(int32_t(bytes.size()));
    region.setPixelFormat(fourCC("JPEG"));
    ROI roi;
    roi.x = rect.x;
    roi.y = rect.y;
    roi.width = rect.width;
    roi.height = rect.height;
    roi.fullW = fullW;
    roi.fullH = fullH;
    region.setRoi(roi, 0, 0);
    return QByteArray::fromStdString(region.serialize()).toHex().toStdString();
}
