/*
 * Sends each image on untouched, so the caller gets the next stage's answer.
 */
#include "embedded-repo/camera_system/filterpt.h"

#include "embedded-repo/camera_system/imagedata_wrapper.h"

bool FilterPT::enqueueImage(ImageData_Wrapper image)
{
    return sendImage(image);
}
