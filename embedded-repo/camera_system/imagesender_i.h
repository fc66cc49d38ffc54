#pragma once

#include <memory>

class ImageReceiver_I;

// A stage of the camera image pipeline that hands what it produces on.
class ImageSender_I
{
public:
    virtual ~ImageSender_I() = default;
    // The next stage; replaces any earlier one.
    virtual void setReceiver(std::shared_ptr<ImageReceiver_I> receiver) = 0;
};
