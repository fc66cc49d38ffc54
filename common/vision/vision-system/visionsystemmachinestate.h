#pragma once

#include "embedded-repo/camera_system/machinestate_i.h"

#include <memory>

class VisionSystem;

// Passes the camera system's requests from the image relay on to the vision
// system while it exists.
class VisionSystemMachineState : public MachineState_I
{
public:
    explicit VisionSystemMachineState(std::weak_ptr<VisionSystem> system);

    void disconnect(std::string message) override;
    void clear() override;
    void setJobState(talvex::camerasystem::JobState::type state) override;
    void nextTilePreviewRoi(const talvex::camerasystem::MACHINE_ROI &roi, const bool &generatedRoi) override;
    void tilePreviewStreamCancelled(const talvex::camerasystem::TilePreviewInfo &info) override;
    void clearTilePreviewRoi(talvex::camerasystem::RoiClearType::type type,
                             const talvex::camerasystem::MACHINE_ROI &roi) override;

private:
    std::shared_ptr<VisionSystem> system() const;

    std::weak_ptr<VisionSystem> m_system;
};
