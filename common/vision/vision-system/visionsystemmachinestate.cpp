#include "common/vision/vision-system/visionsystemmachinestate.h"

#include "common/vision/vision-system/visionsystem.h"

#include <QDebug>

using namespace talvex::camerasystem;

VisionSystemMachineState::VisionSystemMachineState(std::weak_ptr<VisionSystem> system)
    : m_system(std::move(system))
{
}

std::shared_ptr<VisionSystem> VisionSystemMachineState::system() const
{
    std::shared_ptr<VisionSystem> vision = m_system.lock();
    if (!vision)
        qCritical() << "Image receiver not connected to vision system.";
    return vision;
}

void VisionSystemMachineState::disconnect(std::string message)
{
    if (auto vision = system())
        vision->disconnect(message);
}

void VisionSystemMachineState::clear()
{
    if (auto vision = system())
        vision->clear();
}

void VisionSystemMachineState::setJobState(JobState::type state)
{
    if (auto vision = system())
        vision->setJobState(state);
}

void VisionSystemMachineState::nextTilePreviewRoi(const MACHINE_ROI &roi, const bool &generatedRoi)
{
    if (auto vision = system())
        vision->nextTilePreviewRoi(roi, generatedRoi);
}

void VisionSystemMachineState::tilePreviewStreamCancelled(const TilePreviewInfo &info)
{
    if (auto vision = system())
        vision->tilePreviewStreamCancelled(info);
}

void VisionSystemMachineState::clearTilePreviewRoi(RoiClearType::type type, const MACHINE_ROI &roi)
{
    if (auto vision = system())
        vision->clearTilePreviewRoi(type, roi);
}
