#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "members/talvex-print-api/src/svg_prep/imagedecoder.h"
#include "members/talvex-print-api/src/svg_prep/jpegerror.h"

namespace talvex::svg {

// A JPEG picture of a downward band pass, decoded row by row as the bands
// reach its rows. Its pixels lie where a whole decode would put them, in
// memory the size of the whole picture, but only the rows decoded and not
// yet let go of take pages: the pass holds about a band of each picture it
// draws instead of the whole picture. The rows hold what a whole decode gives
// them (the same decoder, settings and conversion). Pictures that libjpeg
// does not decode in one pass from the top (progressive or multi-scan) are
// not decoded this way.
//
// Threads drawing the same band may ask for rows at once; rows are let go of
// only between bands (let_go_above, let_go_below), never while a band is
// drawn, and the rows held are always one run. Rows above those the decoder
// has reached (let go of, or skipped) need the picture decoded again from
// the top, skipping the rows not asked for: an upward pass does that once
// for each band; a downward one draws such a picture from a whole decode
// instead.
class BandPicture {
public:
    explicit BandPicture(std::shared_ptr<const std::string> href);
    ~BandPicture();
    BandPicture(const BandPicture&) = delete;
    BandPicture& operator=(const BandPicture&) = delete;

    // Reads the picture's header once; false when the picture is not a JPEG
    // that can be decoded this way (or is broken or beyond the limits).
    bool open();
    int width() const { return width_; }
    int height() const { return height_; }
    // The picture with at least its rows [first, last) decoded (clamped to
    // the picture) in `image`: Held. Passed when that needs the picture
    // decoded again from the top and `may_restart` is false; Failed when the
    // picture does not decode (no image either way).
    enum class Rows { Held, Passed, Failed };
    Rows rows(int first, int last, bool may_restart, std::shared_ptr<const DecodedImage>& image);
    // Lets go of the rows above `row` (the pages that hold only such rows).
    void let_go_above(int row);
    // Lets go of the rows from `row` down.
    void let_go_below(int row);
    // How many times the picture was decoded again from the top.
    int restarts() const;
    // Rows decoded and held now: [held_first, held_end).
    int held_first() const;
    int held_end() const;

private:
    bool start_decoder();
    void close_decoder();
    int position() const;
    bool read_rows(int first, int last);
    void populate(int first, int last);

    mutable std::mutex mutex_;
    std::shared_ptr<const std::string> href_;
    bool opened_ = false, usable_ = false, failed_ = false;
    int width_ = 0, height_ = 0;
    size_t stride_ = 0, mapped_ = 0;
    uint8_t* pixels_ = nullptr;
    std::shared_ptr<DecodedImage> image_;
    // [lo_, hi_): the rows that hold their pixels.
    int lo_ = 0, hi_ = 0;
    int restarts_ = 0;
    std::vector<uint8_t> bytes_; // the JPEG, read by the decoder
    std::vector<uint8_t> row_;   // one RGB row
    bool decoding_ = false;      // the decoder below is set up
    jpeg_decompress_struct cinfo_{};
    JpegError err_{};
};

} // namespace talvex::svg
