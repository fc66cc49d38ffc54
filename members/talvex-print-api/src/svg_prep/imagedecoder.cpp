#include "members/talvex-print-api/src/svg_prep/imagedecoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

#include <cairo.h>
#include <gif_lib.h>
#include <webp/decode.h>

#include "members/talvex-print-api/src/svg_prep/jpegerror.h"

namespace talvex::svg {

bool decode_base64_lenient(std::string_view text, std::vector<uint8_t>& out)
{
    out.clear();
    out.reserve(text.size() * 3 / 4);
    uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+' || c == '-') v = 62;
        else if (c == '/' || c == '_') v = 63;
        else if (c == '=') break;
        else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        else return false;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    return true;
}

bool picture_size_ok(int64_t w, int64_t h)
{
    return w > 0 && h > 0 && w <= kMaxImageSide && h <= kMaxImageSide && w * h <= kMaxImagePixels;
}

std::optional<std::string_view> data_url_base64(std::string_view href)
{
    if (href.substr(0, 5) != "data:")
        return std::nullopt;
    const size_t comma = href.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    if (href.substr(5, comma - 5).find(";base64") == std::string_view::npos)
        return std::nullopt;
    return href.substr(comma + 1);
}

namespace {

bool size_ok(int64_t w, int64_t h)
{
    return picture_size_ok(w, h);
}

// Makes room among the pictures kept for one about to be decoded (see below).
void make_room(size_t bytes);

std::shared_ptr<DecodedImage> blank(int w, int h)
{
    make_room(size_t(w) * 4 * size_t(h));
    auto img = std::make_shared<DecodedImage>();
    img->width = w;
    img->height = h;
    img->stride = w * 4;
    img->pixels.assign(static_cast<size_t>(img->stride) * h, 0);
    return img;
}

void store(DecodedImage& img, int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    const uint32_t pr = r * a / 255, pg = g * a / 255, pb = b * a / 255;
    const uint32_t px = (uint32_t(a) << 24) | (pr << 16) | (pg << 8) | pb;
    std::memcpy(img.pixels.data() + static_cast<size_t>(y) * img.stride + static_cast<size_t>(x) * 4, &px, 4);
}

struct PngReader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

cairo_status_t png_read(void* closure, unsigned char* out, unsigned int length)
{
    auto* r = static_cast<PngReader*>(closure);
    if (r->pos + length > r->size)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

std::shared_ptr<DecodedImage> decode_png(const std::vector<uint8_t>& bytes)
{
    // Check the declared size before anything is allocated for it.
    if (bytes.size() < 24)
        return nullptr;
    const int64_t w = (int64_t(bytes[16]) << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19];
    const int64_t h = (int64_t(bytes[20]) << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23];
    if (!size_ok(w, h))
        return nullptr;
    make_room(size_t(w) * 4 * size_t(h));
    PngReader reader{bytes.data(), bytes.size()};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(png_read, &reader);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    auto img = std::make_shared<DecodedImage>();
    img->width = cairo_image_surface_get_width(s);
    img->height = cairo_image_surface_get_height(s);
    img->stride = cairo_image_surface_get_stride(s);
    // The pixels stay in the decoder's surface: an opaque picture gets its
    // alpha bytes set in place.
    unsigned char* px = cairo_image_surface_get_data(s);
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24)
        for (int y = 0; y < img->height; ++y) {
            uint32_t* row = reinterpret_cast<uint32_t*>(px + static_cast<size_t>(y) * img->stride);
            for (int x = 0; x < img->width; ++x)
                row[x] |= 0xFF000000u;
        }
    img->decoder_pixels = std::shared_ptr<const uint8_t>(std::shared_ptr<cairo_surface_t>(s, &cairo_surface_destroy), px);
    return img;
}

// The eighths of its size a JPEG of w x h is decoded at (8: whole).
using EighthsFor = std::function<int(int w, int h)>;

std::shared_ptr<DecodedImage> decode_jpeg(const std::vector<uint8_t>& bytes, const EighthsFor& eighths_for = {})
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    use_jpeg_error(cinfo, err);
    std::shared_ptr<DecodedImage> img;
    std::vector<uint8_t> row; // declared before the jump point: freed after a longjmp too
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !size_ok(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return nullptr;
    }
    // RGB rows (the decoder's fastest output here), or the inks of a CMYK
    // picture, as opaque 32-bit words in native byte order; every row is
    // written, so none is cleared first.
    choose_jpeg_output(cinfo);
    if (eighths_for) {
        const int eighths = eighths_for(int(cinfo.image_width), int(cinfo.image_height));
        if (eighths >= 8) {
            jpeg_destroy_decompress(&cinfo);
            return nullptr;
        }
        cinfo.scale_num = unsigned(std::max(1, eighths));
        cinfo.scale_denom = 8;
    }
    jpeg_start_decompress(&cinfo);
    make_room(size_t(cinfo.output_width) * 4 * size_t(cinfo.output_height));
    img = std::make_shared<DecodedImage>();
    img->width = static_cast<int>(cinfo.output_width);
    img->height = static_cast<int>(cinfo.output_height);
    img->own_width = static_cast<int>(cinfo.image_width);
    img->own_height = static_cast<int>(cinfo.image_height);
    img->stride = img->width * 4;
    img->pixels.resize(static_cast<size_t>(img->stride) * static_cast<size_t>(img->height));
    row.resize(static_cast<size_t>(cinfo.output_width) * static_cast<size_t>(cinfo.output_components));
    while (cinfo.output_scanline < cinfo.output_height) {
        uint8_t* out = img->pixels.data() + static_cast<size_t>(cinfo.output_scanline) * static_cast<size_t>(img->stride);
        JSAMPROW rp = row.data();
        jpeg_read_scanlines(&cinfo, &rp, 1);
        jpeg_row_to_words(cinfo, row.data(), img->width, out);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    // Rows made up where the data ended early or was damaged: not the picture.
    if (err.made_up)
        return nullptr;
    return img;
}

std::shared_ptr<DecodedImage> decode_webp(const std::vector<uint8_t>& bytes)
{
    int w = 0, h = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &w, &h) || !size_ok(w, h))
        return nullptr;
    uint8_t* rgba = WebPDecodeRGBA(bytes.data(), bytes.size(), &w, &h);
    if (!rgba)
        return nullptr;
    auto img = blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = rgba + (static_cast<size_t>(y) * w + x) * 4;
            store(*img, x, y, p[0], p[1], p[2], p[3]);
        }
    WebPFree(rgba);
    return img;
}

