#include "common/vision/calibrationtext.h"

cv::FileStorage openCalibrationText(const std::string &text)
{
    cv::FileStorage storage;
    if (!text.empty())
        storage.open(text, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    return storage;
}

cv::Mat readCalibrationMatrix(const cv::FileStorage &storage, const std::string &name)
{
    cv::Mat m;
    if (!storage.isOpened())
        return m;
    const cv::FileNode node = storage[name];
    if (!node.empty())
        node >> m;
    if (!m.empty())
        m.convertTo(m, CV_64F);
    return m;
}
