#include "common/vision/vision-system/visionsystemimagereceiver.h"

#include "common/vision/vision-system/visionsystem.h"

#include <QDebug>

VisionSystemImageReceiver::VisionSystemImageReceiver(std::weak_ptr<VisionSystem> system)
    : m_system(std::move(system))
{
}

bool VisionSystemImageReceiver::enqueueImage(const cv::Mat &image)
{
    std::shared_ptr<VisionSystem> vision = m_system.lock();
    if (!vision) {
        qCritical() << "Image receiver not connected to vision system.";
        return false;
    }
    return vision->receiveImage(image);
}

bool VisionSystemImageReceiver::enqueueHighResImage(const cv::Mat &image, const ROI &roi, const double &dpi)
{
    std::shared_ptr<VisionSystem> vision = m_system.lock();
    if (!vision) {
        qCritical() << "Image receiver not connected to vision system.";
        return false;
    }
    return vision->receiveHighResImage(image, cv::Rect(roi.x, roi.y, roi.width, roi.height), dpi);
}