struct GifReader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

int gif_read(GifFileType* gif, GifByteType* out, int length)
{
    auto* r = static_cast<GifReader*>(gif->UserData);
    const size_t n = std::min(static_cast<size_t>(length), r->size - r->pos);
    std::memcpy(out, r->data + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

std::shared_ptr<DecodedImage> decode_gif(const std::vector<uint8_t>& bytes)
{
    GifReader reader{bytes.data(), bytes.size()};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, gif_read, &error);
    if (!gif)
        return nullptr;
    std::shared_ptr<DecodedImage> img;
    if (size_ok(gif->SWidth, gif->SHeight) && DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& frame = gif->SavedImages[0];
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        int transparent = -1;
        GraphicsControlBlock gcb;
        if (DGifSavedExtensionToGCB(gif, 0, &gcb) == GIF_OK)
            transparent = gcb.TransparentColor;
        img = blank(gif->SWidth, gif->SHeight);
        const auto& d = frame.ImageDesc;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int px = d.Left + x, py = d.Top + y;
                if (px < 0 || py < 0 || px >= img->width || py >= img->height || !map)
                    continue;
                const int idx = frame.RasterBits[static_cast<size_t>(y) * d.Width + x];
                if (idx == transparent || idx >= map->ColorCount)
                    continue;
                const GifColorType c = map->Colors[idx];
                store(*img, px, py, c.Red, c.Green, c.Blue, 255);
            }
    }
    DGifCloseFile(gif, &error);
    return img;
}

} // namespace

