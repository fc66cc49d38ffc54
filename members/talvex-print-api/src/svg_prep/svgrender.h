#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "members/talvex-common/src/erroror.h"
#include "members/talvex-print-api/src/generators/helpers/pixmap.h"
#include "members/talvex-print-api/src/svg_prep/childbounds.h"
#include "members/talvex-print-api/src/svg_prep/imagedecoder.h"
#include "members/talvex-print-api/src/svg_prep/svgtree.h"

namespace talvex::svg {

// Decoded pictures of one drawing, shared by the threads that render its
// strips. It does not hold them: the decoder keeps what was used last within
// its budget (see set_picture_budget), and a picture let go of is decoded
// again when it is drawn again.
class ImageCache {
public:
    // The picture of an image node; `reaches_below` / `reaches_above`: it
    // reaches past the bottom / top edge of the target it is drawn on.
    std::shared_ptr<const DecodedImage> get(const Node& node, bool reaches_below = true, bool reaches_above = true);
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
    // Where the children of a group of the drawing may draw, made once for
    // all the strips that render it.
    std::shared_ptr<const ChildBounds> child_bounds(const Node& group);

private:
    struct Entry {
        std::weak_ptr<const DecodedImage> image;
        bool broken = false;
        // Held during a band pass, drawn last in band `band`.
        std::shared_ptr<const DecodedImage> held;
        uint64_t band = 0;
        bool reaches_below = false, reaches_above = false;
    };
    std::mutex mutex_;
    std::map<const std::string*, Entry> images_; // by the shared data URL
    size_t fetches_ = 0;
    bool by_band_ = false;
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
