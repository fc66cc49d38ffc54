#include "common/vision/calibrationtext.h"

#include <QDebug>
#include <QString>

#include "common/utilities/vision/opencvstoragetext.h"

cv::FileStorage openCalibrationText(const std::string &text)
{
    cv::FileStorage storage;
    if (text.empty())
        return storage;
    // The text comes from the camera server: OpenCV's XML reader neither
    // survives malformed text nor bounds the matrices it allocates, so XML
    // reaches it only checked. (The cameras' YAML files go to OpenCV as they
    // are.)
    std::string checked;
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && text[first] == '<') {
        if (const QString problem = OpenCvStorageText::check(QString::fromStdString(text), checked); !problem.isEmpty()) {
            qWarning().noquote() << "Unreadable calibration text from the camera system:" << problem;
            return storage;
        }
    } else {
        checked = text;
    }
    try {
        storage.open(checked, cv::FileStorage::READ | cv::FileStorage::MEMORY);
    } catch (const std::exception &e) {
        qWarning().noquote() << "Unreadable calibration text from the camera system:" << QString::fromUtf8(e.what());
        storage.release();
    }
    return storage;
}

cv::Mat readCalibrationMatrix(const cv::FileStorage &storage, const std::string &name)
{
    cv::Mat m;
    if (!storage.isOpened())
        return m;
    try {
        const cv::FileNode node = storage[name];
        if (!node.empty())
            node >> m;
    } catch (const std::exception &) {
        return cv::Mat();
    }
    if (!m.empty())
        m.convertTo(m, CV_64F);
    return m;
}