namespace {
// What the decodes of this thread set aside (see make_room).
thread_local size_t t_room = 0;
void free_room();
struct RoomGuard {
    ~RoomGuard() { free_room(); }
};
} // namespace

namespace {

// The picture of a data URL; with `eighths_for`, only a JPEG decoded at a
// fraction of its size (none otherwise).
std::shared_ptr<DecodedImage> decode_url(std::string_view href, const EighthsFor& eighths_for)
{
    const RoomGuard room;
    const auto base64 = data_url_base64(href);
    if (!base64)
        return nullptr;
    const std::string_view data = *base64;
    std::vector<uint8_t> bytes;
    // Only a JPEG is decoded at a fraction: anything else is known by its
    // first bytes, before the whole text is decoded.
    if (eighths_for && (!decode_base64_lenient(data.substr(0, 64), bytes) || bytes.size() < 2 || bytes[0] != 0xFF
            || bytes[1] != 0xD8))
        return nullptr;
    if (!decode_base64_lenient(data, bytes) || bytes.size() < 8)
        return nullptr;
    if (bytes[0] == 0xFF && bytes[1] == 0xD8)
        return decode_jpeg(bytes, eighths_for);
    if (eighths_for)
        return nullptr;
    if (bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G')
        return decode_png(bytes);
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WEBP", 4) == 0)
        return decode_webp(bytes);
    if (std::memcmp(bytes.data(), "GIF8", 4) == 0)
        return decode_gif(bytes);
    return nullptr;
}

} // namespace

namespace {

// Whether a data URL's data begins as a JPEG's does.
bool is_jpeg_data_url(std::string_view href)
{
    const auto base64 = data_url_base64(href);
    std::vector<uint8_t> head;
    return base64 && decode_base64_lenient(base64->substr(0, 64), head) && head.size() >= 2 && head[0] == 0xFF
        && head[1] == 0xD8;
}

} // namespace

bool decodes_whole(std::string_view href)
{
    if (const auto base64 = data_url_base64(href); base64 && is_jpeg_data_url(href)) {
        // A JPEG's coded data is all read at an eighth of its size too, and
        // the decoder's warnings tell what it made up.
        const RoomGuard room;
        std::vector<uint8_t> bytes;
        if (!decode_base64_lenient(*base64, bytes) || bytes.size() < 8)
            return false;
        return decode_jpeg(bytes, [](int, int) { return 1; }) != nullptr;
    }
    return decode_data_url(href) != nullptr;
}

namespace {

// JPEGs decoded at an eighth of their size by decodes_whole(), by their data
// URL, while their checker holds them: a thumbnail that draws one at that
// size takes that decode. An entry holds the data URL (its key looks into
// it) and goes when its picture is let go of; the pictures held here stay
// within kEighthsBudget bytes (more are not held).
struct EighthPicture {
    std::shared_ptr<const std::string> href;
    std::weak_ptr<const DecodedImage> image;
    const DecodedImage* raw = nullptr;
};
constexpr size_t kEighthsBudget = size_t(32) << 20;
std::mutex& g_eighths_mutex = *new std::mutex;
std::unordered_map<std::string_view, EighthPicture>& g_eighths = *new std::unordered_map<std::string_view, EighthPicture>;
size_t g_eighths_bytes = 0;

// `img` held for the thumbnails while its caller holds the returned picture;
// `img` itself when the budget is spent or another decode of the same data
// is held already.
std::shared_ptr<const DecodedImage> hold_eighth(const std::shared_ptr<const std::string>& href,
    std::shared_ptr<const DecodedImage> img)
{
    const size_t bytes = decoded_bytes(*img);
    std::lock_guard lock(g_eighths_mutex);
    if (g_eighths_bytes + bytes > kEighthsBudget)
        return img;
    auto [it, added] = g_eighths.try_emplace(std::string_view(*href));
    if (!added) {
        if (auto held = it->second.image.lock())
            return held;
        // The entry of a picture being let go of (its deleter waits for the
        // lock): it takes this one instead.
        g_eighths.erase(it);
        it = g_eighths.emplace(std::string_view(*href), EighthPicture{}).first;
    }
    g_eighths_bytes += bytes;
    const DecodedImage* const raw = img.get();
    std::shared_ptr<const DecodedImage> held(raw, [owner = std::move(img), href, bytes](const DecodedImage* p) mutable {
        {
            std::lock_guard lock(g_eighths_mutex);
            g_eighths_bytes -= bytes;
            if (auto at = g_eighths.find(*href); at != g_eighths.end() && at->second.raw == p)
                g_eighths.erase(at);
        }
        owner.reset();
    });
    it->second.href = href;
    it->second.image = held;
    it->second.raw = raw;
    return held;
}

// The JPEG of a data URL decoded at an eighth of its size and held for the
// thumbnails, or none.
std::shared_ptr<const DecodedImage> held_eighth(std::string_view href)
{
    std::lock_guard lock(g_eighths_mutex);
    const auto it = g_eighths.find(href);
    return it == g_eighths.end() ? nullptr : it->second.image.lock();
}

} // namespace

bool decodes_whole(const std::shared_ptr<const std::string>& href, std::shared_ptr<const DecodedImage>* hold)
{
    if (!href)
        return false;
    if (is_jpeg_data_url(*href)) {
        // A JPEG's coded data is all read at an eighth of its size too, and
        // the decoder's warnings tell what it made up.
        const RoomGuard room;
        std::vector<uint8_t> bytes;
        if (!decode_base64_lenient(*data_url_base64(*href), bytes) || bytes.size() < 8)
            return false;
        auto img = decode_jpeg(bytes, [](int, int) { return 1; });
        if (!img)
            return false;
        if (hold)
            *hold = hold_eighth(href, std::move(img));
        return true;
    }
    // Any other picture is decoded whole as the print draws it, and kept
    // (within the budget) for the thumbnail and the bands to draw from.
    auto img = shared_data_url_image(href);
    keep_picture(img);
    return img != nullptr;
}

namespace {

// The size a JPEG's header declares (0 x 0 when it has none that reads).
void jpeg_declared_size(const std::vector<uint8_t>& bytes, int64_t* w, int64_t* h)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    use_jpeg_error(cinfo, err);
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK) {
        *w = cinfo.image_width;
        *h = cinfo.image_height;
    }
    jpeg_destroy_decompress(&cinfo);
}

} // namespace

