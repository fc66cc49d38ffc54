// Pictures for tests: pixels encoded as a JPEG by libjpeg, and data URL text.
#pragma once

#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace jpeg_test {

// w x h pixels of `components` bytes (3: RGB, 1: grey, 4: CMYK inks) as a
// JPEG file; `stored` the colour space of the file (that of the pixels by
// default, YCCK for CMYK inks stored as such).
inline std::string encode_jpeg(const std::vector<uint8_t>& px, int w, int h, int components, int quality,
    bool progressive = false, J_COLOR_SPACE stored = JCS_UNKNOWN)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = components;
    c.in_color_space = components == 4 ? JCS_CMYK : components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&c);
    if (stored != JCS_UNKNOWN)
        jpeg_set_colorspace(&c, stored);
    jpeg_set_quality(&c, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<uint8_t*>(px.data()) + size_t(c.next_scanline) * w * components;
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string file(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return file;
}

inline std::string base64_of(const std::string& bytes)
{
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (size_t j = 0; j < 3; ++j)
            v = (v << 8) | (j < n ? uint8_t(bytes[i + j]) : 0);
        for (size_t j = 0; j < 4; ++j)
            out += j <= n ? k[(v >> (18 - 6 * j)) & 63] : '=';
    }
    return out;
}

} // namespace jpeg_test
