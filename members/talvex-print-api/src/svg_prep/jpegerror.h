#pragma once

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE

#include <jpeglib.h>
#include <jerror.h>

namespace talvex::svg {

// libjpeg's errors as a jump back to the decode that met them (its default
// ends the program); its warnings are not printed. Of the warnings, those
// that say the decoder made up pixels (the data ends early, or its coded data
// is damaged and the decoder went on past it) are noted: such a picture is
// not the one drawn. Bytes skipped between segments are not (odd but valid
// camera files have them).
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    bool made_up = false;
};

inline void jpeg_fail(j_common_ptr cinfo)
{
    longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

inline void jpeg_quiet(j_common_ptr) {}

inline void jpeg_note(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        reinterpret_cast<JpegError*>(cinfo->err)->made_up = true;
        break;
    default:
        break;
    }
}

// Sets `err` up as the error handler of `cinfo`.
inline void use_jpeg_error(jpeg_decompress_struct& cinfo, JpegError& err)
{
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.output_message = jpeg_quiet;
    err.mgr.emit_message = jpeg_note;
    err.made_up = false;
}

// One decoded RGB row as the rasteriser's opaque 32-bit words, in native
// byte order.
inline void rgb_row_to_words(const uint8_t* rgb, int width, uint8_t* out)
{
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = rgb + static_cast<size_t>(x) * 3;
        const uint32_t px = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        __builtin_memcpy(out + static_cast<size_t>(x) * 4, &px, 4);
    }
}

// The decoder's output for a picture: RGB, or the four inks of a CMYK or
// YCCK picture (the decoder turns those into RGB in no way), which
// jpeg_row_to_words() turns into RGB.
inline void choose_jpeg_output(jpeg_decompress_struct& cinfo)
{
    const bool inks = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = inks ? JCS_CMYK : JCS_RGB;
}

// One decoded row, as choose_jpeg_output() chose it, as the rasteriser's
// opaque 32-bit words. The inks of a four-ink picture are stored inverted
// (255: no ink), as the programs that write such files store them: each
// colour is its ink's value times the black's over 255.
inline void jpeg_row_to_words(const jpeg_decompress_struct& cinfo, const uint8_t* row, int width, uint8_t* out)
{
    if (cinfo.out_color_space != JCS_CMYK) {
        rgb_row_to_words(row, width, out);
        return;
    }
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = row + static_cast<size_t>(x) * 4;
        const uint32_t k = p[3];
        const uint32_t px = 0xFF000000u | (p[0] * k / 255) << 16 | (p[1] * k / 255) << 8 | p[2] * k / 255;
        __builtin_memcpy(out + static_cast<size_t>(x) * 4, &px, 4);
    }
}

} // namespace talvex::svg
