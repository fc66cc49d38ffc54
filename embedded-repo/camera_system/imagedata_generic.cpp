/*
 * Manages one owned pixel block and its byte-string form. Copying duplicates the block, while
 * setData() takes over the one it is given. serializeWith() writes the header words, any extra
 * header and the pixels; reading goes the other way, with readHeader() checking the length and
 * storing the fields before replacePixels() copies the bytes that m_byteSize now counts.
 */
#include "embedded-repo/camera_system/imagedata_generic.h"

#include <cstring>

namespace imagedata_bytes {

// Appends the lowest byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void putWord(std::string &out, int32_t value)
{
    const auto v = uint32_t(value);
    const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    out.append(bytes, 4);
}

// Does no bounds check: the caller must make sure that offset + 4 bytes exist.
int32_t word(const std::string &bytes, size_t offset)
{
    const auto *p = reinterpret_cast<const uint8_t *>(bytes.data()) + offset;
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

} // namespace imagedata_bytes

using imagedata_bytes::putWord;
using imagedata_bytes::word;

ImageData_Generic::ImageData_Generic(uint8_t *data, int32_t byteSize, int32_t pixelFormat, int32_t cols,
                                     int32_t rows, int32_t stride, int32_t extraA, int32_t extraB)
    : m_pixelFormat(pixelFormat), m_byteSize(byteSize), m_extraA(extraA), m_stride(stride), m_cols(cols),
      m_rows(rows), m_extraB(extraB), m_data(data)
{
}

// Allocates a block of its own, because both objects delete theirs. A source without pixels leaves
// m_data null, though the byte size is still copied.
ImageData_Generic::ImageData_Generic(const ImageData_Generic &other)
    : ImageData_I(other), m_pixelFormat(other.m_pixelFormat), m_byteSize(other.m_byteSize),
      m_extraA(other.m_extraA), m_stride(other.m_stride), m_cols(other.m_cols), m_rows(other.m_rows),
      m_extraB(other.m_extraB)
{
    if (other.m_data && other.byteSize() > 0) {
        m_data = new uint8_t[other.byteSize()];
        std::memcpy(m_data, other.m_data, other.byteSize());
    }
}

ImageData_Generic &ImageData_Generic::operator=(const ImageData_Generic &other)
{
    // Without this test, self-assignment would free the very pixels it is about to copy.
    if (this == &other)
        return *this;
    delete[] m_data;
    m_data = nullptr;
    m_pixelFormat = other.m_pixelFormat;
    m_byteSize = other.m_byteSize;
    m_extraA = other.m_extraA;
    m_stride = other.m_stride;
    m_cols = other.m_cols;
    m_rows = other.m_rows;
    m_extraB = other.m_extraB;
    if (other.m_data && other.byteSize() > 0) {
        m_data = new uint8_t[other.byteSize()];
        std::memcpy(m_data, other.m_data, other.byteSize());
    }
    return *this;
}

ImageData_Generic::~ImageData_Generic()
{
    delete[] m_data;
}

void ImageData_Generic::setData(uint8_t *data)
{
    // Setting the same block again must not free it.
    if (data == m_data)
        return;
    delete[] m_data;
    // The byte size is not touched here; a block of another length needs setByteSize() as well.
    m_data = data;
}

std::string ImageData_Generic::serializeWith(int32_t kind, const std::string &extraHeader) const
{
    // Without a block the size word is written as 0, so the header matches the bytes that follow.
    const size_t pixels = m_data ? byteSize() : 0;
    std::string out;
    out.reserve(kHeaderSize + extraHeader.size() + pixels);
    putWord(out, kind);
    putWord(out, m_pixelFormat);
    putWord(out, int32_t(pixels));
    putWord(out, m_extraA);
    putWord(out, m_stride);
    putWord(out, m_cols);
    putWord(out, m_rows);
    putWord(out, m_extraB);
    out += extraHeader;
    if (pixels)
        out.append(reinterpret_cast<const char *>(m_data), pixels);
    return out;
}

std::string ImageData_Generic::serialize() const
{
    return serializeWith(0, {});
}

bool ImageData_Generic::readHeader(const std::string &bytes, size_t headerSize)
{
    if (bytes.size() < headerSize)
        return false;
    // Read as unsigned and added in 64 bits, so a huge size word cannot wrap around the check.
    // With a 32-byte header and 100 announced bytes, the string needs at least 132.
    const uint64_t size = uint32_t(word(bytes, 8));
    if (uint64_t(bytes.size()) < uint64_t(headerSize) + size)
        return false;
    // Fields are stored only after both length checks, which keeps a refused string from changing
    // the buffer. The kind word at offset 0 is not looked at here.
    m_pixelFormat = word(bytes, 4);
    m_byteSize = word(bytes, 8);
    m_extraA = word(bytes, 12);
    m_stride = word(bytes, 16);
    m_cols = word(bytes, 20);
    m_rows = word(bytes, 24);
    m_extraB = word(bytes, 28);
    return true;
}

// Call only after readHeader() succeeded with the same offset: it set m_byteSize and proved that
// the bytes are there.
void ImageData_Generic::replacePixels(const std::string &bytes, size_t offset)
{
    delete[] m_data;
    m_data = nullptr;
    if (byteSize() > 0) {
        m_data = new uint8_t[byteSize()];
        std::memcpy(m_data, bytes.data() + offset, byteSize());
    }
}

void ImageData_Generic::deserialize(const std::string &bytes)
{
    if (!readHeader(bytes, kHeaderSize))
        return;
    replacePixels(bytes, kHeaderSize);
}
