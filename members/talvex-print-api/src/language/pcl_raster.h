#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "members/talvex-print-api/src/settings/records.h"

namespace talvex {

// Graphics bounds in millimetres (y grows downward).
struct BoundsMm {
    float left = 0, top = 0, right = 0, bottom = 0;
};

using settings::JobAlignment;

// Millimetres to inch, as the printer-language writers use it.
inline constexpr float kMmToInch = 0.03937008f;

// Appends PCL commands: one ESC before every non-empty command that does
// not begin with one; empty commands add nothing.
void append_pcl_commands(const std::vector<std::string>& commands, std::string& out);
std::string join_pcl_commands(const std::vector<std::string>& commands);

namespace pack_bits {
// PackBits compression of one raster row, padded with 0x80 to a multiple of 8.
std::vector<uint8_t> compress_row(const uint8_t* bytes, size_t n);
inline std::vector<uint8_t> compress_row(const std::vector<uint8_t>& bytes) { return compress_row(bytes.data(), bytes.size()); }
} // namespace pack_bits

namespace language {
enum class RowCompression : uint8_t { Bits = 2, EightBit = 7 };
// One raster row: place it, announce its length and direction, carry its data.
std::string write_raster_row(float x, float y, const std::vector<uint8_t>& compressed, uint64_t uncompressed_length,
    RowCompression compression, bool forward);
} // namespace language

namespace pcl {
// Millimetres to dots at a resolution, in single precision in this order.
inline float mm_to_dots(float mm, float resolution) { return mm * kMmToInch * resolution; }
std::string raster_size_commands(int32_t first, int32_t second);
// Raster size of graphics bounds at a resolution (bottom and right edges).
std::string raster_size_for_bounds(const BoundsMm& bounds, float resolution);
std::string job_alignment_commands(const std::optional<JobAlignment>& alignment, const BoundsMm& bounds,
    uint16_t resolution);
} // namespace pcl

} // namespace talvex
