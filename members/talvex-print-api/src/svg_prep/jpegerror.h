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

} // namespace talvex::svg
