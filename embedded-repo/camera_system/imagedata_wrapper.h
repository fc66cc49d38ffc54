#pragma once

#include "embedded-repo/camera_system/imagedata_i.h"
#include "embedded-repo/camera_system/imagemetadata.h"

#include <memory>

// The value that travels between pipeline stages: a shared buffer and the
// camera data of the image. Copies share the buffer and copy the metadata.
// Without a buffer the getters give 0 (null data, empty byte string) and the
// setters do nothing.
class ImageData_Wrapper : public ImageData_I
{
public:
    ImageData_Wrapper() = default;
    ImageData_Wrapper(std::shared_ptr<ImageData_I> wrapped, ImageMetadata metadata);

    int32_t pixelFormat() const override { return m_wrapped ? m_wrapped->pixelFormat() : 0; }
    uint32_t byteSize() const override { return m_wrapped ? m_wrapped->byteSize() : 0; }
    int32_t extraA() const override { return m_wrapped ? m_wrapped->extraA() : 0; }
    uint8_t *data() const override { return m_wrapped ? m_wrapped->data() : nullptr; }
    int32_t stride() const override { return m_wrapped ? m_wrapped->stride() : 0; }
    int32_t cols() const override { return m_wrapped ? m_wrapped->cols() : 0; }
    int32_t rows() const override { return m_wrapped ? m_wrapped->rows() : 0; }
    int32_t extraB() const override { return m_wrapped ? m_wrapped->extraB() : 0; }
    void setPixelFormat(int32_t format) override;
    void setByteSize(int32_t size) override;
    void setExtraA(int32_t value) override;
    void setData(uint8_t *data) override;
    void setStride(int32_t stride) override;
    void setCols(int32_t cols) override;
    void setRows(int32_t rows) override;
    std::string serialize() const override { return m_wrapped ? m_wrapped->serialize() : std::string(); }
    void deserialize(const std::string &bytes) override;

    std::shared_ptr<ImageData_I> wrapped() const { return m_wrapped; }
    void setWrapped(std::shared_ptr<ImageData_I> wrapped) { m_wrapped = std::move(wrapped); }
    ImageMetadata metadata() const { return m_metadata; }
    void setMetadata(const ImageMetadata &metadata) { m_metadata = metadata; }

private:
    std::shared_ptr<ImageData_I> m_wrapped;
    ImageMetadata m_metadata;
};
