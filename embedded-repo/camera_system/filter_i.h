#pragma once

#include "embedded-repo/camera_system/imagereceiver_i.h"
#include "embedded-repo/camera_system/imagesender_i.h"

#include <any>
#include <cstdint>

// A pipeline stage that takes images and hands results to the next stage.
class Filter_I : public ImageSender_I, public ImageReceiver_I
{
public:
    // True when the stage took the control (id and record depend on the stage).
    virtual bool setControl(int32_t controlId, const std::any &control) = 0;
};