bool picture_too_large(std::string_view href)
{
    const RoomGuard room;
    const auto base64 = data_url_base64(href);
    std::vector<uint8_t> bytes;
    if (!base64 || !decode_base64_lenient(*base64, bytes) || bytes.size() < 10)
        return false;
    int64_t w = 0, h = 0;
    if (bytes[0] == 0xFF && bytes[1] == 0xD8) {
        jpeg_declared_size(bytes, &w, &h);
    } else if (bytes.size() >= 24 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') {
        w = (int64_t(bytes[16]) << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19];
        h = (int64_t(bytes[20]) << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23];
    } else if (std::memcmp(bytes.data(), "GIF8", 4) == 0) {
        w = bytes[6] | (bytes[7] << 8);
        h = bytes[8] | (bytes[9] << 8);
    } else if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0
        && std::memcmp(bytes.data() + 8, "WEBP", 4) == 0) {
        int iw = 0, ih = 0;
        if (WebPGetInfo(bytes.data(), bytes.size(), &iw, &ih))
            w = iw, h = ih;
    }
    return w > 0 && h > 0 && !picture_size_ok(w, h);
}

std::shared_ptr<const DecodedImage> decode_data_url(std::string_view href)
{
    auto img = decode_url(href, {});
    if (img && !img->own_width) {
        img->own_width = img->width;
        img->own_height = img->height;
    }
    return img;
}

