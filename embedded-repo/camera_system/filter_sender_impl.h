#pragma once

#include "embedded-repo/camera_system/filter_i.h"

#include <memory>

// The sending half of the inner filter stages.
class Filter_Sender_Impl : public Filter_I
{
public:
    void setReceiver(std::shared_ptr<ImageReceiver_I> receiver) override { m_receiver = std::move(receiver); }
    // Hands the image to the next stage; false without one.
    virtual bool sendImage(ImageData_Wrapper image);

protected:
    std::shared_ptr<ImageReceiver_I> m_receiver;
};
