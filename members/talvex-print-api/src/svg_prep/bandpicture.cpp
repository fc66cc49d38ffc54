#include "members/talvex-print-api/src/svg_prep/bandpicture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "members/talvex-print-api/src/generators/helpers/tile_block_allocator.h"

namespace talvex::svg {

BandPicture::BandPicture(std::shared_ptr<const std::string> href) : href_(std::move(href)) {}

BandPicture::~BandPicture()
{
    close_decoder();
}

bool BandPicture::start_decoder()
{
    // No object with a destructor lives between here and the decoder's
    // calls: an error jumps back to this point.
    if (setjmp(err_.jump)) {
        jpeg_destroy_decompress(&cinfo_);
        decoding_ = false;
        return false;
    }
    use_jpeg_error(cinfo_, err_);
    jpeg_create_decompress(&cinfo_);
    decoding_ = true;
    jpeg_mem_src(&cinfo_, bytes_.data(), static_cast<unsigned long>(bytes_.size()));
    if (jpeg_read_header(&cinfo_, TRUE) != JPEG_HEADER_OK || cinfo_.progressive_mode || jpeg_has_multiple_scans(&cinfo_)
        || !picture_size_ok(cinfo_.image_width, cinfo_.image_height)) {
        close_decoder();
        return false;
    }
    // The settings of a whole decode (see decode_data_url).
    choose_jpeg_output(cinfo_);
    jpeg_start_decompress(&cinfo_);
    if (int(cinfo_.output_width) != int(cinfo_.image_width) || int(cinfo_.output_height) != int(cinfo_.image_height)
        || cinfo_.output_components != (cinfo_.out_color_space == JCS_CMYK ? 4 : 3)) {
        close_decoder();
        return false;
    }
    return true;
}

void BandPicture::close_decoder()
{
    if (decoding_)
        jpeg_destroy_decompress(&cinfo_);
    decoding_ = false;
}

void BandPicture::populate(int first, int last)
{
    // Pages for the rows about to be written, in one call into the kernel
    // rather than a fault for every page as a row first reaches it (an
    // older kernel without it faults them in as before).
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t start = size_t(first) * stride_ / page * page;
    const size_t end = std::min(mapped_, (size_t(last) * stride_ + page - 1) / page * page);
#ifdef MADV_POPULATE_WRITE
    if (end > start)
        (void)madvise(pixels_ + start, end - start, MADV_POPULATE_WRITE);
#endif
}

int BandPicture::position() const
{
    return decoding_ ? int(cinfo_.output_scanline) : height_;
}

bool BandPicture::read_rows(int first, int last)
{
    populate(first, last);
    // As in start_decoder: nothing with a destructor between here and the
    // decoder's calls.
    if (setjmp(err_.jump)) {
        jpeg_destroy_decompress(&cinfo_);
        decoding_ = false;
        return false;
    }
    if (!decoding_ || int(cinfo_.output_scanline) > first)
        return false;
    // Rows skipped this way are those a plain decode gives after them: the
    // decoder keeps the rows around the skipped ones that the chroma
    // upsampling needs.
    if (int(cinfo_.output_scanline) < first)
        jpeg_skip_scanlines(&cinfo_, JDIMENSION(first - int(cinfo_.output_scanline)));
    while (int(cinfo_.output_scanline) < last) {
        const int y = int(cinfo_.output_scanline);
        JSAMPROW rp = row_.data();
        if (jpeg_read_scanlines(&cinfo_, &rp, 1) != 1) {
            close_decoder();
            return false;
        }
        jpeg_row_to_words(cinfo_, row_.data(), width_, pixels_ + size_t(y) * stride_);
    }
    // Rows the decoder made up (the data ends early or is damaged) are not
    // the picture's: it does not decode.
    if (err_.made_up) {
        close_decoder();
        return false;
    }
    if (int(cinfo_.output_scanline) >= height_)
        close_decoder(); // the end of the data is not read: nothing after the rows is drawn
    return true;
}

bool BandPicture::open()
{
    std::lock_guard lock(mutex_);
    if (opened_)
        return usable_;
    opened_ = true;
    const auto base64 = data_url_base64(href_ ? std::string_view(*href_) : std::string_view());
    // A JPEG is known by its first bytes, before the whole text is decoded.
    if (!base64 || !decode_base64_lenient(base64->substr(0, 64), bytes_) || bytes_.size() < 2 || bytes_[0] != 0xFF
        || bytes_[1] != 0xD8 || !decode_base64_lenient(*base64, bytes_) || bytes_.size() < 8) {
        bytes_ = {};
        return false;
    }
    if (!start_decoder()) {
        bytes_ = {};
        return false;
    }
    width_ = int(cinfo_.output_width);
    height_ = int(cinfo_.output_height);
    stride_ = size_t(width_) * 4;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    mapped_ = (stride_ * size_t(height_) + page - 1) / page * page;
    try {
        // Not populated: a page is given when a decoded row is first written.
        pixels_ = static_cast<uint8_t*>(raster::map_tile_block(mapped_, false));
        // Small pages only: a huge page would bring rows far from those
        // asked for into memory, and keep them.
        (void)madvise(pixels_, mapped_, MADV_NOHUGEPAGE);
        row_.resize(size_t(width_) * size_t(cinfo_.output_components));
    } catch (const std::bad_alloc&) {
        close_decoder();
        bytes_ = {};
        return false;
    }
    const size_t mapped = mapped_;
    auto img = std::make_shared<DecodedImage>();
    img->width = img->own_width = width_;
    img->height = img->own_height = height_;
    img->stride = int(stride_);
    img->decoder_pixels = std::shared_ptr<const uint8_t>(pixels_, [mapped](const uint8_t* p) {
        raster::unmap_tile_block(const_cast<uint8_t*>(p), mapped);
    });
    image_ = std::move(img);
    count_picture_decode();
    usable_ = true;
    return true;
}

BandPicture::Rows BandPicture::rows(int first, int last, bool may_restart, std::shared_ptr<const DecodedImage>& image)
{
    std::lock_guard lock(mutex_);
    image.reset();
    if (!usable_ || failed_)
        return Rows::Failed;
    first = std::clamp(first, 0, height_);
    last = std::clamp(last, first, height_);
    const bool none = lo_ == hi_;
    if (first == last || (!none && first >= lo_ && last <= hi_)) {
        image = image_;
        return Rows::Held;
    }
    // The rows missing from [first, last) and from between it and the rows
    // held (what is held stays one run), top first.
    std::pair<int, int> missing[2];
    int count = 0;
    if (none) {
        missing[count++] = {first, last};
    } else {
        if (first < lo_)
            missing[count++] = {first, lo_};
        if (last > hi_)
            missing[count++] = {hi_, last};
    }
    if (missing[0].first < position()) {
        // Rows the decoder has passed: decoded again from the top.
        if (!may_restart)
            return Rows::Passed;
        close_decoder();
        if (!start_decoder()) {
            failed_ = true;
            return Rows::Failed;
        }
        ++restarts_;
        count_picture_decode();
    }
    for (int i = 0; i < count; ++i)
        if (!read_rows(missing[i].first, missing[i].second)) {
            failed_ = true;
            return Rows::Failed;
        }
    lo_ = none ? first : std::min(first, lo_);
    hi_ = none ? last : std::max(last, hi_);
    image = image_;
    return Rows::Held;
}

void BandPicture::let_go_above(int row)
{
    std::lock_guard lock(mutex_);
    if (!usable_ || row <= lo_)
        return;
    row = std::min(row, hi_);
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t end = size_t(row) * stride_ / page * page;
    const size_t start = size_t(lo_) * stride_ / page * page;
    if (end > start)
        madvise(pixels_ + start, end - start, MADV_DONTNEED);
    lo_ = row;
}

void BandPicture::let_go_below(int row)
{
    std::lock_guard lock(mutex_);
    if (!usable_ || row >= hi_)
        return;
    row = std::max(row, lo_);
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t start = (size_t(row) * stride_ + page - 1) / page * page;
    const size_t end = std::min(mapped_, (size_t(hi_) * stride_ + page - 1) / page * page);
    if (end > start)
        madvise(pixels_ + start, end - start, MADV_DONTNEED);
    hi_ = row;
}

int BandPicture::restarts() const
{
    std::lock_guard lock(mutex_);
    return restarts_;
}

int BandPicture::held_first() const
{
    std::lock_guard lock(mutex_);
    return lo_;
}

int BandPicture::held_end() const
{
    std::lock_guard lock(mutex_);
    return hi_;
}

} // namespace talvex::svg
