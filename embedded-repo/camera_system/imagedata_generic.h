#pragma once

#include "embedded-repo/camera_system/imagedata_i.h"

// A buffer that owns a block of pixel bytes. Byte-string form (32-bit
// little-endian words): kind 0, pixel format, byte size N, extraA, stride,
// cols, rows, extraB, then the N pixel bytes.
class ImageData_Generic : public ImageData_I
{
public:
    static constexpr size_t kHeaderSize = 32;

    ImageData_Generic() = default;
    // Takes ownership of data (allocated with new[]) without copying it.
    ImageData_Generic(uint8_t *data, int32_t byteSize, int32_t pixelFormat, int32_t cols, int32_t rows,
                      int32_t stride, int32_t extraA, int32_t extraB);
    ImageData_Generic(const ImageData_Generic &other);
    ImageData_Generic &operator=(const ImageData_Generic &other);
    ~ImageData_Generic() override;

    int32_t pixelFormat() const override { return m_pixelFormat; }
    uint32_t byteSize() const override { return uint32_t(m_byteSize); }
    int32_t extraA() const override { return m_extraA; }
    uint8_t *data() const override { return m_data; }
    int32_t stride() const override { return m_stride; }
    int32_t cols() const override { return m_cols; }
    int32_t rows() const override { return m_rows; }
    int32_t extraB() const override { return m_extraB; }
    void setPixelFormat(int32_t format) override { m_pixelFormat = format; }
    void setByteSize(int32_t size) override { m_byteSize = size; }
    void setExtraA(int32_t value) override { m_extraA = value; }
    void setData(uint8_t *data) override;
    void setStride(int32_t stride) override { m_stride = stride; }
    void setCols(int32_t cols) override { m_cols = cols; }
    void setRows(int32_t rows) override { m_rows = rows; }
    std::string serialize() const override;
    // A string shorter than its header plus the byte size it announces leaves
    // the buffer unchanged.
    void deserialize(const std::string &bytes) override;

protected:
    std::string serializeWith(int32_t kind, const std::string &extraHeader) const;
    // Reads the common header words; false when the string is too short for
    // headerSize + the announced byte size.
    bool readHeader(const std::string &bytes, size_t headerSize);
    void replacePixels(const std::string &bytes, size_t offset);

    int32_t m_pixelFormat = 0;
    int32_t m_byteSize = 0;
    int32_t m_extraA = 0;
    int32_t m_stride = 0;
    int32_t m_cols = 0;
    int32_t m_rows = 0;
    int32_t m_extraB = 0;
    uint8_t *m_data = nullptr;
};

// Little-endian words of the byte-string forms.
namespace imagedata_bytes {
void putWord(std::string &out, int32_t value);
int32_t word(const std::string &bytes, size_t offset);
}
