#pragma once

class ImageData_Wrapper;

// A stage of the camera image pipeline that takes images.
class ImageReceiver_I
{
public:
    virtual ~ImageReceiver_I() = default;
    // True when the image was taken (queued, processed or dropped by the
    // stage's own rules); false when it could not be passed on.
    virtual bool enqueueImage(ImageData_Wrapper image) = 0;
};
