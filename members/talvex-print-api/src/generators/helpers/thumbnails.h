// Thumbnails of the processes-family print file: the graphics drawn into a
// small image framing the whole job with a margin, encoded as PNG.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/pixmap.h"

namespace talvex::svg_prep {
struct Drawing;
}

namespace talvex::thumbnails {

inline constexpr uint32_t kThumbnailSize = 80;
inline constexpr float kThumbnailMargin = 0.1f;

// Renders the graphics inside `rect` (x0, y0, x1, y1 in drawing units)
// widened by `margin` of its size on every side, fitted and centred on
// opaque white.
ErrorOr<Pixmap> render_thumbnail(const svg_prep::Drawing& graphics, const std::array<float, 4>& rect, uint32_t width,
    uint32_t height, float margin);
// PNG of a premultiplied RGBA pixmap.
ErrorOr<std::vector<uint8_t>> encode_png(const Pixmap& pixmap);
// The 80 x 80 thumbnail as PNG in unpadded base64.
ErrorOr<std::string> thumbnail_png_base64(const svg_prep::Drawing& graphics, const std::array<float, 4>& rect);

} // namespace talvex::thumbnails
