/*
 * Passes each setter on to the wrapped buffer when there is one. Wrapper copies share that buffer,
 * so a change made through one shows in the others, whereas the metadata belongs to each copy.
 */
#include "embedded-repo/camera_system/imagedata_wrapper.h"

ImageData_Wrapper::ImageData_Wrapper(std::shared_ptr<ImageData_I> wrapped, ImageMetadata metadata)
    : m_wrapped(std::move(wrapped)), m_metadata(std::move(metadata))
{
}

void ImageData_Wrapper::setPixelFormat(int32_t format)
{
    if (m_wrapped)
        m_wrapped->setPixelFormat(format);
}

void ImageData_Wrapper::setByteSize(int32_t size)
{
    if (m_wrapped)
        m_wrapped->setByteSize(size);
}

void ImageData_Wrapper::setExtraA(int32_t value)
{
    if (m_wrapped)
        m_wrapped->setExtraA(value);
}

// The caller gives the block away in either case and must not free it.
void ImageData_Wrapper::setData(uint8_t *data)
{
    if (m_wrapped)
        m_wrapped->setData(data);
    else
        delete[] data; // the block was handed over: nothing may keep it
}

void ImageData_Wrapper::setStride(int32_t stride)
{
    if (m_wrapped)
        m_wrapped->setStride(stride);
}

void ImageData_Wrapper::setCols(int32_t cols)
{
    if (m_wrapped)
        m_wrapped->setCols(cols);
}

void ImageData_Wrapper::setRows(int32_t rows)
{
    if (m_wrapped)
        m_wrapped->setRows(rows);
}

// The buffer's own class decides which byte strings it accepts.
void ImageData_Wrapper::deserialize(const std::string &bytes)
{
    if (m_wrapped)
        m_wrapped->deserialize(bytes);
}
