#pragma once

// Pieces the print engine's page benchmarks share: data URLs of pictures
// made in the benchmark, the star paths of their pages, and the process's
// own CPU time and /proc figures (no Qt: the engine's benchmarks stay
// free of it, as the engine does).
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <time.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace enginepages {

inline std::string base64(const std::string& in)
{
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve(in.size() / 3 * 4 + 4);
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
        out += {a[n >> 18], a[(n >> 12) & 63], a[(n >> 6) & 63], a[n & 63]};
    }
    if (i + 1 == in.size()) {
        const uint32_t n = uint8_t(in[i]) << 16;
        out += {a[n >> 18], a[(n >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        const uint32_t n = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
        out += {a[n >> 18], a[(n >> 12) & 63], a[(n >> 6) & 63], '='};
    }
    return out;
}

// RGB bytes as a JPEG file (quality 90).
inline std::string jpeg_of(const std::vector<uint8_t>& rgb, int w, int h)
{
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(c.next_scanline) * size_t(w) * 3);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string file(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return file;
}

// A five-pointed star's path data, turned by `turn` x 7 degrees.
inline std::string star_path(double cx, double cy, double r, int turn)
{
    std::string d;
    for (int k = 0; k < 10; ++k) {
        const double a = (k * 36 + turn * 7) * 3.14159265358979 / 180, rr = k % 2 ? r * 0.45 : r;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%c%.3f %.3f ", k ? 'L' : 'M', cx + rr * std::sin(a), cy - rr * std::cos(a));
        d += buf;
    }
    return d + "Z";
}

// CPU time of this process (all its threads) in ms.
inline double cpu_ms_now()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A figure of /proc/self/status in MiB ("VmRSS:" now, "VmHWM:" its peak).
// The peak is this program's own since it was started: unlike the rusage
// maximum, it is not carried over from the process that forked it.
inline double status_mib(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(std::strlen(key))) / 1024.0;
    return -1;
}

} // namespace enginepages
