/*
 * Declares a stage that refuses every control and forwards images through the inherited
 * sendImage().
 */
#pragma once

#include "embedded-repo/camera_system/filter_sender_impl.h"

// Pass-through stage.
class FilterPT : public Filter_Sender_Impl
{
public:
    bool setControl(int32_t, const std::any &) override { return false; }
    bool enqueueImage(ImageData_Wrapper image) override;
};