std::shared_ptr<const DecodedImage> reduced_data_url_image(const std::shared_ptr<const std::string>& href,
    const std::function<double(int w, int h)>& device_pixels)
{
    if (!href)
        return nullptr;
    const auto eighths_for = [&](int w, int h) {
        // Two picture pixels a device pixel: eighths >= 16 x device pixels.
        const double f = device_pixels(w, h);
        return std::isfinite(f) && f >= 0 ? int(std::clamp(std::ceil(16 * f), 1.0, 8.0)) : 8;
    };
    // The decode of the picture's check, when it is at the size wanted.
    if (auto img = held_eighth(*href); img && eighths_for(img->own_width, img->own_height) == 1)
        return img;
    if (auto img = decode_url(*href, eighths_for))
        return img;
    // Kept like any picture drawn whole: the bands draw it next.
    auto img = shared_data_url_image(href);
    keep_picture(img);
    return img;
}

namespace {

// The decoded pictures alive, by their data URL. An entry holds the data URL
// (its key looks into it) and is removed when the last holder of its picture
// lets go of it. While a picture is being decoded its entry says so, and
// whoever else wants it waits for that decode instead of decoding it too (the
// strips of a tile reach a picture they share at about the same time).
struct SharedPicture {
    std::shared_ptr<const std::string> href;
    std::weak_ptr<const DecodedImage> image;
    bool decoding = false;
    // Bumped when a decode ends, so that a waiter knows its decode is over.
    uint64_t decodes = 0;
    bool failed = false;
};

// Never destroyed: a picture may be let go of while the program ends.
std::mutex& g_shared_mutex = *new std::mutex;
std::unordered_map<std::string_view, SharedPicture>& g_shared = *new std::unordered_map<std::string_view, SharedPicture>;
std::condition_variable& g_decoded = *new std::condition_variable;
std::atomic<uint64_t> g_decode_count{0};

// The pictures used last, most recent first, held within the budget.
struct KeptPictures {
    std::mutex mutex;
    std::list<std::shared_ptr<const DecodedImage>> order;
    std::unordered_map<const DecodedImage*, std::list<std::shared_ptr<const DecodedImage>>::iterator> where;
    size_t bytes = 0;
    // Set aside for pictures being decoded: they count against the budget
    // from the moment their size is known, so that what is kept makes room
    // for them before they are allocated.
    size_t decoding = 0;
    size_t budget = kDefaultPictureBudget;
};

KeptPictures& g_kept = *new KeptPictures;

// Takes pictures off the end of the list until the budget holds; they are
// let go of by the caller, after the lock.
void trim_kept(std::vector<std::shared_ptr<const DecodedImage>>& dropped)
{
    while (g_kept.bytes + g_kept.decoding > g_kept.budget && !g_kept.order.empty()) {
        auto last = std::prev(g_kept.order.end());
        g_kept.bytes -= decoded_bytes(**last);
        g_kept.where.erase(last->get());
        dropped.push_back(std::move(*last));
        g_kept.order.erase(last);
    }
}

void make_room(size_t bytes)
{
    std::vector<std::shared_ptr<const DecodedImage>> dropped; // let go of after the lock
    std::lock_guard lock(g_kept.mutex);
    g_kept.decoding += bytes;
    t_room += bytes;
    trim_kept(dropped);
}

void free_room()
{
    if (!t_room)
        return;
    std::lock_guard lock(g_kept.mutex);
    g_kept.decoding -= t_room;
    t_room = 0;
}

} // namespace

