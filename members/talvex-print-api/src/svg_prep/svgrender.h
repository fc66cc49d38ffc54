#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/pixmap.h"
#include "members/talvex-print-api/src/svg_prep/childbounds.h"
#include "members/talvex-print-api/src/svg_prep/imagedecoder.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

class BandPicture;

// Decoded pictures of one drawing, shared by the threads that render its
// strips. It does not hold them: the decoder keeps what was used last within
// its budget (see set_picture_budget), and a picture let go of is decoded
// again when it is drawn again.
class ImageCache {
public:
    // The rows of a picture that a band draws from: [first, last), with
    // `margin` rows to spare at either end; none when they cannot be told
    // from the band's rows (the picture is turned or mirrored).
    struct BandRows {
        int first = 0, last = 0, margin = 0;
    };
    using RowsOf = std::function<std::optional<BandRows>(int width, int height)>;

    // The picture of an image node; `reaches_below` / `reaches_above`: it
    // reaches past the bottom / top edge of the target it is drawn on. In a
    // band pass, `rows_of` tells which rows of a w x h picture the band
    // draws from: a JPEG is then decoded only as far as the band needs it,
    // and the rows the bands have passed are let go of (see BandPicture).
    std::shared_ptr<const DecodedImage> get(const Node& node, bool reaches_below = true, bool reaches_above = true,
        const RowsOf& rows_of = {});
    // A pass over the drawing band after band, downward or upward: each call
    // starts a band (once the band before is rendered). The pictures drawn
    // in the band before that reach into the next band stay held whatever
    // the decoder's budget; the others are let go of, also by the decoder:
    // the pass has passed them and does not draw them again.
    void next_band(bool downward);
    // The band pass is over: the pictures it held are let go of.
    void end_bands();
    // How many times a picture of the drawing was decoded or looked up anew.
    size_t fetches();
    // How many pictures the band pass holds decoded by rows now.
    size_t pictures_by_rows();
    // Where the children of a group of the drawing may draw, made once for
    // all the strips that render it.
    std::shared_ptr<const ChildBounds> child_bounds(const Node& group);

private:
    struct RowsPicture;
    struct Entry {
        std::weak_ptr<const DecodedImage> image;
        bool broken = false;
        // Held during a band pass, drawn last in band `band`.
        std::shared_ptr<const DecodedImage> held;
        uint64_t band = 0;
        bool reaches_below = false, reaches_above = false;
        // Decoded by rows in a band pass; `whole`: not a picture for that
        // (or drawn turned or mirrored), decoded whole.
        std::shared_ptr<BandPicture> by_rows;
        RowsPicture* rows_text = nullptr; // in by_text_
        bool whole = false;
        // The rows the band `band` drew from: their first, end and margin.
        int rows_first = 0, rows_end = 0, rows_margin = 0;
    };
    // The pictures of the band pass decoded by rows, by their data URL's
    // text (the same picture placed again shares them).
    struct RowsPicture {
        std::shared_ptr<const std::string> href; // holds the key's text
        std::shared_ptr<BandPicture> picture;
        bool whole = false;
        size_t placements = 0; // the nodes that draw it
    };
    std::shared_ptr<const DecodedImage> by_rows(const Node& node, bool reaches_below, bool reaches_above,
        const RowsOf& rows_of, bool& whole);
    void mark_band(Entry& e, bool reaches_below, bool reaches_above);
    void decode_whole(const std::shared_ptr<BandPicture>& picture);

    std::mutex mutex_;
    std::map<const std::string*, Entry> images_; // by the shared data URL
    std::unordered_map<std::string_view, RowsPicture> by_text_;
    size_t fetches_ = 0;
    bool by_band_ = false;
    bool downward_ = true;
    uint64_t band_ = 0;
    std::map<const Node*, std::shared_ptr<const ChildBounds>> bounds_;
};

struct RgbaColor {
    double r = 1, g = 1, b = 1, a = 1;
};

// How pictures are decoded for a rendering: whole (and shared with every
// other pass over the drawing), or at about the size they are drawn (a
// thumbnail: see reduced_data_url_image).
enum class PictureDetail : unsigned char { Whole, Drawn };

// Renders the tree into the pixmap; `to_pixels` maps the tree's user space
// to pixmap pixels. The pixmap is filled with `fill` first when given.
Status render_tree(const Tree& tree, const Matrix& to_pixels, Pixmap& target, ImageCache& cache,
    const std::optional<RgbaColor>& fill, PictureDetail detail = PictureDetail::Whole);

// Fills every path of the tree whose fill is not white with opaque white,
// anti-aliased, with the path's fill rule, over what the pixmap holds.
Status fill_paths_white(const Tree& tree, const Matrix& to_pixels, Pixmap& target);

// Takes row `y` of a rendered target, `n` pixels from column `x` on, as the
// rasteriser's premultiplied 32-bit ARGB words.
using RowSink = std::function<void(uint32_t x, uint32_t y, const uint32_t* argb, uint32_t n)>;

// Columns first … last − 1 of a target.
struct UsedColumns {
    uint32_t first = 0;
    uint32_t last = UINT32_MAX;
};

// Renders the tree as render_tree() does into a blank (transparent)
// width × height pixmap, but hands the rows to `sink` as they come out of the
// rasteriser instead of keeping a pixmap. The sink is called for every pixel
// once, from the calling thread. Only the pixels of the `used` columns are
// those render_tree() gives: what reaches no used column is not drawn.
Status render_tree_rows(const Tree& tree, const Matrix& to_pixels, uint32_t width, uint32_t height, ImageCache& cache,
    const std::optional<RgbaColor>& fill, const RowSink& sink, const UsedColumns& used = {});

// Converts `n` ARGB words to the red, green, blue, alpha bytes of a pixmap.
void argb_to_rgba(const uint32_t* argb, uint32_t n, uint8_t* rgba);

} // namespace talvex::svg
