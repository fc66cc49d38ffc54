#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"

namespace talvex::svg {

// A decoded picture in the rasteriser's layout: 32-bit premultiplied ARGB in
// native byte order, rows of `stride` bytes.
struct DecodedImage {
    int width = 0;
    int height = 0;
    int stride = 0;
    // The picture's own size (what it is placed by); more than width and
    // height when it was decoded at a fraction of it.
    int own_width = 0;
    int own_height = 0;
    int placed_width() const { return own_width > 0 ? own_width : width; }
    int placed_height() const { return own_height > 0 ? own_height : height; }
    // Mapped directly when large: a picture let go of returns its memory.
    std::vector<uint8_t, raster::UninitialisedAllocator<uint8_t>> pixels;
    // Set instead of `pixels` when the pixels stay in the decoder's own buffer.
    std::shared_ptr<const uint8_t> decoder_pixels;
    const uint8_t* data() const { return decoder_pixels ? decoder_pixels.get() : pixels.data(); }
};

// Largest picture accepted from a drawing (each side, and in total). The
// rasteriser's coordinates end at 32767 pixels, and a picture whose side
// reaches that far is drawn as nothing: a side stays a little inside it.
inline constexpr int kMaxImageSide = 32000;
inline constexpr int64_t kMaxImagePixels = int64_t(1) << 27;

// Whether a picture of w x h pixels is within those limits.
bool picture_size_ok(int64_t w, int64_t h);
// The base64 text of a data URL that says it is base64; none otherwise.
std::optional<std::string_view> data_url_base64(std::string_view href);

// Whether a data URL holds a picture (PNG, JPEG, WebP or GIF) whose declared
// size is beyond those limits.
bool picture_too_large(std::string_view href);

// Decodes a data URL holding a PNG, JPEG, WebP or GIF picture (base64). None
// for anything else, a broken picture or one beyond the limits.
std::shared_ptr<const DecodedImage> decode_data_url(std::string_view href);
// Whether decode_data_url() gives the whole picture of a data URL: false for
// anything it gives none for, and for a JPEG whose data ends early or is
// damaged (the decoder makes up the rows it could not read).
bool decodes_whole(std::string_view href);
// The same check, its decode kept for the print to draw from: a picture other
// than a JPEG is decoded by shared_data_url_image() and kept (keep_picture);
// a JPEG, decoded at an eighth of its size, is given to `hold`, and while
// that is held, reduced_data_url_image() draws from it where it wants the
// picture at that size.
bool decodes_whole(const std::shared_ptr<const std::string>& href, std::shared_ptr<const DecodedImage>* hold);

// decode_data_url() decoding each picture once while anything holds it: the
// drawings of one job (the page, its processes, the thumbnail) carry the same
// data URLs, and share their decoded pictures. Threads asking for a picture
// that another one is decoding wait for that decode. Null for no picture.
std::shared_ptr<const DecodedImage> shared_data_url_image(const std::shared_ptr<const std::string>& href);
// A picture to be drawn small (a thumbnail): a JPEG is decoded at the least
// eighth of its size (libjpeg's scaled decoding) that still gives two of its
// pixels to every device pixel it covers, `device_pixels(w, h)` telling how
// many device pixels one pixel of a w x h picture spans. Such a picture is
// its own, not shared; any other picture (or a JPEG drawn too large for a
// smaller decode) is shared_data_url_image()'s, and kept (keep_picture).
std::shared_ptr<const DecodedImage> reduced_data_url_image(const std::shared_ptr<const std::string>& href,
    const std::function<double(int w, int h)>& device_pixels);
// How many pictures shared_data_url_image() (and the band pass's own
// pictures, see BandPicture) have decoded so far.
uint64_t picture_decodes();
void count_picture_decode();

// Decoded pictures are kept for a while after their last use: those used
// last, up to this many decoded bytes in all, counting the pictures being
// decoded (what is kept makes room for them first). A picture that nothing
// else holds is then let go of, and decoded again when it is drawn again.
// The budget is for pictures drawn again by another pass (the thumbnails,
// then the bands of the page): the band pass itself holds the pictures of
// the band it renders and lets go of those it has passed (see ImageCache),
// so that memory follows the band, not the page. A page whose pictures fit
// the budget decodes each once; a larger one decodes each once for the
// thumbnails and once for the bands. The budget may be changed (tests); the
// bytes kept are reported.
inline constexpr size_t kDefaultPictureBudget = size_t(192) << 20;
void set_picture_budget(size_t bytes);
size_t kept_picture_bytes();
// Marks a picture as just used (it is kept as long as the budget allows).
void keep_picture(const std::shared_ptr<const DecodedImage>& image);
// No longer keeps a picture (it is let go of when nothing else holds it).
void forget_picture(const std::shared_ptr<const DecodedImage>& image);

// Bytes held by a decoded picture.
inline size_t decoded_bytes(const DecodedImage& image) { return size_t(image.stride) * size_t(image.height); }

// Lenient base64 (blanks skipped, padding optional) as data URLs carry it.
bool decode_base64_lenient(std::string_view text, std::vector<uint8_t>& out);

} // namespace talvex::svg