void set_picture_budget(size_t bytes)
{
    std::vector<std::shared_ptr<const DecodedImage>> dropped;
    std::lock_guard lock(g_kept.mutex);
    g_kept.budget = bytes;
    trim_kept(dropped);
}

size_t kept_picture_bytes()
{
    std::lock_guard lock(g_kept.mutex);
    return g_kept.bytes;
}

void keep_picture(const std::shared_ptr<const DecodedImage>& image)
{
    if (!image)
        return;
    std::vector<std::shared_ptr<const DecodedImage>> dropped; // let go of after the lock
    std::lock_guard lock(g_kept.mutex);
    if (auto it = g_kept.where.find(image.get()); it != g_kept.where.end()) {
        g_kept.order.splice(g_kept.order.begin(), g_kept.order, it->second);
        return;
    }
    g_kept.order.push_front(image);
    g_kept.where[image.get()] = g_kept.order.begin();
    g_kept.bytes += decoded_bytes(*image);
    trim_kept(dropped);
    // The picture just used stays even beyond the budget while it is drawn:
    // its holders keep it.
}

void forget_picture(const std::shared_ptr<const DecodedImage>& image)
{
    std::shared_ptr<const DecodedImage> dropped; // let go of after the lock
    std::lock_guard lock(g_kept.mutex);
    auto it = image ? g_kept.where.find(image.get()) : g_kept.where.end();
    if (it == g_kept.where.end())
        return;
    g_kept.bytes -= decoded_bytes(*image);
    dropped = std::move(*it->second);
    g_kept.order.erase(it->second);
    g_kept.where.erase(it);
}

std::shared_ptr<const DecodedImage> shared_data_url_image(const std::shared_ptr<const std::string>& href)
{
    if (!href)
        return nullptr;
    {
        std::unique_lock lock(g_shared_mutex);
        auto it = g_shared.find(*href);
        if (it != g_shared.end()) {
            if (auto img = it->second.image.lock())
                return img;
            if (it->second.decoding) {
                const uint64_t seen = it->second.decodes;
                g_decoded.wait(lock, [&] {
                    auto now = g_shared.find(*href);
                    return now == g_shared.end() || now->second.decodes != seen;
                });
                auto now = g_shared.find(*href);
                if (now == g_shared.end() || now->second.failed)
                    return nullptr;
                if (auto img = now->second.image.lock())
                    return img;
                // Decoded and let go of already: decode it again below.
                it = now;
            }
        }
        if (it == g_shared.end())
            it = g_shared.emplace(std::string_view(*href), SharedPicture{href, {}}).first;
        it->second.decoding = true;
        it->second.failed = false;
    }
    std::shared_ptr<const DecodedImage> decoded = decode_data_url(*href);
    count_picture_decode();
    std::shared_ptr<const DecodedImage> img;
    if (decoded) {
        const std::shared_ptr<const std::string> owner_href = href;
        img = std::shared_ptr<const DecodedImage>(decoded.get(), [owner = decoded, owner_href](const DecodedImage*) mutable {
            {
                std::lock_guard lock(g_shared_mutex);
                if (auto it = g_shared.find(*owner_href);
                    it != g_shared.end() && !it->second.decoding && it->second.image.expired())
                    g_shared.erase(it);
            }
            owner.reset();
        });
    }
    {
        std::lock_guard lock(g_shared_mutex);
        auto it = g_shared.find(*href);
        // The entry stays while it is being decoded: nothing else removes it.
        it->second.decoding = false;
        ++it->second.decodes;
        it->second.image = img;
        it->second.failed = !img;
        if (!img)
            g_shared.erase(it); // its waiters find it gone and take the failure
    }
    g_decoded.notify_all();
    return img;
}

void count_picture_decode()
{
    g_decode_count.fetch_add(1, std::memory_order_relaxed);
}

uint64_t picture_decodes()
{
    return g_decode_count.load(std::memory_order_relaxed);
}

} // namespace talvex::svg
