#pragma once

#include "camerasystem_types.h"

#include <string>

// What the image relay passes on to the vision system of the requests that a
// machine's camera system sends over the image-transport connection. The
// vision system implements it; the relay holds it weakly.
class MachineState_I
{
public:
    virtual ~MachineState_I() = default;
    // Another client has taken the camera system; the message names it.
    virtual void disconnect(std::string message) = 0;
    // The image-transport connection has ended.
    virtual void clear() = 0;
    virtual void setJobState(talvex::camerasystem::JobState::type state) = 0;
    virtual void nextTilePreviewRoi(const talvex::camerasystem::MACHINE_ROI &roi, const bool &generatedRoi) = 0;
    virtual void tilePreviewStreamCancelled(const talvex::camerasystem::TilePreviewInfo &info) = 0;
    virtual void clearTilePreviewRoi(talvex::camerasystem::RoiClearType::type type,
                                     const talvex::camerasystem::MACHINE_ROI &roi) = 0;
};
