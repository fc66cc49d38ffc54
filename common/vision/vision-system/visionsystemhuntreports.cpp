#include "common/vision/vision-system/visionsystemhuntreports.h"

#include "common/vision/vision-system/visionsystem.h"

#include <QDebug>

VisionSystemHuntReports::VisionSystemHuntReports(std::weak_ptr<VisionSystem> system)
    : m_system(std::move(system))
{
}

std::shared_ptr<VisionSystem> VisionSystemHuntReports::current(const char *what) const
{
    if (!m_open.load()) {
        qWarning() << "Ignoring a hunting report of a camera connection that has ended:" << what;
        return {};
    }
    std::shared_ptr<VisionSystem> vision = m_system.lock();
    if (!vision)
        qCritical() << "Hunting routine not connected to vision system.";
    return vision;
}

void VisionSystemHuntReports::beginHunting(const int jobId, const std::vector<cv::Point2f> &inputList,
                                           const std::vector<cv::Point2f> &initialGuesses,
                                           const double &resolutionX, const double &resolutionY,
                                           const double &targetRadius)
{
    if (auto vision = current("begin"))
        vision->beginHunting(jobId, inputList, initialGuesses, resolutionX, resolutionY, targetRadius);
}

void VisionSystemHuntReports::reportHuntingCompleted(int jobId, const Transform &transform)
{
    if (auto vision = current("completed"))
        vision->reportHuntingCompleted(jobId, transform);
}

void VisionSystemHuntReports::reportHuntingFailed(HuntFailure::Reason reason)
{
    if (auto vision = current("failed"))
        vision->reportHuntingFailed(reason);
}

void VisionSystemHuntReports::reportHuntingCanceled()
{
    if (auto vision = current("canceled"))
        vision->reportHuntingCanceled();
}

void VisionSystemHuntReports::cancelHunting()
{
    if (auto vision = current("cancel"))
        vision->cancelHunting();
}
