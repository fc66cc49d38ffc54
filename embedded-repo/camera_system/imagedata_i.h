#pragma once

#include <cstdint>
#include <string>

// Four characters packed with the first in the lowest byte ("UYVY" is 0x59565955).
constexpr int32_t fourCC(const char (&code)[5])
{
    return int32_t(uint32_t(uint8_t(code[0])) | uint32_t(uint8_t(code[1])) << 8 |
                   uint32_t(uint8_t(code[2])) << 16 | uint32_t(uint8_t(code[3])) << 24);
}

// A camera image buffer. extraA and extraB are camera-side values that every
// stage carries unchanged.
class ImageData_I
{
public:
    virtual ~ImageData_I() = default;
    virtual int32_t pixelFormat() const = 0;
    virtual uint32_t byteSize() const = 0;
    virtual int32_t extraA() const = 0;
    virtual uint8_t *data() const = 0;
    virtual int32_t stride() const = 0;
    virtual int32_t cols() const = 0;
    virtual int32_t rows() const = 0;
    virtual int32_t extraB() const = 0;
    virtual void setPixelFormat(int32_t format) = 0;
    virtual void setByteSize(int32_t size) = 0;
    virtual void setExtraA(int32_t value) = 0;
    // Takes ownership of the block (allocated with new[]) and frees the old one.
    virtual void setData(uint8_t *data) = 0;
    virtual void setStride(int32_t stride) = 0;
    virtual void setCols(int32_t cols) = 0;
    virtual void setRows(int32_t rows) = 0;
    // The byte-string form in which the camera system ships pixel data.
    virtual std::string serialize() const = 0;
    virtual void deserialize(const std::string &bytes) = 0;
};
