/*
 * Forwards an image to the receiver set on the stage and returns its answer; without a receiver it
 * logs and returns false.
 */
#include "embedded-repo/camera_system/filter_sender_impl.h"

#include "embedded-repo/camera_system/imagedata_wrapper.h"

#include <boost/log/trivial.hpp>

bool Filter_Sender_Impl::sendImage(ImageData_Wrapper image)
{
    if (m_receiver)
        return m_receiver->enqueueImage(image);
    BOOST_LOG_TRIVIAL(info)
        << "in Filter_Sender_Impl::sendImage() - m_receiver invalid, so not calling m_receiver->enqueueImage()";
    return false;
}
